#pragma once
// What the voucher window answers the save engine through its port (VentanaGrabacion) beyond the
// status texts: the electronic step (the export data asked before the save's transaction opens,
// the authorisation inside it, a request of the number on record at this workstation, the
// authorised voucher committed), the write-backs to the sources the voucher was made from, the
// counter delivery, the repair after the tax authority refused the number and the book's
// numbering turn. The window owns one for its lifetime; GrabacionDeVentana's port side calls it
// with the fields the save wrote put in the boxes and reads them again after each answer.
//
//   RespuestasGrabacion r(ventana);
//   r.PreparaFCElectronica(sentencias, mensaje);
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "einvoice/PasoElectronico.h"

namespace voucher {

class FrmMvVentas;
namespace guardas {
class TurnoNumeracion;
}

class RespuestasGrabacion {
 public:
  explicit RespuestasGrabacion(FrmMvVentas& w);

  // --- the electronic step (RespuestasGrabacion_PasoElectronico.cpp)
  // The export data of an electronic export invoice, asked of the operator before the save's
  // transaction opens and kept for its authorisation; false (the operator told) when not given.
  bool PideDatosExportacion();
  // The electronic authorisation of the voucher inside the save's open transaction: the
  // statements that store it in SqleFC, or none with the reason in mensaje (ErrorValidacion set;
  // the progress window left open with it). A voucher that is not electronic gives neither.
  void PreparaFCElectronica(QString& SqleFC, QString& mensaje);
  // The voucher authorised by the last call, committed with its CAE: the record of what was asked
  // of the authority for it is no longer pending.
  void AutorizacionGrabada();
  // Whether a request for the authorisation of that number (point of sale, number and letter) is
  // on record at this workstation, with the operator's text.
  bool PedidoFEPendiente(const QString& SucNroLetra, QString& aviso);

  // --- what the save writes back to the sources and rows the voucher was made from, read from
  // the other-concepts grid, lblTC and the header: the sentences go into the save's list or
  // script, and those that must find their rows still pending into Grabacion.Exigidas
  void AplicaComprobantesOrigen(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                const QHash<QString, vb::Currency>& importes);
  QString ScriptMutualesFacturadas(const QString& SucNroLetra);
  void GeneraAsientoMutuales(QStringList& ListaDeSentencias);
  QString ScriptBonosNC(const QString& SucNroLetra);
  QString ScriptTareasFacturadas(const QString& SucNroLetra);
  QString ScriptAplicacionOT(const QString& SucNroLetra);

  // --- the counter delivery, the refused number and the numbering turn
  // The stock rows of what the customer took away at the counter (the article grid's "Entregado"
  // column) of a sale kept for the delivery run, collected into the save's list under the
  // voucher's next free complement and marked 'TTE'; false when the stock writer failed.
  bool ActualizaEntregaMostrador(QStringList& ListaDeSentencias);
  // After the tax authority refused the voucher's number: the electronic books brought in step
  // with the authority, the book's next number in the header and, for an electronic invoice whose
  // new number a stored voucher holds, the offer to move that voucher.
  void CorrigeDuplicado();
  // The book's turn of a save step, once the window has met a number another workstation took
  // (Entrega.NumeracionDisputada): taken once the save read its reference rows, the number checked under
  // it and, when it proved taken meanwhile, a new one assigned (Entrega.NumeroReasignado: its point of
  // sale, a blank, the number and the letter, told as a renumbering is); given back at the save's
  // commit or rollback. nullptr: the step saves without it.
  std::unique_ptr<guardas::TurnoNumeracion> TurnoDeNumeracion();

 private:
  FrmMvVentas& w;
  // The export data the operator gave last.
  ModFacturacionElectronica::DatosExportacionFE datosExportacion_;
  // The number the last authorisation was asked for (servicio empty: none).
  struct AutorizadoFE {
    QString servicio;
    int tipoAFIP = 0, puntoVenta = 0;
    std::int32_t numero = 0;
  } ultimoAutorizado_;
};

}  // namespace voucher
