#include "data/widgets/Pantallas.h"

#include "data/SesionDatos.h"
#include "data/widgets/acceso/frmAcceso.h"
#include "data/widgets/frmReconectar.h"
#include "platform/ui/widgets/Pantallas.h"

namespace data {

void RegistraPantallas(ui::Pantallas& pantallas) {
  pantallas.Registrar({QStringLiteral("frmAcceso"),
                       QStringLiteral("Conexión: el diálogo de acceso a la base de datos"), [] {
                         acceso::DatosProducto producto;
                         producto.nombre = QStringLiteral("Carga de Comprobantes de Ventas");
                         auto w = std::make_unique<acceso::frmAcceso>(nullptr, producto);
                         // Filled as the start-up fills it: the session's database (by a name
                         // that does not change from run to run) and user.
                         ValoresConexion v;
                         v.CboPlataformaDB = kPlataformaSqlite;
                         v.TxtDbName = QStringLiteral("demo.sqlite");
                         v.TxtUserId = SesionDatos::Actual().UsuarioActual;
                         w->PonerValores(v);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("frmReconectar"),
                       QStringLiteral("Reconexión: intentos de volver a conectar con el servidor"), [] {
                         auto w = std::make_unique<frmReconectar>();
                         w->PonerMensaje(QStringLiteral("Intentando reconectar con el servidor... "
                                                        "(intento 3 de 10)"));
                         w->PonerProgreso(30);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace data
