#include "session/Acciones.h"

#include "common/sql/EstadoComun.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

const QString kTabla = QStringLiteral("V_MV_CPTEACCIONES");

// The values of one row, in the order of its columns.
struct Fila {
  QString tc;
  QString idComprobante;
  QString idComplemento;  // digits
  QString tipo;
  QString fechaHora;
  QString systemUser;
  QString cuenta;
};

QString CodigoTC(const QString& tc) { return util::UtilGeneral::AlineaCodigo(vb::Trim(tc), 4); }

void Inserta(const Fila& f) {
  session::EstadoModGlobal& e = Estado();
  data::DB_Dll& db = e.DbDllPrincipal();
  const auto lit = [&](const QString& v) { return db.SQLValue(vb::Variant(v)); };
  ListaCamposSQL campos;
  campos.Agregar(QStringLiteral("TC"), lit(CodigoTC(f.tc)));
  campos.Agregar(QStringLiteral("IdComprobante"), lit(f.idComprobante));
  campos.Agregar(QStringLiteral("IdComplemento"), f.idComplemento);
  campos.Agregar(QStringLiteral("Tipo_accion"), lit(f.tipo));
  campos.Agregar(QStringLiteral("FECHAHORA"), lit(f.fechaHora));
  campos.Agregar(QStringLiteral("Usuario"), lit(e.UsuarioActual));
  campos.Agregar(QStringLiteral("PC"), lit(util::UtilSistema::NombrePC()));
  campos.Agregar(QStringLiteral("SYSTEMUSER"), lit(f.systemUser));
  campos.Agregar(QStringLiteral("Proceso"),
                 lit(util::UtilGeneral::CortaTexto(vb::Trim(e.NombreEjecutable) + QStringLiteral(" ") +
                                                       e.gParametroAdicional,
                                                   255)));
  campos.Agregar(QStringLiteral("ProcesoLote"),
                 lit(vb::Trim(util::UtilGeneral::CortaTexto(vb::Trim(e.gProcesoLote), 25))));
  campos.Agregar(QStringLiteral("Cuenta"), lit(f.cuenta));
  QString sql = QStringLiteral(" INSERT INTO ") + kTabla + QStringLiteral(" ");
  ArmaInsertSQL(sql, campos, true);
  long filas = 0;
  db.EjecutaConsultaSQL(sql, filas);
}

// The condition that finds the pending row: the voucher, its time, and the station that wrote
// it (its PC and user), so that stations that proposed the same number in the same second each
// touch their own row only.
QString CondicionPendiente(data::DB_Dll& db, const session::AccionCpte& p) {
  return QStringLiteral(" WHERE tc = ") + db.SQLValue(vb::Variant(CodigoTC(p.TC))) + QStringLiteral(" AND Idcomprobante = ") +
         db.SQLValue(vb::Variant(p.IdComprobante)) + QStringLiteral(" AND Tipo_accion = 'IN' AND FECHAHORA = ") +
         db.SQLValue(vb::Variant(p.FechaHora)) + QStringLiteral(" AND PC = ") + db.SQLValue(vb::Variant(p.PC)) +
         QStringLiteral(" AND Usuario = ") + db.SQLValue(vb::Variant(p.Usuario));
}

// A new pending row at `momento`: the state first, then the insert.
void InsertaPendiente(const QString& TC, const QString& IdComprobante, const QString& monto, const QDateTime& momento) {
  session::EstadoModGlobal& e = Estado();
  session::AccionCpte& p = e.AccionPendiente;
  p.TC = TC;
  p.IdComprobante = IdComprobante;
  p.FechaHora = TextoFechaPendiente(momento);
  p.PC = util::UtilSistema::NombrePC();
  p.Usuario = e.UsuarioActual;
  Inserta(Fila{p.TC, p.IdComprobante, QStringLiteral("0"), QStringLiteral("IN"), p.FechaHora, monto, QString()});
}

// What `checks` checks of the voucher in a row leave of the pending row, the first naming TC and
// IdComprobante, the last with the total Importe, written at once with one reading of the server
// clock. With nothing pending the first check inserts the row with its total and each later one
// overwrites the text with its time and total: the row goes in with the last text. With a row
// pending each check overwrites its text, and a row that went missing (someone deleted it) is
// inserted again with a new time: the update tells by its count whether it found the row.
void EscribePendiente(data::DB_Dll& db, const QString& TC, const QString& IdComprobante, const QString& Importe,
                      int checks) {
  session::AccionCpte& p = Estado().AccionPendiente;
  const QDateTime ahora = FechaServidor();
  const QString monto = TextoFechaHoraRegional(ahora) + QStringLiteral(" $ ") + Importe;
  if (p.FechaHora.isEmpty()) {
    InsertaPendiente(TC, IdComprobante, checks > 1 ? monto : QStringLiteral("$ ") + Importe, ahora);
    return;
  }
  QString sql = QStringLiteral("UPDATE ") + kTabla + QStringLiteral(" SET SYSTEMUSER = ") +
                db.SQLValue(vb::Variant(monto)) + CondicionPendiente(db, p);
  long filas = -1;
  db.EjecutaConsultaSQL(sql, filas);
  if (filas == 0) {
    p.FechaHora.clear();
    InsertaPendiente(TC, IdComprobante, monto, ahora);
  }
}

// The checks gathered while the log was held, written now (nothing when none came).
void EscribeRetenidas() {
  session::EstadoModGlobal& e = Estado();
  session::AccionCpte& p = e.AccionPendiente;
  const int checks = p.Retenidas;
  p.Retenidas = 0;
  if (checks == 0) return;
  try {
    data::DB_Dll& db = e.DbDllPrincipal();
    const data::SinMensajesDb silencio(db);
    EscribePendiente(db, p.RetenidaTC, p.RetenidaIdComprobante, p.RetenidaImporte, checks);
  } catch (const std::exception&) {
    // The record of voucher actions never reports and never stops its caller: every failure is ignored.
  }
}

}  // namespace

QString TipoAccionCpte(bool EsAlta, bool EsModificacion, bool EsError) {
  if (EsError) return QStringLiteral("ER");
  if (EsAlta) return QStringLiteral("A");
  if (EsModificacion) return QStringLiteral("M");
  return QStringLiteral("B");
}

QString TextoFechaHoraRegional(const QDateTime& momento) { return vb::DateToText(vb::ToDateValue(momento)); }

QString TextoFechaPendiente(const QDateTime& momento) {
  QString texto = TextoFechaHoraRegional(momento);
  texto.remove(QStringLiteral("a.m."), Qt::CaseInsensitive);
  texto.remove(QStringLiteral("p.m."), Qt::CaseInsensitive);
  return texto;
}

void RegistraAccionCpte(const QString& TC, const QString& IdComprobante, const QString& Importe, bool Cierra,
                        bool Reinicia) {
  session::EstadoModGlobal& e = Estado();
  try {
    if (!vb::Trim(e.gProcesoLote).isEmpty()) return;
    session::AccionCpte& p = e.AccionPendiente;
    if (!Cierra && !Reinicia && p.Retenida > 0) {
      if (p.Retenidas++ == 0) {
        p.RetenidaTC = TC;
        p.RetenidaIdComprobante = IdComprobante;
      }
      p.RetenidaImporte = Importe;
      return;
    }
    // What was held is written before the row is closed or forgotten.
    EscribeRetenidas();
    data::DB_Dll& db = e.DbDllPrincipal();
    const data::SinMensajesDb silencio(db);
    if (Reinicia) {
      p.FechaHora.clear();
      return;
    }
    if (!Cierra) {
      EscribePendiente(db, TC, IdComprobante, Importe, 1);
    } else if (!p.FechaHora.isEmpty()) {
      QString sql = SentenciaCierraAccionPendiente();
      long filas = 0;
      try {
        db.EjecutaConsultaSQL(sql, filas);
      } catch (const std::exception&) {
        // The record of actions never stops the voucher: a failed delete still ends the pending state.
      }
      p.FechaHora.clear();
    }
  } catch (const std::exception&) {
    // The record of voucher actions never reports and never stops its caller: every failure is ignored.
  }
}

QString SentenciaCierraAccionPendiente() {
  session::EstadoModGlobal& e = Estado();
  const session::AccionCpte& p = e.AccionPendiente;
  if (p.FechaHora.isEmpty() || !vb::Trim(e.gProcesoLote).isEmpty()) return QString();
  return QStringLiteral("DELETE FROM ") + kTabla + CondicionPendiente(e.DbDllPrincipal(), p);
}

RetieneAccionesCpte::RetieneAccionesCpte() { ++Estado().AccionPendiente.Retenida; }

RetieneAccionesCpte::~RetieneAccionesCpte() {
  session::AccionCpte& p = Estado().AccionPendiente;
  if (p.Retenida > 0 && --p.Retenida == 0) EscribeRetenidas();
}

void InsertaAccionCpte(const QString& TC, const QString& IdComprobante, const QString& IdComplemento, bool EsAlta,
                       bool EsModificacion, bool /*EsBaja*/, const QString& Texto, const QString& Cuenta,
                       bool EsError) {
  try {
    const data::SinMensajesDb silencio(Estado().DbDllPrincipal());
    const QString complemento = IdComplemento.trimmed().isEmpty() ? QStringLiteral("0") : IdComplemento;
    Fila f;
    f.tc = TC;
    f.idComprobante = IdComprobante;
    f.idComplemento = QString::number(vb::CLng(vb::Variant(complemento)));
    f.tipo = TipoAccionCpte(EsAlta, EsModificacion, EsError);
    f.fechaHora = TextoFechaHoraRegional(FechaServidor());
    f.systemUser = vb::Trim(util::UtilGeneral::CortaTexto(Texto, 255));
    f.cuenta = vb::Trim(util::UtilGeneral::CortaTexto(vb::Trim(Cuenta), 15));
    Inserta(f);
  } catch (const std::exception&) {
    // The record of voucher actions never reports and never stops its caller: every failure is ignored.
  }
}

}  // namespace ModGlobal
