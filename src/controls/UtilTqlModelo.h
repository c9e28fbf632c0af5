#pragma once
// UtilTqlModelo: the side button bar UtilTql without its painting. It keeps the item table (one
// BarItem per position, the check model of IMPRESORA and COMPARTIR), the operations on items by
// tag, the press sequence and its events, the key map, every property with its stored form, the
// standard catalogues, the colour styles and the icon files of each item; and it lays the bar
// out: the place, colours and texts of every part of every item, in twips (15 a pixel), which the
// window control (controls/widgets/UtilTql.h) paints as they are.
//
// The events are raised through two virtual members (AlClick, AlCheckClick); the painter is told
// through Redibujar (a full layout was made) and RedibujarItem (one item changed). Text measures
// come from AnchoTexto/AltoTexto, which the window control answers with its font metrics.
#include <QRectF>
#include <QSet>
#include <QString>
#include <QHash>
#include <vector>

#include "controls/PropertyBag.h"
#include "platform/ui/Colores.h"

namespace controls {

using ui::OleColor;

struct BarItem {
  QString Tag;
  QString Caption;
  QString ToolTip;
  QString IconFile;
  QString IconOverFile;
  QString IconDisFile;
  bool Visible = false;
  bool Enabled = true;
  int BadgeCount = 0;
  bool Attention = false;
  OleColor AttentionColor = ui::RGB(220, 64, 64);
  bool Checkable = false;
  bool Checked = false;
  bool HasIconFile = false;
};

// What the painter draws for one item, in the bar's coordinates (twips). Stacking from back to
// front: face (with its check box and attention dot), icon, caption, badge, accent bar.
struct VistaItem {
  bool caraVisible = false;
  QRectF cara;
  OleColor fondo = 0;
  bool bordeCara = false;
  bool iconoVisible = false;
  QRectF icono;
  QString archivoIcono;  // the file drawn now (normal, over or dis)
  QRectF cajaIcono;      // where the icon goes inside the icon box: IconPx square, centred
  bool textoVisible = false;
  QRectF texto;
  QString leyenda;
  OleColor colorTexto = 0;
  OleColor fondoTexto = 0;
  bool ajusteTexto = false;  // word wrap
  double tamTexto = 8.25;    // points
  int alineacion = 2;        // 0 left, 1 right, 2 centre
  bool badgeVisible = false;
  QRectF badge;
  QString badgeTexto;
  bool badgeOpaco = true;
  OleColor badgeFondo = 0;
  OleColor badgeColorTexto = 0;
  QString badgeFuente;
  double badgeTam = 8.25;
  bool badgeNegrita = false;
  bool barraVisible = false;
  QRectF barra;
  OleColor colorBarra = 0;
  bool casilla = false;  // a check box is drawn on the face
  bool marcada = false;
  OleColor fondoCasilla = 0;
  bool punto = false;  // the attention dot
  OleColor colorPunto = 0;
  QString tooltip;
  bool habilitado = true;
};

class UtilTqlModelo {
 public:
  UtilTqlModelo();
  virtual ~UtilTqlModelo();
  UtilTqlModelo(const UtilTqlModelo&) = delete;
  UtilTqlModelo& operator=(const UtilTqlModelo&) = delete;

  // ---- colour styles and catalogues --------------------------------------------------------
  void ApplyColorStyle(int nStyle);
  void AplicarEstiloVSCode(bool MostrarTitulos, int TamIconoPx);
  void LoadDefaultItems();
  void LoadDefaultItemsReportes();

  // ---- items --------------------------------------------------------------------------------
  void ClearItems();
  bool AddItem(const QString& BTag, const QString& BCaption, const QString& BToolTip, bool bCheckable = false);
  bool SetItemIcon(const QString& BTag, const QString& zFile);
  void SetItemBadge(const QString& BTag, int nCount);
  void SetItemAttention(const QString& BTag, bool bAttention, OleColor nColor = static_cast<OleColor>(-1));
  bool ItemAttention(const QString& BTag) const;
  void SetItemAviso(const QString& BTag, bool bAviso, OleColor nColor = static_cast<OleColor>(-1)) {
    SetItemAttention(BTag, bAviso, nColor);
  }
  bool ItemAviso(const QString& BTag) const { return ItemAttention(BTag); }
  void SetItemVisible(const QString& BTag, bool bVisible);
  bool ItemVisible(const QString& BTag) const;
  void SetItemEnabled(const QString& BTag, bool bEnabled);
  bool ItemEnabled(const QString& BTag) const;
  void SetActive(const QString& BTag);
  void KeyAnalisis(int& KeyCode);
  void LoadVSCodeSample();
  void LoadIconsFromFolder(const QString& zFolder);
  void RefreshIcons();
  void SetItemCheckable(const QString& BTag, bool bCheckable);
  bool ItemCheckable(const QString& BTag) const;
  void SetItemChecked(const QString& BTag, bool bChecked);
  bool ItemChecked(const QString& BTag) const;
  void ActualizarBotones();

  // ---- per-tag properties -------------------------------------------------------------------
  // prefix + "Enabled" / prefix + "Visible" of the 24 prefixes (Nuevo, Grabar, Consulta...);
  // reading loads the standard catalogue when the bar has no items. Unknown prefix: False.
  bool TagEnabled(const QString& prefijo);
  void SetTagEnabled(const QString& prefijo, bool valor);
  bool TagVisible(const QString& prefijo);
  void SetTagVisible(const QString& prefijo, bool valor);
#define QX_UTILTQL_TAG(P)                                          \
  bool P##Enabled() { return TagEnabled(QStringLiteral(#P)); }     \
  void Set##P##Enabled(bool v) { SetTagEnabled(QStringLiteral(#P), v); } \
  bool P##Visible() { return TagVisible(QStringLiteral(#P)); }     \
  void Set##P##Visible(bool v) { SetTagVisible(QStringLiteral(#P), v); }
  QX_UTILTQL_TAG(Nuevo)
  QX_UTILTQL_TAG(Borrar)
  QX_UTILTQL_TAG(Reporte)
  QX_UTILTQL_TAG(Consulta)
  QX_UTILTQL_TAG(consultar)
  QX_UTILTQL_TAG(Planilla)
  QX_UTILTQL_TAG(Cancelar)
  QX_UTILTQL_TAG(Grabar)
  QX_UTILTQL_TAG(Cerrar)
  QX_UTILTQL_TAG(Cliente)
  QX_UTILTQL_TAG(Pedido)
  QX_UTILTQL_TAG(Remito)
  QX_UTILTQL_TAG(Cajero)
  QX_UTILTQL_TAG(Caja)
  QX_UTILTQL_TAG(UnidadNegocio)
  QX_UTILTQL_TAG(Importar)
  QX_UTILTQL_TAG(ProcesarIA)
  QX_UTILTQL_TAG(Pantalla)
  QX_UTILTQL_TAG(Impresora)
  QX_UTILTQL_TAG(Compartir)
  QX_UTILTQL_TAG(Ajustes)
  QX_UTILTQL_TAG(Cambiar)
  QX_UTILTQL_TAG(Change)
  QX_UTILTQL_TAG(Caus)
#undef QX_UTILTQL_TAG

  // ---- other properties ---------------------------------------------------------------------
  bool ImpresoraCheckable() const { return impresoraCheckable_; }
  void SetImpresoraCheckable(bool v);
  bool ImpresoraChecked() const { return impresoraChecked_; }
  void SetImpresoraChecked(bool v);
  bool CompartirCheckable() const { return compartirCheckable_; }
  void SetCompartirCheckable(bool v);
  bool CompartirChecked() const { return compartirChecked_; }
  void SetCompartirChecked(bool v);
  double GroupGap() const { return groupGap_; }
  void SetGroupGap(double v);
  QString GroupBreakAfterTag() const { return groupBreakAfterTag_; }
  void SetGroupBreakAfterTag(const QString& v);
  QString GroupBreakTag() const { return groupBreakAfterTag_; }
  void SetGroupBreakTag(const QString& v) { SetGroupBreakAfterTag(v); }
  bool SoloTitulo() const { return soloTitulo_; }
  void SetSoloTitulo(bool v);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool v);
  bool MostrarTitulo() const { return showCaptions_; }
  void SetMostrarTitulo(bool v) { SetShowCaptions(v); }
  bool ConTitulo() const { return showCaptions_; }
  void SetConTitulo(bool v) { SetShowCaptions(v); }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v);
  bool ModoHorizontal() const { return horizontal_; }
  void SetModoHorizontal(bool v) { SetHorizontal(v); }
  bool AutoOrientacion() const { return autoOrientacion_; }
  void SetAutoOrientacion(bool v);
  bool BarEnabled() const { return barEnabled_; }
  void SetBarEnabled(bool v);
  double ItemHeight() const { return itemHeight_; }
  void SetItemHeight(double v);
  double ItemGap() const { return itemGap_; }
  void SetItemGap(double v);
  double TopOffset() const { return topOffset_; }
  void SetTopOffset(double v);
  double TopBotones() const { return topOffset_; }
  void SetTopBotones(double v) { SetTopOffset(v); }
  double ButtonGap() const { return itemGap_; }
  void SetButtonGap(double v) { SetItemGap(v); }
  double SeparacionBotones() const { return itemGap_; }
  void SetSeparacionBotones(double v) { SetItemGap(v); }
  double HorizontalStartPad() const { return horizontalStartPad_; }
  void SetHorizontalStartPad(double v);
  double HorizontalGap() const { return horizontalGap_; }
  void SetHorizontalGap(double v);
  double IconSize() const { return iconSize_; }
  void SetIconSize(double v);
  int IconPx() const { return iconPx_; }
  void SetIconPx(int v);
  int TamanoIcono() const { return iconPx_; }
  void SetTamanoIcono(int v) { SetIconPx(v); }
  QString ImageFolder() const { return imageFolder_; }
  void SetImageFolder(const QString& v);
  bool DebugMode() const { return debugMode_; }
  void SetDebugMode(bool v) { debugMode_ = v; }
  QString ContextUserName() const { return contextUserName_; }
  void SetContextUserName(const QString& v);
  QString ContextDbName() const { return contextDbName_; }
  void SetContextDbName(const QString& v);
  bool EstiloVSCode() const { return vsCodeStyle_; }
  void SetEstiloVSCode(bool v);
  int Estilo() const { return styleNumber_; }
  void SetEstilo(int v);
  int Theme() const { return styleNumber_; }
  void SetTheme(int v);
  OleColor NormalBackColor() const { return normalBackColor_; }
  void SetNormalBackColor(OleColor v);
  OleColor ActiveBackColor() const { return activeBackColor_; }
  void SetActiveBackColor(OleColor v);
  OleColor ActiveBarColor() const { return activeBarColor_; }
  void SetActiveBarColor(OleColor v);

  // ---- stored properties --------------------------------------------------------------------
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  // ---- state for the painter and for tests ----------------------------------------------------
  int ItemCount() const { return itemCount_; }
  int ItemCapacity() const { return itemCapacity_; }
  int ActiveIndex() const { return activeIndex_; }
  int HoverIndex() const { return hoverIndex_; }
  int LoadedPartsUpper() const { return loadedPartsUpper_; }
  const BarItem& Item(int i) const { return items_.at(static_cast<size_t>(i)); }
  int FindItem(const QString& BTag) const;
  bool IsCheckableAt(int i) const;
  bool IsCheckedAt(int i) const;
  QString CurrentIconFile(int i) const;
  QString CaptionFont() const { return captionFont_; }
  QString SavedCaption(int i) const;
  const std::vector<VistaItem>& Vistas() const { return vistas_; }
  OleColor BackColor() const { return backColor_; }
  bool PanelLateral() const { return panelVisible_; }
  QRectF Panel() const { return panel_; }
  OleColor SeparatorColor() const;
  OleColor EffectiveNormalBackColor() const;
  OleColor EffectiveActiveBackColor() const;
  bool EsHorizontal() const;
  int UpdateDepth() const { return updateDepth_; }

  // The mouse: a press on item i, the pointer over item i (-1: over the bar between items), the
  // focus lost.
  void PressItem(int i);
  void SetHover(int i);
  void LostFocus();

  void BeginUpdate() { ++updateDepth_; }
  void EndUpdate();
  void RefreshLayout();
  void RepaintItem(int i);

  // Colour arithmetic of the painter.
  static int ClampByte(int v);
  static OleColor AdjustColor(OleColor c, int delta);
  static bool IsLightColor(OleColor c);
  static int NormalizeStyle(int s) { return (s >= 1 && s <= 5) ? s : 2; }
  static int BasePictureIndex(const QString& tag);
  static bool IsDefaultVisibleTag(const QString& tag);

  // Twips of the control's inner area (the window control keeps it).
  void SetTamano(double anchoTwips, double altoTwips) {
    ancho_ = anchoTwips;
    alto_ = altoTwips;
  }
  double Ancho() const { return ancho_; }
  double Alto() const { return alto_; }
  // Width of face 0, the item width of the column and row layouts (840 in the design).
  double AnchoCara0() const { return anchoCara0_; }

  static double PixelsToTwips(int px) { return px * 15.0; }
  static int TwipsToPixels(double tw);

 protected:
  // Events: click (the pressed item's tag in upper case) and CheckClick (caption, new state).
  virtual void AlClick(const QString& BTag);
  virtual void AlCheckClick(const QString& BTag, bool Checked);
  // The painter: a full layout was made / one item changed / a property was changed (notify).
  virtual void Redibujar() {}
  virtual void RedibujarItem(int) {}
  virtual void PropertyChanged(const QString&) {}
  // The control's inner size as it stands now (SetTamano), read by each layout.
  virtual void LeerTamano() {}
  // Text measures in twips of the caption font at a size in points.
  virtual double AnchoTexto(const QString& texto, double puntos) const;
  virtual double AltoTexto(double puntos) const;
  // The image's size in pixels (0 x 0 when it cannot be read); the painter's cache answers.
  virtual bool TamanoImagen(const QString& ruta, int& ancho, int& alto) const;

  // The start of a new instance (InitProperties): start values, the user's style, the catalogue.
  void InitProperties();

 private:
  void EnsureCapacity(int n);
  void EnsureControls(int n);
  void ResetSlot(int i);
  void AppendItem(const QString& tag, const QString& caption, const QString& tooltip);
  void EnsureDefaultItems();
  bool IsItemUsable(const QString& tag) const;
  void SetCheckedAt(int i, bool v);
  int ContextStyle() const;
  OleColor StyleNormalColor() const;
  OleColor StyleActiveColor() const;
  void ApplyIniFont();
  void RaiseClick(const QString& tag);
  // Icons.
  QString ResolveImageFolder() const;
  QStringList CandidateImageFolders() const;
  QString FindFileInFolders(const QString& carpeta, const QString& nombre) const;
  QString FindIconFile(const QString& carpeta, const QString& tag) const;
  QString FindStateIconFile(const QString& carpeta, const QString& tag, const QString& estado) const;
  bool FileExistsCached(const QString& ruta) const;
  void RecomputeIconFiles(int i, const QString& carpeta);
  void LoadItemIcon(int i);
  void ReloadItemIcons(int i);
  // Layout.
  int VisibleItemCount() const;
  bool ItemHasPicture(int i) const;
  void HideItem(int i);
  void PaintItem(int i);
  void PlaceItemParts(int i);
  void PaintTitleItem(int i);
  void LayoutTitlesOnly();
  QString FitCaption(const QString& texto, double maxWidth, double puntos) const;
  double TitleWidth(int i) const;

  std::vector<BarItem> items_;
  std::vector<VistaItem> vistas_;
  std::vector<QString> savedCaptions_;
  int itemCount_ = 0;
  int itemCapacity_ = 0;
  int activeIndex_ = -1;
  int hoverIndex_ = -1;
  bool barEnabled_ = true;
  bool impresoraCheckable_ = true;
  bool impresoraChecked_ = false;
  bool compartirCheckable_ = false;
  bool compartirChecked_ = false;
  double itemHeight_ = 520;
  double topOffset_ = 10;
  double itemGap_ = 0;
  double horizontalStartPad_ = 120;
  double horizontalGap_ = 120;
  double groupGap_ = 0;
  QString groupBreakAfterTag_;
  int iconPx_ = 42;
  double iconSize_ = 42 * 15.0;
  bool showCaptions_ = true;
  bool soloTitulo_ = false;
  bool horizontal_ = false;
  bool autoOrientacion_ = true;
  QString imageFolder_;
  bool debugMode_ = false;
  QString contextUserName_;
  QString contextDbName_;
  bool vsCodeStyle_ = false;
  int styleNumber_ = 2;
  OleColor normalBackColor_ = ui::RGB(42, 42, 42);
  OleColor activeBackColor_ = ui::RGB(59, 59, 59);
  OleColor activeBarColor_ = ui::RGB(204, 204, 204);
  OleColor backColor_ = ui::RGB(42, 42, 42);
  QString captionFont_ = QStringLiteral("Segoe UI");
  int updateDepth_ = 0;
  bool redrawPending_ = false;
  int loadedPartsUpper_ = 0;
  double baseFontSize_ = 0;
  int baseAlignment_ = 0;
  double ancho_ = 1260;
  double alto_ = 7200;
  double anchoCara0_ = 840;
  double altoCara0_ = 720;
  bool panelVisible_ = false;
  QRectF panel_;
  mutable QHash<QString, bool> fileExistsCache_;
  mutable QString folderListCache_;
  mutable bool folderListCached_ = false;
};

}  // namespace controls
