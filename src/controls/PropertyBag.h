#pragma once
// The stored properties of a control: named values kept with the host window's design, names
// compared without regard to letter case. A value equal to the default named when it is written
// is left out; reading an absent name gives the default named when it is read.
#include <QMap>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <utility>

namespace controls {

class PropertyBag {
 public:
  PropertyBag() = default;
  // A host's stored set, written as the design keeps it.
  PropertyBag(std::initializer_list<std::pair<const char*, QVariant>> valores) {
    for (const auto& [n, v] : valores) valores_.insert(QString::fromLatin1(n).toLower(), v);
  }

  QVariant ReadProperty(const QString& nombre, const QVariant& predeterminado) const {
    const auto it = valores_.constFind(nombre.toLower());
    return it == valores_.constEnd() ? predeterminado : it.value();
  }
  void WriteProperty(const QString& nombre, const QVariant& valor, const QVariant& predeterminado) {
    if (predeterminado.isValid() && valor == predeterminado) {
      valores_.remove(nombre.toLower());
      return;
    }
    valores_.insert(nombre.toLower(), valor);
  }
  bool Contiene(const QString& nombre) const { return valores_.contains(nombre.toLower()); }
  qsizetype Cantidad() const { return valores_.size(); }
  // The names, in lower case, sorted.
  QStringList Nombres() const { return valores_.keys(); }

 private:
  QMap<QString, QVariant> valores_;
};

}  // namespace controls
