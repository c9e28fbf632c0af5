#pragma once
// FrmCampos, "Seleccionar Columnas": the column chooser of the paged grid. A check list of the
// statement's columns (the chosen ones first, ticked, in their order; then the others), arrows
// that move the selected entry up or down, "Todos" (tick all and apply), "Aplicar" and a close
// mark. The grid hands it the columns (gCampos), its last choice (gCamposSel, gOrdinalSel) and
// reads back the new choice, or Cancelar when the window was closed.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace controls {

class FrmCampos : public QDialog {
  Q_OBJECT

 public:
  explicit FrmCampos(QWidget* parent = nullptr);

  QString gCampos;
  QString gCamposSel;
  QString gOrdinalSel;
  bool Cancelar = false;

  QLabel* Label1;
  QToolButton* ImgCancelar;
  QListWidget* LstLista;
  QToolButton* ImgSube;
  QToolButton* ImgBaja;
  QPushButton* CmdAll;
  QPushButton* CmdAplica;

  // Fills the list from gCampos, gCamposSel and gOrdinalSel (the window's load).
  void Form_Load();
  void CmdAplica_Click();
  void CmdAll_Click();
  void ImgSube_Click();
  void ImgBaja_Click();
  void ImgCancelar_Click();

 private:
  void Agrega(const QString& texto, bool marcada, int fila = -1);
  QString mCampoClave;
};

}  // namespace controls
