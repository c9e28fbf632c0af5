/*
 * Reads a stored voucher back by its type and key, and builds the SQL that undoes what its save
 * left in other rows: quantities on its source, cost entry, kit consumption and its own receipt.
 * Statements are returned as lists or text and not run here, while the reads run at once, so their
 * figures are those the database holds at the moment of the call. Receipts are the shared thread:
 * those applied to the voucher are listed first, then narrowed to those its own save wrote, and
 * the payments, collected amounts and removals build on that split. A second group handles credit
 * notes that gave sources back, undoing the release or returning a message when a correction would
 * leave more credited or taken than exists. Receipts, and the voucher a note cancels, travel
 * between functions as one "type|key" text.
 */
#include "voucher/save/RetiroAlmacenado.h"

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/Stock.h"
#include "voucher/save/EscrituraOrigenes.h"
#include "voucher/save/GrabaLineasInterno.h"

namespace voucher::retiro {

namespace {

// The result goes into the statements as a complete literal: callers append it straight after the
// equals sign and add no quotes of their own.
QString L(const QString& v) { return maestros::Principal().SQLValue(vb::Variant(v)); }
QString Tc4(const QString& tc) { return util::CodigoSQL(vb::Trim(tc), 4); }

// "TC = 'xx' AND SUCURSAL = ... AND NUMERO = ... AND LETRA = ..." of a voucher's entry.
QString PartesAsiento(const QString& tc, const QString& id) {
  // The accounting entries are addressed by separate branch, number and letter columns, while
  // callers hold the key as one text, so it is split here. The result has no outer brackets, which
  // is enough while its terms are joined by AND alone.
  const ClaveComprobante c = ClaveComprobante::DeTexto(id);
  return QStringLiteral("TC = ") + L(Tc4(tc)) + QStringLiteral(" AND SUCURSAL = ") + L(c.Sucursal()) +
         QStringLiteral(" AND NUMERO = ") + L(c.Numero()) + QStringLiteral(" AND LETRA = ") + L(c.Letra());
}

}  // namespace

// An application row can link the two either way round: the receipt applied to the voucher, or the
// voucher (a credit note being refunded) applied to the receipt. CB counts in the first direction
// but not in the second. The text has an OR at its top level, so a caller that adds another
// condition must put it in brackets first; the callers here use it as the whole WHERE.
QString RecibosAplicados(const QString& tc, const QString& id) {
  const QString t = L(Tc4(tc)), k = L(vb::Trim(id));
  return QStringLiteral("(TCO_ORIGEN = ") + t + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + k +
         QStringLiteral(" AND TC IN ('CB', 'CBCT', 'CBFP')) OR (TC = ") + t + QStringLiteral(" AND IDCOMPROBANTE = ") + k +
         QStringLiteral(" AND TCO_ORIGEN IN ('CBCT', 'CBFP'))");
}

// Gives the receipts in the order of their first application row (ORDER BY ID). PagosDelAlmacenado
// depends on that order, as it takes the first receipt left after filtering.
QStringList RecibosAplicadosA(const QString& tc, const QString& id) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset aplicado;
  maestros::Abrir(db,
                  QStringLiteral("SELECT TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE ") +
                      RecibosAplicados(tc, id) + QStringLiteral(" ORDER BY ID"),
                  aplicado);
  QStringList recibos;
  for (; maestros::HayFila(aplicado); aplicado.MoveNext()) {
    // The type in TC tells which side of the row is the receipt: if it is a receipt type the pair
    // is TC and IDCOMPROBANTE, otherwise it is the origin pair. A row with TC CBCT therefore
    // yields its own key, and a credit note's row with TCO_ORIGEN CBCT yields the origin's key.
    const bool esRecibo = grabalineas::EsUno(maestros::Campo(aplicado, QStringLiteral("TC")), {"CB", "CBCT", "CBFP"});
    const QString rtc = vb::Trim(maestros::Campo(aplicado, esRecibo ? QStringLiteral("TC") : QStringLiteral("TCO_ORIGEN")));
    const QString rid = vb::Trim(
        maestros::Campo(aplicado, esRecibo ? QStringLiteral("IDCOMPROBANTE") : QStringLiteral("IDCOMPROBANTE_ORIGEN")));
    const QString clave = rtc.toUpper() + QLatin1Char('|') + rid;
    // One receipt may have several application rows for the same voucher; it is listed once, so
    // that its removal statements and its amounts are not repeated.
    if (rid.isEmpty() || recibos.contains(clave)) continue;
    recibos << clave;
  }
  db.CierraRecordset(aplicado);
  return recibos;
}

namespace {

// A header row of a stored voucher, as the own receipt's recognition reads it.
struct CabeceraLeida {
  // False when no header row with IDCOMPLEMENTO 0 was found; the texts are then empty and must not
  // be compared.
  bool hay = false;
  QString cuenta, fecha, observaciones, marca;
};
CabeceraLeida LeeCabecera(const QString& tc, const QString& id) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT CUENTA, FECHA, OBSERVACIONES, MARCA_GRABACION FROM V_MV_CPTE WHERE TC = ") + L(Tc4(tc)) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                  rs);
  CabeceraLeida c;
  c.hay = maestros::HayFila(rs);
  if (c.hay) {
    c.cuenta = vb::Trim(maestros::Campo(rs, QStringLiteral("CUENTA")));
    c.fecha = vb::Trim(maestros::Campo(rs, QStringLiteral("FECHA")));
    c.observaciones = vb::Trim(maestros::Campo(rs, QStringLiteral("OBSERVACIONES")));
    c.marca = vb::Trim(maestros::Campo(rs, QStringLiteral("MARCA_GRABACION")));
  }
  db.CierraRecordset(rs);
  return c;
}

// Removes space characters and raises to capitals, so that a key written with different spacing or
// case still matches. Tabs and other blanks stay.
QString SinBlancos(const QString& texto) {
  QString s = texto;
  s.remove(QLatin1Char(' '));
  return s.toUpper();
}

// Whether receipt `rtc` `rid`'s rows show it written by the save of voucher `tc` `id` (`v` its
// header), whatever release or program stored them and whether or not they carry a mark: a
// receipt at once of the program's own types, for the voucher's account and date, named after
// the voucher the way the save names it ("Cob." + type + " " + key, in its header or in its
// entry's lines), and applying that voucher alone. A receipt of the collections program, or
// one that pays other vouchers too, is not.
bool EscritoConElComprobante(const QString& tc, const QString& id, const CabeceraLeida& v, const QString& rtc,
                             const QString& rid) {
  // Type CB stops here, before anything is read: it can be recognised by its mark in
  // RecibosPropios but not by this comparison.
  if (!grabalineas::EsUno(rtc, {"CBCT", "CBFP"})) return false;
  const CabeceraLeida r = LeeCabecera(rtc, rid);
  // The dates are compared as text. That works because both come from the same column through the
  // same reader, so equal dates give equal text.
  if (!r.hay || !vb::IgualSinBlancos(r.cuenta, v.cuenta) || r.fecha != v.fecha) return false;
  // (Both marked, by two different saves: not the voucher's.)
  if (!r.marca.isEmpty() && !v.marca.isEmpty() && r.marca != v.marca) return false;
  data::DB_Dll& db = maestros::Principal();
  const QString clave = SinBlancos(vb::Trim(id));
  // Looks at the two ends of the text and ignores the type between them. With key 000100000012B,
  // the text "Cob.FC 0001 00000012 B" becomes "COB.FC000100000012B", which starts with "COB." and
  // ends with the key, so it matches.
  const auto nombra = [&clave](const QString& texto) {
    const QString t = SinBlancos(texto);
    return t.startsWith(QLatin1String("COB.")) && t.endsWith(clave);
  };
  bool nombrado = nombra(r.observaciones);
  // The entry's lines are read only when the header's remarks did not name the voucher, and the
  // loop ends at the first line that does.
  if (!nombrado) {
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT DISTINCT DETALLE FROM MV_ASIENTOS WHERE ") + PartesAsiento(rtc, rid), rs);
    for (; !nombrado && maestros::HayFila(rs); rs.MoveNext()) nombrado = nombra(maestros::Campo(rs, QStringLiteral("DETALLE")));
    db.CierraRecordset(rs);
  }
  if (!nombrado) return false;
  // Every application row naming the receipt pairs it with the voucher.
  const QString rt = L(Tc4(rtc)), rk = L(vb::Trim(rid)), t = L(Tc4(tc)), k = L(vb::Trim(id));
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT SUM(CASE WHEN (TCO_ORIGEN = ") + t + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + k +
                      QStringLiteral(") OR (TC = ") + t + QStringLiteral(" AND IDCOMPROBANTE = ") + k +
                      QStringLiteral(") THEN 0 ELSE 1 END) AS OTROS, COUNT(*) AS FILAS FROM MV_APLICACION WHERE (TC = ") + rt +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + rk + QStringLiteral(") OR (TCO_ORIGEN = ") + rt +
                      QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + rk + QStringLiteral(")"),
                  rs);
  // The query has no GROUP BY, so it returns a row even when nothing matches; FILAS above 0 is
  // what rejects a receipt without applications. Two rows that both pair it with this voucher give
  // FILAS 2 and OTROS 0, which passes; one more row for another voucher makes OTROS 1, and the
  // receipt is not the voucher's own.
  const bool solo = maestros::HayFila(rs) && util::TextoANumero(maestros::Campo(rs, QStringLiteral("FILAS"))) > 0 &&
                    util::TextoANumero(maestros::Campo(rs, QStringLiteral("OTROS"))) == 0;
  db.CierraRecordset(rs);
  return solo;
}

}  // namespace

// Narrows RecibosAplicadosA to the receipts of the voucher's own save, keeping their order. It
// depends on the application rows, so it finds nothing once those have been deleted.
QStringList RecibosPropios(const QString& tc, const QString& id) {
  // The save marks every header row it writes, the voucher's and its receipt's, with the mark of
  // its attempt: the receipt of the voucher's own save carries the voucher header's mark. A
  // voucher or receipt stored without the mark (by an earlier release, another program of the
  // suite, the system the company used before) is known by what its rows say.
  data::DB_Dll& db = maestros::Principal();
  // The header is read with LeeCabecera and not with LeeAlmacenado, because LeeAlmacenado calls
  // this function and the two would call each other without end.
  const CabeceraLeida v = LeeCabecera(tc, id);
  QStringList propios;
  if (!v.hay) return propios;
  for (const QString& r : RecibosAplicadosA(tc, id)) {
    const QString rtc = r.section(QLatin1Char('|'), 0, 0), rid = r.section(QLatin1Char('|'), 1);
    bool propio = false;
    if (!v.marca.isEmpty()) {
      ado::Recordset rs;
      maestros::Abrir(db,
                      QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE TC = ") + L(Tc4(rtc)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                          L(rid) + QStringLiteral(" AND MARCA_GRABACION = ") + L(v.marca),
                      rs);
      propio = maestros::HayFila(rs);
      db.CierraRecordset(rs);
    }
    // A receipt whose mark did not match still gets the comparison by content. That cannot let in
    // a receipt of another save, since EscritoConElComprobante refuses when both headers carry
    // marks and they differ; it can succeed where one of the two has no mark.
    if (!propio) propio = EscritoConElComprobante(tc, id, v, rtc, rid);
    if (propio) propios << r;
  }
  return propios;
}

// Builds the statements that take back the effects of the stored version. The quantities to return
// and the receipts to remove are read now and written into the statements as fixed values, so it
// has to be called while that version's rows are still in the database. The two flags say whether
// delivery notes (RM) and orders or budgets (NP, PR) get their quantities back; the cost, kit and
// receipt removals do not depend on them.
QStringList RetiroDelAlmacenado(const QString& tc, const QString& id, bool devuelveAFacturar, bool devuelvePreparada) {
  const QString t = L(Tc4(tc)), k = L(vb::Trim(id));
  QStringList s;
  data::DB_Dll& db = maestros::Principal();
  // What the stored version's lines took, by article, of the source its header names.
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT C.TCORIGEN, C.COMPROBANTEORIGEN, I.IDARTICULO, SUM(ABS(ISNULL(I.CANTIDAD, 0))) AS CANTIDAD, "
                                 "SUM(") +
                      Stock::CantidadBaseSQL(QStringLiteral("ABS(ISNULL(I.CANTIDAD, 0))"), QStringLiteral("I")) +
                      QStringLiteral(") AS CANTIDADBASE FROM V_MV_CPTE C INNER JOIN ") + QLatin1String(Stock::kLineasEnUnidadBase) +
                      QStringLiteral(" I ON I.TC = C.TC AND "
                                     "I.IDCOMPROBANTE = C.IDCOMPROBANTE AND I.IDCOMPLEMENTO = C.IDCOMPLEMENTO WHERE C.TC = ") +
                      t + QStringLiteral(" AND C.IDCOMPROBANTE = ") + k +
                      QStringLiteral(" AND C.IDCOMPLEMENTO = 0 AND C.TCORIGEN IN ('RM', 'NP', 'PR') AND C.COMPROBANTEORIGEN IS "
                                     "NOT NULL GROUP BY C.TCORIGEN, C.COMPROBANTEORIGEN, I.IDARTICULO"),
                  rs);
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    const QString tipo = vb::Trim(maestros::Campo(rs, QStringLiteral("TCORIGEN")));
    const bool remito = grabalineas::EsUno(tipo, {"RM"});
    // Each flag governs its own kind of source: devuelveAFacturar for RM, devuelvePreparada for
    // the others. A skipped source leaves its counters as they are.
    if (remito ? !devuelveAFacturar : !devuelvePreparada) continue;
    // The number enters the SQL as bare text without quotes, so it is written in the invariant
    // form, independent of the workstation's decimal separator.
    const QString q = util::TextoAImporte(maestros::Campo(rs, QStringLiteral("CANTIDAD"))).ToInvariantText();
    const QString lineas = QStringLiteral(" WHERE TC = ") + L(Tc4(tipo)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                           L(vb::Trim(maestros::Campo(rs, QStringLiteral("COMPROBANTEORIGEN")))) +
                           QStringLiteral(" AND IDARTICULO = ") + L(maestros::Campo(rs, QStringLiteral("IDARTICULO")));
    if (remito) {
      // Each line's quantity back to the note's lines of its article, never above their own.
      const QString nuevo = QStringLiteral("ISNULL(CANTIDADAFACTURAR, 0) + ") + q;
      // A line of 10 with 3 left to invoice that gets 5 back ends at 8; with 7 left the sum would
      // be 12, and the line's own 10 is stored instead. A null counter counts as 0.
      s << QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = CASE WHEN ") + nuevo +
               QStringLiteral(" > ABS(ISNULL(CANTIDAD, 0)) THEN ABS(ISNULL(CANTIDAD, 0)) ELSE ") + nuevo + QStringLiteral(" END") +
               lineas;
    } else {
      // Each line's quantity off what the order's lines of its article count prepared, never below 0.
      const QString qb = util::TextoAImporte(maestros::Campo(rs, QStringLiteral("CANTIDADBASE"))).ToInvariantText();
      // With 10 prepared and 4 to take off the column is left at 6; with 3 prepared the result
      // would be -1, so 0 is stored.
      const auto menos = [](const QString& columna, const QString& cantidad) {
        const QString nuevo = QStringLiteral("ISNULL(") + columna + QStringLiteral(", 0) - ") + cantidad;
        return columna + QStringLiteral(" = CASE WHEN ") + nuevo + QStringLiteral(" < 0 THEN 0 ELSE ") + nuevo + QStringLiteral(" END");
      };
      // The two counters are in different units and go down by different figures:
      // CANTIDADPREPARADA by the quantity as the lines state it, CANTIDADPREPARADAUD by the same
      // quantity in the base unit. Lines with nothing prepared are left untouched by the last
      // condition.
      s << QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET ") + menos(QStringLiteral("CANTIDADPREPARADA"), q) + QStringLiteral(", ") +
               menos(QStringLiteral("CANTIDADPREPARADAUD"), qb) + lineas + QStringLiteral(" AND ISNULL(CANTIDADPREPARADA, 0) > 0");
    }
  }
  db.CierraRecordset(rs);
  // The cost of the goods it sold, under the cost entry's own type and number.
  const QString costo = QStringLiteral("TC = 'CMV' AND TC_ORIGEN = ") + t + QStringLiteral(" AND CPTE_ORIGEN = ") + k;
  // Both statements use the same condition, and the one for the entry's distribution goes ahead of
  // the delete that removes the entry rows themselves. The receipt's entry below follows the same
  // order.
  s << ast::RepartoDelAsiento(costo) << QStringLiteral("DELETE MV_ASIENTOS WHERE ") + costo;
  // The consumption of its kits' inputs.
  s << QStringLiteral("DELETE V_MV_STOCK WHERE TC = 'PE' AND TC_ORIGEN = ") + t +
           QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + k;
  // The receipt its own save wrote (the one its totals dialog paid; a refund of a credit note is
  // the note applied to the receipt): that receipt's header, entry and applications. A receipt
  // another voucher or program wrote stays as it is.
  for (const QString& r : RecibosPropios(tc, id)) {
    const QString rtc = r.section(QLatin1Char('|'), 0, 0), rid = r.section(QLatin1Char('|'), 1);
    const QString rt = L(Tc4(rtc)), rk = L(rid);
    s << ast::RepartoDelAsiento(PartesAsiento(rtc, rid)) << QStringLiteral("DELETE MV_ASIENTOS WHERE ") + PartesAsiento(rtc, rid);
    // The applications are removed in both directions, as RecibosAplicados reads them, so a refund
    // where the note is applied to the receipt leaves no row pointing at the deleted receipt.
    s << QStringLiteral("DELETE MV_APLICACION WHERE (TC = ") + rt + QStringLiteral(" AND IDCOMPROBANTE = ") + rk +
             QStringLiteral(") OR (TCO_ORIGEN = ") + rt + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + rk + QStringLiteral(")");
    s << QStringLiteral("DELETE V_MV_CPTE WHERE TC = ") + rt + QStringLiteral(" AND IDCOMPROBANTE = ") + rk;
  }
  return s;
}

// Rebuilds the payment rows of the voucher's own receipt from its accounting entry, in the order
// of SECUENCIA. If the voucher has several own receipts the first one is used; if it has none the
// list comes back empty.
PagosPropuestos PagosDelAlmacenado(const QString& tc, const QString& id) {
  PagosPropuestos pagos;
  const QStringList propios = RecibosPropios(tc, id);
  if (propios.isEmpty()) return pagos;
  const QString cuenta = LeeAlmacenado(tc, id).cuenta;
  const QString rtc = propios.first().section(QLatin1Char('|'), 0, 0), rid = propios.first().section(QLatin1Char('|'), 1);
  const ClaveComprobante c = ClaveComprobante::DeTexto(rid);
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  // (The accounts have a NUMERO of their own: the entry's columns are named by their table.)
  maestros::Abrir(db,
                  QStringLiteral("SELECT A.CUENTA, A.[DEBE-HABER] AS LADO, A.IMPORTE, A.IDBANCO, A.NROCOMPROBANTEBANCARIO, "
                                 "A.VENCIMIENTO, A.CLEARING, A.TJ_NROSOCIO, A.TJ_NROCUPON, A.TJ_CUOTAS, A.TJ_AUTORIZO, "
                                 "A.TJ_OBSERVACIONES, A.MONEDA, A.COTIZACION, M.CODIGOOPCIONAL, M.DESCRIPCION, M.MEDIODEPAGO "
                                 "FROM MV_ASIENTOS A LEFT JOIN MA_CUENTAS M ON M.CODIGO = A.CUENTA WHERE A.TC = ") +
                      L(Tc4(rtc)) + QStringLiteral(" AND A.SUCURSAL = ") + L(c.Sucursal()) + QStringLiteral(" AND A.NUMERO = ") +
                      L(c.Numero()) + QStringLiteral(" AND A.LETRA = ") + L(c.Letra()) + QStringLiteral(" ORDER BY A.SECUENCIA"),
                  rs);
  // The customer's line tells the side of the payments: the other one (a refund pays out).
  QString ladoCobro = QStringLiteral("D");
  // The side is kept next to the payment because the customer's line may come after the payment
  // lines. The sign of an amount can be settled only when the whole entry has been read.
  struct Linea {
    PagoPropuesto pago;
    QString lado;
  };
  std::vector<Linea> lineas;
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    const auto campo = [&rs](const char* n) { return vb::Trim(maestros::Campo(rs, QString::fromLatin1(n))); };
    const QString lado = campo("LADO").toUpper();
    // The customer's line is not a payment, but it fixes the side on which payments stand:
    // customer on H means payments on D, and the reverse for a refund. Without such a line the
    // initial D holds.
    if (vb::IgualSinBlancos(campo("CUENTA"), cuenta)) {
      ladoCobro = lado == QLatin1String("D") ? QStringLiteral("H") : QStringLiteral("D");
      continue;
    }
    // Only the payment media's lines (the discount and a rounding line are not payments).
    if (campo("CODIGOOPCIONAL").isEmpty()) continue;
    Linea l;
    l.lado = lado;
    PagoPropuesto& p = l.pago;
    p.codigo = util::CodigoSQL(campo("CODIGOOPCIONAL"), 4);
    p.descripcion = campo("DESCRIPCION");
    p.medio = campo("MEDIODEPAGO");
    p.importe = util::TextoAImporte(maestros::Campo(rs, QStringLiteral("IMPORTE")));
    p.banco = campo("IDBANCO");
    if (!p.banco.isEmpty()) {
      p.nombreBanco = vb::Trim(vb::CStr(db.DatosTabla(QStringLiteral("V_TA_BANCOS"), p.banco, QStringLiteral("DESCRIPCION"),
                                                      QStringLiteral("IDBANCO"), vb::Variant(8), QString(), true, true)));
      const QString nro = campo("NROCOMPROBANTEBANCARIO");
      // The split is at the first hyphen: "A-123" gives series A and number 123, "A-12-3" gives A
      // and 12-3, and "123" gives an empty series and the whole text as number.
      const qsizetype guion = nro.indexOf(QLatin1Char('-'));
      p.serie = guion < 0 ? QString() : nro.left(guion);
      p.numero = guion < 0 ? nro : nro.mid(guion + 1);
      // The raw value is taken instead of the trimmed text used for the other columns, so that
      // null, empty and non-date values can be told apart; for those the due date stays unset.
      const vb::Variant vence = rs.Fields(QStringLiteral("VENCIMIENTO")).Value();
      if (!vence.IsNull() && !vence.IsEmpty() && vb::IsDate(vence)) p.vencimiento = vb::Format(vence, QStringLiteral("dd/mm/yyyy"));
      p.clearing = campo("CLEARING");
    }
    p.socio = campo("TJ_NROSOCIO");
    p.cupon = campo("TJ_NROCUPON");
    p.cuotas = campo("TJ_CUOTAS");
    // A stored 0 means no instalments were given, and the row gets a blank field instead of a
    // zero.
    if (p.cuotas == QLatin1String("0")) p.cuotas.clear();
    p.autorizacion = campo("TJ_AUTORIZO");
    // A card plan's surcharge mark ("@" and its amount, before what a terminal charge noted) is
    // kept apart (marcaRecargo): the surcharge is a line of the voucher now, reloaded with it, and
    // the mark goes back on the row only when that line leaves the voucher, so that the dialog
    // does not add it a second time. What the terminal noted stays: a row it charged is not
    // charged again.
    p.observaciones = campo("TJ_OBSERVACIONES");
    // From "@150 | CUPON 7", marcaRecargo keeps the whole text and observaciones becomes "CUPON
    // 7". From "@150" alone observaciones becomes "1", so the field is not left empty. The 3
    // skipped characters are the separator's length.
    if (p.observaciones.startsWith(QLatin1Char('@'))) {
      p.marcaRecargo = p.observaciones;
      const qsizetype resto = p.observaciones.indexOf(QLatin1String(" | "));
      p.observaciones = resto < 0 ? QStringLiteral("1") : p.observaciones.mid(resto + 3).trimmed();
    }
    p.moneda = campo("MONEDA");
    p.cotizacion = vb::CStr(vb::Variant(util::TextoAImporte(maestros::Campo(rs, QStringLiteral("COTIZACION")))));
    lineas.push_back(l);
  }
  db.CierraRecordset(rs);
  // Amounts on the side opposite to the payments turn negative. With the customer on H, a D line
  // of 1000 stays 1000 and an H line of 50 becomes -50, so the sum is what was really paid.
  for (Linea& l : lineas) {
    if (l.lado != ladoCobro) l.pago.importe = -l.pago.importe;
    pagos.push_back(l.pago);
  }
  return pagos;
}

// Lists the delivery notes, orders and budgets that the stored lines name, as "TYPE|key". A line's
// source may be in the line itself or in the table of sources per line, so both are read.
QStringList OrigenesAlmacenados(const QString& tc, const QString& id) {
  const QString donde = QStringLiteral(" WHERE TC = ") + L(Tc4(tc)) + QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) +
                        QStringLiteral(" AND TC_ORIGEN IN ('RM', 'NP', 'PR') AND IDCOMPROBANTEORIGEN IS NOT NULL");
  data::DB_Dll& db = maestros::Principal();
  QStringList origenes;
  for (const char* tabla : {"V_MV_CPTEINSUMOS", "V_MV_CPTEINSUMOS_ORIGENES"}) {
    ado::Recordset rs;
    maestros::Abrir(db, QStringLiteral("SELECT DISTINCT TC_ORIGEN, IDCOMPROBANTEORIGEN FROM ") + QLatin1String(tabla) + donde, rs);
    for (; maestros::HayFila(rs); rs.MoveNext()) {
      const QString o = vb::Trim(maestros::Campo(rs, QStringLiteral("TC_ORIGEN"))).toUpper() + QLatin1Char('|') +
                        vb::Trim(maestros::Campo(rs, QStringLiteral("IDCOMPROBANTEORIGEN")));
      // DISTINCT removes repeats within one table; this check removes a source that appears in
      // both.
      if (!origenes.contains(o)) origenes << o;
    }
    db.CierraRecordset(rs);
  }
  return origenes;
}

// A negative quantity in the table of sources marks what a credit note gave back, so those rows
// tell which sources the stored note released. An empty result means it released none.
std::vector<ModGlobal::OrigenAplicado> OrigenesLiberadosPor(const QString& tc, const QString& id) {
  data::DB_Dll& db = maestros::Principal();
  QStringList tipos;
  // Each type is turned into a literal before joining, as the list goes directly inside IN (...).
  // The set of types must therefore have at least one element.
  for (const QString& t : ModGlobal::kTiposOrigenLiberables) tipos << L(t);
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT DISTINCT TC_ORIGEN, IDCOMPROBANTEORIGEN FROM V_MV_CPTEINSUMOS_ORIGENES WHERE TC = ") +
                      L(Tc4(tc)) + QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) +
                      QStringLiteral(" AND CANTIDAD < 0 AND TC_ORIGEN IN (") + tipos.join(QStringLiteral(", ")) +
                      QStringLiteral(")"),
                  rs);
  std::vector<ModGlobal::OrigenAplicado> origenes;
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    ModGlobal::OrigenAplicado o;
    o.TC = vb::Trim(maestros::Campo(rs, QStringLiteral("TC_ORIGEN"))).toUpper();
    o.IdComprobante = vb::Trim(maestros::Campo(rs, QStringLiteral("IDCOMPROBANTEORIGEN")));
    origenes.push_back(o);
  }
  db.CierraRecordset(rs);
  return origenes;
}

namespace {

// The voucher stored credit note `tc` `id` cancels, as its header names it: "type|key", empty
// when none.
QString AnuladoPor(const QString& tc, const QString& id) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, QStringLiteral("SELECT TCORIGEN, COMPROBANTEORIGEN FROM V_MV_CPTE WHERE TC = ") + L(Tc4(tc)) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                  rs);
  const bool hay = maestros::HayFila(rs);
  const QString tipo = hay ? vb::Trim(maestros::Campo(rs, QStringLiteral("TCORIGEN"))) : QString();
  const QString clave = hay ? vb::Trim(maestros::Campo(rs, QStringLiteral("COMPROBANTEORIGEN"))) : QString();
  db.CierraRecordset(rs);
  // A header with the type but not the key, or the reverse, counts as naming no voucher, so
  // callers need to test only for an empty text.
  return tipo.isEmpty() || clave.isEmpty() ? QString() : tipo + QLatin1Char('|') + clave;
}

}  // namespace

// Tells whether the note, stored with this new total, would still release something. It puts the
// cancelled voucher, the new total and the sources released so far to OrigenesLiberables, and a
// non-empty answer means yes. A note that released nothing, or that names no cancelled voucher,
// gives false without asking.
bool SigueLiberando(const QString& tc, const QString& id, const vb::Currency& total) {
  const std::vector<ModGlobal::OrigenAplicado> liberados = OrigenesLiberadosPor(tc, id);
  if (liberados.empty()) return false;
  const QString anulado = AnuladoPor(tc, id);
  if (anulado.isEmpty()) return false;
  return !ModGlobal::OrigenesLiberables(anulado.section(QLatin1Char('|'), 0, 0), anulado.section(QLatin1Char('|'), 1), total, tc,
                                        id, liberados)
              .empty();
}

// Builds the statements that put the sources back as they were before the note released them: the
// quantity to invoice goes down again, the invoice's application to the source is written again,
// and a served source is closed. It reads the note's stored rows, so it must be called before they
// are replaced. The list is empty when nothing was released, when the note names no voucher, or
// when that voucher has no header.
QStringList DeshaceLiberacion(const QString& tc, const QString& id) {
  const std::vector<ModGlobal::OrigenAplicado> liberados = OrigenesLiberadosPor(tc, id);
  if (liberados.empty()) return {};
  data::DB_Dll& db = maestros::Principal();
  const QString anuladoPor = AnuladoPor(tc, id);
  if (anuladoPor.isEmpty()) return {};
  const QString tcAnulado = anuladoPor.section(QLatin1Char('|'), 0, 0), idAnulado = anuladoPor.section(QLatin1Char('|'), 1);
  ado::Recordset rs;
  maestros::Abrir(db, QStringLiteral("SELECT CUENTA, IMPORTE_S_IVA FROM V_MV_CPTE WHERE TC = ") + L(Tc4(tcAnulado)) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + L(idAnulado) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                  rs);
  const bool anulado = maestros::HayFila(rs);
  const QString cuenta = anulado ? vb::Trim(maestros::Campo(rs, QStringLiteral("CUENTA"))) : QString();
  const vb::Currency neto = anulado ? util::TextoAImporte(maestros::Campo(rs, QStringLiteral("IMPORTE_S_IVA"))) : vb::Currency();
  db.CierraRecordset(rs);
  if (!anulado) return {};
  // Several sources loaded together each had their own total applied.
  maestros::Abrir(db,
                  QStringLiteral("SELECT COUNT(*) AS APLICADOS FROM MV_APLICACION WHERE TC = ") + L(Tc4(tcAnulado)) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + L(idAnulado) + QStringLiteral(" AND TCO_ORIGEN IN ('RM', 'NP', 'PR', 'OT')"),
                  rs);
  // Counts the applications to sources that the cancelled voucher still has. Added to the released
  // ones, they give how many sources it was loaded from: one left and one released make 2, so
  // varios is true; none left and one released make 1, so it is false.
  const long otras = maestros::HayFila(rs) ? static_cast<long>(util::TextoANumero(maestros::Campo(rs, QStringLiteral("APLICADOS")))) : 0;
  db.CierraRecordset(rs);
  const bool varios = otras + static_cast<long>(liberados.size()) > 1;

  QStringList s;
  for (const ModGlobal::OrigenAplicado& o : liberados) {
    const QString ot = L(Tc4(o.TC)), oid = L(o.IdComprobante);
    // What the note gave back to the source, by article.
    maestros::Abrir(db,
                    QStringLiteral("SELECT IDARTICULO, -SUM(CANTIDAD) AS DADO FROM V_MV_CPTEINSUMOS_ORIGENES WHERE TC = ") +
                        L(Tc4(tc)) + QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) +
                        QStringLiteral(" AND CANTIDAD < 0 AND TC_ORIGEN = ") + ot + QStringLiteral(" AND IDCOMPROBANTEORIGEN = ") +
                        oid + QStringLiteral(" GROUP BY IDARTICULO"),
                    rs);
    for (; maestros::HayFila(rs); rs.MoveNext()) {
      // The note's rows are negative and the query changes the sign of their sum: rows of -3 and
      // -2 give DADO 5. A line with 5 to invoice then goes to 0, and one with 4 also stops at 0.
      const QString q = util::TextoAImporte(maestros::Campo(rs, QStringLiteral("DADO"))).ToInvariantText();
      const QString nuevo = QStringLiteral("ISNULL(CANTIDADAFACTURAR, 0) - ") + q;
      // (The mark of a line an invoice counted down, which the release cleared; sources loaded
      // together are not counted down.)
      s << QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = CASE WHEN ") + nuevo + QStringLiteral(" < 0 THEN 0 ELSE ") +
               nuevo + QStringLiteral(" END, RECEPCION = ") + (varios ? QStringLiteral("NULL") : QStringLiteral("-999")) +
               QStringLiteral(" WHERE TC = ") + ot + QStringLiteral(" AND IDCOMPROBANTE = ") + oid +
               QStringLiteral(" AND IDARTICULO = ") + L(maestros::Campo(rs, QStringLiteral("IDARTICULO")));
    }
    db.CierraRecordset(rs);
    // The invoice's application to it, as the invoice's save wrote it.
    vb::Currency importe = neto;
    QString complemento;
    // A single source was applied with the invoice's net amount, already in importe. With several,
    // the amount and the complement come from each source's own header; if that header is not
    // found the amount is zero and the complement empty.
    if (varios) {
      maestros::Abrir(db, QStringLiteral("SELECT IMPORTE, IDCOMPLEMENTO FROM V_MV_CPTE WHERE TC = ") + ot +
                              QStringLiteral(" AND IDCOMPROBANTE = ") + oid,
                      rs);
      const bool fuente = maestros::HayFila(rs);
      importe = fuente ? util::TextoAImporte(maestros::Campo(rs, QStringLiteral("IMPORTE"))) : vb::Currency();
      complemento = fuente ? maestros::Campo(rs, QStringLiteral("IDCOMPLEMENTO")) : QString();
      db.CierraRecordset(rs);
    }
    QStringList aplicacion;
    grabalineas::AgregaAplicacion(aplicacion, cuenta, Tc4(tcAnulado), idAnulado, Tc4(o.TC), o.IdComprobante, importe,
                                  complemento);
    for (const QString& a : aplicacion) {
      if (!a.isEmpty()) s << a;
    }
    // Closing is considered for these three types alone; other released types, such as OT, get
    // just their quantities and their application back.
    if (grabalineas::EsUno(o.TC, {"RM", "NP", "PR"})) {
      QStringList cierre;
      grabalineas::CierraOrigenServido(cierre, o.TC, o.IdComprobante);
      for (const QString& c : cierre) {
        if (!c.isEmpty()) s << c;
      }
    }
  }
  return s;
}

// Checks a corrected voucher against the credit notes that stand on it and returns the message for
// the operator, or an empty text when it fits. Amounts are compared first, then articles. It reads
// the voucher's new total and lines from the database, so it has to run after they were written
// and before the commit.
QString AcreditadoDeMas(const QString& tc, const QString& id) {
  data::DB_Dll& db = maestros::Principal();
  const QString t = L(Tc4(tc)), k = L(vb::Trim(id));
  // Shared by both queries, which must therefore give the notes' header table the alias N.
  // Annulled notes do not count.
  const QString notas = QStringLiteral("N.TC IN ('NC', 'NCFP', 'EENC') AND N.TCORIGEN = ") + t +
                        QStringLiteral(" AND N.COMPROBANTEORIGEN = ") + k + QStringLiteral(" AND N.ANULADA = 0 AND N.IDCOMPLEMENTO = 0");
  // The notes and what each applies to the voucher.
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT N.TC, N.IDCOMPROBANTE, ISNULL((SELECT SUM(A.IMPORTE) FROM MV_APLICACION A WHERE A.TC = N.TC "
                                 "AND A.IDCOMPROBANTE = N.IDCOMPROBANTE AND A.TCO_ORIGEN = ") +
                      t + QStringLiteral(" AND A.IDCOMPROBANTE_ORIGEN = ") + k +
                      QStringLiteral("), 0) AS APLICADO FROM V_MV_CPTE N WHERE ") + notas +
                      QStringLiteral(" ORDER BY N.TC, N.IDCOMPROBANTE"),
                  rs);
  QStringList nombres;
  vb::Currency aplicado;
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    nombres << origenes::Legible(maestros::Campo(rs, QStringLiteral("TC")), vb::Trim(maestros::Campo(rs, QStringLiteral("IDCOMPROBANTE"))));
    aplicado = aplicado + util::TextoAImporte(maestros::Campo(rs, QStringLiteral("APLICADO")));
  }
  db.CierraRecordset(rs);
  // With no notes standing there is nothing to compare, and neither check is made.
  if (nombres.isEmpty()) return {};
  const QString legible = origenes::Legible(tc, vb::Trim(id));
  const QString cabeza = QStringLiteral("No se puede modificar ") + legible + QStringLiteral(": las notas de credito ") +
                         nombres.join(QStringLiteral(", ")) + QStringLiteral(" aplicadas a el acreditan ");
  const QString cola = QStringLiteral(". Anule o corrija antes esas notas de credito. No se guardo nada del comprobante.");
  const auto importe = [](const vb::Currency& c) { return vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(c)))); };
  // Its total as the script left it.
  maestros::Abrir(db, QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = ") + t + QStringLiteral(" AND IDCOMPROBANTE = ") + k +
                          QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                  rs);
  const vb::Currency total = maestros::HayFila(rs) ? util::TextoAImporte(maestros::Campo(rs, QStringLiteral("IMPORTE"))) : vb::Currency();
  db.CierraRecordset(rs);
  const auto absoluto = [](const vb::Currency& c) { return c < vb::Currency() ? -c : c; };
  // Compared by size, without sign. Notes for 1200 against a new total of 1000 stop the save;
  // notes for exactly 1000 do not.
  if (absoluto(aplicado) > absoluto(total)) {
    return cabeza + importe(absoluto(aplicado)) + QStringLiteral(", mas que su nuevo total de ") + importe(absoluto(total)) + cola;
  }
  // By article, in its base unit: what the notes credited and what the voucher's lines hold now.
  const QString base = Stock::CantidadBaseSQL(QStringLiteral("ABS(ISNULL(I.CANTIDAD, 0))"), QStringLiteral("I"));
  // Starts from the notes' lines and looks up the voucher's quantity for each article. An article
  // that the correction removed therefore gets TIENE 0 and is still reported, while articles that
  // no note credited do not appear.
  maestros::Abrir(db,
                  QStringLiteral("SELECT I.IDARTICULO, SUM(") + base + QStringLiteral(") AS ACREDITADO, ISNULL((SELECT SUM(") +
                      Stock::CantidadBaseSQL(QStringLiteral("ABS(ISNULL(F.CANTIDAD, 0))"), QStringLiteral("F")) +
                      QStringLiteral(") FROM ") + QLatin1String(Stock::kLineasEnUnidadBase) + QStringLiteral(" F WHERE F.TC = ") + t +
                      QStringLiteral(" AND F.IDCOMPROBANTE = ") + k +
                      QStringLiteral(" AND F.IDARTICULO = I.IDARTICULO), 0) AS TIENE FROM ") +
                      QLatin1String(Stock::kLineasEnUnidadBase) +
                      QStringLiteral(" I INNER JOIN V_MV_CPTE N ON N.TC = I.TC AND N.IDCOMPROBANTE = I.IDCOMPROBANTE AND "
                                     "N.IDCOMPLEMENTO = I.IDCOMPLEMENTO WHERE ") +
                      notas + QStringLiteral(" GROUP BY I.IDARTICULO ORDER BY I.IDARTICULO"),
                  rs);
  QString mensaje;
  for (; mensaje.isEmpty() && maestros::HayFila(rs); rs.MoveNext()) {
    const double acreditado = util::TextoANumero(maestros::Campo(rs, QStringLiteral("ACREDITADO")));
    const double tiene = util::TextoANumero(maestros::Campo(rs, QStringLiteral("TIENE")));
    // The margin is half of the fourth decimal, so the noise of floating-point sums is not taken
    // for an excess: 5 credited against 5 held passes, 5 against 4.9999 does not.
    if (acreditado <= tiene + 0.00005) continue;
    mensaje = cabeza + vb::CStr(vb::Variant(acreditado)) + QStringLiteral(" del articulo ") +
              vb::Trim(maestros::Campo(rs, QStringLiteral("IDARTICULO"))) + QStringLiteral(", mas de lo que ahora tiene (") +
              vb::CStr(vb::Variant(tiene)) + QStringLiteral(")") + cola;
  }
  db.CierraRecordset(rs);
  return mensaje;
}

// For sources that a corrected note no longer releases, compares what they hold by article with
// what vouchers count as taken of them, both in the base unit. Returns the message for the first
// article taken beyond what is held, or an empty text. For example, 10 held and 14 taken stops it.
QString LiberadoTomadoDeNuevo(const std::vector<ModGlobal::OrigenAplicado>& liberados) {
  data::DB_Dll& db = maestros::Principal();
  for (const ModGlobal::OrigenAplicado& o : liberados) {
    // The comparison by lines covers these three types; a released source of another type is
    // passed over.
    if (!grabalineas::EsUno(o.TC, {"RM", "NP", "PR"})) continue;
    const QString ot = L(Tc4(o.TC)), oid = L(o.IdComprobante);
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT I.IDARTICULO, SUM(") +
                        Stock::CantidadBaseSQL(QStringLiteral("ABS(ISNULL(I.CANTIDAD, 0))"), QStringLiteral("I")) +
                        QStringLiteral(") AS TIENE, ISNULL((SELECT SUM(A.CantidadAplicadaBase) FROM VT_V_MV_INSUMOS_APLICACION A WHERE "
                                       "A.TCO_ORIGEN = ") +
                        ot + QStringLiteral(" AND A.IDCOMPROBANTEORIGEN = ") + oid +
                        QStringLiteral(" AND A.IDARTICULO = I.IDARTICULO), 0) AS TOMADO FROM ") +
                        QLatin1String(Stock::kLineasEnUnidadBase) + QStringLiteral(" I WHERE I.TC = ") + ot +
                        QStringLiteral(" AND I.IDCOMPROBANTE = ") + oid + QStringLiteral(" GROUP BY I.IDARTICULO ORDER BY I.IDARTICULO"),
                    rs);
    QString mensaje;
    for (; mensaje.isEmpty() && maestros::HayFila(rs); rs.MoveNext()) {
      const double tiene = util::TextoANumero(maestros::Campo(rs, QStringLiteral("TIENE")));
      const double tomado = util::TextoANumero(maestros::Campo(rs, QStringLiteral("TOMADO")));
      if (tomado <= tiene + 0.00005) continue;
      mensaje = QStringLiteral("La nota de credito libero ") + origenes::Legible(o.TC, o.IdComprobante) +
                QStringLiteral(", que otro comprobante volvio a tomar: corregida asi ya no lo libera y quedarian tomados ") +
                vb::CStr(vb::Variant(tomado)) + QStringLiteral(" del articulo ") +
                vb::Trim(maestros::Campo(rs, QStringLiteral("IDARTICULO"))) + QStringLiteral(" de ") + vb::CStr(vb::Variant(tiene)) +
                QStringLiteral(". Anule antes ese comprobante. No se guardo nada del comprobante.");
    }
    db.CierraRecordset(rs);
    if (!mensaje.isEmpty()) return mensaje;
  }
  return {};
}

// True when the voucher is applied to at least two different sources. Several rows for the same
// source count once because of DISTINCT, and the count stops at 2, as more would not change the
// answer.
bool DeVariosOrigenes(const QString& tc, const QString& id) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT DISTINCT TCO_ORIGEN, IDCOMPROBANTE_ORIGEN FROM MV_APLICACION WHERE TC = ") + L(Tc4(tc)) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) +
                      QStringLiteral(" AND TCO_ORIGEN IN ('RM', 'NP', 'PR', 'OT')"),
                  rs);
  int origenes = 0;
  for (; maestros::HayFila(rs) && origenes < 2; rs.MoveNext()) ++origenes;
  db.CierraRecordset(rs);
  return origenes > 1;
}

// The amount applied from one voucher to one source, adding up its rows. No value means that no
// application exists, which differs from a zero: rows of 100 and -100 give 0, no rows give
// nullopt. It looks in one direction only, with the voucher in TC and the source as origin.
std::optional<vb::Currency> AplicacionAlmacenada(const QString& tc, const QString& id, const QString& tcOrigen,
                                                 const QString& idOrigen) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT IMPORTE FROM MV_APLICACION WHERE TC = ") + L(Tc4(tc)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                      L(vb::Trim(id)) + QStringLiteral(" AND TCO_ORIGEN = ") + L(Tc4(tcOrigen)) +
                      QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + L(vb::Trim(idOrigen)),
                  rs);
  std::optional<vb::Currency> importe;
  for (; maestros::HayFila(rs); rs.MoveNext()) {
    importe = importe.value_or(vb::Currency()) + util::TextoAImporte(maestros::Campo(rs, QStringLiteral("IMPORTE")));
  }
  db.CierraRecordset(rs);
  return importe;
}

// Gathers the stored header's figures together with what was collected on the voucher, in total
// and by its own receipt. Without a header it returns at once with hay false, and the other fields
// keep their initial values.
Almacenado LeeAlmacenado(const QString& tc, const QString& id) {
  data::DB_Dll& db = maestros::Principal();
  Almacenado a;
  ado::Recordset rs;
  maestros::Abrir(db, QStringLiteral("SELECT CUENTA, IDVENDEDOR, IMPORTE, HS FROM V_MV_CPTE WHERE TC = ") + L(Tc4(tc)) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(id)) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                  rs);
  a.hay = maestros::HayFila(rs);
  if (a.hay) {
    a.cuenta = vb::Trim(maestros::Campo(rs, QStringLiteral("CUENTA")));
    a.vendedor = vb::Trim(maestros::Campo(rs, QStringLiteral("IDVENDEDOR")));
    a.total = util::TextoAImporte(maestros::Campo(rs, QStringLiteral("IMPORTE")));
    const vb::Variant hs = rs.Fields(QStringLiteral("HS")).Value();
    // A null HS is left unset and not converted, so that "no balance recorded" is not mistaken for
    // a balance of zero.
    if (!hs.IsNull() && !hs.IsEmpty()) a.hs = util::TextoAImporte(util::TextoCampo(hs));
  }
  db.CierraRecordset(rs);
  if (!a.hay) return a;
  // The condition is the whole WHERE of the query, which is why callers may pass one with an OR at
  // its top level.
  const auto suma = [&](const QString& donde) {
    ado::Recordset cobrado;
    maestros::Abrir(db, QStringLiteral("SELECT SUM(IMPORTE) AS COBRADO FROM MV_APLICACION WHERE ") + donde, cobrado);
    vb::Currency total;
    if (maestros::HayFila(cobrado)) total = util::TextoAImporte(maestros::Campo(cobrado, QStringLiteral("COBRADO")));
    db.CierraRecordset(cobrado);
    return total;
  };
  a.cobrado = suma(RecibosAplicados(tc, id));
  const QString t = L(Tc4(tc)), k = L(vb::Trim(id));
  for (const QString& r : RecibosPropios(tc, id)) {
    const QString rt = L(Tc4(r.section(QLatin1Char('|'), 0, 0))), rk = L(r.section(QLatin1Char('|'), 1));
    // Counts only the rows that pair this receipt with this voucher, in either direction, so that
    // the result can be subtracted from cobrado.
    a.cobradoPropio += suma(QStringLiteral("(TC = ") + rt + QStringLiteral(" AND IDCOMPROBANTE = ") + rk +
                            QStringLiteral(" AND TCO_ORIGEN = ") + t + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + k +
                            QStringLiteral(") OR (TC = ") + t + QStringLiteral(" AND IDCOMPROBANTE = ") + k +
                            QStringLiteral(" AND TCO_ORIGEN = ") + rt + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + rk +
                            QStringLiteral(")"));
  }
  return a;
}

// Names the receipts applied to the voucher that its own save did not write, and the amount they
// collected. That amount is the total collected less the own part: 1000 collected with 600 by the
// own receipt leaves 400. When no such receipt exists it returns before reading any amount.
CobrosDeOtros CobradoPorOtros(const QString& tc, const QString& id) {
  CobrosDeOtros otros;
  const QStringList propios = RecibosPropios(tc, id);
  for (const QString& r : RecibosAplicadosA(tc, id)) {
    if (propios.contains(r)) continue;
    const ClaveComprobante c = ClaveComprobante::DeTexto(r.section(QLatin1Char('|'), 1));
    otros.recibos << r.section(QLatin1Char('|'), 0, 0) + QLatin1Char(' ') + c.Sucursal() + QLatin1Char('-') + c.Numero() + c.Letra();
  }
  if (otros.recibos.isEmpty()) return otros;
  const Almacenado a = LeeAlmacenado(tc, id);
  otros.importe = a.cobrado - a.cobradoPropio;
  return otros;
}

// Gives the HS value stored with the voucher, provided that the voucher exists and still belongs
// to the account asked for. A balance recorded for another account would mean nothing here, so a
// changed account gives no value.
std::optional<vb::Currency> SaldoRegistrado(const QString& tc, const QString& id, const QString& cuenta) {
  const Almacenado a = LeeAlmacenado(tc, id);
  if (!a.hay || !vb::IgualSinBlancos(a.cuenta, vb::Trim(cuenta))) return std::nullopt;
  return a.hs;
}

// Takes out of the balance what the stored voucher still contributes, which is its total less what
// was collected on it. With a balance of 5000, a total of 1000 and 400 collected, signo 1 gives
// 4400 and signo -1 gives 5600. If the voucher is not stored, or belongs to another account, the
// balance is returned unchanged.
vb::Currency SaldoAntesDe(const QString& tc, const QString& id, const QString& cuenta, int signo, const vb::Currency& saldo) {
  const Almacenado a = LeeAlmacenado(tc, id);
  if (!a.hay || !vb::IgualSinBlancos(a.cuenta, vb::Trim(cuenta))) return saldo;
  return saldo - (a.total - a.cobrado) * static_cast<double>(signo);
}

// A single update that decides for itself when it runs: it reopens the source only if it is marked
// finished and some article is still unserved at that moment. It must therefore come after the
// statements that change what was served. A source not finished, or fully served, is not touched.
QString ReabreOrigenNoServido(const QString& tipo, const QString& idOrigen) {
  return QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0, FechaFinalizacion = NULL WHERE TC = ") + L(Tc4(tipo)) +
         QStringLiteral(" AND IDCOMPROBANTE = ") + L(vb::Trim(idOrigen)) + QStringLiteral(" AND FINALIZADA = 1 AND EXISTS (") +
         grabalineas::ArticulosNoServidos(tipo, idOrigen) + QStringLiteral(")");
}

}  // namespace voucher::retiro
