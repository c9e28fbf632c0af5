#include "controls/widgets/UCTecladoNum.h"

#include <QEvent>
#include <QKeyEvent>

#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"

namespace controls {

namespace {

constexpr double kTwips = 15.0;

QRect Twips(int x, int y, int w, int h) {
  return QRect(qRound(x / kTwips), qRound(y / kTwips), qRound(w / kTwips), qRound(h / kTwips));
}

// A display holds a number when it has at least one digit and reads as an amount.
bool TieneNumero(const QString& texto) {
  for (const QChar c : texto) {
    if (c.isDigit()) return util::EsNumero(texto);
  }
  return false;
}

}  // namespace

UCTecladoNum::UCTecladoNum(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("UCTecladoNum1"));
  setFixedSize(Twips(0, 0, 3720, 3420).size());
  setAutoFillBackground(true);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, ui::ColorQt(0x00FFFFC0));
  setPalette(fondo);
  QFont fuente(QStringLiteral("Calibri"));
  fuente.setPointSizeF(8.25);
  const int izquierdas[3] = {40, 960, 1875};
  const int filas[4] = {120, 960, 1800, 2640};
  auto boton = [&](const QString& texto, const QRect& lugar) {
    auto* b = new QPushButton(texto, this);
    b->setFont(fuente);
    b->setGeometry(lugar);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoFillBackground(true);
    Colorear(b, ColorNormal);
    return b;
  };
  for (int d = 1; d <= 9; ++d) {
    const int fila = 2 - (d - 1) / 3;
    const int col = (d - 1) % 3;
    CmbBoton[static_cast<size_t>(d)] = boton(QString::number(d), Twips(izquierdas[col], filas[fila], 855, 735));
  }
  CmbBoton[10] = boton(QStringLiteral("."), Twips(40, 2640, 855, 735));
  CmbBoton[0] = boton(QStringLiteral("0"), Twips(960, 2640, 855, 735));
  CmdBorrar = boton(QStringLiteral("Supr"), Twips(2800, 120, 855, 735));
  CmdAceptar = boton(QStringLiteral("OK"), Twips(2800, 960, 855, 2295));
  for (int i = 0; i <= 10; ++i) {
    QPushButton* b = CmbBoton[static_cast<size_t>(i)];
    b->setObjectName(QStringLiteral("CmbBoton_%1").arg(i));
    connect(b, &QPushButton::pressed, this, [this, i] { CmbBoton_MouseDown(i); });
    connect(b, &QPushButton::released, this, [this, i] { CmbBoton_MouseUp(i); });
  }
  CmdBorrar->setObjectName(QStringLiteral("CmdBorrar"));
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  connect(CmdBorrar, &QPushButton::pressed, this, [this] { Colorear(CmdBorrar, ColorPresionado); });
  connect(CmdBorrar, &QPushButton::released, this, [this] { Colorear(CmdBorrar, ColorNormal); });
  connect(CmdBorrar, &QPushButton::clicked, this, [this] { CmdBorrar_Click(); });
  connect(CmdAceptar, &QPushButton::pressed, this, [this] { Colorear(CmdAceptar, ColorPresionado); });
  connect(CmdAceptar, &QPushButton::released, this, [this] { Colorear(CmdAceptar, ColorNormal); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });

  // The display: the host's field shows the amount, so its text has the button-face colour.
  TxtImporte = new QLineEdit(this);
  TxtImporte->setObjectName(QStringLiteral("TxtImporte"));
  TxtImporte->setGeometry(Twips(2160, 2880, 255, 285));
  TxtImporte->setAlignment(Qt::AlignRight);
  TxtImporte->setFrame(false);
  QFont negrita = fuente;
  negrita.setBold(true);
  TxtImporte->setFont(negrita);
  QPalette p = TxtImporte->palette();
  p.setColor(QPalette::Base, ui::ColorQt(ui::vbButtonFace));
  p.setColor(QPalette::Text, ui::ColorQt(ui::vbButtonFace));
  TxtImporte->setPalette(p);
  // Its own style, so that a look given to the host's boxes never brings the digits into view.
  const QString caraBoton = ui::ColorQt(ui::vbButtonFace).name();
  TxtImporte->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: %1; border: none; }").arg(caraBoton));
  TxtImporte->clear();
  TxtImporte->installEventFilter(this);
  connect(TxtImporte, &QLineEdit::textChanged, this, [this] { TeclaPulsada(); });
}

void UCTecladoNum::Colorear(QPushButton* boton, ui::OleColor color) {
  if (!boton) return;
  QPalette p = boton->palette();
  p.setColor(QPalette::Button, ui::ColorQt(color));
  boton->setPalette(p);
}

void UCTecladoNum::SetImporte(const QString& texto) { TxtImporte->setText(texto); }

void UCTecladoNum::TeclaPulsada() {
  QString texto = TxtImporte->text();
  emit ImporteModificado(texto);
}

void UCTecladoNum::TeclaOK() { emit ImporteAceptado(); }

void UCTecladoNum::CmbBoton_MouseDown(int Index) {
  if (Index < 0 || Index > 10) return;
  if (!EdicionIniciada) {
    EdicionIniciada = true;
    TxtImporte->clear();
  }
  Colorear(CmbBoton[static_cast<size_t>(Index)], ColorPresionado);
}

void UCTecladoNum::CmbBoton_MouseUp(int Index) {
  if (Index < 0 || Index > 10) return;
  Colorear(CmbBoton[static_cast<size_t>(Index)], ColorNormal);
  const QString texto = TxtImporte->text();
  if (Index == 10) {
    if (!texto.contains(QLatin1Char('.')) && !texto.contains(QLatin1Char(','))) TxtImporte->setText(texto + QLatin1Char('.'));
  } else {
    TxtImporte->setText(texto + QString::number(Index));
  }
  TxtImporte->setFocus();
  TxtImporte->setCursorPosition(static_cast<int>(TxtImporte->text().size()));
}

void UCTecladoNum::CmdBorrar_Click() {
  TxtImporte->setFocus();
  const QString texto = TxtImporte->text();
  const qsizetype largo = texto.trimmed().size();
  TxtImporte->setCursorPosition(static_cast<int>(largo));
  if (largo > 0) TxtImporte->setText(texto.left(largo - 1));
}

void UCTecladoNum::CmdAceptar_Click() {
  const QString texto = TxtImporte->text();
  if (TieneNumero(texto)) SetImporte(vb::CurrencyToText(util::TextoAImporte(texto)));
  EdicionIniciada = false;
  TeclaOK();
}

QPushButton* UCTecladoNum::BotonDeTecla(int KeyCode) const {
  if (KeyCode == 8) return CmdBorrar;
  if (KeyCode >= 48 && KeyCode <= 57) return CmbBoton[static_cast<size_t>(KeyCode - 48)];
  if (KeyCode >= 96 && KeyCode <= 105) return CmbBoton[static_cast<size_t>(KeyCode - 96)];
  return nullptr;
}

void UCTecladoNum::ColorTeclaPresionada(int KeyCode, bool presionada) {
  if (QPushButton* b = BotonDeTecla(KeyCode)) Colorear(b, presionada ? ColorPresionado : ColorNormal);
}

bool UCTecladoNum::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == TxtImporte && (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease)) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    ColorTeclaPresionada(ui::CodigoTeclaVB(tecla->key(), tecla->modifiers()), evento->type() == QEvent::KeyPress);
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace controls
