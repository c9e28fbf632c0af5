// CalculoLinea: article rows of the same code and the other-concept rows. In lumber-yard mode an
// entered row takes the unit data of the first other row of its article (UnificaLineaRepetida);
// before saving, the rows of an article priced by quantity tiers are merged so that the tier
// follows the voucher's whole quantity, and those at the list's price priced and totalled again
// (ConsolidarArticulos_MSFG).
// A concept row is totalled by the line letter, and every concept row re-priced when the
// header's VAT condition changes (TotalizarDetalleOtrosConceptos).
#include <QHash>
#include <QStringList>
#include <vector>

#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/CalculoLinea.h"
#include "voucher/form/CalculoLineaCeldas.h"

namespace voucher {

using namespace calculo;
using Exentos = VentanaCalculoLinea::Exentos;
namespace O = ColConceptos;

namespace {

// A row whose price depends on the quantity bought (offer thresholds of its price row).
bool EsFilaConTramos(const ui::FlexGrid& g, int r) {
  return util::TextoANumero(g.TextMatrix(r, A::AuxCantidadOferta2)) +
             util::TextoANumero(g.TextMatrix(r, A::AuxCantidadOferta3)) >
         0;
}

// A row whose price the clerk set (typed in its price cell, or taken from the article's last
// sales): its price before VAT is not the list's price that its pricing left beside it.
bool PrecioPuestoEnFila(const ui::FlexGrid& g, int r) {
  return RedondeadoImporte(util::TextoAImporte(g.TextMatrix(r, A::AuxPrecioSinIVA))) !=
         RedondeadoImporte(util::TextoAImporte(g.TextMatrix(r, A::AuxPrecioOld)));
}

// The rows that may become one: a tiered row without lots or series, keyed by what the saved
// line keeps of it (code, unit, deposit, list, discount and price); any other row is its own.
QString ClaveUnion(const ui::FlexGrid& g, int r) {
  const QString codigo = vb::Trim(g.TextMatrix(r, A::Codigo));
  const bool unible = EsFilaConTramos(g, r) && vb::Trim(g.TextMatrix(r, A::AuxNroLote)).isEmpty() &&
                      vb::Trim(g.TextMatrix(r, A::AuxNroSerie)).isEmpty();
  if (!unible) return codigo + QStringLiteral("|ROW|") + QString::number(r);
  const QChar sep(0x1f);
  return codigo + sep + vb::Trim(g.TextMatrix(r, A::UD)).toUpper() + sep +
         vb::Trim(g.TextMatrix(r, A::Deposito)).toUpper() + sep + vb::Trim(g.TextMatrix(r, A::Lista)).toUpper() + sep +
         Texto(util::TextoAImporte(g.TextMatrix(r, A::PorcDto))) + sep +
         Texto(util::TextoAImporte(g.TextMatrix(r, A::Importe)));
}

}  // namespace

void CalculoLinea::UnificaLineaRepetida(const QString& Articulo, std::int16_t Fila) {
  ui::FlexGrid& g = *MSFlexGrid2;
  const QString codigo = vb::Trim(Articulo);
  for (int i = 1; i < g.Rows(); ++i) {
    if (i == Fila) continue;
    if (vb::Trim(g.TextMatrix(i, A::Codigo)).compare(codigo, Qt::CaseInsensitive) != 0) continue;
    for (int col : {A::AuxCoeficiente, A::UD, A::Importe, A::UDP, A::ImporteUD}) {
      g.SetTextMatrix(Fila, col, g.TextMatrix(i, col));
    }
    return;
  }
}

void CalculoLinea::ConsolidarArticulos_MSFG(ui::FlexGrid& Grilla) {
  ui::FlexGrid& g = Grilla;
  const int primera = g.FixedRows();
  const int ultima = g.Rows() - 1;
  if (ultima < primera) return;
  bool hayTramos = false;
  for (int r = primera; r <= ultima && !hayTramos; ++r) {
    hayTramos = !vb::Trim(g.TextMatrix(r, A::Codigo)).isEmpty() && EsFilaConTramos(g, r);
  }
  if (!hayTramos) return;
  // A customer with a general discount never has rows merged.
  if (vb::Val(ventana.TextoDescuentoGeneral()) > 0) return;

  struct Entrada {
    QStringList vals;
    double CantSum = 0;
  };
  QHash<QString, int> indice;
  std::vector<Entrada> entradas;
  const int columnas = g.Cols();
  for (int r = primera; r <= ultima; ++r) {
    if (vb::Trim(g.TextMatrix(r, A::Codigo)).isEmpty()) continue;
    const double cantidad = util::TextoANumero(g.TextMatrix(r, A::Cantidad));
    const QString clave = ClaveUnion(g, r);
    auto it = indice.constFind(clave);
    if (it == indice.constEnd()) {
      Entrada e;
      e.vals.reserve(columnas);
      for (int c = 0; c < columnas; ++c) e.vals << g.TextMatrix(r, c);
      e.CantSum = cantidad;
      indice.insert(clave, static_cast<int>(entradas.size()));
      entradas.push_back(std::move(e));
    } else {
      entradas[static_cast<std::size_t>(*it)].CantSum += cantidad;
    }
  }
  g.SetRedraw(false);
  g.SetRows(primera + static_cast<int>(entradas.size()));
  int fila = primera;
  for (const Entrada& e : entradas) {
    for (int c = 0; c < columnas; ++c) g.SetTextMatrix(fila, c, e.vals[c]);
    g.SetTextMatrix(fila, A::Cantidad, Texto(e.CantSum));
    ++fila;
  }
  g.SetRedraw(true);

  // The tiered rows priced again for their (merged) quantity and totalled; a price the clerk set
  // stays as it is, its row totalled for its quantity (it merges only with rows of its price).
  const QString listaVoucher = util::AlineaDerecha(TextoCampo(QStringLiteral("IdLista")), 4);
  const bool articulosExentos = NoCero(Exentos::Articulos);
  for (int r = 1; r < g.Rows(); ++r) {
    if (!EsFilaConTramos(g, r)) continue;
    QString letra = LetraLineas(vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA"))));
    const auto totaliza = [&] {
      Totales().TotalizaLineaArticulos(g, r, letra, g.TextMatrix(r, A::Codigo), false, false, articulosExentos, true,
                                       FNTC(), Comprobante.RobaIvaProforma);
    };
    if (PrecioPuestoEnFila(g, r)) {
      totaliza();
      continue;
    }
    g.SetRow(r);
    g.SetCol(A::Cantidad);
    const int clase = static_cast<int>(util::TextoANumero(TextoCampo(QStringLiteral("ClasePr"))));
    const QString listaFila = vb::Trim(g.TextMatrix(r, A::Lista));
    const QString lista = listaFila.isEmpty() ? listaVoucher : util::AlineaDerecha(listaFila, 4);
    Money especial, conIva, sinIva, calculado;
    double cantidadEsp = 0;
    bool listaConIva = g.TextMatrix(r, A::AuxListaConIVA) == QLatin1String("-1") ||
                       util::TextoANumero(g.TextMatrix(r, A::AuxListaConIVA)) != 0;
    const bool antes = Comprobante.RecalculandoLineas;
    Comprobante.RecalculandoLineas = false;
    VerPrecioEsp(especial, lista, g.TextMatrix(r, A::Codigo), listaConIva, conIva, sinIva, calculado, cantidadEsp, clase,
                 static_cast<float>(util::TextoANumero(g.TextMatrix(r, A::Espesor))),
                 util::TextoAImporte(g.TextMatrix(r, A::Ancho)), g.TextMatrix(r, A::ColorDefault),
                 g.TextMatrix(r, A::SexoDefault), nullptr);
    Comprobante.RecalculandoLineas = antes;
    sinIva = RedondeadoImporte(sinIva);
    conIva = RedondeadoImporte(conIva);
    g.SetTextMatrix(r, A::AuxPrecioSinIVA, Texto(sinIva));
    g.SetTextMatrix(r, A::AuxPrecioOld, Texto(sinIva));
    g.SetTextMatrix(r, A::AuxPrecioConIVA, Texto(conIva));
    g.SetTextMatrix(r, A::AuxListaConIVA, listaConIva ? QStringLiteral("-1") : QStringLiteral("0"));
    totaliza();
  }
}

// ---- the other-concept rows

void CalculoLinea::TotalizaFilaConcepto(const QString& CondicionIvaCliente) {
  ui::FlexGrid& g = *MSFlexGrid3;
  Totales().TotalizaLineaOtrosConceptos(g, g.Row(), LetraLineas(CondicionIvaCliente), false, false,
                                        Tildado(Exentos::Otros));
}

void CalculoLinea::TotalizarDetalleOtrosConceptos(const QString& CondIvaEmpresa, const QString& CondIvaCliente) {
  ui::FlexGrid& g = *MSFlexGrid3;
  for (int r = 1; r < g.Rows() && !Tildado(Exentos::Otros); ++r) {
    if (vb::Trim(g.TextMatrix(r, O::AuxEsExento)).compare(QLatin1String("-1"), Qt::CaseInsensitive) == 0) {
      g.SetTextMatrix(r, O::Importe, g.TextMatrix(r, O::ImporteSinIVA));
      continue;
    }
    const vb::Currency importe = util::TextoAImporte(g.TextMatrix(r, O::ImporteSinIVA));
    const QString letra = LetraEfectiva(ast::LetraComprobante(vb::Trim(CondIvaEmpresa), vb::Trim(CondIvaCliente)));
    g.SetTextMatrix(r, O::Importe, totales::TextoDinero(Totales().ImporteConIvaSegunLetra(importe, letra, false, false, 0)));
  }
  RefrescaTotalComprobante();
}

}  // namespace voucher
