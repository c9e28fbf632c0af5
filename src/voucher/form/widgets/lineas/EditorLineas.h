#pragma once
// The line entry of the sales voucher window: the detail tabs, the events of the three line grids
// (MSFlexGrid1 tasks, MSFlexGrid2 articles, MSFlexGrid3 other concepts) and of their cell editors
// TxtEdit, txtEdit2 and txtEdit3 laid over the current cell, and the last-prices list List3 under
// the article editor.
//
// The window owns one, made when the window wires its line controls (FrmMvVentas::ConectaLineas);
// it connects those controls' events itself, in the order the window always has. The confirm keys
// of the editors (their KeyDown), the opening of an editor (MsflexGridEdt) and the move after a
// confirmed cell (EditKeyCode) stay the window's: the rest of the program drives the editors
// through them. The handlers' bodies lie in FrmMvVentas_EntradaLineas.cpp,
// FrmMvVentas_EntradaLineasTeclas.cpp and FrmMvVentas_Pestanas.cpp.
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QLineEdit;

namespace common {
class cFormulas;
}
namespace ui {
class FlexGrid;
}

namespace voucher {

class FrmMvVentas;

class EditorLineas {
 public:
  explicit EditorLineas(FrmMvVentas& ventana);
  // The controls' events stop reaching this part when it goes.
  ~EditorLineas();
  EditorLineas(const EditorLineas&) = delete;
  EditorLineas& operator=(const EditorLineas&) = delete;

  // The tabs', grids', editors' and list's events wired to their handlers.
  void Conecta();

  // ---- the detail tabs (FrmMvVentas_Pestanas.cpp)
  void SSTab1_Click(int PreviousTab);
  void SSTab1_GotFocus();

  // ---- the grids' events
  void MSFlexGrid1_Click();
  void MSFlexGrid1_DblClick();
  void MSFlexGrid1_EnterCell();
  void MSFlexGrid1_LeaveCell();
  void MSFlexGrid1_GotFocus();
  void MSFlexGrid1_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid1_KeyPress(int& KeyAscii);
  void MSFlexGrid2_Click();
  void MSFlexGrid2_EnterCell();
  void MSFlexGrid2_LeaveCell();
  void MSFlexGrid2_GotFocus();
  void MSFlexGrid2_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid2_KeyPress(int& KeyAscii);
  void MSFlexGrid3_Click();
  void MSFlexGrid3_EnterCell();
  void MSFlexGrid3_LeaveCell();
  void MSFlexGrid3_GotFocus();
  void MSFlexGrid3_KeyDown(int& KeyCode, int Shift);
  void MSFlexGrid3_KeyPress(int& KeyAscii);

  // ---- the editors' focus, typed characters, key-up and change events, the last-prices list
  void TxtEdit_GotFocus();
  void TxtEdit_LostFocus();
  void TxtEdit_KeyPress(int& KeyAscii);
  void TxtEdit_KeyUp(int& KeyCode, int Shift);
  void txtEdit2_GotFocus();
  void txtEdit2_LostFocus();
  void txtEdit2_Validate(bool& Cancel);
  void TxtEdit2_KeyPress(int& KeyAscii);
  void txtEdit2_KeyUp(int& KeyCode, int Shift);
  void txtEdit2_Change();
  void txtEdit3_GotFocus();
  void txtEdit3_LostFocus();
  void txtEdit3_KeyPress(int& KeyAscii);
  void txtEdit3_KeyUp(int& KeyCode, int Shift);
  void List3_KeyDown(int& KeyCode, int Shift);

  // ---- what the window's editor routines ask of the part
  // Whether the grid's current cell may be edited (its column, the row's code, the voucher's
  // mode and the user's rights).
  bool CeldaEditable(ui::FlexGrid* Grilla);
  // The write back: the editor's text into the grid's current cell, the editor hidden.
  void DevuelveEditor(ui::FlexGrid* grilla, QLineEdit* editor);
  // A refused article code typed into the cell gives way to the cell's own text.
  void DescartaCodigoRechazado();
  // The article column the cursor goes to after the price list: the lumber yard's measures
  // still to fill, the unit, or the quantity.
  int ColumnaTrasLista();
  // The cells' arithmetic, made on first use.
  common::cFormulas& Formulas();

 private:
  // The grids' Delete, Insert and End keys.
  void MsflexKey(ui::FlexGrid* Grilla, int& KeyCode);
  // The article grid's cursor on the next visible column (else the previous one).
  void SiguienteColumnaVisible();

  FrmMvVentas& w;
  int tabPrevio_ = 0;  // the tab shown before the last change, for SSTab1_Click
  std::unique_ptr<common::cFormulas> formulas_;
  // The context of the connections and the controls' event filters made by Conecta.
  QObject conexiones_;
  std::vector<QPointer<QObject>> eventos_;
};

}  // namespace voucher
