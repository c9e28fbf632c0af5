#pragma once
// A control array's elements by DataField in constant time. The table goes from each DataField,
// trimmed and with its letter case folded (TieneDataField's comparison), to the first element
// that bears it, as IndiceCampo finds it. It is made again when the array holds other controls
// than those it was made from or when one of them changes its DataField (the dynamic property,
// watched through an event filter that lets every event pass).
// A DataField or a name outside ASCII is looked for element by element, as IndiceCampo does.
//
// The window makes the table (Vigila) as soon as it has built the array: a control's event
// filters are best set while none of its events is being delivered (the filter is set once on
// each control and stays; a control put in the array later gets it at the next lookup).
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "platform/util/widgets/Controles.h"

namespace util {

class IndiceDataField : public QObject {
 public:
  IndiceDataField() = default;

  // Makes the table of the array and watches its controls.
  template <class Arreglo>
  void Vigila(const Arreglo& arreglo) {
    std::vector<QObject*> controles;
    for (const auto& control : arreglo) controles.push_back(control);
    Rehace(controles);
  }
  // The index of the first element whose DataField is `nombre`; -1 when none bears it.
  template <class Arreglo>
  int Indice(const QString& nombre, const Arreglo& arreglo) {
    if (!Vigente(arreglo)) Vigila(arreglo);
    return Busca(nombre);
  }
  // The same, raising VB error 340 when none bears it (as IndiceCampo).
  template <class Arreglo>
  int IndiceObligado(const QString& nombre, const Arreglo& arreglo) {
    const int indice = Indice(nombre, arreglo);
    if (indice < 0) SinElemento(nombre);
    return indice;
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // A control that went (another one may now stand at its address) is no longer the one the
  // table was made from: its going marks the table (Filtra), so that only the addresses are
  // compared here.
  template <class Arreglo>
  bool Vigente(const Arreglo& arreglo) const {
    if (sucio_) return false;
    size_t i = 0;
    for (const auto& control : arreglo) {
      if (i >= controles_.size() || controles_[i] != static_cast<QObject*>(control)) return false;
      ++i;
    }
    return i == controles_.size();
  }
  void Rehace(const std::vector<QObject*>& controles);
  void Filtra(QObject* control);
  int Busca(const QString& nombre) const;

  std::vector<QObject*> controles_;            // the array the table was made from
  std::vector<QPointer<QObject>> vigilados_;  // the same, each while it lives
  std::vector<QPointer<QObject>> filtrados_;  // the controls that have the event filter
  QHash<QString, int> indices_;
  // The names looked for, as the callers write them, with what the table gave them: most are
  // the same few texts, which then need no trimming or case folding.
  mutable QHash<QString, int> buscados_;
  bool fueraDeAscii_ = false;  // some element's DataField is looked for element by element
  bool sucio_ = true;
};

}  // namespace util
