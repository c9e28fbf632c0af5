// FrmMvVentas: the article record into the current line (AsignaRSArtic).
#include <QCheckBox>
#include <QComboBox>
#include <vector>

#include "data/DB_Dll.h"
#include "lookup/maestros/Cotizaciones.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosLineas.h"
#include "voucher/form/ChequeosFamiliaStock.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"
#include "voucher/load/ChequeosArticulo.h"

namespace voucher {

using namespace calculo;

namespace {

// Hands back the raw Variant, so callers can still tell Null from empty text or zero; TextoDe
// turns Null into "" and loses that difference.
vb::Variant Valor(ado::Recordset& rs, const char* campo) { return rs.Fields(QString::fromLatin1(campo)).Value(); }
// A field's value as text (Null: ""), trimmed or not.
QString TextoDe(ado::Recordset& rs, const char* campo) { return util::TextoCampo(util::ValorCampo(Valor(rs, campo))); }
QString Recortado(ado::Recordset& rs, const char* campo) { return vb::Trim(TextoDe(rs, campo)); }
// "-1" when the field is true (not Null, not empty, not zero), else "0".
QString Bandera(ado::Recordset& rs, const char* campo) {
  // Null, Empty and blank text are settled before CBool, which therefore sees a value with some
  // text in it. A field holding 1 gives "-1"; one holding 0, blank or Null gives "0".
  const vb::Variant v = Valor(rs, campo);
  if (v.IsNull() || v.IsEmpty()) return QStringLiteral("0");
  const QString t = vb::Trim(util::TextoCampo(v));
  if (t.isEmpty()) return QStringLiteral("0");
  return vb::CBool(v) ? QStringLiteral("-1") : QStringLiteral("0");
}
// A field read as a number; Null raises (invalid use of Null), as the number it must be.
double NumeroDe(ado::Recordset& rs, const char* campo) {
  const vb::Variant v = Valor(rs, campo);
  // Null stops the routine here instead of passing for zero, since a missing rate and a rate of 0
  // are treated differently in AsignaRSArtic.
  if (v.IsNull()) throw vb::VbError(94, QStringLiteral("Invalid use of Null"));
  return vb::CDbl(v);
}

}  // namespace

// Fills the article grid's current row from the article record, so the row must be set and Rs must
// stand on the article before the call. The work is a list of steps whose order matters: later
// ones read cells that earlier ones wrote (exempt flag, equivalence flag, quotation) and share
// Alic and Costo through the lambdas' reference captures.
void FrmMvVentas::AsignaRSArtic(ado::Recordset& Rs, const QString& CondIvaEmpresa) {
  ui::FlexGrid& g = *MSFlexGrid2;
  double Alic = 0;
  Money Costo;
  const auto& e = ModGlobal::Estado();
  std::vector<data::Paso> pasos = {
      [&] {
        // The VAT rate taken out of the cost.
        const vb::Variant tasa = Valor(Rs, "TasaIVA");
        // A stored rate of 0 means the general rate, and VAT condition "5" uses the general rate
        // whatever the article says. With 10.5 in the record, condition "1" gives 10.5 and
        // condition "5" the general rate. A Null rate is accepted under condition "5" and
        // otherwise raises error 94.
        if (!tasa.IsNull() && vb::CDbl(tasa) == 0) {
          Alic = Inicio.AlicIvaGeneral;
        } else if (vb::Trim(CondIvaEmpresa) == QLatin1String("5")) {
          Alic = Inicio.AlicIvaGeneral;
        } else {
          Alic = NumeroDe(Rs, "TasaIVA");
        }
        return true;
      },
      [&] {
        // Multiplying by 1 is the neutral coefficient, so nothing from the row's previous article
        // carries over.
        PoneCelda(g, A::AuxCoeficiente, QStringLiteral("1"));
        PoneCelda(g, A::AuxTipoCoeficiente, QStringLiteral("*"));
        return true;
      },
      [&] {
        PoneCelda(g, A::Impuestos, TextoDe(Rs, "Impuestos"));
        PoneCelda(g, A::AuxImporteITC, TextoDe(Rs, "iTc"));
        // Written before the law exemption check and the step that zeroes the VAT, which reads
        // this cell rather than the record.
        PoneCelda(g, A::AuxEsExento, Bandera(Rs, "Exento"));
        PoneCelda(g, A::CodProveedor, TextoDe(Rs, "CodigoArtProveedor"));
        return true;
      },
      [&] {
        ChequeosDeArticulo().AsignaIvaProformaEspecial(g.Row(), TextoDe(Rs, "Descripabrev"));
        ChequeosDeArticulo().ExentoPorLey(g.Row(), TextoDe(Rs, "procedencia"), vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA"))));
        return true;
      },
      [&] {
        PoneCelda(g, A::AuxPideSerie, Bandera(Rs, "UsaSerie"));
        PoneCelda(g, A::AuxPidelote, Bandera(Rs, "UsaLote"));
        // With automatic lots on, UsaLote no longer decides: the cell becomes "-1" unless
        // NO_CONTROLA_STOCK is true. A Null there leaves the "-1".
        if (Inicio.AsignacionAutomaticaDeLoteING) {
          PoneCelda(g, A::AuxPidelote, QStringLiteral("-1"));
          const vb::Variant nc = Valor(Rs, "NO_CONTROLA_STOCK");
          if (!nc.IsNull() && !nc.IsEmpty() && vb::CBool(nc)) PoneCelda(g, A::AuxPidelote, QStringLiteral("-0"));
        }
        PoneCelda(g, A::Auxesperecedero, Bandera(Rs, "Perecedero"));
        PoneCelda(g, A::AuxPideTalle, Bandera(Rs, "UsaTalle"));
        return true;
      },
      [&] {
        PoneCelda(g, A::AuxRubroArticulo, Recortado(Rs, "idRubro"));
        PoneCelda(g, A::AuxTipoArticulo, Recortado(Rs, "idTipo"));
        PoneCelda(g, A::AuxCuentaContable, Recortado(Rs, "CuentaContable"));
        PoneCelda(g, A::AuxCodigoBarra, Recortado(Rs, "codigobarra"));
        PoneCelda(g, A::AuxPideEquivalencia, Bandera(Rs, "PIDEEQUIVALENCIA"));
        return true;
      },
      [&] {
        // Depends on the flag written by the previous step. When it is not "-1", the row's unit is
        // left as it was.
        if (Celda(g, A::AuxPideEquivalencia) == QLatin1String("-1")) PoneCelda(g, A::UD, Recortado(Rs, "IdUnidad"));
        PoneCelda(g, A::AuxUnidadBulto, Recortado(Rs, "UMCB4"));
        return true;
      },
      [&] {
        // Orders are taken in the article's transport unit, when it has one (an article without
        // one keeps its own unit: an empty unit could never be saved); no equivalent unit is
        // asked in orders.
        if (FNTC() == QLatin1String("NP")) {
          const QString transporte = Recortado(Rs, "ud_tte");
          if (!transporte.isEmpty()) PoneCelda(g, A::UD, transporte);
          // Cleared after the unit step has used the flag: an order for an article that asks for
          // equivalence and has no transport unit still gets its IdUnidad.
          PoneCelda(g, A::AuxPideEquivalencia, QStringLiteral("0"));
        }
        return true;
      },
      [&] {
        PoneCelda(g, A::AuxPuntoMaximo, Texto(util::TextoANumero(Valor(Rs, "PuntoMaximo"))));
        PoneCelda(g, A::AuxPuntoPedido, Texto(util::TextoANumero(Valor(Rs, "PuntoPedido"))));
        // Copied from the row's own warehouse cell, not from the record.
        PoneCelda(g, A::AuxDepositoInicial, Celda(g, A::Deposito));
        PoneCelda(g, A::AuxIdFamilia, Recortado(Rs, "IdFamilia"));
        PoneCelda(g, A::EnComodato, Inicio.EsComodato ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
      },
      [&] {
        PoneCelda(g, A::Moneda, TextoDe(Rs, "Moneda"));
        // The default for an article in the voucher's currency; the quotation step further down
        // replaces it when needed, and the cost is multiplied by whatever is left here.
        PoneCelda(g, A::Cotizacion, QStringLiteral("1"));
        return true;
      },
      [&] {
        const vb::Variant exento = Valor(Rs, "Exento");
        // A Null Exento does not count as "not exempt", so VAT is taken out of the cost just when
        // the field is plainly false and the master's costs include VAT. At a rate of 21, a cost
        // of 121 becomes 100.
        const bool noExento = !exento.IsNull() && !exento.IsEmpty() && !vb::CBool(exento);
        if (noExento && Inicio.MaestroArticuloCostoConIVA) {
          Costo = clsTotales::ImporteSinAlicIva(vb::CCur(Valor(Rs, "Costo")), Alic);
        } else {
          const QString t = Recortado(Rs, "Costo");
          // A cost that does not read as a number raises an error rather than entering the row as
          // zero.
          if (!util::EsNumero(t)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
          Costo = util::TextoAImporte(t);
        }
        return true;
      },
      [&] {
        // Needed just for a voucher in currency 1 with an article in another currency; the rate is
        // the one for the voucher's date.
        if (vb::Trim(Comprobante.MonedaCpte) == QLatin1String("1") && util::TextoANumero(TextoDe(Rs, "Moneda")) != 1) {
          QString moneda = TextoDe(Rs, "Moneda"), fecha = TextoCampo(QStringLiteral("Fecha"));
          PoneCelda(g, A::Cotizacion, Texto(ModGlobal::ObtieneCotizacion(moneda, fecha)));
        }
        return true;
      },
      [&] {
        // Must follow both the cost and the quotation steps. A cost of 10 at a quotation of 1000
        // is stored as 10000; at 1 it stays 10.
        PoneCelda(g, A::AuxCosto, Texto(Costo * ImporteCelda(g, A::Cotizacion)));
        return true;
      },
      [&] {
        PoneCelda(g, A::Espesor, TextoDe(Rs, "Espesor"));
        PoneCelda(g, A::Ancho, TextoDe(Rs, "Ancho"));
        PoneCelda(g, A::SexoDefault, TextoDe(Rs, "SexoDefault"));
        PoneCelda(g, A::ColorDefault, TextoDe(Rs, "ColorDefault"));
        PoneCelda(g, A::AuxStockOferta, TextoDe(Rs, "stockoferta"));
        return true;
      },
      [&] {
        const QString base = FNTC();
        ChequeosFamiliaStock(Cpte()).ValidaFamilia(base, TextoCampo(QStringLiteral("CUENTA")));
        return true;
      },
      [&] {
        const QString codigo = vb::Trim(Celda(g, A::Codigo));
        // The query is skipped while rows are being recalculated, so a walk over the grid does not
        // run it once per row, and for the codes "*", "**" and "***".
        if (!Comprobante.RecalculandoLineas && ChkUltimosDiez && ChkUltimosDiez->isChecked() &&
            codigo != QLatin1String("*") && codigo != QLatin1String("**") && codigo != QLatin1String("***")) {
          data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
          // The recordset is a member that stays open after this step, so the previous article's
          // result is closed before it is reused.
          if (RsUltimosPrecios.State() == ado::adStateOpen) db.CierraRecordset(RsUltimosPrecios);
          // The ten latest lines of this article for the same account and voucher type, the type
          // being the last five characters of the combo's text.
          const QString sql =
              QStringLiteral("SELECT TOP 10 a.TC, a.IDCOMPROBANTE, a.FECHA, a.CUENTA, a.NOMBRE AS RAZON_SOCIAL, "
                             "b.IDUNIDAD, b.CANTIDAD, b.IMPORTE_S_IVA, b.AlicIVA FROM dbo.V_MV_Cpte a with(nolock) "
                             "INNER JOIN dbo.V_MV_CpteInsumos b with(nolock) ON a.TC = b.TC AND a.IDCOMPROBANTE = "
                             "b.IDCOMPROBANTE WHERE a.TC = ") +
              db.SQLValue(vb::Variant(vb::Trim(CmbTC->currentText().right(5)))) + QStringLiteral(" AND b.IDARTICULO = ") +
              db.SQLValue(vb::Variant(util::CodigoSQL(Celda(g, A::Codigo), 25))) + QStringLiteral(" AND a.CUENTA = ") +
              db.SQLValue(vb::Variant(vb::Trim(TextoCampo(QStringLiteral("CUENTA"))))) +
              QStringLiteral(" ORDER BY a.FECHA DESC");
          db.AbrirRecordset(sql, RsUltimosPrecios, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        }
        return true;
      },
      [&] {
        // Taken from the cell so that a change made by the earlier checks counts. Both "1" and
        // "-1" mean exempt; articles whose procedencia is "EXENTO LEY" keep their VAT cell here.
        const QString e19 = Celda(g, A::AuxEsExento);
        if (TextoDe(Rs, "procedencia").compare(QLatin1String("EXENTO LEY"), Qt::CaseInsensitive) != 0 &&
            (e19 == QLatin1String("1") || e19 == QLatin1String("-1")))
          PoneCelda(g, A::IVA, QStringLiteral("0"));
        return true;
      },
      [&] {
        // In the lumber yard an article with a bundle unit is entered in that unit, with IdUnidad
        // moved to UDP. This comes after the other steps that write UD, so the bundle unit
        // prevails; a recalculation skips the swap.
        if (!vb::Trim(Celda(g, A::AuxUnidadBulto)).isEmpty() && e.Maderera && !Comprobante.RecalculandoLineas) {
          PoneCelda(g, A::UDP, Recortado(Rs, "IdUnidad"));
          PoneCelda(g, A::UD, Recortado(Rs, "UMCB4"));
        }
        // Covers the rows the swap passed over, without replacing a UDP already filled.
        if (e.Maderera && vb::Trim(Celda(g, A::UDP)).isEmpty()) PoneCelda(g, A::UDP, Recortado(Rs, "IdUnidad"));
        return true;
      },
  };
  // The steps run here, while the locals they capture by reference are still alive; the list must
  // not outlive this call.
  ModGlobal::CorrerRutina(QStringLiteral("AsignaRSArtic"), pasos);
}

}  // namespace voucher
