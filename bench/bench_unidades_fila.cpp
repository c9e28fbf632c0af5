// The row rule of the configured units (Stock::ValidaUnidadesFila) over a voucher of 200 article
// lines of 20 articles, each with equivalences to the configured bundle, cubic-metre and kilogram
// units: each line's unit is the article's base unit, so that all three columns are converted
// through the article's equivalences, each search reading the article's S_TA_EQUIV rows in one
// statement. On the embedded SQLite file. Each iteration is one walk of the 200 lines. Counters:
// ms (wall time of a walk), por_fila (statements the engine received per line). Goals: under
// 100 ms a walk, at most 3 statements a line.
#include <benchmark/benchmark.h>

#include <QString>
#include <chrono>

#include "Bases.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/Stock.h"

namespace {

constexpr int kArticulos = 20;
constexpr int kLineas = 200;

QString Codigo(int i) { return util::CodigoSQL(QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0')), 25); }

// The articles (base unit UN) and their equivalences: a bundle of 20, a cubic metre of 40 and a
// unit of 2.5 kilograms, written as the program's masters hold them.
QString Articulos(const QString& cadena) {
  try {
    ado::Connection c;
    c.Open(cadena);
    c.BeginTrans();
    for (int i = 1; i <= kArticulos; ++i) {
      const QString codigo = Codigo(i);
      c.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, IDTIPO) VALUES ('%1', 'ARTICULO %2', 'UN', '   1')")
                    .arg(codigo)
                    .arg(i));
      for (const auto& [u, e, k] : {std::tuple{"BL", "UN", "20"}, std::tuple{"M3", "UN", "40"}, std::tuple{"UN", "KG", "2.5"}})
        c.Execute(QStringLiteral("INSERT INTO S_TA_EQUIV (IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE) VALUES ('%1', '%2', '%3', %4)")
                      .arg(codigo, QString::fromLatin1(u), QString::fromLatin1(e), QString::fromLatin1(k)));
    }
    c.CommitTrans();
    c.Close();
    return QString();
  } catch (const std::exception& ex) {
    return QString::fromUtf8(ex.what());
  }
}

double Enviadas() {
  const ado::driver::DriverConnection* d = ModGlobal::Estado().DbDllPrincipal().gCnn.Driver();
  if (!d) return 0;
  return static_cast<double>(d->traffic().statements + d->traffic().own);
}

void Recorre(benchmark::State& state) {
  session::EstadoConfiguracion& cfg = session::EstadoConfiguracion::Actual();
  cfg.UnidadMedidaBL = QStringLiteral("BL");
  cfg.UnidadMedidaM3 = QStringLiteral("M3");
  cfg.UnidadMedidaKG = QStringLiteral("KG");

  ui::FlexGrid g;
  g.SetCols(120);
  g.SetRows(kLineas + 1);
  for (int r = 1; r <= kLineas; ++r) {
    g.SetTextMatrix(r, ColArticulos::Codigo, Codigo(1 + (r - 1) % kArticulos));
    g.SetTextMatrix(r, ColArticulos::UD, QStringLiteral("UN"));
    g.SetTextMatrix(r, ColArticulos::Cantidad, QString::number(r));
  }
  double ms = 0, sentencias = 0;
  int walks = 0;
  for (auto _ : state) {
    const double antes = Enviadas();
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 1; r <= kLineas; ++r) {
      g.SetRow(r);
      Stock::ValidaUnidadesFila(g);
    }
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    sentencias += Enviadas() - antes;
    ++walks;
  }
  // A line of 40 units: 2 bundles, 1 cubic metre, 100 kilograms.
  g.SetRow(40);
  Stock::ValidaUnidadesFila(g);
  if (util::TextoANumero(g.TextMatrix(40, ColArticulos::AuxCantBL)) != 2 ||
      util::TextoANumero(g.TextMatrix(40, ColArticulos::AuxCantM3)) != 1 ||
      util::TextoANumero(g.TextMatrix(40, ColArticulos::AuxCantKG)) != 100)
    state.SkipWithError("a line's quantities in the configured units are wrong");
  const double porFila = walks ? sentencias / walks / kLineas : 0;
  state.counters["ms"] = benchmark::Counter(walks ? ms / walks : 0);
  state.counters["por_fila"] = benchmark::Counter(porFila);
  std::printf("statements per row: %.2f\n", porFila);
}

void BM_ValidaUnidadesFila_SQLite(benchmark::State& state) {
  bench::EnBaseNueva(state, false, QStringLiteral("unidades"), Articulos, [&] { Recorre(state); });
}
BENCHMARK(BM_ValidaUnidadesFila_SQLite)->Unit(benchmark::kMillisecond);

}  // namespace
