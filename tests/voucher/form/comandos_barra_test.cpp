// The side bar's other commands on the demo company, both engines: CANCELAR asks before it drops
// the voucher, the cancel password guards invoices with an amount (CANCELAR and CERRAR), the print
// and share check items reach the print toolbar, a tag of no command only ends the command, and a
// failure inside a command goes to the common error dialog, whose answer decides.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLineEdit>

#include "common/forms/widgets/MsgBoxTemporal.h"
#include "support/ControlesVentana.h"
#include "controls/widgets/UtilTql.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Error.h"
#include "session/ModGlobal.h"
#include "support/ServiciosComprobanteFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/LecturaInicio.h"
#include "voucher/form/VentanaDemo.h"

namespace Col = ::ColArticulos;
using ::testing::HasSubstr;

namespace {

const QString kAbandonar = QStringLiteral("Realmente desea abandonar la carga de datos?");

// An autosave whose archive fails as many times as told, with the error number told.
class AutosaveQueFalla : public qxtest::AutosaveFalso {
 public:
  void ArchivaAutosave(const QString& motivo) override {
    if (fallos > 0) {
      --fallos;
      throw vb::VbError(numero, QStringLiteral("archivo ocupado"));
    }
    AutosaveFalso::ArchivaAutosave(motivo);
  }
  int fallos = 0;
  int numero = 75;
};

class ComandosBarra : public qxtest::CargaDemo {
 protected:
  void SetUp() override {
    CargaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    voucher::ServiciosAutoguardado::Instalar(autosave.get());
    // The voucher table the window's start names (the fixture's window is made directly).
    w->Inicio.TablaCpte = QStringLiteral("V_MV_CPTE");
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0002"));
    w->PoneCampo(QStringLiteral("NUMERO"), QStringLiteral("00000025"));
    // A line on screen and its total, as the totals left them.
    w->MSFlexGrid2->SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
    w->MSFlexGrid2->SetTextMatrix(1, Col::Descripcion, QStringLiteral("LINEA"));
    w->Totales().mTotal = vb::Currency(1250);
  }
  void Comando(const char* tag) {
    QString t = QString::fromLatin1(tag);
    w->UtilTql1_click(t);
    QApplication::processEvents();
  }
  bool LineaEnPantalla() const { return w->MSFlexGrid2->TextMatrix(1, Col::Codigo) == QStringLiteral("1"); }
  // The password dialog answered with the text, accepted or cancelled.
  void Clave(const QString& texto, bool acepta) {
    puesto.operador.GuionModal(QStringLiteral("FrmInputContrasenia"), [texto, acepta](QObject* o) {
      auto* d = qobject_cast<forms::FrmInputContrasenia*>(o);
      EXPECT_TRUE(d->ImgCandado->isVisibleTo(d));
      EXPECT_TRUE(d->txtfields->text().isEmpty());
      d->txtfields->setText(texto);
      if (acepta) {
        d->CmdAceptar_Click();
      } else {
        d->CmdCancelar_Click();
      }
      return acepta ? 1 : 0;
    });
  }
  void Listo() {
    EXPECT_FALSE(w->Comando.ProcesandoComando);
    EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled());
    EXPECT_TRUE(w->Comando.KeyPreview);
  }

  std::shared_ptr<AutosaveQueFalla> autosave = std::make_shared<AutosaveQueFalla>();
};

TEST_P(ComandosBarra, CancelAsksFirstAndNoKeepsTheVoucher) {
  puesto.operador.ResponderMsgBox(ui::vbNo, kAbandonar);
  Comando("CANCELAR");
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
  EXPECT_EQ(puesto.operador.Ultima().estilo, 292);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador"));
  EXPECT_TRUE(LineaEnPantalla());
  EXPECT_FALSE(w->Inicio.pCancelar);
  EXPECT_TRUE(autosave->archivados.isEmpty());
  Listo();

  // Granted: the window's cursor on its voucher table is opened again for the new voucher.
  ASSERT_NE(w->Inicio.RsCpte.State(), ado::adStateOpen);
  puesto.operador.ResponderMsgBox(ui::vbYes, kAbandonar);
  Comando("CANCELAR");
  EXPECT_FALSE(LineaEnPantalla()) << "a new voucher";
  EXPECT_TRUE(w->Inicio.pCancelar);
  EXPECT_EQ(autosave->archivados, QStringList(2, QString())) << "an unsaved voucher is archived without its key";
  EXPECT_EQ(w->Inicio.RsCpte.State(), ado::adStateOpen);
  EXPECT_FALSE(w->Inicio.RsCpte.Eof()) << "the demo's vouchers";
  Listo();
}

// With a cancel password, an invoice with an amount needs it (blanks and letter case aside); a
// delivery note or a voucher of no amount does not.
TEST_P(ComandosBarra, TheCancelPasswordGuardsInvoicesWithAnAmount) {
  w->Comprobante.ClaveCancelarTPV = QStringLiteral("Secreta");
  Clave(QStringLiteral("otra"), true);
  Comando("CANCELAR");
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE")});
  EXPECT_EQ(puesto.operador.Ultima().estilo, 16);
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("ATENCION"));
  EXPECT_TRUE(LineaEnPantalla());
  EXPECT_FALSE(w->Inicio.pCancelar);

  puesto.operador.Limpiar();
  Clave(QStringLiteral("x"), false);
  Comando("CANCELAR");
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
  EXPECT_TRUE(LineaEnPantalla());
  EXPECT_FALSE(w->Inicio.pCancelar);

  // Closing is refused the same way, through the error flag the close query reads.
  Clave(QStringLiteral("otra"), true);
  Comando("CERRAR");
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(w->isVisible());
  Listo();

  puesto.operador.Limpiar();
  Clave(QStringLiteral("  SECRETA "), true);
  Comando("CANCELAR");
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << "no question after the password";
  EXPECT_FALSE(LineaEnPantalla());
  EXPECT_TRUE(w->Inicio.pCancelar);
  Listo();
}

TEST_P(ComandosBarra, NoPasswordForADeliveryNoteOrAVoucherOfNoAmount) {
  w->Comprobante.ClaveCancelarTPV = QStringLiteral("Secreta");
  w->Totales().mTotal = vb::Currency();
  puesto.operador.ResponderMsgBox(ui::vbNo, kAbandonar);
  Comando("CANCELAR");
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{kAbandonar});
  w->Totales().mTotal = vb::Currency(1250);
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setItemText(0, voucher::EntradaTC(QStringLiteral("Remito"), QStringLiteral("RM")));
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbNo, kAbandonar);
  Comando("CANCELAR");
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{kAbandonar});
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).empty());
}

// The print and share items set buttons 1 and 5 of the print toolbar; a tag of no command only
// runs the end step.
TEST_P(ComandosBarra, ThePrintAndShareItemsAndAnUnknownTag) {
  qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetImpresoraChecked(true);
  Comando("Impresora");
  EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(1).Value(), 1);
  qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetImpresoraChecked(false);
  Comando("IMPRESORA");
  EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(1).Value(), 0);
  qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetCompartirCheckable(true);
  qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->SetCompartirChecked(true);
  Comando("compartir");
  EXPECT_EQ(qxtest::Barra(*w, QStringLiteral("TbarImp"))->Buttons(5).Value(), 1);
  w->HabilitaGrabar(false);
  Comando("REPORTE");
  EXPECT_TRUE(LineaEnPantalla());
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
  Listo();
}

// A failure inside a command: error 5 goes on without a word; another shows the common error
// dialog with the routine's name: Retry runs the step again, Abort unlocks and ends the command.
TEST_P(ComandosBarra, AFailureGoesToTheCommonErrorDialog) {
  autosave->numero = 5;
  autosave->fallos = 1;
  puesto.operador.ResponderMsgBox(ui::vbYes, kAbandonar);
  Comando("CANCELAR");
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{kAbandonar}) << "no dialog for error 5";
  Listo();

  for (int respuesta : {int(ui::vbRetry), int(ui::vbAbort)}) {
    SCOPED_TRACE(respuesta);
    w->MSFlexGrid2->SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
    autosave->numero = 75;
    autosave->fallos = 1;
    autosave->archivados.clear();
    puesto.operador.Limpiar();
    puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
      return c.prompt == kAbandonar ? static_cast<int>(ui::vbYes) : respuesta;
    });
    Comando("CANCELAR");
    ASSERT_EQ(puesto.operador.Mostradas().size(), 2u) << puesto.operador.Mensajes().join(" | ").toStdString();
    const auto error = puesto.operador.Mostradas()[1];
    EXPECT_THAT(error.titulo.toStdString(), HasSubstr("UtilTql1_click"));
    EXPECT_THAT(error.prompt.toStdString(), HasSubstr("archivo ocupado"));
    if (respuesta == ui::vbRetry) {
      EXPECT_EQ(autosave->archivados.size(), 2) << "the failed archive ran again, then the second one";
    } else {
      EXPECT_TRUE(autosave->archivados.isEmpty()) << "the rest of the command skipped";
    }
    Listo();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ComandosBarra, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
