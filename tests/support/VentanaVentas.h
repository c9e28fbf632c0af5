#pragma once
// The sales voucher window as its tests use it on a test database: the session opened on the
// base (the executable QX_CARGAVTA, the main database object, the user ADMINISTRADOR), and a
// window ready for line entry (company VAT condition 1, the sales system and its customers'
// view, one invoice type, the date 15/01/2024).
#include <memory>

#include "support/Base.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace qxtest {

void AbreSesionVentas(const BaseTemporal& base);
std::unique_ptr<voucher::FrmMvVentas> VentanaVentas();

}  // namespace qxtest
