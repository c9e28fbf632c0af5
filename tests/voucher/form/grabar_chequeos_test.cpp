// The save command's checks before the totals, on the demo window: the sale condition's days,
// the payment flag by voucher type and start mode, the SME transmission dialog, the
// recommended-by prompt of orders, the finalisation of a partly invoiced order, the caption,
// the currency notice, the tax authority's dollar-rate check and the voucher's exchange rate.
// Database reads run on both engines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>

#include "platform/ui/OperadorGuionado.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "support/ServiciosCotizacionOficialFalso.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/widgets/FrmSistemaDeTransmisionFacturaDeCredito.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"

namespace {

using qxtest::Motor;
using ui::OperadorGuionado;
using voucher::CorridaGrabar;
using voucher::PasoGrabar;

// Fixture for the save command's checks. A test calls one phase through w->Fases(), then reads
// back the CorridaGrabar, the window's state or what the scripted operator was shown. The phases
// run on their own here, not in the command's sequence, so a test must put in place by hand
// whatever an earlier phase would have left.
class GrabarChequeos : public qxtest::VentanaDemo {
 protected:
  // The identifiers follow the form that GrabarIdentificadores builds: four digits of branch,
  // eight of number and the letter, so 000100000011X is 0001, 00000011 and X. The finalisation
  // tests find the rows through corrida.IdAplicado. They also use 000100000099X as an order that
  // does not exist, so no row with that identifier may be added here.
  void Filas() override {
    // An order of customer 2102 for each state of its closed mark.
    for (const char* fila : {"('NP', '000100000011X', NULL)", "('NP', '000100000012X', 1)", "('NP', '000100000013X', 0)"}) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CERRADA) VALUES ") + QLatin1String(fila));
    }
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    // A skip or a fatal failure inside the base SetUp returns from that function alone, so it has
    // to be tested again here before anything of the window is used.
    if (IsSkipped() || HasFailure()) return;
    // Whatever was shown while the window opened is forgotten, so that the counts and the "nothing
    // shown" checks cover the test's own actions.
    puesto.operador.Limpiar();
  }
  // The voucher type chosen in the list (its entry as the list holds it), its flags set.
  void Tipo(const QString& codigo, const QString& caption = QStringLiteral("Comprobante")) {
    // The list is emptied first, which makes the new entry the one at index 0. FNTC then brings
    // the flags of the type up to date. Tests that set such flags by hand do it after calling
    // Tipo, so that the type change cannot undo them.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTipo(caption, codigo));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
    w->FNTC();
  }
  // A value stays in force until it is written again, so loops over cases write the "SI" or the
  // "NO" on each pass instead of relying on a default.
  static void Config(const char* clave, const char* valor) {
    ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(QString::fromLatin1(valor)));
  }
  // The currency list of a company with several currencies, `indice` chosen.
  void Monedas(int indice) {
    // The currency code is the row plus one: row 0, PESOS, is "1", row 1, DOLARES, is "2", and row
    // 2, EUROS, is "3". The list is also made visible, because a hidden one stands for a company
    // with a single currency.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES"), QStringLiteral("EUROS")});
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setVisible(true);
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(indice);
  }
  // The window as the save command leaves it locked.
  void Bloquea() {
    // The two frames and the command flag are the same three things that EsperaDesbloqueada looks
    // at. Without this call before the phase, that check would pass on a window that had never
    // been locked.
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setEnabled(false);
    qxtest::Control<QGroupBox>(*w, QStringLiteral("FrmEnc"))->setEnabled(false);
    w->Comando.ProcesandoComando = true;
  }
  // WA_ForceDisabled is read instead of isEnabled(), which is also false when a parent is
  // disabled. The attribute tells whether setEnabled(false) still stands on the widget itself.
  void EsperaDesbloqueada() const {
    EXPECT_FALSE(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_FALSE(qxtest::Control<QGroupBox>(*w, QStringLiteral("FrmEnc"))->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_FALSE(w->Comando.ProcesandoComando);
  }
  QStringList Mensajes() const { return puesto.operador.Mensajes(); }
};

// ---- sale-condition days ------------------------------------------------------------------

TEST_P(GrabarChequeos, DiasDeLaCondicionSegunModo) {
  struct Caso {
    const char* condicion;
    bool tpv, contado, porPedido;
    short dias;
  };
  // Condition 1 gives 0 days and condition 2 gives 30, with or without the padding. A result of 0
  // is raised to 2 in tpv mode without contado, and also when saving by order, while 30 stays as
  // it is. With tpv and contado together the days are 0, even for condition 2.
  const Caso casos[] = {
      {"   1", false, false, false, 0},  {"   2", false, false, false, 30}, {"2", false, false, false, 30},
      {"  99", false, false, false, 0},  {"   1", true, false, false, 2},   {"   2", true, false, false, 30},
      {"   2", true, true, false, 0},    {"   1", false, false, true, 2},   {"   2", false, false, true, 30},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.condicion) + (c.tpv ? " tpv" : "") + (c.contado ? " contado" : "") +
                 (c.porPedido ? " por pedido" : ""));
    w->Comprobante.EsModoTrabajoTPV = c.tpv;
    w->Comprobante.VentaContado = c.contado;
    w->Entrega.GrabacionPorPedido = c.porPedido;
    CorridaGrabar corrida;
    corrida.CondicionVenta = QString::fromLatin1(c.condicion);
    w->Fases().GrabarDiasCondicion(corrida);
    EXPECT_EQ(corrida.DiasCondicionVenta, c.dias);
  }
  // The operator is not cleared between cases, so this one check after the loop covers them all.
  EXPECT_TRUE(Mensajes().isEmpty());
}

// ---- identifiers and the payment flag ---------------------------------------------------------

TEST_P(GrabarChequeos, IdentificadoresDelComprobanteYDelAplicado) {
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00001234"));
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
  w->PoneCampo(QStringLiteral("AP_SUCURSAL"), QStringLiteral("0002"));
  w->PoneCampo(QStringLiteral("AP_NUMERO"), QStringLiteral("00000077"));
  w->PoneCampo(QStringLiteral("AP_LETRA"), QStringLiteral("B"));
  CorridaGrabar corrida;
  w->Fases().GrabarIdentificadores(corrida);
  // The parts are joined without separators, branch, number and letter: 0001 + 00001234 + A. The
  // applied voucher is built in the same way from the AP_ fields.
  EXPECT_EQ(corrida.IdComprobante, QStringLiteral("000100001234A"));
  EXPECT_EQ(corrida.IdAplicado, QStringLiteral("000200000077B"));
  // Nothing applied: an empty identifier.
  for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) w->PoneCampo(QString::fromLatin1(campo), QString());
  // The same corrida is used again on purpose. It still holds 000200000077B, so the phase has to
  // overwrite the old identifier and not merely skip it when the fields are empty.
  w->Fases().GrabarIdentificadores(corrida);
  EXPECT_TRUE(corrida.IdAplicado.isEmpty());
}

TEST_P(GrabarChequeos, PideMediosPagoSegunTipoYCondicion) {
  struct Caso {
    const char* tipo;
    short dias;
    bool proformaSinRegistracion, debitosProveedores, llamadaInterna, remitoContado;
    bool pide;
    short diasDespues;
  };
  // FC asks for payment at 0 days and not at 30. An internal call turns the payment off and also
  // raises 0 days to 2, but leaves 5 or 30 alone, hence the separate column for the days
  // afterwards. FP asks unless proformas go unregistered, NC does not ask for supplier debits, and
  // RM asks when the configuration says so and the days are 0.
  const Caso casos[] = {
      {"FC", 0, false, false, false, false, true, 0},   {"FC", 30, false, false, false, false, false, 30},
      {"FC-C", 0, false, false, false, false, true, 0}, {"NP", 0, false, false, false, false, false, 0},
      // A cash invoice asks for its payment whatever the customer's days.
      {"FC-C", 30, false, false, false, false, true, 30}, {"FC-C", 30, false, false, true, false, false, 30},
      {"PR", 0, false, false, false, false, false, 0},  {"REC", 0, false, false, false, false, false, 0},
      {"FP", 0, false, false, false, false, true, 0},   {"FP", 0, true, false, false, false, false, 0},
      {"NC", 0, false, true, false, false, false, 0},   {"FC", 0, false, false, true, false, false, 2},
      {"FC", 5, false, false, true, false, false, 5},   {"RM", 0, false, false, false, false, false, 0},
      {"RM", 0, false, false, false, true, true, 0},    {"RM", 30, false, false, false, true, false, 30},
      // Only the plain delivery note asks the configuration: its variants count as their base type.
      {"RM-T", 0, false, false, false, false, true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.dias));
    Config("UsaRemitoContado", c.remitoContado ? "SI" : "NO");
    Tipo(QString::fromLatin1(c.tipo));
    // The window lives through the whole loop, so all three flags are written for each case. A
    // true left by one row would otherwise change the outcome of the next.
    w->Comprobante.UsaFacturaProformaSinRegistracion = c.proformaSinRegistracion;
    w->Inicio.EsDebitosProveedores = c.debitosProveedores;
    w->Inicio.pLlamadaInterna = c.llamadaInterna;
    CorridaGrabar corrida;
    // The days go in by hand because GrabarDiasCondicion is not run here. GrabarIdentificadores
    // both reads them to decide on the payment and may change them.
    corrida.DiasCondicionVenta = c.dias;
    w->Fases().GrabarIdentificadores(corrida);
    EXPECT_EQ(corrida.PideMediosPago, c.pide);
    EXPECT_EQ(corrida.DiasCondicionVenta, c.diasDespues);
  }
}

TEST_P(GrabarChequeos, PideMediosPagoSegunModoDeInicio) {
  struct Caso {
    const char* tipo;
    bool soloRemitos, soloPedidos, modPresupuestos;
    const char* origen;
    const char* apSucursal;
    bool pide, soloRemitosDespues;
  };
  // The orders-only and the quotation-change modes turn the payment off. So does an origin of RM
  // with branch 9999, compared without surrounding blanks. Both halves are needed: RM with 0001
  // and NP with 9999 still ask.
  const Caso casos[] = {
      {"FC", false, false, false, "...", "", true, false},
      // The delivery-notes-only mode ends with the first voucher of another type.
      {"FC", true, false, false, "...", "", true, false},
      {"RM", true, false, false, "...", "", false, true},
      {"FC", false, true, false, "...", "", false, false},
      {"FC", false, false, true, "...", "", false, false},
      {"FC", false, false, false, "RM", "9999", false, false},
      {"FC", false, false, false, " RM ", " 9999 ", false, false},
      {"FC", false, false, false, "RM", "0001", true, false},
      {"FC", false, false, false, "NP", "9999", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " origen " + c.origen + " " + c.apSucursal);
    Tipo(QString::fromLatin1(c.tipo));
    w->Inicio.EsSoloRemitos = c.soloRemitos;
    w->Inicio.EsSoloNotasPedido = c.soloPedidos;
    w->Inicio.EsModificacionPresupuestos = c.modPresupuestos;
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QString::fromLatin1(c.origen));
    w->PoneCampo(QStringLiteral("AP_SUCURSAL"), QString::fromLatin1(c.apSucursal));
    CorridaGrabar corrida;
    // Starting from true makes the phase's work visible: it withdraws a payment request that an
    // earlier phase made. From false, the rows that expect false would prove nothing.
    corrida.PideMediosPago = true;
    w->Fases().GrabarMediosPagoModo(corrida);
    EXPECT_EQ(corrida.PideMediosPago, c.pide);
    EXPECT_EQ(w->Inicio.EsSoloRemitos, c.soloRemitosDespues);
  }
}

// ---- approval motives and the delivery place ----------------------------------------------------

TEST_P(GrabarChequeos, ReiniciosVacianMotivosYAjustanElLugarA200) {
  w->Comprobante.MotivosAutorizacion = QStringLiteral("0203");
  w->Cabecera.LugarEntrega = QStringLiteral("AV. COLON 1234 CORDOBA");
  w->Fases().GrabarReinicios();
  EXPECT_TRUE(w->Comprobante.MotivosAutorizacion.isEmpty());
  // The address has 22 characters, so 178 blanks are added on the right to reach 200.
  EXPECT_EQ(w->Cabecera.LugarEntrega, QStringLiteral("AV. COLON 1234 CORDOBA").leftJustified(200, QLatin1Char(' ')));
  // Here the text is too long: 150 + 80 = 230 characters. The last 30 are cut, which leaves the
  // 150 A and 50 of the B.
  w->Cabecera.LugarEntrega = QString(150, QLatin1Char('A')) + QString(80, QLatin1Char('B'));
  w->Fases().GrabarReinicios();
  EXPECT_EQ(w->Cabecera.LugarEntrega, QString(150, QLatin1Char('A')) + QString(50, QLatin1Char('B')));
}

// ---- the SME credit invoice's transmission system ----------------------------------------------

TEST_P(GrabarChequeos, SistemaMiPymeDelDialogoAceptadoOCancelado) {
  struct Caso {
    int fila;        // the row the operator picks; -1 cancels
    const char* sistema;
  };
  // The stored values carry a leading blank, which is part of the value and must be kept in
  // comparisons. Cancelling leaves an empty text, not the value held before.
  const Caso casos[] = {{0, " SCA"}, {1, " ADC"}, {-1, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    Tipo(QStringLiteral("EFCE"));
    ASSERT_TRUE(w->Comprobante.EsFacturaCreditoMiPyme);
    // The last save's choice is never what a fresh dialog offers.
    w->Comando.SistemaTransmisionMiPyme = QStringLiteral(" ADC");
    // -2 is neither a row nor the -1 that Qt gives for no selection, so a script that never ran
    // shows up as a failure further down.
    int filaPropuesta = -2;
    // The script acts as the operator while the dialog is up. It notes the preselected row before
    // touching anything, then presses one of the buttons. It holds references to variables of this
    // loop pass, so the dialog it waits for has to be opened within the same pass, as
    // GrabarSistemaMiPyme does below.
    puesto.operador.GuionModal(QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"), [&](QObject* o) {
      auto* d = qobject_cast<voucher::FrmSistemaDeTransmisionFacturaDeCredito*>(o);
      filaPropuesta = d->CmbTipoDeTransmision->currentIndex();
      if (c.fila < 0) {
        d->CmdCancelar->click();
        return 0;
      }
      d->CmbTipoDeTransmision->setCurrentIndex(c.fila);
      d->CmdAceptar->click();
      return 1;
    });
    w->Fases().GrabarSistemaMiPyme();
    // Had the " ADC" set above been handed to the dialog, row 1 would be preselected, as the
    // dialog's own test shows. Row 0 proves that the old choice was dropped first.
    EXPECT_EQ(filaPropuesta, 0);
    EXPECT_EQ(w->Comando.SistemaTransmisionMiPyme, QString::fromLatin1(c.sistema));
  }
  // One dialog for each of the three cases, the cancelled one included: a cancel does not open it
  // again.
  EXPECT_EQ(puesto.operador.Mostradas(OperadorGuionado::Tipo::Modal).size(), 3u);
}

TEST_P(GrabarChequeos, SistemaMiPymeSoloEnFacturaDeCreditoMiPyme) {
  for (const char* tipo : {"EFC", "FC", "ENC"}) {
    Tipo(QString::fromLatin1(tipo));
    // A value set beforehand must come through unchanged. For these types the phase does nothing
    // at all, so it does not clear the field either.
    w->Comando.SistemaTransmisionMiPyme = QStringLiteral(" SCA");
    w->Fases().GrabarSistemaMiPyme();
    EXPECT_EQ(w->Comando.SistemaTransmisionMiPyme, QStringLiteral(" SCA")) << tipo;
  }
  // The transmission dialog is not shown (the type change may speak of the books).
  EXPECT_TRUE(puesto.operador.Mostradas(OperadorGuionado::Tipo::Modal).empty());
}

// The dialog is tested without the window or a database, so this is a plain TEST that runs once
// and not once per engine. The Puesto is declared before the dialog and is therefore destroyed
// after it.
TEST(FrmSistemaDeTransmision, PreseleccionaElValorActualYTeclas) {
  qxtest::Puesto puesto;
  voucher::FrmSistemaDeTransmisionFacturaDeCredito d;
  ASSERT_EQ(d.CmbTipoDeTransmision->count(), 2);
  // The code stands behind 100 blanks, so the last four characters of the text are the same " SCA"
  // that the dialog gives back.
  EXPECT_EQ(d.CmbTipoDeTransmision->itemText(0),
            QStringLiteral("TRANSFERENCIA AL SISTEMA DE CIRCULACION ABIERTA") + QString(100, QLatin1Char(' ')) +
                QStringLiteral("SCA"));
  // The value has to be in place before Form_Load, which picks the row from it. A value set later
  // would not move the selection.
  d.pSistemaDeTransmisionMiPymeFCE = QStringLiteral(" ADC");
  d.Form_Load();
  EXPECT_EQ(d.CmbTipoDeTransmision->currentIndex(), 1);
  // Keys on the list: Esc keeps the value; Enter takes the item chosen.
  d.show();
  {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key at once to the list itself, so the result can be checked on the
    // next line. It does not take ownership of the event, which may therefore live on the stack.
    QApplication::sendEvent(d.CmbTipoDeTransmision, &esc);
  }
  EXPECT_FALSE(d.pAcepto);
  EXPECT_EQ(d.pSistemaDeTransmisionMiPymeFCE, QStringLiteral(" ADC"));
  // The row moves from 1 to 0 and pAcepto is still false after Esc, so both the change to " SCA"
  // and the true below can come from nothing but Enter.
  d.CmbTipoDeTransmision->setCurrentIndex(0);
  {
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d.CmbTipoDeTransmision, &enter);
  }
  EXPECT_TRUE(d.pAcepto);
  EXPECT_EQ(d.pSistemaDeTransmisionMiPymeFCE, QStringLiteral(" SCA"));
  EXPECT_FALSE(d.isVisible());
}

// ---- the recommended-by field of orders --------------------------------------------------------

TEST_P(GrabarChequeos, RecomendadoPorPreguntaHastaQueSeInforma) {
  Config("valida_recomendadopor_NP", "SI");
  Tipo(QStringLiteral("NP"));
  // The answers are used in this order: the first prompt is cancelled, the question gets Yes, the
  // second prompt gets three blanks, the question gets Yes again, and the third prompt gets the
  // name. Blanks count as no answer, just like a cancel.
  puesto.operador.CancelarInputBox(QStringLiteral("Ingrese el dato Recomendado por"))
      .ResponderMsgBox(ui::vbYes, QStringLiteral("Debe ingresar el campo recomendado por para continuar. Ingresar?"))
      .ResponderInputBox(QStringLiteral("   "))
      .ResponderMsgBox(ui::vbYes)
      .ResponderInputBox(QStringLiteral("JUAN PEREZ"));
  EXPECT_EQ(w->Fases().GrabarRecomendadoPor(), PasoGrabar::Sigue);
  EXPECT_EQ(w->TextoCampo(QStringLiteral("recomendado_por")), QStringLiteral("JUAN PEREZ"));
  // With nothing left in the script the phase went through all five steps. An early way out of the
  // loop would leave answers behind.
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  const auto entradas = puesto.operador.Mostradas(OperadorGuionado::Tipo::InputBox);
  ASSERT_EQ(entradas.size(), 3u);
  EXPECT_EQ(entradas[0].prompt, QStringLiteral("Ingrese el dato Recomendado por : "));
  EXPECT_EQ(entradas[0].titulo, QStringLiteral("Recomendado Por"));
  const auto cajas = puesto.operador.Mostradas(OperadorGuionado::Tipo::MsgBox);
  ASSERT_EQ(cajas.size(), 2u);
  EXPECT_EQ(cajas[0].titulo, QStringLiteral("Aviso al Operador"));
  EXPECT_EQ(cajas[0].botones, ui::vbYesNo);
  EXPECT_EQ(cajas[0].icono, ui::vbInformation);
}

TEST_P(GrabarChequeos, RecomendadoPorNegadoDejaElComprobanteYDesbloquea) {
  Config("valida_recomendadopor_NP", "SI");
  Tipo(QStringLiteral("NP"));
  // Two blanks count as a field not filled in, so the prompt still opens. After the refusal the
  // field must read as empty.
  w->PoneCampo(QStringLiteral("recomendado_por"), QStringLiteral("  "));
  Bloquea();
  puesto.operador.CancelarInputBox().ResponderMsgBox(ui::vbNo).ResponderMsgBox(
      ui::vbOK, QStringLiteral("No podra continuar con la Nota de Pedido hasta informar el campo"));
  // Sale stops the save, where Sigue lets it go on. The phase itself has to lift the lock on this
  // way out, and EsperaDesbloqueada checks that it did.
  EXPECT_EQ(w->Fases().GrabarRecomendadoPor(), PasoGrabar::Sale);
  EXPECT_TRUE(w->TextoCampo(QStringLiteral("recomendado_por")).isEmpty());
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso"));
  EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbInformation);
  EsperaDesbloqueada();
}

TEST_P(GrabarChequeos, RecomendadoPorNoAplica) {
  struct Caso {
    const char* valida;
    const char* tipo;
    const char* campo;
  };
  // The rows take away one condition at a time: the setting is off, the type is not an order, or
  // the field is already filled. No answers are scripted, since nothing may be shown.
  const Caso casos[] = {{"NO", "NP", ""}, {"SI", "FC", ""}, {"SI", "PR", ""}, {"SI", "NP", "ANA"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.valida) + " " + c.tipo + " " + c.campo);
    Config("valida_recomendadopor_NP", c.valida);
    Tipo(QString::fromLatin1(c.tipo));
    w->PoneCampo(QStringLiteral("recomendado_por"), QString::fromLatin1(c.campo));
    EXPECT_EQ(w->Fases().GrabarRecomendadoPor(), PasoGrabar::Sigue);
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// ---- the finalisation of a partly invoiced order -----------------------------------------------

TEST_P(GrabarChequeos, FinalizaPedidoSegunMarcaDeCerradoYConfiguracion) {
  struct Caso {
    const char* pedido;
    bool siempre, preparados, porPedido;
    int respuesta;  // 0: no question expected
    bool finaliza;
  };
  // FINALIZARSIEMPREPEDIDOS outweighs the rest: the last row finalises an open order with saving
  // by order on, while the same order without the setting is not finalised. The prepared-orders
  // mode matters in the row of the closed order, where it turns true into false.
  const Caso casos[] = {
      {"000100000011X", false, false, false, ui::vbYes, true},  // open: asked
      {"000100000011X", false, false, false, ui::vbNo, false},
      {"000100000011X", false, false, true, 0, false},          // order invoicing: never finalised
      {"000100000099X", false, false, false, ui::vbYes, true},  // no such order reads as open
      {"000100000012X", false, false, false, 0, true},          // closed
      {"000100000012X", false, true, false, 0, false},          // closed, prepared orders invoiced
      // A mark stored false reads as the word False: the order is open.
      {"000100000013X", false, false, false, ui::vbNo, false},
      {"000100000013X", true, false, false, 0, true},           // always finalised
      {"000100000011X", true, false, true, 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pedido) + (c.siempre ? " siempre" : "") + (c.preparados ? " preparados" : "") +
                 (c.porPedido ? " por pedido" : ""));
    // The message boxes are counted for each case, so the record of the previous one has to go
    // first.
    puesto.operador.Limpiar();
    Config("FINALIZARSIEMPREPEDIDOS", c.siempre ? "SI" : "NO");
    w->Inicio.FacturaNPPreparadas = c.preparados;
    w->Entrega.GrabacionPorPedido = c.porPedido;
    // Without pending articles the phase leaves the flag as it was, and none of the rows above
    // would be put to the test.
    w->Entrega.QuedanPendientesEnOrigen = true;
    // The flag starts at the opposite of what is expected, so a phase that does not write it fails
    // the case.
    w->Entrega.FinalizaPedidoOrigen = !c.finaliza;
    // The blanks around NP are deliberate. The type is compared without them, and TipoOrigen must
    // come out as plain "NP".
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral(" NP "));
    if (c.respuesta != 0) puesto.operador.ResponderMsgBox(c.respuesta);
    CorridaGrabar corrida;
    corrida.IdAplicado = QString::fromLatin1(c.pedido);
    w->Fases().GrabarFinalizaPedido(corrida);
    EXPECT_EQ(w->Entrega.FinalizaPedidoOrigen, c.finaliza);
    EXPECT_EQ(corrida.TipoOrigen, QStringLiteral("NP"));
    const auto cajas = puesto.operador.Mostradas(OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), c.respuesta != 0 ? 1u : 0u);
    if (c.respuesta != 0) {
      EXPECT_EQ(cajas[0].prompt, QStringLiteral("La nota de pedido ") + QString::fromLatin1(c.pedido) +
                                     QStringLiteral(" quedara con articulos pendientes.\r\nDesea Finalizar la Nota de Pedido?"));
      EXPECT_EQ(cajas[0].titulo, QStringLiteral("ATENCION"));
      EXPECT_EQ(cajas[0].botones, ui::vbYesNo);
      EXPECT_EQ(cajas[0].icono, ui::vbQuestion);
    }
  }
}

// A closed mark that is no yes/no value raises for the command's error handler; SQLite alone
// keeps such a text in the column.
class GrabarChequeosTexto : public GrabarChequeos {};

TEST_P(GrabarChequeosTexto, FinalizaPedidoConMarcaIlegibleEsUnError) {
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET CERRADA = 'QUIZAS' WHERE IDCOMPROBANTE = '000100000013X'"));
  Config("FINALIZARSIEMPREPEDIDOS", "NO");
  w->Entrega.QuedanPendientesEnOrigen = true;
  // The flag starts true and must still be true after the error: the mark is read before the flag
  // is assigned or a question is asked.
  w->Entrega.FinalizaPedidoOrigen = true;
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("NP"));
  CorridaGrabar corrida;
  corrida.IdAplicado = QStringLiteral("000100000013X");
  // The try block is written out because the error number has to be checked as well. ADD_FAILURE
  // reports the run in which nothing is raised.
  try {
    w->Fases().GrabarFinalizaPedido(corrida);
    ADD_FAILURE() << "no error raised";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::ErrTypeMismatch);
  }
  EXPECT_TRUE(w->Entrega.FinalizaPedidoOrigen);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(GrabarChequeos, FinalizaPedidoNoAplicaYConservaElValor) {
  struct Caso {
    const char* origen;
    bool modificacionPedidos, pendientes;
  };
  // Each row lacks one condition: the origin is not an order (RM or the "..." label), an order is
  // being changed, or nothing stays pending.
  const Caso casos[] = {{"RM", false, true}, {"...", false, true}, {"NP", true, true}, {"NP", false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origen);
    // Both starting values are tried, since a phase that wrote a constant would pass with one of
    // them.
    for (bool antes : {false, true}) {
      qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QString::fromLatin1(c.origen));
      w->Inicio.EsModificacionPedidos = c.modificacionPedidos;
      w->Entrega.QuedanPendientesEnOrigen = c.pendientes;
      w->Entrega.FinalizaPedidoOrigen = antes;
      CorridaGrabar corrida;
      corrida.IdAplicado = QStringLiteral("000100000011X");
      w->Fases().GrabarFinalizaPedido(corrida);
      EXPECT_EQ(w->Entrega.FinalizaPedidoOrigen, antes);
    }
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// ---- the caption --------------------------------------------------------------------------------

TEST_P(GrabarChequeos, CaptionDelComandoSegunModo) {
  Tipo(QStringLiteral("FC"), QStringLiteral("Factura A"));
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00001234"));
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
  // Ten blanks separate the window's title from the voucher, and the type's caption is put in
  // capitals: "Factura A" becomes "FACTURA A".
  const QString resto = QString(10, QLatin1Char(' ')) + QStringLiteral("FACTURA A ** 0001-00001234-A **");
  w->Fases().CaptionComando();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Carga de Comprobantes") + resto);
  w->Inicio.EsDevolucionProveedores = true;
  w->Fases().CaptionComando();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("DEVOLUCION A PROVEEDORES") + resto);
  // The supplier return flag is still set here, so the new title also shows that debits take
  // precedence when both are on.
  w->Inicio.EsDebitosProveedores = true;
  w->Fases().CaptionComando();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("DEBITOS A PROVEEDORES") + resto);
  // The header texts as they stand.
  w->Inicio.EsDevolucionProveedores = w->Inicio.EsDebitosProveedores = false;
  // The number is neither trimmed nor filled up with zeros: " 12 " appears with its blanks between
  // the hyphens.
  w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral(" 12 "));
  w->Fases().CaptionComando();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Carga de Comprobantes") + QString(10, QLatin1Char(' ')) +
                                  QStringLiteral("FACTURA A ** 0001- 12 -A **"));
}

// ---- the currency notice -------------------------------------------------------------------------

TEST_P(GrabarChequeos, MonedaExtranjeraAvisaEnComprobantesDelLibroDeIVA) {
  struct Caso {
    const char* tipo;
    int moneda;
    bool aviso;
  };
  // The notice needs both a foreign currency and a type that goes to the VAT book. RM in dollars
  // fails the second condition and FC in pesos the first.
  const Caso casos[] = {{"FC", 1, true}, {"NCFP", 2, true}, {"ND", 1, true}, {"RM", 1, false}, {"FC", 0, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.moneda));
    puesto.operador.Limpiar();
    Tipo(QString::fromLatin1(c.tipo));
    Monedas(c.moneda);
    // The notice copies the tooltip whole, prefix included, so its text ends with "cotizacion
    // actual: Cotizacion: 810".
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setToolTip(QStringLiteral("Cotizacion: 810"));
    w->Fases().GrabarMoneda();
    const auto cajas = puesto.operador.Mostradas(OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), c.aviso ? 1u : 0u);
    // The currency code is stored even where no notice is due: RM with row 1 still gives "2".
    if (c.moneda > 0) {
      EXPECT_EQ(w->Comprobante.MonedaCpte, QString::number(c.moneda + 1));
    }
    if (!c.aviso) continue;
    EXPECT_EQ(cajas[0].prompt,
              QStringLiteral("Los Totales estan expresados en la moneda ") + qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->currentText() +
                  QStringLiteral(", recuerde que para su registracion al Libro de IVA, y control en Cuenta Corriente, se "
                                 "realizara la conversion a la moneda local, segun cotizacion actual: ") +
                  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->toolTip());
    EXPECT_EQ(cajas[0].titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(cajas[0].icono, ui::vbInformation);
  }
  // A company with one currency has no visible list.
  puesto.operador.Limpiar();
  Tipo(QStringLiteral("FC"));
  Monedas(1);
  // Type and currency are those of the first case, which did show the notice. The hidden list is
  // the one difference.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setVisible(false);
  w->Fases().GrabarMoneda();
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// ---- the tax authority's dollar rate ------------------------------------------------------------

class CotizacionARCA : public GrabarChequeos {
 protected:
  // Sets up a voucher to which the rate check applies: several currencies enabled, an EFC, and the
  // dollar chosen. The tests start from there and change one thing. The fake service is a member
  // handed over by address, so it stays the fixture's own and tests can alter its rate and error
  // at any point.
  void SetUp() override {
    GrabarChequeos::SetUp();
    // The parent's SetUp returns early in these cases without stopping this one, so the test is
    // repeated before the window is used.
    if (IsSkipped() || HasFailure()) return;
    voucher::ServiciosCotizacionOficial::Instalar(&arca);
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    Config("UsaMultilesMonedas", "SI");
    Tipo(QStringLiteral("EFC"));
    Monedas(1);
  }
  qxtest::CotizacionOficialFalsa arca;
};

// The demo's dollar is 810 from 01/01/2024: the loaded rate of a voucher of 15/01/2024.
TEST_P(CotizacionARCA, DiferenciaDeHastaUnoNoPregunta) {
  // A difference of exactly 1 is still accepted, above or below 810. The official rate is rounded
  // to two decimals before it is compared: 811.004 becomes 811.00, which is 1 away and raises no
  // question.
  for (double oficial : {811.0, 809.0, 810.0, 811.004}) {
    SCOPED_TRACE(oficial);
    arca.cotizacion = oficial;
    EXPECT_TRUE(w->Fases().VerificaCotizacionARCA());
    // A zero rate with an empty date means that no official rate was accepted, and the voucher
    // goes on with the loaded one.
    EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency());
    EXPECT_TRUE(w->Comando.FechaCotizacionARCA.isEmpty());
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  // A query is recorded as currency, business unit with its padding, and date as year, month and
  // day. value(0) gives an empty text when no query was made, so that case fails the check and
  // does not crash.
  EXPECT_EQ(arca.consultas.value(0), QStringLiteral("DOL|   1|20240115"));
}

TEST_P(CotizacionARCA, DiferenciaMayorPreguntaYUsaLaOficial) {
  // The smallest step past the limit: 811.01 - 810 = 1.01.
  arca.cotizacion = 811.01;
  puesto.operador.ResponderMsgBox(ui::vbYes);
  EXPECT_TRUE(w->Fases().VerificaCotizacionARCA());
  const auto caja = puesto.operador.Ultima();
  EXPECT_EQ(caja.titulo, QStringLiteral("Cotizacion ARCA"));
  EXPECT_EQ(caja.botones, ui::vbYesNo);
  EXPECT_EQ(caja.icono, ui::vbQuestion);
  EXPECT_EQ(caja.prompt,
            QStringLiteral("Cotizacion del dolar cargada en el sistema: 810,00\r\n"
                           "Cotizacion oficial de ARCA para el 15/01/2024: 811,01\r\n\r\n"
                           "ARCA no autoriza el comprobante si la cotizacion se aparta en mas de 1 de la oficial.\r\n\r\n"
                           "Desea usar la cotizacion oficial (811,01) en este comprobante?\r\n"
                           "Se aplica a los importes en pesos, al asiento y al libro de IVA.\r\n\r\n"
                           "Si responde No, el comprobante no se graba."));
  // The rate is kept together with the date it was accepted for. CotizacionComprobante needs both
  // to decide whether the rate fits the voucher.
  EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency::FromDouble(811.01));
  EXPECT_EQ(w->Comando.FechaCotizacionARCA, QStringLiteral("15/01/2024"));
  // A second attempt of the same command (a numbering collision) keeps it for the totals.
  EXPECT_EQ(voucher::CotizacionComprobante(w->Comando, w->Comprobante, QStringLiteral("2"), QStringLiteral("15/01/2024")), vb::Currency::FromDouble(811.01));
  // The next press asks again.
  puesto.operador.ResponderMsgBox(ui::vbNo);
  // Refusing returns false and clears the rate and date accepted on the previous press, so the
  // call below falls back to the loaded 810.
  EXPECT_FALSE(w->Fases().VerificaCotizacionARCA());
  EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency());
  EXPECT_TRUE(w->Comando.FechaCotizacionARCA.isEmpty());
  EXPECT_EQ(voucher::CotizacionComprobante(w->Comando, w->Comprobante, QStringLiteral("2"), QStringLiteral("15/01/2024")), vb::Currency(810));
  // Two presses make two queries: the answer to the first is not used again for the second.
  EXPECT_EQ(arca.consultas.size(), 2);
}

TEST_P(CotizacionARCA, OficialRedondeadaADosDecimales) {
  arca.cotizacion = 812.346;
  // The rounding comes before both the text and the stored value: 812.346 is shown as 812,35 and
  // kept as 812.35, so the operator accepts the very figure that is applied.
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("(812,35)"));
  EXPECT_TRUE(w->Fases().VerificaCotizacionARCA());
  EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency::FromDouble(812.35));
}

TEST_P(CotizacionARCA, SinCotizacionElOperadorDecide) {
  // A rate of 0 stands for no rate obtained, and the service's error text is then placed in the
  // question.
  arca.cotizacion = 0;
  arca.error = QStringLiteral("Error de conexion");
  for (int respuesta : {ui::vbYes, ui::vbNo}) {
    puesto.operador.ResponderMsgBox(respuesta);
    // Yes goes on and No stops the save. In both cases no official rate is stored, so going on
    // means using the loaded 810.
    EXPECT_EQ(w->Fases().VerificaCotizacionARCA(), respuesta == ui::vbYes);
    EXPECT_EQ(puesto.operador.Ultima().prompt,
              QStringLiteral("No se pudo consultar la cotizacion oficial del dolar en ARCA.\r\nError de conexion\r\n\r\n"
                             "Se grabara con la cotizacion cargada (810,00). Si ARCA no la acepta, el comprobante no se "
                             "graba.\r\n\r\nDesea continuar?"));
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Cotizacion ARCA"));
    EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency());
  }
}

TEST_P(CotizacionARCA, SinServicioConfiguradoLoDiceElMensaje) {
  // With no service installed the check takes the same path as a failed query: the question gives
  // this reason, and Yes still lets the save go on.
  voucher::ServiciosCotizacionOficial::Instalar(nullptr);
  puesto.operador.ResponderMsgBox(ui::vbYes, voucher::kCotizacionOficialSinServicio);
  EXPECT_TRUE(w->Fases().VerificaCotizacionARCA());
}

TEST_P(CotizacionARCA, FechaInvalidaConsultaSinFecha) {
  // Day 32 cannot be turned into a date. The query is made all the same, with its last part empty,
  // and the save stops because the operator answers No to the question that follows.
  w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("32/01/2024"));
  arca.cotizacion = 0;
  puesto.operador.ResponderMsgBox(ui::vbNo);
  EXPECT_FALSE(w->Fases().VerificaCotizacionARCA());
  EXPECT_EQ(arca.consultas, QStringList{QStringLiteral("DOL|   1|")});
}

TEST_P(CotizacionARCA, NoAplicaNiPregunta) {
  // Each entry breaks one condition of the voucher that SetUp prepares. The functions are stored
  // and not run here, because they must act after the loop has restored the starting point.
  const std::vector<std::pair<const char*, std::function<void()>>> casos = {
      {"una sola moneda", [&] { Config("UsaMultilesMonedas", "NO"); }},
      {"moneda local", [&] { Monedas(0); }},
      {"tercera moneda", [&] { Monedas(2); }},
      {"no electronica", [&] { Tipo(QStringLiteral("FC")); }},
      {"exportacion", [&] { Tipo(QStringLiteral("EEFC")); }},
      {"proforma", [&] { Tipo(QStringLiteral("FP")); }},
      {"ticket", [&] { Tipo(QStringLiteral("TK")); }},
      {"remito", [&] { Tipo(QStringLiteral("RM")); }},
      {"comprobantes automaticos", [&] { ModGlobal::Estado().pAUTOCptes = true; }},
  };
  for (const auto& [nombre, prepara] : casos) {
    SCOPED_TRACE(nombre);
    // The previous case left one condition broken, so all of them are set again before the next is
    // applied. Otherwise a later case could pass because of an earlier change.
    Config("UsaMultilesMonedas", "SI");
    Tipo(QStringLiteral("EFC"));
    Monedas(1);
    ModGlobal::Estado().pAUTOCptes = false;
    prepara();
    // What an earlier save accepted is cleared all the same.
    w->Comando.CotizacionARCA = vb::Currency(900);
    w->Comando.FechaCotizacionARCA = QStringLiteral("15/01/2024");
    // 2000 is far from the loaded 810, so a case that wrongly reached the comparison would ask a
    // question and be noticed.
    arca.cotizacion = 2000;
    EXPECT_TRUE(w->Fases().VerificaCotizacionARCA());
    EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency());
    EXPECT_TRUE(w->Comando.FechaCotizacionARCA.isEmpty());
  }
  // This flag is global state and not part of the window, so it is put back by hand. Left on, it
  // would switch the check off for whatever runs afterwards.
  ModGlobal::Estado().pAUTOCptes = false;
  EXPECT_TRUE(arca.consultas.isEmpty());
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// ---- the exchange rate of the voucher ------------------------------------------------------------

TEST_P(CotizacionARCA, CotizacionDelComprobante) {
  // The demo's rates: from 01/01/2025 the dollar is 1030 and the third currency 1070.
  struct Caso {
    const char* tipo;
    const char* moneda;
    const char* fecha;
    double esperada;
  };
  // The accepted 900 is used when three things agree: a type the check applies to (EFC or ENC),
  // currency 2, and the same date, blanks aside. One day later the stored 1030 applies, as it does
  // for EEFC and FC. Currency 3 takes its own 1070, and the voucher of 15/01/2024 takes 810.
  const Caso casos[] = {
      {"EFC", "2", "15/03/2025", 900},   {"EFC", "2", " 15/03/2025 ", 900}, {"ENC", " 2 ", "15/03/2025", 900},
      {"EFC", "2", "16/03/2025", 1030},  {"EEFC", "2", "15/03/2025", 1030}, {"FC", "2", "15/03/2025", 1030},
      {"EFC", "3", "15/03/2025", 1070},  {"EFC", "2", "15/01/2024", 810},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.moneda + " '" + c.fecha + "'");
    Tipo(QString::fromLatin1(c.tipo));
    w->Comando.CotizacionARCA = vb::Currency(900);
    w->Comando.FechaCotizacionARCA = QStringLiteral("15/03/2025");
    const QString moneda = QString::fromLatin1(c.moneda), fecha = QString::fromLatin1(c.fecha);
    EXPECT_EQ(voucher::CotizacionComprobante(w->Comando, w->Comprobante, moneda, fecha), vb::Currency::FromDouble(c.esperada));
    // The " 2 " is compared without its blanks, but the caller's text must keep them.
    EXPECT_EQ(moneda, QString::fromLatin1(c.moneda));
  }
  // No rate accepted: the stored one, whatever the date.
  Tipo(QStringLiteral("EFC"));
  w->Comando.CotizacionARCA = vb::Currency();
  EXPECT_EQ(voucher::CotizacionComprobante(w->Comando, w->Comprobante, QStringLiteral("2"), QStringLiteral("15/03/2025")), vb::Currency(1030));
  // The other half of the pair is now missing: a rate without its date is not used either, and the
  // stored 1030 applies.
  w->Comando.CotizacionARCA = vb::Currency(900);
  w->Comando.FechaCotizacionARCA.clear();
  EXPECT_EQ(voucher::CotizacionComprobante(w->Comando, w->Comprobante, QStringLiteral("2"), QStringLiteral("15/03/2025")), vb::Currency(1030));
}

// A suite of TEST_P runs through its own instantiation. The derived fixtures share the set-up but
// do not run the tests of GrabarChequeos again, so each of the three suites needs a line here, and
// a new fixture needs another.
INSTANTIATE_TEST_SUITE_P(Motores, GrabarChequeos, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CotizacionARCA, qxtest::kMotores, qxtest::NombreMotorParam);
// The engines are chosen per suite, which is why the unreadable mark has a fixture class of its
// own.
INSTANTIATE_TEST_SUITE_P(Motores, GrabarChequeosTexto, ::testing::Values(Motor::SQLite), qxtest::NombreMotorParam);

}  // namespace
