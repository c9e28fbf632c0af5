#pragma once
// A window's controls found by their names, as the operator knows them: each control of the
// program's windows carries its own name as its objectName, an element of a control array is
// "Name(i)", and a grid's or a tool bar's view carries the name of the grid or the bar. Each
// lookup answers nullptr when the window has no such control of that kind.
#include <QObject>
#include <QString>

#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ToolbarView.h"

namespace ui {

template <class T = QWidget>
T* ControlDe(const QObject& ventana, const QString& nombre) {
  return ventana.findChild<T*>(nombre);
}

// The element `indice` of the control array `nombre`.
template <class T = QWidget>
T* ControlDe(const QObject& ventana, const QString& nombre, int indice) {
  return ControlDe<T>(ventana, nombre + QStringLiteral("(%1)").arg(indice));
}

// The model of the grid `nombre` (the one its view shows) and of the tool bar `nombre`.
inline FlexGrid* GrillaDe(const QObject& ventana, const QString& nombre) {
  FlexGridView* v = ControlDe<FlexGridView>(ventana, nombre);
  return v ? &v->Grid() : nullptr;
}
inline Toolbar* BarraDe(const QObject& ventana, const QString& nombre) {
  ToolbarView* v = ControlDe<ToolbarView>(ventana, nombre);
  return v ? &v->Modelo() : nullptr;
}

}  // namespace ui
