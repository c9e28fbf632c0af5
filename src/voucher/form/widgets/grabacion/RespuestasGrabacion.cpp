// The window's answers to the save: what the save writes back to the sources and rows the voucher
// was made from (the window hands its other-concepts grid, the source kind its label shows and the
// header's account to the save's builders, voucher/save/EscrituraOrigenes.h; the sentences that
// must find their rows still pending go into the save's state), the counter delivery of a sale
// kept for the delivery run (the stock rows of what the customer took away at once, collected into
// the voucher's own script by the save's writer, voucher/save/EntregaMostrador.h) and the repair
// after the tax authority refused the voucher's number (the electronic books in step with the
// authority, the next number, and the offer to move a stored voucher that holds it). The electronic
// step is in RespuestasGrabacion_PasoElectronico.cpp, the numbering turn in
// FrmMvVentas_GrabarNumeracion.cpp.
#include <QLabel>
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
#include "voucher/engine/ast.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/servicios/ServiciosComprobante.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/form/widgets/grabacion/RespuestasGrabacion.h"
#include "voucher/save/EntregaMostrador.h"
#include "voucher/save/EscrituraOrigenes.h"

namespace voucher {

// ---- the write-backs to the sources

void RespuestasGrabacion::AplicaComprobantesOrigen(QStringList& ListaDeSentencias, const QString& TC,
                                                   const QString& SucNroLetra, const QHash<QString, vb::Currency>& importes) {
  origenes::AplicaComprobantesOrigen(ListaDeSentencias, w.Grabacion.Exigidas, *w.MSFlexGrid3,
                                     w.lblTC ? w.lblTC->text() : QString(), w.TextoCampo(QStringLiteral("CUENTA")), TC,
                                     SucNroLetra, importes);
}

QString RespuestasGrabacion::ScriptMutualesFacturadas(const QString& SucNroLetra) {
  return origenes::ScriptMutualesFacturadas(w.Grabacion.Exigidas, *w.MSFlexGrid3, SucNroLetra);
}

QString RespuestasGrabacion::ScriptBonosNC(const QString& SucNroLetra) {
  return origenes::ScriptBonosNC(w.Grabacion.Exigidas, *w.MSFlexGrid3, SucNroLetra);
}

QString RespuestasGrabacion::ScriptTareasFacturadas(const QString& SucNroLetra) {
  return origenes::ScriptTareasFacturadas(w.Grabacion.Exigidas, *w.MSFlexGrid3, SucNroLetra);
}

QString RespuestasGrabacion::ScriptAplicacionOT(const QString& SucNroLetra) {
  return origenes::ScriptAplicacionOT(w.Grabacion.Exigidas, *w.MSFlexGrid3, w.TextoCampo(QStringLiteral("CUENTA")),
                                      w.FNTC(), SucNroLetra);
}

void RespuestasGrabacion::GeneraAsientoMutuales(QStringList& ListaDeSentencias) {
  origenes::VoucherAsientoMutuales v;
  v.tipo = w.FNTC();
  v.fecha = w.TextoCampo(QStringLiteral("FECHA"));
  v.sucursal = w.TextoCampo(QStringLiteral("sucursal"));
  v.numero = w.TextoCampo(QStringLiteral("numero"));
  v.letra = w.TextoCampo(QStringLiteral("Letra"));
  v.motivo = w.TextoCampo(QStringLiteral("IDMOTIVOVTA"));
  v.vendedor = w.TextoCampo(QStringLiteral("IdVendedor"));
  v.total = w.Totales().mTotal;
  v.moneda = w.Grabacion.MonedaCodigo;
  v.cotizacion = w.Grabacion.Cotiza;
  origenes::GeneraAsientoMutuales(ListaDeSentencias, w.Grabacion, v);
}

// ---- the counter delivery and the refused number

bool RespuestasGrabacion::ActualizaEntregaMostrador(QStringList& ListaDeSentencias) {
  if (!w.MSFlexGrid2) return true;
  entrega::DatosEntregaMostrador d;
  d.TC = w.FNTC();
  d.IdComprobante = ClaveDelEncabezado(w).Texto();
  d.IdDeposito = w.TextoCampo(QStringLiteral("iddeposito"));
  d.IdMotivoStock = w.Inicio.MotivoStockDefault;
  d.Cuenta = vb::Trim(w.TextoCampo(QStringLiteral("CUENTA")));
  d.Fecha = w.TextoCampo(QStringLiteral("Fecha"));
  d.NumerosTomados = &w.Grabacion.NumerosTomados;
  if (!entrega::SentenciasEntregaMostrador(ModGlobal::Estado().DbDllPrincipal(), w.gCmnCpte(), *w.MSFlexGrid2, d,
                                           ListaDeSentencias)) {
    w.Comprobante.ErrorValidacion = true;
    return false;
  }
  return true;
}

void RespuestasGrabacion::CorrigeDuplicado() {
  const QString tc = w.FNTC();
  // Each step on its own: a failed one leaves what it touched as it was and the next one runs.
  data::IgnoraErrores([&] { ServiciosComprobante::Actual().ARCA().VerificaNumeracionFE(tc); });
  // The book's next number as the authority's numbering left it, unchecked: a stored voucher
  // holding it is the one offered below for renumbering (the checked number would move past it,
  // and the authority would refuse that one again).
  data::IgnoraErrores([&] {
    QString tipo = tc, sucursal = w.TextoCampo(QStringLiteral("SUCURSAL")), numero,
            letra = w.TextoCampo(QStringLiteral("LETRA"));
    bool modifica = false;
    const auto& sesion = ModGlobal::Estado();
    ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, false, sesion.FechaOperativaActual,
                                 sesion.UnidadNegocioActual, w.Comprobante.EsComprobanteElectronico);
    if (!vb::Trim(numero).isEmpty()) w.PoneCampo(QStringLiteral("NUMERO"), numero);
  });
  if (!vb::Igual(vb::Trim(tc), "FC") || !w.Comprobante.EsComprobanteElectronico) return;
  data::IgnoraErrores([&] {
    const ClaveComprobante clave = ClaveDelEncabezado(w);
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    const bool guardado = ModGlobal::BuscaRegistro(
        QStringLiteral("V_MV_CPTE"), clave.Texto(), QStringLiteral("IDCOMPROBANTE"), &w.Inicio.RsCabeceraCpte, 8,
        QStringLiteral("IDCOMPROBANTE = ") + db.SQLValue(clave.Texto()) + QStringLiteral(" AND IDCOMPLEMENTO = 0 AND TC = ") +
            db.SQLValue(util::CodigoSQL(vb::Trim(tc), 4)));
    if (guardado) w.RenumeraPorElectronica(tc, clave.Sucursal(), clave.Numero(), clave.Letra());
  });
}

}  // namespace voucher
