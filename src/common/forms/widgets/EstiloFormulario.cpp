#include "common/forms/widgets/EstiloFormulario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMetaObject>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "common/forms/ServiciosFormularios.h"
#include "common/forms/widgets/Cartel.h"
#include "data/DB_Dll.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"

namespace forms {

namespace {

using ui::OleColor;
using ui::RGB;

QColor Qt_(OleColor c) { return ui::ColorQt(c); }
OleColor Ole(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Whether the object's class, or one it derives from, has this name (without namespace).
bool EsDeClase(const QObject* o, const char* nombre) {
  const QLatin1String buscado(nombre);
  for (const QMetaObject* m = o->metaObject(); m; m = m->superClass()) {
    QLatin1String n(m->className());
    const qsizetype p = n.lastIndexOf(QLatin1String("::"));
    if (p >= 0) n = n.sliced(p + 2);
    if (n.compare(buscado, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

enum class Tipo { Otro, Boton, Etiqueta, Texto, Casilla, Opcion, Combo, Lista, SSTab, ListView, Grilla, Marco, Barra };

Tipo TipoDe(const QWidget* w) {
  if (EsDeClase(w, "UtilTql")) return Tipo::Barra;
  if (qobject_cast<const ui::FlexGridView*>(w)) return Tipo::Grilla;
  if (EsDeClase(w, "ListView")) return Tipo::ListView;
  if (qobject_cast<const QPushButton*>(w)) return Tipo::Boton;
  if (qobject_cast<const QLabel*>(w)) return Tipo::Etiqueta;
  if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) {
    // A combo box's own edit line is the combo's.
    if (qobject_cast<const QComboBox*>(w->parentWidget())) return Tipo::Otro;
    return Tipo::Texto;
  }
  if (qobject_cast<const QCheckBox*>(w)) return Tipo::Casilla;
  if (qobject_cast<const QRadioButton*>(w)) return Tipo::Opcion;
  if (qobject_cast<const QComboBox*>(w)) return Tipo::Combo;
  if (qobject_cast<const QListView*>(w)) return Tipo::Lista;
  if (qobject_cast<const QTabWidget*>(w)) return Tipo::SSTab;
  if (qobject_cast<const QGroupBox*>(w)) return Tipo::Marco;
  return Tipo::Otro;
}

void Color(QWidget* w, QPalette::ColorRole rol, OleColor c) {
  QPalette p = w->palette();
  p.setColor(rol, Qt_(c));
  w->setPalette(p);
}

QColor ColorDe(const QWidget* w, QPalette::ColorRole rol) { return w->palette().color(rol); }

void ReglaFuente(QWidget* w, Tipo t, const AjustesEstilo& a) {
  switch (t) {
    case Tipo::Boton:
    case Tipo::Etiqueta:
    case Tipo::Texto:
    case Tipo::Casilla:
    case Tipo::Opcion:
    case Tipo::Combo:
    case Tipo::Lista:
    case Tipo::SSTab:
    case Tipo::ListView:
    case Tipo::Grilla:
    case Tipo::Marco: break;
    default: return;
  }
  QFont f = w->font();
  if (f.family().compare(QLatin1String("Marlett"), Qt::CaseInsensitive) == 0) return;
  if (f.pointSizeF() > 12) return;
  f.setFamily(a.fuente);
  f.setPointSizeF(a.tamano);
  if (auto* g = qobject_cast<ui::FlexGridView*>(w)) {
    ui::FlexGrid& d = g->Grid();
    // A grid that draws shows its own face and size as soon as they change, which sets the
    // view's font to that face and size: the font set here first would only be replaced.
    if (!d.Redraw() || (d.FontName() == a.fuente && d.FontSize() == a.tamano)) w->setFont(f);
    d.SetFontName(a.fuente);
    d.SetFontSize(a.tamano);
    return;
  }
  w->setFont(f);
}

// A control's colours, gathered and set on it at once: each change of a palette goes down to
// every control inside, so that two roles set one after the other would send it twice.
class Colores {
 public:
  explicit Colores(QWidget* w) : w_(w), p_(w->palette()) {}
  Colores(const Colores&) = delete;
  Colores& operator=(const Colores&) = delete;
  ~Colores() {
    if (cambio_) w_->setPalette(p_);
  }
  void Pon(QPalette::ColorRole rol, OleColor c) {
    p_.setColor(rol, Qt_(c));
    cambio_ = true;
  }
  // An entry's colour while it can be typed in (active or not): a disabled entry keeps the look
  // of a disabled one, so that a box the program locked does not look open.
  void Entrada(QPalette::ColorRole rol, OleColor c) {
    p_.setColor(QPalette::Active, rol, Qt_(c));
    p_.setColor(QPalette::Inactive, rol, Qt_(c));
    cambio_ = true;
  }

 private:
  QWidget* w_;
  QPalette p_;
  bool cambio_ = false;
};

void ReglaColor(QWidget* w, Tipo t, const Paleta& pal) {
  const OleColor caraBoton = ui::vbButtonFace;
  switch (t) {
    case Tipo::Etiqueta: {
      const QString n = w->objectName();
      for (const char* fija : {"LblDescAux", "LblTotal", "LblVuelto"}) {
        if (n.compare(QLatin1String(fija), Qt::CaseInsensitive) == 0) return;
      }
      const bool blanco = Ole(ColorDe(w, QPalette::WindowText)) == ui::vbWhite;
      Colores c(w);
      if (!blanco) {
        c.Pon(QPalette::WindowText, pal.texto);
        w->setAutoFillBackground(false);
      } else if (w->autoFillBackground()) {
        c.Pon(QPalette::WindowText, EsColorOscuro(Ole(ColorDe(w, QPalette::Window))) ? ui::vbWhite : ui::vbBlack);
      } else {
        c.Pon(QPalette::Window, ui::vbBlack);
        w->setAutoFillBackground(true);
        c.Pon(QPalette::WindowText, ui::vbWhite);
      }
      return;
    }
    case Tipo::Marco: {
      Colores c(w);
      c.Pon(QPalette::Window, EstaEnSSTab(w) ? caraBoton : pal.fondoFormulario);
      w->setAutoFillBackground(true);
      c.Pon(QPalette::WindowText, pal.textoMarco);
      return;
    }
    case Tipo::Texto: {
      // A text box keeps its colours only when its design gave it a white background; the
      // default background is the system's window colour.
      const bool blancoPropio =
          w->testAttribute(Qt::WA_SetPalette) && Ole(ColorDe(w, QPalette::Base)) == ui::vbWhite;
      if (!blancoPropio) {
        Colores c(w);
        c.Entrada(QPalette::Base, pal.fondoEntrada);
        c.Entrada(QPalette::Text, pal.texto);
      }
      if (auto* e = qobject_cast<QLineEdit*>(w)) e->setFrame(true);
      return;
    }
    case Tipo::Combo:
    case Tipo::Lista:
    case Tipo::ListView: {
      Colores c(w);
      c.Entrada(QPalette::Base, pal.fondoEntrada);
      c.Entrada(QPalette::Text, pal.texto);
      return;
    }
    case Tipo::Casilla:
    case Tipo::Opcion: {
      Colores c(w);
      c.Pon(QPalette::Window, EstaEnSSTab(w) ? caraBoton : pal.fondoFormulario);
      c.Pon(QPalette::WindowText, pal.texto);
      return;
    }
    case Tipo::Boton: {
      OleColor fondo = pal.boton;
      switch (ClasificaBoton(w)) {
        case 1: fondo = MezclaColores(pal.boton, RGB(46, 160, 67), 0.55f); break;
        case 2: fondo = MezclaColores(pal.boton, RGB(196, 57, 57), 0.55f); break;
        default: break;
      }
      {
        Colores c(w);
        c.Pon(QPalette::Button, fondo);
        c.Pon(QPalette::ButtonText, EsColorOscuro(fondo) ? ui::vbWhite : ui::vbBlack);
      }
      if (auto* b = qobject_cast<QPushButton*>(w)) b->setFlat(false);
      return;
    }
    case Tipo::SSTab: {
      Colores c(w);
      c.Pon(QPalette::Window, caraBoton);
      c.Pon(QPalette::WindowText, pal.texto);
      return;
    }
    case Tipo::Grilla: {
      ui::FlexGrid& g = static_cast<ui::FlexGridView*>(w)->Grid();
      g.SetBackColor(pal.fondoEntrada);
      g.SetBackColorFixed(pal.fondoFijo);
      g.SetForeColor(pal.texto);
      g.SetForeColorFixed(pal.texto);
      g.SetGridColor(pal.lineas);
      g.SetGridColorFixed(pal.lineasFijas);
      return;
    }
    default: return;
  }
}

// A grid tells its views of each change of its look (each one lays the views out anew and sends
// their font and palette down to their parts): while one of these lives, the grid's font and
// colours change silently, and its views are told once at the end when any of them changed.
class AspectoDeGrilla {
 public:
  explicit AspectoDeGrilla(ui::FlexGrid& g) : g_(g), antes_(Aspecto(g)), silencio_(&g) {}
  AspectoDeGrilla(const AspectoDeGrilla&) = delete;
  AspectoDeGrilla& operator=(const AspectoDeGrilla&) = delete;
  ~AspectoDeGrilla() {
    silencio_.unblock();
    if (g_.Redraw() && Aspecto(g_) != antes_) emit g_.AspectoCambiado();
  }

 private:
  // What the pass sets on a grid.
  static std::tuple<QString, double, OleColor, OleColor, OleColor, OleColor, OleColor, OleColor> Aspecto(const ui::FlexGrid& g) {
    return {g.FontName(),      g.FontSize(),       g.BackColor(), g.BackColorFixed(),
            g.ForeColor(),     g.ForeColorFixed(), g.GridColor(), g.GridColorFixed()};
  }
  ui::FlexGrid& g_;
  const decltype(Aspecto(std::declval<ui::FlexGrid&>())) antes_;
  QSignalBlocker silencio_;
};

// The program's icon: drawn once, a document with the suite's blue band.
QIcon IconoPrograma() {
  QPixmap p(64, 64);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing, true);
  g.setBrush(QColor(20, 78, 170));
  g.setPen(Qt::NoPen);
  g.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
  g.setBrush(Qt::white);
  g.drawRect(QRectF(16, 14, 32, 36));
  g.setPen(QPen(QColor(20, 78, 170), 3));
  for (int y : {22, 30, 38}) g.drawLine(22, y, 42, y);
  g.end();
  return QIcon(p);
}

}  // namespace

Paleta PaletaDeEstilo(int estilo) {
  switch (estilo) {
    case 0:
      return {RGB(239, 245, 250), RGB(214, 228, 240), RGB(255, 255, 255), RGB(34, 48, 62),
              RGB(78, 94, 110),   RGB(216, 229, 242), RGB(210, 222, 234), RGB(184, 202, 218)};
    case 1:
      return {RGB(205, 208, 211), RGB(184, 188, 192), RGB(242, 243, 244), RGB(0, 0, 0),
              RGB(20, 20, 20),    RGB(218, 220, 222), RGB(198, 202, 206), RGB(170, 176, 182)};
    case 2:
      return {RGB(242, 241, 225), RGB(220, 218, 200), RGB(255, 255, 244), RGB(58, 56, 46),
              RGB(95, 92, 76),    RGB(224, 221, 205), RGB(212, 208, 188), RGB(188, 184, 164)};
    case 3:
      return {RGB(238, 238, 244), RGB(222, 222, 232), RGB(255, 255, 255), RGB(48, 48, 62),
              RGB(86, 86, 104),   RGB(220, 220, 232), RGB(210, 210, 222), RGB(188, 188, 206)};
    case 4:
      return {RGB(235, 236, 238), RGB(218, 220, 222), RGB(255, 255, 255), RGB(42, 44, 46),
              RGB(88, 90, 92),    RGB(218, 221, 224), RGB(210, 212, 214), RGB(188, 192, 196)};
    default:
      return {RGB(244, 245, 247), RGB(232, 235, 239), RGB(255, 255, 255), RGB(38, 42, 46),
              RGB(86, 90, 96),    RGB(224, 229, 234), RGB(214, 219, 224), RGB(190, 198, 206)};
  }
}

int TemaBarraSegunEstilo(int estilo) {
  switch (estilo) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    default: return 2;
  }
}

OleColor MezclaColores(OleColor base, OleColor destino, float factor) {
  auto canal = [factor](int b, int d) {
    const float v = static_cast<float>(b) + factor * static_cast<float>(d - b);
    return static_cast<int>(vb::RoundHalfEven(static_cast<double>(v)));
  };
  return RGB(canal(ui::Rojo(base), ui::Rojo(destino)), canal(ui::Verde(base), ui::Verde(destino)),
             canal(ui::Azul(base), ui::Azul(destino)));
}

bool EsColorOscuro(OleColor c) {
  const float brillo = 0.299f * static_cast<float>(ui::Rojo(c)) + 0.587f * static_cast<float>(ui::Verde(c)) +
                       0.114f * static_cast<float>(ui::Azul(c));
  return brillo < 140.0f;
}

int ClasificaBoton(const QObject* objeto) {
  const auto* boton = qobject_cast<const QPushButton*>(objeto);
  if (!boton) return 0;
  if (boton->property("Cancel").toBool()) return 2;
  if (boton->isDefault() || boton->property("Default").toBool()) return 1;
  const QString c = boton->text().toUpper();
  for (const char* p : {"ACEPTAR", "CARGAR", "GUARDAR", "GRABAR", "CONFIRMAR", "CONECTAR"}) {
    if (c.contains(QLatin1String(p))) return 1;
  }
  for (const char* p : {"CANCELAR", "BORRAR", "ELIMINAR", "SALIR", "CERRAR"}) {
    if (c.contains(QLatin1String(p))) return 2;
  }
  return 0;
}

bool EstaEnSSTab(const QWidget* control) {
  if (!control) return false;
  const QWidget* c = control->parentWidget();
  for (int nivel = 0; c && nivel < 15; ++nivel) {
    if (c == control->window()) return false;
    if (qobject_cast<const QTabWidget*>(c)) return true;
    c = c->parentWidget();
  }
  return false;
}

AjustesEstilo LeeAjustesEstilo() {
  QString base;
  {
    const QString cuenta = util::UsuarioWindows().toUpper();
    QString bd;
    if (data::SesionDatos::Actual().HayDbDllPrincipal()) bd = data::SesionDatos::Actual().DbDllPrincipal().gDBName;
    base = cuenta + QLatin1Char('_') + bd.toUpper();
  }
  const QString ini = QStringLiteral("KV000pr.INI");
  AjustesEstilo a;
  a.fuente = util::LeeIni(ini, base + QStringLiteral("Font"), QStringLiteral("Font"), QStringLiteral("Segoe UI")).trimmed();
  if (a.fuente.isEmpty()) a.fuente = QStringLiteral("Segoe UI");
  const double tam = vb::Val(util::LeeIni(ini, base + QStringLiteral("FontSize"), QStringLiteral("FontSize"),
                                          QStringLiteral("9"))
                                 .trimmed());
  a.tamano = tam > 0 ? tam : 9;
  int& guardado = ServiciosFormularios::Actual().estiloGuardado;
  try {
    const QString s = util::LeeIni(ini, base + QStringLiteral("Styles"), QStringLiteral("Styles"), QStringLiteral("4"));
    guardado = static_cast<int>(vb::RoundHalfEven(vb::Val(s.trimmed())));
  } catch (const std::exception&) {
    // A style that cannot be read: the one read last stays.
  }
  a.estilo = guardado;
  return a;
}

void AplicarEstiloFormulario(QWidget* ventana) {
  if (!ventana) return;
  const AjustesEstilo a = LeeAjustesEstilo();
  const Paleta pal = PaletaDeEstilo(a.estilo);
  const int tema = TemaBarraSegunEstilo(a.estilo);
  try {
    data::ServiciosDatos::Actual().Generales().MuestraEstadoInicio(QStringLiteral("Aplicando estilo liviano..."), false);
  } catch (const std::exception&) {
    // The status text is a courtesy; the look goes on.
  }
  // The pending events run; the windows repaint only when the last repaint was long enough ago.
  // The window being styled is not on screen yet, and shows (with what the others changed
  // meanwhile) once it is ready: a repaint here would only show the others once more.
  ui::DoEvents();
  Color(ventana, QPalette::Window, pal.fondoFormulario);
  ventana->setAutoFillBackground(true);
  const QList<QWidget*> controles = ventana->findChildren<QWidget*>();
  std::vector<Tipo> tipos;
  tipos.reserve(static_cast<size_t>(controles.size()));
  std::vector<std::unique_ptr<AspectoDeGrilla>> grillas;
  for (QWidget* w : controles) {
    tipos.push_back(TipoDe(w));
    if (tipos.back() == Tipo::Grilla) grillas.push_back(std::make_unique<AspectoDeGrilla>(static_cast<ui::FlexGridView*>(w)->Grid()));
  }
  // The fonts from the innermost control out: a control's font reaches the controls inside it
  // that have none of their own, so that a container set before them would send each of them one
  // font change more (each a new layout), for the same final fonts.
  for (qsizetype i = controles.size() - 1; i >= 0; --i) ReglaFuente(controles[i], tipos[static_cast<size_t>(i)], a);
  // The colours from the outside in: a control takes its colours over those it inherits.
  std::vector<QWidget*> barras;
  for (qsizetype i = 0; i < controles.size(); ++i) {
    QWidget* w = controles[i];
    const Tipo t = tipos[static_cast<size_t>(i)];
    if (t == Tipo::Barra) barras.push_back(w);
    ReglaColor(w, t, pal);
  }
  grillas.clear();
  for (QWidget* w : barras) {
    w->setProperty("Theme", tema);
    QMetaObject::invokeMethod(w, "ApplyColorStyle", Qt::DirectConnection, Q_ARG(int, tema));
  }
}

void AsignaIconoFormulario(QWidget* ventana) {
  if (ventana) {
    ventana->setWindowIcon(IconoPrograma());
    if (ventana->windowIcon().isNull()) {
      const QString archivo = QDir::current().filePath(QStringLiteral("tarquel.ico"));
      if (QFileInfo::exists(archivo)) ventana->setWindowIcon(QIcon(archivo));
    }
  }
  ui::DoEvents();
}

void ConfigurarFlexGridModern(ui::FlexGridView& vista) {
  ui::FlexGrid& g = vista.Grid();
  g.SetAppearance(0);
  g.SetBorderStyle(0);
  g.SetFontName(QStringLiteral("Segoe UI"));
  g.SetFontSize(9);
  g.SetGridLines(ui::flexGridFlat);
  g.SetGridLinesFixed(ui::flexGridFlat);
  g.SetGridColor(RGB(220, 220, 220));
  g.SetGridColorFixed(RGB(180, 180, 180));
  g.SetBackColor(RGB(250, 250, 250));
  g.SetBackColorFixed(RGB(230, 230, 230));
  g.SetForeColorFixed(ui::vbBlack);
  g.SetFixedRows(1);
  g.SetRow(0);
  g.SetCol(0);
  g.SetColSel(g.Cols() - 1);
  g.SetCellFontBold(true);
  g.SetCellAlignment(4);
  g.SetSelectionMode(ui::flexSelectionFree);
  g.SetFocusRect(ui::flexFocusNone);
  g.SetHighLight(ui::flexHighlightAlways);
  g.SetRowHeightMin(310);
  g.SetBackColorSel(RGB(200, 220, 255));
  g.SetForeColorSel(ui::vbBlack);
  if (g.Rows() > g.FixedRows()) {
    g.SetRow(g.FixedRows());
    g.SetCol(0);
    g.SetColSel(0);
  }
}

void DibujaPorcentaje(QLabel& caja, double porcentaje, OleColor color, const QString& texto) {
  QPixmap lienzo(caja.size().isEmpty() ? QSize(200, 20) : caja.size());
  lienzo.fill(caja.palette().color(QPalette::Window));
  const QString numero = porcentaje == 0 ? QString() : QString::number(static_cast<long long>(std::llround(porcentaje)));
  const QString leyenda = texto + QLatin1Char(' ') + numero + QLatin1Char('%');
  QPainter p(&lienzo);
  p.setPen(caja.palette().color(QPalette::WindowText));
  p.setFont(caja.font());
  p.drawText(lienzo.rect(), Qt::AlignCenter, leyenda);
  // The bar inverts what lies under it, so the caption shows inverted where it covers it.
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  const int ancho = static_cast<int>(std::lround(lienzo.width() * std::clamp(porcentaje, 0.0, 100.0) / 100.0));
  p.fillRect(QRect(0, 0, ancho, lienzo.height()), ui::ColorQt(color));
  p.end();
  caja.setPixmap(lienzo);
  caja.setProperty("Caption", leyenda);
  caja.repaint();
}

void RegistraVentanasComunes() {
  data::ServiciosDatos& s = data::ServiciosDatos::Actual();
  s.estiloVentana = [](QObject* v) { AplicarEstiloFormulario(qobject_cast<QWidget*>(v)); };
  s.iconoVentana = [](QObject* v) { AsignaIconoFormulario(qobject_cast<QWidget*>(v)); };
  s.fabricaCartel = [] { return std::unique_ptr<data::Cartel>(std::make_unique<Dll_Display>()); };
}

}  // namespace forms
