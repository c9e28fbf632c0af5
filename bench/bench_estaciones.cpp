// Saves under several workstations at once, on PostgreSQL: 1, 4 and 16 workstations (each a
// process of this program, started as the suite's menu starts it, with its own voucher window and
// connection) save 100-line invoices on account (FacturaBench.h) of one type and point of sale on
// one database at the same time with F2 (the totals window accepted as it comes), pressing it
// again whenever the save tells of a duplicated or already stored number or the database refused
// the save. Counters:
// "grabaciones_por_s", the vouchers stored per second by all the workstations together (from the
// moment all windows are open to the last commit); "colisiones_por_grabacion", for each voucher
// stored, the attempts at the database that did not commit for a taken number and the saves
// refused for a number taken meanwhile; "fallidas", the attempts the database refused otherwise,
// "interbloqueos" (deadlocks) among them; a line per run prints them. The benchmark fails when
// the database does not hold every voucher the workstations were told stored.
// Needs QX_PG_HOST / QX_PG_PORT / QX_PG_USER (scripts/bench starts a server).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "FacturaBench.h"
#include "PuestoBench.h"
#include "app/lib/Servicios.h"
#include "platform/ado/Connection.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Conversion.h"

namespace {

constexpr int kPorPuesto = 8;   // invoices each workstation saves
constexpr int kLineas = 100;    // article lines of each invoice
const QDate kFecha = bench::kFechaFactura;

const char* const kVarCadena = "QX_ESTACION_CADENA";
const char* const kVarBase = "QX_ESTACION_BASE";
const char* const kVarCarpeta = "QX_ESTACION_CARPETA";
const char* const kVarPuesto = "QX_ESTACION_PUESTO";

QString Var(const char* nombre) { return qEnvironmentVariable(nombre); }

// ---- one workstation (a process of its own) ------------------------------------------------

// Saves kPorPuesto invoices once the start file is there, each with the save command GRABAR,
// pressed again when the command tells of a duplicated or already stored number, or when the
// database refused the save (a deadlock, any other failure of the script or its commit; told on
// standard error); prints "<stored> <collisions> <failed> <deadlocks>" (collisions: the attempts
// at the database that did not commit for a taken number and the saves refused for one; failed:
// the attempts the database refused otherwise, deadlocks among them), or "falla <why>" and ends
// with 2 (a refusal before the database, or too many attempts).
int Estacion() {
  const QString carpeta = Var(kVarCarpeta);
  app::PuestoAislado::Opciones o;
  o.nombrePC = QStringLiteral("caja") + Var(kVarPuesto);
  o.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  o.ahora = QDateTime(kFecha, QTime(10, 30, 0));
  app::PuestoAislado aislado(o);
  // The window's close ends the program through the termination hook: here that is recorded.
  ui::TerminacionDePrueba terminacion(false);
  bench::PuestoBench p(bench::Motor::PostgreSQL);
  p.cadena = Var(kVarCadena);
  if (!bench::AbrePrograma(p, Var(kVarBase)) || !bench::EligeFactura(*p.w)) {
    std::printf("falla %s\n", qPrintable(p.error.isEmpty() ? QStringLiteral("no invoice in the type box") : p.error));
    return 2;
  }
  voucher::FrmMvVentas& w = *p.w;
  bench::AceptaVentanaTotales(p.operador);
  bench::PuntosGrabacion intentos;
  bench::PreparaFactura(w, kLineas);
  w.AsignarNumeroComprobante(false);
  QFile(carpeta + QStringLiteral("/listo-") + Var(kVarPuesto)).open(QIODevice::WriteOnly);
  while (!QFile::exists(carpeta + QStringLiteral("/ya"))) QThread::msleep(5);
  int rechazos = 0, fallidas = 0, interbloqueos = 0;
  while (intentos.commits < kPorPuesto) {
    p.operador.Limpiar();
    const int antes = intentos.commits;
    const int scripts = intentos.scripts;
    bench::Activa(w);
    bench::Tecla(&w, Qt::Key_F2);
    if (intentos.commits > antes) {
      // Stored: the window holds the next voucher.
      bench::PreparaFactura(w, kLineas);
      continue;
    }
    const QString mensajes = p.operador.Mensajes().join(QLatin1Char('|'));
    const bool cargado = mensajes.contains(QLatin1String("ya ha Sido Cargado"), Qt::CaseInsensitive) ||
                         mensajes.contains(QLatin1String("ya fue Cargado"), Qt::CaseInsensitive);
    const bool duplicada = mensajes.contains(QLatin1String("numeracion duplicada"), Qt::CaseInsensitive);
    // The script went and the database refused it: for its number (taken meanwhile) or otherwise.
    const int nativo = intentos.scripts > scripts ? w.Grabacion.ErrorNativo : 0;
    const bool tomada = nativo == ado::native::kDuplicateKey || nativo == ado::native::kDuplicateIndexKey;
    const bool fallida = !cargado && !duplicada && !tomada && nativo != 0;
    if ((!cargado && !duplicada && !tomada && !fallida) || intentos.scripts + rechazos > 1000 * kPorPuesto) {
      std::printf("falla %s\n", qPrintable(mensajes.simplified()));
      return 2;
    }
    if (cargado) ++rechazos;
    if (fallida) {
      ++fallidas;
      if (nativo == ado::native::kDeadlock) ++interbloqueos;
      std::fprintf(stderr, "puesto %s: grabacion rechazada (%d): %s\n", qPrintable(Var(kVarPuesto)), nativo,
                   qPrintable(mensajes.simplified().left(300)));
    }
  }
  w.hide();
  std::printf("%d %d %d %d\n", intentos.commits, intentos.scripts - intentos.commits + rechazos - fallidas, fallidas,
              interbloqueos);
  return 0;
}

// ---- the benchmark -------------------------------------------------------------------------

void BM_Estaciones(benchmark::State& state) {
  const int puestos = static_cast<int>(state.range(0));
  bench::PuestoBench base(bench::Motor::PostgreSQL);
  if (!base.CreaBase(QStringLiteral("estaciones"), bench::FilasFacturas(kLineas))) {
    state.SkipWithError(base.error.toStdString().c_str());
    return;
  }
  double segundos = 0;
  long grabados = 0, colisiones = 0, fallidas = 0, interbloqueos = 0;
  for (auto _ : state) {
    QTemporaryDir carpeta;
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int n = 0; n < puestos; ++n) {
      auto pr = std::make_unique<QProcess>();
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QString::fromLatin1(kVarCadena), base.cadena);
      env.insert(QString::fromLatin1(kVarBase), base.basePg);
      env.insert(QString::fromLatin1(kVarCarpeta), carpeta.path());
      env.insert(QString::fromLatin1(kVarPuesto), QString::number(n));
      pr->setProcessEnvironment(env);
      pr->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      pr->start(QCoreApplication::applicationFilePath(), {});
      procesos.push_back(std::move(pr));
    }
    // Every window open before the clock starts.
    for (int i = 0; i < 6000; ++i) {
      int listos = 0;
      for (int n = 0; n < puestos; ++n) listos += QFile::exists(carpeta.path() + QStringLiteral("/listo-") + QString::number(n));
      if (listos == puestos) break;
      QThread::msleep(10);
    }
    QElapsedTimer reloj;
    reloj.start();
    QFile(carpeta.path() + QStringLiteral("/ya")).open(QIODevice::WriteOnly);
    bool bien = true;
    for (auto& pr : procesos) {
      bien = pr->waitForFinished(600000) && pr->exitCode() == 0 && bien;
      const QStringList salida = QString::fromUtf8(pr->readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
      if (salida.value(0) == QLatin1String("falla")) {
        state.SkipWithError(salida.join(QLatin1Char(' ')).toStdString().c_str());
        return;
      }
      grabados += salida.value(0).toLong();
      colisiones += salida.value(1).toLong();
      fallidas += salida.value(2).toLong();
      interbloqueos += salida.value(3).toLong();
    }
    const double s = static_cast<double>(reloj.nsecsElapsed()) / 1e9;
    state.SetIterationTime(s);
    segundos += s;
    if (!bien) {
      state.SkipWithError("a workstation did not end well");
      return;
    }
  }
  // Every voucher the workstations were told stored is there, each under a number of its own.
  long guardados = -1;
  try {
    ado::Connection c;
    c.Open(base.cadena);
    ado::RecordsetPtr rs = c.Execute(QStringLiteral("SELECT COUNT(DISTINCT IDCOMPROBANTE) FROM V_MV_CPTE WHERE TC = 'FC' AND "
                                                    "FECHA = '") +
                                     kFecha.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("'"));
    if (rs && !rs->Eof()) guardados = vb::CLng(rs->Fields().Item(0).Value());
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  if (guardados != grabados) {
    state.SkipWithError(QStringLiteral("%1 invoices stored, %2 told").arg(guardados).arg(grabados).toStdString().c_str());
    return;
  }
  state.counters["puestos"] = benchmark::Counter(puestos);
  state.counters["grabaciones"] = benchmark::Counter(static_cast<double>(grabados));
  state.counters["grabaciones_por_s"] = benchmark::Counter(segundos > 0 ? grabados / segundos : 0);
  state.counters["colisiones_por_grabacion"] =
      benchmark::Counter(grabados > 0 ? static_cast<double>(colisiones) / static_cast<double>(grabados) : 0);
  state.counters["fallidas"] = benchmark::Counter(static_cast<double>(fallidas));
  state.counters["interbloqueos"] = benchmark::Counter(static_cast<double>(interbloqueos));
  std::printf("%2d puestos: %ld facturas de %d lineas en %.2f s, %.2f por segundo; colisiones %ld, grabaciones rechazadas "
              "%ld (interbloqueos %ld)\n",
              puestos, grabados, kLineas, segundos, segundos > 0 ? grabados / segundos : 0, colisiones, fallidas,
              interbloqueos);
}

BENCHMARK(BM_Estaciones)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // A workstation started by the benchmark.
  if (!Var(kVarCadena).isEmpty()) return bench::ConAplicacion(Estacion);
  return bench::CorreBenchmarks(argc, argv);
}
