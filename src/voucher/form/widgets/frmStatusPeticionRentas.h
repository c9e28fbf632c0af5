#pragma once
// frmStatusPeticionRentas: the small modeless window shown while the revenue agency's on-line
// service is asked for a customer's perception rate: the message in lblMensaje and a Cancelar
// button that gives the request up (the rate is then looked for in the padron, when there is one).
#include <QDialog>

class QLabel;
class QPushButton;

namespace voucher {

class frmStatusPeticionRentas : public QDialog {
  Q_OBJECT

 public:
  explicit frmStatusPeticionRentas(QWidget* parent = nullptr);
  QLabel* lblMensaje = nullptr;
  QPushButton* cmdCancelar = nullptr;

  void cmdCancelar_Click();
  bool Cancelado() const { return cancelado_; }

 private:
  bool cancelado_ = false;
};

}  // namespace voucher
