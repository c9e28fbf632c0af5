#pragma once
// FrmTareasOT ("Tareas OT"): the task lines of a work order that no invoice took yet, all ticked;
// the operator unticks those not to invoice now (space on the list, or "Desmarcar Todo") and
// confirms with "OK" (Enter). The caller sets `rs` (the open task lines) before the modal
// showing and reads `Whr` after it: " and (", " id = " and the id of each ticked line (" or "
// between them) and ") ", or empty when none is ticked or the dialog was closed. Each use takes
// a fresh instance.
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace ado {
class Recordset;
}
namespace ui {
class ListView;
}

namespace voucher {

class FrmTareasOT : public QDialog {
  Q_OBJECT

 public:
  explicit FrmTareasOT(QWidget* parent = nullptr);

  // ---- inputs and outputs
  ado::Recordset* rs = nullptr;  // in: the task lines to offer (V_MV_CPTETAREAS rows), read from the start
  QString Whr;                   // out: the filter of the ticked lines

  QLabel* lblTitulo = nullptr;
  ui::ListView* Lvw = nullptr;
  QPushButton* cmdTodo = nullptr;
  QPushButton* cmdNada = nullptr;
  QPushButton* cmdOK = nullptr;

  void Form_Load();
  void cmdTodo_Click();
  void cmdNada_Click();
  void cmdOK_Click();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void MarcaTodas(bool marcada);
  bool cargado_ = false;
};

}  // namespace voucher
