#include "voucher/payment/widgets/FrmDatosTarjeta.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "controls/widgets/EventosControl.h"
#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"

namespace payment {

namespace {

constexpr int kLargoObservaciones = 254;
constexpr int kLargoSocioCargado = 200;
constexpr int kLargoNumeroTecleado = 10;

}  // namespace

FrmDatosTarjeta::FrmDatosTarjeta(QWidget* parent) : QDialog(parent) {
  setObjectName(kClaseFrmDatosTarjeta);
  setWindowTitle(QStringLiteral("Datos Tarjeta de Credito"));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);
  lblTarjeta = new QLabel(this);
  lblTarjeta->setObjectName(QStringLiteral("lblTarjeta"));
  QFont negrita = lblTarjeta->font();
  negrita.setBold(true);
  lblTarjeta->setFont(negrita);
  v->addWidget(lblTarjeta);

  const struct {
    int indice;
    const char* campo;
    const char* etiqueta;
    int largo;  // 0: no limit
  } cajas[] = {{kSocio, "SOCIO", "Tarjeta Nro", 20},
               {kObservaciones, "OBSERVACIONES", "Observaciones", kLargoObservaciones},
               {kCupon, "CUPONNRO", "Cupon Nro", 20},
               {kCuotas, "CUOTAS", "Cuotas", 0},
               {kAutorizacion, "AUTORIZACION", "Autorizacion", 20}};
  auto* g = new QGridLayout();
  int fila = 0;
  for (const auto& c : cajas) {
    QWidget* caja = nullptr;
    if (c.indice == kObservaciones) {
      auto* texto = new QPlainTextEdit(this);
      texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      texto->setTabChangesFocus(true);
      texto->setFixedHeight(60);
      caja = texto;
    } else {
      auto* linea = new QLineEdit(this);
      if (c.largo > 0) linea->setMaxLength(c.largo);
      caja = linea;
    }
    caja->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(c.indice));
    caja->setProperty("DataField", QString::fromLatin1(c.campo));
    caja->setProperty("Index", c.indice);
    TXTFIELDS[static_cast<size_t>(c.indice)] = caja;
    auto* etiqueta = new QLabel(QString::fromLatin1(c.etiqueta), this);
    etiqueta->setObjectName(QStringLiteral("Label_%1").arg(c.indice));
    Etiquetas[static_cast<size_t>(c.indice)] = etiqueta;
  }
  // Card number, remarks, then coupon and instalments side by side, authorisation.
  g->addWidget(Etiquetas[kSocio], fila, 0);
  g->addWidget(TXTFIELDS[kSocio], fila++, 1, 1, 3);
  g->addWidget(Etiquetas[kObservaciones], fila, 0, Qt::AlignTop);
  g->addWidget(TXTFIELDS[kObservaciones], fila++, 1, 1, 3);
  g->addWidget(Etiquetas[kCupon], fila, 0);
  g->addWidget(TXTFIELDS[kCupon], fila, 1);
  g->addWidget(Etiquetas[kCuotas], fila, 2, Qt::AlignRight);
  g->addWidget(TXTFIELDS[kCuotas], fila++, 3);
  g->addWidget(Etiquetas[kAutorizacion], fila, 0);
  g->addWidget(TXTFIELDS[kAutorizacion], fila++, 1);
  g->setColumnMinimumWidth(1, 160);
  g->setColumnMinimumWidth(3, 60);
  v->addLayout(g);

  auto* botones = new QHBoxLayout();
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setProperty("Cancel", true);
  botones->addStretch(1);
  for (QPushButton* b : {CmdAceptar, CmdCancelar}) {
    b->setAutoDefault(false);
    b->setMinimumSize(100, 30);
    botones->addWidget(b);
  }
  v->addLayout(botones);
  v->setSizeConstraint(QLayout::SetFixedSize);

  for (int i = 0; i + 1 < kCajas; ++i) setTabOrder(TXTFIELDS[static_cast<size_t>(i)], TXTFIELDS[static_cast<size_t>(i + 1)]);
  setTabOrder(TXTFIELDS[kAutorizacion], CmdAceptar);
  setTabOrder(CmdAceptar, CmdCancelar);

  for (int i = 0; i < kCajas; ++i) {
    controls::EventosControl::Conecta(TXTFIELDS[static_cast<size_t>(i)],
                                      {.KeyDown = [this, i](int& k, int s) { TXTFIELDS_KeyDown(i, k, s); },
                                       .KeyPress = [this, i](int& a) { TXTFIELDS_KeyPress(i, a); },
                                       .LostFocus = [this, i] { TXTFIELDS_LostFocus(i); }});
  }
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

QString FrmDatosTarjeta::Texto(int Index) const {
  QWidget* caja = TXTFIELDS[static_cast<size_t>(Index)];
  if (auto* texto = qobject_cast<QPlainTextEdit*>(caja)) return texto->toPlainText();
  return static_cast<QLineEdit*>(caja)->text();
}

void FrmDatosTarjeta::PoneTexto(int Index, const QString& texto) { util::PoneTexto(TXTFIELDS[static_cast<size_t>(Index)], texto); }

QString FrmDatosTarjeta::EnmascaraNumero(const QString& numero) {
  constexpr int kVisibles = 4;
  if (numero.size() <= kVisibles) return numero;
  return QString(numero.size() - kVisibles, QLatin1Char('*')) + numero.right(kVisibles);
}

void FrmDatosTarjeta::Show(int) {
  if (!cargado_) Form_Load();
  TXTFIELDS[kSocio]->setFocus();
  ui::Operador::Actual().ShowModal(this, kClaseFrmDatosTarjeta);
}

void FrmDatosTarjeta::Unload() { hide(); }

void FrmDatosTarjeta::Form_Load() {
  cargado_ = true;
  // The icon and the look are the window's dress: it works without them.
  data::IgnoraErrores([this] { forms::AsignaIconoFormulario(this); });
  lblTarjeta->setText(pCodigoCta + QStringLiteral(" - ") + pDescripcionCta);
  AsignarDatos();
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
}

void FrmDatosTarjeta::AsignarDatos() {
  PoneTexto(kSocio, SocioNro.trimmed());
  PoneTexto(kObservaciones, Observaciones.trimmed());
  PoneTexto(kCupon, CuponNro.trimmed());
  PoneTexto(kCuotas, Cuotas.trimmed());
  PoneTexto(kAutorizacion, Autorizacion.trimmed());
  // The box takes a whole swiped track.
  static_cast<QLineEdit*>(TXTFIELDS[kSocio])->setMaxLength(kLargoSocioCargado);
}

void FrmDatosTarjeta::TomarDatos() {
  SocioNro = Texto(kSocio).trimmed();
  // A track the box could not take apart is never kept whole.
  if (SocioNro.startsWith(QLatin1String("%B"), Qt::CaseInsensitive)) SocioNro = EnmascaraNumero(SocioNro);
  Observaciones = Texto(kObservaciones).trimmed();
  CuponNro = Texto(kCupon).trimmed();
  Cuotas = Texto(kCuotas).trimmed();
  Autorizacion = Texto(kAutorizacion).trimmed();
}

void FrmDatosTarjeta::InicializaDatos() {
  SocioNro.clear();
  CuponNro.clear();
  Cuotas.clear();
  Autorizacion.clear();
  Observaciones.clear();
}

bool FrmDatosTarjeta::CampoValida(int) { return true; }

void FrmDatosTarjeta::CmdAceptar_Click() {
  TomarDatos();
  if (CuponNro.isEmpty() || SocioNro.isEmpty() || Cuotas.isEmpty() || Autorizacion.isEmpty()) {
    const int r = ui::Operador::Actual().MsgBox(
        QStringLiteral("Los Campos Nro de Socio, Nro de Cupon, Cantidad de Cuotas y Autorizacion son Obligatorios, debera "
                       "completarlos antes de iniciar la grabacion en caso contrario se abortara la misma. Desea "
                       "completarlos ahora?"),
        ui::vbYesNo + ui::vbQuestion, QStringLiteral("Confirmacion"));
    if (r == ui::vbYes) return;
  }
  hide();
  done(QDialog::Accepted);
}

void FrmDatosTarjeta::CmdCancelar_Click() {
  InicializaDatos();
  hide();
  done(QDialog::Rejected);
}

bool FrmDatosTarjeta::TomaBanda() {
  QString texto = Texto(kSocio).trimmed();
  if (!texto.startsWith(QLatin1String("%B"), Qt::CaseInsensitive)) return false;
  texto = texto.mid(2);
  const int amp = texto.indexOf(QLatin1Char('&'));
  if (amp < 0) return true;  // a track without its separator: left as it is
  const QString numero = texto.left(amp);
  if (numero.size() < 2) return true;
  // Only the number's last four digits are kept; the holder's name is the next field. Without a
  // second separator the rest of the track is not a name and is dropped.
  const int fin = texto.indexOf(QLatin1Char('&'), amp + 1);
  PoneTexto(kSocio, EnmascaraNumero(numero));
  PoneTexto(kObservaciones, fin < 0 ? QString() : texto.mid(amp + 1, fin - amp - 1).trimmed());
  TXTFIELDS[kCupon]->setFocus();
  return true;
}

void FrmDatosTarjeta::TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift) {
  if (!util::EsTeclaAvance(KeyCode, Shift)) return;
  QWidget* caja = TXTFIELDS[static_cast<size_t>(Index)];
  if (Index == kObservaciones) {
    KeyCode = 0;  // Enter stays in the remarks
    return;
  }
  if (Index == kSocio) {
    const bool banda = Texto(kSocio).trimmed().startsWith(QLatin1String("%B"), Qt::CaseInsensitive);
    if (banda) {
      TomaBanda();
      KeyCode = 0;
      return;
    }
    QString numero = Texto(kSocio).trimmed();
    if (numero.size() > kLargoNumeroTecleado) {
      numero = util::DepuraTexto(numero);
      if (numero.size() > kLargoNumeroTecleado) numero = numero.left(kLargoNumeroTecleado);
      PoneTexto(kSocio, numero);
    }
  }
  CampoValida(Index);
  util::AvanzaFoco(caja, KeyCode);
  KeyCode = 0;
}

void FrmDatosTarjeta::TXTFIELDS_KeyPress(int Index, int& KeyAscii) {
  util::FiltraTecla(TXTFIELDS[static_cast<size_t>(Index)], KeyAscii);
  if (Index == kObservaciones && KeyAscii >= 32 && Texto(kObservaciones).size() >= kLargoObservaciones) KeyAscii = 0;
}

void FrmDatosTarjeta::TXTFIELDS_LostFocus(int Index) {
  QWidget* caja = TXTFIELDS[static_cast<size_t>(Index)];
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  caja->setPalette(p);
}

void FrmDatosTarjeta::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    CmdCancelar->click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

}  // namespace payment
