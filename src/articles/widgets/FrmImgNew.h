#pragma once
// FrmImgNew, the image viewer: one picture file as large as the window allows,
// scaled down with its proportions kept when it is larger, at its own size when
// it fits, always centred, following the window's size. The caller sets pImagen
// (absolute, or relative to the data folder as Rt_ImgThumbs::RutaAbsolutaImagen
// reads it), shows it modal and lets it go when it closes.
#include <QImage>
#include <QLabel>
#include <QWidget>

namespace articles {

class FrmImgNew : public QWidget {
  Q_OBJECT

 public:
  explicit FrmImgNew(QWidget* parent = nullptr);

  static constexpr int kAnchoTwips = 7590;
  static constexpr int kAltoTwips = 7215;

  QString pImagen;
  QLabel* Picture1 = nullptr;  // receives the scaled picture
  QImage Image1;               // the loaded picture (hidden)
  // The window's size in twips (it grows 10 twips each way at each activation).
  int AnchoTwips = kAnchoTwips, AltoTwips = kAltoTwips;

  void Form_Load();
  void Form_Activate();
  void Form_Resize();
  void Escalar_Imagen(const QImage& Imagen, QLabel* Caja);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool activada_ = false;
  bool primeraActivacion_ = false;  // the first activation after the show was counted by the show
};

}  // namespace articles
