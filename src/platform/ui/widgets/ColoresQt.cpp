#include "platform/ui/widgets/ColoresQt.h"

#include <QApplication>

namespace ui {

QColor ColorQt(OleColor color) { return ColorQt(color, QApplication::palette()); }

QColor ColorQt(OleColor color, const QPalette& paleta) {
  if (!EsColorSistema(color)) return QColor(Rojo(color), Verde(color), Azul(color));
  switch (IndiceColorSistema(color)) {
    case 0: return paleta.color(QPalette::Button);           // scroll bars
    case 1: return paleta.color(QPalette::Dark);             // desktop
    case 2: return paleta.color(QPalette::Highlight);        // active title bar
    case 3: return paleta.color(QPalette::Mid);              // inactive title bar
    case 4: return paleta.color(QPalette::Window);           // menu bar
    case 5: return paleta.color(QPalette::Base);             // window background
    case 6: return paleta.color(QPalette::Shadow);           // window frame
    case 7: return paleta.color(QPalette::WindowText);       // menu text
    case 8: return paleta.color(QPalette::Text);             // window text
    case 9: return paleta.color(QPalette::HighlightedText);  // title bar text
    case 10:
    case 11: return paleta.color(QPalette::Window);          // borders
    case 12: return paleta.color(QPalette::Dark);            // application workspace
    case 13: return paleta.color(QPalette::Highlight);
    case 14: return paleta.color(QPalette::HighlightedText);
    case 15: return paleta.color(QPalette::Button);          // button face
    case 16: return paleta.color(QPalette::Dark);            // button shadow
    case 17: return paleta.color(QPalette::Disabled, QPalette::Text);  // grey text
    case 18: return paleta.color(QPalette::ButtonText);
    case 19: return paleta.color(QPalette::Disabled, QPalette::WindowText);  // inactive caption text
    case 20: return paleta.color(QPalette::Light);           // 3D highlight
    case 21: return paleta.color(QPalette::Shadow);          // 3D dark shadow
    case 22: return paleta.color(QPalette::Midlight);        // 3D light
    case 23: return paleta.color(QPalette::ToolTipText);
    case 24: return paleta.color(QPalette::ToolTipBase);
    default: return paleta.color(QPalette::Base);
  }
}

}  // namespace ui
