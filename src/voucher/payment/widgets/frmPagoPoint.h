#pragma once
// frmPagoPoint ("Mercado Pago Point"): charges one payment row on a Mercado Pago Point card
// reader. It finds the readers of the cash box, lets the operator choose one when there are
// several, creates the order (ModPagoPoint), reads it every 3000 ms on the program's clock until
// it ends, shows the outcome in one of seven states, lets the operator retry or cancel, and hands
// the result back to the totals dialog. Every step is a row of the voucher action log.
//
// Registered as the window of class payment::kClaseFrmPagoPoint: one new window per charge.
//
// A request lets window events run; while one runs the buttons, the polling and the closing wait
// (a close asked for meanwhile happens when the request ends). A cancel, from "Cancelar" or by
// closing the window while an order is awaited, reads the order once after it: a payment the
// customer completed just before counts as approved.
#include <QDialog>
#include <QString>

#include "voucher/payment/ModPagoPoint.h"
#include "voucher/payment/VentanasMediosPago.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace ui {
class Pantallas;
}

namespace payment {

class frmPagoPoint : public QDialog, public VentanaPagoPoint {
  Q_OBJECT

 public:
  explicit frmPagoPoint(QWidget* parent = nullptr);

  QLabel* lblTitulo = nullptr;
  QLabel* lblImporte = nullptr;
  QLabel* lblEstado = nullptr;
  QLabel* lblDetalle = nullptr;
  QLabel* lblTerminal = nullptr;
  QComboBox* cboLector = nullptr;
  QPushButton* cmdCobrar = nullptr;
  QPushButton* cmdReintentar = nullptr;
  QPushButton* cmdCancelar = nullptr;

  // The polling timer tmrEstado, on the program's clock (vb::Clock::Actual()): it fires once its
  // interval has passed on that clock since it was started.
  struct Temporizador {
    bool Enabled = false;
    int Interval = 3000;
    qint64 desde = 0;
  } tmrEstado;

  // VentanaPagoPoint
  void PrepararCobro(vb::Currency importe, const QString& caja, const QString& referencia, const QString& medioPago,
                     const QString& tipoCpte, const QString& idComprobante) override;
  bool Aprobado() const override { return Aprobado_; }
  QString ObservacionPreparada() const override { return ObservacionPreparada_; }
  QString CuotasResultado() const override { return CuotasResultado_; }
  vb::Currency ImporteCobrado() const override { return ImporteCobrado_; }
  QString PagoIdResultado() const { return PagoIdResultado_; }
  QString TipoRealResultado() const { return TipoRealResultado_; }
  // Shown modally through the operator (the load first); Unload closes it for good.
  void Show(int modal) override;
  void Unload() override;

  void Form_Load();
  void Form_Activate();
  void CargaLectores();
  void IniciaCobro();
  void tmrEstado_Timer();
  void ApruebaCobro(const QString& pagoId, const QString& estadoOrden, const QString& tipoPago,
                    const QString& metodoId, const QString& cuotas, const QString& estadoPago);
  void cmdCobrar_Click();
  void cmdReintentar_Click();
  void cmdCancelar_Click();
  // The closing: cancels an awaited order (see above).
  void Form_QueryUnload();

  void MuestraEstadoPoint(int estado);
  int EstadoMostrado() const { return EstadoMostrado_; }
  QString OrdenId() const { return OrdenId_; }
  QString TerminalElegida() const { return TerminalElegida_; }
  bool EsperandoOrden() const { return EsperandoOrden_; }
  // The amount as the log writes it ("#,##0.00", regional separators), and the voucher as the log
  // names it (the voucher window's point of sale, number and letter; else the id given).
  QString ImporteTexto() const;
  QString IdComprobantePantalla() const;

 protected:
  void showEvent(QShowEvent* evento) override;
  // Escape and the close box.
  void reject() override;

 private:
  void RegistraEstadoPoint(const QString& estado, const QString& fechaHora, const QString& detalle, bool esError);
  void RegistraMensajePoint(const QString& texto, bool esError);
  void Repinta();
  void ArrancaTimer();
  // The order read once after a cancel; true when it turned out approved (the approval ran).
  bool LeeTrasCancelar();
  // Runs `paso` as the one request of the window at a time; false (nothing run) while another runs.
  template <class F>
  bool Exclusivo(F paso);

  vb::Currency ImporteCobro_;
  QString CajaCobro_, ReferenciaCobro_, CodigoMedio_, TipoCpte_, IdCpte_;
  QString TerminalElegida_, OrdenId_;
  bool EsperandoOrden_ = false;
  bool CobroPreparado_ = false;
  bool LectoresCargados_ = false;
  int EstadoMostrado_ = 0;
  bool ErrorConsultaRegistrado_ = false;
  bool Aprobado_ = false;
  vb::Currency ImporteCobrado_;
  QString ObservacionPreparada_, CuotasResultado_ = QStringLiteral("1"), PagoIdResultado_, TipoRealResultado_;

  QTimer* latido_ = nullptr;
  bool ocupado_ = false;
  bool cierrePendiente_ = false;
};

void RegistraVentanaPagoPoint();
// The window as the operator first sees it on the demo company: the readers of the demo's box to
// choose from.
void RegistraPantallaPagoPoint(ui::Pantallas& pantallas);

}  // namespace payment
