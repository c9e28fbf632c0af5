// DB_Dll: SQL literals and the field-type predicates.
#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"

namespace data {

QString DB_Dll::SQLValue(const vb::Variant& Valor, const QString& Tipo) const {
  // The kind is one character ("@" a number, "'" a text); compared as such, at every value.
  const QChar clase = Tipo.size() == 1 ? Tipo.front() : QChar();
  if (clase == u'@') {
    // A number SQL Server reads whatever the regional settings: a point, no grouping, at most
    // four decimals (the value passes through the money type), 0 for Null.
    // Numbers convert directly (an amount beyond the money range is refused, never read as 0);
    // any other value is read from its text.
    vb::Currency importe;
    if (Valor.IsNumeric()) {
      importe = util::TextoAImporte(Valor);
    } else if (!Valor.IsNull()) {
      importe = util::TextoAImporte(vb::CStr(Valor));
    }
    return importe.ToInvariantText();
  }
  const bool texto = clase == u'\'';
  if (Valor.IsNull()) return QStringLiteral("NULL");
  QString valor = vb::CStr(Valor);
  // One reading of the text: its quotes counted, a NUL looked for.
  const QChar comilla(u'\'');
  qsizetype comillas = 0;
  bool nulo = false;
  for (const QChar c : std::as_const(valor)) {
    if (c == comilla) {
      ++comillas;
    } else if (c.unicode() == 0) {
      nulo = true;
    }
  }
  if (nulo) {
    // PostgreSQL ends a statement's text at a NUL and SQLite's text functions stop there: the
    // rest of the statement would be lost or read otherwise. No engine gets such a value.
    throw vb::VbError(vb::ErrInvalidProcedureCall,
                      QStringLiteral("Un texto con el caracter nulo (codigo 0) no puede ir en una sentencia SQL."),
                      QStringLiteral("DB_Dll"));
  }
  if (!texto) return valor;
  // Quoted, each quote doubled, written in one piece.
  QString literal(valor.size() + comillas + 2, Qt::Uninitialized);
  QChar* d = literal.data();
  *d++ = comilla;
  for (const QChar c : std::as_const(valor)) {
    *d++ = c;
    if (c == comilla) *d++ = comilla;
  }
  *d = comilla;
  return literal;
}

QString DB_Dll::SQLValue2(const vb::Variant& Valor, const QString& Tipo) const { return SQLValue(Valor, Tipo); }

bool DB_Dll::adodate(int Qtype) {
  switch (Qtype) {
    case 7: case 64: case 133: case 134: case 135: case 137:
      return true;
    default:
      return false;
  }
}

bool DB_Dll::ADOText(int Qtype) {
  switch (Qtype) {
    case 8: case 129: case 130: case 200: case 201: case 202: case 203:
      return true;
    default:
      return false;
  }
}

bool DB_Dll::ADONumeric(int Qtype) {
  switch (Qtype) {
    case 2: case 3: case 4: case 5: case 14: case 16: case 17: case 18: case 19: case 20: case 21: case 131:
      return true;
    default:
      return false;
  }
}

bool DB_Dll::ADOCurrency(int Qtype) { return Qtype == 6; }

bool DB_Dll::ADOBoolean(int Qtype) { return Qtype == 11; }

QString DB_Dll::ADOComilla(int Qtype) { return adodate(Qtype) || ADOText(Qtype) ? QStringLiteral("'") : QString(); }

}  // namespace data
