// The record of the sales typed and not saved, in the program as a user starts it on the demo
// company and both engines: the voucher being typed has one pending row of type 'IN' in the
// voucher action log, with its total as it grows; a voucher given up with Esc leaves its row
// behind with the total followed by " cancelacion"; a saved order's row goes with its save; and
// the next voucher typed has a row of its own.
#include <QApplication>

#include "voucher/form/DemoAMano.h"

namespace {

class AccionesPendientes : public qxtest::DemoAMano {
 protected:
  long Pendientes() const { return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN'")); }
  // The amount text of the pending row of the voucher `id`.
  QString Importe(const QString& id) const {
    return Texto(QStringLiteral("SELECT MAX(SYSTEMUSER) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN' AND "
                                "IdComprobante = '%1'")
                     .arg(id));
  }
};

TEST_P(AccionesPendientes, TheSalesTypedAndNotSavedStayInTheActionLog) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  ASSERT_EQ(Pendientes(), 0);

  // A voucher typed and given up.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"7", "4"}}));
  const QString abandonado = Clave13();
  ASSERT_EQ(Pendientes(), 1) << "the typed voucher's row";
  const QString total = vb::CStr(vb::Variant(w->Totales().mTotal));
  EXPECT_TRUE(Importe(abandonado).endsWith(QStringLiteral("$ ") + total)) << Importe(abandonado).toStdString() << " / " << total.toStdString();
  EXPECT_EQ(Texto(QStringLiteral("SELECT MAX(Usuario) FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN'")),
            QStringLiteral("MOSTRADOR"));
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
  TeclaVentana(Qt::Key_Escape);
  EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
  EXPECT_EQ(Pendientes(), 1);
  EXPECT_TRUE(Importe(abandonado).endsWith(QStringLiteral("$ ") + total + QStringLiteral(" cancelacion")))
      << Importe(abandonado).toStdString();
  puesto.operador.Limpiar();

  // An order typed and saved: its row goes with the save, the given-up invoice's stays.
  ASSERT_NO_FATAL_FAILURE(Comprobante("NP", "2102", {{"7", "2"}}));
  const QString guardado = Clave13();
  EXPECT_EQ(Pendientes(), 2);
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = '%1'").arg(guardado)), 1);
  EXPECT_EQ(Pendientes(), 1);
  EXPECT_TRUE(Importe(abandonado).endsWith(QStringLiteral(" cancelacion"))) << Importe(abandonado).toStdString();

  // The next voucher has a row of its own.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"7", "1"}}));
  EXPECT_EQ(Pendientes(), 2);
}

INSTANTIATE_TEST_SUITE_P(Motores, AccionesPendientes, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
