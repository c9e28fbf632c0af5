// The closing steps of a load, on the demo company and both engines: the pending supplier credit
// note NCPE 0009-00000001 X (the return of goods to supplier 2001) made the lines of a supplier
// debit note, the bulk-insertion menus locked when the lines must stay as the source has them,
// the two client firms' order invoicing called as their settings and the start word say, and the
// voucher's total shown again.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"

#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "support/ConfiguracionBase.h"
#include "voucher/form/CargaPendiente.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/CargaCompletaDemo.h"
#include "support/MenuDeVentana.h"

namespace O = ::ColConceptos;

namespace {

const QString kDetalle = QStringLiteral("Por Devolucion Remito: 0009 00000005R DISTRIBUIDORA DEL SUR S.A.");

// The voucher types chosen in the type box while a case runs, by their codes: a client firm's
// run selects the type of each voucher it builds.
class TiposElegidos {
 public:
  explicit TiposElegidos(QComboBox* caja) {
    conexion_ = QObject::connect(caja, &QComboBox::currentIndexChanged, [this, caja](int i) {
      if (i >= 0) tipos << caja->itemText(i).split(QLatin1Char(' '), Qt::SkipEmptyParts).last();
    });
  }
  ~TiposElegidos() { QObject::disconnect(conexion_); }
  QStringList tipos;

 private:
  QMetaObject::Connection conexion_;
};

class CierreCarga : public qxtest::VentanaDemo {
 protected:
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    PreparaCargaLineas();
    w->Inicio.AlicIvaGeneral = 21;
  }
  static voucher::CargaPendiente Carga(const char* tc, const char* id) {
    voucher::CargaPendiente carga;
    carga.TC = QString::fromLatin1(tc);
    carga.IdComprobante = QString::fromLatin1(id);
    return carga;
  }
  ui::FlexGrid& G3() { return *w->MSFlexGrid3; }
  // The supplier debit-note start mode: the purchase side's accounts.
  void DebitosProveedores() {
    w->Inicio.EsDebitosProveedores = true;
    w->Inicio.TablasCuenta = {QStringLiteral("C"), QStringLiteral("V_TA_MotivoCpra"), QStringLiteral("VT_Proveedores")};
  }
};

TEST_P(CierreCarga, APendingSupplierCreditNoteBecomesTheDebitNotesLines) {
  DebitosProveedores();
  voucher::CargaPendiente carga = Carga("NCPE", "000900000001X");
  voucher::ComandoCargaPendientes(*w).CargaCierre(carga);
  EXPECT_EQ(Campo("AP_SUCURSAL"), QStringLiteral("0009"));
  EXPECT_EQ(Campo("AP_NUMERO"), QStringLiteral("00000001"));
  EXPECT_EQ(Campo("AP_LETRA"), QStringLiteral("X"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NCPE"));
  EXPECT_EQ(vb::Trim(Campo("CUENTA")), QStringLiteral("2001"));
  EXPECT_DOUBLE_EQ(w->Comprobante.AlicIvaOrigen, 10.5) << "the rate of the return's line of the supplier";
  // The goods line; the VAT difference account's line stays out; the detail in pieces of 45.
  ASSERT_EQ(G3().Rows(), 5) << "goods, two detail rows and the empty last row";
  EXPECT_EQ(G3().TextMatrix(1, O::Cuenta), QStringLiteral("5.1.1.01"));
  EXPECT_EQ(G3().TextMatrix(1, O::Detalle), QStringLiteral("5.1.1.01 COMPRAS DE MERCADERIA"));
  EXPECT_EQ(util::TextoANumero(G3().TextMatrix(1, O::ImporteSinIVA)), 1000.0);
  EXPECT_FALSE(vb::Trim(G3().TextMatrix(1, O::Importe)).isEmpty()) << "the amount's validation filled it";
  EXPECT_EQ(G3().TextMatrix(1, O::IdBonificacion), QStringLiteral("0"));
  EXPECT_EQ(G3().TextMatrix(2, O::Detalle), kDetalle.left(45));
  EXPECT_EQ(G3().TextMatrix(3, O::Detalle), kDetalle.mid(45));
  EXPECT_TRUE(G3().TextMatrix(2, O::Cuenta).isEmpty());
  EXPECT_TRUE(G3().TextMatrix(3, O::ImporteSinIVA).isEmpty());
  EXPECT_TRUE(G3().TextMatrix(4, O::Detalle).isEmpty());
  EXPECT_FALSE(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().isEmpty());
}

TEST_P(CierreCarga, TheRateOfTheEntrysOriginAndTheAccountLeftOut) {
  struct Caso {
    const char* nombre;
    const char* origen;       // CPTE_ORIGEN of the entry's first line
    const char* excluida;     // CUENTADIFMERCADERIAIVA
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
    qxtest::PoneConfiguracion(*base, "CUENTADIFMERCADERIAIVA", c.excluida);
    ModGlobal::CfgCacheInvalidar(QStringLiteral("CUENTADIFMERCADERIAIVA"), QStringLiteral("DATOS"));
    w->Comprobante.AlicIvaOrigen = -1;
    DebitosProveedores();
    voucher::CargaPendiente carga = Carga("ncpe", "000900000001X");
    voucher::ComandoCargaPendientes(*w).CargaCierre(carga);
    EXPECT_DOUBLE_EQ(w->Comprobante.AlicIvaOrigen, c.alicuota);
    EXPECT_EQ(G3().Rows(), c.filas);
  }
}

TEST_P(CierreCarga, AnEntryWithoutLinesOrAnotherTypeLeavesTheGrids) {
  w->PoneCampo(QStringLiteral("CUENTA"), QString());
  struct Caso {
    const char* tc;
    const char* id;
    const char* apNumero;
    const char* lblTC;
  } casos[] = {{"NCPE", "000900000099X", "00000099", "NCPE"}, {"RM", "000900000001X", "", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tc);
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->clear();
    w->PoneCampo(QStringLiteral("AP_NUMERO"), QString());
    w->Comprobante.AlicIvaOrigen = 3;
    voucher::CargaPendiente carga = Carga(c.tc, c.id);
    voucher::ComandoCargaPendientes(*w).CargaCierre(carga);
    EXPECT_EQ(Campo("AP_NUMERO"), QString::fromLatin1(c.apNumero));
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QString::fromLatin1(c.lblTC));
    EXPECT_EQ(w->Comprobante.AlicIvaOrigen, 3.0);
    EXPECT_EQ(G3().Rows(), 2) << "the grids as they were";
    EXPECT_TRUE(vb::Trim(Campo("CUENTA")).isEmpty());
  }
}

TEST_P(CierreCarga, LinesThatMustStayAsTheSourceHasThemLockTheBulkInsertionMenus) {
  struct Caso {
    const char* tc;
    bool segunOrigen, restringido, bloqueados;
  } casos[] = {
      {"NP", true, false, true}, {"RM", true, false, false}, {"PR", false, true, true}, {"PR", false, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + (c.segunOrigen ? " as the source" : "") + (c.restringido ? " restricted" : ""));
    QList<QAction*> menus;
    for (const char* nombre : {"MnuImportar", "MnuInsertar", "MnuInsertarBorrador", "Mnu_LeerBalanza", "MnuUltimosPrecios"}) {
      menus.append(qxtest::ItemMenu(*w, QString::fromLatin1(nombre)));
    }
    for (QAction* m : menus) m->setEnabled(true);
    w->Comprobante.FacturandoNPPreparada = c.segunOrigen;
    w->Comprobante.CargadoDesdeOrigen = c.restringido;
    voucher::CargaPendiente carga = Carga(c.tc, "000900000001X");
    voucher::ComandoCargaPendientes(*w).CargaCierre(carga);
    for (QAction* m : menus) EXPECT_EQ(!m->isEnabled(), c.bloqueados) << m->text().toStdString();
    EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled()) << "the window is unlocked";
  }
}

TEST_P(CierreCarga, TheClientFirmsOrderInvoicingFollowsItsSettingsAndTheStartWord) {
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Proforma") + QString(30, QLatin1Char(' ')) + QStringLiteral("FP"));
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Remito") + QString(30, QLatin1Char(' ')) + QStringLiteral("RM"));
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura Electronica") + QString(30, QLatin1Char(' ')) + QStringLiteral("eFC"));
  // The order of the closing (not stored): a firm's run finds nothing pending of it, saves
  // nothing and leaves the electronic invoice selected.
  struct Caso {
    const char* nombre;
    bool morvel, kelto;
    const char* condicionKelto;  // CondicionVtaKelto_1
    const char* parametro;
    const char* tipo;
    QStringList tipos;  // chosen in the type box meanwhile
    const char* final;  // the type selected at the end
    bool habilitado;    // and the box enabled
  } casos[] = {
      {"neither firm", false, false, "", "FacturaElectronica", "FC", {}, "FC", false},
      {"electronic invoice", true, false, "", "FacturaElectronica", "FC", {"eFC"}, "eFC", true},
      // The proforma run, then the invoice run; the box stays as the last run left it.
      {"proforma start word", true, false, "", "FacturaElectronicaFP", "FC", {"FP", "eFC"}, "eFC", true},
      // The customer has no classification: no run, the electronic invoice selected.
      {"no start word, invoice", true, false, "", "", "FP", {"eFC"}, "eFC", true},
      {"no start word, delivery note", true, false, "", "", "RM", {"eFC"}, "eFC", true},
      {"second firm without its condition", false, true, "", "", "FC", {}, "FC", false},
      {"second firm, condition 0", false, true, "0", "", "FC", {}, "FC", false},
      {"second firm, condition 100", false, true, "100", "", "FC", {"eFC", "FP", "eFC"}, "eFC", true},
      // The first firm's run initialised the window: no sale condition is left for the second.
      {"both firms", true, true, "100", "FacturaElectronica", "FC", {"eFC"}, "eFC", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    w->Inicio.FacturacionPedidosMorvel = c.morvel;
    w->Inicio.FacturacionPedidosKelto = c.kelto;
    qxtest::PoneConfiguracion(*base, "CondicionVtaKelto_1", c.condicionKelto);
    ModGlobal::CfgCacheInvalidar(QStringLiteral("CondicionVtaKelto_1"), QStringLiteral("DATOS"));
    ModGlobal::Estado().gParametroAdicional = QString::fromLatin1(c.parametro);
    // A run ends with the window initialised for the next voucher: the sale condition again.
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("   1"));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(w->ObtieneIndexTC(QString::fromLatin1(c.tipo)));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setEnabled(false);
    voucher::CargaPendiente carga = Carga("NP", "000900000001X");
    TiposElegidos elegidos(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC")));
    voucher::ComandoCargaPendientes(*w).CargaCierre(carga);
    EXPECT_EQ(elegidos.tipos, c.tipos) << elegidos.tipos.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().split(QLatin1Char(' '), Qt::SkipEmptyParts).last(), QString::fromLatin1(c.final));
    EXPECT_EQ(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->isEnabled(), c.habilitado);
    EXPECT_FALSE(w->Entrega.GrabacionPorPedido) << "a run's mark does not outlive it";
  }
}

using TotalCierre = qxtest::LineasDeOrigen;

TEST_P(TotalCierre, TheTotalOfWhateverTheGridsHoldIsShownWithTwoDecimals) {
  ASSERT_NO_FATAL_FAILURE(Lineas({{"9", "2", "9000,5"}}));
  qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->clear();
  voucher::CargaPendiente carga;
  carga.TC = QStringLiteral("PR");
  carga.IdComprobante = QStringLiteral("000900000001X");
  voucher::ComandoCargaPendientes(*w).CargaCierre(carga);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(), QStringLiteral("21.781,21")) << "2 x 9000,50 and 21 % VAT";
}

INSTANTIATE_TEST_SUITE_P(Motores, CierreCarga, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, TotalCierre, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
