#pragma once
// The operator port: the one way the program talks to the person at the workstation. Every
// message box, input box, file dialog and modal window goes through an Operador, so that the
// program runs with Qt dialogs (OperadorQt) and its engines and windows are tested with queued
// answers (OperadorGuionado). The interface uses Qt Core types only.
//
// One operator is current for the whole process: the program sets it once at start, a test sets
// its own for the time of the test (UsarOperador does it and puts the previous one back).
#include <QObject>
#include <QString>
#include <vector>

#include "platform/ui/DialogoArchivo.h"
#include "platform/ui/MsgBox.h"

namespace ui {

class Operador {
 public:
  virtual ~Operador();

  // A message box. estilo is a VB message-box style (buttons + icon + default button + flags,
  // see MsgBox.h); the answer is a VB answer code (vbOK ... vbNo).
  virtual int MsgBox(const QString& prompt, int estilo = vbOKOnly, const QString& titulo = QString()) = 0;

  // An input box: the text typed, or "" when cancelled.
  virtual QString InputBox(const QString& prompt, const QString& titulo = QString(),
                           const QString& predeterminado = QString()) = 0;

  // A notice with an "Aceptar" button that closes itself after segundos seconds (0 or less: it
  // stays until the operator closes it). The icon comes from estilo as in MsgBox. Returns when
  // the notice has closed.
  virtual void MensajeTemporal(const QString& prompt, const QString& titulo, int estilo, int segundos) = 0;

  // File dialogs: the path chosen, or "" when cancelled. The dialog's FileName and FilterIndex
  // are updated with the choice (left as they were on cancel).
  virtual QString ShowOpen(DialogoArchivo& dialogo) = 0;
  virtual QString ShowSave(DialogoArchivo& dialogo) = 0;
  QString ShowOpen(const QString& titulo, const QString& filtro, const QString& carpeta = QString());
  QString ShowSave(const QString& titulo, const QString& filtro, const QString& carpeta = QString(),
                   const QString& archivo = QString());

  // Shows a window modally and returns when it has closed. ventana is a QDialog or another
  // top-level QWidget of the program, or a pop-up menu shown at the mouse pointer until an item is
  // chosen or it is dismissed (passed as QObject so that engines need no Widgets); nombre
  // identifies it to scripted operators (empty: the object's name, else its class name). The
  // result is the dialog's result code (QDialog::Accepted 1 / Rejected 0); 0 for other windows.
  virtual int ShowModal(QObject* ventana, const QString& nombre = QString()) = 0;

  // The current operator. Actual() throws std::logic_error when none was set.
  static Operador& Actual();
  static bool HayActual();
  // Makes op the current operator (nullptr: none) and returns the one that was current.
  static Operador* SetActual(Operador* op);

  // The name ShowModal uses for a window when the caller gives none.
  static QString NombreVentana(const QObject* ventana, const QString& nombre);
};

// A window that shows while the program works (the progress notice) and steps aside while the
// operator is asked something: for the time of every box, input box, file dialog and modal window
// that an operator shows, it is hidden, and afterwards it shows again if it is still open. It is
// known to the operators for its lifetime (the constructor and destructor see to it).
class AvisoApartable {
 public:
  AvisoApartable();
  virtual ~AvisoApartable();
  AvisoApartable(const AvisoApartable&) = delete;
  AvisoApartable& operator=(const AvisoApartable&) = delete;

  // Hides the window when it shows; true when it did.
  virtual bool Apartar() = 0;
  // Shows again what Apartar hid, unless it was closed in the meantime.
  virtual void Volver() = 0;
};

// The operator's turn: for its lifetime every AvisoApartable that shows is hidden, and at its end
// each one it hid is shown again. Every Operador runs each prompt (MsgBox, InputBox,
// MensajeTemporal, the file dialogs, ShowModal) inside one; turns nest.
class TurnoOperador {
 public:
  TurnoOperador();
  ~TurnoOperador();
  TurnoOperador(const TurnoOperador&) = delete;
  TurnoOperador& operator=(const TurnoOperador&) = delete;

  // The turns open now, and the turns begun since the process started (a key typed before the
  // last of them was typed before the operator was asked something).
  static int Abiertos();
  static unsigned long long Comenzados();

 private:
  std::vector<AvisoApartable*> apartados_;
};

// Makes an operator current for the life of this object, then restores the previous one.
class UsarOperador {
 public:
  explicit UsarOperador(Operador& op) : anterior_(Operador::SetActual(&op)) {}
  ~UsarOperador() { Operador::SetActual(anterior_); }
  UsarOperador(const UsarOperador&) = delete;
  UsarOperador& operator=(const UsarOperador&) = delete;

 private:
  Operador* anterior_;
};

}  // namespace ui
