// The closing steps of a load, with no window, on the demo company and both engines: the pending
// supplier credit note NCPE 0009-00000001 X (the return of goods to supplier 2001) made the lines
// of a supplier debit note, the bulk insertion locked when the lines must stay as the source has
// them, the two client firms' order invoicing asked as their settings and the start word say, and
// the voucher's totals asked last. The window's part is scripted (qxtest::VentanaGuionada): its
// steps are recorded in order.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "voucher/load/VentanaCopiaCierre.h"

namespace {

namespace O = ::ColConceptos;
using ::testing::ElementsAre;
using ::testing::StartsWith;

const QString kDetalle = QStringLiteral("Por Devolucion Remito: 0009 00000005R DISTRIBUIDORA DEL SUR S.A.");

class CierreCarga : public qxtest::CargaSinVentana {
 protected:
  void SetUp() override {
    CargaSinVentana::SetUp();
    if (HasFatalFailure()) return;
    cpte.Inicio.AlicIvaGeneral = 21;
  }
  static voucher::CargaPendiente Carga(const char* tc, const char* id) {
    voucher::CargaPendiente carga;
    carga.TC = QString::fromLatin1(tc);
    carga.IdComprobante = QString::fromLatin1(id);
    return carga;
  }
  void Configura(const char* clave, const char* valor) {
    qxtest::PoneConfiguracion(*base, clave, valor);
    ModGlobal::CfgCacheInvalidar(QString::fromLatin1(clave), QStringLiteral("DATOS"));
  }
  std::vector<std::string> Pasos() const {
    std::vector<std::string> pasos;
    for (const QString& p : puerto.pasos) pasos.push_back(p.toStdString());
    return pasos;
  }
  ui::FlexGrid& G3() { return cpte.OtrosConceptos; }

  qxtest::VentanaCopiaCierre puerto{cpte};
  voucher::MotorCarga cargas{cpte, puerto};
};

TEST_P(CierreCarga, APendingSupplierCreditNoteBecomesTheDebitNotesLines) {
  voucher::CargaPendiente carga = Carga("NCPE", "000900000001X");
  cargas.CargaCierre(carga);
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
  ASSERT_EQ(puerto.campos.size(), 4) << puerto.campos.join(QLatin1Char(',')).toStdString();
  EXPECT_EQ(puerto.campos.mid(0, 3), (QStringList{QStringLiteral("AP_SUCURSAL=0009"), QStringLiteral("AP_NUMERO=00000001"),
                                                   QStringLiteral("AP_LETRA=X")}));
  EXPECT_EQ(puerto.campos[3].section(QLatin1Char('='), 0, 0), QStringLiteral("CUENTA"));
  EXPECT_EQ(puerto.campos[3].section(QLatin1Char('='), 1).trimmed(), QStringLiteral("2001"));
  // The applied voucher's type shown, the supplier typed, the grids laid out, the goods line's
  // amount checked as typed, the detail enabled; then the window unlocked and the totals.
  EXPECT_THAT(Pasos(), ElementsAre("TipoOrigen=NCPE", "IngresaCampo=CUENTA", "IniciaGrillasConTotales", StartsWith("IngresaImporteConcepto="), "HabilitaDetalle", "HabilitaGrabar",
                                   "TotalizaComprobante"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(puerto.pasos[3].section(QLatin1Char('='), 1)), 1000.0);
  EXPECT_DOUBLE_EQ(cpte.Comprobante.AlicIvaOrigen, 10.5) << "the rate of the return's line of the supplier";
  // The goods line; the VAT difference account's line stays out; the detail in pieces of 45.
  ASSERT_EQ(G3().Rows(), 5) << "goods, two detail rows and the empty last row";
  EXPECT_EQ(G3().TextMatrix(1, O::Cuenta), QStringLiteral("5.1.1.01"));
  EXPECT_EQ(G3().TextMatrix(1, O::Detalle), QStringLiteral("5.1.1.01 COMPRAS DE MERCADERIA"));
  EXPECT_EQ(util::TextoANumero(G3().TextMatrix(1, O::ImporteSinIVA)), 1000.0);
  EXPECT_EQ(G3().TextMatrix(1, O::IdBonificacion), QStringLiteral("0"));
  EXPECT_EQ(G3().TextMatrix(2, O::Detalle), kDetalle.left(45));
  EXPECT_EQ(G3().TextMatrix(3, O::Detalle), kDetalle.mid(45));
  EXPECT_TRUE(G3().TextMatrix(2, O::Cuenta).isEmpty());
  EXPECT_TRUE(G3().TextMatrix(3, O::ImporteSinIVA).isEmpty());
  EXPECT_TRUE(G3().TextMatrix(4, O::Detalle).isEmpty());
}

TEST_P(CierreCarga, TheRateOfTheEntrysOriginAndTheAccountLeftOut) {
  struct Caso {
    const char* nombre;
    const char* origen;    // CPTE_ORIGEN of the entry's first line
    const char* excluida;  // CUENTADIFMERCADERIAIVA
    double alicuota;
    int filas;
  } casos[] = {
      {"an origin of 12 characters: the general rate", "000900000005", "1.1.4.01", 21, 5},
      {"no origin: the general rate", "", "1.1.4.01", 21, 5},
      {"an origin without the supplier's line: 0", "000900000006R", "1.1.4.01", 0, 5},
      {"no account left out: every line", "000900000005R", " ", 10.5, 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    base->Ejecutar(QStringLiteral("UPDATE MV_ASIENTOS SET CPTE_ORIGEN = '%1' WHERE TC = 'NCPE' AND SECUENCIA = 1")
                       .arg(QLatin1String(c.origen)));
    Configura("CUENTADIFMERCADERIAIVA", c.excluida);
    cpte.Comprobante.AlicIvaOrigen = -1;
    voucher::CargaPendiente carga = Carga("ncpe", "000900000001X");
    cargas.CargaCierre(carga);
    EXPECT_DOUBLE_EQ(cpte.Comprobante.AlicIvaOrigen, c.alicuota);
    EXPECT_EQ(G3().Rows(), c.filas);
  }
}

TEST_P(CierreCarga, AnEntryWithoutLinesOrAnotherTypeLeavesTheGrids) {
  struct Caso {
    const char* tc;
    const char* id;
    QStringList campos, pasos;
  } casos[] = {
      {"NCPE", "000900000099X", {"AP_SUCURSAL=0009", "AP_NUMERO=00000099", "AP_LETRA=X"}, {"TipoOrigen=NCPE", "HabilitaDetalle", "HabilitaGrabar", "TotalizaComprobante"}},
      {"RM", "000900000001X", {}, {"HabilitaGrabar", "TotalizaComprobante"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tc);
    puerto.campos.clear();
    puerto.pasos.clear();
    cpte.Comprobante.AlicIvaOrigen = 3;
    voucher::CargaPendiente carga = Carga(c.tc, c.id);
    cargas.CargaCierre(carga);
    EXPECT_EQ(puerto.campos, c.campos);
    EXPECT_EQ(puerto.pasos, c.pasos);
    EXPECT_EQ(cpte.Comprobante.AlicIvaOrigen, 3.0);
    EXPECT_EQ(G3().Rows(), 2) << "the grids as they were";
  }
}

TEST_P(CierreCarga, LinesThatMustStayAsTheSourceHasThemLockTheBulkInsertion) {
  struct Caso {
    const char* tc;
    bool segunOrigen, restringido, bloqueados;
  } casos[] = {
      {"NP", true, false, true}, {"RM", true, false, false}, {"PR", false, true, true}, {"PR", false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + (c.segunOrigen ? " as the source" : "") + (c.restringido ? " restricted" : ""));
    puerto.pasos.clear();
    cpte.Comprobante.FacturandoNPPreparada = c.segunOrigen;
    cpte.Comprobante.CargadoDesdeOrigen = c.restringido;
    voucher::CargaPendiente carga = Carga(c.tc, "000900000001X");
    cargas.CargaCierre(carga);
    const QStringList pasos = c.bloqueados ? QStringList{"HabilitaGrabar", "BloqueaInsercionMasiva", "TotalizaComprobante"} : QStringList{"HabilitaGrabar", "TotalizaComprobante"};
    EXPECT_EQ(puerto.pasos, pasos);
  }
}

// A firm's run is asked for the types the start word and the voucher's type say, then (unless the
// start word says proforma) the electronic invoice chosen; the second firm only with a sale
// condition of its own above 0 for the header's condition.
TEST_P(CierreCarga, TheClientFirmsOrderInvoicingFollowsItsSettingsAndTheStartWord) {
  struct Caso {
    const char* nombre;
    bool morvel, kelto;
    const char* condicionKelto;  // CondicionVtaKelto_1
    const char* condicionVenta;  // the header's IDCOND_CPRA_VTA
    const char* parametro;
    const char* tipo;
    QStringList pasos;  // between the unlocking and the totals
  } casos[] = {
      {"neither firm", false, false, "", "   1", "FacturaElectronica", "FC", {}},
      {"electronic invoice", true, false, "", "   1", "FacturaElectronica", "FC", {"AnalizaPedidosFirma=Morvel,FC", "EligeTipo=eFC"}},
      {"proforma start word", true, false, "", "   1", "FacturaElectronicaFP", "FC", {"AnalizaPedidosFirma=Morvel,FP", "AnalizaPedidosFirma=Morvel,FC"}},
      {"no start word, proforma", true, false, "", "   1", "", "FP", {"AnalizaPedidosFirma=Morvel,", "EligeTipo=eFC"}},
      {"no start word, delivery note", true, false, "", "   1", "", "RM", {"EligeTipo=eFC"}},
      {"second firm without its condition", false, true, "", "   1", "", "FC", {}},
      {"second firm, condition 0", false, true, "0", "   1", "", "FC", {}},
      {"second firm, condition 100", false, true, "100", "   1", "", "FC", {"AnalizaPedidosFirma=Kelto,", "EligeTipo=eFC"}},
      {"both firms", true, true, "100", "   1", "FacturaElectronica", "FC",
       {"AnalizaPedidosFirma=Morvel,FC", "EligeTipo=eFC", "AnalizaPedidosFirma=Kelto,FC", "EligeTipo=eFC"}},
      {"both firms, no sale condition left", true, true, "100", "", "FacturaElectronica", "FC", {"AnalizaPedidosFirma=Morvel,FC", "EligeTipo=eFC"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    cpte.Inicio.FacturacionPedidosMorvel = c.morvel;
    cpte.Inicio.FacturacionPedidosKelto = c.kelto;
    Configura("CondicionVtaKelto_1", c.condicionKelto);
    ModGlobal::Estado().gParametroAdicional = QString::fromLatin1(c.parametro);
    puerto.encabezado.insert(QStringLiteral("IDCOND_CPRA_VTA"), QString::fromLatin1(c.condicionVenta));
    puerto.tipo = QString::fromLatin1(c.tipo);
    puerto.pasos.clear();
    voucher::CargaPendiente carga = Carga("NP", "000900000001X");
    cargas.CargaCierre(carga);
    EXPECT_EQ(puerto.pasos, QStringList{"HabilitaGrabar"} + c.pasos + QStringList{"TotalizaComprobante"});
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CierreCarga, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
