#pragma once
// The exception record of the service components: after a component call that failed, its
// exception, trace, request and answer, four lines appended to "excepcion.txt" in the
// workstation's data folder (owner-only; rolled to "excepcion_anterior.txt" at 10 MiB, as the
// audit log is). The access ticket's Token and Sign are removed before the record is written,
// and a record that cannot be written is dropped without disturbing the caller.
#include <QString>

#include "einvoice/Componentes.h"
#include "platform/vb/Variant.h"

namespace ModFacturacionElectronica {

inline const QString kArchivoExcepciones = QStringLiteral("excepcion.txt");
inline const QString kArchivoExcepcionesAnterior = QStringLiteral("excepcion_anterior.txt");

// Writes the record when the component's Excepcion is not empty; else does nothing.
void GrabaExcepcionServicio(const einvoice::ComponenteWS& componente);

// An answer as a component hands it over: Null or Empty give empty text, bytes are read as UTF-8
// (as the workstation's ANSI code page, Windows-1252, when they are not UTF-8), anything else
// is converted to text.
QString TextoRespuestaUTF8(const vb::Variant& respuesta);

}  // namespace ModFacturacionElectronica
