/*
 * Names the three line tables when the value is built and lends their addresses, with those of its
 * state blocks, to the save's input, so the value must outlive that use.
 */
#include "voucher/form/ComprobanteEnCurso.h"

#include "voucher/form/DatosComprobante.h"

namespace voucher {

ComprobanteEnCurso::ComprobanteEnCurso() {
  Tareas.setObjectName(QStringLiteral("MSFlexGrid1"));
  Articulos.setObjectName(QStringLiteral("MSFlexGrid2"));
  OtrosConceptos.setObjectName(QStringLiteral("MSFlexGrid3"));
}

void ComprobanteEnCurso::EnDatos(DatosComprobante& d) {
  d.MSFlexGrid1 = &Tareas;
  d.MSFlexGrid2 = &Articulos;
  d.MSFlexGrid3 = &OtrosConceptos;
  d.Comprobante = &Comprobante;
  d.Inicio = &Inicio;
  d.Cabecera = &Cabecera;
  d.Entrega = &Entrega;
  d.Comando = &Comando;
}

}  // namespace voucher
