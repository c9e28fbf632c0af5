/*
 * Holds the save's do-nothing checkpoint and registers a C++ routine that answers
 * TQ_ComprobantesVencidos on SQLite. The routine reads its parameters, runs one query for overdue
 * debts and returns a single result set.
 */
#include "voucher/form/servicios/ServiciosGrabacion.h"

#include <QDate>
#include <vector>

#include "platform/ado/sqlite/Routines.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Ranura.h"
#include "platform/vb/Strings.h"

namespace voucher {

void ServiciosGrabacion::Punto(const QString&, QStringList&) {}

void RegistraRutinasGrabacion() {
  ado::sqlite::RegisterRoutine(
      QStringLiteral("TQ_ComprobantesVencidos"),
      [](ado::driver::DriverConnection& c, std::vector<ado::driver::Param>& params) {
        // Looks a parameter up by name and falls back to its position, where @TC is 0, @Cuenta 1
        // and @IdCond_Cpra_Vta 3. One found neither way reads as empty text.
        const auto texto = [&](int i, const char* nombre) {
          ado::driver::Param* p = ado::sqlite::FindParam(params, QString::fromLatin1(nombre));
          if (!p && static_cast<int>(params.size()) > i) p = &params[i];
          return p ? vb::RTrim(util::TextoCampo(p->value)) : QString();
        };
        std::vector<ado::driver::Param> args(3);
        args[0].value = vb::Variant(texto(1, "@Cuenta"));
        // Four blanks in front let SUBSTR(?, -4) return a full four characters: "12" becomes "
        // 12" and then "  12", which matches a right-aligned code. Without them "12" would stay
        // two characters long and miss it.
        args[1].value = vb::Variant(QStringLiteral("    ") + texto(3, "@IdCond_Cpra_Vta"));
        // Today comes from the program's clock, not from SQLite's, as text in the form julianday()
        // reads.
        args[2].value = vb::Variant(vb::Clock::Actual().Now().date().toString(QStringLiteral("yyyy-MM-dd")));
        // The three values follow the order of the question marks. The comparison is strict: a
        // debt of 1 March with 30 days falls due on 31 March and is listed from 1 April. A sale
        // condition that is not found counts as 0 days.
        return std::vector<ado::driver::ResultSet>{c.execute(
            QStringLiteral(
                "SELECT RTRIM(C.TC) AS TC, SUBSTR(C.IDCOMPROBANTE, 1, 4) AS Sucursal, SUBSTR(C.IDCOMPROBANTE, 5, 8) "
                "AS Numero, SUBSTR(C.IDCOMPROBANTE, 13, 1) AS Letra, C.IMPORTE AS Importe, C.SALDO AS Saldo "
                "FROM VE_CPTES_IMPAGOS C WHERE C.CUENTA = ? AND C.SALDO > 0 AND C.FECHA IS NOT NULL "
                "AND julianday(C.FECHA) + COALESCE((SELECT V.CANTIDADDIAS FROM V_TA_CPRA_VTA V WHERE "
                "V.IDCOND_CPRA_VTA = SUBSTR(?, -4)), 0) < julianday(?) ORDER BY C.FECHA, C.IDCOMPROBANTE"),
            &args)};
      });
}

ServiciosGrabacion& ServiciosGrabacion::Actual() { return vb::Ranura<ServiciosGrabacion>::La().Actual(); }

ServiciosGrabacion* ServiciosGrabacion::Instalar(ServiciosGrabacion* servicios) {
  return vb::Ranura<ServiciosGrabacion>::La().Instalar(servicios);
}

}  // namespace voucher
