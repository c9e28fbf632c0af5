#include "articles/widgets/FrmLoteyPosicion.h"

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
#include "platform/ui/Colores.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/widgets/Controles.h"

namespace articles {

FrmLoteyPosicion::FrmLoteyPosicion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmLoteyPosicion"));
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
  QAction* proponer = Toolbar1->addAction(style()->standardIcon(QStyle::SP_BrowserReload), QString());
  proponer->setToolTip(QStringLiteral("Proponer Automaticamente"));
  v->addWidget(Toolbar1);
  lblArticulo_ = new QLabel(TextoArticulo, this);
  lblArticulo_->setObjectName(QStringLiteral("lblArticulo"));
  lblArticulo_->setAlignment(Qt::AlignCenter);
  lblArticulo_->setFont(QFont(QStringLiteral("Times New Roman"), 9, QFont::Normal, true));
  lblArticulo_->setFixedHeight(ui::FlexGridView::Pixeles(255));
  lblArticulo_->setAutoFillBackground(true);
  QPalette paleta = lblArticulo_->palette();
  paleta.setColor(QPalette::Window, ui::ColorQt(ui::RGB(192, 255, 192)));
  lblArticulo_->setPalette(paleta);
  v->addWidget(lblArticulo_);
  VistaMSFlexGrid1 = new ui::FlexGridView(&MSFlexGrid1, this);
  VistaMSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  VistaMSFlexGrid1->setFixedSize(ui::FlexGridView::Pixeles(6615), ui::FlexGridView::Pixeles(2895));
  v->addWidget(VistaMSFlexGrid1);
  TxtEdit = new QLineEdit(this);
  TxtEdit->setObjectName(QStringLiteral("TxtEdit"));
  auto* botones = new QHBoxLayout();
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setFixedSize(ui::FlexGridView::Pixeles(1695), ui::FlexGridView::Pixeles(255) + 6);
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setAutoDefault(false);
  CmdCancelar->setFixedSize(ui::FlexGridView::Pixeles(1695), ui::FlexGridView::Pixeles(255) + 6);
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
  reglas.avanzaDerecha = [this] { return AvanzaDerecha(); };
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
  reglas.enterEnUltimaFila = [this] {
    CmdAceptar->setFocus(Qt::OtherFocusReason);
    return true;
  };
  reglas.erroresSaltados = {5};
  editor_ = std::make_unique<EditorCeldas>(VistaMSFlexGrid1, TxtEdit, std::move(reglas));

  connect(llenar, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(1); });
  connect(blanquear, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(2); });
  connect(proponer, &QAction::triggered, this, [this] { Toolbar1_ButtonClick(3); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The program's look; a failure leaves the plain one.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
}

FrmLoteyPosicion::~FrmLoteyPosicion() {
  // The grid lives in the selection's part, which goes before the dialog's: the view over it
  // goes first.
  editor_.reset();
  delete VistaMSFlexGrid1;
}

int FrmLoteyPosicion::AnchoX(int n) const {
  return QFontMetrics(font()).horizontalAdvance(QString(n, QLatin1Char('X'))) * ui::kTwipsPorPixel;
}

void FrmLoteyPosicion::CargaDatos() {
  LotePosicion::CargaDatos();
  Refresca();
}

void FrmLoteyPosicion::Refresca() {
  setWindowTitle(Caption);
  lblArticulo_->setText(lblArticulo.isEmpty() ? TextoArticulo : lblArticulo);
}

void FrmLoteyPosicion::MostrarModal() {
  Refresca();
  ui::Operador::Actual().ShowModal(this, QStringLiteral("FrmLoteyPosicion"));
}

void FrmLoteyPosicion::Aceptar() {
  if (!editor_->CierraComoEnter()) {
    TxtEdit->setFocus(Qt::OtherFocusReason);
    return;
  }
  CmdAceptar_Click();
}

void FrmLoteyPosicion::CmdCancelar_Click() {
  TxtEdit->setVisible(false);
  reject();
}

void FrmLoteyPosicion::Oculta() {
  if (isVisible()) accept();
}

bool FrmLoteyPosicion::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_Escape && !editor_->Editando()) {
      CmdCancelar_Click();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace articles
