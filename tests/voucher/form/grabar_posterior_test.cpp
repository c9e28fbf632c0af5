// What follows a saved voucher, on the demo company and both engines: the voucher and receipt
// print after the commit, the electronic voucher's print under its recorded number, the two
// special reports, the automatic mail and its templates through the program's own sending window
// (its review as the scripted operator sees it, a mail without review through the tests' SMTP
// server), the order sent to the central server, the blinking status line, the automatic mode
// and the next voucher, and the restart of the program after the configured number of saved
// vouchers with its parameters on standard input.
#include <gmock/gmock.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QProcessEnvironment>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/shell/Shell.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Parametros.h"
#include "session/ModGlobal.h"
#include "session/Rendimiento.h"
#include "session/widgets/BarraEstado.h"
#include "printing/widgets/MotorInformesQt.h"
#include "platform/util/Estado.h"
#include "platform/util/Sistema.h"
#include "sending/eMailAux.h"
#include "sending/widgets/FrmEnviar.h"
#include "sending/widgets/Registro.h"
#include "support/ServiciosPosterioresFalsos.h"
#include "support/PuestoDemo.h"
#include "support/CorreoLocal.h"
#include "support/ServiciosGrabacionFalso.h"
#include "support/ServiciosImpresionFalso.h"
#include "support/TotalesFactura.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosEnvio.h"
#include "voucher/form/VentanaPosterior.h"
#include "voucher/form/widgets/grabacion/PosteriorGrabacion.h"

namespace Col = ::ColArticulos;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The first four digits are the branch, the next eight the number and the last character the
// letter, so kId.mid(4, 8) gives 00000123. The print expectations show the same three pieces
// separated, as in "0001 00000123 A".
const QString kId = QStringLiteral("000100000123A");
// The text carries a password on purpose: the restart tests check that it reaches the new copy
// through standard input and appears neither in the arguments nor in the error log.
const QString kParametros = QStringLiteral(
    " ; @server=SQLITE/demo; @dbname=demo.db; @usuario=ana; @Password=secreto; @ParametroAdicional=; QXTQL ; "
    "@UsuarioLogeado = ana; @Caja=1;");

// The program's sending services behind the save's mail, as the program registers them, with
// the report printer's renderer that exports the voucher's attachment. Each showing of the
// sending window for review is recorded with what it shows and left with its exit key; a mail
// sent without review goes to the tests' SMTP server (Servidor).
class EnvioDelPrograma {
 public:
  // The fields are filled by position in the push_back of the scripted showing, so their order
  // must match it: four text boxes, then type, account and voucher id, then the two flags. clave
  // holds the mail's idcomprobante.
  struct Vista {
    QString de, para, asunto, mensaje, tc, cuenta, clave;
    bool chkAutomatico = false, mostrarAntes = false;
  };

  // Registers the sending services and the report renderer, then scripts the operator's answer to
  // FrmEnviar. The script captures this object's address, so the object must stay where it is for
  // as long as the script is installed.
  explicit EnvioDelPrograma(ui::OperadorGuionado& operador) : operador_(operador) {
    sending::RegistraServiciosEnvio();
    util::ImpresorReportes::Actual().FijaMotor(std::make_shared<printing::MotorInformesQt>());
    operador.GuionModal(QStringLiteral("FrmEnviar"), [this](QObject* v) {
      auto* f = dynamic_cast<sending::FrmEnviar*>(v);
      if (!f) return 0;
      f->show();
      // The window is activated and the message box focused before events are processed, so that
      // the Escape sent below arrives at a window in the state an operator would have in front of
      // him.
      QApplication::setActiveWindow(f);
      f->TXTFIELDS[3]->setFocus();
      QApplication::processEvents();
      // LeeCampos runs before Estado is read, and the record is taken before Escape closes the
      // showing. Recording after the key would depend on what the window leaves behind when it
      // closes.
      f->LeeCampos();
      const sending::EnvioCorreo& e = f->Estado();
      vistas.push_back({e.TXTFIELDS[0], e.TXTFIELDS[1], e.TXTFIELDS[2], e.TXTFIELDS[3], e.TC, e.Cuenta, e.idcomprobante,
                        f->ChkAutomatico->isChecked(), e.MostrarAntes});
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(f->TXTFIELDS[3], &esc);
      QApplication::processEvents();
      return 0;
    });
  }
  // Undoes the three global registrations made by the constructor. The operator's script must go
  // first of all because it still points to this object, and a later showing of FrmEnviar would
  // write into a destroyed vistas.
  ~EnvioDelPrograma() {
    operador_.QuitarGuionModal(QStringLiteral("FrmEnviar"));
    util::ImpresorReportes::Actual().FijaMotor(nullptr);
    voucher::ServiciosEnvio::Instalar(nullptr);
  }
  // A copy would share the registrations, and its destructor would remove them while the first
  // object was still in use. The script would also keep writing to the original's vistas.
  EnvioDelPrograma(const EnvioDelPrograma&) = delete;
  EnvioDelPrograma& operator=(const EnvioDelPrograma&) = delete;

  // The tests' SMTP server in place of the demo company's outgoing server, and the report files
  // in the program's folder, where the attachment's export finds them.
  void Servidor() {
    // smtp points into the object that correo owns and is null until this method runs. Tests that
    // read smtp therefore call Servidor first, and a second call would leave earlier copies of the
    // pointer dangling.
    correo = std::make_unique<qxtest::CorreoLocal>();
    smtp = correo->smtp.get();
  }
  int EstadoEnvioAutomatico() const { return voucher::ServiciosEnvio::Actual().EstadoEnvioAutomatico(); }
  // The tests set 1 when the mail must leave at once, and 0 when the sending window must be shown
  // so that vistas receives an entry to check.
  void FijaEstadoEnvioAutomatico(int m) { voucher::ServiciosEnvio::Actual().FijaEstadoEnvioAutomatico(m); }

  std::vector<Vista> vistas;
  std::unique_ptr<qxtest::CorreoLocal> correo;
  qxtest::ServidorSmtp* smtp = nullptr;

 private:
  // Held by reference, so the operator must outlive this object, whose destructor still uses it to
  // remove the script.
  ui::OperadorGuionado& operador_;
};

// The fixture with the saved voucher's printing, central server, credit application and save
// services replaced by recording stand-ins; the mail is the program's own.
class Posterior : public qxtest::VentanaPosterior {
 protected:
  // The members are built after the base fixture and destroyed before it. That is why envio can
  // take puesto.operador in its initialiser and still reach it in its destructor.
  qxtest::ServiciosImpresionFalso impresion;
  EnvioDelPrograma envio{puesto.operador};
  qxtest::ServiciosNubeFalso nube;
  qxtest::ServiciosSolicitudCreditoFalso solicitud;
  qxtest::ServiciosGrabacionFalsos grabacion;
};

// ---- the print after the commit ---------------------------------------------------------------

struct CasoImpresion {
  // One row of the print table: the state of the print button, the destination label, the receipt
  // request and the two settings as input, and in llamadas the exact calls expected, in order. An
  // empty list means that nothing may be printed.
  const char* nombre;
  bool toggle;
  const char* destino;
  bool recibo;
  bool modoElectronico;
  const char* lineas;  // "LineasSeparacionCapitulos"; nullptr: missing
  // Ends up as the last number of the receipt's RECIBO call: "4" gives 4, while "0" and a blank
  // setting both give -1.
  const char* items;   // "CobranzasItems"
  std::vector<const char*> llamadas;
};

// The voucher prints when the button is down, the destination is the printer and the point of sale
// is not electronic. The receipt depends on its own request instead: it still prints with the
// button up or a fiscal destination, but not at an electronic point of sale.
TEST_P(Posterior, TheCommittedVoucherAndItsReceiptPrintWithTheirSettings) {
  const std::vector<CasoImpresion> casos = {
      {"toggle on, receipt asked", true, "Destino: Impresora", true, false, "5", "4",
       {"AUX FC 0001 00000123 A 0 5", "IMPRIME FC 000100000123A", "RECIBO CBCT 0001 00000077 X 1 4",
        "IMPRIME CBCT 000100000077X"}},
      {"fiscal destination, receipt asked: only the receipt", true, "Destino: Controlador Fiscal: Epson", true, false,
       nullptr, "0", {"RECIBO CBCT 0001 00000077 X 1 -1", "IMPRIME CBCT 000100000077X"}},
      {"toggle off, receipt asked: only the receipt", false, "Destino: Impresora", true, false, "0", "",
       {"RECIBO CBCT 0001 00000077 X 1 -1", "IMPRIME CBCT 000100000077X"}},
      {"lines missing give 3", true, "Destino: Impresora", false, false, nullptr, nullptr,
       {"AUX FC 0001 00000123 A 0 3", "IMPRIME FC 000100000123A"}},
      {"lines 0 give 3", true, "Destino: Impresora", false, false, "0", nullptr,
       {"AUX FC 0001 00000123 A 0 3", "IMPRIME FC 000100000123A"}},
      {"lines blank give 3", true, "Destino: Impresora", false, false, " ", nullptr,
       {"AUX FC 0001 00000123 A 0 3", "IMPRIME FC 000100000123A"}},
      {"electronic point of sale: nothing", true, "Destino: Impresora", true, true, "5", "4", {}},
  };
  for (const CasoImpresion& c : casos) {
    SCOPED_TRACE(c.nombre);
    // All the cases run on the same window and the same recording service, so the calls are
    // cleared and each input is written again. Without that, a case would inherit the calls or
    // settings of the one before it.
    impresion.llamadas.clear();
    Cfg("LineasSeparacionCapitulos", c.lineas ? QString::fromLatin1(c.lineas) : QString());
    Cfg("CobranzasItems", c.items ? QString::fromLatin1(c.items) : QString());
    Cfg("CobranzasCopiasPorPagina", QStringLiteral("0"));
    Boton(1, c.toggle);
    qxtest::Control<QLabel>(*w, QStringLiteral("LblDestinoDefault"))->setText(QString::fromLatin1(c.destino));
    w->Totales().mImprimirRecibo = c.recibo;
    w->Inicio.ModoFacturaElectronica = c.modoElectronico;
    // A text is put in the status line first, so that finding it empty afterwards proves that the
    // print cleared it.
    qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->setText(QStringLiteral("antes"));
    w->Posterior().ImprimirCpte(kId, QStringLiteral("0001"), QStringLiteral("00000077"), QStringLiteral("X"));
    QStringList esperadas;
    for (const char* l : c.llamadas) esperadas << QString::fromLatin1(l);
    EXPECT_EQ(impresion.llamadas, esperadas);
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->text(), QString()) << "the status line ends empty";
  }
  // textos is not cleared in the loop, so it gathers the whole table. The IMPRIME lines expected
  // above add up to the same figure: 2+1+1+1+1+1+0 = 7.
  EXPECT_EQ(impresion.textos, QStringList(7, QString())) << "seven empty texts";
}

TEST_P(Posterior, WithoutPrintingTheStatusBarSaysNothingWasPrinted) {
  // The print service answers that nothing was printed, without throwing. That outcome goes to the
  // status bar with the voucher's type and id, and no box may stop the operator.
  impresion.imprime = false;
  Boton(1, true);
  qxtest::Control<QLabel>(*w, QStringLiteral("LblDestinoDefault"))->setText(QStringLiteral("Destino: Impresora"));
  w->Posterior().ImprimirCpte(kId, QString(), QString(), QString());
  EXPECT_THAT(MensajeBarra().toStdString(), HasSubstr("No se imprimio el comprobante FC 000100000123A"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << "no box: the voucher is saved";
}

TEST_P(Posterior, APrintingFailureIsIgnoredAndTheReceiptStillPrints) {
  Boton(1, true);
  w->Totales().mImprimirRecibo = true;
  impresion.alImprimir = [this] {
    // Two recorded calls are the voucher's AUX and IMPRIME, so the failure falls on the voucher's
    // own print. The receipt's two calls raise the count to 3 and 4, which leaves them free to go
    // through.
    if (impresion.llamadas.size() == 2) throw std::runtime_error("impresora apagada");
  };
  w->Posterior().ImprimirCpte(kId, QStringLiteral("0001"), QStringLiteral("00000077"), QStringLiteral("X"));
  EXPECT_THAT(impresion.llamadas.last().toStdString(), HasSubstr("IMPRIME CBCT"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// Runs the whole save instead of calling ImprimirCpte directly, which proves that the save reaches
// the print by itself. The final 3 is the value used when no separation lines are configured.
TEST_P(Posterior, TheSaveItselfPrintsAnOrdinaryVoucherAfterItsCommit) {
  Boton(1, true);
  Graba();
  EXPECT_THAT(impresion.llamadas, ElementsAre(QStringLiteral("AUX FC 0001 00000123 A 0 3"),
                                              QStringLiteral("IMPRIME FC 000100000123A")));
}

// ---- the status line --------------------------------------------------------------------------

TEST_P(Posterior, TheStatusLineBlinksAndAnEmptyTextKeepsItsCaption) {
  const QColor blanco(255, 255, 255), amarillo(255, 255, 0);
  QPalette p = qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->palette();
  // The blink swaps white and yellow according to the present colour, so the test fixes white as
  // the start. The three calls then give yellow, white and yellow, while the two empty texts leave
  // "Grabando" in place.
  p.setColor(QPalette::WindowText, blanco);
  qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->setPalette(p);
  w->Posterior().MuestraMensaje(QStringLiteral("Grabando"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->text(), QStringLiteral("Grabando"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->palette().color(QPalette::WindowText), amarillo);
  w->Posterior().MuestraMensaje(QString());
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->palette().color(QPalette::WindowText), blanco);
  w->Posterior().MuestraMensaje(QString());
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->palette().color(QPalette::WindowText), amarillo);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblDetalle"))->text(), QStringLiteral("Grabando"));
}

// ---- the order for the central server ---------------------------------------------------------

TEST_P(Posterior, AnOrderGoesToTheCentralServerOnlyInItsModeAndTheOutcomeIsTold) {
  struct Caso {
    const char* nombre;
    const char* tc;
    // envia and errorBase are the central server's scripted outcome. With envia false, errorBase
    // separates a failed sending, which is told to the operator, from a server that is not
    // configured, which passes in silence.
    bool modo, envia, errorBase;
    const char* mensaje;  // nullptr: no notice
  } casos[] = {
      {"order outside the mode", "NP", false, true, false, nullptr},
      {"invoice in the mode", "FC", true, true, false, nullptr},
      {"sent", "NP", true, true, false, "Pedido enviado a servidor central."},
      {"database error", "NP", true, false, true, "No se pudo enviar el pedido al servidor central."},
      {"nothing configured", "NP", true, false, false, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    nube.enviados.clear();
    puesto.operador.Limpiar();
    w->Inicio.EsSoloNotasPedidoCD = c.modo;
    nube.envia = c.envia;
    nube.errorBase = c.errorBase;
    w->Posterior().verificarEnvioRemoto(QString::fromLatin1(c.tc), kId);
    // An attempt is expected for an NP in the mode, whatever its outcome: the database error and
    // the unconfigured server still leave one entry in enviados. An FC in the mode or an NP
    // outside it leaves none.
    const bool envia = c.modo && QString::fromLatin1(c.tc) == QLatin1String("NP");
    EXPECT_EQ(nube.enviados.size(), envia ? 1 : 0);
    const auto cajas = puesto.operador.Mostradas();
    // With no message expected, the list of boxes must be empty, not merely lack these two texts.
    // The continue then avoids reading cajas[0], which would not exist.
    if (!c.mensaje) {
      EXPECT_TRUE(cajas.empty());
      continue;
    }
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].tipo, ui::OperadorGuionado::Tipo::MensajeTemporal);
    EXPECT_EQ(cajas[0].prompt, QString::fromLatin1(c.mensaje));
    EXPECT_EQ(cajas[0].titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(cajas[0].estilo, 64);
    EXPECT_EQ(cajas[0].segundos, 0) << "it stays until the operator closes it";
  }
}

// ---- the automatic mail -----------------------------------------------------------------------

TEST_P(Posterior, TheAutomaticMailFillsItsTemplatesFromTheSavedVoucher) {
  // The placeholders are written in mixed case here and in the message, as <periodo>, <PERIODO>
  // and <DetalleFactura>, so the test also proves that they are matched without regard to case.
  Cfg("TP_V_factAutomatica_txtAsunto", QStringLiteral("Factura <periodo> de <NOMBRE>"));
  Cfg("TP_V_factAutomatica_txtmensaje", QStringLiteral("x"),
      QStringLiteral("Periodo <PERIODO>. <DetalleFactura>. Pague por <FORMADEPAGO>"));
  Cfg("FormaDePago_UN_1", QStringLiteral("x"), QStringLiteral("transferencia"));
  ASSERT_NO_FATAL_FAILURE(envio.Servidor());
  Graba();
  // The date on screen is changed after the save so that the two sources can be told apart.
  // <PERIODO> comes from the window and gives 3-2024, without a leading zero, while
  // <DetalleFactura> comes from the stored voucher and still shows 15/01/2024.
  w->PoneCampo(QStringLiteral("FECHA"), QStringLiteral("05/03/2024"));
  ModGlobal::Estado().pAUTOCptes = true;
  envio.FijaEstadoEnvioAutomatico(1);
  Boton(5, true);
  w->Posterior().VerificaMail();
  // The automatic mode is global state that outlives the window. It is switched off right after
  // the call, before an ASSERT can leave the test early and carry the mode into the next one.
  ModGlobal::Estado().pAUTOCptes = false;
  // Sent at once, without review.
  EXPECT_TRUE(envio.vistas.empty());
  const auto mensajes = envio.smtp->Mensajes();
  ASSERT_EQ(mensajes.size(), 1u) << Mensajes();
  const QString nombre = w->TextoCampo(QStringLiteral("NOMBRE"));
  // The expected subject is put wholly in lower case and then given its capital again. A customer
  // name in capitals therefore arrives as "Factura 3-2024 de " followed by the name in small
  // letters.
  EXPECT_EQ(QString::fromUtf8(qxtest::EncabezadoMime(mensajes[0].datos, "Subject")),
            (QStringLiteral("Factura 3-2024 de ") + nombre).toLower().replace(0, 1, QStringLiteral("F")));
  const auto partes = qxtest::PartesMime(mensajes[0].datos);
  // Parts 0 and 2 are read below as the text and the attachment, so fewer than three parts must
  // end the test here and not index past the end.
  ASSERT_GE(partes.size(), 3u);
  const std::string texto = QString::fromUtf8(partes[0].cuerpo).toStdString();
  EXPECT_THAT(texto, HasSubstr("Periodo 3-2024. Fecha Cpte: 15/01/2024 Nro: 000100000123A Total: $ 242,00."));
  EXPECT_THAT(texto, HasSubstr("Pague por transferencia"));
  // Forced and not on screen: the voucher's own print is attached.
  const QString cuenta = w->TextoCampo(QStringLiteral("cuenta"));
  EXPECT_EQ(QString::fromLatin1(partes[2].archivo), cuenta + QStringLiteral("_FC1.PDF"));
  // The sending also leaves a row in v_ma_emailmov. Its status, account, type and voucher id are
  // what link the mail to the saved voucher afterwards.
  EXPECT_EQ(qxtest::TextoDe(*base, QStringLiteral("SELECT status FROM v_ma_emailmov")), QStringLiteral("OK"));
  EXPECT_EQ(qxtest::TextoDe(*base, QStringLiteral("SELECT Cuenta FROM v_ma_emailmov")), cuenta);
  EXPECT_EQ(qxtest::TextoDe(*base, QStringLiteral("SELECT TC FROM v_ma_emailmov")), QStringLiteral("FC"));
  EXPECT_EQ(qxtest::TextoDe(*base, QStringLiteral("SELECT idcomprobante FROM v_ma_emailmov")), kId);
}

TEST_P(Posterior, AMessageTemplateWithoutTheDetailDoesNotReadTheVoucher) {
  Cfg("TP_V_factAutomatica_txtAsunto", QStringLiteral("Asunto"));
  // <DETALLE> resembles the known <DETALLEFACTURA> but is not it. It must stay in the text as
  // typed and must not cause the voucher to be read.
  Cfg("TP_V_factAutomatica_txtmensaje", QStringLiteral("x"), QStringLiteral("Sin detalle <DETALLE>"));
  Encabezado();
  QStringList traza;
  ModGlobal::Estado().pAUTOCptes = true;
  Boton(5, true);
  // The statements before the sending window loads (its first reading: the user's mail account).
  bool enVentana = false;
  // The flag stays set from the first statement that names ta_usuarios, so what the sending window
  // itself reads is left out of the check. The callback refers to local variables and must be
  // removed before the test returns.
  Db().gCnn.SetStatementTrace([&](const QString& s) {
    if (s.contains(QLatin1String("ta_usuarios"), Qt::CaseInsensitive)) enVentana = true;
    if (!enVentana) traza << s;
  });
  w->Posterior().VerificaMail();
  ModGlobal::Estado().pAUTOCptes = false;
  Db().gCnn.SetStatementTrace(nullptr);
  for (const QString& s : traza) EXPECT_THAT(s.toLower().toStdString(), Not(HasSubstr("v_mv_cpte"))) << s.toStdString();
  ASSERT_EQ(envio.vistas.size(), 1u) << Mensajes();
  EXPECT_EQ(envio.vistas[0].mensaje, QStringLiteral("Sin detalle <DETALLE>"));
  EXPECT_FALSE(envio.vistas[0].chkAutomatico) << "automatic sending off";
  EXPECT_TRUE(envio.vistas[0].mostrarAntes);
}

TEST_P(Posterior, TheDetailOfAVoucherNotStoredKeepsItsPlaceholder) {
  Cfg("TP_V_factAutomatica_txtmensaje", QStringLiteral("x"), QStringLiteral("Detalle: <DETALLEFACTURA>"));
  // The id contains an apostrophe and belongs to no stored voucher. The reading must cope with the
  // quote and find no row, after which the placeholder stays and the id reaches the mail
  // unaltered.
  Encabezado(QStringLiteral("0001000009'9A"));
  ModGlobal::Estado().pAUTOCptes = true;
  Boton(5, true);
  w->Posterior().VerificaMail();
  ModGlobal::Estado().pAUTOCptes = false;
  ASSERT_EQ(envio.vistas.size(), 1u) << Mensajes();
  EXPECT_EQ(envio.vistas[0].mensaje, QStringLiteral("Detalle: <DETALLEFACTURA>"));
  EXPECT_EQ(envio.vistas[0].clave, QStringLiteral("0001000009'9A"));
}

// A forced mail shows the voucher's own subject; one by the type's mail rule (active here) the
// rule's subject before the voucher.
TEST_P(Posterior, WhoGetsTheMailAndWhetherItIsForced) {
  struct Caso {
    const char* nombre;
    // An ordinary run gives a mail with the toggle up or down, and the toggle decides whether it
    // is forced. An automatic run with the toggle up gives none, and with it down it is still
    // subject to the seller and proforma exceptions.
    bool automatico, toggle;
    const char* tipo;  // nullptr: the invoice on screen
    const char* vendedor;
    const char* solicitante;
    // The codes are compared without their surrounding blanks: " 12 " is found in "7, 12", whereas
    // 13 is not. A list of a single code, with no comma, works in the same way.
    const char* excepciones;  // seller codes
    // "SI" holds back the mail of the FP type alone; an FC under the same setting still goes out.
    const char* proformas;    // "TP_V_factAutomatica_ExceMailProf"
    int envios;
    bool forzar;
    // The address expected in the mail. An empty text means that the recipients must be those that
    // MailsContactoCpte gives for the type and account.
    const char* fijo;
  } casos[] = {
      {"ordinary run, toggle off", false, false, nullptr, "", "", "", "", 1, false, ""},
      {"automatic run, toggle off: no mail", true, false, nullptr, "", "", "", "", 0, false, ""},
      {"ordinary run, toggle on", false, true, nullptr, "", "ana@x.com", "", "", 1, true, "ana@x.com"},
      {"five characters with @: no fixed address", false, true, nullptr, "", "a@b.c", "", "", 1, true, ""},
      {"no @: no fixed address", false, true, nullptr, "", "ana.x.com", "", "", 1, true, ""},
      {"excepted seller", true, true, nullptr, " 12 ", "", "7, 12", "", 0, false, ""},
      {"seller not excepted", true, true, nullptr, "13", "", "7, 12", "", 1, true, ""},
      {"one code without a comma", true, true, nullptr, "7", "", "7", "", 0, false, ""},
      {"a blank list excepts no seller", true, true, nullptr, "", "", "", "", 1, true, ""},
      {"proforma excepted", true, true, "FP", "", "", "", "SI", 0, false, ""},
      {"invoice with proformas excepted", true, true, nullptr, "", "", "", "SI", 1, true, ""},
  };
  // Clearing BAJA puts the rule in force. The first case depends on it, since an unforced mail is
  // recognised below by the rule's subject, which begins with "Factura (".
  base->Ejecutar(QStringLiteral("UPDATE V_MA_EMAIL SET BAJA = 0 WHERE ID = 3751"));
  Encabezado();
  const QString cuenta = w->TextoCampo(QStringLiteral("cuenta"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    envio.vistas.clear();
    // With the state at 0 each mail passes through the review window, so the number of entries in
    // vistas is the number of mails. At 1 they would leave without being recorded there.
    envio.FijaEstadoEnvioAutomatico(0);
    Cfg("TP_V_factAutomatica_ExceMailVdor", QStringLiteral("x"), QString::fromLatin1(c.excepciones));
    Cfg("TP_V_factAutomatica_ExceMailProf", QString::fromLatin1(c.proformas));
    const QString tipo = c.tipo ? QString::fromLatin1(c.tipo) : QStringLiteral("FC");
    Tipo(tipo.toLatin1().constData());
    w->PoneCampo(QStringLiteral("idvendedor"), QString::fromLatin1(c.vendedor));
    w->PoneCampo(QStringLiteral("solicitante"), QString::fromLatin1(c.solicitante));
    ModGlobal::Estado().pAUTOCptes = c.automatico;
    Boton(5, c.toggle);
    w->Posterior().VerificaMail();
    ModGlobal::Estado().pAUTOCptes = false;
    ASSERT_EQ(static_cast<int>(envio.vistas.size()), c.envios) << Mensajes();
    if (c.envios == 0) continue;
    const auto& v = envio.vistas[0];
    // One comparison covers both directions: an unforced mail must begin with the rule's subject,
    // and a forced one must not.
    EXPECT_EQ(v.asunto.startsWith(QLatin1String("Factura (")), !c.forzar) << v.asunto.toStdString();
    const QString contactos = ModGlobal::MailsContactoCpte(tipo, cuenta);
    EXPECT_EQ(v.para, *c.fijo ? QString::fromLatin1(c.fijo) : contactos);
    EXPECT_EQ(v.tc, tipo);
    EXPECT_EQ(v.cuenta, cuenta);
  }
}

// ---- after the save ---------------------------------------------------------------------------

TEST_P(Posterior, AnElectronicVoucherPrintsUnderTheNumberTheSaveRecorded) {
  Encabezado();
  Tipo("EFC");
  // The saved number differs from the one on screen, 130 against 123, so the expected calls can
  // come only from IdComprobanteGrabado. They also show that an EFC is printed under the type FC.
  w->Grabacion.IdComprobanteGrabado = QStringLiteral("000100000130A");
  Cfg("LineasSeparacionCapitulos", QStringLiteral("5"));
  Boton(1, true);
  voucher::CorridaGrabar corrida;
  EXPECT_EQ(w->PosteriorGrabar(corrida), voucher::PasoGrabar::Cierre);
  EXPECT_THAT(impresion.llamadas, ElementsAre(QStringLiteral("AUX FC 0001 00000130 A 0 5"),
                                              QStringLiteral("IMPRIME FC 000100000130A")));
}

TEST_P(Posterior, WithThePrintToggleReleasedNothingPrintsAndAPointOfSaleProformaGoesTo80mm) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    // The same FP gives no print outside the point of sale and the AC80MM report inside it, so
    // neither the type nor the mode is enough alone. That report goes out even though the print
    // button is up.
    bool tpv;
    std::vector<const char*> llamadas;
  } casos[] = {
      {"electronic voucher", "EFC", false, {}},
      {"ordinary voucher", "FC", false, {}},
      {"proforma outside the point of sale", "FP", false, {}},
      {"point-of-sale proforma", "FP", true, {"REPORTE AC80MM Impresora"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    impresion.llamadas.clear();
    Tipo(c.tipo);
    w->Comprobante.EsModoTrabajoTPV = c.tpv;
    Boton(1, false);
    voucher::CorridaGrabar corrida;
    w->PosteriorGrabar(corrida);
    QStringList esperadas;
    for (const char* l : c.llamadas) esperadas << QString::fromLatin1(l);
    EXPECT_EQ(impresion.llamadas, esperadas);
  }
}

TEST_P(Posterior, ACreditApplicationIsPrintedEvenWhenItsInstalmentsFail) {
  Encabezado();
  // The instalments are made to fail before the print. The service must still have been asked for
  // 6 of them with the voucher's id and type, and the application's report must still be shown on
  // screen, filtered to this voucher.
  solicitud.genera = false;
  w->Comprobante.EsSolicitudCredito = true;
  w->Comprobante.CuotasSolicitudCredito = 6;
  voucher::CorridaGrabar corrida;
  w->PosteriorGrabar(corrida);
  EXPECT_THAT(solicitud.llamadas, ElementsAre(QStringLiteral("6 000100000123A FC")));
  EXPECT_THAT(impresion.llamadas,
              ElementsAre(QStringLiteral("AUX FC 0001 00000123 A 0 1"),
                          QStringLiteral("REPORTE Solicitud_credito Pantalla {V_MV_CPTE.TC} = 'FC' AND "
                                         "{V_MV_CPTE.IDCOMPROBANTE}='000100000123A'")));
}

TEST_P(Posterior, ASavedOrderRunsTheBlockCheckUnlessTheSaveWasRefused) {
  Tipo("NP");
  Encabezado(QStringLiteral("000100000055A"));
  // The order is stored already blocked, so the only difference between the two passes is
  // ErrorValidacion. The refused pass goes first and must not mention the block; the saved one
  // must.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, BLOQUEADA, OBSERVACIONES) VALUES "
                                "('NP', '000100000055A', '") +
                 w->TextoCampo(QStringLiteral("cuenta")) + QStringLiteral("', 1, 'markup bajo')"));
  for (const bool refusada : {true, false}) {
    SCOPED_TRACE(refusada ? "refused" : "saved");
    puesto.operador.Limpiar();
    w->Comprobante.ErrorValidacion = refusada;
    w->Entrega.GrabacionPorPedido = true;  // the order stays on screen for the second pass
    voucher::CorridaGrabar corrida;
    w->PosteriorGrabar(corrida);
    const std::string m = puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
    if (refusada) {
      EXPECT_THAT(m, Not(HasSubstr("bloqueado")));
    } else {
      EXPECT_THAT(m, HasSubstr("El comprobante ha sido bloqueado"));
    }
  }
}

TEST_P(Posterior, TheAutomaticModeHidesTheWindowAfterTheMailAndLogsItsStep) {
  ModGlobal::SetRegistroRendimientoActivo(true);
  // The performance log is written under the program's folder. Pointing that folder at the test's
  // own data keeps the file apart and lets the test read it back below.
  ModGlobal::Estado().CarpetaPrograma = puesto.CarpetaDatos();
  Encabezado();
  ModGlobal::Estado().pAUTOCptes = true;
  Boton(5, true);
  // Set beforehand so that finding it false afterwards proves that this exit releases the command.
  // Left set, it would mark the save as still running.
  w->Comando.ProcesandoComando = true;
  voucher::CorridaGrabar corrida;
  // The automatic mode leaves by Sale and not by Cierre, and so skips the preparation of the next
  // voucher. The number on screen, still 00000123, and the "omite Inicializa" line in the log
  // confirm it.
  EXPECT_EQ(w->PosteriorGrabar(corrida), voucher::PasoGrabar::Sale);
  ModGlobal::Estado().pAUTOCptes = false;
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(w->Comando.ProcesandoComando);
  EXPECT_EQ(envio.vistas.size(), 1u) << "the mail went before the window was hidden";
  EXPECT_EQ(w->TextoCampo(QStringLiteral("NUMERO")), kId.mid(4, 8)) << "no initialisation";
  QFile log(puesto.CarpetaDatos() + ModGlobal::kArchivoRendimiento);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString texto = QString::fromLatin1(log.readAll());
  EXPECT_THAT(texto.toStdString(), HasSubstr("GRABAR antes VerificaMail"));
  EXPECT_THAT(texto.toStdString(), HasSubstr("GRABAR despues VerificaMail"));
  EXPECT_THAT(texto.toStdString(), HasSubstr("GRABAR omite Inicializa post auto"));
}

TEST_P(Posterior, TheNextVoucherIsPreparedAndTheCountGrows) {
  Graba();
  voucher::CorridaGrabar corrida;
  EXPECT_EQ(w->PosteriorGrabar(corrida), voucher::PasoGrabar::Cierre);
  // PosteriorGrabar adds one for each completed save, and this count is what the restart limit is
  // compared with.
  EXPECT_EQ(w->Comando.CantidadGrabados, 1);
  EXPECT_NE(w->TextoCampo(QStringLiteral("NUMERO")), kId.mid(4, 8)) << "a new voucher";
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, Col::Codigo).trimmed(), QString()) << "empty lines";
  EXPECT_FALSE(w->isHidden());
}

TEST_P(Posterior, ThePointOfSaleModeKeepsItsDefaultCustomerAndGoesToTheQuickEntryBox) {
  // Written before the save so that the window is in the point-of-sale mode when the next voucher
  // is prepared. The ASSERT on EsModoTrabajoTPV stops the test if the setting did not take effect.
  Cfg("ModoTpv_CAJA01", QStringLiteral("P"));
  Graba();
  voucher::CorridaGrabar corrida;
  EXPECT_EQ(w->PosteriorGrabar(corrida), voucher::PasoGrabar::Cierre);
  ASSERT_TRUE(w->Comprobante.EsModoTrabajoTPV);
  EXPECT_NE(w->TextoCampo(QStringLiteral("NUMERO")), kId.mid(4, 8));
  EXPECT_FALSE(vb::Trim(w->TextoCampo(QStringLiteral("CUENTA"))).isEmpty());
  // Pending events are run first, so that a focus change still waiting in the queue has happened
  // before the focused control is compared.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtAux1"))) << Mensajes();
}

TEST_P(Posterior, AfterTheConfiguredNumberOfSavesTheProgramRestartsWithItsParametersOnStandardInput) {
  // The launcher records each request and starts no process, which lets the test inspect the
  // program, arguments and input that the new copy would have received.
  auto lanzador = std::make_shared<shell::RecordingLauncher>();
  shell::Services::Actual().SetLauncher(lanzador);
  w->Inicio.gLineaDeComando = kParametros;
  // With a limit of 2, the first save takes the count to 1 and the window carries on. The second
  // takes it to 2, and the restart follows.
  w->Inicio.LimiteMemFac = 2;
  voucher::CorridaGrabar corrida;
  Graba(QStringLiteral("000100000123A"));
  EXPECT_EQ(w->PosteriorGrabar(corrida), voucher::PasoGrabar::Cierre);
  EXPECT_TRUE(lanzador->requests.empty()) << "the first save does not restart";
  Graba(QStringLiteral("000100000124A"));
  // The window stands alone: its unload ends this copy of the program.
  EXPECT_THROW(w->PosteriorGrabar(corrida), ui::FinDelPrograma);
  EXPECT_EQ(puesto.terminacion.Veces(), 1);
  ASSERT_EQ(lanzador->requests.size(), 1u);
  const shell::LaunchRequest& r = lanzador->requests[0];
  EXPECT_EQ(r.program, puesto.CarpetaPrograma() + QStringLiteral("QX_CARGAVTA"));
  // The single "-" tells the new copy to read its parameters from standard input. Arguments can be
  // seen in the system's process list, so the password must not travel among them.
  EXPECT_THAT(r.arguments, ElementsAre(QStringLiteral("-")));
  for (const QString& a : r.arguments) EXPECT_THAT(a.toStdString(), Not(HasSubstr("Password")));
  EXPECT_EQ(QString::fromUtf8(r.standardInput), kParametros);
  // This copy must not wait for the new one, because it ends itself right after the launch.
  EXPECT_FALSE(r.wait);
  // The new copy reads them as the program reads its own at start, not as a command line.
  QBuffer entrada;
  entrada.setData(r.standardInput);
  ASSERT_TRUE(entrada.open(QIODevice::ReadOnly));
  const ModGlobal::ParametrosPrograma leidos =
      ModGlobal::ParametrosDelPrograma(r.arguments, QProcessEnvironment(), &entrada);
  EXPECT_EQ(leidos.origen, session::OrigenParametros::EntradaEstandar);
  EXPECT_EQ(leidos.texto.trimmed(), kParametros.trimmed());
}

TEST_P(Posterior, AProgramStartedWithoutParametersRestartsWithoutArgumentsOrInput) {
  auto lanzador = std::make_shared<shell::RecordingLauncher>();
  shell::Services::Actual().SetLauncher(lanzador);
  // With no parameters to hand over, the "-" must be absent as well: it would send the new copy to
  // read an empty input.
  w->Inicio.gLineaDeComando.clear();
  w->Inicio.LimiteMemFac = 1;
  // This flag separates the two endings: here PosteriorGrabar returns Cierre with the window
  // hidden and no termination, where a window standing alone throws ui::FinDelPrograma.
  w->Inicio.pLlamadaInterna = true;  // a caller's window is hidden by its unload, not ended
  Encabezado();
  voucher::CorridaGrabar corrida;
  EXPECT_EQ(w->PosteriorGrabar(corrida), voucher::PasoGrabar::Cierre);
  ASSERT_EQ(lanzador->requests.size(), 1u);
  EXPECT_TRUE(lanzador->requests[0].arguments.isEmpty());
  EXPECT_TRUE(lanzador->requests[0].standardInput.isEmpty()) << "it asks for the connection and login itself";
  EXPECT_TRUE(w->isHidden());
  EXPECT_EQ(puesto.terminacion.Veces(), 0);
}

TEST_P(Posterior, ARestartThatCannotStartKeepsThisCopyOpen) {
  auto lanzador = std::make_shared<shell::RecordingLauncher>();
  // The launch is requested but reported as not started. Ending this copy then would leave the
  // operator with no program at all, so it stays open and the status bar tells of the failure.
  lanzador->answer.started = false;
  shell::Services::Actual().SetLauncher(lanzador);
  w->Inicio.gLineaDeComando = kParametros;
  w->Inicio.LimiteMemFac = 1;
  Encabezado();
  voucher::CorridaGrabar corrida;
  EXPECT_EQ(w->PosteriorGrabar(corrida), voucher::PasoGrabar::Cierre);
  EXPECT_EQ(lanzador->requests.size(), 1u);
  EXPECT_EQ(puesto.terminacion.Veces(), 0);
  EXPECT_FALSE(w->isHidden());
  EXPECT_THAT(MensajeBarra().toStdString(), HasSubstr("No se pudo reiniciar"));
  // The failure is reported while the parameters are at hand, so the error log is searched for the
  // password contained in kParametros.
  EXPECT_THAT(puesto.LogErrores().toStdString(), Not(HasSubstr("secreto")));
}

TEST_P(Posterior, WithoutALimitTheProgramNeverRestarts) {
  auto lanzador = std::make_shared<shell::RecordingLauncher>();
  shell::Services::Actual().SetLauncher(lanzador);
  Encabezado();
  // LimiteMemFac is left as the window sets it. Three saves raise the count to 3 without a launch
  // request, so counting alone does not cause a restart.
  for (int i = 0; i < 3; ++i) {
    voucher::CorridaGrabar corrida;
    w->PosteriorGrabar(corrida);
  }
  EXPECT_EQ(w->Comando.CantidadGrabados, 3);
  EXPECT_TRUE(lanzador->requests.empty());
}

// Each test above runs once for every engine in kMotores, so what it expects of the database must
// hold on all of them.
INSTANTIATE_TEST_SUITE_P(Motores, Posterior, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
