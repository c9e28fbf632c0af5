#pragma once
// What the line-entry files of FrmMvVentas share: the error handling of the grids' routines, the
// focus colours of the cell editors and the quick entry boxes, and the missing-price warning.
#include <QLineEdit>
#include <QString>
#include <utility>

#include "platform/ui/Colores.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "session/ModGlobal.h"

namespace voucher::lineas {

// An OLE colour (0x00BBGGRR) as a style-sheet colour.
inline QString ColorCss(ui::OleColor c) {
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

constexpr ui::OleColor Rgb(int r, int g, int b) {
  return static_cast<ui::OleColor>(r) | (static_cast<ui::OleColor>(g) << 8) | (static_cast<ui::OleColor>(b) << 16);
}

// The focus colours of the configuration ("CFondo", "CLetra"): equal ones give a pale blue on
// black, a cyan background the same pale blue, a black background a pale cream.
inline std::pair<ui::OleColor, ui::OleColor> ColoresFoco() {
  constexpr ui::OleColor kBlanco = 0xFFFFFF;
  const QString fondoCfg = vb::Trim(ModGlobal::Cfg(QStringLiteral("CFondo")));
  const QString letraCfg = vb::Trim(ModGlobal::Cfg(QStringLiteral("CLetra")));
  ui::OleColor fondo = kBlanco, letra = 0;
  if (!fondoCfg.isEmpty()) fondo = static_cast<ui::OleColor>(util::TextoANumero(fondoCfg));
  if (!letraCfg.isEmpty()) letra = static_cast<ui::OleColor>(util::TextoANumero(letraCfg));
  if (fondo == letra) {
    fondo = Rgb(230, 243, 255);
    letra = 0;
  }
  if (fondo == 0xFFFF00) fondo = Rgb(230, 243, 255);
  if (fondo == 0) fondo = Rgb(255, 252, 229);
  return {fondo, letra};
}

inline void PintaEditor(QLineEdit* editor, ui::OleColor fondo, ui::OleColor letra) {
  editor->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(ColorCss(fondo), ColorCss(letra)));
}

// A quantity confirmed for an article line priced 0 warns the operator, unless the code is the one
// that asks for the price (`codPidePrecio`, "A" when empty) or a text line ("*", "**", "***").
inline void AvisaFaltaPrecio(const QString& codigo, const QString& codPidePrecio) {
  const QString c = vb::Trim(codigo);
  const QString pidePrecio = codPidePrecio.isEmpty() ? QStringLiteral("A") : codPidePrecio;
  if (c.compare(pidePrecio, Qt::CaseInsensitive) == 0 || c == QLatin1String("*") || c == QLatin1String("**") ||
      c == QLatin1String("***"))
    return;
  ui::Operador::Actual().MsgBox(QStringLiteral("FALTA INFORMAR EL PRECIO DEL ARTICULO..."), ui::vbCritical,
                                QStringLiteral("AVISO AL OPERADOR!"));
}

}  // namespace voucher::lineas
