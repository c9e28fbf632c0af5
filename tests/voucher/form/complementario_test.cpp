// What one save attempt of the save command means, on the demo company and both engines: a
// number collision renumbers and counts the attempt, the assigned number is shown once the save
// went through (not in the automatic-vouchers run), a window opened for one voucher hands it
// back, a refusal takes the card surcharge out and closes the command; and the companion voucher
// of the combined types, with the lumber-yard switch on (an invoice of the delivery note) and off
// (a delivery note of the invoice).
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"
#include "app/lib/ServiciosMaestros.h"
#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/ServiciosComprobanteFalso.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/form/FilaRecargo.h"
#include "support/ServiciosCargaFalsos.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ast.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"

// Texts print as texts in the failures of this file.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qxtest {
namespace {

using ui::OperadorGuionado;
using voucher::CorridaGrabar;
using voucher::PasoGrabar;

// The totals engine reaches the window's other-concepts grid through this port.
class PuertoConceptos : public voucher::PuertoVentanaTotales {
 public:
  explicit PuertoConceptos(ui::FlexGrid* g) : g_(g) {}
  ui::FlexGrid* MSFlexGrid3() override { return g_; }

 private:
  ui::FlexGrid* g_;
};

class TrasGrabar : public VentanaDemo {
 protected:
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    // The stored-voucher loader as the program registers it (the stock side's unit check faked).
    app::RegistraServiciosMaestros();
    voucher::ServiciosCarga::Actual().letras = ast::LetrasDelModulo();
    voucher::ServiciosCarga::Actual().stock = std::make_shared<StockDePrueba>();
    falsos = RegistraServiciosFalsos();
    for (const char* tipo : {"Remito|RM", "Factura y Remito|FC-R", "Remito a Facturar|RM-F", "Factura Electronica|EFC"}) {
      const QStringList p = QString::fromLatin1(tipo).split(QLatin1Char('|'));
      qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTipo(p[0], p[1]));
    }
    InicializaGrillas();
    EscribeCuenta(QStringLiteral("1002"));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->AsignarNumeroComprobante(false);
    puesto.operador.Limpiar();
  }
  void TearDown() override {
    voucher::ServiciosCarga::Actual().Reset();
    voucher::ServiciosTotales::Actual().ventana.reset();
    ModGlobal::Estado().Maderera = false;
    VentanaDemo::TearDown();
  }
  void Tipo(const char* codigo) {
    for (int i = 0; i < qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(); ++i) {
      if (voucher::CodigoDeEntrada(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->itemText(i)) == QLatin1String(codigo)) {
        qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(i);
        puesto.operador.Limpiar();
        return;
      }
    }
    FAIL() << "no type " << codigo;
  }
  QString Codigo() const { return voucher::CodigoDeEntrada(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText()); }
  QString ClaveHeader() const { return Campo("SUCURSAL") + QLatin1Char(' ') + Campo("NUMERO") + Campo("LETRA"); }
  std::vector<OperadorGuionado::Caja> Temporales() const {
    return puesto.operador.Mostradas(OperadorGuionado::Tipo::MensajeTemporal);
  }

  ServiciosFalsos falsos;
};

// ---- one save attempt ---------------------------------------------------------------------------

TEST_P(TrasGrabar, ACollisionRenumbersCountsTheAttemptAndTheNumberIsShownOnceSaved) {
  CorridaGrabar corrida;
  // Each collision takes the next free number and counts; the frame's loop head stops above 5.
  for (int intento = 1; intento <= 6; ++intento) {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('FC', '%1', '1002')")
                       .arg(Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA")));
    w->Grabacion.ColisionNumeracion = true;
    w->Comprobante.ErrorValidacion = true;
    EXPECT_EQ(w->Fases().TrasGrabacion(corrida), PasoGrabar::Reintenta);
    EXPECT_EQ(corrida.Colisiones, intento);
    EXPECT_FALSE(w->Grabacion.ColisionNumeracion);
    EXPECT_FALSE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(corrida.NumeroAsignado, ClaveHeader());
  }
  EXPECT_TRUE(Temporales().empty()) << Mensajes();
  EXPECT_TRUE(falsos.arca->numeraciones.isEmpty());  // not an electronic voucher
  // The last one went through: told once, with the information icon, until accepted.
  const QString asignado = ClaveHeader();
  EXPECT_EQ(asignado.left(5), QStringLiteral("0001 "));
  EXPECT_EQ(w->Fases().TrasGrabacion(corrida), PasoGrabar::Posterior);
  ASSERT_EQ(Temporales().size(), 1u) << Mensajes();
  EXPECT_EQ(Temporales()[0].prompt, QStringLiteral("El numero asignado es: ") + asignado);
  EXPECT_EQ(Temporales()[0].titulo, QStringLiteral("Aviso al Operador"));
  EXPECT_EQ(Temporales()[0].icono, ui::vbInformation);
  EXPECT_EQ(Temporales()[0].segundos, 0);
  EXPECT_TRUE(corrida.NumeroAsignado.isEmpty());
  EXPECT_EQ(w->Fases().TrasGrabacion(corrida), PasoGrabar::Posterior);
  EXPECT_EQ(Temporales().size(), 1u);  // nothing without a renumbering
}

TEST_P(TrasGrabar, TheAutomaticRunIsNotToldButTheNumberIsForgotten) {
  ModGlobal::Estado().pAUTOCptes = true;
  CorridaGrabar corrida;
  corrida.NumeroAsignado = QStringLiteral("0001 00000009A");
  EXPECT_EQ(w->Fases().TrasGrabacion(corrida), PasoGrabar::Posterior);
  EXPECT_TRUE(Temporales().empty());
  EXPECT_TRUE(corrida.NumeroAsignado.isEmpty());
}

TEST_P(TrasGrabar, AnElectronicCollisionChecksTheElectronicNumberingFirst) {
  Tipo("EFC");
  CorridaGrabar corrida;
  w->Grabacion.ColisionNumeracion = true;
  EXPECT_EQ(w->Fases().TrasGrabacion(corrida), PasoGrabar::Reintenta);
  EXPECT_EQ(falsos.arca->numeraciones, QStringList{QString()});
}

TEST_P(TrasGrabar, ARefusedSaveTakesTheCardSurchargeOutAndCloses) {
  voucher::ServiciosTotales::Actual().ventana = std::make_shared<PuertoConceptos>(w->MSFlexGrid3);
  voucher::AgregaFilaRecargo(*w->MSFlexGrid3, vb::Currency(121), voucher::CuentaRecargo(), false, 21);
  const int fila = w->MSFlexGrid3->Rows() - 1;
  ASSERT_EQ(w->MSFlexGrid3->TextMatrix(fila, 0), QStringLiteral("Recargo"));
  w->Totales().mTotalCobrado = vb::Currency(500);
  w->Comprobante.ErrorValidacion = true;
  CorridaGrabar corrida;
  EXPECT_EQ(w->Fases().TrasGrabacion(corrida), PasoGrabar::Cierre);
  EXPECT_TRUE(w->MSFlexGrid3->TextMatrix(fila, 0).isEmpty());
  EXPECT_EQ(w->Totales().mTotalCobrado, vb::Currency());  // a new engine
  EXPECT_FALSE(w->Inicio.pAceptar);
}

TEST_P(TrasGrabar, AWindowOpenedForOneVoucherHandsItBackAndGoesOn) {
  w->Inicio.AbiertoConComprobante = true;
  w->Inicio.pCancelar = true;
  CorridaGrabar corrida;
  EXPECT_EQ(w->Fases().TrasGrabacion(corrida), PasoGrabar::Posterior);
  EXPECT_TRUE(w->Inicio.pAceptar);
  EXPECT_FALSE(w->Inicio.pCancelar);
  EXPECT_FALSE(w->isVisible());
}

TEST_P(TrasGrabar, OnlyTheCombinedTypesMakeACompanion) {
  struct Caso {
    const char* tipo;
    bool complementario;
  } casos[] = {{"FC", false}, {"FC-R", true}, {"RM-F", true}, {"RM", false}};
  for (const Caso& c : casos) {
    Tipo(c.tipo);
    CorridaGrabar corrida;
    EXPECT_EQ(w->Fases().TrasGrabacion(corrida), PasoGrabar::Posterior);
    EXPECT_EQ(w->Comando.GeneraComplementario, c.complementario) << c.tipo;
  }
}

// ---- the companion voucher ----------------------------------------------------------------------

TEST_P(TrasGrabar, AnsweringNoMakesNoCompanionAndTheRenumberedIdentifierIsAsked) {
  Tipo("FC-R");
  w->Grabacion.IdComprobanteGrabado = QStringLiteral("000100000077A");
  CorridaGrabar corrida;
  corrida.IdComprobante = QStringLiteral("000100000004A");  // before a renumbering
  puesto.operador.ResponderMsgBox(ui::vbNo);
  EXPECT_EQ(w->Fases().Complementario(corrida), PasoGrabar::Posterior);
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  const auto& caja = puesto.operador.Mostradas()[0];
  EXPECT_EQ(caja.prompt, QStringLiteral("Se genera el Remito de la Factura 000100000077A\r\n-Confirma..."));
  EXPECT_EQ(caja.titulo, QStringLiteral("Atencion!"));
  EXPECT_EQ(caja.estilo, ui::vbYesNo | ui::vbQuestion);
  EXPECT_EQ(Codigo(), QStringLiteral("FC-R"));
  EXPECT_FALSE(w->Entrega.GrabandoComplementario);
}

TEST_P(TrasGrabar, ADeliveryNoteOfTheInvoiceKeepsItsLinesAndTakesTheTransport) {
  Tipo("FC-R");
  w->MSFlexGrid2->SetTextMatrix(1, 0, QStringLiteral("8"));
  w->MSFlexGrid2->SetTextMatrix(1, 8, QStringLiteral("3"));
  qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(1).SetValue(1);
  w->Totales().mTotalCobrado = vb::Currency(100);
  w->Totales().mTienePagos = true;
  // The transport of the delivery note stored under the identifier, when it names one.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, TRANSPORTE_NOMBRE, TRANSPORTE_DOMICILIO) "
                                "VALUES ('RM', '000100000077A', '1002', 'EXPRESO SUR', ' - RUTA 3 KM 40')"));
  w->Cabecera.LugarEntrega = QStringLiteral("ANTERIOR");
  puesto.operador.ResponderMsgBox(ui::vbYes);
  ASSERT_TRUE(w->Fases().PreparaComplementario(QStringLiteral("000100000077A"))) << Mensajes();
  EXPECT_EQ(Codigo(), QStringLiteral("RM"));
  EXPECT_EQ(Campo("AP_SUCURSAL"), QStringLiteral("0001"));
  EXPECT_EQ(Campo("AP_NUMERO"), QStringLiteral("00000077"));
  EXPECT_EQ(Campo("AP_LETRA"), QStringLiteral("A"));
  EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("Fac.000100000077A"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("FC"));
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 8), QStringLiteral("3"));
  EXPECT_EQ(w->Cabecera.LugarEntrega, QStringLiteral("EXPRESO SUR - RUTA 3 KM 40"));
  EXPECT_EQ(w->Totales().mTotalCobrado, vb::Currency());
  EXPECT_FALSE(w->Totales().mTienePagos);
  EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(1).Value(), 1);
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->ImpresoraChecked());
  // The companion's own type makes no third voucher.
  CorridaGrabar corrida;
  EXPECT_EQ(w->Fases().TrasGrabacion(corrida), PasoGrabar::Posterior);
  EXPECT_FALSE(w->Comando.GeneraComplementario);

  // A delivery note without transport keeps the delivery place of the customer's validation.
  Tipo("FC-R");
  w->CampoValida(w->Campo(QStringLiteral("CUENTA")));
  const QString delCliente = w->Cabecera.LugarEntrega;
  w->Cabecera.LugarEntrega = QStringLiteral("ANTERIOR");
  puesto.operador.ResponderMsgBox(ui::vbYes);
  ASSERT_TRUE(w->Fases().PreparaComplementario(QStringLiteral("000100000078A")));
  EXPECT_EQ(w->Cabecera.LugarEntrega, delCliente);
}

TEST_P(TrasGrabar, WithTheLumberYardSwitchAnInvoiceIsMadeOfTheDeliveryNoteAndPricedAgain) {
  ModGlobal::Estado().Maderera = true;
  Tipo("RM-F");
  puesto.operador.ResponderMsgBox(ui::vbYes);
  // The demo's delivery note 0001-00000001 R: eight screws, three of them invoiced by FC
  // 0001-00000003 A, so the invoice is made of the five still owed.
  ASSERT_TRUE(w->Fases().PreparaComplementario(QStringLiteral("000100000001R"))) << Mensajes();
  EXPECT_EQ(puesto.operador.Mostradas()[0].prompt, QStringLiteral("Se genera la Factura del Remito 000100000001R\r\n-Confirma..."));
  EXPECT_EQ(Codigo(), QStringLiteral("FC"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("RM"));
  EXPECT_EQ(Campo("CONCEPTO"), QStringLiteral("Fac.000100000001R"));
  EXPECT_EQ(Campo("AP_NUMERO"), QStringLiteral("00000001"));
  EXPECT_EQ(Campo("AP_LETRA"), QStringLiteral("R"));
  EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, 0)), QStringLiteral("8"));
  EXPECT_EQ(util::TextoANumero(w->MSFlexGrid2->TextMatrix(1, 8)), 5);
  EXPECT_GT(w->Totales().mTotal, vb::Currency());
}

TEST_P(TrasGrabar, TheCompanionsSaveRenumbersAgainOrEndsOnScreenWhenRefused) {
  Tipo("RM");
  // Its number was taken: numbered again and saved again as the companion.
  w->Entrega.GrabandoComplementario = true;
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('RM', '%1', '1002')")
                     .arg(Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA")));
  const QString antes = ClaveHeader();
  w->Grabacion.ColisionNumeracion = true;
  w->Comprobante.ErrorValidacion = true;
  EXPECT_EQ(w->Fases().TrasComplementario(), PasoGrabar::Reintenta);
  EXPECT_NE(ClaveHeader(), antes);
  EXPECT_TRUE(w->Entrega.GrabandoComplementario);
  EXPECT_TRUE(w->Grabacion.ColisionNumeracion);
  // Refused without a collision: the companion stays on screen (the first voucher is saved).
  w->Grabacion.ColisionNumeracion = false;
  EXPECT_EQ(w->Fases().TrasComplementario(), PasoGrabar::Cierre);
  EXPECT_FALSE(w->Entrega.GrabandoComplementario);
  EXPECT_EQ(Codigo(), QStringLiteral("RM"));
  w->Comprobante.ErrorValidacion = false;
  w->Entrega.GrabandoComplementario = true;
  EXPECT_EQ(w->Fases().TrasComplementario(), PasoGrabar::Posterior);
  EXPECT_FALSE(w->Entrega.GrabandoComplementario);
}

INSTANTIATE_TEST_SUITE_P(Motores, TrasGrabar, kMotores, NombreMotorParam);

}  // namespace
}  // namespace qxtest
