// The day's totals of one cash box (CierreAperturaCaja::CalculaTotalesCaja) and its X and Z close
// (CierreZ, its print rows written and its report handed to a printer that keeps nothing) over a
// journal of 200,000 lines, 2,000 of them the box's lines of the day, the rest other boxes and
// days. On the embedded SQLite file and, when a server is named (QX_PG_HOST, QX_PG_PORT,
// QX_PG_USER), on PostgreSQL. Goal on both: under 50 ms a calculation. Counter "sentencias": the
// statements the engine received per calculation or close; "lecturas_diario": those of them that
// read the journal lines (MV_ASIENTOS or the views over it).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <unistd.h>

#include "Bases.h"
#include "cash/CierreAperturaCaja.h"
#include "platform/ado/driver/Driver.h"
#include "voucher/engine/ast.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "session/ModGlobal.h"

namespace {

constexpr int kLineas = 200000;
constexpr int kPorSentencia = 1000;
constexpr int kDeLaCaja = 2000;

// The journal lines, a thousand to a statement, in one transaction: every hundredth line is of
// box 3341 on 15/06/2026 (cash, card, expense and sales lines), the others of ten other boxes
// over twenty days.
QString Diario(const QString& cadena) {
  try {
    ado::Connection c;
    c.Open(cadena);
    c.BeginTrans();
    c.Execute(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MEDIODEPAGO) VALUES ('1.1.01', 'CAJA', "
                             "'EF', 'EF'), ('1.1.06', 'TARJETA', 'TD', 'TJ'), ('5.3341', 'GASTOS', '', NULL)"));
    c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', "
                             "'MEDIODEPAGOCONTADO', 'EF', '', 0), ('DATOS', 'GOUR_CUENTAEGRESO', '5.3341', '', 0)"));
    const char* cuentas[] = {"1.1.01", "1.1.06", "5.3341", "1001"};
    const char* tipos[] = {"FC", "CBCT", "EGR", "FC"};
    for (int desde = 0; desde < kLineas; desde += kPorSentencia) {
      QString sql = QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], "
                                   "IMPORTE, IDCAJAS, LIVA_TIPO) VALUES ");
      for (int i = desde; i < desde + kPorSentencia; ++i) {
        const bool deLaCaja = i % (kLineas / kDeLaCaja) == 0;
        const int k = (i / 7) % 4;
        if (i > desde) sql += QLatin1Char(',');
        sql += QStringLiteral("('%1', '%2', '0001', '%3', 'X', %4, '%5/06/2026', '%6', %7, '%8', %9)")
                   .arg(QString::fromLatin1(cuentas[k]), QString::fromLatin1(tipos[k]))
                   .arg(i, 8, 10, QLatin1Char('0'))
                   .arg(k == 3 ? 1 : 2)
                   .arg(deLaCaja ? 15 : 1 + i % 20, 2, 10, QLatin1Char('0'))
                   .arg(k == 0 && i % 3 == 0 ? QStringLiteral("H") : QStringLiteral("D"))
                   .arg(10 + i % 90)
                   .arg(deLaCaja ? QStringLiteral("3341") : QStringLiteral("%1").arg(i % 10, 4, 10, QLatin1Char(' ')))
                   .arg(k == 3 ? QStringLiteral("'Ventas'") : QStringLiteral("NULL"));
      }
      c.Execute(sql);
    }
    c.CommitTrans();
    c.Close();
    return QString();
  } catch (const std::exception& ex) {
    return QString::fromUtf8(ex.what());
  }
}

// The statements the engine received on the main connection so far.
double Sentencias() {
  const ado::driver::DriverConnection* c = ModGlobal::Estado().DbDllPrincipal().gCnn.Driver();
  return c ? static_cast<double>(c->traffic().statements + c->traffic().own) : 0;
}

// The statements sent on the main connection while `f` runs, and how many of them read the journal.
struct Traza {
  QStringList sentencias;
  Traza() {
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace([this](const QString& s) { sentencias << s; });
  }
  ~Traza() { ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace(nullptr); }
  int DelDiario() const {
    int n = 0;
    for (const QString& s : sentencias)
      for (const char* t : {"MV_ASIENTOS", "LibroIvaVentas", "v_cobranzasporusuario", "VT_CONSOLIDADO_CAJA"})
        if (s.contains(QLatin1String(t), Qt::CaseInsensitive)) {
          ++n;
          break;
        }
    return n;
  }
};

// The counters of the statements per run of the loop.
void Cuenta(benchmark::State& state, double sentencias, int diario) {
  const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["sentencias"] = sentencias / n;
  state.counters["lecturas_diario"] = diario / n;
}

void Calcula(benchmark::State& state) {
  double sentencias = 0;
  int diario = 0;
  for (auto _ : state) {
    const double antes = Sentencias();
    Traza traza;
    const auto t = CierreAperturaCaja::CalculaTotalesCaja(QStringLiteral("3341"), QStringLiteral("15/06/2026"));
    sentencias += Sentencias() - antes;
    diario += traza.DelDiario();
    if (!t.completos || t.TotalEfectivo == vb::Currency()) {
      state.SkipWithError("the box's totals were not read");
      break;
    }
    benchmark::DoNotOptimize(t);
  }
  Cuenta(state, sentencias, diario);
}

// The report printer of the closes: asked to print, it keeps nothing.
class ImpresorMudo : public ast::ImpresorAsientos {
 public:
  void SetDestino(Destino) override {}
  void SetOpcionImpresion(bool) override {}
  void ImprimirReporte(const QString&, const QStringList&, const QString&, const QString&, const QStringList&, const QString&,
                       const QString&, const QString&) override {
    ++impresiones;
  }
  void Finaliza(int) override {}
  int impresiones = 0;
};

// The X (z false) or Z close of box 3341 for the day, again and again (a Z close closes the row
// again with fresh totals).
void Cierra(benchmark::State& state, bool z) {
  auto& e = ModGlobal::Estado();
  e.UsuarioActual = QStringLiteral("CAJERO");
  e.CajaActual = QStringLiteral("3341");
  e.ClavePCUsuario = QStringLiteral("CAJA01|BENCH");
  auto impresor = std::make_shared<ImpresorMudo>();
  ast::EstadoAst::Actual().impresor = impresor;
  double sentencias = 0;
  int diario = 0;
  for (auto _ : state) {
    const double antes = Sentencias();
    Traza traza;
    QString caja;
    const int impresas = impresor->impresiones;
    const bool bien = CierreAperturaCaja::CierreZ(z, caja, QStringLiteral("15/06/2026"), false);
    sentencias += Sentencias() - antes;
    diario += traza.DelDiario();
    if (!bien || impresor->impresiones != impresas + 1) {
      state.SkipWithError("the close was not printed");
      break;
    }
  }
  Cuenta(state, sentencias, diario);
  ast::EstadoAst::Actual().Reset();
}

void BM_CalculaTotalesCaja_SQLite(benchmark::State& state) {
  bench::EnBaseNueva(state, false, QStringLiteral("caja"), Diario, [&] { Calcula(state); });
}
BENCHMARK(BM_CalculaTotalesCaja_SQLite)->Unit(benchmark::kMillisecond);

void BM_CalculaTotalesCaja_PostgreSQL(benchmark::State& state) {
  bench::EnBaseNueva(state, true, QStringLiteral("caja"), Diario, [&] { Calcula(state); });
}
BENCHMARK(BM_CalculaTotalesCaja_PostgreSQL)->Unit(benchmark::kMillisecond);

void BM_CierreX_SQLite(benchmark::State& state) {
  bench::EnBaseNueva(state, false, QStringLiteral("caja"), Diario, [&] { Cierra(state, false); });
}
BENCHMARK(BM_CierreX_SQLite)->Unit(benchmark::kMillisecond);

void BM_CierreZ_SQLite(benchmark::State& state) {
  bench::EnBaseNueva(state, false, QStringLiteral("caja"), Diario, [&] { Cierra(state, true); });
}
BENCHMARK(BM_CierreZ_SQLite)->Unit(benchmark::kMillisecond);

void BM_CierreX_PostgreSQL(benchmark::State& state) {
  bench::EnBaseNueva(state, true, QStringLiteral("caja"), Diario, [&] { Cierra(state, false); });
}
BENCHMARK(BM_CierreX_PostgreSQL)->Unit(benchmark::kMillisecond);

void BM_CierreZ_PostgreSQL(benchmark::State& state) {
  bench::EnBaseNueva(state, true, QStringLiteral("caja"), Diario, [&] { Cierra(state, true); });
}
BENCHMARK(BM_CierreZ_PostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace
