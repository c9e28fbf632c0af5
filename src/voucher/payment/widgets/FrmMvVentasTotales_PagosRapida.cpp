// The quick payment entry (a medium's code in TxtAux1, its amount in TxtAux2) and the ten medium
// buttons.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "data/Pasos.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/ColoresQt.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_PagosComun.h"

namespace voucher {

using namespace pagos;

namespace {

void Colores(QLineEdit* e, ui::OleColor fondo, ui::OleColor texto) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, ui::ColorQt(fondo));
  p.setColor(QPalette::Text, ui::ColorQt(texto));
  e->setPalette(p);
}

void ColoresFoco(QLineEdit* e) {
  Colores(e, static_cast<ui::OleColor>(ModGlobal::Estado().ColorFondo), static_cast<ui::OleColor>(ModGlobal::Estado().ColorTexto));
}

void FondoBlanco(QLineEdit* e) {
  QPalette p = e->palette();
  p.setColor(QPalette::Base, Qt::white);
  e->setPalette(p);
}

}  // namespace

void FrmMvVentasTotales::TxtAux1_GotFocus() {
  ColoresFoco(TxtAux1);
  TxtAux1->setSelection(0, TxtAux1->text().trimmed().size());
  FondoBlanco(TxtAux2);
  MSFlexGrid2->MoverA(MSFlexGrid2->Rows() - 1, 0);
  TextPropiedades(TxtAux1, 0);
  EditorActivo = TxtAux1;
}

void FrmMvVentasTotales::TxtAux1_KeyDown(int& /*KeyCode*/, int /*Shift*/) {
  if (TxtAux1->text().trimmed().size() > 10) Colores(TxtAux1, ui::RGB(255, 255, 255), ui::RGB(255, 255, 255));
}

void FrmMvVentasTotales::TxtAux1_KeyPress(int& KeyAscii) {
  if (KeyAscii != ui::vbKeyReturn) return;
  const QString codigo = TxtAux1->text().trimmed();
  if (codigo.size() > 10) {
    KeyAscii = 0;
    return;
  }
  if (codigo.isEmpty()) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  g.MoverA(g.Rows() - 1, 0);
  if (!g.TextMatrix(g.Row(), MP::Cpte).trimmed().isEmpty()) {
    g.SetRows(g.Rows() + 1);
    g.MoverA(g.Rows() - 1, 0);
  }
  TextPropiedades(TxtAux1, 0);
  EditorActivo = TxtAux1;
  CampoValida(TxtAux1);
  const int fila = g.Row();
  if (ErrorValidacion) {
    g.SetTextMatrix(fila, MP::Cpte, QString());
    TxtAux1->setFocus();
    return;
  }
  g.SetTextMatrix(fila, MP::Cpte, util::CodigoSQL(codigo, 4));
  // The row is in the grid (a card's with the balance as its amount): the payments' total and
  // the shortfall count it at once; the amount box keeps what the medium proposed.
  MuestraFaltante();
  TxtAux2->setFocus();
  LblDescAux->setText(g.TextMatrix(fila, MP::Descripcion));
  if (g.TextMatrix(fila, MP::Observaciones).trimmed().startsWith(QLatin1Char('@'))) {
    int enter = ui::vbKeyReturn;
    TxtAux2_KeyPress(enter);
  }
}

void FrmMvVentasTotales::TxtAux1_LostFocus() { Colores(TxtAux1, ui::RGB(255, 255, 255), ui::RGB(0, 0, 0)); }

void FrmMvVentasTotales::TxtAux2_GotFocus() {
  data::IgnoraErrores([&] { ColoresFoco(TxtAux2); });  // each step of the amount box is best effort
  data::IgnoraErrores([&] { TxtAux2->setSelection(0, TxtAux2->text().trimmed().size()); });
  data::IgnoraErrores([&] { FondoBlanco(TxtAux1); });
  data::IgnoraErrores([&] {
    if (TxtAux1->text().trimmed().isEmpty()) TxtAux1->setFocus();
  });
}

void FrmMvVentasTotales::TxtAux2_KeyPress(int& KeyAscii) {
  if (KeyAscii != ui::vbKeyReturn) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  bool fin = false;
  // Every step that fails is skipped and the next one runs.
  const auto paso = [&](const std::function<void()>& p) {
    if (!fin) data::IgnoraErrores(p);
  };
  paso([&] {
    if (Importe(TxtTot_Debitos->text()) + Importe(TxtImporteRecargo->text()) == Money()) {
      Aceptar();
      fin = true;
    }
  });
  paso([&] {
    g.MoverA(g.Rows() - 1, MP::Importe);
    TextPropiedades(TxtAux2, 7);
    EditorActivo = TxtAux2;
  });
  // An amount is paid with a medium: a row without one is not entered. A code still in its box
  // is entered first (the amount waits for the next Enter); an empty box says what is missing.
  paso([&] {
    if (!vb::Trim(g.TextMatrix(g.Row(), MP::Cpte)).isEmpty()) return;
    fin = true;
    if (!vb::Trim(TxtAux1->text()).isEmpty()) {
      int enter = ui::vbKeyReturn;
      TxtAux1_KeyPress(enter);
      return;
    }
    TextPropiedades(TxtAux1, 0);
    EditorActivo = TxtAux1;
    CampoValida(TxtAux1);
    TxtAux1->setFocus();
  });
  paso([&] {
    if (Importe(TxtAux2->text()) > Money()) g.SetTextMatrix(g.Row(), MP::Importe, TxtAux2->text());
  });
  paso([&] {
    CampoValida(TxtAux2);
    if (ErrorValidacion) fin = true;
  });
  paso([&] { MediosPagoDefault(); });
  paso([&] {
    g.SetRows(g.Rows() + 1);
    g.MoverA(g.Rows() - 1, 0);
    if (g.CellTop() + g.CellHeight() > g.Height() && g.TopRow() + 1 < g.Rows()) g.SetTopRow(g.TopRow() + 1);
  });
  paso([&] {
    TxtAux1->setFocus();
    TxtAux1->clear();
    TxtAux2->clear();
  });
}

void FrmMvVentasTotales::TxtAux2_LostFocus() { Colores(TxtAux2, ui::RGB(255, 255, 255), ui::RGB(0, 0, 0)); }

void FrmMvVentasTotales::ImgMP_Click(int Index) {
  if (Index < 0 || Index >= kBotonesMedios || !ImgMP[static_cast<size_t>(Index)]) return;
  TxtAux1->setText(ImgMP[static_cast<size_t>(Index)]->property("Tag").toString());
  int enter = ui::vbKeyReturn;
  TxtAux1_KeyPress(enter);
}

void FrmMvVentasTotales::LblCod_Click(int Index) { ImgMP_Click(Index); }

void FrmMvVentasTotales::LblMPDesc_Click(int Index) { ImgMP_Click(Index); }

void FrmMvVentasTotales::ImgMP_MouseMove(int Index) {
  for (int i = 0; i < kBotonesMedios; ++i) {
    QLabel* img = ImgMP[static_cast<size_t>(i)];
    if (!img) continue;
    data::IgnoraErrores([&] {  // a failure on one image is ignored
      img->setFrameShape(QFrame::Box);
      img->setFrameShadow(i == Index ? QFrame::Raised : QFrame::Plain);
      img->setLineWidth(i == Index ? 2 : 1);
    });
  }
}

}  // namespace voucher
