// The family reposition proposal of the bulk insertion: after "&Proponer Familias" the operator
// picks one family (or all of them) among those with articles under their minimum in the
// voucher's deposit, and each such article gets as its quantity what the deposit sold on the
// voucher date plus its minimum (the seasonal one inside its range), less the stock on hand and
// what pending orders bring. The reposition information grid shows how each quantity came out.
// The grid's layout and each quantity are voucher/load's (MotorCarga::ArmaGrillaReposicion,
// MotorCarga::CantidadAReponer); the family dialog is the window's.
#include "data/DB_Dll.h"
#include "platform/ui/Operador.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmFiltroReposicion.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void FrmMvVentas::ArmaGrillaReposicion() { MotorCarga::ArmaGrillaReposicion(*MSFlexGrid5); }

bool PreguntasCargaVentana::FamiliasReposicion(CorridaReposicion& Corrida) {
  const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  if (!w_.frmFiltroReposicion) w_.frmFiltroReposicion = new FrmFiltroReposicion(&w_);
  FrmFiltroReposicion& d = *w_.frmFiltroReposicion;
  d.sql = Corrida.conMinimos ? MotorCarga::SentenciaMinimos(Corrida, false) : MotorCarga::SentenciaPuntoPedido(Corrida, true);
  d.sIndex = w_.Inicio.IndiceFamiliaReposicion;
  d.OK = false;
  d.CargarFamilias();
  ui::Operador::Actual().ShowModal(&d, QStringLiteral("FrmFiltroReposicion"));
  if (!Corrida.conMinimos) {
    // A deposit without minimums: the choice is asked for, but the lines stay those of the load
    // filter, each with quantity 0.
    if (!d.OK) return false;
    w_.Inicio.IndiceFamiliaReposicion = d.sIndex;
    return true;
  }
  w_.Inicio.IndiceFamiliaReposicion = d.sIndex;
  if (!d.OK) return false;
  Corrida.condicionFamilia.clear();
  if (!d.ReponerTodas)
    Corrida.condicionFamilia = QStringLiteral(" and IDFAMILIA like ") + db.SQLValue(d.FamiliaSeleccionada + QStringLiteral("%"));
  Corrida.reposicion = true;
  return true;
}

vb::Currency PreguntasCargaVentana::CantidadAReponer(const CorridaReposicion& Corrida, const QString& Articulo) {
  return MotorCarga::CantidadAReponer(Corrida.fecha, Corrida.deposito, Articulo, *w_.MSFlexGrid5);
}

}  // namespace voucher
