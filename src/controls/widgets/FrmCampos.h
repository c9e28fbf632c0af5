#pragma once
// FrmCampos, "Seleccionar Columnas": the column chooser of the paged grid. A check list of the
// statement's columns (the chosen ones first, ticked, in their order; then the others), arrows
// that move the selected entry up or down, "Todos" (tick all and apply), "Aplicar" and a close
// mark. The grid hands it the columns (gCampos), its last choice (gCamposSel, gOrdinalSel) and
// reads back the new choice, or Cancelar when the window was closed.
//
// A second arrangement lies right of the window's width, out of sight: the list LstCampos, which
// nothing fills, with "&Todas" and "&Aplicar Seleccón", reachable only from the keyboard (tab
// order and access keys), and two arrows that nothing reaches. Either button ends the chooser as
// "Aplicar" with nothing ticked.
#include <QDialog>
#include <QFrame>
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
  // The arrangement out of sight.
  QListWidget* LstCampos;
  QPushButton* cmdTodos;
  QPushButton* cmdAplicar;
  QToolButton* ImgSubir;
  QToolButton* ImgBajar;
  // The squares behind those arrows, hidden.
  QFrame* ShapeSubir;
  QFrame* ShapeBajar;

  // Fills the list from gCampos, gCamposSel and gOrdinalSel (the window's load).
  void Form_Load();
  void CmdAplica_Click();
  void CmdAll_Click();
  void ImgSube_Click();
  void ImgBaja_Click();
  void ImgCancelar_Click();
  // The same results as "Aplicar", from the selected lines of LstCampos (positions from 0).
  void cmdAplicar_Click();
  // Selects every line of LstCampos, then cmdAplicar_Click.
  void cmdTodos_Click();

 private:
  void Agrega(const QString& texto, bool marcada, int fila = -1);
  // gCamposSel and gOrdinalSel from the chosen texts and their positions, and the window hidden.
  void Resultado(const QStringList& campos, const QStringList& posiciones);
  QString mCampoClave;
};

}  // namespace controls
