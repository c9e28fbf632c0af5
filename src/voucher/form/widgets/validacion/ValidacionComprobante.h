#pragma once
// The check of the whole sales voucher that the save command runs before the save
// (FrmMvVentas_ValidacionComprobante.cpp): the account really validated, the applied voucher, the
// letter against the customer's VAT condition, the CBU of SME credit vouchers, the points of sale
// kept for electronic vouchers, every header box through the field validator, the line pass
// (FrmMvVentas_ValidacionComprobanteLineas.cpp), the number and letter, the merge of tiered rows
// and the negative total; and the refused row shown after it. A part of the window made for each
// call: what the check keeps between its steps and for the save is the window's `Validacion`.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/ado/Connection.h"

namespace voucher {

class FrmMvVentas;

class ValidacionComprobante {
 public:
  explicit ValidacionComprobante(FrmMvVentas& ventana) : w(ventana) {}

  // The save command's checks: RecalculandoLineas set around DatosValidos; true lets the save go on.
  bool ValidaParaGrabar();
  // The whole voucher before saving: account, applied voucher, letter, SME credit CBU, reserved
  // points of sale, every header box, the line pass, number and letter, the merge of repeated
  // tiered rows and the negative total. False: refused (the operator was told why).
  bool DatosValidos();
  // The line pass of DatosValidos; false when it ended DatosValidos (more than three VAT rates).
  bool ValidaLineasComprobante();
  // Lot origins of the current article row as other-concept rows (no duplicate text).
  void AgregaOrigenLote();
  // The markup check of the current article row; true when the line is below its base and the
  // voucher is refused (by the check, or by the row already: `FilaRechazada`): the pass ends.
  bool ControlMarkUpLinea(bool FilaRechazada = false);
  // The reads the check makes for each article row (the article, its place in the price list,
  // its unit, its size variants), each text as its routine builds it, gathered to be read ahead
  // at once (data::DB_Dll::LeeAdelantado): the article rows and their places in the list each as
  // one read of every article (PorClave), the rest one by one.
  QStringList LecturasDeLaValidacion(std::vector<ado::Connection::KeyedReads>& PorClave);
  // After a refused save, the window unlocked: the keys go to the article row the check refused
  // (shown on its tab), else to the header box it refused, else back to `antes`, the control
  // that had them when the save locked the window (the lock moves them off a disabled control).
  void EnfocaRechazo(QWidget* antes);

 private:
  FrmMvVentas& w;
};

}  // namespace voucher
