/*
 * Registers sample windows, each under a name and a Spanish title with a factory that builds the
 * window, fills it with fixed demo data and hands it over as a QWidget. The entries for the totals
 * dialog share FacturaContado and differ in the payments handed in and the tab left in front. The
 * other factories drive a window through its own public methods, in the order a user's session
 * would follow: inputs first, then the load, then the typed texts. RegistraPantallasPagos builds
 * no window itself; that happens when a factory is called.
 */
#include "voucher/payment/widgets/Pantallas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "platform/ui/widgets/Pantallas.h"
#include "platform/ui/widgets/SSTab.h"
#include "session/Configuracion.h"
#include "voucher/payment/widgets/FrmCargaPercepciones.h"
#include "voucher/payment/widgets/FrmCotiz.h"
#include "voucher/payment/widgets/FrmCuotas.h"
#include "voucher/payment/widgets/FrmDatosTarjeta.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmPideBLKG.h"
#include "voucher/payment/widgets/frmPagoPoint.h"

namespace voucher {

namespace {

// A cash invoice of the demo company: 1000 of articles at 21 % with a 5 % discount, loaded as the
// totals engine hands it in (with the payment handed over, when given).
std::unique_ptr<FrmMvVentasTotales> FacturaContado(const PagosPropuestos& pagos = {}) {
  // What the program's start-up gives the dialog: the focus colours (no "CFondo" configured).
  // The captions of the three sections are the demo company's own.
  session::EstadoConfiguracion& c = session::EstadoConfiguracion::Actual();
  // The configuration is shared state, so these two values stay in it after the function returns.
  // They are written before the dialog is constructed, so that it can find them at any point of
  // its load.
  c.ColorFondo = 15072511;
  c.ColorTexto = 0;
  auto d = std::make_unique<FrmMvVentasTotales>();
  d->pCondicionIVA = QStringLiteral("1");
  // The amounts are those before the discount: 1000 plus 21 % (210) is the 1210 of pTotal. With 5
  // % off, the net is 950, its tax 199.50 and the invoice 1149.50, which is the figure the payment
  // samples further down are built on.
  d->pParcial = vb::Currency(1000);
  d->pNetoGravado = vb::Currency(1000);
  d->pNetoGravado1 = vb::Currency(1000);
  d->pRepuestosSinIVA = vb::Currency(1000);
  d->pNetoGravadoInsumos = vb::Currency(1000);
  d->pAlicIVA = QStringLiteral("21");
  d->pImporteIVA = vb::Currency(210);
  d->pDescuento = 5;
  d->pEsFacturaContado = true;
  d->pTotal = vb::Currency(1210);
  d->PagosACargar = pagos;
  // Loading comes after the last input, the payments included, so that it works on the complete
  // invoice.
  d->CargaSiHaceFalta();
  d->resize(900, 560);
  return d;
}

}  // namespace

void RegistraPantallasPagos(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("FrmMvVentasTotales"), QStringLiteral("El diálogo de totales: la solapa de totales"), [] {
                         auto d = FacturaContado();
                         d->SSTab1->SetTab(0);
                         // Naming unique_ptr<QWidget> gives the lambdas one return type whichever
                         // window they build. Ownership leaves with it, and QWidget's virtual
                         // destructor lets the window be deleted through the base pointer.
                         return std::unique_ptr<QWidget>(std::move(d));
                       }});
  pantallas.Registrar({QStringLiteral("FrmMvVentasTotales_Pagos"),
                       QStringLiteral("El diálogo de totales: la solapa de medios de pago con el efectivo propuesto"), [] {
                         // No payment is handed in here: the list stays empty, so the cash row of
                         // the title does not come from this factory.
                         auto d = FacturaContado();
                         d->SSTab1->SetTab(1);
                         return std::unique_ptr<QWidget>(std::move(d));
                       }});
  // The same invoice reloaded for a correction: the payment it was saved with, 500 by debit card
  // and the rest by a cheque of the Banco BBVA.
  pantallas.Registrar({QStringLiteral("FrmMvVentasTotales_Correccion"),
                       QStringLiteral("El diálogo de totales de una corrección: el pago con que se grabó"), [] {
                         PagoPropuesto tarjeta;
                         tarjeta.codigo = QStringLiteral("TD");
                         tarjeta.descripcion = QStringLiteral("TARJETA DE DEBITO");
                         tarjeta.medio = QStringLiteral("TJ");
                         // The two payments must add up to the discounted invoice: 500 + 649.50 =
                         // 1149.50. Changing the articles, the tax or the discount in
                         // FacturaContado means changing these amounts too.
                         tarjeta.importe = vb::Currency(500);
                         tarjeta.socio = tarjeta.cupon = tarjeta.autorizacion = tarjeta.observaciones = QStringLiteral("1");
                         tarjeta.cuotas = QStringLiteral("1");
                         PagoPropuesto cheque;
                         cheque.codigo = QStringLiteral("CH");
                         cheque.descripcion = QStringLiteral("CHEQUES DE TERCEROS");
                         cheque.medio = QStringLiteral("CH");
                         // The cents need FromDouble; 649.5 has an exact binary form, so no
                         // rounding error enters.
                         cheque.importe = vb::Currency::FromDouble(649.5);
                         cheque.banco = QStringLiteral("17");
                         cheque.nombreBanco = QStringLiteral("BANCO BBVA");
                         cheque.serie = QStringLiteral("A");
                         cheque.numero = QStringLiteral("123");
                         cheque.vencimiento = QStringLiteral("30/06/2026");
                         cheque.clearing = QStringLiteral("48");
                         auto d = FacturaContado({tarjeta, cheque});
                         d->SSTab1->SetTab(1);
                         return std::unique_ptr<QWidget>(std::move(d));
                       }});
  // The same invoice paid with twice its amount in cash: the change row the dialog writes gives
  // the whole invoice back, no duplicate.
  pantallas.Registrar({QStringLiteral("FrmMvVentasTotales_Vuelto"),
                       QStringLiteral("El diálogo de totales: un pago del doble de la factura y su vuelto"), [] {
                         PagoPropuesto efectivo;
                         efectivo.codigo = QStringLiteral("EF");
                         efectivo.descripcion = QStringLiteral("CAJA EFECTIVO");
                         efectivo.medio = QStringLiteral("EF");
                         // Twice the discounted invoice, 2 x 1149.50, which leaves 1149.50 to give
                         // back as change.
                         efectivo.importe = vb::Currency(2299);
                         auto d = FacturaContado({efectivo});
                         d->SSTab1->SetTab(1);
                         return std::unique_ptr<QWidget>(std::move(d));
                       }});
  // The demo's dollars at the rate of the day (1030), 100 of them typed.
  pantallas.Registrar({QStringLiteral("FrmCotiz"), QStringLiteral("Un pago en dolares: cantidad, cotizacion e importe"), [] {
                         auto w = std::make_unique<payment::FrmCotiz>();
                         // Currency, lock and date are set before Prepara, so that they are in
                         // place when it runs.
                         w->Moneda = QStringLiteral("2");
                         w->MonedaBloqueada = true;
                         w->Fecha = QStringLiteral("02/03/2026");
                         w->Prepara();
                         w->TxtCantidad->setText(QStringLiteral("100"));
                         // Called by hand after the quantity is set, since no user is typing here:
                         // 100 at 1030 gives 103000.
                         w->ObtieneTxtImporte();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // Two provinces of the demo listed, a third chosen with its amount typed.
  pantallas.Registrar({QStringLiteral("FrmCargaPercepciones"),
                       QStringLiteral("Las percepciones de ingresos brutos por provincia"), [] {
                         auto w = std::make_unique<payment::FrmCargaPercepciones>();
                         w->Form_Load();
                         // Adds one row the way a user would: choose the province, type the
                         // amount, press the add image. The province is looked up by its text, so
                         // Form_Load has to come first; findText returns -1 for a name that is not
                         // in the list, and the combo would then have nothing selected.
                         const auto agrega = [&](const QString& provincia, const QString& importe) {
                           w->CmbProvincias->setCurrentIndex(w->CmbProvincias->findText(provincia));
                           w->txtImporte->setText(importe);
                           w->imgAgregar_Click();
                         };
                         agrega(QStringLiteral("BUENOS AIRES"), QStringLiteral("125,50"));
                         agrega(QStringLiteral("CORDOBA"), QStringLiteral("48,25"));
                         // The same two inputs as in agrega but without the click, so this
                         // province stays in the entry controls and does not become a third row.
                         w->CmbProvincias->setCurrentIndex(w->CmbProvincias->findText(QStringLiteral("MENDOZA")));
                         w->txtImporte->setText(QStringLiteral("12,75"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // The entry of the Point window is written beside that window, in the payment namespace, and
  // joins the same registry here.
  payment::RegistraPantallaPagoPoint(pantallas);
  // The demo's card "MC" on 242: four instalments typed pick its plan of six, 10 %.
  pantallas.Registrar({QStringLiteral("FrmCuotas"), QStringLiteral("Las cuotas de una tarjeta de credito con recargo"), [] {
                         auto w = std::make_unique<payment::FrmCuotas>();
                         w->pCuenta = QStringLiteral("1.1.18");
                         // The amount the surcharge is taken on: 10 % of 242 is 24.20. Account and
                         // amount are assigned before Form_Load so that it can use them.
                         w->pTotalTjt = vb::Currency(242);
                         w->Form_Load();
                         w->TXTFIELDS[payment::VentanaCuotas::CUOTAS]->setText(QStringLiteral("4"));
                         // Text set from code moves no focus, so the check of the instalments box
                         // is called explicitly, after its text is in place.
                         w->CampoValida(payment::VentanaCuotas::CUOTAS);
                         w->TXTFIELDS[payment::VentanaCuotas::CUPONNRO]->setText(QStringLiteral("1234"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  // A swiped card: the number masked but for its last four digits, the holder in the remarks.
  pantallas.Registrar({QStringLiteral("FrmDatosTarjeta"), QStringLiteral("Los datos de un pago con tarjeta, la tarjeta pasada por el lector"), [] {
                         auto w = std::make_unique<payment::FrmDatosTarjeta>();
                         w->pCodigoCta = QStringLiteral("1.1.18");
                         w->pDescripcionCta = QStringLiteral("TARJETA DE CREDITO MC EN CUOTAS");
                         w->Cuotas = QStringLiteral("3");
                         w->Form_Load();
                         // The number is masked before it reaches the box, so the full one is not
                         // displayed even for a moment. The texts go in after Form_Load, so what
                         // it writes cannot replace them.
                         w->PoneTexto(payment::FrmDatosTarjeta::kSocio, payment::FrmDatosTarjeta::EnmascaraNumero(QStringLiteral("4509953566233704")));
                         w->PoneTexto(payment::FrmDatosTarjeta::kObservaciones, QStringLiteral("GOMEZ/MARIA"));
                         w->PoneTexto(payment::FrmDatosTarjeta::kCupon, QStringLiteral("000123"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmPideBLKG"), QStringLiteral("Los bultos y kilos de un envio"), [] {
                         auto w = std::make_unique<payment::FrmPideBLKG>();
                         // Both texts are within the four characters the boxes accept; QLineEdit
                         // would cut a longer one.
                         w->TXTFIELDS[0]->setText(QStringLiteral("3"));
                         w->TXTFIELDS[1]->setText(QStringLiteral("125"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace voucher
