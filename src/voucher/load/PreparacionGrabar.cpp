// What the save command reads and settles on the voucher before the whole-voucher check.
#include "voucher/load/PreparacionGrabar.h"

#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/CalculoLinea.h"

namespace voucher {

using vb::Igual;

// The questions object is only borrowed here, so the caller has to keep it alive as long as this
// one.
PreparacionGrabar::PreparacionGrabar(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas)
    : cpte_(cpte), preguntas_(preguntas) {}

// Takes ownership of the questions object, which must not be null because it is dereferenced at
// once. Members initialise in declaration order, so propias_ has to stay declared before
// preguntas_.
PreparacionGrabar::PreparacionGrabar(ComprobanteEnCurso& cpte, std::unique_ptr<PreguntasCarga> preguntas)
    : propias_(std::move(preguntas)), cpte_(cpte), preguntas_(*propias_) {}

void PreparacionGrabar::Reinicia() {
  // Reasons gathered by an earlier save attempt would otherwise stay in the list.
  cpte_.Comprobante.MotivosAutorizacion.clear();
  cpte_.Cabecera.LugarEntrega = util::TextoAncho(cpte_.Cabecera.LugarEntrega, 200);
}

// Settles the days of the sale condition, which Identificadores then reads to decide whether
// payment is asked for; it has to run first.
void PreparacionGrabar::DiasCondicion(CorridaGrabar& corrida) {
  data::DB_Dll& db = Db();
  // Without an open connection there is no sale condition to read: the voucher counts as cash.
  const QString dias = !db.gOpenFlag ? QString()
                                     : util::TextoCampo(db.DatosTabla(QStringLiteral("V_TA_Cpra_Vta"), vb::Trim(corrida.CondicionVenta),
                                                                      QStringLiteral("CantidadDias"), QStringLiteral("IdCond_Cpra_Vta"),
                                                                      vb::Variant(8), QString(), true));
  const int leidos = vb::Trim(dias).isEmpty() ? 0 : util::TextoAEntero(dias);
  // The range is checked before narrowing to short: 32768 raises an overflow instead of wrapping
  // to a negative number, which would count as cash.
  if (leidos < -32768 || leidos > 32767) vb::Raise(vb::ErrOverflow);
  corrida.DiasCondicionVenta = static_cast<short>(leidos);
  const EstadoComprobante& c = cpte_.Comprobante;
  if (c.EsModoTrabajoTPV) {
    if (c.VentaContado) {
      corrida.DiasCondicionVenta = 0;
    } else if (corrida.DiasCondicionVenta == 0) {
      // A point-of-sale voucher not marked as cash cannot keep 0 days, since anything below 1 asks
      // for payment. Only exactly 0 is replaced; a negative value stays.
      corrida.DiasCondicionVenta = 2;
    }
  }
  // Comes after the point-of-sale rule, so it also lifts the 0 just set for a cash sale.
  if (cpte_.Entrega.GrabacionPorPedido && corrida.DiasCondicionVenta == 0) corrida.DiasCondicionVenta = 2;
}

// Builds the keys of the voucher and of the one it applies to, then decides on the payment
// request. One line can turn the request on; the exceptions after it only turn it off, so their
// order among themselves does not matter but they must follow it.
void PreparacionGrabar::Identificadores(CorridaGrabar& corrida, const QString& tipoEnCaja) {
  const auto campo = [this](const char* dataField) { return preguntas_.TextoCampo(QString::fromLatin1(dataField)); };
  corrida.IdComprobante = ClaveComprobante(campo("SUCURSAL"), campo("NUMERO"), campo("LETRA")).Texto();
  corrida.IdAplicado = ClaveComprobante(campo("AP_SUCURSAL"), campo("AP_NUMERO"), campo("AP_LETRA")).Texto();
  // A sale on a cash condition asks for its payment, and so does a cash invoice ("Factura
  // Contado", a ticket) whatever the customer's condition: the clerk chose to be paid at once, so
  // the dialog that proposes the cash payment takes it and the save stores its receipt.
  const QString tipo = preguntas_.TipoComprobante();
  corrida.PideMediosPago = corrida.DiasCondicionVenta < 1 || cpte_.Comprobante.EsFacturaContado;
  if (vb::IgualAAlguno(tipo, {"NP", "PR", "REC"})) corrida.PideMediosPago = false;
  if (Igual(tipo, QStringLiteral("FP")) && cpte_.Comprobante.UsaFacturaProformaSinRegistracion) corrida.PideMediosPago = false;
  if (cpte_.Inicio.EsDebitosProveedores) corrida.PideMediosPago = false;
  if (cpte_.Inicio.pLlamadaInterna) {
    corrida.PideMediosPago = false;
    // The days leave 0 as well, so later steps reading the run do not take the voucher for cash.
    if (corrida.DiasCondicionVenta == 0) corrida.DiasCondicionVenta = 2;
  }
  // Only the last four characters count: a text ending in "  RM" gives "RM" once trimmed, while
  // one ending in "FPRM" does not match.
  if (Igual(vb::Trim(vb::Right(tipoEnCaja, 4)), QStringLiteral("RM")) && !CfgSi(QStringLiteral("UsaRemitoContado"))) {
    corrida.PideMediosPago = false;
  }
}

// Withdraws the payment request for certain working modes and sources. It never grants one, so it
// belongs after Identificadores, which would overwrite its result.
void PreparacionGrabar::MediosPagoModo(CorridaGrabar& corrida) {
  EstadoInicio& inicio = cpte_.Inicio;
  // The mode is dropped before it is tested below, so a voucher changed to another type keeps its
  // payment request. The change is made in the shared state and outlasts this call.
  if (inicio.EsSoloRemitos && !Igual(preguntas_.TipoComprobante(), QStringLiteral("RM"))) inicio.EsSoloRemitos = false;
  if (inicio.EsSoloRemitos || inicio.EsSoloNotasPedido || inicio.EsModificacionPresupuestos) corrida.PideMediosPago = false;
  if (Igual(vb::Trim(preguntas_.TipoOrigenMostrado()), QStringLiteral("RM")) &&
      vb::Trim(preguntas_.TextoCampo(QStringLiteral("AP_SUCURSAL"))) == QLatin1String("9999")) {
    corrida.PideMediosPago = false;
  }
}

// Decides whether the source order is closed although articles remain pending. It needs the
// IdAplicado built by Identificadores. The source type is stored in the run before any return;
// when the order does not qualify, FinalizaPedidoOrigen keeps its previous value.
void PreparacionGrabar::FinalizaPedido(CorridaGrabar& corrida) {
  EstadoEntregaGrabacion& entrega = cpte_.Entrega;
  corrida.TipoOrigen = vb::Trim(preguntas_.TipoOrigenMostrado());
  if (cpte_.Inicio.EsModificacionPedidos || !Igual(corrida.TipoOrigen, QStringLiteral("NP")) || !entrega.QuedanPendientesEnOrigen) {
    return;
  }
  if (CfgSi(QStringLiteral("FINALIZARSIEMPREPEDIDOS"))) {
    entrega.FinalizaPedidoOrigen = true;
    return;
  }
  data::DB_Dll& db = Db();
  const QString cerrada = vb::Trim(util::TextoCampo(
      db.DatosTabla(QStringLiteral("V_MV_CPTE"), corrida.IdAplicado, QStringLiteral("CERRADA"), QStringLiteral("IDCOMPROBANTE"),
                    vb::Variant(8), QStringLiteral("TC = ") + db.SQLValue(vb::Variant(corrida.TipoOrigen)), true)));
  // Both the Spanish and the English text of false mean an order still open, as does an empty one,
  // which could not go through the CBool conversion below. Only an open order leads to the
  // question, and a run that saves order by order leaves it open without asking.
  if (cerrada.isEmpty() || Igual(cerrada, QStringLiteral("Falso")) || Igual(cerrada, QStringLiteral("False"))) {
    if (entrega.GrabacionPorPedido) {
      entrega.FinalizaPedidoOrigen = false;
    } else {
      entrega.FinalizaPedidoOrigen =
          preguntas_.Pregunta(QStringLiteral("La nota de pedido ") + corrida.IdAplicado + QStringLiteral(" quedara con articulos pendientes.") +
                                  QStringLiteral("\r\n") + QStringLiteral("Desea Finalizar la Nota de Pedido?"),
                              ui::vbYesNo | ui::vbQuestion, QStringLiteral("ATENCION")) == ui::vbYes;
    }
    return;
  }
  // Any other text that is no yes/no value raises (type mismatch) for the command's handler.
  entrega.FinalizaPedidoOrigen = vb::CBool(vb::Variant(cerrada)) && !cpte_.Inicio.FacturaNPPreparadas;
}

// Checks the article rows from the top and stops at the first one refused, after telling the
// operator why. ErrorValidacion keeps the result for other readers of the voucher's state. Rows
// with no code or a zero quantity are not checked.
bool PreparacionGrabar::LineasValidas() {
  namespace CA = ColArticulos;
  ui::FlexGrid& g = cpte_.Articulos;
  EstadoComprobante& c = cpte_.Comprobante;
  c.ErrorValidacion = false;
  c.RecalculandoLineas = true;
  // Clears the flag on every way out, an exception included; left set, the voucher would seem to
  // be still recalculating.
  struct Fin {
    bool& f;
    ~Fin() { f = false; }
  } fin{c.RecalculandoLineas};
  CalculoLinea* calculo = preguntas_.Calculo();
  for (int r = 1; r < g.Rows(); ++r) {
    // The line calculation works on the grid's current row, so the row is selected before
    // AnalizaPrecioForzado is called.
    g.SetRow(r);
    if (g.TextMatrix(r, CA::Codigo).isEmpty()) continue;
    // The exempt flag is kept as "-1" by the line grid and "1" by older rows.
    if (vb::IgualAAlgunoSinEspacios(g.TextMatrix(r, CA::AuxEsExento), {"1", "-1"})) g.SetTextMatrix(r, CA::IVA, QStringLiteral("0"));
    if (util::TextoAImporte(g.TextMatrix(r, CA::Cantidad)) == vb::Currency()) continue;
    QString mensaje;
    if (calculo) calculo->AnalizaPrecioForzado(mensaje);
    if (mensaje.isEmpty()) {
      const double entregado = vb::Val(g.TextMatrix(r, CA::Entregado));
      const double pedido = vb::Val(g.TextMatrix(r, CA::Cantidad));
      // With 5 delivered and 3 ordered the row is refused; with 0 delivered the quantity is not
      // compared, so a negative one passes here.
      if (entregado > 0 && pedido < entregado) mensaje = QStringLiteral("La cantidad entregada no puede superar la cantidad pedida");
    }
    if (!mensaje.isEmpty()) {
      c.ErrorValidacion = true;
      preguntas_.Pregunta(QStringLiteral("Articulo: ") + g.TextMatrix(r, CA::Codigo).trimmed() + QStringLiteral(" ") +
                              g.TextMatrix(r, CA::Descripcion).trimmed() + QStringLiteral("\r\n") + mensaje,
                          ui::vbInformation, QStringLiteral("Aviso al Operador!"));
      break;
    }
  }
  return !c.ErrorValidacion;
}

// Converts the unit prices in the grid between final and net: true takes the taxes out before
// saving, false puts them back. Each call works on whatever the cells hold, so the two must
// alternate; the same call twice converts twice. Nothing happens unless the voucher works with
// final prices.
void PreparacionGrabar::ConviertePreciosFinales(bool antesDeGrabar) {
  namespace CA = ColArticulos;
  if (!cpte_.Inicio.PreciosFinales) return;
  ui::FlexGrid& g = cpte_.Articulos;
  const clsTotales* t = preguntas_.Totales();
  // For these two types the percentage p only decides whether to convert; the formula uses the
  // general VAT rate alone. At 21, a price of 121 becomes 100, and back.
  const bool soloIva = vb::IgualAAlgunoSinEspacios(preguntas_.TipoComprobante(), {"RM", "NP"});
  bool& recorriendo = cpte_.Comprobante.RecorriendoGrilla;
  struct Fin {
    bool& f;
    ~Fin() { f = false; }
  } fin{recorriendo};
  const auto importe = [&](int r, int col) { return util::TextoAImporte(g.TextMatrix(r, col)); };
  const auto texto = [](const vb::Currency& c) { return vb::CStr(vb::Variant(c)); };
  for (int r = 1; r < g.Rows(); ++r) {
    recorriendo = true;
    g.SetRow(r);
    vb::Currency precio = importe(r, CA::Importe);
    double p = 0;
    // The mPorcentajeRetIB rate wins when both are set. With neither, or with no totals engine, p
    // stays 0 and the price is left unconverted, though the row's total is still worked out.
    if (t && t->mPorcentajeRetIB > vb::Currency()) {
      p = t->mPorcentajeRetIB.ToDouble();
    } else if (t && t->mPorcentajeRetIVA > vb::Currency()) {
      p = t->mPorcentajeRetIVA.ToDouble();
    }
    const double i = cpte_.Inicio.AlicIvaGeneral;
    const vb::Currency impuestos = importe(r, CA::Impuestos) + importe(r, CA::ITC);
    if (p > 0) {
      const double P = precio.ToDouble();
      if (soloIva) {
        precio = vb::Currency::FromDouble(antesDeGrabar ? P / (1 + i / 100) : P * (1 + i / 100));
      } else {
        // The row's fixed taxes carry the percentage too, so they leave before the division and
        // return after the multiplication. With p 3, VAT 21 and taxes of 10, conPercepcion is
        // 10.30: a price of 134.30 gives (134.30 - 10.30) / 1.24 = 100, and 100 * 1.24 + 10.30
        // gives 134.30 again.
        const vb::Currency conPercepcion = vb::Currency::FromDouble((1 + p / 100) * impuestos.ToDouble());
        precio = antesDeGrabar ? vb::Currency::FromDouble((P - conPercepcion.ToDouble()) / (1 + p / 100 + i / 100))
                               : vb::Currency::FromDouble(P * (1 + p / 100 + i / 100) + conPercepcion.ToDouble());
      }
    }
    g.SetTextMatrix(r, CA::Importe, texto(precio));
    // Read back from the cell just written, so the total agrees with the price the grid shows.
    const vb::Currency unitario = importe(r, CA::Importe);
    const vb::Currency cantidad = importe(r, CA::Cantidad);
    // On the way back the fixed taxes stay out of the total: 2 units at 134.30 with taxes of 10
    // give 268.60 - 20 = 248.60. Before saving, 2 units at 100 give 200.
    g.SetTextMatrix(r, CA::Total, texto(antesDeGrabar ? unitario * cantidad : unitario * cantidad - impuestos * cantidad));
  }
}

}  // namespace voucher
