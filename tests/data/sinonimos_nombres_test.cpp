// The names the synonym rewrite looks for are found wherever the text holds them: at its start
// and end, in any letter case, beside other names and other "_", so that no statement that
// names one is left without its rewrite.
#include <gtest/gtest.h>

#include "data/Sinonimos.h"

namespace {

TEST(SinonimosNombres, EveryNameIsFoundWhereverItStands) {
  struct Caso {
    const char* nombre;
    QString entrada;
    QString salida;
  };
  const std::vector<Caso> casos = {
      {"the marker first", "@admin_T", "T"},
      {"the marker last", "SELECT 1 FROM T @ADMIN_", "SELECT 1 FROM T "},
      {"the marker after other _", "SELECT A_B, C_@Admin_D FROM X_Y", "SELECT A_B, C_D FROM X_Y"},
      {"accounts after a _", "SELECT X_A FROM (ma_cuentas T", "SELECT X_A FROM (SS_MA_CUENTAS T"},
      {"deposits, any case", "SELECT * FROM v_Ta_DePoSiTo D", "SELECT * FROM SS_V_TA_DEPOSITO D"},
      {"families beside cash boxes", "SELECT * FROM V_TA_FAMILIAS F, V_TA_CAJAS C",
       "SELECT * FROM SS_V_TA_FAMILIAS F, SS_V_TA_CAJAS C"},
      {"the daily book's accounts", "SELECT ac_cuentasdiario.x FROM ac_cuentasdiario T",
       "SELECT SS_AC_CUENTASDIARIO.x FROM SS_AC_CUENTASDIARIO T"},
      {"no name: as it was", "SELECT ID_ARTICULO, MA_CUENTA_X FROM V_TA_DEPOSIT_",
       "SELECT ID_ARTICULO, MA_CUENTA_X FROM V_TA_DEPOSIT_"},
      {"only a _", "_", "_"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(data::SS_TSinonimos(c.entrada, false, true), c.salida);
  }
}

}  // namespace
