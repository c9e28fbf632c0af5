// A pending source's load with no window, on the demo company and both engines: the customer's
// condition the voucher query takes, and the choice made plain (the plain type code of the kind
// queried, the complement as the number-to-text writes it, the certificate of an earlier choice
// forgotten).
#include <gtest/gtest.h>

#include "voucher/load/CargaSinVentana.h"

namespace {

using CargaPendiente = qxtest::CargaSinVentana;

// Each row sets TC, Cuenta and Filtro, runs CargaCondicionCliente and compares the whole Filtro
// text, blanks included. The condition starts with its own blank, so "ESTADO = 1" joined by " AND
// " shows two blanks before CUENTA, while a filter of three blanks is kept and gets no AND, which
// gives four.
TEST_P(CargaPendiente, TheCustomersConditionJoinsTheKindsOwn) {
  const struct {
    const char* nombre;
    const char* tc;
    const char* cuenta;
    const char* filtro;
    const char* resultado;
  } casos[] = {
      {"an order", "NP/PENDIENTES", "1004", "", " CUENTA = '1004'"},
      {"after the kind's own condition", "PR/PENDIENTES", "1004", "ESTADO = 1", "ESTADO = 1 AND  CUENTA = '1004'"},
      {"a blank condition is none", "PR/PENDIENTES", "1004", "   ", "    CUENTA = '1004'"},
      {"a transport delivery note: the supplier account", "RM/TRANSPORTE", "2101", "", " CUENTAPROVEEDOR = '2101'"},
      {"letter case of the kind aside", "rm/transporte", "2101", "", " CUENTAPROVEEDOR = '2101'"},
      {"an apostrophe doubled", "NP/PENDIENTES", "O'HARA", "", " CUENTA = 'O''HARA'"},
      {"no account: no condition", "NP/PENDIENTES", "", "ESTADO = 1", "ESTADO = 1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The type is qualified because the bare name CargaPendiente is this file's fixture alias. A
    // new object in each row keeps one row's condition out of the next.
    voucher::CargaPendiente carga;
    carga.TC = QString::fromLatin1(c.tc);
    carga.Cuenta = QString::fromLatin1(c.cuenta);
    carga.Filtro = QString::fromLatin1(c.filtro);
    motor.CargaCondicionCliente(carga);
    EXPECT_EQ(carga.Filtro.toStdString(), c.resultado);
  }
}

// The complement is read as a number and written back with a place for the sign: "12" gives " 12",
// "-2" stays "-2", an empty text gives " 0", and " 3" does not gain a second blank.
TEST_P(CargaPendiente, TheChoiceIsMadePlain) {
  const struct {
    const char* tc;
    const char* complemento;
    const char* plano;
    const char* complementoPlano;
  } casos[] = {
      {"PR/PENDIENTES", "0", "PR", " 0"},      {"OT/PENDIENTES", "12", "OT", " 12"}, {"NP/PENDIENTES", " 3", "NP", " 3"},
      {"RM/PENDIENTES", "", "RM", " 0"},       {"FP/PENDIENTES", "1", "FP", " 1"},   {"RM/TRANSPORTE", "2", "RM", " 2"},
      {"BONO", "0", "RM", " 0"},               {"np/pendientes", "4", "NP", " 4"},   {"FC", "-2", "FC", "-2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tc);
    // Filled again in each row, because CargaNormaliza empties it and the check below would
    // otherwise hold from the second row on without the method doing anything.
    cpte.Comprobante.CertificadoAvance = QStringLiteral("RM000900000031R   1");
    voucher::CargaPendiente carga;
    carga.TC = QString::fromLatin1(c.tc);
    carga.IdComplemento = QString::fromLatin1(c.complemento);
    motor.CargaNormaliza(carga);
    EXPECT_EQ(carga.TC.toStdString(), c.plano);
    EXPECT_EQ(carga.IdComplemento.toStdString(), c.complementoPlano);
    EXPECT_TRUE(cpte.Comprobante.CertificadoAvance.isEmpty()) << "an earlier choice's certificate forgotten";
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << "no certificate asked while the voucher uses none";
}

INSTANTIATE_TEST_SUITE_P(Motores, CargaPendiente, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
