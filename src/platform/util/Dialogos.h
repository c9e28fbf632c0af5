#pragma once
// The library's boxes, all shown through the operator port (ui::Operador), so that tests answer
// them with the scripted operator: the error box that asks Retry / Ignore / Abort, the common
// file-open dialog and the date question.
#include <QString>
#include <exception>

#include "platform/ui/DialogoArchivo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"

namespace util {

// The error shown by the error box: number, description and source of the VB error object,
// and for a database's error its cross-engine native number (0 for any other).
struct ErrorLib {
  int numero = 0;
  QString descripcion;
  QString origen;
  int nativo = 0;

  ErrorLib(int n, const QString& d, const QString& o = QString(), int nat = 0)
      : numero(n), descripcion(d), origen(o), nativo(nat) {}
  ErrorLib(const vb::VbError& e) : numero(e.Number()), descripcion(e.Description()), origen(e.Source()) {}
  // Any other failure: number 0 and the failure's own text.
  ErrorLib(const std::exception& e) : descripcion(QString::fromLocal8Bit(e.what())) {}
};

inline const QString kTituloErrorLib = QStringLiteral("Aviso al Operador");

// The modal error box for an error raised in `rutina`; returns the operator's answer (3 Abort,
// 4 Retry, 5 Ignore with the default buttons). `botones` is a message-box style; 0 means
// Abort/Retry/Ignore with the critical icon, and a style without an icon gets the critical one.
// When a library error file was set (FijaArchivoErroresLib) a line is appended to it:
// "dd/mm/yyyy hh:mm:ss|rutina|number|description|answer".
int MensajeErrorLib(const ErrorLib& error, int botones, const QString& rutina, ui::Operador& operador);
int MensajeErrorLib(const ErrorLib& error, int botones, const QString& rutina);
int MensajeErrorLib(const ErrorLib& error, const QString& rutina);

// The file the library writes its own error lines to ("" stops the writing).
void FijaArchivoErroresLib(const QString& ruta);
QString ArchivoErroresLib();

// The common dialog's file-open box: set Titulo and Filtro ("Texto (*.txt)|*.txt"), call
// MostrarAbrir, then read NombreArchivo (the chosen path) and Cancelado (closed without a choice).
// The same object opens next time in the folder and with the filter last chosen.
class DialogoComun {
 public:
  QString Titulo;
  QString Filtro;
  QString CarpetaInicial;
  QString NombreArchivo;
  bool Cancelado = false;

  void MostrarAbrir(ui::Operador& operador);
  void MostrarAbrir();

 private:
  ui::DialogoArchivo dialogo_;
};

// A file-open box with a title and a filter: the chosen path, "" when cancelled.
QString AbreArchivo(const QString& titulo, const QString& filtro);

// The date the operator gives, asked in an input box proposing today, as "dd/mm/yyyy"; "" when
// the operator cancels or the text is not a date. Accepted: d/m/yyyy, d-m-yyyy, d.m.yyyy, with a
// two-digit year (taken in 1930..2029), and ddmmyyyy / ddmmyy without separators.
QString PideFecha(ui::Operador& operador);
QString PideFecha();

}  // namespace util
