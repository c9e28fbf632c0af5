#include "voucher/engine/Acceso.h"

#include "data/DB_Dll.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace voucher {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

QString Cfg(const QString& clave) { return ModGlobal::Cfg(clave, QStringLiteral("DATOS")); }

QString CfgRecortada(const QString& clave, const QString& siVacia) {
  const QString texto = vb::Trim(Cfg(clave));
  return texto.isEmpty() ? siVacia : texto;
}

bool CfgSi(const QString& clave) { return vb::Igual(Cfg(clave), "SI"); }

bool CfgSiSinBlancos(const QString& clave) { return vb::IgualSinBlancos(Cfg(clave), "SI"); }

data::Manejador ManejadorDb(const QString& rutina, bool pasaError5) {
  return [rutina, pasaError5](const data::ErrorCapturado& e, int) {
    if (pasaError5 && e.numero == 5) return data::Tras::Seguir;
    return data::TrasDeRespuesta(Db().TratamientoErrores(e.Lib(), data::kBotonesError, rutina));
  };
}

}  // namespace voucher
