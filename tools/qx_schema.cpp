// qx_schema: creates the suite's database, and optionally the demo company, on any engine the
// data layer serves.
//
//   qx_schema create --connection "<connection string>" [--demo] [--statistics]
//                    [--schema DIR] [--replace]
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
// --replace is given. On a server the database must exist and must not hold the schema yet.
//
// The demo users' passwords come from QX_DEMO_ADMIN_PASSWORD and QX_DEMO_USER_PASSWORD, or are
// generated at random and printed once, here, to standard output. They are stored as salted
// hashes of the upper-cased text (passwords are compared without regard to letter case).
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <cstdio>
#include <optional>

#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/util/PasswordHash.h"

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

const char* const kUsageText =
    "uso: qx_schema create --connection \"<cadena de conexion>\" [--demo] [--statistics]\n"
    "                      [--schema CARPETA] [--replace]\n"
    "  --connection -   lee la cadena de conexion de la entrada estandar\n"
    "                   (sin --connection: variable QX_SCHEMA_CONNECTION)\n"
    "  --demo           agrega la empresa de demostracion\n"
    "  --statistics     crea la base de estadisticas TQ_ESTADISTICAS en lugar de la principal\n"
    "  --schema         carpeta de los archivos del esquema\n"
    "  --replace        SQLite: reemplaza un archivo existente\n";

struct Options {
  QString connection;
  bool connectionOnCommandLine = false;
  bool demo = false;
  bool statistics = false;
  bool replace = false;
  QString schemaDir;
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
  if (args.size() < 2 || args.at(1) != QLatin1String("create")) {
    throw UsageError{args.size() < 2 ? QStringLiteral("falta la orden") : "orden desconocida: " + args.at(1)};
  }
  Options o;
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
    } else {
      throw UsageError{"opcion desconocida: " + a};
    }
  }
  if (!haveConnection) {
    o.connection = qEnvironmentVariable("QX_SCHEMA_CONNECTION");
  } else if (o.connection == QLatin1String("-")) {
    QTextStream in(stdin);
    o.connection = in.readLine();
  } else {
    o.connectionOnCommandLine = true;
  }
  if (o.connection.trimmed().isEmpty()) throw UsageError{QStringLiteral("falta la cadena de conexion")};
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
QStringList SplitStatements(const QString& text, bool dollarQuotes) {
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
    if (c == ';') {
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
// Demo users.

struct DemoUser {
  const char* name;
  const char* passwordVariable;
};
const DemoUser kDemoUsers[] = {
    {"ADMINISTRADOR", "QX_DEMO_ADMIN_PASSWORD"},
    {"MOSTRADOR", "QX_DEMO_USER_PASSWORD"},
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
  std::vector<GeneratedPassword> generated;
  try {
    try {
      conn.Open(o.connection);
    } catch (const vb::VbError& e) {
      throw ToolError{"no se pudo abrir la base: " + Describe(conn, e)};
    }
    if (target.postgres) RunEngineFile(conn, schema + "/engine/postgresql.sql");
    CheckEmpty(conn, TablesOf(tableFiles));
    conn.BeginTrans();
    for (const QString& f : files) RunFile(conn, f);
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
  } catch (...) {
    if (conn.State() == ado::adStateOpen) {
      try {
        if (conn.TransactionDepth() > 0) conn.RollbackTrans();
        conn.Close();
      } catch (const vb::VbError&) {
      }
    }
    if (target.createdFile) {
      for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        QFile::remove(target.sqliteFile + QLatin1String(suffix));
      }
    }
    throw;
  }

  out() << (o.statistics ? "Base de estadisticas creada" : "Base creada");
  if (target.sqlite) out() << ": " << target.sqliteFile;
  out() << "\n";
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
    return Create(ParseArguments(app.arguments()));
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
