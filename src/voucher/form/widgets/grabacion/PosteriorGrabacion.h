#pragma once
// What follows a saved voucher in the voucher window, beside the save command's last stretch
// (FrmMvVentas::PosteriorGrabar): the committed voucher's print and its receipt's, the order sent
// to the central server, the saved voucher's mail, the blinking status line the save shows, the
// window made ready for the next voucher and the restart of the program after the configured
// number of saved vouchers (FrmMvVentas_GrabarPosterior.cpp). The window owns one for its lifetime
// (FrmMvVentas::Posterior()).
//
//   ventana.Posterior().ImprimirCpte(id, sucursalRecibo, numeroRecibo, letraRecibo);
#include <QString>
#include <QStringList>

namespace voucher {

class FrmMvVentas;

class PosteriorGrabacion {
 public:
  explicit PosteriorGrabacion(FrmMvVentas& w);

  // The committed voucher's print, run by the save at its common end (an order's sending to the
  // central server is a step after the commit, PasosTrasGrabacion).
  void ImpresionTrasGrabacion();
  // The saved voucher (13-character key) and, when the totals dialog asked for it, the receipt
  // of its collection (point of sale, number, letter); every error ignored. The status line
  // ends empty.
  void ImprimirCpte(const QString& SucNroLetra, const QString& AstSuc, const QString& AstNro, const QString& AstLetra);
  // An order of the orders-for-the-distribution-centre mode sent to the central server, with
  // the notice of the outcome.
  void verificarEnvioRemoto(const QString& TC, const QString& IdComprobante);
  // The saved voucher's mail handed to the sending window (templates of the automatic run).
  void VerificaMail();
  // The status line lblDetalle: its colour toggles white/yellow at each call (it blinks while a
  // long step calls it); a non-empty text becomes its caption.
  void MuestraMensaje(const QString& Cual);
  // After a save: the window back to an empty voucher of its type (Inicializa, DetalleAplicacion).
  void PreparaProximoComprobante();
  // A new copy of the program started with this one's parameter text, and this one unloaded
  // (it stays when the new copy did not start).
  void ReiniciaPrograma();

 private:
  FrmMvVentas& w;
  // The other plain reads the last preparation made (ado::LearntReads), read ahead with the
  // reads it makes whatever the voucher held.
  QStringList lecturasProximoAnteriores_;
};

}  // namespace voucher
