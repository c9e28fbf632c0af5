/*
 * Runs two database-backed checks on the current row of the voucher's article grid. The family
 * check first compares the row's family with those of the other rows, then writes a base markup
 * into the row, climbing to parent codes when its own is zero. The stock check is a list of small
 * steps run in order by data::CorrerPasos; they share the locals of the enclosing method, so each
 * relies on values left by earlier ones. Refusals travel through flags in the shared voucher
 * value, while results go into the grid's cells.
 */
#include "voucher/form/ChequeosFamiliaStock.h"

#include <QDate>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Enums.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/Stock.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/form/ComprobanteEnCurso.h"

namespace voucher {

namespace A = ::ColArticulos;
namespace C = ::ColArticulos;

namespace {

// "dd/mm" of the season in the given year; an invalid date raises type mismatch.
QDate FechaTemporada(const QString& ddmm, int anio) {
  // A day such as 29/02 is valid only in a leap year, so the same stored season can be readable
  // one year and raise the next.
  const QDate d = QDate::fromString(vb::Trim(ddmm) + QLatin1Char('/') + QString::number(anio), QStringLiteral("d/M/yyyy"));
  if (!d.isValid()) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  return d;
}

// The colour of a stock level as configured; empty or 0: white.
ui::OleColor ColorNivelStock(const vb::Variant& nivel) {
  // Text that is not a number raises type mismatch. Since 0 means unset, pure black cannot be
  // configured as a level colour.
  const QString t = vb::Trim(vb::CStr(nivel));
  if (t.isEmpty()) return 0xFFFFFF;
  if (!util::EsNumero(t)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  const auto color = static_cast<ui::OleColor>(util::TextoANumero(t));
  return color == 0 ? 0xFFFFFF : color;
}

}  // namespace

// Only a reference is kept, so the voucher value must outlive this object.
ChequeosFamiliaStock::ChequeosFamiliaStock(ComprobanteEnCurso& cpte) : cpte_(cpte) {}

// ---------------------------------------------------------------- family

void ChequeosFamiliaStock::ValidaFamilia(const QString& base, const QString& cuenta) {
  ui::FlexGrid& g = cpte_.Articulos;
  const int fila = g.Row();
  // 1. Orders to the distribution centre keep to one family (its first six characters).
  if (vb::Trim(cuenta).compare(vb::Trim(cpte_.Comprobante.CuentaCtroDist), Qt::CaseInsensitive) == 0 &&
      base == QLatin1String("NP") && cpte_.Comprobante.NPReposicionFiltro) {
    // Rows without a family, or with exactly the same one, are skipped, which also covers the
    // current row itself. Otherwise both codes need at least six characters: 01020301 and 01020399
    // pass, 010203 and 010204 are refused, and 0102 against 0103 is refused for being too short.
    const QString f = vb::Trim(g.TextMatrix(fila, C::AuxIdFamilia));
    for (int r = 1; r < g.Rows(); ++r) {
      const QString otra = vb::Trim(g.TextMatrix(r, C::AuxIdFamilia));
      if (otra.isEmpty() || otra.compare(f, Qt::CaseInsensitive) == 0) continue;
      bool falla = f.length() < 6 || otra.length() < 6;
      if (!falla && f.left(6).compare(otra.left(6), Qt::CaseInsensitive) != 0) {
        falla = true;
        // The progress sign of a running line load is closed before the message box opens.
        if (cpte_.Comprobante.CargandoLineas) ModGlobal::Estado().CartelProceso().CartelCerrar();
      }
      if (!falla) continue;
      cpte_.Comprobante.CancelarCarga = true;
      ui::Operador::Actual().MsgBox(
          QStringLiteral("La configuracion del sistema le impide mezclar Familias en la misma Nota de Pedido al Centro de "
                         "Distribucion"));
      cpte_.Comprobante.ErrorValidacion = true;
      // This leaves only the loop: after a refusal the markup below is still worked out for the
      // row.
      break;
    }
  }
  // 2. The family's base markup, inherited from the first parent code with a positive one.
  const EstadoInicio& inicio = cpte_.Inicio;
  // In these cases the row's MKBaseFamilia cell keeps whatever it held.
  if (base == QLatin1String("NC") || !inicio.MarkUpBase || inicio.EsSoloNotasPedidoCD || inicio.EsDebitosProveedores) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString familia = vb::Trim(g.TextMatrix(fila, C::AuxIdFamilia));
  // Returns 0 both for a missing family and for one whose markup is zero; hallada tells the two
  // apart, and the climb below depends on that difference.
  const auto markup = [&](const QString& codigo, bool& hallada) {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT MkBase FROM v_ta_familias WHERE idfamilia = ") + db.SQLValue(vb::Variant(codigo)) +
                          QStringLiteral(" ORDER BY idfamilia"),
                      rs);
    hallada = rs.State() == ado::adStateOpen && !rs.Eof();
    const double valor = hallada ? util::TextoANumero(util::TextoCampo(rs.Fields(QStringLiteral("MkBase")).Value())) : 0;
    db.CierraRecordset(rs);
    return valor;
  };
  bool hallada = false;
  double m = markup(familia, hallada);
  // A family that is not in the table does not climb; its row gets 0.
  if (hallada && m == 0) {
    // Drops one character at a time and stops at one, so an empty code is never queried. With
    // 010203 at 0, 01020 missing and 0102 at 15, the missing code is passed over and 15 is taken.
    while (familia.length() > 1) {
      familia.chop(1);
      bool existe = false;
      const double v = markup(familia, existe);
      if (!existe) continue;
      m = v;
      if (m > 0) break;
    }
  }
  g.SetTextMatrix(fila, C::MKBaseFamilia, vb::CStr(vb::Variant(vb::Currency::FromDouble(m))));
}

// ---------------------------------------------------------------- stock level in the deposit

void ChequeosFamiliaStock::ValidaStockMinMaxDeposito(ui::FlexGrid& g, const TextoCabecera& TextoCampo) {
  // Kept because the last step moves the grid to column 0.
  const int columna = g.Col();
  const int r = g.Row();
  QString articulo, deposito;
  double stock = 0;
  vb::Currency minimo, maximo;
  bool hayFila = false;
  ado::Recordset rs;
  data::DB_Dll& db = maestros::Principal();
  const data::Manejador manejador = ModGlobal::ManejadorError(QString());
  // StkNivel is read at positions 1 to 4, so it must hold at least five entries.
  const auto nivel = [&](int i) { return cpte_.Inicio.StkNivel[static_cast<size_t>(i)]; };
  const std::vector<data::Paso> pasos = {
      [&] {
        articulo = util::CodigoSQL(g.TextMatrix(r, A::Codigo), 25);
        deposito = vb::Trim(g.TextMatrix(r, A::Deposito));
        // The row's own deposit wins, then the header's, then deposit 1, written here at the same
        // width of four given to the other codes.
        if (deposito.isEmpty()) deposito = vb::Trim(TextoCampo(QStringLiteral("IdDeposito")));
        deposito = deposito.isEmpty() ? QStringLiteral("   1") : util::CodigoSQL(deposito, 4);
        // The point of sale 9990 and an empty code get nothing.
        return vb::Trim(TextoCampo(QStringLiteral("sucursal"))).compare(QLatin1String("9990"), Qt::CaseInsensitive) != 0 &&
               !vb::Trim(articulo).isEmpty();
      },
      [&] {
        stock = util::TextoAImporte(g.TextMatrix(r, A::AuxStockDisponible)).ToDouble();
        return true;
      },
      [&] {
        maestros::Abrir(db,
                        QStringLiteral("SELECT * FROM V_TA_DEPOSITO_MM with(nolock) WHERE idarticulo = ") +
                            db.SQLValue(articulo) + QStringLiteral(" AND iddeposito = ") + db.SQLValue(deposito),
                        rs);
        hayFila = maestros::HayFila(rs);
        return true;
      },
      [&] {
        // Without a row for this article and deposit both limits stay at zero, and a later step
        // falls back on the values already in the grid row.
        if (!hayFila) return true;
        // A null limit raises error 94 instead of counting as zero.
        const auto importe = [&](const char* campo) {
          const vb::Variant valor = rs.Fields(QString::fromLatin1(campo)).Value();
          if (valor.IsNull()) throw vb::VbError(94, QStringLiteral("Invalid use of Null"));
          return vb::CCur(valor);
        };
        minimo = importe("Minimo");
        maximo = importe("Maximo");
        const QString desde = maestros::Campo(rs, QStringLiteral("DDMM_DESDE"));
        const QString hasta = maestros::Campo(rs, QStringLiteral("DDMM_HASTA"));
        // The season applies only with both ends filled in. For 01/06 to 31/08, a voucher dated
        // 15/07 of the current year takes the seasonal pair; both end days count as inside.
        if (!vb::Trim(desde).isEmpty() && !vb::Trim(hasta).isEmpty()) {
          const int anio = QDate::currentDate().year();
          QDate inicio, fin;
          bool valida = true;
          try {
            inicio = FechaTemporada(desde, anio);
            fin = FechaTemporada(hasta, anio);
          } catch (const vb::VbError&) {
            valida = false;  // an unreadable season does not apply
          }
          const QDate fecha = QDate::fromString(vb::Trim(TextoCampo(QStringLiteral("Fecha"))), QStringLiteral("d/M/yyyy"));
          if (!fecha.isValid()) throw vb::VbError(13, QStringLiteral("Type mismatch"));
          if (valida && inicio <= fecha && fin >= fecha) {
            maximo = importe("Maximo_DDMM");
            minimo = importe("Minimo_DDMM");
          }
        }
        return true;
      },
      [&] {
        // Closing is a step apart from the reading, so an error while reading the limits does not
        // by itself skip it.
        db.CierraRecordset(rs);
        return true;
      },
      [&] {
        // Only positive limits overwrite the row, so a zero in the table does not erase a value it
        // already has.
        if (maximo > vb::Currency()) g.SetTextMatrix(r, A::AuxPuntoMaximo, totales::TextoDinero(maximo));
        if (minimo > vb::Currency()) g.SetTextMatrix(r, A::AuxPuntoPedido, totales::TextoDinero(minimo));
        // When both limits are zero the row's own values serve: an order point of 5 and a maximum
        // of 20 in the grid become the limits. With a minimum of 0 and a maximum of 20 from the
        // table, the row's order point is not read.
        if (minimo + maximo == vb::Currency()) {
          minimo = util::TextoAImporte(g.TextMatrix(r, A::AuxPuntoPedido));
          maximo = util::TextoAImporte(g.TextMatrix(r, A::AuxPuntoMaximo));
        }
        return true;
      },
      [&] {
        g.SetTextMatrix(r, A::AuxStockDisponible, totales::TextoDoble(stock));
        return true;
      },
      [&] {
        // The line's quantity in the article's base unit.
        g.SetTextMatrix(r, A::AuxCantidadUD, totales::TextoDoble(Stock::CantidadBaseFila(g, r)));
        return true;
      },
      [&] {
        const vb::Currency cero;
        const vb::Currency enStock = vb::Currency::FromDouble(stock);
        // Level 4 is what remains after the other three. Stock 10 with no minimum gives 1, 10
        // against a minimum of 5 gives 2, 3 against 5 gives 3, and 5 against 5, or no stock and no
        // minimum, gives 4. The maximum plays no part in the colour.
        int n = 4;
        if (stock > 0 && minimo == cero) {
          n = 1;
        } else if (minimo > cero && enStock > minimo) {
          n = 2;
        } else if (minimo > cero && enStock < minimo) {
          n = 3;
        }
        // Colours the cell that was current at entry, so it must come before the move to column 0.
        g.SetCellBackColor(ColorNivelStock(nivel(n)));
        return true;
      },
      [&] {
        g.SetCol(0);
        return true;
      },
  };
  if (data::CorrerPasos(pasos, manejador) == data::FinPasos::Abandonados) return;
  g.SetCol(columna);
}

}  // namespace voucher
