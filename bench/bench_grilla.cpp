// The paged grid over a 100,000-row table at 20 rows a page: the first load (count, page list,
// first page), a jump to any page (the last one too), and a search over all pages; the grid over
// the demo company's articles scaled to 100,000, page 2, the middle page and the last one, each
// beside the engine's own time for the same rows read with LIMIT/OFFSET; and the spreadsheet
// export of 20,000 records of 10 fields to a file, by the module and by the grid with its
// percentage bar. On SQLite and on the PostgreSQL test server.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QApplication>

#include "Aplicacion.h"
#include <QDir>
#include <QElapsedTimer>

#include "platform/ui/widgets/Estilo.h"
#include "Bases.h"
#include "app/lib/Servicios.h"
#include "controls/ModExportarExcel.h"
#include "controls/widgets/TqDbGrid.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/sqlite/Functions.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"

namespace {

using bench::Aplicacion;

// The table of the benchmarks: `filas` rows of 10 fields.
QString Llena(const QString& cadena, int filas) {
  try {
    ado::Connection c;
    c.Open(cadena);
    c.Execute(QStringLiteral("CREATE TABLE GRILLA_BENCH (ID INT NOT NULL PRIMARY KEY, CODIGO VARCHAR(10), NOMBRE VARCHAR(40), "
                             "FAMILIA VARCHAR(10), RUBRO VARCHAR(10), PRECIO NUMERIC(18,2), COSTO NUMERIC(18,2), "
                             "STOCK INT, ALTA DATETIME, OBS VARCHAR(40))"));
    c.BeginTrans();
    for (int i = 1; i <= filas; ++i) {
      c.Execute(QStringLiteral("INSERT INTO GRILLA_BENCH VALUES (%1, 'C%2', 'ARTICULO %2', 'F%3', 'R%4', %5.50, %6.25, %7, "
                               "'%8/05/2024', 'OBSERVACION %1')")
                    .arg(i)
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(i % 40)
                    .arg(i % 12)
                    .arg(i % 900 + 1)
                    .arg(i % 700 + 1)
                    .arg(i % 77)
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0')));
    }
    c.CommitTrans();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  return {};
}

const QString kSql = QStringLiteral("SELECT ID, CODIGO, NOMBRE, FAMILIA, RUBRO, PRECIO, COSTO, STOCK, ALTA, OBS FROM GRILLA_BENCH ORDER BY ID");

std::unique_ptr<controls::TqDbGrid> Grilla() {
  auto g = std::make_unique<controls::TqDbGrid>();
  g->Setsql(kSql);
  g->SetPrimaryKey(QStringLiteral("ID"));
  g->SetPageSizeValor(20);
  g->SetAnchoColFijo(true);
  return g;
}

void PrimeraPagina(benchmark::State& state) {
  Aplicacion();
  app::PuestoAislado puesto;
  bench::EnBaseNueva(state, state.range(0) == 1, QStringLiteral("grilla1"), [](const QString& c) { return Llena(c, 100000); },
                     [&] {
                       int paginas = 0;
                       for (auto _ : state) {
                         auto g = Grilla();
                         g->LoadTqDBGrid();
                         paginas = g->UltimaPagina();
                       }
                       state.counters["paginas"] = paginas;
                     });
}
BENCHMARK(PrimeraPagina)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void CualquierPagina(benchmark::State& state) {
  Aplicacion();
  app::PuestoAislado puesto;
  bench::EnBaseNueva(state, state.range(0) == 1, QStringLiteral("grilla2"), [](const QString& c) { return Llena(c, 100000); },
                     [&] {
                       auto g = Grilla();
                       g->LoadTqDBGrid();
                       const std::int32_t paginas[] = {g->UltimaPagina(), 2500, 4999, 137};
                       int i = 0;
                       for (auto _ : state) {
                         std::int32_t p = paginas[i++ % 4];
                         g->CargarPagina(p);
                         benchmark::DoNotOptimize(g->MsFlexGrid().Rows());
                       }
                       state.counters["ultima"] = g->UltimaPagina();
                     });
}
BENCHMARK(CualquierPagina)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BusquedaTodasLasPaginas(benchmark::State& state) {
  Aplicacion();
  app::PuestoAislado puesto;
  bench::EnBaseNueva(state, state.range(0) == 1, QStringLiteral("grilla3"), [](const QString& c) { return Llena(c, 100000); },
                     [&] {
                       auto g = Grilla();
                       g->LoadTqDBGrid();
                       g->CboFiltroCampo->setCurrentIndex(g->CboFiltroCampo->findText(QStringLiteral("NOMBRE")));
                       int halladas = 0;
                       for (auto _ : state) {
                         state.PauseTiming();
                         g->Toolbar1_ButtonClick(QStringLiteral("ACTUALIZAR"));
                         g->txtBuscar->setText(QStringLiteral("0777"));
                         state.ResumeTiming();
                         g->EjecutaBusqueda();
                         halladas = g->Estado().mTotalRegistros;
                       }
                       state.counters["filas"] = halladas;
                     });
}
BENCHMARK(BusquedaTodasLasPaginas)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The demo company's articles made 100,000: the demo's own and new ones, each in a family and a
// category of the demo, with a cost, written 500 rows a statement.
constexpr int kArticulos = 100000;

QString EscalaArticulos(const QString& cadena) {
  try {
    ado::Connection c;
    c.Open(cadena);
    const int demo = static_cast<int>(vb::CLng(c.Execute(QStringLiteral("SELECT COUNT(*) FROM V_MA_ARTICULOS"))->Fields(0).Value()));
    c.BeginTrans();
    QString fila;
    for (int i = 1, escritas = 0; i <= kArticulos - demo; ++i) {
      fila += (escritas++ == 0 ? QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA, IDRUBRO, COSTO) VALUES ")
                               : QStringLiteral(", ")) +
              QStringLiteral("('B%1', 'ARTICULO ESCALADO %1', NULL, NULL, %2.25)").arg(i, 6, 10, QLatin1Char('0')).arg(i % 900 + 1);
      if (escritas == 500 || i == kArticulos - demo) {
        c.Execute(fila);
        fila.clear();
        escritas = 0;
      }
    }
    c.CommitTrans();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  return {};
}

// The milliseconds of one read of the engine text by the engine's own library (the best of
// `veces`); -1 when it gives no row.
double LecturaCruda(bool postgres, const QString& texto, int veces) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const QByteArray sql = texto.toUtf8();
  double mejor = 1e9;
  QElapsedTimer t;
  if (!postgres) {
    sqlite3* c = nullptr;
    sqlite3_open_v2(db.gDBName.toUtf8().constData(), &c, SQLITE_OPEN_READONLY, nullptr);
    ado::sqlite::FunctionErrors errores;
    ado::sqlite::InstallFunctions(c, &errores);
    for (int v = 0; v < veces; ++v) {
      t.start();
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(c, sql.constData(), -1, &st, nullptr);
      int filas = 0;
      while (sqlite3_step(st) == SQLITE_ROW) {
        for (int k = 0; k < sqlite3_column_count(st); ++k) benchmark::DoNotOptimize(sqlite3_column_text(st, k));
        ++filas;
      }
      sqlite3_finalize(st);
      mejor = std::min(mejor, t.nsecsElapsed() / 1e6);
      if (filas == 0) return -1;
    }
    sqlite3_close(c);
    return mejor;
  }
  const QStringList servidor = db.gServidor.split(QLatin1Char(':'));
  const QByteArray info = QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
                              .arg(servidor.value(0), servidor.value(1), db.gUsuario, db.gDBName)
                              .toUtf8();
  PGconn* c = PQconnectdb(info.constData());
  for (int v = 0; v < veces; ++v) {
    t.start();
    PGresult* r = PQexec(c, sql.constData());
    const int filas = PQntuples(r);
    for (int f = 0; f < filas; ++f)
      for (int k = 0; k < PQnfields(r); ++k) benchmark::DoNotOptimize(PQgetvalue(r, f, k));
    PQclear(r);
    mejor = std::min(mejor, t.nsecsElapsed() / 1e6);
    if (filas == 0) return -1;
  }
  PQfinish(c);
  return mejor;
}

// The engine text that the connection sends for the SQL Server text `sql`: translated with the
// connection's own knowledge of the tables (a catalogue read through its driver, lent for it).
QString TextoDelMotor(const QString& sql, bool postgres) {
  ado::Connection& cnn = ModGlobal::Estado().DbDllPrincipal().gCnn;
  struct Prestado {
    std::unique_ptr<ado::driver::DriverConnection> driver;
    ~Prestado() { (void)driver.release(); }  // the connection's own: given back, never deleted
  } prestado{std::unique_ptr<ado::driver::DriverConnection>(cnn.Driver())};
  ado::DriverCatalog catalogo(&prestado.driver);
  return ado::dialect::Translate(sql, postgres ? ado::dialect::Engine::PostgreSQL : ado::dialect::Engine::SQLite,
                                 cnn.DefaultDatabase(), &catalogo);
}

// One page of the grid over the scaled articles, as the demo's grid window shows them (the
// statement, key and page size of its host): the program's time per page load (best of the
// iterations, as "programa_ms"), and beside it the engine's own LIMIT/OFFSET read of the same
// rows ("crudo_ms") and their ratio, the engine's own read of the very text the program sends for
// the page ("sentencia_ms": its window over the keys and its select list, whose money column is
// cast to two decimals as the grid shows it), and the engine's time for the grid's statement in
// the form it had before the engines' page window ("not_in_ms"). Pages 2, 2502 (the middle) and
// the last, 5000.
void PaginaArticulos(benchmark::State& state) {
  Aplicacion();
  app::PuestoAislado puesto;
  const bool postgres = state.range(0) == 1;
  const std::int32_t pedida = static_cast<std::int32_t>(state.range(1));
  bench::EnBaseNueva(
      state, postgres, QStringLiteral("articulos%1").arg(pedida), [](const QString& c) { return EscalaArticulos(c); },
      [&] {
        controls::TqDbGrid g;
        g.resize(876, 374);
        g.Setsql(QStringLiteral("SELECT IDARTICULO, DESCRIPCION, IDFAMILIA, IDRUBRO, COSTO FROM V_MA_ARTICULOS ORDER BY IDARTICULO"));
        g.SetPrimaryKey(QStringLiteral("IDARTICULO"));
        g.SetPageSizeValor(20);
        g.SetFind(2);
        g.SetOrder(1);
        g.LoadTqDBGrid();
        const std::int32_t pagina = pedida > 0 ? pedida : g.UltimaPagina();
        const std::int32_t otra = pagina == 1 ? 2 : 1;
        double mejor = 1e9;
        QElapsedTimer t;
        for (auto _ : state) {
          state.PauseTiming();
          std::int32_t antes = otra;
          g.CargarPagina(antes);  // so that the page is loaded anew
          std::int32_t p = pagina;
          state.ResumeTiming();
          t.start();
          g.CargarPagina(p);
          mejor = std::min(mejor, t.nsecsElapsed() / 1e6);
          benchmark::DoNotOptimize(g.MsFlexGrid().Rows());
        }
        if (g.PaginaActual() != pagina || g.MsFlexGrid().Rows() != 21) {
          state.SkipWithError("the page was not shown");
          return;
        }
        // The same rows with LIMIT/OFFSET over the key's order, and the grid's own page statement
        // as it was sent before the engines' page window (the NOT IN form translated as it stands).
        const double crudo = LecturaCruda(
            postgres,
            QStringLiteral("SELECT IDARTICULO, DESCRIPCION, IDFAMILIA, IDRUBRO, COSTO FROM V_MA_ARTICULOS "
                           "ORDER BY IDARTICULO LIMIT 20 OFFSET %1")
                .arg((pagina - 1) * 20),
            20);
        const double sentencia = LecturaCruda(postgres, TextoDelMotor(g.UltimaSentencia(), postgres), 20);
        const double notIn = LecturaCruda(
            postgres,
            ado::dialect::Translate(g.UltimaSentencia(), postgres ? ado::dialect::Engine::PostgreSQL : ado::dialect::Engine::SQLite),
            3);
        state.counters["pagina"] = pagina;
        state.counters["programa_ms"] = mejor;
        state.counters["crudo_ms"] = crudo;
        state.counters["razon"] = crudo > 0 ? mejor / crudo : 0;
        state.counters["sentencia_ms"] = sentencia;
        state.counters["not_in_ms"] = notIn;
        if (qEnvironmentVariableIsSet("QX_BENCH_SQL")) fprintf(stderr, "%s\n", qPrintable(g.UltimaSentencia()));
      },
      {QStringLiteral("--demo")});
}
BENCHMARK(PaginaArticulos)
    ->ArgNames({"pg", "pagina"})
    ->Args({0, 2})->Args({0, 2502})->Args({0, 0})
    ->Args({1, 2})->Args({1, 2502})->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void ExportaRecordset(benchmark::State& state) {
  Aplicacion();
  app::PuestoAislado puesto;
  bench::EnBaseNueva(state, state.range(0) == 1, QStringLiteral("grilla4"), [](const QString& c) { return Llena(c, 20000); },
                     [&] {
                       const QString archivo = puesto.CarpetaDatos() + QStringLiteral("exportacion.xlsx");
                       for (auto _ : state) {
                         QString sql = QStringLiteral("SELECT CODIGO, NOMBRE, FAMILIA, RUBRO, PRECIO, COSTO, STOCK, ALTA, OBS, "
                                                      "ID AS NUMERO FROM GRILLA_BENCH ORDER BY ID");
                         QString t, t1, nombre = archivo;
                         ModExportarExcel::ExportarExcelPorRS(sql, false, t, t1, nombre, {}, 0, QStringLiteral("PRECIO"));
                       }
                       state.counters["bytes"] = static_cast<double>(QFileInfo(archivo).size());
                     });
}
BENCHMARK(ExportaRecordset)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The grid's own export of the same records, with its percentage bar drawn on the control's
// message picture and events let run at every field, to a file.
void ExportaConBarra(benchmark::State& state) {
  Aplicacion();
  app::PuestoAislado puesto;
  bench::EnBaseNueva(state, state.range(0) == 1, QStringLiteral("grilla5"), [](const QString& c) { return Llena(c, 20000); },
                     [&] {
                       const QString archivo = puesto.CarpetaDatos() + QStringLiteral("exportacion_barra.xlsx");
                       auto g = Grilla();
                       g->resize(900, 400);
                       for (auto _ : state) {
                         QString sql = QStringLiteral("SELECT CODIGO, NOMBRE, FAMILIA, RUBRO, PRECIO, COSTO, STOCK, ALTA, OBS, "
                                                      "ID AS NUMERO FROM GRILLA_BENCH ORDER BY ID");
                         QString t, t1, nombre = archivo;
                         g->ExportarExcelPorRsOSCX(sql, false, t, t1, nombre, g->PicMsg, 0, QStringLiteral("PRECIO"));
                       }
                       state.counters["bytes"] = static_cast<double>(QFileInfo(archivo).size());
                     });
}
BENCHMARK(ExportaConBarra)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::CorreConAplicacion(argc, argv, "bench_grilla"); }
