/*
 * Shows and edits the serial port, scale and weighing tolerance settings in a modal dialog built
 * entirely in code. Mostrar builds the window, fills it from two stores (LeePesaje for port and
 * scale values, ModGlobal::Cfg for the tolerances) and shows it; accepting writes back under the
 * same keys, and accepting and cancelling both end in Cierra. The radio buttons copy their choice
 * into members through their toggled signals, and cmdOK_Click saves those members. An event filter
 * on the child widgets handles the shortcut keys and keeps the current table box in actual_ for
 * the search. CampoValida answers through ErrorValidacion, to be read straight after the call, and
 * EsAdmin decides whether the weight limits are saved.
 */
#include "articles/widgets/frmProps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "articles/widgets/FrmPesaje.h"
#include "common/forms/ParametrosForm.h"
#include "common/forms/widgets/ControlesQt.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/FilaUsuario.h"
#include "data/Pasos.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Teclas.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Usuarios.h"
#include "session/widgets/Frm_LoginV.h"

namespace articles {

namespace {

const QString kAvisoOperador = QStringLiteral("Aviso al operador...");

// The object name is set on every box made here. A largo of 0 leaves Qt's own length limit in
// place; a positive one caps the typing, as with the 4 characters of the family codes and
// percentages.
QLineEdit* Caja(QWidget* padre, const QString& nombre, int largo = 0) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  if (largo > 0) c->setMaxLength(largo);
  return c;
}

// Qt::MatchFixedString compares the whole text without regard to case. A text that is not in the
// list gives index -1, which leaves the combo with nothing selected instead of falling back to the
// first entry.
void Selecciona(QComboBox* lista, const QString& texto) {
  lista->setCurrentIndex(lista->findText(vb::Trim(texto), Qt::MatchFixedString));
}

// Text that is not a number, or a number outside the 16-bit range, becomes 0 rather than being
// clipped: "abc" and "40000" both give 0. Halves round away from zero, so 2.5 gives 3. The range
// is tested before the cast because a larger value would not fit the type.
std::int16_t Entero16(const QString& t) {
  const double n = util::EsNumero(t) ? util::TextoANumero(t) : 0;
  return (n < -32768 || n > 32767) ? 0 : static_cast<std::int16_t>(std::lround(n));
}

}  // namespace

// Only builds the controls and connects them; the stored values come later from Form_Load. The
// widgets belong to their Qt parents, so nothing here is deleted by hand. The event filter is
// installed after the last control is made, because findChildren only finds widgets that already
// exist: a control added below that loop would miss the shortcut keys.
frmProps::frmProps(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmProps"));
  setWindowTitle(QStringLiteral("Propiedades de CommPort"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);
  Label6 = new QLabel(QStringLiteral("Para realizar cambios debe tener atributos de Administrador"), this);
  Label6->setObjectName(QStringLiteral("Label6"));
  lblusuario = new QLabel(QStringLiteral("<u>Click aqui para cambiar de usuario</u>"), this);
  lblusuario->setObjectName(QStringLiteral("lblusuario"));
  lblusuario->setStyleSheet(QStringLiteral("color: blue"));
  lblusuario->setCursor(Qt::PointingHandCursor);
  auto* arriba = new QHBoxLayout();
  arriba->addWidget(Label6);
  arriba->addStretch();
  arriba->addWidget(lblusuario);
  v->addLayout(arriba);

  auto* medio = new QHBoxLayout();
  // The port frame inside the tab strip.
  tabSettings = new QTabWidget(this);
  tabSettings->setObjectName(QStringLiteral("tabSettings"));
  // Made without a parent because addTab, further down, hands it to the tab widget, which then
  // owns it.
  auto* puerto = new QWidget();
  auto* gp = new QGridLayout(puerto);
  cboPort = new QComboBox(puerto);
  cboPort->setObjectName(QStringLiteral("cboPort"));
  gp->addWidget(new QLabel(QStringLiteral("Puerto:"), puerto), 0, 0);
  gp->addWidget(cboPort, 0, 1);
  auto* velocidad = new QGroupBox(QStringLiteral("Velocidad máxima"), puerto);
  auto* lv = new QVBoxLayout(velocidad);
  cboSpeed = new QComboBox(velocidad);
  cboSpeed->setObjectName(QStringLiteral("cboSpeed"));
  lv->addWidget(cboSpeed);
  gp->addWidget(velocidad, 1, 0, 1, 2);
  auto* pref = new QGroupBox(QStringLiteral("Preferencias de la conexión"), puerto);
  auto* lp = new QGridLayout(pref);
  cboDataBits = new QComboBox(pref);
  cboDataBits->setObjectName(QStringLiteral("cboDataBits"));
  cboParity = new QComboBox(pref);
  cboParity->setObjectName(QStringLiteral("cboParity"));
  cboStopBits = new QComboBox(pref);
  cboStopBits->setObjectName(QStringLiteral("cboStopBits"));
  lp->addWidget(new QLabel(QStringLiteral("Bits de datos:"), pref), 0, 0);
  lp->addWidget(cboDataBits, 0, 1);
  lp->addWidget(new QLabel(QStringLiteral("Paridad:"), pref), 1, 0);
  lp->addWidget(cboParity, 1, 1);
  lp->addWidget(new QLabel(QStringLiteral("Bits de parada:"), pref), 2, 0);
  lp->addWidget(cboStopBits, 2, 1);
  gp->addWidget(pref, 2, 0, 1, 2);
  auto* eco = new QGroupBox(QStringLiteral("&Eco"), puerto);
  auto* le = new QVBoxLayout(eco);
  const char* ecos[] = {"Desactivado", "Activado"};
  for (int i = 0; i < 2; ++i) {
    // Radio buttons exclude each other among those with the same parent, so each set needs its own
    // group box. Put under one parent, choosing an echo option would clear the flow control.
    optEcho[i] = new QRadioButton(QString::fromLatin1(ecos[i]), eco);
    optEcho[i]->setObjectName(QStringLiteral("optEcho") + QString::number(i));
    le->addWidget(optEcho[i]);
    connect(optEcho[i], &QRadioButton::toggled, this, [this, i](bool on) {
      // toggled also fires for the button being switched off; without the test on "on", that
      // signal could overwrite the new choice with the old one. The flow and model buttons below
      // follow the same pattern.
      if (on) iTempEcho = i == 1;
    });
  }
  gp->addWidget(eco, 3, 0);
  auto* flujo = new QGroupBox(QStringLiteral("Control de &flujo"), puerto);
  auto* lf = new QVBoxLayout(flujo);
  const char* flujos[] = {"Ninguno", "Xon/Xoff", "RTS", "Xon/RTS"};
  for (int i = 0; i < 4; ++i) {
    optFlow[i] = new QRadioButton(QString::fromLatin1(flujos[i]), flujo);
    optFlow[i]->setObjectName(QStringLiteral("optFlow") + QString::number(i));
    lf->addWidget(optFlow[i]);
    connect(optFlow[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) iFlow = static_cast<std::int16_t>(i);
    });
  }
  gp->addWidget(flujo, 3, 1);
  tabSettings->addTab(puerto, QStringLiteral("Propiedades"));
  medio->addWidget(tabSettings);

  auto* derecha = new QVBoxLayout();
  auto* modelo = new QGroupBox(QStringLiteral("MODELO DE BALANZA"), this);
  auto* lm = new QHBoxLayout(modelo);
  const char* modelos[] = {"Generico", "KRETZ"};
  for (int i = 0; i < 2; ++i) {
    OptTipoBalanza[i] = new QRadioButton(QString::fromLatin1(modelos[i]), modelo);
    OptTipoBalanza[i]->setObjectName(QStringLiteral("OptTipoBalanza") + QString::number(i));
    lm->addWidget(OptTipoBalanza[i]);
    connect(OptTipoBalanza[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) iModelo = static_cast<std::int16_t>(i);
    });
  }
  derecha->addWidget(modelo);
  ChkBalanza = new QCheckBox(QStringLiteral("Usa Balanza"), this);
  ChkBalanza->setObjectName(QStringLiteral("ChkBalanza"));
  Chkautomatica = new QCheckBox(QStringLiteral("Lectura automatica"), this);
  Chkautomatica->setObjectName(QStringLiteral("Chkautomatica"));
  TxtSegundos = Caja(this, QStringLiteral("TxtSegundos"));
  // Stands until Form_Load replaces it, and stays if that loading step fails. The "0" of
  // TxtCanasto works the same way.
  TxtSegundos->setText(QStringLiteral("1"));
  TxtSegundos->setToolTip(QStringLiteral("Segundos para lecura automatica"));
  ChkImprimir = new QCheckBox(QStringLiteral("Imprimir etiqueta"), this);
  ChkImprimir->setObjectName(QStringLiteral("ChkImprimir"));
  ChkPideCanasto = new QCheckBox(QStringLiteral("Pide canastos o bandejas  -  Ingrese el peso en gramos"), this);
  ChkPideCanasto->setObjectName(QStringLiteral("ChkPideCanasto"));
  TxtCanasto = Caja(this, QStringLiteral("TxtCanasto"));
  TxtCanasto->setText(QStringLiteral("0"));
  TxtCanasto->setToolTip(QStringLiteral("Peso en Gramos para bandeja"));
  derecha->addWidget(ChkBalanza);
  derecha->addWidget(Chkautomatica);
  auto* seg = new QHBoxLayout();
  seg->addWidget(new QLabel(QStringLiteral("Segundos para lectura automatica"), this));
  seg->addWidget(TxtSegundos);
  derecha->addLayout(seg);
  derecha->addWidget(ChkImprimir);
  derecha->addWidget(ChkPideCanasto);
  derecha->addWidget(TxtCanasto);

  auto* tol = new QGroupBox(QStringLiteral("Limites de tolerancia en Pesajes"), this);
  auto* lt = new QGridLayout(tol);
  TxtTol_DifKG = Caja(tol, QStringLiteral("TxtTol_DifKG"), 4);
  lt->addWidget(TxtTol_DifKG, 0, 0);
  lt->addWidget(new QLabel(QStringLiteral("%"), tol), 0, 1);
  auto* exc = new QGroupBox(QStringLiteral("Excepciones por familia"), tol);
  auto* lx = new QGridLayout(exc);
  // Each row pairs box n, the family code, with box n + 6, its percentage. For n = 2 the code box
  // and its label both carry the DataField "Fam3" and box 8 carries "Tol_DifKG3". CampoValida
  // picks its check by the start of these names and finds the label by the equal name, so they
  // must stay in step.
  for (int n = 0; n < 6; ++n) {
    TXTFIELDS[n] = Caja(exc, QStringLiteral("TXTFIELDS_") + QString::number(n), 4);
    TXTFIELDS[n]->setProperty("DataField", QStringLiteral("Fam") + QString::number(n + 1));
    TXTFIELDS[n]->setProperty("Tag", QStringLiteral("v_ta_familias"));
    lblDesc[n] = new QLabel(exc);
    lblDesc[n]->setObjectName(QStringLiteral("lblDesc_") + QString::number(n));
    lblDesc[n]->setProperty("DataField", QStringLiteral("Fam") + QString::number(n + 1));
    lblDesc[n]->setMinimumWidth(140);
    TXTFIELDS[n + 6] = Caja(exc, QStringLiteral("TXTFIELDS_") + QString::number(n + 6), 4);
    TXTFIELDS[n + 6]->setProperty("DataField", QStringLiteral("Tol_DifKG") + QString::number(n + 1));
    TXTFIELDS[n + 6]->setProperty("Tag", QStringLiteral(" "));
    lx->addWidget(TXTFIELDS[n], n, 0);
    lx->addWidget(lblDesc[n], n, 1);
    lx->addWidget(TXTFIELDS[n + 6], n, 2);
    lx->addWidget(new QLabel(QStringLiteral("%"), exc), n, 3);
  }
  lt->addWidget(exc, 1, 0, 1, 2);
  auto* explica = new QLabel(QStringLiteral("El peso del producto puede variar hasta el Porcentaje indicado, solo el "
                                            "administrador podrá pesar por debajo de dicho porcentaje !"),
                             tol);
  explica->setObjectName(QStringLiteral("lblcampos200"));
  explica->setWordWrap(true);
  lt->addWidget(explica, 2, 0, 1, 2);
  derecha->addWidget(tol);
  medio->addLayout(derecha);
  v->addLayout(medio);

  auto* pie = new QHBoxLayout();
  cmdOK = new QPushButton(QStringLiteral("&Aceptar"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  CmdConsultar = new QPushButton(QStringLiteral("Consultar"), this);
  CmdConsultar->setObjectName(QStringLiteral("CmdConsultar"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  pie->addStretch();
  for (QPushButton* b : {cmdOK, CmdConsultar, cmdCancel}) {
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
    // would then press one of them. Enter has to stay free for validating the box and moving on.
    b->setAutoDefault(false);
    pie->addWidget(b);
  }
  v->addLayout(pie);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
  // The window sees every key first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// The window lives on the stack, so each call starts from a new one with freshly loaded values,
// and it is gone once the modal call returns. Form_Load has to run before showing, since the
// constructor loads nothing.
void frmProps::Mostrar() {
  frmProps ventana;
  ventana.Form_Load();
  ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("frmProps"));
}

void frmProps::Form_Load() {
  // Loading runs in skip-on-failure mode: a step that fails is skipped.
  data::IgnoraErrores([&] { LoadPropertySettings(); });
  data::IgnoraErrores([&] { ChkBalanza->setChecked(EsSi(LeePesaje(QStringLiteral("USABALANZA"), QStringLiteral("NO")))); });
  data::IgnoraErrores([&] {
    Chkautomatica->setChecked(EsSi(LeePesaje(QStringLiteral("USABALANZAAUTOMATICA"), QStringLiteral("NO"))));
  });
  data::IgnoraErrores([&] { ChkPideCanasto->setChecked(EsSi(LeePesaje(QStringLiteral("PIDECANASTO"), QStringLiteral("NO")))); });
  data::IgnoraErrores([&] { ChkImprimir->setChecked(EsSi(LeePesaje(QStringLiteral("IMPRIMEETIQUETA"), QStringLiteral("NO")))); });
  data::IgnoraErrores([&] {
    // Only 1 to 9 seconds are accepted. Anything else shows as 1: "12" is out of range, and a text
    // that is not a number arrives from Entero16 as 0.
    const std::int16_t s = Entero16(LeePesaje(QStringLiteral("USABALANZASEGUNDOS"), QStringLiteral("1")));
    TxtSegundos->setText(s < 1 || s > 9 ? QStringLiteral("1") : QString::number(s));
  });
  data::IgnoraErrores([&] { TxtCanasto->setText(QString::number(Entero16(LeePesaje(QStringLiteral("PESOCANASTO"), QStringLiteral("0"))))); });
  data::IgnoraErrores([&] { TxtTol_DifKG->setText(vb::Trim(ModGlobal::Cfg(QStringLiteral("TxtTol_DifKG")))); });
  for (int n = 0; n < 6; ++n) {
    data::IgnoraErrores([&] {
      // The keys have a blank before the row number, "DifKG_FAM 3" and "DifKG 3" for the third
      // row. GrabaBalanza builds them the same way, and a change on one side alone would lose the
      // stored values.
      TXTFIELDS[n]->setText(vb::Trim(ModGlobal::Cfg(QStringLiteral("DifKG_FAM ") + QString::number(n + 1))));
      // Called here for its side effect: it looks up the stored family and writes the description
      // into the row's label. A stored code that no longer exists therefore brings up the error
      // message while the window is still loading.
      CampoValida(TXTFIELDS[n]);
    });
    data::IgnoraErrores([&] { TXTFIELDS[n + 6]->setText(vb::Trim(ModGlobal::Cfg(QStringLiteral("DifKG ") + QString::number(n + 1)))); });
  }
  // Starts from the right of the session's main connection; lblusuario_Click can replace it later.
  // Without the right the window still opens and can be edited, and cmdOK_Click applies the
  // restriction when saving.
  EsAdmin = maestros::Principal().gEsAdmin;
  if (!EsAdmin)
    ui::Operador::Actual().MsgBox(QStringLiteral("Estos cambios solo puede ser realizado por un usuario Administrador"),
                                  ui::vbInformation, QStringLiteral("Atencion"));
  data::IgnoraErrores([&] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
}

// Fills the lists first and then selects the stored values in them, since a selection needs its
// entry to be there. Clearing each list beforehand keeps a second call from doubling the entries.
void frmProps::LoadPropertySettings() {
  const int puerto = static_cast<int>(std::lround(util::TextoANumero(LeePesaje(QStringLiteral("CommPort"), QStringLiteral("1")))));
  cboPort->clear();
  for (int i = 1; i <= 16; ++i) cboPort->addItem(QStringLiteral("COM") + QString::number(i));
  cboSpeed->clear();
  for (const char* s : {"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "56000",
                        "57600", "115200", "128000", "256000"})
    cboSpeed->addItem(QString::fromLatin1(s));
  cboDataBits->clear();
  for (const char* s : {"4", "5", "6", "7", "8"}) cboDataBits->addItem(QString::fromLatin1(s));
  cboParity->clear();
  for (const char* s : {"Even", "Odd", "None", "Mark", "Space"}) cboParity->addItem(QString::fromLatin1(s));
  cboStopBits->clear();
  for (const char* s : {"1", "1.5", "2"}) cboStopBits->addItem(QString::fromLatin1(s));
  const QString settings = LeePesaje(QStringLiteral("Settings"), QStringLiteral("9600,n,8,1"));
  const int L = static_cast<int>(settings.size());
  // O is the extra width of stop bits written with a decimal point: 0 for "1" or "2", 2 for "1.5".
  // Taking it off the length lets the same offsets serve both forms.
  const int O = settings.contains(QLatin1Char('.')) ? 2 : 0;
  // The text is taken apart from its right end, because only the speed in front varies freely in
  // width. With "9600,n,8,1", L is 10 and O is 0: the first 4 characters give the speed, index 5
  // the parity and index 7 the data bits. With "9600,n,8,1.5", L is 12 and O is 2, which leads to
  // the same positions, and the last 3 characters give the stop bits.
  Selecciona(cboSpeed, settings.left(L - O - 6));
  // Positions counted from 1, as the stored text's layout counts them.
  Selecciona(cboDataBits, settings.mid(L - O - 3, 1));
  Selecciona(cboStopBits, settings.right(O + 1));
  // QString::at needs a valid index, so a text that is too short gives a null character instead.
  // That is not found in the letters below, and the parity stays unselected.
  const QChar paridad = L - O - 5 >= 0 ? settings.at(L - O - 5).toLower() : QChar();
  // The letters stand in the order of the cboParity entries, so the position found is also the
  // combo index: "n" is at 2, which is "None". Reordering one requires reordering the other.
  const QString letras = QStringLiteral("eonms");
  cboParity->setCurrentIndex(static_cast<int>(letras.indexOf(paridad)));
  Selecciona(cboPort, QStringLiteral("COM") + QString::number(puerto));
  const int flujo = util::TextoAEntero(LeePesaje(QStringLiteral("Handshaking"), QStringLiteral("0")));
  // Checking the button fires toggled, and that is what puts the loaded value into iFlow. A stored
  // number outside 0 to 3 checks no button and leaves iFlow as it was. The scale model below
  // reaches iModelo the same way.
  if (flujo >= 0 && flujo < 4) optFlow[flujo]->setChecked(true);
  optEcho[0]->setChecked(true);
  const int modelo = util::TextoAEntero(LeePesaje(QStringLiteral("MODELO"), QStringLiteral("0")));
  if (modelo >= 0 && modelo < 2) OptTipoBalanza[modelo]->setChecked(true);
}

// The port and scale settings are saved for every user, while weights and tolerances go through
// GrabaBalanza for an administrator only. Most values are separate steps, so one failed write does
// not hold back the others, and the window closes in either case.
void frmProps::cmdOK_Click() {
  const auto si = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("SI") : QStringLiteral("NO"); };
  // Accepting runs in skip-on-failure mode.
  data::IgnoraErrores([&] {
    // Writes the layout that LoadPropertySettings cuts up by position, for example "9600,N,8,1".
    // The parity is shortened to one letter because that reading counts on single characters for
    // parity and data bits; the capital does no harm, as the loading turns it to lower case.
    GrabaPesaje(QStringLiteral("Settings"), vb::Trim(cboSpeed->currentText()) + QLatin1Char(',') +
                                                vb::Trim(cboParity->currentText()).left(1) + QLatin1Char(',') +
                                                vb::Trim(cboDataBits->currentText()) + QLatin1Char(',') +
                                                vb::Trim(cboStopBits->currentText()));
  });
  // The list starts at COM1, so the index plus one is the port number: COM3 is index 2 and is
  // stored as "3".
  data::IgnoraErrores([&] { GrabaPesaje(QStringLiteral("CommPort"), QString::number(cboPort->currentIndex() + 1)); });
  data::IgnoraErrores([&] { GrabaPesaje(QStringLiteral("Handshaking"), QStringLiteral(" ") + QString::number(iFlow)); });
  data::IgnoraErrores([&] { GrabaPesaje(QStringLiteral("Echo"), iTempEcho ? QStringLiteral("True") : QStringLiteral("False")); });
  data::IgnoraErrores([&] { GrabaPesaje(QStringLiteral("USABALANZA"), si(ChkBalanza)); });
  data::IgnoraErrores([&] { GrabaPesaje(QStringLiteral("USABALANZAAUTOMATICA"), si(Chkautomatica)); });
  data::IgnoraErrores([&] { GrabaPesaje(QStringLiteral("IMPRIMEETIQUETA"), si(ChkImprimir)); });
  data::IgnoraErrores([&] { GrabaPesaje(QStringLiteral("MODELO"), QString::number(iModelo)); });
  if (EsAdmin) {
    // All of GrabaBalanza is one step: an error in the middle skips its remaining values, while
    // those already written stay.
    data::IgnoraErrores([&] { GrabaBalanza(); });
  } else {
    ui::Operador::Actual().MsgBox(QStringLiteral("Las configuraciones de Peso y limites se graba solo como administrador "));
  }
  Cierra(QDialog::Accepted);
}

// Must only be called when EsAdmin is set; it does not test that itself. The weight options go to
// the same store as the port settings and the tolerances to the general configuration, where the
// cfg helper trims each value first.
void frmProps::GrabaBalanza() {
  const auto cfg = [](const QString& clave, const QString& valor) { ModGlobal::GrabaCfg(clave, vb::Variant(vb::Trim(valor))); };
  GrabaPesaje(QStringLiteral("PIDECANASTO"), ChkPideCanasto->isChecked() ? QStringLiteral("SI") : QStringLiteral("NO"));
  GrabaPesaje(QStringLiteral("PESOCANASTO"), TxtCanasto->text());
  GrabaPesaje(QStringLiteral("USABALANZASEGUNDOS"), TxtSegundos->text());
  cfg(QStringLiteral("TxtTol_DifKG"), TxtTol_DifKG->text());
  for (int n = 0; n < 6; ++n) {
    cfg(QStringLiteral("DifKG_FAM ") + QString::number(n + 1), TXTFIELDS[n]->text());
    cfg(QStringLiteral("DifKG ") + QString::number(n + 1), TXTFIELDS[n + 6]->text());
  }
}

void frmProps::cmdCancel_Click() { Cierra(QDialog::Rejected); }

// Qt calls this when the dialog is closed by its title bar button. Sending it through
// cmdCancel_Click makes that way out pass through Cierra as well, so the window's values are also
// stored then.
void frmProps::reject() { cmdCancel_Click(); }

// Common end of accepting and cancelling, so the parameter file is written even after a cancel;
// the settings themselves are saved by cmdOK_Click alone. done() does not call reject(), so there
// is no loop between the two.
void frmProps::Cierra(int resultado) {
  // The window's values into its parameter file; a file that cannot be written is skipped.
  data::IgnoraErrores([&] {
    forms::VentanaQt v(this);
    ModGlobal::GuardaParametrosForm(v, QString());
  });
  hide();
  done(resultado);
}

// Works on the last table box that had the focus or a mouse press, since clicking the button has
// by then moved the focus away. With no such box yet, or one without a Tag, nothing happens.
void frmProps::CmdConsultar_Click() {
  if (!actual_ || util::TagDe(actual_).isEmpty()) return;
  // Case is ignored because the constructor writes the tag in lower case.
  if (util::TagDe(actual_).compare(QLatin1String("V_TA_FAMILIAS"), Qt::CaseInsensitive) == 0) {
    maestros::MotorConsulta* motor = maestros::MotorConsulta::Actual();
    const QString elegido =
        motor ? vb::Trim(vb::CStr(motor->ConsultaSearch(
                    QStringLiteral("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS ORDER BY IdFamilia"),
                    QStringLiteral("IDFAMILIA"), false)))
              : QString();
    // With no search engine at hand elegido is empty, so the box is cleared; an empty box then
    // passes the validation below and the focus moves on.
    actual_->setText(elegido);
  }
  // Kept in a local because focus changes during the validation can make the event filter point
  // actual_ at another box.
  QLineEdit* caja = actual_;
  CampoValida(caja);
  if (!ErrorValidacion) {
    int codigo = ui::vbKeyReturn;
    util::AvanzaFoco(caja, codigo);
  }
}

// An empty box is always valid. A family code must exist in the table, and its description is then
// copied to the label with the same DataField; a percentage only has to be numeric. On an error
// the message is shown and the focus returns to the box.
void frmProps::CampoValida(QLineEdit* caja, int) {
  // Reset on every call, so the flag speaks only for the latest box and an earlier error does not
  // block the next one.
  ErrorValidacion = false;
  const QString texto = vb::Trim(caja->text());
  const QString campo = vb::Trim(util::DataFieldDe(caja));
  QString mensaje;
  if (campo.startsWith(QLatin1String("FAM"), Qt::CaseInsensitive) && !texto.isEmpty()) {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    if (db.ExisteEnTabla(QStringLiteral("V_TA_FAMILIAs"), texto, QStringLiteral("IDFAMILIA"), &rs, vb::Variant(8), QString(),
                         true)) {
      for (QLabel* l : lblDesc)
        if (util::DataFieldDe(l).compare(campo, Qt::CaseInsensitive) == 0)
          l->setText(maestros::Campo(rs, QStringLiteral("Descripcion")));
    } else {
      mensaje = QStringLiteral("Codigo Inexistente!");
      ErrorValidacion = true;
    }
    // Reached whether or not the code was found, and before the message box, so the recordset is
    // not left open while the user reads it.
    db.CierraRecordset(rs);
  } else if (campo.startsWith(QLatin1String("Tol_DifKG"), Qt::CaseInsensitive) && !texto.isEmpty() &&
             !vb::IsNumeric(vb::Variant(texto))) {
    mensaje = QStringLiteral("Debe ingresar un valor numérico");
    ErrorValidacion = true;
  }
  if (ErrorValidacion) {
    ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical, kAvisoOperador);
    caja->setFocus(Qt::OtherFocusReason);
  }
}

void frmProps::lblusuario_Click() {
  session::Frm_LoginV login;
  login.Mostrar();
  // A login that was not completed leaves the current right untouched.
  if (!login.OK) return;
  // The right the window works with is the new user's, read from the user's own row.
  data::IgnoraErrores([&] {
    const data::FilaUsuario& fila = data::LeeFilaUsuario(maestros::Principal(), login.Usuario);
    // A user without a row counts as not being an administrator. The new right takes effect at the
    // next accept, where cmdOK_Click tests EsAdmin; values already typed remain in the window.
    EsAdmin = fila.Existe() && ModGlobal::EsAdministrador(util::TextoCampo(fila.Campo(QStringLiteral("Administrador"))));
  });
}

// Receives the events of the child widgets before they do. Returning true ends the event here;
// everything else goes on to QDialog, including the focus events, which the boxes still need for
// their own work.
bool frmProps::eventFilter(QObject* objeto, QEvent* evento) {
  // Null for anything that is not a line edit. The constructor has filled the whole table by the
  // time the filter is installed, so a null never matches an entry below.
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  bool deTabla = false;
  for (QLineEdit* t : TXTFIELDS) deTabla = deTabla || t == caja;
  if (deTabla) {
    if (evento->type() == QEvent::FocusIn) {
      actual_ = caja;
      caja->setStyleSheet(QStringLiteral("background: cyan"));
      // Selecting is put off until the event loop runs again, because the mouse press that brings
      // the focus would otherwise place the cursor and undo the selection. Giving caja as context
      // drops the call if the box is destroyed first.
      QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
      CmdConsultar->setEnabled(!util::TagDe(caja).isEmpty());
    } else if (evento->type() == QEvent::FocusOut) {
      caja->setStyleSheet(QStringLiteral("background: white"));
    } else if (evento->type() == QEvent::MouseButtonPress) {
      actual_ = caja;
      if (static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        // actual_ was set just above, so a right click searches for the box under the mouse even
        // when the focus was on another one.
        CmdConsultar_Click();
        return true;
      }
    }
  }
  // A QLabel has no clicked signal, so the release of a mouse button over it serves as the click.
  if (objeto == lblusuario && evento->type() == QEvent::MouseButtonRelease) {
    lblusuario_Click();
    return true;
  }
  // The cast below is only valid for key events, so every other type has to leave here.
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  switch (k->key()) {
    case Qt::Key_Escape:
      cmdCancel_Click();
      return true;
    case Qt::Key_F2:
      cmdOK_Click();
      return true;
    case Qt::Key_F5:
      CmdConsultar_Click();
      return true;
    default:
      break;
  }
  if (deTabla && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
    // Enter moves on only when the box is valid. The event is consumed in both cases, so the
    // dialog does not act on the key as well.
    CampoValida(caja);
    if (!ErrorValidacion) {
      int codigo = ui::vbKeyReturn;
      util::AvanzaFoco(caja, codigo);
    }
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace articles
