#include "voucher/form/widgets/frmStatusPeticionRentas.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/Pasos.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Dates.h"
#include "session/Configuracion.h"

namespace voucher {

namespace {

QRect Twips(int x, int y, int w, int h) { return QRect(qRound(x / 15.0), qRound(y / 15.0), qRound(w / 15.0), qRound(h / 15.0)); }

QFont Fuente(double puntos) {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSizeF(puntos);
  f.setBold(true);
  return f;
}

void Fondo(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

QPixmap frmStatusPeticionRentas::Imagen() {
  // A sheet of the request leaving for the service, along a dotted path to a globe.
  QPixmap p(Twips(0, 0, 2580, 1545).size());
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing, true);
  const QColor azul(44, 145, 177), oscuro(20, 78, 120);
  // The sheet, its folded corner and its lines.
  const QRectF hoja(34, 24, 44, 58);
  QPainterPath forma;
  forma.moveTo(hoja.topLeft());
  forma.lineTo(hoja.right() - 12, hoja.top());
  forma.lineTo(hoja.right(), hoja.top() + 12);
  forma.lineTo(hoja.bottomRight());
  forma.lineTo(hoja.bottomLeft());
  forma.closeSubpath();
  g.setPen(QPen(oscuro, 2));
  g.setBrush(Qt::white);
  g.drawPath(forma);
  g.drawLine(QPointF(hoja.right() - 12, hoja.top()), QPointF(hoja.right() - 12, hoja.top() + 12));
  g.drawLine(QPointF(hoja.right() - 12, hoja.top() + 12), QPointF(hoja.right(), hoja.top() + 12));
  g.setPen(QPen(azul, 2));
  for (int i = 0; i < 4; ++i) g.drawLine(QPointF(hoja.left() + 7, hoja.top() + 22 + i * 9), QPointF(hoja.right() - 7, hoja.top() + 22 + i * 9));
  // The dotted path and its arrow head.
  g.setPen(QPen(azul, 3, Qt::DotLine, Qt::RoundCap));
  g.drawLine(QPointF(86, 53), QPointF(112, 53));
  g.setPen(Qt::NoPen);
  g.setBrush(azul);
  g.drawPolygon(QPolygonF({QPointF(112, 45), QPointF(122, 53), QPointF(112, 61)}));
  // The globe.
  const QPointF centro(146, 53);
  const double r = 22;
  g.setBrush(QColor(225, 240, 247));
  g.setPen(QPen(oscuro, 2));
  g.drawEllipse(centro, r, r);
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(azul, 1.5));
  g.drawEllipse(centro, r * 0.45, r);
  g.drawLine(QPointF(centro.x() - r, centro.y()), QPointF(centro.x() + r, centro.y()));
  g.drawLine(QPointF(centro.x(), centro.y() - r), QPointF(centro.x(), centro.y() + r));
  g.drawLine(QPointF(centro.x() - r * 0.87, centro.y() - r * 0.5), QPointF(centro.x() + r * 0.87, centro.y() - r * 0.5));
  g.drawLine(QPointF(centro.x() - r * 0.87, centro.y() + r * 0.5), QPointF(centro.x() + r * 0.87, centro.y() + r * 0.5));
  return p;
}

frmStatusPeticionRentas::frmStatusPeticionRentas(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmStatusPeticionRentas"));
  setWindowTitle(QStringLiteral("Enviando Petición"));
  setModal(false);
  setFixedSize(Twips(0, 0, 5805, 4455).size());

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(Twips(1612, -120, 2580, 1545));
  Image1->setPixmap(Imagen());

  txtDisplay = new QPlainTextEdit(this);
  txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
  txtDisplay->setGeometry(Twips(0, 1560, 5775, 1695));
  txtDisplay->setFrameShape(QFrame::NoFrame);
  txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtDisplay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  lblMensaje = new QLabel(this);
  lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
  lblMensaje->setGeometry(Twips(60, 3240, 5700, 330));
  lblMensaje->setAlignment(Qt::AlignCenter);
  lblMensaje->setFont(Fuente(12));
  lblMensaje->setStyleSheet(QStringLiteral("color: rgb(44, 145, 177); background: transparent;"));

  Label1 = new QLabel(QStringLiteral("Enviando Petición Por favor Espere..."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // Below the message line rather than across it, so that both read.
  Label1->setGeometry(Twips(120, 3570, 4080, 210));
  Label1->setFont(Fuente(8.25));
  Label1->setStyleSheet(QStringLiteral("color: black; background: transparent;"));

  cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
  cmdCerrar->setGeometry(Twips(2175, 3810, 1455, 375));
  cmdCerrar->hide();

  // The operator's way out of a request that takes too long, where the hidden Cerrar sits.
  cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  cmdCancelar->setGeometry(Twips(2175, 3810, 1455, 375));

  LblModo = new QLabel(this);
  LblModo->setObjectName(QStringLiteral("LblModo"));
  LblModo->setGeometry(Twips(15, 4200, 5775, 255));
  LblModo->setAlignment(Qt::AlignCenter);
  LblModo->setFont(Fuente(8.25));

  connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  Form_Load();
}

void frmStatusPeticionRentas::Form_Load() {
  // The environment is the tax authority's electronic-voucher service's.
  const QString url = ModGlobal::Cfg(QStringLiteral("WSFE_URL")).trimmed();
  prueba_ = url.contains(QLatin1String("homo"), Qt::CaseInsensitive);
  LblModo->setText(prueba_ ? QStringLiteral("AMBIENTE DE PRUEBA") : QStringLiteral("MODO PRODUCCIÓN"));
  lblMensaje->clear();
  autoCloseSeg_ = 0;
  inicioAutoClose_ = 0;
  Fondo(this, Qt::white);
  // The common look is best effort: the window works without it.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
  // The test environment stays marked over the common look's ground.
  if (prueba_) Fondo(this, FondoPrueba());
}

void frmStatusPeticionRentas::showEvent(QShowEvent* e) {
  if (QScreen* pantalla = screen()) {
    QRect marco = frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    move(marco.topLeft());
  }
  QDialog::showEvent(e);
}

void frmStatusPeticionRentas::ShowStatus(const QString& mensaje, int AutoCloseSeg) {
  lblMensaje->setText(mensaje);
  autoCloseSeg_ = AutoCloseSeg;
  if (AutoCloseSeg > 0) inicioAutoClose_ = vb::Timer();
  ui::DoEvents();
}

void frmStatusPeticionRentas::AgregaMensaje(const QString& mensaje) {
  textoDisplay_ += mensaje + QStringLiteral("\r\n");
  txtDisplay->setPlainText(textoDisplay_);
  QTextCursor c = txtDisplay->textCursor();
  c.movePosition(QTextCursor::End);
  txtDisplay->setTextCursor(c);
  txtDisplay->ensureCursorVisible();
  ui::DoEvents();
}

void frmStatusPeticionRentas::ActualizaMensaje(const QString& mensaje) {
  lblMensaje->setText(mensaje);
  ui::DoEvents();
}

void frmStatusPeticionRentas::Cerrar() { close(); }

void frmStatusPeticionRentas::cmdCerrar_Click() { Cerrar(); }

void frmStatusPeticionRentas::cmdCancelar_Click() {
  cancelado_ = true;
  cmdCancelar->setEnabled(false);
}

}  // namespace voucher
