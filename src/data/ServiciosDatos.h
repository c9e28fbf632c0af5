#pragma once
// The services the database layer reaches above itself (an explicit registry): the windows it
// shows (connection dialog, reconnect window) and the routines of the utilities and lookup
// subsystems. The program registers the real ones at start-up; tests register theirs and call
// Reset() when they end. Nothing registered: no window can be made (the dialog step counts as
// cancelled, the reconnect attempts run without a window) and the basic routines serve.
#include <memory>

#include <QObject>
#include <functional>

#include "data/Cartel.h"
#include "data/DialogoConexion.h"
#include "data/ServiciosConsultas.h"
#include "data/ServiciosGenerales.h"
#include "data/VentanaReconexion.h"

namespace data {

class ServiciosDatos {
 public:
  static ServiciosDatos& Actual();

  FabricaDialogoConexion fabricaDialogoConexion;
  FabricaVentanaReconexion fabricaVentanaReconexion;
  // The windows' common look and icon (ModGlobal.AplicarEstiloFormulario / AsignaIconoFormulario)
  // and the progress notice's window, registered by the shared form helpers' windows; the basic
  // general routines call them when they are there.
  std::function<void(QObject*)> estiloVentana;
  std::function<void(QObject*)> iconoVentana;
  FabricaCartel fabricaCartel;

  ServiciosGenerales& Generales();
  void SetGenerales(std::shared_ptr<ServiciosGenerales> servicios) { generales_ = std::move(servicios); }
  ServiciosConsultas& Consultas();
  void SetConsultas(std::shared_ptr<ServiciosConsultas> servicios) { consultas_ = std::move(servicios); }

  // No windows, the basic routines.
  void Reset();

 private:
  std::shared_ptr<ServiciosGenerales> generales_;
  std::shared_ptr<ServiciosConsultas> consultas_;
};

}  // namespace data
