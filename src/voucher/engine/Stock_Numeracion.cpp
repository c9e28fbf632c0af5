// The Stock module's number of a new internal stock voucher.
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/Stock.h"
#include "voucher/engine/ast.h"

namespace Stock {

// Builds the voucher key as branch, eight-digit number and letter: branch 0001, number 57 and
// letter X give 000100000057X. The steps run in order and share `numero` and `tomado`: ask for the
// next number, test whether the key exists, replace the number if it does, then join the parts.
QString AsignarNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Letra) {
  data::DB_Dll& db = maestros::Principal();
  QString resultado;
  QString numero;
  const QString tipo = db.SQLValue(util::CodigoSQL(TC, 4));
  bool tomado = false;
  const data::FinPasos fin = data::CorrerPasos(
      {[&] {
         // The book's next number, in its stock-voucher mode, for the user's business unit.
         QString tc = TC, sucursal = Sucursal, letra = QStringLiteral("*") + Letra;
         bool modifica = false;
         // The letter with the asterisk goes only to this call; the key is built from `Letra` as
         // received.
         ast::Obtener_Nro_Comprobante(tc, sucursal, numero, letra, modifica, false, QString(),
                                      ModGlobal::Estado().UnidadNegocioActual, true);
         // The padding fixes the number at eight digits, which the SUBSTRING positions and the
         // text MAX of the later step rely on.
         numero = QString::number(static_cast<qint64>(vb::Val(numero))).rightJustified(8, QLatin1Char('0'));
         return true;
       },
       [&] {
         ado::Recordset rs;
         maestros::Abrir(db,
                         QStringLiteral("SELECT TC, IDCOMPROBANTE FROM V_MV_STOCK with(nolock) WHERE TC = ") + tipo +
                             QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(Sucursal + numero + Letra),
                         rs);
         tomado = maestros::HayFila(rs);
         db.CierraRecordset(rs);
         return true;
       },
       [&] {
         // A free number is kept as it is; the highest stored key is looked up only when the
         // number is taken.
         if (!tomado) return true;
         ado::Recordset rs;
         // With a four-character branch the letter sits at position 13. Since the numbers have
         // equal width, the highest text is also the highest number.
         maestros::Abrir(db,
                         QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO FROM V_MV_STOCK with(nolock) WHERE TC = ") +
                             tipo + QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4) = ") + db.SQLValue(Sucursal) +
                             QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ") + db.SQLValue(Letra),
                         rs);
         const QString ultimo = maestros::HayFila(rs) ? vb::Trim(maestros::Campo(rs, QStringLiteral("ULTIMO"))) : QString();
         db.CierraRecordset(rs);
         // A last key of 000100000057X gives 00000058. With no earlier key the count starts at 1.
         numero = ultimo.isEmpty() ? QStringLiteral("00000001")
                                   : QString::number(static_cast<qint64>(vb::Val(voucher::ClaveComprobante::DeTexto(ultimo).Numero())) + 1)
                                         .rightJustified(8, QLatin1Char('0'));
         return true;
       },
       [&] {
         resultado = Sucursal + numero + Letra;
         return true;
       }},
      voucher::ManejadorDb(QStringLiteral("AsignarNumeroComprobante")));
  // An empty text tells the caller that the steps were abandoned and no number was assigned.
  return fin == data::FinPasos::Abandonados ? QString() : resultado;
}

}  // namespace Stock
