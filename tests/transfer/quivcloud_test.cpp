// The cloud module of a shop on the demo company, on both engines, with the head office a real
// second database of the same engine: the order type "NP" made for the shop's branch, a saved
// order copied to head office under the shop's account and name (its unit with it, an
// apostrophe intact), and an order the head office refuses leaving nothing there.
#include <gtest/gtest.h>

#include "platform/ui/MsgBox.h"
#include "session/Configuracion.h"
#include "session/Estadistica.h"
#include "session/Instalacion.h"
#include "session/ModGlobal.h"
#include "support/DemoAbierta.h"
#include "support/PuestoDemo.h"
#include "transfer/ModGruposEmp.h"
#include "transfer/QuivCloud.h"
#include "transfer/Servicios.h"
#include "voucher/form/servicios/ServiciosNube.h"
#include "voucher/form/servicios/ServiciosInicio.h"

// Texts print as texts in the failures of this file.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qxtest {
namespace {

// Each test runs once per engine. base is the shop's database and centralBase the head office's,
// both of the engine under test; estadistica is made for PostgreSQL only.
class Nube : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    QX_DEMO_ABIERTA(base, GetParam());
    QString motivo;
    DefinicionBase central;
    central.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    central.archivoSqlite = QStringLiteral("central.sqlite");
    // An order with an article that the head office lacks is refused, so the head office needs
    // articles of its own. Their codes are padded on the left with blanks and must be written that
    // way to be found.
    central.filas = {
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('                        6', 'AGUA MINERAL 2 LITROS')"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION) VALUES ('                        9', 'TIZA BLANCA CAJA X 12')")};
    centralBase = BaseTemporal::Crear(GetParam(), central, &motivo);
    ASSERT_TRUE(centralBase) << motivo.toStdString();
    // A copy of the current settings: only the fields assigned below change, and the whole is put
    // back by AplicaAjustesInstalacion.
    session::AjustesInstalacion ajustes = ModGlobal::Estado().Instalacion;
    if (GetParam() == Motor::PostgreSQL) {
      // The installation's store: a statistics database of the test server.
      DefinicionBase tq;
      tq.esquema = {QStringLiteral("statistics/tables")};
      estadistica = BaseTemporal::Crear(GetParam(), tq, &motivo);
      ASSERT_TRUE(estadistica) << motivo.toStdString();
      ajustes.BaseEstadistica = estadistica->base();
      ajustes.UsuarioEstadistica = estadistica->pg()->server().user;
      ajustes.UsuarioCentral = centralBase->pg()->server().user;
    }
    // The order counts: first the settings, then the shop's connection, then the check of the
    // settings store, and only after that the keys written to the store.
    session::AplicaAjustesInstalacion(ajustes);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ModGlobal::VerificaConexionTq();
    // These keys tell the module where the head office is and who the shop is there: account,
    // database, server and name. The name has an apostrophe on purpose, to show that it survives
    // being put into SQL.
    for (const auto& [clave, valor] : {std::pair{"COD_CLIENTE_TPV", QStringLiteral("3441")},
                                       {"BASE_SERVER_TPV", centralBase->base()},
                                       {"SERVER_REMOTO_TPV", centralBase->servidor()},
                                       {"NOMBRE_REMOTO_TPV", QStringLiteral("SUCURSAL O'HIGGINS")}})
      ModGlobal::GrabaCfgTq(QLatin1String(clave), vb::Variant(valor), QString(), false, QStringLiteral("VPS"), true);
    // Drops whatever the set-up made the program say, so that a test can expect an empty list of
    // messages.
    puesto.operador.Limpiar();
  }
  // Counts on the head office's database; the tests call CuentaDe with *base for the shop's.
  long Central(const QString& sql) const { return CuentaDe(*centralBase, sql); }
  QString Mensajes() const { return puesto.operador.Mensajes().join(QLatin1Char('|')); }

  Puesto puesto{OpcionesPuestoDemo()};
  std::unique_ptr<BaseTemporal> base, centralBase, estadistica;
};

TEST_P(Nube, TheOrderTypeOfTheShopsBranchIsMadeOnce) {
  ModGlobal::GrabaCfg(QStringLiteral("TPV_SUCURSAL"), vb::Variant(QStringLiteral("7")));
  // The program's start-up asks the slot; the first book of a type is book 1.
  base->Ejecutar(QStringLiteral("DELETE FROM V_TA_CPTE WHERE CODIGO = 'NP'"));
  // Until RegistraServicios fills the slot, the call answers false and makes nothing.
  EXPECT_FALSE(voucher::ServiciosInicio::Actual().CreaTipoNotaPedido()) << "no cloud module registered";
  transfer::RegistraServicios();
  EXPECT_TRUE(voucher::ServiciosInicio::Actual().CreaTipoNotaPedido()) << Mensajes().toStdString();
  const QString np = QStringLiteral(" FROM V_TA_CPTE WHERE CODIGO = 'NP'");
  EXPECT_EQ(CuentaDe(*base, QStringLiteral("SELECT COUNT(*)") + np), 1);
  // The branch is set as "7" and stored padded to four digits.
  EXPECT_EQ(TextoDe(*base, QStringLiteral("SELECT X_SUC_DEFAULT") + np), "0007");
  EXPECT_EQ(CuentaDe(*base, QStringLiteral("SELECT TALONARIO") + np), 1);
  EXPECT_EQ(TextoDe(*base, QStringLiteral("SELECT DESCRIPCION") + np), "NOTA DE PEDIDO POR REPOSICION");
  EXPECT_EQ(TextoDe(*base, QStringLiteral("SELECT LETRAS") + np), "X");
  // True means that the type is there, not that it was made now: the second call succeeds and the
  // count stays at 1.
  EXPECT_TRUE(QuivCloud::CreaTipoNotaPedido());
  EXPECT_EQ(CuentaDe(*base, QStringLiteral("SELECT COUNT(*)") + np), 1) << "found: nothing inserted";
  // Another branch gets the next book.
  ModGlobal::GrabaCfg(QStringLiteral("TPV_SUCURSAL"), vb::Variant(QStringLiteral("2")));
  EXPECT_TRUE(QuivCloud::CreaTipoNotaPedido());
  // Book 1 belongs to branch 0007, so branch 0002 gets 2. The extra condition is needed now that
  // there are two NP rows.
  EXPECT_EQ(CuentaDe(*base, QStringLiteral("SELECT TALONARIO") + np + QStringLiteral(" AND X_SUC_DEFAULT = '0002'")), 2);
  // A blank branch counts as none: the call answers false, and the empty message list below shows
  // that it does so silently.
  ModGlobal::GrabaCfg(QStringLiteral("TPV_SUCURSAL"), vb::Variant(QStringLiteral(" ")));
  EXPECT_FALSE(QuivCloud::CreaTipoNotaPedido());
  EXPECT_EQ(Mensajes(), QString());
}

TEST_P(Nube, ASavedOrderArrivesAtHeadOfficeUnderTheShopsAccount) {
  bool error = false;
  // Through the voucher window's slot, as the after-save step calls it.
  transfer::RegistraServicios();
  // The result and the error flag are separate answers: true with error unset is a completed copy.
  EXPECT_TRUE(voucher::ServiciosNube::Actual().TransmiteComprobante(QStringLiteral("NP"), QStringLiteral("000900000141X"), error))
      << Mensajes().toStdString();
  EXPECT_FALSE(error);
  const QString donde = QStringLiteral(" WHERE TC = 'NP' AND IDCOMPROBANTE = '000900000141X'");
  EXPECT_EQ(Central(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE") + donde), 1);
  // The account and the name come from COD_CLIENTE_TPV and NOMBRE_REMOTO_TPV of the set-up, while
  // the amount and the date must equal those of the shop's own order.
  EXPECT_EQ(TextoDe(*centralBase, QStringLiteral("SELECT CUENTA FROM V_MV_CPTE") + donde), "3441");
  EXPECT_EQ(TextoDe(*centralBase, QStringLiteral("SELECT NOMBRE FROM V_MV_CPTE") + donde), "SUCURSAL O'HIGGINS");
  EXPECT_EQ(TextoDe(*centralBase, QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE") + donde),
            TextoDe(*base, QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE") + donde));
  EXPECT_EQ(TextoDe(*centralBase, QStringLiteral("SELECT FECHA FROM V_MV_CPTE") + donde),
            TextoDe(*base, QStringLiteral("SELECT FECHA FROM V_MV_CPTE") + donde));
  EXPECT_EQ(Central(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS") + donde), 2);
  // The same count as above with the account added, so both lines carry the shop's account as well
  // as the header.
  EXPECT_EQ(Central(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS") + donde + QStringLiteral(" AND CUENTA = '3441'")), 2);
  // The unit must arrive too; its code is padded with blanks like the article codes.
  EXPECT_EQ(Central(QStringLiteral("SELECT COUNT(*) FROM V_TA_UNIDAD WHERE IDUNIDAD = '   1'")), 1);
  EXPECT_EQ(Mensajes(), QString());
}

TEST_P(Nube, AnOrderTheHeadOfficeRefusesLeavesNothingThere) {
  struct Caso {
    const char* id;
    const char* preparacion;  // on the head office
    const char* mensaje;
  } casos[] = {
      {"000900000142X", "DELETE FROM V_MA_ARTICULOS WHERE IDARTICULO = '                        4'",
       "Error en base de datos el articulo 4 no existe en la base central"},
      {"000900000143X",
       "CREATE UNIQUE INDEX UX_PRUEBA_LINEAS ON V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, SECUENCIA) WHERE IDCOMPROBANTE = '000900000143X'",
       "Error en base de datos"},
  };
  centralBase->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO) "
                                       "VALUES ('NP', '000900000143X', 0, 1, '                        6')"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.id);
    centralBase->Ejecutar(QLatin1String(c.preparacion));
    // The refusal shows a message box, so its answer is prepared before the call.
    puesto.operador.ResponderMsgBox(ui::vbOK);
    bool error = false;
    EXPECT_FALSE(QuivCloud::TransmiteComprobante(QStringLiteral("NP"), QLatin1String(c.id), error));
    // A refusal sets the flag, unlike the case at the end of this test, where nothing is sent and
    // it stays unset.
    EXPECT_TRUE(error);
    EXPECT_TRUE(Mensajes().startsWith(QLatin1String(c.mensaje))) << Mensajes().toStdString();
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
    // Counts headers only. The line planted above is in another table, so it does not disturb the
    // zero.
    EXPECT_EQ(Central(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '%1'").arg(QLatin1String(c.id))), 0);
    EXPECT_EQ(Central(QStringLiteral("SELECT COUNT(*) FROM V_TA_UNIDAD")), 0) << "the units went back too";
    EXPECT_EQ(CuentaDe(*base, QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'")
                                  .arg(QLatin1String(c.id))),
              1) << "the shop's order stays";
    // Mensajes() joins everything said so far, and the next case compares its beginning, so the
    // list is emptied between cases.
    puesto.operador.Limpiar();
  }
  // Without the shop's account at head office nothing is sent, and nothing is said.
  ModGlobal::GrabaCfgTq(QStringLiteral("COD_CLIENTE_TPV"), vb::Variant(QString()), QString(), false, QStringLiteral("VPS"), true);
  bool error = false;
  EXPECT_FALSE(QuivCloud::TransmiteComprobante(QStringLiteral("NP"), QStringLiteral("000900000141X"), error));
  EXPECT_FALSE(error);
  EXPECT_EQ(Mensajes(), QString());
}

// The central service's account data, as a provider gives them.
class CuentaDePrueba : public QuivCloud::ProveedorNube {
 public:
  bool DatosCuentaNube(const QString& licencia, QuivCloud::DatosCuenta& datos) override {
    // Records each key it is asked for, so the test can see both whether it was called and with
    // what. The data returned are the same for any key.
    pedidas << licencia;
    datos = {QStringLiteral("C-77"), QStringLiteral("ftp.cuenta.example"), QStringLiteral("tienda77"), QStringLiteral("x")};
    return true;
  }
  QStringList pedidas;
};

TEST_P(Nube, TheCloudAccountSettingsComeFromTheProvider) {
  CuentaDePrueba cuenta;
  // Keeps the provider that was installed before, to be put back at the end: the new one is a
  // local object and must not stay installed after the test returns.
  QuivCloud::ProveedorNube* antes = QuivCloud::ProveedorNube::Instalar(&cuenta);
  // Reads a key back from the settings store without its surrounding blanks, so a blank value and
  // an empty one compare equal.
  const auto vps = [](const char* clave) { return ModGlobal::CfgTq(QLatin1String(clave)).trimmed(); };
  // No account key: nothing asked, nothing written.
  QuivCloud::CargaDatosNube();
  EXPECT_TRUE(cuenta.pedidas.isEmpty());
  EXPECT_EQ(vps("FTP_SERVER"), QString());
  // Stored with blanks around it; the provider must receive "LIC-1", so the module trims it before
  // asking.
  ModGlobal::GrabaCfgTq(QStringLiteral("LICENCIAPRINCIPAL"), vb::Variant(QStringLiteral(" LIC-1 ")));
  // With SERVERFTP_LOCAL empty the server is the provider's. With "si" it is the one in
  // SERVERFTP_LOCAL_DIR, though the account code and user still come from the provider.
  const struct {
    const char* local;
    const char* servidor;
  } casos[] = {{"", "ftp.cuenta.example"}, {"si", "10.0.0.5"}};
  ModGlobal::GrabaCfg(QStringLiteral("SERVERFTP_LOCAL_DIR"), vb::Variant(QStringLiteral("10.0.0.5")));
  for (const auto& c : casos) {
    ModGlobal::GrabaCfg(QStringLiteral("SERVERFTP_LOCAL"), vb::Variant(QLatin1String(c.local)));
    QuivCloud::CargaDatosNube();
    EXPECT_EQ(cuenta.pedidas.last(), QStringLiteral("LIC-1"));
    EXPECT_EQ(vps("FTP_CODIGOCTA"), QStringLiteral("C-77"));
    EXPECT_EQ(vps("FTP_SERVER"), QLatin1String(c.servidor));
    EXPECT_EQ(vps("FTP_USER"), QStringLiteral("tienda77"));
  }
  // No synchronisation server reachable: the head-office keys keep their values.
  EXPECT_EQ(vps("COD_CLIENTE_TPV"), QStringLiteral("3441"));
  // Must come last, while cuenta is still alive.
  QuivCloud::ProveedorNube::Instalar(antes);
}

TEST_P(Nube, TheColumnListOfATable) {
  QString tipos;
  // The list comes back bracketed and separated by commas, without codigoafip, the name passed
  // here. tipos is filled by the call with one entry for each column listed.
  const QString lista = ModGruposEmp::VerificaCampos(QStringLiteral("V_TA_UNIDAD"), ModGlobal::Estado().DbDllPrincipal(),
                                                     QStringLiteral("codigoafip"), QString(), QString(), QString(), true, tipos);
  // Compared in capitals because the engines may give column names in different case.
  EXPECT_EQ(lista.toUpper(), "[IDUNIDAD],[DESCRIPCION]");
  EXPECT_EQ(tipos.split(QLatin1Char(',')).size(), 2);
  // A table that does not exist gives an empty list and not an exception.
  EXPECT_EQ(ModGruposEmp::VerificaCampos(QStringLiteral("NO_EXISTE"), ModGlobal::Estado().DbDllPrincipal(), QString(), QString(),
                                         QString(), QString(), false, tipos),
            "");
}

INSTANTIATE_TEST_SUITE_P(Motores, Nube, kMotores, NombreMotorParam);

}  // namespace
}  // namespace qxtest
