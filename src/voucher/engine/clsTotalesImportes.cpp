// Amount helpers: an amount with or without VAT, its VAT and surcharge VAT, discounts, the share
// of the perceptions per line, a currency conversion and the total shown in the status bar.
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/engine/clsTotales.h"

namespace voucher {

using namespace totales;
using vb::Igual;
using vb::IgualSinBlancos;

clsTotales::Money clsTotales::ImporteConIva(Money Importe, double Alic) {
  return Importe + Dinero(Importe.ToDouble() * Alic / 100.0);
}

clsTotales::Money clsTotales::ImporteSinAlicIva(Money Importe, double Alic) {
  const double divisor = Alic / 100.0 + 1.0;
  if (divisor == 0) throw vb::VbError(11, QStringLiteral("Division by zero"));
  return Dinero(Importe.ToDouble() / divisor);
}

double clsTotales::ImporteIVA(Money Importe, double TasaIVA) const {
  return Importe.ToDouble() * (TasaIVA == 0 ? gAlicIVA : TasaIVA) / 100.0;
}

clsTotales::Money clsTotales::ImportePorcentajeDto(Money Importe, double PorcDto) {
  if (Importe == Money() || PorcDto == 0) return Money();
  return Dinero(Importe.ToDouble() * PorcDto / 100.0);
}

clsTotales::Money clsTotales::ImporteMenosPorcDto(Money Importe, double PorcDto) {
  if (Importe == Money() || PorcDto == 0) return Importe;
  return Importe - Dinero(Importe.ToDouble() * PorcDto / 100.0);
}

clsTotales::Money clsTotales::ImporteSinIvaSegunLetra(Money Importe, QString& Letra, bool Exento, bool ClienteExento,
                                                       double Alic) {
  if (IgualSinBlancos(Letra, "C")) return Importe;
  VerAlicIVA();
  const double R = Alic == 0 ? gAlicIVA : Alic;
  return PrecioConIvaSegunLetra(Letra, Exento, ClienteExento) ? ImporteSinAlicIva(Importe, R) : Importe;
}

bool clsTotales::PrecioConIvaSegunLetra(QString& Letra, bool Exento, bool ClienteExento) const {
  if (IgualSinBlancos(Letra, "C")) return false;
  if (ajustes_.PreciosFinales && !Igual(Letra, "B") && !Igual(Letra, "C")) Letra = QStringLiteral("B");
  return Igual(Letra, "B") && !(Exento || ajustes_.PreciosFinalesNeto || (ClienteExento && !ajustes_.PreciosFinales));
}

clsTotales::Money clsTotales::ImporteConIvaSegunLetra(Money Importe, const QString& Letra, bool, bool ClienteExentoIVA,
                                                       double Alic) const {
  const double R = Alic == 0 ? gAlicIVA : Alic;
  if (Igual(Letra, "B") && !ClienteExentoIVA) return ImporteConIva(Importe, R);
  return Importe;
}

clsTotales::Money clsTotales::ImporteIVAREC(Money Importe, Money AlicuotaIREC) {
  const QString condicion = condicionEnCurso_ ? *condicionEnCurso_
                                              : util::TextoCampo(FrmMvVTotales().Valor(PropTotales::pCondicionIVA));
  if (condicion != QLatin1String("2") && condicion != QLatin1String("6")) return Money();
  if (AlicuotaIREC > Money()) return Dinero((Importe * AlicuotaIREC).ToDouble() / 100.0);
  return Dinero(Importe.ToDouble() * gAlicIvaRec / 100.0);
}

clsTotales::Money clsTotales::ImporteProporcionalPercep(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2,
                                                        ui::FlexGrid* MSFlexGrid3) const {
  const Money S = mPercepcionIVA + mPercepcionOTRAS + mPercepcionIBrutos + mPercepcionGanancias + mRetencionGanancias;
  if (S == Money()) return Money();
  int cuenta = 0;
  auto contar = [&](ui::FlexGrid* g, int col) {
    if (!g) return;
    for (int f = 1; f < g->Rows(); ++f) {
      if (Importe(Celda(*g, f, col)) > Money()) ++cuenta;
    }
  };
  contar(MSFlexGrid1, ColTareas::Total);
  contar(MSFlexGrid2, ColArticulos::Total);
  contar(MSFlexGrid3, ColConceptos::Importe);
  if (cuenta == 0) return Money();
  return Dinero(S.ToDouble() / cuenta);
}

void clsTotales::EliminaRecargoTjt(ui::FlexGrid*) {
  // Every failure of this cleaning is ignored: the save goes on with the rows as they are.
  QString cuenta = QStringLiteral("43101");
  data::IgnoraErrores([&] { cuenta = CuentaRecargo(); });
  const std::shared_ptr<PuertoVentanaTotales> ventana = ServiciosTotales::Actual().ventana;
  ui::FlexGrid* g = ventana ? ventana->MSFlexGrid3() : nullptr;
  if (!g) return;
  for (int f = 1; f < g->Rows(); ++f) {
    data::IgnoraErrores([&] {
      if (vb::Trim(g->TextMatrix(f, ColConceptos::Cuenta)).compare(cuenta, Qt::CaseInsensitive) != 0) return;
      for (int c = 0; c < g->Cols(); ++c) g->SetTextMatrix(f, c, QString());
    });
  }
}

clsTotales::Money clsTotales::ImporteMoneda(Money Importe, bool& lHayError, const QString& Moneda) {
  Money cotizacion(-1);
  std::int32_t id = 0;
  QString fecha;
  return ImporteMoneda(Importe, lHayError, Moneda, cotizacion, id, fecha);
}

clsTotales::Money clsTotales::ImporteMoneda(Money Importe, bool& lHayError, const QString& Moneda, Money& Cotizacion,
                                            std::int32_t& IdCotizacion, QString& fecha) {
  if (vb::Trim(fecha).isEmpty()) fecha = vb::CStr(vb::Variant(ModGlobal::FechaServidor()));
  const bool local = vb::Trim(Moneda) == QLatin1String("1");
  if (local) Cotizacion = Money(1);
  if (!(Cotizacion == Money(-1) && !local)) return Importe * Cotizacion;
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM TA_COTIZACION  with(nolock)  WHERE FECHA_HORA = ") +
                        db.SQLValue(vb::Variant(fecha)) + QStringLiteral(" "),
                    rs);
  if (rs.State() == ado::adStateClosed || rs.Eof()) {
    db.CierraRecordset(rs);
    IdCotizacion = 0;
    const QString descripcion = util::TextoCampo(
        db.DatosTabla(QStringLiteral("TA_MONEDAS"), Moneda, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO")));
    ui::Operador::Actual().MsgBox(QStringLiteral("No se ha informado la cotizacion de ") + descripcion +
                                      QStringLiteral(", para el dia ") + fecha +
                                      QStringLiteral(" por favor carguelo y vuelvalo a intentar!!!"),
                                  ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
    lHayError = true;
    return Money();
  }
  Cotizacion = totales::Importe(util::TextoCampo(util::ValorCampo(rs.Fields(QStringLiteral("MONEDA") + Moneda))));
  if (Cotizacion == Money()) Cotizacion = Money(1);
  IdCotizacion = vb::CLng(util::ValorCampo(rs.Fields(QStringLiteral("id"))));
  db.CierraRecordset(rs);
  return Importe * Cotizacion;
}

void clsTotales::MuestraImporte(const QString& Importe, PanelesTotales* StatB, RotuloTotales* LblBlack,
                                const QString& neto) const {
  auto fmt = [](const QString& t) { return Formatea(t, ModGlobal::kDecimalesConfigurados); };
  if (StatB) {
    const int n = StatB->CantidadPaneles();
    const int panel = vb::Trim(neto).isEmpty() ? n : n - 1;
    if (panel >= 1) StatB->SetTexto(panel, fmt(Importe));
    for (int i = 1; i <= n; ++i) {
      const QString clave = StatB->Clave(i).toUpper();
      if (clave == QLatin1String("M3")) {
        StatB->SetTexto(i, QStringLiteral("M3: ") + fmt(TextoDinero(mTotalM3)));
      } else if (clave == QLatin1String("BL")) {
        StatB->SetTexto(i, QStringLiteral("BL: ") + fmt(TextoDinero(mTotalBL)));
      } else if (clave == QLatin1String("KG")) {
        StatB->SetTexto(i, QStringLiteral("KG: ") + fmt(TextoDinero(mTotalKG)));
      } else if (clave == QLatin1String("NETO")) {
        StatB->SetTexto(i, QStringLiteral("NETO: ") + fmt(neto));
      }
    }
    if (panel >= 1) StatB->SetTexto(panel, fmt(Importe));
  }
  if (LblBlack) {
    const vb::Variant r = ModGlobal::FmtMoneda(Importe, vb::Variant(2), 1);
    LblBlack->SetCaption(r.IsText() ? r.AsString() : vb::CStr(r));
  }
}

void clsTotales::ImporteFinalLetraC(Money& Importe, Money& PrecioConIVA, bool& TieneIVA, const QString& Letra,
                                    double Tasa, std::int16_t ClasePR, bool Exento, bool EsProveedores,
                                    const QString& TipoLista) const {
  if (!IgualSinBlancos(Letra, "C") || !IgualSinBlancos(TipoLista, "V") || ClasePR == 0 || Exento || EsProveedores)
    return;
  if (TieneIVA) {
    Importe = PrecioConIVA;
  } else {
    if (Tasa == 0) Tasa = Numero(ModGlobal::Cfg(QStringLiteral("PIVA")));
    Importe = ImporteConIva(Importe, Tasa);
  }
  PrecioConIVA = Importe;
  TieneIVA = true;
}

}  // namespace voucher
