#pragma once
// The sending window "Formulario Envio de eMail": the fields of a mail (sender, recipients, the
// recipient's contact, subject, attachments, message), its button bar and keys (F2 send, F5 the
// recipient lookup, Esc leave). Its state and steps are sending::EnvioCorreo's; the window shows
// them and hands its commands to them.
#include <QDialog>
#include <QList>
#include <memory>

#include "sending/EnvioCorreo.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;

namespace controls {
class UtilTql;
}

namespace sending {

class FrmEnviar : public QDialog, public VistaEnvio {
  Q_OBJECT

 public:
  // On `estado` (kept by the caller), or on a state of its own.
  explicit FrmEnviar(EnvioCorreo* estado = nullptr, QWidget* parent = nullptr);
  ~FrmEnviar() override;

  EnvioCorreo& Estado() { return *estado_; }

  // VistaEnvio
  void MuestraModal() override;
  void Muestra() override;
  void Cierra() override;
  void Foco(const QString& campo) override;
  void Refresca() override;
  void LeeCampos() override;

  // The special mail, the text file writer, the colour text and the opening of a file (see
  // EnvioCorreo).
  void EnviarMail_Especial(const QString& CuentaCodigo, const QString& ArchivoHtml);
  static void crearArchivo(const QString& ruta, const QString& texto, bool reemplaza);
  static QString ColorARGB(const QString& color);
  static void AbrirAdjunto(const QString& ruta, bool mostrar);

  // Handlers.
  void UtilTql1_click(const QString& tag);
  void cmdBrowse_Click();
  void CmdAbrir_Click();

  controls::UtilTql* UtilTql1;
  QCheckBox* ChkAutomatico;
  QLabel* lblinfo2;
  QLabel* LblMailWSapp;
  QGroupBox* Frame5;
  QList<QWidget*> TXTFIELDS;  // 0 "De", 1 "Para", 2 "Asunto" (QLineEdit), 3 "Mensaje" (QPlainTextEdit)
  QLineEdit* TxtNombre;
  QLineEdit* TxtCargo;
  QLineEdit* TxtTelefono;
  QPushButton* cmdSend;
  QPushButton* CmdConsultar;
  QPushButton* cmdExit;
  QGroupBox* Frame3;
  QLineEdit* txtAttach;
  QPushButton* cmdBrowse;
  QPushButton* CmdAbrir;
  QTextBrowser* WebBrowser1;
  QGroupBox* Frame4;
  QLabel* lblProgress;
  QListWidget* lstStatus;
  QGroupBox* frameWhatsapp;
  QLineEdit* txtParaWhatsapp;
  QPlainTextEdit* txtMensajeWhatsapp;
  QPushButton* cmdSalir;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void reject() override;

 private:
  QLineEdit* Linea(int i) const;
  QPlainTextEdit* Mensaje() const;
  std::unique_ptr<EnvioCorreo> propio_;
  EnvioCorreo* estado_;
  bool refrescando_ = false;
};

// The window over `estado`, for the state's review road (EnvioCorreo::CreaVista).
VistaEnvio* CreaFrmEnviar(EnvioCorreo& estado);

}  // namespace sending
