// The reconnect window frmReconectar, and the cycles of attempts it shows, on an SQLite file that
// goes away and comes back. The operator's presses are made from the pending-events hook, which
// the attempt loop runs between its attempts, as the event loop would. The pauses between the
// attempts last in real time, though the workstation's clock stands still.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <vector>

#include "Entorno.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "data/widgets/frmReconectar.h"
#include "platform/util/Valores.h"

namespace {

using datatest::BasePrueba;
using datatest::Entorno;
using datatest::Motor;

// The window is driven directly here, with no connection and no attempt loop, so what is checked
// is its initial state and how it reacts to each event.
TEST(frmReconectar, LoadsWithItsCaptionsAndOnlyItsButtonsClose) {
  Entorno env;
  data::frmReconectar v;
  EXPECT_EQ(v.windowTitle(), "Intentando reconectar con el servidor...");
  EXPECT_EQ(v.lblMensaje->text(), "Intentando reconectar con el servidor...");
  EXPECT_EQ(v.lblMensaje->font().family(), "Segoe UI");
  EXPECT_EQ(v.CmdReintentar->text(), "Reintentar");
  EXPECT_FALSE(v.CmdReintentar->isEnabled());
  EXPECT_EQ(v.cmdCancelar->text(), "Cerrar Sistema");
  EXPECT_EQ(v.prgIntentos->minimum(), 0);
  EXPECT_EQ(v.prgIntentos->maximum(), 100);
  EXPECT_EQ(v.prgIntentos->value(), 0);
  EXPECT_EQ(v.size(), QSize(304, 127));
  EXPECT_FALSE(v.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(v.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(v.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(v.Cancelar);
  EXPECT_FALSE(v.Reintentar);

  // Shown without blocking and not modal: control comes straight back to the caller, which has to
  // keep running its attempts while the window is up.
  v.MostrarSinEsperar();
  EXPECT_TRUE(v.isVisible());
  EXPECT_FALSE(v.isModal());
  // sendEvent delivers the key synchronously, so its effect is complete before the next check.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&v, &esc);
  EXPECT_TRUE(v.isVisible()) << "Escape does not close it";
  v.close();
  EXPECT_TRUE(v.isVisible()) << "nor does the close box";

  v.CmdReintentar->click();
  EXPECT_FALSE(v.Reintentar) << "a disabled button cannot be pressed";
  // From here both presses are recorded as flags that stay set until LimpiarPedidos clears the two
  // together; a press does not close the window by itself.
  v.HabilitarReintentar(true);
  v.CmdReintentar->click();
  EXPECT_TRUE(v.PidioReintentar());
  v.cmdCancelar->click();
  EXPECT_TRUE(v.PidioCancelar());
  v.LimpiarPedidos();
  EXPECT_FALSE(v.Cancelar || v.Reintentar);
  // A label breaks lines on a line feed alone, so the carriage return of each pair is dropped.
  v.PonerMensaje("linea 1\r\nlinea 2");
  EXPECT_EQ(v.lblMensaje->text(), "linea 1\nlinea 2");
  v.Descargar();
  EXPECT_FALSE(v.isVisible());
}

TEST(frmReconectar, TheLoadAppliesTheCommonLook) {
  Entorno env;
  struct Estilo : data::ServiciosGenerales {
    QObject* ventana = nullptr;
    bool op1 = false, op2 = false;
    void AplicarEstiloFormulario(QObject* v, bool& a, bool& b) override {
      ventana = v;
      op1 = a;
      op2 = b;
    }
  };
  auto estilo = std::make_shared<Estilo>();
  // Installed before the window is built, because the window asks for its look while it is being
  // constructed; nothing else is called on it before the checks.
  data::ServiciosDatos::Actual().SetGenerales(estilo);
  data::frmReconectar v;
  EXPECT_EQ(estilo->ventana, &v);
  EXPECT_TRUE(estilo->op1 && estilo->op2);
}

// The object on an SQLite file; "Perder" closes the connection and takes the file away, so that
// every re-opening fails until "Volver" puts it back.
class CiclosDeReconexion : public ::testing::Test {
 protected:
  // Creates the table through the base's own access first, then opens the same file as the main
  // connection. The pointer kept in db is not owned by the fixture; TearDown resets the session
  // that holds the connection.
  void SetUp() override {
    DATA_BASE(b, Motor::SQLite);
    base = std::move(b);
    base->Ejecutar("CREATE TABLE T (id INT NOT NULL, nombre VARCHAR(20) NULL)");
    base->Ejecutar("INSERT INTO T (id, nombre) VALUES (1, 'uno')");
    archivo = base->archivoSqlite();
    // Without "Create=Yes": a missing file is a refused opening.
    db = &datatest::AbrirPrincipal("PROVIDER=SQLITE;Database =" + archivo + ";");
    // This name shows up in the question put to the operator, as "(local)".
    db->gServidor = "local";
  }
  // Runs even after a fatal assertion, so a test that stops halfway still gets its file back under
  // the original name before base is destroyed.
  void TearDown() override {
    Volver();
    data::SesionDatos::Actual().Reset();
  }
  // The connection is closed before the rename because an open file cannot be moved on every
  // platform. The flag is set only once the rename has worked, so Volver never tries to bring back
  // a file that did not leave.
  void Perder() {
    db->gCnn.Close();
    ASSERT_TRUE(QFile::rename(archivo, archivo + ".fuera"));
    perdido = true;
  }
  // Can be called repeatedly: a test may restore the file itself and TearDown calls this again,
  // when the cleared flag makes it do nothing.
  void Volver() {
    if (perdido) QFile::rename(archivo + ".fuera", archivo);
    perdido = false;
  }
  // Milliseconds of real time since `desde`.
  static qint64 MsDesde(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - desde).count();
  }
  // The data layer creates the window, so the tests hold no pointer to it and look for it among
  // the top-level widgets. Null means that none is visible, either before it is shown or after it
  // is unloaded.
  static data::frmReconectar* Ventana() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* v = qobject_cast<data::frmReconectar*>(w); v && v->isVisible()) return v;
    }
    return nullptr;
  }

  // Declared first so that it is built before the other members and destroyed after them.
  Entorno env;
  std::unique_ptr<BasePrueba> base;
  data::DB_Dll* db = nullptr;
  QString archivo;
  bool perdido = false;
};

TEST_F(CiclosDeReconexion, RetryIsOfferedOnlyDuringTheLastAttemptAndStartsANewCycle) {
  data::RegistraVentanaReconexion();
  Perder();
  env.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("SE PERDIO LA CONEXION CON EL SERVIDOR. (local) "));
  struct Visto {
    int progreso;
    bool habilitado;
    bool operator==(const Visto&) const = default;
  };
  std::vector<Visto> vistos;
  int ciclo = 1;
  // The whole scenario runs inside the single AbrirRecordset call below, which does not return
  // until the connection is back; this hook is the only place where the test can act meanwhile.
  env.eventos.SetAccion([&] {
    data::frmReconectar* v = Ventana();
    if (!v) return;
    const Visto ahora{v->prgIntentos->value(), v->CmdReintentar->isEnabled()};
    // The hook may run several times in one attempt, so a state equal to the last one is not
    // stored again. It is stored before any press, and so shows the window as the loop left it.
    if (vistos.empty() || !(vistos.back() == ahora)) vistos.push_back(ahora);
    if (ciclo == 1 && ahora.progreso == 50) v->CmdReintentar->click();  // not offered yet
    // Moving to cycle 2 at once keeps the press from being repeated, and lets the file come back
    // at 30 in the second cycle but not in the first.
    if (ciclo == 1 && ahora.progreso == 100) {
      v->CmdReintentar->click();
      ciclo = 2;
    }
    if (ciclo == 2 && ahora.progreso == 30) Volver();
  });

  ado::Recordset rs;
  db->AbrirRecordset(QStringLiteral("SELECT * FROM T"), rs);
  ASSERT_EQ(rs.State(), ado::adStateOpen);
  // In the second cycle the button is still enabled at 0 and is disabled again by 10. The list
  // ends at 30 because the file is back by then and no further attempt is shown.
  const std::vector<Visto> esperado = {{0, false},  {10, false}, {20, false}, {30, false}, {40, false},
                                       {50, false}, {60, false}, {70, false}, {80, false}, {90, false},
                                       {100, true}, {0, true},   {10, false}, {20, false}, {30, false}};
  // Fatal, since the loop below indexes both lists by the length of the expected one.
  ASSERT_EQ(vistos.size(), esperado.size());
  for (size_t i = 0; i < esperado.size(); ++i) {
    EXPECT_EQ(vistos[i].progreso, esperado[i].progreso) << i;
    EXPECT_EQ(vistos[i].habilitado, esperado[i].habilitado) << i;
  }
  EXPECT_EQ(Ventana(), nullptr) << "unloaded once connected";
  EXPECT_EQ(env.terminacion.Veces(), 0);
}

TEST_F(CiclosDeReconexion, CloseSystemEndsTheAttemptsAndTheProgram) {
  data::RegistraVentanaReconexion();
  Perder();
  env.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("SE PERDIO LA CONEXION"));
  int vistas = 0;
  int ultimo = 0;  // the furthest attempt the window showed
  env.eventos.SetAccion([&] {
    data::frmReconectar* v = Ventana();
    if (!v) return;
    ++vistas;
    ultimo = std::max(ultimo, v->prgIntentos->value());
    if (v->prgIntentos->value() == 20) v->cmdCancelar->click();
  });
  ado::Recordset rs;
  const auto inicio = std::chrono::steady_clock::now();
  // Ending the program reaches the test as an exception thrown through AbrirRecordset.
  EXPECT_THROW(db->AbrirRecordset(QStringLiteral("SELECT * FROM T"), rs), ui::FinDelPrograma);
  const qint64 ms = MsDesde(inicio);
  EXPECT_EQ(env.terminacion.Veces(), 1);
  EXPECT_EQ(Ventana(), nullptr);
  // Only a lower bound is checked, 2 x 500 ms, because a loaded machine may take longer.
  EXPECT_GE(ms, 1000) << "two attempts, each followed by a pause of 500 ms";
  EXPECT_EQ(ultimo, 20) << "the attempts stop before the third";
  EXPECT_GT(vistas, 0);
}

TEST_F(CiclosDeReconexion, WithoutAWindowOneCycleRunsAndTheProgramEnds) {
  Perder();
  env.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("SE PERDIO LA CONEXION"));
  ado::Recordset rs;
  const auto inicio = std::chrono::steady_clock::now();
  // When the events ran: the attempts let them run before each one and after its pause.
  std::vector<qint64> pasadas;
  env.eventos.SetAccion([&] { pasadas.push_back(MsDesde(inicio)); });
  EXPECT_THROW(db->AbrirRecordset(QStringLiteral("SELECT * FROM T"), rs), ui::FinDelPrograma);
  const qint64 ms = MsDesde(inicio);
  int pausas = 0;
  // Counts the gaps long enough to be a pause: passes at 0, 0, 500, 500 and 1000 ms give two.
  // Truncating to whole milliseconds cannot turn a real gap of 500 into 499. A second cycle would
  // raise the count above ten.
  for (size_t i = 1; i < pasadas.size(); ++i) pausas += pasadas[i] - pasadas[i - 1] >= 500 ? 1 : 0;
  EXPECT_GE(ms, 5000) << "ten attempts, each followed by a pause of 500 ms";
  EXPECT_EQ(pausas, 10) << "one cycle";
  EXPECT_EQ(env.terminacion.Veces(), 1);
}

TEST_F(CiclosDeReconexion, AWindowThatCannotBeMadeLeavesTheAttemptsWithoutIt) {
  // The factory's exception must not leave AbrirRecordset: the attempts go on as if no window had
  // been registered.
  data::ServiciosDatos::Actual().fabricaVentanaReconexion = []() -> std::unique_ptr<data::VentanaReconexion> {
    throw std::runtime_error("sin pantalla");
  };
  Perder();
  env.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("SE PERDIO LA CONEXION"));
  int eventos = 0;
  env.eventos.SetAccion([&] {
    // Events run before each attempt and after its pause, so the fourth pass comes after the
    // second attempt and the file is there for the third.
    if (++eventos == 4) Volver();
  });
  ado::Recordset rs;
  db->AbrirRecordset(QStringLiteral("SELECT * FROM T"), rs);
  EXPECT_EQ(rs.State(), ado::adStateOpen);
  EXPECT_EQ(env.terminacion.Veces(), 0);
}

TEST_F(CiclosDeReconexion, NoToTheQuestionEndsTheProgramAtOnce) {
  Perder();
  env.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Queres que intentemos reconectar (Si)"));
  // A cycle of attempts lets the events run first of all.
  int pasadas = 0;
  env.eventos.SetAccion([&] { ++pasadas; });
  ado::Recordset rs;
  EXPECT_THROW(db->AbrirRecordset(QStringLiteral("SELECT * FROM T"), rs), ui::FinDelPrograma);
  // The answer above was matched by a fragment of the text; here the whole box is compared, server
  // name included.
  const auto caja = env.operador.Ultima();
  EXPECT_EQ(caja.titulo, "Conexion a la base de datos");
  EXPECT_EQ(caja.prompt, "SE PERDIO LA CONEXION CON EL SERVIDOR. (local) \r\n\r\nQueres que intentemos reconectar (Si) "
                         "\r\no cerrar la aplicacion (No)?");
  EXPECT_EQ(caja.botones, ui::vbYesNo);
  EXPECT_EQ(caja.icono, ui::vbCritical);
  EXPECT_FALSE(db->PreguntaVisible());
  EXPECT_EQ(pasadas, 0) << "no attempt cycle";
}

TEST_F(CiclosDeReconexion, WithoutMessagesTheFirstTwoFailuresEachTryOneSilentReopening) {
  Perder();
  db->SinMensajes = true;
  ado::Recordset rs;
  // The counter goes 1, 2 and then stays at 2. Each failure simply leaves the recordset closed,
  // with no question and no exception, so the caller has to look at its state.
  for (short esperado : {1, 2, 2}) {
    db->AbrirRecordset(QStringLiteral("SELECT * FROM T"), rs);
    EXPECT_EQ(rs.State(), ado::adStateClosed);
    EXPECT_EQ(db->IntentosConexion(), esperado);
  }
  EXPECT_FALSE(db->AsegurarConexion());
  EXPECT_TRUE(env.operador.Mostradas().empty());
  Volver();
  // Having reached the limit of silent attempts does not prevent a later opening once the file is
  // back.
  EXPECT_TRUE(db->AsegurarConexion());
  db->AbrirRecordset(QStringLiteral("SELECT * FROM T"), rs);
  EXPECT_EQ(rs.State(), ado::adStateOpen);
}

TEST_F(CiclosDeReconexion, AClosedConnectionIsOpenedAgainBeforeARecordset) {
  // Only the connection is closed and the file stays in place, so the first re-opening works and
  // the operator is asked nothing.
  db->gCnn.Close();
  ado::Recordset rs;
  db->AbrirRecordset(QStringLiteral("SELECT nombre FROM T"), rs);
  ASSERT_EQ(rs.State(), ado::adStateOpen);
  EXPECT_EQ(util::TextoCampo(rs.Fields("nombre")), "uno");
  EXPECT_TRUE(db->gOpenFlag);
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

}  // namespace
