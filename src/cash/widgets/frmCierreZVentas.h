#pragma once
// The window "CIERRE Z": the end-of-day Z close of the workstation's cash box and, for a change of
// shift, the X close, both through CierreAperturaCaja::CierreZ. After a Z close that went through
// it starts the follow-up programs (the deferred-reports run that converts proformas, and on a
// point of sale reporting to a central database the sending of the day's sales and the update of
// articles and prices), each with its parameter text on standard input, and ends the program. A
// Z close that failed is told, the buttons come back and nothing is started.
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cash {

// The follow-up programs' file names, in the program's folder.
inline const QString kProgramaEnvioTPV = QStringLiteral("QX_ENVIODATOSTPV");

class frmCierreZVentas : public QDialog {
 public:
  explicit frmCierreZVentas(QWidget* parent = nullptr);

  // Inputs, set before the window is shown.
  QString FhOperativa;
  QString IdCaja;
  // The on-screen check at the last close.
  bool PorPantalla = false;

  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QLineEdit*, 1> txtfields{};
  QLabel* Label2 = nullptr;
  QComboBox* cmbCajas = nullptr;
  QCheckBox* chkPorPantalla = nullptr;
  QPushButton* CmdImprimir = nullptr;
  QPushButton* cmdCierreX = nullptr;
  QPushButton* cmdSalir = nullptr;

  void Form_Load();
  void cmdCierreX_Click();
  // true when the Z close went through (the program then ends).
  bool CmdImprimir_Click();
  void cmdSalir_Click();

  // The parameter texts of the follow-up programs (A: deferred reports; B: sales sending; C:
  // articles and prices), handed on their standard input.
  QString ParametrosInformes() const;
  QString ParametrosEnvio(bool maestros) const;

 private:
  // The box of the chosen item, in its 4-character form.
  QString CajaElegida() const;
  // Starts a follow-up program of the program's folder with the text on its standard input;
  // false (with the cause) when it could not be started.
  bool Inicia(const QString& programa, const QString& parametros, bool espera, QString& error) const;
  void Negrita(QLabel* label, bool negrita);
  QString tpvServer_, tpvDbName_, tpvUsuario_, tpvPassword_, tpvCodigo_;
};

}  // namespace cash
