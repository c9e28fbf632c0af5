// FrmMvVentas: what the window asks about deliveries and delivery notes (whether the delivery
// note applied in the header goes out by the delivery module, whether an article is on the
// delivery note being invoiced, whether the delivery typed exists and is open, how much of an
// article a voucher still has to deliver, the query of today's open orders of an article): the
// checks of voucher/load (ChequeosComprobante, ChequeosOrigen.cpp) over the window's voucher,
// answered by the window.
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

bool FrmMvVentas::RepartoPorRemito() { return ChequeosComprobante(Cpte(), PreguntasDeCarga()).RepartoPorRemito(); }

bool FrmMvVentas::ValidaArticulosRemito(const QString& Campo, const QString& AP_SucNroLetra, QString& mensaje,
                                        ado::Recordset& LrcsRemitos) {
  return ChequeosComprobante(Cpte(), PreguntasDeCarga()).ValidaArticulosRemito(Campo, AP_SucNroLetra, mensaje, LrcsRemitos);
}

bool FrmMvVentas::ValidaReparto(const QString& Campo, QString& mensaje, bool& lHayError, std::int16_t& IdReparto) {
  return ChequeosComprobante(Cpte(), PreguntasDeCarga()).ValidaReparto(Campo, mensaje, lHayError, IdReparto);
}

double FrmMvVentas::CantRepartoPend(const QString& TC, const QString& SucNroLetra, const QString& IdArticulo) {
  return ChequeosComprobante(Cpte(), PreguntasDeCarga()).CantRepartoPend(TC, SucNroLetra, IdArticulo);
}

QString FrmMvVentas::SentenciaSQL1() { return ChequeosComprobante(Cpte(), PreguntasDeCarga()).SentenciaSQL1(); }

}  // namespace voucher
