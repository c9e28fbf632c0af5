// Task lines typed by hand in the program as a user starts it on the demo company, on both
// engines: on an invoice to 2102 the clerk types a task code in the tasks grid with Enter, and its
// hours with Enter where the task lets them be typed. The demo's tasks carry their hourly value
// for the customer's price class, so the line is priced and stored with it; a task with no value
// for the class is told as an article line priced 0 is ("FALTA INFORMAR EL PRECIO...").
#include <QApplication>

#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

namespace T = ::ColTareas;

class TareasPrecio : public qxtest::DemoAMano {
 protected:
  // The task `codigo` typed into the first row of the tasks grid with Enter, then, when the task
  // takes them, `horas` with Enter; the warnings shown meanwhile.
  QStringList TecleaTarea(const char* codigo, const char* horas) {
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(0);
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid1"))->setFocus();
    w->MSFlexGrid1->SetRow(1);
    w->MSFlexGrid1->SetCol(T::Codigo);
    QApplication::processEvents();
    puesto.operador.Limpiar();
    Escribe(QString::fromLatin1(codigo));
    if (w->MSFlexGrid1->Row() == 1 && w->MSFlexGrid1->Col() == T::Cantidad) Escribe(QString::fromLatin1(horas));
    const QStringList avisos = puesto.operador.Mensajes();
    puesto.operador.Limpiar();
    return avisos;
  }
  double Celda(int col) const { return util::TextoANumero(w->MSFlexGrid1->TextMatrix(1, col)); }
};

// Task 1 (its hours typed: 2) and task 2 (exempt; its value fixed, no hours asked) are priced at
// their hourly value with no warning; the invoice of task 1 is stored with it.
TEST_P(TareasPrecio, TheDemosTasksArePricedAtTheirHourlyValue) {
  const struct {
    const char* codigo;
    double valor;
  } casos[] = {{"1", 15000}, {"2", 8000}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
    EXPECT_TRUE(TecleaTarea(c.codigo, "2").isEmpty());
    EXPECT_DOUBLE_EQ(Celda(T::Importe), c.valor);
  }
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  ASSERT_TRUE(TecleaTarea("1", "2").isEmpty());
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QString donde = QStringLiteral(" FROM V_MV_CPTETAREAS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
  EXPECT_DOUBLE_EQ(Numero("SELECT VALORHORA" + donde), 15000);
  EXPECT_DOUBLE_EQ(Numero("SELECT HORAS" + donde), 120) << "two hours, stored in minutes";
  EXPECT_DOUBLE_EQ(Numero("SELECT TOTAL" + donde), 30000);
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '" + fc + "'"), 36300)
      << "with its 21 % VAT";
}

// A task the company gave no value for the customer's class (its master row holds only the
// list price): confirmed, priced 0, the clerk is told, whether its hours are typed or not.
TEST_P(TareasPrecio, ATaskPricedZeroIsTold) {
  for (const int modifica : {1, 0}) {
    SCOPED_TRACE(modifica);
    base->Ejecutar(QStringLiteral("DELETE FROM V_TA_TAREAS WHERE IDTAREA = '   9'"));
    base->Ejecutar(QStringLiteral("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, Exento, MODIFICAVALOR, PRECIO) VALUES "
                                  "('   9', 'ASESORAMIENTO', 0, %1, 5000)")
                       .arg(modifica));
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
    EXPECT_EQ(TecleaTarea("9", "1"), QStringList{QStringLiteral("FALTA INFORMAR EL PRECIO DEL ARTICULO...")});
    EXPECT_DOUBLE_EQ(Celda(T::Importe), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, TareasPrecio, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
