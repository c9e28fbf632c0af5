/*
 * Loads the needed parts of the zip into memory and closes it before parsing, so the XML passes
 * work on byte arrays alone. The passes run in a fixed order: shared strings first, then the style
 * tables, then the sheet, because its cells refer to both by index. Each cell is built up across
 * several XML events and stored under its reference when its element closes. The lookups then
 * answer from the filled maps, without going back to the file.
 */
#include "support/LibroLeido.h"

#include <QFile>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <minizip/unzip.h>

namespace qxtest {

namespace {

// nullopt means the part is missing or cannot be opened; a part that exists but is empty gives an
// empty array, so the caller can tell the two apart. The zip handle has one current file at a
// time, which is why it is closed before the next part is located.
std::optional<QByteArray> Parte(unzFile zip, const char* nombre) {
  if (unzLocateFile(zip, nombre, 0) != UNZ_OK) return std::nullopt;
  if (unzOpenCurrentFile(zip) != UNZ_OK) return std::nullopt;
  QByteArray datos;
  char bufer[8192];
  int n = 0;
  while ((n = unzReadCurrentFile(zip, bufer, sizeof bufer)) > 0) datos.append(bufer, n);
  unzCloseCurrentFile(zip);
  return datos;
}

struct Fuente {
  bool negrita = false;
  double tamano = 0;
  QString color;
};
// numFmt is a format id to look up, while the other three are positions in the font, fill and
// border lists.
struct Estilo {
  int numFmt = 0;
  int fuente = 0;
  int relleno = 0;
  int borde = 0;
};

// Drops the alpha pair of an eight-digit colour: "ff1f4e78" gives "1F4E78".
QString Rgb(const QString& argb) { return argb.size() == 8 ? argb.mid(2).toUpper() : argb.toUpper(); }

// Built-in ids carry no format code in the styles part, so their codes are given here. An id
// outside the list stays recognisable in a test: 9 gives "#9".
QString FormatoIncorporado(int id) {
  switch (id) {
    case 0: return QStringLiteral("General");
    case 1: return QStringLiteral("0");
    case 2: return QStringLiteral("0.00");
    case 3: return QStringLiteral("#,##0");
    case 4: return QStringLiteral("#,##0.00");
    case 14: return QStringLiteral("m/d/yyyy");
    case 49: return QStringLiteral("@");
    default: return QStringLiteral("#%1").arg(id);
  }
}

}  // namespace

// The contains() check keeps a column without a width apart from one of width 0, since value()
// alone would give 0 for both.
std::optional<double> LibroLeido::Ancho(int columna) const {
  if (!anchos_.contains(columna)) return std::nullopt;
  return anchos_.value(columna);
}

std::optional<LibroLeido> LibroLeido::Abrir(const QString& ruta, int hoja) {
  unzFile zip = unzOpen(QFile::encodeName(ruta).constData());
  if (!zip) return std::nullopt;
  // `hoja` picks the part by the number in its file name, not by the order of the tabs in the
  // workbook.
  const auto hojaXml = Parte(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(hoja).toLatin1().constData());
  const auto estilosXml = Parte(zip, "xl/styles.xml");
  const auto textosXml = Parte(zip, "xl/sharedStrings.xml");
  const auto libroXml = Parte(zip, "xl/workbook.xml");
  unzClose(zip);
  // Shared strings and the workbook part are optional here: without them the text list stays empty
  // and the sheet count stays 0.
  if (!hojaXml || !estilosXml) return std::nullopt;

  LibroLeido l;
  // The trailing space keeps the enclosing "<sheets>" element out of the count.
  if (libroXml) l.hojas_ = static_cast<int>(libroXml->count("<sheet "));

  QStringList textos;
  if (textosXml) {
    QXmlStreamReader x(*textosXml);
    QString actual;
    bool dentro = false;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == QLatin1String("si")) {
        dentro = true;
        actual.clear();
      } else if (x.isStartElement() && x.name() == QLatin1String("t") && dentro) {
        // Appends, because a text with mixed formatting is split into several runs, each with its
        // own <t>.
        actual += x.readElementText();
      } else if (x.isEndElement() && x.name() == QLatin1String("si")) {
        // Added even when empty, since cells refer to a text by its position.
        textos << actual;
        dentro = false;
      }
    }
  }

  QMap<int, QString> formatos;
  QVector<Fuente> fuentes;
  QVector<QString> rellenos;
  QVector<bool> bordes;
  QVector<Estilo> estilos;
  {
    QXmlStreamReader x(*estilosXml);
    QString seccion;
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement()) {
        const auto n = x.name();
        const auto a = x.attributes();
        if (n == QLatin1String("numFmt")) {
          formatos.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        } else if (n == QLatin1String("fonts") || n == QLatin1String("fills") || n == QLatin1String("borders") ||
                   n == QLatin1String("cellXfs") || n == QLatin1String("cellStyleXfs")) {
          // The section lasts until the next listed one opens. Listing cellStyleXfs keeps its <xf>
          // entries out of `estilos`, whose positions must match the cells' "s" attribute.
          seccion = n.toString();
        } else if (seccion == QLatin1String("fonts") && n == QLatin1String("font")) {
          fuentes.append(Fuente());
        } else if (seccion == QLatin1String("fonts") && n == QLatin1String("b")) {
          fuentes.last().negrita = true;
        } else if (seccion == QLatin1String("fonts") && n == QLatin1String("sz")) {
          fuentes.last().tamano = a.value(QLatin1String("val")).toDouble();
        } else if (seccion == QLatin1String("fonts") && n == QLatin1String("color") && a.hasAttribute(QLatin1String("rgb"))) {
          // A colour given by theme or index has no "rgb" attribute and leaves the string empty.
          fuentes.last().color = Rgb(a.value(QLatin1String("rgb")).toString());
        } else if (seccion == QLatin1String("fills") && n == QLatin1String("fill")) {
          rellenos.append(QString());
        } else if (seccion == QLatin1String("fills") && n == QLatin1String("fgColor") && a.hasAttribute(QLatin1String("rgb"))) {
          rellenos.last() = Rgb(a.value(QLatin1String("rgb")).toString());
        } else if (seccion == QLatin1String("borders") && n == QLatin1String("border")) {
          bordes.append(false);
        } else if (seccion == QLatin1String("borders") && a.hasAttribute(QLatin1String("style"))) {
          // The sides are child elements such as <left style="thin">, so one styled side is enough
          // to mark the border entry.
          bordes.last() = true;
        } else if (seccion == QLatin1String("cellXfs") && n == QLatin1String("xf")) {
          // A missing attribute converts to 0 and so points at entry 0 of its list.
          estilos.append({a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("fontId")).toInt(),
                          a.value(QLatin1String("fillId")).toInt(), a.value(QLatin1String("borderId")).toInt()});
        }
      }
    }
  }

  QXmlStreamReader x(*hojaXml);
  QString ref;
  CeldaLeida celda;
  while (!x.atEnd()) {
    x.readNext();
    if (!x.isStartElement()) {
      // Storing at the closing tag also keeps cells that have a style but no value, as the reader
      // reports an end element for a self-closed <c/> too.
      if (x.isEndElement() && x.name() == QLatin1String("c")) l.celdas_.insert(ref, celda);
      continue;
    }
    const auto n = x.name();
    const auto a = x.attributes();
    if (n == QLatin1String("col")) {
      const int desde = a.value(QLatin1String("min")).toInt();
      const int hasta = a.value(QLatin1String("max")).toInt();
      // One <col> can cover a range: min 2 and max 4 give columns 2, 3 and 4 the same width.
      for (int c = desde; c <= hasta; ++c) l.anchos_.insert(c, a.value(QLatin1String("width")).toDouble());
    } else if (n == QLatin1String("pageSetup")) {
      l.horizontal_ = a.value(QLatin1String("orientation")) == QLatin1String("landscape");
    } else if (n == QLatin1String("c")) {
      ref = a.value(QLatin1String("r")).toString();
      celda = CeldaLeida();
      const QString t = a.value(QLatin1String("t")).toString();
      celda.texto = t == QLatin1String("s") || t == QLatin1String("str") || t == QLatin1String("inlineStr");
      // A cell without "s" gets 0, the first style.
      const int s = a.value(QLatin1String("s")).toInt();
      if (s >= 0 && s < estilos.size()) {
        const Estilo& e = estilos[s];
        // A code defined in the file wins over the built-in one for the same id.
        celda.formato = formatos.contains(e.numFmt) ? formatos.value(e.numFmt) : FormatoIncorporado(e.numFmt);
        if (e.fuente < fuentes.size()) {
          celda.negrita = fuentes[e.fuente].negrita;
          celda.tamano = fuentes[e.fuente].tamano;
          celda.colorFuente = fuentes[e.fuente].color;
        }
        if (e.relleno < rellenos.size()) celda.relleno = rellenos[e.relleno];
        if (e.borde < bordes.size()) celda.bordes = bordes[e.borde];
      }
      // The cell's type is local to this event, so the marker carries it to the later <v>, whose
      // content is then an index into `textos`.
      if (t == QLatin1String("s")) celda.valor = QStringLiteral("\x01");  // resolved at <v>
    } else if (n == QLatin1String("v")) {
      const QString v = x.readElementText();
      if (celda.valor == QLatin1String("\x01")) {
        const int i = v.toInt();
        // An index outside the list gives an empty value instead of reading past its end.
        celda.valor = i >= 0 && i < textos.size() ? textos[i] : QString();
      } else {
        celda.valor = v;
      }
      if (x.isEndElement() && x.name() == QLatin1String("c")) l.celdas_.insert(ref, celda);
    } else if (n == QLatin1String("f")) {
      celda.formula = x.readElementText();
    } else if (n == QLatin1String("t")) {
      // An inline string (<is><t>...</t></is>, also split in runs <is><r><t>...</t></r>...).
      celda.valor += x.readElementText();
    }
  }
  return l;
}

}  // namespace qxtest
