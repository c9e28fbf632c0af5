#include "Entorno.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>

#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/shell/Shell.h"
#include "platform/util/Estado.h"
#include "platform/util/PasswordHash.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "session/ModGlobal.h"
#include "support/Support.h"

namespace sesiontest {

namespace {

QString Sub(const QTemporaryDir& d, const char* nombre) {
  const QString ruta = QDir(d.path()).filePath(QString::fromLatin1(nombre));
  QDir().mkpath(ruta);
  return ruta + QLatin1Char('/');
}

void Preparar() {
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.Reset();
  e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  data::ServiciosDatos::Actual().Reset();
}

// Runs the schema tool; "" when it worked, else what it said.
QString HerramientaEsquema(const QString& conexion, const QString& opcion) {
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert(QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), kClaveAdmin);
  e.insert(QStringLiteral("QX_DEMO_USER_PASSWORD"), kClaveMostrador);
  e.remove(QStringLiteral("QX_SCHEMA_CONNECTION"));
  p.setProcessEnvironment(e);
  p.start(qxtest::BuiltProgram(QStringLiteral("qx_schema")),
          {QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"), QStringLiteral("--schema"),
           qxtest::SourceDir() + QStringLiteral("/schema"), opcion});
  if (!p.waitForStarted(10000)) return QStringLiteral("qx_schema did not start: ") + p.program();
  p.write(conexion.toUtf8());
  p.closeWriteChannel();
  p.waitForFinished(120000);
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    return QStringLiteral("qx_schema %1 failed: %2 %3")
        .arg(opcion, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()));
  }
  return QString();
}

// The demo users' stored passwords, hashed with few iterations so that the tests run fast (the
// stored form carries its own iteration count).
QString ClavesRapidas(ado::Connection& c) {
  try {
    for (const auto& [usuario, clave] : {std::pair{QStringLiteral("ADMINISTRADOR"), kClaveAdmin},
                                         std::pair{QStringLiteral("MOSTRADOR"), kClaveMostrador}}) {
      c.Execute(QStringLiteral("UPDATE TA_USUARIOS SET Password = '%1' WHERE NOMBRE = '%2'")
                    .arg(util::HashPassword(clave.toUpper(), 1000), usuario));
    }
    return QString();
  } catch (const vb::VbError& e) {
    return e.Description();
  }
}

// The SQLite demo files, made once and copied for each test. CTest runs every case in a process
// of its own, so the files are kept in the build folder, under a name that changes with the
// schema files and the schema tool; a process that finds them ready uses them.
QString ClavePlantilla() {
  QCryptographicHash h(QCryptographicHash::Sha1);
  const QString esquema = qxtest::SourceDir() + QStringLiteral("/schema");
  QStringList archivos;
  QDirIterator it(esquema, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) archivos << it.next();
  archivos.sort();
  for (const QString& a : archivos) {
    QFile f(a);
    if (f.open(QIODevice::ReadOnly)) h.addData(a.toUtf8() + f.readAll());
  }
  const QFileInfo herramienta(qxtest::BuiltProgram(QStringLiteral("qx_schema")));
  h.addData(QByteArray::number(herramienta.size()) + herramienta.lastModified().toString(Qt::ISODateWithMs).toUtf8());
  h.addData((kClaveAdmin + kClaveMostrador).toUtf8());
  return QString::fromLatin1(h.result().toHex().left(16));
}

struct PlantillaSqlite {
  QString carpeta;
  QString motivo;

  PlantillaSqlite() {
    const QString padre = QFileInfo(qxtest::BuiltProgram(QStringLiteral("qx_schema"))).absolutePath() +
                          QStringLiteral("/../tests");
    carpeta = QDir(padre).absoluteFilePath(QStringLiteral("session-demo-") + ClavePlantilla());
    if (QFile::exists(carpeta + QStringLiteral("/listo"))) return;
    QDir().mkpath(padre);
    QTemporaryDir nueva(padre + QStringLiteral("/session-demo-XXXXXX"));
    if (!nueva.isValid()) {
      motivo = QStringLiteral("no temporary folder in ") + padre;
      return;
    }
    const QString dir = nueva.path() + QLatin1Char('/');
    const QString principal = QStringLiteral("PROVIDER=SQLITE;Database =") + dir + QStringLiteral("demo.sqlite;");
    motivo = HerramientaEsquema(principal, QStringLiteral("--demo"));
    if (!motivo.isEmpty()) return;
    motivo = HerramientaEsquema(QStringLiteral("PROVIDER=SQLITE;Database =") + dir +
                                    QStringLiteral("TQ_ESTADISTICAS.sqlite;"),
                                QStringLiteral("--statistics"));
    if (!motivo.isEmpty()) return;
    ado::RegisterDrivers();
    {
      ado::Connection c;
      c.Open(principal);
      motivo = ClavesRapidas(c);
      c.Close();
    }
    if (!motivo.isEmpty()) return;
    QFile listo(dir + QStringLiteral("listo"));
    if (!listo.open(QIODevice::WriteOnly)) {
      motivo = QStringLiteral("cannot mark the demo files ready");
      return;
    }
    listo.close();
    // Another process may have been quicker: then its files serve.
    if (QDir().rename(nueva.path(), carpeta)) nueva.setAutoRemove(false);
    if (!QFile::exists(carpeta + QStringLiteral("/listo"))) motivo = QStringLiteral("demo files not in ") + carpeta;
  }
  QString Archivo(const char* nombre) const { return carpeta + QLatin1Char('/') + QString::fromLatin1(nombre); }
};

const PlantillaSqlite& Plantilla() {
  static PlantillaSqlite p;
  return p;
}

}  // namespace

// ---- Entorno -------------------------------------------------------------------------------

Entorno::Entorno() : usar_(operador), scopedClock_(reloj) {
  reloj.Set(QDateTime(QDate(2026, 12, 17), QTime(18, 5, 3)));
  Preparar();
  shell::Services& s = shell::Services::Current();
  s.folders().SetOverride(shell::Folder::Data, Sub(carpeta, "datos"));
  s.folders().SetOverride(shell::Folder::Config, Sub(carpeta, "config"));
  s.folders().SetOverride(shell::Folder::Temp, Sub(carpeta, "tmp"));
  s.workstation().SetHostName(kNombrePC);
  s.workstation().SetUserName(kUsuarioSistema);
  habiaTemp_ = qEnvironmentVariableIsSet("TEMP");
  tempAnterior_ = qgetenv("TEMP");
  qputenv("TEMP", CarpetaTemp().toLocal8Bit());
}

Entorno::~Entorno() {
  ModGlobal::Estado().Reset();
  data::ServiciosDatos::Actual().Reset();
  shell::Services::Current().Reset();
  util::EstadoBiblioteca::Actual().Reinicia();
  if (habiaTemp_) {
    qputenv("TEMP", tempAnterior_);
  } else {
    qunsetenv("TEMP");
  }
}

QString Entorno::CarpetaDatos() const { return QDir(carpeta.path()).filePath(QStringLiteral("datos")) + '/'; }
QString Entorno::CarpetaConfiguracion() const {
  return QDir(carpeta.path()).filePath(QStringLiteral("config")) + '/';
}
QString Entorno::CarpetaTemp() const {
  const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("temp"));
  QDir().mkpath(ruta);
  return ruta + '/';
}

QString Entorno::LogErrores() const {
  QFile f(CarpetaTemp() + QStringLiteral("TQERR.LOG"));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return vb::FromWindows1252(f.readAll());
}

std::string NombreMotor(const ::testing::TestParamInfo<Motor>& info) {
  return info.param == Motor::SQLite ? "SQLite" : "PostgreSQL";
}

// ---- BaseDemo ------------------------------------------------------------------------------

std::unique_ptr<BaseDemo> BaseDemo::Crear(Motor motor, QString* motivo) {
  std::unique_ptr<BaseDemo> b(new BaseDemo());
  b->motor_ = motor;
  ado::RegisterDrivers();
  if (motor == Motor::SQLite) {
    const PlantillaSqlite& p = Plantilla();
    if (!p.motivo.isEmpty()) {
      *motivo = p.motivo;
      return nullptr;
    }
    b->dir_ = std::make_unique<QTemporaryDir>();
    const QString carpeta = b->dir_->path() + QLatin1Char('/');
    for (const char* nombre : {"demo.sqlite", "TQ_ESTADISTICAS.sqlite"}) {
      if (!QFile::copy(p.Archivo(nombre), carpeta + QString::fromLatin1(nombre))) {
        *motivo = QStringLiteral("copy of the demo files failed");
        return nullptr;
      }
    }
    b->base_ = carpeta + QStringLiteral("demo.sqlite");
    b->cadena_ = QStringLiteral("PROVIDER=SQLITE;Database =") + b->base_ + QStringLiteral(";");
    b->conexion_ = std::make_unique<ado::Connection>();
    b->conexion_->Open(b->cadena_);
    return b;
  }

  b->pg_ = qxtest::CreateTestDatabase(motivo);
  if (!b->pg_) return nullptr;
  b->base_ = b->pg_->name();
  b->cadena_ = b->pg_->connectionString();
  *motivo = HerramientaEsquema(b->cadena_, QStringLiteral("--demo"));
  if (!motivo->isEmpty()) return nullptr;
  // The login named like the database, as the suite's servers have it.
  QString error;
  if (!qxtest::PgAdminExec(b->pg_->server(),
                           QStringLiteral("DROP ROLE IF EXISTS \"%1\"; CREATE ROLE \"%1\" LOGIN SUPERUSER").arg(b->base_),
                           &error)) {
    *motivo = error;
    return nullptr;
  }
  b->conexion_ = std::make_unique<ado::Connection>();
  b->conexion_->Open(b->cadena_);
  *motivo = ClavesRapidas(*b->conexion_);
  if (!motivo->isEmpty()) return nullptr;
  return b;
}

BaseDemo::~BaseDemo() {
  // The session's connections go first, then the database, then its login.
  ModGlobal::Estado().Reset();
  conexion_.reset();
  if (pg_) {
    const qxtest::PgServer servidor = pg_->server();
    pg_.reset();
    qxtest::PgAdminExec(servidor, QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(base_));
  }
}

QString BaseDemo::servidor() const {
  if (motor_ == Motor::SQLite) return QStringLiteral("SQLITE/");
  return QStringLiteral("POSTGRESQL/%1:%2").arg(pg_->server().host).arg(pg_->server().port);
}

QString BaseDemo::Parametros(const QString& usuario, const QString& clave, const QString& extra) const {
  return QStringLiteral(" ; @server=") + servidor() + QStringLiteral("; @dbname=") + base_ +
         QStringLiteral("; @usuario=") + usuario + QStringLiteral("; @Password=") + clave +
         QStringLiteral("; @ParametroAdicional=") + extra + QStringLiteral("; QXTQL ; @UsuarioLogeado = ; @Caja=1;");
}

void BaseDemo::Ejecutar(const QString& sql) const {
  try {
    conexion_->Execute(sql);
  } catch (const vb::VbError& e) {
    ADD_FAILURE() << "fixture SQL failed: " << sql.toStdString() << "\n" << e.Description().toStdString();
  }
}

QString BaseDemo::Valor(const QString& sql) const {
  try {
    ado::RecordsetPtr rs = conexion_->Execute(sql);
    if (!rs || rs->State() != ado::adStateOpen || rs->Eof()) return QString();
    const vb::Variant v = rs->Fields(0).Value();
    if (v.IsNull()) return QStringLiteral("<NULL>");
    if (v.IsEmpty()) return QString();
    return vb::CStr(v);
  } catch (const vb::VbError& e) {
    ADD_FAILURE() << "check SQL failed: " << sql.toStdString() << "\n" << e.Description().toStdString();
    return QString();
  }
}

int BaseDemo::Cantidad(const QString& sql) const { return Valor(sql).toInt(); }

// ---- DialogoGuionado -----------------------------------------------------------------------

namespace {

class Dialogo final : public data::DialogoConexion {
 public:
  Dialogo(std::shared_ptr<std::deque<DialogoGuionado::Respuesta>> r,
          std::shared_ptr<std::vector<data::ValoresConexion>> m)
      : respuestas_(std::move(r)), mostrados_(std::move(m)) {}
  void PonerValores(const data::ValoresConexion& valores) override { valores_ = valores; }
  bool Mostrar() override {
    mostrados_->push_back(valores_);
    if (respuestas_->empty()) {
      ADD_FAILURE() << "the connection dialog was shown once more than expected";
      return false;
    }
    const DialogoGuionado::Respuesta r = respuestas_->front();
    respuestas_->pop_front();
    if (!r.conectar) return false;
    valores_ = r.valores;
    // What the window's Conectar does.
    data::SesionDatos::Actual().UsuarioActual = valores_.TxtUserId;
    data::SesionDatos::Actual().ClaveUsuario = valores_.TxtUserPassword;
    return true;
  }
  data::ValoresConexion Valores() const override { return valores_; }

 private:
  std::shared_ptr<std::deque<DialogoGuionado::Respuesta>> respuestas_;
  std::shared_ptr<std::vector<data::ValoresConexion>> mostrados_;
  data::ValoresConexion valores_;
};

}  // namespace

DialogoGuionado::DialogoGuionado() {
  auto r = respuestas_;
  auto m = mostrados_;
  data::ServiciosDatos::Actual().fabricaDialogoConexion = [r, m]() -> std::unique_ptr<data::DialogoConexion> {
    return std::make_unique<Dialogo>(r, m);
  };
}

DialogoGuionado::~DialogoGuionado() { data::ServiciosDatos::Actual().fabricaDialogoConexion = nullptr; }

}  // namespace sesiontest
