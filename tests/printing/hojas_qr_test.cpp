// The QR code of an electronic voucher's form: the image a reader decodes to the tax authority's
// address with the voucher's data.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "BaseImpresion.h"
#include "common/sql/Formatos.h"
#include "platform/ado/Ado.h"
#include "platform/util/Biblioteca.h"
#include "printing/printdata/ImagenesArchivo.h"
#include "printing/printdata/PyQR.h"

namespace {

// What a QR reader reads in the image; skips the test when no reader is installed.
#define QX_LEE_QR(var, archivo)                                                                   \
  const QString var##_lector = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));         \
  if (var##_lector.isEmpty()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";           \
  QProcess var##_p;                                                                               \
  var##_p.start(var##_lector, {QStringLiteral("--raw"), QStringLiteral("-q"), archivo});          \
  ASSERT_TRUE(var##_p.waitForFinished(30000));                                                    \
  const QString var = QString::fromUtf8(var##_p.readAllStandardOutput()).trimmed()

QJsonObject Datos(const QString& direccion) {
  const QString prefijo = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
  EXPECT_TRUE(direccion.startsWith(prefijo)) << direccion.toStdString();
  return QJsonDocument::fromJson(QByteArray::fromBase64(direccion.mid(prefijo.size()).toLatin1())).object();
}

TEST(PyQR, AVoucherInPesosDecodesToItsData) {
  printing::PyQR qr;
  const QString archivo = qr.crearArchivo();
  ASSERT_FALSE(archivo.isEmpty());
  EXPECT_TRUE(archivo.startsWith(util::UtilSistema::CarpetaTemporal())) << archivo.toStdString();
  const QString importe = FmtNroAS400::FormatoNumeroFijo(QStringLiteral("12100,5"), 13, 2);
  const QString texto = qr.GenerarImagen(1, QStringLiteral("2024-12-01"), QStringLiteral("30712345679"), 10, 1, 25,
                                         importe, QStringLiteral("PES"), 1, 80, QStringLiteral("20123456786"),
                                         QStringLiteral("E"), QStringLiteral("74123456789012"));
  ASSERT_FALSE(texto.trimmed().isEmpty());
  QX_LEE_QR(leido, archivo);
  EXPECT_EQ(leido, texto);
  const QJsonObject d = Datos(leido);
  EXPECT_EQ(d.value(QStringLiteral("ver")).toInt(), 1);
  EXPECT_EQ(d.value(QStringLiteral("fecha")).toString(), QStringLiteral("2024-12-01"));
  EXPECT_EQ(d.value(QStringLiteral("cuit")).toInteger(), 30712345679LL);
  EXPECT_EQ(d.value(QStringLiteral("ptoVta")).toInt(), 10);
  EXPECT_EQ(d.value(QStringLiteral("tipoCmp")).toInt(), 1);
  EXPECT_EQ(d.value(QStringLiteral("nroCmp")).toInt(), 25);
  EXPECT_DOUBLE_EQ(d.value(QStringLiteral("importe")).toDouble(), 12100.5);
  EXPECT_EQ(d.value(QStringLiteral("moneda")).toString(), QStringLiteral("PES"));
  EXPECT_DOUBLE_EQ(d.value(QStringLiteral("ctz")).toDouble(), 1);
  EXPECT_EQ(d.value(QStringLiteral("tipoDocRec")).toInt(), 80);
  EXPECT_EQ(d.value(QStringLiteral("nroDocRec")).toInteger(), 20123456786LL);
  EXPECT_EQ(d.value(QStringLiteral("tipoCodAut")).toString(), QStringLiteral("E"));
  EXPECT_EQ(d.value(QStringLiteral("codAut")).toInteger(), 74123456789012LL);
}

TEST(PyQR, AVoucherInDollarsCarriesTheRateOfItsDay) {
  printing::PyQR qr;
  const QString archivo = qr.crearArchivo();
  const QString importe = FmtNroAS400::FormatoNumeroFijo(QStringLiteral("-350,25"), 13, 2);
  const QString ctz = FmtNroAS400::FormatoNumeroFijo(QStringLiteral("1050,125"), 13, 6);
  const QString texto = qr.GenerarImagen(1, QStringLiteral("2025-03-04"), QStringLiteral("30-71234567-9"), 11, 203, 7,
                                         importe, QStringLiteral("DOL"), ctz, 96, QStringLiteral("12.345.678"),
                                         QStringLiteral("A"), QString());
  ASSERT_FALSE(texto.isEmpty());
  QX_LEE_QR(leido, archivo);
  const QJsonObject d = Datos(leido);
  EXPECT_EQ(d.value(QStringLiteral("cuit")).toInteger(), 30712345679LL);
  EXPECT_EQ(d.value(QStringLiteral("tipoCmp")).toInt(), 203);
  EXPECT_DOUBLE_EQ(d.value(QStringLiteral("importe")).toDouble(), -350.25);
  EXPECT_EQ(d.value(QStringLiteral("moneda")).toString(), QStringLiteral("DOL"));
  EXPECT_DOUBLE_EQ(d.value(QStringLiteral("ctz")).toDouble(), 1050.125);
  EXPECT_EQ(d.value(QStringLiteral("nroDocRec")).toInteger(), 12345678);
  // A voucher without authorisation still gets its image, with an empty (0) code.
  EXPECT_EQ(d.value(QStringLiteral("codAut")).toInteger(), 0);
}

TEST(PyQR, EachVoucherGetsAFileOfItsOwn) {
  printing::PyQR primero, segundo;
  const QString a = primero.crearArchivo();
  const QString b = segundo.crearArchivo();
  EXPECT_NE(a, b);
  EXPECT_TRUE(QFileInfo::exists(a));
  QFile::remove(a);
  QFile::remove(b);
}

TEST(PyQR, NoFileToWriteToMakesNoImage) {
  printing::PyQR qr;
  qr.crearArchivo();
  QFile::remove(qr.archivo());
  // A folder in place of the file: the image cannot be written.
  ASSERT_TRUE(QDir().mkpath(qr.archivo()));
  EXPECT_TRUE(qr.GenerarImagen(1, QStringLiteral("2024-12-01"), QStringLiteral("30712345679"), 10, 1, 25,
                               QStringLiteral("000000000010000"), QStringLiteral("PES"), 1, 80, QString(),
                               QStringLiteral("A"), QString())
                  .isEmpty());
  QDir().rmdir(qr.archivo());
}

// The image stored in the voucher's images row reads back as the same code.
class QREnLaFila : public ::testing::TestWithParam<qxtest::Motor> {};

TEST_P(QREnLaFila, TheStoredImageStillDecodesToTheVouchersData) {
  QX_BASE_TEMPORAL(base, GetParam(), qxtest::TablasDeImpresion());
  printing::PyQR qr;
  const QString archivo = qr.crearArchivo();
  const QString texto = qr.GenerarImagen(1, QStringLiteral("2024-12-02"), QStringLiteral("30712345679"), 10, 6, 31,
                                         QStringLiteral("000000000050000"), QStringLiteral("PES"), 1, 96,
                                         QStringLiteral("28123456"), QStringLiteral("A"),
                                         QStringLiteral("74123456789012"));
  ASSERT_FALSE(texto.isEmpty());
  {
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT TOP 0 * FROM AUX_MV_CPTEQR"), base->conexion(), ado::adOpenDynamic,
            ado::adLockOptimistic);
    rs.AddNew();
    rs.Fields(QStringLiteral("TC")).SetValue(vb::Variant(QStringLiteral("FC")));
    rs.Fields(QStringLiteral("idcomprobante")).SetValue(vb::Variant(QStringLiteral("001000000031B")));
    ModGlobal::CargaArchivoEnCampo(rs.Fields(QStringLiteral("QR_AFIP")), archivo);
    rs.Update();
    rs.Close();
  }
  const auto bytes = base->Dato(QStringLiteral("SELECT QR_AFIP FROM AUX_MV_CPTEQR WHERE idcomprobante = '001000000031B'"));
  ASSERT_TRUE(bytes && bytes->Type() == vb::VarType::ByteArray);
  QTemporaryDir carpeta;
  const QString copia = carpeta.filePath(QStringLiteral("leido.png"));
  QFile f(copia);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes->AsBytes());
  f.close();
  QX_LEE_QR(leido, copia);
  EXPECT_EQ(leido, texto);
  EXPECT_EQ(Datos(leido).value(QStringLiteral("nroCmp")).toInt(), 31);
}

INSTANTIATE_TEST_SUITE_P(Motores, QREnLaFila, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
