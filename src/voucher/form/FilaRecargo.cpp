/*
 * Writes the card surcharge as a concept row, and takes such rows out again when a stored
 * voucher's payments are proposed anew. Both directions depend on the same text "Recargo" and on
 * the account in the row, which is how a reloaded surcharge is told from other concepts.
 */
#include "voucher/form/FilaRecargo.h"

#include "platform/util/Valores.h"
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
  // Returning here leaves the grid without an added row.
  if (importe <= vb::Currency()) return;
  // An empty Detalle marks the last row as free; the FixedRows test keeps the heading from being
  // taken for one.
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

PagosPropuestos PagosConSuRecargo(const PagosPropuestos& pagos, ui::FlexGrid& conceptos) {
  namespace CC = ColConceptos;
  // What the card rows charged, read from their marks ("@" and the amount, then " | " and what
  // a terminal noted).
  vb::Currency cobrado;
  for (const PagoPropuesto& p : pagos) {
    if (p.marcaRecargo.isEmpty()) continue;
    // A mark "@150 | 0042" yields "150": mid(1) drops the "@" and section keeps what precedes the
    // first separator.
    cobrado += util::TextoAImporte(p.marcaRecargo.mid(1).section(QStringLiteral(" | "), 0, 0).trimmed());
  }
  if (cobrado <= vb::Currency()) return pagos;
  const QString cuenta = CuentaRecargo();
  std::vector<int> filas;
  vb::Currency cargado;
  for (int f = conceptos.FixedRows(); f < conceptos.Rows(); ++f) {
    if (conceptos.TextMatrix(f, CC::Detalle).trimmed().compare(QLatin1String("Recargo"), Qt::CaseInsensitive) != 0 ||
        conceptos.TextMatrix(f, CC::Cuenta).trimmed().compare(cuenta, Qt::CaseInsensitive) != 0)
      continue;
    filas.push_back(f);
    cargado += util::TextoAImporte(conceptos.TextMatrix(f, CC::Importe));
  }
  // (No line left: an earlier attempt took it out, and the acceptance adds it again.)
  if (!filas.empty() && cargado != cobrado) return pagos;
  // Rows are blanked, not removed, so the indexes in filas stay valid and a blank last row can be
  // reused by AgregaFilaRecargo.
  for (int f : filas) {
    for (int c = 0; c < conceptos.Cols(); ++c) conceptos.SetTextMatrix(f, c, QString());
  }
  PagosPropuestos conRecargo = pagos;
  for (PagoPropuesto& p : conRecargo) {
    // The mark replaces the observations of its row; rows without one keep theirs.
    if (!p.marcaRecargo.isEmpty()) p.observaciones = p.marcaRecargo;
  }
  return conRecargo;
}

}  // namespace voucher
