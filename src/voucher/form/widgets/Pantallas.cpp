#include "voucher/form/widgets/Pantallas.h"

#include "platform/ui/widgets/Pantallas.h"
#include <QLabel>

#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/frmStatusPeticionRentas.h"

namespace voucher {

void RegistraPantallas(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("FrmMvVentas"), QStringLiteral("La ventana de carga de comprobantes de ventas"), [] {
                         auto w = std::make_unique<FrmMvVentas>();
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("frmStatusPeticionRentas"),
                       QStringLiteral("La espera de la alicuota de IIBB del servicio de Rentas"), [] {
                         auto w = std::make_unique<frmStatusPeticionRentas>();
                         w->lblMensaje->setText(QStringLiteral("Solicitando Alicuota de IIBB"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace voucher
