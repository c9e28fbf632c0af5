// The totals and the close of a box's busy day, on the demo company and both engines: a day of
// many sales of box 3341 (invoices, tickets and credit notes with their VAT-book lines, paid in
// cash, by card, by cheque, in other currencies or to accounts that are no payment means;
// collections, proformas, withdrawals, other income, transfers, lines of 0, negative or without
// amount, codes in other letter cases and with trailing blanks) among lines of other boxes and
// days. What the close computes, stores, prints and shows is compared with what the journal's
// views answer, read by the statements the suite writes for them: the sales VAT book, the
// collections and the payment-means balances of the day, each sum its own query.
#include <QFile>
#include <algorithm>
#include <QMap>

#include "Caja.h"
#include "cash/CierreAperturaCaja.h"
#include "platform/vb/Conversion.h"

namespace {

using cajatest::Valor;
using qxtest::Motor;
namespace cac = CierreAperturaCaja;

// The generator and the tests' SQL also spell this date as a literal, so changing the day means
// changing those literals together with this constant.
const QString kDia = QStringLiteral("15/06/2026");

// ---- the day ---------------------------------------------------------------------------------

QString Txt(const QString& v) { return v.isNull() ? QStringLiteral("NULL") : QStringLiteral("'") + v + QStringLiteral("'"); }
// Four decimals with a point, whatever the locale, so the text can go into SQL as a bare number.
// The fourth decimal matters: the first sale is 100.1005 and would lose its last digit at two or
// three decimals.
QString Num(double v) { return QString::number(v, 'f', 4); }

// One journal line before it becomes SQL. The amounts, the rate and the sequence are raw SQL text,
// where the word NULL means no value; the other fields are quoted by Txt, where a null QString
// gives NULL. Swapping the two styles would store the text 'NULL' or break the statement. The
// brace lists below fill the fields by position, so their order counts.
struct Fila {
  QString tc, cuenta, dh;
  QString importe;  // literal ("NULL" for none)
  QString secuencia = QStringLiteral("1");
  QString origen = QString(), liva = QString();
  QString livaTotal = QStringLiteral("NULL"), iva = QStringLiteral("NULL"), iva2 = QStringLiteral("NULL"),
          iva4 = QStringLiteral("NULL");
  QString moneda = QStringLiteral("   1"), cotizacion = QStringLiteral("1");
};

// The lines of the day, several hundred sales of box 3341 on 15/06/2026 and the same pattern
// for box 1 on that day and for box 3341 on the day before; as multi-row inserts.
QStringList DiaDeMuchasVentas(int ventas) {
  // Lines are gathered first and turned into SQL at the end, so the patterns below need not care
  // where one INSERT stops and the next begins.
  std::vector<std::pair<Fila, QString>> filas;  // the line and its box|date
  // Picked by j % 8, while the accounts are picked by j % 9. As 8 and 9 share no factor, each type
  // meets each account position within 72 sales.
  const char* tipos[] = {"FC", "TK", "TKFC", "NC", "fc ", "Tk", "FC", "TK"};
  const char* medios[] = {"1.1.01", "1.1.06", "1.1.03", "1.1.05", "1.1.3211", "1.1.1.01", "9.9.99", "1.1.01", "1.1.06"};
  // This list and the rates after it are read with the same index, j % 4, and must stay aligned:
  // currency 2 goes with 1350.5, and the line without currency has no rate either.
  // FilasDeImpresion divides by the rate of a foreign currency, so that currency needs one.
  const char* monedas[] = {"   1", "   1", "   2", nullptr};
  const char* cotizaciones[] = {"1", "1", "1350.5", "NULL"};
  const char* libros[] = {"Ventas", "VENTAS", "Ventas ", "Ventas", "Compras"};
  // Box and date joined by a bar, split again when the row is written. Box 1 is padded to four
  // characters, the form in which the queries compare it.
  const QStringList destinos = {QStringLiteral("3341|15/06/2026"), QStringLiteral("   1|15/06/2026"),
                                QStringLiteral("3341|14/06/2026")};
  for (int d = 0; d < destinos.size(); ++d) {
    // With 400 sales, the day under test gets 400 and each of the other two destinations 40,
    // enough to show up in a total that forgets to filter by box or date.
    const int n = d == 0 ? ventas : ventas / 10;
    for (int j = 0; j < n; ++j) {
      const QString tc = QString::fromLatin1(tipos[j % 8]);
      const bool nc = tc == QLatin1String("NC");
      // Spreads the amounts and gives some of them odd decimals. For j = 7: 100 + 259 + 0.75 + 0.1
      // = 359.85; for j = 9: 100 + 333 + 0.25 + 0.0005 = 433.2505. The result is at least 100, so
      // zero and negative amounts come just from the special lines further down.
      const double monto = 100 + (j * 37) % 900 + (j % 4) * 0.25 + (j % 7 == 0 ? 0.1 : 0) + (j % 9 == 0 ? 0.0005 : 0);
      // The tax contained in a gross amount at 21 percent: 121 would give 21.
      const double iva = monto - monto / 1.21;
      Fila cab{tc, QStringLiteral("1001"), nc ? QStringLiteral("H") : QStringLiteral("D"), Num(monto)};
      cab.liva = j % 13 == 12 ? QString() : QString::fromLatin1(libros[j % 5]);
      // The book total carries its own sign, negative for a credit note, while the line's amount
      // stays positive and is marked H. Some totals are NULL with the amount present, so a sum
      // over LIVA_TOTAL and a signed sum over IMPORTE cannot stand in for each other.
      cab.livaTotal = j % 17 == 5 ? QStringLiteral("NULL") : Num(nc ? -monto : monto);
      cab.iva = Num(nc ? -iva : iva);
      cab.iva2 = j % 3 == 0 ? Num(1.5) : QStringLiteral("NULL");
      cab.iva4 = j % 5 == 0 ? Num(0.3) : QStringLiteral("NULL");
      filas.push_back({cab, destinos[d]});
      // The payment: one line, or two to different means.
      const int partes = j % 6 == 1 ? 2 : 1;
      for (int p = 0; p < partes; ++p) {
        // The step of 4 puts the two halves on different accounts: j = 1 pays 137.25 as 68.6250 to
        // 1.1.06 and 68.6250 to 1.1.1.01.
        Fila pago{tc, QString::fromLatin1(medios[(j + p * 4) % 9]), nc ? QStringLiteral("H") : QStringLiteral("D"),
                  Num(monto / partes)};
        pago.secuencia = QString::number(2 + p);
        pago.moneda = monedas[j % 4] ? QString::fromLatin1(monedas[j % 4]) : QString();
        pago.cotizacion = QString::fromLatin1(cotizaciones[j % 4]);
        filas.push_back({pago, destinos[d]});
      }
      if (j % 5 == 0) {  // a collection, with its customer's credit
        // Collections fall on j = 0, 5, 10 and so on, and rotate through the three types: 0 is CB,
        // 5 is CBCT, 10 is CBFP. The first two share one total and CBFP has its own.
        const QString cb = QString::fromLatin1(j % 15 == 0 ? "CB" : j % 15 == 5 ? "CBCT" : "CBFP");
        filas.push_back({Fila{cb, QString::fromLatin1(medios[j % 3]), QStringLiteral("D"), Num(monto / 2)}, destinos[d]});
        filas.push_back({Fila{cb, QStringLiteral("1001"), QStringLiteral("H"), Num(monto / 2), QStringLiteral("2")}, destinos[d]});
      }
      if (j % 7 == 3) {  // a proforma or its credit note
        // Within j % 7 == 3 the types alternate: 3 is FP, 10 is NCFP, 17 is FP again.
        const QString fp = QString::fromLatin1(j % 14 == 3 ? "FP" : "NCFP");
        Fila pf{fp, QStringLiteral("1001"), fp == QLatin1String("FP") ? QStringLiteral("D") : QStringLiteral("H"), Num(monto)};
        pf.iva = Num(iva);
        filas.push_back({pf, destinos[d]});
        // The cash line is a debit for both types, even for NCFP. Neither type is in the list that
        // the other-income total leaves out, so these lines count there as well as in the cash
        // balance.
        Fila pf2{fp, QStringLiteral("1.1.01"), QStringLiteral("D"), Num(monto), QStringLiteral("2")};
        filas.push_back({pf2, destinos[d]});
        // A line without a sequence. The proforma sums ask for sequence 1, and a NULL does not
        // satisfy that, so this 10 must not reach them.
        if (j % 21 == 3) filas.push_back({Fila{fp, QStringLiteral("1001"), QStringLiteral("D"), Num(10), QStringLiteral("NULL")}, destinos[d]});
      }
      if (j % 11 == 4) {  // a withdrawal to the expense account
        // Cash goes out with H and the expense account takes the same amount with D: j = 4 moves
        // 54. The one withdrawal therefore lowers the cash balance and raises the expenses.
        filas.push_back({Fila{QStringLiteral("EGR"), QStringLiteral("1.1.01"), QStringLiteral("H"), Num(50 + j % 30)}, destinos[d]});
        filas.push_back({Fila{QStringLiteral("EGR"), QStringLiteral("5.3341"), QStringLiteral("D"), Num(50 + j % 30), QStringLiteral("2")},
                         destinos[d]});
      }
      if (j % 13 == 6) filas.push_back({Fila{QStringLiteral("ING"), QStringLiteral("1.1.01"), QStringLiteral("D"), Num(20.05)}, destinos[d]});
      if (j % 17 == 8) {  // transfers from another box, and an origin that only contains the mark
        Fila t{QStringLiteral("TRF"), QStringLiteral("1.1.01"), QStringLiteral("D"), Num(70)};
        // The origins by example: j = 8 gives TRANSF:000101, j = 25 gives XTRANSF:1 and j = 59
        // gives transf:9. XTRANSF:1 does not begin with the mark, so it has to count as ordinary
        // income; a search for the mark anywhere in the text would wrongly drop it.
        t.origen = QString::fromLatin1(j % 34 == 8 ? "TRANSF:000101" : j % 51 == 8 ? "transf:9" : "XTRANSF:1");
        filas.push_back({t, destinos[d]});
        Fila tj = t;
        tj.cuenta = QStringLiteral("1.1.06");
        filas.push_back({tj, destinos[d]});
      }
      if (j % 19 == 9) {  // lines of 0, negative, without amount or debit-credit mark, a lower-case mark
        filas.push_back({Fila{QStringLiteral("ING"), QStringLiteral("1.1.01"), QStringLiteral("D"), Num(0)}, destinos[d]});
        // The payment-means totals ask for amounts above 0 and skip this line, but the printed
        // balances have no such filter and include the -5.
        filas.push_back({Fila{QStringLiteral("ING"), QStringLiteral("1.1.06"), QStringLiteral("D"), Num(-5)}, destinos[d]});
        // SUM passes over a missing amount while COUNT(*) still counts the line, so the printed
        // number of movements includes it.
        filas.push_back({Fila{QStringLiteral("ING"), QStringLiteral("1.1.01"), QStringLiteral("D"), QStringLiteral("NULL")}, destinos[d]});
        // Without a mark the test for 'D' is not true and the CASE falls to its ELSE branch: this
        // 7 enters the signed sums as -7.
        filas.push_back({Fila{QStringLiteral("ING"), QStringLiteral("1.1.03"), QString(), Num(7)}, destinos[d]});
        filas.push_back({Fila{QStringLiteral("ing"), QStringLiteral("1.1.01"), QStringLiteral("d"), Num(3)}, destinos[d]});
        filas.push_back({Fila{QStringLiteral("EGR"), QStringLiteral("5.3341 "), QStringLiteral("H"), Num(1)}, destinos[d]});
      }
    }
  }
  QStringList sentencias;
  QString sql;
  int numero = 1;
  // The number grows with each line, not with each voucher, so a sale and its payment have
  // different numbers and cannot be paired by it.
  for (const auto& [f, destino] : filas) {
    if (sql.isEmpty())
      sql = QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, "
                           "IDCAJAS, CPTE_ORIGEN, LIVA_TIPO, LIVA_TOTAL, LIVA_IMPIVA, LIVA_IMPIVA2, LIVA_IMPIVA4, MONEDA, "
                           "COTIZACION) VALUES ");
    else
      sql += QStringLiteral(", ");
    // The first arg call fills the nine lowest placeholders, %1 to %9, and the second the
    // remaining %10 to %16. The values must follow the order of the column list above.
    sql += QStringLiteral("(%1, %2, '3341', '%3', 'X', %4, '%5', %6, %7, '%8', %9, %10, %11, %12, %13, %14, %15, %16)")
               .arg(Txt(f.cuenta), Txt(f.tc), QStringLiteral("%1").arg(numero++, 8, 10, QLatin1Char('0')), f.secuencia,
                    destino.section(QLatin1Char('|'), 1), Txt(f.dh), f.importe, destino.section(QLatin1Char('|'), 0, 0),
                    Txt(f.origen))
               .arg(Txt(f.liva), f.livaTotal, f.iva, f.iva2, f.iva4, Txt(f.moneda), f.cotizacion);
    // The number has already moved on when it is tested, so the first statement holds 199 rows and
    // the following full ones 200.
    if (numero % 200 == 0) {
      sentencias << sql;
      sql.clear();
    }
  }
  // Writes the last, partly filled statement; without it the rows after the last full batch would
  // be lost.
  if (!sql.isEmpty()) sentencias << sql;
  // The count lines of the day's close (the row the close makes takes the number 3342).
  sentencias << "INSERT INTO V_MV_CierreCaja00 (idcierre, id, CuentaMoneda, Denominacion, Cantidad, Valor) VALUES "
                "(3342, 1, '1.1.01 ', 'BILLETE 1000', 3, 3000), (3342, 2, '1.1.01', 'BILLETE 500', 1, 500)";
  return sentencias;
}

// ---- what the journal's views answer ---------------------------------------------------------

QString Marca(const vb::Variant& v) { return v.IsNull() ? QStringLiteral("<null>") : util::TextoCampo(v); }

// The rows of a query, each its columns' texts joined by "|" (Null: "<null>").
QStringList Filas(const qxtest::BaseTemporal& base, const QString& sql) {
  // Callers split these rows on the bar and take the pieces by position, so a column whose text
  // may hold a bar has to come last or be joined again, as FilasImpresas does with the user.
  QStringList f;
  ado::Recordset rs;
  rs.Open(sql, base.conexion());
  for (; !rs.Eof(); rs.MoveNext()) {
    QStringList c;
    for (int i = 0; i < rs.Fields().Count(); ++i) c << Marca(rs.Fields(i).Value());
    f << c.join(QLatin1Char('|'));
  }
  return f;
}

// No row and a Null both count as zero, since SUM over no lines answers Null. A box without
// movements thus gives amounts that can be compared.
vb::Currency Suma(const qxtest::BaseTemporal& base, const QString& sql) {
  const auto v = base.Dato(sql);
  return v && !v->IsNull() ? util::TextoAImporte(util::TextoCampo(*v)) : vb::Currency();
}

// The thirteen totals as the views give them, in the columns' order, each as its text.
QStringList TotalesDeLasVistas(const qxtest::BaseTemporal& base, const QString& caja) {
  // Both settings are read from the table on each call, so the expected totals follow a test that
  // deletes one of them.
  const QString egreso = Valor(base, "SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = 'GOUR_CUENTAEGRESO'");
  const QString contado = Valor(base, "SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = 'MedioDePagoContado'");
  const QString efectivo =
      contado.isEmpty() ? QString() : Valor(base, QStringLiteral("SELECT Codigo FROM MA_CUENTAS WHERE CodigoOpcional = '") + contado + "'").trimmed();
  const QString dia = QStringLiteral(" fecha = '") + kDia + QStringLiteral("' AND IdCajas = '") + caja + QStringLiteral("'");
  const QString firmado = QStringLiteral("SUM(CASE WHEN [debe-haber] = 'D' THEN Importe ELSE -Importe END)");
  // The IS NULL half is needed because NULL NOT LIKE is not true in SQL: without it, lines with no
  // origin, which are most of the day, would drop out.
  const QString noTransf = QStringLiteral(" AND (CPTE_ORIGEN IS NULL OR CPTE_ORIGEN NOT LIKE 'TRANSF:%')");
  const QString cuentaEgreso = egreso.isEmpty() ? QStringLiteral(" ") : egreso;
  // Ends inside its WHERE clause so that the card and other-means sums can each add a condition.
  // The origin column gets its table alias through a replace on a copy, as noTransf itself is used
  // again below.
  const QString medio = QStringLiteral(" FROM MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON A.CUENTA = C.CODIGO WHERE C.MedioDePago IS NOT "
                                       "NULL AND C.MedioDePago <> '' AND A.IMPORTE > 0") +
                        QString(noTransf).replace(QStringLiteral("CPTE_ORIGEN"), QStringLiteral("A.CPTE_ORIGEN")) +
                        QStringLiteral(" AND A.fecha = '") + kDia + QStringLiteral("' AND A.IdCajas = '") + caja + QStringLiteral("'");
  const QString firmadoA = QStringLiteral("SUM(CASE WHEN A.[debe-haber] = 'D' THEN A.Importe ELSE -A.Importe END)");
  const vb::Currency venta = Suma(base, QStringLiteral("SELECT ") + firmado + QStringLiteral(" FROM LibroIvaVentas WHERE") + dia);
  const vb::Currency proforma =
      Suma(base, QStringLiteral("SELECT ") + firmado + QStringLiteral(" FROM MV_ASIENTOS WHERE") + dia +
                     QStringLiteral(" AND tc IN ('FP', 'NCFP') AND secuencia = 1"));
  const vb::Currency cob = Suma(base, QStringLiteral("SELECT ") + firmado + QStringLiteral(" FROM v_cobranzasporusuario WHERE") + dia +
                                          QStringLiteral(" AND tc IN ('CB', 'CBCT')"));
  const vb::Currency cobP = Suma(base, QStringLiteral("SELECT ") + firmado + QStringLiteral(" FROM v_cobranzasporusuario WHERE") + dia +
                                           QStringLiteral(" AND tc = 'CBFP'"));
  // Plain sum, as just debits are taken. Credit notes are missing from the excluded types, but
  // their lines are marked H and stay out that way.
  const vb::Currency otrosIngresos =
      Suma(base, QStringLiteral("SELECT SUM(importe) FROM MV_ASIENTOS WHERE CUENTA = '") + efectivo +
                     QStringLiteral("' AND [debe-haber] = 'D' AND") + dia +
                     QStringLiteral(" AND tc NOT IN ('CB', 'CBCT', 'CBFP', 'TK', 'TKFC', 'FC')") + noTransf);
  const vb::Currency gastos =
      Suma(base, QStringLiteral("SELECT ") + firmado + QStringLiteral(" FROM MV_ASIENTOS WHERE") + dia + QStringLiteral(" AND cuenta = '") +
                     cuentaEgreso + QStringLiteral("'"));
  // A net balance: withdrawals posted to the cash account are already taken off here, so the
  // difference below must not subtract the expenses again.
  const vb::Currency efectivoCobrado =
      Suma(base, QStringLiteral("SELECT ") + firmado + QStringLiteral(" FROM MV_ASIENTOS WHERE CUENTA = '") + efectivo +
                     QStringLiteral("' AND IMPORTE > 0") + noTransf + QStringLiteral(" AND") + dia);
  const vb::Currency tarjetas = Suma(base, QStringLiteral("SELECT ") + firmadoA + medio + QStringLiteral(" AND C.MedioDePago = 'TJ'"));
  const vb::Currency otros = Suma(base, QStringLiteral("SELECT ") + firmadoA + medio + QStringLiteral(" AND A.CUENTA <> '") + efectivo +
                                            QStringLiteral("' AND C.MedioDePago <> 'TJ'"));
  const QString fila = QStringLiteral(" FROM V_MV_CIERRECAJA WHERE IdCaja = '") + caja + QStringLiteral("' AND FechaOperativa = '") +
                       kDia + QStringLiteral("'");
  const vb::Currency informado = Suma(base, QStringLiteral("SELECT TotalEfectivoInformado") + fila);
  const vb::Currency inicial = Suma(base, QStringLiteral("SELECT CambioInicial") + fila);
  // Declared minus expected: the opening change and the cash account's balance of the day.
  const vb::Currency dif = informado - (inicial + efectivoCobrado);
  QStringList t;
  // The order must match TotalesCalculados and kColumnasTotales, since the lists are compared by
  // position. The declared cash appears twice because it is expected both as
  // TotalEfectivoInformado and as CambioFinal. With 1000 of opening change, 50000 of cash and
  // 123456.78 declared, the difference would be 72456.78.
  for (const vb::Currency& c : {venta, proforma, cob, cobP, otrosIngresos, gastos, tarjetas, efectivoCobrado, informado, otros, inicial,
                                informado, dif})
    t << vb::CStr(vb::Variant(c));
  return t;
}

QStringList TotalesCalculados(const cac::TotalesCaja& t) {
  QStringList l;
  for (const vb::Currency* c : {&t.TotalVenta, &t.TotalProforma, &t.TotalCob, &t.TotalCobP, &t.TotalOtrosIngresos, &t.TotalGastos,
                                &t.TotalTarjetas, &t.TotalEfectivo, &t.TotalEfectivoInformado, &t.TotalOtros, &t.CambioInicial,
                                &t.CambioFinal, &t.DifCaja})
    l << vb::CStr(vb::Variant(*c));
  return l;
}

const char* const kColumnasTotales =
    "TotalVenta, TotalProforma, TotalCob, TotalCobP, TotalOtrosIngresos, TotalGastos, TotalTarjetas, TotalEfectivo, "
    "TotalEfectivoInformado, TotalOtros, CambioInicial, CambioFinal, DifCaja";

// The totals stored in the close row, as amounts' texts.
QStringList TotalesGuardados(const qxtest::BaseTemporal& base, long id) {
  // Each stored value is parsed and written again as an amount, so trailing zeros from the engine
  // make no difference. A missing close row gives an empty list, which cannot equal thirteen
  // totals.
  QStringList l;
  for (const QString& f : Filas(base, QStringLiteral("SELECT ") + QLatin1String(kColumnasTotales) +
                                          QStringLiteral(" FROM V_MV_CIERRECAJA WHERE IdCierre = ") + QString::number(id)))
    for (const QString& v : f.split(QLatin1Char('|'))) l << vb::CStr(vb::Variant(util::TextoAImporte(v)));
  return l;
}

// The print rows of the close as the views and the close row give them, in the order written.
QStringList FilasDeImpresion(const qxtest::BaseTemporal& base, bool ciego, long id) {
  const QString dia = QStringLiteral("'") + kDia + QStringLiteral("'");
  QStringList f;
  if (ciego) {
    // Under blind close this single row takes the place of the payment-means balances; the count
    // lines, the summary and the sales sections still follow.
    f << QStringLiteral("MP|<null>|No autorizado|0|<null>|0|<null>|<null>");
  } else {
    // The payment-means balances as VT_CONSOLIDADO_CAJA defines them, summed as amounts (the
    // engines do not carry the money type through the view's balance column); groups of one
    // account in the order of their currency and rate.
    // A group of another currency than the local one names it, with the balance in that currency
    // at the group's rate and the rate.
    for (const QString& r : Filas(base, QStringLiteral("SELECT C.DESCRIPCION, SUM(CASE WHEN A.[DEBE-HABER] = 'D' THEN A.IMPORTE ELSE "
                                                       "-A.IMPORTE END), COUNT(*), MAX(M.DESCRIPCION), MAX(A.COTIZACION) FROM "
                                                       "MV_ASIENTOS A INNER JOIN MA_CUENTAS C ON C.CODIGO = A.CUENTA LEFT JOIN "
                                                       "TA_MONEDAS M ON M.CODIGO = LTRIM(A.MONEDA) AND LTRIM(A.MONEDA) <> '1' WHERE C.MEDIODEPAGO IS NOT NULL AND C.MEDIODEPAGO <> '' "
                                                       "AND A.FECHA = ") +
                                            dia + QStringLiteral(" AND A.IDCAJAS = '3341' GROUP BY A.CUENTA, A.IDCAJAS, C.DESCRIPCION, "
                                                                 "A.MONEDA, A.COTIZACION ORDER BY A.CUENTA, C.DESCRIPCION, A.MONEDA, "
                                                                 "A.COTIZACION"))) {
      const QStringList c = r.split(QLatin1Char('|'));
      QString moneda = QStringLiteral("<null>");
      // The join finds no currency name for the local currency or for a line without one, and then
      // nothing is divided. For a foreign group with a balance of 2701 at 1350.5 the text shows 2
      // in that currency, then the rate.
      if (c[3] != QLatin1String("<null>")) {
        const vb::Currency cotizacion = util::TextoAImporte(c[4]);
        moneda = c[3].trimmed() + QStringLiteral(" ") + vb::CStr(vb::Variant(util::TextoAImporte(c[1]) / cotizacion)) +
                 QStringLiteral(" COTIZ. ") + vb::CStr(vb::Variant(cotizacion));
      }
      // The placeholders are out of order on purpose: the printed row has the currency text before
      // the count, while the arguments give the count first.
      f << QStringLiteral("MP|<null>|%1|%2|%4|%3|<null>|<null>")
               .arg(c[0], c[1] == QLatin1String("<null>") ? QString() : c[1], c[2], moneda);
    }
  }
  for (const QString& r : Filas(base, QStringLiteral("SELECT CuentaMoneda, Denominacion, Cantidad, Valor FROM V_MV_CierreCaja00 "
                                                     "WHERE idcierre = ") +
                                          QString::number(id) + QStringLiteral(" ORDER BY cuentamoneda, id"))) {
    const QStringList c = r.split(QLatin1Char('|'));
    // The account is trimmed because one of the two count lines was stored with a trailing blank.
    f << QStringLiteral("XN|%1|%2|<null>|<null>|<null>|%3|%4").arg(c[0].trimmed(), c[1], c[2], c[3]);
  }
  const QStringList resumen = Filas(base, QStringLiteral("SELECT TotalEfectivoInformado, CambioInicial, TotalEfectivo, "
                                                         "TotalOtrosIngresos, TotalGastos, DifCaja FROM V_MV_CIERRECAJA WHERE "
                                                         "IdCierre = ") +
                                              QString::number(id));
  const char* etiquetas[] = {"EFECTIVO INFORMADO", "EFECTIVO INICIAL", "EFECTIVO COBRADO", "OTROS INGRESOS", "EGRESOS", "SALDO FINAL"};
  // Labels and selected columns are paired by index, so both lists must change together. Without a
  // close row no summary is expected.
  for (int i = 0; i < 6 && !resumen.isEmpty(); ++i) {
    const QString v = resumen[0].split(QLatin1Char('|'))[i];
    f << QStringLiteral("XO|RESUMEN FINAL|%1|<null>|<null>|<null>|%2|<null>").arg(QLatin1String(etiquetas[i]),
                                                                                  v == QLatin1String("<null>") ? QString() : v);
  }
  // Each part needs its own ISNULL: one NULL among the four would make the whole line's tax NULL,
  // and SUM would skip it.
  const QString iva = QStringLiteral("ISNULL(LIVA_IMPIVA, 0) + ISNULL(LIVA_IMPIVA2, 0) + ISNULL(LIVA_IMPIVA3, 0) + ISNULL(LIVA_IMPIVA4, 0)");
  const QString filtro = QStringLiteral(" WHERE FECHA = ") + dia + QStringLiteral(" AND IDCAJAS = '3341'");
  // The numbers that open the names fix the order of the four sections. The journal keeps proforma
  // credit notes as positive amounts, hence the -1; the VAT-book totals of ordinary credit notes
  // are already negative.
  for (const QString& r : Filas(base, QStringLiteral("SELECT '01 ACUMULADO VENTAS' AS NOMBRE, SUM(LIVA_TOTAL) AS IMPORTE, SUM(") + iva +
                                          QStringLiteral(") AS IVA, COUNT(*) AS CANTIDAD FROM libroivaventas") + filtro +
                                          QStringLiteral(" AND TC <> 'NC' UNION ALL SELECT '02 ACUM NOTA DE CREDITO', SUM(LIVA_TOTAL), SUM(") +
                                          iva + QStringLiteral("), COUNT(*) FROM libroivaventas") + filtro +
                                          QStringLiteral(" AND TC = 'NC' UNION ALL SELECT '03 ACUM PROFORMAS', SUM(IMPORTE), SUM(") + iva +
                                          QStringLiteral("), COUNT(*) FROM MV_ASIENTOS") + filtro +
                                          QStringLiteral(" AND TC = 'FP' AND SECUENCIA = 1 UNION ALL SELECT '04 ACUM NC PROFORMA', "
                                                         "SUM(IMPORTE) * -1, SUM(") +
                                          iva + QStringLiteral(") * -1, COUNT(*) FROM MV_ASIENTOS") + filtro +
                                          QStringLiteral(" AND TC = 'NCFP' AND SECUENCIA = 1 ORDER BY NOMBRE"))) {
    QStringList c = r.split(QLatin1Char('|'));
    // A section without lines has a Null sum but a count of 0; the sums are expected as empty text
    // and the count as 0.
    for (QString& v : c)
      if (v == QLatin1String("<null>")) v.clear();
    f << QStringLiteral("VT|<null>|%1|%2|%3|%4|<null>|<null>").arg(c[0], c[1], c[2], c[3]);
  }
  return f;
}

// The print rows the close wrote for the workstation, in the order written.
QStringList FilasImpresas(const qxtest::BaseTemporal& base) {
  QStringList f;
  for (const QString& r : Filas(base, "SELECT TIPO, SECCION, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7, USUARIO, TC, "
                                      "IDCOMPROBANTE, IDCOMPLEMENTO FROM AUX_MV_CPTE ORDER BY ID")) {
    const QStringList c = r.split(QLatin1Char('|'));
    // The user's name holds a bar itself, so it splits into two pieces and the join puts it back.
    // This works because the user comes after the eight columns that are compared. The type is CZ
    // for an X close too.
    EXPECT_EQ(c.mid(8).join(QLatin1Char('|')), QStringLiteral("CAJA01|MARIA|CZ|CZ|0")) << r.toStdString();
    f << c.mid(0, 8).join(QLatin1Char('|'));
  }
  return f;
}

// One text with a row per line, so that a failed comparison shows which rows differ.
std::string Lineas(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

class CierreDiaLeido : public ::testing::TestWithParam<Motor> {};

TEST_P(CierreDiaLeido, TheTotalsOfABusyDayAreThoseOfTheJournalsViews) {
  qxtest::Puesto puesto;
  QStringList filas = DiaDeMuchasVentas(400);
  filas << "INSERT INTO V_MV_CIERRECAJA (IdCierre, FechaOperativa, IdCaja, CambioInicial, TotalEfectivoInformado) "
           "VALUES (3342, '15/06/2026', '3341', 1000, 123456.78)";
  CAJA_DEMO(base, GetParam(), filas);
  cajatest::SesionCaja();
  // Guards against a pass on a nearly empty day, where most totals would be zero on both sides.
  ASSERT_GT(cajatest::Monto(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE FECHA = '15/06/2026' AND IDCAJAS = '3341'"), 1000);
  // The demo's configuration; without the expense account; without the cash account.
  const struct {
    const char* caso;
    const char* sentencia;
  } casos[] = {
      {"demo", nullptr},
      {"sin cuenta de egresos", "DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'GOUR_CUENTAEGRESO'"},
      {"sin cuenta de efectivo", "DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'MedioDePagoContado'"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The deletions add up: nothing restores the expense account, so the last case runs with
    // neither account configured.
    if (c.sentencia) base->Ejecutar(QString::fromLatin1(c.sentencia));
    // The program's state is dropped, the database opened again and the session set anew, so that
    // nothing held from the previous case can hide the changed configuration.
    ModGlobal::Estado().Reset();
    base->AbrirEn(cajatest::Principal());
    cajatest::SesionCaja();
    // Box 2 gets no lines from the generator, and box 1 has lines but no close row inserted here;
    // both must still give complete totals.
    for (const char* caja : {"3341", "   1", "2"}) {
      SCOPED_TRACE(caja);
      const cac::TotalesCaja t = cac::CalculaTotalesCaja(QString::fromLatin1(caja), kDia);
      ASSERT_TRUE(t.completos);
      // The views compare the box as stored, so its code goes through CodigoCaja first, while the
      // calculation is given the box as written in the list.
      EXPECT_EQ(Lineas(TotalesCalculados(t)), Lineas(TotalesDeLasVistas(*base, cac::CodigoCaja(QString::fromLatin1(caja)))));
    }
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(CierreDiaLeido, TheXAndZClosesOfABusyDayWriteWhatTheViewsGive) {
  // Each round builds its own workstation and database, because the Z that ends a round closes the
  // box.
  for (const bool ciego : {false, true}) {
    SCOPED_TRACE(ciego ? "ciega" : "mostrador");
    qxtest::Puesto puesto;
    QStringList filas = DiaDeMuchasVentas(400);
    filas << "INSERT INTO V_MV_COMANDACAB (FECHA) VALUES ('15/06/2026')";
    CAJA_DEMO(base, GetParam(), filas);
    if (ciego)
      cajatest::CajeraCiega(*base);
    else
      cajatest::SesionCaja();
    ModGlobal::Estado().ClavePCUsuario = QStringLiteral("CAJA01|MARIA");
    cajatest::ImpresorInstalado impresora;
    // The X must come first: both closes work on row 3342, and the checks after the X expect it
    // still open.
    for (const bool z : {false, true}) {
      SCOPED_TRACE(z ? "Z" : "X");
      QString caja;
      QStringList traza;
      // The trace covers the close alone; it is removed before the checks, whose own queries read
      // the same table and views and would spoil the count.
      cajatest::Principal().gCnn.SetStatementTrace([&](const QString& s) { traza << s; });
      ASSERT_TRUE(cac::CierreZ(z, caja, kDia, !z)) << puesto.operador.Mensajes().join(QStringLiteral("; ")).toStdString();
      cajatest::Principal().gCnn.SetStatementTrace(nullptr);
      // The day's journal lines were read once, for every total and section of the close.
      EXPECT_EQ(std::count_if(traza.begin(), traza.end(),
                              [](const QString& s) {
                                // A statement that names several of these sources counts once, so
                                // a single combined read passes and a second read of any of them
                                // fails.
                                return s.contains(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive) ||
                                       s.contains(QLatin1String("LibroIvaVentas"), Qt::CaseInsensitive) ||
                                       s.contains(QLatin1String("v_cobranzasporusuario"), Qt::CaseInsensitive) ||
                                       s.contains(QLatin1String("VT_CONSOLIDADO_CAJA"), Qt::CaseInsensitive);
                              }),
                1)
          << traza.join(QStringLiteral("\n")).toStdString();
      const long id = cac::ObtieneIdCierre(caja, kDia);
      ASSERT_EQ(id, 3342);
      // Only the Z closes the box; the blind cashier's change of shift stores the totals of the
      // day so far in the open row, and the day goes on.
      const bool cerrado = z;
      EXPECT_EQ(Valor(*base, "SELECT FECHACIERRE FROM V_MV_CIERRECAJA WHERE IdCierre = 3342").isEmpty(), !cerrado);
      if (!z) {
        EXPECT_EQ(cac::EstadoCaja(QStringLiteral("3341"), kDia), cac::kAbierto);
        EXPECT_TRUE(Valor(*base, "SELECT CERRADA FROM V_MV_COMANDACAB WHERE FECHA = '15/06/2026'").isEmpty());
      }
      // The X of a cashier not under blind close is left out, as it is not expected to store
      // totals.
      if (z || ciego) {
        EXPECT_EQ(Lineas(TotalesGuardados(*base, id)), Lineas(TotalesDeLasVistas(*base, QStringLiteral("3341"))));
      }
      EXPECT_EQ(Lineas(FilasImpresas(*base)), Lineas(FilasDeImpresion(*base, ciego, id)));
      ASSERT_FALSE(impresora.impresor->impresiones.empty());
      const auto& i = impresora.impresor->impresiones.back();
      EXPECT_EQ(i.reporte, z ? QStringLiteral("CZ80MM") : QStringLiteral("CX80MM"));
      EXPECT_EQ(i.pantalla, !z);
      EXPECT_EQ(i.seleccion, QStringLiteral("{AUX_MV_CPTE.TC} = 'CZ' AND {AUX_MV_CPTE.USUARIO}='CAJA01|MARIA'"));
      EXPECT_EQ(i.asignaciones, (QStringList{QStringLiteral("FECHA = '15/06/2026'"), QStringLiteral("CAJA = '3341 CAJA 3341'"),
                                             QStringLiteral("NOMBREEMPRESA= 'EMPRESA DEMO S.A.'"),
                                             QStringLiteral("ENCABEZADO = 'CIERRE NRO: 3342'")}));
    }
    EXPECT_EQ(impresora.impresor->impresiones.size(), 2u);
    // The blind cashier's Z marks the day's row as closed, while the other cashier's Z leaves the
    // mark empty.
    EXPECT_EQ(Valor(*base, "SELECT CERRADA FROM V_MV_COMANDACAB WHERE FECHA = '15/06/2026'"), ciego ? QStringLiteral("1") : QString());
    EXPECT_TRUE(puesto.operador.Mostradas().empty());
  }
}

// Runs both tests once for each engine in kMotores, with the engine in the test's name.
INSTANTIATE_TEST_SUITE_P(Motores, CierreDiaLeido, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
