// The statistics database and the connections to remote servers, on SQLite (files beside the
// main one) and PostgreSQL (databases on the test server).
#include <QDate>
#include <QDir>
#include <QFile>

#include "data/DB_Dll.h"
#include "session/Estadistica.h"
#include "session/config/Sesion.h"

using namespace qxtest;

namespace {

class Estadistica : public SesionDePrueba {
 protected:
  bool EsSqlite() const { return GetParam() == Motor::SQLite; }

  // The statistics database where VerificaConexionTq looks for it.
  void CreaEstadistica() {
    if (EsSqlite()) {
      ASSERT_TRUE(tq.Crear(Motor::SQLite, true, QDir(base.Carpeta()).filePath("TQ_ESTADISTICAS.sqlite")))
          << tq.error.toStdString();
    } else {
      ASSERT_TRUE(tq.Crear(Motor::PostgreSQL, true)) << tq.error.toStdString();
      Estado().Ajustes.BaseEstadistica = tq.pg->name();
    }
  }
  void SetUp() override {
    SesionDePrueba::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!EsSqlite()) Estado().Ajustes.UsuarioEstadistica = base.pg->server().user;
  }

  // A database that a remote connection can reach, and the coordinates of one it cannot.
  void CreaRemota() {
    ASSERT_TRUE(remota.Crear(GetParam())) << remota.error.toStdString();
    remota.Ejecutar("CREATE TABLE REMOTA (ID INT NOT NULL)");
  }
  QString ServidorRemoto() const {
    return EsSqlite() ? QStringLiteral("localhost")
                      : base.pg->server().host + ":" + QString::number(base.pg->server().port);
  }
  QString BaseRemota() const { return EsSqlite() ? remota.archivo : remota.pg->name(); }
  QString BaseInexistente() const {
    return EsSqlite() ? QDir(base.Carpeta()).filePath("no_existe.sqlite") : QStringLiteral("qx_base_que_no_existe");
  }
  QString UsuarioRemoto() const { return EsSqlite() ? QStringLiteral("remoto") : base.pg->server().user; }

  BasePrueba tq;
  BasePrueba remota;
};

TEST_P(Estadistica, SinBaseDeEstadisticas) {
  if (!EsSqlite()) Estado().Ajustes.BaseEstadistica = "qx_estadisticas_que_no_existen";
  ModGlobal::Estado().TiempoEsperaComandos = 7;
  ModGlobal::VerificaConexionTq();
  EXPECT_EQ(ModGlobal::Estado().TiempoEsperaComandos, 45);
  ASSERT_TRUE(ModGlobal::Estado().DbDllEstadistica);
  EXPECT_FALSE(ModGlobal::Estado().DbDllEstadistica->gOpenFlag);
  EXPECT_TRUE(operador.Mostradas().empty());
}

// A login the server refuses is told to the operator and written to the error log, once in the
// session; the program goes on without statistics.
TEST_P(Estadistica, UnLoginRechazadoSeAvisaUnaVez) {
  if (EsSqlite()) GTEST_SKIP() << "an SQLite file has no login";
  CreaEstadistica();
  Estado().Ajustes.UsuarioEstadistica = "qx_login_que_no_existe";
  operador.ResponderMsgBox(ui::vbOK, "base de estadisticas");
  for (int i = 0; i < 2; ++i) {
    ModGlobal::VerificaConexionTq();
    EXPECT_FALSE(ModGlobal::Estado().DbDllEstadistica->gOpenFlag);
    EXPECT_EQ(ModGlobal::Estado().TiempoEsperaComandos, 45);
  }
  ASSERT_EQ(operador.Mostradas().size(), 1u);
  const QString texto = operador.Ultima().prompt;
  EXPECT_TRUE(texto.contains(tq.pg->name())) << texto.toStdString();
  EXPECT_TRUE(texto.contains("qx_login_que_no_existe")) << texto.toStdString();
  EXPECT_EQ(operador.Ultima().estilo, ui::vbExclamation + ui::vbOKOnly);
  QFile log(puesto.CarpetaTEMP() + "TQERR.LOG");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "no se escribio el registro";
  const QString lineas = QString::fromLatin1(log.readAll());
  EXPECT_EQ(lineas.count("Rutina: - VerificaConexionTq"), 1) << lineas.toStdString();
}

TEST_P(Estadistica, TiempoDeEsperaDeLaBaseDeEstadisticas) {
  CreaEstadistica();
  ModGlobal::VerificaConexionTq();
  EXPECT_EQ(ModGlobal::Estado().TiempoEsperaComandos, 45);
  ASSERT_TRUE(ModGlobal::Estado().DbDllEstadistica->gOpenFlag);
  EXPECT_EQ(tq.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'TIMEOUT'").value_or("-"), "0");
  EXPECT_EQ(tq.Valor("SELECT GRUPO FROM TA_CONFIGURACION WHERE CLAVE = 'TIMEOUT'").value_or("-"), "BaseDeDatos");

  // A stored "0" is not written again at each start; an empty value is.
  tq.Ejecutar("UPDATE TA_CONFIGURACION SET GRUPO = 'Marca' WHERE CLAVE = 'TIMEOUT'");
  ModGlobal::VerificaConexionTq();
  EXPECT_EQ(ModGlobal::Estado().TiempoEsperaComandos, 45);
  EXPECT_EQ(tq.Valor("SELECT GRUPO FROM TA_CONFIGURACION WHERE CLAVE = 'TIMEOUT'").value_or("-"), "Marca");
  tq.Ejecutar("UPDATE TA_CONFIGURACION SET VALOR = '' WHERE CLAVE = 'TIMEOUT'");
  ModGlobal::VerificaConexionTq();
  EXPECT_EQ(tq.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'TIMEOUT'").value_or("-"), "0");
  EXPECT_EQ(tq.Valor("SELECT GRUPO FROM TA_CONFIGURACION WHERE CLAVE = 'TIMEOUT'").value_or("-"), "BaseDeDatos");

  tq.Ejecutar("UPDATE TA_CONFIGURACION SET VALOR = '120' WHERE CLAVE = 'TIMEOUT'");
  ModGlobal::VerificaConexionTq();
  EXPECT_EQ(ModGlobal::Estado().TiempoEsperaComandos, 120);
  EXPECT_EQ(tq.Cantidad("SELECT COUNT(*) FROM TA_CONFIGURACION"), 1);
  EXPECT_TRUE(operador.Mostradas().empty());
}

TEST_P(Estadistica, ElPuerto3306NoConecta) {
  QString s = "x", b = "y", u = "z", p = "w", tpv, puerto = " 3306 ";
  EXPECT_FALSE(ModGlobal::ConexionBaseRemota(s, b, u, p, tpv, puerto));
  EXPECT_FALSE(ModGlobal::Estado().DbDllRemota);
}

TEST_P(Estadistica, ElPuntoDeVentaRegistraSiSePudoConectar) {
  CreaRemota();
  base.Ejecutar("INSERT INTO V_TA_TPV (CODIGO, CONECTADO, PEND_CLIENTES, PEND_PRECIOS) VALUES ('   3', 1, 1, 0)");
  QString servidor = ServidorRemoto(), bd = BaseInexistente(), usuario = UsuarioRemoto(), clave, tpv = "3", puerto;
  EXPECT_FALSE(ModGlobal::ConexionBaseRemota(servidor, bd, usuario, clave, tpv, puerto));
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM V_TA_TPV WHERE CONECTADO = 0"), 1);
  EXPECT_FALSE(base.Valor("SELECT ULTIMA_DETECCION FROM V_TA_TPV").value_or("").isEmpty());
  const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM V_TA_TPV WHERE ULTIMA_DETECCION >= '" + hoy + "'"), 1);
  // No pending flag changes for this program.
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM V_TA_TPV WHERE PEND_CLIENTES = 1 AND PEND_PRECIOS = 0 AND "
                          "PEND_PROVEEDORES = 0 AND PEND_TABLAS = 0 AND PEND_ARTICULOS = 0"),
            1);

  bd = BaseRemota();
  ASSERT_TRUE(ModGlobal::ConexionBaseRemota(servidor, bd, usuario, clave, tpv, puerto));
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM V_TA_TPV WHERE CONECTADO = 1"), 1);
  data::DB_Dll& r = *ModGlobal::Estado().DbDllRemota;
  EXPECT_TRUE(r.gOpenFlag);
  EXPECT_EQ(r.gCnn.CommandTimeout(), 360);
  EXPECT_NO_THROW(r.gCnn.Execute("SELECT COUNT(*) FROM REMOTA"));
  // A connection by arguments leaves the remembered coordinates alone.
  EXPECT_EQ(Estado().RemotoServidor, "");
  EXPECT_TRUE(operador.Mostradas().empty());
}

TEST_P(Estadistica, LasCoordenadasVaciasTomanLosValoresDeLaInstalacion) {
  CreaEstadistica();
  ModGlobal::VerificaConexionTq();
  session::AjustesEstadistica& a = Estado().Ajustes;
  a.ServidorRemotoDefault = "estadisticas.ejemplo";
  a.ServidorRemotoAlternativo = "alternativo.ejemplo";
  a.BaseRemotaDefault = BaseInexistente();
  a.ClaveRemotaDefault = "clave-de-instalacion";
  QString s, b, u, p, tpv, puerto;
  EXPECT_FALSE(ModGlobal::ConexionBaseRemota(s, b, u, p, tpv, puerto));
  auto valor = [&](const char* clave) {
    return tq.Valor(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = '") + clave + "'");
  };
  EXPECT_EQ(valor("GRSERVER").value_or("-"), "estadisticas.ejemplo");
  EXPECT_EQ(valor("GRDBNAME").value_or("-"), BaseInexistente());
  EXPECT_EQ(valor("GRUSER").value_or("-"), BaseInexistente());
  EXPECT_FALSE(valor("GRPASS").has_value());  // the password is used, never written
  EXPECT_EQ(valor("GRSERVER1").value_or("-"), "alternativo.ejemplo");
  EXPECT_FALSE(valor("GRPASS1").has_value());
}

TEST_P(Estadistica, UnServidorRetiradoSeReemplaza) {
  CreaEstadistica();
  ModGlobal::VerificaConexionTq();
  tq.Ejecutar("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'GRSERVER', 'viejo.ejemplo')");
  Estado().Ajustes.ServidoresRemotosRetirados = {"otro.ejemplo", "VIEJO.ejemplo"};
  Estado().Ajustes.ServidorRemotoDefault = "nuevo.ejemplo";
  Estado().Ajustes.BaseRemotaDefault = BaseInexistente();
  QString s, b, u, p, tpv, puerto;
  ModGlobal::ConexionBaseRemota(s, b, u, p, tpv, puerto);
  EXPECT_EQ(tq.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'GRSERVER'").value_or("-"), "nuevo.ejemplo");
  EXPECT_EQ(tq.Cantidad("SELECT COUNT(*) FROM TA_CONFIGURACION WHERE CLAVE = 'GRSERVER'"), 1);
}

TEST_P(Estadistica, SiFallaElPrimerJuegoSeUsaElSegundo) {
  CreaEstadistica();
  CreaRemota();
  ModGlobal::VerificaConexionTq();
  auto fila = [&](const char* clave, const QString& valor) {
    QString v = valor;
    v.replace("'", "''");
    tq.Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', '") + clave +
                "', '" + v + "')");
  };
  fila("GRSERVER", ServidorRemoto());
  fila("GRDBNAME", BaseInexistente());
  fila("GRUSER", UsuarioRemoto());
  fila("GRPASS", "x");
  fila("GRSERVER1", ServidorRemoto());
  fila("GRDBNAME1", BaseRemota());
  fila("GRUSER1", UsuarioRemoto());
  fila("GRPASS1", "segunda");
  QString s, b, u, p, tpv, puerto;
  ASSERT_TRUE(ModGlobal::ConexionBaseRemota(s, b, u, p, tpv, puerto));
  EXPECT_EQ(Estado().RemotoServidor, ServidorRemoto());
  EXPECT_EQ(Estado().RemotoBaseDatos, BaseRemota());
  EXPECT_EQ(Estado().RemotoUsuario, UsuarioRemoto());
  EXPECT_EQ(Estado().RemotoPassword, "segunda");
  EXPECT_EQ(ModGlobal::Estado().DbDllRemota->gCnn.CommandTimeout(), 360);
  EXPECT_NO_THROW(ModGlobal::Estado().DbDllRemota->gCnn.Execute("SELECT COUNT(*) FROM REMOTA"));
}

QX_MOTORES(Estadistica);

}  // namespace
