// The closing block of Totalizar: the total before perceptions, the IVA and gross-income
// perceptions from V_Ta_Percepcion, the final-prices split and the rounding of both perceptions.
#include <cmath>

#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Format.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/engine/clsTotalesTrabajo.h"

namespace voucher {

using namespace totales;

namespace {

// The perception row of a code (trimmed, in the stored code form); false when there is none.
bool LeePercepcion(const QString& codigo, ado::Recordset& rs) {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_Ta_Percepcion with(nolock) WHERE IdPercepcion = ") +
                        db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(codigo)))),
                    rs);
  return rs.State() != ado::adStateClosed && !rs.Eof();
}

vb::Variant Campo(ado::Recordset& rs, const char* nombre) {
  return util::ValorCampo(rs.Fields(QString::fromLatin1(nombre)));
}

double Abs(clsTotales::Money m) { return std::fabs(m.ToDouble()); }

}  // namespace

void clsTotales::CalculaTotalYPercepciones(Trabajo& t) {
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  const bool variasAlicuotas = (t.AlicIVA1 > 0 && t.AlicIVA2 > 0) || (t.AlicIVA3 > 0 && t.AlicIVA1 > 0) ||
                               (t.AlicIVA2 > 0 && t.AlicIVA3 > 0);
  mTotal = t.TotalIVA + t.IVARec + t.NetoGravado + t.NetoNoGravado + t.ImpuestoInterno + t.ImpuestoITC;
  const double r = gAlicIVA / 100.0;
  const Money impuestos = t.ImpuestoInterno + t.ImpuestoITC;
  auto divide = [&](Money total, double divisor) {
    const Money neto = Dinero(total.ToDouble() / divisor);
    t.RepuestosSinIVA = neto;
    t.Parcial = neto;
    t.NetoGravado = neto;
    t.TotalIVA = Dinero(neto.ToDouble() * (r + 1.0)) - neto;
    t.IVA1 = t.TotalIVA;
    t.NetoGravado1 = neto;
    return neto;
  };

  // IVA perception.
  if (!vb::Trim(t.args.IdPercIVA).isEmpty() && ModGlobal::EsAgenteRetGan()) {
    ado::Recordset rs;
    t.Paso([&] {
      const bool existe = LeePercepcion(t.args.IdPercIVA, rs);
      const double percepcion = existe ? util::TextoANumero(Campo(rs, "Percepcion")) : 0.0;
      if (existe && percepcion > 0 && vb::Trim(util::TextoCampo(Campo(rs, "CIVA_Excluir3"))) != QLatin1String("1")) {
        t.MinimoPercepcion = util::TextoAImporte(Campo(rs, "MinimoNoImponible"));
        t.PercepcionIVA +=
            Dinero((t.NetoGravado + impuestos - t.TotalRecargos).ToDouble() * percepcion / 100.0);
      }
      if (Abs(t.NetoGravado) > Abs(t.MinimoPercepcion)) {
        if (existe) {
          mPorcentajeRetIVA = Dinero(percepcion);
          if (ajustes_.PreciosFinales && !variasAlicuotas) {
            const double p = percepcion / 100.0;
            const Money total = Dinero(mTotal.ToDouble() - impuestos.ToDouble() * (1.0 + p));
            const Money neto = divide(total, 1.0 + p + r);
            t.PercepcionIVA = Dinero((neto + impuestos).ToDouble() * percepcion / 100.0);
          }
        }
      } else {
        t.PercepcionIVA = Money();
      }
      return true;
    });
    db.CierraRecordset(rs);
    if (t.abandonado) return;
  }

  // Gross-income perception.
  if (!vb::Trim(t.args.IDPercIB).isEmpty() && ModGlobal::EsAgenteRetPerc()) {
    ado::Recordset rs;
    t.Paso([&] {
      const bool existe = LeePercepcion(t.args.IDPercIB, rs);
      Money alicuota;
      if (existe) {
        const QString preset = ModGlobal::Estado().AlicuotaPercepcionIIBB;
        alicuota = !preset.isEmpty() ? util::TextoAImporte(preset) : util::TextoAImporte(Campo(rs, "Percepcion"));
        if (alicuota > Money()) {
          t.MinimoPercepcion = util::TextoAImporte(Campo(rs, "MinimoNoImponible"));
          t.PercepcionIBrutos += Dinero(((t.NetoGravado + impuestos - t.TotalRecargos) * alicuota).ToDouble() / 100.0);
        }
      }
      if (Abs(t.NetoGravado) > Abs(t.MinimoPercepcion)) {
        if (existe) {
          mPorcentajeRetIB = alicuota;
          if ((ajustes_.PreciosFinales || ajustes_.PreciosFinalesPerc) && !variasAlicuotas) {
            const double b = alicuota.ToDouble() / 100.0;
            const QString sucursal = vb::Format(vb::Variant(t.args.Sucursal), QStringLiteral("0000"));
            const QString rentas =
                vb::Format(vb::Variant(ModGlobal::Cfg(QStringLiteral("PuntoVentaRentas"))), QStringLiteral("0000"));
            if (sucursal != rentas) {
              if (alicuota > Money()) {
                const Money neto = divide(mTotal - impuestos, b + 1.0 + r);
                t.PercepcionIBrutos = Dinero((neto * alicuota).ToDouble() / 100.0);
              }
            } else if (!ajustes_.PreciosFinalesPerc && alicuota > Money()) {
              const Money total = mTotal - Dinero((b + 1.0) * impuestos.ToDouble());
              const Money neto = divide(total, b + 1.0 + r);
              t.PercepcionIBrutos = Dinero(((neto + impuestos) * alicuota).ToDouble() / 100.0);
            }
          }
        }
      } else {
        t.PercepcionIBrutos = Money();
      }
      return true;
    });
    db.CierraRecordset(rs);
    if (t.abandonado) return;
  }

  // Both perceptions rounded to the amount decimals.
  t.Paso([&] {
    t.PercepcionIBrutos = RedondeoImporte(t.PercepcionIBrutos);
    t.PercepcionIVA = RedondeoImporte(t.PercepcionIVA);
    return true;
  });
}

}  // namespace voucher
