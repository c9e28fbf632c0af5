// The run that the two client firms' order invoicing share: the order loaded again for the
// voucher type of each pass and applied to it (by the window, PreguntasCarga::CargaPedidoFirma),
// its rows adjusted, the test for a quantity left on some article row, and the save pressed as
// the operator presses it.
#include "voucher/load/FacturacionPedidos.h"

#include "data/Pasos.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace A = ColArticulos;

namespace firmas {

double Cantidad(const ui::FlexGrid& g, int fila, int col) {
  return util::TextoAImporte(vb::Trim(g.TextMatrix(fila, col))).ToDouble();
}

void PoneNumero(ui::FlexGrid& g, int fila, int col, double valor) {
  g.SetTextMatrix(fila, col, vb::CStr(vb::Variant(valor)));
}

void CopiaEquivalente(ui::FlexGrid& g, int fila) { g.SetTextMatrix(fila, A::CantEquiv, g.TextMatrix(fila, A::Cantidad)); }

}  // namespace firmas

bool MotorCarga::HayCantidadesPedido() {
  ui::FlexGrid& g = cpte_.Articulos;
  bool hay = false;
  // Row 0 is the heading. The loop does not stop at the first quantity found, because it also
  // brings the equivalent column of each row up to date after the adjustments.
  for (int fila = 1; fila < g.Rows(); ++fila) {
    ui::DoEvents();
    g.SetRow(fila);
    firmas::CopiaEquivalente(g, fila);
    if (firmas::Cantidad(g, fila, A::Cantidad) != 0) hay = true;
  }
  return hay;
}

void MotorCarga::CorridaPedidoFirma(const QString& rutina, const std::vector<PasadaFirma>& pasadas, bool revisaPrecios,
                                    const std::function<bool()>& previo) {
  // Declared before the steps, so the mark holds through the whole run and is cleared when this
  // function returns or throws.
  firmas::MarcaFacturacionPedidos marca(cpte_.Entrega.GrabacionPorPedido);
  QString tipo, clave;
  bool hay = false;
  std::vector<data::Paso> pasos;
  pasos.push_back([&] {
    // The origin type and the key are read once, before the first load, so that each pass loads
    // the same order whatever the header shows by then.
    tipo = vb::Trim(preguntas_.TipoOrigenMostrado());
    clave = preguntas_.TextoCampo(QStringLiteral("AP_SUCURSAL")) + preguntas_.TextoCampo(QStringLiteral("AP_NUMERO")) +
            preguntas_.TextoCampo(QStringLiteral("AP_LETRA"));
    return true;
  });
  if (previo) pasos.push_back(previo);
  for (std::size_t i = 0; i < pasadas.size(); ++i) {
    const bool ultima = i + 1 == pasadas.size();
    // The pass index is captured by value because the loop variable changes before the steps run;
    // the rest are references to locals that live until CorrerRutina returns.
    pasos.push_back([&, i] {
      preguntas_.CargaPedidoFirma(tipo, clave, pasadas[i].destino);
      return true;
    });
    if (i == 0 && revisaPrecios) {
      pasos.push_back([&] {
        preguntas_.RevisaCambiosDePrecios();
        return true;
      });
    }
    pasos.push_back([&, i] {
      ui::FlexGrid& g = cpte_.Articulos;
      const int filas = g.Rows();
      for (int fila = 1; fila < filas; ++fila) {
        ui::DoEvents();
        g.SetRow(fila);
        // The equivalent is set before the adjustment, so a row the pass leaves alone still
        // carries its own quantity there.
        firmas::CopiaEquivalente(g, fila);
        pasadas[i].ajuste(g, fila);
      }
      return true;
    });
    pasos.push_back([&] {
      hay = HayCantidadesPedido();
      return true;
    });
    pasos.push_back([&, ultima] {
      // A pass that left no quantity saves nothing and the run goes on. With an order of C lines
      // alone, the Morvel split skips the invoice and saves just the proforma.
      if (!hay) {
        if (ultima) preguntas_.SeleccionaTipo(QStringLiteral("eFC"), false);
        return true;
      }
      preguntas_.GrabaComprobante();
      if (ultima) {
        cpte_.Entrega.GrabacionPorPedido = false;
        return true;
      }
      // The next pass loads over this voucher, so the run goes on only if the save passed
      // validation and its totals were accepted.
      if (cpte_.Comprobante.ErrorValidacion || !cpte_.Comando.TotalesAceptados) return false;
      preguntas_.LimpiaTotal();
      return true;
    });
  }
  pasos.push_back([&] {
    // After a validation error the voucher stays on the window instead of being started afresh.
    if (!cpte_.Comprobante.ErrorValidacion) preguntas_.InicializaComprobante();
    return true;
  });
  ModGlobal::CorrerRutina(rutina, pasos);
}

}  // namespace voucher
