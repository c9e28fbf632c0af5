// The print data of the demo's electronic invoice FC 0010-00000001 A (demo/vouchers_print.sql),
// built by the program's registered printing services on each engine: its header-observation and
// footer rows, the texts every row carries, the workstations' rows kept apart, the images row
// with its QR code, the tax authority's image and the company's logo.
#include <gtest/gtest.h>

#include <QJsonObject>

#include "ConstructorDemo.h"
#include "platform/shell/Shell.h"
#include "platform/util/Valores.h"

namespace {

using qxtest::ConstructorDemo;
using qxtest::FilaImpresion;

const char* const kFactura = "001000000001A";
const QString kEncabezado = QStringLiteral("Entregar a Mario D'Angelo en el deposito de la calle Mitre");
const QString kPie = QStringLiteral("Gracias por su compra. Cambios dentro de los 30 dias con este comprobante");
const QString kLetras = QStringLiteral(" treinta y cuatro mil cuatrocientos ochenta y cinco Pesos con 00/100");
const QString kFormaDePago = util::TextoAncho(QStringLiteral("Contado. Transferencias a la cuenta de la casa central"), 250);

class DatosFactura : public ConstructorDemo {
 protected:
  void SetUp() override {
    ConstructorDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }
  // The bytes of an image column of the invoice's images row.
  QByteArray Imagen(const char* columna) const {
    const auto v = base->Dato(QStringLiteral("SELECT %1 FROM AUX_MV_CPTEQR WHERE TC = 'FC' AND idcomprobante = '%2'")
                                  .arg(QLatin1String(columna), QLatin1String(kFactura)));
    return v && v->Type() == vb::VarType::ByteArray ? v->AsBytes() : QByteArray();
  }
  static QByteArray Archivo(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// The header-observation row opens the voucher's rows and the footer row closes them; once the
// sections are done every row carries the header observation (its apostrophe kept), the amount
// in words and the payment form of the business unit.
TEST_P(DatosFactura, TheHeaderAndFooterRowsAndTheTextsOfEveryRow) {
  ASSERT_NO_FATAL_FAILURE(Genera("FC", kFactura));
  const std::vector<FilaImpresion> filas = Filas("FC", kFactura);
  ASSERT_GE(filas.size(), 2u);
  EXPECT_EQ(filas.front().tipo, QString());
  EXPECT_EQ(filas.front().pie, QString());
  EXPECT_EQ(filas.back().tipo, QString());
  EXPECT_EQ(filas.back().pie.toStdString(), kPie.toStdString());
  EXPECT_EQ(filas.back().seccion, QString());
  for (size_t i = 0; i < filas.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(filas[i].encabezado.toStdString(), kEncabezado.toStdString());
    EXPECT_EQ(filas[i].letras.toStdString(), kLetras.toStdString());
    EXPECT_EQ(filas[i].forma, kFormaDePago);
    EXPECT_EQ(filas[i].idcomplemento, QStringLiteral("0")) << "the voucher's IdComplemento, quoted or not";
  }
  EXPECT_EQ(puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(), "") << "the build tells nothing";
}

// Each workstation owns its rows: a build under another key leaves the first one's rows as they
// were; a second build under the same key replaces its own.
TEST_P(DatosFactura, AnotherWorkstationsBuildLeavesTheFirstOnesRows) {
  ASSERT_NO_FATAL_FAILURE(Genera("FC", kFactura));
  const std::vector<FilaImpresion> primera = Filas("FC", kFactura);
  ASSERT_FALSE(primera.empty());
  shell::Services::Actual().workstation().SetHostName(QStringLiteral("caja02"));
  ASSERT_NO_FATAL_FAILURE(Genera("FC", kFactura));
  ASSERT_NO_FATAL_FAILURE(Genera("FC", kFactura));
  const std::vector<FilaImpresion> segunda = Filas("FC", kFactura, QStringLiteral("caja02|maria"));
  ASSERT_EQ(segunda.size(), primera.size());
  const std::vector<FilaImpresion> siguen = Filas("FC", kFactura);
  ASSERT_EQ(siguen.size(), primera.size());
  for (size_t i = 0; i < primera.size(); ++i) {
    EXPECT_EQ(siguen[i].tipo, primera[i].tipo);
    EXPECT_EQ(siguen[i].seccion, primera[i].seccion);
    EXPECT_EQ(siguen[i].encabezado, primera[i].encabezado);
    EXPECT_EQ(segunda[i].pie, primera[i].pie);
  }
}

// Printed twice, the invoice has one images row, of the session's key: its QR code decodes to the
// tax authority's address with the voucher's thirteen values and its CAE; the authority's image
// is ARCA's for a voucher dated after the start of its name (the configuration's default,
// written on first use), and the logo is centred with the company's file.
TEST_P(DatosFactura, TheImagesRowCarriesTheQRCodeTheAuthoritysImageAndTheLogo) {
  Clave("PrintLogo_FC_NC_ND", "SI");
  Clave("FORMULARIOS_LOGO_IZQUIERDA", "NO");
  ASSERT_NO_FATAL_FAILURE(Genera("FC", kFactura));
  ASSERT_NO_FATAL_FAILURE(Genera("FC", kFactura));
  const QString fila = QStringLiteral(" FROM AUX_MV_CPTEQR WHERE TC = 'FC' AND idcomprobante = '%1'").arg(QLatin1String(kFactura));
  ASSERT_EQ(Cuenta("SELECT COUNT(*)" + fila), 1);
  EXPECT_EQ(Texto("SELECT Usuario" + fila), QStringLiteral("CAJA01|MARIA"));
  EXPECT_EQ(Texto("SELECT muestra_logo" + fila), QStringLiteral("CE"));
  EXPECT_EQ(Texto("SELECT VALOR FROM TA_CONFIGURACION WHERE CLAVE = 'cfgFechaInicioeFacARCA'"), QStringLiteral("01/12/2024"));
  EXPECT_EQ(Imagen("IMG_AFIP"), Archivo(puesto.CarpetaPrograma() + QStringLiteral("ARCA.PNG")));
  EXPECT_EQ(Imagen("LOGO_EMPRESA"), Archivo(puesto.CarpetaPrograma() + QStringLiteral("Imagenes/ImagenesWeb/logo.jpg")));

  const QByteArray qr = Imagen("QR_AFIP");
  ASSERT_FALSE(qr.isEmpty());
  bool sinLector = false;
  QString leido;
  const QJsonObject d = qxtest::DatosQR(qr, leido, sinLector);
  if (sinLector) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
  ASSERT_TRUE(leido.startsWith(QStringLiteral("https://www.afip.gob.ar/fe/qr/?p="))) << leido.toStdString();
  EXPECT_EQ(d.value(QStringLiteral("ver")).toInt(), 1);
  EXPECT_EQ(d.value(QStringLiteral("fecha")).toString(), QStringLiteral("2026-06-10"));
  EXPECT_EQ(d.value(QStringLiteral("cuit")).toInteger(), 30712345671LL);
  EXPECT_EQ(d.value(QStringLiteral("ptoVta")).toInt(), 10);
  EXPECT_EQ(d.value(QStringLiteral("tipoCmp")).toInt(), 1);
  EXPECT_EQ(d.value(QStringLiteral("nroCmp")).toInt(), 1);
  EXPECT_DOUBLE_EQ(d.value(QStringLiteral("importe")).toDouble(), 34485);
  EXPECT_EQ(d.value(QStringLiteral("moneda")).toString(), QStringLiteral("PES"));
  EXPECT_DOUBLE_EQ(d.value(QStringLiteral("ctz")).toDouble(), 1);
  EXPECT_EQ(d.value(QStringLiteral("tipoDocRec")).toInt(), 80);
  EXPECT_EQ(d.value(QStringLiteral("nroDocRec")).toInteger(), 30715556665LL);
  EXPECT_EQ(d.value(QStringLiteral("tipoCodAut")).toString(), QStringLiteral("E"));
  EXPECT_EQ(d.value(QStringLiteral("codAut")).toInteger(), 76241234567890LL);
}

// The tax authority's image of the form follows the configured start of its new name: the old
// one before it, the new one from that day on; without a readable logo file the form shows none.
TEST_P(DatosFactura, TheAuthoritysImageFollowsTheConfiguredStartDate) {
  Clave("PrintLogo_FC_NC_ND", "SI");
  Clave("FORMULARIOS_LOGO_IZQUIERDA", "SI");
  const struct {
    const char* inicio;
    const char* imagen;
  } casos[] = {{"11/06/2026", "AFIP.PNG"}, {"10/06/2026", "ARCA.PNG"}, {"01/01/2025", "ARCA.PNG"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicio);
    Clave("cfgFechaInicioeFacARCA", c.inicio);
    ASSERT_NO_FATAL_FAILURE(Genera("FC", kFactura));
    EXPECT_EQ(Imagen("IMG_AFIP"), Archivo(puesto.CarpetaPrograma() + QLatin1String(c.imagen)));
    EXPECT_EQ(Texto("SELECT muestra_logo FROM AUX_MV_CPTEQR WHERE TC = 'FC' AND idcomprobante = '001000000001A'"),
              QStringLiteral("IZ"));
  }
  QFile::remove(puesto.CarpetaPrograma() + QStringLiteral("Imagenes/ImagenesWeb/logo.jpg"));
  ASSERT_NO_FATAL_FAILURE(Genera("FC", kFactura));
  EXPECT_EQ(Texto("SELECT muestra_logo FROM AUX_MV_CPTEQR WHERE TC = 'FC' AND idcomprobante = '001000000001A'"),
            QStringLiteral("NO"));
  EXPECT_TRUE(Imagen("LOGO_EMPRESA").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, DatosFactura, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
