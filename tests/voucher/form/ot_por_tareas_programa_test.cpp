// A work order invoiced task by task, in the program as a user starts it on the demo company, on
// both engines, with partial task invoicing on ("OTFacturaTareasParciales" SI): the demo's work
// order 0005-00000051 A of 1003 ALMACEN DON PEPE, whose technical service invoice 0005-00000052 A
// already took, is still listed by F7 for the two tasks no invoice took. The operator keeps in the
// program's task picker the tasks to invoice now (Space on a line unticks it, Enter confirms),
// saves the invoice with F2 through the real totals dialog, and the tasks taken carry the new
// invoice's number. While a task waits the order stays listed, offering only that task; once
// every task is invoiced F7 lists it no more.
#include <QApplication>
#include <QLabel>

#include "platform/ui/widgets/ListView.h"
#include "support/ControlesVentana.h"
#include "voucher/form/ActualizaEsquema.h"
#include "voucher/form/FacturaDeOrigenes.h"
#include "voucher/form/widgets/FrmTareasOT.h"

namespace {

const QString kOrden = QStringLiteral("000500000051A");

class OrdenPorTareas : public qxtest::FacturaDeOrigenes {
 protected:
  // The task picker answered with the keys: the first `quitadas` lines unticked with Space (the
  // arrow down between them), then Enter; the task codes offered go to `ofrecidas`.
  void GuionPicker(int quitadas, QStringList& ofrecidas) {
    puesto.operador.GuionModal(QStringLiteral("FrmTareasOT"), [quitadas, &ofrecidas](QObject* v) {
      auto* d = qobject_cast<voucher::FrmTareasOT*>(v);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      d->show();
      QApplication::setActiveWindow(d);
      d->Lvw->setFocus();
      QApplication::processEvents();
      ofrecidas.clear();
      for (int f = 1; f <= d->Lvw->CantidadFilas(); ++f) ofrecidas << d->Lvw->Celda(f, 3).trimmed();
      if (d->Lvw->CantidadFilas() > 0 && !d->Lvw->currentItem()) d->Lvw->setCurrentItem(d->Lvw->topLevelItem(0));
      for (int i = 0; i < quitadas; ++i) {
        if (i > 0) qxtest::Pulsa(Qt::Key_Down);
        qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
      }
      qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      return d->isVisible() ? 0 : 1;
    });
  }
  QStringList Tareas() const {
    QStringList l;
    for (int f = 1; f < w->MSFlexGrid1->Rows(); ++f) {
      const QString c = w->MSFlexGrid1->TextMatrix(f, 0).trimmed();
      if (!c.isEmpty()) l << c;
    }
    return l;
  }
  // Task 2 of the order invoiced by F7 (paid in cash), then a credit note of that whole invoice,
  // typed in its applied fields (the window copies the invoice's task), saved with the release
  // answered Yes (the other notices taken as they come); the invoice's key, the note's in `nc`.
  // What the save told goes to `dicho`; the release is answered `libera`.
  QString FacturadaYAcreditada(QString& nc, QStringList& dicho, int libera = ui::vbYes) {
    QStringList ofrecidas;
    Factura("1003");
    GuionPicker(1, ofrecidas);
    EXPECT_TRUE(EligeCon(Qt::Key_F7, kOrden)) << Mensajes();
    EXPECT_EQ(Tareas(), QStringList{QStringLiteral("2")}) << Mensajes();
    const QString fc = Clave13();
    Graba("EF");
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TipoYCuenta("NC", "1003");
    AplicadoA(fc);
    EXPECT_EQ(Tareas(), QStringList{QStringLiteral("2")}) << "the invoice's task copied " << Mensajes();
    nc = Clave13();
    puesto.operador.Limpiar();
    GrabaLiberando("EF", libera);
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    dicho = puesto.operador.Mensajes();
    puesto.operador.Limpiar();
    return fc;
  }
  // F2 with the release answered `libera` (Yes), the other notices taken as they come.
  void GrabaLiberando(const char* medio, int libera = ui::vbYes) {
    puesto.operador.SetResponderMsgBox([libera](const ui::OperadorGuionado::Caja& c) {
      if (c.prompt.contains(QLatin1String("Esta Nota de Credito es por anulacion total del comprobante"))) return libera;
      return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
    });
    PulsaGrabar(medio);
    puesto.operador.SetResponderMsgBox(nullptr);
  }
  // The order's tasks as "task invoice" (the invoice's key, or "-" while none took it).
  QStringList Estampadas() const {
    return Filas(QStringLiteral("SELECT IDTAREA, CASE WHEN ISNULL(NROFACTURA, '') = '' THEN '-' ELSE NROFACTURA END FROM V_MV_CPTETAREAS WHERE TC = 'OT' AND "
                                "IDCOMPROBANTE = '%1' ORDER BY SECUENCIA")
                     .arg(kOrden),
                 QStringLiteral(" "));
  }
};

TEST_P(OrdenPorTareas, TheTasksNoInvoiceTookAreInvoicedByF7UntilNoneIsLeft) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"OTFacturaTareasParciales", "SI"}}));

  // The installation (task 3) left for later: the training (task 2) invoiced now.
  ASSERT_NO_FATAL_FAILURE(Factura("1003"));
  QStringList ofrecidas;
  GuionPicker(1, ofrecidas);
  ASSERT_TRUE(EligeCon(Qt::Key_F7, kOrden)) << "the work order with tasks to invoice is listed " << Mensajes();
  EXPECT_EQ(ofrecidas, (QStringList{QStringLiteral("3"), QStringLiteral("2")})) << "the invoiced task is not offered";
  EXPECT_EQ(Tareas(), QStringList{QStringLiteral("2")}) << Mensajes();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text().trimmed(), QStringLiteral("OT"));
  const QString primera = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(Estampadas(), (QStringList{QStringLiteral("1 000500000052A"), QStringLiteral("3 -"),
                                       QStringLiteral("2 ") + primera}));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TCO_ORIGEN = 'OT' AND SUCURSAL_ORIGEN = '0005' "
                                  "AND NUMERO_ORIGEN = '00000051' AND LETRA_ORIGEN = 'A' AND SUCURSAL + NUMERO + LETRA = '%1'")
                   .arg(primera)),
            1)
      << "the invoice is applied to the work order";

  // The installation still waits: the order is listed again and offers that task alone.
  ASSERT_NO_FATAL_FAILURE(Factura("1003"));
  GuionPicker(0, ofrecidas);
  ASSERT_TRUE(EligeCon(Qt::Key_F7, kOrden)) << Mensajes();
  EXPECT_EQ(ofrecidas, QStringList{QStringLiteral("3")});
  EXPECT_EQ(Tareas(), QStringList{QStringLiteral("3")}) << Mensajes();
  const QString segunda = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(Estampadas(), (QStringList{QStringLiteral("1 000500000052A"), QStringLiteral("3 ") + segunda,
                                       QStringLiteral("2 ") + primera}));

  // Nothing is left to invoice: F7 no longer lists the order.
  ASSERT_NO_FATAL_FAILURE(Factura("1003"));
  EXPECT_FALSE(EligeCon(Qt::Key_F7, kOrden)) << "a work order whose tasks were all invoiced is not pending";
  EXPECT_TRUE(Tareas().isEmpty());
}

// A credit note that cancels the invoice of a task, saved with the release of the invoice's work
// order (Yes), frees the task: F7 offers it again beside the one still waiting, and an invoice of
// it takes it.
TEST_P(OrdenPorTareas, ACancellingCreditNoteFreesTheTasksOfTheInvoice) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"OTFacturaTareasParciales", "SI"}}));
  QString nc;
  QStringList dicho;
  ASSERT_NO_FATAL_FAILURE(FacturadaYAcreditada(nc, dicho));
  EXPECT_TRUE(dicho.join(QLatin1Char(' ')).contains(QStringLiteral("OT") + kOrden)) << dicho.join(" | ").toStdString();
  EXPECT_EQ(Estampadas(), (QStringList{QStringLiteral("1 000500000052A"), QStringLiteral("3 -"), QStringLiteral("2 -")}))
      << "the credited invoice's task is free again";

  // F7 offers both tasks again; the training invoiced anew takes the new invoice's number.
  ASSERT_NO_FATAL_FAILURE(Factura("1003"));
  QStringList ofrecidas;
  GuionPicker(1, ofrecidas);
  ASSERT_TRUE(EligeCon(Qt::Key_F7, kOrden)) << Mensajes();
  EXPECT_EQ(ofrecidas, (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
  EXPECT_EQ(Tareas(), QStringList{QStringLiteral("2")}) << Mensajes();
  const QString otra = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));
  EXPECT_EQ(Estampadas(), (QStringList{QStringLiteral("1 000500000052A"), QStringLiteral("3 -"), QStringLiteral("2 ") + otra}));
}

// That credit note corrected unchanged asks nothing again, and the task stays free.
TEST_P(OrdenPorTareas, ACancellingCreditNoteCorrectedUnchangedKeepsTheTaskFree) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"OTFacturaTareasParciales", "SI"}}));
  QString nc;
  QStringList dicho;
  FacturadaYAcreditada(nc, dicho);
  ASSERT_FALSE(HasFatalFailure());
  const QStringList libre = {QStringLiteral("1 000500000052A"), QStringLiteral("3 -"), QStringLiteral("2 -")};
  ASSERT_EQ(Estampadas(), libre);

  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("NC", nc, "1003"));
  ASSERT_EQ(Tareas(), QStringList{QStringLiteral("2")}) << Mensajes();
  puesto.operador.Limpiar();
  PulsaGrabar("EF");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
  EXPECT_FALSE(puesto.operador.Mensajes().join(QLatin1Char(' ')).contains(QStringLiteral("anulacion total"))) << Mensajes();
  EXPECT_EQ(Estampadas(), libre);
}

// A credit note of the whole task invoice (the invoice's total credited) is no credit above the
// invoice: it is saved without the warning a note above its invoice gets.
TEST_P(OrdenPorTareas, ACreditNoteOfTheWholeTaskInvoiceIsNotToldItIsAboveTheInvoice) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"OTFacturaTareasParciales", "SI"}}));
  QString nc;
  QStringList dicho;
  const QString fc = FacturadaYAcreditada(nc, dicho);
  ASSERT_FALSE(HasFatalFailure());
  const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'");
  const double factura = Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE") + donde.arg(QStringLiteral("FC"), fc));
  EXPECT_GT(factura, 0);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE") + donde.arg(QStringLiteral("NC"), nc)), factura);
  EXPECT_FALSE(dicho.join(QLatin1Char(' ')).contains(QStringLiteral("inferior a la Nota de Credito"))) << dicho.join(" | ").toStdString();
}

// A task invoice credited whole by the release before this one, which released the invoice's work
// order without freeing the task: the task still carries the cancelled invoice's number, and F7
// never offers it. The update of the company ("qx_schema actualiza") frees it, and F7 offers it
// again beside the one still waiting. The same credit note with the release answered No keeps the
// invoice on the order, and the update keeps its task taken.
TEST_P(OrdenPorTareas, TheUpdateFreesTheTaskOfAnInvoiceACreditNoteOfTheReleaseBeforeCancelled) {
  for (const int libera : {int(ui::vbYes), int(ui::vbNo)}) {
    SCOPED_TRACE(libera == ui::vbYes ? "released" : "not released");
    bool primero = libera == ui::vbYes;
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"OTFacturaTareasParciales", "SI"}}));
    QString nc;
    QStringList dicho;
    const QString fc = FacturadaYAcreditada(nc, dicho, libera);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList tomada = {QStringLiteral("1 000500000052A"), QStringLiteral("3 -"), QStringLiteral("2 ") + fc};
    if (libera == ui::vbYes) {
      // As the release before left it: the order released, the task still stamped.
      base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTETAREAS SET NROFACTURA = '%1' WHERE TC = 'OT' AND IDCOMPROBANTE = '%2' "
                                    "AND IDTAREA = 2")
                         .arg(fc, kOrden));
    }
    ASSERT_EQ(Estampadas(), tomada);
    ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, false, [&](const QString&) { dicho = QStringList{qxtest::ActualizaEsquema(*base)}; }));
    EXPECT_TRUE(dicho.join(QString()).contains(
        QStringLiteral("Tareas de ordenes de trabajo liberadas de facturas anuladas por notas de credito: %1\n")
            .arg(libera == ui::vbYes ? 1 : 0)))
        << dicho.join(QString()).toStdString();
    if (libera == ui::vbNo) {
      EXPECT_EQ(Estampadas(), tomada) << "the invoice still applied to the order keeps its task";
      continue;
    }
    EXPECT_EQ(Estampadas(), (QStringList{QStringLiteral("1 000500000052A"), QStringLiteral("3 -"), QStringLiteral("2 -")}));
    ASSERT_NO_FATAL_FAILURE(Factura("1003"));
    QStringList ofrecidas;
    GuionPicker(1, ofrecidas);
    ASSERT_TRUE(EligeCon(Qt::Key_F7, kOrden)) << Mensajes();
    EXPECT_EQ(ofrecidas, (QStringList{QStringLiteral("3"), QStringLiteral("2")}));
    // A second run changes nothing.
    ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, false, [&](const QString&) { dicho = QStringList{qxtest::ActualizaEsquema(*base)}; }));
    EXPECT_TRUE(dicho.join(QString()).contains(
        QStringLiteral("Tareas de ordenes de trabajo liberadas de facturas anuladas por notas de credito: 0\n")));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, OrdenPorTareas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
