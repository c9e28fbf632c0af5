// The load filter dialog offscreen: codes typed with real keys into its boxes, the conditions it
// hands back (each typed item a quoted literal, the form numbers checked), the proposal and
// cancel buttons, and the special mode of the order-taking forms.
#include <gmock/gmock.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "session/ModGlobal.h"
#include "support/Puesto.h"
#include "voucher/form/widgets/FrmFiltrosCarga.h"

namespace {

using voucher::FrmFiltrosCarga;

// Holds a dialog that is built but not yet shown, so a test can set its inputs before Muestra. A
// test that needs another run puts a new dialog in f, since the outputs and texts of the last run
// stay in the old one.
class FiltrosCarga : public ::testing::Test {
 protected:
  void SetUp() override {
    // Boxes with no scripted answer take the default one, so the refusal prompt of the special
    // mode does not wait for a reply.
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    f = std::make_unique<FrmFiltrosCarga>();
  }
  // The events are processed so that the dialog is up before keys are sent to it.
  void Muestra() {
    f->show();
    QApplication::processEvents();
  }
  // Types the text into the box as the operator does.
  void Escribe(int caja, const QString& texto) {
    // The index picks the box: 0 families, 1 brands, 2 suppliers, 3 rubros, 4 the special form
    // numbers.
    QLineEdit* e = f->txtFields[caja];
    e->setFocus();
    QApplication::processEvents();
    for (QChar c : texto) {
      // Qt's key codes for letters are those of the capitals, so the code is raised to upper case
      // while the text, which the box inserts, keeps the typed character.
      QKeyEvent pulsa(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(e, &pulsa);
    }
  }
  // Declared before f, so it is built first and destroyed last.
  qxtest::Puesto puesto;
  std::unique_ptr<FrmFiltrosCarga> f;
};

TEST_F(FiltrosCarga, EachFilledBoxGivesItsConditionWithQuotedItems) {
  struct Caso {
    QString familias, marcas, proveedores, rubros;
    bool sinComodato;
    QStringList clausulas;
  };
  const QString comodato = QStringLiteral("(EnComodato = 0 or EnComodato is null)");
  // Conditions come in box order with the EnComodato one last. Blanks survive in the brand and
  // rubro items (" 3,7" gives ' 3' and '7') but not in the family ones. A quote inside an item is
  // doubled, so the last row stays one literal: '01'')or1=1--'.
  const Caso casos[] = {
      {"", "", "", "", false, {}},
      {"", "", "", "", true, {comodato}},
      {"01, 02", "", "", "", false, {"idfamilia in ('01','02')"}},
      {"", " 3,7", "", "", false, {"ltrim(IdTipo) in (' 3','7')"}},
      {"", "", "2001", " 5", true, {"CUENTAPROVEEDOR in ('2001')", "ltrim(IdRubro) in (' 5')", comodato}},
      {"01", "", "O'BRIEN", "", false, {"idfamilia in ('01')", "CUENTAPROVEEDOR in ('O''BRIEN')"}},
      {"01') or 1=1 --", "", "", "", false, {"idfamilia in ('01'')or1=1--')"}},
  };
  for (const Caso& c : casos) {
    f = std::make_unique<FrmFiltrosCarga>();
    f->SinComodato = c.sinComodato;
    Muestra();
    Escribe(0, c.familias);
    Escribe(1, c.marcas);
    Escribe(2, c.proveedores);
    Escribe(3, c.rubros);
    f->cmdAceptar->click();
    EXPECT_FALSE(f->Cancelar);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->Clausulas, c.clausulas) << c.familias.toStdString();
    // Where follows from Clausulas: joined with " and ", with a blank at both ends, and wholly
    // empty when there is no condition. The parentheses around the EnComodato pair keep its "or"
    // inside that chain.
    const QString where =
        c.clausulas.isEmpty() ? QString() : QStringLiteral(" where ") + c.clausulas.join(QStringLiteral(" and ")) + QStringLiteral(" ");
    EXPECT_EQ(f->Where, where);
  }
}

TEST_F(FiltrosCarga, TheFamilyBoxLosesItsBlanksAndTheRubroColumnIsTheCallers) {
  // Replaces IdRubro, the column the previous test gets without setting one.
  f->ColumnaRubro = QStringLiteral("RUBRO");
  Muestra();
  Escribe(0, QStringLiteral("01, 02 ,03"));
  Escribe(3, QStringLiteral("9"));
  f->cmdAceptar->click();
  // The blanks go from the box itself, not just from the condition.
  EXPECT_EQ(f->txtFields[0]->text(), QStringLiteral("01,02,03"));
  EXPECT_EQ(f->Clausulas, (QStringList{"idfamilia in ('01','02','03')", "ltrim(RUBRO) in ('9')"}));
}

TEST_F(FiltrosCarga, ProposingFamiliesAndCancelling) {
  // An input and an output at once: set before showing, it makes the proposal button visible;
  // afterwards it stays true if that button closed the dialog and turns false on accept or cancel.
  f->FiltrosFamilias = true;
  Muestra();
  EXPECT_TRUE(f->cmdFiltrosFlias->isVisible());
  f->cmdFiltrosFlias->click();
  EXPECT_TRUE(f->FiltrosFamilias);
  EXPECT_FALSE(f->Cancelar);
  EXPECT_TRUE(f->Where.isEmpty());

  f = std::make_unique<FrmFiltrosCarga>();
  f->FiltrosFamilias = true;
  Muestra();
  f->cmdAceptar->click();
  EXPECT_FALSE(f->FiltrosFamilias) << "accepted without the proposal";

  f = std::make_unique<FrmFiltrosCarga>();
  f->FiltrosFamilias = true;
  Muestra();
  // A filled box makes the empty Where below prove that cancelling drops what was typed.
  Escribe(0, QStringLiteral("01"));
  f->cmdCancelar->click();
  EXPECT_TRUE(f->Cancelar);
  EXPECT_TRUE(f->Where.isEmpty());
  EXPECT_FALSE(f->FiltrosFamilias);

  f = std::make_unique<FrmFiltrosCarga>();
  Muestra();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(f.get(), &esc);
  EXPECT_TRUE(f->Cancelar) << "Esc or the window frame give the outputs of Cancelar";
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FiltrosCarga, TheSpecialBoxTakesFormNumbersOnly) {
  // Leaves its dialog in f, so the checks after a call read the outputs of that run.
  auto especial = [&](const QString& texto) {
    f = std::make_unique<FrmFiltrosCarga>();
    f->FiltroEspecial = true;
    f->EspecialName = QStringLiteral("IdFormPedido");
    Muestra();
    EXPECT_TRUE(f->FrmEspecial->isVisible());
    Escribe(4, texto);
    f->cmdAceptar->click();
  };
  especial(QStringLiteral("1, 2"));
  // Form numbers go into the list without quotes, which is why the box takes nothing but digits,
  // commas and blanks.
  EXPECT_EQ(f->Clausulas, QStringList{"IdFormPedido in (1,2)"});
  EXPECT_EQ(f->Where, QStringLiteral(" where IdFormPedido in (1,2) "));
  especial(QString());
  EXPECT_TRUE(f->Where.isEmpty());
  // The four texts break the rule in different ways: parentheses, a second statement, an empty
  // item between commas, and a letter.
  for (const char* malo : {"1) or (1=1", "1;DROP TABLE X", "1,,2", "A"}) {
    // Forgets the boxes of the round before, so Ultima can't return an old refusal.
    puesto.operador.Limpiar();
    especial(QString::fromLatin1(malo));
    EXPECT_TRUE(f->isVisible()) << malo << ": the dialog stays open";
    EXPECT_TRUE(f->Where.isEmpty()) << malo;
    EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Ingrese solo numeros de formulario separados por comas.")) << malo;
  }
}

TEST_F(FiltrosCarga, TheLookupNeedsABoxWithALookupKind) {
  f->cmdConsultar->click();  // no box had the focus yet
  f->FiltroEspecial = true;
  Muestra();
  f->txtFields[4]->setFocus();
  QApplication::processEvents();
  QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  QApplication::sendEvent(f->txtFields[4], &f5);  // the special box has no Tag
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

}  // namespace
