#include "controls/widgets/BusquedaCodigo.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QToolButton>

#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Teclas.h"
#include "platform/vb/Strings.h"

namespace controls {

namespace {

constexpr int kTw = ui::kTwipsPorPixel;
int Px(int twips) { return (twips + kTw / 2) / kTw; }

constexpr int kAltoCaja = 240;        // twips: the box, above the calendar frame
constexpr int kAnchoCalendario = 2775;
constexpr int kAltoCalendario = 3255;
constexpr int kBlancosLinea = 50;
constexpr int kLargoCodigoLinea = 15;

bool EsFecha(const QString& tag) { return vb::Igual(tag, "FECHA"); }

}  // namespace

// ---- ImagenBusqueda ------------------------------------------------------------------------

namespace {

// The drawing of an image at its side in pixels.
QPixmap DibujoBusqueda(ImagenBusqueda::Dibujo dibujo, int lado) {
  using Dibujo = ImagenBusqueda::Dibujo;
  QPixmap pm(lado, lado);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(1.5, 1.5, lado - 3.0, lado - 3.0);
  QColor color = dibujo == Dibujo::Ok ? QColor(0, 140, 0) : dibujo == Dibujo::Mas ? QColor(0, 90, 200) : QColor(200, 0, 0);
  p.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (dibujo) {
    case Dibujo::Ok:
      p.drawPolyline(QPolygonF{{r.left(), r.center().y()}, {r.left() + r.width() * 0.4, r.bottom()}, {r.right(), r.top()}});
      break;
    case Dibujo::Mas:
      p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
      p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
      break;
    case Dibujo::Cerrar:
      p.drawLine(r.topLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomLeft());
      break;
  }
  p.end();
  return pm;
}

}  // namespace

ImagenBusqueda::ImagenBusqueda(Dibujo dibujo, int ladoTwips, QWidget* parent) : QLabel(parent) {
  const int lado = Px(ladoTwips);
  // The drawing depends on nothing but the kind and the side: drawn once, it is taken from Qt's
  // pixmap cache by every image of that kind and side (drawn again if the cache let it go).
  const QString clave = QStringLiteral("qx-busqueda-%1-%2").arg(static_cast<int>(dibujo)).arg(lado);
  QPixmap pm;
  if (!QPixmapCache::find(clave, &pm)) {
    pm = DibujoBusqueda(dibujo, lado);
    QPixmapCache::insert(clave, pm);
  }
  setPixmap(pm);
  setFixedSize(lado, lado);
  setCursor(Qt::PointingHandCursor);
}

void ImagenBusqueda::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clic();
  QLabel::mousePressEvent(event);
}

// ---- BusquedaCodigo -------------------------------------------------------------------------

BusquedaCodigo::BusquedaCodigo(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BusquedaCodigo"));
  TxtBusqueda = new QLineEdit(this);
  TxtBusqueda->setObjectName(QStringLiteral("TxtBusqueda"));
  TxtBusqueda->setFont(QFont(QStringLiteral("Arial Rounded MT Bold"), 8));
  TxtBusqueda->setGeometry(0, 0, Px(3900 - 700), Px(kAltoCaja) + 2);
  LstBusqueda = new QListWidget(this);
  LstBusqueda->setObjectName(QStringLiteral("LstBusqueda"));
  LstBusqueda->move(Px(30), Px(280));
  LstBusqueda->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  IMGOK = new ImagenBusqueda(ImagenBusqueda::Dibujo::Ok, 200, this);
  imgMas = new ImagenBusqueda(ImagenBusqueda::Dibujo::Mas, 195, this);
  ImgX = new ImagenBusqueda(ImagenBusqueda::Dibujo::Cerrar, 195, this);
  IMGOK->setObjectName(QStringLiteral("IMGOK"));
  imgMas->setObjectName(QStringLiteral("imgMas"));
  ImgX->setObjectName(QStringLiteral("ImgX"));
  imgMas->setToolTip(QStringLiteral("Agregar un registro nuevo"));
  IMGOK->setToolTip(QStringLiteral("Aceptar"));
  ImgX->setToolTip(QStringLiteral("Cerrar"));

  Calendar = new QFrame(this);
  Calendar->setObjectName(QStringLiteral("Calendar"));
  Calendar->setFrameShape(QFrame::Box);
  Calendar->setGeometry(0, Px(kAltoCaja), Px(kAnchoCalendario), Px(kAltoCalendario));
  CmbMes = new QComboBox(Calendar);
  CmbMes->setObjectName(QStringLiteral("CmbMes"));
  CmbMes->setGeometry(Px(120), Px(240), Px(1335), 21);
  CmbAno = new QComboBox(Calendar);
  CmbAno->setObjectName(QStringLiteral("CmbAno"));
  CmbAno->setGeometry(Px(1680), Px(240), Px(975), 21);
  const char* dias[7] = {"D", "L", "Ma", "Mi", "J", "V", "S"};
  for (int c = 0; c < 7; ++c) {
    LblDesc[c] = new QLabel(QString::fromLatin1(dias[c]), Calendar);
    LblDesc[c]->setAlignment(Qt::AlignCenter);
    LblDesc[c]->setGeometry(Px(120 + 360 * c), Px(720), Px(360), Px(240));
  }
  QFont fuenteDia(QStringLiteral("Arial"), 8);
  fuenteDia.setBold(true);
  for (int i = 0; i < 42; ++i) {
    QToolButton* b = new QToolButton(Calendar);
    b->setObjectName(QStringLiteral("OptDia%1").arg(i));
    b->setCheckable(true);
    b->setFont(fuenteDia);
    b->setText(QStringLiteral("."));
    b->setGeometry(Px(120 + 360 * (i % 7)), Px(960 + 360 * (i / 7)), Px(360), Px(360));
    b->installEventFilter(this);
    connect(b, &QToolButton::clicked, this, [this, i] { OptDia_Click(i); });
    OptDia[i] = b;
  }
  Calendar->hide();

  setAutoFillBackground(true);
  TxtBusqueda->installEventFilter(this);
  LstBusqueda->installEventFilter(this);
  connect(TxtBusqueda, &QLineEdit::textChanged, this, [this] { TxtBusqueda_Change(); });
  connect(LstBusqueda, &QListWidget::currentRowChanged, this, [this](int fila) {
    if (fila >= 0) LstBusqueda_Click();
  });
  connect(LstBusqueda, &QListWidget::itemDoubleClicked, this, [this] { LstBusqueda_DblClick(); });
  connect(imgMas, &ImagenBusqueda::clic, this, [this] { imgMas_Click(); });
  connect(IMGOK, &ImagenBusqueda::clic, this, [this] { IMGOK_Click(); });
  connect(ImgX, &ImagenBusqueda::clic, this, [this] { ImgX_Click(); });
  connect(CmbMes, &QComboBox::activated, this, [this] { CmbMes_Click(); });
  connect(CmbAno, &QComboBox::activated, this, [this] { CmbMes_Click(); });
  AplicarEstilo();
  Coloca();
  UserControl_Resize();
}

BusquedaCodigo::~BusquedaCodigo() = default;

void BusquedaCodigo::AplicarEstilo() {
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, Qt::white);
  setPalette(fondo);
  // The control is opaque: nothing of the field it lies over shows between its parts (the room
  // of a hidden add image, the margins around the list).
  setAutoFillBackground(true);
  TxtBusqueda->setFrame(false);
  QPalette caja = TxtBusqueda->palette();
  caja.setColor(QPalette::Base, Qt::white);
  caja.setColor(QPalette::Text, Qt::black);
  TxtBusqueda->setPalette(caja);
}

void BusquedaCodigo::Coloca() { setGeometry(Px(left_), Px(top_), Px(ancho_), Px(alto_)); }

void BusquedaCodigo::Move(int left, int top) {
  left_ = left;
  top_ = top;
  Coloca();
}

void BusquedaCodigo::SetWidth(int twips) {
  ancho_ = twips;
  Coloca();
  UserControl_Resize();
}

void BusquedaCodigo::SetHeight(int twips) {
  alto_ = twips;
  Coloca();
  UserControl_Resize();
}

void BusquedaCodigo::SetVisible(bool visible) {
  setVisible(visible);
  if (visible) raise();
}

void BusquedaCodigo::UserControl_Resize() {
  if (enDisposicion_) return;
  enDisposicion_ = true;
  AplicarEstilo();
  const int altoCaja = kAltoCaja;
  if (EsFecha(TxtBusqueda->property("Tag").toString())) {
    ancho_ = kAnchoCalendario;
    alto_ = altoCaja + kAltoCalendario;
    Coloca();
    LstBusqueda->hide();
  } else {
    Calendar->hide();
    LstBusqueda->show();
  }
  const int anchoCaja = ancho_ - (195 + 195 + 200 + 100);
  TxtBusqueda->setGeometry(0, 0, Px(anchoCaja), Px(altoCaja) + 2);
  const int okLeft = anchoCaja + 10;
  const int masLeft = okLeft + 200 + 10;
  const int xLeft = masLeft + 195 + 10;
  IMGOK->move(Px(okLeft), Px(20));
  imgMas->move(Px(masLeft), Px(22));
  ImgX->move(Px(xLeft), Px(22));
  LstBusqueda->setGeometry(Px(20), Px(altoCaja + 20), Px(ancho_ - 40), Px(alto_ - altoCaja - 20));
  enDisposicion_ = false;
}

// ---- list lines -----------------------------------------------------------------------------

QString BusquedaCodigo::LineaDeFila(const FilaBusqueda& fila) {
  return fila.descripcion + QString(kBlancosLinea, u' ') + fila.codigo;
}

QString BusquedaCodigo::CodigoDeLinea(const QString& linea) { return vb::Trim(vb::Trim(linea).right(kLargoCodigoLinea)); }

QString BusquedaCodigo::DescripcionDeLinea(const QString& linea) {
  return vb::Trim(linea.left(std::max<qsizetype>(0, linea.size() - kBlancosLinea)));
}

// ---- binding and search ---------------------------------------------------------------------

bool BusquedaCodigo::BusquedaDisponible(const QString& nombre) {
  TxtBusqueda->setProperty("Tag", nombre);
  if (DeshabilitarBCTodos) return false;
  Calendar->hide();
  const Preparacion p = PreparaTabla(nombre);
  if (p.terminada) return p.resultado;
  if (p.fecha) data::IgnoraErrores([this] { CargarCalendario(); });  // the calendar is best effort
  imgMas->setVisible(p.alta);
  TxtBusqueda->setMaxLength(50);
  UserControl_Resize();
  if (Tabla.isEmpty() || Buscar.isEmpty()) return p.resultado;
  TxtBusqueda->setText(vb::Trim(Buscar));
  return p.resultado;
}

void BusquedaCodigo::Busqueda() {
  if (CalendarioVisible()) {
    if (!vb::Trim(TxtBusqueda->text()).isEmpty()) {
      TextoIngresado = TxtBusqueda->text();
      Buscar = TextoIngresado;
    } else {
      TextoIngresado = Buscar;
    }
    CargarCalendario();
    TxtBusqueda->setFocus();
    return;
  }
  if (OmitirBusqueda) {
    OmitirBusqueda = false;
    return;
  }
  {
    const QSignalBlocker bloqueo(LstBusqueda);
    LstBusqueda->clear();
  }
  TextoIngresado = TxtBusqueda->text();
  if (EsFecha(Tabla)) return;
  if (!Buscar.isEmpty() && !Tabla.isEmpty()) {
    // A failing search leaves the list empty; the operator goes on typing.
    data::IgnoraErrores([this] {
      const std::vector<FilaBusqueda> filas = ConsultaFilas(Buscar);
      if (filas.empty()) return;
      LstBusqueda->show();
      const QSignalBlocker bloqueo(LstBusqueda);
      for (const FilaBusqueda& f : filas) LstBusqueda->addItem(LineaDeFila(f));
    });
  }
  Buscar.clear();
}

void BusquedaCodigo::ObtieneCodigo(bool DesdeTxt) {
  // Each step is skipped when it fails; the event is raised in every case.
  data::IgnoraErrores([&] {
    if (DesdeTxt) {
      Codigo = vb::Trim(TxtBusqueda->text());
    } else if (CalendarioVisible()) {
      Codigo = vb::Trim(TxtBusqueda->text());
      Calendar->hide();
    } else {
      const QListWidgetItem* item = LstBusqueda->currentItem();
      Codigo = item ? CodigoDeLinea(item->text()) : QString();
    }
  });
  emit CodigoSeleccionado();
}

// ---- event handlers -------------------------------------------------------------------------

void BusquedaCodigo::TxtBusqueda_Change() {
  Buscar = TxtBusqueda->text();
  CodigoNoConfirmado = Buscar;
  Busqueda();
}

void BusquedaCodigo::TxtBusqueda_KeyPress(int& KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) {
    KeyAscii = 0;
    const QString texto = vb::Trim(TxtBusqueda->text());
    if (imgMas->isHidden() || LstBusqueda->count() > 0 || texto.size() <= 4) {
      ObtieneCodigo(true);
      return;
    }
    const int r = ui::Operador::Actual().MsgBox(
        NombreCortoTabla(Tabla) + QStringLiteral("\nDesea dar de alta un registro nuevo?"), ui::vbYesNo,
        QStringLiteral("Aviso al operador"));
    if (r == ui::vbYes) {
      imgMas_Click();
    } else {
      ObtieneCodigo(true);
    }
    return;
  }
  if (KeyAscii == ui::vbKeyEscape) {
    KeyAscii = 0;
    TxtBusqueda->clear();
    Buscar.clear();
    ObtieneCodigo(true);
    return;
  }
  ClsDatosOk(TxtBusqueda, KeyAscii);
}

void BusquedaCodigo::TxtBusqueda_KeyDown(int KeyCode) {
  if (KeyCode != ui::vbKeyDown || CalendarioVisible()) return;
  LstBusqueda->setFocus();
  if (LstBusqueda->count() > 0) LstBusqueda->setCurrentRow(0);
}

void BusquedaCodigo::LstBusqueda_Click() {
  const QListWidgetItem* item = LstBusqueda->currentItem();
  if (!item) return;
  OmitirBusqueda = true;
  const QString descripcion = DescripcionDeLinea(item->text());
  if (descripcion == TxtBusqueda->text()) {
    OmitirBusqueda = false;  // no change of the box follows
    return;
  }
  TxtBusqueda->setText(descripcion);
}

void BusquedaCodigo::LstBusqueda_DblClick() { ObtieneCodigo(false); }

void BusquedaCodigo::LstBusqueda_KeyPress(int KeyAscii) {
  if (KeyAscii == ui::vbKeyReturn) ObtieneCodigo(false);
}

void BusquedaCodigo::LstBusqueda_KeyUp(int KeyCode) {
  if (KeyCode != ui::vbKeyBack) return;
  const QString texto = vb::Trim(TxtBusqueda->text());
  if (!texto.isEmpty()) TxtBusqueda->setText(texto.left(texto.size() - 1));
}

void BusquedaCodigo::imgMas_Click() {
  const QString codigo = AltaDirecta(TxtBusqueda->text());
  if (codigo.isEmpty()) return;
  TxtBusqueda->setText(codigo);
  ObtieneCodigo(true);
}

void BusquedaCodigo::IMGOK_Click() {
  const QListWidgetItem* item = LstBusqueda->currentItem();
  if (item && !vb::Trim(item->text()).isEmpty()) {
    LstBusqueda_DblClick();
    return;
  }
  int tecla = ui::vbKeyReturn;
  TxtBusqueda_KeyPress(tecla);
}

void BusquedaCodigo::ImgX_Click() {
  TxtBusqueda->clear();
  ObtieneCodigo(true);
}

bool BusquedaCodigo::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (objeto == TxtBusqueda && tipo == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const int codigo = ui::CodigoTeclaVB(k->key(), k->modifiers());
    if (codigo == ui::vbKeyDown) {
      TxtBusqueda_KeyDown(codigo);
      return true;
    }
    int ascii = codigo == ui::vbKeyReturn || codigo == ui::vbKeyEscape || codigo == ui::vbKeyBack
                    ? codigo
                    : ui::KeyAsciiDe(k->text());
    if (ascii == 0) return false;
    const int original = ascii;
    TxtBusqueda_KeyPress(ascii);
    if (ascii == 0) return true;
    return original != ascii;
  }
  if (objeto == TxtBusqueda && tipo == QEvent::FocusIn) {
    if (CalendarioVisible()) {
      const int largo = static_cast<int>(TxtBusqueda->text().size());
      TxtBusqueda->setCursorPosition(largo >= SelStartInicial ? SelStartInicial : largo);
    } else {
      TxtBusqueda->setCursorPosition(static_cast<int>(TxtBusqueda->text().size()));
    }
    return false;
  }
  if (objeto == LstBusqueda && tipo == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    const int codigo = ui::CodigoTeclaVB(k->key(), k->modifiers());
    if (codigo == ui::vbKeyReturn) {
      LstBusqueda_KeyPress(codigo);
      return true;
    }
    if (codigo == ui::vbKeyEscape) {
      TxtBusqueda->clear();
      Buscar.clear();
      ObtieneCodigo(true);
      return true;
    }
    return false;
  }
  if (objeto == LstBusqueda && tipo == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(evento);
    LstBusqueda_KeyUp(ui::CodigoTeclaVB(k->key(), k->modifiers()));
    return false;
  }
  for (int i = 0; i < 42; ++i) {
    if (objeto != OptDia[i]) continue;
    if (tipo == QEvent::MouseButtonDblClick) {
      OptDia_DblClick(i);
      return true;
    }
    if (tipo == QEvent::KeyPress && ui::CodigoTeclaVB(static_cast<QKeyEvent*>(evento)->key()) == ui::vbKeyReturn) {
      ObtieneCodigo(false);
      return true;
    }
    break;
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace controls
