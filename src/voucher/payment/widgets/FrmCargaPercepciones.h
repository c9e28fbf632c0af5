#pragma once
// FrmCargaPercepciones ("Carga de Percepciones"): the gross-income perceptions of a sale, one
// amount per province, and their total. The window is loaded once and kept: "Aceptar" (or F2)
// totals the list and hides it accepted, "Cancelar" (and its close box) hides it unaccepted, and
// the list stays for the next showing. Amounts are read as the operator types them ("10,75" and
// "10.75" are both ten seventy-five); a text that is no number, or zero, is refused on add.
#include <QDialog>
#include <QString>

#include "voucher/payment/VentanasMediosPago.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {
class ListView;
}

namespace payment {

class FrmCargaPercepciones : public QDialog, public VentanaCargaPercepciones {
  Q_OBJECT

 public:
  explicit FrmCargaPercepciones(QWidget* parent = nullptr);

  QComboBox* CmbProvincias = nullptr;
  QLineEdit* txtImporte = nullptr;
  ui::ListView* LstPercepciones = nullptr;
  QToolButton* imgAgregar = nullptr;
  QToolButton* imgEliminar = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // ui::Formulario: loads the window the first time, then shows it (modally with 1).
  void Show(int modal) override;

  void Form_Load();
  void LlenarComboProvincias();
  void imgAgregar_Click();
  void imgEliminar_Click();
  void CmdAceptar_Click();
  void CmdCancelar_Click();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  bool cargado_ = false;
};

// Registers the window under kClaseFrmCargaPercepciones: every request hands back the one window
// of the program, made on the first.
void RegistraVentanaCargaPercepciones();

}  // namespace payment
