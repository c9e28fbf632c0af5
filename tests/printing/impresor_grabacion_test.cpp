// The replayable print file (type 7) and its conversions: a voucher of two pages with its QR code
// recorded and then made into a PDF (type 31) and an HTML page (type 22) is, page for page, the
// document the direct prints write (its text as pdftotext reads it, its pages as pdftoppm draws
// them, its pictures at their size); a print file cut short is refused, not half converted.
#include <QFile>
#include <QFileInfo>

#include "LecturaPdf.h"
#include "impresor_base.h"
#include "platform/vb/Error.h"

namespace {

using qxtest::CarpetaInformes;

const QString kId = QStringLiteral("000100000321A");

class ImpresorGrabacion : public qxtest::ImpresorDePrueba {
 protected:
  util::ImpresorReportes& Impresor() { return util::ImpresorReportes::Actual(); }

  // An electronic invoice long enough for a second page.
  void Factura() {
    Comprobante(QStringLiteral("FC"), kId, QStringLiteral("CONSTRUCTORA DEL SUR SRL"), QStringLiteral("400"));
    FilasImpresion(QStringLiteral("FC"), kId, qxtest::LineasArticulos(40, 3000));
    FilaQR(QStringLiteral("FC"), kId);
  }

  // The invoice printed to a file of `tipo` ("" a PDF).
  void ImprimeA(const QString& archivo, const QString& tipo) {
    QStringList formulas = FormulasEmpresa();
    Impresor().AsignaFormulas(formulas);
    Impresor().SetDestino(Impresor().DestinoArchivo());
    Impresor().Opcion(QStringLiteral("PrintFileName"), archivo);
    Impresor().Opcion(QStringLiteral("PrintFileType"), tipo);
    Impresor().ImprimeReporte(CarpetaInformes() + QStringLiteral("FC.RPT"), {QString()},
                              SeleccionFactura(QStringLiteral("FC"), kId), QString(), {QStringLiteral("Encabezado = 'ORIGINAL'")});
  }

  static QByteArray Lee(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_P(ImpresorGrabacion, TheConvertedPrintFileIsTheDirectPrintPageForPage) {
  Factura();
  const QString grabado = Salida(QStringLiteral("factura.RPT")), directo = Salida(QStringLiteral("directo.pdf")),
                html = Salida(QStringLiteral("directo.htm"));
  ImprimeA(grabado, QStringLiteral("7"));
  ImprimeA(directo, QString());
  ImprimeA(html, QStringLiteral("22"));

  const QString pdf = Salida(QStringLiteral("factura.PDF")), pagina = Salida(QStringLiteral("factura.htm"));
  Impresor().ConvierteArchivo(grabado, pdf, 31);
  Impresor().ConvierteArchivo(grabado, pagina, 22);

  QStringList convertidas, esperadas;
  const qxtest::LecturaPdf l = qxtest::TextoPaginasPdf(pdf, convertidas);
  if (!l.instalado) GTEST_SKIP() << l.falta.toStdString() << " is not installed";
  qxtest::TextoPaginasPdf(directo, esperadas);
  ASSERT_EQ(convertidas.size(), 2);
  EXPECT_EQ(convertidas, esperadas);
  EXPECT_TRUE(qxtest::EnOrden(convertidas[0], {QStringLiteral("FERRETERIA EL TORNILLO S.A."), QStringLiteral("ARTICULO 1 ")}));
  EXPECT_TRUE(qxtest::EnOrden(convertidas[1], {QStringLiteral("ARTICULO 40"), QStringLiteral("CAE: 74123456789012")}));

  // Its pictures (the QR code) at the size the direct print gives them, and each page drawn as
  // the direct print's.
  QList<qxtest::ImagenPdf> imagenes, propias;
  qxtest::ImagenesPdf(pdf, imagenes);
  qxtest::ImagenesPdf(directo, propias);
  ASSERT_FALSE(imagenes.isEmpty());
  ASSERT_EQ(imagenes.size(), propias.size());
  for (int i = 0; i < imagenes.size(); ++i) {
    EXPECT_EQ(imagenes[i].pagina, propias[i].pagina);
    EXPECT_NEAR(imagenes[i].ppiX, propias[i].ppiX, 1);
  }
  QList<QImage> dibujadas, directas;
  qxtest::PaginasPdf(pdf, 100, dibujadas);
  qxtest::PaginasPdf(directo, 100, directas);
  ASSERT_EQ(dibujadas.size(), 2);
  ASSERT_EQ(dibujadas.size(), directas.size());
  for (int i = 0; i < dibujadas.size(); ++i) {
    ASSERT_EQ(dibujadas[i].size(), directas[i].size());
    const QImage a = dibujadas[i].convertToFormat(QImage::Format_Grayscale8), b = directas[i].convertToFormat(QImage::Format_Grayscale8);
    int distintos = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) distintos += std::abs(a.constScanLine(y)[x] - b.constScanLine(y)[x]) > 64;
    EXPECT_LT(distintos, a.width() * a.height() / 1000) << "page " << i + 1;
  }

  // The HTML conversion is the HTML print.
  EXPECT_EQ(Lee(pagina), Lee(html));
}

// The tax authority's QR code and picture are printed only on a voucher it authorised: the same
// invoice without its electronic record (a paper invoice, whose print data carries a QR all the
// same) prints no picture and no CAE; with it, the QR code and the CAE.
TEST_P(ImpresorGrabacion, OnlyAnAuthorisedVoucherPrintsTheAuthoritysQR) {
  for (const bool autorizado : {false, true}) {
    SCOPED_TRACE(autorizado ? "authorised" : "paper");
    const QString id = autorizado ? QStringLiteral("000100000322A") : QStringLiteral("000100000323A");
    Comprobante(QStringLiteral("FC"), id, QStringLiteral("CONSTRUCTORA DEL SUR SRL"), QStringLiteral("400"));
    FilasImpresion(QStringLiteral("FC"), id, qxtest::LineasArticulos(3, 3000));
    FilaQR(QStringLiteral("FC"), id, QStringLiteral("NO"), QByteArray(), autorizado);
    const QString pdf = Salida(id + QStringLiteral(".pdf"));
    QStringList formulas = FormulasEmpresa();
    Impresor().AsignaFormulas(formulas);
    Impresor().SetDestino(Impresor().DestinoArchivo());
    Impresor().Opcion(QStringLiteral("PrintFileName"), pdf);
    Impresor().Opcion(QStringLiteral("PrintFileType"), QString());
    Impresor().ImprimeReporte(CarpetaInformes() + QStringLiteral("FC.RPT"), {QString()}, SeleccionFactura(QStringLiteral("FC"), id),
                              QString(), {QStringLiteral("Encabezado = 'ORIGINAL'")});
    QList<qxtest::ImagenPdf> imagenes;
    const qxtest::LecturaPdf l = qxtest::ImagenesPdf(pdf, imagenes);
    if (!l.instalado) GTEST_SKIP() << l.falta.toStdString() << " is not installed";
    QStringList paginas;
    qxtest::TextoPaginasPdf(pdf, paginas);
    ASSERT_FALSE(paginas.isEmpty());
    EXPECT_EQ(imagenes.isEmpty(), !autorizado) << imagenes.size();
    EXPECT_EQ(paginas.join(QLatin1Char('\n')).contains(QLatin1String("CAE: 74123456789012")), autorizado);
  }
}

TEST_P(ImpresorGrabacion, APrintFileCutShortIsRefusedAndWritesNoPdf) {
  Factura();
  const QString grabado = Salida(QStringLiteral("factura.RPT"));
  ImprimeA(grabado, QStringLiteral("7"));
  const QByteArray entero = Lee(grabado);
  ASSERT_GT(entero.size(), 200);
  const QString corto = Salida(QStringLiteral("corto.RPT"));
  {
    QFile f(corto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(entero.left(entero.size() / 2));
  }
  const QString pdf = Salida(QStringLiteral("corto.PDF"));
  try {
    Impresor().ConvierteArchivo(corto, pdf, 31);
    ADD_FAILURE() << "a print file cut short was converted";
  } catch (const vb::VbError& e) {
    EXPECT_TRUE(e.Description().contains(QStringLiteral("danado"))) << e.Description().toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(Motores, ImpresorGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
