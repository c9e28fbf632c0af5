#pragma once
// FrmDatosReparto, "Datos de Entrega": the delivery data of the sales voucher being entered (the
// estimated delivery date, two lines of the place, the driver, the zone). The voucher window's
// menu shows it without waiting so that the operator fills it in advance; the save shows it
// modally for a voucher marked for delivery and reads its boxes by position when `Aceptar`.
// Enter checks the field it leaves (a date, a driver of MA_CHOFERES), F5 or "Consultar" looks up
// the field last in focus, F2 or "Aceptar" accepts, Escape or "Cancelar" cancels.
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

class FrmDatosReparto : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDatosReparto(QWidget* parent = nullptr);

  bool Aceptar = false;
  bool ChoferLibre = false;
  bool lHayError = false;

  std::array<QLineEdit*, 5> TXTFIELDS{};  // FechaEntrega, Lugar1, Lugar2, Chofer, ZONA
  QLabel* LblChofer = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdConsultar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  QLineEdit* CampoActual = nullptr;  // the field that last had the focus

  void Form_Load();
  // The check of a field's value by its DataField; false (lHayError) when refused.
  bool CampoValida(QLineEdit* campo);
  void Consultar();
  void CmdAceptar_Click();
  void CmdCancelar_Click();

  // The member of TXTFIELDS whose DataField is `dataField` (letter case ignored).
  QLineEdit* Campo(const QString& dataField) const;

  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  // Enter on a field: its check, then the next field.
  void Confirma(QLineEdit* campo);
};

}  // namespace dialogs
