// An F2 refused before the save leaves every book as it was: the program on the demo company with
// electronic invoicing on, real keys, both engines. A plain invoice typed at the point of sale kept
// for electronic vouchers is refused at F2; the counters of every book, paper and electronic, are
// after the refusal what they were when the program started.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"
#include "platform/util/Sistema.h"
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

// The point of sale follows the type chosen: on a workstation that starts on the electronic
// invoice, a plain invoice picked from the type box with the mouse takes its own point of sale, as
// when it is chosen first, and the electronic one picked again the electronic point of sale; a
// plain invoice so picked is then saved with F2, not refused for its point of sale.
TEST_P(LibrosRechazo, ThePointOfSaleFollowsTheTypeChosen) {
  // The workstation starts on the electronic invoice, its default type.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                "('DATOS', '%1_GOUR_CPTE_PC', 'EFC', '', 0)")
                     .arg(util::NombrePC().toUpper()));
  qxtest::CierraProgramaDemo(w);
  app::RegistraServicios();
  ASSERT_NO_FATAL_FAILURE(Inicia());
  puesto.operador.Limpiar();
  ASSERT_EQ(Campo("SUCURSAL").toStdString(), "0010");
  const struct {
    const char* tc;
    const char* sucursal;
  } pasos[] = {{"FC", "0001"}, {"EFC", "0010"}, {"FC", "0001"}};
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.tc);
    QApplication::setActiveWindow(w.get());
    // Picked with the mouse from the box's list.
    auto* tipos = qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"));
    tipos->setFocus();
    QApplication::processEvents();
    int indice = -1;
    for (int i = 0; i < tipos->count(); ++i)
      if (tipos->itemText(i).section(QLatin1Char(' '), -1) == QLatin1String(p.tc)) indice = i;
    ASSERT_GE(indice, 0);
    tipos->setCurrentIndex(indice);
    emit tipos->activated(indice);
    QApplication::processEvents();
    EXPECT_EQ(Campo("SUCURSAL").toStdString(), p.sucursal) << Mensajes();
  }
  // (The type box stays on the invoice picked: the operator goes on from it.)
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  EXPECT_EQ(id.left(4).toStdString(), "0001") << Mensajes();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, LibrosRechazo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
