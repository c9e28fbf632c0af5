#pragma once
// Small builders of the window's controls: each control is made with its parent and the name
// the window's code knows it by (its objectName).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace controls {

inline QLabel* Etiqueta(const QString& texto, QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  return l;
}

inline QLineEdit* Caja(QWidget* padre, const QString& nombre) {
  auto* t = new QLineEdit(padre);
  t->setObjectName(nombre);
  return t;
}

inline QPushButton* Boton(const QString& texto, QWidget* padre, const QString& nombre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setAutoDefault(false);
  return b;
}

inline QCheckBox* Marca(const QString& texto, QWidget* padre, const QString& nombre) {
  auto* c = new QCheckBox(texto, padre);
  c->setObjectName(nombre);
  return c;
}

}  // namespace controls
