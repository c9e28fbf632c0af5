#pragma once
// FrmDatosTarjeta ("Datos Tarjeta de Credito"): the card number, coupon, instalments,
// authorisation and remarks of a card payment, opened by ModMediosDePago::PideDatosTarjetaCredito
// with the values of the payment row. The card-number box also takes the track a stripe reader
// types ("%B", the number, "&", the holder's name, "&"...): Enter there keeps only the number's
// last four digits (the rest masked) and the holder's name, and goes to the coupon; the rest of
// the track is dropped. Cancelar (Esc) empties the five card values.
#include <QDialog>
#include <array>

#include "voucher/payment/VentanasMediosPago.h"

class QLabel;
class QPushButton;

namespace payment {

class FrmDatosTarjeta : public QDialog, public VentanaDatosTarjeta {
  Q_OBJECT

 public:
  // The boxes in their tab order: card number, remarks (several lines), coupon, instalments,
  // authorisation. Each has its DataField.
  enum Caja { kSocio = 0, kObservaciones, kCupon, kCuotas, kAutorizacion, kCajas };

  explicit FrmDatosTarjeta(QWidget* parent = nullptr);

  std::array<QWidget*, kCajas> TXTFIELDS{};
  std::array<QLabel*, kCajas> Etiquetas{};
  QLabel* lblTarjeta = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // The load, the modal showing through the operator.
  void Show(int modal) override;
  void Unload() override;

  void Form_Load();
  void AsignarDatos();
  void TomarDatos();
  void InicializaDatos();
  // No field has a rule: nothing is refused.
  bool CampoValida(int Index);

  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_KeyPress(int Index, int& KeyAscii);
  void TXTFIELDS_LostFocus(int Index);

  // The box's text.
  QString Texto(int Index) const;
  void PoneTexto(int Index, const QString& texto);

  // A card number as it is kept: its last four characters, the others as "*".
  static QString EnmascaraNumero(const QString& numero);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  // The swiped track in the card-number box: true when it was taken apart.
  bool TomaBanda();
  bool cargado_ = false;
};

}  // namespace payment
