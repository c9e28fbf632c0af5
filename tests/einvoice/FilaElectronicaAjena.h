#pragma once
// Another workstation's electronic row registered under a voucher's key (CAE "1") by another
// connection just before the save's script runs, so that the database refuses the voucher's own
// electronic row: at every save while it is installed, or at the first one only.
#include <QString>
#include <QStringList>
#include <utility>

#include "support/Base.h"
#include "support/ParteInstalada.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"

namespace qxtest {

class FilaElectronicaAjena : public ParteInstalada<voucher::ServiciosGrabacion> {
 public:
  FilaElectronicaAjena(BaseTemporal& base, QString id, bool unaVez = false)
      : base_(base), id_(std::move(id)), unaVez_(unaVez) {}
  void Punto(const QString& nombre, QStringList& lista) override {
    if (nombre == QLatin1String("antes del script") && !(unaVez_ && hecho_)) {
      hecho_ = true;
      base_.Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE) VALUES ('FC', '") + id_ +
                     QStringLiteral("', '1')"));
    }
    siguiente.Punto(nombre, lista);
  }

 private:
  BaseTemporal& base_;
  QString id_;
  bool unaVez_;
  bool hecho_ = false;
};

}  // namespace qxtest
