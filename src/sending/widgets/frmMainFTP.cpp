#include "sending/widgets/frmMainFTP.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "platform/ui/DialogoArchivo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/util/Sistema.h"
#include "sending/ComandoFtp.h"

namespace sending {

namespace {

ui::Operador& Op() { return ui::Operador::Actual(); }

QString Segundos(qint64 ms) { return QLocale().toString(ms / 1000.0, 'f', 2); }

// The value of a key of the file's [Settings] section.
QString Valor(const QStringList& lineas, const QString& clave) {
  bool enSeccion = false;
  for (const QString& l : lineas) {
    const QString t = l.trimmed();
    if (t.startsWith(QLatin1Char('['))) {
      enSeccion = t.compare(QLatin1String("[Settings]"), Qt::CaseInsensitive) == 0;
      continue;
    }
    if (enSeccion && t.section(QLatin1Char('='), 0, 0).trimmed().compare(clave, Qt::CaseInsensitive) == 0)
      return l.section(QLatin1Char('='), 1);
  }
  return QString();
}

}  // namespace

QString frmMainFTP::ArchivoAjustes() { return util::CarpetaConfiguracion() + QStringLiteral("ZARUZOrudavu.ini"); }

frmMainFTP::Guardados frmMainFTP::LeeGuardados() {
  Guardados g;
  QFile f(ArchivoAjustes());
  if (!f.open(QIODevice::ReadOnly)) return g;
  const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
  auto limpio = [](QString v) { return v.remove(QLatin1Char('\r')); };
  g.Server = limpio(Valor(lineas, QStringLiteral("Server")));
  g.User = limpio(Valor(lineas, QStringLiteral("User")));
  const QFileDevice::Permissions p = f.permissions();
  const bool soloDueno = !(p & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                QFileDevice::WriteOther));
  if (soloDueno) g.Password = limpio(Valor(lineas, QStringLiteral("Password")));
  return g;
}

void frmMainFTP::GuardaValores(const Guardados& g) {
  QFile f(ArchivoAjustes());
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  // Owner-only before a byte is written.
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  auto una = [](QString v) { return v.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); };
  f.write((QStringLiteral("[Settings]\r\nServer=") + una(g.Server) + QStringLiteral("\r\nUser=") + una(g.User) +
           QStringLiteral("\r\nPassword=") + una(g.Password) + QStringLiteral("\r\n"))
              .toUtf8());
}

frmMainFTP::frmMainFTP(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmMainFTP"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  auto* marco = new QGroupBox(QStringLiteral("Propiedades de Conexion"), this);
  auto* g = new QGridLayout(marco);
  txtServer = new QLineEdit(marco);
  txtUser = new QLineEdit(marco);
  txtPassword = new QLineEdit(marco);
  txtPassword->setEchoMode(QLineEdit::Password);
  for (QLineEdit* e : {txtServer, txtUser, txtPassword}) e->setMinimumWidth(190);
  g->addWidget(new QLabel(QStringLiteral("Server:"), marco), 0, 0);
  g->addWidget(txtServer, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Usuario:"), marco), 1, 0);
  g->addWidget(txtUser, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Password:"), marco), 2, 0);
  g->addWidget(txtPassword, 2, 1);
  auto* tipo = new QGroupBox(QStringLiteral("Modo de Transferecia de archivos"), marco);
  g->setColumnStretch(1, 1);
  auto* tv = new QVBoxLayout(tipo);
  optBin = new QRadioButton(QStringLiteral("Transferencia de archivos binarios"), tipo);
  optAscii = new QRadioButton(QStringLiteral("Transferencia de archivos ASCII"), tipo);
  optBin->setChecked(true);
  tv->addWidget(optBin);
  tv->addWidget(optAscii);
  auto* modo = new QGroupBox(QStringLiteral("Modo de conexion"), marco);
  auto* mv = new QVBoxLayout(modo);
  optActive = new QRadioButton(QStringLiteral("Conexion Activa"), modo);
  optPassive = new QRadioButton(QStringLiteral("Conexion Pasiva"), modo);
  optActive->setChecked(true);
  mv->addWidget(optActive);
  mv->addWidget(optPassive);
  cmdConnect = new QPushButton(QStringLiteral("&Conectar"), marco);
  cmdDisconnect = new QPushButton(QStringLiteral("&Desconectar"), marco);
  g->addWidget(cmdConnect, 0, 2);
  g->addWidget(cmdDisconnect, 1, 2);
  auto* modos = new QHBoxLayout();
  modos->addWidget(tipo);
  modos->addWidget(modo);
  g->addLayout(modos, 3, 0, 1, 3);
  raiz->addWidget(marco);
  TxtDir = new QLineEdit(this);
  raiz->addWidget(TxtDir);
  lv = new QTreeWidget(this);
  lv->setRootIsDecorated(false);
  lv->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Last Accessed"),
                       QStringLiteral("Attributes")});
  lv->header()->resizeSection(0, 220);
  raiz->addWidget(lv, 1);
  auto* botones = new QGridLayout();
  cmdDownload = new QPushButton(QStringLiteral("Bajar Archivo del Servidor"), this);
  cmdDelete = new QPushButton(QStringLiteral("Eliminar Item"), this);
  cmdRefresh = new QPushButton(QStringLiteral("Refrescar Lista"), this);
  cmdUpload = new QPushButton(QStringLiteral("Subir Archivo al Server"), this);
  cmdRename = new QPushButton(QStringLiteral("Renombrar Archivo"), this);
  cmdCreateDir = new QPushButton(QStringLiteral("Crear un Directorio"), this);
  botones->addWidget(cmdDownload, 0, 0);
  botones->addWidget(cmdDelete, 0, 1);
  botones->addWidget(cmdRefresh, 0, 2);
  botones->addWidget(cmdUpload, 1, 0);
  botones->addWidget(cmdRename, 1, 1);
  botones->addWidget(cmdCreateDir, 1, 2);
  raiz->addLayout(botones);
  pb = new QProgressBar(this);
  pb->hide();
  raiz->addWidget(pb);
  setFixedSize(8925 / 15, 7185 / 15);

  connect(cmdConnect, &QPushButton::clicked, this, [this] { cmdConnect_Click(); });
  connect(cmdDisconnect, &QPushButton::clicked, this, [this] { cmdDisconnect_Click(); });
  connect(cmdRefresh, &QPushButton::clicked, this, [this] { cmdRefresh_Click(); });
  connect(cmdCreateDir, &QPushButton::clicked, this, [this] { cmdCreateDir_Click(); });
  connect(cmdRename, &QPushButton::clicked, this, [this] { cmdRename_Click(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
  connect(cmdDownload, &QPushButton::clicked, this, [this] { cmdDownload_Click(); });
  connect(cmdUpload, &QPushButton::clicked, this, [this] { cmdUpload_Click(); });
  connect(TxtDir, &QLineEdit::returnPressed, this, [this] { TxtDir_Enter(); });
  connect(lv, &QTreeWidget::itemDoubleClicked, this, [this] { lv_DblClick(); });
  connect(optActive, &QRadioButton::clicked, this, [this] { mFTP.SetModeActive(); });
  connect(optPassive, &QRadioButton::clicked, this, [this] { mFTP.SetModePassive(); });
  connect(optAscii, &QRadioButton::clicked, this, [this] { mFTP.SetTransferASCII(); });
  connect(optBin, &QRadioButton::clicked, this, [this] { mFTP.SetTransferBinary(); });

  // Load.
  const Guardados gu = LeeGuardados();
  txtServer->setText(gu.Server);
  txtUser->setText(gu.User);
  txtPassword->setText(gu.Password);
  mFTP.SetModePassive();
  mFTP.SetTransferBinary();
  AplicaTlsInstalacion(mFTP);
  mFTP.FileTransferProgress = [this](qint32 hechos, qint32 total) {
    if (total == 0) return;
    pb->setRange(0, total);
    if (hechos < total) pb->setValue(hechos);
  };
  setWindowTitle(QStringLiteral("No Conectado."));
  forms::AplicarEstiloFormulario(this);
}

frmMainFTP::~frmMainFTP() { mFTP.CloseConnection(); }

void frmMainFTP::cmdConnect_Click() {
  if (!Libre()) return;
  bool ok = false;
  try {
    ok = mFTP.OpenConnection(txtServer->text(), txtUser->text(), txtPassword->text(), puerto);
  } catch (const std::exception&) {
    // A port that is no number is a failed connection like any other.
    ok = false;
  }
  if (!ok) {
    Op().MsgBox(QStringLiteral("No se pudo conectar"), ui::vbCritical, QStringLiteral("Aviso al Operador"));
    return;
  }
  mFTP.SetFTPDirectory(QStringLiteral("/"));
  setWindowTitle(QStringLiteral("Conectado a ") + txtServer->text() + QStringLiteral(" como ") + txtUser->text() +
                 QStringLiteral(" a la hora: ") + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  RefrescaLista();
  GuardaValores({txtServer->text(), txtUser->text(), txtPassword->text()});
}

void frmMainFTP::cmdDisconnect_Click() {
  if (!Libre()) return;
  mFTP.CloseConnection();
  lv->clear();
  setWindowTitle(QStringLiteral("No Conectado"));
}

void frmMainFTP::TxtDir_Enter() {
  if (!Libre()) return;
  if (mFTP.SetFTPDirectory(TxtDir->text())) RefrescaLista();
}

void frmMainFTP::RefrescaLista() {
  if (!Libre()) return;
  TxtDir->setText(mFTP.GetFTPDirectory().trimmed());
  mFTP.GetDirectoryListing(QStringLiteral("*.*"));
  lv->clear();
  new QTreeWidgetItem(lv, {QStringLiteral("..")});
  for (const net::cDirItem& i : mFTP.Directory()) {
    if (i.Directory) {
      new QTreeWidgetItem(lv, {i.Filename, QStringLiteral("< DIRECTORIO >")});
      continue;
    }
    auto marca = [](bool b, const char* m) { return b ? QString::fromLatin1(m) : QStringLiteral(" - "); };
    const QString atributos = marca(i.Archive, " A ") + marca(i.Compressed, " C ") + marca(i.Directory, " D ") +
                              marca(i.Hidden, " H ") + marca(i.Normal, " N ") + marca(i.Offline, " O ") +
                              marca(i.ReadOnly, " R ") + marca(i.System, " S ") + marca(i.Temporary, " T ");
    const QDateTime t = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(static_cast<qint64>(i.LastWriteTime * 86400000.0));
    new QTreeWidgetItem(lv, {i.Filename, QString::number(i.FileSize), QLocale().toString(t, QLocale::ShortFormat), atributos});
  }
}

QString frmMainFTP::Seleccion(bool* carpeta) const {
  const QTreeWidgetItem* it = lv->currentItem();
  if (!it) return QString();
  const QString n = it->text(0);
  const net::cDirItem* d = mFTP.Directory().Item(n);
  if (carpeta) *carpeta = d && d->Directory;
  return n;
}

void frmMainFTP::lv_DblClick() {
  if (!Libre()) return;
  bool carpeta = false;
  const QString n = Seleccion(&carpeta);
  if (n == QLatin1String("..")) {
    mFTP.SetFTPDirectory(QStringLiteral(".."));
  } else if (!n.isEmpty() && carpeta) {
    mFTP.SetFTPDirectory(n);
  } else if (!n.isEmpty()) {
    cmdDownload_Click();
  }
  RefrescaLista();
}

void frmMainFTP::cmdCreateDir_Click() {
  if (!Libre()) return;
  const QString n = Op().InputBox(QStringLiteral("Por Favor ingrese el nombre para el directorio:")).trimmed();
  if (n.isEmpty()) return;
  if (mFTP.CreateFTPDirectory(n)) {
    Op().MsgBox(QStringLiteral("El Directorio ") + n + QStringLiteral(" fue creado correctamente"), ui::vbInformation);
    RefrescaLista();
  } else {
    Op().MsgBox(mFTP.GetLastErrorMessage());
  }
}

void frmMainFTP::cmdRename_Click() {
  if (!Libre()) return;
  bool carpeta = false;
  const QString n = Seleccion(&carpeta);
  if (n.isEmpty() || n == QLatin1String("..") || carpeta) return;
  const QString nuevo = Op().InputBox(QStringLiteral("Por favor ingrese un nuevo nombre para este archivo:")).trimmed();
  if (nuevo.isEmpty()) return;
  if (mFTP.RenameFTPFile(n, nuevo)) {
    Op().MsgBox(QStringLiteral("Se ha renombrado al archivo correctamente"));
    RefrescaLista();
  } else {
    Op().MsgBox(mFTP.GetLastErrorMessage());
  }
}

void frmMainFTP::cmdDelete_Click() {
  if (!Libre()) return;
  bool carpeta = false;
  const QString n = Seleccion(&carpeta);
  if (n.isEmpty() || n == QLatin1String("..")) return;
  if (Op().MsgBox(QStringLiteral("Esta usted seguro que desea eliminar ") + n + QLatin1Char('?'),
                  ui::vbQuestion + ui::vbYesNo, QStringLiteral("Delete?")) != ui::vbYes)
    return;
  const bool ok = carpeta ? mFTP.RemoveFTPDirectory(n) : mFTP.DeleteFTPFile(n);
  if (!ok) {
    Op().MsgBox(mFTP.GetLastErrorMessage());
    return;
  }
  Op().MsgBox(carpeta ? QStringLiteral("El directorio ") + n + QStringLiteral(" fue eliminado correctamente")
                      : QStringLiteral("El Archivo ") + n + QStringLiteral(" fue eliminado correctamente."),
              ui::vbInformation);
  RefrescaLista();
}

void frmMainFTP::cmdDownload_Click() {
  if (!Libre()) return;
  bool carpeta = false;
  const QString n = Seleccion(&carpeta);
  if (n.isEmpty() || n == QLatin1String("..") || carpeta) return;
  ui::DialogoArchivo d;
  d.FileName = n;
  const QString local = Op().ShowSave(d).trimmed();
  if (local.isEmpty()) return;
  pb->show();
  QElapsedTimer t;
  t.start();
  if (mFTP.FTPDownloadFile(local, n))
    Op().MsgBox(QStringLiteral("Bajada completada en ") + Segundos(t.elapsed()) + QStringLiteral(" Segundos."));
  else
    Op().MsgBox(mFTP.GetLastErrorMessage());
  pb->hide();
  RefrescaLista();
}

void frmMainFTP::cmdUpload_Click() {
  if (!Libre()) return;
  ui::DialogoArchivo d;
  const QString local = Op().ShowOpen(d);
  if (local.isEmpty()) return;
  const QString nombre = QFileInfo(local).fileName().trimmed();
  pb->show();
  QElapsedTimer t;
  t.start();
  if (mFTP.FTPUploadFile(local, nombre))
    Op().MsgBox(QStringLiteral("Subida de archivos completa en ") + Segundos(t.elapsed()) + QStringLiteral(" segundos."));
  else
    Op().MsgBox(mFTP.GetLastErrorMessage());
  pb->hide();
  RefrescaLista();
}

void RegistraPantallasFrmMainFTP(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("frmMainFTP"), QStringLiteral("El explorador FTP del servidor web, sin conectar"), [] {
                         auto w = std::make_unique<frmMainFTP>();
                         w->txtServer->setText(QStringLiteral("ftp.ejemplo.com.ar"));
                         w->txtUser->setText(QStringLiteral("empresa"));
                         new QTreeWidgetItem(w->lv, {QStringLiteral("..")});
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace sending
