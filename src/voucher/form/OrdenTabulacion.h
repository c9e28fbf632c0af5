#pragma once
// The header's tab order of the voucher window, chosen per installation by the configuration
// keys "Sec_" + a field name (group "DATOS"): one 16-bit number per key, a 1-based position in
// the window's tab order (0: the control stays where it is).
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace voucher {

// The keys in the order they are read (Sec_Cpte ... Sec_IdReparto).
inline constexpr int kClavesTabulacion = 24;
extern const std::array<const char*, kClavesTabulacion> kCamposTabulacion;  // without "Sec_"
// Indexes of the three grids' numbers among the keys.
inline constexpr int kTabServicios = 20, kTabArticulos = 21, kTabOtros = 22, kTabReparto = 23;

// A key's value as its number: the leading numeric part of the text (none: 0), rounded half to
// even; nothing when it does not fit 16 bits (the number is then left as it was).
std::optional<std::int16_t> NumeroTabulacion(const QString& valor);

// The order in which the controls are placed (indexes into the keys): CmbTC, the header
// fields, then txtReparto, then the three grids.
const std::vector<int>& OrdenColocacion();

// Places `elemento` at the 0-based position in `orden` (a position past the end is the last
// place); the others keep their relative order.
template <class T>
void ColocaEnOrden(std::vector<T>& orden, const T& elemento, int posicion) {
  for (auto it = orden.begin(); it != orden.end(); ++it) {
    if (*it == elemento) {
      orden.erase(it);
      break;
    }
  }
  if (posicion < 0) posicion = 0;
  if (posicion > static_cast<int>(orden.size())) posicion = static_cast<int>(orden.size());
  orden.insert(orden.begin() + posicion, elemento);
}

// The grids' defaults after a placement: tasks 97, articles 98, other concepts 98 for a 0.
void DefectosGrillas(std::array<std::int16_t, kClavesTabulacion>& numeros);
// The line tab shown first: the grid whose number is strictly the smallest (0 tasks, 1
// articles, 2 other concepts); `actual` when none is.
int PrimeraPestana(const std::array<std::int16_t, kClavesTabulacion>& numeros, int actual);

}  // namespace voucher
