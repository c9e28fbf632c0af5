// The start-up to a ready main window on the demo company, as the program runs it in its own
// process (app::IniciaPrograma with the parameter string from the environment), on the embedded
// SQLite file and, when a server is named (QX_PG_HOST/QX_PG_PORT/QX_PG_USER), on PostgreSQL.
//
// Time: one start-up per iteration; the window's close (the session's end) is outside the clock.
// The demo users' stored passwords are rehashed with few iterations first, so that the figure
// leaves out the deliberate cost of the password hash, which a real start pays once.
//
// Statements, by kind, per start-up (printed once per engine and kept as counters). Every
// connection the start-up opens gets its driver wrapped in a counting one, which sorts the calls
// the ADO layer makes and reads the real driver's own traffic counters (driver::Traffic):
//   programa    statements the program handed to the engines (after the split of scripts)
//   repetidas   of those, the ones whose text the same start-up had already sent
//   procedim.   stored procedure calls
//   esquema     schema reads the ADO layer asked the driver for (table list, columns, key)
//   transacc.   begin / commit / rollback
//   propias     statements the drivers sent of their own accord (settings, schema and metadata
//               reads, length checks): Traffic::own
//   total       what the engines received: Traffic::statements + Traffic::own; the goal is at
//               most 25. On PostgreSQL also the messages to the server (Traffic::roundTrips).
// QX_BENCH_SENTENCIAS=1 prints the program's statements and the calls, and on SQLite every
// statement the engine started (SQLite's own trace hook, set on each connection as it opens).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <set>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/ui/widgets/Estilo.h"
#include "BaseBench.h"
#include "app/lib/App.h"
#include "controls/Rt_BusquedaCodigo.h"
#include "data/ServiciosDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ui/Hooks.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/ado/postgres/PostgresDriver.h"
#include "platform/ado/sqlite/SqliteDriver.h"
#include "platform/shell/Memoria.h"
#include "platform/shell/Shell.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Estado.h"
#include "platform/util/PasswordHash.h"
#include "session/ModGlobal.h"

namespace {

using ado::driver::ColumnInfo;
using ado::driver::ConnectionParams;
using ado::driver::DriverConnection;
using ado::driver::Param;
using ado::driver::ResultSet;


// ---- the counts ------------------------------------------------------------------------------

struct Conteo {
  long programa = 0;
  long repetidas = 0;
  QSet<QString> vistos;  // the program's texts sent so far
  long procedimientos = 0;
  long esquema = 0;
  long transacciones = 0;
  ado::driver::Traffic trafico;  // of the real drivers, summed
  QStringList textos;
};

std::mutex g_mutex;
Conteo g_conteo;
bool g_anotar = qEnvironmentVariableIntValue("QX_BENCH_SENTENCIAS") != 0;
// The program's statement being run by the driver now (SQLite's trace compares with it).
thread_local const QString* g_enCurso = nullptr;

// One statement of the program (the lock held).
void CuentaPrograma(const QString& clase, const QString& texto) {
  ++g_conteo.programa;
  const bool repetida = g_conteo.vistos.contains(texto);
  if (repetida) {
    ++g_conteo.repetidas;
  } else {
    g_conteo.vistos.insert(texto);
  }
  if (g_anotar) g_conteo.textos << clase + (repetida ? QStringLiteral(" (repetida): ") : QStringLiteral(": ")) +
                                       texto.simplified().left(160);
}

void Anota(const QString& clase, const QString& texto) {
  if (g_anotar) g_conteo.textos << clase + QStringLiteral(": ") + texto.simplified().left(160);
}

// The driver's begin, commit or rollback runs (counted as transactions, not as the driver's own).
thread_local bool g_enTransaccion = false;
struct EnTransaccion {
  EnTransaccion() { g_enTransaccion = true; }
  ~EnTransaccion() { g_enTransaccion = false; }
};

// The driver with every call counted, around the real one.
class DriverContado;
// The counting drivers alive now; the traffic of those gone is added to g_conteo when they go.
std::set<DriverContado*> g_vivos;

void Suma(ado::driver::Traffic& a, const ado::driver::Traffic& b) {
  a.statements += b.statements;
  a.own += b.own;
  a.roundTrips += b.roundTrips;
}

class DriverContado final : public DriverConnection {
 public:
  explicit DriverContado(std::unique_ptr<DriverConnection> real) : real_(std::move(real)) {
    std::lock_guard<std::mutex> l(g_mutex);
    g_vivos.insert(this);
  }
  ~DriverContado() override {
    std::lock_guard<std::mutex> l(g_mutex);
    g_vivos.erase(this);
    Suma(g_conteo.trafico, real_->traffic());
  }
  const ado::driver::Traffic& Real() const { return real_->traffic(); }

  ado::driver::Dialect dialect() const override { return real_->dialect(); }
  void open(const ConnectionParams& params) override { real_->open(params); }
  void close() override { real_->close(); }
  bool isOpen() const override { return real_->isOpen(); }
  bool ping() override { return real_->ping(); }
  ResultSet execute(const QString& sql, std::vector<Param>* params = nullptr) override {
    {
      std::lock_guard<std::mutex> l(g_mutex);
      CuentaPrograma(QStringLiteral("programa"), sql);
    }
    const QString* antes = g_enCurso;
    g_enCurso = &sql;
    struct Vuelve {
      const QString* a;
      ~Vuelve() { g_enCurso = a; }
    } vuelve{antes};
    return real_->execute(sql, params);
  }
  std::vector<ResultSet> callProcedure(const QString& name, std::vector<Param>& params) override {
    {
      std::lock_guard<std::mutex> l(g_mutex);
      ++g_conteo.procedimientos;
      Anota(QStringLiteral("procedimiento"), name);
    }
    return real_->callProcedure(name, params);
  }
  bool sendsBatches() const override { return real_->sendsBatches(); }
  void executeBatch(std::vector<ado::driver::BatchStatement>& statements, ado::driver::BatchOutcome& out) override {
    {
      std::lock_guard<std::mutex> l(g_mutex);
      for (const auto& b : statements) CuentaPrograma(QStringLiteral("programa (lote)"), b.sql);
    }
    real_->executeBatch(statements, out);
  }
  void begin() override {
    Cuenta(g_conteo.transacciones, QStringLiteral("BEGIN"));
    EnTransaccion t;
    real_->begin();
  }
  void commit() override {
    Cuenta(g_conteo.transacciones, QStringLiteral("COMMIT"));
    EnTransaccion t;
    real_->commit();
  }
  void rollback() override {
    Cuenta(g_conteo.transacciones, QStringLiteral("ROLLBACK"));
    EnTransaccion t;
    real_->rollback();
  }
  vb::Variant lastIdentity() override { return real_->lastIdentity(); }
  std::vector<std::pair<QString, QString>> tables() override {
    Cuenta(g_conteo.esquema, QStringLiteral("lista de tablas"));
    return real_->tables();
  }
  std::vector<ColumnInfo> columns(const QString& table) override {
    Cuenta(g_conteo.esquema, QStringLiteral("columnas de ") + table);
    return real_->columns(table);
  }
  void prefetchColumns(const QStringList& tables) override {
    Cuenta(g_conteo.esquema, QStringLiteral("columnas de ") + tables.join(QLatin1Char(',')));
    real_->prefetchColumns(tables);
  }
  QStringList primaryKey(const QString& table) override {
    Cuenta(g_conteo.esquema, QStringLiteral("clave de ") + table);
    return real_->primaryKey(table);
  }
  void setCommandTimeout(int seconds) override { real_->setCommandTimeout(seconds); }
  QString currentDatabase() override { return real_->currentDatabase(); }

 private:
  static void Cuenta(long& contador, const QString& que) {
    std::lock_guard<std::mutex> l(g_mutex);
    ++contador;
    Anota(QStringLiteral("llamada"), que);
  }
  std::unique_ptr<DriverConnection> real_;
};

// SQLite's trace, on every connection the process opens: each statement the engine starts, listed
// when asked (the counts come from the drivers).
int TrazaSqlite(unsigned tipo, void*, void*, void* x) {
  if (tipo != SQLITE_TRACE_STMT || !g_anotar) return 0;
  const QString texto = QString::fromUtf8(static_cast<const char*>(x));
  // The start of a trigger's program is part of the statement that fired it.
  if (texto.startsWith(QLatin1String("--"))) return 0;
  std::lock_guard<std::mutex> l(g_mutex);
  if (g_enTransaccion || (g_enCurso && g_enCurso->contains(texto.trimmed()))) return 0;
  Anota(QStringLiteral("propia"), texto);
  return 0;
}

int InstalaTraza(sqlite3* db, const char**, const void*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &TrazaSqlite, nullptr);
  return SQLITE_OK;
}

void InstalaContadores() {
  static std::once_flag hecho;
  std::call_once(hecho, [] {
    ado::RegisterDrivers();
    ado::driver::RegisterDriver(QStringLiteral("SQLITE"), [] {
      return std::make_unique<DriverContado>(std::make_unique<ado::sqlite::SqliteConnection>());
    });
    ado::driver::RegisterDriver(QStringLiteral("POSTGRESQL"), [] {
      return std::make_unique<DriverContado>(std::make_unique<ado::postgres::PostgresConnection>());
    });
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&InstalaTraza));
  });
}

// ---- the workstation and its company ---------------------------------------------------------


bool Ejecuta(const QString& cadena, const QStringList& sentencias, QString* error) {
  try {
    ado::Connection c;
    c.Open(cadena);
    for (const QString& s : sentencias) c.Execute(s);
    c.Close();
    return true;
  } catch (const std::exception& ex) {
    *error = QString::fromUtf8(ex.what());
    return false;
  }
}

class Puesto {
 public:
  enum class Motor { SQLite, PostgreSQL };

  // nullptr with `motivo` set when the engine is not available.
  static std::unique_ptr<Puesto> Crear(Motor motor, QString* motivo) {
    InstalaContadores();
    std::unique_ptr<Puesto> p(new Puesto());
    p->motor_ = motor;
    for (const char* sub : {"datos", "config", "tmp", "empresa"}) QDir(p->dir_.path()).mkpath(QString::fromLatin1(sub));
    QString principal;
    if (motor == Motor::SQLite) {
      p->base_ = p->Carpeta("empresa") + QStringLiteral("/demo.sqlite");
      principal = QStringLiteral("PROVIDER=SQLITE;Database =") + p->base_ + QStringLiteral(";");
      *motivo = Esquema(principal, QStringLiteral("--demo"));
      if (motivo->isEmpty()) {
        *motivo = Esquema(QStringLiteral("PROVIDER=SQLITE;Database =") + p->Carpeta("empresa") +
                              QStringLiteral("/TQ_ESTADISTICAS.sqlite;"),
                          QStringLiteral("--statistics"));
      }
      p->servidor_ = QStringLiteral("SQLITE/");
    } else {
      const QString host = qEnvironmentVariable("QX_PG_HOST");
      const QString puerto = qEnvironmentVariable("QX_PG_PORT");
      const QString usuario = qEnvironmentVariable("QX_PG_USER", QStringLiteral("postgres"));
      if (host.isEmpty() || puerto.isEmpty()) {
        *motivo = QStringLiteral("sin servidor PostgreSQL (QX_PG_HOST, QX_PG_PORT)");
        return nullptr;
      }
      p->servidor_ = QStringLiteral("POSTGRESQL/") + host + QLatin1Char(':') + puerto;
      p->base_ = QStringLiteral("qx_bench_inicio");
      const auto cadena = [&](const QString& base) {
        return QStringLiteral("PROVIDER=POSTGRESQL;Server=") + host + QLatin1Char(':') + puerto +
               QStringLiteral(";Database =") + base + QStringLiteral(";UId=") + usuario + QStringLiteral(";Pwd=;");
      };
      QStringList admin;
      for (const QString& base : {p->base_, QStringLiteral("TQ_ESTADISTICAS")}) {
        admin << QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(base)
              << QStringLiteral("CREATE DATABASE \"%1\"").arg(base)
              << QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(base)
              << QStringLiteral("CREATE ROLE \"%1\" LOGIN SUPERUSER").arg(base);
      }
      if (!Administra(host, puerto, usuario, admin, motivo)) return nullptr;
      principal = cadena(p->base_);
      *motivo = Esquema(principal, QStringLiteral("--demo"));
      if (motivo->isEmpty()) *motivo = Esquema(cadena(QStringLiteral("TQ_ESTADISTICAS")), QStringLiteral("--statistics"));
    }
    if (!motivo->isEmpty()) return nullptr;
    // The password hash's own cost stays out of the figure.
    if (!Ejecuta(principal,
                 {QStringLiteral("UPDATE TA_USUARIOS SET Password = '%1' WHERE NOMBRE = 'MOSTRADOR'")
                      .arg(util::HashPassword(kClaveMostrador.toUpper(), 1000))},
                 motivo)) {
      return nullptr;
    }
    return p;
  }

  ~Puesto() { Limpia(); }

  QString Carpeta(const char* sub) const { return QDir(dir_.path()).filePath(QString::fromLatin1(sub)); }

  // The session's state back to its start, the workstation's folders here.
  void Prepara() {
    ModGlobal::Estado().Reset();
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    shell::Services& s = shell::Services::Actual();
    s.folders().SetOverride(shell::Folder::Data, Carpeta("datos"));
    s.folders().SetOverride(shell::Folder::Config, Carpeta("config"));
    s.folders().SetOverride(shell::Folder::Temp, Carpeta("tmp"));
  }

  void Limpia() {
    ModGlobal::Estado().Reset();
    data::ServiciosDatos::Actual().Reset();
    shell::Services::Actual().Reset();
    util::EstadoBiblioteca::Actual().Reinicia();
  }

  ModGlobal::ParametrosPrograma Parametros() const {
    ModGlobal::ParametrosPrograma p;
    p.texto = QStringLiteral(" ; @server=") + servidor_ + QStringLiteral("; @dbname=") + base_ +
              QStringLiteral("; @usuario=MOSTRADOR; @Password=") + kClaveMostrador +
              QStringLiteral("; @ParametroAdicional=; QXTQL ; @UsuarioLogeado = ; @Caja=1;");
    p.origen = session::OrigenParametros::Entorno;
    return p;
  }

  Motor motor() const { return motor_; }

 private:
  Puesto() = default;
  Motor motor_ = Motor::SQLite;
  QTemporaryDir dir_;
  QString base_;
  QString servidor_;
};

// Google Benchmark runs a function more than once: the company is made once per engine, and
// released before the application object goes (main).
std::unique_ptr<Puesto> puestos[2];
QString motivos[2];
bool hechos[2] = {false, false};

// One start-up; the window when it came up.
std::unique_ptr<voucher::FrmMvVentas> Inicia(Puesto& puesto) {
  puesto.Prepara();
  return app::IniciaPrograma(puesto.Parametros());
}

// Every statement the engines received for the start-up.
long Total(const Conteo& c) { return static_cast<long>(c.trafico.statements + c.trafico.own); }

void Imprime(const char* motor, const Conteo& c) {
  QTextStream out(stdout);
  out << "sentencias por inicio (" << motor << "): programa " << c.programa << " (" << c.repetidas
      << " repetidas), procedimientos "
      << c.procedimientos << ", esquema (pedidos al controlador) " << c.esquema << ", transacciones "
      << c.transacciones << ", propias del controlador " << c.trafico.own << "; total " << Total(c);
  if (c.trafico.roundTrips > 0) out << " en " << c.trafico.roundTrips << " mensajes al servidor";
  out << Qt::endl;
  for (const QString& t : c.textos) out << "  " << t << Qt::endl;
}

void BM_InicioHastaVentana(benchmark::State& state, Puesto::Motor motor) {
  const int i = motor == Puesto::Motor::SQLite ? 0 : 1;
  if (!hechos[i]) {
    hechos[i] = true;
    puestos[i] = Puesto::Crear(motor, &motivos[i]);
  }
  Puesto* puesto = puestos[i].get();
  if (!puesto) {
    state.SkipWithError(motivos[i].toStdString().c_str());
    return;
  }
  ui::OperadorGuionado operador;
  ui::UsarOperador usar(operador);
  // Closing the window ends the program through the termination hook: here that is recorded, so
  // that the run goes on to the next start-up.
  ui::TerminacionDePrueba terminacion(false);
  // The configuration procedure the code-search switches read (a routine of the SQLite driver).
  controls::RegistraRutinasBusqueda();
  const bool pg = motor == Puesto::Motor::PostgreSQL;

  // The first start-up on a new company writes what the next ones find (the statistics
  // database's TimeOut): it runs once, uncounted, so that the figures are those of every day.
  static bool calentados[2] = {false, false};
  if (!calentados[i]) {
    calentados[i] = true;
    if (std::unique_ptr<voucher::FrmMvVentas> w = Inicia(*puesto)) w->close();
  }

  // One start-up counted, before the timed ones.
  {
    std::lock_guard<std::mutex> l(g_mutex);
    g_conteo = Conteo{};
    // Connections left from before count from here on.
    for (DriverContado* d : g_vivos) {
      ado::driver::Traffic menos = d->Real();
      menos.statements = -menos.statements;
      menos.own = -menos.own;
      menos.roundTrips = -menos.roundTrips;
      Suma(g_conteo.trafico, menos);
    }
  }
  std::unique_ptr<voucher::FrmMvVentas> ventana = Inicia(*puesto);
  if (!ventana) {
    state.SkipWithError("the start-up did not reach the main window");
    return;
  }
  Conteo conteo;
  {
    std::lock_guard<std::mutex> l(g_mutex);
    conteo = g_conteo;
    for (DriverContado* d : g_vivos) Suma(conteo.trafico, d->Real());
  }
  ventana->close();
  ventana.reset();
  static bool impresos[2] = {false, false};
  if (!impresos[i]) Imprime(pg ? "PostgreSQL" : "SQLite", conteo);
  impresos[i] = true;
  if (!operador.Mostradas().empty()) {
    state.SkipWithError("the start-up showed a message box");
    return;
  }

  for (auto _ : state) {
    std::unique_ptr<voucher::FrmMvVentas> w = Inicia(*puesto);
    state.PauseTiming();
    if (!w) {
      state.SkipWithError("the start-up did not reach the main window");
      break;
    }
    w->close();
    w.reset();
    state.ResumeTiming();
  }
  state.counters["programa"] = static_cast<double>(conteo.programa);
  state.counters["repetidas"] = static_cast<double>(conteo.repetidas);
  state.counters["esquema"] = static_cast<double>(conteo.esquema);
  state.counters["propias"] = static_cast<double>(conteo.trafico.own);
  state.counters["total"] = static_cast<double>(Total(conteo));
  puesto->Limpia();
}

// The deliberate cost that the start-up figures leave out: one check of a password stored with
// the installation's iteration count.
void BM_VerificaClaveGuardada(benchmark::State& state) {
  const QString guardada = util::HashPassword(kClaveMostrador.toUpper());
  for (auto _ : state) benchmark::DoNotOptimize(util::VerifyPassword(kClaveMostrador.toUpper(), guardada));
}
BENCHMARK(BM_VerificaClaveGuardada)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_InicioHastaVentana, SQLite, Puesto::Motor::SQLite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InicioHastaVentana, PostgreSQL, Puesto::Motor::PostgreSQL)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  shell::AjustaAsignador();
  int qtArgc = 1;
  char nombre[] = "QX_CARGAVTA";
  char* qtArgv[] = {nombre, nullptr};
  QApplication aplicacion(qtArgc, qtArgv);
  ui::InstalaEstilo();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (auto& p : puestos) p.reset();
  return 0;
}
