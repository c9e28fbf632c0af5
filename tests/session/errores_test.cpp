// The common error dialog and its log, the save-error explainer, the save-error table and the
// error contract of the routines.
#include <gtest/gtest.h>

#include <QFile>
#include <stdexcept>

#include "Entorno.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Error.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace {

using sesiontest::BaseDemo;
using sesiontest::Entorno;
using sesiontest::Motor;

// Drives the error-reporting routines with a scripted operator and a settable clock, then compares
// the box shown, the value returned and the text left in the log or in AUX_ERR. One table of cases
// feeds a parameterised body for the dialog; the remaining tests cover the log's place and
// encoding, the step runner, the explainer and the saved rows. An Entorno comes first in each
// test, because the clock, the temporary folder and the scripted answers are reached through it.
// The database tests open the connection held by ModGlobal::Estado(), where the routines find it
// without being passed it.
const QDateTime kMomento(QDate(2026, 12, 17), QTime(18, 5, 3));

// One call of MensajeError with its outcome. The fields from numero to botones go in; respuesta is
// both the scripted answer and the expected return value; the last three are the expected texts.
// linea leaves out the closing CR LF, which the test adds.
struct CasoDialogo {
  const char* nombre;
  int numero;
  const char* descripcion;
  const char* origen;
  const char* rutina;
  int botones;
  int respuesta;
  const char* mensaje;
  const char* titulo;
  const char* linea;
};

// The rows differ in how blanks and empty parts are treated. " D " is trimmed in the message,
// giving "(5) D". " Form_Load " keeps its blanks in the title but loses them in the log line. An
// empty routine drops the dash from both, leaving two blanks after "Rutina:", while an empty
// origin leaves a title that starts with " - ". The title ends in "- 2 " for styles 18, 5 and 16
// alike, so that ending does not follow the buttons.
const CasoDialogo kDialogos[] = {
    {"RetryWithRoutine", 5, " D ", "QX_CARGAVTA", "Cfg", 18, ui::vbRetry, "Ha ocurrido el Siguiente Error (5) D",
     "QX_CARGAVTA - Cfg Aviso al operador!!! - 2 ",
     "12-17-2026 18:05:03 Rutina: - Cfg Mensaje Ha ocurrido el Siguiente Error (5) D Respondio : Reintentar"},
    {"NoRoutine", 13, "Type mismatch", "QX_CARGAVTA", "", 18, ui::vbIgnore,
     "Ha ocurrido el Siguiente Error (13) Type mismatch", "QX_CARGAVTA Aviso al operador!!! - 2 ",
     "12-17-2026 18:05:03 Rutina:  Mensaje Ha ocurrido el Siguiente Error (13) Type mismatch Respondio : Ignorar"},
    {"NegativeNumber", -2147217900, "Sintaxis", "ado", " Form_Load ", 18, ui::vbAbort,
     "Ha ocurrido el Siguiente Error (-2147217900) Sintaxis", "ado -  Form_Load  Aviso al operador!!! - 2 ",
     "12-17-2026 18:05:03 Rutina: - Form_Load Mensaje Ha ocurrido el Siguiente Error (-2147217900) Sintaxis "
     "Respondio : Abortar"},
    {"RetryCancelStyle", 11, "Servidor", "", "Conexion Base Remota", 5, ui::vbCancel,
     "Ha ocurrido el Siguiente Error (11) Servidor", " - Conexion Base Remota Aviso al operador!!! - 2 ",
     "12-17-2026 18:05:03 Rutina: - Conexion Base Remota Mensaje Ha ocurrido el Siguiente Error (11) Servidor "
     "Respondio : Cancelar"},
    {"OkAnswerHasNoWord", 7, "Memoria", "x", "R", 16, ui::vbOK, "Ha ocurrido el Siguiente Error (7) Memoria",
     "x - R Aviso al operador!!! - 2 ",
     "12-17-2026 18:05:03 Rutina: - R Mensaje Ha ocurrido el Siguiente Error (7) Memoria Respondio : "},
};

// Empty because it only carries the parameter. The plain tests below share its name without using
// it; the cases of this class run under the prefix "Casos/", so GoogleTest keeps the two suites
// apart.
class DialogoError : public ::testing::TestWithParam<CasoDialogo> {};

TEST_P(DialogoError, BoxAndLogLine) {
  Entorno entorno;
  // The log line carries the time, so the clock is fixed before the call: 17 December 2026 comes
  // out month first, as 12-17-2026 18:05:03.
  entorno.reloj.Set(kMomento);
  const CasoDialogo& c = GetParam();
  // The answer has to be queued beforehand, since the box is shown and answered inside
  // MensajeError.
  entorno.operador.ResponderMsgBox(c.respuesta);
  const short r = ModGlobal::MensajeError(
      util::ErrorLib(c.numero, QString::fromUtf8(c.descripcion), QString::fromUtf8(c.origen)), c.botones,
      QString::fromUtf8(c.rutina));
  EXPECT_EQ(r, c.respuesta);
  const auto caja = entorno.operador.Ultima();
  EXPECT_EQ(caja.prompt, QString::fromUtf8(c.mensaje));
  EXPECT_EQ(caja.titulo, QString::fromUtf8(c.titulo));
  EXPECT_EQ(caja.estilo, c.botones);
  // The whole log is compared, not searched, so a second line or a different line ending fails the
  // case.
  EXPECT_EQ(entorno.LogErrores(), QString::fromUtf8(c.linea) + QStringLiteral("\r\n"));
}

// The nombre of a row becomes part of the test's name, so GoogleTest needs it unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, DialogoError, ::testing::ValuesIn(kDialogos),
                         [](const ::testing::TestParamInfo<CasoDialogo>& i) { return std::string(i.param.nombre); });

TEST(DialogoError, DefaultStyleIsAbortRetryIgnore) {
  Entorno entorno;
  entorno.operador.ResponderMsgBox(ui::vbIgnore);
  // Neither style nor routine is passed. The expected 18 is vbCritical (16) plus
  // vbAbortRetryIgnore (2).
  EXPECT_EQ(ModGlobal::MensajeError(util::ErrorLib(9, "Subindice", "QX_CARGAVTA")), ui::vbIgnore);
  EXPECT_EQ(entorno.operador.Ultima().estilo, 18);
}

TEST(DialogoError, ErrorZeroShowsNothingButTheLogExists) {
  Entorno entorno;
  // No answer is queued: number 0 returns 0 before any box, even with a description and a routine
  // given.
  EXPECT_EQ(ModGlobal::MensajeError(util::ErrorLib(0, "nada", "QX_CARGAVTA"), 18, "Cfg"), 0);
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
  EXPECT_TRUE(QFile::exists(entorno.CarpetaTemp() + "TQERR.LOG"));
  EXPECT_EQ(entorno.LogErrores(), QString());
}

TEST(DialogoError, LinesAreAppendedInTheWorkstationCodePage) {
  Entorno entorno;
  // Answers are used in the order queued, so the first error gets Retry and the second Abort; the
  // last two checks rely on that order.
  entorno.operador.ResponderMsgBox(ui::vbRetry).ResponderMsgBox(ui::vbAbort);
  ModGlobal::MensajeError(util::ErrorLib(5, QStringLiteral("Año inválido"), "QX_CARGAVTA"), 18, "A");
  ModGlobal::MensajeError(util::ErrorLib(6, "Desborde", "QX_CARGAVTA"), 18, "B");
  // The file is read raw because the encoding is what matters here; the text from LogErrores() is
  // already decoded.
  QFile f(entorno.CarpetaTemp() + "TQERR.LOG");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // A hex escape takes in as many hex digits as follow it. These two end correctly because "o" and
  // "l" are not hex digits; a letter from a to f there would need the literal split.
  EXPECT_TRUE(bytes.contains("A\xf1o inv\xe1lido"));  // Windows-1252, not UTF-8
  const QStringList lineas = entorno.LogErrores().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_TRUE(lineas[0].endsWith(QLatin1String("Respondio : Reintentar")));
  EXPECT_TRUE(lineas[1].endsWith(QLatin1String("Respondio : Abortar")));
}

TEST(DialogoError, LogFolderFromTemp) {
  Entorno entorno;
  // A TEMP that already ends with its separator gets no second one.
  qputenv("TEMP", entorno.CarpetaTemp().toLocal8Bit());
  EXPECT_EQ(ModGlobal::ArchivoLogErrores(), entorno.CarpetaTemp() + "TQERR.LOG");
  // chopped(1) takes away the final separator and blanks are put on both sides, so the routine has
  // to trim the value and then add one separator to reach the same path.
  qputenv("TEMP", ("  " + entorno.CarpetaTemp().chopped(1) + "  ").toLocal8Bit());
  EXPECT_EQ(ModGlobal::ArchivoLogErrores(), entorno.CarpetaTemp() + "TQERR.LOG");
  // TEMP unset or blank: the library's temporary folder.
  qputenv("TEMP", "   ");
  EXPECT_EQ(ModGlobal::ArchivoLogErrores(), util::CarpetaTemporal() + "TQERR.LOG");
  qunsetenv("TEMP");
  EXPECT_EQ(ModGlobal::ArchivoLogErrores(), util::CarpetaTemporal() + "TQERR.LOG");
}

TEST(DialogoError, UnwritableLogLosesOnlyItsLine) {
  Entorno entorno;
  // Nothing can be created under /proc, so opening the log fails whatever rights the test runs
  // with.
  qputenv("TEMP", "/proc/no/such/folder");
  entorno.operador.ResponderMsgBox(ui::vbRetry);
  // The operator's answer still comes back, so a caller can act on Retry even when the line could
  // not be written.
  EXPECT_EQ(ModGlobal::MensajeError(util::ErrorLib(5, "D", "X"), 18, "Cfg"), ui::vbRetry);
}

TEST(DialogoError, ABoxThatCannotBeShownStillLeavesTheErrorInTheLog) {
  Entorno entorno;
  entorno.reloj.Set(kMomento);
  // The handler throws in place of answering. It needs the explicit int return type, as a body
  // that only throws would be deduced as void.
  entorno.operador.SetResponderMsgBox(
      [](const ui::OperadorGuionado::Caja&) -> int { throw std::runtime_error("no display"); });
  // With no answer to report the result is 0, and the log line ends after "Respondio : ", just as
  // it does for vbOK in the table above.
  EXPECT_EQ(ModGlobal::MensajeError(util::ErrorLib(5, "D", "QX_CARGAVTA"), 18, "Cfg"), 0);
  EXPECT_EQ(entorno.LogErrores(), QStringLiteral("12-17-2026 18:05:03 Rutina: - Cfg Mensaje Ha ocurrido el "
                                                 "Siguiente Error (5) D Respondio : \r\n"));
}

// ---- the error contract -------------------------------------------------------------------

TEST(ContratoErrores, RetryRunsTheStepAgainIgnoreGoesOnAbortLeaves) {
  Entorno entorno;
  entorno.operador.ResponderMsgBox(ui::vbRetry).ResponderMsgBox(ui::vbIgnore).ResponderMsgBox(ui::vbAbort);
  QStringList hechos;
  int intentos = 0;
  // Step 2 raises 11 on its first run, Retry runs it again and it records "2". Step 3 raises 6 and
  // Ignore passes to step 4, which records "4" and raises 13. Abort then leaves, so step 5 never
  // runs and the result is Abandonados.
  const data::FinPasos fin = ModGlobal::CorrerRutina(
      QStringLiteral("Rutina"),
      {
          [&] {
            hechos << "1";
            return true;
          },
          [&] {
            // The error is raised before the step records itself, so the repeated run adds one "2"
            // and not two.
            if (++intentos == 1) vb::Raise(vb::ErrDivisionByZero);
            hechos << "2";
            return true;
          },
          [&]() -> bool { vb::Raise(vb::ErrOverflow); },
          [&]() -> bool {
            // Recorded before the error on purpose: what a step did before failing stays done,
            // because the runner undoes nothing.
            hechos << "4";
            vb::Raise(vb::ErrTypeMismatch);
          },
          [&] {
            hechos << "5";
            return true;
          },
      });
  EXPECT_EQ(fin, data::FinPasos::Abandonados);
  EXPECT_EQ(hechos, QStringList({"1", "2", "4"}));
  const QStringList mensajes = entorno.operador.Mensajes();
  ASSERT_EQ(mensajes.size(), 3);
  EXPECT_TRUE(mensajes[0].contains("(11)"));
  EXPECT_TRUE(mensajes[1].contains("(6)"));
  EXPECT_TRUE(mensajes[2].contains("(13)"));
  EXPECT_TRUE(entorno.operador.Ultima().titulo.contains(" - Rutina Aviso al operador!!! - 2 "));
  // One log line for each of the three boxes, all under the routine name given to CorrerRutina.
  EXPECT_EQ(entorno.LogErrores().count(QStringLiteral("Rutina: - Rutina")), 3);
}

// ---- the save-error explainer --------------------------------------------------------------

TEST(MensajeErrorGrabacion, ConversionErrorWithoutProviderErrors) {
  Entorno entorno;
  entorno.operador.ResponderMsgBox(ui::vbOK);
  // No connection has been opened, so there are no provider errors to explain and the number 3421
  // alone selects the conversion text. The second argument is the field named at its end.
  EXPECT_EQ(ModGlobal::MensajeErrorGrabacion(util::ErrorLib(3421, "conversion", "ado"), "PRECIO"), 0);
  const auto caja = entorno.operador.Ultima();
  EXPECT_EQ(caja.titulo, QStringLiteral("Error en conversion de datos"));
  EXPECT_EQ(caja.estilo, 16);
  EXPECT_EQ(caja.prompt, QStringLiteral("Verifique las siguientes opciones: \r\n\r\n1) Ha ingresado letras donde debe "
                                        "ingresar numeros\r\n\r\n2) Debe ingresar una fecha y el formato es "
                                        "incorrecto\r\n\r\nEn el campo: PRECIO"));
}

TEST(MensajeErrorGrabacion, OtherErrorsGoToTheCommonDialog) {
  Entorno entorno;
  const struct {
    int respuesta;
    short resultado;
  } casos[] = {{ui::vbRetry, 4}, {ui::vbIgnore, 5}, {ui::vbAbort, 3}};
  // The expected results 4, 5 and 3 are the values of vbRetry, vbIgnore and vbAbort, so the
  // operator's answer passes through unchanged. The routine in the title, "Actualizar Datos", is
  // supplied by the explainer and not by the caller.
  for (const auto& c : casos) {
    entorno.operador.ResponderMsgBox(c.respuesta);
    EXPECT_EQ(ModGlobal::MensajeErrorGrabacion(util::ErrorLib(9, "otro", "QX_CARGAVTA"), "CODIGO"), c.resultado);
    EXPECT_EQ(entorno.operador.Ultima().titulo, QStringLiteral("QX_CARGAVTA - Actualizar Datos Aviso al operador!!! - 2 "));
  }
}

// The provider's errors of a real failed statement on the main connection.
class GrabacionEnMotor : public ::testing::TestWithParam<Motor> {};

TEST_P(GrabacionEnMotor, ProviderErrorsAreExplained) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.OpenServerADODB(false, ado::adUseClient, base->cadena(), false, false);
  ASSERT_TRUE(db.gOpenFlag);

  // Both engines must report the same numbers, 2627 for a duplicate key and 515 for a null in a
  // required column. The first case relies on the demo data already holding VTA001.
  const struct {
    const char* sql;
    const char* titulo;
    const char* comienzo;
  } casos[] = {
      {"INSERT INTO TA_MENU (Clave, Proceso, Nombre) VALUES ('VTA001', 'X', 'duplicada')", "Clave Duplicada",
       "Descripcion del Error: 2627 - "},
      {"INSERT INTO TA_MENU (Clave, Proceso, Nombre) VALUES (NULL, 'X', 'sin clave')",
       "Error en conversion de datos - NULOS NO PERMITIDO", "Descripcion del Error: 515 - "},
  };
  for (const auto& c : casos) {
    // The failed statement does not throw here; its error stays in the connection's list, where
    // the explainer looks for it.
    db.EjecutaConsultaSQL(QString::fromUtf8(c.sql));
    ASSERT_GT(db.gCnn.Errors().Count(), 0) << c.sql;
    entorno.operador.ResponderMsgBox(ui::vbOK);
    // Both cases pass the same number and description, so the differing titles can only come from
    // the provider's list.
    EXPECT_EQ(ModGlobal::MensajeErrorGrabacion(util::ErrorLib(-2147467259, "fallo", "ado"), "Clave"), 0);
    const auto caja = entorno.operador.Ultima();
    EXPECT_EQ(caja.titulo, QString::fromUtf8(c.titulo));
    EXPECT_TRUE(caja.prompt.startsWith(QString::fromUtf8(c.comienzo))) << caja.prompt.toStdString();
    EXPECT_EQ(db.gCnn.Errors().Count(), 0) << "the list is cleared after an explanation";
  }
}

TEST_P(GrabacionEnMotor, DuplicateKeyTextTellsWhatToDo) {
  Entorno entorno;
  SESION_BASE(base, GetParam());
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.OpenServerADODB(false, ado::adUseClient, base->cadena(), false, false);
  db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO TA_MENU (Clave, Proceso, Nombre) VALUES ('VTA001', 'X', 'Y')"));
  entorno.operador.ResponderMsgBox(ui::vbOK);
  ModGlobal::MensajeErrorGrabacion(util::ErrorLib(1, "x", "y"), "Clave");
  EXPECT_TRUE(entorno.operador.Ultima().prompt.endsWith(
      QLatin1String("\r\n\r\nLa grabacion se ha cancelado... Cambie el campo principal e intente grabar nuevamente")));
}

// ---- the save-error table ------------------------------------------------------------------

TEST_P(GrabacionEnMotor, RegistraErrorBaseWritesOneRow) {
  Entorno entorno;
  entorno.reloj.Set(kMomento);
  SESION_BASE(base, GetParam());
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.OpenServerADODB(false, ado::adUseClient, base->cadena(), false, false);
  ModGlobal::Estado().UsuarioActual = QStringLiteral("MOSTRADOR");

  // Longer than the 250 characters expected back from Descripcion, so the text must be cut rather
  // than the row refused.
  const QString largo = QString(300, QLatin1Char('d'));
  // Bare carriage returns and doubled apostrophes must come back from the table exactly as given.
  const QString script = QStringLiteral("BEGIN TRANSACTION \r\r\rINSERT INTO X VALUES ('it''s')\r");
  // The empty second argument makes the row carry QX_CARGAVTA as its process; the next call gives
  // its own and keeps it.
  ModGlobal::RegistraErrorBase(script, QString(), 2627, largo);
  // Number 0 still writes a row, unlike MensajeError, which shows nothing for it.
  ModGlobal::RegistraErrorBase(QStringLiteral("FC 0001-00000012A"), QStringLiteral("QX_CARGAVTA/SRV02"), 0, QString());

  EXPECT_EQ(base->Cantidad("SELECT COUNT(*) FROM AUX_ERR"), 2);
  EXPECT_EQ(base->Valor("SELECT Proceso FROM AUX_ERR WHERE Error = 2627"), QStringLiteral("QX_CARGAVTA"));
  EXPECT_EQ(base->Valor("SELECT Descripcion FROM AUX_ERR WHERE Error = 2627"), largo.left(250));
  EXPECT_EQ(base->Valor("SELECT sql FROM AUX_ERR WHERE Error = 2627"), script);
  EXPECT_EQ(base->Valor("SELECT PC FROM AUX_ERR WHERE Error = 2627"), sesiontest::kNombrePC);
  EXPECT_EQ(base->Valor("SELECT Usuario FROM AUX_ERR WHERE Error = 2627"), QStringLiteral("MOSTRADOR"));
  // The clock stood at 18:05:03; the column holds the time to the minute.
  EXPECT_EQ(base->Valor("SELECT fecha FROM AUX_ERR WHERE Error = 2627"), QStringLiteral("17/12/2026 18:05:00"));
  EXPECT_EQ(base->Valor("SELECT Proceso FROM AUX_ERR WHERE Error = 0"), QStringLiteral("QX_CARGAVTA/SRV02"));
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
}

INSTANTIATE_TEST_SUITE_P(Motores, GrabacionEnMotor, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         sesiontest::NombreMotor);

TEST(RegistraErrorBase, WithoutConnectionNothingIsShown) {
  Entorno entorno;
  // Nothing was opened, so the row has nowhere to go. The call must return without a box or an
  // exception, and with SinMensajes off again.
  ModGlobal::RegistraErrorBase("x", "", 1, "y");
  EXPECT_TRUE(entorno.operador.Mostradas().empty());
  EXPECT_FALSE(ModGlobal::Estado().DbDllPrincipal().SinMensajes);
}

}  // namespace
