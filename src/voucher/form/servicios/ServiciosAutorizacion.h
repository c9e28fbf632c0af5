#pragma once
// The supervisor's approval dialog (frmClaveAutorizacion) as the voucher save shows it on the
// approval requests of a voucher. The side dialogs install their own at start-up; tests install
// fakes. The built-in one approves nothing.
#include <QString>
#include <vector>

namespace voucher {

// One row of the approval dialog's list.
struct FilaAutorizacion {
  QString Clave;        // "A1", "A2"...
  QString Autorizado;   // "NO" until approved
  QString FechaHora, Motivo, Mensaje, TC, IdComprobante, Articulo, Descripcion, Responsable, FechaHoraRespuesta;
};

class ServiciosAutorizacion {
 public:
  virtual ~ServiciosAutorizacion() = default;

  // frmClaveAutorizacion shown modally on the rows; true when every request was approved.
  virtual bool FrmClaveAutorizacion(const QString& TC, const QString& IdComprobante,
                                    std::vector<FilaAutorizacion>& Filas);

  // The one in use (the built-in one when none was installed).
  static ServiciosAutorizacion& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before.
  static ServiciosAutorizacion* Instalar(ServiciosAutorizacion* servicios);
};

}  // namespace voucher
