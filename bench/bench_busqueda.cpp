// One keystroke of the code-search field over a large article table: the box's text changes,
// the field searches V_MA_ARTICULOS (100,000 rows) for a two-word pattern ("ti ca": TOP 100 of
// the rows whose code or description holds "ti" and later "ca", ordered by description) on its
// own connection and refills its list. On the embedded SQLite file and on PostgreSQL (reached
// through QX_PG_HOST, QX_PG_PORT and QX_PG_USER, as scripts/bench sets them). Goal: under 50 ms.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <memory>

#include "Aplicacion.h"
#include "platform/ui/widgets/Estilo.h"
#include "controls/Rt_BusquedaCodigo.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"

namespace {

// Each benchmark builds its own database, lets Llena create and fill the tables, and passes the
// same connection string to Teclas, which drives the search field. Llena commits and closes its
// connection before the field opens one, so the search reads settled data. Setup failures are
// reported through the benchmark state, and no timing loop starts after one.
constexpr int kArticulos = 100000;

using bench::Aplicacion;

// The tables the field reads, and 100,000 articles whose descriptions mix a few words.
bool Llena(const QString& cadena, QString* error) {
  try {
    ado::Connection c;
    c.Open(cadena);
    // This table stays empty here: no configuration row is inserted.
    c.Execute(
        "CREATE TABLE TA_CONFIGURACION (ID INT IDENTITY(1,1) NOT NULL, GRUPO VARCHAR(50) NULL, CLAVE VARCHAR(100) NOT "
        "NULL, VALOR VARCHAR(MAX) NULL, VALORAUX VARCHAR(MAX) NULL, CONSTRAINT PK_TA_CONFIGURACION PRIMARY KEY (ID))");
    c.Execute(
        "CREATE TABLE V_MA_ARTICULOS (IDARTICULO VARCHAR(25) NOT NULL, DESCRIPCION VARCHAR(100) NULL, SUSPENDIDO BIT "
        "NOT NULL DEFAULT (0), CONSTRAINT PK_V_MA_ARTICULOS PRIMARY KEY (IDARTICULO))");
    c.Execute("CREATE INDEX IX_V_MA_ARTICULOS_DESCRIPCION ON V_MA_ARTICULOS (DESCRIPCION)");
    const char* palabras[] = {"TORNILLO", "MARTILLO", "PINTURA", "CARTUCHO", "TINTA",  "CABLE",  "LAPIZ",
                              "CANDADO",  "TIJERA",   "BROCHA",  "MECHA",    "CLAVO",  "TUERCA", "ARANDELA",
                              "CADENA",   "BISAGRA",  "TIZA",    "CINTA",    "TARUGO", "MANGUERA"};
    const int n = static_cast<int>(std::size(palabras));
    // One transaction covers all 200 insertions of 500 rows; otherwise each would be committed on
    // its own. A failure throws before CommitTrans and ends in the handler below.
    c.BeginTrans();
    // The inner loop always writes 500 rows without checking the total, so kArticulos must stay a
    // multiple of 500.
    for (int desde = 0; desde < kArticulos; desde += 500) {
      QString sql = QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ");
      for (int i = desde; i < desde + 500; ++i) {
        if (i > desde) sql += u',';
        // Row i = 1 gets code 2, right-aligned to 25 characters, and the description CANDADO
        // TARUGO TORNILLO N1, from words 7, 18 and 0. The factors 7 and 13 share no divisor with
        // the 20 words, so the first two positions go through the whole list every 20 rows, while
        // the third changes once in that span. One article in 50 is marked suspended, 2,000 in
        // all.
        sql += QStringLiteral("('%1', '%2 %3 %4 N%5', %6)")
                   .arg(QString::number(i + 1).rightJustified(25, u' '))
                   .arg(QLatin1String(palabras[(i * 7) % n]))
                   .arg(QLatin1String(palabras[(i * 13 + 5) % n]))
                   .arg(QLatin1String(palabras[(i / n) % n]))
                   .arg(i)
                   .arg(i % 50 == 0 ? 1 : 0);
      }
      c.Execute(sql);
    }
    c.CommitTrans();
    return true;
  } catch (const std::exception& e) {
    *error = QString::fromUtf8(e.what());
    return false;
  }
}

void Teclas(benchmark::State& state, const QString& cadena) {
  Aplicacion();
  controls::BusquedaCodigo b;
  b.gConnString = cadena;
  if (!b.BusquedaDisponible(QStringLiteral("V_MA_ARTICULOS"))) {
    state.SkipWithError("the field refused V_MA_ARTICULOS");
    return;
  }
  // A line edit signals a change only when its text differs from the present one. Alternating
  // between two spellings of the same pattern makes each iteration a real change while the words
  // searched stay the same.
  const QString textos[2] = {QStringLiteral("ti ca"), QStringLiteral("TI CA")};
  int i = 0;
  for (auto _ : state) {
    b.TxtBusqueda->setText(textos[i++ % 2]);
    benchmark::DoNotOptimize(b.LstBusqueda->count());
  }
  state.counters["lines"] = b.LstBusqueda->count();
  // Proves that the last search filled its limit of 100, so that a field that found nothing is not
  // reported as a fast one.
  if (b.LstBusqueda->count() != 100) state.SkipWithError("the search did not list 100 lines");
}

void BM_BusquedaCodigo_SQLite(benchmark::State& state) {
  ado::RegisterDrivers();
  controls::RegistraRutinasBusqueda();
  QTemporaryDir dir;
  const QString archivo = QDir(dir.path()).filePath(QStringLiteral("articulos.sqlite"));
  QFile f(archivo);
  // An empty file is a valid empty SQLite database, so creating it here gives Llena something to
  // connect to.
  if (!f.open(QIODevice::WriteOnly)) {
    state.SkipWithError("no temporary file");
    return;
  }
  f.close();
  const QString cadena = QStringLiteral("PROVIDER=SQLITE;Database =") + archivo + u';';
  QString error;
  if (!Llena(cadena, &error)) {
    state.SkipWithError(error.toStdString().c_str());
    return;
  }
  Teclas(state, cadena);
}
BENCHMARK(BM_BusquedaCodigo_SQLite)->Unit(benchmark::kMillisecond);

QString PgInfo(const QString& db) {
  return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
      .arg(qEnvironmentVariable("QX_PG_HOST"), qEnvironmentVariable("QX_PG_PORT"), qEnvironmentVariable("QX_PG_USER"), db);
}

// Opens a connection for this one command and closes it again, also when connecting failed. The
// default database is postgres because CREATE and DROP DATABASE have to be sent from outside the
// database they name.
bool PgAdmin(const QString& sql, const QString& db = QStringLiteral("postgres")) {
  PGconn* c = PQconnectdb(PgInfo(db).toUtf8().constData());
  bool ok = PQstatus(c) == CONNECTION_OK;
  if (ok) {
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
  }
  PQfinish(c);
  return ok;
}

void BM_BusquedaCodigo_PostgreSQL(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QX_PG_HOST") || qEnvironmentVariableIsEmpty("QX_PG_PORT") ||
      qEnvironmentVariableIsEmpty("QX_PG_USER")) {
    state.SkipWithError("no PostgreSQL server: QX_PG_HOST, QX_PG_PORT and QX_PG_USER are not set");
    return;
  }
  ado::RegisterDrivers();
  const QString base = QStringLiteral("qx_bench_busqueda_%1").arg(::getpid());
  // Removes what an earlier process with the same id may have left; the result does not matter, as
  // the CREATE that follows is checked.
  PgAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(base));
  if (!PgAdmin(QStringLiteral("CREATE DATABASE %1").arg(base))) {
    state.SkipWithError("CREATE DATABASE failed");
    return;
  }
  QFile engine(QStringLiteral(QX_SOURCE_DIR "/schema/engine/postgresql.sql"));
  QString error;
  const QString cadena = QStringLiteral("PROVIDER=POSTGRESQL;Server=%1:%2;Database =%3;UId=%4;Pwd=;")
                             .arg(qEnvironmentVariable("QX_PG_HOST"), qEnvironmentVariable("QX_PG_PORT"), base,
                                  qEnvironmentVariable("QX_PG_USER"));
  // The engine script must be applied before Llena creates its tables. From here on failures do
  // not return early, so that every path reaches the final DROP.
  if (!engine.open(QIODevice::ReadOnly) || !PgAdmin(QString::fromUtf8(engine.readAll()), base)) {
    state.SkipWithError("schema/engine/postgresql.sql failed");
  } else if (!Llena(cadena, &error)) {
    state.SkipWithError(error.toStdString().c_str());
  } else {
    // Gives the planner statistics on the freshly loaded rows before the searches are timed.
    PgAdmin(QStringLiteral("ANALYZE"), base);
    Teclas(state, cadena);
  }
  PgAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
}
BENCHMARK(BM_BusquedaCodigo_PostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::CorreConAplicacion(argc, argv, "bench_busqueda"); }
