// What a delivery note still owes once invoices took it, in the program as a user starts it on
// the demo company and both engines: the operator types a delivery note for the demo customer
// 2102 and saves it with F2, then invoices it from F8 (the program's own voucher query window, or
// the consolidated tick list) and saves the invoice with F2 and the real totals dialog. Each
// invoice line is stored with the note it came from, the notes' applied quantities are what the
// saved invoices took, and a note invoiced whole is finished: F8 no longer offers it.
#include <QApplication>
#include <QLabel>

#include "platform/ui/MsgBox.h"
#include "support/ControlesVentana.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"

namespace {

namespace A = ::ColArticulos;

const QString kCuenta = QStringLiteral("2102");

class RemitosFacturados : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // each case starts the program with its keys

  // A delivery note for 2102 typed and saved; its key.
  QString Remito(std::initializer_list<std::pair<const char*, const char*>> lineas) {
    Comprobante("RM", "2102", lineas);
    const QString clave = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
    Graba();
    return clave;
  }
  // F8 on the window; the operator walks down to `clave` in the query window and takes it with
  // Space and Enter, or leaves with Esc when it is not listed. Whether it was listed.
  bool EligeConF8(const QString& clave) {
    return qxtest::EligeSiListado(puesto, *w, [this] { TeclaVentana(Qt::Key_F8); }, clave);
  }
  // F8 answered Yes to the consolidated question: the tick list's keys are kept and the rows of
  // `claves` ticked and accepted.
  void TildaConF8(const QStringList& claves) {
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea realizar una consulta de remitos consolidados?"));
    qxtest::TildaEnLista(puesto, claves, listados);
    Pulsa8();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
  }
  void Pulsa8() {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TeclaVentana(Qt::Key_F8);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  // A new invoice for 2102, its header entered up to the lines.
  void Factura() { Comprobante("FC", "2102", {}); }
  // The article rows of the grid, as "code quantity".
  QStringList Lineas() const {
    QStringList l;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) {
      const QString c = w->MSFlexGrid2->TextMatrix(f, A::Codigo).trimmed();
      if (c.isEmpty()) continue;
      l << c + QLatin1Char(' ') + QString::number(util::TextoANumero(w->MSFlexGrid2->TextMatrix(f, A::Cantidad)));
    }
    return l;
  }
  // The operator clicks the quantity of the grid's row `fila` and types `cantidad` with Enter.
  void CambiaCantidad(int fila, const char* cantidad) {
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    w->MSFlexGrid2->SetRow(fila);
    w->MSFlexGrid2->SetCol(A::Cantidad);
    QApplication::processEvents();
    Escribe(QString::fromLatin1(cantidad));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  }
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
  double Aplicado(const QString& rm, const char* articulo) const {
    return Numero(QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = 'RM' AND "
                                 "IDCOMPROBANTEORIGEN = '%1' AND IDARTICULO = '%2'")
                      .arg(rm, QString::fromLatin1(articulo).rightJustified(25)));
  }
  double Finalizado(const QString& rm) const {
    return Numero(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'").arg(rm));
  }
  QString Clave13() const { return Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA"); }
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

  QStringList listados;  // the keys the tick list offered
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
    if (!primero) {
      TearDown();
      ProgramaDemo::SetUp();
    }
    primero = false;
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

INSTANTIATE_TEST_SUITE_P(Motores, RemitosFacturados, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
