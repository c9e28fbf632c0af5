#pragma once
// The article lookup as the voucher window opens it for picking (ServiciosMostrador's
// ConsultaArticulos): a fresh FrmConsArticulos at every opening, given the voucher's context and
// pricing boxes, validated and shown modeless; its accept hands the picked-items grid to the
// voucher's reader (ObtieneBorrador) before the window is discarded.
#include <QPointer>

#include "articles/widgets/FrmConsArticulos.h"
#include "voucher/form/servicios/ServiciosMostrador.h"

namespace articles {

class ConsultaArticulosVentana : public voucher::ServiciosMostrador {
 public:
  ~ConsultaArticulosVentana() override;
  void ConsultaArticulos(voucher::VentanaComprobante& ventana, const voucher::PedidoConsultaArticulos& pedido) override;
  // The window open now (nullptr when none is).
  FrmConsArticulos* Abierta() const { return ventana_.data(); }

 private:
  QPointer<FrmConsArticulos> ventana_;
};

}  // namespace articles
