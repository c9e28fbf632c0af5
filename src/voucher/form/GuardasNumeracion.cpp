// The numbering guard of the save: the sentences that record the numbers a save takes in
// MV_NUMEROS_TOMADOS, and the turn of a voucher book.
#include "voucher/form/GuardasNumeracion.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Variant.h"

namespace voucher::guardas {

namespace {

const QString kTabla = QStringLiteral("MV_NUMEROS_TOMADOS");

// The first key of the turns' locks on PostgreSQL (the second is the book's); the locks of the
// balance rows use the one-key form, whose keys are apart from these.
constexpr qint32 kTurnos = 160211;

// The turn each connection holds (that of the save in course on it), and the turns whose release
// did not reach the server (given back before the connection takes its next one).
std::vector<TurnoNumeracion*> gTurnos;
std::vector<std::pair<const data::DB_Dll*, qint32>> gTurnosDebidos;
// The reads each book's last turn made, by the turn's key (TurnoNumeracion::FinLecturas).
std::map<qint32, QStringList> gLecturasDelTurno;
TurnoNumeracion::Momentos gMomentos;
qint64 gPasos[kPasosGrabacion] = {};

qint64 Ahora() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The second key of the turn of type `tc` at point of sale `sucursal`: the same on every
// workstation (FNV-1a of the trimmed, upper-case type and the point of sale's number).
qint32 ClaveTurno(const QString& tc, const QString& sucursal) {
  const QByteArray texto = (vb::Trim(tc).toUpper() + QLatin1Char('|') +
                            QString::number(static_cast<qint64>(util::TextoANumero(vb::Trim(sucursal)))))
                               .toUtf8();
  quint32 h = 2166136261u;
  for (const char c : texto) {
    h ^= static_cast<quint8>(c);
    h *= 16777619u;
  }
  return static_cast<qint32>(h);
}

// Sends a lock statement on the connection's session; false when it failed (its errors are
// cleared: the save goes on without the turn).
QString TextoBloqueo(const QString& funcion, qint32 clave) {
  return QStringLiteral("SELECT ") + funcion + QStringLiteral("(") + QString::number(kTurnos) + QStringLiteral(", ") +
         QString::number(clave) + QStringLiteral(") AS TURNO");
}

bool EnviaBloqueo(data::DB_Dll& db, const QString& funcion, qint32 clave) {
  try {
    const ado::RecordsetPtr rs = db.gCnn.Execute(TextoBloqueo(funcion, clave));
    if (db.gCnn.Errors().Count() == 0 && rs) return true;
  } catch (const std::exception&) {
    // Told by the connection's error list, cleared below.
  }
  db.gCnn.Errors().Clear();
  return false;
}

bool ConTurnos(const data::DB_Dll& db) {
  return db.gCnn.State() == ado::adStateOpen && db.gProveedor.trimmed().compare(QLatin1String("POSTGRESQL"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QStringList SentenciasGuarda(const std::vector<NumeroTomado>& numeros, const QString& tcOrigen,
                             const QString& idOrigen, const data::DB_Dll& db) {
  if (numeros.empty()) return {};
  const auto lit = [&](const QString& v) { return db.SQLValue(vb::Variant(v)); };
  const auto num = [&](qint64 v) { return QString::number(v); };
  QStringList asientos, comprobantes;
  QStringList filas;
  for (const NumeroTomado& t : numeros) {
    const bool asiento = t.clase == kClaseAsiento;
    (asiento ? asientos : comprobantes) << lit(t.clave);
    filas << QStringLiteral("(") + lit(t.clase) + QStringLiteral(", ") + lit(t.clave) + QStringLiteral(", ") +
                 (asiento ? num(t.mes) : QStringLiteral("NULL")) + QStringLiteral(", ") +
                 (asiento ? num(t.periodo) : QStringLiteral("NULL")) + QStringLiteral(", ") +
                 (asiento ? lit(t.tipoReg) : QStringLiteral("NULL")) + QStringLiteral(", ") +
                 (asiento ? num(t.asiento) : QStringLiteral("NULL")) + QStringLiteral(", ") +
                 (asiento ? QStringLiteral("NULL") : lit(t.tc)) + QStringLiteral(", ") +
                 (asiento ? QStringLiteral("NULL") : lit(t.idComprobante)) + QStringLiteral(", ") +
                 lit(tcOrigen.trimmed().leftJustified(4, QLatin1Char(' ')).left(4)) + QStringLiteral(", ") +
                 lit(idOrigen.trimmed()) + QStringLiteral(")");
  }
  // Rows of numbers no longer in use: no journal line of the entry, no stock row of the voucher.
  QStringList condiciones;
  const QString g = kTabla + QLatin1Char('.');
  if (!asientos.isEmpty()) {
    condiciones << QStringLiteral("(CLASE = ") + lit(kClaseAsiento) + QStringLiteral(" AND CLAVE IN (") +
                       asientos.join(QStringLiteral(", ")) +
                       QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM MV_ASIENTOS A WHERE A.MES_OPERATIVO = ") + g +
                       QStringLiteral("MES_OPERATIVO AND A.PERIODO = ") + g +
                       QStringLiteral("PERIODO AND A.[NUMERO ASIENTO] = ") + g +
                       QStringLiteral("[NUMERO ASIENTO] AND (A.TIPO_REG = ") + g + QStringLiteral("TIPO_REG OR (") + g +
                       QStringLiteral("TIPO_REG = '' AND A.TIPO_REG = ") +
                       lit(QString(QChar(0xFF)) + QStringLiteral("RS")) + QStringLiteral("))))");
  }
  if (!comprobantes.isEmpty()) {
    condiciones << QStringLiteral("(CLASE = ") + lit(kClaseComprobante) + QStringLiteral(" AND CLAVE IN (") +
                       comprobantes.join(QStringLiteral(", ")) +
                       QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM V_MV_STOCK S WHERE S.TC = ") + g +
                       QStringLiteral("TC AND S.IDCOMPROBANTE = ") + g + QStringLiteral("IDCOMPROBANTE))");
  }
  return {QStringLiteral("DELETE FROM ") + kTabla + QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" OR ")),
          QStringLiteral("INSERT INTO ") + kTabla +
              QStringLiteral(" (CLASE, CLAVE, MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO], TC, IDCOMPROBANTE, "
                             "TC_ORIGEN, CPTE_ORIGEN) VALUES ") +
              filas.join(QStringLiteral(", "))};
}

bool EsColisionDeGuarda(const QString& descripcionError) {
  return descripcionError.contains(kTabla, Qt::CaseInsensitive);
}

QString ConsultaCpteGuardado(data::DB_Dll& db, const QString& tc, const QString& id) {
  return QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE TC = ") + db.SQLValue(vb::Trim(tc)) +
         QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Trim(id));
}

bool CpteGuardado(data::DB_Dll& db, const QString& tc, const QString& id) {
  // Whether the key is taken is asked of the database as it is now, not of rows the connection's
  // read memo kept from before another workstation's commit.
  const ado::ReadMemoPause ahora(db.gCnn);
  ado::Recordset rs;
  QString sql = ConsultaCpteGuardado(db, tc, id);
  db.AbrirRecordset(sql, rs);
  const bool hay = rs.State() == ado::adStateOpen && !rs.Eof();
  db.CierraRecordset(rs);
  return hay;
}

std::unique_ptr<TurnoNumeracion> TurnoNumeracion::Toma(data::DB_Dll& db, const QString& tc, const QString& sucursal,
                                                       const QStringList& tambien) {
  if (!ConTurnos(db)) return nullptr;
  // Turns left held by a release that failed go first.
  for (auto it = gTurnosDebidos.begin(); it != gTurnosDebidos.end();) {
    if (it->first == &db && EnviaBloqueo(db, QStringLiteral("pg_advisory_unlock"), it->second)) {
      it = gTurnosDebidos.erase(it);
    } else {
      ++it;
    }
  }
  Suelta(db);
  const qint32 clave = ClaveTurno(tc, sucursal);
  gMomentos = Momentos{Ahora(), 0, 0, 0};
  std::unique_ptr<TurnoNumeracion> turno(new TurnoNumeracion(db, clave));
  // The lock heads the message of the reads made first under the turn: they run as soon as the
  // turn is taken, and the lock's own answer is read from it.
  QStringList& aprendidas = gLecturasDelTurno[clave];
  const QStringList antes = aprendidas;
  const QString bloqueo = TextoBloqueo(QStringLiteral("pg_advisory_lock"), clave);
  turno->lecturas_.emplace(db.gCnn, aprendidas, ado::LearntReads::Once{}, tambien, bloqueo);
  if (turno->lecturas_->Lead() == ado::Connection::Lead::Failed ||
      !EnviaBloqueo(db, QStringLiteral("pg_advisory_lock"), clave)) {
    db.gCnn.Errors().Clear();
    turno->tomado_ = false;
    turno->lecturas_.reset();
    aprendidas = antes;  // a turn not taken read nothing to learn from
    return nullptr;
  }
  gMomentos.tomado = Ahora();
  gTurnos.push_back(turno.get());
  return turno;
}

TurnoNumeracion::~TurnoNumeracion() {
  Devuelve();
  gTurnos.erase(std::remove(gTurnos.begin(), gTurnos.end(), this), gTurnos.end());
}

void TurnoNumeracion::Suelta(const data::DB_Dll& db) {
  for (TurnoNumeracion* t : gTurnos) {
    if (&t->db_ == &db) t->Devuelve();
  }
}

void TurnoNumeracion::ConElCommit(data::DB_Dll& db) {
  for (TurnoNumeracion* t : gTurnos) {
    if (&t->db_ == &db && t->tomado_) db.gCnn.ReadAfterCommit(TextoBloqueo(QStringLiteral("pg_advisory_unlock"), t->clave_));
  }
}

void TurnoNumeracion::FinLecturas(const data::DB_Dll& db) {
  for (TurnoNumeracion* t : gTurnos) {
    if (&t->db_ == &db) t->lecturas_.reset();
  }
}

TurnoNumeracion::Momentos TurnoNumeracion::UltimoTurno() { return gMomentos; }

void TurnoNumeracion::Comprobado() { gMomentos.comprobado = Ahora(); }

void TurnoNumeracion::Devuelve() {
  lecturas_.reset();
  if (!tomado_) return;
  tomado_ = false;
  // A connection gone took its session's locks with it.
  if (db_.gCnn.State() == ado::adStateOpen && !EnviaBloqueo(db_, QStringLiteral("pg_advisory_unlock"), clave_)) {
    gTurnosDebidos.emplace_back(&db_, clave_);
  }
  gMomentos.devuelto = Ahora();
  if (alDevolver_) {
    const std::function<void()> accion = std::move(alDevolver_);
    alDevolver_ = nullptr;
    accion();
  }
}

void MarcaPaso(PasoGrabacion paso) { gPasos[static_cast<int>(paso)] = Ahora(); }

qint64 MomentoPaso(PasoGrabacion paso) { return gPasos[static_cast<int>(paso)]; }

}  // namespace voucher::guardas
