#pragma once
// The tax authority's services as a test meets them, on 127.0.0.1 over HTTPS (ServidorHttp):
// the authentication service (loginCms) and the domestic and export electronic-voucher services
// (FEDummy, FECompUltimoAutorizado, FEParamGetCotizacion, FECAESolicitar, FECompConsultar,
// FEXDummy, FEXGetLast_CMP, FEXGetLast_ID, FEXAuthorize, FEXGetCMP), speaking their SOAP.
//
// loginCms verifies the signed request (CMS SignedData) against the test's authority at the
// server's own time, checks the requested service and the request's times, and issues a ticket
// (random token and sign) valid for `segundosTicket`; while a ticket issued to the same
// certificate for the same service is still valid it refuses a second login as the real service
// does ("El CEE ya posee un TA valido para el acceso al WSN solicitado"). The voucher services
// accept only tickets it issued and that are still valid.
//
// Each operation can be told to misbehave (Falla with a Modo): services down, SOAP faults, HTTP 500,
// malformed or truncated bodies, no answer. More operations are added with Agrega.
//
// What it authorised lives as long as the object, unless it is told to keep it in a folder
// (Conserva): then a server made again on that folder goes on where the last one stopped.
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

#include "support/ServidorHttp.h"

namespace qxtest {

// The first element of a SOAP request's body: the operation asked for ("loginCms",
// "FECAESolicitar"...).
QString OperacionSoap(const QByteArray& xml);

class ServidorArca {
 public:
  enum class Modo { Normal, Caido, FallaSoap, Http500, MalFormada, Truncada, Silencio };

  // `reloj`: the server's clock (by default the machine's); `puerto`: 0 for any free port.
  explicit ServidorArca(const AutoridadPrueba& autoridad, std::function<QDateTime()> reloj = {}, int puerto = 0);
  ~ServidorArca();

  QString UrlWSAA() const { return http_->Url(QStringLiteral("/ws/services/LoginCms")); }
  QString UrlWSFE() const { return http_->Url(QStringLiteral("/wsfev1/service.asmx")); }
  QString UrlWSFEX() const { return http_->Url(QStringLiteral("/wsfexv1/service.asmx?WSDL")); }

  // How an operation ("loginCms", "FEDummy", "FEXDummy"...) answers from now on.
  void Falla(const QString& operacion, Modo falla);
  // The statuses FEDummy and FEXDummy report when down (Modo::Caido).
  QString appServerCaido = QStringLiteral("OK"), dbServerCaido = QStringLiteral("ERROR"),
          authServerCaido = QStringLiteral("OK");
  int segundosTicket = 12 * 3600;

  // A further operation: its answer's inner XML of the operation's response element, from the
  // request's body; return a null text to answer with a SOAP fault `falla`.
  struct Resultado {
    QString respuesta;
    QString codigoFalla, textoFalla;
  };
  using Operacion = std::function<Resultado(const QByteArray& cuerpo)>;
  void Agrega(const QString& operacion, const QString& espacio, Operacion op);

  // Requests received, per operation.
  int Pedidos(const QString& operacion) const;
  // Logins that issued a ticket, and the reason of the last refusal.
  int Logins() const;
  QString UltimoRechazo() const;
  // The service of the last ticket issued.
  QString UltimoServicio() const;
  // Every token and sign issued.
  QStringList Secretos() const;
  // Whether a token was issued and is valid now.
  bool TokenValido(const QString& token) const;
  // The last number FECompUltimoAutorizado answers for a type and point of sale.
  void UltimoAutorizado(int tipo, int puntoVenta, long numero);
  // FECompUltimoAutorizado answers the error (Errors/Err) for a type and point of sale from now
  // on, instead of a number.
  void ErrorUltimoAutorizado(int tipo, int puntoVenta, int codigo, const QString& mensaje);
  // The rate text FEParamGetCotizacion answers for a currency on a day (yyyymmdd), and without a
  // day (the latest). A currency and day it has none for answers an Err.
  void Cotizacion(const QString& moneda, const QString& fecha, const QString& cotizacion);
  void UltimaCotizacion(const QString& moneda, const QString& cotizacion);

  ServidorHttp& http() { return *http_; }

  // --- FECAESolicitar -------------------------------------------------------------------------
  // Each request is read as the service description lays it out (FeCabReq, then FeDetReq's
  // FECAEDetRequest with its elements in the description's order; a request the description does
  // not admit answers a SOAP fault) and checked as the developer manual says: the header's sums,
  // the VAT lines (AlicIva), the tributes, the associated voucher (CbtesAsoc), the SME optionals,
  // the receiver VAT condition (CondicionIVAReceptorId), CanMisMonExt, the rate of the currency,
  // and the number, which must be the last one authorised for the point of sale and type + 1
  // (else the authority's observation 10016). An approved voucher gets a CAE due
  // `diasVencimientoCae` days after its date and becomes the last number; a rejected one comes
  // back with its Err or Obs lines and no CAE.
  struct Linea {
    QMap<QString, QString> campos;  // element name -> text
  };
  struct ComprobanteRecibido {
    QMap<QString, QString> cabecera;  // PtoVta, CbteTipo, CantReg
    QMap<QString, QString> detalle;   // Concepto … CondicionIVAReceptorId (the plain elements)
    QList<Linea> iva, tributos, asociados, opcionales;
    QString resultado, cae, vencimiento;
    QStringList observaciones, errores;  // "code: message"
    QString proceso;  // FchProceso of the answer (yyyyMMddhhmmss)
  };
  // The requests read, in order.
  QList<ComprobanteRecibido> Comprobantes() const;
  // An event (Evt) in every answer from now on.
  void Evento(int codigo, const QString& mensaje);
  // The next voucher is rejected with this observation (a rule the stand-in does not model).
  void Observa(int codigo, const QString& mensaje);
  // The service forgets every ticket it issued (a restarted service): requests carrying one get
  // the token error, and a new login is accepted.
  void OlvidaTickets();
  // While set, every ticket is refused with the token error and a new login is always accepted.
  bool rechazaTokens = false;
  int diasVencimientoCae = 10;

  // --- What the services authorised: FECompConsultar, FEXGetCMP ------------------------------
  // Every voucher approved (FECAESolicitar with Resultado "A", FEXAuthorize with a CAE) is kept
  // under its type, point of sale and number as its request carried it, with its CAE, the CAE's
  // due date and the processing time. For a valid ticket FECompConsultar answers it in ResultGet
  // (the request's texts in the service description's order, its Iva, Tributos, CbtesAsoc and
  // Opcionales lines when it had them, Resultado, CodAutorizacion, EmisionTipo "CAE", FchVto,
  // FchProceso, PtoVta, CbteTipo), and Err 602 for a number it never authorised; FEXGetCMP
  // answers an export voucher in FEXResultGet, and FEXErr 1020 when it holds none. A ticket it
  // did not issue gets the token error of the other operations of its service.
  struct ExportacionAutorizada {
    QMap<QString, QString> cmp;  // the plain elements of FEXAuthorize's Cmp, by name
    QString cae, vencimiento;    // Cae, Fch_venc_Cae (yyyymmdd)
    QString fechaCae;            // Fecha_cbte_cae: the day the CAE was given (yyyymmdd)
    QString motivosObs;          // Motivos_Obs of the answer
  };
  // How many times the number of a type and point of sale was authorised, by either service (a
  // registered voucher counts once): more than 1 means a number was given twice.
  int Autorizaciones(int tipo, int puntoVenta, long numero) const;
  // The domestic and the export vouchers authorised, by type, point of sale and number.
  QList<ComprobanteRecibido> Autorizados() const;
  QList<ExportacionAutorizada> AutorizadosExportacion() const;
  // A voucher authorised before this server ran (the company's own records): the query operations
  // answer it from now on. Keyed by cabecera CbteTipo and PtoVta and detalle CbteDesde (export:
  // Cmp's Cbte_Tipo, Punto_vta, Cbte_nro); the last numbers are left as they are.
  void RegistraAutorizado(const ComprobanteRecibido& comprobante);
  void RegistraExportacion(const ExportacionAutorizada& comprobante);
  // The last number of every type and point of sale that has one, both services.
  struct Ultimo {
    int tipo = 0, puntoVenta = 0;
    long numero = 0;
  };
  QList<Ultimo> UltimosAutorizados() const;

  // --- State kept in a folder -------------------------------------------------------------------
  // From now on the last numbers (domestic and export), every voucher authorised and how many
  // times, the CAE counters and the last export request id are written to ArchivoEstado(carpeta)
  // after every change (whole, atomically). A state kept there before is read back first and
  // replaces the server's own (true returned); with `deNuevo` it is dropped instead, and the
  // server's present state is written. Access tickets, rates, failures and errors told are not
  // kept. `error`: why a kept state could not be read (it is set aside as "<file>.ilegible" and
  // the server goes on with its own) or the folder cannot be written (then nothing is kept).
  bool Conserva(const QString& carpeta, bool deNuevo = false, QString* error = nullptr);
  static QString ArchivoEstado(const QString& carpeta);

  // --- The taxpayer register, persona service A5 (getPersona_v2) -----------------------------
  // Answers the persons it was taught for a valid ticket of "ws_sr_constancia_inscripcion", a
  // SOAP fault "No existe persona con ese Id" for any other id, and the token error for a
  // ticket it did not issue.
  struct PersonaA5 {
    QString razonSocial, apellido, nombre, direccion, localidad, provincia, idProvincia, codPostal;
    bool inscriptoIva = true, exento = false, monotributo = false;
  };
  QString UrlPadronA5() const { return http_->Url(QStringLiteral("/sr-padron/webservices/personaServiceA5")); }
  void PadronA5(const QString& cuit, const PersonaA5& persona);
  // The querying tax id (cuitRepresentada) of the last register request.
  QString UltimoCuitRepresentada() const;

 private:
  Resultado Persona(const QByteArray& cuerpo);
  std::map<QString, PersonaA5> personas_;
  QString cuitRepresentada_;

 public:

 private:
  Resultado CAESolicitar(const QByteArray& cuerpo);
  Resultado CompConsultar(const QByteArray& cuerpo);
  Resultado GetCMP(const QByteArray& cuerpo);
  QList<ComprobanteRecibido> comprobantes_;
  using Clave = std::tuple<int, int, long>;  // type, point of sale, number
  std::map<Clave, ComprobanteRecibido> autorizados_;
  std::map<Clave, ExportacionAutorizada> autorizadosExp_;
  std::map<Clave, int> autorizaciones_;
  // The kept state: its file (empty: none) and the writing of it, under the lock.
  QString archivoEstado_;
  QString errorEstado_;
  void Guarda();
  bool Lee(const QByteArray& datos);
  QList<std::pair<int, QString>> eventos_;
  std::optional<std::pair<int, QString>> observacion_;
  long caes_ = 0;

 private:
  RespuestaHttpPrueba Atiende(const PeticionHttp& p);
  Resultado Login(const QByteArray& cuerpo);
  QDateTime Ahora() const;
  // Whether the request's token and sign are of a ticket issued and still valid.
  bool TicketDelPedido(const QByteArray& cuerpo) const;

  struct Ticket {
    QString titular, servicio, token, sign;
    QDateTime vence;
  };
  std::function<QDateTime()> reloj_;
  void* ca_ = nullptr;  // X509*
  mutable std::mutex m_;
  std::map<QString, std::pair<QString, Operacion>> operaciones_;
  std::map<QString, Modo> fallas_;
  std::map<QString, int> pedidos_;
  std::vector<Ticket> tickets_;
  std::map<std::pair<int, int>, long> ultimos_;
  std::map<std::pair<int, int>, QString> erroresUltimos_;  // the Errors element answered instead
  std::map<std::pair<QString, QString>, QString> cotizaciones_;  // (currency, day or "")
  int logins_ = 0;
  QString rechazo_;
  std::unique_ptr<ServidorHttp> http_;

  // --- The export service: FEXGetLast_CMP, FEXGetLast_ID, FEXAuthorize ----------------------
  // FEXGetLast_CMP answers its own last numbers of the export types (19, 20, 21) and an FEXErr
  // for any other type; FEXGetLast_ID the request id of the last voucher that passed the checks.
  // FEXAuthorize checks the voucher as the service's published description asks (Auth; Cmp's
  // Id above the last request id, Fecha_cbte yyyymmdd, Cbte_Tipo 19/20/21, Punto_vta, Cbte_nro
  // last + 1, Tipo_expo 1/2/4, Permiso_existente "S"/"N" on a goods invoice and empty otherwise,
  // Dst_cmp, Cliente, Cuit_pais_cliente, Moneda_Id with a Moneda_ctz above 0 (1 for PES),
  // Imp_total equal to the items' totals, Cmps_asoc on notes only, Incoterms on goods,
  // Idioma_cbte, Items with a numeric Pro_umed, Fecha_pago on services and others,
  // CanMisMonExt "S"/"N" only on a foreign-currency invoice; every decimal "." written). A
  // voucher that passes is approved with a CAE, or refused when told to (Rechaza); one that
  // does not is answered with Resultado "R" and the FEXErr of the first check that failed.
 public:
  void UltimoExportacion(int tipo, int puntoVenta, long numero);
  long UltimoExportacionDe(int tipo, int puntoVenta) const;
  void UltimoIdExportacion(qint64 id);
  qint64 UltimoIdExportacionDe() const;
  // From now on every FEXAuthorize that passes the checks is refused with that FEXErr (code 0:
  // approved again), or approved with those Motivos_Obs.
  void RechazaExportacion(int codigo, const QString& mensaje);
  void ObservacionesExportacion(const QString& obs);
  // The body of the last FEXAuthorize received, and the CAEs given.
  QByteArray UltimoAuthorize() const;
  QStringList CaesExportacion() const;

 private:
  Resultado AutorizaExportacion(const QByteArray& cuerpo);
  std::map<std::pair<int, int>, long> ultimosExp_;
  qint64 ultimoIdExp_ = 0;
  int rechazoExpCodigo_ = 0;
  QString rechazoExpMensaje_, obsExp_;
  QByteArray ultimoAuthorize_;
  QStringList caesExp_;
  void AgregaExportacion();
};

}  // namespace qxtest
