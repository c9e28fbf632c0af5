#include "controls/widgets/EventosControl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include "platform/ui/Teclas.h"

namespace controls {

EventosControl::EventosControl(QWidget* control, ManejadoresControl manejadores)
    : QObject(control), control_(control), m_(std::move(manejadores)) {
  control_->installEventFilter(this);
}

EventosControl* EventosControl::Conecta(QWidget* control, ManejadoresControl manejadores) {
  return new EventosControl(control, std::move(manejadores));
}

bool CausaValidacion(const QWidget* control) {
  if (control == nullptr) return false;
  const QVariant v = control->property("CausesValidation");
  return !v.isValid() || v.toBool();
}

namespace {

// The character of a Windows-1252 code, as the box types it.
QString CaracterDe(int codigo) {
  const char c = static_cast<char>(codigo);
  return QString::fromLatin1(&c, 1);
}

}  // namespace

bool EventosControl::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != control_) return false;
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      int codigo = ui::CodigoTeclaVB(tecla->key(), tecla->modifiers());
      if (codigo != 0 && m_.KeyDown) {
        m_.KeyDown(codigo, ui::ShiftVB(tecla->modifiers()));
        if (codigo == 0) return true;
      }
      int ascii = ui::KeyAsciiDe(tecla->text());
      if (ascii != 0 && m_.KeyPress) {
        const int tecleado = ascii;
        m_.KeyPress(ascii);
        if (ascii == 0) return true;
        if (ascii != tecleado) {
          if (auto* caja = qobject_cast<QLineEdit*>(control_)) {
            caja->insert(CaracterDe(ascii));
            return true;
          }
        }
      }
      return false;
    }
    case QEvent::KeyRelease: {
      auto* tecla = static_cast<QKeyEvent*>(evento);
      int codigo = ui::CodigoTeclaVB(tecla->key(), tecla->modifiers());
      if (codigo != 0 && m_.KeyUp) {
        m_.KeyUp(codigo, ui::ShiftVB(tecla->modifiers()));
        if (codigo == 0) return true;
      }
      return false;
    }
    case QEvent::FocusIn:
      if (m_.GotFocus) m_.GotFocus();
      return false;
    case QEvent::FocusOut: {
      // Only a move to another control of the same window validates: a box or a window that
      // opens over it takes the focus without the operator leaving the control.
      const QWidget* destino = QApplication::focusWidget();
      if (m_.Validate && CausaValidacion(destino) && destino->window() == control_->window()) {
        bool cancelar = false;
        m_.Validate(cancelar);
        if (cancelar) {
          control_->setFocus();
          return false;
        }
      }
      if (m_.LostFocus) m_.LostFocus();
      return false;
    }
    default:
      return false;
  }
}

}  // namespace controls
