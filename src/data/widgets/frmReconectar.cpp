/*
 * Builds a small fixed-size window that shows reconnection progress and turns its two buttons into
 * flags. Nothing here waits or retries: a click just sets Cancelar or Reintentar, which the code
 * driving the window has to poll and then clear with LimpiarPedidos. Closing and Escape are both
 * swallowed, so Descargar is what takes the window off the screen.
 */
#include "data/widgets/frmReconectar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "data/ServiciosDatos.h"

namespace data {

namespace {

// Twips of the window's layout to pixels (15 twips a pixel at the usual 96 dots an inch).
constexpr int Px(int twips) { return twips / 15; }

const QString kTitulo = QStringLiteral("Intentando reconectar con el servidor...");

}  // namespace

frmReconectar::frmReconectar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmReconectar"));
  setWindowTitle(kTitulo);
  setModal(false);
  // 4560 by 1905 twips gives 304 by 127 pixels.
  setFixedSize(Px(4560), Px(1905));

  lblMensaje = new QLabel(kTitulo, this);
  lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
  lblMensaje->setGeometry(Px(120), Px(120), Px(4215), Px(615));
  lblMensaje->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblMensaje->setWordWrap(true);
  QFont fuente(QStringLiteral("Segoe UI"));
  fuente.setPointSizeF(9.75);
  lblMensaje->setFont(fuente);

  prgIntentos = new QProgressBar(this);
  prgIntentos->setObjectName(QStringLiteral("prgIntentos"));
  prgIntentos->setGeometry(0, Px(960), Px(4575), Px(375));
  prgIntentos->setRange(0, 100);

  CmdReintentar = new QPushButton(QStringLiteral("Reintentar"), this);
  CmdReintentar->setObjectName(QStringLiteral("CmdReintentar"));
  CmdReintentar->setGeometry(Px(600), Px(1440), Px(1455), Px(375));
  CmdReintentar->setEnabled(false);
  CmdReintentar->setAutoDefault(false);

  cmdCancelar = new QPushButton(QStringLiteral("Cerrar Sistema"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  cmdCancelar->setGeometry(Px(2400), Px(1440), Px(1455), Px(375));
  // QDialog makes its push buttons auto-default; without this, a stray Enter could press Cerrar
  // Sistema.
  cmdCancelar->setAutoDefault(false);

  connect(CmdReintentar, &QPushButton::clicked, this, [this] { CmdReintentar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });

  // Runs last because it centres by the final size and uses the progress bar created above.
  Form_Load();
}

frmReconectar::~frmReconectar() = default;

void frmReconectar::Form_Load() {
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect r = pantalla->availableGeometry();
    // Half the size is taken off the centre point, (152, 63) for 304 by 127, to get the top left
    // corner.
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
  Cancelar = false;
  prgIntentos->setValue(0);
  bool opcion1 = true;
  bool opcion2 = true;
  ServiciosDatos::Actual().Generales().AplicarEstiloFormulario(this, opcion1, opcion2);
}

void frmReconectar::CmdReintentar_Click() { Reintentar = true; }

void frmReconectar::cmdCancelar_Click() { Cancelar = true; }

void frmReconectar::Form_Unload() {}

void frmReconectar::LimpiarPedidos() {
  Cancelar = false;
  Reintentar = false;
}

void frmReconectar::PonerMensaje(const QString& texto) {
  // The suite's line breaks (CR LF) as the label shows them.
  QString t = texto;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lblMensaje->setText(t);
}

// The bar ignores a value outside 0 to 100 and keeps the previous one.
void frmReconectar::PonerProgreso(int valor) { prgIntentos->setValue(valor); }

void frmReconectar::HabilitarReintentar(bool habilitado) { CmdReintentar->setEnabled(habilitado); }

// Paints at once, without waiting for the event loop, but delivers no clicks: the flags change
// when events are processed.
void frmReconectar::Refrescar() { repaint(); }

void frmReconectar::MostrarSinEsperar() {
  show();
  raise();
}

void frmReconectar::Descargar() {
  Form_Unload();
  // Hidden rather than closed, since closeEvent refuses a close; the object stays alive for its
  // owner.
  hide();
}

void frmReconectar::closeEvent(QCloseEvent* event) {
  // No control box: the window closes only through its buttons.
  event->ignore();
}

void frmReconectar::reject() {
  // Escape does not close it either.
}

void RegistraVentanaReconexion() {
  // Each call builds a new parentless window, owned by the caller through the unique_ptr.
  ServiciosDatos::Actual().fabricaVentanaReconexion = [] { return std::make_unique<frmReconectar>(); };
}

}  // namespace data
