// What becomes of an order that a voucher took from, in the program as a user starts it on the
// demo company and both engines: the operator types an order (NP) for the demo customer 2102 and
// saves it with F2, then makes an invoice or a delivery note from it with F9 (the program's own
// voucher query window) and saves that with F2 and the real totals dialog. An order taken in part
// is finalised as the save asks ("Desea Finalizar la Nota de Pedido?") or as the setting
// FINALIZARSIEMPREPEDIDOS says; an order served whole, by invoices or by delivery notes, is
// finished and F9 no longer offers it.
#include <QApplication>
#include <QLabel>

#include "platform/util/Valores.h"
#include "voucher/form/OrigenesAMano.h"

namespace {

namespace A = ::ColArticulos;

const QString kPregunta = QStringLiteral("quedara con articulos pendientes.");

class PedidosFinalizados : public qxtest::OrigenesAMano {
 protected:
  // F9 on the window: order `np` taken in the query window; whether it was listed.
  bool EligeConF9(const QString& np) { return EligeCon(Qt::Key_F9, np); }
  // A new voucher of type `tc` for 2102, its header entered up to the lines, and order `np` loaded
  // into it with F9.
  void DelPedido(const char* tc, const QString& np) {
    ASSERT_NO_FATAL_FAILURE(Comprobante(tc, "2102", {}));
    ASSERT_TRUE(EligeConF9(np)) << "the order is pending " << Mensajes();
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text().trimmed(), QStringLiteral("NP"));
  }
  // The article rows the load offers something of (a quantity above 0), as "code unit quantity".
  QStringList Ofrecidas() const {
    QStringList l;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) {
      const QString codigo = w->MSFlexGrid2->TextMatrix(f, A::Codigo).trimmed();
      const double cantidad = util::TextoANumero(w->MSFlexGrid2->TextMatrix(f, A::Cantidad));
      if (codigo.isEmpty() || !(cantidad > 0)) continue;
      l << codigo + QLatin1Char(' ') + w->MSFlexGrid2->TextMatrix(f, A::UD).trimmed() + QLatin1Char(' ') +
               QString::number(cantidad);
    }
    return l;
  }
  // The order's stored state: "FINALIZADA dated" (its closing date written) or "open".
  QString Estado(const QString& np) const {
    const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(np);
    if (Numero(QStringLiteral("SELECT FINALIZADA") + donde) == 0) return QStringLiteral("open");
    return Cuenta(QStringLiteral("SELECT COUNT(*)") + donde + QStringLiteral(" AND FECHAFINALIZACION IS NOT NULL")) == 1
               ? QStringLiteral("finished, dated")
               : QStringLiteral("finished, undated");
  }
  // What the standing vouchers took of article `articulo` of order `np`.
  double Tomado(const QString& np, const char* articulo) const {
    return Numero(QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = 'NP' AND "
                                 "IDCOMPROBANTEORIGEN = '%1' AND IDARTICULO = '%2'")
                      .arg(np, QString::fromLatin1(articulo).rightJustified(25)));
  }
  // The order-finalisation questions shown since the last clean-up; the last one.
  int Preguntas() const {
    int n = 0;
    for (const QString& m : puesto.operador.Mensajes()) n += m.contains(kPregunta) ? 1 : 0;
    return n;
  }
  ui::OperadorGuionado::Caja Pregunta() const {
    ui::OperadorGuionado::Caja ultima;
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox))
      if (c.prompt.contains(kPregunta)) ultima = c;
    return ultima;
  }
};

// An order of 6 x5 taken in part (3) by an invoice or a delivery note made from it with F9. The
// save asks whether to finalise the order: Yes finishes it (dated), and the next F9 no longer
// offers it; No leaves it open with the last 2 offered. With FINALIZARSIEMPREPEDIDOS the save asks
// nothing and finishes it.
TEST_P(PedidosFinalizados, AnOrderTakenInPartIsFinalisedAsTheSaveAsks) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* siempre;  // FINALIZARSIEMPREPEDIDOS
    int respuesta;        // the answer to the question (0: not asked)
  } casos[] = {
      {"invoice, Yes", "FC", "NO", ui::vbYes},       {"invoice, No", "FC", "NO", ui::vbNo},
      {"invoice, always", "FC", "SI", 0},            {"delivery note, Yes", "RM", "NO", ui::vbYes},
      {"delivery note, No", "RM", "NO", ui::vbNo},   {"delivery note, always", "RM", "SI", 0},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"FINALIZARSIEMPREPEDIDOS", c.siempre}}));
    const QString np = Guarda("NP", {{"6", "5"}});
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(DelPedido(c.tc, np));
    ASSERT_EQ(Ofrecidas().join(" ; ").toStdString(), "6 1 5") << Mensajes();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    const QString id = Clave13();
    puesto.operador.Limpiar();
    if (c.respuesta) puesto.operador.ResponderMsgBox(c.respuesta, QStringLiteral("Desea Finalizar la Nota de Pedido?"));
    PulsaGrabar();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the question was asked " << Mensajes();
    EXPECT_EQ(Preguntas(), c.respuesta ? 1 : 0) << Mensajes();
    EXPECT_EQ(puesto.operador.Mensajes().size(), c.respuesta ? 1 : 0) << "nothing else is told " << Mensajes();
    if (c.respuesta) {
      const ui::OperadorGuionado::Caja caja = Pregunta();
      EXPECT_EQ(QString(caja.prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                QStringLiteral("La nota de pedido ") + np + QLatin1Char(' ') + kPregunta +
                    QStringLiteral("\nDesea Finalizar la Nota de Pedido?"));
      EXPECT_EQ(caja.titulo, QStringLiteral("ATENCION"));
      EXPECT_EQ(caja.botones, ui::vbYesNo);
    }
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'")
                         .arg(QLatin1String(c.tc), id)),
              1)
        << Mensajes() << " | " << dialogo.join(" / ").toStdString();
    EXPECT_DOUBLE_EQ(Tomado(np, "6"), 3);
    const bool finaliza = c.respuesta != ui::vbNo;
    EXPECT_EQ(Estado(np).toStdString(), finaliza ? "finished, dated" : "open");

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(Comprobante(c.tc, "2102", {}));
    const bool ofrecido = EligeConF9(np);
    EXPECT_EQ(ofrecido, !finaliza) << Mensajes();
    if (ofrecido) {
      EXPECT_EQ(Ofrecidas().join(" ; ").toStdString(), "6 1 2");
    }
  }
}

// An order taken whole by its voucher asks nothing and is finished by the save, whether an
// invoice or a delivery note took it.
TEST_P(PedidosFinalizados, AnOrderTakenWholeAsksNothing) {
  bool primero = true;
  for (const char* tc : {"FC", "RM"}) {
    SCOPED_TRACE(tc);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString np = Guarda("NP", {{"6", "5"}});
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(DelPedido(tc, np));
    ASSERT_EQ(Ofrecidas().join(" ; ").toStdString(), "6 1 5") << Mensajes();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_DOUBLE_EQ(Tomado(np, "6"), 5);
    EXPECT_EQ(Estado(np).toStdString(), "finished, dated");
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(Comprobante(tc, "2102", {}));
    EXPECT_FALSE(EligeConF9(np)) << "the order is owed nothing";
  }
}

// An order delivered whole by two delivery notes made from it with F9, 1 and then the last 2: the
// second note, which takes the last of the order, finishes it, and F9 no longer offers it; the
// same for article 1, which the order takes in bundles (BU, 10 units each), and for article 6 in
// its own unit.
TEST_P(PedidosFinalizados, AnOrderDeliveredWholeByTwoNotesIsFinished) {
  struct Caso {
    const char* articulo;
    const char* unidad;
  } casos[] = {{"1", "BU"}, {"6", "1"}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.articulo);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString np = Guarda("NP", {{c.articulo, "3"}});
    const QString linea = QString::fromLatin1(c.articulo) + QLatin1Char(' ') + QLatin1String(c.unidad) + QLatin1Char(' ');

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(DelPedido("RM", np));
    ASSERT_EQ(Ofrecidas().join(" ; "), linea + QStringLiteral("3")) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "1"));
    ASSERT_NO_FATAL_FAILURE(GrabaPreguntandoPedido(ui::vbNo));
    EXPECT_DOUBLE_EQ(Tomado(np, c.articulo), 1);
    EXPECT_EQ(Estado(np).toStdString(), "open");

    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(DelPedido("RM", np));
    ASSERT_EQ(Ofrecidas().join(" ; "), linea + QStringLiteral("2")) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_DOUBLE_EQ(Tomado(np, c.articulo), 3);
    EXPECT_EQ(Estado(np).toStdString(), "finished, dated") << "taken 3 of 3";

    for (const char* tc : {"RM", "FC"}) {
      ASSERT_NO_FATAL_FAILURE(Reinicia());
      ASSERT_NO_FATAL_FAILURE(Comprobante(tc, "2102", {}));
      EXPECT_FALSE(EligeConF9(np)) << tc << ": the order is owed nothing";
      EXPECT_TRUE(Ofrecidas().isEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, PedidosFinalizados, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
