#include "controls/UtilTqlModelo.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "controls/ModUtilTqlBar.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Ini.h"

namespace controls {

namespace {

using ui::RGB;

struct Fila {
  const char* tag;
  const char* caption;
  const char* tooltip;
};

constexpr Fila kCatalogo[19] = {
    {"NUEVO", "Nuevo", "Crear nuevo"},
    {"BORRAR", "Borrar", "Borrar actual"},
    {"REPORTE", "Reporte", "Abrir reportes / impresiones"},
    {"CONSULTAR", "Consultar", "Consultar"},
    {"PLANILLA", "Planilla", "Abrir planilla"},
    {"CANCELAR", "Cancelar", "Cancelar edicion en curso"},
    {"GRABAR", "Grabar", "Grabar cambios"},
    {"CERRAR", "Cerrar", "Cerrar formulario"},
    {"CLIENTE", "Cliente", "Seleccionar cliente"},
    {"PEDIDO", "Pedido", "Facturar desde pedido"},
    {"REMITO", "Remito", "Facturar desde remito"},
    {"CAJERO", "Caja", "Opciones de caja"},
    {"UNIDADNEGOCIO", "Unidad de Negocio", "Unidad de negocio"},
    {"IMPORTAR", "Importar", "Importar datos"},
    {"PROCESARIA", "Procesar con I.A.", "Procesar con inteligencia artificial"},
    {"PANTALLA", "Pantalla", "Enviar a pantalla"},
    {"IMPRESORA", "Impresora", "Imprimir"},
    {"COMPARTIR", "Compartir", "Compartir"},
    {"AJUSTES", "Ajustes", "Ajustes"},
};

constexpr Fila kReportes[5] = {
    {"PANTALLA", "Pantalla", "Enviar a pantalla"},
    {"IMPRESORA", "Impresora", "Imprimir"},
    {"CONSULTAR", "Consultar", "Consultar"},
    {"COMPARTIR", "Compartir", "Compartir"},
    {"CERRAR", "Cerrar", "Cerrar formulario"},
};

struct Prefijo {
  const char* prefijo;
  const char* tag;
  bool guardado;  // kept in the stored properties
};

constexpr Prefijo kPrefijos[24] = {
    {"Nuevo", "NUEVO", true},       {"Borrar", "BORRAR", true},
    {"Reporte", "REPORTE", true},   {"Consulta", "CONSULTAR", false},
    {"consultar", "CONSULTAR", true}, {"Planilla", "PLANILLA", true},
    {"Cancelar", "CANCELAR", true}, {"Grabar", "GRABAR", true},
    {"Cerrar", "CERRAR", true},     {"Cliente", "CLIENTE", true},
    {"Pedido", "PEDIDO", true},     {"Remito", "REMITO", true},
    {"Cajero", "CAJERO", true},     {"Caja", "CAJA", true},
    {"UnidadNegocio", "UNIDADNEGOCIO", true}, {"Importar", "IMPORTAR", true},
    {"ProcesarIA", "PROCESARIA", true}, {"Pantalla", "PANTALLA", true},
    {"Impresora", "IMPRESORA", true}, {"Compartir", "COMPARTIR", true},
    {"Ajustes", "AJUSTES", true},   {"Cambiar", "CAMBIAR", true},
    {"Change", "CHANGE", true},     {"Caus", "CAUS", true},
};

struct Colores {
  OleColor normal, activo, barra;
};

constexpr Colores kEstilos[6] = {
    {0, 0, 0},
    {RGB(96, 138, 204), RGB(20, 78, 170), RGB(170, 205, 245)},
    {RGB(42, 42, 42), RGB(59, 59, 59), RGB(204, 204, 204)},
    {RGB(160, 155, 135), RGB(130, 125, 105), RGB(70, 70, 70)},
    {RGB(135, 133, 150), RGB(105, 103, 125), RGB(35, 75, 150)},
    {RGB(122, 122, 122), RGB(88, 88, 88), RGB(212, 212, 212)},
};

QString Clave(const QString& tag) { return tag.trimmed().toUpper(); }

QString ConBarra(const QString& carpeta) {
  const QString c = carpeta.trimmed();
  if (c.isEmpty()) return QString();
  return c.endsWith(QLatin1Char('\\')) || c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('\\');
}

bool ExisteCarpeta(const QString& carpeta) {
  if (carpeta.trimmed().isEmpty()) return false;
  return QFileInfo(vb::ResolvePathIgnoringCase(ConBarra(carpeta))).isDir();
}

const Prefijo* BuscaPrefijo(const QString& prefijo) {
  for (const Prefijo& p : kPrefijos) {
    if (QLatin1String(p.prefijo) == prefijo) return &p;
  }
  for (const Prefijo& p : kPrefijos) {
    if (prefijo.compare(QLatin1String(p.prefijo), Qt::CaseInsensitive) == 0) return &p;
  }
  return nullptr;
}

// Blanks as non-breaking spaces, so that a fitted caption never breaks.
QString SinCortes(const QString& t) {
  QString r = t;
  r.replace(QLatin1Char(' '), QChar(160));
  return r;
}

}  // namespace

UtilTqlModelo::UtilTqlModelo() = default;
UtilTqlModelo::~UtilTqlModelo() = default;

// ---- start ------------------------------------------------------------------------------------

void UtilTqlModelo::InitProperties() {
  // The control's Initialize event.
  EnsureCapacity(18);
  ApplyIniFont();
  RefreshLayout();
  // A new instance.
  itemHeight_ = 520;
  topOffset_ = 10;
  itemGap_ = 0;
  horizontalStartPad_ = 120;
  horizontalGap_ = 120;
  groupGap_ = 0;
  groupBreakAfterTag_.clear();
  iconPx_ = 42;
  iconSize_ = PixelsToTwips(42);
  showCaptions_ = true;
  soloTitulo_ = false;
  horizontal_ = false;
  autoOrientacion_ = true;
  activeIndex_ = -1;
  hoverIndex_ = -1;
  styleNumber_ = NormalizeStyle(ContextStyle());
  ApplyColorStyle(styleNumber_);
  imageFolder_.clear();
  debugMode_ = false;
  vsCodeStyle_ = false;
  barEnabled_ = true;
  impresoraCheckable_ = true;
  impresoraChecked_ = false;
  compartirCheckable_ = false;
  compartirChecked_ = false;
  LoadDefaultItems();
}

// ---- storage ----------------------------------------------------------------------------------

void UtilTqlModelo::ResetSlot(int i) {
  if (i < 0 || i >= static_cast<int>(items_.size())) return;
  items_[static_cast<size_t>(i)] = BarItem{};
}

void UtilTqlModelo::EnsureCapacity(int n) {
  if (n < 0) return;
  if (itemCapacity_ <= 0 && items_.empty()) {
    itemCapacity_ = std::max(n, 18);
    items_.assign(static_cast<size_t>(itemCapacity_) + 1, BarItem{});
  } else if (n > itemCapacity_) {
    int c = itemCapacity_;
    while (c < n) c = 2 * c + 1;
    items_.resize(static_cast<size_t>(c) + 1, BarItem{});
    itemCapacity_ = c;
  } else {
    return;
  }
  EnsureControls(n);
}

void UtilTqlModelo::EnsureControls(int n) {
  if (n < 0) n = 18;
  if (n < loadedPartsUpper_) return;
  if (static_cast<int>(vistas_.size()) < n + 1) {
    vistas_.resize(static_cast<size_t>(n) + 1);
    savedCaptions_.resize(static_cast<size_t>(n) + 1);
  }
  for (int i = 0; i <= n; ++i) HideItem(i);
  if (baseFontSize_ <= 0) baseFontSize_ = 8.25;
  if (baseAlignment_ == 0) baseAlignment_ = 2;
  loadedPartsUpper_ = n;
}

QString UtilTqlModelo::SavedCaption(int i) const {
  if (i < 0 || i >= static_cast<int>(savedCaptions_.size())) return QString();
  return savedCaptions_[static_cast<size_t>(i)];
}

// ---- look-up and check model ------------------------------------------------------------------

int UtilTqlModelo::FindItem(const QString& BTag) const {
  const QString k = Clave(BTag);
  if (k.isEmpty()) return -1;
  for (int i = 0; i < itemCount_; ++i) {
    if (items_[static_cast<size_t>(i)].Tag.toUpper() == k) return i;
  }
  return -1;
}

bool UtilTqlModelo::IsCheckableAt(int i) const {
  if (i < 0 || i >= itemCount_) return false;
  const QString t = Item(i).Tag.toUpper();
  if (t == QLatin1String("IMPRESORA")) return impresoraCheckable_;
  if (t == QLatin1String("COMPARTIR")) return compartirCheckable_;
  return Item(i).Checkable;
}

bool UtilTqlModelo::IsCheckedAt(int i) const {
  if (i < 0 || i >= itemCount_) return false;
  const QString t = Item(i).Tag.toUpper();
  if (t == QLatin1String("IMPRESORA")) return impresoraChecked_;
  if (t == QLatin1String("COMPARTIR")) return compartirChecked_;
  return Item(i).Checked;
}

void UtilTqlModelo::SetCheckedAt(int i, bool v) {
  if (i < 0 || i >= itemCount_) return;
  const QString t = Item(i).Tag.toUpper();
  if (t == QLatin1String("IMPRESORA")) {
    impresoraChecked_ = v;
  } else if (t == QLatin1String("COMPARTIR")) {
    compartirChecked_ = v;
  } else {
    items_[static_cast<size_t>(i)].Checked = v;
  }
}

// ---- items ------------------------------------------------------------------------------------

void UtilTqlModelo::ClearItems() {
  for (int i = 0; i <= itemCapacity_; ++i) ResetSlot(i);
  itemCount_ = 0;
  activeIndex_ = -1;
  hoverIndex_ = -1;
  RefreshLayout();
}

bool UtilTqlModelo::AddItem(const QString& BTag, const QString& BCaption, const QString& BToolTip, bool bCheckable) {
  const QString tag = BTag.trimmed();
  if (tag.isEmpty()) return false;
  int i = FindItem(tag);
  const bool nuevo = i < 0;
  if (nuevo) {
    EnsureCapacity(itemCount_);
    i = itemCount_;
    ++itemCount_;
    EnsureControls(i);
  }
  BarItem& it = items_[static_cast<size_t>(i)];
  it.Tag = tag;
  it.Caption = BCaption;
  it.ToolTip = BToolTip.trimmed().isEmpty() ? BCaption : BToolTip;
  it.Visible = true;
  if (nuevo) it.Enabled = true;
  const QString carpeta = ResolveImageFolder();
  if (!carpeta.isEmpty()) {
    RecomputeIconFiles(i, carpeta);
    LoadItemIcon(i);
  } else {
    it.IconFile.clear();
    it.IconOverFile.clear();
    it.IconDisFile.clear();
    it.HasIconFile = false;
  }
  RefreshLayout();
  SetItemCheckable(it.Tag, bCheckable);
  return true;
}

bool UtilTqlModelo::SetItemIcon(const QString&, const QString&) { return false; }

void UtilTqlModelo::SetItemBadge(const QString& BTag, int nCount) {
  const int i = FindItem(BTag);
  if (i < 0) return;
  items_[static_cast<size_t>(i)].BadgeCount = std::max(nCount, 0);
  RepaintItem(i);
}

void UtilTqlModelo::SetItemAttention(const QString& BTag, bool bAttention, OleColor nColor) {
  const int i = FindItem(BTag);
  if (i < 0) return;
  items_[static_cast<size_t>(i)].Attention = bAttention;
  if (nColor != static_cast<OleColor>(-1)) items_[static_cast<size_t>(i)].AttentionColor = nColor;
  RepaintItem(i);
}

bool UtilTqlModelo::ItemAttention(const QString& BTag) const {
  const int i = FindItem(BTag);
  return i >= 0 && Item(i).Attention;
}

void UtilTqlModelo::SetItemVisible(const QString& BTag, bool bVisible) {
  const int i = FindItem(BTag);
  if (i < 0 || Item(i).Visible == bVisible) return;
  items_[static_cast<size_t>(i)].Visible = bVisible;
  if (bVisible) {
    ReloadItemIcons(i);
  } else if (activeIndex_ == i) {
    activeIndex_ = -1;
  }
  RefreshLayout();
}

bool UtilTqlModelo::ItemVisible(const QString& BTag) const {
  const int i = FindItem(BTag);
  return i >= 0 && Item(i).Visible;
}

void UtilTqlModelo::SetItemEnabled(const QString& BTag, bool bEnabled) {
  const int i = FindItem(BTag);
  if (i < 0 || Item(i).Enabled == bEnabled) return;
  items_[static_cast<size_t>(i)].Enabled = bEnabled;
  if (!bEnabled) {
    if (activeIndex_ == i) activeIndex_ = -1;
    if (hoverIndex_ == i) hoverIndex_ = -1;
  }
  RepaintItem(i);
}

bool UtilTqlModelo::ItemEnabled(const QString& BTag) const {
  const int i = FindItem(BTag);
  return i >= 0 && Item(i).Enabled;
}

void UtilTqlModelo::SetActive(const QString& BTag) {
  const int i = FindItem(BTag);
  if (i < 0 || !Item(i).Visible || !Item(i).Enabled) return;
  activeIndex_ = i;
  RefreshLayout();
}

void UtilTqlModelo::SetItemCheckable(const QString& BTag, bool bCheckable) {
  const int i = FindItem(BTag);
  if (i < 0) return;
  const QString t = Clave(BTag);
  if (t == QLatin1String("IMPRESORA")) {
    impresoraCheckable_ = bCheckable;
    if (!bCheckable) impresoraChecked_ = false;
  } else if (t == QLatin1String("COMPARTIR")) {
    compartirCheckable_ = bCheckable;
    if (!bCheckable) compartirChecked_ = false;
  } else {
    items_[static_cast<size_t>(i)].Checkable = bCheckable;
    if (!bCheckable) items_[static_cast<size_t>(i)].Checked = false;
  }
  RepaintItem(i);
}

bool UtilTqlModelo::ItemCheckable(const QString& BTag) const { return IsCheckableAt(FindItem(BTag)); }

void UtilTqlModelo::SetItemChecked(const QString& BTag, bool bChecked) {
  const int i = FindItem(BTag);
  if (i < 0 || !IsCheckableAt(i)) return;
  SetCheckedAt(i, bChecked);
  RepaintItem(i);
}

bool UtilTqlModelo::ItemChecked(const QString& BTag) const { return IsCheckedAt(FindItem(BTag)); }

void UtilTqlModelo::LoadVSCodeSample() {
  ClearItems();
  AddItem(QStringLiteral("FILES"), QStringLiteral("Files"), QStringLiteral("Explorador"));
  AddItem(QStringLiteral("SEARCH"), QStringLiteral("Search"), QStringLiteral("Busqueda"));
  AddItem(QStringLiteral("GIT"), QStringLiteral("Source"), QStringLiteral("Control de codigo"));
  AddItem(QStringLiteral("RUN"), QStringLiteral("Run"), QStringLiteral("Run y debug"));
  AddItem(QStringLiteral("EXT"), QStringLiteral("Ext"), QStringLiteral("Extensiones"));
  AddItem(QStringLiteral("AI"), QStringLiteral("AI"), QStringLiteral("Asistente"));
}

// ---- events -----------------------------------------------------------------------------------

void UtilTqlModelo::AlClick(const QString&) {}
void UtilTqlModelo::AlCheckClick(const QString&, bool) {}

void UtilTqlModelo::PressItem(int i) {
  if (!barEnabled_ || i < 0 || i >= itemCount_) return;
  if (!Item(i).Visible || !Item(i).Enabled) return;
  const QString tag = Item(i).Tag.toUpper();
  if (IsCheckableAt(i)) {
    const bool nuevo = !IsCheckedAt(i);
    SetCheckedAt(i, nuevo);
    try {
      AlCheckClick(Item(i).Caption, nuevo);
    } catch (...) {
      // A host's handler that fails does not stop the press; the bar keeps its new state.
    }
  }
  const int anterior = activeIndex_;
  activeIndex_ = i;
  if (anterior != i) RepaintItem(anterior);
  RepaintItem(i);
  try {
    AlClick(tag);
  } catch (...) {
    // An error escaping the host's click handler is discarded: the press ends normally.
  }
}

bool UtilTqlModelo::IsItemUsable(const QString& tag) const {
  const int i = FindItem(tag);
  return i >= 0 && Item(i).Visible && Item(i).Enabled;
}

void UtilTqlModelo::KeyAnalisis(int& KeyCode) {
  QString candidato;
  switch (KeyCode) {
    case 27: candidato = QStringLiteral("CANCELAR"); break;
    case 113: candidato = QStringLiteral("GRABAR"); break;
    case 114: candidato = QStringLiteral("NUEVO"); break;
    case 115: candidato = QStringLiteral("REPORTE"); break;
    case 116: candidato = QStringLiteral("CONSULTAR"); break;
    case 117: candidato = QStringLiteral("PLANILLA"); break;
    case 121: candidato = QStringLiteral("BORRAR"); break;
    default: return;
  }
  if (KeyCode == 27) {
    if (IsItemUsable(candidato)) {
      AlClick(candidato);
    } else if (IsItemUsable(QStringLiteral("CERRAR"))) {
      AlClick(QStringLiteral("CERRAR"));
    }
    return;
  }
  if (IsItemUsable(candidato)) AlClick(candidato);
}

void UtilTqlModelo::SetHover(int i) {
  if (!barEnabled_ || i < -1 || i >= itemCount_) i = -1;
  if (i == hoverIndex_) return;
  const int anterior = hoverIndex_;
  hoverIndex_ = i;
  RepaintItem(anterior);
  RepaintItem(i);
}

void UtilTqlModelo::LostFocus() {
  hoverIndex_ = -1;
  activeIndex_ = -1;
  RefreshLayout();
}

// ---- per-tag properties -----------------------------------------------------------------------

void UtilTqlModelo::EnsureDefaultItems() {
  if (itemCount_ <= 0) LoadDefaultItems();
}

bool UtilTqlModelo::TagEnabled(const QString& prefijo) {
  EnsureDefaultItems();
  const Prefijo* p = BuscaPrefijo(prefijo);
  return p && ItemEnabled(QLatin1String(p->tag));
}

void UtilTqlModelo::SetTagEnabled(const QString& prefijo, bool valor) {
  EnsureDefaultItems();
  if (const Prefijo* p = BuscaPrefijo(prefijo)) {
    SetItemEnabled(QLatin1String(p->tag), valor);
    PropertyChanged(QLatin1String(p->prefijo) + QStringLiteral("Enabled"));
  }
}

bool UtilTqlModelo::TagVisible(const QString& prefijo) {
  EnsureDefaultItems();
  const Prefijo* p = BuscaPrefijo(prefijo);
  return p && ItemVisible(QLatin1String(p->tag));
}

void UtilTqlModelo::SetTagVisible(const QString& prefijo, bool valor) {
  EnsureDefaultItems();
  if (const Prefijo* p = BuscaPrefijo(prefijo)) {
    SetItemVisible(QLatin1String(p->tag), valor);
    PropertyChanged(QLatin1String(p->prefijo) + QStringLiteral("Visible"));
  }
}

// ---- properties -------------------------------------------------------------------------------

void UtilTqlModelo::SetImpresoraCheckable(bool v) {
  impresoraCheckable_ = v;
  if (!v) impresoraChecked_ = false;
  RefreshLayout();
  PropertyChanged(QStringLiteral("ImpresoraCheckable"));
}

void UtilTqlModelo::SetImpresoraChecked(bool v) {
  if (!impresoraCheckable_) return;
  impresoraChecked_ = v;
  RefreshLayout();
  PropertyChanged(QStringLiteral("ImpresoraChecked"));
}

void UtilTqlModelo::SetCompartirCheckable(bool v) {
  compartirCheckable_ = v;
  if (!v) compartirChecked_ = false;
  RefreshLayout();
  PropertyChanged(QStringLiteral("CompartirCheckable"));
}

void UtilTqlModelo::SetCompartirChecked(bool v) {
  if (!compartirCheckable_) return;
  compartirChecked_ = v;
  RefreshLayout();
  PropertyChanged(QStringLiteral("CompartirChecked"));
}

void UtilTqlModelo::SetGroupGap(double v) {
  groupGap_ = std::max(v, 0.0);
  RefreshLayout();
  PropertyChanged(QStringLiteral("GroupGap"));
}

void UtilTqlModelo::SetGroupBreakAfterTag(const QString& v) {
  groupBreakAfterTag_ = Clave(v);
  RefreshLayout();
  PropertyChanged(QStringLiteral("GroupBreakAfterTag"));
}

void UtilTqlModelo::SetSoloTitulo(bool v) {
  soloTitulo_ = v;
  RefreshLayout();
  PropertyChanged(QStringLiteral("SoloTitulo"));
}

void UtilTqlModelo::SetShowCaptions(bool v) {
  showCaptions_ = v;
  RefreshLayout();
  PropertyChanged(QStringLiteral("ShowCaptions"));
}

void UtilTqlModelo::SetHorizontal(bool v) {
  horizontal_ = v;
  autoOrientacion_ = false;
  RefreshLayout();
  PropertyChanged(QStringLiteral("Horizontal"));
}

void UtilTqlModelo::SetAutoOrientacion(bool v) {
  autoOrientacion_ = v;
  RefreshLayout();
  PropertyChanged(QStringLiteral("AutoOrientacion"));
}

void UtilTqlModelo::SetBarEnabled(bool v) {
  barEnabled_ = v;
  if (!v) hoverIndex_ = -1;
  RefreshLayout();
  PropertyChanged(QStringLiteral("Enabled"));
}

void UtilTqlModelo::SetItemHeight(double v) {
  itemHeight_ = std::max(v, 480.0);
  RefreshLayout();
  PropertyChanged(QStringLiteral("ItemHeight"));
}

void UtilTqlModelo::SetItemGap(double v) {
  itemGap_ = std::max(v, -300.0);
  RefreshLayout();
  PropertyChanged(QStringLiteral("ItemGap"));
}

void UtilTqlModelo::SetTopOffset(double v) {
  topOffset_ = v;
  RefreshLayout();
  PropertyChanged(QStringLiteral("TopOffset"));
}

void UtilTqlModelo::SetHorizontalStartPad(double v) {
  horizontalStartPad_ = std::max(v, -300.0);
  RefreshLayout();
  PropertyChanged(QStringLiteral("HorizontalStartPad"));
}

void UtilTqlModelo::SetHorizontalGap(double v) {
  horizontalGap_ = std::max(v, -300.0);
  RefreshLayout();
  PropertyChanged(QStringLiteral("HorizontalGap"));
}

int UtilTqlModelo::TwipsToPixels(double tw) { return static_cast<int>(vb::RoundHalfEven(tw / 15.0)); }

void UtilTqlModelo::SetIconSize(double v) {
  if (v <= 0) return;
  iconSize_ = v;
  iconPx_ = TwipsToPixels(v);
  if (iconPx_ <= 0) iconPx_ = 42;
  RefreshLayout();
  PropertyChanged(QStringLiteral("IconSize"));
}

void UtilTqlModelo::SetIconPx(int v) {
  iconPx_ = v < 1 ? 42 : v;
  iconSize_ = PixelsToTwips(iconPx_);
  RefreshLayout();
  PropertyChanged(QStringLiteral("IconPx"));
}

void UtilTqlModelo::SetImageFolder(const QString& v) {
  imageFolder_ = ConBarra(v);
  RefreshIcons();
  PropertyChanged(QStringLiteral("ImageFolder"));
}

void UtilTqlModelo::SetContextUserName(const QString& v) {
  contextUserName_ = v.trimmed();
  ApplyColorStyle(ContextStyle());
  PropertyChanged(QStringLiteral("ContextUserName"));
}

void UtilTqlModelo::SetContextDbName(const QString& v) {
  contextDbName_ = v.trimmed();
  ApplyColorStyle(ContextStyle());
  PropertyChanged(QStringLiteral("ContextDbName"));
}

void UtilTqlModelo::SetEstiloVSCode(bool v) {
  vsCodeStyle_ = v;
  if (v) AplicarEstiloVSCode(showCaptions_, iconPx_);
  RefreshLayout();
  PropertyChanged(QStringLiteral("EstiloVSCode"));
}

void UtilTqlModelo::SetEstilo(int v) {
  ApplyColorStyle(NormalizeStyle(v));
  PropertyChanged(QStringLiteral("Estilo"));
}

void UtilTqlModelo::SetTheme(int) {
  ApplyColorStyle(NormalizeStyle(ContextStyle()));
  PropertyChanged(QStringLiteral("Theme"));
}

void UtilTqlModelo::SetNormalBackColor(OleColor v) {
  normalBackColor_ = v;
  backColor_ = EffectiveNormalBackColor();
  RefreshLayout();
  PropertyChanged(QStringLiteral("NormalBackColor"));
}

void UtilTqlModelo::SetActiveBackColor(OleColor v) {
  activeBackColor_ = v;
  RefreshLayout();
  PropertyChanged(QStringLiteral("ActiveBackColor"));
}

void UtilTqlModelo::SetActiveBarColor(OleColor v) {
  activeBarColor_ = v;
  RefreshLayout();
  PropertyChanged(QStringLiteral("ActiveBarColor"));
}

void UtilTqlModelo::ActualizarBotones() {
  ApplyIniFont();
  RefreshIcons();
  RefreshLayout();
}

// ---- stored properties ------------------------------------------------------------------------

void UtilTqlModelo::ReadProperties(const PropertyBag& bag) {
  auto leer = [&bag](const char* nombre, const QVariant& predeterminado) {
    return bag.ReadProperty(QString::fromLatin1(nombre), predeterminado);
  };
  BeginUpdate();
  barEnabled_ = leer("Enabled", true).toBool();
  showCaptions_ = leer("ShowCaptions", true).toBool();
  soloTitulo_ = leer("SoloTitulo", false).toBool();
  showCaptions_ = leer("MostrarTitulo", showCaptions_).toBool();
  showCaptions_ = leer("ConTitulo", showCaptions_).toBool();
  horizontal_ = leer("Horizontal", false).toBool();
  horizontal_ = leer("ModoHorizontal", horizontal_).toBool();
  autoOrientacion_ = leer("AutoOrientacion", true).toBool();
  itemHeight_ = leer("ItemHeight", 600.0).toDouble();
  constexpr double kMarca = 32767;
  double gap = leer("ButtonGap", kMarca).toDouble();
  if (gap == kMarca) gap = leer("SeparacionBotones", kMarca).toDouble();
  if (gap == kMarca) {
    gap = leer("ItemGap", 30.0).toDouble();
    if (gap == 30) gap = 0;
  }
  itemGap_ = std::max(gap, -300.0);
  topOffset_ = leer("TopOffset", leer("TopBotones", 10.0)).toDouble();
  horizontalStartPad_ = std::max(leer("HorizontalStartPad", 120.0).toDouble(), -300.0);
  horizontalGap_ = std::max(leer("HorizontalGap", 120.0).toDouble(), -300.0);
  groupGap_ = leer("GroupGap", 0.0).toDouble();
  groupBreakAfterTag_ = Clave(leer("GroupBreakAfterTag", leer("GroupBreakTag", QString())).toString());
  iconSize_ = leer("IconSize", 480.0).toDouble();
  iconPx_ = leer("IconPx", TwipsToPixels(iconSize_)).toInt();
  iconPx_ = leer("TamanoIcono", iconPx_).toInt();
  if (iconPx_ < 1) iconPx_ = 42;
  iconSize_ = PixelsToTwips(iconPx_);
  styleNumber_ = NormalizeStyle(ContextStyle());
  ApplyColorStyle(styleNumber_);
  backColor_ = EffectiveNormalBackColor();
  const QString sistema = ModUtilTqlBar::LeeIni(ModUtilTqlBar::kArchivoIni, QStringLiteral("QuivGestion"),
                                                QStringLiteral("PathSistema"), util::CarpetaPrograma())
                              .trimmed();
  imageFolder_ = ModUtilTqlBar::CarpetaConBarra(sistema.isEmpty() ? util::CarpetaPrograma() : sistema) +
                 QStringLiteral("img_menu\\");
  contextUserName_ = leer("ContextUserName", QString()).toString();
  contextDbName_ = leer("ContextDbName", QString()).toString();
  debugMode_ = leer("DebugMode", false).toBool();
  vsCodeStyle_ = leer("EstiloVSCode", false).toBool();
  impresoraCheckable_ = leer("ImpresoraCheckable", true).toBool();
  impresoraChecked_ = leer("ImpresoraChecked", false).toBool();
  compartirCheckable_ = leer("CompartirCheckable", false).toBool();
  compartirChecked_ = leer("CompartirChecked", false).toBool();
  if (vsCodeStyle_) AplicarEstiloVSCode(showCaptions_, iconPx_);
  EnsureDefaultItems();
  for (const Prefijo& p : kPrefijos) {
    if (!p.guardado) continue;
    const QString tag = QLatin1String(p.tag);
    const QString pre = QLatin1String(p.prefijo);
    SetItemEnabled(tag, bag.ReadProperty(pre + QStringLiteral("Enabled"), ItemEnabled(tag)).toBool());
    SetItemVisible(tag, bag.ReadProperty(pre + QStringLiteral("Visible"), ItemVisible(tag)).toBool());
  }
  RefreshLayout();
  EndUpdate();
  RefreshIcons();
}

void UtilTqlModelo::WriteProperties(PropertyBag& bag) const {
  auto escribir = [&bag](const char* nombre, const QVariant& valor, const QVariant& predeterminado) {
    bag.WriteProperty(QString::fromLatin1(nombre), valor, predeterminado);
  };
  escribir("Enabled", barEnabled_, true);
  escribir("ShowCaptions", showCaptions_, true);
  escribir("SoloTitulo", soloTitulo_, false);
  escribir("MostrarTitulo", showCaptions_, true);
  escribir("ConTitulo", showCaptions_, true);
  escribir("Horizontal", horizontal_, false);
  escribir("ModoHorizontal", horizontal_, false);
  escribir("AutoOrientacion", autoOrientacion_, true);
  escribir("ItemHeight", itemHeight_, 520.0);
  escribir("ItemGap", itemGap_, 0.0);
  escribir("ButtonGap", itemGap_, 0.0);
  escribir("SeparacionBotones", itemGap_, 0.0);
  escribir("TopOffset", topOffset_, 10.0);
  escribir("TopBotones", topOffset_, 10.0);
  escribir("HorizontalStartPad", horizontalStartPad_, 120.0);
  escribir("HorizontalGap", horizontalGap_, 120.0);
  escribir("GroupGap", groupGap_, 0.0);
  escribir("GroupBreakAfterTag", groupBreakAfterTag_, QString());
  escribir("GroupBreakTag", groupBreakAfterTag_, QString());
  escribir("IconSize", iconSize_, 480.0);
  escribir("IconPx", iconPx_, 32);
  escribir("TamanoIcono", iconPx_, 32);
  escribir("Estilo", styleNumber_, 2);
  escribir("Theme", styleNumber_, 2);
  escribir("NormalBackColor", static_cast<qint64>(normalBackColor_), static_cast<qint64>(3421236));
  escribir("ActiveBackColor", static_cast<qint64>(activeBackColor_), static_cast<qint64>(4210752));
  escribir("ActiveBarColor", static_cast<qint64>(activeBarColor_), static_cast<qint64>(16777215));
  escribir("ImageFolder", imageFolder_, QString());
  escribir("ContextUserName", contextUserName_, QString());
  escribir("ContextDbName", contextDbName_, QString());
  escribir("DebugMode", debugMode_, false);
  escribir("EstiloVSCode", vsCodeStyle_, false);
  escribir("ImpresoraCheckable", impresoraCheckable_, true);
  escribir("ImpresoraChecked", impresoraChecked_, false);
  escribir("CompartirCheckable", compartirCheckable_, false);
  escribir("CompartirChecked", compartirChecked_, false);
  for (const Prefijo& p : kPrefijos) {
    if (!p.guardado) continue;
    const QString tag = QLatin1String(p.tag);
    const QString pre = QLatin1String(p.prefijo);
    bag.WriteProperty(pre + QStringLiteral("Enabled"), ItemEnabled(tag), QVariant());
    bag.WriteProperty(pre + QStringLiteral("Visible"), ItemVisible(tag), QVariant());
  }
}

// ---- catalogues and styles --------------------------------------------------------------------

bool UtilTqlModelo::IsDefaultVisibleTag(const QString& tag) {
  static const QStringList visibles = {QStringLiteral("NUEVO"),    QStringLiteral("BORRAR"), QStringLiteral("REPORTE"),
                                       QStringLiteral("CONSULTAR"), QStringLiteral("CANCELAR"),
                                       QStringLiteral("GRABAR"),   QStringLiteral("CERRAR")};
  return visibles.contains(Clave(tag));
}

int UtilTqlModelo::BasePictureIndex(const QString& tag) {
  const QString t = Clave(tag);
  if (t == QLatin1String("CAJA")) return 11;
  if (t == QLatin1String("UNIDAD DE NEGOCIO") || t == QLatin1String("CAMBIAR") || t == QLatin1String("CHANGE")) return 12;
  if (t == QLatin1String("PROCESAR IA") || t == QLatin1String("PROCESAR CON IA") ||
      t == QLatin1String("PROCESAR CON I.A.")) {
    return 14;
  }
  for (int i = 0; i < 19; ++i) {
    if (t == QLatin1String(kCatalogo[i].tag)) return i;
  }
  return -1;
}

void UtilTqlModelo::AppendItem(const QString& tag, const QString& caption, const QString& tooltip) {
  EnsureCapacity(itemCount_);
  const int i = itemCount_;
  ++itemCount_;
  EnsureControls(i);
  const QString guardada = SavedCaption(i).trimmed();
  BarItem& it = items_[static_cast<size_t>(i)];
  it.Tag = tag;
  it.Caption = guardada.isEmpty() ? caption : guardada;
  it.ToolTip = tooltip;
  it.Visible = IsDefaultVisibleTag(tag);
  it.Enabled = true;
  it.BadgeCount = 0;
  if (i < static_cast<int>(savedCaptions_.size())) savedCaptions_[static_cast<size_t>(i)] = caption;
}

void UtilTqlModelo::LoadDefaultItems() {
  ClearItems();
  for (const Fila& f : kCatalogo) {
    AppendItem(QLatin1String(f.tag), QString::fromUtf8(f.caption), QString::fromUtf8(f.tooltip));
  }
  activeIndex_ = -1;
  RefreshLayout();
}

void UtilTqlModelo::LoadDefaultItemsReportes() {
  for (int i = 0; i <= itemCapacity_; ++i) {
    ResetSlot(i);
    if (i > 4) continue;
    EnsureControls(i);
    BarItem& it = items_[static_cast<size_t>(i)];
    it.Tag = QLatin1String(kReportes[i].tag);
    it.Caption = QString::fromUtf8(kReportes[i].caption);
    it.ToolTip = QString::fromUtf8(kReportes[i].tooltip);
    it.Visible = true;
    it.Enabled = true;
    it.BadgeCount = 0;
    savedCaptions_[static_cast<size_t>(i)] = it.Caption;
  }
  itemCount_ = 5;
  activeIndex_ = -1;
  hoverIndex_ = -1;
  RefreshLayout();
}

void UtilTqlModelo::ApplyColorStyle(int nStyle) {
  const int s = (nStyle <= 0 || nStyle > 5) ? 2 : nStyle;
  styleNumber_ = s;
  normalBackColor_ = kEstilos[s].normal;
  activeBackColor_ = kEstilos[s].activo;
  activeBarColor_ = kEstilos[s].barra;
  backColor_ = EffectiveNormalBackColor();
  RefreshLayout();
}

void UtilTqlModelo::AplicarEstiloVSCode(bool MostrarTitulos, int) {
  vsCodeStyle_ = true;
  horizontal_ = false;
  showCaptions_ = MostrarTitulos;
  iconPx_ = 42;
  iconSize_ = PixelsToTwips(42);
  itemHeight_ = MostrarTitulos ? 520 : 600;
  itemGap_ = 0;
  normalBackColor_ = RGB(52, 52, 52);
  activeBackColor_ = RGB(74, 74, 74);
  activeBarColor_ = RGB(255, 255, 255);
  RefreshLayout();
}

int UtilTqlModelo::ContextStyle() const {
  return NormalizeStyle(ModUtilTqlBar::EstiloBarraUsuario(contextUserName_, contextDbName_));
}

OleColor UtilTqlModelo::StyleNormalColor() const { return kEstilos[NormalizeStyle(styleNumber_)].normal; }
OleColor UtilTqlModelo::StyleActiveColor() const { return kEstilos[NormalizeStyle(styleNumber_)].activo; }

int UtilTqlModelo::ClampByte(int v) { return std::clamp(v, 0, 255); }

OleColor UtilTqlModelo::AdjustColor(OleColor c, int d) {
  return RGB(ClampByte(ui::Rojo(c) + d), ClampByte(ui::Verde(c) + d), ClampByte(ui::Azul(c) + d));
}

bool UtilTqlModelo::IsLightColor(OleColor c) {
  return (299 * ui::Rojo(c) + 587 * ui::Verde(c) + 114 * ui::Azul(c)) / 1000 >= 205;
}

OleColor UtilTqlModelo::EffectiveNormalBackColor() const {
  return (soloTitulo_ && IsLightColor(normalBackColor_)) ? StyleNormalColor() : normalBackColor_;
}

OleColor UtilTqlModelo::EffectiveActiveBackColor() const {
  if (!soloTitulo_) return normalBackColor_;
  return (IsLightColor(normalBackColor_) || IsLightColor(activeBackColor_)) ? StyleActiveColor() : activeBackColor_;
}

OleColor UtilTqlModelo::SeparatorColor() const { return AdjustColor(EffectiveNormalBackColor(), 28); }

void UtilTqlModelo::ApplyIniFont() {
  const QString seccion = ModUtilTqlBar::NombreUsuario().toUpper() + QLatin1Char('_') +
                          ModUtilTqlBar::NombreBaseDatos().toUpper() + QStringLiteral("Font");
  const QString cara = ModUtilTqlBar::LeeIni(QStringLiteral("KV000pr.INI"), seccion, QStringLiteral("Font"),
                                             QStringLiteral("Segoe UI"))
                           .trimmed();
  captionFont_ = cara.isEmpty() ? QStringLiteral("Segoe UI") : cara;
}

// ---- icon files -------------------------------------------------------------------------------

bool UtilTqlModelo::FileExistsCached(const QString& ruta) const {
  const QString clave = QStringLiteral("k") + ruta.toLower();
  const auto it = fileExistsCache_.constFind(clave);
  if (it != fileExistsCache_.constEnd()) return it.value();
  const QString p = ruta.trimmed();
  const bool existe = !p.isEmpty() && QFileInfo(vb::ResolvePathIgnoringCase(p)).isFile();
  fileExistsCache_.insert(clave, existe);
  return existe;
}

QString UtilTqlModelo::ResolveImageFolder() const {
  if (!imageFolder_.isEmpty() && ExisteCarpeta(imageFolder_)) return ConBarra(imageFolder_);
  // The module that owns the bar is the program itself: its folder is the program's folder.
  for (const QString& base : {ModUtilTqlBar::CarpetaConBarra(util::CarpetaPrograma())}) {
    for (const char* sub : {"img_menu", "imagenes\\img_menu", "images\\img_menu"}) {
      const QString c = base + QLatin1String(sub);
      if (ExisteCarpeta(c)) return ConBarra(c);
    }
    if (ExisteCarpeta(base)) return base;
    return base + QStringLiteral("img_menu\\");
  }
  return QString();
}

QStringList UtilTqlModelo::CandidateImageFolders() const {
  if (!folderListCached_) {
    QString lista;
    auto agregar = [&lista](const QString& carpeta) {
      const QString c = carpeta.toLower();
      if (!ExisteCarpeta(carpeta) || lista.contains(c + QLatin1Char('|'))) return;
      lista += c + QLatin1Char('|');
    };
    const QString programa = ModUtilTqlBar::CarpetaConBarra(util::CarpetaPrograma());
    agregar(programa + QStringLiteral("img_menu\\"));
    const QString sistema = ModUtilTqlBar::LeeIni(ModUtilTqlBar::kArchivoIni, QStringLiteral("QuivGestion"),
                                                  QStringLiteral("PathSistema"), QString())
                                .trimmed();
    if (!sistema.isEmpty()) agregar(ModUtilTqlBar::CarpetaConBarra(sistema) + QStringLiteral("img_menu\\"));
    agregar(programa + QStringLiteral("imagenes\\img_menu\\"));
    folderListCache_ = lista;
    folderListCached_ = !programa.isEmpty();
  }
  return folderListCache_.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

QString UtilTqlModelo::FindFileInFolders(const QString& carpeta, const QString& nombre) const {
  if (!carpeta.isEmpty() && FileExistsCached(carpeta + nombre)) return vb::ResolvePathIgnoringCase(carpeta + nombre);
  for (const QString& c : CandidateImageFolders()) {
    if (c.isEmpty() || c == carpeta.toLower()) continue;
    if (FileExistsCached(c + nombre)) return vb::ResolvePathIgnoringCase(c + nombre);
  }
  return QString();
}

QString UtilTqlModelo::FindIconFile(const QString& carpeta, const QString& tag) const {
  if (tag.isEmpty()) return QString();
  return FindFileInFolders(carpeta, tag + QStringLiteral(".png"));
}

QString UtilTqlModelo::FindStateIconFile(const QString& carpeta, const QString& tag, const QString& estado) const {
  if (tag.isEmpty() || estado.isEmpty()) return QString();
  return FindFileInFolders(carpeta, tag + QLatin1Char('_') + estado.toLower() + QStringLiteral(".png"));
}

void UtilTqlModelo::RecomputeIconFiles(int i, const QString& carpeta) {
  BarItem& it = items_[static_cast<size_t>(i)];
  const QString tag = Clave(it.Tag);
  it.IconFile = FindIconFile(carpeta, tag);
  it.IconOverFile = FindStateIconFile(carpeta, tag, QStringLiteral("over"));
  it.IconDisFile = FindStateIconFile(carpeta, tag, QStringLiteral("dis"));
}

bool UtilTqlModelo::TamanoImagen(const QString&, int& ancho, int& alto) const {
  ancho = 0;
  alto = 0;
  return false;
}

void UtilTqlModelo::LoadItemIcon(int i) {
  if (i < 0 || i >= itemCount_) return;
  BarItem& it = items_[static_cast<size_t>(i)];
  const QString p = it.IconFile.trimmed();
  if (p.isEmpty() || !FileExistsCached(p)) {
    it.HasIconFile = false;
    return;
  }
  if (p.toLower().endsWith(QLatin1String(".png"))) {
    it.HasIconFile = true;
    return;
  }
  // Any other picture the painter can read.
  int w = 0;
  int h = 0;
  it.HasIconFile = TamanoImagen(p, w, h);
}

void UtilTqlModelo::ReloadItemIcons(int i) {
  if (i < 0 || i >= itemCount_) return;
  const QString carpeta = ResolveImageFolder();
  if (carpeta.isEmpty()) return;
  RecomputeIconFiles(i, carpeta);
  LoadItemIcon(i);
}

void UtilTqlModelo::RefreshIcons() {
  const QString carpeta = ResolveImageFolder();
  BeginUpdate();
  for (int i = 0; i < itemCount_; ++i) {
    BarItem& it = items_[static_cast<size_t>(i)];
    if (carpeta.isEmpty()) {
      it.IconFile.clear();
      it.IconOverFile.clear();
      it.IconDisFile.clear();
    } else {
      RecomputeIconFiles(i, carpeta);
    }
    if (it.Visible) LoadItemIcon(i);
  }
  EndUpdate();
  RefreshLayout();
}

void UtilTqlModelo::LoadIconsFromFolder(const QString& zFolder) {
  imageFolder_ = ConBarra(zFolder);
  RefreshIcons();
}

QString UtilTqlModelo::CurrentIconFile(int i) const {
  if (i < 0 || i >= itemCount_) return QString();
  const BarItem& it = Item(i);
  const bool habilitado = it.Enabled && barEnabled_;
  if (!it.IconDisFile.isEmpty() && !habilitado) return it.IconDisFile;
  if (!it.IconOverFile.isEmpty() && habilitado && (i == hoverIndex_ || i == activeIndex_)) return it.IconOverFile;
  return it.IconFile;
}

// ---- layout -----------------------------------------------------------------------------------

void UtilTqlModelo::EndUpdate() {
  if (updateDepth_ > 0) --updateDepth_;
  if (updateDepth_ == 0 && redrawPending_) {
    redrawPending_ = false;
    RefreshLayout();
  }
}

double UtilTqlModelo::AnchoTexto(const QString& texto, double puntos) const {
  // Without a painter: an average character of 0.55 em.
  return texto.size() * puntos * 20.0 * 0.55;
}

double UtilTqlModelo::AltoTexto(double puntos) const { return puntos * 20.0 * 1.2; }

bool UtilTqlModelo::EsHorizontal() const { return autoOrientacion_ ? (ancho_ >= alto_) : horizontal_; }

int UtilTqlModelo::VisibleItemCount() const {
  int n = 0;
  for (int i = 0; i < itemCount_; ++i) n += Item(i).Visible ? 1 : 0;
  return n;
}

bool UtilTqlModelo::ItemHasPicture(int i) const {
  if (i < 0 || i >= itemCount_) return false;
  if (Item(i).HasIconFile) return true;
  return BasePictureIndex(Item(i).Tag) >= 0;
}

void UtilTqlModelo::HideItem(int i) {
  if (i < 0 || i >= static_cast<int>(vistas_.size())) return;
  VistaItem& v = vistas_[static_cast<size_t>(i)];
  v.caraVisible = false;
  v.iconoVisible = false;
  v.textoVisible = false;
  v.badgeVisible = false;
  v.barraVisible = false;
  v.casilla = false;
  v.punto = false;
}

void UtilTqlModelo::RefreshLayout() {
  if (updateDepth_ >= 1) {
    redrawPending_ = true;
    return;
  }
  LeerTamano();
  backColor_ = EffectiveNormalBackColor();
  panelVisible_ = false;
  if (soloTitulo_) {
    LayoutTitlesOnly();
    Redibujar();
    return;
  }
  const double w = anchoCara0_ > 0 ? anchoCara0_ : 540;
  const double h = itemHeight_ > 0 ? itemHeight_ : (altoCara0_ > 0 ? altoCara0_ : 480);
  const bool horizontal = EsHorizontal();
  if (horizontal && alto_ > 975) {
    panelVisible_ = true;
    panel_ = QRectF(0, 975, ancho_, alto_ - 975);
  } else if (!horizontal && ancho_ > 1020) {
    panelVisible_ = true;
    panel_ = QRectF(1020, 0, ancho_ - 1020, alto_);
  }
  double x = 0;
  double y = 0;
  double paso = 0;
  if (horizontal) {
    x = horizontalStartPad_;
    y = topOffset_ - 60;
  } else {
    y = topOffset_ + 80;
    x = 120;
    if (showCaptions_) {
      const int n = VisibleItemCount();
      double gap = 20;
      if (n > 1) {
        const double avail = (alto_ - 60 - (topOffset_ + 80) - n * h - n * 400.0) / (n - 1);
        if (avail < 20) gap = avail;
        if (gap < 0) gap = 0;
      }
      paso = gap + 400 + itemGap_;
    } else {
      paso = itemGap_;
    }
  }
  const QString corte = Clave(groupBreakAfterTag_);
  for (int i = 0; i <= loadedPartsUpper_; ++i) {
    if (i >= itemCount_ || !Item(i).Visible) {
      HideItem(i);
      continue;
    }
    VistaItem& v = vistas_[static_cast<size_t>(i)];
    v.cara = QRectF(x, y, w, h);
    v.barra = QRectF(x, y, 60, h);
    PaintItem(i);
    PlaceItemParts(i);
    if (horizontal) {
      x += w + horizontalGap_ + itemGap_;
    } else {
      y += h + paso;
    }
    if (groupGap_ > 0 && !corte.isEmpty() && Item(i).Tag.toUpper() == corte) {
      if (horizontal) {
        x += groupGap_;
      } else {
        y += groupGap_;
      }
    }
  }
  Redibujar();
}

void UtilTqlModelo::RepaintItem(int i) {
  if (i < 0 || i >= itemCount_ || !Item(i).Visible) return;
  if (i >= static_cast<int>(vistas_.size())) return;
  PaintItem(i);
  PlaceItemParts(i);
  RedibujarItem(i);
}

void UtilTqlModelo::PaintItem(int i) {
  if (i < 0 || i >= static_cast<int>(vistas_.size()) || i >= itemCount_) return;
  const BarItem& it = Item(i);
  VistaItem& v = vistas_[static_cast<size_t>(i)];
  bool activo = i == activeIndex_;
  bool hover = i == hoverIndex_;
  const bool usable = it.Enabled && barEnabled_;
  const bool marcable = IsCheckableAt(i);
  const bool conFigura = soloTitulo_ ? false : ItemHasPicture(i);
  const OleColor normal = EffectiveNormalBackColor();
  const OleColor resalte = EffectiveActiveBackColor();
  if (marcable) {
    activo = false;
    hover = false;
  }
  OleColor fondo = (activo || hover) ? resalte : normal;
  if (styleNumber_ == 5) {
    if (activo) {
      fondo = AdjustColor(normal, -20);
    } else if (hover) {
      fondo = normal;
    }
  }
  if (!usable) fondo = AdjustColor(normal, -6);
  v.fondo = fondo;
  v.colorBarra = activeBarColor_;
  v.barraVisible = false;
  v.tooltip = it.ToolTip;
  v.fondoTexto = fondo;
  if (baseFontSize_ <= 0) baseFontSize_ = 8.25;
  v.tamTexto = baseFontSize_;
  v.alineacion = baseAlignment_;
  if (usable && activo) {
    v.colorTexto = RGB(250, 250, 250);
  } else if (usable) {
    v.colorTexto = RGB(255, 255, 255);
  } else {
    v.colorTexto = soloTitulo_ ? RGB(155, 155, 155) : RGB(138, 138, 138);
  }
  if (!conFigura) {
    v.tamTexto = baseFontSize_ + 2;
    v.alineacion = 2;
  }
  if (it.BadgeCount >= 100) {
    v.badgeTexto = QStringLiteral("99+");
  } else if (it.BadgeCount >= 1) {
    v.badgeTexto = QString::number(it.BadgeCount);
  } else {
    v.badgeTexto.clear();
  }
  if (it.Attention && it.BadgeCount > 0) {
    v.badgeOpaco = true;
    v.badgeFondo = it.AttentionColor;
  } else if (it.Attention) {
    v.badgeOpaco = false;
    v.badgeTexto = QString(QChar(0x2022));
    v.badgeFuente = QStringLiteral("Arial");
    v.badgeNegrita = true;
    v.badgeTam = 16;
  } else {
    v.badgeOpaco = true;
    v.badgeFondo = RGB(0, 120, 215);
    v.badgeFuente = QStringLiteral("MS Sans Serif");
    v.badgeTam = 8.25;
    v.badgeNegrita = false;
  }
  v.caraVisible = it.Visible;
  v.habilitado = usable;
  v.bordeCara = !conFigura;
  v.badgeColorTexto = usable ? RGB(255, 255, 255) : RGB(120, 120, 120);
  if (soloTitulo_) {
    v.caraVisible = false;
    v.iconoVisible = false;
    v.barraVisible = false;
  } else {
    v.iconoVisible = it.Visible && it.HasIconFile;
  }
}

QString UtilTqlModelo::FitCaption(const QString& texto, double maxWidth, double puntos) const {
  QString limpio = texto.trimmed();
  limpio.replace(QLatin1Char('\r'), QLatin1Char(' '));
  limpio.replace(QLatin1Char('\n'), QLatin1Char(' '));
  if (limpio.isEmpty()) return QString();
  if (AnchoTexto(limpio, puntos) <= maxWidth) return limpio;
  for (qsizetype k = limpio.size(); k >= 1; --k) {
    const QString candidato = limpio.left(k) + QStringLiteral("...");
    if (AnchoTexto(candidato, puntos) <= maxWidth) return candidato;
  }
  return QStringLiteral("...");
}

double UtilTqlModelo::TitleWidth(int i) const {
  if (i < 0 || i >= itemCount_) return 780;
  const double puntos = i < static_cast<int>(vistas_.size()) ? vistas_[static_cast<size_t>(i)].tamTexto : 8.25;
  return std::max(AnchoTexto(Item(i).Caption, puntos) + 420, 780.0);
}

void UtilTqlModelo::PlaceItemParts(int i) {
  if (i < 0 || i >= static_cast<int>(vistas_.size()) || i >= itemCount_) return;
  if (soloTitulo_) {
    PaintTitleItem(i);
    return;
  }
  const BarItem& it = Item(i);
  VistaItem& v = vistas_[static_cast<size_t>(i)];
  const double L = v.cara.left();
  const double T = v.cara.top();
  const double W = v.cara.width();
  const double H = v.cara.height();
  const double ch = std::max(AltoTexto(v.tamTexto) + 45, 400.0);
  if (it.HasIconFile) {
    v.texto = QRectF(L, T + H + 10, W, ch);
    v.ajusteTexto = false;
    v.leyenda = SinCortes(FitCaption(it.Caption, v.texto.width() - 20, v.tamTexto));
    v.textoVisible = showCaptions_;
  } else {
    v.texto = QRectF(L, T, W, H);
    v.ajusteTexto = true;
    v.alineacion = 2;
    v.leyenda = SinCortes(FitCaption(it.Caption, v.texto.width() - 20, v.tamTexto));
    v.textoVisible = true;
  }
  v.barra = QRectF(L - 80, T, 60, v.texto.bottom() - T);
  if (it.Attention && it.BadgeCount < 1) {
    v.badge = QRectF(L + W - 210, T + 60, 180, 180);
  } else {
    v.badge = QRectF(L + W - 315, T + 75, 240, 225);
  }
  v.badgeVisible = it.BadgeCount > 0;
  v.icono = QRectF(L, T, W, H);
  v.archivoIcono.clear();
  if (it.HasIconFile) {
    QString archivo = CurrentIconFile(i);
    if (archivo.isEmpty()) archivo = it.IconFile;
    int iw = 0;
    int ih = 0;
    if (!archivo.isEmpty() && FileExistsCached(archivo) && TamanoImagen(archivo, iw, ih) && iw > 0 && ih > 0) {
      const int s = static_cast<int>(std::lround(iconPx_ * 1.0));
      const int bw = TwipsToPixels(W);
      const int bh = TwipsToPixels(H);
      int tw = s < 1 ? bw : s;
      int th = s < 1 ? bh : s;
      double dw = iw;
      double dh = ih;
      if (tw < iw || th < ih) {
        double r = static_cast<double>(tw) / iw;
        if (ih * r > th) r = static_cast<double>(th) / ih;
        dw = std::lround(iw * r);
        dh = std::lround(ih * r);
      }
      dw = std::max(dw, 1.0);
      dh = std::max(dh, 1.0);
      const int px = std::max((bw - static_cast<int>(dw)) / 2, 0);
      const int py = std::max((bh - static_cast<int>(dh)) / 2, 0);
      v.archivoIcono = archivo;
      v.cajaIcono = QRectF(L + px * 15.0, T + py * 15.0, dw * 15.0, dh * 15.0);
    }
  }
  v.casilla = IsCheckableAt(i);
  v.marcada = IsCheckedAt(i);
  v.fondoCasilla = v.fondo;
  v.punto = it.Attention && it.BadgeCount < 1;
  v.colorPunto = it.AttentionColor;
}

void UtilTqlModelo::PaintTitleItem(int i) {
  if (i < 0 || i >= itemCount_ || i >= static_cast<int>(vistas_.size())) return;
  VistaItem& v = vistas_[static_cast<size_t>(i)];
  v.ajusteTexto = false;
  v.leyenda = SinCortes(FitCaption(Item(i).Caption, v.texto.width() - 30, v.tamTexto));
  v.textoVisible = Item(i).Visible;
  v.barraVisible = false;
  v.badgeVisible = false;
  v.caraVisible = false;
  v.iconoVisible = false;
  v.casilla = false;
  v.punto = false;
}

void UtilTqlModelo::LayoutTitlesOnly() {
  double rh = itemHeight_ / 2;
  if (rh <= 0) rh = 300;
  if (rh < 255) rh = 255;
  if (rh > 420) rh = 420;
  const double gx = std::max(itemGap_ + 90, 15.0);
  const double aw = std::max(ancho_ - 90, 690.0);
  double x = 90;
  double y = 45;
  for (int i = 0; i <= loadedPartsUpper_; ++i) {
    if (i < itemCount_ && Item(i).Visible) {
      PaintItem(i);
      const double cw = std::min(TitleWidth(i), aw - 90);
      if (x > 90 && x + cw > aw) {
        x = 90;
        y += rh + 30;
      }
      VistaItem& v = vistas_[static_cast<size_t>(i)];
      v.cara = QRectF(x, y, cw, rh);
      v.texto = QRectF(x, y, cw, rh);
      PaintTitleItem(i);
      x += cw + gx;
    } else {
      HideItem(i);
    }
  }
}

}  // namespace controls
