/*
 * Gives the neutral answers the voucher save gets while no pending-voucher selection is installed,
 * so it can run without one. Actual and Instalar both go through the one vb::Ranura slot for this
 * class, so what one installs is what the other is asked for.
 */
#include "voucher/form/ServiciosPendientes.h"

#include "platform/vb/Ranura.h"

namespace voucher {

void ServiciosPendientes::AplicaComprobantesOrigen(DatosComprobante&, QStringList&, const QString&, const QString&) {}
QString ServiciosPendientes::ScriptMutualesFacturadas(DatosComprobante&, const QString&) { return QString(); }
// The entry state is left as it came, so TcMutual and SucNroLetraMutual keep the values the caller
// had.
void ServiciosPendientes::GeneraAsientoMutuales(DatosComprobante&, EstadoAsiento&, QStringList&) {}
QString ServiciosPendientes::ScriptBonosNC(DatosComprobante&, const QString&) { return QString(); }
QString ServiciosPendientes::ScriptTareasFacturadas(DatosComprobante&, const QString&) { return QString(); }
QString ServiciosPendientes::ScriptAplicacionOT(DatosComprobante&, const QString&) { return QString(); }

void ServiciosPendientes::PideComprobanteAplicado(bool, QString& Sucursal, QString& Numero, QString& Letra,
                                                  QString& TC) {
  // The four texts are results, so they are emptied to stop an earlier value from passing as the
  // operator's answer.
  Sucursal.clear();
  Numero.clear();
  Letra.clear();
  TC.clear();
}

ServiciosPendientes& ServiciosPendientes::Actual() { return vb::Ranura<ServiciosPendientes>::La().Actual(); }

ServiciosPendientes* ServiciosPendientes::Instalar(ServiciosPendientes* servicios) {
  return vb::Ranura<ServiciosPendientes>::La().Instalar(servicios);
}

}  // namespace voucher
