// The paged grid over a 100,000-row table at 20 rows a page: the first load (count, page list,
// first page), a jump to any page (the last one too), and a search over all pages; and the
// spreadsheet export of 20,000 records of 10 fields to a file, by the module and by the grid
// with its percentage bar. On SQLite and on the PostgreSQL test server.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include "platform/ui/widgets/Estilo.h"
#include "Bases.h"
#include "app/lib/Servicios.h"
#include "controls/ModExportarExcel.h"
#include "controls/widgets/TqDbGrid.h"
#include "platform/ado/Connection.h"
#include "session/ModGlobal.h"

namespace {

QApplication& Aplicacion() {
  static int argc = 1;
  static char nombre[] = "bench_grilla";
  static char* argv[] = {nombre, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  ui::InstalaEstilo();
  return app;
}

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
                       const std::int16_t paginas[] = {g->UltimaPagina(), 2500, 4999, 137};
                       int i = 0;
                       for (auto _ : state) {
                         std::int16_t p = paginas[i++ % 4];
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
