// Many article lines in one run: the articles the load filter dialog selects, or the daily
// reposition of the voucher's deposit. The run is voucher/load's (MotorCarga::InsertaArticulosFiltro,
// load/CargaFiltros.cpp); the window's commands start it, and the window answers the load filter
// dialog and the article-code check of each line.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/Pasos.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmFiltrosCarga.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void FrmMvVentas::TBPedidos_ButtonClick(ui::Button& Button) {
  // The toolbar's handling goes on past any failure: the loads report their own.
  data::IgnoraErrores([&] { SSTab1->setCurrentIndex(1); });
  const QString clave = Button.Key();
  if (clave.compare(QLatin1String("Reposicion"), Qt::CaseInsensitive) == 0) {
    data::IgnoraErrores([&] {
      Comprobante.CancelarCarga = false;
      ArmaGrillaReposicion();
    });
    data::IgnoraErrores([&] { InsertaArticulosFiltro(); });
  } else if (clave.compare(QLatin1String("TomaPedido"), Qt::CaseInsensitive) == 0) {
    QString where;
    data::IgnoraErrores([&] {
      FrmFiltrosCarga filtros(this);
      filtros.FiltroEspecial = true;
      filtros.lblEspecial->setText(QStringLiteral("IdForm Toma de Pedidos"));
      filtros.txtFields[4]->setProperty("Tag", QStringLiteral("V_MV_FORMPEDIDOS"));
      filtros.EspecialName = QStringLiteral("IdFormPedido");
      ui::Operador::Actual().ShowModal(&filtros, QStringLiteral("FrmFiltrosCarga"));
      where = filtros.Where;
    });
    if (!vb::Trim(where).isEmpty()) {
      data::IgnoraErrores([&] { TomaPedidos(where); });
      Comprobante.CargandoLineas = false;
    }
  }
}

void FrmMvVentas::MnuInsertar_Click() {
  if (TBPedidos) TBPedidos_ButtonClick(TBPedidos->Buttons(QStringLiteral("Reposicion")));
}

void FrmMvVentas::mnuFiltros_Click() {
  SSTab1->setCurrentIndex(1);
  Comprobante.CancelarCarga = false;
  ArmaGrillaReposicion();
  InsertaArticulosFiltro();
}

void FrmMvVentas::InsertaArticulosFiltro() {
  const std::unique_ptr<PreguntasCarga> preguntas = PreguntasDeCarga();
  if (MotorCarga(Cpte(), *preguntas).InsertaArticulosFiltro() && cmdAbrirInfoRep) cmdAbrirInfoRep->setVisible(true);
}

void PreguntasCargaVentana::PideFiltrosCarga(FiltrosCarga& Filtros) {
  FrmFiltrosCarga filtros(&w_);
  filtros.SinComodato = Filtros.sinComodato;
  filtros.FiltrosFamilias = true;
  filtros.ColumnaRubro = Filtros.columnaRubro;
  ui::Operador::Actual().ShowModal(&filtros, QStringLiteral("FrmFiltrosCarga"));
  Filtros.cancelar = filtros.Cancelar;
  if (filtros.Cancelar) return;
  Filtros.familias = filtros.FiltrosFamilias;
  Filtros.clausulas = filtros.Clausulas;
  Filtros.clausulasIdRubro = filtros.Clausulas;
  // The conditions again for a source that names its rubro IDRUBRO (the articles under their
  // minimum, should the family proposal take the run there).
  if (filtros.FiltrosFamilias && filtros.ColumnaRubro != QLatin1String("IdRubro")) {
    filtros.ColumnaRubro = QStringLiteral("IdRubro");
    filtros.ArmaWhere();
    Filtros.clausulasIdRubro = filtros.Clausulas;
  }
}

bool PreguntasCargaVentana::ValidaCodigoArticulo(int fila, const QString& codigo) {
  w_.MSFlexGrid2->MoverA(fila, ColArticulos::Codigo);
  w_.txtEdit2->setProperty("DataField", QStringLiteral("IDARTICULO"));
  w_.txtEdit2->setText(codigo);
  w_.Comprobante.CargandoLineas = true;
  w_.Comprobante.ErrorValidacion = false;
  w_.CampoValida(w_.txtEdit2);
  w_.Comprobante.CargandoLineas = false;
  return !w_.Comprobante.ErrorValidacion;
}

}  // namespace voucher
