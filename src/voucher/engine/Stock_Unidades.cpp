// The Stock module's units: the base unit of an article, the equivalence between two of its
// units, the two quantity conversions and the coefficient applied to an amount.
#include <QHash>
#include <QList>
#include <optional>

#include "data/DB_Dll.h"
#include "lookup/maestros/Articulos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/Stock.h"

namespace Stock {

namespace {

using vb::Igual;

// One S_TA_EQUIV row of the article: one IDUNIDAD is `coeficiente` IDUNIDAD_EQUIV.
struct FilaEquivalencia {
  QString unidad;
  QString equivalente;
  // Greater than 0 in each stored row, because AgregaFila drops the others. Fila can therefore use
  // 0 for no row, and Busca can divide by it.
  double coeficiente = 0;
};

// What one read of the article tells: whether it exists, its base unit and its rows.
struct UnidadesArticulo {
  bool existe = false;
  QString base;
  QList<FilaEquivalencia> filas;
};

// One row of a units read into what it tells of its article.
void AgregaFila(UnidadesArticulo& u, ado::Recordset& rs) {
  // Takes both kinds of row the units query returns: the article's own row carries only UDBASE,
  // and an equivalence row carries only the unit pair and its coefficient.
  u.existe = true;
  const QString base = vb::Trim(maestros::Campo(rs, QStringLiteral("UDBASE")));
  // Equivalence rows come with a null UDBASE, and UNION ALL promises no order, so a blank must not
  // overwrite a base unit already found.
  if (!base.isEmpty()) u.base = base;
  const QString unidad = vb::Trim(maestros::Campo(rs, QStringLiteral("IDUNIDAD")));
  const double c = util::TextoANumero(maestros::Campo(rs, QStringLiteral("COEFICIENTE")));
  if (!unidad.isEmpty() && c > 0)
    u.filas.append({unidad, vb::Trim(maestros::Campo(rs, QStringLiteral("IDUNIDAD_EQUIV"))), c});
}

// The units read for many articles at once (LeeUnidadesArticulos), by trimmed article code,
// valid for one run of the main connection's read memo.
struct UnidadesLeidas {
  quint64 corrida = 0;
  QHash<QString, UnidadesArticulo> porArticulo;
};

UnidadesLeidas& Leidas() {
  static UnidadesLeidas l;
  return l;
}

// Answers from the rows LeeUnidadesArticulos read, if they belong to the current memo run and
// include the article; otherwise it queries that article alone. `rutina` is only the name given to
// the error handler.
UnidadesArticulo LeeUnidades(const QString& IdArticulo, const QString& rutina) {
  data::DB_Dll& db = maestros::Principal();
  const UnidadesLeidas& l = Leidas();
  if (l.corrida != 0 && l.corrida == db.gCnn.ReadMemoRun()) {
    const auto it = l.porArticulo.constFind(vb::Trim(IdArticulo));
    if (it != l.porArticulo.cend()) return *it;
  }
  UnidadesArticulo u;
  data::CorrerPaso(
      [&] {
        // Starting from nothing inside the step means that running the step again cannot add the
        // same rows twice.
        u = UnidadesArticulo{};
        ado::Recordset rs;
        maestros::Abrir(db, ConsultaUnidadesArticulo(db, IdArticulo), rs);
        while (maestros::HayFila(rs)) {
          AgregaFila(u, rs);
          rs.MoveNext();
        }
        db.CierraRecordset(rs);
        return true;
      },
      voucher::ManejadorDb(rutina));
  return u;
}

// The coefficient of the row from unit `de` to unit `a` (0: none).
double Fila(const UnidadesArticulo& u, const QString& de, const QString& a) {
  for (const FilaEquivalencia& f : u.filas)
    if (Igual(f.unidad, de) && Igual(f.equivalente, a)) return f.coeficiente;
  return 0;
}

// The search over the rows already read: direct pair, reverse pair, and for the kilogram unit
// the way through the base unit (whose inner searches never take that way again).
EquivalenciaUnidad Busca(const UnidadesArticulo& u, const QString& a, const QString& b) {
  // The operator returned turns a quantity in `a` into one in `b`. With a row saying one BOX is 12
  // UN, going from UN to BOX gives 12 with "/", and going from BOX to UN gives 12 with "*". When
  // both rows exist, the one from `b` to `a` wins.
  if (const double c = Fila(u, b, a); c > 0) return {c, QStringLiteral("/")};
  if (const double c = Fila(u, a, b); c > 0) return {c, QStringLiteral("*")};
  const QString kg = vb::Trim(session::EstadoConfiguracion::Actual().UnidadMedidaKG);
  // Only a kilogram unit in `a` takes this route, not one in `b`. The tests on the base unit also
  // end the recursion: the first inner search starts from a unit that is not the kilogram, and the
  // second has the base unit as its target.
  if (!kg.isEmpty() && Igual(a, kg) && !u.base.isEmpty() && !Igual(u.base, b) && !Igual(u.base, a)) {
    const EquivalenciaUnidad baseAB = Busca(u, u.base, b);
    if (baseAB.Coeficiente > 0) {
      const EquivalenciaUnidad kgABase = Busca(u, kg, u.base);
      if (kgABase.Coeficiente > 0) {
        const auto multiplicador = [](const EquivalenciaUnidad& e) {
          return e.Operador == QLatin1String("*") ? e.Coeficiente : 1 / e.Coeficiente;
        };
        // Both legs are brought to multipliers before they are joined. If one BOX is 12 UN, one UN
        // is 0.5 KG and UN is the base, KG to BOX is 1/12 times 2, that is 1/6: a kilogram is 2
        // UN, a sixth of a BOX.
        return {multiplicador(baseAB) * multiplicador(kgABase), QStringLiteral("*")};
      }
    }
  }
  return {};
}

// Rounds to four decimals by passing through Currency, which holds no more than that.
double Redondea4(double x) { return vb::Currency::FromDouble(x).ToDouble(); }

}  // namespace

QString ConsultaUnidadesArticulo(data::DB_Dll& db, const QString& IdArticulo) {
  const QString codigo = db.SQLValue(util::CodigoSQL(vb::Trim(IdArticulo), 25));
  // The column names of a union come from its first SELECT, so the second one must keep the same
  // column order for AgregaFila to find its values.
  return QStringLiteral("SELECT IDUNIDAD AS UDBASE, NULL AS IDUNIDAD, NULL AS IDUNIDAD_EQUIV, NULL AS COEFICIENTE "
                        "FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
         codigo +
         QStringLiteral(" UNION ALL SELECT NULL, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE FROM S_TA_EQUIV with(nolock) "
                        "WHERE IDARTICULO = ") +
         codigo;
}

namespace {

// The trimmed codes, each once, in their order.
QStringList Claves(const QStringList& IdArticulos) { return util::DistintosSinBlancos(IdArticulos); }

}  // namespace

QString ConsultaUnidadesArticulos(data::DB_Dll& db, const QStringList& IdArticulos) {
  QStringList literales;
  for (const QString& c : Claves(IdArticulos)) literales << db.SQLValue(util::CodigoSQL(c, 25));
  // An IN list with nothing in it is not valid SQL, so a list without codes gives an empty text
  // instead of a statement.
  if (literales.isEmpty()) return QString();
  const QString en = QStringLiteral(" IN (") + literales.join(QStringLiteral(", ")) + QLatin1Char(')');
  return QStringLiteral("SELECT IDARTICULO, IDUNIDAD AS UDBASE, NULL AS IDUNIDAD, NULL AS IDUNIDAD_EQUIV, "
                        "NULL AS COEFICIENTE FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO") +
         en +
         QStringLiteral(" UNION ALL SELECT IDARTICULO, NULL, IDUNIDAD, IDUNIDAD_EQUIV, COEFICIENTE "
                        "FROM S_TA_EQUIV with(nolock) WHERE IDARTICULO") +
         en;
}

// Reads the units of a list of articles in one query for LeeUnidades to use. The previous table is
// dropped at once, so leaving early for lack of a memo run or of codes, or after an unexpected
// code, makes LeeUnidades query each article by itself.
void LeeUnidadesArticulos(const QStringList& IdArticulos) {
  data::DB_Dll& db = maestros::Principal();
  UnidadesLeidas& l = Leidas();
  l = UnidadesLeidas{};
  const quint64 corrida = db.gCnn.ReadMemoRun();
  if (corrida == 0) return;
  const QStringList claves = Claves(IdArticulos);
  if (claves.isEmpty()) return;
  const QString sql = ConsultaUnidadesArticulos(db, claves);
  QHash<QString, UnidadesArticulo> leidas;
  bool valido = true;
  data::CorrerPaso(
      [&] {
        valido = true;
        leidas.clear();
        // An article with neither a row nor equivalences still gets an entry, so LeeUnidades does
        // not query it again.
        for (const QString& c : claves) leidas.insert(c, {});
        ado::Recordset rs;
        maestros::Abrir(db, sql, rs);
        while (maestros::HayFila(rs)) {
          const auto it = leidas.find(vb::Trim(maestros::Campo(rs, QStringLiteral("IDARTICULO"))));
          // A row under a code not asked as it stands (an engine that compares codes more loosely):
          // nothing read together is kept, and each article is read when asked.
          if (it == leidas.end()) valido = false;
          else AgregaFila(*it, rs);
          rs.MoveNext();
        }
        db.CierraRecordset(rs);
        return true;
      },
      voucher::ManejadorDb(QStringLiteral("IdArticuloTieneEquivalencias")));
  if (!valido) return;
  l.corrida = corrida;
  l.porArticulo = std::move(leidas);
}

QString ConsultaUnidadArticulo(data::DB_Dll& db, const QString& IdArticulo) {
  // The article's row as the article lookup reads it: a row the lookup read is not read again.
  return ModGlobal::ConsultaArticulo(db, IdArticulo);
}

// Gives a blank when the article has no row. Unlike the other reads here it runs outside
// CorrerPaso and sets up no error handler of its own.
QString ObtieneUnidadArticulo(const QString& IdArticulo) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, ConsultaUnidadArticulo(db, IdArticulo), rs);
  const QString unidad = maestros::HayFila(rs) ? vb::Trim(maestros::Campo(rs, QStringLiteral("IDUNIDAD"))) : QString();
  db.CierraRecordset(rs);
  return unidad;
}

// Finds how to turn a quantity in `UnidadA` into one in `UnidadB`. A blank `UnidadB` is replaced
// by the article's base unit and handed back to the caller. A false result has two meanings: with
// `SinUnidad` set there was no unit to compare with, otherwise the two units have no equivalence.
bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadA, QString& Operador,
                                  QString& UnidadB, double& Coeficiente, bool& SinUnidad) {
  Coeficiente = 0;
  Operador.clear();
  SinUnidad = false;
  const UnidadesArticulo u = LeeUnidades(IdArticulo, QStringLiteral("IdArticuloTieneEquivalencias"));
  const QString b = vb::Trim(UnidadB).isEmpty() ? u.base : UnidadB;
  if (vb::Trim(b).isEmpty()) {
    SinUnidad = true;
    return false;
  }
  UnidadB = b;
  const EquivalenciaUnidad e = Busca(u, vb::Trim(UnidadA), vb::Trim(b));
  Coeficiente = e.Coeficiente;
  Operador = e.Operador;
  return e.Coeficiente > 0;
}

namespace {

// The quantity combined with the equivalence between units `a` and `b` of the article (multiplied
// for "*", divided for "/"; `inverso`: the other way round; 0 for another operator); nothing
// without an equivalence.
std::optional<double> Combina(const QString& IdArticulo, const QString& a, const QString& b, double Cantidad, bool inverso) {
  // A copy, because the search writes the base unit into it when `b` is blank.
  QString unidadB = b;
  QString operador;
  double c = 0;
  bool sinUnidad = false;
  if (!IdArticuloTieneEquivalencias(IdArticulo, a, operador, unidadB, c, sinUnidad)) return std::nullopt;
  // From here on `c` is greater than 0, so neither division can be by zero.
  if (operador == QLatin1String(inverso ? "/" : "*")) return Cantidad * c;
  if (operador == QLatin1String(inverso ? "*" : "/")) return Cantidad / c;
  return 0.0;
}

}  // namespace

// Gives 0 when the units have no equivalence, and otherwise rounds to four decimals. A caller that
// must tell a missing equivalence from a zero quantity has to check `Cantidad` itself.
double ConvierteCantidadUnidad(const QString& IdArticulo, const QString& UnidadOrigen, double Cantidad,
                               const QString& UnidadDestino) {
  if (Cantidad == 0) return 0;
  if (Igual(vb::Trim(UnidadDestino), vb::Trim(UnidadOrigen))) return Cantidad;
  // The search goes from destination to origin, and `inverso` turns the operator round. With one
  // BOX equal to 12 UN, 24 UN into BOX finds 12 with "*" and divides, giving 2. Asking in this
  // direction also means that the route through the base unit serves a kilogram destination.
  return Redondea4(Combina(IdArticulo, UnidadDestino, UnidadOrigen, Cantidad, true).value_or(0));
}

// Differs from ConvierteCantidadUnidad in three ways: the destination comes before the origin in
// the arguments, the result is not rounded, and without an equivalence the quantity comes back
// unchanged instead of 0.
double ConvierteCantidadUnidadCy(const QString& IdArticulo, const QString& UnidadDestino, double Cantidad,
                                 const QString& UnidadOrigen) {
  if (Cantidad == 0) return 0;
  if (Igual(vb::Trim(UnidadOrigen), vb::Trim(UnidadDestino))) return Cantidad;
  // Here the search starts from the origin, so the route through the base unit serves a kilogram
  // origin.
  return Combina(IdArticulo, UnidadOrigen, UnidadDestino, Cantidad, false).value_or(Cantidad);
}

// A zero coefficient leaves the amount as it is, but a nonzero one with a blank or unknown
// operator gives 0. The quantity functions below differ: they read a blank operator as "*".
vb::Currency AplicaCoeficiente(vb::Currency Valor, const QString& Operador, double Coeficiente) {
  if (Valor == vb::Currency() || Coeficiente == 0) return Valor;
  const QString op = vb::Trim(Operador);
  if (op == QLatin1String("*")) return vb::Currency::FromDouble(Valor.ToDouble() * Coeficiente);
  if (op == QLatin1String("/")) return vb::Currency::FromDouble(Valor.ToDouble() / Coeficiente);
  return vb::Currency();
}

// Tells how many base units one `Unidad` is: 12 with "*" gives 12, and 4 with "/" gives 0.25. It
// falls back to 1 when there is no base unit, the units are the same, the coefficient is not
// positive or the operator is unknown.
double UnidadesBasePorUnidad(const QString& Unidad, const QString& UnidadBase, double Coeficiente, const QString& Operador) {
  const QString base = vb::Trim(UnidadBase);
  if (base.isEmpty() || Igual(vb::Trim(Unidad), base) || !(Coeficiente > 0)) return 1;
  const QString op = vb::Trim(Operador);
  if (op == QLatin1String("/")) return 1 / Coeficiente;
  return op.isEmpty() || op == QLatin1String("*") ? Coeficiente : 1;
}

double EnUnidadBase(double Cantidad, const QString& Unidad, const QString& UnidadBase, double Coeficiente,
                    const QString& Operador) {
  const QString base = vb::Trim(UnidadBase);
  if (vb::Trim(Operador) == QLatin1String("/") && !base.isEmpty() && !Igual(vb::Trim(Unidad), base) && Coeficiente > 0) {
    // Divides directly instead of multiplying by the reciprocal, which is itself rounded: in
    // doubles, 49 times 1/49 falls just short of 1, while 49 / 49 is exactly 1.
    return Cantidad / Coeficiente;
  }
  return Cantidad * UnidadesBasePorUnidad(Unidad, UnidadBase, Coeficiente, Operador);
}

// The base quantity rounded to four decimals: 10 with coefficient 3 and "/" gives 3.3333.
double CantidadEnUnidadBase(double Cantidad, const QString& Unidad, const QString& UnidadBase, double Coeficiente,
                            const QString& Operador) {
  return vb::Currency::FromDouble(EnUnidadBase(Cantidad, Unidad, UnidadBase, Coeficiente, Operador)).ToDouble();
}

// Undoes EnUnidadBase under the same fallbacks, without rounding. Starting from a quantity
// CantidadEnUnidadBase has rounded, the original may not return: 3.3333 with 3 and "/" gives
// 9.9999, not 10.
double CantidadDesdeUnidadBase(double EnBase, const QString& Unidad, const QString& UnidadBase, double Coeficiente,
                               const QString& Operador) {
  const QString base = vb::Trim(UnidadBase);
  if (base.isEmpty() || Igual(vb::Trim(Unidad), base) || !(Coeficiente > 0)) return EnBase;
  const QString op = vb::Trim(Operador);
  if (op == QLatin1String("/")) return EnBase * Coeficiente;
  return op.isEmpty() || op == QLatin1String("*") ? EnBase / Coeficiente : EnBase;
}

QString OperadorLineaGuardada(const QString& IdArticulo, const QString& Unidad, const QString& UnidadBase) {
  const QString unidad = vb::Trim(Unidad), base = vb::Trim(UnidadBase);
  if (base.isEmpty() || unidad.isEmpty() || Igual(unidad, base)) return QStringLiteral("*");
  const UnidadesArticulo u = LeeUnidades(IdArticulo, QStringLiteral("OperadorLineaGuardada"));
  // A row from the base unit to the line's unit says how many of that unit make one base unit, so
  // the quantity is divided. If one UN is 0.5 KG, 3 KG are 3 / 0.5, that is 6 UN. Without such a
  // row the operator is "*".
  return Fila(u, base, unidad) > 0 ? QStringLiteral("/") : QStringLiteral("*");
}

QString CantidadBaseSQL(const QString& cantidad, const QString& alias) {
  const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
  // The quantity stands in parentheses because it may be an expression, and it appears in both
  // branches. A null UDDIVIDE leaves it as it is; 10 with UDMULTIPLICA 1 and UDDIVIDE 4 gives 2.5.
  // Passing both texts in one arg call keeps a percent mark inside `cantidad` from being taken for
  // a placeholder.
  return QStringLiteral("CASE WHEN %2UDDIVIDE IS NULL THEN (%1) ELSE (%1) * %2UDMULTIPLICA / %2UDDIVIDE END").arg(cantidad, a);
}

namespace {
// The unit, base unit, coefficient and operator of an article row.
struct UnidadFila {
  QString unidad, base, operador;
  double coeficiente = 0;
};
UnidadFila DeFila(const ui::FlexGrid& g, int fila) {
  UnidadFila u;
  u.unidad = g.TextMatrix(fila, ColArticulos::UD);
  u.base = g.TextMatrix(fila, ColArticulos::AuxIdUnidadBase);
  u.coeficiente = util::TextoANumero(g.TextMatrix(fila, ColArticulos::AuxCoeficiente));
  u.operador = g.TextMatrix(fila, ColArticulos::AuxTipoCoeficiente);
  return u;
}
}  // namespace

double UnidadesBasePorUnidadFila(const ui::FlexGrid& Articulos, int fila) {
  const UnidadFila u = DeFila(Articulos, fila);
  return UnidadesBasePorUnidad(u.unidad, u.base, u.coeficiente, u.operador);
}

double CantidadBaseFila(const ui::FlexGrid& Articulos, int fila) {
  return CantidadBaseFila(Articulos, fila, util::TextoANumero(Articulos.TextMatrix(fila, ColArticulos::Cantidad)));
}

// Takes the quantity from the caller and only the unit data from the row, so a quantity other than
// the one in the grid can be converted the same way.
double CantidadBaseFila(const ui::FlexGrid& Articulos, int fila, double Cantidad) {
  const UnidadFila u = DeFila(Articulos, fila);
  return CantidadEnUnidadBase(Cantidad, u.unidad, u.base, u.coeficiente, u.operador);
}

}  // namespace Stock
