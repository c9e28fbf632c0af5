#pragma once
// The recording totals dialog of the tests: a dialog of stored values (voucher/engine/
// TotalesDialogo.h) that records every property set, in order, and every method called, and
// whose Show runs a script: accept or cancel, payment means, errors 400/402 first, or anything
// the case needs (the card re-total nested in the modal wait). Register it for the life of a
// test with RegistraDialogoFalso; the last dialog made stays reachable.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/vb/Error.h"
#include "voucher/engine/TotalesDialogo.h"

namespace qxtest {

class DialogoTotalesFalso : public voucher::DialogoTotalesValores {
 public:
  void Asigna(voucher::PropTotales p, const vb::Variant& v) override {
    asignados << voucher::NombrePropiedad(p);
    DialogoTotalesValores::Asigna(p, v);
  }
  void Show() override {
    llamadas << QStringLiteral("Show");
    if (!erroresAlMostrar.empty()) {
      const int n = erroresAlMostrar.front();
      erroresAlMostrar.erase(erroresAlMostrar.begin());
      throw vb::VbError(n, QStringLiteral("ventana"));
    }
    if (alMostrar) alMostrar(*this);
    DialogoTotalesValores::Asigna(voucher::PropTotales::pAcepto, vb::Variant(aceptar));
  }
  void Hide() override { llamadas << QStringLiteral("Hide"); }
  void Unload() override { llamadas << QStringLiteral("Unload"); }
  void ObtieneTotales(bool& hayError) override {
    llamadas << QStringLiteral("ObtieneTotales");
    hayError = false;
  }
  // The warning before the payments entered are dropped: as told (true when not told).
  bool ConfirmaDescarteCobros() override {
    llamadas << QStringLiteral("ConfirmaDescarteCobros");
    return confirmaDescarte ? confirmaDescarte() : true;
  }
  // What the dialog's property holds (Empty when never set).
  vb::Variant operator[](voucher::PropTotales p) const { return Valor(p); }

  QStringList asignados;
  QStringList llamadas;
  bool aceptar = true;
  std::vector<int> erroresAlMostrar;
  std::function<void(DialogoTotalesFalso&)> alMostrar;
  std::function<bool()> confirmaDescarte;
};

// Registers a factory of recording dialogs for the life of the object.
class RegistraDialogoFalso {
 public:
  explicit RegistraDialogoFalso(std::function<void(DialogoTotalesFalso&)> preparar = {}) {
    voucher::ServiciosTotales::Actual().fabricaDialogo = [this, preparar] {
      auto d = std::make_shared<DialogoTotalesFalso>();
      if (preparar) preparar(*d);
      hechos.push_back(d);
      return d;
    };
  }
  ~RegistraDialogoFalso() { voucher::ServiciosTotales::Actual().fabricaDialogo = {}; }
  RegistraDialogoFalso(const RegistraDialogoFalso&) = delete;
  RegistraDialogoFalso& operator=(const RegistraDialogoFalso&) = delete;

  DialogoTotalesFalso& Ultimo() { return *hechos.back(); }
  // The totallings that reached the dialog (shown, or summed without showing it): one per save
  // command that passed its checks before the totals.
  int Totalizados() const {
    int n = 0;
    for (const auto& d : hechos) n += d->llamadas.count(QStringLiteral("Show")) + d->llamadas.count(QStringLiteral("ObtieneTotales"));
    return n;
  }
  std::vector<std::shared_ptr<DialogoTotalesFalso>> hechos;
};

}  // namespace qxtest
