#pragma once
// Fakes of what follows a save beyond printing and mail: the central server (ServiciosNube.h)
// answering as told, and the credit application (ServiciosSolicitudCredito.h) recording its
// calls. Each is installed for the life of its object.
#include <QString>
#include <QStringList>

#include "voucher/form/servicios/ServiciosNube.h"
#include "voucher/form/servicios/ServiciosSolicitudCredito.h"

namespace qxtest {

class ServiciosNubeFalso : public voucher::ServiciosNube {
 public:
  ServiciosNubeFalso() : antes_(voucher::ServiciosNube::Instalar(this)) {}
  ~ServiciosNubeFalso() override { voucher::ServiciosNube::Instalar(antes_); }
  ServiciosNubeFalso(const ServiciosNubeFalso&) = delete;
  ServiciosNubeFalso& operator=(const ServiciosNubeFalso&) = delete;

  bool TransmiteComprobante(const QString& TC, const QString& Id, bool& ErrorBase) override {
    enviados << TC + QStringLiteral(" ") + Id;
    ErrorBase = errorBase;
    return envia;
  }
  bool envia = true;
  bool errorBase = false;
  QStringList enviados;

 private:
  voucher::ServiciosNube* antes_;
};

class ServiciosSolicitudCreditoFalso : public voucher::ServiciosSolicitudCredito {
 public:
  ServiciosSolicitudCreditoFalso() : antes_(voucher::ServiciosSolicitudCredito::Instalar(this)) {}
  ~ServiciosSolicitudCreditoFalso() override { voucher::ServiciosSolicitudCredito::Instalar(antes_); }
  ServiciosSolicitudCreditoFalso(const ServiciosSolicitudCreditoFalso&) = delete;
  ServiciosSolicitudCreditoFalso& operator=(const ServiciosSolicitudCreditoFalso&) = delete;

  bool GeneraCuotasSolicitud(int Cuotas, const QString& Id, const QString& TC) override {
    llamadas << QStringLiteral("%1 %2 %3").arg(Cuotas).arg(Id, TC);
    return genera;
  }
  bool genera = true;
  QStringList llamadas;

 private:
  voucher::ServiciosSolicitudCredito* antes_;
};

}  // namespace qxtest
