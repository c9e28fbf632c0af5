// How the article lookup lays itself out on a 1366 by 768 display, opened from a demo voucher on
// both engines: it opens over the whole work area of its screen (never narrower than its header
// row needs), no caption, box or button of its header lies over another, every caption shows
// whole, and after a search every column of the result list is wide enough for its title and
// each of its values.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "ConsultaAbierta.h"

namespace {

using articulostest::ConsultaAbierta;

class ConsultaDisposicion : public ConsultaAbierta {
 protected:
  // The place of a control in the window's coordinates.
  QRect Lugar(const QWidget* w) const { return QRect(w->mapTo(c, QPoint(0, 0)), w->size()); }
};

TEST_P(ConsultaDisposicion, TheHeaderTheCaptionsAndTheColumnsShowWhole) {
  ASSERT_NE(Abre(), nullptr);
  const QRect area = c->screen()->availableGeometry();
  EXPECT_LE(c->minimumWidth(), 1366) << "the header row fits a 1366 pixel display";
  if (area.width() >= c->minimumWidth()) {
    EXPECT_EQ(c->geometry().size(), area.size()) << "over the screen's work area";
  }

  c->resize(1366, 740);  // maximised on the operator's display
  QApplication::processEvents();

  // The header row: no two of its controls overlap.
  QList<QWidget*> cabecera = {c->TXTFIELDS[7], c->TXTFIELDS[3], c->TXTFIELDS[8], c->LblDescLPrecios, c->LblDescClasePrecio,
                              c->LblDescCondicionVenta, c->FrmBC, c->FrmBuscar, c->cmdDescargar, c->CmdAceptaCierra,
                              c->CmdConsultar, c->CmdExpExcel, c->CmdCancelar};
  for (QLabel* l : c->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (l->isVisible() && l->y() < c->FrmBC->geometry().bottom() && !cabecera.contains(l)) cabecera << l;
  for (int i = 0; i < cabecera.size(); ++i)
    for (int j = i + 1; j < cabecera.size(); ++j)
      EXPECT_FALSE(Lugar(cabecera[i]).intersects(Lugar(cabecera[j])))
          << cabecera[i]->objectName().toStdString() << " / " << cabecera[j]->objectName().toStdString() << " "
          << qPrintable(cabecera[i]->metaObject()->className()) << " " << qPrintable(cabecera[j]->metaObject()->className());
  for (QWidget* w : cabecera) EXPECT_LE(Lugar(w).right(), c->width() - 1) << w->objectName().toStdString();

  // Every caption of the window whole: labels, option buttons, check boxes, the frames' titles.
  // (The descriptions of the list, class and condition are data: they take the room up to the
  // search frames, checked above.)
  const QList<QLabel*> descripciones = {c->LblDescLPrecios, c->LblDescClasePrecio, c->LblDescCondicionVenta};
  for (QLabel* l : descripciones) EXPECT_GE(l->width(), 2695 / 15) << l->text().toStdString();
  for (QLabel* l : c->findChildren<QLabel*>()) {
    if (descripciones.contains(l)) continue;
    if (!l->isVisible() || l->text().isEmpty() || l->text().contains(QLatin1Char('\n')) || l->wordWrap()) continue;
    if (!l->pixmap().isNull()) continue;
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text().remove(QLatin1Char('&'))))
        << "label \"" << l->text().toStdString() << "\"";
  }
  for (QRadioButton* r : c->findChildren<QRadioButton*>()) {
    if (r->isVisible()) {
      EXPECT_GE(r->width(), r->sizeHint().width()) << r->text().toStdString();
    }
  }
  const QRect buscar = Lugar(c->FrmBuscar);
  const int tituloBuscar = c->FrmBuscar->fontMetrics().horizontalAdvance(c->FrmBuscar->title());
  EXPECT_LE(buscar.left() + 8 + tituloBuscar, Lugar(c->CmdCerrarBusqueda).left()) << "the quick search's caption left of its buttons";

  // A search that lists the demo's screws: each column as wide as its title and values need.
  EscribeEn(c->TxtBusqueda, QStringLiteral("TORNILLO"));
  ASSERT_GE(c->ListView1->CantidadFilas(), 2) << Codigos().join(QLatin1Char(' ')).toStdString();
  QFont negrita = c->ListView1->font();
  negrita.setBold(true);
  const QFontMetrics letra(negrita);
  for (int col = 1; col <= c->ListView1->CantidadColumnas(); ++col) {
    if (c->ListView1->columnWidth(col - 1) == 0) continue;  // the hidden column
    const QString titulo = c->ListView1->TextoColumna(col);
    EXPECT_GE(c->ListView1->columnWidth(col - 1), c->ListView1->header()->fontMetrics().horizontalAdvance(titulo))
        << titulo.toStdString();
    for (int f = 1; f <= c->ListView1->CantidadFilas(); ++f) {
      const QString valor = c->ListView1->Celda(f, col).trimmed();
      EXPECT_GE(c->ListView1->columnWidth(col - 1), letra.horizontalAdvance(valor))
          << titulo.toStdString() << ": " << valor.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ConsultaDisposicion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
