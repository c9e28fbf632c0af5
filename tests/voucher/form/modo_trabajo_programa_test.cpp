// The work mode of the workstation in the program as the counter user sets it on the demo
// company, on both engines: with an invoice half typed, the voucher window's menu "Operaciones",
// "Configurar modo de trabajo" opens the window; the operator chooses the point-of-sale mode, the
// delivery note as the habitual voucher type (after the ticket) and the 80 mm print format with
// the keys, and accepts. The workstation's keys are stored, the window works in point-of-sale mode
// at once (its screen without the loading bar, the voucher being typed kept), and the program
// started again asks for its operating date and proposes the delivery note. The same window
// cancelled first writes nothing and leaves the voucher as it was.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "cash/widgets/FrmFhOperativa.h"
#include "cash/widgets/frmModoTrabajo.h"
#include "support/MenuDeVentana.h"
#include "voucher/form/DemoAMano.h"

namespace {

class ModoTrabajoPrograma : public qxtest::DemoAMano {
 protected:
  // Space on a control given the focus: an option chosen, a button pressed.
  static void Elige(QWidget* control) {
    control->setFocus();
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
  }
  // The menu item clicked; the window it opens worked by `guion` (with the window, whether shown).
  void AbreModo(const std::function<void(cash::frmModoTrabajo&)>& guion) {
    mostrada = false;
    puesto.operador.GuionModal(QStringLiteral("frmModoTrabajo"), [this, guion](QObject* v) {
      auto* d = dynamic_cast<cash::frmModoTrabajo*>(v);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      mostrada = true;
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      guion(*d);
      if (d->isVisible()) d->hide();
      QApplication::setActiveWindow(w.get());
      QApplication::processEvents();
      return 0;
    });
    QAction* item = qxtest::ItemMenu(*w, QStringLiteral("Mnu_mododetrabajo"));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->text(), QStringLiteral("Configurar modo de trabajo"));
    item->trigger();  // a click on the menu item
    QApplication::processEvents();
    ASSERT_TRUE(mostrada);
  }
  QString Clave(const QString& clave) const {
    return Texto(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = '%1'").arg(clave.toUpper()));
  }
  QString TipoElegido() const {
    return qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->currentText().section(QLatin1Char(' '), -1);
  }
  bool mostrada = false;
};

TEST_P(ModoTrabajoPrograma, ThePointOfSaleModeChosenFromTheMenuHoldsAtOnceAndAtTheNextStart) {
  const QString pc = cash::frmModoTrabajo::NombrePuesto();
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QStringList lineas = Lineas();
  ASSERT_FALSE(lineas.isEmpty());

  // Cancelled: nothing written, the voucher as it was.
  ASSERT_NO_FATAL_FAILURE(AbreModo([](cash::frmModoTrabajo& d) {
    Elige(d.optmodo[0]);
    Elige(d.cmdCancelar);
  }));
  EXPECT_EQ(Clave(QStringLiteral("ModoTpv_") + pc), QString());
  EXPECT_EQ(Lineas(), lineas);
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));

  // Accepted: point of sale, the ticket, 80 mm.
  ASSERT_TRUE(qxtest::Control<QWidget>(*w, QStringLiteral("TbrCargaCpte"))->isVisible());
  QString etiqueta;
  ASSERT_NO_FATAL_FAILURE(AbreModo([&etiqueta](cash::frmModoTrabajo& d) {
    etiqueta = d.lblcfggral->text();
    EXPECT_TRUE(d.optmodo[0]->isChecked()) << "the options as the cancelled opening left them";
    Elige(d.OptTC2[0]);
    EXPECT_EQ(d.txtCpteDef->text(), QStringLiteral("TK"));
    Elige(d.OptTC2[3]);
    EXPECT_EQ(d.txtCpteDef->text(), QStringLiteral("RM"));
    Elige(d.Opt80);
    Elige(d.cmdAceptar);
  }));
  EXPECT_EQ(etiqueta, QStringLiteral("Configuración General Modo : NORMAL"));
  EXPECT_EQ(Clave(QStringLiteral("ModoTpv_") + pc), QStringLiteral("P"));
  EXPECT_EQ(Clave(pc + QStringLiteral("_GOUR_CPTE_PC")), QStringLiteral("RM"));
  EXPECT_TRUE(Clave(pc + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA")).endsWith(QStringLiteral("RPTS_EFACTURA80MM\\")) ||
              Clave(pc + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA")).endsWith(QStringLiteral("RPTS_EFACTURA80MM/")))
      << Clave(pc + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA")).toStdString();
  EXPECT_TRUE(w->Comprobante.EsModoTrabajoTPV) << "the window works in point-of-sale mode at once";
  EXPECT_FALSE(qxtest::Control<QWidget>(*w, QStringLiteral("TbrCargaCpte"))->isVisible())
      << "the point-of-sale screen shows no loading bar";
  EXPECT_EQ(Lineas(), lineas) << "the voucher being typed stays";

  // The next start on this workstation asks for the operating date (the proposal taken with Enter
  // and the accept) and proposes the delivery note, in point-of-sale mode.
  int fechas = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmFhOperativa"), [&fechas](QObject* v) {
    auto* d = dynamic_cast<cash::FrmFhOperativa*>(v);
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    ++fechas;
    d->show();
    QApplication::setActiveWindow(d);
    d->txtFields[0]->setFocus();
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    if (d->isVisible()) qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  EXPECT_EQ(fechas, 1) << "a point-of-sale workstation asks for its operating date at start-up";
  EXPECT_FALSE(ModGlobal::Estado().FechaOperativaActual.isEmpty());
  EXPECT_EQ(TipoElegido(), QStringLiteral("RM"));
  EXPECT_TRUE(w->Comprobante.EsModoTrabajoTPV);
}

INSTANTIATE_TEST_SUITE_P(Motores, ModoTrabajoPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
