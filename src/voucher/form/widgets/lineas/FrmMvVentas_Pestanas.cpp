// FrmMvVentas: the detail tabs (a tab change shows its grid, its current line and the counters),
// the item-counter detail of the status bar and the print toolbar's switches.
#include <QLabel>

#include "data/Pasos.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Sistema.h"
#include "session/ModGlobal.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/EditorLineas.h"

namespace voucher {

namespace {
const QString kArchivoIni = QStringLiteral("KV000pr.INI");
}

void EditorLineas::SSTab1_Click(int PreviousTab) {
  (void)PreviousTab;
  // Each step goes on when it fails.
  const int tab = w.SSTab1->Tab();
  ui::FlexGrid* grillas[3] = {w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3};
  ui::FlexGridView* vistas[3] = {w.VistaMSFlexGrid1, w.VistaMSFlexGrid2, w.VistaMSFlexGrid3};
  if (tab >= 0 && tab <= 2) {
    data::IgnoraErrores([&] {  // a grid without a line row keeps its cell
      grillas[tab]->SetCol(0);
      if (grillas[tab]->Rows() > 1) grillas[tab]->SetRow(1);
    });
    data::IgnoraErrores([&] { vistas[tab]->setFocus(); });  // a hidden grid cannot take the focus
    data::IgnoraErrores([&] { w.lblDetalle->clear(); });
    if (!w.Comprobante.RecalculandoLineas) {
      data::IgnoraErrores([&] {  // the line's detail is a courtesy of the status bar
        if (tab == 0) w.gCmnCpte().MuestraDetalleTareas(*w.MSFlexGrid1, w.StatBPuerto());
        if (tab == 1) w.gCmnCpte().MuestraDetalleArticulos(*w.MSFlexGrid2, w.StatBPuerto(), 4);
        if (tab == 2) w.gCmnCpte().MuestraDetalleOtrosConceptos(*w.MSFlexGrid3, w.StatBPuerto());
      });
    }
  } else if (tab == 3) {
    data::IgnoraErrores([&] {  // the control totals report their own failures
      w.gCmnCpte().TotalizadorControl(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, *w.MSFlexGrid4, w.SSTab1Puerto(), true, false);
    });
  }
  if (!w.Comprobante.RecalculandoLineas) {
    data::IgnoraErrores([&] {  // likewise: the counters report their own failures
      std::int32_t tareas = 0, articulos = 0, otros = 0;
      const std::int32_t items =
          w.gCmnCpte().CuentaItems(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, tareas, articulos, otros, w.Comprobante.TotalUnidades);
      w.StatB->SetTextoPanel(2, QStringLiteral("Items:  ") + QString::number(items));
      w.StatB->SetTextoPanel(3, QStringLiteral("Uds: ") + QString::number(w.Comprobante.TotalUnidades));
    });
  }
}

void EditorLineas::SSTab1_GotFocus() {
  // Errors of each step are passed over.
  data::IgnoraErrores([&] {
    const int tab = w.SSTab1->Tab();
    if (tab == 1) {
      w.MSFlexGrid2->SetCol(0);
      w.VistaMSFlexGrid2->setFocus();
    } else if (tab == 0) {
      w.MSFlexGrid1->SetCol(0);
      if (w.MSFlexGrid1->Rows() > 1) w.MSFlexGrid1->SetRow(1);
      w.VistaMSFlexGrid2->setFocus();
    } else if (tab == 2) {
      w.MSFlexGrid3->SetCol(0);
      if (w.MSFlexGrid3->Rows() > 1) w.MSFlexGrid3->SetRow(1);
      w.VistaMSFlexGrid3->setFocus();
    }
  });
  data::IgnoraErrores([&] {
    int enter = ui::vbKeyReturn;
    MSFlexGrid2_KeyDown(enter, 0);
  });
}

void FrmMvVentas::StatB_PanelDblClick(int Panel) {
  if (Panel != 2) return;
  std::int32_t tareas = 0, articulos = 0, otros = 0;
  double unidades = 0;
  gCmnCpte().CuentaItems(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, tareas, articulos, otros, unidades);
  const std::int32_t cantidades[3] = {tareas, articulos, otros};
  QString texto = QStringLiteral("Detalle de la Cantidad de Item's segun Seccion\r\n\r\n");
  for (int t = 0; t < 3; ++t) {
    texto += SSTab1->TabCaption(t) + QStringLiteral(": ") + QString::number(cantidades[t]) + QString(50, QLatin1Char(' ')) +
             QStringLiteral("\r\n");
  }
  ui::Operador::Actual().MsgBox(texto, ui::vbQuestion, QStringLiteral("Cantidad de Item's"));
}

void FrmMvVentas::TbarImp_ButtonClick(ui::Button& Button) {
  const QString clave = ModGlobal::Estado().ClavePCUsuario;
  switch (Button.Index()) {
    case 1:
      util::GrabaIni(kArchivoIni, clave + QStringLiteral("ImpresionVentas"), FNTC(), QString::number(Button.Value()));
      break;
    case 5:
      util::GrabaIni(kArchivoIni, clave + QStringLiteral("MensajeVentas"), FNTC(), QString::number(Button.Value()));
      break;
    case 4:
      // The user change, as the menu's.
      CambiaUsuario();
      break;
    default:
      break;
  }
}

}  // namespace voucher
