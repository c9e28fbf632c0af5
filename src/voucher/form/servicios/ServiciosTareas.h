#pragma once
// What the task lines of the sales voucher window ask of parts of the program built apart: the
// task additional-data dialog (FrmDatosAdicTareas), where the operator edits a task line's notes,
// planned dates and technician. The built-in one shows nothing and changes nothing.
#include <QString>

namespace voucher {

// The dialog's public values: filled before it is shown, read back when it closes (the dialog
// changes them only when the operator accepts).
struct DatosAdicTarea {
  QString CodigoTarea;
  QString Descripcion;
  QString DatosAdicionales;
  QString FechaEstInicio;
  QString FechaEstFin;
  QString IdTecnico;
  // The voucher's date: no estimated start may be earlier.
  QString FechaInicioComprobante;
};

class ServiciosTareas {
 public:
  virtual ~ServiciosTareas() = default;
  // FrmDatosAdicTareas shown modally on `datos`.
  virtual void FrmDatosAdicTareas(DatosAdicTarea& datos);

  // The one in use (the built-in one when none was installed).
  static ServiciosTareas& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosTareas* Instalar(ServiciosTareas* servicios);
};

}  // namespace voucher
