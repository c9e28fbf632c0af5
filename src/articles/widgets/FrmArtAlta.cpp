/*
 * Builds and drives a dialog for entering a new article: fields, reference price list, picture and
 * remembered options. The constructor creates the widgets and installs one event filter on all of
 * them; the first show runs Form_Load, and each show runs Form_Activate and puts the focus on the
 * bar code. Keys and toolbar clicks lead to the same commands. Fields are reached by their index
 * in TXTFIELDS or by their DataField property, and validado_ records whether the current visit to
 * a field has been checked, so that Enter and the loss of focus do not both run CampoValida.
 */
#include "articles/widgets/FrmArtAlta.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <iterator>

#include "articles/ArticuloAlta.h"
#include "articles/widgets/Rt_ImgThumbs.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/forms/widgets/UltimosValoresQt.h"
#include "controls/widgets/UtilTql.h"
#include "data/Pasos.h"
#include "platform/shell/Shell.h"
#include "platform/ui/DialogoArchivo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {

// Twips per pixel at 96 dpi (1440 / 96), the divisor for sizes given in twips: 2775 / 15 = 185
// pixels.
constexpr int kTwips = 15;
// The run-time errors of PEGAR: nothing to paste (an invalid picture), a file not written.
constexpr int kSinImagenPortapapeles = 380;
constexpr int kImagenNoGuardada = 75;

// One row describes one field. The number in indice is its place in TXTFIELDS and Rotulos and the
// suffix of its object name; a largo of 0 leaves the box's default length limit.
struct DefCampo {
  int indice;
  const char* campo;
  const char* rotulo;
  const char* tag;
  int largo;
};
// The indices are used as plain numbers throughout the code below (8 bar code, 1 description, 2
// price), so a row cannot be renumbered alone. The captions are read as UTF-8 because of their
// accents.
const DefCampo kCampos[] = {
    {0, "IdArticulo", "Codigo :", "v_ma_articulos", 25},
    {1, "Descripcion", "Descripción", "", 150},
    {2, "Precio", "Precio de venta", "", 0},
    {3, "IdUnidad", "Unidad Medida:", "V_ta_unidad", 4},
    {4, "IdRubro", "Rubro:", "v_ta_rubros", 4},
    {5, "IdTipo", "Marca", "v_ta_tipoArticulo", 4},
    {6, "IdFamilia", "Familia ( ** NO **)", "v_ta_familias", 4},
    {7, "Costo", "Costo.", "", 0},
    {8, "Codigo", "Codigo de Barras", "V_MA_ARTICULOS", 25},
    {9, "TasaIVA", "Alicuota de IVA.", "", 0},
    {10, "Utl_P1", "Utilidad", "", 0},
    {11, "CodigoArtProveedor", "Artículo Proveedor", " ", 25},
    {12, "CuentaProveedor", "Codigo Proveedor", "vt_proveedores", 15},
    {13, "RutaImagen", "", " ", 150},
};

// The order of the fields on the screen, which Enter follows.
const int kOrden[] = {8, 1, 9, 7, 10, 0, 2, 3, 4, 5, 12, 11};

// The control of a control array whose DataField is `dataField` (letter case ignored).
template <class W, std::size_t N>
W* PorDataField(const std::array<W*, N>& controles, const QString& dataField) {
  // The first match wins and no match gives null. Callers such as CmdQuitar1_Click use the result
  // without a test, so the DataField names they ask for have to stay in the tables.
  for (W* c : controles)
    if (vb::Igual(c->property("DataField").toString(), dataField)) return c;
  return nullptr;
}

QLabel* Rotulo(const QString& texto, QWidget* padre, const char* nombre = nullptr) {
  auto* l = new QLabel(texto, padre);
  if (nombre) l->setObjectName(QString::fromLatin1(nombre));
  return l;
}

}  // namespace

FrmArtAlta::FrmArtAlta(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmArtAlta"));
  setWindowTitle(QStringLiteral("Articulos"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  for (const DefCampo& c : kCampos) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QStringLiteral("TXTFIELDS_%1").arg(c.indice));
    // These dynamic properties are what PorDataField searches; without DataField the box could be
    // reached only by its index.
    caja->setProperty("DataField", QString::fromLatin1(c.campo));
    caja->setProperty("Tag", QString::fromLatin1(c.tag));
    caja->setProperty("Index", c.indice);
    if (c.largo > 0) caja->setMaxLength(c.largo);
    TXTFIELDS[c.indice] = caja;
    Rotulos[c.indice] = Rotulo(QString::fromUtf8(c.rotulo), this);
  }
  QFont negrita(QStringLiteral("Arial"));
  negrita.setPointSizeF(8.25);
  negrita.setBold(true);
  TXTFIELDS[1]->setFont(negrita);
  TXTFIELDS[1]->setMinimumHeight(28);
  TXTFIELDS[2]->setFont(negrita);
  TXTFIELDS[9]->setAlignment(Qt::AlignRight);
  TXTFIELDS[11]->setToolTip(QStringLiteral("Este es el codigo de articulo que utiliza el proveedor"));
  // Field 6 is created although it stays hidden and disabled, which keeps the array without gaps
  // for the loops that go over it. It is also left out of kOrden, so Enter does not stop there.
  TXTFIELDS[6]->setEnabled(false);
  TXTFIELDS[6]->setVisible(false);
  Rotulos[6]->setVisible(false);
  // Field 13 is a hidden holder for the picture's path: the picture commands write to it and the
  // user sees only the picture.
  TXTFIELDS[13]->setVisible(false);
  Rotulos[13]->setVisible(false);
  // This order differs from that of TXTFIELDS: rubro is 0 here but field 4, and the unit is 2 here
  // but field 3. The layout therefore pairs field 3 with TxtDesc[2].
  const char* descripciones[] = {"IdRubro", "idTipo", "IdUnidad", "idFamilia"};
  const char* ayudas[] = {"Ingrese la descripcion del rubro", "Ingrese la descripcion de la Marca",
                          "Ingrese la descripcion de la Unidad de Medida", ""};
  for (int i = 0; i < 4; ++i) {
    TxtDesc[i] = new QLineEdit(this);
    TxtDesc[i]->setObjectName(QStringLiteral("TxtDesc_%1").arg(i));
    TxtDesc[i]->setProperty("DataField", QString::fromLatin1(descripciones[i]));
    TxtDesc[i]->setProperty("Tag", QStringLiteral("Descripcion"));
    TxtDesc[i]->setToolTip(QString::fromLatin1(ayudas[i]));
    TxtDesc[i]->setMaxLength(50);
  }
  TxtDesc[3]->setVisible(false);
  const char* etiquetas[] = {"IdRubro", "IdTipo", "IdUnidad", "IdFamilia", "CuentaProveedor"};
  for (int i = 0; i < 5; ++i) {
    lblDesc[i] = Rotulo(QStringLiteral("..."), this);
    lblDesc[i]->setObjectName(QStringLiteral("lblDesc_%1").arg(i));
    lblDesc[i]->setProperty("DataField", QString::fromLatin1(etiquetas[i]));
    lblDesc[i]->setProperty("Tag", i == 4 ? QStringLiteral("RazonSocial") : QStringLiteral("Descripcion"));
    // Only the supplier's name, entry 4, is shown; the other four labels exist but stay hidden.
    lblDesc[i]->setVisible(i == 4);
  }
  lblDesc[4]->setEnabled(false);
  ChkFields[0] = new QCheckBox(QStringLiteral("Exento de IVA"), this);
  ChkFields[0]->setProperty("DataField", QStringLiteral("Exento"));
  ChkFields[1] = new QCheckBox(QStringLiteral("Balanza"), this);
  ChkFields[1]->setProperty("DataField", QStringLiteral("Pesable"));
  ChkFields[0]->setObjectName(QStringLiteral("ChkFields_0"));
  ChkFields[1]->setObjectName(QStringLiteral("ChkFields_1"));

  Label1 = Rotulo(QStringLiteral("Articulo inexistente...! - Opcion Alta Directa por Codigo de Barra"), this, "Label1");
  QFont banner(QStringLiteral("Calibri"));
  banner.setPointSize(12);
  banner.setBold(true);
  Label1->setFont(banner);
  Label1->setStyleSheet(QStringLiteral("QLabel { color: white; background: #404040; padding: 4px; }"));
  Label3 = Rotulo(QStringLiteral("Pulse ESC para cerrar esta pantalla. "), this, "Label3");
  Label2 = Rotulo(QStringLiteral("Obtener los datos desde base de codigos de barra (F7) o completar los datos y pulsar F2 para "
                                 "dar de alta el producto desde esta misma pantalla. El Rubro unidad y Marca pueden ser "
                                 "cambiados."),
                  this, "Label2");
  Label2->setWordWrap(true);
  Label5 = Rotulo(QStringLiteral("PRECIOS DE REFERENCIA"), this, "Label5");
  Label5->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
  Label4 = Rotulo(QStringLiteral("<Haga doble click en un item para abrir la oferta>"), this, "Label4_2");
  Label4->setTextFormat(Qt::PlainText);
  // Label9 is a second pointer to the caption of field 8, not a new label, so a change through
  // either one shows in both. The same holds for lbRubro4 and the caption of field 10.
  Label9 = Rotulos[8];
  Label9->setObjectName(QStringLiteral("Label9"));
  LblLista = Rotulo(QStringLiteral("LISTA:"), this, "LblLista");
  LblProceso = Rotulo(QString(), this, "LblProceso");
  LblProceso->setWordWrap(true);
  LblProceso->setAutoFillBackground(true);
  LblProceso->setMinimumHeight(40);
  lblPreciosIva = Rotulo(QStringLiteral("El precios de Venta informado incluye IVA"), this, "lblPreciosIva");
  lblPreciosIva->setVisible(false);
  lblMensaje = Rotulo(QString(), this, "lblMensaje");
  lblMensaje->setWordWrap(true);
  lbRubro4 = Rotulos[10];
  lbRubro4->setObjectName(QStringLiteral("lbRubro_4"));
  PicLogo = Rotulo(QString(), this, "PicLogo");
  PicLogo->setFixedSize(2775 / kTwips, 2535 / kTwips);
  PicLogo->setAlignment(Qt::AlignCenter);
  PicLogo->setStyleSheet(QStringLiteral("QLabel { background: white; }"));

  ListView1 = new ui::ListView(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  const struct {
    const char* titulo;
    int ancho;
  } columnas[] = {{"Comencio", 2200}, {"Fecha", 1000}, {"Precio", 1300}, {"Cantidad Disponible", 1700}, {"Disponible", 1000},
                  {" URL", 3600}};
  for (const auto& c : columnas) ListView1->AgregaColumna(QString::fromLatin1(c.titulo), c.ancho);
  ListView1->setMinimumHeight(90);

  ChkBaseMaestra = new QCheckBox(QStringLiteral("Buscar en Base Maestra"), this);
  ChkBaseMaestra->setObjectName(QStringLiteral("ChkBaseMaestra"));
  ChkBuscarImagen = new QCheckBox(QStringLiteral("Descargar imagen "), this);
  ChkBuscarImagen->setObjectName(QStringLiteral("ChkBuscarImagen"));
  ChkOrdenDP = new QCheckBox(QStringLiteral("Descripcion y precio"), this);
  ChkOrdenDP->setObjectName(QStringLiteral("ChkOrdenDP"));
  ChkControlPrecios = new QCheckBox(QStringLiteral("Modo control de precio. "), this);
  ChkControlPrecios->setObjectName(QStringLiteral("ChkControlPrecios"));
  ChkControlPrecios->setToolTip(QStringLiteral("solo pide codigo de barra"));
  ChkLimpiar = new QCheckBox(QStringLiteral("&Mantener valores al grabar"), this);
  ChkLimpiar->setObjectName(QStringLiteral("ChkLimpiar"));

  CmdMaestro = new QPushButton(QStringLiteral("Obtener de Base Maestra"), this);
  CmdMaestro->setObjectName(QStringLiteral("CmdMaestro"));
  CmdPegar = new QPushButton(QStringLiteral("PEGAR"), this);
  CmdPegar->setObjectName(QStringLiteral("CmdPegar"));
  CmdBuscar1 = new QPushButton(QStringLiteral("Buscar"), this);
  CmdBuscar1->setObjectName(QStringLiteral("CmdBuscar1"));
  CmdGoogle = new QPushButton(QStringLiteral("Google"), this);
  CmdGoogle->setObjectName(QStringLiteral("CmdGoogle"));
  CmdQuitar1 = new QPushButton(QStringLiteral("Quitar"), this);
  CmdQuitar1->setObjectName(QStringLiteral("CmdQuitar1"));

  UtilTql1 = new controls::UtilTql(this);
  UtilTql1->setObjectName(QStringLiteral("UtilTql1"));
  UtilTql1->setFixedSize(8295 / kTwips, 855 / kTwips);

  // ---- layout
  auto* campos = new QGridLayout;
  int fila = 0;
  // Puts a caption, its box and up to two extra widgets on one grid row, then moves on to the next
  // row. A single extra spans columns 2 and 3; with a second one each takes one column. Since fila
  // advances here, the order of the calls is the order on the screen.
  const auto linea = [&](int indice, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
    campos->addWidget(Rotulos[indice], fila, 0);
    campos->addWidget(TXTFIELDS[indice], fila, 1);
    if (extra) campos->addWidget(extra, fila, 2, 1, extra2 ? 1 : 2);
    if (extra2) campos->addWidget(extra2, fila, 3);
    ++fila;
  };
  linea(8, CmdMaestro);
  // Placed by hand because the description box spans three columns, which linea does not do;
  // fila++ in the second call closes the row.
  campos->addWidget(Rotulos[1], fila, 0);
  campos->addWidget(TXTFIELDS[1], fila++, 1, 1, 3);
  linea(9, Rotulo(QStringLiteral("%"), this), ChkFields[0]);
  linea(7);
  linea(10, Rotulo(QStringLiteral("%"), this));
  linea(0, ChkFields[1]);
  linea(2, lblPreciosIva);
  linea(3, TxtDesc[2]);
  linea(4, TxtDesc[0]);
  linea(5, TxtDesc[1]);
  linea(12, lblDesc[4]);
  linea(11);
  campos->addWidget(LblLista, fila++, 0, 1, 4);
  campos->addWidget(LblProceso, fila++, 0, 1, 4);
  for (int i : {3, 4, 5}) TXTFIELDS[i]->setFixedWidth(60);
  for (int i : {7, 9, 10, 2}) TXTFIELDS[i]->setFixedWidth(110);
  TXTFIELDS[8]->setMinimumWidth(190);

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(lblMensaje);
  derecha->addWidget(PicLogo, 0, Qt::AlignHCenter);
  auto* botones = new QHBoxLayout;
  for (QPushButton* b : {CmdPegar, CmdBuscar1, CmdGoogle, CmdQuitar1}) botones->addWidget(b);
  derecha->addLayout(botones);
  for (QCheckBox* c : {ChkBaseMaestra, ChkBuscarImagen, ChkOrdenDP, ChkControlPrecios, ChkLimpiar}) derecha->addWidget(c);
  derecha->addStretch();

  auto* medio = new QHBoxLayout;
  medio->addLayout(campos, 3);
  medio->addLayout(derecha, 1);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(UtilTql1);
  todo->addWidget(Label1);
  todo->addWidget(Label3);
  todo->addWidget(Label2);
  todo->addLayout(medio);
  todo->addWidget(Label5);
  todo->addWidget(ListView1, 1);
  todo->addWidget(Label4);
  campos->setColumnStretch(2, 1);
  // In pixels the minimum is 746 by 626, and the window opens 720 high.
  setMinimumSize(11190 / kTwips, 9390 / kTwips);
  resize(11190 / kTwips, 10800 / kTwips);

  QWidget* anterior = nullptr;
  // Chains the boxes pairwise, 8 to 1, 1 to 9 and so on, so that Tab follows the same path as
  // Enter.
  for (int i : kOrden) {
    if (anterior) setTabOrder(anterior, TXTFIELDS[i]);
    anterior = TXTFIELDS[i];
  }
  // Has to come after the last widget is created, since findChildren sees only those that exist
  // now. With the filter on every child, F2, F5, F7 and Escape work wherever the focus is in the
  // window.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  for (QPushButton* b : findChildren<QPushButton*>()) {
    // Push buttons in a QDialog are auto-default, so an Enter that reaches the dialog would press
    // one of them; here Enter is meant for moving between fields.
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(CmdMaestro, &QPushButton::clicked, this, [this] { CmdMaestro_Click(); });
  connect(CmdBuscar1, &QPushButton::clicked, this, [this] { CmdBuscar1_Click(); });
  connect(CmdQuitar1, &QPushButton::clicked, this, [this] { CmdQuitar1_Click(); });
  connect(CmdPegar, &QPushButton::clicked, this, [this] { CmdPegar_Click(); });
  connect(CmdGoogle, &QPushButton::clicked, this, [this] { CmdGoogle_Click(); });
  connect(UtilTql1, &controls::UtilTql::click, this, [this](const QString& tag) { UtilTql1_click(tag); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView1_DblClick(); });
  // The clicked signal is sent for the user's action and not for setChecked, so restoring the
  // option in Form_Load does not write it back. This option is kept in an INI file, while the four
  // below go to the database.
  connect(ChkLimpiar, &QCheckBox::clicked, this, [this] { GrabaLimpiar(); });
  for (QCheckBox* c : {ChkBaseMaestra, ChkBuscarImagen, ChkOrdenDP, ChkControlPrecios})
    connect(c, &QCheckBox::clicked, this, [this, c] {
      // The option is remembered for the user; a window without that store still works.
      data::IgnoraErrores([this, c] { ModGlobal::GuardaUltimosValoresDB(this, QString(), c->objectName()); });
    });
}

FrmArtAlta::~FrmArtAlta() = default;

QLineEdit* FrmArtAlta::Campo(const QString& dataField) const { return PorDataField(TXTFIELDS, dataField); }
QLineEdit* FrmArtAlta::Desc(const QString& dataField) const { return PorDataField(TxtDesc, dataField); }
QLabel* FrmArtAlta::Etiqueta(const QString& dataField) const { return PorDataField(lblDesc, dataField); }
QCheckBox* FrmArtAlta::Chk(const QString& dataField) const { return PorDataField(ChkFields, dataField); }

// Compares pointers only, so any object may be passed; -1 tells eventFilter that the event does
// not belong to one of the fields.
int FrmArtAlta::Indice(QObject* objeto) const {
  for (int i = 0; i < static_cast<int>(TXTFIELDS.size()); ++i)
    if (TXTFIELDS[i] == objeto) return i;
  return -1;
}

void FrmArtAlta::showEvent(QShowEvent* evento) {
  // Loading comes before the base class handles the event, so the first show already has its
  // content. Later shows skip it but still read the options again and return to the bar code.
  if (!cargado_) Form_Load();
  QDialog::showEvent(evento);
  Form_Activate();
  TXTFIELDS[8]->setFocus();
}

void FrmArtAlta::Form_Load() {
  // The flag makes a second call do nothing, whether it comes from showEvent or from a caller that
  // loaded the form beforehand.
  if (cargado_) return;
  cargado_ = true;
  if (DesdeConsulta) Label1->setVisible(false);
  Inicializa();
  UtilTql1->ClearItems();
  UtilTql1->AddItem(QStringLiteral("CONSULTAR"), QStringLiteral("Consultar"), QStringLiteral("F5 Consultar"));
  UtilTql1->AddItem(QStringLiteral("CANCELAR"), QStringLiteral("Cancelar"), QStringLiteral("ESC Cancelar"));
  UtilTql1->AddItem(QStringLiteral("GRABAR"), QStringLiteral("Grabar"), QStringLiteral("F2 Grabar"));
  RutaImagenes = vb::Trim(ModGlobal::Cfg(QStringLiteral("RutaImagenes")));
  // A starting value only: checked when the WSArticulos setting is not blank. Form_Activate runs
  // afterwards and may replace it with the user's stored choice.
  ChkBaseMaestra->setChecked(!vb::Trim(ModGlobal::Cfg(QStringLiteral("WSArticulos"))).isEmpty());
  // A missing entry gives "0" and text that is not a number converts to 0, so both leave the box
  // unchecked; "1" checks it.
  ChkLimpiar->setChecked(util::LeeIni(QStringLiteral("KV000pr.INI"), SeccionLimpiar(), QStringLiteral("Valor"),
                                      QStringLiteral("0"))
                             .trimmed()
                             .toInt() != 0);
  // The qualified name is needed because the member LargoCodigo hides the free function of the
  // same name inside the class.
  LargoCodigo = articles::LargoCodigo(ModGlobal::Cfg(QStringLiteral("TIPOEAN")));
  // Colours and fonts only: a window without them still works.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
}

void FrmArtAlta::Form_Activate() {
  // Each option as the user left it; one that cannot be read keeps its state.
  for (QCheckBox* c : {ChkBuscarImagen, ChkBaseMaestra, ChkOrdenDP, ChkControlPrecios})
    data::IgnoraErrores([this, c] { ModGlobal::RecuperaUltimosValoresDB(this, QString(), c->objectName()); });
}

void FrmArtAlta::GrabaValores() {
  // The options for the next time; the window closes all the same.
  data::IgnoraErrores([this] {
    for (QCheckBox* c : {ChkBuscarImagen, ChkBaseMaestra, ChkOrdenDP, ChkControlPrecios})
      ModGlobal::GuardaUltimosValoresDB(this, QString(), c->objectName());
  });
  // Kept outside the guarded block above, so a failed save to the database does not stop the INI
  // file from being written.
  GrabaLimpiar();
}

// Form_Load and GrabaLimpiar both take the section name from here; building it differently in one
// of them would lose the stored choice.
QString FrmArtAlta::SeccionLimpiar() const {
  return ModGlobal::Estado().ClavePCUsuario + QStringLiteral("LimpiarPantallaDeArticulos");
}

void FrmArtAlta::GrabaLimpiar() {
  // The workstation's choice for the next time; a file that cannot be written changes nothing now.
  data::IgnoraErrores([this] {
    util::GrabaIni(QStringLiteral("KV000pr.INI"), SeccionLimpiar(), QStringLiteral("Valor"),
                   ChkLimpiar->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  });
}

void FrmArtAlta::closeEvent(QCloseEvent* evento) {
  // Closed from its title bar: no command runs, what the saves gave back stands.
  GrabaValores();
  // The base closeEvent is not called: it would call reject(), which is overridden here to run the
  // cancel command.
  evento->accept();
  // The dialog's result follows pAceptar, so closing from the title bar can still report Accepted.
  done(pAceptar ? QDialog::Accepted : QDialog::Rejected);
}

// Qt's own ways of rejecting a dialog end in the same command as Escape and the toolbar's cancel
// button.
void FrmArtAlta::reject() { cmdCancelar_Click(); }

// Returns true when the key was a command, which tells eventFilter to stop the event there;
// otherwise the focused widget gets it.
bool FrmArtAlta::Tecla(int tecla) {
  switch (tecla) {
    case Qt::Key_F2: CmdAlta_Click(); return true;
    case Qt::Key_Escape: cmdCancelar_Click(); return true;
    case Qt::Key_F7: CmdMaestro_Click(); return true;
    case Qt::Key_F5: Consultar(); return true;
    default: return false;
  }
}

// Handles Enter in a field: checks it, marks it as checked so that the coming loss of focus does
// not check it again, and then picks the next field. With HayError set the focus stays where it
// is.
void FrmArtAlta::SaleDelCampo(QLineEdit* campo) {
  const int i = Indice(campo);
  CampoValida(campo);
  if (i >= 0) validado_[i] = true;
  if (HayError) return;
  // With this option on, the description leads straight to the price and passes over fields 9, 7,
  // 10 and 0.
  if (i == 1 && ChkOrdenDP->isChecked()) {
    TXTFIELDS[2]->setFocus();
    return;
  }
  // Enter goes on with the next field on the screen.
  const int n = static_cast<int>(std::size(kOrden));
  // Finds the field's place in the Enter order. A field that is not listed there ends with pos
  // equal to n, and the focus does not move.
  int pos = 0;
  while (pos < n && kOrden[pos] != i) ++pos;
  if (pos == n) return;
  if (QApplication::focusWidget() != campo) return;  // the check moved the focus itself
  // Walks the order in a circle and takes the first visible, enabled field. From field 11, at
  // position 11 of 12, k = 1 gives (11 + 1) % 12 = 0, which is field 8 again.
  for (int k = 1; k <= n; ++k) {
    QLineEdit* siguiente = TXTFIELDS[kOrden[(pos + k) % n]];
    if (siguiente->isVisible() && siguiente->isEnabled()) {
      siguiente->setFocus();
      return;
    }
  }
}

// Sees the events of every child before the child does. Commands and Enter in a field are stopped
// here by returning true; focus events are only observed and go on to the widget, which still
// needs them.
bool FrmArtAlta::eventFilter(QObject* objeto, QEvent* evento) {
  const int i = Indice(objeto);
  switch (evento->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(evento);
      // Combinations with Ctrl or Alt are left to the widgets, so copy and paste keep working;
      // Shift is not excluded.
      if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
      if (Tecla(k->key())) return true;
      // Applies to the TXTFIELDS boxes only. Enter in a description box or in the list has an
      // index of -1 and goes on to that widget.
      if (i >= 0 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
        SaleDelCampo(TXTFIELDS[i]);
        return true;
      }
      break;
    }
    case QEvent::FocusIn:
      if (i >= 0) {
        CampoActual = i;
        TXTFIELDS[i]->setStyleSheet(QStringLiteral("QLineEdit { background: #00FFFF; color: black; }"));
        TXTFIELDS[i]->selectAll();
        // Every entry opens a new visit, so a field that passed earlier is checked again when it
        // is left.
        validado_[i] = false;
        // In price control mode the other fields hand the focus back to the bar code. After Enter
        // on field 8 the focus goes to field 1 and returns at once, with the code selected, so the
        // next one typed replaces it.
        if (ChkControlPrecios->isChecked() && i != 8) TXTFIELDS[8]->setFocus();
      }
      break;
    case QEvent::FocusOut:
      if (i >= 0) {
        TXTFIELDS[i]->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
        // Leaving a field by other means than Enter checks it once, without holding the focus.
        if (!validado_[i] && i != 1 && !validando_ && isVisible()) {
          // Marked before the check runs, because the check may move the focus and bring another
          // FocusOut for this same field. The description, field 1, is left out of this path and
          // is checked on Enter only.
          validado_[i] = true;
          CampoValida(TXTFIELDS[i]);
        }
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(objeto, evento);
}

// The tags are those given to AddItem in Form_Load, compared without regard to letter case; an
// unknown tag does nothing.
void FrmArtAlta::UtilTql1_click(const QString& tag) {
  if (vb::Igual(tag, "CONSULTAR")) Consultar();
  else if (vb::Igual(tag, "GRABAR")) CmdAlta_Click();
  else if (vb::Igual(tag, "CANCELAR")) cmdCancelar_Click();
}

void FrmArtAlta::CmdMaestro_Click() {
  // The bar code is the key of the search, so it is kept aside and put back after Inicializa has
  // reset the form.
  const QString barra = TXTFIELDS[8]->text();
  Inicializa();
  TXTFIELDS[8]->setText(barra);
  // Set before the check, so that a loss of focus during it does not start a second one for the
  // same code.
  validado_[8] = true;
  CampoValida(TXTFIELDS[8]);
}

void FrmArtAlta::CmdBuscar1_Click() {
  ui::DialogoArchivo d;
  d.Filter = QStringLiteral("Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico");
  d.DialogTitle = QStringLiteral("Buscar Archivos");
  const QString archivo = vb::Trim(ui::Operador::Actual().ShowOpen(d));
  // A blank name means that no file was chosen; the current picture and its path stay as they
  // were.
  if (archivo.isEmpty()) return;
  Campo(QStringLiteral("RutaImagen"))->setText(archivo);
  AsignarFoto(archivo);
}

void FrmArtAlta::CmdQuitar1_Click() {
  LimpiaImagen();
  Campo(QStringLiteral("RutaImagen"))->clear();
}

// Runs in three steps that share imagen and archivo by reference: read the clipboard, write a JPG,
// show it. The path goes into the field only in the last step, once the file exists.
void FrmArtAlta::CmdPegar_Click() {
  QImage imagen;
  QString archivo;
  // A failed step goes to the common error dialog: Retry runs it again (the clipboard read
  // anew), Ignore goes on with the next one, Abort leaves the command.
  ModGlobal::CorrerRutina(
      QStringLiteral("CmdPegar_Click"),
      {[&] {
         imagen = QApplication::clipboard()->image();
         if (imagen.isNull()) throw vb::VbError(kSinImagenPortapapeles, QStringLiteral("No hay una imagen en el portapapeles"));
         return true;
       },
       [&] {
         // The pasted picture waits in the images folder of the workstation's data until the save.
         const QString carpeta =
             Rt_ImgThumbs::RutaAbsolutaImagen(RutaImagenes.isEmpty() ? QStringLiteral("Imagenes\\") : RutaImagenes);
         Rt_ImgThumbs::CreaCarpeta(carpeta);
         // The name is added directly to carpeta, which therefore has to end with a separator.
         // Since the name comes from the article code, as in TMP_123.jpg for code 123, a second
         // paste for the same code replaces the first.
         archivo = carpeta + QStringLiteral("TMP_") + Rt_ImgThumbs::QuitaExtensionImagen(vb::Trim(TXTFIELDS[0]->text())) +
                   QStringLiteral(".jpg");
         // The picture is tested again because Ignore after a failed clipboard read arrives here
         // with an empty one.
         if (imagen.isNull() || !imagen.save(archivo, "JPG"))
           throw vb::VbError(kImagenNoGuardada, QStringLiteral("No se pudo guardar la imagen en ") + archivo);
         return true;
       },
       [&] {
         // After an ignored write error there may be no file; the step then ends without changing
         // the path or the picture shown.
         if (!QFileInfo::exists(archivo)) return false;
         Campo(QStringLiteral("RutaImagen"))->setText(archivo);
         imglogo.load(archivo);
         imglogoRuta = archivo;
         Escalar_Imagen();
         return true;
       }});
}

void FrmArtAlta::CmdGoogle_Click() {
  QString buscador = vb::Trim(ModGlobal::Cfg(QStringLiteral("URL_BUSCADOR_WEB")));
  if (buscador.isEmpty()) buscador = QStringLiteral("https://www.google.com");
  while (buscador.endsWith(QLatin1Char('/'))) buscador.chop(1);
  QUrl url(buscador + QStringLiteral("/search"));
  // The search address comes from a setting, so anything that is not http or https is dropped
  // without a message. QUrl gives the scheme in lower case, so the capitals used in the setting do
  // not matter.
  if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return;
  QUrlQuery q;
  // "leche entera" is sent as "leche+entera"; QUrlQuery leaves the plus sign as it is, and the
  // search page reads it as a space.
  q.addQueryItem(QStringLiteral("q"), vb::Trim(TXTFIELDS[1]->text()).replace(QLatin1Char(' '), QLatin1Char('+')));
  url.setQuery(q);
  shell::Services::Actual().opener().Open(url);
}

void FrmArtAlta::ListView1_DblClick() {
  const int fila = ListView1->FilaSeleccionada();
  // Valid rows start at 1, so 0 or less means that nothing is selected.
  if (fila <= 0) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe seleccionar un item para abrir. Verifiquelo y vuelva a intentarlo"),
                                  ui::vbCritical, QStringLiteral("Aviso al operador"));
    return;
  }
  // Sub-item 5 is the sixth column, the URL one, counting the first column as 0. StrictMode makes
  // a malformed address invalid instead of having QUrl repair it, so it ends in the message below.
  const QUrl url(vb::Trim(ListView1->SubItem(fila, 5)), QUrl::StrictMode);
  // Only web addresses of the offer are opened, nothing the answer could make run.
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
    ui::Operador::Actual().MsgBox(QStringLiteral("La direccion de la oferta no es una direccion web"), ui::vbExclamation,
                                  QStringLiteral("Aviso al operador"));
    return;
  }
  shell::Services::Actual().opener().Open(url);
}

}  // namespace articles
