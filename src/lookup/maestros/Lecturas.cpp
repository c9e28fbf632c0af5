#include "lookup/maestros/Lecturas.h"

#include "data/SesionDatos.h"
#include "platform/ado/Errors.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"

namespace maestros {

data::DB_Dll& Principal() { return data::SesionDatos::Actual().DbDllPrincipal(); }

void Abrir(data::DB_Dll& db, const QString& sql, ado::Recordset& rs, bool soloLectura, const ado::Connection* conexion) {
  QString texto = sql;
  db.AbrirRecordset(texto, rs, conexion, soloLectura ? ado::adOpenForwardOnly : ado::adOpenDynamic,
                    soloLectura ? ado::adLockReadOnly : ado::adLockOptimistic, -1, true);
  if (rs.State() != ado::adStateClosed) return;
  // The provider's own message when it left one.
  const ado::Errors& errores = (conexion ? *conexion : db.gCnn).Errors();
  vb::Raise(ado::adErrObjectClosed, QString(), errores.Count() > 0 ? errores.Item(0).Description() : QString());
}

bool HayFila(const ado::Recordset& rs) { return rs.State() != ado::adStateClosed && !rs.Bof() && !rs.Eof(); }

QString Texto(data::DB_Dll& db, const QString& valor) { return db.SQLValue(vb::Variant(valor)); }

QString Campo(ado::Recordset& rs, const QString& nombre) { return util::TextoCampo(rs.Fields(nombre)); }

bool Paso(const data::Manejador& manejador, const std::function<void()>& paso) {
  return data::CorrerPaso(
      [&] {
        paso();
        return true;
      },
      manejador);
}

}  // namespace maestros
