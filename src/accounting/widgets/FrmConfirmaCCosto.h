#pragma once
// FrmConfirmaCCosto, "Confirmacion de Centros de Costo": the split of one journal line of the
// voucher save over cost centres. ClsCCosto makes one window per journal line (VentanaCCosto):
// CargarCcostos loads the account's default split of the line's amount (the account's own
// centres, by business unit when the account says so, or a shared distribution of
// MA_CUENTAS_CCDIST, or an earlier split script), Pideconfirmacion says whether the operator must
// see it, and SCriptCCosto writes its MV_ASIENTOSCCOSTO inserts. In the window the operator edits
// the grid through the cell editor txtEdit2 (Enter, Up, Down; Delete, Insert and End on the
// grid), or picks a centre through the search box and the two entry boxes above the grid; F2
// accepts a split whose amounts add up to the line's within half a unit, Escape cancels.
// The window only reads the database.
#include <QDialog>
#include <QString>
#include <cstdint>

#include "accounting/VentanaCCosto.h"
#include "platform/vb/Currency.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ui {
class FlexGridView;
class FlexGrid;
}

namespace accounting {

class FrmConfirmaCCosto : public QDialog, public VentanaCCosto {
  Q_OBJECT

 public:
  explicit FrmConfirmaCCosto(QWidget* parent = nullptr);
  ~FrmConfirmaCCosto() override;

  // Controls.
  QLabel* LblTitulo = nullptr;
  QLabel* lblCuenta = nullptr;
  QLabel* lblImporte = nullptr;
  QComboBox* cboTablasDist = nullptr;
  QLineEdit* txtCCosto = nullptr;
  QListWidget* list = nullptr;
  QLineEdit* txtPorcentaje = nullptr;
  QLineEdit* txtImporte = nullptr;
  ui::FlexGridView* FgCCosto = nullptr;
  QLineEdit* txtEdit2 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblRestoPorc = nullptr;
  QLabel* lblRestoImporte = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblSaldoPorc = nullptr;
  QLabel* lblSaldoImporte = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  // Public variables.
  bool gCancelar = false;
  bool gHayCCostos = false;
  QString CuentaCC;
  // The last check failed.
  bool ErrorValidacion = false;
  // The edit control the lookup command serves (the cell editor once a cell was entered).
  QLineEdit* TextoActivo = nullptr;
  // The operator went from the search box down into its list.
  bool EnLista = false;
  // The grid line the entry boxes belong to (0: none).
  int FilaSeleccionada = 0;

  ui::FlexGrid& Grilla() const;

  // Commands and checks.
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  bool Validato(vb::Currency& Porc, vb::Currency& Importe);
  void Inicializa();
  void MsflexKey(ui::FlexGridView& grid, int KeyCode);
  void CampoValida(QLineEdit* control);
  void CmdConsultar_Click();
  void EditKeyCode(ui::FlexGridView& grid, QLineEdit* edit, int KeyCode, int Shift);
  void MsflexGridEdt(ui::FlexGridView& grid, QLineEdit* edit, int KeyAscii);
  void TextPropiedades(QLineEdit* edit, int col);
  void cboTablasDist_Click();

  // The grid and its totals.
  void MSFLEX_InicializaCC();
  void ObtenerRestoImporte();
  void TomarDatosgrid();
  void AsignarDatos();

  // VentanaCCosto.
  bool CargarCcostos(const QString& Cuenta, const vb::Currency& Importe, const QString& Dist,
                     const QString& CCostoActual) override;
  bool HayCCostos() const override { return gHayCCostos; }
  void PoneTitulo(const QString& titulo) override;
  bool Pideconfirmacion() override;
  bool MuestraYCancela() override;
  QString SCriptCCosto(const QString& Periodo, const QString& NumeroAsiento, const QString& DebeHaber,
                       const QString& TipoReg, const QString& Moneda, const QString& Fecha, const QString& Secuencia,
                       std::int16_t& SecuenciaCCosto) override;

  // Handlers of the controls' events.
  void Form_KeyDown(int& KeyCode, int Shift);
  void txtPorcentaje_KeyPress(int& KeyAscii);
  void txtImporte_KeyPress(int& KeyAscii);
  void txtEdit2_KeyPress(int& KeyAscii);
  void txtEdit2_KeyDown(int& KeyCode, int Shift);
  void txtCCosto_KeyUp(int& KeyCode, int Shift);
  void txtCCosto_KeyDown(int& KeyCode, int Shift);
  void txtCCosto_KeyPress(int& KeyAscii);
  void txtCCosto_LostFocus();
  void list_Click();
  void list_DblClick();
  void list_KeyPress(int& KeyAscii);

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  bool ValidaGrilla();
  void CargaTablasDist();
  // The line amount (lblImporte read as an amount).
  vb::Currency Total() const;
  // A grid row from a stored row of a split (code, percentage; the amount follows the total).
  void AgregaLinea(const QString& linea, const QString& ccosto, const QString& porcentaje);
  // Text of the value in the configured amount decimals.
  static QString Fmt(double valor);
  static QString Fmt(const QString& texto);
  void Rechaza(const QString& mensaje);
  // Why a typed percentage or amount is refused ("" when it is not).
  QString MotivoPorcentaje(const QString& valor) const;
  QString MotivoImporte(const QString& valor) const;
  // The grid line whose code or description is the search box's text (0: none).
  int FilaDeBusqueda() const;
  // The account's distribution code (CC_DIST, as stored), "" when it has none.
  QString DistribucionDeCuenta() const;
  void PoneEtiquetas(const QString& Cuenta, const vb::Currency& Importe);
  void UbicaLista();
};

// The program's split window in ClsCCosto's factory.
FabricaVentanaCCosto FabricaFrmConfirmaCCosto();

}  // namespace accounting
