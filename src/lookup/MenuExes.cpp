#include "lookup/MenuExes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "data/DB_Dll.h"
#include "data/acceso/AccesoDirecto.h"
#include "lookup/QuivCore.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"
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

QString RutaEdge() {
  const QString configurado = vb::Trim(Estado().Instalacion.NavegadorApp).remove(QLatin1Char('"'));
  const QStringList candidatos = configurado.isEmpty()
                                     ? QStringList{QStringLiteral("msedge"), QStringLiteral("microsoft-edge")}
                                     : QStringList{configurado};
  for (const QString& c : candidatos) {
    if (QDir::isAbsolutePath(c)) {
      if (QFileInfo(c).isFile()) return c;
      continue;
    }
    const QString ruta = QStandardPaths::findExecutable(c);
    if (!ruta.isEmpty()) return ruta;
  }
  return QString();
}

bool AbreEdge(const QString& Comando) {
  const QString comando = vb::Trim(Comando);
  const QString argumentos = comando.startsWith(QLatin1String("msedge "), Qt::CaseInsensitive)
                                 ? vb::Trim(vb::Trim(comando).mid(7))
                                 : QString();
  const QString navegador = RutaEdge();
  if (navegador.isEmpty()) return false;
  shell::LaunchRequest pedido;
  pedido.program = navegador;
  pedido.arguments = QProcess::splitCommand(argumentos);
  return shell::Services::Actual().launcher().Launch(pedido).started;
}

void AbreUrl(const QString& Url) {
  const QString url = vb::Trim(Url);
  ui::Operador& op = ui::Operador::Actual();
  if (url.isEmpty()) {
    op.MsgBox(QStringLiteral("URL vacia"), ui::vbExclamation);
    return;
  }
  shell::ShellRequest pedido;
  pedido.verb = QStringLiteral("open");
  pedido.file = url;
  const int codigo = shell::ShellExecute(pedido);
  if (codigo <= 32) {
    op.MsgBox(QStringLiteral("No se pudo abrir la URL: ") + url + QStringLiteral("\r\nCodigo: ") + QString::number(codigo),
              ui::vbCritical);
  }
}

namespace {

bool EsComandoEdge(const QString& comando) {
  return comando.startsWith(QLatin1String("msedge "), Qt::CaseInsensitive) ||
         comando.compare(QLatin1String("msedge"), Qt::CaseInsensitive) == 0;
}

// The database server's host: the server name without an instance ("host\\SQLEXPRESS"), a path
// or a port ("host:5432").
QString HostDelServidor() {
  QString host = vb::Trim(Estado().DbDllPrincipal().gServidor);
  int p = host.indexOf(QLatin1Char('/'));
  if (p >= 0) host = host.left(p);
  p = host.indexOf(QLatin1Char('\\'));
  if (p >= 0) host = host.left(p);
  if (host.count(QLatin1Char(':')) == 1) host = host.left(host.indexOf(QLatin1Char(':')));
  return host;
}

}  // namespace

void MenuExes(const QString& Programa, const QString& ParametroAdicional, std::int64_t& Resultado) {
  Resultado = 0;
  QString parametros;
  QString comando;
  bool prefijo = false;
  CorrerRutina(QStringLiteral("MenuExes"),
               {[&] {
                  parametros = ParametrosMenuExes(ParametroAdicional);
                  comando = vb::Trim(Programa);
                  prefijo = comando.startsWith(QLatin1String("shell:"), Qt::CaseInsensitive);
                  if (prefijo) comando = vb::Trim(comando.mid(6));
                  return true;
                },
                [&] {
                  if (!EsComandoEdge(comando)) return true;
                  if (AbreQuivCore(comando, true)) {
                    Resultado = 1;
                  } else if (AbreEdge(comando)) {
                    Resultado = 1;
                  } else {
                    ui::Operador::Actual().MsgBox(QStringLiteral("No se pudo abrir Microsoft Edge.\r\n") + comando,
                                                  ui::vbCritical, QStringLiteral("Atencion"));
                  }
                  return false;
                },
                [&] {
                  if (Programa.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(comando)) {
                    Resultado = IniciaProgramaSuite(comando, parametros);
                  } else if (Programa.contains(QLatin1String("http://localhost:5055/"), Qt::CaseInsensitive)) {
                    QString url = Programa;
                    url.remove(QStringLiteral("shell:"), Qt::CaseInsensitive);
                    url.replace(QStringLiteral("localhost"), HostDelServidor(), Qt::CaseInsensitive);
                    AbreUrl(url);
                    Resultado = 1;
                  } else if (!comando.isEmpty()) {
                    Resultado = IniciaProgramaSuite(ProgramaEnCarpeta(prefijo ? comando : vb::Trim(Programa)), parametros);
                  }
                  return true;
                },
                [&] {
                  if (Resultado == 0) AvisaProgramaNoIniciado();
                  return true;
                }});
}

}  // namespace ModGlobal
