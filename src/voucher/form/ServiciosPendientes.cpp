#include "voucher/form/ServiciosPendientes.h"

namespace voucher {

namespace {
ServiciosPendientes*& EnUso() {
  static ServiciosPendientes* enUso = nullptr;
  return enUso;
}
}  // namespace

void ServiciosPendientes::AplicaComprobantesOrigen(DatosComprobante&, QStringList&, const QString&, const QString&) {}
QString ServiciosPendientes::ScriptMutualesFacturadas(DatosComprobante&, const QString&) { return QString(); }
void ServiciosPendientes::GeneraAsientoMutuales(DatosComprobante&, EstadoAsiento&, QStringList&) {}
void ServiciosPendientes::ActualizaEntregaMostrador(DatosComprobante&, QStringList&) {}
QString ServiciosPendientes::ScriptBonosNC(DatosComprobante&, const QString&) { return QString(); }
QString ServiciosPendientes::ScriptTareasFacturadas(DatosComprobante&, const QString&) { return QString(); }
QString ServiciosPendientes::ScriptAplicacionOT(DatosComprobante&, const QString&) { return QString(); }

ServiciosPendientes& ServiciosPendientes::Actual() {
  static ServiciosPendientes neutros;
  return EnUso() ? *EnUso() : neutros;
}

ServiciosPendientes* ServiciosPendientes::Instalar(ServiciosPendientes* servicios) {
  ServiciosPendientes* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
