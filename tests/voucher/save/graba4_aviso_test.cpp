// The save's progress notice ("PROCESANDO - ESPERE ") on the running program and the demo company,
// on both engines, over two saves: its window is made once and kept, and each save shows it as a
// new one comes: the title, no cancel button, empty lines, the first frame, centred, translucent,
// not kept on top. Between the two saves another piece of work used the notice and left it
// dirty (lines, the cancel pressed, kept on top); the second save does not see any of it.
#include <QApplication>
#include <QScreen>

#include "common/forms/widgets/Cartel.h"
#include "data/ServiciosDatos.h"
#include "voucher/form/AccesoAvisos.h"
#include "voucher/form/DemoAMano.h"

namespace {

// The notice's window as the operator sees it.
struct Vista {
  const forms::Lbf_CtrlDisplay* ventana = nullptr;
  QString titulo;
  QStringList lineas;
  bool cancelar = true;
  QString textoCancelar;
  bool encima = true;
  double opacidad = 0;
  QPoint posicion;
  int cuadro = -1;
  QImage imagen;

  bool operator==(const Vista& o) const {
    return titulo == o.titulo && lineas == o.lineas && cancelar == o.cancelar && textoCancelar == o.textoCancelar &&
           encima == o.encima && qAbs(opacidad - o.opacidad) < 0.001 && posicion == o.posicion && cuadro == o.cuadro &&
           imagen == o.imagen;
  }
};

void PrintTo(const Vista& v, std::ostream* os) {
  *os << "'" << v.titulo.toStdString() << "' lines [" << v.lineas.join(QStringLiteral("|")).toStdString()
      << "] cancel " << v.cancelar << " '" << v.textoCancelar.toStdString() << "' on top " << v.encima << " opacity "
      << v.opacidad << " at " << v.posicion.x() << "," << v.posicion.y() << " frame " << v.cuadro;
}

const forms::Lbf_CtrlDisplay* AvisoEnPantalla() {
  for (QWidget* v : QApplication::topLevelWidgets()) {
    const auto* aviso = qobject_cast<const forms::Lbf_CtrlDisplay*>(v);
    if (aviso && aviso->isVisible()) return aviso;
  }
  return nullptr;
}

Vista Mira(const forms::Lbf_CtrlDisplay& v) {
  Vista m;
  m.ventana = &v;
  m.titulo = v.windowTitle();
  for (const QLabel* l : v.LblCtrol) m.lineas << l->text();
  m.cancelar = v.CmdDisplayCancelar->isVisibleTo(&v);
  m.textoCancelar = v.CmdDisplayCancelar->text();
  m.encima = v.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  m.opacidad = v.windowOpacity();
  m.posicion = v.pos();
  m.cuadro = v.Cuadro;
  m.imagen = v.Image1->pixmap().toImage();
  return m;
}

class AvisoDeLaGrabacion : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    qxtest::DemoAMano::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The first sight of the notice in each save, while the command lets events run.
    puesto.eventos.SetAccion([this] {
      if (!mirando || visto) return;
      if (const forms::Lbf_CtrlDisplay* v = AvisoEnPantalla()) {
        vista = Mira(*v);
        visto = true;
      }
    });
  }
  Vista GrabaMirando() {
    vista = Vista();
    visto = false;
    mirando = true;
    Graba();
    mirando = false;
    EXPECT_TRUE(visto) << "the save showed its notice";
    return vista;
  }

  bool mirando = false;
  bool visto = false;
  Vista vista;
};

TEST_P(AvisoDeLaGrabacion, EachSaveShowsTheKeptWindowAsANewOne) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const Vista primera = GrabaMirando();
  ASSERT_NE(primera.ventana, nullptr);
  EXPECT_EQ(primera.titulo, QStringLiteral("PROCESANDO - ESPERE "));
  EXPECT_EQ(primera.lineas.join(QStringLiteral("|")).toStdString(), "Espere por favor||");
  EXPECT_FALSE(primera.cancelar);
  EXPECT_FALSE(primera.encima);
  EXPECT_NEAR(primera.opacidad, 200.0 / 255.0, 0.01);
  EXPECT_EQ(primera.imagen, forms::Lbf_CtrlDisplay::Fotograma(1).toImage());
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect r = pantalla->geometry();
    EXPECT_EQ(primera.posicion, QPoint((r.width() - primera.ventana->width()) / 2, (r.height() - primera.ventana->height()) / 2));
  }
  EXPECT_EQ(qxtest::AvisosAbiertos(), 0) << "the command's end closed it";
  EXPECT_EQ(AvisoEnPantalla(), nullptr);

  // Another piece of work with the notice: lines, kept on top, the cancel pressed, frames run,
  // the window moved; then closed.
  data::ServiciosGenerales& g = data::ServiciosDatos::Actual().Generales();
  g.CartelInicio(QStringLiteral("Importar"), true);
  bool cancelado = false;
  g.CartelMostrar(cancelado, QStringLiteral("Linea 1"), QStringLiteral("Linea 2"), QStringLiteral("Linea 3"));
  auto* cartel = dynamic_cast<forms::Dll_Display*>(&ModGlobal::Estado().CartelProceso());
  ASSERT_NE(cartel, nullptr);
  ASSERT_EQ(cartel->Ventana(), primera.ventana) << "the kept window";
  cartel->SetSiempre_Visible(true);
  cartel->Ventana()->CmdDisplayCancelar->click();
  for (int i = 0; i < 5; ++i) cartel->Ventana()->Timer1_Timer();
  cartel->Ventana()->move(3, 4);
  g.CartelMostrar(cancelado);
  EXPECT_TRUE(cancelado);
  g.CartelCerrar();
  EXPECT_EQ(cartel->Ventana(), nullptr);
  EXPECT_EQ(qxtest::AvisosAbiertos(), 0);

  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "3"}}));
  const Vista segunda = GrabaMirando();
  EXPECT_EQ(segunda.ventana, primera.ventana) << "the same window, kept";
  EXPECT_EQ(segunda, primera);
  EXPECT_EQ(qxtest::AvisosAbiertos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, AvisoDeLaGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
