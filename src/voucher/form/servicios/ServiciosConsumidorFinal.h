#pragma once
// The occasional-customer dialog (FrmCliEventual) as the voucher window opens it: for the
// final-consumer identification of the save, for the tax-id lookup of the consultations menu and
// for a document number typed as the customer's account. The part that builds the dialog installs
// its own at start-up; tests install fakes. With none installed the dialog cannot be opened: the
// save's identification says so, the other two read as not accepted.
#include <QMap>
#include <QString>

namespace voucher {

// The fields handed to the dialog and read back from it (by DataField, upper case), its input and
// its two outputs.
struct DatosClienteEventual {
  bool esCliente = true;
  bool consultaPadron = false;  // run the tax-id lookup (CmdValidaCuit) before the window shows
  QMap<QString, QString> campos;
  bool Aceptar = false;
  QString gCodigo;
};

class ServiciosConsumidorFinal {
 public:
  enum Respuesta { Aceptado = 1, Cancelado = 0, NoDisponible = -1 };

  virtual ~ServiciosConsumidorFinal() = default;
  // The final-consumer identification of the save: opened as a customer's data (esCliente), its
  // fields filled by DataField, the habitual-customer button disabled and the occasional one
  // captioned "ACEPTAR", shown modally. `campos`: the dialog's fields by DataField ("CONTACTO",
  // "CALLE", "LOCALIDAD", "IVA", "DOCUMENTOTIPO", "NUMERO_DOCUMENTO", "CPOSTAL", "PROVINCIA",
  // "MAIL"), in on entry and, when accepted, as the operator left them.
  virtual Respuesta FrmCliEventual(QMap<QString, QString>& campos);
  // The tax-id lookup (MnuClienteAfip): the dialog shown modally with `datos`.
  virtual void ClienteEventual(DatosClienteEventual& datos);

  // The one in use (the built-in one when none was installed).
  static ServiciosConsumidorFinal& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosConsumidorFinal* Instalar(ServiciosConsumidorFinal* servicios);
};

}  // namespace voucher
