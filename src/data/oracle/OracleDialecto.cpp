#include "data/oracle/OracleDialecto.h"

#include <QStringList>
#include <array>
#include <optional>

#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Variant.h"
#include "platform/vb/Strings.h"

namespace data::oracle {

namespace {

constexpr Qt::CaseSensitivity CI = Qt::CaseInsensitive;

const QString kOrigen = QStringLiteral("DB_Dll.ORACLE_Dicc");

// VB's Trim: blanks only, not tabs or line breaks.
QString Reemplaza(QString texto, const QString& buscar, const QString& por) {
  if (buscar.isEmpty()) return texto;
  return texto.replace(buscar, por, CI);
}

[[noreturn]] void ArgumentoInvalido(const QString& detalle) {
  vb::Raise(vb::ErrInvalidProcedureCall, kOrigen, vb::ErrorText(vb::ErrInvalidProcedureCall) + QStringLiteral(": ") + detalle);
}

// Rule 1: TOP n becomes a ROWNUM condition, with GROUP BY or ORDER BY moved behind it.
QString ReglaTop(const QString& texto) {
  if (!texto.contains(QLatin1String("top "), CI)) return texto;
  const qsizetype enTop = texto.indexOf(QLatin1String("top"), 0, CI);
  const QString antes = texto.left(enTop);
  const QString despues = vb::Trim(texto.mid(enTop + 3));
  const qsizetype blanco = despues.indexOf(QLatin1Char(' '));
  if (blanco < 0) ArgumentoInvalido(QStringLiteral("TOP sin cantidad ni consulta"));
  const QString cantidad = despues.left(blanco);
  QString resto = despues.mid(blanco + 1);

  QString grupo;
  QString orden;
  const qsizetype enGrupo = texto.indexOf(QLatin1String(" GROUP BY "), 0, CI);
  if (enGrupo >= 0) {
    grupo = texto.mid(enGrupo);
  } else {
    const qsizetype enOrden = texto.indexOf(QLatin1String("ORDER BY "), 0, CI);
    if (enOrden >= 0) orden = texto.mid(enOrden);
  }
  const QString condicion = texto.contains(QLatin1String(" WHERE "), CI)
                                ? QStringLiteral(" AND ROWNUM <= ") + cantidad
                                : QStringLiteral(" WHERE ROWNUM <= ") + cantidad;
  resto = Reemplaza(resto, vb::Trim(grupo), QStringLiteral(" "));
  resto = Reemplaza(resto, vb::Trim(orden), QStringLiteral(" "));
  const QString b = QStringLiteral(" ");
  return antes + b + resto + b + condicion + b + grupo + b + orden;
}

// Rule 2: LEN with a blank in front and up to four blanks before the parenthesis.
QString ReglaLen(QString texto) {
  for (int blancos = 0; blancos <= 4; ++blancos) {
    texto = Reemplaza(texto, QStringLiteral(" LEN") + QString(blancos, QLatin1Char(' ')) + QLatin1Char('('),
                      QStringLiteral(" LENGTH("));
  }
  return texto;
}

QString DosDigitos(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The date of a literal in the mask DD/MM/YYYY with the regional date separator.
QString FechaOracle(const vb::DateValue& valor) {
  const QDate d = vb::FromDateValue(valor).date();
  const QChar sep = vb::Regional().dateSeparator;
  return DosDigitos(d.day()) + sep + DosDigitos(d.month()) + sep + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

// Rule 4: quoted literals that read as dates or times become TO_DATE calls.
QString ReglaFechas(const QString& texto) {
  QString resultado = texto;
  qsizetype desde = 0;
  for (;;) {
    const qsizetype abre = texto.indexOf(QLatin1Char('\''), desde);
    if (abre < 0) break;
    const qsizetype cierra = texto.indexOf(QLatin1Char('\''), abre + 1);
    if (cierra < 0) ArgumentoInvalido(QStringLiteral("apostrofo sin cerrar"));
    const QString literal = texto.mid(abre + 1, cierra - abre - 1);
    if (!vb::Trim(literal).isEmpty()) {
      if (const std::optional<vb::DateValue> fecha = vb::ParseDate(literal)) {
        resultado = Reemplaza(resultado, QLatin1Char('\'') + literal + QLatin1Char('\''),
                              QStringLiteral("TO_DATE('") + FechaOracle(*fecha) + QStringLiteral("','DD/MM/YYYY')"));
      }
    }
    desde = cierra + 1;
  }
  while (resultado.contains(QLatin1String("TO_DATE(TO_DATE("), CI)) {
    resultado = Reemplaza(resultado, QStringLiteral("TO_DATE(TO_DATE("), QStringLiteral("TO_DATE("));
    resultado = Reemplaza(resultado, QStringLiteral("'DD/MM/YYYY'),'DD/MM/YYYY')"), QStringLiteral("'DD/MM/YYYY')"));
  }
  return resultado;
}

// Rule 7: "= ''" behind the first "WHERE " becomes an IS NULL test.
QString ReglaTextoVacio(const QString& texto) {
  const qsizetype enWhere = texto.indexOf(QLatin1String("WHERE "), 0, CI);
  if (enWhere < 0) return texto;
  QString cola = texto.mid(enWhere);
  cola = Reemplaza(cola, QStringLiteral("= ''"), QStringLiteral(" IS NULL "));
  cola = Reemplaza(cola, QStringLiteral("=''"), QStringLiteral(" IS NULL "));
  return texto.left(enWhere) + cola;
}

// Rule 8: style 103 as the second argument of a TO_CHAR becomes the mask 'DD/MM/YYYY'.
QString ReglaEstilo103(QString texto) {
  const QString toChar = QStringLiteral("TO_CHAR(");
  qsizetype desde = 0;
  for (;;) {
    const qsizetype en = texto.indexOf(QLatin1String("103"), desde);
    if (en < 0) break;
    const qsizetype parentesis = texto.lastIndexOf(QLatin1Char('('), en);
    if (parentesis >= toChar.size() - 1 &&
        texto.mid(parentesis - (toChar.size() - 1), toChar.size()).compare(toChar, CI) == 0) {
      texto.replace(en, 3, QStringLiteral("'DD/MM/YYYY'"));
    }
    desde = en + 3;
  }
  return texto;
}

// The statement keywords, in the order they are looked for.
const std::array<QString, 12>& PalabrasSentencia() {
  static const std::array<QString, 12> palabras = {
      QStringLiteral("INSERT "), QStringLiteral("DELETE "),   QStringLiteral("UPDATE "),
      QStringLiteral("CREATE "), QStringLiteral("DROP "),     QStringLiteral("ALTER "),
      QStringLiteral("SET TRANSACTION"), QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"),
      QStringLiteral("IF NOT EXIST"), QStringLiteral("IF EXIST"), QStringLiteral("GRANT "),
  };
  return palabras;
}

// The first position, at or after `desde`, at which any keyword begins (-1 when none does).
qsizetype ProximaPalabra(const QString& script, qsizetype desde) {
  qsizetype mejor = -1;
  for (const QString& p : PalabrasSentencia()) {
    const qsizetype en = script.indexOf(p, desde, CI);
    if (en >= 0 && (mejor < 0 || en < mejor)) mejor = en;
  }
  return mejor;
}

// One statement of the script: where it begins and where the next one begins (-1: the end).
struct Tramo {
  qsizetype inicio = -1;
  qsizetype siguiente = -1;
};

Tramo ProximoTramo(const QString& script) {
  Tramo t;
  t.inicio = ProximaPalabra(script, 0);
  if (t.inicio >= 0) t.siguiente = ProximaPalabra(script, t.inicio + 1);
  return t;
}

QString TextoTramo(const QString& script, const Tramo& t) {
  const qsizetype largo = t.siguiente < 0 ? script.size() - t.inicio : t.siguiente - t.inicio;
  return script.mid(t.inicio, largo).trimmed();
}

}  // namespace

QString OracleDicc(const QString& sql) {
  if (util::CantidadPalabras(sql) <= 1) {
    if (sql.toUpper() == QLatin1String("LEN")) return QStringLiteral("LENGTH");
    return sql;
  }
  QString t = ReglaTop(sql);
  t = ReglaLen(t);
  t.replace(QLatin1Char('['), QLatin1Char('"'));
  t.replace(QLatin1Char(']'), QLatin1Char('"'));
  t = ReglaFechas(t);
  t = Reemplaza(t, QStringLiteral("Charindex"), QStringLiteral("InStr"));
  t = Reemplaza(t, QStringLiteral("CONVERT(NVARCHAR,"), QStringLiteral("TO_CHAR("));
  t = Reemplaza(t, QStringLiteral("CONVERT(INT,"), QStringLiteral("TO_NUMBER("));
  t = ReglaTextoVacio(t);
  t = ReglaEstilo103(t);
  t = Reemplaza(t, QStringLiteral("SUBSTRING("), QStringLiteral("SUBSTR("));
  t = Reemplaza(t, QStringLiteral("ISNULL("), QStringLiteral("NVL("));
  return t;
}

QString NormalizaScriptOracle(const QString& script) {
  QString s = Reemplaza(script, QStringLiteral("SET NOCOUNT ON"), QString());
  s = Reemplaza(s, QStringLiteral("SET NOCOUNT OFF"), QString());
  s = Reemplaza(s, QStringLiteral(" GO "), QStringLiteral(" "));
  // Every form of line end counts alike, so that a script read from a file of any origin splits
  // the same way; a GO line (also the last one, without a line end behind it) is a separator.
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lineas = s.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    QString& l = lineas[i];
    if (i > 0 && l.startsWith(QLatin1String("GO "), CI)) l = l.mid(3);
    if (vb::Trim(l).compare(QLatin1String("GO"), CI) == 0) l.clear();
  }
  s = lineas.join(QLatin1Char(' '));
  s = Reemplaza(s, QStringLiteral("BEGIN TRANSACTION"), QStringLiteral("SET TRANSACTION"));
  s = Reemplaza(s, QStringLiteral("BEGIN TRANS"), QStringLiteral("SET TRANSACTION"));
  s = Reemplaza(s, QStringLiteral("COMMIT TRANSACTION"), QStringLiteral("COMMIT"));
  s = Reemplaza(s, QStringLiteral("COMMIT TRANS"), QStringLiteral("COMMIT"));
  s = Reemplaza(s, QStringLiteral("ROLLBACK TRANSACTION"), QStringLiteral("ROLLBACK"));
  s = Reemplaza(s, QStringLiteral("ROLLBACK TRANS"), QStringLiteral("ROLLBACK"));
  return s;
}

QStringList SentenciasScriptOracle(const QString& normalizado) {
  QStringList sentencias;
  QString resto = normalizado;
  for (;;) {
    const Tramo t = ProximoTramo(resto);
    if (t.inicio < 0) break;
    sentencias << TextoTramo(resto, t);
    if (t.siguiente < 0) break;
    resto = resto.mid(t.siguiente);
  }
  return sentencias;
}

QString QuitaSentenciasControl(QString& sentencia) {
  if (sentencia.contains(QLatin1String("SET NOCOUNT"), CI) || sentencia.contains(QLatin1String("IF NOT EXIST"), CI)) {
    sentencia.clear();
  }
  return sentencia;
}

void EjecutaScriptOracle(ado::Connection& cnn, QString& script, long& recordsAffected) {
  script = NormalizaScriptOracle(script);
  for (;;) {
    const Tramo t = ProximoTramo(script);
    if (t.inicio < 0) break;
    // From here on the caller's text starts with the statement at hand: after a failure it
    // holds that statement and everything behind it.
    script = script.mid(t.inicio);
    const Tramo enScript{0, t.siguiente < 0 ? -1 : t.siguiente - t.inicio};
    const QString sentencia = TextoTramo(script, enScript);

    if (sentencia.compare(QLatin1String("SET TRANSACTION"), CI) == 0) {
      cnn.BeginTrans();
    } else if (sentencia.compare(QLatin1String("COMMIT"), CI) == 0) {
      cnn.CommitTrans();
    } else if (sentencia.compare(QLatin1String("ROLLBACK"), CI) == 0) {
      cnn.RollbackTrans();
    } else {
      QString texto = OracleDicc(sentencia);
      QuitaSentenciasControl(texto);
      if (!vb::Trim(texto).isEmpty()) {
        int filas = -1;
        ado::RecordsetPtr rs = cnn.Execute(texto, &filas, -1);
        rs.reset();  // released unread
        // Statements that report no count (-1) add nothing.
        if (filas > 0) recordsAffected += filas;
      }
    }
    script = enScript.siguiente < 0 ? QString() : script.mid(enScript.siguiente);
  }
  ado::Errors& errores = cnn.Errors();
  if (errores.Count() == 1 && errores.Item(0).Number() == kAvisoOracleSinError) errores.Clear();
}

}  // namespace data::oracle
