#include "voucher/form/widgets/Pantallas.h"

#include "platform/ui/widgets/Pantallas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

void RegistraPantallas(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("FrmMvVentas"), QStringLiteral("La ventana de carga de comprobantes de ventas"), [] {
                         auto w = std::make_unique<FrmMvVentas>();
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace voucher
