// FrmMvVentas: what the save writes back to the sources and rows the voucher was made from. The
// window hands its other-concepts grid, the source kind its label shows and the header's account
// to the save's builders (voucher/save/EscrituraOrigenes.h); the sentences that must find their
// rows still pending go into the save's state.
#include <QLabel>

#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/save/EscrituraOrigenes.h"

namespace voucher {

void FrmMvVentas::AplicaComprobantesOrigen(QStringList& ListaDeSentencias, const QString& TC,
                                           const QString& SucNroLetra) {
  origenes::AplicaComprobantesOrigen(ListaDeSentencias, Grabacion.Exigidas, *MSFlexGrid3,
                                     lblTC ? lblTC->text() : QString(), TextoCampo(QStringLiteral("CUENTA")), TC,
                                     SucNroLetra);
}

QString FrmMvVentas::ScriptMutualesFacturadas(const QString& SucNroLetra) {
  return origenes::ScriptMutualesFacturadas(Grabacion.Exigidas, *MSFlexGrid3, SucNroLetra);
}

QString FrmMvVentas::ScriptBonosNC(const QString& SucNroLetra) {
  return origenes::ScriptBonosNC(Grabacion.Exigidas, *MSFlexGrid3, SucNroLetra);
}

QString FrmMvVentas::ScriptTareasFacturadas(const QString& SucNroLetra) {
  return origenes::ScriptTareasFacturadas(Grabacion.Exigidas, *MSFlexGrid3, SucNroLetra);
}

QString FrmMvVentas::ScriptAplicacionOT(const QString& SucNroLetra) {
  return origenes::ScriptAplicacionOT(Grabacion.Exigidas, *MSFlexGrid3, TextoCampo(QStringLiteral("CUENTA")), FNTC(),
                                      SucNroLetra);
}

void FrmMvVentas::GeneraAsientoMutuales(QStringList& ListaDeSentencias) {
  origenes::VoucherAsientoMutuales v;
  v.tipo = FNTC();
  v.fecha = TextoCampo(QStringLiteral("FECHA"));
  v.sucursal = TextoCampo(QStringLiteral("sucursal"));
  v.numero = TextoCampo(QStringLiteral("numero"));
  v.letra = TextoCampo(QStringLiteral("Letra"));
  v.motivo = TextoCampo(QStringLiteral("IDMOTIVOVTA"));
  v.vendedor = TextoCampo(QStringLiteral("IdVendedor"));
  v.total = Totales().mTotal;
  v.moneda = Grabacion.MonedaCodigo;
  v.cotizacion = Grabacion.Cotiza;
  origenes::GeneraAsientoMutuales(ListaDeSentencias, Grabacion, v);
}

}  // namespace voucher
