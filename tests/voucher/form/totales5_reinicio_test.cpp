// The totals window kept by the voucher window between its vouchers, on the running program and
// the demo company, on both engines: the counter clerk saves vouchers one after another with F2,
// and the window that a later press shows for a voucher is, control by control, the window a new
// one shows for that voucher (the first press of a program builds a new one): texts, enabled,
// shown, checked and read-only states, colours and fonts, the tabs, the focus, the payment grid,
// the title and the size. Between the two presses of the same voucher comes one that leaves the
// window otherwise: the payment tab shown and a payment loaded, a discount typed in, the discount
// boxes locked, a payment row typed and the window cancelled.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <functional>
#include <string>
#include <vector>

#include "voucher/form/DemoAMano.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

using voucher::FrmMvVentasTotales;

// What the operator sees of the window and what it holds, one line per control.
std::vector<std::string> Foto(const FrmMvVentasTotales& d) {
  std::vector<std::string> r;
  auto colores = [](const QWidget* w) {
    const QPalette& p = w->palette();
    QString s;
    for (QPalette::ColorRole rol : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                    QPalette::Button, QPalette::ButtonText}) {
      s += p.color(QPalette::Active, rol).name() + QLatin1Char('/') + p.color(QPalette::Disabled, rol).name() +
           QLatin1Char(' ');
    }
    return s;
  };
  for (const QWidget* w : d.findChildren<QWidget*>()) {
    // The tab bar's own scroll buttons are never shown on this window.
    if (qobject_cast<const QTabBar*>(w->parentWidget()) != nullptr) continue;
    QString ruta;
    for (const QWidget* p = w; p != nullptr && p != &d; p = p->parentWidget()) ruta.prepend(p->objectName() + QLatin1Char('/'));
    QString l = ruta + QStringLiteral(" ") + QString::fromLatin1(w->metaObject()->className()) +
                QStringLiteral(" enabled=%1 visible=%2 ").arg(w->isEnabled()).arg(w->isVisible());
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
      l += QStringLiteral("text=[%1] readonly=%2 max=%3").arg(e->text()).arg(e->isReadOnly()).arg(e->maxLength());
    } else if (const auto* et = qobject_cast<const QLabel*>(w)) {
      l += QStringLiteral("text=[%1]").arg(et->text());
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      l += QStringLiteral("text=[%1]").arg(b->text());
      if (const auto* m = qobject_cast<const QCheckBox*>(w)) l += QStringLiteral(" check=%1").arg(m->checkState());
    }
    l += QStringLiteral(" tag=[%1] font=%2/%3 fill=%4 css=[%5] colours=%6")
             .arg(w->property("Tag").toString(), w->font().family())
             .arg(w->font().bold())
             .arg(w->autoFillBackground())
             .arg(w->styleSheet(), colores(w));
    r.push_back(l.toStdString());
  }
  QString ventana = QStringLiteral("window title=[%1] size=%2x%3 tab=%4 tabs=")
                        .arg(d.windowTitle())
                        .arg(d.width())
                        .arg(d.height())
                        .arg(d.SSTab1->Tab());
  for (int i = 0; i < d.SSTab1->Tabs(); ++i) ventana += QString::number(d.SSTab1->TabVisible(i));
  const QWidget* foco = QApplication::focusWidget();
  ventana += QStringLiteral(" focus=%1").arg(foco ? foco->objectName() : QStringLiteral("<none>"));
  r.push_back(ventana.toStdString());
  const ui::FlexGrid& g = *d.MSFlexGrid2;
  QString grilla = QStringLiteral("grid %1x%2 fixed %3/%4 at %5,%6 top %7:")
                       .arg(g.Rows())
                       .arg(g.Cols())
                       .arg(g.FixedRows())
                       .arg(g.FixedCols())
                       .arg(g.Row())
                       .arg(g.Col())
                       .arg(g.TopRow());
  for (int f = 0; f < g.Rows(); ++f) {
    for (int c = 0; c < g.Cols(); ++c) {
      grilla += QStringLiteral(" [%1|%2|%3]").arg(g.TextMatrix(f, c)).arg(g.ColorFondoCelda(f, c)).arg(g.ColWidth(c));
    }
  }
  r.push_back(grilla.toStdString());
  return r;
}

class VentanaTotalesGuardada : public qxtest::DemoAMano {
 protected:
  // A voucher the clerk types and saves: F2 once for each of `guiones`, each meeting the totals
  // window once it shows (the photo of the first showing taken before), the last one saving it.
  using Guion = std::function<void(FrmMvVentasTotales&)>;
  struct Venta {
    const char* cuenta;
    const char* cantidad;
    std::vector<Guion> guiones;
    std::function<void()> antes = nullptr;  // before the voucher is typed
  };
  struct Vista {
    const FrmMvVentasTotales* ventana = nullptr;
    std::vector<std::string> foto;
  };

  Vista Pulsa(const Venta& v) {
    Vista vista;
    if (v.antes) v.antes();
    [&] { ASSERT_NO_FATAL_FAILURE(Comprobante("FC", v.cuenta, {{"1", v.cantidad}})); }();
    if (HasFatalFailure()) return vista;
    for (const Guion& guion : v.guiones) {
      puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* o) {
        auto* d = static_cast<FrmMvVentasTotales*>(o);
        d->show();
        QApplication::setActiveWindow(d);
        QApplication::processEvents();
        if (!vista.ventana) {
          vista.ventana = d;
          vista.foto = Foto(*d);
        }
        guion(*d);
        return 0;
      });
      qxtest::Pulsa(Qt::Key_F2);
      puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
      QApplication::setActiveWindow(w.get());
      QApplication::processEvents();
    }
    EXPECT_NE(vista.ventana, nullptr) << "the totals window showed";
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    puesto.operador.Limpiar();
    return vista;
  }

  // `x` on the window a new one is, `y` after it, `x` again: the window kept and, at its showing,
  // the same in every control as the new one was.
  void Compara(const Venta& x, const Venta& y) {
    const Vista nueva = Pulsa(x);
    ASSERT_FALSE(HasFatalFailure());
    const Vista entre = Pulsa(y);
    ASSERT_FALSE(HasFatalFailure());
    const Vista guardada = Pulsa(x);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(entre.ventana, nueva.ventana) << "one window kept";
    EXPECT_EQ(guardada.ventana, nueva.ventana) << "one window kept";
    ASSERT_EQ(nueva.foto.size(), guardada.foto.size());
    for (size_t i = 0; i < nueva.foto.size(); ++i) EXPECT_EQ(guardada.foto[i], nueva.foto[i]);
    EXPECT_FALSE(entre.foto == nueva.foto) << "the voucher between showed another window";
  }

  static void Acepta(FrmMvVentasTotales& d) {
    if (d.isVisible()) qxtest::Pulsa(Qt::Key_F2);
  }
  // The whole amount paid in cash: the medium's code over the one proposed, Enter twice, F2.
  static void PagaEnEfectivo(FrmMvVentasTotales& d) {
    if (d.SSTab1->Tab() != 1) {
      d.SSTab1->setCurrentIndex(1);
      QApplication::processEvents();
    }
    d.TxtAux1->setFocus();
    QApplication::processEvents();
    d.TxtAux1->selectAll();
    qxtest::Teclea(QStringLiteral("EF"));
    for (int i = 0; i < 2 && d.isVisible(); ++i) qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    Acepta(d);
  }
  // A discount of 10% typed over the proposed one, then F2.
  static void Descuenta(FrmMvVentasTotales& d) {
    QLineEdit* c = d.Campo(QStringLiteral("PorcentDescuento"));
    c->setFocus();
    QApplication::processEvents();
    c->selectAll();
    qxtest::Escribe(QStringLiteral("10"));
    Acepta(d);
  }
  // Whether the counter user may give discounts (the user's right, as the users' window keeps it).
  void Descuentos(bool puede) {
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_Descuentos = %1 WHERE NOMBRE = 'MOSTRADOR'").arg(puede ? 1 : 0));
  }
};

// On account (no payment tab) after a cash sale paid in cash (the payment tab, its row, the change).
TEST_P(VentanaTotalesGuardada, AnAccountSaleAfterACashSaleShowsTheWindowANewOneShows) {
  Compara({"2102", "3", {Acepta}}, {"1.3.0000", "2", {PagaEnEfectivo}});
}

// A cash sale (the proposed payment) after a sale on account with a discount typed in.
TEST_P(VentanaTotalesGuardada, ACashSaleAfterADiscountedSaleShowsTheWindowANewOneShows) {
  Compara({"1.3.0000", "2", {PagaEnEfectivo}}, {"2102", "4", {Descuenta}});
}

// A sale where the clerk may give discounts after one where the boxes were locked.
TEST_P(VentanaTotalesGuardada, TheDiscountBoxesOpenAgainAfterAVoucherThatLockedThem) {
  Descuentos(true);
  Venta bloqueada{"2102", "2",
                  {[this](FrmMvVentasTotales& d) {
                    EXPECT_FALSE(d.Campo(QStringLiteral("PorcentDescuento"))->isEnabled());
                    Descuentos(true);
                    Acepta(d);
                  }},
                  [this] { Descuentos(false); }};
  Compara({"2102", "3", {Acepta}}, bloqueada);
}

// A cash sale after one whose window was cancelled with a payment row typed in it, then shown
// again and paid.
TEST_P(VentanaTotalesGuardada, ACashSaleAfterACancelledPaymentShowsTheWindowANewOneShows) {
  const Guion cancela = [](FrmMvVentasTotales& d) {
    d.TxtAux1->setFocus();
    QApplication::processEvents();
    d.TxtAux1->selectAll();
    qxtest::Teclea(QStringLiteral("EF"));
    qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    qxtest::Teclea(QStringLiteral("7"));
    qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_GT(d.MSFlexGrid2->Rows(), 1);
    if (d.isVisible()) qxtest::Pulsa(Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
  };
  Compara({"1.3.0000", "2", {PagaEnEfectivo}}, {"1.3.0000", "5", {cancela, PagaEnEfectivo}});
}

INSTANTIATE_TEST_SUITE_P(Motores, VentanaTotalesGuardada, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
