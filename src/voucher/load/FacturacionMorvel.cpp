// The order invoicing of the client firm Morvel. The customer's classification
// (MA_CUENTASADIC) and a forced voucher type choose what the loaded order becomes: split between
// an electronic invoice and a proforma by each line's presentation code (2), a proforma (4), an
// electronic invoice the operator completes (3). Each saved voucher is saved by the window's save
// command.
#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/FacturacionPedidos.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

namespace A = ColArticulos;
using vb::Igual;

// The pass a line is adjusted for.
enum class Pasada { FacturaPartida, ProformaPartida, SoloProforma, SoloFactura };

// The row keeps its code and stays in the grid. HayCantidadesPedido tests Cantidad, so a row
// zeroed here no longer counts as something to save, and the unit and equivalent cells go with it
// so that no amount is left behind.
void Cero(ui::FlexGrid& g, int fila) {
  for (int col : {A::Cantidad, A::AuxCantidadUD, A::CantEquiv}) g.SetTextMatrix(fila, col, QStringLiteral("0"));
}
// The exempt mark has to go with the zero rate. Alicuota writes the rate alone and leaves the mark
// as the order load set it.
void SinIva(ui::FlexGrid& g, int fila) {
  g.SetTextMatrix(fila, A::IVA, QStringLiteral("0"));
  g.SetTextMatrix(fila, A::AuxEsExento, QStringLiteral("1"));
}
void Alicuota(ui::FlexGrid& g, int fila, double tasa) { firmas::PoneNumero(g, fila, A::IVA, tasa); }

// The invoice's share of a B or B2 line: half of an even quantity (taken to its nearest whole
// number, half to even), the smaller half of an odd one, nothing of a single unit.
void PartirCantidad(ui::FlexGrid& g, int fila) {
  // A quantity of 4 gives 2, 5 gives 2 and 1 gives 0. The rounding decides the parity alone: 2.5
  // counts as the even 2, but the unrounded value is halved and the cell takes 1.25.
  const double q = firmas::Cantidad(g, fila, A::Cantidad);
  const double u = firmas::Cantidad(g, fila, A::AuxCantidadUD);
  const long long entero = static_cast<long long>(vb::RoundHalfEven(q));
  if (entero % 2 == 0) {
    firmas::PoneNumero(g, fila, A::Cantidad, q / 2);
    // A unit count of 1 or less is not halved but takes the new Cantidad, so this has to come
    // after that cell is written: quantity 6 with 1 unit ends as 3 and 3.
    if (u > 1) {
      firmas::PoneNumero(g, fila, A::AuxCantidadUD, u / 2);
    } else {
      g.SetTextMatrix(fila, A::AuxCantidadUD, g.TextMatrix(fila, A::Cantidad));
    }
  } else if (q - 1 == 0) {
    Cero(g, fila);
  } else {
    firmas::PoneNumero(g, fila, A::Cantidad, (q - 1) / 2);
    firmas::PoneNumero(g, fila, A::AuxCantidadUD, (u - 1) / 2);
  }
  firmas::CopiaEquivalente(g, fila);
}

// The rates of a proforma's line (the proforma pass of the split and the proforma method).
void AjusteProforma(ui::FlexGrid& g, int fila, const QString& codigo, double clas) {
  // Classification 2 takes the tax off B and B2, and 4 gives them 10.5 and 5.25; with another
  // classification they keep the rate they were loaded with. A2 and C do not depend on the
  // classification, and code A falls through unchanged.
  if (codigo == QLatin1String("A2")) {
    Alicuota(g, fila, 10.5);
  } else if (codigo == QLatin1String("B")) {
    if (clas == 2) SinIva(g, fila);
    if (clas == 4) Alicuota(g, fila, 10.5);
  } else if (codigo == QLatin1String("B2")) {
    if (clas == 2) SinIva(g, fila);
    if (clas == 4) Alicuota(g, fila, 5.25);
  } else if (codigo == QLatin1String("C")) {
    SinIva(g, fila);
  }
}

void AjustaLinea(ui::FlexGrid& g, int fila, Pasada pasada, double clas) {
  // The code is compared trimmed and in capitals, so "b2 " acts as B2. A row with another code, or
  // with none, leaves every pass as it was loaded.
  const QString codigo = vb::Trim(g.TextMatrix(fila, A::AuxPresentacion)).toUpper();
  const bool actua = codigo == QLatin1String("A") || codigo == QLatin1String("A2") || codigo == QLatin1String("B") ||
                     codigo == QLatin1String("B2") || codigo == QLatin1String("C");
  if (!actua) return;
  switch (pasada) {
    case Pasada::FacturaPartida:
      if (clas == 4) {
        Cero(g, fila);
      } else if (codigo == QLatin1String("A2")) {
        Alicuota(g, fila, 10.5);
      } else if (codigo == QLatin1String("B")) {
        PartirCantidad(g, fila);
      } else if (codigo == QLatin1String("B2")) {
        PartirCantidad(g, fila);
        Alicuota(g, fila, 10.5);
      } else if (codigo == QLatin1String("C")) {
        // C is the mirror of A: it leaves the invoice here and is left to the proforma pass, which
        // zeroes A instead.
        Cero(g, fila);
      }
      break;
    case Pasada::ProformaPartida:
      if (clas == 3) break;
      if (codigo == QLatin1String("A")) {
        Cero(g, fila);
      } else {
        AjusteProforma(g, fila, codigo, clas);
      }
      break;
    case Pasada::SoloProforma:
      AjusteProforma(g, fila, codigo, clas);
      break;
    case Pasada::SoloFactura:
      // With the invoice alone nothing is split, so quantities stay whole and no line is zeroed;
      // just these two rates change.
      if (codigo == QLatin1String("A2") || codigo == QLatin1String("B2")) Alicuota(g, fila, 10.5);
      break;
  }
}

bool RevisaPrecios() { return Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("analizaCambioPreciosNP"))), "SI"); }

}  // namespace

QString MotorCarga::ClasificacionCliente() {
  const QString cuenta = vb::Trim(preguntas_.TextoCampo(QStringLiteral("CUENTA")));
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  return vb::Trim(util::TextoCampo(db.DatosTabla(QStringLiteral("MA_CUENTASADIC"), cuenta, QStringLiteral("Clasificacion"),
                                                 QStringLiteral("Codigo"), vb::Variant(8), QString(), true)));
}

// A forced type wins over the classification, which is still handed on because the B and B2 rates
// of a proforma depend on it.
void MotorCarga::Morvel_AnalizaComprobante(const QString& CpteForzado) {
  const QString clasificacion = ClasificacionCliente();
  if (Igual(CpteForzado, "FP")) {
    Morvel_AnalizarArticulosSegunPresentacionFP(clasificacion);
    return;
  }
  if (Igual(CpteForzado, "FC")) {
    Morvel_AnalizarArticulosSegunPresentacionFC(clasificacion);
    return;
  }
  // Val reads the leading number, so an empty or purely alphabetic classification gives 0, matches
  // no branch and leaves the voucher as it is.
  const double clas = vb::Val(clasificacion);
  if (clas == 2) {
    Morvel_AnalizarArticulosSegunPresentacion(clasificacion);
  } else if (clas == 4) {
    preguntas_.SeleccionaTipo(QStringLiteral("FP"), false);
    Morvel_AnalizarArticulosSegunPresentacionFP(clasificacion);
    preguntas_.SeleccionaTipo(QStringLiteral("FP"), true);
  } else if (clas == 3) {
    // No run is started here: the type is selected and the rows are not adjusted.
    preguntas_.SeleccionaTipo(QStringLiteral("eFC"), true);
  }
}

namespace {

// The pass and the classification are captured by value, because the returned function is called
// long after this one has ended.
MotorCarga::PasadaFirma PasadaMorvel(const char* destino, Pasada pasada, const QString& clasificacion) {
  const double clas = vb::Val(clasificacion);
  return {QString::fromLatin1(destino), [pasada, clas](ui::FlexGrid& g, int fila) { AjustaLinea(g, fila, pasada, clas); }};
}

}  // namespace

void MotorCarga::Morvel_AnalizarArticulosSegunPresentacion(const QString& Clasificacion) {
  // The invoice pass goes first and the proforma second; the shared run treats the last of the
  // list as the one that closes it.
  CorridaPedidoFirma(QStringLiteral("AnalizarArticulosSegunPresentacion"),
                     {PasadaMorvel("eFC", Pasada::FacturaPartida, Clasificacion),
                      PasadaMorvel("FP", Pasada::ProformaPartida, Clasificacion)},
                     RevisaPrecios());
}

void MotorCarga::Morvel_AnalizarArticulosSegunPresentacionFP(const QString& Clasificacion) {
  CorridaPedidoFirma(QStringLiteral("AnalizarArticulosSegunPresentacionFP"),
                     {PasadaMorvel("FP", Pasada::SoloProforma, Clasificacion)}, RevisaPrecios());
}

void MotorCarga::Morvel_AnalizarArticulosSegunPresentacionFC(const QString& Clasificacion) {
  CorridaPedidoFirma(QStringLiteral("AnalizarArticulosSegunPresentacionFC"),
                     {PasadaMorvel("eFC", Pasada::SoloFactura, Clasificacion)}, RevisaPrecios());
}

}  // namespace voucher
