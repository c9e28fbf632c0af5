#pragma once
// FrmCargaLotesySeries: the modal window in which the operator gives the lots, serial numbers or
// size-colour variants of one article line (articles::LotesSeries holds what it shows and
// decides). Its cells are edited with the grid cell editor; F2 or "F2 &Aceptar" first ends an
// open edit as Enter does (a refused text keeps the editor open and nothing is accepted), then
// accepts. "&Cancelar" or Escape hides it with what the caller put in.
#include <QDialog>
#include <memory>

#include "articles/LotesSeries.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace ui {
class FlexGridView;
}

namespace articles {

class EditorCeldas;

class FrmCargaLotesySeries : public QDialog, public LotesSeries {
  Q_OBJECT

 public:
  explicit FrmCargaLotesySeries(QWidget* parent = nullptr);
  ~FrmCargaLotesySeries() override;

  QToolBar* Toolbar1 = nullptr;
  QLabel* lblArticulo_ = nullptr;
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  QLineEdit* TxtEdit = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  EditorCeldas& Editor() const { return *editor_; }

  void CargaDatos() override;
  void MostrarModal() override;
  // F2 and the accept button: an open edit ends as Enter ends it, then CmdAceptar_Click.
  void Aceptar();
  void CmdCancelar_Click();
  // Caption, label and grid as the loading left them.
  void Refresca();

 protected:
  int AnchoX(int n) const override;
  void Oculta() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::unique_ptr<EditorCeldas> editor_;
};

}  // namespace articles
