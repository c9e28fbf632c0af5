// The configuration snapshot the load step of FrmMvVentas takes before the first voucher: the
// phases "Verificando estructura de datos..." and "Cargando parametros de ventas...", the
// database structure check, the operating date of a point-of-sale workstation and the company
// labels (the first phase and the rest of the snapshot are voucher/form/LecturaInicio.h's).
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>

#include "common/forms/widgets/EstiloFormulario.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "session/Rendimiento.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

using namespace inicio;
using vb::Igual;

namespace {

// The leading number of a key's text (0 when it starts with none).
int Numero(const QString& clave) { return static_cast<int>(vb::Val(Cfg(clave))); }

}  // namespace

// Returns false only when the operator chooses not to go on with an outdated database; the rest of
// the settings are then left unread. In every other case it fills the state and returns true.
bool ArranqueVentana::VerificaEstructuraDatos() {
  EstadoInicio& m = w.Inicio;
  MuestraEstadoCarga(QStringLiteral("Verificando estructura de datos..."));
  // The presence of this single column stands for the whole structure check.
  if (!Db().ExisteCampoDB(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("StockOferta"))) {
    ui::Operador& op = ui::Operador::Actual();
    const int r = op.MsgBox(QStringLiteral("Base de datos desactualizada, por favor comuniquese con el Administrador del "
                                           "sistema\n-Desea continuar"),
                            ui::vbCritical + ui::vbYesNo, QStringLiteral("ATENCION"));
    if (r == ui::vbNo) {
      // The return below is still needed after asking for the program's end, so that none of the
      // following settings are loaded.
      TerminaPrograma(kFinConfiguracion);
      return false;
    }
    op.MsgBox(QStringLiteral("Si continua probablemente no podra ver los precios, le recomendamos salir de esta opcion y "
                             "comunicarse con el Administrador del sistema, Informar: Falta el campo StockOferta"),
              ui::vbOKOnly, QCoreApplication::applicationName());
  }
  // Point-of-sale settings and the operating date of a point-of-sale workstation.
  m.HabilitaGrillaTPV = !Igual(Cfg(QStringLiteral("HabilitaGridTPV")), QStringLiteral("NO"));
  m.CodigoCigarrillo = vb::Trim(Cfg(QStringLiteral("Codigo_Cigarrillo")));
  // Emptied first, so a workstation whose mode is not P ends up without an operating date instead
  // of keeping an earlier one.
  ModGlobal::Estado().FechaOperativaActual.clear();
  // The mode is stored per computer under its upper-case name: a machine called "caja1" reads the
  // key "ModoTpv_CAJA1".
  const QString modo = vb::Trim(Cfg(QStringLiteral("ModoTpv_") + vb::UCase(vb::Trim(util::NombrePC()))));
  if (Igual(modo, QStringLiteral("P"))) {
    // With the daily setting the date is taken from the server without a question, as dd/MM/yyyy
    // text; otherwise the operator is asked for it.
    if (CfgSi(QStringLiteral("FechaOperativaDiaria")))
      ModGlobal::Estado().FechaOperativaActual = ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy"));
    else
      ModGlobal::Estado().FechaOperativaActual = ServiciosInicio::Actual().PideFechaOperativa(true);
  }
  m.UnegocioUsuario = ModGlobal::Estado().UnidadNegocioActual;
  forms::AsignaIconoFormulario(&w);
  m.VigenciaPresupuestos = Numero(QStringLiteral("VigenciaPresupuestos"));
  // Zero means "not set", so an empty text, a text without a leading number and an explicit 0 all
  // give 15, while "30 dias" gives 30. LenDescripcion below follows the same rule with 100.
  if (m.VigenciaPresupuestos == 0) m.VigenciaPresupuestos = 15;
  m.LenDescripcion = Numero(QStringLiteral("LenDescripcion"));
  if (m.LenDescripcion == 0) m.LenDescripcion = 100;
  // Company labels.
  w.LblEmpresa[0]->setText(Cfg(QStringLiteral("nombre")));
  // The separators are fixed, so an empty street or number still leaves its blank in the label.
  w.LblEmpresa[1]->setText(Cfg(QStringLiteral("calle")) + QLatin1Char(' ') + Cfg(QStringLiteral("numero")) + QLatin1Char(' ') +
                         Cfg(QStringLiteral("localidad")) + QStringLiteral("\nTel:") + Cfg(QStringLiteral("telefono")));
  w.LblEmpresa[2]->setText(QStringLiteral("Sistema de gestion comercial\nCarga de Comprobantes de Ventas"));
  return true;
}

void ArranqueVentana::ParametrosVentas() {
  // Copies the settings into the window's state, except for the EAN pair, which goes to the
  // session state and so is shared beyond this window. A setting changed later is not seen until
  // this runs again.
  EstadoInicio& m = w.Inicio;
  session::EstadoModGlobal& s = ModGlobal::Estado();
  MuestraEstadoCarga(QStringLiteral("Cargando parametros de ventas..."));
  m.MostrarStockEnConsultas = CfgSi(QStringLiteral("MostrarStockenConsultas"));
  s.TIPOEAN = Cfg(QStringLiteral("TIPOEAN"));
  s.DECIMALESEAN = vb::Trim(Cfg(QStringLiteral("DECIMALESEAN")));
  m.FacturacionPedidosMorvel = CfgSi(QStringLiteral("FacturacionPedidosMorvel"));
  m.FacturacionPedidosKelto = CfgSi(QStringLiteral("FacturacionPedidosKelto"));
  m.NPSinAprobar = CfgSi(QStringLiteral("NPSinAprobar"));
  m.FacturaNPPreparadasValidacion = vb::Variant(CfgSi(QStringLiteral("FacturaNPPreparadas")));
  m.DescargaStockxReparto = CfgSi(QStringLiteral("DescargaStockxReparto"));
  m.MaestroArticuloCostoConIVA = CfgSi(QStringLiteral("MaestroArticuloCostoConIVA"));
  m.RevalorizaRemitos = CfgSi(QStringLiteral("RevalorizaRemitos"));
  // The levels are numbered from 1, matching the keys Stk_Nivel1 to Stk_Nivel4; slot 0 is not
  // written here. An empty setting becomes the number 0, and any other value is kept as text
  // inside the variant.
  for (int i = 1; i <= 4; ++i) {
    const QString v = Cfg(QStringLiteral("Stk_Nivel") + QString::number(i));
    m.StkNivel[static_cast<size_t>(i)] = v.isEmpty() ? vb::Variant(0) : vb::Variant(v);
  }
  m.TransporteCombustibles = CfgSi(QStringLiteral("TRANSPORTECOMBUSTIBLES"));
  m.NoFacturaVencidos = CfgSi(QStringLiteral("NoFacturaVencidos"));
  m.MotivoStockDefault = vb::Trim(Cfg(QStringLiteral("MOTIVOSTOCKDEFAULT")));
  // The two cash-sale limits are parsed as amounts, not with Val as the whole-number settings are.
  m.TopeMPEfectivoCF = util::TextoAImporte(Cfg(QStringLiteral("TopeMPEfectivoCF")));
  m.TopeMPElectronicoCF = util::TextoAImporte(Cfg(QStringLiteral("TopeMPElectronicoCF")));
  m.AsignacionAutomaticaDeLoteING = CfgSi(QStringLiteral("AsignacionAutomaticaDeLoteING"));
  // VAT rates (none for a company of VAT condition 5 or 7).
  const int condicion = s.CondicionIvaEmpresaNum;
  // The company's VAT condition must already be in the session state. For 5 and 7 the configured
  // rates are not even read, so values left in PIVA or PIVAREC have no effect.
  if (condicion == 5 || condicion == 7) {
    m.AlicIvaGeneral = 0;
    m.AlicIvaRecargo = 0;
  } else {
    m.AlicIvaGeneral = util::TextoAImporte(Cfg(QStringLiteral("PIVA"))).ToDouble();
    m.AlicIvaRecargo = util::TextoAImporte(Cfg(QStringLiteral("PIVAREC"))).ToDouble();
  }
  // Unchecked first so that the box depends on the setting alone, whatever its state was before.
  w.ChkStockDeposito->setChecked(false);
  if (CfgSi(QStringLiteral("MuestraStockDeposito"))) w.ChkStockDeposito->setChecked(true);
  // Looked up for the current user, who must therefore be set before this runs.
  m.PuedeModificarLista = LecturasCabecera::PermisoModificaLista(s.UsuarioActual);
  m.TablasCuenta[2] = QStringLiteral("VT_Clientes");
}

}  // namespace voucher
