#pragma once
// What the operator is told when the database fails: what happened and what to do, in the
// operator's words, chosen by the cross-engine native number of the failure
// (platform/ado/NativeErrors.h). The engine's own text (English, with table and column names,
// sometimes the values of a row) never reaches a box: it goes to the error log, on one line.
#include <QString>

namespace data {

struct AvisoError {
  QString ocurrido;  // what happened, without a closing point
  QString accion;    // what to do, closed by its point
  // "ocurrido. accion".
  QString Texto() const;
};

// A failure the database reported: a provider error with a native number, or a statement
// that ran out of time (provider number 0x80040E31). A failure of the program itself is none.
bool EsErrorDeBase(int numero, int nativo);

// The words for a database failure of provider number `numero` and native number `nativo`.
// `enArchivo`: the database is a file of this workstation (SQLite), where the engine's "server
// gone" is a disk or a file that cannot be read or written.
AvisoError AvisoErrorBase(int numero, int nativo, bool enArchivo);

// The same, with the engine's text of the failure: a row the database refused (EsFilaRechazada)
// is told with the table, column and rule that refused it when the text names them (names only:
// never a value of the row).
AvisoError AvisoErrorBase(int numero, int nativo, bool enArchivo, const QString& descripcion);

// A row the database refused by a rule of its own: a value missing that it demands (NOT NULL), a
// rule of the table (CHECK) or a code without its record (FOREIGN KEY), a key already stored
// (UNIQUE, PRIMARY KEY), a trigger's or procedure's refusal.
bool EsFilaRechazada(int nativo);

// What the engine's text names of a refused row: "campo C, tabla T, regla R" (each part only
// when named); empty when it names nothing.
QString ObjetosFilaRechazada(const QString& descripcion);

// The engine's text as the error log keeps it: "(nativo) text", on one line (line breaks and
// tabs as blanks), blanks trimmed.
QString DetalleErrorBase(int nativo, const QString& descripcion);

}  // namespace data
