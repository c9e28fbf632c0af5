/*
 * Takes one card-reader charge from the choice of terminal to its outcome. PrepararCobro stores
 * the charge; showing the window leads to Form_Activate, which loads the readers and either starts
 * at once or waits for a choice. IniciaCobro creates the order, and tmrEstado_Timer then asks for
 * its state until it is approved, rejected or cancelled. Buttons, timer and closing run through
 * Exclusivo, so that one step finishes before another begins although events are processed in
 * between. The outcome stays in Aprobado_ and the result fields after the window is hidden.
 */
#include "voucher/payment/widgets/frmPagoPoint.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "common/forms/widgets/EstiloFormulario.h"
#include "platform/ui/Formularios.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Format.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "voucher/payment/ServiciosPago.h"

namespace payment {

using namespace ModPagoPoint;

namespace {

// Twips to pixels at 15 to one, each value rounded on its own: 5400 x 3735 becomes 360 x 249.
QRect Twips(int x, int y, int w, int h) { return QRect(qRound(x / 15.0), qRound(y / 15.0), qRound(w / 15.0), qRound(h / 15.0)); }

QString Ahora() { return vb::Clock::Actual().Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

void Aviso(const QString& texto) { ui::Operador::Actual().MensajeTemporal(texto, QStringLiteral("ATENCION"), 64, 0); }

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QRect& lugar, double puntos, bool negrita, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setGeometry(lugar);
  l->setAlignment(Qt::AlignCenter);
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  l->setFont(f);
  return l;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QRect& lugar, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setGeometry(lugar);
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(9.75);
  b->setFont(f);
  return b;
}

void Color(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// The label's font at `puntos`, made smaller until its text fits its width (the window's fonts
// may be wider than the ones it was drawn with).
void Encaja(QLabel* l, double puntos) {
  // Starts from the full size on each call, so a short text gets back what a long one had lost.
  // The size falls by quarter points and stops at 6, where a very long text may still be wider
  // than the label; the 4 pixels keep it off the edges.
  QFont f = l->font();
  f.setPointSizeF(puntos);
  while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width() - 4) f.setPointSizeF(f.pointSizeF() - 0.25);
  l->setFont(f);
}

// The state line, at its own size unless its text needs less.
void PoneEstado(QLabel* l, const QString& texto) {
  // The text goes in before the fitting, because Encaja measures what the label holds.
  l->setText(texto);
  Encaja(l, 11.25);
}

const QColor kAzul(0, 60, 150), kVerde(16, 128, 16), kRojo(192, 0, 0), kNaranja(255, 128, 0);

}  // namespace

frmPagoPoint::frmPagoPoint(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(kClaseFrmPagoPoint);
  setWindowTitle(QStringLiteral("Mercado Pago Point"));
  setFixedSize(Twips(0, 0, 5400, 3735).size());
  lblTitulo = Etiqueta(this, "lblTitulo", Twips(240, 300, 4920, 480), 15.75, true, QStringLiteral("Cobrando con Mercado Pago"));
  lblImporte = Etiqueta(this, "lblImporte", Twips(240, 960, 4920, 555), 20.25, true, QStringLiteral("$ 0,00"));
  lblEstado = Etiqueta(this, "lblEstado", Twips(240, 1680, 4920, 345), 11.25, false, QStringLiteral("Espere por favor..."));
  lblDetalle = Etiqueta(this, "lblDetalle", Twips(240, 2040, 4920, 315), 9.75, false,
                        QStringLiteral("Complete el pago en el lector."));
  lblTerminal = Etiqueta(this, "lblTerminal", Twips(240, 2460, 4920, 255), 8.25, false, QString());
  cboLector = new QComboBox(this);
  cboLector->setObjectName(QStringLiteral("cboLector"));
  cboLector->setGeometry(Twips(1200, 2400, 3000, 315));
  cboLector->hide();
  cmdCobrar = Boton(this, "cmdCobrar", Twips(760, 3060, 1700, 480), QStringLiteral("Cobrar"));
  cmdCobrar->hide();
  // Takes the same rectangle as cmdCobrar. MuestraEstadoPoint shows that one in state 1 and this
  // one in states 4 to 6, so the two do not cover each other.
  cmdReintentar = Boton(this, "cmdReintentar", Twips(760, 3060, 1700, 480), QStringLiteral("Reintentar"));
  cmdReintentar->hide();
  cmdCancelar = Boton(this, "cmdCancelar", Twips(2940, 3060, 1700, 480), QStringLiteral("Cancelar"));
  cmdCancelar->setEnabled(false);
  setTabOrder(cboLector, cmdCobrar);
  setTabOrder(cmdCobrar, cmdReintentar);
  setTabOrder(cmdReintentar, cmdCancelar);
  // A click that comes while another step runs is dropped, not queued: Exclusivo returns false and
  // nothing repeats it.
  connect(cmdCobrar, &QPushButton::clicked, this, [this] { Exclusivo([this] { cmdCobrar_Click(); }); });
  connect(cmdReintentar, &QPushButton::clicked, this, [this] { Exclusivo([this] { cmdReintentar_Click(); }); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { Exclusivo([this] { cmdCancelar_Click(); }); });
  // The polling timer's beat: it looks at the program's clock and fires tmrEstado when its
  // interval has passed there.
  latido_ = new QTimer(this);
  // The beat only samples the clock, so a query goes out up to about 50 ms after its interval has
  // passed. A beat that finds a step running does nothing and the next one tries again, which
  // delays a query but does not lose it.
  latido_->setInterval(50);
  connect(latido_, &QTimer::timeout, this, [this] {
    if (!tmrEstado.Enabled || ocupado_) return;
    if (vb::Clock::Actual().TickMs() - tmrEstado.desde < tmrEstado.Interval) return;
    Exclusivo([this] { tmrEstado_Timer(); });
  });
  latido_->start();
  Form_Load();
}

// Guards against re-entry, not against threads. Steps let events through with ui::DoEvents, and a
// click, a beat or a close arriving then would otherwise start a second step inside the first.
// Returns false, without running paso, when a step is already under way.
template <class F>
bool frmPagoPoint::Exclusivo(F paso) {
  if (ocupado_) return false;
  ocupado_ = true;
  // A step that fails leaves the window free for the next one (the failure goes on to the
  // caller's handling).
  struct Libera {
    bool& ocupado;
    ~Libera() { ocupado = false; }
  } libera{ocupado_};
  paso();
  if (cierrePendiente_) {
    cierrePendiente_ = false;
    // The close is left to the event loop because ocupado_ is still true until libera is destroyed
    // on return; called right here, reject() would just note the close again. A window the step
    // has already hidden needs no closing.
    if (isVisible()) QTimer::singleShot(0, this, [this] { reject(); });
  }
  return true;
}

void frmPagoPoint::Form_Load() {
  tmrEstado.Enabled = false;
  // Milliseconds between queries. ArrancaTimer counts them from the end of one query, so a slow
  // answer does not make the next one follow at once.
  tmrEstado.Interval = 3000;
  forms::AplicarEstiloFormulario(this);
  // The window's own look after the common one: white, the labels' fonts and colours.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  Color(lblTitulo, kAzul);
  Color(lblTerminal, QColor(128, 128, 128));
  Encaja(lblTitulo, 15.75);
}

// Has to run before the window is shown, since Form_Activate does nothing until CobroPreparado_ is
// set. It also wipes the order, terminal and approval of an earlier charge, so that a retry cannot
// look up an old order. Clearing LectoresCargados_ lets the next activation load the readers, and
// 0 in EstadoMostrado_, which is no state's number, makes sure the first state is painted.
void frmPagoPoint::PrepararCobro(vb::Currency importe, const QString& caja, const QString& referencia,
                                 const QString& medioPago, const QString& tipoCpte, const QString& idComprobante) {
  ImporteCobro_ = importe;
  CajaCobro_ = caja;
  ReferenciaCobro_ = referencia;
  CodigoMedio_ = medioPago;
  TipoCpte_ = tipoCpte;
  IdCpte_ = idComprobante;
  OrdenId_.clear();
  TerminalElegida_.clear();
  Aprobado_ = false;
  EsperandoOrden_ = false;
  ObservacionPreparada_.clear();
  PagoIdResultado_.clear();
  CuotasResultado_ = QStringLiteral("1");
  CobroPreparado_ = true;
  LectoresCargados_ = false;
  EstadoMostrado_ = 0;
  ErrorConsultaRegistrado_ = false;
}

void frmPagoPoint::Show(int modal) {
  if (modal) {
    ui::Operador::Actual().ShowModal(this, kClaseFrmPagoPoint);
  } else {
    show();
  }
}

void frmPagoPoint::Unload() {
  // Both parts of the timer stop: ArrancaTimer only sets tmrEstado, and without the beat nothing
  // fires it.
  tmrEstado.Enabled = false;
  latido_->stop();
  hide();
}

void frmPagoPoint::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Spontaneous events come from the window system, for instance on restoring a minimised window.
  // They must neither move the window nor activate the charge again.
  if (evento->spontaneous()) return;
  if (QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
  // Put off until the event loop runs, so that the show is finished first: with a single reader
  // the activation goes straight on to send the charge.
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmPagoPoint::Form_Activate() {
  // Lets each prepared charge load its readers once. The flag is set before the work, so an
  // activation that arrives in the middle of it returns here.
  if (!CobroPreparado_ || LectoresCargados_) return;
  LectoresCargados_ = true;
  Exclusivo([this] { CargaLectores(); });
}

QString frmPagoPoint::ImporteTexto() const { return vb::Format(vb::Variant(ImporteCobro_), QStringLiteral("#,##0.00")); }

// Joins branch, number and letter of the open voucher window with nothing between them: "1", "25"
// and "A" give "125A". When there is no window, reading it throws or the result is blank, the id
// given to PrepararCobro is used.
QString frmPagoPoint::IdComprobantePantalla() const {
  QString id;
  try {
    if (const auto& ventana = voucher::ServiciosPago::Actual().ventana) {
      for (const char* campo : {"SUCURSAL", "NUMERO", "LETRA"}) id += ventana->CampoEncabezado(QString::fromLatin1(campo));
    }
  } catch (...) {  // an unreadable voucher window: the voucher id given to the charge names it
    id.clear();
  }
  return id.trimmed().isEmpty() ? IdCpte_.trimmed() : id;
}

void frmPagoPoint::Repinta() {
  // repaint() draws at once instead of queueing, so a new text is on screen before the next step
  // begins. A window not shown has nothing to draw.
  if (isVisible()) repaint();
}

void frmPagoPoint::ArrancaTimer() {
  tmrEstado.desde = vb::Clock::Actual().TickMs();
  tmrEstado.Enabled = true;
}

void frmPagoPoint::RegistraEstadoPoint(const QString& estado, const QString& fechaHora, const QString& detalle,
                                       bool esError) {
  // Amount, state and time go first because the log text is cut at 255 characters: what a long
  // entry loses is the end of its detail.
  QString texto = QStringLiteral("pago de point importe ") + ImporteTexto() + QStringLiteral(" estado: ") + estado +
                  QStringLiteral(" fecha hora alta: ") + fechaHora;
  if (!detalle.trimmed().isEmpty()) texto += QStringLiteral(" ") + detalle.trimmed();
  try {
    ModGlobal::InsertaAccionCpte(TipoCpte_.trimmed().isEmpty() ? QStringLiteral("CB") : TipoCpte_, IdComprobantePantalla(),
                                 QStringLiteral("0"), true, false, false, texto.left(255), QString(), esError);
  } catch (...) {  // logging never interrupts a charge
  }
}

void frmPagoPoint::RegistraMensajePoint(const QString& texto, bool esError) {
  // For free messages that fit none of the fixed state names; an empty voucher type is logged as
  // "CB", as in RegistraEstadoPoint.
  RegistraAccionPoint(TipoCpte_.trimmed().isEmpty() ? QStringLiteral("CB") : TipoCpte_, IdComprobantePantalla(), texto,
                      CodigoMedio_, esError);
}

// Lays out the whole window for one state: 1 choosing a reader, 2 waiting, 3 approved, 4 rejected,
// 5 cancelled, 6 communication trouble, 7 no readers. The state already shown is not laid out
// again, so a poll that finds the order still pending leaves the labels alone. A caller that has
// written over lblEstado and wants the same state back must first set EstadoMostrado_ to 0.
void frmPagoPoint::MuestraEstadoPoint(int estado) {
  if (estado == EstadoMostrado_) return;
  EstadoMostrado_ = estado;
  struct Vista {
    const char* titulo;
    QColor color;
    const char* estado;
    const char* detalle;
  };
  // Rows follow the state numbers less one: state 4 reads vistas[3]. A new state needs its row
  // here, a wider range in the test below and a place in the button conditions.
  static const Vista vistas[] = {
      {"Cobrando con Mercado Pago", kAzul, "Seleccione el lector", "Elija el lector y presione Cobrar."},
      {"Cobrando con Mercado Pago", kAzul, "Espere por favor...", "Complete el pago en el lector."},
      {"Pago aprobado", kVerde, "El pago se realizo correctamente.", ""},
      {"Pago rechazado", kRojo, "El pago no fue aprobado.", "Puede reintentar o cancelar."},
      {"Pago cancelado", kNaranja, "La operacion fue cancelada.", "Puede reintentar o cancelar."},
      {"No se pudo verificar el pago", kNaranja, "Hubo un problema de comunicacion con Mercado Pago.",
       "Verifique el estado antes de volver a intentar."},
      {"Sin lectores", kNaranja, "No hay lectores Mercado Pago Point", "No hay lectores configurados para esta caja."},
  };
  if (estado >= 1 && estado <= 7) {
    const Vista& v = vistas[estado - 1];
    lblTitulo->setText(QString::fromLatin1(v.titulo));
    Color(lblTitulo, v.color);
    PoneEstado(lblEstado, QString::fromLatin1(v.estado));
    lblDetalle->setText(QString::fromLatin1(v.detalle));
    // Fitted again for each title, since they differ in length: the one of state 6 is much longer
    // than "Pago aprobado".
    Encaja(lblTitulo, 15.75);
    // No terminal is chosen in these states, and in state 1 the combo lies over this label.
    if (estado == 1 || estado == 7) lblTerminal->clear();
    if (estado == 2)
      lblTerminal->setText(TerminalElegida_.isEmpty() ? QString() : QStringLiteral("Terminal: ") + TerminalElegida_);
    cboLector->setVisible(estado == 1);
    cmdCobrar->setVisible(estado == 1);
    cmdReintentar->setVisible(estado >= 4 && estado <= 6);
    cmdCancelar->setVisible(estado != 3);
    // In states 1 and 2 the button is visible but disabled; the way out there is to close the
    // window, which goes through Form_QueryUnload and cancels a waiting order.
    cmdCancelar->setEnabled(estado >= 4);
    // Enter presses the state's own button.
    cmdCobrar->setDefault(estado == 1);
    cmdReintentar->setDefault(estado >= 4 && estado <= 6);
    cmdCancelar->setDefault(estado == 7);
    if (estado == 1) cboLector->setFocus();
    if (estado >= 4 && estado <= 6) cmdReintentar->setFocus();
    if (estado == 7) cmdCancelar->setFocus();
  }
  Repinta();
}

void frmPagoPoint::CargaLectores() {
  lblImporte->setText(QStringLiteral("$ ") + ImporteTexto());
  cmdReintentar->hide();
  const QString lectores = LectoresCaja(CajaCobro_);
  if (lectores.trimmed().isEmpty()) {
    MuestraEstadoPoint(7);
    RegistraMensajePoint(QStringLiteral("No hay lectores configurados para la caja ") + CajaCobro_ + QStringLiteral("."), true);
    return;
  }
  cboLector->clear();
  // The readers come as one comma-separated text. Pieces are trimmed and blank ones skipped, so
  // "A, ,B" gives two entries.
  for (const QString& l : lectores.split(QLatin1Char(','))) {
    if (!l.trimmed().isEmpty()) cboLector->addItem(l.trimmed());
  }
  // With one reader there is nothing to choose, so the charge starts without a click.
  if (cboLector->count() == 1) {
    cboLector->setCurrentIndex(0);
    TerminalElegida_ = cboLector->currentText();
    IniciaCobro();
    return;
  }
  // With no entry selected, cmdCobrar_Click can tell that the operator has not chosen yet, instead
  // of charging on the first reader of the list.
  cboLector->setCurrentIndex(-1);
  MuestraEstadoPoint(1);
}

void frmPagoPoint::IniciaCobro() {
  MuestraEstadoPoint(2);
  PoneEstado(lblEstado, QStringLiteral("Enviando el cobro al lector..."));
  Repinta();
  // Lets the window show the sending text before the request. Clicks that come in here find
  // ocupado_ set and are dropped.
  ui::DoEvents();
  // Taken once, so the entries for the start and for its result carry the same time and can be
  // matched.
  const QString hora = Ahora();
  RegistraEstadoPoint(QStringLiteral("iniciado"), hora,
                      QStringLiteral("terminal: ") + TerminalElegida_ + QStringLiteral(" medio origen: ") + CodigoMedio_, false);
  QString estadoOrden, error;
  if (CreaOrdenPoint(TerminalElegida_, FormatoImporte(ImporteCobro_), ReferenciaCobro_, OrdenId_, estadoOrden, error)) {
    // From here on there is an order to cancel if the operator leaves; Form_QueryUnload and
    // cmdCancelar_Click go by this flag.
    EsperandoOrden_ = true;
    ErrorConsultaRegistrado_ = false;
    RegistraEstadoPoint(QStringLiteral("en_curso"), hora,
                        QStringLiteral("op: ") + OrdenId_ + QStringLiteral(" terminal: ") + TerminalElegida_, false);
    // Written by hand because state 2 is already the one shown, and MuestraEstadoPoint(2) would
    // return without restoring it.
    PoneEstado(lblEstado, QStringLiteral("Espere por favor..."));
    lblDetalle->setText(QStringLiteral("Complete el pago en el lector."));
    ArrancaTimer();
    return;
  }
  EsperandoOrden_ = false;
  RegistraEstadoPoint(QStringLiteral("error_inicio"), hora,
                      QStringLiteral("terminal: ") + TerminalElegida_ + QStringLiteral(" detalle: ") + error, true);
  EstadoMostrado_ = 0;
  MuestraEstadoPoint(6);
  // Comes after MuestraEstadoPoint, which would otherwise replace it with the general line of
  // state 6.
  PoneEstado(lblEstado, QStringLiteral("No se pudo iniciar el cobro."));
}

void frmPagoPoint::tmrEstado_Timer() {
  // Off during the query. The branches that need another look call ArrancaTimer, and a final state
  // ends the polling simply by not calling it.
  tmrEstado.Enabled = false;
  const QString hora = Ahora();
  LecturaOrden l;
  const bool leida = ConsultaOrdenPoint(OrdenId_, l);
  // ApruebaCobro logs the collected amount from this member and does not receive it as an
  // argument, so it has to be stored before that call.
  ImporteCobrado_ = l.importeCobrado;
  if (!leida) {
    // Of a run of failed queries only the first is logged: ten failures in a row leave one entry.
    // A good reading clears the flag, so a later failure is logged again. The polling itself goes
    // on either way.
    if (!ErrorConsultaRegistrado_) {
      ErrorConsultaRegistrado_ = true;
      RegistraEstadoPoint(QStringLiteral("error_consulta"), hora, QStringLiteral("op: ") + OrdenId_ + QStringLiteral(" detalle: ") + l.error,
                          true);
    }
    ArrancaTimer();
    return;
  }
  ErrorConsultaRegistrado_ = false;
  const QString detalle = QStringLiteral("op: ") + OrdenId_ + QStringLiteral(" estado_api: ") + l.estadoOrden;
  switch (EstadoNormalizado(l.estadoOrden)) {
    case kAprobado:
      ApruebaCobro(l.pagoId, l.estadoOrden, l.tipoPago, l.metodoId, l.cuotas, l.estadoPago);
      break;
    case kRechazado:
      // The order is finished, so closing the window later must not send a cancel for it.
      EsperandoOrden_ = false;
      RegistraEstadoPoint(QStringLiteral("rechazado"), hora, detalle, false);
      MuestraEstadoPoint(4);
      break;
    case kCancelado:
      EsperandoOrden_ = false;
      RegistraEstadoPoint(QStringLiteral("cancelado"), hora, detalle, false);
      MuestraEstadoPoint(5);
      break;
    // Whatever is not approved, rejected or cancelled counts as still pending and keeps the wait
    // going.
    default:
      MuestraEstadoPoint(2);
      ArrancaTimer();
      break;
  }
}

void frmPagoPoint::ApruebaCobro(const QString& pagoId, const QString&, const QString& tipoPago, const QString& metodoId,
                                const QString& cuotas, const QString& estadoPago) {
  const QString hora = Ahora();
  const QString estado = estadoPago.trimmed().toLower();
  // An approved order is accepted only if its payment agrees. An empty payment state, "processed"
  // or "approved" passes, ignoring case and outer spaces; anything else is logged and shown as a
  // rejection, with Aprobado_ left unset.
  if (!estado.isEmpty() && estado != QLatin1String("processed") && estado != QLatin1String("approved")) {
    EsperandoOrden_ = false;
    RegistraEstadoPoint(QStringLiteral("rechazado"), hora,
                        QStringLiteral("op: ") + OrdenId_ + QStringLiteral(" pago: ") + pagoId + QStringLiteral(" estado_api: ") +
                            estadoPago,
                        true);
    MuestraEstadoPoint(4);
    return;
  }
  PagoIdResultado_ = pagoId;
  // A missing number of instalments counts as a single payment.
  CuotasResultado_ = cuotas.trimmed().isEmpty() ? QStringLiteral("1") : cuotas.trimmed();
  ObservacionPreparada_ = ObservacionPago(tipoPago, metodoId, CuotasResultado_, pagoId, TerminalElegida_);
  Aprobado_ = true;
  EsperandoOrden_ = false;
  QString tipo, credDeb;
  TipoPagoTexto(tipoPago, tipo, credDeb);
  TipoRealResultado_ = tipo;
  QString detalle = QStringLiteral("pago: ") + pagoId + QStringLiteral(" tipo: ") + tipo;
  QString resumen = QStringLiteral("Pago aprobado. FechaHora: ") + hora + QStringLiteral(". Pago: ") + pagoId +
                    QStringLiteral(". Tipo: ") + tipo;
  if (tipo == QLatin1String("Tarjeta")) {
    const QString marca = metodoId.trimmed().toUpper();
    if (!marca.isEmpty()) {
      detalle += QStringLiteral(" marca: ") + marca;
      resumen += QStringLiteral(". Marca: ") + marca;
    }
    if (!credDeb.isEmpty()) {
      detalle += QStringLiteral(" creddeb: ") + credDeb;
      resumen += QStringLiteral(". Tipo tarjeta: ") + credDeb;
    }
    if (credDeb == QLatin1String("Credito") && CuotasResultado_.toDouble() > 1) {
      detalle += QStringLiteral(" cuotas: ") + CuotasResultado_;
      resumen += QStringLiteral(". Cuotas: ") + CuotasResultado_;
    }
  }
  // The summary carries both the amount asked for and, at its end, the amount the order reports as
  // collected.
  resumen += QStringLiteral(". Importe: $") + ImporteCobro_.ToInvariantText() + QStringLiteral(". Terminal: ") +
             TerminalElegida_ + QStringLiteral(". Op: ") + OrdenId_ + QStringLiteral(". Caja: ") + CajaCobro_ +
             QStringLiteral(". IdComprobante: ") + IdComprobantePantalla() + QStringLiteral(".") +
             QStringLiteral(" Importe Final:") + ImporteCobrado_.ToInvariantText();
  RegistraEstadoPoint(QStringLiteral("aprobado"), hora, detalle + QStringLiteral(" detalle: ") + resumen, false);
  MuestraEstadoPoint(3);
  Repinta();
  // Lets the approved state be drawn before the window hides.
  ui::DoEvents();
  hide();
}

void frmPagoPoint::cmdCobrar_Click() {
  // The combo is visible in state 1 only, and then its entry decides; otherwise the terminal
  // already held is used.
  if (cboLector->isVisible()) {
    if (cboLector->currentIndex() < 0) {
      Aviso(QStringLiteral("Seleccione un lector."));
      return;
    }
    TerminalElegida_ = cboLector->currentText().trimmed();
  }
  if (TerminalElegida_.trimmed().isEmpty()) {
    Aviso(QStringLiteral("No hay lector seleccionado."));
    return;
  }
  IniciaCobro();
}

// Looks at the previous order before creating another, so that a customer who has already paid is
// not charged again. If it cannot be read, state 6 is shown and no order is created; if approved,
// it goes to ApruebaCobro; if pending, the wait resumes. A rejected or cancelled one, or none at
// all, leads to a new charge.
void frmPagoPoint::cmdReintentar_Click() {
  cmdReintentar->setEnabled(false);
  RegistraMensajePoint(QStringLiteral("Usuario solicito reintentar el cobro. Operacion anterior: ") + OrdenId_ + QStringLiteral("."),
                       false);
  if (!OrdenId_.trimmed().isEmpty()) {
    PoneEstado(lblEstado, QStringLiteral("Verificando el pago anterior..."));
    Repinta();
    ui::DoEvents();
    LecturaOrden l;
    const bool leida = ConsultaOrdenPoint(OrdenId_, l);
    ImporteCobrado_ = l.importeCobrado;
    if (!leida) {
      RegistraMensajePoint(QStringLiteral("Error al reconsultar la operacion anterior antes de reintentar. Op: ") + OrdenId_ +
                               QStringLiteral(". Detalle: ") + l.error,
                           true);
      // The check has written "Verificando el pago anterior..." over the state line. If state 6
      // was already showing, MuestraEstadoPoint would return early and leave that text there.
      EstadoMostrado_ = 0;
      MuestraEstadoPoint(6);
      cmdReintentar->setEnabled(true);
      return;
    }
    const int clase = EstadoNormalizado(l.estadoOrden);
    if (clase == kAprobado) {
      RegistraMensajePoint(QStringLiteral("La operacion anterior estaba aprobada al reconsultar. No se genera un nuevo cobro. Op: ") +
                               OrdenId_ + QStringLiteral("."),
                           false);
      ApruebaCobro(l.pagoId, l.estadoOrden, l.tipoPago, l.metodoId, l.cuotas, l.estadoPago);
      return;
    }
    if (clase == kPendiente) {
      RegistraMensajePoint(QStringLiteral("La operacion anterior sigue pendiente. Se continua esperando. Op: ") + OrdenId_ +
                               QStringLiteral("."),
                           false);
      // The old order is alive again, so closing the window must once more cancel it.
      EsperandoOrden_ = true;
      EstadoMostrado_ = 0;
      MuestraEstadoPoint(2);
      cmdReintentar->setEnabled(true);
      ArrancaTimer();
      return;
    }
  }
  cmdReintentar->setEnabled(true);
  // The finished order's id is dropped before asking for a new one, so the two cannot be confused.
  OrdenId_.clear();
  IniciaCobro();
}

// Reads the order once more after a cancel was sent, since the payment may have gone through
// first. A true result means that the charge stands and the caller must not undo it; a failed
// reading or another state returns false.
bool frmPagoPoint::LeeTrasCancelar() {
  LecturaOrden l;
  const bool leida = ConsultaOrdenPoint(OrdenId_, l);
  if (!leida || EstadoNormalizado(l.estadoOrden) != kAprobado) return false;
  ImporteCobrado_ = l.importeCobrado;
  RegistraMensajePoint(QStringLiteral("La operacion estaba aprobada al cancelar. Op: ") + OrdenId_ + QStringLiteral("."), false);
  ApruebaCobro(l.pagoId, l.estadoOrden, l.tipoPago, l.metodoId, l.cuotas, l.estadoPago);
  // Not simply true: ApruebaCobro can still turn the payment down because of its own state.
  return Aprobado_;
}

void frmPagoPoint::cmdCancelar_Click() {
  // Polling stops first, so no query is due while the charge is being closed.
  tmrEstado.Enabled = false;
  const QString hora = Ahora();
  RegistraEstadoPoint(QStringLiteral("cancelado_usuario"), hora,
                      QStringLiteral("op: ") + OrdenId_ + QStringLiteral(" caja: ") + CajaCobro_, false);
  // A cancel is sent only for an order still being waited for. After a rejection or a cancellation
  // EsperandoOrden_ is already false, and the window just hides.
  if (!TerminalElegida_.trimmed().isEmpty() && !OrdenId_.trimmed().isEmpty() && EsperandoOrden_) {
    CancelaOrdenPoint(TerminalElegida_, OrdenId_);
    // The cancel may come after the customer paid: the order says which.
    if (LeeTrasCancelar()) return;
  }
  Aprobado_ = false;
  EsperandoOrden_ = false;
  hide();
}

void frmPagoPoint::Form_QueryUnload() {
  tmrEstado.Enabled = false;
  // Nothing to cancel: no order is waiting, or the charge is already approved and must keep its
  // result.
  if (!EsperandoOrden_ || Aprobado_) return;
  RegistraMensajePoint(QStringLiteral("Usuario cerro la ventana. Se cancela la espera. FechaHora: ") + Ahora() +
                           QStringLiteral(". Op: ") + OrdenId_ + QStringLiteral(". Importe: $") + ImporteTexto() +
                           QStringLiteral(". IdComprobante: ") + IdComprobantePantalla() + QStringLiteral("."),
                       false);
  if (!TerminalElegida_.trimmed().isEmpty() && !OrdenId_.trimmed().isEmpty()) {
    CancelaOrdenPoint(TerminalElegida_, OrdenId_);
    if (LeeTrasCancelar()) return;
  }
  Aprobado_ = false;
}

// Esc and the title bar's close button both arrive here through QDialog.
void frmPagoPoint::reject() {
  if (ocupado_) {
    // A request runs: the window closes when it ends.
    cierrePendiente_ = true;
    return;
  }
  Exclusivo([this] { Form_QueryUnload(); });
  // Runs even when Form_QueryUnload found the order paid. The dialog's own result then still says
  // rejected, so the outcome has to be read from Aprobado_.
  QDialog::reject();
}

void RegistraVentanaPagoPoint() {
  // The factory makes a new window whenever it is called, so no earlier charge's state comes
  // along.
  ui::RegistroFormularios::Actual().Registrar(kClaseFrmPagoPoint, [] { return std::make_shared<frmPagoPoint>(); });
}

void RegistraPantallaPagoPoint(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("frmPagoPoint"),
                       QStringLiteral("El cobro con Mercado Pago Point: la elección del lector de la caja"), [] {
                         auto w = std::make_unique<frmPagoPoint>();
                         // Without a configured cash desk, "1" is used, so that there is a desk
                         // whose readers can be looked up.
                         const QString caja = session::EstadoConfiguracion::Actual().CajaActual.trimmed();
                         w->PrepararCobro(vb::Currency(1210), caja.isEmpty() ? QStringLiteral("1") : caja,
                                          QStringLiteral("VTA-1-20260315103000"), QStringLiteral("MP"),
                                          QStringLiteral("FC"), QStringLiteral("0"));
                         // Called directly because the window has not been shown yet. When it is
                         // shown later, LectoresCargados_ turns the activation from showEvent into
                         // a no-op. With several readers the window stops at state 1, the choice
                         // named in the title.
                         w->Form_Activate();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace payment
