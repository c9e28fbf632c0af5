// A sale on a credit application in the program as the counter user makes one on the demo
// company, on both engines: an invoice to 3212 PEREZ MARIA LAURA typed with the keys and saved
// with F2; in the real totals dialog the medium CR ("SOLICITUD DE CREDITO") typed over the proposed
// cash and its plan typed in the plans window: 3 instalments without surcharge, or 6 with the
// plan's 10 % (a "Recargo" line of the invoice). After the save the application's instalments are
// the journal, whether or not the plan had a surcharge: one "SC" entry of two lines per
// instalment, numbered from the demo's book one after the other, their amounts adding up to the
// invoice's, and the invoice records how many instalments it was split into.
#include <QApplication>

#include "voucher/form/DemoAMano.h"

namespace {

class SolicitudCreditoPrograma : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // each case starts the program on a company of its own
};

TEST_P(SolicitudCreditoPrograma, ASaleOnACreditApplicationBecomesOneEntryPerInstalment) {
  const struct {
    const char* cuotas;
    int entradas;
    bool recargo;  // the plan's surcharge becomes a line of the invoice
  } casos[] = {{"3", 3, false}, {"6", 6, true}};
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuotas);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "3212", {{"1", "2"}}));
    const QString id = Clave13();
    cuotasTecleadas = QString::fromLatin1(c.cuotas);
    PulsaGrabar("CR");
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(QStringLiteral(" / ")).toStdString();
    EXPECT_TRUE(dialogo.contains(QStringLiteral("cuotas"))) << "the plans window " << dialogo.join(QStringLiteral(" / ")).toStdString();
    const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
    ASSERT_EQ(Cuenta("SELECT COUNT(*)" + donde), 1) << Mensajes();
    const double total = Numero("SELECT IMPORTE" + donde);
    ASSERT_GT(total, 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_Observ WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND "
                                    "OBSERVACION = 'Recargo'")
                         .arg(id)),
              c.recargo ? 1 : 0);
    EXPECT_EQ(Texto("SELECT ADICIONALDMD" + donde), QString::fromLatin1(c.cuotas));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'SC'")), 2 * c.entradas);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(DISTINCT NUMERO) FROM MV_ASIENTOS WHERE TC = 'SC'")), c.entradas);
    EXPECT_NEAR(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'SC' AND [DEBE-HABER] = 'D'")), total, 0.005);
    EXPECT_NEAR(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE TC = 'SC' AND [DEBE-HABER] = 'H'")), total, 0.005);
    for (int cuota = 1; cuota <= c.entradas; ++cuota) {
      SCOPED_TRACE(cuota);
      EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'SC' AND DETALLE = 'Cuota Nro %1'").arg(cuota)), 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, SolicitudCreditoPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
