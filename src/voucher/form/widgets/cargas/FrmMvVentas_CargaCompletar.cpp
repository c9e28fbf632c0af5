// FrmMvVentas: the completion of a voucher loaded from a source, after its lines were copied:
// the quantities of the chosen progress certificate, the source's delivery number, its header
// with the letter checked against the customer's VAT condition, the due date and the concept,
// the number fields (the voucher's own in the modes that edit a stored voucher, otherwise the
// applied voucher's), the source's type, the VAT exemptions, the header and detail enabled, and
// the price review of the loaded lines.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"

namespace voucher {

namespace {

namespace A = ColArticulos;
using vb::Igual;

// The stored form of an article code in the stock rows.
constexpr int kAnchoArticulo = 25;

// The letters a customer's VAT condition admits; empty when the condition is not checked.
QStringList LetrasAdmitidas(const QString& condicion) {
  if (condicion == QLatin1String("1") || condicion == QLatin1String("5")) return {"A", "C", "M"};
  if (condicion == QLatin1String("3") || condicion == QLatin1String("4")) return {"B", "C"};
  return {};
}

bool Verdadero(ado::Recordset& Rs, const char* campo) {
  const vb::Variant v = Rs.Fields(QString::fromLatin1(campo)).Value();
  return !v.IsNull() && !v.IsEmpty() && vb::CBool(v);
}

}  // namespace

void FrmMvVentas::CargaCompletar(CargaPendiente& carga) {
  const QString& TC = carga.TC;
  // 1. The progress certificate's quantities.
  if (!Comprobante.CertificadoAvance.isEmpty()) AplicaCantidadesCertificado(carga);
  // 2.
  Comprobante.CargandoLineas = false;
  // 3. The source's delivery.
  if (Comprobante.PideNroReparto && Cabecera.IdRepartoRM != 0) {
    Cabecera.IdReparto = Cabecera.IdRepartoRM;
    txtReparto->setText(QString::number(Cabecera.IdRepartoRM));
  }
  // 4. The source's header.
  ado::Recordset* Rs = carga.Origen.get();
  const bool hayOrigen = Rs && maestros::HayFila(*Rs);
  if (hayOrigen && vb::IgualAAlgunoSinBlancos(TC, {"RM", "NP", "OT", "FP", "PR", "FC"})) CompletaEncabezadoOrigen(carga, *Rs);
  // 5. The number fields.
  const QString& id = carga.IdComprobante;
  if (Inicio.EsModificacionPedidos || Inicio.EsModificacionRemitos || Inicio.EsModificacionPresupuestos) {
    PoneClaveEnEncabezado(*this, ClaveComprobante::DeTexto(id));
    for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) PoneCampo(QString::fromLatin1(campo), QString());
  } else {
    PoneClaveAplicadaEnEncabezado(*this, ClaveComprobante::DeTexto(id));
  }
  // 6. The source's type, which the save reads back.
  lblTC->setText(TC);
  // 7. The exemptions: a proforma made an invoice takes none of them.
  if (Igual(TC, "FP") && Igual(vb::Trim(FNTC()), "FC")) {
    ChkInsumosExentos->setChecked(false);
    ChkServiciosExentos->setChecked(false);
    ChkOtrosExentos->setChecked(false);
  } else if (hayOrigen) {
    ChkInsumosExentos->setChecked(Verdadero(*Rs, "ExentoIvaArticulos"));
    ChkServiciosExentos->setChecked(Verdadero(*Rs, "ExentoIvaServicios"));
    ChkOtrosExentos->setChecked(Verdadero(*Rs, "ExentoIvaotros"));
  }
  // 8.
  DetalleOn(true);
  // 9. The price review (an invoice as source keeps its prices).
  if (vb::IgualAAlgunoSinBlancos(TC, {"RM", "NP", "OT", "FP", "PR"})) RevisaPreciosOrigen(TC);
}

void FrmMvVentas::AplicaCantidadesCertificado(const CargaPendiente& carga) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ui::FlexGrid& g = *MSFlexGrid2;
  const QString complemento = QString::number(vb::Val(vb::Right(Comprobante.CertificadoAvance, 4)), 'f', 0);
  for (int r = 1; r <= g.Rows() - 1; ++r) {
    ui::DoEvents();
    g.SetRow(r);
    const QString codigo = util::CodigoSQL(g.TextMatrix(r, A::Codigo), kAnchoArticulo);
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT idarticulo, SUM(Cantidad) AS cantidad FROM v_mv_stock WHERE TC = ") +
                          db.SQLValue(vb::Variant(carga.TC)) + QStringLiteral(" AND idcomprobante = ") +
                          db.SQLValue(vb::Variant(carga.IdComprobante)) + QStringLiteral(" AND idcomplemento = ") +
                          complemento + QStringLiteral(" AND idarticulo = ") + db.SQLValue(vb::Variant(codigo)) +
                          QStringLiteral(" GROUP BY idarticulo"),
                      rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
    QString cantidad = QStringLiteral("0");
    if (maestros::HayFila(rs)) {
      cantidad = vb::CStr(vb::Variant(util::TextoANumero(maestros::Campo(rs, QStringLiteral("cantidad"))) * -1));
    }
    db.CierraRecordset(rs);
    g.SetTextMatrix(r, A::Cantidad, cantidad);
    g.SetTextMatrix(r, A::AuxCantidadUD, cantidad);
  }
}

void FrmMvVentas::CompletaEncabezadoOrigen(CargaPendiente& carga, ado::Recordset& Rs) {
  const QString& TC = carga.TC;
  AsignaDatosEncabezadoCpte(Rs);
  // A budget or order whose amounts the copy converted stays in the local currency.
  if (vb::IgualAAlgunoSinBlancos(TC, {"NP", "PR"}) && carga.MonedaConvertida) {
    carga.MonedaConvertida = false;
    Comprobante.MonedaCpte = QStringLiteral("1");
    Comprobante.CotizacionCpte = vb::Currency(1);
    if (CmbMoneda->isVisible() && CmbMoneda->count() > 0) CmbMoneda->setCurrentIndex(0);
    CmbMoneda->setEnabled(false);
  }
  // The letter the customer's VAT condition admits; any other gets the type's letter and number.
  if (!Comprobante.EsExportacionElectronica && !Comprobante.RecalculandoLineas) {
    const QStringList admitidas = LetrasAdmitidas(vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA"))));
    const QString letra = vb::UCase(vb::Trim(TextoCampo(QStringLiteral("LETRA"))));
    if (!admitidas.isEmpty() && !admitidas.contains(letra)) AsignarNumeroComprobante(false);
  }
  if (vb::Trim(TextoCampo(QStringLiteral("Vencimiento"))).isEmpty()) {
    PoneCampo(QStringLiteral("Vencimiento"), TextoCampo(QStringLiteral("Fecha")));
  }
  // The source's reference right behind the concept's text.
  PoneCampo(QStringLiteral("CONCEPTO"), vb::Trim(TextoCampo(QStringLiteral("CONCEPTO"))) + TC + QStringLiteral(" ") +
                                            maestros::Campo(Rs, QStringLiteral("idcomprobante")) + QStringLiteral(" (") +
                                            maestros::Campo(Rs, QStringLiteral("fecha")) + QStringLiteral(")"));
}

}  // namespace voucher
