/*
 * Builds a fixed-size prompt with two boxes and decides when it goes away. The constructor makes
 * both boxes in one loop and has EventosControl pass their key and focus events to the TXTFIELDS_
 * handlers with the box's index, 0 or 1. The handlers paint the focused box cyan and hide the
 * window once box 1 is left. The window is hidden rather than accepted, so the typed text stays in
 * the boxes for whoever reads them.
 */
#include "voucher/payment/widgets/FrmPideBLKG.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/EventosControl.h"
#include "platform/util/widgets/Controles.h"

namespace payment {

namespace {

// Twips per pixel: the window's 4380 x 660 twips come to 292 x 44 pixels.
constexpr int kTwips = 15;

// Sets both roles because a line edit paints its background from Base, while the dialog and the
// frame paint theirs from Window.
void Fondo(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, color);
  p.setColor(QPalette::Window, color);
  w->setPalette(p);
}

}  // namespace

FrmPideBLKG::FrmPideBLKG(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPideBLKG"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setAutoFillBackground(true);
  Fondo(this, Qt::white);
  setFixedSize(4380 / kTwips, 660 / kTwips);
  auto* fuera = new QHBoxLayout(this);
  fuera->setContentsMargins(0, 0, 0, 0);
  Picture1 = new QFrame(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFrameShape(QFrame::Box);
  Picture1->setAutoFillBackground(true);
  Fondo(Picture1, Qt::white);
  fuera->addWidget(Picture1);
  auto* h = new QHBoxLayout(Picture1);
  h->setContentsMargins(8, 4, 8, 4);
  QFont negrita(QStringLiteral("MS Sans Serif"));
  negrita.setPointSizeF(8.25);
  negrita.setBold(true);
  const char* campos[] = {"BL", "KG"};
  const char* rotulos[] = {"BULTOS", "KILOS"};
  for (int i = 0; i < 2; ++i) {
    auto* rotulo = new QLabel(QString::fromLatin1(rotulos[i]), Picture1);
    // Label names count from 1 and box names from 0, so TXTFIELDS_0 sits beside Label1; the
    // findChild calls after the loop depend on these names.
    rotulo->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    rotulo->setFont(negrita);
    QPalette p = rotulo->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    rotulo->setPalette(p);
    auto* caja = new QLineEdit(Picture1);
    caja->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(i));
    caja->setProperty("DataField", QString::fromLatin1(campos[i]));
    caja->setProperty("Index", i);
    caja->setMaxLength(4);
    caja->setFixedWidth(70);
    Fondo(caja, Qt::white);
    TXTFIELDS[static_cast<size_t>(i)] = caja;
    h->addWidget(rotulo);
    h->addWidget(caja);
    if (i == 0) h->addSpacing(12);
    controls::EventosControl::Conecta(caja, {.KeyDown = [this, i](int& k, int s) { TXTFIELDS_KeyDown(i, k, s); },
                                             .KeyPress = [this, i](int& a) { TXTFIELDS_KeyPress(i, a); },
                                             .GotFocus = [this, i] { TXTFIELDS_GotFocus(i); },
                                             .LostFocus = [this, i] { TXTFIELDS_LostFocus(i); }});
  }
  Label1 = findChild<QLabel*>(QStringLiteral("Label1"));
  Label2 = findChild<QLabel*>(QStringLiteral("Label2"));
  setTabOrder(TXTFIELDS[0], TXTFIELDS[1]);
}

void FrmPideBLKG::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* caja = TXTFIELDS[static_cast<size_t>(Index)];
  Fondo(caja, Qt::cyan);
  caja->selectAll();
}

void FrmPideBLKG::TXTFIELDS_LostFocus(int Index) {
  Fondo(TXTFIELDS[static_cast<size_t>(Index)], Qt::white);
  // Moving from box 0 to box 1 must leave the prompt open, hence the test.
  if (Index == 1) hide();
}

void FrmPideBLKG::TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift) {
  if (!util::EsTeclaAvance(KeyCode, Shift)) return;
  // Enter in the kilos box leaves it even when the focus has nowhere to go.
  if (!util::AvanzaFoco(TXTFIELDS[static_cast<size_t>(Index)], KeyCode) && Index == 1) hide();
  KeyCode = 0;
}

void FrmPideBLKG::TXTFIELDS_KeyPress(int Index, int& KeyAscii) {
  util::FiltraTecla(TXTFIELDS[static_cast<size_t>(Index)], KeyAscii);
  // The carriage return is dropped here, after the filter has seen it: Enter does its work in the
  // key-down handler.
  if (KeyAscii == 13) KeyAscii = 0;
}

void FrmPideBLKG::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Does not call the base version, so no dialog result is set.
void FrmPideBLKG::reject() { hide(); }

}  // namespace payment
