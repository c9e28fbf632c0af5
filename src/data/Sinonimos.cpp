#include "data/Sinonimos.h"

#include <array>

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

QString AplicaRegla(const QString& sql, const Regla& r) {
  QString out = sql;
  const QString tabla = QString::fromLatin1(r.tabla);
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

QString QuitaAdmin(const QString& sql) { return Reemplaza(sql, QStringLiteral("@Admin_"), QString()); }

QString SS_TSinonimos(const QString& sql, bool esAdmin, bool confidencialidadActiva) {
  if (esAdmin) return QuitaAdmin(sql);
  if (Contiene(sql, QStringLiteral("MV_ASIENTOS")) && !confidencialidadActiva) return QuitaAdmin(sql);

  QString out = AplicaRegla(sql, {"MA_CUENTAS", "SS_MA_CUENTAS", 6});
  // Rule 2: a statement that asks for the table itself anywhere keeps MA_CUENTAS everywhere.
  if (Contiene(out, QStringLiteral("@admin_"))) {
    out = Reemplaza(out, QStringLiteral("@Admin_MA_CUENTAS"), QStringLiteral("MA_CUENTAS"));
    out = Reemplaza(out, QStringLiteral("SS_MA_CUENTAS"), QStringLiteral("MA_CUENTAS"));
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
  for (const Regla& r : kReglas) out = AplicaRegla(out, r);
  return QuitaAdmin(out);
}

QString PreparaSentencia(const QString& sql, bool esAdmin, bool confidencialidadActiva) {
  const bool creaYBorra = Contiene(sql, QStringLiteral("CREATE")) && Contiene(sql, QStringLiteral("DROP"));
  if (!creaYBorra) return QuitaAdmin(sql);
  if (Contiene(sql, QStringLiteral("DELETE"))) return QuitaAdmin(sql);
  if (Contiene(sql, QStringLiteral("@ADMIN_"))) return QuitaAdmin(sql);
  return SS_TSinonimos(sql, esAdmin, confidencialidadActiva);
}

}  // namespace data
