/*
 * Shows the progress of a batch of vouchers in two grids side by side: the source vouchers on the
 * left, the ones made from them on the right. Loading fills the left grid and gives the right one
 * as many blank rows, so a row number means the same voucher in both. The caller opens the window
 * with the batch list, then reports each result by row number.
 */
#include "articles/widgets/FrmCpteXLote.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "articles/ComprobantesDelLote.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "session/ModGlobal.h"

namespace articles {

FrmCpteXLote::FrmCpteXLote(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCpteXLote"));
  setWindowTitle(QStringLiteral("Procesando . . ."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
  Label1 = new QLabel(QStringLiteral("Generando Comprobantes"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFrameShape(QFrame::Box);
  Label1->setAutoFillBackground(true);
  Label1->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: white; font-weight: bold; padding: 4px; }"));
  MSFlexGrid1 = new ui::FlexGridView(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid2 = new ui::FlexGridView(this);
  MSFlexGrid2->setObjectName(QStringLiteral("MSFlexGrid2"));
  cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  // A push button in a QDialog is auto-default, so Enter could press it; this turns that off.
  cmdCancelar->setAutoDefault(false);
  auto* grillas = new QHBoxLayout;
  grillas->addWidget(MSFlexGrid1);
  grillas->addWidget(MSFlexGrid2);
  auto* v = new QVBoxLayout(this);
  v->addWidget(Label1);
  v->addLayout(grillas, 1);
  v->addWidget(cmdCancelar);
  for (ui::FlexGridView* g : {MSFlexGrid1, MSFlexGrid2}) g->setMinimumSize(2300 / 15, 3000 / 15);
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void FrmCpteXLote::Form_Load() {
  for (ui::FlexGridView* v : {MSFlexGrid1, MSFlexGrid2}) {
    ui::FlexGrid& g = v->Grid();
    g.Clear();
    g.SetCols(2);
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(0);
    g.SetTextMatrix(0, 0, QStringLiteral("TC"));
    g.SetTextMatrix(0, 1, QStringLiteral("Nro. Cpte."));
    g.SetColWidth(0, 500);
    g.SetColWidth(1, 1500);
  }
  // Only a null Parametro falls back to the session's parameter; an empty but non-null one is used
  // as it is.
  const QString parametro = Parametro.isNull() ? ModGlobal::Estado().gParametroAdicional : Parametro;
  ui::FlexGrid& fuentes = MSFlexGrid1->Grid();
  ui::FlexGrid& creados = MSFlexGrid2->Grid();
  for (const ComprobanteDelLote& c : ComprobantesDelLote(parametro)) {
    const int fila = fuentes.Rows();
    fuentes.SetRows(fila + 1);
    // Keeps the grids the same length: three vouchers give both four rows, header included, so
    // results go in rows 1 to 3.
    creados.SetRows(fila + 1);
    fuentes.SetTextMatrix(fila, 0, c.tc);
    fuentes.SetTextMatrix(fila, 1, c.comprobante);
  }
  // Colours and fonts only: a window without them still works.
  data::IgnoraErrores([this] { forms::AplicarEstiloFormulario(this); });
  // The key column at least as wide as a whole key in the grids' font.
  for (ui::FlexGridView* v : {MSFlexGrid1, MSFlexGrid2}) {
    // Measured after the style, which may change the font. A 110-pixel sample gives 118 * 15 =
    // 1770 twips, above the 1500 minimum.
    const int pixeles = v->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000X")) + 8;
    v->Grid().SetColWidth(1, std::max(1500, pixeles * 15));
  }
}

void CpteXLoteVentana::MuestraCpteXLote(const QString& lista) {
  delete ventana_.data();
  ventana_ = new FrmCpteXLote;
  // Must be set before Form_Load, which reads it to fill the grids.
  ventana_->Parametro = lista;
  ventana_->Form_Load();
  ventana_->show();
}

// Does nothing without a window, or when fila is the header or past the loaded rows.
void CpteXLoteVentana::AnotaCpteXLote(int fila, const QString& tc, const QString& comprobante) {
  if (!ventana_) return;
  ui::FlexGrid& g = ventana_->MSFlexGrid2->Grid();
  if (fila < 1 || fila >= g.Rows()) return;
  g.SetTextMatrix(fila, 0, tc);
  g.SetTextMatrix(fila, 1, comprobante);
  // Paints at once; update() would wait for the event loop, which a busy caller may not reach.
  ventana_->repaint();
}

}  // namespace articles
