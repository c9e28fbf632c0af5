#pragma once
// A window and its controls as the routines that remember control values see them: the saved
// values of TA_CONFIG_FORM (UltimosValores.h) and the parameter files (ParametrosForm.h).
//
// The routines work with the suite's control classes and property names, whatever the windows
// are made of: a control reports its class name as the window system of the suite names it
// (TIPOOBJETO: "TextBox", "CheckBox", "OptionButton", "ComboBox", "ListBox", "ListView",
// "TQDBGrid"...), its name, its index when it is an element of a control array, and its
// data-field name, and offers the properties of its class. The Qt windows of the program are
// seen through the adapter of widgets/ControlesQt.h; an engine or a test may give its own.
//
// A property that a control does not offer raises VB error 438; a value that a property refuses
// raises 380 (a list position beyond the list, a check-box state other than 0, 1 or 2).
//
// Geometry is in twips (1/1440 inch; 15 twips to a pixel of the usual screen).
#include <QString>
#include <optional>
#include <vector>

#include "platform/vb/Variant.h"

namespace ui {
class FlexGrid;
}

namespace forms {

// Class names of the controls the routines handle (compared without regard to case).
inline const QString kTextBox = QStringLiteral("TextBox");
inline const QString kCheckBox = QStringLiteral("CheckBox");
inline const QString kOptionButton = QStringLiteral("OptionButton");
inline const QString kComboBox = QStringLiteral("ComboBox");
inline const QString kListBox = QStringLiteral("ListBox");
inline const QString kListView = QStringLiteral("ListView");
inline const QString kTQDBGrid = QStringLiteral("TQDBGrid");
inline const QString kMSFlexGrid = QStringLiteral("MSFlexGrid");

// Whether a class name is the given one (letter case ignored).
bool EsClase(const QString& tipoObjeto, const QString& clase);

inline constexpr int kErrValorPropiedad = 380;
inline constexpr int kErrSinPropiedad = 438;
// Raise 438 / 380 naming the property.
[[noreturn]] void SinPropiedad(const QString& propiedad);
[[noreturn]] void ValorInvalido(const QString& propiedad);

// Border styles of a window (BorderStyle).
enum EstiloBorde : int {
  vbBSNone = 0,
  vbFixedSingle = 1,
  vbSizable = 2,
  vbFixedDialog = 3,
  vbFixedToolWindow = 4,
  vbSizableToolWindow = 5,
};

// The paged grid control (TQDBGrid): a page size, the list of the columns the operator chose and
// the inner grid that shows the page. The control implements this interface; the adapter of Qt
// windows finds it on the control's widget.
class GrillaPaginada {
 public:
  virtual ~GrillaPaginada();
  virtual QString PageSize() const = 0;
  virtual void SetPageSize(const QString& valor) = 0;
  virtual QString CamposSel() const = 0;
  virtual void SetCamposSel(const QString& valor) = 0;
  virtual ui::FlexGrid& MsFlexGrid() = 0;
};

// One control of a window. Every property raises 438 unless the control's class offers it.
class ControlFormulario {
 public:
  virtual ~ControlFormulario();

  virtual QString TipoObjeto() const = 0;
  virtual QString Nombre() const = 0;
  // The index of an element of a control array; nothing for a control that is not one.
  virtual std::optional<int> Indice() const = 0;
  virtual QString DataField() const = 0;

  // Text box.
  virtual QString Text() const;
  virtual void SetText(const QString& texto);
  // A text box that hides what is typed (a password box). Such a box's text is never kept
  // anywhere, neither in the database nor in a parameter file.
  virtual bool OcultaTexto() const;

  // Check box: 0 clear, 1 ticked, 2 greyed (an Integer). Option button: a Boolean.
  virtual vb::Variant Value() const;
  virtual void SetValue(const vb::Variant& valor);

  // Combo box: the position of the chosen entry, -1 for none.
  virtual int ListIndex() const;
  virtual void SetListIndex(int indice);

  // List box: its entries and which of them are selected.
  virtual int ListCount() const;
  virtual QString List(int indice) const;
  virtual bool Selected(int indice) const;

  // List view: the check-box setting and the column headers (numbered from 0 here); a header's
  // Position is its place on the screen counted from 1, as the suite stores it.
  virtual bool CheckBoxes() const;
  virtual int ColumnHeaders() const;
  virtual QString ColumnHeaderText(int indice) const;
  virtual int ColumnHeaderWidth(int indice) const;
  virtual void SetColumnHeaderWidth(int indice, int twips);
  virtual int ColumnHeaderPosition(int indice) const;
  virtual void SetColumnHeaderPosition(int indice, int posicion);

  // Paged grid.
  virtual GrillaPaginada& Paginada();
};

// A window: its name, its controls in the window's own order, its place and size, its border
// style and the size of the screen it is on.
class VentanaFormulario {
 public:
  virtual ~VentanaFormulario();

  virtual QString Nombre() const = 0;
  // Every control of the window, in the window's order. The pointers stay valid while the
  // window object lives and the window's controls do not change.
  virtual std::vector<ControlFormulario*> Controles() = 0;

  virtual int Top() const = 0;
  virtual int Left() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetTop(int twips) = 0;
  virtual void SetLeft(int twips) = 0;
  virtual void SetWidth(int twips) = 0;
  virtual void SetHeight(int twips) = 0;
  virtual int BorderStyle() const = 0;

  virtual int AnchoPantalla() const = 0;
  virtual int AltoPantalla() const = 0;
};

}  // namespace forms
