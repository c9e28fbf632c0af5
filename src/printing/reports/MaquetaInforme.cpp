/*
 * Turns a report definition and a print job into pages of positioned pieces: texts, lines and
 * images. ArmaDocumento chooses a builder by the definition's kind of data; the builder turns the
 * selection into SQL, reads the rows with Lee and fills a Contexto, against which the contents and
 * conditions of the elements are evaluated. Maquetador places the pieces and keeps the running
 * height on the page. A Contexto only points into the row lists, so these must outlive the layout,
 * and NuevaPagina has to run before anything else is placed.
 */
#include "printing/reports/MaquetaInforme.h"

#include <QRegularExpression>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <cstring>

#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "printing/reports/SeleccionInforme.h"
#include "voucher/engine/ClaveComprobante.h"

#include <zint.h>

namespace printing {

namespace {

constexpr int kErrorDatos = 20525;  // the report's data could not be read

using Fila = QHash<QString, vb::Variant>;  // by field name in upper case

const QString kAux = QStringLiteral("AUX_MV_CPTE");

// The rows of a query (and its field names in their order); raises kErrorDatos with the
// connection's message when it fails.
QList<Fila> Lee(data::DB_Dll& db, const QString& sql, QStringList* nombres = nullptr) {
  ado::Recordset rs;
  db.AbrirRecordset(sql, rs);
  // A failed query shows in the recordset's state, not in a return value; the connection's first
  // error, if there is one, supplies the detail.
  if (rs.State() != ado::adStateOpen) {
    QString detalle;
    if (db.gCnn.Errors().Count() > 0) detalle = db.gCnn.Errors().Item(0).Description();
    vb::Raise(kErrorDatos, QStringLiteral("ImpresorReportes"),
              QStringLiteral("No se pudieron leer los datos del informe. ") + detalle);
  }
  // The names come from the recordset because a row is a hash and does not keep the order of its
  // columns. They are filled in even when the query has no rows.
  if (nombres)
    for (int i = 0; i < rs.Fields().Count(); ++i) nombres->append(rs.Fields(i).Name().toUpper());
  QList<Fila> filas;
  while (!rs.Eof()) {
    Fila f;
    for (int i = 0; i < rs.Fields().Count(); ++i) {
      ado::Field c = rs.Fields(i);
      // When a query gives the same name twice, the last column's value stays.
      f.insert(c.Name().toUpper(), c.Value());
    }
    filas.append(f);
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  return filas;
}

QString Texto(const vb::Variant& v) {
  // Null, empty and binary values print as nothing. Amounts and floating-point values show two
  // decimals even when they are whole or zero, and Cumple relies on this same text when it
  // compares as printed.
  switch (v.Type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null:
    case vb::VarType::ByteArray:
      return QString();
    case vb::VarType::Date:
      return vb::Format(v, QStringLiteral("dd/mm/yyyy"));
    case vb::VarType::Currency:
    case vb::VarType::Double:
    case vb::VarType::Single:
      return vb::Format(v, QStringLiteral("#,##0.00"));
    default:
      return util::TextoCampo(v);
  }
}

// A date as the tax authority gives it (yyyymmdd, as the authorisation is stored) in the form's
// date form, dd/mm/yyyy; any other text as it is.
QString FechaAutoridad(const QString& texto) {
  // "99991231" becomes "31/12/9999". Only the eight digits are checked, not whether they make a
  // real date.
  const QString t = texto.trimmed();
  static const QRegularExpression kAutoridad(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
  const QRegularExpressionMatch m = kAutoridad.match(t);
  return m.hasMatch() ? m.captured(3) + QLatin1Char('/') + m.captured(2) + QLatin1Char('/') + m.captured(1) : t;
}

// What a form's fields read while one row is placed.
struct Contexto {
  // Null means no formulas: a reference with "@" then reads as empty text.
  const QHash<QString, QString>* formulas = nullptr;
  // The rows are borrowed, not owned. ArmaComprobante changes the AUX_MV_CPTE entry for each
  // detail row, so the same reference reads a new row each time.
  QHash<QString, const Fila*> tablas;  // by table name in upper case
  QHash<QString, QString> calculados;  // "#PAGINA", "#NUMERO"...

  // A reference without a dot, a table that was not read and an unknown column all give an empty
  // value instead of an error, so a form may name fields its data do not have.
  vb::Variant Valor(const QString& ref) const {
    const int punto = ref.indexOf(QLatin1Char('.'));
    if (punto < 0) return vb::Variant();
    const Fila* f = tablas.value(ref.left(punto).trimmed().toUpper());
    if (!f) return vb::Variant();
    return f->value(ref.mid(punto + 1).trimmed().toUpper());
  }

  QString Campo(const QString& ref) const {
    // The first character picks the source: "@" a formula, stored without the mark; "#" a
    // calculated value, stored with it; anything else a "table.field" of the rows. Only the last
    // goes through TextoPlanoRtf, since stored texts may be RTF.
    if (ref.startsWith(QLatin1Char('@'))) return formulas ? formulas->value(ref.mid(1).trimmed().toUpper()) : QString();
    if (ref.startsWith(QLatin1Char('#'))) return calculados.value(ref.toUpper());
    return TextoPlanoRtf(Texto(Valor(ref)));
  }

  // The content with its fields replaced (the values are not read again for fields).
  QString Expande(const QString& contenido) const {
    // For "N {#NUMERO}" the braces are found at 2 and 10: "N " is copied, the value is added and
    // the scan goes on at 11. An opening brace that is never closed is copied as plain text with
    // all that follows it.
    QString r;
    int i = 0;
    while (i < contenido.size()) {
      const int a = contenido.indexOf(QLatin1Char('{'), i);
      if (a < 0) {
        r += contenido.mid(i);
        break;
      }
      const int b = contenido.indexOf(QLatin1Char('}'), a);
      if (b < 0) {
        r += contenido.mid(i);
        break;
      }
      r += contenido.mid(i, a - i);
      r += Campo(contenido.mid(a + 1, b - a - 1));
      i = b + 1;
    }
    return r;
  }

  bool Cumple(const QString& condicion) const {
    if (condicion.isEmpty()) return true;
    // "!=" is looked for first, because a search for "=" would find the one inside it and leave
    // the "!" at the end of the reference.
    const bool distinto = condicion.contains(QLatin1String("!="));
    const int igual = condicion.indexOf(distinto ? QStringLiteral("!=") : QStringLiteral("="));
    QString ref = igual < 0 ? condicion : condicion.left(igual);
    if (ref.startsWith(QLatin1Char('{')) && ref.endsWith(QLatin1Char('}'))) ref = ref.mid(1, ref.size() - 2);
    // Formulas and calculated values exist only as text; a table field keeps its own type, which
    // the number and binary tests below need.
    const vb::Variant v = ref.startsWith(QLatin1Char('@')) || ref.startsWith(QLatin1Char('#')) ? vb::Variant(Campo(ref)) : Valor(ref);
    if (igual < 0) {
      // An image field counts as present when it has bytes. Texto gives an empty string for binary
      // data, so the blank test below would take it for missing.
      if (v.Type() == vb::VarType::ByteArray) return !v.AsBytes().isEmpty();
      return !vb::Trim(Texto(v)).isEmpty();
    }
    const QString valor = condicion.mid(igual + (distinto ? 2 : 1));
    // A number against an amount of the data compares as numbers ("0" is "0,00"), an empty
    // amount counting as zero; anything else compares as printed.
    bool esNumero = false;
    const double numero = vb::Trim(valor).toDouble(&esNumero);
    const bool numerico = v.IsNumeric() || v.IsNull() || v.IsEmpty();
    // A null amount against "=0" compares 0.0 with 0 and holds; against "!=0" it does not. An
    // amount of 5 against "=5" holds as well, though it prints with two decimals.
    const bool es = esNumero && numerico ? (v.IsNumeric() ? vb::CDbl(v) : 0.0) == numero
                                         : vb::IgualSinBlancos(Texto(v), valor);
    return distinto ? !es : es;
  }
};

// The Code 128 symbol of `texto` (Code 39 when asked, without the "*" marks a Code 39 font
// would print: the symbol has its own) with its digits under the bars (libzint); a null image when
// it cannot be drawn.
QImage ImagenCodigoBarras(QString texto, bool code39 = false) {
  if (code39) {
    // "*123*" is encoded as "123". A lone "*" leaves nothing to encode and gives the null image.
    if (texto.startsWith(QLatin1Char('*'))) texto.remove(0, 1);
    if (texto.endsWith(QLatin1Char('*'))) texto.chop(1);
    if (texto.isEmpty()) return QImage();
  }
  zint_symbol* simbolo = ZBarcode_Create();
  if (!simbolo) return QImage();
  simbolo->symbology = code39 ? BARCODE_CODE39 : BARCODE_CODE128;
  simbolo->scale = 2;
  simbolo->show_hrt = 1;
  const QByteArray datos = texto.toUtf8();
  QImage r;
  // The library's warnings have codes below ZINT_ERROR, so a symbol that was encoded with a
  // warning is still drawn.
  if (ZBarcode_Encode_and_Buffer(simbolo, reinterpret_cast<const unsigned char*>(datos.constData()),
                                 static_cast<int>(datos.size()), 0) < ZINT_ERROR &&
      simbolo->bitmap) {
    QImage img(simbolo->bitmap_width, simbolo->bitmap_height, QImage::Format_RGB888);
    // Copied row by row because QImage pads its lines to a multiple of 4 bytes and the library's
    // bitmap does not: 101 pixels take 303 bytes there and 304 here.
    for (int y = 0; y < simbolo->bitmap_height; ++y)
      std::memcpy(img.scanLine(y), simbolo->bitmap + static_cast<size_t>(y) * simbolo->bitmap_width * 3,
                  static_cast<size_t>(simbolo->bitmap_width) * 3);
    r = img;
  }
  // Reached on success and on failure alike. The pixels have been copied into the image by now, so
  // it does not depend on the symbol.
  ZBarcode_Delete(simbolo);
  return r;
}

// The kind of a print row as the detail elements name it.
QString TipoDeFila(const Fila& f) {
  // The row's own TIPO decides. When it is blank, a row with text in PIEDEPAGINA is "PIE" and one
  // without it is "ENC".
  const QString tipo = vb::Trim(Texto(f.value(QStringLiteral("TIPO")))).toUpper();
  if (!tipo.isEmpty()) return tipo;
  return vb::Trim(Texto(f.value(QStringLiteral("PIEDEPAGINA")))).isEmpty() ? QStringLiteral("ENC") : QStringLiteral("PIE");
}

QString NombreComprobante(const QString& tc) {
  static const QHash<QString, QString> nombres = {
      {QStringLiteral("FC"), QStringLiteral("FACTURA")},           {QStringLiteral("FCE"), QStringLiteral("FACTURA DE CREDITO")},
      {QStringLiteral("NC"), QStringLiteral("NOTA DE CREDITO")},   {QStringLiteral("ND"), QStringLiteral("NOTA DE DEBITO")},
      {QStringLiteral("FP"), QStringLiteral("FACTURA PROFORMA")},  {QStringLiteral("NCFP"), QStringLiteral("NOTA DE CREDITO PROFORMA")},
      {QStringLiteral("NDFP"), QStringLiteral("NOTA DE DEBITO PROFORMA")},
      {QStringLiteral("RM"), QStringLiteral("REMITO")},            {QStringLiteral("PR"), QStringLiteral("PRESUPUESTO")},
      {QStringLiteral("NP"), QStringLiteral("NOTA DE PEDIDO")},    {QStringLiteral("OT"), QStringLiteral("ORDEN DE TRABAJO")},
      {QStringLiteral("TK"), QStringLiteral("TIQUE")},             {QStringLiteral("TKFC"), QStringLiteral("TIQUE FACTURA")},
      {QStringLiteral("CB"), QStringLiteral("RECIBO")},            {QStringLiteral("REC"), QStringLiteral("RECIBO")},
      {QStringLiteral("OPG"), QStringLiteral("ORDEN DE PAGO")},    {QStringLiteral("PG"), QStringLiteral("PAGO")},
      {QStringLiteral("EEFC"), QStringLiteral("FACTURA DE EXPORTACION")},
      {QStringLiteral("EENC"), QStringLiteral("NOTA DE CREDITO DE EXPORTACION")},
      {QStringLiteral("EEND"), QStringLiteral("NOTA DE DEBITO DE EXPORTACION")}};
  // A code that is not in the table is printed as it came.
  return nombres.value(tc.toUpper(), tc);
}

// Lays out pages one after the other.
class Maquetador {
 public:
  // Both objects are held by reference and must outlive the layout; the pages go straight into
  // `doc`.
  Maquetador(const DefinicionInforme& def, DocumentoInforme& doc) : def_(def), doc_(doc) {}

  void NuevaPagina(Contexto& c) {
    doc_.paginas.append(PaginaInforme{});
    // Set after the page is added, so the first one is 1, and before the header elements, which
    // may print it. A subreport is laid out in a document of its own, so its count starts at 1
    // again.
    c.calculados.insert(QStringLiteral("#PAGINA"), QString::number(doc_.paginas.size()));
    for (const ElementoInforme& e : def_.elementos)
      if (e.zona == QLatin1String("ENCABEZADO")) Coloca(e, c, 0);
    y_ = def_.detalleDesde;
  }

  // Base 0 means that the foot elements carry their height from the top of the page. They land on
  // the page added last.
  void Pie(Contexto& c) {
    for (const ElementoInforme& e : def_.elementos)
      if (e.zona == QLatin1String("PIE")) Coloca(e, c, 0);
  }

  // One print row in the detail band: its kind's elements (or those of "*"), as many lines as
  // its longest text holds; a kind without elements leaves one blank line (ENC rows: none).
  void Detalle(const QString& tipo, Contexto& c) {
    QList<const ElementoInforme*> propios, otros;
    for (const ElementoInforme& e : def_.elementos) {
      if (e.zona != QLatin1String("DETALLE")) continue;
      if (e.tipoFila == tipo) propios.append(&e);
      else if (e.tipoFila == QLatin1String("*")) otros.append(&e);
    }
    // A kind with elements of its own does not use those of "*" as well. "ENC" never falls back to
    // them, so without its own elements it takes no room at all.
    const QList<const ElementoInforme*>& usados = !propios.isEmpty() || tipo == QLatin1String("ENC") ? propios : otros;
    if (usados.isEmpty() && tipo == QLatin1String("ENC")) return;
    int lineas = 1;
    QList<QStringList> textos;
    for (const ElementoInforme* e : usados) {
      QStringList t;
      if (e->clase == ElementoInforme::Clase::Texto && c.Cumple(e->condicion)) {
        QString s = c.Expande(e->contenido);
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t = s.split(QLatin1Char('\n'));
        while (t.size() > 1 && vb::Trim(t.last()).isEmpty()) t.removeLast();
      }
      // The 0.001 in the height rule keeps an exact fit from costing one more line: with lines of
      // 4, a text at 4 that is 4 high gives ceil(2 - 0.001) = 2, while a tiny rounding error above
      // 2 would otherwise give 3.
      lineas = std::max<int>(lineas, t.size());
      // A text placed below the row's first line gives the row the lines it reaches down to.
      if (!t.isEmpty() && !vb::Trim(t.join(QString())).isEmpty() && def_.altoLinea > 0)
        lineas = std::max<int>(lineas, static_cast<int>(std::ceil((e->y + std::max(e->alto, 0.0)) / def_.altoLinea - 0.001)));
      // Added even when it is empty, because a condition failed or the element is no text:
      // textos[k] has to stay the text of usados[k].
      textos.append(t);
    }
    for (int l = 0; l < lineas; ++l) {
      // Checked for each line and not for the whole row, so a long text goes on at the top of the
      // next page's detail band.
      if (y_ + def_.altoLinea > def_.detalleHasta + 0.001) NuevaPagina(c);
      for (int k = 0; k < usados.size(); ++k) {
        const ElementoInforme& e = *usados[k];
        if (e.clase == ElementoInforme::Clase::Texto) {
          if (l < textos[k].size()) Pieza(e, textos[k][l], y_, QImage());
        } else if (l == 0) {
          // Whatever is not text is placed once, with the row's first line. Coloca tests its
          // condition, as the loop above did for the texts.
          Coloca(e, c, y_);
        }
      }
      y_ += def_.altoLinea;
    }
  }

  // Given out by reference because ArmaLista places its rows without Detalle and moves the height
  // forward itself.
  double& Y() { return y_; }
  // Valid only once NuevaPagina has run; a document without pages has no last one.
  PaginaInforme& Pagina() { return doc_.paginas.last(); }

  void Coloca(const ElementoInforme& e, const Contexto& c, double base) {
    if (!c.Cumple(e.condicion)) return;
    QImage imagen;
    QString texto;
    if (e.clase == ElementoInforme::Clase::Imagen) {
      QString ref = e.contenido.trimmed();
      // A reference that opens with a brace loses its first and last characters, so the closing
      // brace must be the final one.
      if (ref.startsWith(QLatin1Char('{'))) ref = ref.mid(1, ref.size() - 2);
      const vb::Variant v = c.Valor(ref);
      if (v.Type() == vb::VarType::ByteArray) imagen.loadFromData(v.AsBytes());
      // A field without image data, or with data that cannot be read as an image, leaves no piece
      // on the page.
      if (imagen.isNull()) return;
    } else if (e.clase == ElementoInforme::Clase::Barras) {
      const QString codigo = vb::Trim(c.Expande(e.contenido));
      if (codigo.isEmpty()) return;
      imagen = ImagenCodigoBarras(codigo, e.code39);
      if (imagen.isNull()) return;
    } else if (e.clase == ElementoInforme::Clase::Texto) {
      texto = c.Expande(e.contenido);
      // A header or foot text is one piece, so its line breaks become blanks; Detalle is what
      // splits a text into lines.
      texto.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    Pieza(e, texto, base, imagen);
  }

  void Pieza(const ElementoInforme& e, const QString& texto, double base, const QImage& imagen) {
    PiezaInforme p;
    // A bar code is drawn as the image of its symbol.
    p.clase = e.clase == ElementoInforme::Clase::Barras ? ElementoInforme::Clase::Imagen : e.clase;
    // A text without a height gets one from its type size: size 10 gives 10 * 0.3528 * 1.5 =
    // 5.292.
    const bool texto0 = e.clase == ElementoInforme::Clase::Texto && e.alto <= 0;
    p.rect = QRectF(e.x, base + e.y, e.ancho, texto0 ? e.tamano * 0.3528 * 1.5 : e.alto);
    p.texto = texto;
    p.tamano = e.tamano;
    p.negrita = e.negrita;
    p.alineacion = e.alineacion;
    p.imagen = imagen;
    // Blank texts leave no piece; lines and images have no text and are kept.
    if (p.clase == ElementoInforme::Clase::Texto && vb::Trim(texto).isEmpty()) return;
    Pagina().piezas.append(p);
  }

 private:
  const DefinicionInforme& def_;
  DocumentoInforme& doc_;
  // The height at which the next detail line starts; NuevaPagina sets it back to the top of the
  // detail band.
  double y_ = 0;
};

QString ClaveDeFila(const Fila& f) {
  // Rows with the same key are laid out as one voucher. Type and number are trimmed and the type
  // is put in upper case, so "fc " and "FC" fall together; the complement is taken as it is.
  return vb::Trim(Texto(f.value(QStringLiteral("TC")))).toUpper() + QLatin1Char('|') +
         vb::Trim(Texto(f.value(QStringLiteral("IDCOMPROBANTE")))) + QLatin1Char('|') +
         Texto(f.value(QStringLiteral("IDCOMPLEMENTO")));
}

// FROM and WHERE of a report's rows: `principal` first, every other table the selection names
// joined on the voucher's type and key; `extra` is one more condition on the main table.
struct Consulta {
  QString desde;
  QString donde;
  QString orden;
  // Set once a second table is joined; Sentencia then removes repeated rows.
  bool unida = false;
};

Consulta ArmaConsulta(const QString& principal, const util::TrabajoInforme& t, const data::DB_Dll& db,
                      bool ordenPorId) {
  // This first conversion only tells which tables the selection names. The condition is converted
  // again below, when each table has its alias.
  const SeleccionInforme primera = ConvierteSeleccion(t.seleccion, db);
  QHash<QString, QString> alias;
  alias.insert(principal, QStringLiteral("T0"));
  Consulta q;
  q.desde = principal + QStringLiteral(" T0");
  int n = 1;
  for (const QString& tabla : primera.tablas) {
    if (alias.contains(tabla)) continue;
    // The main table is T0 and the others become T1, T2 and so on in the order the selection names
    // them.
    const QString a = QStringLiteral("T%1").arg(n++);
    alias.insert(tabla, a);
    q.desde += QStringLiteral(" LEFT JOIN ") + tabla + QLatin1Char(' ') + a + QStringLiteral(" ON ") + a +
               QStringLiteral(".TC = T0.TC AND ") + a + QStringLiteral(".IDCOMPROBANTE = T0.IDCOMPROBANTE");
    // Vouchers may share type and number and differ in the complement, so the join to the
    // voucher's header also compares it; otherwise a print row could pair with the header of
    // another complement.
    if (tabla == QLatin1String("V_MV_CPTE") && principal == kAux)
      q.desde += QStringLiteral(" AND ") + a + QStringLiteral(".IDCOMPLEMENTO = T0.IDCOMPLEMENTO");
    q.unida = true;
  }
  q.donde = ConvierteSeleccion(t.seleccion, db, &alias, principal == kAux).condicion;
  // Sort fields of the main table (rows of a joined table are not what the report lists).
  QStringList orden;
  for (const OrdenInforme& o : ConvierteOrden(t.camposOrden))
    if (o.campo.tabla == principal) orden.append(o.campo.Sql(QStringLiteral("T0")) + (o.descendente ? QStringLiteral(" DESC") : QString()));
  // The ID goes last: it only settles the order of rows that the report's own sort fields leave
  // equal.
  if (ordenPorId) orden.append(QStringLiteral("T0.ID"));
  q.orden = orden.join(QStringLiteral(", "));
  return q;
}

QString Sentencia(const Consulta& q) {
  // A joined table with several matching rows would repeat the main row. Only T0's columns are
  // selected, so the repeats are identical and DISTINCT removes them; it also needs the sort
  // fields to be among the selected columns, which holds because ArmaConsulta sorts by T0 alone.
  QString s = QStringLiteral("SELECT ") + (q.unida ? QStringLiteral("DISTINCT ") : QString()) + QStringLiteral("T0.* FROM ") + q.desde;
  if (!vb::Trim(q.donde).isEmpty()) s += QStringLiteral(" WHERE ") + q.donde;
  if (!q.orden.isEmpty()) s += QStringLiteral(" ORDER BY ") + q.orden;
  return s;
}

void ArmaComprobante(const DefinicionInforme& def, const util::TrabajoInforme& t, data::DB_Dll& db,
                     const QHash<QString, QString>& formulas, DocumentoInforme& doc) {
  Consulta q = ArmaConsulta(kAux, t, db, true);
  // The print rows belong to a workstation: a selection that does not say whose rows it wants
  // gets those of this one.
  if (!ConvierteSeleccion(t.seleccion, db).tablas.contains(kAux)) {
    const QString clave = util::UtilSistema::NombrePC() + QLatin1Char('|') + util::UtilSistema::UsuarioWindows();
    const QString propia = QStringLiteral("T0.USUARIO = ") + db.SQLValue(vb::Variant(clave));
    // The brackets hold an OR of the selection together: "(A OR B) AND own rows". Without them the
    // workstation condition would bind to B only, and A would let in the rows of others.
    q.donde = vb::Trim(q.donde).isEmpty() ? propia : QLatin1Char('(') + q.donde + QStringLiteral(") AND ") + propia;
  }
  // Must stay alive and unchanged to the end of the function: the groups below keep pointers to
  // its rows.
  const QList<Fila> filas = Lee(db, Sentencia(q));
  // The vouchers in the order of their first row.
  QStringList claves;
  QHash<QString, QList<const Fila*>> porComprobante;
  for (const Fila& f : filas) {
    const QString k = ClaveDeFila(f);
    // The hash loses the order, so claves keeps it. Rows of one voucher need not be adjacent; they
    // are gathered under its key.
    if (!porComprobante.contains(k)) claves.append(k);
    porComprobante[k].append(&f);
  }
  Maquetador m(def, doc);
  const Fila vacia;
  // Without rows there is still one page, with header and foot, on which only the formulas and the
  // page number have values.
  if (claves.isEmpty()) {
    Contexto c;
    c.formulas = &formulas;
    m.NuevaPagina(c);
    m.Pie(c);
    return;
  }
  for (const QString& k : claves) {
    const QList<const Fila*>& propias = porComprobante[k];
    const Fila& primera = *propias.first();
    const vb::Variant tc = primera.value(QStringLiteral("TC"));
    const vb::Variant id = primera.value(QStringLiteral("IDCOMPROBANTE"));
    const QString idTexto = vb::Trim(Texto(id));
    const QString complemento = Texto(primera.value(QStringLiteral("IDCOMPLEMENTO")));
    const QString donde = QStringLiteral(" WHERE TC = ") + db.SQLValue(vb::Variant(vb::Trim(Texto(tc)))) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(vb::Variant(idTexto));
    // An empty complement in the print row is looked up as "0".
    const QList<Fila> cabecera =
        Lee(db, QStringLiteral("SELECT * FROM V_MV_CPTE") + donde + QStringLiteral(" AND IDCOMPLEMENTO = ") +
                    db.SQLValue(vb::Variant(complemento.isEmpty() ? QStringLiteral("0") : complemento), QStringLiteral("@")));
    const QList<Fila> electronico = Lee(db, QStringLiteral("SELECT * FROM V_MV_CPTE_ELECTRONICOS") + donde);
    const QList<Fila> qr = Lee(db, QStringLiteral("SELECT * FROM AUX_MV_CPTEQR") + donde);
    Contexto c;
    c.formulas = &formulas;
    // A voucher with no row in one of these tables gets the empty row, so the form's fields of
    // that table print blank.
    c.tablas.insert(QStringLiteral("V_MV_CPTE"), cabecera.isEmpty() ? &vacia : &cabecera.first());
    c.tablas.insert(QStringLiteral("V_MV_CPTE_ELECTRONICOS"), electronico.isEmpty() ? &vacia : &electronico.first());
    c.tablas.insert(QStringLiteral("AUX_MV_CPTEQR"), qr.isEmpty() ? &vacia : &qr.first());
    c.tablas.insert(kAux, &primera);
    const QString tcTexto = vb::Trim(Texto(tc)).toUpper();
    c.calculados.insert(QStringLiteral("#TC"), tcTexto);
    c.calculados.insert(QStringLiteral("#COMPROBANTE"), NombreComprobante(tcTexto));
    const voucher::ClaveComprobante clave = voucher::ClaveComprobante::DeTexto(idTexto);
    c.calculados.insert(QStringLiteral("#LETRA"), clave.Letra());
    c.calculados.insert(QStringLiteral("#NUMERO"), clave.Sucursal() + QLatin1Char('-') + clave.Numero());
    // Read through Campo, so the electronic voucher's row has to be in the context already.
    c.calculados.insert(QStringLiteral("#VTOCAE"), FechaAutoridad(c.Campo(QStringLiteral("V_MV_CPTE_ELECTRONICOS.VTOCAE"))));
    // Each voucher starts on a new page, while the page number keeps counting through the whole
    // document.
    m.NuevaPagina(c);
    for (const Fila* f : propias) {
      c.tablas.insert(kAux, f);
      m.Detalle(TipoDeFila(*f), c);
    }
    // The loop leaves the last detail row in the context; the foot is meant to read the voucher's
    // first row, as its first header did.
    c.tablas.insert(kAux, &primera);
    m.Pie(c);
  }
}

void ArmaLista(const DefinicionInforme& def, const util::TrabajoInforme& t, data::DB_Dll& db,
               const QHash<QString, QString>& formulas, DocumentoInforme& doc) {
  QString principal;
  const SeleccionInforme s = ConvierteSeleccion(t.seleccion, db);
  // The first table the selection names is the one listed; the definition's table serves when it
  // names none. With neither, no query is made and the list has no rows.
  if (!s.tablas.isEmpty()) principal = s.tablas.first();
  else principal = vb::Trim(def.tabla).toUpper();
  QList<Fila> filas;
  QStringList nombres;
  if (!principal.isEmpty()) {
    // The name is written into the SQL as it stands, so only letters, digits and the underscore
    // are let through.
    for (const QChar ch : principal)
      if (!(ch.isLetterOrNumber() || ch == QLatin1Char('_')))
        vb::Raise(kErrorSeleccion, QStringLiteral("ImpresorReportes"), QStringLiteral("Tabla no valida: ") + principal);
    filas = Lee(db, Sentencia(ArmaConsulta(principal, t, db, false)), &nombres);
  }
  // The columns: the form's, or the first fields of the rows that fit the page.
  QList<ColumnaInforme> columnas = def.columnas;
  // Columns are worked out only when the form gives none, and this needs at least one row to look
  // at.
  if (columnas.isEmpty() && !filas.isEmpty()) {
    // Each column as wide as its name and its longest value among the first rows.
    double x = 0;
    for (const QString& n : nombres) {
      if (filas.first().value(n).Type() == vb::VarType::ByteArray) continue;
      qsizetype largo = n.size();
      for (int i = 0; i < filas.size() && i < 50; ++i) largo = std::max(largo, vb::Trim(Texto(filas[i].value(n))).size());
      // Ten characters give 10 * 1.7 + 3 = 20. Two would give 6.4 and are raised to 10; forty
      // would give 71 and are cut to 60. Only the first 50 rows are measured, so a longer value
      // further down does not widen its column.
      const double ancho = std::clamp(largo * 1.7 + 3.0, 10.0, 60.0);
      // Stops at the first column that does not fit instead of trying narrower ones after it, so
      // the list shows the leading fields without gaps.
      if (x + ancho > def.anchoPagina - 20) break;
      columnas.append({n, ancho, n});
      x += ancho;
    }
  }
  Maquetador m(def, doc);
  Contexto c;
  c.formulas = &formulas;
  c.calculados.insert(QStringLiteral("#TITULO"), def.titulo);
  // Run after each NuevaPagina, at the height that call has just set; it moves the height below
  // the titles.
  auto encabezadoColumnas = [&] {
    double x = 10;
    for (const ColumnaInforme& col : columnas) {
      ElementoInforme e;
      e.x = x;
      e.y = 0;
      // One unit less than the column, which leaves a gap before the next one.
      e.ancho = col.ancho - 1;
      e.alto = def.altoLinea;
      e.negrita = true;
      e.tamano = 8;
      m.Pieza(e, col.titulo, m.Y(), QImage());
      x += col.ancho;
    }
    PiezaInforme linea;
    linea.clase = ElementoInforme::Clase::Linea;
    // x has passed the last column by now, so x - 10 is the width of the whole table.
    linea.rect = QRectF(10, m.Y() + def.altoLinea, x - 10, 0);
    m.Pagina().piezas.append(linea);
    m.Y() += def.altoLinea + 1;
  };
  m.NuevaPagina(c);
  encabezadoColumnas();
  for (const Fila& f : filas) {
    // Tested before the row is placed, so a row is not split between pages.
    if (m.Y() + def.altoLinea > def.detalleHasta + 0.001) {
      m.NuevaPagina(c);
      encabezadoColumnas();
    }
    double x = 10;
    for (const ColumnaInforme& col : columnas) {
      ElementoInforme e;
      e.x = x;
      e.ancho = col.ancho - 1;
      e.alto = def.altoLinea;
      e.tamano = 8;
      // Lee stores the names in upper case, so the form's name is put in the same case; a field
      // that was not read prints nothing.
      m.Pieza(e, TextoPlanoRtf(Texto(f.value(col.campo.toUpper()))), m.Y(), QImage());
      x += col.ancho;
    }
    m.Y() += def.altoLinea;
  }
  m.Pie(c);
}

// The first row with each amount (a money column) the total of the rows' amounts.
Fila Totales(const QList<Fila>& filas) {
  // Needs at least one row, which the caller checks. The copy keeps the first row's values for the
  // columns that are not amounts.
  Fila r = filas.first();
  for (auto it = r.begin(); it != r.end(); ++it) {
    const auto importe = [](const vb::Variant& v) { return v.Type() == vb::VarType::Currency; };
    bool suma = false;
    // One amount among the rows is enough to make it a money column: null, 10 and 5 give 15 even
    // though the first row has no amount to show its type.
    for (const Fila& f : filas) suma = suma || importe(f.value(it.key()));
    if (!suma) continue;
    vb::Currency total;
    for (const Fila& f : filas) {
      const vb::Variant v = f.value(it.key());
      if (importe(v)) total += v.AsCurrency();
    }
    *it = vb::Variant(total);
  }
  return r;
}

// One page of header and foot elements over the first row of each table the selection names,
// each table read by its own conditions; a table without a row leaves its fields empty.
void ArmaRegistro(const DefinicionInforme& def, const util::TrabajoInforme& t, data::DB_Dll& db,
                  const QHash<QString, QString>& formulas, DocumentoInforme& doc) {
  const SeleccionInforme s = ConvierteSeleccion(t.seleccion, db);
  // The condition is handed out table by table below, which is only possible when its parts are
  // joined by AND; an OR across two tables could not be divided.
  if (!s.soloY) vb::Raise(kErrorSeleccion, QStringLiteral("ImpresorReportes"),
                          QStringLiteral("La formula de seleccion del informe solo admite condiciones unidas por AND: ") + t.seleccion);
  // Keeps every list that was read until the page is laid out, since the context points to the
  // first row of each.
  QList<QList<Fila>> leidas;
  Contexto c;
  c.formulas = &formulas;
  c.calculados.insert(QStringLiteral("#TITULO"), def.titulo);
  const Fila vacia;
  QStringList tablas = s.tablas;
  if (tablas.isEmpty() && !vb::Trim(def.tabla).isEmpty()) tablas.append(vb::Trim(def.tabla).toUpper());
  leidas.reserve(tablas.size());
  for (const QString& tabla : tablas) {
    QStringList propias;
    // campos and condiciones run in parallel: condition i belongs to the table of field i.
    for (int i = 0; i < s.campos.size(); ++i)
      if (s.campos[i].tabla == tabla) propias.append(s.condiciones[i]);
    QString sql = QStringLiteral("SELECT * FROM ") + tabla;
    if (!propias.isEmpty()) sql += QStringLiteral(" WHERE ") + propias.join(QStringLiteral(" AND "));
    leidas.append(Lee(db, sql));
    c.tablas.insert(tabla, leidas.last().isEmpty() ? &vacia : &leidas.last().first());
  }
  // The linked tables: their rows for the fields read so far; the amounts are their totals.
  for (const EnlaceInforme& e : def.enlaces) {
    QStringList condiciones;
    // Column i is compared with the value of field i. A column written as "A+B" is compared as the
    // expression A + B. The values come from the context, so a link may use tables read above or
    // by a link before it.
    for (int i = 0; i < e.columnas.size(); ++i)
      condiciones.append(e.columnas[i].split(QLatin1Char('+')).join(QStringLiteral(" + ")) + QStringLiteral(" = ") +
                         db.SQLValue(c.Valor(e.campos[i])));
    const QList<Fila> filas =
        Lee(db, QStringLiteral("SELECT * FROM ") + e.tabla + QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND ")));
    // Reduced to a single row of totals, the only one the form sees of this table.
    leidas.append(filas.isEmpty() ? QList<Fila>() : QList<Fila>{Totales(filas)});
    c.tablas.insert(e.tabla, leidas.last().isEmpty() ? &vacia : &leidas.last().first());
  }
  Maquetador m(def, doc);
  m.NuevaPagina(c);
  m.Pie(c);
}

}  // namespace

QString TextoPlanoRtf(const QString& texto) {
  // Text that is not RTF comes back untouched, without even being trimmed.
  if (!texto.startsWith(QLatin1String("{\\rtf"), Qt::CaseInsensitive)) return texto;
  QString r;
  int profundidad = 0;
  int saltaDesde = -1;  // depth of a destination group left out ({\fonttbl ...}, {\*\...})
  for (int i = 0; i < texto.size(); ++i) {
    const QChar ch = texto[i];
    if (ch == QLatin1Char('{')) {
      ++profundidad;
      // What a group holds is decided at its opening brace by looking at the word behind it.
      // Inside a group already left out nothing new is recorded, so the outer one stays in charge
      // until it closes.
      if (saltaDesde < 0 && i + 1 < texto.size() && texto[i + 1] == QLatin1Char('\\')) {
        const QString sigue = texto.mid(i + 1, 12);
        if (sigue.startsWith(QLatin1String("\\*")) || sigue.startsWith(QLatin1String("\\fonttbl")) ||
            sigue.startsWith(QLatin1String("\\colortbl")) || sigue.startsWith(QLatin1String("\\stylesheet")) ||
            sigue.startsWith(QLatin1String("\\info")))
          saltaDesde = profundidad;
      }
      continue;
    }
    if (ch == QLatin1Char('}')) {
      // Compared before the depth goes down, so that only the brace closing the skipped group
      // itself brings the text back, not that of a group nested in it.
      if (saltaDesde == profundidad) saltaDesde = -1;
      --profundidad;
      continue;
    }
    if (ch == QLatin1Char('\\')) {
      if (i + 1 >= texto.size()) break;
      const QChar sig = texto[i + 1];
      // A backslash before another backslash or a brace stands for that character; handled before
      // the control words so that it does not open or close a group.
      if (sig == QLatin1Char('\\') || sig == QLatin1Char('{') || sig == QLatin1Char('}')) {
        if (saltaDesde < 0) r += sig;
        ++i;
        continue;
      }
      if (sig == QLatin1Char('\'')) {
        bool ok = false;
        const int codigo = texto.mid(i + 2, 2).toInt(&ok, 16);
        if (ok && saltaDesde < 0) r += QString::fromLatin1(QByteArray(1, static_cast<char>(codigo)));
        // Passes the quote and two hex digits, and the loop's own step completes the four
        // characters: "\'e1" adds the character of code 225.
        i += 3;
        continue;
      }
      // A control word is its letters, an optional number and one blank that belongs to it: for
      // "\fs20 Hola" the word is "fs", the 20 and the blank are passed over, and "Hola" is copied.
      int j = i + 1;
      while (j < texto.size() && texto[j].isLetter()) ++j;
      const QString palabra = texto.mid(i + 1, j - i - 1);
      while (j < texto.size() && (texto[j].isDigit() || texto[j] == QLatin1Char('-'))) ++j;
      if (j < texto.size() && texto[j] == QLatin1Char(' ')) ++j;
      if (saltaDesde < 0 && (palabra == QLatin1String("par") || palabra == QLatin1String("line"))) r += QLatin1Char('\n');
      if (saltaDesde < 0 && palabra == QLatin1String("tab")) r += QLatin1Char(' ');
      // One less than the next position, because the loop adds one.
      i = j - 1;
      continue;
    }
    if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
      if (saltaDesde < 0 && profundidad <= 1 && ch == QLatin1Char('\n')) r += QLatin1Char('\n');
      continue;
    }
    if (saltaDesde < 0) r += ch;
  }
  while (r.endsWith(QLatin1Char('\n'))) r.chop(1);
  return r.trimmed();
}

DocumentoInforme ArmaDocumento(const DefinicionInforme& def, const util::TrabajoInforme& t, data::DB_Dll& db) {
  DocumentoInforme doc;
  doc.titulo = def.titulo;
  doc.ancho = def.anchoPagina;
  doc.alto = def.altoPagina;
  // Read once per report and shared by reference with the builder, which only lends it to its
  // context.
  const QHash<QString, QString> formulas = LeeFormulas(t.formulas);
  if (def.datos == DefinicionInforme::Datos::Comprobante) ArmaComprobante(def, t, db, formulas, doc);
  else if (def.datos == DefinicionInforme::Datos::Registro) ArmaRegistro(def, t, db, formulas, doc);
  else ArmaLista(def, t, db, formulas, doc);
  // Subreports by name: a definition of that name beside the report (or in the program folder),
  // on pages of their own after the report's.
  for (const QString& nombre : t.subinformes) {
    // The folder of the report comes first and the program folder second; the second path is used
    // without testing that it exists.
    QString ruta = QFileInfo(def.archivo).dir().filePath(nombre + QStringLiteral(".rpt"));
    if (!QFileInfo::exists(ruta)) ruta = util::ImpresorReportes::Actual().CarpetaPrograma() + nombre + QStringLiteral(".rpt");
    const DefinicionInforme sub = LeeDefinicionInforme(ruta);
    util::TrabajoInforme ts = t;
    // The subreport keeps the job's selection and formulas but not its list of subreports; with
    // the list left in, each call would start the same subreports again without end.
    ts.subinformes.clear();
    const DocumentoInforme parte = ArmaDocumento(sub, ts, db);
    // Only the pages are taken over; the title and page size stay those of the main report.
    doc.paginas.append(parte.paginas);
  }
  return doc;
}

}  // namespace printing
