#pragma once
// The currency list of a window over its QComboBox.
#include <QComboBox>

#include "lookup/maestros/Cotizaciones.h"

namespace maestros {

class ListaCombo final : public ListaDesplegable {
 public:
  explicit ListaCombo(QComboBox& combo) : combo_(combo) {}
  void SetVisible(bool visible) override { combo_.setVisible(visible); }
  void Clear() override { combo_.clear(); }
  void AddItem(const QString& texto) override { combo_.addItem(texto); }
  int ListCount() const override { return combo_.count(); }
  QString List(int indice) const override { return combo_.itemText(indice); }
  void SetListIndex(int indice) override { combo_.setCurrentIndex(indice); }
  void SetText(const QString& texto) override {
    if (combo_.isEditable()) combo_.setEditText(texto);
  }

 private:
  QComboBox& combo_;
};

}  // namespace maestros

namespace ModGlobal {

// CargaMonedas on the window's combo box (CmbMoneda).
inline void CargaMonedas(QComboBox& Lista) {
  maestros::ListaCombo lista(Lista);
  CargaMonedas(static_cast<maestros::ListaDesplegable&>(lista));
}

}  // namespace ModGlobal
