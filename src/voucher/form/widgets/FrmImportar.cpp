#include "voucher/form/widgets/FrmImportar.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/Pasos.h"

namespace voucher {

namespace {
constexpr int kTwips = 15;
}

FrmImportar::FrmImportar(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmImportar"));
  setWindowTitle(QStringLiteral("QR"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(4680 / kTwips, 3015 / kTwips + 40);  // the text box with the buttons under it

  txtqr = new QPlainTextEdit(this);
  txtqr->setObjectName(QStringLiteral("txtqr"));
  txtqr->setFrameShape(QFrame::NoFrame);
  txtqr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtqr->setGeometry(0, 0, 4455 / kTwips, 3015 / kTwips);
  txtqr->installEventFilter(this);

  CmdAceptar = new QPushButton(QStringLiteral("F2 -  &Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setAutoDefault(false);
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setAutoDefault(false);
  const int arriba = 3015 / kTwips + 6;
  CmdAceptar->setGeometry(4455 / kTwips - 2 * 100 - 8, arriba, 100, 26);
  CmdCancelar->setGeometry(4455 / kTwips - 100, arriba, 100, 26);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  Form_Load();
}

void FrmImportar::Form_Load() {
  // The common look is a matter of colours and fonts: a window without it still works.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
}

void FrmImportar::CmdAceptar_Click() {
  Aceptar = true;
  hide();
  done(QDialog::Accepted);
}

void FrmImportar::CmdCancelar_Click() {
  Aceptar = false;
  hide();
  done(QDialog::Rejected);
}

QString FrmImportar::Texto() const {
  QString t = txtqr->toPlainText();
  t.replace(QChar(0x2029), QLatin1Char('\r'));
  t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return t;
}

void FrmImportar::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_F2) {
    CmdAceptar_Click();
    return;
  }
  if (evento->key() == Qt::Key_Escape) {
    CmdCancelar_Click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// The window sees F2 and Esc before the text box (key preview).
bool FrmImportar::eventFilter(QObject* objeto, QEvent* evento) {
  // F2 and Esc are this window's, also while another window holds them as shortcuts.
  if (objeto == txtqr && evento->type() == QEvent::ShortcutOverride) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_F2 || tecla == Qt::Key_Escape) {
      evento->accept();
      return true;
    }
  }
  if (objeto == txtqr && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_F2 || tecla == Qt::Key_Escape) {
      keyPressEvent(static_cast<QKeyEvent*>(evento));
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace voucher
