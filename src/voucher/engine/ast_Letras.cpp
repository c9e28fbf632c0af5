// ast: the voucher letter and the operating-date window.
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Variant.h"
#include "session/FechaServidor.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/ast_Interno.h"

namespace ast {

using namespace interno;

QString LetraComprobante(const QString& condicionEmpresa, const QString& condicionCliente) {
  // Every step is plain arithmetic on the two texts but the server date, which supplies its own
  // fallback; the letter is always one of the three.
  if (vb::Val(condicionEmpresa) != 1.0) return QStringLiteral("C");
  const double cliente = vb::Val(condicionCliente);
  if (cliente == 1.0) return QStringLiteral("A");
  if (cliente == 5.0) {
    const QDateTime cambio(QDate(2021, 7, 1), QTime(0, 0));
    return ModGlobal::FechaServidor() >= cambio ? QStringLiteral("A") : QStringLiteral("B");
  }
  return QStringLiteral("B");
}

namespace {

class LetrasAst : public voucher::LetrasCarga {
 public:
  QString LetraComprobante(const QString& condicionEmpresa, const QString& condicionCliente) override {
    return ast::LetraComprobante(condicionEmpresa, condicionCliente);
  }
};

// The date of a bound, the zero date (30/12/1899) when the text is none; warns then.
QDateTime Limite(const QString& clave, const QString& aviso) {
  const QString valor = Cfg(clave);
  if (!vb::IsDate(vb::Variant(valor))) {
    ui::Operador::Actual().MsgBox(aviso, ui::vbCritical | ui::vbOKOnly, QStringLiteral("AVISO AL OPERADOR"));
    return vb::FromDateValue(vb::DateValue{});
  }
  return vb::FromDateValue(vb::CDate(vb::Variant(valor)));
}

}  // namespace

std::shared_ptr<voucher::LetrasCarga> LetrasDelModulo() { return std::make_shared<LetrasAst>(); }

bool EnFechaOperativa(const QDateTime& fecha) {
  const QDateTime desde =
      Limite(QStringLiteral("FECHAOPERDESDE"), QStringLiteral("Verifique la configuracion FECHA DESDE en Fechas Operativas Posibles"));
  const QDateTime hasta =
      Limite(QStringLiteral("FECHAOPERHASTA"), QStringLiteral("Verifique la configuracion FECHA HASTA en Fechas Operativas Posibles"));
  return desde <= fecha && fecha <= hasta;
}

}  // namespace ast
