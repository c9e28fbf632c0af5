#pragma once
// The autosave of the sales voucher window as the program installs it (ServiciosAutoguardado):
// ModAutoSaveCarga over the window's header fields, by the DataFields of its TXTFIELDS, its
// article grid and, as the copy's annex, its source-type label, delivery place and other-concepts
// grid. It keeps the writer's pacing state for the process. A copy that is not whole is not
// restored, nor one of before the annex whose sources its rows do not tell, nor one of a voucher
// that had task lines (the copy keeps only their count): it is archived aside and the caller tells
// the operator. The copy of a window that corrects a stored voucher names it,
// and is restored only in that correction mode; any other start refuses it and keeps it aside for
// a start in that mode.
#include "dialogs/ModAutoSaveCarga.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"

namespace dialogs {

class AutosaveCarga : public voucher::ServiciosAutoguardado {
 public:
  QString CarpetaTemporal() override;
  bool HayAutosave() override;
  void GuardaAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla, bool forzar) override;
  voucher::CopiaRestaurada RestauraAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla,
                                            const QString& ruta) override;
  void ArchivaAutosave(const QString& motivo) override;
  void RetomaCorreccion(const voucher::VentanaComprobante& ventana) override;

  // The header texts of the window in file order.
  static QStringList Cabecera(const voucher::VentanaComprobante& ventana);
  // The label's caption, the delivery place and the other-concepts grid of the window.
  static ModAutoSaveCarga::Anexo AnexoDe(voucher::VentanaComprobante& ventana);

  ModAutoSaveCarga::EstadoEscritura estado;
};

}  // namespace dialogs
