#pragma once
// FrmSistemaDeTransmisionFacturaDeCredito, "Tipo de transmision Factura de Credito MiPyme": the
// modal choice of the transmission system of an SME credit invoice. Its list holds the two
// systems, each followed by 100 blanks and its code ("SCA", "ADC"); the item of the current
// pSistemaDeTransmisionMiPymeFCE is preselected (the first one when it is empty). "Aceptar"
// (or Enter, or a double click) sets pAcepto and takes the right four characters of the chosen
// item (a blank and the code); "Cancelar" (or Esc) clears pAcepto and leaves the value as it was.
// Both hide the dialog.
#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace voucher {

class FrmSistemaDeTransmisionFacturaDeCredito : public QDialog {
  Q_OBJECT

 public:
  explicit FrmSistemaDeTransmisionFacturaDeCredito(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QListWidget* List1 = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  QString pSistemaDeTransmisionMiPymeFCE;  // in: the current value; out: " SCA" or " ADC" when accepted
  bool pAcepto = false;                    // out

  // Preselects the item of the current value; the caller runs it before showing the dialog.
  void Form_Load();
  void CmdAceptar_Click();
  void CmdCancelar_Click();

  // The list's items: the system, 100 blanks and the code.
  static QString Item(const QString& sistema, const QString& codigo);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
};

}  // namespace voucher
