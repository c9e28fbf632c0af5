// Loading a stored voucher: the task pass. Each stored task line becomes one row of the tasks
// grid; its time (minutes in Horas) is shown as hours and minutes.
#include "common/sql/Formatos.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"

namespace voucher {

using carga::Pon;
using carga::T;
using carga::V;

namespace {

// The number a text begins with, read with a point as decimal separator; 0 when none.
QString NumeroInicial(const QString& texto) { return carga::Texto(vb::Val(texto)); }

}  // namespace

void ClsCmnCptes::CargaTareas(CargaComprobante& c) {
  ado::Recordset& rs = c.tareas;
  ui::FlexGrid& g = *c.MSFlexGrid1;
  if (rs.State() == ado::adStateClosed || rs.Bof() || rs.Eof()) return;
  c.primeraFila = true;
  // An amount of the record, times the voucher's rate when converting, as FmtMoneda writes it.
  const auto importe = [&](const QString& campo) {
    if (!c.ConvertirMoneda) return carga::Fmt(carga::T(rs, campo));
    const vb::Currency v = carga::Importe(V(rs, campo)) * c.Tasa();
    return carga::Fmt(carga::Texto(v));
  };
  while (!rs.Eof()) {
    c.Op([&] {
      if (c.primeraFila) {
        c.primeraFila = false;
      } else {
        g.SetRows(g.Rows() + 1);
      }
    });
    c.Op([&] { Pon(g, ColTareas::Codigo, T(rs, QStringLiteral("IDTAREA"))); });
    c.Op([&] { Pon(g, ColTareas::CodigoOriginal, T(rs, QStringLiteral("IDTAREA"))); });
    c.Op([&] { Pon(g, ColTareas::Descripcion, T(rs, QStringLiteral("Descripcion"))); });
    c.Op([&] {
      std::int32_t horas = 0, minutos = 0;
      Pon(g, ColTareas::Cantidad,
          util::TextoCampo(ModGlobal::FmtHoras(vb::Variant(T(rs, QStringLiteral("Horas"))), horas, minutos, 0)));
    });
    c.Op([&] { Pon(g, ColTareas::Importe, importe(QStringLiteral("ValorHora"))); });
    c.Op([&] { Pon(g, ColTareas::ImporteSinIVA, importe(QStringLiteral("valorHora_S_Iva"))); });
    c.Op([&] { Pon(g, ColTareas::Total, importe(QStringLiteral("Total"))); });
    if (!c.Compras) {
      c.Op([&] { Pon(g, ColTareas::AuxObservAdic, T(rs, QStringLiteral("descripcionadicional"))); });
      c.Op([&] { Pon(g, ColTareas::AuxFechaInicio, T(rs, QStringLiteral("FechaEstInicio"))); });
      c.Op([&] { Pon(g, ColTareas::AuxFechaFin, T(rs, QStringLiteral("FechaEstFin"))); });
      c.Op([&] { Pon(g, ColTareas::AuxIdTecnico, T(rs, QStringLiteral("IdTecnico"))); });
      c.Op([&] { Pon(g, ColTareas::AuxFechaREALInicio, T(rs, QStringLiteral("FechaREALInicio"))); });
      c.Op([&] { Pon(g, ColTareas::AuxFechaREALFin, T(rs, QStringLiteral("FechaREALFin"))); });
      c.Op([&] { Pon(g, ColTareas::Prioridad, NumeroInicial(carga::TextoV(rs, QStringLiteral("Prioridad")))); });
      c.Op([&] { Pon(g, ColTareas::Usuario, NumeroInicial(carga::TextoV(rs, QStringLiteral("Usuario")))); });
      c.Op([&] { Pon(g, ColTareas::AuxFhPresentacion, carga::TextoV(rs, QStringLiteral("FHPRESENTACION"))); });
      c.Op([&] { Pon(g, ColTareas::AuxFhEmision, carga::TextoV(rs, QStringLiteral("FhEmision"))); });
      c.Op([&] { Pon(g, ColTareas::AuxNroExp, carga::TextoV(rs, QStringLiteral("NroExp"))); });
      c.Op([&] { Pon(g, ColTareas::AuxFhEntrega, carga::TextoV(rs, QStringLiteral("FhEntrega"))); });
    }
    c.Op([&] { rs.MoveNext(); });
  }
  c.Op([&] { g.SetRows(g.Rows() + 1); });
}

}  // namespace voucher
