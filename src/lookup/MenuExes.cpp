#include "lookup/MenuExes.h"

#include <QDir>

#include "data/DB_Dll.h"
#include "data/acceso/AccesoDirecto.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

std::int64_t IniciaProgramaSuite(const QString& Programa, const QString& Parametros) {
  shell::Services& servicios = shell::Services::Actual();
  shell::LaunchRequest pedido;
  pedido.program = Programa;
  pedido.arguments = QStringList{kArgumentoEntradaEstandar};
  pedido.workingFolder = servicios.folders().ProgramFolder();
  pedido.standardInput = Parametros.toUtf8();
  const shell::LaunchResult r = servicios.launcher().Launch(pedido);
  return r.started ? r.pid : 0;
}

void AvisaProgramaNoIniciado() {
  ui::Operador::Actual().MsgBox(QStringLiteral("Opcion no Implementada!\r\nComuniquese con su proveedor de sistemas"),
                                ui::vbCritical, QStringLiteral("Atencion"));
}

QString ProgramaEnCarpeta(const QString& Nombre) {
  return QDir(shell::Services::Actual().folders().ProgramFolder()).filePath(Nombre);
}

QString ParametrosMenuExes(const QString& ParametroAdicional) {
  auto& e = Estado();
  const data::DB_Dll& db = e.DbDllPrincipal();
  QString adicional = ParametroAdicional;
  const int blanco = adicional.indexOf(QLatin1Char(' '));
  if (blanco >= 0) adicional = adicional.mid(blanco + 1);
  return QStringLiteral(" ; @server=") + db.gServidor + QStringLiteral("; @dbname=") + db.gDBName +
         QStringLiteral("; @usuario=") + e.UsuarioActual + QStringLiteral("; @Password=") + e.ClaveUsuario +
         QStringLiteral("; @ParametroAdicional=") + adicional + QStringLiteral("; ") + data::acceso::kFichaSuite +
         QStringLiteral(" ; @UsuarioLogeado = ") + e.UsuarioActual + QStringLiteral("; @Caja=") + e.CajaActual +
         QStringLiteral(";");
}

void MenuExes(const QString& Programa, const QString& ParametroAdicional, std::int64_t& Resultado) {
  Resultado = 0;
  QString programa = vb::Trim(Programa);
  CorrerRutina(QStringLiteral("MenuExes"),
               {[&] {
                  if (programa.startsWith(QLatin1String("SHELL:"), Qt::CaseInsensitive) &&
                      !programa.contains(QLatin1Char('\\'))) {
                    programa = ProgramaEnCarpeta(vb::Trim(programa.mid(6)));
                  }
                  return true;
                },
                [&] {
                  if (!programa.isEmpty()) Resultado = IniciaProgramaSuite(programa, ParametrosMenuExes(ParametroAdicional));
                  return true;
                },
                [&] {
                  if (Resultado == 0) AvisaProgramaNoIniciado();
                  return true;
                }});
}

}  // namespace ModGlobal
