/*
 * Authorises one electronic export voucher with the tax authority's export service and answers its
 * CAE in a ResCpteEleC. One object carries a run through a fixed list of steps: components,
 * settings, ticket and connection, then the numbering, the voucher's contents, the request and the
 * reading of its answer. A step that answers false ends the run, while a thrown error goes to the
 * error screen, whose reply decides how to go on. The request is recorded before it is sent, so
 * that a later run can find a CAE whose answer was lost; the steps that prepare or send a voucher
 * then do nothing.
 */
#include "einvoice/ExportacionARCA.h"

#include "einvoice/CodigosARCA.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "platform/vb/NumeroServicio.h"

#include <QFile>
#include <QStringList>

#include <memory>
#include <vector>

#include "common/format/DocumentoFiscal.h"
#include "common/forms/Archivos.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "einvoice/ArchivosARCA.h"
#include "einvoice/ConexionARCA.h"
#include "einvoice/ExcepcionServicio.h"
#include "einvoice/PedidosCAE.h"
#include "einvoice/XmlARCA.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"

namespace ModFacturacionElectronica {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QString kNumeracion = QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo...");

QString Dato(const QString& clave) { return ModGlobal::Cfg(clave, QStringLiteral("DATOS")).trimmed(); }


// The number passes the CUIT check when its document type is a CUIT or CUIL one.
bool CuitValidoSegunTipo(const QString& numero, const QString& tipo) {
  // The check goes by the description that the document type has in TA_TIPODOCUMENTO, not by its
  // code, so the table row decides whether the number is tested as a CUIT.
  const QString descripcion = vb::CStr(ModGlobal::Estado().DbDllPrincipal().DatosTabla(
      QStringLiteral("TA_TIPODOCUMENTO"), tipo.trimmed(), QStringLiteral("Descripcion"), QStringLiteral("Codigo")));
  return ModGlobal::ValidaCUITSegunDescripcion(numero, descripcion);
}

// --- Texts of the voucher -------------------------------------------------------------------


// One authorisation.
class Exportacion {
 public:
  // Holds `cpte` and `enlaces` by reference, so both must outlive the run; the business unit is
  // copied.
  Exportacion(clsCpteElect& cpte, const QString& unidad, bool verificacion, const EnlacesExportacion& enlaces)
      : cpte_(cpte), unidad_(unidad), verificacion_(verificacion), enlaces_(enlaces) {}

  ResCpteEleC Corre();

 private:
  // The line is kept for DetalleError as well as sent to the progress callback, which may be
  // absent.
  void Linea(const QString& texto) {
    log_ << texto;
    if (enlaces_.AgregaMensaje) enlaces_.AgregaMensaje(texto);
  }
  // Closes the last line too: "a" and "b" give "a", CRLF, "b", CRLF. An empty log gives empty
  // text, without a lone line end.
  QString Log() const { return log_.isEmpty() ? QString() : log_.join(kCRLF) + kCRLF; }
  // Answers false so that a step can fill the result and end the run in one statement, `return
  // Falla(...)`.
  bool Falla(const QString& mensaje) {
    res_.success = false;
    res_.mensaje = mensaje;
    return false;
  }
  // The export log (appended; made when missing).
  void AlLog(const QString& linea) { AgregaLineaArchivo(CarpetaRegistrosARCA() + log_nombre_, linea, false); }
  bool EsInformesDiferidos() const {
    return EsProgramaInformesDiferidos();
  }

  bool Apertura();
  bool Configuracion();
  bool Ticket();
  bool Conexion();
  bool Verificacion();
  bool UltimoNumero();
  bool Receptor();
  bool Pendientes();
  bool Numeracion();
  bool Factura();
  bool Items();
  bool Asociado();
  bool PideCae();
  bool Resultado();
  data::Tras PantallaError(const data::ErrorCapturado& e);

  clsCpteElect& cpte_;
  QString unidad_;
  bool verificacion_;
  const EnlacesExportacion& enlaces_;
  ResCpteEleC res_;
  QStringList log_;
  // Set by Apertura, the first step; AlLog needs it to name its file.
  QString log_nombre_;
  ConfiguracionARCA cfg_;
  // Empty until Configuracion has built the path, which is how PantallaError knows whether there
  // is a ticket file to remove.
  QString ticket_;
  std::shared_ptr<einvoice::WSAA> wsaa_;
  std::shared_ptr<einvoice::WSFEXv1> wsfex_;
  std::int16_t codigo_ = 0;
  // `ultimo_` is the last number the service holds for this type and point of sale. `numero_` is
  // the one to authorise: `ultimo_` + 1, unless a recovered request brings its own.
  std::int32_t ultimo_ = 0, numero_ = 0;
  // The receiver's number as LimpiaCuit leaves it. Receptor sets it, and Pendientes and Asociado
  // use it afterwards.
  QString documento_;
  QString moneda_, cotizacion_, cancela_;
  // Remembers trouble that did not end its own step, such as an item that raised an exception in
  // the component. Resultado turns it into a failure.
  bool marca_ = false;
  QString id_, cae_, vencimiento_;
  // The record of what is asked for, written before the request leaves; recovered: the voucher
  // was authorised by a request whose answer never arrived, nothing is asked again.
  PedidoCAE pedido_;
  bool recuperado_ = false;
};

// The order matters: each step relies on members that earlier ones filled, such as `codigo_` from
// UltimoNumero. False from a step does not by itself mean failure, since check mode ends that way
// with `success` true; the ending therefore looks at `res_.success`.
ResCpteEleC Exportacion::Corre() {
  const std::vector<data::Paso> pasos = {
      [this] { return Apertura(); },  [this] { return Configuracion(); }, [this] { return Ticket(); },
      [this] { return Conexion(); },  [this] { return Verificacion(); },  [this] { return UltimoNumero(); },
      [this] { return Receptor(); },  [this] { return Pendientes(); },    [this] { return Numeracion(); },
      [this] { return Factura(); },   [this] { return Items(); },         [this] { return Asociado(); },
      [this] { return PideCae(); },
      [this] { return Resultado(); }};
  const data::FinPasos fin =
      data::CorrerPasos(pasos, [this](const data::ErrorCapturado& e, int) { return PantallaError(e); });
  // PantallaError has already closed the progress and filled DetalleError, so the common ending is
  // skipped.
  if (fin == data::FinPasos::Abandonados) return res_;
  // The common ending.
  if (!res_.success) Linea(QStringLiteral("* ERROR: ") + res_.mensaje);
  if (enlaces_.TerminaAvance) enlaces_.TerminaAvance(res_.success);
  // Taken after the error line is added, so the detail handed to the caller includes it.
  res_.DetalleError = res_.success ? QString() : Log();
  return res_;
}

bool Exportacion::Apertura() {
  // The log's name, from one reading of the server's time.
  log_nombre_ = NombreLogExportacion(ModGlobal::FechaServidor());
  // The progress display is left out in the deferred reports program and while pAUTOCptes is set.
  if (!EsInformesDiferidos() && !ModGlobal::Estado().pAUTOCptes && enlaces_.MuestraAvance) enlaces_.MuestraAvance();
  ComponentesARCA& c = ComponentesARCA::Actual();
  Linea(QStringLiteral("Creando Objecto WSAA"));
  // A factory failure leaves the module reference as it was, so getting the same pointer back
  // means that no new component was made. The earlier reference must be read before the call for
  // this test to work.
  const auto anteriorWSAA = c.gWSAAExportacion;
  wsaa_ = CreaObjetoWSAAExportacion();
  if (!wsaa_ || wsaa_ == anteriorWSAA)
    return Falla(QStringLiteral("No se encuentra la biblioteca WSAA.DLL o la misma no esta registrada correctamente, "
                                "verifiquelo y vuelva a intentarlo"));
  Linea(QStringLiteral("Creando Objecto WSFEXv1"));
  const auto anteriorWSFEX = c.gWSFEXv1;
  wsfex_ = CreaObjetoWSFEXv1();
  if (!wsfex_ || wsfex_ == anteriorWSFEX)
    return Falla(QStringLiteral("No se encuentra la biblioteca WSFEXv1.DLL o la misma no esta registrada correctamente, "
                                "verifiquelo y vuelva a intentarlo"));
  return true;
}

// The export mode does not require WSFE_URL, so the service address is filled in here, once the
// authentication address is known.
bool Exportacion::Configuracion() {
  if (!LeeConfiguracionARCA(unidad_, cfg_, res_, [this](const QString& l) { Linea(l); }, ModoConexion::Exportacion))
    return false;
  cfg_.urlServicio = DireccionWSFEX(cfg_.urlWSAA);
  // The export ticket has a file of its own; its request asks for no time to live.
  ticket_ = CarpetaTickets() + cfg_.cuitPlano +
            (cfg_.modo == QLatin1String("HOMOLOGACION") ? QStringLiteral("_HOMO_EX") : QStringLiteral("_EX")) +
            QStringLiteral(".xml");
  // Both copies of the path must agree: the ticket step is given `ticket_`, and PantallaError
  // removes that same file. A cleaned CUIT of 20111111112 gives "20111111112_EX.xml", or
  // "20111111112_HOMO_EX.xml" in the test environment.
  cfg_.rutaTicket = ticket_;
  cfg_.ttl = 0;
  return true;
}

// Asks for a ticket of the service "wsfex". The domestic queries ask for "wsfe", and a ticket is
// good only for the service it was issued for, hence the separate file.
bool Exportacion::Ticket() {
  return ObtieneTicketAcceso(cfg_, *wsaa_, QStringLiteral("wsfex"), ticket_, res_, [this](const QString& l) { Linea(l); });
}

bool Exportacion::Conexion() {
  if (ConectaServicioARCA(cfg_, *wsfex_, res_, [this](const QString& l) { Linea(l); }, ModoConexion::Exportacion))
    return true;
  // Written here, while the component still holds the exception and the request and answer of the
  // failed connection.
  GrabaExcepcionServicio(*wsfex_);
  return false;
}

// Check mode: every configured point of sale, every local type and letter, asked to the export
// service; a query that failed leaves that letter as the book holds it.
bool Exportacion::Verificacion() {
  if (!verificacion_) return true;
  struct Clave {
    const char* clave;
    bool miPyme;
  };
  static const Clave kClaves[] = {{"PV_eFacturaCredito", true}, {"PV_EFACTURA", false},  {"PV_EFACTURA1", false},
                                  {"PV_EFACTURA2", false},      {"PV_EFACTURA3", false}, {"PV_EFACTURA4", false}};
  for (const Clave& k : kClaves) {
    // This overwrites the flag on the caller's voucher, because the type code below depends on it.
    // Only the first key sets it true; the others set it back to false.
    cpte_.pEsMiPyMEsFCE = k.miPyme;
    const QString pv = ModGlobal::Cfg(QString::fromLatin1(k.clave), QStringLiteral("DATOS"));
    if (pv.trimmed().isEmpty()) continue;
    for (const char* tipo : {"FC", "NC", "ND"}) {
      const QString tc = QString::fromLatin1(tipo);
      QString a, b, c, m;
      const QString x;
      for (const char* letra : {"A", "B", "M", "C"}) {
        const QString l = QString::fromLatin1(letra);
        const QString r = wsfex_->GetLastCMP(CodigoTipoCpteAFIP(tc, l, cpte_.pEsMiPyMEsFCE), pv);
        // The failed letter keeps its empty text while the others go on. If A answers 120 and B
        // fails, the callback gets "120" for A and an empty text for B, which is not the "0" of a
        // letter that has no vouchers yet.
        if (!wsfex_->Excepcion.isEmpty()) {
          GrabaExcepcionServicio(*wsfex_);
          Linea(QStringLiteral("No se pudo consultar el ultimo comprobante Suc: ") + pv + QStringLiteral(" Letra ") + l +
                QStringLiteral(" TC: ") + tc + QStringLiteral(" (se deja la numeracion local): ") + wsfex_->errMsg);
          continue;
        }
        const QString ultimo = r.isNull() || r.isEmpty() ? QStringLiteral("0") : r;
        Linea(QStringLiteral("Ultimo Comprobante: ") + ultimo + QStringLiteral(" Suc: ") + pv + QStringLiteral(" Letra ") + l +
              QStringLiteral(" TC: ") + tc);
        // One answered query is enough for the check to count as successful. `UltimoNumero` ends
        // up with the last answer received, not the highest.
        res_.success = true;
        res_.UltimoNumero = ultimo;
        if (l == QLatin1String("A")) a = ultimo;
        if (l == QLatin1String("B")) b = ultimo;
        if (l == QLatin1String("M")) m = ultimo;
        if (l == QLatin1String("C")) c = ultimo;
      }
      if (enlaces_.VerificaTalonariosFE) enlaces_.VerificaTalonariosFE(tc, pv, unidad_, a, b, c, m, x, false);
    }
    // These two types are not asked to the service: they are passed with "0" for each letter and
    // the last argument true.
    for (const char* tipo : {"CBCT", "CBFP"})
      if (enlaces_.VerificaTalonariosFE)
        enlaces_.VerificaTalonariosFE(QString::fromLatin1(tipo), pv, unidad_, QStringLiteral("0"), QStringLiteral("0"),
                                      QStringLiteral("0"), QStringLiteral("0"), QString(), true);
  }
  // False ends the run here, so that a check never goes on to number or authorise the voucher.
  return false;
}

bool Exportacion::UltimoNumero() {
  codigo_ = CodigoTipoCpteAFIP(cpte_.TC, cpte_.Letra, cpte_.pEsMiPyMEsFCE);
  const QString r = wsfex_->GetLastCMP(codigo_, cpte_.Sucursal);
  // An empty answer counts as 0, so the first voucher of a point of sale is expected to be number
  // 1.
  ultimo_ = r.isEmpty() ? 0 : vb::CLng(vb::Variant(r));
  Linea(QStringLiteral("Ult. Comprobante: ") + QString::number(ultimo_));
  // Does nothing unless the component reports an exception, so it can stand before the test.
  GrabaExcepcionServicio(*wsfex_);
  if (!wsfex_->Excepcion.isEmpty()) return Falla(wsfex_->errMsg);
  return true;
}

bool Exportacion::Receptor() {
  documento_ = einvoice::LimpiaCuit(cpte_.nroDocCliente);
  // Only document type code 80 is checked; a receiver with another type goes on with the number as
  // cleaned.
  if (CodigoTipoDocAFIP(cpte_.tipoDocCliente) == 80 && !CuitValidoSegunTipo(documento_, cpte_.tipoDocCliente)) {
    res_.Cae.clear();
    res_.vtoCae.clear();
    return Falla(QStringLiteral("El Cuit informado no es valido, verifiquelo y vuelva a intentarlo"));
  }
  return true;
}

// Looks for earlier requests whose outcome is unknown before a new one is made. It must run before
// Numeracion: if number 42 was authorised but its answer was lost, the service now reports 42 as
// the last, and Numeracion would expect 43 and refuse the voucher. Recovery takes number, CAE and
// expiry from the record instead.
bool Exportacion::Pendientes() {
  pedido_ = PedidoDeComprobante(QStringLiteral("wsfex"), cfg_, cpte_, codigo_, CodigoTipoDocAFIP(cpte_.tipoDocCliente),
                                documento_);
  const bool silencioso = EsInformesDiferidos() || EsProgramaVisorComprobantes() || ModGlobal::Estado().pAUTOCptes;
  const RevisionPedidosCAE r = RevisaPedidosCAE(
      pedido_,
      [this](const PedidoCAE& p) {
        ConsultaPedidoCAE c;
        // Type, point of sale and number come from the recorded request under review, not from the
        // voucher now being authorised.
        c.respondio = wsfex_->GetCMP(p.tipoAFIP, QString::number(p.puntoVenta), p.numero);
        GrabaExcepcionServicio(*wsfex_);
        c.excepcion = wsfex_->Excepcion;
        c.comprobante = wsfex_->Consultado;
        if (!wsfex_->errMsg.isEmpty()) c.errores << wsfex_->errMsg;
        // The service answered and holds no such voucher.
        c.noExiste = c.respondio && !c.comprobante.hallado && !wsfex_->ErrCode.isEmpty();
        return c;
      },
      [this](const QString& t) { Linea(t); }, silencioso);
  // A review that does not end well stops the run, so no second request is sent while the first is
  // unresolved.
  if (!r.ok) return Falla(r.mensaje);
  if (r.recuperado) {
    recuperado_ = true;
    pedido_ = r.pedido;
    numero_ = r.pedido.numero;
    cae_ = r.pedido.cae;
    vencimiento_ = r.pedido.vencimiento;
  }
  return true;
}

bool Exportacion::Numeracion() {
  if (recuperado_) return true;
  numero_ = vb::CLng(vb::Variant(cpte_.Numero));
  // The deferred reports program takes the next number whatever the voucher carries.
  if (EsInformesDiferidos()) {
    numero_ = ultimo_ + 1;
    return true;
  }
  // The voucher must carry exactly the next number. With 41 as the last one, 42 passes; 45 stores
  // 42 in the local numbering, reports 41 in `UltimoNumero` and fails, so that the operator's next
  // attempt can start from the corrected number.
  if (numero_ != ultimo_ + 1) {
    res_.UltimoNumero = QString::number(ultimo_);
    QString letra = cpte_.Letra, sql;
    ast::GrabaUltimoNroComprobante(cpte_.TC, QStringLiteral("VENTAS"), cpte_.Sucursal, QString::number(ultimo_ + 1), letra,
                                   false, sql, false);
    return Falla(kNumeracion);
  }
  return true;
}

bool Exportacion::Factura() {
  if (recuperado_) return true;
  const QString total = vb::TextoNumeroServicio(cpte_.importeTotal);
  moneda_ = cpte_.idMonedaAFIP;
  cotizacion_ = vb::NormalizaNumeroServicio(cpte_.cotizacionMonedaAFIP);
  Linea(QStringLiteral("Moneda: ") + moneda_);
  Linea(QStringLiteral("Tipo de Cambio: ") + cotizacion_);
  QString permiso = QStringLiteral("N");
  const std::int64_t tipoExpo = cpte_.tipoExportacion.RoundToUnits();
  // The permit field is "N" or blank. Code 19 with export type 1 sends "N"; the same code with
  // type 2 or 4 sends it blank, as do codes 20 and 21 with any export type.
  if (codigo_ == 20 || codigo_ == 21 || tipoExpo == 2 || tipoExpo == 4) permiso.clear();
  QString fechaPago;
  if (!cpte_.fechaPagoExportacion.isEmpty()) {
    // A blank payment date is sent blank, while one that cannot be read fails here, before the
    // component is called.
    const auto fecha = vb::ParseDate(cpte_.fechaPagoExportacion.trimmed());
    if (!fecha)
      return Falla(QStringLiteral("La fecha de pago de la exportacion no es valida: ") + cpte_.fechaPagoExportacion);
    fechaPago = vb::Format(vb::Variant(*fecha), QStringLiteral("yyyymmdd"));
  }
  // "S" only for code 19 in a currency other than "PES"; in other cases the field stays blank. It
  // is a member so that Resultado's predecessors share one value, and the failure text below
  // depends on it.
  cancela_ = !vb::Igual(moneda_, QStringLiteral("PES")) && codigo_ == 19 ? QStringLiteral("S") : QString();
  bool creada = false;
  QString errorCreacion;
  try {
    creada = wsfex_->CrearFactura(codigo_, cpte_.Sucursal, numero_, cpte_.fechaComprobante, total, cpte_.tipoExportacion,
                                  permiso, cpte_.paisDestino, cpte_.NombreCliente, cpte_.cuitPaisCliente,
                                  cpte_.domicilioCliente, cpte_.idImpositivo, moneda_, cotizacion_,
                                  QStringLiteral("Sin Observaciones"), QStringLiteral("Sin Observaciones"),
                                  QStringLiteral("Efectivo"), cpte_.incoterm, 1, QString(), fechaPago, cancela_);
  } catch (const std::exception& e) {
    errorCreacion = data::ErrorCapturado::De(e).descripcion;
    // A thrown error without a description becomes a blank, because the tests below take an empty
    // text to mean that nothing was thrown. The blank is trimmed away again before a message is
    // chosen.
    if (errorCreacion.isEmpty()) errorCreacion = QStringLiteral(" ");
  }
  GrabaExcepcionServicio(*wsfex_);
  if (!errorCreacion.isEmpty() || !creada || !wsfex_->Excepcion.isEmpty()) {
    // This message is only for a thrown error while "S" was being sent; a plain refusal by the
    // component keeps its own text.
    if (!errorCreacion.isEmpty() && cancela_ == QLatin1String("S"))
      return Falla(QStringLiteral("La version instalada de WSFEXv1 no permite informar CanMisMonExt. Actualice WSFEXv1 "
                                  "antes de emitir la factura de exportacion en moneda extranjera."));
    // The first text that is not blank wins: the component's exception, then the thrown error,
    // then the fixed sentence.
    QString mensaje = wsfex_->Excepcion;
    if (mensaje.trimmed().isEmpty()) mensaje = errorCreacion.trimmed();
    if (mensaje.isEmpty()) mensaje = QStringLiteral("No se pudo preparar la factura electronica de exportacion.");
    return Falla(mensaje);
  }
  marca_ = false;
  return true;
}

bool Exportacion::Items() {
  if (recuperado_) return true;
  if (cpte_.itemsFactura.isEmpty()) return true;
  const QStringList items = cpte_.itemsFactura.split(QLatin1Char('@'));
  // Each item ends in "@", so splitting leaves one part too many: "x@y@" gives "x", "y" and an
  // empty part. The loop stops before that last part.
  for (qsizetype i = 0; i + 1 < items.size(); ++i) {
    const QStringList f = items.at(i).split(QLatin1Char('|'));
    // Fields 0 to 6 are read below, so a shorter item is raised as a run-time error that names its
    // position, counted from 1, and ends in PantallaError.
    if (f.size() < 7)
      throw vb::VbError(vb::ErrSubscriptOutOfRange, vb::ErrorText(vb::ErrSubscriptOutOfRange) +
                                                        QStringLiteral(" (item %1 de la factura de exportacion)").arg(i + 1));
    // The fifth field goes before the fourth: the item text holds them in the opposite order from
    // the call.
    wsfex_->AgregarItem(f.at(0), f.at(1), f.at(2), f.at(4), f.at(3), f.at(5), f.at(6));
    if (!wsfex_->Excepcion.isEmpty()) {
      marca_ = true;
      Linea(wsfex_->Traceback);
    }
  }
  return true;
}

bool Exportacion::Asociado() {
  if (recuperado_) return true;
  // Code 19 never carries an associated voucher, and the others do so only when the voucher names
  // one.
  if (cpte_.TCAplicacion.trimmed().isEmpty() || codigo_ == 19) return true;
  const std::int16_t asociado = CodigoTipoCpteAFIP(cpte_.TCAplicacion, cpte_.Letra, cpte_.pEsMiPyMEsFCE);
  // With codes 20 and 21 the associated voucher is identified by the issuer's own CUIT, otherwise
  // by the receiver's document.
  const QString cuit = codigo_ == 20 || codigo_ == 21 ? cfg_.cuit : documento_;
  wsfex_->AgregarCmpAsoc(asociado, cpte_.SucursalAplicacion, cpte_.NumeroAplicacion, cuit);
  return true;
}

bool Exportacion::PideCae() {
  if (recuperado_) return true;
  const QString ultimoId = wsfex_->GetLastID();
  // A service that could not be asked is a failure like any other of the service, not a run-time
  // error: that would drop the access ticket, which the authentication service would not replace
  // while it is still valid.
  if (!wsfex_->Excepcion.isEmpty()) {
    GrabaExcepcionServicio(*wsfex_);
    return Falla(wsfex_->Excepcion);
  }
  // The request has its own sequence, apart from the voucher number: a last id of 1500 makes this
  // one 1501. Going through Currency allows ids beyond the 32-bit range.
  const qint64 id = vb::CCur(vb::Variant(ultimoId)).RoundToUnits() + 1;
  id_ = QString::number(id);
  // From here a failure of the request is read from `Excepcion` by Resultado, which switches the
  // setting on again after reading the answer.
  wsfex_->LanzarExcepciones = false;
  // What is asked is recorded, durably, before the request leaves.
  pedido_.numero = numero_;
  pedido_.id = id_;
  QString errorRegistro;
  // Without the record, a lost answer would leave nothing for Pendientes to look up in a later
  // run, so the request is not sent.
  if (!RegistraPedidoCAE(pedido_, errorRegistro))
    return Falla(QStringLiteral("No se pudo registrar el pedido de autorizacion antes de enviarlo (") + errorRegistro +
                 QStringLiteral("). No se pidio la autorizacion a ARCA."));
  Linea(QStringLiteral("Solicitando Cae"));
  cae_ = wsfex_->Authorize(id);
  vencimiento_ = wsfex_->vencimiento;
  // An answer that says the voucher was not authorised: nothing is pending. Without an answer the
  // record stays.
  if (cae_.isEmpty() && wsfex_->Excepcion.isEmpty() && !wsfex_->resultado.isEmpty()) BorraPedidoCAE(pedido_);
  // What the service answered is kept at once, so that a CAE given is never lost here.
  if (!cae_.isEmpty()) {
    // Arguments fill the lowest free marker first, so their order must follow the numbering: the
    // first call takes %1 to %3, the next three one each, and the last %7 and %8.
    AlLog(QStringLiteral("%1 CAE %2 Vto %3 Tipo %4 PtoVta %5 Nro %6 Id %7 Resultado %8")
              .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), cae_, wsfex_->vencimiento)
              .arg(codigo_)
              .arg(cpte_.Sucursal)
              .arg(numero_)
              .arg(id_, wsfex_->resultado));
    QString respuesta = QuitaCredencialesXML(wsfex_->XMLResponse);
    // Line ends become blanks so that the whole answer takes a single line of the log.
    respuesta.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    AlLog(QStringLiteral("RESP: ") + respuesta);
  }
  Linea(QStringLiteral("Verificando"));
  return true;
}

bool Exportacion::Resultado() {
  // A recovered voucher returns before the tests below, since the component then holds the answer
  // of a query and not that of an authorisation.
  if (recuperado_) {
    Linea(QStringLiteral("CAE Obtenido: ") + cae_);
    res_.success = true;
    res_.mensaje.clear();
    res_.Cae = cae_;
    res_.vtoCae = vencimiento_;
    return true;
  }
  // The traceback is preferred as the fuller text, with the exception standing in when it is
  // empty. Credentials are removed for the log file.
  if (!wsfex_->Excepcion.isEmpty()) {
    AlLog(QuitaCredencialesXML(wsfex_->Traceback.isEmpty() ? wsfex_->Excepcion : wsfex_->Traceback));
    marca_ = true;
    Linea(wsfex_->Traceback.isEmpty() ? wsfex_->Excepcion : wsfex_->Traceback);
  }
  if (wsfex_->ErrCode != QLatin1String("0") && !wsfex_->errMsg.isEmpty()) {
    marca_ = true;
    AlLog(wsfex_->errMsg);
    Linea(QStringLiteral("Error de AFIP : ") + wsfex_->errMsg);
  }
  // Approval takes both a result of "A" and a CAE; either one missing marks the run as failed.
  // With both present, an observation other than "00" is only logged as a warning and the CAE
  // stands.
  if (wsfex_->resultado != QLatin1String("A") || cae_.isEmpty()) {
    marca_ = true;
    Linea(QStringLiteral("No se asignó CAE (Rechazado). Observación (motivos): ") + wsfex_->Obs);
  } else if (!wsfex_->Obs.isEmpty() && wsfex_->Obs != QLatin1String("00")) {
    Linea(QStringLiteral("Se asignó CAE pero con advertencias. Observación (motivos): ") + wsfex_->Obs);
  }
  wsfex_->LanzarExcepciones = true;
  // The message holds only the component's exception. Reasons given by the service are in the
  // lines logged above, which reach the caller through DetalleError.
  if (marca_) return Falla(wsfex_->Excepcion);
  Linea(QStringLiteral("CAE Obtenido: ") + cae_);
  if (!cae_.isEmpty()) {
    res_.success = true;
    res_.mensaje.clear();
    res_.Cae = cae_;
    res_.vtoCae = vencimiento_;
    return true;
  }
  const QString respuesta = TextoRespuestaUTF8(vb::Variant(wsfex_->XMLResponse));
  QString eventos;
  const QString errores = MensajesRespuestaARCA(respuesta, eventos);
  const QString ruta = GrabaUltimoRechazo(QStringLiteral("WSFEXv1"), wsfex_->XMLRequest, respuesta);
  if (!errores.isEmpty()) Linea(kCRLF + QStringLiteral("Respuesta de ARCA:") + kCRLF + errores);
  if (!eventos.isEmpty()) Linea(QStringLiteral("Avisos informativos de ARCA:") + kCRLF + eventos);
  if (!ruta.isEmpty()) Linea(QStringLiteral("(Detalle tecnico del envio guardado en ") + ruta + QStringLiteral(")"));
  return false;
}

// Handles an error thrown by any step. It closes the progress and fills DetalleError itself
// because Corre returns at once when the run is abandoned. The saved ticket is removed so that the
// next attempt logs in anew, and the operator's answer decides how the run goes on.
data::Tras Exportacion::PantallaError(const data::ErrorCapturado& e) {
  Linea(e.descripcion);
  Linea(QString(53, QLatin1Char('*')));
  Linea(QStringLiteral("* Verifique la ruta del certificado y clave"));
  Linea(QStringLiteral("* ") + cfg_.rutaCertificado);
  Linea(QStringLiteral("* ") + cfg_.rutaClave);
  Linea(QStringLiteral("* Verifique si esta en modo Homologado o Produccion "));
  Linea(QStringLiteral("* Verifique el CUIT ") + cfg_.cuit);
  Linea(QStringLiteral("* "));
  Linea(QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *"));
  if (enlaces_.TerminaAvance) enlaces_.TerminaAvance(false);
  res_.success = false;
  res_.DetalleError = Log();
  if (!ticket_.isEmpty() && ModGlobal::ExisteArchivo(ticket_)) QFile::remove(ticket_);
  const int respuesta = ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, QStringLiteral("Aviso al operador!!"));
  return data::TrasDeRespuesta(respuesta);
}

}  // namespace

// The setting WSFEX_URL wins when it is not blank. Otherwise the authentication address decides:
// one containing "homo" in any letter case selects the test service, so both addresses belong to
// the same environment.
QString DireccionWSFEX(const QString& urlWSAA) {
  const QString propia = Dato(QStringLiteral("WSFEX_URL"));
  if (!propia.isEmpty()) return propia;
  return urlWSAA.contains(QLatin1String("homo"), Qt::CaseInsensitive) ? kWSFEXHomologacion : kWSFEXProduccion;
}

// The parts are written without leading zeros and without the hour: minute 7 and second 9 end the
// name in "79". A run whose file already exists adds to it.
QString NombreLogExportacion(const QDateTime& momento) {
  const QDate d = momento.date();
  const QTime t = momento.time();
  return QStringLiteral("FC_EXPORTACION_%1%2%3%4%5.log").arg(d.day()).arg(d.month()).arg(d.year()).arg(t.minute()).arg(t.second());
}

ResCpteEleC AutorizaComprobanteExportacion(clsCpteElect& cpte, QString& unidadNegocio, bool& modoVerificacion,
                                           const EnlacesExportacion& enlaces) {
  // A new object for each call, so no number, CAE or mark from an earlier voucher can carry over.
  Exportacion e(cpte, unidadNegocio, modoVerificacion, enlaces);
  return e.Corre();
}

}  // namespace ModFacturacionElectronica
