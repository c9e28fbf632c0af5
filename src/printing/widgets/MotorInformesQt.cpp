/*
 * Turns a print job into a laid-out document and sends it to the screen, a printer, a file or the
 * mail sender. Imprime reads the definition, builds one DocumentoInforme and picks the output by
 * destination; PDF and printer output share DibujaEnImpresora. A replayable file stores the
 * laid-out pieces, and ConvierteArchivo later reads them back and draws them without touching the
 * data again. Failures detected here are raised through Falla with one error number.
 */
#include "printing/widgets/MotorInformesQt.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QDataStream>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include "platform/ui/Operador.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "printing/reports/DefinicionInforme.h"
#include "printing/reports/Impresoras.h"
#include "printing/reports/MaquetaInforme.h"
#include "printing/reports/SalidasInforme.h"
#include "printing/widgets/FrmVistaPreviaInforme.h"
#include "session/ModGlobal.h"

namespace printing {

namespace {

constexpr int kErrorSalida = 20545;  // the report could not be sent to its destination
constexpr int kDpiVistaPrevia = 100;

[[noreturn]] void Falla(const QString& texto) { vb::Raise(kErrorSalida, QStringLiteral("ImpresorReportes"), texto); }

// Every page on the printer (a printer or a PDF file); false when it cannot start.
bool DibujaEnImpresora(QPrinter& printer, const DocumentoInforme& doc) {
  // Puts the origin at the paper's corner instead of the printable area's, so that the millimetre
  // positions of the pieces count from the sheet's edge.
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(QSizeF(doc.ancho, doc.alto), QPageSize::Millimeter));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  printer.setDocName(doc.titulo);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Dots per millimetre: at 600 dpi this is 600 / 25.4, about 23.6, so a piece 10 mm from the edge
  // starts near dot 236.
  const double ppm = printer.resolution() / 25.4;
  for (int i = 0; i < doc.paginas.size(); ++i) {
    // A new sheet is asked for only between pages, as begin already opened the first one; asking
    // after each page would leave a blank sheet at the end.
    if (i > 0 && !printer.newPage()) return false;
    DibujaPagina(painter, doc.paginas[i], ppm);
  }
  return painter.end();
}

void APdf(const DocumentoInforme& doc, const QString& archivo) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(archivo);
  if (!DibujaEnImpresora(printer, doc)) Falla(QStringLiteral("No se pudo escribir el archivo ") + archivo);
}

void AImpresora(const DocumentoInforme& doc, const util::TrabajoInforme& t) {
  // The printer name wins; the device is used only when the name is blank. If both are blank the
  // name stays empty and QPrinter keeps the system's default printer.
  const QString nombre = vb::Trim(t.impresoraNombre).isEmpty() ? vb::Trim(t.impresoraDispositivo) : vb::Trim(t.impresoraNombre);
  // A printer of the installed list that prints into a PDF file.
  for (const util::ImpresoraInstalada& i : ImpresorasInstaladas()) {
    if (!nombre.isEmpty() && vb::Igual(vb::Trim(i.nombre), nombre) && !i.archivoPdf.isEmpty()) {
      APdf(doc, i.archivoPdf);
      return;
    }
  }
  QPrinter printer(QPrinter::HighResolution);
  if (!nombre.isEmpty()) printer.setPrinterName(nombre);
  // When the system has no printer, QPrinter falls back to PDF output; without the format test the
  // job could end up there instead of being reported as not printed.
  if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid())
    Falla(QStringLiteral("No se pudo imprimir en la impresora ") + (nombre.isEmpty() ? QStringLiteral("predeterminada") : nombre));
  if (!DibujaEnImpresora(printer, doc)) Falla(QStringLiteral("No se pudo imprimir en la impresora ") + nombre);
}

// The replayable print file: a mark, the page size and title, then each page as the pieces it
// was laid out with (in mm), so that its conversion draws the very pages of the preview and of
// the direct print.
constexpr char kMarcaGrabacion[] = "QXIMPRESION2";

// The field order and the qint32 width of the two enumerations are the file format. Lee must read
// exactly the same sequence, so a change here needs the same change there and a new mark.
void Escribe(QDataStream& out, const PiezaInforme& p) {
  out << static_cast<qint32>(p.clase) << p.rect << p.texto << p.tamano << p.negrita << static_cast<qint32>(p.alineacion)
      << p.imagen;
}

PiezaInforme Lee(QDataStream& in) {
  PiezaInforme p;
  qint32 clase = 0, alineacion = 0;
  in >> clase >> p.rect >> p.texto >> p.tamano >> p.negrita >> alineacion >> p.imagen;
  // The number is checked before it becomes a Clase. A value outside Texto to Barras marks the
  // stream as corrupt, which ends both loops of LeeGrabacion and makes it raise.
  if (clase < static_cast<qint32>(ElementoInforme::Clase::Texto) || clase > static_cast<qint32>(ElementoInforme::Clase::Barras))
    in.setStatus(QDataStream::ReadCorruptData);
  p.clase = static_cast<ElementoInforme::Clase>(clase);
  p.alineacion = Qt::Alignment(alineacion);
  return p;
}

void AGrabacion(const DocumentoInforme& doc, const QString& archivo) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so an error half
  // way leaves an earlier file of that name untouched.
  QSaveFile f(archivo);
  if (!f.open(QIODevice::WriteOnly)) Falla(QStringLiteral("No se pudo escribir el archivo ") + archivo);
  QDataStream out(&f);
  // The page count goes ahead of the pages, and below each page's piece count ahead of its pieces,
  // because the reader has no other way to tell where a page ends.
  out << QByteArray(kMarcaGrabacion) << doc.ancho << doc.alto << doc.titulo << static_cast<qint32>(doc.paginas.size());
  for (const PaginaInforme& p : doc.paginas) {
    out << static_cast<qint32>(p.piezas.size());
    for (const PiezaInforme& pieza : p.piezas) Escribe(out, pieza);
  }
  if (!f.commit()) Falla(QStringLiteral("No se pudo escribir el archivo ") + archivo);
}

// The document of a replayable print file; raises when the file is none.
DocumentoInforme LeeGrabacion(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) Falla(QStringLiteral("No se pudo leer el archivo ") + archivo);
  QDataStream in(&f);
  QByteArray marca;
  DocumentoInforme doc;
  qint32 n = 0;
  in >> marca >> doc.ancho >> doc.alto >> doc.titulo >> n;
  // The stream status is tested too, since a file too short for the header leaves some fields
  // unread.
  if (marca != kMarcaGrabacion || n < 0 || in.status() != QDataStream::Ok)
    Falla(QStringLiteral("El archivo no es un archivo de impresion: ") + archivo);
  // The status is part of the condition so that a damaged file with a huge count stops at the
  // first failed read instead of appending empty pages up to that count.
  for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
    PaginaInforme p;
    qint32 piezas = 0;
    in >> piezas;
    for (qint32 j = 0; j < piezas && in.status() == QDataStream::Ok; ++j) p.piezas.append(Lee(in));
    doc.paginas.append(p);
  }
  // Catches what the loops only stopped at: a file cut short or a piece with an unknown class. A
  // header with 0 pages passes and gives an empty document.
  if (in.status() != QDataStream::Ok) Falla(QStringLiteral("El archivo de impresion esta danado: ") + archivo);
  return doc;
}

void AHtml(const DocumentoInforme& doc, const QString& archivo) {
  QSaveFile f(archivo);
  if (!f.open(QIODevice::WriteOnly)) Falla(QStringLiteral("No se pudo escribir el archivo ") + archivo);
  f.write(HtmlDeDocumento(doc).toUtf8());
  if (!f.commit()) Falla(QStringLiteral("No se pudo escribir el archivo ") + archivo);
}

void AArchivo(const DocumentoInforme& doc, const util::TrabajoInforme& t) {
  const QString archivo = t.opciones.value(QStringLiteral("PRINTFILENAME"));
  if (vb::Trim(archivo).isEmpty()) Falla(QStringLiteral("No se indico el archivo de salida del informe"));
  // Only "22" and "7", blanks around them ignored, are told apart; a missing type or any other
  // text ends in the PDF below.
  if (vb::Trim(t.opciones.value(QStringLiteral("PRINTFILETYPE"))) == QLatin1String("22")) {
    AHtml(doc, archivo);
    return;
  }
  if (vb::Trim(t.opciones.value(QStringLiteral("PRINTFILETYPE"))) == QLatin1String("7")) {
    AGrabacion(doc, archivo);
    return;
  }
  APdf(doc, archivo);
}

// The preview's title: the report's name (without the time stamp and size of its cached copy)
// and, when the print's selection names one voucher, that voucher ("FC 0001-00000004A"), so
// that two previews of two vouchers are told apart.
QString TituloVista(const DocumentoInforme& doc, const util::TrabajoInforme& t) {
  // Matches only at the end of the title: "FC_12345678901234_512" becomes "FC", while a title
  // without both number groups stays whole.
  static const QRegularExpression copia(QStringLiteral("_\\d{14}_-?\\d+$"));
  static const QRegularExpression id(QStringLiteral("\\{\\w+\\.IDCOMPROBANTE\\}\\s*=\\s*'([^']*)'"),
                                     QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression tc(QStringLiteral("\\{\\w+\\.TC\\}\\s*=\\s*'([^']*)'"),
                                     QRegularExpression::CaseInsensitiveOption);
  QString titulo = QString(doc.titulo).remove(copia);
  const QRegularExpressionMatch m = id.match(t.seleccion);
  if (!m.hasMatch()) return titulo;
  QString clave = m.captured(1).trimmed();
  // Only a key of exactly 13 characters gets the hyphen: "000100000004A" becomes "0001-00000004A".
  // Other lengths are shown as they are.
  if (clave.size() == 13) clave = clave.left(4) + QLatin1Char('-') + clave.mid(4);
  const QRegularExpressionMatch mt = tc.match(t.seleccion);
  const QString tipo = mt.hasMatch() ? mt.captured(1).trimmed() : QString();
  const QString voucher = (tipo.isEmpty() ? QString() : tipo + QLatin1Char(' ')) + clave;
  // A report named after the voucher type ("FC") is not named twice.
  if (titulo.isEmpty() || (!tipo.isEmpty() && titulo.compare(tipo, Qt::CaseInsensitive) == 0)) return voucher;
  // A title "FACTURA" with type 'FC  ' gives "FACTURA - FC 0001-00000004A".
  return titulo + QStringLiteral(" - ") + voucher;
}

void APantalla(const DocumentoInforme& doc, const util::TrabajoInforme& t) {
  FrmVistaPreviaInforme vista;
  // Pages are drawn at 100 dots per inch, so the window's 100% zoom shows that resolution and its
  // other steps scale these images.
  vista.MuestraPaginas(TituloVista(doc, t), ImagenesDePaginas(doc, kDpiVistaPrevia));
  ui::Operador::Actual().ShowModal(&vista, vista.objectName());
}

}  // namespace

QList<util::ImpresoraInstalada> MotorInformesQt::ImpresorasDelSistema() const {
  QList<util::ImpresoraInstalada> r;
  // Only the first field, the name, is filled; the other two stay empty.
  for (const QPrinterInfo& p : QPrinterInfo::availablePrinters()) r.append({p.printerName(), QString(), QString()});
  return r;
}

void MotorInformesQt::ConvierteArchivo(const QString& origen, const QString& destino, int tipo) {
  // Types are checked before the source is read, so an unsupported one raises without opening or
  // writing a file. Here 31 stands for PDF and 22 for HTML, the same 22 that AArchivo uses.
  if (tipo != 31 && tipo != 22) Falla(QStringLiteral("No se puede exportar al formato %1").arg(tipo));
  const DocumentoInforme doc = LeeGrabacion(origen);
  if (tipo == 31) APdf(doc, destino);
  else AHtml(doc, destino);
}

void MotorInformesQt::Imprime(const util::TrabajoInforme& t) {
  const DefinicionInforme def = LeeDefinicionInforme(vb::Trim(t.archivo));
  // The layout is finished before the destination is looked at, so every output gets the same
  // pages and an error in the definition or the data comes up before anything is written.
  const DocumentoInforme doc = ArmaDocumento(def, t, ModGlobal::Estado().DbDllPrincipal());
  switch (t.destino) {
    case util::ImpresorReportes::kDestinoPantalla:
      APantalla(doc, t);
      return;
    case util::ImpresorReportes::kDestinoImpresora:
      AImpresora(doc, t);
      return;
    case util::ImpresorReportes::kDestinoArchivo:
      AArchivo(doc, t);
      return;
    case util::ImpresorReportes::kDestinoEMail: {
      // Tested before the temporary file is created, so a program without a mail sender leaves no
      // file behind.
      if (!correo_) Falla(QStringLiteral("No hay un servicio de correo para enviar el informe"));
      QTemporaryFile archivo(QDir(util::UtilSistema::CarpetaTemporal()).filePath(QStringLiteral("informe_XXXXXX.pdf")));
      // The sender receives only a path; with automatic removal the file would vanish as soon as
      // this block ends, even if it were still to be read.
      archivo.setAutoRemove(false);
      if (!archivo.open()) Falla(QStringLiteral("No se pudo preparar el informe para el correo"));
      // The name is taken after open, when the XXXXXX has been replaced by a unique part, and the
      // file is closed before APdf writes to it by that name.
      const QString ruta = archivo.fileName();
      archivo.close();
      APdf(doc, ruta);
      correo_->EnviaInforme(ruta, doc.titulo);
      return;
    }
    default:
      Falla(QStringLiteral("Destino de impresion desconocido: %1").arg(t.destino));
  }
}

}  // namespace printing
