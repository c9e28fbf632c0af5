/*
 * Prepares the HTML text of a mail so that its look travels inside the message. One routine finds
 * a style sheet among the attachments and places its text in the head, building a head or a whole
 * page when the body lacks one; another turns table classes into inline styles. They share no
 * state: each takes a text and returns a new one, and only the style sheet lookup touches the
 * disk.
 */
#include "sending/EstilosCorreo.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"

namespace sending {

// The text say "a" becomes "say ""a""", so the inner quotes can be told from the closing one.
QString EntreComillas(const QString& texto) {
  QString t = texto;
  t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + t + QLatin1Char('"');
}

QString LeeArchivoUTF8(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly))
    vb::Raise(3002, QStringLiteral("LeeArchivoUTF8"), QStringLiteral("No se pudo leer el archivo ") + ruta);
  QByteArray d = f.readAll();
  // A leading byte order mark is dropped, otherwise it would end up inside the style element in
  // front of the first rule.
  if (d.startsWith("\xEF\xBB\xBF")) d.remove(0, 3);
  return QString::fromUtf8(d);
}

namespace {

// Replaces all occurrences, not just the first, whatever their case.
void Reemplaza(QString& t, const QString& de, const QString& a) { t.replace(de, a, Qt::CaseInsensitive); }

}  // namespace

QString InsertaHojaEstilos(const QString& cuerpo, const QString& adjuntos) {
  QString lista = adjuntos;
  lista.replace(QLatin1Char(','), QLatin1Char(';'));
  QString css;
  bool hay = false;
  for (const QString& p : lista.split(QLatin1Char(';'))) {
    const QString r = p.trimmed();
    // The name must end in .css and the file must exist; the search stops at the first that does,
    // so later style sheets are ignored.
    if (r.right(4).compare(QLatin1String(".css"), Qt::CaseInsensitive) == 0 && QFileInfo(r).isFile()) {
      css = LeeArchivoUTF8(r);
      hay = true;
      break;
    }
  }
  // Without a style sheet the body goes back untouched, not even wrapped in a page.
  if (!hay) return cuerpo;
  QString b = cuerpo;
  if (b.contains(QStringLiteral("</head>"), Qt::CaseInsensitive)) {
    Reemplaza(b, QStringLiteral("</head>"),
              QStringLiteral("<style type=\"text/css\">\r\n") + css + QStringLiteral("\r\n</style>\r\n</head>"));
    return b;
  }
  // A page without a closing head tag gets a head of its own just before its body tag. The search
  // text is left open so that attributes of the body tag survive.
  if (b.contains(QStringLiteral("<html"), Qt::CaseInsensitive)) {
    Reemplaza(b, QStringLiteral("<body"),
              QStringLiteral("<head><style type=\"text/css\">\r\n") + css + QStringLiteral("\r\n</style></head><body"));
    return b;
  }
  return QStringLiteral("<html><head><style type=\"text/css\">") + css + QStringLiteral("</style></head><body>") + b +
         QStringLiteral("</body></html>");
}

// Order matters in the table: a name must come before any shorter name it starts with. Were
// TableRow tried before TableRowPar, "class=TableRowPar" would become the TableRow style followed
// by a stray "Par". Only classes written without quotes are matched.
QString AplicaEstilosTabla(const QString& html) {
  static const struct {
    const char* clase;
    const char* estilo;
  } kClases[] = {
      {"TableTituloPrincipal", "background:#FF3300;font-size:12px;font-family:Verdana;color:#FFFFFF;font-weight:bold;"},
      {"TableTitulo", "background:#000066;font-size:11px;font-family:Verdana;color:#FFFFFF;font-weight:bold;"},
      {"TableCaption", "background:#3333FF;font-size:10px;font-family:Verdana;color:#FFFFFF;"},
      {"TableSubcaption", "background:#003366;font-size:12px;font-family:Verdana;color:#FFFFFF;font-weight:bold;"},
      {"TableRowTotal", "background:#CCCCFF;font-size:10px;font-family:Verdana;color:#000000;font-weight:bold;"},
      {"TableRowPar", "background:#E6E6E6;font-size:10px;font-family:Verdana;color:#000000;"},
      {"TableRowImpar", "background:#FFFFFF;font-size:10px;font-family:Verdana;color:#000000;"},
      {"TableRowOtrosNegativo", "background:#CCCCFF;font-size:11px;font-family:Verdana;color:#FF0000;font-weight:bold;"},
      {"TableRowOtros", "background:#CCCCFF;font-size:11px;font-family:Verdana;color:#000000;font-weight:bold;"},
      {"TableRowDetalle", "font-size:10px;font-family:Verdana;color:#000000;font-style:italic;"},
      {"TableRow", "background:#CCCCCC;font-size:10px;font-family:Verdana;color:#000000;"},
      {"TableCABDetalle", "font-size:10px;font-family:Verdana;color:#000000;font-weight:bold;"},
      {"TableCabeceraCaption", "font-size:11px;font-family:Arial;color:#000000;font-weight:bold;"},
      {"TableCabeceraValor", "font-size:10px;font-family:Arial;color:#000000;font-weight:bold;"}};
  QString t = html;
  for (const auto& c : kClases)
    Reemplaza(t, QStringLiteral("class=") + QString::fromLatin1(c.clase),
              QStringLiteral("style=\"") + QString::fromLatin1(c.estilo) + QLatin1Char('"'));
  // Only an entity followed by a space, a line end or a tag is completed, so one that already has
  // its semicolon does not get a second.
  Reemplaza(t, QStringLiteral("&nbsp "), QStringLiteral("&nbsp; "));
  Reemplaza(t, QStringLiteral("&nbsp\r\n"), QStringLiteral("&nbsp;\r\n"));
  Reemplaza(t, QStringLiteral("&nbsp<"), QStringLiteral("&nbsp;<"));
  return t;
}

}  // namespace sending
