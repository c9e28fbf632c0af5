// The paged grid's page statement as each engine receives it, with the connection's catalogue:
// the window of a page over the table's own key becomes LIMIT/OFFSET, every other form stays as
// written; a page the grid's query reads whole reads only the columns that query names; and
// PostgreSQL's ORDER BY names no order of NULLs for a column that holds none. The rows the
// engines give for these texts are compared in tests/controls (paginas_motor_test).
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/dialect/Translator.h"

namespace {

using ado::dialect::CatalogColumn;
using ado::dialect::Engine;
using ado::dialect::SqlType;

// Articles keyed by IDARTICULO (NOT NULL); FAMILIA may be NULL; ID is NOT NULL and no key;
// MOVIMIENTOS has no primary key; NOTAS has a key that admits NULL (SQLite allows it).
class CatalogoDeArticulos : public ado::dialect::Catalog {
 public:
  const std::vector<CatalogColumn>* Columns(const QString& table) override {
    const QString t = table.toUpper();
    if (t == QLatin1String("V_MA_ARTICULOS")) return &articulos_;
    if (t == QLatin1String("MOVIMIENTOS")) return &movimientos_;
    if (t == QLatin1String("NOTAS")) return &notas_;
    return nullptr;
  }
  QStringList UniqueColumns(const QString& table) override {
    const QString t = table.toUpper();
    if (t == QLatin1String("V_MA_ARTICULOS")) return {QStringLiteral("IdArticulo")};
    if (t == QLatin1String("NOTAS")) return {QStringLiteral("CLAVE")};
    return {};
  }
  QString Stamp() const override { return QStringLiteral("articulos-1"); }

 private:
  static CatalogColumn Col(const char* nombre, const char* tipo, bool nula) {
    return {QString::fromLatin1(nombre), SqlType::FromDeclared(QString::fromLatin1(tipo)), nula};
  }
  std::vector<CatalogColumn> articulos_{Col("IDARTICULO", "varchar(25)", false), Col("DESCRIPCION", "varchar(100)", true),
                                        Col("FAMILIA", "varchar(10)", true), Col("ID", "int", false)};
  std::vector<CatalogColumn> movimientos_{Col("ID", "int", false), Col("IDARTICULO", "varchar(25)", true)};
  std::vector<CatalogColumn> notas_{Col("CLAVE", "varchar(10)", true), Col("TEXTO", "varchar(40)", true)};
};

struct Forma {
  const char* nombre;
  const char* sql;     // as the grid writes it
  const char* sqlite;  // what SQLite receives (without the mark of its result types)
  const char* pg;      // what PostgreSQL receives (nullptr: the same as SQLite)
};

void PrintTo(const Forma& f, std::ostream* os) { *os << f.nombre; }

// clang-format off
const Forma kFormas[] = {
    // Further on than a few pages, the keys passed over are read alone, then the page's rows.
    {"PageOfTheKeyOrder",
     "SELECT  [IDARTICULO], [DESCRIPCION] FROM (SELECT TOP 20 *  FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 4000 IDARTICULO FROM V_MA_ARTICULOS   ORDER BY IDARTICULO ) ORDER BY IDARTICULO ) AS Paginacion   ORDER BY IDARTICULO ",
     "SELECT  IDARTICULO, DESCRIPCION FROM (SELECT IDARTICULO, DESCRIPCION  FROM V_MA_ARTICULOS WHERE IDARTICULO IN (SELECT IDARTICULO FROM V_MA_ARTICULOS ORDER BY IDARTICULO LIMIT 20 OFFSET 4000) ORDER BY IDARTICULO ) AS Paginacion   ORDER BY IDARTICULO",
     "SELECT  idarticulo, descripcion FROM (SELECT idarticulo, descripcion  FROM V_MA_ARTICULOS WHERE IDARTICULO IN (SELECT IDARTICULO FROM V_MA_ARTICULOS ORDER BY IDARTICULO LIMIT 20 OFFSET 4000) ORDER BY IDARTICULO ) AS Paginacion   ORDER BY IDARTICULO NULLS FIRST"},
    // A page among the first ones reads its rows at once.
    {"PageAmongTheFirstOnes",
     "SELECT  [IDARTICULO], [DESCRIPCION] FROM (SELECT TOP 20 *  FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 40 IDARTICULO FROM V_MA_ARTICULOS   ORDER BY IDARTICULO ) ORDER BY IDARTICULO ) AS Paginacion   ORDER BY IDARTICULO ",
     "SELECT  IDARTICULO, DESCRIPCION FROM (SELECT IDARTICULO, DESCRIPCION FROM V_MA_ARTICULOS ORDER BY IDARTICULO LIMIT 20 OFFSET 40 ) AS Paginacion   ORDER BY IDARTICULO",
     "SELECT  idarticulo, descripcion FROM (SELECT idarticulo, descripcion FROM V_MA_ARTICULOS ORDER BY IDARTICULO LIMIT 20 OFFSET 40 ) AS Paginacion   ORDER BY IDARTICULO NULLS FIRST"},
    // The grid's columns cast as it shows them and its search: the page reads the columns the
    // query names, in the table's order.
    {"PageReadsTheColumnsTheQueryNames",
     "SELECT  [IDARTICULO], CONVERT(Decimal(14,2),[ID]) AS [ID] FROM (SELECT TOP 20 *  FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 20 IDARTICULO FROM V_MA_ARTICULOS WHERE FAMILIA LIKE 'F%' ORDER BY IDARTICULO ) AND FAMILIA LIKE 'F%' ORDER BY IDARTICULO ) AS Paginacion WHERE Paginacion.familia LIKE 'F%' ORDER BY IDARTICULO ",
     "SELECT  IDARTICULO, qx_dec(ID, 2) AS ID FROM (SELECT IDARTICULO, familia, ID FROM V_MA_ARTICULOS WHERE FAMILIA LIKE 'F%' ORDER BY IDARTICULO LIMIT 20 OFFSET 20 ) AS Paginacion WHERE Paginacion.familia LIKE 'F%' ORDER BY IDARTICULO",
     "SELECT  idarticulo, CAST(id AS NUMERIC(14,2)) AS id FROM (SELECT idarticulo, familia, id FROM V_MA_ARTICULOS WHERE (CASE WHEN octet_length(CAST(FAMILIA AS BPCHAR)) = char_length(CAST(FAMILIA AS BPCHAR)) THEN lower(CAST(CAST(FAMILIA AS BPCHAR) AS TEXT) COLLATE \"C\") ELSE lower(CAST(CAST(FAMILIA AS BPCHAR) AS TEXT) COLLATE \"und-x-icu\") COLLATE \"C\" END) COLLATE \"und-x-icu\" LIKE lower(like_escape('F%', '') COLLATE \"und-x-icu\") ORDER BY IDARTICULO LIMIT 20 OFFSET 20 ) AS Paginacion WHERE (CASE WHEN octet_length(CAST(Paginacion.familia AS BPCHAR)) = char_length(CAST(Paginacion.familia AS BPCHAR)) THEN lower(CAST(CAST(Paginacion.familia AS BPCHAR) AS TEXT) COLLATE \"C\") ELSE lower(CAST(CAST(Paginacion.familia AS BPCHAR) AS TEXT) COLLATE \"und-x-icu\") COLLATE \"C\" END) COLLATE \"und-x-icu\" LIKE lower(like_escape('F%', '') COLLATE \"und-x-icu\") ORDER BY IDARTICULO NULLS FIRST"},
    {"FirstPage",
     "SELECT * FROM (SELECT TOP 20 * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 0 IDARTICULO FROM V_MA_ARTICULOS ORDER BY IDARTICULO Desc ) ORDER BY IDARTICULO Desc ) AS Paginacion ORDER BY IDARTICULO Desc",
     "SELECT * FROM (SELECT * FROM V_MA_ARTICULOS ORDER BY IDARTICULO Desc LIMIT 20 OFFSET 0 ) AS Paginacion ORDER BY IDARTICULO Desc",
     "SELECT * FROM (SELECT * FROM V_MA_ARTICULOS ORDER BY IDARTICULO Desc LIMIT 20 OFFSET 0 ) AS Paginacion ORDER BY IDARTICULO Desc NULLS LAST"},
    {"OrderOfAnotherColumnClosedByTheKey",
     "SELECT * FROM (SELECT TOP 10 *  FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 30 IDARTICULO FROM V_MA_ARTICULOS WHERE FAMILIA = 'F1'  AND ID > 3  Order by [FAMILIA] Asc ) and ID > 3 and FAMILIA = 'F1'  Order by [FAMILIA] Asc ) AS Paginacion WHERE FAMILIA = 'F1'  AND ID > 3  Order by [FAMILIA] Asc ",
     "SELECT * FROM (SELECT * FROM V_MA_ARTICULOS WHERE ID > 3 and FAMILIA = 'F1' Order by FAMILIA Asc, IDARTICULO LIMIT 10 OFFSET 30 ) AS Paginacion WHERE FAMILIA = 'F1'  AND ID > 3  Order by FAMILIA Asc",
     "SELECT * FROM (SELECT * FROM V_MA_ARTICULOS WHERE ID > 3 and FAMILIA = 'F1' Order by familia Asc NULLS FIRST, IDARTICULO LIMIT 10 OFFSET 30 ) AS Paginacion WHERE FAMILIA = 'F1'  AND ID > 3  Order by familia Asc NULLS FIRST"},
    {"NoOrderTakesTheKey",
     "SELECT * FROM (SELECT TOP 5 * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 5 IDARTICULO FROM V_MA_ARTICULOS ) ) AS Paginacion",
     "SELECT * FROM (SELECT * FROM V_MA_ARTICULOS ORDER BY IDARTICULO LIMIT 5 OFFSET 5 ) AS Paginacion",
     nullptr},
    {"KeyAmongTheOrderItems",
     "SELECT TOP 5 * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 5 IDARTICULO FROM V_MA_ARTICULOS ORDER BY IDARTICULO DESC, FAMILIA) ORDER BY IDARTICULO DESC, FAMILIA",
     "SELECT * FROM V_MA_ARTICULOS ORDER BY IDARTICULO DESC, FAMILIA LIMIT 5 OFFSET 5",
     "SELECT * FROM V_MA_ARTICULOS ORDER BY IDARTICULO DESC, FAMILIA NULLS FIRST LIMIT 5 OFFSET 5"},
    // The search kept out of the window (search in the current page only): the keys left out are
    // those of the search, the rows taken are not; the form stays.
    {"SearchOnlyInTheKeysLeftOut",
     "SELECT TOP 5 * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 5 IDARTICULO FROM V_MA_ARTICULOS  where FAMILIA = 'F1' ORDER BY IDARTICULO) ORDER BY IDARTICULO",
     "SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT IDARTICULO FROM V_MA_ARTICULOS  where FAMILIA = 'F1' ORDER BY IDARTICULO LIMIT 5) ORDER BY IDARTICULO LIMIT 5",
     nullptr},
    {"OrAtTheTopOfTheConditions",
     "SELECT TOP 5 * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 5 IDARTICULO FROM V_MA_ARTICULOS WHERE ID = 1 OR ID = 2) and ID = 1 OR ID = 2",
     "SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT IDARTICULO FROM V_MA_ARTICULOS WHERE ID = 1 OR ID = 2 LIMIT 5) and ID = 1 OR ID = 2 LIMIT 5",
     nullptr},
    {"BetweenIsOneCondition",
     "SELECT TOP 5 * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 5 IDARTICULO FROM V_MA_ARTICULOS WHERE ID BETWEEN 1 AND 9) and ID BETWEEN 1 AND 9",
     "SELECT * FROM V_MA_ARTICULOS WHERE ID BETWEEN 1 AND 9 ORDER BY IDARTICULO LIMIT 5 OFFSET 5",
     nullptr},
    {"DifferentOrders",
     "SELECT TOP 5 * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 5 IDARTICULO FROM V_MA_ARTICULOS ORDER BY ID) ORDER BY IDARTICULO",
     "SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT IDARTICULO FROM V_MA_ARTICULOS ORDER BY ID LIMIT 5) ORDER BY IDARTICULO LIMIT 5",
     nullptr},
    {"KeyThatIsNotThePrimaryOne",
     "SELECT TOP 5 * FROM V_MA_ARTICULOS WHERE ID NOT IN (SELECT TOP 5 ID FROM V_MA_ARTICULOS ORDER BY ID) ORDER BY ID",
     "SELECT * FROM V_MA_ARTICULOS WHERE ID NOT IN (SELECT ID FROM V_MA_ARTICULOS ORDER BY ID LIMIT 5) ORDER BY ID LIMIT 5",
     nullptr},
    {"TableWithoutKey",
     "SELECT TOP 5 * FROM MOVIMIENTOS WHERE ID NOT IN (SELECT TOP 5 ID FROM MOVIMIENTOS ORDER BY ID) ORDER BY ID",
     "SELECT * FROM MOVIMIENTOS WHERE ID NOT IN (SELECT ID FROM MOVIMIENTOS ORDER BY ID LIMIT 5) ORDER BY ID LIMIT 5",
     nullptr},
    {"KeyThatAdmitsNull",
     "SELECT TOP 5 * FROM NOTAS WHERE CLAVE NOT IN (SELECT TOP 5 CLAVE FROM NOTAS ORDER BY CLAVE) ORDER BY CLAVE",
     "SELECT * FROM NOTAS WHERE CLAVE NOT IN (SELECT CLAVE FROM NOTAS ORDER BY CLAVE LIMIT 5) ORDER BY CLAVE LIMIT 5",
     "SELECT * FROM NOTAS WHERE CLAVE NOT IN (SELECT CLAVE FROM NOTAS ORDER BY CLAVE NULLS FIRST LIMIT 5) ORDER BY CLAVE NULLS FIRST LIMIT 5"},
    {"OtherTableLeftOut",
     "SELECT TOP 5 * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT TOP 5 IDARTICULO FROM MOVIMIENTOS) ORDER BY IDARTICULO",
     "SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO NOT IN (SELECT IDARTICULO FROM MOVIMIENTOS LIMIT 5) ORDER BY IDARTICULO LIMIT 5",
     nullptr},
    // PostgreSQL's order of NULLs, by what the catalogue tells of the column.
    {"NullsOfColumns",
     "SELECT A.IDARTICULO, A.ID FROM V_MA_ARTICULOS A ORDER BY A.FAMILIA, A.IDARTICULO DESC, ID",
     "SELECT A.IDARTICULO, A.ID FROM V_MA_ARTICULOS A ORDER BY A.FAMILIA, A.IDARTICULO DESC, ID",
     "SELECT A.IDARTICULO, A.ID FROM V_MA_ARTICULOS A ORDER BY A.FAMILIA NULLS FIRST, A.IDARTICULO DESC, ID"},
    {"AliasOfAnExpression",
     "SELECT ISNULL(FAMILIA, '') AS ID FROM V_MA_ARTICULOS ORDER BY ID",
     "SELECT COALESCE(FAMILIA, '') AS ID FROM V_MA_ARTICULOS ORDER BY ID",
     "SELECT COALESCE(FAMILIA, '') AS ID FROM V_MA_ARTICULOS ORDER BY ID NULLS FIRST"},
    {"OuterJoinMakesNulls",
     "SELECT M.ID FROM MOVIMIENTOS M LEFT JOIN V_MA_ARTICULOS A ON A.IDARTICULO = M.IDARTICULO ORDER BY A.ID",
     "SELECT M.ID FROM MOVIMIENTOS M LEFT JOIN V_MA_ARTICULOS A ON A.IDARTICULO = M.IDARTICULO ORDER BY A.ID",
     "SELECT M.ID FROM MOVIMIENTOS M LEFT JOIN V_MA_ARTICULOS A ON A.IDARTICULO = M.IDARTICULO ORDER BY A.ID NULLS FIRST"},
    {"InnerJoinKeepsThem",
     "SELECT M.ID FROM MOVIMIENTOS M INNER JOIN V_MA_ARTICULOS A ON (A.IDARTICULO = M.IDARTICULO) ORDER BY A.ID, M.IDARTICULO",
     "SELECT M.ID FROM MOVIMIENTOS M INNER JOIN V_MA_ARTICULOS A ON (A.IDARTICULO = M.IDARTICULO) ORDER BY A.ID, M.IDARTICULO",
     "SELECT M.ID FROM MOVIMIENTOS M INNER JOIN V_MA_ARTICULOS A ON (A.IDARTICULO = M.IDARTICULO) ORDER BY A.ID, M.IDARTICULO NULLS FIRST"},
    {"ColumnOfAnUnknownTable",
     "SELECT ID FROM OTRA ORDER BY ID",
     "SELECT ID FROM OTRA ORDER BY ID",
     "SELECT ID FROM OTRA ORDER BY ID NULLS FIRST"},
};
// clang-format on

QString SinMarca(QString s) { return s.remove(QRegularExpression(QStringLiteral("^/\\*qxt[^*]*\\*/"))).trimmed(); }

class PaginaTraducida : public ::testing::TestWithParam<Forma> {};

TEST_P(PaginaTraducida, AsTheEngineReceivesIt) {
  const Forma& f = GetParam();
  CatalogoDeArticulos catalogo;
  const QString sql = QString::fromUtf8(f.sql);
  EXPECT_EQ(SinMarca(ado::dialect::Translate(sql, Engine::SQLite, QString(), &catalogo)).toStdString(), f.sqlite);
  EXPECT_EQ(ado::dialect::Translate(sql, Engine::PostgreSQL, QString(), &catalogo).toStdString(), f.pg ? f.pg : f.sqlite);
  // SQL Server, and the engines without a catalogue, get the form as it stands.
  EXPECT_EQ(ado::dialect::Translate(sql, Engine::SqlServer, QString(), &catalogo), sql);
  EXPECT_TRUE(ado::dialect::Translate(sql, Engine::SQLite).contains(QStringLiteral("NOT IN")) == sql.contains(QStringLiteral("NOT IN")));
}

INSTANTIATE_TEST_SUITE_P(Formas, PaginaTraducida, ::testing::ValuesIn(kFormas),
                         [](const auto& forma) { return std::string(forma.param.nombre); });

}  // namespace
