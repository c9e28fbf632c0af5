/*
 * Shows how the amount of one account is split among cost centres, lets the operator correct it,
 * and turns the accepted split into INSERT statements for MV_ASIENTOSCCOSTO. CargarCcostos comes
 * first: it sets the account and amount labels and fills the grid, which then holds the lines for
 * every later step. Pideconfirmacion works on those loaded lines, MuestraYCancela runs the window
 * modally, and SCriptCCosto reads the grid row by row. Editing goes either through a floating
 * editor over the current cell or through the three boxes above the grid. Checks report through
 * the shared flag ErrorValidacion, and gCancelar carries the operator's answer.
 */
#include "platform/ado/Errors.h"
#include "accounting/widgets/FrmConfirmaCCosto.h"

#include "accounting/LectorInsert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/format/ListasGrillas.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/Formatos.h"
#include "controls/widgets/EventosControl.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ado/Ado.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "session/ModGlobal.h"

namespace accounting {

namespace {

// Sizes are written in twips and divided by this to get pixels: 15 twips make one pixel at 96 dpi,
// so 7200 gives 480.
constexpr int kTwips = 15;
// These are VB key codes, not Qt::Key values; keyPressEvent converts before it compares. The
// handlers take the code by reference, and setting it to 0 marks the key as used up.
constexpr int kF2 = 113, kF5 = 116, kEsc = 27, kEnter = 13, kArriba = 38, kAbajo = 40;
constexpr int kSuprimir = 46, kFin = 35, kInsertar = 45;
// The order is that of the titles and widths set in MSFLEX_InicializaCC, which uses plain numbers
// 0 to 4; change both together.
enum { kColLinea = 0, kColCCosto, kColDescripcion, kColPorcentaje, kColImporte };

const QString kTituloAviso = QStringLiteral("Aviso al operador...");
const QString kCian = QStringLiteral("background-color: rgb(0, 255, 255);");
const QString kBlanco = QStringLiteral("background-color: rgb(255, 255, 255); color: rgb(0, 0, 0);");
const QString kAmarillo = QStringLiteral("background-color: rgb(255, 255, 192); font-weight: bold;");
// OLE colours keep red in the lowest byte and blue in the highest, the reverse of the usual hex
// notation.
constexpr ui::OleColor kVerde = 0x00FF00;  // RGB(0, 255, 0)
constexpr ui::OleColor kRojo = 0x0000FF;   // RGB(255, 0, 0)
constexpr ui::OleColor kColorBlanco = 0xFFFFFF;

// Fetched from the session at each use and not owned here.
data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

// The statements in this window are joined from strings, so text values go through SQLValue to
// become SQL text before they are added.
QString Lit(const QString& texto) { return Db().SQLValue(vb::Variant(texto)); }

// The combo's entry of a distribution table.
QString EntradaTabla(const vb::Variant& codigo, const vb::Variant& nombre, const vb::Variant& concepto) {
  // Two places depend on this exact layout: cboTablasDist_Click takes the first four characters as
  // the table's code, and CargarCcostos finds the entry to select by comparing the whole text.
  // "0001" gives "0001    - name - concept", from which left(4) returns "0001".
  return util::TextoCampo(codigo) + QStringLiteral("    - ") + util::TextoCampo(nombre) + QStringLiteral(" - ") +
         util::TextoCampo(concepto);
}

QString DescripcionCentro(const QString& codigo) {
  // Called once for each line added to the grid, so a split of ten centres asks for ten
  // descriptions.
  return util::TextoCampo(Db().DatosTabla(QStringLiteral("TA_CCOSTO"), codigo, QStringLiteral("Descripcion"),
                                          QStringLiteral("Codigo"), vb::Variant(8), QString(), true, false));
}

// A sum of amounts rounded to a whole unit, halves to the even one.
vb::Currency RedondeaEntero(const vb::Currency& v) {
  // Currency keeps four decimals as an integer, so 10000 raw units make one whole unit.
  const std::int64_t unidad = 10000;
  std::int64_t raw = v.Raw();
  std::int64_t q = raw / unidad, r = raw % unidad;
  // C++ division truncates toward zero, which leaves a negative remainder for negative amounts.
  // Moving one unit over turns it into a floor: -2.5 is raw -25000, first q = -2 and r = -5000,
  // then q = -3 and r = 5000, so the half test below works for both signs.
  if (r < 0) {
    r += unidad;
    --q;
  }
  // 2.5 has q = 2 and r = 5000: q is even, so it stays 2. 3.5 has an odd q and goes to 4.
  if (r > unidad / 2 || (r == unidad / 2 && (q % 2 != 0))) ++q;
  return vb::Currency::FromRaw(q * unidad);
}

// The text of a money value with as many decimals as it needs (at most four), no grouping.
QString TextoPlano(const vb::Currency& v) {
  // Works on the raw integer and never through a double, so no digit is lost: raw 125000 gives
  // "12", the separator and "5".
  QString t = QString::number(v.Raw() / 10000) ;
  std::int64_t resto = v.Raw() % 10000;
  if (resto < 0) resto = -resto;
  // The integer part of a value between -1 and 0 is plain 0 and would lose the sign: raw -2500
  // must come out as -0.25, not 0.25.
  if (v.Raw() < 0 && v.Raw() / 10000 == 0) t = QStringLiteral("-0");
  if (resto != 0) {
    // Padded to four digits before the trailing zeros go, because the leading ones count: a
    // remainder of 500 is "0500" and ends as "05", that is 0.05.
    QString d = QStringLiteral("%1").arg(resto, 4, 10, QLatin1Char('0'));
    while (d.endsWith(QLatin1Char('0'))) d.chop(1);
    t += ModGlobal::SeparadorDecimal() + d;
  }
  return t;
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, Qt::Alignment alineacion = Qt::AlignLeft) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setAlignment(alineacion | Qt::AlignVCenter);
  return l;
}

// Buttons carry their object name for lookup and styling by name, and belong to the parent given,
// which deletes them.
QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  // Enter in a box never presses a button of the window.
  b->setAutoDefault(false);
  b->setDefault(false);
  b->setMinimumHeight(495 / kTwips);
  return b;
}

}  // namespace

// Builds the widgets, wires their events, then prepares an empty grid and the list of tables.
// FgCCosto has to exist before the first call of Grilla(), and the wiring comes before the opening
// calls at the end. No account is loaded yet: the labels show "..." until PoneEtiquetas sets them.
// Every widget is a child of the window and dies with it.
FrmConfirmaCCosto::FrmConfirmaCCosto(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmConfirmaCCosto"));
  setWindowTitle(QStringLiteral("Confirmacion de Centros de Costo"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  auto* todo = new QVBoxLayout(this);
  LblTitulo = Etiqueta(this, "LblTitulo", QStringLiteral("..."), Qt::AlignHCenter);
  QFont negrita = LblTitulo->font();
  negrita.setBold(true);
  LblTitulo->setFont(negrita);
  todo->addWidget(LblTitulo);

  auto* datos = new QGridLayout;
  datos->addWidget(Etiqueta(this, "lblRotuloCuenta", QStringLiteral("Cuenta:")), 0, 0);
  lblCuenta = Etiqueta(this, "lblCuenta", QStringLiteral("..."));
  lblCuenta->setStyleSheet(kAmarillo);
  datos->addWidget(lblCuenta, 0, 1);
  datos->addWidget(Etiqueta(this, "lblRotuloImporte", QStringLiteral("Importe:")), 0, 2);
  lblImporte = Etiqueta(this, "lblImporte", QStringLiteral("..."), Qt::AlignRight);
  lblImporte->setStyleSheet(kAmarillo);
  lblImporte->setMinimumWidth(1500 / kTwips);
  datos->addWidget(lblImporte, 0, 3);
  datos->addWidget(Etiqueta(this, "lblRotuloTablas", QStringLiteral("Distribucion:")), 1, 0);
  cboTablasDist = new QComboBox(this);
  cboTablasDist->setObjectName(QStringLiteral("cboTablasDist"));
  cboTablasDist->setEditable(false);
  datos->addWidget(cboTablasDist, 1, 1, 1, 3);
  datos->setColumnStretch(1, 1);
  todo->addLayout(datos);

  auto* entrada = new QGridLayout;
  entrada->addWidget(Etiqueta(this, "lblRotuloCCosto", QStringLiteral("C.Costo")), 0, 0);
  entrada->addWidget(Etiqueta(this, "lblRotuloPorcentaje", QStringLiteral("Porcentaje"), Qt::AlignRight), 0, 1);
  entrada->addWidget(Etiqueta(this, "lblRotuloImporteCC", QStringLiteral("Importe"), Qt::AlignRight), 0, 2);
  txtCCosto = new QLineEdit(this);
  txtCCosto->setObjectName(QStringLiteral("txtCCosto"));
  txtPorcentaje = new QLineEdit(this);
  txtPorcentaje->setObjectName(QStringLiteral("txtPorcentaje"));
  txtPorcentaje->setAlignment(Qt::AlignRight);
  txtImporte = new QLineEdit(this);
  txtImporte->setObjectName(QStringLiteral("txtImporte"));
  txtImporte->setAlignment(Qt::AlignRight);
  entrada->addWidget(txtCCosto, 1, 0);
  entrada->addWidget(txtPorcentaje, 1, 1);
  entrada->addWidget(txtImporte, 1, 2);
  entrada->setColumnStretch(0, 2);
  entrada->setColumnStretch(1, 1);
  entrada->setColumnStretch(2, 1);
  todo->addLayout(entrada);

  FgCCosto = new ui::FlexGridView(this);
  FgCCosto->setObjectName(QStringLiteral("FgCCosto"));
  FgCCosto->setMinimumSize(7200 / kTwips, 2700 / kTwips);
  Grilla().SetFixedCols(0);
  todo->addWidget(FgCCosto, 1);

  auto* totales = new QGridLayout;
  // The pair beside this label shows the sum already assigned to centres; the pair beside "Saldo:"
  // shows what is left of the total. ObtenerRestoImporte fills and colours all four.
  Label2 = Etiqueta(this, "Label2", QStringLiteral("Resto:"), Qt::AlignRight);
  lblRestoPorc = Etiqueta(this, "lblRestoPorc", QStringLiteral("..."), Qt::AlignRight);
  lblRestoImporte = Etiqueta(this, "lblRestoImporte", QStringLiteral("..."), Qt::AlignRight);
  Label1 = Etiqueta(this, "Label1", QStringLiteral("Saldo:"), Qt::AlignRight);
  lblSaldoPorc = Etiqueta(this, "lblSaldoPorc", QStringLiteral("..."), Qt::AlignRight);
  lblSaldoImporte = Etiqueta(this, "lblSaldoImporte", QStringLiteral("..."), Qt::AlignRight);
  for (QLabel* l : {lblRestoPorc, lblRestoImporte, lblSaldoPorc, lblSaldoImporte}) {
    l->setMinimumWidth(1200 / kTwips);
    l->setAutoFillBackground(true);
  }
  totales->setColumnStretch(0, 1);
  totales->addWidget(Label2, 0, 1);
  totales->addWidget(lblRestoPorc, 0, 2);
  totales->addWidget(lblRestoImporte, 0, 3);
  totales->addWidget(Label1, 1, 1);
  totales->addWidget(lblSaldoPorc, 1, 2);
  totales->addWidget(lblSaldoImporte, 1, 3);
  todo->addLayout(totales);

  auto* botones = new QHBoxLayout;
  CmdAceptar = Boton(this, "CmdAceptar", QStringLiteral("[F2]  Aceptar"));
  cmdConsultar = Boton(this, "cmdConsultar", QStringLiteral("[F5]  Consultar"));
  CmdCancelar = Boton(this, "CmdCancelar", QStringLiteral("[ESC] Cancelar"));
  // Leaving a field for the cancel button checks nothing.
  CmdCancelar->setProperty("CausesValidation", false);
  botones->addStretch(1);
  botones->addWidget(CmdAceptar);
  botones->addWidget(cmdConsultar);
  botones->addWidget(CmdCancelar);
  todo->addLayout(botones);

  // Over the top left of the grid, hidden until the search box lists something.
  list = new QListWidget(this);
  list->setObjectName(QStringLiteral("list"));
  list->hide();
  // Over the current cell while a cell is edited.
  txtEdit2 = new QLineEdit(this);
  txtEdit2->setObjectName(QStringLiteral("txtEdit2"));
  txtEdit2->setFrame(false);
  txtEdit2->hide();

  setTabOrder(cboTablasDist, txtCCosto);
  setTabOrder(txtCCosto, txtPorcentaje);
  setTabOrder(txtPorcentaje, txtImporte);
  setTabOrder(txtImporte, FgCCosto);
  setTabOrder(FgCCosto, CmdAceptar);
  setTabOrder(CmdAceptar, cmdConsultar);
  setTabOrder(cmdConsultar, CmdCancelar);

  // Every key reaches the window before the control (F2, F5, Escape).
  const auto previa = [this](int& k, int s) { Form_KeyDown(k, s); };
  // These controls pass their keys straight to Form_KeyDown. txtCCosto and txtEdit2 have handlers
  // of their own, which call it themselves after or before their own cases.
  controls::EventosControl::Conecta(cboTablasDist, {.KeyDown = previa});
  controls::EventosControl::Conecta(CmdAceptar, {.KeyDown = previa});
  controls::EventosControl::Conecta(cmdConsultar, {.KeyDown = previa});
  controls::EventosControl::Conecta(CmdCancelar, {.KeyDown = previa});
  controls::EventosControl::Conecta(
      txtCCosto, {.KeyDown = [this](int& k, int s) { txtCCosto_KeyDown(k, s); },
                  .KeyPress = [this](int& k) { txtCCosto_KeyPress(k); },
                  .KeyUp = [this](int& k, int s) { txtCCosto_KeyUp(k, s); },
                  .GotFocus = [this] { txtCCosto->setStyleSheet(kCian); },
                  .LostFocus = [this] { txtCCosto_LostFocus(); }});
  controls::EventosControl::Conecta(
      txtPorcentaje, {.KeyDown = previa,
                      .KeyPress = [this](int& k) { txtPorcentaje_KeyPress(k); },
                      .GotFocus = [this] { txtPorcentaje->setStyleSheet(kCian); },
                      .LostFocus = [this] { txtPorcentaje->setStyleSheet(kBlanco); }});
  controls::EventosControl::Conecta(
      txtImporte, {.KeyDown = previa,
                   .KeyPress = [this](int& k) { txtImporte_KeyPress(k); },
                   .GotFocus = [this] { txtImporte->setStyleSheet(kCian); },
                   .LostFocus = [this] { txtImporte->setStyleSheet(kBlanco); }});
  controls::EventosControl::Conecta(list, {.KeyDown = previa, .KeyPress = [this](int& k) { list_KeyPress(k); }});
  // Gaining the focus makes the editor the target of F5 and gives it the properties of the current
  // column, so that CampoValida and CmdConsultar_Click know which field they deal with.
  controls::EventosControl::Conecta(
      txtEdit2, {.KeyDown = [this](int& k, int s) { txtEdit2_KeyDown(k, s); },
                 .KeyPress = [this](int& k) { txtEdit2_KeyPress(k); },
                 .GotFocus =
                     [this] {
                       TextoActivo = txtEdit2;
                       TextPropiedades(txtEdit2, Grilla().Col());
                       txtEdit2->setStyleSheet(kCian);
                     },
                 .LostFocus = [this] { txtEdit2->setStyleSheet(kBlanco); },
                 // The check tells the operator; leaving the editor is never refused.
                 .Validate = [this](bool&) { CampoValida(txtEdit2); }});
  connect(list, &QListWidget::itemClicked, this, [this] { list_Click(); });
  connect(list, &QListWidget::itemDoubleClicked, this, [this] { list_DblClick(); });

  ui::FlexGrid& g = Grilla();
  // On arrival in a cell the editor takes on the new column. Its text is cleared only while it is
  // hidden; a visible editor holds what the operator is typing.
  connect(&g, &ui::FlexGrid::EnterCell, this, [this] {
    TextoActivo = txtEdit2;
    TextPropiedades(txtEdit2, Grilla().Col());
    if (!txtEdit2->isVisible()) txtEdit2->clear();
  });
  // Writes the open editor's text into the cell being left. It uses the grid's current Row and
  // Col, so it relies on the signal arriving before they change.
  connect(&g, &ui::FlexGrid::LeaveCell, this, [this] {
    if (!txtEdit2->isVisible()) return;
    Grilla().SetTextMatrix(Grilla().Row(), Grilla().Col(), txtEdit2->text());
    txtEdit2->hide();
    TextoActivo = txtEdit2;
  });
  connect(FgCCosto, &ui::FlexGridView::Click, this, [this] {
    TextoActivo = txtEdit2;
    TextPropiedades(txtEdit2, Grilla().Col());
  });
  // The focus returning to the grid is what stores an edit: the text goes to the current cell and
  // the editor hides. EditKeyCode depends on this when it gives the grid the focus before moving
  // to another cell.
  connect(FgCCosto, &ui::FlexGridView::GotFocus, this, [this] {
    TextoActivo = txtEdit2;
    if (!txtEdit2->isVisible()) return;
    Grilla().SetTextMatrix(Grilla().Row(), Grilla().Col(), txtEdit2->text());
    txtEdit2->hide();
  });
  // The window's keys come first. Escape returns as 0 and stops here, so a cancelled window does
  // not go on to edit the grid.
  connect(FgCCosto, &ui::FlexGridView::KeyDown, this, [this](int& k, int s) {
    Form_KeyDown(k, s);
    if (k == 0) return;
    MsflexKey(*FgCCosto, k);
    TextoActivo = txtEdit2;
  });
  // Typing over a cell opens the editor with that character; the key is then cleared because the
  // editor has already taken it.
  connect(FgCCosto, &ui::FlexGridView::KeyPress, this, [this](int& k) {
    MsflexGridEdt(*FgCCosto, txtEdit2, k);
    k = 0;
  });
  // 32 is a space, which MsflexGridEdt treats as opening the editor with the cell's present text
  // instead of replacing it.
  connect(FgCCosto, &ui::FlexGridView::DblClick, this, [this] { MsflexGridEdt(*FgCCosto, txtEdit2, 32); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

  // Opening.
  QString& adicional = ModGlobal::Estado().gParametroAdicional;
  // adicional is a reference, so this changes the session's own value: upper case, and "0" when it
  // was empty.
  adicional = adicional.toUpper();
  if (adicional.isEmpty()) adicional = QStringLiteral("0");
  // Order matters little to the grid but not to the combo: CargaTablasDist connects the combo's
  // signal, whose handler rebuilds the grid, so the grid gets its columns first.
  Inicializa();
  CargaTablasDist();
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
}

FrmConfirmaCCosto::~FrmConfirmaCCosto() = default;

// Returns the grid's data model, not the view; cells, rows and the current position are handled
// through it.
ui::FlexGrid& FrmConfirmaCCosto::Grilla() const { return FgCCosto->Grid(); }

// Fixed notation with four decimals keeps very large or small values out of exponent form before
// the configured format is applied: 33.333333 goes on as 33.3333.
QString FrmConfirmaCCosto::Fmt(double valor) { return Fmt(QString::number(valor, 'f', 4)); }

// One format, with the configured number of decimals, for cells, boxes and totals. AsignarDatos
// compares such texts directly, so a value written by another route could look changed when it is
// not.
QString FrmConfirmaCCosto::Fmt(const QString& texto) {
  return vb::CStr(ModGlobal::FmtMoneda(texto, vb::Variant(ModGlobal::kDecimalesConfigurados), 0, 0));
}

// The label is where the total is kept; there is no separate field. It is meaningful only after
// PoneEtiquetas has run, and a change in how the label is written changes each calculation here.
vb::Currency FrmConfirmaCCosto::Total() const { return util::TextoAImporte(lblImporte->text()); }

QString FrmConfirmaCCosto::MotivoPorcentaje(const QString& valor) const {
  if (!util::EsNumero(valor)) return QStringLiteral("Debe ingresar un valor numerico!!!");
  const double p = util::TextoANumero(valor);
  if (p < 0 || p > 100) return QStringLiteral("El porcentaje debe ser un valor entre 0 y 100!!!");
  return QString();
}

// Accepts from zero up to the total, both included, and answers with an empty text when there is
// nothing to object. With a total of 1500, 1500 passes and 1500.01 is refused.
QString FrmConfirmaCCosto::MotivoImporte(const QString& valor) const {
  if (!util::EsNumero(valor)) return QStringLiteral("Debe ingresar un valor numerico!!!");
  const vb::Currency importe = util::TextoAImporte(valor);
  if (importe < vb::Currency()) return QStringLiteral("Debe ingresar un valor positivo!!!");
  if (importe > Total()) return QStringLiteral("El importe no puede ser mayor al importe total!!!");
  return QString();
}

// The checks return nothing, so the flag is how their callers learn of a refusal. Each check
// lowers it at its start; otherwise an old refusal would block the next field.
void FrmConfirmaCCosto::Rechaza(const QString& mensaje) {
  ErrorValidacion = true;
  ui::Operador::Actual().MsgBox(mensaje, ui::vbOKOnly + ui::vbCritical, kTituloAviso);
}

void FrmConfirmaCCosto::Inicializa() {
  txtCCosto->clear();
  txtImporte->clear();
  txtPorcentaje->clear();
  MSFLEX_InicializaCC();
}

// Cutting the grid to one row drops all lines and leaves just the titles. The loaders call this
// before they add rows, or a second load would append to the first.
void FrmConfirmaCCosto::MSFLEX_InicializaCC() {
  ui::FlexGrid& g = Grilla();
  g.SetCols(5);
  g.SetRows(1);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  const QStringList titulos{QStringLiteral("Linea"), QStringLiteral("C.Costo"), QStringLiteral("Descripcion"),
                            QStringLiteral("Porcentaje"), QStringLiteral("Importe")};
  for (int c = 0; c < 5; ++c) g.SetTextMatrix(0, c, titulos.at(c));
  const QFontMetrics m(font());
  // Widths are measured from the window's font as a run of X characters and given to the grid in
  // twips.
  const auto ancho = [&](int letras) { return m.horizontalAdvance(QString(letras, QLatin1Char('X'))) * kTwips; };
  g.SetColWidth(0, ancho(6));
  g.SetColWidth(1, ancho(8));
  g.SetColWidth(4, ancho(10));
  g.SetColWidth(3, ancho(10));
  // The description takes the width left over by the other four columns, but never less than 20
  // characters. The view may not have its final size yet, so the minimum width set in the
  // constructor serves as the floor.
  const int resto = std::max(FgCCosto->width(), FgCCosto->minimumWidth() - 4) * kTwips - g.ColWidth(0) - g.ColWidth(1) - g.ColWidth(3) - g.ColWidth(4) - 400;
  g.SetColWidth(2, std::max(resto, ancho(20)));
  g.SetColAlignment(3, 7);
  g.SetColAlignment(4, 7);
}

void FrmConfirmaCCosto::CargaTablasDist() {
  // Signals stay blocked while the list is filled, since adding entries and choosing the first
  // would otherwise count as the operator picking a table.
  cboTablasDist->blockSignals(true);
  cboTablasDist->clear();
  // The blank first entry stands for no table; picking it leaves the grid with titles only.
  cboTablasDist->addItem(QString());
  // A table list that cannot be read leaves the combo with its empty entry; the split still loads.
  data::IgnoraErrores([this] {
    ado::Recordset rs;
    // The table has one row per centre; grouping makes one entry of each distribution. A
    // distribution over three centres appears once, not three times.
    Db().AbrirRecordset(
        QStringLiteral("SELECT CODIGO,NOMBRE,CONCEPTO FROM MA_CUENTAS_CCDIST GROUP BY CODIGO,NOMBRE,CONCEPTO ORDER BY CODIGO"),
        rs);
    // Leaves only the lambda: the combo is still set to its blank entry and its signals are
    // released below.
    if (rs.State() == ado::adStateClosed) return;
    while (!rs.Eof()) {
      cboTablasDist->addItem(EntradaTabla(rs.Fields(QStringLiteral("CODIGO")).Value(), rs.Fields(QStringLiteral("NOMBRE")).Value(),
                                          rs.Fields(QStringLiteral("CONCEPTO")).Value()));
      rs.MoveNext();
    }
    Db().CierraRecordset(rs);
  });
  cboTablasDist->setCurrentIndex(0);
  cboTablasDist->blockSignals(false);
  // Connected here, after the fill. Each call of this method would add another connection and run
  // the handler once more per choice, so it is called once, from the constructor.
  connect(cboTablasDist, &QComboBox::currentIndexChanged, this, [this] { cboTablasDist_Click(); });
}

// Appends one line and works its amount out from the total, so the amount label must be set
// before. With a total of 1500 and 33.33 percent the line gets 499.95.
void FrmConfirmaCCosto::AgregaLinea(const QString& linea, const QString& ccosto, const QString& porcentaje) {
  ui::FlexGrid& g = Grilla();
  g.SetRows(g.Rows() + 1);
  const int r = g.Rows() - 1;
  g.SetTextMatrix(r, kColLinea, linea);
  g.SetTextMatrix(r, kColCCosto, ccosto);
  g.SetTextMatrix(r, kColDescripcion, DescripcionCentro(ccosto));
  g.SetTextMatrix(r, kColPorcentaje, Fmt(porcentaje));
  const vb::Currency importe = Total() * util::TextoANumero(porcentaje) / 100.0;
  g.SetTextMatrix(r, kColImporte, Fmt(TextoPlano(importe)));
}

// Replaces the lines with those of the table chosen. It also runs when CargarCcostos selects the
// entry by code, not only when the operator does.
void FrmConfirmaCCosto::cboTablasDist_Click() {
  // The code is the first four characters of the text made by EntradaTabla. The blank entry gives
  // an empty code and stops after the grid has been emptied.
  const QString codigo = cboTablasDist->currentText().left(4);
  MSFLEX_InicializaCC();
  if (codigo.isEmpty()) return;
  // A table that cannot be read leaves the grid as far as it was filled.
  data::IgnoraErrores([&] {
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS_CCDIST with(nolock) WHERE CODIGO=") + Lit(codigo), rs);
    if (rs.State() == ado::adStateClosed) return;
    ui::FlexGrid& g = Grilla();
    while (!rs.Eof()) {
      g.SetRows(g.Rows() + 1);
      const int r = g.Rows() - 1;
      const QString centro = util::TextoCampo(rs.Fields(QStringLiteral("CCosto")).Value()).trimmed();
      const QString porcentaje = util::TextoCampo(rs.Fields(QStringLiteral("Porcentaje")).Value()).trimmed();
      // The row was just appended after the title row, so its index is also its line number: 1 for
      // the first.
      g.SetTextMatrix(r, kColLinea, QString::number(r));
      g.SetTextMatrix(r, kColCCosto, centro);
      g.SetTextMatrix(r, kColDescripcion, DescripcionCentro(centro));
      g.SetTextMatrix(r, kColPorcentaje, porcentaje);
      g.SetTextMatrix(r, kColImporte, Fmt(TextoPlano(Total() * util::TextoANumero(porcentaje) / 100.0)));
      rs.MoveNext();
    }
    Db().CierraRecordset(rs);
  });
}

void FrmConfirmaCCosto::PoneEtiquetas(const QString& Cuenta, const vb::Currency& Importe) {
  // Code, one space, description: txtCCosto_KeyUp gets the account back by cutting at the first
  // space.
  lblCuenta->setText(Cuenta + QLatin1Char(' ') +
                     util::TextoCampo(Db().DatosTabla(QStringLiteral("MA_CUENTAS"), Cuenta, QStringLiteral("Descripcion"),
                                                      QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, false)));
  // Written without grouping and with all its decimals, because Total() reads the amount back from
  // this text. 1234.5678 would lose its last digits under a two-decimal format.
  lblImporte->setText(TextoPlano(Importe));
}

// Gives the distribution code stored with the account, or an empty text when it is blank or the
// account is not found. Needs CuentaCC, which CargarCcostos sets. An unreadable table throws:
// inside CargarCcostos the step handler gets the error, while in Pideconfirmacion it goes on to
// the caller.
QString FrmConfirmaCCosto::DistribucionDeCuenta() const {
  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("SELECT CC_DIST FROM MA_CUENTAS WHERE CODIGO=") + Lit(CuentaCC), rs);
  if (rs.State() == ado::adStateClosed) throw vb::VbError(ado::adErrObjectClosed, QStringLiteral("No se pudo leer la cuenta ") + CuentaCC);
  QString dist;
  // On a recordset just opened, Bof is true only when it has no rows, so this reads the field only
  // if the account exists.
  if (!rs.Bof()) dist = util::TextoCampo(rs.Fields(QStringLiteral("CC_DIST")).Value());
  Db().CierraRecordset(rs);
  return dist.trimmed().isEmpty() ? QString() : dist;
}

// Loads the split from the first source that applies: the statements in CCostoActual, the
// distribution in Dist, the account's own distribution, the split of the current business unit,
// and last the account's general split. The result says whether the account works with centres;
// gHayCCostos says whether lines were loaded. The two differ for an account that uses centres but
// has none defined.
bool FrmConfirmaCCosto::CargarCcostos(const QString& Cuenta, const vb::Currency& Importe, const QString& Dist,
                                      const QString& CCostoActual) {
  // Kept for the later calls, which are not given the account: DistribucionDeCuenta,
  // Pideconfirmacion and SCriptCCosto all read it. The flag is lowered first so that a window used
  // again does not keep the answer of the previous account.
  CuentaCC = Cuenta;
  gHayCCostos = false;
  bool resultado = false;
  if (Cuenta.trimmed().isEmpty()) return false;
  const QString cuenta = Cuenta.trimmed();

  // Here the split comes as INSERT text, the form SCriptCCosto produces, with each statement ended
  // by \r\n. Cutting at \r leaves the \n at the start of the next piece, where it is removed; the
  // piece after the last \r is then blank and skipped. Only centre and percentage are read:
  // AgregaLinea works out the amount again, so the split follows Importe if it has changed.
  if (!CCostoActual.isEmpty()) {
    PoneEtiquetas(Cuenta, Importe);
    MSFLEX_InicializaCC();
    const QStringList piezas = CCostoActual.split(QLatin1Char('\r'));
    for (int i = 0; i < piezas.size(); ++i) {
      QString pieza = piezas.at(i);
      if (pieza.startsWith(QLatin1Char('\n'))) pieza = pieza.mid(1);
      if (pieza.trimmed().isEmpty()) continue;
      for (const InsertLeido& ins : LeeInserts(pieza, QStringLiteral("MV_ASIENTOSCCOSTO"))) {
        AgregaLinea(QString::number(i), ins.Valor(QStringLiteral("CCosto")).trimmed(),
                    ins.Valor(QStringLiteral("Porcentaje")).trimmed());
        gHayCCostos = true;
      }
    }
    // True even when no statement was recognised; gHayCCostos stays false in that case.
    return true;
  }

  // Where the rows come from: a distribution, the business unit's split, the account's split.
  QString origen;
  // Set by the first step and read by the second and fourth: with a distribution the account's own
  // split is not looked at, and the combo has to show the table used.
  bool porDistribucion = false;
  // Errors in the steps are put to the operator through TratamientoErrores, and the answer decides
  // how the run goes on.
  const auto manejador = [](const data::ErrorCapturado& e, int) {
    return data::TrasDeRespuesta(Db().TratamientoErrores(e.Lib(), ui::kBotonesError, QStringLiteral("CargarCcostos")));
  };
  ado::Recordset rs;
  const std::vector<data::Paso> pasos{
      [&] {
        // The caller's distribution wins over the one stored with the account, which is only read
        // when Dist is empty.
        const QString dist = Dist.isEmpty() ? DistribucionDeCuenta() : util::CodigoSQL(Dist, 4);
        if (!dist.isEmpty()) {
          porDistribucion = true;
          origen = QStringLiteral("SELECT * FROM MA_CUENTAS_CCDIST with(nolock) WHERE CODIGO=") + Lit(dist);
        }
        return true;
      },
      [&] {
        if (porDistribucion) return true;
        // The general split is the default source; it is replaced below only if the account varies
        // by business unit and has lines for the current one.
        origen = QStringLiteral("SELECT * FROM MA_CUENTASCCOSTO with(nolock) WHERE CODIGO=") + Lit(cuenta);
        ado::Recordset cc;
        Db().AbrirRecordset(origen, cc);
        if (cc.State() == ado::adStateClosed) throw vb::VbError(ado::adErrObjectClosed, QStringLiteral("No se pudo leer MA_CUENTASCCOSTO"));
        bool porUnidad = false;
        // A null flag counts as no. Only the first row is looked at, so the flag is taken as the
        // same for all rows of the account.
        if (!cc.Bof()) {
          const vb::Variant v = cc.Fields(QStringLiteral("VARIABLEPORUD")).Value();
          porUnidad = !v.IsNull() && vb::CBool(v);
        }
        Db().CierraRecordset(cc);
        // If the unit has no lines of its own, origen keeps the general split instead of ending
        // with an empty one.
        if (porUnidad) {
          const QString unidad = util::CodigoSQL(ModGlobal::Estado().UnidadNegocioActual, 4);
          const QString condicion = QStringLiteral("CODIGO=") + Lit(cuenta) + QStringLiteral(" AND UNEGOCIO=") + Lit(unidad);
          if (Db().ExisteEnTabla(QStringLiteral("MA_CUENTASCCOSTO_UNEG"), QString(), QStringLiteral("CODIGO"), nullptr,
                                 vb::Variant(8), condicion))
            origen = QStringLiteral("SELECT * FROM MA_CUENTASCCOSTO_UNEG with(nolock) WHERE ") + condicion;
        }
        return true;
      },
      [&] {
        Db().AbrirRecordset(origen, rs);
        if (rs.State() == ado::adStateClosed) throw vb::VbError(ado::adErrObjectClosed, QStringLiteral("No se pudo leer la distribucion"));
        // No lines found. The account is still accepted when it is marked as using centres, so the
        // operator can enter the split by hand; returning false leaves out the steps that read
        // rows.
        if (rs.Bof()) {
          if (Db().ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QString(), QStringLiteral("CODIGO"), nullptr, vb::Variant(8),
                                 QStringLiteral("CODIGO=") + Lit(Cuenta) + QStringLiteral(" AND USACCOSTOS=1"))) {
            PoneEtiquetas(Cuenta, Importe);
            resultado = true;
          }
          return false;
        }
        PoneEtiquetas(Cuenta, Importe);
        resultado = true;
        return true;
      },
      [&] {
        if (!porDistribucion) return true;
        // Must run before the grid is filled: selecting the entry fires cboTablasDist_Click, which
        // loads the same table into the grid. The next step empties the grid and loads it again,
        // so lines do not appear twice.
        const QString entrada = EntradaTabla(rs.Fields(QStringLiteral("Codigo")).Value(), rs.Fields(QStringLiteral("Nombre")).Value(),
                                             rs.Fields(QStringLiteral("concepto")).Value());
        for (int i = 0; i < cboTablasDist->count(); ++i) {
          if (cboTablasDist->itemText(i).compare(entrada, Qt::CaseInsensitive) == 0) {
            cboTablasDist->setCurrentIndex(i);
            break;
          }
        }
        return true;
      },
      [&] {
        // rs is still on its first row here, as the step before read fields without moving it.
        MSFLEX_InicializaCC();
        int linea = 0;
        while (!rs.Eof()) {
          AgregaLinea(QString::number(++linea), util::TextoCampo(rs.Fields(QStringLiteral("CCOSTO")).Value()).trimmed(),
                      util::TextoCampo(rs.Fields(QStringLiteral("PORCENTAJE")).Value()));
          gHayCCostos = true;
          rs.MoveNext();
        }
        return true;
      }};
  data::CorrerPasos(pasos, manejador);
  // The recordset may be open still after a step that left.
  data::IgnoraErrores([&] { Db().CierraRecordset(rs); });
  return resultado;
}

// Returning false lets the split go in without being shown. A flag that is set turns the answer to
// false; a null or absent one leaves it true. With a distribution the flag alone decides. With the
// account's own split, false also needs the loaded lines to add up to 100 and to pass ValidaGrilla
// and Validato.
bool FrmConfirmaCCosto::Pideconfirmacion() {
  bool respuesta = true;
  const QString dist = DistribucionDeCuenta();
  if (!dist.isEmpty()) {
    const vb::Variant flag = Db().DatosTabla(QStringLiteral("MA_CUENTAS_CCDIST"), dist, QStringLiteral("PIDECONFIRMACION"),
                                             QStringLiteral("CODIGO"), vb::Variant(8), QString(), false, false);
    if (!flag.IsNull() && !util::TextoCampo(flag).isEmpty()) respuesta = !vb::CBool(flag);
    return respuesta;
  }
  {
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTASCCOSTO with(nolock) WHERE CODIGO=") + Lit(CuentaCC.trimmed()), rs);
    if (rs.State() != ado::adStateClosed && !rs.Bof()) {
      const vb::Variant flag = rs.Fields(QStringLiteral("Pideconfirmacion")).Value();
      if (!flag.IsNull()) respuesta = !vb::CBool(flag);
    }
    Db().CierraRecordset(rs);
  }
  if (respuesta) return true;
  // The account does not ask: the loaded split goes in unseen when it is complete and valid.
  ui::FlexGrid& g = Grilla();
  vb::Currency total;
  for (int r = 1; r < g.Rows(); ++r) {
    const vb::Currency p = util::TextoAImporte(g.TextMatrix(r, kColPorcentaje).trimmed());
    // Rows without a centre or with no positive percentage are passed over, the same rows
    // SCriptCCosto leaves out.
    if (g.TextMatrix(r, kColCCosto).trimmed().isEmpty() || p <= vb::Currency()) continue;
    // Changes the cell itself, so the limit also holds for what is written later: 120 becomes 100.
    if (p > vb::Currency(100)) g.SetTextMatrix(r, kColPorcentaje, QStringLiteral("100"));
    total = RedondeaEntero(total + util::TextoAImporte(g.TextMatrix(r, kColPorcentaje).trimmed()));
  }
  if (total != vb::Currency(100)) return true;
  // Validato adds to its arguments, so they have to start at zero, as they do here.
  vb::Currency porc, importe;
  return !(ValidaGrilla() && Validato(porc, importe));
}

void FrmConfirmaCCosto::PoneTitulo(const QString& titulo) { LblTitulo->setText(titulo); }

// ShowModal returns once the window is hidden. Accepting lowers gCancelar; the cancel button,
// Escape and the title bar raise it, so the value is always that of the last way out.
bool FrmConfirmaCCosto::MuestraYCancela() {
  ui::Operador::Actual().ShowModal(this, QStringLiteral("FrmConfirmaCCosto"));
  return gCancelar;
}

// Makes one INSERT for each row with a centre and a positive percentage, using the amounts as they
// stand in the grid. An empty result means no row qualified. It checks nothing itself: the lines
// should have passed CmdAceptar_Click or Pideconfirmacion.
QString FrmConfirmaCCosto::SCriptCCosto(const QString& Periodo, const QString& NumeroAsiento, const QString& DebeHaber,
                                         const QString& TipoReg, const QString& Moneda, const QString& Fecha,
                                         const QString& Secuencia, std::int16_t& SecuenciaCCosto) {
  data::DB_Dll& db = Db();
  const QString cabeza = QStringLiteral(
      "INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,"
      "MES_OPERATIVO,CUENTA,SECUENCIA,CCosto,Porcentaje,Importe)");
  // The nine values shared by all rows, in the order of the first nine columns of cabeza; centre,
  // percentage and amount complete the twelve. MES_OPERATIVO is derived from Fecha, so a date in
  // March gives 3. Moving a column means moving its value here as well.
  const QString comunes = Lit(Periodo) + QLatin1Char(',') + db.SQLValue(vb::Variant(NumeroAsiento), QStringLiteral("@")) +
                          QLatin1Char(',') + Lit(DebeHaber) + QLatin1Char(',') + Lit(TipoReg) + QLatin1Char(',') +
                          Lit(util::CodigoSQL(Moneda, 4)) + QLatin1Char(',') + Lit(Fecha) + QLatin1Char(',') +
                          QString::number(vb::Month(vb::Variant(Fecha))) + QLatin1Char(',') + Lit(CuentaCC) +
                          QLatin1Char(',') + db.SQLValue(vb::Variant(Secuencia), QStringLiteral("@"));
  ui::FlexGrid& g = Grilla();
  QString resultado;
  for (int r = 1; r < g.Rows(); ++r) {
    const QString centro = g.TextMatrix(r, kColCCosto).trimmed();
    const vb::Currency porcentaje = util::TextoAImporte(g.TextMatrix(r, kColPorcentaje).trimmed());
    if (porcentaje <= vb::Currency() || centro.isEmpty()) continue;
    const vb::Currency importe = util::TextoAImporte(g.TextMatrix(r, kColImporte).trimmed());
    // The last row written comes first.
    resultado = cabeza + QStringLiteral(" VALUES (") + comunes + QLatin1Char(',') + Lit(centro) + QLatin1Char(',') +
                db.SQLValue(vb::Variant(porcentaje), QStringLiteral("@")) + QLatin1Char(',') +
                db.SQLValue(vb::Variant(importe), QStringLiteral("@")) + QStringLiteral(")\r\n") + resultado;
    // -1 is the caller's way of asking for no count. Any other value goes up by one per statement,
    // so 4 with three rows returns 7.
    if (SecuenciaCCosto != -1) ++SecuenciaCCosto;
  }
  return resultado;
}

bool FrmConfirmaCCosto::Validato(vb::Currency& Porc, vb::Currency& Importe) {
  ui::FlexGrid& g = Grilla();
  for (int r = 1; r < g.Rows(); ++r) {
    Importe += util::TextoAImporte(g.TextMatrix(r, kColImporte));
    Porc += util::TextoAImporte(g.TextMatrix(r, kColPorcentaje));
  }
  // The label is put in the configured format first, so the total has the same decimals as the
  // cells it is compared with.
  const vb::Currency t = util::TextoAImporte(Fmt(lblImporte->text()));
  if (Importe == t && Porc == vb::Currency(100)) return true;
  vb::Currency diferencia = Importe - t;
  if (diferencia < vb::Currency()) diferencia = -diferencia;
  // Raw 5000 is 0.5, as Currency counts ten-thousandths.
  return diferencia < vb::Currency::FromRaw(5000);
}

// Checks the centre of each line with the same code that checks typing. It stops at the first
// refusal and leaves the grid on that row, so the operator sees which line is meant. Sums are left
// to Validato.
bool FrmConfirmaCCosto::ValidaGrilla() {
  ErrorValidacion = false;
  ui::FlexGrid& g = Grilla();
  for (int r = 1; r < g.Rows(); ++r) {
    // CampoValida judges the grid's current row and reads the value from an edit box, so both are
    // set for each line. The text is set after the move, because entering a cell clears a hidden
    // editor.
    g.MoverA(r, kColCCosto);
    txtEdit2->setText(g.TextMatrix(r, kColCCosto));
    TextPropiedades(txtEdit2, kColCCosto);
    CampoValida(txtEdit2);
    if (ErrorValidacion) return false;
  }
  return true;
}

// The only place that lowers gCancelar, and only after both checks. On a refusal the window stays
// open with the lines as they are.
void FrmConfirmaCCosto::CmdAceptar_Click() {
  if (!ValidaGrilla()) return;
  vb::Currency porc, importe;
  if (Validato(porc, importe)) {
    gCancelar = false;
    hide();
    return;
  }
  // Expected and resulting figures are shown in the same format, so the operator can compare them
  // digit by digit.
  const QString t = Fmt(lblImporte->text());
  const QStringList lineas{QStringLiteral("LOS DATOS ESTAN FUERA DE LOS LIMITES ESPERADOS!!!"),
                           QString(),
                           QStringLiteral("Valores esperados:"),
                           QStringLiteral("    Porcentaje = 100.000"),
                           QStringLiteral("    Importe = ") + t,
                           QStringLiteral("Valores resultantes:"),
                           QStringLiteral("    Porcentaje = ") + Fmt(TextoPlano(porc)),
                           QStringLiteral("    Importe = ") + Fmt(TextoPlano(importe)),
                           QString(),
                           QStringLiteral("Por favor corrija los datos y vuelva a intentarlo.")};
  ui::Operador::Actual().MsgBox(lineas.join(QStringLiteral("\r\n")), ui::vbOKOnly + ui::vbCritical,
                                QStringLiteral("ATENCION"));
}

// Hides instead of closing, so the object and its grid stay available to the caller after the
// modal run ends.
void FrmConfirmaCCosto::CmdCancelar_Click() {
  gCancelar = true;
  hide();
}

// QDialog calls this for Escape; sending it through the cancel button's code makes sure gCancelar
// is raised.
void FrmConfirmaCCosto::reject() { CmdCancelar_Click(); }

// Closing from the title bar leaves the split unconfirmed: it counts as cancelling it, so that
// the save never goes on with a split the operator did not accept.
void FrmConfirmaCCosto::closeEvent(QCloseEvent* evento) {
  gCancelar = true;
  QDialog::closeEvent(evento);
}

// Escape is set to 0, but F2 and F5 keep their code. A caller that must stop after them has to
// test for both, as keyPressEvent and txtEdit2_KeyDown do.
void FrmConfirmaCCosto::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode == kF2) {
    CmdAceptar_Click();
  } else if (KeyCode == kF5) {
    CmdConsultar_Click();
  } else if (KeyCode == kEsc) {
    KeyCode = 0;
    CmdCancelar_Click();
  }
}

void FrmConfirmaCCosto::keyPressEvent(QKeyEvent* evento) {
  int codigo = util::CodigoTeclaVb(evento->key());
  // Form_KeyDown may change the code, so the original is kept for the test below. Going on to
  // QDialog after Escape would cancel a second time through reject.
  const int antes = codigo;
  Form_KeyDown(codigo, 0);
  if (antes == kF2 || antes == kF5 || codigo == 0) return;
  QDialog::keyPressEvent(evento);
}

// Checks a box according to its DataField and, when the value is good, updates the rest of the
// current row: a percentage sets the amount, an amount sets the percentage, a centre sets the
// description. The caller must have chosen the row and called TextPropiedades, and reads
// ErrorValidacion afterwards.
void FrmConfirmaCCosto::CampoValida(QLineEdit* control) {
  ErrorValidacion = false;
  const QString valor = control->text().trimmed();
  const QString campo = control->property("DataField").toString().trimmed();
  ui::FlexGrid& g = Grilla();
  const int fila = g.Row();
  // Gives an empty text when the current row is the title row or no longer exists, so the tests
  // below need no range check.
  const auto celda = [&](int col) { return fila > 0 && fila < g.Rows() ? g.TextMatrix(fila, col) : QString(); };
  if (campo.compare(QLatin1String("Porcentaje"), Qt::CaseInsensitive) == 0) {
    if (valor.isEmpty()) {
      // A blank percentage matters only on a line that names a centre; an unused line may stay
      // blank.
      if (!celda(kColCCosto).trimmed().isEmpty()) Rechaza(QStringLiteral("Debe ingresar un porcentaje!!!"));
      return;
    }
    if (const QString motivo = MotivoPorcentaje(valor); !motivo.isEmpty()) return Rechaza(motivo);
    const double p = util::TextoANumero(valor);
    // With a total of 2000, typing 25 puts 500 in the amount cell.
    if (fila > 0) g.SetTextMatrix(fila, kColImporte, Fmt(Total().ToDouble() * p / 100.0));
    control->setText(Fmt(valor));
  } else if (campo.compare(QLatin1String("Importe"), Qt::CaseInsensitive) == 0) {
    if (valor.isEmpty()) {
      if (!celda(kColCCosto).trimmed().isEmpty()) Rechaza(QStringLiteral("Debe ingresar un importe!!!"));
      return;
    }
    if (const QString motivo = MotivoImporte(valor); !motivo.isEmpty()) return Rechaza(motivo);
    const vb::Currency importe = util::TextoAImporte(valor);
    // A line amount of 0 gives a percentage of 0.
    const double total = Total().ToDouble();
    // The reverse calculation: 500 of 2000 gives 25. A total of zero would divide by zero and
    // gives 0 instead.
    if (fila > 0) g.SetTextMatrix(fila, kColPorcentaje, Fmt(total == 0 ? 0.0 : importe.ToDouble() * 100.0 / total));
    control->setText(Fmt(valor));
    // The totals count the amount just accepted, not the one the cell held before it.
    if (fila > 0 && control == txtEdit2) g.SetTextMatrix(fila, kColImporte, control->text());
    ObtenerRestoImporte();
  } else if (campo.compare(QLatin1String("CCOSTO"), Qt::CaseInsensitive) == 0) {
    if (valor.isEmpty()) {
      // A line that has an amount must name its centre.
      if (!celda(kColImporte).trimmed().isEmpty()) return Rechaza(QStringLiteral("Debe ingresar un Centro de Costo."));
    } else {
      ado::Recordset rs;
      // On success rs is left open on the centre found, so its description and title mark are read
      // without a second query, and it is closed before any further refusal.
      if (!Db().ExisteEnTabla(QStringLiteral("TA_CCOSTO"), valor, QStringLiteral("CODIGO"), &rs))
        return Rechaza(QStringLiteral("El Centro de Costo ingresado es inexistente."));
      const QString descripcion = util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value());
      const vb::Variant titulo = rs.Fields(QStringLiteral("Titulo")).Value();
      Db().CierraRecordset(rs);
      if (fila > 0) g.SetTextMatrix(fila, kColDescripcion, descripcion);
      // A title centre is refused even though it exists; a null or blank mark counts as an
      // ordinary centre.
      if (!util::TextoCampo(titulo).isEmpty() && vb::CBool(titulo))
        return Rechaza(QStringLiteral("El centro de Costos es Titulo, seleccione otro!"));
    }
    // A centre may appear only once in a split. The current row is left out, or each value would
    // clash with itself; upper and lower case count as equal.
    for (int r = 1; r < g.Rows(); ++r) {
      if (r == fila) continue;
      if (g.TextMatrix(r, kColCCosto).trimmed().compare(valor, Qt::CaseInsensitive) == 0)
        return Rechaza(QStringLiteral("El Centro de Costo se repite en la linea ") + g.TextMatrix(r, kColLinea));
    }
  }
}

// One editor serves all columns, and these properties tell what it is editing: DataField selects
// the check in CampoValida, and Tag decides whether F5 offers a search. For the line number and
// description columns nothing changes, as the editor does not open there.
void FrmConfirmaCCosto::TextPropiedades(QLineEdit* edit, int col) {
  if (edit->objectName().compare(QLatin1String("TxtEdit2"), Qt::CaseInsensitive) != 0) return;
  if (col == kColCCosto) {
    edit->setProperty("DataField", QStringLiteral("CCosto"));
    // QLineEdit cuts text that is already longer than the new limit, so calling this for the wrong
    // column can shorten an amount.
    edit->setMaxLength(4);
    edit->setProperty("Tag", QStringLiteral("CCOSTO"));
  } else if (col == kColPorcentaje || col == kColImporte) {
    edit->setProperty("DataField", col == kColPorcentaje ? QStringLiteral("Porcentaje") : QStringLiteral("Importe"));
    edit->setMaxLength(32767);
    edit->setProperty("Tag", QString());
  }
}

// Opens the editor over the current cell. On the line number or the description it only steps one
// column to the right, and on the title row it does nothing.
void FrmConfirmaCCosto::MsflexGridEdt(ui::FlexGridView& grid, QLineEdit* edit, int KeyAscii) {
  ui::FlexGrid& g = grid.Grid();
  if (grid.objectName().compare(QLatin1String("fgccosto"), Qt::CaseInsensitive) == 0 &&
      (g.Col() == kColLinea || g.Col() == kColDescripcion)) {
    g.SetCol(g.Col() + 1);
    return;
  }
  if (g.Row() < g.FixedRows()) return;
  TextPropiedades(edit, g.Col());
  // A printable character replaces the cell's content and starts a new entry; a space or a control
  // code opens the content for correction, with the cursor at the end. Typing "5" over 120 starts
  // with 5, while Enter shows 120.
  if (KeyAscii < 0 || KeyAscii > 32) {
    edit->setText(QString(QChar(KeyAscii)));
    edit->setCursorPosition(1);
  } else {
    edit->setText(g.TextMatrix(g.Row(), g.Col()));
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
  }
  QRect celda = grid.RectCelda(g.Row(), g.Col());
  // A cell scrolled out of sight has no rectangle, so it is brought into view and asked for again;
  // otherwise the editor would open with no size.
  if (celda.isEmpty()) {
    grid.scrollTo(grid.model()->index(g.Row(), g.Col()));
    celda = grid.RectCelda(g.Row(), g.Col());
  }
  // The editor is a child of the window, not of the grid, so the cell's corner is converted from
  // viewport to window coordinates.
  const QPoint esquina = grid.viewport()->mapTo(this, celda.topLeft());
  edit->setGeometry(QRect(esquina, celda.size()));
  edit->show();
  edit->raise();
  if (grid.viewport()->height() < celda.bottom()) g.SetTopRow(g.TopRow() + 1);
  edit->setFocus();
}

// Leaves the cell editor in the direction of the key. Enter goes from centre to percentage, then
// amount, then the centre of the next line. The callers validate first; nothing is checked here.
void FrmConfirmaCCosto::EditKeyCode(ui::FlexGridView& grid, QLineEdit* edit, int KeyCode, int) {
  ui::FlexGrid& g = grid.Grid();
  const bool esCentros = grid.objectName().compare(QLatin1String("fgccosto"), Qt::CaseInsensitive) == 0;
  // On the last line Enter adds a new one, numbered by its row index, so lines can be entered
  // without a break.
  const auto siguienteLinea = [&] {
    if (g.Row() < g.Rows() - 1) {
      g.MoverA(g.Row() + 1, kColCCosto);
    } else {
      g.SetRows(g.Rows() + 1);
      g.SetTextMatrix(g.Rows() - 1, kColLinea, QString::number(g.Rows() - 1));
      g.MoverA(g.Rows() - 1, kColCCosto);
    }
  };
  // Giving the grid the focus stores the editor's text in the current cell through the grid's
  // GotFocus handler, and DoEvents lets that happen now. It has to come before any move, or the
  // text would land in the new cell.
  const auto alGrid = [&] {
    grid.setFocus();
    ui::DoEvents();
  };
  switch (KeyCode) {
    case kEnter:
      alGrid();
      if (esCentros) {
        if (g.Col() == kColImporte) {
          siguienteLinea();
        } else if (g.Col() == kColCCosto) {
          g.SetCol(kColPorcentaje);
        } else {
          g.SetCol(g.Col() + 1);
        }
      } else if (g.Col() == 0) {
        siguienteLinea();
      }
      break;
    case kEsc:
      // The edit is given up: the editor goes back to the cell's own figure before it hides, so
      // that nothing later (the grid's focus, F2 on the field last active) takes what was typed.
      edit->setText(g.TextMatrix(g.Row(), g.Col()));
      // Hidden before the focus moves: the grid's GotFocus handler writes only from a visible
      // editor, so nothing is stored.
      edit->hide();
      grid.setFocus();
      break;
    case kArriba:
      alGrid();
      // Stops below the title row.
      if (g.Row() > g.FixedRows()) g.MoverA(g.Row() - 1, g.Col());
      break;
    case kAbajo:
      alGrid();
      if (g.Row() < g.Rows() - 1) g.MoverA(g.Row() + 1, kColLinea);
      break;
    default:
      break;
  }
  const QRect celda = grid.RectCelda(g.Row(), g.Col());
  if (!celda.isEmpty() && grid.viewport()->height() < celda.bottom()) g.SetTopRow(g.TopRow() + 1);
}

// Delete removes the current line, but the first one is only blanked, so one line always remains
// to type in. Insert adds an empty numbered line at the end, not at the cursor, and End moves on
// to the next control.
void FrmConfirmaCCosto::MsflexKey(ui::FlexGridView& grid, int KeyCode) {
  ui::FlexGrid& g = grid.Grid();
  const auto manejador = [](const data::ErrorCapturado& e, int) {
    return data::TrasDeRespuesta(Db().TratamientoErrores(e.Lib(), ui::kBotonesError, QStringLiteral("MsflexKey")));
  };
  data::CorrerPaso(
      [&] {
        if (KeyCode == kSuprimir) {
          if (g.Rows() < 2) return true;
          if (g.Row() > 1) {
            g.RemoveItem(g.Row());
          } else {
            ModGlobal::BlanqueaFilaGrid(g, 1, 0);
          }
        } else if (KeyCode == kFin) {
          focusNextChild();
        } else if (KeyCode == kInsertar) {
          g.SetRows(g.Rows() + 1);
          g.SetTextMatrix(g.Rows() - 1, kColLinea, QString::number(g.Rows() - 1));
        }
        return true;
      },
      manejador);
}

void FrmConfirmaCCosto::txtEdit2_KeyPress(int& KeyAscii) {
  ui::FlexGrid& g = Grilla();
  TextPropiedades(txtEdit2, g.Col());
  // Comma and point both become the configured decimal separator, so either key of the keyboard
  // works. With a comma configured, a point typed after 12 gives "12,"; a second one is dropped.
  if (g.Col() > 0 && (KeyAscii == ',' || KeyAscii == '.')) {
    const QString separador = ModGlobal::SeparadorDecimal();
    KeyAscii = txtEdit2->text().trimmed().contains(separador) ? 0 : separador.at(0).unicode();
    return;
  }
  // Enter has already been dealt with in txtEdit2_KeyDown.
  if (KeyAscii == kEnter) KeyAscii = 0;
}

void FrmConfirmaCCosto::txtEdit2_KeyDown(int& KeyCode, int Shift) {
  // Escape in the open cell editor gives up the edit alone: the editor hides and the grid takes
  // the keys again. The window's Escape (cancel the split) is for the keys outside the editor.
  if (KeyCode == kEsc && txtEdit2->isVisible()) {
    EditKeyCode(*FgCCosto, txtEdit2, kEsc, Shift);
    KeyCode = 0;
    return;
  }
  Form_KeyDown(KeyCode, Shift);
  // F2 and F5 have done their work in Form_KeyDown, and 0 means the window is closing; none of
  // them should also move the cell.
  if (KeyCode == 0 || KeyCode == kF2 || KeyCode == kF5) return;
  // Other keys return untouched, so ordinary typing reaches the editor.
  if (!util::EsTeclaAvanceGrilla(KeyCode, Shift)) return;
  const int tecla = KeyCode;
  TextPropiedades(txtEdit2, Grilla().Col());
  CampoValida(txtEdit2);
  // A refused value keeps the operator in the cell. The key is cleared in both cases, so the
  // editor does not act on it again.
  if (!ErrorValidacion) {
    const auto manejador = [](const data::ErrorCapturado& e, int) {
      // Error number 5 is passed over without a message; the others are put to the operator.
      if (e.numero == 5) return data::Tras::Seguir;
      return data::TrasDeRespuesta(Db().TratamientoErrores(e.Lib(), ui::kBotonesError, QStringLiteral("EditKeyCode")));
    };
    data::CorrerPaso(
        [&] {
          EditKeyCode(*FgCCosto, txtEdit2, tecla, 0);
          return true;
        },
        manejador);
  }
  KeyCode = 0;
}

// Searches for a centre for the box last active, not the one with the focus, because clicking the
// button takes the focus away. Nothing happens unless that box is tagged CCOSTO.
void FrmConfirmaCCosto::CmdConsultar_Click() {
  if (!TextoActivo) return;
  const QString tag = TextoActivo->property("Tag").toString();
  if (tag.isEmpty()) return;
  if (tag.compare(QLatin1String("CCOSTO"), Qt::CaseInsensitive) != 0) return;
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  QString codigo;
  // A lookup that fails leaves the field as it was.
  data::IgnoraErrores([&] {
    cons.CampoDevuelto = QStringLiteral("Codigo");
    QString busqueda, donde;
    cons.ConsultaSearch(QStringLiteral("SELECT Codigo, DESCRIPCION FROM Ta_Ccosto ORDER BY Codigo"), nullptr, QString(),
                        busqueda, donde, QString(), true, QString());
    codigo = vb::CStr(cons.ValorDevuelto).trimmed();
  });
  // Nothing chosen, or a failed search: the field keeps its text.
  if (codigo.isEmpty()) return;
  TextoActivo->setText(codigo);
  if (TextoActivo->objectName().compare(QLatin1String("txtedit2"), Qt::CaseInsensitive) == 0) {
    // The editor must be visible before the simulated Enter: a hidden one does not take the focus,
    // and its text would not be stored in the cell. The Enter then checks the code and moves to
    // the percentage, as if it had been typed.
    txtEdit2->show();
    txtEdit2->setFocus();
    int enter = kEnter;
    txtEdit2_KeyDown(enter, 0);
  }
}

void FrmConfirmaCCosto::UbicaLista() {
  // Worked out each time the list is shown, since the grid may have moved or changed size; the
  // list covers two thirds of its width and height.
  const QPoint esquina = FgCCosto->mapTo(this, QPoint(0, 0));
  list->setGeometry(esquina.x(), esquina.y(), FgCCosto->width() * 2 / 3, FgCCosto->height() * 2 / 3);
  list->raise();
}

// Lists again after each key the centres of the account's general split whose code or description
// contains the text. An empty box gives the pattern "%%", which matches them all.
void FrmConfirmaCCosto::txtCCosto_KeyUp(int& KeyCode, int) {
  // The Down that took the operator into the list is released there.
  if (EnLista && KeyCode == kAbajo) return;
  // The account code is the part of the label before the first space, as PoneEtiquetas writes it.
  const QString cuenta = lblCuenta->text().section(QLatin1Char(' '), 0, 0).trimmed();
  const QString busqueda = txtCCosto->text().trimmed();
  UbicaLista();
  list->show();
  list->clear();
  // A search that fails leaves the list empty; the operator may go on typing.
  data::IgnoraErrores([&] {
    ado::Recordset rs;
    const QString patron = Lit(QLatin1Char('%') + busqueda + QLatin1Char('%'));
    Db().AbrirRecordset(QStringLiteral("SELECT TA_CCOSTO.CODIGO AS CCOSTO, TA_CCOSTO.DESCRIPCION FROM MA_CUENTASCCOSTO "
                                       "with(nolock) INNER JOIN TA_CCOSTO with(nolock) ON MA_CUENTASCCOSTO.CCOSTO = "
                                       "TA_CCOSTO.CODIGO WHERE MA_CUENTASCCOSTO.CODIGO = ") +
                            Lit(cuenta) + QStringLiteral(" AND (TA_CCOSTO.CODIGO LIKE ") + patron +
                            QStringLiteral(" OR TA_CCOSTO.DESCRIPCION LIKE ") + patron + QLatin1Char(')'),
                        rs);
    if (rs.State() == ado::adStateClosed) return;
    while (!rs.Eof()) {
      // The description comes first and the code after " | ", from where CodigoDeItem takes it;
      // both must use the same separator.
      list->addItem(util::TextoCampo(rs.Fields(QStringLiteral("DESCRIPCION")).Value()) + QString(50, QLatin1Char(' ')) +
                    QStringLiteral(" | ") + util::TextoCampo(rs.Fields(QStringLiteral("CCOSTO")).Value()));
      rs.MoveNext();
    }
    Db().CierraRecordset(rs);
  });
}

void FrmConfirmaCCosto::txtCCosto_KeyDown(int& KeyCode, int Shift) {
  Form_KeyDown(KeyCode, Shift);
  if (KeyCode != kAbajo) return;
  // Raised before the focus moves: txtCCosto_LostFocus hides and empties the list unless this is
  // set.
  EnLista = true;
  // The list may not take the focus while it is hidden: the search box keeps it then.
  data::IgnoraErrores([this] {
    list->setFocus();
    // Marks the first entry if none is marked, so that Enter has something to take.
    if (list->count() > 0 && list->currentRow() < 0) list->setCurrentRow(0);
  });
  KeyCode = 0;
}

void FrmConfirmaCCosto::txtCCosto_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  KeyAscii = 0;
  txtPorcentaje->setFocus();
  txtPorcentaje->selectAll();
}

void FrmConfirmaCCosto::txtCCosto_LostFocus() {
  txtCCosto->setStyleSheet(kBlanco);
  // Going into the list is not leaving the search, so the list stays open.
  if (EnLista) return;
  list->hide();
  list->clear();
}

namespace {
QString CodigoDeItem(const QListWidgetItem* item) {
  if (!item) return QString();
  const QString t = item->text();
  // "Ventas", the padding and " | 0101" give "0101". No item or no separator gives an empty text.
  const int p = static_cast<int>(t.indexOf(QStringLiteral(" | ")));
  return p < 0 ? QString() : t.mid(p + 3).trimmed();
}
}  // namespace

void FrmConfirmaCCosto::list_Click() {
  if (list->currentItem()) txtCCosto->setText(CodigoDeItem(list->currentItem()));
}

void FrmConfirmaCCosto::list_DblClick() {
  list_Click();
  TomarDatosgrid();
}

// Enter in the list takes the line's figures first and then acts as Enter in the search box, which
// moves to the percentage and selects the value just filled in.
void FrmConfirmaCCosto::list_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  list_Click();
  TomarDatosgrid();
  txtCCosto_KeyPress(KeyAscii);
}

// Finds the line whose code or description equals the whole text of the box, ignoring case; a
// partial text finds nothing. Row 0 holds the titles, so 0 can mean no line.
int FrmConfirmaCCosto::FilaDeBusqueda() const {
  const QString texto = txtCCosto->text().trimmed();
  if (texto.isEmpty()) return 0;
  ui::FlexGrid& g = Grilla();
  for (int r = 1; r < g.Rows(); ++r) {
    if (g.TextMatrix(r, kColDescripcion).compare(texto, Qt::CaseInsensitive) == 0 ||
        g.TextMatrix(r, kColCCosto).compare(texto, Qt::CaseInsensitive) == 0)
      return r;
  }
  return 0;
}

// Picks the line named in the search box for editing: marks it, copies its figures to the boxes
// and closes the list. If the centre is not in the grid nothing changes and the list stays open.
void FrmConfirmaCCosto::TomarDatosgrid() {
  const int r = FilaDeBusqueda();
  if (r == 0) return;
  ui::FlexGrid& g = Grilla();
  FilaSeleccionada = r;
  for (int c = kColCCosto; c <= kColImporte; ++c) {
    // The colour applies to the current cell, so each cell is visited in turn; the grid is left on
    // the amount.
    g.MoverA(r, c);
    g.SetCellBackColor(kVerde);
  }
  txtPorcentaje->setText(g.TextMatrix(r, kColPorcentaje));
  txtImporte->setText(g.TextMatrix(r, kColImporte));
  EnLista = false;
  list->hide();
}

// Enter accepts the percentage and works out the amount: 12.5 of a total of 800 gives 100. A
// refused value keeps the focus here, and a blank one goes on without calculating.
void FrmConfirmaCCosto::txtPorcentaje_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  KeyAscii = 0;
  const QString texto = txtPorcentaje->text().trimmed();
  if (!texto.isEmpty()) {
    ErrorValidacion = false;
    if (const QString motivo = MotivoPorcentaje(texto); !motivo.isEmpty()) return Rechaza(motivo);
    const double p = util::TextoANumero(texto);
    txtImporte->setText(Fmt(Total().ToDouble() * p / 100.0));
    txtPorcentaje->setText(Fmt(texto));
  }
  txtImporte->setFocus();
  txtImporte->selectAll();
}

// Enter accepts the amount, works out its percentage and passes both to the grid. On a refusal
// nothing is assigned.
void FrmConfirmaCCosto::txtImporte_KeyPress(int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  KeyAscii = 0;
  const QString texto = txtImporte->text().trimmed();
  if (!texto.isEmpty()) {
    ErrorValidacion = false;
    if (const QString motivo = MotivoImporte(texto); !motivo.isEmpty()) return Rechaza(motivo);
    const double total = Total().ToDouble();
    txtPorcentaje->setText(Fmt(total == 0 ? 0.0 : util::TextoANumero(texto) * 100.0 / total));
    txtImporte->setText(Fmt(texto));
  }
  AsignarDatos();
}

void FrmConfirmaCCosto::AsignarDatos() {
  // The entry goes to the line the search box names; else to the line picked before from the list.
  const int nombrada = FilaDeBusqueda();
  const int r = nombrada > 0 ? nombrada : FilaSeleccionada;
  ui::FlexGrid& g = Grilla();
  // FilaSeleccionada may date from before lines were removed, so it is checked against the present
  // number of rows.
  if (r > 0 && r < g.Rows()) {
    const QString cero = Fmt(QStringLiteral("0"));
    const QString porcentaje = Fmt(txtPorcentaje->text());
    // Zero and unchanged values are not written, so typing 0 or leaving a box blank keeps the
    // figure the line had. The comparison is between formatted texts.
    if (porcentaje != cero && porcentaje != g.TextMatrix(r, kColPorcentaje)) g.SetTextMatrix(r, kColPorcentaje, porcentaje);
    const QString importe = Fmt(txtImporte->text());
    if (importe != cero && importe != g.TextMatrix(r, kColImporte)) g.SetTextMatrix(r, kColImporte, importe);
    for (int c = kColCCosto; c <= kColImporte; ++c) {
      g.MoverA(r, c);
      g.SetCellBackColor(kColorBlanco);
    }
  }
  // Cleared even when no line matched, so the boxes are ready for the next entry.
  txtCCosto->clear();
  txtPorcentaje->clear();
  txtImporte->clear();
  ObtenerRestoImporte();
}

// Adds up the positive amounts and shows the sum, the balance and their percentages. With a total
// of 1000 and lines of 600 and 250, the sum is 850 (85 percent), the balance 150 (15 percent), and
// the labels turn red.
void FrmConfirmaCCosto::ObtenerRestoImporte() {
  ui::FlexGrid& g = Grilla();
  const QString cero = Fmt(QStringLiteral("0"));
  vb::Currency suma;
  for (int r = 1; r < g.Rows(); ++r) {
    const QString celda = Fmt(g.TextMatrix(r, kColImporte));
    if (util::TextoAImporte(celda) <= util::TextoAImporte(cero)) continue;
    // Rounded after each addition, so suma is always a whole number and can be compared with the
    // total's integer part below.
    suma = RedondeaEntero(suma + util::TextoAImporte(celda));
  }
  const vb::Currency total = Total();
  const double totalD = total.ToDouble();
  const auto porcentaje = [&](const vb::Currency& v) { return totalD == 0 ? 0.0 : v.ToDouble() * 100.0 / totalD; };
  lblRestoImporte->setText(Fmt(TextoPlano(suma)));
  lblRestoPorc->setText(Fmt(porcentaje(suma)));
  const vb::Currency saldo = total - util::TextoAImporte(lblRestoImporte->text());
  lblSaldoImporte->setText(Fmt(TextoPlano(saldo)));
  lblSaldoPorc->setText(Fmt(porcentaje(saldo)));
  // Only whole units count: a total of 1000.40 becomes 1000, and lines of 600.20 and 400.20 add up
  // to 1000 after rounding, so the labels turn green. This is a signal for the operator; accepting
  // depends on Validato.
  const bool cuadra = vb::Currency(static_cast<int>(std::floor(totalD))) == suma;
  const QString color = cuadra ? QStringLiteral("background-color: rgb(0, 255, 0);")
                               : QStringLiteral("background-color: rgb(255, 0, 0);");
  for (QLabel* l : {lblRestoImporte, lblRestoPorc, lblSaldoImporte, lblSaldoPorc}) l->setStyleSheet(color);
}

// Each call of the function returned builds a new window, owned by whoever receives it, and hands
// it over through the VentanaCCosto interface, so the user of the factory needs no knowledge of
// the Qt class.
FabricaVentanaCCosto FabricaFrmConfirmaCCosto() {
  return [] { return std::unique_ptr<VentanaCCosto>(std::make_unique<FrmConfirmaCCosto>()); };
}

}  // namespace accounting
