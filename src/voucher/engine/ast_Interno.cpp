// The shared helpers of the module ast.
#include "voucher/engine/ast_Interno.h"

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/MotorInterno.h"

namespace ast::interno {

// Turns texts and numbers into SQL literals and reads fields and digits back in the plain forms
// the rest of the module works with. Quoting and opening are passed on to the shared database
// object and the voucher engine.
QString Lit(const QString& texto) { return Db().SQLValue(vb::Variant(texto), QStringLiteral("'")); }

QString Num(const QString& texto) { return Db().SQLValue(vb::Variant(texto), QStringLiteral("@")); }

QString LetraColumna(const QString& letra) {
  const QString l = vb::Trim(letra).toUpper();
  // The length test is needed because contains looks for substrings: an empty text or "AB" would
  // pass without it.
  if (l.size() == 1 && QStringLiteral("ABCEMRX").contains(l)) return l;
  return QString();
}

QString Campo(ado::Recordset& rs, const QString& columna) {
  if (rs.Fields().IndexOf(columna) < 0) return QString();
  return util::TextoCampo(rs.Fields(columna));
}

qint64 NumeroInicial(const QString& texto) {
  const QString t = vb::LTrim(texto);
  int i = 0;
  while (i < t.size() && t.at(i).isDigit()) ++i;
  // "0012-A" gives 12; a run of digits too long for 64 bits gives 0, as toLongLong does on
  // overflow.
  return i == 0 ? 0 : t.left(i).toLongLong();
}

QString Ceros(qint64 n, int ancho) { return QString::number(n).rightJustified(ancho, QLatin1Char('0')); }

bool Abre(const QString& sql, ado::Recordset& rs) { return voucher::interno::AbreConFilas(sql, rs); }

data::Manejador Manejador(const QString& rutina) { return voucher::ManejadorDb(rutina); }

}  // namespace ast::interno
