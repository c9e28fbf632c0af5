// The window's answers to the electronic step of the save: the export data of an export invoice
// asked before the save's transaction opens, and inside it the request made from the window, the
// authorisation and the statements that store it. What the step reads of the window: the header
// fields, the flags of the voucher type, the currency and its rate, the applied voucher, the
// totals and, for an export voucher, the name, address and items; the authority's unit code of a
// line and the stored date of a voucher.
#include <QCheckBox>
#include <QComboBox>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "einvoice/CodigosARCA.h"
#include "einvoice/DatosExportacionARCA.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "einvoice/PedidosCAE.h"
#include "voucher/engine/ClaveComprobante.h"
#include "einvoice/ProgresoARCA.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/form/widgets/grabacion/RespuestasGrabacion.h"

namespace voucher {

namespace fe = ModFacturacionElectronica;

namespace {

// A header date as "yyyymmdd"; empty when the field holds no date.
QString FechaAAAAMMDD(const QString& texto) {
  const QString t = vb::Trim(texto);
  if (t.isEmpty() || !vb::IsDate(vb::Variant(t))) return QString();
  return vb::Format(vb::Variant(vb::CDate(vb::Variant(t))), QStringLiteral("yyyymmdd"));
}

// An export invoice asks for its export data; an export note copies its applied voucher's.
bool EsFacturaExportacion(const EstadoComprobante& c, const QString& tc) {
  return c.EsExportacionElectronica && vb::Igual(vb::Trim(tc), QStringLiteral("FC"));
}

// A failure the authorisation did not report in its progress window: the window shown with it,
// and its close button (not when the program runs unattended).
void MuestraFalla(const QString& mensaje) {
  if (fe::EsProgramaInformesDiferidos() || fe::EsProgramaVisorComprobantes() || ModGlobal::Estado().pAUTOCptes) return;
  fe::ProgresoARCA& progreso = fe::ProgresoARCA::Actual();
  progreso.Empieza(true);
  progreso.AgregaMensaje(QStringLiteral("* ERROR: ") + mensaje);
  progreso.MuestraCerrar();
}

// The authority's unit-of-measure code of a unit id ("7" when its description matches none).
QString UnidadMedidaAFIP(const QString& idUnidad) { return fe::UnidadMedidaAFIP(Db(), idUnidad); }

// The stored date of a voucher as "yyyymmdd"; empty when there is no such voucher.
QString ObtieneFechaComprobanteYYYYMMDD(const QString& tc, const QString& sucursal, const QString& numero,
                                        const QString& letra) {
  QString fecha;
  QString clave;
  ado::Recordset rs;
  const std::vector<data::Paso> pasos = {
      [&] {
        clave = vb::Format(vb::Variant(util::TextoANumero(sucursal)), QStringLiteral("0000")) +
                vb::Format(vb::Variant(util::TextoANumero(numero)), QStringLiteral("00000000")) + letra;
        return true;
      },
      [&] {
        data::DB_Dll& db = Db();
        db.AbrirRecordset(QStringLiteral("SELECT Fecha FROM V_MV_CPTE WHERE TC = ") + db.SQLValue(tc) +
                              QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(clave),
                          rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        return true;
      },
      [&] {
        if (rs.State() == ado::adStateClosed || rs.Eof()) return false;
        const vb::Variant v = rs.Fields()[0].Value();
        if (!v.IsNull()) fecha = vb::Format(vb::Variant(vb::CDate(v)), QStringLiteral("yyyymmdd"));
        return true;
      },
  };
  data::CorrerPasos(pasos, [](const data::ErrorCapturado& e, int) {
    return data::TrasDeRespuesta(
        ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, QStringLiteral("ObtieneFechaComprobanteYYYYMMDD")));
  });
  return fecha;
}

// `miPymeRechazado`: the rejected-SME box is ticked; `indiceMoneda`: the currency box's choice
// (-1: none).
fe::EntradaPasoFE EntradaPasoElectronico(FrmMvVentas& w, bool miPymeRechazado, int indiceMoneda) {
  fe::EntradaPasoFE e;
  e.IdComprobante = w.TextoCampo(QStringLiteral("sucursal")) + w.TextoCampo(QStringLiteral("numero")) +
                    w.TextoCampo(QStringLiteral("letra"));
  e.EsComprobanteElectronico = w.Comprobante.EsComprobanteElectronico;
  e.EsFacturaCreditoMiPyme = w.Comprobante.EsFacturaCreditoMiPyme;
  e.EsExportacionElectronica = w.Comprobante.EsExportacionElectronica;
  e.TC = w.FNTC();
  e.FechaYYYYMMDD = FechaAAAAMMDD(w.TextoCampo(QStringLiteral("FECHA")));
  e.VencimientoYYYYMMDD = FechaAAAAMMDD(w.TextoCampo(QStringLiteral("Vencimiento")));
  e.ProgramaVisor = fe::EsProgramaVisorComprobantes();
  e.SatServidor = ModGlobal::Cfg(QStringLiteral("SAT_Servidor"));
  e.Cbu = ModGlobal::Cfg(QStringLiteral("CBU"));
  e.MiPymeRechazado = miPymeRechazado;
  e.CondicionIVA = w.TextoCampo(QStringLiteral("CONDICIONIVA"));
  // A currency box without a choice (a company that keeps no currencies) is the local currency.
  e.MonedaCpte = QString::number(indiceMoneda >= 0 ? indiceMoneda + 1 : 1);
  e.CotizacionCpte =
      CotizacionComprobante(w.Comando, w.Comprobante, e.MonedaCpte, w.TextoCampo(QStringLiteral("FECHA")));
  e.CpteAsociadoMiPyme = w.Grabacion.CpteAsociadoMiPyme;
  e.TcAsociadoMiPyme = w.Grabacion.TcAsociadoMiPyme;
  e.DocumentoNumero = w.TextoCampo(QStringLiteral("DOCUMENTONUMERO"));
  e.DocumentoTipo = w.TextoCampo(QStringLiteral("DOCUMENTOTIPO"));
  e.SistemaTransmisionMiPymeFCE = w.Comando.SistemaTransmisionMiPyme;
  const clsTotales& t = w.Totales();
  fe::TotalesPasoFE& x = e.Totales;
  x.mServiciosSinIVA = t.mServiciosSinIVA;
  x.mRepuestosSinIVA = t.mRepuestosSinIVA;
  x.mNetoGravado = t.mNetoGravado;
  x.mNetoNoGravado = t.mNetoNoGravado;
  x.mNetoGravado1CDto = t.mNetoGravado1CDto;
  x.mNetoGravado2CDto = t.mNetoGravado2CDto;
  x.mNetoGravado3CDto = t.mNetoGravado3CDto;
  x.mImporteIVA = t.mImporteIVA;
  x.mImporteIVA2 = t.mImporteIVA2;
  x.mImporteIVA3 = t.mImporteIVA3;
  x.mImporteIVARec = t.mImporteIVARec;
  x.mAlicIVA = t.mAlicIVA;
  x.mAlicIVA2 = t.mAlicIVA2;
  x.mAlicIVA3 = t.mAlicIVA3;
  x.mAlicIVARec = t.mAlicIVARec;
  x.mImpuestoInterno = t.mImpuestoInterno;
  x.mPercepcionIBrutos = t.mPercepcionIBrutos;
  x.mPercepcionIVA = t.mPercepcionIVA;
  x.mTotal = t.mTotal;
  x.mDescuento = t.mDescuento;
  if (e.EsExportacionElectronica) {
    e.Nombre = w.TextoCampo(QStringLiteral("NOMBRE"));
    e.Domicilio = w.TextoCampo(QStringLiteral("DOMICILIO"));
    e.Localidad = w.TextoCampo(QStringLiteral("LOCALIDAD"));
    e.ItemsFactura = fe::ItemsFacturaExportacion(*w.MSFlexGrid2, *w.MSFlexGrid3, *w.MSFlexGrid1, t.mDescuento,
                                                 [](const QString& id) { return UnidadMedidaAFIP(id); });
  }
  e.FechaComprobante = [](const QString& tc, const QString& s, const QString& n, const QString& l) {
    return ObtieneFechaComprobanteYYYYMMDD(tc, s, n, l);
  };
  return e;
}

}  // namespace

RespuestasGrabacion::RespuestasGrabacion(FrmMvVentas& w) : w(w) {}

bool RespuestasGrabacion::PideDatosExportacion() {
  datosExportacion_ = fe::DatosExportacionFE();
  if (!EsFacturaExportacion(w.Comprobante, w.FNTC())) return true;
  // Asked at every save attempt, also when an export row of the voucher is already stored.
  fe::DatosExportacionFE datos;
  if (!fe::VentanaDatosExportacion::Actual().Pide(&w, datos)) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe completar los datos de exportacion para continuar."),
                                  ui::vbInformation, QStringLiteral("Aviso"));
    return false;
  }
  datosExportacion_ = datos;
  return true;
}

void RespuestasGrabacion::PreparaFCElectronica(QString& SqleFC, QString& mensaje) {
  SqleFC.clear();
  ultimoAutorizado_ = AutorizadoFE();
  fe::EntradaPasoFE e = EntradaPasoElectronico(w, w.ChkMiPymeRechazado && w.ChkMiPymeRechazado->isChecked(),
                                                w.CmbMoneda ? w.CmbMoneda->currentIndex() : -1);
  // Not an electronic voucher: nothing is asked of the authority.
  if (!fe::PasoFEActivo(e)) {
    mensaje.clear();
    return;
  }
  // The currency and the rate the voucher goes with.
  w.Comprobante.MonedaCpte = e.MonedaCpte;
  if (e.CotizacionCpte == vb::Currency()) e.CotizacionCpte = vb::Currency(1);
  w.Comprobante.CotizacionCpte = e.CotizacionCpte;
  // A currency the authority is not sent (it would go as pesos at rate 1) is refused first.
  if (!fe::MonedaAdmitida(e.MonedaCpte, mensaje)) {
    w.Comprobante.ErrorValidacion = true;
    MuestraFalla(mensaje);
    return;
  }
  if (e.EsExportacionElectronica) {
    if (EsFacturaExportacion(w.Comprobante, e.TC)) {
      e.Exportacion = datosExportacion_;
    } else {
      const QString tcAplicacion = e.TcAsociadoMiPyme.isEmpty() ? QStringLiteral("FC") : e.TcAsociadoMiPyme;
      e.Exportacion = fe::ExportacionAsociada(Db(), tcAplicacion, e.CpteAsociadoMiPyme);
    }
  }
  vb::Currency netoGravado1CDto;
  QString tcAsociado;
  fe::clsCpteElect cpte = fe::ArmaSolicitud(e, netoGravado1CDto, tcAsociado);
  w.Totales().mNetoGravado1CDto = netoGravado1CDto;
  w.Grabacion.TcAsociadoMiPyme = tcAsociado;

  const fe::ResCpteEleC r =
      fe::AutorizaComprobante(cpte, ModGlobal::Estado().UnidadNegocioActual, false, e.EsExportacionElectronica);
  w.MuestraEstadoARCA();
  if (!r.success) {
    w.Comprobante.ErrorValidacion = true;
    mensaje = r.mensaje;
    return;
  }
  fe::CodigosAutorizacion codigos;
  // A domestic voucher's receiver as the authority was sent it (a DNI without a number goes as
  // 99 / 0); an export voucher names its receiver by the destination instead.
  if (e.EsExportacionElectronica) {
    codigos.tipoDocAFIP = fe::CodigoTipoDocAFIP(cpte.tipoDocCliente);
    codigos.nroDocAFIP = cpte.nroDocCliente;
  } else {
    const fe::DocumentoReceptor receptor = fe::DocumentoReceptorAFIP(cpte.tipoDocCliente, cpte.nroDocCliente);
    codigos.tipoDocAFIP = receptor.tipo;
    codigos.nroDocAFIP = receptor.numero;
  }
  codigos.tipoCpteAFIP = fe::CodigoTipoCpteAFIP(cpte.TC, cpte.Letra, cpte.pEsMiPyMEsFCE);
  codigos.codigoBarras =
      fe::CodigoBarrasCpte(cpte.TC, cpte.Sucursal, cpte.Letra, r.Cae, r.vtoCae, cpte.pEsMiPyMEsFCE);
  SqleFC = fe::SentenciasAutorizacion(Db(), cpte, e.IdComprobante, r, codigos, e.EsExportacionElectronica);
  ultimoAutorizado_ = {e.EsExportacionElectronica ? QStringLiteral("wsfex") : QStringLiteral("wsfe"), codigos.tipoCpteAFIP,
                       cpte.Sucursal.trimmed().toInt(), static_cast<std::int32_t>(vb::Val(cpte.Numero))};
}

bool RespuestasGrabacion::PedidoFEPendiente(const QString& SucNroLetra, QString& aviso) {
  if (SucNroLetra.trimmed().size() < 13) return false;
  const ClaveComprobante clave = ClaveComprobante::DeTexto(SucNroLetra.trimmed());
  const QString& letra = clave.Letra();
  const int tipo = fe::CodigoTipoCpteAFIP(w.FNTC(), letra, w.Comprobante.EsFacturaCreditoMiPyme);
  const QString servicio = w.Comprobante.EsExportacionElectronica ? QStringLiteral("wsfex") : QStringLiteral("wsfe");
  const int puntoVenta = clave.Sucursal().toInt();
  const std::int32_t numero = static_cast<std::int32_t>(clave.Numero().toLong());
  if (!fe::HayPedidoCAE(servicio, tipo, puntoVenta, numero)) return false;
  aviso = QStringLiteral("El numero %1-%2 %3 ya esta registrado como comprobante electronico en la base, y este puesto pidio a "
                         "ARCA la autorizacion de ese numero para este comprobante (ARCA puede haberlo autorizado).")
              .arg(clave.Sucursal(), clave.Numero(), letra) +
          QStringLiteral("\r\n") +
          QStringLiteral("No se grabo ni se pidio otra autorizacion: revise el comprobante electronico registrado con ese "
                         "numero; cuando ya no este, vuelva a grabar y este comprobante se grabara con la autorizacion de ARCA.");
  return true;
}

void RespuestasGrabacion::AutorizacionGrabada() {
  if (ultimoAutorizado_.servicio.isEmpty()) return;
  fe::BorraPedidosCAEDe(ultimoAutorizado_.servicio, ultimoAutorizado_.tipoAFIP, ultimoAutorizado_.puntoVenta,
                        ultimoAutorizado_.numero);
  ultimoAutorizado_ = AutorizadoFE();
}

}  // namespace voucher
