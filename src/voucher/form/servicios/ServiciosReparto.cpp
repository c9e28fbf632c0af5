/*
 * Checks a driver's code against its stored width, and answers for the delivery dialog while none
 * is installed, so that the save goes on with its defaults.
 */
#include "voucher/form/servicios/ServiciosReparto.h"

#include "platform/vb/Ranura.h"

namespace voucher {

QString ChoferDemasiadoLargo(const QString& chofer) {
  // Blanks at the ends do not count: " 1234 " trims to 4 and fits, while "12345" gives the message
  // with 4, the code and 5.
  if (chofer.trimmed().size() <= kAnchoCodigoChofer) return QString();
  return QStringLiteral("El código del Chofer Asignado admite hasta %1 caracteres: \"%2\" tiene %3.")
      .arg(kAnchoCodigoChofer)
      .arg(chofer.trimmed())
      .arg(chofer.trimmed().size());
}

CajasReparto ServiciosReparto::Cajas() { return {}; }
bool ServiciosReparto::Mostrar(CajasReparto&) { return true; }
void ServiciosReparto::Descarga() {}
void ServiciosReparto::MuestraSinEsperar() {}

ServiciosReparto& ServiciosReparto::Actual() { return vb::Ranura<ServiciosReparto>::La().Actual(); }

ServiciosReparto* ServiciosReparto::Instalar(ServiciosReparto* servicios) {
  return vb::Ranura<ServiciosReparto>::La().Instalar(servicios);
}

}  // namespace voucher
