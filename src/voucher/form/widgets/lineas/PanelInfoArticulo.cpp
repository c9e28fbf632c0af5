// The article information of the article grid's current row (PanelInfoArticulo.h).
#include "voucher/form/widgets/lineas/PanelInfoArticulo.h"

#include <QLabel>

#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Stock.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"

namespace voucher {

using namespace calculo;

namespace {

// A text that is not a number raises error 13 here instead of being taken as some amount. In
// MuestraMarca that error ends only the step it happens in, so a label written later in that step
// keeps its old text.
vb::Currency Importe(const QString& texto) {
  if (!util::EsNumero(vb::Trim(texto))) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  return util::TextoAImporte(texto);
}

void Pinta(QLabel* l, const char* estilo) {
  if (l) l->setStyleSheet(QString::fromLatin1(estilo));
}

}  // namespace

PanelInfoArticulo::PanelInfoArticulo(FrmMvVentas& ventana) : w(ventana) {}

PanelInfoArticulo& FrmMvVentas::InfoArticulo() {
  if (!infoArticulo_) infoArticulo_ = std::make_unique<PanelInfoArticulo>(*this);
  return *infoArticulo_;
}

void PanelInfoArticulo::MuestraMarca() {
  if (w.Comprobante.RecorriendoGrilla || !w.MSFlexGrid2) return;
  ui::FlexGrid& g = *w.MSFlexGrid2;
  const int r0 = g.Row();
  const auto c = [&](int col) { return g.TextMatrix(r0, col); };
  const auto t = [&](int col) { return vb::Trim(c(col)); };
  const auto pon = [](QLabel* l, const QString& texto) {
    if (l) l->setText(texto);
  };
  // Each statement stands alone: one that cannot convert its cell leaves its label as it was.
  const auto paso = [](const std::function<void()>& f) { data::IgnoraErrores(f); };

  paso([&] { MostrarImagen(t(A::Codigo)); });
  paso([&] {
    // A row with a blank description shows the line above it: on blank row 5 the label takes
    // quantity and description from row 4. Row 1 has no article line above, so it shows itself.
    const int r = (vb::Trim(g.TextMatrix(r0, A::Descripcion)).isEmpty() && r0 > 1) ? r0 - 1 : r0;
    pon(w.lblDetalle, util::TextoAncho(g.TextMatrix(r, A::Cantidad), 8) + QLatin1Char(' ') +
                        vb::Trim(g.TextMatrix(r, A::Descripcion)));
    if (w.lblDetalle) w.lblDetalle->repaint();
  });
  paso([&] { pon(w.lblStockInfo[0], t(A::AuxCodigoBarra)); });
  paso([&] { pon(w.lblStockInfo[1], t(A::AuxMarca)); });
  paso([&] {
    if (!t(A::AuxNroLote).isEmpty() && t(A::AuxNroSerie).isEmpty()) {
      QString lotes = t(A::AuxNroLote);
      lotes.replace(QChar(0xFF), QLatin1Char('|'));
      pon(w.lblStockInfo[2], lotes);
      Pinta(w.lblStockInfo[2], "color: white; background-color: rgb(255, 0, 0);");
    } else {
      // The label is shared by both cases, so this branch must also clear the red style or it
      // would stay from an earlier row with batches.
      pon(w.lblStockInfo[2], t(A::AuxPresentacion));
      Pinta(w.lblStockInfo[2], "");
    }
  });
  paso([&] { pon(w.lblStockInfo[4], t(A::Importe)); });

  const QString base = t(A::AuxIdUnidadBase);
  const QString unidad = t(A::UD);
  if (!base.isEmpty() && base.compare(unidad, Qt::CaseInsensitive) != 0) {
    bool coeficiente = false;
    // A zero, negative or non-numeric coefficient leaves the flag false, and the division by the
    // coefficient below is then never reached.
    paso([&] { coeficiente = Importe(c(A::AuxCoeficiente)) > vb::Currency(); });
    if (coeficiente) {
      // This runs before the "Equiv." step, which reads AuxCantidadUD back from the grid; in the
      // other order the label would show the previous quantity.
      paso([&] {
        g.SetTextMatrix(r0, A::AuxCantidadUD, Texto(Stock::CantidadBaseFila(g, r0)));
      });
      paso([&] {
        const vb::Currency precio = Importe(c(A::Importe));
        const vb::Currency coef = Importe(c(A::AuxCoeficiente));
        // With a price of 100 and a coefficient of 4, the type "*" gives 100 / 4 = 25 per base
        // unit, and any other type gives 100 * 4 = 400.
        const QString unitario = c(A::AuxTipoCoeficiente) == QLatin1String("*")
                                     ? Texto(precio.ToDouble() / coef.ToDouble())
                                     : Texto(precio * coef);
        pon(w.lblStockInfo[4], totales::Formatea(unitario, -1));
      });
      paso([&] {
        pon(w.lblStockInfo[3], QStringLiteral("Equiv. ") + Texto(Importe(c(A::AuxCantidadUD))) + QLatin1Char(' ') + base);
      });
    } else {
      paso([&] { g.SetTextMatrix(r0, A::AuxCantidadUD, c(A::Cantidad)); });
      paso([&] { pon(w.lblStockInfo[3], unidad); });
    }
    const auto& e = ModGlobal::Estado();
    // Runs last so that the metres replace the equivalence just written in the same label. With
    // coefficient 3, quantity 10, width 4 and MadMLM2 0.5, ml is 30 and m2 is 4 * 0.5 * 30 = 60.
    if (e.Maderera && unidad.compare(vb::Trim(e.MadTiras), Qt::CaseInsensitive) == 0) {
      paso([&] {
        const double ml = (Importe(c(A::AuxCoeficiente)) * Importe(c(A::Cantidad))).ToDouble();
        const double m2 = (Importe(c(A::Ancho)) * Importe(vb::Trim(e.MadMLM2))).ToDouble() * ml;
        const QString metros = QStringLiteral("ML= ") + Texto(ml) + QStringLiteral(" M2=") + Texto(m2);
        pon(w.lblStockInfo[3], metros);
        g.SetTextMatrix(r0, A::ControladoPor, metros);
      });
    }
    return;
  }
  // Without a different base unit the quantity is already in base units and is copied as it
  // stands.
  paso([&] { g.SetTextMatrix(r0, A::AuxCantidadUD, c(A::Cantidad)); });
  paso([&] { pon(w.lblStockInfo[3], unidad); });
}

}  // namespace voucher
