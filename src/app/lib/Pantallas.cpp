#include "app/lib/Pantallas.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

#include "app/lib/App.h"
#include "data/DB_Dll.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "data/widgets/Pantallas.h"
#include "platform/ado/Enums.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/util/Estado.h"
#include "session/ModGlobal.h"
#include "session/widgets/Pantallas.h"

namespace app {

void RegistraPantallas() {
  ui::Pantallas& p = ui::Pantallas::Actual();
  data::RegistraPantallas(p);
  session::RegistraPantallas(p);
  p.Registrar({QStringLiteral("FrmMvVentas"), QStringLiteral("La ventana principal"), [] {
                 return std::unique_ptr<QWidget>(std::make_unique<MainWindow>());
               }});
}

namespace {

QString Sub(const QTemporaryDir& d, const char* nombre) {
  const QString ruta = QDir(d.path()).filePath(QString::fromLatin1(nombre));
  QDir().mkpath(ruta);
  return ruta + QLatin1Char('/');
}

QString ClaveAlAzar() {
  QString clave;
  for (int i = 0; i < 24; ++i)
    clave += QChar(u'a' + static_cast<char16_t>(QRandomGenerator::system()->bounded(26)));
  return clave;
}

// Runs the schema tool on `cadena`; "" when it worked, else what it said.
QString CreaDemo(const QString& herramienta, const QString& esquema, const QString& cadena) {
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), ClaveAlAzar());
  e.insert(QStringLiteral("QX_DEMO_USER_PASSWORD"), ClaveAlAzar());
  e.remove(QStringLiteral("QX_SCHEMA_CONNECTION"));
  p.setProcessEnvironment(e);
  p.start(herramienta, {QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                        QStringLiteral("--schema"), esquema, QStringLiteral("--demo")});
  if (!p.waitForStarted(10000)) return QStringLiteral("the schema tool did not start: ") + herramienta;
  p.write(cadena.toUtf8());
  p.closeWriteChannel();
  p.waitForFinished(120000);
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return QStringLiteral("the schema tool failed: ") + QString::fromUtf8(p.readAllStandardError());
  return QString();
}

}  // namespace

EscenarioPantallas::EscenarioPantallas(const QString& herramientaEsquema, const QString& carpetaEsquema)
    : reloj_(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0))), usarReloj_(reloj_), usarOperador_(operador_) {
  session::EstadoModGlobal& estado = ModGlobal::Estado();
  estado.Reset();
  estado.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  data::ServiciosDatos::Actual().Reset();
  if (!carpeta_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return;
  }
  shell::Services& s = shell::Services::Current();
  s.folders().SetOverride(shell::Folder::Data, Sub(carpeta_, "datos"));
  s.folders().SetOverride(shell::Folder::Config, Sub(carpeta_, "config"));
  s.folders().SetOverride(shell::Folder::Temp, Sub(carpeta_, "tmp"));
  s.workstation().SetHostName(QStringLiteral("caja01"));
  s.workstation().SetUserName(QStringLiteral("demo"));

  const QString archivo = Sub(carpeta_, "datos") + QStringLiteral("demo.sqlite");
  const QString cadena = QStringLiteral("PROVIDER=SQLITE;Database =") + archivo + QLatin1Char(';');
  error_ = CreaDemo(herramientaEsquema, carpetaEsquema, cadena);
  if (!error_.isEmpty()) return;

  ado::RegisterDrivers();
  estado.UsuarioActual = QStringLiteral("ADMINISTRADOR");
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  db.SinMensajes = true;
  db.gProveedor = QStringLiteral("SQLITE");
  db.gDBName = archivo;
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
  db.SinMensajes = false;
  db.gEsAdmin = true;
  if (!db.gOpenFlag) error_ = QStringLiteral("the demo company did not open: ") + archivo;
}

EscenarioPantallas::~EscenarioPantallas() {
  ModGlobal::Estado().Reset();
  data::ServiciosDatos::Actual().Reset();
  shell::Services::Current().Reset();
  util::EstadoBiblioteca::Actual().Reinicia();
}

}  // namespace app
