#pragma once
// The saved loads of the sales voucher window: the autosave keeps a copy of the voucher being
// entered and archives such copies (".asv" files) in the workstation's private temporary folder;
// the window lays a chosen archive over the voucher on screen. The reader belongs to the autosave
// (side dialogs and autosave), which registers it at start-up; until then the built-in one
// restores nothing.
#include <QString>

namespace ui {
class FlexGrid;
}

namespace voucher {

class ServiciosCargaGuardada {
 public:
  virtual ~ServiciosCargaGuardada();

  // ModAutoSaveCarga.CarpetaTemporal: the folder of the archived loads, ending with its
  // separator (the workstation's private temporary folder).
  virtual QString CarpetaTemporal();
  // ModAutoSaveCarga.RestauraAutosave: the header fields of `ventana` (the voucher window) and
  // its article grid take the saved contents of the file at `ruta`; nothing happens when the file
  // does not exist; the reader reports nothing and neither validates nor totals.
  virtual void RestauraAutosave(void* ventana, ui::FlexGrid& grilla, const QString& ruta);

  // The implementation in use (the built-in one until one is installed).
  static ServiciosCargaGuardada& Actual();
  // Installs `servicios` (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosCargaGuardada* Instalar(ServiciosCargaGuardada* servicios);
};

}  // namespace voucher
