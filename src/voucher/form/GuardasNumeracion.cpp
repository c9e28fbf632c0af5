// The numbering guard of the save: the numbers its sentences take, read from their INSERT rows,
// and the sentences that record them in MV_NUMEROS_TOMADOS.
#include "voucher/form/GuardasNumeracion.h"

#include <algorithm>
#include <map>

#include <QRegularExpression>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Strings.h"
#include "platform/ado/dialect/Lexer.h"
#include "platform/vb/Variant.h"

namespace voucher::guardas {

namespace dialect = ado::dialect::detail;

namespace {

const QString kTabla = QStringLiteral("MV_NUMEROS_TOMADOS");
const QString kClaseAsiento = QStringLiteral("AS");
const QString kClaseComprobante = QStringLiteral("CPTE");
// The internal stock vouchers whose numbers are guarded.
const QStringList kTiposStock = {QStringLiteral("PE")};

// ---- the sentences' INSERT rows, read on the translation's own tokens ----------------------

using dialect::Tok;
using dialect::Token;

bool EsPalabra(const Token& f, const char* palabra) { return f.is(palabra); }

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
    if (!EsPalabra(f[i], "INSERT")) continue;
    size_t k = i + 1;
    if (k < n && EsPalabra(f[k], "INTO")) ++k;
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
    if (k >= n || !EsPalabra(f[k], "VALUES")) continue;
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
        } else if (actual.size() == 1 && EsPalabra(actual[0], "NULL")) {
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

// A whole number of a text or number value; false for NULL, an expression or a text that is not
// a whole number.
bool Entero(const Fila& fila, const char* columna, qint64& v) {
  const auto it = fila.find(QString::fromLatin1(columna));
  if (it == fila.end() || (it->second.clase != Valor::Texto && it->second.clase != Valor::Numero)) return false;
  bool ok = false;
  const double d = it->second.texto.trimmed().toDouble(&ok);
  if (!ok || d != static_cast<double>(static_cast<qint64>(d))) return false;
  v = static_cast<qint64>(d);
  return true;
}

bool Texto(const Fila& fila, const char* columna, QString& v) {
  const auto it = fila.find(QString::fromLatin1(columna));
  if (it == fila.end() || it->second.clase != Valor::Texto) return false;
  v = it->second.texto;
  return true;
}

// The register as the entry numbering compares it: trimmed, its "ÿRS" form as empty.
QString Registro(const QString& tipoReg) {
  const QString t = tipoReg.trimmed();
  if (t.compare(QString(QChar(0xFF)) + QStringLiteral("RS"), Qt::CaseInsensitive) == 0) return QString();
  return t.toUpper();
}

// Whether a sentence can insert a guarded number: it names one of the two tables and, for a
// stock row alone, holds a text that is a guarded type. Most of a script's sentences (the lines,
// their stock rows of the voucher's own type) are thus passed by without being read.
bool PuedeTomarNumero(const QString& s) {
  if (!s.contains(QLatin1String("INSERT"), Qt::CaseInsensitive)) return false;
  if (s.contains(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive)) return true;
  if (!s.contains(QLatin1String("V_MV_STOCK"), Qt::CaseInsensitive)) return false;
  static const QRegularExpression kTipoGuardado = [] {
    QStringList tipos;
    for (const QString& t : kTiposStock) tipos << QRegularExpression::escape(t);
    return QRegularExpression(QStringLiteral("'\\s*(") + tipos.join(QLatin1Char('|')) + QStringLiteral(")\\s*'"),
                              QRegularExpression::CaseInsensitiveOption);
  }();
  return kTipoGuardado.match(s).hasMatch();
}

}  // namespace

std::vector<NumeroTomado> NumerosTomados(const QStringList& sentencias) {
  std::vector<NumeroTomado> numeros;
  for (const QString& s : sentencias) {
    if (!PuedeTomarNumero(s)) continue;
    std::vector<std::pair<QString, Fila>> filas;
    try {
      LeeInserts(dialect::Tokenize(s), filas);
    } catch (const std::exception&) {
      // A sentence that is not whole SQL text (an unclosed quote) takes no number: the server
      // refuses it and the save with it.
      continue;
    }
    for (const auto& [tabla, fila] : filas) {
      NumeroTomado t;
      if (tabla == QLatin1String("MV_ASIENTOS")) {
        qint64 mes = 0;
        QString tipoReg;
        if (!Entero(fila, "MES_OPERATIVO", mes) || !Entero(fila, "PERIODO", t.periodo) ||
            !Entero(fila, "NUMERO ASIENTO", t.asiento)) {
          continue;
        }
        Texto(fila, "TIPO_REG", tipoReg);
        t.clase = kClaseAsiento;
        t.mes = static_cast<int>(mes);
        t.tipoReg = Registro(tipoReg);
        t.clave = QString::number(t.mes) + QLatin1Char('|') + QString::number(t.periodo) + QLatin1Char('|') +
                  t.tipoReg + QLatin1Char('|') + QString::number(t.asiento);
      } else if (tabla == QLatin1String("V_MV_STOCK")) {
        QString tc, id;
        if (!Texto(fila, "TC", tc) || !Texto(fila, "IDCOMPROBANTE", id)) continue;
        tc = tc.trimmed().toUpper();
        id = id.trimmed().toUpper();
        if (!kTiposStock.contains(tc) || id.isEmpty()) continue;
        t.clase = kClaseComprobante;
        t.tc = tc.leftJustified(4, QLatin1Char(' '));
        t.idComprobante = id;
        t.clave = t.tc + id;
      } else {
        continue;
      }
      numeros.push_back(t);
    }
  }
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
  return numeros;
}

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

bool CpteGuardado(data::DB_Dll& db, const QString& tc, const QString& id) {
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE TC = ") + db.SQLValue(vb::Trim(tc)) +
                        QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Trim(id)),
                    rs);
  const bool hay = rs.State() == ado::adStateOpen && !rs.Eof();
  db.CierraRecordset(rs);
  return hay;
}

}  // namespace voucher::guardas
