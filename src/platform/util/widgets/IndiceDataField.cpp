#include "platform/util/widgets/IndiceDataField.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <algorithm>

#include "platform/util/Valores.h"

namespace util {

namespace {

// The table's key of a DataField or of a name looked for: trimmed, letter case folded.
QString Clave(const QString& texto) { return texto.trimmed().toCaseFolded(); }

}  // namespace

bool IndiceDataField::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::DynamicPropertyChange &&
      static_cast<QDynamicPropertyChangeEvent*>(evento)->propertyName() == "DataField") {
    sucio_ = true;
  }
  return QObject::eventFilter(objeto, evento);
}

void IndiceDataField::Filtra(QObject* control) {
  // Never set again, nor taken away: either would move the filters of a control whose event
  // is being delivered, and one of them would see that event twice or not at all.
  filtrados_.erase(std::remove_if(filtrados_.begin(), filtrados_.end(), [](const QPointer<QObject>& c) { return c.isNull(); }),
                   filtrados_.end());
  for (const QPointer<QObject>& c : filtrados_) {
    if (c == control) return;
  }
  control->installEventFilter(this);
  connect(control, &QObject::destroyed, this, [this] { sucio_ = true; });
  filtrados_.emplace_back(control);
}

void IndiceDataField::Rehace(const std::vector<QObject*>& controles) {
  controles_ = controles;
  vigilados_.assign(controles.begin(), controles.end());
  indices_.clear();
  buscados_.clear();
  fueraDeAscii_ = false;
  for (size_t i = 0; i < controles.size(); ++i) {
    QObject* control = controles[i];
    if (control == nullptr) continue;
    Filtra(control);
    const QString campo = DataFieldDe(control);
    if (!EsAscii(campo)) {
      fueraDeAscii_ = true;
      continue;
    }
    const QString clave = Clave(campo);
    if (!clave.isEmpty() && !indices_.contains(clave)) indices_.insert(clave, static_cast<int>(i));
  }
  sucio_ = false;
}

int IndiceDataField::Busca(const QString& nombre) const {
  if (fueraDeAscii_ || !EsAscii(nombre)) {
    for (size_t i = 0; i < controles_.size(); ++i) {
      if (vigilados_[i] && TieneDataField(vigilados_[i], nombre)) return static_cast<int>(i);
    }
    return -1;
  }
  const auto visto = buscados_.constFind(nombre);
  if (visto != buscados_.cend()) return *visto;
  const int indice = indices_.value(Clave(nombre), -1);
  buscados_.insert(nombre, indice);
  return indice;
}

}  // namespace util
