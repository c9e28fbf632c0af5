// The progress window of an electronic authorisation, through its real widgets: the environment
// banner from the service address, the lines of the log as the authorisation adds them, and the
// close button the operator uses after a failure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "Arca.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"

namespace {

using einvoice::FrmDisplayFacturacionElectronica;
using qxtest::Motor;

class VentanaProgreso : public ::testing::TestWithParam<Motor> {
 protected:
  void TearDown() override {
    FrmDisplayFacturacionElectronica::Libera();
    QApplication::processEvents();
  }
};

// The space bar on a control, through the event loop.
void Espacio(QWidget* destino) {
  QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(destino, &suelta);
  QApplication::processEvents();
}

// With the program's common look on the window, as at start-up.
TEST_P(VentanaProgreso, TheBannerFollowsTheServiceAddress) {
  ARCA_ENTORNO(e, GetParam());
  forms::RegistraVentanasComunes();
  const QColor prueba(180, 110, 110), produccion(35, 95, 185);
  struct Caso {
    const char* nombre;
    QString url, texto;
    QColor fondo;
  } casos[] = {
      {"the test service", "https://wswhomo.afip.gov.ar/wsfev1/service.asmx", "AMBIENTE DE PRUEBA", prueba},
      {"HOMO in capitals", "https://WSWHOMO.AFIP.GOV.AR/WSFEV1/SERVICE.ASMX", "AMBIENTE DE PRUEBA", prueba},
      {"the production service", "https://servicios1.afip.gov.ar/wsfev1/service.asmx", "AMBIENTE DE PRODUCCION", produccion},
      {"the stand-in's address", e.arca.UrlWSFE(), "AMBIENTE DE PRODUCCION", produccion},
      {"an address that begins with homo", "homologacion.local/wsfev1", "AMBIENTE DE PRODUCCION", produccion},
      {"a blank before homo", "  xhomo", "AMBIENTE DE PRUEBA", prueba},
      {"no address", "", "AMBIENTE DE PRODUCCION", produccion},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    e.Cfg(QStringLiteral("WSFE_URL"), c.url);
    FrmDisplayFacturacionElectronica w;
    w.Form_Load();
    EXPECT_EQ(w.LblModo->text(), c.texto);
    EXPECT_EQ(w.LblModo->palette().color(QPalette::Window), c.fondo);
    EXPECT_EQ(w.LblModo->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(w.LblModo->autoFillBackground());
    EXPECT_FALSE(w.cmdCerrar->isVisibleTo(&w));
  }
}

// An authorisation that fails: the lines go into a window made on first use, in view at once;
// the operator reads them and closes it; the next authorisation starts an empty log.
TEST_P(VentanaProgreso, TheLinesOfAFailedAuthorisationAndTheCloseButton) {
  ARCA_ENTORNO(e, GetParam());
  ASSERT_EQ(FrmDisplayFacturacionElectronica::Existente(), nullptr);
  FrmDisplayFacturacionElectronica::Instancia().AgregaMensaje(QStringLiteral("Creando Objecto WSAA"));
  FrmDisplayFacturacionElectronica* w = FrmDisplayFacturacionElectronica::Existente();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->TextoLog(), QStringLiteral("Creando Objecto WSAA\r\n"));

  w->show();
  QApplication::processEvents();
  EXPECT_EQ(&FrmDisplayFacturacionElectronica::Instancia(), w);
  FrmDisplayFacturacionElectronica::Instancia().AgregaMensaje(QString());
  QString esperado = QStringLiteral("Creando Objecto WSAA\r\n\r\n");
  for (int i = 1; i <= 60; ++i) {
    const QString linea = QStringLiteral("  Paso %1 de la autorizacion  ").arg(i);
    w->AgregaMensaje(linea);
    esperado += linea + QStringLiteral("\r\n");
    QScrollBar* barra = w->txtDisplay->verticalScrollBar();
    ASSERT_EQ(barra->value(), barra->maximum()) << "line " << i;
  }
  EXPECT_GT(w->txtDisplay->verticalScrollBar()->maximum(), 0);
  w->AgregaMensaje(QStringLiteral("[10016] El numero o fecha del comprobante no se corresponde con el proximo a autorizar."));
  esperado += QStringLiteral("[10016] El numero o fecha del comprobante no se corresponde con el proximo a autorizar.\r\n");
  EXPECT_EQ(w->TextoLog(), esperado);

  EXPECT_FALSE(w->cmdCerrar->isVisible());
  w->cmdCerrar->show();
  EXPECT_TRUE(w->cmdCerrar->isVisible());
  EXPECT_EQ(w->cmdCerrar->text(), QStringLiteral("&Cerrar"));
  w->cmdCerrar->setFocus();
  Espacio(w->cmdCerrar);
  EXPECT_EQ(FrmDisplayFacturacionElectronica::Existente(), nullptr);
  EXPECT_FALSE(FrmDisplayFacturacionElectronica::DisplayFECerrado());

  FrmDisplayFacturacionElectronica& nueva = FrmDisplayFacturacionElectronica::Instancia();
  EXPECT_EQ(nueva.TextoLog(), QString());
  EXPECT_FALSE(nueva.cmdCerrar->isVisibleTo(&nueva));

  // Closed with Escape: released as well.
  nueva.AgregaMensaje(QStringLiteral("Solicitando CAE"));
  nueva.show();
  QApplication::processEvents();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&nueva, &escape);
  QApplication::processEvents();
  EXPECT_EQ(FrmDisplayFacturacionElectronica::Existente(), nullptr);
  EXPECT_EQ(FrmDisplayFacturacionElectronica::Instancia().TextoLog(), QString());
}

// The window's controls where the design puts them (twips at 15 to a pixel).
TEST_P(VentanaProgreso, TheControlsInTheirPlaces) {
  ARCA_ENTORNO(e, GetParam());
  FrmDisplayFacturacionElectronica& w = FrmDisplayFacturacionElectronica::Instancia();
  EXPECT_EQ(w.size(), QSize(580, 352));
  EXPECT_EQ(w.Label3->geometry(), QRect(32, 72, 217, 17));
  EXPECT_EQ(w.LblModo->geometry(), QRect(312, 72, 225, 17));
  EXPECT_EQ(w.txtDisplay->geometry(), QRect(16, 104, 553, 209));
  EXPECT_EQ(w.cmdCerrar->geometry(), QRect(241, 320, 97, 25));
  EXPECT_EQ(w.Label3->text(), QStringLiteral("FACTURACION ELECTRONICA"));
  EXPECT_TRUE(w.Label3->font().bold());
  EXPECT_TRUE(w.LblModo->font().bold());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w.isModal());
}

INSTANTIATE_TEST_SUITE_P(Motores, VentanaProgreso, qxtest::kMotores, qxtest::NombreMotorParam);

// Closed from the suite's deferred-reports program: the program-wide flag is set.
TEST(VentanaProgresoInformes, ClosingItInTheDeferredReportsProgramSetsTheFlag) {
  qxtest::Puesto::Opciones o;
  o.nombreEjecutable = QStringLiteral("qx_informesdiferidos");
  qxtest::Puesto puesto(o);
  FrmDisplayFacturacionElectronica w;
  w.cmdCerrar_Click();
  EXPECT_TRUE(FrmDisplayFacturacionElectronica::DisplayFECerrado());
}

}  // namespace
