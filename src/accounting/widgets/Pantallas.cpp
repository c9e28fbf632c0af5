#include "accounting/widgets/Pantallas.h"

#include <memory>

#include "accounting/ServiciosContables.h"
#include "accounting/widgets/FrmConfirmaCCosto.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/vb/Currency.h"

namespace accounting {

void RegistraPantallas(ui::Pantallas& pantallas) {
  // The split of a demo sale on the account that asks for confirmation, as the save shows it.
  pantallas.Registrar({QStringLiteral("FrmConfirmaCCosto"),
                       QStringLiteral("La distribucion en centros de costo de una venta de la empresa de demostracion"), [] {
                         auto w = std::make_unique<FrmConfirmaCCosto>();
                         w->CargarCcostos(QStringLiteral("4.1.3401"), vb::Currency(12100), QString(), QString());
                         w->PoneTitulo(QStringLiteral("FC 0001-00003401 A"));
                         w->ObtenerRestoImporte();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

void RegistraServiciosContables() {
  static ServiciosContables servicios(FabricaFrmConfirmaCCosto());
  voucher::ServiciosAsientos::Instalar(&servicios);
}

}  // namespace accounting
