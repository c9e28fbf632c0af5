// The sibling programs the main window's menus start (MenusVentana): collections on the current
// account and the deferred reports of the last vouchers issued. Each gets its parameter text on
// its standard input (the argument "-"), never on its command line: the text carries the
// database password.
#include "data/DB_Dll.h"
#include "data/acceso/AccesoDirecto.h"
#include "lookup/MenuExes.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosMenus.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"

namespace voucher {

namespace {

void Inicia(const QString& programa, const QString& parametros) {
  if (ModGlobal::IniciaProgramaSuite(ModGlobal::ProgramaEnCarpeta(programa), parametros) == 0) {
    ModGlobal::AvisaProgramaNoIniciado();
  }
}

// The parameter text of the deferred-reports program.
QString ParametrosUltimosEmitidos() {
  auto& e = ModGlobal::Estado();
  const data::DB_Dll& db = e.DbDllPrincipal();
  return QStringLiteral(" @server=") + db.gServidor + QStringLiteral("; @dbname=") + db.gDBName +
         QStringLiteral("; @usuario=") + e.UsuarioActual + QStringLiteral("; @Password=") + e.ClaveUsuario +
         QStringLiteral("; @ParametroAdicional=ULTIMOS;@VIAJE=|@CPTE_AP:|@Cliente=|;");
}

}  // namespace

QString MenusVentana::ParametrosCobranza() {
  auto& e = ModGlobal::Estado();
  const data::DB_Dll& db = e.DbDllPrincipal();
  const QString token = QStringLiteral(";") + data::acceso::kFichaSuite;
  if (e.HayConexionTPV() && e.ConexionTPV().gOpenFlag) {
    return QStringLiteral(" @server=") + vb::Trim(ModGlobal::Cfg(QStringLiteral("TPV_SERVER"))) +
           QStringLiteral("; @dbname=") + vb::Trim(ModGlobal::Cfg(QStringLiteral("TPV_DBNAME"))) +
           QStringLiteral("; @usuario=") + db.gUsuario + QStringLiteral("; @Password=") + db.gUserPassWord + token +
           QStringLiteral(" ; @UsuarioLogeado = ") + e.UsuarioActual + QStringLiteral("; @Caja=") + e.CajaActual +
           QStringLiteral(";@ParametroAdicional=") + db.gServidor + QStringLiteral("/") + db.gDBName +
           QStringLiteral("|");
  }
  return QStringLiteral("  ; @server=") + db.gServidor + QStringLiteral("; @dbname=") + db.gDBName +
         QStringLiteral("; @usuario=") + db.gUsuario + QStringLiteral("; @Password=") + db.gUserPassWord +
         QStringLiteral("; @ParametroAdicional=;@FHOPERATIVA=") + w.TextoCampo(QStringLiteral("fecha")) +
         QStringLiteral("; ") + data::acceso::kFichaSuite + QStringLiteral(" ; @UsuarioLogeado = ") + e.UsuarioActual +
         QStringLiteral("; @Caja=") + e.CajaActual + QStringLiteral(";");
}

void MenusVentana::mnu_CbzaCtaCte_Click() { Inicia(kProgramaCobranzas, ParametrosCobranza()); }

// The deferred-reports program by the installation setting's name, as the print road knows it.
void MenusVentana::Mnu_UltimosEmitidos_Click() {
  Inicia(ModGlobal::Estado().Instalacion.EjecutableInformesDiferidos, ParametrosUltimosEmitidos());
}

}  // namespace voucher
