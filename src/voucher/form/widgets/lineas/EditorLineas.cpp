// The line entry part of FrmMvVentas: made with the window's line controls, it wires the detail
// tabs, the three line grids (the view's own events and the model's cell events), the cell
// editors and the last-prices list to their handlers.
#include "voucher/form/widgets/lineas/EditorLineas.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <functional>

#include "common/formula/cFormulas.h"
#include "controls/widgets/EventosControl.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

EditorLineas::EditorLineas(FrmMvVentas& ventana) : w(ventana) {}

EditorLineas::~EditorLineas() {
  for (const QPointer<QObject>& e : eventos_) delete e.data();
}

common::cFormulas& EditorLineas::Formulas() {
  if (!formulas_) formulas_ = std::make_unique<common::cFormulas>();
  return *formulas_;
}

void EditorLineas::Conecta() {
  const auto conecta = [this](QWidget* control, controls::ManejadoresControl manejadores) {
    eventos_.emplace_back(controls::EventosControl::Conecta(control, std::move(manejadores)));
  };
  QObject::connect(w.SSTab1, &QTabWidget::currentChanged, &conexiones_, [this](int actual) {
    const int previo = tabPrevio_;
    tabPrevio_ = actual;
    SSTab1_Click(previo);
  });
  conecta(w.SSTab1->tabBar(), {.GotFocus = [this] { SSTab1_GotFocus(); }});

  // The grids' events: the view's own, and the model's cell events.
  struct Eventos {
    ui::FlexGridView* vista;
    void (EditorLineas::*click)();
    std::function<void()> dblClick;
    void (EditorLineas::*enterCell)();
    void (EditorLineas::*leaveCell)();
    void (EditorLineas::*gotFocus)();
    void (EditorLineas::*keyDown)(int&, int);
    void (EditorLineas::*keyPress)(int&);
  };
  const Eventos grillas[3] = {
      {w.VistaMSFlexGrid1, &EditorLineas::MSFlexGrid1_Click, [this] { MSFlexGrid1_DblClick(); },
       &EditorLineas::MSFlexGrid1_EnterCell, &EditorLineas::MSFlexGrid1_LeaveCell, &EditorLineas::MSFlexGrid1_GotFocus,
       &EditorLineas::MSFlexGrid1_KeyDown, &EditorLineas::MSFlexGrid1_KeyPress},
      {w.VistaMSFlexGrid2, &EditorLineas::MSFlexGrid2_Click, [this] { w.MSFlexGrid2_DblClick(); },
       &EditorLineas::MSFlexGrid2_EnterCell, &EditorLineas::MSFlexGrid2_LeaveCell, &EditorLineas::MSFlexGrid2_GotFocus,
       &EditorLineas::MSFlexGrid2_KeyDown, &EditorLineas::MSFlexGrid2_KeyPress},
      {w.VistaMSFlexGrid3, &EditorLineas::MSFlexGrid3_Click, [this] { w.MSFlexGrid3_DblClick(); },
       &EditorLineas::MSFlexGrid3_EnterCell, &EditorLineas::MSFlexGrid3_LeaveCell, &EditorLineas::MSFlexGrid3_GotFocus,
       &EditorLineas::MSFlexGrid3_KeyDown, &EditorLineas::MSFlexGrid3_KeyPress},
  };
  const QObject* contexto = &conexiones_;
  for (const Eventos& e : grillas) {
    QObject::connect(e.vista, &ui::FlexGridView::Click, contexto, [this, f = e.click] { (this->*f)(); });
    QObject::connect(e.vista, &ui::FlexGridView::DblClick, contexto, e.dblClick);
    QObject::connect(e.vista, &ui::FlexGridView::GotFocus, contexto, [this, f = e.gotFocus] { (this->*f)(); });
    QObject::connect(e.vista, &ui::FlexGridView::KeyDown, contexto, [this, f = e.keyDown](int& k, int s) { (this->*f)(k, s); });
    QObject::connect(e.vista, &ui::FlexGridView::KeyPress, contexto, [this, f = e.keyPress](int& a) { (this->*f)(a); });
    QObject::connect(&e.vista->Grid(), &ui::FlexGrid::EnterCell, contexto, [this, f = e.enterCell] { (this->*f)(); });
    QObject::connect(&e.vista->Grid(), &ui::FlexGrid::LeaveCell, contexto, [this, f = e.leaveCell] { (this->*f)(); });
  }

  conecta(w.TxtEdit, {.KeyDown = [this](int& k, int s) { w.TxtEdit_KeyDown(k, s); },
                      .KeyPress = [this](int& a) { TxtEdit_KeyPress(a); },
                      .KeyUp = [this](int& k, int s) { TxtEdit_KeyUp(k, s); },
                      .GotFocus = [this] { TxtEdit_GotFocus(); },
                      .LostFocus = [this] { TxtEdit_LostFocus(); }});
  conecta(w.txtEdit2, {.KeyDown = [this](int& k, int s) { w.TxtEdit2_KeyDown(k, s); },
                       .KeyPress = [this](int& a) { TxtEdit2_KeyPress(a); },
                       .KeyUp = [this](int& k, int s) { txtEdit2_KeyUp(k, s); },
                       .GotFocus = [this] { txtEdit2_GotFocus(); },
                       .LostFocus = [this] { txtEdit2_LostFocus(); },
                       .Validate = [this](bool& c) { txtEdit2_Validate(c); }});
  QObject::connect(w.txtEdit2, &QLineEdit::textChanged, contexto, [this] { txtEdit2_Change(); });
  conecta(w.txtEdit3, {.KeyDown = [this](int& k, int s) { w.txtEdit3_KeyDown(k, s); },
                       .KeyPress = [this](int& a) { txtEdit3_KeyPress(a); },
                       .KeyUp = [this](int& k, int s) { txtEdit3_KeyUp(k, s); },
                       .GotFocus = [this] { txtEdit3_GotFocus(); },
                       .LostFocus = [this] { txtEdit3_LostFocus(); }});
  conecta(w.List3, {.KeyDown = [this](int& k, int s) { List3_KeyDown(k, s); }});
}

}  // namespace voucher
