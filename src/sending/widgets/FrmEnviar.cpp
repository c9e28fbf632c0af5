#include "sending/widgets/FrmEnviar.h"

#include <QCheckBox>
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

#include "controls/widgets/UtilTql.h"
#include "platform/ui/DialogoArchivo.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"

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
  auto* w = new QGridLayout(frameWhatsapp);
  txtParaWhatsapp = new QLineEdit(frameWhatsapp);
  txtMensajeWhatsapp = new QPlainTextEdit(frameWhatsapp);
  cmdSalir = new QPushButton(QStringLiteral("[ESC] Salir"), frameWhatsapp);
  w->addWidget(txtParaWhatsapp, 0, 0);
  w->addWidget(txtMensajeWhatsapp, 1, 0);
  w->addWidget(cmdSalir, 2, 0);
  frameWhatsapp->hide();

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
  connect(UtilTql1, &controls::UtilTql::click, this, &FrmEnviar::UtilTql1_click);

  connect(cmdSend, &QPushButton::clicked, this, [this] { estado_->cmdSend_Click(); });
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { estado_->CmdConsultar_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { estado_->cmdExit_Click(); });
  connect(cmdSalir, &QPushButton::clicked, this, [this] { estado_->cmdSalir_Click(); });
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
  txtParaWhatsapp->setText(e.txtParaWhatsapp);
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
  e.txtMensajeWhatsapp = txtMensajeWhatsapp->toPlainText();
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

VistaEnvio* CreaFrmEnviar(EnvioCorreo& estado) { return new FrmEnviar(&estado); }

}  // namespace sending
