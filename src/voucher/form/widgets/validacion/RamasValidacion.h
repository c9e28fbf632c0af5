#pragma once

#include <functional>
// The branches of the field validation (FrmMvVentas::CampoValida) that the window's own fields
// and cells take: the header codes and the applied voucher, the voucher's date, point of sale,
// number and letter (FrmMvVentas_Validacion.cpp, FrmMvVentas_ValidacionFechaNumero.cpp), the
// article cells with the rules of an article line they run (FrmMvVentas_ValidacionArticulo*.cpp),
// the line's unit, deposit and price list cells (lineas/FrmMvVentas_Unidades.cpp), the task and
// other-concept cells (lineas/FrmMvVentas_Tareas.cpp, FrmMvVentas_Conceptos.cpp), the article
// cell checked without its editor, and what follows an accepted header field. A part of the window, made for each call
// (it holds nothing of its own): it reaches the window's controls and state as the window's own
// routines do.
#include <QString>

#include "voucher/form/widgets/FrmMvVentas.h"

class QLineEdit;

namespace voucher {

class RamasValidacion {
 public:
  using FinRama = FrmMvVentas::FinRama;
  using LlamadaValidacion = FrmMvVentas::LlamadaValidacion;
  using PreciosLinea = FrmMvVentas::PreciosLinea;
  using EstadoValidacionComprobante = FrmMvVentas::EstadoValidacionComprobante;

  explicit RamasValidacion(FrmMvVentas& w) : w_(w) {}

  // ---- the header (FrmMvVentas_Validacion.cpp)
  // A header code in its table; the applied voucher's fields.
  FinRama RamaCodigos(LlamadaValidacion& v);
  FinRama RamaAplicacion(LlamadaValidacion& v);

  // ---- the postal code, delivery, due date, voucher date, point of sale, number and letter
  //      (FrmMvVentas_ValidacionFechaNumero.cpp)
  FinRama RamaFechaNumero(LlamadaValidacion& v);
  FinRama RamaFecha(LlamadaValidacion& v);
  FinRama RamaSucursal(LlamadaValidacion& v);
  FinRama RamaNumero(LlamadaValidacion& v);
  FinRama RamaLetra(LlamadaValidacion& v);

  // ---- the article cells (FrmMvVentas_ValidacionArticulo*.cpp): the article code, the quantity,
  //      the unit price, the measures, taxes and discount
  FinRama RamaCeldaArticulo(LlamadaValidacion& v);  // chooses one of the four below
  FinRama RamaArticulo(LlamadaValidacion& v);       // "IDARTICULO"
  FinRama RamaCantidad(LlamadaValidacion& v);       // "CANTIDAD"
  // The quantity's steps; RamaCantidad shows the total again after a refusal.
  FinRama PasosCantidad(LlamadaValidacion& v);
  FinRama RamaArtImporte(LlamadaValidacion& v);  // "ARTIMPORTE"
  FinRama RamaNumericas(LlamadaValidacion& v);   // "PorcDtoArticulo", "Importe_Ud", "Impuestos", "ITC", "LARGO", "Espesor", "Ancho"
  // The re-pricing step of the article cells on the call's price values.
  FinRama RepreciaLinea(LlamadaValidacion& v);
  // The quantity cell's question on a same-day open order of the article: true when the order
  // line took the quantity (the row is removed and the cell refused with the message).
  bool CantidadAPedidoDelDia(LlamadaValidacion& v, const QString& articulo);

  // ---- the rules of an article line the cells run (FrmMvVentas_ValidacionArticuloReglas.cpp)
  // The error end's mark of a refused code, unit or quantity on the current article row.
  void MarcaFilaRechazada(const QString& NombreCampo, const QString& Mensaje);
  // The article is in the header's sale price list (else false with the message, the editor emptied).
  bool ArticuloEnLista(const QString& Codigo, QString& Mensaje);
  // During the save, the voucher's number found taken: the next free one, told once it is stored.
  void RenumeraPorTomado();
  // The article has size variants (the check's read of the voucher's articles answers when it has one).
  bool TieneVariantesTalle(const QString& IdArticulo);
  // The size variants window of an article with variants: its lines into the grid. Each variant
  // line's quantity is judged by `stock` on its own row (false: refused with the message, and the
  // line is given up).
  bool verificaTalle(const QString& IdArticulo,
                     const std::function<bool(const QString& cantidad, QString& mensaje)>& stock = {});
  // The lot's dispatch data: shown for an invoice line with lots, else asked for.
  void ValidaLoteIngreso(const QString& TcLinea, QString& LoteDespacho, QString& LoteOrigen, QString& LoteAduana);

  // ---- the line's unit, equivalent unit, price unit and deposit cells ("IdUnidad",
  //      "IdUnidadEquiv", "UD_PR", "IdDepositoArt") and its own price list
  //      ("IdListaPrecioArticulo": the row priced again in that list) (lineas/FrmMvVentas_Unidades.cpp)
  FinRama RamaUnidades(LlamadaValidacion& v);
  FinRama RamaListaLinea(LlamadaValidacion& v);

  // ---- the task cells ("IDTAREA", "HORASESTIMADAS", "VALORHORA"; lineas/FrmMvVentas_Tareas.cpp)
  //      and the other-concept cells ("OCDESCRIPCION", "OCIMPORTESINIVA", "OCIMPORTE";
  //      lineas/FrmMvVentas_Conceptos.cpp)
  // Chooses the task cells' branch (lineas/CeldasTareas.h) or one of the three below.
  FinRama RamaCeldaTareaConcepto(LlamadaValidacion& v);
  FinRama RamaConceptoDetalle(LlamadaValidacion& v);
  FinRama RamaConceptoSinIva(LlamadaValidacion& v);
  FinRama RamaConceptoImporte(LlamadaValidacion& v);

  // ---- an accepted header field (FrmMvVentas_Validacion.cpp)
  // The second header validator: the imputation account, price class, CUIT, VAT condition (the
  // grids totalled again), seller and letter.
  void CampoValida2(QLineEdit* Texto, const QString& CondicionIvaCliente);
  // The related codes' descriptions into their labels.
  void VerRelacion();

  // ---- the article cell checked without its editor (FrmMvVentas_Validacion.cpp)
  // The text of the article cell being checked: the cell's own while it is checked without the
  // editor, else the editor's.
  QString TextoEditorArticulos() const;
  // The check writes `texto` into the article cell editor: kept in the cell checked without the
  // editor when there is one (the code column's), else written to the editor.
  void EscribeEditorArticulos(QLineEdit& caja, const QString& texto);
  // The end of the line pass: txtEdit2 takes what the pass last left pending for it.
  void EscribeEditorPendiente();

 private:
  FrmMvVentas& w_;
};

}  // namespace voucher
