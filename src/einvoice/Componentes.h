#pragma once
// The tax authority's service clients: WSAA (authentication), WSFEv1 (domestic electronic
// vouchers) and WSFEXv1 (export electronic vouchers), speaking SOAP over the program's HTTPS
// client. A failing call raises nothing: its text is left in `Excepcion` (empty after a call that
// succeeded), the transport's detail in `Traceback`, the last request and answer in `XMLRequest`
// and `XMLResponse`.
//
// The access ticket's token and sign and the signed request are secrets of the protocol: they go
// only where the services need them and are never logged; `Excepcion` and `Traceback` never hold
// them.
//
// Components are made through the factory of the process (FabricaComponentes), which tests may
// replace with one that fails.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/vb/Currency.h"

#include "platform/net/Http.h"
#include "platform/vb/Currency.h"

namespace einvoice {

// A voucher as the authority holds it (the query operations' answer), with the values as the
// service writes them.
struct ComprobanteConsultado {
  bool hallado = false;
  QString tipo, puntoVenta, numero, fecha;  // CbteTipo, PtoVta, CbteDesde, CbteFch (yyyymmdd)
  QString tipoDoc, nroDoc;                  // the receiver's document (domestic only)
  QString total;                            // ImpTotal
  QString resultado;                        // "A" authorised
  QString cae, vencimiento;                 // the CAE and its due date (yyyymmdd)
};

class ComponenteWS {
 public:
  virtual ~ComponenteWS() = default;

  QString Excepcion;
  QString Traceback;
  QString XMLRequest;
  QString XMLResponse;
  bool LanzarExcepciones = false;  // kept for the callers: failures always go to Excepcion
  // The last call's failure is the service's own answer (a SOAP fault): the service read the
  // request and refused it. Any other failure leaves unknown whether it was processed.
  bool FallaServicio = false;

  // Time limits and the extra certificate authorities of every call.
  net::OpcionesHttp opciones;
  // While a call waits for its answer, the window events run (ui::DoEvents) instead of the
  // thread blocking; the caller guards itself against being entered again.
  bool eventosMientrasEspera = false;

 protected:
  // Empties the last call's traces.
  void Empieza();
  // True when the call answered; else Excepcion and Traceback tell why.
  bool Llama(const QString& url, const QString& accion, const QByteArray& sobre, QByteArray& respuesta);
};

class WSAA : public ComponenteWS {
 public:
  // Loads a saved ticket (the login response text); false when it is not one.
  bool AnalizarXml(const QString& xml);
  // Whether the loaded ticket is past its expiration time (also when none is loaded).
  bool Expirado() const;
  // A tag's text of the loaded ticket ("token", "sign", "expirationTime"...); empty when absent.
  QString ObtenerTagXml(const QString& tag) const;

  // The access request (loginTicketRequest) for a service, valid for `ttl` seconds.
  QString CreateTRA(const QString& servicio, int ttl = 2400);
  // The request signed with the certificate and private key (PEM files): CMS SignedData carrying
  // the request, DER, in base64. Empty when signing failed (Excepcion says why: the program's
  // sentence first, OpenSSL's text after it). A key kept under a passphrase is not used (no
  // passphrase is asked) and is told as such; a key that the group or other accounts may read
  // is used, and told once per run (ModFacturacionElectronica::AvisaClavePrivadaLegible).
  QString SignTRA(const QString& tra, const QString& certificado, const QString& clavePrivada);
  // Prepares the login at the authentication service's address (the other arguments: unused).
  bool Conectar(const QString& cache, const QString& url, const QString& proxy = QString(),
                const QString& wrapper = QString(), const QString& cacert = QString());
  // Logs in: the login response (the ticket text), empty on failure.
  QString LoginCMS(const QString& cms);
  // The access ticket of `servicio` for this certificate at this authentication address: the
  // one kept in the ticket folder (ModFacturacionElectronica::CarpetaTickets, one file per
  // service, certificate and address) while it is valid, else a new login, kept there. Empty on
  // failure (Excepcion says why). The other arguments are unused.
  QString Autenticar(const QString& servicio, const QString& certificado, const QString& clavePrivada,
                     const QString& url, const QString& = QString(), const QString& = QString(),
                     const QString& = QString(), const QString& = QString(), const QString& = QString());

  const QString& token() const { return token_; }
  const QString& sign() const { return sign_; }

 private:
  QString url_;
  QString token_, sign_;
  QString ticket_;  // the loaded ticket
};

// What the two voucher services share: the access ticket and issuer written before Conectar,
// the address, the health report.
class ServicioComprobantes : public ComponenteWS {
 public:
  QString token, sign, Cuit;

  // The service's address (a description address "…?WSDL" names the same service).
  bool Conectar(const QString& cache, const QString& url, const QString& proxy = QString(),
                const QString& wrapper = QString(), const QString& cacert = QString());
  // The service's dummy operation: the three server statuses.
  bool Dummy();

  QString AppServerStatus, DbServerStatus, AuthServerStatus;

 protected:
  ServicioComprobantes(QString espacio, QString operacionDummy)
      : espacio_(std::move(espacio)), dummy_(std::move(operacionDummy)) {}
  QString url_;
  QString espacio_;

 private:
  QString dummy_;
};

// The domestic service (wsfev1).
class WSFEv1 : public ServicioComprobantes {
 public:
  WSFEv1();
  // FECompUltimoAutorizado: the last number authorised for the type and point of sale; empty
  // when the service answered none or failed (ERRORES and Excepcion tell).
  QString CompUltimoAutorizado(int tipoCbte, const QString& puntoVenta);
  // FEParamGetCotizacion: the rate (MonCotiz, as text) of the currency `moneda` (MonId) on the
  // day `fecha` (FchCotiz, yyyymmdd; empty: the service's latest rate); empty when the service
  // answered none or failed (ERRORES and Excepcion tell).
  QString ParamGetCotizacion(const QString& moneda, const QString& fecha = QString());
  // FECompConsultar: the voucher the service holds under the type, point of sale and number.
  // True when the service answered: `Consultado` then holds what it authorised (hallado), or
  // ERRORES says why it holds nothing ("602: ..." for a number it never authorised). False when
  // the call failed (Excepcion tells).
  bool CompConsultar(int tipoCbte, const QString& puntoVenta, std::int32_t numero);

  // The error texts of the last call ("code: message"), from the answer's Errors group (its
  // events and observations are no errors).
  QStringList ERRORES;
  ComprobanteConsultado Consultado;

 private:
  // Calls `operacion` with the ticket and issuer before `datos`: the trimmed text of the answer's
  // `elemento`, empty on failure.
  QString Consulta(const QString& operacion, const QString& datos, const QString& elemento);

  // --- The voucher of FECAESolicitar -----------------------------------------------------------
  // One voucher is built with CrearFactura and the calls that add to it, then sent by
  // CAESolicitar. Amounts are service texts ("." decimals, no thousands) or money written so.
 public:
  // Starts a new voucher (the previous one is dropped): the detail's header values in the order
  // of the service description; `cantidadRegistros` is kept for the callers (one voucher a request).
  bool CrearFactura(std::int16_t concepto, std::int16_t tipoDoc, const QString& nroDoc, std::int16_t tipoCbte,
                    const QString& puntoVenta, std::int32_t cbteDesde, std::int32_t cbteHasta, const QString& impTotal,
                    const QString& impTotConc, const QString& impNeto, const QString& impIva, const QString& impTrib,
                    const QString& impOpEx, const QString& fechaCbte, const QString& fechaVencPago,
                    const QString& fechaServDesde, const QString& fechaServHasta, const QString& monedaId,
                    const QString& monedaCotiz, std::int16_t cantidadRegistros = 0);
  // The voucher a note applies to (CbtesAsoc); the date only when given.
  bool AgregarCmpAsoc(std::int16_t tipo, const QString& puntoVenta, const QString& numero, const QString& cuit,
                      const QString& fecha = QString());
  // An optional field (Opcionales).
  bool AgregarOpcional(std::int32_t id, const QString& valor);
  // A VAT line (Iva/AlicIva).
  bool AgregarIva(std::int16_t id, vb::Currency baseImponible, vb::Currency importe);
  // A tribute (Tributos): rate in percent.
  bool AgregarTributo(std::int16_t id, const QString& descripcion, vb::Currency baseImponible, double alicuota,
                      vb::Currency importe);
  // A further field of the voucher by its component name: "cancela_misma_moneda_ext"
  // (CanMisMonExt) and "condicion_iva_receptor_id" (CondicionIVAReceptorId); false for another
  // name or when no voucher was started.
  bool EstablecerCampoFactura(const QString& campo, const QString& valor);
  // Kept for the callers: a voucher is sent once per CAESolicitar, never again on its own.
  bool Reprocesar = false;
  // Sends the voucher: the CAE, empty when none came back (ERRORES, the observations in the answer,
  // and Excepcion tell why). XMLRequest keeps the request without the ticket's token and sign.
  QString CAESolicitar();
  QString vencimiento;  // CAEFchVto of the answer
  QString resultado;    // "A", "R" or "P"
  QString CAE;          // the last CAE received

 private:
  struct Factura;
  std::shared_ptr<Factura> factura_;
};

// The export service (wsfexv1); Conectar takes its description address.
class WSFEXv1 : public ServicioComprobantes {
 public:
  WSFEXv1();
  QString ErrCode, errMsg;

  // --- Export vouchers: last number, the voucher, the request id and the CAE ---------------
  // Decimal texts of a voucher (total, rate, quantities, prices) are sent as service texts
  // (vb::NumeroServicioConSusDecimales): "." as the decimal point, a "," read as one, each with
  // the decimals it is written with up to the service's (six; the total two).
  //
  // FEXGetLast_CMP: the last number authorised for the type (Cbte_Tipo) and point of sale
  // (Pto_venta); a null text when the service answered none. A call that failed, or that the
  // service answered with an error (FEXErr), leaves its text in Excepcion and errMsg.
  QString GetLastCMP(int tipoCbte, const QString& puntoVenta);
  // Starts a new voucher (the one Authorize sends); `canMisMonExt` empty: not informed.
  bool CrearFactura(std::int16_t tipoCbte, const QString& puntoVenta, std::int32_t cbteNro, const QString& fechaCbte,
                    const QString& impTotal, const vb::Currency& tipoExpo, const QString& permisoExistente,
                    const vb::Currency& dstCmp, const QString& cliente, const QString& cuitPaisCliente,
                    const QString& domicilioCliente, const QString& idImpositivo, const QString& monedaId,
                    const QString& monedaCtz, const QString& obsComerciales, const QString& obs, const QString& formaPago,
                    const QString& incoterms, std::int16_t idiomaCbte, const QString& incotermsDs,
                    const QString& fechaPago, const QString& canMisMonExt = QString());
  // One item of the voucher (Pro_codigo, Pro_ds, Pro_qty, Pro_umed, Pro_precio_uni,
  // Pro_total_item, Pro_bonificacion).
  bool AgregarItem(const QString& codigo, const QString& descripcion, const QString& cantidad, const QString& unidad,
                   const QString& precio, const QString& total, const QString& bonificacion);
  // The voucher it applies to (Cmp_asoc).
  bool AgregarCmpAsoc(std::int16_t tipoCbte, const QString& puntoVenta, const QString& cbteNro, const QString& cuit);
  // FEXGetLast_ID: the last request id the service received from the issuer; empty on failure
  // (Excepcion and errMsg tell).
  QString GetLastID();
  // FEXGetCMP: the export voucher the service holds under the type, point of sale and number.
  // True when the service answered: `Consultado` holds it (hallado), or ErrCode and errMsg say
  // why it holds none. False when the call failed (Excepcion tells).
  bool GetCMP(int tipoCbte, const QString& puntoVenta, std::int32_t numero);
  ComprobanteConsultado Consultado;
  // FEXAuthorize of the voucher with that request id: the CAE, empty when none was given. The
  // answer's Resultado, Motivos_Obs and Fch_venc_Cae go to resultado, Obs and vencimiento, its
  // FEXErr to ErrCode and errMsg; a transport failure or SOAP fault to Excepcion.
  QString Authorize(qint64 id);

  QString resultado, Obs, vencimiento;

 private:
  // Calls `operacion` with Auth (and `datos` inside it when `enAuth`, else after it): the
  // answer's body, or a null array on failure (Excepcion).
  QByteArray LlamaFEX(const QString& operacion, const QString& datos, bool enAuth);
  // Reads FEXErr into ErrCode and errMsg; true when it holds an error.
  bool ErrorFEX(const QByteArray& respuesta);
  QString cmp_;    // Cmp's elements before Cmps_asoc
  QString cola_;   // Cmp's elements from Forma_pago to Idioma_cbte
  QString fin_;    // Cmp's elements after Items
  QString asociados_, items_;
  bool creada_ = false;
};

// Makes the components. A component that cannot be made comes back null with the reason in
// `error`.
class FabricaComponentes {
 public:
  virtual ~FabricaComponentes() = default;
  static FabricaComponentes& Actual();
  // nullptr: the built-in one. Answers the one installed before.
  static FabricaComponentes* Instalar(FabricaComponentes* f);

  virtual std::shared_ptr<WSAA> CreaWSAA(QString& error);
  virtual std::shared_ptr<WSFEv1> CreaWSFEv1(QString& error);
  virtual std::shared_ptr<WSFEXv1> CreaWSFEXv1(QString& error);
};

// The service address of a description address: "…/service.asmx?WSDL" -> "…/service.asmx".
QString DireccionServicio(const QString& url);
// A CUIT (or another document number) as the services take it: every "-", " ", "/" and "."
// removed, trimmed ("20.12345678-6" "20123456786").
QString LimpiaCuit(QString cuit);

}  // namespace einvoice
