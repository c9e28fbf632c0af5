#pragma once
// Exchange rates of the five currencies, and the currency list of the main window.
#include <QString>

#include "platform/vb/Currency.h"

namespace maestros {

// A drop-down list as the currency list fills it (the main window's combo box; see
// lookup/widgets/ListaCombo.h for the one over a QComboBox).
class ListaDesplegable {
 public:
  virtual ~ListaDesplegable() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual void Clear() = 0;
  virtual void AddItem(const QString& texto) = 0;
  virtual int ListCount() const = 0;
  virtual QString List(int indice) const = 0;
  virtual void SetListIndex(int indice) = 0;
  virtual void SetText(const QString& texto) = 0;
};

}  // namespace maestros

namespace ModGlobal {

// The rate of currency `Moneda` (trimmed in place; "" gives 1) at `Momento` (a date, or a date
// and time, as text; blank: today, written back). The row recorded exactly at the moment gives
// its column of currencies 2-5 (any other code 1); else the last row before the moment gives the
// column of the code read as a number (1-5; any other 0); no row gives 1. Errors are ignored
// and never shown: a rate that cannot be read is 0.
vb::Currency ObtieneCotizacion(QString& Moneda, QString& Momento);

// Fills the currency list from TA_MONEDAS (descriptions trimmed and in capitals, in order of
// code; the first one chosen) when the company works with several currencies
// ("UsaMultilesMonedas"); otherwise the list stays empty and hidden. A failing query raises.
void CargaMonedas(maestros::ListaDesplegable& Lista);

}  // namespace ModGlobal
