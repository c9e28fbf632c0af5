#include "dialogs/AutosaveCarga.h"

#include "voucher/form/DatosComprobante.h"
#include "voucher/form/VentanaComprobante.h"

namespace dialogs {

QString AutosaveCarga::CarpetaTemporal() { return ModAutoSaveCarga::CarpetaTemporal(); }

bool AutosaveCarga::HayAutosave() { return ModAutoSaveCarga::HayAutosave(); }

// The header's texts, then the voucher type as the type list shows it: a copy brought back is
// the type it was typed as, whatever type the window starts on. (A copy written before the type
// was kept has no such field: it comes back as the window's type.)
QStringList AutosaveCarga::Cabecera(const voucher::VentanaComprobante& ventana) {
  QStringList textos;
  for (const char* campo : voucher::kDataFieldsCabecera) textos << ventana.TextoCampo(QString::fromLatin1(campo));
  textos << ventana.TextoTipoComprobante();
  return textos;
}

void AutosaveCarga::GuardaAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla, bool forzar) {
  ModAutoSaveCarga::GuardaAutosave(Cabecera(ventana), grilla, forzar, estado);
}

void AutosaveCarga::RestauraAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla, const QString& ruta) {
  QStringList textos = Cabecera(ventana);
  textos.last().clear();
  if (!ModAutoSaveCarga::RestauraAutosave(ruta, textos, grilla)) return;
  // The type first: choosing it sets its own point of sale, which the copy's key then replaces.
  if (!textos.last().trimmed().isEmpty()) ventana.EligeTipoComprobante(textos.last());
  for (int i = 0; i < voucher::kCamposCabecera; ++i)
    ventana.PoneCampo(QString::fromLatin1(voucher::kDataFieldsCabecera[static_cast<size_t>(i)]), textos[i]);
}

void AutosaveCarga::ArchivaAutosave(const QString& motivo) {
  if (ModAutoSaveCarga::ArchivaAutosave(motivo)) ModAutoSaveCarga::OlvidaEscritura(estado);
}

}  // namespace dialogs
