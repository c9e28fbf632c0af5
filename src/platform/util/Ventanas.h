#pragma once
// The library's window calls that Qt windows do not need: they are kept so that every window
// makes the same calls at the same moments, and do nothing. Nothing relies on their effect.
#include <QObject>
#include <QString>

namespace util {

// Window preparation, called while a window loads (and by some windows after a change of tab).
inline void PreparaControles(QObject* /*ventana*/, bool /*bandera*/ = false) {}

// Called when a window that serves as the program's main window closes.
inline void FinalizaVentana(QObject* /*ventana*/, const QString& /*texto*/ = QString()) {}

}  // namespace util
