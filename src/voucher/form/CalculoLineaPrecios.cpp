// CalculoLinea: the line price from lists and quantity tiers (VerPrecioEsp and its tier
// searches), the scale label's quantity and amount (EspecialPDV, ValidaPrecioEsp), the price
// steps of the article branch (AchicoCampoValida, 1, 2 and 3), the pricing of a just-accepted
// article code and the re-pricing step the article cells share, the maximum-discount check of
// an article line (AnalizaPrecioForzado), the stock approval mark of a line and the removal of
// the card surcharge.
#include <cmath>
#include <functional>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/TramosPrecio.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/CalculoLinea.h"
#include "voucher/form/CalculoLineaCeldas.h"
#include "voucher/form/servicios/ServiciosLineas.h"

namespace voucher {

using namespace calculo;
using vb::Igual;
using Exentos = VentanaCalculoLinea::Exentos;

namespace {

// Runs each statement, skipping the ones that fail (the steps that ignore errors one by one).
void CadaUno(std::initializer_list<std::function<void()>> pasos) {
  // A step's own return ends only that step. An exception derived from std::exception is swallowed
  // and what the step had already written stays; anything else thrown still stops the whole run.
  for (const auto& p : pasos) {
    try {
      p();
    } catch (const std::exception&) {
      // the failing statement is skipped; the next one runs
    }
  }
}

QString TextoDe(const vb::Variant& v) { return util::TextoCampo(util::ValorCampo(v)); }

// A scale-label mask that carries a total.
bool MascaraConTotal() { return ModGlobal::Estado().TIPOEAN.contains(QLatin1Char('T'), Qt::CaseInsensitive); }

// nearbyint follows the current rounding mode, by default half to even: 12.25 to one decimal is
// 122.5, then 122, so 12.2.
double Redondea(double x, int decimales) {
  const double f = std::pow(10.0, decimales);
  return std::nearbyint(x * f) / f;
}

// The tier searches of a label amount: by weight (best fit, ties to the lower tier) and by
// units (first fit). `TramoUsado` receives the tier found, 0 when none.
double ObtenerKilosYTramo(double Importe, double Precio1, double Hasta1, double Precio2, double Hasta2,
                          double Precio3, double Hasta3, double Precio4, int& TramoUsado,
                          int DecimalesCantidad, int DecimalesImporte, double Tolerancia) {
  return tramos::KilosYTramo(Importe, {Precio1, Precio2, Precio3, Precio4}, {Hasta1, Hasta2, Hasta3}, TramoUsado,
                             DecimalesCantidad, DecimalesImporte, Tolerancia);
}

int ObtenerUnidadesYTramo4(double Importe, double Precio1, int Hasta1, double Precio2, int Hasta2,
                           double Precio3, int Hasta3, double Precio4, int& TramoUsado, double Tolerancia) {
  return tramos::UnidadesYTramo(Importe, {Precio1, Precio2, Precio3, Precio4}, {Hasta1, Hasta2, Hasta3}, TramoUsado,
                                Tolerancia);
}

}  // namespace

// ---- the price of a list and its tiers

void CalculoLinea::VerPrecioEsp(vb::Currency& PrecioEsp, const QString& ListaPrecio, const QString& CodArticulo,
                                bool& ListaConIva, vb::Currency& PrecioConIva, vb::Currency& ImporteSinIva,
                                vb::Currency& PrecioCal, double& CantidadEsp, int ClasePrecio, float ClaseTramo2,
                                vb::Currency DesdeTramo2, const QString& DesdeTramo3, const QString& ClaseTramo3,
                                ado::Recordset* RsArticulo) {
  // During a recalculation all the by-reference arguments come back untouched, so a caller that
  // needs a price then has to lower the flag around the call, as ConsolidarArticulos_MSFG does.
  if (Comprobante.RecalculandoLineas) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  const bool cuentaYOrden = w.TextoTipoComprobante().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
  enum class Forma { Simple, PorTipo, ConOfertas };
  // Each call also overwrites ListaConIva and PrecioConIva, and the next call starts from the
  // values left by the one before. The VAT rate and the quantity come from the grid's current row,
  // so the row must be selected before pricing.
  auto lista = [&](Forma forma, int clase) {
    ArgumentosLista a;
    // On account-and-order invoices the typed and offer forms go out with a blank list and the
    // supplier mark; the simple form keeps the given list.
    a.idLista = (forma != Forma::Simple && cuentaYOrden) ? QString() : ListaPrecio;
    a.ClasePR = static_cast<std::int16_t>(clase);
    a.CodArticulo = CodArticulo;
    a.TieneIVA = ListaConIva;
    a.PrecioConIVA = PrecioConIva;
    a.TipoLista = Inicio.TablasCuenta[0];
    a.TasaIVA = NumeroCelda(g, A::IVA);
    a.fechaCpte = TextoCampo(QStringLiteral("fecha"));
    a.MPorcRecargo = util::TextoAImporte(TextoCampo(QStringLiteral("PorcRecargo"))).ToDouble();
    a.MonedaCpte = Comprobante.MonedaCpte;
    a.esproveedores = forma != Forma::Simple && cuentaYOrden;
    a.MsFlexGrid = forma == Forma::ConOfertas ? &g : nullptr;
    a.CantidadOferta = forma == Forma::ConOfertas ? NumeroCelda(g, A::Cantidad) : 0;
    a.RsArt23 = RsArticulo;
    a.DtoGlobal = forma == Forma::ConOfertas ? util::TextoAImporte(ventana.TextoDescuentoGeneral()).ToDouble() : 0;
    a.LetraComprobante = vb::Trim(TextoCampo(QStringLiteral("LETRA"))).toUpper();
    const Money r = Totales().ImporteLista(a);
    ListaConIva = a.TieneIVA;
    PrecioConIva = a.PrecioConIVA;
    return r;
  };
  // Articles sold by measures, and everything in lumber-yard mode, take the typed price alone: the
  // tiers and the label amount are not looked at, and CantidadEsp keeps the caller's value.
  if (Celda(g, A::PideMedidas) == QLatin1String("-1") || ModGlobal::Estado().Maderera) {
    ImporteSinIva = lista(Forma::PorTipo, ClasePrecio);
    return;
  }
  const int K2 = static_cast<int>(std::nearbyint(ClaseTramo2));
  const Money D2 = DesdeTramo2;
  const Money D3 = util::TextoAImporte(DesdeTramo3);
  const int K3 = util::TextoAEntero(ClaseTramo3);
  // The third tier counts with any list, the second alone only when no list is given. With D2 =
  // 10, K2 = 2 and D3 = 0, a row with a list goes to the offers form below.
  const bool conTramos = (D3 > Money() && K3 > 0) || (D2 > Money() && K2 > 0 && vb::Trim(ListaPrecio).isEmpty());
  if (!conTramos) {
    ImporteSinIva = lista(Forma::ConOfertas, ClasePrecio);
    if (ImporteSinIva == Money()) ImporteSinIva = PrecioEsp;
    return;
  }
  ImporteSinIva = lista(Forma::Simple, ClasePrecio);
  bool respaldo = false;
  // Without a label amount the quantity cell picks the tier, and a threshold must be exceeded, not
  // just reached. With D2 = 10 and D3 = 50, and both classes set, 10 keeps the base price, 50
  // takes K2 and 51 takes K3.
  if (PrecioEsp <= Money()) {
    const double Q = NumeroCelda(g, A::Cantidad);
    int clase = 0;
    if (Q > D3.ToDouble() && K3 > 0) {
      clase = K3;
    } else if (Q > D2.ToDouble() && K2 > 0) {
      clase = K2;
    }
    if (clase > 0) {
      ImporteSinIva = lista(Forma::Simple, clase);
      CantidadEsp = 1;
      PoneCelda(g, A::AuxPrecioSinIVA, Texto(ImporteSinIva));
      PoneCelda(g, A::AuxPrecioConIVA, Texto(PrecioConIva));
      return;
    }
    // Zero here is what sends the row to the typed price in the last line of the method.
    CantidadEsp = 0;
    respaldo = true;
  } else if (PrecioConIva <= Money() && ImporteSinIva <= Money()) {
    // With no positive list price there is nothing to divide the label amount by, so the quantity
    // stays as the caller passed it.
    respaldo = true;
  } else {
    // Quantity held in the label amount, at the price with VAT when there is one, to three
    // decimals: 2500 at 1000 gives 2.5. It needs one of the two prices above zero, which each
    // caller checks first.
    auto cantidadDe = [&]() {
      PrecioCal = PrecioConIva > Money() ? PrecioConIva : ImporteSinIva;
      CantidadEsp = util::TextoANumero(Redondeado(Texto(PrecioEsp.ToDouble() / PrecioCal.ToDouble()), 3));
    };
    cantidadDe();
    if ((D2 + D3) > Money() && MascaraConTotal()) {
      // This reading is strict: a header class that is not a number raises type mismatch here,
      // before any tier is priced.
      const int claseCabecera = EnteroEstricto(TextoCampo(QStringLiteral("ClasePr")));
      Money p1, p2, p3;
      const Money sinIva = ImporteSinIva;
      // The three calls are made for the PrecioConIva they leave behind; their returned price is
      // dropped.
      lista(Forma::Simple, claseCabecera);
      p1 = PrecioConIva;
      lista(Forma::Simple, K2);
      p2 = PrecioConIva;
      lista(Forma::Simple, K3);
      p3 = PrecioConIva;
      ImporteSinIva = sinIva;
      int T = 0;
      double Q = 0;
      // Rows in the kilogram unit search by weight, with three decimals of quantity and a
      // tolerance of 1.0. Any other unit searches whole units, with the thresholds rounded to
      // integers and a tolerance of 0.01. Both pass zero for the fourth price and its limit.
      if (Celda(g, A::UD).compare(vb::Trim(ModGlobal::Estado().UnidadMedidaKG), Qt::CaseInsensitive) == 0) {
        Q = ObtenerKilosYTramo(PrecioEsp.ToDouble(), p1.ToDouble(), D2.ToDouble(), p2.ToDouble(), D3.ToDouble(),
                               p3.ToDouble(), 0, 0, T, 3, 0, 1.0);
      } else {
        Q = ObtenerUnidadesYTramo4(PrecioEsp.ToDouble(), p1.ToDouble(), vb::CInt(vb::Variant(D2)), p2.ToDouble(),
                                   vb::CInt(vb::Variant(D3)), p3.ToDouble(), 0, 0, T, 0.01);
      }
      CantidadEsp = Q;
      const int clase = T == 2 ? K2 : T == 3 ? K3 : static_cast<int>(std::nearbyint(util::TextoANumero(TextoCampo(QStringLiteral("ClasePr")))));
      // The chosen tier is priced once more because the last search call left PrecioConIva and
      // ListaConIva at the values of K3. A search that finds no tier, or the first, uses the
      // header's class.
      ImporteSinIva = lista(Forma::Simple, clase);
      return;
    }
    // The tier's price changes the quantity the amount buys, so the threshold is checked again. An
    // amount of 1000 at 100 buys 10 and reaches a threshold of 10; at a tier price of 125 it buys
    // 8, so the quantity is reset to 0 and the typed price applies. At 80 it buys 12.5 and the
    // tier stands.
    auto tramo = [&](int clase, Money desde) {
      ImporteSinIva = lista(Forma::Simple, clase);
      if (PrecioConIva > Money() || ImporteSinIva > Money()) {
        cantidadDe();
        if (CantidadEsp < desde.ToDouble()) CantidadEsp = 0;
      }
    };
    // The third tier is tried first, since a quantity that reaches it normally reaches the second
    // one as well.
    if (CantidadEsp >= D3.ToDouble() && K3 > 0) {
      tramo(K3, D3);
    } else if (CantidadEsp >= D2.ToDouble() && K2 > 0) {
      tramo(K2, D2);
    }
    respaldo = true;
  }
  if (respaldo && CantidadEsp == 0) ImporteSinIva = lista(Forma::PorTipo, ClasePrecio);
}

// ---- scale labels

void CalculoLinea::EspecialPDV(double CantidadEsp) {
  // Zero means that no quantity was worked out, so the label box and the cell keep what they had.
  if (CantidadEsp == 0) return;
  ventana.PoneCantidadEtiqueta(Texto(CantidadEsp));
  PoneCelda(*MSFlexGrid2, A::Cantidad, Texto(CantidadEsp));
}

void CalculoLinea::ValidaPrecioEsp(vb::Currency& PrecioEsp, vb::Currency PrecioConIva, double& CantidadEsp,
                                   const QString& CondicionIVACliente, vb::Currency ImporteSinIva, vb::Currency& PrecioCal) {
  ui::FlexGrid& g = *MSFlexGrid2;
  // Without a list price the label amount itself becomes the price of one unit, and the quantity
  // and auxiliary price cells are not written.
  if (ImporteSinIva <= Money() && PrecioConIva <= Money()) {
    CantidadEsp = 1;
    PoneCelda(g, A::Importe, Texto(PrecioEsp));
    return;
  }
  // When the label carries a total and the row has tier data, the quantity received is kept and
  // only the price is replaced by the list's.
  if ((ImporteCelda(g, A::Ancho) + ImporteCelda(g, A::SexoDefault)) > Money() && MascaraConTotal()) {
    PrecioEsp = PrecioConIva;
  } else {
    PrecioCal = PrecioConIva > Money() ? PrecioConIva : ImporteSinIva;
    // The price is worked back from the rounded quantity so that their product returns to the
    // label amount: 2500 at 980 is 2.55 with two decimals, and 2500 / 2.55 gives about 980.39. A
    // quantity that rounds to 0 becomes 1, which also keeps the next division from failing.
    CantidadEsp = util::TextoANumero(Redondeado(Texto(PrecioEsp.ToDouble() / PrecioCal.ToDouble())));
    if (CantidadEsp == 0) CantidadEsp = 1;
    PrecioEsp = totales::Dinero(PrecioEsp.ToDouble() / CantidadEsp);
  }
  ventana.PoneCantidadEtiqueta(Texto(CantidadEsp));
  PoneCelda(g, A::Importe, Texto(PrecioEsp));
  PoneCelda(g, A::Cantidad, Texto(CantidadEsp));
  PoneCelda(g, A::AuxPrecioSinIVA, Texto(PrecioEsp));
  PoneCelda(g, A::AuxPrecioConIVA, Texto(PrecioEsp));
  const Money impuestos = ImporteCelda(g, A::Impuestos) + ImporteCelda(g, A::AuxImporteITC);
  // The price without VAT is worked out with a fixed letter B, whatever the customer's condition.
  // The customer's letter decides only which price the cell shows.
  QString letraB = QStringLiteral("B");
  const bool exento = ModGlobal::ValorBooleano(Celda(g, A::AuxEsExento), true);
  PoneCelda(g, A::AuxPrecioSinIVA,
            Texto(Totales().ImporteSinIvaSegunLetra(ImporteCelda(g, A::Importe) - impuestos, letraB, exento,
                                                    Tildado(Exentos::Articulos), NumeroCelda(g, A::IVA))));
  // Taken from the price cell before the steps below change it.
  PoneCelda(g, A::AuxPrecioConIVA, Texto(ImporteCelda(g, A::Importe) - impuestos));
  if (LetraCliente(Comprobante.CondIvaEmpresa, CondicionIVACliente) != QLatin1String("B") && !Inicio.PreciosFinales)
    PoneCelda(g, A::Importe, Celda(g, A::AuxPrecioSinIVA));
  PoneCelda(g, A::Importe, Texto(ImporteCelda(g, A::Importe) - impuestos));
}

// ---- the price steps of the article branch

void CalculoLinea::AchicoCampoValida() {
  // Keeps the row's present unit, coefficient and price as the previous ones, so it has to run
  // before those cells are overwritten. In lumber-yard mode UDP is left alone.
  ui::FlexGrid& g = *MSFlexGrid2;
  PoneCelda(g, A::AuxUnidadAnt, Celda(g, A::UD));
  PoneCelda(g, A::LargoAnt, Celda(g, A::AuxCoeficiente));
  if (!ModGlobal::Estado().Maderera) PoneCelda(g, A::UDP, Celda(g, A::UD));
  PoneCelda(g, A::ImporteUD, Celda(g, A::Importe));
}

void CalculoLinea::AchicoCampoValida1(ado::Recordset& LrcsTemp, const QString& UdBase) {
  ui::FlexGrid& g = *MSFlexGrid2;
  // One step per field: a column that cannot be read leaves its own cell as it was and the others
  // are still filled.
  CadaUno({
      [&] { PoneCelda(g, A::UD, vb::Trim(TextoDe(LrcsTemp.Fields(QStringLiteral("IdUnidad")).Value()))); },
      [&] { PoneCelda(g, A::AuxPresentacion, vb::Trim(TextoDe(LrcsTemp.Fields(QStringLiteral("Presentacion")).Value()))); },
      [&] {
        const vb::Variant d = ModGlobal::Estado().DbDllPrincipal().DatosTabla(
            QStringLiteral("V_TA_TipoArticulo"), TextoDe(LrcsTemp.Fields(QStringLiteral("idTipo")).Value()),
            QStringLiteral("Descripcion"), QStringLiteral("IdTipo"), vb::Variant(8), QString(), true, false);
        PoneCelda(g, A::AuxMarca, TextoDe(d));
      },
      [&] {
        // Without a base unit the article's own unit serves as base and the previous-unit cell is
        // kept; a given one replaces both.
        if (vb::Trim(UdBase).isEmpty()) {
          PoneCelda(g, A::AuxIdUnidadBase, TextoDe(LrcsTemp.Fields(QStringLiteral("IdUnidad")).Value()));
        } else {
          PoneCelda(g, A::AuxIdUnidadBase, UdBase);
          PoneCelda(g, A::AuxUnidadAnt, UdBase);
        }
      },
  });
}

void CalculoLinea::AchicoCampoValida2(bool SinIncluirIVA, const QString& DtF, vb::Currency PrecioEsp,
                                      const QString& CondicionIVACliente) {
  ui::FlexGrid& g = *MSFlexGrid2;
  QString letraCliente, letra;
  double tasa = 0;
  bool exentos = false;
  // The steps share tasa, exentos and the two letters. If the step that loads them fails, the
  // later ones still run with whatever was not yet assigned at its starting value: rate 0, not
  // exempt, empty letters.
  CadaUno({
      [&] {
        // A rate of 0 counts as not filled in and takes the general rate, except on a proforma
        // that carries the RobaIvaProforma flag, where 0 is written.
        if (util::TextoANumero(vb::Trim(Celda(g, A::IVA))) == 0 && !SinIncluirIVA) {
          PoneCelda(g, A::IVA, FNTC() == QLatin1String("FP") && Comprobante.RobaIvaProforma ? QStringLiteral("0")
                                                                                          : Texto(Inicio.AlicIvaGeneral));
        }
      },
      [&] {
        // Has to follow the default rate: an exempt row with a blank rate may get the general one
        // above and goes back to 0 here.
        const QString e = Celda(g, A::AuxEsExento);
        if (e == QLatin1String("1") || e == QLatin1String("-1")) PoneCelda(g, A::IVA, QStringLiteral("0"));
      },
      [&] { PoneCelda(g, A::Importe, Redondeado(Celda(g, A::Importe))); },
      [&] {
        // Read only now, once the two steps above have settled the rate cell.
        tasa = NumeroCelda(g, A::IVA);
        exentos = Tildado(Exentos::Articulos);
        letraCliente = LetraCliente(Comprobante.CondIvaEmpresa, CondicionIVACliente);
        letra = LetraEfectiva(letraCliente);
      },
      [&] {
        if (Inicio.PreciosFinales) {
          // This return leaves only the current step; the one that fills the price with VAT still
          // runs, on the prices already in the row.
          if (!Igual(DtF, "ArtImporte") && PrecioEsp <= Money()) {
            return;  // columns 17, 20 and 30 stay as they are
          }
          // The taxes come off before VAT is separated, and the net amount replaces the price: 131
          // with 10 of taxes leaves 121 in both the price and the price with VAT. A second run
          // would start from 121, not 131.
          const Money R = ImporteCelda(g, A::Importe) - (ImporteCelda(g, A::Impuestos) + ImporteCelda(g, A::AuxImporteITC));
          PoneCelda(g, A::AuxPrecioSinIVA, Texto(Totales().ImporteSinIvaSegunLetra(R, letra, SinIncluirIVA, exentos, tasa)));
          PoneCelda(g, A::AuxPrecioConIVA, Texto(R));
          PoneCelda(g, A::Importe, Texto(R));
        } else {
          PoneCelda(g, A::AuxPrecioSinIVA,
                    Texto(Totales().ImporteSinIvaSegunLetra(ImporteCelda(g, A::Importe), letra, SinIncluirIVA, exentos, tasa)));
        }
      },
      [&] {
        // The order of the cases matters. An exempt row or a letter C voucher has no VAT to add,
        // whatever its list says; for a B customer the price cell is copied as it is; only then
        // does a list with VAT keep its own price, and VAT is calculated when none of these apply.
        if (ModGlobal::ValorBooleano(Celda(g, A::AuxEsExento), true)) {
          PoneCelda(g, A::AuxPrecioConIVA, Redondeado(Celda(g, A::AuxPrecioSinIVA)));
        } else if (vb::Trim(TextoCampo(QStringLiteral("LETRA"))).toUpper() == QLatin1String("C")) {
          PoneCelda(g, A::AuxPrecioConIVA, Celda(g, A::AuxPrecioSinIVA));
        } else if (letraCliente == QLatin1String("B")) {
          PoneCelda(g, A::AuxPrecioConIVA, Celda(g, A::Importe));
        } else if (Celda(g, A::AuxListaConIVA) == QLatin1String("-1")) {
          // the list's own price with VAT stays
        } else {
          PoneCelda(g, A::AuxPrecioConIVA,
                    Redondeado(Texto(clsTotales::ImporteConIva(ImporteCelda(g, A::AuxPrecioSinIVA), tasa))));
        }
      },
  });
}

// Gives the value for the price cell without writing to the grid. The rate is the caller's Alic,
// not the row's rate cell, while exemption is read from the current row.
vb::Currency CalculoLinea::PrecioCeldaDesdeSinIva(vb::Currency SinIva, double Alic, const QString& CondicionIVACliente) {
  ui::FlexGrid& g = *MSFlexGrid2;
  const QString e = Celda(g, A::AuxEsExento);
  const bool sinIncluirIva = e == QLatin1String("1") || e == QLatin1String("-1");
  QString letra = LetraEfectiva(LetraCliente(Comprobante.CondIvaEmpresa, vb::Trim(CondicionIVACliente)));
  const bool conIva = Totales().PrecioConIvaSegunLetra(letra, sinIncluirIva, Tildado(Exentos::Articulos));
  return util::TextoAImporte(Redondeado(Texto(conIva ? clsTotales::ImporteConIva(SinIva, Alic) : SinIva)));
}

void CalculoLinea::AchicoCampoValida3(vb::Currency& ImporteSinIVA, vb::Currency& PrecioConIVA, bool ListaConIVA) {
  ui::FlexGrid& g = *MSFlexGrid2;
  // Both amounts are rounded in the caller's variables too, so later steps work with the same
  // figures as the cells.
  ImporteSinIVA = util::TextoAImporte(Redondeado(Texto(ImporteSinIVA)));
  PrecioConIVA = util::TextoAImporte(Redondeado(Texto(PrecioConIVA)));
  PoneCelda(g, A::AuxPrecioSinIVA, Texto(ImporteSinIVA));
  // The list price is stored twice on purpose: AuxPrecioSinIVA may later follow a typed price,
  // while this copy is what AnalizaPrecioForzado and PrecioPuestoEnFila compare it with.
  PoneCelda(g, A::AuxPrecioOld, Texto(ImporteSinIVA));
  PoneCelda(g, A::AuxPrecioConIVA, Texto(PrecioConIVA));
  PoneCelda(g, A::AuxListaConIVA, ListaConIVA ? QStringLiteral("-1") : QStringLiteral("0"));
}

bool CalculoLinea::PrecioArticuloLinea(PreciosLinea& p, ado::Recordset* Articulo) {
  if (Comprobante.RecalculandoLineas) return true;
  ui::FlexGrid& g = *MSFlexGrid2;
  const float espesor = util::TextoASimple(Celda(g, A::Espesor));
  const Money ancho = ImporteCelda(g, A::Ancho);
  VerPrecioEsp(p.PrecioEspecial, p.ListaPrecio, Celda(g, A::Codigo), p.ListaConIva, p.PrecioConIva, p.PrecioSinIva,
               p.PrecioCalculado, p.CantidadEspecial, p.ClasePrecio, espesor, ancho, Celda(g, A::ColorDefault),
               Celda(g, A::SexoDefault), Articulo);
  // Only a label amount goes on to totalling and the discount check, the one way this method
  // returns false. Otherwise just the auxiliary prices are stored, and the price cell and totals
  // are left to the caller.
  if (p.PrecioEspecial != Money()) {
    ValidaPrecioEsp(p.PrecioEspecial, p.PrecioConIva, p.CantidadEspecial, p.CondicionIvaCliente, p.PrecioSinIva,
                    p.PrecioCalculado);
    return RecalculaImportesLinea(p);
  }
  AchicoCampoValida3(p.PrecioSinIva, p.PrecioConIva, p.ListaConIva);
  return true;
}

bool CalculoLinea::RecalculaImportesLinea(PreciosLinea& p) {
  ui::FlexGrid& g = *MSFlexGrid2;
  // Rows with taxes under final prices are left to CalculaLineaArticulo; during a recalculation
  // nothing is done. Either way the result is true, without reaching the discount check below.
  if (ImporteCelda(g, A::Impuestos) > Money() && Inicio.PreciosFinales) {
    if (!Comprobante.RecalculandoLineas) CalculaLineaArticulo(false);
    return true;
  }
  // The flag is only ever raised here: an exempt row sets it, and it stays set in p for the
  // caller.
  if (!p.PrecioFinalProforma) {
    const QString e = Celda(g, A::AuxEsExento);
    p.PrecioFinalProforma = e == QLatin1String("1") || e == QLatin1String("-1");
  }
  // The order is fixed: this call writes the prices without VAT that the totalling and the
  // discount check then read.
  AchicoCampoValida2(p.PrecioFinalProforma, p.NombreCampo, p.PrecioEspecial, p.CondicionIvaCliente);
  QString letra = LetraEfectiva(LetraCliente(Comprobante.CondIvaEmpresa, p.CondicionIvaCliente));
  Totales().TotalizaLineaArticulos(g, g.Row(), letra, Celda(g, A::Codigo), false, false,
                                   Tildado(Exentos::Articulos), true, FNTC(),
                                   Comprobante.RobaIvaProforma);
  if (!Comprobante.RecalculandoLineas) RefrescaTotalComprobante();
  AnalizaPrecioForzado(p.MensajeValidacion);
  if (!vb::Trim(p.MensajeValidacion).isEmpty()) {
    Comprobante.ErrorValidacion = true;
    return false;
  }
  return true;
}

// Finds the discount between the list price and the price entered, both per base unit, and
// compares it with the limit in force. An empty mensaje means the line is accepted.
void CalculoLinea::AnalizaPrecioForzado(QString& mensaje) {
  mensaje.clear();
  // Once a key has been accepted, no line is checked while this mark stays set.
  if (DescuentoAutorizado) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  auto& e = ModGlobal::Estado();
  const QString idCpte =
      TextoCampo(QStringLiteral("sucursal")) + TextoCampo(QStringLiteral("numero")) + TextoCampo(QStringLiteral("letra"));
  const QString T = FNTC();
  if (!(T == QLatin1String("FC") || T == QLatin1String("FP") || T == QLatin1String("TK") || T == QLatin1String("TKFC") ||
        T == QLatin1String("RM") || T == QLatin1String("NP")))
    return;
  // Orders and delivery notes meant for another business unit are not limited.
  if ((T == QLatin1String("NP") || T == QLatin1String("RM")) && !Inicio.gUnegocioDestino.isEmpty() &&
      Inicio.gUnegocioDestino != e.UnidadNegocioActual)
    return;
  // The customer's and the seller's own maxima narrow both limits.
  if (e.DtoMaximoVendedor > Money() && e.DtoMaximoVendedor < e.DtoMaximoCliente) {
    // The seller's maximum is used when it is set and lower: seller 10 and customer 15 give 10,
    // seller 20 and customer 15 give 15. The result is written to the session state, so it
    // outlasts this call.
    e.DtoMaximo = e.DtoMaximoProforma = e.DtoMaximoVendedor;
  } else if (e.DtoMaximoCliente > Money()) {
    e.DtoMaximo = e.DtoMaximoProforma = e.DtoMaximoCliente;
  }
  Money L;
  if (T != QLatin1String("FP")) {
    // The configured ceiling can lower the limit but not raise it, and an empty or zero setting is
    // ignored.
    const Money tope = util::TextoAImporte(vb::Trim(ModGlobal::Cfg(QStringLiteral("MaxDto"))));
    if (tope > Money() && tope < e.DtoMaximo) e.DtoMaximo = tope;
    L = e.DtoMaximo;
  } else {
    const Money tope = util::TextoAImporte(vb::Trim(ModGlobal::Cfg(QStringLiteral("MaxDtoProforma"))));
    if (e.DtoMaximoProforma > Money()) {
      if (tope > Money() && tope < e.DtoMaximoProforma) e.DtoMaximoProforma = tope;
    } else {
      // A proforma without a limit of its own takes the configured ceiling, even when that is 0.
      e.DtoMaximoProforma = tope;
    }
    L = e.DtoMaximoProforma;
  }
  // A limit of 100 percent means that any discount is allowed.
  if (L == Money(100)) return;
  const double Q = NumeroCelda(g, A::Cantidad);
  Money W = ImporteCelda(g, A::AuxPrecioOld);
  Money P = util::TextoAImporte(Redondeado(Celda(g, A::AuxPrecioSinIVA)));
  const Money dto = ImporteCelda(g, A::PorcDto);
  if (dto > Money()) P = P - totales::Dinero(P.ToDouble() * dto.ToDouble() / 100);
  const Money coef = ImporteCelda(g, A::AuxCoeficiente);
  // Both prices go to the base unit with the same coefficient, so their percentage difference
  // holds, rounding aside. With "*" and a coefficient of 12, a price of 1200 becomes 100; any
  // other type multiplies.
  if (vb::Trim(Celda(g, A::UD)).compare(Celda(g, A::AuxIdUnidadBase), Qt::CaseInsensitive) != 0 && coef > Money()) {
    if (vb::Trim(Celda(g, A::AuxTipoCoeficiente)) == QLatin1String("*")) {
      P = totales::Dinero(P.ToDouble() / coef.ToDouble());
      W = totales::Dinero(W.ToDouble() / coef.ToDouble());
    } else {
      P = totales::Dinero(P.ToDouble() * coef.ToDouble());
      W = totales::Dinero(W.ToDouble() * coef.ToDouble());
    }
  }
  if (w.TextoTipoComprobante().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) return;
  // The difference is measured over the whole line, to let rounding through: one cent on 5 units
  // is 0.05 and passes, on 20 units it is 0.20 and goes on. A quantity of 0 passes too.
  if (std::fabs(W.ToDouble() * Q - P.ToDouble() * Q) <= 0.1) return;
  const clsTotales& t = Totales();
  const double G = t.mDescuento + t.MPorcMDescuento1 + t.MPorcMDescuento2 + t.MPorcMDescuento3 + t.MPorcMDescuento4 +
                   t.MPorcMDescuento5;
  // Lowest price allowed: a list price of 200 with a limit of 15 gives 170. The comparison uses
  // one decimal, so 169.97 still passes, and it settles the matter only when the header has no
  // discounts.
  const Money minimo = W - totales::Dinero(W.ToDouble() * L.ToDouble() / 100);
  if (G == 0 && Redondea(minimo.ToDouble(), 1) <= Redondea(P.ToDouble(), 1)) return;
  // Must stay ahead of the division by W below.
  if (W <= Money()) return;
  Money D = totales::Dinero(100 * (W - P).ToDouble() / W.ToDouble());
  const bool revalidacion = Comprobante.RecalculandoLineas;
  // On revalidation the header's discounts are added to the line's, as a plain sum: 8 on the line
  // and 5 on the header count as 13.
  if (revalidacion) D = D + totales::Dinero(G);
  if (Redondea(D.ToDouble(), 2) <= Redondea(L.ToDouble(), 2)) return;
  // The reason stays set when the line is rejected without asking for a key; both outcomes of the
  // key request clear it.
  Comprobante.MotivosAutorizacion = QStringLiteral("03");
  auto rechazo = [&](const char* separador) {
    return QStringLiteral("Articulo: ") + vb::Trim(Celda(g, A::Codigo)) +
           QStringLiteral(" No se puede ingresar un descuento mayor al ") + Texto(L) + QStringLiteral(" %") +
           QStringLiteral("\r\n") + QStringLiteral("Precio de Lista: ") + Texto(W) + QStringLiteral(" precio ingresado: ") +
           Texto(P) + QStringLiteral(" dto calculado: ") + Texto(D) + QString::fromLatin1(separador) + Texto(minimo);
  };
  // The key is requested only on revalidation and when the setting is SI; while a line is being
  // entered the excess is simply rejected.
  if (revalidacion && Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("PideClave_Descuentos"))), "SI")) {
    if (ServiciosLineas::Actual().Autorizacion().ClaveAutorizacion(w, T, idCpte)) {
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
  // For a letter B customer the message adds that its prices are before VAT.
  if (LetraCliente(QString::number(e.CondicionIvaEmpresaNum), TextoCampo(QStringLiteral("CONDICIONIVA"))) ==
          QLatin1String("B") &&
      !mensaje.isEmpty())
    mensaje += QStringLiteral(" mas iva");
}

void CalculoLinea::MarcaAutorizacionStock(const QString& Cantidad, double Limite) {
  const double q = util::TextoANumero(Cantidad);
  // Only sets the mark, never removes it. With a limit of 5, a quantity of 5 is not marked and 6
  // is, provided the session asks for a key on negative stock.
  if (q > 0 && ModGlobal::Estado().PideClaveStockNeg && q > Limite) PoneCelda(*MSFlexGrid2, A::CodError, QStringLiteral("00"));
}

void CalculoLinea::EliminaRecargo() {
  ui::FlexGrid& g = *MSFlexGrid3;
  // The surcharge rows are blanked, not removed, so the row count holds. The loop moves the
  // current row and leaves it on the last one, which matters to methods that work on g.Row(), such
  // as TotalizaFilaConcepto. The voucher total is not refreshed here.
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
