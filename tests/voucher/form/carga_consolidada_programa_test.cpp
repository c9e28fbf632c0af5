// Several sources in one voucher, in the program as a user starts it on the demo company and both
// engines (the sources of customer 3061 in schema/demo/carga_consolidada.sql), with the
// consolidated queries switched on: the operator presses the loading key, answers Yes to the
// consolidated question, ticks the sources in the lookup's list and accepts it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/EligeEnConsulta.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/TotalesLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace A = ColArticulos;
namespace O = ColConceptos;

class CargaConsolidada : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"FacPRConsOpcional", "SI"}, {"FacRMConsOpcional", "SI"}}));
  }
  // The lookup's list answered by ticking the rows of these keys and accepting; the keys listed
  // are kept.
  void Tilda(const QStringList& claves) { qxtest::TildaEnLista(puesto, claves, listados); }
  // The loading key of `tecla` with the consolidated question answered Yes.
  void Carga(int tecla, const char* pregunta) {
    puesto.operador.ResponderMsgBox(ui::vbYes, QString::fromLatin1(pregunta));
    TeclaVentana(tecla);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
    EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
  }
  QString Celda(int fila, int col) const { return w->MSFlexGrid2->TextMatrix(fila, col).trimmed(); }
  double Numero(int fila, int col) const { return util::TextoANumero(vb::Variant(Celda(fila, col))); }
  // The article rows (code not blank), as "code unit quantity".
  QStringList Lineas() const {
    QStringList lineas;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) {
      if (Celda(f, A::Codigo).isEmpty()) continue;
      lineas << Celda(f, A::Codigo) + QLatin1Char(' ') + Celda(f, A::UD) + QLatin1Char(' ') +
                    QString::number(Numero(f, A::Cantidad));
    }
    return lineas;
  }
  void TotalesDeSusCantidades() const { qxtest::TotalesDeSusCantidades(*w->MSFlexGrid2); }
  // The other-concepts rows that list the sources: "list|type".
  QStringList Origenes() const {
    QStringList filas;
    const ui::FlexGrid& g = *w->MSFlexGrid3;
    for (int f = 1; f < g.Rows(); ++f) {
      if (!g.TextMatrix(f, O::TipoOrigen).isEmpty()) {
        filas << g.TextMatrix(f, O::Detalle) + QLatin1Char('|') + g.TextMatrix(f, O::TipoOrigen) + QLatin1Char('|') +
                     g.TextMatrix(f, O::ImporteSinIVA) + QLatin1Char('|') + g.TextMatrix(f, O::Importe);
      }
    }
    return filas;
  }
  QStringList listados;
};

// Two budgets ticked together for a delivery note: one voucher, the water of both merged into one
// line (5 at the average 1060), the budgets listed for the save, the first one as the applied
// voucher and its header taken.
TEST_P(CargaConsolidada, BudgetsTickedTogetherMakeOneDeliveryNoteWithTheRepeatedArticleMerged) {
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "RM"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3061")));
  puesto.operador.Limpiar();
  Tilda({QStringLiteral("000900000061X"), QStringLiteral("000900000062X")});
  ASSERT_NO_FATAL_FAILURE(Carga(Qt::Key_F12, "Desea realizar una consulta de presupuestos consolidados?"));
  EXPECT_EQ(listados, (QStringList{"000900000061X", "000900000062X"})) << "only the customer's open budgets";
  EXPECT_EQ(Lineas(), (QStringList{"6 1 5", "9 1 1"}));
  EXPECT_DOUBLE_EQ(Numero(1, A::Importe), 1060);
  EXPECT_DOUBLE_EQ(Numero(1, A::AuxPrecioSinIVA), 1060);
  EXPECT_EQ(Celda(1, A::IdCpteCargado), QStringLiteral("000900000061X"));
  EXPECT_EQ(Celda(2, A::IdCpteCargado), QStringLiteral("000900000061X"));
  EXPECT_TRUE(Celda(3, A::Codigo).isEmpty()) << "the grid ends with an empty row";
  TotalesDeSusCantidades();
  EXPECT_EQ(Origenes(), QStringList{"000900000061X,000900000062X|PRS|0|0"});
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("PRS"));
  EXPECT_EQ(Campo("AP_SUCURSAL") + Campo("AP_NUMERO") + Campo("AP_LETRA"), QStringLiteral("000900000061X"));
  EXPECT_EQ(Campo("CUENTA").trimmed(), QStringLiteral("3061"));
  EXPECT_TRUE(w->Comprobante.CargadoDesdeOrigen);
  EXPECT_TRUE(w->Comprobante.EdicionLineasBloqueada);
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled());
}

// The delivery note of two budgets saved with F2: one application row per budget, each budget
// closed, in the voucher's own transaction.
TEST_P(CargaConsolidada, TheSaveOfADeliveryNoteOfTwoBudgetsAppliesAndClosesEach) {
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "RM"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3061")));
  puesto.operador.Limpiar();
  Tilda({QStringLiteral("000900000061X"), QStringLiteral("000900000062X")});
  ASSERT_NO_FATAL_FAILURE(Carga(Qt::Key_F12, "Desea realizar una consulta de presupuestos consolidados?"));
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  puesto.operador.Limpiar();
  GrabaConF2();
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'").arg(id)), 1)
      << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'RM' AND SUCURSAL + NUMERO + LETRA = '%1' "
                                  "AND TCO_ORIGEN = 'PR' AND SUCURSAL_ORIGEN + NUMERO_ORIGEN + LETRA_ORIGEN IN "
                                  "('000900000061X', '000900000062X')")
                       .arg(id)),
            2)
      << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'PR' AND IDCOMPROBANTE IN ('000900000061X', "
                                  "'000900000062X') AND FINALIZADA <> 0")),
            2);
}

// Two delivery notes sharing the water and the chalk, the second's water partly invoiced (2 of
// its 3 boxes), consolidated into an invoice: each note keeps its own pending water (1, and 1
// box: what was invoiced of the second is not taken off the first), the chalk of both merged into
// one line of 3, no line negative.
TEST_P(CargaConsolidada, DeliveryNotesSharingAnArticleEachCarryTheirOwnPendingQuantity) {
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3061")));
  puesto.operador.Limpiar();
  Tilda({QStringLiteral("000900000063R"), QStringLiteral("000900000064R")});
  ASSERT_NO_FATAL_FAILURE(Carga(Qt::Key_F8, "Desea realizar una consulta de remitos consolidados?"));
  EXPECT_EQ(Lineas(), (QStringList{"6 1 1", "9 1 3", "6 CJ 1"}));
  EXPECT_EQ(Celda(3, A::IdCpteCargado), QStringLiteral("000900000064R"));
  EXPECT_DOUBLE_EQ(Numero(3, A::AuxRestoPorAplicar), 3) << "the rest to apply is the line's own";
  EXPECT_EQ(Origenes(), QStringList{"000900000063R,000900000064R|RMS|0|0"});
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("RMS"));
  EXPECT_NE(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().trimmed(), QStringLiteral("0,00")) << "the voucher's total is shown";
  TotalesDeSusCantidades();
}

// The same two notes invoiced together and saved with F2: the chalk merged into one line of 3
// counts 2 taken of the first note and 1 of the second, the water of each its own; both notes are
// then owed nothing, are finished and are no longer offered.
TEST_P(CargaConsolidada, TheInvoiceOfTwoNotesTakesFromEachWhatItsMergedLinesGot) {
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3061")));
  puesto.operador.Limpiar();
  Tilda({QStringLiteral("000900000063R"), QStringLiteral("000900000064R")});
  ASSERT_NO_FATAL_FAILURE(Carga(Qt::Key_F8, "Desea realizar una consulta de remitos consolidados?"));
  ASSERT_EQ(Lineas(), (QStringList{"6 1 1", "9 1 3", "6 CJ 1"}));
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  puesto.operador.Limpiar();
  GrabaConF2();
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 1) << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 3)
      << "the merged chalk is one line of the invoice";
  const auto aplicado = [this](const char* rm, const char* articulo) {
    return NumeroDe(*base, QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = 'RM' AND "
                                         "IDCOMPROBANTEORIGEN = '%1' AND IDARTICULO = '%2'")
                               .arg(QLatin1String(rm), QString::fromLatin1(articulo).rightJustified(25)));
  };
  EXPECT_DOUBLE_EQ(aplicado("000900000063R", "6"), 1);
  EXPECT_DOUBLE_EQ(aplicado("000900000063R", "9"), 2);
  EXPECT_DOUBLE_EQ(aplicado("000900000064R", "6"), 3) << "2 boxes by FC 0009-00000065 A, 1 now";
  EXPECT_DOUBLE_EQ(aplicado("000900000064R", "9"), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE IN ('000900000063R', "
                                  "'000900000064R') AND FINALIZADA <> 0")),
            2);

  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3061")));
  puesto.operador.Limpiar();
  Tilda({QStringLiteral("000900000063R"), QStringLiteral("000900000064R")});
  ASSERT_NO_FATAL_FAILURE(Carga(Qt::Key_F8, "Desea realizar una consulta de remitos consolidados?"));
  EXPECT_FALSE(listados.contains(QStringLiteral("000900000063R")) || listados.contains(QStringLiteral("000900000064R")))
      << listados.join(QLatin1Char(',')).toStdString();
}

// Nothing ticked: the grids and flags stay, the voucher may be saved all the same.
TEST_P(CargaConsolidada, NothingTickedLoadsNothing) {
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "RM"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3061")));
  puesto.operador.Limpiar();
  Tilda({});
  ASSERT_NO_FATAL_FAILURE(Carga(Qt::Key_F12, "Desea realizar una consulta de presupuestos consolidados?"));
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_TRUE(Origenes().isEmpty());
  EXPECT_FALSE(w->Comprobante.CargadoDesdeOrigen);
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled());
}

// The list of the sources holds 40 keys a row: 40 make one row (39 commas), 41 two (40 and 1),
// 80 exactly two; a row follows the other concepts the sources brought.
TEST_P(CargaConsolidada, TheListOfTheSourcesHoldsFortyKeysARow) {
  ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
  ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("3061")));
  puesto.operador.Limpiar();
  const auto claves = [](int n) {
    QStringList c;
    for (int i = 1; i <= n; ++i) c << QStringLiteral("0008%1R").arg(i, 8, 10, QLatin1Char('0'));  // no such notes
    return c;
  };
  for (int n : {40, 41, 80}) {
    SCOPED_TRACE(n);
    voucher::ComandoCargaPendientes(*w).CargaPendientesElegidos(claves(n), QStringLiteral("RM"));
    const QStringList filas = Origenes();
    ASSERT_EQ(filas.size(), n > 40 ? 2 : 1);
    const QStringList primera = filas[0].section(QLatin1Char('|'), 0, 0).split(QLatin1Char(','));
    EXPECT_EQ(primera, claves(40));
    if (n > 40) {
      EXPECT_EQ(filas[1].section(QLatin1Char('|'), 0, 0).split(QLatin1Char(',')), claves(n).mid(40));
    }
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("RMS"));
    EXPECT_TRUE(Lineas().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CargaConsolidada, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
