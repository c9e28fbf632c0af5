// An article change carried from the demo company into the firm's other databases, on both
// engines, each a real database of the same engine: a point of sale that lacks the article gets
// it inserted, one that has it gets only its changed columns, one that excepts articles and one
// marked as off the network get nothing, an unreachable one is named, and the group company
// follows GRP_Tipos; an apostrophe survives every path; a call without key is refused.
#include <gtest/gtest.h>

#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/DemoAbierta.h"
#include "support/PuestoDemo.h"
#include "transfer/ModGruposEmp.h"

// Texts print as texts in the failures of this file.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qxtest {
namespace {

const QString kSeis = QStringLiteral("'                        6'");
const QString kDescripcion = QStringLiteral("AGUA MINERAL D'ORO 2 LITROS");

class Replicacion : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    QX_DEMO_ABIERTA(base, GetParam());
    QString motivo;
    for (int i = 0; i < 3; ++i) {
      DefinicionBase d;
      d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
      d.archivoSqlite = QStringLiteral("destino%1.sqlite").arg(i);
      destinos.push_back(BaseTemporal::Crear(GetParam(), d, &motivo));
      ASSERT_TRUE(destinos.back()) << motivo.toStdString();
    }
    // Point of sale 1 has the article with its old description; 2 excepts articles; 3 is down;
    // 4 is off the network. The group company (the third base) lacks the article.
    destinos[0]->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) "
                                         "VALUES ('                        6', 'AGUA VIEJA', '   1')"));
    destinos[1]->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) "
                                         "VALUES ('                        6', 'AGUA VIEJA', '   1')"));
    const QString usuario = GetParam() == Motor::PostgreSQL ? destinos[0]->pg()->server().user : QString();
    const auto tpv = [&](const char* codigo, const char* nombre, const QString& servidor, const QString& db, const char* extra,
                         const char* valores) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_TA_TPV (CODIGO, DESCRIPCION, SERVER, DBNAME, USUARIO%1) VALUES ('%2', '%3', %4, %5, %6%7)")
                         .arg(QLatin1String(extra), QLatin1String(codigo), QLatin1String(nombre), Lit(servidor), Lit(db),
                              Lit(usuario), QLatin1String(valores)));
    };
    tpv("0001", "LOCAL UNO", destinos[0]->servidor(), destinos[0]->base(), "", "");
    tpv("0002", "LOCAL DOS", destinos[1]->servidor(), destinos[1]->base(), ", OL_EXCEPTOARTICULOS", ", 1");
    tpv("0003", "LOCAL TRES", destinos[0]->servidor(), GetParam() == Motor::SQLite ? QStringLiteral("/no/existe/base.sqlite")
                                                                                  : QStringLiteral("qx_no_existe_3"), "", "");
    tpv("0004", "LOCAL CUATRO", destinos[1]->servidor(), destinos[1]->base(), ", INTERNET", ", 1");
    Cfg("GRP_Deshabilitado", "0");
    ModGlobal::GrabaCfg(QStringLiteral("GRP_Tablas"), vb::Variant(QStringLiteral("-")), QStringLiteral("V_MA_ARTICULOS|"));
    Cfg("GRP_Tipos", "1");
    Cfg("GRP_Server", destinos[2]->servidor());
    Cfg("GRP_Base", destinos[2]->base());
    Cfg("GRP_User", usuario);
    base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'AGUA MINERAL D''ORO 2 LITROS' "
                                  "WHERE IDARTICULO = '                        6'"));
    puesto.operador.Limpiar();
  }
  static QString Lit(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }
  static void Cfg(const char* clave, const QString& valor) { ModGlobal::GrabaCfg(QLatin1String(clave), vb::Variant(valor)); }
  QString Descripcion(int i) const {
    return TextoDe(*destinos[i], QStringLiteral("SELECT DESCRIPCION FROM V_MA_ARTICULOS WHERE IDARTICULO = '                        6'"));
  }
  QString Mensajes() const { return puesto.operador.Mensajes().join(QLatin1Char('|')); }

  Puesto puesto{OpcionesPuestoDemo()};
  std::unique_ptr<BaseTemporal> base;
  std::vector<std::unique_ptr<BaseTemporal>> destinos;
};

TEST_P(Replicacion, AnArticleChangeReachesEveryTargetThatTakesIt) {
  QString tabla = QStringLiteral("@ADMIN_V_MA_ARTICULOS");
  ModGruposEmp::ActualizaGEmpresas(tabla, 2, kSeis);
  EXPECT_EQ(tabla, QStringLiteral("V_MA_ARTICULOS"));
  EXPECT_EQ(Descripcion(0), kDescripcion) << "updated where it was";
  EXPECT_EQ(TextoDe(*destinos[0], QStringLiteral("SELECT IDUNIDAD FROM V_MA_ARTICULOS WHERE IDARTICULO = '                        6'")),
            "1");
  EXPECT_EQ(Descripcion(1), "AGUA VIEJA") << "a point of sale that excepts articles";
  EXPECT_EQ(Descripcion(2), kDescripcion) << "inserted in the group company, which lacked it";
  EXPECT_EQ(TextoDe(*destinos[2], QStringLiteral("SELECT CODIGOBARRA FROM V_MA_ARTICULOS WHERE IDARTICULO = '                        6'")),
            TextoDe(*base, QStringLiteral("SELECT CODIGOBARRA FROM V_MA_ARTICULOS WHERE IDARTICULO = '                        6'")));
  EXPECT_EQ(Mensajes(), "No se pudo conectar al Punto de ventas LOCAL TRES");

  // Point of sale 1 lacks article 9: inserted there. The group company takes inserts only, so the
  // article it already holds is not updated.
  base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'OTRA' WHERE IDARTICULO = '                        6'"));
  puesto.operador.Limpiar();
  tabla = QStringLiteral("V_MA_ARTICULOS");
  ModGruposEmp::ActualizaGEmpresas(tabla, 2, QStringLiteral("'                        9'"));
  EXPECT_EQ(CuentaDe(*destinos[0], QStringLiteral("SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE IDARTICULO = '                        9'")), 1);
  ModGruposEmp::ActualizaGEmpresas(tabla, 2, kSeis);
  EXPECT_EQ(Descripcion(0), "OTRA");
  EXPECT_EQ(Descripcion(2), kDescripcion) << "GRP_Tipos 1: no updates";
  // A change of letter case only is no change.
  base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'otra' WHERE IDARTICULO = '                        6'"));
  ModGruposEmp::ActualizaGEmpresas(tabla, 2, kSeis);
  EXPECT_EQ(Descripcion(0), "OTRA");
  // A deletion: the points of sale delete, the group company (no "1" in position 3) does not.
  ModGruposEmp::ActualizaGEmpresas(tabla, 3, kSeis);
  EXPECT_EQ(Descripcion(0), QString());
  EXPECT_EQ(Descripcion(2), kDescripcion);
}

TEST_P(Replicacion, ACallWithoutKeyIsRefusedAndLogged) {
  QString tabla = QStringLiteral("V_MA_ARTICULOS");
  ModGruposEmp::ActualizaGEmpresas(tabla, 3, QString());
  EXPECT_EQ(Descripcion(0), "AGUA VIEJA");
  EXPECT_EQ(CuentaDe(*destinos[0], QStringLiteral("SELECT COUNT(*) FROM V_MA_ARTICULOS")), 1);
  EXPECT_EQ(Mensajes(), QString());
  EXPECT_EQ(CuentaDe(*base, QStringLiteral("SELECT COUNT(*) FROM AUX_ERR WHERE Proceso = 'ActualizaGEmpresas'")), 1);
}

TEST(ClavesReplicacion, TheKeyColumnsOfATable) {
  const struct {
    const char* tabla;
    const char* claves;
  } casos[] = {{"@ADMIN_V_TA_BANCOS", "IDBANCO"}, {"V_TA_Cajas", "IDCajas"}, {"ta_configuracion", "Clave"},
               {"TA_ALGO", "CODIGO"}, {"NADA_CONOCIDO", ""}, {"V_MA_ARTICULOS", "IDARTICULO"},
               {"MA_CUENTASADIC", "CODIGO"}, {"V_TA_Unidad", "IDUnidad"}, {"MA_PROVEEDORES", "Codigo|Razon_Social"}};
  for (const auto& c : casos)
    EXPECT_EQ(ModGruposEmp::ObtieneClaves(QLatin1String(c.tabla)).join(QLatin1Char('|')).toUpper(), QString::fromLatin1(c.claves).toUpper())
        << c.tabla;
}

INSTANTIATE_TEST_SUITE_P(Motores, Replicacion, kMotores, NombreMotorParam);

}  // namespace
}  // namespace qxtest
