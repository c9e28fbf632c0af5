#include "voucher/form/FilaRecargo.h"

#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/clsTotales.h"

namespace voucher {

QString CuentaRecargo() {
  const QString cuenta = ModGlobal::Cfg(QStringLiteral("CtaRecargo")).trimmed();
  return cuenta.isEmpty() ? QStringLiteral("43101") : cuenta;
}

void AgregaFilaRecargo(ui::FlexGrid& grilla, const vb::Currency& importe, const QString& cuenta, bool sinIva,
                       double alicuota) {
  namespace CC = ColConceptos;
  if (importe <= vb::Currency()) return;
  if (grilla.Rows() <= grilla.FixedRows() || !grilla.TextMatrix(grilla.Rows() - 1, CC::Detalle).isEmpty()) {
    grilla.SetRows(grilla.Rows() + 1);
  }
  const int fila = grilla.Rows() - 1;
  grilla.SetTextMatrix(fila, CC::Detalle, QStringLiteral("Recargo"));
  grilla.SetTextMatrix(fila, CC::Cuenta, cuenta);
  grilla.SetTextMatrix(fila, CC::Importe, vb::CStr(vb::Variant(importe)));
  if (sinIva) {
    grilla.SetTextMatrix(fila, CC::AuxEsExento, QStringLiteral("-1"));
    grilla.SetTextMatrix(fila, CC::ImporteSinIVA, vb::CStr(vb::Variant(importe)));
  } else {
    grilla.SetTextMatrix(fila, CC::AuxEsExento, QStringLiteral("0"));
    grilla.SetTextMatrix(fila, CC::ImporteSinIVA, vb::CStr(vb::Variant(clsTotales::ImporteSinAlicIva(importe, alicuota))));
  }
}

}  // namespace voucher
