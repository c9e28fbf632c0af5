#pragma once
// What the voucher engine needs of the windows it serves. The engine (ClsCmnCptes) works on
// FlexGrid models and plain values only; the few things it needs of a window come through these
// small interfaces, which the entry windows implement (the sales window FrmMvVentas, the article
// lookup) and tests fake.
//
// Every interface keeps the names the program uses for the window's controls: a cell editor is a
// text box with its control Name, DataField, MaxLength, Tag, Text and Visible; the status bar
// StatB has Panels numbered from 1, each with Text and Key; the tab control SSTab1 has TabVisible
// and TabCaption by tab index from 0.
#include <QString>

#include "platform/ui/Formularios.h"

namespace voucher {

// The window's text-width measure (the window `obj` passed to the layout): the width in twips of
// a text written in the window's font. w(n) is the width of n capital letters X, w("text") that
// of the text; an empty text and w(0) are 0.
class MedidaTexto {
 public:
  virtual ~MedidaTexto() = default;
  virtual int AnchoTexto(const QString& texto) const = 0;

  int w(int n) const { return n <= 0 ? 0 : AnchoTexto(QString(n, QLatin1Char('X'))); }
  int w(const QString& texto) const { return texto.isEmpty() ? 0 : AnchoTexto(texto); }
};

// A text box that edits the cells of a line grid (TxtEdit, txtEdit2, txtEdit3, TxtAux1 to 3).
class EditorCelda {
 public:
  virtual ~EditorCelda() = default;
  // The control's name as the window declares it ("TxtEdit", "txtEdit2", "TxtAux1"...).
  virtual QString Name() const = 0;
  virtual QString DataField() const = 0;
  virtual void SetDataField(const QString& valor) = 0;
  // 0: no limit.
  virtual int MaxLength() const = 0;
  virtual void SetMaxLength(int valor) = 0;
  // The lookup table of the field ("v_ma_articulos", "MA_CUENTAS/SOLOIMPUTABLES"...).
  virtual QString Tag() const = 0;
  virtual void SetTag(const QString& valor) = 0;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& valor) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool valor) = 0;
};

// The window's status bar StatB. Panels are numbered from 1 to Count(); a number outside raises
// vb::VbError 35600 ("Index out of bounds"), as the control does.
class BarraEstado {
 public:
  virtual ~BarraEstado() = default;
  virtual int Count() const = 0;
  virtual QString PanelText(int panel) const = 0;
  virtual void SetPanelText(int panel, const QString& texto) = 0;
  virtual QString PanelKey(int panel) const = 0;
};

// The window's tab control SSTab1: tab 0 tasks, 1 articles, 2 other concepts, 3 control totals.
class Pestanas {
 public:
  virtual ~Pestanas() = default;
  virtual bool TabVisible(int tab) const = 0;
  virtual void SetTabVisible(int tab, bool visible) = 0;
  virtual QString TabCaption(int tab) const = 0;
  virtual void SetTabCaption(int tab, const QString& texto) = 0;
};

// The voucher query window FrmConsComprobantes: the caller sets TC (a voucher type or a query
// mode such as "RM/PENDIENTES", "FC/ANTICIPOS" or "OC"), Filtro (a condition the window adds to
// its query after " AND ", built by the caller with quoted literals) and NroComprobante, shows it
// modally, and reads back NroComprobante (the chosen IdComprobante; in the multi-pick mode "OC"
// the chosen ones joined by ","; empty when nothing was chosen), IdComplemento and Proveedor.
// The program's window is registered by its class name (kClaseConsultaComprobantes) in the
// window registry (ui::RegistroFormularios).
inline const QString kClaseConsultaComprobantes = QStringLiteral("FrmConsComprobantes");
class VentanaConsultaComprobantes : public ui::Formulario {
 public:
  QString TC;
  QString Filtro;
  QString NroComprobante;
  QString IdComplemento;
  QString Proveedor;
  // Shows the window modally; it closes itself when the operator accepts or leaves.
  virtual void MostrarModal() = 0;
  void Show(int) override { MostrarModal(); }
};

// The real-charges control window (FrmCtrlCargosReales): the customer and the registration are
// set, then it is shown modally.
class VentanaCargosReales {
 public:
  virtual ~VentanaCargosReales() = default;
  QString Cliente;
  QString Matricula;
  virtual void MostrarModal() = 0;
};

}  // namespace voucher
