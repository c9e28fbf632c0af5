/*
 * Builds and runs the common dialog in which an operator picks from a grid. A derived window calls
 * Arma once with its grid, layout data and editor rules, then Muestra and MuestraModal. Buttons
 * and filtered keys lead to Aceptar or CmdCancelar_Click, and Aceptar reaches the derived
 * AceptaSeleccion after the cell editor has closed. The grid belongs to the derived side, so
 * Libera must drop the editor and the view while that grid still exists.
 */
#include "articles/widgets/VentanaSeleccion.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/Pasos.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/widgets/Controles.h"

namespace articles {

void PoneDataField(QLineEdit* caja, const QString& dataField, int maxLength) {
  caja->setProperty("DataField", dataField);
  caja->setProperty("Tag", QString());
  // 32767 is QLineEdit's own default limit, so 0 or less puts the box back to it after a column
  // with a shorter one.
  caja->setMaxLength(maxLength > 0 ? maxLength : 32767);
}

QString DataFieldDeCaja(const QLineEdit* caja) { return util::DataFieldDe(caja); }
QString TextoDeCaja(const QLineEdit* caja) { return caja->text(); }

VentanaSeleccion::VentanaSeleccion(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// By now the derived window's members are gone, so a derived class that owns the grid must have
// called Libera itself. The second call finds null pointers and does nothing.
VentanaSeleccion::~VentanaSeleccion() { Libera(); }

void VentanaSeleccion::Libera() {
  // The editor was built on the view, so it goes before it.
  editor_.reset();
  delete VistaMSFlexGrid1;
  VistaMSFlexGrid1 = nullptr;
}

void VentanaSeleccion::Arma(ui::FlexGrid* grilla, const DisenoSeleccion& diseno, ReglasEditor reglas) {
  setObjectName(diseno.nombre);
  f2Acepta_ = diseno.f2Acepta;
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 2, 4, 6);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  const QStyle::StandardPixmap iconos[] = {QStyle::SP_ArrowDown, QStyle::SP_DialogResetButton, QStyle::SP_BrowserReload};
  // There are three icons, so a fourth tip gets no button. The derived window receives the button
  // number counted from 1.
  for (int i = 0; i < diseno.consejos.size() && i < 3; ++i) {
    QAction* boton = Toolbar1->addAction(style()->standardIcon(iconos[i]), QString());
    boton->setToolTip(diseno.consejos[i]);
    connect(boton, &QAction::triggered, this, [this, i] { BotonHerramienta(i + 1); });
  }
  v->addWidget(Toolbar1);
  lblArticulo_ = new QLabel(QStringLiteral("Artículo-Descripción"), this);
  lblArticulo_->setObjectName(QStringLiteral("lblArticulo"));
  lblArticulo_->setAlignment(Qt::AlignCenter);
  lblArticulo_->setFont(QFont(QStringLiteral("Times New Roman"), 9, QFont::Normal, true));
  lblArticulo_->setFixedHeight(ui::FlexGridView::Pixeles(255));
  lblArticulo_->setAutoFillBackground(true);
  QPalette paleta = lblArticulo_->palette();
  paleta.setColor(QPalette::Window, diseno.fondoEtiqueta.isValid() ? diseno.fondoEtiqueta : paleta.color(QPalette::Dark));
  paleta.setColor(QPalette::WindowText, Qt::black);
  lblArticulo_->setPalette(paleta);
  v->addWidget(lblArticulo_);
  VistaMSFlexGrid1 = new ui::FlexGridView(grilla, this);
  VistaMSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  VistaMSFlexGrid1->setFixedSize(ui::FlexGridView::Pixeles(6615), ui::FlexGridView::Pixeles(2895));
  v->addWidget(VistaMSFlexGrid1);
  TxtEdit = new QLineEdit(this);
  TxtEdit->setObjectName(QStringLiteral("TxtEdit"));
  auto* botones = new QHBoxLayout();
  CmdAceptar = new QPushButton(diseno.textoAceptar, this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  // In a QDialog, Enter presses an autoDefault button. The cancel button has this off below, so
  // Enter on it does not close the window.
  CmdAceptar->setAutoDefault(diseno.enterEnAceptar);
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setAutoDefault(false);
  for (QPushButton* b : {CmdAceptar, CmdCancelar})
    b->setFixedSize(ui::FlexGridView::Pixeles(1695), ui::FlexGridView::Pixeles(255) + 6);
  botones->addStretch();
  botones->addWidget(CmdAceptar);
  botones->addStretch();
  botones->addWidget(CmdCancelar);
  botones->addStretch();
  v->addLayout(botones);

  // Needs the view and the edit box to exist already. The rules are moved in, so `reglas` is spent
  // after this line.
  editor_ = std::make_unique<EditorCeldas>(VistaMSFlexGrid1, TxtEdit, std::move(reglas));
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  // The window sees the keys before its controls (installed last, so it runs first).
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The program's look; a failure leaves the plain one.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
}

void VentanaSeleccion::Muestra(const QString& caption, const QString& articulo) {
  setWindowTitle(caption);
  lblArticulo_->setText(articulo);
}

// Measured in pixels and turned into twips, so the result depends on the font in force when it is
// called.
int VentanaSeleccion::AnchoLetrasX(int n) const {
  return QFontMetrics(font()).horizontalAdvance(QString(n, QLatin1Char('X'))) * ui::kTwipsPorPixel;
}

void VentanaSeleccion::OcultaAceptada() {
  // Accepting a dialog that is not showing would still set its result and send its signals, so a
  // hidden window is left untouched.
  if (isVisible()) accept();
}

// The object name comes from Arma, which therefore has to run first.
void VentanaSeleccion::MuestraModal() { ui::Operador::Actual().ShowModal(this, objectName()); }

void VentanaSeleccion::Aceptar() {
  // False means the edited text was refused. The focus goes back to the box so the operator can
  // correct it.
  if (!editor_->CierraComoEnter()) {
    TxtEdit->setFocus(Qt::OtherFocusReason);
    return;
  }
  AceptaSeleccion();
}

void VentanaSeleccion::CmdCancelar_Click() {
  // Cancelling does not go through CierraComoEnter, so a text that would be refused cannot hold
  // the window open.
  TxtEdit->setVisible(false);
  reject();
}

bool VentanaSeleccion::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    // Returning true keeps the key from the focused control, which would otherwise handle it as
    // well.
    if (f2Acepta_ && k->key() == Qt::Key_F2) {
      Aceptar();
      return true;
    }
    // With an edit open, Escape is passed on instead of closing the window. The null test covers
    // keys that arrive when there is no editor, as after Libera.
    if (k->key() == Qt::Key_Escape && editor_ && !editor_->Editando()) {
      CmdCancelar_Click();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace articles
