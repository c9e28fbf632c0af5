/*
 * Lists the vouchers of one kind and hands the operator's choice back through the dialog's fields.
 * TC and Filtro must be set before MostrarModal, which runs the first query and then shows the
 * window; CmdBuscar repeats the query with the texts of the two search boxes. ConsultaCptes works
 * in steps that share the mode, the SQL text and the recordset, so their order matters. Accepting
 * copies cells of the selected row to NroComprobante and, by kind, to IdComplemento or Proveedor.
 * Accept and cancel close with the same result code, so the answer is in the fields.
 */
#include "voucher/form/widgets/FrmConsComprobantes.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Formularios.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"

namespace voucher {

namespace {

// Twips per pixel at 96 dots per inch: 1440 / 96 = 15.
constexpr int kTwips = 15;
const QString kRutinaConsulta = QStringLiteral("ConsultarCptes");
const QString kRutinaColumnas = QStringLiteral("Encolumnar");

// Each value is divided by itself and loses its fraction: a left of 3473 gives pixel 231, a width
// of 2055 gives 137.
QRect Twips(int x, int y, int ancho, int alto) { return {x / kTwips, y / kTwips, ancho / kTwips, alto / kTwips}; }

using consulta::EsUno;
using vb::Igual;

}  // namespace

FrmConsComprobantes::FrmConsComprobantes(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmConsComprobantes"));
  setWindowTitle(QStringLiteral("Consulta de Comprobantes"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(11640 / kTwips, 5220 / kTwips);

  // The prompt is the box's real text, not a placeholder, so an untouched box hands the prompt
  // itself to CondicionBusqueda.
  TxtNombre = new QLineEdit(consulta::kPromptNombre, this);
  TxtNombre->setObjectName(QStringLiteral("TxtNombre"));
  TxtNombre->setToolTip(QStringLiteral("Ingrese parte del nombre buscado"));
  TxtNombre->setGeometry(Twips(120, 120, 3615, 285));
  TxtNumero = new QLineEdit(consulta::kPromptNumero, this);
  TxtNumero->setObjectName(QStringLiteral("TxtNumero"));
  TxtNumero->setToolTip(QStringLiteral("Ingrese parte del numero buscado"));
  TxtNumero->setGeometry(Twips(3840, 120, 3495, 285));
  CmdBuscar = new QPushButton(QStringLiteral("&Buscar"), this);
  CmdBuscar->setObjectName(QStringLiteral("CmdBuscar"));
  CmdBuscar->setGeometry(Twips(7440, 120, 1575, 255));
  ListView1 = new ui::ListView(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setGeometry(Twips(0, 480, 11535, 4095));
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setGeometry(Twips(3473, 4650, 2055, 495));
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setGeometry(Twips(6113, 4650, 2055, 495));
  CmdCancelar->setProperty("Cancel", true);
  // Enter on a button presses that button only; Enter in the list accepts (its KeyDown).
  for (QPushButton* b : {CmdAceptar, CmdCancelar}) b->setAutoDefault(false);
  setTabOrder(TxtNombre, TxtNumero);
  setTabOrder(TxtNumero, CmdBuscar);
  setTabOrder(CmdBuscar, ListView1);
  setTabOrder(ListView1, CmdAceptar);
  setTabOrder(CmdAceptar, CmdCancelar);

  // eventFilter treats a watched box that is not TxtNombre as TxtNumero, so a third box added here
  // would need its own case there.
  for (QLineEdit* caja : {TxtNombre, TxtNumero}) caja->installEventFilter(this);
  connect(CmdBuscar, &QPushButton::clicked, this, [this] { CmdBuscar_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(ListView1, &ui::ListView::DblClick, this, [this] { ListView1_DblClick(); });
  connect(ListView1, &ui::ListView::KeyDown, this, [this](int& codigo, int shift) { ListView1_KeyDown(codigo, shift); });
  connect(ListView1, &ui::ListView::ColumnClick, this, [this](int columna) { ListView1_ColumnClick(columna); });
}

void FrmConsComprobantes::Form_Load() {
  // The query comes first because it creates the columns; AplicaModoTactil can widen only columns
  // that already exist.
  ConsultaCptes();
  // The workstation's touch layout; a configuration that cannot be read leaves it off.
  data::IgnoraErrores([this] {
    // The setting's name ends with the computer's name, so each workstation has its own.
    usaTactil_ = CfgSi(QStringLiteral("GOUR_USATOUCH_") + util::UtilSistema::NombrePC());
  });
  if (usaTactil_) AplicaModoTactil();
  // The common look and icon only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
}

void FrmConsComprobantes::MostrarModal() {
  // Runs before the window is shown, so the dialog opens with its rows listed, and each showing
  // queries again.
  Form_Load();
  ui::Operador::Actual().ShowModal(this, kClaseConsultaComprobantes);
}

void FrmConsComprobantes::Unload() { Descarga(); }

// The common end of accept and cancel. It empties the list, so whatever is wanted from a row must
// be copied before the call; the output fields are left as they stand.
void FrmConsComprobantes::Descarga() {
  ListView1->LimpiaFilas();
  hide();
  // Calls done and not reject: reject is overridden to come back here, and would recurse without
  // end.
  done(QDialog::Rejected);
}

// Rebuilds the headings from the layout of modo_, so the mode must be settled before the call. The
// columns are dropped first, or each search would add them again.
void FrmConsComprobantes::Encolumnar() {
  ListView1->LimpiaColumnas();
  const QFontMetrics medida(font());
  for (const consulta::Columna& c : consulta::Columnas(consulta::DisposicionDe(modo_))) {
    // Each column is a step of its own whose answer is not looked at: one that fails does not keep
    // the next from being added.
    data::CorrerPaso(
        [&] {
          // The width is that of a run of X characters in the dialog's font, turned into twips: a
          // run 80 pixels wide gives 1200.
          ListView1->AgregaColumna(c.titulo, medida.horizontalAdvance(QString(c.equis, QLatin1Char('X'))) * kTwips);
          return true;
        },
        ManejadorDb(kRutinaColumnas));
  }
}

int FrmConsComprobantes::ObtieneIndiceImagen(const QString&) const { return 0; }

void FrmConsComprobantes::ConsultaCptes() {
  data::DB_Dll& db = Db();
  ado::Recordset rs;
  QString sql;
  const data::Manejador manejador = ManejadorDb(kRutinaConsulta);
  // The steps run in this order and pass their results on through the captured locals and the
  // fields: mode, then columns, then SQL text, then recordset, then rows.
  data::CorrerPasos(
      {
          [&] {
            ListView1->LimpiaFilas();
            ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
            ListView1->FijaCheckboxes(false);
            return true;
          },
          [&] {
            // The mode is split out of TC once only, since TC is then overwritten with the bare
            // kind; splitting it again at the next search would lose the mode.
            if (!modoLeido_) {
              modo_ = consulta::SeparaModo(TC);
              TC = modo_.tc;
              modoLeido_ = true;
            }
            modo_.tc = TC;
            // The kinds whose caller's condition may come as a WHERE clause lose its keyword.
            if (EsUno(TC, {"OC", "FP"}) || modo_.esTransporte) Filtro = consulta::QuitaWhereInicial(Filtro);
            return true;
          },
          [&] {
            // The first step switched the check boxes off; kind OC alone gets them back, as
            // CmdAceptar_Click can return several vouchers for it.
            if (Igual(TC, "OC")) ListView1->FijaCheckboxes(true);
            return true;
          },
          [&] {
            Encolumnar();
            return true;
          },
          [&] {
            util::PreparaControles(this, false);
            forms::AsignaIconoFormulario(this);
            return true;
          },
          [&] {
            // The transport mode lists by its own conditions only.
            const QString busqueda = modo_.esTransporte ? QString()
                                                        : consulta::CondicionBusqueda(TxtNombre->text(), TxtNumero->text(), db);
            // The settings are read at each search, so a change in them counts from the next one.
            sql = consulta::Sentencia(modo_, Filtro, busqueda, consulta::LeeAjustes(), db);
            return true;
          },
          [&] {
            // Forward-only and read-only: the rows are read once, from first to last, which is all
            // the loop below needs.
            db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            return true;
          },
          [&] {
            // A recordset that is closed (state 0) or has no rows ends the step normally: the list
            // stays empty under its headings.
            if (rs.State() == 0 || rs.Eof()) return true;
            while (!rs.Eof()) {
              const bool seguir = data::CorrerPaso(
                  [&] {
                    const consulta::Fila f = consulta::LeeFila(modo_, rs, db);
                    ObtieneIndiceImagen(f.claveImagen);
                    ItemActual = ListView1->AgregaFila(f.celdas[0]);
                    const int columnas = ListView1->CantidadColumnas();
                    // Writes no cell beyond the columns the layout has: with four columns only
                    // cells 1 to 3 follow the first one, and never more than five do.
                    for (int k = 1; k < columnas && k < 6; ++k) ListView1->FijaSubItem(ItemActual, k, f.celdas[k]);
                    if (f.referenciaResaltada && columnas >= 5) {
                      ListView1->FijaNegrita(ItemActual, 5, true);
                      ListView1->FijaColor(ItemActual, 5, ui::ColorQt(static_cast<ui::OleColor>(consulta::kColorReferencia)));
                    }
                    return true;
                  },
                  manejador);
              // A row whose step answers false ends the listing; the rows already added stay, and
              // the recordset is still closed after the steps.
              if (!seguir) return false;
              rs.MoveNext();
              // Lets the window repaint and answer between rows during a long listing.
              ui::DoEvents();
            }
            return true;
          },
      },
      manejador);
  db.CierraRecordset(rs);
  // Sorting stays on: the rows of a later search keep the order of the column chosen.
  if (ListView1->Ordenada()) ListView1->FijaOrden(true, ListView1->ClaveOrden(), ListView1->Descendente());
}

void FrmConsComprobantes::AplicaModoTactil() {
  QFont fuente(QStringLiteral("Arial"));
  fuente.setPointSize(14);
  fuente.setBold(true);
  ListView1->setFont(fuente);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The grid lines between rows and columns.
  ListView1->setStyleSheet(QStringLiteral(
      "QTreeView::item { border-right: 1px solid #c0c0c0; border-bottom: 1px solid #c0c0c0; }"
      "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
  // The selection shows as when the list has the focus.
  QPalette p = ListView1->palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
  ListView1->setPalette(p);
  // Widths by column, which count from 1 while the array counts from 0; a layout with fewer than
  // six columns uses just the first ones.
  static const int anchos[] = {2200, 3000, 1000, 3500, 3500, 2500};
  for (int c = 1; c <= 6 && c <= ListView1->CantidadColumnas(); ++c) ListView1->FijaAnchoColumna(c, anchos[c - 1]);
  // The constructor fixed the width at 776 pixels, so it has to be fixed anew: 13730 twips give
  // 915, and the list gets 908.
  setFixedWidth(13730 / kTwips);
  ListView1->resize((13730 - 100) / kTwips, ListView1->height());
}

void FrmConsComprobantes::CmdBuscar_Click() { ConsultaCptes(); }

// Rows count from 1, so a selection of 0 or less means none. With an empty list accepting closes
// the dialog with an empty NroComprobante; otherwise the kind decides which cells are returned,
// and output fields that a branch does not name keep their earlier value.
void FrmConsComprobantes::CmdAceptar_Click() {
  const int fila = ListView1->FilaSeleccionada();
  if (fila <= 0 && ListView1->CantidadFilas() > 0) {
    // Vouchers listed and none chosen: the list stays, and the operator is told how to go on.
    ui::Operador::Actual().MsgBox(kSinEleccion, ui::vbInformation, QStringLiteral("Aviso al Operador"));
    ListView1->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (fila <= 0) {
    NroComprobante.clear();
    Descarga();
    return;
  }
  // Reads the live list, so all the cells must be taken before Descarga clears the rows.
  const auto columna = [&](int n) { return ListView1->Celda(fila, n); };
  if (EsUno(TC, {"OT", "NP", "FC", "RM", "ND", "NC", "NCFP", "OP", "FP", "GF"})) {
    NroComprobante = columna(2);
    IdComplemento = columna(3);
  } else if (EsUno(TC, {"FCC", "NCC", "LNCC", "NCPE", "NDPR", "NCCP", "NDC", "LNDC", "RMC"})) {
    NroComprobante = columna(2);
    Proveedor = columna(3);
  } else if (Igual(TC, "PR")) {
    NroComprobante = columna(2);
    IdComplemento = QStringLiteral("0");
  } else if (Igual(TC, "T3")) {
    NroComprobante = columna(1);
    IdComplemento = QStringLiteral("0");
  } else if (Igual(TC, "OC")) {
    QStringList marcadas;
    for (int i = 1; i <= ListView1->CantidadFilas(); ++i) {
      if (ListView1->Marcada(i)) marcadas << ListView1->Celda(i, 3);
    }
    // Ticked rows win over the selected one: ticks on 120 and 131 give "120,131", and with no tick
    // the selected row's third cell is returned alone.
    NroComprobante = marcadas.isEmpty() ? columna(3) : marcadas.join(QLatin1Char(','));
    IdComplemento = QStringLiteral("0");
  } else {
    NroComprobante = columna(2);
  }
  Descarga();
}

void FrmConsComprobantes::CmdCancelar_Click() { Descarga(); }

// Qt calls this for Escape and for the window's close button, so both end as the Cancelar button
// does.
void FrmConsComprobantes::reject() { CmdCancelar_Click(); }

void FrmConsComprobantes::ListView1_DblClick() { CmdAceptar_Click(); }

void FrmConsComprobantes::ListView1_KeyDown(int& KeyCode, int) {
  if (KeyCode != 13) return;
  KeyCode = 0;
  CmdAceptar_Click();
}

void FrmConsComprobantes::ListView1_ColumnClick(int columna) {
  // A click on the first column is ignored. Sort keys count from 0, so column 3 sorts by key 2;
  // each accepted click reverses the current direction, even when it lands on another column.
  if (columna <= 1) return;
  ListView1->FijaOrden(true, columna - 1, !ListView1->Descendente());
}

// With the text selected, the first key typed replaces the prompt. The length is that of the
// trimmed text, so "abc" followed by two blanks selects three characters.
void FrmConsComprobantes::SeleccionaPrompt(QLineEdit* caja) {
  caja->setSelection(0, static_cast<int>(vb::Trim(caja->text()).size()));
}

void FrmConsComprobantes::TxtNombre_GotFocus() { SeleccionaPrompt(TxtNombre); }
void FrmConsComprobantes::TxtNumero_GotFocus() { SeleccionaPrompt(TxtNumero); }

void FrmConsComprobantes::TxtNombre_KeyPress(int& KeyAscii) {
  // 13 is the Enter key. Setting the code to 0 tells eventFilter that the key was used; other keys
  // pass through and are typed into the box.
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  TxtNumero->setFocus();
}

void FrmConsComprobantes::TxtNumero_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  CmdBuscar->setFocus();
}

bool FrmConsComprobantes::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (caja && evento->type() == QEvent::FocusIn) {
    // After the box's own focus handling, which places the cursor.
    QTimer::singleShot(0, caja, [this, caja] { caja == TxtNombre ? TxtNombre_GotFocus() : TxtNumero_GotFocus(); });
  } else if (caja && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // The arrows and page keys in a search box, and Tab, go on in the list, which takes the keys
    // with a row chosen (Enter there accepts it). Enter walks the boxes to Buscar.
    const int k = tecla->key();
    const bool tab = k == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier;
    // With an empty list these keys keep their usual effect, so Tab goes on to the next control.
    // Shift+Tab is left alone too, because only Tab without modifiers counts.
    if ((k == Qt::Key_Down || k == Qt::Key_Up || k == Qt::Key_PageDown || k == Qt::Key_PageUp || tab) &&
        ListView1->CantidadFilas() > 0) {
      ListView1->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      int ascii = 13;
      caja == TxtNombre ? TxtNombre_KeyPress(ascii) : TxtNumero_KeyPress(ascii);
      // Enter stops here; passed on, it would reach the dialog, which presses an auto-default
      // button such as Buscar.
      if (ascii == 0) return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Must run before the dialog is asked for by its class name. The factory makes a new dialog
// without a parent at each call, under the same name that MostrarModal gives to ShowModal.
void RegistraVentanaConsultaComprobantes() {
  ui::RegistroFormularios::Actual().Registrar(kClaseConsultaComprobantes,
                                              [] { return std::make_shared<FrmConsComprobantes>(); });
}

}  // namespace voucher
