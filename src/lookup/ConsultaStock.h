#pragma once
// The article lookup with stock (ModGlobal.ArmaConsultaStock and its small text functions): the
// articles of V_MA_ARTICULOS under the alias A, joined with the stock per article and deposit
// Stk_Stock_UDKG under the alias S, and with the description tables of family, group, brand and
// supplier only when their columns are asked for. None of them touches the database; the typed
// text enters the query as a literal with its apostrophes doubled.
#include <QString>

namespace ModGlobal {

QString ArmaConsultaStock(int Limite, const QString& Campos, const QString& Join, const QString& CampoBusqueda,
                          const QString& Texto, const QString& Condicion, bool CualquierParte);
QString ArmaCamposStock(const QString& Campos);
// "STK_MA_ARTICULOS." and then "V_MA_ARTICULOS." (any case) replaced by "A.".
QString AliasArticulos(const QString& Texto);
// The condition with its deposit group "(Deposito ...)" replaced by "(1=1)", aliased.
QString ArmaWhereStock(const QString& Condicion);
// " AND " + the deposit group with "S.IdDeposito" for "Deposito"; "" without a group.
QString CondicionDepositoStock(const QString& Condicion);
// The prefix before every bare IDARTICULO (written in capitals).
QString CalificaIdArticulo(const QString& Texto, const QString& Prefijo);
QString DuplicaApostrofes(const QString& Texto);
bool EsTablaStock(const QString& Tabla);
// The SET options a connection that reads an indexed view needs (a no-op on SQLite and PostgreSQL).
QString OpcionesSesionSQL();

}  // namespace ModGlobal
