// Accounting types, registers and entry numbers, the tax and withholding accounts, and the
// reversal of a stored voucher's entry.
#include <type_traits>

#include "Ast.h"
#include "platform/ado/Connection.h"
#include "platform/ui/MsgBox.h"

namespace {

using asttest::Valor;
using motortest::Claves;
using qxtest::Motor;

// The three values of an entry number are told apart by their types: a swapped call does not
// compile.
static_assert(std::is_invocable_v<decltype(&ast::ValidaTCRegistraciones), ast::MesOperativo, ast::PeriodoContable,
                                  ast::TipoRegistro>);
static_assert(!std::is_invocable_v<decltype(&ast::ValidaTCRegistraciones), ast::TipoRegistro, ast::MesOperativo,
                                   ast::PeriodoContable>);
static_assert(!std::is_invocable_v<decltype(&ast::ValidaTCRegistraciones), ast::PeriodoContable, ast::MesOperativo,
                                   ast::TipoRegistro>);
static_assert(!std::is_invocable_v<decltype(&ast::ValidaTCRegistraciones), int, int, QString>);

QString Linea(int mes, int periodo, const QString& tipoReg, int asiento, const char* tabla = "MV_ASIENTOS") {
  return QStringLiteral("INSERT INTO %1 (CUENTA, TC, SUCURSAL, NUMERO, LETRA, MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) "
                        "VALUES ('1', 'FC', '0001', '00000001', 'A', %2, %3, '%4', %5)")
      .arg(QString::fromLatin1(tabla))
      .arg(mes)
      .arg(periodo)
      .arg(tipoReg)
      .arg(asiento);
}

std::int32_t Proximo(int mes, int periodo, const QString& tipoReg) {
  return ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(mes)), ast::PeriodoContable(vb::Variant(periodo)),
                                     ast::TipoRegistro(tipoReg));
}

class Asientos : public ::testing::TestWithParam<Motor> {};

TEST_P(Asientos, EquivalentTypesAndRegistersComeFromTheKeysAndTheSubDiaries) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(),
           (QStringList{motortest::Clave(QStringLiteral("EQU_NCC"), QStringLiteral(" NCCONT ")),
                        QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('QQ', 'NOHA')")}));
  EXPECT_EQ(ast::EquivalenciaTC(QStringLiteral("lncc")), QStringLiteral("NCCONT"));
  EXPECT_EQ(ast::EquivalenciaTC(QStringLiteral("FC")), QStringLiteral("FC"));
  EXPECT_EQ(ast::EquivalenciaTC(QStringLiteral("NCFP  ")), QStringLiteral("NCFP"));
  EXPECT_EQ(ast::EquivalenciaTC(QStringLiteral("TK")), QString()) << "a listed type without its key";
  // Alone, and during a save, when every type's register is read at once.
  for (const bool enGrabacion : {false, true}) {
    SCOPED_TRACE(enGrabacion ? "during a save" : "alone");
    ado::Connection& cn = motortest::Principal().gCnn;
    cn.SetReadMemo(enGrabacion);
    EXPECT_EQ(ast::ObtieneTipoRegCont(QStringLiteral("FC")), QStringLiteral("VTAS"));
    EXPECT_EQ(ast::ObtieneTipoRegCont(QStringLiteral(" CMV ")), QStringLiteral("STK"));
    EXPECT_EQ(ast::ObtieneTipoRegCont(QStringLiteral("fc")), QStringLiteral("VTAS")) << "types compare without case";
    EXPECT_EQ(ast::ObtieneTipoRegCont(QStringLiteral("QQ")), QStringLiteral("    ")) << "its register does not exist";
    EXPECT_EQ(ast::ObtieneTipoRegCont(QStringLiteral("ZZ")), QStringLiteral("    "));
    EXPECT_EQ(ast::ObtieneTipoRegCont(QStringLiteral("O'Q")), QStringLiteral("    ")) << "a quote stays inside its literal";
    cn.SetReadMemo(false);
  }
}

TEST_P(Asientos, EntryNumbersCountPerMonthPeriodAndRegisterAndSkipTheCostCentresNumber) {
  qxtest::Puesto puesto;
  QStringList filas;
  for (int i = 1; i <= 7; ++i) filas << Linea(3, 2024, QStringLiteral("VTAS"), i);
  filas << Linea(3, 2024, QStringLiteral("VTAS"), 8, "MV_ASIENTOSCCOSTO") << Linea(3, 2024, QStringLiteral("VTAS"), 9, "MV_ASIENTOSCCOSTO");
  filas << Linea(4, 2024, QStringLiteral("CAJA"), 3) << Linea(4, 2024, QStringLiteral("CAJA"), 10, "MV_ASIENTOSCCOSTO");
  filas << Linea(5, 2024, QString(QChar(0xFF)) + QStringLiteral("RS"), 4) << Linea(5, 2024, QString(), 6);
  // The registers the voucher types name: during a save their numbers are read together.
  for (const char* r : {"VTAS", "CAJA", "STK"}) {
    filas << QStringLiteral("INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('%1', '%1')").arg(QLatin1String(r));
  }
  filas << QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'VTAS')")
        << QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CBCT', 'CAJA')")
        << QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CMV', 'STK')");
  MOTOR_BASE(base, GetParam(), Claves{}, filas);
  for (const bool enGrabacion : {false, true}) {
    SCOPED_TRACE(enGrabacion ? "during a save" : "alone");
    ado::Connection& cn = motortest::Principal().gCnn;
    cn.SetReadMemo(enGrabacion);
    EXPECT_EQ(Proximo(3, 2024, QStringLiteral("VTAS")), 10) << "8 is taken in the cost centres: their highest plus one";
    EXPECT_EQ(Proximo(3, 2024, QStringLiteral("STK")), 1) << "a register without entries in the month";
    EXPECT_EQ(Proximo(4, 2024, QStringLiteral("CAJA")), 4) << "only the number itself is looked up there";
    EXPECT_EQ(Proximo(4, 2024, QStringLiteral("caja")), 4) << "registers compare without case";
    EXPECT_EQ(Proximo(3, 2025, QStringLiteral("VTAS")), 1);
    EXPECT_EQ(Proximo(6, 2024, QStringLiteral("VTAS")), 1);
    EXPECT_EQ(Proximo(5, 2024, QStringLiteral("    ")), 7) << "no register: empty or the mark";
    EXPECT_EQ(Proximo(5, 2024, QString()), 7);
    EXPECT_EQ(Proximo(3, 2024, QStringLiteral("OTRO")), 1) << "a register no type names";
    EXPECT_EQ(ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(3)),
                                          ast::PeriodoContable(vb::Variant(QStringLiteral("2024"))),
                                          ast::TipoRegistro(QStringLiteral(" VTAS "))),
              10);
    cn.SetReadMemo(false);
  }
}

TEST_P(Asientos, AVoucherWithJournalLinesAnswersItsEntryText) {
  qxtest::Puesto puesto;
  MOTOR_BASE(base, GetParam(), Claves{},
             (QStringList{QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, MES_OPERATIVO, PERIODO, [NUMERO ASIENTO]) "
                                         "VALUES ('1002', 'FC', '0001', '00000005', 'A', 11, 2024, 4512)")}));
  QString texto = QStringLiteral("antes");
  EXPECT_FALSE(ast::NumeroAsientoComprobante(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000006"),
                                             QStringLiteral("A"), texto));
  EXPECT_EQ(texto, QStringLiteral("antes"));
  EXPECT_TRUE(ast::NumeroAsientoComprobante(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000005"),
                                            QStringLiteral("A"), texto));
  EXPECT_EQ(texto, QStringLiteral("11 - 004512"));
  EXPECT_FALSE(ast::NumeroAsientoComprobante(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000005"),
                                             QStringLiteral("A"), texto, QStringLiteral("9999")));
  EXPECT_FALSE(ast::NumeroAsientoComprobante(QStringLiteral("OC"), QStringLiteral("0001"), QStringLiteral("00000005"),
                                             QStringLiteral("A"), texto));
}

TEST_P(Asientos, AccountsGoFromTheMotiveToTheDefaultsToTheKeys) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(),
           (QStringList{QStringLiteral("INSERT INTO V_TA_INPUT_VENTAS (IdMotivoVta, CondIva, DFI_IVARI, DFI_IVARNI, V_DFI_PERCIB) "
                                       "VALUES ('   9', '   2', 'M-RI', 'M-RNI', 'M-IB')"),
                        QStringLiteral("INSERT INTO V_TA_INPUT_COMPRAS (IdMotivoCpra, CondIva, CFI_IVARI, CFI_IVARNI) "
                                       "VALUES ('   9', '   2', 'C-RI', '')")}));
  QString iva, rec, piva, pib, impint, desc, itc;
  ast::CuentaIVADF(2, iva, rec, piva, pib, impint, desc, QStringLiteral("9"), itc);
  EXPECT_EQ(QStringList({iva, rec, piva, pib, impint, desc, itc}),
            QStringList({"M-RNI", "2203", "2204", "M-IB", "2206", "4201", "2206"}));
  ast::CuentaIVADF(5, iva, rec, piva, pib, impint, desc, QString(), itc);
  EXPECT_EQ(iva, QStringLiteral("2201")) << "the default DFI_IVARI before the condition's column";

  QString iva2, gan;
  ast::CuentaIVACF(2, iva, iva2, impint, desc, piva, pib, gan, QStringLiteral("9"), itc);
  EXPECT_EQ(QStringList({iva, iva2, impint, desc, piva, pib, gan, itc}),
            QStringList({"C-RI", "1401", "1408", "4202", "1405", "1406", "1407", "1408"}));
  ast::CuentaIVACF(3, iva, iva2, impint, desc, piva, pib, gan, QString(), itc);
  EXPECT_TRUE(iva2.isEmpty());

  QString rIva, rIb, rGan, rDesc;
  ast::CuentasRetenciones(rIva, rIb, rGan, rDesc, true);
  EXPECT_EQ(QStringList({rIva, rIb, rGan, rDesc}), QStringList({"1402", "1404", "1403", "4201"}));
  base->Ejecutar(QStringLiteral("UPDATE TA_CUENTASIVA SET PG_DESCUENTO = '', PG_RETGAN = NULL"));
  ast::CuentasRetenciones(rIva, rIb, rGan, rDesc, false);
  EXPECT_EQ(QStringList({rIva, rIb, rGan, rDesc}), QStringList({"2207", "2209", "1403", "4203"}));
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CUENTASIVA"));
  ast::CuentaIVADF(1, iva, rec, piva, pib, impint, desc, QString(), itc);
  EXPECT_EQ(QStringList({iva, rec, piva, pib, impint, desc, itc}), QStringList({"", "", "", "", "", "", ""}))
      << "without defaults no key is read";
  ast::CuentasRetenciones(rIva, rIb, rGan, rDesc, true);
  EXPECT_EQ(QStringList({rIva, rIb, rGan, rDesc}), QStringList({"", "", "", "4201"}));
}

TEST_P(Asientos, TheReversalOfTheDemoInvoiceSwapsItsSidesUnderLetterCAndTakesItsApplication) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(), {});
  const QString script = ast::GeneraContraAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000002"),
                                                  QStringLiteral("A"), QStringLiteral("FC"), QStringLiteral("NCPE"),
                                                  QStringLiteral("000100000007A"));
  ASSERT_FALSE(script.isEmpty());
  EXPECT_FALSE(ModGlobal::EstadoComun::Actual().CamposSQL.Cantidad() > 1) << "the field list is left empty";
  base->Ejecutar(script);
  const QString lineas = QStringLiteral(
      "SELECT CUENTA + '|' + [DEBE-HABER] + '|' + CAST(CONCILIADO AS VARCHAR(2)) + '|' + CAST([NUMERO ASIENTO] AS VARCHAR(9)) + '|' + "
      "TC_ORIGEN + '|' + CPTE_ORIGEN FROM MV_ASIENTOS WHERE LETRA = 'C' AND SECUENCIA = %1");
  // The next free entry of March 2026 in the sales register is 2: the reversal takes 4.
  EXPECT_EQ(Valor(*base, lineas.arg(1)), QStringLiteral("1002|H|1|4|NCPE|000100000007A"));
  EXPECT_EQ(Valor(*base, lineas.arg(2)), QStringLiteral("4101|D|1|4|NCPE|000100000007A"));
  EXPECT_EQ(Valor(*base, lineas.arg(3)), QStringLiteral("2201|D|1|4|NCPE|000100000007A"));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE LETRA = 'C' AND TC = 'FC' AND NUMERO = '00000002'"),
            QStringLiteral("3"));
  EXPECT_EQ(Valor(*base, "SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE LETRA = 'C'"), Valor(*base, "SELECT SUM(IMPORTE) FROM MV_ASIENTOS WHERE LETRA = 'A' AND NUMERO = '00000002'"));
  EXPECT_EQ(Valor(*base, "SELECT DETALLE FROM MV_ASIENTOS WHERE LETRA = 'C' AND SECUENCIA = 1"),
            QStringLiteral("Contra Asiento: FC 000100000002A (Generado por NCPE 000100000007A)"));
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000002A' AND TCO_ORIGEN = 'RM'"),
            QStringLiteral("0"));
  EXPECT_EQ(Valor(*base, "SELECT CUENTA + '|' + TCO_ORIGEN + '|' + IDCOMPROBANTE_ORIGEN + '|' + LETRA_ORIGEN FROM MV_APLICACION "
                         "WHERE TC = 'FC' AND NUMERO = '00000002'"),
            QStringLiteral("1002|FC|000100000002C|C"));
  EXPECT_EQ(util::TextoAImporte(Valor(*base, "SELECT IMPORTE FROM MV_APLICACION WHERE TC = 'FC' AND NUMERO = '00000002'")),
            vb::Currency::FromDouble(12271.5));
}

TEST_P(Asientos, AVoucherWithoutLinesStillMovesItsApplicationAndAPendingNoteAnnulsItsOrigin) {
  qxtest::Puesto puesto;
  AST_DEMO(base, GetParam(),
           (QStringList{QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, "
                                       "[NUMERO ASIENTO], MES_OPERATIVO, PERIODO, TIPO_REG, CABCUENTA, TC_ORIGEN, CPTE_ORIGEN) VALUES "
                                       "('2001', 'NCPE', '0001', '00000003', 'A', 1, '10/03/2026', 'd', 50, 1, 3, 2026, 'VTAS', '2001', 'FC', '000100000002A')")}));
  const QString vacio = ast::GeneraContraAsiento(QStringLiteral("ND"), QStringLiteral("0001"), QStringLiteral("00000077"),
                                                 QStringLiteral("A"), QStringLiteral("ND"), QString(), QString());
  EXPECT_FALSE(vacio.contains(QStringLiteral("MV_ASIENTOS")));
  EXPECT_TRUE(vacio.contains(QStringLiteral("INSERT INTO MV_APLICACION"))) << vacio.toStdString();
  const QString ncpe = ast::GeneraContraAsiento(QStringLiteral("NCPE"), QStringLiteral("0001"), QStringLiteral("00000003"),
                                                QStringLiteral("A"), QStringLiteral("NCPE"), QString(), QString());
  base->Ejecutar(ncpe);
  EXPECT_EQ(Valor(*base, "SELECT [DEBE-HABER] + '|' + TC_ORIGEN FROM MV_ASIENTOS WHERE TC = 'NCPE' AND LETRA = 'C'"),
            QStringLiteral("H|FC")) << "an empty origin keeps the line's own";
  EXPECT_EQ(Valor(*base, "SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' AND CUENTA = '2001' AND ESTADO = 0"), QStringLiteral("0"));
  EXPECT_TRUE(ncpe.contains(QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO = 0 WHERE CUENTA = '2001' AND TC = 'FC' AND SUCURSAL = '0001' "
                                           "AND NUMERO = '00000002' AND LETRA = 'A'")))
      << ncpe.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, Asientos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
