#include "common/forms/widgets/ControlesQt.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <cmath>

#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"

namespace forms {

namespace {

// Positions to the nearest pixel; sizes to the next whole pixel, so that a size given as a
// minimum is never undercut.
int Pixeles(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(ui::kTwipsPorPixel))); }
int PixelesTamano(int twips) {
  return static_cast<int>(std::ceil(twips / static_cast<double>(ui::kTwipsPorPixel)));
}
int Twips(int pixeles) { return pixeles * ui::kTwipsPorPixel; }

bool EsNombreDeControl(const QWidget* w) {
  const QString nombre = w->objectName();
  return !nombre.isEmpty() && !nombre.startsWith(QLatin1String("qt_"));
}

GrillaPaginada* ComoGrilla(QWidget* w) { return dynamic_cast<GrillaPaginada*>(w); }

// Widgets whose children are parts of themselves, not controls of the window.
bool EsControlCerrado(QWidget* w) {
  return ComoGrilla(w) != nullptr || qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
         qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
         qobject_cast<QAbstractItemView*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
         qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QProgressBar*>(w) ||
         qobject_cast<QTabBar*>(w) || qobject_cast<QMenuBar*>(w) || qobject_cast<QStatusBar*>(w);
}

// The children of a widget in the window's order. A stack of pages (the pages of a tab
// control) raises the page it shows to the end of its children, so its pages are taken in
// their own order instead: the order never depends on the page in view.
QList<QWidget*> Hijos(QWidget* padre) {
  QList<QWidget*> hijos;
  if (auto* pila = qobject_cast<QStackedWidget*>(padre)) {
    for (int i = 0; i < pila->count(); ++i) hijos << pila->widget(i);
    for (QObject* hijo : padre->children()) {
      auto* w = qobject_cast<QWidget*>(hijo);
      if (w != nullptr && pila->indexOf(w) < 0) hijos << w;
    }
    return hijos;
  }
  for (QObject* hijo : padre->children()) {
    if (auto* w = qobject_cast<QWidget*>(hijo)) hijos << w;
  }
  return hijos;
}

void Recorre(QWidget* padre, std::vector<QWidget*>& controles) {
  for (QWidget* w : Hijos(padre)) {
    if (w->isWindow()) continue;
    if (EsNombreDeControl(w)) controles.push_back(w);
    if (!EsControlCerrado(w)) Recorre(w, controles);
  }
}

[[noreturn]] void FueraDeLista(const QString& propiedad) {
  throw vb::VbError(vb::ErrSubscriptOutOfRange, vb::ErrorText(vb::ErrSubscriptOutOfRange), propiedad);
}

// ---- adapters ------------------------------------------------------------------------------

class ControlQt : public ControlFormulario {
 public:
  ControlQt(QWidget* w, QString tipo) : w_(w), tipo_(std::move(tipo)) {}

  QString TipoObjeto() const override { return tipo_; }
  // Every element of a control array answers the array's name: an element whose widget is named
  // after its place ("TXTFIELDS(0)") gives the name without it.
  QString Nombre() const override {
    const QString nombre = W()->objectName();
    const std::optional<int> indice = Indice();
    if (!indice) return nombre;
    const QString sufijo = QLatin1Char('(') + QString::number(*indice) + QLatin1Char(')');
    return nombre.endsWith(sufijo) ? nombre.chopped(sufijo.size()) : nombre;
  }
  std::optional<int> Indice() const override {
    if (!util::EsElementoDeArreglo(W())) return std::nullopt;
    return W()->property("Index").toInt();
  }
  QString DataField() const override { return util::DataFieldDe(W()); }

 protected:
  QWidget* W() const {
    if (w_.isNull()) vb::Raise(vb::ErrObjectRequired, tipo_);
    return w_.data();
  }
  template <class T>
  T* Como() const {
    return static_cast<T*>(W());
  }

 private:
  QPointer<QWidget> w_;
  QString tipo_;
};

class CajaTexto : public ControlQt {
 public:
  using ControlQt::ControlQt;
  QString Text() const override { return Como<QLineEdit>()->text(); }
  void SetText(const QString& texto) override { Como<QLineEdit>()->setText(texto); }
  bool OcultaTexto() const override { return Como<QLineEdit>()->echoMode() != QLineEdit::Normal; }
};

class CajaTextoMultilinea : public ControlQt {
 public:
  using ControlQt::ControlQt;
  QString Text() const override { return Como<QPlainTextEdit>()->toPlainText(); }
  void SetText(const QString& texto) override { Como<QPlainTextEdit>()->setPlainText(texto); }
};

class Casilla : public ControlQt {
 public:
  using ControlQt::ControlQt;
  vb::Variant Value() const override {
    switch (Como<QCheckBox>()->checkState()) {
      case Qt::Checked: return vb::Variant(std::int16_t{1});
      case Qt::PartiallyChecked: return vb::Variant(std::int16_t{2});
      default: return vb::Variant(std::int16_t{0});
    }
  }
  void SetValue(const vb::Variant& valor) override {
    const int n = vb::CInt(valor);
    if (n < 0 || n > 2) ValorInvalido(QStringLiteral("Value"));
    Como<QCheckBox>()->setCheckState(n == 0 ? Qt::Unchecked : n == 1 ? Qt::Checked : Qt::PartiallyChecked);
  }
};

class Opcion : public ControlQt {
 public:
  using ControlQt::ControlQt;
  vb::Variant Value() const override { return vb::Variant(Como<QRadioButton>()->isChecked()); }
  void SetValue(const vb::Variant& valor) override {
    QRadioButton* b = Como<QRadioButton>();
    if (vb::CBool(valor)) {
      b->setChecked(true);
      return;
    }
    // An exclusive button cannot be cleared by itself in Qt; an option button can.
    const bool exclusivo = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(exclusivo);
  }
};

class Combo : public ControlQt {
 public:
  using ControlQt::ControlQt;
  int ListIndex() const override { return Como<QComboBox>()->currentIndex(); }
  void SetListIndex(int indice) override {
    QComboBox* c = Como<QComboBox>();
    if (indice < -1 || indice >= c->count()) ValorInvalido(QStringLiteral("ListIndex"));
    c->setCurrentIndex(indice);
  }
};

class Lista : public ControlQt {
 public:
  using ControlQt::ControlQt;
  int ListCount() const override { return Como<QListWidget>()->count(); }
  QString List(int indice) const override { return Item(indice, QStringLiteral("List"))->text(); }
  bool Selected(int indice) const override { return Item(indice, QStringLiteral("Selected"))->isSelected(); }

 private:
  QListWidgetItem* Item(int indice, const QString& propiedad) const {
    QListWidgetItem* item = Como<QListWidget>()->item(indice);
    if (item == nullptr) FueraDeLista(propiedad);
    return item;
  }
};

class VistaLista : public ControlQt {
 public:
  using ControlQt::ControlQt;
  bool CheckBoxes() const override { return W()->property("CheckBoxes").toBool(); }
  int ColumnHeaders() const override { return Cabecera()->count(); }
  QString ColumnHeaderText(int indice) const override {
    Verifica(indice);
    QAbstractItemModel* modelo = Como<QTreeView>()->model();
    return modelo ? modelo->headerData(indice, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
  }
  int ColumnHeaderWidth(int indice) const override {
    Verifica(indice);
    return Twips(Cabecera()->sectionSize(indice));
  }
  void SetColumnHeaderWidth(int indice, int twips) override {
    Verifica(indice);
    if (twips < 0) ValorInvalido(QStringLiteral("Width"));
    Cabecera()->resizeSection(indice, Pixeles(twips));
  }
  int ColumnHeaderPosition(int indice) const override {
    Verifica(indice);
    return Cabecera()->visualIndex(indice) + 1;
  }
  void SetColumnHeaderPosition(int indice, int posicion) override {
    Verifica(indice);
    QHeaderView* h = Cabecera();
    if (posicion < 1 || posicion > h->count()) ValorInvalido(QStringLiteral("Position"));
    h->moveSection(h->visualIndex(indice), posicion - 1);
  }

 private:
  QHeaderView* Cabecera() const { return Como<QTreeView>()->header(); }
  void Verifica(int indice) const {
    if (indice < 0 || indice >= Cabecera()->count()) FueraDeLista(QStringLiteral("ColumnHeaders"));
  }
};

class ControlGrilla : public ControlQt {
 public:
  ControlGrilla(QWidget* w, GrillaPaginada* grilla) : ControlQt(w, kTQDBGrid), grilla_(grilla) {}
  GrillaPaginada& Paginada() override {
    W();  // the widget must still be there
    return *grilla_;
  }

 private:
  GrillaPaginada* grilla_;
};

}  // namespace

QString TipoObjetoDe(const QWidget* widget) {
  auto* w = const_cast<QWidget*>(widget);
  if (w == nullptr) return QString();
  if (ComoGrilla(w)) return kTQDBGrid;
  if (qobject_cast<ui::FlexGridView*>(w)) return kMSFlexGrid;
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return kTextBox;
  if (qobject_cast<QCheckBox*>(w)) return kCheckBox;
  if (qobject_cast<QRadioButton*>(w)) return kOptionButton;
  if (qobject_cast<QComboBox*>(w)) return kComboBox;
  if (qobject_cast<QListWidget*>(w)) return kListBox;
  if (qobject_cast<QTreeView*>(w)) return kListView;
  if (qobject_cast<QLabel*>(w)) return QStringLiteral("Label");
  if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) return QStringLiteral("CommandButton");
  if (qobject_cast<QGroupBox*>(w) || qobject_cast<QFrame*>(w)) return QStringLiteral("Frame");
  return QString::fromLatin1(w->metaObject()->className());
}

std::unique_ptr<ControlFormulario> ControlDe(QWidget* w) {
  if (w == nullptr) return nullptr;
  if (GrillaPaginada* g = ComoGrilla(w)) return std::make_unique<ControlGrilla>(w, g);
  const QString tipo = TipoObjetoDe(w);
  if (qobject_cast<QLineEdit*>(w)) return std::make_unique<CajaTexto>(w, tipo);
  if (qobject_cast<QPlainTextEdit*>(w)) return std::make_unique<CajaTextoMultilinea>(w, tipo);
  if (qobject_cast<QCheckBox*>(w)) return std::make_unique<Casilla>(w, tipo);
  if (qobject_cast<QRadioButton*>(w)) return std::make_unique<Opcion>(w, tipo);
  if (qobject_cast<QComboBox*>(w)) return std::make_unique<Combo>(w, tipo);
  if (qobject_cast<QListWidget*>(w)) return std::make_unique<Lista>(w, tipo);
  if (qobject_cast<QTreeView*>(w)) return std::make_unique<VistaLista>(w, tipo);
  return std::make_unique<ControlQt>(w, tipo);
}

std::vector<QWidget*> ControlesDe(QWidget* ventana) {
  std::vector<QWidget*> controles;
  if (ventana != nullptr) Recorre(ventana, controles);
  return controles;
}

// ---- the window ----------------------------------------------------------------------------

VentanaQt::VentanaQt(QWidget* ventana) : ventana_(ventana) {}
VentanaQt::~VentanaQt() = default;

QWidget& VentanaQt::W() const {
  if (ventana_.isNull()) vb::Raise(vb::ErrObjectRequired, QStringLiteral("Form"));
  return *ventana_;
}

QString VentanaQt::Nombre() const { return W().objectName(); }

std::vector<ControlFormulario*> VentanaQt::Controles() {
  std::vector<ControlFormulario*> lista;
  for (QWidget* w : ControlesDe(&W())) {
    // A widget keeps its adapter for the life of this object, so that the pointers handed out
    // by an earlier call stay valid.
    auto& adaptador = porWidget_[w];
    if (adaptador == nullptr || adaptador->widget != w) {
      controles_.push_back({QPointer<QWidget>(w), ControlDe(w)});
      adaptador = &controles_.back();
    }
    lista.push_back(adaptador->control.get());
  }
  return lista;
}

int VentanaQt::Top() const { return Twips(W().y()); }
int VentanaQt::Left() const { return Twips(W().x()); }
int VentanaQt::Width() const { return Twips(W().width()); }
int VentanaQt::Height() const { return Twips(W().height()); }
void VentanaQt::SetTop(int twips) { W().move(W().x(), Pixeles(twips)); }
void VentanaQt::SetLeft(int twips) { W().move(Pixeles(twips), W().y()); }
void VentanaQt::SetWidth(int twips) { W().resize(PixelesTamano(twips), W().height()); }
void VentanaQt::SetHeight(int twips) { W().resize(W().width(), PixelesTamano(twips)); }

int VentanaQt::BorderStyle() const {
  const QWidget& w = W();
  const QVariant declarado = w.property("BorderStyle");
  if (declarado.isValid()) return declarado.toInt();
  const Qt::WindowFlags flags = w.windowFlags();
  if (flags.testFlag(Qt::FramelessWindowHint)) return vbBSNone;
  const bool herramienta = w.windowType() == Qt::Tool;
  const bool fija = (w.minimumSize() == w.maximumSize()) || flags.testFlag(Qt::MSWindowsFixedSizeDialogHint);
  if (fija) {
    if (herramienta) return vbFixedToolWindow;
    return qobject_cast<const QDialog*>(&w) ? vbFixedDialog : vbFixedSingle;
  }
  return herramienta ? vbSizableToolWindow : vbSizable;
}

namespace {
QRect Pantalla(const QWidget& w) {
  const QScreen* s = w.screen();
  if (s == nullptr) s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1024, 768);
}
}  // namespace

int VentanaQt::AnchoPantalla() const { return Twips(Pantalla(W()).width()); }
int VentanaQt::AltoPantalla() const { return Twips(Pantalla(W()).height()); }

}  // namespace forms
