// What a delivery note still owes once invoices took it, in the program as a user starts it on
// the demo company and both engines: the operator types a delivery note for the demo customer
// 2102 and saves it with F2, then invoices it from F8 (the program's own voucher query window, or
// the consolidated tick list) and saves the invoice with F2 and the real totals dialog. Each
// invoice line is stored with the note it came from, the notes' applied quantities are what the
// saved invoices took, and a note invoiced whole is finished: F8 no longer offers it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/MsgBox.h"
#include "session/ModGlobal.h"
#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/FacturaDeOrigenes.h"
#include "voucher/form/TotalesLineas.h"

namespace {

const QString kCuenta = QStringLiteral("2102");

class RemitosFacturados : public qxtest::FacturaDeOrigenes {
 protected:
  // The lines of invoice `fc` as stored, by their position: "source type|source key|article|quantity".
  QStringList Guardadas(const QString& fc) const {
    QStringList l;
    const QString donde = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
    const long filas = Cuenta(QStringLiteral("SELECT COUNT(*)") + donde);
    for (long n = 1; n <= filas; ++n) {
      const QString fila = donde + QStringLiteral(" AND SECUENCIA = %1").arg(n);
      l << Texto(QStringLiteral("SELECT TC_ORIGEN") + fila) + QLatin1Char('|') +
               Texto(QStringLiteral("SELECT IDCOMPROBANTEORIGEN") + fila) + QLatin1Char('|') +
               Texto(QStringLiteral("SELECT IDARTICULO") + fila) + QLatin1Char('|') +
               QString::number(Numero(QStringLiteral("SELECT CANTIDAD") + fila));
    }
    return l;
  }
  // What the standing vouchers took of article `articulo` of note `rm`.
  double Aplicado(const QString& rm, const char* articulo) const { return AplicadoDe("RM", rm, articulo); }
  double Finalizado(const QString& rm) const { return FinalizadoDe("RM", rm); }
  // A new invoice for 2102 from note `rm` of article 1, chosen with F8: the load offers
  // `ofrecido`, the operator types `tecleado` over it when given, and F2 saves it; its key in `fc`
  // and its stored line checked against the note.
  void FacturaDelRemito(const QString& rm, const char* ofrecido, const char* tecleado, QString& fc) {
    ASSERT_NO_FATAL_FAILURE(Factura());
    ASSERT_TRUE(EligeConF8(rm)) << "the note is pending " << Mensajes();
    ASSERT_EQ(Lineas().join(" ; "), QStringLiteral("1 ") + QLatin1String(ofrecido)) << Mensajes();
    if (tecleado) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, tecleado));
    }
    fc = Clave13();
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(Guardadas(fc).join(" ; "),
              QStringLiteral("RM|") + rm + QStringLiteral("|1|") + QLatin1String(tecleado ? tecleado : ofrecido));
  }
};

// On the demo's own settings: a delivery note of 3 invoiced whole is finished by the invoice; the
// next invoice's F8 no longer offers it, so it cannot be invoiced twice, and the customer owes
// the one invoice.
TEST_P(RemitosFacturados, ANoteInvoicedWholeIsNotOfferedAgain) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString rm = Remito({{"1", "3"}});
  const vb::Currency saldo = Saldo("2102");

  QString fc;
  ASSERT_NO_FATAL_FAILURE(FacturaDelRemito(rm, "3", nullptr, fc));
  EXPECT_DOUBLE_EQ(Aplicado(rm, "1"), 3);
  EXPECT_NE(Finalizado(rm), 0);
  const double total = Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc));
  EXPECT_GT(total, 0);
  EXPECT_EQ(Saldo("2102"), saldo + vb::Currency::FromDouble(total));

  ASSERT_NO_FATAL_FAILURE(Factura());
  EXPECT_FALSE(EligeConF8(rm)) << "the note invoiced whole is no longer pending";
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_EQ(Saldo("2102"), saldo + vb::Currency::FromDouble(total)) << "invoiced once";
}

// With partial delivery on, a note of 5 invoiced in part (3) offers the rest (2) on the next F8,
// and once the rest is invoiced it is finished and no longer offered; the same whether the
// applied quantities come from the note's own to-invoice quantities (stock moved by delivery
// notes, the demo's) or from the applied-quantity view (stock not moved by them).
TEST_P(RemitosFacturados, ANoteInvoicedInPartOffersTheRestThenNothing) {
  struct Caso {
    const char* nombre;
    const char* descargaStockRemitos;
  } casos[] = {{"the note moves stock", "SI"}, {"the note moves no stock", "NO"}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"EntregaParcialRemito", "SI"}, {"DescargaStockRemitos", c.descargaStockRemitos}}));
    const QString rm = Remito({{"1", "5"}});

    QString fc;
    ASSERT_NO_FATAL_FAILURE(FacturaDelRemito(rm, "5", "3", fc));
    EXPECT_DOUBLE_EQ(Aplicado(rm, "1"), 3);
    EXPECT_EQ(Finalizado(rm), 0) << "2 are still owed";

    ASSERT_NO_FATAL_FAILURE(FacturaDelRemito(rm, "2", nullptr, fc)) << "the rest is pending";
    EXPECT_DOUBLE_EQ(Aplicado(rm, "1"), 5);
    EXPECT_NE(Finalizado(rm), 0);

    ASSERT_NO_FATAL_FAILURE(Factura());
    EXPECT_FALSE(EligeConF8(rm)) << "nothing is owed";
    EXPECT_TRUE(Lineas().isEmpty());
  }
}

// Two notes ticked together into one invoice: each invoice line is stored with its own note,
// each note's applied quantity is what the invoice took of it, and both are finished: the tick
// list no longer offers them, and ticked again all the same (a list read before the save) their
// lines bring nothing.
TEST_P(RemitosFacturados, NotesInvoicedTogetherOfferNothingWhenTickedAgain) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}}));
  const QString primero = Remito({{"1", "2"}});
  const QString segundo = Remito({{"2", "1"}});

  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_NO_FATAL_FAILURE(TildaConF8({primero, segundo}));
  EXPECT_TRUE(listados.contains(primero) && listados.contains(segundo)) << listados.join(",").toStdString();
  EXPECT_EQ(Lineas().join(" ; "), "1 2 ; 2 1") << Mensajes();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("RMS"));
  const QString fc = Clave13();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Guardadas(fc).join(" ; "), "RM|" + primero + "|1|2 ; RM|" + segundo + "|2|1");
  EXPECT_DOUBLE_EQ(Aplicado(primero, "1"), 2);
  EXPECT_DOUBLE_EQ(Aplicado(segundo, "2"), 1);
  EXPECT_DOUBLE_EQ(Aplicado(primero, "2"), 0) << "per note";
  EXPECT_NE(Finalizado(primero), 0);
  EXPECT_NE(Finalizado(segundo), 0);

  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_NO_FATAL_FAILURE(TildaConF8({primero, segundo}));
  EXPECT_FALSE(listados.contains(primero) || listados.contains(segundo)) << listados.join(",").toStdString();
  EXPECT_TRUE(Lineas().isEmpty());
  voucher::ComandoCargaPendientes(*w).CargaPendientesElegidos({primero, segundo}, QStringLiteral("RM"));
  EXPECT_EQ(Lineas().join(" ; "), "1 0 ; 2 0") << Mensajes();
}

// On the demo's own settings, a note of two articles invoiced in part (one article whole, the
// other in part): the next F8 offers only what each line still owes, the article invoiced whole
// with nothing, and the invoice that takes the rest closes the note.
TEST_P(RemitosFacturados, ANoteOfTwoArticlesInvoicedInPartOwesEachItsOwnRest) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString rm = Remito({{"7", "5"}, {"8", "2"}});

  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
  ASSERT_EQ(Lineas().join(" ; "), "7 5 ; 8 2") << Mensajes();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_DOUBLE_EQ(Aplicado(rm, "7"), 3);
  EXPECT_DOUBLE_EQ(Aplicado(rm, "8"), 2);
  EXPECT_EQ(Finalizado(rm), 0) << "2 of article 7 are still owed";

  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
  EXPECT_EQ(Lineas().join(" ; ").toStdString(), "7 2 ; 8 0");
  // Each line shows what its own quantity comes to, as the voucher's total does.
  qxtest::TotalesDeSusCantidades(*w->MSFlexGrid2);
  EXPECT_DOUBLE_EQ(util::TextoAImporte(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()).ToDouble(), 15470);
  puesto.operador.Limpiar();
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  // The stored lines are what the same lines typed store: each total its quantity's.
  EXPECT_EQ(Filas(QStringLiteral("SELECT IDARTICULO, CANTIDAD, IMPORTE, TOTAL FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND "
                                 "IDCOMPROBANTE = '%1' AND CANTIDAD <> 0 ORDER BY ID")
                      .arg(fc))
                .join(QStringLiteral(" ; "))
                .toStdString(),
            "7|2|7000|14000");
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)), 15470);
  EXPECT_DOUBLE_EQ(Aplicado(rm, "7"), 5);
  EXPECT_DOUBLE_EQ(Aplicado(rm, "8"), 2);
  EXPECT_NE(Finalizado(rm), 0) << "the invoice that took the last of the note closes it";

  ASSERT_NO_FATAL_FAILURE(Factura());
  EXPECT_FALSE(EligeConF8(rm)) << "nothing is owed";
}

// Two notes of the same article (3 and 2) ticked together: the invoice merges them into one line
// of 5, as the screen and the printed invoice show it, and each note counts its own share taken
// and is finished. With the lines editable ("ModificaFaturaDeOT"), the merged line cut to 4
// takes the first note whole and 1 of the second, which is offered again with its last 1.
TEST_P(RemitosFacturados, AMergedLineTakesFromEachNoteItsOwnShare) {
  struct Caso {
    const char* nombre;
    const char* tecleado;
    double delSegundo;
  } casos[] = {{"the merged line invoiced whole", nullptr, 2}, {"the merged line cut to 4", "4", 1}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}, {"ModificaFaturaDeOT", "SI"}}));
    const QString uno = Remito({{"1", "3"}});
    const QString dos = Remito({{"1", "2"}});
    ASSERT_NO_FATAL_FAILURE(Factura());
    ASSERT_NO_FATAL_FAILURE(TildaConF8({uno, dos}));
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5") << Mensajes();
    if (c.tecleado) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.tecleado));
    }
    const QString fc = Clave13();
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)), 1);
    EXPECT_DOUBLE_EQ(Aplicado(uno, "1"), 3);
    EXPECT_DOUBLE_EQ(Aplicado(dos, "1"), c.delSegundo);
    EXPECT_NE(Finalizado(uno), 0);
    EXPECT_EQ(Finalizado(dos) != 0, c.delSegundo == 2);

    ASSERT_NO_FATAL_FAILURE(Factura());
    EXPECT_FALSE(EligeConF8(uno)) << "the first note is owed nothing";
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(Factura());
    const bool ofrecido = EligeConF8(dos);
    EXPECT_EQ(ofrecido, c.delSegundo < 2);
    if (ofrecido) {
      EXPECT_EQ(Pendientes().join(" ; ").toStdString(), "1 1");
    }
  }
}

// Two notes of one article merged into an invoice that the program lost before its save (the
// window gone, the copy kept against a crash): brought back at the next start and saved with F2,
// the merged line still takes from each note its own share.
TEST_P(RemitosFacturados, ARecoveredMergedInvoiceTakesFromEachNoteItsShare) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}}));
  const QString uno = Remito({{"1", "3"}});
  const QString dos = Remito({{"1", "2"}});
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_NO_FATAL_FAILURE(TildaConF8({uno, dos}));
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5") << Mensajes();
  ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true));
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5") << "brought back " << Mensajes();
  const QString fc = Clave13();
  puesto.operador.Limpiar();
  PulsaGrabar();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)), 1) << Mensajes();
  EXPECT_DOUBLE_EQ(Aplicado(uno, "1"), 3);
  EXPECT_DOUBLE_EQ(Aplicado(dos, "1"), 2);
  EXPECT_NE(Finalizado(uno), 0);
  EXPECT_NE(Finalizado(dos), 0);
  EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
}

// A stored invoice of 3 taken from a note of 5, corrected in the invoice-correction start mode
// (typed by its key, reloaded, saved with F2), keeps its source: the note still counts 3 taken,
// the next invoice is offered the last 2, and with them the note is finished; the same whether
// delivery notes move stock or not.
TEST_P(RemitosFacturados, ACorrectedInvoiceKeepsTheNoteItWasTakenFrom) {
  bool primero = true;
  for (const char* descarga : {"SI", "NO"}) {
    SCOPED_TRACE(descarga);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"EntregaParcialRemito", "SI"}, {"DescargaStockRemitos", descarga}}));
    const QString rm = Remito({{"1", "5"}});
    QString fc;
    ASSERT_NO_FATAL_FAILURE(FacturaDelRemito(rm, "5", "3", fc));

    ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc));
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 3") << Mensajes();
    puesto.operador.Limpiar();
    PulsaGrabar();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)), 1) << Mensajes();
    EXPECT_EQ(Guardadas(fc).join(" ; "), QStringLiteral("RM|") + rm + QStringLiteral("|1|3")) << Mensajes();
    EXPECT_DOUBLE_EQ(Aplicado(rm, "1"), 3);

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(FacturaDelRemito(rm, "2", nullptr, fc));
    EXPECT_DOUBLE_EQ(Aplicado(rm, "1"), 5);
    EXPECT_NE(Finalizado(rm), 0);
    ASSERT_NO_FATAL_FAILURE(Factura());
    EXPECT_FALSE(EligeConF8(rm)) << "nothing is owed";
  }
}

// A delivery note of 3 made from an order of 5 (F9 in the note; the order kept open when the save
// asks), corrected in the note-correction start mode (typed by its key, reloaded, saved with F2): the note keeps its order, which still
// counts 3 taken, and its pending quantity (VT_V_MV_INSUMOS_NPPENDIENTEud, which the article
// panel reads) stays what it was before the correction.
TEST_P(RemitosFacturados, ACorrectedDeliveryNoteKeepsTheOrderItWasMadeFrom) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString np = Guarda("NP", {{"1", "5"}});
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  ASSERT_NO_FATAL_FAILURE(Comprobante("RM", "2102", {}));
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  const QString rm = Clave13();
  ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido());
  const auto pendiente = [&] {
    return Numero(QStringLiteral("SELECT PENDIENTE FROM VT_V_MV_INSUMOS_NPPENDIENTEud WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(np));
  };
  EXPECT_DOUBLE_EQ(AplicadoDe("NP", np, "1"), 3);
  const double antes = pendiente();
  EXPECT_GT(antes, 0);

  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionRemitos;"));
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("RM", rm));
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 3") << Mensajes();
  puesto.operador.Limpiar();
  PulsaGrabar();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'").arg(rm)), 1) << Mensajes();
  EXPECT_EQ(Texto(QStringLiteral("SELECT IDCOMPROBANTEORIGEN FROM V_MV_CPTEINSUMOS WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'").arg(rm)), np)
      << Mensajes();
  EXPECT_DOUBLE_EQ(AplicadoDe("NP", np, "1"), 3);
  EXPECT_DOUBLE_EQ(pendiente(), antes) << "the order waits for what the note did not take, as before";
}

// An order of 5 invoiced in part (3) from F9, kept open when the save asks: the next F9 offers the
// last 2; with them the order is finished and no longer offered. A budget invoiced from F12 is taken once: it is not offered
// again.
TEST_P(RemitosFacturados, OrdersAndBudgetsOweWhatTheInvoicesDidNotTake) {
  // The demo's budgets are offered whatever their age.
  ASSERT_NO_FATAL_FAILURE(Arranca({{"VigenciaPresupuestos", "0"}}));
  const QString np = Guarda("NP", {{"1", "5"}});
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido());
  EXPECT_DOUBLE_EQ(AplicadoDe("NP", np, "1"), 3);
  EXPECT_EQ(FinalizadoDe("NP", np), 0);

  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  EXPECT_EQ(Pendientes().join(" ; ").toStdString(), "1 2");
  qxtest::TotalesDeSusCantidades(*w->MSFlexGrid2);
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_DOUBLE_EQ(AplicadoDe("NP", np, "1"), 5);
  EXPECT_NE(FinalizadoDe("NP", np), 0);
  ASSERT_NO_FATAL_FAILURE(Factura());
  EXPECT_FALSE(EligeCon(Qt::Key_F9, np)) << "the order is owed nothing";

  // A budget of the demo's 3061.
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  const QString pr = QStringLiteral("000900000062X");
  ASSERT_NO_FATAL_FAILURE(Cliente3061());
  ASSERT_TRUE(EligeCon(Qt::Key_F12, pr)) << Mensajes();
  ASSERT_FALSE(Lineas().isEmpty());
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  ASSERT_NO_FATAL_FAILURE(Cliente3061());
  EXPECT_FALSE(EligeCon(Qt::Key_F12, pr)) << "a budget is invoiced once";
}

// On a fresh demo company the delivery notes its invoices took whole are owed nothing: F8 does
// not offer them (1004's note carried by transport, 1006's), and no source line of the company
// counts more taken than it held.
TEST_P(RemitosFacturados, AFreshDemoOffersOnlyWhatIsOwed) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
  for (const char* c : {"1004", "1006"}) {
    SCOPED_TRACE(c);
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    Cliente(QString::fromLatin1(c));
    puesto.operador.Limpiar();
    const QString invoiced = QLatin1String(c) == QLatin1String("1004") ? QStringLiteral("000900000003R") : QStringLiteral("000900000031R");
    EXPECT_FALSE(EligeConF8(invoiced)) << "invoiced whole by the demo's own invoice";
  }
}

// A working day at the counter on the demo: delivery notes invoiced in part, then merged with
// another note into one invoice, an order invoiced in part, that invoice corrected, the order's
// rest invoiced, and a credit note. At the end every note and the order are finished, nothing is
// offered again, and no source line of the company counts more taken than it held.
TEST_P(RemitosFacturados, AWorkingDayNeverTakesMoreThanASourceHeld) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}, {"ModificaFaturaDeOT", "SI"}}));
  const QString np = Guarda("NP", {{"3", "4"}});
  const QString a = Remito({{"1", "5"}, {"2", "2"}});
  const QString b = Remito({{"1", "3"}});

  // The first note in part: 3 of article 1, article 2 whole.
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeConF8(a)) << Mensajes();
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 5 ; 2 2");
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());

  // Both notes together: the rest of the first (2) and the second (3) merged into one line of 5.
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_NO_FATAL_FAILURE(TildaConF8({a, b}));
  EXPECT_EQ(Pendientes().join(" ; ").toStdString(), "1 5") << Lineas().join(" ; ").toStdString();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_DOUBLE_EQ(Aplicado(a, "1"), 5);
  EXPECT_DOUBLE_EQ(Aplicado(a, "2"), 2);
  EXPECT_DOUBLE_EQ(Aplicado(b, "1"), 3);
  EXPECT_NE(Finalizado(a), 0);
  EXPECT_NE(Finalizado(b), 0);

  // The order in part (3 of 4, kept open), that invoice corrected, then the order's last one.
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido());
  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc));
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "3 3") << Mensajes();
  puesto.operador.Limpiar();
  PulsaGrabar();
  EXPECT_DOUBLE_EQ(AplicadoDe("NP", np, "3"), 3) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_TRUE(EligeCon(Qt::Key_F9, np)) << Mensajes();
  EXPECT_EQ(Pendientes().join(" ; ").toStdString(), "3 1");
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_DOUBLE_EQ(AplicadoDe("NP", np, "3"), 4);
  EXPECT_NE(FinalizadoDe("NP", np), 0);

  // A credit note typed at the counter takes nothing from any source.
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  ASSERT_NO_FATAL_FAILURE(Guarda("NC", {{"1", "1"}}));

  EXPECT_TRUE(SobreAplicados().isEmpty()) << SobreAplicados().join(" ; ").toStdString();
  for (const QString& rm : {a, b}) {
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(Factura());
    EXPECT_FALSE(EligeConF8(rm)) << rm.toStdString();
  }
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  ASSERT_NO_FATAL_FAILURE(Factura());
  EXPECT_FALSE(EligeCon(Qt::Key_F9, np));
}

// An invoice's form holds two lines (its print configuration; the demo's holds 25): a note of
// three lines invoiced from F8 loads its first two and tells the clerk how many invoices the whole
// note needs; F2 stores them and goes on with the next invoice to the customer, loaded with what
// the note still owes (its third line; the two invoiced are passed over, and no notice: it fits),
// whose F2 finishes the note.
TEST_P(RemitosFacturados, ANoteLongerThanTheInvoicesFormIsInvoicedOverSeveralInvoices) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 2 WHERE TC = 'FC' AND LETRA = 'A'"));
  const QString rm = Remito({{"1", "1"}, {"2", "2"}, {"3", "3"}});

  QString primera;
  ASSERT_NO_FATAL_FAILURE(PrimeraHojaDe(rm, primera));
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Guardadas(primera).join(" ; "), "RM|" + rm + "|1|1 ; RM|" + rm + "|2|2");
  EXPECT_EQ(Finalizado(rm), 0) << "the note still owes its third line";

  // The next invoice, to the note's customer, holds the rest of the note; the keys on its line.
  QApplication::setActiveWindow(w.get());  // the window active again once the totals dialog is gone
  QApplication::processEvents();
  EXPECT_EQ(Foco().section(QLatin1Char('/'), 0, 0).toStdString(), "MSFlexGrid2");
  EXPECT_EQ(Campo("CUENTA").trimmed(), kCuenta);
  EXPECT_EQ(Lineas().join(" ; ").toStdString(), "3 3");
  const QString segunda = Clave13();
  ASSERT_NE(segunda, primera);
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Guardadas(segunda).join(" ; "), "RM|" + rm + "|3|3");
  EXPECT_NE(Finalizado(rm), 0);
  EXPECT_EQ(Lineas().join(" ; ").toStdString(), "") << "nothing more to continue";
}

INSTANTIATE_TEST_SUITE_P(Motores, RemitosFacturados, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
