#pragma once
// FrmLoteyPosicion: the modal window in which the operator gives the warehouse positions (and
// lots) of the line's deposit that one article line is taken from (articles::LotePosicion holds
// what it shows and decides). Only CANT. is edited, with the grid cell editor; Enter on the last
// row's CANT. gives the focus to "&Aceptar". "&Aceptar" first ends an open edit as Enter does (a
// refused text keeps the editor open), then accepts. "&Cancelar" or Escape hides it with the
// lists untouched.
#include <QDialog>
#include <memory>

#include "articles/LotePosicion.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace ui {
class FlexGridView;
}

namespace articles {

class EditorCeldas;

class FrmLoteyPosicion : public QDialog, public LotePosicion {
  Q_OBJECT

 public:
  explicit FrmLoteyPosicion(QWidget* parent = nullptr);
  ~FrmLoteyPosicion() override;

  QToolBar* Toolbar1 = nullptr;
  QLabel* lblArticulo_ = nullptr;
  ui::FlexGridView* VistaMSFlexGrid1 = nullptr;
  QLineEdit* TxtEdit = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  EditorCeldas& Editor() const { return *editor_; }

  void CargaDatos() override;
  void MostrarModal() override;
  // The accept button: an open edit ends as Enter ends it, then CmdAceptar_Click.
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
