// FrmMvVentas, the window itself: its controls put together, its layout (header frame and
// company panel at the top, the toolbars, the detail tabs with the side button bar beside them,
// the observations and the two status bars below), and its own events: load, activation,
// resize, the key preview and the close.
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "controls/widgets/UtilTql.h"
#include "platform/ui/widgets/ToolbarView.h"
#include "platform/ui/widgets/AjusteImagen.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/inicio/EncuadreVentana.h"
#include "voucher/form/widgets/encabezado/EncabezadoVentana.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"
#include "voucher/form/widgets/grabacion/PosteriorGrabacion.h"
#include "voucher/form/widgets/grabacion/RespuestasGrabacion.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoVentana.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"
#include "voucher/save/VersionAlmacenada.h"
#include "voucher/form/widgets/lineas/PanelMarca.h"
#include "voucher/form/widgets/lineas/ControlesLaterales.h"
#include "voucher/form/widgets/lineas/PanelInfoArticulo.h"
#include "voucher/form/widgets/lineas/EditorLineas.h"
#include "voucher/form/widgets/lineas/EntradaRapidaVentana.h"

namespace voucher {

namespace {
// The window's caption and its smallest size (9450 x 8055 twips).
const char* const kCaption = "Carga de Comprobantes de Ventas";
constexpr int kAnchoMinimo = 9450 / ui::kTwipsPorPixel;
constexpr int kAltoMinimo = 8055 / ui::kTwipsPorPixel;
constexpr int kAnchoInicial = 1320, kAltoInicial = 760;
// The company panel, and the side button bar at its design width (1260 twips).
constexpr int kAnchoEmpresa = 170, kSeparacionEmpresa = 3;
constexpr int kAnchoBarra = 1260 / ui::kTwipsPorPixel;
// The close query's reason when the operator closes the window (VB's vbFormControlMenu).
constexpr int kCierreOperador = 0;
}  // namespace

FrmMvVentas::FrmMvVentas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmMvVentas"));
  setWindowTitle(QString::fromUtf8(kCaption));
  menus_ = std::make_unique<MenusVentana>(*this);
  CreaBarras();
  EncabezadoVentana(*this).CreaEncabezado();
  EncabezadoVentana(*this).CreaEmpresa();
  CreaDetalle();
  Disposicion();
  menus_->Conecta();
  EncabezadoVentana(*this).ConectaEncabezado();
  ConectaLineas();
  ConectaBarras();
  VistaPreviaTeclas();
  CreaPuertos();
  // The window's own minimum (its layout may ask for more): what its controls need without the
  // company panel, which steps aside in a narrower window (Form_Resize), so that the window fits
  // beside the article panel on a 1366-pixel screen. It opens wide enough for the header's
  // descriptions of their tables and the company panel.
  PanelEmpresa->hide();
  layout()->invalidate();
  setMinimumSize(minimumSizeHint().expandedTo(QSize(kAnchoMinimo, kAltoMinimo)));
  PanelEmpresa->show();
  layout()->invalidate();
  resize(QSize(kAnchoInicial, kAltoInicial).expandedTo(minimumSize()));
  // Whole on the screen's work area, its frame included, when it is shown.
  EncuadraAlMostrar(*this);
}

FrmMvVentas::~FrmMvVentas() {
  // The views of the voucher's line tables go before the tables (the value goes with the
  // VentanaComprobante base, before the QWidget base deletes the children).
  delete VistaMSFlexGrid1;
  delete VistaMSFlexGrid2;
  delete VistaMSFlexGrid3;
}

ClsCmnCptes& FrmMvVentas::gCmnCpte() {
  if (!cmnCpte_) {
    cmnCpte_ = std::make_unique<ClsCmnCptes>();
    // The version of each stored voucher loaded into this one, read before its rows, for the
    // save to take from it only as it was loaded.
    cmnCpte_->AlCargarAlmacenado = [this](const QString& tc, const QString& id) {
      Cabecera.VersionesCargadas.insert(tc.trimmed().toUpper() + QLatin1Char('|') + id.trimmed(), version::Lee(tc, id));
    };
  }
  return *cmnCpte_;
}

void FrmMvVentas::Disposicion() {
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(4, 0, 4, 0);
  principal->setSpacing(3);
  principal->setMenuBar(menus_->Barra());

  // The header with the company panel at its right; the toolbars; the detail and the
  // observations with the side button bar at their right.
  auto* empresa = new QGridLayout;
  empresa->setContentsMargins(0, 6, 0, 0);
  empresa->setVerticalSpacing(2);
  for (int i = 0; i < 3; ++i) empresa->addWidget(LblEmpresa[static_cast<size_t>(i)], i, 0);
  // The logo and the article picture lie over the company labels.
  for (QLabel* l : {ImgEmpre, PicEmpre, imglogo, PicLogo}) empresa->addWidget(l, 0, 0, 3, 1);
  empresa->setRowStretch(3, 1);
  PanelEmpresa = new QWidget(this);
  PanelEmpresa->setObjectName(QStringLiteral("PanelEmpresa"));
  PanelEmpresa->setLayout(empresa);
  PanelEmpresa->setFixedWidth(kAnchoEmpresa);
  auto* arriba = new QHBoxLayout;
  arriba->setSpacing(kSeparacionEmpresa);
  arriba->addWidget(FrmEnc, 1);
  arriba->addWidget(PanelEmpresa);
  principal->addLayout(arriba);

  auto* barras = new QHBoxLayout;
  barras->addWidget(VistaTbrCargaCpte);
  barras->addStretch();
  barras->addWidget(VistaTbarImp);
  principal->addLayout(barras);
  principal->addWidget(lblmorvel);

  auto* detalle = new QVBoxLayout;
  detalle->setSpacing(3);
  detalle->addWidget(FrmDetalle, 1);
  detalle->addWidget(FrmObserv);
  auto* medio = new QHBoxLayout;
  medio->addLayout(detalle, 1);
  UtilTql1->setFixedWidth(kAnchoBarra);
  medio->addWidget(UtilTql1);
  principal->addLayout(medio, 1);
  principal->addWidget(StatB);
  principal->addWidget(sbStatusBar);
}

void FrmMvVentas::AcomodaEmpresa() {
  const QMargins margenes = layout()->contentsMargins();
  const int espacio = width() - margenes.left() - margenes.right();
  PanelEmpresa->setVisible(espacio >= FrmEnc->minimumSizeHint().width() + kSeparacionEmpresa + kAnchoEmpresa);
}

void FrmMvVentas::VistaPreviaTeclas() {
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Every key press reaches Form_KeyDown before the focused control; a key code it sets to 0 is
// consumed. A key that a control passes on to its parents is previewed once, at the control.
// While the window is locked (Comando.KeyPreview off) the keys go to the controls alone.
bool FrmMvVentas::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Resize) {
    // A picture drawn before its box had its size (the logo, at the window's start) is drawn
    // again at the box's size.
    if (objeto == PicEmpre && !InfoArticulo().ImagenEmpresa.isNull() && !PicEmpre->isHidden()) {
      ui::Escalar_Imagen(InfoArticulo().ImagenEmpresa, PicEmpre);
    } else if (objeto == PicLogo && !InfoArticulo().ImagenArticulo.isNull() && !PicLogo->isHidden()) {
      ui::Escalar_Imagen(InfoArticulo().ImagenArticulo, PicLogo);
    }
  }
  if (!Comando.KeyPreview && TeclaDeComandoBloqueada(objeto, evento)) return true;
  // The keys of a menu (the bar walked from the keyboard, an open menu) are the menu's own: the
  // Esc that closes a menu or leaves the bar is not the window's.
  const bool deMenu = qobject_cast<QMenuBar*>(objeto) || qobject_cast<QMenu*>(objeto);
  if (Comando.KeyPreview && !deMenu && evento->type() == QEvent::KeyPress && objeto == QApplication::focusWidget()) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    int codigo = ui::CodigoTeclaVB(tecla->key(), tecla->modifiers());
    if (codigo != 0) {
      Form_KeyDown(codigo, ui::ShiftVB(tecla->modifiers()));
      if (codigo == 0) return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

bool FrmMvVentas::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) Form_Activate();
  const bool resultado = QWidget::event(evento);
  if (evento->type() == QEvent::WindowStateChange) Laterales().VentanaCambiaEstado();
  if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize) Laterales().VentanaMovida();
  return resultado;
}

void FrmMvVentas::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  Form_Resize();
}

void FrmMvVentas::closeEvent(QCloseEvent* evento) {
  bool cancelar = false;
  Form_QueryUnload(cancelar, kCierreOperador);
  if (!cancelar) Form_Unload(cancelar);
  if (cancelar) {
    evento->ignore();
    return;
  }
  evento->accept();
  emit Descargada();
}

}  // namespace voucher
