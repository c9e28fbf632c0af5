/*
 * Prints the accounting entries of one voucher: the voucher's key text is split into branch,
 * number and letter, the matching entries are looked up in the ledger rows, and each one found is
 * handed to the ast printing routine.
 */
#include "printing/reports/AsientoCpte.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"

namespace ModGlobal {

void ImprimeAsientoCpte(const QString& TC, const QString& IdComprobante, const QString& Fecha, bool CentroCosto) {
  const voucher::ClaveComprobante clave = voucher::ClaveComprobante::DeTexto(IdComprobante);
  const QString &sucursal = clave.Sucursal(), &numero = clave.Numero(), &letra = clave.Letra();
  data::DB_Dll& db = Estado().DbDllPrincipal();
  const auto v = [&](const QString& s) { return db.SQLValue(vb::Variant(s)); };
  struct Asiento {
    QString mes, numero, periodo;
  };
  // Filled completely before the first entry is printed, so that the recordset is already closed
  // while ImprimeAsiento runs.
  QList<Asiento> asientos;
  ado::Recordset rs;
  // The grouping gives one row per entry rather than per ledger line: three lines sharing entry
  // number, month and period print once, while two entry numbers print twice.
  db.AbrirRecordset(QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO],MES_OPERATIVO,PERIODO FROM "
                                   "@ADMIN_MV_ASIENTOS with(nolock) WHERE TC=") +
                        v(TC) + QStringLiteral(" AND SUCURSAL=") + v(sucursal) + QStringLiteral(" AND NUMERO=") + v(numero) +
                        QStringLiteral(" AND LETRA=") + v(letra) + QStringLiteral(" AND FECHA=") + v(Fecha) +
                        QStringLiteral(" GROUP BY TC, SUCURSAL, NUMERO, LETRA, [NUMERO ASIENTO],MES_OPERATIVO,PERIODO"),
                    rs);
  // A recordset that is not open, or has no rows, leaves the list empty and nothing is printed.
  for (; rs.State() == ado::adStateOpen && !rs.Eof(); rs.MoveNext())
    asientos.append({util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("MES_OPERATIVO"))),
                     util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("NUMERO ASIENTO"))),
                     util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("PERIODO")))});
  db.CierraRecordset(rs);
  for (const Asiento& a : asientos)
    ast::ImprimeAsiento(TC, sucursal, numero, letra, a.mes, a.numero, vb::Variant(a.periodo), CentroCosto, true, false);
}

}  // namespace ModGlobal
