// The voucher save's script through the data layer against the same rows written by the engine's
// own client library. One iteration writes one voucher: a header, 200 lines and 200 stock
// movements, as one "BEGIN TRANSACTION … " script followed by "COMMIT TRANSACTION" (the layer:
// splitting, SQL Server dialect translated, one engine call per statement) and as three prepared
// statements in one transaction (raw sqlite3 / libpq). Counters: layer_ms and raw_ms per voucher,
// and ratio = layer / raw.
//
// PostgreSQL is reached through QX_PG_HOST, QX_PG_PORT and QX_PG_USER (scripts/bench starts a
// server); without them that benchmark reports an error and the SQLite one still runs.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ado/sqlite/Functions.h"

namespace {

// Each database benchmark creates the tables through the layer, opens a second raw connection on
// the same database, and in every iteration writes one voucher by each path. The raw connection
// must come after the tables, because its statements are prepared against them. Only the layer's
// time is reported as the iteration time; the raw time is summed apart and reaches the output
// through Report. The last three benchmarks need no database: they time the splitting and
// translation of script text alone.
constexpr int kLines = 200;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// SQL Server dialect, sent through the layer by CreateTables so that each engine gets its own
// translation. The primary keys begin with TIPO and NUMERO, so a voucher number can be written
// only once per database; the numbering in the benchmark loops depends on this.
const char* const kTables[] = {
    "CREATE TABLE V_MV_CPTE (TIPO VARCHAR(4) NOT NULL, NUMERO INT NOT NULL, FECHA DATETIME NULL, "
    "CLIENTE VARCHAR(10) NULL, TOTAL MONEY NULL, CONSTRAINT PK_V_MV_CPTE PRIMARY KEY (TIPO, NUMERO))",
    "CREATE TABLE V_MV_CPTEDET (TIPO VARCHAR(4) NOT NULL, NUMERO INT NOT NULL, RENGLON INT NOT NULL, "
    "ARTICULO VARCHAR(20) NOT NULL, CANTIDAD DECIMAL(19,4) NULL, PRECIO MONEY NULL, IMPORTE MONEY NULL, "
    "CONSTRAINT PK_V_MV_CPTEDET PRIMARY KEY (TIPO, NUMERO, RENGLON))",
    "CREATE TABLE MV_STOCK (TIPO VARCHAR(4) NOT NULL, NUMERO INT NOT NULL, RENGLON INT NOT NULL, "
    "ARTICULO VARCHAR(20) NOT NULL, DEPOSITO VARCHAR(4) NOT NULL, FECHA DATETIME NULL, CANTIDAD DECIMAL(19,4) NULL, "
    "CONSTRAINT PK_MV_STOCK PRIMARY KEY (TIPO, NUMERO, RENGLON))",
};

// The script as the save builds it: literals in the text, statements separated by line breaks.
QString VoucherScript(int numero) {
  // The script opens the transaction and never closes it. Whoever runs it must send COMMIT
  // TRANSACTION afterwards, as LayerVoucher does.
  QString s = QStringLiteral("BEGIN TRANSACTION \r\r");
  s += QStringLiteral("\rINSERT INTO V_MV_CPTE (TIPO, NUMERO, FECHA, CLIENTE, TOTAL) VALUES ('FC', %1, "
                      "'25/12/2024 10:30:00', 'C0001', 4200.0000)")
           .arg(numero);
  // The figures agree with the header: 2 x 10.50 is 21.00 a line, and 200 lines make the 4200.00
  // of TOTAL. The line number goes in plain and again padded to five digits, so i = 7 gives
  // RENGLON 7 and ART00007.
  for (int i = 1; i <= kLines; ++i) {
    s += QStringLiteral("\rINSERT INTO V_MV_CPTEDET (TIPO, NUMERO, RENGLON, ARTICULO, CANTIDAD, PRECIO, IMPORTE) "
                        "VALUES ('FC', %1, %2, 'ART%3', 2.0000, 10.5000, 21.0000)")
             .arg(numero)
             .arg(i)
             .arg(i, 5, 10, QLatin1Char('0'));
  }
  for (int i = 1; i <= kLines; ++i) {
    s += QStringLiteral("\rINSERT INTO MV_STOCK (TIPO, NUMERO, RENGLON, ARTICULO, DEPOSITO, FECHA, CANTIDAD) "
                        "VALUES ('FC', %1, %2, 'ART%3', '   1', '25/12/2024 10:30:00', -2.0000)")
             .arg(numero)
             .arg(i)
             .arg(i, 5, 10, QLatin1Char('0'));
  }
  return s + u'\r';
}

void CreateTables(ado::Connection& cn) {
  for (const char* t : kTables) cn.Execute(QString::fromLatin1(t));
}

// Runs one voucher through the layer and returns the seconds it took.
double LayerVoucher(ado::Connection& cn, int numero) {
  // The text is built before the clock starts, so only its execution and the commit are measured.
  const QString script = VoucherScript(numero);
  const auto t0 = Clock::now();
  cn.Execute(script);
  cn.Execute(QStringLiteral("COMMIT TRANSACTION"));
  return Seconds(t0, Clock::now());
}

// Turns total seconds into milliseconds per voucher: 0.06 s over 3 vouchers gives 20 ms. The
// division is done here because a plain Counter is printed as it stands, not averaged over the
// iterations. With no voucher or no raw time the values are 0 instead of a division by zero.
void Report(benchmark::State& state, double layer, double raw, int vouchers) {
  state.counters["layer_ms"] = benchmark::Counter(vouchers ? layer * 1000 / vouchers : 0);
  state.counters["raw_ms"] = benchmark::Counter(vouchers ? raw * 1000 / vouchers : 0);
  state.counters["ratio"] = benchmark::Counter(raw > 0 ? layer / raw : 0);
}

// ---------------------------------------------------------------------------------------------
// SQLite

struct SqliteRaw {
  // InstallFunctions receives the address of this member. The destructor body closes the
  // connection before members are destroyed, so the object outlives the connection that was set up
  // with it.
  ado::sqlite::FunctionErrors errors;
  sqlite3* db = nullptr;
  sqlite3_stmt* cab = nullptr;
  sqlite3_stmt* det = nullptr;
  sqlite3_stmt* stock = nullptr;
  // Statements go first, because sqlite3_close refuses to close a connection that still has
  // unfinalized ones. Finalizing a null statement does nothing, so this also works after an open
  // that stopped halfway.
  ~SqliteRaw() {
    for (sqlite3_stmt* s : {cab, det, stock}) sqlite3_finalize(s);
    if (db) sqlite3_close(db);
  }
  // Needs the tables to exist already, since SQLite checks a statement against the schema when it
  // prepares it. The chain stops at the first failure and leaves the later statements null; the
  // caller reads the reason from db.
  bool open(const QString& file) {
    if (sqlite3_open(file.toUtf8().constData(), &db) != SQLITE_OK) return false;
    // The tables' text columns use the engine's collation: the raw connection needs it too.
    ado::sqlite::InstallFunctions(db, &errors);
    // This setting belongs to the connection, so it does not change how the layer's own connection
    // syncs.
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    // The layer holds another connection on the same file. If the file is locked, this one retries
    // for up to 5 seconds before it gives up with a busy error.
    sqlite3_busy_timeout(db, 5000);
    return sqlite3_prepare_v2(db,
                              "INSERT INTO V_MV_CPTE (TIPO, NUMERO, FECHA, CLIENTE, TOTAL) VALUES (?1, ?2, ?3, ?4, ?5)",
                              -1, &cab, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db,
                              "INSERT INTO V_MV_CPTEDET (TIPO, NUMERO, RENGLON, ARTICULO, CANTIDAD, PRECIO, IMPORTE) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                              -1, &det, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db,
                              "INSERT INTO MV_STOCK (TIPO, NUMERO, RENGLON, ARTICULO, DEPOSITO, FECHA, CANTIDAD) "
                              "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                              -1, &stock, nullptr) == SQLITE_OK;
  }
  // Runs a bound insertion and makes the statement ready for the next row. The result code is kept
  // before the reset, because success is judged by SQLITE_DONE from the step. A reset does not
  // clear the bindings; voucher binds every parameter again for each row anyway.
  static bool step(sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
  }
  // Writes the same 401 rows as the script, in the same order: header, lines, stock. The first
  // failure turns ok false, which stops both loops and makes the final statement a ROLLBACK.
  bool voucher(int numero) {
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_bind_text(cab, 1, "FC", -1, SQLITE_STATIC);
    sqlite3_bind_int(cab, 2, numero);
    // The date is already in year-first form because nothing translates it on this path; the
    // script carries the same moment as 25/12/2024. String literals live as long as the program,
    // so SQLITE_STATIC lets SQLite use them without a copy.
    sqlite3_bind_text(cab, 3, "2024-12-25 10:30:00", -1, SQLITE_STATIC);
    sqlite3_bind_text(cab, 4, "C0001", -1, SQLITE_STATIC);
    sqlite3_bind_double(cab, 5, 4200.0);
    ok = ok && step(cab);
    char art[16];
    for (int i = 1; i <= kLines && ok; ++i) {
      snprintf(art, sizeof art, "ART%05d", i);
      sqlite3_bind_text(det, 1, "FC", -1, SQLITE_STATIC);
      sqlite3_bind_int(det, 2, numero);
      sqlite3_bind_int(det, 3, i);
      // The buffer is overwritten for the next line, so SQLite is told to take its own copy. The
      // text is 8 characters, such as ART00007, and fits the 16 bytes with its terminator.
      sqlite3_bind_text(det, 4, art, -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(det, 5, 2.0);
      sqlite3_bind_double(det, 6, 10.5);
      sqlite3_bind_double(det, 7, 21.0);
      ok = step(det);
    }
    for (int i = 1; i <= kLines && ok; ++i) {
      snprintf(art, sizeof art, "ART%05d", i);
      sqlite3_bind_text(stock, 1, "FC", -1, SQLITE_STATIC);
      sqlite3_bind_int(stock, 2, numero);
      sqlite3_bind_int(stock, 3, i);
      sqlite3_bind_text(stock, 4, art, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(stock, 5, "   1", -1, SQLITE_STATIC);
      sqlite3_bind_text(stock, 6, "2024-12-25 10:30:00", -1, SQLITE_STATIC);
      sqlite3_bind_double(stock, 7, -2.0);
      ok = step(stock);
    }
    // A successful ROLLBACK also returns SQLITE_OK, so ok is tested again to report the voucher as
    // failed.
    return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
  }
};

void BM_VoucherScript_SQLite(benchmark::State& state) {
  ado::RegisterDrivers();
  // Declared before both connections, so it is destroyed after them and the folder is removed once
  // the file is closed. Each call of the benchmark gets a new folder and database, which is why
  // voucher numbers can start again at 1.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.db"));
  ado::Connection cn;
  try {
    cn.Open(QStringLiteral("PROVIDER=SQLITE;Database=%1;Create=Yes;").arg(file));
    CreateTables(cn);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  SqliteRaw raw;
  if (!raw.open(file)) {
    state.SkipWithError(sqlite3_errmsg(raw.db));
    return;
  }
  double layer = 0, direct = 0;
  int n = 0;
  for (auto _ : state) {
    ++n;
    double l = 0;
    try {
      l = LayerVoucher(cn, n);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      // SkipWithError only marks the run as failed; the loop has to be left explicitly.
      break;
    }
    const auto t0 = Clock::now();
    // The raw voucher goes into the same tables under a number far from the layer's: iteration 3
    // writes 3 and 1000003. Equal numbers would break the primary keys.
    if (!raw.voucher(1000000 + n)) {
      state.SkipWithError(sqlite3_errmsg(raw.db));
      break;
    }
    const double r = Seconds(t0, Clock::now());
    layer += l;
    direct += r;
    // With UseManualTime this value alone is the iteration's time, so the raw voucher written in
    // the same pass does not count towards it.
    state.SetIterationTime(l);
  }
  Report(state, layer, direct, n);
}
BENCHMARK(BM_VoucherScript_SQLite)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// PostgreSQL

struct PgConn {
  PGconn* c = nullptr;
  ~PgConn() {
    // libpq returns a connection object even when connecting fails, and that object must be
    // released too.
    if (c) PQfinish(c);
  }
  bool ok() const { return c && PQstatus(c) == CONNECTION_OK; }
  // Accepts results with and without rows. PQexec may be given several statements in one string
  // and returns the result of the last one run, which lets the constructor below send a whole
  // schema file. A null result counts as a failure, and PQclear accepts it.
  bool exec(const char* sql) {
    PGresult* r = PQexec(c, sql);
    const bool good = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    return good;
  }
};

QString PgInfo(const QString& db) {
  return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
      .arg(qEnvironmentVariable("QX_PG_HOST"), qEnvironmentVariable("QX_PG_PORT"), qEnvironmentVariable("QX_PG_USER"), db);
}

// A database of its own for the run, with the engine objects, dropped at the end.
struct PgBenchDatabase {
  // The process id keeps two simultaneous runs apart. The name is all lower case, so PostgreSQL's
  // folding of unquoted names leaves it unchanged.
  QString name = QStringLiteral("qx_bench_%1").arg(::getpid());
  bool created = false;
  QString error;
  // Does not throw: a failure leaves its text in error, which the benchmark checks before using
  // the database. The administrative commands go through the postgres database, because a database
  // cannot be dropped from a session connected to it.
  PgBenchDatabase() {
    PgConn admin;
    admin.c = PQconnectdb(PgInfo(QStringLiteral("postgres")).toUtf8().constData());
    if (!admin.ok()) {
      error = QString::fromUtf8(PQerrorMessage(admin.c));
      return;
    }
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name).toUtf8().constData());
    if (!admin.exec(QStringLiteral("CREATE DATABASE %1").arg(name).toUtf8().constData())) {
      error = QString::fromUtf8(PQerrorMessage(admin.c));
      return;
    }
    // Set before the engine script runs, so that the destructor also drops a database whose script
    // failed.
    created = true;
    QFile engine(QStringLiteral(QX_SOURCE_DIR "/schema/engine/postgresql.sql"));
    PgConn db;
    db.c = PQconnectdb(PgInfo(name).toUtf8().constData());
    if (!engine.open(QIODevice::ReadOnly) || !db.ok() || !db.exec(engine.readAll().constData())) {
      error = QStringLiteral("cannot apply %1").arg(engine.fileName());
    }
  }
  ~PgBenchDatabase() {
    if (!created) return;
    PgConn admin;
    admin.c = PQconnectdb(PgInfo(QStringLiteral("postgres")).toUtf8().constData());
    // PostgreSQL refuses to drop a database that has sessions connected; FORCE ends any that
    // remain.
    if (admin.ok()) admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name).toUtf8().constData());
  }
};

struct PgRaw {
  PgConn conn;
  bool open(const QString& db) {
    conn.c = PQconnectdb(PgInfo(db).toUtf8().constData());
    if (!conn.ok()) return false;
    auto prepare = [&](const char* name, const char* sql) {
      // No parameter types are given, so the server infers them from the target columns. That is
      // what allows run to send every value, numbers and dates included, as text.
      PGresult* r = PQprepare(conn.c, name, sql, 0, nullptr);
      const bool good = PQresultStatus(r) == PGRES_COMMAND_OK;
      PQclear(r);
      return good;
    };
    return prepare("cab", "INSERT INTO v_mv_cpte (tipo, numero, fecha, cliente, total) VALUES ($1, $2, $3, $4, $5)") &&
           prepare("det",
                   "INSERT INTO v_mv_cptedet (tipo, numero, renglon, articulo, cantidad, precio, importe) "
                   "VALUES ($1, $2, $3, $4, $5, $6, $7)") &&
           prepare("stock",
                   "INSERT INTO mv_stock (tipo, numero, renglon, articulo, deposito, fecha, cantidad) "
                   "VALUES ($1, $2, $3, $4, $5, $6, $7)");
  }
  // Null lengths and formats mean that each value is a null-terminated text. Only the pointers are
  // copied into the vector, so the strings must live until the call returns.
  bool run(const char* name, std::initializer_list<const char*> values) {
    std::vector<const char*> v(values);
    PGresult* r = PQexecPrepared(conn.c, name, static_cast<int>(v.size()), v.data(), nullptr, nullptr, 0);
    const bool good = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    return good;
  }
  // Every statement waits for its answer before the next is sent: 401 insertions plus BEGIN and
  // the closing command make 403 round trips for a full voucher.
  bool voucher(int numero) {
    const QByteArray num = QByteArray::number(numero);
    bool ok = conn.exec("BEGIN");
    ok = ok && run("cab", {"FC", num.constData(), "2024-12-25 10:30:00", "C0001", "4200.0000"});
    for (int i = 1; i <= kLines && ok; ++i) {
      // These are named variables because run receives pointers into their buffers, which must
      // stay valid during the call.
      const QByteArray line = QByteArray::number(i);
      const QByteArray art = QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')).toLatin1();
      ok = run("det", {"FC", num.constData(), line.constData(), art.constData(), "2.0000", "10.5000", "21.0000"});
    }
    for (int i = 1; i <= kLines && ok; ++i) {
      const QByteArray line = QByteArray::number(i);
      const QByteArray art = QStringLiteral("ART%1").arg(i, 5, 10, QLatin1Char('0')).toLatin1();
      ok = run("stock", {"FC", num.constData(), line.constData(), art.constData(), "   1", "2024-12-25 10:30:00", "-2.0000"});
    }
    // Once a statement fails, PostgreSQL rejects further work in that transaction until it is
    // ended, so the ROLLBACK is what lets the connection be used again.
    return conn.exec(ok ? "COMMIT" : "ROLLBACK") && ok;
  }
};

void BM_VoucherScript_PostgreSQL(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QX_PG_HOST") || qEnvironmentVariableIsEmpty("QX_PG_PORT") ||
      qEnvironmentVariableIsEmpty("QX_PG_USER")) {
    state.SkipWithError("no PostgreSQL server: QX_PG_HOST, QX_PG_PORT and QX_PG_USER are not set");
    return;
  }
  ado::RegisterDrivers();
  // Declared before both connections, so they are closed by the time its destructor drops the
  // database.
  PgBenchDatabase db;
  if (!db.error.isEmpty()) {
    state.SkipWithError(db.error.toUtf8().constData());
    return;
  }
  ado::Connection cn;
  try {
    cn.Open(QStringLiteral("PROVIDER=POSTGRESQL;Server=%1:%2;Database =%3;UId=%4;Pwd=;")
                .arg(qEnvironmentVariable("QX_PG_HOST"), qEnvironmentVariable("QX_PG_PORT"), db.name,
                     qEnvironmentVariable("QX_PG_USER")));
    CreateTables(cn);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  PgRaw raw;
  if (!raw.open(db.name)) {
    state.SkipWithError("libpq could not prepare the raw statements");
    return;
  }
  double layer = 0, direct = 0;
  int n = 0;
  for (auto _ : state) {
    ++n;
    double l = 0;
    try {
      l = LayerVoucher(cn, n);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
    const auto t0 = Clock::now();
    if (!raw.voucher(1000000 + n)) {
      state.SkipWithError(PQerrorMessage(raw.conn.c));
      break;
    }
    const double r = Seconds(t0, Clock::now());
    layer += l;
    direct += r;
    state.SetIterationTime(l);
  }
  Report(state, layer, direct, n);
}
BENCHMARK(BM_VoucherScript_PostgreSQL)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The layer's text work alone, per voucher: splitting the script, then classifying each
// statement and taking its literals out (what the SQLite connection does before the engine).
void BM_VoucherScript_TextWork(benchmark::State& state) {
  // One fixed voucher number is enough, since the text is never executed and no key can repeat.
  const QString script = VoucherScript(1);
  for (auto _ : state) {
    const QStringList statements = ado::dialect::SplitBatch(script);
    QString marked;
    std::vector<ado::dialect::MarkedLiteral> literals;
    int n = 0;
    for (const QString& s : statements) {
      // Statements that Classify gives any other kind are left out of the translation, but their
      // splitting and classification are still timed.
      if (ado::dialect::Classify(s).kind != ado::dialect::Kind::Other) continue;
      n += ado::dialect::TranslateMarked(s, ado::dialect::Engine::SQLite, QString(), marked, literals) ? 1 : 0;
    }
    // Using the count keeps the compiler from discarding the translation as unused work.
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_VoucherScript_TextWork)->Unit(benchmark::kMillisecond);

// A joined insertion of stock rows as the save writes it (one VALUES list, thirty columns of
// texts, numbers, NULLs and the voucher's date), of `rows` rows.
QString JoinedStockRows(int rows) {
  QString s = QStringLiteral(
      "INSERT INTO V_MV_STOCK(TC,IdComprobante,IdComplemento,Secuencia,Fecha,IdCaja,IdDeposito,IdPosicion,IdArticulo,"
      "Descripcion,NroLote,ControladoPor,IdOrigen,NroSerie,IdUnidad,Cantidad,CantidadUD,IdUnidadBase,CuentaProveedor,"
      "IdMotivoStock,PrecioVenta,Importe_S_Iva,Costo,Impuestos,DtoItem,Tc_Origen,IdComprobante_Origen,Id_Origen,IVARI,"
      "IVARNI) VALUES ");
  // Row 7 gets Secuencia 7, article F0007, description ARTICULO 7 and 107 as both price and
  // amount. The comma goes before each row except the first, so none is left trailing. At least
  // one row is needed for a valid statement.
  for (int i = 1; i <= rows; ++i) {
    if (i > 1) s += QStringLiteral(", ");
    s += QStringLiteral("('FC','000100000004A',0,%1,'16/03/2026','   1','   1','','F%2','ARTICULO %1',NULL,'',NULL,NULL,"
                        "'   1',-2,-2,'   1','2102','   1',%3,%3,10,0,0,NULL,NULL,0,21,0)")
             .arg(i)
             .arg(i, 4, 10, QLatin1Char('0'))
             .arg(100 + i);
  }
  return s;
}

// The translation of a joined insertion of a number of rows not met before in the process: each
// iteration another number, 51 to 150 rows (what the first save of an invoice of that many
// lines pays). The first iteration also learns the rows' form.
void BM_VoucherScript_NewRowCount(benchmark::State& state) {
  int rows = 50;
  for (auto _ : state) {
    // Building the text is kept out of the measured time, leaving only the translation.
    state.PauseTiming();
    const QString sql = JoinedStockRows(++rows);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ado::dialect::Translate(sql, ado::dialect::Engine::PostgreSQL, QString()).size());
  }
}
// The fixed count keeps the row numbers between 51 and 150. Left to choose, the library could call
// the function again with larger counts, starting over at sizes already translated.
BENCHMARK(BM_VoucherScript_NewRowCount)->Iterations(100)->Unit(benchmark::kMillisecond);

// Splitting alone, on the same script as BM_VoucherScript_TextWork; the difference between the two
// is the cost of classifying and taking out literals.
void BM_VoucherScript_Split(benchmark::State& state) {
  const QString script = VoucherScript(1);
  for (auto _ : state) benchmark::DoNotOptimize(ado::dialect::SplitBatch(script).size());
}
BENCHMARK(BM_VoucherScript_Split)->Unit(benchmark::kMillisecond);

}  // namespace
