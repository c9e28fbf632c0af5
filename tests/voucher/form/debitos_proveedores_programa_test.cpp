// The batch of supplier debit notes as the suite's menu starts it on the demo company, on both
// engines: " @ParametroAdicional=DebitosProveedores" followed by items of 32 characters (type,
// point of sale, number and letter of the supplier's pending credit note, then the supplier). For
// each item the window validates the supplier, loads its pending credit note, saves the debit note
// (the totals dialog accepts itself) and, after the last one, closes.
#include <QApplication>

#include "accounting/widgets/FrmAsientoNDPRoNCPE.h"
#include "platform/ui/Hooks.h"
#include "voucher/form/DemoAMano.h"

namespace {

class DebitosProveedores : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }
  // A return of `cantidad` units of article 1 to supplier 3801, in the supplier-return mode: the
  // program records the pending credit note NCPE of book 3801 (its entry window accepted with
  // F2). Its key, as the batch names it.
  QString Devolucion(const char* cantidad) {
    const QString antes = UltimaNCPE();
    Reinicia(" @ParametroAdicional=DevolucionProveedores;");
    if (::testing::Test::HasFatalFailure()) return QString();
    Comprobante("RM", "3801", {{"1", cantidad}});
    if (::testing::Test::HasFatalFailure()) return QString();
    puesto.operador.GuionModal(QStringLiteral("FrmAsientoNDPRoNCPE"), [this](QObject* v) {
      auto* d = static_cast<accounting::FrmAsientoNDPRoNCPE*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      d->Campo(QStringLiteral("CONCEPTO"))->setFocus();
      QApplication::processEvents();
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      Pulsa(Qt::Key_F2);
      QApplication::setActiveWindow(w.get());
      return d->result();
    });
    PulsaGrabar();
    puesto.operador.Limpiar();
    const QString nota = UltimaNCPE();
    EXPECT_NE(nota, antes) << Mensajes();
    return nota;
  }
  QString UltimaNCPE() const {
    return Texto(QStringLiteral("SELECT MAX(SUCURSAL || NUMERO || LETRA) FROM MV_ASIENTOS WHERE TC = 'NCPE' AND SUCURSAL = '3801'"));
  }
  // The program started in the batch mode with `items`: it ends once the list is done.
  void Lote(const QString& items) {
    qxtest::CierraProgramaDemo(w);
    app::RegistraServicios();
    puesto.operador.Limpiar();
    const int cierres = puesto.terminacion.Veces();
    EXPECT_THROW(qxtest::IniciaProgramaDemo(*base, QStringLiteral(" @ParametroAdicional=DebitosProveedores") + items +
                                                       QStringLiteral(";")),
                 ui::FinDelPrograma)
        << Mensajes();
    EXPECT_EQ(puesto.terminacion.Veces() - cierres, 1);
  }
  static QString Item(const QString& tc, const QString& clave, const char* cuenta) {
    return tc.leftJustified(4) + clave + QString::fromLatin1(cuenta).leftJustified(15);
  }
};

TEST_P(DebitosProveedores, TheBatchSavesOneDebitNotePerPendingCreditNoteAndCloses) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString primera = Devolucion("2");
  const QString segunda = Devolucion("1");
  ASSERT_FALSE(primera.isEmpty() || segunda.isEmpty());
  // The supplier buys on account (the demo's terms for it): a debit note without payment means
  // is accepted.
  const long antes = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'ND'"));
  ASSERT_NO_FATAL_FAILURE(Lote(Item(QStringLiteral("NCPE"), primera, "3801") + Item(QStringLiteral("NCPE"), segunda, "3801")));
  // No box but the test server's missing statistics database.
  for (const QString& m : puesto.operador.Mensajes()) {
    EXPECT_TRUE(m.startsWith(QStringLiteral("No se pudo iniciar la sesion en la base de estadisticas"))) << m.toStdString();
  }
  // Two debit notes to the supplier, in the order of the list, each for its credit note (two and
  // one units at 500 plus VAT), and both credit notes reconciled.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'ND'")), antes + 2);
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'ND' AND CUENTA = '3801' ORDER BY IDCOMPROBANTE")),
            1210);
  EXPECT_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE) FROM V_MV_CPTE WHERE TC = 'ND' AND CUENTA = '3801'")), 1815);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'NCPE' AND SUCURSAL = '3801' AND "
                                  "(CONCILIADO = 0 OR CONCILIADO IS NULL)")),
            0);
  EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'ND' AND CABCUENTA = '3801'")), 0);
}

// Customer 3851 of the demo is no supplier, so its credit note 0038-00003854 A gives no debit
// note: the account is refused (it is no account of the chart either, so the occasional-customer
// window is offered, and left), the save of that item is refused in its turn, nothing is stored for
// it, and the list is done.
TEST_P(DebitosProveedores, AnItemWhoseAccountIsNoSupplierStoresNothing) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString notas = QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'ND'");
  const long antes = Cuenta(notas);
  ASSERT_NO_FATAL_FAILURE(Lote(QStringLiteral("NC  003800003854A3851           ")));
  EXPECT_TRUE(puesto.operador.Mensajes().contains(QStringLiteral("VALIDE LA CUENTA ANTES DE GRABAR"))) << Mensajes();
  EXPECT_EQ(Cuenta(notas), antes);
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '003800003854A'")), 2420);
}

INSTANTIATE_TEST_SUITE_P(Motores, DebitosProveedores, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
