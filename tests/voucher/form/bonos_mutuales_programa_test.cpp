// The special loaders of received bonus coupons, mutual-aid items and advance invoices, in the
// program as a user starts it on the demo company and both engines (schema/demo/bonos_mutuales.sql):
// the program started with the word "NCBONOS" makes credit notes of the received coupons ticked
// by date; an invoice to customer 3102 takes its mutual-aid items with Ctrl+M; an invoice to
// customer 3103 may take one of its advance invoices.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace O = ColConceptos;

class CargasEspeciales : public qxtest::ProgramaDemo {
 protected:
  // The lookup's list answered by ticking the rows whose `columna` holds one of `claves` and
  // accepting (nullopt: cancelled); what each showing listed is kept in `listas`.
  void Tilda(const char* columna, std::optional<QStringList> claves) {
    const QString titulo = QString::fromLatin1(columna);
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [this, titulo, claves](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      if (!d) {
        ADD_FAILURE() << "the choice is not listed in the lookup library's list";
        return 0;
      }
      QStringList listados;
      for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) {
        const QString clave = d->ValorColumna(f, titulo).trimmed();
        listados << clave;
        if (claves && claves->contains(clave)) d->ListView1->Marcar(f, true);
      }
      listas << listados;
      if (!claves) {
        d->CmdCancelar_Click();
        return 0;
      }
      d->CmdAceptar_Click();
      return 1;
    });
  }
  // The program started for credit notes of received bonus coupons.
  void IniciaBonos() {
    app::RegistraServicios();
    ASSERT_NO_FATAL_FAILURE(Inicia(QStringLiteral(" @ParametroAdicional=NCBONOS;")));
  }
  // The other-concepts rows with a detail: "detail|before VAT|with VAT|account|col 4|col 5", the
  // amounts as numbers, the hidden columns trimmed.
  QStringList Conceptos() const {
    QStringList filas;
    const ui::FlexGrid& g = *w->MSFlexGrid3;
    for (int f = 1; f < g.Rows(); ++f) {
      if (g.TextMatrix(f, O::Detalle).trimmed().isEmpty()) continue;
      const auto n = [&](int c) { return QString::number(util::TextoANumero(vb::Variant(g.TextMatrix(f, c)))); };
      filas << QStringList{g.TextMatrix(f, O::Detalle), n(O::ImporteSinIVA), n(O::Importe), g.TextMatrix(f, O::Cuenta),
                           g.TextMatrix(f, O::TipoOrigen).trimmed(), g.TextMatrix(f, O::IdBonificacion).trimmed()}
                   .join(QLatin1Char('|'));
    }
    return filas;
  }
  QString Id() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }

  QList<QStringList> listas;
};

// ------------------------------------------------------------------ received bonus coupons

// Started with "NCBONOS": a credit note to the consumer-final account; the list shows only the
// dates of coupons received and not yet credited; each ticked date gives one line per credit
// account with its amount before VAT (the consumer final pays the general rate), the coupon
// reference and the amount with VAT the editor worked out; the grid keeps an empty row after them.
TEST_P(CargasEspeciales, TheBonusModeListsReceivedPendingDatesAndLoadsOneLinePerDateAndAccount) {
  Tilda("FECHARECEPCION", QStringList{QStringLiteral("12/06/2026"), QStringLiteral("10/06/2026")});
  ASSERT_NO_FATAL_FAILURE(IniciaBonos());
  ASSERT_EQ(listas.size(), 1);
  EXPECT_EQ(listas[0], (QStringList{"10/06/2026", "12/06/2026"})) << "received and pending only";
  EXPECT_TRUE(w->Inicio.EsNCBonos);
  EXPECT_TRUE(w->Entrega.BonosCargados);
  ASSERT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(), 1);
  EXPECT_EQ(w->FNTC(), QStringLiteral("NC"));
  EXPECT_FALSE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->isEnabled());
  EXPECT_EQ(Campo("CUENTA").trimmed(), QStringLiteral("1.3.0000"));
  EXPECT_FALSE(w->CampoEncabezado(QStringLiteral("CUENTA"))->isEnabled());
  EXPECT_FALSE(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->TabVisible(0));
  EXPECT_FALSE(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->TabVisible(1));
  EXPECT_TRUE(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->TabVisible(2));
  EXPECT_FALSE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->CancelarEnabled());
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->CerrarEnabled());
  const QStringList lineas = Conceptos();
  ASSERT_EQ(lineas.size(), 3) << lineas.join(QStringLiteral(" / ")).toStdString();
  // The lines of a date come in the order of the list's dates; within a date, by account.
  QStringList delDia = lineas.mid(0, 2);
  delDia.sort();
  EXPECT_EQ(delDia.join(QStringLiteral(" / ")).toStdString(),
            "Bonos Recepcionados para la Cuenta 4.1.01 en la Fecha: 10/06/2026|200|242|4.1.01|2|3101|10/06/2026 / "
            "Bonos Recepcionados para la Cuenta 4.1.1.03 en la Fecha: 10/06/2026|50|60.5|4.1.1.03|2|3102|10/06/2026");
  EXPECT_EQ(lineas[2].toStdString(),
            "Bonos Recepcionados para la Cuenta 4.1.01 en la Fecha: 12/06/2026|100|121|4.1.01|2|3101|12/06/2026");
  EXPECT_EQ(w->MSFlexGrid3->Rows(), 5) << "one empty row after the lines";
  EXPECT_EQ(w->MSFlexGrid3->Row(), 1);
  EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
  // The lines are the loader's: no cell editor opens on them.
  int tecla = 'X';
  w->MSFlexGrid3->SetRow(1);
  w->MSFlexGrid3->SetCol(O::ImporteSinIVA);
  w->MsflexGridEdt(w->MSFlexGrid3, qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3")), tecla);
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))->isVisible());
}

// The save stamps the credit note on exactly the pending coupons of the loaded dates; a coupon of
// the earlier note keeps it and unreceived ones stay free; the next credit note starts at once
// (its list shows what is left: nothing).
TEST_P(CargasEspeciales, TheBonusCreditNoteSaveStampsItsCouponsAndTheNextNoteStarts) {
  Tilda("FECHARECEPCION", QStringList{QStringLiteral("10/06/2026"), QStringLiteral("12/06/2026")});
  ASSERT_NO_FATAL_FAILURE(IniciaBonos());
  const QString id = Id();
  ASSERT_EQ(Conceptos().size(), 3);
  GrabaConF2();
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1' AND CUENTA = '1.3.0000'").arg(id)), 1)
      << Mensajes();
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(id)),
                   423.5);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_Observ WHERE TC = 'NC' AND IDCOMPROBANTE = '%1' AND "
                                  "TIPO_OBS = 'OC'")
                       .arg(id)),
            3);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_BONOS_DETALLE WHERE IDNC = '%1'").arg(id)), 4);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_BONOS_DETALLE WHERE IDNC = '000900000101B'")), 2)
      << "the earlier note keeps its coupons";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_BONOS_DETALLE WHERE ISNULL(IDNC, '') = ''")), 2)
      << "unreceived coupons stay free";
  // The next credit note: its list, with nothing left to credit.
  ASSERT_EQ(listas.size(), 2) << Mensajes();
  EXPECT_TRUE(listas[1].isEmpty());
  EXPECT_TRUE(Conceptos().isEmpty());
  EXPECT_EQ(w->FNTC(), QStringLiteral("NC"));
  EXPECT_NE(Id(), id) << "a new number";
}

// Cancelling the list of dates closes the window: the program, started alone, ends through the
// session's end.
TEST_P(CargasEspeciales, CancellingTheDatesEndsTheBonusProgram) {
  Tilda("FECHARECEPCION", std::nullopt);
  app::RegistraServicios();
  EXPECT_THROW(qxtest::IniciaProgramaDemo(*base, QStringLiteral(" @ParametroAdicional=NCBONOS;")), ui::FinDelPrograma)
      << Mensajes();
  EXPECT_EQ(puesto.terminacion.Veces(), 1);
  EXPECT_EQ(listas.size(), 1);
}

// Without the consumer-final account the operator is told and the program ends through the
// session's end and the termination hook, before any list.
TEST_P(CargasEspeciales, WithoutTheConsumerFinalAccountTheBonusProgramTellsAndEnds) {
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = 'CuentaConsunmidorFinal'"));
  Tilda("FECHARECEPCION", QStringList{});
  app::RegistraServicios();
  EXPECT_THROW(qxtest::IniciaProgramaDemo(*base, QStringLiteral(" @ParametroAdicional=NCBONOS;")), ui::FinDelPrograma);
  EXPECT_EQ(puesto.terminacion.Veces(), 1);
  EXPECT_TRUE(listas.isEmpty());
  ASSERT_FALSE(puesto.operador.Mensajes().isEmpty());
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("Debe configurar la cuenta a utilizar como Consumidor Final, Verifique la configuracion del "
                           "sistema, solapa Ventas, y vuelva a intentarlo..."));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador!"));
}

// ------------------------------------------------------------------ mutual-aid items

// Ctrl+M on an invoice to 3102: its pending items listed, each ticked one a line of the mutual-aid
// account marked "Mutual" with its id, its amount before VAT for a registered customer and its
// amount; loading them again adds nothing; the save stamps the invoice on both.
TEST_P(CargasEspeciales, MutualAidItemsBecomeLinesOnceEachAndTheSaveStampsThem) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3102")));
  // The letter of a registered customer, typed.
  QLineEdit* letra = w->CampoEncabezado(QStringLiteral("LETRA"));
  letra->setFocus();
  QApplication::processEvents();
  letra->clear();
  qxtest::Escribe(QStringLiteral("A"));
  puesto.operador.Limpiar();
  const QString osep = Texto(QStringLiteral("SELECT ID FROM v_mv_mutuales WHERE CUENTA = '3102' AND Observaciones = 'Consultas de mayo'"));
  const QString pami = Texto(QStringLiteral("SELECT ID FROM v_mv_mutuales WHERE CUENTA = '3102' AND IdMutual = 'PAMI'"));
  Tilda("ID", QStringList{osep, pami});
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    TeclaVentana(Qt::Key_M, Qt::ControlModifier);
    QApplication::setActiveWindow(w.get());
    ASSERT_EQ(listas.size(), vez) << Mensajes();
    EXPECT_EQ(listas.last(), (QStringList{osep, pami})) << "the customer's pending items only";
    EXPECT_EQ(Conceptos().join(QStringLiteral(" / ")).toStdString(),
              (QStringLiteral("(4.1.1.03) OSEP Consultas de mayo|82.6446|100|4.1.1.03|Mutual|") + osep +
               QStringLiteral(" / (4.1.1.03) PAMI Practicas de mayo|200|242|4.1.1.03|Mutual|") + pami)
                  .toStdString());
    EXPECT_EQ(w->MSFlexGrid3->Rows(), 3) << "no empty row after the items";
    EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
  }
  const QString id = Id();
  ASSERT_EQ(Campo("LETRA"), QStringLiteral("A"));
  ASSERT_EQ(Conceptos().size(), 2);
  GrabaConF2();
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND CUENTA = '3102'").arg(id)), 1)
      << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM v_mv_mutuales WHERE FACTURA = '%1'").arg(id)), 2)
      << Mensajes();
  EXPECT_EQ(Texto(QStringLiteral("SELECT FACTURA FROM v_mv_mutuales WHERE Observaciones = 'Consultas de abril'")),
            QStringLiteral("000900000102A"));
}

// ------------------------------------------------------------------ advance invoices

// An invoice to 3103: the operator is told, the lookup lists the unapplied, not annulled advance
// invoices of the customer, and the chosen one's number and amount before VAT (of the invoice,
// not of the debit note of the same number) stay for the save; a cancel leaves the number empty.
// A customer without advances, or a voucher other than an invoice, is not asked.
TEST_P(CargasEspeciales, TheAdvanceInvoicesOfTheCustomerAreOfferedAndTheChosenOneKept) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3103")));
  for (const bool elige : {true, false}) {
    SCOPED_TRACE(elige);
    puesto.operador.Limpiar();
    QStringList listados;
    puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
      auto* d = qobject_cast<voucher::FrmConsComprobantes*>(v);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) listados << d->ListView1->Celda(i, 2).trimmed();
      if (!elige) return 0;
      qxtest::TomaPrimeraFila(d, d->ListView1);
      return d->result();
    });
    QString cuenta = Campo("CUENTA");
    w->ConsultaFCAnticipos(cuenta);
    ASSERT_FALSE(puesto.operador.Mensajes().isEmpty());
    EXPECT_EQ(puesto.operador.Mensajes().first(),
              QStringLiteral("El cliente tiene Facturas de Anticipos sin Aplicar\rSeleccione las que desee aplicar,\r"
                             "para dejarlas pendientes seleccione cancelar..."));
    EXPECT_EQ(listados.size(), 1) << listados.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(w->Entrega.IdFCAnticipoAplicada, elige ? QStringLiteral("000900000103A") : QString());
    EXPECT_EQ(util::TextoAImporte(w->Comprobante.ImporteFCAnticipo), vb::Currency(elige ? 1000 : 0));
  }
  // No advances to offer: nothing is asked.
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3102")));
  puesto.operador.Limpiar();
  QString otro = Campo("CUENTA");
  w->ConsultaFCAnticipos(otro);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_TRUE(w->Entrega.IdFCAnticipoAplicada.isEmpty());
  // A credit note is not asked.
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "NC"));
  QString cuenta = QStringLiteral("3103");
  puesto.operador.Limpiar();
  w->ConsultaFCAnticipos(cuenta);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, CargasEspeciales, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
