#pragma once
// FrmAsientoNDPRoNCPE ("Diferencias Pendientes"): the two-sided journal entry of a return to a
// supplier, completed before the voucher is saved. The save fills it from the returned voucher
// (GenerarNDPRoNCPE: the supplier's line with the amount and its VAT on the debit side, the
// goods difference on the credit side, the VAT account on line 12), shows it modally and reads
// SqlTemp after it: the entry's SQL with the placeholders "@AAAAAA@" (entry number) and
// "@NNNNNN@" (the note's number), which the save completes and runs in its own transaction.
// The bar's GRABAR is offered only while debit and credit agree; Esc (CERRAR) leaves without an
// entry. Twelve lines of account, description, debit and credit; the fields are one array of 42
// text boxes, each known by its DataField.
#include <QDialog>
#include <QString>
#include <array>

#include "platform/vb/Currency.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace controls {
class BusquedaCodigo;
class UtilTql;
}  // namespace controls

namespace accounting {

class FrmAsientoNDPRoNCPE : public QDialog {
  Q_OBJECT

 public:
  explicit FrmAsientoNDPRoNCPE(QWidget* parent = nullptr);
  ~FrmAsientoNDPRoNCPE() override;

  // ---- public members (in: set by the caller before GenerarNDPRoNCPE; out: read after it closes)
  QString TC, Suc, Nro, Letra, Asiento, Mes, Periodo;
  QString SqlTemp;
  vb::Currency Tope;  // ceiling of the totals; zero: none
  QString Tc_O, Cpte_O, AstNumero, TasaIVA, CondIVA, FechaFac, UnegFac;

  // ---- controls
  std::array<QLineEdit*, 42> TXTFIELDS{};
  std::array<QLabel*, 12> lblFields{};  // lblFields(k): the description of line k + 1
  QLabel* LblTotalDebe = nullptr;
  QLabel* LblTotalHaber = nullptr;
  QLabel* lblDif = nullptr;
  QLabel* lblMot = nullptr;
  QComboBox* CmbTC = nullptr;
  QComboBox* dpdEstadoNuevo = nullptr;
  QCheckBox* ChkImprimir = nullptr;
  QFrame* FrmEnc = nullptr;
  QFrame* frmMotivo = nullptr;
  controls::UtilTql* UtilTql1 = nullptr;
  controls::BusquedaCodigo* BusquedaCodigo1 = nullptr;

  // ---- methods
  void ActualizarDatos();
  bool DatosValidos();
  void Inicializa();
  void DetalleOn(bool activo = true);
  void CampoValida(QLineEdit* Texto);
  void CmdConsultar();
  void GenerarNDPRoNCPE(bool NDPR, const vb::Currency& ImporteFCC, const vb::Currency& ImporteOC, const QString& Proveedor,
                        const QString& concepto);

  // ---- handlers
  void UtilTql1_click(const QString& Tag);
  void Form_KeyDown(int& KeyCode, int Shift);
  void TXTFIELDS_Change(int Index);
  void TXTFIELDS_GotFocus(int Index);
  void TXTFIELDS_LostFocus(int Index);
  void TXTFIELDS_KeyPress(int Index, int& KeyAscii);
  void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift);
  void TXTFIELDS_KeyUp(int Index, int& KeyCode, int Shift);
  void BusquedaCodigo1_CodigoSeleccionado();
  void BusquedaCodigo1_LostFocus();

  // The field, the description label and the text of a DataField (any case); nullptr / "" when
  // none has it.
  QLineEdit* Campo(const QString& dataField) const;
  QLabel* Descripcion(const QString& dataField) const;
  QString Texto(const QString& dataField) const;
  bool ErrorDeValidacion() const { return ErrorValidacion; }
  const QString& LadoDelProveedor() const { return LadoProveedor; }

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool event(QEvent* evento) override;
  void reject() override;  // the frame's close box and Escape: as CERRAR

 private:
  void Form_Load();
  void Totales();
  void Pone(const QString& dataField, const QString& texto);
  int Indice(const QWidget* campo) const;
  bool ValidaCuenta(QLineEdit* campo, const QString& dataField, QString& mensaje);
  bool ValidaLetra(QString& mensaje);

  bool ErrorValidacion = false;
  bool Grabando = false;
  bool Modificando = false;  // a stored entry reloaded for change (this program reloads none)
  bool cargada_ = false;
  QString LadoProveedor;
  QString CuentaProveedor;
  QLineEdit* CampoActual = nullptr;
  int IndiceCampoActual = 0;
  QString FechaCalendario;
};

}  // namespace accounting
