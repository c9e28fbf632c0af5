// What the sales window reads once at its start, without a window, on the demo company and both
// engines: the first phase's configuration (the monitor's operating-date limit and the surcharge
// rate set back to 0, read back from TA_CONFIGURACION), the start modes of the start parameter
// and of the caller's items, the voucher table opened on its first row, and the rest of the
// configuration snapshot.
#include <gmock/gmock.h>

#include <QDate>
#include <cstdlib>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Enums.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/DemoAbierta.h"
#include "support/Puesto.h"
#include "voucher/form/EstadoFrmMvVentas.h"
#include "voucher/form/LecturaInicio.h"

namespace {

using voucher::EstadoInicio;
using voucher::LecturaInicio;

QString Clave(const char* clave, const char* valor) {
  return QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = '%1'; ").arg(QString::fromLatin1(clave).toUpper()) +
         QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', "
                        "'%1', '%2', '', 0)")
             .arg(QString::fromLatin1(clave).toUpper(), QString::fromLatin1(valor));
}

class LecturaInicioTest : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override { QX_DEMO_ABIERTA(base, GetParam()); }
  void TearDown() override { ModGlobal::Estado().Reset(); }
  // The rows into the demo company before anything reads its configuration.
  void Filas(const QStringList& filas) const {
    for (const QString& f : filas)
      for (const QString& s : f.split(QStringLiteral("; "))) base->Ejecutar(s);
  }
  // The stored text of a key of group DATOS, read on the test's own connection.
  QString Guardado(const char* clave) const {
    const auto v = base->Dato(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = '%1'")
                                  .arg(QString::fromLatin1(clave)));
    return v ? vb::CStr(*v) : QStringLiteral("<none>");
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
};

TEST_P(LecturaInicioTest, TheFirstPhaseLimitsTheMonitorsOperatingDateAndSetsTheSurchargeBackToZero) {
  struct Caso {
    const char* nombre;
    QStringList filas;
    bool limita;
  };
  const Caso casos[] = {
      {"monitor", {Clave("Monitor_Activo", "CAJA01"), Clave("UTILIZARFECHADIA", "SI"), Clave("PIVAREC", "10,5")}, true},
      {"supervisor", {Clave("Supervisor_Activo", "caja01"), Clave("UTILIZARFECHADIA", "si"), Clave("PIVAREC", "3")}, true},
      {"another station", {Clave("Monitor_Activo", "caja02"), Clave("UTILIZARFECHADIA", "SI"), Clave("PIVAREC", "3")}, false},
      {"no day's date", {Clave("Monitor_Activo", "caja01"), Clave("PIVAREC", "3")}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case on a demo company of its own, read by a session of its own.
    ModGlobal::Estado().Reset();
    qxtest::DefinicionBase demo;
    demo.demo = true;
    QString motivo;
    base = qxtest::BaseTemporal::Crear(GetParam(), demo, &motivo);
    ASSERT_TRUE(base) << motivo.toStdString();
    Filas(c.filas);
    base->AbrirEn(data::SesionDatos::Actual().DbDllPrincipal());
    const QString antes = Guardado("FECHAOPERHASTA");
    LecturaInicio::Configuracion();
    if (c.limita) {
      // The server's date and time of the write (a day apart at most from the server's date
      // asked again after it, should midnight fall between).
      const QString hasta = Guardado("FECHAOPERHASTA");
      const QDate dia = QDate::fromString(hasta.left(10), QStringLiteral("dd/MM/yyyy"));
      ASSERT_TRUE(dia.isValid()) << hasta.toStdString();
      EXPECT_LE(std::abs(dia.daysTo(ModGlobal::FechaServidor().date())), 1) << hasta.toStdString();
    } else {
      EXPECT_EQ(Guardado("FECHAOPERHASTA"), antes);
    }
    EXPECT_EQ(Guardado("PIVAREC"), QStringLiteral("0"));
    EXPECT_EQ(vb::Trim(ModGlobal::Cfg(QStringLiteral("PIVAREC"))), QStringLiteral("0")) << "the cache reads the new value";
  }
}

TEST_P(LecturaInicioTest, ASurchargeOfZeroIsNotWrittenAgain) {
  Filas({Clave("PIVAREC", "0,00")});
  LecturaInicio::Configuracion();
  EXPECT_EQ(Guardado("PIVAREC"), QStringLiteral("0,00"));
}

TEST_P(LecturaInicioTest, TheStartModesComeFromTheCallersStringAndTheVoucherTableOpensOnItsFirstRow) {
  struct Caso {
    const char* linea;
    bool soloRemitos, remitoTR, debitos, abierto;
    const char* tc;
    const char* forzado;
    const char* cuentas;  // TablasCuenta[2]
  };
  const Caso casos[] = {
      {"@ParametroAdicional=RemitoTR;", true, true, false, false, "", "", "VT_Clientes"},
      {"@ParametroAdicional=DevolucionProveedores;", true, false, false, false, "", "", "VT_Proveedores"},
      {"@ParametroAdicional=DebitosProveedores7;", false, false, true, false, "", "", "VT_Proveedores"},
      {"@TC=*PR|@Sucursal=0001|@Numero=00000001|@Letra=X|@Cliente=1.3.0001|", false, false, false, true, "PR", "FP",
       "VT_Clientes"},
      {"@TC=#FC|", false, false, false, false, "FC", "TKFC", "VT_Clientes"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    EstadoInicio m;
    m.TablasCuenta[2] = QStringLiteral("VT_Clientes");
    m.pLlamadaInterna = true;
    m.gLineaDeComando = QString::fromLatin1(c.linea);
    LecturaInicio::Modos(m, ModGlobal::Estado());
    EXPECT_EQ(m.EsSoloRemitos, c.soloRemitos);
    EXPECT_EQ(m.EsRemitoTR, c.remitoTR);
    EXPECT_EQ(m.EsDebitosProveedores, c.debitos);
    EXPECT_EQ(m.AbiertoConComprobante, c.abierto);
    EXPECT_EQ(m.TCLlamada, QString::fromLatin1(c.tc));
    EXPECT_EQ(m.TipoCpteForzado, QString::fromLatin1(c.forzado));
    EXPECT_EQ(m.TablasCuenta[2], QString::fromLatin1(c.cuentas));
    LecturaInicio::TablaComprobantes(m);
    EXPECT_EQ(m.TablaCpte, QStringLiteral("V_MV_CPTE"));
    EXPECT_EQ(m.RsCpte.State(), ado::adStateOpen);
  }
  // The process's own command line serves when no window called: it becomes the caller's string.
  EstadoInicio m;
  m.LineaComandoProceso = QStringLiteral("@TC=NP|@Cliente=1.3.0001|");
  LecturaInicio::Modos(m, ModGlobal::Estado());
  EXPECT_EQ(m.gLineaDeComando, m.LineaComandoProceso);
  EXPECT_EQ(m.TCLlamada, QStringLiteral("NP"));
  EXPECT_EQ(m.ClienteLlamada, QStringLiteral("1.3.0001"));
}

TEST_P(LecturaInicioTest, TheFinancialDiscountNoteTakesItsAmountAndTheCallersType) {
  EstadoInicio m;
  m.pLlamadaInterna = true;
  m.gLineaDeComando = QStringLiteral("@TC=FC|@EsDescuentoFinanciero=1|@ImporteAplicarNCDF=125,50|");
  LecturaInicio::Modos(m, ModGlobal::Estado());
  EXPECT_TRUE(m.EsDescuentoFinanciero);
  EXPECT_EQ(m.ImporteAplicarNCDF.ToDouble(), 125.5);
  EXPECT_EQ(ModGlobal::Estado().gParametroAdicional, QStringLiteral("FC"));
}

TEST_P(LecturaInicioTest, TheRestOfTheSnapshotFollowsItsSwitches) {
  Filas({Clave("FacturaNPPreparadas", "SI"), Clave("VendedorObligatorio", "si"), Clave("entregado_mostrador", "SI"),
         Clave("ConsultaPorCodigo", "NO")});
  EstadoInicio m;
  m.gUnegocioDestino = QStringLiteral("   2");
  LecturaInicio::ParametrosFinales(m);
  EXPECT_TRUE(m.FacturaNPPreparadas);
  EXPECT_TRUE(m.VendedorObligatorio);
  EXPECT_TRUE(m.EntregadoMostrador);
  EXPECT_FALSE(m.ConsultaPorCodigo);
  EXPECT_FALSE(m.ListaObligatorio);
  EXPECT_TRUE(m.gUnegocioDestino.isEmpty());
  EXPECT_FALSE(m.EsSoloNotasPedidoCD);
  // A start parameter holding "idform" anywhere is an order to the distribution centre.
  ModGlobal::Estado().gParametroAdicional = QStringLiteral("pedido IDFORM=3");
  LecturaInicio::ParametrosFinales(m);
  EXPECT_TRUE(m.EsSoloNotasPedidoCD);
}

INSTANTIATE_TEST_SUITE_P(Motores, LecturaInicioTest, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
