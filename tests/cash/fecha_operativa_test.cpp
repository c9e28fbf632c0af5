// The operating-date window as a real dialog offscreen, driven by keys: its proposal and the
// day row it makes, the checks of a typed date, the acceptance that sets the session's operating
// date, and the close before any acceptance that ends the program with its access row closed.
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "Caja.h"
#include "cash/widgets/FrmFhOperativa.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Sistema.h"
#include "support/Support.h"
#include "session/FechaServidor.h"

namespace {

using cajatest::Valor;
using qxtest::Motor;

// Each case builds its own Puesto, then a schema on the engine GetParam names, seeded with the SQL
// rows it lists, and only then loads the window, because Form_Load works out the proposal from
// those rows. Outcomes are read from the window's fields, from the messages the operator
// collected, and from the tables or the session state. Closing a window whose Aceptar is false
// throws ui::FinDelPrograma, so cases that never go through the accept button set Aceptar by hand
// before they finish.
class FechaOperativa : public ::testing::TestWithParam<Motor> {};

// The two arg calls fill the placeholders in order, number first and date second. The number is
// padded to seven digits: Venta("11/06/2026", 1) gives the IDCOMPROBANTE 000133410000001A.
QString Venta(const char* fecha, int numero) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA) VALUES ('FC', '00013341%1A', 0, '%2')")
      .arg(numero, 7, 10, QLatin1Char('0'))
      .arg(QString::fromLatin1(fecha));
}

TEST_P(FechaOperativa, TheProposalIsTheLastDayOfSalesOrTheNextWhenClosed) {
  // The latest day with sales decides. With sales on 11/06 and 12/06 and no closed day, 12/06 is
  // proposed; once 12/06 has a row with CERRADA = 1 the proposal moves to 13/06. It moves one day
  // only: with 13/06 closed as well, 13/06 is still proposed.
  const struct {
    const char* caso;
    QStringList filas;
    const char* propuesta;  // empty: the server's date
  } casos[] = {
      {"sin ventas", {}, ""},
      {"ultimo dia abierto", {Venta("11/06/2026", 1), Venta("12/06/2026", 2)}, "12/06/2026"},
      {"ultimo dia cerrado", {Venta("12/06/2026", 2), "INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA) VALUES ('12/06/2026', 1)"},
       "13/06/2026"},
      {"y el siguiente tambien",
       {Venta("12/06/2026", 2), "INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA) VALUES ('12/06/2026', 1)",
        "INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA) VALUES ('13/06/2026', 1)"},
       "13/06/2026"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    qxtest::Puesto puesto(cajatest::OpcionesVentanas());
    CAJA_ESQUEMA(base, GetParam(), c.filas);
    cash::FrmFhOperativa w;
    w.Form_Load();
    const QString esperada = *c.propuesta ? QString::fromLatin1(c.propuesta)
                                          : ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(w.txtFields[0]->text(), esperada);
    // Exactly one row must exist for the proposed day. In the last case the 13/06/2026 row is
    // seeded, so a count of 1 also proves that loading the window adds no duplicate.
    EXPECT_EQ(Valor(*base, QStringLiteral("SELECT COUNT(*) FROM V_MV_COMANDACAB WHERE FECHA = '") + esperada + QStringLiteral("'")),
              QStringLiteral("1"));
    w.Aceptar = true;
  }
}

// The window's background is the picture "FhOperativa_fondo.gif" of the program's folder, scaled
// to the window; without the file the window keeps a plain blue.
TEST_P(FechaOperativa, TheBackgroundIsThePictureOfTheProgramsFolderWhenThereIsOne) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_ESQUEMA(base, GetParam(), {});
  const QString destino = util::CarpetaPrograma() + QStringLiteral("FhOperativa_fondo.gif");
  // The first window must find no picture, and QFile::copy further down returns false instead of
  // overwriting an existing file, so any leftover has to go before both steps.
  QFile::remove(destino);
  {
    cash::FrmFhOperativa w;
    w.Form_Load();
    EXPECT_TRUE(w.palette().brush(QPalette::Window).texture().isNull());
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 120, 215));
    w.Aceptar = true;
  }
  ASSERT_TRUE(QFile::copy(qxtest::SourceDir() + QStringLiteral("/schema/demo/images/FhOperativa_fondo.gif"), destino));
  cash::FrmFhOperativa w;
  w.Form_Load();
  const QPixmap fondo = w.palette().brush(QPalette::Window).texture();
  ASSERT_FALSE(fondo.isNull());
  // Equal sizes show that the picture was scaled to the window and is not tiled at its own size.
  EXPECT_EQ(fondo.size(), w.size());
  // The demo's picture: dark blue at the top, lighter below.
  const QImage imagen = fondo.toImage();
  EXPECT_GT(imagen.pixelColor(imagen.width() / 2, imagen.height() - 2).blue(), 0);
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  w.Aceptar = true;
}

TEST_P(FechaOperativa, ARefusedDateByEnterThenACorrectedOneIsAccepted) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  // 12/06 has a sale and is closed, which makes 13/06 the proposal. USUARIO feeds the text of the
  // closed-day refusal, and CIERREVENTAS sets the limit that the second refusal quotes.
  CAJA_ESQUEMA(base, GetParam(),
               (QStringList{Venta("12/06/2026", 2),
                            "INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA, USUARIO, FECHAHORA) VALUES ('12/06/2026', 1, "
                            "'CAJERA3341', '12/06/2026 20:00:00')",
                            "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', "
                            "'CIERREVENTAS', '31/05/2026', '', 0)"}));
  cash::FrmFhOperativa w;
  w.Form_Load();
  w.show();
  // QApplication::focusWidget answers for the active window, so without this the focus checks
  // below would have nothing to compare.
  QApplication::setActiveWindow(&w);
  w.txtFields[0]->setFocus();
  ASSERT_EQ(w.txtFields[0]->text(), QStringLiteral("13/06/2026"));
  // One date for each refusal: a closed day, a day not after the sales close, and a text that is
  // no date. 31/05/2026 equals the stored close and is still refused, so the date has to be
  // strictly later.
  const struct {
    const char* tecleada;
    const char* mensaje;  // the refusal; empty: none
  } rechazos[] = {{"12/06/2026", "La fecha operativa ingresada se encuentra cerrada!!!\r\n\r\nDatos de Cierre:\r\nUsuario: CAJERA3341"},
                  {"31/05/2026", "La fecha operativa ingresada debe ser mayor al cierre de ventas: 31/05/2026"},
                  {"32/13/2026", "La Fecha Ingresada no es válida!!!"}};
  for (const auto& r : rechazos) {
    SCOPED_TRACE(r.tecleada);
    // Messages of the previous round are dropped so that first() below belongs to the date just
    // typed.
    puesto.operador.Limpiar();
    cajatest::Borra();
    cajatest::Teclea(QString::fromLatin1(r.tecleada));
    cajatest::Pulsa(Qt::Key_Return);
    EXPECT_TRUE(w.HayError);
    // A refusal keeps the focus in the field, which is also what lets the next round erase and
    // type again without setting it.
    EXPECT_EQ(QApplication::focusWidget(), w.txtFields[0]);
    ASSERT_FALSE(puesto.operador.Mensajes().isEmpty());
    // Only the beginning is compared, so a message may carry more detail after it. The expected
    // text is read as UTF-8 because of the accent in "válida".
    EXPECT_TRUE(puesto.operador.Mensajes().first().startsWith(QString::fromUtf8(r.mensaje)))
        << puesto.operador.Mensajes().first().toStdString();
  }
  // The day after the open 13/06 warns (not refused), and ACEPTAR by the keyboard accepts it.
  puesto.operador.Limpiar();
  cajatest::Borra();
  cajatest::Teclea(QStringLiteral("14-06-2026"));  // "-" typed as "/"
  EXPECT_EQ(w.txtFields[0]->text(), QStringLiteral("14/06/2026"));
  cajatest::Pulsa(Qt::Key_Return);
  EXPECT_FALSE(w.HayError);
  // contains on a string list matches a whole entry, so this message must be exact, line breaks
  // included.
  EXPECT_TRUE(puesto.operador.Mensajes().contains(
      QStringLiteral("Antes de abrir una nueva fecha operativa debe cerrar el dia 13/06/2026!!!\r\n\r\n")));
  // An accepted Enter moves the focus to the button, and the Space sent next relies on that to
  // press it.
  EXPECT_EQ(QApplication::focusWidget(), w.CmdSearch);
  cajatest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_TRUE(w.Aceptar);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(ModGlobal::Estado().FechaOperativaActual, QStringLiteral("14/06/2026"));
  // A date other than the proposal makes no day row.
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_COMANDACAB WHERE FECHA = '14/06/2026'"), QStringLiteral("0"));
}

TEST_P(FechaOperativa, TheLastCloseOlderThanADayIsWarnedOf) {
  // 25 and 23 hours sit on either side of the 24-hour limit: 90000 seconds back must warn, 82800
  // must not.
  for (const int horas : {25, 23}) {
    SCOPED_TRACE(horas);
    qxtest::Puesto puesto(cajatest::OpcionesVentanas());
    CAJA_ESQUEMA(base, GetParam(), {});
    const QDateTime ahora = ModGlobal::FechaServidor();
    // FECHA is the same old day in both rounds, so only FECHAHORA can make the difference. It is
    // counted back from the server's clock, not the workstation's.
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA, FECHAHORA) VALUES ('01/01/2020', 1, '") +
                   ahora.addSecs(-3600 * horas).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral("')"));
    cash::FrmFhOperativa w;
    w.Form_Load();
    // Called directly, with the proposed date still in the field, so no key or focus handling
    // takes part.
    w.ValidaFhOperativa();
    bool aviso = false;
    for (const QString& m : puesto.operador.Mensajes()) aviso = aviso || m.contains(QStringLiteral("hace mas de 24 horas"));
    EXPECT_EQ(aviso, horas == 25);
    w.Aceptar = true;
  }
}

TEST_P(FechaOperativa, ClosingItBeforeAnyAcceptanceEndsTheProgramWithItsAccessRowClosed) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_ESQUEMA(base, GetParam(),
               {"INSERT INTO Control_Acceso (Maquina, Usuario, Formulario, Ingreso) VALUES ('CAJA01', 'MOSTRADOR', "
                "'QX_CARGAVTA', '15/06/2026 09:00:00')"});
  // The id is given by the database on insert, so it is read back and put in the session before
  // the window is closed.
  ModGlobal::Estado().IdControlAcceso = static_cast<std::int32_t>(util::TextoANumero(Valor(*base, "SELECT MAX(id) FROM Control_Acceso")));
  cash::FrmFhOperativa w;
  w.Form_Load();
  w.show();
  // Under test the end of the program arrives as an exception, which lets the case go on to check
  // the count and the access row.
  EXPECT_THROW(w.close(), ui::FinDelPrograma);
  EXPECT_EQ(puesto.terminacion.Veces(), 1);
  EXPECT_FALSE(Valor(*base, "SELECT EGRESO FROM Control_Acceso").isEmpty());

  // After an acceptance earlier in the run the window just closes.
  cash::FrmFhOperativa aceptada;
  // Set without loading the window or pressing the button: the flag alone decides whether a close
  // ends the program. The count below stays at the 1 left by the first window.
  aceptada.Aceptar = true;
  aceptada.show();
  aceptada.close();
  EXPECT_EQ(puesto.terminacion.Veces(), 1);
}

// TEST_P bodies run only through an instantiation; this one repeats each case for every engine in
// kMotores.
INSTANTIATE_TEST_SUITE_P(Motores, FechaOperativa, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
