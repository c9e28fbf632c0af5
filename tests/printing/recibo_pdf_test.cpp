// The demo company's receipts printed as their callers print them (the receipt's print data, then
// the print command with its formulas) on a PDF printer, on both engines: collection
// CB 0009-00003362 X shows each applied invoice beside its value, the retention and the remainder
// in the footer, and its two copies; the page renders to an image. Payment PG 0009-00003363 X is
// an advance (its print data; a payment prints through its settlement form).
#include <gmock/gmock.h>

#include <QImage>

#include "imprime_base.h"
#include "printing/recibos/IMP_Recibos.h"
#include "support/PuestoDemo.h"

namespace {

using ::testing::HasSubstr;

class ReciboImpreso : public qxtest::ImprimeDemo {
 protected:
  // The receipt's print data and its print, as the callers run them; the PDF's text.
  QString Imprime(const char* tc, const char* numero, int copias) {
    QStringList formulas{QString()};
    EXPECT_TRUE(IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(QString::fromLatin1(tc), QStringLiteral("0009"),
                                                               QString::fromLatin1(numero), QStringLiteral("X"),
                                                               QString(), formulas, copias, -1));
    EXPECT_EQ(ImprimeCpte(QString::fromLatin1(tc), QStringLiteral("0009") + QLatin1String(numero) + QLatin1Char('X'),
                          formulas),
              1);
    if (renderer->trabajos.isEmpty()) return QString();
    pdf = renderer->trabajos.last().pdf;
    return qxtest::TextoPdf(pdf);
  }
  QString pdf;
};

TEST_P(ReciboImpreso, ACollectionShowsEachInvoiceBesideAValueTheRetentionTheRemainderAndItsCopies) {
  qxtest::InstalaImpresoraPdf(salida.path(), QStringLiteral("PDF Recibos"));
  Configura("CB", "X", "Impresora", QStringLiteral("PDF Recibos|LPT1:"));
  const QString texto = Imprime("CB", "00003362", 2);
  if (texto.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QStringList lineas = texto.split(QLatin1Char('\n'));
  const auto linea = [&](const QString& a, const QString& b) {
    int n = 0;
    for (const QString& l : lineas)
      if (l.contains(a) && l.contains(b)) ++n;
    return n;
  };
  EXPECT_EQ(linea(QStringLiteral("FC-000900003361A"), QStringLiteral("CAJA EFECTIVO")), 2) << texto.toStdString();
  EXPECT_EQ(linea(QStringLiteral("FC-000900003362A"), QStringLiteral("VALORES A DEPOSITAR")), 2);
  EXPECT_EQ(linea(QStringLiteral("00456123 (30715556665)"), QStringLiteral("3361-BANCO")), 2) << "the cheque, twice";
  EXPECT_EQ(linea(QStringLiteral("TARJETAS(Propio)"), QStringLiteral("1500,00")), 2);
  EXPECT_EQ(linea(QStringLiteral("Ret. IVA"), QStringLiteral("600,00")), 1) << "the footer";
  EXPECT_EQ(linea(QStringLiteral("Total / Anticipo"), QStringLiteral("0,00")), 1);
  EXPECT_THAT(texto.simplified().toStdString(), HasSubstr("Son: Catorce Mil Quinientos Pesos"));
  EXPECT_THAT(texto.toStdString(), HasSubstr("COBRO FACTURAS JUNIO"));

  // The page as an image.
  const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (ppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
  QProcess p;
  const QString png = QDir(salida.path()).filePath(QStringLiteral("recibo"));
  p.start(ppm, {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QImage imagen(png + QStringLiteral(".png"));
  EXPECT_FALSE(imagen.isNull());
  EXPECT_GT(imagen.height(), imagen.width()) << "an A4 page";
  if (!qEnvironmentVariableIsEmpty("QX_GUARDA_RECIBO")) QFile::copy(png + QStringLiteral(".png"), qEnvironmentVariable("QX_GUARDA_RECIBO"));
}

TEST_P(ReciboImpreso, APaymentWithoutAppliedVouchersIsAnAdvance) {
  QStringList formulas{QString()};
  ASSERT_TRUE(IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(QStringLiteral("PG"), QStringLiteral("0009"),
                                                             QStringLiteral("00003363"), QStringLiteral("X"), QString(),
                                                             formulas, 1, -1));
  EXPECT_EQ(formulas.last(), QStringLiteral("Anticipo =  '20.000,00'"));
  EXPECT_EQ(qxtest::TextoDe(*base, QStringLiteral("SELECT MAX(COLUMNA4) FROM AUX_MV_CPTE WHERE TC = 'PG' AND IDCOMPROBANTE = '000900003363X'")),
            QStringLiteral("CAJA EFECTIVO"));
  EXPECT_EQ(qxtest::TextoDe(*base, QStringLiteral("SELECT MAX(COLUMNA8) FROM AUX_MV_CPTE WHERE TC = 'PG' AND IDCOMPROBANTE = '000900003363X'")),
            QStringLiteral("20000,00")) << "cash paid out prints positive on a payment";
}

INSTANTIATE_TEST_SUITE_P(Motores, ReciboImpreso, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
