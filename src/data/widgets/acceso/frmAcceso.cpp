#include "data/widgets/acceso/frmAcceso.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "data/acceso/Plataforma.h"
#include "data/acceso/Registro.h"
#include "platform/ui/Operador.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Strings.h"

namespace data::acceso {

const QString frmAcceso::kNombre = QStringLiteral("frmAcceso");

namespace {

// The demo company that the first start of a workstation creates in its data folder.
const QString kBaseDemostracion = QStringLiteral("demo.sqlite");

// What a line box needs beside its text on each side (the style's frame and the cursor).
constexpr int kHolguraCaja = 6;

// The text of a registered entry in the list: its name, except an SQLite file, which reads as
// the file's name with its folder after it.
QString TextoEntrada(const BaseRegistrada& r) {
  if (LeeServidorConPlataforma(r.servidor).plataforma != kPlataformaSqlite) return r.nombre;
  const QString ruta = r.base.trimmed();
  if (ruta.isEmpty()) return r.nombre;
  const QFileInfo info(ruta);
  const QString carpeta = info.path();
  if (carpeta.isEmpty() || carpeta == QLatin1String(".")) return info.fileName();
  return info.fileName() + QStringLiteral(" \u2014 ") + QDir::toNativeSeparators(carpeta);
}

QLabel* Banda(const QString& texto, const QString& fondo, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(fondo));
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  l->setContentsMargins(6, 3, 6, 3);
  return l;
}

QLineEdit* Caja(const QString& nombre, const QString& ayuda, QWidget* padre) {
  auto* t = new QLineEdit(padre);
  t->setObjectName(nombre);
  t->setToolTip(ayuda);
  t->setFrame(false);
  QPalette p = t->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  t->setPalette(p);
  return t;
}

QPushButton* Boton(const QString& nombre, const QString& texto, bool negrita, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  // Enter in the boxes moves the focus; only a button that has the focus takes Enter.
  b->setAutoDefault(false);
  b->setDefault(false);
  if (negrita) {
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
  }
  return b;
}

// Where a list item keeps its entry's name (the registry's key).
constexpr int kRolNombre = Qt::UserRole;

bool EsEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

frmAcceso::frmAcceso(QWidget* parent, const DatosProducto& producto)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(kNombre);
  setModal(true);
  ArmarVentana(producto);
  Form_Load();
}

frmAcceso::~frmAcceso() = default;

void frmAcceso::ArmarVentana(const DatosProducto& producto) {
  setWindowTitle(QStringLiteral("Control de Acceso"));

  Label1[2] = Banda(QStringLiteral("Control de Acceso"), QStringLiteral("#000000"), this);
  Label1[0] = Banda(QStringLiteral("AUTENTICACION"), QStringLiteral("#0000C0"), this);
  Label1[1] = Banda(QStringLiteral("Conexiones registradas"), QStringLiteral("#0000C0"), this);

  Label7 = new QLabel(producto.nombre.isEmpty() ? QGuiApplication::applicationDisplayName() : producto.nombre, this);
  Label7->setFont(QFont(QStringLiteral("Tahoma"), 24, QFont::Bold));

  web_ = producto.web;
  Label8 = new QLabel(web_, this);
  {
    QFont f = Label8->font();
    f.setUnderline(true);
    Label8->setFont(f);
    QPalette p = Label8->palette();
    p.setColor(QPalette::WindowText, QColor(QStringLiteral("#0000FF")));
    Label8->setPalette(p);
    Label8->setCursor(Qt::PointingHandCursor);
    Label8->setVisible(!web_.trimmed().isEmpty());
    Label8->installEventFilter(this);
  }

  framAcceso = new QFrame(this);
  framAcceso->setFrameShape(QFrame::NoFrame);
  Label2 = new QLabel(QStringLiteral("Usuario"), framAcceso);
  Label3 = new QLabel(QStringLiteral("Contrasena"), framAcceso);
  Label4 = new QLabel(QStringLiteral("Base de datos"), framAcceso);
  Label5 = new QLabel(QStringLiteral("Servidor"), framAcceso);
  Label6 = new QLabel(QStringLiteral("Plataforma"), framAcceso);
  TxtUserId = Caja(QStringLiteral("TxtUserId"), QStringLiteral("Ingrese el nombre de usuario"), framAcceso);
  TxtUserId->setText(QStringLiteral(" "));
  TxtUserPassword = Caja(QStringLiteral("TxtUserPassword"), QStringLiteral("Ingrese la contrasena"), framAcceso);
  TxtUserPassword->setEchoMode(QLineEdit::Password);
  TxtDbName = Caja(QStringLiteral("TxtDbName"), QStringLiteral("ingrese el nombre de la base de datos"), framAcceso);
  TxtServidor = Caja(QStringLiteral("TxtServidor"), QStringLiteral("ingrese el nombre del servidor e instancia"),
                     framAcceso);
  CboPlataformaDB = new QComboBox(framAcceso);
  CboPlataformaDB->setObjectName(QStringLiteral("CboPlataformaDB"));
  CboPlataformaDB->setEditable(false);
  CboPlataformaDB->addItems(NombresPlataformas());
  TxtPuerto = Caja(QStringLiteral("TxtPuerto"), QStringLiteral("Ingrese el Puerto "), framAcceso);
  TxtPuerto->setText(PuertoPredeterminado(kPlataformaSqlServer));
  TxtPuerto->setValidator(new QIntValidator(1, 65535, TxtPuerto));
  TxtPuerto->setMaximumWidth(70);
  CmdBuscarArchivo = new QToolButton(framAcceso);
  CmdBuscarArchivo->setObjectName(QStringLiteral("CmdBuscarArchivo"));
  CmdBuscarArchivo->setText(QStringLiteral("..."));
  CmdBuscarArchivo->setToolTip(QStringLiteral("Buscar el archivo de la base de datos"));
  CmdBuscarArchivo->setVisible(false);
  // Its room is kept while it is hidden, so that the window keeps one size (and its buttons their
  // margins) whatever engine is chosen.
  {
    QSizePolicy politica = CmdBuscarArchivo->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    CmdBuscarArchivo->setSizePolicy(politica);
  }

  auto* grilla = new QGridLayout(framAcceso);
  grilla->addWidget(Label2, 0, 0);
  grilla->addWidget(TxtUserId, 0, 1, 1, 3);
  grilla->addWidget(Label3, 1, 0);
  grilla->addWidget(TxtUserPassword, 1, 1, 1, 3);
  grilla->addWidget(Label4, 2, 0);
  grilla->addWidget(TxtDbName, 2, 1, 1, 2);
  grilla->addWidget(CmdBuscarArchivo, 2, 3);
  grilla->addWidget(Label5, 3, 0);
  grilla->addWidget(TxtServidor, 3, 1, 1, 3);
  grilla->addWidget(Label6, 4, 0);
  grilla->addWidget(CboPlataformaDB, 4, 1);
  grilla->addWidget(TxtPuerto, 4, 2, 1, 2);

  lstBases = new QListWidget(this);
  lstBases->setObjectName(QStringLiteral("lstBases"));
  lstBases->setFont(QFont(QStringLiteral("Segoe UI"), 9));
  // A long entry (an SQLite file's folder) ends in "…" within the list's width; its tool tip
  // holds the whole path.
  lstBases->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstBases->setTextElideMode(Qt::ElideRight);
  CmdRegistrar = Boton(QStringLiteral("CmdRegistrar"), QStringLiteral("Registrar"), false, this);
  CmdLineaComando = Boton(QStringLiteral("CmdLineaComando"), QStringLiteral("Crear Acceso Directo"), false, this);
  bcAceptar = Boton(QStringLiteral("bcAceptar"), QStringLiteral("Conectar"), true, this);
  bcCancelar = Boton(QStringLiteral("bcCancelar"), QStringLiteral("Cancelar"), true, this);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(Label1[0]);
  izquierda->addWidget(framAcceso);
  izquierda->addStretch();
  auto* botonesLista = new QHBoxLayout;
  botonesLista->addWidget(CmdRegistrar);
  botonesLista->addWidget(CmdLineaComando);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(Label1[1]);
  derecha->addWidget(lstBases);
  derecha->addLayout(botonesLista);
  auto* centro = new QHBoxLayout;
  centro->addLayout(izquierda, 3);
  centro->addLayout(derecha, 2);
  auto* abajo = new QHBoxLayout;
  abajo->addStretch();
  abajo->addWidget(bcAceptar);
  abajo->addWidget(bcCancelar);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(Label1[2]);
  todo->addWidget(Label7);
  todo->addWidget(Label8);
  todo->addLayout(centro);
  todo->addLayout(abajo);

  for (QLineEdit* t : {TxtUserId, TxtUserPassword, TxtDbName, TxtServidor}) t->installEventFilter(this);
  connect(TxtDbName, &QLineEdit::textChanged, this, [this] { AlCambiarTexto(TxtDbName); });
  connect(TxtServidor, &QLineEdit::textChanged, this, [this] { AlCambiarTexto(TxtServidor); });
  connect(TxtUserPassword, &QLineEdit::textChanged, this, [this] { AlCambiarTexto(TxtUserPassword); });
  // Only a click, a double click or Enter picks an entry: moving through the list (or leaving it
  // with Tab) picks nothing, so that it never wipes a typed user and password.
  connect(lstBases, &QListWidget::itemClicked, this, [this] { lstBases_Click(); });
  connect(lstBases, &QListWidget::itemDoubleClicked, this, [this] { lstBases_DblClick(); });
  lstBases->installEventFilter(this);
  connect(CboPlataformaDB, &QComboBox::currentIndexChanged, this, [this] {
    MostrarBusquedaArchivo();
    PonerPuertoPredeterminado();
  });
  connect(CboPlataformaDB, &QComboBox::activated, this, [this] { CboPlataformaDB_Click(); });
  connect(CmdBuscarArchivo, &QToolButton::clicked, this, [this] { CmdBuscarArchivo_Click(); });
  connect(CmdRegistrar, &QPushButton::clicked, this, [this] { CmdRegistrar_Click(); });
  connect(CmdLineaComando, &QPushButton::clicked, this, [this] { CmdLineaComando_Click(); });
  connect(bcAceptar, &QPushButton::clicked, this, [this] { bcAceptar_Click(); });
  connect(bcCancelar, &QPushButton::clicked, this, [this] { bcCancelar_Click(); });
}

// ---- load -------------------------------------------------------------------------------------

void frmAcceso::Centrar() {
  adjustSize();
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect area = pantalla->availableGeometry();
    move(area.center() - rect().center());
  }
}

void frmAcceso::Form_Load() {
  Centrar();
  llenarlist();
  // The connection last used comes before the list's first entry.
  MostrarUltimaBase();
  for (QLineEdit* t : {TxtUserId, TxtUserPassword, TxtDbName, TxtServidor}) MensajeInicial(t);
  bool opcion1 = true;
  bool opcion2 = true;
  ServiciosDatos::Actual().Generales().AplicarEstiloFormulario(this, opcion1, opcion2);
  // The common look may change the fonts: the boxes are sized for their hints afterwards.
  AjustarCajasAPistas();
  Centrar();
}

void frmAcceso::AjustarCajasAPistas() {
  for (QLineEdit* caja : {TxtUserId, TxtDbName, TxtServidor}) {
    const QString pista = Pista(caja);
    // The text, the box's own margins and the frame and cursor room of the style.
    const QMargins m = caja->textMargins();
    const int ancho = caja->fontMetrics().horizontalAdvance(pista) + m.left() + m.right() + 2 * kHolguraCaja;
    caja->setMinimumWidth(std::max(caja->minimumWidth(), ancho));
  }
}

QString frmAcceso::Pista(const QLineEdit* caja) {
  const QString nombre = caja ? caja->objectName() : QString();
  if (nombre == QLatin1String("TxtUserId")) return QStringLiteral("Ingrese el usuario");
  if (nombre == QLatin1String("TxtDbName")) return QStringLiteral("ingrese el nombre de la base de datos");
  if (nombre == QLatin1String("TxtServidor")) return QStringLiteral("ingrese el nombre del servidor e instancia");
  return QString();
}

void frmAcceso::MensajeInicial(QLineEdit* ObjTxt) {
  if (!ObjTxt || enPista_) return;
  // The hint is the box's placeholder: it shows while the box is empty and is never its text,
  // so that no hint is ever taken for a value. A box holding only blanks, or its hint as text
  // (handed in by a caller), is emptied so that the hint shows.
  const QString pista = Pista(ObjTxt);
  if (ObjTxt->placeholderText() != pista) ObjTxt->setPlaceholderText(pista);
  const QString texto = ObjTxt->text();
  if (texto.isEmpty() || (texto != pista && !vb::Trim(texto).isEmpty())) return;
  enPista_ = true;
  ObjTxt->clear();
  enPista_ = false;
}

void frmAcceso::AlCambiarTexto(QLineEdit* caja) { MensajeInicial(caja); }

// ---- the list ---------------------------------------------------------------------------------

void frmAcceso::llenarlist() {
  std::vector<BaseRegistrada> registros;
  const std::vector<Paso> pasos = {
      [&] {
        bases_.Ruta();
        return true;
      },
      [&] {
        if (bases_.Existe()) return true;
        lstBases->clear();
        return false;
      },
      [&] {
        lstBases->clear();
        registros = bases_.Leer();
        for (const BaseRegistrada& r : registros) {
          if (vb::Trim(r.nombre).isEmpty()) continue;
          // The entry's name is its key; the list may show it otherwise (TextoEntrada).
          auto* item = new QListWidgetItem(TextoEntrada(r), lstBases);
          item->setData(kRolNombre, r.nombre);
          if (item->text() != r.nombre) item->setToolTip(r.base);
        }
        return true;
      },
      [&] {
        if (lstBases->count() > 0) {
          // The first entry is selected and picked, as a click on it does.
          lstBases->setCurrentRow(0);
          lstBases_Click();
        }
        return true;
      },
  };
  CorrerPasos(pasos, [](const ErrorCapturado& error, int) {
    return TrasDeRespuesta(util::MensajeErrorLib(error.Lib(), 0, QStringLiteral("FormLoad")));
  });
}

void frmAcceso::DatosBase(const QString& Nombre) {
  servidorBuscado_.clear();
  baseBuscada_.clear();
  if (!bases_.Existe()) return;
  if (const std::optional<BaseRegistrada> r = data::acceso::DatosBase(bases_, Nombre, ui::Operador::Actual())) {
    servidorBuscado_ = r->servidor;
    baseBuscada_ = r->base;
  }
}

void frmAcceso::AsignarDatosBase() {
  const QListWidgetItem* item = lstBases->currentItem();
  DatosBase(item ? vb::Trim(item->data(kRolNombre).toString()) : QString());
  PonerEntrada(servidorBuscado_, baseBuscada_);
}

void frmAcceso::PonerEntrada(const QString& servidorGuardado, const QString& base) {
  const ServidorDePlataforma leido = LeeServidorConPlataforma(servidorGuardado);
  QString servidor = leido.servidor;
  QString puerto;
  if (leido.plataforma == kPlataformaPostgres) {
    const ServidorYPuerto sp = SeparaPuerto(kPlataformaPostgres, leido.servidor);
    servidor = sp.servidor;
    puerto = sp.puerto;
  } else if (const qsizetype dosPuntos = servidorGuardado.indexOf(QLatin1Char(':'));
             leido.plataforma != kPlataformaSqlite && dosPuntos >= 0) {
    puerto = servidorGuardado.mid(dosPuntos + 1);
    servidor = vb::Trim(servidorGuardado.left(dosPuntos)).toUpper();
  }
  // A change of engine shows its default port; an entry that names a port shows it; otherwise
  // the box keeps its value.
  CboPlataformaDB->setCurrentIndex(leido.plataforma);
  if (!puerto.isEmpty()) {
    puerto_ = puerto;
    TxtPuerto->setText(puerto);
  }
  TxtServidor->setText(servidor);
  TxtUserId->setText(QString());
  TxtUserPassword->setText(QString());
  TxtDbName->setText(base);
}

void frmAcceso::MostrarUltimaBase() {
  std::optional<BaseRegistrada> ultima;
  // The connection last used is a courtesy of the load: one that cannot be read is none.
  IgnoraErrores([&] { ultima = UltimaBase(); });
  if (!ultima || (vb::Trim(ultima->base).isEmpty() && vb::Trim(ultima->servidor).isEmpty())) return;
  for (int i = 0; i < lstBases->count(); ++i) {
    if (vb::Trim(lstBases->item(i)->data(kRolNombre).toString()) == vb::Trim(ultima->nombre)) {
      lstBases->setCurrentRow(i);
      break;
    }
  }
  PonerEntrada(ultima->servidor, ultima->base);
}

void frmAcceso::RecordarUltimaBase() {
  const int plataforma = CboPlataformaDB->currentIndex();
  const QString base = TxtDbName->text();
  const QString servidor = ServidorRegistrable(plataforma, TxtServidor->text(),
                                               TxtPuerto->isEnabled() ? TxtPuerto->text() : QString());
  if (vb::Trim(base).isEmpty() && vb::Trim(servidor).isEmpty()) return;
  const QString guardado = plataforma == kPlataformaSqlServer || plataforma == kPlataformaOracle
                               ? servidor
                               : ServidorConPlataforma(plataforma, servidor);
  // Remembering is a courtesy to the next start: a value the file cannot hold (a comma in a
  // path) or a folder that cannot be written leaves the connection recorded before.
  IgnoraErrores([&] {
    RecuerdaUltimaBase(BaseRegistrada{NombreEntrada(base, guardado), base, base, QString(), guardado});
  });
}

void frmAcceso::lstBases_Click() { AsignarDatosBase(); }

void frmAcceso::lstBases_KeyPress() { AsignarDatosBase(); }

void frmAcceso::lstBases_DblClick() {
  AsignarDatosBase();
  bcAceptar_Click();
}

// ---- buttons ----------------------------------------------------------------------------------

void frmAcceso::bcAceptar_Click() {
  SesionDatos& sesion = SesionDatos::Actual();
  sesion.UsuarioActual = TxtUserId->text();
  sesion.ClaveUsuario = TxtUserPassword->text();
  Aceptar = true;
  RegistrarBases();
  RecordarUltimaBase();
  QDialog::accept();
}

void frmAcceso::bcCancelar_Click() {
  Aceptar = false;
  QDialog::reject();
}

void frmAcceso::reject() { bcCancelar_Click(); }

void frmAcceso::RegistrarBases() {
  if (!bases_.Existe()) CmdRegistrar_Click();
}

void frmAcceso::CmdRegistrar_Click() {
  CajasRegistro cajas;
  cajas.servidor = TxtServidor->text();
  cajas.base = TxtDbName->text();
  cajas.usuario = TxtUserId->text();
  cajas.clave = TxtUserPassword->text();
  cajas.puerto = TxtPuerto->isEnabled() ? TxtPuerto->text() : QString();
  cajas.plataforma = CboPlataformaDB->currentIndex();

  const FinRegistro fin = Registrar(cajas, BaseDatos(), bases_, puerto_, ui::Operador::Actual());
  if (fin == FinRegistro::YaExiste) return;
  // The boxes as the registration left them (trimmed).
  auto poner = [](QLineEdit* caja, const QString& texto) {
    if (caja->text() != texto) caja->setText(texto);
  };
  poner(TxtServidor, cajas.servidor);
  poner(TxtUserId, cajas.usuario);
  poner(TxtUserPassword, cajas.clave);
  poner(TxtDbName, cajas.base);
  if (fin == FinRegistro::SinConexion) return;
  llenarlist();
}

bool frmAcceso::ExisteBaseDeDatos(QString& Servidor, QString& Dbname, QString& Usuario, QString& Password,
                                  QString& Proveedor) {
  return data::acceso::ExisteBaseDeDatos(BaseDatos(), Servidor, Dbname, Usuario, Password, Proveedor);
}

bool frmAcceso::EjecutarCmdRegDB(const QString& programa, const QStringList& argumentos, QString& ErrDevuelto) {
  return data::acceso::EjecutarCmdRegDB(programa, argumentos, ErrDevuelto);
}

void frmAcceso::CmdLineaComando_Click() {
  const int plataforma = CboPlataformaDB->currentIndex();
  const QString conPuerto = ServidorDeCajas();
  CreaAccesoDirecto(destino_, plataforma == kPlataformaSqlServer || plataforma == kPlataformaOracle
                                  ? conPuerto
                                  : ServidorConPlataforma(plataforma, conPuerto),
                    TxtDbName->text(), TxtUserId->text(), ui::Operador::Actual());
}

void frmAcceso::Label8_Click() {
  if (web_.trimmed().isEmpty()) return;
  ServiciosDatos::Actual().Generales().EntrecomillaRuta(web_, true);
}

void frmAcceso::MostrarBusquedaArchivo() {
  CmdBuscarArchivo->setVisible(CboPlataformaDB->currentIndex() == kPlataformaSqlite);
}

void frmAcceso::PonerPuertoPredeterminado() {
  const int plataforma = CboPlataformaDB->currentIndex();
  TxtPuerto->setText(PuertoPredeterminado(plataforma));
  TxtPuerto->setEnabled(UsaPuerto(plataforma));
}

QString frmAcceso::ServidorDeCajas() const {
  const QString servidor = TxtServidor->text();
  const int plataforma = CboPlataformaDB->currentIndex();
  // What the caller handed in comes back as it was while nothing in the two boxes changed.
  if (dado_ && plataforma == dado_->plataforma && servidor == dado_->caja && TxtPuerto->text() == dado_->puerto) {
    return dado_->servidor;
  }
  return ServidorConPuerto(plataforma, servidor, TxtPuerto->text());
}

void frmAcceso::CboPlataformaDB_Click() {
  const int plataforma = CboPlataformaDB->currentIndex();
  MostrarBusquedaArchivo();
  if (!PlataformaDisponible(plataforma)) {
    ui::Operador::Actual().MsgBox(MensajePlataformaNoDisponible(plataforma), ui::vbExclamation, kTituloPlataforma);
    return;
  }
  if (plataforma == kPlataformaSqlite) {
    // Offer the workstation's demo company when no database is named yet.
    const QString texto = TxtDbName->text();
    const QString demo = util::CarpetaDatos() + kBaseDemostracion;
    if (vb::Trim(texto).isEmpty() && QFileInfo(demo).isFile()) {
      TxtDbName->setText(demo);
    }
  }
}

void frmAcceso::CmdBuscarArchivo_Click() {
  const QString actual = TxtDbName->text();
  const QString carpeta =
      QFileInfo(actual).isFile() ? QFileInfo(actual).absolutePath() : util::CarpetaDatos();
  const QString ruta = ui::Operador::Actual().ShowOpen(
      QStringLiteral("Buscar Base de Datos"),
      QStringLiteral("Base de datos SQLite (*.sqlite;*.db)|*.sqlite;*.db|Todos los archivos (*.*)|*.*"), carpeta);
  if (!ruta.isEmpty()) TxtDbName->setText(ruta);
}

// ---- keyboard and focus -----------------------------------------------------------------------

void frmAcceso::TxtUserId_GotFocus() { MensajeInicial(TxtUserId); }

void frmAcceso::TxtUserId_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) TxtUserPassword->setFocus(Qt::TabFocusReason);
}

void frmAcceso::TxtUserPassword_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) TxtDbName->setFocus(Qt::TabFocusReason);
}

void frmAcceso::TxtDbName_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) TxtServidor->setFocus(Qt::TabFocusReason);
}

void frmAcceso::TxtServidor_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) bcAceptar->setFocus(Qt::TabFocusReason);
}

bool frmAcceso::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Label8 && evento->type() == QEvent::MouseButtonRelease) {
    Label8_Click();
    return true;
  }
  if (objeto == TxtUserId && evento->type() == QEvent::FocusIn) TxtUserId_GotFocus();
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (objeto == lstBases) {
      // Enter picks the selected entry and goes on to the user box; every other key (arrows,
      // Tab, Shift+Tab) is the list's own and picks nothing.
      if (!EsEnter(tecla)) return false;
      if (lstBases->currentItem()) {
        lstBases_KeyPress();
        TxtUserId->setFocus(Qt::TabFocusReason);
      }
      return true;
    }
    if (EsEnter(tecla)) {
      int codigo = 13;
      if (objeto == TxtUserId) {
        TxtUserId_KeyPress(codigo);
        return true;
      }
      if (objeto == TxtUserPassword) {
        TxtUserPassword_KeyPress(codigo);
        return true;
      }
      if (objeto == TxtDbName) {
        TxtDbName_KeyPress(codigo);
        return true;
      }
      if (objeto == TxtServidor) {
        TxtServidor_KeyPress(codigo);
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmAcceso::keyPressEvent(QKeyEvent* evento) {
  if (EsEnter(evento)) {
    // Enter presses the button that has the focus, and nothing else.
    if (auto* boton = qobject_cast<QPushButton*>(focusWidget())) boton->click();
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// ---- the caller's side ------------------------------------------------------------------------

void frmAcceso::PonerValores(const ValoresConexion& valores) {
  if (vb::Trim(valores.TxtDbName).isEmpty() && vb::Trim(valores.TxtServidor).isEmpty() &&
      valores.CboPlataformaDB == kPlataformaSqlServer) {
    // The caller names no connection (a start with nothing named: no database, no server, the
    // list's first engine): the boxes keep the connection the load showed, the one last used or
    // the first registered, and take the user only. An engine named alone is the caller's choice.
    dado_.reset();
    TxtUserId->setText(valores.TxtUserId);
    TxtUserPassword->setText(valores.TxtUserPassword);
    EnfocarUsuario();
    return;
  }
  const int indice = valores.CboPlataformaDB;
  CboPlataformaDB->setCurrentIndex(indice >= 0 && indice < CboPlataformaDB->count() ? indice : 0);
  const int plataforma = CboPlataformaDB->currentIndex();
  // The server's port goes to the port box; without one the box shows the engine's default.
  const ServidorYPuerto sp = SeparaPuerto(plataforma, valores.TxtServidor);
  TxtDbName->setText(valores.TxtDbName);
  TxtServidor->setText(sp.servidor);
  TxtPuerto->setText(UsaPuerto(plataforma) && !sp.puerto.isEmpty() ? sp.puerto : PuertoPredeterminado(plataforma));
  TxtUserId->setText(valores.TxtUserId);
  TxtUserPassword->setText(valores.TxtUserPassword);
  dado_ = Dado{valores.TxtServidor, TxtServidor->text(), TxtPuerto->text(), plataforma};
  EnfocarUsuario();
}

void frmAcceso::EnfocarUsuario() {
  // A known user (another attempt, or one named by the caller) types the password next.
  QLineEdit* foco = vb::Trim(TxtUserId->text()).isEmpty() ? TxtUserId : TxtUserPassword;
  foco->setFocus(Qt::OtherFocusReason);
  if (foco == TxtUserPassword) TxtUserPassword->selectAll();
}

bool frmAcceso::Mostrar() {
  ui::Operador::Actual().ShowModal(this, kNombre);
  return Aceptar;
}

ValoresConexion frmAcceso::Valores() const {
  ValoresConexion v;
  v.TxtDbName = TxtDbName->text();
  v.TxtServidor = ServidorDeCajas();
  v.TxtUserId = TxtUserId->text();
  v.TxtUserPassword = TxtUserPassword->text();
  v.CboPlataformaDB = CboPlataformaDB->currentIndex();
  return v;
}

DB_Dll& frmAcceso::BaseDatos() { return db_ ? *db_ : SesionDatos::Actual().DbDllPrincipal(); }

void RegistraDialogoConexion(const DatosProducto& producto) {
  ServiciosDatos::Actual().fabricaDialogoConexion = [producto]() -> std::unique_ptr<DialogoConexion> {
    return std::make_unique<frmAcceso>(nullptr, producto);
  };
}

}  // namespace data::acceso
