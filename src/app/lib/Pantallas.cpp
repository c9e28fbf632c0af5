/*
 * Gathers the demo windows of the program's modules into one registry and prepares the demo
 * company behind them. The scenario's constructor works in a fixed order: an isolated workstation,
 * a SQLite database made there by an external schema tool, then the session's main connection
 * opened on that file. A step found to have failed leaves its text in error_ instead of throwing.
 */
#include "app/lib/Pantallas.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include "accounting/widgets/Pantallas.h"
#include "app/lib/App.h"
#include "articles/widgets/Registro.h"
#include "controls/widgets/BusquedaPantallas.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "cash/widgets/VentanasCaja.h"
#include "common/forms/widgets/Pantallas.h"
#include "controls/widgets/Pantallas.h"
#include "customers/widgets/ServiciosClienteEventual.h"
#include "data/widgets/Pantallas.h"
#include "dialogs/widgets/Servicios.h"
#include "einvoice/widgets/Pantallas.h"
#include "lookup/widgets/Pantallas.h"
#include "platform/ado/Enums.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/util/Imagenes.h"
#include "printing/widgets/Pantallas.h"
#include "sending/widgets/FrmNotificacionRecepcioon.h"
#include "sending/widgets/Registro.h"
#include "session/ModGlobal.h"
#include "session/widgets/Pantallas.h"
#include "voucher/form/widgets/Pantallas.h"
#include "voucher/payment/widgets/Pantallas.h"

namespace app {

void RegistraPantallas() {
  ui::Pantallas& p = ui::Pantallas::Actual();
  data::RegistraPantallas(p);
  session::RegistraPantallas(p);
  forms::RegistraPantallas(p);
  controls::RegistraPantallas(p);
  lookup::RegistraPantallas(p);
  controls::RegistraPantallasBusqueda(p);
  voucher::RegistraPantallas(p);
  voucher::RegistraPantallasPagos(p);
  einvoice::RegistraPantallas(p);
  sending::RegistraPantallas(p);
  sending::RegistraPantallasFtp(p);
  printing::RegistraPantallas(p);
  dialogs::RegistraPantallas(p);
  accounting::RegistraPantallas(p);
  articles::RegistraPantallas(p);
  cash::RegistraPantallas(p);
  customers::RegistraPantallas(p);
}

namespace {

// Draws from the operating system's generator; bounded(26) gives 0 to 25, so 0 becomes 'a' and 25
// becomes 'z', and the result is 24 lower-case letters.
QString ClaveAlAzar() {
  QString clave;
  for (int i = 0; i < 24; ++i)
    clave += QChar(u'a' + static_cast<char16_t>(QRandomGenerator::system()->bounded(26)));
  return clave;
}

// Runs the schema tool on `cadena`; "" when it worked, else what it said.
QString CreaDemo(const QString& herramienta, const QString& esquema, const QString& cadena) {
  QProcess p;
  QProcessEnvironment e = shell::ChildEnvironment();
  // The three passwords are drawn anew for each run and not returned, so later steps cannot count
  // on knowing one; the scenario opens the database by its connection string.
  e.insert(QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), ClaveAlAzar());
  e.insert(QStringLiteral("QX_DEMO_USER_PASSWORD"), ClaveAlAzar());
  e.insert(QStringLiteral("QX_DEMO_CASHIER_PASSWORD"), ClaveAlAzar());
  // The connection goes in through standard input, so a value inherited in this variable must not
  // reach the tool as well.
  e.remove(QStringLiteral("QX_SCHEMA_CONNECTION"));
  p.setProcessEnvironment(e);
  p.start(herramienta, {QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                        QStringLiteral("--schema"), esquema, QStringLiteral("--demo"),
                        QStringLiteral("--images"), util::CarpetaImagenes(QString())});
  if (!p.waitForStarted(10000)) return QStringLiteral("the schema tool did not start: ") + herramienta;
  p.write(cadena.toUtf8());
  // Closing the channel sends the end of input; a tool that reads up to it would otherwise keep
  // waiting.
  p.closeWriteChannel();
  p.waitForFinished(120000);
  // The fixed prefix keeps the returned text non-empty even when the tool wrote nothing to
  // standard error, since the constructor takes an empty text as success.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return QStringLiteral("the schema tool failed: ") + QString::fromUtf8(p.readAllStandardError());
  return QString();
}

}  // namespace

namespace {
PuestoAislado::Opciones OpcionesPantallas() {
  PuestoAislado::Opciones o;
  // A constant moment instead of the machine's clock keeps dates taken from it equal between runs.
  o.ahora = QDateTime(QDate(2026, 3, 2), QTime(9, 30, 0));
  o.usuarioSistema = QStringLiteral("demo");
  o.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  o.ventanasComunes = true;
  return o;
}
}  // namespace

EscenarioPantallas::EscenarioPantallas(const QString& herramientaEsquema, const QString& carpetaEsquema)
    : puesto_(OpcionesPantallas()) {
  if (!puesto_.Valido()) {
    error_ = QStringLiteral("no temporary folder");
    return;
  }
  // No separator is added here, so the folder's text must already end in one; carpetaEsquema, by
  // contrast, is given its slash below.
  const QString archivo = puesto_.CarpetaDatos() + QStringLiteral("demo.sqlite");
  const QString cadena = QStringLiteral("PROVIDER=SQLITE;Database =") + archivo + QLatin1Char(';');
  error_ = CreaDemo(herramientaEsquema, carpetaEsquema, cadena);
  if (!error_.isEmpty()) return;
  // The demo's pictures of the program folder (the operating-date window's background); a
  // window without its picture still renders.
  QFile::copy(carpetaEsquema + QStringLiteral("/demo/images/FhOperativa_fondo.gif"),
              puesto_.CarpetaPrograma() + QStringLiteral("FhOperativa_fondo.gif"));

  ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  // The flag is on only while the connection opens; a failure is read from gOpenFlag at the end
  // and goes to error_.
  db.SinMensajes = true;
  db.gProveedor = QStringLiteral("SQLITE");
  db.gDBName = archivo;
  db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
  db.SinMensajes = false;
  db.gEsAdmin = true;
  if (!db.gOpenFlag) error_ = QStringLiteral("the demo company did not open: ") + archivo;
}

EscenarioPantallas::~EscenarioPantallas() = default;

}  // namespace app
