// The start modes as the suite's menu starts the program on the demo company, on both engines:
// each word of the additional start parameter gives the window its caption and the voucher types
// it offers (the demo has books for invoices, credit and debit notes, delivery notes, orders and
// budgets; no delivery by transport, no proforma, no electronic types), and the type chosen at
// the start.
#include <QApplication>
#include <QComboBox>

#include "support/ControlesVentana.h"
#include "voucher/form/DemoAMano.h"

namespace {

class ModosInicio : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // the case starts the program with its keys
};

TEST_P(ModosInicio, EachStartWordGivesItsCaptionAndItsVoucherTypes) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString base = QStringLiteral(
      "Factura FC | Factura Contado FC-C | Nota de Credito NC | Nota de Debito ND | Remito RM | Remito p/Transporte RM-O | "
      "Nota de Pedidos NP | Presupuestos PR | Factura por Cuenta y Orden FC");
  const struct {
    const char* palabra;  // nullptr: the everyday start
    const char* titulo;
    QString tipos;       // the entries, caption and code
    int elegido;         // the entry chosen at the start
    bool habilitada;     // the type box open to a change
  } casos[] = {
      {nullptr, "Carga de Comprobantes de Ventas", base, 0, true},
      {"soloremitos", "Carga de Comprobantes de Ventas", QStringLiteral("Remito RM"), 0, true},
      {"RemitosReparto", "Carga de Comprobantes - REMITOS PARA REPARTO", QStringLiteral("Remito RM"), 0, true},
      {"EnvioRepuesto", "Carga de Comprobantes - REMITOS POR REPUESTOS", QStringLiteral("Remitos RM"), 0, false},
      {"EnvioMantenimiento", "Carga de Comprobantes - REMITOS POR OT ", QStringLiteral("Remitos RM"), 0, false},
      {"SoloNotasPedido", "Carga de Comprobantes de Ventas", QStringLiteral("Nota de Pedidos NP"), 0, true},
      {"ModificacionPedidos", "Modificacion - Consulta - Comprobantes de Ventas", QStringLiteral("Nota de Pedidos NP"), 0, true},
      {"ModificacionPresupuestos", "Modificacion - Consulta - Comprobantes de Ventas", QStringLiteral("Presupuestos PR"), 0, true},
      {"DevolucionProveedores", "Carga de Comprobantes DEVOLUCION A PROVEEDORES", QStringLiteral("Remito RM"), 0, true},
      {"DebitosProveedores", "Carga de Comprobantes - DEBITOS A PROVEEDORES", QStringLiteral("Debito al Proveedor ND"), 0, true},
      {"NP", "Carga de Comprobantes de Ventas", base, 6, true},
      {"NC", "Carga de Comprobantes de Ventas", QStringLiteral("Nota de Credito NC"), 0, false},
      {"RMPR", "Carga de Comprobantes de Ventas", QStringLiteral("Remitos RM | Presupuestos PR"), 1, true},
      {"EnComodato", "Carga de Comprobantes de Ventas", base + QStringLiteral(" | Remito Comodato RM"), 9, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.palabra ? c.palabra : "everyday");
    const std::string modo = c.palabra ? std::string(" @ParametroAdicional=") + c.palabra + ";" : std::string();
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.palabra ? modo.c_str() : nullptr));
    EXPECT_EQ(w->windowTitle().toStdString(), c.titulo);
    QComboBox* tipos = qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"));
    QStringList l;
    for (int i = 0; i < tipos->count(); ++i) l << tipos->itemText(i).simplified();
    EXPECT_EQ(l.join(QStringLiteral(" | ")), c.tipos);
    EXPECT_EQ(tipos->currentIndex(), c.elegido);
    EXPECT_EQ(tipos->isEnabled(), c.habilitada);
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ModosInicio, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
