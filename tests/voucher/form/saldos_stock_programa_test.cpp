// The stock on hand follows every save. The program started by its user on the demo company,
// with "NoFacturaSinStock" on, on both engines: an article with 10 in stock (its balance brought
// there by a stock adjustment another program of the suite writes), sold by 5 three times with F2
// and the real totals dialog: the balance goes to 5 and 0, the line's available stock and every
// stock view say the same, and the third sale's quantity is refused against the stock left.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "support/ControlesVentana.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace {

class SaldosStock : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"NoFacturaSinStock", "SI"}}));
    puesto.operador.Limpiar();
  }
  static QString Donde() { return QStringLiteral(" WHERE IDARTICULO = '                        3' AND IDDEPOSITO = '   1'"); }
  double Saldo() const { return Numero("SELECT CANTIDADUD FROM STK_SALDOS" + Donde()); }
  // The movements themselves, as the positions' view sums them, and the balance by unit.
  double SaldoMovimientos() const { return Numero("SELECT SUM(saldo) FROM AC_SALDOSLAYOUT" + Donde().toLower()); }
  double SaldoUnidades() const {
    return Numero("SELECT STOCK FROM STK_SALDOS_UNIDADES S" + Donde() +
                  " AND EQUIVALENCIA = (SELECT IDUNIDAD FROM V_MA_ARTICULOS A WHERE A.IDARTICULO = S.IDARTICULO)");
  }
};

TEST_P(SaldosStock, ThreeSalesOfFiveFromTenLeaveFiveThenNoneAndTheThirdIsRefused) {
  // A stock adjustment of the suite's stock program brings the article to 10.
  const double antes = Saldo();
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, "
                                "IDARTICULO, DESCRIPCION, IDUNIDAD, CANTIDAD, CANTIDADUD, IDMOTIVOSTOCK, UNEGOCIO) VALUES ('AJP', "
                                "'000100000099X', 0, 1, '01/06/2026', '   1', '                        3', 'AJUSTE', '   1', %1, %1, "
                                "'   1', '   1')")
                     .arg(10 - antes));
  ASSERT_DOUBLE_EQ(Saldo(), 10);
  EXPECT_DOUBLE_EQ(SaldoMovimientos(), 10);

  for (const double queda : {5.0, 0.0}) {
    SCOPED_TRACE(queda);
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"3", "5"}}));
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_DOUBLE_EQ(Saldo(), queda);
    EXPECT_DOUBLE_EQ(SaldoMovimientos(), queda) << "balance and movements agree";
    EXPECT_DOUBLE_EQ(SaldoUnidades(), queda);
  }
  // The third: the line's available stock is what is left, and its 5 are refused.
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2102"));
  for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
  Escribe(QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(w->MSFlexGrid2->TextMatrix(1, ColArticulos::AuxStockDisponible)), 0);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("5"));
  EXPECT_TRUE(Mensajes().find("La cantidad informada supera el Stock Real: 0") != std::string::npos) << Mensajes();
  EXPECT_DOUBLE_EQ(Saldo(), 0);
}

// An article sold by size and colour holds no stock under its family code; its variants do (the
// demo's 3601: DAMA S 5, HOMBRE M 7). The family's quantity opens the variants window, and each
// variant the operator picks is judged against its own stock: within it, the lines are taken and
// saved; above it, that variant is refused with its own stock and code, and the other stays.
TEST_P(SaldosStock, EachVariantOfAFamilyIsJudgedAgainstItsOwnStock) {
  const auto variantes = [this](std::initializer_list<const char*> cantidades) {
    std::vector<QString> teclas;
    for (const char* c : cantidades) teclas.emplace_back(QString::fromLatin1(c));
    puesto.operador.GuionModal(QStringLiteral("FrmSexoTalleColor"), [this, teclas](QObject* o) {
      return Modal(o, QStringLiteral("variantes"), [teclas] {
        for (const QString& t : teclas) {
          Teclea(t);
          Pulsa(Qt::Key_Return, QStringLiteral("\r"));
        }
        Pulsa(Qt::Key_F2);
      });
    });
  };
  const auto fila = [this](int f) {
    return std::make_pair(vb::Trim(w->MSFlexGrid2->TextMatrix(f, ColArticulos::Codigo)),
                          util::TextoANumero(w->MSFlexGrid2->TextMatrix(f, ColArticulos::Cantidad)));
  };
  // Within each variant's stock.
  variantes({"4", "5"});
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"3601", "9"}}));
  EXPECT_EQ(fila(1), std::make_pair(QStringLiteral("3601|D|S"), 4.0));
  EXPECT_EQ(fila(2), std::make_pair(QStringLiteral("3601|M|M"), 5.0));
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' "
                                         "AND IDARTICULO LIKE '%%3601|D|S'").arg(id)),
                   4);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' "
                                         "AND IDARTICULO LIKE '%%3601|M|M'").arg(id)),
                   5);

  // DAMA S has 1 left: 3 of it are refused; HOMBRE M's 2 are taken.
  variantes({"3", "2"});
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2102"));
  for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
  puesto.operador.Limpiar();
  Escribe(QStringLiteral("3601"));
  Escribe(QStringLiteral("5"));
  EXPECT_EQ(Mensajes(), "La cantidad informada supera el Stock Real: 1 Codigo: 3601|D|S");
  EXPECT_EQ(fila(1).first.toStdString(), "3601|M|M") << "the refused variant leaves no line";
  EXPECT_EQ(fila(1).second, 2.0);
  EXPECT_TRUE(fila(2).first.isEmpty()) << fila(2).first.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, SaldosStock, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
