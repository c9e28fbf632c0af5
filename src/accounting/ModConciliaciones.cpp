#include "accounting/ModConciliaciones.h"

#include <QList>
#include <QPair>

#include "accounting/LectorInsert.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Ado.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "session/Errores.h"

namespace ModConciliaciones {

namespace {

QString Mensaje(const QString& cuenta, const QString& numero, const QString& desde, const QString& hasta) {
  return QStringLiteral("La cuenta ") + cuenta.trimmed() + QStringLiteral(" se encuentra en la Conciliacion Nro ") +
         numero.trimmed() + QStringLiteral(" (") + desde + QStringLiteral(" - ") + hasta +
         QStringLiteral(") la misma se encuentra finalizada, por lo que su accion sera cancelada.  Para completarla "
                        "debera solicitar la apertura momentanea de dicha conciliacion");
}

}  // namespace

bool ValidaCuentasConc(data::DB_Dll& db, const QStringList& ListaDeSentencias, bool ValidaAltas, bool, int) {
  if (!ValidaAltas) return true;
  const auto manejador = [](const data::ErrorCapturado& e, int) {
    return data::TrasDeRespuesta(ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, QStringLiteral("ValidaCuentasConc")));
  };
  // The journal lines' accounts and dates, each pair once, in the order of the lines.
  QList<QPair<QString, QString>> pares;
  for (const QString& sentencia : ListaDeSentencias) {
    for (const accounting::InsertLeido& ins : accounting::LeeInserts(sentencia, QStringLiteral("MV_ASIENTOS"))) {
      if (!ins.PrimerValorTexto()) continue;
      const QString cuenta = ins.Valor(QStringLiteral("CUENTA"));
      const QString fecha = ins.Valor(QStringLiteral("Fecha")).trimmed();
      // A line without a date falls in no range of dates (and an empty date is no date the
      // engines compare).
      if (fecha.isEmpty()) continue;
      const QPair<QString, QString> par(cuenta, fecha);
      if (!pares.contains(par)) pares << par;
    }
  }
  if (pares.isEmpty()) return true;
  // One read for all of them: each pair's reconciliations tagged with the pair's place, so that
  // the first row is that of the first line that falls in a finished reconciliation.
  QStringList partes;
  for (int i = 0; i < pares.size(); ++i) {
    const QString f = db.SQLValue(vb::Variant(pares[i].second));
    partes << QStringLiteral("SELECT *, ") + QString::number(i) +
                  QStringLiteral(" AS ORDEN_LINEA FROM VT_CUENTAS_CONC  with(nolock)  WHERE CUENTA=") +
                  db.SQLValue(vb::Variant(pares[i].first)) + QStringLiteral(" AND FECHAD<=") + f +
                  QStringLiteral(" AND FECHAH>=") + f;
  }
  const QString sql = partes.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY ORDEN_LINEA");
  bool encontrada = false;
  QString cuenta, numero, desde, hasta;
  const bool siguio = data::CorrerPaso(
      [&] {
        ado::Recordset rs;
        db.AbrirRecordset(sql, rs);
        if (rs.State() == ado::adStateClosed)
          throw vb::VbError(3704, QStringLiteral("No se pudieron leer las conciliaciones de la cuenta ") + pares[0].first);
        if (!rs.Bof()) {
          const int orden = vb::CInt(rs.Fields(QStringLiteral("ORDEN_LINEA")).Value());
          cuenta = pares.value(orden, pares[0]).first;
          numero = vb::CStr(rs.Fields(QStringLiteral("IDCONCILIACION")).Value());
          desde = vb::CStr(rs.Fields(QStringLiteral("FECHAD")).Value());
          hasta = vb::CStr(rs.Fields(QStringLiteral("FECHAH")).Value());
          encontrada = true;
        }
        db.CierraRecordset(rs);
        return true;
      },
      manejador);
  if (encontrada) {
    ui::Operador::Actual().MsgBox(Mensaje(cuenta, numero, desde, hasta), ui::vbOKOnly + ui::vbInformation,
                                  QStringLiteral("Aviso al Usuario"));
    return false;
  }
  // Left after a failure: the save must not go on unchecked.
  if (!siguio) return false;
  return true;
}

}  // namespace ModConciliaciones
