#pragma once
// What this workstation asked the tax authority to authorise and does not yet know the outcome
// of. Before a request for a CAE leaves, the voucher it is for (type, point of sale, number,
// date, receiver, total) is written to a file of the workstation's data folder and synced to the
// disk; the file goes when the voucher with its CAE is committed, or when it is known that the
// authority did not authorise that number. An answer lost on the way (cut, late, never sent,
// replaced by a front server's error) or a save refused by the database after the CAE came thus
// leaves a trace: the next authorisation asks the authority about that voucher before it asks for
// another one, so that a sale is authorised once and the books learn of every authorised voucher.
//
// One file per voucher asked for, named by service, environment, issuer, type, point of sale and
// number, under "FE_PEDIDOS/" of the data folder (ModFacturacionElectronica::CarpetaTickets when
// the installation names a folder of its own for the tickets).
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "einvoice/Componentes.h"
#include "einvoice/ConexionARCA.h"
#include "einvoice/RegistrosCpteElect.h"

namespace ModFacturacionElectronica {

struct PedidoCAE {
  QString servicio;  // "wsfe" (domestic) or "wsfex" (export)
  QString modo;      // "PRODUCCION" or "HOMOLOGACION"
  QString cuit;      // the issuer's plain CUIT
  QString tc, letra;  // the local voucher type and letter
  int tipoAFIP = 0;   // the authority's voucher type
  int puntoVenta = 0;
  std::int32_t numero = 0;
  QString fecha;  // yyyymmdd
  int tipoDoc = 0;
  QString nroDoc;
  QString total;  // as sent ("121.00")
  QString id;     // the request's identity
  QString pedido;  // when it was sent (ISO 8601)
  // Known once the authority was asked about it: authorised with this CAE but not in the books.
  QString cae, vencimiento;
  bool avisado = false;  // the operator was told that the books lack it

  // "FC B 0010-00000001".
  QString Texto() const;
  bool MismoComprobante(const PedidoCAE& otro) const {
    return servicio == otro.servicio && modo == otro.modo && cuit == otro.cuit && tipoAFIP == otro.tipoAFIP &&
           puntoVenta == otro.puntoVenta && numero == otro.numero;
  }
};

// The record of a request for `cpte` to `servicio` ("wsfe", "wsfex"), as the configuration
// names the environment and issuer; the authority's type and receiver as the request sends them.
PedidoCAE PedidoDeComprobante(const QString& servicio, const ConfiguracionARCA& cfg, const clsCpteElect& cpte,
                              int tipoAFIP, int tipoDoc, const QString& nroDoc);

// The folder of the records.
QString CarpetaPedidosCAE();
// Writes the record (replacing one of the same voucher) and syncs it; false with the reason in
// `error` when it could not be written: then the request must not be sent.
bool RegistraPedidoCAE(PedidoCAE& pedido, QString& error);
// The records of a service, environment and issuer, oldest first.
QList<PedidoCAE> PedidosCAEPendientes(const QString& servicio, const QString& modo, const QString& cuit);
// Removes the record of that voucher (nothing when there is none).
void BorraPedidoCAE(const PedidoCAE& pedido);

// Removes the records of a voucher whatever the environment and issuer: the voucher was committed
// with its CAE.
void BorraPedidosCAEDe(const QString& servicio, int tipoAFIP, int puntoVenta, std::int32_t numero);

// Whether a record of that voucher is there, whatever the environment and issuer.
bool HayPedidoCAE(const QString& servicio, int tipoAFIP, int puntoVenta, std::int32_t numero);

// The authority's voucher agrees with what was asked: type, point of sale, number, date,
// receiver's document (domestic) and total. Otherwise the differences, for the operator.
QString DiferenciasPedidoCAE(const PedidoCAE& pedido, const QString& tipo, const QString& puntoVenta,
                             const QString& numero, const QString& fecha, const QString& nroDoc, const QString& total);

// What the authority answered when asked about a voucher (the service's query operation).
struct ConsultaPedidoCAE {
  bool respondio = false;  // the call got an answer
  QString excepcion;       // the component's failure text
  QStringList errores;     // the answer's errors
  bool noExiste = false;   // the answer says it holds no such voucher
  einvoice::ComprobanteConsultado comprobante;
};
struct RevisionPedidosCAE {
  bool ok = true;           // false: stop, nothing is requested (`mensaje` says why)
  QString mensaje;
  bool recuperado = false;  // the voucher asked for now was already authorised: `pedido` has its CAE
  PedidoCAE pedido;
};
// Before an authorisation: every record of the service, environment and issuer of `actual`
// (the voucher about to be asked for, its `numero` that of the voucher on screen) is settled
// by asking the authority (`consulta`):
//   - not authorised: the record goes and the authorisation goes on;
//   - authorised and already in the books (its CAE in V_MV_CPTE_ELECTRONICOS): the record goes;
//   - authorised but not as it was asked: stop, the operator told what the authority holds;
//   - authorised as asked and it is `actual` (same voucher, date, receiver and total): recovered,
//     the voucher is saved with that CAE and nothing is asked again;
//   - authorised as asked, another voucher: kept, with its CAE, and the operator told (once,
//     with a message; in the progress log every time) which voucher the books lack and how to
//     bring it in; its authorisation goes to the audit log.
// A query that gets no answer stops the authorisation: nothing is asked until it is known.
RevisionPedidosCAE RevisaPedidosCAE(const PedidoCAE& actual, const std::function<ConsultaPedidoCAE(const PedidoCAE&)>& consulta,
                                    const std::function<void(const QString&)>& linea, bool silencioso);

}  // namespace ModFacturacionElectronica
