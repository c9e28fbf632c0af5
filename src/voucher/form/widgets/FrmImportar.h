#pragma once
// FrmImportar ("QR"): the box a QR reader types its decoded text into (or the operator pastes
// it). F2 or "F2 -  &Aceptar" accepts, Esc or "&Cancelar" gives up; the caller reads Aceptar and
// the text of txtqr after the modal showing.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace voucher {

class FrmImportar : public QDialog {
  Q_OBJECT

 public:
  explicit FrmImportar(QWidget* parent = nullptr);

  QPlainTextEdit* txtqr = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  bool Aceptar = false;  // out: the operator accepted

  void Form_Load();
  void CmdAceptar_Click();
  void CmdCancelar_Click();
  // The text as typed, with CR as the line break (the reader's and the clipboard's line ends).
  QString Texto() const;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace voucher
