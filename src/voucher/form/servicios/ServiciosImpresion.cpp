/*
 * Answers for a run without a printing part: the four table and report calls return false, while
 * the fiscal call reports its outcome through its output arguments. Instalar swaps the
 * implementation that Actual returns.
 */
#include "voucher/form/servicios/ServiciosImpresion.h"

#include "platform/vb/Ranura.h"

namespace voucher {

ServiciosImpresion::~ServiciosImpresion() = default;

bool ServiciosImpresion::GeneraAuxiliarComprobantes(const QString&, const QString&, const QString&, const QString&,
                                                    const QString&, int, const QStringList&) {
  return false;
}

bool ServiciosImpresion::GeneraAuxiliarRecibo_PagoCobranza(const QString&, const QString&, const QString&,
                                                           const QString&, const QString&, QStringList&, int, int) {
  // `Formulas` is not filled, so its contents mean nothing for a print after a false answer.
  return false;
}

bool ServiciosImpresion::ImprimirComprobante(const QString&, const QString&, const QString&, const QString&,
                                             const QStringList&, const QStringList&, QString&, bool) {
  return false;
}

bool ServiciosImpresion::ImprimeReporte(DestinoReporte, const QString&, const QStringList&, const QString&) {
  return false;
}

void ServiciosImpresion::ImprimeCpteFiscal(bool& HayError, const PedidoImpresionFiscal&, QString& Resultado) {
  // Both outputs are written because the caller's variables may hold an earlier result. An empty
  // `Resultado` is not "AJUSTARIMPORTES", so the saved amounts stand and `Pedido.Totales` is left
  // alone.
  HayError = false;
  Resultado.clear();
}

ServiciosImpresion& ServiciosImpresion::Actual() { return vb::Ranura<ServiciosImpresion>::La().Actual(); }

ServiciosImpresion* ServiciosImpresion::Instalar(ServiciosImpresion* servicios) {
  return vb::Ranura<ServiciosImpresion>::La().Instalar(servicios);
}

}  // namespace voucher
