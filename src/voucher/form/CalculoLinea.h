#pragma once
// CalculoLinea: the line calculation of the voucher being entered, without a window. It works on
// the voucher's value (its state and line tables, through VentanaComprobante: the header fields,
// the totals engine, the voucher type) and asks VentanaCalculoLinea for what only the window
// shows: the exemption boxes, the general discount label, the type label, the scale label's
// quantity box, the total in the status bar and label, the letter box, the cell editor's text.
//  - the article row: its prices and amounts by the customer's letter (CalculaLineaArticulo and
//    its completion, the unit re-expressions, the lumber-yard measures), the voucher total;
//  - the price steps of the article cells: list and tiered prices (VerPrecioEsp), a scale
//    label's amount, the price columns by letter, the maximum-discount check;
//  - the unit equivalences of a row, the rows of one article made one, the concept rows.
// Every routine works on the current row of the article grid (MSFlexGrid2) unless it says
// otherwise.
#include <QObject>
#include <QString>
#include <cstdint>

#include "platform/vb/Currency.h"
#include "voucher/form/VentanaComprobante.h"

namespace ado {
class Recordset;
}

namespace voucher {

class clsTotales;

// What the line calculation asks of the window that shows the voucher.
class VentanaCalculoLinea {
 public:
  virtual ~VentanaCalculoLinea() = default;
  enum class Exentos { Servicios, Articulos, Otros };
  // The state of an exemption box (Unchecked when the window has none).
  virtual Qt::CheckState EstadoExentos(Exentos casilla) const = 0;
  // The customer's general discount label ("" when the window has none).
  virtual QString TextoDescuentoGeneral() const = 0;
  // The voucher type label (lblTC).
  virtual QString TextoTipo() const = 0;
  // A scale label's quantity into the quantity box (TxtAux2).
  virtual void PoneCantidadEtiqueta(const QString& texto) = 0;
  // The letter of the lines as the header's letter box leaves it ("C" when the box holds C).
  virtual QString LetraEfectiva(const QString& letra) = 0;
  // The voucher total shown in the status bar and, with `enEtiqueta`, in the total label.
  virtual void MuestraTotal(const QString& texto, bool enEtiqueta) = 0;
  // The text of a cell editor (the quantity editor a pending unit equivalence refreshes).
  virtual void PoneTextoEditor(QObject* editor, const QString& texto) = 0;
};

// The article pricing of the code cell and the re-pricing step of the article cells, on the
// working values of one field validation that they share with its branch.
struct PreciosLinea {
  QString NombreCampo;          // DataField of the validated control
  QString MensajeValidacion;    // the refusal of the forced-price check
  QString CondicionIvaCliente;  // trimmed "CONDICIONIVA"
  QString ListaPrecio;          // the row's list in its key form (width 4)
  int ClasePrecio = 0;          // the header's "ClasePr"
  bool PrecioFinalProforma = false;
  vb::Currency PrecioEspecial;  // a label's amount or a special price; 0: none
  double CantidadEspecial = 0;  // a label's quantity; 0: none
  vb::Currency PrecioSinIva, PrecioConIva, PrecioCalculado;
  bool ListaConIva = false;
};

class CalculoLinea {
 public:
  CalculoLinea(VentanaComprobante& comprobante, VentanaCalculoLinea& ventana);

  // ---- the article row
  // Recalculates the current article row (prices without and with VAT, coefficient columns,
  // the row's amounts through the totals engine) and shows the new voucher total. `Flag`: the
  // length cell of a measured line was accepted; `Editor` and `DataField`: the quantity editor
  // that a pending unit equivalence refreshes (nullptr and "" from every other caller). Errors
  // (a price cell that is not a number) reach the caller.
  void CalculaLineaArticulo(bool Flag, QObject* Editor = nullptr, const QString& DataField = QString());
  // The row completion after a measured or base-unit recalculation: rate, rounded unit price,
  // prices without and with VAT, the row's amounts and the voucher total.
  void CompletaLineaArticulo();
  // The voucher total into the status bar and the total label; `Reducida`: without the header's
  // condition, letter and perceptions, and into the status bar only.
  void RefrescaTotalComprobante(bool Reducida = false);
  // The three unit re-expressions of CalculaLineaArticulo: a pending equivalent quantity made
  // the row's quantity, the amounts in another unit, the amounts back in the base unit.
  void AplicaEquivalenciaPendiente(QObject* Editor, const QString& DataField);
  void ExpresaEnOtraUnidad();
  void VuelveAUnidadBase();
  // Lumber-yard mode: the unit price from the amount per price unit and the measures (`Flag`:
  // the length cell was accepted), and the quantity in the price unit into column 12
  // (`LargoCambiado`: column 87 holds the length before the change). Errors reach the caller.
  void PrecioPorMedidas(bool Flag);
  void CalculaUnidadesLinea(bool LargoCambiado);

  // ---- units
  // Column 12 and CoeficienteEquivalencia from the quantity and S_TA_EQUIV (with ConfirmaUDEquiv).
  void EquivalenciaCelda();
  // The packages of an article that asks for an equivalent unit: proposed rounded up to whole
  // packages and confirmed in the unit prompt. An error (past 32767 packages) reaches the caller.
  void EquivalenciaUnidadRedondeo();
  // The smallest whole number not below the value (16 bits; error 6 past the range).
  static std::int16_t redondearEntero(const double& valor);

  // ---- prices
  // The unit price of the current row for a list and class, with the quantity tiers the article
  // carries, and the quantity a scale label's amount gives. Does nothing while
  // RecalculandoLineas is set. `RsArticulo` may be nullptr.
  void VerPrecioEsp(vb::Currency& PrecioEsp, const QString& ListaPrecio, const QString& CodArticulo,
                    bool& ListaConIva, vb::Currency& PrecioConIva, vb::Currency& ImporteSinIva,
                    vb::Currency& PrecioCal, double& CantidadEsp, int ClasePrecio, float ClaseTramo2,
                    vb::Currency DesdeTramo2, const QString& DesdeTramo3, const QString& ClaseTramo3,
                    ado::Recordset* RsArticulo);
  // A scale label's weight or count into the quantity (TxtAux2 and column 8); 0: nothing.
  void EspecialPDV(double CantidadEsp);
  // A scale label's amount into the quantity and unit price of the current row (columns 8, 17,
  // 20, 30 and TxtAux2). `PrecioEsp` in: the amount, out: the unit price; `CantidadEsp` in: the
  // quantity VerPrecioEsp left, out: the line's.
  void ValidaPrecioEsp(vb::Currency& PrecioEsp, vb::Currency PrecioConIva, double& CantidadEsp,
                       const QString& CondicionIVACliente, vb::Currency ImporteSinIva, vb::Currency& PrecioCal);
  // The price steps of the article branch of the field validation:
  // the line's unit, length and price unit after a new code was recalculated (70, 87, 15, 16);
  void AchicoCampoValida();
  // unit, presentation, type description and base unit of the article record (5, 63, 62, 44, 70);
  void AchicoCampoValida1(ado::Recordset& LrcsTemp, const QString& UdBase);
  // the price columns from the unit price by the voucher letter (36, 17, 20, 30);
  // `SinIncluirIVA`: the price carries no VAT; `DtF`: DataField of the edited cell
  // ("ArtImporte" the unit price); `PrecioEsp`: a scale label's amount, 0 when none;
  void AchicoCampoValida2(bool SinIncluirIVA, const QString& DtF, vb::Currency PrecioEsp,
                          const QString& CondicionIVACliente);
  // A unit price before VAT, sold at the rate `Alic`, in the terms of the current row's price
  // cell: with that VAT where the cell of the voucher's letter holds prices with VAT (as
  // AchicoCampoValida2 reads a typed one), as it is otherwise; rounded as a typed price.
  vb::Currency PrecioCeldaDesdeSinIva(vb::Currency SinIva, double Alic, const QString& CondicionIVACliente);
  // the list prices VerPrecioEsp gave, rounded in place, into 20, 81, 30 and 29.
  void AchicoCampoValida3(vb::Currency& ImporteSinIVA, vb::Currency& PrecioConIVA, bool ListaConIVA);
  // Prices a just-accepted article code (never while RecalculandoLineas is set): list and
  // tiered prices, a label's amount through ValidaPrecioEsp and the re-pricing step. False:
  // the forced-price check refused (ErrorValidacion set, the text in p.MensajeValidacion).
  bool PrecioArticuloLinea(PreciosLinea& p, ado::Recordset* Articulo);
  // The re-pricing step: prices by letter, the row's amounts, the voucher total and the
  // forced-price check. False: refused as above.
  bool RecalculaImportesLinea(PreciosLinea& p);

  // ---- checks and marks
  // The maximum-discount check of the current row: `mensaje` empty when it passes, else the
  // refusal text. While RecalculandoLineas is set it counts the voucher's global discounts and,
  // under "PideClave_Descuentos", asks a supervisor (ClaveAutorizacion).
  void AnalizaPrecioForzado(QString& mensaje);
  // A supervisor approved a discount above the maximum: the check passes every line until the
  // next command of the side bar clears it.
  bool DescuentoAutorizado = false;
  // A quantity above the available stock marks the row for approval ("00" in column 93).
  void MarcaAutorizacionStock(const QString& Cantidad, double Limite);
  // Blanks the card-surcharge row "Recargo" of the other-concepts grid.
  void EliminaRecargo();

  // ---- rows of one article, concept rows
  // Lumber-yard mode: row `Fila` takes the unit data of the first other row of the article.
  void UnificaLineaRepetida(const QString& Articulo, std::int16_t Fila);
  // Before saving: the rows of an article priced by quantity tiers merged, so that the tier
  // follows the voucher's whole quantity, and priced and totalled again.
  void ConsolidarArticulos_MSFG(ui::FlexGrid& Grilla);
  // The current concept row totalled by the line letter of the customer's condition.
  void TotalizaFilaConcepto(const QString& CondicionIvaCliente);
  // Every concept's amount with VAT from its amount without VAT, and the voucher total shown.
  void TotalizarDetalleOtrosConceptos(const QString& CondIvaEmpresa, const QString& CondIvaCliente);

 private:
  QString TextoCampo(const QString& campo) const { return w.TextoCampo(campo); }
  clsTotales& Totales() { return w.Totales(); }
  QString FNTC() { return w.FNTC(); }
  QString LetraEfectiva(const QString& letra) { return ventana.LetraEfectiva(letra); }
  // The letter of the lines from the company's and the customer's conditions, made effective.
  QString LetraLineas(const QString& CondicionIvaCliente);
  bool Tildado(VentanaCalculoLinea::Exentos casilla) const {
    return ventana.EstadoExentos(casilla) == Qt::Checked;
  }
  bool NoCero(VentanaCalculoLinea::Exentos casilla) const {
    return ventana.EstadoExentos(casilla) != Qt::Unchecked;
  }

  VentanaComprobante& w;
  VentanaCalculoLinea& ventana;
  EstadoComprobante& Comprobante;
  EstadoInicio& Inicio;
  ui::FlexGrid* const MSFlexGrid1;
  ui::FlexGrid* const MSFlexGrid2;
  ui::FlexGrid* const MSFlexGrid3;
};

}  // namespace voucher
