#pragma once
// ModGlobal.SubConsultaLike: the search-as-you-type lookup of a master table. From the table's
// lookup definition (mask file) it builds a query that keeps the rows whose search column holds
// the typed text, opens it in the list lookup dialog through the engine and hands the choice back.
// The typed text enters the query only as a literal with its apostrophes doubled; "%" and "_"
// keep their LIKE meaning.
#include <QString>

namespace ModGlobal {

// Arguments in their order: table (put back before a normal return), typed text (blanks become
// "%" in the article description search that matches anywhere), chosen value, a number that is
// not read, by-code flag, condition, and three further values (destinations and troops).
void SubConsultaLike(QString& Tabla, QString& Texto, QString& Valor, double NoUsado = 0, bool PorCodigo = false,
                     const QString& Condicion = QString(), QString* Valor7 = nullptr, QString* Valor8 = nullptr,
                     QString* Valor9 = nullptr);

}  // namespace ModGlobal
