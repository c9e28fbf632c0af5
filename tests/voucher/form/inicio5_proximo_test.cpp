// The voucher the window prepares after a save is the one a window just opened shows: every box,
// caption, grid, tab, switch, menu entry and the focus as a start of the program on the same
// database leaves them for the same type. The program as the counter user runs it, with the
// operator's keys, on either engine.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

#include "platform/ui/FlexGrid.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "voucher/form/DemoAMano.h"

namespace {

// Whether `w` lies inside a window of its own (a dialog, a popup) other than `ventana`.
bool EnOtraVentana(const QWidget* w, const QWidget* ventana) { return w->window() != ventana; }

// A control's name on the window: its object name and those of its containers; a control without
// a name is told by its class and its place among its container's controls of that class.
QString Ruta(const QWidget* w, const QWidget* ventana) {
  QStringList partes;
  for (const QWidget* c = w; c && c != ventana; c = c->parentWidget()) {
    QString n = c->objectName();
    if (n.isEmpty()) {
      int i = 0;
      if (const QWidget* p = c->parentWidget()) {
        for (const QObject* h : p->children()) {
          if (h == c) break;
          if (h->metaObject() == c->metaObject() && h->objectName().isEmpty()) ++i;
        }
      }
      n = QStringLiteral("%1[%2]").arg(QString::fromLatin1(c->metaObject()->className())).arg(i);
    }
    partes.prepend(n);
  }
  return partes.join(QLatin1Char('.'));
}

// One line per thing the operator sees or can do on the window, by its path of object names.
QStringList Estado(voucher::FrmMvVentas& v) {
  QStringList r;
  r << QStringLiteral("titulo ") + v.windowTitle();
  const QWidget* foco = QApplication::focusWidget();
  r << QStringLiteral("foco ") + (foco ? foco->objectName() + QLatin1Char('/') + QString::fromLatin1(foco->metaObject()->className())
                                       : QStringLiteral("<ninguno>"));
  for (QWidget* w : v.findChildren<QWidget*>()) {
    if (EnOtraVentana(w, &v)) continue;
    const QString nombre = Ruta(w, &v);
    QString e = nombre + QStringLiteral(" visible=%1 activo=%2").arg(w->isVisibleTo(&v)).arg(w->isEnabled());
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
      e += QStringLiteral(" texto='%1' largo=%2 soloLectura=%3").arg(t->text()).arg(t->maxLength()).arg(t->isReadOnly());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      e += QStringLiteral(" texto='%1'").arg(l->text());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      e += QStringLiteral(" indice=%1 texto='%2' elementos=%3").arg(c->currentIndex()).arg(c->currentText()).arg(c->count());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      e += QStringLiteral(" texto='%1' marcado=%2").arg(b->text()).arg(b->isChecked());
    } else if (auto* s = qobject_cast<QTabWidget*>(w)) {
      e += QStringLiteral(" solapa=%1").arg(s->currentIndex());
      for (int i = 0; i < s->count(); ++i) {
        e += QStringLiteral(" [%1 '%2' %3]").arg(i).arg(s->tabText(i)).arg(s->isTabVisible(i));
      }
    } else if (auto* g = qobject_cast<ui::FlexGridView*>(w)) {
      const ui::FlexGrid& d = g->Grid();
      e += QStringLiteral(" filas=%1 columnas=%2 celda=%3,%4").arg(d.Rows()).arg(d.Cols()).arg(d.Row()).arg(d.Col());
      for (int k = 0; k < d.Cols(); ++k) e += QStringLiteral(" a%1").arg(d.ColWidth(k));
      for (int f = 0; f < d.Rows(); ++f) {
        for (int k = 0; k < d.Cols(); ++k) {
          const QString x = d.TextMatrix(f, k);
          if (!x.isEmpty()) e += QStringLiteral(" [%1,%2 '%3']").arg(f).arg(k).arg(x);
        }
      }
    }
    if (!w->styleSheet().isEmpty()) e += QStringLiteral(" estilo='%1'").arg(w->styleSheet());
    r << e;
  }
  for (QAction* a : v.findChildren<QAction*>()) {
    if (a->objectName().isEmpty()) continue;
    r << QStringLiteral("accion %1 activa=%2 visible=%3 marcada=%4")
             .arg(a->objectName())
             .arg(a->isEnabled())
             .arg(a->isVisible())
             .arg(a->isChecked());
  }
  // The order the controls were made in is no part of what shows.
  r.sort();
  return r;
}

// The lines of `a` that `b` lacks and those of `b` that `a` lacks, for the message.
std::string Diferencias(const QStringList& a, const QStringList& b) {
  QStringList d;
  for (const QString& x : a) {
    if (!b.contains(x)) d << QStringLiteral("- ") + x.left(400);
  }
  for (const QString& x : b) {
    if (!a.contains(x)) d << QStringLiteral("+ ") + x.left(400);
  }
  return d.join(QLatin1Char('\n')).toStdString();
}

// What a save leaves on the window by design, left out of the comparison: the status label says
// "..." after a save and "Carga lista." after the start-up, on the colour of the press's last
// notice; the price class's name beside its box stays until the next customer's check names
// another; and three controls that are hidden until they are used again, each set anew then (the
// customer's discount label, the search box of the code search, the article grid's cell editor).
const char* const kPropiosDeLaGrabacion[] = {
    "FrmDetalle.LblMsj ",
    "FrmEnc.LblClase ",
    "FrmEnc.LblDto ",
    "BusquedaCodigo1.TxtBusqueda ",
    "FrmDetalle.SSTab1.qt_tabwidget_stackedwidget.SSTab1Pagina1.txtEdit2 ",
};

QStringList SinLoPropioDeLaGrabacion(QStringList estado) {
  estado.removeIf([](const QString& linea) {
    for (const char* p : kPropiosDeLaGrabacion) {
      if (linea.startsWith(QLatin1String(p))) return true;
    }
    return false;
  });
  return estado;
}

class ProximoComoNuevo : public qxtest::DemoAMano {
 protected:
  // The window as the program opens it anew on the database as it is now, with the operator
  // choosing type `tc` in the type box (from the type before it, so that the choice prepares the
  // voucher even when the start-up left that type in the box).
  QStringList VentanaNueva(const char* tc) {
    qxtest::CierraProgramaDemo(w);
    Inicia();
    if (HasFatalFailure()) return {};
    QApplication::setActiveWindow(w.get());
    qxtest::EligeTipo(*w, tc);
    if (HasFatalFailure()) return {};
    if (qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentIndex() > 0) {
      Pulsa(Qt::Key_Up);
      Pulsa(Qt::Key_Down);
    } else {
      Pulsa(Qt::Key_Down);
      Pulsa(Qt::Key_Up);
    }
    QApplication::processEvents();
    return Estado(*w);
  }
};

// Two vouchers in a row, the second with a line more, then the window compared with a new one.
TEST_P(ProximoComoNuevo, TheVoucherAfterASaveIsTheOneANewWindowShows) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "3"}, {"2", "1"}}));
  ASSERT_NO_FATAL_FAILURE(Graba());
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  const QStringList trasGrabar = SinLoPropioDeLaGrabacion(Estado(*w));
  const QString numero = Clave();
  const QStringList nueva = SinLoPropioDeLaGrabacion(VentanaNueva("FC"));
  ASSERT_FALSE(nueva.isEmpty());
  EXPECT_EQ(Clave(), numero) << "both propose the same next number";
  EXPECT_EQ(trasGrabar, nueva) << Diferencias(trasGrabar, nueva);
}

INSTANTIATE_TEST_SUITE_P(Motores, ProximoComoNuevo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
