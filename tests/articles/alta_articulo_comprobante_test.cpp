// The quick article creation from a line of the demo voucher: an unknown code typed in the
// article cell opens the real window, which saves the article under a free code with its price
// row, and the line takes it.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "articles/widgets/FrmArtAlta.h"
#include "support/ControlesVentana.h"
#include "articles/widgets/Registro.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/VentanaDemo.h"

namespace Col = ::ColArticulos;

namespace {

// Leaves the demo voucher ready for typing an article code: account entered, letter set, second
// tab open and the grid on the code cell of its last row. Each test scripts the creation window
// first and only then causes it to open, because the script runs while that call is still in
// progress.
class AltaDesdeComprobante : public qxtest::VentanaDemo {
 protected:
  void SetUp() override {
    VentanaDemo::SetUp();
    // A skip or fatal failure in the base set-up returns only from that function, so it must be
    // checked here before `w` is used.
    if (IsSkipped() || HasFailure()) return;
    articles::RegistraVentanas();
    // The demo company creates articles from an unknown code, their price rows in list 1.
    PreparaCargaLineas();
    EscribeCuenta(QStringLiteral("2101"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QApplication::processEvents();
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    // The tests read row 1 afterwards, so they rely on the last row being that one at this point.
    w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, Col::Codigo);
    // Done last, so that what the set-up left with the scripted operator does not reach the test
    // body.
    puesto.operador.Limpiar();
  }
  void TearDown() override {
    // The installed service outlives the fixture object, so it is removed before the voucher goes.
    voucher::ServiciosArticulo::Instalar(nullptr);
    VentanaDemo::TearDown();
  }
};

TEST_P(AltaDesdeComprobante, AnUnknownCodeOpensTheWindowAndTheLineTakesTheArticleSaved) {
  QString visto;
  // Registered before the code is typed: the window opens inside Escribe() below, and the value
  // returned here is its result. `visto` is captured by reference and checked once that call is
  // over.
  puesto.operador.GuionModal(QStringLiteral("FrmArtAlta"), [&](QObject* v) -> int {
    auto* f = static_cast<articles::FrmArtAlta*>(v);
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    visto = f->TXTFIELDS[8]->text();
    // Each field typed and left with Enter.
    const auto escribe = [&](QLineEdit* caja, const QString& texto) {
      caja->setFocus();
      QApplication::processEvents();
      // Qt's codes for letters and digits match the upper-case character, so "a" is sent as key
      // 0x41 with the text "a" and the case typed is kept.
      for (QChar c : texto) Tecla(caja, c.toUpper().unicode(), QString(c));
      Tecla(caja, Qt::Key_Return, QStringLiteral("\r"));
      QApplication::processEvents();
    };
    escribe(f->TXTFIELDS[1], QStringLiteral("Lampara LED 4070"));
    escribe(f->TXTFIELDS[7], QStringLiteral("100"));
    escribe(f->TXTFIELDS[2], QStringLiteral("121"));
    // Checked before saving, so a price altered on leaving the field shows up here and not only in
    // the stored row.
    EXPECT_EQ(f->TXTFIELDS[2]->text(), QStringLiteral("121"));
    Tecla(f->TXTFIELDS[2], Qt::Key_F2, QString());
    QApplication::processEvents();
    return f->result();
  });
  Escribe(QStringLiteral("7794070000099"));
  EXPECT_EQ(visto, QStringLiteral("7794070000099")) << "the typed code waits in the barcode field";
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  // The window picks the code, so the test reads it from the line and uses it as the key for both
  // queries.
  const QString codigo = vb::Trim(w->MSFlexGrid2->TextMatrix(1, Col::Codigo));
  EXPECT_FALSE(codigo.isEmpty());
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, Col::Descripcion), QStringLiteral("Lampara LED 4070"));
  const auto barra = base->Dato(QStringLiteral("SELECT CODIGOBARRA FROM V_MA_ARTICULOS WHERE IDARTICULO = '") +
                                util::CodigoSQL(codigo, 25) + QStringLiteral("'"));
  ASSERT_TRUE(barra.has_value());
  EXPECT_EQ(vb::Trim(util::TextoCampo(*barra)), QStringLiteral("7794070000099"));
  const auto precio = base->Dato(QStringLiteral("SELECT PRECIO1 FROM V_MA_PRECIOS WHERE IDLISTA = '   1' AND IDARTICULO = '") +
                                 util::CodigoSQL(codigo, 25) + QStringLiteral("'"));
  ASSERT_TRUE(precio.has_value());
  // Compared as amounts, so the number of decimals in the text read does not matter.
  EXPECT_EQ(util::TextoAImporte(util::TextoCampo(*precio)), vb::Currency(121));
}

// The menu's article creation: the window stays after a save for more articles; closed from its
// title bar it gives the last one back, which the article cell then validates.
TEST_P(AltaDesdeComprobante, TheMenusCreationGivesBackTheArticleSavedWhenClosed) {
  puesto.operador.GuionModal(QStringLiteral("FrmArtAlta"), [&](QObject* v) -> int {
    auto* f = static_cast<articles::FrmArtAlta*>(v);
    f->show();
    QApplication::setActiveWindow(f);
    QApplication::processEvents();
    const auto escribe = [&](QLineEdit* caja, const QString& texto) {
      caja->setFocus();
      QApplication::processEvents();
      for (QChar c : texto) Tecla(caja, c.toUpper().unicode(), QString(c));
      Tecla(caja, Qt::Key_Return, QStringLiteral("\r"));
      QApplication::processEvents();
    };
    escribe(f->TXTFIELDS[1], QStringLiteral("Cable Bipolar 4074"));
    escribe(f->TXTFIELDS[2], QStringLiteral("50"));
    Tecla(f->TXTFIELDS[2], Qt::Key_F2, QString());
    QApplication::processEvents();
    EXPECT_TRUE(f->isVisible()) << "the window stays for the next article";
    f->close();
    // Read after close(), so it is the result that closing leaves and not the one from the save.
    return f->result();
  });
  qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(QStringLiteral("7794070000074"));
  qxtest::Enfoca(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  // No Enter is sent to the box, so the line's change comes from this call alone.
  w->mnumaestroart_Click();
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, Col::Descripcion), QStringLiteral("Cable Bipolar 4074")) << Mensajes();
}

// Runs both tests once for each engine in kMotores, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Motores, AltaDesdeComprobante, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
