#include "support/ChequeoGuardado.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"
#include "support/Base.h"

namespace qxtest {

namespace {

// The stored quantities have four decimals; a conversion may leave a rounding of the last one.
constexpr double kTolerancia = 0.0005;

using Fila = std::vector<vb::Variant>;

// The rows of a query on the database object's own connection (a failed query fails the case).
std::vector<Fila> Lee(const BaseTemporal& base, const QString& sql) {
  std::vector<Fila> filas;
  try {
    ado::RecordsetPtr rs = base.conexion().Execute(sql);
    if (!rs || rs->State() != ado::adStateOpen) return filas;
    for (; !rs->Eof(); rs->MoveNext()) {
      Fila f;
      for (int c = 0; c < rs->Fields().Count(); ++c) f.push_back(rs->Fields(c).Value());
      filas.push_back(std::move(f));
    }
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the check of what was stored could not read: " << sql.toStdString() << "\n" << e.what();
  }
  return filas;
}

// Codes are stored fixed-width (an article right-aligned to 25 characters, a unit to 4): they
// compare trimmed and without regard to case, as the engines compare them.
QString Codigo(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v).trimmed().toUpper(); }
std::optional<double> Cantidad(const vb::Variant& v) {
  if (v.IsNull() || v.IsEmpty()) return std::nullopt;
  return vb::CDbl(v);
}
QString Texto(double v) {
  QString t = QString::number(v, 'f', 4);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}
QString Texto(const std::optional<double>& v) { return v ? Texto(*v) : QStringLiteral("<null>"); }
QString Unidad(const QString& u) { return u.isEmpty() ? QStringLiteral("<none>") : u; }
bool Igual(double a, double b) { return std::fabs(a - b) <= kTolerancia; }

// The articles' base units and equivalences, as the masters hold them when the case ends.
class Maestros {
 public:
  explicit Maestros(const BaseTemporal& base) {
    for (const Fila& f : Lee(base, QStringLiteral("SELECT IDARTICULO, IDUNIDAD FROM V_MA_ARTICULOS")))
      base_.insert(Codigo(f[0]), Codigo(f[1]));
    for (const Fila& f : Lee(base, QStringLiteral("SELECT IDARTICULO, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE FROM S_TA_EQUIV"))) {
      const std::optional<double> c = Cantidad(f[3]);
      if (c && *c > 0) coeficientes_.insert(Clave(Codigo(f[0]), Codigo(f[1]), Codigo(f[2])), *c);
    }
  }
  // The article's base unit; `guardada` (the unit a stored row names as its base) for an
  // article the masters do not hold.
  QString Base(const QString& articulo, const QString& guardada) const {
    const QString b = base_.value(articulo);
    return b.isEmpty() ? guardada : b;
  }
  bool Conocido(const QString& articulo) const { return !base_.value(articulo).isEmpty(); }
  // `q` of `unidad` in `destino`; nullopt when no equivalence joins the two units.
  std::optional<double> Convierte(const QString& articulo, double q, const QString& unidad, const QString& destino) const {
    if (unidad.isEmpty() || destino.isEmpty()) return std::nullopt;
    if (unidad == destino) return q;
    if (const auto d = coeficientes_.constFind(Clave(articulo, unidad, destino)); d != coeficientes_.cend()) return q * *d;
    if (const auto r = coeficientes_.constFind(Clave(articulo, destino, unidad)); r != coeficientes_.cend()) return q / *r;
    return std::nullopt;
  }

 private:
  static QString Clave(const QString& a, const QString& u, const QString& e) {
    return a + QLatin1Char('|') + u + QLatin1Char('|') + e;
  }
  QHash<QString, QString> base_;
  QHash<QString, double> coeficientes_;
};

// ---- stock movement rows

struct FilaStock {
  qint64 id = 0;
  QString tc, comprobante, articulo, unidad, unidadBase, lote, serie;
  bool conDeposito = false;
  QString deposito;
  std::optional<double> cantidad, cantidadUd;

  QString Firma() const {
    return QStringList{tc, comprobante, articulo, conDeposito ? deposito : QStringLiteral("<null>"), unidad, unidadBase,
                       Texto(cantidad), Texto(cantidadUd), lote, serie}
        .join(QLatin1Char('|'));
  }
  // What the row adds to its article's balance in its deposit: the base quantity, else the
  // quantity (as the engines' balance triggers count it).
  double Saldo() const { return cantidadUd ? *cantidadUd : cantidad ? *cantidad : 0; }
};

std::vector<FilaStock> LeeStock(const BaseTemporal& base) {
  std::vector<FilaStock> filas;
  for (const Fila& f : Lee(base, QStringLiteral("SELECT ID, TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, IDUNIDAD, IDUNIDADBASE, "
                                                "CANTIDAD, CANTIDADUD, NROLOTE, NROSERIE FROM V_MV_STOCK ORDER BY ID"))) {
    FilaStock s;
    s.id = static_cast<qint64>(vb::CDbl(f[0]));
    s.tc = Codigo(f[1]);
    s.comprobante = Codigo(f[2]);
    s.articulo = Codigo(f[3]);
    s.conDeposito = !f[4].IsNull() && !f[4].IsEmpty();
    s.deposito = Codigo(f[4]);
    s.unidad = Codigo(f[5]);
    s.unidadBase = Codigo(f[6]);
    s.cantidad = Cantidad(f[7]);
    s.cantidadUd = Cantidad(f[8]);
    s.lote = Codigo(f[9]);
    s.serie = Codigo(f[10]);
    filas.push_back(std::move(s));
  }
  return filas;
}

QString ClaveSaldo(const QString& articulo, const QString& deposito) { return articulo + QLatin1Char('|') + deposito; }

ChequeoGuardado::Cantidades SumaMovimientos(const std::vector<FilaStock>& filas) {
  ChequeoGuardado::Cantidades suma;
  for (const FilaStock& s : filas)
    if (s.conDeposito) suma[ClaveSaldo(s.articulo, s.deposito)] += s.Saldo();
  return suma;
}

ChequeoGuardado::Cantidades LeeSaldos(const BaseTemporal& base) {
  ChequeoGuardado::Cantidades saldos;
  for (const Fila& f : Lee(base, QStringLiteral("SELECT IDARTICULO, IDDEPOSITO, CANTIDADUD FROM STK_SALDOS")))
    saldos[ClaveSaldo(Codigo(f[0]), Codigo(f[1]))] += Cantidad(f[2]).value_or(0);
  return saldos;
}

// The finding of one stock row, empty when it holds or cannot be judged.
QString JuzgaStock(const FilaStock& s, const Maestros& m) {
  if (!s.cantidad) return QString();
  QStringList motivos;
  const QString base = m.Base(s.articulo, s.unidadBase);
  // Every row of an article adds its CANTIDADUD to one balance: all must be in the same unit.
  if (m.Conocido(s.articulo) && !s.unidadBase.isEmpty() && s.unidadBase != base)
    motivos << QStringLiteral("IDUNIDADBASE %1 is not the article's base unit %2").arg(s.unidadBase, base);
  const std::optional<double> esperada = m.Convierte(s.articulo, *s.cantidad, s.unidad, base);
  const double ud = s.Saldo();
  // A row of a lot or a series holds that lot's quantity (a series: one) as the lot dialog gave
  // it, in the article's base unit, and stores it in both quantities whatever the line's unit:
  // CANTIDADUD equal to CANTIDAD is that row's own rule, and any other value must still be the
  // conversion.
  const bool deLote = !s.lote.isEmpty() || !s.serie.isEmpty();
  if (esperada && !Igual(ud, *esperada) && !(deLote && Igual(ud, *s.cantidad)))
    motivos << QStringLiteral("expected %1").arg(Texto(*esperada));
  if (motivos.isEmpty()) return QString();
  return QStringLiteral("stock row ID %1 (%2 %3) article %4 CANTIDAD %5 IDUNIDAD %6 CANTIDADUD %7 IDUNIDADBASE %8%9: %10")
      .arg(QString::number(s.id), s.tc, s.comprobante, s.articulo, Texto(s.cantidad), Unidad(s.unidad), Texto(s.cantidadUd),
           Unidad(s.unidadBase),
           deLote ? QStringLiteral(" lot '%1' series '%2'").arg(s.lote, s.serie) : QString(), motivos.join(QStringLiteral("; ")));
}

// ---- what the sources gave

struct Parte {
  QString unidad;
  double cantidad = 0;
  QString de;  // the voucher that took it ("" for a source's own line)
  QString Describe() const {
    return (de.isEmpty() ? QString() : de + QLatin1Char(' ')) + Texto(cantidad) + QLatin1Char(' ') + Unidad(unidad);
  }
};
struct Origen {
  QString tc, comprobante, articulo;
  QString unidadBase;  // what the source's lines name as the base unit
  std::vector<Parte> lineas, tomas;
  QString Firma() const {
    QStringList l, t;
    for (const Parte& c : lineas) l << c.Describe();
    for (const Parte& c : tomas) t << c.Describe();
    l.sort();
    t.sort();
    return l.join(QLatin1Char(',')) + QLatin1Char('/') + t.join(QLatin1Char(','));
  }
};

// Per source voucher and article; only the sources that stand (delivery notes, orders and
// budgets not annulled) and what the standing vouchers took of them.
QMap<QString, Origen> LeeOrigenes(const BaseTemporal& base) {
  static const QSet<QString> kTipos{QStringLiteral("RM"), QStringLiteral("NP"), QStringLiteral("PR")};
  QMap<QString, Origen> origenes;
  QSet<QString> enPie;  // the source vouchers that stand, "TC|IDCOMPROBANTE"
  for (const Fila& f : Lee(base, QStringLiteral("SELECT I.TC, I.IDCOMPROBANTE, I.IDARTICULO, I.IDUNIDAD, I.IDUNIDADBASE, I.CANTIDAD "
                                                "FROM V_MV_CPTEINSUMOS I INNER JOIN V_MV_CPTE C ON C.TC = I.TC AND "
                                                "C.IDCOMPROBANTE = I.IDCOMPROBANTE AND C.IDCOMPLEMENTO = I.IDCOMPLEMENTO "
                                                "WHERE C.ANULADA = 0"))) {
    const QString tc = Codigo(f[0]);
    if (!kTipos.contains(tc)) continue;
    const QString cpte = Codigo(f[1]), art = Codigo(f[2]);
    enPie.insert(tc + QLatin1Char('|') + cpte);
    Origen& o = origenes[tc + QLatin1Char('|') + cpte + QLatin1Char('|') + art];
    o.tc = tc;
    o.comprobante = cpte;
    o.articulo = art;
    if (o.unidadBase.isEmpty()) o.unidadBase = Codigo(f[4]);
    o.lineas.push_back({Codigo(f[3]), Cantidad(f[5]).value_or(0), QString()});
  }
  for (const Fila& f : Lee(base, QStringLiteral("SELECT TCO_ORIGEN, IDCOMPROBANTEORIGEN, IDARTICULO, IDUNIDAD, CANTIDAD, TC, "
                                                "IDCOMPROBANTE FROM VT_V_MV_INSUMOS_APLICADOS"))) {
    const QString tc = Codigo(f[0]), cpte = Codigo(f[1]), art = Codigo(f[2]);
    if (!enPie.contains(tc + QLatin1Char('|') + cpte)) continue;
    Origen& o = origenes[tc + QLatin1Char('|') + cpte + QLatin1Char('|') + art];
    o.tc = tc;
    o.comprobante = cpte;
    o.articulo = art;
    o.tomas.push_back({Codigo(f[3]), Cantidad(f[4]).value_or(0), Codigo(f[5]) + QLatin1Char(' ') + Codigo(f[6])});
  }
  return origenes;
}

// The finding of one source voucher's article, empty when it holds or cannot be judged (a
// quantity in a unit with no equivalence to the base one).
QString JuzgaOrigen(const Origen& o, const Maestros& m) {
  if (o.tomas.empty()) return QString();
  const QString base = m.Base(o.articulo, o.unidadBase);
  double tenia = 0, tomado = 0;
  for (const Parte& c : o.lineas) {
    const std::optional<double> q = m.Convierte(o.articulo, c.cantidad, c.unidad, base);
    if (!q) return QString();
    tenia += *q;
  }
  for (const Parte& c : o.tomas) {
    const std::optional<double> q = m.Convierte(o.articulo, c.cantidad, c.unidad, base);
    if (!q) return QString();
    tomado += *q;
  }
  // A source of negative lines (goods coming back) gives negative quantities.
  const double signo = tenia < 0 ? -1 : 1;
  if (signo * tomado <= signo * tenia + kTolerancia) return QString();
  QStringList lineas, tomas;
  for (const Parte& c : o.lineas) lineas << c.Describe();
  for (const Parte& c : o.tomas) tomas << c.Describe();
  return QStringLiteral("source %1 %2 article %3 held %4 and gave %5 (base unit %6); its lines [%7]; taken by [%8]")
      .arg(o.tc, o.comprobante, o.articulo, Texto(tenia), Texto(tomado), Unidad(base),
           lineas.isEmpty() ? QStringLiteral("none of the article") : lineas.join(QStringLiteral(", ")),
           tomas.join(QStringLiteral(", ")));
}

}  // namespace

ChequeoGuardado::ChequeoGuardado(const BaseTemporal& base) : base_(&base) {
  const std::vector<FilaStock> filas = LeeStock(base);
  for (const FilaStock& s : filas) stock_.insert(s.id, s.Firma());
  movimientos_ = SumaMovimientos(filas);
  saldos_ = LeeSaldos(base);
  const QMap<QString, Origen> origenes = LeeOrigenes(base);
  for (auto o = origenes.cbegin(); o != origenes.cend(); ++o) origenes_.insert(o.key(), o->Firma());
}

QStringList ChequeoGuardado::Hallazgos() const {
  QStringList hallazgos;
  const Maestros m(*base_);

  // 1. The stock rows written or changed during the case.
  const std::vector<FilaStock> filas = LeeStock(*base_);
  for (const FilaStock& s : filas) {
    const auto antes = stock_.constFind(s.id);
    if (antes != stock_.cend() && *antes == s.Firma()) continue;
    const QString h = JuzgaStock(s, m);
    if (!h.isEmpty()) hallazgos << h;
  }

  // 2. The sources whose lines or takings changed during the case.
  const QMap<QString, Origen> origenes = LeeOrigenes(*base_);
  for (auto o = origenes.cbegin(); o != origenes.cend(); ++o) {
    const auto antes = origenes_.constFind(o.key());
    if (antes != origenes_.cend() && *antes == o->Firma()) continue;
    const QString h = JuzgaOrigen(*o, m);
    if (!h.isEmpty()) hallazgos << h;
  }

  // 3. The balances against their movements, as both changed during the case.
  const Cantidades movimientos = SumaMovimientos(filas);
  const Cantidades saldos = LeeSaldos(*base_);
  QStringList claves = saldos.keys() + saldos_.keys() + movimientos.keys() + movimientos_.keys();
  claves.removeDuplicates();
  claves.sort();
  for (const QString& clave : claves) {
    const double saldoAntes = saldos_.value(clave), saldoDespues = saldos.value(clave);
    const double cambioSaldo = saldoDespues - saldoAntes;
    const double cambioMovimientos = movimientos.value(clave) - movimientos_.value(clave);
    if (Igual(cambioSaldo, cambioMovimientos)) continue;
    hallazgos << QStringLiteral("stock balance article %1 deposit %2: STK_SALDOS %3 -> %4 (change %5), its movements changed by %6")
                     .arg(clave.section(QLatin1Char('|'), 0, 0), Unidad(clave.section(QLatin1Char('|'), 1, 1)),
                          Texto(saldoAntes), Texto(saldoDespues), Texto(cambioSaldo), Texto(cambioMovimientos));
  }
  return hallazgos;
}

void ChequeoGuardado::Verifica() const {
  const QStringList h = Hallazgos();
  if (h.isEmpty()) return;
  ADD_FAILURE() << "what the case stored does not hold (" << h.size() << "):\n  " << h.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace qxtest
