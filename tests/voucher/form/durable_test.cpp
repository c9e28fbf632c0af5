// What keeps a saved voucher and the session through a power cut and a server restart, with the
// program started as a user starts it on the demo company:
//  - the company's SQLite file runs in WAL mode with synchronous = FULL, so that a committed
//    voucher is on the disk when the commit returns (read through the program's own connection);
//  - the PostgreSQL server restarted in the middle of a session (a server of the test's own,
//    stopped and started again on its port): the data object waits, in real time, between its
//    attempts to reconnect, also on the tests' clock that stands still, and goes on when the
//    server is back.
#include <QDir>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <chrono>
#include <thread>

#include "data/ServiciosDatos.h"
#include "data/widgets/frmReconectar.h"
#include "support/Support.h"
#include "voucher/form/DemoAMano.h"

namespace {

using qxtest::DemoAMano;
using qxtest::Motor;
using Reloj = std::chrono::steady_clock;

qint64 Ms(Reloj::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }

// ---- the company file on the disk ----------------------------------------------------------

class ArchivoDurable : public DemoAMano {};

TEST_P(ArchivoDurable, TheCompanyConnectionWritesAheadAndSyncsEveryCommit) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  for (const auto& [pragma, esperado] : {std::pair{"journal_mode", "wal"}, std::pair{"synchronous", "2"}}) {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("PRAGMA ") + QLatin1String(pragma), rs);
    ASSERT_EQ(rs.State(), ado::adStateOpen) << pragma << ": " << Mensajes();
    ASSERT_FALSE(rs.Eof()) << pragma;
    EXPECT_EQ(vb::CStr(rs.Fields(0).Value()).toLower().toStdString(), esperado) << pragma << " (2: FULL)";
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ArchivoDurable, ::testing::Values(Motor::SQLite), qxtest::NombreMotorParam);

// ---- the server restarted during the session -----------------------------------------------

// A PostgreSQL server of the test's own (scripts/pg-test-server), which the test may stop and
// start again on its port while the program is connected to it.
class ServidorPropio {
 public:
  ServidorPropio()
      : carpeta_(QDir(QDir::tempPath())
                     .filePath(QStringLiteral("qx-pg-reinicio-%1-%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(QRandomGenerator::global()->generate() & 0xffffff, 6, 16, QLatin1Char('0')))) {
    QString salida;
    if (!Script(QStringLiteral("start"), &salida)) return;
    // "export QX_PG_HOST=127.0.0.1 QX_PG_PORT=... QX_PG_USER=qx QX_PG_DIR=..."
    for (const QString& par : salida.simplified().split(QLatin1Char(' '))) {
      const QString nombre = par.section(QLatin1Char('='), 0, 0), valor = par.section(QLatin1Char('='), 1);
      if (nombre == QLatin1String("QX_PG_HOST")) servidor.host = valor;
      if (nombre == QLatin1String("QX_PG_PORT")) servidor.port = valor.toInt();
      if (nombre == QLatin1String("QX_PG_USER")) servidor.user = valor;
    }
  }
  ~ServidorPropio() { Script(QStringLiteral("stop")); }
  ServidorPropio(const ServidorPropio&) = delete;
  ServidorPropio& operator=(const ServidorPropio&) = delete;

  bool EnMarcha() const { return servidor.port > 0; }
  // Stopped as an administrator stops it (its sessions ended), its databases kept.
  bool Detener() { return Script(QStringLiteral("pause")); }
  bool Reanudar() { return Script(QStringLiteral("resume")); }

  qxtest::PgServer servidor;
  QString error;

 private:
  bool Script(const QString& orden, QString* salida = nullptr) {
    QProcess p;
    p.start(qxtest::SourceDir() + QStringLiteral("/scripts/pg-test-server"), {orden, carpeta_});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      error = orden + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError()).trimmed();
      return false;
    }
    if (salida) *salida = QString::fromUtf8(p.readAllStandardOutput());
    return true;
  }
  QString carpeta_;
};

// The environment's server names another one while the object lives.
class ServidorDelEntorno {
 public:
  explicit ServidorDelEntorno(const qxtest::PgServer& s) {
    Pon("QX_PG_HOST", s.host);
    Pon("QX_PG_PORT", QString::number(s.port));
    Pon("QX_PG_USER", s.user);
  }
  ~ServidorDelEntorno() {
    for (const auto& [nombre, valor] : antes_) {
      if (valor) qputenv(nombre, *valor);
      else qunsetenv(nombre);
    }
  }
  ServidorDelEntorno(const ServidorDelEntorno&) = delete;
  ServidorDelEntorno& operator=(const ServidorDelEntorno&) = delete;

 private:
  void Pon(const char* nombre, const QString& valor) {
    antes_.emplace_back(nombre, qEnvironmentVariableIsSet(nombre) ? std::optional(qgetenv(nombre)) : std::nullopt);
    qputenv(nombre, valor.toUtf8());
  }
  std::vector<std::pair<const char*, std::optional<QByteArray>>> antes_;
};

// The program on the demo company of a database on the test's own server.
class ReinicioServidor : public DemoAMano {
 protected:
  void SetUp() override {
    if (!qxtest::PgServerFromEnv() && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL for the tests";
    servidor = std::make_unique<ServidorPropio>();
    ASSERT_TRUE(servidor->EnMarcha()) << servidor->error.toStdString();
    const ServidorDelEntorno entorno(servidor->servidor);
    DemoAMano::SetUp();
  }
  void TearDown() override {
    if (reanudacion.joinable()) reanudacion.join();
    DemoAMano::TearDown();
    servidor.reset();
  }

  // The server stopped now and started again `ms` milliseconds later, while the program goes on.
  void ReiniciaDurante(int ms) {
    ASSERT_TRUE(servidor->Detener()) << servidor->error.toStdString();
    detenido = Reloj::now();
    reanudacion = std::thread([this, ms] {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      reanudado = servidor->Reanudar();
      enMarcha = Reloj::now();
    });
  }
  // The test's own connection to the database, open again after the restart.
  void ReabreConexionDePrueba() {
    base->conexion().Close();
    base->conexion().Open(base->cadena());
  }

  std::unique_ptr<ServidorPropio> servidor;
  std::thread reanudacion;
  std::atomic<bool> reanudado{false};
  Reloj::time_point detenido, enMarcha;
};

// The server restarted while an invoice is on screen; the operator presses F2. The save finds the
// server gone, asks whether to reconnect (the operator answers Yes) and tries again every half
// second, with the reconnect window, or in one cycle of ten attempts when the window cannot be
// made, until the server is back: the invoice is stored, the program goes on. The attempts are
// half a second apart in real time although the workstation's clock stands still.
TEST_P(ReinicioServidor, TheSaveWaitsInRealTimeForTheRestartedServerAndStoresTheVoucher) {
  struct Caso {
    const char* nombre;
    bool ventana;
    const char* id;
  };
  for (const Caso& c : {Caso{"with the reconnect window", true, "000100000004A"},
                        Caso{"without a window", false, "000100000005A"}}) {
    SCOPED_TRACE(c.nombre);
    if (!c.ventana) data::ServiciosDatos::Actual().fabricaVentanaReconexion = nullptr;
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
    ASSERT_EQ(Clave().toStdString(), QString::fromLatin1(c.id).insert(4, QLatin1Char('-')).toStdString());
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("SE PERDIO LA CONEXION CON EL SERVIDOR."));
    // The attempts as the window shows them: the moment its bar moved, from the server's stop.
    std::vector<qint64> intentos;
    int ultimo = 0;
    puesto.eventos.SetAccion([&] {
      for (QWidget* v : QApplication::topLevelWidgets()) {
        auto* r = qobject_cast<data::frmReconectar*>(v);
        if (!r || !r->isVisible() || r->prgIntentos->value() == ultimo) continue;
        ultimo = r->prgIntentos->value();
        if (ultimo > 0) intentos.push_back(Ms(Reloj::now() - detenido));
      }
    });
    constexpr int kFueraMs = 1500;
    ASSERT_NO_FATAL_FAILURE(ReiniciaDurante(kFueraMs));
    bool terminado = false;
    try {
      PulsaGrabar();
    } catch (const ui::FinDelPrograma&) {
      terminado = true;
    }
    const qint64 grabado = Ms(Reloj::now() - detenido);
    reanudacion.join();
    puesto.eventos.SetAccion({});
    ASSERT_TRUE(reanudado) << servidor->error.toStdString();
    ASSERT_FALSE(terminado) << "the program ended after " << grabado << " ms: " << Mensajes();
    EXPECT_EQ(puesto.terminacion.Veces(), 0);
    EXPECT_GE(grabado, kFueraMs);
    EXPECT_LT(grabado, Ms(enMarcha - detenido) + 5000) << "stored soon after the server's return";
    const auto avisos = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(avisos.size(), 1u) << Mensajes();
    EXPECT_EQ(avisos[0].titulo.toStdString(), "Conexion a la base de datos");
    if (c.ventana) {
      ASSERT_GE(intentos.size(), 2u);
      // As many as half-second pauses fit while the server was away (its start included).
      EXPECT_LE(intentos.size(), size_t(Ms(enMarcha - detenido) / 500 + 4)) << "attempts back to back";
      qint64 menor = intentos[1] - intentos[0];
      for (size_t k = 2; k < intentos.size(); ++k) menor = std::min(menor, intentos[k] - intentos[k - 1]);
      EXPECT_GE(menor, 500) << "the shortest time between two attempts, of " << intentos.size();
    }
    puesto.operador.Limpiar();
    ReabreConexionDePrueba();
    ASSERT_NO_FATAL_FAILURE(Guardado("FC", c.id, "2102", 242));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ReinicioServidor, ::testing::Values(Motor::PostgreSQL), qxtest::NombreMotorParam);

}  // namespace
