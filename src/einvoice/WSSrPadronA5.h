#pragma once
// The tax authority's taxpayer register, persona service A5 (getPersona_v2), over the program's
// HTTPS client: the access ticket of the service "ws_sr_constancia_inscripcion" (SetTicketAcceso,
// the login response as WSAA::Autenticar gives it), the querying tax id (Cuit), the address
// (Conectar) and one query per tax id (Consultar), whose answer fills the texts below.
//
// The ticket's token and sign go only into the request; they are never kept in the traces.
#include <QString>

#include "einvoice/Componentes.h"

namespace einvoice {

class WSSrPadronA5 : public ComponenteWS {
 public:
  // The token and sign of the ticket (its login response text); false when it holds neither.
  bool SetTicketAcceso(const QString& ticket);
  QString Cuit;  // the querying tax id (digits)

  // Keeps the service's address (the first argument: unused); false for a blank address.
  bool Conectar(const QString& cache, const QString& url);
  // Asks the register for the tax id; false when the register did not answer for it (ErrorDesc
  // says why). The texts below are emptied first.
  bool Consultar(const QString& idPersona);

  QString ErrorDesc;
  QString Denominacion, Direccion, Localidad, Provincia, cod_postal;
  // "S" registered for VAT, "EX" exempt, "N" neither; "S" / "N" for the simplified regime.
  QString imp_iva, Monotributo;

  static QString Espacio() { return QStringLiteral("http://a5.soap.ws.server.puc.sr/"); }

 private:
  QString url_, token_, sign_;
};

}  // namespace einvoice
