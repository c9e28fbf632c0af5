#include "voucher/form/widgets/FrmSistemaDeTransmisionFacturaDeCredito.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/Pasos.h"
#include "platform/vb/Strings.h"

namespace voucher {

QString FrmSistemaDeTransmisionFacturaDeCredito::Item(const QString& sistema, const QString& codigo) {
  return sistema + QString(100, QLatin1Char(' ')) + codigo;
}

FrmSistemaDeTransmisionFacturaDeCredito::FrmSistemaDeTransmisionFacturaDeCredito(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSistemaDeTransmisionFacturaDeCredito"));
  setWindowTitle(QStringLiteral("Tipo de transmision Factura de Credito MiPyme"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  Label1 = new QLabel(QStringLiteral("Seleccione el sistema de transmision de la Factura de Credito:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  // The codes stay out of sight after their blanks, as in the list of the voucher types.
  List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List1->setTextElideMode(Qt::ElideNone);
  List1->addItem(Item(QStringLiteral("TRANSFERENCIA AL SISTEMA DE CIRCULACION ABIERTA"), QStringLiteral("SCA")));
  List1->addItem(Item(QStringLiteral("AGENTE DE DEPOSITO COLECTIVO"), QStringLiteral("ADC")));
  List1->setFixedHeight(List1->sizeHintForRow(0) * 2 + 2 * List1->frameWidth() + 6);
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { CmdAceptar_Click(); });

  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdAceptar->setAutoDefault(false);
  CmdCancelar->setAutoDefault(false);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(CmdAceptar);
  botones->addWidget(CmdCancelar);
  auto* disposicion = new QVBoxLayout(this);
  disposicion->addWidget(Label1);
  disposicion->addWidget(List1);
  disposicion->addLayout(botones);
  setFixedSize(460, sizeHint().height());
  // The common look is a matter of colours and fonts: a window without it still works.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
}

void FrmSistemaDeTransmisionFacturaDeCredito::Form_Load() {
  int elegido = 0;
  const QString actual = vb::Trim(pSistemaDeTransmisionMiPymeFCE);
  for (int i = 0; i < List1->count() && !actual.isEmpty(); ++i) {
    if (vb::Trim(vb::Right(List1->item(i)->text(), 4)).compare(actual, Qt::CaseInsensitive) == 0) elegido = i;
  }
  List1->setCurrentRow(elegido);
  List1->setFocus();
}

void FrmSistemaDeTransmisionFacturaDeCredito::CmdAceptar_Click() {
  pAcepto = true;
  if (QListWidgetItem* item = List1->currentItem()) pSistemaDeTransmisionMiPymeFCE = vb::Right(item->text(), 4);
  hide();
  done(QDialog::Accepted);
}

void FrmSistemaDeTransmisionFacturaDeCredito::CmdCancelar_Click() {
  pAcepto = false;
  hide();
  done(QDialog::Rejected);
}

void FrmSistemaDeTransmisionFacturaDeCredito::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    CmdAceptar_Click();
    return;
  }
  if (evento->key() == Qt::Key_Escape) {
    CmdCancelar_Click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

}  // namespace voucher
