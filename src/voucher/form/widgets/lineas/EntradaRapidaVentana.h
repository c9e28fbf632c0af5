#pragma once
// The quick entry bar of the sales voucher window (FrmCB: the code box TxtAux1, the quantity box
// TxtAux2 and the price box TxtAux3 over the article grid): the steps its boxes share, the price
// box's Enter and the boxes' key-down and focus-leaving events.
//
// The window owns one, made when the window wires its line controls (FrmMvVentas::ConectaLineas);
// it connects the three boxes' events itself, in the order the window always has. The boxes'
// focus events and the code and quantity boxes' Enter stay the window's: the lookup command and
// the article checks drive the bar through them. The bodies lie in FrmMvVentas_EntradaRapida.cpp.
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "platform/vb/Currency.h"

class QLineEdit;

namespace voucher {

class FrmMvVentas;

class EntradaRapidaVentana {
 public:
  explicit EntradaRapidaVentana(FrmMvVentas& ventana);
  // The boxes' events stop reaching this part when it goes.
  ~EntradaRapidaVentana();
  EntradaRapidaVentana(const EntradaRapidaVentana&) = delete;
  EntradaRapidaVentana& operator=(const EntradaRapidaVentana&) = delete;

  // The three boxes' events wired to their handlers.
  void Conecta();

  void TxtAux1_KeyDown(int& KeyCode, int Shift);
  void TxtAux1_LostFocus();
  void TxtAux2_LostFocus();
  void TxtAux3_KeyPress(int& KeyAscii);

  // ---- the steps the boxes share
  // The article grid's last row, at `Columna`.
  void FilaEntradaRapida(int Columna);
  // The box takes the column's editor properties and becomes the field being entered.
  void PreparaCajaRapida(QLineEdit* Caja, int Columna);
  // The box validated as the cell of its column (no loader writing meanwhile).
  void ValidaCajaRapida(QLineEdit* Caja);
  // A new empty last row, the focus in an emptied code box.
  void TerminaLineaRapida();

 private:
  // A ticket's accepted price into the header list's row of the article (V_MA_PRECIOS, sales
  // list): a new row with the price, or PRECIO4 changed when it is NULL or differs.
  void ActualizaPrecioTicket(const QString& Codigo, const vb::Currency& Precio);

  FrmMvVentas& w;
  std::vector<QPointer<QObject>> eventos_;  // the boxes' event filters made by Conecta
};

}  // namespace voucher
