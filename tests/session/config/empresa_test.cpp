// Company data of a business unit, the user's deposit, deposits of a unit, account groups,
// the central administrator, the tax-agent flags and the accounts of the configuration.
#include "session/Cuentas.h"
#include "session/Empresa.h"
#include "session/config/Sesion.h"

using namespace qxtest;

namespace {

class Empresa : public SesionDePrueba {
 protected:
  void Unidad(const QString& codigo, const QString& razon, const QString& cuit, const QString& pdv,
              const QString& asociados = QString()) {
    base.Ejecutar("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION, RAZON_SOCIAL, CUIT, PDV, DEPOSITOSASOCIADOS) "
                  "VALUES ('" + codigo + "', 'U', '" + razon + "', '" + cuit + "', '" + pdv + "', " +
                  (asociados.isNull() ? QStringLiteral("NULL") : "'" + asociados + "'") + ")");
  }
  void Deposito(const QString& codigo, const QString& unidad) {
    base.Ejecutar("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UNIDADNEGOCIO) VALUES ('" + codigo + "', 'D', " +
                  (unidad.isNull() ? QStringLiteral("NULL") : "'" + unidad + "'") + ")");
  }
  void Usuario(QString nombre, const QString& columnas, const QString& valores) {
    nombre.replace("'", "''");
    base.Ejecutar("INSERT INTO TA_USUARIOS (NOMBRE" + columnas + ") VALUES ('" + nombre + "'" + valores + ")");
  }
  struct Datos {
    QString razon, cuit, inicio, ingresos, condicion, pdv, domicilio;
  };
  Datos Empresa_(const QString& unidad, Datos d = Datos{}) {
    try {
      ModGlobal::DatosEmpresaUnidadNegocio(unidad, d.razon, d.cuit, d.inicio, d.ingresos, d.condicion, d.pdv,
                                           d.domicilio);
    } catch (const vb::VbError& e) {
      error = e.Number();
    }
    return d;
  }
  void Companía() {
    Fila("DATOS", "NOMBRE", QString("LA EMPRESA SA"));
    Fila("DATOS", "CUIT", QString("30-11111111-1"));
    Fila("DATOS", "CONDIVAEMPRESA", QString("1"));
    Fila("DATOS", "INICIOACTIVIDADES", QString(" 01/01/2000 "));
    Fila("DATOS", "NROINGRESOSBRUTOS", QString(" 901 "));
    Fila("DATOS", "CALLE", QString("Rivadavia"));
    Fila("DATOS", "NUMERO", QString("100"));
    Fila("DATOS", "PISO", QString("3"));
    Fila("DATOS", "DEPARTAMENTO", QString("B"));
  }
  int error = 0;
};

TEST_P(Empresa, DatosDeLaEmpresaSinUnidad) {
  Companía();
  Datos d;
  d.pdv = "sin tocar";
  d = Empresa_(QString(), d);
  EXPECT_EQ(d.razon, "LA EMPRESA SA");
  EXPECT_EQ(d.cuit, "30-11111111-1");
  EXPECT_EQ(d.condicion, "1");
  EXPECT_EQ(d.inicio, "01/01/2000");
  EXPECT_EQ(d.ingresos, "901");
  EXPECT_EQ(d.domicilio, "Rivadavia 100  3 B");
  EXPECT_EQ(d.pdv, "sin tocar");
  EXPECT_EQ(Estado().CondicionIvaEmpresa, "1");
  EXPECT_EQ(Estado().CondicionIvaEmpresaNum, 1);
  EXPECT_EQ(error, 0);
  // A unit that does not exist behaves the same.
  const Datos otra = Empresa_("9");
  EXPECT_EQ(otra.razon, "LA EMPRESA SA");
  EXPECT_EQ(otra.pdv, "");
}

TEST_P(Empresa, UnaUnidadConCuitPropio) {
  Companía();
  Unidad("   2", "SUCURSAL SRL", "30-22222222-2", "002 ");
  Fila("DATOS", "INICIO_ACTIVIDADES_UN_2", QString(" 05/05/2015 "));
  Fila("DATOS", "INGRESOS_BRUTOS_UN_2", QString("777"));
  Fila("DATOS", "DOMICILIO_UN_2", QString(" Mitre 5 "));
  const Datos d = Empresa_("2");
  EXPECT_EQ(d.razon, "SUCURSAL SRL");
  EXPECT_EQ(d.cuit, "30-22222222-2");
  EXPECT_EQ(d.inicio, "05/05/2015");
  EXPECT_EQ(d.ingresos, "777");
  EXPECT_EQ(d.domicilio, "Mitre 5");
  EXPECT_EQ(d.condicion, "1");  // no CONDICIONIVA_UN_2: the company's
  EXPECT_EQ(d.pdv, "002");
}

TEST_P(Empresa, UnaUnidadSinCuitTomaLosDatosDeLaEmpresa) {
  Companía();
  Unidad("   3", "SIN CUIT", "", "0003");
  const Datos d = Empresa_("   3");
  EXPECT_EQ(d.razon, "LA EMPRESA SA");
  EXPECT_EQ(d.cuit, "30-11111111-1");
  EXPECT_EQ(d.domicilio, "Rivadavia 100  3 B");
  EXPECT_EQ(d.pdv, "0003");
}

TEST_P(Empresa, SinCondicionDeIvaElErrorLlegaAlLlamador) {
  const Datos d = Empresa_(QString());
  EXPECT_EQ(error, vb::ErrTypeMismatch);
  EXPECT_EQ(d.domicilio, QString(8, ' '));
  EXPECT_EQ(d.razon, " ");
  EXPECT_EQ(Estado().CondicionIvaEmpresa, " ");
}

TEST_P(Empresa, DepositoDelUsuario) {
  struct Caso {
    const char* idDeposito;  // the user's, as stored
    const char* porDefecto;
    const char* centro;
    const char* esperado;
  };
  const Caso casos[] = {
      {"3", "2", "", "2"},      // the default deposit seen before the user's wins
      {"2", "3", "", "2"},      // the user's seen first stays
      {"3", "2", "1", "1"},     // the distribution centre wins over both
      {"9", "", "", "   3"},    // nothing matches: the last deposit of the unit
      {"9", "7", "", "   3"},
  };
  Deposito("   1", "   1");
  Deposito("   2", "   1");
  Deposito("   3", "   1");
  Deposito("   4", "   2");
  for (const Caso& c : casos) {
    base.Ejecutar("DELETE FROM TA_USUARIOS");
    base.Ejecutar("DELETE FROM TA_CONFIGURACION");
    ModGlobal::CfgCacheInvalidar(QString(), QString());
    Usuario("ANA", ", UNEGOCIO, IDDEPOSITO", QString(", '   1', '") + c.idDeposito + "'");
    Fila("DATOS", "DEPOSITODEFAULT", QString(c.porDefecto));
    Fila("DATOS", "DEPOSITO_CENTRODISTRIBUCION", QString(c.centro));
    EXPECT_EQ(ModGlobal::DepositoUsuario("ANA"), c.esperado) << c.idDeposito << " " << c.porDefecto << " " << c.centro;
  }
}

TEST_P(Empresa, DepositoDelUsuarioSinDepositosNiUnidad) {
  Usuario("ANA", ", IDDEPOSITO", ", '5'");
  Usuario("LUIS", "", "");
  Fila("DATOS", "UNEGOCIO", QString("   8"));
  EXPECT_EQ(ModGlobal::DepositoUsuario("ANA"), "5");
  EXPECT_EQ(ModGlobal::DepositoUsuario("LUIS"), "");
  EXPECT_EQ(ModGlobal::DepositoUsuario("NADIE"), "");
}

TEST_P(Empresa, DepositoAsociadoALaUnidad) {
  Unidad("   1", "X", "", "0001", "   7");
  base.Ejecutar("UPDATE V_TA_UNIDADNEGOCIO SET IDDEPOSITODIF = '   8', MOTIVOPARADIFERENCIAS = 'DIF', "
                "MODIFICADIFERENCIAS = 1");
  Usuario("ANA", ", UNEGOCIO", ", '   1'");
  QString motivo;
  bool bloquea = true;
  EXPECT_EQ(ModGlobal::DepositoUsuario("ANA", false, motivo, bloquea), "   7");
  EXPECT_EQ(motivo, "DIF");
  EXPECT_FALSE(bloquea);
  EXPECT_EQ(ModGlobal::DepositoUsuario("ANA", true, motivo, bloquea), "   8");
  base.Ejecutar("UPDATE V_TA_UNIDADNEGOCIO SET MODIFICADIFERENCIAS = NULL");
  ModGlobal::DepositoUsuario("ANA", false, motivo, bloquea);
  EXPECT_TRUE(bloquea);
}

TEST_P(Empresa, DepositoDeUnaUnidad) {
  Deposito("   1", QString());
  Deposito("   2", "   2");
  EXPECT_TRUE(ModGlobal::UnidadNegocioDeposito("   5", "1"));
  EXPECT_TRUE(ModGlobal::UnidadNegocioDeposito("2", "   2"));
  EXPECT_FALSE(ModGlobal::UnidadNegocioDeposito("   1", "2"));
  EXPECT_FALSE(ModGlobal::UnidadNegocioDeposito("   1", "99"));
}

TEST_P(Empresa, CuentasPorGrupo) {
  Usuario("ANA", ", GRUPO", ", 'VENTAS'");
  Usuario("LUIS", "", "");
  Usuario("O'HARA", ", GRUPO", ", 'COBRANZAS'");
  base.Ejecutar("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('C1', 'VENTAS')");
  base.Ejecutar("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('C2', 'COBRANZAS')");
  Estado().BloqueoCuentasPorGrupo = true;
  struct Caso {
    const char* usuario;
    const char* cuenta;
    bool esperado;
  };
  const Caso casos[] = {
      {"ANA", "C1", true},  {"ANA", "C2", false}, {"ANA", "C3", true},   {"LUIS", "C2", true},
      {"NADIE", "C2", true}, {"O'HARA", "C2", true}, {"O'HARA", "C1", false}, {"ANA", "C1' OR '1'='1", true},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ModGlobal::CuentaHabilitadaGrupo(c.usuario, c.cuenta), c.esperado) << c.usuario << " " << c.cuenta;
  }
  Estado().BloqueoCuentasPorGrupo = false;
  EXPECT_TRUE(ModGlobal::CuentaHabilitadaGrupo("ANA", "C2"));
}

TEST_P(Empresa, AdministradorCentral) {
  Usuario("ANA", ", ADMINCENTRAL", ", 1");
  Usuario("LUIS", ", ADMINCENTRAL", ", 0");
  EXPECT_TRUE(ModGlobal::EsAdminCentral("ANA"));
  EXPECT_FALSE(ModGlobal::EsAdminCentral("LUIS"));
  EXPECT_FALSE(ModGlobal::EsAdminCentral("NADIE"));
}

TEST_P(Empresa, AgenteDePercepcion) {
  struct Caso {
    const char* general;
    const char* unidadesEnSi;  // units with their key at SI
    const char* unidad;
    bool esperado;
  };
  const Caso casos[] = {
      {"SI", "", "   1", true}, {"SI", "", "   7", true},  {"SI", "2", "   2", true},
      {"SI", "2", "   1", false}, {"NO", "", "   1", false}, {"NO", "1", "   1", false},
      {"si", "", "   1", true},
  };
  for (const Caso& c : casos) {
    base.Ejecutar("DELETE FROM TA_CONFIGURACION");
    ModGlobal::CfgCacheInvalidar(QString(), QString());
    Fila("DATOS", "AGENTEDERETENCION", QString(c.general));
    for (const QString& u : QString(c.unidadesEnSi).split(',', Qt::SkipEmptyParts)) {
      Fila("DATOS", "AGENTE_RETPERC_UN_" + u, QString("SI"));
    }
    Fila("DATOS", "AGENTE_RETPERC_UN_5", QString("NO"));
    Estado().UnidadNegocioActual = c.unidad;
    EXPECT_EQ(ModGlobal::EsAgenteRetPerc(), c.esperado) << c.general << " [" << c.unidadesEnSi << "] " << c.unidad;
  }
}

TEST_P(Empresa, AgenteDeRetencionDeGanancias) {
  struct Caso {
    const char* general;
    const char* unidadesEnSi;
    const char* unidad;
    bool esperado;
  };
  const Caso casos[] = {
      {"SI", "", "   1", true},  {"SI", "2", "   2", true},  {"SI", "2", "   1", false},
      {"NO", "", "   1", false}, {"NO", "1", "   1", true},  {"NO", "1", "   2", false},
  };
  for (const Caso& c : casos) {
    base.Ejecutar("DELETE FROM TA_CONFIGURACION");
    ModGlobal::CfgCacheInvalidar(QString(), QString());
    Fila("DATOS", "AGENTEDERETENCIONGAN", QString(c.general));
    for (const QString& u : QString(c.unidadesEnSi).split(',', Qt::SkipEmptyParts)) {
      Fila("DATOS", "AGENTE_RETGAN_UN_" + u, QString("SI"));
    }
    Estado().UnidadNegocioActual = c.unidad;
    EXPECT_EQ(ModGlobal::EsAgenteRetGan(), c.esperado) << c.general << " [" << c.unidadesEnSi << "] " << c.unidad;
  }
}

TEST_P(Empresa, CuentasContables) {
  EXPECT_EQ(ModGlobal::CuentasContables(), "");
  Fila("DATOS", "CUENTADESCUENTOSOTORGADOS", QString(" 4101 "));
  ModGlobal::CfgCacheInvalidar(QString(), QString());
  EXPECT_EQ(ModGlobal::CuentasContables(), "'4101'");

  Fila("DATOS", "CUENTAPERCEPCIONIVA", QString("   "));
  Fila("DATOS", "CUENTAIMPUESTOINTERNO", QString("21'05"));
  base.Ejecutar("INSERT INTO TA_CUENTASIVA (CFI_IVARI, DFI_IVARI, DFI_IVACF) VALUES ('2101', '4101', NULL)");
  base.Ejecutar("INSERT INTO TA_CUENTASIVA (CFI_IVARI) VALUES ('9999')");
  ModGlobal::CfgCacheInvalidar(QString(), QString());
  const QString lista = ModGlobal::CuentasContables();
  EXPECT_EQ(lista, "'4101','2101','21''05','4101'");
  // The list stands inside an IN list.
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM TA_CUENTASIVA WHERE CFI_IVARI IN (" + lista + ")"), 1);
}

QX_MOTORES(Empresa);

}  // namespace
