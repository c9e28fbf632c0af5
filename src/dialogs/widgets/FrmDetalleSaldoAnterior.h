#pragma once
// FrmDetalleSaldoAnterior, "Detalle de Saldos": the open balance of a customer
// account explained. The upper list holds the account's unpaid vouchers
// (VE_CPTES_IMPAGOS), one line per voucher with its open balance (several rows
// of one voucher add up on its line); the lower one its pending credits and
// advances (VE_CPTES_CREDITOS_PENDIENTES), one line per row. The labels show
// each list's total and the balance, the first total less the second, computed
// only from the rows listed. A right click on a list offers the shared menu
// MNU_CRM; "Reimpresion" prints the selected voucher, or collection receipt, on
// screen (destination 0). Nothing is written.
//
// The caller sets `pCuenta` and `Menus` (the shared menus window), shows the
// window modally, and reads nothing back.
#include <QDialog>
#include <QString>

#include "platform/vb/Currency.h"

class QLabel;
class QPushButton;

namespace ui {
class ListView;
}

namespace dialogs {

class FrmMenus;

class FrmDetalleSaldoAnterior : public QDialog {
  Q_OBJECT

 public:
  explicit FrmDetalleSaldoAnterior(QWidget* parent = nullptr);

  QString pCuenta;  // the account whose vouchers are listed, read when the
                    // window loads
  // The program's shared menus window (MNU_CRM), which outlives this one; none:
  // no menu.
  FrmMenus* Menus = nullptr;

  QLabel* Titulo = nullptr;
  QLabel* Ayuda = nullptr;
  ui::ListView* LvwPendientes = nullptr;
  ui::ListView* LvwCreditos = nullptr;
  QLabel* LblPendientes = nullptr;
  QLabel* lblCreditosPendientes = nullptr;
  QLabel* LblSaldo = nullptr;
  QPushButton* CmdAceptar = nullptr;

  // The sum of the pending list, kept for the credits load's balance.
  vb::Currency TotalPendientes;

  // Builds the credits list, its total and the balance; after
  // CargaLvwPendientes.
  void CargaLvwCreditos(const QString& cuenta);
  // Builds the pending list and its total.
  void CargaLvwPendientes(const QString& cuenta);

  // Both lists, then the common look.
  void Form_Load();
  // The mouse pressed on a list (the buttons as Qt gives them): the right
  // button alone on a list with a selected line offers the reprint of that
  // line.
  void Lvw_MouseDown(ui::ListView* lista, Qt::MouseButtons botones);
  // The key of a list's line (1-based): type in 4, point of sale in 4, number
  // in 8, letter, and in the credits list four blanks and the row's ordinal.
  static QString Clave(const ui::ListView* lista, int fila);

 protected:
  void showEvent(QShowEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  bool cargado_ = false;
};

}  // namespace dialogs
