// The consumption of production inputs: the articles made of inputs move those inputs in the
// voucher's direction, under an internal stock voucher "PE" 0001 X that points back to the
// voucher; the consumption number is recorded in the "PE" book.
#include <vector>

#include "common/sql/EstadoComun.h"
#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/RegistroNumeros.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/Stock.h"
#include "voucher/engine/StockCorrida.h"
#include "voucher/engine/ast.h"

namespace voucher::stock {

using vb::Igual;

namespace {

// The code of an input without NUL, character 255 and line feeds, trimmed.
QString LimpiaTexto(const QString& t) {
  return vb::Trim(util::QuitaCaracteres(t, QString(QChar(0)), QString(listas::kSeparadorLote), QStringLiteral("\n")));
}

// One input of a line as the consumption writes it.
struct Consumo {
  QString codigo;       // after the article lookup; "*" for a free-text input
  QString listado;      // as the input list gives it (cleaned)
  QString textoLibre;
  QString unidad;
  double cantidad = 0;  // the consumption quantity
  std::vector<LoteConsumo> lotes;
  // Decides how the input is written: one row per element of lotes when true, a single row of
  // cantidad without a lot when false.
  bool conLotes = false;
};

}  // namespace

// Works in two phases: the grid rows are first turned into Linea records, so that article data is
// read in bulk, and escribe then turns each record into rows. Some voucher types and settings
// leave at once, with nothing read or numbered. A delivery that is refused ends the whole
// consumption before the number is recorded in its book.
void ConsumeInsumos(Corrida& c, std::int16_t signo) {
  const QString tc = vb::Trim(c.TC);
  for (const char* t : {"SPL", "AJP", "AJN", "OP"}) {
    if (Igual(tc, QString::fromLatin1(t))) return;
  }
  if (CfgSi(QStringLiteral("DescargaInsumosProduccion"))) return;
  if (Igual(interno::Ejecutable(), kEjecutableProduccion) && c.cargaInsumosProduccion) return;

  ui::FlexGrid& g = c.g;
  ArgumentosStock& a = c.a;
  session::EstadoModGlobal& e = ModGlobal::Estado();
  TrazabilidadStock& trazabilidad = ServiciosStock::Actual().Stock();
  QString numero;
  int secuencia = 0;
  // In a transfer the numbering goes on from the voucher's rows, otherwise it starts from 0. As
  // escribe adds 1 before writing, a c.secuencia of 3 makes the first row here 4.
  if (a.EsTransferencia) secuencia = static_cast<int>(c.secuencia);

  // What each taken row consumes, gathered first so that the input articles are read at once.
  struct Linea {
    int fila = 0;
    bool porcentaje = false;
    double base = 0;
    std::vector<Consumo> consumos;
  };
  std::vector<Linea> lineas;
  QStringList codigosInsumo;
  {
    // The inputs of every taken row's article, read at once.
    QStringList articulos;
    for (int fila = 1; fila < g.Rows(); ++fila) {
      // The loop below skips rows by this same test, so each article it asks about has been read
      // here.
      if (Num(g.TextMatrix(fila, 8)) == 0 || Blanco(g.TextMatrix(fila, 0))) continue;
      articulos << vb::Trim(g.TextMatrix(fila, 0));
    }
    trazabilidad.LeeInsumosArticulos(articulos);
  }
  for (int fila = 1; fila < g.Rows(); ++fila) {
    const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
    if (Num(celda(8)) == 0 || Blanco(celda(0))) continue;
    Linea l;
    l.fila = fila;
    l.base = Num(celda(8));
    l.porcentaje = !Blanco(celda(71)) && Si(celda(71));
    // A percentage line works on cell 77 when that is positive, else on the line quantity in cell
    // 8.
    if (l.porcentaje && Num(celda(77)) > 0) l.base = Num(celda(77));
    // Articles whose origin is PRODUCCION consume nothing here.
    if (Igual(vb::Trim(c.Articulo(celda(0)).procedencia), QStringLiteral("PRODUCCION"))) continue;
    std::vector<InsumoArticulo> insumos;
    if (!trazabilidad.IdArticuloTieneInsumos(vb::Trim(celda(0)), insumos, false)) continue;
    // The number is taken at the first article that has inputs and then shared by all rows, so a
    // voucher without such articles uses up no number.
    if (numero.isEmpty()) numero = trazabilidad.AsignarNumeroComprobante(QStringLiteral("PE"), QStringLiteral("0001"), QStringLiteral("X"));
    for (const InsumoArticulo& i : insumos) {
      Consumo k;
      k.listado = LimpiaTexto(i.IdArticuloInsumo);
      // A blank code ends the article's list, whereas an unknown article further down skips only
      // that input.
      if (k.listado.isEmpty()) break;
      k.codigo = k.listado;
      // An input "*CAJA CHICA" is free text: its code becomes "*", its text "CAJA CHICA", and the
      // article lookup is skipped.
      if (k.codigo.startsWith(QLatin1Char('*'))) {
        k.textoLibre = k.codigo.mid(1);
        k.codigo = QStringLiteral("*");
      }
      k.unidad = vb::Trim(i.IdUnidadInsumo);
      // Example: a plain line of 2 with an input of 3 consumes 6. A percentage line with 50 in
      // cell 77 and an input of 30 consumes 50 * 30 / 100 = 15.
      k.cantidad = l.base * i.Cantidad;
      if (l.porcentaje) k.cantidad /= 100;
      if (k.codigo != QStringLiteral("*")) {
        ado::Recordset rs;
        QString codigo = k.codigo;
        std::int16_t modo = 1;
        // The search gets a copy of the code, and the code found in the table replaces it. The
        // recordset is closed before the test, so a missing article does not leave it open.
        const bool existe = ServiciosCarga::Actual().Maestros().ExisteArticulo(codigo, rs, true, false, QString(), modo);
        if (existe) codigo = vb::Trim(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("IDARTICULO")))));
        Db().CierraRecordset(rs);
        if (!existe) continue;
        k.codigo = codigo;
      }
      k.conLotes = trazabilidad.ArticuloTieneLotes(k.codigo, a.IdDeposito, k.lotes, k.cantidad);
      // The listed code is gathered, not the one found, because the rows below ask for the
      // article's data under the listed code.
      codigosInsumo << k.listado;
      l.consumos.push_back(k);
    }
    // The line is kept even when none of its inputs were usable, since a percentage line still
    // writes a row for its own article.
    lineas.push_back(l);
  }
  // Has to run before any row is written: escribe takes descriptions, costs and accounts from what
  // is read here.
  c.LeeArticulos(codigosInsumo);

  const QString motivo = [&] {
    a.IdMotivoStock = SinApostrofos(a.IdMotivoStock);
    const QString m = vb::Trim(a.IdMotivoStock);
    return m.isEmpty() || Igual(m, kNull) ? kNull : Lit(Cod(m, 4));
  }();
  // Writes one row and returns false when the delivery is refused. With propia set it is the
  // line's own article, moved against the voucher's direction, and k and lote are null; otherwise
  // k must point to an input, and lote may still be null.
  const auto escribe = [&](int fila, bool propia, const Consumo* k, const QString* lote, double cantidad) {
    const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
    ModGlobal::ListaCamposSQL& campos = ModGlobal::EstadoComun::Actual().CamposSQL;
    campos.Vaciar();
    const auto col = [&](const char* nombre, const QString& valor) { campos.Agregar(QString::fromLatin1(nombre), valor); };
    ++secuencia;
    col("TC", Lit(Cod(QStringLiteral("PE"), 4)));
    col("IdComprobante", Lit(numero));
    if (!c.compras) col("IdComplemento", Db().SQLValue(vb::Variant(c.IdComplemento), QStringLiteral("@")));
    col("Secuencia", QString::number(secuencia));
    col("Fecha", Lit(c.fecha));
    // A transfer consumes in the destination deposit, taken as a ready SQL value; other vouchers
    // use the row's deposit or, if blank, the voucher's.
    if (a.EsTransferencia) {
      col("IdDeposito", a.IdDepositoDestino);
    } else {
      QString d = vb::Trim(celda(6));
      if (d.isEmpty()) d = a.IdDeposito;
      col("IdDeposito", ComoLiteral(util::CodigoSQL(d, 4)));
    }
    col("IdArticulo", Lit(Cod(propia ? celda(0) : k->codigo, 25)));
    if (propia) {
      col("Descripcion", Lit(SinApostrofos(vb::Trim(celda(1)))));
    } else if (k->codigo == QStringLiteral("*")) {
      col("Descripcion", Lit(SinApostrofos(k->textoLibre)));
    } else {
      col("Descripcion", Lit(SinApostrofos(vb::Trim(c.Articulo(k->listado).descripcion))));
    }
    if (lote) col("NroLote", Lit(Cod(*lote, 25)));
    double coeficiente = 0;
    if (propia) {
      col("IdUnidad", Lit(Cod(celda(5), 4)));
      const double opuesto = -signo;
      if (Si(celda(79))) {
        col("CantidadUD", NumLit(Num(celda(77)) * opuesto));
        col("IdUnidadBase", Lit(Cod(celda(44), 4)));
      } else if (c.confirmaUDEquiv) {
        col("CantidadUD", NumLit(Num(celda(12)) * opuesto));
        col("IdUnidadBase", Lit(Cod(celda(11), 4)));
      } else {
        // In the article's base unit, as every stock row counts its second quantity.
        const double enLinea = Num(celda(8)) * opuesto;
        col("CantidadUd", NumLit(e.Maderera ? enLinea
                                            : Stock::CantidadEnUnidadBase(enLinea, celda(5), celda(44), Num(celda(10)),
                                                                          celda(33))));
        col("IdUnidadBase", Lit(Cod(celda(44), 4)));
      }
    } else {
      col("IdUnidad", k->unidad.isEmpty() ? kNull : Lit(Cod(k->unidad, 4)));
      double q = cantidad * signo;
      const QString unidadLinea = vb::Trim(celda(5));
      if (!Igual(k->unidad, unidadLinea)) {
        QString operador;
        bool sinUnidad = false;
        if (ServiciosStock::Actual().Stock().IdArticuloTieneEquivalencias(Cod(k->codigo, 25), unidadLinea, operador,
                                                                          k->unidad, coeficiente, sinUnidad)) {
          // The operator is applied in reverse to bring the input's quantity to the line's unit:
          // with a coefficient of 4, "*" turns 20 into 5 and "/" turns it into 80. Without an
          // equivalence the quantity stays as it is.
          if (operador == QStringLiteral("*")) {
            // Dividing a double by zero would give infinity without any error, so the failure is
            // raised by hand.
            if (coeficiente == 0) vb::Raise(11, QStringLiteral("ActualizaStock"), QStringLiteral("Division by zero"));
            q /= coeficiente;
          } else if (operador == QStringLiteral("/")) {
            q *= coeficiente;
          }
        }
      }
      col("CantidadUd", NumLit(q));
      col("IdUnidadBase", Lit(Cod(unidadLinea, 4)));
    }
    // Stays 0 for the line's own article and for an input already in the line's unit.
    col("equiv_udbase", NumLit(coeficiente));
    // The two kinds of row move in opposite directions. With signo -1, a percentage line of 50 and
    // an input of 15, the article gets +50 and the input -15.
    col("Cantidad", NumLit(propia ? cantidad * -signo : cantidad * signo));
    if (const QString caja = CajaDeFilas(a); !caja.isEmpty()) col("IdCaja", caja);
    {
      QString cuenta = vb::Trim(a.Cuenta);
      if (Igual(cuenta, QStringLiteral("PorDefault"))) {
        // On a percentage line the default account is that of the line's article for the inputs
        // too; on other lines each input uses its own. The flag is looked up by row because
        // escribe receives only the row number.
        const bool lineaPorcentaje = [&] {
          for (const Linea& l : lineas) {
            if (l.fila == fila) return l.porcentaje;
          }
          return false;
        }();
        cuenta = vb::Trim(c.Articulo(propia || lineaPorcentaje ? celda(0) : k->listado).cuentaProveedor);
        if (cuenta.isEmpty()) cuenta = kNull;
      }
      if (!Igual(cuenta, kNull)) col("CuentaProveedor", Lit(cuenta));
    }
    col("IdMotivoStock", motivo);
    col("PrecioVenta", QStringLiteral("0"));
    col("Importe_S_iva", QStringLiteral("0"));
    col("Costo", propia ? Db().SQLValue(vb::Variant(util::TextoAImporte(celda(41))), QStringLiteral("@"))
                        : Db().SQLValue(vb::Variant(c.Articulo(k->listado).costo), QStringLiteral("@")));
    col("Tc_Origen", Lit(c.TC));
    col("IdComprobante_Origen", Lit(c.SucNroLetra));
    // Holds the line's article here, which ties each consumed input to the article it went into.
    col("ControladoPor", Lit(vb::Trim(celda(0))));
    col("Unegocio", Igual(e.UnidadNegocioActual, QStringLiteral("Null")) ? QStringLiteral("Null") : Lit(e.UnidadNegocioActual));
    col("ARTMONEDA", Lit(Cod(a.ArtMoneda, 4)));
    col("ARTCOTIZACION", Db().SQLValue(vb::Variant(a.ArtCotizacion), QStringLiteral("@")));
    QString sentencia = QStringLiteral("INSERT INTO V_MV_STOCK");
    ModGlobal::ArmaInsertSQL(sentencia, campos, true);
    if (!c.Entrega(sentencia)) return false;
    // The number is noted as taken only once the row has been accepted.
    if (a.NumerosTomados) a.NumerosTomados->Comprobante(QStringLiteral("PE"), numero);
    return true;
  };

  for (const Linea& l : lineas) {
    // The line's own row goes before its inputs, so it gets the lower sequence number.
    if (l.porcentaje && !escribe(l.fila, true, nullptr, nullptr, l.base)) return;
    for (const Consumo& k : l.consumos) {
      if (k.conLotes) {
        for (const LoteConsumo& lote : k.lotes) {
          if (!escribe(l.fila, false, &k, &lote.Lote, lote.Cantidad)) return;
        }
      } else if (!escribe(l.fila, false, &k, nullptr, k.cantidad)) {
        return;
      }
    }
  }
  // A sequence beyond its starting point means that at least one row was written. Without rows the
  // book is left alone, even if a number had been assigned.
  if (secuencia > (a.EsTransferencia ? static_cast<int>(c.secuencia) : 0) && !numero.isEmpty()) {
    QString sql;
    const ClaveComprobante clave = ClaveComprobante::DeTexto(numero);
    QString letra = clave.Letra();
    // The number goes through an integer to add 1, so it loses its leading zeros: 00000123 is
    // passed as 124. If the call leaves a statement in sql, it is delivered like the rows.
    ast::GrabaUltimoNroComprobante(QStringLiteral("PE"), QStringLiteral("STOCK"), clave.Sucursal(),
                                   QString::number(clave.Numero().toLongLong() + 1), letra, true, sql, false);
    if (!vb::Trim(sql).isEmpty()) c.Entrega(sql);
  }
}

}  // namespace voucher::stock
