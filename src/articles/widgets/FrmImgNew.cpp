/*
 * Loads a picture file into memory and redraws it to fit the window each time the size changes.
 * Form_Load reads the file into Image1 and must be called by the owner after pImagen is set, as
 * showing the window does not load it. Show, activation and resize events then lead to
 * Form_Resize, which scales Image1 into the label. Two flags keep the show and the activation that
 * follows it from being counted twice.
 */
#include "articles/widgets/FrmImgNew.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>

#include "articles/widgets/Rt_ImgThumbs.h"
#include "data/Pasos.h"
#include "platform/ui/widgets/AjusteImagen.h"
#include "session/Errores.h"

namespace articles {

namespace {
constexpr int kTwips = 15;
}

FrmImgNew::FrmImgNew(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("FrmImgNew"));
  setWindowTitle(QStringLiteral("Ver imagen"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  Picture1 = new QLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAutoFillBackground(true);
  Picture1->setPalette(p);
  // In pixels the label is 505 by 481, inside a window of 506 by 481.
  Picture1->setGeometry(0, 0, 7575 / kTwips, 7215 / kTwips);
  resize(kAnchoTwips / kTwips, kAltoTwips / kTwips);
}

// The title is set before the file is read, so it already names the picture if reading fails.
// Image1 is assigned after a good read, so a failure leaves the former picture in place.
void FrmImgNew::Form_Load() {
  std::vector<data::Paso> pasos = {[&] {
                                     setWindowTitle(pImagen);
                                     return true;
                                   },
                                   [&] {
                                     const QString ruta = Rt_ImgThumbs::RutaAbsolutaImagen(pImagen);
                                     QImageReader lector(ruta);
                                     // The format is taken from the file's content, so a PNG named
                                     // .jpg still loads.
                                     lector.setDecideFormatFromContent(true);
                                     const QImage leida = lector.read();
                                     if (leida.isNull()) {
                                       throw vb::VbError(481, QStringLiteral("No se puede cargar la imagen ") +
                                                                  pImagen + QStringLiteral(" (") +
                                                                  lector.errorString() + QLatin1Char(')'));
                                     }
                                     Image1 = leida;
                                     return true;
                                   },
                                   [&] {
                                     Escalar_Imagen(Image1, Picture1);
                                     return true;
                                   }};
  ModGlobal::CorrerRutina(QStringLiteral("Load"), pasos);
}

void FrmImgNew::Escalar_Imagen(const QImage& Imagen, QLabel* Caja) {
  // The window may be resized before a picture is loaded; then there is nothing to draw.
  if (Imagen.isNull() || !Caja) return;
  ui::Escalar_Imagen(Imagen, Caja);
}

// Sizes are kept in twips so small steps add up: the first call gives 7600 / 15 = 506 pixels, the
// second 7610 / 15 = 507. Form_Resize is called directly because a resize to the same size raises
// no event.
void FrmImgNew::Form_Activate() {
  data::IgnoraErrores([&] {
    AnchoTwips += 10;
    AltoTwips += 10;
    resize(AnchoTwips / kTwips, AltoTwips / kTwips);
    Form_Resize();
  });
}

void FrmImgNew::Form_Resize() {
  Picture1->setGeometry(0, 0, frameGeometry().width(), frameGeometry().height());
  // Scaling starts from Image1 and not from the reduced copy in the label, so enlarging the window
  // brings the detail back.
  Escalar_Imagen(Image1, Picture1);
}

void FrmImgNew::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Form_Resize();
}

void FrmImgNew::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!activada_) {
    activada_ = true;
    primeraActivacion_ = true;
    Form_Activate();
  }
}

void FrmImgNew::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // This event also comes when the window loses activation, which must not make it grow.
  if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !activada_) return;
  if (primeraActivacion_) {
    primeraActivacion_ = false;
    return;
  }
  Form_Activate();
}

}  // namespace articles
