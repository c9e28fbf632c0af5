#include "common/forms/widgets/Cartel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/ServiciosDatos.h"
#include "platform/ui/Hooks.h"

namespace forms {

namespace {

QRect Twips(int x, int y, int w, int h) { return QRect(qRound(x / 15.0), qRound(y / 15.0), qRound(w / 15.0), qRound(h / 15.0)); }

}  // namespace

QPixmap Lbf_CtrlDisplay::Fotograma(int n) {
  // Twelve dots around a circle; the dot of frame n is the brightest, the ones before it fade.
  QPixmap p(Twips(0, 0, 1095, 975).size());
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing, true);
  const QPointF centro(p.width() / 2.0, p.height() / 2.0);
  const double radio = std::min(p.width(), p.height()) / 2.0 - 8;
  for (int i = 0; i < 12; ++i) {
    const double angulo = (i * 30.0 - 90.0) * 3.14159265358979 / 180.0;
    const int atras = ((n - 1 - i) % 12 + 12) % 12;
    QColor c(20, 78, 170);
    c.setAlpha(std::max(40, 255 - atras * 40));
    g.setBrush(c);
    g.setPen(Qt::NoPen);
    g.drawEllipse(centro + QPointF(radio * std::cos(angulo), radio * std::sin(angulo)), 5.5, 5.5);
  }
  return p;
}

Lbf_CtrlDisplay::Lbf_CtrlDisplay(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("Lbf_CtrlDisplay"));
  setWindowTitle(QStringLiteral("Procesando Datos"));
  setFixedSize(Twips(0, 0, 7845, 2790).size());
  setAutoFillBackground(true);
  QPalette blanco = palette();
  blanco.setColor(QPalette::Window, Qt::white);
  setPalette(blanco);
  QFont fuente(QStringLiteral("MS Sans Serif"));
  fuente.setPointSizeF(12);
  fuente.setBold(true);
  const int tops[3] = {120, 480, 840};
  for (int i = 0; i < 3; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("LblCtrol_%1").arg(i));
    l->setGeometry(Twips(0, tops[i], 7815, 290));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(fuente);
    LblCtrol[static_cast<size_t>(i)] = l;
  }
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(Twips(3480, 1320, 1095, 975));
  CmdDisplayCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdDisplayCancelar->setObjectName(QStringLiteral("CmdDisplayCancelar"));
  CmdDisplayCancelar->setGeometry(Twips(3120, 2400, 1695, 375));
  CmdDisplayCancelar->setAutoDefault(false);
  connect(CmdDisplayCancelar, &QPushButton::clicked, this, [this] { CmdDisplayCancelar_Click(); });
  Timer1.setInterval(100);
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  // Form_Load: the common look, centred, the button's caption, frame 1, translucent.
  AplicaEstilo();
  Centra();
  CmdDisplayCancelar->setText(QStringLiteral("&Cancelar"));
  primerCuadro_ = Fotograma(1);
  Image1->setPixmap(primerCuadro_);
  setWindowOpacity(200.0 / 255.0);
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The windows the operator works in, the latest first, to give the activation back to.
  if (QWidget* activa = QApplication::activeWindow()) activasAntes_.append(QPointer<QWidget>(activa));
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* ventana) {
    if (!ventana || ventana == windowHandle()) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w == this || w->windowHandle() != ventana) continue;
      activasAntes_.removeAll(QPointer<QWidget>(w));
      activasAntes_.prepend(QPointer<QWidget>(w));
      while (activasAntes_.size() > 8) activasAntes_.removeLast();
      return;
    }
  });
}

void Lbf_CtrlDisplay::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // The window system may make the notice the active window when it shows (some ignore that it
  // takes no keys), and may say so only after it hid again: the activation goes back at once.
  // (Once the window system's events waiting now have run: another window made active by then
  // keeps it.)
  if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  QTimer::singleShot(0, this, [this] {
    if (isActiveWindow()) DevuelveActivacion();
  });
}

void Lbf_CtrlDisplay::DevuelveActivacion() {
  // A modal window still open has the keys; else the last window active before the notice took
  // the activation that is still open.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this && modal->isVisible()) {
    QApplication::setActiveWindow(modal);
    return;
  }
  for (const QPointer<QWidget>& w : activasAntes_) {
    if (w && w != this && w->isVisible()) {
      QApplication::setActiveWindow(w);
      return;
    }
  }
}

void Lbf_CtrlDisplay::AplicaEstilo() {
  bool a = false;
  bool b = false;
  try {
    estilo_ = LeeAjustesEstilo();
    data::ServiciosDatos::Actual().Generales().AplicarEstiloFormulario(this, a, b);
  } catch (const std::exception&) {
    // The look is a courtesy; the notice shows in its design colours.
  }
}

void Lbf_CtrlDisplay::Centra() {
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect r = pantalla->geometry();
    move((r.width() - width()) / 2, (r.height() - height()) / 2);
  }
}

void Lbf_CtrlDisplay::Reinicia() {
  Timer1.stop();
  hide();
  Abierto = false;
  setWindowTitle(QStringLiteral("Procesando Datos"));
  if (windowFlags() & Qt::WindowStaysOnTopHint) setWindowFlag(Qt::WindowStaysOnTopHint, false);
  for (QLabel* l : LblCtrol) l->clear();
  CmdDisplayCancelar->setText(QStringLiteral("&Cancelar"));
  CmdDisplayCancelar->setVisible(true);
  Cuadro = 0;
  Image1->setPixmap(primerCuadro_);
  Timer1.setInterval(100);
}

void Lbf_CtrlDisplay::Reabre() {
  // The look as a new window would take it: again when its settings changed since.
  bool cambio = false;
  try {
    const AjustesEstilo ahora = LeeAjustesEstilo();
    cambio = ahora.fuente != estilo_.fuente || ahora.tamano != estilo_.tamano || ahora.estilo != estilo_.estilo;
  } catch (const std::exception&) {
    // Settings that cannot be read: the look the window has stays, as a new window's would fail.
  }
  if (cambio) AplicaEstilo();
  Centra();
  Abierto = true;
}

void Lbf_CtrlDisplay::CmdDisplayCancelar_Click() { CmdDisplayCancelar->setText(QStringLiteral("Abortado")); }

void Lbf_CtrlDisplay::Timer1_Timer() {
  ++Cuadro;
  QPixmap& cuadro = cuadros_[static_cast<size_t>(((Cuadro - 1) % 12 + 12) % 12)];
  if (cuadro.isNull()) cuadro = Fotograma(Cuadro);
  Image1->setPixmap(cuadro);
  if (Cuadro >= 12) Cuadro = 0;
}

Dll_Display::~Dll_Display() {
  if (ventana_) delete ventana_.data();
}

Lbf_CtrlDisplay& Dll_Display::Asegura() {
  if (!ventana_) {
    ventana_ = new Lbf_CtrlDisplay();
    ventana_->Abierto = true;
  } else if (!ventana_->Abierto) {
    ventana_->Reabre();
  }
  return *ventana_;
}

void Dll_Display::CartelInicio(const QString& Titulo, bool PermiteCancelar) {
  Lbf_CtrlDisplay& v = Asegura();
  v.Timer1.setInterval(100);
  v.Timer1.start();
  v.setWindowTitle(Titulo);
  v.CmdDisplayCancelar->setVisible(PermiteCancelar);
  v.show();
  paso_.Reinicia();
}

void Dll_Display::CartelMostrar(bool& Cancelado, const std::optional<QString>& L1, const std::optional<QString>& l2,
                                const std::optional<QString>& l3) {
  Lbf_CtrlDisplay& v = Asegura();
  const std::optional<QString>* lineas[3] = {&L1, &l2, &l3};
  for (size_t i = 0; i < 3; ++i) {
    if (lineas[i]->has_value()) v.LblCtrol[i]->setText(lineas[i]->value());
  }
  const bool pinta = paso_.Toca();
  if (pinta) v.repaint();
  Cancelado = v.CmdDisplayCancelar->text() == QLatin1String("Abortado");
  if (pinta) ui::DoEvents();
}

void Dll_Display::CartelCerrar() {
  apartada_ = nullptr;
  if (!ventana_ || !ventana_->Abierto) return;
  // The window stays made for the next notice, as a new one.
  ventana_->Reinicia();
}

bool Dll_Display::Apartar() {
  if (!Ventana() || !ventana_->isVisible()) return false;
  ventana_->hide();
  apartada_ = ventana_;
  return true;
}

void Dll_Display::Volver() {
  // Closed during the turn (its work ended): nothing comes back.
  if (apartada_ && apartada_ == Ventana()) ventana_->show();
  apartada_ = nullptr;
}

void Dll_Display::SetSiempre_Visible(bool valor) {
  Lbf_CtrlDisplay& v = Asegura();
  const bool visible = v.isVisible();
  v.setWindowFlag(Qt::WindowStaysOnTopHint, valor);
  if (visible) v.show();
}

}  // namespace forms
