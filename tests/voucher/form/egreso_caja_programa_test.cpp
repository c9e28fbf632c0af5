// A cash withdrawal in the program as the counter user records one on the demo company, on both
// engines: MOSTRADOR at box 1 presses Ctrl+P ("Egresos de caja") at the voucher window; the
// movement window opens on the demo's withdrawal book EGR with the cash medium of the counter
// sales, the operator types the amount with Enter, saves with F2 and leaves with Esc. The
// withdrawal is a balanced entry of box 1 under the number the window showed, the book's counter
// moves on, and the voucher window is where it was.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "cash/widgets/FrmSalidaCaja.h"
#include "voucher/form/DemoAMano.h"

namespace {

class EgresoCaja : public qxtest::DemoAMano {};

TEST_P(EgresoCaja, AWithdrawalFromTheMenuIsABalancedEntryOfTheWorkstationsBox) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QStringList lineas = Lineas();
  QString tc, sucursal, numero, letra, medio, siguiente, titulo;
  int mostradas = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmSalidaCaja"), [&](QObject* v) {
    auto* d = dynamic_cast<cash::FrmSalidaCaja*>(v);
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    ++mostradas;
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    titulo = d->windowTitle();
    tc = d->TextoCampo(QStringLiteral("TC"));
    sucursal = d->TextoCampo(QStringLiteral("SUCURSAL"));
    numero = d->TextoCampo(QStringLiteral("NUMERO"));
    letra = d->TextoCampo(QStringLiteral("LETRA"));
    medio = d->TextoCampo(QStringLiteral("Cuenta"));
    d->Campo(QStringLiteral("Importe"))->setFocus();  // a click on the amount
    QApplication::processEvents();
    qxtest::Escribe(QStringLiteral("250"));
    qxtest::Pulsa(Qt::Key_F2);
    siguiente = d->TextoCampo(QStringLiteral("NUMERO"));
    qxtest::Pulsa(Qt::Key_Escape);
    return 0;
  });
  QApplication::setActiveWindow(w.get());
  TeclaVentana(Qt::Key_P, Qt::ControlModifier);
  ASSERT_EQ(mostradas, 1) << Mensajes();
  EXPECT_EQ(titulo, QStringLiteral("Movimientos de Caja"));
  EXPECT_EQ(tc.trimmed(), QStringLiteral("EGR"));
  ASSERT_FALSE(numero.trimmed().isEmpty());
  const QString donde = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'EGR' AND SUCURSAL = '%1' AND NUMERO = '%2' AND LETRA = '%3'")
                            .arg(sucursal, numero, letra);
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + donde), 2) << Mensajes();
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE)" + donde + " AND [DEBE-HABER] = 'D'"), 250);
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE)" + donde + " AND [DEBE-HABER] = 'H'"), 250);
  EXPECT_EQ(Texto("SELECT CUENTA" + donde + " AND [DEBE-HABER] = 'H'"), medio.trimmed()) << "the cash medium pays it";
  EXPECT_EQ(Texto("SELECT CUENTA" + donde + " AND [DEBE-HABER] = 'D'"), QStringLiteral("5.3341")) << "the expense account";
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + donde + " AND IDCAJAS = '   1'"), 2) << "the workstation's box";
  EXPECT_NE(siguiente, numero) << "the window shows the book's next number";
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Mensajes();
  // The voucher being typed is as it was.
  EXPECT_EQ(Lineas(), lineas);
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
}

INSTANTIATE_TEST_SUITE_P(Motores, EgresoCaja, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
