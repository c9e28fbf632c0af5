// FrmMvVentas: the stock level of an accepted article against its minimum in the row's deposit
// (V_TA_DEPOSITO_MM, with an optional seasonal pair of values), shown as the colour of the cell.
#include <QDate>
#include <QLineEdit>

#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace A = ColArticulos;

namespace {

// "dd/mm" of the season in the given year; an invalid date raises type mismatch.
QDate FechaTemporada(const QString& ddmm, int anio) {
  // The text must read as day and month without padding, so " 5/3 " in 2024 becomes "5/3/2024". A
  // day the year does not have, such as 29/2 in 2023, gives an invalid date and raises error 13 on
  // the next line.
  const QDate d = QDate::fromString(vb::Trim(ddmm) + QLatin1Char('/') + QString::number(anio), QStringLiteral("d/M/yyyy"));
  if (!d.isValid()) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  return d;
}

}  // namespace

// A blank level means white. Other text must be numeric, or error 13 is raised.
ui::OleColor FrmMvVentas::ColorNivelStock(const vb::Variant& nivel) {
  const QString t = vb::Trim(vb::CStr(nivel));
  if (t.isEmpty()) return 0xFFFFFF;
  if (!util::EsNumero(t)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  const auto color = static_cast<ui::OleColor>(util::TextoANumero(t));
  // Zero would be black as a cell background, so it counts as "no colour set" and becomes white.
  return color == 0 ? 0xFFFFFF : color;
}

// Works on the current cell of the grid. The steps run in order and pass their results through the
// locals declared here, so moving a step changes what the later ones find. The column is saved
// first because the last step moves it.
void FrmMvVentas::ValidaStockMinMaxDeposito(ui::FlexGrid& g, bool&) {
  const int columna = g.Col();
  const int r = g.Row();
  QString articulo, deposito;
  double stock = 0;
  vb::Currency minimo, maximo;
  bool hayFila = false;
  ado::Recordset rs;
  data::DB_Dll& db = maestros::Principal();
  const data::Manejador manejador = ModGlobal::ManejadorError(QString());
  const auto nivel = [&](int i) { return Inicio.StkNivel[static_cast<size_t>(i)]; };
  const std::vector<data::Paso> pasos = {
      [&] {
        articulo = util::CodigoSQL(g.TextMatrix(r, A::Codigo), 25);
        deposito = vb::Trim(g.TextMatrix(r, A::Deposito));
        if (deposito.isEmpty()) deposito = vb::Trim(TextoCampo(QStringLiteral("IdDeposito")));
        // The row's deposit comes first, then the header's, then deposit 1. The default is written
        // already padded to four characters, the same width given to CodigoSQL for the other
        // codes.
        deposito = deposito.isEmpty() ? QStringLiteral("   1") : util::CodigoSQL(deposito, 4);
        // The point of sale 9990 and an empty code get nothing.
        return vb::Trim(TextoCampo(QStringLiteral("sucursal"))).compare(QLatin1String("9990"), Qt::CaseInsensitive) != 0 &&
               !vb::Trim(articulo).isEmpty();
      },
      [&] {
        // The stock is taken from the row, not from the query below, so the row's
        // AuxStockDisponible must be filled before this method runs.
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
        // Without a record for the article and deposit both limits stay at zero, and a later step
        // takes them from the row instead.
        if (!hayFila) return true;
        const auto importe = [&](const char* campo) {
          const vb::Variant valor = rs.Fields(QString::fromLatin1(campo)).Value();
          // A Null limit is an error here, not a zero, whereas the season fields below are read
          // through Campo, which gives an empty text for Null.
          if (valor.IsNull()) throw vb::VbError(94, QStringLiteral("Invalid use of Null"));
          return vb::CCur(valor);
        };
        minimo = importe("Minimo");
        maximo = importe("Maximo");
        const QString desde = maestros::Campo(rs, QStringLiteral("DDMM_DESDE"));
        const QString hasta = maestros::Campo(rs, QStringLiteral("DDMM_HASTA"));
        // The season counts only when both of its ends are filled in; with one of them blank the
        // year-round pair stays.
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
          // Reached whenever both season texts are present, even if they could not be read, so the
          // voucher date must then be valid.
          if (!fecha.isValid()) throw vb::VbError(13, QStringLiteral("Type mismatch"));
          // Both ends are included: with a season from 1/6 to 31/8, vouchers dated on 1/6 and on
          // 31/8 of that year take the seasonal pair, and one dated 1/9 keeps the normal pair.
          if (valida && inicio <= fecha && fin >= fecha) {
            maximo = importe("Maximo_DDMM");
            minimo = importe("Minimo_DDMM");
          }
        }
        return true;
      },
      [&] {
        db.CierraRecordset(rs);
        return true;
      },
      [&] {
        // Only positive limits are written, so a zero from the deposit record does not wipe a
        // limit the row already has.
        if (maximo > vb::Currency()) g.SetTextMatrix(r, A::AuxPuntoMaximo, totales::TextoDinero(maximo));
        if (minimo > vb::Currency()) g.SetTextMatrix(r, A::AuxPuntoPedido, totales::TextoDinero(minimo));
        // A zero sum stands for "the deposit sets no limits" and brings in the row's own. With a
        // minimum of 0 and a maximum of 50 the sum is 50, so the minimum stays 0 and the row is
        // not consulted.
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
        const vb::Currency cantidad = util::TextoAImporte(g.TextMatrix(r, A::Cantidad));
        // The quantity is stored unconverted first; that value stands when the row's unit is the
        // base unit or when the coefficient type is neither "*" nor "/".
        g.SetTextMatrix(r, A::AuxCantidadUD, totales::TextoDinero(cantidad));
        const QString unidad = util::CodigoSQL(vb::Trim(g.TextMatrix(r, A::UD)), 4);
        const QString base = util::CodigoSQL(vb::Trim(g.TextMatrix(r, A::AuxIdUnidadBase)), 4);
        if (unidad.compare(base, Qt::CaseInsensitive) != 0) {
          const double coeficiente = util::TextoAImporte(g.TextMatrix(r, A::AuxCoeficiente)).ToDouble();
          const QString tipo = vb::Trim(g.TextMatrix(r, A::AuxTipoCoeficiente));
          if (tipo == QLatin1String("*")) {
            // For example, a quantity of 10 with coefficient 2.5 gives 25 with "*" and 4 with "/".
            g.SetTextMatrix(r, A::AuxCantidadUD, totales::TextoDoble(cantidad.ToDouble() * coeficiente));
          } else if (tipo == QLatin1String("/")) {
            // Dividing doubles by zero would give an infinite quantity without any error, so the
            // error is raised by hand.
            if (coeficiente == 0) throw vb::VbError(11, QStringLiteral("Division by zero"));
            g.SetTextMatrix(r, A::AuxCantidadUD, totales::TextoDoble(cantidad.ToDouble() / coeficiente));
          }
        }
        return true;
      },
      [&] {
        const vb::Currency cero;
        const vb::Currency enStock = vb::Currency::FromDouble(stock);
        // Picks the index of the configured level. With stock 5 and no minimum it is 1; with stock
        // 20 against a minimum of 10 it is 2; with stock 5 against 10 it is 3. No stock and no
        // minimum leaves 4.
        int n = 4;
        if (stock > 0 && minimo == cero) {
          n = 1;
        } else if (minimo > cero && enStock > minimo) {
          n = 2;
        } else if (minimo > cero && enStock < minimo) {
          n = 3;
        }
        // The colour goes to the grid's current cell, so this step has to run before the next one
        // moves the column.
        g.SetCellBackColor(ColorNivelStock(nivel(n)));
        return true;
      },
      [&] {
        g.SetCol(0);
        return true;
      },
  };
  if (data::CorrerPasos(pasos, manejador) == data::FinPasos::Abandonados) return;
  // Puts back the column the caller was on; an abandoned run returns above without doing so.
  g.SetCol(columna);
}

}  // namespace voucher
