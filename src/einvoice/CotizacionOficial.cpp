#include "einvoice/CotizacionOficial.h"

#include <exception>
#include <new>

#include "common/forms/Archivos.h"
#include "einvoice/ConexionARCA.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"

namespace ModFacturacionElectronica {

namespace {

// The rate text read with "." as the decimal separator, a "," read alike.
double LeeCotizacion(QString texto) { return vb::Val(texto.replace(QLatin1Char(','), QLatin1Char('.'))); }

double Consulta(const QString& moneda, const QString& unidadNegocio, const QString& fecha, QString& mensaje) {
  // 1. New components.
  const std::shared_ptr<einvoice::WSAA> anteriorWSAA = ComponentesARCA::Actual().gWSAA;
  const std::shared_ptr<einvoice::WSFEv1> anteriorWSFEv1 = ComponentesARCA::Actual().gWSFEv1;
  const std::shared_ptr<einvoice::WSAA> wsaa = CreaObjetoWSAA();
  const std::shared_ptr<einvoice::WSFEv1> wsfe = CreaObjetoWSFEv1();
  if (!wsaa || !wsfe || wsaa == anteriorWSAA || wsfe == anteriorWSFEv1) {
    mensaje = QStringLiteral("No estan instaladas o registradas las bibliotecas WSAA / WSFEv1.");
    return 0;
  }
  // 2 to 4. Settings, business unit, CUIT, certificate, key and ticket file.
  ConfiguracionARCA cfg;
  ResCpteEleC res;
  if (!LeeConfiguracionARCA(unidadNegocio, cfg, res, {}, ModoConexion::Consulta)) {
    mensaje = QStringLiteral("No esta configurado el modo de facturacion electronica.");
    return 0;
  }
  // 5 and 6. The saved ticket, or a login; the certificate and key are needed only for a login.
  bool sinArchivos = false;
  const auto archivos = [&](ResCpteEleC&) {
    sinArchivos = !ModGlobal::ExisteArchivo(cfg.rutaCertificado) || !ModGlobal::ExisteArchivo(cfg.rutaClave);
    return !sinArchivos;
  };
  ObtieneTicketAcceso(cfg, *wsaa, QStringLiteral("wsfe"), cfg.rutaTicket, res, {}, archivos);
  if (sinArchivos) {
    mensaje = QStringLiteral("No se encuentra el certificado o la clave privada de factura electronica.");
    return 0;
  }
  if (cfg.token.isEmpty() || cfg.sign.isEmpty()) {
    mensaje = QStringLiteral("No se pudo obtener el ticket de acceso de ARCA. ") + wsaa->Excepcion;
    return 0;
  }
  // 7. The service.
  if (!ConectaServicioARCA(cfg, *wsfe, res, {}, ModoConexion::Consulta)) {
    mensaje = wsfe->Excepcion;
    return 0;
  }
  // 8 and 9. The day's rate, else the latest; a query that fails leaves the text as it was.
  QString texto;
  const QString dia = fecha.trimmed();
  if (!dia.isEmpty() && dia != vb::Clock::Actual().Now().date().toString(QStringLiteral("yyyyMMdd"))) {
    const QString r = wsfe->ParamGetCotizacion(moneda, dia).trimmed();
    if (wsfe->Excepcion.isEmpty()) texto = r;
  }
  if (!(LeeCotizacion(texto) > 0)) {
    const QString r = wsfe->ParamGetCotizacion(moneda).trimmed();
    if (wsfe->Excepcion.isEmpty()) texto = r;
  }
  // 10.
  const double cotizacion = LeeCotizacion(texto);
  if (!(cotizacion > 0))
    mensaje = QStringLiteral("ARCA no devolvio la cotizacion de ") + moneda + QStringLiteral(". ") + wsfe->Excepcion;
  return cotizacion;
}

QString Falla(int numero, const QString& descripcion) {
  return QStringLiteral("Error %1 al consultar la cotizacion en ARCA: ").arg(numero) + descripcion;
}

}  // namespace

double CotizacionOficial(const QString& Moneda, const QString& UnidadNegocio, const QString& Fecha, QString& Mensaje) {
  Mensaje.clear();
  try {
    return Consulta(Moneda, UnidadNegocio, Fecha, Mensaje);
  } catch (const vb::VbError& e) {
    Mensaje = Falla(e.Number(), e.Description());
  } catch (const std::bad_alloc&) {
    // The query never raises: running out of memory is its failure text like any other.
    Mensaje = Falla(vb::ErrOutOfMemory, vb::ErrorText(vb::ErrOutOfMemory));
  } catch (const std::exception& e) {
    Mensaje = Falla(vb::ErrInvalidProcedureCall, QString::fromUtf8(e.what()));
  }
  return 0;
}

}  // namespace ModFacturacionElectronica
