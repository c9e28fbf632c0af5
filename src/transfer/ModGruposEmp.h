#pragma once
// The column lists of the replication into the firm's other databases: the columns of a table as
// a connection's schema gives them, some left out (QuivCloud.VerificaCampos is this routine with
// the fifth exclusion empty).
#include <QString>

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

}  // namespace ModGruposEmp
