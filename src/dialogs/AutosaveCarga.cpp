#include "dialogs/AutosaveCarga.h"

#include "voucher/form/DatosComprobante.h"
#include "voucher/form/VentanaComprobante.h"

namespace dialogs {

QString AutosaveCarga::CarpetaTemporal() { return ModAutoSaveCarga::CarpetaTemporal(); }

bool AutosaveCarga::HayAutosave() { return ModAutoSaveCarga::HayAutosave(); }

QStringList AutosaveCarga::Cabecera(const voucher::VentanaComprobante& ventana) {
  QStringList textos;
  for (const char* campo : voucher::kDataFieldsCabecera) textos << ventana.TextoCampo(QString::fromLatin1(campo));
  return textos;
}

void AutosaveCarga::GuardaAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla, bool forzar) {
  ModAutoSaveCarga::GuardaAutosave(Cabecera(ventana), grilla, forzar, estado);
}

void AutosaveCarga::RestauraAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla, const QString& ruta) {
  QStringList textos = Cabecera(ventana);
  if (!ModAutoSaveCarga::RestauraAutosave(ruta, textos, grilla)) return;
  for (int i = 0; i < voucher::kCamposCabecera; ++i)
    ventana.PoneCampo(QString::fromLatin1(voucher::kDataFieldsCabecera[static_cast<size_t>(i)]), textos[i]);
}

void AutosaveCarga::ArchivaAutosave(const QString& motivo) {
  if (ModAutoSaveCarga::ArchivaAutosave(motivo)) ModAutoSaveCarga::OlvidaEscritura(estado);
}

}  // namespace dialogs
