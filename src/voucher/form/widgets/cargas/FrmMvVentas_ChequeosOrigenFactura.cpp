// FrmMvVentas: the checks of a voucher the one being entered refers to (the invoice a credit or
// debit note applies to, a stored order whose number is typed again) are voucher/load's (ChequeosComprobante, ChequeosOrigenFactura.cpp)
// over the window's voucher; the window shows the applied type, copies an accepted invoice's
// lines into its grids (in the invoice's currency, at its rate), loads the stored order again and
// keeps an applied one view-only. They report through ErrorValidacion and the message the caller
// shows; a database error reaches the caller's handler.
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

namespace {

// While it lives the lines are copied in bulk: the cell events stand still.
class CargaMasiva {
 public:
  explicit CargaMasiva(bool& bandera) : bandera_(bandera) { bandera_ = true; }
  ~CargaMasiva() { bandera_ = false; }
  CargaMasiva(const CargaMasiva&) = delete;
  CargaMasiva& operator=(const CargaMasiva&) = delete;

 private:
  bool& bandera_;
};

}  // namespace

void FrmMvVentas::ValidacionesFactura(QString& mensaje, const QString& Sucursal, const QString& Numero,
                                      const QString& Letra, ado::Recordset& rs, bool SoloChequeo) {
  ChequeosComprobante chequeos = ChequeosDeComprobante();
  const ChequeosComprobante::FacturaLeida factura =
      chequeos.ValidacionesFactura(mensaje, Sucursal, Numero, Letra, rs, SoloChequeo, util::TextoAImporte(LblTotal->text()));
  if (factura.existe && !SoloChequeo) lblTC->setText(factura.tc);
  if (!factura.copia) return;
  const QString destino = FNTC();
  ClsCmnCptes& motor = gCmnCpte();
  motor.InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                        &EditorDe(txtEdit3), obj(), destino, nullptr);
  CargaAnchoColumnas();
  {
    CargaMasiva carga(Comprobante.CargandoLineas);
    std::int16_t reparto = 0;
    QString letraDestino;
    motor.AsignarDatosComprobante(factura.tc, Sucursal + Numero + Letra, QStringLiteral("0"), *MSFlexGrid1, *MSFlexGrid2,
                                  *MSFlexGrid3, false, &rs, false, QString(), reparto, false, FiltroLineas(), destino,
                                  letraDestino, false, FiltroLineas());
    if (vb::Igual(destino, "NC") || vb::Igual(destino, "NCFP")) chequeos.NotaCreditoDeFactura();
  }
  // The lines stand in the invoice's currency: the note takes it, with the invoice's rate.
  if (ModGlobal::Estado().UsaMultiplesMonedas && MonedaHabilitada() && maestros::HayFila(rs)) {
    TomaMonedaOrigen(rs);
  }
  maestros::Principal().CierraRecordset(rs);
  // The total shown follows the lines loaded, as it follows a typed line.
  Calculo().RefrescaTotalComprobante();
  // A voucher is being entered now, whatever road led here (a type chosen after the account,
  // which leaves the window choosing): its lines open, the side bar saves and cancels.
  DetalleOn(true);
}

void FrmMvVentas::ValidacionesNotasPedidos(QString& mensaje) {
  UtilTql1->SetGrabarEnabled(true);
  const ChequeosComprobante::PedidoGuardado pedido = ChequeosDeComprobante().ValidacionesNotasPedidos(mensaje);
  if (pedido.guardado && pedido.aplicado) UtilTql1->SetGrabarEnabled(false);
  if (!pedido.carga) return;
  ClsCmnCptes& motor = gCmnCpte();
  motor.InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                        &EditorDe(txtEdit3), obj(), QString(), MSFlexGrid4);
  CargaAnchoColumnas();
  std::int16_t reparto = 0;
  QString letraDestino;
  motor.AsignarDatosComprobante(FNTC(), pedido.clave, QStringLiteral("0"), *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3, true,
                                nullptr, false, QString(), reparto, false, FiltroLineas(), QString(), letraDestino,
                                false, FiltroLineas());
  QLineEdit* caja = Campo(QStringLiteral("CUENTA"));
  caja->setText(pedido.cuenta);
  CampoValida(caja);
  Comprobante.EncabezadoBloqueado = true;
  Comprobante.CargadoDesdeOrigen = false;
  DetalleOn(true);
  // The customer's validation enables saving again: an applied order stays view-only.
  if (pedido.aplicado) UtilTql1->SetGrabarEnabled(false);
}

}  // namespace voucher
