/*
 * Collects columns with their values and joins them into INSERT and UPDATE text; also writes list
 * filters and rewrites TOP queries for Oracle. AgregaCampo turns a value into a finished SQL
 * literal as it is added, so the statement builders just join texts. The overloads without a list
 * work on the shared CamposSQL of EstadoComun::Actual(). Each row must start with Reiniciar: the
 * element left by the previous ArmaSentenciaSQL would otherwise stay in front as a column without
 * a name.
 */
#include "common/sql/Sentencias.h"

#include <QHash>

#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Error.h"

namespace ModGlobal {

namespace {

QString Literal(const QString& valor, const QString& marca) {
  // Tested before SQLValue so that the word comes out unquoted; a text column whose real content
  // is "null" is therefore stored as Null too.
  if (valor.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return QStringLiteral("Null");
  return EstadoComun::Actual().Servicios().DbDllPrincipal().SQLValue(vb::Variant(valor), marca);
}

// "(" columns ") VALUES (" values ")" at the end of `s`, written in one piece.
void AgregaInsercion(QString& s, const ListaCamposSQL& campos) {
  const std::vector<CampoSQL>& items = campos.Items();
  // An upper bound that spares reallocations: 12 is "(" plus the ten characters of ") VALUES ("
  // plus ")", and two commas are allowed per column. Columns A,B with values 'x',1 reserve 22 for
  // 20 characters.
  qsizetype largo = s.size() + 12 + 2 * static_cast<qsizetype>(items.size());
  for (const CampoSQL& x : items) largo += x.Campo.size() + x.Valor.size();
  s.reserve(largo);
  s += QLatin1Char('(');
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) s += QLatin1Char(',');
    s += items[i].Campo;
  }
  s += QLatin1String(") VALUES (");
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) s += QLatin1Char(',');
    s += items[i].Valor;
  }
  s += QLatin1Char(')');
}

// The statement into a new element, then a new free slot.
void AgregaALista(QStringList& lista, const QString& sentencia) {
  if (lista.isEmpty()) vb::Raise(vb::ErrSubscriptOutOfRange);
  // A list of one free slot becomes blank, statement, blank; the old slot is not filled but stays
  // in front.
  lista << sentencia << QString();
}

}  // namespace

void AgregaCampo(ListaCamposSQL& campos, const QString& Campo, QString& Valor, const QString& TipoDato,
                 bool Reiniciar) {
  if (Reiniciar) {
    campos.ReDim(0);
  } else {
    campos.Crecer();
  }
  // Done before the NULL test, so "'NULL'" also ends as Null, and "O'Neil" is stored as ONeil.
  Valor.remove(QLatin1Char('\''));
  // Taken after the list has grown, since growing may move the elements.
  CampoSQL& ultimo = campos[campos.UBound()];
  ultimo.Campo = Campo;
  ultimo.Valor = Literal(Valor, TipoDato);
}

const QString& NombreColumna(const char* nombre) {
  // One table per thread needs no lock. The reference returned points into it: adding another name
  // may move the entries, so a caller that keeps the text must copy it.
  thread_local QHash<const char*, QString> nombres;
  const QLatin1StringView escrito(nombre);
  auto it = nombres.find(nombre);
  if (it == nombres.end()) {
    it = nombres.insert(nombre, QString(escrito));
  } else if (*it != escrito) {
    *it = QString(escrito);
  }
  return *it;
}

QString MarcaCampo(const char* marca) {
  const QLatin1StringView m(marca);
  if (m == QLatin1StringView("'")) return QStringLiteral("'");
  if (m == QLatin1StringView("@")) return QStringLiteral("@");
  return QString(m);
}

void AgregaCampo(const QString& Campo, QString& Valor, const QString& TipoDato, bool Reiniciar) {
  AgregaCampo(EstadoComun::Actual().CamposSQL, Campo, Valor, TipoDato, Reiniciar);
}

void ArmaSentenciaSQL(ListaCamposSQL& campos, QStringList& Sentencias, const QString& Tabla, bool Actualizar,
                      QString& Condicion, bool Conservar) {
  campos.UBound();  // an unallocated list is a subscript error, as for every use of it
  QString sentencia;
  if (!Actualizar) {
    sentencia = QStringLiteral("INSERT INTO ") + Tabla + QLatin1Char(' ');
    AgregaInsercion(sentencia, campos);
  } else {
    QStringList asignaciones;
    for (const CampoSQL& x : campos.Items()) asignaciones << x.Campo + QStringLiteral(" = ") + x.Valor;
    // Since the caller's variable keeps the added word, passing it again does not add a second
    // one. An empty condition leaves a bare WHERE, which the server rejects instead of updating
    // every row.
    if (!Condicion.contains(QLatin1String("WHERE"), Qt::CaseInsensitive)) {
      Condicion = QStringLiteral(" WHERE ") + Condicion;
    }
    sentencia = QStringLiteral("UPDATE ") + Tabla + QStringLiteral(" SET ") + asignaciones.join(QLatin1Char(',')) +
                QStringLiteral(" ") + Condicion;
  }
  AgregaALista(Sentencias, sentencia);
  // Reached after the statement is stored: if the list refuses it, the collected fields are still
  // there.
  if (!Conservar) campos.ReDim(0);
}

void ArmaSentenciaSQL(QStringList& Sentencias, const QString& Tabla, bool Actualizar, QString& Condicion,
                      bool Conservar) {
  ArmaSentenciaSQL(EstadoComun::Actual().CamposSQL, Sentencias, Tabla, Actualizar, Condicion, Conservar);
}

void ArmaSentenciaSQL(QStringList& Sentencias, const QString& Tabla) {
  QString condicion;
  ArmaSentenciaSQL(Sentencias, Tabla, false, condicion, false);
}

void ArmaInsertSQL(QString& Sentencia, ListaCamposSQL& campos, bool Vaciar) {
  // Raises on an unallocated list before Sentencia is touched.
  campos.UBound();
  AgregaInsercion(Sentencia, campos);
  if (Vaciar) campos.Vaciar();
}

void ArmaInsertSQL(QString& Sentencia, bool Vaciar) {
  ArmaInsertSQL(Sentencia, EstadoComun::Actual().CamposSQL, Vaciar);
}

QString ArmaFiltroLista(const QString& Columna, const QString& Operador, const std::optional<QStringList>& Valores,
                        const QString& Conector, const QString& Comilla, bool IncluirNulos, bool OmitirBlancos) {
  // A condition that is true for every row keeps the surrounding WHERE valid; IncluirNulos plays
  // no part here.
  if (!Valores || Valores->isEmpty()) return QStringLiteral("1=1");
  const bool apostrofo = Comilla == QLatin1String("'");
  auto valor = [&](const QString& v) {
    QString x = v;
    if (apostrofo) x.replace(QLatin1String("'"), QLatin1String("''"));
    return Comilla + x + Comilla;
  };
  // Values a, blank, b on column C with "=", " OR ", apostrophe and both flags give C='a' OR C='b'
  // OR C is null. No parentheses are added, so the caller must supply them before combining an OR
  // list with AND.
  QString r = Columna + Operador + valor(Valores->at(0));
  for (qsizetype i = 1; i < Valores->size(); ++i) {
    const QString& v = Valores->at(i);
    if (OmitirBlancos && v.trimmed().isEmpty()) continue;
    r += Conector + Columna + Operador + valor(v);
  }
  if (IncluirNulos) r += Conector + Columna + QStringLiteral(" is null ");
  return r;
}

bool TieneApostrofo(const QString& Texto) { return Texto.contains(QLatin1Char('\'')); }

QString AdaptaSQLOracleTexto(const QString& Sql) {
  if (util::CantidadPalabras(Sql) <= 1) {
    if (Sql.compare(QLatin1String("LEN"), Qt::CaseInsensitive) == 0) return QStringLiteral("LENGTH");
    return Sql;
  }
  if (!Sql.contains(QLatin1String("top "), Qt::CaseInsensitive)) return Sql;
  // "SELECT TOP 5 * FROM T" splits into "SELECT ", " 5 " and " FROM T", and the count moves to the
  // end as ROWNUM <= 5.
  const qsizetype p = Sql.indexOf(QLatin1String("top"), 0, Qt::CaseInsensitive);
  const QString cabeza = Sql.left(p);
  const QString resto = Sql.mid(p + 3);
  const qsizetype asterisco = resto.indexOf(QLatin1Char('*'));
  if (asterisco < 0) vb::Raise(vb::ErrInvalidProcedureCall);
  const QString cantidad = resto.left(asterisco);
  const QString cola = resto.mid(asterisco + 1);
  return cabeza + QStringLiteral(" * ") + cola + QStringLiteral(" WHERE ROWNUM <= ") + cantidad;
}

QString AdaptaSQLOracle(const QString& Sql) {
  // Whether the connection is Oracle is its provider's matter, never a substring of the string.
  if (!EstadoComun::Actual().Servicios().DbDllPrincipal().EsConexionOracle()) return Sql;
  return AdaptaSQLOracleTexto(Sql);
}

}  // namespace ModGlobal
