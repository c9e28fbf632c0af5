// The program started in the supplier-return mode on the demo company of either engine: a
// delivery note returning goods to supplier 3801, saved with F2, opens the pending credit note's
// entry filled from the voucher (the VAT remainder on line 12 once a field is left); the operator
// leaves the concept and saves it with F2; the delivery note is stored with the note's journal lines (numbered
// in the save's transaction), its application to the returned voucher and the book's counter.
// Leaving the entry with Escape and answering Yes stores the delivery note alone. With the goods
// difference on an account of a finished reconciliation, the entry's second line stops a return
// dated inside it.
#include <gmock/gmock.h>

#include <QApplication>
#include <functional>
#include <QLabel>
#include <QLineEdit>

#include "accounting/widgets/FrmAsientoNDPRoNCPE.h"
#include "support/ControlesVentana.h"
#include "common/sql/Formatos.h"
#include "controls/widgets/UtilTql.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "voucher/form/DemoAMano.h"
#include "platform/ui/FlexGrid.h"

namespace {

QString Fmt(const char* v) { return vb::CStr(ModGlobal::FmtMoneda(QString::fromLatin1(v))); }

class DevolucionGrabacion : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Configura();
    app::RegistraServicios();
    ASSERT_NO_FATAL_FAILURE(Inicia(QStringLiteral(" @ParametroAdicional=DevolucionProveedores;")));
    puesto.operador.Limpiar();
  }
  // A delivery note to supplier 3801 of two units of article 1, typed with real keys.
  void Remito() {
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "RM")) << Mensajes();
    Cliente(QStringLiteral("3801"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(Campo("CUENTA"), QStringLiteral("3801"));
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);  // a click on the articles' tab
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    qxtest::Escribe(QStringLiteral("1"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    qxtest::Escribe(QStringLiteral("2"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    puesto.operador.Limpiar();
  }
  // The configuration the case starts with (before the program reads it).
  virtual void Configura() {}
  // The entry as the operator meets it (`vista`), the concept left with Enter (`vista` again),
  // then F2 there.
  using Vista = std::function<QString(accounting::FrmAsientoNDPRoNCPE&)>;
  void GrabaEntrada(const Vista& vista) {
    puesto.operador.GuionModal(QStringLiteral("FrmAsientoNDPRoNCPE"), [this, vista](QObject* v) {
      auto* d = static_cast<accounting::FrmAsientoNDPRoNCPE*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      vistas << vista(*d);
      d->Campo(QStringLiteral("CONCEPTO"))->setFocus();
      QApplication::processEvents();
      qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      vistas << vista(*d);
      qxtest::Pulsa(Qt::Key_F2);
      QApplication::setActiveWindow(w.get());
      return d->result();
    });
  }
  QStringList vistas;
};

TEST_P(DevolucionGrabacion, TheReturnSavesThePendingNoteItsEntryBuilt) {
  ASSERT_NO_FATAL_FAILURE(Remito());
  const long contador = Cuenta(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'NCPE'"));
  GrabaEntrada([](accounting::FrmAsientoNDPRoNCPE& d) {
    return d.LblTotalDebe->text() + QLatin1Char('/') + d.LblTotalHaber->text() + QLatin1Char('/') +
           d.Texto(QStringLiteral("12H")) + QLatin1Char(' ') + d.Texto(QStringLiteral("1")) + QLatin1Char(' ') +
           d.Texto(QStringLiteral("1D")) + QLatin1Char(' ') + d.Texto(QStringLiteral("2H")) + QLatin1Char(' ') +
           d.Texto(QStringLiteral("CONCEPTO")) + QStringLiteral(" grabar=") +
           QString::number(d.UtilTql1->ItemEnabled(QStringLiteral("GRABAR")));
  });
  GrabaConF2();
  ASSERT_EQ(vistas.size(), 2) << Mensajes();
  // Two units at 500 before VAT: the supplier's 1210 against the difference's 1000, and the VAT
  // remainder on line 12 once a field is left.
  const QString importes = Fmt("1210") + QLatin1Char(' ') + Fmt("1000") + QStringLiteral(" Por Devolucion Remito: ");
  EXPECT_TRUE(vistas[0].contains(QStringLiteral("/") + Fmt("210") + QStringLiteral(" 3801 ") + importes))
      << vistas[0].toStdString();
  EXPECT_TRUE(vistas[1].endsWith(QLatin1String("grabar=1"))) << vistas[1].toStdString();
  EXPECT_THAT(puesto.operador.Mensajes(), ::testing::Contains(QStringLiteral(
                                              "Se genera un comprobante pendiente NCPE, por Devolucion, a la espera de la "
                                              "Nota de Credito correspondiente...")));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  const QString nota = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'NCPE' AND SUCURSAL = '3801'");
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + nota), 3) << Mensajes();
  EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE)" + nota + " AND [DEBE-HABER] = 'D'"),
                   Numero("SELECT SUM(IMPORTE)" + nota + " AND [DEBE-HABER] = 'H'"));
  EXPECT_GT(Numero("SELECT SUM(IMPORTE)" + nota + " AND [DEBE-HABER] = 'D'"), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + nota + " AND NUMERO LIKE '%@%'"), 0);
  EXPECT_GT(Cuenta("SELECT MIN([NUMERO ASIENTO])" + nota), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + nota + " AND TC_ORIGEN = 'RM' AND CABCUENTA = '3801' AND SECUENCIA = 1"), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'NCPE' AND TCO_ORIGEN = 'RM' AND CUENTA = '3801'")),
            1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'NCPE'")), contador + 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND CUENTA = '3801'")), 1);
}

TEST_P(DevolucionGrabacion, LeftWithEscapeTheDeliveryNoteIsSavedAlone) {
  ASSERT_NO_FATAL_FAILURE(Remito());
  puesto.operador.GuionModal(QStringLiteral("FrmAsientoNDPRoNCPE"), [&](QObject* v) {
    auto* d = static_cast<accounting::FrmAsientoNDPRoNCPE*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    d->Campo(QStringLiteral("CONCEPTO"))->setFocus();
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Escape);
    vistas << QString::number(d->isVisible());
    QApplication::setActiveWindow(w.get());
    return d->result();
  });
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Se genera un comprobante pendiente NCPE"));
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea cancelar la emision"));
  GrabaConF2();
  EXPECT_EQ(vistas, QStringList{QStringLiteral("0")});
  EXPECT_THAT(puesto.operador.Mensajes(),
              ::testing::Contains(QStringLiteral("Desea cancelar la emision de Nota de Credito pendiente? ")));
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'NCPE' AND SUCURSAL = '3801'")), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND CUENTA = '3801'")), 1) << Mensajes();
}

// The goods difference booked to 4.1.3402, whose reconciliation 3401 (May 2026) is finished: a
// return dated on its last day is stopped by the entry's second line; dated the day after, saved.
class DevolucionConciliada : public DevolucionGrabacion {
 protected:
  void Configura() override {
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '4.1.3402' WHERE CLAVE = 'CuentaDifMercaderia'"));
  }
  void GrabaFechada(const char* fecha, bool cerrada) {
    ASSERT_NO_FATAL_FAILURE(Remito());
    QLineEdit* caja = w->CampoEncabezado(QStringLiteral("FECHA"));
    ASSERT_TRUE(caja);
    caja->setFocus();  // a click on the date
    QApplication::processEvents();
    caja->selectAll();
    qxtest::Escribe(QString::fromLatin1(fecha));
    puesto.operador.Limpiar();
    GrabaEntrada([](accounting::FrmAsientoNDPRoNCPE& d) {
      return d.Texto(QStringLiteral("2")) + QLatin1Char(' ') + d.Texto(QStringLiteral("FECHA"));
    });
    GrabaConF2();
    const QString vista = QStringLiteral("4.1.3402 ") + QString::fromLatin1(fecha);
    ASSERT_EQ(vistas, (QStringList{vista, vista})) << Mensajes();
    const bool avisada =
        !puesto.operador.Mensajes().filter(QStringLiteral("se encuentra en la Conciliacion Nro 3401")).isEmpty();
    EXPECT_EQ(avisada, cerrada) << Mensajes();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'NCPE' AND SUCURSAL = '3801'")), cerrada ? 0 : 3);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'RM' AND CUENTA = '3801'")), cerrada ? 0 : 1);
  }
};

TEST_P(DevolucionConciliada, TheLastDayOfTheReconciliationStopsTheSave) { GrabaFechada("31/05/2026", true); }

TEST_P(DevolucionConciliada, TheDayAfterItIsSaved) { GrabaFechada("01/06/2026", false); }

INSTANTIATE_TEST_SUITE_P(Motores, DevolucionConciliada, qxtest::kMotores, qxtest::NombreMotorParam);

INSTANTIATE_TEST_SUITE_P(Motores, DevolucionGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
