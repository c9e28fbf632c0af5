/*
 * Answers with two queries run one after the other through a single recordset: the first finds the
 * collection applied to the voucher, the second reads that collection's journal lines. The
 * collection's key is copied out of the first result before the recordset is closed and opened
 * again. Each journal line is then routed to one of four local accumulators, which point at the
 * caller's output parameters, so results are written in place while the rows are read.
 */
#include "printing/reports/MediosPagoCpte.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"

namespace ModGlobal {

namespace {

// One payment medium: its first account's name, its description, its generic word, its total.
struct Medio {
  QString primera;
  QString* descripcion;
  const char* palabra;
  vb::Currency* total;
};

}  // namespace

void ObtieneMediosPagoCpte(const QString& TC, const QString& IdComprobante, vb::Currency& Efectivo,
                           vb::Currency& Tarjeta, QString& DescEfectivo, QString& DescTarjeta, QString& DescOtros,
                           vb::Currency& Otros, QString& DescCheque, vb::Currency& Cheque) {
  // Cleared before any query, because the loop adds onto the totals and the early return below
  // leaves these blanks as the answer.
  Efectivo = Tarjeta = Otros = Cheque = vb::Currency();
  DescEfectivo.clear();
  DescTarjeta.clear();
  DescOtros.clear();
  DescCheque.clear();
  // Blanks and case around the type do not matter: " fp " gives CBFP, and any type other than FP
  // gives CBCT.
  const QString cobranza = vb::Trim(TC).compare(QStringLiteral("FP"), Qt::CaseInsensitive) == 0 ? QStringLiteral("CBFP")
                                                                                                 : QStringLiteral("CBCT");
  const voucher::ClaveComprobante clave = voucher::ClaveComprobante::DeTexto(IdComprobante);
  const QString &sucursal = clave.Sucursal(), &numero = clave.Numero(), &letra = clave.Letra();
  data::DB_Dll& db = Estado().DbDllPrincipal();
  // Each value joined into the two queries passes through here to become an SQL literal.
  const auto v = [&](const QString& s) { return db.SQLValue(vb::Variant(s)); };
  ado::Recordset rs;
  // The paid voucher's own type is part of the match: a debit note of the same number as the
  // invoice is another voucher, and its collection is not the invoice's payment.
  db.AbrirRecordset(QStringLiteral("select * from mv_aplicacion where (tc = ") + v(cobranza) +
                        QStringLiteral(" ) and tco_origen = ") + v(vb::Trim(TC)) + QStringLiteral(" and sucursal_origen = ") +
                        v(sucursal) + QStringLiteral(" and numero_origen = ") + v(numero) +
                        QStringLiteral(" and letra_origen = ") + v(letra) + QStringLiteral(" order by id"),
                    rs);
  // The state is tested first, so a recordset that did not open counts as no row and is not asked
  // for its end.
  if (rs.State() != ado::adStateOpen || rs.Eof()) {
    db.CierraRecordset(rs);
    return;
  }
  // Copied into strings because the recordset is about to be reused for the journal.
  const QString cSucursal = util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("Sucursal")));
  const QString cNumero = util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("Numero")));
  const QString cLetra = util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("Letra")));
  db.CierraRecordset(rs);

  // The journal's columns named by their table: the accounts have a NUMERO of their own.
  db.AbrirRecordset(QStringLiteral("Select a.cuenta, a.importe, c.mediodepago, a.[DEBE-HABER], c.DESCRIPCION  from "
                                   "mv_asientos a INNER JOIN ma_cuentas c on a.cuenta = c.codigo where a.tc = ") +
                        v(cobranza) + QStringLiteral(" and a.sucursal = ") + v(cSucursal) +
                        QStringLiteral(" and a.numero = ") + v(cNumero) + QStringLiteral(" and a.letra = ") + v(cLetra) +
                        QStringLiteral("  and not c.MedioDePago is null"),
                    rs);
  Medio efectivo{QString(), &DescEfectivo, "EFECTIVO", &Efectivo};
  Medio tarjeta{QString(), &DescTarjeta, "TARJETA", &Tarjeta};
  Medio cheque{QString(), &DescCheque, "CHEQUE", &Cheque};
  Medio otros{QString(), &DescOtros, "OTROS", &Otros};
  // If the journal query leaves the recordset closed, the body does not run and the totals stay at
  // zero.
  for (; rs.State() == ado::adStateOpen && !rs.Eof(); rs.MoveNext()) {
    const QString codigo = vb::Trim(util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("mediodepago"))));
    // A reference, so that changes last from row to row. The query already drops accounts whose
    // medium is null; a blank or unknown code still lands in the others.
    Medio& m = codigo.compare(QStringLiteral("EF"), Qt::CaseInsensitive) == 0   ? efectivo
               : codigo.compare(QStringLiteral("TJ"), Qt::CaseInsensitive) == 0 ? tarjeta
               : codigo.compare(QStringLiteral("CH"), Qt::CaseInsensitive) == 0 ? cheque
                                                                                : otros;
    const QString descripcion = util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("DESCRIPCION")));
    if (m.primera.isEmpty()) m.primera = descripcion;
    *m.descripcion = descripcion.compare(m.primera, Qt::CaseInsensitive) == 0 ? descripcion
                                                                              : QString::fromLatin1(m.palabra);
    const vb::Currency importe = util::ConversorValores::TextoAImporte(rs.Fields(QStringLiteral("importe")).Value());
    const QString lado = vb::Trim(util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("DEBE-HABER"))));
    // The sign comes from the side, not from the amount: D 1000 followed by H 200 leaves 800. A
    // blank side subtracts too.
    if (lado.compare(QStringLiteral("D"), Qt::CaseInsensitive) == 0) {
      *m.total += importe;
    } else {
      *m.total += -importe;
    }
  }
  db.CierraRecordset(rs);
}

}  // namespace ModGlobal
