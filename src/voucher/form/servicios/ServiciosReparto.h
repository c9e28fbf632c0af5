#pragma once
// The delivery-data dialog FrmDatosReparto ("Datos de Entrega") as the save command uses it: its
// five boxes filled with the defaults the save takes from the voucher, the carrier and the
// customer's zone, shown modally, and read back when the operator accepts. The part that builds
// the dialog installs its own at start-up; tests install fakes. With none installed no dialog is
// shown and the defaults are taken as they are, as with "IncluirEnRepartoNoPideChofer" "SI".
#include <QString>
#include <array>

namespace voucher {

// The dialog's boxes by index.
enum CajaReparto {
  kRepartoFechaEntrega = 0,  // "Fecha estimada de entrega", at most 10 characters
  kRepartoLugar1 = 1,        // "Lugar de entrega", 100
  kRepartoLugar2 = 2,        // "Patente", 100
  kRepartoChofer = 3,        // "Chofer Asignado:", 50 (lookup MA_CHOFERES)
  kRepartoZona = 4,          // "Zona:"
};
using CajasReparto = std::array<QString, 5>;

// The width of a driver's code as it is stored (MA_CHOFERES.CODIGO, the voucher's CHOFER).
constexpr int kAnchoCodigoChofer = 4;
// The operator's message, naming the field, for a driver code (trimmed) wider than that; empty
// when it fits.
QString ChoferDemasiadoLargo(const QString& chofer);

class ServiciosReparto {
 public:
  virtual ~ServiciosReparto() = default;
  // The dialog's boxes as they stand (a dialog the menu loaded earlier keeps what the operator
  // typed into it). Built-in: all empty.
  virtual CajasReparto Cajas();
  // The dialog shown modally with `cajas` (in: the defaults; out: the boxes as accepted).
  // Returns the dialog's Aceptar. Built-in: nothing shown, `cajas` unchanged, true.
  virtual bool Mostrar(CajasReparto& cajas);
  // The dialog unloaded and its instance dropped: the next save starts from empty boxes.
  // Built-in: nothing to do.
  virtual void Descarga();
  // The dialog shown without waiting (the voucher window's menu entry "Datos de Entrega y
  // Zona"), so that the operator fills it before the save. Built-in: nothing shown.
  virtual void MuestraSinEsperar();

  // The one in use (the built-in one when none was installed).
  static ServiciosReparto& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosReparto* Instalar(ServiciosReparto* servicios);
};

}  // namespace voucher
