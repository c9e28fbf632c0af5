#pragma once
// What the automatic supplier-debit run of the voucher window reaches of parts of the program
// built apart: the progress window FrmCpteXLote (the source notes and the notes generated) and
// the loading toolbar's button that loads the pending supplier credit note named by the run.
// Each part installs its own at start-up; until then the built-in one shows nothing and presses
// the window's own toolbar button.
#include <QString>

namespace voucher {

class VentanaComprobante;

class ServiciosLlamador {
 public:
  virtual ~ServiciosLlamador();

  // FrmCpteXLote shown without waiting ("Procesando . . ."): its first list gets the source
  // notes of the run's list (32-character items).
  virtual void MuestraCpteXLote(const QString& lista);
  // Row `fila` (from 1) of the second list: the generated note's type and key; then repainted.
  virtual void AnotaCpteXLote(int fila, const QString& tc, const QString& comprobante);
  // FrmMvVentas.TbrCargaCpte.ButtonClick with button `boton`.
  virtual void BotonCargaCpte(VentanaComprobante& ventana, int boton);

  // The implementation in use (the built-in one until one is installed).
  static ServiciosLlamador& Actual();
  // Installs `servicios` (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosLlamador* Instalar(ServiciosLlamador* servicios);
};

}  // namespace voucher
