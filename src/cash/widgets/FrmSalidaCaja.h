#pragma once
// The cash movement window "Movimientos de Caja": one withdrawal ("Egresos") or other income
// ("INGRESOS") of the workstation's box at a time, booked as a two-line entry between a cash or
// payment-means account and a counter account and numbered in the book of its voucher type. F2
// saves (renumbering when another workstation took the number), F5 looks up the field, Esc
// leaves; after a save the window stays for the next movement with the book's next number.
#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cash {

class FrmSalidaCaja : public QDialog {
 public:
  explicit FrmSalidaCaja(QWidget* parent = nullptr);

  // Inputs of the caller.
  QString TC_DEFAULT;
  QString CUENTA_DEFAULT;
  QString Importe;
  QString Recepcion;
  bool Aceptar = false;

  // Window state.
  bool ErrorValidacion = false;
  bool NumeroDuplicado = false;
  QString NumeroAsignado;
  bool ValidandoCampos = false;
  int IndiceActual = -1;

  std::vector<QLineEdit*> TxtFields;  // TC, SUCURSAL, NUMERO, LETRA, CuentaContra, Fecha, Importe, Cuenta, Observaciones
  QLabel* lblTC = nullptr;
  QLabel* lblCuentaContra = nullptr;
  QLabel* lblcuenta = nullptr;
  QComboBox* CmbTipo = nullptr;
  QComboBox* cboUNegocio = nullptr;
  std::vector<QRadioButton*> Optdonde;  // 0 Pantalla, 1 Impresora
  QCheckBox* ChkImprimir = nullptr;
  QCheckBox* ChkImprimirComandera = nullptr;
  QPushButton* CmdConsultarDatos = nullptr;
  QPushButton* CmdGuardar = nullptr;
  QPushButton* CmdSalir = nullptr;

  void Form_Load();
  void Form_Unload();
  void Inicializa(bool MantenerPrimerosCampos);
  void CampoValida(QLineEdit* Texto);
  bool DatosValidos();
  void EjecutaComando(const QString& comando);
  void AsignarNumeroComprobante();
  void CargarUnidadesNegocio();
  // One save attempt; its outcome is left in ErrorValidacion / NumeroDuplicado.
  void ActualizarDatos();

  // The entry field bearing the data field (case ignored).
  QLineEdit* Campo(const QString& dataField) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void Grabar();
  void Falla(QLineEdit* campo, const QString& mensaje);
};

}  // namespace cash
