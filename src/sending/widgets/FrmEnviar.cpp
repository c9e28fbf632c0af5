#include "sending/widgets/FrmEnviar.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "articles/widgets/FrmImgNew.h"
#include "articles/widgets/Rt_ImgThumbs.h"
#include "controls/widgets/UtilTql.h"
#include "platform/ui/DialogoArchivo.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/AjusteImagen.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Error.h"
#include "sending/Pasos.h"
#include "sending/Publicacion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"

namespace sending {

namespace {

constexpr int kTwips = 15;

QString ATextoCaja(QString t) {
  // The state keeps the Windows text box's line ends (CR LF).
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

QString DeCaja(QString t) {
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t;
}

}  // namespace

FrmEnviar::FrmEnviar(EnvioCorreo* estado, QWidget* parent) : QDialog(parent) {
  if (!estado) {
    propio_ = std::make_unique<EnvioCorreo>();
    estado = propio_.get();
  }
  estado_ = estado;
  estado_->FijaVista(this);
  setObjectName(QStringLiteral("FrmEnviar"));
  setWindowTitle(QStringLiteral("Formulario Envio de eMail"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  setFixedSize(12045 / kTwips, 10185 / kTwips);

  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(6, 0, 6, 6);
  UtilTql1 = new controls::UtilTql(this);
  UtilTql1->setObjectName(QStringLiteral("UtilTql1"));
  UtilTql1->setFixedHeight(975 / kTwips);
  raiz->addWidget(UtilTql1);

  auto* metodo = new QHBoxLayout;
  ChkAutomatico = new QCheckBox(QStringLiteral("ENVIO AUTOMATICO"), this);
  ChkAutomatico->setObjectName(QStringLiteral("ChkAutomatico"));
  ChkAutomatico->setToolTip(QStringLiteral("No pide confirmacion"));
  QFont negrita = ChkAutomatico->font();
  negrita.setBold(true);
  ChkAutomatico->setFont(negrita);
  lblinfo2 = new QLabel(QStringLiteral("USA OUTLOOK "), this);
  lblinfo2->setStyleSheet(QStringLiteral("background:#008000;color:white;padding:2px;"));
  lblinfo2->hide();
  LblMailWSapp = new QLabel(QStringLiteral("..."), this);
  QFont grande = negrita;
  grande.setPointSize(12);
  LblMailWSapp->setFont(grande);
  metodo->addWidget(ChkAutomatico);
  metodo->addWidget(lblinfo2);
  metodo->addStretch();
  metodo->addWidget(LblMailWSapp);
  raiz->addLayout(metodo);

  Frame5 = new QGroupBox(QStringLiteral("Datos de email"), this);
  auto* g = new QGridLayout(Frame5);
  static const char* const kEtiquetas[] = {"De:", "Para:"};
  static const char* const kCampos[] = {"De", "Para", "Asunto", "Mensaje"};
  for (int i = 0; i < 3; ++i) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(i));
    e->setProperty("DataField", QString::fromLatin1(kCampos[i]));
    e->setMaxLength(i == 2 ? 250 : 150);
    TXTFIELDS << e;
  }
  Linea(0)->setStyleSheet(QStringLiteral("background:#E0E0E0;"));
  for (int i = 0; i < 2; ++i) {
    g->addWidget(new QLabel(QString::fromLatin1(kEtiquetas[i]), Frame5), i, 0);
    g->addWidget(TXTFIELDS[i], i, 1, 1, 3);
  }
  g->addWidget(new QLabel(QStringLiteral("Contacto"), Frame5), 2, 0);
  TxtNombre = new QLineEdit(Frame5);
  TxtNombre->setObjectName(QStringLiteral("TxtNombre"));
  TxtNombre->setToolTip(QStringLiteral("Nombre del contacto"));
  TxtCargo = new QLineEdit(Frame5);
  TxtCargo->setObjectName(QStringLiteral("TxtCargo"));
  TxtCargo->setToolTip(QStringLiteral("Cargo"));
  TxtTelefono = new QLineEdit(Frame5);
  TxtTelefono->setObjectName(QStringLiteral("TxtTelefono"));
  TxtTelefono->setToolTip(QStringLiteral("Telefono"));
  g->addWidget(TxtNombre, 2, 1);
  g->addWidget(TxtCargo, 2, 2);
  g->addWidget(TxtTelefono, 2, 3);
  cmdSend = new QPushButton(QStringLiteral("[F2] Enviar Email"), this);
  CmdConsultar = new QPushButton(QStringLiteral("[F5] Consultar"), this);
  cmdExit = new QPushButton(QStringLiteral("[ESC] Salir"), this);
  for (QPushButton* b : {cmdSend, CmdConsultar, cmdExit}) {
    b->hide();
    b->setAutoDefault(false);
  }
  raiz->addWidget(Frame5);

  Frame3 = new QGroupBox(QStringLiteral("Mensaje"), this);
  Frame3->setFont(negrita);
  auto* m = new QGridLayout(Frame3);
  m->addWidget(new QLabel(QStringLiteral("Asunto:"), Frame3), 0, 0);
  m->addWidget(TXTFIELDS[2], 0, 1, 1, 3);
  m->addWidget(new QLabel(QStringLiteral("Adjunto:"), Frame3), 1, 0);
  txtAttach = new QLineEdit(Frame3);
  txtAttach->setObjectName(QStringLiteral("txtAttach"));
  txtAttach->setProperty("DataField", QStringLiteral("Adjunto"));
  txtAttach->setStyleSheet(QStringLiteral("background:#C0FFC0;"));
  cmdBrowse = new QPushButton(QStringLiteral("Agregar"), Frame3);
  cmdBrowse->setToolTip(QStringLiteral("Buscar"));
  CmdAbrir = new QPushButton(QStringLiteral("Abrir"), Frame3);
  CmdAbrir->setToolTip(QStringLiteral("Abrir"));
  CmdAbrir->setFont(negrita);
  for (QPushButton* b : {cmdBrowse, CmdAbrir}) b->setAutoDefault(false);
  m->addWidget(txtAttach, 1, 1);
  m->addWidget(cmdBrowse, 1, 2);
  m->addWidget(CmdAbrir, 1, 3);
  WebBrowser1 = new QTextBrowser(Frame3);
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  WebBrowser1->setAcceptDrops(false);
  WebBrowser1->hide();
  m->addWidget(WebBrowser1, 2, 0, 1, 4);
  auto* mensaje = new QPlainTextEdit(Frame3);
  mensaje->setObjectName(QStringLiteral("TXTFIELDS_3"));
  mensaje->setProperty("DataField", QStringLiteral("Mensaje"));
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSizeF(8.25);
  mensaje->setFont(arial);
  mensaje->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TXTFIELDS << mensaje;
  m->addWidget(mensaje, 3, 0, 1, 4);
  for (QWidget* w : TXTFIELDS) w->setFont(QFont(arial.family(), 9));
  raiz->addWidget(Frame3, 1);

  Frame4 = new QGroupBox(QStringLiteral("Estado"), this);
  Frame4->setFont(negrita);
  auto* e = new QHBoxLayout(Frame4);
  lblProgress = new QLabel(QStringLiteral("%"), Frame4);
  lblProgress->setFrameShape(QFrame::Box);
  lblProgress->setMinimumWidth(60);
  lstStatus = new QListWidget(Frame4);
  lstStatus->setStyleSheet(QStringLiteral("background:#808080;color:white;"));
  lstStatus->setFixedHeight(48);
  e->addWidget(lblProgress);
  e->addWidget(lstStatus, 1);
  raiz->addWidget(Frame4);

  frameWhatsapp = new QGroupBox(QStringLiteral("Datos de Whatsapp"), this);
  frameWhatsapp->setObjectName(QStringLiteral("frameWhatsapp"));
  auto* w = new QGridLayout(frameWhatsapp);
  w->addWidget(new QLabel(QStringLiteral("Celular:"), frameWhatsapp), 0, 0);
  txtParaWhatsapp = new QLineEdit(frameWhatsapp);
  txtParaWhatsapp->setObjectName(QStringLiteral("txtParaWhatsapp"));
  txtParaWhatsapp->setMaxLength(150);
  cmdConsultarContacto = new QPushButton(QStringLiteral("[F5] Consultar"), frameWhatsapp);
  cmdConsultarContacto->setToolTip(QStringLiteral("Contactos de la cuenta"));
  auto* telefono = new QHBoxLayout;
  txtParaWhatsapp->setFixedWidth(260);
  telefono->addWidget(txtParaWhatsapp);
  telefono->addWidget(cmdConsultarContacto);
  telefono->addStretch();
  w->addLayout(telefono, 0, 1, 1, 4);
  w->addWidget(new QLabel(QStringLiteral("Mensaje:"), frameWhatsapp), 1, 0, Qt::AlignTop);
  txtMensajeWhatsapp = new QPlainTextEdit(frameWhatsapp);
  txtMensajeWhatsapp->setObjectName(QStringLiteral("txtMensajeWhatsapp"));
  txtMensajeWhatsapp->setFont(QFont(arial.family(), 9));
  w->addWidget(txtMensajeWhatsapp, 1, 1, 2, 3);
  PicLogo = new QLabel(frameWhatsapp);
  PicLogo->setObjectName(QStringLiteral("PicLogo"));
  PicLogo->setFixedSize(300, 300);
  PicLogo->setFrameShape(QFrame::Box);
  PicLogo->setAlignment(Qt::AlignCenter);
  PicLogo->setAutoFillBackground(true);
  imglogo = new QLabel(frameWhatsapp);
  imglogo->setObjectName(QStringLiteral("imglogo"));
  imglogo->hide();
  w->addWidget(PicLogo, 1, 4);
  auto* imagenes = new QHBoxLayout;
  cmdPegar = new QPushButton(QStringLiteral("Pegar imagen"), frameWhatsapp);
  CmdBuscar = new QPushButton(QStringLiteral("Buscar"), frameWhatsapp);
  cmdAbrirImg = new QPushButton(QStringLiteral("Abrir"), frameWhatsapp);
  for (QPushButton* b : {cmdPegar, CmdBuscar, cmdAbrirImg}) imagenes->addWidget(b);
  w->addLayout(imagenes, 2, 4, Qt::AlignTop);
  auto* botones = new QHBoxLayout;
  cmdEnviarWhatsapp = new QPushButton(QStringLiteral("[F2] Enviar Mensaje"), frameWhatsapp);
  CmdCopiar = new QPushButton(QStringLiteral("Copiar mensaje"), frameWhatsapp);
  lblAviso = new QLabel(QStringLiteral("COPIADO"), frameWhatsapp);
  lblAviso->setStyleSheet(QStringLiteral("color:#008000;"));
  lblAviso->hide();
  cmdSalir = new QPushButton(QStringLiteral("[ESC] Salir"), frameWhatsapp);
  botones->addWidget(cmdEnviarWhatsapp);
  botones->addWidget(CmdCopiar);
  botones->addWidget(lblAviso);
  botones->addStretch();
  botones->addWidget(cmdSalir);
  w->addLayout(botones, 3, 0, 1, 5);
  w->setColumnStretch(1, 1);
  w->setRowStretch(2, 1);
  RutaImagen = new QLineEdit(frameWhatsapp);
  RutaImagen->setObjectName(QStringLiteral("TXTFIELDS_4"));
  RutaImagen->setProperty("DataField", QStringLiteral("RutaImagen"));
  RutaImagen->hide();
  TXTFIELDS << RutaImagen;
  for (QPushButton* b : {cmdConsultarContacto, cmdPegar, CmdBuscar, cmdAbrirImg, cmdEnviarWhatsapp, CmdCopiar, cmdSalir})
    b->setAutoDefault(false);
  raiz->addWidget(frameWhatsapp, 1);
  frameWhatsapp->hide();

  // The waiting panel, over the fields (top 1920, left 120 twips).
  frmEspera = new QFrame(this);
  frmEspera->setObjectName(QStringLiteral("frmEspera"));
  frmEspera->setFrameShape(QFrame::Box);
  frmEspera->setAutoFillBackground(true);
  frmEspera->setStyleSheet(QStringLiteral("QFrame#frmEspera{background:#FFFFC0;}"));
  auto* espera = new QVBoxLayout(frmEspera);
  auto* subiendo = new QLabel(QStringLiteral("SUBIENDO ARCHIVO"), frmEspera);
  QFont titulo = grande;
  titulo.setPointSize(16);
  subiendo->setFont(titulo);
  espera->addWidget(subiendo, 0, Qt::AlignCenter);
  espera->addWidget(new QLabel(QStringLiteral("Aguarde por favor"), frmEspera), 0, Qt::AlignCenter);
  espera->addWidget(new QLabel(QStringLiteral("Al enviar mensaje, el sistema pedira que tenga abierto WhatsApp Web"), frmEspera),
                    0, Qt::AlignCenter);
  frmEspera->setGeometry(120 / kTwips, 1920 / kTwips, width() - 2 * 120 / kTwips, 150);
  frmEspera->hide();

  // The button bar.
  UtilTql1->SetNuevoVisible(false);
  UtilTql1->SetBorrarVisible(false);
  UtilTql1->SetReporteVisible(false);
  UtilTql1->SetCancelarVisible(false);
  UtilTql1->SetGrabarVisible(false);
  UtilTql1->ClearItems();
  UtilTql1->LoadIconsFromFolder(QDir(util::CarpetaPrograma()).filePath(QStringLiteral("img_menu")) + QLatin1Char('/'));
  UtilTql1->AddItem(QStringLiteral("ENVIAR"), QStringLiteral("Enviar"), QStringLiteral("Enviar"));
  UtilTql1->AddItem(QStringLiteral("CONSULTAR_50"), QStringLiteral("Consultar"), QStringLiteral("Consultar"));
  UtilTql1->AddItem(QStringLiteral("SALIR_50"), QStringLiteral("Cerrar"), QStringLiteral("Cerrar"));
  UtilTql1->AddItem(QStringLiteral("Email"), QStringLiteral("Email"), QStringLiteral("Email"), true);
  UtilTql1->AddItem(QStringLiteral("Whatsapp"), QStringLiteral("Whatsapp"), QStringLiteral("Whatsapp"), true);
  UtilTql1->SetItemChecked(QStringLiteral("Email"), true);
  // Without the menu pictures (no img_menu folder) the items show their titles alone, which then
  // fit whole instead of being cut to the width of a picture.
  bool conFiguras = false;
  for (int i = 0; i < UtilTql1->ItemCount(); ++i) conFiguras = conFiguras || UtilTql1->Item(i).HasIconFile;
  UtilTql1->SetSoloTitulo(!conFiguras);
  connect(UtilTql1, &controls::UtilTql::click, this, &FrmEnviar::UtilTql1_click);

  connect(cmdSend, &QPushButton::clicked, this, [this] { estado_->cmdSend_Click(); });
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { estado_->CmdConsultar_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { estado_->cmdExit_Click(); });
  connect(cmdSalir, &QPushButton::clicked, this, [this] { estado_->cmdSalir_Click(); });
  connect(cmdEnviarWhatsapp, &QPushButton::clicked, this, &FrmEnviar::cmdEnviarWhatsapp_Click);
  connect(cmdConsultarContacto, &QPushButton::clicked, this, &FrmEnviar::cmdConsultarContacto_Click);
  connect(CmdCopiar, &QPushButton::clicked, this, &FrmEnviar::CmdCopiar_Click);
  connect(cmdPegar, &QPushButton::clicked, this, &FrmEnviar::cmdPegar_Click);
  connect(CmdBuscar, &QPushButton::clicked, this, &FrmEnviar::CmdBuscar_Click);
  connect(cmdAbrirImg, &QPushButton::clicked, this, &FrmEnviar::cmdAbrirImg_Click);
  connect(cmdBrowse, &QPushButton::clicked, this, &FrmEnviar::cmdBrowse_Click);
  connect(CmdAbrir, &QPushButton::clicked, this, &FrmEnviar::CmdAbrir_Click);
  connect(ChkAutomatico, &QCheckBox::toggled, this, [this](bool v) {
    if (!refrescando_) estado_->ChkAutomatico = v;
  });

  // The window sees every key before its controls, and the focus of the contact boxes and of
  // the recipient.
  for (QWidget* hijo : findChildren<QWidget*>()) hijo->installEventFilter(this);
  setTabOrder(TXTFIELDS[0], TXTFIELDS[1]);
  setTabOrder(TXTFIELDS[1], TxtNombre);
  setTabOrder(TxtNombre, TxtCargo);
  setTabOrder(TxtCargo, TxtTelefono);
  setTabOrder(TxtTelefono, TXTFIELDS[2]);
  setTabOrder(TXTFIELDS[2], txtAttach);
  setTabOrder(txtAttach, TXTFIELDS[3]);
  setTabOrder(txtParaWhatsapp, txtMensajeWhatsapp);
  Refresca();
}

FrmEnviar::~FrmEnviar() {
  if (estado_ && estado_->Vista() == this) estado_->FijaVista(nullptr);
}

QLineEdit* FrmEnviar::Linea(int i) const { return static_cast<QLineEdit*>(TXTFIELDS[i]); }
QPlainTextEdit* FrmEnviar::Mensaje() const { return static_cast<QPlainTextEdit*>(TXTFIELDS[3]); }

void FrmEnviar::MuestraModal() {
  Refresca();
  ui::Operador::Actual().ShowModal(this, objectName());
  if (isVisible()) hide();
}

void FrmEnviar::Muestra() {
  Refresca();
  show();
  raise();
  activateWindow();
}

void FrmEnviar::EnviarMail_Especial(const QString& CuentaCodigo, const QString& ArchivoHtml) {
  LeeCampos();
  estado_->EnviarMail_Especial(CuentaCodigo, ArchivoHtml);
  Refresca();
}

void FrmEnviar::crearArchivo(const QString& ruta, const QString& texto, bool reemplaza) {
  EnvioCorreo::crearArchivo(ruta, texto, reemplaza);
}

QString FrmEnviar::ColorARGB(const QString& color) { return EnvioCorreo::ColorARGB(color); }

void FrmEnviar::AbrirAdjunto(const QString& ruta, bool mostrar) { EnvioCorreo::AbrirAdjunto(ruta, mostrar); }

void FrmEnviar::Cierra() {
  if (isVisible()) done(QDialog::Accepted);
}

void FrmEnviar::reject() {
  // The title bar's close: as the exit.
  if (estado_->Cargado) estado_->cmdExit_Click();
  QDialog::reject();
}

void FrmEnviar::Foco(const QString& campo) {
  static const QStringList kCampos = {"De", "Para", "Asunto", "Mensaje"};
  const int i = kCampos.indexOf(campo);
  if (i >= 0) TXTFIELDS[i]->setFocus();
  if (campo == QLatin1String("Nombre")) TxtNombre->setFocus();
}

void FrmEnviar::Refresca() {
  refrescando_ = true;
  EnvioCorreo& e = *estado_;
  for (int i = 0; i < 3; ++i)
    if (Linea(i)->text() != e.TXTFIELDS[i]) Linea(i)->setText(e.TXTFIELDS[i]);
  if (DeCaja(Mensaje()->toPlainText()) != e.TXTFIELDS[3]) Mensaje()->setPlainText(ATextoCaja(e.TXTFIELDS[3]));
  if (txtAttach->text() != e.txtAttach) txtAttach->setText(e.txtAttach);
  ChkAutomatico->setChecked(e.ChkAutomatico);
  lblinfo2->setVisible(e.lblinfo2Visible);
  LblMailWSapp->setText(e.LblMailWSapp.isEmpty() ? QStringLiteral("...") : e.LblMailWSapp);
  const QPalette p = palette();
  auto caja = [&](QLineEdit* c, const QString& t, bool aviso) {
    if (c->text() != t) c->setText(t);
    QPalette q = c->palette();
    q.setColor(QPalette::Text, aviso ? p.color(QPalette::Disabled, QPalette::WindowText) : p.color(QPalette::Text));
    c->setPalette(q);
  };
  caja(TxtNombre, e.TxtNombre, e.NombreEsAviso);
  caja(TxtCargo, e.TxtCargo, e.CargoEsAviso);
  caja(TxtTelefono, e.TxtTelefono, e.TelefonoEsAviso);
  if (txtParaWhatsapp->text() != e.txtParaWhatsapp) txtParaWhatsapp->setText(e.txtParaWhatsapp);
  if (DeCaja(txtMensajeWhatsapp->toPlainText()) != e.txtMensajeWhatsapp)
    txtMensajeWhatsapp->setPlainText(ATextoCaja(e.txtMensajeWhatsapp));
  lblProgress->setText(e.lblProgress.isEmpty() ? QString() : e.lblProgress);
  lstStatus->clear();
  lstStatus->addItems(e.lstStatus);
  cmdSend->setEnabled(e.cmdSendHabilitado);
  const bool browser = e.WebBrowserVisible && !e.ArchivoWeb.isEmpty();
  WebBrowser1->setVisible(browser);
  if (browser) WebBrowser1->setSource(QUrl::fromLocalFile(e.ArchivoWeb));
  Mensaje()->setVisible(e.MensajeVisible);
  Mensaje()->setMinimumHeight(e.AltoMensaje / kTwips / (browser ? 1 : 3));
  frameWhatsapp->setVisible(e.optMetodoEnvio == 1);
  Frame5->setVisible(e.optMetodoEnvio == 0);
  Frame3->setVisible(e.optMetodoEnvio == 0);
  Frame4->setVisible(e.optMetodoEnvio == 0);
  setWindowTitle(e.optMetodoEnvio == 1 ? QStringLiteral("Formulario Envio de Whatsapp")
                                       : QStringLiteral("Formulario Envio de eMail"));
  UtilTql1->SetItemChecked(QStringLiteral("Email"), e.optMetodoEnvio == 0);
  UtilTql1->SetItemChecked(QStringLiteral("Whatsapp"), e.optMetodoEnvio == 1);
  refrescando_ = false;
}

void FrmEnviar::LeeCampos() {
  EnvioCorreo& e = *estado_;
  for (int i = 0; i < 3; ++i) e.TXTFIELDS[i] = Linea(i)->text();
  e.TXTFIELDS[3] = DeCaja(Mensaje()->toPlainText());
  e.txtAttach = txtAttach->text();
  e.ChkAutomatico = ChkAutomatico->isChecked();
  auto lee = [](QLineEdit* c, QString& t, bool& aviso) {
    if (c->text() != t) {
      t = c->text();
      aviso = false;
    }
  };
  lee(TxtNombre, e.TxtNombre, e.NombreEsAviso);
  lee(TxtCargo, e.TxtCargo, e.CargoEsAviso);
  lee(TxtTelefono, e.TxtTelefono, e.TelefonoEsAviso);
  e.txtParaWhatsapp = txtParaWhatsapp->text();
  e.txtMensajeWhatsapp = DeCaja(txtMensajeWhatsapp->toPlainText());
}

void FrmEnviar::UtilTql1_click(const QString& tag) {
  LeeCampos();
  estado_->UtilTql1_click(tag);
}

void FrmEnviar::cmdBrowse_Click() {
  LeeCampos();
  ui::DialogoArchivo d;
  d.Filter = QStringLiteral(
      "All Files (*.*)|*.*|HTML Files (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml|Images (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif");
  d.FilterIndex = 1;
  d.DialogTitle = QStringLiteral("Select File Attachment(s)");
  d.Flags = 788996;  // read-only box hidden, several files, path must exist, Explorer style
  const QString r = ui::Operador::Actual().ShowOpen(d);
  if (r.isEmpty()) {
    // A cancelled dialog ends the command, as a failure would.
    if (!estado_->pSilencioso)
      ui::Operador::Actual().MsgBox(QStringLiteral("Cancel was selected."), ui::vbCritical, QStringLiteral("Error"));
    return;
  }
  estado_->AgregaAdjuntos(r.split(QChar(0)));
  Refresca();
}

void FrmEnviar::CmdAbrir_Click() {
  LeeCampos();
  // The first file of the list: the whole list (or a path with its closing ";") names no file.
  const QString primero = estado_->txtAttach.split(QLatin1Char(';')).value(0).trimmed();
  if (primero.isEmpty()) return;
  AbrirAdjunto(primero, true);
}

bool FrmEnviar::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F5 || k->key() == Qt::Key_Escape) {
      keyPressEvent(k);
      return true;
    }
  } else if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
    const QObject* cajas[] = {TxtNombre, TxtCargo, TxtTelefono};
    for (int i = 0; i < 3; ++i) {
      if (objeto != cajas[i]) continue;
      LeeCampos();
      if (evento->type() == QEvent::FocusIn)
        estado_->TxtContacto_GotFocus(i);
      else
        estado_->TxtContacto_LostFocus(i);
      Refresca();
    }
    if (objeto == TXTFIELDS[1] && evento->type() == QEvent::FocusOut && estado_->Cargado) {
      LeeCampos();
      estado_->TXTFIELDS_LostFocus(1);
      Refresca();
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void FrmEnviar::keyPressEvent(QKeyEvent* evento) {
  int codigo = 0;
  if (evento->key() == Qt::Key_F2) codigo = 113;
  if (evento->key() == Qt::Key_F5) codigo = 116;
  if (evento->key() == Qt::Key_Escape) codigo = 27;
  if (codigo == 0) {
    QDialog::keyPressEvent(evento);
    return;
  }
  LeeCampos();
  estado_->Form_KeyDown(codigo);
  if (estado_->Cargado) Refresca();
}

// ---- The messaging layout ------------------------------------------------------------------

void FrmEnviar::cmdEnviarWhatsapp_Click() {
  LeeCampos();
  PublicacionEnvio::Actual().cmdEnviarWhatsapp_Click(*estado_);
  Refresca();
}

void FrmEnviar::cmdConsultarContacto_Click() {
  LeeCampos();
  estado_->cmdConsultarContacto_Click();
  Refresca();
}

void FrmEnviar::CmdCopiar_Click() {
  try {
    LeeCampos();
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    // The box's own text, with this desktop's line ends.
    portapapeles->setText(txtMensajeWhatsapp->toPlainText());
    lblAviso->show();
    ui::DoEvents();
    vb::Clock::Actual().Sleep(1000);
    ui::DoEvents();
    lblAviso->hide();
  } catch (...) {
    // Copying the message ends silently on failure.
    lblAviso->hide();
  }
}

QString FrmEnviar::SelloImagen() { return PublicacionWeb::SelloTiempo(ModGlobal::FechaServidor()); }

QString FrmEnviar::RutaCopiaTrabajo(const QString& sello) {
  return Rt_ImgThumbs::RutaAbsolutaImagen(QStringLiteral("IMAGENES\\TMP_") + sello + QStringLiteral(".jpg"));
}

QString FrmEnviar::RutaMiniatura(const QString& sello) {
  return Rt_ImgThumbs::RutaAbsolutaImagen(QStringLiteral("IMAGENES\\thumbs5\\") + sello + QStringLiteral(".bmp"));
}

namespace {

// A picture file read by its content, whatever its extension says.
QImage LeeImagen(const QString& ruta) {
  QImageReader lector(ruta);
  lector.setDecideFormatFromContent(true);
  return lector.read();
}

// The working copy: the picture stored as a Windows bitmap under the copy's name.
void GuardaCopiaTrabajo(const QImage& imagen, const QString& ruta) {
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  if (imagen.isNull() || !imagen.save(ruta, "BMP"))
    throw vb::VbError(481, QStringLiteral("No se pudo guardar la imagen ") + ruta);
}

}  // namespace

void FrmEnviar::Escalar_Imagen(const QImage& imagen, QLabel* caja) {
  if (imagen.isNull() || !caja) return;
  caja->clear();
  ui::Escalar_Imagen(imagen, caja);
}

void FrmEnviar::AsignarFoto(const QString& ruta) {
  try {
    if (QFileInfo(ruta).isFile() && QFile(ruta).open(QIODevice::ReadOnly)) {
      const QImage imagen = LeeImagen(ruta);
      if (imagen.isNull()) throw vb::VbError(481, QStringLiteral("Imagen no valida: ") + ruta);
      Imagen = imagen;
      imglogo->setPixmap(QPixmap::fromImage(imagen));
      imglogo->setToolTip(ruta);
      Escalar_Imagen(Imagen, PicLogo);
    } else {
      imglogo->setToolTip(QStringLiteral("No existe el archivo..."));
    }
    imglogo->update();
  } catch (const std::exception& e) {
    if (!estado_->pSilencioso)
      ui::Operador::Actual().MsgBox(QString::fromUtf8(e.what()), ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
    Imagen = QImage();
    imglogo->clear();
  }
}

void FrmEnviar::Espera(bool visible) {
  frmEspera->setVisible(visible);
  if (visible) frmEspera->raise();
  ui::DoEvents();
}

bool FrmEnviar::GeneraThumb(QString& ruta, const QString& sello) {
  Espera(true);
  QString guardado;
  const bool hecha = Rt_ImgThumbs::GeneraMiniaturaEnvio(QStringLiteral("IMAGENES\\"), ruta, sello, 0, guardado, 1100, 950);
  const QString miniatura = RutaMiniatura(sello);
  if (!hecha || !QFileInfo(miniatura).isFile()) {
    Espera(false);
    ui::Operador::Actual().MsgBox(QStringLiteral("Error al subir la imagen. Intente nuevamente."), ui::vbInformation,
                                  QStringLiteral("Aviso"));
    return false;
  }
  estado_->LinkDocumento.clear();
  ruta = miniatura;
  PublicacionEnvio::Actual().uploadAdjuntoWeb(*estado_, miniatura, QStringLiteral("DOCUMENTO_IMAGEN"), QStringLiteral("bmp"),
                                              false, false, false);
  RutaImagen->setText(miniatura);
  QFile::remove(RutaCopiaTrabajo(sello));
  Espera(false);
  return true;
}

void FrmEnviar::AgregaLink() {
  // Only the link of the picture just published: an earlier one is not appended again.
  if (estado_->LinkDocumento.isEmpty()) return;
  estado_->txtMensajeWhatsapp += QStringLiteral("\r\nLink del documento : ") + estado_->LinkDocumento;
  Refresca();
}

void FrmEnviar::CmdBuscar_Click() {
  try {
    LeeCampos();
    ui::DialogoArchivo d;
    d.Filter = QStringLiteral("Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico");
    d.FilterIndex = 1;
    d.DialogTitle = QStringLiteral("Buscar Archivos");
    const QString elegido = ui::Operador::Actual().ShowOpen(d).trimmed();
    if (elegido.isEmpty()) return;
    RutaImagen->setText(elegido);
    AsignarFoto(elegido);
    const QString sello = SelloImagen();
    QString copia = RutaCopiaTrabajo(sello);
    GuardaCopiaTrabajo(Imagen, copia);
    Imagen = LeeImagen(copia);
    imglogo->setPixmap(QPixmap::fromImage(Imagen));
    Escalar_Imagen(Imagen, PicLogo);
    if (GeneraThumb(copia, sello)) AgregaLink();
    AsignarFoto(elegido);
  } catch (...) {
    // Choosing a picture ends silently on failure.
    Espera(false);
  }
}

void FrmEnviar::cmdPegar_Click() {
  LeeCampos();
  Espera(true);
  const QString rutina = QStringLiteral("Click");
  QString sello, copia;
  QImage pegada;
  bool publicada = false;
  const bool seguir =
      Paso(rutina, [&] { sello = SelloImagen(); }) && Paso(rutina, [&] { copia = RutaCopiaTrabajo(sello); }) &&
      Paso(rutina, [&] { pegada = QGuiApplication::clipboard()->image(); });
  if (!seguir) {
    Espera(false);
    return;
  }
  if (pegada.isNull()) {
    Espera(false);
    ui::Operador::Actual().MsgBox(QStringLiteral("Imagen no valida"), ui::vbCritical, QStringLiteral("Aviso"));
    return;
  }
  Imagen = pegada;
  if (Paso(rutina, [&] {
        GuardaCopiaTrabajo(Imagen, copia);
        Imagen = LeeImagen(copia);
        imglogo->setPixmap(QPixmap::fromImage(Imagen));
        Escalar_Imagen(Imagen, PicLogo);
      }) &&
      Paso(rutina, [&] { publicada = GeneraThumb(copia, sello); }) && publicada)
    AgregaLink();
  Espera(false);
}

void FrmEnviar::cmdAbrirImg_Click() {
  const QString ruta = RutaImagen->text();
  if (ruta.isEmpty()) return;
  articles::FrmImgNew visor(this);
  visor.pImagen = ruta;
  visor.Form_Load();
  ui::Operador::Actual().ShowModal(&visor, QStringLiteral("FrmImgNew"));
}

VistaEnvio* CreaFrmEnviar(EnvioCorreo& estado) { return new FrmEnviar(&estado); }

}  // namespace sending
