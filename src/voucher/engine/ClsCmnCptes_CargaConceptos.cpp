// Loading a stored voucher: the other-concepts pass. The observation rows of type "OC" become
// rows of the other-concepts grid; a concept text that opens with the code of a postable account
// (bare, or between brackets as a mutual-aid item's) gets that account.
#include "data/DB_Dll.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ServiciosCarga.h"

namespace voucher {

using carga::Pon;
using carga::T;
using carga::V;

void ClsCmnCptes::CargaOtrosConceptos(CargaComprobante& c) {
  ado::Recordset& rs = c.observaciones;
  ui::FlexGrid& g = *c.MSFlexGrid3;
  if (rs.State() == ado::adStateClosed || rs.Bof() || rs.Eof()) return;
  c.primeraFila = true;
  const auto importe = [&](const QString& campo) {
    if (!c.ConvertirMoneda) return carga::Fmt(T(rs, campo));
    const vb::Currency v = carga::Importe(V(rs, campo)) * c.Tasa();
    return carga::Fmt(carga::Texto(v));
  };
  const bool tropa = c.Es(kEjecutableSoloReparto) && vb::Igual(c.TC, QStringLiteral("RM"));
  while (!rs.Eof()) {
    c.Op([&] {
      if (c.primeraFila) {
        c.primeraFila = false;
      } else {
        g.SetRows(g.Rows() + 1);
      }
    });
    if (!(tropa && c.Si([&] { return vb::Igual(T(rs, QStringLiteral("NroViaje")), QStringLiteral("TROPA")); }))) {
      c.Op([&] { Pon(g, ColConceptos::Detalle, T(rs, QStringLiteral("Observacion"))); });
      c.Op([&] { Pon(g, ColConceptos::Importe, importe(QStringLiteral("Importe"))); });
      // A stored voucher opened for correction keeps its line's amount before VAT as stored (a
      // mutual-aid item's carries four decimals), so that its VAT and total stay to the cent.
      c.Op([&] {
        Pon(g, ColConceptos::ImporteSinIVA,
            c.esModificacion && !c.ConvertirMoneda ? carga::Texto(carga::Importe(V(rs, QStringLiteral("Importe_S_IVA"))))
                                                   : importe(QStringLiteral("Importe_S_IVA")));
      });
      c.Op([&] {
        const QString d = vb::Trim(carga::Celda(g, ColConceptos::Detalle));
        const int k = d.indexOf(QLatin1Char(' ')) + 1;
        if (k <= 1) return;
        QString codigo = d.left(k - 1);
        // A mutual-aid item's line names its account between brackets: "(4.1.1.03) PAMI ...".
        if (codigo.size() > 2 && codigo.startsWith(QLatin1Char('(')) && codigo.endsWith(QLatin1Char(')')))
          codigo = codigo.mid(1, codigo.size() - 2);
        ado::Recordset cuenta;
        const bool existe = ServiciosCarga::Actual().Maestros().ExisteCuenta(codigo, cuenta, true, false);
        const bool imputable = existe && !carga::Raw(cuenta, QStringLiteral("Titulo")).IsNull() &&
                               !carga::Verdadero(carga::Raw(cuenta, QStringLiteral("Titulo")));
        Db().CierraRecordset(cuenta);
        if (imputable) Pon(g, ColConceptos::Cuenta, codigo);
      });
    }
    c.Op([&] { rs.MoveNext(); });
  }
  c.Op([&] { g.SetRows(g.Rows() + 1); });
}

}  // namespace voucher
