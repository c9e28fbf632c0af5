#pragma once
// The side dialogs as the voucher window and its save reach them, installed by the program at
// start-up (app::RegistraServicios), and the windows the screens tool renders.
#include <vector>

#include <memory>

#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/servicios/ServiciosAutorizacion.h"
#include "voucher/form/servicios/ServiciosReparto.h"
#include "voucher/form/servicios/ServiciosTareas.h"

namespace ui {
class Pantallas;
}

namespace dialogs {

// The supervisor approval (frmClaveAutorizacion) over the save's request rows: the rows fill the
// list, and come back with the answers the dialog read.
class AutorizacionDialogo : public voucher::ServiciosAutorizacion {
 public:
  bool FrmClaveAutorizacion(const QString& TC, const QString& IdComprobante,
                            std::vector<voucher::FilaAutorizacion>& Filas) override;
};

class FrmDatosReparto;

// The delivery data (FrmDatosReparto): one dialog for the voucher being entered, made on first
// use (the menu's showing or the save's), kept hidden between showings, dropped by the save once
// it has read it.
class RepartoDialogo : public voucher::ServiciosReparto {
 public:
  RepartoDialogo();
  ~RepartoDialogo() override;
  voucher::CajasReparto Cajas() override;
  bool Mostrar(voucher::CajasReparto& cajas) override;
  void Descarga() override;
  void MuestraSinEsperar() override;

  // The dialog, made when there is none.
  FrmDatosReparto& Dialogo();

 private:
  std::unique_ptr<FrmDatosReparto> dialogo_;
};

class FrmMenus;

// The previous-balance detail (FrmDetalleSaldoAnterior) of the header's balance button and of the
// menu, over the program's one shared menus window (FrmMenus), made on first use and kept until
// the services are registered again. The header's other services are the built-in ones.
class SaldoAnteriorDialogo : public voucher::cabecera::ServiciosCabecera {
 public:
  SaldoAnteriorDialogo();
  ~SaldoAnteriorDialogo() override;
  void FrmDetalleSaldoAnterior(const QString& cuenta) override;

  // The shared menus window, made when there is none.
  FrmMenus& Menus();
  // Drops the menus window (the next use makes a new one).
  void Descarga();

 private:
  std::unique_ptr<FrmMenus> menus_;
};

// The task extra data (FrmDatosAdicTareas): a new dialog for each opening, whose public values
// go back to the task line.
class TareasDialogo : public voucher::ServiciosTareas {
 public:
  void FrmDatosAdicTareas(voucher::DatosAdicTarea& datos) override;
};

void RegistraPantallas(ui::Pantallas& pantallas);

}  // namespace dialogs
