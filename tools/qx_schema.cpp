// qx_schema: creates the suite's database, and optionally the demo company, on any engine the
// data layer serves.
//
//   qx_schema create --connection "<connection string>" [--demo] [--statistics]
//                    [--schema DIR] [--replace] [--images DIR]
//
// --images DIR (with --demo) copies the demo company's pictures (schema/demo/images: the company
// logo and the article thumbnails) into DIR, the workstation's pictures folder (the data folder's
// "Imagenes/ImagenesWeb/"), keeping files already there.
//
// The connection string keeps the suite's form ("PROVIDER=SQLITE;Database =/path/file.sqlite;",
// "PROVIDER=POSTGRESQL;Server=host:port;Database =name;UId=…;Pwd=…;"). Since a password must
// not travel on a command line, "--connection -" reads the string from standard input, and the
// environment variable QX_SCHEMA_CONNECTION is used when no --connection is given.
//
// The schema files (SQL Server text) run through ado::Connection, whose dialect module
// translates them for the engine: on PostgreSQL first schema/engine/postgresql.sql (the engine's
// own SQL, sent untranslated), then every .sql file of schema/tables and then of schema/views, in
// name order; --demo adds schema/demo and sets the demo users' passwords. --statistics creates the
// statistics database TQ_ESTADISTICAS instead, from schema/statistics/tables and
// schema/statistics/views. Everything after the engine file runs in one transaction: a failure
// leaves nothing behind (an SQLite file that this run created is removed again).
//
// For SQLite the file is created (its folder too); an existing non-empty file is refused unless
// --replace is given. On a PostgreSQL server the database is created when it does not exist (the
// connection's login needs CREATEDB; it connects to the server's "postgres" database for that);
// on SQL Server it must exist. Either way it must not hold the schema yet.
//
// --login (PostgreSQL) also makes the login of the program's connection convention: a role named
// like the database (with --statistics: QX_USUARIO_ESTADISTICA, default TQ_ESTADISTICAS, as the
// program's statistics connection uses), with LOGIN and the installation's password for it. The
// password comes from the installation's own variable, QX_CLAVE_BASE_DATOS (QX_CLAVE_ESTADISTICA
// with --statistics), else from the next line of standard input (after the connection string's
// line with "--connection -"; asked for without echo on a terminal); never from the command
// line. It reaches the server as a SCRAM verifier made here, never in the clear. A role that
// exists gets LOGIN and the password. The database is created owned by the role; on a database
// that existed the role gets CONNECT and TEMPORARY on it and USAGE and CREATE on its schema
// public. The schema is then created as that role (SET ROLE), so the login owns its tables,
// views and functions, as the database owner does on SQL Server. The connection's own login
// must be a superuser or have CREATEROLE (and CREATEDB for a new database).
//
// Names and passwords reach SQL quoted by libpq (PQescapeIdentifier, PQescapeLiteral); looked-up
// names are bound parameters. A run that fails drops the database and the role it created.
//
// The demo users' passwords come from QX_DEMO_ADMIN_PASSWORD, QX_DEMO_USER_PASSWORD and
// QX_DEMO_CASHIER_PASSWORD (the blind-close cashier CAJERA3341), or are
// generated at random and printed once, here, to standard output. They are stored as salted
// hashes of the upper-cased text (passwords are compared without regard to letter case).
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <cstdio>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <QSet>
#include <optional>
#include <termios.h>
#include <unistd.h>

#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ado/postgres/PostgresDriver.h"
#include "platform/util/PasswordHash.h"
#include "platform/vb/Conversion.h"

namespace {

enum ExitCode { kOk = 0, kFailed = 1, kUsage = 2 };

QTextStream& out() {
  static QTextStream s(stdout);
  return s;
}
QTextStream& err() {
  static QTextStream s(stderr);
  return s;
}
// Standard input: one stream for every line the tool reads (connection string, login password).
QTextStream& in() {
  static QTextStream s(stdin);
  return s;
}

const char* const kUsageText =
    "uso: qx_schema create --connection \"<cadena de conexion>\" [--demo] [--statistics]\n"
    "                      [--login] [--schema CARPETA] [--replace]\n"
    "  --connection -   lee la cadena de conexion de la entrada estandar\n"
    "                   (sin --connection: variable QX_SCHEMA_CONNECTION)\n"
    "  --demo           agrega la empresa de demostracion\n"
    "  --statistics     crea la base de estadisticas TQ_ESTADISTICAS en lugar de la principal\n"
    "  --login          PostgreSQL: crea tambien el login de la convencion del programa (un rol\n"
    "                   con el nombre de la base; con --statistics QX_USUARIO_ESTADISTICA o\n"
    "                   TQ_ESTADISTICAS), con la clave de QX_CLAVE_BASE_DATOS (QX_CLAVE_ESTADISTICA)\n"
    "                   o de la linea siguiente de la entrada estandar\n"
    "  --schema         carpeta de los archivos del esquema\n"
    "  --replace        SQLite: reemplaza un archivo existente\n"
    "  --images DIR     con --demo: copia las imagenes de la demostracion en DIR\n"
    "       qx_schema actualiza --connection \"<cadena de conexion>\" [--schema CARPETA]\n"
    "                   agrega a una empresa existente las tablas e indices del esquema que le\n"
    "                   faltan y crea de nuevo sus vistas, en una transaccion; en PostgreSQL\n"
    "                   con el login de la empresa o el del administrador del servidor: lo creado\n"
    "                   es del propietario de las tablas y las vistas conservan sus permisos;\n"
    "                   las lineas de articulos que guardaron invertido el coeficiente de su\n"
    "                   unidad reciben el coeficiente, y dice cuantas cambio\n"
    "       qx_schema saldos --connection \"<cadena de conexion>\" [--schema CARPETA]\n"
    "                   pone los saldos de stock (STK_SALDOS) al dia con los movimientos\n"
    "                   (V_MV_STOCK) y los deja siguiendolos (disparadores de la base)\n";

struct Options {
  bool saldos = false;     // the "saldos" command instead of "create"
  bool actualiza = false;  // the "actualiza" command
  QString connection;
  bool connectionOnCommandLine = false;
  bool demo = false;
  bool statistics = false;
  bool replace = false;
  bool login = false;
  QString schemaDir;
  QString imagesDir;
};

struct UsageError {
  QString message;
};

// A failure worth one clear line to the operator.
struct ToolError {
  QString message;
};

struct HelpRequested {};

Options ParseArguments(const QStringList& args) {
  if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) throw HelpRequested{};
  if (args.size() < 2 || (args.at(1) != QLatin1String("create") && args.at(1) != QLatin1String("saldos") &&
                          args.at(1) != QLatin1String("actualiza"))) {
    throw UsageError{args.size() < 2 ? QStringLiteral("falta la orden") : "orden desconocida: " + args.at(1)};
  }
  Options o;
  o.saldos = args.at(1) == QLatin1String("saldos");
  o.actualiza = args.at(1) == QLatin1String("actualiza");
  bool haveConnection = false;
  for (int i = 2; i < args.size(); ++i) {
    const QString& a = args.at(i);
    auto value = [&]() -> QString {
      if (i + 1 >= args.size()) throw UsageError{"falta el valor de " + a};
      return args.at(++i);
    };
    if (a == QLatin1String("--connection")) {
      o.connection = value();
      haveConnection = true;
    } else if (a == QLatin1String("--schema")) {
      o.schemaDir = value();
    } else if (a == QLatin1String("--demo")) {
      o.demo = true;
    } else if (a == QLatin1String("--statistics")) {
      o.statistics = true;
    } else if (a == QLatin1String("--replace")) {
      o.replace = true;
    } else if (a == QLatin1String("--login")) {
      o.login = true;
    } else if (a == QLatin1String("--images")) {
      o.imagesDir = value();
    } else {
      throw UsageError{"opcion desconocida: " + a};
    }
  }
  if (!haveConnection) {
    o.connection = qEnvironmentVariable("QX_SCHEMA_CONNECTION");
  } else if (o.connection == QLatin1String("-")) {
    o.connection = in().readLine();
  } else {
    o.connectionOnCommandLine = true;
  }
  if (o.connection.trimmed().isEmpty()) throw UsageError{QStringLiteral("falta la cadena de conexion")};
  if ((o.saldos || o.actualiza) && (o.demo || o.statistics || o.replace || o.login || !o.imagesDir.isEmpty()))
    throw UsageError{args.at(1) + QStringLiteral(" solo admite --connection y --schema")};
  return o;
}

// ---------------------------------------------------------------------------------------------
// Schema files.

bool LooksLikeSchemaDir(const QString& dir) { return QFileInfo(dir + "/tables").isDir(); }

QString FindSchemaDir(const QString& given) {
  if (!given.isEmpty()) {
    if (!LooksLikeSchemaDir(given)) throw ToolError{"no es una carpeta de esquema: " + given};
    return QDir(given).absolutePath();
  }
  QStringList candidates;
  const QString programDir = QCoreApplication::applicationDirPath();
  candidates << programDir + "/schema" << programDir + "/../share/qx/schema";
#ifdef QX_SCHEMA_DIR
  candidates << QStringLiteral(QX_SCHEMA_DIR);
#endif
  // The source tree this program was built from.
  candidates << QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../schema";
  for (const QString& c : candidates) {
    if (LooksLikeSchemaDir(c)) return QDir(c).absolutePath();
  }
  throw ToolError{QStringLiteral("no se encuentra la carpeta del esquema (use --schema)")};
}

// The .sql files of a folder in name order (none when the folder is missing).
QStringList SqlFiles(const QString& dir) {
  QStringList files;
  const QDir d(dir);
  if (!d.exists()) return files;
  for (const QString& name : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
    files << d.filePath(name);
  }
  return files;
}

QString ReadText(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw ToolError{"no se puede leer " + path};
  return QString::fromUtf8(f.readAll());
}

// Splits a script into its statements at ";" and at lines holding only GO, outside quotes
// ('…' with '' inside, "…", […]) and comments (-- to the end of the line, /* … */), which are
// dropped. With dollarQuotes, PostgreSQL's $tag$ … $tag$ bodies are kept whole as well.
// `semicolons`: a ";" ends a statement; without, only GO lines do (an engine's trigger bodies
// hold their own semicolons).
QStringList SplitStatements(const QString& text, bool dollarQuotes, bool semicolons = true) {
  QStringList statements;
  QString current;
  auto flush = [&]() {
    const QString s = current.trimmed();
    if (!s.isEmpty()) statements << s;
    current.clear();
  };
  const int n = static_cast<int>(text.size());
  int i = 0;
  bool lineStart = true;
  while (i < n) {
    const QChar c = text.at(i);
    if (lineStart) {
      // A line that holds only GO ends the batch, as in the server's own tools.
      int j = i;
      while (j < n && (text.at(j) == ' ' || text.at(j) == '\t')) ++j;
      if (j + 1 < n && text.mid(j, 2).compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0) {
        int k = j + 2;
        while (k < n && (text.at(k) == ' ' || text.at(k) == '\t' || text.at(k) == '\r')) ++k;
        if (k >= n || text.at(k) == '\n') {
          flush();
          i = k;
          continue;
        }
      }
      lineStart = false;
    }
    if (c == '\n') {
      current += c;
      lineStart = true;
      ++i;
      continue;
    }
    if (c == '-' && i + 1 < n && text.at(i + 1) == '-') {
      while (i < n && text.at(i) != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < n && text.at(i + 1) == '*') {
      const int end = static_cast<int>(text.indexOf(QLatin1String("*/"), i + 2));
      i = end < 0 ? n : end + 2;
      current += ' ';
      continue;
    }
    if (c == '\'' || c == '"' || c == '[') {
      const QChar close = c == '[' ? QChar(']') : c;
      int j = i + 1;
      while (j < n) {
        if (text.at(j) == close) {
          if (j + 1 < n && text.at(j + 1) == close) {
            j += 2;  // doubled quote inside
            continue;
          }
          break;
        }
        ++j;
      }
      if (j >= n) throw ToolError{QStringLiteral("comillas sin cerrar en el script")};
      current += text.mid(i, j - i + 1);
      i = j + 1;
      continue;
    }
    if (dollarQuotes && c == '$') {
      int j = i + 1;
      while (j < n && (text.at(j).isLetterOrNumber() || text.at(j) == '_')) ++j;
      if (j < n && text.at(j) == '$') {
        const QString tag = text.mid(i, j - i + 1);
        const int end = static_cast<int>(text.indexOf(tag, j + 1));
        if (end < 0) throw ToolError{"cuerpo " + tag + " sin cerrar en el script"};
        current += text.mid(i, end + tag.size() - i);
        i = end + static_cast<int>(tag.size());
        continue;
      }
    }
    if (c == ';' && semicolons) {
      flush();
      ++i;
      continue;
    }
    current += c;
    ++i;
  }
  flush();
  return statements;
}

// ---------------------------------------------------------------------------------------------
// The target database.

// The engine's message for a failed statement, with SQL Server's native number when there is one.
QString Describe(const ado::Connection& conn, const vb::VbError& e) {
  QString text = e.Description();
  if (conn.Errors().Count() > 0) {
    const ado::Error& first = conn.Errors().Item(0);
    text = QStringLiteral("[%1] %2").arg(first.NativeError()).arg(first.Description());
  }
  return text;
}

QString FirstLine(const QString& statement) {
  QString line = statement.section('\n', 0, 0).trimmed();
  if (line.size() > 100) line = line.left(100) + "...";
  return line;
}

struct Target {
  ado::driver::ConnectionParams params;
  bool sqlite = false;
  bool postgres = false;
  QString sqliteFile;       // absolute path
  bool createdFile = false;  // this run made the SQLite file
};

Target Prepare(const Options& o) {
  Target t;
  t.params = ado::driver::ParseConnectionString(o.connection);
  t.sqlite = t.params.provider == QLatin1String("SQLITE");
  t.postgres = t.params.provider == QLatin1String("POSTGRESQL");
  if (o.connectionOnCommandLine && !t.params.password.isEmpty()) {
    err() << "aviso: la clave de la conexion quedo en la linea de ordenes; use --connection - o "
             "QX_SCHEMA_CONNECTION\n";
  }
  if (o.replace && !t.sqlite) throw ToolError{QStringLiteral("--replace solo vale para SQLite")};
  if (o.login && !t.postgres) throw ToolError{QStringLiteral("--login solo vale para PostgreSQL")};
  if (!t.sqlite) return t;

  if (t.params.database.trimmed().isEmpty()) throw ToolError{QStringLiteral("falta el archivo (Database =)")};
  const QFileInfo fi(t.params.database.trimmed());
  t.sqliteFile = fi.absoluteFilePath();
  if (fi.exists()) {
    if (!fi.isFile()) throw ToolError{"no es un archivo: " + t.sqliteFile};
    if (fi.size() > 0 && !o.replace) throw ToolError{"la base ya existe: " + t.sqliteFile + " (use --replace)"};
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
      QFile::remove(t.sqliteFile + QLatin1String(suffix));
    }
  }
  if (!QDir().mkpath(fi.absolutePath())) throw ToolError{"no se puede crear la carpeta " + fi.absolutePath()};
  QFile f(t.sqliteFile);
  // The company file holds the users' password hashes: readable and writable by its owner only.
  if (!f.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) throw ToolError{"no se puede crear " + t.sqliteFile};
  f.close();
  t.createdFile = true;
  return t;
}

void RunFile(ado::Connection& conn, const QString& path) {
  for (const QString& statement : SplitStatements(ReadText(path), false)) {
    try {
      conn.Execute(statement);
    } catch (const vb::VbError& e) {
      throw ToolError{QFileInfo(path).fileName() + ": " + FirstLine(statement) + "\n  " + Describe(conn, e)};
    }
  }
}

// The engine's own objects: sent as written, one statement at a time, outside the translation.
void RunEngineFile(ado::Connection& conn, const QString& path) {
  ado::driver::DriverConnection* driver = conn.Driver();
  for (const QString& statement : SplitStatements(ReadText(path), true)) {
    try {
      driver->execute(statement);
    } catch (const ado::driver::DriverError& e) {
      throw ToolError{QFileInfo(path).fileName() + ": " + FirstLine(statement) + "\n  " + e.description};
    }
  }
}

// A connection given up after a failure: its transaction rolled back, closed.
void Abandon(ado::Connection& conn) {
  if (conn.State() != ado::adStateOpen) return;
  try {
    if (conn.TransactionDepth() > 0) conn.RollbackTrans();
    conn.Close();
  } catch (const vb::VbError&) {
  }
}

// The stock balances that follow the movements: the engine's triggers (schema/engine/saldos_stock,
// one file per engine, batches between GO lines), then the balances brought in step with the
// movements there are.
void InstallStockBalances(ado::Connection& conn, const QString& schema) {
  ado::driver::DriverConnection* driver = conn.Driver();
  const ado::driver::Dialect dialect = driver->dialect();
  const QString engine = dialect == ado::driver::Dialect::SQLite       ? QStringLiteral("sqlite")
                         : dialect == ado::driver::Dialect::PostgreSQL ? QStringLiteral("postgresql")
                                                                       : QStringLiteral("sqlserver");
  const QString path = schema + "/engine/saldos_stock/" + engine + ".sql";
  for (const QString& batch : SplitStatements(ReadText(path), dialect == ado::driver::Dialect::PostgreSQL, false)) {
    try {
      driver->execute(batch);
    } catch (const ado::driver::DriverError& e) {
      throw ToolError{QFileInfo(path).fileName() + ": " + FirstLine(batch) + "\n  " + e.description};
    }
  }
  RunFile(conn, schema + "/engine/saldos_stock/recalcula.sql");
}

// The existing company of the connection string, open.
void OpenCompany(ado::Connection& conn, const QString& connection) {
  ado::RegisterDrivers();
  try {
    conn.Open(connection);
  } catch (const vb::VbError& e) {
    throw ToolError{"no se pudo abrir la base: " + Describe(conn, e)};
  }
}

// qx_schema saldos: an existing company's balances brought in step with its movements, and kept so.
int Balances(const Options& o) {
  const QString schema = FindSchemaDir(o.schemaDir);
  ado::Connection conn;
  OpenCompany(conn, o.connection);
  try {
    conn.BeginTrans();
    InstallStockBalances(conn, schema);
    ado::RecordsetPtr rs = conn.Execute(QStringLiteral("SELECT COUNT(*) FROM STK_SALDOS"));
    const long filas = rs && !rs->Eof() ? vb::CLng(rs->Fields(0).Value()) : 0;
    conn.CommitTrans();
    conn.Close();
    out() << "Saldos de stock al dia con los movimientos: " << filas << " articulos por deposito\n";
    out().flush();
  } catch (...) {
    Abandon(conn);
    throw;
  }
  return kOk;
}

// The first words of a statement, simplified.
QStringList Words(const QString& statement) { return statement.simplified().split(' '); }
bool Starts(const QStringList& w, const char* a, const char* b) {
  return w.size() >= 3 && w.at(0).compare(QLatin1String(a), Qt::CaseInsensitive) == 0 &&
         w.at(1).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
QString NameAt(const QStringList& w, int i) { return w.at(i).section('(', 0, 0); }

// The names of the tables, views or indexes the engine holds, in capitals.
QSet<QString> EngineNames(ado::Connection& conn, const char* kind) {
  const ado::driver::Dialect dialect = conn.Driver()->dialect();
  const QString k = QString::fromLatin1(kind);
  QString sql;
  if (dialect == ado::driver::Dialect::SQLite) {
    sql = "SELECT name FROM sqlite_master WHERE type = '" + k.toLower() + "'";
  } else if (dialect == ado::driver::Dialect::PostgreSQL) {
    sql = k == QLatin1String("INDEX")  ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()")
          : k == QLatin1String("VIEW") ? QStringLiteral("SELECT viewname FROM pg_views WHERE schemaname = current_schema()")
                                       : QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = current_schema()");
  } else {
    sql = k == QLatin1String("INDEX")  ? QStringLiteral("SELECT name FROM sys.indexes WHERE name IS NOT NULL")
          : k == QLatin1String("VIEW") ? QStringLiteral("SELECT name FROM sys.views")
                                       : QStringLiteral("SELECT name FROM sys.tables");
  }
  QSet<QString> names;
  ado::RecordsetPtr rs = conn.Execute(sql);
  while (rs && rs->State() == ado::adStateOpen && !rs->Eof()) {
    names.insert(rs->Fields(0).Value().AsString().trimmed().toUpper());
    rs->MoveNext();
  }
  return names;
}

// The names of the tables that the schema files create (CREATE TABLE name).
QStringList TablesOf(const QStringList& files) {
  QStringList names;
  for (const QString& f : files) {
    for (const QString& s : SplitStatements(ReadText(f), false)) {
      const QStringList words = s.simplified().split(' ');
      if (words.size() >= 3 && words.at(0).compare(QLatin1String("CREATE"), Qt::CaseInsensitive) == 0 &&
          words.at(1).compare(QLatin1String("TABLE"), Qt::CaseInsensitive) == 0) {
        names << words.at(2).section('(', 0, 0);
      }
    }
  }
  return names;
}

// The rows of an engine query sent as written, each column as text (Null as "").
std::vector<QStringList> EngineRows(ado::Connection& conn, const QString& sql) {
  std::vector<QStringList> rows;
  try {
    const ado::driver::ResultSet r = conn.Driver()->execute(sql);
    for (const ado::driver::Values& v : r.rows) {
      QStringList row;
      for (const vb::Variant& x : v) row << (x.IsNull() ? QString() : vb::CStr(x));
      rows.push_back(row);
    }
  } catch (const ado::driver::DriverError& e) {
    throw ToolError{"consulta al servidor: " + e.description};
  }
  return rows;
}

// A PostgreSQL identifier quoted (a double quote inside doubled), for names read from the
// server's catalogue.
QString PgIdent(const QString& name) { return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// Who the objects that "actualiza" creates belong to on PostgreSQL, and the grants its remade
// views get back. A view dropped and created again would belong to the login that runs the
// tool, without the grants it had: the company's own login would lose its views to the server's
// administrator. So the tool creates as the owner of the company's tables (SET ROLE, when the
// connecting login is another one that may act as that owner) and gives each remade view the
// grants it had, read from the catalogue before the drop.
struct PgOwnership {
  QString owner;            // the owner of the company's tables
  QString ownerIdent;
  bool actAsOwner = false;  // the connecting login is another: SET ROLE to the owner
  QStringList grants;       // the remade views' grants, as GRANT statements
  QStringList warnings;     // tables of the schema that belong to another login
};

// The privileges a grant may name (as the catalogue spells them).
bool KnownPrivilege(const QString& p) {
  static const QSet<QString> known{QStringLiteral("SELECT"),     QStringLiteral("INSERT"),   QStringLiteral("UPDATE"),
                                   QStringLiteral("DELETE"),     QStringLiteral("TRUNCATE"), QStringLiteral("REFERENCES"),
                                   QStringLiteral("TRIGGER"),    QStringLiteral("MAINTAIN")};
  return known.contains(p);
}

// Read before anything changes; refuses a connecting login that neither is the owner nor may act
// as it, with why.
PgOwnership ReadPgOwnership(ado::Connection& conn, const QSet<QString>& schemaTables, const QSet<QString>& remadeViews) {
  PgOwnership o;
  const auto me = EngineRows(conn, QStringLiteral("SELECT current_user::text"));
  const QString login = me.empty() ? QString() : me.front().value(0);
  // The owner of most of the schema's tables the company has (an earlier run's table given to
  // another login does not decide it).
  std::map<QString, int> counts;
  std::vector<std::pair<QString, QString>> tables;  // name, owner
  for (const QStringList& r : EngineRows(conn, QStringLiteral("SELECT c.relname::text, pg_get_userbyid(c.relowner)::text "
                                                              "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                                              "WHERE n.nspname = current_schema() AND c.relkind IN ('r', 'p')"))) {
    if (!schemaTables.contains(r.value(0).toUpper())) continue;
    tables.emplace_back(r.value(0), r.value(1));
    ++counts[r.value(1)];
  }
  o.owner = login;
  int most = 0;
  for (const auto& [owner, n] : counts) {
    if (n > most) {
      most = n;
      o.owner = owner;
    }
  }
  o.ownerIdent = PgIdent(o.owner);
  for (const auto& [table, owner] : tables) {
    if (owner != o.owner) {
      o.warnings << "la tabla " + table + " es de " + owner + ", no de " + o.owner +
                        " (propietario de las demas): ALTER TABLE " + PgIdent(table) + " OWNER TO " + o.ownerIdent + " se la devuelve";
    }
  }
  o.actAsOwner = o.owner != login;
  if (o.actAsOwner) {
    ado::driver::DriverConnection* driver = conn.Driver();
    try {
      driver->execute("SET ROLE " + o.ownerIdent);
      driver->execute(QStringLiteral("RESET ROLE"));
    } catch (const ado::driver::DriverError& e) {
      throw ToolError{"el login " + login + " no puede crear las tablas y vistas como " + o.owner +
                      ", propietario de las de la empresa (" + e.description + "). Ejecute actualiza con el login " + o.owner +
                      " o con un administrador del servidor; no se cambio nada"};
    }
  }
  // The grants of the views that are remade: every entry of their access lists but the owner's
  // own (which the new owner has by being it).
  const auto rows = EngineRows(
      conn, QStringLiteral("SELECT n.nspname::text, c.relname::text, a.privilege_type::text, "
                           "CASE WHEN a.grantee = 0 THEN NULL ELSE pg_get_userbyid(a.grantee)::text END, a.is_grantable::text "
                           "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                           "CROSS JOIN LATERAL aclexplode(c.relacl) a "
                           "WHERE n.nspname = current_schema() AND c.relkind = 'v' AND a.grantee <> c.relowner "
                           "ORDER BY 2, 4, 3"));
  for (const QStringList& r : rows) {
    const QString privilege = r.value(2);
    const QString grantee = r.value(3);
    if (!remadeViews.contains(r.value(1).toUpper()) || grantee == o.owner) continue;
    if (!KnownPrivilege(privilege)) throw ToolError{"permiso desconocido " + privilege + " en la vista " + r.value(1)};
    o.grants << "GRANT " + privilege + " ON " + PgIdent(r.value(0)) + "." + PgIdent(r.value(1)) + " TO " +
                    (grantee.isEmpty() ? QStringLiteral("PUBLIC") : PgIdent(grantee)) +
                    (r.value(4) == QLatin1String("true") ? QStringLiteral(" WITH GRANT OPTION") : QString());
  }
  return o;
}

// The article lines stored with the reciprocal of their unit's coefficient in CANTIDADUD, given
// the coefficient itself. A line in another unit than its article's base unit stores the
// coefficient of the article's equivalence between the two (S_TA_EQUIV) as the suite's programs
// store it; a release of this program stored, for a unit whose equivalence goes from the base
// unit to the line's unit (a box of 25 KG: a kilogram line, read by dividing), 1/coefficient to
// four decimals instead (0,04 for 25, 0,0833 for 12). Such a line is told by that value: within
// half a unit of the fourth decimal of 1/coefficient (rounded either way) and not the
// coefficient itself, so a line in the suite's form is never touched and a second run changes
// nothing.
const char* const kCoeficientesInvertidos =
    "UPDATE V_MV_CPTEINSUMOS SET CANTIDADUD = (SELECT E.COEFICIENTE FROM S_TA_EQUIV E "
    "WHERE E.IDARTICULO = V_MV_CPTEINSUMOS.IDARTICULO AND E.IDUNIDAD = V_MV_CPTEINSUMOS.IDUNIDADBASE "
    "AND E.IDUNIDAD_EQUIV = V_MV_CPTEINSUMOS.IDUNIDAD) "
    "WHERE ISNULL(IDUNIDADBASE, '') <> '' AND ISNULL(IDUNIDAD, '') <> '' AND IDUNIDAD <> IDUNIDADBASE "
    "AND CANTIDADUD IS NOT NULL AND EXISTS (SELECT 1 FROM S_TA_EQUIV E WHERE E.IDARTICULO = V_MV_CPTEINSUMOS.IDARTICULO "
    "AND E.IDUNIDAD = V_MV_CPTEINSUMOS.IDUNIDADBASE AND E.IDUNIDAD_EQUIV = V_MV_CPTEINSUMOS.IDUNIDAD AND E.COEFICIENTE > 0 "
    "AND ABS(V_MV_CPTEINSUMOS.CANTIDADUD - 1.0 / E.COEFICIENTE) <= 0.00005 "
    "AND ABS(V_MV_CPTEINSUMOS.CANTIDADUD - E.COEFICIENTE) > 0.00005)";

// The work-order tasks stamped with the number of an invoice (NROFACTURA) that standing credit
// notes cancel whole and whose application to the work order is gone (the credit note's release
// of the work order, which earlier releases made without freeing the tasks): left to invoice
// again, as the release frees them now. A task of an invoice still applied to its order (the
// release answered No), or credited only in part, keeps its invoice; a second run changes nothing.
const char* const kTareasDeFacturasAcreditadas =
    "UPDATE V_MV_CPTETAREAS SET NROFACTURA = NULL WHERE TC = 'OT' AND ISNULL(NROFACTURA, '') <> '' "
    "AND EXISTS (SELECT 1 FROM V_MV_CPTE F WHERE F.IDCOMPROBANTE = V_MV_CPTETAREAS.NROFACTURA AND F.IDCOMPLEMENTO = 0 "
    "AND F.TC IN ('FC', 'FP', 'TK', 'TKFC') AND ABS(ISNULL(F.IMPORTE, 0)) > 0 "
    "AND NOT EXISTS (SELECT 1 FROM MV_APLICACION A WHERE A.TC = F.TC AND A.IDCOMPROBANTE = F.IDCOMPROBANTE "
    "AND A.TCO_ORIGEN = V_MV_CPTETAREAS.TC AND A.IDCOMPROBANTE_ORIGEN = V_MV_CPTETAREAS.IDCOMPROBANTE) "
    "AND ABS(ISNULL(F.IMPORTE, 0)) - ISNULL((SELECT SUM(ABS(N.IMPORTE)) FROM V_MV_CPTE N WHERE N.TC IN ('NC', 'NCFP') "
    "AND N.TCORIGEN = F.TC AND N.COMPROBANTEORIGEN = F.IDCOMPROBANTE AND N.IDCOMPLEMENTO = 0 AND N.ANULADA = 0), 0) < 0.005)";

// The column definitions of a CREATE TABLE statement (comments already dropped), each as
// written, with its name: the parts of the body between top-level commas that are not a table
// constraint. A bracketed name ([NUMERO ASIENTO]) is given without its brackets.
struct ColumnDef {
  QString name, definition;
};
QList<ColumnDef> ColumnsOf(const QString& createTable) {
  QList<ColumnDef> columns;
  const qsizetype open = createTable.indexOf('('), close = createTable.lastIndexOf(')');
  if (open < 0 || close <= open) return columns;
  const QString body = createTable.mid(open + 1, close - open - 1);
  QStringList parts;
  QString current;
  int depth = 0;
  QChar quote;
  for (const QChar c : body) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '[') {
      quote = QChar(']');
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (c == ',' && depth == 0) {
      parts << current.trimmed();
      current.clear();
      continue;
    }
    current += c;
  }
  parts << current.trimmed();
  static const QStringList constraints{"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK", "INDEX"};
  for (const QString& part : parts) {
    if (part.isEmpty()) continue;
    QString name;
    if (part.startsWith('[')) {
      name = part.mid(1, part.indexOf(']') - 1);
    } else {
      name = part.section(' ', 0, 0, QString::SectionSkipEmpty);
      if (constraints.contains(name.toUpper())) continue;
    }
    columns.append({name, part});
  }
  return columns;
}

// The names of a table's columns as the engine holds them, in capitals.
QSet<QString> EngineColumns(ado::Connection& conn, const QString& table) {
  QSet<QString> names;
  ado::RecordsetPtr rs = conn.Execute("SELECT * FROM " + table + " WHERE 1 = 0");
  if (!rs) return names;
  ado::Fields& fields = rs->Fields();
  for (int i = 0; i < fields.Count(); ++i) names.insert(fields.Item(i).Name().trimmed().toUpper());
  rs->Close();
  return names;
}

// qx_schema actualiza: an existing company given the tables, the columns of its tables and the
// indexes of the schema it lacks (a table it has keeps its rows and its columns; a column the
// schema added is added to it, empty), and its views made anew from the schema, all in one
// transaction. A view of the company's own that depends on one of them stops the run (nothing is
// changed), so that none is lost. On PostgreSQL what it creates belongs to the owner of the
// company's tables, and the remade views keep their grants (PgOwnership). In the same transaction
// the article lines stored with their unit's coefficient inverted get the coefficient
// (kCoeficientesInvertidos), and the tasks of invoices that standing credit notes cancelled whole
// are freed (kTareasDeFacturasAcreditadas); the run tells how many of each it changed.
int Update(const Options& o) {
  const QString schema = FindSchemaDir(o.schemaDir);
  ado::Connection conn;
  OpenCompany(conn, o.connection);
  int tablas = 0, columnas = 0, indices = 0, vistas = 0, invertidas = 0, tareas = 0;
  std::optional<PgOwnership> pg;
  try {
    const QSet<QString> tables = EngineNames(conn, "TABLE"), indexes = EngineNames(conn, "INDEX"), views = EngineNames(conn, "VIEW");
    QStringList viewStatements, viewNames;
    for (const QString& f : SqlFiles(schema + "/views")) {
      for (const QString& st : SplitStatements(ReadText(f), false)) {
        const QStringList w = Words(st);
        if (Starts(w, "CREATE", "VIEW")) {
          viewStatements << st;
          viewNames << NameAt(w, 2);
        }
      }
    }
    if (conn.Driver()->dialect() == ado::driver::Dialect::PostgreSQL) {
      QSet<QString> schemaTables, remadeViews;
      for (const QString& t : TablesOf(SqlFiles(schema + "/tables"))) schemaTables.insert(t.toUpper());
      for (const QString& v : viewNames) {
        if (views.contains(v.toUpper())) remadeViews.insert(v.toUpper());
      }
      pg = ReadPgOwnership(conn, schemaTables, remadeViews);
    }
    conn.BeginTrans();
    const auto run = [&](const QString& file, const QString& st) {
      try {
        conn.Execute(st);
      } catch (const vb::VbError& e) {
        throw ToolError{file + ": " + FirstLine(st) + "\n  " + Describe(conn, e)};
      }
    };
    const auto engine = [&](const QString& st) {
      try {
        conn.Driver()->execute(st);
      } catch (const ado::driver::DriverError& e) {
        throw ToolError{FirstLine(st) + "\n  " + e.description};
      }
    };
    // The views go first, the last made first, so that none is left depending on another.
    for (int i = static_cast<int>(viewNames.size()) - 1; i >= 0; --i) {
      if (!views.contains(viewNames.at(i).toUpper())) continue;
      try {
        conn.Driver()->execute(QStringLiteral("DROP VIEW ") + viewNames.at(i));
      } catch (const ado::driver::DriverError& e) {
        throw ToolError{"no se puede reemplazar la vista " + viewNames.at(i) + ": " + e.description};
      }
    }
    if (pg && pg->actAsOwner) engine("SET ROLE " + pg->ownerIdent);
    for (const QString& f : SqlFiles(schema + "/tables")) {
      for (const QString& st : SplitStatements(ReadText(f), false)) {
        const QStringList w = Words(st);
        if (Starts(w, "CREATE", "TABLE") && !tables.contains(NameAt(w, 2).toUpper())) {
          run(QFileInfo(f).fileName(), st);
          ++tablas;
        } else if (Starts(w, "CREATE", "TABLE")) {
          const QString table = NameAt(w, 2);
          const QSet<QString> held = EngineColumns(conn, table);
          for (const ColumnDef& c : ColumnsOf(st)) {
            if (held.contains(c.name.toUpper())) continue;
            run(QFileInfo(f).fileName(), "ALTER TABLE " + table + " ADD " + c.definition);
            ++columnas;
          }
        } else if ((Starts(w, "CREATE", "INDEX") || (w.size() >= 4 && Starts(w, "CREATE", "UNIQUE"))) &&
                   !indexes.contains(NameAt(w, Starts(w, "CREATE", "INDEX") ? 2 : 3).toUpper())) {
          run(QFileInfo(f).fileName(), st);
          ++indices;
        }
      }
    }
    for (const QString& st : viewStatements) {
      run(QStringLiteral("views"), st);
      ++vistas;
    }
    try {
      conn.Execute(QString::fromLatin1(kCoeficientesInvertidos), &invertidas);
    } catch (const vb::VbError& e) {
      throw ToolError{"coeficientes de unidad de las lineas: " + Describe(conn, e)};
    }
    try {
      conn.Execute(QString::fromLatin1(kTareasDeFacturasAcreditadas), &tareas);
    } catch (const vb::VbError& e) {
      throw ToolError{"tareas de facturas anuladas por notas de credito: " + Describe(conn, e)};
    }
    if (pg) {
      for (const QString& g : pg->grants) engine(g);
      if (pg->actAsOwner) engine(QStringLiteral("RESET ROLE"));
    }
    conn.CommitTrans();
    conn.Close();
  } catch (...) {
    Abandon(conn);
    throw;
  }
  out() << "Esquema al dia: " << tablas << " tablas y " << indices << " indices agregados, " << vistas << " vistas creadas\n";
  out() << "Columnas agregadas a tablas existentes: " << columnas << "\n";
  out() << "Lineas de articulos con el coeficiente de su unidad guardado invertido, corregidas: " << invertidas << "\n";
  out() << "Tareas de ordenes de trabajo liberadas de facturas anuladas por notas de credito: " << tareas << "\n";
  if (pg) {
    out() << "Lo creado es de " << pg->owner << " (propietario de las tablas de la empresa); " << pg->grants.size()
          << " permisos de las vistas repuestos\n";
    for (const QString& w : pg->warnings) err() << "aviso: " << w << "\n";
  }
  out().flush();
  err().flush();
  return kOk;
}

// Refuses a database that already holds one of the tables.
void CheckEmpty(ado::Connection& conn, const QStringList& tables) {
  ado::RecordsetPtr rs = conn.OpenSchema(ado::adSchemaTables);
  QStringList present;
  while (rs && rs->State() == ado::adStateOpen && !rs->Eof()) {
    const QString name = rs->Fields(QStringLiteral("TABLE_NAME")).Value().AsString();
    for (const QString& t : tables) {
      if (t.compare(name, Qt::CaseInsensitive) == 0) present << t;
    }
    rs->MoveNext();
  }
  if (!present.isEmpty()) throw ToolError{"la base ya tiene el esquema (" + present.join(", ") + ")"};
}

// ---------------------------------------------------------------------------------------------
// The server: the database and the login of the program's convention (PostgreSQL).

// A line of standard input; on a terminal asked for with `prompt` and read without echo.
QString ReadSecretLine(const QString& prompt) {
  const bool terminal = ::isatty(STDIN_FILENO) == 1;
  termios saved{};
  if (terminal && ::tcgetattr(STDIN_FILENO, &saved) == 0) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    err() << prompt << Qt::flush;
  }
  const QString line = in().readLine();
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    err() << "\n" << Qt::flush;
  }
  return line;
}

struct Login {
  QString name;
  QString password;
  QString source;  // where the password came from, for the report (never the value)
};

Login LoginOf(const Options& o, const ado::driver::ConnectionParams& params) {
  Login l;
  const char* variable = o.statistics ? "QX_CLAVE_ESTADISTICA" : "QX_CLAVE_BASE_DATOS";
  if (o.statistics) {
    l.name = qEnvironmentVariable("QX_USUARIO_ESTADISTICA").trimmed();
    if (l.name.isEmpty()) l.name = QStringLiteral("TQ_ESTADISTICAS");
  } else {
    l.name = params.database.trimmed();
  }
  l.password = qEnvironmentVariable(variable);
  l.source = QString::fromLatin1(variable);
  if (l.password.isEmpty()) {
    l.password = ReadSecretLine("Clave del login " + l.name + ": ");
    l.source = QStringLiteral("la entrada estandar");
  }
  if (l.password.isEmpty()) {
    throw ToolError{"falta la clave del login " + l.name + ": variable " + QString::fromLatin1(variable) +
                    " o la linea siguiente de la entrada estandar"};
  }
  return l;
}

// An administrative connection to the server's "postgres" database, with the connection
// string's host, port, login and password.
class PgServer {
 public:
  explicit PgServer(const ado::driver::ConnectionParams& p) {
    QString host, port;
    ado::postgres::SplitServer(p.server, &host, &port);
    const std::pair<const char*, QString> given[] = {
        {"host", host},
        {"port", port},
        {"dbname", QStringLiteral("postgres")},
        {"user", p.user},
        {"password", p.password},
        {"connect_timeout", QString::number(p.timeoutSeconds)},
        {"client_encoding", QStringLiteral("UTF8")},
        {"application_name", QStringLiteral("qx_schema")},
    };
    std::vector<QByteArray> values;
    std::vector<const char*> k, v;
    for (const auto& [key, value] : given) {
      if (value.isEmpty()) continue;
      values.push_back(value.toUtf8());
      k.push_back(key);
    }
    for (const QByteArray& b : values) v.push_back(b.constData());
    k.push_back(nullptr);
    v.push_back(nullptr);
    conn_ = PQconnectdbParams(k.data(), v.data(), 0);
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
      const QString message = conn_ ? QString::fromUtf8(PQerrorMessage(conn_)).trimmed() : QStringLiteral("sin memoria");
      PQfinish(conn_);
      conn_ = nullptr;
      throw ToolError{"no se pudo conectar al servidor (base postgres): " + message};
    }
  }
  ~PgServer() { PQfinish(conn_); }
  PgServer(const PgServer&) = delete;
  PgServer& operator=(const PgServer&) = delete;

  QString Identifier(const QString& name) const { return Escaped(name, PQescapeIdentifier); }
  QString Literal(const QString& text) const { return Escaped(text, PQescapeLiteral); }

  // The SCRAM verifier of a role's password (the server's password_encryption), made here.
  QString Verifier(const QString& password, const QString& role) const {
    char* e = PQencryptPasswordConn(conn_, password.toUtf8().constData(), role.toUtf8().constData(), nullptr);
    if (!e) throw ToolError{"no se pudo cifrar la clave: " + QString::fromUtf8(PQerrorMessage(conn_)).trimmed()};
    const QString r = QString::fromUtf8(e);
    PQfreemem(e);
    return r;
  }

  // Whether a query with one bound text value gives a row.
  bool Exists(const char* sql, const QString& value) const {
    const QByteArray v = value.toUtf8();
    const char* values[] = {v.constData()};
    PGresult* r = PQexecParams(conn_, sql, 1, nullptr, values, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const QString message = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    const bool found = ok && PQntuples(r) > 0;
    PQclear(r);
    if (!ok) throw ToolError{"consulta al servidor: " + message};
    return found;
  }

  void Run(const QString& sql, const QString& what) const {
    PGresult* r = PQexec(conn_, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(r);
    const QString message = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw ToolError{what + ": " + message};
  }

 private:
  QString Escaped(const QString& text, char* (*escape)(PGconn*, const char*, size_t)) const {
    if (text.contains(QChar(0))) throw ToolError{QStringLiteral("un nombre o una clave contiene un caracter nulo")};
    const QByteArray u = text.toUtf8();
    char* e = escape(conn_, u.constData(), static_cast<size_t>(u.size()));
    if (!e) throw ToolError{"texto no valido: " + QString::fromUtf8(PQerrorMessage(conn_)).trimmed()};
    const QString r = QString::fromUtf8(e);
    PQfreemem(e);
    return r;
  }

  PGconn* conn_ = nullptr;
};

// What the run did on the server, so that a failure can undo it.
struct ServerSetUp {
  std::unique_ptr<PgServer> server;
  QString database;
  QString databaseIdent;
  bool createdDatabase = false;
  std::optional<Login> login;
  QString roleIdent;
  bool createdRole = false;
  QString afterSuccess;  // statement for an existing role, run when everything else is done
  QStringList report;
};

void PrepareServer(const Options& o, const Target& t, ServerSetUp& s) {
  s.database = t.params.database.trimmed();
  if (s.database.isEmpty()) throw ToolError{QStringLiteral("falta la base (Database =)")};
  if (o.login) s.login = LoginOf(o, t.params);
  s.server = std::make_unique<PgServer>(t.params);
  PgServer& server = *s.server;
  s.databaseIdent = server.Identifier(s.database);
  if (s.login) {
    const Login& l = *s.login;
    s.roleIdent = server.Identifier(l.name);
    const QString password = server.Literal(server.Verifier(l.password, l.name));
    if (server.Exists("SELECT 1 FROM pg_roles WHERE rolname = $1", l.name)) {
      // Changed once the schema is in place, so that a failed run leaves the login as it was.
      s.afterSuccess = "ALTER ROLE " + s.roleIdent + " LOGIN PASSWORD " + password;
    } else {
      server.Run("CREATE ROLE " + s.roleIdent + " LOGIN PASSWORD " + password, "login " + l.name);
      s.createdRole = true;
      s.report << "Login " + l.name + " creado, con la clave de " + l.source;
    }
    // Creating objects as the role (SET ROLE, OWNER) takes membership in it.
    if (!server.Exists("SELECT 1 WHERE pg_has_role(current_user, $1::name, 'MEMBER')", l.name)) {
      server.Run("GRANT " + s.roleIdent + " TO CURRENT_USER", "login " + l.name);
    }
  }
  if (!server.Exists("SELECT 1 FROM pg_database WHERE datname = $1", s.database)) {
    QString sql = "CREATE DATABASE " + s.databaseIdent + " TEMPLATE template0 ENCODING 'UTF8'";
    if (s.login) sql += " OWNER " + s.roleIdent;
    server.Run(sql, "base " + s.database);
    s.createdDatabase = true;
    s.report << "Base " + s.database + " creada en el servidor" + (s.login ? ", propiedad de " + s.login->name : QString());
  } else if (s.login) {
    server.Run("GRANT CONNECT, TEMPORARY ON DATABASE " + s.databaseIdent + " TO " + s.roleIdent, "base " + s.database);
  }
}

// On the new database's connection: the schema's objects are created as the login.
void ActAsLogin(ado::Connection& conn, const ServerSetUp& s) {
  if (!s.login) return;
  ado::driver::DriverConnection* driver = conn.Driver();
  try {
    if (!s.createdDatabase) driver->execute("GRANT USAGE, CREATE ON SCHEMA public TO " + s.roleIdent);
    driver->execute("SET ROLE " + s.roleIdent);
  } catch (const ado::driver::DriverError& e) {
    throw ToolError{"login " + s.login->name + ": " + e.description};
  }
}

// After the schema: an existing role gets LOGIN and the password.
void FinishServer(ServerSetUp& s) {
  if (s.afterSuccess.isEmpty()) return;
  s.server->Run(s.afterSuccess, "login " + s.login->name);
  s.report << "Login " + s.login->name + " (existente): LOGIN y clave de " + s.login->source;
}

// After a failure: the database and the role this run created go again.
void UndoServer(ServerSetUp& s) {
  if (!s.server) return;
  auto quietly = [&](const QString& sql) {
    try {
      s.server->Run(sql, QString());
    } catch (const ToolError& e) {
      err() << "qx_schema: no se pudo deshacer (" << sql << "): " << e.message << "\n";
    }
  };
  if (s.createdDatabase) quietly("DROP DATABASE IF EXISTS " + s.databaseIdent);
  if (s.createdRole) quietly("DROP ROLE IF EXISTS " + s.roleIdent);
}

// ---------------------------------------------------------------------------------------------
// The demo pictures (every file under `from`, its folders kept) into `to`; a file already there
// stays as it is. False when a folder or a file could not be written.
bool CopyDemoImages(const QString& from, const QString& to) {
  bool ok = true;
  const QDir source(from);
  QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = QDir(to).filePath(source.relativeFilePath(file));
    if (QFileInfo::exists(target)) continue;
    ok = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(file, target) && ok;
  }
  return ok;
}

// Demo users.

struct DemoUser {
  const char* name;
  const char* passwordVariable;
};
const DemoUser kDemoUsers[] = {
    {"ADMINISTRADOR", "QX_DEMO_ADMIN_PASSWORD"},
    {"MOSTRADOR", "QX_DEMO_USER_PASSWORD"},
    {"CAJERA3341", "QX_DEMO_CASHIER_PASSWORD"},
};

QString RandomPassword() {
  // No letters that read alike (0/O, 1/I/L); passwords compare without regard to case anyway.
  static const QString alphabet = QStringLiteral("ABCDEFGHJKMNPQRSTUVWXYZ23456789");
  QString p;
  for (int i = 0; i < 12; ++i) {
    p += alphabet.at(static_cast<int>(QRandomGenerator::system()->bounded(static_cast<quint32>(alphabet.size()))));
  }
  return p;
}

struct GeneratedPassword {
  QString user;
  QString password;
};

// Runs one statement with bound values ("?" in the text, in order).
int ExecuteBound(ado::Connection& conn, const QString& sql, const std::vector<vb::Variant>& values) {
  ado::Command cmd;
  cmd.SetActiveConnection(conn);
  cmd.SetCommandType(ado::adCmdText);
  cmd.SetCommandText(sql);
  for (const vb::Variant& v : values) {
    cmd.Parameters().Append(cmd.CreateParameter(QString(), ado::adVarChar, ado::adParamInput, 255, v));
  }
  int affected = 0;
  cmd.Execute(&affected);
  return affected;
}

std::vector<GeneratedPassword> SetDemoPasswords(ado::Connection& conn) {
  std::vector<GeneratedPassword> generated;
  for (const DemoUser& u : kDemoUsers) {
    const QString name = QString::fromLatin1(u.name);
    QString password = qEnvironmentVariable(u.passwordVariable);
    if (password.isEmpty()) {
      password = RandomPassword();
      generated.push_back({name, password});
    }
    int affected = 0;
    try {
      affected = ExecuteBound(conn, QStringLiteral("UPDATE TA_USUARIOS SET Password = ? WHERE NOMBRE = ?"),
                              {util::HashPassword(password.toUpper()), name});
    } catch (const vb::VbError& e) {
      throw ToolError{"clave de " + name + ": " + Describe(conn, e)};
    }
    if (affected != 1) throw ToolError{"el usuario de demostracion " + name + " no esta en schema/demo"};
  }
  return generated;
}

// Settings of the demo that the files cannot hold: the current year, and texts that read like a
// date (bound values stay the texts they are on every engine; a literal such a text in a script
// may be taken for a date).
void AddDemoSettings(ado::Connection& conn) {
  const std::pair<QString, QString> settings[] = {
      {QStringLiteral("PERIODO"), QString::number(QDate::currentDate().year())},
      {QStringLiteral("INICIOACTIVIDADES"), QStringLiteral("01/01/2020")},
  };
  for (const auto& [key, value] : settings) {
    try {
      ExecuteBound(conn,
                   QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                  "VALUES ('DATOS', ?, ?, '', 0)"),
                   {key, value});
    } catch (const vb::VbError& e) {
      throw ToolError{key + ": " + Describe(conn, e)};
    }
  }
}

// ---------------------------------------------------------------------------------------------

int Create(const Options& o) {
  const QString schema = FindSchemaDir(o.schemaDir);
  const QString base = o.statistics ? schema + "/statistics" : schema;
  const QStringList tableFiles = SqlFiles(base + "/tables");
  if (tableFiles.isEmpty()) throw ToolError{"no hay tablas en " + base + "/tables"};
  QStringList files = tableFiles;
  files << SqlFiles(base + "/views");
  if (o.demo) files << SqlFiles(base + "/demo");

  ado::RegisterDrivers();
  Target target = Prepare(o);
  ado::Connection conn;
  ServerSetUp server;
  std::vector<GeneratedPassword> generated;
  try {
    if (target.postgres) PrepareServer(o, target, server);
    try {
      conn.Open(o.connection);
    } catch (const vb::VbError& e) {
      throw ToolError{"no se pudo abrir la base: " + Describe(conn, e)};
    }
    if (target.postgres) {
      ActAsLogin(conn, server);
      RunEngineFile(conn, schema + "/engine/postgresql.sql");
    }
    CheckEmpty(conn, TablesOf(tableFiles));
    conn.BeginTrans();
    for (const QString& f : files) RunFile(conn, f);
    if (!o.statistics) {
      // The demo's opening stock makes its typed balances movements; then the balances follow them.
      if (o.demo) RunFile(conn, schema + "/demo/existencias/iniciales.sql");
      InstallStockBalances(conn, schema);
    }
    if (o.demo && !o.statistics) {
      generated = SetDemoPasswords(conn);
      AddDemoSettings(conn);
    }
    try {
      conn.CommitTrans();
    } catch (const vb::VbError& e) {
      throw ToolError{"no se pudo confirmar: " + Describe(conn, e)};
    }
    conn.Close();
    FinishServer(server);
  } catch (...) {
    Abandon(conn);
    if (target.createdFile) {
      for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        QFile::remove(target.sqliteFile + QLatin1String(suffix));
      }
    }
    UndoServer(server);
    throw;
  }

  if (o.demo && !o.statistics && !o.imagesDir.isEmpty() && !CopyDemoImages(schema + "/demo/images", o.imagesDir)) {
    throw ToolError{"no se pudieron copiar las imagenes en " + o.imagesDir};
  }
  out() << (o.statistics ? "Base de estadisticas creada" : "Base creada");
  if (target.sqlite) out() << ": " << target.sqliteFile;
  out() << "\n";
  for (const QString& line : server.report) out() << line << "\n";
  for (const GeneratedPassword& g : generated) {
    out() << "Usuario " << g.user << ", clave: " << g.password << "\n";
  }
  out().flush();
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  try {
    const Options o = ParseArguments(app.arguments());
    return o.saldos ? Balances(o) : o.actualiza ? Update(o) : Create(o);
  } catch (const HelpRequested&) {
    out() << kUsageText;
    return kOk;
  } catch (const UsageError& e) {
    err() << "qx_schema: " << e.message << "\n" << kUsageText;
    return kUsage;
  } catch (const ToolError& e) {
    err() << "qx_schema: " << e.message << "\n";
    return kFailed;
  } catch (const vb::VbError& e) {
    err() << "qx_schema: " << e.Description() << "\n";
    return kFailed;
  } catch (const std::exception& e) {
    err() << "qx_schema: " << e.what() << "\n";
    return kFailed;
  }
}
