// The demo's delivery notes of customer 3061 (schema/demo/carga_consolidada.sql) as the README's
// consolidation example walks them, in the program as a user starts it on the demo company, on
// both engines. The demo's notes hold what the program's own save writes: a note the clerk types
// with the same lines (3 boxes of water, 1 chalk) and invoices in part (2 boxes) with F8 and F2
// stores the counters RM 0009-00000064 R holds (each line's unit coefficient, what it still has
// to invoice, nothing prepared). F8 loads RM 64 whole as any note: the box still owed at the
// box's price, and its F2 finishes the note with every box invoiced. The example's setting is a
// row of the demo company, off until the user sets it.
#include <QApplication>

#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

namespace A = ::ColArticulos;

const QString kRm64 = QStringLiteral("000900000064R");

class RemitosDemoConsolidados : public qxtest::FacturaDeOrigenes {
 protected:
  // The counters of the article lines of voucher `tc` `id` as stored, in their order:
  // "article unit quantity coefficient equivalence to-invoice prepared".
  QStringList Contadores(const char* tc, const QString& id) const {
    return Filas(QStringLiteral("SELECT IDARTICULO, IDUNIDAD, CANTIDAD, CANTIDADUD, EQUIV_UDBASE, CANTIDADAFACTURAR, "
                                "CANTIDADPREPARADA FROM V_MV_CPTEINSUMOS WHERE TC = '%1' AND IDCOMPROBANTE = '%2' ORDER BY SECUENCIA")
                     .arg(QLatin1String(tc), id),
                 QStringLiteral(" "));
  }
  // Boxes of water invoiced from note `rm` by the standing invoices.
  double CajasFacturadas(const QString& rm) const {
    return Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND TC_ORIGEN = 'RM' AND "
                                 "IDCOMPROBANTEORIGEN = '%1' AND IDARTICULO = '                        6' AND IDUNIDAD = 'CJ'")
                      .arg(rm));
  }
};

TEST_P(RemitosDemoConsolidados, TheDemosNotesAreStoredAsTheProgramStoresThemAndInvoicedWhole) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  EXPECT_EQ(Texto(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = 'FacRMConsOpcional'")),
            QStringLiteral("NO"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = 'FacPRConsOpcional'")),
            QStringLiteral("NO"));

  // The clerk's note to 3061, the water's unit typed as the box, and its invoice of 2 boxes.
  ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "3061", {{"6", "3"}, {"9", "1"}}));
  TecleaCelda(1, A::UD, "CJ");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  const QString rm = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Cliente3061());
  ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "6 3 ; 9 1");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "2"));
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(2, "0"));
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QStringList programa = Contadores("RM", rm);
  EXPECT_EQ(programa.join(" ; ").toStdString(), "6 CJ 3 6 6 1 0 ; 9 1 1 1 1 1 0");
  EXPECT_EQ(Contadores("RM", kRm64), programa) << "the demo's note as the program stores it";
  EXPECT_EQ(Contadores("FC", QStringLiteral("000900000065A")).join(" ; ").toStdString(), "6 CJ 2 6 6 0 0");
  EXPECT_EQ(Contadores("RM", QStringLiteral("000900000063R")).join(" ; ").toStdString(), "6 1 1 1 1 1 0 ; 9 1 2 1 1 2 0");

  // RM 64 from F8: the box still owed, at the box's price; its F2 invoices the note whole.
  ASSERT_NO_FATAL_FAILURE(Cliente3061());
  ASSERT_TRUE(EligeConF8(kRm64)) << Mensajes();
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "6 1 ; 9 1") << Mensajes();
  EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, A::UD)), QStringLiteral("CJ"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(w->MSFlexGrid2->TextMatrix(1, A::Importe)), 6000) << "the box's price";
  const QString fc = Clave13();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Contadores("FC", fc).join(" ; ").toStdString(), "6 CJ 1 6 6 0 0 ; 9 1 1 1 1 0 0");
  EXPECT_DOUBLE_EQ(CajasFacturadas(kRm64), 3) << "every box of the note invoiced, each once";
  EXPECT_NE(FinalizadoDe("RM", kRm64), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, RemitosDemoConsolidados, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
