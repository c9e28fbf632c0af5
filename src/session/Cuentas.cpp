// The accounts of the configuration, for the account lookup of the voucher window.
#include "session/Cuentas.h"

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"

namespace ModGlobal {

QString CuentasContables() {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  QString lista;
  auto agrega = [&](const QString& codigo) {
    const QString c = codigo.trimmed();
    if (!c.isEmpty()) lista = db.SQLValue(vb::Variant(c)) + QLatin1Char(',') + lista;
  };
  for (const char* clave : {"CuentaDesCuentosOtorgados", "CuentaDesCuentosRecibidos", "CuentaPercepcionIVA",
                            "CuentaPercepcionIB", "CuentaImpuestoInterno"}) {
    QString aux;
    agrega(Cfg(QString::fromLatin1(clave), aux, QStringLiteral("DATOS")));
  }
  ado::Recordset rs;
  QString sql = QStringLiteral("Select * from Ta_CuentasIVA with(nolock)  ");
  db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  if (rs.State() == ado::adStateClosed) vb::Raise(ado::adErrObjectClosed);
  if (!rs.Eof()) {
    for (const char* columna : {"CFI_IVARI", "CFI_IVARI1", "CFI_IVARI2", "CFI_IVARI3", "CFI_IVARI4", "CFI_IVARI5",
                                "CFI_RETPERC", "CFI_RETIGAN", "CFI_RETIBTOS", "DFI_IVARI", "DFI_IVARNI", "DFI_IVAREC",
                                "DFI_RETPERC", "DFI_RETIBTOS", "DFI_IVARM", "DFI_IVACF"}) {
      agrega(util::TextoCampo(rs.Fields(QString::fromLatin1(columna))));
    }
  }
  db.CierraRecordset(rs);
  if (lista.endsWith(QLatin1Char(','))) lista.chop(1);
  return lista;
}

}  // namespace ModGlobal
