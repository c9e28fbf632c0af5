// The point-of-sale server's connected flag.
#include "voucher/engine/ServidorTPV.h"

#include "data/DB_Dll.h"

namespace voucher {

void MarcaServidorTPVConectado(data::DB_Dll& tpv) {
  tpv.EjecutaConsultaSQL(QStringLiteral("UPDATE V_TA_TPV SET CONECTADO = 1 WHERE SERVER = ") + tpv.SQLValue(tpv.gServidor));
}

}  // namespace voucher
