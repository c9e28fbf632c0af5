/*
 * Turns the bytes of an import file into article lines with code, description, unit and quantity.
 * The configured description selects a layout code and a separator, the bytes are cut into lines,
 * and each line is then split and its fields assigned by that layout. Purchase-order files,
 * recognised by name, bypass the configured layout. No state is kept between calls: the caller
 * carries the layout and the purchase-order flag to each line.
 */
#include "voucher/engine/ImportaMovimientos.h"

#include "platform/util/Rutas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"

namespace Stock {

namespace {

// These blanks are part of the descriptions that configured values are compared with. Only the
// ends are trimmed there, so a different number of blanks would stop a stored value from matching.
const QString kBlancos13 = QString(13, QLatin1Char(' '));

// The first entry is also the fallback for an unknown value, so reordering the list changes the
// default.
QList<FormatoImportacion> Formatos() {
  return {
      {QStringLiteral("Codigo,Descripcion,Cantidad (Sep: TAB)"), QStringLiteral("CDC"), QStringLiteral("\t")},
      {QStringLiteral("Codigo,Descripcion,Cantidad (Sep: ,) coma"), QStringLiteral("CDC"), QStringLiteral(",")},
      {QStringLiteral("Codigo,Cantidad") + kBlancos13 + QStringLiteral("(Sep: TAB)"), QStringLiteral("CC"), QStringLiteral("\t")},
      {QStringLiteral("Codigo,Cantidad") + kBlancos13 + QStringLiteral("(Sep: ,) coma"), QStringLiteral("CC"), QStringLiteral(",")},
      {QStringLiteral("Codigo,Cantidad") + kBlancos13 + QStringLiteral("(Sep: +) Simbolo mas"), QStringLiteral("CC"),
       QStringLiteral("+")},
      {QStringLiteral("Codigo (Solo para productos Pesables)"), QStringLiteral("C"), QString()},
      {QStringLiteral("Cantidad; Codigo; Descripcion; otro (sep ;)"), QStringLiteral("CCD"), QStringLiteral(";")},
  };
}

}  // namespace

FormatoImportacion FormatoDeDescripcion(const QString& valor) {
  const QList<FormatoImportacion> formatos = Formatos();
  const QString buscado = valor.trimmed();
  for (const FormatoImportacion& f : formatos) {
    if (f.descripcion.compare(buscado, Qt::CaseInsensitive) == 0) return f;
  }
  return formatos.first();
}

void ObtieneFormatoImportacion(QString& Descripcion, QString& Formato, QString& Separador) {
  const FormatoImportacion f = FormatoDeDescripcion(ModGlobal::Cfg(QStringLiteral("ImportaMov"), QStringLiteral("DATOS")));
  Descripcion = f.descripcion;
  Formato = f.codigo;
  Separador = f.separador;
}

}  // namespace Stock

namespace voucher::importacion {

QStringList LineasArchivo(const QByteArray& bytes) {
  const QString texto = vb::FromWindows1252(bytes);
  QStringList lineas;
  QString actual;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto.at(i);
    if (c == QLatin1Char('\r')) {
      lineas << actual;
      actual.clear();
      // Skips the LF of a CR LF pair, which would otherwise begin the next line. "A", CR LF, "B",
      // CR, "C" gives three lines.
      if (i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) ++i;
    } else {
      actual += c;
    }
  }
  if (!actual.isEmpty()) lineas << actual;
  return lineas;
}

bool EsArchivoOrdenCompra(const QString& nombreArchivo) {
  const QString nombre = util::DivideRuta(nombreArchivo).nombre.trimmed();
  return nombre.size() > 20 && nombre.left(3).compare(QLatin1String("OC_"), Qt::CaseInsensitive) == 0;
}

std::optional<LineaImportada> LeeLinea(const QString& linea, const QString& formato, const QString& separador,
                                       bool ordenCompra) {
  const QString sep = ordenCompra ? QStringLiteral(",") : separador;
  // Layout "C" has no separator, so outside purchase orders its lines give nothing here.
  if (sep.isEmpty()) return std::nullopt;
  const QStringList campos = linea.split(sep, Qt::KeepEmptyParts, Qt::CaseInsensitive);
  if (campos.size() < 2) return std::nullopt;
  // A missing third field reads as empty: "A1,Tornillo" under "CDC" is accepted with a blank
  // quantity.
  auto campo = [&](int i) { return i < campos.size() ? util::DepuraTexto(campos.at(i)) : QString(); };
  LineaImportada l;
  const QString f = formato.trimmed().toUpper();
  if (ordenCompra) {
    l.codigo = campo(0);
    l.unidad = campo(1);
    l.textoCantidad = campo(2);
  } else if (f == QLatin1String("CDC")) {
    l.codigo = campo(0);
    l.descripcion = campo(1);
    l.textoCantidad = campo(2);
  } else if (f == QLatin1String("CCD")) {
    l.textoCantidad = campo(0);
    l.codigo = campo(1);
    l.descripcion = campo(2);
  } else {
    l.codigo = campo(0);
    l.textoCantidad = campo(1);
  }
  l.codigo = l.codigo.trimmed();
  l.descripcion = l.descripcion.trimmed();
  l.unidad = l.unidad.trimmed();
  l.textoCantidad = l.textoCantidad.trimmed();
  // Blank is tested first because it counts as a valid 0. Text that is not a number also leaves
  // cantidad at 0, so only cantidadLeida tells the two apart.
  if (l.textoCantidad.isEmpty()) {
    l.cantidad = 0;
  } else if (!util::EsNumero(l.textoCantidad)) {
    l.cantidadLeida = false;
  } else {
    l.cantidad = static_cast<float>(util::TextoAImporte(l.textoCantidad).ToDouble());
  }
  return l;
}

QString TextoCantidad(double cantidad) {
  const float valor = static_cast<float>(cantidad);
  // Formatting the absolute value lets the leading zero be cut before the sign goes in front: -0.5
  // becomes "0.5", ".5" and then "-.5". From ten million up, this format switches to an exponent:
  // 12345678 gives " 1.234568e+07".
  QString texto = QString::number(std::abs(valor), 'g', 7);
  if (texto.startsWith(QLatin1String("0."))) texto.remove(0, 1);
  return (valor < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + texto;
}

}  // namespace voucher::importacion
