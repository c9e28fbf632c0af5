// The library's boxes answered by the scripted operator: the error box and its log, the file-open
// dialog and the date question.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Clock.h"

// Lets a scripted operator answer the library's boxes: a test queues answers on operador_, makes
// the call that opens the box, then checks the returned value and, through Ultima, what was shown.
// Answers are used in the order they were queued, so they must be there before the call. The
// fixture stops the clock at 15/01/2024 10:30:05, on which the log lines and the proposed date
// depend.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using ui::OperadorGuionado;

// Declaration order matters: usar_ and usarReloj_ hold references to the members declared just
// before them, so they are built after those and destroyed before them.
class Dialogos : public ::testing::Test {
 protected:
  // The error file set by a test lives in the library's shared state and would reach the next test
  // without this reset.
  void TearDown() override { util::EstadoBiblioteca::Actual().Reinicia(); }
  OperadorGuionado operador_;
  ui::UsarOperador usar_{operador_};
  vb::FakeClock reloj_{QDateTime(QDate(2024, 1, 15), QTime(10, 30, 5))};
  vb::ScopedClock usarReloj_{reloj_};
};

TEST_F(Dialogos, ErrorBoxReturnsTheOperatorsAnswer) {
  const vb::VbError error(13, QStringLiteral("Type mismatch"), QStringLiteral("ClsCmnCptes"));
  for (int respuesta : {ui::vbRetry, ui::vbIgnore, ui::vbAbort}) {
    SCOPED_TRACE(respuesta);
    // Clearing on each round makes sure that Ultima describes this round's box.
    operador_.Limpiar();
    operador_.ResponderMsgBox(respuesta);
    EXPECT_EQ(util::UtilGeneral::MensajeErrorLib(error, QStringLiteral("VerificarOfertasVencidas")), respuesta);
    const OperadorGuionado::Caja caja = operador_.Ultima();
    EXPECT_EQ(caja.titulo, util::kTituloErrorLib);
    EXPECT_EQ(caja.botones, ui::vbAbortRetryIgnore);
    EXPECT_EQ(caja.icono, ui::vbCritical);
    EXPECT_THAT(caja.prompt.toStdString(), ::testing::HasSubstr("13"));
    EXPECT_THAT(caja.prompt.toStdString(), ::testing::HasSubstr("Type mismatch"));
    EXPECT_THAT(caja.prompt.toStdString(), ::testing::HasSubstr("VerificarOfertasVencidas"));
    EXPECT_THAT(caja.prompt.toStdString(), ::testing::HasSubstr("ClsCmnCptes"));
  }
}

TEST_F(Dialogos, ErrorBoxStylesAndErrorObjects) {
  struct Caso {
    const char* nombre;
    util::ErrorLib error;
    int botones;
    int botonesMostrados, icono;
    int respuesta;
  };
  // A style of 0 means the default box. A style without an icon gets vbCritical, as with
  // vbRetryCancel, while vbYesNo + vbQuestion keeps its own; the sum is split again into buttons
  // and icon for the check.
  const std::vector<Caso> casos = {
      {"default", util::ErrorLib(vb::VbError(5, QStringLiteral("x"))), 0, ui::vbAbortRetryIgnore, ui::vbCritical, ui::vbIgnore},
      {"retry cancel gets the icon", util::ErrorLib(7, QStringLiteral("y")), ui::vbRetryCancel, ui::vbRetryCancel, ui::vbCritical, ui::vbCancel},
      {"own icon kept", util::ErrorLib(7, QStringLiteral("y")), ui::vbYesNo + ui::vbQuestion, ui::vbYesNo, ui::vbQuestion, ui::vbNo},
      {"other failure", util::ErrorLib(std::runtime_error("disco lleno")), 0, ui::vbAbortRetryIgnore, ui::vbCritical, ui::vbAbort},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    operador_.ResponderMsgBox(c.respuesta);
    EXPECT_EQ(util::MensajeErrorLib(c.error, c.botones, QStringLiteral("Rutina")), c.respuesta);
    EXPECT_EQ(operador_.Ultima().botones, c.botonesMostrados);
    EXPECT_EQ(operador_.Ultima().icono, c.icono);
  }
  // Ultima still holds the box of the last row, whose text came from a standard exception.
  EXPECT_THAT(operador_.Ultima().prompt.toStdString(), ::testing::HasSubstr("disco lleno"));
  EXPECT_TRUE(operador_.Errores().isEmpty());
}

TEST_F(Dialogos, ErrorLinesGoToTheLibraryErrorFileWhenOneIsSet) {
  QTemporaryDir tmp;
  const QString log = tmp.filePath(QStringLiteral("errores lib.log"));
  // One answer for each of the three calls below; the answer given also becomes the last field of
  // the log line.
  operador_.ResponderMsgBox(ui::vbAbort).ResponderMsgBox(ui::vbRetry).ResponderMsgBox(ui::vbIgnore);
  util::MensajeErrorLib(util::ErrorLib(1, QStringLiteral("antes")), QStringLiteral("Nada"));  // no file yet
  EXPECT_TRUE(QDir(tmp.path()).isEmpty());
  util::UtilGeneral::FijaArchivoErroresLib(log);
  EXPECT_EQ(util::ArchivoErroresLib(), log);
  util::MensajeErrorLib(util::ErrorLib(3021, QStringLiteral("Sin registro\r\nactual")), QStringLiteral("CargaCpte"));
  // The clock counts milliseconds: 61000 moves 10:30:05 to 10:31:06, the time in the second line.
  reloj_.Advance(61000);
  util::MensajeErrorLib(util::ErrorLib(94, QStringLiteral("Año inválido")), QStringLiteral("Ñandú"));
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray contenido = f.readAll();
  // The error raised before the file was set is absent. CR and LF inside a description each become
  // a blank, which gives the two blanks in "registro  actual" and keeps one error on one line.
  // Accented letters are single bytes, Ñ being D1. The literal is split after \xD1 because the "a"
  // that follows would be read as another hex digit.
  EXPECT_EQ(contenido.toStdString(), std::string("15/01/2024 10:30:05|CargaCpte|3021|Sin registro  actual|vbRetry\r\n"
                                  "15/01/2024 10:31:06|\xD1" "and\xFA|94|A\xF1o inv\xE1lido|vbIgnore\r\n"));
}

TEST_F(Dialogos, FileOpenDialogGivesThePathOrCancelled) {
  util::DialogoComun dialogo;
  dialogo.Titulo = QStringLiteral("Importar pedido");
  dialogo.Filtro = QStringLiteral("Texto (*.txt)|*.txt|Todos (*.*)|*.*");
  // An empty answer stands for a cancelled dialog.
  operador_.ResponderArchivo(QStringLiteral("/datos/pedido 1.txt")).ResponderArchivo(QString());

  dialogo.MostrarAbrir();
  EXPECT_FALSE(dialogo.Cancelado);
  EXPECT_EQ(dialogo.NombreArchivo, QStringLiteral("/datos/pedido 1.txt"));
  EXPECT_EQ(operador_.Ultima().tipo, OperadorGuionado::Tipo::Abrir);
  EXPECT_EQ(operador_.Ultima().titulo, QStringLiteral("Importar pedido"));
  EXPECT_EQ(operador_.Ultima().filtro, dialogo.Filtro);

  // The same object is used again, so cancelling must also clear the path left by the first
  // choice.
  dialogo.MostrarAbrir();
  EXPECT_TRUE(dialogo.Cancelado);
  EXPECT_EQ(dialogo.NombreArchivo, QString());

  operador_.ResponderArchivo(QStringLiteral("/img/a.jpg")).ResponderArchivo(QString());
  EXPECT_EQ(util::AbreArchivo(QStringLiteral("Imagen"), QStringLiteral("Imagenes|*.jpg;*.png")), QStringLiteral("/img/a.jpg"));
  EXPECT_EQ(util::AbreArchivo(QStringLiteral("Imagen"), QStringLiteral("Imagenes|*.jpg;*.png")), QString());
}

TEST_F(Dialogos, DateQuestionProposesTodayAndNormalisesTheAnswer) {
  // Day comes before month, with "/", "-", "." or no separator. Two-digit years fall in either
  // century: 24 gives 2024, 30 gives 1930. A date that does not exist, such as 31/02/2024, or one
  // without a year gives an empty text.
  const std::vector<std::pair<QString, QString>> casos = {
      {"15/01/2024", "15/01/2024"}, {"1/2/2024", "01/02/2024"}, {"01-02-24", "01/02/2024"}, {"1.2.95", "01/02/1995"},
      {"01022029", "01/02/2029"},   {"010230", "01/02/1930"},   {" 7/7/2024 ", "07/07/2024"}, {"31/02/2024", ""},
      {"abc", ""},                  {"", ""},                   {"1/2", ""},
  };
  for (const auto& [tecleado, fecha] : casos) {
    SCOPED_TRACE(tecleado.toStdString());
    operador_.ResponderInputBox(tecleado);
    EXPECT_EQ(util::ConversorValores::PideFecha(), fecha);
    EXPECT_EQ(operador_.Ultima().predeterminado, QStringLiteral("15/01/2024"));
  }
  operador_.CancelarInputBox();
  // Cancelling gives the same empty text as an invalid date, so the caller cannot tell them apart.
  EXPECT_EQ(util::PideFecha(operador_), QString());
}

}  // namespace
