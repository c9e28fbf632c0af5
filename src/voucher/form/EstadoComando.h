#pragma once
// The state of the side bar's commands of FrmMvVentas, apart from the voucher's own:
//  - EstadoComando: what lives as long as the window (kept across commands and vouchers): the
//    busy flag, the flags of one save command that later steps and callers read, the official
//    dollar rate accepted for this save, the count of saved vouchers (the restart limit is
//    Inicio.LimiteMemFac; the delivery place is Cabecera.LugarEntrega);
//  - CorridaGrabar: the values of one run of the save command GRABAR, kept until the handler
//    returns (start time, sale-condition days, payment flag, identifiers, collision counter);
//  - PasoGrabar: how a phase of the save command ends.
// Names are the window's own; the other names they go by are in docs/aliases.md.
#include <QString>
#include <optional>

#include "platform/vb/Currency.h"

namespace voucher {

struct EstadoComando {
  bool ProcesandoComando = false;        // a bar command runs (other name: EnProceso)
  bool GrabandoCpte = false;             // the save command validates and saves the voucher
  bool TotalesAceptados = false;         // the totals dialog of the last save command was accepted
  bool MostrarTotales = true;            // the save command shows the totals dialog
  bool PagosConservados = false;         // a failed save kept the totals dialog and its payments for the next F2,
  vb::Currency TotalPagosConservados;    // made for this total
  bool GeneraComplementario = false;     // the chosen type makes a companion voucher ("FC-R", "RM-F")
  QString SistemaTransmisionMiPyme;      // " SCA" or " ADC" from the transmission dialog
  // The official dollar rate the operator accepted for this save, and the date it is for.
  vb::Currency CotizacionARCA;
  QString FechaCotizacionARCA;
  // Vouchers saved since the window was loaded.
  int CantidadGrabados = 0;
  // The caption a command's entry gave the window, with the voucher's point of sale, number and
  // letter: while the window shows it, it follows those header boxes.
  QString TituloConNumero;
  // Function keys reach the window's key handler only while the window is unlocked.
  bool KeyPreview = true;
  // A load is running; a press meanwhile is the pending-order continuation's (run when the load
  // has ended) or does nothing.
  bool CargaEnCurso = false;
  int BotonCargaDiferido = 0;
  // True only while "Remitos Pendientes CONTADO" presses the delivery-note button: the selection
  // then takes only notes whose fecha equals their fechaestfin.
  bool SoloRemitosContado = false;
};

struct CorridaGrabar {
  float Inicio = 0;                 // seconds since midnight when GRABAR started
  QString CondicionVenta;           // IDCOND_CPRA_VTA as read on entry
  short DiasCondicionVenta = 0;     // 0: a cash condition
  bool PideMediosPago = false;      // the totals dialog asks for the payment means
  QString IdComprobante;            // SUCURSAL + NUMERO + LETRA, trimmed, taken before the totals
  QString IdAplicado;               // AP_SUCURSAL + AP_NUMERO + AP_LETRA, trimmed
  QString TipoOrigen;               // lblTC, trimmed, read after the whole-voucher validation
  short Colisiones = 0;             // save attempts that met a numbering collision
  // The concept box (CONCEPTO) as the first attempt found it: the entries write their default
  // concept into the box, so an attempt sent again after a collision starts from it.
  std::optional<QString> Concepto;
  QString NumeroAsignado;           // the number a renumbering gave, for the message
  bool Abandonada = false;          // the operator left the command from its error routine
};

// How a phase of the save command ends.
enum class PasoGrabar {
  Sigue,      // the command goes on with the next phase
  Cierre,     // the command goes to its closing phase
  Sale,       // the phase ended the command itself (it unlocked the window as its Part says)
  Reintenta,  // back to the head of the save loop (a numbering collision)
  Posterior,  // on to the steps after the save
};

}  // namespace voucher
