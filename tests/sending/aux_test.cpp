// The pieces of a document mail: colours, HTML bodies, temporary names, the style sheet's
// classes, the helper's quoting and inline styles, and the recipients of a voucher by type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "sending/EstilosCorreo.h"
#include "sending/eMailAux.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

using ::testing::HasSubstr;

TEST(CorreoAuxiliar, ColoursAreWrittenRedGreenBlue) {
  // The number holds red in its lowest byte, then green, then blue, the reverse of the HTML order.
  // 4227327 is 0x4080FF: red FF, green 80, blue 40, so #FF8040. 33554687 is 0x020000FF, and what
  // lies above the three colour bytes is dropped.
  const std::pair<const char*, const char*> casos[] = {
      {"255", "#FF0000"}, {"32768", "#008000"}, {"4227327", "#FF8040"}, {"16711680", "#0000FF"}, {"0", "#000000"},
      {"33554687", "#FF0000"}};
  for (const auto& [color, html] : casos) EXPECT_EQ(eMailAux::ColorAHtml(color), QString::fromLatin1(html)) << color;
}

TEST(CorreoAuxiliar, ThePlainMessageBecomesAnHtmlBodyWithItsLineBreaks) {
  // The whole CR LF pair gives way to the tag and a bare line feed, so no carriage return stays in
  // the body.
  EXPECT_EQ(eMailAux::TextoAHtml(QStringLiteral("uno\r\ndos")), QStringLiteral("<HTML><BODY>uno<BR>\ndos</BODY></HTML>"));
  EXPECT_EQ(eMailAux::TextoAHtml(QStringLiteral("a<b")), QStringLiteral("<HTML><BODY>a<b</BODY></HTML>"));
}

TEST(CorreoAuxiliar, TwoTemporaryNamesWithinOneSecondNeverShareAFile) {
  QTemporaryDir dir;
  // The variable belongs to the whole process, so it is removed again at the end of the test.
  qputenv("TEMP", dir.path().toLocal8Bit());
  const QString a = eMailAux::ArchivoTemporal(QString(), QStringLiteral("PDF"));
  QFile f(a);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The first name becomes a real file before the second is asked for, so the second call meets a
  // name already taken on disk.
  f.write("primero");
  f.close();
  const QString b = eMailAux::ArchivoTemporal(QString(), QStringLiteral(".PDF"));
  EXPECT_NE(a, b);
  EXPECT_TRUE(QFile::exists(a)) << "the first file stays";
  EXPECT_TRUE(a.endsWith(QLatin1String(".PDF")));
  EXPECT_TRUE(b.startsWith(dir.path() + QLatin1Char('/')));
  // A name given by the caller is kept exactly, with nothing added to make it unique.
  EXPECT_EQ(eMailAux::ArchivoTemporal(QStringLiteral("PiePag"), QStringLiteral("htm")), dir.path() + QStringLiteral("/PiePag.htm"));
  qunsetenv("TEMP");
}

TEST(CorreoAuxiliar, TheFormatsOfTheAttachmentAndTheirExportTypes) {
  const std::pair<const char*, int> casos[] = {{"PDF", 31}, {"pdf", 31}, {"HTML", 22}, {"HTM", 22}, {"RTF", 15},
                                               {"XLS", 25}, {"RPT", 7},  {"DOC", 4}};
  // The 4 passed in is also the number expected for DOC; every other format must give its own
  // number in spite of it. Upper and lower case count the same, as the two PDF rows show.
  for (const auto& [f, t] : casos) EXPECT_EQ(eMailAux::TipoDeFormato(QString::fromLatin1(f), 4), t) << f;
}

TEST(CorreoAuxiliar, TheHelpersArgumentsAndTheTableClassesAsInlineStyles) {
  // Inner quotes are doubled and the whole is wrapped in quotes; an empty text still gives a pair
  // of quotes, so the argument keeps its place.
  EXPECT_EQ(sending::EntreComillas(QStringLiteral("dice \"hola\"")), QStringLiteral("\"dice \"\"hola\"\"\""));
  EXPECT_EQ(sending::EntreComillas(QString()), QStringLiteral("\"\""));
  // Each class name here begins with the next shorter one (TableRow, TableRowOtros,
  // TableRowOtrosNegativo), so a replacement that matched only the beginning would give the longer
  // ones the wrong style. The attribute is written in both cases, and the spaces lack their
  // semicolon.
  const QString html = sending::AplicaEstilosTabla(
      QStringLiteral("<td CLASS=TableRowOtrosNegativo>1</td><td class=TableRow>2&nbsp</td><td class=TableRowOtros>&nbsp &nbsp"));
  EXPECT_THAT(html.toStdString(), HasSubstr("style=\"background:#CCCCFF;font-size:11px;font-family:Verdana;color:#FF0000;font-weight:bold;\">1"));
  EXPECT_THAT(html.toStdString(), HasSubstr("style=\"background:#CCCCCC;font-size:10px;font-family:Verdana;color:#000000;\">2&nbsp;<"));
  EXPECT_THAT(html.toStdString(), HasSubstr("color:#000000;font-weight:bold;\">&nbsp; &nbsp"));
  QTemporaryDir dir;
  const QString css = dir.filePath(QStringLiteral("estilo.CSS"));
  QFile f(css);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("td{color:red}");
  f.close();
  // The sheet is found by its place in the comma-separated attachments, and a bare text is wrapped
  // in a page of its own. A text that is already a page gets only the head, before its body;
  // without a sheet the text comes back unchanged.
  EXPECT_EQ(sending::InsertaHojaEstilos(QStringLiteral("hola"), QStringLiteral("a.pdf,") + css),
            QStringLiteral("<html><head><style type=\"text/css\">td{color:red}</style></head><body>hola</body></html>"));
  EXPECT_EQ(sending::InsertaHojaEstilos(QStringLiteral("<html><body>x</body></html>"), css),
            QStringLiteral("<html><head><style type=\"text/css\">\r\ntd{color:red}\r\n</style></head><body>x</body></html>"));
  EXPECT_EQ(sending::InsertaHojaEstilos(QStringLiteral("hola"), QStringLiteral("a.pdf")), QStringLiteral("hola"));
}

class RecipientesDemo : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    // A skip or fatal failure in the base only returns from that function, so it must be checked
    // here before the program is started.
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }
};

TEST_P(RecipientesDemo, TheContactsOfAnAccountByVoucherType) {
  const std::pair<const char*, const char*> casos[] = {
      {"FC", "administracion@laespiga.com.ar;tesoreria@laespiga.com.ar"},
      {"pg", "administracion@laespiga.com.ar;tesoreria@laespiga.com.ar"},
      {"OT", "tesoreria@laespiga.com.ar"},
      {"OC", "administracion@laespiga.com.ar"}};
  for (const auto& [tc, para] : casos) {
    QStringList r = ModGlobal::MailsContactoCpte(QString::fromLatin1(tc), QStringLiteral("2102")).split(QLatin1Char(';'));
    // The order of the addresses is not part of the check: they are sorted, so the expected lists
    // must be written alphabetically.
    r.sort();
    EXPECT_EQ(r.join(QLatin1Char(';')), QString::fromLatin1(para)) << tc;
  }
  // Without qualifying contacts: the account's own mail (2102's holds compras@laespiga.com.ar
  // in its master row; 1002 has none).
  EXPECT_EQ(ModGlobal::MailsContactoCpte(QStringLiteral("FC"), QStringLiteral("1002")), QString());
}

TEST_P(RecipientesDemo, TheStyleSheetHasAClassPerColouredClassification) {
  // With all other colours cleared, the row inserted next is the only one that yields a class,
  // whatever the demo data holds.
  base->Ejecutar(QStringLiteral("UPDATE TA_CLASIFICACIONES SET COLOR = NULL"));
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, COLOR) VALUES ('3751', 'CORREO', '255')"));
  QTemporaryDir dir;
  eMailAux::GeneraHojaEstilos(dir.path());
  QFile f(dir.filePath(QStringLiteral("Style_CtrlDIFF.css")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lineas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), 22 + 1 + 11);
  EXPECT_EQ(lineas[22], QStringLiteral(".TableRowClasificacion3751{ background: #FF0000; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}"));
  EXPECT_EQ(lineas.last(), QStringLiteral(".BotonDisabled {background-color:#CCCCFF; color:#000000;}"));
}

INSTANTIATE_TEST_SUITE_P(Motores, RecipientesDemo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
