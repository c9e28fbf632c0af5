// What the operator leaves in the voucher window is there again at the next start, in the program
// as a user starts it on the demo company and both engines: the window's storing pass (the one its
// unload runs) keeps, for the user, the bar-code switch, the header boxes under the name of their
// control array and the window's place and size, never the account; the next start of the same
// user shows them back (the window's size also when the grid's cell editor, which takes the data
// field of the column it edits, was last in the window's controls with another one); the cash
// withdrawal keeps its print choices.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "cash/widgets/FrmSalidaCaja.h"
#include "common/forms/widgets/UltimosValoresQt.h"
#include "voucher/form/DemoAMano.h"

namespace {

class UltimosValores : public qxtest::DemoAMano {
 protected:
  QString Guardado(const char* nombre, const char* propiedad, const char* dataField = "") const {
    return Texto(QStringLiteral("SELECT VALOR FROM TA_CONFIG_FORM WHERE FORMULARIO = 'FrmMvVentas' AND USUARIO = 'MOSTRADOR' "
                                "AND NOMBRE = '%1' AND PROPIEDAD = '%2' AND COALESCE(DATAFIELD, '') = '%3'")
                     .arg(QLatin1String(nombre), QLatin1String(propiedad), QLatin1String(dataField)));
  }
};

TEST_P(UltimosValores, TheWindowComesBackAsTheUserLeftItWithoutTheAccount) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  // The switch lies on the article lines' page, open once the header is done.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {}));
  QCheckBox* barras = qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkCodigoBarra"));
  const bool antes = barras->isChecked();
  barras->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  Pulsa(Qt::Key_Space, QStringLiteral(" "));
  ASSERT_NE(barras->isChecked(), antes) << "Space switches it";
  w->setGeometry(QRect(QPoint(40, 30), QSize(900, 600)));
  QApplication::processEvents();
  const QRect marco = w->geometry();
  const QString domicilio = Campo("DOMICILIO");
  ASSERT_FALSE(domicilio.isEmpty());

  ModGlobal::GuardaUltimosValoresDB(w.get());
  EXPECT_EQ(Guardado("ChkCodigoBarra", "Value"), antes ? QStringLiteral("0") : QStringLiteral("1"));
  EXPECT_EQ(Guardado("TXTFIELDS", "Text", "DOMICILIO"), domicilio.trimmed()) << "the header box under its array's name";
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TA_CONFIG_FORM WHERE DATAFIELD = 'CUENTA'"), 0) << "the account is not kept";
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM TA_CONFIG_FORM WHERE NOMBRE LIKE 'TXTFIELDS(%'"), 0);
  EXPECT_EQ(Guardado("FrmMvVentas", "Width"), QString::number(marco.width() * 15));
  EXPECT_EQ(Guardado("FrmMvVentas", "Height"), QString::number(marco.height() * 15));

  // The next start of the same user.
  qxtest::CierraProgramaDemo(w);
  app::RegistraServicios();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Inicia());
  barras = qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkCodigoBarra"));
  EXPECT_NE(barras->isChecked(), antes);
  EXPECT_EQ(w->geometry().size(), marco.size());
  EXPECT_NE(Campo("CUENTA").trimmed(), QStringLiteral("2102"));
}

// The cash withdrawal that Ctrl+P opens keeps its print choices for the user: "Hoja A4/Carta"
// ticked and "Pantalla" chosen with the keys are there again when the window opens the next time.
TEST_P(UltimosValores, TheCashWithdrawalKeepsItsPrintChoices) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  struct Vista {
    bool a4 = false, pantalla = false;
  };
  std::vector<Vista> vistas;
  puesto.operador.GuionModal(QStringLiteral("FrmSalidaCaja"), [&](QObject* v) {
    return Modal(v, QStringLiteral("salida"), [&] {
      auto* d = static_cast<cash::FrmSalidaCaja*>(v);
      vistas.push_back({d->ChkImprimir->isChecked(), d->Optdonde[0]->isChecked()});
      if (vistas.size() > 1) return;
      d->ChkImprimir->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
      d->Optdonde[0]->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
    });
  });
  for (int vez = 0; vez < 2; ++vez) {
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_P, Qt::ControlModifier);
  }
  ASSERT_EQ(vistas.size(), 2u) << Mensajes();
  EXPECT_FALSE(vistas[0].a4);
  EXPECT_FALSE(vistas[0].pantalla) << "the printer is the first choice";
  EXPECT_TRUE(vistas[1].a4);
  EXPECT_TRUE(vistas[1].pantalla);
  EXPECT_EQ(Texto(QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'GOUR_IMPRIMIRSALIDACAJA'")),
            QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Motores, UltimosValores, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
