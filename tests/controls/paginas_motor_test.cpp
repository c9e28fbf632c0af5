// The pages of the paged grid on both engines, as the engine's own library reads the page
// statement in the form the grid writes it (TOP with NOT IN, translated without the connection's
// catalogue): on a small table whose ordered column has NULLs and ties, every page holds the rows
// of that form, in its order, and the pages together hold every row once; a key column that
// allows NULLs and ties gives the pages that form gives. And a statement of more than 32,767
// pages shows its last page.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QVBoxLayout>
#include <algorithm>

#include "controls/widgets/TqDbGrid.h"
#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/sqlite/Functions.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"

namespace {

using controls::TqDbGrid;

constexpr int kFilas = 23;
constexpr int kTamano = 5;

// The columns compared: the key, the ordered column and the key that allows NULLs and ties.
const QStringList kColumnas{QStringLiteral("ID"), QStringLiteral("FAMILIA"), QStringLiteral("GRUPO")};

QString Familia(int i) { return i % 4 == 0 ? QString() : QStringLiteral("F%1").arg(i % 3); }
QString Grupo(int i) { return i % 5 == 0 ? QString() : QString::number(i % 4); }

// The rows of engine text, read by the engine's own library: per row the texts of kColumnas
// joined by "|" (NULL as "").
QStringList LeeCrudo(const qxtest::BaseTemporal& b, const QString& texto) {
  QStringList filas;
  const QByteArray sql = texto.toUtf8();
  if (b.motor() == qxtest::Motor::SQLite) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(b.archivoSqlite().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    ado::sqlite::FunctionErrors errores;
    ado::sqlite::InstallFunctions(db, &errores);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << sql.constData();
      sqlite3_close(db);
      return filas;
    }
    std::vector<int> indices;
    for (const QString& c : kColumnas)
      for (int k = 0; k < sqlite3_column_count(st); ++k)
        if (c.compare(QString::fromUtf8(sqlite3_column_name(st, k)), Qt::CaseInsensitive) == 0) indices.push_back(k);
    EXPECT_EQ(indices.size(), static_cast<size_t>(kColumnas.size()));
    while (sqlite3_step(st) == SQLITE_ROW) {
      QStringList v;
      for (int k : indices) v << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k)));
      filas << v.join(QLatin1Char('|'));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return filas;
  }
  PGconn* c = PQconnectdb(b.pg()->conninfo().toUtf8().constData());
  PGresult* r = PQexec(c, sql.constData());
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    ADD_FAILURE() << PQerrorMessage(c) << "\n" << sql.constData();
  } else {
    std::vector<int> indices;
    for (const QString& col : kColumnas) indices.push_back(PQfnumber(r, col.toLower().toUtf8().constData()));
    for (int f = 0; f < PQntuples(r); ++f) {
      QStringList v;
      for (int k : indices) v << (k < 0 || PQgetisnull(r, f, k) ? QString() : QString::fromUtf8(PQgetvalue(r, f, k)).trimmed());
      filas << v.join(QLatin1Char('|'));
    }
  }
  PQclear(r);
  PQfinish(c);
  return filas;
}

// The rows the grid shows, as LeeCrudo gives them.
QStringList LeeGrilla(TqDbGrid& g) {
  ui::FlexGrid& f = g.MsFlexGrid();
  std::vector<int> indices;
  for (const QString& c : kColumnas)
    for (int k = 1; k < f.Cols(); ++k)
      if (f.TextMatrix(0, k).compare(c, Qt::CaseInsensitive) == 0) indices.push_back(k);
  QStringList filas;
  for (int r = 1; r < f.Rows(); ++r) {
    QStringList v;
    for (int k : indices) v << f.TextMatrix(r, k).trimmed();
    if (v.join(QString()).isEmpty()) continue;  // the empty row of a page without rows
    filas << v.join(QLatin1Char('|'));
  }
  return filas;
}

QStringList Columna(const QStringList& filas, int c) {
  QStringList t;
  for (const QString& f : filas) t << f.split(QLatin1Char('|')).value(c);
  return t;
}

class PaginasMotor : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables/session.sql")};
    d.filas << QStringLiteral(
        "CREATE TABLE PAGINAS_PRUEBA (ID int NOT NULL PRIMARY KEY, FAMILIA varchar(10) NULL, GRUPO int NULL, NOMBRE varchar(20) NULL)");
    for (int i = kFilas; i >= 1; --i) {
      const QString f = Familia(i).isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + Familia(i) + QLatin1Char('\'');
      const QString g = Grupo(i).isNull() ? QStringLiteral("NULL") : Grupo(i);
      d.filas << QStringLiteral("INSERT INTO PAGINAS_PRUEBA (ID, FAMILIA, GRUPO, NOMBRE) VALUES (%1, %2, %3, 'N%1')").arg(i).arg(f, g);
    }
    QX_BASE_TEMPORAL(hecha, GetParam(), d);
    base = std::move(hecha);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
  }
  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
};

struct Caso {
  const char* nombre;
  const char* sql;
  const char* clave;
  std::int16_t ordenSent;   // 0: the statement's own order; 1/2: by FAMILIA ascending/descending
  const char* busqueda;     // the search condition in force ("": none)
  std::int16_t find;        // the search's scope (1: the current page only)
  bool ordenTotal;          // the order leaves no two rows tied: the rows must be the very same
};

// clang-format off
const Caso kCasos[] = {
    {"the key's own order", "SELECT ID, FAMILIA, GRUPO, NOMBRE FROM PAGINAS_PRUEBA ORDER BY ID", "ID", 0, "", 2, true},
    {"the key descending", "SELECT ID, FAMILIA, GRUPO, NOMBRE FROM PAGINAS_PRUEBA ORDER BY ID DESC", "ID", 0, "", 2, true},
    {"ascending by a column of NULLs and ties", "SELECT ID, FAMILIA, GRUPO, NOMBRE FROM PAGINAS_PRUEBA ORDER BY ID", "ID", 1, "", 2, false},
    {"descending by it", "SELECT ID, FAMILIA, GRUPO, NOMBRE FROM PAGINAS_PRUEBA ORDER BY ID", "ID", 2, "", 2, false},
    {"the statement's own condition and a search over all pages",
     "SELECT ID, FAMILIA, GRUPO, NOMBRE FROM PAGINAS_PRUEBA WHERE ID > 2 ORDER BY ID", "ID", 1, "GRUPO IS NOT NULL", 2, false},
    {"a search in the current page only",
     "SELECT ID, FAMILIA, GRUPO, NOMBRE FROM PAGINAS_PRUEBA ORDER BY ID", "ID", 0, "FAMILIA = 'F1'", 1, true},
    {"a key of NULLs and ties", "SELECT ID, FAMILIA, GRUPO, NOMBRE FROM PAGINAS_PRUEBA ORDER BY GRUPO, ID", "GRUPO", 0, "", 2, true},
};
// clang-format on

// Every page of each case, loaded by the grid, against the same page statement as the engine
// reads it untranslated.
TEST_P(PaginasMotor, CadaPaginaComoLaFormaSinTraducir) {
  const ado::dialect::Engine motor =
      GetParam() == qxtest::Motor::SQLite ? ado::dialect::Engine::SQLite : ado::dialect::Engine::PostgreSQL;
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    QWidget ventana;
    ventana.resize(900, 500);
    auto* g = new TqDbGrid(&ventana);
    (new QVBoxLayout(&ventana))->addWidget(g);
    g->Setsql(QString::fromUtf8(c.sql));
    g->SetPrimaryKey(QString::fromUtf8(c.clave));
    g->SetPageSizeValor(kTamano);
    g->SetAnchoColFijo(true);
    g->LoadTqDBGrid();
    if (*c.busqueda) {
      g->Estado().mFiltroBusqueda = QString::fromUtf8(c.busqueda);
      g->Estado().mTotalRegistros = 0;
      g->CargarPaginas();
    }
    g->SetFind(c.find);
    if (c.ordenSent != 0) {
      for (int k = 1; k < g->MsFlexGrid().Cols(); ++k)
        if (g->MsFlexGrid().TextMatrix(0, k) == QLatin1String("FAMILIA")) g->MsFlexGrid().SetCol(k);
      g->SetOrdenSent(c.ordenSent);
    }
    const int ultima = g->UltimaPagina();
    ASSERT_GT(ultima, 1);
    QStringList todas;
    std::vector<int> aPartir;  // where each page starts in `todas`
    for (std::int32_t p = 1; p <= ultima; ++p) {
      SCOPED_TRACE(p);
      if (g->PaginaActual() == p) g->CargarGrid();
      else g->CargarPagina(p);
      ASSERT_EQ(g->PaginaActual(), p);
      const QStringList programa = LeeGrilla(*g);
      const QStringList forma = LeeCrudo(*base, ado::dialect::Translate(g->UltimaSentencia(), motor));
      if (c.ordenTotal) {
        EXPECT_EQ(programa, forma);
      } else {
        // Rows of equal FAMILIA may take one another's place; the order's values may not.
        EXPECT_EQ(Columna(programa, 1), Columna(forma, 1));
      }
      aPartir.push_back(static_cast<int>(todas.size()));
      todas += programa;
    }
    if (c.ordenTotal) continue;
    // The pages together: every row of the statement once, in the order of FAMILIA (NULL first
    // ascending, as SQL Server sorts) and then of the key.
    std::vector<int> esperadas;
    for (int i = 1; i <= kFilas; ++i)
      if ((!*c.busqueda || !Grupo(i).isNull()) && (QString::fromUtf8(c.sql).contains(QLatin1String("ID > 2")) ? i > 2 : true))
        esperadas.push_back(i);
    // Ties stay in the key's order (NULL, the empty text here, sorts first).
    std::stable_sort(esperadas.begin(), esperadas.end(), [&](int a, int b) {
      return c.ordenSent == 1 ? Familia(a) < Familia(b) : Familia(b) < Familia(a);
    });
    ASSERT_EQ(todas.size(), static_cast<qsizetype>(esperadas.size()));
    for (size_t k = 0; k < aPartir.size(); ++k) {
      const int desde = aPartir[k];
      const int hasta = k + 1 < aPartir.size() ? aPartir[k + 1] : static_cast<int>(todas.size());
      QStringList ids = Columna(todas.mid(desde, hasta - desde), 0), idsEsperados;
      for (int x = desde; x < hasta; ++x) idsEsperados << QString::number(esperadas[static_cast<size_t>(x)]);
      ids.sort();
      idsEsperados.sort();
      EXPECT_EQ(ids, idsEsperados) << "page " << k + 1;
    }
  }
}

// A statement of 40,000 pages of one row: the last page, the one before it and a page past the
// 16-bit count are shown, with their label and ordinals.
TEST_P(PaginasMotor, MasDe32767Paginas) {
  base->Ejecutar(QStringLiteral("CREATE TABLE DIGITOS (D int NOT NULL PRIMARY KEY)"));
  for (int i = 0; i < 10; ++i) base->Ejecutar(QStringLiteral("INSERT INTO DIGITOS (D) VALUES (%1)").arg(i));
  base->Ejecutar(QStringLiteral("CREATE TABLE PAGINAS_GRANDE (ID int NOT NULL PRIMARY KEY, NOMBRE varchar(20) NULL)"));
  base->Ejecutar(QStringLiteral(
      "INSERT INTO PAGINAS_GRANDE (ID, NOMBRE) SELECT 1 + a.D + 10 * b.D + 100 * c.D + 1000 * d.D + 10000 * e.D, 'N' "
      "FROM DIGITOS a, DIGITOS b, DIGITOS c, DIGITOS d, DIGITOS e WHERE a.D + 10 * b.D + 100 * c.D + 1000 * d.D + 10000 * e.D < 40000"));
  QWidget ventana;
  auto* g = new TqDbGrid(&ventana);
  g->Setsql(QStringLiteral("SELECT ID, NOMBRE FROM PAGINAS_GRANDE ORDER BY ID"));
  g->SetPrimaryKey(QStringLiteral("ID"));
  g->SetPageSizeValor(1);
  g->SetAnchoColFijo(true);
  g->LoadTqDBGrid();
  ASSERT_EQ(g->UltimaPagina(), 40000);
  EXPECT_EQ(g->cboPagSelect->count(), 40000);
  const struct {
    std::int32_t pagina;
    const char* id;
  } pasos[] = {{40000, "40000"}, {32768, "32768"}, {39999, "39999"}};
  for (const auto& paso : pasos) {
    std::int32_t p = paso.pagina;
    g->CargarPagina(p);
    EXPECT_EQ(g->PaginaActual(), paso.pagina);
    EXPECT_EQ(g->lblPaginas->text(), QStringLiteral(" Página %1 de 40000").arg(paso.pagina));
    EXPECT_EQ(g->cboPagSelect->currentText(), QString::number(paso.pagina));
    ASSERT_EQ(g->MsFlexGrid().Rows(), 2);
    EXPECT_EQ(g->MsFlexGrid().TextMatrix(1, 1), QLatin1String(paso.id));
    EXPECT_EQ(g->MsFlexGrid().TextMatrix(1, 0), QLatin1String(paso.id));  // the ordinal
  }
  g->cmdUltimo_Click();
  EXPECT_EQ(g->PaginaActual(), 40000);
  EXPECT_EQ(g->MsFlexGrid().TextMatrix(1, 1), QStringLiteral("40000"));
  g->cmdAnterior_Click();
  EXPECT_EQ(g->MsFlexGrid().TextMatrix(1, 1), QStringLiteral("39999"));
}

INSTANTIATE_TEST_SUITE_P(Motores, PaginasMotor, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
