#pragma once
// The start-up performance log (one line per measured step in "QX_CARGAVTA_startup_perf.log")
// and the start-up status text.
//
// The log is written only when the build switch QX_REGISTRO_RENDIMIENTO_INICIO is on (off by
// default: cmake -DQX_REGISTRO_RENDIMIENTO_INICIO=1 ... or a compile definition); the session
// keeps the switch's value in RegistroRendimientoActivo, which tests may turn on.
#include <QDateTime>
#include <QString>

namespace ModGlobal {

#ifndef QX_REGISTRO_RENDIMIENTO_INICIO
#define QX_REGISTRO_RENDIMIENTO_INICIO 0
#endif
inline constexpr bool kRegistroRendimientoInicio = QX_REGISTRO_RENDIMIENTO_INICIO != 0;

// The log's file name, in the session's program folder (EstadoModGlobal::CarpetaPrograma).
inline const QString kArchivoRendimiento = QStringLiteral("QX_CARGAVTA_startup_perf.log");

// Whether the log is written in this run (the build switch unless a test changed it).
bool RegistroRendimientoActivo();
void SetRegistroRendimientoActivo(bool activo);

// The system timer: seconds since midnight of the clock in use, with the fraction.
float Timer();

// Seconds elapsed since a timer reading: 0 below 0.01 s (either way), a day added when the timer
// passed midnight.
float SegundosTranscurridos(float Desde);
// The same against a given timer reading (for the routine itself and its tests).
float SegundosEntre(float Desde, float Ahora);

// One line of the log, without its line end: "yyyy-mm-dd hh:nn:ss | PERF | step", then
// " | 0.000s" when `segundos` is given, then " | detail" when the detail is not blank. The
// seconds use the workstation's decimal separator.
QString LineaRendimiento(const QDateTime& momento, const QString& Paso, const float* segundos, const QString& Detalle);

// Writes the step's line (with the switch on); a negative start time writes no elapsed part.
// Never reports anything.
void RegistraPerfInicio(QString Paso, float Desde, QString Detalle);

// The status text of the suite's splash and main menu windows, which this program does not have:
// with Refrescar the pending window events run once, as the quick steps let them run (repainting
// at most every ui::kPausaRepintadoMs: its callers refresh after each short step of their work).
void MuestraEstadoInicio(const QString& Texto, bool Refrescar);
// The text MuestraEstadoInicio shows ("..." for a blank one).
QString TextoEstadoInicio(const QString& Texto);

}  // namespace ModGlobal
