// Loading a stored voucher, article rows: the exempt flag, the VAT rate, counter delivery and the
// final total of sales lines, the list price and internal-tax totals of purchase lines, the rest
// to apply, the loaded voucher's number and, in measure mode, the measures of the line; repeated
// measured lines are merged into the first equal row.
#include <algorithm>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ui/Colores.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/engine/TotalesComun.h"

namespace voucher {

using carga::Celda;
using vb::Igual;
using carga::Importe;
using carga::M;
using carga::Pon;
using carga::Raw;
using carga::T;
using carga::Texto;
using carga::V;
using util::ConversorValores::ValorDoble;
using util::ConversorValores::ValorMoneda;
namespace C = ColArticulos;

namespace {

constexpr ui::OleColor kBlanco = 0xFFFFFF;

void Blanco(ui::FlexGrid& g, int col) {
  g.SetCol(col);
  g.SetRow(carga::Ultima(g));
  g.SetCellForeColor(kBlanco);
}

// Cell 18 plus the quantity times the internal and fuel-transfer taxes per unit.
vb::Currency TotalConImpuestos(const ui::FlexGrid& g) {
  const double q = carga::Numero(vb::Variant(Celda(g, C::Cantidad)));
  return M(g, C::Total) + M(g, C::Impuestos) * q + M(g, C::ITC) * q;
}

// The final total of a line in the form of the line's price, its value kept.
QString FormaTotal(const vb::Currency& total) {
  return totales::TextoImporteLinea(total, ModGlobal::kDecimalesConfigurados);
}

}  // namespace

void ClsCmnCptes::CargaIvaTotalesYMedidas(CargaComprobante& c) {
  ado::Recordset& rs = c.insumos;
  ui::FlexGrid& g = *c.MSFlexGrid2;
  data::DB_Dll& db = Db();

  c.Op([&] { Pon(g, C::AuxEsExento, carga::Verdadero(Raw(rs, QStringLiteral("Exento"))) ? QStringLiteral("-1") : QStringLiteral("0")); });
  if (!c.EsCompra) {
    if (EntregadoMostrador()) c.Op([&] { Pon(g, C::Entregado, carga::TextoV(rs, QStringLiteral("EntregadoMOstrador"))); });
    c.Op([&] {
      const QString a = T(rs, QStringLiteral("AlicIVA"));
      if (ValorMoneda(a) > vb::Currency()) Pon(g, C::IVA, a);
    });
    // The final total shows in the form of the line's price (column 17), its value kept.
    c.Op([&] {
      Pon(g, C::TotalFinal, FormaTotal(c.PreciosFinales ? M(g, C::Total) : TotalConImpuestos(g)));
    });
  } else {
    c.Op([&] {
      const vb::Variant lista = Raw(rs, QStringLiteral("Precio_Lista"));
      if (lista.IsNull()) return;
      Pon(g, C::AuxPrecioLista,
          c.ConvertirMoneda ? Texto(Importe(lista) * c.Tasa())
                            : util::TextoCampo(lista));
    });
    c.Op([&] {
      Pon(g, C::TotalFinal,
          FormaTotal(Igual(c.TC, QStringLiteral("FCC")) ? Importe(Raw(rs, QStringLiteral("Total"))) : TotalConImpuestos(g)));
    });
    c.Op([&] { Pon(g, C::AuxCodigoArtProveedor, carga::TextoV(rs, QStringLiteral("CodigoArtProveedor"))); });
    c.Op([&] { Pon(g, C::TotImpInt, Texto(M(g, C::Cantidad) * M(g, C::Impuestos))); });
    c.Op([&] { Pon(g, C::TotSinImpInt, Texto(M(g, C::TotalFinal) - M(g, C::TotImpInt))); });
  }
  c.Op([&] {
    Pon(g, C::AuxRestoPorAplicar,
        c.Es(kEjecutableKordel) ? Texto(c.pendiente)
                                : Texto(carga::Numero(V(rs, QStringLiteral("Cantidad"))) - c.aplicada));
  });
  c.Op([&] { Pon(g, C::IdCpteCargado, vb::Trim(c.SucNroLetra)); });
  c.Op([&] { OrigenesDeLaFila(c); });
  // A stored line typed without a source, reloaded to be corrected, carries its unit and price
  // per unit as its typing left them (the stored line keeps them only in the lumber yard).
  if (c.esModificacion && !c.Maderera) {
    c.Op([&] {
      if (!vb::Trim(Celda(g, C::UDP)).isEmpty() || !origenlinea::DeFila(g, carga::Ultima(g)).isEmpty()) return;
      Pon(g, C::UDP, Celda(g, C::UD));
      Pon(g, C::ImporteUD, Celda(g, C::Importe));
    });
  }
  if (!c.Maderera || c.EsCompra) return;

  bool medidas = false;
  c.Op([&] {
    QString p = vb::Trim(util::TextoCampo(db.DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                                        util::TextoCampo(Raw(rs, QStringLiteral("IdArticulo"))),
                                                        QStringLiteral("PIDEMEDIDAS"), QStringLiteral("IDARTICULO"),
                                                        vb::Variant(8), QString(), true, false)));
    if (p.isEmpty()) p = QStringLiteral("FALSO");
    medidas = ModGlobal::ValorBooleano(p, true);
    Pon(g, C::PideMedidas, medidas ? QStringLiteral("1") : QStringLiteral("0"));
  });
  if (medidas) {
    c.Op([&] { Pon(g, C::Espesor, T(rs, QStringLiteral("Espesor"))); });
    c.Op([&] { Pon(g, C::Ancho, T(rs, QStringLiteral("Ancho"))); });
    c.Op([&] { Pon(g, C::AuxIdUnidadOriginal, T(rs, QStringLiteral("IdUnidad"))); });
    c.Op([&] {
      if (Igual(Celda(g, C::UD), c.MadTiras)) {
        Pon(g, C::AuxCoeficiente, T(rs, QStringLiteral("Equiv_UDBase")));
      } else {
        Blanco(g, C::AuxCoeficiente);
      }
    });
  } else {
    c.Op([&] { Blanco(g, C::Espesor); });
    c.Op([&] { Blanco(g, C::Ancho); });
    c.Op([&] { Blanco(g, C::AuxCoeficiente); });
  }
  c.Op([&] { Pon(g, C::UDP, T(rs, QStringLiteral("Ud_Pr"))); });
  c.Op([&] {
    Pon(g, C::ImporteUD,
        c.ConvertirMoneda
            ? Texto(Importe(V(rs, QStringLiteral("Importe_Ud"))) * c.Tasa())
            : T(rs, QStringLiteral("Importe_Ud")));
  });
  c.Op([&] { FusionaMedidasRepetidas(c); });
}

void ClsCmnCptes::FusionaMedidasRepetidas(CargaComprobante& c) {
  ui::FlexGrid& g = *c.MSFlexGrid2;
  const int n = g.Rows() - 1;
  const auto igual = [&](int i, int col) {
    return Igual(vb::Trim(g.TextMatrix(i, col)), vb::Trim(g.TextMatrix(n, col)));
  };
  for (int i = 1; i <= n - 1; ++i) {
    if (!(igual(i, C::Codigo) && igual(i, C::UD) && vb::Trim(g.TextMatrix(n, C::Codigo)) != QLatin1String("*") &&
          igual(i, C::Espesor) && igual(i, C::Ancho) && igual(i, C::ImporteUD))) {
      continue;
    }
    const double qiD = ValorDoble(g.TextMatrix(i, C::Cantidad));
    const double qnD = ValorDoble(g.TextMatrix(n, C::Cantidad));
    const vb::Currency qi = ValorMoneda(g.TextMatrix(i, C::Cantidad));
    const vb::Currency qn = ValorMoneda(g.TextMatrix(n, C::Cantidad));
    // Quantities that add up to nothing have no average: the new row stays as it is.
    if (qiD + qnD == 0 || qi + qn == vb::Currency()) return;
    const double li = ValorDoble(g.TextMatrix(i, C::AuxCoeficiente));
    const double ln = ValorDoble(g.TextMatrix(n, C::AuxCoeficiente));
    const double s = ValorDoble(Texto(li * qiD + ln * qnD));
    g.SetTextMatrix(i, C::AuxCoeficiente, Texto(s / (qiD + qnD)));
    g.SetTextMatrix(i, C::LargoAnt, Texto(ValorMoneda(g.TextMatrix(i, C::AuxCoeficiente))));
    g.SetTextMatrix(i, C::CantEquiv, Texto(ValorMoneda(g.TextMatrix(i, C::CantEquiv)) + ValorMoneda(g.TextMatrix(n, C::CantEquiv))));
    const vb::Currency pi = ValorMoneda(g.TextMatrix(i, C::Importe));
    const vb::Currency pn = ValorMoneda(g.TextMatrix(n, C::Importe));
    const vb::Currency ti = ValorMoneda(g.TextMatrix(i, C::Total));
    const vb::Currency tn = ValorMoneda(g.TextMatrix(n, C::Total));
    const vb::Currency precio = vb::Currency::FromDouble((pi * qi + pn * qn).ToDouble() / (qi + qn).ToDouble());
    g.SetTextMatrix(i, C::Cantidad, Texto(qi + qn));
    g.SetTextMatrix(i, C::Importe, Texto(precio));
    g.SetTextMatrix(i, C::Total, Texto(ti + tn));
    g.SetTextMatrix(i, C::AuxPrecioSinIVA, Texto(precio));
    origenlinea::Une(g, i, n);
    g.SetRows(g.Rows() - 1);
    c.filaFusionada = i;
    return;
  }
}

ClsCmnCptes::EnOrigen ClsCmnCptes::LeeEnOrigen(const QString& tc, const QString& id, const QString& articulo) {
  data::DB_Dll& db = Db();
  const QString tc4 = db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(tc), 4))), clave = db.SQLValue(vb::Variant(vb::Trim(id))),
                art = db.SQLValue(vb::Variant(articulo));
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT ISNULL((SELECT SUM(ABS(CANTIDAD)) FROM V_MV_CPTEINSUMOS WHERE TC = ") + tc4 +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + clave + QStringLiteral(" AND IDARTICULO = ") + art +
                        QStringLiteral("), 0) AS TIENE, ISNULL((SELECT SUM(CantidadAplicada) FROM VT_V_MV_INSUMOS_APLICACION "
                                       "WHERE TCO_ORIGEN = ") +
                        tc4 + QStringLiteral(" AND IDCOMPROBANTEORIGEN = ") + clave + QStringLiteral(" AND IDARTICULO = ") + art +
                        QStringLiteral("), 0) AS TOMADO"),
                    rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  EnOrigen o;
  if (rs.State() != ado::adStateClosed && !rs.Eof()) {
    const double tiene = carga::Numero(V(rs, QStringLiteral("TIENE")));
    const double tomado = carga::Numero(V(rs, QStringLiteral("TOMADO")));
    o.tiene = std::max(tiene, 0.0);
    o.queda = std::max(tiene - tomado, 0.0);
  }
  db.CierraRecordset(rs);
  return o;
}

void ClsCmnCptes::OrigenesDeLaFila(CargaComprobante& c) {
  ado::Recordset& rs = c.insumos;
  ui::FlexGrid& g = *c.MSFlexGrid2;
  if (c.EsCompra || c.Compras) return;
  if (c.esModificacion) {
    // A stored voucher reloaded to be corrected keeps the sources its lines had: the shares of a
    // line merged from several sources, else the line's own source with its quantity.
    if (!c.partesGuardadas) {
      QHash<QString, QList<origenlinea::Parte>> partes;
      data::DB_Dll& db = Db();
      ado::Recordset p;
      db.AbrirRecordset(QStringLiteral("SELECT SECUENCIA, TC_ORIGEN, IDCOMPROBANTEORIGEN, CANTIDAD FROM V_MV_CPTEINSUMOS_ORIGENES") +
                            c.W + QStringLiteral(" ORDER BY ID"),
                        p, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
      while (p.State() != ado::adStateClosed && !p.Eof()) {
        partes[T(p, QStringLiteral("SECUENCIA"))].append(
            {T(p, QStringLiteral("TC_ORIGEN")), T(p, QStringLiteral("IDCOMPROBANTEORIGEN")), carga::Numero(V(p, QStringLiteral("CANTIDAD")))});
        p.MoveNext();
      }
      db.CierraRecordset(p);
      c.partesGuardadas = partes;
    }
    QList<origenlinea::Parte> partes;
    const auto propias = c.partesGuardadas->constFind(T(rs, QStringLiteral("Secuencia")));
    if (propias != c.partesGuardadas->constEnd()) {
      partes = *propias;
    } else if (!T(rs, QStringLiteral("TC_ORIGEN")).isEmpty() && !T(rs, QStringLiteral("IDCOMPROBANTEORIGEN")).isEmpty()) {
      partes = {{T(rs, QStringLiteral("TC_ORIGEN")), T(rs, QStringLiteral("IDCOMPROBANTEORIGEN")),
                 carga::Numero(V(rs, QStringLiteral("Cantidad")))}};
    }
    // Corrected upwards, the row may take from each source what the source still owes besides
    // its stored share, as a voucher typed that way at once would have (given to the first row of
    // the article only, so that two rows do not both take it); from an invoice a credit note was
    // made of, what the invoice holds of the article, as its load gives.
    // (What the sources' lines held of the article goes with the row too.)
    const QString articulo = util::CodigoSQL(T(rs, QStringLiteral("IdArticulo")), 25);
    double enOrigenes = 0;
    for (origenlinea::Parte& p : partes) {
      if (p.cantidad <= 0) continue;
      const EnOrigen o = LeeEnOrigen(p.tc, p.clave, articulo);
      enOrigenes += o.tiene;
      const QString clave = p.tc.toUpper() + QLatin1Char('|') + p.clave + QLatin1Char('|') + vb::Trim(articulo);
      if (c.pendienteDado.contains(clave)) continue;
      c.pendienteDado << clave;
      p.cantidad = vb::IgualAAlgunoSinBlancos(p.tc, {"RM", "NP", "PR"}) ? p.cantidad + o.queda : std::max(p.cantidad, o.tiene);
    }
    // The stock the line saw when it was typed.
    Pon(g, C::AuxStockDisponible, T(rs, QStringLiteral("StockAct")));
    if (!partes.isEmpty()) {
      origenlinea::PonEnFila(g, carga::Ultima(g), partes);
      // What its sources still had for it, and what their lines held, as the load of a source
      // gives its row.
      double resto = 0;
      for (const origenlinea::Parte& p : partes) resto += std::max(p.cantidad, 0.0);
      Pon(g, C::AuxRestoPorAplicar, Texto(resto));
      if (enOrigenes > 0) Pon(g, C::CantEquiv, Texto(enOrigenes));
    } else {
      // A line typed without a source, as when it was typed.
      Pon(g, C::AuxRestoPorAplicar, QString());
    }
    return;
  }
  // A delivery note, order or budget loaded into another voucher gives the row what it still
  // owes of the line.
  if (!CargaDeOrigen(c)) return;
  origenlinea::PonEnFila(g, carga::Ultima(g),
                         {{vb::Trim(c.TC).toUpper(), vb::Trim(c.SucNroLetra), carga::Numero(vb::Variant(Celda(g, C::Cantidad)))}});
}

}  // namespace voucher
