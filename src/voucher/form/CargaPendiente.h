#pragma once
// One run of the sales window's loading toolbar (TbrCargaCpte): the values its phases share, from
// the choice of a pending source to the closing steps of the load.
#include <QString>
#include <memory>

#include "platform/ado/Recordset.h"

namespace voucher {

struct CargaPendiente {
  int Boton = 0;            // the pressed button, 1 to 8
  QString Cuenta;           // the header's account, trimmed, read at entry
  QString TC;               // the kind queried ("RM/PENDIENTES"...), the plain type after the choice
  QString Filtro;           // the query's condition, without a leading AND; empty for none
  QString IdComprobante;    // the chosen voucher's 13-character key; empty when none was chosen
  QString IdComplemento;    // the chosen voucher's complement as the number-to-text writes it (" 0")
  QString Proveedor;        // the supplier account the query dialog returns (not used by the load)
  // The engine's pending-order continuation goes straight to acceptance: the source is the
  // continuation's order (ClsCmnCptes.NPP_Cliente, NPP_IDCpte).
  bool ContinuacionPedido = false;
  // The supplier voucher preselected by the start-up list goes straight to the closing steps.
  bool Preseleccionado = false;
  // The source's record opened by the acceptance (its V_MV_CPTE header row, or the first
  // V_MV_STOCK row of a transport delivery note), handed on to the copy; empty when none.
  std::shared_ptr<ado::Recordset> Origen;

  // ---- values of the acceptance (add here)
  // ---- values of the copy (add here)
  // ---- values of the completion and closing (add here)
  // What the copy leaves for the completion: the delivery id of the source (0 for none) and
  // whether it converted a budget's or order's amounts into the local currency.
  int RepartoOrigen = 0;
  bool MonedaConvertida = false;
};

// What the acceptance decides of the chosen source.
enum class AceptacionOrigen {
  Rechazada,  // refused: the window is unlocked and the load ends, without the autosave
  Copia,      // copied into the voucher, then completed and closed
  Cierre,     // straight to the closing steps
};

}  // namespace voucher
