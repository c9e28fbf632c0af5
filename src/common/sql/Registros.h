#pragma once
// The one-table row finder BuscaRegistro and the array helpers IndiceEnArray and EstaEnArray.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ado/Recordset.h"
#include "platform/vb/Variant.h"

namespace ModGlobal {

// Whether a row of Tabla matches: by Condicion when not empty (" WHERE " added unless the
// condition holds " WHERE "), else Columna compared with Valor by the type code (8 text: the
// column trimmed against the value as given, apostrophes doubled; 7 date: a complete literal;
// 3/4/5 numbers: the value's leading number; other: the value as written). With a recordset,
// it is (re)opened on the rows and left open for the caller (forward-only read-only with
// SoloLectura, else with its own cursor and lock types). A failure asks Abort/Retry/Ignore under
// "Aviso al Operador"; Abort gives the result so far.
bool BuscaRegistro(const QString& Tabla, const QString& Valor, const QString& Columna, ado::Recordset* Registro = nullptr,
                   int TipoDato = 8, const QString& Condicion = QString(), bool SoloLectura = true);

// The query BuscaRegistro sends (before the synonym rewrite).
QString ConsultaBuscaRegistro(const QString& Tabla, const QString& Valor, const QString& Columna, int TipoDato,
                              const QString& Condicion);

// Index of the first element from Inicio on equal to Texto (letter case ignored), -1 when none;
// Inicio below 0 raises 9.
short IndiceEnArray(const QStringList& Lista, const QString& Texto, short Inicio = 0);

// Whether Valor equals an item of the list (texts without regard to case); false on any failure.
bool EstaEnArray(const vb::Variant& Valor, const std::vector<vb::Variant>& Lista);
bool EstaEnArray(const vb::Variant& Valor, const QStringList& Lista);

// A number in plain decimal notation with a point (no exponent, no thousands).
QString NumeroSQL(double valor);

}  // namespace ModGlobal
