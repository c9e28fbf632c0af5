// Article lines from a QR text: the reader types the codes, one a line, into FrmImportar; each
// code goes through the article editor onto the bottom-most free row, so that the validation
// fills and checks the line. A long first line (more than 18 characters) is the voucher's
// concept, not a code.
#include <functional>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmImportar.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void FrmMvVentas::CenterOver(QWidget* hijo, QWidget* dueno) {
  if (!hijo || !dueno) return;
  const QRect d = dueno->frameGeometry();
  const QRect h = hijo->frameGeometry();
  hijo->move(d.left() + (d.width() - h.width()) / 2, d.top() + (d.height() - h.height()) / 2);
}

int FrmMvVentas::ObtieneFilaLibre() {
  ui::FlexGrid* g = MSFlexGrid2;
  for (int fila = g->Rows() - 1; fila >= 1; --fila) {
    if (vb::Trim(g->TextMatrix(fila, ColArticulos::Codigo)).isEmpty()) return fila;
  }
  g->SetRows(g->Rows() + 1);
  return g->Rows() - 1;
}

namespace {

// The click of a picture label.
class ClickEtiqueta : public QObject {
 public:
  ClickEtiqueta(QLabel* etiqueta, std::function<void()> click) : QObject(etiqueta), click_(std::move(click)) {
    etiqueta->installEventFilter(this);
  }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
      click_();
      return true;
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  std::function<void()> click_;
};

}  // namespace

void FrmMvVentas::PreparaPicQR() {
  if (!PicQR) return;
  PicQR->setText(QStringLiteral(" QR "));
  PicQR->setFrameShape(QFrame::Box);
  PicQR->setToolTip(QStringLiteral("Lector QR"));
  PicQR->setCursor(Qt::PointingHandCursor);
  new ClickEtiqueta(PicQR, [this] { PicQR_Click(); });
}

void FrmMvVentas::PicQR_Click() { MnuQR_Click(); }

void FrmMvVentas::MnuQR_Click() {
  FrmImportar ventana(this);
  CenterOver(&ventana, this);
  ventana.Aceptar = false;
  ui::Operador::Actual().ShowModal(&ventana, QStringLiteral("FrmImportar"));
  if (!ventana.Aceptar) return;
  const QStringList piezas = ventana.Texto().split(QLatin1Char('\r'));
  ui::FlexGrid* g = MSFlexGrid2;
  for (int i = 0; i < piezas.size(); ++i) {
    const QString& pieza = piezas.at(i);
    if (i == 0 && pieza.size() > 18) {
      PoneCampo(QStringLiteral("CONCEPTO"), pieza);
      ui::DoEvents();
      continue;
    }
    const QString codigo = util::DepuraTexto(pieza).trimmed();
    if (!codigo.isEmpty()) {
      const int fila = ObtieneFilaLibre();
      g->MoverA(fila, ColArticulos::Codigo);
      g->SetTextMatrix(fila, ColArticulos::Codigo, codigo);
      Comprobante.CargandoLineas = true;
      const bool aceptado = InyectaArticulo(fila, codigo);
      ui::DoEvents();
      Comprobante.CargandoLineas = false;
      if (!aceptado) {
        // A refused code is no line: its row is emptied and takes the next code.
        txtEdit2->setVisible(false);
        for (int c = 0; c < g->Cols(); ++c) g->SetTextMatrix(fila, c, QString());
      }
      if (aceptado && !vb::Trim(g->TextMatrix(g->Rows() - 1, ColArticulos::Codigo)).isEmpty()) g->SetRows(g->Rows() + 1);
    }
    ui::DoEvents();
  }
}

}  // namespace voucher
