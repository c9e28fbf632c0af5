// FrmMvVentas: several pending sources in one voucher. The load is voucher/load's (MotorCarga,
// CargaConsolidada.cpp): the operator ticks pending budgets, work orders or delivery notes of the
// customer, the engine copies every chosen source into the grids and lists the sources for the
// save, asking the window (PreguntasDeCarga) to lay the grids out afresh, show the sources' type,
// take the first source's header and work the loaded lines and the voucher's total out again.
// The window's part after it: the voucher may be saved.
#include "controls/widgets/UtilTql.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

// The keys of the sources of type `marca` ("RMS") the other-concepts grid lists for the save.
QStringList OrigenesJuntos(const ui::FlexGrid& conceptos, const QString& marca) {
  QStringList claves;
  for (int f = 1; f < conceptos.Rows(); ++f) {
    if (vb::Trim(conceptos.TextMatrix(f, ColConceptos::TipoOrigen)).compare(marca, Qt::CaseInsensitive) != 0) continue;
    for (const QString& c : conceptos.TextMatrix(f, ColConceptos::Detalle).split(QLatin1Char(','), Qt::SkipEmptyParts))
      claves << vb::Trim(c);
  }
  return claves;
}

}  // namespace

void ComandoCargaPendientes::PartePorHojas(const QString& TcOrigen) {
  ClsCmnCptes& cmn = w.gCmnCpte();
  cmn.NPP_Cliente.clear();
  cmn.NPP_IDCpte.clear();
  cmn.NPP_TC.clear();
  const QString tipo = w.FNTC();
  if (!vb::IgualAAlgunoSinEspacios(TcOrigen, {"RM"}) || !vb::IgualAAlgunoSinEspacios(tipo, {"FC", "FP"})) return;
  const QString letra = vb::Trim(w.TextoCampo(QStringLiteral("LETRA")));
  std::int16_t lineas = 0, usadas = 0;
  if (cmn.ValidaCantidadLineasCpte(tipo, letra, w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, lineas, usadas, 0, false)) return;
  if (lineas <= 0 || lineas == 9999) return;
  ui::FlexGrid& g = *w.MSFlexGrid2;
  const auto articulos = [&] {
    int n = 0;
    for (int f = 1; f < g.Rows(); ++f) n += vb::Trim(g.TextMatrix(f, ColArticulos::Codigo)).isEmpty() ? 0 : 1;
    return n;
  };
  const int otras = usadas - articulos();
  // The lines the notes owe nothing of any more (earlier invoices took them whole) are passed
  // over, as the load of one such note passes them over.
  for (int f = g.Rows() - 1; f >= 1; --f) {
    if (vb::Trim(g.TextMatrix(f, ColArticulos::Codigo)).isEmpty()) continue;
    if (util::TextoAImporte(g.TextMatrix(f, ColArticulos::Cantidad)) == vb::Currency() && g.Rows() > 2) g.RemoveItem(f);
  }
  const int n = articulos();
  const int porHoja = lineas - otras;
  if (porHoja <= 0) return;
  if (n > porHoja) {
    // One form's lines now; the save of this invoice goes on with the next one, loaded with the
    // rest of the same notes.
    int vistos = 0;
    for (int f = 1; f < g.Rows(); ++f) {
      if (vb::Trim(g.TextMatrix(f, ColArticulos::Codigo)).isEmpty()) continue;
      if (++vistos > porHoja) {
        g.RemoveItem(f);
        --f;
      }
    }
    cmn.NPP_Cliente = vb::Trim(w.TextoCampo(QStringLiteral("CUENTA")));
    cmn.NPP_IDCpte = OrigenesJuntos(*w.MSFlexGrid3, TcOrigen + QStringLiteral("S")).join(QLatin1Char(','));
    cmn.NPP_TC = TcOrigen + QStringLiteral("S");
    ClsCmnCptes::AvisaHojas(n, porHoja, lineas);
  }
  w.PreguntasDeCarga()->TotalizaComprobante();
}

void ComandoCargaPendientes::SeleccionaPendientes(const QString& Filtro, const QString& TcOrigen) {
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  if (!MotorCarga(w.Cpte(), *preguntas).SeleccionaPendientes(Filtro, TcOrigen)) return;
  PartePorHojas(TcOrigen);
  w.UtilTql1->SetGrabarEnabled(true);
  // The sources copied in are kept against a crash, as the load of one source keeps them.
  ServiciosAutoguardado::Actual().GuardaAutosave(w, *w.MSFlexGrid2, false);
}

void ComandoCargaPendientes::CargaPendientesElegidos(const QStringList& valores, const QString& TcOrigen) {
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  MotorCarga(w.Cpte(), *preguntas).CargaPendientesElegidos(valores, TcOrigen);
  if (!valores.isEmpty()) PartePorHojas(TcOrigen);
  // 10. The voucher may be saved.
  w.UtilTql1->SetGrabarEnabled(true);
}

}  // namespace voucher
