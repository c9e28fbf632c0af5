#pragma once
// The warehouse positions (and lots) of the line's deposit from which the quantity of one article
// line is taken, without a window: what FrmLoteyPosicion shows.
//
// Rows: one per position (and lot) with a positive balance of the article (AC_SALDOSLAYOUT joined
// with MA_POSICIONES), by lot, then the positions' order of storing (ordeningreso), then position,
// each balance turned into the line's unit; then the deposit row ("DEPOSITO " + deposit), the
// deposit's balance outside any position, when it has one. The first quantities are the line's
// earlier pick restored, or a proposal that fills the rows in order up to their balance.
//
// Columns: 0 POSICION (fixed), 1 LOTE (hidden in position mode), 2 UNIDAD, 3 DISPONIBLE, 4 CANT.
// (the only one the operator edits). Every number is written in the regional form and read back
// by LeeCantidad.
//
// Lists: `Posiciones` is "|" + position + "*" + quantity + "|" per picked row (a row whose CANT.
// text is neither empty nor "0"; the deposit row's position is empty); `Lotes` the picked rows'
// lots in the same order (position-and-lot mode only).
#include <QString>
#include <QStringList>

#include "platform/ui/FlexGrid.h"
#include "voucher/engine/ServiciosStock.h"

namespace articles {

class LotePosicion : public voucher::DialogoLotePosicion {
 public:
  enum Columna : int { ColPosicion = 0, ColLote = 1, ColUnidad = 2, ColDisponible = 3, ColCantidad = 4 };

  LotePosicion();
  ~LotePosicion() override;

  QString ArticuloDescripcion;
  // True: a picked total below Cantidad1 may be accepted by lowering Cantidad1.
  bool MostrarForm = false;
  bool EsPosicionYLote = false;
  QString Caption = QStringLiteral("Posiciones");
  QString TextoArticulo = QStringLiteral("Artículo-Descripción");
  bool ErrorValidacion = false;
  bool Aceptado = false;

  ui::FlexGrid MSFlexGrid1;

  // DialogoLotePosicion
  void CargaDatos() override;
  void MostrarModal() override {}

  void InicializaGrid();
  void VerificaAnteriores();
  // The earlier lists split: positions P, quantities Q, lots L (each with one empty element after
  // its items).
  static void DescomponeAnteriores(const QString& posiciones, const QString& lotes, QStringList& P, QStringList& Q,
                                   QStringList& L);
  void ProponeCantidades();
  double SumaFilas(int MenosCual) const;
  bool ValidaCantidadCantidadPedida() const;
  void CmdAceptar_Click();

  struct Propiedades {
    QString DataField;
    int MaxLength = 25;
  };
  Propiedades PropiedadesColumna(int col) const;
  bool ColumnaSoloLectura(int col) const { return col != ColCantidad; }
  int UltimaColumnaEditable() const { return ColCantidad; }
  int ColumnaTrasCambioFila() const { return EsPosicionYLote ? ColCantidad : -1; }
  int ColumnaCierre() const { return EsPosicionYLote ? ColCantidad : -1; }
  bool AvanzaDerecha() const { return EsPosicionYLote; }

  // The check of the editor's text on the current row; clears, then possibly sets
  // ErrorValidacion.
  void CampoValida(const QString& dataField, const QString& texto);
  // The quantity checks of one row; false (after the message) when refused.
  bool ValidaCantidad(const QString& texto, int fila);

  // 1 fill below, 2 clear below (column 4 only), 3 propose again.
  void Toolbar1_ButtonClick(int indice);

 protected:
  virtual int AnchoX(int n) const;
  virtual void Oculta() {}

 private:
  int AgregaFila();
  QString ListaPosiciones() const;
  QString ListaLotes() const;
};

}  // namespace articles
