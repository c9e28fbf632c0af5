#include "session/FechaServidor.h"

#include <optional>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

QDateTime ASegundos(const QDateTime& momento) {
  const QTime t = momento.time();
  return QDateTime(momento.date(), QTime(t.hour(), t.minute(), t.second()));
}

std::optional<QDateTime> LeeMomento(const vb::Variant& valor) {
  if (valor.Type() == vb::VarType::Date) return valor.ToDateTime();
  if (valor.IsText()) {
    if (const std::optional<vb::DateValue> d = vb::ParseDate(valor.AsString())) return vb::FromDateValue(*d);
  }
  return std::nullopt;
}

}  // namespace

QDateTime FechaServidor() {
  session::EstadoModGlobal& e = Estado();
  if (e.RetencionFechaServidor > 0) {
    if (!e.FechaServidorRetenida.isValid()) {
      --e.RetencionFechaServidor;
      e.FechaServidorRetenida = FechaServidor();
      ++e.RetencionFechaServidor;
    }
    return e.FechaServidorRetenida;
  }
  std::optional<QDateTime> resultado;
  ado::Recordset rs;
  try {
    data::DB_Dll& db = e.DbDllPrincipal();
    // A session that never connected has no server to ask (and no connection to lose).
    if (db.gCnn.State() != ado::adStateOpen && vb::Trim(db.gConnString).isEmpty()) return FechaDeRespaldo();
    QString sql = QStringLiteral("select  getDate() as fecha");
    db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs.State() == ado::adStateOpen && !rs.Eof()) {
      if (const std::optional<QDateTime> m = LeeMomento(rs.Fields(QStringLiteral("fecha")).Value())) {
        if (m->isValid()) resultado = ASegundos(*m);
      }
    }
  } catch (const std::exception&) {
    // A server that cannot tell its time gives way to the workstation's date, below.
  }
  try {
    if (rs.State() == ado::adStateOpen) e.DbDllPrincipal().CierraRecordset(rs);
  } catch (const std::exception&) {
    // The date has been read; a recordset that fails to close is released with its object.
  }
  if (resultado) return *resultado;
  return FechaDeRespaldo();
}

RetieneFechaServidor::RetieneFechaServidor() { ++Estado().RetencionFechaServidor; }

RetieneFechaServidor::~RetieneFechaServidor() {
  session::EstadoModGlobal& e = Estado();
  if (e.RetencionFechaServidor > 0 && --e.RetencionFechaServidor == 0) e.FechaServidorRetenida = QDateTime();
}

QDateTime FechaDeRespaldo() {
  session::EstadoModGlobal& e = Estado();
  try {
    if (e.UtilizarFechaDia) {
      QString aux;
      const QString texto = Cfg(QStringLiteral("FECHAOPERHASTA"), aux, QStringLiteral("DATOS"));
      if (const std::optional<vb::DateValue> d = vb::ParseDate(texto.trimmed())) {
        return QDateTime(vb::FromDateValue(*d).date(), QTime(0, 0));
      }
    }
  } catch (const std::exception&) {
    // A working date that cannot be read leaves the workstation's clock as the answer.
  }
  return ASegundos(vb::Clock::Actual().Now());
}

}  // namespace ModGlobal
