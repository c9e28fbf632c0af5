#include "session/widgets/Pantallas.h"
#include "platform/ado/NativeErrors.h"

#include <QMessageBox>

#include "platform/ui/widgets/OperadorQt.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/util/Dialogos.h"
#include "session/Errores.h"
#include "session/widgets/FrmUnegocio.h"
#include "session/widgets/Frm_LoginV.h"

namespace session {

void RegistraPantallas(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("Frm_LoginV"), QStringLiteral("Cambio de usuario"), [] {
                         return std::unique_ptr<QWidget>(std::make_unique<Frm_LoginV>());
                       }});
  pantallas.Registrar({QStringLiteral("FrmUnegocio"),
                       QStringLiteral("Unidad de negocio, caja y punto de venta"), [] {
                         auto w = std::make_unique<FrmUnegocio>();
                         w->Form_Load();
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("MensajeError"),
                       QStringLiteral("El diálogo común de errores (Reintentar, Ignorar, Abortar)"), [] {
                         const util::ErrorLib error(
                             ado::native::kDuplicateKey,
                             QStringLiteral("Infracción de la restricción PRIMARY KEY: no se puede "
                                            "insertar una clave duplicada en el objeto MV_COMPROBANTES."),
                             QStringLiteral("DB_Dll"));
                         return std::unique_ptr<QWidget>(ui::OperadorQt::Caja(
                             ModGlobal::TextoMensajeError(error), ui::kBotonesError,
                             ModGlobal::TituloMensajeError(error, QStringLiteral("GrabaComprobante"))));
                       }});
}

}  // namespace session
