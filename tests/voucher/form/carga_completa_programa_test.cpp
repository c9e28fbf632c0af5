// The completion and closing of a load in the program as a user starts it, on the demo company
// and both engines: an invoice to the demo customer 2101, F9 opens the program's own voucher
// query window on the customer's orders, the order 0009-00000041 X taken at the price of its day
// is chosen with the keys, accepted and copied into the grids; the program's own completion then
// asks about the changed price (Yes re-prices the line, No leaves it) and
// completes the header, and its closing shows the total.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include "platform/ui/MsgBox.h"
#include "support/ControlesVentana.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/form/CargaPendientesBanco.h"
#include "voucher/form/EligeEnConsulta.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"

namespace {

using voucher::FrmConsComprobantes;
namespace Col = ::ColArticulos;

const QString kCliente = QStringLiteral("2101");
const QString kPedido = QStringLiteral("000900000041X");
const QString kPregunta = QStringLiteral("Se detectaron diferencias de precios");

class CompletaEnPrograma : public qxtest::ProgramaDemo {
 protected:
  // F9, and the order `clave` chosen in the query window with the arrows, Space and Enter.
  void CargaPedido(const QString& clave) {
    qxtest::EligeEnConsulta(puesto, *w, [this] { TeclaVentana(Qt::Key_F9); }, clave);
  }
  double Precio(int fila) const { return util::TextoANumero(w->MSFlexGrid2->TextMatrix(fila, Col::AuxPrecioSinIVA)); }

};

TEST_P(CompletaEnPrograma, AnOrdersChangedPriceIsListedYesRepricesNoLeavesIt) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"RevalorizaRemitos", "SI"}}));
  struct Caso {
    int respuesta;
    double precio;
  } casos[] = {{ui::vbNo, 8000}, {ui::vbYes, 9000}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta == ui::vbYes ? "Yes" : "No");
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    ASSERT_NO_FATAL_FAILURE(Cliente(kCliente));
    ASSERT_EQ(Campo("CUENTA").trimmed(), kCliente) << Mensajes();
    puesto.operador.Limpiar();
    // The copy writes the order's customer into the header, which shows the customer's alerts.
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("El cliente tiene alertas"));
    puesto.operador.ResponderMsgBox(c.respuesta, kPregunta);
    ASSERT_NO_FATAL_FAILURE(CargaPedido(kPedido));
    QStringList preguntas;
    for (const auto& caja : puesto.operador.Mostradas()) {
      if (caja.prompt.startsWith(kPregunta)) preguntas << caja.prompt;
    }
    ASSERT_EQ(preguntas.size(), 1) << Mensajes();
    EXPECT_TRUE(preguntas[0].contains(QStringLiteral("\r\n9") + QString(24, QLatin1Char(' ')))) << preguntas[0].toStdString();
    ASSERT_GE(w->MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, Col::Codigo)), QStringLiteral("9"));
    EXPECT_EQ(Precio(1), c.precio);
    // The completion and closing around the review.
    EXPECT_EQ(Campo("AP_NUMERO"), QStringLiteral("00000041"));
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NP"));
    EXPECT_TRUE(Campo("CONCEPTO").endsWith(QStringLiteral("NP ") + kPedido + QStringLiteral(" (12/06/2026)")))
        << Campo("CONCEPTO").toStdString();
    EXPECT_NEAR(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), 2 * c.precio * 1.21, 0.01) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
    EXPECT_TRUE(qxtest::Barra(*w, QStringLiteral("TbrCargaCpte"))->Enabled());
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CompletaEnPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
