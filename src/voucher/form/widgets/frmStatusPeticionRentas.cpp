#include "voucher/form/widgets/frmStatusPeticionRentas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace voucher {

frmStatusPeticionRentas::frmStatusPeticionRentas(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmStatusPeticionRentas"));
  setWindowTitle(QStringLiteral("Rentas"));
  setModal(false);
  lblMensaje = new QLabel(this);
  lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
  lblMensaje->setAlignment(Qt::AlignCenter);
  lblMensaje->setMinimumWidth(280);
  cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cmdCancelar);
  botones->addStretch();
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(lblMensaje);
  capa->addLayout(botones);
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmStatusPeticionRentas::cmdCancelar_Click() {
  cancelado_ = true;
  cmdCancelar->setEnabled(false);
}

}  // namespace voucher
