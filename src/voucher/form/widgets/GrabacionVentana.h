#pragma once
// One save run from the window: the voucher's value filled from the window's controls, the save
// engine over it, and the window's side of the save (VentanaGrabacion: status texts, cursor, the
// steps after the commit that the window owns). When the run ends (also by an exception) what the
// engine wrote into header fields goes back into the boxes.
//
//   GrabacionDeVentana(ventana)->ActualizarDatos();
#include <memory>

#include "voucher/form/DatosComprobante.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/VentanaGrabacion.h"

namespace voucher {

class FrmMvVentas;
class RespuestasGrabacion;

// Whether the window's save in course takes the book's numbering turn
// (RespuestasGrabacion::TurnoDeNumeracion): once the window has met a number another workstation took,
// for a new voucher numbered by its book.
bool ConTurnoDeNumeracion(FrmMvVentas& ventana);

class GrabacionDeVentana {
 public:
  explicit GrabacionDeVentana(FrmMvVentas& ventana);
  ~GrabacionDeVentana();
  GrabacionDeVentana(const GrabacionDeVentana&) = delete;
  GrabacionDeVentana& operator=(const GrabacionDeVentana&) = delete;

  MotorGrabacion* operator->() { return &motor_; }
  MotorGrabacion& Motor() { return motor_; }
  DatosComprobante& Datos() { return datos_; }

 private:
  class Lado;
  static RespuestasGrabacion& Respuestas(FrmMvVentas& ventana);
  FrmMvVentas& ventana_;
  DatosComprobante datos_;
  std::unique_ptr<Lado> lado_;
  MotorGrabacion motor_;
};

}  // namespace voucher
