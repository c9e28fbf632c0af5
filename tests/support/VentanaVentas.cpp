/*
 * Sets up the global sales session on a test base and builds a sales window with its first header
 * values; the session values stay in force after the call, and the caller owns the window.
 */
#include "support/VentanaVentas.h"
#include "support/ControlesVentana.h"

#include <QComboBox>

#include "data/DB_Dll.h"
#include "session/ModGlobal.h"

namespace qxtest {

void AbreSesionVentas(const BaseTemporal& base) {
  auto& e = ModGlobal::Estado();
  e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  base.AbrirEn(e.DbDllPrincipal());
  e.UsuarioActual = QStringLiteral("ADMINISTRADOR");
  e.DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
}

std::unique_ptr<voucher::FrmMvVentas> VentanaVentas() {
  auto w = std::make_unique<voucher::FrmMvVentas>();
  w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
  w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
  // One text carries both parts: the description, 30 blanks, then the code FC at its end.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
  w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/01/2024"));
  return w;
}

}  // namespace qxtest
