#include "voucher/form/ServiciosGrabacion.h"

namespace voucher {

namespace {
ServiciosGrabacion*& EnUso() {
  static ServiciosGrabacion* enUso = nullptr;
  return enUso;
}
}  // namespace

bool ServiciosGrabacion::HayCuentasCC(const QStringList&) { return false; }
QString ServiciosGrabacion::SCriptCCosto(bool, const QString&) { return QString(); }
bool ServiciosGrabacion::ValidaCuentasConc(const QStringList&, bool, bool, int) { return true; }

void ServiciosGrabacion::PreparaFCElectronica(const QString&, const QString&, QString& SqleFC, QString& Mensaje) {
  SqleFC.clear();
  Mensaje = QStringLiteral("La facturacion electronica no esta configurada en este puesto.");
}

void ServiciosGrabacion::CorrigeDuplicado(const QString&, const QString&) {}

void ServiciosGrabacion::PideComprobanteAplicado(bool, QString& Sucursal, QString& Numero, QString& Letra,
                                                 QString& TC) {
  Sucursal.clear();
  Numero.clear();
  Letra.clear();
  TC.clear();
}

bool ServiciosGrabacion::FrmClaveAutorizacion(const QString&, const QString&, std::vector<FilaAutorizacion>&) {
  return false;
}

void ServiciosGrabacion::ImprimeCpteFiscal(bool& HayError, const QString&, const QString&, QString& Resultado) {
  HayError = false;
  Resultado.clear();
}

void ServiciosGrabacion::Punto(const QString&, QStringList&) {}

ServiciosGrabacion& ServiciosGrabacion::Actual() {
  static ServiciosGrabacion neutros;
  return EnUso() ? *EnUso() : neutros;
}

ServiciosGrabacion* ServiciosGrabacion::Instalar(ServiciosGrabacion* servicios) {
  ServiciosGrabacion* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
