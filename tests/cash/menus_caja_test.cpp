// The cash register's windows in the voucher window's menu slots, as the program registers them:
// each menu call reaches its real window with the menu's arguments, shown through the operator
// (the same calls the menu tests make against the slot's fake).
#include <QLineEdit>

#include "Caja.h"
#include "cash/widgets/FrmFhOperativa.h"
#include "cash/widgets/FrmSalidaCaja.h"
#include "cash/widgets/VentanasCaja.h"
#include "cash/widgets/frmCierreZVentas.h"
#include "cash/widgets/frmModoTrabajo.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/servicios/ServiciosMenus.h"

namespace {

using qxtest::Motor;

// The case registers the real windows, leaves a script for each with the operator, and then makes
// the menu calls. Each script runs when its window is shown and adds a line to vistas with the
// window's name and what it displays. One comparison of that list at the end checks the arguments,
// the order and the number of windows shown.
class MenusCaja : public ::testing::TestWithParam<Motor> {};

TEST_P(MenusCaja, EachMenuCallShowsItsWindowWithTheMenusArguments) {
  qxtest::Puesto puesto(cajatest::OpcionesVentanas());
  CAJA_DEMO(base, GetParam(), {});
  cajatest::SesionCaja();
  // Registration has to come before the menu calls, since it puts the real windows in the slots
  // those calls go through.
  cash::RegistraVentanasCaja();
  QStringList vistas;
  puesto.operador.GuionModal(QStringLiteral("frmCierreZVentas"), [&](QObject* v) {
    // The cast checks the real class and gives access to its fields; with any other window it
    // would yield null.
    auto* w = dynamic_cast<cash::frmCierreZVentas*>(v);
    vistas << QStringLiteral("frmCierreZVentas|") + w->txtfields[0]->text() + QStringLiteral("|") + w->IdCaja;
    return 0;
  });
  puesto.operador.GuionModal(QStringLiteral("FrmSalidaCaja"), [&](QObject* v) {
    auto* w = dynamic_cast<cash::FrmSalidaCaja*>(v);
    // TC and Cuenta must come back as passed to SalidaCaja, while the 00003341 expected in NUMERO
    // is not among the call's arguments.
    vistas << QStringLiteral("FrmSalidaCaja|") + w->Campo(QStringLiteral("TC"))->text() + QStringLiteral("|") +
                  w->Campo(QStringLiteral("Cuenta"))->text() + QStringLiteral("|") + w->Campo(QStringLiteral("NUMERO"))->text();
    return 0;
  });
  puesto.operador.GuionModal(QStringLiteral("frmModoTrabajo"), [&](QObject* v) {
    vistas << QStringLiteral("frmModoTrabajo|") + dynamic_cast<cash::frmModoTrabajo*>(v)->windowTitle();
    return 0;
  });
  puesto.operador.GuionModal(QStringLiteral("FrmFhOperativa"), [&](QObject* v) {
    auto* w = dynamic_cast<cash::FrmFhOperativa*>(v);
    vistas << QStringLiteral("FrmFhOperativa|") + w->txtFields[0]->text();
    // The proposal is accepted from inside the script, so the call that asked for the date gets
    // one back.
    w->CmdSearch_Click();
    return 1;
  });
  voucher::ServiciosMenus& menus = voucher::ServiciosMenus::Actual();
  menus.CierreZVentas(QStringLiteral("06/03/2026"), QStringLiteral("3341"));
  menus.SalidaCaja(QStringLiteral("EGR"), QStringLiteral("1.1.01"), QString());
  menus.ModoTrabajo();
  menus.ModoTrabajo();  // the same window, kept for the run
  const QString fecha = voucher::ServiciosInicio::Actual().PideFechaOperativa(true);
  // Comparing whole lists also fails on a missing, repeated or misplaced window.
  EXPECT_EQ(vistas, (QStringList{QStringLiteral("frmCierreZVentas|06/03/2026|3341"), QStringLiteral("FrmSalidaCaja|EGR|1.1.01|00003341"),
                                 QStringLiteral("frmModoTrabajo|Configuración modo de trabajo "),
                                 QStringLiteral("frmModoTrabajo|Configuración modo de trabajo "),
                                 QStringLiteral("FrmFhOperativa|19/06/2026")}));
  EXPECT_EQ(fecha, QStringLiteral("19/06/2026"));
  // The accepted date must reach both the caller and the session, and be the same in each.
  EXPECT_EQ(ModGlobal::Estado().FechaOperativaActual, fecha);
}

INSTANTIATE_TEST_SUITE_P(Motores, MenusCaja, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
