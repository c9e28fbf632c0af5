// What a correction and the renumbering leave row for row, in the program as a user starts it on
// the demo company and both engines. A corrected invoice in dollars and one whose sale condition
// was typed over the customer's leave the database as the same invoice saved that way at once
// (its stock rows and its due date included). The renumbering window moves a sale of 3402 (whose
// sales account 4.1.3402 is split 60 / 40 over the centres 3402 and 3403) with its entry's
// cost-centre split, none of it left under the old entry.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "voucher/form/CorreccionAsientos.h"
#include "voucher/form/widgets/FrmRenumera.h"

namespace {

class CorreccionFilas : public qxtest::CorreccionAsientos {
 public:
  // The split of the journal as its entries hold it, as "type account centre amount" ("FC
  // 4.1.3402 3402 60"): the type of the voucher whose entry line it splits, "none" where no line
  // of the journal stands for it.
  QStringList RepartoPorComprobante() const {
    QStringList filas = Filas(QStringLiteral(
        "SELECT COALESCE((SELECT MAX(A.TC) FROM MV_ASIENTOS A WHERE A.PERIODO = C.PERIODO AND A.MES_OPERATIVO = "
        "C.MES_OPERATIVO AND A.TIPO_REG = C.TIPO_REG AND A.[NUMERO ASIENTO] = C.[NUMERO ASIENTO] AND A.CUENTA = C.CUENTA), "
        "'none'), C.CUENTA, C.CCOSTO, C.IMPORTE FROM MV_ASIENTOSCCOSTO C"),
                              QStringLiteral(" "));
    filas.sort();
    return filas;
  }
};

TEST_P(CorreccionFilas, ACorrectedInvoiceStoresItsRowsAsIfSavedThatWayAtOnce) {
  const auto enDolares = [](CorreccionAsientos& t) { return t.FacturaEnDolares("3402", {{"1", "2"}}, "EF"); };
  // 3402 buys on its own condition; the clerk types condition 2 (30 days) over it.
  const auto aTreintaDias = [](CorreccionAsientos& t) {
    t.Comprobante("FC", "3402", {{"1", "1"}}, "2");
    const QString fc = t.Clave13();
    t.Graba();
    return fc;
  };
  const CorreccionAsientos::Caso casos[] = {
      // The stock rows keep the line's amount per unit in the invoice's money (0,1 dollars, not
      // the 100 pesos the line was typed at before the currency was changed).
      {"an invoice in dollars, unchanged", "3402", {{"UsaMultilesMonedas", "SI"}}, enDolares, enDolares, {}, "EF",
       [](CorreccionAsientos& t) { t.GrabaEnDolares("EF"); }},
      // What the clerk did not change stays: the condition typed and the due date it gives.
      {"a sale condition typed over the customer's, unchanged", "3402", {}, aTreintaDias, aTreintaDias, {}},
  };
  CadaCaso(casos);
}

// A sale of 3402 paid in cash, then moved with the renumbering window from its point of sale to
// point of sale 10 (each field typed and left with Enter, then "Renumerar" pressed): its entry's
// split goes with its lines, as the same sale saved there would hold it.
TEST_P(CorreccionFilas, TheRenumberingMovesTheEntrysCostCentreSplitWithIt) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString fc = Factura("3402", {{"1", "1"}}, "EF");
  ASSERT_FALSE(HasFatalFailure());
  const QString suc = fc.left(4), nro = fc.mid(4, 8), letra = fc.mid(12);
  const QStringList antes = {QStringLiteral("FC 4.1.3402 3402 60"), QStringLiteral("FC 4.1.3402 3403 40")};
  ASSERT_EQ(RepartoPorComprobante().join(QStringLiteral(" / ")).toStdString(), antes.join(QStringLiteral(" / ")).toStdString());

  auto r = std::make_unique<voucher::FrmRenumera>();
  r->Form_Load(false);
  r->show();
  QApplication::setActiveWindow(r.get());
  const auto escribe = [&r](int indice, const QString& texto) {
    r->TXTFIELDS[indice]->setFocus();
    QApplication::processEvents();
    qxtest::Escribe(texto);
  };
  escribe(0, QStringLiteral("FC"));
  escribe(1, suc);
  escribe(2, nro);
  escribe(3, letra);
  escribe(4, QStringLiteral("10"));
  escribe(5, nro);
  escribe(6, letra);
  puesto.operador.Limpiar();
  r->Command1->setFocus();
  Tecla(r->Command1, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(r->LblMensaje->text(), QStringLiteral("Se Ha generado el Comprobante Nro : 0010-") + nro + QLatin1Char('-') + letra)
      << Mensajes();
  r.reset();

  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '") + suc +
                   QStringLiteral("' AND NUMERO = '") + nro + QLatin1Char('\'')),
            0)
      << "the old entry is gone";
  EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND SUCURSAL = '0010' AND NUMERO = '") +
                   nro + QLatin1Char('\'')),
            0);
  EXPECT_EQ(RepartoPorComprobante().join(QStringLiteral(" / ")).toStdString(), antes.join(QStringLiteral(" / ")).toStdString());
  RepartoCuadra();
}

INSTANTIATE_TEST_SUITE_P(Motores, CorreccionFilas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
