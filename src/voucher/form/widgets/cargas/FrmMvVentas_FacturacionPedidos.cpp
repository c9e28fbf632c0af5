// FrmMvVentas: the run that the two client firms' order invoicing share: the order loaded again
// for the voucher type of each pass and applied to it, its rows adjusted, the test for a quantity
// left on some article row, and the save pressed as the operator presses it.
#include "voucher/form/widgets/cargas/FrmMvVentas_FacturacionPedidos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/Pasos.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"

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

void FrmMvVentas::CargaPedidoFirma(const PedidoFirma& pedido, const QString& destino) {
  // The type box's own change handling runs, as for a choice of the operator.
  CmbTC->setCurrentIndex(ObtieneIndexTC(destino));
  DetalleAplicacion();
  CmbTC->setEnabled(false);
  ClsCmnCptes& motor = gCmnCpte();
  motor.InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                        &EditorDe(txtEdit3), obj(), FNTC(), nullptr);
  CargaAnchoColumnas();
  std::int16_t reparto = 0;
  QString letra = TextoCampo(QStringLiteral("LETRA"));
  motor.AsignarDatosComprobante(pedido.tipo, pedido.clave, QStringLiteral("0"), *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3,
                                false, nullptr, false, QString(), reparto, false, FiltroLineas(), FNTC(), letra, false,
                                FiltroLineas());
  // The new voucher applies to the order.
  PoneClaveAplicadaEnEncabezado(*this, ClaveComprobante::DeTexto(pedido.clave));
  lblTC->setText(pedido.tipo);
}

bool FrmMvVentas::HayCantidadesPedido() {
  ui::FlexGrid& g = *MSFlexGrid2;
  bool hay = false;
  for (int fila = 1; fila < g.Rows(); ++fila) {
    ui::DoEvents();
    g.SetRow(fila);
    firmas::CopiaEquivalente(g, fila);
    if (firmas::Cantidad(g, fila, A::Cantidad) != 0) hay = true;
  }
  return hay;
}

void FrmMvVentas::CorridaPedidoFirma(const QString& rutina, const std::vector<PasadaFirma>& pasadas, bool revisaPrecios,
                                     const std::function<bool()>& previo) {
  firmas::MarcaFacturacionPedidos marca(Entrega.GrabacionPorPedido);
  PedidoFirma pedido;
  bool hay = false;
  std::vector<data::Paso> pasos;
  pasos.push_back([&] {
    pedido.tipo = vb::Trim(lblTC->text());
    pedido.clave = TextoCampo(QStringLiteral("AP_SUCURSAL")) + TextoCampo(QStringLiteral("AP_NUMERO")) +
                   TextoCampo(QStringLiteral("AP_LETRA"));
    return true;
  });
  if (previo) pasos.push_back(previo);
  for (std::size_t i = 0; i < pasadas.size(); ++i) {
    const bool ultima = i + 1 == pasadas.size();
    pasos.push_back([&, i] {
      CargaPedidoFirma(pedido, pasadas[i].destino);
      return true;
    });
    if (i == 0 && revisaPrecios) {
      pasos.push_back([&] {
        AnalizaCambiosDePrecios();
        return true;
      });
    }
    pasos.push_back([&, i] {
      ui::FlexGrid& g = *MSFlexGrid2;
      const int filas = g.Rows();
      for (int fila = 1; fila < filas; ++fila) {
        ui::DoEvents();
        g.SetRow(fila);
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
      if (!hay) {
        if (ultima) CmbTC->setCurrentIndex(ObtieneIndexTC(QStringLiteral("eFC")));
        return true;
      }
      QString tag = QStringLiteral("GRABAR");
      UtilTql1_click(tag);
      if (ultima) {
        Entrega.GrabacionPorPedido = false;
        return true;
      }
      if (Comprobante.ErrorValidacion || !Comando.TotalesAceptados) return false;
      LblTotal->clear();
      return true;
    });
  }
  pasos.push_back([&] {
    if (!Comprobante.ErrorValidacion) Inicializa();
    return true;
  });
  ModGlobal::CorrerRutina(rutina, pasos);
}

}  // namespace voucher
