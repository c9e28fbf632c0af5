#pragma once
// The weighing window (FrmPesaje, "Receptor Balanza"): the counter operator weighs weighable
// articles one after another and each weighing becomes an article line of the voucher, typed
// into the voucher's article editor as "weight*code" (VentanaComprobante::TecleaEditorArticulos),
// with the weight in kilograms as its quantity. It keeps the list of this opening's weighings,
// shows the total of the voucher's article lines and prints a label per weighing when asked.
//
// The scale link lives inside it: the serial port MSComm1 opened with the workstation's weighing
// settings (the INI "V_MV_PESAJE_VENTAS", section "PROPIEDADES"), the request of the configured
// model (0 generic: ENQ; 1 KRETZ: "W") sent at load, by PESAR (F11) and by the automatic timer,
// and the answer gathered in BufferBalanza. A receive event waits 500 ms (1000 ms after PESAR)
// before it reads the port; the wait and the automatic timer run on the program's clock
// (vb::Clock::Actual(), looked at by a 50 ms beat), so nothing sleeps on the window's thread.
// A PESAR whose answer does not come within "SEGUNDOSPESAJEMANUAL" seconds (default 5) is given
// up, so that a later automatic reading is not added unasked.
#include <QDialog>
#include <QString>
#include <memory>

#include "platform/serial/PuertoSerie.h"
#include "voucher/form/servicios/ServiciosMostrador.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace ui {
class FlexGrid;
class FlexGridView;
}  // namespace ui
namespace voucher {
class VentanaComprobante;
}

namespace articles {

// The weighing settings store of the workstation.
QString LeePesaje(const QString& clave, const QString& defecto);
void GrabaPesaje(const QString& clave, const QString& valor);
bool EsSi(const QString& valor);

class FrmPesaje : public QDialog {
  Q_OBJECT

 public:
  explicit FrmPesaje(voucher::VentanaComprobante& ventana, QWidget* parent = nullptr);
  ~FrmPesaje() override;

  // ---- link state
  std::int16_t iModelo = 0;
  QString BufferBalanza;
  std::int16_t LargoTrama = 9;
  bool PesajeManual = false;
  bool ErrorValidacion = false;
  // Timer1 on the program's clock: enabled, interval (ms) and the tick it last fired at.
  struct Temporizador {
    bool Enabled = false;
    int Interval = 0;
    qint64 desde = 0;
  } Timer1;

  serial::PuertoSerie MSComm1;

  // ---- controls
  QLineEdit* TXTFIELDS[2] = {nullptr, nullptr};  // 0 "IdArticulo", 1 "kilos"
  QLabel* lblCategoria = nullptr;
  QPushButton* CmdAgregar = nullptr;
  QPushButton* CMdPesar = nullptr;
  QListWidget* LstProductos = nullptr;
  std::unique_ptr<ui::FlexGrid> MSFlexGrid5;
  ui::FlexGridView* VistaMSFlexGrid5 = nullptr;
  QLabel* lblDetalle = nullptr;
  QLabel* lblvalor = nullptr;
  QLabel* LblTotal = nullptr;
  QCheckBox* Chkautomatica = nullptr;
  QCheckBox* ChkImprimir = nullptr;
  QLineEdit* txtCopiasEtiqueta = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* ImgOn = nullptr;
  QLabel* iMGoFF = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* cmdConsultar = nullptr;
  QPushButton* CmdSalir = nullptr;

  // ---- events and procedures
  // False when the workstation uses no scale (the window closed itself).
  bool Form_Load();
  void Form_Unload();
  void AbrirComm();
  void SolicitarPeso();
  void CMdPesar_Click();
  void MSComm1_OnComm();
  void Timer1_Timer();
  void VerLecturaAutomatica();
  void EstadoBalanza();
  void InicializaDatos();
  void Cargarproductos();
  void TotalizaParcial();
  void CampoValida(QLineEdit* caja);
  void CmdAgregar_Click();
  void LstProductos_Click();
  void cmdConsultar_Click();
  void Cerrar();

  // The label's bar-code text of a code and a weight ("00123" + "00125" for 123 and 1.25).
  static QString TextoCodigoBarras(const QString& codigo, const QString& peso);
  // The status line of a line event ("" for the events that give none).
  static QString MensajeEvento(int evento);
  // The fixed-width line of the product list.
  static QString LineaProducto(const QString& codigo, const QString& descripcion);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Latido();
  // The request of the model: ENQ (0), "W" (1), nothing for any other.
  void EscribePedido();
  void LeeRespuesta();
  void Etiquetas(int fila);
  void TomaPeso(const QString& texto);
  voucher::VentanaComprobante& ventana_;
  QTimer* latido_ = nullptr;
  bool esperando_ = false;
  qint64 finEspera_ = 0;
  qint64 manualDesde_ = 0;
  int limiteManualMs_ = 5000;
  bool necesitaValidar_[2] = {false, false};
  bool cerrado_ = false;
};

// The scale's windows as the voucher window's counter controls reach them.
class MostradorBalanza : public voucher::ServiciosMostrador {
 public:
  void FrmPesaje(voucher::VentanaComprobante& ventana) override;
  void frmProps() override;
};

}  // namespace articles
