// FrmMvVentas: the maximum-discount check of an article line (AnalizaPrecioForzado), the stock
// approval mark of a line and the removal of the card surcharge.
#include <QComboBox>
#include <QLineEdit>
#include <cmath>

#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"

namespace voucher {

using namespace calculo;
using vb::Igual;

namespace {

// Checks whether an article line sells below the lowest price its discount limit allows, and
// leaves a rejection text when it does. AnalizaPrecioForzado picks the limit for the voucher type,
// brings list price and entered price to the same unit, and compares them, with Redondea absorbing
// rounding noise. An empty message means the line passes. The limits live in the shared ModGlobal
// state and are narrowed in place, so one call's result is the next call's starting point. The two
// remaining methods only write grid cells: an approval mark and blanked surcharge rows.
double Redondea(double x, int decimales) {
  const double f = std::pow(10.0, decimales);
  return std::nearbyint(x * f) / f;
}

}  // namespace

// Every early return leaves mensaje empty, which the caller reads as accepted. Once
// DescuentoAutorizado is set, later calls stop here without checking any line.
void FrmMvVentas::AnalizaPrecioForzado(QString& mensaje) {
  mensaje.clear();
  if (DescuentoAutorizado) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  auto& e = ModGlobal::Estado();
  const QString idCpte =
      TextoCampo(QStringLiteral("sucursal")) + TextoCampo(QStringLiteral("numero")) + TextoCampo(QStringLiteral("letra"));
  const QString T = FNTC();
  if (!(T == QLatin1String("FC") || T == QLatin1String("FP") || T == QLatin1String("TK") || T == QLatin1String("TKFC") ||
        T == QLatin1String("RM") || T == QLatin1String("NP")))
    return;
  // Orders and delivery notes bound for another business unit are not held to the discount limit.
  if ((T == QLatin1String("NP") || T == QLatin1String("RM")) && !Inicio.gUnegocioDestino.isEmpty() &&
      Inicio.gUnegocioDestino != e.UnidadNegocioActual)
    return;
  // The customer's and the seller's own maxima narrow both limits.
  if (e.DtoMaximoVendedor > Money() && e.DtoMaximoVendedor < e.DtoMaximoCliente) {
    e.DtoMaximo = e.DtoMaximoProforma = e.DtoMaximoVendedor;
  } else if (e.DtoMaximoCliente > Money()) {
    e.DtoMaximo = e.DtoMaximoProforma = e.DtoMaximoCliente;
  }
  Money L;
  // Configuration can only lower the limit for types other than FP: with 20 in the state and
  // MaxDto 15, L is 15; with 10 it stays 10. For FP, a limit of zero counts as not set and takes
  // MaxDtoProforma as it is.
  if (T != QLatin1String("FP")) {
    const Money tope = util::TextoAImporte(vb::Trim(ModGlobal::Cfg(QStringLiteral("MaxDto"))));
    if (tope > Money() && tope < e.DtoMaximo) e.DtoMaximo = tope;
    L = e.DtoMaximo;
  } else {
    const Money tope = util::TextoAImporte(vb::Trim(ModGlobal::Cfg(QStringLiteral("MaxDtoProforma"))));
    if (e.DtoMaximoProforma > Money()) {
      if (tope > Money() && tope < e.DtoMaximoProforma) e.DtoMaximoProforma = tope;
    } else {
      e.DtoMaximoProforma = tope;
    }
    L = e.DtoMaximoProforma;
  }
  if (L == Money(100)) return;
  const double Q = NumeroCelda(g, A::Cantidad);
  Money W = ImporteCelda(g, A::AuxPrecioOld);
  Money P = util::TextoAImporte(Redondeado(Celda(g, A::AuxPrecioSinIVA)));
  const Money dto = ImporteCelda(g, A::PorcDto);
  if (dto > Money()) P = P - totales::Dinero(P.ToDouble() * dto.ToDouble() / 100);
  const Money coef = ImporteCelda(g, A::AuxCoeficiente);
  // Both prices move to the base unit together, so the percentage holds apart from rounding, while
  // the minimum price shown is per base unit. With "*" and coefficient 12, a list price of 1200
  // and an entered 1080 become 100 and 90.
  if (vb::Trim(Celda(g, A::UD)).compare(Celda(g, A::AuxIdUnidadBase), Qt::CaseInsensitive) != 0 && coef > Money()) {
    if (vb::Trim(Celda(g, A::AuxTipoCoeficiente)) == QLatin1String("*")) {
      P = totales::Dinero(P.ToDouble() / coef.ToDouble());
      W = totales::Dinero(W.ToDouble() / coef.ToDouble());
    } else {
      P = totales::Dinero(P.ToDouble() * coef.ToDouble());
      W = totales::Dinero(W.ToDouble() * coef.ToDouble());
    }
  }
  if (CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) return;
  // The tolerance covers the whole line, not one unit: a gap of 0.01 passes with quantity 5 (0.05)
  // but goes on with quantity 20 (0.20). Quantity zero always passes.
  if (std::fabs(W.ToDouble() * Q - P.ToDouble() * Q) <= 0.1) return;
  const clsTotales& t = Totales();
  const double G = t.mDescuento + t.MPorcMDescuento1 + t.MPorcMDescuento2 + t.MPorcMDescuento3 + t.MPorcMDescuento4 +
                   t.MPorcMDescuento5;
  const Money minimo = W - totales::Dinero(W.ToDouble() * L.ToDouble() / 100);
  // Without general discounts, one decimal is enough: list 100 and limit 10 give a minimum of 90,
  // and 89.96 rounds to 90.0 and passes, though its 10.04 % would fail the stricter test below.
  if (G == 0 && Redondea(minimo.ToDouble(), 1) <= Redondea(P.ToDouble(), 1)) return;
  // Guards the division by W that follows.
  if (W <= Money()) return;
  Money D = totales::Dinero(100 * (W - P).ToDouble() / W.ToDouble());
  const bool revalidacion = Comprobante.RecalculandoLineas;
  // The general discounts count against the limit only while lines are recalculated: 15 % on the
  // line plus a G of 5 gives 20.
  if (revalidacion) D = D + totales::Dinero(G);
  if (Redondea(D.ToDouble(), 2) <= Redondea(L.ToDouble(), 2)) return;
  Comprobante.MotivosAutorizacion = QStringLiteral("03");
  auto rechazo = [&](const char* separador) {
    return QStringLiteral("Articulo: ") + vb::Trim(Celda(g, A::Codigo)) +
           QStringLiteral(" No se puede ingresar un descuento mayor al ") + Texto(L) + QStringLiteral(" %") +
           QStringLiteral("\r\n") + QStringLiteral("Precio de Lista: ") + Texto(W) + QStringLiteral(" precio ingresado: ") +
           Texto(P) + QStringLiteral(" dto calculado: ") + Texto(D) + QString::fromLatin1(separador) + Texto(minimo);
  };
  if (revalidacion && Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("PideClave_Descuentos"))), "SI")) {
    // A granted key clears the reason and lifts the check for later calls; a refused one clears
    // the reason but keeps the message. In the branches without a key, reason "03" stays set
    // beside the message.
    if (ServiciosLineas::Actual().Autorizacion().ClaveAutorizacion(*this, T, idCpte)) {
      Comprobante.MotivosAutorizacion.clear();
      mensaje.clear();
      DescuentoAutorizado = true;
      return;
    }
    mensaje = rechazo("% El precio no puede ser menor a: ");
    Comprobante.MotivosAutorizacion.clear();
  } else if (revalidacion) {
    mensaje = rechazo("% El precio no puede ser menor a: ");
  } else {
    mensaje = rechazo("%, El precio no puede ser menor a: ");
  }
  if (LetraCliente(QString::number(e.CondicionIvaEmpresaNum), TextoCampo(QStringLiteral("CONDICIONIVA"))) ==
          QLatin1String("B") &&
      !mensaje.isEmpty())
    mensaje += QStringLiteral(" mas iva");
}

// The limit itself is still allowed: with Limite 10, 10 leaves the cell alone and 11 marks it. An
// earlier mark is not cleared here.
void FrmMvVentas::MarcaAutorizacionStock(const QString& Cantidad, double Limite) {
  const double q = util::TextoANumero(Cantidad);
  if (q > 0 && ModGlobal::Estado().PideClaveStockNeg && q > Limite) PoneCelda(*MSFlexGrid2, A::CodError, QStringLiteral("00"));
}

// Rows are blanked, not removed, so the other concepts keep their row numbers. The grid's current
// row ends on the last one, and totals are not recomputed here.
void FrmMvVentas::EliminaRecargo() {
  ui::FlexGrid& g = *MSFlexGrid3;
  for (int i = 0; i < g.Rows(); ++i) {
    g.SetRow(i);
    if (Igual(g.TextMatrix(i, ColConceptos::Detalle), "Recargo")) {
      g.SetTextMatrix(i, ColConceptos::Detalle, QString());
      g.SetTextMatrix(i, ColConceptos::Importe, QString());
      g.SetTextMatrix(i, ColConceptos::ImporteSinIVA, QString());
    }
  }
}

}  // namespace voucher
