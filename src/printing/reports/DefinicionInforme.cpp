/*
 * Parses the text of a report definition into a DefinicionInforme. The path is settled first; then
 * LeeArchivo walks the file and hands each line to LeeLinea, which sets a field for a "clave:
 * valor" line or appends the element that LeeElemento reads. A "forma:" line sends LeeLinea back
 * into LeeArchivo for another file, whose result becomes the base for the remaining lines. Line
 * order therefore counts: what stands above a "forma:" line is lost, except the title. A malformed
 * line is not skipped but ends the reading with an error.
 */
#include "printing/reports/DefinicionInforme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/util/Estado.h"
#include "platform/vb/Error.h"

namespace printing {

namespace {

constexpr int kErrorDefinicion = 20504;  // the report file cannot be opened or read

// Leaves by exception, so the code after a failed test may rely on what was tested, such as the
// size of a split list before it is indexed.
[[noreturn]] void Falla(const QString& texto) { vb::Raise(kErrorDefinicion, QStringLiteral("ImpresorReportes"), texto); }

// The file at `ruta`, or the one of its folder whose name differs only in letter case.
QString Existente(const QString& ruta) {
  const QFileInfo fi(ruta);
  // An exact name wins over one that differs in case. Only the last part of the path is searched
  // this way; the folder has to exist as written.
  if (fi.isFile()) return fi.filePath();
  const QDir dir = fi.dir();
  if (!dir.exists()) return QString();
  for (const QString& nombre : dir.entryList(QDir::Files))
    if (nombre.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return dir.filePath(nombre);
  return QString();
}

double Numero(const QString& texto, int linea, const QString& archivo) {
  bool ok = false;
  const double v = texto.toDouble(&ok);
  if (!ok) Falla(QStringLiteral("Linea %1 de %2: numero no valido \"%3\"").arg(linea).arg(archivo, texto));
  return v;
}

// For example "DETALLE.IN texto 10 0 40 5 t=8 d" gives zone DETALLE, row kind IN, a text 40 mm
// wide and 5 high at 10,0 in 8 points, aligned right.
ElementoInforme LeeElemento(const QString& cabeza, const QString& contenido, int n, const QString& archivo) {
  const QStringList p = cabeza.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // The zone, the class and the four measures are required; the indexes 0 to 5 below depend on
  // this test.
  if (p.size() < 6) Falla(QStringLiteral("Linea %1 de %2: elemento incompleto").arg(n).arg(archivo));
  ElementoInforme e;
  QString zona = p[0].toUpper();
  if (zona.startsWith(QLatin1String("DETALLE."))) {
    // Drops the eight characters of "DETALLE.". A plain "DETALLE" is accepted as well and leaves
    // the row kind empty.
    e.tipoFila = p[0].mid(8).toUpper();
    zona = QStringLiteral("DETALLE");
  }
  if (zona != QLatin1String("ENCABEZADO") && zona != QLatin1String("PIE") && zona != QLatin1String("DETALLE"))
    Falla(QStringLiteral("Linea %1 de %2: zona desconocida \"%3\"").arg(n).arg(archivo, p[0]));
  e.zona = zona;
  const QString clase = p[1].toLower();
  if (clase == QLatin1String("texto")) e.clase = ElementoInforme::Clase::Texto;
  else if (clase == QLatin1String("imagen")) e.clase = ElementoInforme::Clase::Imagen;
  else if (clase == QLatin1String("caja")) e.clase = ElementoInforme::Clase::Caja;
  else if (clase == QLatin1String("linea")) e.clase = ElementoInforme::Clase::Linea;
  else if (clase == QLatin1String("barras")) e.clase = ElementoInforme::Clase::Barras;
  else Falla(QStringLiteral("Linea %1 de %2: clase desconocida \"%3\"").arg(n).arg(archivo, p[1]));
  e.x = Numero(p[2], n, archivo);
  e.y = Numero(p[3], n, archivo);
  e.ancho = Numero(p[4], n, archivo);
  e.alto = Numero(p[5], n, archivo);
  // Options may come in any order, and of "d" and "c" the last one stands. The head was split at
  // blanks, so a condition after "si=" cannot contain one: the rest would be read as another
  // option and raise.
  for (int i = 6; i < p.size(); ++i) {
    const QString o = p[i];
    if (o.startsWith(QLatin1String("t="))) e.tamano = Numero(o.mid(2), n, archivo);
    else if (o == QLatin1String("n")) e.negrita = true;
    else if (o == QLatin1String("c39")) e.code39 = true;
    else if (o == QLatin1String("d")) e.alineacion = Qt::AlignRight;
    else if (o == QLatin1String("c")) e.alineacion = Qt::AlignHCenter;
    else if (o.startsWith(QLatin1String("si="))) e.condicion = o.mid(3);
    else Falla(QStringLiteral("Linea %1 de %2: opcion desconocida \"%3\"").arg(n).arg(archivo, o));
  }
  e.contenido = contenido;
  return e;
}

// "enlace: <TABLA> <COLUMNAS>=<TABLA2.CAMPO2> ...": the columns one name or several joined by "+".
EnlaceInforme LeeEnlace(const QString& valor, int n, const QString& archivo) {
  const QStringList v = valor.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // A name starts with a letter or underscore and goes on with letters, digits or underscores, so
  // quotes, blanks and a second point are all refused.
  const auto nombre = [](const QString& t) {
    if (t.isEmpty() || !(t[0].isLetter() || t[0] == QLatin1Char('_'))) return false;
    for (const QChar c : t)
      if (!(c.isLetterOrNumber() || c == QLatin1Char('_'))) return false;
    return true;
  };
  const auto falla = [&] { Falla(QStringLiteral("Linea %1 de %2: enlace TABLA COLUMNA=TABLA.CAMPO...").arg(n).arg(archivo)); };
  if (v.size() < 2 || !nombre(v[0])) falla();
  EnlaceInforme e;
  e.tabla = v[0].toUpper();
  // "SUCURSAL+NUMERO=CPTE.ID" appends "SUCURSAL+NUMERO" to columnas and "CPTE.ID" to campos. The
  // two lists grow together, so the same index names both sides of one equality.
  for (int i = 1; i < v.size(); ++i) {
    const qsizetype igual = v[i].indexOf(QLatin1Char('='));
    // Catches a missing "=" and one with nothing before it. Blanks around the sign fail here too,
    // because the value was already split at them.
    if (igual <= 0) falla();
    const QStringList columnas = v[i].left(igual).split(QLatin1Char('+'));
    const QString campo = v[i].mid(igual + 1);
    const qsizetype punto = campo.indexOf(QLatin1Char('.'));
    if (punto <= 0 || !nombre(campo.left(punto)) || !nombre(campo.mid(punto + 1))) falla();
    for (const QString& c : columnas)
      if (!nombre(c)) falla();
    e.columnas.append(columnas.join(QLatin1Char('+')).toUpper());
    e.campos.append(campo.toUpper());
  }
  return e;
}

// Declared ahead because LeeLinea and LeeArchivo call each other when a file names a form.
DefinicionInforme LeeArchivo(const QString& ruta, int saltos);

// One line of a definition into `d`. A "forma:" line replaces `d` by the form it names, which
// the file's later lines then refine.
void LeeLinea(DefinicionInforme& d, QString linea, int n, const QString& real, const QString& ruta, int saltos,
              QString& tituloAlias, bool& conForma) {
  // Trimming also removes the carriage return that the split at line feeds leaves in files with
  // Windows line ends.
  linea = linea.trimmed();
  if (linea.isEmpty() || linea.startsWith(QLatin1Char('#'))) return;
  const int dosPuntos = linea.indexOf(QLatin1Char(':'));
  const QString primera = linea.section(QLatin1Char(' '), 0, 0);
  // "clave: valor" lines (the key is one word ending in ':').
  if (primera.endsWith(QLatin1Char(':'))) {
    const QString clave = primera.chopped(1).toLower();
    const QString valor = linea.mid(dosPuntos + 1).trimmed();
    if (clave == QLatin1String("forma")) {
      // Limits the chain of files. The first file has saltos 0, so four hops are followed and a
      // "forma:" line in the fifth file raises; without this, two files naming each other would
      // never end.
      if (saltos > 3) Falla(QStringLiteral("El informe %1 remite a si mismo").arg(ruta));
      if (conForma) Falla(QStringLiteral("Linea %1 de %2: una sola forma por informe").arg(n).arg(real));
      QString destino = QFileInfo(real).dir().filePath(valor + QStringLiteral(".qxr"));
      // The folder of the current file is preferred over the program folder, whose text is joined
      // directly to the name and so must bring its own separator.
      if (Existente(destino).isEmpty())
        destino = util::ImpresorReportes::Actual().CarpetaPrograma() + valor + QStringLiteral(".qxr");
      // Replaces everything read so far, including archivo, which now names the form's file. Later
      // lines overwrite its single values but add to its elements, columns and links.
      d = LeeArchivo(destino, saltos + 1);
      // The form's own title is not kept: the report takes the title given above this line or,
      // without one, its own file name. A title line further down still replaces either.
      d.titulo = tituloAlias.isEmpty() ? QFileInfo(real).completeBaseName() : tituloAlias;
      conForma = true;
      return;
    }
    if (clave == QLatin1String("titulo")) { d.titulo = valor; tituloAlias = valor; }
    else if (clave == QLatin1String("datos")) {
      if (valor.compare(QLatin1String("comprobante"), Qt::CaseInsensitive) == 0) d.datos = DefinicionInforme::Datos::Comprobante;
      else if (valor.compare(QLatin1String("lista"), Qt::CaseInsensitive) == 0) d.datos = DefinicionInforme::Datos::Lista;
      else if (valor.compare(QLatin1String("registro"), Qt::CaseInsensitive) == 0) d.datos = DefinicionInforme::Datos::Registro;
      else Falla(QStringLiteral("Linea %1 de %2: datos desconocidos \"%3\"").arg(n).arg(real, valor));
    } else if (clave == QLatin1String("pagina")) {
      const QStringList v = valor.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (v.size() != 2) Falla(QStringLiteral("Linea %1 de %2: pagina ancho alto").arg(n).arg(real));
      d.anchoPagina = Numero(v[0], n, real);
      d.altoPagina = Numero(v[1], n, real);
    } else if (clave == QLatin1String("detalle")) {
      const QStringList v = valor.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (v.size() != 3) Falla(QStringLiteral("Linea %1 de %2: detalle desde hasta alto").arg(n).arg(real));
      d.detalleDesde = Numero(v[0], n, real);
      d.detalleHasta = Numero(v[1], n, real);
      d.altoLinea = Numero(v[2], n, real);
    } else if (clave == QLatin1String("tabla")) {
      d.tabla = valor;
    } else if (clave == QLatin1String("enlace")) {
      d.enlaces.append(LeeEnlace(valor, n, real));
    } else if (clave == QLatin1String("columna")) {
      // columna <ancho> <CAMPO> Titulo...
      const QStringList v = valor.split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (v.size() < 2) Falla(QStringLiteral("Linea %1 de %2: columna ancho campo titulo").arg(n).arg(real));
      ColumnaInforme c;
      c.ancho = Numero(v[0], n, real);
      c.campo = v[1];
      // "columna: 30 IMPORTE Importe total" gives the width 30, the field IMPORTE and the title
      // "Importe total"; runs of blanks inside a title become one.
      c.titulo = v.mid(2).join(QLatin1Char(' '));
      if (c.titulo.isEmpty()) c.titulo = c.campo;
      d.columnas.append(c);
    } else {
      Falla(QStringLiteral("Linea %1 de %2: clave desconocida \"%3\"").arg(n).arg(real, clave));
    }
    return;
  }
  // An element: "<zona> <clase> x y ancho alto [opciones] | contenido".
  const int barra = linea.indexOf(QLatin1Char('|'));
  // The first bar divides the line, so further bars stay in the content. Without a bar the whole
  // line is the head and the content is empty.
  const QString cabeza = barra < 0 ? linea : linea.left(barra).trimmed();
  const QString contenido = barra < 0 ? QString() : linea.mid(barra + 1).trimmed();
  d.elementos.append(LeeElemento(cabeza, contenido, n, real));
}

DefinicionInforme LeeArchivo(const QString& ruta, int saltos) {
  const QString real = Existente(ruta);
  if (real.isEmpty()) Falla(QStringLiteral("No se encuentra el informe ") + ruta);
  QFile f(real);
  if (!f.open(QIODevice::ReadOnly)) Falla(QStringLiteral("No se puede leer el informe ") + ruta);
  const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  DefinicionInforme d;
  d.archivo = real;
  d.titulo = QFileInfo(real).completeBaseName();
  QString tituloAlias;
  bool conForma = false;
  int n = 0;
  // Lines are counted from 1, blank and "#" lines included, so the number in an error message
  // matches the one in a text editor.
  for (const QString& linea : lineas) LeeLinea(d, linea, ++n, real, ruta, saltos, tituloAlias, conForma);
  return d;
}

// A report asked by its bare name ("RETIBR": no folder, no ending) that is no file of the
// folder the program runs in is the definition of that name of the program folder.
QString RutaDelInforme(const QString& ruta) {
  if (!Existente(ruta).isEmpty()) return ruta;
  const QFileInfo fi(ruta);
  // A path with a folder or an ending goes back unchanged, so the error for a missing file names
  // what was asked.
  if (ruta.contains(QLatin1Char('/')) || ruta.contains(QLatin1Char('\\')) || !fi.suffix().isEmpty()) return ruta;
  const QString carpeta = util::ImpresorReportes::Actual().CarpetaPrograma();
  const QString propio = carpeta + ruta;
  if (!Existente(propio).isEmpty()) return propio;
  // Not tested for existence here; LeeArchivo raises if this file is missing too.
  return carpeta + ruta + QStringLiteral(".rpt");
}

}  // namespace

DefinicionInforme LeeDefinicionInforme(const QString& ruta) { return LeeArchivo(RutaDelInforme(ruta), 0); }

}  // namespace printing
