#include "einvoice/widgets/Pantallas.h"

#include <QPushButton>
#include <memory>

#include "einvoice/widgets/FrmDisplayFacturacionElectronica.h"
#include "platform/ui/widgets/Pantallas.h"

namespace einvoice {

void RegistraPantallas(ui::Pantallas& pantallas) {
  // An authorisation the service refused, as the operator is left to read it.
  pantallas.Registrar({QStringLiteral("FrmDisplayFacturacionElectronica"),
                       QStringLiteral("El avance de una autorizacion electronica que el servicio rechazo"), [] {
                         auto w = std::make_unique<FrmDisplayFacturacionElectronica>();
                         w->Form_Load();
                         for (const char* linea :
                              {"Creando Objecto WSAA", "Creando Objecto WSFEv1", "Obteniendo ticket de acceso",
                               "Conectando con el servicio WSFEv1", "Consultando ultimo comprobante autorizado",
                               "Solicitando CAE", "[10016] El numero o fecha del comprobante no se corresponde "
                                                  "con el proximo a autorizar."})
                           w->AgregaMensaje(QString::fromUtf8(linea));
                         w->cmdCerrar->show();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace einvoice
