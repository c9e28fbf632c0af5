#pragma once
// The small builders the save's row writers of FrmMvVentas share (FrmMvVentas_GrabaLineas*.cpp):
// type comparisons as the save makes them (trimmed, case ignored) and the literals of the main
// database object.
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "common/sql/EstadoComun.h"
#include "platform/vb/Currency.h"

namespace voucher::grabalineas {

bool EsUno(const QString& a, std::initializer_list<const char*> lista);
// A number in the invariant text that the number literal reads back exactly.
QString Numero(const vb::Currency& c);
QString Numero(double d);
// Quoted text and number literals of DB_Dll.SQLValue.
QString Lit(const QString& texto);
QString LitNumero(const vb::Currency& c);
// One column into the field list (the first one starts it), through ModGlobal.AgregaCampo
// with the mark "'" (text) or "@" (number); "NULL" gives the SQL null.
void Columna(ModGlobal::ListaCamposSQL& campos, const char* nombre, QString valor, const char* marca);

// The row's INSERT into the table appended to the list (ModGlobal.ArmaSentenciaSQL).
void Inserta(ModGlobal::ListaCamposSQL& campos, QStringList& ListaDeSentencias, const QString& Tabla);

// One MV_APLICACION row, appended to the list with an empty element after it: voucher `tc` `id`
// of account `cuenta` applies `importe` of `tcOrigen` `idOrigen`. The identities go with their
// parts (the table keys its rows by them), and the origin's complement when it is known.
void AgregaAplicacion(QStringList& ListaDeSentencias, const QString& cuenta, const QString& tc, const QString& id,
                      const QString& tcOrigen, const QString& idOrigen, const vb::Currency& importe,
                      const QString& complementoOrigen = QString());

}  // namespace voucher::grabalineas
