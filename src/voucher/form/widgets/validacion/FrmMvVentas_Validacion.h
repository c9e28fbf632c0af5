#pragma once
// The working values of one field validation of FrmMvVentas (CampoValida): each call, also a
// nested one, has its own.
#include <QString>
#include <functional>

#include "data/Pasos.h"

#include "platform/ado/Recordset.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

struct FrmMvVentas::LlamadaValidacion {
  QWidget* control = nullptr;
  QString Nombre;             // the control's Name
  bool EsEncabezado = false;  // one of TXTFIELDS
  QString ValorCampo, NombreCampo, CampoEvaluado, MensajeValidacion, CondicionIvaCliente, AP_SucNroLetra;
  QString ListaPrecio, Tag, CodigoCuenta;
  int ClasePrecio = 0;
  ado::Recordset rs;  // the lookup recordset of the table-code step

  // The error end's handler of this call: a run-time error of a step goes to the common error
  // dialog, whose Retry runs the failed step again and whose Ignore goes on after it.
  data::Manejador manejador;
  bool abandonada = false;  // the operator left after a failure: the call ends at the error end
  // Runs one step of a branch under that handler; false (and every later step skipped) once
  // the operator has left.
  bool Paso(const std::function<void()>& paso) {
    if (abandonada) return false;
    if (!data::CorrerPaso(
            [&] {
              paso();
              return true;
            },
            manejador)) {
      abandonada = true;
    }
    return !abandonada;
  }
  PreciosLinea Precios;  // the price working values the article cells share
  // Those values refreshed from the call's own.
  PreciosLinea& PreciosDeLlamada() {
    Precios.NombreCampo = NombreCampo;
    Precios.CondicionIvaCliente = CondicionIvaCliente;
    Precios.ListaPrecio = ListaPrecio;
    Precios.ClasePrecio = ClasePrecio;
    return Precios;
  }
};

}  // namespace voucher
