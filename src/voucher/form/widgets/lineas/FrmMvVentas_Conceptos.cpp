// FrmMvVentas: the other-concept lines (free lines booked to an account: a charge, a fee, a
// withholding). The branches of CampoValida for the description, the amount without VAT and the
// amount cells (the rows' totals are the line calculation's, voucher/form/CalculoLinea.h).
#include <QCheckBox>
#include <QLineEdit>

#include "common/format/ListasGrillas.h"
#include "common/sql/Formatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/engine/ast.h"
#include "voucher/form/CalculoLinea.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"

namespace voucher {

namespace O = ColConceptos;

namespace {

// The account lookup puts two characters of code 255 before the account code and before its description.
const QChar kMarca(0xFF);
const QString kPar = QString(2, kMarca);

bool Tildado(const QCheckBox* c) { return c && c->checkState() == Qt::Checked; }

QString Formateado(const QString& texto) {
  return vb::CStr(ModGlobal::FmtMoneda(texto, ModGlobal::kDecimalesConfigurados));
}

}  // namespace

FrmMvVentas::FinRama RamasValidacion::RamaConceptoDetalle(LlamadaValidacion& v) {
  ui::FlexGrid& g = *w_.MSFlexGrid3;
  const int r = g.Row();
  if (v.ValorCampo.isEmpty()) {
    ModGlobal::BlanqueaFilaGrid(g, r, O::ImporteSinIVA);
    return FinRama::Normal;
  }
  if (v.ValorCampo.startsWith(kPar)) {
    // Without a second pair the account code stays as it was; the rest goes on.
    const qsizetype fin = v.ValorCampo.indexOf(kPar, 2);
    if (fin >= 2) g.SetTextMatrix(r, O::Cuenta, v.ValorCampo.mid(2, fin - 2));
    QString texto = v.ValorCampo;
    texto.replace(kMarca, QLatin1Char(' '));
    v.ValorCampo = vb::Trim(texto);
    g.SetTextMatrix(r, O::Detalle, v.ValorCampo);
    if (auto* caja = qobject_cast<QLineEdit*>(v.control)) caja->setText(v.ValorCampo);
  }
  const qsizetype blanco = v.ValorCampo.indexOf(QLatin1Char(' '));
  if (blanco > 0) {
    const QString cuenta = v.ValorCampo.left(blanco);
    const QString medio = vb::Trim(vb::CStr(maestros::Principal().DatosTabla(
        QStringLiteral("MA_CUENTAS"), cuenta, QStringLiteral("MedioDePago"), QStringLiteral("Codigo"), vb::Variant(8),
        QString(), true, false)));
    if (medio.compare(QLatin1String("RB"), Qt::CaseInsensitive) == 0 ||
        medio.compare(QLatin1String("RG"), Qt::CaseInsensitive) == 0 ||
        medio.compare(QLatin1String("RI"), Qt::CaseInsensitive) == 0) {
      g.SetTextMatrix(r, O::AuxEsExento, QStringLiteral("-1"));
      g.SetTextMatrix(r, O::TipoOrigen, medio);
    }
  }
  return FinRama::Normal;
}

FrmMvVentas::FinRama RamasValidacion::RamaConceptoSinIva(LlamadaValidacion& v) {
  ui::FlexGrid& g = *w_.MSFlexGrid3;
  const int r = g.Row();
  g.SetTextMatrix(r, O::ImporteSinIVA, v.ValorCampo);
  w_.Calculo().TotalizaFilaConcepto(v.CondicionIvaCliente);
  if (util::TextoANumero(v.ValorCampo) != 0 && vb::Trim(g.TextMatrix(r, O::Detalle)).isEmpty()) {
    g.SetTextMatrix(r, O::Detalle, QStringLiteral("..."));
  }
  return FinRama::Normal;
}

FrmMvVentas::FinRama RamasValidacion::RamaConceptoImporte(LlamadaValidacion& v) {
  if (w_.Comprobante.RecalculandoLineas) return FinRama::Normal;
  ui::FlexGrid& g = *w_.MSFlexGrid3;
  const int r = g.Row();
  g.SetTextMatrix(r, O::Importe, Formateado(v.ValorCampo));
  QString letra = w_.LetraLineas(v.CondicionIvaCliente);
  const vb::Currency sinIva =
      w_.Totales().ImporteSinIvaSegunLetra(util::TextoAImporte(v.ValorCampo), letra, false, Tildado(w_.ChkOtrosExentos), 0);
  g.SetTextMatrix(r, O::ImporteSinIVA, totales::TextoDinero(sinIva));
  w_.Calculo().TotalizaFilaConcepto(v.CondicionIvaCliente);
  if (util::TextoANumero(v.ValorCampo) != 0 && vb::Trim(g.TextMatrix(r, O::Detalle)).isEmpty()) {
    g.SetTextMatrix(r, O::Detalle, QStringLiteral("..."));
  }
  return FinRama::Normal;
}

}  // namespace voucher
