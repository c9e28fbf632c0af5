// The filters of an invoice on a supplier's behalf (FrmCuentayOrden) offscreen, in the program
// started on the demo company of either engine: fields typed with real keys, F2, F5 and Esc, the
// date check, the texts handed back, the field colours and the lookups of the field that had the
// focus last (the date chooser, the supplier and rubro lists closed without a choice).
#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "lookup/Lib_ClsCons3.h"
#include "platform/ui/MsgBox.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmCuentayOrden.h"

namespace {

using voucher::FrmCuentayOrden;

enum { kDesde = 0, kHasta, kRubros, kProveedor, kUNegocio, kFamilia };

class CuentaOrdenDialogo : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
    puesto.operador.Limpiar();
    Abre();
  }
  void TearDown() override {
    f.reset();
    ProgramaDemo::TearDown();
  }
  void Abre() {
    f = std::make_unique<FrmCuentayOrden>();
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
  }
  // A click on the field, then the text typed with its keys.
  void Escribe(int campo, const QString& texto) {
    QApplication::setActiveWindow(f.get());
    f->txtFields[campo]->setFocus();
    QApplication::processEvents();
    qxtest::Teclea(texto);
  }
  void Tecla(int tecla) { qxtest::Pulsa(tecla); }
  std::unique_ptr<FrmCuentayOrden> f;
};

TEST_P(CuentaOrdenDialogo, F2HandsBackTheSixFieldsTheFamiliesWithoutBlanks) {
  Escribe(kDesde, QStringLiteral("01/06/2026"));
  Escribe(kHasta, QStringLiteral("15-06-2026"));  // the date box turns "-" into "/"
  Escribe(kRubros, QStringLiteral(" 1, 2"));
  Escribe(kProveedor, QStringLiteral("3129"));
  Escribe(kUNegocio, QStringLiteral("1"));
  Escribe(kFamilia, QStringLiteral("10, 20"));
  Tecla(Qt::Key_F2);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->FDesde, QStringLiteral("01/06/2026"));
  EXPECT_EQ(f->FHasta, QStringLiteral("15/06/2026"));
  EXPECT_EQ(f->Rubros, QStringLiteral(" 1, 2"));
  EXPECT_EQ(f->Proveedor, QStringLiteral("3129"));
  EXPECT_EQ(f->UNegocio, QStringLiteral("1"));
  EXPECT_EQ(f->Familia, QStringLiteral("10,20"));
}

// Both dates must be dates (a from-date after the to-date is one); Esc then gives empty dates
// although the failed F2 had copied the other fields.
TEST_P(CuentaOrdenDialogo, WithoutTwoDatesTheDialogStaysAndEscEmptiesTheDates) {
  Escribe(kDesde, QStringLiteral("01/06/2026"));
  Escribe(kProveedor, QStringLiteral("3129"));
  Tecla(Qt::Key_F2);
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
  const auto aviso = puesto.operador.Mostradas().at(0);
  EXPECT_EQ(aviso.prompt, QStringLiteral("Debe ingresar un formato de fecha válido!!!"));
  EXPECT_EQ(aviso.titulo, QStringLiteral("Aviso al Usuario"));
  EXPECT_EQ(aviso.icono, ui::vbInformation);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->txtFields[kDesde]->text(), QStringLiteral("01/06/2026"));
  Tecla(Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(f->FDesde.isEmpty());
  EXPECT_TRUE(f->FHasta.isEmpty());
  EXPECT_EQ(f->Proveedor, QStringLiteral("3129"));

  puesto.operador.Limpiar();
  Abre();
  Escribe(kDesde, QStringLiteral("30/06/2026"));
  Escribe(kHasta, QStringLiteral("01/06/2026"));
  f->cmdAceptar->click();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_FALSE(f->isVisible());
}

TEST_P(CuentaOrdenDialogo, TheFocusedFieldIsCyanAndSelectedAndLeftWhite) {
  f->txtFields[kProveedor]->setText(QStringLiteral("3129"));
  f->txtFields[kProveedor]->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f->CampoActual, f->txtFields[kProveedor]);
  EXPECT_THAT(f->txtFields[kProveedor]->styleSheet().toStdString(), testing::HasSubstr("rgb(0, 255, 255)"));
  EXPECT_EQ(f->txtFields[kProveedor]->selectedText(), QStringLiteral("3129"));
  Tecla(Qt::Key_Return);  // Enter goes on to the next field
  EXPECT_EQ(QApplication::focusWidget(), f->txtFields[kUNegocio]);
  EXPECT_THAT(f->txtFields[kProveedor]->styleSheet().toStdString(), testing::HasSubstr("rgb(255, 255, 255)"));
}

// F5 acts on the field that had the focus last: nothing before any had it; the date chooser
// fills a date field; the supplier list closed without a choice empties the supplier, the rubro
// list closed so keeps the rubros. Each lookup ends as the field's Enter does.
TEST_P(CuentaOrdenDialogo, F5LooksUpForTheLastFocusedField) {
  f->cmdAceptar->setFocus();
  QApplication::processEvents();
  Tecla(Qt::Key_F5);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());

  puesto.operador.ResponderInputBox(QStringLiteral("20/06/2026"));
  Escribe(kHasta, QString());
  Tecla(Qt::Key_F5);
  EXPECT_EQ(f->txtFields[kHasta]->text(), QStringLiteral("20/06/2026"));
  EXPECT_EQ(QApplication::focusWidget(), f->txtFields[kRubros]);

  QStringList listas;
  // The operator closes each list with Esc.
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* v) {
    listas << lookup::Lib_ClsCons3::Actual().UltimaSentencia();
    auto* lista = qobject_cast<QWidget*>(v);
    EXPECT_NE(lista, nullptr);
    if (!lista) return 0;
    lista->show();
    QApplication::setActiveWindow(lista);
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Escape);
    lista->hide();
    return 0;
  });
  Escribe(kProveedor, QStringLiteral("9999"));
  Tecla(Qt::Key_F5);
  EXPECT_TRUE(f->txtFields[kProveedor]->text().isEmpty());
  Escribe(kRubros, QStringLiteral("1,2"));
  Tecla(Qt::Key_F5);
  EXPECT_EQ(f->txtFields[kRubros]->text(), QStringLiteral("1,2"));
  ASSERT_EQ(listas.size(), 2) << Mensajes();
  EXPECT_THAT(listas[0].toUpper().toStdString(), testing::HasSubstr("VT_PROVEEDORES"));
  EXPECT_THAT(listas[1].toUpper().toStdString(), testing::HasSubstr("V_TA_RUBROS"));
}

INSTANTIATE_TEST_SUITE_P(Motores, CuentaOrdenDialogo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
