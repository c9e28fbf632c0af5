#pragma once
// A fake of the occasional-customer dialog as the final-consumer identification opens it
// (voucher/form/servicios/ServiciosConsumidorFinal.h): it records the fields it was opened with and each
// opening, and answers as told; accepted, it gives back the fields of `datos` over the ones it got.
// Install it with ServiciosConsumidorFinal::Instalar; the workstation's reset takes it away.
#include <QMap>
#include <QString>

#include "voucher/form/servicios/ServiciosConsumidorFinal.h"

namespace qxtest {

class ClienteEventualFalso : public voucher::ServiciosConsumidorFinal {
 public:
  Respuesta FrmCliEventual(QMap<QString, QString>& campos) override {
    ++aperturas;
    recibidos = campos;
    if (respuesta == Aceptado) {
      for (auto it = datos.cbegin(); it != datos.cend(); ++it) campos[it.key()] = it.value();
    }
    return respuesta;
  }
  Respuesta respuesta = Aceptado;
  QMap<QString, QString> datos, recibidos;
  int aperturas = 0;
};

}  // namespace qxtest
