// The sale's add-ons as the save runs them after its commit, on the demo company and both
// engines: an invoice with the demo's toy article earns its numbered coupon (the coupon row, the
// raffle counter, the action row and the printed page), an invoice without it earns none.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/util/Estado.h"
#include "support/Support.h"
#include "voucher/save/ComprobanteDePrueba.h"

namespace {

using qxtest::ComprobanteDePrueba;
using qxtest::Motor;

class CuponesGrabacion : public qxtest::GrabacionSinVentana, public ::testing::WithParamInterface<Motor> {
 protected:
  Motor motor() const override { return GetParam(); }

  void SetUp() override {
    qxtest::GrabacionSinVentana::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    ASSERT_TRUE(salida.isValid());
    // The coupon form of the program's folder, printed on the workstation's PDF printer that the
    // promotion names.
    util::ImpresorReportes::Actual().FijaCarpetaPrograma(qxtest::BuildDir() + QStringLiteral("/src/app/"));
    util::ImpresorReportes::Actual().FijaImpresoras({{QStringLiteral("CUPONERA"), QString(), pdf()}});
    base->Ejecutar(QStringLiteral("UPDATE V_MA_PUNTOS SET IMPRESORA = 'CUPONERA' WHERE ID = 3211"));
  }

  QString pdf() const { return QDir(salida.path()).filePath(QStringLiteral("cupon.pdf")); }

  QTemporaryDir salida;
};

TEST_P(CuponesGrabacion, AnInvoiceWithTheToyEarnsItsNumberedCouponAndOneWithoutItNone) {
  const double proximo = Numero(QStringLiteral("SELECT CUPON_PROXIMO FROM V_MA_PUNTOS WHERE ID = 3211"));
  {
    ComprobanteDePrueba sin(QStringLiteral("Factura"), QStringLiteral("FC"), QStringLiteral("3211"));
    sin.Linea(QStringLiteral("1"), QStringLiteral("20"));
    sin.Paga(QStringLiteral("EF"));
    ASSERT_TRUE(sin.Graba()) << Mensajes() << " | " << sin.grabacion.DescripcionError.toStdString();
  }
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS")), 0);
  EXPECT_FALSE(QFileInfo::exists(pdf()));

  ComprobanteDePrueba v(QStringLiteral("Factura"), QStringLiteral("FC"), QStringLiteral("3211"));
  v.Linea(QStringLiteral("3211"), QStringLiteral("1"));
  v.Paga(QStringLiteral("EF"));
  ASSERT_TRUE(v.Graba()) << Mensajes() << " | " << v.grabacion.DescripcionError.toStdString();
  const QString id = v.Id();
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS WHERE ID_PADRE = 3211 AND NUMERO_SORTEO = %1 AND "
                                  "SUCURSAL = %2 AND CODIGOBARRA IS NOT NULL")
                       .arg(proximo)
                       .arg(id.left(4).toInt())),
            1);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CUPON_PROXIMO FROM V_MA_PUNTOS WHERE ID = 3211")), proximo + 1);
  EXPECT_EQ(Numero(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE TIPO_REG = 'CUPO' AND IDCOMPROBANTE = '%1' AND "
                                  "PERIODO = '1' AND NUMEROASIENTO = 3211")
                       .arg(id)),
            1);
  EXPECT_TRUE(QFileInfo(pdf()).size() > 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, CuponesGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
