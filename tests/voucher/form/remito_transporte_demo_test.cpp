// The transport delivery notes on the demo company: the program started by its counter user with
// the start word "RemitoTR" (as the suite's menu passes it, `@ParametroAdicional=RemitoTR;`)
// offers "Remito p/Transporte", and the transport mode holds once the type is applied: its
// loading item is there and the loading refuses any source but a transport delivery note.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>

#include "EligeEnConsulta.h"
#include "support/ControlesVentana.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "support/MenuDeVentana.h"

namespace {

class RemitoTransporteDemo : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    app::RegistraServicios();
    AntesDeIniciar();
    ASSERT_NO_FATAL_FAILURE(Inicia(QStringLiteral("@ParametroAdicional=RemitoTR;")));
  }
};

TEST_P(RemitoTransporteDemo, TheStartWordOffersTheTransportNoteAndItsModeHolds) {
  ASSERT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(), 1);
  EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->itemText(0).simplified(), QStringLiteral("Remito p/Transporte RM-O"));
  // The operator walks to the account: the type is applied.
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("RM-O", "2102"));
  EXPECT_EQ(w->FNTC(), QStringLiteral("RM"));
  EXPECT_TRUE(w->Inicio.EsRemitoTR) << "the transport mode holds";
  EXPECT_TRUE(w->Inicio.EsSoloRemitos);
  EXPECT_TRUE(qxtest::ItemMenu(*w, "mnuFacturasTr")->isVisible()) << "its loading item is offered";
}

// Its loading item lists the delivery note sent by transport (RM 0009-00000003 R of customer
// 1004) and loads its lines.
TEST_P(RemitoTransporteDemo, TheTransportItemLoadsTheDemosNoteSentByTransport) {
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("RM-O", "1004"));
  const bool listado = qxtest::EligeSiListado(puesto, *w, [&] { qxtest::ItemMenu(*w, "mnuFacturasTr")->trigger(); }, QStringLiteral("000900000003R"));
  EXPECT_TRUE(listado) << Mensajes();
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 0).trimmed(), QStringLiteral("9")) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, RemitoTransporteDemo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
