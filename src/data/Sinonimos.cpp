#include "data/Sinonimos.h"

#include <QCache>
#include <array>
#include <functional>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/dialect/Tokens.h"
#include "platform/vb/IgualTexto.h"
#include "platform/vb/Strings.h"

namespace data {

namespace {

// One rewrite rule: a table, its synonym and how many of the contexts apply (5: the first five;
// 6: also "{T.").
struct Regla {
  const char* tabla;
  const char* sinonimo;
  int contextos;
};

// The characters around a name, in the order the rules try them.
struct Contexto {
  const char* antes;
  const char* despues;
};
constexpr std::array<Contexto, 6> kContextos = {{
    {" ", " "},  // (a)
    {"(", " "},  // (b)
    {" ", "."},  // (c)
    {"(", "."},  // (d)
    {",", "."},  // (e)
    {"{", "."},  // (f)
}};

QString Reemplaza(const QString& texto, const QString& buscado, const QString& por) {
  return vb::Replace(texto, buscado, por, 1, -1, vb::vbTextCompare);
}

// The statement cut into the stretches of code between its text literals ('…', N'…'), as the
// translation's tokenizer reads them (comments and [names] respected). The rewrites work on
// the code stretches only, so that no literal (a user name, a description) ever changes. A text
// the tokenizer cannot read (an unclosed quote) is taken as one literal: nothing of it changes,
// and the engine reports it.
struct Partes {
  std::vector<QString> codigo;     // codigo[i] comes before literal[i]; one more code than literals
  std::vector<QString> literales;  // as written, quotes included
};

Partes Parte(const QString& sql) {
  Partes p;
  std::vector<ado::dialect::Token> tokens;
  try {
    tokens = ado::dialect::Tokenize(sql);
  } catch (const ado::dialect::TranslationError&) {
    // A statement the tokenizer cannot read is left whole, as one literal: nothing of it is rewritten, and
    // the engine reports it.
    p.codigo = {QString(), QString()};
    p.literales = {sql};
    return p;
  }
  qsizetype desde = 0;
  for (const ado::dialect::Token& t : tokens) {
    if (t.type != ado::dialect::Tok::String) continue;
    p.codigo.push_back(sql.mid(desde, t.pos - desde));
    p.literales.push_back(sql.mid(t.pos, t.end - t.pos));
    desde = t.end;
  }
  p.codigo.push_back(sql.mid(desde));
  return p;
}

QString Une(const Partes& p) {
  QString out = p.codigo.front();
  for (size_t i = 0; i < p.literales.size(); ++i) out += p.literales[i] + p.codigo[i + 1];
  return out;
}

// Applies a rewrite to every code stretch.
void EnCodigo(Partes& p, const std::function<QString(const QString&)>& cambio) {
  for (QString& c : p.codigo) c = cambio(c);
}

// Whether the code (not the literals) holds a text, without regard to letter case.
bool CodigoContiene(const Partes& p, const QString& buscado) {
  for (const QString& c : p.codigo) {
    if (c.contains(buscado, Qt::CaseInsensitive)) return true;
  }
  return false;
}

void QuitaAdminDe(Partes& p) {
  EnCodigo(p, [](const QString& c) { return Reemplaza(c, QStringLiteral("@Admin_"), QString()); });
}

// The names the rewrite looks for: a text holding none of them (nor the marker) is left as it
// is without being taken apart. Every one of them holds "_": the text is read once, and only
// where it has a "_" are the names that can stand there (by their first "_") compared with it,
// without regard to letter case (as QString::contains compares).
bool PuedeCambiar(const QString& sql) {
  struct Nombre {
    QLatin1StringView texto;
    qsizetype guion;  // where its first "_" is
    QChar primera;    // its first character, case folded
  };
  static const std::array<Nombre, 7> kNombres = [] {
    std::array<Nombre, 7> n = {{{QLatin1StringView("@Admin_"), 0, {}},
                                {QLatin1StringView("MA_CUENTAS"), 0, {}},
                                {QLatin1StringView("V_TA_DEPOSITO"), 0, {}},
                                {QLatin1StringView("MV_ASIENTOS"), 0, {}},
                                {QLatin1StringView("V_TA_FAMILIAS"), 0, {}},
                                {QLatin1StringView("V_TA_CAJAS"), 0, {}},
                                {QLatin1StringView("AC_CUENTASDIARIO"), 0, {}}}};
    for (Nombre& x : n) {
      x.guion = x.texto.indexOf(QLatin1Char('_'));
      x.primera = QChar(x.texto.front()).toCaseFolded();
    }
    return n;
  }();
  const QStringView texto(sql);
  for (qsizetype p = texto.indexOf(QLatin1Char('_')); p >= 0; p = texto.indexOf(QLatin1Char('_'), p + 1)) {
    for (const Nombre& n : kNombres) {
      const qsizetype desde = p - n.guion;
      if (desde < 0 || desde + n.texto.size() > texto.size() || texto[desde].toCaseFolded() != n.primera) continue;
      if (vb::IgualTexto(texto.sliced(desde, n.texto.size()), n.texto)) return true;
    }
  }
  return false;
}

QString AplicaRegla(const QString& sql, const Regla& r) {
  // Every context holds the table's name: a stretch without it has nothing to rewrite.
  const QLatin1StringView nombre(r.tabla);
  if (!sql.contains(nombre, Qt::CaseInsensitive)) return sql;
  QString out = sql;
  const QString tabla = QString(nombre);
  const QString sinonimo = QString::fromLatin1(r.sinonimo).toUpper();
  for (int i = 0; i < r.contextos; ++i) {
    const QString antes = QString::fromLatin1(kContextos[static_cast<size_t>(i)].antes);
    const QString despues = QString::fromLatin1(kContextos[static_cast<size_t>(i)].despues);
    out = Reemplaza(out, antes + tabla + despues, antes + sinonimo + despues);
  }
  return out;
}

}  // namespace

bool Contiene(const QString& texto, const QString& buscado) { return texto.contains(buscado, Qt::CaseInsensitive); }

QString QuitaAdmin(const QString& sql) {
  if (!Contiene(sql, QStringLiteral("@Admin_"))) return sql;
  Partes p = Parte(sql);
  QuitaAdminDe(p);
  return Une(p);
}

namespace {

QString Reescribe(const QString& sql, bool esAdmin, bool confidencialidadActiva) {
  Partes p = Parte(sql);
  const auto fin = [&p] {
    QuitaAdminDe(p);
    return Une(p);
  };
  if (esAdmin) return fin();
  if (CodigoContiene(p, QStringLiteral("MV_ASIENTOS")) && !confidencialidadActiva) return fin();

  const auto aplica = [&p](const Regla& r) { EnCodigo(p, [&r](const QString& c) { return AplicaRegla(c, r); }); };
  aplica({"MA_CUENTAS", "SS_MA_CUENTAS", 6});
  // Rule 2: a statement that asks for the table itself anywhere keeps MA_CUENTAS everywhere.
  if (CodigoContiene(p, QStringLiteral("@admin_"))) {
    EnCodigo(p, [](const QString& c) {
      QString out = Reemplaza(c, QStringLiteral("@Admin_MA_CUENTAS"), QStringLiteral("MA_CUENTAS"));
      return Reemplaza(out, QStringLiteral("SS_MA_CUENTAS"), QStringLiteral("MA_CUENTAS"));
    });
  }
  // The deposit and family rules are skipped only by two sibling programs of the suite (the
  // stock card and the inter-database transfer), never by this one.
  static const std::array<Regla, 6> kReglas = {{
      {"V_TA_DEPOSITO", "SS_V_TA_DEPOSITO", 5},
      {"MV_ASIENTOS", "SS_MV_ASIENTOS", 5},
      {"V_TA_FAMILIAS", "SS_V_TA_FAMILIAS", 5},
      {"V_TA_CAJAS", "SS_V_TA_CAJAS", 5},
      {"AC_CUENTASDIARIO", "SS_AC_CUENTASDIARIO", 5},
      {"AC_CUENTASDIARIO_CCOSTO", "SS_AC_CUENTAS_DIARIO_CCOSTO", 5},
  }};
  for (const Regla& r : kReglas) aplica(r);
  return fin();
}

}  // namespace

QString SS_TSinonimos(const QString& sql, bool esAdmin, bool confidencialidadActiva) {
  if (!PuedeCambiar(sql)) return sql;
  // The rewrite depends on the text and the two switches alone, and the program sends the same
  // texts again and again (each line's reads, each press's): each is rewritten once, kept by
  // text, one store per combination of the switches. The cost of an entry is its length, the
  // bound a megabyte for each.
  thread_local std::array<QCache<QString, QString>, 4> reescritas = {
      QCache<QString, QString>(1 << 20), QCache<QString, QString>(1 << 20), QCache<QString, QString>(1 << 20),
      QCache<QString, QString>(1 << 20)};
  QCache<QString, QString>& guardadas = reescritas[(esAdmin ? 2 : 0) + (confidencialidadActiva ? 1 : 0)];
  if (const QString* hecha = guardadas.object(sql)) return *hecha;
  QString resultado = Reescribe(sql, esAdmin, confidencialidadActiva);
  guardadas.insert(sql, new QString(resultado), sql.size() + resultado.size() + 1);  // larger than the store: not kept
  return resultado;
}

QString PreparaSentencia(const QString& sql, bool esAdmin, bool confidencialidadActiva) {
  if (!PuedeCambiar(sql)) return sql;
  // Only a text that creates and drops something takes the synonyms; any other (a voucher's
  // script among them) at most loses the marker, without being taken apart here.
  if (!Contiene(sql, QStringLiteral("CREATE")) || !Contiene(sql, QStringLiteral("DROP"))) return QuitaAdmin(sql);
  // The choice reads the statement's code: a literal that holds "DELETE" decides nothing.
  const Partes p = Parte(sql);
  const bool creaYBorra = CodigoContiene(p, QStringLiteral("CREATE")) && CodigoContiene(p, QStringLiteral("DROP"));
  if (!creaYBorra || CodigoContiene(p, QStringLiteral("DELETE")) || CodigoContiene(p, QStringLiteral("@ADMIN_"))) {
    return QuitaAdmin(sql);
  }
  return SS_TSinonimos(sql, esAdmin, confidencialidadActiva);
}

}  // namespace data
