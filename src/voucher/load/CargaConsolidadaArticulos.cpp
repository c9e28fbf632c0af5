// The article lines of one source copied into the article grid, one row a line: the source's
// article, units, deposit, quantity less what counts as applied (a source in the delivery module:
// what it still has to deliver), prices and VAT, the article master's flags, costs, lots and
// series, the rest to apply and the key of the source (column 72), the measures; a line of an article and unit the same source already brought is
// merged into that row. After the source's lines, what other vouchers already applied of each
// article of the source (read once for the source) is taken off the source's own rows, row by
// row and never beyond zero, so that each source carries its own pending quantity; only then are
// the source's rows merged into the rows of the same article and unit that earlier sources of
// the load brought.
#include <QHash>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ui/Colores.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/TomadoOrigen.h"
#include "voucher/load/CargaConsolidada.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

namespace {

using vb::Igual;
namespace C = ColArticulos;

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
QString Lit(const QString& texto) { return Db().SQLValue(vb::Variant(texto)); }
bool HayFila(const ado::Recordset& rs) { return rs.State() != ado::adStateClosed && !rs.Bof() && !rs.Eof(); }

vb::Variant Raw(ado::Recordset& rs, const char* campo) { return rs.Fields(QString::fromLatin1(campo)).Value(); }
QString T(ado::Recordset& rs, const char* campo) { return vb::Trim(util::TextoCampo(rs.Fields(QString::fromLatin1(campo)))); }
double N(ado::Recordset& rs, const char* campo) { return util::TextoANumero(util::ValorCampo(rs.Fields(QString::fromLatin1(campo)))); }
vb::Currency M(ado::Recordset& rs, const char* campo) { return util::TextoAImporte(util::ValorCampo(rs.Fields(QString::fromLatin1(campo)))); }
// A yes/no column is set (Null and Empty are not).
bool Si(const vb::Variant& v) { return !v.IsNull() && !v.IsEmpty() && util::TextoANumero(v) != 0; }
QString SiNo(bool si) { return si ? QStringLiteral("-1") : QStringLiteral("0"); }

// A number in its plain text form, as the grid's readers read it back.
QString Texto(double valor) { return vb::Trim(vb::CStr(vb::Variant(valor))); }
QString Texto(const vb::Currency& valor) { return vb::Trim(vb::CStr(vb::Variant(valor))); }
// An amount with the configured decimals, no thousands separators.
QString Fmt(const QString& importe) { return util::TextoCampo(ModGlobal::FmtMoneda(importe)); }
QString Fmt(const vb::Currency& importe) { return Fmt(Texto(importe)); }

double Cant(const ui::FlexGrid& g, int fila) { return util::TextoANumero(g.TextMatrix(fila, C::Cantidad)); }
vb::Currency Imp(const ui::FlexGrid& g, int fila, int col) { return util::TextoAImporte(g.TextMatrix(fila, col)); }

void Colorea(ui::FlexGrid& g, int col, ui::OleColor texto, const ui::OleColor* fondo) {
  g.SetRow(g.Rows() - 1);
  g.SetCol(col);
  g.SetCellForeColor(texto);
  if (fondo) g.SetCellBackColor(*fondo);
}

bool EsManual(const QString& codigo) {
  return codigo == QLatin1String("*") || codigo == QLatin1String("**") || codigo == QLatin1String("***");
}

// Rows r and n of the same article and unit, both with a quantity above 0.
bool Agrupables(const ui::FlexGrid& g, int r, int n) {
  const QString codigo = vb::Trim(g.TextMatrix(r, C::Codigo));
  return codigo == vb::Trim(g.TextMatrix(n, C::Codigo)) && Igual(vb::Trim(g.TextMatrix(r, C::UD)), vb::Trim(g.TextMatrix(n, C::UD))) &&
         !EsManual(codigo) && Cant(g, r) > 0 && Cant(g, n) > 0;
}

// Row n merged into row r: quantities added, coefficient and prices averaged by quantity; row n
// goes. The rest of r stays.
void Fusiona(ui::FlexGrid& g, int r, int n) {
  const vb::Currency qr = Imp(g, r, C::Cantidad), qn = Imp(g, n, C::Cantidad);
  const vb::Currency suma = qr + qn;
  const auto promedio = [&](int col) {
    const vb::Currency ponderado = Imp(g, r, col) * qr + Imp(g, n, col) * qn;
    return ponderado.ToDouble() / suma.ToDouble();
  };
  g.SetTextMatrix(r, C::AuxCoeficiente, Fmt(Texto(promedio(C::AuxCoeficiente))));
  g.SetTextMatrix(r, C::CantEquiv, Texto(Imp(g, r, C::CantEquiv) + Imp(g, n, C::CantEquiv)));
  const double importe = promedio(C::Importe), sinIva = promedio(C::AuxPrecioSinIVA);
  g.SetTextMatrix(r, C::Cantidad, Texto(suma));
  g.SetTextMatrix(r, C::Importe, Fmt(vb::Currency::FromDouble(importe)));
  g.SetTextMatrix(r, C::AuxPrecioSinIVA, Fmt(vb::Currency::FromDouble(sinIva)));
  // What each source gave the merged row stays known.
  origenlinea::Une(g, r, n);
  if (n == g.Rows() - 1) {
    g.SetRows(g.Rows() - 1);
  } else {
    g.RemoveItem(n);
  }
}

// What other vouchers applied of one article of the source (VT_V_MV_INSUMOS_APLICACION).
double ObtieneCantidadAplicada(const CopiaOrigen& c, const QString& IdArticulo) {
  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = ") + Lit(c.TcOrigen) +
                          QStringLiteral(" AND IDCOMPROBANTEORIGEN = ") + Lit(vb::Trim(c.IdComprobanteOrigen)) +
                          QStringLiteral(" AND IDARTICULO = ") + Lit(util::ConversorValores::FormatoCodigo(vb::Trim(IdArticulo), 25)),
                      rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
  const double aplicada = HayFila(rs) ? util::TextoAImporte(util::ValorCampo(rs.Fields(QStringLiteral("CantidadAplicada")))).ToDouble() : 0;
  Db().CierraRecordset(rs);
  return aplicada;
}

// The first columns of the row: article, units, deposit, quantity, prices, the master's flags.
void PrimerasColumnas(CopiaOrigen& c, double& aplicada) {
  ui::FlexGrid& g = c.cpte.Articulos;
  ado::Recordset& rs = c.rsInsumos;
  const auto pon = [&](int col, const QString& texto) { g.SetTextMatrix(g.Rows() - 1, col, texto); };
  // 1. A filled row is never overwritten.
  c.Paso([&] {
    if (!vb::Trim(g.TextMatrix(g.Rows() - 1, C::Codigo)).isEmpty()) g.SetRows(g.Rows() + 1);
  });
  // 2. What counts as applied already.
  const bool esRM = Igual(vb::Trim(c.TcOrigen), "RM");
  c.Paso([&] {
    if (N(c.rsCabecera, "IdReparto") == -1) {
      const double cantidad = N(rs, "Cantidad");
      // A source of the delivery module: what its delivery still has to deliver.
      const double pendiente = ChequeosComprobante::CantRepartoPend(c.TcOrigen, c.IdComprobanteOrigen, T(rs, "IdArticulo"));
      aplicada = cantidad - std::min(pendiente, cantidad);
    } else if (esRM && c.EntregaParcialRemito) {
      aplicada = c.RestaAplicados ? 0 : ObtieneCantidadAplicada(c, T(rs, "IdArticulo"));
    }
    PreguntasCarga& p = c.preguntas;
    if (esRM && (Igual(p.TipoComprobante(), "FC") || Igual(p.TipoComprobante(), "FP")) && aplicada < 0) aplicada = 0;
  });
  // 3, 4. The source's columns.
  c.Paso([&] {
    pon(C::Codigo, T(rs, "IdArticulo"));
    pon(C::Descripcion, T(rs, "Descripcion"));
    pon(C::UD, T(rs, "IdUnidad"));
    pon(C::AuxIdUnidadOriginal, T(rs, "IdUnidad"));
    pon(C::Deposito, T(rs, "IdDeposito"));
  });
  c.Paso([&] {
    const double cantidad = N(rs, "Cantidad");
    if (c.CantidadesNegativas) {
      pon(C::Cantidad, Texto(-cantidad - aplicada));
    } else {
      QString texto = Texto(cantidad - aplicada);
      if (util::TextoAImporte(texto) < vb::Currency(0) && !(cantidad < 0 && esRM && aplicada == 0)) texto = QStringLiteral("0");
      pon(C::Cantidad, texto);
    }
  });
  c.Paso([&] {
    pon(C::UDEquiv, T(rs, "IdUnidadBase"));
    pon(C::CantEquiv, T(rs, "CantidadUd"));
    pon(C::Importe, T(rs, "Importe"));
  });
  // 5. The price with VAT of a line that is not exempt.
  c.Paso([&] {
    const vb::Variant exento = Raw(rs, "Exento");
    if (exento.IsNull() || Si(exento)) return;
    const QString letra = ServiciosCarga::Actual().Letras().LetraComprobante(ModGlobal::Cfg(QStringLiteral("CONDIVA")),
                                                                            T(c.rsCabecera, "CondicionIva"));
    if (Igual(letra, "B") || c.cpte.Inicio.PreciosFinales) {
      pon(C::AuxPrecioConIVA, c.cpte.Inicio.PreciosFinales ? Texto(M(rs, "Importe") - M(rs, "Impuestos")) : T(rs, "Importe"));
    }
  });
  c.Paso([&] {
    if (c.EsSistemaCompras) return;
    pon(C::PorcDto, T(rs, "PorcDto"));
    pon(C::Lista, T(rs, "idLista"));
    pon(C::EnComodato, T(c.rsCabecera, "EnComodato") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
  });
  // 6. The article master's columns, when the article is known.
  c.Paso([&] {
    ado::Recordset art;
    std::int16_t modo = 0;
    if (ServiciosCarga::Actual().Maestros().ExisteArticulo(util::ConversorValores::FormatoCodigo(T(rs, "IdArticulo"), 25), art, true,
                                                           false, QString(), modo) &&
        HayFila(art)) {
      pon(C::AuxDescTipoArticulo, util::TextoCampo(Db().DatosTabla(QStringLiteral("V_TA_TipoArticulo"), T(art, "idTipo"),
                                                                   QStringLiteral("Descripcion"), QStringLiteral("IdTipo"))));
      pon(C::AuxPresentacion, T(art, "Presentacion"));
      pon(C::AuxEsExento, SiNo(Si(Raw(art, "Exento"))));
      pon(C::AuxPideSerie, SiNo(Si(Raw(art, "UsaSerie"))));
      QString lote = SiNo(Si(Raw(art, "UsaLote")));
      if (c.cpte.Inicio.AsignacionAutomaticaDeLoteING) lote = Si(Raw(art, "NO_CONTROLA_STOCK")) ? QStringLiteral("-0") : QStringLiteral("-1");
      pon(C::AuxPidelote, lote);
      pon(C::Auxesperecedero, SiNo(Si(Raw(art, "Perecedero"))));
      pon(C::AuxCoeficiente, QStringLiteral("1"));
      pon(C::AuxTipoCoeficiente, QStringLiteral("*"));
      pon(C::AuxPideTalle, SiNo(Si(Raw(art, "UsaTalle"))));
      pon(C::AuxPesable, SiNo(Si(Raw(art, "pesable"))));
      pon(C::AuxCodigoBarra, T(art, "codigobarra"));
      pon(C::AuxCuentaContable, T(art, "CuentaContable"));
    }
    Db().CierraRecordset(art);
  });
  c.Paso([&] {
    // The coefficient of the line's unit as the line stored it, with the operator its equivalence
    // gives.
    const tomado::Linea l = tomado::LineaGuardada(T(rs, "IdArticulo"), T(rs, "IdUnidad"), N(rs, "Cantidad"),
                                                  T(rs, "IdUnidadBase"), N(rs, "CantidadUd"));
    pon(C::AuxCoeficiente, Texto(tomado::Coeficiente(l)));
    pon(C::AuxTipoCoeficiente, l.operador);
    pon(C::AuxIdUnidadBase, Raw(rs, "IdUnidadBase").IsNull() ? g.TextMatrix(g.Rows() - 1, C::UD) : T(rs, "IdUnidadBase"));
    if (!Raw(rs, "Presentacion").IsNull()) pon(C::AuxPresentacion, T(rs, "Presentacion"));
  });
}

// The rest of the row: amounts, lots, VAT, the rest to apply, the source key, the measures, the
// merge into the source's own row of the article and the quantities in the configured units.
void UltimasColumnas(CopiaOrigen& c, double aplicada) {
  ui::FlexGrid& g = c.cpte.Articulos;
  ado::Recordset& rs = c.rsInsumos;
  const auto pon = [&](int col, const QString& texto) { g.SetTextMatrix(g.Rows() - 1, col, texto); };
  // 1. The amounts, with the VAT flag of the line's price list.
  c.Paso([&] {
    const vb::Variant lista = Raw(rs, "idLista");
    if (lista.IsNull()) return;
    ado::Recordset precios;
    Db().AbrirRecordset(QStringLiteral("SELECT CONIVA FROM VT_MA_PRECIOS_ARTICULOS WHERE IDARTICULO = ") +
                            Db().SQLValue(Raw(rs, "IdArticulo")) + QStringLiteral(" AND IDLISTA = ") +
                            Lit(util::ConversorValores::FormatoCodigo(util::TextoCampo(lista), 4)) +
                            QStringLiteral(" AND TIPOLISTA = 'V'"),
                        precios, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    pon(C::AuxListaConIVA, HayFila(precios) && Si(Raw(precios, "CONIVA")) ? QStringLiteral("-1") : QStringLiteral("0"));
  });
  c.Paso([&] {
    pon(C::AuxCosto, T(rs, "Costo"));
    pon(C::AuxPrecioSinIVA, T(rs, "Importe_S_IVA"));
    pon(C::Impuestos, T(rs, "Impuestos"));
    pon(C::AuxImporteITC, T(rs, "iTc"));
    pon(C::Total, T(rs, "Total"));
  });
  c.Paso([&] {
    // A line whose stored price carries no VAT although its list includes it.
    if (g.TextMatrix(g.Rows() - 1, C::AuxListaConIVA) == QLatin1String("-1") && M(rs, "Importe") == M(rs, "Importe_S_IVA") &&
        M(rs, "TotalFinal") > M(rs, "Total") && !c.EsSistemaCompras) {
      pon(C::Total, T(rs, "TotalFinal"));
      const double cantidad = N(rs, "Cantidad");
      if (cantidad == 0) throw vb::VbError(11, QStringLiteral("Division by zero"));
      pon(C::Importe, Fmt(vb::Trim(Texto(N(rs, "TotalFinal") / cantidad))));
    }
  });
  // 2, 3. Lots, series and the line's own exemption.
  c.Paso([&] {
    pon(C::AuxNroLote, T(rs, "Nro_Lote"));
    pon(C::AuxNroSerie, T(rs, "Nro_Serie"));
    pon(C::Lote_Aduana, T(rs, "ControladoPor"));
    pon(C::Lote_Origen, T(rs, "IdOrigen"));
    pon(C::AuxEsExento, SiNo(Si(Raw(rs, "Exento"))));
  });
  // 4. VAT rate, or the purchase columns; the total with the internal taxes.
  c.Paso([&] {
    if (!c.EsSistemaCompras) {
      pon(C::IVA, T(rs, "AlicIVA"));
    } else if (!Raw(rs, "Precio_Lista").IsNull()) {
      pon(C::AuxPrecioLista, util::TextoCampo(Raw(rs, "Precio_Lista")));
    }
    const int f = g.Rows() - 1;
    pon(C::TotalFinal, Texto(Imp(g, f, C::Total) + Imp(g, f, C::Impuestos) * Cant(g, f)));
    if (c.EsSistemaCompras) pon(C::AuxCodigoArtProveedor, util::TextoCampo(rs.Fields(QStringLiteral("CodigoArtProveedor"))));
  });
  // 5. The rest to apply and the source's key.
  c.Paso([&] {
    pon(C::AuxRestoPorAplicar, Texto(N(rs, "Cantidad") - aplicada));
    pon(C::IdCpteCargado, vb::Trim(c.IdComprobanteOrigen));
  });
  // 6. The ordinary load: measures, unit values, the merge within the source.
  if (c.RestaAplicados) {
    bool medidas = false;
    c.Paso([&] {
      QString pide = vb::Trim(util::TextoCampo(Db().DatosTabla(QStringLiteral("V_MA_ARTICULOS"), T(rs, "IdArticulo"),
                                                               QStringLiteral("PIDEMEDIDAS"), QStringLiteral("IDARTICULO"))));
      if (pide.isEmpty()) pide = QStringLiteral("FALSO");
      medidas = ModGlobal::ValorBooleano(pide.toUpper(), true);
      pon(C::PideMedidas, medidas ? QStringLiteral("1") : QStringLiteral("0"));
    });
    c.Paso([&] {
      if (medidas) {
        pon(C::Espesor, T(rs, "Espesor"));
        pon(C::Ancho, T(rs, "Ancho"));
        pon(C::AuxIdUnidadOriginal, T(rs, "IdUnidad"));
        if (Igual(g.TextMatrix(g.Rows() - 1, C::UD), ModGlobal::Estado().MadTiras)) {
          pon(C::AuxCoeficiente, T(rs, "Equiv_UDBase"));
        } else {
          Colorea(g, C::AuxCoeficiente, ui::vbWhite, nullptr);
        }
      } else {
        const ui::OleColor fondo = ui::vbWindowBackground;
        for (int col : {C::Espesor, C::Ancho, C::AuxCoeficiente}) Colorea(g, col, ui::vbBlack, &fondo);
      }
    });
    c.Paso([&] {
      pon(C::UDP, T(rs, "Ud_Pr"));
      pon(C::ImporteUD, T(rs, "Importe_Ud"));
    });
    c.Paso([&] {
      // AgruparArticuloRepetido, within the source: the source's applied quantities are taken
      // off its own rows before they meet other sources' rows.
      const int n = g.Rows() - 1;
      const QString clave = vb::Trim(c.IdComprobanteOrigen);
      for (int r = 1; r < n; ++r) {
        if (vb::Trim(g.TextMatrix(r, C::IdCpteCargado)) == clave && Agrupables(g, r, n)) {
          Fusiona(g, r, n);
          break;
        }
      }
    });
  }
  // 7. The quantities in the configured units of the last row.
  c.Paso([&] {
    g.SetRow(g.Rows() - 1);
    if (const auto stock = ServiciosCarga::Actual().stock) stock->ValidaUnidadesFila(g);
  });
}

// What other vouchers applied of the source, off the source's own rows (from `desde`): given out
// over the rows in grid order, first in each row's own unit, then in the article's base unit
// (voucher::tomado), no row beyond zero.
void RestaAplicadosOrigen(CopiaOrigen& c, int desde) {
  ui::FlexGrid& g = c.cpte.Articulos;
  const QString clave = vb::Trim(c.IdComprobanteOrigen);
  QList<int> filas;
  QList<tomado::Linea> lineas;
  for (int f = desde; f < g.Rows(); ++f) {
    const QString codigo = vb::Trim(g.TextMatrix(f, C::Codigo));
    if (codigo.isEmpty() || vb::Trim(g.TextMatrix(f, C::IdCpteCargado)) != clave) continue;
    filas << f;
    const QString unidad = vb::Trim(g.TextMatrix(f, C::UD));
    lineas.append({codigo, unidad, std::abs(Cant(g, f)), vb::Trim(g.TextMatrix(f, C::AuxIdUnidadBase)),
                   util::TextoANumero(g.TextMatrix(f, C::AuxCoeficiente)), g.TextMatrix(f, C::AuxTipoCoeficiente)});
  }
  QList<double> dado;
  c.Paso([&] { dado = tomado::Reparte(lineas, tomado::Lee(Db(), c.TcOrigen, clave)); });
  for (int i = 0; i < filas.size(); ++i) {
    const int f = filas.at(i);
    const double toma = dado.value(i);
    if (toma <= 0) continue;
    const double cantidad = Cant(g, f);
    g.SetTextMatrix(f, C::Cantidad, Texto(cantidad < 0 ? cantidad + toma : cantidad - toma));
  }
  // Each row of the source gives the voucher what the source still owes of it.
  for (int f : filas) origenlinea::PonEnFila(g, f, {{vb::Trim(c.TcOrigen).toUpper(), clave, Cant(g, f)}});
}

// The source's rows (from `desde`) merged into the rows of the same article and unit that earlier
// sources brought (before `desde`).
void AgrupaConAnteriores(CopiaOrigen& c, int desde) {
  ui::FlexGrid& g = c.cpte.Articulos;
  for (int n = desde; n < g.Rows();) {
    int r = 1;
    while (r < desde && !Agrupables(g, r, n)) ++r;
    if (r < desde) {
      Fusiona(g, r, n);
      g.SetRow(r);
      if (const auto stock = ServiciosCarga::Actual().stock) stock->ValidaUnidadesFila(g);
    } else {
      ++n;
    }
  }
}

}  // namespace

void CopiaArticulosOrigen(CopiaOrigen& c) {
  ui::FlexGrid& g = c.cpte.Articulos;
  ado::Recordset& rs = c.rsInsumos;
  // 1. A source without article lines leaves the grid as it was.
  if (!HayFila(rs)) return;
  // 2. The spare-part shipment's heading row.
  if (c.cpte.Inicio.EsEnvioRepuesto) {
    c.Paso([&] {
      c.RestaAplicados = false;
      const int f = g.Rows() - 1;
      g.SetTextMatrix(f, C::Codigo, QStringLiteral("*"));
      g.SetTextMatrix(f, C::Descripcion, QStringLiteral("OT ") + util::TextoCampo(Raw(rs, "idcomprobante")));
      g.SetTextMatrix(f, C::UD, QStringLiteral("1"));
      g.SetRows(g.Rows() + 1);
    });
  }
  // The source's rows start at the grid's last row, or below it when that one is filled.
  const int desde = vb::Trim(g.TextMatrix(g.Rows() - 1, C::Codigo)).isEmpty() ? g.Rows() - 1 : g.Rows();
  // 3. Every line, a row each.
  bool primera = true;
  while (!rs.Eof()) {
    if (!primera) c.Paso([&] { g.SetRows(g.Rows() + 1); });
    primera = false;
    double aplicada = 0;
    PrimerasColumnas(c, aplicada);
    UltimasColumnas(c, aplicada);
    c.Paso([&] { rs.MoveNext(); });
  }
  // 4. The grid ends with an empty row again.
  g.SetRows(g.Rows() + 1);
  // 5. The ordinary load: what was applied of the source, then the merge with earlier sources.
  if (c.RestaAplicados) {
    RestaAplicadosOrigen(c, desde);
    AgrupaConAnteriores(c, desde);
  }
}

}  // namespace voucher
