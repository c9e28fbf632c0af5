#pragma once
// FrmFiltroOCPend ("Filtro de OCs Pendientes"): the point of sale, number and letter of one
// voucher, and in the applied-voucher use also its type. Two callers: the loading toolbar's
// orders branch (DesdeVentas on: "Ingrese el pedido buscado", no type box), which appends Whr to
// its pending-order condition, and the save of an electronic credit or debit note (caption
// "INGRESE EL NUMERO DE COMPROBANTE APLICADO", type box shown), which reads the four boxes. The
// inputs are set before the modal showing and the outputs read after it; each use takes a fresh
// instance, which only hides itself.
#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace voucher {

class FrmFiltroOCPend : public QDialog {
  Q_OBJECT

 public:
  // The caption of the applied-voucher use; with it the type box stays shown.
  static const QString kTituloAplicado;

  explicit FrmFiltroOCPend(QWidget* parent = nullptr);

  // ---- inputs and outputs
  // out: " and SUBSTRING(IDCOMPROBANTE,...)='...' " for each filled box, or empty (nothing typed,
  // or cancelled).
  QString Whr;
  bool DesdeVentas = false;    // in: the loading toolbar looks for an order
  bool esExportacion = false;  // in: an electronic export voucher (types FC, ND, NC only)

  // ---- controls, indexed as the window indexes them: 0 SUCURSAL, 1 NUMERO, 2 LETRA, 3 TC
  std::array<QLineEdit*, 4> TxtFields{};
  // 0 "Tipo de  Comprobante:", 1 the accepted types, 4 "Numero Comprobante:" (2 and 3 unused).
  std::array<QLabel*, 5> lblTitulo{};
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

  void Form_Load();
  void Form_Activate();
  void cmdOK_Click();
  void cmdCancel_Click();
  // Enter pads the point of sale and the number and moves to the next control.
  void TxtFields_KeyDown(int Index, int& KeyCode, int Shift);

  // The order sought, asked by the loading toolbar: the condition to append to its pending-order
  // query; "" when the operator typed nothing or cancelled.
  static QString PideFiltroDesdeVentas(QWidget* padre);
  // The voucher an electronic note applies to, asked by the save: the four boxes trimmed; empty
  // point of sale, number and letter when the operator cancelled.
  static void PideComprobanteAplicado(bool EsExportacion, QString& Sucursal, QString& Numero, QString& Letra,
                                      QString& TC);

 protected:
  void showEvent(QShowEvent* evento) override;
  void reject() override;  // the window frame and Esc: as "X"
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The box's text padded with zeros to `digitos` when it is a number.
  void Rellena(int Index, int digitos);
  bool cargado_ = false;
};

}  // namespace voucher
