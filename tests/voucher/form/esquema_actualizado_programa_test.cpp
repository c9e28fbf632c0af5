// A company brought up to this version by the schema tool ("qx_schema actualiza") and then used by
// the program, on both engines. On PostgreSQL the company is made as the guide makes one (owned
// by its own login, which is no superuser), a report role reads one of its views, and the update
// is run with the server administrator's connection: the program, logged in as the company's
// login, still saves an invoice, and the report role still reads the view.
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "support/Support.h"
#include "voucher/form/ActualizaEsquema.h"
#include "voucher/form/DemoAMano.h"

namespace {

using qxtest::DemoAMano;

class EsquemaActualizado : public DemoAMano {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.demo = true;
    d.loginPropio = true;
    QX_BASE_TEMPORAL(demo, GetParam(), d);
    base = std::move(demo);
    informes = QStringLiteral("informes_") + base->base();
  }
  void TearDown() override {
    const bool pg = base && base->pg();
    const qxtest::PgServer servidor = pg ? base->pg()->server() : qxtest::PgServer();
    DemoAMano::TearDown();
    if (pg) qxtest::PgAdminExec(servidor, QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(informes));
  }

  // The engine's own text as the server's administrator; fails the test when it fails.
  void ComoAdministrador(const QString& sql) {
    QString error;
    EXPECT_TRUE(base->pg()->exec(sql, &error)) << sql.toStdString() << ": " << error.toStdString();
  }
  std::string CatalogoPg(const QString& sql) const {
    return base->pg()->scalar(sql).value_or(QStringLiteral("<error>")).toStdString();
  }

  // The schema tool on the test database's connection (the administrator's, on PostgreSQL).
  void Actualiza() {
    const QString dicho = qxtest::ActualizaEsquema(*base);
    EXPECT_TRUE(dicho.contains(QLatin1String("Esquema al dia: 1 tablas y 2 indices agregados"))) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(QLatin1String("coeficiente de su unidad guardado invertido, corregidas: 0")))
        << "no line of the demo stores a coefficient inverted " << dicho.toStdString();
  }

  QString informes;  // the report role (PostgreSQL)
};

// The company as an earlier version left it (without the table of the sources' shares, its index
// and the views over it), a report role given SELECT on the vouchers' view; the update run by the
// server's administrator; then an invoice typed and saved by the counter user.
TEST_P(EsquemaActualizado, TheProgramSavesAnInvoiceAndTheGrantsStillReadAfterTheUpdate) {
  for (const char* vista : {"VT_V_MV_INSUMOS_NPPENDIENTEud", "V_RemitosPendientes", "VT_V_MV_INSUMOS_APLICACION",
                            "VT_V_MV_INSUMOS_APLICADOS", "SS_V_MV_CPTEINSUMOS_ORIGENES"}) {
    base->Ejecutar(QStringLiteral("DROP VIEW ") + QLatin1String(vista));
  }
  base->Ejecutar(QStringLiteral("DROP TABLE V_MV_CPTEINSUMOS_ORIGENES"));
  const bool pg = GetParam() == qxtest::Motor::PostgreSQL;
  const QString login = base->base();
  if (pg) {
    ASSERT_EQ(CatalogoPg("SELECT rolsuper::text FROM pg_roles WHERE rolname = '" + login + "'"), "false");
    ComoAdministrador(QStringLiteral("CREATE ROLE \"%1\" LOGIN; GRANT CONNECT ON DATABASE \"%2\" TO \"%1\"; "
                                     "GRANT USAGE ON SCHEMA public TO \"%1\"; GRANT SELECT ON vt_ta_cpte, ss_v_mv_cpte TO \"%1\"")
                          .arg(informes, login));
  }
  ASSERT_NO_FATAL_FAILURE(Actualiza());
  if (pg) {
    EXPECT_EQ(CatalogoPg("SELECT string_agg(c.relname || ' ' || pg_get_userbyid(c.relowner), ', ') FROM pg_class c "
                         "WHERE c.relnamespace = 'public'::regnamespace AND c.relowner <> (SELECT oid FROM pg_roles WHERE "
                         "rolname = '" + login + "')"),
              "")
        << "everything the update made belongs to the company's login";
    for (const char* vista : {"vt_ta_cpte", "ss_v_mv_cpte"}) {
      EXPECT_EQ(CatalogoPg("SELECT has_table_privilege('" + informes + "', '" + QLatin1String(vista) + "', 'SELECT')::text"),
                "true")
          << vista;
    }
  }

  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  EXPECT_EQ(Clave().toStdString(), "0001-00000004A");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000004A", "2102", 242));
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";

  if (pg) {
    // The report role reads the views with its own login, the saved invoice among them.
    ado::Connection lector;
    lector.Open(QStringLiteral("PROVIDER=POSTGRESQL;Server=%1:%2;Database =%3;UId=%4;Pwd=;")
                    .arg(base->pg()->server().host)
                    .arg(base->pg()->server().port)
                    .arg(login, informes));
    const auto cuenta = [&](const QString& sql) {
      ado::RecordsetPtr rs = lector.Execute(sql);
      return rs && !rs->Eof() ? vb::CLng(rs->Fields(0).Value()) : -1L;
    };
    const QString tipos = QStringLiteral("SELECT COUNT(*) FROM VT_TA_CPTE WHERE CODIGO = 'FC'");
    EXPECT_GT(Cuenta(tipos), 0);
    EXPECT_EQ(cuenta(tipos), Cuenta(tipos));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM SS_V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000004A'")), 1);
    lector.Close();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, EsquemaActualizado, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
