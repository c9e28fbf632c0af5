#include "dialogs/AutosaveCarga.h"

#include "platform/vb/Strings.h"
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

// Beside the header and the article grid, what the save of a voucher made from other vouchers
// reads of the load: the source-type label (the applied voucher's type, from which the save
// decides whether the voucher moves stock and what it applies to), the delivery place (a source
// names its carrier) and the other-concepts grid (the row that lists the sources loaded
// together, and the concepts they brought); and the currency the voucher is in, with the
// currency and rate of the source it keeps them from, which its amounts stand in.
ModAutoSaveCarga::Anexo AutosaveCarga::AnexoDe(voucher::VentanaComprobante& ventana) {
  ModAutoSaveCarga::Anexo anexo;
  anexo.EtiquetaOrigen = ventana.EtiquetaOrigen();
  anexo.LugarEntrega = ventana.Cabecera.LugarEntrega;
  anexo.OtrosConceptos = ventana.MSFlexGrid3;
  anexo.Moneda = ventana.MonedaLista();
  anexo.MonedaOrigen = vb::Trim(ventana.Comprobante.MonedaOrigen);
  anexo.CotizacionOrigen = ventana.Comprobante.CotizacionOrigen;
  return anexo;
}

void AutosaveCarga::GuardaAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla, bool forzar) {
  const ModAutoSaveCarga::Anexo anexo = AnexoDe(ventana);
  ModAutoSaveCarga::GuardaAutosave(Cabecera(ventana), grilla, forzar, estado, &anexo);
}

void AutosaveCarga::RestauraAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla, const QString& ruta) {
  QStringList textos = Cabecera(ventana);
  textos.last().clear();
  ModAutoSaveCarga::Anexo anexo = AnexoDe(ventana);
  if (!ModAutoSaveCarga::RestauraAutosave(ruta, textos, grilla, &anexo)) return;
  // The type first: choosing it sets its own point of sale, which the copy's key then replaces.
  if (!textos.last().trimmed().isEmpty()) ventana.EligeTipoComprobante(textos.last());
  for (int i = 0; i < voucher::kCamposCabecera; ++i)
    ventana.PoneCampo(QString::fromLatin1(voucher::kDataFieldsCabecera[static_cast<size_t>(i)]), textos[i]);
  // The label and the delivery place as the load left them. (A copy written before they were kept
  // leaves them as the window has them.)
  if (anexo.HayEtiqueta) ventana.PoneEtiquetaOrigen(anexo.EtiquetaOrigen);
  if (anexo.HayLugarEntrega) ventana.Cabecera.LugarEntrega = anexo.LugarEntrega;
  // The currency, its lines already standing in it: the source's rate first, then the list.
  if (anexo.HayMoneda) {
    ventana.Comprobante.MonedaOrigen = anexo.MonedaOrigen;
    ventana.Comprobante.CotizacionOrigen = anexo.CotizacionOrigen;
    ventana.EligeMonedaLista(anexo.Moneda);
  }
}

void AutosaveCarga::ArchivaAutosave(const QString& motivo) {
  if (ModAutoSaveCarga::ArchivaAutosave(motivo)) ModAutoSaveCarga::OlvidaEscritura(estado);
}

}  // namespace dialogs
