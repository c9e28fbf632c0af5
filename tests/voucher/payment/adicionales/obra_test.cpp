// A construction-work budget's material and labour amounts after its save, through the program's
// own routine in its slot: every line takes its article's current prices (espesor precio8, ancho
// precio7), a missing article 0, and the operator's question when it is asked.
#include <gtest/gtest.h>

#include "app/lib/ServiciosAdicionales.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "voucher/engine/Ast.h"
#include "voucher/payment/ModConstructora.h"

namespace {

using asttest::Valor;
using qxtest::Motor;

// Budget PR 0009-00000213 X with three lines as the save stores them: two articles priced for
// works and one article no longer in the master.
QStringList Presupuesto() {
  QStringList filas{
      QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRECIO7, PRECIO8) VALUES ('                       "
                     "81', 'CAÑO 110', 150, 320.5)"),
      QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRECIO7, PRECIO8) VALUES ('                       "
                     "82', 'CODO 110', 0, 80)")};
  for (const char* articulo : {"81", "82", "99"})
    filas << QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, ESPESOR, ANCHO) "
                            "VALUES ('PR', '000900000213X', 0, '%1', 1, 5, 5)")
                 .arg(QString::fromLatin1(articulo).rightJustified(25, QLatin1Char(' ')));
  return filas;
}

class ImportesObra : public ::testing::TestWithParam<Motor> {};

TEST_P(ImportesObra, EveryLineTakesItsArticlesCurrentPrices) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), motortest::Claves{}, Presupuesto());
  app::AdicionalesVenta programa;
  programa.ActualizaImportesObra(QStringLiteral("PR"), QStringLiteral("000900000213X"), false);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  const struct {
    const char* articulo;
    const char* espesor;
    const char* ancho;
  } lineas[] = {{"81", "320.5", "150"}, {"82", "80", "0"}, {"99", "0", "0"}};
  for (const auto& l : lineas) {
    const QString donde = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = '%1'")
                              .arg(QString::fromLatin1(l.articulo).rightJustified(25, QLatin1Char(' ')));
    EXPECT_EQ(util::TextoAImporte(Valor(*base, "SELECT ESPESOR" + donde)), vb::Currency::FromInvariantText(QString::fromLatin1(l.espesor)))
        << l.articulo;
    EXPECT_EQ(util::TextoAImporte(Valor(*base, "SELECT ANCHO" + donde)), vb::Currency::FromInvariantText(QString::fromLatin1(l.ancho)))
        << l.articulo;
  }
}

TEST_P(ImportesObra, TheQuestionsNoAndABudgetWithoutLinesChangeNothing) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), motortest::Claves{}, Presupuesto());
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("¿Desea actualizar los importes de materiales y mano de obra?"));
  ModConstructora::ActualizaImportesObra(QStringLiteral("PR"), QStringLiteral("000900000213X"), true);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso"));
  EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbInformation);
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE ESPESOR = 5 AND ANCHO = 5"), QStringLiteral("3"));
  ModConstructora::ActualizaImportesObra(QStringLiteral("PR"), QStringLiteral("000900000214X"), false);
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u);
  // Yes refreshes.
  puesto.operador.ResponderMsgBox(ui::vbYes);
  ModConstructora::ActualizaImportesObra(QStringLiteral("PR"), QStringLiteral("000900000213X"), true);
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE ESPESOR = 5"), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ImportesObra, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
