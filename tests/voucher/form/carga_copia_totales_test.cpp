// The amounts a load leaves in the voucher, in the program as a user starts it on the demo
// company and both engines, the source chosen with the keys in the program's own voucher query
// window:
//  - an invoice to the demo customer 1006 (registered, letter A) where only prepared orders are
//    invoiced: F9 and the prepared order 0009-00000031 X, loaded whole (acceptance, copy,
//    completion with its price review, closing), then F2. Each line shows its total for the
//    quantity it takes (what its order line still has to invoice), the prices stand without VAT
//    as the voucher's letter has them, and the saved lines and the voucher's totals agree;
//  - a supplier debit note: the menu entry "Bonos " lists the pending supplier credit notes and
//    NCPE 0009-00000001 X is taken; the status bar shows the total that the total label shows.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <functional>

#include "app/lib/Servicios.h"
#include "support/ControlesVentana.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"
#include "support/MenuDeVentana.h"

namespace {

namespace A = ::ColArticulos;

const QString kPregunta = QStringLiteral("Se detectaron diferencias de precios");

class TotalesDeCarga : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();  // the program is started by each case
  }
  void Elige(const std::function<void()>& abre, const QString& clave) {
    qxtest::EligeEnConsulta(puesto, *w, abre, clave);
  }
  double Celda(int fila, int col) const { return util::TextoANumero(w->MSFlexGrid2->TextMatrix(fila, col)); }
  double TotalBarra() const { return util::TextoANumero(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->TextoPanel(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->CantidadPaneles())); }
  double TotalEtiqueta() const { return util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()); }
};

TEST_P(TotalesDeCarga, APreparedOrdersLinesShowAndSaveTheirTotalsForTheQuantityToInvoice) {
  struct Linea {
    const char* codigo;
    double cantidad, precio;
  };
  struct Caso {
    const char* nombre;
    int respuesta;  // to the price review
    std::vector<Linea> lineas;
  } casos[] = {
      // The substitute 9 entered again at today's price; the weighed lines in kilograms.
      {"prices kept", ui::vbNo, {{"9", 1, 9000}, {"6", 2, 1000}, {"6", 5, 1000}, {"901", 30, 5000}, {"902", 40, 100}}},
      {"re-priced", ui::vbYes, {{"9", 1, 9000}, {"6", 2, 6000}, {"6", 5, 6000}, {"901", 30, 5000}, {"902", 40, 100}}},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (!primero) {
      TearDown();
      ProgramaDemo::SetUp();
    }
    primero = false;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"FacturaNPPreparadas", "SI"}, {"UNIDADDEMEDIDA_BL", "BL"}, {"RevalorizaRemitos", "SI"}}));
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    ASSERT_NO_FATAL_FAILURE(Cliente(QStringLiteral("1006")));
    ASSERT_EQ(Campo("CONDICIONIVA").trimmed(), QStringLiteral("1")) << Mensajes();
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(c.respuesta, kPregunta);
    ASSERT_NO_FATAL_FAILURE(Elige([this] { TeclaVentana(Qt::Key_F9); }, QStringLiteral("000900000031X")));
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the review asked";
    EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    ASSERT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
    ASSERT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NP"));
    ASSERT_EQ(Campo("LETRA"), QStringLiteral("A"));

    double neto = 0;
    for (std::size_t i = 0; i < c.lineas.size(); ++i) {
      const Linea& l = c.lineas[i];
      const int f = static_cast<int>(i) + 1;
      SCOPED_TRACE(l.codigo);
      ASSERT_EQ(w->MSFlexGrid2->TextMatrix(f, A::Codigo).trimmed(), QString::fromLatin1(l.codigo));
      EXPECT_DOUBLE_EQ(Celda(f, A::Cantidad), l.cantidad);
      EXPECT_DOUBLE_EQ(Celda(f, A::Importe), l.precio) << "the price without VAT of a letter A invoice";
      EXPECT_DOUBLE_EQ(Celda(f, A::AuxPrecioSinIVA), l.precio);
      EXPECT_DOUBLE_EQ(Celda(f, A::Total), l.cantidad * l.precio);
      EXPECT_DOUBLE_EQ(Celda(f, A::TotalFinal), l.cantidad * l.precio) << "the TOTAL column";
      neto += l.cantidad * l.precio;
    }
    EXPECT_NEAR(TotalEtiqueta(), neto * 1.21, 0.005) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
    EXPECT_NEAR(TotalBarra(), TotalEtiqueta(), 0.005) << "the status bar shows the voucher's total";

    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '") + Campo("SUCURSAL") + Campo("NUMERO") +
                          Campo("LETRA") + QStringLiteral("'");
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Graba());
    ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + donde), static_cast<long>(c.lineas.size()));
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + donde + " AND ABS(TOTAL - CANTIDAD * IMPORTE) > 0.005"), 0)
        << "every saved line's total is its quantity by its price";
    for (std::size_t i = 0; i < c.lineas.size(); ++i) {
      const QString linea = donde + QStringLiteral(" AND SECUENCIA = %1").arg(i + 1);
      EXPECT_DOUBLE_EQ(Numero("SELECT TOTAL FROM V_MV_CPTEINSUMOS" + linea), c.lineas[i].cantidad * c.lineas[i].precio)
          << c.lineas[i].codigo;
    }
    EXPECT_DOUBLE_EQ(Numero("SELECT SUM(TOTAL) FROM V_MV_CPTEINSUMOS" + donde), neto);
    EXPECT_DOUBLE_EQ(Numero("SELECT NETOGRAVADO FROM V_MV_CPTE" + donde), neto);
    EXPECT_NEAR(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), Numero("SELECT SUM(TOTALFINAL) FROM V_MV_CPTEINSUMOS" + donde),
                0.005);
    EXPECT_NEAR(Numero("SELECT IMPORTE FROM V_MV_CPTE" + donde), neto * 1.21, 0.005);
  }
}

// The supplier debit-note mode: the pending credit note's goods line becomes an other-concept
// line, and the status bar, which showed the total of the voucher before, shows the new one.
TEST_P(TotalesDeCarga, APendingSupplierCreditNoteShowsItsTotalInTheStatusBar) {
  app::RegistraServicios();
  AntesDeIniciar();
  ASSERT_NO_FATAL_FAILURE(Inicia(QStringLiteral(" @ParametroAdicional=DebitosProveedores;")));
  ASSERT_TRUE(w->Inicio.EsDebitosProveedores);
  qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->SetTextoPanel(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->CantidadPaneles(), QStringLiteral("999,00"));
  ASSERT_NO_FATAL_FAILURE(Elige([this] { qxtest::ItemMenu(*w, "MnuBonos")->trigger(); }, QStringLiteral("000900000001X")));
  ASSERT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NCPE")) << Mensajes();
  ASSERT_EQ(w->MSFlexGrid3->TextMatrix(1, ::ColConceptos::Cuenta), QStringLiteral("5.1.1.01"));
  EXPECT_GT(TotalEtiqueta(), 1000) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();
  EXPECT_NEAR(TotalBarra(), TotalEtiqueta(), 0.005) << qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->TextoPanel(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->CantidadPaneles()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, TotalesDeCarga, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
