// Five budgets of 100 article lines each, sharing their articles, ticked together and copied into
// one delivery note by the sales window's consolidated selection: the program started as the
// suite's menu starts it (its services registered, the counter user MOSTRADOR, the voucher window
// loaded, shown and active, the delivery-note type chosen, the customer in the header), the
// lookup's list of the customer's pending budgets answered by ticking every row, and the
// window's own routine laying the grids out afresh, copying each budget (its lines less what
// other vouchers applied, repeated articles merged) and listing the sources for the save. On the
// embedded SQLite file and, when QX_PG_HOST / QX_PG_PORT / QX_PG_USER name a server, on
// PostgreSQL (skipped with the reason when none is named).
//
// Each iteration is one load (after an uncounted one that warms the caches). Counters: ms (wall
// time of the load), sent (statements the engine received on the window's connection),
// lecturas_aplicadas (reads of the applied quantities per source) and filas (article rows left).
// Goals: under 1 s on SQLite, the applied quantities read once per source.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QHash>
#include <cstdio>
#include <chrono>
#include <memory>

#include "platform/ui/widgets/ControlesNombrados.h"
#include "FacturaBench.h"
#include "PuestoBench.h"
#include "data/DB_Dll.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/widgets/ListView.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"

namespace {

using Motor = bench::Motor;
using Reloj = std::chrono::steady_clock;

constexpr int kPresupuestos = 5;
constexpr int kLineas = 100;
constexpr int kArticulos = 150;  // each budget takes 100 of them: they share most

// Codes of digits, kept right-aligned in 25 characters as the suite stores them.
QString Codigo(int i) { return QString::number(5000 + i).rightJustified(25); }
QString Presupuesto(int p) { return QStringLiteral("0009%1X").arg(770 + p, 8, 10, QLatin1Char('0')); }

QStringList Filas() {
  QStringList f = bench::FilasFormulario(kPresupuestos * kLineas);
  for (int i = 1; i <= kArticulos; ++i) f << bench::FilasArticulo(Codigo(i), i);
  for (int p = 1; p <= kPresupuestos; ++p) {
    f << QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IDREPARTO, CONDICIONIVA, "
                        "COTIZACION, MONEDA, ANULADA, FINALIZADA, SUCURSAL, NUMERO, LETRA, APROBADO) VALUES ('PR', '%1', 0, "
                        "'15/03/2026', '2102', 'CLIENTE', 0, 1, 1, '1', 0, 0, '0009', '%2', 'X', 1)")
             .arg(Presupuesto(p), Presupuesto(p).mid(4, 8));
    for (int j = 1; j <= kLineas; ++j) {
      const int a = (p * 10 + j) % kArticulos + 1;
      f << QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, DESCRIPCION, "
                          "IDUNIDAD, IDUNIDADBASE, CANTIDAD, CANTIDADUD, EQUIV_UDBASE, IDLISTA, COSTO, IMPORTE, IMPORTE_S_IVA, "
                          "IMPUESTOS, ITC, TOTAL, TOTALFINAL, ALICIVA, EXENTO, IDDEPOSITO) VALUES ('PR', '%1', 0, %2, '%3', "
                          "'ARTICULO %4', '   1', '   1', 2, 2, 1, '   1', 10, %5, %5, 0, 0, %6, %7, 21, 0, '   1')")
               .arg(Presupuesto(p))
               .arg(j)
               .arg(Codigo(a))
               .arg(a)
               .arg(100 + a)
               .arg(2 * (100 + a))
               .arg(2.42 * (100 + a));
    }
  }
  return f;
}

struct Puesto : bench::PuestoBench {
  explicit Puesto(Motor m) : PuestoBench(m) {
    if (!CreaBase(QStringLiteral("carga_consolidada"), Filas()) || !bench::AbrePrograma(*this)) return;
    bool hay = false;
    QComboBox* tipos = ui::ControlDe<QComboBox>(*w, QStringLiteral("CmbTC"));
    for (int i = 0; i < tipos->count() && !hay; ++i) {
      if (tipos->itemText(i).section(QLatin1Char(' '), -1) == QLatin1String("RM")) {
        tipos->setCurrentIndex(i);
        hay = true;
      }
    }
    if (!hay) {
      error = QStringLiteral("no delivery note in the voucher-type box");
      return;
    }
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2102"));
    // The list of pending budgets: every row ticked, accepted.
    operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      if (!d) return 0;
      for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) d->ListView1->Marcar(f, true);
      d->CmdAceptar_Click();
      return 1;
    });
    Db().gCnn.SetStatementTrace([this](const QString& s) {
      if (s.contains(QLatin1String("VT_V_MV_INSUMOS_APLICACION"), Qt::CaseInsensitive)) ++aplicadas;
      if (listar) ++porClase[s.left(s.indexOf(QLatin1String(" WHERE"), 0, Qt::CaseInsensitive)).left(90)];
    });
  }
  ~Puesto() { Db().gCnn.SetStatementTrace(nullptr); }
  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
  static double Enviadas() {
    const ado::driver::DriverConnection* d = Db().gCnn.Driver();
    if (!d) return 0;
    return static_cast<double>(d->traffic().statements + d->traffic().own);
  }
  // One load: wall time, statements, applied-quantity reads; false when the lines did not arrive.
  bool Carga(double& ms, double& sentencias, double& lecturas) {
    const double antes = Enviadas();
    aplicadas = 0;
    const auto t0 = Reloj::now();
    voucher::ComandoCargaPendientes(*w).SeleccionaPendientes(QStringLiteral(" CUENTA = '2102'"), QStringLiteral("PR"));
    ms = std::chrono::duration<double, std::milli>(Reloj::now() - t0).count();
    sentencias = Enviadas() - antes;
    lecturas = aplicadas;
    filas = 0;
    for (int r = 1; r < w->MSFlexGrid2->Rows(); ++r) filas += w->MSFlexGrid2->TextMatrix(r, 0).isEmpty() ? 0 : 1;
    if (filas == 0 || filas > kArticulos) {
      error = QStringLiteral("the budgets' lines did not arrive merged (%1 rows)").arg(filas);
      return false;
    }
    return true;
  }
  int aplicadas = 0;
  int filas = 0;
  // QX_BENCH_SENTENCIAS=1: the statements of the loads counted by their text before WHERE.
  const bool listar = qEnvironmentVariableIsSet("QX_BENCH_SENTENCIAS");
  QHash<QString, int> porClase;
};

void BM_CargaConsolidada(benchmark::State& state, Motor motor) {
  ui::TerminacionDePrueba terminacion(false);
  auto p = std::make_unique<Puesto>(motor);
  if (!p->error.isEmpty()) {
    state.SkipWithError(p->error.toStdString().c_str());
    return;
  }
  double lecturas = 0;
  bench::MediasCarga medias;
  if (!bench::CorreCargas(
          state, [&](double& ms, double& sentencias) { return p->Carga(ms, sentencias, lecturas); },
          [&] { return p->error; }, medias)) {
    return;
  }
  state.counters["ms"] = benchmark::Counter(medias.ms);
  state.counters["sent"] = benchmark::Counter(medias.sentencias);
  state.counters["lecturas_aplicadas"] = benchmark::Counter(lecturas / kPresupuestos);
  state.counters["filas"] = benchmark::Counter(p->filas);
  for (auto it = p->porClase.cbegin(); it != p->porClase.cend(); ++it) {
    if (it.value() >= 100) std::fprintf(stderr, "%7d  %s\n", it.value(), qPrintable(it.key()));
  }
}

BENCHMARK_CAPTURE(BM_CargaConsolidada, SQLite, Motor::SQLite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CargaConsolidada, PostgreSQL, Motor::PostgreSQL)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::CorreBenchmarks(argc, argv); }
