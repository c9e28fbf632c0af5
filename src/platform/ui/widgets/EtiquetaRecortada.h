#pragma once
// A one-line label that never lets its text run out of its room: a text wider than the label is
// shown cut with "…" at its end, and its tooltip then shows the whole text (unless the label has
// a tooltip of its own). text() is always the whole text. A room in characters (SetAncho) makes
// the label's size independent of what it shows, so that a layout stays where it is when the
// texts change.
#include <QLabel>
#include <QString>

namespace ui {

class EtiquetaRecortada : public QLabel {
  Q_OBJECT

 public:
  explicit EtiquetaRecortada(const QString& texto = QString(), QWidget* parent = nullptr);

  // Room of the label in characters of a text in words: at least `minimo`, preferably
  // `preferido` (0 and 0: the room of the text it shows, as a plain label).
  void SetAncho(int minimo, int preferido);
  // The text is shown cut.
  bool Recortada() const;
  // What the label shows: the text, or its cut form.
  QString TextoVisible() const;
  // What its tooltip shows: its own tooltip, else the whole text while it is cut.
  QString Ayuda() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* evento) override;
  void paintEvent(QPaintEvent* evento) override;

 private:
  int Sangria() const;
  int AnchoTexto() const;
  int Caracteres(int n) const;

  int minimo_ = 0;
  int preferido_ = 0;
};

}  // namespace ui
