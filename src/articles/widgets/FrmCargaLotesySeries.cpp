#include "articles/widgets/FrmCargaLotesySeries.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "articles/widgets/EditorCeldas.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "data/Pasos.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/widgets/Controles.h"

namespace articles {

FrmCargaLotesySeries::FrmCargaLotesySeries(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCargaLotesySeries"));
  setWindowTitle(Caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 2, 4, 6);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  QAction* llenar = Toolbar1->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QString());
  llenar->setToolTip(QStringLiteral("Llenar las demas celdas con el valor de las seleccionadas"));
  QAction* blanquear = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogResetButton), QString());
  blanquear->setToolTip(QStringLiteral("Blanquear las Celdas a partir de la celda seleccionada"));
  v->addWidget(Toolbar1);
  lblArticulo_ = new QLabel(TextoArticulo, this);
  lblArticulo_->setObjectName(QStringLiteral("lblArticulo"));
  lblArticulo_->setAlignment(Qt::AlignCenter);
  lblArticulo_->setFont(QFont(QStringLiteral("Times New Roman"), 9, QFont::Normal, true));
  lblArticulo_->setAutoFillBackground(true);
  QPalette paleta = lblArticulo_->palette();
  paleta.setColor(QPalette::Window, paleta.color(QPalette::Dark));
  paleta.setColor(QPalette::WindowText, Qt::black);
  lblArticulo_->setPalette(paleta);
  v->addWidget(lblArticulo_);
  VistaMSFlexGrid1 = new ui::FlexGridView(&MSFlexGrid1, this);
  VistaMSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  VistaMSFlexGrid1->setFixedSize(ui::FlexGridView::Pixeles(6615), ui::FlexGridView::Pixeles(2895));
  v->addWidget(VistaMSFlexGrid1);
  TxtEdit = new QLineEdit(this);
  TxtEdit->setObjectName(QStringLiteral("TxtEdit"));
  auto* botones = new QHBoxLayout();
  CmdAceptar = new QPushButton(QStringLiteral("F2 &Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setAutoDefault(false);
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(CmdAceptar);
  botones->addStretch();
  botones->addWidget(CmdCancelar);
  botones->addStretch();
  v->addLayout(botones);

  ReglasEditor reglas;
  reglas.soloLectura = [this](int c) { return ColumnaSoloLectura(c); };
  reglas.ultimaEditable = [this] { return UltimaColumnaEditable(); };
  reglas.columnaTrasCambioFila = [this] { return ColumnaTrasCambioFila(); };
  reglas.avanzaDerecha = [] { return false; };
  reglas.columnaCierre = [this] { return ColumnaCierre(); };
  reglas.propiedades = [this](QLineEdit* caja, int c) {
    const Propiedades p = PropiedadesColumna(c);
    caja->setProperty("DataField", p.DataField);
    caja->setProperty("Tag", QString());
    caja->setMaxLength(p.MaxLength > 0 ? p.MaxLength : 32767);
  };
  reglas.rechaza = [this](QLineEdit* caja) {
    CampoValida(util::DataFieldDe(caja), caja->text());
    return ErrorValidacion;
  };
  reglas.erroresSaltados = {5, ui::flexErrInvalidCol};
  editor_ = std::make_unique<EditorCeldas>(VistaMSFlexGrid1, TxtEdit, std::move(reglas));

  connect(llenar, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(1); });
  connect(blanquear, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  // The window sees the keys before its controls (installed last, so it runs first).
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The program's look; a failure leaves the plain one.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
}

FrmCargaLotesySeries::~FrmCargaLotesySeries() {
  // The grid lives in the selection's part, which goes before the dialog's: the view over it
  // goes first.
  editor_.reset();
  delete VistaMSFlexGrid1;
}

int FrmCargaLotesySeries::AnchoX(int n) const {
  return QFontMetrics(font()).horizontalAdvance(QString(n, QLatin1Char('X'))) * ui::kTwipsPorPixel;
}

void FrmCargaLotesySeries::CargaDatos() {
  LotesSeries::CargaDatos();
  Refresca();
}

void FrmCargaLotesySeries::Refresca() {
  setWindowTitle(Caption);
  lblArticulo_->setText(lblArticulo.isEmpty() ? TextoArticulo : lblArticulo);
}

void FrmCargaLotesySeries::MostrarModal() {
  Refresca();
  ui::Operador::Actual().ShowModal(this, QStringLiteral("FrmCargaLotesySeries"));
}

void FrmCargaLotesySeries::Aceptar() {
  if (!editor_->CierraComoEnter()) {
    TxtEdit->setFocus(Qt::OtherFocusReason);
    return;
  }
  CmdAceptar_Click();
}

void FrmCargaLotesySeries::CmdCancelar_Click() {
  TxtEdit->setVisible(false);
  reject();
}

void FrmCargaLotesySeries::Oculta() {
  if (isVisible()) accept();
}

bool FrmCargaLotesySeries::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_F2) {
      Aceptar();
      return true;
    }
    if (k->key() == Qt::Key_Escape && !editor_->Editando()) {
      CmdCancelar_Click();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace articles
