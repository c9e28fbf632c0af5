#include "sending/eMailAux.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Operador.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Estado.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace eMailAux {

namespace {

QString ConBarra(const QString& carpeta) {
  if (carpeta.endsWith(QLatin1Char('/')) || carpeta.endsWith(QLatin1Char('\\'))) return carpeta;
  return carpeta + QLatin1Char('/');
}

QString Texto(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v); }

}  // namespace

QString CarpetaTemporal() {
  const QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  QString t = e.value(QStringLiteral("TEMP"));
  if (t.isEmpty()) t = e.value(QStringLiteral("TMP"));
  t = t.trimmed();
  if (t.isEmpty()) t = util::CarpetaTemporal();
  return ConBarra(t);
}

QString ArchivoTemporal(const QString& nombre, const QString& extension) {
  QString ext = extension;
  if (!ext.startsWith(QLatin1Char('.'))) ext.prepend(QLatin1Char('.'));
  const QString carpeta = CarpetaTemporal();
  QString ruta;
  if (!nombre.isEmpty()) {
    ruta = carpeta + nombre + ext;
    if (QFileInfo::exists(ruta)) QFile::remove(ruta);
    return ruta;
  }
  // The time names the file, as it always did; a counter after it keeps two calls within one
  // second apart, and a name some other file already holds is skipped.
  const QString hora = QTime::currentTime().toString(QStringLiteral("HHmmss"));
  for (int i = 0;; ++i) {
    ruta = carpeta + hora + (i == 0 ? QString() : QStringLiteral("_%1").arg(i)) + ext;
    QFile f(ruta);
    if (!f.exists() && f.open(QIODevice::NewOnly)) {
      f.close();
      f.remove();
      return ruta;
    }
    if (i > 10000) return ruta;
  }
}

QString TextoAHtml(const QString& texto) {
  QString t = texto;
  t.replace(QChar(13), QStringLiteral("<BR>"));
  return QStringLiteral("<HTML><BODY>") + t + QStringLiteral("</BODY></HTML>");
}

QString ColorAHtml(const QString& color) {
  bool ok = false;
  const qlonglong n = color.trimmed().toLongLong(&ok);
  if (!ok) vb::Raise(13, QStringLiteral("ColorAHtml"), QStringLiteral("Type mismatch"));
  const QString hex = (QStringLiteral("00000") + QString::number(n & 0xFFFFFF, 16).toUpper()).right(6);
  return QLatin1Char('#') + hex.mid(4, 2) + hex.mid(2, 2) + hex.left(2);
}

void GeneraHojaEstilos(const QString& carpeta) {
  static const char* const kCabeza[] = {
      "/* Control de Diferencias: style sheet */",
      "/* Define colores, fuentes y atributos de estilo  */",
      "/* Background de pagina */",
      "body { background-color: #FFFFFF }",
      "/* Colores de los enlaces */",
      "A:active { COLOR: red; text-decoration: none}",
      "A:link { COLOR: black; text-decoration: none }",
      "A:visited { COLOR: black; text-decoration: none }",
      "A {COLOR: black; text-decoration: none }",
      "/* Colores generales */",
      ".Header { background: #EEEEEE; font-size: 17; FONT-WEIGHT: bolder; color: black;}",
      ".SubroutineHeader { COLOR: #3333cc; FONT-SIZE: 15; FONT-WEIGHT: bolder; Text-Decoration: Underline;}",
      "/* Colores de tabla */",
      ".TableTitulo{ background: #000066; font-size: 11; FONT-FAMILY: Verdana; Text-Decoration: Bold; color: #FFFFFF; }",
      ".TableCaption { background: #000066; font-size: 10; FONT-FAMILY: Verdana; color: #FFFFFF;}",
      ".TableSubcaption { background: #EEEEEE; font-size: 12; FONT-WEIGHT: bolder; color: #AA00AA;}",
      ".TableDetalles{ Border=0 CellPadding=3 CellSpacing=1;}",
      ".TableRow{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
      ".TableRow2{ background: #f0dab9; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
      ".TableRowPar{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
      ".TableRowImpar{ background: white; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
      ".TableNormal{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}"};
  static const char* const kCola[] = {
      ".TableRowAbierto{  font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
      ".TableRowColor { background: #FFFFFF; }",
      ".RowHeader { background: #EEEEFF;}",
      ".TableCABDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}",
      ".TableRowDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Italic;}",
      ".TableCabeceraCaption{ font-size: 11; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}",
      ".TableCabeceraValor{ font-size: 10; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}",
      ".TableCABpIE{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}",
      "/* Barra de navegacion */",
      ".BotonEnabled {background-color:#EEEEFF; color:#0000FF;}",
      ".BotonDisabled {background-color:#CCCCFF; color:#000000;}"};
  QString nombre = ConBarra(carpeta) + QStringLiteral("Style_CtrlDIFF.css");
  QFile f(nombre);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    // The sheet is held open: the whole content goes to a dated name beside it.
    f.setFileName(ConBarra(carpeta) + QStringLiteral("Style_CtrlDIFF_") +
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".css"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  }
  auto linea = [&](const QString& l) { f.write(l.toLatin1() + "\r\n"); };
  for (const char* l : kCabeza) linea(QString::fromLatin1(l));
  try {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("select * from ta_clasificaciones"), rs);
    if (rs.State() == ado::adStateOpen) {
      for (; !rs.Eof(); rs.MoveNext()) {
        const vb::Variant color = rs.Fields(QStringLiteral("Color")).Value();
        if (color.IsNull() || Texto(color).isEmpty()) continue;
        linea(QStringLiteral(".TableRowClasificacion") + Texto(rs.Fields(QStringLiteral("Codigo")).Value()).trimmed() +
              QStringLiteral("{ background: ") + ColorAHtml(Texto(color).trimmed()) +
              QStringLiteral("; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}"));
      }
      db.CierraRecordset(rs);
    }
  } catch (const vb::VbError&) {
    // A classification whose colour is no number, or an unreadable table, ends the sheet where
    // it stands, without a message (the lines written so far stay).
    return;
  }
  for (const char* l : kCola) linea(QString::fromLatin1(l));
}

QString FormaDePagoUnidadNegocio(const QString& unidad) {
  const QString r = ModGlobal::CfgAux(QStringLiteral("FormaDePago_UN_") + unidad.trimmed(), QString());
  return r.isEmpty() ? QStringLiteral(" ") : r;
}

int TipoDeFormato(const QString& formato, int previo) {
  const QString f = formato.trimmed().toUpper();
  if (f == QLatin1String("HTML") || f == QLatin1String("HTM")) return 22;
  if (f == QLatin1String("RTF")) return 15;
  if (f == QLatin1String("XLS")) return 25;
  if (f == QLatin1String("PDF")) return 31;
  if (f == QLatin1String("RPT")) return 7;
  return previo;
}

namespace {

bool Encontrado(const QString& reporte) {
  if (QFileInfo(reporte).isFile()) return true;
  ui::Operador::Actual().MsgBox(QStringLiteral("No se encontro el Reporte: \r\n") + reporte, ui::vbInformation,
                                QStringLiteral("Aviso al Operador!!!"));
  return false;
}

void Convierte(const QString& reporte, const QString& destino, int tipo) {
  if (tipo == 7) {
    // The print file is already of that type.
    if (QFileInfo(reporte).absoluteFilePath() != QFileInfo(destino).absoluteFilePath()) {
      QFile::remove(destino);
      if (!QFile::copy(reporte, destino))
        vb::Raise(75, QStringLiteral("ExportarArchivo"), QStringLiteral("No se pudo copiar el archivo ") + reporte);
    }
    return;
  }
  util::ImpresorReportes::Actual().ConvierteArchivo(reporte, destino, tipo);
}

}  // namespace

void ExportarReporte(const QString& reporte, const QString& destino, int tipo) {
  if (!Encontrado(reporte)) return;
  try {
    Convierte(reporte, destino, tipo);
  } catch (const vb::VbError&) {
    // A failed export is skipped without a message: the caller goes on with the path it chose.
  }
}

void ExportarArchivo(const QString& reporte, const QString& destino, int tipo) {
  if (!Encontrado(reporte)) return;
  for (;;) {
    try {
      Convierte(reporte, destino, tipo);
      return;
    } catch (const vb::VbError& e) {
      // The operator decides: Retry runs the export again, Ignore and Abort end it.
      const int r = ui::Operador::Actual().MsgBox(
          QStringLiteral("Ha ocurrido el siguiente error al intentar exportar el Archivo ") + QString::number(e.Number()) +
              QLatin1Char(' ') + e.Description(),
          ui::vbAbortRetryIgnore + ui::vbQuestion, QStringLiteral("ExportarArchivo"));
      if (r != ui::vbRetry) return;
    }
  }
}

}  // namespace eMailAux

namespace ModGlobal {

QString MailsContactoCpte(const QString& TC, const QString& Cuenta) {
  data::DB_Dll& db = Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("select * from ma_contactos where mailPGCB = 1 and CuentaRel = ") +
                        db.SQLValue(vb::Variant(Cuenta)) + QStringLiteral(" and isnull(email, '') <> ''"),
                    rs);
  const QString tc = TC.trimmed().toUpper();
  static const QStringList kPagos = {"PG", "OPG", "PGFP", "CB", "CBFP", "CBCT"};
  auto si = [&](const char* campo) {
    const vb::Variant v = rs.Fields(QString::fromLatin1(campo)).Value();
    return !v.IsNull() && !v.IsEmpty() && vb::CDbl(v) == 1;
  };
  QString r;
  if (rs.State() == ado::adStateOpen) {
    for (; !rs.Eof(); rs.MoveNext()) {
      const vb::Variant e = rs.Fields(QStringLiteral("email")).Value();
      const QString email = e.IsNull() ? QString() : vb::CStr(e);
      bool cuenta = false;
      if (kPagos.contains(tc)) {
        cuenta = si("mailPGCB");
      } else if (tc == QLatin1String("OT")) {
        cuenta = si("MAILOT");
      } else if (tc == QLatin1String("OC")) {
        cuenta = si("MAILOC");
      } else {
        cuenta = !email.isEmpty();
      }
      if (cuenta) r += email + QLatin1Char(';');
    }
    db.CierraRecordset(rs);
  }
  if (r.trimmed().isEmpty()) {
    const vb::Variant m = db.DatosTabla(QStringLiteral("ma_cuentasadic"), Cuenta, QStringLiteral("mail"));
    r = m.IsNull() || m.IsEmpty() ? QString() : vb::CStr(m);
  }
  if (!r.trimmed().isEmpty() && r.trimmed().endsWith(QLatin1Char(';'))) {
    r = r.trimmed();
    r.chop(1);
  }
  return r;
}

QString GeneraArchivoPie() {
  const QString ruta = eMailAux::CarpetaTemporal() + QStringLiteral("PiePag.htm");
  for (;;) {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      QString nombre = Cfg(QStringLiteral("NOMBRE"));
      if (nombre.isEmpty()) nombre = QStringLiteral(" ");
      const QStringList lineas = {"<HTML>", "<HEAD>", "</HEAD>", "<BODY>", "<BR>",
                                  QStringLiteral("<B>") + nombre + QStringLiteral("</B><BR>"), "<BR>", "<BR>",
                                  "</BODY>", "</HTML>"};
      for (const QString& l : lineas) f.write(l.toLatin1() + "\r\n");
      if (f.error() == QFileDevice::NoError) return ruta;
    }
    const util::ErrorLib e(75, QStringLiteral("No se pudo escribir el archivo ") + ruta);
    if (MensajeError(e, ui::kBotonesError, QStringLiteral("GeneraArchivoPie")) != ui::vbRetry) return QString();
  }
}

}  // namespace ModGlobal
