// The customer's voucher books pending invoicing (ComandoCargaPendientes, button 5). The books are ticked in
// frmConsultaBONOS and the other-concepts grid laid out afresh by the window; their lines are
// voucher/load's (MotorCarga::CargaBonos), as is the notice that an invoice's customer has books
// to invoice (MotorCarga::AvisoBonosPendientes), whose Yes presses loading button 5.
#include <QLineEdit>

#include "platform/ui/Operador.h"
#include "platform/vb/Strings.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/widgets/frmConsultaBONOS.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void ComandoCargaPendientes::CargaBonosPendientes() {
  QString elegidos;
  {
    frmConsultaBONOS dialogo(&w);
    dialogo.IN_Cuenta = vb::Trim(w.TXTFIELDS[0]->text());
    dialogo.IN_idTipoBONO = MotorCarga::kTipoBonoFacturable;
    dialogo.IN_SoloChequerasPendientes = true;
    dialogo.OUT_NroComprobante.clear();
    dialogo.Form_Load();
    ui::Operador::Actual().ShowModal(&dialogo, QStringLiteral("frmConsultaBONOS"));
    elegidos = vb::Trim(dialogo.OUT_NroComprobante);
  }
  if (!elegidos.isEmpty()) {
    w.gCmnCpte().InicializaGrids(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, &w.EditorDe(w.TxtEdit),
                                 &w.EditorDe(w.txtEdit2), &w.EditorDe(w.txtEdit3), w.obj(), QString(), nullptr);
    w.CargaAnchoColumnas();
    const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
    MotorCarga(w.Cpte(), *preguntas).CargaBonos(elegidos);
  }
  w.HabilitaGrabar(true);
}

void FrmMvVentas::AvisoBonosPendientes() {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  if (MotorCarga(Cpte(), *preguntas).AvisoBonosPendientes(TXTFIELDS[0]->text())) {
    TbrCargaCpte_ButtonClick(TbrCargaCpte->Buttons(5));
  }
}

}  // namespace voucher
