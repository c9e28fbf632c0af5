#pragma once
// FrmMuestraUltimosPrecios, "Consulta ultimos Precios de VENTA": the last ten sale lines of an
// article to an account in vouchers of one type, newest first, from which the operator takes a
// price. It reads only.
//
// The caller sets pCuenta, pIdArticulo and pTc, runs Form_Load (the dialog's load: pAceptar False,
// pImporte 0, the list's columns and rows, the common look), shows it modally through the
// operator and reads pAceptar and pImporte after it closes. "Aceptar" (also Enter) takes the
// selected entry's price; Esc and closing the window leave pAceptar False. The list shows, and
// pImporte returns, the price before VAT; pAlicIva is the VAT rate that sale was made at, so that
// the caller can give the price the customer paid.
#include <QDialog>
#include <QList>
#include <QString>

#include "platform/vb/Currency.h"

class QLabel;
class QPushButton;

namespace ui {
class ListView;
}

namespace voucher {

class FrmMuestraUltimosPrecios : public QDialog {
  Q_OBJECT

 public:
  explicit FrmMuestraUltimosPrecios(QWidget* parent = nullptr);

  // In.
  QString pCuenta;
  QString pIdArticulo;
  QString pTc;
  // Out.
  vb::Currency pImporte;
  double pAlicIva = 0;
  bool pAceptar = false;

  QLabel* lblDescArticulo = nullptr;
  QLabel* Label1 = nullptr;
  ui::ListView* ListView1 = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QLabel* Image1 = nullptr;

  void Form_Load();
  void Form_KeyDown(int& KeyCode, int Shift);
  void CmdAceptar_Click();
  // The article's description and the list of its last sales.
  void CargarDatos();
  // The list's four columns, after clearing any.
  void InicializaLst();

  // The column keys of the list, in their order (column k + 1 is sub-item k).
  static int ColumnaDe(const QString& clave);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  QList<double> alicuotas_;  // the VAT rate of each entry of the list, in its order
};

}  // namespace voucher
