#include "articles/widgets/ConsultaArticulosVentana.h"

#include <QCoreApplication>
#include <QScreen>

#include "voucher/form/VentanaComprobante.h"

namespace articles {

// The program's slot outlives the application object (it is destroyed with the process's
// statics): a window still held then is not deleted, since a widget cannot be destroyed once the
// application is gone; the process ends and takes it.
ConsultaArticulosVentana::~ConsultaArticulosVentana() {
  if (QCoreApplication::instance()) delete ventana_.data();
}

void ConsultaArticulosVentana::ConsultaArticulos(voucher::VentanaComprobante& ventana,
                                                 const voucher::PedidoConsultaArticulos& pedido) {
  // Every opening starts fresh: a window still open is dropped with its picks.
  delete ventana_.data();
  auto* w = new FrmConsArticulos();
  ventana_ = w;
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->DesdeForm = pedido.DesdeForm;
  w->EsCompras = pedido.EsCompras;
  w->EsVentas = pedido.EsVentas;
  w->pBuscarPorCodigoDeBarra = pedido.pBuscarPorCodigoDeBarra;
  w->jDeposito = pedido.jDeposito;
  // The voucher may close while the lookup is open: the picks then go nowhere.
  QPointer<QObject> vivo(dynamic_cast<QObject*>(&ventana));
  voucher::VentanaComprobante* destino = &ventana;
  w->AlAceptar = [vivo, destino](ui::FlexGrid& borrador) {
    if (vivo) destino->ObtieneBorrador(borrador);
  };
  w->Form_Load();
  w->TXTFIELDS[7]->setText(pedido.ListaPrecios);
  w->TXTFIELDS[3]->setText(pedido.ClasePrecio);
  w->TXTFIELDS[8]->setText(pedido.CondicionVenta);
  w->Validar();
  // The window opens over the whole work area of its screen, as maximised; where the window
  // system does not maximise it (no window manager), it still has that size.
  if (const QScreen* pantalla = w->screen()) w->setGeometry(pantalla->availableGeometry());
  w->showMaximized();
  w->InicializaGrids();
  if (w->pBuscarPorCodigoDeBarra) w->TxtBarCode->setFocus();
}

}  // namespace articles
