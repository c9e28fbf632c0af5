#pragma once
// Def_QConsulta.DefineConsulta: the naming rules of the suite's master tables. From a table's
// name it sets the description field(s), the returned (code) field and, for some tables, an
// extra returned field, and then, as the caller asks, runs the lookup through the engine and
// returns the chosen values in the same arguments.
#include <QString>

namespace Def_QConsulta {

// T table (may come back renamed), D description field(s), R returned field (the chosen code
// after a lookup), X extra field (its chosen value after a lookup with one), Mostrar: run the
// lookup even without a mask file, W: where and order text appended after the table name.
void DefineConsulta(QString& T, QString& D, QString& R, QString& X, bool Mostrar = false, const QString& W = QString());

// The naming rules alone (step 1): true when a rule matched.
bool NombresConsulta(QString& T, QString& D, QString& R, QString& X);

}  // namespace Def_QConsulta
