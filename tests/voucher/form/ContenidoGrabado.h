#pragma once
// What the save writes, read back for a row-for-row comparison of two companies: every row of the
// tables a save writes (header, lines and their shares, stock, journal and cost entries, receipts,
// applications, balances, reservations, tasks, observations, cost-centre split), table by table,
// leaving out only what differs between two saves of the same voucher however right both are
// (identities, times and marks of the save, the numbers drawn from books).
#include <QMap>
#include <QString>
#include <QStringList>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace qxtest {

// The tables a save writes.
inline const char* const kTablasGrabadas[] = {"V_MV_CPTE",       "V_MV_CPTEINSUMOS", "V_MV_CPTEINSUMOS_ORIGENES", "V_MV_STOCK",
                                              "MV_ASIENTOS",     "MV_APLICACION",    "MA_CUENTAS_SALDOS",         "V_MV_RESERVAS",
                                              "V_MV_CPTETAREAS", "V_MV_CPTE_OBSERV", "MV_ASIENTOSCCOSTO"};

// Columns that differ between two saves of the same voucher however right both are: identities,
// the times and marks of the save, the entries' numbers drawn from the journal.
inline bool ColumnaIgnorada(const QString& columna) {
  const QString c = columna.toUpper();
  return c == QLatin1String("ID") || c == QLatin1String("NUMERO ASIENTO") || c.contains(QLatin1String("HORA")) ||
         c.contains(QLatin1String("MARCA")) || c.contains(QLatin1String("GRABACION")) ||
         c.contains(QLatin1String("FECHAFINALIZACION")) || c.contains(QLatin1String("MODIFICACION")) ||
         c == QLatin1String("FECHAALTA") || c == QLatin1String("TIMESTAMP");
}

// Vouchers numbered from their own books along the save (a kit's consumption, the cost entry, a
// receipt): a correction draws them again, so their numbers are left out.
inline bool NumeradoAparte(const QString& tc) {
  const QString t = tc.trimmed().toUpper();
  return t == QLatin1String("PE") || t == QLatin1String("CMV") || t == QLatin1String("CBCT") || t == QLatin1String("CBFP");
}

// Every row of the tables the save writes, on the session's connection, table by table, as
// "column=value" texts sorted; `sinComparar`: columns also left out.
inline QMap<QString, QStringList> ContenidoGrabado(const QStringList& sinComparar = {}) {
  QMap<QString, QStringList> todo;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  for (const char* tabla : kTablasGrabadas) {
    QStringList filas;
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(tabla), rs);
    for (; rs.State() != ado::adStateClosed && !rs.Eof(); rs.MoveNext()) {
      QMap<QString, QString> fila;
      for (int i = 0; i < rs.Fields().Count(); ++i)
        fila.insert(rs.Fields(i).Name().toUpper(), vb::Trim(util::TextoCampo(rs.Fields(i).Value())));
      // The keys of the vouchers numbered apart, wherever a row names them.
      const auto sinNumero = [&fila](const char* tipo, std::initializer_list<const char*> claves) {
        if (!NumeradoAparte(fila.value(QLatin1String(tipo)))) return;
        for (const char* c : claves) {
          if (fila.contains(QLatin1String(c))) fila[QLatin1String(c)] = QStringLiteral("#");
        }
      };
      sinNumero("TC", {"IDCOMPROBANTE", "SUCURSAL", "NUMERO", "LETRA"});
      sinNumero("TCO_ORIGEN", {"IDCOMPROBANTE_ORIGEN", "SUCURSAL_ORIGEN", "NUMERO_ORIGEN", "LETRA_ORIGEN"});
      sinNumero("TC_ORIGEN", {"CPTE_ORIGEN", "IDCOMPROBANTE_ORIGEN"});
      QStringList texto;
      for (auto it = fila.cbegin(); it != fila.cend(); ++it) {
        if (!ColumnaIgnorada(it.key()) && !sinComparar.contains(it.key())) texto << it.key() + QLatin1Char('=') + it.value();
      }
      filas << texto.join(QLatin1Char(' '));
    }
    db.CierraRecordset(rs);
    filas.sort();
    todo.insert(QString::fromLatin1(tabla), filas);
  }
  return todo;
}

// The rows of one content that the other lacks, per table, as "table: at once only: row" /
// "table: corrected only: row".
inline QString DiferenciasGrabado(const QMap<QString, QStringList>& deUnaVez, const QMap<QString, QStringList>& corregido) {
  QString texto;
  for (auto it = deUnaVez.cbegin(); it != deUnaVez.cend(); ++it) {
    QStringList a = it.value(), b = corregido.value(it.key());
    for (const QString& f : QStringList(a)) {
      const qsizetype i = b.indexOf(f);
      if (i >= 0) {
        b.removeAt(i);
        a.removeOne(f);
      }
    }
    for (const QString& f : a) texto += it.key() + QStringLiteral(": at once only: ") + f + QLatin1Char('\n');
    for (const QString& f : b) texto += it.key() + QStringLiteral(": corrected only: ") + f + QLatin1Char('\n');
  }
  return texto;
}

}  // namespace qxtest
