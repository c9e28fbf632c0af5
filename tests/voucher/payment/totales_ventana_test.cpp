// The totals dialog as the operator uses it, offscreen with real key events, on both engines:
// Enter through the totals boxes, the total typed by hand, the caption of the focused row, the
// window keys (Shift+Enter, F2, Esc), the frame close, and the whole accept of a cash invoice of
// the demo company through the engine's view of the dialog, with the card surcharge re-totalled
// from inside the accept.
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Conversion.h"
#include "voucher/payment/ServiciosPago.h"
#include "voucher/payment/Totales.h"

using namespace totalestest;

namespace {

// Drives the dialog through focus and key events and checks where the focus goes, which tab is
// open and whether the dialog closes as accepted. The Ventana tests load and show the dialog of
// the base fixture themselves. The VentanaDemo tests go through the engine's view instead: a
// script registered for the modal showing sends the keys while Show is running, and the results
// are read back as properties. A false voucher window notes surcharges and printing buttons, and
// re-totals through the same dialog in the middle of an accept. VentanaDemoCodigos repeats that
// setup with extra accounts.
class Ventana : public Totales {
 protected:
  // Loads before showing, so the boxes are filled when the focus first arrives. Qt gives the
  // keyboard focus to a widget of the active window, so the dialog is activated and the pending
  // events are run before a test asks for focusWidget.
  void Mostrar() {
    D().CargaSiHaceFalta();
    D().show();
    QApplication::setActiveWindow(&D());
    QApplication::processEvents();
  }
  void Enfoca(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
  }
  // Sends Return to whatever has the focus, so a test must have focused a widget first. The "\r"
  // is the text a real Return key carries.
  void Enter(Qt::KeyboardModifiers mod = Qt::NoModifier) {
    Tecla(QApplication::focusWidget(), Qt::Key_Return, mod, QStringLiteral("\r"));
    QApplication::processEvents();
  }
  // Falls back to the dialog itself when no widget has the focus, so the window keys still reach
  // it.
  void Pulsa(int tecla) {
    QWidget* destino = QApplication::focusWidget();
    Tecla(destino != nullptr ? destino : d_.get(), tecla);
    QApplication::processEvents();
  }
};

TEST_P(Ventana, EnterValidaYPasaAlCampoSiguienteDelOrdenDeTabulacion) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  // Without payment mediums the dialog opens on the totals tab; otherwise it would open on the
  // payments one, where these boxes are not in front.
  D().pNoHabilitarMediosDePago = true;
  Mostrar();
  ASSERT_EQ(D().SSTab1->Tab(), 0);
  Enfoca(Caja("PorcentDescuento"));
  Caja("PorcentDescuento")->setText(QStringLiteral("5"));
  Enter();
  EXPECT_EQ(QApplication::focusWidget(), Caja("ImpDescuento"));
  // Enter runs the check before moving on: the 5 % is already taken from the 1000 when the focus
  // reaches the next box.
  EXPECT_EQ(Texto("NetoGravado"), QStringLiteral("950,00"));
  EXPECT_EQ(D().IndiceCampoActivo, D().IndiceDe(QStringLiteral("ImpDescuento")));
  // A value refused keeps the focus in the box.
  Enfoca(Caja("AlicIva"));
  Caja("AlicIva")->setText(QStringLiteral("200"));
  Enter();
  EXPECT_EQ(QApplication::focusWidget(), Caja("AlicIva"));
  EXPECT_EQ(operador.Mensajes().back(), QStringLiteral("La Alicuota de Iva debe ser mayor a cero y menor o igual a 100"));
  // A valid rate is put back, because the refused 200 would hold the focus here and spoil the next
  // steps.
  Caja("AlicIva")->setText(QStringLiteral("21"));
  // PercepIb is locked on a sale: Enter goes on to ITC; TOTAL goes to "Aceptar".
  Enfoca(Caja("PercepIb"));
  Enter();
  EXPECT_EQ(QApplication::focusWidget(), Caja("ITC"));
  Enfoca(Caja("TOTAL"));
  Enter();
  EXPECT_EQ(QApplication::focusWidget(), D().CmdAceptar);
}

TEST_P(Ventana, ElTotalEscritoAManoDaElNetoGravado) {
  QX_ABRIR_TOTALES({});
  Venta("100");
  D().pNoHabilitarMediosDePago = true;
  Mostrar();
  // The total is opened for typing, which is the case where a negative one is refused.
  Caja("TOTAL")->setReadOnly(false);
  struct Caso {
    const char* total;
    const char* neto;
  };
  // The net is the typed total less the VAT: 100 - 21 = 79. A total of 10 does not even cover the
  // VAT, and the net stops at zero instead of going negative.
  for (const Caso& c : {Caso{"100", "79,00"}, Caso{"10", "0,00"}}) {
    SCOPED_TRACE(c.total);
    Enfoca(Caja("TOTAL"));
    Caja("TOTAL")->setText(QString::fromLatin1(c.total));
    Enter();
    EXPECT_EQ(Texto("NetoGravado"), QString::fromLatin1(c.neto));
    EXPECT_EQ(QApplication::focusWidget(), D().CmdAceptar);
  }
  // A refused total still gives the amount, and keeps the focus.
  Enfoca(Caja("TOTAL"));
  Caja("TOTAL")->setText(QStringLiteral("-1"));
  Enter();
  EXPECT_EQ(QApplication::focusWidget(), Caja("TOTAL"));
  EXPECT_EQ(Texto("NetoGravado"), QStringLiteral("0,00"));
}

TEST_P(Ventana, ElRotuloDeLaFilaEnfocadaSeResaltaYLasCajasVuelvenASuColor) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().pNoHabilitarMediosDePago = true;
  Mostrar();
  // This caption belongs to the row of SubTOTAL: it turns bold and blue while that box has the
  // focus and goes back to plain black when the focus leaves.
  QLabel* descuento = D().lblTotales[1];
  Enfoca(Caja("SubTOTAL"));
  EXPECT_TRUE(descuento->font().bold());
  EXPECT_EQ(descuento->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  Enfoca(Caja("PorcentDescuento"));
  EXPECT_FALSE(descuento->font().bold()) << "the design's bold is lost after the first visit";
  EXPECT_EQ(descuento->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_EQ(Caja("SubTOTAL")->palette().color(QPalette::Base), QColor(255, 255, 255));
  // The summary boxes rest in light yellow.
  Enfoca(Caja("TOTAL"));
  // The focus goes in and out again, since the resting colour is the one restored on leaving the
  // box.
  Enfoca(Caja("PorcentDescuento"));
  EXPECT_EQ(Caja("TOTAL")->palette().color(QPalette::Base), QColor(255, 255, 192));
}

TEST_P(Ventana, MayusculasEnterCambiaDeSolapaYF2EnTotalesSoloLlevaALosPagos) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  Mostrar();
  // With payments enabled the second tab is visible and is the one the dialog opens on.
  ASSERT_TRUE(D().SSTab1->TabVisible(1));
  ASSERT_EQ(D().SSTab1->Tab(), 1);
  EXPECT_EQ(D().windowTitle(), QStringLiteral("Totales - Carga de Medios de Pago"));
  Enter(Qt::ShiftModifier);
  EXPECT_EQ(D().SSTab1->Tab(), 0) << "after the last tab, the first";
  EXPECT_EQ(D().windowTitle(), QStringLiteral("Totales"));
  Enfoca(Caja("PorcentDescuento"));
  // The text is kept to show that Shift+Enter only changes the tab and leaves the focused box as
  // it was.
  const QString antes = Texto("PorcentDescuento");
  Enter(Qt::ShiftModifier);
  EXPECT_EQ(D().SSTab1->Tab(), 1);
  EXPECT_EQ(Texto("PorcentDescuento"), antes);
  D().SSTab1->SetTab(0);
  Enfoca(Caja("PorcentDescuento"));
  // From the totals tab F2 stops at the payments, so the operator sees them before a second F2 can
  // accept.
  Pulsa(Qt::Key_F2);
  EXPECT_EQ(D().SSTab1->Tab(), 1);
  EXPECT_TRUE(D().isVisible());
  EXPECT_FALSE(D().pAcepto);
}

TEST_P(Ventana, EscCancelaYElCierreDelMarcoEsUnCancelar) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  Mostrar();
  // The receipt is asked for on purpose: a cancelled dialog must still answer that none is to be
  // printed.
  D().ChkImprimeCobranza->setCheckState(Qt::Checked);
  // An accept with the balance proposed and no medium (none configured as the default) is
  // refused by the code box: the dialog stays open and is not accepted.
  Pulsa(Qt::Key_F2);
  EXPECT_TRUE(D().isVisible());
  ASSERT_FALSE(operador.Mensajes().isEmpty());
  EXPECT_TRUE(operador.Mensajes().back().startsWith(QStringLiteral("Debe informar el Medio de Pago")));
  EXPECT_FALSE(D().pAcepto);
  // Closing by the frame hides the window and ends as a cancel. The dialog object stays alive,
  // which is why it can be shown again below for Esc.
  D().close();
  QApplication::processEvents();
  EXPECT_FALSE(D().isVisible());
  EXPECT_FALSE(D().pAcepto);
  EXPECT_FALSE(D().pImprimirRecibo);
  // Esc.
  D().show();
  QApplication::processEvents();
  // Esc is sent from one of the payment entry boxes, so it must cancel the dialog from there too
  // and not just from the window itself.
  Enfoca(D().TxtAux2);
  Pulsa(Qt::Key_Escape);
  EXPECT_FALSE(D().isVisible());
  EXPECT_FALSE(D().pAcepto);
}

TEST_P(Ventana, UnaAceptacionSinFilasDePagoPasaALaTercera) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  Mostrar();
  // Aceptar is called directly on the payments tab with no row loaded. Two calls are refused and
  // leave the dialog open; the third one accepts.
  D().SSTab1->SetTab(1);
  for (int i = 1; i <= 2; ++i) {
    D().Aceptar();
    EXPECT_TRUE(D().isVisible()) << i;
    EXPECT_FALSE(D().pAcepto) << i;
  }
  D().Aceptar();
  EXPECT_FALSE(D().isVisible());
  EXPECT_TRUE(D().pAcepto);
  // The voucher is accepted, but the caller is told that no payment mediums were loaded.
  EXPECT_FALSE(D().pCargoMediosDePago);
  EXPECT_EQ(D().mTotalRetIVA, vb::Currency());
}

TEST_P(Ventana, SinTasasNoHayNetoGravadoSalvoEmpresaExenta) {
  QX_ABRIR_TOTALES({});
  Venta("1000");
  D().pNoHabilitarMediosDePago = true;
  Mostrar();
  D().pAlicIVA = QStringLiteral("0");
  // All four rates are set to zero along with the field behind the first one; a single rate left
  // above zero could justify the taxed amount and let the accept through.
  for (const char* df : {"AlicIva", "AlicIVARec", "AlicIVA2", "AlicIVA3"}) Caja(df)->setText(QStringLiteral("0"));
  D().CmdAceptar_Click();
  EXPECT_TRUE(D().isVisible());
  ASSERT_FALSE(operador.Mensajes().isEmpty());
  EXPECT_EQ(operador.Mensajes().back(), QStringLiteral("Datos no válidos, no puede haber neto gravado sin alícuotas de iva"));
  EXPECT_EQ(operador.Ultima().titulo, QStringLiteral("Aviso al Usuario"));
  session::EstadoConfiguracion::Actual().CondicionIvaEmpresaNum = 5;
  // The rates are still zero: the company's VAT condition alone makes the same data valid.
  EXPECT_TRUE(D().AlicuotasIvaValidas());
}

// The voucher window as the dialog reaches it: the surcharge becomes a "Recargo" line of its
// other-concepts grid and the voucher is re-totalled through the same dialog, hidden, while the
// accept runs (what the engine's card mode does to the dialog).
class VentanaComprobanteFalsa : public voucher::VentanaComprobantePago {
 public:
  // Called by the accept when the payment rows carry a surcharge. It notes the amount, adds the
  // grid line, and then makes the dialog compute again and be hidden and unloaded while its own
  // accept is still on the stack.
  void AgregoRegargo(const vb::Currency& importe) override {
    recargos.push_back(importe);
    ui::FlexGrid& g = otros->grilla;
    g.SetRows(g.Rows() + 1);
    g.SetTextMatrix(g.Rows() - 1, 0, QStringLiteral("Recargo"));
    g.SetTextMatrix(g.Rows() - 1, 1, importe.ToInvariantText());
    // Both amount columns get the same figure, so this surcharge carries no VAT of its own.
    g.SetTextMatrix(g.Rows() - 1, 2, importe.ToInvariantText());
    dialogo->Asigna(voucher::PropTotales::pCondicionIVA, vb::Variant(QStringLiteral("1")));
    bool sinUso = false;
    dialogo->ObtieneTotales(sinUso);
    dialogo->Hide();
    dialogo->Unload();
    // Noted at this very moment, because once the accept ends the window is hidden anyway and the
    // difference could no longer be seen.
    visibleTrasHide = dialogo->Ventana().isVisible();
  }
  // Keeps the buttons in the order pressed, so a test can check the sequence as well as the count.
  void PresionaBotonImpresion(int boton) override { botones.push_back(boton); }
  QString CampoEncabezado(const QString&) const override { return QString(); }
  bool DebitosProveedoresEnLote() const override { return false; }
  std::vector<vb::Currency> recargos;
  std::vector<int> botones;
  // Not owned. The fixture points it at its own dialog before any showing, and it must be set by
  // the time a surcharge arrives.
  voucher::DialogoTotalesVentana* dialogo = nullptr;
  // The same object the totals services hold, so a line added here is the one the re-total reads.
  std::shared_ptr<VentanaConRecargo> otros;
  bool visibleTrasHide = false;
};

class VentanaDemo : public Totales {
 protected:
  static qxtest::DefinicionBase Definicion() {
    qxtest::DefinicionBase d;
    d.demo = true;
    return d;
  }
  // Replaces the base fixture's setup. The work is in Prepara so that a derived fixture can pass
  // another definition without building the database twice.
  void SetUp() override { Prepara(Definicion()); }
  void Prepara(const qxtest::DefinicionBase& definicion) {
    QX_BASE_TEMPORAL(base_, GetParam(), definicion);
    base = std::move(base_);
    // Runs once the database is in place in base; the services and the dialog's inputs are set
    // after it.
    Preparar();
    otros = std::make_shared<VentanaConRecargo>();
    otros->grilla.SetCols(3);
    // Just the heading row: a voucher starts without a surcharge line, so a second row later means
    // exactly one was added.
    otros->grilla.SetRows(1);
    // The totals services get the grid window and the payment services the false voucher window.
    // Both reach the same grid through otros.
    voucher::ServiciosTotales::Actual().ventana = otros;
    ventana = std::make_shared<VentanaComprobanteFalsa>();
    ventana->otros = otros;
    ventana->dialogo = &dialogo;
    voucher::ServiciosPago::Actual().ventana = ventana;
    using P = voucher::PropTotales;
    // The inputs as the engine sets them for a cash invoice of 1000 + VAT.
    dialogo.Asigna(P::pCondicionIVA, vb::Variant(QStringLiteral("1")));
    dialogo.Asigna(P::pParcial, vb::Variant(M("1000")));
    dialogo.Asigna(P::pNetoGravado, vb::Variant(M("1000")));
    dialogo.Asigna(P::pNetoGravado1, vb::Variant(M("1000")));
    dialogo.Asigna(P::pRepuestosSinIVA, vb::Variant(M("1000")));
    dialogo.Asigna(P::pAlicIVA, vb::Variant(QStringLiteral("21")));
    dialogo.Asigna(P::pImporteIVA, vb::Variant(M("210")));
    dialogo.Asigna(P::pEsFacturaContado, vb::Variant(true));
    dialogo.Asigna(P::pTotal, vb::Variant(M("1210")));
    dialogo.Asigna(P::pAcepto, vb::Variant(true));  // left over from an earlier showing
  }
  // The payment services share ownership of the false window, which points to this fixture's
  // dialog, so they let go of it before the fixture is destroyed.
  void TearDown() override {
    voucher::ServiciosPago::Actual().Reset();
    Totales::TearDown();
  }
  // The script of the modal showing: the window shown, then the keys.
  void AlMostrar(const std::vector<int>& teclas) {
    // This only registers the script, which runs later inside Show. The keys are captured by value
    // because the caller's list is gone by then.
    operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, teclas](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      EXPECT_FALSE(d->pAcepto) << "every showing starts unaccepted";
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      EXPECT_EQ(d->SSTab1->Tab(), 1);
      for (int tecla : teclas) {
        // A key may already have closed the dialog, and the rest would go to a hidden window.
        if (!d->isVisible()) break;
        // Noted before the key is sent, so the list tells which box received each key and not
        // where the focus went afterwards.
        enfocados << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        Tecla(QApplication::focusWidget(), tecla, Qt::NoModifier,
              tecla == Qt::Key_Return ? QStringLiteral("\r") : QString());
        QApplication::processEvents();
      }
      return 0;
    });
  }
  bool Bandera(voucher::PropTotales p) { return vb::CBool(dialogo.Valor(p)); }

  voucher::DialogoTotalesVentana dialogo;
  std::shared_ptr<VentanaConRecargo> otros;
  std::shared_ptr<VentanaComprobanteFalsa> ventana;
  QStringList enfocados;
};

TEST_P(VentanaDemo, UnaFacturaContadoProponeElEfectivoYDosEnterCarganLaFila) {
  using P = voucher::PropTotales;
  // The first Enter takes the proposed code in TxtAux1 and moves to TxtAux2, the second loads the
  // row and returns to TxtAux1, and F2 accepts from there.
  AlMostrar({Qt::Key_Return, Qt::Key_Return, Qt::Key_F2});
  dialogo.Show();
  EXPECT_EQ(enfocados, (QStringList{QStringLiteral("TxtAux1"), QStringLiteral("TxtAux2"), QStringLiteral("TxtAux1")}));
  EXPECT_TRUE(Bandera(P::pAcepto)) << operador.Mensajes().join(" | ").toStdString();
  EXPECT_TRUE(Bandera(P::pCargoMediosDePago));
  EXPECT_FALSE(dialogo.Ventana().isVisible());
  EXPECT_EQ(util::TextoAImporte(dialogo.Valor(P::pTotal)), M("1210"));
  ui::FlexGrid& g = dialogo.GrillaMediosPago();
  EXPECT_EQ(g.TextMatrix(1, 0).trimmed(), QStringLiteral("EF"));
  EXPECT_EQ(util::TextoAImporte(g.TextMatrix(1, 7)), M("1210"));
  // The proposal gives a single row for the whole 1210; after it is loaded no second one may be
  // left behind.
  for (int r = 2; r < g.Rows(); ++r) EXPECT_TRUE(g.TextMatrix(r, 0).trimmed().isEmpty()) << r;
  // A plain cash payment has no surcharge, so the voucher window is not asked for a line.
  EXPECT_TRUE(ventana->recargos.empty());
}

// The buttons of the most used mediums name their accounts whichever form the accounts keep a
// numeric optional code in: as typed ("12") or right-aligned in its width ("  13"), as the
// program pads a code.
class VentanaDemoCodigos : public VentanaDemo {
 protected:
  // Calls Prepara with its own definition instead of VentanaDemo's SetUp, so the accounts and
  // settings are in the database before the dialog first reads them.
  void SetUp() override {
    qxtest::DefinicionBase d = Definicion();
    d.filas = {
        QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO) "
                       "VALUES ('1.1.9.90', 'CAJA CHICA', 'CAJA CHICA', '12', '', 'EF')"),
        QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MEDIODEPAGO) "
                       "VALUES ('1.1.9.91', 'CAJA FUERTE', 'CAJA FUERTE', '  13', '', 'EF')"),
        QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '12' WHERE CLAVE = 'MpMasUtilizados1'"),
        QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '13' WHERE CLAVE = 'MpMasUtilizados2'")};
    Prepara(d);
  }
};

TEST_P(VentanaDemoCodigos, LosBotonesDeCodigoNumericoNombranSuCuentaEnSusDosFormas) {
  QStringList botones;
  operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&botones](QObject* v) {
    auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
    d->show();
    QApplication::processEvents();
    // Each button gives "code=description", trimmed, so the padded "  13" and the typed "12" are
    // compared in the same form.
    for (int i = 0; i < 3; ++i) botones << d->LblCod[static_cast<size_t>(i)]->text().trimmed() + QLatin1Char('=') +
                                               d->LblMPDesc[static_cast<size_t>(i)]->text().trimmed();
    // Esc ends the modal showing; without a key that closes it the dialog would stay open after
    // the script.
    Tecla(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Escape, Qt::NoModifier);
    return 0;
  });
  dialogo.Show();
  EXPECT_EQ(botones.join(QStringLiteral(" ; ")).toStdString(), "EF=CAJA EFECTIVO ; 12=CAJA CHICA ; 13=CAJA FUERTE")
      << operador.Mensajes().join(" | ").toStdString();
}

TEST_P(VentanaDemo, F2SoloAceptaElPagoPropuesto) {
  using P = voucher::PropTotales;
  // No Enter this time: the accept itself loads the proposed payment as a row, and the result is
  // the same as after typing it in.
  AlMostrar({Qt::Key_F2});
  dialogo.Show();
  EXPECT_TRUE(Bandera(P::pAcepto)) << operador.Mensajes().join(" | ").toStdString();
  ui::FlexGrid& g = dialogo.GrillaMediosPago();
  EXPECT_EQ(g.TextMatrix(1, 0).trimmed(), QStringLiteral("EF"));
  EXPECT_EQ(util::TextoAImporte(g.TextMatrix(1, 7)), M("1210"));
}

TEST_P(VentanaDemo, ElRecargoDeLasFilasEsUnaLineaDelComprobanteUnaSolaVez) {
  using P = voucher::PropTotales;
  AlMostrar({Qt::Key_F2});
  // A row that carries a surcharge of 50 inside its amount.
  dialogo.Ventana().CargaSiHaceFalta();
  ui::FlexGrid& g = dialogo.GrillaMediosPago();
  g.SetTextMatrix(1, 0, QStringLiteral("EF"));
  g.SetTextMatrix(1, 1, QStringLiteral("EFECTIVO"));
  // 1260 is the invoice's 1210 plus the 50 of surcharge. Column 13 carries the surcharge itself,
  // written as "@50".
  g.SetTextMatrix(1, 7, QStringLiteral("1260"));
  g.SetTextMatrix(1, 13, QStringLiteral("@50"));
  dialogo.Show();
  EXPECT_TRUE(Bandera(P::pAcepto)) << operador.Mensajes().join(" | ").toStdString();
  ASSERT_EQ(ventana->recargos.size(), 1u);
  EXPECT_EQ(ventana->recargos[0], M("50"));
  EXPECT_TRUE(ventana->visibleTrasHide) << "the re-total's Hide did not end the accept";
  EXPECT_FALSE(dialogo.Ventana().isVisible());
  // The retained window shown again and accepted: no second line.
  AlMostrar({Qt::Key_F2});
  dialogo.Show();
  EXPECT_TRUE(Bandera(P::pAcepto));
  EXPECT_EQ(ventana->recargos.size(), 1u);
  // The heading and one line: accepting again must not charge the customer the same 50 twice.
  EXPECT_EQ(otros->grilla.Rows(), 2);
}

TEST_P(VentanaDemo, AceptarEImprimirPulsaLaImpresionAunqueLaAceptacionSeRechace) {
  dialogo.Ventana().CargaSiHaceFalta();
  voucher::FrmMvVentasTotales& f = dialogo.Ventana();
  f.show();
  QApplication::processEvents();
  // With no VAT rate left the taxed 1000 makes the accept fail, which is the refusal this test
  // needs.
  f.pAlicIVA = QStringLiteral("0");
  f.CalcularTotales(true, true);
  f.Command2_Click();
  f.Command1_Click();
  // Command2 presses button 1 and Command1 button 5, each although its accept was refused and the
  // window is still open.
  EXPECT_EQ(ventana->botones, (std::vector<int>{1, 5}));
  EXPECT_TRUE(f.isVisible());
  f.CmdCancelar_Click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(ventana->botones.size(), 2u) << "the switches stay pressed";
}

// Each fixture is a suite of its own and needs its own instantiation; tests are not inherited, so
// VentanaDemoCodigos runs its single test and not those of VentanaDemo.
INSTANTIATE_TEST_SUITE_P(Motores, Ventana, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, VentanaDemo, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, VentanaDemoCodigos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
