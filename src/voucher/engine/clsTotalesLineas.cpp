// Line amounts: what one line of the tasks, articles or other-concepts grid amounts to, written
// back into the line's cells. Each step runs under the common error handling of the operation.
#include <functional>
#include <vector>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/engine/clsTotales.h"

namespace voucher {

using namespace totales;
using ModGlobal::kDecimalesConfigurados;
using ModGlobal::kDecimalesSinCambio;
using vb::Igual;
using vb::IgualSinBlancos;

namespace {

// Minutes of a task's time ("1:30" 90, "2" 120), rounded to a whole number, half to even.
double MinutosDeTiempo(const QString& tiempo) {
  const vb::Variant m = ModGlobal::HorasAMinutos(vb::Trim(tiempo), QStringLiteral("HHHH"), QStringLiteral("MM"), 1);
  return vb::RoundHalfEven(m.AsDouble());
}

}  // namespace

void clsTotales::TotalizaLineaTareas(ui::FlexGrid& g, std::int32_t Linea, const QString& Letra,
                                     const QString& IDTAREA, bool TotalFinal, bool EsExentoDeIvaServicios) {
  namespace C = ColTareas;
  double R = 0;
  Money P;
  vb::Variant exento;
  double M = 0;
  auto celda = [&](int c) { return Celda(g, Linea, c); };
  auto pon = [&](int c, const QString& t) { g.SetTextMatrix(Linea, c, t); };
  const std::vector<data::Paso> pasos = {
      [&] {
        R = Numero(celda(C::AuxTasaIVA));
        if (R == 0) R = gAlicIVA;
        return true;
      },
      [&] {
        if (TotalFinal) return true;
        P = Importe(celda(C::ImporteSinIVA));
        pon(C::ImporteSinIVA, TextoDinero(P));
        return true;
      },
      [&] {
        if (TotalFinal) return true;
        data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
        ado::Recordset rs;
        db.AbrirRecordset(QStringLiteral("SELECT * FROM V_TA_TAREAS  with(nolock)  WHERE IDTAREA = ") +
                              db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(IDTAREA)))),
                          rs);
        const bool hay = rs.State() != ado::adStateClosed && !rs.Eof();
        if (hay) exento = rs.Fields(QStringLiteral("Exento")).Value();
        db.CierraRecordset(rs);
        if (!hay) throw vb::VbError(3021, QStringLiteral("La tarea ") + vb::Trim(IDTAREA) + QStringLiteral(" no existe"));
        return true;
      },
      [&] {
        if (TotalFinal) return true;
        const bool esExenta = !exento.IsNull() && !exento.IsEmpty() && vb::CBool(exento);
        pon(C::AuxEsExento, esExenta ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
      },
      [&] {
        if (TotalFinal) return true;
        // A null Exento counts as exempt for the price shown.
        const bool exentaPrecio = exento.IsNull() || exento.IsEmpty() || vb::CBool(exento);
        const bool conIva = IgualSinBlancos(Letra, "B") && !exentaPrecio && !EsExentoDeIvaServicios;
        pon(C::Importe, Formatea(TextoDinero(conIva ? ImporteConIva(P, R) : P), kDecimalesConfigurados));
        return true;
      },
      [&] {
        M = MinutosDeTiempo(celda(C::Cantidad));
        return true;
      },
      [&] {
        const double total = (Importe(celda(C::Importe)) * Dinero(M)).ToDouble() / 60.0;
        pon(C::Total, Formatea(TextoDoble(total), kDecimalesConfigurados));
        return true;
      },
  };
  ModGlobal::CorrerRutina(QStringLiteral("TotalizaLineaTareas"), pasos);
}

void clsTotales::TotalizaLineaArticulos(ui::FlexGrid& g, std::int32_t Linea, QString& Letra, const QString&,
                                        bool TotalFinal, bool, bool EsExentoDeIvaArticulos, bool Redondear,
                                        const QString& TC, bool RobaIvaProforma) {
  namespace C = ColArticulos;
  const int D = Redondear ? kDecimalesConfigurados : kDecimalesSinCambio;
  const bool netoFinal = ajustes_.PreciosFinalesNeto;
  double A = 0;
  Money P;
  Money U;
  double Q = 0;
  bool E = false;
  auto celda = [&](int c) { return Celda(g, Linea, c); };
  auto pon = [&](int c, const QString& t) { g.SetTextMatrix(Linea, c, t); };
  auto letraBoC = [&] { return IgualSinBlancos(Letra, "B") || IgualSinBlancos(Letra, "C"); };
  // "Cant. Equiv" is empty on ordinary lines: empty or not a number reads 0 (not above 1).
  auto decimalesPorEquivalencia = [&](bool conRedondeo) {
    const bool tres = NumeroOCero(celda(C::CantEquiv)) > 1;
    return conRedondeo ? (tres ? 3 : D) : (!Redondear && tres ? 3 : D);
  };
  // 1. The line's rate.
  auto tasa = [&] {
    const double r = Numero(celda(C::IVA));
    if (r == 0) {
      const QString tc = vb::Trim(TC);
      const bool proforma = tc.compare(QLatin1String("FP"), Qt::CaseInsensitive) == 0 ||
                            tc.compare(QLatin1String("NCFP"), Qt::CaseInsensitive) == 0;
      A = proforma && !RobaIvaProforma ? 0 : gAlicIVA;
    } else {
      A = r;
    }
    if (IgualSinBlancos(Letra, "C")) A = 0;
    return true;
  };
  // 2. Final prices: every letter but B and C works as B.
  auto preciosFinales = [&] {
    if (ajustes_.PreciosFinales && !Igual(Letra, "B") && !IgualSinBlancos(Letra, "C")) Letra = QStringLiteral("B");
    return true;
  };
  // 4. Unit price without VAT.
  auto precioSinIva = [&] {
    P = Importe(celda(C::AuxPrecioSinIVA));
    if (!TotalFinal && IgualSinBlancos(Letra, "C") && Importe(celda(C::AuxPrecioConIVA)) != Money()) {
      P = Importe(celda(C::AuxPrecioConIVA));
      pon(C::AuxPrecioSinIVA, TextoDinero(P));
    }
    return true;
  };
  // 5. Unit discount.
  auto descuento = [&] {
    U = ImportePorcentajeDto(P, Numero(celda(C::PorcDto)));
    if (!TotalFinal) pon(C::AuxImporteDescuentoArticulo, TextoDinero(U));
    return true;
  };
  // 6. Quantity and exemption.
  auto cantidad = [&] {
    Q = Numero(celda(C::Cantidad));
    E = ValorNumerico(celda(C::AuxEsExento)) != 0;
    return true;
  };
  // 7. Unit price shown.
  auto precioMostrado = [&] {
    if (TotalFinal) return true;
    QString t;
    if (letraBoC() && !netoFinal) {
      if (E) {
        t = TextoDinero(P);
      } else if (EsExentoDeIvaArticulos) {
        t = Formatea(TextoDinero(P), D);
      } else if (vb::Trim(celda(C::AuxListaConIVA)) == QLatin1String("-1")) {
        t = Importe(celda(C::AuxPrecioConIVA)) > Money() ? celda(C::AuxPrecioConIVA)
                                                         : Formatea(TextoDinero(ImporteConIva(P, A)), D);
      } else {
        t = TextoDinero(ImporteConIva(P, A));
      }
    } else {
      t = TextoDinero(P);
    }
    pon(C::Importe, t);
    return true;
  };
  // 8. Writing precision.
  auto precision = [&] {
    if (TotalFinal || ModGlobal::Estado().Maderera) return true;
    const int dec = decimalesPorEquivalencia(false);
    pon(C::Importe, Formatea(celda(C::Importe), dec));
    if (!letraBoC() || netoFinal) pon(C::AuxPrecioSinIVA, Formatea(celda(C::AuxPrecioSinIVA), dec));
    return true;
  };
  // 9. Line total and discount.
  auto totalYDescuento = [&] {
    const Money mostrado = Importe(celda(C::Importe));
    if (letraBoC() && !EsExentoDeIvaArticulos && !netoFinal) {
      const Money L = ImporteConIva(Dinero(U.ToDouble() * Q), E ? 0 : A);
      pon(C::AuxImporteDescuentoArticulo, TextoDinero(L));
      if (U != Money()) {
        pon(C::Total, TextoDinero(Dinero(mostrado.ToDouble() * Q) - L));
      } else {
        pon(C::Total, TextoDoble(mostrado.ToDouble() * Q));
      }
    } else {
      pon(C::AuxImporteDescuentoArticulo, TextoDoble(U.ToDouble() * Q));
      pon(C::Total, TextoDoble(mostrado.ToDouble() * Q - U.ToDouble() * Q));
      const QString lista = celda(C::AuxListaConIVA);
      if (lista != QLatin1String("-1")) {
        pon(C::AuxPrecioConIVA, TextoDinero(ImporteConIva(P - U, Importe(celda(C::IVA)).ToDouble())));
        pon(C::AuxPrecioConIVA, TextoDinero(Importe(celda(C::AuxPrecioConIVA))));
      } else if (U > Money()) {
        pon(C::AuxPrecioConIVA, TextoDinero(ImporteConIva(P - U, NumeroEstricto(celda(C::IVA)))));
        pon(C::AuxPrecioConIVA, TextoDinero(Importe(celda(C::AuxPrecioConIVA))));
      }
    }
    return true;
  };
  // 10. Letter C keeps the price with VAT.
  auto letraC = [&] {
    if (!TotalFinal && IgualSinBlancos(Letra, "C")) pon(C::AuxPrecioConIVA, TextoDinero(P));
    return true;
  };
  // 11. Total with internal taxes and ITC, and the line's rounding. The column shows the amount
  // in the form of the line's price (column 17), formatted with D where that keeps its value.
  auto totalFinal = [&] {
    const Money total = Importe(celda(C::Total)) + Dinero(Importe(celda(C::Impuestos)).ToDouble() * Q) +
                        Dinero(Importe(celda(C::AuxImporteITC)).ToDouble() * Q);
    pon(C::TotalFinal, Formatea(TextoDinero(total), D));
    pon(C::TotalFinal, TextoImporteLinea(Importe(celda(C::TotalFinal)) + Importe(celda(C::AuxRedondeoLinea)), D));
    return true;
  };
  // 12. Final prices show the internal taxes and ITC inside the price.
  auto impuestosEnPrecio = [&] {
    if (!ajustes_.PreciosFinales) return true;
    const Money conImpuestos =
        Importe(celda(C::Importe)) + Importe(celda(C::Impuestos)) + Importe(celda(C::AuxImporteITC));
    pon(C::Importe, Formatea(TextoDinero(conImpuestos), decimalesPorEquivalencia(true)));
    return true;
  };
  // 13. Internal taxes of the line.
  auto impuestosInternos = [&] {
    pon(C::TotImpInt, TextoDinero(Importe(celda(C::Impuestos)) * Importe(celda(C::Cantidad))));
    pon(C::TotSinImpInt, TextoDinero(Importe(celda(C::TotalFinal)) - Importe(celda(C::TotImpInt))));
    return true;
  };
  // Each step is held by reference: the list builds no copy of any step.
  const std::vector<data::Paso> pasos = {
      std::ref(tasa),     std::ref(preciosFinales),  std::ref(precioSinIva),      std::ref(descuento),
      std::ref(cantidad), std::ref(precioMostrado),  std::ref(precision),         std::ref(totalYDescuento),
      std::ref(letraC),   std::ref(totalFinal),      std::ref(impuestosEnPrecio), std::ref(impuestosInternos),
  };
  ModGlobal::CorrerRutina(QStringLiteral("TotalizarLineaArticulos"), pasos);
}

void clsTotales::TotalizaLineaOtrosConceptos(ui::FlexGrid& g, std::int32_t Linea, const QString& Letra,
                                             bool TotalFinal, bool, bool ExentoIva) {
  namespace C = ColConceptos;
  if (TotalFinal) return;
  const double R = gAlicIVA;
  Money P;
  const std::vector<data::Paso> pasos = {
      [&] {
        P = Importe(Celda(g, Linea, C::ImporteSinIVA));
        g.SetTextMatrix(Linea, C::ImporteSinIVA, Formatea(TextoDinero(P), kDecimalesConfigurados));
        return true;
      },
      [&] {
        const bool sinIva =
            IgualSinBlancos(Letra, "C") || ExentoIva || Celda(g, Linea, C::AuxEsExento) == QLatin1String("-1");
        g.SetTextMatrix(Linea, C::Importe,
                        Formatea(TextoDinero(sinIva ? P : ImporteConIva(P, R)), kDecimalesConfigurados));
        return true;
      },
  };
  ModGlobal::CorrerRutina(QStringLiteral("TotalizaLineaOtrosConceptos"), pasos);
}

}  // namespace voucher
