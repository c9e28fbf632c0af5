#pragma once
// Cases of the driver contract (DriverSuite.h) about what an engine's error text carries: a
// statement refused over a row names the column or the rule it broke, never the row itself (the
// server's "Failing row contains (...)" detail holds the customer's data of the row). Included
// after DriverSuite.h by the one source file of each test program that instantiates its suite.
#include "support/DriverSuite.h"

namespace qxtest::pgsuite {

TEST_P(PgDriverTest, ARefusedRowIsNamedByItsRuleNeverByItsValues) {
  Exec("CREATE TABLE cliente (id int PRIMARY KEY, cuit varchar(11) NOT NULL, "
       "nombre bpchar CONSTRAINT qx_len_nombre CHECK (char_length(nombre) <= 10), "
       "saldo numeric(19,4) CHECK (saldo >= 0))");
  struct Caso {
    const char* que;
    const char* sentencia;
    int nativo;
    const char* nombra;  // what the text names: the column or the rule
  };
  const Caso casos[] = {
      {"null into not null", "INSERT INTO cliente VALUES (1, NULL, 'PANADERIA', 0)", 515, "cuit"},
      {"text too long for its length check",
       "INSERT INTO cliente VALUES (2, '30708112239', 'PANADERIA LA ESPIGA', 0)", 8152, "qx_len_nombre"},
      {"check constraint", "INSERT INTO cliente VALUES (3, '30708112239', 'PANADERIA', -1)", 547, "saldo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const DriverError e = FailureOf([&] { Exec(QString::fromUtf8(c.sentencia)); });
    EXPECT_EQ(e.nativeError, c.nativo) << e.description.toStdString();
    EXPECT_TRUE(e.description.contains(QLatin1String(c.nombra))) << e.description.toStdString();
    for (const char* valor : {"Failing row", "PANADERIA", "30708112239"}) {
      EXPECT_FALSE(e.description.contains(QLatin1String(valor))) << e.description.toStdString();
    }
  }
}

}  // namespace qxtest::pgsuite
