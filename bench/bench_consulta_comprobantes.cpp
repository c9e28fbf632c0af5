// The voucher query window filled offscreen over a large voucher table: 100,000 voucher headers
// of 500 customers (delivery notes, invoices, orders and budgets, most of them closed), 2,000 of
// them delivery notes still pending for one customer. One iteration makes the window for the
// delivery-note query of the loading ("RM/PENDIENTES" with the customer's conditions), runs its
// load (the query and the 2,000 rows written into the list) and discards it. On the embedded
// SQLite file and, when a server is named (QX_PG_HOST/QX_PG_PORT/QX_PG_USER), on PostgreSQL,
// whose tables are analysed once loaded (as the server's own maintenance does after a load).
// The goal: under 300 ms on SQLite (Release).
//
// After the runs the query plan of each engine is printed (which index the database uses), and
// the statement's rows are read twice more, each the best of ten: through the data layer (a
// read-only recordset, every field's value taken) and through the engine's own library (every
// value as its text), counters capa_ms and motor_ms. The goal of the data layer: within twice
// the engine's own read.
#include <benchmark/benchmark.h>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <cstring>

#include "PuestoBench.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/sqlite/Functions.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/ConsultaComprobantes.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"

namespace {

constexpr int kComprobantes = 100000;
constexpr int kPendientes = 2000;
constexpr int kClientes = 500;
const QString kCliente = QStringLiteral("B0001");
const QString kFiltro = QStringLiteral(" CUENTA = 'B0001' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL) and   (ANULADA = 0)");

// The headers, 500 to a statement: the first 2,000 are the customer's pending delivery notes,
// the rest spread over the customers and kinds, closed but for one in ten.
QStringList Filas() {
  const char* tipos[] = {"FC", "RM", "NP", "PR"};
  QStringList filas;
  for (int desde = 0; desde < kComprobantes; desde += 500) {
    QString sql = QStringLiteral(
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, ENCOMODATO, "
        "FINALIZADA, BLOQUEADA, COMPLEMENTARIO, APROBADO, SUCURSAL, NUMERO, LETRA, OBSERVACIONES, FECHAHORA_GRABACION) "
        "VALUES ");
    for (int i = desde; i < desde + 500; ++i) {
      const bool pendiente = i < kPendientes;
      const QString tc = pendiente ? QStringLiteral("RM") : QString::fromLatin1(tipos[i % 4]);
      const QString cuenta = pendiente ? kCliente : QStringLiteral("B%1").arg(i % kClientes + 1, 4, 10, QLatin1Char('0'));
      const QString numero = QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0'));
      const QString fecha = QStringLiteral("%1/%2/2025").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
      if (i > desde) sql += QLatin1Char(',');
      sql += QStringLiteral("('%1', '0077%2R', 0, '%3', '%4', 'CLIENTE %4', %5, 0, 0, %6, 0, 0, 0, '0077', '%2', 'R', "
                            "'ENTREGA %7', '%3 10:00:00')")
                 .arg(tc, numero, fecha, cuenta)
                 .arg(100 + i % 900)
                 .arg(pendiente || i % 10 == 0 ? 0 : 1)
                 .arg(i);
    }
    filas << sql;
  }
  return filas;
}

// libpq's connection text for the bench's PostgreSQL database.
QString InfoPg(const bench::PuestoBench& p) {
  return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
      .arg(bench::PuestoBench::Servidor(), bench::PuestoBench::Puerto(), bench::PuestoBench::Usuario(), p.basePg);
}

void Llena(benchmark::State& state, bench::PuestoBench& p) {
  int filas = 0;
  for (auto _ : state) {
    voucher::FrmConsComprobantes d;
    d.TC = QStringLiteral("RM/PENDIENTES");
    d.Filtro = kFiltro;
    d.Form_Load();
    filas = d.ListView1->CantidadFilas();
    benchmark::DoNotOptimize(filas);
  }
  state.counters["filas"] = filas;
  if (filas != kPendientes) state.SkipWithError("the list does not hold the customer's pending delivery notes");
  // The plan of the statement as the engine reads it after the translation.
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const voucher::consulta::Modo modo = voucher::consulta::SeparaModo(QStringLiteral("RM/PENDIENTES"));
  const QString sql = voucher::consulta::Sentencia(modo, kFiltro, QString(), voucher::consulta::Ajustes{}, db);
  QTextStream err(stderr);
  // The rows through the data layer and through the engine's library, the best of ten each.
  double capa = 1e9, motor = 1e9;
  for (int vez = 0; vez < 10; ++vez) {
    QElapsedTimer t;
    t.start();
    ado::Recordset rs;
    rs.Open(sql, db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly);
    std::size_t valores = 0;
    const int campos = rs.Fields().Count();
    for (; !rs.Eof(); rs.MoveNext()) {
      for (int c = 0; c < campos; ++c) valores += rs.Fields(c).Value().IsNull() ? 0 : 1;
    }
    benchmark::DoNotOptimize(valores);
    capa = std::min(capa, t.nsecsElapsed() / 1e6);
  }
  if (p.motor == bench::Motor::SQLite) {
    sqlite3* c = nullptr;
    if (sqlite3_open_v2(p.archivo.toUtf8().constData(), &c, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      ado::sqlite::FunctionErrors errores;
      ado::sqlite::InstallFunctions(c, &errores);
      const QByteArray texto = ado::dialect::Translate(sql, ado::dialect::Engine::SQLite).toUtf8();
      for (int vez = 0; vez < 10; ++vez) {
        QElapsedTimer t;
        t.start();
        sqlite3_stmt* st = nullptr;
        std::size_t bytes = 0;
        if (sqlite3_prepare_v2(c, texto.constData(), -1, &st, nullptr) == SQLITE_OK) {
          const int n = sqlite3_column_count(st);
          while (sqlite3_step(st) == SQLITE_ROW) {
            for (int k = 0; k < n; ++k) {
              const unsigned char* v = sqlite3_column_text(st, k);
              bytes += v ? std::strlen(reinterpret_cast<const char*>(v)) : 0;
            }
          }
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(bytes);
        motor = std::min(motor, t.nsecsElapsed() / 1e6);
      }
    }
    sqlite3_close(c);
  } else {
    PGconn* c = PQconnectdb(InfoPg(p).toUtf8().constData());
    const QByteArray texto = ado::dialect::Translate(sql, ado::dialect::Engine::PostgreSQL).toUtf8();
    for (int vez = 0; vez < 10 && PQstatus(c) == CONNECTION_OK; ++vez) {
      QElapsedTimer t;
      t.start();
      PGresult* r = PQexec(c, texto.constData());
      std::size_t bytes = 0;
      if (PQresultStatus(r) == PGRES_TUPLES_OK) {
        for (int f = 0; f < PQntuples(r); ++f)
          for (int k = 0; k < PQnfields(r); ++k) bytes += std::strlen(PQgetvalue(r, f, k));
      }
      PQclear(r);
      benchmark::DoNotOptimize(bytes);
      motor = std::min(motor, t.nsecsElapsed() / 1e6);
    }
    PQfinish(c);
  }
  state.counters["capa_ms"] = capa;
  state.counters["motor_ms"] = motor;
  state.counters["veces"] = motor > 0 ? capa / motor : 0;
  err << "Rows read: data layer " << capa << " ms, engine " << motor << " ms\n";
  if (p.motor == bench::Motor::SQLite) {
    sqlite3* c = nullptr;
    if (sqlite3_open_v2(p.archivo.toUtf8().constData(), &c, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      ado::sqlite::FunctionErrors errores;
      ado::sqlite::InstallFunctions(c, &errores);
      const QByteArray texto =
          "EXPLAIN QUERY PLAN " + ado::dialect::Translate(sql, ado::dialect::Engine::SQLite).toUtf8();
      sqlite3_stmt* st = nullptr;
      err << "SQLite plan:\n";
      if (sqlite3_prepare_v2(c, texto.constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
          err << "  " << reinterpret_cast<const char*>(sqlite3_column_text(st, 3)) << "\n";
      } else {
        err << "  " << sqlite3_errmsg(c) << "\n";
      }
      sqlite3_finalize(st);
    }
    sqlite3_close(c);
  } else {
    PGconn* c = PQconnectdb(InfoPg(p).toUtf8().constData());
    const QByteArray texto = "EXPLAIN " + ado::dialect::Translate(sql, ado::dialect::Engine::PostgreSQL).toUtf8();
    PGresult* r = PQexec(c, texto.constData());
    err << "PostgreSQL plan:\n";
    if (PQresultStatus(r) == PGRES_TUPLES_OK) {
      for (int i = 0; i < PQntuples(r); ++i) err << "  " << PQgetvalue(r, i, 0) << "\n";
    } else {
      err << "  " << PQerrorMessage(c) << "\n";
    }
    PQclear(r);
    PQfinish(c);
  }
}

void Corre(benchmark::State& state, bench::Motor motor) {
  bench::PuestoBench p(motor);
  if (!p.CreaBase(QStringLiteral("consulta"), Filas()) || !p.AbreVentana()) {
    state.SkipWithError(p.error.toStdString().c_str());
    return;
  }
  // The loaded vouchers analysed, as the server's own maintenance does after such a load: the
  // data layer's statement and the engine's own are then planned from the same statistics.
  if (motor == bench::Motor::PostgreSQL) {
    PGconn* c = PQconnectdb(InfoPg(p).toUtf8().constData());
    PQclear(PQexec(c, "ANALYZE"));
    PQfinish(c);
  }
  Llena(state, p);
}

void BM_ConsultaComprobantes_SQLite(benchmark::State& state) { Corre(state, bench::Motor::SQLite); }
void BM_ConsultaComprobantes_PostgreSQL(benchmark::State& state) { Corre(state, bench::Motor::PostgreSQL); }

BENCHMARK(BM_ConsultaComprobantes_SQLite)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ConsultaComprobantes_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return bench::CorreBenchmarks(argc, argv); }
