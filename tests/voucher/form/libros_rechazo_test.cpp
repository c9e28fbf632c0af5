// An F2 refused before the save leaves every book as it was: the program on the demo company with
// electronic invoicing on, real keys, both engines. A plain invoice typed at the point of sale kept
// for electronic vouchers is refused at F2; the counters of every book, paper and electronic, are
// after the refusal what they were when the program started.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/form/DemoAMano.h"

namespace {

class LibrosRechazo : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"USAFCELECTRONICA", "SI"}}));
    puesto.operador.Limpiar();
  }
  // Every book's counters, one text per book.
  QStringList Libros() const {
    QStringList l;
    ado::RecordsetPtr rs = base->conexion().Execute(QStringLiteral(
        "SELECT CODIGO, TALONARIO, A_ULTIMO_NRO, B_ULTIMO_NRO, C_ULTIMO_NRO, E_ULTIMO_NRO, M_ULTIMO_NRO, "
        "R_ULTIMO_NRO, X_ULTIMO_NRO FROM V_TA_CPTE ORDER BY CODIGO, TALONARIO"));
    while (rs && !rs->Eof()) {
      QStringList c;
      for (int i = 0; i < rs->Fields().Count(); ++i) {
        const vb::Variant v = rs->Fields().Item(i).Value();
        c << (v.IsNull() ? QStringLiteral("-") : vb::Trim(vb::CStr(v)));
      }
      l << c.join(QLatin1Char(' '));
      rs->MoveNext();
    }
    return l;
  }
};

TEST_P(LibrosRechazo, APlainInvoiceRefusedAtTheElectronicPointOfSaleLeavesTheBooks) {
  const QString sucursalElectronica = QStringLiteral("0010");  // the demo's PV_EFACTURA
  const QStringList alInicio = Libros();
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  QLineEdit* caja = w->CampoEncabezado(QStringLiteral("SUCURSAL"));
  caja->setFocus();
  QApplication::processEvents();
  caja->selectAll();
  Escribe(sucursalElectronica);
  const QStringList antes = Libros();
  puesto.operador.Limpiar();
  PulsaGrabar();
  EXPECT_EQ(Mensajes(), "El punto de venta 0010 esta configurado para comprobantes Electronicos, cambie el comprobante o "
                       "punto de veta");
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Libros().join(QStringLiteral("\n")).toStdString(), antes.join(QStringLiteral("\n")).toStdString());
  EXPECT_EQ(Libros().join(QStringLiteral("\n")).toStdString(), alInicio.join(QStringLiteral("\n")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Motores, LibrosRechazo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
