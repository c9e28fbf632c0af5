#pragma once
// frmStatusPeticionRentas: the small modeless window shown while the revenue agency's on-line
// service is asked for a customer's perception rate: a picture, "Enviando Petición Por favor
// Espere...", the message in lblMensaje, the tax authority's environment in LblModo, and a
// Cancelar button that gives the request up (the rate is then looked for in the padron, when
// there is one). The test environment keeps a red ground.
#include <QColor>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace voucher {

class frmStatusPeticionRentas : public QDialog {
  Q_OBJECT

 public:
  // Loads the window (Form_Load) as it is made.
  explicit frmStatusPeticionRentas(QWidget* parent = nullptr);
  QLabel* Image1 = nullptr;
  QPlainTextEdit* txtDisplay = nullptr;
  QLabel* lblMensaje = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* cmdCerrar = nullptr;
  QLabel* LblModo = nullptr;
  QPushButton* cmdCancelar = nullptr;

  // The message, and the automatic-close delay with its start (nothing closes the window then).
  void ShowStatus(const QString& mensaje, int AutoCloseSeg);
  // One more line of txtDisplay (CR LF after it), kept in view.
  void AgregaMensaje(const QString& mensaje);
  void ActualizaMensaje(const QString& mensaje);
  void Cerrar();

  void Form_Load();
  void cmdCerrar_Click();
  void cmdCancelar_Click();
  bool Cancelado() const { return cancelado_; }
  bool AmbienteDePrueba() const { return prueba_; }
  int AutoCloseSeg() const { return autoCloseSeg_; }
  double InicioAutoClose() const { return inicioAutoClose_; }
  // txtDisplay's text as the lines were added (each with its CR LF).
  const QString& TextoDisplay() const { return textoDisplay_; }

  // The ground of the test environment: a light red, under which the message still reads.
  static QColor FondoPrueba() { return QColor(255, 140, 140); }
  // The picture of Image1.
  static QPixmap Imagen();

 protected:
  // Centred on the screen.
  void showEvent(QShowEvent* e) override;

 private:
  bool cancelado_ = false;
  bool prueba_ = false;
  int autoCloseSeg_ = 0;
  double inicioAutoClose_ = 0;
  QString textoDisplay_;
};

}  // namespace voucher
