#pragma once
// Colours as the program handles them: 32-bit OLE colour values, &H00BBGGRR for plain colours
// (red in the low byte) and &H800000nn for the workstation's system colours (nn = the system
// colour index). Grids and windows keep these values as given; only the window layer turns them
// into screen colours.
#include <cstdint>

namespace ui {

using OleColor = std::uint32_t;

constexpr OleColor RGB(int r, int g, int b) {
  return static_cast<OleColor>(r & 0xFF) | (static_cast<OleColor>(g & 0xFF) << 8) |
         (static_cast<OleColor>(b & 0xFF) << 16);
}
constexpr bool EsColorSistema(OleColor c) { return (c & 0xFF000000u) == 0x80000000u; }
constexpr int IndiceColorSistema(OleColor c) { return static_cast<int>(c & 0xFFu); }
constexpr int Rojo(OleColor c) { return static_cast<int>(c & 0xFFu); }
constexpr int Verde(OleColor c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int Azul(OleColor c) { return static_cast<int>((c >> 16) & 0xFFu); }

// Plain colours.
constexpr OleColor vbBlack = 0x000000;
constexpr OleColor vbRed = 0x0000FF;
constexpr OleColor vbGreen = 0x00FF00;
constexpr OleColor vbYellow = 0x00FFFF;
constexpr OleColor vbBlue = 0xFF0000;
constexpr OleColor vbMagenta = 0xFF00FF;
constexpr OleColor vbCyan = 0xFFFF00;
constexpr OleColor vbWhite = 0xFFFFFF;

// System colours.
constexpr OleColor vbScrollBars = 0x80000000;
constexpr OleColor vbDesktop = 0x80000001;
constexpr OleColor vbActiveTitleBar = 0x80000002;
constexpr OleColor vbInactiveTitleBar = 0x80000003;
constexpr OleColor vbMenuBar = 0x80000004;
constexpr OleColor vbWindowBackground = 0x80000005;
constexpr OleColor vbWindowFrame = 0x80000006;
constexpr OleColor vbMenuText = 0x80000007;
constexpr OleColor vbWindowText = 0x80000008;
constexpr OleColor vbTitleBarText = 0x80000009;
constexpr OleColor vbActiveBorder = 0x8000000A;
constexpr OleColor vbInactiveBorder = 0x8000000B;
constexpr OleColor vbApplicationWorkspace = 0x8000000C;
constexpr OleColor vbHighlight = 0x8000000D;
constexpr OleColor vbHighlightText = 0x8000000E;
constexpr OleColor vbButtonFace = 0x8000000F;
constexpr OleColor vbButtonShadow = 0x80000010;
constexpr OleColor vbGrayText = 0x80000011;
constexpr OleColor vbButtonText = 0x80000012;
constexpr OleColor vbInactiveCaptionText = 0x80000013;
constexpr OleColor vb3DHighlight = 0x80000014;
constexpr OleColor vb3DDKShadow = 0x80000015;
constexpr OleColor vb3DLight = 0x80000016;
constexpr OleColor vbInfoText = 0x80000017;
constexpr OleColor vbInfoBackground = 0x80000018;

}  // namespace ui
