// F5 on the article code cell of the running program, on the demo company and both engines: the
// list of articles shows its columns under the captions the operator reads, and the article taken
// with Enter becomes the line.
#include <gmock/gmock.h>

#include <QApplication>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"

namespace {

class ConsultaCodigoTeclas : public qxtest::DemoAMano {};

TEST_P(ConsultaCodigoTeclas, F5OnTheCodeCellListsCaptionedColumnsAndTheChosenArticleIsTheLine) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"12345", "1"}}));
  ASSERT_EQ(w->MSFlexGrid2->Row(), 2);
  QStringList titulos;
  QString elegido;
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* v) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
    if (!d) return 0;
    d->show();
    QApplication::setActiveWindow(d);
    d->ListView1->setFocus();
    QApplication::processEvents();
    for (int c = 1; c <= d->ListView1->CantidadColumnas(); ++c) titulos << d->ListView1->TextoColumna(c);
    d->ListView1->Seleccionar(1);
    elegido = d->ValorColumna(1, QStringLiteral("IDARTICULO")).trimmed();
    qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    return d->result();
  });
  TeclaVentana(Qt::Key_F5);
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  EXPECT_EQ(titulos, (QStringList{QStringLiteral("Descripción"), QStringLiteral("Código")}));
  ASSERT_FALSE(elegido.isEmpty());
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(2, ColArticulos::Codigo).trimmed(), elegido) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, ConsultaCodigoTeclas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
