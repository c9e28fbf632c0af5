// The export service takes an item's quantity, unit price and total with the decimals the voucher
// wrote them with: the item text, in the workstation's regional format ("," decimals), goes out
// with "." as the decimal point and its decimals kept, on both engines, against the stand-in of
// the export service on 127.0.0.1.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "Arca.h"
#include "ExportaComun.h"
#include "einvoice/ExportacionARCA.h"
#include "platform/vb/Regional.h"

namespace {

namespace fe = ModFacturacionElectronica;
using qxtest::Motor;

class ExportacionDecimales : public ::testing::TestWithParam<Motor> {};

QStringList Elementos(const QByteArray& xml, const QString& nombre) {
  QStringList v;
  const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(nombre));
  for (auto it = re.globalMatch(QString::fromUtf8(xml)); it.hasNext();) v << it.next().captured(1);
  return v;
}

TEST_P(ExportacionDecimales, TheItemsGoWithTheirOwnDecimalsAndTheDotAsDecimalPoint) {
  vb::ScopedRegional regional(vb::RegionalSettings::EsAr());
  ARCA_ENTORNO(e, GetParam());
  arcatest::PreparaExportacion(e);
  fe::clsCpteElect c = arcatest::FacturaExportacion(QStringLiteral("00000042"), QStringLiteral("DOL"), QStringLiteral("1050,500"));
  // Two and a half boxes at 40,125 and a freight of 199,6875: written as the voucher writes money
  // on a workstation with the decimal comma (at most four decimals, no trailing zeros).
  c.itemsFactura = QStringLiteral("A1|Caja de vinos|2,5|40,125|7|100,3125|0@S1|Flete maritimo|1|199,6875|98|199,6875|0@");

  QString unidad;
  bool verificacion = false;
  const fe::ResCpteEleC r = fe::AutorizaComprobanteExportacion(c, unidad, verificacion);
  EXPECT_TRUE(r.success) << r.mensaje.toStdString() << r.DetalleError.toStdString();
  const QByteArray pedido = e.arca.UltimoAuthorize();
  EXPECT_EQ(Elementos(pedido, QStringLiteral("Pro_qty")), (QStringList{QStringLiteral("2.5"), QStringLiteral("1")}));
  EXPECT_EQ(Elementos(pedido, QStringLiteral("Pro_precio_uni")),
            (QStringList{QStringLiteral("40.125"), QStringLiteral("199.6875")}));
  EXPECT_EQ(Elementos(pedido, QStringLiteral("Pro_total_item")),
            (QStringList{QStringLiteral("100.3125"), QStringLiteral("199.6875")}));
  EXPECT_EQ(Elementos(pedido, QStringLiteral("Pro_bonificacion")), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
  EXPECT_EQ(Elementos(pedido, QStringLiteral("Imp_total")), QStringList{QStringLiteral("300.00")});
  EXPECT_EQ(Elementos(pedido, QStringLiteral("Moneda_ctz")), QStringList{QStringLiteral("1050.50")});
}

INSTANTIATE_TEST_SUITE_P(Motores, ExportacionDecimales, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
