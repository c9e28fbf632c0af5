#include "articles/widgets/FrmSexoTalleColor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "articles/widgets/FrmDespacho.h"
#include "articles/widgets/VentanaSeleccion.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/ServiciosDatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {

constexpr int kCantidad = 6;
const QString kAviso = QStringLiteral("Aviso");

struct Columna {
  const char* titulo;
  int ancho;
};
constexpr Columna kColumnas[] = {{"", 0},      {"Codigo", 1},     {"Descripcion", 1}, {"S/L", 400},
                                 {"T/M", 1200}, {"Color", 1600}, {"Cantidad", 900},  {"Stock", 900}};

QString Numero(double n) { return vb::CStr(vb::Variant(n)); }

}  // namespace

FrmSexoTalleColor::FrmSexoTalleColor(QWidget* parent) : QDialog(parent), MSFlexGrid1(std::make_unique<ui::FlexGrid>()) {
  setObjectName(QStringLiteral("FrmSexoTalleColor"));
  setWindowTitle(QStringLiteral("Detalle de producto sexo/talle/color"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 6);
  VistaMSFlexGrid1 = new ui::FlexGridView(MSFlexGrid1.get(), this);
  VistaMSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  VistaMSFlexGrid1->setFixedSize(ui::FlexGridView::Pixeles(8775), ui::FlexGridView::Pixeles(5730));
  v->addWidget(VistaMSFlexGrid1);
  lbldetalle = new QLabel(QStringLiteral("Articulo:"), this);
  lbldetalle->setObjectName(QStringLiteral("lbldetalle"));
  lbldetalle->setFixedSize(ui::FlexGridView::Pixeles(8655), ui::FlexGridView::Pixeles(255));
  ColoresDetalle();
  v->addWidget(lbldetalle, 0, Qt::AlignHCenter);
  auto* botones = new QHBoxLayout();
  cmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
  cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  for (QPushButton* b : {cmdAceptar, cmdCancelar}) {
    b->setFixedSize(ui::FlexGridView::Pixeles(1095), ui::FlexGridView::Pixeles(375));
    b->setAutoDefault(false);
  }
  botones->addStretch();
  botones->addWidget(cmdAceptar);
  botones->addSpacing(ui::FlexGridView::Pixeles(600));
  botones->addWidget(cmdCancelar);
  botones->addStretch();
  v->addLayout(botones);
  txtEdit = new QLineEdit(this);
  txtEdit->setObjectName(QStringLiteral("txtEdit"));
  QPalette pe = txtEdit->palette();
  pe.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xD0));  // &H00D0FFFF&
  txtEdit->setPalette(pe);
  PoneDataField(txtEdit, QStringLiteral("Cantidad"), 0);

  // Enter on the grid first moves one row down (unless on the last row), then the editor opens.
  connect(VistaMSFlexGrid1, &ui::FlexGridView::KeyPress, this, [this](int& k) {
    ui::FlexGrid& g = *MSFlexGrid1;
    if (k == ui::vbKeyReturn && g.Col() == kCantidad && g.Row() < g.Rows() - 1) g.SetRow(g.Row() + 1);
  });
  ReglasEditor r;
  r.soloLectura = [](int c) { return c != kCantidad; };
  r.ultimaEditable = [] { return kCantidad; };
  r.columnaTrasCambioFila = [] { return kCantidad; };
  r.columnaTrasBajar = [] { return kCantidad; };
  r.enterEnUltimaFila = [] { return true; };
  editor_ = std::make_unique<EditorCeldas>(VistaMSFlexGrid1, txtEdit, std::move(r), this);
  connect(VistaMSFlexGrid1, &ui::FlexGridView::DblClick, this, [this] {
    ui::FlexGrid& g = *MSFlexGrid1;
    if (!vb::Trim(g.TextMatrix(g.Row(), 1)).isEmpty()) editor_->MsflexGridEdt(ui::vbKeySpace);
  });
  connect(MSFlexGrid1.get(), &ui::FlexGrid::EnterCell, this, [this] {
    if (!txtEdit->isVisible()) txtEdit->clear();
    MuestraDetalle();
  });
  connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  // The window sees every key first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  setFixedSize(ui::FlexGridView::Pixeles(8760), ui::FlexGridView::Pixeles(6720));
}

FrmSexoTalleColor::~FrmSexoTalleColor() {
  editor_.reset();
  delete VistaMSFlexGrid1;
  VistaMSFlexGrid1 = nullptr;
}

void FrmSexoTalleColor::showEvent(QShowEvent* evento) {
  if (!cargado_) Form_Load();
  QDialog::showEvent(evento);
  if (!activado_) {
    activado_ = true;
    Form_Activate();
  }
}

void FrmSexoTalleColor::Form_Load() {
  cargado_ = true;
  generar();
  // Icon and colours only: a window without them still works.
  data::IgnoraErrores([this] {
    forms::AsignaIconoFormulario(this);
    forms::AplicarEstiloFormulario(this);
  });
  // The detail label keeps its own colours over the window's style.
  ColoresDetalle();
}

void FrmSexoTalleColor::ColoresDetalle() {
  lbldetalle->setAutoFillBackground(true);
  lbldetalle->setStyleSheet(QStringLiteral("background-color: black; color: #00ff00;"));
}

void FrmSexoTalleColor::Form_Activate() {
  VistaMSFlexGrid1->setFocus(Qt::OtherFocusReason);
  if (MSFlexGrid1->Rows() > 1) MSFlexGrid1->MoverA(1, kCantidad);
  MuestraDetalle();
}

void FrmSexoTalleColor::MuestraDetalle() {
  const ui::FlexGrid& g = *MSFlexGrid1;
  if (g.Row() < 0 || g.Row() >= g.Rows()) return;
  lbldetalle->setText(QStringLiteral("Articulo: ") + g.TextMatrix(g.Row(), 2));
}

void FrmSexoTalleColor::generar() {
  InicializaGrid();
  cargarArticulos();
  data::IgnoraErrores([] { data::ServiciosDatos::Actual().Generales().CartelCerrar(); });
}

void FrmSexoTalleColor::InicializaGrid() {
  ui::FlexGrid& g = *MSFlexGrid1;
  g.Clear();
  g.SetCols(8);
  g.SetRows(2);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  for (int c = 0; c < 8; ++c) {
    g.SetTextMatrix(0, c, QString::fromLatin1(kColumnas[c].titulo));
    g.SetColWidth(c, kColumnas[c].ancho);
  }
}

QString FrmSexoTalleColor::ConsultaVariantes(data::DB_Dll& db, const QString& familia) {
  // The family code is matched as it stands: its "_", "%" and "[" are no wildcards.
  return QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE idarticulo LIKE ") +
         db.SQLValue(vb::Variant(util::EscapaLike(vb::Trim(familia)) + QStringLiteral("|%"))) +
         QStringLiteral(" ORDER BY idarticulo");
}

QString FrmSexoTalleColor::LetraSexo(const QString& codigo) {
  QString letra;
  const QString c = vb::Trim(codigo);
  for (const char* l : {"D", "I", "H", "M", "U"}) {
    const QString s = QString::fromLatin1(l);
    if (c.contains(QLatin1Char('|') + s + QLatin1Char('|'), Qt::CaseInsensitive)) letra = s;
  }
  return letra;
}

void FrmSexoTalleColor::cargarArticulos() {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  // A failing query has been reported by the access layer; the window opens with what was built.
  data::IgnoraErrores([&] {
    maestros::Abrir(db, ConsultaVariantes(db, pArticulo), rs);
    ui::FlexGrid& g = *MSFlexGrid1;
    while (maestros::HayFila(rs)) {
      const QString codigo = vb::Trim(maestros::Campo(rs, QStringLiteral("idarticulo")));
      bool repetido = false;
      for (int f = 1; f < g.Rows(); ++f)
        if (g.TextMatrix(f, 1).compare(codigo, Qt::CaseInsensitive) == 0) repetido = true;
      if (!repetido && !ModGlobal::ValorBooleano(maestros::Campo(rs, QStringLiteral("suspendido")), false)) {
        const int f = g.Rows() - 1;
        g.SetTextMatrix(f, 1, codigo);
        g.SetTextMatrix(f, 2, vb::Trim(maestros::Campo(rs, QStringLiteral("Descripcion"))));
        g.SetTextMatrix(f, 3, LetraSexo(codigo));
        g.SetTextMatrix(f, 4, vb::Trim(maestros::Campo(rs, QStringLiteral("TalleDefault"))));
        g.SetTextMatrix(f, 5, vb::Trim(maestros::Campo(rs, QStringLiteral("ColorDefault"))));
        g.SetTextMatrix(f, 6, QString());
        g.SetTextMatrix(f, 7, Numero(obtnerStock(codigo)));
        g.SetRows(g.Rows() + 1);
      }
      rs.MoveNext();
    }
  });
  db.CierraRecordset(rs);
}

double FrmSexoTalleColor::obtnerStock(const QString& articulo) {
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  double stock = 0;
  maestros::Abrir(db,
                  QStringLiteral("SELECT idarticulo, SUM(STOCK) AS Stock FROM STK_MA_ARTICULOS WHERE IDARTICULO = ") +
                      db.SQLValue(vb::Variant(util::CodigoSQL(articulo, 25))) + QStringLiteral(" AND deposito = ") +
                      db.SQLValue(vb::Variant(util::CodigoSQL(DepositoBuscado, 4))) +
                      QStringLiteral(" GROUP BY idarticulo"),
                  rs);
  if (maestros::HayFila(rs)) stock = util::TextoANumero(maestros::Campo(rs, QStringLiteral("Stock")));
  db.CierraRecordset(rs);
  return stock;
}

double FrmSexoTalleColor::TotalCantidades() const {
  double total = 0;
  for (int f = 1; f < MSFlexGrid1->Rows(); ++f) total += util::TextoANumero(MSFlexGrid1->TextMatrix(f, kCantidad));
  return total;
}

void FrmSexoTalleColor::cmdAceptar_Click() {
  pCantCero = false;
  const double total = TotalCantidades();
  ui::Operador& op = ui::Operador::Actual();
  if (total != pCantOriginal) {
    if (total != 0) {
      if (op.MsgBox(QStringLiteral("La cantidad informada es distinta a la cantidad original. ¿Continuar?") +
                        QStringLiteral("\r\n") + QStringLiteral("Cantidad Original : ") + Numero(pCantOriginal) +
                        QStringLiteral(" | Cantidad Ingresada : ") + Numero(total),
                    ui::vbYesNo | ui::vbInformation, kAviso) != ui::vbYes)
        return;
    } else {
      op.MsgBox(QStringLiteral("La cantidad informada es 0. Se ajustaran las cantidades"), ui::vbOKOnly | ui::vbInformation,
                kAviso);
      pCantCero = true;
    }
  }
  pAceptar = true;
  hide();
  done(QDialog::Accepted);
}

void FrmSexoTalleColor::cmdCancelar_Click() {
  pCantCero = false;
  pAceptar = false;
  hide();
  done(QDialog::Rejected);
}

void FrmSexoTalleColor::reject() { cmdCancelar_Click(); }

bool FrmSexoTalleColor::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  auto* k = static_cast<QKeyEvent*>(evento);
  if (k->key() == Qt::Key_F2) {
    cmdAceptar_Click();
    return true;
  }
  if (k->key() == Qt::Key_Cancel || (k->key() == Qt::Key_Pause && (k->modifiers() & Qt::ControlModifier))) {
    cmdCancelar_Click();
    return true;
  }
  // Escape only ends an open edit; the window has no cancel key of its own.
  if (k->key() == Qt::Key_Escape && objeto != txtEdit) return true;
  // The editor's decimal separator: "," or "." becomes the workstation's, once.
  if (objeto == txtEdit && MSFlexGrid1->Col() > 0 && (k->text() == QStringLiteral(",") || k->text() == QStringLiteral("."))) {
    const QString sep = util::SeparadorDecimal();
    if (!vb::Trim(txtEdit->text()).contains(sep)) txtEdit->insert(sep);
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

voucher::ResultadoTalles DespachoVentana::FrmSexoTalleColor(double cantidadOriginal, const QString& articulo,
                                                            const QString& deposito) {
  articles::FrmSexoTalleColor ventana;
  ventana.pCantOriginal = cantidadOriginal;
  ventana.pArticulo = articulo;
  ventana.DepositoBuscado = deposito;
  ventana.Form_Load();
  ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("FrmSexoTalleColor"));
  voucher::ResultadoTalles r;
  r.Aceptado = ventana.pAceptar;
  r.CantidadCero = ventana.pCantCero;
  const ui::FlexGrid& g = *ventana.MSFlexGrid1;
  for (int f = 1; f < g.Rows(); ++f) r.Variantes.emplace_back(g.TextMatrix(f, 1), g.TextMatrix(f, kCantidad));
  return r;
}

}  // namespace articles
