#pragma once
// FrmRenumera ("Renumeración de Comprobantes"): the renumbering window over the renumbering's
// engine (voucher/form/Renumeracion.h). Its text fields are the engine's fields (TXTFIELDS by
// DataField), its labels the engine's progress lines; "&Renumerar" runs the engine's command and
// is disabled while a range runs. It is the main window of the stand-alone renumbering program
// (the installation's EjecutableRenumeracion), where "Salir" ends the program.
#include <QWidget>
#include <array>

#include "voucher/form/Renumeracion.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace voucher {

class FrmRenumera : public QWidget {
  Q_OBJECT

 public:
  explicit FrmRenumera(QWidget* parent = nullptr);

  MotorRenumera motor;

  // ---- controls, indexed as the window indexes them
  std::array<QLineEdit*, 11> TXTFIELDS{};
  std::array<QLabel*, 9> Label1{};
  std::array<QLabel*, 4> lbl01{};
  QLabel* Label2 = nullptr;
  QLabel* LblMensaje = nullptr;
  QCheckBox* ChkElectronica = nullptr;
  QCheckBox* ChkFinalizada = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QGroupBox* Frame1 = nullptr;

  // The field of a DataField (letter case ignored); nullptr when none.
  QLineEdit* Campo(const QString& dataField) const;

  // ---- handlers
  // The session start-up (without it when `conSesion` is false: the screens, tests on an open
  // session) and the window's look.
  void Form_Load(bool conSesion = true);
  void ChkElectronica_Click();
  void Command1_Click();
  void Command2_Click();
  void TXTFIELDS_GotFocus(int Index);
  void TXTFIELDS_LostFocus(int Index);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The engine's fields and labels shown; the fields typed handed to it.
  void Muestra();
  void Entrega();
  bool mostrando_ = false;
};

// Whether the running program is the stand-alone renumbering program.
bool EsProgramaRenumeracion();

}  // namespace voucher
