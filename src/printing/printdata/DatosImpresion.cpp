/*
 * Gathers print rows for AUX_MV_CPTE and writes them in grouped INSERT statements, and keeps a
 * cache of the stk_despachos rows already read. The queue, the cache and the failure marks live in
 * the DatosImpresion that each function receives. Rows wait there until EscribeFilasPendientes
 * joins them into statements, which go out through EjecutaFilaImpresion. That function in turn
 * writes waiting rows before any other statement, so the database sees everything in the order it
 * was issued.
 */
#include "printing/printdata/DatosImpresion.h"

#include <QDateTime>
#include <algorithm>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Valores.h"
#include "platform/util/ArchivoErrores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"

namespace printing {

namespace {

// Logs the connection's first error with the voucher's key and the first 400 characters of the
// statement. It must run before another statement replaces the connection's errors.
void AnotaFalla(const DatosImpresion& d, const QString& sentencia) {
  try {
    const auto& errores = d.Db->gCnn.Errors();
    const QString motivo = errores.Count() > 0 ? errores.Item(0).Description() : QString();
    const QDateTime ahora = vb::Clock::Actual().Now();
    const QString linea = ahora.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" ") +
                          ahora.toString(QStringLiteral("HH:mm:ss")) +
                          QStringLiteral(" Rutina: GeneraAuxiliarComprobantes Mensaje Fila de impresion no grabada (") +
                          vb::Trim(d.TC) + QStringLiteral(" ") + d.IdComprobante + QStringLiteral(" ") +
                          d.IdComplemento + QStringLiteral("): ") + vb::Trim(motivo) + QStringLiteral(" - ") +
                          sentencia.left(400) + QStringLiteral("\r\n");
    util::AgregaArchivoErrores(d.Db->RutaArchivoErrores(), vb::ToWindows1252(linea));
  } catch (const std::exception&) {
    // An error file that cannot be written loses its line; the build goes on.
  }
}

}  // namespace

QString Literal(const DatosImpresion& d, const QString& texto) { return d.Db->SQLValue(vb::Variant(texto)); }

QString LiteralNumero(const DatosImpresion& d, const QString& numero) {
  return d.Db->SQLValue(vb::Variant(numero), QStringLiteral("@"));
}

bool ClaveSI(const QString& clave, Recorte recorte) {
  const QString valor = ModGlobal::Cfg(clave);
  return recorte == Recorte::Blancos ? vb::IgualSinBlancos(valor, "SI") : vb::Igual(valor, "SI");
}

// The form in which numbers are compared in the cache: "ab1 " and "AB1" give the same key. Blanks
// in front are kept here, so callers trim first.
QString ClaveTexto(const QString& texto) {
  QString t = texto.toUpper();
  while (t.endsWith(QLatin1Char(' '))) t.chop(1);
  return t;
}

// Reads many numbers with one query, so that later calls to BuscaDespacho find them in the cache.
void LeeDespachos(const DatosImpresion& d, const QStringList& numeros) {
  if (!d.Db) return;
  QStringList literales;
  QSet<QString> claves;
  for (const QString& numero : numeros) {
    const QString clave = ClaveTexto(vb::Trim(numero));
    // Skips numbers already looked up as well as repeats within this list, so each is asked for
    // once.
    if (d.DespachosBuscados.contains(clave) || claves.contains(clave)) continue;
    claves.insert(clave);
    literales << d.Db->SQLValue(vb::Variant(vb::Trim(numero)));
  }
  // Without this, the query would end in an empty IN (), which is not valid SQL.
  if (literales.isEmpty()) return;
  ado::Recordset rs;
  try {
    d.Db->AbrirRecordset(QStringLiteral("SELECT NroLote, ControladoPor, Descripcion FROM stk_despachos WHERE LTRIM(RTRIM(NroLote)) IN (") +
                             literales.join(QLatin1Char(',')) + QStringLiteral(")"),
                         rs, &d.Db->gCnn);
    if (rs.State() != ado::adStateOpen) {
      d.Db->CierraRecordset(rs);
      return;
    }
    while (!rs.Eof()) {
      const QString clave = ClaveTexto(vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("NroLote")).Value())));
      // The first of several of one number, as a lookup of that number finds it.
      if (!d.Despachos.contains(clave)) {
        d.Despachos.insert(clave, {util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("ControladoPor"))),
                                   util::ConversorValores::NoNulo(rs.Fields(QStringLiteral("Descripcion")))});
      }
      rs.MoveNext();
    }
    // Marked only after the whole read, and for all the numbers asked: one without a row is then
    // known to be missing and is not queried again.
    d.DespachosBuscados.unite(claves);
  } catch (const std::exception&) {
    // Not read: each number is looked up again when it is needed.
  }
  d.Db->CierraRecordset(rs);
}

// Gives null for a number without a row. The pointer leads into the cache, so use it before the
// next lookup, which may insert entries and move them.
const DespachoLeido* BuscaDespacho(const DatosImpresion& d, const QString& numero) {
  const QString clave = ClaveTexto(vb::Trim(numero));
  if (!d.DespachosBuscados.contains(clave)) LeeDespachos(d, {numero});
  const auto it = d.Despachos.constFind(clave);
  return it == d.Despachos.constEnd() ? nullptr : &it.value();
}

// Values must already be SQL literals, quotes included: they are copied into the statement as they
// stand. Nothing reaches the database yet.
void AgregaFilaPendiente(const DatosImpresion& d, std::vector<std::pair<QString, QString>> columnas) {
  d.FilasPendientes.push_back(std::move(columnas));
}

bool EscribeFilasPendientes(const DatosImpresion& d) {
  if (d.FilasPendientes.empty()) return true;
  // The queue is emptied before anything runs, because EjecutaFilaImpresion calls this function
  // while rows are waiting and would otherwise recurse. The voucher's common columns go with these
  // rows and do not carry over to later ones.
  auto filas = std::move(d.FilasPendientes);
  d.FilasPendientes.clear();
  const auto delComprobante = std::move(d.ColumnasDelComprobante);
  d.ColumnasDelComprobante.clear();
  // Counted even if the write fails; from here on TextoEnFilas uses its UPDATE instead of the
  // queue.
  d.FilasEscritasDelComprobante += static_cast<int>(filas.size());
  if (!d.Db) return false;
  // The columns of all the rows, in the order they first appear (a column by its name without
  // regard to case; the sections spell each one always alike, so a spelling is looked up once).
  QStringList columnas;
  QHash<QString, int> indice;     // by name in capitals
  QHash<QString, int> escrituras; // by the spelling met
  const auto posicion = [&](const QString& columna) {
    const auto it = escrituras.constFind(columna);
    if (it != escrituras.constEnd()) return it.value();
    const QString clave = columna.toUpper();
    int i = indice.value(clave, -1);
    if (i < 0) {
      i = static_cast<int>(columnas.size());
      indice.insert(clave, i);
      columnas << clave;
    }
    escrituras.insert(columna, i);
    return i;
  };
  // All the columns must be known before the heading is joined, since every row of every statement
  // uses the same list.
  std::vector<std::vector<int>> posiciones(filas.size());
  for (size_t f = 0; f < filas.size(); ++f) {
    posiciones[f].reserve(filas[f].size());
    for (const auto& columna : filas[f]) posiciones[f].push_back(posicion(columna.first));
  }
  // The common columns may add new names, so they too are placed before the heading is built. The
  // pointers stay good because delComprobante is not changed afterwards.
  std::vector<std::pair<int, const QString*>> comunes;
  for (const auto& [columna, valor] : delComprobante) comunes.emplace_back(posicion(columna), &valor);
  const QString cabeza = QStringLiteral("INSERT INTO AUX_MV_CPTE (") + columnas.join(QLatin1Char(',')) +
                         QStringLiteral(") VALUES ");
  bool hecho = true;
  std::vector<const QString*> valores(static_cast<size_t>(columnas.size()));
  const QString nulo = QStringLiteral("NULL");
  qsizetype largoComunes = 0;
  for (const auto& c : comunes) largoComunes += c.second->size();
  for (size_t desde = 0; desde < filas.size(); desde += kFilasPorInsercion) {
    const size_t hasta = std::min(filas.size(), desde + kFilasPorInsercion);
    // The statement's length, so that it is written in one buffer.
    qsizetype largo = cabeza.size();
    for (size_t i = desde; i < hasta; ++i) {
      // An upper bound that the unchecked writing below relies on: 3 for the parentheses and a
      // comma, and 5 per column for "NULL" and its comma. A row ('M',NULL) with its comma takes 11
      // characters and is given 16. Any change to what is written must be matched here.
      largo += 3 + 5 * columnas.size() + largoComunes;
      for (const auto& columna : filas[i]) largo += columna.second.size();
    }
    // Written in place within that length (thousands of pieces), then cut to what was written.
    QString sentencia(largo, Qt::Uninitialized);
    QChar* en = sentencia.data();
    const auto pon = [&en](QStringView pieza) {
      std::copy(pieza.begin(), pieza.end(), en);
      en += pieza.size();
    };
    pon(cabeza);
    for (size_t i = desde; i < hasta; ++i) {
      // Columns that a row does not name go in as NULL. The common values are placed last and so
      // replace the row's own, as an UPDATE after the insert would.
      std::fill(valores.begin(), valores.end(), &nulo);
      for (size_t k = 0; k < filas[i].size(); ++k) valores[static_cast<size_t>(posiciones[i][k])] = &filas[i][k].second;
      for (const auto& [c, valor] : comunes) valores[static_cast<size_t>(c)] = valor;
      if (i > desde) *en++ = QLatin1Char(',');
      *en++ = QLatin1Char('(');
      for (size_t c = 0; c < valores.size(); ++c) {
        if (c > 0) *en++ = QLatin1Char(',');
        pon(*valores[c]);
      }
      *en++ = QLatin1Char(')');
    }
    sentencia.resize(en - sentencia.constData());
    // The call stands before the && so that a failed group does not keep the next ones from being
    // written.
    hecho = EjecutaFilaImpresion(d, sentencia) && hecho;
  }
  return hecho;
}

// Sets one column on all the voucher's rows. While every row is still waiting, the value is simply
// added to them and the UPDATE is saved; otherwise the statement runs, after the waiting rows have
// been written so that it reaches them too.
void TextoEnFilas(const DatosImpresion& d, const QString& columna, const QString& literal, const QString& actualizacion) {
  // The updates compare the owner key trimmed: a key the rows hold with blanks before it is not
  // theirs, and its rows keep the column as it was.
  const bool todasReunidas = d.Agrupa && !d.ConservaFilas && d.FilasEscritasDelComprobante == 0 &&
                             vb::LTrim(d.ClaveAuxiliar) == d.ClaveAuxiliar;
  if (!todasReunidas) {
    EjecutaFilaImpresion(d, actualizacion);
    return;
  }
  // A second value for the same column replaces the first, as a later UPDATE would.
  for (auto& c : d.ColumnasDelComprobante) {
    if (c.first.compare(columna, Qt::CaseInsensitive) == 0) {
      c.second = literal;
      return;
    }
  }
  d.ColumnasDelComprobante.emplace_back(columna, literal);
}

// Success is judged by the connection's error list. Inside a transaction a failure is only marked
// in FalloEnTransaccion, for the transaction's owner to act on; outside one it is logged and the
// build goes on.
bool EjecutaFilaImpresion(const DatosImpresion& d, const QString& sentencia) {
  if (!d.Db) return false;
  if (!d.FilasPendientes.empty()) EscribeFilasPendientes(d);
  long filas = 0;
  QString sql = sentencia;
  d.Db->EjecutaConsultaSQL(sql, filas);
  if (d.Db->gCnn.Errors().Count() == 0) return true;
  if (d.EnTransaccion) {
    d.FalloEnTransaccion = true;
  } else {
    AnotaFalla(d, sentencia);
  }
  return false;
}

// Writes a section's heading block: LineasSeparacion rows with the title in the middle. With 5,
// rows 0, 1, 3 and 4 are type '3' and row 2 is type 'M' with the title; with 4 the title is again
// row 2.
void AgregaTituloSeccion(const DatosImpresion& d, const QString& titulo) {
  const int posicion = d.LineasSeparacion / 2;
  const QString cabeza = QStringLiteral("INSERT INTO Aux_MV_Cpte (Usuario,TC,IdComprobante,IdComplemento,Tipo");
  if (!d.Db) return;
  const auto Texto = [&](const QString& s) { return d.Db->SQLValue(vb::Variant(s)); };
  const QString valores = Texto(d.ClaveAuxiliar) + QStringLiteral(",") + Texto(d.TC) + QStringLiteral(",") +
                          Texto(d.IdComprobante) + QStringLiteral(",") + Texto(d.IdComplemento);
  int indice = 0;
  // The test comes at the end, so even with LineasSeparacion at 0 one row is written, and it is
  // the title.
  do {
    // Grouped rows wait in the queue, while the others are inserted at once; the choice of row
    // type is the same in both.
    if (d.Agrupa) {
      std::vector<std::pair<QString, QString>> fila{{QStringLiteral("Usuario"), Texto(d.ClaveAuxiliar)},
                                                    {QStringLiteral("TC"), Texto(d.TC)},
                                                    {QStringLiteral("IdComprobante"), Texto(d.IdComprobante)},
                                                    {QStringLiteral("IdComplemento"), Texto(d.IdComplemento)}};
      if (indice == posicion) {
        fila.emplace_back(QStringLiteral("Tipo"), QStringLiteral("'M'"));
        fila.emplace_back(QStringLiteral("Seccion"), Texto(titulo));
      } else {
        fila.emplace_back(QStringLiteral("Tipo"), QStringLiteral("'3'"));
      }
      AgregaFilaPendiente(d, std::move(fila));
    } else if (indice == posicion) {
      EjecutaFilaImpresion(d, cabeza + QStringLiteral(",Seccion) VALUES (") + valores + QStringLiteral(",'M',") +
                                  Texto(titulo) + QStringLiteral(")"));
    } else {
      EjecutaFilaImpresion(d, cabeza + QStringLiteral(") VALUES (") + valores + QStringLiteral(",'3')"));
    }
    ++indice;
  } while (indice < d.LineasSeparacion);
}

}  // namespace printing
