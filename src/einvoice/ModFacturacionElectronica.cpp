#include "einvoice/ModFacturacionElectronica.h"

#include <QFile>
#include <cstdlib>
#include <optional>
#include <vector>

#include "common/format/DocumentoFiscal.h"
#include "common/forms/Archivos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "einvoice/ArchivosARCA.h"
#include "einvoice/CodigosARCA.h"
#include "einvoice/ConexionARCA.h"
#include "einvoice/ExcepcionServicio.h"
#include "einvoice/ExportacionARCA.h"
#include "einvoice/ModEstadoARCA.h"
#include "einvoice/PedidosCAE.h"
#include "einvoice/ProgresoARCA.h"
#include "einvoice/TalonariosFE.h"
#include "einvoice/VerificacionNumeracionFE.h"
#include "einvoice/XmlARCA.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/NumeroServicio.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"

namespace ModFacturacionElectronica {

namespace {

const QString kCRLF = QStringLiteral("\r\n");


bool EsEjecutable(const QString& nombre) {
  return !nombre.trimmed().isEmpty() && vb::Igual(ModGlobal::NombreEjecutable(), nombre.trimmed());
}

// The document types of the session's database, as the CUIT check reads them.
class TiposDocumentoARCA : public ModGlobal::TiposDocumento {
 public:
  std::optional<QString> Descripcion(const QString& codigo) override {
    const vb::Variant d = ModGlobal::Estado().DbDllPrincipal().DatosTabla(
        QStringLiteral("TA_TIPODOCUMENTO"), codigo.trimmed(), QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"),
        vb::Variant(8), QString(), true, true);
    if (d.IsNull() || d.IsEmpty() || vb::CStr(d).isEmpty()) return std::nullopt;
    return vb::CStr(d);
  }
  QList<QPair<QString, QString>> Todos() override { return {}; }
};

// Money rounded to two decimals (half to even), as the service texts write it.
vb::Currency Redondea2(vb::Currency valor) {
  return vb::LeeNumeroServicio(vb::TextoNumeroServicio(valor, 2)).value_or(vb::Currency());
}

QString Formato00(vb::Currency valor) { return vb::Format(vb::Variant(valor), QStringLiteral("0.00")); }

// One authorisation: its state and its steps.
class Autorizacion {
 public:
  Autorizacion(clsCpteElect& cpte, const QString& unidad, bool verificacion)
      : cpte_(cpte), unidad_(unidad), verificacion_(verificacion), progreso_(ProgresoARCA::Actual()) {
    silencioso_ = EsProgramaInformesDiferidos() || EsProgramaVisorComprobantes() || ModGlobal::Estado().pAUTOCptes;
  }

  ResCpteEleC Ejecuta();

 private:
  enum Paso { kVentana, kComponentes, kConfiguracion, kTicket, kConexion, kUltimo, kDocumento, kPendientes, kNumero,
              kCotizacion, kComprobante, kCae, kResultado, kPasos };

  void Linea(const QString& t) { progreso_.AgregaMensaje(t); }
  Progreso Lineas() {
    return [this](const QString& t) { Linea(t); };
  }
  bool Falla(const QString& mensaje, bool sinCae = false) {
    res_.success = false;
    res_.mensaje = mensaje;
    if (sinCae) {
      res_.Cae.clear();
      res_.vtoCae.clear();
    }
    return false;
  }
  bool Corre(int paso);
  data::Tras PantallaError(const data::ErrorCapturado& e);

  bool UltimoAutorizado();
  bool Documento();
  bool Pendientes();
  bool Numero();
  bool Cotizacion();
  bool Comprobante();
  bool SolicitaCae();
  bool Resultado();

  clsCpteElect& cpte_;
  QString unidad_;
  bool verificacion_;
  ProgresoARCA& progreso_;
  bool silencioso_ = false;
  ResCpteEleC res_;
  ConfiguracionARCA cfg_;
  std::shared_ptr<einvoice::WSAA> wsaa_;
  std::shared_ptr<einvoice::WSFEv1> wsfe_;
  int siguiente_ = -1;
  bool reintentado_ = false;
  bool abandonada_ = false;

  std::int16_t tipoCpte_ = 0;
  std::int32_t ultimo_ = 0;
  std::int16_t concepto_ = 0;
  std::int16_t tipoDoc_ = 0;
  QString nroDoc_;
  std::int32_t numero_ = 0;
  QString moneda_, cotizacionTexto_;
  vb::Currency cotizacionOficial_;
  QString condicionIVA_;
  QString cae_, vencimiento_;
  // The record of what this authorisation asks for, written before the request leaves.
  PedidoCAE pedido_;
};

ResCpteEleC Autorizacion::Ejecuta() {
  const data::Manejador manejador = [this](const data::ErrorCapturado& e, int) { return PantallaError(e); };
  int paso = kVentana;
  while (paso < kPasos) {
    siguiente_ = paso + 1;
    const int actual = paso;
    const bool sigue = data::CorrerPaso([this, actual] { return Corre(actual); }, manejador);
    if (abandonada_) return res_;
    if (!sigue) break;
    paso = siguiente_;
  }
  // What the service's last call found is the status the window shows.
  if (wsaa_ && !verificacion_) {
    bool respondio = res_.success;
    if (!respondio) {
      respondio = true;
      for (const einvoice::ComponenteWS* c : {static_cast<einvoice::ComponenteWS*>(wsaa_.get()),
                                              static_cast<einvoice::ComponenteWS*>(wsfe_.get())})
        if (c && !c->Excepcion.isEmpty() && !c->FallaServicio) respondio = false;
    }
    ModEstadoARCA::AnotaLlamadaARCA(respondio, res_.mensaje);
  }
  // The common ending.
  if (res_.success) {
    progreso_.Cierra();
  } else {
    Linea(QStringLiteral("* ERROR: ") + res_.mensaje);
    progreso_.MuestraCerrar();
  }
  res_.DetalleError = progreso_.Texto();
  return res_;
}

bool Autorizacion::Corre(int paso) {
  switch (paso) {
    case kVentana:
      progreso_.Empieza(!silencioso_);
      return true;
    case kComponentes:
      if (!CreaComponentesARCA(res_, Lineas())) return false;
      wsaa_ = ComponentesARCA::Actual().gWSAA;
      wsfe_ = ComponentesARCA::Actual().gWSFEv1;
      return true;
    case kConfiguracion:
      return LeeConfiguracionARCA(unidad_, cfg_, res_, Lineas());
    case kTicket:
      return ObtieneTicketAcceso(cfg_, *wsaa_, QStringLiteral("wsfe"), cfg_.rutaTicket, res_, Lineas());
    case kConexion:
      if (ConectaServicioARCA(cfg_, *wsfe_, res_, Lineas())) return true;
      GrabaExcepcionServicio(*wsfe_);
      return false;
    case kUltimo:
      return UltimoAutorizado();
    case kDocumento:
      return Documento();
    case kPendientes:
      return Pendientes();
    case kNumero:
      return Numero();
    case kCotizacion:
      return Cotizacion();
    case kComprobante:
      return Comprobante();
    case kCae:
      return SolicitaCae();
    case kResultado:
      return Resultado();
    default:
      return false;
  }
}

bool Autorizacion::UltimoAutorizado() {
  if (verificacion_) {
    // Check mode: every electronic point of sale's books brought in step; nothing is authorised.
    VerificaNumeracionPuntosDeVenta(cpte_, unidad_, *wsfe_, res_, Lineas());
    return false;
  }
  tipoCpte_ = CodigoTipoCpteAFIP(cpte_.TC, cpte_.Letra, cpte_.pEsMiPyMEsFCE);
  const QString texto = wsfe_->CompUltimoAutorizado(tipoCpte_, cpte_.Sucursal);
  ultimo_ = texto.trimmed().isEmpty() ? 0 : vb::CLng(vb::Variant(texto.trimmed()));
  Linea(QStringLiteral("Ult. Comprobante: ") + QString::number(ultimo_));
  GrabaExcepcionServicio(*wsfe_);
  if (!wsfe_->Excepcion.isEmpty()) return Falla(wsfe_->Excepcion);
  bool errores = false, token = false;
  for (const QString& e : wsfe_->ERRORES) {
    errores = true;
    Linea(e);
    if (e.contains(QLatin1String("ValidacionDeToken"), Qt::CaseInsensitive)) token = true;
  }
  if (errores && token && !reintentado_) {
    reintentado_ = true;
    if (QFile::exists(cfg_.rutaTicket)) QFile::remove(cfg_.rutaTicket);
    Linea(QStringLiteral("Token invalido: se borro el ticket de acceso guardado, se pide uno nuevo"));
    siguiente_ = kTicket;
    return true;
  }
  if (errores) return Falla(wsfe_->Excepcion);
  return true;
}

bool Autorizacion::Documento() {
  concepto_ = cpte_.concepto;
  const DocumentoReceptor receptor = DocumentoReceptorAFIP(cpte_.tipoDocCliente, cpte_.nroDocCliente);
  tipoDoc_ = receptor.tipo;
  nroDoc_ = receptor.numero;
  TiposDocumentoARCA tipos;
  if (tipoDoc_ == 80 && !ModGlobal::ValidaCUIT(nroDoc_, cpte_.tipoDocCliente, tipos))
    return Falla(QStringLiteral("El Cuit informado no es valido, verifiquelo y vuelva a intentarlo"), true);
  return true;
}

// What this workstation asked for before and never learnt the outcome of: the authority is asked
// about each such voucher before anything else is requested.
bool Autorizacion::Pendientes() {
  pedido_ = PedidoDeComprobante(QStringLiteral("wsfe"), cfg_, cpte_, tipoCpte_, tipoDoc_, nroDoc_);
  const RevisionPedidosCAE r = RevisaPedidosCAE(
      pedido_,
      [this](const PedidoCAE& p) {
        ConsultaPedidoCAE c;
        c.respondio = wsfe_->CompConsultar(p.tipoAFIP, QString::number(p.puntoVenta), p.numero);
        GrabaExcepcionServicio(*wsfe_);
        c.excepcion = wsfe_->Excepcion;
        c.comprobante = wsfe_->Consultado;
        for (const QString& e : wsfe_->ERRORES) {
          c.errores << e;
          if (e.startsWith(QLatin1String("602"))) c.noExiste = true;
        }
        return c;
      },
      Lineas(), silencioso_);
  if (!r.ok) return Falla(r.mensaje);
  if (r.recuperado) {
    cae_ = r.pedido.cae;
    vencimiento_ = r.pedido.vencimiento;
    numero_ = r.pedido.numero;
    pedido_ = r.pedido;
    siguiente_ = kResultado;
  }
  return true;
}

bool Autorizacion::Numero() {
  numero_ = vb::CLng(vb::Variant(cpte_.Numero));
  if (EsProgramaInformesDiferidos()) {
    numero_ = ultimo_ + 1;
    return true;
  }
  if (numero_ == ultimo_ + 1) return true;
  res_.UltimoNumero = QString::number(ultimo_);
  QString letra = cpte_.Letra, sql;
  ast::GrabaUltimoNroComprobante(cpte_.TC, QStringLiteral("VENTAS"), cpte_.Sucursal, QString::number(ultimo_ + 1), letra,
                                 false, sql, false);
  return Falla(kMensajeErrorNumeracion);
}

bool Autorizacion::Cotizacion() {
  moneda_ = cpte_.idMonedaAFIP;
  cotizacionTexto_ = vb::NormalizaNumeroServicio(cpte_.cotizacionMonedaAFIP, 2);
  Linea(QStringLiteral("Moneda: ") + moneda_);
  Linea(QStringLiteral("Tipo de Cambio: ") + cotizacionTexto_);
  cotizacionOficial_ = vb::Currency();
  const QString moneda = moneda_.trimmed();
  if (moneda.isEmpty() || vb::Igual(moneda, QStringLiteral("PES"))) return true;
  Linea(QStringLiteral("Consultando cotizacion oficial ARCA..."));
  // A query that fails counts as no answer: the voucher then goes with its own rate.
  const auto consulta = [this, &moneda](const QString& fecha) {
    QString r;
    data::IgnoraErrores([&] { r = wsfe_->ParamGetCotizacion(moneda, fecha).trimmed(); });
    return r;
  };
  const auto positiva = [](const QString& t) {
    const std::optional<vb::Currency> v = vb::LeeNumeroServicio(t);
    return v && *v > vb::Currency() ? *v : vb::Currency();
  };
  QString respuesta;
  const QString fecha = cpte_.fechaComprobante.trimmed();
  if (!fecha.isEmpty() && fecha != vb::Clock::Actual().Now().date().toString(QStringLiteral("yyyyMMdd")))
    respuesta = consulta(fecha);
  if (!(positiva(respuesta) > vb::Currency())) respuesta = consulta(QString());
  cotizacionOficial_ = positiva(respuesta);
  const vb::Currency propia = vb::LeeNumeroServicio(cotizacionTexto_).value_or(vb::Currency());
  if (cotizacionOficial_ > vb::Currency()) {
    Linea(QStringLiteral("Cotizacion oficial ARCA: ") + Formato00(cotizacionOficial_));
    vb::Currency diferencia = propia - cotizacionOficial_;
    if (diferencia < vb::Currency()) diferencia = -diferencia;
    if (diferencia > vb::Currency(1))
      return Falla(QStringLiteral("La cotizacion del comprobante (") + Formato00(propia) +
                   QStringLiteral(") no coincide con la cotizacion oficial de ARCA para ") + moneda_ + QStringLiteral(" (") +
                   Formato00(cotizacionOficial_) + QStringLiteral(").") + kCRLF + QStringLiteral("ARCA solo acepta entre ") +
                   Formato00(cotizacionOficial_ - vb::Currency(1)) + QStringLiteral(" y ") +
                   Formato00(cotizacionOficial_ + vb::Currency(1)) +
                   QStringLiteral(". Corrija la cotizacion y vuelva a grabar. No se envio nada a ARCA."));
  } else {
    Linea(QStringLiteral("No se pudo obtener la cotizacion oficial de ARCA; se envia igual."));
  }
  return true;
}

bool Autorizacion::Comprobante() {
  const clsCpteElect& c = cpte_;
  const bool letraC = vb::Igual(c.Letra, QStringLiteral("C"));
  const auto texto = [](vb::Currency v) { return vb::TextoNumeroServicio(v, 2); };
  const vb::Currency iva = c.importeIva1 + c.importeIva2 + c.importeIva3 + c.importeIva4;
  const vb::Currency tributos =
      c.importeImpuestosInternos + c.importePercepciones + c.importePercepcionesIVA + c.importePercepcionesElegible;
  wsfe_->CrearFactura(concepto_, tipoDoc_, nroDoc_, tipoCpte_, c.Sucursal, numero_, numero_, texto(c.importeTotal),
                      letraC ? QStringLiteral("0") : texto(c.importeNetoNoGravado),
                      texto(letraC ? c.importeNetoGravado + c.importeNetoNoGravado : c.importeNetoGravado), texto(iva),
                      texto(tributos), texto(c.importeOperacionesExentas), c.fechaComprobante, c.fechaVencimientoPago,
                      c.fechaServicioDesde, c.fechaServicioHasta, moneda_, cotizacionTexto_, 0);
  // The voucher a note applies to.
  if (!c.TCAplicacion.trimmed().isEmpty()) {
    const std::int16_t asociado = CodigoTipoCpteAFIP(c.TCAplicacion, c.Letra, c.pEsMiPyMEsFCE);
    if (asociado == 201) {
      wsfe_->AgregarCmpAsoc(asociado, c.SucursalAplicacion, c.NumeroAplicacion, cfg_.cuitPlano, c.FechaAplicacion);
    } else {
      QString cuit = cfg_.cuitPlano;
      if (cuit.size() > 11) cuit = vb::CStr(vb::Variant(vb::Val(cuit)));
      if (cuit.size() > 11) cuit = cuit.left(11);
      wsfe_->AgregarCmpAsoc(asociado, c.SucursalAplicacion, c.NumeroAplicacion, cuit);
    }
  }
  // SME credit invoices.
  if (c.pEsMiPyMEsFCE) {
    if (!c.CbuEmisor.trimmed().isEmpty()) wsfe_->AgregarOpcional(2101, c.CbuEmisor);
    if (!c.CbuAliasEmisor.trimmed().isEmpty()) wsfe_->AgregarOpcional(2102, c.CbuAliasEmisor);
    if (tipoCpte_ == 203 || tipoCpte_ == 208 || tipoCpte_ == 213)
      wsfe_->AgregarOpcional(22, c.AplicacionMiPymeRechazado ? QStringLiteral("S") : QStringLiteral("N"));
    if (tipoCpte_ == 201 || tipoCpte_ == 206 || tipoCpte_ == 211) {
      Linea(QStringLiteral("Sistema de Transmision MiPymeFCE = '") + c.SistemaDeTransmisionMiPymeFCE + QLatin1Char('\''));
      wsfe_->AgregarOpcional(27, c.SistemaDeTransmisionMiPymeFCE.trimmed());
    }
  }
  // VAT lines.
  const struct {
    vb::Currency base, importe, alicuota;
  } lineas[] = {{c.importeNetoGravadoBI1, c.importeIva1, c.AlicIva1},
                {c.importeNetoGravadoBI2, c.importeIva2, c.AlicIva2},
                {c.importeNetoGravadoBI3, c.importeIva3, c.AlicIva3},
                {c.importeNetoGravadoBI4, c.importeIva4, c.AlicIva4}};
  for (int n = 0; n < 4; ++n) {
    if (lineas[n].importe == vb::Currency()) continue;
    Linea(QStringLiteral("Agregando tasa de IVA ") + QString::number(n + 1));
    wsfe_->AgregarIva(CodigoAlicuotaIVAAFIP(lineas[n].alicuota.ToDouble()), Redondea2(lineas[n].base), lineas[n].importe);
  }
  if (iva == vb::Currency() && c.importeNetoGravado > vb::Currency() && !letraC)
    wsfe_->AgregarIva(CodigoAlicuotaIVAAFIP(0), Redondea2(c.importeNetoGravado), c.importeIva4);
  // Tributes: the rate of each on the taxed amount.
  const struct {
    vb::Currency importe;
    const char* linea;
    const char* descripcion;
    std::int16_t id;
  } tributo[] = {{c.importeImpuestosInternos, "Agregando Impuestos Internos", "IMPUESTOS INTERNOS", 4},
                 {c.importePercepcionesIVA, "Agregando Percepciones", "PERCEP IVA rg 5329", 2},
                 {c.importePercepciones, "Agregando Percepciones", "PERCEP IIBB PCIA DE BS AS", 2},
                 {c.importePercepcionesElegible, "Agregando Percepciones (Elegible)", "PERCEP IIBB C.A.B.A.", 2}};
  for (const auto& t : tributo) {
    if (t.importe == vb::Currency()) continue;
    Linea(QString::fromLatin1(t.linea));
    const vb::Currency alicuota = Redondea2(t.importe * vb::Currency(100) / c.importeNetoGravado);
    wsfe_->AgregarTributo(t.id, QString::fromLatin1(t.descripcion), c.importeNetoGravado, alicuota.ToDouble(), t.importe);
  }
  if (!vb::Igual(moneda_, QStringLiteral("PES"))) wsfe_->EstablecerCampoFactura(QStringLiteral("cancela_misma_moneda_ext"), QStringLiteral("S"));
  return true;
}

bool Autorizacion::SolicitaCae() {
  condicionIVA_ = CodigoCondIVAReceptorAFIP(cpte_.CondIVACliente);
  if (condicionIVA_.isEmpty())
    return Falla(QStringLiteral("La condicion frente al IVA del receptor esta vacia, es obsoleta o no tiene una equivalencia "
                                "ARCA segura. Verifique la condicion IVA del cliente. Codigo local: ") +
                 cpte_.CondIVACliente.trimmed());
  const bool enviada = wsfe_->EstablecerCampoFactura(QStringLiteral("condicion_iva_receptor_id"), condicionIVA_);
  GrabaExcepcionServicio(*wsfe_);
  if (!enviada || !wsfe_->Excepcion.isEmpty())
    return Falla(wsfe_->Excepcion.trimmed().isEmpty()
                     ? QStringLiteral("No se pudo informar la condicion frente al IVA del receptor a ARCA.")
                     : wsfe_->Excepcion);
  wsfe_->Reprocesar = true;
  // What is asked is recorded, durably, before the request leaves.
  pedido_.numero = numero_;
  pedido_.cae.clear();
  pedido_.vencimiento.clear();
  pedido_.avisado = false;
  pedido_.id.clear();
  pedido_.pedido.clear();
  QString errorRegistro;
  if (!RegistraPedidoCAE(pedido_, errorRegistro))
    return Falla(QStringLiteral("No se pudo registrar el pedido de autorizacion antes de enviarlo (") + errorRegistro +
                 QStringLiteral("). No se pidio la autorizacion a ARCA."));
  Linea(QStringLiteral("Solicitando Cae"));
  cae_ = wsfe_->CAESolicitar();
  vencimiento_ = wsfe_->vencimiento;
  // An answer that says the voucher was not authorised: nothing is pending. Without an answer
  // (transport failure, fault, a page instead of the service's) the record stays.
  if (cae_.isEmpty() && wsfe_->Excepcion.isEmpty() && !wsfe_->resultado.isEmpty()) BorraPedidoCAE(pedido_);
  // A number the authority authorised is recorded here before anything else can fail.
  if (!cae_.isEmpty())
    GrabaAuditoriaCondIVA(cfg_.modo, cfg_.cuit, tipoCpte_, cpte_.Sucursal, numero_, tipoDoc_, nroDoc_, cpte_.CondIVACliente,
                          condicionIVA_, wsfe_->XMLRequest, cae_, wsfe_->resultado);
  Linea(QStringLiteral("Verificando"));
  bool errores = false;
  for (const QString& e : wsfe_->ERRORES) {
    Linea(e);
    errores = true;
  }
  Linea(QStringLiteral("CAE Obtenido: ") + cae_);
  if (errores) return Falla(wsfe_->Excepcion);
  GrabaExcepcionServicio(*wsfe_);
  if (!wsfe_->Excepcion.isEmpty()) {
    Linea(QStringLiteral("LISTANDO EXCEPCIONES"));
    return Falla(wsfe_->Excepcion);
  }
  return true;
}

bool Autorizacion::Resultado() {
  if (!cae_.isEmpty()) {
    res_.success = true;
    res_.mensaje.clear();
    res_.Cae = cae_;
    res_.vtoCae = vencimiento_;
    return true;
  }
  const QString respuesta = TextoRespuestaUTF8(vb::Variant(wsfe_->XMLResponse));
  QString eventos;
  QString errores = MensajesRespuestaARCA(respuesta, eventos);
  const QString archivo = GrabaUltimoRechazo(QStringLiteral("WSFEv1"), wsfe_->XMLRequest, respuesta);
  if (!eventos.isEmpty())
    Linea(kCRLF + QStringLiteral("Avisos informativos de ARCA (no impiden autorizar):") + kCRLF + eventos);
  if (!archivo.isEmpty()) Linea(QStringLiteral("(Detalle tecnico del envio guardado en ") + archivo + QLatin1Char(')'));
  if (!errores.isEmpty()) {
    if (cotizacionOficial_ > vb::Currency() && errores.contains(QLatin1String("[10240]")))
      errores += QStringLiteral("Se envio cotizacion ") + cotizacionTexto_ + QStringLiteral(" y la oficial de ARCA es ") +
                 Formato00(cotizacionOficial_) + QLatin1Char('.') + kCRLF;
    return Falla(QStringLiteral("ARCA rechazo el comprobante:") + kCRLF + errores, true);
  }
  if (vb::Igual(wsfe_->resultado, QStringLiteral("R"))) {
    const QString mensaje = ValorTagXML(respuesta, QStringLiteral("<Msg>"), QStringLiteral("</Msg>"));
    if (!mensaje.isEmpty()) return Falla(mensaje, true);
  }
  return false;
}

data::Tras Autorizacion::PantallaError(const data::ErrorCapturado& e) {
  if (e.numero == 402) return data::Tras::Seguir;
  const QString t1 = QStringLiteral("* Verifique la ruta del certificado y clave");
  const QString cierre = QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *");
  if (silencioso_) {
    const QString t = e.descripcion + kCRLF + t1 + kCRLF + QStringLiteral("* ") + cfg_.rutaCertificado +
                      QStringLiteral(" CLAVE ") + cfg_.rutaClave + kCRLF + QStringLiteral("* Verifique el CUIT ") + cfg_.cuit +
                      kCRLF + cierre;
    ui::Operador::Actual().MensajeTemporal(t, QStringLiteral("ATENCION"), 0, 5);
    res_.mensaje = t;
    progreso_.Reemplaza(t);
  } else {
    for (const QString& l : {e.descripcion, QString(53, QLatin1Char('*')), t1, QStringLiteral("* ") + cfg_.rutaCertificado,
                             QStringLiteral("* ") + cfg_.rutaClave,
                             QStringLiteral("* Verifique si esta en modo Homologado o Produccion "),
                             QStringLiteral("* Verifique el CUIT ") + cfg_.cuit, QStringLiteral("* "), cierre})
      Linea(l);
    progreso_.MuestraCerrar();
  }
  res_.success = false;
  res_.DetalleError = progreso_.Texto();
  if (!cfg_.rutaTicket.isEmpty() && ModGlobal::ExisteArchivo(cfg_.rutaTicket)) QFile::remove(cfg_.rutaTicket);
  const data::Tras tras = data::TrasDeRespuesta(ModGlobal::MensajeError(e.Lib(), ui::kBotonesError,
                                                                        QStringLiteral("Aviso al operador!!")));
  if (tras == data::Tras::Salir) abandonada_ = true;
  return tras;
}

}  // namespace

bool EsProgramaInformesDiferidos() { return EsEjecutable(ModGlobal::Estado().Instalacion.EjecutableInformesDiferidos); }
bool EsProgramaVisorComprobantes() { return EsEjecutable(ModGlobal::Estado().Instalacion.EjecutableVisorComprobantes); }

ResCpteEleC AutorizaComprobante(clsCpteElect& cpte, const QString& UnidadNegocio, bool Verificacion, bool Exportacion) {
  if (Exportacion) {
    // The export service's authorisation, with the same progress window and the same books.
    ProgresoARCA& progreso = ProgresoARCA::Actual();
    EnlacesExportacion enlaces;
    enlaces.MuestraAvance = [&progreso] {
      progreso.Empieza(!(EsProgramaInformesDiferidos() || EsProgramaVisorComprobantes() ||
                         ModGlobal::Estado().pAUTOCptes));
    };
    enlaces.AgregaMensaje = [&progreso](const QString& t) { progreso.AgregaMensaje(t); };
    enlaces.TerminaAvance = [&progreso](bool autorizado) {
      if (autorizado) {
        progreso.Cierra();
      } else {
        progreso.MuestraCerrar();
      }
    };
    enlaces.VerificaTalonariosFE = [](const QString& tipo, const QString& puntoVenta, const QString& unidadNegocio,
                                      const QString& a, const QString& b, const QString& c, const QString& m,
                                      const QString& x, bool fijo) {
      VerificaTalonariosFE(tipo, puntoVenta, unidadNegocio, a, b, c, m, x, fijo);
    };
    QString unidad = UnidadNegocio;
    bool verificacion = Verificacion;
    return AutorizaComprobanteExportacion(cpte, unidad, verificacion, enlaces);
  }
  Autorizacion a(cpte, UnidadNegocio, Verificacion);
  return a.Ejecuta();
}

}  // namespace ModFacturacionElectronica
