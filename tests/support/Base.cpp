/*
 * Builds a throwaway database for one test on SQLite or PostgreSQL, opens it and removes it when
 * the object dies. `BaseTemporal::Crear` either copies a demo company prepared once by the schema
 * tool, or starts empty and runs the schema files and rows the definition asks for. The prepared
 * copy is named by a hash of what it is made from, so processes share it until one of those inputs
 * changes. Errors while building come back as text with a null pointer, whereas failing SQL in
 * `Ejecutar` and `Dato` is recorded as a failure of the running test.
 */
#include "support/Base.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <sqlite3.h>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ado/sqlite/Functions.h"
#include "platform/util/PasswordHash.h"
#include "platform/vb/Error.h"
#include "support/Support.h"

namespace qxtest {

const char* NombreMotor(Motor motor) { return motor == Motor::SQLite ? "SQLite" : "PostgreSQL"; }
// GoogleTest puts this text in the case's name, where only letters, digits and underscores are
// allowed.
std::string NombreMotorParam(const ::testing::TestParamInfo<Motor>& info) { return NombreMotor(info.param); }

// Cuts a script at its semicolons in one pass over the characters, leaving comments out and
// copying quoted text whole. From "INSERT INTO T VALUES ('a;b'); -- fin" comes one statement,
// because the first semicolon lies inside quotes and the comment leaves only blanks. A file that
// cannot be opened gives an empty list.
QStringList SentenciasDeArchivo(const QString& ruta) {
  QFile f(ruta);
  QStringList out;
  if (!f.open(QIODevice::ReadOnly)) return out;
  const QString t = QString::fromUtf8(f.readAll());
  QString actual;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t.at(i);
    if (c == u'-' && i + 1 < t.size() && t.at(i + 1) == u'-') {
      while (i < t.size() && t.at(i) != u'\n') ++i;
      // The line break that ended the comment is put back so that the words before and after it do
      // not run together.
      actual += u'\n';
      continue;
    }
    if (c == u'/' && i + 1 < t.size() && t.at(i + 1) == u'*') {
      const qsizetype fin = t.indexOf(QLatin1String("*/"), i + 2);
      // `i` is left on the closing slash and the loop's own increment steps past it. A comment
      // that is never closed swallows the rest of the file.
      i = fin < 0 ? t.size() : fin + 1;
      continue;
    }
    if (c == u'\'') {
      const qsizetype inicio = i;
      ++i;
      while (i < t.size()) {
        if (t.at(i) == u'\'') {
          // Two quotes in a row are an apostrophe within the text, as in 'O''NEIL', so both are
          // passed over and the literal goes on.
          if (i + 1 < t.size() && t.at(i + 1) == u'\'') {
            i += 2;
            continue;
          }
          break;
        }
        ++i;
      }
      actual += t.mid(inicio, i - inicio + 1);
      continue;
    }
    if (c == u';') {
      // Empty statements, as between two semicolons in a row, are dropped instead of being sent to
      // the engine.
      if (!actual.trimmed().isEmpty()) out << actual.trimmed();
      actual.clear();
      continue;
    }
    actual += c;
  }
  // The last statement may come without its semicolon.
  if (!actual.trimmed().isEmpty()) out << actual.trimmed();
  return out;
}

namespace {

// The engine's triggers that keep STK_SALDOS following V_MV_STOCK (schema/engine/saldos_stock),
// when the database holds both tables: batches between GO lines, sent as written.
void SaldosSiguenMovimientos(ado::Connection& c, Motor motor) {
  bool movimientos = false, saldos = false;
  for (const auto& [tabla, tipo] : c.Driver()->tables()) {
    (void)tipo;
    movimientos = movimientos || tabla.compare(QLatin1String("V_MV_STOCK"), Qt::CaseInsensitive) == 0;
    saldos = saldos || tabla.compare(QLatin1String("STK_SALDOS"), Qt::CaseInsensitive) == 0;
  }
  // The triggers name both tables, so a case that creates only one of them, or neither, goes on
  // without triggers.
  if (!movimientos || !saldos) return;
  QFile f(SourceDir() + QStringLiteral("/schema/engine/saldos_stock/") +
          QLatin1String(motor == Motor::SQLite ? "sqlite.sql" : "postgresql.sql"));
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + f.fileName().toStdString());
  // The optional carriage return is needed for files with Windows line ends: in multiline mode `$`
  // matches before the line feed, which leaves the carriage return on the GO line.
  static const QRegularExpression go(QStringLiteral("^[ \\t]*GO[ \\t]*\\r?$"),
                                     QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
  for (const QString& lote : QString::fromUtf8(f.readAll()).split(go)) {
    QString sql;
    // Comment lines are removed first so that a batch holding nothing else counts as empty. The
    // batch is not cut at semicolons as the schema files are, since a trigger's body has
    // semicolons of its own.
    for (const QString& linea : lote.split(QLatin1Char('\n')))
      if (!linea.trimmed().startsWith(QLatin1String("--"))) sql += linea + QLatin1Char('\n');
    if (!sql.trimmed().isEmpty()) c.Driver()->execute(sql);
  }
}

// The schema files of an item of DefinicionBase::esquema.
QStringList ArchivosEsquema(const QString& item) {
  const QString ruta = SourceDir() + QStringLiteral("/schema/") + item;
  // An item can name one file or a folder. A folder gives its .sql files in name order, so the
  // names decide what is created first; a folder that does not exist gives none.
  if (QFileInfo(ruta).isFile()) return {ruta};
  QDir d(ruta);
  QStringList out;
  for (const QString& n : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) out << d.filePath(n);
  return out;
}

// Runs the schema tool; "" when it worked, else what it said. With `login`, also --login, the
// login's password in QX_CLAVE_BASE_DATOS.
QString HerramientaEsquema(const QString& conexion, const QString& opcion, bool login = false) {
  QProcess p;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  if (login) e.insert(QStringLiteral("QX_CLAVE_BASE_DATOS"), QStringLiteral("clave-del-login"));
  e.insert(QStringLiteral("QX_DEMO_ADMIN_PASSWORD"), kClaveAdmin);
  e.insert(QStringLiteral("QX_DEMO_USER_PASSWORD"), kClaveMostrador);
  // The demo's blind-close cashier CAJERA3341.
  e.insert(QStringLiteral("QX_DEMO_CASHIER_PASSWORD"), QStringLiteral("cajera.3341"));
  // A connection set in the developer's own environment is not passed on, so the only one the tool
  // receives is the one written to its input.
  e.remove(QStringLiteral("QX_SCHEMA_CONNECTION"));
  p.setProcessEnvironment(e);
  QStringList argumentos{QStringLiteral("create"), QStringLiteral("--connection"), QStringLiteral("-"),
                         QStringLiteral("--schema"), SourceDir() + QStringLiteral("/schema"), opcion};
  if (login) argumentos << QStringLiteral("--login");
  p.start(BuiltProgram(QStringLiteral("qx_schema")), argumentos);
  if (!p.waitForStarted(10000)) return QStringLiteral("qx_schema did not start: ") + p.program();
  // The connection string travels by standard input, which the "-" argument stands for, and
  // closing the channel afterwards tells the tool that there is no more to read.
  p.write(conexion.toUtf8());
  p.closeWriteChannel();
  p.waitForFinished(120000);
  // A crash and a nonzero exit code are both failures; the text returned carries the tool's two
  // output streams, so the reason reaches the test's report.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    return QStringLiteral("qx_schema %1 failed: %2 %3")
        .arg(opcion, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()));
  }
  return QString();
}

// The demo users' stored passwords, hashed with few iterations so that the tests run fast (the
// stored form carries its own iteration count).
QString ClavesRapidas(ado::Connection& c) {
  // An ADO error is returned as text, because the callers pass a reason along; an empty string
  // means that both users were updated.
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

// The demo company, made once and copied for each test: SQLite files in the build folder, a
// template database on the PostgreSQL server. CTest runs every case in a process of its own, so
// both are kept under a name that changes with the schema files and the schema tool; a process
// that finds them ready uses them.
QString CalculaClavePlantilla() {
  QCryptographicHash h(QCryptographicHash::Sha1);
  const QString esquema = SourceDir() + QStringLiteral("/schema");
  QStringList archivos;
  QDirIterator it(esquema, {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) archivos << it.next();
  // The directory iterator promises no order, and the hash depends on it: unsorted, the same files
  // could give different keys and the template would be made again.
  archivos.sort();
  for (const QString& a : archivos) {
    QFile f(a);
    // The path goes into the hash together with the contents, so renaming a schema file, or
    // working from another source folder, also leads to a new template.
    if (f.open(QIODevice::ReadOnly)) h.addData(a.toUtf8() + f.readAll());
  }
  const QFileInfo herramienta(BuiltProgram(QStringLiteral("qx_schema")));
  // The tool is represented by its size and modification time, so building it again is enough to
  // change the key.
  h.addData(QByteArray::number(herramienta.size()) + herramienta.lastModified().toString(Qt::ISODateWithMs).toUtf8());
  // The passwords are stored inside the template, so a change in them must make a new one.
  h.addData((kClaveAdmin + kClaveMostrador).toUtf8());
  return QString::fromLatin1(h.result().toHex().left(16));
}

const QString& ClavePlantilla() {
  // Computed on the first call and kept for the process, since it reads every schema file.
  static const QString clave = CalculaClavePlantilla();
  return clave;
}

// An empty `motivo` means that the files in `carpeta` can be copied. The constructor builds them
// in a temporary folder and renames it at the end, so other processes find a finished folder or
// none.
struct PlantillaDemo {
  QString carpeta;
  QString motivo;

  PlantillaDemo() {
    const QString padre =
        QFileInfo(BuiltProgram(QStringLiteral("qx_schema"))).absolutePath() + QStringLiteral("/../tests");
    carpeta = QDir(padre).absoluteFilePath(QStringLiteral("session-demo-") + ClavePlantilla());
    // The marker file tells a finished template, and finding it saves running the tool at all.
    if (QFile::exists(carpeta + QStringLiteral("/listo"))) return;
    QDir().mkpath(padre);
    // The temporary folder is made beside the final one so that the rename stays within one file
    // system. While its automatic removal is on, an early return deletes the half-made files.
    QTemporaryDir nueva(padre + QStringLiteral("/session-demo-XXXXXX"));
    if (!nueva.isValid()) {
      motivo = QStringLiteral("no temporary folder in ") + padre;
      return;
    }
    const QString dir = nueva.path() + QLatin1Char('/');
    const QString principal = QStringLiteral("PROVIDER=SQLITE;Database =") + dir + QStringLiteral("demo.sqlite;");
    motivo = HerramientaEsquema(principal, QStringLiteral("--demo"));
    if (!motivo.isEmpty()) return;
    motivo = HerramientaEsquema(
        QStringLiteral("PROVIDER=SQLITE;Database =") + dir + QStringLiteral("TQ_ESTADISTICAS.sqlite;"),
        QStringLiteral("--statistics"));
    if (!motivo.isEmpty()) return;
    ado::RegisterDrivers();
    {
      ado::Connection c;
      c.Open(principal);
      motivo = ClavesRapidas(c);
      // The connection is closed before the folder is renamed, so that no open database file is
      // moved.
      c.Close();
    }
    if (!motivo.isEmpty()) return;
    // The marker is written last, after both databases and the passwords, because its presence is
    // taken as proof that all of them are there.
    QFile listo(dir + QStringLiteral("listo"));
    if (!listo.open(QIODevice::WriteOnly)) {
      motivo = QStringLiteral("cannot mark the demo files ready");
      return;
    }
    listo.close();
    // Another process may have been quicker: then its files serve.
    if (QDir().rename(nueva.path(), carpeta)) nueva.setAutoRemove(false);
    // Checked whoever won the rename: a process that lost it is fine as long as the winner's
    // folder is in place.
    if (!QFile::exists(carpeta + QStringLiteral("/listo"))) motivo = QStringLiteral("demo files not in ") + carpeta;
  }
  QString Archivo(const char* nombre) const { return carpeta + QLatin1Char('/') + QString::fromLatin1(nombre); }
};

const PlantillaDemo& Plantilla() {
  // Built once per process, and a failure is kept too: later calls get the same reason without
  // running the tool again.
  static PlantillaDemo p;
  return p;
}

// The PostgreSQL template of the demo company: the schema tool's company, the fast passwords.
QString LlenaDemoPg(const PgTestDatabase& db) {
  const QString cadena = db.connectionString();
  QString motivo = HerramientaEsquema(cadena, QStringLiteral("--demo"));
  if (!motivo.isEmpty()) return motivo;
  // Opening the connection can throw, and this function reports by its return value, so the
  // exception is turned into text here.
  try {
    ado::Connection c;
    c.Open(cadena);
    motivo = ClavesRapidas(c);
    c.Close();
  } catch (const std::exception& e) {
    motivo = QString::fromUtf8(e.what());
  }
  return motivo;
}

}  // namespace

// On failure the result is null and `motivo` tells why. `sinServidor` is set only when no
// PostgreSQL database could be obtained, which lets the caller tell a missing server from a broken
// setup. An early return destroys the half-built object, whose destructor cleans up what was made
// so far.
std::unique_ptr<BaseTemporal> BaseTemporal::Crear(Motor motor, const DefinicionBase& d, QString* motivo,
                                                  bool* sinServidor) {
  std::unique_ptr<BaseTemporal> b(new BaseTemporal());
  b->motor_ = motor;
  ado::RegisterDrivers();
  if (motor == Motor::SQLite) {
    b->dir_ = std::make_unique<QTemporaryDir>();
    if (!b->dir_->isValid()) {
      *motivo = QStringLiteral("no temporary folder");
      return nullptr;
    }
    const QString carpeta = b->dir_->path() + QLatin1Char('/');
    if (d.demo) {
      const PlantillaDemo& p = Plantilla();
      if (!p.motivo.isEmpty()) {
        *motivo = p.motivo;
        return nullptr;
      }
      // The statistics database is copied along with the main one, under the same name and in the
      // same folder.
      for (const char* nombre : {"demo.sqlite", "TQ_ESTADISTICAS.sqlite"}) {
        if (!QFile::copy(p.Archivo(nombre), carpeta + QString::fromLatin1(nombre))) {
          *motivo = QStringLiteral("copy of the demo files failed");
          return nullptr;
        }
      }
      b->base_ = carpeta + QStringLiteral("demo.sqlite");
    } else {
      b->base_ = QDir(b->dir_->path()).filePath(d.archivoSqlite);  // an absolute name is taken as it is
      QFile vacio(b->base_);
      // A file that already exists is opened as it is; otherwise an empty one is created, which
      // SQLite accepts as a new database.
      if (!QFile::exists(b->base_) && !vacio.open(QIODevice::WriteOnly)) {
        *motivo = QStringLiteral("cannot create ") + b->base_;
        return nullptr;
      }
    }
    b->cadena_ = QStringLiteral("PROVIDER=SQLITE;Database =") + b->base_ + QStringLiteral(";") + d.extraCadena;
  } else {
    // The demo company is made once per server and schema, and copied for each test.
    const bool propio = d.demo && d.loginPropio;
    // A demo with its own login cannot come from the shared template, since the tool has to create
    // the database for that login, so it begins with a plain database that serves to reserve a
    // name.
    b->pg_ = d.demo && !propio
                 ? CreateTestDatabaseFromTemplate(QStringLiteral("qx_demo_") + ClavePlantilla(), &LlenaDemoPg, motivo)
                 : CreateTestDatabase(motivo);
    if (!b->pg_) {
      if (sinServidor) *sinServidor = true;
      return nullptr;
    }
    b->base_ = b->pg_->name();
    b->cadena_ = b->pg_->connectionString() + d.extraCadena;
    if (propio) {
      // The name kept (the object drops the database it names), the database made again by the
      // tool, owned by its new login.
      b->rol_ = true;
      // The empty database is dropped so that the tool can create it under the same name. The role
      // is marked beforehand so that the destructor removes it even when the tool fails halfway.
      if (!PgAdminExec(b->pg_->server(), QStringLiteral("DROP DATABASE \"%1\"").arg(b->base_), motivo)) return nullptr;
      *motivo = HerramientaEsquema(b->pg_->connectionString(), QStringLiteral("--demo"), true);
      if (motivo->isEmpty()) {
        ado::Connection c;
        c.Open(b->pg_->connectionString());
        *motivo = ClavesRapidas(c);
        c.Close();
      }
      if (!motivo->isEmpty()) return nullptr;
    } else if (d.demo) {
      // The login named like the database, as the suite's servers have it.
      if (!PgAdminExec(b->pg_->server(),
                       QStringLiteral("DROP ROLE IF EXISTS \"%1\"; CREATE ROLE \"%1\" LOGIN SUPERUSER").arg(b->base_),
                       motivo)) {
        return nullptr;
      }
      // Marked only once the role exists, so that the destructor drops it after the database.
      b->rol_ = true;
    }
  }
  b->conexion_ = std::make_unique<ado::Connection>();
  try {
    b->conexion_->Open(b->cadena_);
    for (const QString& item : d.esquema) {
      for (const QString& archivo : ArchivosEsquema(item)) {
        // The definition's order is kept: items as listed, files by name, statements as written,
        // and then the rows. The first statement that fails throws and ends the building.
        for (const QString& s : SentenciasDeArchivo(archivo)) b->conexion_->Execute(s);
      }
    }
    for (const QString& fila : d.filas) b->conexion_->Execute(fila);
    // The stock balances follow the movements the case writes from now on, as the schema tool
    // leaves a company (the rows the case typed stay as typed).
    if (!d.demo) SaldosSiguenMovimientos(*b->conexion_, motor);
  } catch (const std::exception& e) {
    *motivo = QString::fromUtf8(e.what());
    return nullptr;
  }
  return b;
}

BaseTemporal::~BaseTemporal() {
  // The program's connections go first, then the object's own, then the database and its login.
  data::SesionDatos::Actual().Reset();
  if (conexion_ && conexion_->State() == ado::adStateOpen) conexion_->Close();
  conexion_.reset();
  if (pg_) {
    // Server and name are copied first because resetting `pg_` destroys the object that holds the
    // server's data, and both are needed afterwards to drop the role. The role goes last, since
    // PostgreSQL refuses to drop one that still owns a database.
    const PgServer servidor = pg_->server();
    const QString nombre = base_;
    pg_.reset();
    if (rol_) PgAdminExec(servidor, QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(nombre));
  }
}

QString BaseTemporal::servidor() const {
  if (motor_ == Motor::SQLite) return QStringLiteral("SQLITE/");
  // For a server on host "db1" and port 5432 this gives "POSTGRESQL/db1:5432"; SQLite has no
  // server, so its text ends at the slash.
  return QStringLiteral("POSTGRESQL/%1:%2").arg(pg_->server().host).arg(pg_->server().port);
}

void BaseTemporal::Ejecutar(const QString& sql) const {
  try {
    conexion_->Execute(sql);
  } catch (const std::exception& e) {
    // The failure is recorded without stopping the test, so the statements after it still run.
    ADD_FAILURE() << "fixture SQL failed: " << sql.toStdString() << "\n" << e.what();
  }
}

QString BaseTemporal::EnMotor(const QString& sql) const {
  QString error;
  // Runs the SQL without going through the ADO connection and returns the engine's message, or an
  // empty string when it worked. A refusal by the engine is thus a result to compare, not a test
  // failure.
  if (pg_) return pg_->exec(sql, &error) ? QString() : error;
  sqlite3* db = nullptr;
  char* mensaje = nullptr;
  // With the program's collations and functions, which the file's indexes and views name.
  ado::sqlite::FunctionErrors funciones;
  // The steps stop at the first one that fails: open the file, install the functions, run the SQL.
  // The file is opened without the create flag, so a missing one is an error.
  if (sqlite3_open_v2(base_.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      ado::sqlite::InstallFunctions(db, &funciones) != SQLITE_OK ||
      sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &mensaje) != SQLITE_OK) {
    // Only `sqlite3_exec` fills `mensaje`; for a failure in the earlier steps the text is read
    // from the handle.
    error = mensaje ? QString::fromUtf8(mensaje) : QString::fromUtf8(sqlite3_errmsg(db));
  }
  sqlite3_free(mensaje);
  // The handle is closed on failure as well, because SQLite normally returns one even when opening
  // fails.
  sqlite3_close_v2(db);
  return error;
}

std::optional<vb::Variant> BaseTemporal::Dato(const QString& sql) const {
  try {
    ado::RecordsetPtr rs = conexion_->Execute(sql);
    // No value comes back for a statement without a result set or a query without rows. A row
    // whose first column is NULL does return a value, so the two cases can be told apart.
    if (!rs || rs->State() != ado::adStateOpen || rs->Eof()) return std::nullopt;
    return rs->Fields(0).Value();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "check SQL failed: " << sql.toStdString() << "\n" << e.what();
    return std::nullopt;
  }
}

void BaseTemporal::AbrirEn(data::DB_Dll& db) const {
  // Messages are silenced just while the connection opens and allowed again afterwards, so that
  // the case sees those of the code it tests.
  db.SinMensajes = true;
  db.gProveedor = motor_ == Motor::SQLite ? QStringLiteral("SQLITE") : QStringLiteral("POSTGRESQL");
  db.gDBName = base_;
  // The same "host:port" form is used as in `servidor`, without the engine's prefix; with SQLite
  // both the server and the user stay empty.
  db.gServidor = pg_ ? pg_->server().host + QLatin1Char(':') + QString::number(pg_->server().port) : QString();
  db.gUsuario = pg_ ? pg_->server().user : QString();
  db.OpenServerADODB(false, ado::adUseClient, cadena_, false, false);
  db.SinMensajes = false;
}

}  // namespace qxtest
