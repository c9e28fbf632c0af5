// The bundle and kilo box over the quantity cell of an article line (CajaBultosKilos.h).
#include "voucher/form/widgets/lineas/CajaBultosKilos.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "controls/widgets/EventosControl.h"
#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/Acceso.h"
#include "voucher/form/CalculoLinea.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"
#include "voucher/save/DetalleGrabado.h"

namespace voucher {

using namespace calculo;

namespace {

constexpr int kEnter = 13;

}  // namespace

void CajaBultosKilos::Conecta() {
  FrmMvVentas* v = &w;
  for (int i = 0; i < static_cast<int>(w.txtBlKG.size()); ++i) {
    controls::EventosControl::Conecta(w.txtBlKG[static_cast<size_t>(i)],
                                      {.KeyPress = [v, i](int& a) { CajaBultosKilos(*v).txtBlKG_KeyPress(i, a); },
                                       .GotFocus = [v, i] { CajaBultosKilos(*v).txtBlKG_GotFocus(i); },
                                       .LostFocus = [v, i] { CajaBultosKilos(*v).txtBlKG_LostFocus(i); }});
  }
}

void CajaBultosKilos::PideBLKG() {
  ui::FlexGrid& g = *w.MSFlexGrid2;
  if (w.Comprobante.EnCargaBLKG || w.Comprobante.RecalculandoLineas || w.Comprobante.FacturandoNPPreparada) return;
  QString bulto, unidad;
  data::CorrerPasos(
      {[&] {
         bulto = vb::Trim(Celda(g, A::AuxUnidadBulto));
         unidad = vb::Trim(Celda(g, A::UD));
         return PideBultosYKilos(g, g.Row());
       },
       [&] {
         w.LBLEQ1->setText(bulto);
         w.LBLEQ2->setText(unidad);
         return true;
       },
       [&] {
         w.txtBlKG[0]->setText(vb::Trim(Celda(g, A::AuxCantBL)));
         w.txtBlKG[1]->setText(vb::Trim(Celda(g, A::Cantidad)));
         return true;
       },
       [&] {
         // The box's corner 40 twips above and left of the cell's corner (positions in pixels).
         const int x = (g.Left() + g.CellLeft() - 40) / ui::kTwipsPorPixel;
         const int y = (g.Top() + g.CellTop() - 40) / ui::kTwipsPorPixel;
         QPoint p(x, y);
         if (w.VistaMSFlexGrid2 && w.PctBLKG->parentWidget())
           p = w.VistaMSFlexGrid2->mapTo(w.PctBLKG->parentWidget(), QPoint((g.CellLeft() - 40) / ui::kTwipsPorPixel,
                                                                       (g.CellTop() - 40) / ui::kTwipsPorPixel));
         w.PctBLKG->move(p);
         w.PctBLKG->setVisible(true);
         w.PctBLKG->raise();
         return true;
       },
       [&] {
         w.txtBlKG[0]->setFocus(Qt::OtherFocusReason);
         txtBlKG_GotFocus(0);
         return true;
       }},
      ManejadorDb(QStringLiteral("PideBLKG"), false));
}

void CajaBultosKilos::txtBlKG_GotFocus(int Index) {
  if (Index < 0 || Index > 1) return;
  QLineEdit* caja = w.txtBlKG[static_cast<size_t>(Index)];
  QLineEdit* otra = w.txtBlKG[static_cast<size_t>(1 - Index)];
  caja->setStyleSheet(QStringLiteral("background-color: #FFFFC0; color: black;"));
  caja->setCursorPosition(0);
  caja->selectAll();
  otra->setStyleSheet(QStringLiteral("background-color: white;"));
}

void CajaBultosKilos::txtBlKG_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii != kEnter) return;
  campovalida3(Index);
  KeyAscii = 0;
}

void CajaBultosKilos::txtBlKG_LostFocus(int Index) {
  campovalida3(Index);
  if (Index == 1) w.PctBLKG->setVisible(false);
}

void CajaBultosKilos::campovalida3(int& Index) {
  if (w.Comprobante.RecalculandoLineas || w.PctBLKG->isHidden()) return;
  ui::FlexGrid& g = *w.MSFlexGrid2;
  // Each step's failure is skipped: the box never stops the entry.
  const auto paso = [](const std::function<void()>& f) { data::IgnoraErrores(f); };
  if (Index == 0) {
    paso([&] { w.Comprobante.EnCargaBLKG = false; });
    paso([&] { PoneCelda(g, A::AuxCantBL, w.txtBlKG[0]->text()); });
    paso([&] {
      w.txtBlKG[1]->setFocus(Qt::OtherFocusReason);
      txtBlKG_GotFocus(1);
    });
    return;
  }
  if (Index != 1) return;
  QString unidad;
  paso([&] {
    w.Comprobante.EnCargaBLKG = true;
    unidad = Celda(g, A::UD);
  });
  paso([&] { w.txtEdit2->setVisible(true); });
  paso([&] {
    PoneCelda(g, A::Cantidad, w.txtBlKG[1]->text());
    PoneCelda(g, A::CantEquiv, w.txtBlKG[1]->text());
  });
  paso([&] {
    w.gCmnCpte().TextPropiedades(w.EditorDe(w.txtEdit2), A::Cantidad);
    w.txtEdit2->setText(w.txtBlKG[1]->text());
  });
  paso([&] { w.CampoValida(w.txtEdit2); });
  paso([&] {
    w.PctBLKG->setVisible(false);
    w.Comprobante.EnCargaBLKG = false;
  });
  paso([&] {
    if (vb::Trim(Celda(g, A::UD)).isEmpty()) PoneCelda(g, A::UD, unidad);
  });
  paso([&] {
    if (w.VistaMSFlexGrid2) w.VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason);
    int tecla = kEnter;
    w.EditKeyCode(w.MSFlexGrid2, w.txtEdit2, tecla, 0);
  });
  paso([&] { w.Comprobante.EnCargaBLKG = false; });
}

}  // namespace voucher
