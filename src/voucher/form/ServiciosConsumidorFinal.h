#pragma once
// The occasional-customer dialog (FrmCliEventual) as the final-consumer identification of the
// save uses it: opened as a customer's data (esCliente), its fields filled by DataField, the
// habitual-customer button disabled and the occasional one captioned "ACEPTAR", shown modally.
// The part that builds the dialog installs its own at start-up; tests install fakes. With none
// installed the dialog cannot be opened.
#include <QMap>
#include <QString>

namespace voucher {

class ServiciosConsumidorFinal {
 public:
  enum Respuesta { Aceptado = 1, Cancelado = 0, NoDisponible = -1 };

  virtual ~ServiciosConsumidorFinal() = default;
  // `campos`: the dialog's fields by DataField ("CONTACTO", "CALLE", "LOCALIDAD", "IVA",
  // "DOCUMENTOTIPO", "NUMERO_DOCUMENTO", "CPOSTAL", "PROVINCIA", "MAIL"), in on entry and, when
  // accepted, as the operator left them.
  virtual Respuesta FrmCliEventual(QMap<QString, QString>& campos);

  // The one in use (the built-in one when none was installed).
  static ServiciosConsumidorFinal& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosConsumidorFinal* Instalar(ServiciosConsumidorFinal* servicios);
};

}  // namespace voucher
