#pragma once
// The autosave of the sales voucher window (ModAutoSaveCarga): a copy of the voucher being entered
// kept in a file of the workstation's private temporary folder, written as the voucher changes,
// read back after a crash, and archived (".asv" files, one per saved or left voucher) when the
// voucher is saved or the window closes; the window lays a chosen archive over the voucher on
// screen. The program installs the side dialogs' autosave (dialogs/AutosaveCarga.h) at start-up;
// tests install fakes. The built-in one keeps no copy: there is no autosave file, nothing is
// written, archived or restored.
#include <QString>

namespace ui {
class FlexGrid;
}

namespace voucher {

class VentanaComprobante;

class ServiciosAutoguardado {
 public:
  virtual ~ServiciosAutoguardado();

  // ModAutoSaveCarga.CarpetaTemporal: the folder of the archived loads, ending with its
  // separator (the workstation's private temporary folder).
  virtual QString CarpetaTemporal();
  // ModAutoSaveCarga.HayAutosave: a non-empty autosave file of this database, user and program
  // exists (an empty one is deleted).
  virtual bool HayAutosave();
  // ModAutoSaveCarga.GuardaAutosave: writes the autosave file of the voucher being entered from the
  // header fields of `ventana` (the voucher window), its article grid, its source-type label, its
  // delivery place and its other-concepts grid, at once; nothing when the grid has no line and,
  // unless `forzar`, when the file on disk already holds exactly that.
  virtual void GuardaAutosave(VentanaComprobante& ventana, ui::FlexGrid& grilla, bool forzar);
  // ModAutoSaveCarga.RestauraAutosave: the header fields of `ventana`, its article grid and (when
  // the file keeps them) its source-type label, delivery place and other-concepts grid take the
  // saved contents of the file at `ruta` (empty: the autosave file itself); nothing happens when
  // the file does not exist; the reader reports nothing and neither validates nor totals.
  virtual void RestauraAutosave(VentanaComprobante& ventana, ui::FlexGrid& grilla, const QString& ruta);
  // ModAutoSaveCarga.ArchivaAutosave: renames the autosave file of the voucher being entered to its
  // dated archive name, which carries `motivo`.
  virtual void ArchivaAutosave(const QString& motivo);

  // The implementation in use (the built-in one until one is installed).
  static ServiciosAutoguardado& Actual();
  // Installs `servicios` (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosAutoguardado* Instalar(ServiciosAutoguardado* servicios);
};

}  // namespace voucher
