// The save's script with the rows of one table inserted together (ScriptAgrupado.h).
#include "voucher/save/ScriptAgrupado.h"

#include <QRegularExpression>
#include <array>
#include <vector>

namespace voucher::grabacion {

namespace {

// A line of the script: its text and the line breaks behind it. A break inside a quoted text or
// name, or inside parentheses, does not end the line.
struct Linea {
  QStringView texto;
  QStringView salto;
};

// The characters the readings below stop at: quotes and brackets (which open a quoted text or
// name), parentheses, line breaks and ";". Every other character is passed over in one test.
enum Marca : unsigned char { kNada = 0, kComilla = 1, kAbre = 2, kCierra = 4, kSalto = 8, kPuntoYComa = 16 };
constexpr std::array<unsigned char, 128> Marcas() {
  std::array<unsigned char, 128> m{};
  m['\''] = m['"'] = m['['] = kComilla;
  m['('] = kAbre;
  m[')'] = kCierra;
  m['\r'] = m['\n'] = kSalto;
  m[';'] = kPuntoYComa;
  return m;
}
constexpr std::array<unsigned char, 128> kMarcas = Marcas();
inline unsigned char MarcaDe(char16_t c) { return c < 128 ? kMarcas[c] : static_cast<unsigned char>(kNada); }

// Where the quoted text or name that `t[i]` opens (a quote or "[", kComilla) ends: the index of
// its closing quote or bracket, or `n` when it is not closed. A doubled quote closes and opens
// again.
inline qsizetype FinEntrecomillado(const char16_t* t, qsizetype n, qsizetype i) {
  const char16_t cierre = t[i] == u'[' ? u']' : t[i];
  qsizetype j = i + 1;
  while (j < n && t[j] != cierre) ++j;
  return j;
}

std::vector<Linea> Lineas(QStringView script) {
  std::vector<Linea> lineas;
  int parentesis = 0;
  qsizetype desde = 0;
  const char16_t* const t = script.utf16();
  const qsizetype n = script.size();
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char m = MarcaDe(t[i]);
    if (m == kNada || m == kPuntoYComa) continue;
    if (m == kComilla) {
      i = FinEntrecomillado(t, n, i);
      continue;
    }
    if (m == kAbre) {
      ++parentesis;
    } else if (m == kCierra) {
      --parentesis;
    } else if (parentesis <= 0) {
      qsizetype fin = i;
      while (fin < n && MarcaDe(t[fin]) == kSalto) ++fin;
      lineas.push_back({script.sliced(desde, i - desde), script.sliced(i, fin - i)});
      desde = fin;
      i = fin - 1;
    }
  }
  if (desde < n) lineas.push_back({script.sliced(desde), QStringView()});
  return lineas;
}

// A line that is one insertion of one row: what comes before its row (the table and columns, as
// the key of the rows that may go with it) and the row in its parentheses.
struct Insercion {
  QString clave;
  QStringView fila;
};

// The key of the last head read, with the head's text as written: the lines of one table's rows
// are written alike, and their key is made once. `texto`: the last head's line up to its row's
// "(" included; a line that starts with the same text has the same head (the reading of a head
// looks at nothing past that "("), and is not read again.
struct UltimaCabeza {
  QString tabla, columnas, clave;
  QString texto;
};

// The blanks of the statements' syntax: space, tab, line feed, vertical tab, form feed, return.
bool Blanco(QChar c) { return c == QLatin1Char(' ') || (c.unicode() >= 9 && c.unicode() <= 13); }

// The head "INSERT INTO <table> (<columns>) VALUES" of a line, read from its start: blanks may
// lead and lie between the words (at least one between INSERT, INTO and the table), the table's
// name runs to a blank or "(", the columns hold no parenthesis, quote or ";", and the row's "("
// must follow. Words in any letter case. `fin` is where the row starts.
bool LeeCabeza(QStringView linea, QStringView& tabla, QStringView& columnas, qsizetype& fin) {
  const QChar* const t = linea.constData();
  const qsizetype n = linea.size();
  qsizetype p = 0;
  const auto blancos = [&] {
    const qsizetype desde = p;
    while (p < n && Blanco(t[p])) ++p;
    return p > desde;
  };
  const auto palabra = [&](QLatin1StringView w) {
    if (n - p < w.size() || QStringView(t + p, w.size()).compare(w, Qt::CaseInsensitive) != 0) return false;
    p += w.size();
    return true;
  };
  blancos();
  if (!palabra(QLatin1StringView("INSERT")) || !blancos() || !palabra(QLatin1StringView("INTO")) || !blancos()) {
    return false;
  }
  const qsizetype nombre = p;
  while (p < n && !Blanco(t[p]) && t[p] != QLatin1Char('(')) ++p;
  if (p == nombre) return false;
  tabla = QStringView(t + nombre, p - nombre);
  blancos();
  if (p == n || t[p] != QLatin1Char('(')) return false;
  const qsizetype lista = ++p;
  while (p < n && t[p] != QLatin1Char('(') && t[p] != QLatin1Char(')') && t[p] != QLatin1Char('\'') &&
         t[p] != QLatin1Char('"') && t[p] != QLatin1Char(';')) {
    ++p;
  }
  if (p == n || t[p] != QLatin1Char(')')) return false;
  columnas = QStringView(t + lista, p - lista);
  ++p;
  blancos();
  if (!palabra(QLatin1StringView("VALUES"))) return false;
  blancos();
  if (p == n || t[p] != QLatin1Char('(')) return false;
  fin = p;
  return true;
}

bool LeeInsercion(QStringView linea, Insercion& ins, UltimaCabeza& ultima) {
  QStringView tabla, columnas;
  qsizetype inicio = 0;
  const bool mismaCabeza = !ultima.texto.isEmpty() && linea.startsWith(ultima.texto);
  if (mismaCabeza) {
    inicio = ultima.texto.size() - 1;
  } else if (!LeeCabeza(linea, tabla, columnas, inicio)) {
    return false;
  }
  int parentesis = 0;
  qsizetype fin = -1;
  const char16_t* const t = linea.utf16();
  const qsizetype n = linea.size();
  for (qsizetype i = inicio; i < n; ++i) {
    const unsigned char m = MarcaDe(t[i]);
    if (m == kNada || m == kSalto) continue;
    if (m == kComilla) {
      i = FinEntrecomillado(t, n, i);
      continue;
    }
    if (m == kPuntoYComa) {
      return false;
    } else if (m == kAbre) {
      ++parentesis;
    } else if (--parentesis == 0) {
      fin = i;
      break;
    }
  }
  // One row, and nothing behind it.
  if (fin < 0 || !linea.sliced(fin + 1).trimmed().isEmpty()) return false;
  if (!mismaCabeza) {
    if (tabla != ultima.tabla || columnas != ultima.columnas) {
      ultima.tabla = tabla.toString();
      ultima.columnas = columnas.toString();
      ultima.clave = ultima.tabla.toUpper() + QLatin1Char('|') + ultima.columnas.simplified();
    }
    ultima.texto = linea.first(inicio + 1).toString();
  }
  ins.clave = ultima.clave;
  ins.fila = linea.sliced(inicio, fin + 1 - inicio);
  return true;
}

// Whether the rows of the line behind `linea` may go with others: `linea` is a whole statement
// that does not govern the next one (an insertion, an update, a deletion).
bool CierraSentencia(QStringView linea) {
  static const QRegularExpression kSentencia(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kCondicion(QStringLiteral("\\b(IF|ELSE|WHILE|BEGIN)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
  return kSentencia.match(linea).hasMatch() && !kCondicion.match(linea).hasMatch();
}

// Whether the text holds "--" or "/*" anywhere (one pass over a script of any length).
bool AbreComentario(const QString& texto) {
  const QChar* p = texto.constData();
  for (qsizetype i = 1, n = texto.size(); i < n; ++i) {
    const QChar c = p[i], antes = p[i - 1];
    if ((c == QLatin1Char('-') && antes == QLatin1Char('-')) || (c == QLatin1Char('*') && antes == QLatin1Char('/'))) {
      return true;
    }
  }
  return false;
}

}  // namespace

QString AgrupaInserciones(const QString& script, QStringView antes, QStringView despues) {
  // A comment may hold a quote or a parenthesis the reading would take for one: such a script is
  // sent as it is.
  const bool comentario = AbreComentario(script);
  if (comentario && antes.isEmpty() && despues.isEmpty()) return script;
  QString salida;
  salida.reserve(antes.size() + script.size() + despues.size());
  salida += antes;
  if (comentario) {
    salida += script;
    salida += despues;
    return salida;
  }
  const std::vector<Linea> lineas = Lineas(script);
  UltimaCabeza ultima;
  QString clave;  // the key of the insertion open in `salida` ("": none)
  int filas = 0;
  QString salto;  // the line breaks behind the insertion open
  bool libre = true;  // the line before may be followed by rows of its own
  for (const Linea& l : lineas) {
    // A blank line goes with the breaks around it.
    if (l.texto.trimmed().isEmpty()) {
      if (clave.isEmpty()) {
        salida += l.texto;
        salida += l.salto;
      } else {
        salto += l.texto;
        salto += l.salto;
      }
      continue;
    }
    Insercion ins;
    const bool esInsercion = LeeInsercion(l.texto, ins, ultima);
    if (esInsercion && !clave.isEmpty() && ins.clave == clave && filas < kFilasPorInsercion) {
      salida += QLatin1StringView(", ");
      salida += ins.fila;
      salto = l.salto.toString();
      ++filas;
      continue;
    }
    if (!clave.isEmpty()) salida += salto;
    clave.clear();
    if (esInsercion && libre) {
      salida += l.texto;
      clave = ins.clave;
      salto = l.salto.toString();
      filas = 1;
    } else {
      salida += l.texto;
      salida += l.salto;
    }
    libre = esInsercion || CierraSentencia(l.texto);
  }
  if (!clave.isEmpty()) salida += salto;
  salida += despues;
  return salida;
}

QString SentenciasDelScript(const QStringList& sentencias, QStringView antes, QStringView despues) {
  qsizetype largo = antes.size() + despues.size();
  for (const QString& sentencia : sentencias) largo += 1 + sentencia.size();
  QString texto;
  texto.reserve(largo);
  texto += antes;
  for (const QString& sentencia : sentencias) {
    texto += QLatin1Char('\r');
    texto += sentencia;
  }
  texto += despues;
  return texto;
}

}  // namespace voucher::grabacion
