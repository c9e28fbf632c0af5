#include "voucher/form/ServiciosImpresion.h"

namespace voucher {

namespace {
ServiciosImpresion*& EnUso() {
  static ServiciosImpresion* enUso = nullptr;
  return enUso;
}
}  // namespace

ServiciosImpresion::~ServiciosImpresion() = default;

bool ServiciosImpresion::GeneraAuxiliarComprobantes(const QString&, const QString&, const QString&, const QString&,
                                                    const QString&, int, const QStringList&) {
  return false;
}

bool ServiciosImpresion::GeneraAuxiliarRecibo_PagoCobranza(const QString&, const QString&, const QString&,
                                                           const QString&, const QString&, QStringList&, int, int) {
  return false;
}

bool ServiciosImpresion::ImprimirComprobante(const QString&, const QString&, const QString&, const QString&,
                                             const QStringList&, const QStringList&, QString&, bool) {
  return false;
}

bool ServiciosImpresion::ImprimeReporte(DestinoReporte, const QString&, const QStringList&, const QString&) {
  return false;
}

ServiciosImpresion& ServiciosImpresion::Actual() {
  static ServiciosImpresion ninguna;
  return EnUso() ? *EnUso() : ninguna;
}

ServiciosImpresion* ServiciosImpresion::Instalar(ServiciosImpresion* servicios) {
  ServiciosImpresion* antes = EnUso();
  EnUso() = servicios;
  return antes;
}

}  // namespace voucher
