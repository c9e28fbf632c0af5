#include "platform/ui/widgets/RichTextBox.h"

#include <hunspell.hxx>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <vector>

namespace ui {

namespace {

// ---- writer

QString Escapa(const QString& texto) {
  QString out;
  // The encoder keeps state between calls, which is why a failed character makes a fresh one
  // necessary further down.
  QStringEncoder cp1252("windows-1252");
  for (const QChar ch : texto) {
    const char16_t u = ch.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      out += QLatin1Char('\\') + ch;
    } else if (u == '\t') {
      // The trailing space ends the control word: without it, letters that follow would be read as
      // part of the word. The reader swallows exactly that one space.
      out += QStringLiteral("\\tab ");
    } else if (u == 0x2028 || u == '\n') {
      out += QStringLiteral("\\line ");
    } else if (u >= 32 && u < 128) {
      out += ch;
    } else if (u < 32) {
      continue;
    } else {
      // A character with a Windows-1252 byte becomes a hex escape: ñ (U+00F1) gives \'f1 and €
      // (U+20AC) gives \'80. A '?' result means the character could not be encoded, since a real
      // question mark was already taken by the ASCII branch.
      const QByteArray b = cp1252.encode(QString(ch));
      if (!cp1252.hasError() && b.size() == 1 && b.at(0) != '?') {
        out += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(b.at(0)), 2, 16, QLatin1Char('0'));
      } else {
        // Drops any error or half-read surrogate left in the encoder, so that it cannot affect the
        // next character.
        cp1252 = QStringEncoder("windows-1252");
        out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(u));
      }
    }
  }
  return out;
}

}  // namespace

QString DocumentoARtf(const QTextDocument& documento) {
  QStringList fuentes;
  std::vector<QColor> colores;
  // Returns the font's position in the table, adding it on first use; a fragment without a family
  // of its own counts as the document's default font.
  const auto indiceFuente = [&](const QString& f) {
    const QString nombre = f.isEmpty() ? documento.defaultFont().family() : f;
    int i = static_cast<int>(fuentes.indexOf(nombre));
    if (i < 0) {
      fuentes << nombre;
      i = static_cast<int>(fuentes.size()) - 1;
    }
    return i;
  };
  // Numbers start at 1 because entry 0 of the colour table is the empty one written before the
  // first colour. The first colour met is therefore \cf1.
  const auto indiceColor = [&](const QColor& c) {
    for (size_t i = 0; i < colores.size(); ++i)
      if (colores[i] == c) return static_cast<int>(i) + 1;
    colores.push_back(c);
    return static_cast<int>(colores.size());
  };
  // Registered before any text so that the default font gets number 0, the one \deff0 names in the
  // header.
  indiceFuente(documento.defaultFont().family());
  QString cuerpo;
  bool primero = true;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    // Goes between blocks and not after the last: three blocks give two \par words.
    if (!primero) cuerpo += QStringLiteral("\\par\n");
    primero = false;
    // Resets the paragraph properties, so that the alignment and bullet of the previous paragraph
    // do not carry over. It has to come before the words that set them.
    cuerpo += QStringLiteral("\\pard");
    const Qt::Alignment a = b.blockFormat().alignment();
    if (a & Qt::AlignHCenter) {
      cuerpo += QStringLiteral("\\qc");
    } else if (a & Qt::AlignRight) {
      cuerpo += QStringLiteral("\\qr");
    } else if (a & Qt::AlignJustify) {
      cuerpo += QStringLiteral("\\qj");
    }
    if (b.textList()) {
      // The \pntext group holds a literal bullet for programs that do not know automatic
      // numbering; the reader here skips it and takes the bullet from \pnlvlblt instead.
      cuerpo += QStringLiteral("{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360");
    }
    cuerpo += QLatin1Char(' ');
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.isValid()) continue;
      const QTextCharFormat c = f.charFormat();
      QString props = QStringLiteral("\\f%1").arg(indiceFuente(c.fontFamilies().toStringList().value(0)));
      const double puntos = c.hasProperty(QTextFormat::FontPointSize) ? c.fontPointSize() : documento.defaultFont().pointSizeF();
      // \fs counts half points: 10.5 points is written \fs21. A font sized in pixels reports a
      // point size of -1, and then no size is written.
      if (puntos > 0) props += QStringLiteral("\\fs%1").arg(qRound(puntos * 2));
      if (c.fontWeight() >= QFont::Bold) props += QStringLiteral("\\b");
      if (c.fontItalic()) props += QStringLiteral("\\i");
      if (c.fontUnderline()) props += QStringLiteral("\\ul");
      if (c.hasProperty(QTextFormat::ForegroundBrush)) props += QStringLiteral("\\cf%1").arg(indiceColor(c.foreground().color()));
      // Each fragment gets a group of its own, so its format ends with the closing brace and no
      // words such as \b0 are needed.
      cuerpo += QLatin1Char('{') + props + QLatin1Char(' ') + Escapa(f.text()) + QLatin1Char('}');
    }
  }
  // The header is assembled last because the font and colour tables are complete only once every
  // fragment has been visited.
  QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
  for (int i = 0; i < fuentes.size(); ++i) rtf += QStringLiteral("{\\f%1 %2;}").arg(i).arg(Escapa(fuentes.at(i)));
  rtf += QStringLiteral("}\n{\\colortbl ;");
  for (const QColor& c : colores) rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
  rtf += QStringLiteral("}\n") + cuerpo + QStringLiteral("\n}\n");
  return rtf;
}

// ---- reader

namespace {

// The state that belongs to an RTF group: an opening brace copies it and the closing brace drops
// the copy, which restores the outer format.
struct EstadoGrupo {
  bool omitir = false;  // a group without text (tables, pictures, "\*" destinations)
  int destino = 0;      // 1 font table, 2 colour table
  bool bold = false, italic = false, underline = false;
  int fuente = -1;
  int mediosPuntos = 0;
  int color = 0;
  int saltoUnicode = 1;
};

// Paragraph properties live here and not in the group state, so they outlast a closing brace. The
// writer's bullet depends on this: it is set inside a nested group and must still hold for the
// text after it.
struct Lector {
  QTextDocument& doc;
  QTextCursor cursor;
  // Starts with one default state, so that g() has something to return before the first brace is
  // read.
  std::vector<EstadoGrupo> pila{EstadoGrupo{}};
  QHash<int, QString> fuentes;
  std::vector<QColor> colores;
  int colorR = 0, colorG = 0, colorB = 0;
  int fuenteLeida = 0;
  QString nombreFuente;
  // Paragraph properties.
  Qt::Alignment alineacion = Qt::AlignLeft;
  bool vineta = false;
  bool bloqueVacio = true;  // nothing was written in the current block yet
  bool primerBloque = true;
  QTextList* lista = nullptr;
  int saltar = 0;  // characters still to skip after a \u

  explicit Lector(QTextDocument& d) : doc(d), cursor(&d) {}

  EstadoGrupo& g() { return pila.back(); }

  // Gives the current block the pending alignment and list membership. Consecutive bulleted
  // paragraphs share one list; a paragraph without a bullet ends it, and the next bullet starts
  // another.
  void AplicaParrafo() {
    QTextBlockFormat f = cursor.blockFormat();
    f.setAlignment(alineacion);
    cursor.setBlockFormat(f);
    if (vineta) {
      if (!lista) {
        QTextListFormat lf;
        lf.setStyle(QTextListFormat::ListDisc);
        lista = cursor.createList(lf);
      } else if (!cursor.block().textList()) {
        lista->add(cursor.block());
      }
    } else {
      // A new block inherits the format of the one before it, list included, so a plain paragraph
      // after a bulleted one has to be taken out.
      if (QTextList* l = cursor.block().textList()) l->remove(cursor.block());
      lista = nullptr;
    }
  }

  void Texto(const QString& t) {
    if (t.isEmpty()) return;
    if (g().omitir) {
      // Text of a skipped group is dropped, except in the font table, where it is the font's name
      // and may arrive in several pieces.
      if (g().destino == 1) nombreFuente += t;
      return;
    }
    // Paragraph properties wait for the first text of the block, because their control words come
    // after the \par that opened it.
    if (bloqueVacio) AplicaParrafo();
    bloqueVacio = false;
    QTextCharFormat c;
    c.setFontWeight(g().bold ? QFont::Bold : QFont::Normal);
    c.setFontItalic(g().italic);
    c.setFontUnderline(g().underline);
    // A font number missing from the table leaves the family unset, so the document's default
    // applies.
    if (g().fuente >= 0 && fuentes.contains(g().fuente)) c.setFontFamilies({fuentes.value(g().fuente)});
    if (g().mediosPuntos > 0) c.setFontPointSize(g().mediosPuntos / 2.0);
    if (g().color > 0 && g().color < static_cast<int>(colores.size())) c.setForeground(colores[g().color]);
    cursor.insertText(t, c);
  }

  void Parrafo() {
    if (g().omitir) return;
    // A paragraph that ends without text has not been through Texto, so its alignment and bullet
    // are applied now.
    if (bloqueVacio) AplicaParrafo();
    cursor.insertBlock();
    bloqueVacio = true;
  }

  // The order of the tests matters. Inside the font table \f names the entry being defined, while
  // elsewhere it selects a font; and inside the colour table the format words further down are not
  // reached.
  void Palabra(const QString& w, bool tieneNumero, int n) {
    EstadoGrupo& s = g();
    if (w == QLatin1String("fonttbl")) {
      s.omitir = true;
      s.destino = 1;
    } else if (w == QLatin1String("colortbl")) {
      s.omitir = true;
      s.destino = 2;
    } else if (w == QLatin1String("stylesheet") || w == QLatin1String("info") || w == QLatin1String("pict") ||
               w == QLatin1String("pntext") || w == QLatin1String("header") || w == QLatin1String("footer") ||
               w == QLatin1String("object") || w == QLatin1String("listtable") ||
               w == QLatin1String("listoverridetable")) {
      s.omitir = true;
      s.destino = 0;
    } else if (s.destino == 1 && w == QLatin1String("f")) {
      fuenteLeida = n;
      nombreFuente.clear();
    } else if (s.destino == 2) {
      if (w == QLatin1String("red")) colorR = n;
      if (w == QLatin1String("green")) colorG = n;
      if (w == QLatin1String("blue")) colorB = n;
    } else if (w == QLatin1String("b")) {
      // A toggle word without a number switches on, as does any number but zero: \b and \b1 are
      // bold, \b0 is not.
      s.bold = !tieneNumero || n != 0;
    } else if (w == QLatin1String("i")) {
      s.italic = !tieneNumero || n != 0;
    } else if (w == QLatin1String("ul")) {
      s.underline = !tieneNumero || n != 0;
    } else if (w == QLatin1String("ulnone")) {
      s.underline = false;
    } else if (w == QLatin1String("plain")) {
      s.bold = s.italic = s.underline = false;
      s.mediosPuntos = 0;
      s.color = 0;
    } else if (w == QLatin1String("f")) {
      s.fuente = n;
    } else if (w == QLatin1String("fs")) {
      s.mediosPuntos = n;
    } else if (w == QLatin1String("cf")) {
      s.color = n;
    } else if (w == QLatin1String("uc")) {
      s.saltoUnicode = n;
    } else if (w == QLatin1String("u")) {
      // Calls Texto directly, since Caracter would count this character against a skip still
      // pending. The skip is set afterwards and applies to the fallback text that follows.
      Texto(QString(QChar(static_cast<char16_t>(static_cast<qint16>(n)))));
      saltar = s.saltoUnicode;
    } else if (w == QLatin1String("pard")) {
      alineacion = Qt::AlignLeft;
      vineta = false;
    } else if (w == QLatin1String("ql")) {
      alineacion = Qt::AlignLeft;
    } else if (w == QLatin1String("qc")) {
      alineacion = Qt::AlignHCenter;
    } else if (w == QLatin1String("qr")) {
      alineacion = Qt::AlignRight;
    } else if (w == QLatin1String("qj")) {
      alineacion = Qt::AlignJustify;
    } else if (w == QLatin1String("pnlvlblt")) {
      vineta = true;
    } else if (w == QLatin1String("par")) {
      Parrafo();
    } else if (w == QLatin1String("line")) {
      Texto(QString(QChar(0x2028)));
    } else if (w == QLatin1String("tab")) {
      Texto(QStringLiteral("\t"));
    } else if (w == QLatin1String("emdash")) {
      Texto(QString(QChar(0x2014)));
    } else if (w == QLatin1String("endash")) {
      Texto(QString(QChar(0x2013)));
    } else if (w == QLatin1String("bullet")) {
      Texto(QString(QChar(0x2022)));
    }
    // Any other control word is a format this box does not keep: its text stays.
  }

  // Leaving a font entry stores its name without the closing semicolon: {\f0 Arial;} files "Arial"
  // under 0. The name is then cleared, so closing the surrounding table does not store it again.
  void Cierra() {
    const EstadoGrupo s = g();
    if (s.destino == 1 && !nombreFuente.isEmpty()) {
      QString nombre = nombreFuente.trimmed();
      if (nombre.endsWith(QLatin1Char(';'))) nombre.chop(1);
      fuentes.insert(fuenteLeida, nombre.trimmed());
      nombreFuente.clear();
    }
    // The bottom state stays even when the input has more closing braces than opening ones.
    if (pila.size() > 1) pila.pop_back();
  }

  void Lee(const QString& rtf) {
    QStringDecoder cp1252("windows-1252");
    const int n = static_cast<int>(rtf.size());
    int i = 0;
    while (i < n) {
      const QChar ch = rtf.at(i);
      if (ch == QLatin1Char('{')) {
        // The copy carries the skip flag too, so groups nested in a skipped one are skipped as
        // well.
        EstadoGrupo s = g();
        s.destino = s.destino == 1 ? 1 : (s.destino == 2 ? 2 : 0);
        pila.push_back(s);
        ++i;
        if (rtf.mid(i, 2) == QLatin1String("\\*")) {
          g().omitir = true;
          g().destino = 0;
          // A bullet's description marks the paragraph even though its group is skipped.
          const int fin = rtf.indexOf(QLatin1Char('}'), i);
          if (rtf.mid(i, fin < 0 ? -1 : fin - i).contains(QLatin1String("\\pnlvlblt"))) vineta = true;
          i += 2;
        }
      } else if (ch == QLatin1Char('}')) {
        Cierra();
        ++i;
      } else if (ch == QLatin1Char('\\')) {
        ++i;
        if (i >= n) break;
        const QChar c = rtf.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
          Caracter(QString(c));
          ++i;
        } else if (c == QLatin1Char('\'')) {
          const QByteArray b(1, static_cast<char>(rtf.mid(i + 1, 2).toInt(nullptr, 16)));
          Caracter(cp1252.decode(b));
          // Moves past the quote and its two hex digits.
          i += 3;
        } else if (c == QLatin1Char('~')) {
          Caracter(QString(QChar(0xA0)));
          ++i;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
          // A backslash before a line break means the same as \par.
          Parrafo();
          ++i;
        } else if (c.isLetter()) {
          int j = i;
          while (j < n && rtf.at(j).isLetter() && rtf.at(j).unicode() < 128) ++j;
          const QString palabra = rtf.mid(i, j - i);
          int k = j;
          if (k < n && (rtf.at(k) == QLatin1Char('-') || rtf.at(k).isDigit())) {
            ++k;
            while (k < n && rtf.at(k).isDigit()) ++k;
          }
          const bool tieneNumero = k > j;
          const int numero = tieneNumero ? rtf.mid(j, k - j).toInt() : 0;
          // One space after a control word is its delimiter and not text; a second one would be
          // kept.
          if (k < n && rtf.at(k) == QLatin1Char(' ')) ++k;
          i = k;
          if (g().destino == 2 && palabra == QLatin1String("red")) colorG = colorB = 0;
          Palabra(palabra, tieneNumero, numero);
        } else {
          ++i;  // a control symbol this box does not keep
        }
      } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
        // Bare line breaks only lay out the RTF source, such as the one the writer puts after each
        // \par.
        ++i;
      } else if (ch == QLatin1Char(';') && g().destino == 2) {
        colores.push_back(QColor(colorR, colorG, colorB));
        colorR = colorG = colorB = 0;
        ++i;
      } else {
        int j = i;
        // Takes the longest run without special characters as one insertion. The current character
        // is none of those, so the run holds at least one and the scan moves on.
        while (j < n && rtf.at(j) != QLatin1Char('{') && rtf.at(j) != QLatin1Char('}') && rtf.at(j) != QLatin1Char('\\') &&
               rtf.at(j) != QLatin1Char('\r') && rtf.at(j) != QLatin1Char('\n') &&
               !(rtf.at(j) == QLatin1Char(';') && g().destino == 2))
          ++j;
        Caracter(rtf.mid(i, j - i));
        i = j;
      }
    }
  }

  void Caracter(const QString& t) {
    QString resto = t;
    while (saltar > 0 && !resto.isEmpty()) {
      resto.remove(0, 1);
      --saltar;
    }
    Texto(resto);
  }
};

}  // namespace

void RtfADocumento(const QString& rtf, QTextDocument& documento) {
  documento.clear();
  if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf"))) {
    // Plain text (notes written before the box kept RTF).
    documento.setPlainText(rtf);
    return;
  }
  Lector lector(documento);
  lector.Lee(rtf);
  // A closing \par leaves an empty last paragraph: it is not part of the text.
  QTextBlock ultimo = documento.lastBlock();
  // A block's length includes its separator, so an empty block measures 1. The check for a
  // previous block leaves a document's only paragraph alone.
  if (ultimo.length() <= 1 && ultimo.previous().isValid()) {
    QTextCursor c(ultimo);
    c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  }
}

// Pasted or dropped content comes in as plain text, which keeps out formats that the RTF writer
// has no words for.
RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) { setAcceptRichText(false); }

QString RichTextBox::TextRTF() const { return DocumentoARtf(*document()); }

void RichTextBox::SetTextRTF(const QString& rtf) { RtfADocumento(rtf, *document()); }

namespace {

// Whether every character of the selection (or the caret's format) satisfies `prueba`.
bool Toda(const QTextCursor& c, const std::function<bool(const QTextCharFormat&)>& prueba) {
  if (!c.hasSelection()) return prueba(c.charFormat());
  const int desde = c.selectionStart(), hasta = c.selectionEnd();
  QTextCursor k(c.document());
  for (int p = desde; p < hasta; ++p) {
    // charFormat() describes the character before the cursor, hence the +1: a selection from 3 to
    // 5 is tested at positions 4 and 5.
    k.setPosition(p + 1);
    if (!prueba(k.charFormat())) return false;
  }
  return true;
}

}  // namespace

bool RichTextBox::SelBold() const {
  return Toda(textCursor(), [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; });
}
bool RichTextBox::SelItalic() const {
  return Toda(textCursor(), [](const QTextCharFormat& f) { return f.fontItalic(); });
}
bool RichTextBox::SelUnderline() const {
  return Toda(textCursor(), [](const QTextCharFormat& f) { return f.fontUnderline(); });
}

bool RichTextBox::SelBullet() const {
  const QTextCursor c = textCursor();
  QTextCursor k(document());
  k.setPosition(c.selectionStart());
  const int fin = c.selectionEnd();
  // The comparison is inclusive, so a paragraph that starts just where the selection ends counts
  // too. Without a selection this tests the caret's paragraph.
  for (QTextBlock b = k.block(); b.isValid() && b.position() <= fin; b = b.next())
    if (!b.textList()) return false;
  return true;
}

void RichTextBox::SetSelBold(bool on) {
  QTextCharFormat f;
  // Only the weight is set in the format being merged, so font, colour and the other attributes of
  // the selection stay. Without a selection it applies to what is typed next.
  f.setFontWeight(on ? QFont::Bold : QFont::Normal);
  mergeCurrentCharFormat(f);
}
void RichTextBox::SetSelItalic(bool on) {
  QTextCharFormat f;
  f.setFontItalic(on);
  mergeCurrentCharFormat(f);
}
void RichTextBox::SetSelUnderline(bool on) {
  QTextCharFormat f;
  f.setFontUnderline(on);
  mergeCurrentCharFormat(f);
}

void RichTextBox::SetSelBullet(bool on) {
  QTextCursor c = textCursor();
  if (on) {
    QTextListFormat lf;
    lf.setStyle(QTextListFormat::ListDisc);
    c.createList(lf);
    return;
  }
  QTextCursor k(document());
  k.setPosition(c.selectionStart());
  const int fin = c.selectionEnd();
  for (QTextBlock b = k.block(); b.isValid() && b.position() <= fin; b = b.next()) {
    if (QTextList* l = b.textList()) l->remove(b);
    QTextCursor bc(b);
    QTextBlockFormat bf = bc.blockFormat();
    // Removing a block from a list leaves the list's indent on the block; without this the
    // paragraph would stay shifted to the right.
    bf.setIndent(0);
    bc.setBlockFormat(bf);
  }
}

void RichTextBox::SetSelAlignment(Qt::Alignment alineacion) { setAlignment(alineacion); }

// ---- spelling

namespace {

// Returns the path without extension, and only when the .aff and .dic files are both in the same
// folder; an empty string means no folder has the pair.
QString BuscaDiccionario(const QString& idioma) {
  for (const QString& carpeta : {QStringLiteral("/usr/share/hunspell/"), QStringLiteral("/usr/share/myspell/"),
                                 QStringLiteral("/usr/share/myspell/dicts/")}) {
    if (QFile::exists(carpeta + idioma + QStringLiteral(".aff")) && QFile::exists(carpeta + idioma + QStringLiteral(".dic")))
      return carpeta + idioma;
  }
  return QString();
}

}  // namespace

Ortografia::Ortografia(const QStringList& idiomas) {
  for (const QString& idioma : idiomas) {
    const QString base = BuscaDiccionario(idioma);
    if (base.isEmpty()) continue;
    hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(base + QStringLiteral(".aff")).constData(),
                                           QFile::encodeName(base + QStringLiteral(".dic")).constData());
    // Words must reach hunspell in the dictionary's own encoding: ñ is two bytes in UTF-8 and one
    // in Latin-1. Any encoding other than UTF-8 is handled as Latin-1.
    utf8_ = QString::fromLatin1(hunspell_->get_dic_encoding()).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    return;
  }
}

// Defined here because the header only forward-declares Hunspell, and unique_ptr needs the
// complete type to delete it.
Ortografia::~Ortografia() = default;

bool Ortografia::Correcta(const QString& palabra) const {
  // Without a dictionary every word passes, so a check of the box ends with no questions asked and
  // 0 changes.
  if (!hunspell_) return true;
  const QByteArray b = utf8_ ? palabra.toUtf8() : palabra.toLatin1();
  return hunspell_->spell(std::string(b.constData(), static_cast<size_t>(b.size())));
}

QStringList Ortografia::Sugerencias(const QString& palabra) const {
  QStringList r;
  if (!hunspell_) return r;
  const QByteArray b = utf8_ ? palabra.toUtf8() : palabra.toLatin1();
  for (const std::string& s : hunspell_->suggest(std::string(b.constData(), static_cast<size_t>(b.size()))))
    r << (utf8_ ? QString::fromUtf8(s.c_str()) : QString::fromLatin1(s.c_str()));
  return r;
}

int RevisaOrtografia(RichTextBox& caja, const Ortografia& diccionario,
                     const std::function<QString(const QString&, const QStringList&)>& corrige) {
  // Words are runs of letters alone: digits, hyphens and apostrophes separate them, so a
  // hyphenated word is checked in parts.
  static const QRegularExpression kPalabra(QStringLiteral("[\\p{L}]+"));
  int cambios = 0;
  int desde = 0;
  for (;;) {
    // Read again on each turn, because a replacement changes the text and shifts everything after
    // it.
    const QString texto = caja.document()->toPlainText();
    const QRegularExpressionMatch m = kPalabra.match(texto, desde);
    if (!m.hasMatch()) break;
    const QString palabra = m.captured();
    // Set before the tests below, so that each continue resumes after this word and the loop
    // advances.
    desde = static_cast<int>(m.capturedEnd());
    if (diccionario.Correcta(palabra)) continue;
    QTextCursor c(caja.document());
    c.setPosition(static_cast<int>(m.capturedStart()));
    c.setPosition(static_cast<int>(m.capturedEnd()), QTextCursor::KeepAnchor);
    // Selects the word in the box before asking, so that it is visible in its context while
    // corrige decides.
    caja.setTextCursor(c);
    const QString nueva = corrige(palabra, diccionario.Sugerencias(palabra));
    if (nueva.isEmpty()) break;
    if (nueva == palabra) continue;
    // The cursor stands at the end of the word, so this is the format of its last letter; a word
    // with mixed formats takes that one throughout.
    const QTextCharFormat formato = c.charFormat();
    c.insertText(nueva, formato);
    // Resumes after the new text, which is not checked itself: a word at 10 replaced by six
    // letters continues at 16.
    desde = static_cast<int>(m.capturedStart() + nueva.size());
    ++cambios;
  }
  return cambios;
}

}  // namespace ui
