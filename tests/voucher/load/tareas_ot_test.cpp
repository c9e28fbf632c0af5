// A work order invoiced task by task with no window, on the demo company and both engines (work
// order OT 0005-00000051 A, schema/demo/filtros_pendientes.sql: the technical service already
// invoiced, the installation and the training still to invoice): its task lines without an
// invoice number offered to the operator, the filter of those kept handed back, the tasks tab
// shown after the question.
#include <gmock/gmock.h>

#include <algorithm>

#include "voucher/load/CargaSinVentana.h"

namespace {

using qxtest::CargaSinVentana;

class TareasOT : public CargaSinVentana {};

TEST_P(TareasOT, TheTasksNotInvoicedYetAreOfferedAndTheKeptOnesFilterTheLoad) {
  struct Caso {
    const char* nombre;
    const char* previo;  // a statement run before, or none
    const char* orden;
    QStringList ofrecidas;  // sorted; empty: no question
    QString esperado;
  };
  const QString filtro = QStringLiteral(" and ( id = 7) ");
  const Caso casos[] = {
      {"the installation and the training", nullptr, "000500000051A", {"2", "3"}, filtro},
      {"an order without such tasks", nullptr, "000500000099A", {}, QString()},
      {"every task invoiced", "UPDATE V_MV_CPTETAREAS SET NROFACTURA = '000500000060A' WHERE TC = 'OT'", "000500000051A", {},
       QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.previo) base->Ejecutar(QString::fromLatin1(c.previo));
    ventana.tareasOfrecidas.clear();
    ventana.solapas.clear();
    ventana.tareasElegidas = filtro;
    EXPECT_EQ(motor.TareasOTSinFacturar(QStringLiteral("OT"), QString::fromLatin1(c.orden)), c.esperado);
    if (c.ofrecidas.isEmpty()) {
      EXPECT_TRUE(ventana.tareasOfrecidas.isEmpty());
      EXPECT_TRUE(ventana.solapas.isEmpty()) << "the tab stays";
    } else {
      ASSERT_EQ(ventana.tareasOfrecidas.size(), 1);
      QStringList ofrecidas = ventana.tareasOfrecidas[0];
      ofrecidas.sort();
      EXPECT_EQ(ofrecidas, c.ofrecidas);
      EXPECT_EQ(ventana.solapas, QList<int>{0}) << "the tasks tab after the question";
    }
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, TareasOT, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
