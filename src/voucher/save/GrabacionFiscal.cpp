// The save: the steps after a committed save (the fiscal printing with its amount adjustment
// or its annulment, the sale add-ons) and the annulment of a voucher whose fiscal printing failed. The annulment
// of the voucher, the zeroing of its receipt's lines and the reopening of its source are one
// transaction: a failure leaves none of them half done.

#include "common/sql/Scripts.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "voucher/engine/ast.h"
#include "voucher/form/servicios/ServiciosAdicionalesVenta.h"
#include "voucher/form/servicios/ServiciosImpresion.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

using namespace grabacion;

namespace {

const QString kCR = QStringLiteral("\r");
const QString kCRLF = QStringLiteral("\r\n");

const QString kCamposImporte = QStringLiteral(
    "Importe = 0, CABIMPORTE = 0, LIVA_ImpNetoGrav = 0, LIVA_ImpNetoNGrav = 0, LIVA_EXENTO = 0, LIVA_ImpIVA = 0, "
    "LIVA_ImpIVARec = 0, LIVA_ImpIVA2 = 0, LIVA_ImpIVA3 = 0, LIVA_ImpIVA4 = 0, LIVA_Ret_Perc = 0, "
    "LIVA_Ret_IBtos = 0, LIVA_Ret_Ganancias = 0, LIVA_TOTAL = 0");

// "Anulado ** " and the customer's name, at most 50 characters in all.
QString NombreAnulado(const QString& nombre) {
  return (QStringLiteral("Anulado ** ") + nombre.trimmed()).left(50).trimmed();
}

// Two characters of code 255, "Anulado ", "** Importe (", the amount and ") ** ".
QString DetalleAnulado(const vb::Currency& importe) {
  return (QString(2, QChar(0xFF)) + QStringLiteral("Anulado ") + QStringLiteral("** Importe (") +
          vb::CStr(vb::Variant(importe)) + QStringLiteral(") ** "))
      .trimmed();
}

QString SinApostrofes(QString texto) { return texto.remove(QLatin1Char('\'')); }

QString LitTexto(const QString& texto) { return Lit(SinApostrofes(texto)); }

// The receipt of a sale paid at once: its own type ("CBCT", "CBFP" for a proforma's), which its
// application row and its action rows carry, and the accounting type of its journal lines (the
// type's equivalence, as the collection entry wrote them).
QString TipoRecibo(const EstadoAsiento& a) {
  const QString tipo = a.TCRecibo.trimmed();
  return tipo.isEmpty() ? QStringLiteral("CBCT") : tipo;
}
QString TipoAsientoRecibo(const EstadoAsiento& a) {
  const QString tipo = ast::EquivalenciaTC(TipoRecibo(a)).trimmed();
  return tipo.isEmpty() ? TipoRecibo(a) : tipo;
}

}  // namespace

QStringList MotorGrabacion::SentenciasAnulacionFiscal(const QString& TC, const QString& SucNroLetra) {
  const QString T = LitTexto(Codigo4(TC));
  const QString K = LitTexto(SucNroLetra);
  const ClaveComprobante claveSucNroLetra = ClaveComprobante::DeTexto(SucNroLetra);
  const QString S = LitTexto(claveSucNroLetra.Sucursal()), N = LitTexto(claveSucNroLetra.Numero()),
                L = LitTexto(claveSucNroLetra.Letra());
  QStringList s;
  s << QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1  WHERE TC = ") + T + QStringLiteral(" AND IDCOMPROBANTE = ") + K;
  s << QStringLiteral("UPDATE MV_ASIENTOS SET ") + kCamposImporte + QStringLiteral(", CabNombre = ") +
           LitTexto(NombreAnulado(TextoCampo(QStringLiteral("Nombre")))) + QStringLiteral(", DETALLE = ") +
           LitTexto(DetalleAnulado(Totales().mTotal)) + QStringLiteral(" WHERE TC = ") + T +
           QStringLiteral(" AND SUCURSAL = ") + S + QStringLiteral(" AND NUMERO = ") + N + QStringLiteral(" AND LETRA = ") + L;
  s << QStringLiteral("DELETE MV_APLICACION WHERE TC = ") + T + QStringLiteral(" AND SUCURSAL = ") + S +
           QStringLiteral(" AND NUMERO = ") + N + QStringLiteral(" AND LETRA = ") + L;
  s << QStringLiteral("DELETE MV_APLICACION WHERE TCO_ORIGEN = ") + T + QStringLiteral(" AND SUCURSAL_ORIGEN = ") + S +
           QStringLiteral(" AND NUMERO_ORIGEN = ") + N + QStringLiteral(" AND LETRA_ORIGEN = ") + L;
  s << QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = ") + T + QStringLiteral(" AND IDCOMPROBANTE = ") + K;
  if (Es(TC, "NC")) s << QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC=NULL WHERE IDNC = ") + K;
  if (Es(TC, "FC")) s << QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=NULL WHERE FACTURA= ") + K;
  if (Es(TC, "ND") && Es(Controles.EtiquetaOrigen, "NCPE")) {
    const QString as = TextoCampo(QStringLiteral("AP_Sucursal")), an = TextoCampo(QStringLiteral("AP_Numero")),
                  al = TextoCampo(QStringLiteral("AP_Letra"));
    s << QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 0 WHERE TC = 'NCPE' AND SUCURSAL = ") + LitTexto(as) +
             QStringLiteral(" AND NUMERO = ") + LitTexto(an) + QStringLiteral(" AND LETRA = ") + LitTexto(al);
    s << QStringLiteral("DELETE MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = ") + LitTexto(as + an + al);
  }
  return s;
}

void MotorGrabacion::AnulaPorErrorFiscal(const QString& TC, const QString& SucNroLetra) {
  bool fallido = false;
  long nroError = 0;
  ModGlobal::GActualizarDatoScript(SentenciasAnulacionFiscal(TC, SucNroLetra), fallido, nroError);
}

void MotorGrabacion::PasosTrasGrabacion() {
  ImpresionFiscal();
  // The order for another business unit goes to the central server.
  const QString base = Codigo4(FNTC());
  Ventana.verificarEnvioRemoto(base, Grabacion.IdComprobanteGrabado);
  // The sale add-ons, with the voucher's base type: the discount coupons a sale earns (none after
  // a failed fiscal printing), then a budget's material and labour amounts.
  ServiciosAdicionalesVenta& sv = ServiciosAdicionalesVenta::Actual();
  if (EsUno(base, {"FC", "TK", "FP", "TKFC"}) && !Comprobante.ErrorValidacion) {
    sv.ImprimeCuponesDescuento(base, Grabacion.SucNroLetra, false);
  }
  if (Es(base, "PR") && Si(ModGlobal::Cfg(QStringLiteral("usaCertificadoAvance")))) {
    sv.ActualizaImportesObra(base, Grabacion.SucNroLetra, false);
  }
}

void MotorGrabacion::ImpresionFiscal() {
  EstadoGrabacion& g = Grabacion;
  ui::Operador& op = ui::Operador::Actual();
  const QString tipo = g.TC.trimmed();
  clsTotales& totales = Totales();

  // A voucher issued on the fiscal controller only (its type's destination is the controller,
  // which gave it its number), not any voucher of a workstation that has a fiscal printer.
  if (Comprobante.ErrorValidacion || !Cabecera.DestinoFiscal || Comprobante.EsComprobanteElectronico) return;

  // The discount as the printer receives it.
  g.DescuentoFiscal = totales.mImporteDescuento;
  const QString letra = ClaveComprobante::DeTexto(g.SucNroLetra).Letra();
  if ((EsUno(tipo, {"TK", "TKFC", "FC", "NC", "ND"}) || Es(letra, "B")) && g.DescuentoFiscal > vb::Currency() &&
      !Es(letra, "A")) {
    g.DescuentoFiscal = fnImpDtoConIVA();
  }
  Ventana.CursorEspera(true);
  QString aplicada = g.AP_SucNroLetra;
  if (EsUno(tipo, {"NC", "NCFP"}) && aplicada.isEmpty()) {
    aplicada = op.InputBox(QStringLiteral("INGRESE EL NRO FACTURA APLICADA:"), QStringLiteral("ATENCION"));
  }
  Ventana.Mensaje(QString());
  Comprobante.ErrorValidacion = false;
  Ventana.Mensaje(QStringLiteral("Imprimiendo en fiscal..."));
  const vb::Currency totalAntes = totales.mTotal;
  bool hayError = false;
  QString resultado;
  PedidoImpresionFiscal pedido;
  pedido.TC = tipo;
  pedido.Sucursal = ClaveComprobante::DeTexto(g.SucNroLetra).Sucursal();
  pedido.Numero = ClaveComprobante::DeTexto(g.SucNroLetra).Numero();
  pedido.Letra = letra;
  pedido.Totales = &totales;
  if (totales.mTienePagos) {
    pedido.CobradoEfectivo = g.Asiento.CobradoEfectivo;
    pedido.CobradoCheques = g.Asiento.CobradoCheques;
    pedido.CobradoTarjetas = g.Asiento.CobradoTarjetas;
    pedido.DescripcionTarjetas = g.Asiento.DescripcionTarjetas;
  }
  pedido.Descuento = g.DescuentoFiscal;
  pedido.FacturaAplicada = aplicada;
  ServiciosImpresion::Actual().ImprimeCpteFiscal(hayError, pedido, resultado);
  Ventana.Mensaje(QStringLiteral("Actualizando Servidor.."));

  if (resultado == QLatin1String("AJUSTARIMPORTES") && !hayError) {
    // The amounts as printed replace the sales entry (a transaction of its own).
    g.Asiento.AjusteFiscal = true;
    g.ListaDeSentencias = QStringList{QString()};
    g.Exigidas.clear();
    g.Asiento.AstTotalDebe = vb::Currency();
    g.Asiento.AstTotalHaber = vb::Currency();
    const ClaveComprobante claveSucNroLetra = ClaveComprobante::DeTexto(g.SucNroLetra);
    AgregaSentencia(g.ListaDeSentencias,
                    QStringLiteral("DELETE MV_ASIENTOS WHERE TC = ") + Lit(Codigo4(tipo)) + QStringLiteral(" AND SUCURSAL = ") +
                        Lit(claveSucNroLetra.Sucursal()) + QStringLiteral(" AND NUMERO = ") + Lit(claveSucNroLetra.Numero()) +
                        QStringLiteral(" AND LETRA = ") + Lit(letra));
    AsientoVentasCpte();
    g.Asiento.AjusteFiscal = false;
    if (totales.mTienePagos && !g.Asiento.IdComprobanteRecibo.isEmpty()) {
      EstadoAsiento& a = g.Asiento;
      const vb::Currency importeDiferencia = totales.mTotal - totalAntes;
      const QString diferencia = Db().SQLValue(vb::Variant(importeDiferencia), QStringLiteral("@"));
      const QString& r = a.IdComprobanteRecibo;
      const ClaveComprobante claveR = ClaveComprobante::DeTexto(r);
      const QString recibo = QStringLiteral(" AND SUCURSAL = ") + Lit(claveR.Sucursal()) + QStringLiteral(" AND NUMERO = ") +
                             Lit(claveR.Numero()) + QStringLiteral(" AND LETRA = ") + Lit(claveR.Letra()) +
                             QStringLiteral(" AND CUENTA = ") + Lit(TextoCampo(QStringLiteral("CUENTA")).trimmed());
      AgregaSentencia(g.ListaDeSentencias, QStringLiteral("UPDATE MV_ASIENTOS SET IMPORTE = importe + ") + diferencia +
                                               QStringLiteral(" WHERE TC = ") + Lit(Codigo4(TipoAsientoRecibo(a))) +
                                               recibo);
      // The receipt's entry keeps its balance through a rounding line after its last one, on
      // the side the difference asks for (none for a difference of 0).
      if (importeDiferencia != vb::Currency()) {
        QString cuenta = vb::Trim(ModGlobal::Cfg(QStringLiteral("CompraCuentaRedondeo")));
        if (cuenta.isEmpty()) cuenta = vb::Trim(ModGlobal::Cfg(QStringLiteral("CuentaDesCuentosOtorgados")));
        a.AstCuenta = cuenta;
        a.AstDebeHaber = importeDiferencia > vb::Currency() ? QStringLiteral("D") : QStringLiteral("H");
        a.AstImporte = importeDiferencia > vb::Currency() ? importeDiferencia : -importeDiferencia;
        a.AstSecuencia = static_cast<std::int16_t>(a.SecuenciaCobranza);
        a.AstNumeroAsiento = a.NumeroAsientoCobranza.toDouble();
        a.AstTC = TipoAsientoRecibo(a);
        a.AstSucursal = ClaveComprobante::DeTexto(r).Sucursal();
        a.AstNumero = ClaveComprobante::DeTexto(r).Numero();
        a.AstLetra = ClaveComprobante::DeTexto(r).Letra();
        a.AstTipoReg = ast::ObtieneTipoRegCont(a.AstTC);
        a.AstCabeceraGrabada = true;
        AgregaRenglonAsiento();
      }
      AgregaSentencia(g.ListaDeSentencias, QStringLiteral("UPDATE MV_APLICACION SET IMPORTE = importe + ") + diferencia +
                                               QStringLiteral(" WHERE TC = ") + Lit(Codigo4(TipoRecibo(g.Asiento))) +
                                               recibo);
    }
    bool fallido = false;
    long nroError = 0;
    ModGlobal::GActualizarDatoScript(g.ListaDeSentencias, fallido, nroError);
  }
  Ventana.CursorEspera(false);

  if (!hayError) return;

  // The annulment after a fiscal-printing failure: the voucher, its receipt's lines and the
  // reopening of its source in one transaction; the action rows and the log row after it.
  Comprobante.ErrorValidacion = true;
  QStringList anulacion = SentenciasAnulacionFiscal(tipo, g.SucNroLetra);
  const bool conRecibo = totales.mTienePagos && !g.Asiento.IdComprobanteRecibo.isEmpty();
  if (conRecibo) {
    const QString& r = g.Asiento.IdComprobanteRecibo;
    const ClaveComprobante claveR = ClaveComprobante::DeTexto(r);
    anulacion << QStringLiteral("UPDATE MV_ASIENTOS SET ") + kCamposImporte + QStringLiteral(", CabNombre = ") +
                     LitTexto(NombreAnulado(TextoCampo(QStringLiteral("Nombre")))) + QStringLiteral(", DETALLE = ") +
                     LitTexto(DetalleAnulado(totales.mTotalCobrado)) + QStringLiteral(" WHERE TC = ") +
                     Lit(Codigo4(TipoAsientoRecibo(g.Asiento))) + QStringLiteral(" AND SUCURSAL = ") +
                     Lit(claveR.Sucursal()) + QStringLiteral(" AND NUMERO = ") + Lit(claveR.Numero()) +
                     QStringLiteral(" AND LETRA = ") + Lit(claveR.Letra());
  }
  const QString apTC = g.AP_TC.trimmed();
  if (!apTC.isEmpty() && apTC != QLatin1String("...") && !g.AP_SucNroLetra.isEmpty()) {
    anulacion << QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0 WHERE TC = ") + Lit(Codigo4(apTC)) +
                     QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(g.AP_SucNroLetra);
  }
  bool fallido = false;
  long nroError = 0;
  ModGlobal::GActualizarDatoScript(anulacion, fallido, nroError);
  if (!fallido) {
    ModGlobal::InsertaAccionCpte(tipo, g.SucNroLetra, QStringLiteral("0"), false, false, true,
                                 QStringLiteral("Error Fiscal"), TextoCampo(QStringLiteral("CUENTA")), false);
    if (conRecibo) {
      ModGlobal::InsertaAccionCpte(TipoRecibo(g.Asiento), g.Asiento.IdComprobanteRecibo, QStringLiteral("0"), false, false,
                                   true, QStringLiteral("Error Fiscal"), TextoCampo(QStringLiteral("CUENTA")), false);
      ModGlobal::RegistraErrorBase(TipoRecibo(g.Asiento) + QStringLiteral(" ") + g.Asiento.IdComprobanteRecibo,
                                   QStringLiteral("Tambien Pago Anulacion por Error Fiscal"), 0, QString());
    }
  }
  op.MsgBox(QStringLiteral("El sistema ha detectado un error en la impresion del Comprobante") + kCRLF + kCRLF +
                QStringLiteral("El comprobante ha sido cancelado") + kCRLF + kCRLF,
            ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
}

}  // namespace voucher
