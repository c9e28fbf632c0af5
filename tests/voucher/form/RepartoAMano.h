#pragma once
// The delivery box of the voucher header ("&Reparto / Acopio", ticked with Alt+R) in the program
// as a user starts it on the demo company: the box's key, and F2 with the delivery-data window
// the save asks for accepted as the clerk accepts it.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>

#include "support/ControlesVentana.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace qxtest {

class RepartoAMano : public FacturaDeOrigenes {
 protected:
  QCheckBox* Caja() const { return Control<QCheckBox>(*w, QStringLiteral("ChkReparto")); }
  // Alt+R, the box's key: a button's key presses it as a click shown, so the box ticks when the
  // press is let go (a hidden box takes no key).
  void AltR() {
    const bool antes = Caja()->isChecked();
    TeclaVentana(Qt::Key_R, Qt::AltModifier);
    QElapsedTimer espera;
    espera.start();
    while (Caja()->isChecked() == antes && espera.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  // F2 with the delivery-data window, when the save asks for it, accepted with F2; how many times
  // it was asked.
  int GrabaConDatosReparto() {
    int datosReparto = 0;
    puesto.operador.GuionModal(QStringLiteral("FrmDatosReparto"), [this, &datosReparto](QObject* v) {
      return Modal(v, QStringLiteral("reparto"), [&datosReparto] {
        ++datosReparto;
        Pulsa(Qt::Key_F2);
      });
    });
    Graba();
    return datosReparto;
  }
  // An invoice of delivery notes that took the goods out: no box is offered, Alt+R ticks nothing,
  // and F2 asks no delivery data and stores the invoice off the run, nothing reserved.
  void FacturaSinReparto() {
    EXPECT_FALSE(Caja()->isVisibleTo(w.get())) << "the notes delivered the goods";
    AltR();
    EXPECT_FALSE(Caja()->isChecked());
    const QString fc = Clave13();
    ASSERT_NO_FATAL_FAILURE(EXPECT_EQ(GrabaConDatosReparto(), 0) << "no delivery data are asked");
    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 1);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_RESERVAS" + donde), 0);
    EXPECT_DOUBLE_EQ(Numero("SELECT ISNULL(IDREPARTO, 0) FROM V_MV_CPTE" + donde), 0);
  }
};

}  // namespace qxtest
