#pragma once
// OLE colour values (platform/ui/Colores.h) as screen colours: plain colours by their bytes,
// system colours through the application's palette.
#include <QColor>
#include <QPalette>

#include "platform/ui/Colores.h"

namespace ui {

QColor ColorQt(OleColor color);
QColor ColorQt(OleColor color, const QPalette& paleta);

}  // namespace ui
