#pragma once
// What the lot, series and position pick windows share: the tool bar over a label with the
// article, the grid with its cell editor, and the accept and cancel buttons. The window sees the
// keys before its controls: Escape (with no edit open) cancels, and F2 accepts where the window
// says so. Accepting first ends an open edit as Enter does (a refused text keeps the editor open
// and nothing is accepted), then runs the window's acceptance.
#include <QColor>
#include <QDialog>
#include <QStringList>
#include <memory>

#include "articles/widgets/EditorCeldas.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace ui {
class FlexGrid;
class FlexGridView;
}  // namespace ui

namespace articles {

// The editor box's DataField, an empty Tag and its MaxLength (0: no limit).
void PoneDataField(QLineEdit* caja, const QString& dataField, int maxLength);
QString DataFieldDeCaja(const QLineEdit* caja);
QString TextoDeCaja(const QLineEdit* caja);

struct DisenoSeleccion {
  QString nombre;            // the window's object name (the name its modal showing goes by)
  QStringList consejos;      // the tool bar buttons' tool tips, buttons 1, 2...
  QString textoAceptar;      // the accept button's caption
  QColor fondoEtiqueta;      // the article label's background (invalid: the button shadow)
  bool f2Acepta = false;     // F2 anywhere accepts
  bool enterEnAceptar = false;  // Enter on the focused accept button presses it
};

// The editor's rules of a window's selection part (LotesSeries, LotePosicion): its column rules,
// the editor box's properties per column and its check of the edited text.
template <class Seleccion>
ReglasEditor ReglasDeSeleccion(Seleccion& s) {
  ReglasEditor r;
  r.soloLectura = [&s](int c) { return s.ColumnaSoloLectura(c); };
  r.ultimaEditable = [&s] { return s.UltimaColumnaEditable(); };
  r.columnaTrasCambioFila = [&s] { return s.ColumnaTrasCambioFila(); };
  r.columnaCierre = [&s] { return s.ColumnaCierre(); };
  r.propiedades = [&s](QLineEdit* caja, int c) {
    const auto p = s.PropiedadesColumna(c);
    PoneDataField(caja, p.DataField, p.MaxLength);
  };
  r.rechaza = [&s](QLineEdit* caja) {
    s.CampoValida(DataFieldDeCaja(caja), TextoDeCaja(caja));
    return s.ErrorValidacion;
  };
  return r;
}

class VentanaSeleccion : public QDialog {
  Q_OBJECT

 public:
  QToolBar* Toolbar1 = nullptr;
  QLabel* lblArticulo_ = nullptr;
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  QLineEdit* TxtEdit = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  EditorCeldas& Editor() const { return *editor_; }
  // The accept button (and F2 where it accepts).
  void Aceptar();
  void CmdCancelar_Click();

 protected:
  explicit VentanaSeleccion(QWidget* parent = nullptr);
  ~VentanaSeleccion() override;

  // Lays the window out over the grid, which lives in the window's selection part.
  void Arma(ui::FlexGrid* grilla, const DisenoSeleccion& diseno, ReglasEditor reglas);
  // The view over the grid goes before the grid does (the selection part goes first).
  void Libera();
  // The caption and the article label.
  void Muestra(const QString& caption, const QString& articulo);
  // The twips of n letters "X" in the window's font.
  int AnchoLetrasX(int n) const;
  // The acceptance ended: the shown window hides.
  void OcultaAceptada();
  // The modal showing, under the window's name.
  void MuestraModal();

  virtual void AceptaSeleccion() = 0;
  virtual void BotonHerramienta(int indice) = 0;

  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::unique_ptr<EditorCeldas> editor_;
  bool f2Acepta_ = false;
};

}  // namespace articles
