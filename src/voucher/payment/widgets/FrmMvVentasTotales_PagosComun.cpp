/*
 * Converts payment amounts between text and vb::Currency, classifies a row's account code and
 * wraps the recordset and message calls that the payment tab repeats. The functions keep no state:
 * each passes its argument, with fixed options, to a shared helper, and RecargoDeMarca builds on
 * Importe.
 */
#include "voucher/payment/widgets/FrmMvVentasTotales_PagosComun.h"

#include "common/sql/Formatos.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "voucher/engine/ast.h"

namespace voucher::pagos {

vb::Currency Importe(const QString& texto) { return util::TextoAImporte(texto); }

QString Formateado(const vb::Currency& importe) {
  return vb::CStr(ModGlobal::FmtMoneda(importe.ToInvariantText(), vb::Variant(ModGlobal::kDecimalesConfigurados), 0));
}

QString Mostrado(const vb::Currency& importe) {
  return vb::CStr(ModGlobal::FmtMoneda(importe.ToInvariantText(), vb::Variant(2), 1));
}

QString TextoPlano(const vb::Currency& importe) { return vb::CStr(vb::Variant(importe)); }

QString TextoPunto(const vb::Currency& importe) { return Db().SQLValue(vb::Variant(importe), QStringLiteral("@")); }

vb::Currency RecargoDeMarca(const QString& observaciones) {
  const QString t = observaciones.trimmed();
  // Only a leading mark counts, after trimming: " @15 " hands "15" to Importe, while "10 @15"
  // gives 0.
  if (!t.startsWith(QLatin1Char('@'))) return vb::Currency();
  return Importe(t.mid(1));
}

bool EsEfectivoRetencion(const QString& codigo) {
  QString desc;
  // The call needs a variable for the description, but only the yes or no answer is used here.
  return ast::EsCuentaEfectivoRetencion(codigo.trimmed(), desc, QString());
}

bool EsTarjeta(const QString& codigo) {
  QString desc;
  return ast::EsCuentaTarjeta(codigo.trimmed(), desc, QString());
}

bool EsCheque(const QString& codigo) {
  QString desc;
  return ast::EsCuentaCheque(codigo.trimmed(), desc, QString());
}

bool EsBanco(const QString& codigo) {
  QString cuenta;
  QString desc;
  // This test takes an extra account argument, and both texts are dropped.
  return ast::EsCuentaBanco(codigo.trimmed(), cuenta, QString(), desc);
}

QString TextoDe(ado::Recordset& rs, const QString& campo) { return util::TextoCampo(rs.Fields(campo)).trimmed(); }

int Mensaje(const QString& texto, int estilo, const QString& titulo) {
  return ui::Operador::Actual().MsgBox(texto, estilo, titulo);
}

}  // namespace voucher::pagos
