#pragma once
// Diagnostic lines about the voucher being entered, appended to CtCptes.xls (tab-separated: user,
// date, type, point of sale, number, letter, total, the moment and the text) and EVENTVSC.LOG
// (print zones of 14: the moment, the program, the type and id of the current voucher, then the
// text) in the workstation's data folder, Windows-1252; a file that cannot be written leaves no
// line and no message.
//
//   ControlCptes(ventana, QStringLiteral("grabado"));
#include <QString>

namespace voucher {

class VentanaComprobante;

void ControlCptes(VentanaComprobante& ventana, const QString& Mensaje);
void RegistraEventosVsC(VentanaComprobante& ventana, const QString& Mensaje);

}  // namespace voucher
