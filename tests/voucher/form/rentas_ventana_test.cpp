// The rate request's progress window on both engines: the environment named from the tax
// authority's service address (the test one on a red ground), the message the caller sets, the
// lines added to its display, and its own operations.
#include <gmock/gmock.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>

#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/form/widgets/frmStatusPeticionRentas.h"

using voucher::frmStatusPeticionRentas;

namespace {

// Runs each test once per engine, on a temporary database of its own opened through the global
// state's connection, so an address saved by one test does not reach the next.
class RentasVentana : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    QX_BASE_TEMPORAL(temporal, GetParam(), d);
    base = std::move(temporal);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
  }
  // Runs before the members are destroyed, so the global state is reset while the database it was
  // opened on still exists.
  void TearDown() override { ModGlobal::Estado().Reset(); }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
};

TEST_P(RentasVentana, TheEnvironmentIsThatOfTheTaxAuthoritysServiceAddress) {
  const struct {
    const char* url;  // nullptr: the key is missing
    const char* modo;
    bool rojo;
  } casos[] = {
      {nullptr, "MODO PRODUCCIÓN", false},
      {"https://servicios1.afip.gov.ar/wsfev1/service.asmx", "MODO PRODUCCIÓN", false},
      {"https://wswhomo.afip.gov.ar/wsfev1/service.asmx", "AMBIENTE DE PRUEBA", true},
      {"  HTTPS://WSWHOMO.AFIP.GOV.AR/WSFEV1/SERVICE.ASMX  ", "AMBIENTE DE PRUEBA", true},
  };
  // The order matters: a saved address stays in the configuration for the cases after it, so the
  // case with the missing key has to come first, before anything is written.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.url ? c.url : "missing");
    if (c.url) ModGlobal::GrabaCfg(QStringLiteral("WSFE_URL"), vb::Variant(QString::fromUtf8(c.url)));
    // Made anew for each case and only after the address is saved, as the label and the ground are
    // expected right after construction.
    frmStatusPeticionRentas v;
    EXPECT_EQ(v.LblModo->text().toStdString(), c.modo);
    EXPECT_EQ(v.AmbienteDePrueba(), c.rojo);
    // Comparing the equality with the flag checks both directions: red for the test address, and
    // any other colour for production.
    EXPECT_EQ(v.palette().color(QPalette::Window) == frmStatusPeticionRentas::FondoPrueba(), c.rojo) << "the test environment on red";
    // Loaded as it is made: the caller's message comes after the load's emptying.
    EXPECT_EQ(v.lblMensaje->text(), QString());
    v.lblMensaje->setText(QStringLiteral("Solicitando Alicuota de IIBB"));
    v.show();
    EXPECT_EQ(v.lblMensaje->text(), QStringLiteral("Solicitando Alicuota de IIBB"));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Enviando Petición"));
    EXPECT_EQ(v.Label1->text(), QStringLiteral("Enviando Petición Por favor Espere..."));
    EXPECT_FALSE(v.isModal());
    EXPECT_FALSE(v.cmdCerrar->isVisible());
    EXPECT_TRUE(v.cmdCancelar->isVisible());
    EXPECT_EQ(v.size(), QSize(387, 297));
    // Two pixels of slack absorb the rounding of centres to whole pixels, as 387 by 297 has no
    // exact middle pixel pair on every screen.
    EXPECT_LE((v.frameGeometry().center() - v.screen()->availableGeometry().center()).manhattanLength(), 2)
        << "centred on the screen";
  }
}

TEST_P(RentasVentana, ItsOperations) {
  frmStatusPeticionRentas v;
  v.show();
  EXPECT_EQ(v.AutoCloseSeg(), 0);
  EXPECT_EQ(v.InicioAutoClose(), 0);
  v.AgregaMensaje(QStringLiteral("a"));
  v.AgregaMensaje(QStringLiteral("b"));
  // Every line is closed with CR LF, the last one too, so the caret ends on an empty line below
  // "b".
  EXPECT_EQ(v.TextoDisplay(), QStringLiteral("a\r\nb\r\n"));
  const QTextCursor cursor = v.txtDisplay->textCursor();
  EXPECT_FALSE(cursor.hasSelection());
  EXPECT_TRUE(cursor.atEnd()) << "the caret after the last line";
  // Taken before the three calls that set a message, so that the count at the end can be compared
  // with three more.
  const int eventos = puesto.eventos.Veces();
  v.ShowStatus(QStringLiteral("uno"), 5);
  EXPECT_EQ(v.lblMensaje->text(), QStringLiteral("uno"));
  EXPECT_EQ(v.AutoCloseSeg(), 5);
  // 10.5 hours are 37800 seconds, so the exact comparison needs the workstation's clock to stand
  // at 10:30.
  EXPECT_DOUBLE_EQ(v.InicioAutoClose(), 10.5 * 3600) << "the time of day it was set, in seconds";
  v.ShowStatus(QStringLiteral("dos"), 0);
  EXPECT_EQ(v.AutoCloseSeg(), 0);
  v.ActualizaMensaje(QStringLiteral("tres"));
  EXPECT_EQ(v.lblMensaje->text(), QStringLiteral("tres"));
  EXPECT_GE(puesto.eventos.Veces(), eventos + 3) << "each lets pending events run";
  EXPECT_TRUE(v.isVisible()) << "nothing closes it when the delay has passed";
  v.cmdCerrar_Click();
  EXPECT_FALSE(v.isVisible());
  // Shown again so that Cerrar is tried on a visible window, not on one the button has already
  // hidden.
  v.show();
  v.Cerrar();
  EXPECT_FALSE(v.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motores, RentasVentana, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
