// Lost connections on a real PostgreSQL server: the server process of the object's connection is
// ended from a second connection (pg_terminate_backend), and the object re-opens the connection
// and retries. Refused re-openings are made by closing the database to new connections for a
// while. The reconnect window's pauses between attempts last in real time, though the
// workstation's clock stands still.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <chrono>
#include <optional>

#include "Entorno.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "data/widgets/frmReconectar.h"
#include "platform/util/Valores.h"

namespace {

using datatest::BasePrueba;
using datatest::Entorno;
using datatest::Motor;

class Reconexion : public ::testing::Test {
 protected:
  void SetUp() override {
    DATA_BASE(b, Motor::PostgreSQL);
    base = std::move(b);
    base->Ejecutar("CREATE TABLE T (id INT NOT NULL, nombre VARCHAR(20) NULL)");
    base->Ejecutar("INSERT INTO T (id, nombre) VALUES (1, 'uno')");
    db = &datatest::AbrirPrincipal(base->cadena());
    db->gServidor = "127.0.0.1:" + QString::number(base->pg()->server().port);
    db->gDBName = base->pg()->name();
  }
  void TearDown() override {
    if (base && cerrada) AdmitirConexiones(true);
    data::SesionDatos::Actual().Reset();
  }

  QString Pid() {
    ado::RecordsetPtr rs = db->gCnn.Execute(QStringLiteral("SELECT pg_backend_pid() AS pid"));
    return util::TextoCampo(rs->Fields("pid"));
  }
  // Ends the server process of the object's connection and waits until it is gone.
  void TerminarServidor() {
    const QString pid = Pid();
    base->Valor("SELECT pg_terminate_backend(" + pid + ", 10000)");
  }
  void AdmitirConexiones(bool si) {
    QString error;
    ASSERT_TRUE(qxtest::PgAdminExec(base->pg()->server(),
                                    "ALTER DATABASE \"" + base->pg()->name() + "\" WITH ALLOW_CONNECTIONS " +
                                        (si ? "true" : "false"),
                                    &error))
        << error.toStdString();
    cerrada = !si;
  }

  Entorno env;
  std::unique_ptr<BasePrueba> base;
  data::DB_Dll* db = nullptr;
  bool cerrada = false;
};

TEST_F(Reconexion, AStatementIsRetriedOnTheReopenedConnection) {
  const QString antes = Pid();
  TerminarServidor();
  QString sql = "INSERT INTO T (id, nombre) VALUES (2, 'dos')";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  EXPECT_EQ(db->gCnn.Errors().Count(), 0) << "the lost server is not left as a failure";
  EXPECT_EQ(filas, 1);
  EXPECT_EQ(base->Valor("SELECT nombre FROM T WHERE id = 2"), "dos");
  EXPECT_NE(Pid(), antes);
  EXPECT_TRUE(db->gOpenFlag);
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

TEST_F(Reconexion, ARecordsetIsReopenedSilently) {
  TerminarServidor();
  ado::Recordset rs;
  db->AbrirRecordset(QStringLiteral("SELECT * FROM T WHERE id = 1"), rs);
  ASSERT_EQ(rs.State(), ado::adStateOpen);
  EXPECT_EQ(util::TextoCampo(rs.Fields("nombre")), "uno");
  EXPECT_EQ(db->IntentosRecordset(), 0) << "back to 0 after a successful re-opening";
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

TEST_F(Reconexion, TheLookupsReconnectByThemselves) {
  TerminarServidor();
  EXPECT_TRUE(db->ExisteEnTabla("T", "1", "id", nullptr, 3));
  TerminarServidor();
  EXPECT_EQ(util::TextoCampo(db->DatosTabla("T", "1", "nombre", "id", 3)), "uno");
  EXPECT_TRUE(env.operador.Mostradas().empty());
}

TEST_F(Reconexion, AnUnreachableServerAsksTheOperatorAndYesTriesAgain) {
  AdmitirConexiones(false);
  TerminarServidor();
  // The question comes after the re-openings fail; while it is on screen the database takes
  // connections again, and Yes makes the next attempt succeed.
  int preguntas = 0;
  env.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
    ++preguntas;
    EXPECT_EQ(c.titulo, "AVISO AL OPERADOR");
    EXPECT_EQ(c.botones, ui::vbYesNo);
    EXPECT_EQ(c.icono, ui::vbCritical);
    EXPECT_EQ(c.prompt, "\r\n\r\n\r\nSe perdio la conexion con la base de datos " + db->gDBName + "\r\n Servidor " +
                            db->gServidor + "\r\n\r\nElija SI para reintentar conectarse\r\nElija NO para cerrar la "
                                            "aplicacion\r\n\r\n\r\n");
    if (preguntas == 2) AdmitirConexiones(true);
    return ui::vbYes;
  });
  QString sql = "INSERT INTO T (id, nombre) VALUES (3, 'tres')";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  EXPECT_EQ(preguntas, 2) << "a failed attempt after Yes asks again";
  EXPECT_EQ(db->gCnn.Errors().Count(), 0);
  EXPECT_EQ(base->Valor("SELECT nombre FROM T WHERE id = 3"), "tres");
}

TEST_F(Reconexion, AnUnreachableServerEndsTheProgramOnNo) {
  AdmitirConexiones(false);
  TerminarServidor();
  env.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("Se perdio la conexion con la base de datos"));
  QString sql = "INSERT INTO T (id) VALUES (4)";
  long filas = 0;
  EXPECT_THROW(db->EjecutaConsultaSQL(sql, filas), ui::FinDelPrograma);
  EXPECT_EQ(env.terminacion.Veces(), 1);
}

TEST_F(Reconexion, WithoutMessagesAnUnreachableServerEndsTheStatementSilently) {
  AdmitirConexiones(false);
  TerminarServidor();
  db->SinMensajes = true;
  QString sql = "INSERT INTO T (id) VALUES (5)";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  EXPECT_GT(db->gCnn.Errors().Count(), 0) << "the last refused re-opening stays for the caller";
  EXPECT_FALSE(db->gOpenFlag);
  EXPECT_TRUE(env.operador.Mostradas().empty());
  EXPECT_EQ(env.terminacion.Veces(), 0);
}

// Inside a transaction a lost server is final for the transaction: no statement is run again on
// a re-opened connection (it would run in autocommit and keep the later half), every statement up
// to the caller's end of the transaction fails with native 11, nothing of it is stored, and the
// connection is re-opened only once the transaction has ended.
class TransaccionPerdida : public Reconexion {
 protected:
  void Ejecutar(const QString& texto) {
    QString sql = texto;
    long filas = 0;
    db->EjecutaConsultaSQL(sql, filas);
  }
  int Nativo() { return db->gCnn.Errors().Count() > 0 ? db->gCnn.Errors().Item(0).NativeError() : 0; }
  // Opens a transaction, writes one row in it, and ends the server under it; then every kind of
  // statement the program sends fails with the lost-connection error and asks nothing.
  void PerderDentroDeTransaccion() {
    Ejecutar("BEGIN TRANSACTION");
    Ejecutar("INSERT INTO T (id, nombre) VALUES (10, 'antes')");
    ASSERT_EQ(db->gCnn.Errors().Count(), 0);
    pidAntes = Pid();
    TerminarServidor();
    for (const char* sentencia : {"INSERT INTO T (id, nombre) VALUES (11, 'durante')",
                                  "INSERT INTO T (id, nombre) VALUES (12, 'despues')",
                                  "UPDATE T SET nombre = 'x' WHERE id = 1", "BEGIN TRANSACTION"}) {
      Ejecutar(sentencia);
      EXPECT_EQ(Nativo(), 11) << sentencia;
      EXPECT_EQ(db->gCnn.TransactionDepth(), 1) << sentencia;
    }
    ado::Recordset rs;
    db->SinMensajes = true;  // the recordset's own error box is not what is looked at here
    db->AbrirRecordset(QStringLiteral("SELECT * FROM T"), rs);
    EXPECT_NE(rs.State(), ado::adStateOpen);
    EXPECT_FALSE(db->ExisteEnTabla("T", "1", "id", nullptr, 3));
    db->SinMensajes = false;
    EXPECT_EQ(db->gCnn.TransactionDepth(), 1) << "nothing re-opened the connection under the transaction";
    EXPECT_TRUE(env.operador.Mostradas().empty()) << "no question while the transaction is open";
  }
  void NadaGuardado() {
    EXPECT_EQ(base->Valor("SELECT COUNT(*) FROM T WHERE id >= 10"), "0");
    EXPECT_EQ(base->Valor("SELECT nombre FROM T WHERE id = 1"), "uno");
  }
  QString pidAntes;
};

TEST_F(TransaccionPerdida, TheCallersRollbackEndsItAndOnlyThenTheConnectionIsReopened) {
  PerderDentroDeTransaccion();
  Ejecutar("ROLLBACK TRANSACTION");
  EXPECT_EQ(db->gCnn.Errors().Count(), 0) << "the server has undone the work: the rollback holds";
  EXPECT_EQ(db->gCnn.TransactionDepth(), 0);
  EXPECT_TRUE(db->gOpenFlag);
  EXPECT_NE(Pid(), pidAntes) << "re-opened after the rollback";
  EXPECT_TRUE(env.operador.Mostradas().empty());
  NadaGuardado();
  Ejecutar("INSERT INTO T (id, nombre) VALUES (20, 'nueva')");
  EXPECT_EQ(db->gCnn.Errors().Count(), 0);
  EXPECT_EQ(base->Valor("SELECT nombre FROM T WHERE id = 20"), "nueva");
}

TEST_F(TransaccionPerdida, ACommitFailsAndTellsTheOperatorThatNothingWasStored) {
  PerderDentroDeTransaccion();
  env.operador.ResponderMsgBox(ui::vbOK, "Se perdio la conexion con el servidor durante la transaccion");
  Ejecutar("COMMIT TRANSACTION");
  EXPECT_EQ(Nativo(), 11) << "the commit fails with the lost-connection error";
  EXPECT_EQ(db->gCnn.TransactionDepth(), 0) << "and ends the transaction, as the server did";
  ASSERT_EQ(env.operador.Mostradas().size(), 1u);
  EXPECT_TRUE(env.operador.Mostradas()[0].prompt.startsWith(
      "Se perdio la conexion con el servidor durante la transaccion: no se guardo nada de ella."));
  EXPECT_EQ(env.operador.Mostradas()[0].icono, ui::vbCritical);
  NadaGuardado();
  EXPECT_NE(Pid(), pidAntes) << "re-opened after the failed commit";
}

TEST_F(TransaccionPerdida, TheReconnectQuestionComesAfterTheRollback) {
  AdmitirConexiones(false);
  PerderDentroDeTransaccion();
  int preguntas = 0;
  env.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
    ++preguntas;
    EXPECT_TRUE(c.prompt.contains("Se perdio la conexion con la base de datos")) << c.prompt.toStdString();
    AdmitirConexiones(true);
    return ui::vbYes;
  });
  Ejecutar("ROLLBACK TRANSACTION");
  EXPECT_EQ(preguntas, 1);
  EXPECT_EQ(db->gCnn.Errors().Count(), 0) << "the list tells the rollback's outcome, not the refused re-openings";
  EXPECT_TRUE(db->gOpenFlag);
  NadaGuardado();
}

TEST_F(TransaccionPerdida, WithoutMessagesTheCommitFailsSilentlyAndStoresNothing) {
  PerderDentroDeTransaccion();
  db->SinMensajes = true;
  Ejecutar("COMMIT TRANSACTION");
  EXPECT_EQ(Nativo(), 11);
  EXPECT_TRUE(env.operador.Mostradas().empty());
  NadaGuardado();
}

// The reconnect window itself, driven as the operator would: it is shown while the attempts run
// and the database comes back during the fourth one.
TEST_F(Reconexion, TheReconnectWindowRunsItsAttemptsUntilTheServerIsBack) {
  data::RegistraVentanaReconexion();
  AdmitirConexiones(false);
  TerminarServidor();
  env.operador.ResponderMsgBox(ui::vbYes, "SE PERDIO LA CONEXION CON EL SERVIDOR. (" + db->gServidor + ") ");

  std::vector<int> progreso;
  QString mensaje;
  bool visible = false;
  // From the window's first attempt, in real time.
  std::optional<std::chrono::steady_clock::time_point> primero;
  const auto ms = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *primero).count();
  };
  env.eventos.SetAccion([&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* v = qobject_cast<data::frmReconectar*>(w);
      if (!v || !v->isVisible()) continue;
      visible = true;
      mensaje = v->lblMensaje->text();
      if (progreso.empty() || progreso.back() != v->prgIntentos->value()) progreso.push_back(v->prgIntentos->value());
      if (!primero && v->prgIntentos->value() == 10) primero = std::chrono::steady_clock::now();
    }
    // Back as the fourth attempt is about to connect.
    if (cerrada && !progreso.empty() && progreso.back() == 40) AdmitirConexiones(true);
  });

  ado::Recordset rs;
  db->AbrirRecordset(QStringLiteral("SELECT * FROM T WHERE id = 1"), rs);
  const qint64 hastaConectar = ms();
  ASSERT_EQ(rs.State(), ado::adStateOpen);
  EXPECT_EQ(util::TextoCampo(rs.Fields("nombre")), "uno");
  EXPECT_TRUE(visible);
  EXPECT_EQ(mensaje, "Intentando reconectar con el servidor...\nAbrirRecordset");
  EXPECT_EQ(progreso, (std::vector<int>{0, 10, 20, 30, 40}));
  EXPECT_GE(hastaConectar, 1500) << "three failed attempts, each followed by a pause of 500 ms";
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* v = qobject_cast<data::frmReconectar*>(w)) {
      EXPECT_FALSE(v->isVisible());
    }
  }
  EXPECT_EQ(db->IntentosRecordset(), 0);
  EXPECT_EQ(env.operador.Mostradas().size(), 1u);
}

}  // namespace
