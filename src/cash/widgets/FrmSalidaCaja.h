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
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace controls {
class BusquedaCodigo;
class UCTecladoNum;
}  // namespace controls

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

  // TC, SUCURSAL, NUMERO, LETRA, CuentaContra, Fecha, Importe, Cuenta (one-line boxes) and
  // Observaciones (several lines, TxtObservaciones).
  std::vector<QWidget*> TxtFields;
  QPlainTextEdit* TxtObservaciones = nullptr;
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
  // The code-search list shown under the field being typed, and the on-screen keypad.
  controls::BusquedaCodigo* BusquedaCodigo1 = nullptr;
  controls::UCTecladoNum* UCTecladoNum1 = nullptr;

  void Form_Load();
  void Form_Unload();
  void Inicializa(bool MantenerPrimerosCampos);
  void CampoValida(QWidget* Texto);
  bool DatosValidos();
  void EjecutaComando(const QString& comando);
  void AsignarNumeroComprobante();
  void CargarUnidadesNegocio();
  // Whether the movement is an income ("INGRESOS", whatever the letter case); and the type changed.
  bool EsIngreso() const;
  void CmbTipo_Cambia();
  // One save attempt; its outcome is left in ErrorValidacion / NumeroDuplicado.
  void ActualizarDatos();
  // The lookup of the field that last had the focus, by its tag.
  void CmdConsultar();
  // The field's events: the key that leaves it (checked, then the focus moves on), the key
  // released (the code-search list), the code chosen in the list and the keypad's.
  void TxtFields_KeyDown(int Index, int KeyCode);
  void TxtFields_KeyUp(int Index, int KeyCode);
  void BusquedaCodigo1_CodigoSeleccionado();
  void UCTecladoNum1_Tecla(const QString& texto);
  void UCTecladoNum1_OK();

  // The one-line entry field bearing the data field (case ignored); nullptr for Observaciones.
  QLineEdit* Campo(const QString& dataField) const;
  // The entry field bearing the data field, and its text.
  QWidget* Control(const QString& dataField) const;
  QString TextoCampo(const QString& dataField) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void Grabar();
  void Falla(QWidget* campo, const QString& mensaje);
  void Entra(QWidget* campo);
};

}  // namespace cash
