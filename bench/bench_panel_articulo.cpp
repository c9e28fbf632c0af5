// The article information panel beside the voucher window: the load of an article with stock in
// 20 deposits (each with a pending purchase order) and an offer in force, the statements it sends
// counted ("sentencias"); and moves between the cells of one article's line, which send none. On
// the embedded SQLite file and, when a server is named (QX_PG_HOST, QX_PG_PORT, QX_PG_USER), on
// PostgreSQL. Goal on SQLite: under 30 ms a load.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include "Aplicacion.h"
#include "platform/ui/widgets/Estilo.h"
#include "Bases.h"
#include "articles/widgets/frmDatosImagen.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"

namespace {

constexpr int kDepositos = 20;

using bench::Aplicacion;

// Fills the new database through a connection of its own and returns an empty string, or the
// exception's text when a statement fails. The commit comes last, so it is reached only when every
// insert went through.
QString Filas(const QString& cadena) {
  try {
    ado::Connection c;
    c.Open(cadena);
    c.BeginTrans();
    const QString art = util::CodigoSQL(QStringLiteral("3651"), 25);
    c.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, CODIGOBARRA, PRESENTACION, "
                             "STOCKOFERTA, PUNTOPEDIDO, PUNTOMAXIMO) VALUES ('%1', 'TALADRO', '   1', '779', 'CAJA', 15, 5, "
                             "40)")
                  .arg(art));
    c.Execute(QStringLiteral("INSERT INTO V_TA_UNIDAD (IDUNIDAD, DESCRIPCION) VALUES ('   1', 'UNIDAD')"));
    // The offer price of 90 against the list's 100 runs from 2020 to the end of 2099, so the
    // result does not depend on the day of the run.
    c.Execute(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA, PRECIO5, FHOFERTADESDE, "
                             "FHOFERTAHASTA) VALUES ('   1', '%1', 100, 'V', 90, '01/01/2020', '31/12/2099')")
                  .arg(art));
    // Deposit d holds d units, so the stocks differ from row to row and add up to 210 over the 20
    // deposits.
    for (int d = 1; d <= kDepositos; ++d) {
      const QString dep = util::CodigoSQL(QString::number(d), 4);
      c.Execute(QStringLiteral("INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD, CANTIDADKG) VALUES ('%1', '%2', "
                               "%3, 0)")
                    .arg(art, dep)
                    .arg(d));
      // Four digits, the number padded to eight and a letter: deposit 7 gives 000100000007X.
      // Header and line below share this key, with the type OC and the account P1.
      const QString oc = QStringLiteral("0001%1X").arg(d, 8, 10, QLatin1Char('0'));
      c.Execute(QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, FECHAENTREGA) VALUES ('OC', '%1', "
                               "'P1', '01/03/2025', '15/03/2025')")
                    .arg(oc));
      c.Execute(QStringLiteral("INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, CUENTA, IDARTICULO, IDUNIDAD, IDUNIDADBASE, "
                               "CANTIDAD, CANTIDADUD, CANTIDADAFACTURAR, IDDEPOSITO) VALUES ('OC', '%1', 'P1', '%2', '   1', "
                               "'   1', 5, 5, 5, '%3')")
                    .arg(oc, art, dep));
    }
    c.CommitTrans();
    c.Close();
    return QString();
  } catch (const std::exception& ex) {
    return QString::fromUtf8(ex.what());
  }
}

// Measures one of two cases: with mismoArticulo false each iteration loads the article from
// scratch; with true the article is already on the panel and the same call is repeated.
void Carga(benchmark::State& state, bool mismoArticulo) {
  Aplicacion();
  articles::frmDatosImagen panel;
  panel.Form_Load();
  int sentencias = 0;
  // The callback holds a reference to the local counter, while the connection belongs to the
  // global state and outlives this function; hence the trace is removed after the loop.
  ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace([&](const QString&) { ++sentencias; });
  bool masivo = false;
  QString codigo = QStringLiteral("3651");
  if (mismoArticulo) panel.cargarArticulo(codigo, QStringLiteral("1"), masivo);
  // Drops what the form's load and the first load above sent, so that only the loop's statements
  // count.
  sentencias = 0;
  for (auto _ : state) {
    // Forgetting the current article forces a full load; otherwise every iteration after the first
    // would measure the same-article case.
    if (!mismoArticulo) panel.ArticuloActual.clear();
    // Set again before each call, so that nothing the call may leave in the variable reaches the
    // next iteration.
    codigo = QStringLiteral("3651");
    panel.cargarArticulo(codigo, QStringLiteral("1"), masivo);
  }
  ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace(nullptr);
  // A panel with fewer rows than deposits fails the run, so a load that found nothing cannot pass
  // for a fast one.
  if (!mismoArticulo && panel.MSFlexGrid1.Rows() < kDepositos) state.SkipWithError("the panel shows no stock rows");
  // The library divides the total by the iterations: 60 statements over 10 loads would show as 6.
  state.counters["sentencias"] = benchmark::Counter(sentencias, benchmark::Counter::kAvgIterations);
}

void BM_PanelArticulo_SQLite(benchmark::State& state) {
  bench::EnBaseNueva(state, false, QStringLiteral("panel"), Filas, [&] { Carga(state, false); });
}
BENCHMARK(BM_PanelArticulo_SQLite)->Unit(benchmark::kMillisecond);

void BM_PanelArticuloMismaLinea_SQLite(benchmark::State& state) {
  bench::EnBaseNueva(state, false, QStringLiteral("panel"), Filas, [&] { Carga(state, true); });
}
// Reported in microseconds, since this case sends no statements and would be a tiny fraction of a
// millisecond.
BENCHMARK(BM_PanelArticuloMismaLinea_SQLite)->Unit(benchmark::kMicrosecond);

void BM_PanelArticulo_PostgreSQL(benchmark::State& state) {
  // The flag true asks for PostgreSQL where the runs above pass false for SQLite; rows and
  // measurement are the same, so the figures compare directly.
  bench::EnBaseNueva(state, true, QStringLiteral("panel"), Filas, [&] { Carga(state, false); });
}
BENCHMARK(BM_PanelArticulo_PostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::CorreConAplicacion(argc, argv, "bench_panel_articulo"); }
