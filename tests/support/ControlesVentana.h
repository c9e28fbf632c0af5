#pragma once
// A window's controls as the operator finds them: by their names (platform/ui/widgets/
// ControlesNombrados.h). A test that asks for a control the window lacks fails there: the
// exception ends the test with the control's name.
#include <QApplication>
#include <QObject>
#include <QWidget>
#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/widgets/ControlesNombrados.h"

namespace qxtest {

namespace detalle {
template <class P>
P* Hallado(P* p, const QString& nombre) {
  if (!p) throw std::runtime_error("the window has no control named " + nombre.toStdString() + " of that kind");
  return p;
}
}  // namespace detalle

template <class T = QWidget>
T* Control(const QObject& ventana, const QString& nombre) {
  return detalle::Hallado(ui::ControlDe<T>(ventana, nombre), nombre);
}

// The element `indice` of the control array `nombre`.
template <class T = QWidget>
T* Control(const QObject& ventana, const QString& nombre, int indice) {
  return detalle::Hallado(ui::ControlDe<T>(ventana, nombre, indice), nombre + QStringLiteral("(%1)").arg(indice));
}

// The whole control array `nombre`: its elements from 0 on, in order, up to the first index the
// window lacks.
template <class T = QWidget>
std::vector<T*> Arreglo(const QObject& ventana, const QString& nombre) {
  std::vector<T*> v;
  while (T* c = ui::ControlDe<T>(ventana, nombre, static_cast<int>(v.size()))) v.push_back(c);
  return v;
}

// The operator puts the focus on `control` (its window made the active one first): the window's
// focus handlers run as the focus arrives.
inline void Enfoca(QWidget* control) {
  if (!control) throw std::runtime_error("no control to focus");
  QApplication::setActiveWindow(control->window());
  control->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

// The model of the grid `nombre` and of the tool bar `nombre`.
inline ui::FlexGrid* Grilla(const QObject& ventana, const QString& nombre) {
  return detalle::Hallado(ui::GrillaDe(ventana, nombre), nombre);
}
inline ui::Toolbar* Barra(const QObject& ventana, const QString& nombre) {
  return detalle::Hallado(ui::BarraDe(ventana, nombre), nombre);
}

}  // namespace qxtest
