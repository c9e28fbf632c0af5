// The totals dialog as the totals engine gets it: the program registers it as what the engine's
// factory makes; a property set by name does not load the window, the first use of a control
// does; a second modal showing is refused with the engine's number; the results read back by
// property.
#include <gmock/gmock.h>

#include <QCheckBox>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "platform/ui/widgets/SSTab.h"
#include "voucher/payment/Totales.h"

using namespace totalestest;

namespace {

using P = voucher::PropTotales;

class Registro : public Totales {};

TEST_P(Registro, ElProgramaRegistraElDialogoRealComoElQueHaceElMotor) {
  QX_ABRIR_TOTALES({});
  EXPECT_EQ(std::dynamic_pointer_cast<voucher::DialogoTotalesVentana>(voucher::ServiciosTotales::Actual().NuevoDialogo()),
            nullptr);
  voucher::RegistraDialogoTotales();
  EXPECT_NE(std::dynamic_pointer_cast<voucher::DialogoTotalesVentana>(voucher::ServiciosTotales::Actual().NuevoDialogo()),
            nullptr);
}

TEST_P(Registro, UnaPropiedadNoCargaLaVentanaYElPrimerControlSi) {
  QX_ABRIR_TOTALES({});
  voucher::DialogoTotalesVentana d;
  d.Asigna(P::pEsComprobanteC, vb::Variant(true));
  d.Asigna(P::pParcial, vb::Variant(M("100")));
  d.Asigna(P::pNetoGravado, vb::Variant(M("100")));
  d.Asigna(P::pDescuento, vb::Variant(2.5));
  d.Asigna(P::pAlicIVA, vb::Variant(QStringLiteral("21")));
  EXPECT_FALSE(d.Ventana().Cargado);
  EXPECT_TRUE(vb::CBool(d.Valor(P::pEsComprobanteC)));
  EXPECT_EQ(vb::CDbl(d.Valor(P::pDescuento)), 2.5);
  ASSERT_NE(d.TxtFields(QStringLiteral("netogravado")), nullptr);
  EXPECT_TRUE(d.Ventana().Cargado);
  EXPECT_EQ(d.TxtFields(QStringLiteral("NetoGravado"))->Text(), QStringLiteral("97,50"));
  EXPECT_EQ(d.TxtFields(QStringLiteral("NoHay")), nullptr);
  EXPECT_EQ(d.ChkNoPasarACosto(), 0);
  d.Ventana().ChkNoPasarACosto->setCheckState(Qt::PartiallyChecked);
  EXPECT_EQ(d.ChkNoPasarACosto(), 2);
  // The results nothing in the window sets.
  EXPECT_TRUE(util::TextoCampo(d.Valor(P::pCtaPercepcionesOtras)).isEmpty());
  EXPECT_EQ(util::TextoAImporte(d.Valor(P::pPercepcionGan)), vb::Currency());
  EXPECT_FALSE(vb::CBool(d.Valor(P::IvaComputable)));
}

TEST_P(Registro, UnaSegundaMuestraModalSeRechazaConElNumeroDelMotor) {
  QX_ABRIR_TOTALES({});
  voucher::DialogoTotalesVentana d;
  d.Asigna(P::pNoHabilitarMediosDePago, vb::Variant(true));
  int numero = 0;
  operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject*) {
    try {
      d.Show();
    } catch (const vb::VbError& e) {
      numero = e.Number();
    }
    return 0;
  });
  d.Show();
  EXPECT_EQ(numero, voucher::kErrVentanaYaVisible);
  EXPECT_FALSE(vb::CBool(d.Valor(P::pAcepto)));
}

TEST_P(Registro, LaEleccionDelReciboSeGuardaComoLaGuardaLaSuite) {
  QX_ABRIR_TOTALES({});
  Venta("100");
  D().CargaSiHaceFalta();
  D().SSTab1->SetTab(0);
  D().pNoHabilitarMediosDePago = true;
  D().SSTab1->SetTabVisible(1, false);
  // The writer's opening of the setting's row for update (readers ask for VALOR and VALORAUX).
  QStringList escrituras;
  ado::Connection& cnn = ModGlobal::Estado().DbDllPrincipal().gCnn;
  cnn.SetStatementTrace([&](const QString& t) {
    if (t.startsWith(QLatin1String("SELECT * FROM TA_CONFIGURACION"), Qt::CaseInsensitive)) escrituras << t;
  });
  struct Caso {
    Qt::CheckState marca;
    const char* guardado;
    bool escribe;  // the accept writes the row: only a choice the settings do not hold yet
  };
  for (const Caso& c : {Caso{Qt::Checked, "1", true}, Caso{Qt::Checked, "1", false}, Caso{Qt::PartiallyChecked, "2", true},
                        Caso{Qt::Unchecked, "0", true}, Caso{Qt::Unchecked, "0", false}}) {
    SCOPED_TRACE(c.guardado);
    escrituras.clear();
    D().ChkImprimeCobranza->setCheckState(c.marca);
    D().Aceptar();
    EXPECT_EQ(escrituras.size(), c.escribe ? 1 : 0) << escrituras.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(vb::Trim(ModGlobal::Cfg(QStringLiteral("ImprimeRecibo_QX_CARGAVTA"), QStringLiteral("DATOS"))),
              QString::fromLatin1(c.guardado));
    // Accepted on the totals tab: no receipt.
    EXPECT_FALSE(D().pImprimirRecibo);
    EXPECT_TRUE(D().pAcepto);
  }
  cnn.SetStatementTrace(nullptr);
  // The row as the table holds it, read past the settings' cache.
  ado::Recordset rs;
  ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(
      QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'IMPRIMERECIBO_QX_CARGAVTA'"), rs);
  ASSERT_FALSE(rs.Eof());
  EXPECT_EQ(vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("VALOR")).Value())), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Registro, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
