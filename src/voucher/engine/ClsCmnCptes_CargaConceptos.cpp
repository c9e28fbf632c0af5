// Loading a stored voucher: the other-concepts pass. The observation rows of type "OC" become
// rows of the other-concepts grid; a concept text that opens with the code of a postable account
// (bare, or between brackets as a mutual-aid item's) gets that account.
#include "data/DB_Dll.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/TotalesComun.h"

namespace voucher {

using carga::Pon;
using carga::T;
using carga::V;

namespace {

// A stored voucher reloaded for correction books each concept as its first save did: a concept
// whose text opens with an account code was booked on that account only when the row named it
// (and the reload gives it back); typed as free text, it went with the rest of the concepts. So
// the code is taken as the row's account only when the stored entry books that account; a voucher
// stored without an entry takes it as any load does.
// The accounts the stored entry of the voucher being loaded books (read once).
const QStringList& CuentasDelAsiento(CargaComprobante& c) {
  if (!c.cuentasDelAsiento) {
    QStringList cuentas;
    const ClaveComprobante clave = ClaveComprobante::DeTexto(c.SucNroLetra);
    const auto L = [](const QString& v) { return Db().SQLValue(vb::Variant(v)); };
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT DISTINCT CUENTA FROM MV_ASIENTOS with(nolock) WHERE TC = ") + L(vb::Trim(c.TC)) +
                            QStringLiteral(" AND SUCURSAL = ") + L(clave.Sucursal()) + QStringLiteral(" AND NUMERO = ") +
                            L(clave.Numero()) + QStringLiteral(" AND LETRA = ") + L(clave.Letra()),
                        rs);
    for (; rs.State() != ado::adStateClosed && !rs.Eof(); rs.MoveNext()) cuentas << T(rs, QStringLiteral("CUENTA"));
    Db().CierraRecordset(rs);
    c.cuentasDelAsiento = cuentas;
  }
  return *c.cuentasDelAsiento;
}

bool EnElAsiento(CargaComprobante& c, const QString& cuenta) {
  if (!c.esModificacion || c.Compras || c.EsCompra) return false;
  for (const QString& otra : CuentasDelAsiento(c)) {
    if (otra.compare(cuenta, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

bool ReservadoPorElAsiento(CargaComprobante& c, const QString& codigo) {
  if (!c.esModificacion || c.Compras || c.EsCompra) return false;
  return !CuentasDelAsiento(c).isEmpty() && !EnElAsiento(c, codigo);
}

}  // namespace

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
        if (imputable && !ReservadoPorElAsiento(c, codigo)) Pon(g, ColConceptos::Cuenta, codigo);
      });
      // The card plan's surcharge line ("Recargo") was booked on the surcharge account: reloaded
      // for correction, it is on that account again when its stored entry books it there.
      c.Op([&] {
        const QString cuenta = totales::CuentaRecargo();
        if (vb::Igual(vb::Trim(carga::Celda(g, ColConceptos::Detalle)), QStringLiteral("Recargo")) &&
            carga::Celda(g, ColConceptos::Cuenta).trimmed().isEmpty() && EnElAsiento(c, cuenta))
          Pon(g, ColConceptos::Cuenta, cuenta);
      });
    }
    c.Op([&] { rs.MoveNext(); });
  }
  c.Op([&] { g.SetRows(g.Rows() + 1); });
}

}  // namespace voucher
