#pragma once
// PreparacionGrabar: what the save command (GRABAR) reads and settles on the voucher being entered
// around the save, beside the loads and the save: before the whole-voucher check, the days of the
// sale condition, the voucher's and the applied voucher's keys with whether the totals ask for the
// payment means, and whether the applied order is finalised; before every save attempt, the final
// line checks; and the final prices taken apart around the save. It works on the voucher value
// (ComprobanteEnCurso) and asks the operator and reads the header through PreguntasCarga; a
// database error reaches the caller's handler. Every value goes into the SQL text through the
// literal builder.
#include <QString>
#include <memory>

#include "voucher/form/ComprobanteEnCurso.h"
#include "voucher/form/EstadoComando.h"
#include "voucher/load/PreguntasCarga.h"

namespace voucher {

class PreparacionGrabar {
 public:
  PreparacionGrabar(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas);
  // The same over a port of its own (the window's answers, made for one phase).
  PreparacionGrabar(ComprobanteEnCurso& cpte, std::unique_ptr<PreguntasCarga> preguntas);

  // The approval motives of an earlier attempt cleared, the delivery place made its column's 200
  // characters (cut, or padded with blanks).
  void Reinicia();
  // The sale condition's days (CantidadDias of corrida.CondicionVenta; none without an open
  // connection or without a row: a cash condition). The counter mode (TPV) counts a cash sale as
  // 0 days and an account sale without days as 2; a save by order counts 0 days as 2.
  void DiasCondicion(CorridaGrabar& corrida);
  // The voucher's key (SUCURSAL, NUMERO, LETRA) and the applied one's (AP_...), and whether the
  // totals ask for the payment means: a cash condition asks, save for orders, budgets, receipts,
  // the proforma without registration, supplier debits, internal calls (which count 0 days as
  // 2) and, unless "UsaRemitoContado", delivery notes. `tipoEnCaja`: the type box's entry as
  // shown (its code is its last four characters).
  void Identificadores(CorridaGrabar& corrida, const QString& tipoEnCaja);
  // The modes that never ask for the payment means: delivery notes only (left when the type is
  // no longer a delivery note), orders only, budget changes, and a delivery note applied to the
  // point of sale 9999.
  void MediosPagoModo(CorridaGrabar& corrida);
  // The source type shown into corrida.TipoOrigen; for an applied order that leaves lines
  // pending, whether it is finalised: always with "FINALIZARSIEMPREPEDIDOS"; an open order
  // (CERRADA empty or false) is asked of the operator, or kept open by a save by order; a closed
  // one is finalised unless the prepared orders are being invoiced. A CERRADA that is no yes/no
  // value raises a type mismatch.
  void FinalizaPedido(CorridaGrabar& corrida);
  // The final line checks, before every save attempt: each article line with a code and a
  // quantity passes the port's maximum-discount check and delivers no more than it orders (an
  // exempt line's VAT made 0 on the way); the first that fails is told to the operator ("Articulo:
  // " code, description, the reason), ErrorValidacion set and false returned. RecalculandoLineas
  // is set while they run.
  bool LineasValidas();
  // With final prices (the prices typed with their taxes), each article line's price and total
  // taken apart before the save (`antesDeGrabar`) and put back together after it: by the VAT alone
  // on delivery notes and orders, else by the VAT and the perception rate (gross income's, else
  // VAT's, of the port's totals; none without them) with its internal taxes.
  void ConviertePreciosFinales(bool antesDeGrabar);

 private:
  std::unique_ptr<PreguntasCarga> propias_;
  ComprobanteEnCurso& cpte_;
  PreguntasCarga& preguntas_;
};

}  // namespace voucher
