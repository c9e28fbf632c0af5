// The totals and payment dialog: its controls, their layout and the window's own events (frame
// close, keys first, the events of the controls sent to the window's handlers).
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/widgets/Controles.h"
#include "controls/widgets/ControlesNombrados.h"
#include "controls/widgets/EventosControl.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace voucher {

namespace {

// The DataFields of TxtFields, by index.
const char* const kDataFields[FrmMvVentasTotales::kCamposTotales] = {
    "Parcial",          "PorcentDescuento", "ImpDescuento",    "AlicIva",           "ImporteIVA",
    "AlicIVARec",       "ImpIVARec",        "PercepIVA",       "PercepIb",          "ImpuestoInt",
    "NetoGravado",      "NetoNoGravado",    "TOTAL",           "SubTOTAL",          "SubServicios",
    "SubArticulos",     "SubOtrosConceptos", "PorcMDescuento1", "PorcMDescuento2",  "PorcMDescuento3",
    "PorcMDescuento4",  "PorcMDescuento5",  "ImpMDescuento1",  "ImpMDescuento2",    "ImpMDescuento3",
    "ImpMDescuento4",   "ImpMDescuento5",   "AlicIVA2",        "ImpIVA2",           "PorcentDescuento1",
    "PorcentDescuento2", "PorcentDescuento3", "ImpDescuento1",  "ImpDescuento2",     "ImpDescuento3",
    "AlicIVA3",         "ImpIVA3",          "ITC"};

// The tab order of the totals boxes, by DataField.
const char* const kOrdenTabulacion[] = {
    "ImpDescuento3",  "ImpDescuento2",  "ImpDescuento1",  "ImpMDescuento1",    "ImpMDescuento2",
    "ImpMDescuento3", "ImpMDescuento4", "ImpMDescuento5", "PorcMDescuento1",   "PorcMDescuento2",
    "PorcMDescuento3", "PorcMDescuento4", "PorcMDescuento5", "PorcentDescuento3", "PorcentDescuento2",
    "PorcentDescuento1", "Parcial",     "ImpIVARec",      "TOTAL",             "SubServicios",
    "SubArticulos",   "SubOtrosConceptos", "PorcentDescuento", "ImpDescuento",   "SubTOTAL",
    "NetoGravado",    "NetoNoGravado",  "AlicIva",        "ImporteIVA",        "AlicIVARec",
    "AlicIVA2",       "ImpIVA2",        "AlicIVA3",       "ImpIVA3",           "ImpuestoInt",
    "PercepIVA",      "PercepIb",       "ITC"};

// Captions of lblTotales, by index (empty: an element the dialog keeps without a row).
const char* const kCaptions[FrmMvVentasTotales::kEtiquetasTotales] = {
    "Parcial",
    "Descuento %",
    "Alicuota IVA Adicional%",
    "Alicuota IVA %",
    "Alicuota IVA Recargo (R.No Insc.)  % ",
    "Percepción IVA",
    "Percepción Ingresos Brutos",
    "Impuestos Internos",
    "Neto Gravado",
    "Neto No Gravado",
    "TOTAL",
    "Impuesto I.T.C.",
    "Sub Total",
    "Descuento 1 %",
    "Descuento 2 %",
    "Descuento 3 %",
    "Descuento 4 %",
    "Descuento 5 %",
    "",
    "",
    "",
    "Alicuota IVA Adicional%"};

// Creates a right-aligned amount box of fixed width, so a long amount does not widen its column.
// Callers that need a narrower box, such as the rates, set the width again afterwards.
QLineEdit* CajaImporte(QWidget* padre, const QString& nombre, int ancho = 110) {
  QLineEdit* c = controls::Caja(padre, nombre);
  c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  c->setFixedWidth(ancho);
  return c;
}

// The caption at the left of a row of the totals tab. It takes the room of its text in bold
// whether it is bold or not, so that emphasising a row's caption moves no box of the tab.
class EtiquetaFila : public QLabel {
 public:
  using QLabel::QLabel;
  QSize sizeHint() const override { return ConNegrita(QLabel::sizeHint()); }
  QSize minimumSizeHint() const override { return ConNegrita(QLabel::minimumSizeHint()); }

 private:
  // Adds the difference between the bold and the current width of the text. With 80 pixels in
  // normal type and 92 in bold, a normal caption asks for 12 more; once it is bold both measures
  // are equal and nothing is added, so the hint stays the same. The max keeps a font whose bold is
  // narrower from shrinking the label.
  QSize ConNegrita(QSize s) const {
    QFont negrita = font();
    negrita.setBold(true);
    const int extra = QFontMetrics(negrita).horizontalAdvance(text()) - fontMetrics().horizontalAdvance(text());
    return QSize(s.width() + std::max(0, extra), s.height());
  }
};

// Returns a plain QLabel pointer; the layouts still get the wider size because they ask for it
// through the virtual size hints.
QLabel* CaptionFila(const QString& texto, QWidget* padre, const QString& nombre) {
  auto* l = new EtiquetaFila(texto, padre);
  l->setObjectName(nombre);
  return l;
}

// Changes a copy of the widget's own font, so family and other attributes stay. With puntos at 0
// the size stays too.
void Negrita(QWidget* w, bool negrita = true, int puntos = 0) {
  QFont f = w->font();
  f.setBold(negrita);
  if (puntos > 0) f.setPointSize(puntos);
  w->setFont(f);
}

}  // namespace

// The order matters: the grid must exist before ConstruyeControles, which puts a view over it, and
// the controls must exist before ConectaEventos, which connects them and sets the key filter on
// the children it finds at that moment.
FrmMvVentasTotales::FrmMvVentasTotales(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmMvVentasTotales"));
  setWindowTitle(QStringLiteral("Totales"));
  setModal(true);
  MSFlexGrid2 = new ui::FlexGrid(this);
  MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
  ConstruyeControles();
  ConectaEventos();
}

// The search goes down through all levels of children, so handlers attached to boxes inside the
// tabs and frames are found as well.
FrmMvVentasTotales::~FrmMvVentasTotales() {
  // The boxes' handlers go before the boxes: a box that still holds the focus when the dialog is
  // released (after the dialog accepted itself, nothing else took the focus) gets a focus-out as
  // it is destroyed, and no handler may run on a dialog half taken down.
  qDeleteAll(findChildren<controls::EventosControl*>());
}

// Gives nullptr for a name that no box has. The construction code and FocoEnTotales use the result
// without a test, so the names in their lists must match entries of kDataFields.
QLineEdit* FrmMvVentasTotales::Campo(const QString& nombre) const {
  const int i = CamposPorDataField.Indice(nombre, TxtFields);
  return i < 0 ? nullptr : TxtFields[static_cast<size_t>(i)];
}

// The counterpart of Campo for callers that need the box to exist: CampoValida uses this number
// directly as an index into TxtFields.
int FrmMvVentasTotales::IndiceDe(const QString& nombre) const {
  return CamposPorDataField.IndiceObligado(nombre, TxtFields);
}

// Walks the tab order from PorcentDescuento (index 1) and focuses the first box that is enabled
// and not hidden. The boxes listed before it, such as the section discounts and Parcial, are
// passed over, and there is no wrap to the start: if none qualifies, the focus stays where it was.
void FrmMvVentasTotales::FocoEnTotales() {
  const QWidget* pagina = SSTab1->widget(0);
  bool desde = false;
  for (const char* df : kOrdenTabulacion) {
    QLineEdit* c = Campo(QString::fromLatin1(df));
    if (c == TxtFields[1]) desde = true;
    // Visibility is asked relative to the page, not to the screen, so the choice is right even
    // while the other tab is in front or the dialog is not yet shown.
    if (desde && c->isEnabled() && c->isVisibleTo(pagina)) {
      c->setFocus();
      return;
    }
  }
}

void FrmMvVentasTotales::ConstruyeControles() {
  auto* raiz = new QVBoxLayout(this);
  SSTab1 = new ui::SSTab(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  auto* paginaTotales = new QWidget;
  paginaTotales->setObjectName(QStringLiteral("SSTab1Pagina0"));
  auto* paginaPagos = new QWidget;
  paginaPagos->setObjectName(QStringLiteral("SSTab1Pagina1"));
  // The pages join the tab control before they are filled. From then on they belong to the
  // dialog's window, which the setTabOrder calls need, since both widgets must be in the same
  // window.
  SSTab1->addTab(paginaTotales, QStringLiteral("Totales"));
  SSTab1->addTab(paginaPagos, QStringLiteral("Medios de Pago"));
  ConstruyePestanaTotales(paginaTotales);
  ConstruyePestanaPagos(paginaPagos);
  raiz->addWidget(SSTab1, 1);

  auto* botones = new QHBoxLayout;
  ChkImprimeCobranza = controls::Marca(QStringLiteral("&Imprimir Recibo"), this, QStringLiteral("ChkImprimeCobranza"));
  ChkImprimeCobranza->setTristate(true);
  Command1 = controls::Boton(QStringLiteral("Aceptar / enviar e-mail"), this, QStringLiteral("Command1"));
  Command2 = controls::Boton(QStringLiteral("Aceptar e imprimir"), this, QStringLiteral("Command2"));
  CmdAceptar = controls::Boton(QStringLiteral("Aceptar"), this, QStringLiteral("CmdAceptar"));
  CmdConsulta = controls::Boton(QStringLiteral("Consultar"), this, QStringLiteral("CmdConsulta"));
  CmdCancelar = controls::Boton(QStringLiteral("Cancelar"), this, QStringLiteral("CmdCancelar"));
  botones->addWidget(ChkImprimeCobranza);
  botones->addStretch(1);
  // The list order is the order of the buttons from left to right; the stretch added before it
  // pushes them to the right edge.
  for (QPushButton* b : {Command1, Command2, CmdAceptar, CmdConsulta, CmdCancelar}) botones->addWidget(b);
  raiz->addLayout(botones);
}

void FrmMvVentasTotales::ConstruyePestanaTotales(QWidget* pagina) {
  for (int i = 0; i < kCamposTotales; ++i) {
    const QString df = QString::fromLatin1(kDataFields[i]);
    QLineEdit* c = CajaImporte(pagina, QStringLiteral("TxtFields(%1)").arg(i));
    // This property is the identity of the box: Campo and IndiceDe find it by this name and
    // CampoValida picks its branch from it. It is set before CamposPorDataField starts to work on
    // the array.
    c->setProperty("DataField", df);
    TxtFields[static_cast<size_t>(i)] = c;
  }
  util::NumeraArreglo(TxtFields);
  CamposPorDataField.Vigila(TxtFields);
  for (int i = 0; i < kEtiquetasTotales; ++i) {
    lblTotales[static_cast<size_t>(i)] =
        CaptionFila(QString::fromUtf8(kCaptions[i]), pagina, QStringLiteral("lblTotales(%1)").arg(i));
  }
  util::NumeraArreglo(lblTotales);
  Negrita(lblTotales[0]);
  Negrita(lblTotales[1]);
  Negrita(lblTotales[10]);
  lbldescServicios = CaptionFila(QStringLiteral("Servicios"), pagina, QStringLiteral("lbldescServicios"));
  lbldescArticulos = CaptionFila(QStringLiteral("Articulos"), pagina, QStringLiteral("lbldescArticulos"));
  LblOtrosConceptos = CaptionFila(QStringLiteral("Otros Conceptos"), pagina, QStringLiteral("LblOtrosConceptos"));
  for (size_t i = 0; i < lblPorcDto.size(); ++i) {
    lblPorcDto[i] = controls::Etiqueta(QStringLiteral("% Dto"), pagina, QStringLiteral("lblPorcDto(%1)").arg(i));
  }
  util::NumeraArreglo(lblPorcDto);

  // Shorthand for the boxes by name. An unknown name gives nullptr, which the code below would
  // dereference or hand to a layout, so the literals must stay in step with kDataFields.
  auto t = [&](const char* df) { return Campo(QString::fromLatin1(df)); };
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(3);
  int fila = 0;
  // A null widget leaves its column empty. The rows with just an amount pass two nulls so that it
  // lands in column 3, under the amounts of the other rows. The shared row counter moves on with
  // each call.
  auto filaSimple = [&](QLabel* caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
    g->addWidget(caption, fila, 0);
    if (a) g->addWidget(a, fila, 1);
    if (b) g->addWidget(b, fila, 2);
    if (c) g->addWidget(c, fila, 3);
    ++fila;
  };
  // k counts from 0 while the box names count from 1: k = 0 takes lblPorcDto(0), PorcentDescuento1
  // and ImpDescuento1.
  auto filaSeccion = [&](QLabel* caption, const char* sub, int k) {
    g->addWidget(caption, fila, 0);
    g->addWidget(t(sub), fila, 1);
    g->addWidget(lblPorcDto[static_cast<size_t>(k)], fila, 2, Qt::AlignRight);
    // The temporary byte array behind constData() lives until the end of the full expression, long
    // enough for t to look the name up. Storing the pointer in a variable first would leave it
    // dangling.
    g->addWidget(t(QStringLiteral("PorcentDescuento%1").arg(k + 1).toLatin1().constData()), fila, 3);
    g->addWidget(t(QStringLiteral("ImpDescuento%1").arg(k + 1).toLatin1().constData()), fila, 4);
    ++fila;
  };
  filaSeccion(lbldescServicios, "SubServicios", 0);
  filaSeccion(lbldescArticulos, "SubArticulos", 1);
  filaSeccion(LblOtrosConceptos, "SubOtrosConceptos", 2);
  filaSimple(lblTotales[0], t("Parcial"));
  // Placed by hand because this row skips column 2 and uses column 4, which filaSimple does not
  // reach.
  g->addWidget(lblTotales[1], fila, 0);
  g->addWidget(t("PorcentDescuento"), fila, 1);
  g->addWidget(t("ImpDescuento"), fila, 3);
  g->addWidget(t("SubTOTAL"), fila, 4);
  ++fila;
  filaSimple(lblTotales[8], t("NetoGravado"));
  filaSimple(lblTotales[9], t("NetoNoGravado"));
  // A rate row: the rate is narrowed to 60 and aligned right in column 1, and its amount goes to
  // column 3, in line with the tax amounts below.
  auto filaTasa = [&](QLabel* caption, const char* tasa, const char* importe) {
    g->addWidget(caption, fila, 0);
    QLineEdit* ct = t(tasa);
    ct->setFixedWidth(60);
    g->addWidget(ct, fila, 1, Qt::AlignRight);
    g->addWidget(t(importe), fila, 3);
    ++fila;
  };
  filaTasa(lblTotales[3], "AlicIva", "ImporteIVA");
  filaTasa(lblTotales[4], "AlicIVARec", "ImpIVARec");
  // The caption numbers do not follow the rows: the second rate takes label 21 and the third takes
  // label 2, both with the same text.
  filaTasa(lblTotales[21], "AlicIVA2", "ImpIVA2");
  filaTasa(lblTotales[2], "AlicIVA3", "ImpIVA3");
  filaSimple(lblTotales[7], nullptr, nullptr, t("ImpuestoInt"));
  filaSimple(lblTotales[5], nullptr, nullptr, t("PercepIVA"));
  CmdCargaPercepciones = controls::Boton(QStringLiteral("<<< Detalle por  provincias"), pagina, QStringLiteral("CmdCargaPercepciones"));
  CmdCargaPercepciones->setToolTip(QStringLiteral("Carga de Percepciones"));
  g->addWidget(lblTotales[6], fila, 0);
  g->addWidget(t("PercepIb"), fila, 3);
  g->addWidget(CmdCargaPercepciones, fila, 4);
  ++fila;
  filaSimple(lblTotales[11], nullptr, nullptr, t("ITC"));
  g->addWidget(lblTotales[10], fila, 0);
  g->addWidget(t("TOTAL"), fila, 3);
  ++fila;
  Negrita(t("TOTAL"), true, 11);
  // Locked by design: the total opens only when it is typed by hand (Resalta unlocks it), the
  // VAT at the third rate never.
  t("TOTAL")->setReadOnly(true);
  t("ImpIVA3")->setReadOnly(true);
  // Column 5 holds no widget. Giving it the stretch makes it absorb the spare width, so the boxes
  // stay close to their captions when the window grows.
  g->setColumnStretch(5, 1);

  // The cascaded purchase discounts.
  Frame1 = new QFrame(pagina);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  auto* gf = new QGridLayout(Frame1);
  Label1 = controls::Etiqueta(QStringLiteral("Descuentos Múltiples"), Frame1, QStringLiteral("Label1"));
  Negrita(Label1);
  gf->addWidget(Label1, 0, 0, 1, 3);
  for (int k = 1; k <= 5; ++k) {
    QLineEdit* porc = t(QStringLiteral("PorcMDescuento%1").arg(k).toLatin1().constData());
    QLineEdit* imp = t(QStringLiteral("ImpMDescuento%1").arg(k).toLatin1().constData());
    // The boxes were created on the page with the rest of the array. As children of Frame1 they
    // are hidden or disabled along with it, and FocoEnTotales then skips them.
    porc->setParent(Frame1);
    imp->setParent(Frame1);
    porc->setFixedWidth(60);
    // The design's values: the cascade is written only on purchase vouchers that use it.
    porc->setText(QStringLiteral("0"));
    imp->setText(QStringLiteral("0"));
    // Captions 13 to 17 are the five cascade rows: k = 1 takes label 13, Descuento 1 %, and k = 5
    // takes label 17, Descuento 5 %.
    gf->addWidget(lblTotales[static_cast<size_t>(12 + k)], k, 0);
    gf->addWidget(porc, k, 1);
    gf->addWidget(imp, k, 2);
  }
  gf->addWidget(controls::Etiqueta(QStringLiteral("DESCUENTO OBTENIDO"), Frame1, QStringLiteral("lblDescuentoObtenido")), 6, 0);
  lblTotalDescontado = controls::Etiqueta(QString(), Frame1, QStringLiteral("lblTotalDescontado"));
  lblTotalDescontado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  gf->addWidget(lblTotalDescontado, 6, 2);
  ChkNoPasarACosto = controls::Marca(QStringLiteral("No pasar descuento a costo"), Frame1, QStringLiteral("ChkNoPasarACosto"));
  gf->addWidget(ChkNoPasarACosto, 7, 0, 1, 3);
  // Labels 12 and 18 to 20 are in no layout and would show up at the page's top left corner. They
  // stay in the array so that the other captions keep their indexes.
  lblTotales[12]->hide();
  for (int i = 18; i <= 20; ++i) lblTotales[static_cast<size_t>(i)]->hide();

  auto* h = new QHBoxLayout(pagina);
  h->addLayout(g, 1);
  h->addWidget(Frame1, 0, Qt::AlignTop);

  // Tab order of the boxes.
  QWidget* previo = nullptr;
  for (const char* df : kOrdenTabulacion) {
    QLineEdit* c = t(df);
    // Links each box to the one before it, so the list must be walked in order; the first box has
    // no predecessor and just starts the chain.
    if (previo != nullptr) QWidget::setTabOrder(previo, c);
    previo = c;
  }
}

void FrmMvVentasTotales::ConstruyePestanaPagos(QWidget* pagina) {
  auto* v = new QVBoxLayout(pagina);
  Label2 = controls::Etiqueta(QStringLiteral("Medios de Pago"), pagina, QStringLiteral("Label2"));
  Label2->setAlignment(Qt::AlignCenter);
  // A label does not paint its own background by default; with this set, a background colour given
  // through its palette becomes visible. The same holds for lblVuelto and the headings of the
  // quick entry.
  Label2->setAutoFillBackground(true);
  Negrita(Label2, true, 11);
  v->addWidget(Label2);

  auto* arriba = new QHBoxLayout;
  LBLTOTAL = controls::Etiqueta(QStringLiteral("Total   0.00"), pagina, QStringLiteral("LBLTOTAL"));
  Negrita(LBLTOTAL, true, 14);
  lblVuelto = controls::Etiqueta(QString(), pagina, QStringLiteral("lblVuelto"));
  Negrita(lblVuelto, true, 14);
  lblVuelto->setAutoFillBackground(true);
  lblVuelto->setAlignment(Qt::AlignCenter);
  lblVuelto->setMinimumWidth(260);
  arriba->addWidget(LBLTOTAL, 1);
  arriba->addWidget(lblVuelto);
  v->addLayout(arriba);

  // Quick entry.
  auto* rapida = new QGridLayout;
  const char* const titulos[3] = {"CODIGO", "DETALLE", "IMPORTE"};
  for (int i = 0; i < 3; ++i) {
    Label6[static_cast<size_t>(i)] = controls::Etiqueta(QString::fromLatin1(titulos[i]), pagina, QStringLiteral("Label6(%1)").arg(i));
    Label6[static_cast<size_t>(i)]->setAlignment(Qt::AlignCenter);
    Label6[static_cast<size_t>(i)]->setAutoFillBackground(true);
    rapida->addWidget(Label6[static_cast<size_t>(i)], 0, i);
  }
  util::NumeraArreglo(Label6);
  TxtAux1 = controls::Caja(pagina, QStringLiteral("TxtAux1"));
  TxtAux1->setProperty("DataField", QStringLiteral("codigo"));
  TxtAux1->setMaxLength(250);
  TxtAux2 = controls::Caja(pagina, QStringLiteral("TxtAux2"));
  TxtAux2->setProperty("DataField", QStringLiteral("Cantidad"));
  TxtAux2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QLineEdit* c : {TxtAux1, TxtAux2}) {
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    c->setFont(f);
  }
  TxtAux1->setFixedWidth(90);
  TxtAux2->setFixedWidth(150);
  LblDescAux = controls::Etiqueta(QString(), pagina, QStringLiteral("LblDescAux"));
  LblDescAux->setFrameShape(QFrame::Panel);
  LblDescAux->setFrameShadow(QFrame::Sunken);
  rapida->addWidget(TxtAux1, 1, 0);
  rapida->addWidget(LblDescAux, 1, 1);
  rapida->addWidget(TxtAux2, 1, 2);
  rapida->setColumnStretch(1, 1);
  v->addLayout(rapida);

  auto* centro = new QHBoxLayout;
  // The grid keeps the data and the current cell, while this view draws it and receives the
  // operator's input. That is why ConectaEventos connects to both objects.
  VistaMSFlexGrid2 = new ui::FlexGridView(MSFlexGrid2, pagina);
  VistaMSFlexGrid2->setObjectName(QStringLiteral("VistaMSFlexGrid2"));
  // The cell editor is a child of the viewport, so its position is in the coordinates of the
  // visible cells and it is clipped at the edge of the grid. It starts hidden, until a cell is
  // edited.
  txtEdit2 = controls::Caja(VistaMSFlexGrid2->viewport(), QStringLiteral("txtEdit2"));
  txtEdit2->setFrame(false);
  txtEdit2->setVisible(false);
  centro->addWidget(VistaMSFlexGrid2, 1);

  // The medium buttons.
  FrmBtn = new QFrame(pagina);
  FrmBtn->setObjectName(QStringLiteral("FrmBtn"));
  auto* vb = new QVBoxLayout(FrmBtn);
  vb->setContentsMargins(2, 2, 2, 2);
  vb->setSpacing(2);
  // Each medium button is a framed label that holds two more labels, the code and the description.
  // Labels have no click signal, so eventFilter turns their mouse events into calls to the
  // handlers.
  for (int i = 0; i < kBotonesMedios; ++i) {
    const size_t k = static_cast<size_t>(i);
    ImgMP[k] = controls::Etiqueta(QString(), FrmBtn, QStringLiteral("ImgMP(%1)").arg(i));
    ImgMP[k]->setFrameShape(QFrame::Box);
    ImgMP[k]->setFixedSize(210, 34);
    auto* hb = new QHBoxLayout(ImgMP[k]);
    hb->setContentsMargins(4, 0, 4, 0);
    LblCod[k] = controls::Etiqueta(QString(), ImgMP[k], QStringLiteral("LblCod(%1)").arg(i));
    Negrita(LblCod[k]);
    LblMPDesc[k] = controls::Etiqueta(QStringLiteral("..."), ImgMP[k], QStringLiteral("LblMPDesc(%1)").arg(i));
    hb->addWidget(LblCod[k]);
    hb->addWidget(LblMPDesc[k], 1);
    // Without tracking, a widget gets move events only while a mouse button is held down;
    // ImgMP_MouseMove has to run on plain hovering.
    ImgMP[k]->setMouseTracking(true);
    // ConectaEventos installs the same filter again on these labels. Qt then moves the existing
    // one instead of adding a second, so a click is still handled once.
    ImgMP[k]->installEventFilter(this);
    LblCod[k]->installEventFilter(this);
    LblMPDesc[k]->installEventFilter(this);
    vb->addWidget(ImgMP[k]);
  }
  util::NumeraArreglo(ImgMP);
  util::NumeraArreglo(LblCod);
  util::NumeraArreglo(LblMPDesc);
  vb->addStretch(1);
  centro->addWidget(FrmBtn);
  v->addLayout(centro, 1);

  // The payment totals.
  FrmTotales = new QGroupBox(QStringLiteral("TOTALES"), pagina);
  FrmTotales->setObjectName(QStringLiteral("FrmTotales"));
  auto* gt = new QGridLayout(FrmTotales);
  // Ties a member pointer to its object name and caption. The field is a pointer to the pointer
  // because the boxes do not exist yet when the table is built: the loop creates each one and
  // stores it in the dialog's member through it.
  struct Total {
    QLineEdit** caja;
    const char* nombre;
    const char* caption;
  };
  const Total totales[] = {
      {&TxtTot_Debitos, "TxtTot_Debitos", "Comprobantes"},
      {&TxtTot_Cobrado, "TxtTot_Cobrado", "Total Medios de Pago"},
      {&TxtTot_Creditos, "TxtTot_Creditos", "Anticipos/N.Creditos Aplicados"},
      {&TxtTot_Descuentos, "TxtTot_Descuentos", "Importe Descuentos Otorgados"},
      {&TxtAnticipo, "TxtAnticipo", "Anticipo a Generar"},
      {&TxtImporteRecargo, "TxtImporteRecargo", "Importe Recargo"},
  };
  int col = 0;
  for (const Total& x : totales) {
    *x.caja = CajaImporte(FrmTotales, QString::fromLatin1(x.nombre), 120);
    gt->addWidget(controls::Etiqueta(QString::fromLatin1(x.caption), FrmTotales, QStringLiteral("lbl") + QString::fromLatin1(x.nombre)), 0,
                  col);
    gt->addWidget(*x.caja, 1, col);
    ++col;
  }
  // These boxes show results and take no typing. TxtTot_Descuentos is not in the list, so it is
  // not locked here.
  for (QLineEdit* c : {TxtTot_Debitos, TxtTot_Cobrado, TxtTot_Creditos, TxtAnticipo, TxtImporteRecargo}) {
    c->setReadOnly(true);
  }
  TxtImporteRecargo->setEnabled(false);
  v->addWidget(FrmTotales);
}

void FrmMvVentasTotales::ConectaEventos() {
  // The index is captured by value, so each box keeps its own number after the loop ends and the
  // shared handlers know which element raised the event, as in a VB control array.
  for (int i = 0; i < kCamposTotales; ++i) {
    controls::EventosControl::Conecta(TxtFields[static_cast<size_t>(i)],
                            {.KeyDown = [this, i](int& k, int s) { TxtFields_KeyDown(i, k, s); },
                             .KeyPress = [this, i](int& a) { TxtFields_KeyPress(i, a); },
                             .GotFocus = [this, i] { TxtFields_GotFocus(i); },
                             .LostFocus = [this, i] { TxtFields_LostFocus(i); },
                             .Validate = [this, i](bool& c) { TxtFields_Validate(i, c); }});
  }
  controls::EventosControl::Conecta(TxtAux1, {.KeyDown = [this](int& k, int s) { TxtAux1_KeyDown(k, s); },
                                    .KeyPress = [this](int& a) { TxtAux1_KeyPress(a); },
                                    .GotFocus = [this] { TxtAux1_GotFocus(); },
                                    .LostFocus = [this] { TxtAux1_LostFocus(); }});
  controls::EventosControl::Conecta(TxtAux2, {.KeyPress = [this](int& a) { TxtAux2_KeyPress(a); },
                                    .GotFocus = [this] { TxtAux2_GotFocus(); },
                                    .LostFocus = [this] { TxtAux2_LostFocus(); }});
  // The editor lies over the grid's cell, inside the grid: the keys that end or move its edit
  // (Enter, Up, Down) are its own, and the grid behind it does not take them again (Enter would
  // open the editor on the next cell with that cell's text, an arrow would move once more).
  controls::EventosControl::Conecta(txtEdit2, {.KeyDown =
                                                   [this](int& k, int s) {
                                                     // The key is copied first because txtEdit2_KeyDown
                                                     // gets it by reference and may change it. The test
                                                     // then works on the key that was really pressed, and
                                                     // k = 0 marks it as taken.
                                                     const int tecla = k;
                                                     txtEdit2_KeyDown(k, s);
                                                     if (tecla == ui::vbKeyReturn || tecla == ui::vbKeyUp || tecla == ui::vbKeyDown) k = 0;
                                                   },
                                     .KeyPress = [this](int& a) { txtEdit2_KeyPress(a); },
                                     .GotFocus = [this] { txtEdit2_GotFocus(); },
                                     .LostFocus = [this] { txtEdit2_LostFocus(); }});
  // Input such as keys, double clicks and focus comes from the view; entering and leaving a cell
  // comes from the grid itself.
  connect(VistaMSFlexGrid2, &ui::FlexGridView::DblClick, this, [this] { MSFlexGrid2_DblClick(); });
  connect(VistaMSFlexGrid2, &ui::FlexGridView::GotFocus, this, [this] { MSFlexGrid2_GotFocus(); });
  connect(VistaMSFlexGrid2, &ui::FlexGridView::KeyDown, this, [this](int& k, int s) { MSFlexGrid2_KeyDown(k, s); });
  connect(VistaMSFlexGrid2, &ui::FlexGridView::KeyPress, this, [this](int& a) { MSFlexGrid2_KeyPress(a); });
  connect(MSFlexGrid2, &ui::FlexGrid::EnterCell, this, [this] { MSFlexGrid2_EnterCell(); });
  connect(MSFlexGrid2, &ui::FlexGrid::LeaveCell, this, [this] { MSFlexGrid2_LeaveCell(); });

  // Connected after both pages are in place: adding the first tab already changes the current
  // index, and SSTab1_Click must not run on a dialog half built. The handler gets 0 whichever tab
  // comes to the front, so its argument does not tell which one it is.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { SSTab1_Click(0); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(CmdConsulta, &QPushButton::clicked, this, [this] { CmdConsulta_Click(); });
  connect(CmdCargaPercepciones, &QPushButton::clicked, this, [this] { CmdCargaPercepciones_Click(); });

  // Key preview: the window sees every key before its controls (installed last, so that it runs
  // before the controls' own event handlers).
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The dialog filters itself as well, for the keys that reach it directly when none of its
  // controls has the focus.
  installEventFilter(this);
}

void FrmMvVentasTotales::closeEvent(QCloseEvent* event) {
  // A close through the window frame is a "Cancelar": the same checks, the same results.
  event->ignore();
  // The event was ignored above, so the window stays open unless CmdCancelar_Click ends the dialog
  // itself.
  CmdCancelar_Click();
}

// Sends QDialog's own way of cancelling through the button's handler, so no path skips its checks.
// CmdCancelar_Click must therefore not finish by calling reject(), which would come straight back
// to it.
void FrmMvVentasTotales::reject() { CmdCancelar_Click(); }

void FrmMvVentasTotales::keyPressEvent(QKeyEvent* event) {
  // Esc reaches here only when no control took it: the window key step has already handled it.
  if (event->key() == Qt::Key_Escape) {
    // Left to QDialog, Esc would call reject() and run the cancel step after Form_KeyDown had
    // already seen the key.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Three jobs in order: the key preview of the window, Enter on a focused button, and the mouse on
// the medium buttons. Returning true consumes the event; whatever is not consumed goes on to
// QDialog.
bool FrmMvVentasTotales::eventFilter(QObject* objeto, QEvent* evento) {
  // The filter sits on every control of the window: the events it does not handle (paints,
  // layouts, the blocking of the other windows while this one is modal...) pass untouched.
  const QEvent::Type tipo = evento->type();
  if (tipo != QEvent::KeyPress && tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseMove) {
    return QDialog::eventFilter(objeto, evento);
  }
  // The key preview takes a key once, where it first arrives (the focused control, or the window
  // when no control of it has the focus), not again while it propagates to the parents.
  QWidget* foco = QApplication::focusWidget();
  // With the focus on a control of this dialog, the key is taken at that control; otherwise it is
  // taken at the dialog. If the dialog itself holds the focus, both forms of the test come to the
  // same object.
  const bool focoPropio = foco != nullptr && isAncestorOf(foco);
  if (evento->type() == QEvent::KeyPress && objeto->isWidgetType() &&
      (focoPropio ? objeto == foco : objeto == this)) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    int codigo = ui::CodigoTeclaVB(tecla->key());
    // A code of 0 here means the key has no VB equivalent, and it goes on without the preview.
    // After Form_KeyDown, which gets the code by reference, 0 means that the handler took the key.
    // The two tests must stay apart, or unknown keys would be swallowed.
    if (codigo != 0) {
      Form_KeyDown(codigo, ui::ShiftVB(tecla->modifiers()));
      if (codigo == 0) return true;
    }
    // Enter on a focused button presses it.
    if (auto* boton = qobject_cast<QPushButton*>(objeto);
        boton != nullptr && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
      boton->click();
      return true;
    }
  }
  for (int i = 0; i < kBotonesMedios; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Looks for the medium button the object belongs to, by its frame or either of its inner
    // labels. Other objects match none and leave the loop untouched.
    if (objeto != ImgMP[k] && objeto != LblCod[k] && objeto != LblMPDesc[k]) continue;
    if (evento->type() == QEvent::MouseButtonRelease) {
      if (objeto == ImgMP[k]) ImgMP_Click(i);
      else if (objeto == LblCod[k]) LblCod_Click(i);
      else LblMPDesc_Click(i);
      // Consuming the release keeps it from passing on from an inner label to ImgMP, which would
      // run a second click handler for the same click.
      return true;
    }
    // A move is reported but not consumed: the break leads to the base class, which lets it go on
    // to the label.
    if (evento->type() == QEvent::MouseMove && objeto == ImgMP[k]) ImgMP_MouseMove(i);
    break;
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace voucher
