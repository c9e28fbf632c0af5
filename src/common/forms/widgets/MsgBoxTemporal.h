#pragma once
// The self-closing message box FrmMsgBox (shown through MensajeTemporal / MensajeTemporalIcono)
// and the password prompt FrmInputContrasenia. The box waits its seconds on the program's clock
// (vb::Clock) while events run, then hides itself; Aceptar, Enter or the close box end it first.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace forms {

class FrmMsgBox : public QDialog {
  Q_OBJECT
 public:
  explicit FrmMsgBox(QWidget* parent = nullptr);

  QString Titulo;
  QString mensaje;
  short Espera = 0;  // seconds; 0 or less: no self-closing
  void ActualizarLeyenda();

  QLabel* lblMensaje = nullptr;
  std::array<QLabel*, 5> Image1{};
  QFrame* Line1 = nullptr;
  QPushButton* CmdAceptar = nullptr;

  // Only image `indice` visible (by the message-box style: 16 -> 0, 64 -> 1, 32 -> 2, 48 -> 3,
  // any other -> 4).
  void MuestraImagen(int indice);
  static int ImagenDeEstilo(int estilo);
  // The wait of the activation: Espera seconds of the clock, events running meanwhile.
  void Form_Activate();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool activada_ = false;
};

void MensajeTemporal(const QString& mensaje, const QString& titulo, short espera);
void MensajeTemporalIcono(const QString& mensaje, short estilo, const QString& titulo, short espera);

class FrmInputContrasenia : public QDialog {
  Q_OBJECT
 public:
  explicit FrmInputContrasenia(QWidget* parent = nullptr);

  bool iAcepto = false;
  QWidget* FrmEncabezado = nullptr;
  QLabel* ImgCandado = nullptr;
  QLabel* lblDescripcion = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtfields = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  void CmdAceptar_Click();
  void CmdCancelar_Click();
  void reject() override;
};

}  // namespace forms
