#pragma once
// Frm_LoginV: hands the running program over to another user of the program. It lists the users
// of this program (not groups), asks for the chosen user's password and, when it matches,
// makes that user the session's user and the user's cash box the session's cash box.
//
// Use: construct (the load step runs), Mostrar() (modal through the operator), then read OK.
// The password is checked against the stored salted hash (letter case ignored); it is never
// decoded, shown, kept in the session or written anywhere; `Clave` holds the typed text, trimmed,
// for the caller of a successful change only.
#include <QDialog>

#include "platform/ado/Recordset.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace session {

class Frm_LoginV : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_LoginV(QWidget* parent = nullptr);
  ~Frm_LoginV() override;

  static const QString kNombre;  // the name Mostrar shows it under

  // Set when the window closes.
  bool OK = false;
  bool Cancelar = false;
  QString Usuario;
  QString Clave;

  // ---- controls ---------------------------------------------------------------------------------
  QGroupBox* Frame1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;  // "Usuarios del Sistema"
  QListWidget* LstUsuarios = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLabel* Label2 = nullptr;  // "Contraseña"
  QLineEdit* txtContrasenia = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // ---- events -----------------------------------------------------------------------------------
  void Form_Load();
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  // Enter (13) is Aceptar.
  void txtContrasenia_KeyPress(int& KeyAscii);

  // Shows the window modally through the operator; returns its result code.
  int Mostrar();

 private:
  ado::Recordset rs_;
};

}  // namespace session
