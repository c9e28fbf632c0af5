// Credit notes against an invoice on account kept in dollars, in the program as a user starts it
// on the demo company with several currencies in use ("UsaMultilesMonedas" SI), on both engines.
// The operator types an invoice of two of article 6 for 2102 (30 days, credit limit 20000),
// turns the currency box to the dollar (US$ 14,11 at the day's rate 1030) and saves it with F2;
// then a credit note applied to it, typed in its applied-voucher boxes, which copy the invoice's
// lines, saved with F2 and the real totals dialog. After each step the application row, the
// balance views, Ctrl+L's debt detail and the save's credit check agree: the customer owes in
// pesos what is left of each voucher at the rate it stored, a cancelled invoice owes nothing.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <cmath>

#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DetalleDeudaLeido.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

namespace A = ColArticulos;

class MonedaNotaCredito : public qxtest::FacturaDeOrigenes {
 protected:
  void AntesDeIniciar() override {
    base->Ejecutar(QStringLiteral("UPDATE MA_CUENTAS SET LIMITE_CREDITO = 20000 WHERE CODIGO = '2102'"));
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_ModificaPrecio = 1 WHERE NOMBRE = 'MOSTRADOR'"));
  }
  double Total() const { return util::TextoAImporte(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()).ToDouble(); }
  // F2 with every box taken as it comes; what was told.
  QString GrabaF2() {
    puesto.operador.Limpiar();
    PulsaGrabar();
    const QString dicho = QString::fromStdString(Mensajes());
    puesto.operador.Limpiar();
    return dicho;
  }
  // The dollar invoice typed and saved; its key.
  QString FacturaEnDolares() {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    Comprobante("FC", "2102", {{"6", "2"}});
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
    qxtest::EligeMoneda(*w, 1);
    EXPECT_DOUBLE_EQ(Total(), 14.11);
    const QString fc = Clave13();
    const QString dicho = GrabaF2();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << dicho.toStdString();
    return fc;
  }
  // A credit note for 2102 applied to `fc` through its applied-voucher boxes; its key.
  QString NotaDeCredito(const QString& fc) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TipoYCuenta("NC", "2102");
    AplicadoA(fc);
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_FALSE(Lineas().isEmpty()) << "the invoice's lines copied " << Mensajes();
    puesto.operador.Limpiar();
    return Clave13();
  }
  // Ctrl+L on a new invoice of 2102: its open vouchers as "type key balance" and "SaldoActual".
  QString DetalleDeuda(QStringList& filas) {
    return qxtest::LeeDetalleDeuda(puesto.operador, [this] {
      QApplication::setActiveWindow(w.get());
      QApplication::processEvents();
      EXPECT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2102"));
      Tecla(QApplication::focusWidget(), Qt::Key_L, QString(), Qt::ControlModifier);
    }, filas);
  }
  QString Leido(const QString& sql) const { return Filas(sql).join(QStringLiteral(" ; ")); }
  static QString Importe(double v) { return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')); }
};

// The invoice in dollars, then a credit note of it in dollars (the window takes the invoice's
// currency and rate): of the whole invoice, the way a clerk cancels it, or of one of its two
// units. The note applies its own total in dollars; the customer owes in pesos what is left of
// the invoice at its rate (nothing once cancelled), the note leaves no credit pending, Ctrl+L
// says the same, and an invoice of 14520 in pesos then passes the limit of 20000 or is refused
// by it, counted against that balance.
TEST_P(MonedaNotaCredito, ACreditNoteInDollarsLeavesOwedInPesosWhatRemainsOfTheInvoice) {
  const struct {
    const char* nombre;
    const char* cantidad;  // typed over the copied line's 2; nullptr: the whole invoice
  } casos[] = {{"the whole invoice", nullptr}, {"one of its two units", "1"}};
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}}));
    const double antes = Saldo("2102").ToDouble();
    ASSERT_LT(antes + 14533.30, 20000) << "the demo's 2102 leaves room for the dollar invoice";
    const QString fc = FacturaEnDolares();
    ASSERT_NEAR(Saldo("2102").ToDouble(), antes + 14533.30, 0.005);

    Reinicia();
    const QString nc = NotaDeCredito(fc);
    if (c.cantidad) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.cantidad));
    }
    const QString dicho = GrabaF2();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << dicho.toStdString();
    EXPECT_THAT(dicho.toStdString(), ::testing::Not(::testing::HasSubstr("inferior a la Nota de Credito")));
    const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc);
    ASSERT_EQ(Leido(QStringLiteral("SELECT MONEDA, COTIZACION") + donde).toStdString(), "2|1030") << "the invoice's currency and rate";
    const double nota = Numero(QStringLiteral("SELECT IMPORTE") + donde);
    if (c.cantidad) {
      EXPECT_NEAR(nota, 14.11 / 2, 0.006);
    } else {
      EXPECT_DOUBLE_EQ(nota, 14.11);
    }
    EXPECT_EQ(Leido(QStringLiteral("SELECT TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE FROM MV_APLICACION WHERE TC = 'NC' AND "
                                   "IDCOMPROBANTE = '%1'")
                        .arg(nc)),
              QStringLiteral("FC|%1|%2").arg(fc, Filas(QStringLiteral("SELECT IMPORTE") + donde).value(0)))
        << "the note applies its own total, in dollars";

    // What is left of the invoice, in dollars and in pesos at its rate 1030.
    const double resto = 14.11 - nota;
    const double restoPesos = std::round(resto * 1030 * 100) / 100;
    EXPECT_NEAR(Saldo("2102").ToDouble(), antes + restoPesos, 0.005) << "the balance in pesos";
    const QString impago = QStringLiteral("SELECT SALDO_MONEDA, SALDO FROM VE_CPTES_IMPAGOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
    if (c.cantidad) {
      const QStringList fila = Filas(impago).value(0).split(QLatin1Char('|'));
      ASSERT_EQ(fila.size(), 2) << Leido(impago).toStdString();
      EXPECT_NEAR(util::TextoANumero(fila[0]), resto, 0.0001);
      EXPECT_NEAR(util::TextoANumero(fila[1]), restoPesos, 0.005);
    } else {
      EXPECT_TRUE(Filas(impago).isEmpty()) << "a cancelled invoice owes nothing: " << Leido(impago).toStdString();
    }
    EXPECT_TRUE(Filas(QStringLiteral("SELECT SALDO FROM VE_CPTES_CREDITOS_PENDIENTES WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc))
                    .isEmpty())
        << "the note is applied whole, nothing of it is pending";
    EXPECT_TRUE(Filas(QStringLiteral("SELECT Saldo FROM VE_CPTES_SALDOS_TODOS_UNEG WHERE Cuenta = '2102' AND TC = 'NC' AND "
                                     "SUCURSAL + NUMERO + LETRA = '%1'")
                          .arg(nc))
                    .isEmpty());

    // Ctrl+L: the invoice's row in pesos while something is left of it, and the total.
    QStringList filas;
    const QString saldo = DetalleDeuda(filas);
    const QString filaFactura = QStringLiteral("FC %1 %2").arg(fc, Importe(restoPesos));
    if (c.cantidad) {
      EXPECT_TRUE(filas.contains(filaFactura)) << filas.join(" ; ").toStdString();
    } else {
      EXPECT_TRUE(filas.filter(fc).isEmpty()) << filas.join(" ; ").toStdString();
    }
    EXPECT_TRUE(filas.filter(nc).isEmpty()) << filas.join(" ; ").toStdString();
    EXPECT_EQ(saldo, QStringLiteral("SaldoActual: ") + Importe(antes + restoPesos));

    // The credit check of the next invoice, 14520 in pesos, against the limit of 20000.
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
    TecleaCelda(1, A::Importe, "12000");
    ASSERT_DOUBLE_EQ(Total(), 14520);
    const QString pesos = Clave13();
    const QString control = GrabaF2();
    const long guardada = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(pesos));
    if (c.cantidad) {
      EXPECT_THAT(control.toStdString(), ::testing::HasSubstr("Credito Excedido, Limite establecido: 20000"));
      EXPECT_THAT(control.toStdString(),
                  ::testing::HasSubstr(" Saldo Actual (Incluido Valores pendientes): " +
                                       vb::CStr(vb::Variant(vb::Currency::FromDouble(antes + restoPesos))).toStdString()));
      EXPECT_EQ(guardada, 0) << "refused";
    } else {
      EXPECT_THAT(control.toStdString(), ::testing::Not(::testing::HasSubstr("Credito Excedido")));
      EXPECT_EQ(guardada, 1) << "the cancelled invoice leaves room for it";
      EXPECT_NEAR(Saldo("2102").ToDouble(), antes + 14520, 0.005);
    }
  }
}

// A credit note against the dollar invoice turned to pesos by the clerk (its prices priced again,
// 14520) would apply pesos to a balance kept in dollars: the save refuses it, naming the
// invoice's currency, and nothing changes; turned back to the dollar it is stored.
TEST_P(MonedaNotaCredito, ACreditNoteInPesosAgainstADollarInvoiceIsRefused) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaMultilesMonedas", "SI"}}));
  const double antes = Saldo("2102").ToDouble();
  const QString fc = FacturaEnDolares();
  Reinicia();
  const QString nc = NotaDeCredito(fc);
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeMoneda(*w, 0));
  ASSERT_DOUBLE_EQ(Total(), 14520);
  const QString dicho = GrabaF2();
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_THAT(dicho.toStdString(),
              ::testing::HasSubstr("El comprobante aplicado esta expresado en DOLARES, la nota debe emitirse en esa misma moneda."));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc)), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TCO_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = '%1'").arg(fc)), 0);
  EXPECT_NEAR(Saldo("2102").ToDouble(), antes + 14533.30, 0.005) << "still owed in pesos at the invoice's rate";

  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("el sistema debe recalcular todos los precios"));
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeMoneda(*w, 1));
  ASSERT_DOUBLE_EQ(Total(), 14.11);
  const QString luego = GrabaF2();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << luego.toStdString();
  EXPECT_EQ(Leido(QStringLiteral("SELECT MONEDA, IMPORTE FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc)).toStdString(),
            "2|14,11");
  EXPECT_NEAR(Saldo("2102").ToDouble(), antes, 0.005) << "the invoice cancelled";
}

INSTANTIATE_TEST_SUITE_P(Motores, MonedaNotaCredito, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
