// Customers, suppliers and accounts by code, optional code, branch and tax document number.
#include "lookup/maestros/CuentasClientes.h"
#include "lookup/maestros/Maestros.h"
#include "platform/util/Valores.h"

using namespace maestrostest;

namespace {

class Cuentas : public Maestros {
 protected:
  void SetUp() override {
    Maestros::SetUp();
    QX_CON_BASE();
    Cuenta("C001", "CL", "30.71234567.1", "");
    Cuenta("C002", "CL", "20123456789", "OPC1");
    Cuenta("P001", "PR", "30-99999999-7", "");
    Cuenta("1.3.05", "", "", "");
    Cuenta("1.1.01", "", "", "CAJA");
    Cuenta("CAJA", "", "", "");
    Cuenta("O'NEIL", "CL", "", "");
    Ejecutar("INSERT INTO MA_CUENTASSUC (CODIGO, SUCURSAL, DESCRIPCION, IVA) VALUES ('C001', 1, 'SUCURSAL 1', '1')");
    ModGlobal::Estado().TituloClientes = "1.3";
  }
  void Cuenta(const QString& codigo, const QString& tipo, const QString& documento, const QString& opcional) {
    QString c = codigo;
    c.replace("'", "''");
    Ejecutar("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO, CODIGOOPCIONAL) VALUES ('" + c +
             "', 'CUENTA " + c + "', '" + tipo + "', '" + documento + "', '" + opcional + "')");
  }
};

TEST_P(Cuentas, ExisteCliPro) {
  QX_CON_BASE();
  struct Caso {
    const char* nombre;
    QString tabla, codigo;
    int sucursal;
    bool encontrado;
    QString codigoSale;
  } const casos[] = {
      {"customer by code", "VT_Clientes", " C001 ", 0, true, " C001 "},
      {"customer by optional code: the code is rewritten", "vt_clientes", "OPC1", 0, true, "C002"},
      {"a supplier is no customer", "VT_CLIENTES", "P001", 0, false, "P001"},
      {"supplier view", "VT_PROVEEDORES", "P001", 0, true, "P001"},
      {"branch", "VT_CLIENTES", "C001", 1, true, "C001"},
      {"a missing branch", "VT_CLIENTES", "C001", 2, false, "C001"},
      {"MA_CUENTASSUC searches the accounts", "MA_CUENTASSUC", "1.1.01", 0, true, "1.1.01"},
      {"account by optional code", "MA_CUENTAS", "CAJA", 0, true, "CAJA"},
      {"an apostrophe is a value", "VT_CLIENTES", "O'NEIL", 0, true, "O'NEIL"},
      {"a table the program does not search", "TA_USUARIOS", "C001", 0, false, "C001"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString codigo = c.codigo;
    ado::Recordset rs;
    EXPECT_EQ(ModGlobal::ExisteCliPro(c.tabla, codigo, &rs, true, c.sucursal), c.encontrado);
    EXPECT_EQ(codigo, c.codigoSale);
    if (c.encontrado) {
      EXPECT_FALSE(rs.Eof());
    }
  }
  ado::Recordset rs;
  QString codigo = "C001";
  ASSERT_TRUE(ModGlobal::ExisteCliPro("VT_CLIENTES", codigo, &rs, true, 1));
  EXPECT_EQ(util::TextoCampo(rs.Fields("DESCRIPCION").Value()), "SUCURSAL 1");
}

TEST_P(Cuentas, AnAccountUnderTheCustomersHeadingBecomesACustomer) {
  QX_CON_BASE();
  QString codigo = "1.3.05";
  EXPECT_FALSE(ModGlobal::ExisteCliPro("VT_PROVEEDORES", codigo));
  EXPECT_EQ(util::TextoCampo(*base->Dato("SELECT TIPOVISTA FROM MA_CUENTAS WHERE CODIGO = '1.3.05'")), "");
  QString corto = "1.3";
  Cuenta("1.3", "", "", "");
  EXPECT_FALSE(ModGlobal::ExisteCliPro("VT_CLIENTES", corto));
  ado::Recordset rs;
  EXPECT_TRUE(ModGlobal::ExisteCliPro("VT_CLIENTES", codigo, &rs));
  EXPECT_EQ(util::TextoCampo(*base->Dato("SELECT TIPOVISTA FROM MA_CUENTAS WHERE CODIGO = '1.3.05'")), "CL");
  EXPECT_EQ(util::TextoCampo(rs.Fields("CODIGO").Value()), "1.3.05");
}

TEST_P(Cuentas, NormalizaNumeroDocumento) {
  QX_CON_BASE();
  Cuenta("C003", "CL", "27/11111111/3", "");
  Cuenta("C004", "CL", "23 22222222 4", "");
  Cuenta("C005", "CL", "12345", "");
  struct Caso {
    const char* nombre;
    QString numero;
    bool cliente;
    QString codigo, numeroSale;
  } const casos[] = {
      {"stored with points, typed plain", "30712345671", true, "C001", "30712345671"},
      {"stored with points, typed with dashes", "30-71234567-1", true, "C001", "30712345671"},
      {"stored plain, typed split", "20/12345678/9", true, "C002", "20/12345678/9"},
      {"stored with slashes", "27111111113", true, "C003", "27111111113"},
      {"stored with blanks", "23-22222222-4", true, "C004", "23222222224"},
      {"a supplier is looked up among suppliers", "30999999997", false, "P001", "30999999997"},
      {"not among customers", "30999999997", true, "", "30999999997"},
      {"short numbers: as typed and plain", "1-2345", true, "C005", "1-2345"},
      {"nothing found: the number stays plain", " 99.999 ", true, "", "99999"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString numero = c.numero;
    EXPECT_EQ(ModGlobal::NormalizaNumeroDocumento(numero, c.cliente), c.codigo);
    EXPECT_EQ(numero, c.numeroSale);
  }
}

TEST_P(Cuentas, ExisteCuenta) {
  QX_CON_BASE();
  struct Caso {
    const char* nombre;
    QString codigo;
    bool porOpcional;
    bool encontrado;
    QString codigoSale;
    bool porOpcionalSale;
  } const casos[] = {
      {"by code", "1.1.01", false, true, "1.1.01", false},
      {"by optional code after the code", "OPC1", false, true, "C002", true},
      {"optional code first", "OPC1", true, true, "C002", true},
      {"optional code first, found by the code: the code stays", "C001", true, true, "C001", true},
      {"an account named like another's optional code: the code wins", "CAJA", false, true, "CAJA", false},
      {"optional code first wins over a code", "CAJA", true, true, "1.1.01", true},
      {"missing", "ZZZ", false, false, "ZZZ", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString codigo = c.codigo;
    bool porOpcional = c.porOpcional;
    ado::Recordset rs;
    EXPECT_EQ(ModGlobal::ExisteCuenta(codigo, &rs, true, porOpcional), c.encontrado);
    EXPECT_EQ(codigo, c.codigoSale);
    EXPECT_EQ(porOpcional, c.porOpcionalSale);
  }
}

QX_MAESTROS(Cuentas);

}  // namespace
