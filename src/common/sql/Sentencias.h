#pragma once
// The SQL statement builders of the program's writers: a row's columns are collected in the
// pending field list CamposSQL (AgregaCampo, or filled directly), then turned into one INSERT or
// UPDATE (ArmaSentenciaSQL appends it to a statement list; ArmaInsertSQL completes a statement
// head). Also the OR filter over a list of values, the apostrophe test and the rewrite of a query
// head for an Oracle connection.
//
// Statement lists keep the free-slot convention: the last element is an empty slot; every
// consumer skips empty and blank elements. A list must hold at least one element before a
// statement is added.
#include <QString>
#include <QStringList>
#include <optional>

#include "common/sql/EstadoComun.h"

namespace ModGlobal {

// Appends one column to CamposSQL (with Reiniciar the list becomes that one column). Every
// apostrophe is removed from Valor (the caller's variable too); "NULL" in any case gives Null;
// otherwise the literal of DB_Dll.SQLValue with the mark ("'" text and dates, "@" numbers).
// Without Reiniciar an unallocated list raises 9.
void AgregaCampo(const QString& Campo, QString& Valor, const QString& TipoDato, bool Reiniciar);
void AgregaCampo(ListaCamposSQL& campos, const QString& Campo, QString& Valor, const QString& TipoDato,
                 bool Reiniciar);

// A column's name as the writers spell it (ASCII), made into text once per thread and shared
// after: a save writes the same hundred names on every line. Kept by where the name lies and
// checked against its characters, so a name that is not a literal still gets its own text.
const QString& NombreColumna(const char* nombre);
// A mark of AgregaCampo as the writers spell it ("'" text, "@" number): those two shared, made once.
QString MarcaCampo(const char* marca);

// INSERT INTO T (A,B) VALUES ('x',1), or with Actualizar UPDATE T SET A = 'x',B = 1  WHERE ...
// (a condition without the word WHERE gets " WHERE " in front, in the caller's variable too).
// The statement goes to a new element of the list, followed by a new free slot. Unless
// Conservar, the field list is reset to one empty element.
void ArmaSentenciaSQL(ListaCamposSQL& campos, QStringList& Sentencias, const QString& Tabla, bool Actualizar,
                      QString& Condicion, bool Conservar = false);
void ArmaSentenciaSQL(QStringList& Sentencias, const QString& Tabla, bool Actualizar, QString& Condicion,
                      bool Conservar = false);
// The INSERT form, for callers without a condition.
void ArmaSentenciaSQL(QStringList& Sentencias, const QString& Tabla);

// Sentencia (a head such as "INSERT INTO AUX_MV_CPTE ") gets "(" columns ") VALUES (" values ")";
// with Vaciar the field list becomes unallocated.
void ArmaInsertSQL(QString& Sentencia, ListaCamposSQL& campos, bool Vaciar = true);
void ArmaInsertSQL(QString& Sentencia, bool Vaciar = true);

// Column + operator + quote + value + quote for every value joined by the connector (blank
// later values skipped with OmitirBlancos; element 0 is always used), then optionally
// connector + column + " is null ". With the apostrophe as quote, inner apostrophes are doubled.
// An absent or empty list gives "1=1".
QString ArmaFiltroLista(const QString& Columna, const QString& Operador, const std::optional<QStringList>& Valores,
                        const QString& Conector, const QString& Comilla, bool IncluirNulos, bool OmitirBlancos);

bool TieneApostrofo(const QString& Texto);

// The text adapted to an Oracle main connection (LEN -> LENGTH; "TOP n *" -> "* ... WHERE ROWNUM
// <= n"); unchanged on any other connection. A text with "top " and no "*" after it raises 5.
QString AdaptaSQLOracle(const QString& Sql);
// The rewrite itself, whatever the connection.
QString AdaptaSQLOracleTexto(const QString& Sql);

}  // namespace ModGlobal
