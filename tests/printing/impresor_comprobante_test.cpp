// The report printer prints a voucher's print rows on the voucher form: to a printer (a PDF
// printer of the workstation's list, through Qt's print path), to a PDF or HTML file, to the
// preview window; the selection formula picks the rows, and one outside the formula subset is
// refused.
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "impresor_base.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "printing/reports/SeleccionInforme.h"
#include "printing/widgets/FrmVistaPreviaInforme.h"

namespace {

using qxtest::CarpetaInformes;
using qxtest::EnOrden;
using qxtest::FilaInforme;

const QString kId = QStringLiteral("000100000123A");

// An invoice with a line of each kind the builder writes.
QList<FilaInforme> FilasFactura() {
  return {
      {QStringLiteral("3"), {}, {}, {}},
      {QStringLiteral("M"), QStringLiteral("TAREAS"), {}, {}},
      {QStringLiteral("3"), {}, {}, {}},
      {QStringLiteral("TA"), {}, {QStringLiteral("T01"), QStringLiteral("COLOCACION DE CERRADURA"), QStringLiteral(" "),
                                  QStringLiteral("02:30"), QStringLiteral("1000,00"), QStringLiteral("2500,00"),
                                  QStringLiteral("826,45")}, {}},
      {QStringLiteral("TA"), {}, {QStringLiteral("T01"), QStringLiteral("{\\rtf1\\ansi Incluye\\par herrajes de bronce}"),
                                  QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}, {}},
      {QStringLiteral("3"), {}, {}, {}},
      {QStringLiteral("M"), QStringLiteral("ARTICULOS"), {}, {}},
      {QStringLiteral("3"), {}, {}, {}},
      {QStringLiteral("IN"), {}, {QStringLiteral("1001"), QStringLiteral("TORNILLO AUTOPERFORANTE"), QStringLiteral("   1"),
                                  QStringLiteral("100"), QStringLiteral("12,10"), QStringLiteral("1210,00"),
                                  QStringLiteral("10,00"), QString(), QString(), QStringLiteral("0")}, {}},
      {QStringLiteral("IN"), {}, {QStringLiteral("1002"), QStringLiteral("TARUGO FISCHER 8MM"), QStringLiteral("   1"),
                                  QStringLiteral("50"), QStringLiteral("8,00"), QStringLiteral("400,00"),
                                  QStringLiteral("6,61"), QStringLiteral("L-2231"), QString(), QStringLiteral("5")}, {}},
      {QStringLiteral("XX"), QStringLiteral("DESPACHO 24001IC04000123X"), {}, {}},
      {QStringLiteral("ZZ"), QStringLiteral("L-2231"), {}, {}},
      {QStringLiteral("3"), {}, {}, {}},
      {QStringLiteral("M"), QStringLiteral("OTROS CONCEPTOS"), {}, {}},
      {QStringLiteral("3"), {}, {}, {}},
      {QStringLiteral("OC"), {}, {QString(), QStringLiteral("FLETE A DOMICILIO"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("0"), QStringLiteral("7990,00"), QStringLiteral("6603,31"),
                                  QStringLiteral("0")}, {}},
      {QString(), {}, {}, QStringLiteral("Garantia de 6 meses")},
  };
}

class ImpresorComprobante : public qxtest::ImpresorDePrueba {
 protected:
  void Factura(const QString& encabezado = QStringLiteral(".")) {
    Comprobante(QStringLiteral("FC"), kId, QStringLiteral("CONSTRUCTORA DEL SUR SRL"), QStringLiteral("12100"));
    FilasImpresion(QStringLiteral("FC"), kId, FilasFactura(), encabezado);
  }
  util::ImpresorReportes& Impresor() { return util::ImpresorReportes::Actual(); }
  void ImprimeFactura(const QStringList& extra = {QStringLiteral("Encabezado = 'ORIGINAL'")}) {
    QStringList formulas = FormulasEmpresa();
    Impresor().AsignaFormulas(formulas);
    Impresor().ImprimeReporte(CarpetaInformes() + QStringLiteral("FC.RPT"), {QString()},
                              SeleccionFactura(QStringLiteral("FC"), kId),
                              QStringLiteral("DSN=base; UID=sa; PWD=clave-secreta"), extra);
  }
};

TEST_P(ImpresorComprobante, AnInvoicePrintsOnThePdfPrinterInTheOrderOfItsRows) {
  Factura(QStringLiteral("Entregar por la tarde"));
  // Rows of another workstation for the same voucher are not this print's.
  FilasImpresion(QStringLiteral("FC"), kId, {{QStringLiteral("IN"), {}, {QStringLiteral("9"), QStringLiteral("NO ES DE ESTE PUESTO")}, {}}},
                 QStringLiteral("."), QStringLiteral("caja02|otro"));
  const QString pdf = Salida(QStringLiteral("impresora.pdf"));
  InstalaImpresoraPdf(QStringLiteral("PDF Oficina"), pdf);
  Impresor().SetDestino(Impresor().DestinoImpresora());
  Impresor().SetImpresoraDispositivo(QStringLiteral("PDF Oficina"));
  Impresor().SetImpresoraNombre(QStringLiteral("PDF Oficina"));
  Impresor().SetImpresoraPuerto(QStringLiteral("LPT1:"));
  ImprimeFactura();
  ASSERT_TRUE(QFileInfo(pdf).size() > 0);
  QX_TEXTO_PDF(texto, pdf);
  EXPECT_TRUE(EnOrden(texto, {QStringLiteral("FERRETERIA EL TORNILLO S.A."), QStringLiteral("RIVADAVIA 1234"),
                              QStringLiteral("IVA:RESPONSABLE INSCRIPTO"), QStringLiteral("CUIT:30-71234567-9")}));
  EXPECT_TRUE(EnOrden(texto, {QStringLiteral("FACTURA"), QStringLiteral("Nro: 0001-00000123"),
                              QStringLiteral("Fecha: 05/03/2026"), QStringLiteral("ORIGINAL")}));
  EXPECT_TRUE(EnOrden(texto, {QStringLiteral("CONSTRUCTORA DEL SUR SRL"), QStringLiteral("Entregar por la tarde"),
                              QStringLiteral("TAREAS"), QStringLiteral("COLOCACION DE CERRADURA"), QStringLiteral("Incluye"),
                              QStringLiteral("herrajes de bronce"), QStringLiteral("ARTICULOS"),
                              QStringLiteral("TORNILLO AUTOPERFORANTE"), QStringLiteral("TARUGO FISCHER 8MM"),
                              QStringLiteral("Despacho: DESPACHO 24001IC04000123X"), QStringLiteral("Lotes: L-2231"),
                              QStringLiteral("OTROS CONCEPTOS"), QStringLiteral("FLETE A DOMICILIO"),
                              QStringLiteral("Garantia de 6 meses"), QStringLiteral("DOCE MIL CIEN PESOS"),
                              QStringLiteral("Contado efectivo"), QStringLiteral("TOTAL"), QStringLiteral("12.100,00")}));
  EXPECT_TRUE(texto.contains(QStringLiteral("1210,00")));
  EXPECT_FALSE(texto.contains(QStringLiteral("NO ES DE ESTE PUESTO")));
  EXPECT_FALSE(texto.contains(QStringLiteral("rtf")));
  EXPECT_FALSE(texto.contains(QStringLiteral("clave-secreta")));
  EXPECT_FALSE(puesto.LogErrores().contains(QStringLiteral("clave-secreta")));
}

TEST_P(ImpresorComprobante, AnElectronicInvoicePrintsItsQrCodeAndCae) {
  Factura();
  const QString qr = FilaQR(QStringLiteral("FC"), kId);
  ASSERT_FALSE(qr.isEmpty());
  const QString pdf = Salida(QStringLiteral("electronica.pdf"));
  Impresor().SetDestino(Impresor().DestinoArchivo());
  Impresor().Opcion(QStringLiteral("PrintFileName"), pdf);
  ImprimeFactura({QStringLiteral("NombreEmpresa='FERRETERIA EL TORNILLO S.A.'"),
                  QStringLiteral("Localidad='Ingresos Brutos: 901-123456-7'"),
                  QStringLiteral("Direccion='Inicio de Actividades: 01/02/2010'"),
                  QStringLiteral("Encabezado='RIVADAVIA 1234 (1406) CABA'"), QStringLiteral("CodigoPostal='DUPLICADO'")});
  QX_TEXTO_PDF(texto, pdf);
  EXPECT_TRUE(EnOrden(texto, {QStringLiteral("Inicio de Actividades: 01/02/2010"), QStringLiteral("Ingresos Brutos: 901-123456-7"),
                              QStringLiteral("DUPLICADO")}));
  EXPECT_TRUE(EnOrden(texto, {QStringLiteral("TOTAL"), QStringLiteral("CAE: 74123456789012"),
                              QStringLiteral("Vto. CAE: 15/03/2026")}));
  QX_QR_PDF(leido, pdf, CarpetaSalida());
  EXPECT_EQ(leido, qr);
}

// The company logo prints where the images row says (left or centre), not with "NO".
TEST_P(ImpresorComprobante, TheLogoPrintsWhereTheImagesRowSays) {
  Factura();
  QImage logo(120, 60, QImage::Format_RGB32);
  logo.fill(QColor(200, 30, 30));
  QByteArray jpg;
  QBuffer b(&jpg);
  b.open(QIODevice::WriteOnly);
  logo.save(&b, "JPG");
  struct Caso {
    QString muestra;
    int imagenes;
  };
  for (const Caso& c : {Caso{QStringLiteral("NO"), 1}, Caso{QStringLiteral("IZ"), 2}, Caso{QStringLiteral("CE"), 2}}) {
    SCOPED_TRACE(c.muestra.toStdString());
    base->Ejecutar(QStringLiteral("DELETE FROM AUX_MV_CPTEQR"));
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE_ELECTRONICOS"));
    FilaQR(QStringLiteral("FC"), kId, c.muestra, jpg);
    const QString pdf = Salida(QStringLiteral("logo_%1.pdf").arg(c.muestra));
    Impresor().SetDestino(Impresor().DestinoArchivo());
    Impresor().Opcion(QStringLiteral("PrintFileName"), pdf);
    ImprimeFactura();
    QX_IMAGENES_PDF(imagenes, pdf);
    EXPECT_EQ(imagenes, c.imagenes);
  }
}

TEST_P(ImpresorComprobante, AFileOfTypeTwentyTwoIsAnHtmlPageAndTheEndOfThePrintsDropsTheFile) {
  Factura();
  const QString qr = FilaQR(QStringLiteral("FC"), kId);
  const QString htm = Salida(QStringLiteral("factura.htm"));
  Impresor().SetDestino(2);
  Impresor().Opcion(QStringLiteral("PrintFileName"), htm);
  Impresor().Opcion(QStringLiteral("PrintFileType"), QStringLiteral("22"));
  ImprimeFactura();
  QFile f(htm);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
  EXPECT_TRUE(EnOrden(html, {QStringLiteral("FERRETERIA EL TORNILLO S.A."), QStringLiteral("ORIGINAL"),
                             QStringLiteral("TORNILLO AUTOPERFORANTE"), QStringLiteral("Garantia de 6 meses"),
                             QStringLiteral("CAE: 74123456789012")}));
  // The QR code is the page's image, as it was stored.
  const qsizetype en = html.indexOf(QStringLiteral("data:image/png;base64,"));
  ASSERT_GE(en, 0);
  const QImage imagen = QImage::fromData(QByteArray::fromBase64(
      html.mid(en + 22, html.indexOf(QLatin1Char('"'), en) - en - 22).toLatin1()));
  EXPECT_FALSE(imagen.isNull());
  // After the voucher's prints the file options are gone: a later print to a file names none.
  std::int16_t fin = 30;
  Impresor().TerminaImpresion(fin);
  EXPECT_EQ(Impresor().Destino(), 2);
  try {
    ImprimeFactura();
    ADD_FAILURE() << "a print to a file without its name went through";
  } catch (const vb::VbError& e) {
    EXPECT_TRUE(e.Description().contains(QStringLiteral("archivo de salida"))) << e.Description().toStdString();
  }
}

TEST_P(ImpresorComprobante, TheScreenShowsThePreviewThroughTheOperator) {
  // Enough lines for a second page: the header repeats, the foot closes the last page.
  const QList<FilaInforme> filas = qxtest::LineasArticulos(40, 2000);
  Comprobante(QStringLiteral("FC"), kId, QStringLiteral("CONSTRUCTORA DEL SUR SRL"), QStringLiteral("400"));
  FilasImpresion(QStringLiteral("FC"), kId, filas);
  int paginas = 0;
  QString titulo;
  puesto.operador.GuionModal(QStringLiteral("FrmVistaPreviaInforme"), [&](QObject* ventana) {
    auto* w = qobject_cast<printing::FrmVistaPreviaInforme*>(ventana);
    if (!w) return 0;
    paginas = w->Paginas();
    titulo = w->windowTitle();
    EXPECT_EQ(w->lblPagina->text(), QStringLiteral("Pagina 1 de 2"));
    w->cmdSiguiente->click();
    EXPECT_EQ(w->PaginaActual(), 1);
    EXPECT_FALSE(w->cmdSiguiente->isEnabled());
    w->cmdCerrar->click();
    return 1;
  });
  Impresor().SetDestino(Impresor().DestinoPantalla());
  ImprimeFactura();
  const auto modales = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal);
  ASSERT_EQ(modales.size(), 1u);
  EXPECT_EQ(modales[0].ventana, QStringLiteral("FrmVistaPreviaInforme"));
  EXPECT_EQ(paginas, 2);
  EXPECT_EQ(titulo, QStringLiteral("Vista previa - FC 0001-00000123A"));

  // The same print on a PDF: every page has the header, only the last one the foot.
  const QString pdf = Salida(QStringLiteral("dos.pdf"));
  Impresor().SetDestino(Impresor().DestinoArchivo());
  Impresor().Opcion(QStringLiteral("PrintFileName"), pdf);
  ImprimeFactura();
  QX_TEXTO_PDF(texto, pdf);
  const QStringList hojas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(hojas.size(), 2);
  EXPECT_TRUE(EnOrden(hojas[0], {QStringLiteral("FACTURA"), QStringLiteral("Pagina 1"), QStringLiteral("ARTICULO 1 ")}));
  EXPECT_FALSE(hojas[0].contains(QStringLiteral("TOTAL")));
  EXPECT_TRUE(EnOrden(hojas[1], {QStringLiteral("FACTURA"), QStringLiteral("Pagina 2"), QStringLiteral("ARTICULO 40"),
                                 QStringLiteral("TOTAL")}));
}

TEST_P(ImpresorComprobante, AListFormPrintsTheRowsItsSelectionNames) {
  Comprobante(QStringLiteral("OPG"), QStringLiteral("000100000007X"), QStringLiteral("PROVEEDOR UNO SA"), QStringLiteral("500"));
  Comprobante(QStringLiteral("OPG"), QStringLiteral("000100000008X"), QStringLiteral("PROVEEDOR DOS SA"), QStringLiteral("700"));
  const QString pdf = Salida(QStringLiteral("retencion.pdf"));
  Impresor().SetDestino(Impresor().DestinoArchivo());
  Impresor().Opcion(QStringLiteral("PrintFileName"), pdf);
  QStringList formulas = FormulasEmpresa();
  Impresor().AsignaFormulas(formulas);
  Impresor().ImprimeReporte(CarpetaInformes() + QStringLiteral("RETSUSS.rpt"), {QStringLiteral("+{V_MV_CPTE.IDCOMPROBANTE}")},
                            QStringLiteral("{V_MV_CPTE.TC} = 'OPG ' AND  ({V_MV_CPTE.IDCOMPROBANTE} = '000100000008X' or "
                                           "{V_MV_CPTE.NOMBRE} = 'PROVEEDOR UNO SA')"),
                            QString());
  QX_TEXTO_PDF(texto, pdf);
  EXPECT_TRUE(EnOrden(texto, {QStringLiteral("Certificado de retencion SUSS"), QStringLiteral("FERRETERIA EL TORNILLO S.A."),
                              QStringLiteral("000100000007X"), QStringLiteral("000100000008X")}));
}

// The report file the print names may be a copy in the report cache, under another name and
// folder, or a name in another letter case: the form it stands for is found in the program's
// folder.
TEST_P(ImpresorComprobante, ACachedCopyOrANameInOtherLettersPrintsTheSameForm) {
  Factura();
  util::ImpresorReportes::Actual().FijaCarpetaPrograma(CarpetaInformes());
  QDir(CarpetaSalida()).mkpath(QStringLiteral("QRV_RPT_CACHE/APP_0000ABCD00001234"));
  const QString copia = Salida(QStringLiteral("QRV_RPT_CACHE/APP_0000ABCD00001234/FC_20260305101500_20.RPT"));
  ASSERT_TRUE(QFile::copy(CarpetaInformes() + QStringLiteral("FC.RPT"), copia));
  for (const QString& reporte : {copia, CarpetaInformes() + QStringLiteral("fc.rpt")}) {
    SCOPED_TRACE(reporte.toStdString());
    const QString pdf = Salida(QStringLiteral("copia.pdf"));
    QFile::remove(pdf);
    Impresor().SetDestino(Impresor().DestinoArchivo());
    Impresor().Opcion(QStringLiteral("PrintFileName"), pdf);
    Impresor().ImprimeReporte(reporte, {}, SeleccionFactura(QStringLiteral("FC"), kId), QString());
    QX_TEXTO_PDF(texto, pdf);
    EXPECT_TRUE(EnOrden(texto, {QStringLiteral("FACTURA"), QStringLiteral("TORNILLO AUTOPERFORANTE"), QStringLiteral("TOTAL")}));
  }
}

// The per-category print of an order selects its lines by {AUX_MV_CPTE.IDARTICULO}: the order
// form reads it as the article code of the article rows.
TEST_P(ImpresorComprobante, AnOrdersArticleFilterPrintsTheLinesOfThoseArticles) {
  const QString id = QStringLiteral("000100000044X");
  Comprobante(QStringLiteral("NP"), id, QStringLiteral("RESTAURANTE LA ESQUINA"), QStringLiteral("900"));
  QList<FilaInforme> filas = {{QStringLiteral("M"), QStringLiteral("ARTICULOS"), {}, {}}};
  for (const auto& [codigo, descripcion] : std::vector<std::pair<QString, QString>>{
           {QStringLiteral("101"), QStringLiteral("MILANESA NAPOLITANA")},
           {QStringLiteral("205"), QStringLiteral("GASEOSA LIMA LIMON")},
           {QStringLiteral("102"), QStringLiteral("BIFE DE CHORIZO")}})
    filas.append({QStringLiteral("IN"), {}, {codigo, descripcion, QStringLiteral("   1"), QStringLiteral("1")}, {}});
  FilasImpresion(QStringLiteral("NP"), id, filas);
  const QString pdf = Salida(QStringLiteral("cocina.pdf"));
  Impresor().SetDestino(Impresor().DestinoArchivo());
  Impresor().Opcion(QStringLiteral("PrintFileName"), pdf);
  QStringList formulas = FormulasEmpresa();
  Impresor().AsignaFormulas(formulas);
  Impresor().ImprimeReporte(CarpetaInformes() + QStringLiteral("NP.RPT"), {QString()},
                            SeleccionFactura(QStringLiteral("NP"), id) +
                                QStringLiteral(" AND ( {AUX_MV_CPTE.IDARTICULO}='101'  or  {AUX_MV_CPTE.IDARTICULO}='102' )"),
                            QString(), {QStringLiteral("Encabezado = 'DUPLICADO'")});
  QX_TEXTO_PDF(texto, pdf);
  EXPECT_TRUE(EnOrden(texto, {QStringLiteral("NOTA DE PEDIDO"), QStringLiteral("DUPLICADO"), QStringLiteral("RESTAURANTE LA ESQUINA"),
                              QStringLiteral("MILANESA NAPOLITANA"), QStringLiteral("BIFE DE CHORIZO"), QStringLiteral("TOTAL")}));
  EXPECT_FALSE(texto.contains(QStringLiteral("GASEOSA")));
}

// A purchase voucher prints on its list form with its subreports on pages of their own; a
// subreport the program has no definition of is an error of the print.
TEST_P(ImpresorComprobante, APurchaseVoucherPrintsItsSubreportsAfterIt) {
  base->Ejecutar(QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FECHA, IMPORTE, ANULADA, "
                                "SUCURSAL, NUMERO, LETRA) VALUES ('FCC', '000300004567A', 0, 'P0007', '02/03/2026', 3630, 0, "
                                "'0003', '00004567', 'A')"));
  const QString pdf = Salida(QStringLiteral("compra.pdf"));
  Impresor().SetDestino(Impresor().DestinoArchivo());
  Impresor().Opcion(QStringLiteral("PrintFileName"), pdf);
  const QString seleccion = QStringLiteral("{C_MV_CPTE.CUENTA}= 'P0007' AND {C_MV_CPTE.IDCOMPROBANTE} = '000300004567A' AND "
                                           "{C_MV_CPTE.TC} = 'FCC'");
  Impresor().ImprimeReporte(CarpetaInformes() + QStringLiteral("FCC.RPT"), {}, seleccion, QString(), {},
                            QStringLiteral("RP_CPTESER"), QString(), QStringLiteral("RP_CpteObs"));
  QX_TEXTO_PDF(texto, pdf);
  const QStringList hojas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(hojas.size(), 3);
  EXPECT_TRUE(EnOrden(hojas[0], {QStringLiteral("Comprobante de compra"), QStringLiteral("000300004567A"), QStringLiteral("P0007")}));
  EXPECT_TRUE(EnOrden(hojas[1], {QStringLiteral("Series del comprobante"), QStringLiteral("000300004567A")}));
  EXPECT_TRUE(EnOrden(hojas[2], {QStringLiteral("Observaciones del comprobante"), QStringLiteral("000300004567A")}));
  QFile::remove(pdf);
  EXPECT_THROW(Impresor().ImprimeReporte(CarpetaInformes() + QStringLiteral("FCC.RPT"), {}, seleccion, QString(), {},
                                         QStringLiteral("RP_NO_EXISTE")),
               vb::VbError);
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Selections outside the formula subset are an error of the print: nothing is printed and the
// print rows stay as they were.
TEST_P(ImpresorComprobante, ASelectionOutsideTheSubsetIsRefused) {
  Factura();
  const QString pdf = Salida(QStringLiteral("rechazada.pdf"));
  Impresor().SetDestino(Impresor().DestinoArchivo());
  Impresor().Opcion(QStringLiteral("PrintFileName"), pdf);
  const QStringList rechazadas = {
      QStringLiteral("{V_MV_CPTE.TC} <> 'FC'"),
      QStringLiteral("{V_MV_CPTE.TC} = 'FC' AND"),
      QStringLiteral("IsNull({V_MV_CPTE.TC})"),
      QStringLiteral("{V_MV_CPTE.TC} = 'FC'; DELETE FROM AUX_MV_CPTE"),
      QStringLiteral("{V_MV_CPTE.TC} = 'FC' OR 1=1"),
      QStringLiteral("{V_MV_CPTE.TC = 'FC'"),
      QStringLiteral("({V_MV_CPTE.TC} = 'FC'"),
      QStringLiteral("{V_MV_CPTE.TC} = 'FC')"),
      QStringLiteral("{V_MV_CPTE.TC} = 'FC"),
      QStringLiteral("{V_MV_CPTE;DROP.TC} = 'FC'"),
      QStringLiteral("{V_MV_CPTE.TC} = {V_MV_CPTE.LETRA}"),
  };
  const long filas = vb::CLng(*base->Dato(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTE")));
  for (const QString& s : rechazadas) {
    SCOPED_TRACE(s.toStdString());
    try {
      Impresor().ImprimeReporte(CarpetaInformes() + QStringLiteral("FC.RPT"), {}, s, QString());
      ADD_FAILURE() << "printed";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), printing::kErrorSeleccion);
    }
    EXPECT_FALSE(QFileInfo::exists(pdf));
  }
  EXPECT_EQ(vb::CLng(*base->Dato(QStringLiteral("SELECT COUNT(*) FROM AUX_MV_CPTE"))), filas);
  // A text value holding an apostrophe is a value like any other.
  Impresor().ImprimeReporte(CarpetaInformes() + QStringLiteral("FC.RPT"), {},
                            QStringLiteral("{V_MV_CPTE.NOMBRE} = 'D''ANGELO' OR {Aux_MV_CPte.USUARIO} = '") + clave +
                                QStringLiteral("'"),
                            QString());
  EXPECT_TRUE(QFileInfo(pdf).size() > 0);
}

TEST_P(ImpresorComprobante, APrinterThatIsNotThereIsAnErrorOfThePrint) {
  Factura();
  InstalaImpresoraPdf(QStringLiteral("PDF Oficina"), Salida(QStringLiteral("nunca.pdf")));
  Impresor().SetDestino(Impresor().DestinoImpresora());
  Impresor().SetImpresoraNombre(QStringLiteral("Impresora Deposito"));
  EXPECT_THROW(ImprimeFactura(), vb::VbError);
  EXPECT_FALSE(QFileInfo::exists(Salida(QStringLiteral("nunca.pdf"))));
}

INSTANTIATE_TEST_SUITE_P(Motores, ImpresorComprobante, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
