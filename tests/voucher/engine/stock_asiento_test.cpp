// The stock cost entry and the cost-of-goods entry of a sale, on the demo company and both
// engines.
#include <gtest/gtest.h>

#include <QString>
#include <tuple>
#include <vector>

#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Biblioteca.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/engine/ClsCmnCptes.h"

namespace {

using qxtest::Motor;

QString Art(const char* codigo) { return util::CodigoSQL(QString::fromLatin1(codigo), 25); }

class AsientoStock : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    session::EstadoModGlobal& e = ModGlobal::Estado();
    e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    base->AbrirEn(e.DbDllPrincipal());
    e.UsuarioActual = QStringLiteral("ADMINISTRADOR");
    e.UnidadNegocioActual = QStringLiteral("   1");
    e.CajaActual = QStringLiteral("1");
    e.Periodo = 2024;
    base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET cuentacontableC = '1.1.5.02' WHERE IDARTICULO = '") + Art("22") +
                   QStringLiteral("'"));
    g.SetCols(100);
    g.SetRows(1);
  }
  void Linea(const char* codigo, const char* cantidad, const char* costo) {
    const int fila = g.Rows();
    g.SetRows(fila + 1);
    g.SetTextMatrix(fila, 0, Art(codigo));
    g.SetTextMatrix(fila, 8, QString::fromLatin1(cantidad));
    g.SetTextMatrix(fila, 41, QString::fromLatin1(costo));
  }
  QString Valor(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? util::TextoCampo(*v) : QString();
  }
  double Numero(const QString& sql) { return util::TextoANumero(Valor(sql)); }
  // The cost-of-goods entry of the invoice FC 0001-`nro` A (motive 1) for the grid's lines.
  struct Entrada {
    QString texto, tc = QStringLiteral("FC");
    bool debito = false;
    std::int16_t secuencia = 1;
  };
  Entrada AsientoDeFactura(voucher::ClsCmnCptes& motor, const char* nro) {
    Entrada e;
    QString motivo = QStringLiteral("1"), suc = QStringLiteral("0001"), numero = QString::fromLatin1(nro),
            letra = QStringLiteral("A");
    e.texto = motor.GeneraAsientoStock(g, motivo, e.tc, suc, numero, letra, QStringLiteral("15/03/2024"), e.debito, 99, 0,
                                       e.secuencia);
    return e;
  }
  void Corre(const QString& script) {
    QString texto = QStringLiteral("BEGIN TRANSACTION") + script + QStringLiteral("\r\nCOMMIT TRANSACTION");
    long filas = 0;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    db.EjecutaConsultaSQL(texto, filas);
    ASSERT_EQ(db.gCnn.Errors().Count(), 0) << script.toStdString();
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  ui::FlexGrid g;
};

TEST_P(AsientoStock, TheCostOfGoodsOfASaleBalancesOnTheArticlesStockAccounts) {
  voucher::ClsCmnCptes motor;
  ASSERT_TRUE(motor.AsientosXStock());
  Linea("21", "2", "40");
  Linea("22", "3", "10");
  Linea("21", "1", "40");
  const Entrada e = AsientoDeFactura(motor, "00000042");
  ASSERT_TRUE(e.texto.startsWith(QStringLiteral("\r\n"))) << e.texto.toStdString();
  EXPECT_EQ(e.tc, QStringLiteral("CMV"));
  EXPECT_TRUE(e.debito);
  EXPECT_EQ(e.secuencia, 4);
  bool debito = e.debito;
  Corre(e.texto);
  const QString cmv = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CMV'");
  EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*)") + cmv), QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE)") + cmv + QStringLiteral(" AND [DEBE-HABER] = 'D'")), 150);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE)") + cmv + QStringLiteral(" AND [DEBE-HABER] = 'H'")), 150);
  EXPECT_EQ(Valor(QStringLiteral("SELECT CUENTA") + cmv + QStringLiteral(" AND [DEBE-HABER] = 'D'")), QStringLiteral("5.1.1.01"));
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + cmv + QStringLiteral(" AND CUENTA = '1.1.5.01'")), 120);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + cmv + QStringLiteral(" AND CUENTA = '1.1.5.02'")), 30);
  EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*)") + cmv +
                  QStringLiteral(" AND TC_ORIGEN = 'FC' AND CPTE_ORIGEN = '000100000042A' AND TIPO_REG = 'STK'")),
            QStringLiteral("3"));
  const QString numero = Valor(QStringLiteral("SELECT MAX([NUMERO ASIENTO])") + cmv);

  // A credit note takes the sides the other way round; the next entry of the register follows.
  QString tc2 = QStringLiteral("NC"), suc2 = QStringLiteral("0001"), nro2 = QStringLiteral("00000007"),
          letra2 = QStringLiteral("A"), motivo2 = QStringLiteral("1");
  std::int16_t sec2 = 1;
  const QString nc = motor.GeneraAsientoStock(g, motivo2, tc2, suc2, nro2, letra2, QStringLiteral("15/03/2024"), debito, 99,
                                              0, sec2);
  EXPECT_FALSE(debito);
  EXPECT_TRUE(nc.contains(QStringLiteral("'NC'")));
  Corre(nc);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE)") + cmv + QStringLiteral(" AND CPTE_ORIGEN = '000100000007A' "
                                                                                         "AND [DEBE-HABER] = 'H'")),
                   150);
  EXPECT_GT(Numero(QStringLiteral("SELECT MAX([NUMERO ASIENTO])") + cmv), util::TextoANumero(numero));

  // Through the stock writer an invoice gets no stock entry of its own.
  QString m3 = QStringLiteral("1"), tc3 = QStringLiteral("FC"), s3 = QStringLiteral("0001"), n3 = QStringLiteral("00000042"),
          l3 = QStringLiteral("A");
  std::int16_t sec3 = 1;
  EXPECT_TRUE(motor.GeneraAsientoStock(g, m3, tc3, s3, n3, l3, QStringLiteral("15/03/2024"), debito, 0, 0, sec3).isEmpty());
  // Nor does a ticket-invoice: its goods are valued by its cost-of-goods entry alone.
  tc3 = QStringLiteral("TKFC");
  EXPECT_TRUE(motor.GeneraAsientoStock(g, m3, tc3, s3, n3, l3, QStringLiteral("15/03/2024"), debito, 0, 0, sec3).isEmpty());
  EXPECT_EQ(sec3, 1);
}

// Lines of one article written in other letter case are one article: their amounts go together
// to its stock account (an article code of letters, on both engines).
TEST_P(AsientoStock, LinesOfOneArticleInOtherLetterCaseAddUpOnItsAccount) {
  base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET IDARTICULO = '") + Art("AB22") + QStringLiteral("' WHERE IDARTICULO = '") +
                 Art("22") + QStringLiteral("'"));
  voucher::ClsCmnCptes motor;
  Linea("AB22", "3", "10");
  Linea("21", "2", "40");
  Linea("ab22", "1", "10");
  Linea("Ab22", "2", "5");
  const Entrada e = AsientoDeFactura(motor, "00000043");
  ASSERT_FALSE(e.texto.isEmpty());
  Corre(e.texto);
  const QString cmv = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CMV' AND CPTE_ORIGEN = '000100000043A'");
  EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*)") + cmv), QStringLiteral("3"));
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + cmv + QStringLiteral(" AND CUENTA = '1.1.5.02'")), 50);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + cmv + QStringLiteral(" AND CUENTA = '1.1.5.01'")), 80);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(IMPORTE)") + cmv + QStringLiteral(" AND [DEBE-HABER] = 'D'")), 130);
}

// The cost-of-goods entry belongs to the period of the voucher's date, not to the session's: its
// number follows that period's register, passing a number a cost-centre entry holds.
TEST_P(AsientoStock, TheCostOfGoodsEntryTakesThePeriodAndNumberOfTheVouchersDate) {
  ModGlobal::Estado().Periodo = 2026;
  const auto asiento = [&](const char* tabla, int periodo, int numero) {
    const QString t = QString::fromLatin1(tabla);
    if (t == QLatin1String("MV_ASIENTOS")) {
      base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, MES_OPERATIVO, PERIODO, "
                                    "TIPO_REG, [NUMERO ASIENTO], IMPORTE) VALUES ('5.1.1.01', 'CMV', '0009', '%1', 'X', 1, "
                                    "%2, 'STK', %3, 1)")
                         .arg(QString::number(periodo * 100 + numero).rightJustified(8, QLatin1Char('0')))
                         .arg(periodo)
                         .arg(numero));
    } else {
      base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (TC, SUCURSAL, NUMERO, LETRA, IDCCOSTO, IMPORTE, "
                                    "MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES ('CMV', '0009', '1', 'X', "
                                    "'1', 1, 1, %1, 'STK', %2)")
                         .arg(periodo)
                         .arg(numero));
    }
  };
  const struct {
    const char* caso;
    std::vector<std::tuple<const char*, int, int>> previos;
    int esperado;
  } casos[] = {
      {"the first entry of the period", {{"MV_ASIENTOS", 2026, 20}}, 1},
      {"after the period's highest", {{"MV_ASIENTOS", 2025, 7}, {"MV_ASIENTOS", 2026, 20}}, 8},
      {"past a cost-centre entry holding the next number",
       {{"MV_ASIENTOS", 2025, 7}, {"MV_ASIENTOSCCOSTO", 2025, 8}, {"MV_ASIENTOSCCOSTO", 2025, 11}},
       12},
      {"a cost-centre entry elsewhere does not count", {{"MV_ASIENTOS", 2025, 7}, {"MV_ASIENTOSCCOSTO", 2025, 11}}, 8},
  };
  Linea("21", "2", "40");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    base->Ejecutar(QStringLiteral("DELETE FROM MV_ASIENTOS"));
    base->Ejecutar(QStringLiteral("DELETE FROM MV_ASIENTOSCCOSTO"));
    for (const auto& [tabla, periodo, numero] : c.previos) asiento(tabla, periodo, numero);
    voucher::ClsCmnCptes motor;
    QString motivo = QStringLiteral("1"), tc = QStringLiteral("FC"), suc = QStringLiteral("0001"),
            nro = QStringLiteral("00000042"), letra = QStringLiteral("A");
    bool debito = false;
    std::int16_t secuencia = 1;
    const QString texto = motor.GeneraAsientoStock(g, motivo, tc, suc, nro, letra, QStringLiteral("15/01/2025"), debito,
                                                   99, 0, secuencia);
    ASSERT_FALSE(texto.isEmpty());
    Corre(texto);
    const QString propio = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CMV' AND CPTE_ORIGEN = '000100000042A'");
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*)") + propio + QStringLiteral(" AND PERIODO = 2025")), QStringLiteral("2"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT MIN([NUMERO ASIENTO])") + propio), QString::number(c.esperado));
    EXPECT_EQ(Valor(QStringLiteral("SELECT MAX([NUMERO ASIENTO])") + propio), QString::number(c.esperado));
  }
}

TEST_P(AsientoStock, ADeliveryNoteMovesItsValueToTheMotivesAccount) {
  voucher::ClsCmnCptes motor;
  Linea("21", "2", "40");
  Linea("22", "3", "10");
  Linea("23", "0", "10");
  QString motivo, tc = QStringLiteral("RM"), suc = QStringLiteral("0001"), nro = QStringLiteral("00000005"),
          letra = QStringLiteral("R");
  bool debito = false;
  std::int16_t secuencia = 1;
  const QString texto = motor.GeneraAsientoStock(g, motivo, tc, suc, nro, letra, QStringLiteral("15/03/2024"), debito, 1, 0,
                                                 secuencia);
  EXPECT_EQ(motivo, QStringLiteral("2"));  // MotivoStockRemito
  EXPECT_TRUE(debito);
  EXPECT_EQ(secuencia, 4);
  Corre(texto);
  const QString rm = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'RM'");
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + rm + QStringLiteral(" AND CUENTA = '5.1.2.01' AND [DEBE-HABER] = 'D'")),
                   110);
  EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE") + rm + QStringLiteral(" AND CUENTA = '1.1.5.01' AND [DEBE-HABER] = 'H'")),
                   80);
  EXPECT_EQ(Valor(QStringLiteral("SELECT SECUENCIA") + rm + QStringLiteral(" AND CUENTA = '5.1.2.01'")), QStringLiteral("1"));
  // The voucher has its entry now: a second whole-grid call is refused.
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("El comprobante ya ha Sido Cargado"));
  std::int16_t otra = 1;
  EXPECT_TRUE(motor.GeneraAsientoStock(g, motivo, tc, suc, nro, letra, QStringLiteral("15/03/2024"), debito, 1, 0, otra).isEmpty());
  EXPECT_EQ(otra, 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, AsientoStock, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
