#pragma once
// FrmCuotas ("Cobranzas con Tarjetas de Crédito. "): the instalments of a credit-card payment.
// It lists the plans of the card's account (TA_MONEDAS_BILLETE, at most 24, fewest instalments
// first), picks the first plan with at least the instalments typed, and computes the surcharge
// and the amount paid by card. The totals dialog sets pCuenta, pTotalTjt, pTotalPer and the card
// boxes (TxtFields), shows it modally and, when pAceptar, reads pRecargoTjt and the boxes back.
#include <QDialog>
#include <array>

#include "voucher/payment/VentanasMediosPago.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;

namespace payment {

class FrmCuotas : public QDialog, public VentanaCuotas {
  Q_OBJECT

 public:
  static constexpr int kPlanes = 24;

  explicit FrmCuotas(QWidget* parent = nullptr);

  // The boxes by the positions of VentanaCuotas::Campo, each with its DataField.
  std::array<QLineEdit*, kCampos> TXTFIELDS{};
  std::array<QLabel*, kCampos> Etiquetas{};
  // The plans: instalments and surcharge percentage, pairs 0 to 11 above, 12 to 23 below.
  std::array<QLineEdit*, kPlanes> TxtBilletes{};
  std::array<QLineEdit*, kPlanes> TxtCantidad{};
  QGroupBox* FramePlanes = nullptr;
  QLabel* LBLTARJETA = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  bool ErrorValidacion = false;

  // The boxes from TxtFields, the modal showing through the operator, the boxes back into
  // TxtFields.
  void Show(int modal) override;
  void Unload() override;

  void Form_Load();
  void CargarCuotas();
  bool CuotaValida();
  void CalculaRecargo();
  void CampoValida(int Index);

  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void TXTFIELDS_GotFocus(int Index);
  void TXTFIELDS_LostFocus(int Index);
  void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_KeyPress(int Index, int& KeyAscii);
  void TXTFIELDS_Validate(int Index, bool& Cancel);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void reject() override;  // the title bar's close box: unloaded
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Refusa(const QString& mensaje);
  bool cargado_ = false;
  bool sinPercepcionEnBase_ = false;
  std::array<bool, kCampos> validaAlSalir_{};
};

}  // namespace payment
