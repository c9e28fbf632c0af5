/*
 * Shows a list of page images one at a time in a dialog, with paging buttons and a zoom box.
 * MuestraPaginas stores the images and starts at the first; the buttons go through IrAPagina,
 * which keeps the position in range. Both end in Refresca, which redraws label, buttons and
 * picture from paginas_, actual_ and the zoom box. The stored position is 0-based, while page
 * numbers given to IrAPagina and shown to the user are 1-based.
 */
#include "printing/widgets/FrmVistaPreviaInforme.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace printing {

FrmVistaPreviaInforme::FrmVistaPreviaInforme(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmVistaPreviaInforme"));
  setWindowTitle(QStringLiteral("Vista previa"));
  auto* barra = new QHBoxLayout;
  cmdPrimera = new QPushButton(QStringLiteral("|<"), this);
  cmdAnterior = new QPushButton(QStringLiteral("<"), this);
  lblPagina = new QLabel(this);
  cmdSiguiente = new QPushButton(QStringLiteral(">"), this);
  cmdUltima = new QPushButton(QStringLiteral(">|"), this);
  cboZoom = new QComboBox(this);
  for (const char* z : {"50%", "75%", "100%", "150%"}) cboZoom->addItem(QString::fromLatin1(z));
  // Chosen before the signal is connected below, so the 75% start does not trigger a Refresca.
  cboZoom->setCurrentIndex(1);
  cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  cmdPrimera->setToolTip(QStringLiteral("Primera pagina"));
  cmdAnterior->setToolTip(QStringLiteral("Pagina anterior"));
  cmdSiguiente->setToolTip(QStringLiteral("Pagina siguiente"));
  cmdUltima->setToolTip(QStringLiteral("Ultima pagina"));
  for (QPushButton* b : {cmdPrimera, cmdAnterior, cmdSiguiente, cmdUltima}) b->setFixedWidth(36);
  barra->addWidget(cmdPrimera);
  barra->addWidget(cmdAnterior);
  barra->addWidget(lblPagina);
  barra->addWidget(cmdSiguiente);
  barra->addWidget(cmdUltima);
  barra->addSpacing(16);
  barra->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
  barra->addWidget(cboZoom);
  barra->addStretch();
  barra->addWidget(cmdCerrar);
  area = new QScrollArea(this);
  area->setAlignment(Qt::AlignHCenter);
  area->setBackgroundRole(QPalette::Dark);
  imgPagina = new QLabel;
  imgPagina->setObjectName(QStringLiteral("imgPagina"));
  // The label was created without a parent because the scroll area takes ownership of it here.
  area->setWidget(imgPagina);
  // The viewport, not the dialog, gets the resize that matters for the scroll step; eventFilter
  // picks it up.
  area->viewport()->installEventFilter(this);
  auto* v = new QVBoxLayout(this);
  v->addLayout(barra);
  v->addWidget(area, 1);
  // 760 x 900, within the screen's free area (its task bars left out), so that the page buttons
  // and the page's foot are reachable on a small display.
  QSize tam(760, 900);
  if (const QScreen* pantalla = screen()) {
    const QRect libre = pantalla->availableGeometry();
    // The window manager's frame and title bar come on top of the window's own size.
    tam = tam.boundedTo(QSize(libre.width() - 16, libre.height() - 48));
    // With a free area of 1366 x 728 the limit is 1350 x 680, so the window becomes 760 x 680.
    resize(tam);
    move(libre.center() - QPoint(tam.width() / 2, tam.height() / 2));
  } else {
    resize(tam);
  }
  connect(cmdPrimera, &QPushButton::clicked, this, [this] { IrAPagina(1); });
  // actual_ is 0-based, so as a 1-based number it already means the previous page: on the third
  // page actual_ is 2 and page 2 is asked for. The next button therefore adds 2.
  connect(cmdAnterior, &QPushButton::clicked, this, [this] { IrAPagina(actual_); });
  connect(cmdSiguiente, &QPushButton::clicked, this, [this] { IrAPagina(actual_ + 2); });
  connect(cmdUltima, &QPushButton::clicked, this, [this] { IrAPagina(paginas_.size()); });
  connect(cboZoom, &QComboBox::currentIndexChanged, this, [this] { Refresca(); });
  connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmVistaPreviaInforme::MuestraPaginas(const QString& titulo, const QList<QImage>& paginas) {
  setWindowTitle(QStringLiteral("Vista previa - ") + titulo);
  paginas_ = paginas;
  // Back to the first page before redrawing, since the old position may lie beyond the end of a
  // shorter new list.
  actual_ = 0;
  Refresca();
}

void FrmVistaPreviaInforme::IrAPagina(int pagina) {
  // Besides having nothing to show, an empty list would give std::clamp an upper bound below its
  // lower one, which is undefined.
  if (paginas_.isEmpty()) return;
  actual_ = std::clamp(pagina, 1, static_cast<int>(paginas_.size())) - 1;
  Refresca();
}

void FrmVistaPreviaInforme::Refresca() {
  const int total = paginas_.size();
  lblPagina->setText(total == 0 ? QStringLiteral("Sin paginas")
                                : QStringLiteral("Pagina %1 de %2").arg(actual_ + 1).arg(total));
  cmdPrimera->setEnabled(actual_ > 0);
  cmdAnterior->setEnabled(actual_ > 0);
  cmdSiguiente->setEnabled(actual_ + 1 < total);
  cmdUltima->setEnabled(actual_ + 1 < total);
  // Must come before the indexing below: with no pages, actual_ is still 0 and paginas_[0] does
  // not exist.
  if (total == 0) {
    imgPagina->clear();
    return;
  }
  // The number is read from the item's text, "75%" to "75" to 0.75, so each item must be a number
  // followed by one character. A page 800 pixels wide is then drawn 600 wide, always from the
  // stored image, so repeated zooming does not add blur.
  const double zoom = cboZoom->currentText().chopped(1).toDouble() / 100.0;
  const QImage& img = paginas_[actual_];
  imgPagina->setPixmap(QPixmap::fromImage(
      img.scaled(qRound(img.width() * zoom), qRound(img.height() * zoom), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  // The scroll area does not resize its widget by itself, so the label has to take the new
  // picture's size for the scroll bars to fit.
  imgPagina->adjustSize();
  AjustaPaso();
}

bool FrmVistaPreviaInforme::eventFilter(QObject* o, QEvent* e) {
  if (o == area->viewport() && e->type() == QEvent::Resize) AjustaPaso();
  return QDialog::eventFilter(o, e);
}

// The wheel and the arrows move a good part of what is shown, not a few pixels; Page Up and Page
// Down move what is shown whole.
void FrmVistaPreviaInforme::AjustaPaso() {
  // An eighth of the visible height, at least 20 pixels: 800 gives 100, while 120 would give 15
  // and is raised to 20.
  area->verticalScrollBar()->setSingleStep(std::max(20, area->viewport()->height() / 8));
}

}  // namespace printing
