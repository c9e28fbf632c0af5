#pragma once
// The column lists of the replication into the firm's other databases: the columns of a table as
// a connection's schema gives them, some left out (QuivCloud.VerificaCampos is this routine with
// the fifth exclusion empty).
#include <QString>
#include <QStringList>

namespace data {
class DB_Dll;
}

namespace ModGruposEmp {

// The comma-separated columns of `Tabla` in `Conexion`'s schema (its database gDBName), without
// the excluded names (letter case ignored); with Corchetes each name in square brackets;
// TiposDatos the matching ADO type numbers. Empty for a table the base lacks.
QString VerificaCampos(const QString& Tabla, data::DB_Dll& Conexion, const QString& Excluir1, const QString& Excluir2,
                       const QString& Excluir3, const QString& Excluir4, bool Corchetes, QString& TiposDatos,
                       const QString& Excluir5 = QString());

// Whether changes of `Tabla` go into the group company's base (GRP_Deshabilitado "0" and the
// table in GRP_Tablas, with the voucher tables and the two contact tables as the rules say).
bool VerificaTablaGrupo(const QString& Tabla);

// Opens the target connection on that server and base with that login; blank arguments take the
// group company's settings (written back). The server text of our engines ("SQLITE/",
// "POSTGRESQL/host:port") names its provider; any other is the main connection's provider, cut
// before ":". True when open.
bool ConectaBaseDestino(QString& Servidor, QString& Base, QString& Usuario, QString& Contrasenia);
// The target connection (the replication's own DB_Dll).
data::DB_Dll& ConexionDestino();

// The key columns of a table, in order (up to eight; an "@ADMIN_" prefix is ignored).
QStringList ObtieneClaves(const QString& Tabla);

// Carries the saved row of `Tabla` (Operacion 1 or 2 added or changed, 3 deleted) into every
// point of sale of V_TA_TPV that takes the table's group and into the group company's base.
// Valor1..Valor6 are the key columns' values as SQL literals; a call without any key value and
// without a condition is refused (it would reach every row of a target) and logged in AUX_ERR.
void ActualizaGEmpresas(QString& Tabla, int Operacion, const QString& Valor1, const QString& Valor2 = QString(),
                        const QString& Valor3 = QString(), const QString& Valor4 = QString(),
                        const QString& Valor5 = QString(), const QString& Valor6 = QString(),
                        const QString& Condicion = QString());

}  // namespace ModGruposEmp
