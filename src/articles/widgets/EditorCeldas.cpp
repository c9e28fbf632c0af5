/*
 * Lays one text box over the current grid cell, runs its keys through the host's rules and writes
 * its text back. No flag records an open edit: the box being visible is the edit. A key on the
 * grid goes to MsflexGridEdt, and an ending key in the box goes through TerminaEdicion to
 * EditKeyCode, which commits by way of AlGrid before it moves the cursor. Commit writes to
 * whatever cell is current, so it has to run before Row or Col changes.
 */
#include "articles/widgets/EditorCeldas.h"

#include <QLineEdit>

#include "controls/widgets/EventosControl.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/widgets/Controles.h"
#include "voucher/engine/Acceso.h"

namespace articles {

EditorCeldas::EditorCeldas(ui::FlexGridView* vista, QLineEdit* caja, ReglasEditor reglas, QObject* parent)
    : QObject(parent), vista_(vista), caja_(caja), reglas_(std::move(reglas)) {
  caja_->setFrame(false);
  caja_->setVisible(false);
  connect(vista_, &ui::FlexGridView::KeyPress, this, [this](int& k) {
    MsflexGridEdt(k);
    k = 0;
  });
  connect(vista_, &ui::FlexGridView::GotFocus, this, [this] { Commit(); });
  // Commit reads the grid's current Row and Col, so this relies on LeaveCell arriving while they
  // still name the cell being left.
  connect(&vista_->Grid(), &ui::FlexGrid::LeaveCell, this, [this] { Commit(); });
  controls::EventosControl::Conecta(caja_, {.KeyDown =
                                                [this](int& k, int s) {
                                                  if (!util::EsTeclaAvanceGrilla(k, s)) return;
                                                  // The result is not looked at: a refused key is
                                                  // zeroed like an accepted one, and the box stays
                                                  // open.
                                                  TerminaEdicion(k);
                                                  k = 0;
                                                },
                                            .KeyPress =
                                                [this](int& a) {
                                                  if (reglas_.filtraCaracter) {
                                                    if (a != ui::vbKeyReturn && a != ui::vbKeyEscape) reglas_.filtraCaracter(a);
                                                  } else {
                                                    util::FiltraTecla(caja_, a);
                                                  }
                                                  if (a == ui::vbKeyReturn || a == ui::vbKeyEscape) a = 0;
                                                }});
}

ui::FlexGrid& EditorCeldas::Grilla() const { return vista_->Grid(); }

bool EditorCeldas::Editando() const { return caja_->isVisible(); }

void EditorCeldas::AjustaScroll() {
  ui::FlexGrid& g = Grilla();
  if (g.Height() < g.CellTop() + g.CellHeight() && g.TopRow() + 1 < g.Rows()) g.SetTopRow(g.TopRow() + 1);
}

void EditorCeldas::MsflexGridEdt(int k) {
  ui::FlexGrid& g = Grilla();
  const int col = g.Col();
  // Runs ahead of the text being set, because the typed character is cut to the maxLength this
  // call may change, and ahead of the read-only test, so it runs for read-only columns too.
  if (reglas_.propiedades) reglas_.propiedades(caja_, col);
  if (reglas_.soloLectura && reglas_.soloLectura(col)) return;
  // Code 13 (Enter) or 32 (Space) keeps the cell's text, while 65 replaces it with "A".
  if (k >= 0 && k <= 32) {
    caja_->setText(g.Text());
    caja_->setCursorPosition(static_cast<int>(caja_->text().size()));
  } else {
    caja_->setText(QString(QChar(k)).left(caja_->maxLength()));
    caja_->setCursorPosition(1);
  }
  const QRect celda = vista_->RectCelda(g.Row(), col);
  // The cell's rectangle is in viewport coordinates while the box is placed in its parent's; mapTo
  // needs that parent to be an ancestor of the viewport.
  const QPoint origen = vista_->viewport()->mapTo(caja_->parentWidget(), celda.topLeft());
  caja_->setGeometry(QRect(origen, celda.size()));
  caja_->setVisible(true);
  caja_->raise();
  if (reglas_.trasAbrir) reglas_.trasAbrir();
  AjustaScroll();
  caja_->setFocus(Qt::OtherFocusReason);
}

bool EditorCeldas::TerminaEdicion(int KeyCode) {
  if (reglas_.rechaza && reglas_.rechaza(caja_)) return false;
  EditKeyCode(KeyCode);
  return true;
}

bool EditorCeldas::CierraComoEnter() {
  // With no edit open there is nothing to refuse, so the caller may go on.
  if (!Editando()) return true;
  if (reglas_.rechaza && reglas_.rechaza(caja_)) return false;
  Commit();
  return true;
}

void EditorCeldas::AlGrid() {
  vista_->setFocus(Qt::OtherFocusReason);
  // The grid's focus commits the box now, into the cell being left.
  Commit();
  ui::DoEvents();
}

void EditorCeldas::Commit() {
  if (!caja_->isVisible()) return;
  ui::FlexGrid& g = Grilla();
  g.SetTextMatrix(g.Row(), g.Col(), caja_->text());
  caja_->setVisible(false);
}

void EditorCeldas::EditKeyCode(int KeyCode) {
  ui::FlexGrid& g = Grilla();
  // Wraps one step so that an error in it is judged alone: a number in erroresSaltados lets the
  // routine go on, any other takes the answer of the error dialog.
  const auto paso = [&](const std::function<void()>& f) {
    data::CorrerPaso(
        [&] {
          f();
          return true;
        },
        [this](const data::ErrorCapturado& e, int) {
          if (reglas_.erroresSaltados.contains(e.numero)) return data::Tras::Seguir;
          const short r = voucher::Db().TratamientoErrores(e.Lib(), data::kBotonesError, QStringLiteral("EditKeyCode"));
          return data::TrasDeRespuesta(r);
        });
  };
  switch (KeyCode) {
    case ui::vbKeyReturn: {
      paso([&] { AlGrid(); });
      if (reglas_.mueveConEnter) {
        bool movio = false;
        paso([&] { movio = reglas_.mueveConEnter(); });
        if (movio) break;
      }
      const int ultima = reglas_.ultimaEditable ? reglas_.ultimaEditable() : g.Cols() - 1;
      if (g.Col() == ultima) {
        if (g.Row() < g.Rows() - 1) {
          paso([&] { g.SetRow(g.Row() + 1); });
        } else if (reglas_.enterEnUltimaFila && reglas_.enterEnUltimaFila()) {
          // Leaves at once, so neither the closing column nor the final scroll touches the grid
          // after the host has taken over.
          return;
        } else {
          paso([&] { g.SetCol(1); });
        }
        const int tras = reglas_.columnaTrasCambioFila ? reglas_.columnaTrasCambioFila() : -1;
        if (tras >= 0) paso([&] { g.SetCol(tras); });
      } else if (reglas_.avanzaDerecha && reglas_.avanzaDerecha() && g.Col() + 1 < g.Cols()) {
        paso([&] { g.SetCol(g.Col() + 1); });
      }
      const int cierre = reglas_.columnaCierre ? reglas_.columnaCierre() : -1;
      if (cierre >= 0) paso([&] { g.SetCol(cierre); });
      break;
    }
    case ui::vbKeyEscape:
      // Hidden before the grid gets the focus: GotFocus commits a visible box, so the reverse
      // order would write the dropped text into the cell.
      caja_->setVisible(false);
      vista_->setFocus(Qt::OtherFocusReason);
      break;
    case ui::vbKeyUp:
      paso([&] { AlGrid(); });
      if (g.Row() > g.FixedRows()) paso([&] { g.SetRow(g.Row() - 1); });
      break;
    case ui::vbKeyDown:
      paso([&] { AlGrid(); });
      if (g.Row() < g.Rows() - 1) {
        paso([&] {
          g.SetRow(g.Row() + 1);
          g.SetCol(reglas_.columnaTrasBajar ? reglas_.columnaTrasBajar() : 0);
        });
      }
      break;
    default:
      break;
  }
  paso([&] { AjustaScroll(); });
}

}  // namespace articles
