// FrmMvVentas: the closing steps of a load, voucher/load's (MotorCarga, CargaCierre.cpp: the
// pending supplier credit note made the debit note's lines, the window unlocked, the bulk
// insertion locked when the lines must stay as the source has them, the two client firms' order
// invoicing), the window answering its port; and the voucher's totals computed again without the
// totals window, the new total shown in the total label and the status bar.
#include <QCheckBox>
#include <QLabel>

#include "common/sql/Formatos.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void ComandoCargaPendientes::CargaCierre(CargaPendiente& carga) {
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  MotorCarga(w.Cpte(), *preguntas).CargaCierre(carga);
}

void FrmMvVentas::TotalizaSinDialogo() {
  const QString condicion = vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA")));
  const QString letra = LetraEfectiva(ast::LetraComprobante(Comprobante.CondIvaEmpresa, condicion));
  clsTotales::ArgumentosTotalizar a;
  a.ExIvaServicios = ChkServiciosExentos->isChecked();
  a.ExIvaArticulos = ChkInsumosExentos->isChecked();
  a.ExIvaOtros = ChkOtrosExentos->isChecked();
  a.MuestraFormTotales = false;
  a.Proveedor = QStringLiteral("NOENVIADO");
  a.SoloTotalizar = true;
  a.IDPercIB = TextoCampo(QStringLiteral("RETIBR_IdRetencion"));
  a.IdPercIVA = TextoCampo(QStringLiteral("RETIVA_IdRetencion"));
  a.Totalmanual = false;
  a.TotalizaTarjeta = false;
  clsTotales& totales = Totales();
  totales.Totalizar(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, condicion, letra, a);
  // The status bar shows the same total (and the lines' bundles, kilos and cubic metres), not
  // the one the lines left there while they were loaded.
  calculo::PanelesDeBarra barra(StatB);
  totales.MuestraImporte(calculo::Texto(totales.mTotal), &barra, nullptr, QString());
  LblTotal->setText(vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(totales.mTotal)), vb::Variant(2), 1)));
}

}  // namespace voucher
