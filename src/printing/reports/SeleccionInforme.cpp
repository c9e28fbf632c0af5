/*
 * Translates the selection formula and the order fields of a report into SQL conditions and field
 * lists, and reads "name = 'value'" texts into a map. ConvierteSeleccion and ConvierteOrden accept
 * a small grammar and share LeeCampo for the "{TABLE.FIELD}" references. Whatever does not fit it
 * ends in Falla, which raises an error, so a condition that is not understood is never dropped to
 * leave a wider selection. LeeFormulas is lenient instead and skips the entries it cannot use.
 */
#include "printing/reports/SeleccionInforme.h"

#include "data/DB_Dll.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace printing {

namespace {

// Does not return, and the parsers depend on that: they read the next character straight after a
// check that ended here.
[[noreturn]] void Falla(const QString& formula, const QString& motivo) {
  vb::Raise(kErrorSeleccion, QStringLiteral("ImpresorReportes"),
            QStringLiteral("La formula de seleccion no se puede aplicar (") + motivo + QStringLiteral("): ") + formula);
}

// Names are written into the SQL as they are, not as quoted values, so only letters, digits and
// underscores pass, with blanks just for fields.
bool EsNombre(const QString& s, bool conBlancos) {
  if (s.isEmpty()) return false;
  if (!(s[0].isLetter() || s[0] == QLatin1Char('_'))) return false;
  for (const QChar c : s)
    if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || (conBlancos && c == QLatin1Char(' ')))) return false;
  return true;
}

// "{TABLA.CAMPO}" from position i (at the "{"); i ends after the "}".
CampoInforme LeeCampo(const QString& f, int& i, const QString& formula) {
  const int fin = f.indexOf(QLatin1Char('}'), i);
  if (fin < 0) Falla(formula, QStringLiteral("falta }"));
  const QString dentro = f.mid(i + 1, fin - i - 1);
  i = fin + 1;
  // Split at the first point; in "{A.B.C}" the field would be "B.C", which EsNombre then refuses.
  const int punto = dentro.indexOf(QLatin1Char('.'));
  if (punto < 0) Falla(formula, QStringLiteral("campo sin tabla"));
  CampoInforme c;
  // Upper case, because the alias lookup and the list of tables compare the name exactly. The
  // field keeps its case.
  c.tabla = dentro.left(punto).trimmed().toUpper();
  c.campo = dentro.mid(punto + 1).trimmed();
  if (!EsNombre(c.tabla, false) || !EsNombre(c.campo, true)) Falla(formula, QStringLiteral("nombre no valido"));
  return c;
}

void SaltaBlancos(const QString& f, int& i) {
  while (i < f.size() && f[i].isSpace()) ++i;
}

}  // namespace

QString CampoInforme::Sql(const QString& tablaSql) const {
  // A field with a blank needs brackets: table X and field "FECHA ALTA" give X.[FECHA ALTA].
  return (tablaSql.isEmpty() ? tabla : tablaSql) + QLatin1Char('.') + (campo.contains(QLatin1Char(' ')) ? QLatin1Char('[') + campo + QLatin1Char(']') : campo);
}

QHash<QString, QString> LeeFormulas(const QStringList& formulas) {
  QHash<QString, QString> r;
  for (const QString& f : formulas) {
    const int igual = f.indexOf(QLatin1Char('='));
    if (igual < 0) continue;
    const QString nombre = f.left(igual).trimmed().toUpper();
    if (nombre.isEmpty()) continue;
    // From the first quote after "=" to the last one of the text, so an inner apostrophe survives:
    // "Encabezado = 'D'Or'" gives ENCABEZADO with D'Or. Without two quotes the trimmed rest is
    // taken, and a repeated name keeps its last value.
    const int a = f.indexOf(QLatin1Char('\''), igual);
    const int b = f.lastIndexOf(QLatin1Char('\''));
    r.insert(nombre, a >= 0 && b > a ? f.mid(a + 1, b - a - 1) : f.mid(igual + 1).trimmed());
  }
  return r;
}

// Reads the formula once from left to right, switching between expecting a condition and expecting
// a connector. A blank formula gives an empty condition. With `alias`, each table must have an
// entry there and is written under that name; without it the tables keep their own names.
SeleccionInforme ConvierteSeleccion(const QString& formula, const data::DB_Dll& db,
                                    const QHash<QString, QString>* alias, bool articuloEnFilasIN) {
  SeleccionInforme s;
  const QString& f = formula;
  int i = 0;
  int abiertos = 0;
  bool esperaCondicion = true;  // a condition or "(" comes next; else AND / OR / ")"
  while (true) {
    SaltaBlancos(f, i);
    if (i >= f.size()) break;
    const QChar c = f[i];
    if (esperaCondicion) {
      if (c == QLatin1Char('(')) {
        // Any parenthesis clears the flag, even one that changes nothing, and so does an OR: it
        // marks a plain chain of ANDs.
        s.soloY = false;
        s.condicion += QLatin1Char('(');
        ++abiertos;
        ++i;
        continue;
      }
      if (c != QLatin1Char('{')) Falla(formula, QStringLiteral("se esperaba {TABLA.CAMPO}"));
      const CampoInforme campo = LeeCampo(f, i, formula);
      SaltaBlancos(f, i);
      if (i >= f.size() || f[i] != QLatin1Char('=')) Falla(formula, QStringLiteral("se esperaba ="));
      ++i;
      SaltaBlancos(f, i);
      if (i >= f.size()) Falla(formula, QStringLiteral("falta el valor"));
      QString literal;
      if (f[i] == QLatin1Char('\'')) {
        QString texto;
        ++i;
        while (true) {
          if (i >= f.size()) Falla(formula, QStringLiteral("texto sin cerrar"));
          if (f[i] == QLatin1Char('\'')) {
            // Two quotes in a row stand for one inside the text: 'D''Or' is read as D'Or, and
            // SQLValue then writes the value as a SQL literal.
            if (i + 1 < f.size() && f[i + 1] == QLatin1Char('\'')) {
              texto += QLatin1Char('\'');
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          texto += f[i++];
        }
        literal = db.SQLValue(vb::Variant(texto), QStringLiteral("'"));
      } else {
        const int desde = i;
        if (f[i] == QLatin1Char('-')) ++i;
        while (i < f.size() && (f[i].isDigit() || f[i] == QLatin1Char('.'))) ++i;
        bool ok = false;
        // The scan lets several points or a lone "-" through; this conversion is what refuses
        // "1.2.3".
        const double v = f.mid(desde, i - desde).toDouble(&ok);
        if (!ok) Falla(formula, QStringLiteral("valor no valido"));
        literal = db.SQLValue(vb::Variant(v), QStringLiteral("@"));
      }
      QString tablaSql;
      if (alias) {
        tablaSql = alias->value(campo.tabla);
        if (tablaSql.isEmpty()) Falla(formula, QStringLiteral("tabla fuera del informe"));
      }
      // The article may also stand in COLUMNA1 of an 'IN' row, so either place matches. The outer
      // parentheses keep the added OR from reaching into a neighbouring AND.
      if (articuloEnFilasIN && campo.tabla == QLatin1String("AUX_MV_CPTE") &&
          campo.campo.compare(QLatin1String("IDARTICULO"), Qt::CaseInsensitive) == 0) {
        const QString t = tablaSql.isEmpty() ? campo.tabla : tablaSql;
        s.condicion += QStringLiteral("(") + campo.Sql(tablaSql) + QStringLiteral(" = ") + literal + QStringLiteral(" OR (") + t +
                       QStringLiteral(".TIPO = 'IN' AND ") + t + QStringLiteral(".COLUMNA1 = ") + literal + QStringLiteral("))");
      } else {
        s.condicion += campo.Sql(tablaSql) + QStringLiteral(" = ") + literal;
      }
      // Kept apart in its plain form: the table's own name, without the alias or the 'IN'
      // alternative.
      s.condiciones.append(campo.Sql() + QStringLiteral(" = ") + literal);
      if (!s.tablas.contains(campo.tabla)) s.tablas.append(campo.tabla);
      s.campos.append(campo);
      esperaCondicion = false;
      continue;
    }
    // Reached only after a complete condition, so "()" is refused. The state stays as it is, and
    // another ")" or a connector may follow.
    if (c == QLatin1Char(')')) {
      if (abiertos == 0) Falla(formula, QStringLiteral("parentesis sin abrir"));
      --abiertos;
      s.condicion += QLatin1Char(')');
      ++i;
      continue;
    }
    int fin = i;
    while (fin < f.size() && f[fin].isLetter()) ++fin;
    // The word ends at the first character that is not a letter, so "AND{" needs no blank; a
    // character that starts no word gives an empty one and fails.
    const QString palabra = f.mid(i, fin - i).toUpper();
    if (palabra != QLatin1String("AND") && palabra != QLatin1String("OR"))
      Falla(formula, QStringLiteral("se esperaba AND u OR"));
    if (palabra == QLatin1String("OR")) s.soloY = false;
    s.condicion += QLatin1Char(' ') + palabra + QLatin1Char(' ');
    i = fin;
    esperaCondicion = true;
  }
  if (abiertos != 0) Falla(formula, QStringLiteral("parentesis sin cerrar"));
  // Still expecting a condition here means the formula ended in AND or OR; the second test lets
  // the blank formula pass.
  if (esperaCondicion && !s.condicion.isEmpty()) Falla(formula, QStringLiteral("falta una condicion"));
  return s;
}

// "+{V_Mv_CpteInsumos.Id}" gives the table V_MV_CPTEINSUMOS and the field Id. The entries keep
// their sequence, blank ones are skipped, and "-" marks a descending field.
QList<OrdenInforme> ConvierteOrden(const QStringList& campos) {
  QList<OrdenInforme> r;
  for (const QString& texto : campos) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) continue;
    OrdenInforme o;
    if (t[0] == QLatin1Char('-')) o.descendente = true;
    else if (t[0] != QLatin1Char('+')) Falla(t, QStringLiteral("campo de orden sin + ni -"));
    int i = 1;
    while (i < t.size() && t[i].isSpace()) ++i;
    if (i >= t.size() || t[i] != QLatin1Char('{')) Falla(t, QStringLiteral("se esperaba {TABLA.CAMPO}"));
    o.campo = LeeCampo(t, i, t);
    while (i < t.size() && t[i].isSpace()) ++i;
    // One field to an entry: anything after the "}" other than blanks is an error.
    if (i != t.size()) Falla(t, QStringLiteral("texto de mas"));
    r.append(o);
  }
  return r;
}

}  // namespace printing
