// The order invoicing of the client firm Kelto. A configured percentage of every
// line of the loaded order ("CondicionVtaKelto_" + the header's sale condition, group DATOS) goes
// on an electronic invoice, which is saved; what the invoice left pending on the order goes on a
// proforma, which is saved too. Each save is the window's save command (PreguntasCarga::GrabaComprobante).
#include "platform/util/Valores.h"
#include "platform/vb/Math.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/FacturacionPedidos.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

namespace A = ColArticulos;
using vb::Igual;

// The row cut to `porcentaje` of its quantity (column 8 and the second quantity, column 77,
// rounded to two decimals, half to even); with 100, or a quantity not above 0, it stays.
void AplicarPorcentaje(ui::FlexGrid& g, int fila, const vb::Currency& porcentaje) {
  if (porcentaje == vb::Currency(100)) return;
  const double p = porcentaje.ToDouble();
  const double cantidad = firmas::Cantidad(g, fila, A::Cantidad);
  if (cantidad > 0) {
    firmas::PoneNumero(g, fila, A::Cantidad, vb::Round(p * cantidad / 100, 2));
    const double segunda = firmas::Cantidad(g, fila, A::AuxCantidadUD);
    if (segunda > 0) {
      firmas::PoneNumero(g, fila, A::AuxCantidadUD, vb::Round(p * segunda / 100, 2));
    } else {
      g.SetTextMatrix(fila, A::AuxCantidadUD, g.TextMatrix(fila, A::Cantidad));
    }
  }
  firmas::CopiaEquivalente(g, fila);
}

}  // namespace

void MotorCarga::Kelto_AnalizaComprobante(const QString& CpteForzado) {
  vb::Currency porcentaje;
  if (Igual(CpteForzado, "FP") || Igual(CpteForzado, "FC")) {
    porcentaje = vb::Currency(100);
  } else if (!CpteForzado.isEmpty()) {
    return;
  }
  Kelto_AnalizarArticulos(porcentaje);
}

void MotorCarga::Kelto_AnalizarArticulos(vb::Currency& Porcentaje) {
  // The percentage of the sale condition when none was given; without one nothing is loaded.
  const auto porcentaje = [&] {
    if (Porcentaje == vb::Currency()) {
      Porcentaje = util::TextoAImporte(ModGlobal::Cfg(QStringLiteral("CondicionVtaKelto_") +
                                                     vb::Trim(preguntas_.TextoCampo(QStringLiteral("IDCOND_CPRA_VTA")))));
    }
    return Porcentaje != vb::Currency();
  };
  CorridaPedidoFirma(QStringLiteral("Kelto_AnalizarArticulos"),
                     {{QStringLiteral("eFC"), [&](ui::FlexGrid& g, int fila) { AplicarPorcentaje(g, fila, Porcentaje); }},
                      // The proforma takes what the invoice left pending, whole.
                      {QStringLiteral("FP"),
                       [&](ui::FlexGrid& g, int fila) {
                         Porcentaje = vb::Currency(100);
                         AplicarPorcentaje(g, fila, Porcentaje);
                       }}},
                     false, porcentaje);
}

}  // namespace voucher
