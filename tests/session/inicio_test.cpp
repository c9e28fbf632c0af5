// The whole start-up of the session from a parameter string, on SQLite and on PostgreSQL, with the
// scripted operator: the login, its three attempts, the access record and the end of the session.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QComboBox>
#include <chrono>

#include "Entorno.h"
#include "data/DB_Dll.h"
#include "data/ServiciosDatos.h"
#include "data/widgets/acceso/frmAcceso.h"
#include "platform/ado/Connection.h"
#include "session/Acciones.h"
#include "session/Errores.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "session/Parametros.h"
#include "session/Rendimiento.h"
#include "session/Usuarios.h"

namespace {

using sesiontest::BaseDemo;
using sesiontest::DialogoGuionado;
using sesiontest::Entorno;
using sesiontest::kClaveAdmin;
using sesiontest::kClaveMostrador;
using sesiontest::Motor;

// Runs the start-up through ModGlobal::VerificaConexion and checks what it leaves in the session
// state, in the database and in the program's exit code. A test builds an Entorno, then a demo
// database, queues the operator's answers and dialog replies, and only then calls Inicia. A
// start-up that fails ends in ui::FinDelPrograma, an exception, so the test can go on and inspect
// the result. The rows are read through the demo database object, which still answers after the
// session's connection is closed. This query joins the columns of an access row with bars so one
// comparison covers them.
const QString kFilaAcceso =
    QStringLiteral("SELECT Maquina + '|' + Usuario + '|' + Formulario + '|' + Tarea + '|' + NombreUsuario FROM Control_Acceso");

// The statistics settings of a PostgreSQL run (see InicioSesion::SetUp); empty on SQLite.
struct AjustesEstadisticaPg {
  // Also the switch for Inicia: while it is empty, the installation's own statistics settings are
  // left as they are.
  QString base;
  QString usuario;
};
// A function-local static because two sides share it: the fixture fills and clears it, while
// Inicia is a free function with no access to the fixture.
AjustesEstadisticaPg& EstadisticaPg() {
  static AjustesEstadisticaPg a;
  return a;
}

// VerificaConexion as the sales window calls it, with a caller's string.
bool Inicia(const QString& parametros) {
  // Applied here: each test's workstation starts from a reset session.
  if (!EstadisticaPg().base.isEmpty()) {
    ModGlobal::Estado().Instalacion.BaseEstadistica = EstadisticaPg().base;
    ModGlobal::Estado().Instalacion.UsuarioEstadistica = EstadisticaPg().usuario;
  }
  // Starts empty and is dropped afterwards; the Oracle test calls VerificaConexion directly
  // because it needs to see this string.
  QString connString;
  return ModGlobal::VerificaConexion(false, parametros, connString, ado::adUseClient);
}

// SetUp runs before the test body creates its Entorno, so the fixture cannot write to the session
// itself. It only stores the statistics settings, and Inicia applies them later.
class InicioSesion : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    // The statistics database of a PostgreSQL run is one that does not exist (the server is
    // shared by the tests); on SQLite it is the file beside the demo one.
    // Its login is the test server's own, so that only the database is missing (which the
    // start-up passes over in silence; a refused login would be told).
    EstadisticaPg() = {};
    if (GetParam() == Motor::PostgreSQL) {
      EstadisticaPg().base = QStringLiteral("qx_sin_estadisticas");
      // With no server in the environment the user stays empty, and only the database name is
      // replaced.
      if (const auto servidor = qxtest::PgServerFromEnv()) EstadisticaPg().usuario = servidor->user;
    }
  }
  // The plain tests further down also call Inicia without this fixture, so a PostgreSQL run must
  // not leave its settings behind.
  void TearDown() override { EstadisticaPg() = {}; }

  // Builds the reply the scripted dialog gives when the operator connects. For SQLite the server
  // field stays empty, since the file path in TxtDbName is enough.
  static data::ValoresConexion Valores(const BaseDemo& b, const QString& usuario, const QString& clave) {
    data::ValoresConexion v;
    v.TxtDbName = b.base();
    if (b.motor() == Motor::SQLite) {
      v.CboPlataformaDB = data::kPlataformaSqlite;
    } else {
      // The dialog keeps platform and server apart, so the prefix is cut off: "POSTGRESQL/host"
      // becomes "host". The cut goes by length and does not check that the prefix is there.
      v.TxtServidor = b.servidor().mid(QStringLiteral("POSTGRESQL/").size());
      v.CboPlataformaDB = data::kPlataformaPostgres;
    }
    v.TxtUserId = usuario;
    v.TxtUserPassword = clave;
    return v;
  }
};

TEST_P(InicioSesion, GoodLoginOpensTheSessionAndRecordsTheAccess) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  ASSERT_TRUE(Inicia(base->Parametros("mostrador", kClaveMostrador)));

  session::EstadoModGlobal& e = ModGlobal::Estado();
  data::DB_Dll& db = e.DbDllPrincipal();
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(entorno.terminacion.Veces(), 0);
  EXPECT_TRUE(entorno.operador.Mostradas().empty()) << entorno.operador.Mensajes().join("\n").toStdString();
  // The name stays as typed here, while the access row below holds it twice: MOSTRADOR in Usuario
  // and mostrador in NombreUsuario.
  EXPECT_EQ(e.UsuarioActual, QStringLiteral("mostrador"));
  EXPECT_FALSE(db.gEsAdmin);
  EXPECT_EQ(e.CajaActual, QStringLiteral("1"));
  EXPECT_EQ(db.gDBName, base->base());
  // gUsuario is the login of the database, which in the demo bears the database's own name. It is
  // not the operator, who is in UsuarioActual.
  EXPECT_EQ(db.gUsuario, base->base());
  EXPECT_EQ(e.ConexionDSN, QStringLiteral("DSN=%1; UID=%1; PWD=%1").arg(base->base()));
  EXPECT_EQ(e.ClavePCUsuario, QStringLiteral("CAJA01|MARIA"));
  EXPECT_EQ(e.TiempoEsperaComandos, db.gCnn.CommandTimeout());
  EXPECT_EQ(db.gCnn.IsolationLevel(), 256);
  const data::ServiciosConsultas& consultas = data::ServiciosDatos::Actual().Consultas();
  EXPECT_TRUE(consultas.gUsarMascarasConsultas);
  EXPECT_EQ(consultas.gRutaMascaraConsultas, entorno.CarpetaDatos() + "consultas.tqx");
  EXPECT_EQ(consultas.gConnString, db.gConnString);

  // One access row, this session's, still open.
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 1);
  EXPECT_EQ(base->Valor(kFilaAcceso), QStringLiteral("CAJA01|MOSTRADOR|QX_CARGAVTA|CARGA DE COMPROBANTES DE VENTAS|mostrador"));
  // The clock is not set in this test, so the expected time rests on the one Entorno starts with,
  // stored to the minute.
  EXPECT_EQ(base->Valor("SELECT Ingreso FROM Control_Acceso"), QStringLiteral("17/12/2026 18:05:00"));
  EXPECT_EQ(base->Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("<NULL>"));
  // The session has to keep the id of its row, because closing the program uses it to find the row
  // that gets the exit time.
  EXPECT_EQ(QString::number(e.IdControlAcceso), base->Valor("SELECT id FROM Control_Acceso"));

  // Closing the program records the exit and closes the connection.
  entorno.reloj.Set(QDateTime(QDate(2026, 12, 17), QTime(20, 40, 0)));
  // The clock was moved first so that the exit time, 20:40, cannot be mistaken for the entry time.
  ModGlobal::FinalizaAplicacion();
  EXPECT_EQ(base->Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("17/12/2026 20:40:00"));
  EXPECT_EQ(db.gCnn.State(), ado::adStateClosed);
  EXPECT_FALSE(db.gOpenFlag);
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

TEST_P(InicioSesion, PasswordsCompareWithoutRegardToCase) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  // Both parts differ in case from the stored ones: the name is in mixed case and the password in
  // lower case. The access row still gets the name in capitals.
  ASSERT_TRUE(Inicia(base->Parametros("Administrador", kClaveAdmin.toLower())));
  EXPECT_TRUE(ModGlobal::Estado().DbDllPrincipal().gEsAdmin);
  EXPECT_EQ(base->Valor("SELECT Usuario FROM Control_Acceso"), QStringLiteral("ADMINISTRADOR"));
}

TEST_P(InicioSesion, ThreeWrongPasswordsEndTheProgram) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  DialogoGuionado dialogo;
  // The passwords mal-0, mal-1 and mal-2 differ so that a later check can tell which attempt a
  // showing of the dialog proposed.
  for (int i = 0; i < 3; ++i) dialogo.Conectar(Valores(*base, "MOSTRADOR", QStringLiteral("mal-%1").arg(i)));
  // Five answers in the order the boxes come: one for the wrong password in the parameters, one
  // for each of the three dialog attempts, and one for giving up. The password in the parameters
  // does not count as one of the three.
  entorno.operador.ResponderMsgBox(ui::vbOK, "El usuario o clave en la base de datos es incorrecto!");
  for (int i = 0; i < 3; ++i) entorno.operador.ResponderMsgBox(ui::vbOK, "Usuario o Clave incorrecta");
  entorno.operador.ResponderMsgBox(ui::vbOK, "Demasiados intentos para iniciar sesion!");

  EXPECT_THROW(Inicia(base->Parametros("MOSTRADOR", "equivocada")), ui::FinDelPrograma);
  EXPECT_EQ(entorno.terminacion.Veces(), 1);
  EXPECT_EQ(entorno.terminacion.UltimoCodigo(), ModGlobal::kFinUsuarioInvalido);
  // No answer is left over, so each expected box was really shown.
  EXPECT_EQ(entorno.operador.Pendientes(), 0);

  const auto cajas = entorno.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
  ASSERT_EQ(cajas.size(), 5u);
  EXPECT_EQ(cajas[0].prompt, ModGlobal::MensajeUsuarioIncorrecto());
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Atencion!"));
  EXPECT_EQ(cajas[0].icono, ui::vbCritical);
  EXPECT_EQ(cajas[1].titulo, QStringLiteral("Atencion"));
  EXPECT_EQ(cajas[1].icono, ui::vbInformation);
  EXPECT_EQ(cajas[4].prompt, ModGlobal::MensajeDemasiadosIntentos());
  EXPECT_EQ(cajas[4].icono, ui::vbCritical);

  // Each showing of the dialog proposed the session's database and the user's last attempt.
  ASSERT_EQ(dialogo.Mostrados().size(), 3u);
  EXPECT_EQ(dialogo.Mostrados()[0].TxtDbName, base->base());
  EXPECT_EQ(dialogo.Mostrados()[0].TxtUserId, QStringLiteral("MOSTRADOR"));
  EXPECT_EQ(dialogo.Mostrados()[0].TxtUserPassword, QStringLiteral("equivocada"));
  EXPECT_EQ(dialogo.Mostrados()[0].CboPlataformaDB, Valores(*base, "", "").CboPlataformaDB);
  // The third showing proposes what was typed in the second, mal-1. The last one, mal-2, is never
  // proposed because the program ends after it.
  EXPECT_EQ(dialogo.Mostrados()[2].TxtUserPassword, QStringLiteral("mal-1"));

  // Three failed attempts in the action log, no access row.
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'A' AND "
                           "SYSTEMUSER = 'Intento de inicio de sesion fallido' AND IdComplemento = 0"),
            3);
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 0);
}

TEST_P(InicioSesion, ACorrectPasswordInTheDialogOpensTheSession) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  DialogoGuionado dialogo;
  dialogo.Conectar(Valores(*base, "MOSTRADOR", "otra"));
  dialogo.Conectar(Valores(*base, "administrador", kClaveAdmin));
  entorno.operador.ResponderMsgBox(ui::vbOK, "El usuario o clave en la base de datos es incorrecto!");
  entorno.operador.ResponderMsgBox(ui::vbOK, "Usuario o Clave incorrecta");
  ASSERT_TRUE(Inicia(base->Parametros("MOSTRADOR", "")));
  // The session takes the name from the dialog, as typed there, and not the MOSTRADOR of the
  // parameters.
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("administrador"));
  // Two logins failed but one row is written: the empty password in the parameters is not
  // recorded, only the failed attempt in the dialog. Its row names the user who was tried, not the
  // one who got in later.
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES"), 1);
  EXPECT_EQ(base->Valor("SELECT Usuario FROM V_MV_CPTEACCIONES"), QStringLiteral("MOSTRADOR"));
  EXPECT_EQ(base->Valor("SELECT NombreUsuario FROM Control_Acceso"), QStringLiteral("administrador"));
}

TEST_P(InicioSesion, CancelInTheDialogEndsWithoutAMessage) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  DialogoGuionado dialogo;
  dialogo.Cancelar();
  entorno.operador.ResponderMsgBox(ui::vbOK, "El usuario o clave en la base de datos es incorrecto!");
  EXPECT_THROW(Inicia(base->Parametros("NADIE", "x")), ui::FinDelPrograma);
  // Cancelling counts as having no connection, a different exit code from that of three wrong
  // passwords.
  EXPECT_EQ(entorno.terminacion.UltimoCodigo(), ModGlobal::kFinSinConexion);
  // The only box is the one about the parameters, shown before the dialog; the cancel adds none.
  EXPECT_EQ(entorno.operador.Mostradas().size(), 1u);
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 0);
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES"), 0);
}

// The database login's password is nobody's password: neither a user named like the database
// nor any other user gets in with it.
TEST_P(InicioSesion, TheDatabaseLoginPasswordLogsNobodyIn) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  // In the demo the database login has the database's name as its password, as the DSN text in the
  // first test shows.
  const QString claveBase = base->base();
  for (const QString& usuario : {base->base(), base->base().toUpper(), QStringLiteral("ADMINISTRADOR")}) {
    DialogoGuionado dialogo;
    dialogo.Cancelar();
    // Entorno lives through the whole loop, so the boxes and answers of the previous name are
    // cleared before the next.
    entorno.operador.Limpiar();
    entorno.operador.ResponderMsgBox(ui::vbOK, "El usuario o clave en la base de datos es incorrecto!");
    EXPECT_THROW(Inicia(base->Parametros(usuario, claveBase)), ui::FinDelPrograma) << usuario.toStdString();
    EXPECT_EQ(entorno.operador.Pendientes(), 0);
    // With the flag on, the next call would reuse the open connection and skip its parameters, so
    // the next name would never be tried.
    ModGlobal::Estado().DbDllPrincipal().gOpenFlag = false;
  }
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 0);
}

TEST_P(InicioSesion, WithoutParametersTheConnectionDialogComesFirst) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  DialogoGuionado dialogo;
  dialogo.Conectar(Valores(*base, "MOSTRADOR", kClaveMostrador));
  ASSERT_TRUE(Inicia(QString()));
  ASSERT_EQ(dialogo.Mostrados().size(), 1u);
  // Nothing is known yet, so the dialog opens with blank fields. No message comes before it
  // either, since no login has failed.
  EXPECT_EQ(dialogo.Mostrados()[0].TxtDbName, QString());
  EXPECT_EQ(dialogo.Mostrados()[0].TxtUserId, QString());
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
  EXPECT_EQ(base->Valor("SELECT Usuario FROM Control_Acceso"), QStringLiteral("MOSTRADOR"));
}

TEST_P(InicioSesion, TheDialogMayMoveTheSessionToAnotherDatabase) {
  Entorno entorno;
  SESION_BASE(primera, GetParam());
  QString motivo;
  // Created by hand because the test needs two databases at once; motivo receives the reason if
  // this one cannot be made.
  std::unique_ptr<BaseDemo> segunda = BaseDemo::Crear(GetParam(), &motivo);
  ASSERT_TRUE(segunda) << motivo.toStdString();
  DialogoGuionado dialogo;
  dialogo.Conectar(Valores(*segunda, "MOSTRADOR", kClaveMostrador));
  entorno.operador.ResponderMsgBox(ui::vbOK, "El usuario o clave en la base de datos es incorrecto!");
  ASSERT_TRUE(Inicia(primera->Parametros("MOSTRADOR", "equivocada")));
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // The dialog's database replaces the one from the parameters as the main connection, so entry
  // and exit are both recorded in the second and nothing in the first.
  EXPECT_EQ(db.gDBName, segunda->base());
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  EXPECT_EQ(primera->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 0);
  EXPECT_EQ(segunda->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 1);
  ModGlobal::FinalizaAplicacion();
  EXPECT_NE(segunda->Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("<NULL>"));
}

TEST_P(InicioSesion, ASecondCallOnTheOpenConnectionAddsAnAccessRow) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  ASSERT_TRUE(Inicia(base->Parametros("MOSTRADOR", kClaveMostrador)));
  // Kept because the second call overwrites IdControlAcceso with the id of its own row.
  const int primera = ModGlobal::Estado().IdControlAcceso;
  // The parameters are not read again: the session's user is checked once more.
  ASSERT_TRUE(Inicia(base->Parametros("ADMINISTRADOR", "cualquiera")));
  // Administrator and wrong password in the second string have no effect: while the connection is
  // open, the user already in the session is the one checked.
  EXPECT_EQ(ModGlobal::Estado().UsuarioActual, QStringLiteral("MOSTRADOR"));
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 2);
  EXPECT_GT(ModGlobal::Estado().IdControlAcceso, primera);
  // Each end fills in only its own row.
  ModGlobal::FinalizaAplicacion();
  // The session remembers only the latest id, so closing fills in the second row and the first
  // stays open.
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso WHERE EGRESO IS NULL"), 1);
  EXPECT_EQ(base->Valor("SELECT id FROM Control_Acceso WHERE EGRESO IS NULL"), QString::number(primera));
}

TEST_P(InicioSesion, ADatabaseThatDoesNotOpenEndsTheProgram) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  QString parametros = base->Parametros("MOSTRADOR", kClaveMostrador);
  // replace() changes the name wherever it appears in the string, so the parameters lose the demo
  // database in one step.
  parametros.replace(base->base(), GetParam() == Motor::SQLite ? QStringLiteral("/no/existe/demo.sqlite")
                                                               : QStringLiteral("qx_base_que_no_existe"));
  // The data layer asks whether to try again; No.
  entorno.operador.ResponderMsgBox(ui::vbNo);
  EXPECT_THROW(Inicia(parametros), ui::FinDelPrograma);
  EXPECT_EQ(entorno.terminacion.UltimoCodigo(), ModGlobal::kFinSinConexion);
  EXPECT_FALSE(ModGlobal::Estado().DbDllPrincipal().gOpenFlag);
}

TEST_P(InicioSesion, ATransactionLeftOpenIsUndoneWhenTheProgramCloses) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  ASSERT_TRUE(Inicia(base->Parametros("MOSTRADOR", kClaveMostrador)));
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.EjecutaConsultaSQL(QStringLiteral("BEGIN TRANSACTION"));
  db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO TA_MENU (Clave, Proceso, Nombre) VALUES ('X1', 'P', 'sin confirmar')"));
  ASSERT_EQ(db.gCnn.Errors().Count(), 0);
  // Makes sure that the BEGIN sent as plain SQL was counted; otherwise the checks below would pass
  // or fail for the wrong reason.
  ASSERT_EQ(db.gCnn.TransactionDepth(), 1);

  ModGlobal::FinalizaAplicacion();
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM TA_MENU WHERE Clave = 'X1'"), 0);
  // The note in AUX_ERR has to be written outside the open transaction, or the rollback would take
  // it away together with row X1. The argument 1 is the depth found.
  EXPECT_EQ(base->Valor("SELECT Descripcion FROM AUX_ERR"), ModGlobal::TextoTransaccionAbierta(1));
  EXPECT_TRUE(entorno.LogErrores().contains(QStringLiteral("Rutina: - FinalizaAplicacion Mensaje ") +
                                            ModGlobal::TextoTransaccionAbierta(1)));
  // The exit time is kept: it was written after the rollback.
  EXPECT_NE(base->Valor("SELECT EGRESO FROM Control_Acceso"), QStringLiteral("<NULL>"));
}

// A company file that another program is writing: the operator is told at once (not after the
// command time-out) and may retry; cancelling ends the start-up, and no session is opened
// without its access row.
TEST(InicioSesionArchivo, AFileInUseByAnotherWriterIsSaidAtOnceAndMayBeRetried) {
  // Entorno and database are made anew for each round, so the lock and the boxes of the first do
  // not reach the second.
  for (const bool reintenta : {true, false}) {
    Entorno entorno;
    SESION_BASE(base, Motor::SQLite);
    base->Ejecutar("BEGIN TRANSACTION");
    // The update changes no value, but it makes SQLite take the write lock, which is held until
    // the rollback.
    base->Ejecutar("UPDATE TA_MENU SET Nombre = Nombre");
    int cajas = 0;
    entorno.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
      EXPECT_TRUE(c.prompt.contains(QStringLiteral("esta en uso por otro programa"))) << c.prompt.toStdString();
      EXPECT_EQ(c.estilo, ui::vbExclamation + ui::vbRetryCancel);
      if (!reintenta) return ui::vbCancel;
      // The other program ends its work while the second box is open.
      if (++cajas == 2) base->Ejecutar("ROLLBACK TRANSACTION");
      return ui::vbRetry;
    });
    // A steady clock is used because the one in Entorno is set by hand and would show no waiting.
    const auto antes = std::chrono::steady_clock::now();
    if (reintenta) {
      ASSERT_TRUE(Inicia(base->Parametros("MOSTRADOR", kClaveMostrador)));
      EXPECT_EQ(cajas, 2);
      EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 1);
      EXPECT_NE(ModGlobal::Estado().IdControlAcceso, 0);
      // The attempts wait less than the usual command time-out, so the normal value has to be back
      // in place once the session is open.
      EXPECT_EQ(ModGlobal::Estado().DbDllPrincipal().gCnn.CommandTimeout(), ModGlobal::Estado().TiempoEsperaComandos);
    } else {
      EXPECT_THROW(Inicia(base->Parametros("MOSTRADOR", kClaveMostrador)), ui::FinDelPrograma);
      EXPECT_EQ(entorno.terminacion.UltimoCodigo(), ModGlobal::kFinSinAcceso);
      EXPECT_EQ(entorno.operador.Mostradas().size(), 1u);
      // The test still holds its own lock after the cancelled start-up and lets it go before
      // counting.
      base->Ejecutar("ROLLBACK TRANSACTION");
      EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 0);
    }
    // Each attempt waited a moment (in real time), never the command time-out.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - antes).count(),
              (reintenta ? 2 : 1) * 5000)
        << reintenta;
  }
}

// A database without the configuration table: one message that names it, and the start-up ends.
TEST_P(InicioSesion, WithoutTheConfigurationTableOneMessageAndTheStartUpEnds) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  // The view is dropped before the table, since PostgreSQL refuses to drop a table while a view
  // depends on it.
  base->Ejecutar("DROP VIEW SS_TA_CONFIGURACION");
  base->Ejecutar("DROP TABLE TA_CONFIGURACION");
  entorno.operador.ResponderMsgBox(ui::vbOK, "no tiene la tabla TA_CONFIGURACION");
  EXPECT_THROW(Inicia(base->Parametros("MOSTRADOR", kClaveMostrador)), ui::FinDelPrograma);
  EXPECT_EQ(entorno.terminacion.UltimoCodigo(), ModGlobal::kFinFalla);
  // Exactly one box, so reads of the table that come later in the start-up must not add messages
  // of their own.
  EXPECT_EQ(entorno.operador.Mostradas().size(), 1u) << entorno.operador.Mensajes().join("\n").toStdString();
  EXPECT_EQ(entorno.operador.Ultima().estilo, ui::vbCritical + ui::vbOKOnly);
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 0);
}

TEST_P(InicioSesion, APasswordOnTheCommandLineIsRefused) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  session::EstadoModGlobal& e = ModGlobal::Estado();
  // User and password are the right ones, so the refusal can only come from the origin set on the
  // next line.
  e.LineaComando = base->Parametros("MOSTRADOR", kClaveMostrador);
  e.OrigenLineaComando = session::OrigenParametros::LineaComando;
  entorno.operador.ResponderMsgBox(ui::vbOK, "no se acepta una clave en la linea de comandos");
  // The empty string makes the start-up take its parameters from LineaComando.
  EXPECT_THROW(Inicia(QString()), ui::FinDelPrograma);
  EXPECT_EQ(entorno.terminacion.UltimoCodigo(), ModGlobal::kFinClaveEnLinea);
  EXPECT_EQ(entorno.operador.Ultima().prompt, ModGlobal::MensajeClaveEnLineaComando());
  // The refusal comes before any attempt to connect.
  EXPECT_FALSE(e.DbDllPrincipal().gOpenFlag);
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 0);
}

TEST_P(InicioSesion, ThePasswordMayComeFromTheEnvironmentOrStandardInput) {
  for (const auto origen : {session::OrigenParametros::Entorno, session::OrigenParametros::EntradaEstandar}) {
    Entorno entorno;
    SESION_BASE(base, GetParam());
    session::EstadoModGlobal& e = ModGlobal::Estado();
    // The same text that is refused from the command line; only its origin differs.
    e.LineaComando = base->Parametros("MOSTRADOR", kClaveMostrador);
    e.OrigenLineaComando = origen;
    ASSERT_TRUE(Inicia(QString()));
    EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, InicioSesion, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         sesiontest::NombreMotor);

// ---- engine-independent parts of the start-up ----------------------------------------------

TEST(InicioSesion, TheRealConnectionDialogTakesTheLogin) {
  Entorno entorno;
  SESION_BASE(base, Motor::SQLite);
  // A registry that exists: Conectar registers nothing.
  QFile bases(entorno.CarpetaDatos() + "BASES.TXT");
  ASSERT_TRUE(bases.open(QIODevice::WriteOnly));
  bases.close();
  // Puts the real form in place of the scripted dialog that the tests above use.
  data::acceso::RegistraDialogoConexion();
  int veces = 0;
  // The script runs when the modal window of that name opens, and plays the operator's part on its
  // widgets.
  entorno.operador.GuionModal(data::acceso::frmAcceso::kNombre, [&](QObject* ventana) {
    ++veces;
    auto* f = qobject_cast<data::acceso::frmAcceso*>(ventana);
    if (!f) return 0;
    EXPECT_EQ(f->TxtDbName->text(), base->base());
    EXPECT_EQ(f->TxtUserId->text(), QStringLiteral("MOSTRADOR"));
    // Only the password is typed; database and user must already be filled in from the parameters.
    f->TxtUserPassword->setText(kClaveMostrador);
    f->bcAceptar_Click();
    return 1;
  });
  entorno.operador.ResponderMsgBox(ui::vbOK, "El usuario o clave en la base de datos es incorrecto!");
  ASSERT_TRUE(Inicia(base->Parametros("MOSTRADOR", "mal")));
  EXPECT_EQ(veces, 1);
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM Control_Acceso"), 1);
  // The wrong password came in the parameters and the first dialog attempt was right, so no failed
  // attempt is recorded.
  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM V_MV_CPTEACCIONES"), 0);
}

TEST(InicioSesion, TheStartUpLogHasEveryStepAndNoPassword) {
  Entorno entorno;
  SESION_BASE(base, Motor::SQLite);
  // The log has to be switched on before the start-up, or its first steps would go unrecorded.
  ModGlobal::SetRegistroRendimientoActivo(true);
  ASSERT_TRUE(Inicia(base->Parametros("MOSTRADOR", kClaveMostrador)));
  QFile f(entorno.CarpetaDatos() + ModGlobal::kArchivoRendimiento);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = QString::fromLatin1(f.readAll());
  QStringList pasos;
  for (const QString& linea : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    const QStringList partes = linea.split(QStringLiteral(" | "));
    // An ASSERT, because a line with fewer than three parts would make the indexes below run past
    // the end of the list.
    ASSERT_GE(partes.size(), 3) << linea.toStdString();
    EXPECT_EQ(partes[1], QStringLiteral("PERF"));
    // The routines the start-up calls may write steps of their own.
    if (partes[2].startsWith(QLatin1String("VerificaConexion "))) pasos << partes[2];
  }
  // The list is compared whole, so a step that is added, dropped or moved in VerificaConexion has
  // to be changed here as well.
  EXPECT_EQ(pasos, QStringList({"VerificaConexion inicio", "VerificaConexion parametros", "VerificaConexion ObtieneIP",
                                "VerificaConexion OpenServerADODB", "VerificaConexion VerificaConexionTQ",
                                "VerificaConexion CfgMasUsadas", "VerificaConexion UsuarioValido ok",
                                "VerificaConexion RegistraIngresoTarea", "VerificaConexion fin"}));
  EXPECT_TRUE(texto.contains(QStringLiteral("| Server=SQLITE/ Db=") + base->base() + " Usuario=MOSTRADOR UsuarioLogeado=MOSTRADOR"));
  // Case is ignored because a password is accepted in any case, so a changed copy would give it
  // away just the same.
  EXPECT_FALSE(texto.contains(kClaveMostrador, Qt::CaseInsensitive));
  EXPECT_FALSE(texto.contains(QStringLiteral("Pwd="), Qt::CaseInsensitive));
}

TEST(InicioSesion, AnOracleServerItemBuildsItsConnectionString) {
  Entorno entorno;
  // In the first two rows the string is built from the items: "#ORCL" loses its mark and becomes
  // Data Source=ORCL, and with no @Password the text ends in "Password=;". In the third the
  // caller's own string, for OTRA, is kept as given.
  const struct {
    const char* parametros;
    const char* dado;
    const char* cadena;
  } casos[] = {
      {"@server=#ORCL; @dbname=ORCL; @usuario=ana; @Password=x1;", "",
       "Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=ana;Password=x1;"},
      {"@server=#ORCL; @dbname=ORCL; @usuario=ana;", "", "Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=ana;Password=;"},
      {"@server=#ORCL; @dbname=ORCL; @usuario=ana;", "Provider=OraOLEDB.Oracle.1;Data Source=OTRA;",
       "Provider=OraOLEDB.Oracle.1;Data Source=OTRA;"},
  };
  for (const auto& c : casos) {
    ModGlobal::Estado().Reset();
    // Set again for each case, after the reset of the session state that holds it.
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    // No driver serves Oracle here: the data layer says so and the program ends.
    entorno.operador.Limpiar();
    entorno.operador.ResponderMsgBox(ui::vbOK);
    QString connString = QString::fromUtf8(c.dado);
    EXPECT_THROW(ModGlobal::VerificaConexion(false, QString::fromUtf8(c.parametros), connString, ado::adUseClient),
                 ui::FinDelPrograma);
    // The string is filled in before the connection is tried, so it can be read even though the
    // call ended in an exception.
    EXPECT_EQ(connString, QString::fromUtf8(c.cadena));
    EXPECT_EQ(ModGlobal::Estado().DbDllPrincipal().gServidor, QStringLiteral("ORCL"));
    EXPECT_TRUE(entorno.operador.Ultima().prompt.contains(QStringLiteral("Oracle")));
  }
}

TEST(InicioSesion, LibraryErrorLogFallsBackToTemp) {
  Entorno entorno;
  ModGlobal::Estado().CarpetaPrograma = entorno.CarpetaDatos();
  ModGlobal::ConfiguraArchivoErrores();
  // While the program's folder can be written to, the library's log goes there and TEMP is not
  // used.
  EXPECT_EQ(util::ArchivoErroresLib(), entorno.CarpetaDatos() + "TQERR.LOG");
  // A folder that cannot be written to.
  ModGlobal::Estado().CarpetaPrograma = QStringLiteral("/proc/qx-no-escribible/");
  ModGlobal::ConfiguraArchivoErrores();
  EXPECT_EQ(util::ArchivoErroresLib(), entorno.CarpetaTemp() + "TQERR.LOG");
}

}  // namespace
