#pragma once
// The working totals of one Totalizar call (inner header of the engine): the call's arguments,
// and the totals that the grid passes fill and the closing block, the results and the dialog
// exchange read. All start at zero in each call.
#include <QString>

#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/engine/clsTotales.h"

namespace voucher {

struct clsTotales::Trabajo {
  // Arguments.
  ui::FlexGrid* MSFlexGrid1 = nullptr;
  ui::FlexGrid* MSFlexGrid2 = nullptr;
  ui::FlexGrid* MSFlexGrid3 = nullptr;
  QString CondIVACliente;
  QString Letra;
  ArgumentosTotalizar args;
  bool EsLetraC = false;

  // Working totals.
  Money Parcial, NetoGravado, NetoNoGravado, TotalIVA;
  Money IVA1, IVA2, IVA3;
  Money NetoGravado1, NetoGravado2, NetoGravado3;
  float AlicIVA1 = 0, AlicIVA2 = 0, AlicIVA3 = 0;
  Money IVARec, ImpuestoInterno, ImpuestoITC;
  Money ServiciosSinIVA, RepuestosSinIVA, OtrosSinIVA;
  Money ImporteIvaServicios, NetoGravadoServicios, NetoNOGravadoServicios;
  Money ImporteIvaInsumos, NetoGravadoInsumos, NetoNOGravadoInsumos;
  Money ImporteIvaOtrosC, NetoGravadoOtrosC, NetoNOGravadoOtrosC;
  Money PercepcionIVA, PercepcionIBrutos;
  Money TotalRecargos, TotalRedondeos;
  // Of the closing block.
  Money MinimoPercepcion;

  // The one error handler of the call, and whether the operator left the call through it.
  data::Manejador manejador;
  bool abandonado = false;
  // Runs one statement group under the handler; false when the call is to be left.
  bool Paso(const data::Paso& paso) {
    if (abandonado) return false;
    if (!data::CorrerPaso(paso, manejador)) abandonado = true;
    return !abandonado;
  }

  // TotalIVA + IVARec + NetoGravado + NetoNoGravado + both perceptions + internal taxes + ITC.
  Money TotalExacto() const {
    return TotalIVA + IVARec + NetoGravado + NetoNoGravado + PercepcionIBrutos + PercepcionIVA + ImpuestoInterno +
           ImpuestoITC;
  }
};

}  // namespace voucher
