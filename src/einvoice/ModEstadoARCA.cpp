#include "einvoice/ModEstadoARCA.h"

#include <QFileInfo>
#include <exception>

#include "einvoice/Componentes.h"
#include "einvoice/ConexionARCA.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Ranura.h"

namespace ModEstadoARCA {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

EstadoModulo& Memoria() { return EstadoModulo::Actual(); }

QDateTime Ahora() { return vb::Clock::Actual().Now(); }

void LimpiaEstadoARCA(EstadoARCAInfo& e) { e = EstadoARCAInfo(); }

bool EstableceEstadoARCA(EstadoARCAInfo& e, qint16 codigo, const QString& servicio, const QString& mensaje,
                         const QString& detalle) {
  e.Codigo = codigo;
  e.Operativo = codigo == 1;
  e.Servicio = servicio;
  e.Mensaje = mensaje;
  e.Detalle = detalle;
  if (!e.FechaVerificacion.isValid()) e.FechaVerificacion = Ahora();
  return e.Operativo;
}

}  // namespace

void AnotaLlamadaARCA(bool respondio, const QString& detalle) {
  EstadoModulo& m = Memoria();
  EstadoARCAInfo e = m.HayUltimoEstado ? m.UltimoEstado : EstadoARCAInfo();
  e.FechaVerificacion = Ahora();
  EstableceEstadoARCA(e, respondio ? 1 : 3, QStringLiteral("wsfe"),
                      respondio ? QStringLiteral("ARCA respondio.") : QStringLiteral("ARCA no respondio."), detalle);
  m.UltimoEstado = e;
  m.HayUltimoEstado = true;
}

namespace {

bool CacheVigente(int segundos) {
  const EstadoModulo& m = Memoria();
  if (segundos <= 0 || !m.HayUltimoEstado || !m.UltimoEstado.FechaVerificacion.isValid()) return false;
  const qint64 pasados = Ahora().toSecsSinceEpoch() - m.UltimoEstado.FechaVerificacion.toSecsSinceEpoch();
  return pasados <= segundos;
}

QString TextoOSinDato(const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("SIN DATO") : t.trimmed(); }

bool ExisteArchivoARCA(const QString& ruta) {
  const QString r = ruta.trimmed();
  return !r.isEmpty() && QFileInfo(r).isFile();
}

QString Creacion(const QString& dll, const QString& error) {
  return QStringLiteral("Verifique que %1 este registrada.").arg(dll) + (error.isEmpty() ? QString() : kCRLF + error);
}

bool Verifica(EstadoARCAInfo& e, int tipo, const QString& puntoVenta) {
  namespace mfe = ModFacturacionElectronica;
  const QString conf = QStringLiteral("Configuracion");
  // 1. The settings of a query, as an authorisation reads them: the addresses, the issuer, the
  // certificate and key, the ticket file and the calls' limits.
  mfe::ConfiguracionARCA cfg;
  mfe::ResCpteEleC res;
  const bool configurado = mfe::LeeConfiguracionARCA(QString(), cfg, res, {}, mfe::ModoConexion::Consulta);
  e.UrlWSAA = cfg.urlWSAA;
  e.UrlWSFE = cfg.urlServicio;
  if (!configurado)
    return EstableceEstadoARCA(e, 4, conf, QStringLiteral("No se pudo verificar ARCA: falta configurar WSAA_URL o WSFE_URL."),
                               QStringLiteral("Revise la configuracion de Factura Electronica."));
  // 2. The issuer.
  e.Cuit = cfg.cuitPlano;
  if (e.Cuit.isEmpty())
    return EstableceEstadoARCA(e, 4, conf, QStringLiteral("No se pudo verificar ARCA: falta configurar el CUIT emisor."),
                               QStringLiteral("Revise WSFE_CUIT o CUIT."));
  // 3. Certificate and key.
  if (!ExisteArchivoARCA(cfg.rutaCertificado))
    return EstableceEstadoARCA(e, 4, conf, QStringLiteral("No se pudo verificar ARCA: la ruta del certificado no existe."),
                               cfg.rutaCertificado);
  if (!ExisteArchivoARCA(cfg.rutaClave))
    return EstableceEstadoARCA(e, 4, conf, QStringLiteral("No se pudo verificar ARCA: la ruta de la clave privada no existe."),
                               cfg.rutaClave);
  // 4. The authentication component, its own.
  QString error;
  const std::shared_ptr<einvoice::WSAA> wsaa = einvoice::FabricaComponentes::Actual().CreaWSAA(error);
  if (!wsaa)
    return EstableceEstadoARCA(e, 4, QStringLiteral("WSAA"), QStringLiteral("No se pudo verificar ARCA: no se pudo crear el objeto WSAA."),
                               Creacion(QStringLiteral("WSAA.DLL"), error));
  wsaa->eventosMientrasEspera = true;
  // 5, 6. The saved ticket while it is valid, else a new one (saved unless the setting says not).
  mfe::FallaTicket falla = mfe::FallaTicket::Ninguna;
  if (!mfe::ObtieneTicketAcceso(cfg, *wsaa, QStringLiteral("wsfe"), cfg.rutaTicket, res, {}, {}, &falla)) {
    if (falla == mfe::FallaTicket::Firma)
      return EstableceEstadoARCA(e, 4, QStringLiteral("WSAA"),
                                 QStringLiteral("No se pudo verificar ARCA: no se pudo firmar el ticket de acceso."), wsaa->Excepcion);
    if (falla == mfe::FallaTicket::Acceso)
      return EstableceEstadoARCA(e, 3, QStringLiteral("WSAA"), QStringLiteral("ARCA no responde correctamente al autenticar el acceso."),
                                 wsaa->Excepcion);
    return EstableceEstadoARCA(e, 3, QStringLiteral("WSAA"),
                               QStringLiteral("ARCA no devolvio token y firma para emitir factura electronica."),
                               QStringLiteral("No se puede continuar con WSFEv1."));
  }
  // 7. The service component, its own.
  const std::shared_ptr<einvoice::WSFEv1> wsfe = einvoice::FabricaComponentes::Actual().CreaWSFEv1(error);
  if (!wsfe)
    return EstableceEstadoARCA(e, 4, QStringLiteral("WSFEv1"),
                               QStringLiteral("No se pudo verificar ARCA: no se pudo crear el objeto WSFEv1."),
                               Creacion(QStringLiteral("WSFEv1.DLL"), error));
  // 8. The connection: the ticket and the issuer to the service, its address.
  wsfe->eventosMientrasEspera = true;
  if (!mfe::ConectaServicioARCA(cfg, *wsfe, res, {}, mfe::ModoConexion::Consulta))
    return EstableceEstadoARCA(e, 3, QStringLiteral("WSFEv1"), QStringLiteral("ARCA no responde al conectar con WSFEv1."), wsfe->Excepcion);
  // 9. The service's health.
  wsfe->Dummy();
  if (!wsfe->Excepcion.isEmpty())
    return EstableceEstadoARCA(e, 3, QStringLiteral("WSFEv1.Dummy"), QStringLiteral("ARCA no responde al consultar el estado del servicio."),
                               wsfe->Excepcion);
  e.AppServer = wsfe->AppServerStatus.trimmed().toUpper();
  e.DbServer = wsfe->DbServerStatus.trimmed().toUpper();
  e.AuthServer = wsfe->AuthServerStatus.trimmed().toUpper();
  const QString ok = QStringLiteral("OK");
  if (e.AppServer != ok || e.DbServer != ok || e.AuthServer != ok)
    return EstableceEstadoARCA(e, 2, QStringLiteral("WSFEv1.Dummy"),
                               QStringLiteral("ARCA informa que el servicio de factura electronica no esta operativo."),
                               QStringLiteral("AppServer=") + TextoOSinDato(e.AppServer) + QStringLiteral(", DbServer=") +
                                   TextoOSinDato(e.DbServer) + QStringLiteral(", AuthServer=") + TextoOSinDato(e.AuthServer));
  // 10. The last number of a point of sale.
  if (!puntoVenta.trimmed().isEmpty() && tipo > 0) {
    const QString ultimo = wsfe->CompUltimoAutorizado(tipo, puntoVenta);
    if (!wsfe->Excepcion.isEmpty())
      return EstableceEstadoARCA(e, 2, QStringLiteral("WSFEv1.CompUltimoAutorizado"),
                                 QStringLiteral("ARCA respondio, pero no se pudo consultar el ultimo comprobante autorizado."),
                                 wsfe->Excepcion);
    if (!wsfe->ERRORES.isEmpty())
      return EstableceEstadoARCA(e, 2, QStringLiteral("WSFEv1.CompUltimoAutorizado"),
                                 QStringLiteral("ARCA respondio, pero devolvio errores al consultar el punto de venta."),
                                 wsfe->ERRORES.join(kCRLF));
    e.UltimoComprobante = ultimo;
  }
  // 11.
  return EstableceEstadoARCA(e, 1, QStringLiteral("WSFEv1"), QStringLiteral("ARCA se encuentra operativo para factura electronica."),
                             QString());
}

}  // namespace

EstadoModulo& EstadoModulo::Actual() { return vb::Ranura<EstadoModulo>::La().Actual(); }

bool VerificaEstadoARCA(EstadoARCAInfo& Estado, int TipoComprobante, const QString& PuntoVenta) {
  LimpiaEstadoARCA(Estado);
  Estado.FechaVerificacion = Ahora();
  try {
    return Verifica(Estado, TipoComprobante, PuntoVenta);
  } catch (const std::exception& ex) {
    return EstableceEstadoARCA(Estado, 3, QStringLiteral("WSFEv1"), QStringLiteral("No se pudo verificar ARCA por un error inesperado."),
                               QString::fromUtf8(ex.what()));
  } catch (...) {
    // Whatever failed, the check ends as a failed check with the same text; it has no detail to add.
    return EstableceEstadoARCA(Estado, 3, QStringLiteral("WSFEv1"), QStringLiteral("No se pudo verificar ARCA por un error inesperado."),
                               QString());
  }
}

bool IniciaVerificacionARCA(EstadoARCAInfo& Estado, int TipoComprobante, const QString& PuntoVenta, int SegundosCache,
                            bool Forzar) {
  EstadoModulo& m = Memoria();
  try {
    const bool especifica = !PuntoVenta.trimmed().isEmpty() && TipoComprobante > 0;
    if (!especifica && !Forzar && CacheVigente(SegundosCache)) {
      Estado = m.UltimoEstado;
      return Estado.Operativo;
    }
    if (m.VerificacionEnCurso) {
      Estado = m.UltimoEstado;
      if (!Estado.FechaVerificacion.isValid()) {
        LimpiaEstadoARCA(Estado);
        Estado.Mensaje = QStringLiteral("Verificacion de ARCA en curso.");
      }
      return Estado.Operativo;
    }
    m.VerificacionEnCurso = true;
    const bool ok = VerificaEstadoARCA(Estado, TipoComprobante, PuntoVenta);
    m.UltimoEstado = Estado;
    m.HayUltimoEstado = true;
    m.VerificacionEnCurso = false;
    return ok;
  } catch (const std::exception& ex) {
    LimpiaEstadoARCA(Estado);
    EstableceEstadoARCA(Estado, 3, QStringLiteral("WSFEv1"), QStringLiteral("No se pudo verificar el estado de ARCA."),
                        QString::fromUtf8(ex.what()));
    m.VerificacionEnCurso = false;
    return false;
  }
}

QString TextoEstadoARCA(const EstadoARCAInfo& Estado) {
  QString t;
  switch (Estado.Codigo) {
    case 1: t = QStringLiteral("ARCA OK"); break;
    case 2: t = QStringLiteral("ARCA con problemas"); break;
    case 3: t = QStringLiteral("ARCA sin respuesta"); break;
    case 4: t = QStringLiteral("ARCA sin configurar"); break;
    default: t = QStringLiteral("ARCA sin verificar"); break;
  }
  if (Estado.FechaVerificacion.isValid()) t += QLatin1Char(' ') + Estado.FechaVerificacion.toString(QStringLiteral("HH:mm"));
  return t;
}

QString DetalleEstadoARCA(const EstadoARCAInfo& Estado) {
  QString t = Estado.Mensaje;
  if (!Estado.AppServer.isEmpty() || !Estado.DbServer.isEmpty() || !Estado.AuthServer.isEmpty())
    t += kCRLF + QStringLiteral("Estado ARCA: AppServer=") + TextoOSinDato(Estado.AppServer) + QStringLiteral(", DbServer=") +
         TextoOSinDato(Estado.DbServer) + QStringLiteral(", AuthServer=") + TextoOSinDato(Estado.AuthServer);
  if (!Estado.Servicio.isEmpty()) t += kCRLF + QStringLiteral("Servicio: ") + Estado.Servicio;
  if (Estado.FechaVerificacion.isValid())
    t += kCRLF + QStringLiteral("Verificado: ") + Estado.FechaVerificacion.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  if (!Estado.Detalle.isEmpty()) t += kCRLF + kCRLF + Estado.Detalle;
  return t;
}

}  // namespace ModEstadoARCA
