/*
 * Takes weights from a serial scale, or typed by hand, and turns each into a line of the voucher's
 * article grid. Form_Load reads the settings, opens the port and starts one 50 ms timer, Latido,
 * which drives the automatic requests, the wait for an answer and the manual limit. Received data
 * raises MSComm1_OnComm, which starts the wait; LeeRespuesta then fills the weight box.
 * CmdAgregar_Click types weight and code into the voucher, so lines exist there at once and
 * closing the window discards nothing. Most steps run under IgnoraErrores, so a failing one does
 * not stop those after it.
 */
#include "articles/widgets/FrmPesaje.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "articles/widgets/frmProps.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/maestros/Articulos.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Estado.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/VentanaComprobante.h"

namespace articles {

namespace {

const QString kStore = QStringLiteral("V_MV_PESAJE_VENTAS");
const QString kSeccion = QStringLiteral("PROPIEDADES");
const QString kAtencion = QStringLiteral("ATENCION");
// The product list and the F5 lookup share this query, so both offer the same articles: weighable
// and not suspended.
const QString kSelect = QStringLiteral(
    "SELECT idArticulo, Descripcion FROM V_MA_ARTICULOS WHERE pesable = 1 AND suspendidov = 0 AND suspendido = 0 "
    "ORDER BY IDARTICULO");

// Article grid columns of the voucher.
constexpr int kCodigo = 0, kDescripcion = 1, kPrecio = 17, kTotal = 21, kBultos = 66;

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

// Both Window and Base are set because a label paints its background with the first and a text box
// with the second.
void Negro(QWidget* w, int puntos) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Qt::black);
  p.setColor(QPalette::Base, Qt::black);
  p.setColor(QPalette::WindowText, QColor(0, 255, 0));
  p.setColor(QPalette::Text, QColor(0, 255, 0));
  w->setPalette(p);
  QFont f = w->font();
  f.setPointSize(puntos);
  f.setBold(true);
  w->setFont(f);
}

QPixmap Luz(const QColor& c) {
  QPixmap p(16, 16);
  p.fill(c);
  return p;
}

}  // namespace

QString LeePesaje(const QString& clave, const QString& defecto) { return util::LeeIni(kStore, kSeccion, clave, defecto); }
void GrabaPesaje(const QString& clave, const QString& valor) { util::GrabaIni(kStore, kSeccion, clave, valor); }
bool EsSi(const QString& valor) { return vb::IgualSinBlancos(valor, "SI"); }

// The voucher window is kept by reference and must outlive this dialog.
FrmPesaje::FrmPesaje(voucher::VentanaComprobante& ventana, QWidget* parent)
    : QDialog(parent), MSFlexGrid5(std::make_unique<ui::FlexGrid>()), ventana_(ventana) {
  setObjectName(QStringLiteral("FrmPesaje"));
  setWindowTitle(QStringLiteral("Receptor Balanza"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* g = new QGridLayout(this);
  TXTFIELDS[0] = new QLineEdit(this);
  TXTFIELDS[0]->setObjectName(QStringLiteral("TXTFIELDS_0"));
  TXTFIELDS[0]->setProperty("DataField", QStringLiteral("IdArticulo"));
  TXTFIELDS[0]->setProperty("Tag", QStringLiteral("V_MA_ARTICULOS"));
  TXTFIELDS[0]->setMaxLength(100);
  TXTFIELDS[1] = new QLineEdit(QStringLiteral("0"), this);
  TXTFIELDS[1]->setObjectName(QStringLiteral("TXTFIELDS_1"));
  TXTFIELDS[1]->setProperty("DataField", QStringLiteral("kilos"));
  TXTFIELDS[1]->setAlignment(Qt::AlignRight);
  Negro(TXTFIELDS[1], 28);
  lblCategoria = Etiqueta(this, "lblCategoria", QString());
  CmdAgregar = new QPushButton(QStringLiteral("AGREGAR [F2]"), this);
  CmdAgregar->setObjectName(QStringLiteral("CmdAgregar"));
  CMdPesar = new QPushButton(QStringLiteral("&PESAR [F11]"), this);
  CMdPesar->setObjectName(QStringLiteral("CMdPesar"));
  LstProductos = new QListWidget(this);
  LstProductos->setObjectName(QStringLiteral("LstProductos"));
  LstProductos->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
  // The view works on a grid it does not own; the destructor depends on this.
  VistaMSFlexGrid5 = new ui::FlexGridView(MSFlexGrid5.get(), this);
  VistaMSFlexGrid5->setObjectName(QStringLiteral("MSFlexGrid5"));
  VistaMSFlexGrid5->setFixedWidth(ui::FlexGridView::Pixeles(5400));
  lblDetalle = Etiqueta(this, "lblDetalle", QString());
  lblvalor = Etiqueta(this, "lblvalor", QString());
  lblvalor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LblTotal = Etiqueta(this, "LblTotal", QStringLiteral("Total:  0.00"));
  Negro(LblTotal, 16);
  Chkautomatica = new QCheckBox(QStringLiteral("Lectura automatica"), this);
  Chkautomatica->setObjectName(QStringLiteral("Chkautomatica"));
  ChkImprimir = new QCheckBox(QStringLiteral("Imprimir etiqueta"), this);
  ChkImprimir->setObjectName(QStringLiteral("ChkImprimir"));
  txtCopiasEtiqueta = new QLineEdit(QStringLiteral("1"), this);
  txtCopiasEtiqueta->setObjectName(QStringLiteral("txtCopiasEtiqueta"));
  txtCopiasEtiqueta->setToolTip(QStringLiteral("Copias"));
  txtCopiasEtiqueta->setFixedWidth(40);
  Label1 = Etiqueta(this, "Label1", QStringLiteral("Modelo"));
  Label1->setToolTip(QStringLiteral("V_MV_ETIQUETAS_BALANZA.rpt"));
  ImgOn = Etiqueta(this, "ImgOn", QString());
  ImgOn->setPixmap(Luz(QColor(0, 200, 0)));
  ImgOn->setToolTip(QStringLiteral("Balanza conectada"));
  iMGoFF = Etiqueta(this, "iMGoFF", QString());
  iMGoFF->setPixmap(Luz(QColor(200, 0, 0)));
  iMGoFF->setToolTip(QStringLiteral("Balanza desconectada"));
  ImgOn->hide();
  CmdAceptar = new QPushButton(QStringLiteral("[F2] Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  cmdConsultar = new QPushButton(QStringLiteral("[F5] Consultar"), this);
  cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
  CmdSalir = new QPushButton(QStringLiteral("[Esc] Salir"), this);
  CmdSalir->setObjectName(QStringLiteral("CmdSalir"));
  for (QPushButton* b : {CmdAgregar, CMdPesar, CmdAceptar, cmdConsultar, CmdSalir}) b->setAutoDefault(false);

  g->addWidget(Etiqueta(this, "lblProducto", QStringLiteral("Producto")), 0, 0);
  g->addWidget(TXTFIELDS[0], 0, 1);
  g->addWidget(cmdConsultar, 0, 2);
  g->addWidget(lblCategoria, 1, 0, 1, 3);
  g->addWidget(Etiqueta(this, "lblKilos", QStringLiteral("KILOS")), 2, 0);
  g->addWidget(TXTFIELDS[1], 2, 1);
  auto* luces = new QHBoxLayout();
  luces->addWidget(ImgOn);
  luces->addWidget(iMGoFF);
  luces->addWidget(Label1);
  luces->addStretch();
  g->addLayout(luces, 2, 2);
  auto* comandos = new QHBoxLayout();
  comandos->addWidget(CmdAgregar);
  comandos->addWidget(CMdPesar);
  comandos->addWidget(Chkautomatica);
  comandos->addWidget(ChkImprimir);
  comandos->addWidget(txtCopiasEtiqueta);
  g->addLayout(comandos, 3, 0, 1, 3);
  g->addWidget(LstProductos, 4, 0, 1, 2);
  g->addWidget(VistaMSFlexGrid5, 4, 2);
  g->addWidget(lblDetalle, 5, 0, 1, 2);
  g->addWidget(lblvalor, 5, 2);
  g->addWidget(LblTotal, 6, 0, 1, 3);
  auto* pie = new QHBoxLayout();
  pie->addStretch();
  pie->addWidget(CmdAceptar);
  pie->addWidget(CmdSalir);
  g->addLayout(pie, 7, 0, 1, 3);
  setTabOrder(TXTFIELDS[0], TXTFIELDS[1]);
  setTabOrder(TXTFIELDS[1], CmdAgregar);
  resize(ui::FlexGridView::Pixeles(11000), ui::FlexGridView::Pixeles(8000));

  connect(CmdAgregar, &QPushButton::clicked, this, [this] { CmdAgregar_Click(); });
  connect(CMdPesar, &QPushButton::clicked, this, [this] { CMdPesar_Click(); });
  // Accept and exit do the same thing, as each weighed line is already in the voucher.
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { Cerrar(); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { Cerrar(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { cmdConsultar_Click(); });
  connect(LstProductos, &QListWidget::itemClicked, this, [this] { LstProductos_Click(); });
  // The clicked signal comes from the operator and not from setChecked, so the setChecked inside
  // VerLecturaAutomatica does not come back here.
  connect(Chkautomatica, &QCheckBox::clicked, this, [this](bool marcado) {
    if (marcado) {
      Timer1.Enabled = true;
      VerLecturaAutomatica();
    } else {
      Timer1.Enabled = false;
    }
  });
  // Whichever box changed last decides whether the button is enabled, by its own text alone.
  // CmdAgregar_Click therefore tests both code and weight itself.
  for (QLineEdit* caja : TXTFIELDS)
    connect(caja, &QLineEdit::textChanged, this,
            [this](const QString& t) { CmdAgregar->setEnabled(!vb::Trim(t).isEmpty()); });
  MSComm1.OnComm = [this] { MSComm1_OnComm(); };
  // The window sees every key first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The timer is only prepared here; Form_Load starts it once everything it touches is ready.
  latido_ = new QTimer(this);
  latido_->setInterval(50);
  connect(latido_, &QTimer::timeout, this, [this] { Latido(); });
}

// The view goes first by hand: members are destroyed before QDialog deletes its children, so the
// view would otherwise outlive the grid it points to.
FrmPesaje::~FrmPesaje() {
  Form_Unload();
  delete VistaMSFlexGrid5;
  VistaMSFlexGrid5 = nullptr;
}

// Returns false when the scale is not enabled in the settings, and the caller must then not show
// the window. Once past that test it returns true even if the port did not open, so weights can
// still be typed.
bool FrmPesaje::Form_Load() {
  ui::Operador& op = ui::Operador::Actual();
  if (!EsSi(LeePesaje(QStringLiteral("USABALANZA"), QStringLiteral("NO")))) {
    op.MsgBox(QStringLiteral("Debe configurar la balanza"), ui::vbInformation, QStringLiteral("Atencion"));
    cerrado_ = true;
    return false;
  }
  // Each step runs on its own: one that fails is skipped and the next one runs.
  data::IgnoraErrores([&] { iModelo = static_cast<std::int16_t>(util::TextoAEntero(LeePesaje(QStringLiteral("MODELO"), QStringLiteral("0")))); });
  data::IgnoraErrores([&] { ChkImprimir->setChecked(EsSi(LeePesaje(QStringLiteral("IMPRIMEETIQUETA"), QStringLiteral("NO")))); });
  data::IgnoraErrores([&] {
    const double s = util::TextoANumero(LeePesaje(QStringLiteral("SEGUNDOSPESAJEMANUAL"), QStringLiteral("5")));
    // The setting is in seconds: 7 gives 7000 ms, while zero or a negative number gives 5000.
    limiteManualMs_ = s > 0 ? static_cast<int>(s * 1000) : 5000;
  });
  Timer1.Enabled = false;
  Timer1.Interval = 0;
  data::IgnoraErrores([&] {
    if (EsSi(LeePesaje(QStringLiteral("USABALANZAAUTOMATICA"), QStringLiteral("NO"))))
      VerLecturaAutomatica();
    else
      Chkautomatica->setChecked(false);
  });
  AbrirComm();
  // An answer to this first request cannot be wiped by InicializaDatos below, because answers are
  // read from Latido, which is not yet running.
  data::IgnoraErrores([&] { SolicitarPeso(); });
  data::IgnoraErrores([&] { InicializaDatos(); });
  data::IgnoraErrores([&] { Cargarproductos(); });
  data::IgnoraErrores([&] { TotalizaParcial(); });
  data::IgnoraErrores([&] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
  // The general style was applied just above and may change colours and fonts, so the black
  // displays are set again after it.
  Negro(TXTFIELDS[1], 28);
  Negro(LblTotal, 16);
  latido_->start();
  return true;
}

// Cerrar, closeEvent and the destructor can each call this for the same window, so it has to bear
// repetition. The timer stops first, so no tick asks for a weight while the port is closing.
void FrmPesaje::Form_Unload() {
  if (latido_) latido_->stop();
  Timer1.Enabled = false;
  esperando_ = false;
  // Closing runs in skip-on-failure mode.
  data::IgnoraErrores([&] {
    if (MSComm1.PortOpen()) MSComm1.SetInBufferCount(0);
  });
  data::IgnoraErrores([&] { MSComm1.SetPortOpen(false); });
}

// Opens the port from the stored settings, closing it first so they are applied to a closed port.
// A setting that is empty is skipped and the port keeps the value it has.
void FrmPesaje::AbrirComm() {
  ui::Operador& op = ui::Operador::Actual();
  const auto muestra = [&](const vb::VbError& e) { op.MsgBox(e.Description(), ui::vbExclamation); };
  data::IgnoraErrores([&] { MSComm1.SetPortOpen(false); });
  try {
    const QString settings = LeePesaje(QStringLiteral("Settings"), QString());
    if (!settings.isEmpty()) MSComm1.SetSettings(settings);
  } catch (const vb::VbError& e) {
    muestra(e);
    return;
  }
  // A bad port number is held while handshaking is tried, and a handshaking error takes its place,
  // so this pair shows one message at most.
  std::optional<vb::VbError> pendiente;
  try {
    const QString puerto = LeePesaje(QStringLiteral("CommPort"), QString());
    if (!puerto.isEmpty()) MSComm1.SetCommPort(util::TextoAEntero(puerto));
  } catch (const vb::VbError& e) {
    pendiente = e;
  }
  const QString handshaking = LeePesaje(QStringLiteral("Handshaking"), QString());
  if (!handshaking.isEmpty()) {
    try {
      MSComm1.SetHandshaking(util::TextoAEntero(handshaking));
    } catch (const vb::VbError& e) {
      pendiente = e;
    }
    if (pendiente) {
      muestra(*pendiente);
      return;
    }
  }
  // A read length of 0 makes Input return everything received, and a threshold of 1 raises the
  // event from the first character. LeeRespuesta counts on both to gather a frame.
  MSComm1.SetInputLen(0);
  MSComm1.SetInBufferSize(1);
  MSComm1.SetRThreshold(1);
  MSComm1.SetInputMode(0);
  bool abierto = false;
  try {
    MSComm1.SetPortOpen(true);
    abierto = true;
  } catch (const vb::VbError& e) {
    muestra(e);
    data::IgnoraErrores([] { frmProps::Mostrar(); });
  }
  if (abierto) {
    try {
      MSComm1.SetBreak(false);
    } catch (const vb::VbError& e) {
      muestra(e);
      data::IgnoraErrores([] { frmProps::Mostrar(); });
    }
  }
  EstadoBalanza();
}

// The lights follow the port itself and not a remembered flag, so they are right after a failed
// opening too.
void FrmPesaje::EstadoBalanza() {
  const bool abierto = MSComm1.PortOpen();
  ImgOn->setVisible(abierto);
  iMGoFF->setVisible(!abierto);
}

// Model 0 is asked with the byte 05 and model 1 with "W"; for other models nothing is written.
// Write errors leave this method: SolicitarPeso drops them and CMdPesar_Click puts them to the
// operator.
void FrmPesaje::EscribePedido() {
  if (iModelo == 0) MSComm1.Output(QByteArray(1, '\x05'));
  else if (iModelo == 1) MSComm1.Output(QByteArray("W"));
}

void FrmPesaje::SolicitarPeso() {
  // A request that cannot be written is dropped: the next tick asks again.
  data::IgnoraErrores([&] { EscribePedido(); });
}

void FrmPesaje::CMdPesar_Click() {
  // The flag is set before the request goes out, so that the answer gets the longer wait and
  // LeeRespuesta adds the line without a further key.
  PesajeManual = true;
  manualDesde_ = vb::Clock::Actual().TickMs();
  data::CorrerPaso(
      [&] {
        EscribePedido();
        return true;
      },
      [](const data::ErrorCapturado& e, int) {
        // The operator's answer to the error message decides how CorrerPaso goes on.
        const short r = maestros::Principal().TratamientoErrores(e.Lib(), data::kBotonesError, QStringLiteral("cmdpesar_click"));
        return data::TrasDeRespuesta(r);
      });
}

void FrmPesaje::VerLecturaAutomatica() {
  Chkautomatica->setChecked(true);
  Timer1.Enabled = true;
  // Counting from now puts the first automatic request a whole interval away.
  Timer1.desde = vb::Clock::Actual().TickMs();
  int n = 1;
  // A value that is no number reads as 0, which takes the one-second interval.
  data::IgnoraErrores([&] { n = util::TextoAEntero(LeePesaje(QStringLiteral("USABALANZASEGUNDOS"), QStringLiteral("1"))); });
  // Settings 1 to 9 are taken as seconds, so 3 gives 3000 ms; 0 or 12 falls back to 1000.
  Timer1.Interval = (n >= 1 && n <= 9) ? n * 1000 : 1000;
}

// DoEvents lets keys, clicks and incoming data be handled in the middle of this call, so state may
// have changed when it returns.
void FrmPesaje::Timer1_Timer() {
  ui::DoEvents();
  SolicitarPeso();
  ui::DoEvents();
}

void FrmPesaje::Latido() {
  const qint64 ahora = vb::Clock::Actual().TickMs();
  // The manual limit does not run out while an answer is being awaited; otherwise a weight
  // arriving just before it would be shown but not added.
  if (PesajeManual && !esperando_ && ahora - manualDesde_ >= limiteManualMs_) PesajeManual = false;
  if (esperando_ && ahora >= finEspera_) {
    // Cleared before reading, so data that arrives from here on starts a wait of its own.
    esperando_ = false;
    LeeRespuesta();
  }
  if (Timer1.Enabled && Timer1.Interval > 0 && ahora - Timer1.desde >= Timer1.Interval) {
    // The mark is moved before the call because Timer1_Timer handles pending events: a nested tick
    // would otherwise find the interval still expired and ask again.
    Timer1.desde = ahora;
    Timer1_Timer();
  }
}

// An empty text means the event is passed over in silence. Event 2 does not get here, since
// MSComm1_OnComm treats it as received data.
QString FrmPesaje::MensajeEvento(int evento) {
  switch (evento) {
    case 1:
    case 1004:
    case 1009:
      return QString();
    case 3: return QStringLiteral("Detectado cambio en CTS");
    case 4: return QStringLiteral("Detectado cambio en DSR");
    case 5: return QStringLiteral("Detectado cambio en CD");
    case 6: return QStringLiteral("El teléfono está sonando");
    case 7: return QStringLiteral("Detectado el final del archivo");
    case 1001: return QStringLiteral("Parada recibida");
    case 1002: return QStringLiteral("Soprepasado el tiempo de espera de CTS");
    case 1003: return QStringLiteral("Sobrepasado el tiempo de espera de DSR");
    case 1006: return QStringLiteral("Error de sobrecarga");
    case 1007: return QStringLiteral("Sobrepasado el tiempo de espera de detección de portadora");
    case 1008: return QStringLiteral("Desbordamiento en el búfer de recepción");
    case 1010: return QStringLiteral("Búfer de transmisión lleno");
    case 1011: return QStringLiteral("Error recibiendo DCB");
    default: return QStringLiteral("Error o evento desconocido");
  }
}

void FrmPesaje::MSComm1_OnComm() {
  ui::DoEvents();
  const int evento = MSComm1.CommEvent();
  if (evento != 2) {
    const QString m = MensajeEvento(evento);
    if (!m.isEmpty())
      lblDetalle->setText(QStringLiteral("Estado:") + m + QLatin1Char(' ') +
                          vb::Clock::Actual().Now().time().toString(QStringLiteral("HH:mm:ss")));
    return;
  }
  // The wait before reading runs on the program's clock; data arriving meanwhile is read with it.
  if (esperando_) return;
  esperando_ = true;
  // The answer may come in pieces, so reading waits 1000 ms for a manual weighing and 500 ms for
  // an automatic one.
  finEspera_ = vb::Clock::Actual().TickMs() + (PesajeManual ? 1000 : 500);
}

// Model 1 takes the piece just read as the whole weight. The others gather pieces in BufferBalanza
// until a frame is complete, then read it as tenths.
void FrmPesaje::LeeRespuesta() {
  QString trozo;
  // A port that cannot be read leaves the buffer as it was.
  data::IgnoraErrores([&] { trozo = MSComm1.Input(); });
  BufferBalanza += trozo;
  bool tomado = false;
  if (iModelo == 1) {
    TXTFIELDS[1]->setText(util::DepuraTexto(trozo));
    tomado = true;
    BufferBalanza.clear();
    data::IgnoraErrores([&] { MSComm1.SetInBufferCount(0); });
  } else {
    const qsizetype guion = BufferBalanza.indexOf(QLatin1Char('-'));
    // A dash after the first character means a frame of 10, and without one it is 9. A dash in the
    // first place has index 0 and does not count.
    LargoTrama = guion >= 1 ? 10 : 9;
    // An incomplete frame stays in the buffer: 6 characters wait, and 4 more at the next reading
    // make 10, enough for either length.
    if (BufferBalanza.size() < LargoTrama) return;
    if (!vb::Trim(BufferBalanza).isEmpty()) {
      // A text that does not convert leaves the weight box as it was.
      data::IgnoraErrores([&] {
        const double n = util::TextoANumero(util::DepuraTexto(BufferBalanza));
        // The number comes in tenths, so 125 is shown as 12.5.
        TXTFIELDS[1]->setText(vb::CStr(vb::Variant(n / 10)));
        tomado = true;
      });
    }
    // The buffer is emptied even when the text did not convert, so a bad frame does not spoil the
    // next one.
    BufferBalanza.clear();
    data::IgnoraErrores([&] { MSComm1.SetInBufferCount(0); });
  }
  // If no weight was taken the manual request stays open, and a later frame can still complete it
  // until Latido ends it.
  if (PesajeManual && tomado) {
    CmdAgregar_Click();
    PesajeManual = false;
  }
}

// The code is written twice, and LstProductos_Click reads the copy in the last 15 characters. The
// 40 blanks push that copy away from the description; nothing may be added after it.
QString FrmPesaje::LineaProducto(const QString& codigo, const QString& descripcion) {
  const QString c = util::TextoAncho(vb::Trim(codigo), 15);
  return c + QLatin1Char(' ') + util::TextoAncho(vb::Trim(descripcion), 45) + QString(40, QLatin1Char(' ')) + c;
}

void FrmPesaje::InicializaDatos() {
  TXTFIELDS[0]->clear();
  TXTFIELDS[1]->clear();
  ui::FlexGrid& g = *MSFlexGrid5;
  g.Clear();
  g.SetCols(3);
  // One heading row and one blank row. CmdAgregar_Click fills the last row and adds another, so
  // the grid ends in a blank row. The widths below add up to 5100, within the view's 5400.
  g.SetRows(2);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  const char* titulos[] = {"Sec", "Articulo", "kg"};
  const int anchos[] = {600, 3500, 1000};
  for (int c = 0; c < 3; ++c) {
    g.SetTextMatrix(0, c, QString::fromLatin1(titulos[c]));
    g.SetColWidth(c, anchos[c]);
  }
}

void FrmPesaje::Cargarproductos() {
  LstProductos->clear();
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, kSelect, rs);
  while (maestros::HayFila(rs)) {
    LstProductos->addItem(
        LineaProducto(maestros::Campo(rs, QStringLiteral("idArticulo")), maestros::Campo(rs, QStringLiteral("Descripcion"))));
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
}

// Adds up the voucher's own total column from row 1, below the headings, so lines entered without
// the scale count as well. The result is shown here and handed to the voucher window.
void FrmPesaje::TotalizaParcial() {
  const ui::FlexGrid& g = *ventana_.MSFlexGrid2;
  double suma = 0;
  if (g.Cols() > kTotal)
    for (int f = 1; f < g.Rows(); ++f) suma += util::TextoANumero(g.TextMatrix(f, kTotal));
  // Fixed notation keeps large sums plain: by default QString::number would turn 1234567.5 into
  // 1.23457e+06.
  const QString texto = vb::CStr(ModGlobal::FmtMoneda(QString::number(suma, 'f', 4), vb::Variant(2), 1));
  LblTotal->setText(QStringLiteral("Total  : ") + texto);
  ventana_.PoneLblTotal(texto);
}

// Confirming the weight box clears ErrorValidacion without looking at the code. An empty code is
// no error here; CmdAgregar_Click tests for it separately.
void FrmPesaje::CampoValida(QLineEdit* caja) {
  ErrorValidacion = false;
  if (caja != TXTFIELDS[0]) return;
  ui::Operador& op = ui::Operador::Actual();
  const int i = caja == TXTFIELDS[0] ? 0 : 1;
  if (!vb::Trim(caja->text()).isEmpty()) {
    QString codigo = vb::Trim(caja->text());
    ado::Recordset rs;
    bool porCodigoBarra = false;
    QString descripcion, udBase, nroLote;
    double cantidad = 0;
    vb::Currency importe;
    std::int16_t modo = 0;
    const bool existe = ModGlobal::ExisteArticulo(codigo, &rs, true, porCodigoBarra, descripcion, QString(), udBase,
                                                  QString(), cantidad, importe, nroLote, QString(), modo);
    if (!existe) {
      // An unknown code is erased and the focus returns to its box. A known article that is not
      // weighable keeps its code on screen, but the flag still blocks adding it.
      ErrorValidacion = true;
      caja->clear();
      lblCategoria->setText(QStringLiteral("INEXTISTENTE!!!!"));
      op.MensajeTemporal(QStringLiteral("El articulo no existe"), kAtencion, ui::vbOKOnly, 2);
      caja->setFocus(Qt::OtherFocusReason);
    } else {
      lblCategoria->setText(maestros::Campo(rs, QStringLiteral("Descripcion")));
      if (!ModGlobal::ValorBooleano(maestros::Campo(rs, QStringLiteral("pesable")), false)) {
        op.MensajeTemporal(QStringLiteral("El articulo elegido no es pesable"), kAtencion, ui::vbOKOnly, 5);
        ErrorValidacion = true;
      }
    }
    maestros::Principal().CierraRecordset(rs);
  }
  // The code has just been checked, so leaving the box need not check it again until it regains
  // the focus.
  necesitaValidar_[i] = false;
}

// Joins code and weight, padding each to five digits: code "42" with weight "1.25" gives
// "0004200125". Text that is not all digits, or already has five or more, is left as it is.
QString FrmPesaje::TextoCodigoBarras(const QString& codigo, const QString& peso) {
  const auto cinco = [](const QString& t) {
    const QString v = vb::Trim(t);
    bool digitos = !v.isEmpty();
    for (QChar c : v) digitos = digitos && c.isDigit();
    return digitos && v.size() < 5 ? QString(5 - v.size(), QLatin1Char('0')) + v : v;
  };
  // Both decimal separators leave the weight: "1.25" and "1,25" give "00125".
  return cinco(codigo) + cinco(util::QuitaCaracteres(peso, QStringLiteral("."), QStringLiteral(",")));
}

void FrmPesaje::CmdAgregar_Click() {
  lblvalor->clear();
  // The code is checked again first: a confirmation in the weight box cleared the refusal.
  data::IgnoraErrores([&] { CampoValida(TXTFIELDS[0]); });
  const QString codigo = vb::Trim(TXTFIELDS[0]->text());
  const QString peso = vb::Trim(TXTFIELDS[1]->text());
  // Returning here keeps both boxes, so the operator can correct one without retyping the other.
  if (ErrorValidacion || codigo.isEmpty() || util::TextoANumero(peso) <= 0) return;
  ui::FlexGrid& g = *ventana_.MSFlexGrid2;
  bool agregada = false;
  // The row is remembered because the voucher may move its current cell while it completes the
  // line; the details and the label are read from this row.
  int fila = -1;
  data::IgnoraErrores([&] {
    g.SetRow(g.Rows() - 1);
    // A row is added just when the last one already has a code, so the blank row waiting at the
    // end of the voucher is used first.
    if (!vb::Trim(g.TextMatrix(g.Rows() - 1, kCodigo)).isEmpty()) {
      g.SetRows(g.Rows() + 1);
      g.SetRow(g.Rows() - 1);
    }
    g.SetCol(kCodigo);
    fila = g.Row();
    // The voucher receives weight, asterisk and code as if typed, for example "1.25*ABC", and
    // answers whether it took the line.
    agregada = ventana_.TecleaEditorArticulos(QStringLiteral("IdArticulo"), peso + QLatin1Char('*') + codigo);
  });
  // Only a line the voucher took is shown, listed and labelled.
  if (agregada) {
    // The completed line is the row it was typed on, wherever the voucher moved its current cell.
    data::IgnoraErrores([&] {
      lblDetalle->setVisible(true);
      lblDetalle->setText(vb::Trim(g.TextMatrix(fila, kDescripcion)));
      lblvalor->setText(vb::CStr(ModGlobal::FmtMoneda(g.TextMatrix(fila, kPrecio), vb::Variant(2), 1)));
    });
    data::IgnoraErrores([&] {
      ui::FlexGrid& p = *MSFlexGrid5;
      // The last row is the blank one and its index is the sequence number: with 2 rows the first
      // weighing goes in row 1 as number 1.
      const int f = p.Rows() - 1;
      p.SetTextMatrix(f, 0, QString::number(f));
      p.SetTextMatrix(f, 2, peso);
      p.SetTextMatrix(f, 1, lblCategoria->text());
      p.SetRows(p.Rows() + 1);
    });
    // Labels must be printed before the boxes are cleared below, because Etiquetas takes the
    // barcode's code and weight from them.
    if (ChkImprimir->isChecked()) data::IgnoraErrores([&] { Etiquetas(fila); });
  }
  // This runs for refused lines too, leaving both boxes and the voucher's editor empty for the
  // next article.
  data::IgnoraErrores([&] {
    TXTFIELDS[0]->clear();
    TXTFIELDS[1]->clear();
    CmdAgregar->setEnabled(false);
    ventana_.LimpiaEditorArticulos();
  });
  data::IgnoraErrores([&] { TotalizaParcial(); });
  TXTFIELDS[0]->setFocus(Qt::OtherFocusReason);
}

void FrmPesaje::Etiquetas(int fila) {
  const auto campo = [&](const char* df) { return vb::Trim(ventana_.TextoCampo(QString::fromLatin1(df))); };
  const QString cliente = campo("cuenta") + QStringLiteral(" - ") + campo("nombre");
  // The order number is the last five characters of the voucher type followed by branch, number
  // and letter.
  const QString pedido = vb::Trim(vb::Right(ventana_.TextoTipoComprobante(), 5)) + campo("sucursal") + campo("numero") +
                         campo("letra");
  const QString copiasTexto = vb::Trim(txtCopiasEtiqueta->text());
  // The number of copies is stored in the configuration as typed, before packages can change it
  // for this line.
  ModGlobal::GrabaCfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"), vb::Variant(copiasTexto));
  int copias = static_cast<int>(std::lround(util::TextoANumero(copiasTexto)));
  // The packages of the weighed line, when more than one, give one label each.
  const ui::FlexGrid& g = *ventana_.MSFlexGrid2;
  if (fila > 0 && fila < g.Rows() && g.Cols() > kBultos) {
    const double bultos = util::TextoANumero(g.TextMatrix(fila, kBultos));
    // Packages replace the typed copies and do not multiply them: 3 packages print 3 labels even
    // with 2 copies typed. With one package or none the typed number stands, and 0 prints nothing.
    if (bultos > 1) copias = static_cast<int>(std::lround(bultos));
  }
  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  const QString ean = TextoCodigoBarras(TXTFIELDS[0]->text(), TXTFIELDS[1]->text());
  for (int i = 0; i < copias; ++i) {
    ui::DoEvents();
    impresor.SetDestino(impresor.DestinoImpresora());
    impresor.ImprimeReporte(impresor.CarpetaPrograma() + QStringLiteral("V_MV_ETIQUETAS_BALANZA.rpt"), QStringList{QString()},
                            QString(), ModGlobal::Estado().ConexionDSN,
                            {QString(), QString(), QStringLiteral("cliente='") + cliente + QStringLiteral("'"),
                             QStringLiteral("nroPedido='") + pedido + QStringLiteral("'"),
                             QStringLiteral("Ean='*") + ean + QStringLiteral("*'")});
    ui::DoEvents();
  }
}

void FrmPesaje::LstProductos_Click() {
  QListWidgetItem* item = LstProductos->currentItem();
  if (!item) return;
  // These are the 15 characters that LineaProducto puts at the end; trimming removes the padding.
  const QString codigo = vb::Trim(item->text().right(15));
  TXTFIELDS[0]->setText(codigo);
  if (codigo.isEmpty()) return;
  CampoValida(TXTFIELDS[0]);
  TXTFIELDS[1]->setFocus(Qt::OtherFocusReason);
  // Setting the code enabled the button through textChanged, so it is set again here by whether
  // there is a weight.
  CmdAgregar->setEnabled(!vb::Trim(TXTFIELDS[1]->text()).isEmpty());
}

void FrmPesaje::cmdConsultar_Click() {
  // Without this, opening the lookup with F5 would validate a half-typed code as the box loses the
  // focus.
  necesitaValidar_[0] = false;
  // Automatic requests pause while the operator chooses. They resume below with a full interval to
  // run, if the box is still ticked.
  Timer1.Enabled = false;
  maestros::MotorConsulta* motor = maestros::MotorConsulta::Actual();
  const QString elegido = motor ? vb::Trim(vb::CStr(motor->ConsultaSearch(kSelect, QStringLiteral("idArticulo"), false))) : QString();
  // With no engine or no choice the code box is left empty, and CampoValida accepts that without a
  // message.
  TXTFIELDS[0]->setText(elegido);
  CampoValida(TXTFIELDS[0]);
  if (Chkautomatica->isChecked()) {
    Timer1.Enabled = true;
    Timer1.desde = vb::Clock::Actual().TickMs();
  }
}

void FrmPesaje::Cerrar() {
  // One empty row at the end of the voucher's article grid, made current.
  data::IgnoraErrores([&] {
    // The voucher is left with a row ready for the next entry, and it is the current one.
    ui::FlexGrid& g = *ventana_.MSFlexGrid2;
    g.SetRows(g.Rows() + 1);
    g.SetRow(g.Rows() - 1);
  });
  cerrado_ = true;
  Form_Unload();
  hide();
  done(QDialog::Accepted);
}

// Rejecting also ends as accepted through Cerrar, since the weighed lines are already in the
// voucher.
void FrmPesaje::reject() { Cerrar(); }

void FrmPesaje::closeEvent(QCloseEvent* evento) {
  // The title bar's close adds no row.
  cerrado_ = true;
  Form_Unload();
  QDialog::closeEvent(evento);
}

// Tracks which box needs validating and handles the window's keys before the widgets do. Each box
// is marked on gaining the focus and validated on losing it, unless something has cleared the mark
// meanwhile.
bool FrmPesaje::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  const int i = caja == TXTFIELDS[0] ? 0 : caja == TXTFIELDS[1] ? 1 : -1;
  if (i >= 0 && evento->type() == QEvent::FocusIn) {
    necesitaValidar_[i] = true;
    // The selection is delayed until the event loop runs, because a mouse click that gives the
    // focus would undo it. In automatic mode the weight box is left unselected.
    if (i == 0 || !Chkautomatica->isChecked()) QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
  }
  if (i >= 0 && evento->type() == QEvent::FocusOut && necesitaValidar_[i]) {
    data::IgnoraErrores([&] { CampoValida(caja); });
  }
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  switch (k->key()) {
    case Qt::Key_F2:
      // F2 has two uses: with a weight above zero it adds the line, otherwise it closes the
      // window.
      if (util::TextoANumero(TXTFIELDS[1]->text()) > 0) CmdAgregar_Click();
      else Cerrar();
      return true;
    case Qt::Key_F5:
      cmdConsultar_Click();
      return true;
    case Qt::Key_F11:
      CMdPesar_Click();
      return true;
    case Qt::Key_Escape:
      Cerrar();
      return true;
    default:
      break;
  }
  if (i >= 0 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
    data::IgnoraErrores([&] { CampoValida(caja); });
    // Moving the focus on raises FocusOut; with the mark cleared the same text is not validated
    // twice. After an error the focus stays where it is.
    necesitaValidar_[i] = false;
    if (!ErrorValidacion) {
      int codigo = ui::vbKeyReturn;
      util::AvanzaFoco(caja, codigo);
    }
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

// A fresh window lives on the stack for one call. If Form_Load refuses, it is destroyed without
// having been shown. The namespace is needed because this method hides the class of the same name.
void MostradorBalanza::FrmPesaje(voucher::VentanaComprobante& ventana) {
  articles::FrmPesaje w(ventana);
  if (!w.Form_Load()) return;
  ui::Operador::Actual().ShowModal(&w, QStringLiteral("FrmPesaje"));
}

void MostradorBalanza::frmProps() { articles::frmProps::Mostrar(); }

}  // namespace articles
