// The reading of a script's INSERT rows, on the tokens the SQL translation itself reads.
#include "support/LecturaNumeros.h"

#include <map>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/dialect/Tokens.h"

namespace qxtest {

namespace {

using ado::dialect::Tok;
using ado::dialect::Token;

// One value of a VALUES list: a text, a number, NULL, or something else (an expression).
struct Valor {
  enum { Nulo, Texto, Numero, Otro } clase = Otro;
  QString texto;
};

// The rows of one table written by INSERT ... (columns) VALUES (values)[, (values)...]: each
// row as column (upper case) -> value.
using Fila = std::map<QString, Valor>;

QString NombreTabla(QString t) {
  t = t.toUpper();
  if (t.startsWith(QLatin1String("@ADMIN_"))) t = t.mid(7);
  return t;
}

void LeeInserts(const std::vector<Token>& f, std::vector<std::pair<QString, Fila>>& filas) {
  const size_t n = f.size();
  for (size_t i = 0; i < n; ++i) {
    if (!f[i].is("INSERT")) continue;
    size_t k = i + 1;
    if (k < n && f[k].is("INTO")) ++k;
    // The table, possibly qualified: the last part is its name.
    QString tabla;
    while (k < n && (f[k].type == Tok::Word || f[k].type == Tok::Quoted)) {
      tabla = f[k].value;
      ++k;
      if (k < n && f[k].type == Tok::Dot) {
        ++k;
        continue;
      }
      break;
    }
    if (tabla.isEmpty() || k >= n || f[k].type != Tok::LParen) continue;
    QStringList columnas;
    ++k;
    while (k < n && f[k].type != Tok::RParen) {
      if (f[k].type == Tok::Word || f[k].type == Tok::Quoted) columnas << f[k].value.trimmed().toUpper();
      ++k;
    }
    ++k;
    if (k >= n || !f[k].is("VALUES")) continue;
    ++k;
    // One or more parenthesised rows.
    while (k < n && f[k].type == Tok::LParen) {
      ++k;
      std::vector<Valor> valores;
      std::vector<Token> actual;
      int nivel = 0;
      const auto cierra = [&] {
        Valor v;
        if (actual.size() == 1 && actual[0].type == Tok::String) {
          v = {Valor::Texto, actual[0].value};
        } else if (actual.size() == 1 && actual[0].type == Tok::Number) {
          v = {Valor::Numero, actual[0].text};
        } else if (actual.size() == 2 && actual[0].isOp("-") && actual[1].type == Tok::Number) {
          v = {Valor::Numero, QStringLiteral("-") + actual[1].text};
        } else if (actual.size() == 1 && actual[0].is("NULL")) {
          v.clase = Valor::Nulo;
        }
        valores.push_back(v);
        actual.clear();
      };
      while (k < n) {
        if (nivel == 0 && f[k].type == Tok::RParen) break;
        if (nivel == 0 && f[k].type == Tok::Comma) {
          cierra();
        } else {
          if (f[k].type == Tok::LParen) ++nivel;
          if (f[k].type == Tok::RParen) --nivel;
          actual.push_back(f[k]);
        }
        ++k;
      }
      cierra();
      ++k;  // past ')'
      if (valores.size() == static_cast<size_t>(columnas.size())) {
        Fila fila;
        for (qsizetype c = 0; c < columnas.size(); ++c) fila[columnas[c]] = valores[static_cast<size_t>(c)];
        filas.emplace_back(NombreTabla(tabla), std::move(fila));
      }
      if (k < n && f[k].type == Tok::Comma) {
        ++k;
        continue;
      }
      break;
    }
    i = k > i ? k - 1 : i;
  }
}

// A text or number value as written (a number's text); empty for NULL or an expression.
QString Literal(const Fila& fila, const char* columna) {
  const auto it = fila.find(QString::fromLatin1(columna));
  if (it == fila.end() || (it->second.clase != Valor::Texto && it->second.clase != Valor::Numero)) return QString();
  return it->second.texto;
}

// A text value; empty for anything else.
QString Texto(const Fila& fila, const char* columna) {
  const auto it = fila.find(QString::fromLatin1(columna));
  return it == fila.end() || it->second.clase != Valor::Texto ? QString() : it->second.texto;
}

}  // namespace

std::vector<voucher::guardas::NumeroTomado> NumerosTomados(const QStringList& sentencias) {
  voucher::guardas::RegistroNumeros numeros;
  for (const QString& s : sentencias) {
    if (!s.contains(QLatin1String("INSERT"), Qt::CaseInsensitive)) continue;
    std::vector<std::pair<QString, Fila>> filas;
    try {
      LeeInserts(ado::dialect::Tokenize(s), filas);
    } catch (const ado::dialect::TranslationError&) {
      // A sentence that is not whole SQL text (an unclosed quote) writes no row: the server
      // refuses it and the save with it.
      continue;
    }
    for (const auto& [tabla, fila] : filas) {
      if (tabla == QLatin1String("MV_ASIENTOS")) {
        numeros.Asiento(Literal(fila, "MES_OPERATIVO"), Literal(fila, "PERIODO"), Texto(fila, "TIPO_REG"),
                        Literal(fila, "NUMERO ASIENTO"));
      } else if (tabla == QLatin1String("V_MV_STOCK")) {
        numeros.Comprobante(Texto(fila, "TC"), Texto(fila, "IDCOMPROBANTE"));
      }
    }
  }
  return numeros.Numeros();
}

}  // namespace qxtest
