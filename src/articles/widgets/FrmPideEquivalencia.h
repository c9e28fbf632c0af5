#pragma once
// The unit prompt of an article line (FrmPideEquivalencia, "Equivalencia"): the operator gives a
// unit of V_TA_UNIDAD and the line's quantity in it. Enter accepts, Escape cancels and F5 looks
// the unit up, whatever control has the focus. UD and Equiv hold what was accepted (both empty
// after Cancelar).
#include <QDialog>
#include <QString>

#include "voucher/form/servicios/ServiciosLineas.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace articles {

class FrmPideEquivalencia : public QDialog {
 public:
  explicit FrmPideEquivalencia(QWidget* parent = nullptr);

  QString UD;
  QString Equiv;

  QLabel* lblArticulo = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtUD = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* txtEquiv = nullptr;
  QPushButton* cmdAceptar = nullptr;
  QPushButton* cmdCancelar = nullptr;
  QPushButton* cmdConsultar = nullptr;

  void Form_Load();
  void cmdAceptar_Click();
  void cmdCancelar_Click();
  void cmdConsultar_Click();
  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  bool cargado_ = false;
};

// The prompt as the line calculation asks for it: a fresh window each time, shown modally.
class EquivalenciaVentana : public voucher::PideEquivalencia {
 public:
  QString Equiv(const QString& articulo, const QString& unidad, const QString& propuesta) override;
};

}  // namespace articles
