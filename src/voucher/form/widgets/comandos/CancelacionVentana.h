#pragma once
// The close and cancel commands of the voucher window's side bar (CERRAR, CANCELAR): the cancel
// lock and its password dialog, the close step and the cancel step (the abandoned voucher
// archived, the window started again for the next one). The window's command handler runs them
// under its error routine (FrmMvVentas_Comandos.cpp); the window makes one for each call, a part
// of the window reaching its controls as the window's own routines do.
//
//   if (CancelacionVentana(ventana).CandadoCancelar() == PasoGrabar::Sigue) CancelacionVentana(ventana).PasoCerrar();
#include "voucher/form/EstadoComando.h"

namespace voucher {

class FrmMvVentas;

class CancelacionVentana {
 public:
  explicit CancelacionVentana(FrmMvVentas& w) : w(w) {}

  // The cancel password guards invoices, notes and tickets that carry an amount. Sigue: no lock;
  // Posterior: the password was asked and right; Cierre: wrong password (told); Sale: the dialog
  // was cancelled.
  PasoGrabar CandadoCancelar();
  // The close: the unsaved voucher archived, the window closed unless its close query is running.
  void PasoCerrar();
  // The cancel: the voucher archived and, unless the window was opened with a voucher (then it
  // closes), the window started again for the next one.
  void PasoCancelar();

 private:
  FrmMvVentas& w;
};

}  // namespace voucher
