#include "voucher/form/OrdenTabulacion.h"

#include <cmath>
#include <limits>

#include "platform/vb/Strings.h"

namespace voucher {

const std::array<const char*, kClavesTabulacion> kCamposTabulacion = {
    "Cpte",        "CUENTA",       "SUCURSALCUENTA", "SUCURSAL",    "NUMERO",     "LETRA",
    "AP_SUCURSAL", "AP_NUMERO",    "AP_LETRA",       "Fecha",       "IDCOND_CPRA_VTA", "PorcRecargo",
    "IdMotivoVta", "CLASEPR",      "Devoluciones",   "IDLISTA",     "NroComprobanteAsociado", "IDDEPOSITO",
    "IdVendedor",  "CodigoImputacion", "Servicios",  "Articulos",   "Otros",      "IdReparto"};

std::optional<std::int16_t> NumeroTabulacion(const QString& valor) {
  // The leading numeric part, as VB's Val reads it: blanks skipped, a sign, digits, one point.
  const QString t = vb::LTrim(valor);
  int i = 0;
  QString numero;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) numero += t[i++];
  bool punto = false;
  for (; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c.isDigit()) {
      numero += c;
    } else if (c == QLatin1Char('.') && !punto) {
      punto = true;
      numero += c;
    } else {
      break;
    }
  }
  bool ok = false;
  const double d = numero.toDouble(&ok);
  if (!ok) return std::int16_t{0};
  const double r = std::nearbyint(d);  // the default rounding mode: half to even
  if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max()) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

const std::vector<int>& OrdenColocacion() {
  static const std::vector<int> orden = [] {
    std::vector<int> o;
    for (int i = 0; i < kTabServicios; ++i) o.push_back(i);
    o.push_back(kTabReparto);
    o.push_back(kTabServicios);
    o.push_back(kTabArticulos);
    o.push_back(kTabOtros);
    return o;
  }();
  return orden;
}

void DefectosGrillas(std::array<std::int16_t, kClavesTabulacion>& numeros) {
  if (numeros[kTabServicios] == 0) numeros[kTabServicios] = 97;
  if (numeros[kTabArticulos] == 0) numeros[kTabArticulos] = 98;
  if (numeros[kTabOtros] == 0) numeros[kTabOtros] = 98;
}

int PrimeraPestana(const std::array<std::int16_t, kClavesTabulacion>& numeros, int actual) {
  const int s = numeros[kTabServicios], a = numeros[kTabArticulos], o = numeros[kTabOtros];
  if (s < a && s < o) return 0;
  if (a < s && a < o) return 1;
  if (o < s && o < a) return 2;
  return actual;
}

}  // namespace voucher
