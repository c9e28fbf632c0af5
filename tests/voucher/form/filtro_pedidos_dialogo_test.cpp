// The order filter of the loading toolbar as the operator meets it, on the demo company and both
// engines: the program started by its user, the dialog shown as the orders branch shows it, the
// point of sale, number and letter typed with real keys (Enter pads and moves on, space presses
// the focused button). The condition it hands back narrows the customer's orders to the one typed;
// cancelling gives no condition.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmFiltroOCPend.h"

namespace {

using qxtest::Pulsa;
using qxtest::Teclea;
using voucher::FrmFiltroOCPend;

class FiltroPedidos : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
    puesto.operador.Limpiar();
  }
  // The orders branch asks for the order sought; `operador` acts on the dialog once it shows.
  QString Pide(const std::function<void(FrmFiltroOCPend&)>& operador) {
    puesto.operador.GuionModal(QStringLiteral("FrmFiltroOCPend"), [&](QObject* v) {
      auto* d = static_cast<FrmFiltroOCPend*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      visto = d;
      operador(*d);
      return d->result();
    });
    const QString whr = FrmFiltroOCPend::PideFiltroDesdeVentas(w.get());
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmFiltroOCPend"));
    return whr;
  }
  // The focused control, by object name.
  static QString Foco() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
  // The customer's orders that the condition leaves.
  long Pedidos(const QString& whr) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NP' AND CUENTA = '1003'") + whr);
  }
  FrmFiltroOCPend* visto = nullptr;
};

TEST_P(FiltroPedidos, TheConditionNarrowsTheOrdersToTheOneTyped) {
  struct Caso {
    const char *sucursal, *numero, *letra;
    const char* sucursalQueda;  // the boxes after OK
    const char* numeroQueda;
    const char* whr;
    long pedidos;  // of the four orders of 1003
    const char* pedido;  // the one left, when one
  };
  const Caso casos[] = {
      {"5", "123", "A", "0005", "00000123",
       " and SUBSTRING(IDCOMPROBANTE,1,4)='0005'  and SUBSTRING(IDCOMPROBANTE,5,8)='00000123'  and "
       "SUBSTRING(IDCOMPROBANTE,13,1)='A' ",
       1, "000500000123A"},
      {"", "124", "", "", "00000124", " and SUBSTRING(IDCOMPROBANTE,5,8)='00000124' ", 1, "000500000124A"},
      {"", "77", "", "", "00000077", " and SUBSTRING(IDCOMPROBANTE,5,8)='00000077' ", 0, nullptr},
      {"", "", "A", "", "", " and SUBSTRING(IDCOMPROBANTE,13,1)='A' ", 2, nullptr},
      {"", "", "", "", "", "", 4, nullptr},
      // Typed text is a value only: an apostrophe is doubled, a non-number is not padded.
      {"", "12'--", "'", "", "12'--", " and SUBSTRING(IDCOMPROBANTE,5,8)='12''--'  and SUBSTRING(IDCOMPROBANTE,13,1)='''' ", 0,
       nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.sucursal) + "/" + c.numero + "/" + c.letra);
    QString sucursal, numero;
    const QString whr = Pide([&](FrmFiltroOCPend& d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Ingrese el pedido buscado"));
      EXPECT_FALSE(d.TxtFields[3]->isVisible()) << "no type box in the order use";
      EXPECT_FALSE(d.lblTitulo[0]->isVisible());
      EXPECT_FALSE(d.lblTitulo[1]->isVisible());
      EXPECT_TRUE(d.TxtFields[3]->text().isEmpty());
      EXPECT_EQ(Foco(), QStringLiteral("TxtFields_0"));
      for (const char* texto : {c.sucursal, c.numero, c.letra}) {
        Teclea(QString::fromLatin1(texto));
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      }
      EXPECT_EQ(Foco(), QStringLiteral("cmdOK"));
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
      EXPECT_FALSE(d.isVisible());
      sucursal = d.TxtFields[0]->text();
      numero = d.TxtFields[1]->text();
    });
    EXPECT_EQ(whr.toStdString(), c.whr);
    EXPECT_EQ(sucursal.toStdString(), c.sucursalQueda);
    EXPECT_EQ(numero.toStdString(), c.numeroQueda);
    EXPECT_EQ(Pedidos(whr), c.pedidos);
    if (c.pedido) {
      EXPECT_EQ(Texto("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'NP' AND CUENTA = '1003'" + whr),
                QString::fromLatin1(c.pedido));
    }
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  }
}

TEST_P(FiltroPedidos, APointOfSaleNeedsItsLetterAndCancellingGivesNoCondition) {
  // A point of sale without a letter: told, the dialog stays open; the operator then gives up
  // with X, which empties the boxes.
  QStringList boxes;
  QString whr = Pide([&](FrmFiltroOCPend& d) {
    Teclea(QStringLiteral("5"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(d.TxtFields[0]->text(), QStringLiteral("0005")) << "Enter pads the point of sale";
    Teclea(QStringLiteral("45"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(d.TxtFields[1]->text(), QStringLiteral("00000045")) << "Enter pads the number";
    EXPECT_EQ(Foco(), QStringLiteral("TxtFields_2")) << "and moves on";
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_TRUE(d.isVisible()) << "nothing is returned until OK succeeds";
    EXPECT_TRUE(d.Whr.isEmpty());
    Pulsa(Qt::Key_Tab);
    EXPECT_EQ(Foco(), QStringLiteral("cmdCancel"));
    Pulsa(Qt::Key_Space, QStringLiteral(" "));
    EXPECT_FALSE(d.isVisible());
    for (int i : {0, 1, 2}) boxes << d.TxtFields[i]->text();
  });
  ASSERT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).size(), 1u) << Mensajes();
  const auto aviso = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).front();
  EXPECT_EQ(aviso.prompt, QStringLiteral("Debe informar la letra"));
  EXPECT_EQ(aviso.titulo, QStringLiteral("Atencion"));
  EXPECT_EQ(aviso.icono, ui::vbInformation);
  EXPECT_TRUE(whr.isEmpty());
  EXPECT_EQ(boxes, (QStringList{"", "", ""}));
  EXPECT_EQ(Pedidos(whr), 4) << "the pending orders unnarrowed";

  // Esc and the window's close box give the same as X, even after a complete number.
  for (bool esc : {true, false}) {
    whr = Pide([&](FrmFiltroOCPend& d) {
      for (const char* texto : {"5", "123", "A"}) {
        Teclea(QString::fromLatin1(texto));
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      }
      if (esc) {
        Pulsa(Qt::Key_Escape);
      } else {
        d.close();
        QApplication::processEvents();
      }
      EXPECT_FALSE(d.isVisible());
      EXPECT_TRUE(d.TxtFields[1]->text().isEmpty());
    });
    EXPECT_TRUE(whr.isEmpty()) << (esc ? "Esc" : "close box");
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, FiltroPedidos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
