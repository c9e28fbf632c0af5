// The orders of one business unit to another, in the program started in that mode
// (" @ParametroAdicional=SoloNotasPedidoCD;") by the counter user of CASA CENTRAL on the demo
// company, on both engines: the account typed for an order becomes the distribution centre's
// (3901) with the branch that stands for the user's unit (1), the unit list opens for the
// destination and the one chosen (SUCURSAL NORTE) names the window; a line and F2 save the order
// under that account, branch and destination, and the order is copied to the head office (a
// second database of the same engine, named by the shop's settings in the statistics database)
// under the shop's account there, which the clerk is told. With the unit list closed without a
// choice the account is refused.
#include <QApplication>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "session/ModGlobal.h"
#include "voucher/form/DemoAMano.h"

namespace {

class PedidosUnidadPrograma : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    DemoAMano::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QString motivo;
    qxtest::DefinicionBase central;
    central.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    central.archivoSqlite = QStringLiteral("central.sqlite");
    central.filas = {QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('                        1', 'ARTICULO 1')")};
    centralBase = qxtest::BaseTemporal::Crear(GetParam(), central, &motivo);
    ASSERT_TRUE(centralBase) << motivo.toStdString();
    if (GetParam() == qxtest::Motor::PostgreSQL) {
      // The installation's statistics database and head-office login, as the environment gives
      // them to the program.
      qxtest::DefinicionBase tq;
      tq.esquema = {QStringLiteral("statistics/tables")};
      estadistica = qxtest::BaseTemporal::Crear(GetParam(), tq, &motivo);
      ASSERT_TRUE(estadistica) << motivo.toStdString();
      qputenv("QX_BASE_ESTADISTICA", estadistica->base().toUtf8());
      qputenv("QX_USUARIO_ESTADISTICA", estadistica->pg()->server().user.toUtf8());
      qputenv("QX_USUARIO_CENTRAL", centralBase->pg()->server().user.toUtf8());
    }
  }
  void TearDown() override {
    DemoAMano::TearDown();
    for (const char* v : {"QX_BASE_ESTADISTICA", "QX_USUARIO_ESTADISTICA", "QX_USUARIO_CENTRAL"}) qunsetenv(v);
    centralBase.reset();
    estadistica.reset();
  }
  // The shop's settings of the head office, as the installation keeps them (group VPS of the
  // statistics database).
  void HeadOffice() {
    for (const auto& [clave, valor] : {std::pair{"COD_CLIENTE_TPV", QStringLiteral("3441")},
                                       {"BASE_SERVER_TPV", centralBase->base()},
                                       {"SERVER_REMOTO_TPV", centralBase->servidor()},
                                       {"NOMBRE_REMOTO_TPV", QStringLiteral("CASA CENTRAL")}})
      ModGlobal::GrabaCfgTq(QLatin1String(clave), vb::Variant(valor), QString(), false, QStringLiteral("VPS"), true);
  }
  std::unique_ptr<qxtest::BaseTemporal> centralBase, estadistica;
  // The unit list, each time it opens: the codes it lists, and the row of `codigo` chosen with
  // the arrows and Enter (none: the list closed with Escape).
  void EligeUnidad(const QString& codigo) {
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [this, codigo](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      EXPECT_NE(d, nullptr) << "the units are listed in the lookup library's list";
      if (!d) return 0;
      return Modal(d, QStringLiteral("unidades"), [&] {
        for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) unidades << d->ValorColumna(f, QStringLiteral("CODIGO")).trimmed();
        d->ListView1->setFocus();
        QApplication::processEvents();
        if (codigo.isEmpty()) return Pulsa(Qt::Key_Escape);
        for (int i = 0; i < d->ListView1->CantidadFilas() &&
                        d->ValorColumna(d->ListView1->FilaSeleccionada(), QStringLiteral("CODIGO")).trimmed() != codigo;
             ++i)
          Pulsa(Qt::Key_Down);
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      });
    });
  }
  // The program started in the orders mode, the head office set, and an order's account typed:
  // type NP from the type box, Enter, 2102 and Enter in the account box, the unit list answered
  // with `unidad` (EligeUnidad).
  void PedidoConCuenta(const QString& unidad) {
    ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=SoloNotasPedidoCD;"));
    HeadOffice();
    EligeUnidad(unidad);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "NP")) << Mensajes();
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("CUENTA"))) << Foco().toStdString();
    Escribe(QStringLiteral("2102"));
  }
  QStringList unidades;
};

TEST_P(PedidosUnidadPrograma, AnOrderToAnotherUnitIsSavedOnTheDistributionCentresAccount) {
  ASSERT_NO_FATAL_FAILURE(PedidoConCuenta(QStringLiteral("2")));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(unidades, (QStringList{QStringLiteral("1"), QStringLiteral("2")})) << Mensajes();
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("3901")) << Mensajes();
  EXPECT_EQ(Campo("SucursalCuenta"), QStringLiteral("1"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Nota de Pedido a:    2 SUCURSAL NORTE")) << w->windowTitle().toStdString();
  ASSERT_NO_FATAL_FAILURE(HastaLasLineas({{"1", "3"}}));
  const QString np = Clave13();
  ASSERT_NO_FATAL_FAILURE(PulsaGrabar());
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  const auto avisos = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal);
  ASSERT_EQ(avisos.size(), 1u) << Mensajes();
  EXPECT_EQ(avisos.front().prompt, QStringLiteral("Pedido enviado a servidor central."));
  EXPECT_EQ(avisos.front().titulo, QStringLiteral("Aviso"));
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Mensajes();
  const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(np);
  ASSERT_EQ(Cuenta("SELECT COUNT(*)" + donde), 1) << np.toStdString();
  EXPECT_EQ(Texto("SELECT CUENTA" + donde), QStringLiteral("3901"));
  EXPECT_EQ(Texto("SELECT UNEGOCIO_DESTINO" + donde), QStringLiteral("2"));
  EXPECT_EQ(Texto("SELECT UNEGOCIO" + donde), QStringLiteral("1"));
  EXPECT_EQ(Numero("SELECT SUCURSALCUENTA" + donde), 1);
  // At the head office: the order under the shop's account and name, with its line.
  EXPECT_EQ(qxtest::CuentaDe(*centralBase, "SELECT COUNT(*)" + donde), 1);
  EXPECT_EQ(qxtest::TextoDe(*centralBase, "SELECT CUENTA" + donde), QStringLiteral("3441"));
  EXPECT_EQ(qxtest::TextoDe(*centralBase, "SELECT NOMBRE" + donde), QStringLiteral("CASA CENTRAL"));
  EXPECT_EQ(qxtest::TextoDe(*centralBase, "SELECT UNEGOCIO_DESTINO" + donde), QStringLiteral("2"));
  EXPECT_EQ(qxtest::CuentaDe(*centralBase, QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(np)), 1);
}

// The unit list closed without a choice: no destination, and the account is refused.
TEST_P(PedidosUnidadPrograma, WithoutADestinationUnitTheOrdersAccountIsRefused) {
  ASSERT_NO_FATAL_FAILURE(PedidoConCuenta(QString()));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(unidades.size(), 2) << Mensajes();
  EXPECT_EQ(Mensajes(), "Debe seleccionar una Unidad de Negocio distinta a la del usuario MOSTRADOR");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Nota de Pedido a:  ")) << w->windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, PedidosUnidadPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
