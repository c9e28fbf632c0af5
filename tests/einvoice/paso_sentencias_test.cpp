// The statements that store an authorised voucher, run on the company database of either
// engine: the electronic voucher row with its CAE and barcode, the CAE on the voucher's journal
// lines, the header's CBU and authority code, and an export voucher's export row.
#include <gtest/gtest.h>

#include <QStringList>

#include "Arca.h"
#include "einvoice/PasoElectronico.h"
#include "session/ModGlobal.h"
#include "support/PuestoDemo.h"

namespace {

namespace fe = ModFacturacionElectronica;
using arcatest::Entorno;
using vb::Currency;

class PasoSentencias : public ::testing::TestWithParam<qxtest::Motor> {};

fe::clsCpteElect Factura() {
  fe::clsCpteElect c;
  c.TC = QStringLiteral("FC");
  c.Sucursal = QStringLiteral("0010");
  c.Numero = QStringLiteral("00000042");
  c.Letra = QStringLiteral("B");
  c.concepto = 1;
  c.nroDocCliente = QStringLiteral("30111222");
  c.fechaComprobante = QStringLiteral("20261227");
  c.importeTotal = Currency::FromInvariantText(QStringLiteral("1210.5"));
  c.importeNetoGravado = Currency::FromInvariantText(QStringLiteral("1000.41"));
  c.importeImpuestosInternos = Currency(3);
  return c;
}

TEST_P(PasoSentencias, TheAuthorisationIsStoredAsTheStepBuildsIt) {
  ARCA_ENTORNO(e, GetParam());
  fe::clsCpteElect c = Factura();
  // An apostrophe in a stored text stays a text.
  c.CbuEmisor = QStringLiteral("0110'59");
  fe::ResCpteEleC r;
  r.success = true;
  r.Cae = QStringLiteral("76123456789012");
  r.vtoCae = QStringLiteral("20270106");
  const fe::CodigosAutorizacion codigos{96, 6, QStringLiteral("3070000000100601076123456789012202701065"),
                                        QStringLiteral("30111222")};
  e.base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA) VALUES "
                                  "('11301', 'FC', '0010', '00000042', 'B')"));
  e.base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '001000000042B')"));

  const QString sentencias = fe::SentenciasAutorizacion(ModGlobal::Estado().DbDllPrincipal(), c,
                                                        QStringLiteral("001000000042B"), r, codigos, false);
  const QStringList partes = sentencias.split(QStringLiteral("\r\n"));
  ASSERT_EQ(partes.size(), 3);
  for (const QString& s : partes) e.base->Ejecutar(s);

  const QString donde = QStringLiteral(" FROM V_MV_CPTE_ELECTRONICOS WHERE TC = 'FC' AND IDCOMPROBANTE = '001000000042B'");
  const auto valor = [&](const char* columna) {
    return qxtest::TextoDe(*e.base, QStringLiteral("SELECT ") + QLatin1String(columna) + donde);
  };
  EXPECT_EQ(valor("IdRequerimiento"), r.Cae);
  EXPECT_EQ(valor("CAE"), r.Cae);
  EXPECT_EQ(valor("VtoCAE"), r.vtoCae);
  EXPECT_EQ(valor("Resultado"), "A");
  EXPECT_EQ(valor("CodigoBarraCAE"), codigos.codigoBarras);
  EXPECT_EQ(valor("Cpte_Desde"), "00000042");
  EXPECT_EQ(valor("Nro_Doc"), "30111222");
  EXPECT_EQ(qxtest::CuentaDe(*e.base, QStringLiteral("SELECT COUNT(*)") + donde +
                                          QStringLiteral(" AND Tipo_Doc = 96 AND Tipo_Cpte = 6 AND Punto_Vta = 10 "
                                                         "AND Imp_Total = 1210.5 AND Imp_NetoGrav = 1000.41 "
                                                         "AND Imp_Impuestos_Rni = 3 AND Imp_OPExentas = 0")),
            1);
  EXPECT_EQ(qxtest::TextoDe(*e.base, QStringLiteral("SELECT NROCAI FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000042'")),
            r.Cae);
  EXPECT_EQ(qxtest::TextoDe(*e.base, QStringLiteral("SELECT FHVTOCAI FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000042'")),
            r.vtoCae);
  EXPECT_EQ(qxtest::TextoDe(*e.base, QStringLiteral("SELECT CBU_ALIAS FROM V_MV_CPTE WHERE IDCOMPROBANTE = '001000000042B'")),
            "0110'59");
  EXPECT_EQ(qxtest::TextoDe(*e.base, QStringLiteral("SELECT CodCpteAfip FROM V_MV_CPTE WHERE IDCOMPROBANTE = '001000000042B'")),
            "6");
}

TEST_P(PasoSentencias, AnExportVoucherAlsoStoresItsExportRow) {
  ARCA_ENTORNO(e, GetParam());
  fe::clsCpteElect c = Factura();
  c.Letra = QStringLiteral("E");
  c.paisDestino = Currency(203);
  c.tipoExportacion = Currency(1);
  c.incoterm = QStringLiteral("FOB");
  c.nombrePaisDestino = QStringLiteral("URUGUAY");
  fe::ResCpteEleC r;
  r.Cae = QStringLiteral("76000000000001");
  const QString sentencias = fe::SentenciasAutorizacion(ModGlobal::Estado().DbDllPrincipal(), c,
                                                        QStringLiteral("001000000042E"), r, {80, 19, QString(), c.nroDocCliente}, true);
  const QStringList partes = sentencias.split(QStringLiteral("\r\n"));
  ASSERT_EQ(partes.size(), 4);
  for (const QString& s : partes) e.base->Ejecutar(s);
  const QString donde =
      QStringLiteral(" FROM V_MV_CPTE_ELECTRONICOS_EXPORTACION WHERE TC = 'FC' AND IDCOMPROBANTE = '001000000042E'");
  EXPECT_EQ(qxtest::TextoDe(*e.base, QStringLiteral("SELECT Pais_Destino") + donde), "203");
  EXPECT_EQ(qxtest::TextoDe(*e.base, QStringLiteral("SELECT TIpo_Exportacion") + donde), "1");
  EXPECT_EQ(qxtest::TextoDe(*e.base, QStringLiteral("SELECT Intercom") + donde), "FOB");
  EXPECT_EQ(qxtest::TextoDe(*e.base, QStringLiteral("SELECT NombrePaisDestino") + donde), "URUGUAY");

  // A note applied to that invoice copies its export data, but not the payment date.
  const fe::DatosExportacionFE x =
      fe::ExportacionAsociada(ModGlobal::Estado().DbDllPrincipal(), QStringLiteral("FC"), QStringLiteral("001000000042E"));
  EXPECT_EQ(x.paisDestino, Currency(203));
  EXPECT_EQ(x.incoterm, "FOB");
  EXPECT_EQ(x.nombrePaisDestino, "URUGUAY");
  EXPECT_TRUE(x.fechaPagoExportacion.isEmpty());
  EXPECT_EQ(fe::ExportacionAsociada(ModGlobal::Estado().DbDllPrincipal(), QStringLiteral("FC"),
                                    QStringLiteral("001000000099E"))
                .paisDestino,
            Currency());
}

INSTANTIATE_TEST_SUITE_P(Motores, PasoSentencias, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
