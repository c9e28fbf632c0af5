#pragma once
// The sending window "Formulario Envio de eMail": the fields of a mail (sender, recipients, the
// recipient's contact, subject, attachments, message), its button bar and keys (F2 send, F5 the
// recipient lookup, Esc leave). Its state and steps are sending::EnvioCorreo's; the window shows
// them and hands its commands to them.
//
// The messaging layout "Formulario Envio de Whatsapp" holds the phone (F5 looks it up among the
// account's contacts), the message (F2 sends it through the messaging web client, "Copiar
// mensaje" puts it on the clipboard) and a picture: pasted from the clipboard or chosen from disk,
// it is kept as a working copy and a thumbnail under the data folder's "IMAGENES", the thumbnail
// published on the web and its link appended to the message.
#include <QDialog>
#include <QImage>
#include <QList>
#include <memory>

#include "sending/EnvioCorreo.h"

class QCheckBox;
class QFrame;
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

  // ---- The messaging layout's picture ------------------------------------------------------
  // Loads the picture at `ruta` into imglogo and paints it into PicLogo; a missing file leaves
  // the tip "No existe el archivo...".
  void AsignarFoto(const QString& ruta);
  // Makes the thumbnail of the picture at `ruta` (thumbs5, 1100 x 950) and publishes it; `ruta`
  // comes back as the thumbnail's path. False when no thumbnail was made (the operator was told
  // and nothing was published).
  bool GeneraThumb(QString& ruta, const QString& sello);
  // Clears the box and paints the picture into it, fitted and centred.
  static void Escalar_Imagen(const QImage& imagen, QLabel* caja);
  void cmdEnviarWhatsapp_Click();
  void cmdConsultarContacto_Click();
  void CmdCopiar_Click();
  void cmdPegar_Click();
  void CmdBuscar_Click();
  void cmdAbrirImg_Click();
  void imglogo_DblClick() { cmdAbrirImg_Click(); }
  // The stamp of a picture's files: the server's date and time without leading zeros.
  static QString SelloImagen();
  // The working copy and the thumbnail of a stamp (absolute paths under the data folder).
  static QString RutaCopiaTrabajo(const QString& sello);
  static QString RutaMiniatura(const QString& sello);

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
  QPushButton* cmdConsultarContacto;
  QPlainTextEdit* txtMensajeWhatsapp;
  QPushButton* cmdEnviarWhatsapp;
  QPushButton* CmdCopiar;
  QLabel* lblAviso;
  QPushButton* cmdPegar;
  QPushButton* CmdBuscar;
  QPushButton* cmdAbrirImg;
  QLabel* imglogo;  // hidden: holds the current picture (Imagen) and its path as its tip
  QImage Imagen;
  QLabel* PicLogo;
  QLineEdit* RutaImagen;  // TXTFIELDS item 4, DataField "RutaImagen", hidden
  QFrame* frmEspera;
  QPushButton* cmdSalir;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void reject() override;

 private:
  QLineEdit* Linea(int i) const;
  // Shows or hides the waiting panel and lets the screen show it.
  void Espera(bool visible);
  void AgregaLink();
  QPlainTextEdit* Mensaje() const;
  std::unique_ptr<EnvioCorreo> propio_;
  EnvioCorreo* estado_;
  bool refrescando_ = false;
};

// The window over `estado`, for the state's review road (EnvioCorreo::CreaVista).
VistaEnvio* CreaFrmEnviar(EnvioCorreo& estado);

}  // namespace sending
