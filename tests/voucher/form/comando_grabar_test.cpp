// The save command GRABAR of the voucher window on the demo company, both engines: a voucher typed
// through real keys and saved with F2, the totals dialog answered by a recording dialog; what the
// save stored is read back from the database. Also the command's guards against a second save
// (the bar, F2 and the menu while one runs, a key queued while the command lets events run, F2 of
// a child dialog), the totals and payment checks with their tolerances, the head of the save
// loop, the final line checks and the final-price conversion.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <functional>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "controls/widgets/UtilTql.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "lookup/widgets/ListaCombo.h"
#include "platform/ado/Connection.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/ConfiguracionBase.h"
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosComprobanteFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/LecturaInicio.h"
#include "voucher/form/VentanaDemo.h"
#include "support/MenuDeVentana.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"

namespace Col = ::ColArticulos;
namespace OC = ::ColConceptos;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

const QString kProcesando = QStringLiteral("PROCESANDO ESPERE...!");
const QString kSinMedios = QStringLiteral(
    "Debe ingresar los Medios de Pago por que el Cliente tiene indicada la Condicion de Venta contado en el Maestro de "
    "Clientes.");

class ComandoGrabar : public qxtest::VentanaDemo {
 protected:
  void Filas() override {
    // The operating dates the voucher date is checked against, and the paper point of sale 0001
    // of the demo's books (the electronic one elsewhere).
    qxtest::PoneConfiguracion(*base, "FECHAOPERDESDE", "01/01/2026");
    qxtest::PoneConfiguracion(*base, "FECHAOPERHASTA", "31/12/2026");
    // Prices are typed on the lines: the window's preparation of each next voucher reads the
    // switch anew (the first voucher gets it in SetUp, the fixture's window being made directly).
    qxtest::PoneConfiguracion(*base, "VentasModificaPrecio", "SI");
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '0012' WHERE CLAVE = 'PV_EFACTURA'"));
    // The day's exchange rates of the voucher's date: the dollar (currency 2) at 1000.
    base->Ejecutar(QStringLiteral("INSERT INTO ta_Cotizacion (fecha_hora, Moneda1, Moneda2, moneda3, moneda4, moneda5) "
                                  "VALUES ('10/03/2026', 1, 1000, 1100, 1, 1)"));
    // Delivery notes take the goods out of the deposit.
    base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET ES = 'S' WHERE CODIGO = 'RM'"));
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'DescargaStockRemitos'"));
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'DescargaStockRemitos', 'SI', '', 0)"));
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    falsos = qxtest::RegistraServiciosFalsos();
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
    w->Inicio.AlicIvaGeneral = 21;
    Tipo("Factura", "FC");
    w->Inicio.HabilitaGrillaTPV = true;
    w->Inicio.PuedeModificarPrecio = true;
    w->Comprobante.VentasModificaPrecio = true;
    w->resize(1200, 800);
    w->DetalleOn(true);
    qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("10/03/2026"));  // after the demo's last voucher
  }

  // The only voucher type of the list, and the grids made for it.
  void Tipo(const char* caption, const char* codigo) {
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTC(QString::fromLatin1(caption), QString::fromLatin1(codigo)));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(),
                                  QString::fromLatin1(codigo), qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
  }
  // The customer typed into the account box; the voucher's key on the paper point of sale 0001.
  void Cliente(const char* cuenta, const char* numero = "25", const char* letra = "A") {
    EscribeCuenta(QString::fromLatin1(cuenta));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("LETRA"), QString::fromLatin1(letra));
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("NUMERO"), QString::fromLatin1(numero));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    G2().MoverA(G2().Rows() - 1, Col::Codigo);
    puesto.operador.Limpiar();
  }
  // The dialog's answer: accepted, with these totals and, when cobrado is given, cash for it.
  static void Cobro(qxtest::DialogoTotalesFalso& d, const char* debitos, const char* cobrado, const char* creditos = "0") {
    d.Caja(voucher::CajaTotal::TxtTot_Debitos).SetText(QString::fromLatin1(debitos));
    d.Caja(voucher::CajaTotal::TxtTot_Cobrado).SetText(QString::fromLatin1(cobrado));
    d.Caja(voucher::CajaTotal::TxtTot_Creditos).SetText(QString::fromLatin1(creditos));
    d.Asigna(voucher::PropTotales::pTotal, vb::Variant(util::TextoAImporte(QString::fromLatin1(debitos))));
    const bool pagos = util::TextoAImporte(QString::fromLatin1(cobrado)) > vb::Currency();
    d.Asigna(voucher::PropTotales::pCargoMediosDePago, vb::Variant(pagos));
    if (!pagos) return;
    ui::FlexGrid& g = d.GrillaMediosPago();
    g.SetCols(18);
    g.SetRows(2);
    g.SetTextMatrix(1, 0, QStringLiteral("EF"));
    g.SetTextMatrix(1, 7, QString::fromLatin1(cobrado));
  }
  long Cuenta(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? static_cast<long>(util::TextoANumero(*v)) : -1;
  }
  double Numero(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? util::TextoANumero(*v) : 0;
  }
  QStringList Temporales() const {
    QStringList t;
    for (const auto& c : puesto.operador.Mostradas()) {
      if (c.tipo == ui::OperadorGuionado::Tipo::MensajeTemporal) t << c.prompt;
    }
    return t;
  }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
  ui::FlexGrid& G3() { return *w->MSFlexGrid3; }
  // A card-surcharge row in the other-concepts grid, as the dialog's acceptance writes it.
  void Recargo() {
    G3().SetRows(2);
    G3().SetTextMatrix(1, OC::Detalle, QStringLiteral("Recargo"));
    G3().SetTextMatrix(1, OC::Importe, QStringLiteral("10"));
    G3().SetTextMatrix(1, OC::ImporteSinIVA, QStringLiteral("10"));
  }
  void GrabaConF2(const char* caption, const char* tc, bool stock, bool asiento);
  bool HayRecargo() { return G3().Rows() > 1 && G3().TextMatrix(1, OC::Detalle) == QStringLiteral("Recargo"); }

  qxtest::ServiciosFalsos falsos;
  // The totals dialog of every save: what it does when shown, and its answer to the warning before
  // the payments are dropped (the dialogs made while lines are typed answer the same way).
  std::function<void(qxtest::DialogoTotalesFalso&)> alMostrar;
  std::function<bool()> confirmaDescarte;
  qxtest::RegistraDialogoFalso dialogos{[this](qxtest::DialogoTotalesFalso& d) {
    d.alMostrar = [this](qxtest::DialogoTotalesFalso& x) {
      if (alMostrar) alMostrar(x);
    };
    d.confirmaDescarte = [this] { return confirmaDescarte ? confirmaDescarte() : true; };
  }};
};

// ------------------------------------------------------------------ whole saves

// A credit note and a delivery note typed by hand and saved with F2: the voucher, its lines, its
// stock rows or its entry are stored; the window starts the next one.
void ComandoGrabar::GrabaConF2(const char* caption, const char* tc, bool stock, bool asiento) {
  Tipo(caption, tc);
  Cliente("2101", "31");
  Linea("1", "2", "100");
  // Customer 2101 buys cash: the note's amount is paid back in cash.
  alMostrar = [](qxtest::DialogoTotalesFalso& x) { Cobro(x, "242", "242"); };
  Graba();
  EXPECT_EQ(dialogos.Totalizados(), 1) << Mensajes();
  const QString donde =
      QStringLiteral(" WHERE TC = '") + QLatin1String(tc) + QStringLiteral("' AND IDCOMPROBANTE = '000100000031A'");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE") + donde), 1) << Mensajes();
  EXPECT_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE") + donde), 242.0);
  EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS") + donde), 0);
  if (stock) {
    EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK") + donde), 0);
  }
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = '") + QLatin1String(tc) +
                   QStringLiteral("' AND NUMERO = '00000031'")) > 0,
            asiento);
  // Saved: the autosave is archived under the voucher's key and the window holds a new voucher.
  EXPECT_EQ(falsos.autosave->archivados, QStringList{QString::fromLatin1(tc) + QStringLiteral("_0001-00000031A_")});
  EXPECT_TRUE(G2().TextMatrix(1, Col::Codigo).isEmpty());
  EXPECT_FALSE(w->Comando.ProcesandoComando);
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled());
  EXPECT_TRUE(w->Comando.KeyPreview);
}

// Three invoices saved one after the other: the window prepares the same empty voucher after
// each. Each preparation reads the rows the one before read afresh (its reads reach the engine
// again); where the engine takes several statements in one message, the reads the preparation
// before made travel together, and a read no longer made is read in vain once only.
TEST_P(ComandoGrabar, TheNextVoucherIsPreparedAlikeAfterEachSaveAndItsReadsTravelTogether) {
  struct Tras {
    QStringList sentencias;  // the single statements after the commit
    qsizetype mensajes = 0;  // the messages they took (the trace's entries)
    QString letra, cuenta, fecha;
  };
  ado::Connection& cnn = ModGlobal::Estado().DbDllPrincipal().gCnn;
  const auto graba = [&](const char* numero) {
    Tras t;
    Cliente("2101", numero);
    Linea("1", "2", "100");
    alMostrar = [](qxtest::DialogoTotalesFalso& x) { Cobro(x, "242", "242"); };
    QStringList traza;
    cnn.SetStatementTrace([&traza](const QString& x) { traza << x; });
    Graba();
    cnn.SetStatementTrace(nullptr);
    const QString id = QStringLiteral("'0001000000") + QLatin1String(numero) + QStringLiteral("A'");
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + id), 1) << Mensajes();
    qsizetype commit = -1;
    for (qsizetype i = 0; i < traza.size(); ++i) {
      if (traza[i].trimmed().startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive)) commit = i;
    }
    EXPECT_GE(commit, 0) << traza.join(QStringLiteral("\n")).toStdString();
    for (qsizetype i = commit + 1; i < traza.size(); ++i) t.sentencias << traza[i].split(QStringLiteral("\n;\n"));
    t.mensajes = traza.size() - commit - 1;
    t.letra = w->TextoCampo(QStringLiteral("LETRA"));
    t.cuenta = w->TextoCampo(QStringLiteral("CUENTA"));
    t.fecha = w->TextoCampo(QStringLiteral("FECHA"));
    EXPECT_TRUE(G2().TextMatrix(1, Col::Codigo).isEmpty());
    return t;
  };
  // Every read of one preparation reaches the engine again in the next (but the configuration
  // and the header table's columns, which are read once; and the reads of the voucher just
  // saved, which are of the new one).
  const auto leeDeNuevo = [](const Tras& antes, const Tras& despues, const char* guardado) {
    for (const QString& s : antes.sentencias) {
      if (!s.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
          s.contains(QLatin1String("TA_CONFIGURACION"), Qt::CaseInsensitive) || s.contains(QLatin1String("WHERE 1 = 0")) ||
          s.contains(QLatin1String(guardado)))
        continue;
      EXPECT_TRUE(despues.sentencias.contains(s)) << s.toStdString();
    }
  };
  const Tras primera = graba("31");
  const Tras segunda = graba("32");
  const Tras tercera = graba("33");
  for (const Tras* t : {&segunda, &tercera}) {
    EXPECT_EQ(t->letra, primera.letra);
    EXPECT_EQ(t->cuenta, primera.cuenta);
    EXPECT_EQ(t->fecha, primera.fecha);
  }
  leeDeNuevo(primera, segunda, "000100000031A");
  leeDeNuevo(segunda, tercera, "000100000032A");
  if (GetParam() == qxtest::Motor::PostgreSQL) {
    // The third preparation's reads take two messages: those read ahead, and the server's clock.
    EXPECT_EQ(tercera.mensajes, 2) << tercera.sentencias.join(QStringLiteral("\n")).toStdString();
    EXPECT_LT(tercera.sentencias.size(), segunda.sentencias.size()) << "the reads the second made in vain are not made again";
  } else {
    // One statement at a time: nothing is read that the preparation does not read itself.
    EXPECT_EQ(tercera.mensajes, tercera.sentencias.size());
    EXPECT_EQ(tercera.sentencias.size(), segunda.sentencias.size());
  }
}

TEST_P(ComandoGrabar, ACreditNoteIsSavedWithF2) { GrabaConF2("Nota de Credito", "NC", false, true); }
TEST_P(ComandoGrabar, ADeliveryNoteIsSavedWithF2AndMovesTheStock) { GrabaConF2("Remito", "RM", true, false); }

// A cash invoice paid in the totals dialog, in cash or by card (the card's surcharge added by the
// dialog's acceptance as it does): the invoice, its stock rows, its entry and the receipt are
// stored, the surcharge as one more concept line; the window starts the next voucher, where the
// card's invoice is typed.
TEST_P(ComandoGrabar, ACashInvoicePaidInTheDialogIsSavedWithItsReceipt) {
  for (bool tarjeta : {false, true}) {
    SCOPED_TRACE(tarjeta ? "card" : "cash");
    const char* numero = tarjeta ? "41" : "40";
    Cliente("2101", numero);
    Linea("1", "2", "100");
    const int antes = dialogos.Totalizados();
    alMostrar = [&](qxtest::DialogoTotalesFalso& x) {
      if (tarjeta) {
        // As the dialog's acceptance does: the payment means entered, then the surcharge of the
        // card and the re-total with it (10 with its VAT on 242).
        Cobro(x, "252", "252");
        ui::FlexGrid& g = x.GrillaMediosPago();
        g.SetTextMatrix(1, 0, QStringLiteral("VI"));
        // The card's member number, coupon, instalments and authorisation.
        g.SetTextMatrix(1, 9, QStringLiteral("4509000011112222"));
        g.SetTextMatrix(1, 10, QStringLiteral("123"));
        g.SetTextMatrix(1, 11, QStringLiteral("1"));
        g.SetTextMatrix(1, 12, QStringLiteral("778899"));
        w->AgregoRegargo(vb::Currency(10));
      } else {
        Cobro(x, "242", "242");
      }
    };
    Graba();
    EXPECT_EQ(dialogos.Totalizados(), antes + 1) << Mensajes();
    const QString id = QStringLiteral("00010000") + QString::fromLatin1(numero).rightJustified(4, QLatin1Char('0')) + QStringLiteral("A");
    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id + QStringLiteral("'");
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE") + donde), 1) << Mensajes();
    EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK") + donde), 0);
    EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '") + id.mid(4, 8) +
                     QStringLiteral("'")),
              0);
    EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'CBCT'")), 0) << "the receipt";
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_Observ") + donde +
                     QStringLiteral(" AND OBSERVACION LIKE 'Recargo%'")),
              tarjeta ? 1 : 0);
    EXPECT_TRUE(G2().TextMatrix(1, Col::Codigo).isEmpty());
    EXPECT_FALSE(w->Comando.ProcesandoComando);
  }
}

// A cash invoice whose dialog is accepted without payment means is refused with its message and
// stays on screen; nothing is stored and the autosave stays where it is.
TEST_P(ComandoGrabar, ACashInvoiceAcceptedWithoutPaymentMeansIsRefusedAndStaysOnScreen) {
  Cliente("2101");
  Linea("1", "2", "100");
  alMostrar = [](qxtest::DialogoTotalesFalso& x) { Cobro(x, "242", "0"); };
  Graba();
  EXPECT_EQ(dialogos.Totalizados(), 1);
  EXPECT_THAT(puesto.operador.Mensajes(), Contains(kSinMedios)) << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000025A'")), 0);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(vb::Trim(G2().TextMatrix(1, Col::Codigo)), QStringLiteral("1"));
  EXPECT_TRUE(falsos.autosave->archivados.isEmpty()) << "kept for the next attempt";
  EXPECT_FALSE(w->Comando.ProcesandoComando);
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled());
  EXPECT_TRUE(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->isEnabled());
  EXPECT_TRUE(qxtest::Control<QGroupBox>(*w, QStringLiteral("FrmEnc"))->isEnabled());
}

// ------------------------------------------------------------------ a second save while one runs

TEST_P(ComandoGrabar, ASecondSaveWhileOneRunsShowsTheNoticeAndStartsNothing) {
  Cliente("2101");
  Linea("1", "2", "100");
  int dentro = 0;
  alMostrar = [&](qxtest::DialogoTotalesFalso& x) {
    x.aceptar = false;
    ++dentro;
    // While the dialog waits: F2 queued on the window and let through, F2 again, the menu item,
    // the bar's button.
    QApplication::postEvent(w.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier));
    QApplication::postEvent(w.get(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier));
    QApplication::processEvents();
    Tecla(w.get(), Qt::Key_F2, QString());
    qxtest::ItemMenu(*w, "mnuGrabar")->trigger();
    QString otra = QStringLiteral("grabar");
    w->UtilTql1_click(otra);
  };
  Graba();
  EXPECT_EQ(dentro, 1);
  EXPECT_EQ(dialogos.Totalizados(), 1);
  EXPECT_EQ(Temporales(), QStringList(4, kProcesando)) << Mensajes();
  for (const auto& c : puesto.operador.Mostradas()) {
    if (c.prompt == kProcesando) {
      EXPECT_EQ(c.titulo, QStringLiteral("ATENCION"));
      EXPECT_EQ(c.segundos, 1);
    }
  }
  // Over, the next F2 saves again.
  EXPECT_FALSE(w->Comando.ProcesandoComando);
  Graba();
  EXPECT_EQ(dentro, 2);
}

// The save button disabled (a save running or the window locked) or the bar disabled: only the
// notice; the automatic-vouchers run passes.
TEST_P(ComandoGrabar, ALockedBarOnlyShowsTheNotice) {
  Cliente("2101");
  Linea("1", "2", "100");
  alMostrar = [](qxtest::DialogoTotalesFalso& x) { x.aceptar = false; };
  qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetGrabarEnabled(false);
  Graba();
  QString grabar = QStringLiteral("GRABAR");
  w->UtilTql1_click(grabar);
  EXPECT_EQ(Temporales(), QStringList(2, kProcesando)) << Mensajes();
  EXPECT_EQ(dialogos.Totalizados(), 0);
  EXPECT_FALSE(w->Comando.ProcesandoComando);
  qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetGrabarEnabled(true);
  qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetBarEnabled(false);
  puesto.operador.Limpiar();
  w->UtilTql1_click(grabar);
  EXPECT_EQ(Temporales(), QStringList(1, kProcesando)) << Mensajes();
  EXPECT_EQ(dialogos.Totalizados(), 0);
  qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetBarEnabled(true);
  qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetGrabarEnabled(false);
  ModGlobal::Estado().pAUTOCptes = true;
  puesto.operador.Limpiar();
  w->UtilTql1_click(grabar);
  ModGlobal::Estado().pAUTOCptes = false;
  EXPECT_TRUE(Temporales().isEmpty()) << Mensajes();
  EXPECT_EQ(dialogos.Totalizados(), 1);
}

// F2 in a child dialog of the window is the dialog's own key: it never starts the save.
TEST_P(ComandoGrabar, F2OfAChildDialogDoesNotSave) {
  Cliente("2101");
  Linea("1", "2", "100");
  alMostrar = [](qxtest::DialogoTotalesFalso& x) { x.aceptar = false; };
  QDialog hija(w.get());
  auto* caja = new QLineEdit(&hija);
  hija.show();
  QApplication::setActiveWindow(&hija);
  caja->setFocus();
  QApplication::processEvents();
  Tecla(caja, Qt::Key_F2, QString());
  QApplication::processEvents();
  EXPECT_EQ(dialogos.Totalizados(), 0) << Mensajes();
  EXPECT_TRUE(Temporales().isEmpty());
  hija.hide();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  Graba();
  EXPECT_EQ(dialogos.Totalizados(), 1) << "the window's own F2 still saves";
}

// ------------------------------------------------------------------ totals and payment checks

// The collected total against the billed one, as the totals phase reads the dialog: a cash
// invoice in the local currency passes within 0.10 and is refused beyond it with the card
// surcharge removed; in another currency any difference refuses and the surcharge stays; a debit
// note asks whether a different collected total is right.
TEST_P(ComandoGrabar, TheCollectedTotalAgainstTheBilledOne) {
  Cliente("2101");
  // A company that sells in several currencies ("UsaMultilesMonedas", read at the session's
  // start), with the currency list as the window's load fills it.
  ModGlobal::Estado().UsaMultiplesMonedas = true;
  ModGlobal::CargaMonedas(*qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda")));
  ASSERT_GE(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->count(), 2);
  const struct {
    const char* tc;
    const char* moneda;
    const char* debitos;
    const char* cobrado;
    int respuesta;  // to the question of a different collected total
    voucher::PasoGrabar paso;
    const char* mensaje;
    bool quedaRecargo;
  } casos[] = {
      {"FC", "1", "100", "99,95", 0, voucher::PasoGrabar::Sigue, "", true},
      {"FC", "1", "100", "100,1", 0, voucher::PasoGrabar::Sigue, "", true},
      {"FC", "1", "100", "99,85", 0, voucher::PasoGrabar::Cierre, "Total Cobrado incorrecto -Vuelva a intentarlo", false},
      {"FC", "1", "100", "100,5", 0, voucher::PasoGrabar::Cierre,
       "Total Cobrado supera el Total Facturado - Vuelva a intentarlo", false},
      // 100 dollars at the day's 1000 bill 100000 pesos: not a cent less nor more.
      {"FC", "2", "100", "99999,99", 0, voucher::PasoGrabar::Cierre, "Total Cobrado incorrecto -Vuelva a intentarlo", true},
      {"FC", "2", "100", "100000", 0, voucher::PasoGrabar::Sigue, "", true},
      {"FC", "2", "100", "100000,01", 0, voucher::PasoGrabar::Cierre,
       "Total Cobrado supera el Total Facturado - Vuelva a intentarlo", true},
      {"ND", "1", "100", "120", ui::vbYes, voucher::PasoGrabar::Sigue, "El Total Cobrado supera el Total Facturado \r\nEs correcto?", true},
      {"ND", "1", "100", "120", ui::vbNo, voucher::PasoGrabar::Cierre, "El Total Cobrado supera el Total Facturado \r\nEs correcto?", false},
      {"ND", "1", "100", "80", ui::vbNo, voucher::PasoGrabar::Cierre, "El Total Cobrado es inferior al facturado\r\n-Es correcto?", false},
      // In dollars the question weighs the collected pesos against the billed dollars at the rate.
      {"ND", "2", "100", "100000", 0, voucher::PasoGrabar::Sigue, "", true},
      {"ND", "2", "100", "120000", ui::vbNo, voucher::PasoGrabar::Cierre, "El Total Cobrado supera el Total Facturado \r\nEs correcto?", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " " + c.moneda + " " + c.cobrado);
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setItemText(0, voucher::EntradaTC(QStringLiteral("Comprobante"), QString::fromLatin1(c.tc)));
    // The voucher's currency chosen in the list before any line is entered.
    G3().SetRows(1);
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(QString::fromLatin1(c.moneda).toInt() - 1);
    ASSERT_EQ(w->Comprobante.MonedaCpte, QString::fromLatin1(c.moneda));
    w->Totales().mTienePagos = false;  // a new voucher's engine
    Recargo();
    alMostrar = [&](qxtest::DialogoTotalesFalso& x) { Cobro(x, c.debitos, c.cobrado); };
    puesto.operador.Limpiar();
    puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& caja) {
      if (caja.botones != ui::vbYesNo) return static_cast<int>(ui::vbOK);
      return c.respuesta ? c.respuesta : static_cast<int>(ui::vbNo);
    });
    voucher::CorridaGrabar corrida;
    corrida.PideMediosPago = true;
    EXPECT_EQ(w->Fases().GrabarTotales(corrida), c.paso) << Mensajes();
    if (*c.mensaje) {
      ASSERT_FALSE(puesto.operador.Mostradas().empty());
      EXPECT_EQ(puesto.operador.Mostradas().front().prompt.toStdString(), std::string(c.mensaje));
      EXPECT_EQ(puesto.operador.Mostradas().front().titulo, QStringLiteral("Aviso al Operador"));
    } else {
      EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
    }
    EXPECT_EQ(HayRecargo(), c.quedaRecargo);
    EXPECT_TRUE(w->Comando.TotalesAceptados);
    w->DescargarFormTotales();
  }
}

// The voucher's advance-payment invoice and a supplier debit note's VAT rate reach the totals
// engine before it totals: the advance amount read from its text (empty: nothing), the source's
// rate only for a debit note to a supplier.
TEST_P(ComandoGrabar, TheAdvanceInvoiceAndTheSupplierDebitRateReachTheTotals) {
  Cliente("2101");
  const double general = w->Totales().gAlicIVA;
  ASSERT_GT(general, 0);
  const struct {
    const char* anticipo;
    double alicuotaOrigen;
    bool debitoProveedor;
    double anticipoEnDialogo;
    double alicuota;
  } casos[] = {
      {"", 0, false, 0, general},
      {"1500,5", 0, false, 1500.5, general},
      {"", 10.5, true, 0, 10.5},
      {"", 10.5, false, 0, general},
      {"", 0, true, 0, general},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("anticipo '") + c.anticipo + "' alicuota " + std::to_string(c.alicuotaOrigen) +
                 (c.debitoProveedor ? " debit note to a supplier" : ""));
    w->Comprobante.ImporteFCAnticipo = QString::fromLatin1(c.anticipo);
    w->Comprobante.AlicIvaOrigen = c.alicuotaOrigen;
    w->Inicio.EsDebitosProveedores = c.debitoProveedor;
    w->Totales().gAlicIVA = general;
    vb::Variant anticipo;
    double alicuota = -1;
    alMostrar = [&](qxtest::DialogoTotalesFalso& x) {
      anticipo = x[voucher::PropTotales::pImporteFCAnticipo];
      alicuota = w->Totales().gAlicIVA;
      x.aceptar = false;
    };
    voucher::CorridaGrabar corrida;
    EXPECT_EQ(w->Fases().GrabarTotales(corrida), voucher::PasoGrabar::Cierre);
    EXPECT_DOUBLE_EQ(util::TextoAImporte(anticipo).ToDouble(), c.anticipoEnDialogo);
    EXPECT_DOUBLE_EQ(alicuota, c.alicuota);
    w->DescargarFormTotales();
  }
}

// A refusal after a row was charged on the payment terminal goes through the dialog's own
// warning: declined, the dialog is shown again (the charge kept, the surcharge taken out so that
// its acceptance adds it once); confirmed, the save is refused.
TEST_P(ComandoGrabar, ARefusalAfterATerminalChargeWarnsBeforeDroppingIt) {
  Cliente("2101");
  w->Comprobante.MonedaCpte = QStringLiteral("1");
  w->Comprobante.EsFacturaContado = true;
  Recargo();
  int avisos = 0;
  alMostrar = [&](qxtest::DialogoTotalesFalso& x) { Cobro(x, "100", "80"); };
  confirmaDescarte = [&] { return ++avisos > 1; };
  voucher::CorridaGrabar corrida;
  corrida.PideMediosPago = true;
  EXPECT_EQ(w->Fases().GrabarTotales(corrida), voucher::PasoGrabar::Cierre);
  EXPECT_EQ(avisos, 2);
  EXPECT_EQ(dialogos.Totalizados(), 2) << "shown again after the first warning was declined";
  EXPECT_FALSE(HayRecargo());
  EXPECT_EQ(puesto.operador.Mensajes().count(QStringLiteral("Total Cobrado incorrecto -Vuelva a intentarlo")), 2) << Mensajes();
}

// ------------------------------------------------------------------ the save loop's head

TEST_P(ComandoGrabar, TheSeventhAttemptStopsWithTheDuplicateNumberMessage) {
  Cliente("2101");
  voucher::CorridaGrabar corrida;
  corrida.Colisiones = 5;
  EXPECT_NE(w->Fases().CabezaBucleGrabar(corrida), voucher::PasoGrabar::Cierre);
  puesto.operador.Limpiar();
  corrida.Colisiones = 6;
  EXPECT_EQ(w->Fases().CabezaBucleGrabar(corrida), voucher::PasoGrabar::Cierre);
  ASSERT_EQ(puesto.operador.Mensajes().size(), 1);
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
}

// ------------------------------------------------------------------ the closing phase

// The closing phase's follow-ups: in the bonus-book mode the next group of received bonus books
// is loaded (its list of reception dates is shown; here accepted with nothing ticked) unless the
// voucher was refused by a validation; in the supplier debit-list mode the window closes (here, a
// window started alone: the program ends) once the list is done. Either way the window is
// unlocked for the next voucher.
TEST_P(ComandoGrabar, TheClosingPhaseLoadsTheNextBonusBooksAndEndsADoneDebitList) {
  Cliente("2101");
  struct {
    int cargas = 0;
  } bonos;
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&bonos](QObject* v) {
    ++bonos.cargas;
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
    if (!d) {
      ADD_FAILURE() << "the reception dates are not listed in the lookup library's list";
      return 0;
    }
    d->CmdAceptar_Click();
    return 1;
  });
  const struct {
    bool bonos;
    bool error;
    bool modoLista;
    const char* pendiente;
    int cargas;
    bool cierra;
  } casos[] = {
      {true, false, false, "", 1, false},
      {true, true, false, "", 0, false},
      {false, false, false, "", 0, false},
      {false, false, true, "", 0, true},
      {false, false, true, "ND0001-00000012", 0, false},
      {true, false, true, "", 1, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.bonos ? "bonus books " : "") + (c.error ? "refused " : "") +
                 (c.modoLista ? "debit list '" : "") + c.pendiente);
    bonos.cargas = 0;
    const int cierres = puesto.terminacion.Veces();
    w->Inicio.EsNCBonos = c.bonos;
    w->Inicio.EsDebitoProveedorAutomatico = c.modoLista;
    w->Inicio.DebitosPendientes = QString::fromLatin1(c.pendiente);
    w->Comprobante.ErrorValidacion = c.error;
    w->Comando.ProcesandoComando = true;
    w->Comando.GrabandoCpte = true;
    // As after a save: the window holds a new voucher, which may be closed.
    qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetCerrarEnabled(true);
    if (c.cierra) {
      EXPECT_THROW(w->Fases().CierreGrabar(), ui::FinDelPrograma);
    } else {
      w->Fases().CierreGrabar();
      EXPECT_FALSE(w->Comando.ProcesandoComando);
      EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled());
    }
    EXPECT_EQ(bonos.cargas, c.cargas);
    EXPECT_EQ(puesto.terminacion.Veces() - cierres, c.cierra ? 1 : 0) << Mensajes();
    EXPECT_FALSE(w->Comando.GrabandoCpte);
  }
}

// ------------------------------------------------------------------ final line checks

TEST_P(ComandoGrabar, TheFinalLineChecks) {
  Cliente("2101");
  Linea("1", "5", "100");
  Linea("1", "5", "100");
  Linea("1", "0", "100");
  ui::FlexGrid& g = G2();
  // Nothing refused: the first line exempt gets VAT 0.
  g.SetTextMatrix(1, Col::AuxEsExento, QStringLiteral("-1"));
  g.SetTextMatrix(1, Col::Entregado, QStringLiteral("5"));
  bool ok = false;
  w->Fases().DatosValidos2(ok);
  EXPECT_TRUE(ok) << Mensajes();
  EXPECT_EQ(g.TextMatrix(1, Col::IVA), QStringLiteral("0"));
  EXPECT_FALSE(w->Comprobante.RecalculandoLineas);
  // Delivered above ordered on lines 1 and 2: only the first is told; a zero quantity is not looked at.
  g.SetTextMatrix(1, Col::Entregado, QStringLiteral("6"));
  g.SetTextMatrix(2, Col::Entregado, QStringLiteral("9"));
  g.SetTextMatrix(3, Col::Entregado, QStringLiteral("9"));
  puesto.operador.Limpiar();
  w->Fases().DatosValidos2(ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
  EXPECT_THAT(puesto.operador.Ultima().prompt.toStdString(),
              HasSubstr("\r\nLa cantidad entregada no puede superar la cantidad pedida"));
  EXPECT_TRUE(puesto.operador.Ultima().prompt.startsWith(QStringLiteral("Articulo: 1 "))) << Mensajes();
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador!"));
  EXPECT_FALSE(w->Comprobante.RecalculandoLineas);
}

// ------------------------------------------------------------------ final prices

TEST_P(ComandoGrabar, FinalPricesAreTakenApartAroundTheSave) {
  Cliente("2101");
  ui::FlexGrid& g = G2();
  w->Inicio.PreciosFinales = true;
  w->Totales().mPorcentajeRetIB = vb::Currency(3);
  const auto fila = [&](const char* precio, const char* impuestos) {
    g.SetRows(2);
    g.SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
    g.SetTextMatrix(1, Col::Cantidad, QStringLiteral("2"));
    g.SetTextMatrix(1, Col::Importe, QString::fromLatin1(precio));
    g.SetTextMatrix(1, Col::Impuestos, QString::fromLatin1(impuestos));
    g.SetTextMatrix(1, Col::ITC, QString());
  };
  const auto importe = [&](int col) { return util::TextoAImporte(g.TextMatrix(1, col)); };
  fila("1210", "");
  w->Fases().ConviertePreciosFinales(true);
  EXPECT_EQ(importe(Col::Importe), vb::Currency::FromRaw(9758065));
  EXPECT_EQ(importe(Col::Total), vb::Currency::FromRaw(19516130));
  w->Fases().ConviertePreciosFinales(false);
  EXPECT_EQ(importe(Col::Importe), vb::Currency::FromRaw(12100001));
  EXPECT_FALSE(w->Comprobante.RecorriendoGrilla);
  // Internal taxes of 10: (1210 - 10.30) / 1.24 before, back to 1210 within the rounding after.
  fila("1210", "10");
  w->Fases().ConviertePreciosFinales(true);
  EXPECT_EQ(importe(Col::Importe), vb::Currency::FromRaw(9675000));
  w->Fases().ConviertePreciosFinales(false);
  EXPECT_NEAR(importe(Col::Importe).ToDouble(), 1210.0, 0.0002);
  EXPECT_EQ(importe(Col::Total), importe(Col::Importe) * vb::Currency(2) - vb::Currency(20));
  // A delivery note: the VAT alone.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setItemText(0, voucher::EntradaTC(QStringLiteral("Remito"), QStringLiteral("RM")));
  fila("1210", "10");
  w->Fases().ConviertePreciosFinales(true);
  EXPECT_EQ(importe(Col::Importe), vb::Currency(1000));
  // Without the setting the grid is not touched.
  w->Inicio.PreciosFinales = false;
  fila("1210", "10");
  w->Fases().ConviertePreciosFinales(true);
  EXPECT_EQ(g.TextMatrix(1, Col::Importe), QStringLiteral("1210"));
}

INSTANTIATE_TEST_SUITE_P(Motores, ComandoGrabar, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
