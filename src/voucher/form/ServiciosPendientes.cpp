#include "voucher/form/ServiciosPendientes.h"

namespace voucher {

namespace {
ServiciosPendientes*& EnUso() {
  static ServiciosPendientes* enUso = nullptr;
  return enUso;
}
}  // namespace

void ServiciosPendientes::AplicaComprobantesOrigen(FrmMvVentas&, QStringList&, const QString&, const QString&) {}
QString ServiciosPendientes::ScriptMutualesFacturadas(FrmMvVentas&, const QString&) { return QString(); }
void ServiciosPendientes::GeneraAsientoMutuales(FrmMvVentas&, QStringList&) {}
void ServiciosPendientes::ActualizaEntregaMostrador(FrmMvVentas&, QStringList&) {}
QString ServiciosPendientes::ScriptBonosNC(FrmMvVentas&, const QString&) { return QString(); }
QString ServiciosPendientes::ScriptTareasFacturadas(FrmMvVentas&, const QString&) { return QString(); }
QString ServiciosPendientes::ScriptAplicacionOT(FrmMvVentas&, const QString&) { return QString(); }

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
