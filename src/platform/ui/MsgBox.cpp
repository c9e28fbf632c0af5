/*
 * Splits a VB message box style number into buttons, icon, default button and flags, and maps
 * answers to captions and constant names. Respuestas derives the answers from botones alone, and
 * the default and Escape answers are picked from that list.
 */
#include "platform/ui/MsgBox.h"

namespace ui {

EstiloMensaje EstiloMensaje::Desde(int estilo) {
  EstiloMensaje e;
  e.botones = estilo & 0x7;
  // The mask lets 6 and 7 through, which name no button set.
  if (e.botones > vbRetryCancel) e.botones = vbOKOnly;
  const int icono = estilo & 0x70;
  e.icono = (icono == vbCritical || icono == vbQuestion || icono == vbExclamation || icono == vbInformation) ? icono : 0;
  const int pos = ((estilo & 0x300) >> 8) + 1;
  // Respuestas reads e.botones, so that must be settled before this count.
  const int n = static_cast<int>(e.Respuestas().size());
  // With vbYesNo, 0x100 gives position 2 (vbNo); 0x200 gives 3, past the two buttons, so it falls
  // back to 1.
  e.botonPredeterminado = pos <= n ? pos : 1;
  e.modalSistema = (estilo & vbSystemModal) != 0;
  e.derecha = (estilo & vbMsgBoxRight) != 0;
  return e;
}

QList<int> EstiloMensaje::Respuestas() const {
  switch (botones) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

// The position counts from 1, the list from 0.
int EstiloMensaje::RespuestaPredeterminada() const { return Respuestas().value(botonPredeterminado - 1, vbOK); }

// 0 means Escape has no answer, as with vbYesNo and vbAbortRetryIgnore; a lone button answers for
// it.
int EstiloMensaje::RespuestaEscape() const {
  const QList<int> r = Respuestas();
  if (r.contains(vbCancel)) return vbCancel;
  if (r.size() == 1) return r.first();
  return 0;
}

bool EstiloMensaje::Ofrece(int respuesta) const { return Respuestas().contains(respuesta); }

QString TextoBoton(int respuesta) {
  switch (respuesta) {
    case vbOK: return QStringLiteral("Aceptar");
    case vbCancel: return QStringLiteral("Cancelar");
    case vbAbort: return QStringLiteral("Anular");
    case vbRetry: return QStringLiteral("Reintentar");
    case vbIgnore: return QStringLiteral("Omitir");
    case vbYes: return QStringLiteral("Sí");
    case vbNo: return QStringLiteral("No");
    default: return QString();
  }
}

QString NombreRespuesta(int respuesta) {
  switch (respuesta) {
    case vbOK: return QStringLiteral("vbOK");
    case vbCancel: return QStringLiteral("vbCancel");
    case vbAbort: return QStringLiteral("vbAbort");
    case vbRetry: return QStringLiteral("vbRetry");
    case vbIgnore: return QStringLiteral("vbIgnore");
    case vbYes: return QStringLiteral("vbYes");
    case vbNo: return QStringLiteral("vbNo");
    // An unknown answer keeps its number as text, where TextoBoton gives an empty string.
    default: return QStringLiteral("%1").arg(respuesta);
  }
}

}  // namespace ui
