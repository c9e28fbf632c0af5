#pragma once
// The working values of one field validation of FrmMvVentas (CampoValida): each call, also a
// nested one, has its own.
#include <QString>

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
  PreciosLinea Precios;  // the price working values the article cells share
};

}  // namespace voucher
