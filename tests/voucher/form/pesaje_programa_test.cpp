// The scale from the running voucher window: F11 ("Leer Balanza") on the article grid opens the
// weighing window on the workstation's scale (a simulated generic scale behind the program's
// serial port); the weighable article's code typed, F11 in the weighing window asks the scale,
// whose weight becomes the quantity of a new voucher line; Esc goes back to the voucher, which
// F2 saves with the weighed quantity.
#include <chrono>
#include <thread>

#include "articles/widgets/FrmPesaje.h"
#include "platform/util/Sistema.h"
#include "support/SimuladorBalanza.h"
#include "voucher/form/DemoAMano.h"

namespace {

class PesajePrograma : public qxtest::DemoAMano {
 protected:
  void TearDown() override {
    qunsetenv("QX_COM7");
    DemoAMano::TearDown();
  }
  // The workstation uses the scale `b` on COM7, a generic model.
  static void Balanza(qxtest::SimuladorBalanza& b) {
    qputenv("QX_COM7", b.Dispositivo().toUtf8());
    for (const auto& [clave, valor] : {std::pair{"USABALANZA", "SI"}, {"CommPort", "7"}, {"Settings", "9600,n,8,1"},
                                       {"Handshaking", " 0"}, {"MODELO", "0"}})
      util::GrabaIni(QStringLiteral("V_MV_PESAJE_VENTAS"), QStringLiteral("PROPIEDADES"), QString::fromLatin1(clave),
                     QString::fromLatin1(valor));
  }
  // Events run while the workstation's clock moves on, until `listo` or about five seconds.
  void Espera(const std::function<bool()>& listo) {
    for (int i = 0; i < 100 && !listo(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      puesto.reloj.Advance(100);
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      QApplication::processEvents();
    }
  }
};

TEST_P(PesajePrograma, F11WeighsTheArticleIntoTheVoucherWhichF2Saves) {
  qxtest::SimuladorBalanza balanza(qxtest::SimuladorBalanza::Modelo::Generico);
  balanza.Pesa(0.75);
  Balanza(balanza);
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  // 2101 buys from the list that prices the bread by the kilogram; its alerts are read and closed.
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2101"));
  EXPECT_TRUE(Mensajes().find("El cliente tiene alertas") != std::string::npos) << Mensajes();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(HastaLasLineas({}));
  bool abierta = false;
  QString detalle;
  puesto.operador.GuionModal(QStringLiteral("FrmPesaje"), [&](QObject* o) {
    auto* p = static_cast<articles::FrmPesaje*>(o);
    abierta = true;
    p->show();
    QApplication::setActiveWindow(p);
    QApplication::processEvents();
    // The scale's answer to the request at load, read after the window's wait.
    Espera([&] { return !p->TXTFIELDS[1]->text().isEmpty(); });
    EXPECT_EQ(p->TXTFIELDS[1]->text(), QStringLiteral("0,75"));
    p->TXTFIELDS[0]->setFocus();
    QApplication::processEvents();
    Escribe(QStringLiteral("3610"));
    EXPECT_EQ(QApplication::focusWidget(), p->TXTFIELDS[1]) << Foco().toStdString();
    p->TXTFIELDS[1]->clear();  // the operator empties the box to weigh again
    Pulsa(Qt::Key_F11);  // PESAR
    Espera([&] { return p->MSFlexGrid5->Rows() > 2; });
    detalle = p->lblDetalle->text();
    Pulsa(Qt::Key_Escape);
    QApplication::setActiveWindow(w.get());  // the voucher window active again
    return p->result();
  });
  Pulsa(Qt::Key_F11);
  ASSERT_TRUE(abierta) << "F11 opens the weighing window; " << Mensajes();
  EXPECT_EQ(detalle, QStringLiteral("PAN DE CAMPO"));
  EXPECT_EQ(Lineas(), QStringList{QStringLiteral("3610 0.75")}) << Mensajes();
  const QString clave = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString donde = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde), 1);
  EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT IDARTICULO") + donde)), QStringLiteral("3610"));
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDAD") + donde), 0.75);
}

INSTANTIATE_TEST_SUITE_P(Motores, PesajePrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
