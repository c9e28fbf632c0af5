#include "common/forms/widgets/MsgBoxTemporal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "data/ServiciosDatos.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Clock.h"

namespace forms {

namespace {

QRect Twips(int x, int y, int w, int h) { return QRect(qRound(x / 15.0), qRound(y / 15.0), qRound(w / 15.0), qRound(h / 15.0)); }

void Centra(QWidget& w) {
  if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect r = pantalla->geometry();
    w.move((r.width() - w.width()) / 2, (r.height() - w.height()) / 2);
  }
}

void Estilo(QWidget* w) {
  bool a = false;
  bool b = false;
  try {
    data::ServiciosDatos::Actual().Generales().AplicarEstiloFormulario(w, a, b);
  } catch (const std::exception&) {
    // The look is a courtesy; the window keeps its design colours.
  }
}

}  // namespace

FrmMsgBox::FrmMsgBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("FrmMsgBox"));
  setWindowTitle(QStringLiteral("Aviso al operador"));
  setFixedSize(Twips(0, 0, 6720, 2010).size());
  lblMensaje = new QLabel(QStringLiteral("Atencion!"), this);
  lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
  lblMensaje->setGeometry(Twips(1440, 120, 4935, 1095));
  lblMensaje->setAlignment(Qt::AlignCenter);
  lblMensaje->setWordWrap(true);
  const QStyle::StandardPixmap iconos[5] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation,
                                            QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxWarning,
                                            QStyle::SP_MessageBoxInformation};
  for (int i = 0; i < 5; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Image1_%1").arg(i));
    l->setGeometry(Twips(120, 240, 1020, 900));
    l->setScaledContents(true);
    l->setPixmap(style()->standardIcon(iconos[i]).pixmap(64, 64));
    l->setVisible(i == 4);
    Image1[static_cast<size_t>(i)] = l;
  }
  Line1 = new QFrame(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setFrameShape(QFrame::HLine);
  Line1->setGeometry(Twips(1320, 1320 - 15, 6480 - 1320, 30));
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setGeometry(Twips(2040, 1440, 3375, 495));
  CmdAceptar->setDefault(true);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

int FrmMsgBox::ImagenDeEstilo(int estilo) {
  switch (estilo) {
    case 16: return 0;
    case 64: return 1;
    case 32: return 2;
    case 48: return 3;
    default: return 4;
  }
}

void FrmMsgBox::MuestraImagen(int indice) {
  for (int i = 0; i < 5; ++i) Image1[static_cast<size_t>(i)]->setVisible(i == indice);
}

void FrmMsgBox::ActualizarLeyenda() {
  setWindowTitle(Titulo);
  lblMensaje->setText(mensaje);
  lblMensaje->repaint();
}

void FrmMsgBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activada_) return;
  activada_ = true;
  // Form_Load, then the activation once the box is on screen.
  Centra(*this);
  setWindowTitle(Titulo);
  lblMensaje->setText(mensaje);
  Estilo(this);
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void FrmMsgBox::Form_Activate() {
  if (Espera <= 0) return;
  // The wait is counted in 16-bit milliseconds: more than 32 seconds cannot be counted, and the
  // box then stays until the operator closes it.
  const int ms = Espera * 1000;
  if (ms > 32767) return;
  vb::Clock& reloj = vb::Clock::Actual();
  const qint64 inicio = reloj.TickMs();
  while (isVisible() && reloj.TickMs() - inicio < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ui::DoEvents();
    if (!isVisible()) return;
    reloj.Sleep(static_cast<int>(std::min<qint64>(50, ms - (reloj.TickMs() - inicio))));
  }
  hide();
}

void MensajeTemporalIcono(const QString& mensaje, short estilo, const QString& titulo, short espera) {
  FrmMsgBox caja(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow());
  caja.mensaje = mensaje;
  caja.Titulo = titulo;
  caja.Espera = espera;
  caja.MuestraImagen(FrmMsgBox::ImagenDeEstilo(estilo));
  caja.exec();
}

void MensajeTemporal(const QString& mensaje, const QString& titulo, short espera) {
  MensajeTemporalIcono(mensaje, 0, titulo, espera);
}

FrmInputContrasenia::FrmInputContrasenia(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("FrmInputContrasenia"));
  setWindowTitle(QStringLiteral("Clave de autorizacion"));
  setFixedSize(Twips(0, 0, 6705, 2070).size());
  FrmEncabezado = new QWidget(this);
  FrmEncabezado->setObjectName(QStringLiteral("FrmEncabezado"));
  FrmEncabezado->setGeometry(Twips(0, 0, 6615, 975));
  FrmEncabezado->setAutoFillBackground(true);
  QPalette blanco = FrmEncabezado->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  FrmEncabezado->setPalette(blanco);
  ImgCandado = new QLabel(FrmEncabezado);
  ImgCandado->setObjectName(QStringLiteral("ImgCandado"));
  ImgCandado->setGeometry(Twips(360, 240, 480, 480));
  ImgCandado->setScaledContents(true);
  ImgCandado->setPixmap(style()->standardIcon(QStyle::SP_VistaShield).pixmap(32, 32));
  QFont negrita(QStringLiteral("MS Sans Serif"));
  negrita.setPointSizeF(8.25);
  negrita.setBold(true);
  auto etiqueta = [&](const QString& nombre, const QString& texto, int x, int y) {
    auto* l = new QLabel(texto, FrmEncabezado);
    l->setObjectName(nombre);
    l->setGeometry(Twips(x, y, 5415, 375));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(negrita);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(p);
    return l;
  };
  lblDescripcion = etiqueta(QStringLiteral("lblDescripcion"), QStringLiteral("Ingrese la clave de autorizacion "), 1080, 120);
  Label1 = etiqueta(QStringLiteral("Label1"), QStringLiteral("Ingrese la clave de autorizacion para Salir"), 1200, 480);
  txtfields = new QLineEdit(this);
  txtfields->setObjectName(QStringLiteral("txtfields"));
  txtfields->setGeometry(Twips(1080, 1080, 5415, 285));
  txtfields->setEchoMode(QLineEdit::Password);
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setGeometry(Twips(1560, 1680, 1815, 255));
  CmdAceptar->setDefault(true);
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setGeometry(Twips(3840, 1680, 1815, 255));
  CmdCancelar->setProperty("Cancel", true);
  CmdCancelar->setAutoDefault(false);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  Centra(*this);
  Estilo(this);
}

void FrmInputContrasenia::CmdAceptar_Click() {
  iAcepto = true;
  hide();
  setResult(QDialog::Accepted);
}

void FrmInputContrasenia::CmdCancelar_Click() {
  iAcepto = false;
  hide();
  setResult(QDialog::Rejected);
}

// Esc and the close box cancel.
void FrmInputContrasenia::reject() {
  CmdCancelar_Click();
  QDialog::reject();
}

}  // namespace forms
