#pragma once
// The scale settings window (frmProps, "Propiedades de CommPort"): the serial port parameters,
// the scale model and the weighing switches of the workstation (the weighing settings store) and,
// for administrators, the basket weight, the automatic-reading seconds and the weight tolerances
// by article family (TA_CONFIGURACION). The administrator right is the session user's when the
// window loads, and the new user's after "Click aqui para cambiar de usuario".
#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace articles {

class frmProps : public QDialog {
  Q_OBJECT

 public:
  explicit frmProps(QWidget* parent = nullptr);

  // Shown modally, loaded afresh.
  static void Mostrar();

  std::int16_t iFlow = 0;
  bool iTempEcho = false;
  std::int16_t iModelo = 0;
  bool ErrorValidacion = false;
  // The administrator right the window works with.
  bool EsAdmin = false;

  QLabel* Label6 = nullptr;
  QLabel* lblusuario = nullptr;
  QCheckBox* ChkBalanza = nullptr;
  QCheckBox* Chkautomatica = nullptr;
  QLineEdit* TxtSegundos = nullptr;
  QCheckBox* ChkImprimir = nullptr;
  QCheckBox* ChkPideCanasto = nullptr;
  QLineEdit* TxtCanasto = nullptr;
  QTabWidget* tabSettings = nullptr;
  QComboBox* cboPort = nullptr;
  QComboBox* cboSpeed = nullptr;
  QComboBox* cboDataBits = nullptr;
  QComboBox* cboParity = nullptr;
  QComboBox* cboStopBits = nullptr;
  QRadioButton* optEcho[2] = {};
  QRadioButton* optFlow[4] = {};
  QRadioButton* OptTipoBalanza[2] = {};
  QLineEdit* TxtTol_DifKG = nullptr;
  QLineEdit* TXTFIELDS[12] = {};
  QLabel* lblDesc[6] = {};
  QPushButton* cmdOK = nullptr;
  QPushButton* CmdConsultar = nullptr;
  QPushButton* cmdCancel = nullptr;

  void Form_Load();
  void LoadPropertySettings();
  void cmdOK_Click();
  void cmdCancel_Click();
  void GrabaBalanza();
  void CmdConsultar_Click();
  void CampoValida(QLineEdit* caja, int xNumero = 0);
  void lblusuario_Click();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;

 private:
  void Cierra(int resultado);
  QLineEdit* actual_ = nullptr;
};

}  // namespace articles
