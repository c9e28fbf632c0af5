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

// What became of a copy handed to the restore.
struct CopiaRestaurada {
  // The window took the copy. False when there was none, or when it was refused (the window is
  // then as it was).
  bool restaurada = false;
  // Why the copy was refused, in the operator's words (empty when it was not): a copy that lacks
  // part of what was written (cut by a crash or a disk) would bring its lines back without their
  // prices; a copy written before the load's source was kept, whose lines do not tell where they
  // came from, would not save as its voucher.
  QString rechazo;
  // Where the refused copy lies: the live one is archived aside under its dated name (as one
  // that is not recovered), a chosen archive stays where it is.
  QString archivo;
  // The window's delivery place is the voucher's, taken from the copy or from the source a copy of
  // before named: the recovery keeps it over the account's.
  bool lugarEntrega = false;
  // The copy is the correction of a stored voucher and the window's start does not correct it: it
  // was refused and kept (not archived) for a start that does, at `archivo` (a chosen archive
  // stays where it is).
  bool conservada = false;
  // The copy is the correction of a stored voucher, laid over the window in the start mode that
  // corrects it: the header's type and key are that voucher's, and the recovery keeps them.
  bool correccion = false;
  // The copy kept the delivery run (the delivery box ticked or not, its text): the recovery puts
  // it back over what the account's acceptance brought.
  bool hayReparto = false;
  bool reparto = false;
  QString textoReparto;
};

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
  // the file does not exist; the reader shows nothing and neither validates nor totals. A copy
  // written before the label was kept has it worked out from the sources its article rows name
  // (and, for sources loaded together, their list in the other-concepts grid). A copy that is not
  // whole, of before the label whose sources cannot be worked out, or of a voucher that had task
  // lines (the copy keeps none), is refused (the live one
  // archived aside) and the answer says why and where it lies. A copy written while the window
  // corrected a stored voucher names it: laid over a window in that correction mode, it corrects
  // that voucher (its type and key, the source its stored header names); in any other start it is
  // refused and kept (the live one moved aside for the start that corrects it, not archived).
  virtual CopiaRestaurada RestauraAutosave(VentanaComprobante& ventana, ui::FlexGrid& grilla, const QString& ruta);
  // In a window started in a correction mode, with no autosave file: the oldest copy of a
  // correction that another start refused and kept for this mode becomes the autosave file again,
  // so that the start offers it.
  virtual void RetomaCorreccion(const VentanaComprobante& ventana);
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
