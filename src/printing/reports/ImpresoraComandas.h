#pragma once
// The kitchen-order printer of the workstation: a voucher's pending items, tasks and
// observations as a ticket ("** COCINA **" with the kitchen flag, "** BARRA **" with the bar
// flag) on the kitchen printer named by the destination word ("Comandera :" and its name). No
// kitchen printer is built into this program: the built-in one tells the operator that none is
// configured and prints nothing.
#include <QString>

namespace printing {

class ImpresoraComandas {
 public:
  virtual ~ImpresoraComandas();
  virtual void ImprimeEnComandera(const QString& TC, const QString& IdComprobante, const QString& Destino,
                                  bool Cocina, bool Barra);

  static ImpresoraComandas& Actual();
  // Puts `impresora` in use (nullptr: the built-in one) and returns the one in use before.
  static ImpresoraComandas* Instalar(ImpresoraComandas* impresora);
};

}  // namespace printing
