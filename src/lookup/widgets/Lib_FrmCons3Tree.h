#pragma once
// Lib_FrmCons3Tree, the tree lookup dialog: the rows of a lookup query as a tree of codes
// (families, warehouse positions, cost centres, accounts). Each code hangs under the nearest
// shorter code before it (families) or under the longest existing key that prefixes it (any
// other query); typing selects the first node whose code or description starts with the text,
// F5 narrows the query by description, a tick spreads to the node's descendants, and the chosen
// code is looked up in its table before it is returned.
#include <QDialog>

#include "lookup/VentanasConsulta.h"

class QComboBox;
class QPushButton;

namespace ui {
class TreeView;
}

namespace lookup {

class Lib_FrmCons3Tree : public QDialog, public VentanaConsultaArbol {
  Q_OBJECT

 public:
  explicit Lib_FrmCons3Tree(QWidget* parent = nullptr);
  ~Lib_FrmCons3Tree() override;

  ui::TreeView* TreeV = nullptr;
  QComboBox* CmbSearch = nullptr;  // CmbSearch(0)
  QString DataField;               // the box's data field
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  QPushButton* CmdNueva = nullptr;

  QString SqlSinOrden;
  QString SqlOrden;

  // VentanaConsultaArbol
  void Form_Load() override;
  void Form_Unload() override;
  QObject* Ventana() override { return this; }

  void ArmarTreeVFamilias();
  void ArmarTreeVAutomatico();
  void CmbSearch_Change();
  void CmbSearch_KeyDown(int& KeyCode, int Shift);
  void TreeV_NodeCheck(const QString& Clave);
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void CmdNueva_Click();

  // The family query: every family with its nearest shorter code before it ("relative").
  static QString ConsultaFamilias();

 protected:
  void reject() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Raiz();
  void Arma();
  void Marca(const QString& clave, bool marcado, int nivel);
};

}  // namespace lookup
