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
// With --detalle (or QX_ESTACION_DETALLE=1) each run also prints where the time of a press goes,
// per workstation and for all (medians, ms): the press; from its start to the book's turn asked
// for, the wait for it and the time it was held, and within the press the moments of the save's
// points (the sentences complete, the script sent, the script run, the commit) and of the turn,
// with the steps held under the turn one by one (the number checked, the first phase, the
// collection of the sentences; the save's reference rows are read before the turn is asked for,
// and its first phase and detail too where the save builds them before it).
// Needs QX_PG_HOST / QX_PG_PORT / QX_PG_USER (scripts/bench starts a server).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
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
#include "voucher/form/GuardasNumeracion.h"

namespace {

constexpr int kPorPuesto = 20;  // invoices each workstation saves
constexpr int kLineas = 100;    // article lines of each invoice
const QDate kFecha = bench::kFechaFactura;

const char* const kVarCadena = "QX_ESTACION_CADENA";
const char* const kVarBase = "QX_ESTACION_BASE";
const char* const kVarCarpeta = "QX_ESTACION_CARPETA";
const char* const kVarPuesto = "QX_ESTACION_PUESTO";
const char* const kVarDetalle = "QX_ESTACION_DETALLE";

QString Var(const char* nombre) { return qEnvironmentVariable(nombre); }
bool ConDetalle() { return Var(kVarDetalle) == QLatin1String("1"); }

qint64 Ahora() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- where the time of a press goes (--detalle) ------------------------------------------

// The moments of one press, in ms from its start (-1: not reached): the save's points, the
// book's turn asked for, got and given back, and the press's end.
enum Momento {
  kSentencias,
  kScript,
  kCommit,
  kTrasCommit,
  kPedido,
  kTomado,
  kDevuelto,
  kFin,
  kComprobado,
  kLecturas,
  kPreparada,
  kRecolectada,
  kDetalle,
  kMomentos
};

struct Pulsacion {
  bool grabada = false;
  double ms[kMomentos];
};

double Mediana(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The spans printed per press: [from, to) of the moments above (kInicio stands for the start;
// kNinguno, no moment). A span with a second start begins at the later of the two that is
// reached and not past its end (the first phase and the detail of a save in the book's turn are
// built before the turn or under it).
constexpr int kInicio = kMomentos;
constexpr int kNinguno = -1;
struct Tramo {
  const char* nombre;
  int desde, hasta, desde2 = kNinguno;
};
const Tramo kTramos[] = {{"pulsacion", kInicio, kFin},
                         {"hasta_turno", kInicio, kPedido},
                         {"espera_turno", kPedido, kTomado},
                         {"turno", kTomado, kDevuelto},
                         {"turno_a_sentencias", kTomado, kSentencias},
                         // The save's reference rows read ahead (before the turn is asked for),
                         // the first phase and the detail when they are built before the turn,
                         // then within the turn, step by step: the voucher's number checked, the
                         // first phase (when it is built there), the collection of the sentences
                         // under the turn, the sentences that close the list.
                         {"hasta_lecturas", kInicio, kLecturas},
                         {"lecturas_a_turno", kLecturas, kPedido},
                         {"comprobacion", kTomado, kComprobado},
                         {"preparacion", kComprobado, kPreparada, kLecturas},
                         {"detalle_antes", kPreparada, kDetalle},
                         {"recoleccion", kPreparada, kRecolectada, kComprobado},
                         {"cierre_lista", kRecolectada, kSentencias},
                         {"sentencias_a_script", kSentencias, kScript},
                         {"script", kScript, kCommit},
                         {"commit", kCommit, kTrasCommit},
                         {"commit_a_devuelto", kTrasCommit, kDevuelto},
                         {"tras_commit", kTrasCommit, kFin}};

double Valor(const Pulsacion& p, int m) { return m == kInicio ? 0 : m == kNinguno ? -1 : p.ms[m]; }

// Where span `t` of press `p` begins (-1: not reached).
double Desde(const Pulsacion& p, const Tramo& t) {
  const double fin = Valor(p, t.hasta);
  double desde = -1;
  for (const int m : {t.desde, t.desde2}) {
    const double v = Valor(p, m);
    if (v >= 0 && v <= fin && v > desde) desde = v;
  }
  return desde;
}

// Medians of the spans over `ps` (only the presses where both ends were reached), one line.
QString MedianasTramos(const std::vector<Pulsacion>& ps) {
  QString linea;
  for (const Tramo& t : kTramos) {
    std::vector<double> v;
    for (const Pulsacion& p : ps) {
      const double a = Desde(p, t), b = Valor(p, t.hasta);
      if (a >= 0 && b >= 0) v.push_back(b - a);
    }
    linea += QStringLiteral(" %1=%2").arg(QString::fromLatin1(t.nombre)).arg(v.empty() ? QStringLiteral("-") : QString::number(Mediana(v), 'f', 1));
  }
  return linea;
}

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
  const bool detalle = ConDetalle();
  std::vector<Pulsacion> pulsaciones;
  qint64 inicio = 0;
  Pulsacion actual;
  // The moment of each commit (the machine's steady clock, the same in every process).
  std::vector<qint64> commits;
  intentos.alPunto = [&](const QString& nombre) {
    const qint64 ahora = Ahora();
    if (nombre == QLatin1String("tras el commit")) commits.push_back(ahora);
    if (!detalle) return;
    const double ms = static_cast<double>(ahora - inicio) / 1e6;
    if (nombre == QLatin1String("sentencias")) actual.ms[kSentencias] = ms;
    if (nombre == QLatin1String("antes del script")) actual.ms[kScript] = ms;
    if (nombre == QLatin1String("antes del commit")) actual.ms[kCommit] = ms;
    if (nombre == QLatin1String("tras el commit")) actual.ms[kTrasCommit] = ms;
  };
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
    std::fill(std::begin(actual.ms), std::end(actual.ms), -1.0);
    inicio = Ahora();
    bench::Tecla(&w, Qt::Key_F2);
    if (detalle) {
      actual.ms[kFin] = static_cast<double>(Ahora() - inicio) / 1e6;
      const voucher::guardas::TurnoNumeracion::Momentos t = voucher::guardas::TurnoNumeracion::UltimoTurno();
      const auto relativo = [&](qint64 m) { return m >= inicio ? static_cast<double>(m - inicio) / 1e6 : -1.0; };
      actual.ms[kPedido] = relativo(t.pedido);
      actual.ms[kTomado] = t.tomado ? relativo(t.tomado) : -1.0;
      actual.ms[kDevuelto] = t.devuelto ? relativo(t.devuelto) : -1.0;
      actual.ms[kComprobado] = t.comprobado ? relativo(t.comprobado) : -1.0;
      using voucher::guardas::MomentoPaso;
      using voucher::guardas::PasoGrabacion;
      const auto paso = [&](PasoGrabacion q) {
        const qint64 m = MomentoPaso(q);
        return m ? relativo(m) : -1.0;
      };
      actual.ms[kLecturas] = paso(PasoGrabacion::Lecturas);
      actual.ms[kPreparada] = paso(PasoGrabacion::Preparada);
      actual.ms[kRecolectada] = paso(PasoGrabacion::Recolectada);
      actual.ms[kDetalle] = paso(PasoGrabacion::Detalle);
      actual.grabada = intentos.commits > antes;
      pulsaciones.push_back(actual);
    }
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
  // The commits' moments: "c <ns> <ns> ...".
  std::printf("c");
  for (const qint64 m : commits) std::printf(" %lld", static_cast<long long>(m));
  std::printf("\n");
  // The presses' moments, one line each: "p <stored 0/1> <ms of each moment>".
  for (const Pulsacion& q : pulsaciones) {
    std::printf("p %d", q.grabada ? 1 : 0);
    for (const double ms : q.ms) std::printf(" %.3f", ms);
    std::printf("\n");
  }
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
  double segundos = 0, regimenSegundos = 0;
  long grabados = 0, colisiones = 0, fallidas = 0, interbloqueos = 0, regimenGrabados = 0;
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
      if (ConDetalle()) env.insert(QString::fromLatin1(kVarDetalle), QStringLiteral("1"));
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
    const qint64 ya = Ahora();
    QFile(carpeta.path() + QStringLiteral("/ya")).open(QIODevice::WriteOnly);
    bool bien = true;
    std::vector<Pulsacion> todas;
    std::vector<QString> lineasPuesto;
    std::vector<std::vector<qint64>> commitsPuesto;
    for (auto& pr : procesos) {
      bien = pr->waitForFinished(600000) && pr->exitCode() == 0 && bien;
      const QStringList lineas = QString::fromUtf8(pr->readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
      const QStringList salida = lineas.value(0).trimmed().split(QLatin1Char(' '));
      std::vector<Pulsacion> delPuesto;
      for (int i = 1; i < lineas.size(); ++i) {
        const QStringList c = lineas[i].trimmed().split(QLatin1Char(' '));
        if (c.value(0) == QLatin1String("c")) {
          std::vector<qint64> m;
          for (int k = 1; k < c.size(); ++k) m.push_back(c[k].toLongLong());
          commitsPuesto.push_back(std::move(m));
          continue;
        }
        if (c.value(0) != QLatin1String("p") || c.size() != 2 + kMomentos) continue;
        Pulsacion q;
        q.grabada = c[1] == QLatin1String("1");
        for (int m = 0; m < kMomentos; ++m) q.ms[m] = c[2 + m].toDouble();
        delPuesto.push_back(q);
        todas.push_back(q);
      }
      if (!delPuesto.empty()) {
        lineasPuesto.push_back(QStringLiteral("  puesto %1: %2 pulsaciones;").arg(lineasPuesto.size()).arg(delPuesto.size()) +
                               MedianasTramos(delPuesto));
      }
      if (salida.value(0) == QLatin1String("falla")) {
        state.SkipWithError(salida.join(QLatin1Char(' ')).toStdString().c_str());
        return;
      }
      grabados += salida.value(0).toLong();
      colisiones += salida.value(1).toLong();
      fallidas += salida.value(2).toLong();
      interbloqueos += salida.value(3).toLong();
    }
    // The run's window: from the start to the last commit (the workstations' ending is not
    // counted); and its steady part, while every workstation is saving: from the latest first
    // commit of a workstation to the earliest last one, with the commits made within it.
    qint64 ultimo = ya, desde = ya, hasta = std::numeric_limits<qint64>::max();
    for (const auto& m : commitsPuesto) {
      if (m.empty()) continue;
      ultimo = std::max(ultimo, m.back());
      desde = std::max(desde, m.front());
      hasta = std::min(hasta, m.back());
    }
    long enRegimen = 0;
    for (const auto& m : commitsPuesto)
      for (const qint64 t : m) enRegimen += t > desde && t <= hasta ? 1 : 0;
    const double s = static_cast<double>(ultimo - ya) / 1e9;
    if (hasta > desde && enRegimen > 0) {
      regimenSegundos += static_cast<double>(hasta - desde) / 1e9;
      regimenGrabados += enRegimen;
    }
    if (!todas.empty()) {
      std::printf("%2d puestos, medianas (ms):%s\n", puestos, qPrintable(MedianasTramos(todas)));
      for (const QString& l : lineasPuesto) std::printf("%s\n", qPrintable(l));
    }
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
  const double porSegundo = segundos > 0 ? grabados / segundos : 0;
  const double enRegimen = regimenSegundos > 0 ? regimenGrabados / regimenSegundos : porSegundo;
  // The steady rate of one workstation, for the others' ratio (the runs go 1, 4, 16).
  static double deUno = 0;
  if (puestos == 1) deUno = enRegimen;
  state.counters["puestos"] = benchmark::Counter(puestos);
  state.counters["grabaciones"] = benchmark::Counter(static_cast<double>(grabados));
  state.counters["grabaciones_por_s"] = benchmark::Counter(enRegimen);
  state.counters["grabaciones_por_s_ventana"] = benchmark::Counter(porSegundo);
  state.counters["colisiones_por_grabacion"] =
      benchmark::Counter(grabados > 0 ? static_cast<double>(colisiones) / static_cast<double>(grabados) : 0);
  state.counters["fallidas"] = benchmark::Counter(static_cast<double>(fallidas));
  state.counters["interbloqueos"] = benchmark::Counter(static_cast<double>(interbloqueos));
  if (puestos > 1 && deUno > 0) state.counters["veces_un_puesto"] = benchmark::Counter(enRegimen / deUno);
  std::printf("%2d puestos: %ld facturas de %d lineas en %.2f s hasta el ultimo commit, %.2f por segundo; con todos "
              "grabando %.2f por segundo (%ld en %.2f s)%s; colisiones %ld, grabaciones rechazadas %ld (interbloqueos %ld)\n",
              puestos, grabados, kLineas, segundos, porSegundo, enRegimen, regimenGrabados, regimenSegundos,
              puestos > 1 && deUno > 0 ? qPrintable(QStringLiteral(", %1 veces un puesto").arg(enRegimen / deUno, 0, 'f', 2))
                                       : "",
              colisiones, fallidas, interbloqueos);
}

BENCHMARK(BM_Estaciones)->Arg(1)->Arg(4)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // A workstation started by the benchmark.
  if (!Var(kVarCadena).isEmpty()) return bench::ConAplicacion(Estacion);
  // --detalle: the presses' moments printed too (the workstations are told by the environment).
  int n = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--detalle") == 0) {
      qputenv(kVarDetalle, "1");
    } else {
      argv[n++] = argv[i];
    }
  }
  argc = n;
  return bench::CorreBenchmarks(argc, argv);
}
