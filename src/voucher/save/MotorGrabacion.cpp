// The save engine's frame: what it reads of the voucher's value and the type it saves.
#include "voucher/save/MotorGrabacion.h"

#include "platform/vb/Strings.h"
#include "lookup/maestros/Cotizaciones.h"
#include "platform/vb/Conversion.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/save/CotizacionOrigen.h"

namespace voucher {

// The state references are bound here by dereferencing the pointers in `datos`, so those must be
// set before the engine is built, and `datos`, `grabacion` and `ventana` must outlive it.
MotorGrabacion::MotorGrabacion(DatosComprobante& datos, EstadoGrabacion& grabacion, VentanaGrabacion& ventana)
    : Datos(datos),
      Grabacion(grabacion),
      Ventana(ventana),
      Comprobante(*datos.Comprobante),
      Inicio(*datos.Inicio),
      Cabecera(*datos.Cabecera),
      Entrega(*datos.Entrega),
      Comando(*datos.Comando),
      MSFlexGrid1(datos.MSFlexGrid1),
      MSFlexGrid2(datos.MSFlexGrid2),
      MSFlexGrid3(datos.MSFlexGrid3),
      Controles(datos.Controles),
      AP_IdComplemento(datos.AP_IdComplemento),
      ReferenciaAnticipo(datos.ReferenciaAnticipo),
      AutoFacturaAgregaOT(datos.AutoFacturaAgregaOT),
      BonosCargados(datos.BonosCargados),
      LoteDespacho(datos.LoteDespacho),
      LoteOrigen(datos.LoteOrigen),
      LoteAduana(datos.LoteAduana) {}

// Dereferenced at each call, unlike the references bound in the constructor, so a pointer replaced
// in Datos is followed.
clsTotales& MotorGrabacion::Totales() { return *Datos.Totales; }

ClsCmnCptes& MotorGrabacion::gCmnCpte() { return *Datos.CmnCpte; }

// Not a plain read: each call clears the electronic flag, applies the variant to Comprobante and
// Inicio, and for a cash pro-forma delivery note overwrites the branch field with 9999.
QString MotorGrabacion::FNTC() {
  gCmnCpte().esElectronica = false;
  const VarianteTipo v = PliegaTipo(Controles.TextoTipo, Inicio.EsModificacionFacturas);
  AplicaVarianteTipo(v, Comprobante, Inicio);
  if (v.EsRemitoProformaContado) PoneCampo(QStringLiteral("Sucursal"), QStringLiteral("9999"));
  return v.base;
}

ClaveComprobante MotorGrabacion::ClaveCampos() const {
  // All three arguments are strings, so swapping them would still compile: branch, number, letter.
  return ClaveComprobante(TextoCampo(QStringLiteral("SUCURSAL")), TextoCampo(QStringLiteral("NUMERO")),
                          TextoCampo(QStringLiteral("LETRA")));
}

ClaveComprobante MotorGrabacion::ClaveAplicadaCampos() const {
  return ClaveComprobante(TextoCampo(QStringLiteral("AP_SUCURSAL")), TextoCampo(QStringLiteral("AP_NUMERO")),
                          TextoCampo(QStringLiteral("AP_LETRA")));
}

vb::Currency MotorGrabacion::CotizacionComprobante(const QString& moneda, const QString& fecha) {
  // The qualifier is needed: unqualified, the name would find this two-argument member, which
  // hides the free function.
  return voucher::CotizacionComprobante(Comando, Comprobante, moneda, fecha);
}

vb::Currency CotizacionComprobante(const EstadoComando& comando, const EstadoComprobante& comprobante,
                                   const QString& moneda, const QString& fecha) {
  vb::Currency cotizacion = origenes::CotizacionMoneda(comprobante, moneda, fecha);
  const QString aceptada = vb::Trim(comando.FechaCotizacionARCA);
  // The dates are compared as text, not as dates: with "10/03/2025" accepted, a voucher dated
  // "10/03/2025" takes the accepted rate, while "10/3/2025" keeps the one looked up above. Exports
  // keep it too, as does a save with no accepted date or a rate not above zero.
  if (vb::Val(moneda) == 2 && comando.CotizacionARCA > vb::Currency() && comprobante.EsComprobanteElectronico &&
      !comprobante.EsExportacionElectronica && !aceptada.isEmpty() &&
      vb::Trim(fecha).compare(aceptada, Qt::CaseInsensitive) == 0) {
    cotizacion = comando.CotizacionARCA;
  }
  return cotizacion;
}

}  // namespace voucher
