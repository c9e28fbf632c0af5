#pragma once
// The statement work of the paged grid control (TqDbGrid), without widgets: the alias table of
// the host's statement, the page statement (its WHERE clause, the FROM part that cuts out one
// page for SQL Server or Oracle, the select list with aliases written as their expressions), the
// ORDER BY in force, and the key of the saved column choice.
//
// The statements are SQL Server text (TOP with NOT IN); the data layer translates them for the
// engine behind the connection. Text searches ignore letter case.
#include <QString>
#include <cstdint>
#include <vector>

namespace controls {

struct EquivalenciaCampo {
  QString Expresion;
  QString Alias;
};

// The state of one grid that the page statement reads and writes.
struct EstadoPaginas {
  QString mSql;
  QString mPrimaryKey = QStringLiteral("ID");
  std::int16_t mFind = 2;
  std::int16_t mOrder = 1;
  std::int32_t mPageSize = 4000;
  QString mCamposSel;
  QString mCampos;
  QString mOrderBy;
  std::int16_t mOrdenSent = 0;
  std::int16_t mFormatDate = 103;
  // Page numbers are 32-bit: a statement may have more pages than a 16-bit number counts.
  std::int32_t mPaginaActual = 1;
  std::int32_t mUltimaPagina = 0;
  std::int32_t mTotalRegistros = 0;
  QString mFiltroBusqueda;
  std::int16_t mColumnaOrden = 0;
  QString mCondicionWhere;
  QString mTablaOrigen;
  QString mSqlExportar;
  QString mColumnasFecha;
  QString mListaCampos;
  QString mCamposSelNombres;
  std::vector<EquivalenciaCampo> mEquivalencias{EquivalenciaCampo{}};
};

// Position of `que` in `texto` from 0, letter case ignored; -1 when absent.
int Posicion(const QString& texto, const QString& que, int desde = 0);
bool Contiene(const QString& texto, const QString& que);
// Every occurrence of `que` (letter case ignored) replaced.
QString Reemplaza(QString texto, const QString& que, const QString& por);

// The alias table of a statement: one pair per " as ", then an empty element.
std::vector<EquivalenciaCampo> Equias(const QString& sql);
// Equivalencia true: the alias of the expression `Campo`; false: the expression of the alias
// `Campo` (blanks ignored). No match: `Campo`.
QString EquiCampo(const std::vector<EquivalenciaCampo>& eq, const QString& Campo, bool Equivalencia);
// The select list with every aliased column written as "expression as alias".
QString AplicaEquivalencias(const std::vector<EquivalenciaCampo>& eq, QString& lista);

// The FROM text of the statement at load.
QString TablaOrigen(const QString& sql);
// mCondicionWhere from the statement's own WHERE and the search condition.
void ArmaCondicionWhere(EstadoPaginas& e);
// The FROM part of the page statement for the page `pagina` of the page list.
QString ArmaPaginacion(EstadoPaginas& e, int pagina, bool oracle);
// The whole statement of one page (the select list's separators as the page load sets them).
QString SentenciaPagina(EstadoPaginas& e, int pagina, bool oracle);
// The ORDER BY for the current column (its header text); returns the status text.
QString ArmaOrderBy(EstadoPaginas& e, int columnaActual, const QString& cabecera);
// The probe statement of the field list.
QString SentenciaSonda(const QString& sql);
// The statement that counts the rows (with the search condition, when there is one).
QString SentenciaCuenta(const EstadoPaginas& e);

// The FORMULARIO of the saved column choice: the executable name followed by its parameter text
// without the password's value and without the suite's fixed token.
QString FormularioCampos(const QString& ejecutable, const QString& parametros);

}  // namespace controls
