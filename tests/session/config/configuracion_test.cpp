// The configuration store, its cache and the statistics database's store, on SQLite and
// PostgreSQL. A read served by the cache sends nothing: the main connection's statement trace
// shows every query.
#include <QDir>
#include <QFile>

#include "session/config/Sesion.h"

using namespace qxtest;
using ModGlobal::Cfg;

namespace {

class Configuracion : public SesionDePrueba {};

TEST_P(Configuracion, UnaClaveQueFaltaSeConsultaUnaVezYLuegoSaleDelCache) {
  QString aux = "previo";
  EXPECT_EQ(Cfg("NoExiste", aux), " ");
  EXPECT_EQ(aux, "");
  EXPECT_EQ(Consultas(), 1);
  aux = "previo";
  EXPECT_EQ(Cfg("NoExiste", aux), " ");
  EXPECT_EQ(aux, "");
  EXPECT_EQ(Consultas(), 1);
}

TEST_P(Configuracion, ValorYAuxiliarDeLaFila) {
  Fila("DATOS", "MAXDTO", QString("15"), QString("tope"));
  Fila("DATOS", "NULO", std::nullopt, std::nullopt);
  QString aux;
  EXPECT_EQ(Cfg("MaxDto", aux), "15");
  EXPECT_EQ(aux, "tope");
  EXPECT_EQ(Cfg("NULO", aux), "");  // a null value is the empty text, not " "
  EXPECT_EQ(aux, "");
}

TEST_P(Configuracion, LasFormasDeEscribirUnaClaveSonUnSoloItem) {
  Fila("DATOS", "MAXDTO", QString("15"));
  Estado().TablaConfiguracion = "ta_configuracion";
  EXPECT_EQ(ModGlobal::CfgCacheClave("MaxDto", "DATOS"), "TA_CONFIGURACION|DATOS|MAXDTO");
  EXPECT_EQ(Cfg("MaxDto"), "15");
  Olvidar();
  for (const char* clave : {"MAXDTO", " maxdto ", "MaxDto"}) {
    for (const char* grupo : {"DATOS", "datos", " Datos "}) {
      QString aux;
      EXPECT_EQ(Cfg(clave, aux, grupo), "15") << clave << grupo;
    }
  }
  EXPECT_EQ(Consultas(), 0);
  EXPECT_EQ(Estado().Cache.Cantidad(), 1);
}

TEST_P(Configuracion, ClaveDeCache) {
  struct Caso {
    const char* tabla;
    const char* clave;
    const char* grupo;
    const char* esperada;
  };
  const Caso casos[] = {
      {"", "MaxDto", "DATOS", "TA_CONFIGURACION|DATOS|MAXDTO"},
      {"  ", " a b ", "Mercado_Pago", "TA_CONFIGURACION|MERCADO_PAGO|A B"},
      {" ta_configuracion ", "x", " datos", "TA_CONFIGURACION|DATOS|X"},
      {"otra", "x", "", "OTRA||X"},
      // Outside ASCII the casing is QString's own: accents, the sharp s, a non-breaking blank.
      {"", "Año\u00a0", "señal", "TA_CONFIGURACION|SEÑAL|AÑO"},
      {"", "straße", "g", "TA_CONFIGURACION|G|STRASSE"},
      {"", "\tz{}~", "\n", "TA_CONFIGURACION||Z{}~"},
  };
  for (const Caso& c : casos) {
    Estado().TablaConfiguracion = QString::fromUtf8(c.tabla);
    EXPECT_EQ(ModGlobal::CfgCacheClave(QString::fromUtf8(c.clave), QString::fromUtf8(c.grupo)), QString::fromUtf8(c.esperada));
  }
}

TEST_P(Configuracion, Tema) {
  // Missing, or blank in the table: "1". Blank in the preloaded cache: as stored.
  EXPECT_EQ(Cfg("THEME"), "1");
  EXPECT_EQ(Cfg("THEME"), "1");  // the cache holds the "1" Cfg stored

  ModGlobal::Estado().Reset();
  ModGlobal::Estado().NombreEjecutable = "QX_CARGAVTA";
  db = &base.AbrirPrincipal();
  Fila("DATOS", "THEME", QString("  "));
  EXPECT_EQ(Cfg("THEME"), "1");

  ModGlobal::Estado().Reset();
  ModGlobal::Estado().NombreEjecutable = "QX_CARGAVTA";
  db = &base.AbrirPrincipal();
  ModGlobal::CfgCachePrecargarConfiguracion(true);
  EXPECT_EQ(Cfg("THEME").trimmed(), "");
}

TEST_P(Configuracion, ElGrupoDatosLeeLaClaveEnCualquierGrupo) {
  Fila("Mercado_Pago", "POINT_TOKEN", QString("abc"));
  EXPECT_EQ(Cfg("Point_Token", "DATOS"), "abc");
  EXPECT_EQ(Consultas(), 1);
  EXPECT_EQ(Cfg("Point_Token", "Mercado_Pago"), "abc");
  EXPECT_EQ(Consultas(), 2);  // another group is another item
  EXPECT_EQ(Cfg("Point_Token", "OTRO"), " ");
}

TEST_P(Configuracion, SinConexionDevuelveVacioSinTocarNada) {
  Fila("DATOS", "MAXDTO", QString("15"));
  db->gOpenFlag = false;
  QString aux = "sin tocar";
  EXPECT_EQ(Cfg("MaxDto", aux), "");
  EXPECT_EQ(aux, "sin tocar");
  EXPECT_EQ(Consultas(), 0);
  EXPECT_FALSE(Estado().Cache.Existe());
}

TEST_P(Configuracion, LaPrecargaLeeLaTablaDeUnaVez) {
  Fila("DATOS", "A", QString("1"), QString("x"));
  Fila("", "B", QString("2"));         // an empty group is DATOS
  Fila(QString(), "C", QString("3"));  // and so is a null one
  Fila("Mercado_Pago", "D", QString("4"));
  Fila("DATOS", "E", QString(8000, 'e'));
  Fila("DATOS", "LARGO", QString(8001, 'v'));
  Fila("DATOS", "AUXLARGO", QString("corto"), QString(9000, 'a'));
  ModGlobal::CfgCachePrecargarConfiguracion(true);
  EXPECT_EQ(Consultas(), 1);
  EXPECT_TRUE(Estado().CfgCachePrecargada);
  EXPECT_EQ(Estado().Cache.Cantidad(), 5);

  Olvidar();
  QString aux;
  EXPECT_EQ(Cfg("A", aux), "1");
  EXPECT_EQ(aux, "x");
  EXPECT_EQ(Cfg("B"), "2");
  EXPECT_EQ(Cfg("C"), "3");
  EXPECT_EQ(Cfg("D", "Mercado_Pago"), "4");
  EXPECT_EQ(Cfg("E").size(), 8000);
  EXPECT_EQ(Consultas(), 0);

  // The rows over the limit are read whole on their first use, then cached.
  EXPECT_EQ(Cfg("LARGO").size(), 8001);
  EXPECT_EQ(Cfg("AUXLARGO", aux), "corto");
  EXPECT_EQ(aux.size(), 9000);
  EXPECT_EQ(Consultas(), 2);
  EXPECT_EQ(Cfg("LARGO").size(), 8001);
  EXPECT_EQ(Consultas(), 2);

  // Not forced and already done: nothing again.
  Olvidar();
  ModGlobal::CfgCachePrecargarConfiguracion(false);
  EXPECT_EQ(Consultas(), 0);
}

// After a complete preload a key without a row in any group is known absent: no query. A key
// that has a row only in another group, a row too long to be kept, or a key written since is
// still asked of the table.
TEST_P(Configuracion, TrasLaPrecargaUnaClaveAusenteNoSeConsulta) {
  Fila("Mercado_Pago", "SOLOOTRO", QString("4"));
  Fila("DATOS", "LARGO", QString(8001, 'v'));
  ModGlobal::CfgCachePrecargarConfiguracion(true);
  Olvidar();
  QString aux = "previo";
  EXPECT_EQ(Cfg("NoExiste", aux), " ");
  EXPECT_EQ(aux, "");
  EXPECT_EQ(Cfg(" noexiste ", "Mercado_Pago"), " ");
  EXPECT_EQ(Cfg("Theme"), "1");
  EXPECT_EQ(Consultas(), 0);

  EXPECT_EQ(Cfg("SoloOtro"), "4");  // the general group reads the key in any group
  EXPECT_EQ(Cfg("LARGO").size(), 8001);
  EXPECT_EQ(Consultas(), 2);

  Olvidar();
  ModGlobal::GrabaCfg("NUEVA", vb::Variant("7"));
  Olvidar();
  EXPECT_EQ(Cfg("nueva"), "7");
  EXPECT_EQ(Consultas(), 1);
  // A row added behind the program's back is found once the table is read again.
  base.Ejecutar("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'AJENA', 'x')");
  ModGlobal::CfgCacheInvalidar(QString(), "DATOS");
  Olvidar();
  EXPECT_EQ(Cfg("AJENA"), "x");
  EXPECT_EQ(Consultas(), 1);

}

TEST_P(Configuracion, LaPrecargaGuardaLaUltimaFilaRepetida) {
  Fila("DATOS", "DOBLE", QString("primera"));
  Fila("DATOS", "DOBLE", QString("segunda"));
  ModGlobal::CfgCachePrecargarConfiguracion(true);
  EXPECT_EQ(Cfg("DOBLE"), "segunda");
}

TEST_P(Configuracion, OtroEjecutableNoUsaElCache) {
  ModGlobal::Estado().NombreEjecutable = "QX_ARTICULOS";
  Fila("DATOS", "A", QString("1"));
  ModGlobal::CfgCachePrecargarConfiguracion(true);
  EXPECT_EQ(Consultas(), 0);
  EXPECT_EQ(Cfg("A"), "1");
  EXPECT_EQ(Cfg("A"), "1");
  EXPECT_EQ(Cfg("NoHay"), " ");
  EXPECT_EQ(Cfg("NoHay"), " ");
  EXPECT_EQ(Consultas(), 4);
}

TEST_P(Configuracion, NombresDelProgramaDeVentas) {
  for (const char* n : {"QX_CARGAVTA", "qx_cargavta", "FS_QX_CARGAVTA", "FS_QX_CARGAVTAH", "QX_CARGAVTAPDV",
                        "QX_CARGAVTAPDVG", "QX_CARGAVTAPDVGEP"}) {
    EXPECT_TRUE(ModGlobal::EsEjecutableVentas(n)) << n;
  }
  for (const char* n : {"", "QX_CARGAVTA2", "test_session_config", "CARGAVTA"}) {
    EXPECT_FALSE(ModGlobal::EsEjecutableVentas(n)) << n;
  }
}

TEST_P(Configuracion, GrabaCfgEscribeLaClaveYLaQuitaDelCache) {
  EXPECT_EQ(Cfg("MaxDto"), " ");
  ModGlobal::GrabaCfg(" MaxDto ", vb::Variant("10"), QString(), false, "DATOS", true, false);
  EXPECT_EQ(base.Valor("SELECT CLAVE FROM TA_CONFIGURACION").value_or("-"), "MAXDTO");
  EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'MAXDTO'").value_or("-"), "10");
  EXPECT_EQ(base.Valor("SELECT GRUPO FROM TA_CONFIGURACION WHERE CLAVE = 'MAXDTO'").value_or("-"), "DATOS");
  Olvidar();
  EXPECT_EQ(Cfg("MaxDto"), "10");
  EXPECT_EQ(Consultas(), 1);

  // Rewriting the key keeps one row; an empty auxiliary value keeps the stored one.
  base.Ejecutar("UPDATE TA_CONFIGURACION SET VALORAUX = 'nota' WHERE CLAVE = 'MAXDTO'");
  ModGlobal::GrabaCfg("MAXDTO", vb::Variant("  12  "), QString(), true, "DATOS", true, false);
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM TA_CONFIGURACION"), 1);
  EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION").value_or("-"), "12");
  EXPECT_EQ(base.Valor("SELECT VALORAUX FROM TA_CONFIGURACION").value_or("-"), "nota");
  ModGlobal::GrabaCfg("MAXDTO", vb::Variant(" 13 "), " otra ", false, "DATOS", false, false);
  EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION").value_or("-"), " 13 ");
  EXPECT_EQ(base.Valor("SELECT VALORAUX FROM TA_CONFIGURACION").value_or("-"), " otra ");
  EXPECT_EQ(Cfg("MaxDto"), " 13 ");

  // Deleting: a missing key leaves the table as it is; an existing one goes.
  ModGlobal::GrabaCfg("NoHay", vb::Variant(), QString(), false, "DATOS", true, true);
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM TA_CONFIGURACION"), 1);
  ModGlobal::GrabaCfg("maxdto", vb::Variant(), QString(), false, "DATOS", true, true);
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM TA_CONFIGURACION"), 0);
  EXPECT_EQ(Cfg("MaxDto"), " ");
}

TEST_P(Configuracion, GrabaCfgDelGrupoDatosNoTocaOtrosGrupos) {
  Fila("Mercado_Pago", "POINT_TOKEN", QString("token del terminal"));
  ModGlobal::GrabaCfg("Point_Token", vb::Variant("general"), QString(), false, "DATOS", true, false);
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM TA_CONFIGURACION"), 2);
  EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'Mercado_Pago'").value_or("-"),
            "token del terminal");
  EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS'").value_or("-"), "general");
  EXPECT_EQ(Cfg("Point_Token", "Mercado_Pago"), "token del terminal");

  // A row without a group is the general group's: it is the one rewritten.
  Fila("", "SINGRUPO", QString("viejo"));
  ModGlobal::GrabaCfg("SinGrupo", vb::Variant("nuevo"), QString(), false, "DATOS", true, false);
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM TA_CONFIGURACION WHERE CLAVE = 'SINGRUPO'"), 1);
  EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'SINGRUPO'").value_or("-"), "nuevo");

  // Writing in another group touches only that group's row.
  ModGlobal::GrabaCfg("Point_Token", vb::Variant("otro token"), QString(), false, "Mercado_Pago", true, false);
  EXPECT_EQ(base.Valor("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = 'POINT_TOKEN'")
                .value_or("-"),
            "general");
  EXPECT_EQ(Cfg("Point_Token", "Mercado_Pago"), "otro token");
}

TEST_P(Configuracion, UnaEscrituraFallidaVaAlRegistroDeErrores) {
  Estado().TablaConfiguracion = "TABLA_QUE_NO_EXISTE";
  db->SinMensajes = true;
  ModGlobal::GrabaCfg("CFondo", vb::Variant(5), QString(), false, "DATOS", true, false);
  QFile log(puesto.CarpetaTEMP() + "TQERR.LOG");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "no se escribio el registro";
  const QString linea = QString::fromLatin1(log.readAll());
  EXPECT_TRUE(linea.contains("Rutina: - GrabaCfg")) << linea.toStdString();
  EXPECT_TRUE(linea.contains("CFondo")) << linea.toStdString();
  EXPECT_TRUE(operador.Mostradas().empty());
}

TEST_P(Configuracion, UnErrorDeLecturaPreguntaYNoQuedaEnElCache) {
  Estado().TablaConfiguracion = "TABLA_QUE_NO_EXISTE";
  db->SinMensajes = true;
  for (int respuesta : {ui::vbAbort, ui::vbIgnore, ui::vbRetry}) {
    operador.Limpiar();
    operador.ResponderMsgBox(respuesta);
    if (respuesta == ui::vbRetry) operador.ResponderMsgBox(ui::vbAbort);
    QString aux = "antes";
    EXPECT_EQ(Cfg("MaxDto", aux), "");
    ASSERT_FALSE(operador.Mostradas().empty());
    EXPECT_TRUE(operador.Mostradas()[0].titulo.contains(" - Cfg Aviso al operador!!! - 2 "))
        << operador.Mostradas()[0].titulo.toStdString();
    EXPECT_EQ(operador.Mostradas().size(), respuesta == ui::vbRetry ? 2u : 1u);
    EXPECT_EQ(Estado().Cache.Cantidad(), 0);
  }
}

TEST_P(Configuracion, CfgAux) {
  Fila("Mercado_Pago", "FORMADEPAGO_UN_1", QString("x"), QString("contado"));
  EXPECT_EQ(ModGlobal::CfgAux("FormaDePago_UN_1"), "contado");
  EXPECT_EQ(ModGlobal::CfgAux("FormaDePago_UN_1", "x"), "contado");
  EXPECT_EQ(ModGlobal::CfgAux("FormaDePago_UN_1", "y"), " ");
  EXPECT_EQ(ModGlobal::CfgAux("NoHay"), " ");
  // Never cached.
  Olvidar();
  ModGlobal::CfgAux("FormaDePago_UN_1");
  ModGlobal::CfgAux("FormaDePago_UN_1");
  EXPECT_EQ(Consultas(), 2);
}

TEST_P(Configuracion, TextoDeLosValoresEscritos) {
  struct Caso {
    vb::Variant valor;
    const char* texto;
  };
  const Caso casos[] = {
      {vb::Variant("abc"), "abc"},
      {vb::Variant(16774118), "16774118"},
      {vb::Variant(0), "0"},
      {vb::Variant(10.5), "10.5"},
      {vb::Variant(vb::Currency::FromInvariantText("21.25")), "21.25"},
      {vb::Variant(true), "SI"},
      {vb::Variant(false), "NO"},
      {vb::Variant(QDate(2024, 3, 5)), "05/03/2024"},
      {vb::Variant(QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10))), "05/03/2024 08:09:10"},
      {vb::Variant::Null(), ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(ModGlobal::TextoValorCfg(c.valor), c.texto);
}

QX_MOTORES(Configuracion);

// ---- the statistics database's store ------------------------------------------------------

class ConfiguracionTq : public SesionDePrueba {
 protected:
  void SetUp() override {
    SesionDePrueba::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(tq.Crear(GetParam(), true, "TQ_ESTADISTICAS.sqlite")) << tq.error.toStdString();
    ModGlobal::Estado().DbDllEstadistica = std::make_unique<data::DB_Dll>();
    tq.AbrirEn(*ModGlobal::Estado().DbDllEstadistica);
  }
  BasePrueba tq;
};

TEST_P(ConfiguracionTq, LeeYEscribeSinCache) {
  EXPECT_EQ(ModGlobal::CfgTq("TimeOut"), " ");
  ModGlobal::GrabaCfgTq("TimeOut", vb::Variant("0"), QString(), false, "BaseDeDatos", true);
  EXPECT_EQ(tq.Valor("SELECT CLAVE FROM TA_CONFIGURACION").value_or("-"), "TIMEOUT");
  EXPECT_EQ(tq.Valor("SELECT GRUPO FROM TA_CONFIGURACION").value_or("-"), "BaseDeDatos");
  EXPECT_EQ(ModGlobal::CfgTq("TimeOut"), "0");
  // The row is found by its key alone, whatever the group; the auxiliary value is trimmed.
  ModGlobal::GrabaCfgTq("timeout", vb::Variant("120"), "  nota  ", false, "DATOS", false);
  EXPECT_EQ(tq.Cantidad("SELECT COUNT(*) FROM TA_CONFIGURACION"), 1);
  EXPECT_EQ(tq.Valor("SELECT VALOR FROM TA_CONFIGURACION").value_or("-"), "120");
  EXPECT_EQ(tq.Valor("SELECT VALORAUX FROM TA_CONFIGURACION").value_or("-"), "nota");
  QString aux;
  EXPECT_EQ(ModGlobal::CfgTq("TimeOut", aux), "120");
  EXPECT_EQ(aux, "nota");
  EXPECT_FALSE(Estado().Cache.Existe());
  EXPECT_EQ(Consultas(), 0);  // nothing on the main connection
}

TEST_P(ConfiguracionTq, SinBaseDeEstadisticasPreguntaYDevuelveVacio) {
  ModGlobal::Estado().DbDllEstadistica.reset();
  operador.ResponderMsgBox(ui::vbAbort);
  EXPECT_EQ(ModGlobal::CfgTq("TimeOut"), "");
  ASSERT_EQ(operador.Mostradas().size(), 1u);
  EXPECT_TRUE(operador.Mostradas()[0].titulo.contains("CfgTQ"));
  ModGlobal::GrabaCfgTq("TimeOut", vb::Variant("0"));  // nothing to write to: logged, not shown
  EXPECT_EQ(operador.Mostradas().size(), 1u);
}

QX_MOTORES(ConfiguracionTq);

}  // namespace
