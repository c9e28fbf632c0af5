#pragma once
// The phases of the voucher window's save command (GRABAR) that FrmMvVentas::ComandoGrabar runs in
// their order: the checks before the totals (sale-condition days, the SME credit invoice's
// transmission system, the recommended-by field of orders, the delivery data, identifiers and the
// payment flag, the tax authority's dollar rate, currency, finalisation of the applied order, the
// caption; FrmMvVentas_GrabarChequeos.cpp, _GrabarReparto.cpp), the totals and payment checks, the
// supplier return, the save loop's head, the closing phase, the final line checks and the
// final-price conversion (_GrabarTotales.cpp), and what one save attempt means, with the companion
// voucher of the combined types (_GrabarNumeracion.cpp). The phases that only read and settle the
// voucher's data (the attempt's leftovers, sale-condition days, identifiers and the payment flag,
// finalisation of the applied order, the final line checks, the final prices) call
// PreparacionGrabar (voucher/load) over the voucher value. The window owns one for its lifetime
// (FrmMvVentas::Fases()); one GRABAR's values are its CorridaGrabar.
//
//   if (ventana.Fases().GrabarTotales(corrida) == PasoGrabar::Cierre) ventana.Fases().CierreGrabar();
#include "platform/vb/Currency.h"
#include "voucher/form/EstadoComando.h"
#include "voucher/load/PreparacionGrabar.h"

class QString;

namespace voucher {

class FrmMvVentas;

class FasesGrabar {
 public:
  explicit FasesGrabar(FrmMvVentas& w);

  // --- checks before the totals, delivery data, dollar-rate check
  void GrabarDiasCondicion(CorridaGrabar& corrida);     // phase 1 (after the first mark)
  void GrabarReinicios();                               // phase 4
  void GrabarSistemaMiPyme();                           // phase 5
  PasoGrabar GrabarRecomendadoPor();                    // phase 6: Sigue or Sale
  PasoGrabar GrabarDatosReparto();                      // phase 7: Sigue or Sale
  // Whether the article grid holds a line with a code.
  bool HayArticulos();
  void GrabarIdentificadores(CorridaGrabar& corrida);   // phase 8
  bool VerificaCotizacionARCA();                        // phase 9
  void GrabarMoneda();                                  // phase 10
  void GrabarMediosPagoModo(CorridaGrabar& corrida);    // phase 11
  void GrabarFinalizaPedido(CorridaGrabar& corrida);    // phase 13
  void CaptionComando();                                // phase 14 and every command's entry
  // The point of sale, number or letter of the header changed: a caption of CaptionComando that
  // the window still shows is given the new ones.
  void TituloSigueNumero();
  // The exit of a phase that ends the command with the voucher on screen: tabs and header
  // enabled, the window unlocked, ProcesandoComando cleared; returns Sale.
  PasoGrabar SaleDesbloqueado();

  // --- totals and payment checks, the supplier return, the save loop's head, the closing phase,
  // the final line checks and the final-price conversion
  PasoGrabar GrabarTotales(CorridaGrabar& corrida);     // phase 15: Sigue or Cierre
  void GrabarDevolucionProveedor();                     // phase 16
  // Run before every save attempt: attempt limit (Cierre), final-consumer limit and final line
  // checks (Sale), else Sigue.
  PasoGrabar CabezaBucleGrabar(CorridaGrabar& corrida);
  // The closing phase, down to the end step or the hidden window.
  void CierreGrabar();
  // The voucher's total as the save's totals compute it, without the dialog: payments kept from a
  // failed save are for the total it had then.
  vb::Currency TotalParaPagos();
  void DatosValidos2(bool& ok);
  void ConviertePreciosFinales(bool antesDeGrabar);

  // --- what one save attempt means and the companion voucher
  // After every save step: Reintenta (renumbered), Cierre (refused), Posterior (saved; the
  // companion voucher next when the type makes one).
  PasoGrabar TrasGrabacion(CorridaGrabar& corrida);
  // The companion voucher: Reintenta (its number collided), Cierre (refused: it stays on screen,
  // the first voucher is saved) or Posterior.
  PasoGrabar Complementario(CorridaGrabar& corrida);
  // Its two halves around the save step: the operator's consent and the companion built in the
  // window from the voucher saved as `IdComprobante` (false: none is made); what its save meant.
  bool PreparaComplementario(const QString& IdComprobante);
  QString RemitoComplementarioGuardado(const QString& IdComprobante);
  PasoGrabar TrasComplementario();

 private:
  // The data phases before the totals, over the voucher value and the window's answers.
  PreparacionGrabar Preparacion();

  FrmMvVentas& w;
  // The source-type label of the voucher the command saves, as it stood at its totals (the next
  // voucher's set-up clears the window's).
  QString etiquetaOrigen_;
};

}  // namespace voucher
