// The totals dialog kept between vouchers: the state of its controls once the first load styled
// it, taken once, and the reset that brings the window back to what a new window is.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace voucher {

namespace {

// The window's own controls: the ones it names, not the parts Qt builds inside a control (the
// tab bar and its buttons, the scroll bars, the grid's viewport).
bool EsControlPropio(const QWidget* w, const QWidget* ventana) {
  const QString nombre = w->objectName();
  if (nombre.isEmpty() || nombre.startsWith(QLatin1String("qt_"))) return false;
  for (const QWidget* p = w->parentWidget(); p != nullptr && p != ventana; p = p->parentWidget()) {
    if (qobject_cast<const QTabBar*>(p) != nullptr) return false;
  }
  return true;
}

// Hidden by the program (a control never hidden shows with its window).
bool Oculto(const QWidget* w) {
  return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

using Propiedades = std::vector<std::pair<QByteArray, QVariant>>;

Propiedades PropiedadesDe(const QObject* o) {
  Propiedades r;
  for (const QByteArray& n : o->dynamicPropertyNames()) r.emplace_back(n, o->property(n.constData()));
  return r;
}

}  // namespace

class FrmMvVentasTotales::EstadoControles {
 public:
  explicit EstadoControles(FrmMvVentasTotales& f) {
    ventana_ = Comun(&f);
    titulo_ = f.windowTitle();
    for (QWidget* w : f.findChildren<QWidget*>()) {
      if (EsControlPropio(w, &f)) controles_.push_back(Toma(w));
    }
    for (QTabWidget* t : f.findChildren<QTabWidget*>()) {
      if (!EsControlPropio(t, &f)) continue;
      Pestanas p{t, t->currentIndex(), {}};
      for (int i = 0; i < t->count(); ++i) p.pestanas.push_back({t->isTabVisible(i), t->isTabEnabled(i), t->tabText(i)});
      pestanas_.push_back(std::move(p));
    }
  }

  void Restaura(FrmMvVentasTotales& f) const {
    if (QWidget* foco = f.focusWidget()) foco->clearFocus();
    Pon(ventana_);
    if (f.windowTitle() != titulo_) f.setWindowTitle(titulo_);
    // A new window takes the size of its contents and its place when it first shows.
    f.setAttribute(Qt::WA_Resized, false);
    f.setAttribute(Qt::WA_Moved, false);
    f.setResult(0);
    for (const Control& c : controles_) Pon(c);
    for (const Pestanas& p : pestanas_) {
      const QSignalBlocker quieto(p.control);
      for (int i = 0; i < static_cast<int>(p.pestanas.size()) && i < p.control->count(); ++i) {
        const Pestana& x = p.pestanas[static_cast<size_t>(i)];
        if (p.control->isTabVisible(i) != x.visible) p.control->setTabVisible(i, x.visible);
        if (p.control->isTabEnabled(i) != x.habilitada) p.control->setTabEnabled(i, x.habilitada);
        if (p.control->tabText(i) != x.texto) p.control->setTabText(i, x.texto);
      }
      if (p.control->currentIndex() != p.actual) p.control->setCurrentIndex(p.actual);
    }
  }

 private:
  // What any control keeps.
  struct Control {
    QWidget* w = nullptr;
    bool habilitado = true;
    bool oculto = false;
    bool conVisibilidad = true;  // false: a page of a stack, shown by its tabs
    QPalette paleta;
    bool paletaPropia = false;
    QFont fuente;
    bool fuentePropia = false;
    bool relleno = false;
    QString hoja;
    QString ayuda;
    Propiedades propiedades;
    std::optional<QRect> lugar;  // a control placed by hand (no layout of its parent)
    // Of each kind of control.
    std::optional<QString> texto;
    bool soloLectura = false;
    int largoMaximo = 0;
    Qt::Alignment alineacion;
    Qt::CheckState marca = Qt::Unchecked;
    bool conMarca = false;
    int grosor = -1;
  };
  struct Pestana {
    bool visible;
    bool habilitada;
    QString texto;
  };
  struct Pestanas {
    QTabWidget* control;
    int actual;
    std::vector<Pestana> pestanas;
  };

  static Control Comun(QWidget* w) {
    Control c;
    c.w = w;
    c.habilitado = !w->testAttribute(Qt::WA_ForceDisabled);
    c.oculto = Oculto(w);
    c.conVisibilidad = qobject_cast<QStackedWidget*>(w->parentWidget()) == nullptr && !w->isWindow();
    c.paleta = w->palette();
    c.paletaPropia = w->testAttribute(Qt::WA_SetPalette);
    c.fuente = w->font();
    c.fuentePropia = w->testAttribute(Qt::WA_SetFont);
    c.relleno = w->autoFillBackground();
    c.hoja = w->styleSheet();
    c.ayuda = w->toolTip();
    c.propiedades = PropiedadesDe(w);
    return c;
  }

  static Control Toma(QWidget* w) {
    Control c = Comun(w);
    if (w->parentWidget() != nullptr && w->parentWidget()->layout() == nullptr) c.lugar = w->geometry();
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      c.texto = e->text();
      c.soloLectura = e->isReadOnly();
      c.largoMaximo = e->maxLength();
      c.alineacion = e->alignment();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      c.texto = l->text();
      c.alineacion = l->alignment();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      c.texto = b->text();
      if (auto* m = qobject_cast<QCheckBox*>(w)) {
        c.conMarca = true;
        c.marca = m->checkState();
      }
    }
    if (auto* fr = qobject_cast<QFrame*>(w)) c.grosor = fr->lineWidth();
    return c;
  }

  static void Pon(const Control& c) {
    QWidget* w = c.w;
    const QSignalBlocker quieto(w);
    // The style sheet first: taking one away gives the control back colours and font of its own.
    if (w->styleSheet() != c.hoja) w->setStyleSheet(c.hoja);
    if (w->testAttribute(Qt::WA_ForceDisabled) == c.habilitado) w->setEnabled(c.habilitado);
    if (c.conVisibilidad && Oculto(w) != c.oculto) w->setVisible(!c.oculto);
    if (w->testAttribute(Qt::WA_SetPalette) != c.paletaPropia || w->palette() != c.paleta ||
        w->palette().resolveMask() != c.paleta.resolveMask()) {
      w->setPalette(c.paletaPropia ? c.paleta : QPalette());
    }
    if (w->testAttribute(Qt::WA_SetFont) != c.fuentePropia || w->font() != c.fuente) PonFuente(w, c);
    if (w->autoFillBackground() != c.relleno) w->setAutoFillBackground(c.relleno);
    if (w->toolTip() != c.ayuda) w->setToolTip(c.ayuda);
    for (const QByteArray& n : w->dynamicPropertyNames()) {
      bool estaba = false;
      for (const auto& [nombre, valor] : c.propiedades) estaba = estaba || nombre == n;
      if (!estaba) w->setProperty(n.constData(), QVariant());
    }
    for (const auto& [nombre, valor] : c.propiedades) {
      if (w->property(nombre.constData()) != valor) w->setProperty(nombre.constData(), valor);
    }
    if (c.lugar && w->geometry() != *c.lugar) w->setGeometry(*c.lugar);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (e->isReadOnly() != c.soloLectura) e->setReadOnly(c.soloLectura);
      if (e->maxLength() != c.largoMaximo) e->setMaxLength(c.largoMaximo);
      if (e->alignment() != c.alineacion) e->setAlignment(c.alineacion);
      if (e->text() != *c.texto || e->isModified()) e->setText(*c.texto);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->text() != *c.texto) l->setText(*c.texto);
      if (l->alignment() != c.alineacion) l->setAlignment(c.alineacion);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      if (b->text() != *c.texto) b->setText(*c.texto);
      auto* m = qobject_cast<QCheckBox*>(w);
      if (c.conMarca && m != nullptr && m->checkState() != c.marca) m->setCheckState(c.marca);
    }
    if (auto* fr = qobject_cast<QFrame*>(w); fr != nullptr && fr->lineWidth() != c.grosor) fr->setLineWidth(c.grosor);
  }

  // The font back as the control had it: what it inherits, and of its own only what differs
  // from that (a font set whole would also keep, under a style sheet set later, what the control
  // would otherwise take from its container).
  static void PonFuente(QWidget* w, const Control& c) {
    w->setFont(QFont());
    if (!c.fuentePropia) return;
    const QFont heredada = w->font();
    if (heredada == c.fuente) return;
    QFont f;
    const QFont& x = c.fuente;
    if (x.families() != heredada.families()) f.setFamilies(x.families());
    if (x.pointSizeF() != heredada.pointSizeF() && x.pointSizeF() > 0) f.setPointSizeF(x.pointSizeF());
    if (x.pixelSize() != heredada.pixelSize() && x.pixelSize() > 0) f.setPixelSize(x.pixelSize());
    if (x.weight() != heredada.weight()) f.setWeight(x.weight());
    if (x.italic() != heredada.italic()) f.setItalic(x.italic());
    if (x.underline() != heredada.underline()) f.setUnderline(x.underline());
    if (x.strikeOut() != heredada.strikeOut()) f.setStrikeOut(x.strikeOut());
    if (x.capitalization() != heredada.capitalization()) f.setCapitalization(x.capitalization());
    if (x.stretch() != heredada.stretch()) f.setStretch(x.stretch());
    w->setFont(f);
  }

  Control ventana_;
  QString titulo_;
  std::vector<Control> controles_;
  std::vector<Pestanas> pestanas_;
};

void FrmMvVentasTotales::TomaEstadoInicial() { estadoInicial_ = std::make_shared<const EstadoControles>(*this); }

bool FrmMvVentasTotales::Reinicia() {
  if (isVisible() || Anidamiento > 0 || Aceptando) return false;
  // A window loaded without its first state taken (its load failed before) cannot be brought
  // back; one never loaded has its controls as they were built.
  if (Cargado && !estadoInicial_) return false;
  if (estadoInicial_) estadoInicial_->Restaura(*this);
  static_cast<VariablesTotales&>(*this) = VariablesTotales{};
  return true;
}

}  // namespace voucher
