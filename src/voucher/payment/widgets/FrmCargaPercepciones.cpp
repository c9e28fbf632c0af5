/*
 * Lets the operator build a list of provinces with one amount each and hands the sum back through
 * pAcepto and pTotalPercepciones. The constructor only builds the controls; the first Show loads
 * the provinces, and the icons or the Enter key then fill and edit the list. Accepting, by button
 * or F2, adds up the rows, while the button, Escape and the close box share one way to cancel.
 * Both ways hide the window without destroying it, and the registered factory returns the same
 * instance, so rows entered earlier are still there at the next opening.
 */
#include "voucher/payment/widgets/FrmCargaPercepciones.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace payment {

namespace {

// An entry of the province list: the description, 200 blanks and the code.
constexpr int kAnchoDescripcion = 200;

// The code is cut from the last four characters: blanks followed by "12" give "12". A code longer
// than four would lose its start, so the width here must match the table's codes.
QString CodigoDeEntrada(const QString& entrada) { return vb::Trim(entrada.right(4)); }
// The code starts at least 200 characters into the entry, so this cut never reaches it, however
// short the description is.
QString DescripcionDeEntrada(const QString& entrada) { return vb::Trim(entrada.left(kAnchoDescripcion)); }

// The columns of the list.
constexpr int kColProvincia = 1;
// Positions count from 1, as Celda takes them; FijaSubItem counts the cells after the first one,
// hence the "- 1" in its calls.
constexpr int kColDescripcion = 2;
constexpr int kColPercepcion = 3;

}  // namespace

FrmCargaPercepciones::FrmCargaPercepciones(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCargaPercepciones"));
  setWindowTitle(QStringLiteral("Carga de Percepciones"));
  // A fixed tool window (not in the task bar); its close box cancels.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);

  CmbProvincias = new QComboBox(this);
  CmbProvincias->setObjectName(QStringLiteral("CmbProvincias"));
  CmbProvincias->setEditable(false);
  CmbProvincias->setMinimumWidth(260);
  txtImporte = new QLineEdit(this);
  txtImporte->setObjectName(QStringLiteral("txtImporte"));
  txtImporte->setAlignment(Qt::AlignRight);
  txtImporte->setFixedWidth(110);
  const auto imagen = [this](const char* nombre, QStyle::StandardPixmap icono, const char* ayuda) {
    auto* b = new QToolButton(this);
    b->setObjectName(QLatin1String(nombre));
    b->setIcon(style()->standardIcon(icono));
    b->setToolTip(QLatin1String(ayuda));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // A click on an icon leaves the focus in the box where the operator was typing.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  imgAgregar = imagen("imgAgregar", QStyle::SP_FileDialogNewFolder, "Agregar Item");
  imgEliminar = imagen("imgEliminar", QStyle::SP_TrashIcon, "Eliminar Item");

  LstPercepciones = new ui::ListView(this);
  LstPercepciones->setObjectName(QStringLiteral("LstPercepciones"));
  LstPercepciones->AgregaColumna(QStringLiteral("Provincia"), 1200);
  LstPercepciones->AgregaColumna(QStringLiteral("Descripcion"), 3600);
  LstPercepciones->AgregaColumna(QStringLiteral("Percepcion"), 1500);
  LstPercepciones->setMinimumSize(6600 / 15, 3000 / 15);

  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  // Enter belongs to the list and the amount box; a button takes it only when it has the focus.
  CmdAceptar->setAutoDefault(false);
  CmdCancelar->setAutoDefault(false);

  auto* entrada = new QGridLayout();
  entrada->addWidget(new QLabel(QStringLiteral("Provincia"), this), 0, 0);
  entrada->addWidget(new QLabel(QStringLiteral("Importe"), this), 0, 1);
  entrada->addWidget(CmbProvincias, 1, 0);
  entrada->addWidget(txtImporte, 1, 1);
  entrada->addWidget(imgAgregar, 1, 2);
  entrada->addWidget(imgEliminar, 1, 3);
  entrada->setColumnStretch(0, 1);
  auto* botones = new QHBoxLayout();
  botones->addStretch(1);
  botones->addWidget(CmdAceptar);
  botones->addWidget(CmdCancelar);
  auto* columna = new QVBoxLayout(this);
  columna->addLayout(entrada);
  columna->addWidget(LstPercepciones, 1);
  columna->addLayout(botones);
  // The window follows the size its layout asks for and cannot be resized by hand.
  columna->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(CmbProvincias, txtImporte);
  setTabOrder(txtImporte, LstPercepciones);
  setTabOrder(LstPercepciones, CmdAceptar);
  setTabOrder(CmdAceptar, CmdCancelar);

  // Both boxes pass their keys through eventFilter, where Enter moves the entry along.
  CmbProvincias->installEventFilter(this);
  txtImporte->installEventFilter(this);
  // F2 anywhere in the window accepts, before the control with the focus sees the key.
  auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
  f2->setContext(Qt::WindowShortcut);
  connect(f2, &QShortcut::activated, this, [this] { CmdAceptar_Click(); });
  connect(imgAgregar, &QToolButton::clicked, this, [this] { imgAgregar_Click(); });
  connect(imgEliminar, &QToolButton::clicked, this, [this] { imgEliminar_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

void FrmCargaPercepciones::Show(int modal) {
  // Loading happens once per window: a later Show keeps the provinces and the rows already
  // entered.
  if (!cargado_) Form_Load();
  if (modal) {
    // The window that opened this one takes the keys again once it closes, as its owner would.
    const QPointer<QWidget> llamador = QApplication::activeWindow();
    ui::Operador::Actual().ShowModal(this, QStringLiteral("FrmCargaPercepciones"));
    if (llamador && llamador != this && llamador->isVisible()) llamador->activateWindow();
  } else {
    show();
  }
}

void FrmCargaPercepciones::Form_Load() {
  cargado_ = true;
  LlenarComboProvincias();
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
}

void FrmCargaPercepciones::LlenarComboProvincias() {
  ado::Recordset rs;
  ModGlobal::CorrerRutina(QStringLiteral("LlenarComboProvincias()"),
                          {
                              [&] {
                                CmbProvincias->clear();
                                ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(
                                    QStringLiteral("SELECT * FROM TA_ESTADOS ORDER BY DESCRIPCION"), rs);
                                return true;
                              },
                              [&] {
                                // The state test comes first so that a recordset that was not
                                // opened ends the loop without being asked for Eof.
                                while (rs.State() != ado::adStateClosed && !rs.Eof()) {
                                  const QString descripcion =
                                      util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value());
                                  const QString codigo = util::TextoCampo(rs.Fields(QStringLiteral("Codigo")).Value());
                                  // The description shows; the whole entry, code at its end, is the item's data.
                                  CmbProvincias->addItem(vb::Trim(descripcion),
                                                         descripcion + QString(kAnchoDescripcion, QLatin1Char(' ')) + codigo);
                                  rs.MoveNext();
                                }
                                return true;
                              },
                          });
  // QComboBox selects the first item added to an empty list; clearing that makes the operator
  // choose, which imgAgregar_Click checks by the index below 0.
  CmbProvincias->setCurrentIndex(-1);
}

// Adds the chosen province or, when it is already listed, replaces its amount: entering 100 and
// then 250 for one province leaves a single row of 250, not 350.
void FrmCargaPercepciones::imgAgregar_Click() {
  ui::Operador& op = ui::Operador::Actual();
  if (CmbProvincias->currentIndex() < 0) {
    op.MsgBox(QStringLiteral("Debe seleccionar una provincia, verifiquelo y vuelva a intentarlo!!!"), ui::vbCritical,
              QStringLiteral("Aviso al operador!!!"));
    return;
  }
  const QString importe = txtImporte->text();
  // Refuses text that is not a number, and zero; the zero test is made on the converted amount, so
  // "0,00" or "0.00" is not judged by its spelling.
  if (!util::EsNumero(vb::Trim(importe)) || util::TextoAImporte(importe) == vb::Currency()) {
    op.MsgBox(QStringLiteral("Debe Informar un importe, verifiquelo y vuelva a intentarlo!!!"), ui::vbCritical,
              QStringLiteral("Aviso al operador!!!"));
    return;
  }
  const QString entrada = CmbProvincias->currentData().toString();
  const QString codigo = CodigoDeEntrada(entrada);
  // Rows count from 1, so 0 means that the province is not in the list yet.
  int fila = 0;
  for (int f = 1; f <= LstPercepciones->CantidadFilas(); ++f) {
    if (vb::Trim(LstPercepciones->Texto(f)).compare(codigo, Qt::CaseInsensitive) == 0) {
      fila = f;
      break;
    }
  }
  if (fila == 0) {
    fila = LstPercepciones->AgregaFila(codigo);
    // topLevelItem counts from 0, while the row number from AgregaFila counts from 1.
    if (QTreeWidgetItem* item = LstPercepciones->topLevelItem(fila - 1)) item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
  }
  LstPercepciones->FijaSubItem(fila, kColDescripcion - 1, DescripcionDeEntrada(entrada));
  // The amount is kept as typed; it is converted again when the list is added up.
  LstPercepciones->FijaSubItem(fila, kColPercepcion - 1, importe);
  // Both boxes are cleared only after a row was written; a refused entry stays in place to be
  // corrected.
  CmbProvincias->setCurrentIndex(-1);
  txtImporte->clear();
}

void FrmCargaPercepciones::imgEliminar_Click() {
  ui::Operador& op = ui::Operador::Actual();
  const int fila = LstPercepciones->FilaSeleccionada();
  // Row 0 means no selection, tested before the question so that the removal below always has a
  // row.
  if (fila == 0) {
    op.MsgBox(QStringLiteral("Debe seleccionar un item para poder eliminarlo"), ui::vbCritical,
              QStringLiteral("Aviso al Operador!!!"));
    return;
  }
  if (op.MsgBox(QStringLiteral("Realmente desea eliminar el item seleccionado?"), ui::vbYesNo + ui::vbQuestion, QString()) !=
      ui::vbYes) {
    return;
  }
  // takeTopLevelItem only detaches the row and passes its ownership to the caller, so it must be
  // deleted here. The total needs no change, as it is worked out on accepting.
  delete LstPercepciones->takeTopLevelItem(fila - 1);
}

void FrmCargaPercepciones::CmdAceptar_Click() {
  // Summed from zero over the rows each time, so accepting a reopened window does not count
  // earlier rows twice; an empty list gives 0 and is still accepted.
  vb::Currency total;
  for (int f = 1; f <= LstPercepciones->CantidadFilas(); ++f) {
    total += util::TextoAImporte(LstPercepciones->Celda(f, kColPercepcion));
  }
  pTotalPercepciones = total;
  pAcepto = true;
  hide();
  // Ends the modal run, so the total and pAcepto have to be set before it: the caller reads them
  // as soon as Show returns.
  done(QDialog::Accepted);
}

void FrmCargaPercepciones::CmdCancelar_Click() {
  // Only the flag changes: the rows and the total of an earlier acceptance stay, so a caller must
  // look at pAcepto before using pTotalPercepciones.
  pAcepto = false;
  hide();
  done(QDialog::Rejected);
}

// QDialog sends Escape here. CmdCancelar_Click must close through done and not through reject, or
// the two would call each other without end.
void FrmCargaPercepciones::reject() { CmdCancelar_Click(); }

void FrmCargaPercepciones::closeEvent(QCloseEvent* evento) {
  // The close box is "Cancelar": the window hides and stays loaded.
  evento->ignore();
  CmdCancelar_Click();
}

bool FrmCargaPercepciones::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Key_Return is the main key and Key_Enter the one of the numeric keypad; both count.
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
      if (objeto == CmbProvincias) {
        txtImporte->setFocus();
        return true;
      }
      if (objeto == txtImporte) {
        // The focus goes back to the provinces even when the entry was refused. Returning true
        // keeps the key from the line edit and the dialog.
        imgAgregar_Click();
        CmbProvincias->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// The outer pointer is shared by the copies of the factory function and the inner one holds the
// window, so every copy finds the same instance. The window is built on the first request, not at
// registration.
void RegistraVentanaCargaPercepciones() {
  // The one window, made on the first request; the registry's reset lets it go.
  auto unica = std::make_shared<std::shared_ptr<FrmCargaPercepciones>>();
  ui::RegistroFormularios::Actual().Registrar(kClaseFrmCargaPercepciones, [unica] {
    if (!*unica) *unica = std::make_shared<FrmCargaPercepciones>();
    return *unica;
  });
}

}  // namespace payment
