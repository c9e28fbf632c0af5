#pragma once
// Message-box styles and answers with VB's numbers (vbMsgBoxStyle / vbMsgBoxResult), and the
// decoding of a style into its buttons, icon and default button.
#include <QList>
#include <QString>

namespace ui {

// Style: one button set + one icon + one default button + modality flags, added together.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbDefaultButton4 = 768,
  vbApplicationModal = 0,
  vbSystemModal = 4096,
  vbMsgBoxHelpButton = 16384,
  vbMsgBoxSetForeground = 65536,
  vbMsgBoxRight = 524288,
  vbMsgBoxRtlReading = 1048576,
};

// Answers.
enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// A style taken apart.
struct EstiloMensaje {
  int botones = vbOKOnly;  // 0..5; an unknown set (6, 7) is shown as OK only
  int icono = 0;           // 0, 16, 32, 48 or 64
  int botonPredeterminado = 1;  // 1-based position among the buttons, always a button that exists
  bool modalSistema = false;
  bool derecha = false;  // text aligned right

  static EstiloMensaje Desde(int estilo);

  // The answers of the buttons, in the order they are shown ({vbYes, vbNo} for vbYesNo).
  QList<int> Respuestas() const;
  // The answer of the default button (Enter).
  int RespuestaPredeterminada() const;
  // The answer that Escape or the close box gives: Cancel when the set has it, OK for OK only;
  // 0 when the box can only be closed with one of its buttons (Yes/No, Abort/Retry/Ignore).
  int RespuestaEscape() const;
  // Whether an answer is one of the box's buttons.
  bool Ofrece(int respuesta) const;
};

// The button set of the error routines: Abort, Retry, Ignore with the stop icon (18).
inline constexpr int kBotonesError = vbAbortRetryIgnore + vbCritical;

// The button caption of an answer, as the program shows it: "Aceptar", "Cancelar", "Anular",
// "Reintentar", "Omitir", "Sí", "No"; empty for a number that is no answer.
QString TextoBoton(int respuesta);
// The VB constant name of an answer ("vbYes"), for messages of the tests' scripted operator.
QString NombreRespuesta(int respuesta);

}  // namespace ui
