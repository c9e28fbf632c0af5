// A new price list typed in the header of an invoice whose lines are already entered, as the
// counter clerk meets it on the running program and the demo company, on both engines: a user
// with the right to change the list (as the users' rights table grants it) is asked whether the
// lines are priced again; Yes prices every line from the new list and the invoice is saved so, No
// keeps the lines' prices (a price typed over the list's stays) under the new list; a user without that right cannot reach the box.
#include <QApplication>
#include <QLineEdit>

#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

class ListaCabecera : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }
  // The program started by the counter user, granted the right to change the list or not.
  void ArrancaConDerecho(bool derecho) {
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET ModificaListaPrecios = %1, V_ModificaPrecio = 1 WHERE NOMBRE = 'MOSTRADOR'").arg(derecho ? 1 : 0));
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }
  // The article rows of the grid, as "code price".
  QStringList Precios() const {
    QStringList l;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) {
      const QString c = w->MSFlexGrid2->TextMatrix(f, ColArticulos::Codigo).trimmed();
      if (c.isEmpty()) continue;
      l << c + QLatin1Char(' ') + QString::number(util::TextoANumero(w->MSFlexGrid2->TextMatrix(f, ColArticulos::Importe)));
    }
    return l;
  }
};

TEST_P(ListaCabecera, ANewListTypedInTheHeaderRepricesTheLinesOnYes) {
  struct Caso {
    const char* nombre;
    int respuesta;
    const char* precios;  // the lines after the list was typed
    const char* guardados;  // the stored lines, "code list price"
  };
  const Caso casos[] = {
      {"Yes", ui::vbYes, "1 100 3 3000", "1 1 100 3 1 3000"},
      {"No", ui::vbNo, "1 110 3 3000", "1 1 110 3 1 3000"},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(OtroCaso(primero));
    ASSERT_NO_FATAL_FAILURE(ArrancaConDerecho(true));
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}, {"3", "2"}}));
    // Both lists sell at the same price before VAT: the first line's price is typed over it.
    ASSERT_NO_FATAL_FAILURE(TecleaCelda(1, ColArticulos::Importe, "110"));
    const QStringList antes = Precios();
    QStringList preguntas;
    puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& caja) {
      preguntas << caja.titulo + QLatin1Char(':') + caja.prompt;
      return caja.prompt.contains(QLatin1String("recalcule los precios")) ? c.respuesta : ui::vbOK;
    });
    QLineEdit* lista = w->CampoEncabezado(QStringLiteral("IDLISTA"));
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->isEnabled()) << "the user's right opens the list";
    lista->setFocus();  // a click on the list's box
    QApplication::processEvents();
    lista->selectAll();
    Escribe(QStringLiteral("1"));  // 2102 buys on list 2
    EXPECT_EQ(preguntas.join(QLatin1String(" | ")).toStdString(),
              "Atencion!:Desea que el sistema recalcule los precios en base a la lista seleccionada?");
    EXPECT_EQ(antes.join(QLatin1Char(' ')).toStdString(), "1 110 3 3000");
    EXPECT_EQ(Precios().join(QLatin1Char(' ')).toStdString(), c.precios);
    puesto.operador.SetResponderMsgBox({});
    puesto.operador.Limpiar();
    const QString clave = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba());
    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave);
    EXPECT_EQ(Texto("SELECT IDLISTA FROM V_MV_CPTE" + donde), QStringLiteral("1"));
    QStringList guardados;
    for (const char* art : {"1", "3"}) {
      const QString linea = donde + QStringLiteral(" AND IDARTICULO = '%1'").arg(QString::fromLatin1(art).rightJustified(25));
      guardados << QString::fromLatin1(art) + QLatin1Char(' ') + Texto("SELECT IDLISTA FROM V_MV_CPTEINSUMOS" + linea) +
                       QLatin1Char(' ') + QString::number(Numero("SELECT IMPORTE FROM V_MV_CPTEINSUMOS" + linea));
    }
    EXPECT_EQ(guardados.join(QLatin1Char(' ')).toStdString(), c.guardados);
  }
}

// The counter user as the demo company keeps it, without the right: the list's box stays closed.
TEST_P(ListaCabecera, WithoutTheRightTheListCannotBeChanged) {
  ASSERT_NO_FATAL_FAILURE(ArrancaConDerecho(false));
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  EXPECT_FALSE(w->CampoEncabezado(QStringLiteral("IDLISTA"))->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Motores, ListaCabecera, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
