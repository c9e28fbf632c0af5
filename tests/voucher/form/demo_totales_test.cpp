// The totals and payment dialog as the counter clerk meets it on the running program and the
// demo company, on both engines: F2 on a typed invoice opens it. The totals tab names its three
// section rows and keeps every box in place while the captions are emphasised; its focus starts
// (and comes back after a click on its tab) in the global discount, or in the next box the clerk
// may use; on the payment tab an F2 that does nothing says why, and no payment row is entered
// without its medium; amounts show in one form in the line grid and in the dialog.
#include <QMouseEvent>
#include <QTabBar>
#include <QWindow>
#include <functional>
#include <map>

#include "platform/ui/MsgBox.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/FlexGridModelo.h"
#include "platform/util/Valores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/payment/ModMediosDePago.h"

namespace {

namespace A = ColArticulos;
using MP = ModMediosDePago::ColMP;
using Mostrada = ui::OperadorGuionado::Caja;
using Tipo = ui::OperadorGuionado::Tipo;

// A click of the mouse on a point of a control.
void Clic(QWidget* w, const QPoint& p) {
  for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                  tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  QApplication::processEvents();
}

class DemoTotales : public qxtest::DemoAMano {
 protected:
  // F2 on the voucher in the window; `guion` works the totals dialog (shown and active) with the
  // clerk's keys; a dialog still open afterwards is left with Esc.
  void EnElDialogo(const std::function<void(voucher::FrmMvVentasTotales&)>& guion) {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, guion](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      guion(*d);
      if (d->isVisible()) Pulsa(Qt::Key_Escape);
      return 0;
    });
    Pulsa(Qt::Key_F2);
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
    // The voucher window is active again.
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  // Whether the counter user may give discounts (the user's right, as the users' window keeps it).
  void Descuentos(bool puede) {
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_Descuentos = %1 WHERE NOMBRE = 'MOSTRADOR'").arg(puede ? 1 : 0));
  }
  static QLineEdit* Caja(const voucher::FrmMvVentasTotales& d, const char* df) { return d.Campo(QString::fromLatin1(df)); }
  // The places of the boxes of the totals tab that are shown.
  static std::map<QString, int> Lugares(const voucher::FrmMvVentasTotales& d) {
    std::map<QString, int> x;
    for (QLineEdit* c : d.TxtFields) {
      if (c->isVisible()) x[c->property("DataField").toString()] = c->mapTo(&d, QPoint(0, 0)).x();
    }
    return x;
  }
  std::vector<Mostrada> Cajas() const { return puesto.operador.Mostradas(Tipo::MsgBox); }
};

// The three section rows are named as the company names its sections; a caption emphasised
// while its box has the focus moves no box, nor does a discount that changes every amount.
TEST_P(DemoTotales, TheSectionRowsHaveTheirNamesAndTheBoxesStayInPlace) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "3"}}));
  Descuentos(true);
  EnElDialogo([&](voucher::FrmMvVentasTotales& d) {
    EXPECT_FALSE(d.SSTab1->TabVisible(1)) << "a sale on account: the totals tab only";
    EXPECT_EQ(d.lbldescServicios->text(), QStringLiteral("Servicios"));
    EXPECT_EQ(d.lbldescArticulos->text(), QStringLiteral("Articulos"));
    EXPECT_EQ(d.LblOtrosConceptos->text(), QStringLiteral("Otros Conceptos"));
    for (QLabel* l : {d.lbldescServicios, d.lbldescArticulos, d.LblOtrosConceptos}) EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(Caja(d, "SubArticulos")->text(), QStringLiteral("300,00"));
    const std::map<QString, int> lugares = Lugares(d);
    // Each box clicked in turn emphasises its row's caption (the long caption of the surcharge
    // VAT among them), and no box moves; Enter walks on from the discount the same way.
    int resaltadas = 0;
    for (QLineEdit* c : d.TxtFields) {
      if (!c->isVisible() || !c->isEnabled()) continue;
      c->setFocus();
      QApplication::processEvents();
      const QString df = c->property("DataField").toString();
      EXPECT_EQ(Lugares(d), lugares) << df.toStdString();
      if (df == QLatin1String("ImpIVARec")) {
        EXPECT_TRUE(d.lblTotales[4]->font().bold());
        EXPECT_EQ(d.lblTotales[4]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
      }
      for (QLabel* l : d.lblTotales) resaltadas += l->font().bold() && l->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
    }
    EXPECT_GE(resaltadas, 8) << "the captions of the rows visited were emphasised";
    Caja(d, "PorcentDescuento")->setFocus();
    QApplication::processEvents();
    for (int i = 0; i < 10 && qobject_cast<QLineEdit*>(QApplication::focusWidget()); ++i) {
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      EXPECT_EQ(Lugares(d), lugares) << Foco().toStdString();
    }
    // A discount typed over the proposed one recomputes every amount; the boxes stay.
    Caja(d, "PorcentDescuento")->setFocus();  // a click on the box
    QApplication::processEvents();
    Caja(d, "PorcentDescuento")->selectAll();
    Escribe(QStringLiteral("10"));
    EXPECT_EQ(Caja(d, "ImpDescuento")->text(), QStringLiteral("30,00")) << Mensajes();
    EXPECT_EQ(Caja(d, "TOTAL")->text(), QStringLiteral("326,70"));
    EXPECT_EQ(Lugares(d), lugares);
  });
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// Where the totals tab puts the focus, when the dialog opens on it (a sale on account) and after
// a click on its tab (a cash sale opens on the payment tab): the global discount; a clerk who may
// not give discounts finds both discount boxes disabled (their text grey) and the focus in the
// next box of the tab's order, the subtotal of the same row.
struct CasoFoco {
  bool descuentos;
  const char* foco;
};
const CasoFoco kCasosFoco[] = {{true, "PorcentDescuento"}, {false, "SubTOTAL"}};

void FocoDeTotales(const voucher::FrmMvVentasTotales& d, const CasoFoco& c) {
  ASSERT_EQ(d.SSTab1->Tab(), 0);
  QWidget* f = QApplication::focusWidget();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->property("DataField").toString().toStdString(), c.foco) << f->objectName().toStdString();
  for (const char* df : {"PorcentDescuento", "ImpDescuento"}) {
    QLineEdit* caja = d.Campo(QString::fromLatin1(df));
    EXPECT_EQ(caja->isEnabled(), c.descuentos) << df;
    if (!c.descuentos) {
      const QPalette p = caja->palette();
      EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128)) << df;
      EXPECT_NE(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Active, QPalette::Text)) << df;
    }
  }
}

TEST_P(DemoTotales, TheTotalsTabOpensWithTheFocusInTheDiscountOrTheNextBoxTheClerkMayUse) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "3"}}));
  for (const CasoFoco& c : kCasosFoco) {
    SCOPED_TRACE(c.foco);
    Descuentos(c.descuentos);
    bool visto = false;
    EnElDialogo([&](voucher::FrmMvVentasTotales& d) {
      visto = true;
      FocoDeTotales(d, c);
    });
    EXPECT_TRUE(visto);
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

TEST_P(DemoTotales, AClickOnTheTotalsTabPutsTheFocusInTheDiscountOrTheNextBoxTheClerkMayUse) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  for (const CasoFoco& c : kCasosFoco) {
    SCOPED_TRACE(c.foco);
    Descuentos(c.descuentos);
    EnElDialogo([&](voucher::FrmMvVentasTotales& d) {
      ASSERT_EQ(d.SSTab1->Tab(), 1);
      EXPECT_EQ(QApplication::focusWidget(), d.TxtAux1);
      QTabBar* barra = d.SSTab1->tabBar();
      Clic(barra, barra->tabRect(0).center());
      FocoDeTotales(d, c);
    });
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// F2 on the payment tab of a cash sale with the proposed medium's code cleared: each press is
// refused by the code box, which lists the media, and no row is entered without a medium. The
// keys come queued at the dialog's window before it handles the first of them.
TEST_P(DemoTotales, AnF2WithoutAMediumSaysWhyAndEntersNoRow) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  EnElDialogo([&](voucher::FrmMvVentasTotales& d) {
    ASSERT_EQ(d.SSTab1->Tab(), 1);
    ASSERT_EQ(QApplication::focusWidget(), d.TxtAux1);
    EXPECT_EQ(d.TxtAux1->text(), QStringLiteral("EF"));
    EXPECT_EQ(d.TxtAux2->text(), QStringLiteral("242,00"));
    for (int tecla : {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_F2, Qt::Key_F2}) {
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QCoreApplication::postEvent(d.windowHandle(), new QKeyEvent(tipo, tecla, Qt::NoModifier));
      }
    }
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(d.TxtAux1->text(), QString());
    const std::vector<Mostrada> cajas = Cajas();
    ASSERT_EQ(cajas.size(), 2u) << Mensajes();
    for (const auto& caja : cajas) {
      EXPECT_TRUE(caja.prompt.startsWith(QStringLiteral("Debe informar el Medio de Pago\r"))) << caja.prompt.toStdString();
      EXPECT_TRUE(caja.prompt.contains(QStringLiteral("EF: CAJA EFECTIVO"))) << caja.prompt.toStdString();
      EXPECT_EQ(caja.icono, ui::vbCritical);
      EXPECT_EQ(caja.titulo, QStringLiteral("Aviso al operador!!"));
    }
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.pAcepto);
    EXPECT_EQ(QApplication::focusWidget(), d.TxtAux1);
    EXPECT_EQ(d.MSFlexGrid2->Rows(), 2);
    EXPECT_EQ(vb::Trim(d.MSFlexGrid2->TextMatrix(1, MP::Cpte)), QString());
    EXPECT_EQ(util::TextoAImporte(d.MSFlexGrid2->TextMatrix(1, MP::Importe)), vb::Currency()) << "no amount without its medium";
    EXPECT_EQ(d.TxtTot_Cobrado->text(), QStringLiteral("0,00"));
    // The code typed back enters the payment at the next F2.
    puesto.operador.Limpiar();
    Teclea(QStringLiteral("EF"));
    Pulsa(Qt::Key_F2);
    EXPECT_FALSE(d.isVisible()) << Mensajes();
    EXPECT_TRUE(d.pAcepto);
    EXPECT_EQ(vb::Trim(d.MSFlexGrid2->TextMatrix(1, MP::Cpte)), QStringLiteral("EF"));
    EXPECT_EQ(util::TextoAImporte(d.MSFlexGrid2->TextMatrix(1, MP::Importe)), vb::Currency(242));
  });
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000002B", "1.3.0000", 242));
}

// A medium's code typed in the code box with Enter puts its row in the payment grid, and the
// payments' total and the shortfall count that row at once: a cash row waits for its amount, a
// debit card's row comes with the balance as its amount. The amount box keeps what is proposed.
TEST_P(DemoTotales, ACodeEnteredPutsItsRowInTheTotalsAtOnce) {
  const struct {
    const char* codigo;
    const char* cobrado;  // "Total Medios de Pago" once the code is entered
    const char* vuelto;   // the shortfall or change label
  } casos[] = {
      {"EF", "0,00", "Faltante: 242,00"},
      {"TD", "242,00", "Su vuelto: 0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
    EnElDialogo([&](voucher::FrmMvVentasTotales& d) {
      ASSERT_EQ(d.SSTab1->Tab(), 1);
      ASSERT_EQ(QApplication::focusWidget(), d.TxtAux1);
      ASSERT_EQ(d.TxtTot_Cobrado->text(), QStringLiteral("0,00"));
      d.TxtAux1->selectAll();
      Teclea(QString::fromLatin1(c.codigo));
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      ASSERT_EQ(QApplication::focusWidget(), d.TxtAux2) << Mensajes();
      ASSERT_EQ(vb::Trim(d.MSFlexGrid2->TextMatrix(1, MP::Cpte)), QString::fromLatin1(c.codigo));
      EXPECT_EQ(d.TxtTot_Cobrado->text().toStdString(), c.cobrado);
      EXPECT_EQ(util::TextoAImporte(d.TxtTot_Cobrado->text()), util::TextoAImporte(d.MSFlexGrid2->TextMatrix(1, MP::Importe)))
          << "the total is the grid's";
      EXPECT_EQ(d.lblVuelto->text().toStdString(), c.vuelto);
      EXPECT_EQ(d.TxtAux2->text(), QStringLiteral("242,00"));
      // The amount's Enter enters the payment: nothing is left to pay.
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      EXPECT_EQ(d.TxtTot_Cobrado->text(), QStringLiteral("242,00"));
      EXPECT_TRUE(d.lblVuelto->text().startsWith(QStringLiteral("Su vuelto: 0"))) << d.lblVuelto->text().toStdString();
    });
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Reinicia());
  }
}

// With the proposed amount and code both cleared, an accept without payment is turned back
// twice, each time saying so and how many more presses accept it; the third accepts, and the
// save then asks for the payment a cash customer owes: nothing is stored.
TEST_P(DemoTotales, AnAcceptWithoutPaymentSaysHowManyMorePressesAcceptIt) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  bool aceptado = false;
  EnElDialogo([&](voucher::FrmMvVentasTotales& d) {
    // The amount box first (the focus does not stay in it while the code box is empty).
    d.TxtAux2->setFocus();  // a click on the box
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), d.TxtAux2);
    d.TxtAux2->selectAll();
    Pulsa(Qt::Key_Backspace);
    d.TxtAux1->setFocus();
    QApplication::processEvents();
    d.TxtAux1->selectAll();
    Pulsa(Qt::Key_Backspace);
    ASSERT_EQ(d.TxtAux1->text(), QString());
    ASSERT_EQ(d.TxtAux2->text(), QString());
    const char* const avisos[] = {"No hay medios de pago cargados.\rPara aceptar sin medios de pago, pulse Aceptar 2 veces más.",
                                  "No hay medios de pago cargados.\rPara aceptar sin medios de pago, pulse Aceptar una vez más."};
    for (const char* aviso : avisos) {
      puesto.operador.Limpiar();
      Pulsa(Qt::Key_F2);
      const std::vector<Mostrada> cajas = Cajas();
      ASSERT_EQ(cajas.size(), 1u) << Mensajes();
      EXPECT_EQ(cajas[0].prompt, QString::fromUtf8(aviso));
      EXPECT_EQ(cajas[0].icono, ui::vbInformation);
      EXPECT_EQ(cajas[0].titulo, QStringLiteral("Aviso al Usuario"));
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.SSTab1->Tab(), 1);
      EXPECT_EQ(d.MSFlexGrid2->Rows(), 2);
    }
    puesto.operador.Limpiar();
    Pulsa(Qt::Key_F2);
    aceptado = d.pAcepto && !d.isVisible();
  });
  EXPECT_TRUE(aceptado);
  EXPECT_EQ(puesto.operador.Mensajes(),
            QStringList{QStringLiteral("Debe ingresar los Medios de Pago por que el Cliente tiene indicada la Condicion de Venta "
                                       "contado en el Maestro de Clientes.")});
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000002B'"), 0);
}

// Amounts in one form, the configured decimals without thousands separators: the typed line's
// price and total (letter A without VAT, letter B with it), as the grid shows them; in the
// payment dialog the proposed amount, "Comprobantes" and the paid row; the total and the payment
// tab's caption keep the separators of a total. The voucher is stored for the amounts shown.
TEST_P(DemoTotales, AmountsShowInOneForm) {
  const struct {
    const char* cuenta;
    const char* cantidad;
    const char* importe;
    const char* total;
  } lineas[] = {{"2102", "3", "100,00", "300,00"}, {"1.3.0000", "34", "121,00", "4114,00"}};
  for (const auto& l : lineas) {
    SCOPED_TRACE(l.cuenta);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", l.cuenta, {{"1", l.cantidad}}));
    const ui::FlexGrid& g = *w->MSFlexGrid2;
    EXPECT_EQ(g.TextMatrix(1, A::Importe).toStdString(), l.importe);
    EXPECT_EQ(g.TextMatrix(1, A::TotalFinal).toStdString(), l.total);
    for (int col : {A::Importe, A::TotalFinal}) {
      const auto* modelo = qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->Modelo();
      EXPECT_EQ(modelo->data(modelo->IndiceDe(1, col)).toString(), g.TextMatrix(1, col)) << "what the grid shows";
    }
    if (QLatin1String(l.cuenta) == QLatin1String("2102")) {
      ASSERT_NO_FATAL_FAILURE(Graba());
    }
  }
  // The cash sale: the proposed payment taken with Enter, Enter.
  EnElDialogo([&](voucher::FrmMvVentasTotales& d) {
    EXPECT_EQ(d.TxtAux2->text(), QStringLiteral("4114,00"));
    EXPECT_EQ(d.TxtTot_Debitos->text(), QStringLiteral("4114,00"));
    EXPECT_EQ(Caja(d, "TOTAL")->text(), QStringLiteral("4.114,00"));
    EXPECT_EQ(d.LBLTOTAL->text(), QStringLiteral("Total :   4.114,00"));
    EXPECT_EQ(d.lblVuelto->text(), QStringLiteral("Faltante: 4.114,00"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(QApplication::focusWidget(), d.TxtAux2);
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(vb::Trim(d.MSFlexGrid2->TextMatrix(1, MP::Cpte)), QStringLiteral("EF"));
    EXPECT_EQ(d.MSFlexGrid2->TextMatrix(1, MP::Importe), QStringLiteral("4114,00"));
    EXPECT_EQ(d.TxtTot_Cobrado->text(), QStringLiteral("4114,00"));
    Pulsa(Qt::Key_F2);
    EXPECT_FALSE(d.isVisible()) << Mensajes();
  });
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '1.3.0000' AND IDCOMPROBANTE = '000100000002B'"),
                   4114);
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoTotales, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
