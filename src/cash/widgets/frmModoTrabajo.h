#pragma once
// The work mode of this workstation, "Configuración modo de trabajo ": point of sale, complete or
// the installation's general setting ("ModoTpv_" + PC), the voucher type the main window
// proposes here (PC + "_GOUR_CPTE_PC") and the print format of electronic invoices, the folder of
// their report forms (PC + "_RUTA_FORMULARIOS_EFACTURA"). The window is only ever hidden: its load
// runs once in a run and later openings show the options as they were left.
#include <QDialog>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cash {

class frmModoTrabajo : public QDialog {
 public:
  explicit frmModoTrabajo(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;
  QLabel* lblcfggral = nullptr;
  std::array<QRadioButton*, 3> optmodo{};
  QLabel* Label1 = nullptr;
  std::array<QPushButton*, 4> OptTC2{};  // 0 TK, 1 FP, 2 eFC, 3 RM
  QLineEdit* txtCpteDef = nullptr;
  QGroupBox* Frame5 = nullptr;
  QRadioButton* OptA4 = nullptr;
  QRadioButton* Opt58 = nullptr;
  QRadioButton* Opt80 = nullptr;
  QRadioButton* OptPersonalizado = nullptr;
  QPushButton* cmdAceptar = nullptr;
  QPushButton* cmdCancelar = nullptr;

  void Form_Load();
  void OptTC2_Click(int Index);
  void cmdAceptar_Click();
  void cmdCancelar_Click();

  // The workstation's name as its keys carry it (upper case).
  static QString NombrePuesto();
};

}  // namespace cash
