#pragma once
// The rich-text box: a QTextEdit whose text is read and written as RTF (TextRTF), the form the
// suite stores notes in. The writer covers what the box's own formatting makes (bold, italic,
// underline, font name and size, colour, paragraph alignment, bullets); the reader takes that
// back, and of foreign RTF keeps the text of every group it does not know, skipping only the
// groups that carry no text (font and colour tables, style sheets, document information,
// pictures and the "\*" destinations). Characters outside Windows-1252 travel as \u escapes.
//
// The spelling of the text is checked with hunspell's Spanish dictionary (RevisaOrtografia).
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <functional>
#include <memory>

class Hunspell;

namespace ui {

// RTF text of a document, and a document from RTF text.
QString DocumentoARtf(const QTextDocument& documento);
void RtfADocumento(const QString& rtf, QTextDocument& documento);

class RichTextBox : public QTextEdit {
  Q_OBJECT

 public:
  explicit RichTextBox(QWidget* parent = nullptr);

  QString TextRTF() const;
  void SetTextRTF(const QString& rtf);

  // The selection's character formats: on when the whole selection has it.
  bool SelBold() const;
  bool SelItalic() const;
  bool SelUnderline() const;
  bool SelBullet() const;
  void SetSelBold(bool on);
  void SetSelItalic(bool on);
  void SetSelUnderline(bool on);
  void SetSelBullet(bool on);
  void SetSelAlignment(Qt::Alignment alineacion);
};

// A Spanish spelling dictionary (hunspell).
class Ortografia {
 public:
  // The dictionary of the first of `idiomas` found in the system's hunspell folders ("es_AR",
  // "es_ES"...); Disponible() is false when none is there.
  explicit Ortografia(const QStringList& idiomas = {QStringLiteral("es_AR"), QStringLiteral("es_ES"),
                                                    QStringLiteral("es")});
  ~Ortografia();
  Ortografia(const Ortografia&) = delete;
  Ortografia& operator=(const Ortografia&) = delete;

  bool Disponible() const { return hunspell_ != nullptr; }
  bool Correcta(const QString& palabra) const;
  QStringList Sugerencias(const QString& palabra) const;

 private:
  std::unique_ptr<Hunspell> hunspell_;
  bool utf8_ = true;
};

// Checks every word of the box: for each one the dictionary does not know, the word is selected
// and `corrige` is asked for its replacement (given the word and the dictionary's suggestions):
// a text different from the word replaces it in place, keeping its format; the same word leaves
// it; an empty answer ends the check. Returns the number of words replaced.
int RevisaOrtografia(RichTextBox& caja, const Ortografia& diccionario,
                     const std::function<QString(const QString& palabra, const QStringList& sugerencias)>& corrige);

}  // namespace ui
