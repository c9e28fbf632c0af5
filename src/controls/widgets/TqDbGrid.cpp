/*
 * Shows the result of an SQL statement one page at a time in a grid with a search bar, a command
 * bar and a status bar. LoadTqDBGrid probes the fields (CargarCampos), then CargarPaginas counts
 * the rows and fills the page box. MuestraPagina selects the page in that box, and the change of
 * its index runs cboPagSelect_Click and so CargarGrid, which builds the page's statement, opens it
 * and binds the rows. The buttons, the searches and the sorting change est_, the state shared by
 * these steps, and enter the chain again at the point they need. A total of 0 in
 * est_.mTotalRegistros asks for a new count, and a mCancelarCarga left true stops CargarPaginas,
 * so callers set both before they load.
 */
#include "controls/widgets/TqDbGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "controls/ModExportarExcel.h"
#include "controls/Pasos.h"
#include "controls/widgets/FrmCampos.h"
#include "platform/ado/Errors.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace controls {

namespace {

// Sizes in this control are written in twips, 15 to a pixel: 2505 / 15 makes the search box at
// least 167 pixels wide. AnchoX goes the other way and multiplies, because the grid's column
// widths are kept in twips.
constexpr int kTwips = 15;
// This is real text of the search box, not Qt's placeholder property. The code that reads the box
// must therefore compare with it: eventFilter clears it when the box gets the focus, and
// EjecutaBusqueda treats it as if nothing was typed.
const QString kPlaceholder = QStringLiteral("Ingrese el texto a buscar...");
// The chosen entry of a mode menu is told from the other by this prefix in its text. MarcaMenu and
// MarcaEleccion both put it on and take it off, so they have to agree on the character and on the
// space after it.
const QString kMarca = QString(QChar(0x00BB)) + QStringLiteral(" ");
// These are proposals and not the limits: the box can be edited, and CboRegistros_KeyDown takes
// sizes from 1 to 2000. The first entry counts, because ActualizaControles chooses it when no page
// size was set.
const QStringList kTamanos = {QStringLiteral("5"),   QStringLiteral("10"),  QStringLiteral("15"),   QStringLiteral("20"),
                              QStringLiteral("25"),  QStringLiteral("30"),  QStringLiteral("35"),   QStringLiteral("40"),
                              QStringLiteral("45"),  QStringLiteral("50"),  QStringLiteral("100"),  QStringLiteral("500"),
                              QStringLiteral("1000"), QStringLiteral("2000")};

// The connection is looked up at each call and not kept by the grid. The error list CargarGrid
// reads through gCnn belongs to this connection, not to one recordset.
data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

// Runs one step under the common error dialog of `rutina`: Retry runs it again, Ignore goes on
// (true), any other answer leaves the routine (false).
template <typename F>
bool PasoConDialogo(const QString& rutina, F&& paso) {
  // Retry runs the whole step again from its first line, so a step has to bear being run twice:
  // what it changed before it failed is still changed. Exceptions that are not a vb::VbError are
  // not caught here and leave the caller too.
  for (;;) {
    try {
      paso();
      return true;
    } catch (const vb::VbError& e) {
      const short r = ModGlobal::MensajeError(util::ErrorLib(e), ui::kBotonesError, rutina);
      if (r == ui::vbRetry) continue;
      return r == ui::vbIgnore;
    }
  }
}

// Runs one step whose failure is skipped without a message.
template <typename F>
void PasoSilencioso(F&& paso) {
  // A failure ends the step at the line that failed, and the lines after it in the same step are
  // not run. That is why loops here often make one step of each cell or column: one bad cell then
  // costs itself and not the rest of the page.
  PasoIgnorado(std::forward<F>(paso));
}

QFont Fuente(const char* familia, double puntos, bool negrita = false) {
  QFont f(QString::fromLatin1(familia));
  f.setPointSizeF(puntos);
  f.setBold(negrita);
  return f;
}

// The leading whole number of a text (0 when there is none), as VB's Val reads it.
qint64 NumeroInicial(const QString& t) {
  // A sign is not a digit, so "-5" gives 0, as does an empty text, while "25 filas" gives 25. At
  // most 12 digits are converted, which a qint64 always holds; callers narrow the result
  // themselves.
  const QString s = t.trimmed();
  int i = 0;
  while (i < s.size() && s[i].isDigit()) ++i;
  return i == 0 ? 0 : s.left(std::min(i, 12)).toLongLong();
}

// An amount as the totals show it: two decimals, the workstation's separators (1.234,50); with
// `miles` false no thousands separator.
QString Importe(const vb::Currency& c, bool miles) {
  // The locale is fixed here and not asked of the system. 1234.5 is first written as 1.234,50, and
  // with `miles` false the group separator is then taken out, which leaves 1234,50.
  static const QLocale kLocal(QLocale::Spanish, QLocale::Argentina);
  QString t = kLocal.toString(c.ToDouble(), 'f', 2);
  if (!miles) t.remove(kLocal.groupSeparator());
  return t;
}

}  // namespace

// Reads from the recordset's present position to its end and leaves it there, still open for the
// caller to close. Rows are collected first because their number is needed to size the grid. Field
// i of row r goes to cell (r + 1, i + 1), since row 0 holds the headers and column 0 the row
// numbers; null and empty values become blank text.
void EnlazaRecordset(ui::FlexGrid& g, ado::Recordset& rs) {
  const int campos = rs.Fields().Count();
  std::vector<QStringList> filas;
  while (!rs.Eof()) {
    QStringList f;
    for (int i = 0; i < campos; ++i) {
      const vb::Variant v = rs.Fields(i).Value();
      f << (v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v));
    }
    filas.push_back(std::move(f));
    rs.MoveNext();
  }
  // Three fields and ten rows make a grid of 4 columns by 11 rows. A result without rows would
  // leave the header alone, so CargarGrid deals with that case itself and keeps a blank row under
  // it.
  g.SetCols(campos + 1);
  g.SetRows(static_cast<int>(filas.size()) + 1);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetTextMatrix(0, 0, QString());
  for (int i = 0; i < campos; ++i) g.SetTextMatrix(0, i + 1, rs.Fields(i).Name());
  for (int r = 0; r < static_cast<int>(filas.size()); ++r) {
    // Blanked here so that no number of the page before stays; AsignarOrdinal writes the new row
    // numbers later.
    g.SetTextMatrix(r + 1, 0, QString());
    for (int i = 0; i < campos; ++i) g.SetTextMatrix(r + 1, i + 1, filas[static_cast<size_t>(r)][i]);
  }
}

TqDbGrid::TqDbGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TqDbGrid"));
  // The bars and the grid are placed by Disposicion on every resize; inside each bar a layout
  // lines its controls up.
  FrmFiltros = new QFrame(this);
  FrmFiltros->setObjectName(QStringLiteral("FrmFiltros"));
  auto* filtros = new QHBoxLayout(FrmFiltros);
  filtros->setContentsMargins(2, 2, 2, 2);
  Image1 = new QLabel(QString(QChar(0x2315)), FrmFiltros);
  Image1->setObjectName(QStringLiteral("Image1"));
  txtBuscar = new QLineEdit(FrmFiltros);
  txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
  txtBuscar->setFont(Fuente("Segoe UI", 9));
  txtBuscar->setMinimumWidth(2505 / kTwips);
  CboFiltroCampo = new QComboBox(FrmFiltros);
  CboFiltroCampo->setObjectName(QStringLiteral("CboFiltroCampo"));
  CboFiltroCampo->setFont(Fuente("Segoe UI", 8.25));
  CboFiltroCampo->setStyleSheet(QStringLiteral("QComboBox { background: rgb(255, 224, 192); }"));
  Label1 = new QLabel(QStringLiteral("Registros:"), FrmFiltros);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(Fuente("Segoe UI", 8.25, true));
  Label1->setStyleSheet(QStringLiteral("color: rgb(64, 64, 64);"));
  CboRegistros = new QComboBox(FrmFiltros);
  CboRegistros->setObjectName(QStringLiteral("CboRegistros"));
  CboRegistros->setEditable(true);
  CboRegistros->setInsertPolicy(QComboBox::NoInsert);
  CboRegistros->addItems(kTamanos);
  CboRegistros->setFont(Fuente("Segoe UI", 8.25));
  Toolbar1 = new QToolBar(FrmFiltros);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  MenuBuscar = new QMenu(Toolbar1);
  // The position of an entry is its meaning: the first stands for mode 1 and the second for mode 2
  // in est_.mFind, and likewise for MenuOrden and est_.mOrder. The two leading spaces keep the
  // place that the mark takes when the entry is chosen.
  MenuBuscar->addAction(QStringLiteral("  Buscar en Página Actual"))->setData(QStringLiteral("ActualPage"));
  MenuBuscar->addAction(QStringLiteral("  Buscar en todas las Páginas"))->setData(QStringLiteral("AllPage"));
  // Makes one toolbar button. `clave` serves both as object name and as the key
  // Toolbar1_ButtonClick tells the buttons apart by. With a menu, the body of the button still
  // sends its click, and the arrow beside it opens the menu.
  auto boton = [&](QToolBar* barra, const QString& clave, const QString& texto, const QString& ayuda, QMenu* menu) {
    auto* b = new QToolButton(barra);
    b->setObjectName(clave);
    b->setText(texto);
    b->setToolTip(ayuda);
    if (menu) {
      b->setMenu(menu);
      b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    barra->addWidget(b);
    // The key and the bar are captured by value because the connection outlives this constructor.
    // Clicks on the body of a Toolbar2 button do nothing here; its menu does the work.
    connect(b, &QToolButton::clicked, this, [this, clave, barra] {
      if (barra == Toolbar1) Toolbar1_ButtonClick(clave);
    });
    return b;
  };
  // The search bar's buttons show pictures (their tool tips name them), which leaves the room
  // beside the toolbar to the export's percentage bar.
  const std::pair<QToolButton*, QStyle::StandardPixmap> imagenes[] = {
      {boton(Toolbar1, QStringLiteral("BUSCAR"), QStringLiteral("Buscar"), QStringLiteral("Buscar"), MenuBuscar),
       QStyle::SP_FileDialogContentsView},
      {boton(Toolbar1, QStringLiteral("ACTUALIZAR"), QStringLiteral("Actualizar"), QStringLiteral("Actualizar"), nullptr),
       QStyle::SP_BrowserReload},
      {boton(Toolbar1, QStringLiteral("AJUSTACOL"), QStringLiteral("Ajustar"), QStringLiteral("Ajustar Columnas"), nullptr),
       QStyle::SP_ToolBarHorizontalExtensionButton},
      {boton(Toolbar1, QStringLiteral("Excel"), QStringLiteral("Excel"), QStringLiteral("Exportar a Excel"), nullptr),
       QStyle::SP_DialogSaveButton}};
  for (const auto& [b, imagen] : imagenes) {
    b->setIcon(style()->standardIcon(imagen));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  CmdCancel = new QPushButton(QStringLiteral("Cancelar carga..."), FrmFiltros);
  CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
  CmdCancel->setFont(Fuente("Segoe UI", 8.25));
  // Inside a dialog Qt makes push buttons auto-default, and Enter typed in a box could then press
  // one of them. The page buttons and the column button below turn it off for the same reason.
  CmdCancel->setAutoDefault(false);
  CmdCancel->hide();
  Pbar = new QProgressBar(FrmFiltros);
  Pbar->setObjectName(QStringLiteral("Pbar"));
  Pbar->setRange(0, 100);
  Pbar->hide();
  PicMsg = new QLabel(FrmFiltros);
  PicMsg->setObjectName(QStringLiteral("PicMsg"));
  PicMsg->setFont(Fuente("Calibri", 9));
  PicMsg->setAutoFillBackground(true);
  PicMsg->setBackgroundRole(QPalette::Window);
  PicMsg->setForegroundRole(QPalette::WindowText);
  PicMsg->hide();
  // The cancel button, the message picture and the progress bar sit beside the toolbar, where
  // Disposicion puts them, outside the bar's layout.
  for (QWidget* w : std::initializer_list<QWidget*>{Image1, txtBuscar, CboFiltroCampo, Label1, CboRegistros, Toolbar1})
    filtros->addWidget(w);
  filtros->addStretch(1);
  // This place and height last: 12645 twips are 843 pixels and 660 are 44. Disposicion changes the
  // width on each resize but keeps this height, and it moves the bar when mAlignFilterBar is 2.
  FrmFiltros->setGeometry(45 / kTwips, -60 / kTwips, 12645 / kTwips, 660 / kTwips);

  vistaGrilla = new ui::FlexGridView(&MSFlexGrid1, this);
  vistaGrilla->setObjectName(QStringLiteral("MSFlexGrid1"));
  // The top, 720 / 15 = 48 pixels, leaves room for the search bar. Disposicion recomputes the
  // size, and moves the grid when mAlignCommandBar is 1.
  vistaGrilla->setGeometry(0, 720 / kTwips, 10455 / kTwips, 4095 / kTwips);

  FrmComandos = new QFrame(this);
  FrmComandos->setObjectName(QStringLiteral("FrmComandos"));
  auto* comandos = new QHBoxLayout(FrmComandos);
  comandos->setContentsMargins(2, 2, 2, 2);
  auto pagina = [&](const char* nombre, const QString& texto, const QString& ayuda) {
    auto* b = new QPushButton(texto, FrmComandos);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(ayuda);
    b->setAutoDefault(false);
    b->setFixedWidth(34);
    return b;
  };
  cmdPrimero = pagina("cmdPrimero", QStringLiteral("|\u25C0"), QStringLiteral("Primer Página"));
  cmdAnterior = pagina("cmdAnterior", QStringLiteral("\u25C0"), QStringLiteral("Página Anterior"));
  cmdSiguiente = pagina("cmdSiguiente", QStringLiteral("\u25B6"), QStringLiteral("Página Siguiente"));
  cmdUltimo = pagina("cmdUltimo", QStringLiteral("\u25B6|"), QStringLiteral("Última Página"));
  lblPagSelect = new QLabel(QStringLiteral("Página:"), FrmComandos);
  lblPagSelect->setObjectName(QStringLiteral("lblPagSelect"));
  lblPagSelect->setFont(Fuente("Segoe UI", 9));
  cboPagSelect = new QComboBox(FrmComandos);
  cboPagSelect->setObjectName(QStringLiteral("cboPagSelect"));
  cboPagSelect->setFont(Fuente("Segoe UI", 9));
  cboPagSelect->setMinimumWidth(60);
  lblPaginas = new QLabel(QStringLiteral("Página 1 de 1"), FrmComandos);
  lblPaginas->setObjectName(QStringLiteral("lblPaginas"));
  lblPaginas->setAlignment(Qt::AlignCenter);
  lblPaginas->setFont(Fuente("Segoe UI", 9, true));
  lblPaginas->setStyleSheet(QStringLiteral("QLabel { color: black; background: white; border: 2px solid white; padding: 1px 8px; }"));
  auto imagen = [&](const char* nombre, const QString& texto, const QString& ayuda) {
    auto* b = new QToolButton(FrmComandos);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setText(texto);
    b->setToolTip(ayuda);
    b->setAutoRaise(true);
    return b;
  };
  ImgOrdenN = imagen("ImgOrdenN", QStringLiteral("\u2261"), QStringLiteral("Orden Natural"));
  ImgOrdenAsc = imagen("ImgOrdenAsc", QStringLiteral("\u25B2"), QStringLiteral("Orden Ascendente"));
  ImgOrdenDesc = imagen("ImgOrdenDesc", QStringLiteral("\u25BC"), QStringLiteral("Orden Descendente"));
  Toolbar2 = new QToolBar(FrmComandos);
  Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
  MenuOrden = new QMenu(Toolbar2);
  MenuOrden->addAction(QStringLiteral("  Ordemaniento Individual"))->setData(QStringLiteral("ActualPage"));
  MenuOrden->addAction(QStringLiteral("  Ordenamiento Múltiple"))->setData(QStringLiteral("AllPage"));
  boton(Toolbar2, QStringLiteral("Orden"), QStringLiteral("Orden"), QStringLiteral("Opciones de Ordenamiento"), MenuOrden);
  cmdColumnas = new QPushButton(QStringLiteral("Columnas"), FrmComandos);
  cmdColumnas->setObjectName(QStringLiteral("cmdColumnas"));
  cmdColumnas->setFont(Fuente("Segoe UI", 9));
  cmdColumnas->setAutoDefault(false);
  cmdColumnas->hide();
  LblTotalReg = new QLabel(QStringLiteral("Total Reg: "), FrmComandos);
  LblTotalReg->setObjectName(QStringLiteral("LblTotalReg"));
  LblTotalReg->setFont(Fuente("Segoe UI", 9));
  for (QWidget* w : std::initializer_list<QWidget*>{cmdPrimero, cmdAnterior, lblPagSelect, cboPagSelect, cmdSiguiente,
                                                    cmdUltimo, lblPaginas, ImgOrdenN, ImgOrdenAsc, ImgOrdenDesc, Toolbar2,
                                                    cmdColumnas})
    comandos->addWidget(w);
  comandos->addStretch(1);
  comandos->addWidget(LblTotalReg);
  // The left edge (4 pixels) and the height (40) stay as given here; Disposicion computes the top
  // and the width from the grid's.
  FrmComandos->setGeometry(60 / kTwips, 4770 / kTwips, 10305 / kTwips, 600 / kTwips);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  // 17 pixels. Disposicion subtracts this height from the room for the grid, so a change here
  // moves the command bar as well.
  StatusBar1->setFixedHeight(255 / kTwips);
  StatusBar1->setSizeGripEnabled(false);
  resize(sizeHint());

  // The editor is a child of the grid's viewport, so its position counts from the grid's top left
  // corner and it is clipped with the cells. That is why the grid's top is taken off below: 1215 /
  // 15 - 720 / 15 = 33 pixels.
  txtEdit1 = new QLineEdit(vistaGrilla->viewport());
  txtEdit1->setObjectName(QStringLiteral("txtEdit1"));
  txtEdit1->setFrame(false);
  txtEdit1->setGeometry(2190 / kTwips, 1215 / kTwips - 720 / kTwips, 885 / kTwips, 285 / kTwips);
  txtEdit1->hide();
  txtEdit1->installEventFilter(this);

  connect(cmdPrimero, &QPushButton::clicked, this, &TqDbGrid::cmdPrimero_Click);
  connect(cmdAnterior, &QPushButton::clicked, this, &TqDbGrid::cmdAnterior_Click);
  connect(cmdSiguiente, &QPushButton::clicked, this, &TqDbGrid::cmdSiguiente_Click);
  connect(cmdUltimo, &QPushButton::clicked, this, &TqDbGrid::cmdUltimo_Click);
  connect(CmdCancel, &QPushButton::clicked, this, &TqDbGrid::CmdCancel_Click);
  connect(cmdColumnas, &QPushButton::clicked, this, &TqDbGrid::cmdColumnas_Click);
  connect(ImgOrdenN, &QToolButton::clicked, this, &TqDbGrid::ImgOrdenN_Click);
  connect(ImgOrdenAsc, &QToolButton::clicked, this, &TqDbGrid::ImgOrdenAsc_Click);
  connect(ImgOrdenDesc, &QToolButton::clicked, this, &TqDbGrid::ImgOrdenDesc_Click);
  // This signal comes for a choice by the operator and also for setCurrentIndex called from code;
  // MuestraPagina relies on the second to load a page. An index of -1 means nothing is selected
  // and is passed over.
  connect(cboPagSelect, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) cboPagSelect_Click();
  });
  // `activated` is sent for choices of the operator and not for setCurrentIndex, so code that sets
  // the box does not reload the grid by accident. ActualizaControles, which wants the reload,
  // calls CboRegistros_Click itself.
  connect(CboRegistros, &QComboBox::activated, this, [this](int) { CboRegistros_Click(); });
  // The keys of an editable combo go to its line edit, so the filter is put there; on the combo
  // itself it would not see them first.
  CboRegistros->lineEdit()->installEventFilter(this);
  txtBuscar->installEventFilter(this);
  connect(txtBuscar, &QLineEdit::textChanged, this, [this](const QString& t) {
    txtBuscar->setStyleSheet(t.isEmpty() || t == kPlaceholder ? QStringLiteral("color: rgb(2, 0, 0);") : QStringLiteral("color: black;"));
  });
  // The handlers count entries from 1, as est_.mFind does, while Qt counts actions from 0.
  connect(MenuBuscar, &QMenu::triggered, this, [this](QAction* a) { MenuBuscar_Click(static_cast<int>(MenuBuscar->actions().indexOf(a)) + 1); });
  connect(MenuOrden, &QMenu::triggered, this, [this](QAction* a) { MenuOrden_Click(static_cast<int>(MenuOrden->actions().indexOf(a)) + 1); });
  connect(txtEdit1, &QLineEdit::textChanged, this, [this] { emit txtEditChange(); });

  // The grid's events reach the host; the control's own handling comes where it belongs.
  connect(vistaGrilla, &ui::FlexGridView::Click, this, [this] {
    // PintaCelda works on whichever cell is current. The pair of connections to EnterCell and
    // LeaveCell below therefore needs LeaveCell to come while the old cell is still the current
    // one.
    if (pPintaFilaSel) PintaCelda(true);
    emit MsFlexGridClick();
  });
  connect(vistaGrilla, &ui::FlexGridView::DblClick, this, [this] { emit MsFlexGridDblClick(); });
  connect(vistaGrilla, &ui::FlexGridView::GotFocus, this, [this] { emit MsFlexGridGotFocus(); });
  connect(vistaGrilla, &ui::FlexGridView::LostFocus, this, [this] { emit MsFlexGridLostFocus(); });
  connect(vistaGrilla, &ui::FlexGridView::KeyDown, this, [this](int& KeyCode, int Shift) {
    int s = Shift;
    // The host hears of the key first, and the control's own paging and column skipping come
    // after. Swapping the two lines would let the page change before the host's slot ran.
    emit MSFlexGridKeyDown(KeyCode, s);
    GrillaKeyDown(KeyCode, s);
  });
  connect(vistaGrilla, &ui::FlexGridView::KeyPress, this, [this](int& KeyAscii) { emit MSFlexGridKeyPress(KeyAscii); });
  connect(vistaGrilla, &ui::FlexGridView::KeyUp, this, [this](int& KeyCode, int Shift) {
    int s = Shift;
    emit MSFlexGridKeyUp(KeyCode, s);
  });
  connect(vistaGrilla, &ui::FlexGridView::MouseDown, this, [this](int Button, int Shift, double X, double Y) {
    float x = static_cast<float>(X), y = static_cast<float>(Y);
    emit MSFlexGridMouseDown(Button, Shift, x, y);
  });
  connect(&MSFlexGrid1, &ui::FlexGrid::EnterCell, this, [this] {
    if (pPintaFilaSel) PintaCelda(true);
    emit MsFlexGridEnterCell();
  });
  connect(&MSFlexGrid1, &ui::FlexGrid::LeaveCell, this, [this] {
    if (pPintaFilaSel) PintaCelda(false);
    emit MSFlexGridLeaveCell();
  });
  connect(&MSFlexGrid1, &ui::FlexGrid::RowColChange, this, [this] { emit MSFlexGridRowColChange(); });

  // Creation.
  TxtEdit = txtEdit1;
  est_.mPaginaActual = 1;
  est_.mCamposSel.clear();
  // The box starts with no text at all. ActualizaControles takes an empty box together with a page
  // size of 0 as the sign that no size was chosen yet.
  CboRegistros->setCurrentIndex(-1);
  CboRegistros->setEditText(QString());
  // The control stays disabled until LoadTqDBGrid has a statement to show and enables it.
  setEnabled(false);
  PasoSilencioso([&] { ConfigurarFlexGridModern(); });
}

TqDbGrid::~TqDbGrid() = default;

// Paints or unpaints the current cell, with no record of how it looked before: leaving it sets
// white and a plain font, whatever colour a search or the alternate rows had given it.
void TqDbGrid::PintaCelda(bool entra) {
  PasoSilencioso([&] {
    MSFlexGrid1.SetCellBackColor(entra ? ui::RGB(0, 255, 255) : ui::RGB(255, 255, 255));
    MSFlexGrid1.SetCellFontBold(entra);
  });
}

// Sets the grid's colours, lines and selection. It is called when the control is made and again by
// each LoadTqDBGrid, and it leaves the current cell in the header row; AsignarOrdinal brings it
// back to row 1 after a page is loaded.
void TqDbGrid::ConfigurarFlexGridModern() {
  ui::FlexGrid& g = MSFlexGrid1;
  g.SetAppearance(0);
  g.SetBorderStyle(0);
  vistaGrilla->setFont(Fuente("Segoe UI", 9));
  g.SetGridLines(1);
  g.SetGridLinesFixed(1);
  g.SetGridColor(ui::RGB(220, 220, 220));
  g.SetGridColorFixed(ui::RGB(180, 180, 180));
  g.SetBackColor(ui::RGB(250, 250, 250));
  g.SetBackColorFixed(ui::RGB(230, 230, 230));
  g.SetForeColorFixed(ui::RGB(0, 0, 0));
  if (g.Rows() >= 1) g.SetFixedRows(1);
  if (g.Rows() >= 1 && g.Cols() >= 1) {
    // The header format is set on a selection that runs from the first header cell to the last
    // column. A grid without rows or columns has no such cell, hence the test above.
    g.MoverA(0, 0);
    g.SetColSel(g.Cols() - 1);
    g.SetCellFontBold(true);
    g.SetCellAlignment(4);
  }
  g.SetSelectionMode(0);
  g.SetFocusRect(0);
  g.SetHighLight(1);
  g.SetRowHeightMin(300);
  g.SetBackColorSel(ui::RGB(200, 220, 255));
  g.SetForeColorSel(ui::RGB(0, 0, 0));
}

// Empties the grid to a blank header and one blank row and disables the control. The statement and
// the field lists in est_ are kept; LoadTqDBGrid has to run before the grid can be used again.
void TqDbGrid::Inicializa() {
  PasoSilencioso([&] {
    MSFlexGrid1.SetRows(2);
    MSFlexGrid1.SetCols(2);
    for (int c = 0; c < 2; ++c) MSFlexGrid1.SetTextMatrix(0, c, QString()), MSFlexGrid1.SetTextMatrix(1, c, QString());
  });
  setEnabled(false);
  txtEdit1->clear();
  txtEdit1->hide();
  // None of the order buttons sets this value: they set 0 for the natural order, 1 for ascending
  // and 2 for descending.
  est_.mOrdenSent = 3;
}

// The string is used when no connection is open yet. With one open it is ignored, so setting it
// later does not move the grid to another database.
void TqDbGrid::SetConString(const QString& valor) {
  data::DB_Dll& db = Db();
  if (!db.gOpenFlag) db.OpenServerADODB(false, 3, valor, true, true);
}

// Marks entry `n`, counted from 1, and clears the other of the two. An index outside the menu
// raises before a text is touched. The old mark is taken off before the new one is put on, so
// marking the same entry twice still leaves one mark.
void TqDbGrid::MarcaMenu(QMenu* menu, int n) {
  const auto acciones = menu->actions();
  if (n < 1 || n > acciones.size()) vb::Raise(9, QStringLiteral("TqDbGrid"));
  const int m = n == 1 ? 2 : 1;
  QAction* a = acciones[n - 1];
  a->setText(kMarca + QString(a->text()).replace(kMarca, QString()).trimmed());
  QAction* b = acciones[m - 1];
  b->setText(QString(b->text()).replace(kMarca, QString()).trimmed());
}

// EjecutaBusqueda reads this value: 1 searches the rows on the page, and another value sends the
// search to the database.
void TqDbGrid::SetFind(std::int16_t valor) {
  est_.mFind = valor;
  MarcaMenu(MenuBuscar, valor);
}

void TqDbGrid::SetOrder(std::int16_t valor) {
  est_.mOrder = valor;
  MarcaMenu(MenuOrden, valor);
}

// The text must be a whole number once trimmed: " 25 " gives 25, while "25 filas" goes to
// forms::ValorInvalido. The value is just stored; the pages are worked out again at the next
// CargarPaginas, where a size of 0 or less gives no pages.
void TqDbGrid::SetPageSize(const QString& valor) {
  bool ok = false;
  const int n = valor.trimmed().toInt(&ok);
  if (!ok) forms::ValorInvalido(QStringLiteral("PageSize"));
  est_.mPageSize = n;
}

// Gives a new control its values. They are not all the ones ReadProperties falls back to: the page
// size is 4000 here and 5 there, and AnchoColFijo is false here and true there. The search and
// order modes are set directly, without marking the menus.
void TqDbGrid::InitProperties() {
  est_.mSql.clear();
  est_.mPrimaryKey = QStringLiteral("ID");
  est_.mFind = 2;
  est_.mOrder = 1;
  mAlignCommandBar = 2;
  mAlignFilterBar = 1;
  est_.mPageSize = 4000;
  mAnchoColFijo = false;
  est_.mCamposSel.clear();
  est_.mCampos.clear();
  mOrdinalSel.clear();
  mColumnas = false;
  mOcultarOrdenar = false;
  est_.mOrderBy.clear();
  est_.mOrdenSent = 0;
  est_.mFormatDate = 103;
}

// Takes the stored properties, each with a default for a bag that lacks it. A whole number that
// cannot be read leaves the member as it was, and a Find or Order outside its menu raises inside
// SetFind or SetOrder, where the silent step absorbs it so that the reading goes on.
void TqDbGrid::ReadProperties(const PropertyBag& b) {
  auto texto = [&](const char* n, const QString& d) { return b.ReadProperty(QString::fromLatin1(n), d).toString(); };
  auto entero = [&](const char* n, int d, auto asigna) {
    bool ok = false;
    const int v = b.ReadProperty(QString::fromLatin1(n), d).toInt(&ok);
    if (ok) PasoSilencioso([&] { asigna(v); });
  };
  est_.mSql = texto("SQL", QString());
  est_.mPrimaryKey = texto("PrimaryKey", QStringLiteral("ID"));
  entero("Find", 2, [&](int v) { SetFind(static_cast<std::int16_t>(v)); });
  entero("Order", 1, [&](int v) { SetOrder(static_cast<std::int16_t>(v)); });
  entero("AlignCommandBar", 2, [&](int v) { mAlignCommandBar = v; });
  entero("AlignFilterBar", 1, [&](int v) { mAlignFilterBar = v; });
  entero("PageSize", 5, [&](int v) { est_.mPageSize = v; });
  mAnchoColFijo = b.ReadProperty(QStringLiteral("AnchoColFijo"), true).toBool();
  est_.mCamposSel = texto("CamposSel", QString());
  est_.mCampos = texto("Campos", QString());
  mOrdinalSel = texto("OrdinalSel", QString());
  // Without this entry in the bag mColumnas keeps its present value; there is no default to fall
  // back to, unlike for the properties around it.
  const QVariant columnas = b.ReadProperty(QStringLiteral("Columnas"), QVariant());
  if (columnas.isValid()) mColumnas = columnas.toBool();
  est_.mOrderBy = texto("OrderBy", QString());
  entero("OrdenSent", 0, [&](int v) { est_.mOrdenSent = static_cast<std::int16_t>(v); });
  entero("FormatDate", 103, [&](int v) { est_.mFormatDate = static_cast<std::int16_t>(v); });
}

// The defaults given for Find, Order and the two bar alignments are the ones ReadProperties falls
// back to. A default changed in one of the two methods has to be changed in the other.
void TqDbGrid::WriteProperties(PropertyBag& b) const {
  b.WriteProperty(QStringLiteral("SQL"), est_.mSql, QVariant());
  b.WriteProperty(QStringLiteral("PrimaryKey"), est_.mPrimaryKey, QVariant());
  b.WriteProperty(QStringLiteral("Find"), est_.mFind, 2);
  b.WriteProperty(QStringLiteral("Order"), est_.mOrder, 1);
  b.WriteProperty(QStringLiteral("AlignCommandBar"), mAlignCommandBar, 2);
  b.WriteProperty(QStringLiteral("AlignFilterBar"), mAlignFilterBar, 1);
  b.WriteProperty(QStringLiteral("PageSize"), est_.mPageSize, QVariant());
  b.WriteProperty(QStringLiteral("AnchoColFijo"), mAnchoColFijo, QVariant());
  b.WriteProperty(QStringLiteral("CamposSel"), est_.mCamposSel, QVariant());
  b.WriteProperty(QStringLiteral("Campos"), est_.mCampos, QVariant());
  b.WriteProperty(QStringLiteral("OrdinalSel"), mOrdinalSel, QVariant());
  b.WriteProperty(QStringLiteral("Columnas"), mColumnas, QVariant());
  b.WriteProperty(QStringLiteral("OcultarOrdenar"), mOcultarOrdenar, QVariant());
  b.WriteProperty(QStringLiteral("OrderBy"), est_.mOrderBy, QVariant());
  b.WriteProperty(QStringLiteral("OrdenSent"), est_.mOrdenSent, QVariant());
  b.WriteProperty(QStringLiteral("FormatDate"), est_.mFormatDate, QVariant());
}

QString TqDbGrid::EquiCampo(const QString& Campo, bool Equivalencia) const {
  return controls::EquiCampo(est_.mEquivalencias, Campo, Equivalencia);
}

// Starts a statement from the beginning: it resets the paging, the filter and the sort column,
// reads the fields, and then counts and shows. Fields must be read before the pages, because the
// lists CargarCampos builds in est_ are there for the statements made later. A host that sets
// another statement calls this again.
void TqDbGrid::LoadTqDBGrid() {
  EstadoPaginas& e = est_;
  // A statement that joins or groups loses the column chooser and the order buttons. The words are
  // looked for with a blank on each side, so a field called "joined" does not count as a join.
  if (Contiene(e.mSql, QStringLiteral(" join ")) || Contiene(e.mSql, QStringLiteral(" group by "))) {
    mColumnas = false;
    mOcultarOrdenar = true;
  }
  // The answer to the error dialog is not used: the load goes on without equivalences when the
  // step is left.
  PasoConDialogo(QStringLiteral("Equias"), [&] { e.mEquivalencias = Equias(e.mSql); });
  setEnabled(true);
  cmdColumnas->setVisible(mColumnas);
  for (QWidget* w : std::initializer_list<QWidget*>{ImgOrdenN, ImgOrdenAsc, ImgOrdenDesc, Toolbar2}) w->setVisible(!mOcultarOrdenar);
  e.mSql += QStringLiteral(" ");
  e.mTablaOrigen = TablaOrigen(e.mSql);
  // Zero makes CargarPaginas count the rows of the new statement; the old total would give the
  // wrong number of pages.
  e.mTotalRegistros = 0;
  e.mPaginaActual = 1;
  e.mUltimaPagina = 0;
  e.mFiltroBusqueda.clear();
  e.mColumnaOrden = 0;
  e.mCondicionWhere.clear();
  e.mColumnasFecha.clear();
  CargarCampos();
  mCancelarCarga = false;
  // isHidden tells whether the button itself was hidden, while isVisible would also be false as
  // long as the window is not shown, and a load made before showing the window would then skip the
  // saved columns.
  if (!cmdColumnas->isHidden()) LeerCampos();
  PasoSilencioso([&] { ConfigurarFlexGridModern(); });
  CargarPaginas();
}

// Opens a probe of the statement to learn the names and types of its fields, and builds three
// things from them: mListaCampos, the plain names; mCampos, the select list with its conversions;
// and the box of fields to search in. When the operator has chosen columns (mCamposSel is not
// empty), the box is filled from those names at the end and not from the probe.
void TqDbGrid::CargarCampos() {
  EstadoPaginas& e = est_;
  txtBuscar->setText(kPlaceholder);
  e.mListaCampos.clear();
  CboFiltroCampo->clear();
  CboFiltroCampo->addItem(QStringLiteral("Todos"));
  const bool eleccion = !e.mCamposSel.trimmed().isEmpty();
  e.mCampos.clear();
  const QString sonda = SentenciaSonda(e.mSql);
  ado::Recordset rs;
  if (!PasoConDialogo(QString(), [&] { Db().AbrirRecordset(sonda, rs, nullptr, 0, 1, -1, true); })) return;
  if (rs.State() == 0) return;
  // Adds an item to a list, with one text for the first item and another, which carries the comma,
  // for the rest. Some items bring "," and some ", ", so code that takes the lists apart has to
  // accept both.
  auto agrega = [](QString& lista, const QString& primero, const QString& otro) { lista += lista.isEmpty() ? primero : otro; };
  const QString clave = e.mPrimaryKey.isEmpty() ? QStringLiteral("ID") : e.mPrimaryKey;
  const QString fmt = QString::number(e.mFormatDate);
  for (int i = 0; i < rs.Fields().Count(); ++i) {
    const ado::Field f = rs.Fields(i);
    const int tipo = f.Type();
    const QString n = f.Name();
    // Fields of these two types are left out altogether: they are neither listed, shown nor
    // offered for searching.
    if (tipo == 203 || tipo == 205) continue;
    if (!eleccion) {
      CboFiltroCampo->addItem(n);
      if (tipo == 135) {
        // The field's number goes between bars so that a lookup cannot match part of a longer one:
        // fields 1 and 12 give "|1||12|", where "|2|" is not found. EjecutaBusqueda uses the marks
        // to decide how to compare.
        e.mColumnasFecha += QStringLiteral("|%1|").arg(i);
        agrega(e.mListaCampos, QStringLiteral("[") + n + QStringLiteral("]"), QStringLiteral(",[") + n + QStringLiteral("]"));
        // With mFormatDate 103 a field Fecha becomes " CONVERT(NVARCHAR,[Fecha],103) AS [Fecha]".
        // The alias keeps the field's name as the column header, which the sorting and the
        // searches go by.
        agrega(e.mCampos, QStringLiteral(" CONVERT(NVARCHAR,["), QStringLiteral(", CONVERT(NVARCHAR,["));
        e.mCampos += n + QStringLiteral("],") + fmt + QStringLiteral(") AS [") + n + QStringLiteral("]");
      } else if (tipo == 131 || tipo == 6) {
        agrega(e.mListaCampos, QStringLiteral("[") + n + QStringLiteral("]"), QStringLiteral(",[") + n + QStringLiteral("]"));
        // A field that the statement itself names with AS is taken by that name, without a
        // conversion around it.
        if (Contiene(sonda, QStringLiteral(" AS ") + n) || Contiene(sonda, QStringLiteral(" AS [") + n + QStringLiteral("]"))) {
          agrega(e.mCampos, QStringLiteral("[") + n + QStringLiteral("]"), QStringLiteral(", [") + n + QStringLiteral("]"));
        } else {
          agrega(e.mCampos, QString::fromUtf8(" CONVERT(decimal(14\u00e22),["), QString::fromUtf8(", CONVERT(Decimal(14\u00e22),["));
          e.mCampos += n + QStringLiteral("]) AS [") + n + QStringLiteral("]");
        }
      } else {
        agrega(e.mListaCampos, QStringLiteral("[") + n + QStringLiteral("]"), QStringLiteral(", [") + n + QStringLiteral("]"));
        agrega(e.mCampos, QStringLiteral("[") + n + QStringLiteral("]"), QStringLiteral(", [") + n + QStringLiteral("]"));
      }
    } else if (tipo == 135) {
      agrega(e.mListaCampos, QStringLiteral("[") + n + QStringLiteral("]"), QStringLiteral(",[") + n + QStringLiteral("]"));
      agrega(e.mCampos, QStringLiteral("convert(nvarchar,["), QStringLiteral(",convert(nvarchar,["));
      e.mCampos += n + QStringLiteral("],") + fmt + QStringLiteral(") as [") + n + QStringLiteral("]");
    } else {
      agrega(e.mListaCampos, QStringLiteral("[") + n + QStringLiteral("]"), QStringLiteral(", [") + n + QStringLiteral("]"));
      agrega(e.mCampos, QStringLiteral("[") + n + QStringLiteral("]"), QStringLiteral(", [") + n + QStringLiteral("]"));
    }
  }
  // Makes sure that the key is in the lists. Without chosen columns, a list "[Nombre], [Total]"
  // and the key Codigo give "[Nombre], [Total], Codigo"; the key is not added to mCampos when it
  // is already there in brackets. An empty mPrimaryKey counts as ID.
  if (!eleccion) {
    if (!Contiene(e.mListaCampos, QStringLiteral("[ID],")) && !Contiene(e.mListaCampos, QStringLiteral(", [ID]"))) {
      agrega(e.mListaCampos, clave, QStringLiteral(", ") + clave);
      if (!Contiene(e.mCampos, QStringLiteral("[") + e.mPrimaryKey + QStringLiteral("]"))) agrega(e.mCampos, clave, QStringLiteral(", ") + clave);
    }
  } else if (!Contiene(e.mListaCampos, QStringLiteral("[ID],"))) {
    agrega(e.mCampos, clave, QStringLiteral(", ") + clave);
    agrega(e.mListaCampos, clave, QStringLiteral(", ") + clave);
  }
  rs.Close();
  if (eleccion) {
    QString nombres = e.mCamposSelNombres;
    nombres.replace(QStringLiteral(", "), QStringLiteral(","));
    for (QString n : nombres.split(QLatin1Char(','), Qt::SkipEmptyParts))
      CboFiltroCampo->addItem(n.remove(QLatin1Char('[')).remove(QLatin1Char(']')).trimmed());
    if (!nombres.isEmpty() && CboFiltroCampo->count() > 1) CboFiltroCampo->removeItem(CboFiltroCampo->count() - 1);
  }
}

// Counts the rows if the total is not known, works out the number of pages, fills the page box and
// shows the current page. The call to MuestraPagina near the end is what loads the rows, through
// the box's signal.
void TqDbGrid::CargarPaginas() {
  EstadoPaginas& e = est_;
  const QString rutina = QStringLiteral("CargarPaginas");
  Pbar->setRange(0, 100);
  ui::DoEvents();
  Pbar->setValue(30);
  Pbar->show();
  CmdCancel->show();
  PicMsg->hide();
  // Read after DoEvents, so something handled there can still stop the load before a query is
  // sent.
  if (mCancelarCarga) return;
  // A known total is kept, so a change of page size does not count the rows again. Searches and
  // the refresh button set it to 0 first because the number of rows may have changed.
  if (e.mTotalRegistros == 0) {
    ado::Recordset rs;
    if (!PasoConDialogo(rutina, [&] {
          QApplication::setOverrideCursor(Qt::WaitCursor);
          ui::DoEvents();
          // Kept before the ORDER BY is cut off below: the Excel export runs this same statement
          // and so gets the filtered rows of all the pages, in their order.
          e.mSqlExportar = SentenciaCuenta(e);
          // The rows are counted by the engine over the same statement (its ORDER BY left out).
          QString base = e.mSqlExportar;
          // SQL Server does not accept ORDER BY inside a derived table unless the query has TOP,
          // so it is removed except in that case. The cut is at the last one in the text.
          if (Contiene(base, QStringLiteral("Order by")) && !Contiene(base, QStringLiteral("SELECT TOP")))
            base = base.left(base.lastIndexOf(QStringLiteral("order by"), -1, Qt::CaseInsensitive));
          // A stored procedure cannot stand inside FROM ( ... ). It is run as it is, and its rows
          // are taken from RecordCount instead of from a COUNT(*).
          const bool envolver = !Contiene(base, QStringLiteral("exec "));
          const QString cuenta = envolver ? QStringLiteral("SELECT COUNT(*) AS CUENTA FROM (") + base + QStringLiteral(") AS Cuenta") : base;
          Db().AbrirRecordset(cuenta, rs, nullptr, 0, 1, -1, true);
          ui::DoEvents();
          QApplication::restoreOverrideCursor();
          // A closed recordset after the call is turned into an error, so that it reaches the same
          // dialog as a failed query and can be retried.
          if (rs.State() == 0) vb::Raise(ado::adErrObjectClosed, QStringLiteral("TqDbGrid"));
          e.mTotalRegistros = envolver ? (rs.Eof() ? 0 : static_cast<std::int32_t>(vb::CLng(rs.Fields(0).Value()))) : rs.RecordCount();
        }))
      return;
    if (e.mTotalRegistros == 0) {
      // No rows: the headers of the statement's fields over one empty row.
      e.mFiltroBusqueda.clear();
      ado::Recordset vacio;
      PasoSilencioso([&] {
        Db().AbrirRecordset(SentenciaSonda(e.mSql), vacio, nullptr, 0, 1, -1, true);
        MSFlexGrid1.SetCols(2);
        MSFlexGrid1.SetFixedCols(1);
        if (vacio.State() != 0) {
          for (int i = 0; i < vacio.Fields().Count(); ++i) {
            MSFlexGrid1.SetCols(i + 3);
            MSFlexGrid1.SetTextMatrix(0, i + 1, vacio.Fields(i).Name());
          }
          vacio.Close();
        }
        MSFlexGrid1.SetRows(2);
        for (int c = 0; c < MSFlexGrid1.Cols(); ++c) MSFlexGrid1.SetTextMatrix(1, c, QString());
      });
      ui::DoEvents();
    }
    if (rs.State() != 0) rs.Close();
  }
  Pbar->setValue(70);
  int p = 0;
  if (!PasoConDialogo(rutina, [&] {
        // Rounds up: 101 rows in pages of 25 give (101 + 24) / 25 = 5 pages. The sum is made in 64
        // bits because a large total plus the page size could pass the 32-bit range. A page size
        // of 0 or less gives no pages.
        const qint64 paginas = e.mPageSize > 0 ? (static_cast<qint64>(e.mTotalRegistros) + e.mPageSize - 1) / e.mPageSize : 0;
        if (paginas > INT32_MAX || (e.mPageSize > 32767 && e.mTotalRegistros > 32767)) vb::Raise(6, QStringLiteral("TqDbGrid"));
        p = static_cast<int>(paginas);
      }))
    return;
  QStringList entradas;
  entradas.reserve(p);
  for (int i = 1; i <= p; ++i) {
    entradas << QString::number(i);
    // A small page size can give many thousands of entries; letting events run every 500 keeps the
    // window alive while the list is made.
    if (i % 500 == 0) ui::DoEvents();
  }
  {
    // Clearing and filling the box changes its index, which would load the grid half way through.
    // The signals are blocked and the box is left at -1, so that the selection MuestraPagina makes
    // afterwards is always a change and always loads, even for the same page number as before.
    const QSignalBlocker bloqueo(cboPagSelect);
    cboPagSelect->clear();
    cboPagSelect->addItems(entradas);
    // The box needs an entry even without pages: MuestraPagina then selects page 1, and the grid
    // shows its empty result.
    if (cboPagSelect->count() == 0) cboPagSelect->addItem(QStringLiteral("1"));
    cboPagSelect->setCurrentIndex(-1);
  }
  Pbar->setValue(90);
  // After a filter there may be fewer pages: on page 8 of a result that now has 3, the current
  // page becomes 3. With no pages it becomes 0, which MuestraPagina turns into 1.
  if (e.mPaginaActual > p) e.mPaginaActual = p;
  e.mUltimaPagina = p;
  ui::DoEvents();
  Pbar->setValue(100);
  MuestraPagina();
  ui::DoEvents();
  CmdCancel->hide();
  Pbar->hide();
}

// Shows the page number in the label and selects it in the page box. It loads nothing itself: the
// change of index does, through cboPagSelect_Click. When the box is already on that page no signal
// comes and nothing is loaded.
void TqDbGrid::MuestraPagina() {
  EstadoPaginas& e = est_;
  if (e.mPaginaActual == 0) e.mPaginaActual = 1;
  if (e.mUltimaPagina == 0) e.mUltimaPagina = 1;
  lblPaginas->setText(QStringLiteral(" Página %1 de %2").arg(e.mPaginaActual).arg(e.mUltimaPagina));
  if (e.mPaginaActual - 1 < cboPagSelect->count()) cboPagSelect->setCurrentIndex(e.mPaginaActual - 1);
}

// Takes the page from the box and loads it. The call to MuestraPagina selects the index the box
// already has, which sends no further signal, so the two methods do not call each other without
// end.
void TqDbGrid::cboPagSelect_Click() {
  est_.mPaginaActual = static_cast<std::int32_t>(NumeroInicial(cboPagSelect->currentText()));
  MuestraPagina();
  // ActualizaControles sets this flag while it chooses the first page size. It does so from inside
  // CargarGrid, and a second load would otherwise start within the first.
  if (!mLlenandoPaginas) CargarGrid();
}

// Loads the page the box shows. The order clause is prepared first, then the page's statement is
// built and opened, the rows are bound, the columns sized and the rows numbered. A step that is
// given up, or a recordset that stays closed, returns early and leaves the old rows on view.
void TqDbGrid::CargarGrid() {
  EstadoPaginas& e = est_;
  const QString rutina = QStringLiteral("CargarGrid");
  Pbar->setRange(0, 100);
  Pbar->setValue(10);
  QString q;
  if (!PasoConDialogo(rutina, [&] {
        const int col = MSFlexGrid1.Col();
        // The grid's current column and its header go to ArmaOrderBy, so the operator picks the
        // sort column by standing on it. This has to come before the grid is filled again, and
        // before SentenciaPagina reads the same state.
        StatusBar1->showMessage(ArmaOrderBy(e, col, MSFlexGrid1.Cols() > col ? MSFlexGrid1.TextMatrix(0, col) : QString()));
      }))
    return;
  Pbar->setValue(20);
  const int pagina = static_cast<int>(NumeroInicial(cboPagSelect->currentText()));
  if (!PasoConDialogo(rutina, [&] { q = SentenciaPagina(e, pagina, Db().EsConexionOracle() || Contiene(Db().gProveedor, QStringLiteral("ORACLE"))); }))
    return;
  Pbar->setValue(50);
  ultimaSentencia_ = q;
  ado::Recordset rs;
  // The failure is not shown here; the connection's error list is looked at below to decide what
  // to do about it.
  PasoSilencioso([&] { Db().AbrirRecordset(q, rs, nullptr, 0, 1, -1, true); });
  Pbar->setValue(60);
  if (Db().gCnn.Errors().Count() > 0) {
    // When the page's statement names a column the database does not know, the host's own
    // statement is run instead, without the paging. The error list is emptied first so that it no
    // longer holds the error just dealt with.
    if (Db().gCnn.Errors().Item(0).NativeError() == ado::native::kUnknownColumn) {
      Db().gCnn.Errors().Clear();
      Db().AbrirRecordset(e.mSql, rs, nullptr, 0, 1, -1, true);
    }
    if (rs.State() == 0) return;
  }
  if (rs.State() == 0) return;
  // Held after the early returns, when there is a result to show. Suelta gives the redraw back if
  // an exception leaves the method; on the normal path it is released earlier, and the second
  // release does nothing.
  RetieneRedibujo();
  struct Suelta {
    TqDbGrid* g;
    ~Suelta() { g->SueltaRedibujo(); }
  } suelta{this};
  if (rs.Eof()) {
    e.mFiltroBusqueda.clear();
    // Makes the next CargarPaginas count again, since the known total no longer agrees with what
    // was read.
    e.mTotalRegistros = 0;
    for (int i = 0; i < rs.Fields().Count() && i + 1 < MSFlexGrid1.Cols(); ++i) MSFlexGrid1.SetTextMatrix(0, i + 1, rs.Fields(i).Name());
    MSFlexGrid1.SetRows(2);
    for (int c = 0; c < MSFlexGrid1.Cols(); ++c) MSFlexGrid1.SetTextMatrix(1, c, QString());
  } else {
    EnlazaRecordset(MSFlexGrid1, rs);
  }
  rs.Close();
  Pbar->setValue(70);
  // With fixed widths the columns keep what the host or the operator gave them; ActualizaControles
  // still gives a width to columns that have none.
  if (!mAnchoColFijo) AjustarColumnas();
  Pbar->setValue(80);
  ActualizaControles();
  Pbar->setValue(90);
  AsignarOrdinal();
  Pbar->setValue(100);
  SueltaRedibujo();
  mCancelarCarga = false;
  // The page number is handed to the host in a variable and taken back after the signal, so a slot
  // can change the current page number. That does not load the other page.
  std::int32_t pag = e.mPaginaActual;
  emit PaginaCargada(pag);
  e.mPaginaActual = pag;
  Pbar->setValue(0);
}

// Stops the grid's redraw and notes that it was stopped here. If it was already off, by an earlier
// call or by the host, nothing is noted, and SueltaRedibujo then does not turn on what this
// control did not turn off.
void TqDbGrid::RetieneRedibujo() {
  if (redibujoRetenido_ || !MSFlexGrid1.Redraw()) return;
  MSFlexGrid1.SetRedraw(false);
  redibujoRetenido_ = true;
}

// The note is cleared as it is read, so this can be called from several places on one path and
// acts the first time.
void TqDbGrid::SueltaRedibujo() {
  if (std::exchange(redibujoRetenido_, false)) MSFlexGrid1.SetRedraw(true);
}

// Brings the boxes and the header into line with est_ after a page is loaded: the page size, the
// field to search in, the colour of the sorted column and the widths of columns that have none.
void TqDbGrid::ActualizaControles() {
  EstadoPaginas& e = est_;
  PasoSilencioso([&] {
    // With no size chosen, the first entry (5) is selected and CboRegistros_Click stores it and
    // works out the pages. The redraw is released before that call, and the flag keeps the page
    // box from loading the grid again meanwhile.
    if (CboRegistros->currentText().isEmpty() && e.mPageSize == 0) {
      SueltaRedibujo();
      mLlenandoPaginas = true;
      CboRegistros->setCurrentIndex(0);
      CboRegistros_Click();
      mLlenandoPaginas = false;
    } else {
      CboRegistros->setEditText(QString::number(e.mPageSize));
    }
    if (CboFiltroCampo->currentText().isEmpty() && CboFiltroCampo->count() > 0) CboFiltroCampo->setCurrentIndex(0);
    ui::FlexGrid& g = MSFlexGrid1;
    // The sort column comes from est_ and may lie beyond a grid that has fewer columns. Coloured
    // in the header are orders 1 and 2; other values leave it plain. MoverA leaves the cursor on
    // that column, so a later change of direction sorts by it again.
    if (e.mColumnaOrden < g.Cols()) {
      g.MoverA(0, e.mColumnaOrden);
      if (e.mOrdenSent == 1) g.SetCellBackColor(ui::RGB(217, 246, 210));
      else if (e.mOrdenSent == 2) g.SetCellBackColor(ui::RGB(238, 214, 238));
    }
    // Zero means that no width was set. The column then gets room for twice the letters of its
    // header: "Nombre" takes 12 X's.
    for (int c = 0; c < g.Cols(); ++c)
      if (g.ColWidth(c) == 0) g.SetColWidth(c, AnchoX(static_cast<int>(g.TextMatrix(0, c).size()) * 2));
  });
}

// Gives the width of `n` capital X's in twips: if one X is 8 pixels wide, 10 of them are 80
// pixels, or 1200. The widths kept are thrown away when the font changes, as they were measured in
// the old one.
int TqDbGrid::AnchoX(int n) const {
  // Measured once for each length in the grid's font: a page asks again for every column and row.
  if (anchosX_.fuente != font()) anchosX_ = {font(), {}};
  const auto hecho = anchosX_.anchos.constFind(n);
  if (hecho != anchosX_.anchos.constEnd()) return *hecho;
  const int ancho = QFontMetrics(font()).horizontalAdvance(QString(n, QLatin1Char('X'))) * kTwips;
  anchosX_.anchos.insert(n, ancho);
  return ancho;
}

// Numbers the rows, formats and sums the columns to total, shades the alternate rows and adds the
// row of totals. The loop over the rows comes first, since it makes the sums the total row shows.
void TqDbGrid::AsignarOrdinal() {
  EstadoPaginas& e = est_;
  ui::FlexGrid& g = MSFlexGrid1;
  // Numbers run on from page to page: with 25 rows a page, page 3 has a base of 50 and its first
  // row is 51.
  const qint64 base = static_cast<qint64>(e.mPaginaActual - 1) * e.mPageSize;
  // The columns to total: the rightmost column whose header bears each name.
  struct Total {
    QString nombre;
    int columna = 0;
    vb::Currency suma;
  };
  std::vector<Total> totales;
  const bool totaliza = !pCamposTotalizar.trimmed().isEmpty();
  if (totaliza) {
    // The names are compared with the headers as they are written, blanks included, so the list
    // has to come without spaces after the commas. Case does not matter.
    for (const QString& n : pCamposTotalizar.split(QLatin1Char(','))) totales.push_back({n, 0, {}});
    for (int c = 1; c < g.Cols(); ++c)
      for (Total& t : totales)
        if (g.TextMatrix(0, c).compare(t.nombre, Qt::CaseInsensitive) == 0) t.columna = c;
  }
  for (int r = 1; r < g.Rows(); ++r) {
    if (totaliza) {
      for (Total& t : totales) {
        PasoSilencioso([&] {
          // The cell's amount is written back with two decimals and padded on the left to 15
          // places, so 1234.5 becomes "1.234,50" after seven blanks. The sum is taken from that
          // text and not from the original value, so the total is the sum of the amounts as shown.
          const QString texto = util::AlineaDerecha(Importe(util::TextoAImporte(g.TextMatrix(r, t.columna)), true), 15);
          g.SetTextMatrix(r, t.columna, texto);
          t.suma += util::TextoAImporte(texto);
        });
      }
    }
    PasoSilencioso([&] { g.SetTextMatrix(r, 0, QString::number(r + base)); });
    if (pColorIntercalado && r % 2 == 0) {
      PasoSilencioso([&] {
        // Colouring works on the current cell, so the cursor is taken through the row and then put
        // back where it was.
        const int fila = g.Row(), col = g.Col();
        for (int c = 1; c < g.Cols(); ++c) {
          g.MoverA(r, c);
          g.SetCellBackColor(0x8000000F);
        }
        g.MoverA(fila, col);
      });
    }
  }
  // Taken before the row of totals is added, so that the width of the number column is worked out
  // from the data rows.
  const int filasDatos = g.Rows() - 1;
  if (totaliza) {
    PasoSilencioso([&] {
      g.SetRows(g.Rows() + 1);
      const int fila = g.Rows() - 1;
      g.SetRow(fila);
      for (const Total& t : totales) {
        g.SetTextMatrix(fila, t.columna, util::AlineaDerecha(Importe(t.suma, true), 15));
        g.MoverA(fila, t.columna);
        g.SetCellBackColor(0x0000FFFF);
      }
    });
  }
  // Redrawing is on again before TotalizadorFinal, which can stop to ask with an error dialog.
  // That method reads the last row of the grid, and so it has to come after the row of totals was
  // added.
  SueltaRedibujo();
  if (gTotalFinal) TotalizadorFinal();
  PasoSilencioso([&] {
    // The number column is made wide enough for the highest number plus one place: a base of 50
    // and 25 rows give 76, two digits, so three X's.
    const qint64 m = filasDatos + 1 + base;
    g.SetColWidth(0, AnchoX(static_cast<int>(QString::number(m).size()) + 1));
  });
  PasoSilencioso([&] {
    // ActualizaControles left the cursor in the header to colour it; it goes to the first data row
    // here, in the same column.
    if (g.Row() == 0 && g.Rows() > 1) g.SetRow(1);
  });
  // A control that is not on view does not take the focus, so a load in a hidden tab leaves the
  // operator where he was.
  if (isVisible()) vistaGrilla->setFocus();
  LblTotalReg->setText(QStringLiteral("Total Reg: ") + QString::number(g.Rows() - 1));
}

// Finds the leftmost column with this header, ignoring case and outer blanks. When there is none
// it returns the number of columns, which is not a valid index; callers have to test for it, as
// TotalizadorFinal does.
std::int16_t TqDbGrid::IndexColGrid(const QString& Titulo, const ui::FlexGrid& Grid) const {
  for (int i = 0; i < Grid.Cols(); ++i)
    if (Grid.TextMatrix(0, i).trimmed().compare(Titulo.trimmed(), Qt::CaseInsensitive) == 0) return static_cast<std::int16_t>(i);
  return static_cast<std::int16_t>(Grid.Cols());
}

// Adds one more row with a single result: the amounts in the last row of the named columns,
// combined from left to right with gOperacion. Each part is a step under the error dialog, and an
// answer other than Retry or Ignore ends the method with what was written so far.
void TqDbGrid::TotalizadorFinal() {
  ui::FlexGrid& g = MSFlexGrid1;
  const QString rutina = QStringLiteral("TotalizadorFinal");
  QStringList nombres;
  QStringList valores;
  int destino = 0;
  int fila = 0;
  auto paso = [&](auto&& f) { return PasoConDialogo(rutina, f); };
  if (!paso([&] {
        // gCamposSum comes first, then the columns that AsignarOrdinal totals, and then the name
        // "Importe".
        nombres = !gCamposSum.isEmpty() ? gCamposSum.split(QLatin1Char(','))
                  : !pCamposTotalizar.isEmpty() ? pCamposTotalizar.split(QLatin1Char(','))
                                                : QStringList{QStringLiteral("Importe")};
      }))
    return;
  if (!paso([&] {
        // The outer loop goes over the columns, so the amounts come in the order of the grid and
        // not in that of the names. This matters for "-" and "/": with 100 in a column and 30 in
        // one to its right, "-" gives 70 even if the names are listed the other way round.
        for (int c = 0; c < g.Cols(); ++c)
          for (const QString& n : nombres)
            if (g.TextMatrix(0, c).compare(n, Qt::CaseInsensitive) == 0)
              valores << util::TextoAImporte(g.TextMatrix(g.Rows() - 1, c)).ToInvariantText();
        if (valores.isEmpty()) vb::Raise(5, rutina, QStringLiteral("Ninguna columna lleva los nombres a totalizar."));
      }))
    return;
  // The defaults are written to the members themselves, so they also hold for the pages loaded
  // later. The column of the result is by default the one whose header is in column 2.
  if (gColorTot == 0) gColorTot = 0xFFFF00;
  if (gOperacion.isEmpty()) gOperacion = QStringLiteral("+");
  if (gColumnaTotalF.isEmpty() && g.Cols() > 2) gColumnaTotalF = g.TextMatrix(0, 2);
  destino = IndexColGrid(gColumnaTotalF, g);
  if (!paso([&] {
        // Tested before the row is added, so a Retry after this error does not leave an extra row
        // behind.
        if (destino >= g.Cols()) vb::Raise(9, rutina, QStringLiteral("La columna del total no existe."));
        g.SetRows(g.Rows() + 1);
        fila = g.Rows() - 1;
        g.MoverA(fila, destino);
        g.SetCellBackColor(static_cast<ui::OleColor>(gColorTot));
      }))
    return;
  for (const QString& v : valores) {
    if (!paso([&] {
          const QString actual = g.TextMatrix(fila, destino);
          // The new cell is empty for the first amount, which is put in as it is; each amount
          // after it is combined with what the cell holds. An operation other than the four leaves
          // the first amount there.
          if (actual.isEmpty()) {
            g.SetTextMatrix(fila, destino, v);
            return;
          }
          const vb::Currency a = util::TextoAImporte(actual), b = vb::Currency::FromInvariantText(v);
          const QString op = gOperacion.trimmed();
          if (op == QLatin1String("+")) g.SetTextMatrix(fila, destino, (a + b).ToInvariantText());
          else if (op == QLatin1String("-")) g.SetTextMatrix(fila, destino, (a - b).ToInvariantText());
          else if (op == QLatin1String("*")) g.SetTextMatrix(fila, destino, (a * b).ToInvariantText());
          else if (op == QLatin1String("/")) {
            // A divisor of zero goes to the error dialog; Ignore keeps the result so far and goes
            // on with the next amount.
            if (b == vb::Currency()) vb::Raise(11, rutina);
            g.SetTextMatrix(fila, destino, QString::number(a.ToDouble() / b.ToDouble(), 'g', 15));
          }
        }))
      return;
  }
  // While the amounts are combined the cell holds a plain number that can be read back. Only now
  // is it given two decimals, without a thousands separator.
  paso([&] { g.SetTextMatrix(fila, destino, Importe(util::TextoAImporte(g.TextMatrix(fila, destino)), false)); });
  if (gLeyendaTot.isEmpty()) gLeyendaTot = QStringLiteral("Saldo");
  paso([&] {
    // The caption goes to the left of the result, except when that would reach the column of row
    // numbers: a result in column 4 has it in column 3, one in column 1 has it in column 2.
    const int col = destino <= 1 ? destino + 1 : destino - 1;
    g.SetTextMatrix(fila, col, gLeyendaTot);
    g.MoverA(fila, col);
    g.SetCellBackColor(static_cast<ui::OleColor>(gColorTot));
  });
  if (gPintarFila) {
    paso([&] {
      for (int c = 0; c < g.Cols(); ++c) {
        g.MoverA(fila, c);
        g.SetCellBackColor(static_cast<ui::OleColor>(gColorTot));
      }
    });
  }
}

// Fits each column to its longest text, header included; column 0 is left to AsignarOrdinal.
// Capital X's are wide, so long texts get less than their count and short ones a margin: 5 letters
// take 5 X's plus 500 twips, 30 letters take 30 X's less 600.
void TqDbGrid::AjustarColumnas() {
  ui::FlexGrid& g = MSFlexGrid1;
  for (int c = 1; c < g.Cols(); ++c) {
    PasoSilencioso([&] {
      int n = 0;
      for (int r = 0; r < g.Rows(); ++r) n = std::max(n, static_cast<int>(g.TextMatrix(r, c).size()));
      const int w = AnchoX(n);
      g.SetColWidth(c, n < 20 ? w + 500 : w - 600);
    });
  }
}

// The four page buttons change the number and call MuestraPagina, which moves the page box and so
// loads the page. At the first or last page the test fails and nothing is read again.
void TqDbGrid::cmdPrimero_Click() {
  if (est_.mPaginaActual > 1) {
    est_.mPaginaActual = 1;
    MuestraPagina();
  }
}

void TqDbGrid::cmdAnterior_Click() {
  if (est_.mPaginaActual > 1) {
    est_.mPaginaActual = est_.mPaginaActual - 1;
    MuestraPagina();
  }
}

void TqDbGrid::cmdSiguiente_Click() {
  if (est_.mPaginaActual < est_.mUltimaPagina) {
    est_.mPaginaActual = est_.mPaginaActual + 1;
    MuestraPagina();
  }
}

void TqDbGrid::cmdUltimo_Click() {
  if (est_.mPaginaActual < est_.mUltimaPagina) {
    est_.mPaginaActual = est_.mUltimaPagina;
    MuestraPagina();
  }
}

// Goes to a page by its number, for the host. A number past the last page is ignored. Zero ends on
// page 1: it clears the selection, which loads nothing, and MuestraPagina then turns 0 into 1 and
// selects that.
void TqDbGrid::CargarPagina(std::int32_t& Cual) {
  if (Cual > est_.mUltimaPagina) return;
  est_.mPaginaActual = Cual;
  lblPaginas->setText(QStringLiteral(" Página %1 de %2").arg(est_.mPaginaActual).arg(est_.mUltimaPagina));
  if (Cual - 1 < cboPagSelect->count()) cboPagSelect->setCurrentIndex(Cual - 1);
  MuestraPagina();
}

// A text that is not a whole number leaves the page size as it was, but the pages are still worked
// out and shown. The known total is kept, so the rows are not counted again unless it is 0.
void TqDbGrid::CboRegistros_Click() {
  bool ok = false;
  const int n = CboRegistros->currentText().trimmed().toInt(&ok);
  if (ok) est_.mPageSize = n;
  mCancelarCarga = false;
  CargarPaginas();
}

// Acts on Enter (13), which eventFilter passes on. A size outside 1 to 2000 is reported and
// brought to the nearer limit: 0 becomes 1 and 5000 becomes 2000. The box shows the size in force
// once ActualizaControles writes it back.
void TqDbGrid::CboRegistros_KeyDown(int& KeyCode, int) {
  if (KeyCode != 13) return;
  const qint64 v = NumeroInicial(CboRegistros->currentText());
  if (v < 1) {
    ui::Operador::Actual().MsgBox(QStringLiteral("El tamaño de la página en registos no puede ser menor a 1 por página."),
                                  ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    est_.mPageSize = 1;
  } else if (v > 2000) {
    ui::Operador::Actual().MsgBox(QStringLiteral("El tamaño de la página en registros no puede superar los 2000 por página."),
                                  ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    est_.mPageSize = 2000;
  } else {
    est_.mPageSize = static_cast<std::int32_t>(v);
  }
  mCancelarCarga = false;
  CargarPaginas();
  vistaGrilla->setFocus();
}

// Lets the digits through and sets other characters to 0, which tells eventFilter to drop the key.
void TqDbGrid::CboRegistros_KeyPress(int& KeyAscii) {
  if (KeyAscii < '0' || KeyAscii > '9') KeyAscii = 0;
}

// Turns pages and steps over hidden columns from the keyboard. Keys 34 and 33 go to the next and
// the previous page at once; keys 40 and 38 do so from the last and the first data row, on the
// second press there.
void TqDbGrid::GrillaKeyDown(int& KeyCode, int) {
  ui::FlexGrid& g = MSFlexGrid1;
  if (KeyCode == 34) cmdSiguiente_Click();
  else if (KeyCode == 33) cmdAnterior_Click();
  else if (KeyCode == 40) {
    mPulsacionesArriba = 0;
    if (g.Row() == g.Rows() - 1) {
      // The first press on the last row is just counted, and the second turns the page and clears
      // the count, so one press too many does not change the page. A press in the other direction
      // also clears it; the way up works the same at row 1.
      if (mPulsacionesAbajo == 1) {
        cmdSiguiente_Click();
        mPulsacionesAbajo = 0;
      } else {
        ++mPulsacionesAbajo;
      }
    }
  } else if (KeyCode == 38) {
    mPulsacionesAbajo = 0;
    if (g.Row() == 1) {
      if (mPulsacionesArriba == 1) {
        cmdAnterior_Click();
        mPulsacionesArriba = 0;
      } else {
        ++mPulsacionesArriba;
      }
    }
  }
  if (KeyCode == 39 || KeyCode == 37) {
    const int paso = KeyCode == 39 ? 1 : -1;
    // The search starts at the current column: when that is wider than 20 nothing moves. Otherwise
    // the cursor goes on in the direction of the key to the first column that is, and stays where
    // it is if there is none.
    for (int c = g.Col(); c >= 0 && c < g.Cols(); c += paso) {
      if (g.ColWidth(c) > 20) {
        if (c != g.Col()) g.SetCol(c);
        break;
      }
    }
  }
}

// The order buttons reload the page in view. The number of rows does not depend on the order, so
// neither the count nor the list of pages is made again.
void TqDbGrid::ImgOrdenAsc_Click() {
  est_.mOrdenSent = 1;
  CargarGrid();
}

void TqDbGrid::ImgOrdenDesc_Click() {
  est_.mOrdenSent = 2;
  CargarGrid();
}

void TqDbGrid::ImgOrdenN_Click() {
  est_.mOrdenSent = 0;
  CargarGrid();
}

namespace {

// A click on entry `indice` (from 1) of a mode menu: the entry gets the mark and the other loses
// it. False when the entry is marked already or is not one of the two.
bool MarcaEleccion(QMenu* menu, int indice) {
  const auto acciones = menu->actions();
  // The mark is recognised by its character alone, so an entry that already has it is refused here
  // and the callers leave the mode unchanged.
  if (indice < 1 || indice > acciones.size() || acciones[indice - 1]->text().contains(QChar(0x00BB))) return false;
  acciones[indice - 1]->setText(kMarca + acciones[indice - 1]->text().trimmed());
  if (indice > 2) return false;
  QAction* otra = acciones[indice == 1 ? 1 : 0];
  // Two blanks take the place of the mark, so the text of the entry keeps its indent.
  otra->setText(QString(otra->text()).replace(kMarca, QStringLiteral("  ")));
  return true;
}

}  // namespace

// Sets the mode for the next search and does not search.
void TqDbGrid::MenuBuscar_Click(int indice) {
  if (MarcaEleccion(MenuBuscar, indice)) est_.mFind = static_cast<std::int16_t>(indice);
}

void TqDbGrid::MenuOrden_Click(int indice) {
  if (MarcaEleccion(MenuOrden, indice)) est_.mOrder = static_cast<std::int16_t>(indice);
}

// Lets the operator choose the columns, turns the choice into a select list with its dates
// converted, stores it and reloads the page. Nothing in est_ changes until the dialog was
// accepted.
void TqDbGrid::cmdColumnas_Click() {
  EstadoPaginas& e = est_;
  FrmCampos f(this);
  // The dialog gets the names divided and ended by bars: "[A], [B],[C]" becomes "[A]|[B]|[C]|".
  // The comma with a blank is replaced first, or the blank would stay in front of the name.
  f.gCampos = QString(e.mListaCampos).replace(QStringLiteral(", "), QStringLiteral("|")).replace(QLatin1Char(','), QLatin1Char('|')) +
              QStringLiteral("|");
  f.gOrdinalSel = mOrdinalSel;
  f.gCamposSel = e.mCamposSelNombres;
  f.Form_Load();
  ui::Operador::Actual().ShowModal(&f, QStringLiteral("FrmCampos"));
  if (f.Cancelar) return;
  e.mCamposSel.clear();
  e.mCamposSelNombres.clear();
  QString lista = f.gCamposSel.isEmpty() ? QStringLiteral("*") : f.gCamposSel;
  AplicaEquivalencias(e.mEquivalencias, lista);
  ado::Recordset rs;
  PasoSilencioso([&] {
    // One row is enough, since it is read for the names and types of the chosen fields. Without a
    // choice the list is "*", all the fields of the table.
    Db().AbrirRecordset(QStringLiteral("SELECT TOP 1 ") + lista + QStringLiteral(" FROM ") + e.mTablaOrigen, rs, nullptr, 0, 1, -1, true);
    if (rs.State() == 0) return;
    const QString fmt = QString::number(e.mFormatDate);
    // The loop stops before the last field; the key is added to both lists after it instead.
    for (int i = 0; i + 1 < rs.Fields().Count(); ++i) {
      const QString n = rs.Fields(i).Name();
      if (rs.Fields(i).Type() == 135) {
        e.mCamposSelNombres += (e.mCamposSelNombres.isEmpty() ? QStringLiteral("[") : QStringLiteral(",[")) + n + QStringLiteral("]");
        e.mCamposSel += (e.mCamposSel.isEmpty() ? QStringLiteral(" CONVERT(NVARCHAR,[") : QStringLiteral(", CONVERT(NVARCHAR,[")) + n +
                        QStringLiteral("],") + fmt + QStringLiteral(") AS [") + n + QStringLiteral("]");
      } else {
        const QString item = QStringLiteral("[") + n + QStringLiteral("]");
        e.mCamposSelNombres += (e.mCamposSelNombres.isEmpty() ? QString() : QStringLiteral(", ")) + item;
        e.mCamposSel += (e.mCamposSel.isEmpty() ? QString() : QStringLiteral(", ")) + item;
      }
    }
    rs.Close();
  });
  const QString clave = e.mPrimaryKey.isEmpty() ? QStringLiteral("ID") : e.mPrimaryKey;
  // The key has to be the last name: CargarCampos takes the last one off the list of fields to
  // search in. It is added even when the probe failed, so the lists are never left empty.
  e.mCamposSel += (e.mCamposSel.isEmpty() ? QString() : QStringLiteral(", ")) + clave;
  e.mCamposSelNombres += (e.mCamposSelNombres.isEmpty() ? QString() : QStringLiteral(", ")) + clave;
  mOrdinalSel = f.gOrdinalSel;
  // The field lists are built again with the new choice before the grid is loaded. The order goes
  // back to natural, as the column sorted by may no longer be among those shown.
  CargarCampos();
  if (!cmdColumnas->isHidden()) GrabaCampos();
  e.mOrdenSent = 0;
  CargarGrid();
}

// The keys are the ones given to `boton` in the constructor and have to match them letter by
// letter; another key does nothing.
void TqDbGrid::Toolbar1_ButtonClick(const QString& Key) {
  if (Key == QLatin1String("BUSCAR")) {
    EjecutaBusqueda();
  } else if (Key == QLatin1String("ACTUALIZAR")) {
    // Refreshing also drops the filter that the searches built up, so the full result comes back.
    est_.mFiltroBusqueda.clear();
    est_.mTotalRegistros = 0;
    mCancelarCarga = false;
    CargarPaginas();
  } else if (Key == QLatin1String("AJUSTACOL")) {
    AjustarColumnas();
    emit ColumnasAjustadas();
  } else if (Key == QLatin1String("Excel")) {
    // This is the statement of the last count, with its filter, so the export holds all the pages
    // and not just the one in view.
    QString sql = est_.mSqlExportar, titulo, titulo1, nombre;
    if (ExportaConAvance())
      ExportarExcelPorRsOSCX(sql, true, titulo, titulo1, nombre, PicMsg, 0, QString());
    else
      ModExportarExcel::ExportarExcelPorRS(sql, true, titulo, titulo1, nombre, {}, 0, QString());
  }
}

// Searches for the typed text in one of two ways: mode 1 colours the cells of the page that
// contain it, and the other mode adds a condition to the filter and loads the pages again. With
// nothing typed the operator is asked for the text; if that is left empty too, mode 1 does nothing
// and the other reloads without a new condition.
void TqDbGrid::EjecutaBusqueda() {
  EstadoPaginas& e = est_;
  QString texto = txtBuscar->text().trimmed();
  if (texto.isEmpty() || texto == kPlaceholder) {
    texto = ui::Operador::Actual().InputBox(QStringLiteral("Campo seleccionado: ") + CboFiltroCampo->currentText() +
                                                QStringLiteral("\r\nIngrese el texto que desea buscar para el campo seleccionado: "),
                                            QString(), QString());
  }
  ui::FlexGrid& g = MSFlexGrid1;
  const QString columna = CboFiltroCampo->currentText();
  const bool todos = columna == QLatin1String("Todos");
  if (e.mFind == 1) {
    if (!texto.isEmpty()) {
      int desde = 1, hasta = g.Cols() - 1;
      if (!todos) {
        // Zero stands for a column that is not in the grid, as column 0 holds the row numbers;
        // nothing is searched then.
        desde = 0;
        for (int c = 1; c < g.Cols(); ++c)
          if (g.TextMatrix(0, c).compare(columna, Qt::CaseInsensitive) == 0) {
            desde = hasta = c;
            break;
          }
      }
      if (desde > 0) {
        for (int r = 1; r < g.Rows(); ++r)
          for (int c = desde; c <= hasta; ++c)
            if (g.TextMatrix(r, c).contains(texto, Qt::CaseInsensitive)) {
              // Marks stay from one search to the next until the page is loaded again, and the
              // cursor ends on the last match.
              g.MoverA(r, c);
              g.SetCellBackColor(ui::RGB(192, 232, 232));
            }
      }
    }
  } else {
    if (!texto.trimmed().isEmpty()) {
      data::DB_Dll& db = Db();
      const bool esFecha = vb::IsDate(vb::Variant(texto));
      // Builds the condition for one field. A date field is compared for equality and gives no
      // condition when the text is not a date; the others are turned into text and searched with
      // LIKE, so "abc" is looked for as '%abc%'. The column's name first goes through the
      // equivalences taken from the statement.
      auto termino = [&](int campo, const QString& nombre) -> QString {
        const QString ex = controls::EquiCampo(e.mEquivalencias, QStringLiteral("[") + nombre + QStringLiteral("]"), false);
        if (e.mColumnasFecha.contains(QStringLiteral("|%1|").arg(campo))) {
          if (!esFecha) return {};
          return QStringLiteral(" ") + ex + QStringLiteral(" = ") + db.SQLValue(texto, QStringLiteral("'"));
        }
        return QStringLiteral("CONVERT(NVARCHAR, ") + ex + QStringLiteral(") LIKE ") +
               db.SQLValue(QStringLiteral("%") + texto + QStringLiteral("%"), QStringLiteral("'"));
      };
      QString condicion;
      if (!todos) {
        const int k = CboFiltroCampo->currentIndex();
        if (e.mColumnasFecha.contains(QStringLiteral("|%1|").arg(k - 1)) && !esFecha) {
          ui::Operador::Actual().MsgBox(QStringLiteral("Debe Ingresar un Formato de Fecha Válido."), ui::vbInformation,
                                        QStringLiteral("Aviso al Usuario"));
          return;
        }
        condicion = termino(k - 1, columna);
      } else {
        QStringList terminos;
        for (int i = 1; i < g.Cols(); ++i) {
          const QString t = termino(i - 1, g.TextMatrix(0, i));
          if (!t.isEmpty()) terminos << t;
        }
        if (!terminos.isEmpty()) condicion = QStringLiteral(" (") + terminos.join(QStringLiteral(" or ")) + QStringLiteral(") ");
      }
      // Each search narrows the one before: "Perez" and then "Rosario" leave the rows that have
      // both. The refresh button, a new LoadTqDBGrid or a result without rows starts afresh.
      if (!condicion.isEmpty())
        e.mFiltroBusqueda += (e.mFiltroBusqueda.trimmed().isEmpty() ? QString() : QStringLiteral(" and ")) + condicion;
    }
    e.mTotalRegistros = 0;
    mCancelarCarga = false;
    CargarPaginas();
  }
  txtBuscar->setText(kPlaceholder);
}

// LeerCampos and GrabaCampos both take the key from here, cut to the same length, so that what one
// saves the other finds.
QString TqDbGrid::ClaveFormulario() const {
  return FormularioCampos(ModGlobal::NombreEjecutable(), ModGlobal::Estado().LineaComando).left(100);
}

// Reads the columns this user saved for this form and grid. When there is no saved row, or the
// read fails, mCamposSel stays as it was. A grid without pOnlyObjectName uses a common name, so
// two such grids in one form share the choice.
void TqDbGrid::LeerCampos() {
  data::DB_Dll& db = Db();
  const QString nombre = (pOnlyObjectName.isEmpty() ? QStringLiteral("@TQDBGRID") : pOnlyObjectName).left(50);
  const QString sql = QStringLiteral("SELECT VALOR FROM TA_CONFIG_FORM WHERE FORMULARIO = ") + db.SQLValue(ClaveFormulario()) +
                      QStringLiteral(" AND USUARIO = ") + db.SQLValue(db.gUsuario.left(50)) + QStringLiteral(" AND NOMBRE = ") +
                      db.SQLValue(nombre);
  ado::Recordset rs;
  PasoSilencioso([&] {
    db.AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
    if (rs.State() != 0 && !rs.Eof()) {
      const vb::Variant v = rs.Fields(0).Value();
      est_.mCamposSel = (v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v)).replace(QLatin1Char('|'), QLatin1Char(','));
    }
  });
  if (rs.State() != 0) rs.Close();
}

// Saves the chosen columns in the row that LeerCampos looks for. The old row is deleted first, as
// there is no update, and the insert alone would leave two rows for one key.
void TqDbGrid::GrabaCampos() {
  data::DB_Dll& db = Db();
  const QString formulario = db.SQLValue(ClaveFormulario());
  const QString usuario = db.SQLValue(db.gUsuario.left(50));
  const QString nombre = db.SQLValue((pOnlyObjectName.isEmpty() ? QStringLiteral("@TQDBGRID") : pOnlyObjectName).left(50));
  // Commas are saved as bars and blanks are dropped: "[A], CONVERT(NVARCHAR,[B],103) AS [B]" is
  // stored as "[A]|CONVERT(NVARCHAR|[B]|103)AS[B]". LeerCampos turns the bars back into commas,
  // and the brackets still keep the words apart.
  const QString valor = QString(est_.mCamposSel).replace(QLatin1Char(','), QLatin1Char('|')).remove(QLatin1Char(' '));
  PasoSilencioso([&] {
    db.EjecutaConsultaSQL(QStringLiteral("DELETE FROM TA_CONFIG_FORM WHERE FORMULARIO = ") + formulario +
                          QStringLiteral(" AND USUARIO = ") + usuario + QStringLiteral(" AND NOMBRE = ") + nombre);
  });
  PasoSilencioso([&] {
    db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO TA_CONFIG_FORM (FORMULARIO, USUARIO, TIPOOBJETO, NOMBRE, PROPIEDAD, "
                                         "DATAFIELD, VALOR) VALUES (") +
                          formulario + QStringLiteral(", ") + usuario + QStringLiteral(", '@TqDbGrid', ") + nombre +
                          QStringLiteral(", 'CamposSel', '@TqDbGrid', ") + db.SQLValue(valor) + QStringLiteral(")"));
  });
}

QSize TqDbGrid::sizeHint() const { return {13140 / kTwips, 5610 / kTwips}; }

void TqDbGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Disposicion();
}

// Works from the grid outwards: the grid's size comes from the control's, both bars take their
// width from the grid, and the command bar takes its top from the grid's bottom. The button and
// the messages beside the toolbar come last, as they need the search bar's final width.
void TqDbGrid::Disposicion() {
  // In twips, as the control's design gives them; a size that would be negative is not set.
  auto tw = [](int px) { return px * kTwips; };
  auto px = [](int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(kTwips))); };
  const int H = tw(height()), W = tw(width()), S = tw(StatusBar1->height());
  StatusBar1->setGeometry(0, height() - StatusBar1->height(), width(), StatusBar1->height());
  auto tamanoGrilla = [&] {
    // At the design size of 876 by 374 pixels, the height is 5610 - 1600 - 255 = 3755 twips, or
    // 250 pixels, and the width 13140 - 100 = 13040 twips, or 869.
    const int alto = H - 1600 - S, ancho = W - 100;
    if (alto >= 0) vistaGrilla->resize(vistaGrilla->width(), px(alto));
    if (ancho >= 0) vistaGrilla->resize(px(ancho), vistaGrilla->height());
  };
  switch (mAlignCommandBar) {
    case 1:
      tamanoGrilla();
      vistaGrilla->move(vistaGrilla->x(), FrmComandos->height());
      break;
    case 0:
    case 2:
    case 3:
    case 4:
      tamanoGrilla();
      break;
    default:
      break;
  }
  switch (mAlignFilterBar) {
    case 2:
      FrmFiltros->move(FrmFiltros->x(), px(tw(vistaGrilla->height()) + 600));
      FrmFiltros->resize(vistaGrilla->width(), FrmFiltros->height());
      break;
    case 0:
    case 1:
    case 3:
    case 4:
      FrmFiltros->resize(vistaGrilla->width(), FrmFiltros->height());
      break;
    default:
      break;
  }
  // The bar starts 100 twips under the grid, whatever the alignment, so the grid has to be sized
  // and moved before this line.
  FrmComandos->setGeometry(FrmComandos->x(), px(tw(vistaGrilla->y()) + tw(vistaGrilla->height()) + 100), vistaGrilla->width(),
                           FrmComandos->height());
  // The toolbar's place inside the search bar is the bar's layout's: the layout runs now.
  FrmFiltros->layout()->setGeometry(FrmFiltros->rect());
  // Read after the layout has run; before that the toolbar would still have its place from the
  // size before.
  const QRect barra = Toolbar1->geometry();
  CmdCancel->resize(CmdCancel->sizeHint());
  CmdCancel->move(px(tw(barra.width()) + 100 + tw(barra.x())), px(tw(barra.y()) + 40));
  const int izquierdaMsg = px(tw(CmdCancel->x()) + tw(CmdCancel->width()) + 80);
  const int anchoMsg = px(tw(FrmFiltros->width()) - (tw(izquierdaMsg) + 40));
  PicMsg->setGeometry(izquierdaMsg, CmdCancel->y(), std::max(0, anchoMsg), CmdCancel->height());
  // The progress bar lies over the message label, in the same place. CargarPaginas therefore hides
  // the label when it starts to show the progress.
  Pbar->setGeometry(PicMsg->geometry());
}

// Sees the events of the page size box, the search box and the cell editor before they do.
// Returning true ends the event there; the rest goes on to the widget after the work done here.
bool TqDbGrid::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == CboRegistros->lineEdit() && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      int codigo = 13;
      CboRegistros_KeyDown(codigo, 0);
      return true;
    }
    const QString t = k->text();
    // Keys without text, such as the arrows, and combinations with Ctrl are not tested as
    // characters. Backspace is dropped in either case by the line after this block.
    if (!t.isEmpty() && !(k->modifiers() & Qt::ControlModifier)) {
      int ascii = t.at(0).unicode();
      CboRegistros_KeyPress(ascii);
      if (ascii == 0) return true;
    }
    if (k->key() == Qt::Key_Backspace) return true;
  }
  if (objeto == txtBuscar) {
    if (evento->type() == QEvent::FocusIn) {
      // The prompt is removed so that typing starts in an empty box. Leaving the box does not put
      // it back; CargarCampos and the end of a search do.
      if (txtBuscar->text() == kPlaceholder) txtBuscar->clear();
      txtBuscar->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(255, 252, 229); color: black; }"));
    } else if (evento->type() == QEvent::FocusOut) {
      txtBuscar->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    } else if (evento->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(evento);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        EjecutaBusqueda();
        // Loading a page gives the focus to the grid (AsignarOrdinal), so it is brought back here
        // for the next search.
        txtBuscar->setFocus();
        return true;
      }
    }
  }
  if (objeto == txtEdit1) {
    switch (evento->type()) {
      case QEvent::FocusIn:
        // The editor takes over the highlight: the cell beneath it goes back to plain white, and
        // the editor gets the same colour and bold type that PintaCelda uses.
        PasoSilencioso([&] {
          MSFlexGrid1.SetCellFontBold(false);
          MSFlexGrid1.SetCellBackColor(ui::RGB(255, 255, 255));
        });
        txtEdit1->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(0, 255, 255); font-weight: bold; }"));
        emit txtEditGotFocus();
        break;
      case QEvent::FocusOut:
        txtEdit1->setStyleSheet(QStringLiteral("QLineEdit { background: white; font-weight: normal; }"));
        emit txtEditLostFocus();
        break;
      case QEvent::MouseButtonPress: emit txtEditClick(); break;
      case QEvent::MouseButtonDblClick: emit txtEditDblClick(); break;
      default: break;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace controls
