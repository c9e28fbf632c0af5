#include "transfer/ModGruposEmp.h"

#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "session/Errores.h"

namespace ModGruposEmp {

QString VerificaCampos(const QString& Tabla, data::DB_Dll& Conexion, const QString& Excluir1, const QString& Excluir2,
                       const QString& Excluir3, const QString& Excluir4, bool Corchetes, QString& TiposDatos,
                       const QString& Excluir5) {
  QString lista;
  TiposDatos.clear();
  const QString excluidos[] = {Excluir1, Excluir2, Excluir3, Excluir4, Excluir5};
  const bool completo = data::CorrerPaso(
      [&] {
        lista.clear();
        TiposDatos.clear();
        // Catalog restriction: an SQLite file's schema answers under any catalog name.
        const vb::Variant catalogo = Conexion.BaseEnArchivo() ? vb::Variant() : vb::Variant(Conexion.gDBName);
        ado::RecordsetPtr rs = Conexion.gCnn.OpenSchema(ado::adSchemaColumns, {catalogo, vb::Variant(), vb::Variant(Tabla)});
        if (!rs) return true;
        for (; !rs->Eof(); rs->MoveNext()) {
          const QString nombre = util::TextoCampo(rs->Fields(QStringLiteral("COLUMN_NAME")).Value());
          bool fuera = false;
          for (const QString& e : excluidos)
            if (!e.isEmpty() && nombre.compare(e, Qt::CaseInsensitive) == 0) fuera = true;
          if (fuera) continue;
          const QString tipo = util::TextoCampo(rs->Fields(QStringLiteral("DATA_TYPE")).Value());
          if (!lista.trimmed().isEmpty()) {
            lista += QLatin1Char(',');
            TiposDatos += QLatin1Char(',');
          }
          lista += Corchetes ? QStringLiteral("[") + nombre + QStringLiteral("]") : nombre;
          TiposDatos += tipo;
        }
        return true;
      },
      ModGlobal::ManejadorError(QStringLiteral("VerificaCampos")));
  if (!completo) {
    TiposDatos.clear();
    return QString();
  }
  return lista;
}

}  // namespace ModGruposEmp
