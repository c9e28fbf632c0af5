// The save's line pass over a long voucher, both engines: F2 re-validates every article row; a row
// refused in the middle is the one reported, the rows after it are not checked, and the operator
// is put on that row's first cell of the articles tab with the editor hidden.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "session/ModGlobal.h"
#include "support/ConfiguracionBase.h"
#include "voucher/form/VentanaLineasCopiadas.h"

namespace Col = ::ColArticulos;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using PasadaLineas = qxtest::VentanaLineasCopiadas;

struct Rechazo {
  const char* caso;
  int fila;
  int columna;
  const char* valor;
  const char* mensaje;
};

TEST_P(PasadaLineas, ARowRefusedInTheMiddlePutsTheOperatorOnItsCell) {
  ModGlobal::Estado().DtoMaximo = vb::Currency(10);
  w->Inicio.PuedeAplicarDescuentos = true;
  const Rechazo casos[] = {
      {"unit", 50, Col::UD, "ZZ", "La Unidad informada (ZZ) no existe!!!"},
      {"quantity", 37, Col::Cantidad, "1234567890123", "Cantidad Incorrecta!"},
  };
  Lineas(100);
  for (const Rechazo& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = G2().TextMatrix(c.fila, c.columna);
    const QString unidad = G2().TextMatrix(c.fila + 20, Col::UD);
    G2().SetTextMatrix(c.fila, c.columna, QString::fromLatin1(c.valor));
    G2().SetTextMatrix(c.fila + 20, Col::UD, QStringLiteral("YY"));  // never reached
    G2().MoverA(G2().Rows() - 1, Col::Codigo);
    Graba();
    EXPECT_EQ(dialogos.Totalizados(), 0) << Mensajes();
    EXPECT_THAT(Mensajes(), HasSubstr(c.mensaje));
    EXPECT_THAT(Mensajes(), Not(HasSubstr("(YY)"))) << "the rows after the refused one are not checked";
    EXPECT_EQ(w->Validacion.FilaRechazada, c.fila);
    EXPECT_EQ(G2().Row(), c.fila);
    EXPECT_EQ(G2().Col(), 0);
    EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->currentIndex(), 1);
    EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isHidden());
    EXPECT_FALSE(w->Comprobante.RecalculandoLineas);
    EXPECT_FALSE(w->Comando.ProcesandoComando);
    G2().SetTextMatrix(c.fila, c.columna, antes);
    G2().SetTextMatrix(c.fila + 20, Col::UD, unidad);
  }
}

TEST_P(PasadaLineas, ALongCorrectVoucherReachesTheTotalsAndLeavesTheEditorHidden) {
  Lineas(100);
  w->DescargarFormTotales();
  Graba();
  EXPECT_EQ(dialogos.Totalizados(), 1) << Mensajes();
  EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isHidden());
  EXPECT_EQ(w->Validacion.FilaRechazada, 0);
}

TEST_P(PasadaLineas, AUnitLongerThanItsCellIsCheckedAsTheEditorCutsIt) {
  // The unit's editor takes four characters: "ZZZZ9" is checked as "ZZZZ".
  Lineas(3);
  G2().SetTextMatrix(2, Col::UD, QStringLiteral("ZZZZ9"));
  G2().MoverA(G2().Rows() - 1, Col::Codigo);
  Graba();
  EXPECT_EQ(dialogos.Totalizados(), 0) << Mensajes();
  EXPECT_THAT(Mensajes(), HasSubstr("La Unidad informada (ZZZZ) no existe!!!"));
  EXPECT_EQ(G2().Row(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, PasadaLineas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
