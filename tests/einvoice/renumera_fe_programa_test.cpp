// A stored invoice in the way of the tax authority's next number, moved by the program's own
// renumbering, as the operator meets it: the program started by its user on the demo company with
// electronic invoicing on and the tax authority's services on 127.0.0.1, on both engines. An
// invoice B to the final consumer is typed and saved with F2 (authorised); its authorisation row
// is then gone (as for an invoice typed at this point of sale before it was electronic), and the
// service's last number is the one before it. The next invoice typed is refused that number; the
// operator answers Yes to the offer to renumber the stored one: the renumbering moves it whole to
// point of sale 1010 (its header, lines, stock rows and journal entry) in a transaction
// of its own, and the new invoice is authorised and stored under the number it freed.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/ui/MsgBox.h"
#include "ProgramaArca.h"

namespace {

using qxtest::ServidorArca;

class RenumeraFE : public arcatest::DemoArca {
 protected:
  void SetUp() override {
    DemoArca::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(ArrancaConArca({{"ARCA_SegundosLlamada", "2"}}));
    puesto.operador.Limpiar();
  }
  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
  // What stands stored under the invoice `id` of point of sale, number and letter: its header,
  // its lines, its stock rows and its journal lines, as "header lines stock entry".
  QString Guardado(const QString& id) const {
    const QString clave = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + clave))
        .arg(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + clave))
        .arg(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK" + clave))
        .arg(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '%1' AND NUMERO = '%2' AND "
                                   "LETRA = '%3'")
                        .arg(id.mid(0, 4), id.mid(4, 8), id.mid(12, 1))));
  }
};

TEST_P(RenumeraFE, AStoredInvoiceHoldingTheServicesNumberIsMovedWholeAndTheNewOneTakesTheNumber) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("EFC", "1.3.0000", {{"1", "2"}}));
  const QString viejo = Id();
  ASSERT_EQ(viejo.left(4), QStringLiteral("0010"));
  const long numero = Campo("NUMERO").toLong();
  arca.UltimoAutorizado(6, 10, numero - 1);
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  const QString antes = Guardado(viejo);
  ASSERT_EQ(antes.section(QLatin1Char(' '), 0, 0), QStringLiteral("1")) << antes.toStdString();
  ASSERT_GE(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(viejo)), 1);
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(viejo));
  arca.UltimoAutorizado(6, 10, numero - 1);
  const QString movido = QStringLiteral("1010") + viejo.mid(4);

  ASSERT_NO_FATAL_FAILURE(Comprobante("EFC", "1.3.0000", {{"1", "3"}}));
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("ya se encuentra registrado"));
  PulsaGrabar("EF");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the renumbering is offered " << Mensajes();
  // The operator is told the number the voucher took: the one the stored invoice freed.
  EXPECT_EQ(puesto.operador.Mensajes().size(), 2) << Mensajes();
  EXPECT_TRUE(puesto.operador.Mensajes().contains(QStringLiteral("El numero asignado es: 0010 ") + viejo.mid(4, 8) +
                                                  QStringLiteral("B")))
      << Mensajes();
  // The stored invoice moved whole to the new point of sale, nothing of it left at the old one
  // but what the new invoice stored.
  EXPECT_EQ(Guardado(movido), antes);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND CUENTA = "
                                  "'1.3.0000'")
                       .arg(movido)),
            1);
  // The new invoice is authorised and stored under the freed number.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(viejo)), 1)
      << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND CANTIDAD = 3")
                       .arg(viejo)),
            1)
      << "the new invoice's line";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND CANTIDAD = 2")
                       .arg(movido)),
            1)
      << "the moved invoice's line";
}

INSTANTIATE_TEST_SUITE_P(Motores, RenumeraFE, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
