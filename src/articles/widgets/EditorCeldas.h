#pragma once
// The grid cell editor: a borderless text box laid over the current cell of a FlexGridView, which
// takes the keys and whose text goes into the cell when the edit ends. The grid itself does not
// edit. A host window owns the grid and the box and gives the editor its rules: which columns are
// read only, where Enter goes, the validation of the text and the errors its EditKeyCode passes
// over. The lot, series and position pick windows and the article lookup's picked items use it.
//
// Events: a key typed on the grid opens the editor (MsflexGridEdt): a control code (Enter,
// Backspace, Space...) keeps the cell's text with the caret at its end, a printable character
// replaces it; the box covers the cell. In the box every character passes the typed-character
// filter; a key that ends a cell edit (Enter, Escape, Up, Down) runs the host's validation first,
// and a refusal keeps the box open with its text. Accepted, EditKeyCode moves: Enter to the next
// row on the last editable column (column 1 on the last row, no row added), else one column right
// when the host steps right; Escape drops the text; Up and Down move a row. The grid regaining the
// focus or leaving its cell writes a visible box's text into the cell (Commit) and hides the box.
#include <QObject>
#include <QSet>
#include <functional>

class QLineEdit;

namespace ui {
class FlexGrid;
class FlexGridView;
}  // namespace ui

namespace articles {

struct ReglasEditor {
  std::function<bool(int col)> soloLectura;
  std::function<int()> ultimaEditable;
  std::function<int()> columnaTrasCambioFila;  // -1: keep the column
  std::function<int()> columnaTrasBajar;       // the column after Down (none given: column 0)
  std::function<bool()> avanzaDerecha;
  std::function<int()> columnaCierre;  // -1: none
  // The box's DataField and MaxLength for a column (Text_Propiedades).
  std::function<void(QLineEdit* caja, int col)> propiedades;
  // The host's validation of the box's text (CampoValida); true when it refused the text.
  std::function<bool(QLineEdit* caja)> rechaza;
  // Enter accepted on the last editable column of the last row: true when the host took it (it
  // moved the focus elsewhere), so the editor moves nothing.
  std::function<bool()> enterEnUltimaFila;
  // The host's rule for a character typed in the box, in place of the typed-character filter.
  std::function<void(int& caracter)> filtraCaracter;
  // Runs once the box is open over the cell.
  std::function<void()> trasAbrir;
  // The move after an accepted Enter, the box already committed: true when the host moved the
  // cursor itself (the editor's own Enter rule is then skipped).
  std::function<bool()> mueveConEnter;
  // The run-time errors EditKeyCode passes over without a message (others go to the error dialog
  // under "EditKeyCode").
  QSet<int> erroresSaltados = {5};
};

class EditorCeldas : public QObject {
  Q_OBJECT

 public:
  EditorCeldas(ui::FlexGridView* vista, QLineEdit* caja, ReglasEditor reglas, QObject* parent = nullptr);

  ui::FlexGrid& Grilla() const;
  QLineEdit* Caja() const { return caja_; }
  bool Editando() const;

  // A key typed on the grid (character code k).
  void MsflexGridEdt(int k);
  // The end of an edit for a key code (the box's key-down): validation, then EditKeyCode. False
  // when the validation refused the text (the box stays open).
  bool TerminaEdicion(int KeyCode);
  // The move after an accepted key.
  void EditKeyCode(int KeyCode);
  // The box's text into the current cell, box hidden; nothing when it is hidden.
  void Commit();
  // Ends an open edit as Enter does (validation, commit), without moving; false when refused.
  bool CierraComoEnter();

 private:
  void AjustaScroll();
  void AlGrid();

  ui::FlexGridView* vista_;
  QLineEdit* caja_;
  ReglasEditor reglas_;
};

}  // namespace articles
