// FrmMvVentas: two steps the save asks of the window. The counter delivery of a sale kept for the
// delivery run: the stock rows of what the customer took away at once, collected into the
// voucher's own script by the save's writer (voucher/save/EntregaMostrador.h). And the repair
// after the tax authority refused the voucher's number: the electronic books in step with the
// authority, the next number, and the offer to move a stored voucher that holds it.
#include <QLineEdit>

#include "common/sql/Registros.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/save/EntregaMostrador.h"

namespace voucher {

bool FrmMvVentas::ActualizaEntregaMostrador(QStringList& ListaDeSentencias) {
  if (!MSFlexGrid2) return true;
  entrega::DatosEntregaMostrador d;
  d.TC = FNTC();
  d.IdComprobante = ClaveDelEncabezado(*this).Texto();
  d.IdDeposito = TextoCampo(QStringLiteral("iddeposito"));
  d.IdMotivoStock = Inicio.MotivoStockDefault;
  d.Cuenta = vb::Trim(TextoCampo(QStringLiteral("CUENTA")));
  d.Fecha = TextoCampo(QStringLiteral("Fecha"));
  d.NumerosTomados = &Grabacion.NumerosTomados;
  if (!entrega::SentenciasEntregaMostrador(ModGlobal::Estado().DbDllPrincipal(), gCmnCpte(), *MSFlexGrid2, d,
                                           ListaDeSentencias)) {
    Comprobante.ErrorValidacion = true;
    return false;
  }
  return true;
}

void FrmMvVentas::CorrigeDuplicado() {
  const QString tc = FNTC();
  // Each step on its own: a failed one leaves what it touched as it was and the next one runs.
  data::IgnoraErrores([&] { ServiciosComprobante::Actual().ARCA().VerificaNumeracionFE(tc); });
  data::IgnoraErrores([&] { AsignarNumeroComprobante(false); });
  if (!vb::Igual(vb::Trim(tc), "FC") || !Comprobante.EsComprobanteElectronico) return;
  data::IgnoraErrores([&] {
    const ClaveComprobante clave = ClaveDelEncabezado(*this);
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    const bool guardado = ModGlobal::BuscaRegistro(
        QStringLiteral("V_MV_CPTE"), clave.Texto(), QStringLiteral("IDCOMPROBANTE"), &RsCabeceraCpte, 8,
        QStringLiteral("IDCOMPROBANTE = ") + db.SQLValue(clave.Texto()) + QStringLiteral(" AND IDCOMPLEMENTO = 0 AND TC = ") +
            db.SQLValue(util::CodigoSQL(vb::Trim(tc), 4)));
    if (guardado) RenumeraPorElectronica(tc, clave.Sucursal(), clave.Numero(), clave.Letra());
  });
}

}  // namespace voucher
