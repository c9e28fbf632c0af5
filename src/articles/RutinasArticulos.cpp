#include "articles/RutinasArticulos.h"

#include "platform/ado/sqlite/Routines.h"
#include "platform/util/Valores.h"

namespace articles {

void RegistraRutinasArticulos() {
  // Makes repeated calls harmless: an existing registration is kept.
  if (ado::sqlite::HasRoutine(QStringLiteral("TQ_OC_PENDIENTE"))) return;
  ado::sqlite::RegisterRoutine(
      QStringLiteral("TQ_OC_PENDIENTE"), [](ado::driver::DriverConnection& c, std::vector<ado::driver::Param>& params) {
        ado::driver::Param* articulo = ado::sqlite::FindParam(params, QStringLiteral("@IdArticulo"));
        ado::driver::Param* deposito = ado::sqlite::FindParam(params, QStringLiteral("@IdDeposito"));
        // Parameters not found by name are taken by position, article first and deposit second;
        // one that is absent altogether becomes an empty text.
        if (!articulo && !params.empty()) articulo = &params[0];
        if (!deposito && params.size() > 1) deposito = &params[1];
        // The order must follow the two question marks of the query: article, then deposit.
        std::vector<ado::driver::Param> args(2);
        args[0].value = vb::Variant(articulo ? util::TextoCampo(articulo->value) : QString());
        args[1].value = vb::Variant(deposito ? util::TextoCampo(deposito->value) : QString());
        // The second sum scales CANTIDADUD to the part to invoice: CANTIDAD 10, CANTIDADUD 120 and
        // CANTIDADAFACTURAR 4 give 48. The CASE avoids dividing by zero. An empty deposit matches
        // lines whose deposit is null or blank.
        return std::vector<ado::driver::ResultSet>{
            c.execute(QStringLiteral("SELECT I.IDUNIDAD AS IdUnidad, I.IDUNIDADBASE AS "
                                     "IdUnidadBase, "
                                     "SUM(COALESCE(I.CANTIDADAFACTURAR, I.CANTIDAD, 0)) "
                                     "AS SUMACANTIDAD, "
                                     "SUM(CASE WHEN COALESCE(I.CANTIDAD, 0) = 0 THEN 0 "
                                     "ELSE COALESCE(I.CANTIDADUD, I.CANTIDAD) * "
                                     "COALESCE(I.CANTIDADAFACTURAR, I.CANTIDAD) / "
                                     "I.CANTIDAD END) AS SUMACANTIDADud "
                                     "FROM C_MV_CPTE C JOIN C_MV_CPTEINSUMOS I ON I.TC = "
                                     "C.TC AND I.IDCOMPROBANTE = C.IDCOMPROBANTE "
                                     "AND I.CUENTA = C.CUENTA WHERE C.TC = 'OC' AND "
                                     "C.ANULADA = 0 AND COALESCE(C.FINALIZADO, 0) = 0 "
                                     "AND I.IDARTICULO = ? AND "
                                     "RTRIM(COALESCE(I.IDDEPOSITO, '')) = ? "
                                     "GROUP BY I.IDUNIDAD, I.IDUNIDADBASE ORDER BY "
                                     "I.IDUNIDAD, I.IDUNIDADBASE"),
                      &args)};
      });
}

}  // namespace articles
