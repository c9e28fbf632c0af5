#include "platform/ado/Errors.h"
#include "accounting/ModConciliaciones.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <cmath>
#include <optional>
#include <vector>

#include "accounting/LectorInsert.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Ado.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Format.h"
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

data::Tras Manejador(const data::ErrorCapturado& e, int) {
  return data::TrasDeRespuesta(ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, QStringLiteral("ValidaCuentasConc")));
}

bool Avisa(const QString& cuenta, const QString& numero, const QString& desde, const QString& hasta) {
  ui::Operador::Actual().MsgBox(Mensaje(cuenta, numero, desde, hasta), ui::vbOKOnly + ui::vbInformation,
                                QStringLiteral("Aviso al Usuario"));
  return false;
}

// A stored journal line as a deletion would remove it.
struct LineaGuardada {
  QString cuenta;
  vb::Variant fecha;
  vb::Currency importe;
  QString debeHaber;
};

// A journal-line insert as the checks read it.
struct LineaNueva {
  QString cuenta, fecha, debeHaber;
  vb::Currency importe;
};

// A finished reconciliation that covers a line.
struct Conciliacion {
  QString numero, desde, hasta;
};

// The date of a stored line as the save writes dates.
QString TextoFecha(const vb::Variant& fecha) {
  if (fecha.IsNull() || fecha.IsEmpty()) return QString();
  return vb::Format(fecha, QStringLiteral("dd/mm/yyyy"));
}

std::vector<LineaNueva> InsertsDe(const QStringList& lista) {
  std::vector<LineaNueva> r;
  for (const QString& sentencia : lista) {
    for (const accounting::InsertLeido& ins : accounting::LeeInserts(sentencia, QStringLiteral("MV_ASIENTOS"))) {
      if (!ins.PrimerValorTexto()) continue;
      r.push_back({ins.Valor(QStringLiteral("CUENTA")).trimmed(), ins.Valor(QStringLiteral("Fecha")).trimmed(),
                   ins.Valor(QStringLiteral("[Debe-Haber]")).trimmed(),
                   util::TextoAImporte(ins.Valor(QStringLiteral("IMPORTE")))});
    }
  }
  return r;
}

// The conditions of the journal-line deletions of a sentence ("DELETE MV_ASIENTOS WHERE ..." or
// "DELETE FROM MV_ASIENTOS WHERE ..."), each statement on a line of its own: a condition ends
// with its line, so that the read of the rows never carries a statement that follows it.
QStringList CondicionesDeBorrado(const QString& sentencia) {
  QStringList r;
  static const QRegularExpression kLineas(QStringLiteral("[\r\n]+"));
  for (const QString& linea : sentencia.split(kLineas, Qt::SkipEmptyParts)) {
    for (const QString& orden : {QStringLiteral("DELETE MV_ASIENTOS "), QStringLiteral("DELETE FROM MV_ASIENTOS ")}) {
      const qsizetype i = linea.indexOf(orden, 0, Qt::CaseInsensitive);
      if (i < 0) continue;
      const QString condicion = linea.mid(i + orden.size() - 1);
      if (!condicion.trimmed().isEmpty()) r << condicion;
      break;
    }
  }
  return r;
}

// The rows the deletions of the list would remove, in the order of the sentences and the rows;
// false when a failed read was left.
bool LineasBorradas(data::DB_Dll& db, const QStringList& lista, std::vector<LineaGuardada>& filas) {
  for (const QString& sentencia : lista) {
    for (const QString& condicion : CondicionesDeBorrado(sentencia)) {
      std::vector<LineaGuardada> leidas;
      const bool siguio = data::CorrerPaso(
          [&] {
            leidas.clear();
            ado::Recordset rs;
            db.AbrirRecordset(QStringLiteral("SELECT * FROM MV_ASIENTOS  with(nolock)  ") + condicion, rs);
            if (rs.State() == ado::adStateClosed)
              throw vb::VbError(ado::adErrObjectClosed, QStringLiteral("No se pudieron leer las lineas de asiento a borrar"));
            while (!rs.Eof()) {
              leidas.push_back({vb::CStr(rs.Fields(QStringLiteral("Cuenta")).Value()).trimmed(),
                                rs.Fields(QStringLiteral("fecha")).Value(),
                                util::TextoAImporte(rs.Fields(QStringLiteral("Importe")).Value()),
                                vb::CStr(rs.Fields(QStringLiteral("DEBE-HABER")).Value()).trimmed()});
              rs.MoveNext();
            }
            db.CierraRecordset(rs);
            return true;
          },
          Manejador);
      if (!siguio) return false;
      filas.insert(filas.end(), leidas.begin(), leidas.end());
    }
  }
  return true;
}

// The finished reconciliation of the account that covers the date, if any; false when a failed
// lookup was left.
bool BuscaConciliacion(data::DB_Dll& db, const QString& cuenta, const QString& fecha, std::optional<Conciliacion>& hallada) {
  hallada.reset();
  const QString f = db.SQLValue(vb::Variant(fecha));
  const QString condicion = QStringLiteral("CUENTA=") + db.SQLValue(vb::Variant(cuenta)) + QStringLiteral(" AND FECHAD<=") +
                            f + QStringLiteral(" AND FECHAH>=") + f;
  return data::CorrerPaso(
      [&] {
        ado::Recordset rs;
        if (db.ExisteEnTabla(QStringLiteral("VT_CUENTAS_CONC"), QString(), QStringLiteral("CUENTA"), &rs, vb::Variant(8),
                             condicion)) {
          hallada = Conciliacion{vb::CStr(rs.Fields(QStringLiteral("IDCONCILIACION")).Value()),
                                 vb::CStr(rs.Fields(QStringLiteral("FECHAD")).Value()),
                                 vb::CStr(rs.Fields(QStringLiteral("FECHAH")).Value())};
        }
        db.CierraRecordset(rs);
        return true;
      },
      Manejador);
}

bool MismaFecha(const QString& texto, const vb::Variant& guardada) {
  if (!vb::IsDate(vb::Variant(texto)) || !vb::IsDate(guardada)) return false;
  return std::floor(vb::CDate(vb::Variant(texto)).serial) == std::floor(vb::CDate(guardada).serial);
}

// The deletion check: no stored line within a finished reconciliation may be removed.
bool ValidaBajas(data::DB_Dll& db, const QStringList& lista) {
  std::vector<LineaGuardada> filas;
  if (!LineasBorradas(db, lista, filas)) return false;
  for (const LineaGuardada& fila : filas) {
    std::optional<Conciliacion> c;
    if (!BuscaConciliacion(db, fila.cuenta, TextoFecha(fila.fecha), c)) return false;
    if (c) return Avisa(fila.cuenta, c->numero, c->desde, c->hasta);
  }
  return true;
}

// The modification check: a stored line within a finished reconciliation must come back as it
// was (same account, date, amount and side), and a new line of an account the change does not
// rewrite may not fall within one.
bool ValidaModificaciones(data::DB_Dll& db, const QStringList& lista) {
  std::vector<LineaGuardada> filas;
  if (!LineasBorradas(db, lista, filas)) return false;
  const std::vector<LineaNueva> nuevas = InsertsDe(lista);
  for (const LineaGuardada& fila : filas) {
    std::optional<Conciliacion> c;
    if (!BuscaConciliacion(db, fila.cuenta, TextoFecha(fila.fecha), c)) return false;
    if (!c) continue;
    bool reemplazada = false;
    for (const LineaNueva& n : nuevas) {
      if (n.cuenta.compare(fila.cuenta, Qt::CaseInsensitive) != 0) continue;
      const bool igual = MismaFecha(n.fecha, fila.fecha) && n.importe == fila.importe &&
                         n.debeHaber.compare(fila.debeHaber, Qt::CaseInsensitive) == 0;
      if (!igual) return Avisa(fila.cuenta, c->numero, c->desde, c->hasta);
      reemplazada = true;
    }
    if (!reemplazada) return Avisa(fila.cuenta, c->numero, c->desde, c->hasta);
  }
  for (const LineaNueva& n : nuevas) {
    bool reescrita = false;
    for (const LineaGuardada& fila : filas) reescrita = reescrita || n.cuenta.compare(fila.cuenta, Qt::CaseInsensitive) == 0;
    if (reescrita) continue;
    std::optional<Conciliacion> c;
    if (!BuscaConciliacion(db, n.cuenta, n.fecha, c)) return false;
    if (c) return Avisa(n.cuenta, c->numero, c->desde, c->hasta);
  }
  return true;
}

// The check of the journal lines the sentences insert.
bool ValidaAltasAsientos(data::DB_Dll& db, const QStringList& ListaDeSentencias) {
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
          throw vb::VbError(ado::adErrObjectClosed, QStringLiteral("No se pudieron leer las conciliaciones de la cuenta ") + pares[0].first);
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
      Manejador);
  if (encontrada) return Avisa(cuenta, numero, desde, hasta);
  // Left after a failure: the save must not go on unchecked.
  if (!siguio) return false;
  return true;
}

}  // namespace

bool ValidaCuentasConc(data::DB_Dll& db, const QStringList& ListaDeSentencias, bool ValidaAltas, bool ValidaModificacion,
                       int) {
  if (ValidaAltas) return ValidaAltasAsientos(db, ListaDeSentencias);
  return ValidaModificacion ? ValidaModificaciones(db, ListaDeSentencias) : ValidaBajas(db, ListaDeSentencias);
}

}  // namespace ModConciliaciones
