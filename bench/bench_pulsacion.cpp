// The operator's press of F2 on an invoice on account: the program started as the suite's menu
// starts it (its services registered, the parameter string of the counter user MOSTRADOR, the
// voucher window loaded, shown and active, the invoice type chosen in its box), the invoice of
// FacturaBench.h on the window (demo customer 2102 on 30 days' account, every article priced in
// its list, the form's line limit opened) with 3, 100 and 200 lines, and F2 pressed on the window:
// the save command GRABAR (the whole-voucher check, the totals with the totals window accepted as
// it comes with its own F2, the numbering, the save, the next voucher). On the embedded SQLite
// file and, when QX_PG_HOST / QX_PG_PORT / QX_PG_USER name a server, on PostgreSQL (skipped with
// the reason when none is named).
//
// Each iteration is one press (after one uncounted press that warms the caches); the window is
// filled again outside the clock. Per press, averaged over the run, split by phase:
//   antes    from the press to the save's script (checks, totals, numbering, the save's reads)
//   script   the script and its commit (the save's points "antes del script" to "tras el commit")
//   despues  from the commit to the end of the command (the steps after the save, the next voucher)
// counters ms_<phase> (wall time), sent_<phase> (what the engine received on the window's
// connection: the program's statements and those the driver sent of its own accord) and, on
// PostgreSQL, rt_<phase> (messages to the server); ms, sent and rt without a phase are the whole
// press. Every press must store its voucher: the run fails when the database does not hold one
// voucher per press. At the end a table gives the median press of each engine and line count,
// and what one more line adds (between 100 and 200 lines). QX_BENCH_SENTENCIAS=1 lists the
// statements of the last press of each run, by phase, and counts the paints of each press: the
// passes that painted a window (each window's repaint, by window) and the widgets painted in
// them, as a median over the run.
// A profile of the counted presses alone (the first press learns the caches and is left out):
//   valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=*Puesto::Pulsa*"
//     "--toggle-collect=*Puesto::Calienta*" bench_pulsacion --benchmark_filter=SQLite/100/
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "Escala.h"
#include "FacturaBench.h"
#include "PuestoBench.h"
#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosImpresion.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

using Motor = bench::Motor;
using Reloj = std::chrono::steady_clock;

enum Fase { kAntes, kScript, kDespues, kFases };
const char* const kFase[kFases] = {"antes", "script", "despues"};

// One phase (or the whole press): wall time, what the engine received, messages to the server.
struct Cifras {
  double ms = 0, sentencias = 0, viajes = 0;
  double cpu = 0;  // the program's thread on the processor, ms (the rest of `ms` it waited)
};
struct Pulsacion {
  Cifras fase[kFases];
  Cifras total;
};

// The clock and the traffic of the window's connection at a point of the press.
struct Marca {
  Reloj::time_point t;
  ado::driver::Traffic trafico;
  double cpu = 0;
};

double CpuHilo() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

Cifras Entre(const Marca& a, const Marca& b) {
  Cifras c;
  c.ms = std::chrono::duration<double, std::milli>(b.t - a.t).count();
  c.sentencias = static_cast<double>((b.trafico.statements + b.trafico.own) - (a.trafico.statements + a.trafico.own));
  c.viajes = static_cast<double>(b.trafico.roundTrips - a.trafico.roundTrips);
  c.cpu = b.cpu - a.cpu;
  return c;
}

// The paints of a press: each pass that repainted a window (by the window's class) and every
// widget painted in them.
class ContadorPintadas : public QObject {
 public:
  ContadorPintadas() { QCoreApplication::instance()->installEventFilter(this); }
  ~ContadorPintadas() override { QCoreApplication::instance()->removeEventFilter(this); }
  void Limpia() {
    ventanas.clear();
    pasadas = widgets = 0;
    registro.clear();
    desde.start();
    contando = true;
  }
  // The press ended: what the bench does next (the next invoice's lines) is not counted.
  void Termina() { contando = false; }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!contando || !o->isWidgetType()) return false;
    if (e->type() == QEvent::Paint) {
      ++widgets;
      if (!registro.empty() && registro.back().widgets >= 0) {
        ++registro.back().widgets;
        ++registro.back().pintados[QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('/') + o->objectName()];
      }
    } else if (e->type() == QEvent::UpdateRequest && static_cast<QWidget*>(o)->isWindow()) {
      ++pasadas;
      const QString clase = QString::fromLatin1(o->metaObject()->className());
      ++ventanas[clase];
      registro.push_back({clase, desde.nsecsElapsed() / 1e6, 0, {}});
    }
    return false;
  }
  // A point of the press among its passes (no window, no widgets).
  void Marca(const QString& que) { registro.push_back({que, desde.nsecsElapsed() / 1e6, -1, {}}); }
  // The passes of the press in their order: the window, when (ms from the press), widgets painted.
  struct Pasada {
    QString ventana;
    double ms;
    int widgets;
    std::map<QString, int> pintados;  // class/name of each widget painted, and how many times
  };
  std::map<QString, int> ventanas;
  std::vector<Pasada> registro;
  QElapsedTimer desde;
  bool contando = false;
  int pasadas = 0, widgets = 0;
};

// Every press of a run, by engine and line count, for the table at the end.
std::map<std::pair<int, int>, std::vector<Pulsacion>> g_pulsaciones;
// The uncounted first press of each run (it learns what the later presses find learnt).
std::map<std::pair<int, int>, Pulsacion> g_primeras;

struct Puesto : bench::PuestoBench {
  int lineas;
  bench::PuntosGrabacion puntos;
  Marca marcas[kFases + 1];
  bool enPulsacion = false;
  bool anota = qEnvironmentVariableIsSet("QX_BENCH_SENTENCIAS");
  QStringList traza[kFases];
  int fase = kAntes;
  std::unique_ptr<ContadorPintadas> pintadas;
  std::vector<int> pasadasPorPulsacion, widgetsPorPulsacion;

  // `asientos`: the demo company (0) or one of a real shop's size with a journal of so many lines
  // (Escala.h).
  Puesto(Motor m, int n, long asientos = 0) : PuestoBench(m), lineas(n) {
    if (!CreaBase(QStringLiteral("pulsacion%1_%2").arg(n).arg(asientos), bench::FilasFacturas(n))) return;
    if (asientos > 0) {
      error = bench::CorreEscala(m == Motor::PostgreSQL, archivo,
                                 QStringLiteral("host=%1 port=%2 user=%3 dbname=%4").arg(Servidor(), Puerto(), Usuario(), basePg),
                                 asientos);
      if (!error.isEmpty()) return;
    }
    if (!bench::AbrePrograma(*this)) return;
    if (!bench::EligeFactura(*w)) {
      error = QStringLiteral("no invoice in the voucher-type box");
      return;
    }
    bench::AceptaVentanaTotales(operador);
    puntos.alPunto = [this](const QString& nombre) {
      if (!enPulsacion) return;
      if (nombre == QLatin1String("antes del script") && fase == kAntes) {
        marcas[kScript] = Ahora();
        fase = kScript;
        if (pintadas) pintadas->Marca(QStringLiteral("[script]"));
      } else if (nombre == QLatin1String("tras el commit") && fase == kScript) {
        marcas[kDespues] = Ahora();
        fase = kDespues;
        if (pintadas) pintadas->Marca(QStringLiteral("[commit]"));
      }
    };
    if (anota) {
      pintadas = std::make_unique<ContadorPintadas>();
      Db().gCnn.SetStatementTrace([this](const QString& s) {
        if (enPulsacion) traza[fase] << s.simplified().left(200);
      });
    }
    bench::PreparaFactura(*w, lineas);
    w->AsignarNumeroComprobante(false);
  }
  // The window goes while the trace is still there.
  ~Puesto() {
    if (w && anota) Db().gCnn.SetStatementTrace(nullptr);
    if (w) w->hide();
    w.reset();
  }

  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
  Marca Ahora() const {
    const ado::driver::DriverConnection* d = Db().gCnn.Driver();
    return {Reloj::now(), d ? d->traffic() : ado::driver::Traffic{}, CpuHilo()};
  }

  // One press of F2 on the voucher on screen; false (with `error`) when it stored nothing. The
  // window holds the next voucher, filled again.
  bool Pulsa(Pulsacion& p) {
    operador.Limpiar();
    for (QStringList& t : traza) t.clear();
    bench::Activa(*w);
    if (pintadas) pintadas->Limpia();
    const int commits = puntos.commits;
    fase = kAntes;
    enPulsacion = true;
    marcas[kAntes] = Ahora();
    bench::Tecla(w.get(), Qt::Key_F2);
    const Marca fin = Ahora();
    enPulsacion = false;
    if (pintadas) {
      pintadas->Termina();
      pasadasPorPulsacion.push_back(pintadas->pasadas);
      widgetsPorPulsacion.push_back(pintadas->widgets);
    }
    if (puntos.commits != commits + 1 || fase != kDespues) {
      error = QStringLiteral("the press stored nothing: ") + operador.Mensajes().join(QStringLiteral(" | "));
      if (w->Grabacion.ErrorNativo != 0)
        error += QStringLiteral(" (%1 %2)").arg(w->Grabacion.ErrorNativo).arg(w->Grabacion.DescripcionError);
      return false;
    }
    p.fase[kAntes] = Entre(marcas[kAntes], marcas[kScript]);
    p.fase[kScript] = Entre(marcas[kScript], marcas[kDespues]);
    p.fase[kDespues] = Entre(marcas[kDespues], fin);
    p.total = Entre(marcas[kAntes], fin);
    bench::PreparaFactura(*w, lineas);
    return true;
  }

  // The uncounted first press. Apart from Pulsa so that a profile can leave it out: callgrind's
  // --toggle-collect of both names collects Pulsa only when it is not called from here.
  // (It is not a tail call: the call returns here, where the press is noted as warm.)
  [[gnu::noinline]] bool Calienta(Pulsacion& p) {
    const bool hecha = Pulsa(p);
    caliente = hecha;
    return hecha;
  }
  bool caliente = false;

  // The invoices of the bench's day on the customer's account, read apart from the window.
  long Guardadas() {
    try {
      ado::Connection c;
      c.Open(cadena);
      ado::RecordsetPtr rs = c.Execute(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '2102' AND "
                                                      "FECHA = '") +
                                       bench::kFechaFactura.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("'"));
      return rs && !rs->Eof() ? vb::CLng(rs->Fields().Item(0).Value()) : -1;
    } catch (const std::exception& e) {
      error = QString::fromUtf8(e.what());
      return -1;
    }
  }

  void ImprimeTraza() const {
    for (int f = 0; f < kFases; ++f) {
      std::fprintf(stderr, "-- %s (%d lineas), %s: %lld\n", motor == Motor::SQLite ? "SQLite" : "PostgreSQL", lineas, kFase[f],
                   static_cast<long long>(traza[f].size()));
      for (const QString& s : traza[f]) std::fprintf(stderr, "   %s\n", qPrintable(s));
    }
    if (!pintadas || pasadasPorPulsacion.empty()) return;
    const auto mediana = [](std::vector<int> v) {
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    std::fprintf(stderr, "-- pintadas por pulsacion (mediana): %d pasadas que pintaron una ventana, %d widgets pintados\n",
                 mediana(pasadasPorPulsacion), mediana(widgetsPorPulsacion));
    std::fprintf(stderr, "   la ultima pulsacion, por ventana:");
    for (const auto& [ventana, veces] : pintadas->ventanas) std::fprintf(stderr, " %s %d", qPrintable(ventana), veces);
    std::fprintf(stderr, "\n   sus pasadas (ms desde la tecla, ventana, widgets):");
    for (const auto& p : pintadas->registro) {
      if (p.widgets < 0)
        std::fprintf(stderr, " %.1f %s;", p.ms, qPrintable(p.ventana));
      else
        std::fprintf(stderr, " %.1f %s %d;", p.ms, qPrintable(p.ventana), p.widgets);
      // QX_BENCH_SENTENCIAS=2: the widgets of each pass too.
      if (qEnvironmentVariableIntValue("QX_BENCH_SENTENCIAS") < 2 || p.widgets <= 0) continue;
      for (const auto& [widget, veces] : p.pintados) std::fprintf(stderr, "\n      %s %d", qPrintable(widget), veces);
      std::fprintf(stderr, "\n");
    }
    std::fprintf(stderr, "\n");
  }
};

void BM_Pulsacion(benchmark::State& state, Motor motor) {
  const int lineas = static_cast<int>(state.range(0));
  // The window's close ends the program through the termination hook: here that is recorded.
  ui::TerminacionDePrueba terminacion(false);
  auto p = std::make_unique<Puesto>(motor, lineas);
  if (!p->error.isEmpty()) {
    state.SkipWithError(p->error.toStdString().c_str());
    return;
  }
  const long antes = p->Guardadas();
  Pulsacion calentamiento;
  if (!p->Calienta(calentamiento)) {
    state.SkipWithError(p->error.toStdString().c_str());
    return;
  }
  long pulsadas = 1;
  Pulsacion suma;
  std::vector<Pulsacion>& todas = g_pulsaciones[{static_cast<int>(motor), lineas}];
  g_primeras[{static_cast<int>(motor), lineas}] = calentamiento;
  for (auto _ : state) {
    Pulsacion una;
    if (!p->Pulsa(una)) {
      state.SkipWithError(p->error.toStdString().c_str());
      return;
    }
    state.SetIterationTime(una.total.ms / 1000);
    ++pulsadas;
    todas.push_back(una);
    for (int f = 0; f < kFases; ++f) {
      suma.fase[f].ms += una.fase[f].ms;
      suma.fase[f].sentencias += una.fase[f].sentencias;
      suma.fase[f].viajes += una.fase[f].viajes;
    }
    suma.total.ms += una.total.ms;
    suma.total.sentencias += una.total.sentencias;
    suma.total.viajes += una.total.viajes;
    suma.total.cpu += una.total.cpu;
  }
  if (p->anota) p->ImprimeTraza();
  // Every press stored its voucher.
  const long despues = p->Guardadas();
  if (antes < 0 || despues - antes != pulsadas) {
    state.SkipWithError(QStringLiteral("%1 invoices stored by %2 presses %3").arg(despues - antes).arg(pulsadas).arg(p->error)
                            .toStdString()
                            .c_str());
    return;
  }
  const double n = static_cast<double>(pulsadas - 1);
  const bool pg = motor == Motor::PostgreSQL;
  const auto pon = [&](const QString& sufijo, const Cifras& c) {
    state.counters[(QStringLiteral("ms") + sufijo).toStdString()] = benchmark::Counter(c.ms / n);
    state.counters[(QStringLiteral("sent") + sufijo).toStdString()] = benchmark::Counter(c.sentencias / n);
    if (pg) state.counters[(QStringLiteral("rt") + sufijo).toStdString()] = benchmark::Counter(c.viajes / n);
  };
  pon(QString(), suma.total);
  state.counters["ms_cpu"] = benchmark::Counter(suma.total.cpu / n);
  state.counters["ms_primera"] = benchmark::Counter(calentamiento.total.ms);
  for (int f = 0; f < kFases; ++f) pon(QStringLiteral("_") + QLatin1String(kFase[f]), suma.fase[f]);
  state.counters["lineas"] = benchmark::Counter(lineas);
}

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The median press of each engine and line count (each figure its own median), by phase.
void ImprimeTabla() {
  if (g_pulsaciones.empty()) return;
  std::printf("\nPulsacion de F2, mediana por pulsacion (ms / sentencias / mensajes al servidor; primera: la pulsacion\n"
              "que no se cuenta, ms):\n");
  std::printf("%-10s %6s | %-24s | %-24s | %-24s | %-24s\n", "motor", "lineas", "antes del script", "script y commit",
              "tras el commit", "total");
  std::map<int, std::map<int, Pulsacion>> medianas;
  for (const auto& [clave, lista] : g_pulsaciones) {
    if (lista.empty()) continue;
    Pulsacion m;
    const auto mediana = [&](auto campo) {
      std::vector<double> v;
      for (const Pulsacion& p : lista) v.push_back(campo(p));
      return Mediana(v);
    };
    for (int f = 0; f <= kFases; ++f) {
      Cifras& c = f < kFases ? m.fase[f] : m.total;
      const auto de = [f](const Pulsacion& p) -> const Cifras& { return f < kFases ? p.fase[f] : p.total; };
      c.ms = mediana([&](const Pulsacion& p) { return de(p).ms; });
      c.sentencias = mediana([&](const Pulsacion& p) { return de(p).sentencias; });
      c.viajes = mediana([&](const Pulsacion& p) { return de(p).viajes; });
    }
    medianas[clave.first][clave.second] = m;
    std::printf("%-10s %6d", clave.first == static_cast<int>(Motor::SQLite) ? "SQLite" : "PostgreSQL", clave.second);
    for (int f = 0; f <= kFases; ++f) {
      const Cifras& c = f < kFases ? m.fase[f] : m.total;
      std::printf(" | %8.1f %7.0f %7.0f", c.ms, c.sentencias, c.viajes);
    }
    const auto primera = g_primeras.find(clave);
    if (primera != g_primeras.end()) std::printf(" | primera %8.1f", primera->second.total.ms);
    std::printf("\n");
  }
  for (const auto& [motor, porLineas] : medianas) {
    const auto cien = porLineas.find(100), doscientas = porLineas.find(200);
    if (cien == porLineas.end() || doscientas == porLineas.end()) continue;
    const Cifras& a = cien->second.total;
    const Cifras& b = doscientas->second.total;
    std::printf("%-10s por linea: %.2f ms, %.2f sentencias, %.2f mensajes\n",
                motor == static_cast<int>(Motor::SQLite) ? "SQLite" : "PostgreSQL", (b.ms - a.ms) / 100,
                (b.sentencias - a.sentencias) / 100, (b.viajes - a.viajes) / 100);
  }
}

// The press of a 100-line invoice on account on the demo company and on one of a real shop's size
// (Escala.h) with a journal of 200 000 and of 800 000 lines, by engine; and the print data of the
// last invoice stored (ServiciosImpresion::GeneraAuxiliarComprobantes), five builds a run.
struct Escalada {
  std::vector<double> pulsaciones;
  std::vector<double> impresiones;  // every print-data build of the size's runs
  double impresion = 0;             // their median
};
std::map<std::pair<int, long>, Escalada> g_escala;

void BM_PulsacionEscala(benchmark::State& state, Motor motor) {
  const long asientos = static_cast<long>(state.range(0));
  ui::TerminacionDePrueba terminacion(false);
  auto p = std::make_unique<Puesto>(motor, 100, asientos);
  if (!p->error.isEmpty()) {
    state.SkipWithError(p->error.toStdString().c_str());
    return;
  }
  Pulsacion calentamiento;
  if (!p->Calienta(calentamiento)) {
    state.SkipWithError(p->error.toStdString().c_str());
    return;
  }
  Escalada& e = g_escala[{static_cast<int>(motor), asientos}];
  QString ultima;
  for (auto _ : state) {
    ultima = p->w->TextoCampo(QStringLiteral("SUCURSAL")) + p->w->TextoCampo(QStringLiteral("NUMERO")) +
             p->w->TextoCampo(QStringLiteral("LETRA"));
    Pulsacion una;
    if (!p->Pulsa(una)) {
      state.SkipWithError(p->error.toStdString().c_str());
      return;
    }
    state.SetIterationTime(una.total.ms / 1000);
    e.pulsaciones.push_back(una.total.ms);
  }
  std::vector<double> builds;
  for (int i = 0; i < 6; ++i) {
    const auto a = Reloj::now();
    voucher::ServiciosImpresion::Actual().GeneraAuxiliarComprobantes(QStringLiteral("FC"), ultima.left(4), ultima.mid(4, 8),
                                                                    ultima.mid(12, 1), QStringLiteral("0"), 3,
                                                                    QStringList(7, QString()));
    if (i > 0) builds.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - a).count());
  }
  e.impresiones.insert(e.impresiones.end(), builds.begin(), builds.end());
  e.impresion = Mediana(e.impresiones);
  state.counters["impresion_ms"] = Mediana(builds);
  state.counters["asientos"] = static_cast<double>(asientos);
}

void ImprimeEscala() {
  if (g_escala.empty()) return;
  std::printf("\nPulsacion de F2 de una factura de 100 lineas a cuenta, y los datos de su impresion, por tamano de la\n"
              "empresa (mediana, ms; entre parentesis, veces la demo):\n");
  std::printf("%-10s | %-22s | %-22s | %-22s\n", "motor", "demo", "escala, 200 000 asientos", "escala, 800 000 asientos");
  for (const int motor : {static_cast<int>(Motor::SQLite), static_cast<int>(Motor::PostgreSQL)}) {
    const auto demo = g_escala.find({motor, 0L});
    if (demo == g_escala.end() || demo->second.pulsaciones.empty()) continue;
    const double base = Mediana(demo->second.pulsaciones), baseImp = demo->second.impresion;
    std::printf("%-10s", motor == static_cast<int>(Motor::SQLite) ? "SQLite" : "PostgreSQL");
    for (const long asientos : {0L, 200000L, 800000L}) {
      const auto e = g_escala.find({motor, asientos});
      if (e == g_escala.end() || e->second.pulsaciones.empty()) {
        std::printf(" | %-22s", "-");
        continue;
      }
      const double ms = Mediana(e->second.pulsaciones);
      std::printf(" | F2 %6.1f (%4.2f) imp %6.1f (%4.2f)", ms, ms / base, e->second.impresion,
                  baseImp > 0 ? e->second.impresion / baseImp : 0.0);
    }
    const auto a = g_escala.find({motor, 200000L}), b = g_escala.find({motor, 800000L});
    if (a != g_escala.end() && b != g_escala.end() && !a->second.pulsaciones.empty() && !b->second.pulsaciones.empty())
      std::printf(" | 800 000 / 200 000: %4.2f", Mediana(b->second.pulsaciones) / Mediana(a->second.pulsaciones));
    std::printf("\n");
  }
}

// Each size runs twice, in the order demo, 200 000, 800 000, 800 000, 200 000, demo, and the table
// takes the median of both runs of a size. The press is the processor's work (its thread's time is
// its wall time), and the machine's speed drifts from run to run: the same press on the same
// company takes from 18 to 30 ms. The mirrored order gives every size as many early runs as late
// ones, so that a drift along the process weighs on every size alike.
void Escalas(benchmark::internal::Benchmark* b) {
  b->Arg(0)->Arg(200000)->Arg(800000)->Arg(800000)->Arg(200000)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
}

BENCHMARK_CAPTURE(BM_PulsacionEscala, SQLite, Motor::SQLite)->Apply(Escalas);
BENCHMARK_CAPTURE(BM_PulsacionEscala, PostgreSQL, Motor::PostgreSQL)->Apply(Escalas);

// 3, 100 and 200 lines, eight presses each.
void Lineas(benchmark::internal::Benchmark* b) {
  b->Arg(3)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
}

BENCHMARK_CAPTURE(BM_Pulsacion, SQLite, Motor::SQLite)->Apply(Lineas);
BENCHMARK_CAPTURE(BM_Pulsacion, PostgreSQL, Motor::PostgreSQL)->Apply(Lineas);

}  // namespace

int main(int argc, char** argv) {
  app::PuestoAislado::Opciones o;
  o.ahora = QDateTime(bench::kFechaFactura, QTime(10, 30, 0));
  o.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  return bench::CorreBenchmarks(argc, argv, [] {
    ImprimeTabla();
    ImprimeEscala();
  }, o);
}
