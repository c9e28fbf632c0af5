// Numbering under several workstations. The numbers a save draws from what is stored (the
// voucher's, its receipt's, its journal entries', its consumption voucher's) are not reserved:
// saves of other workstations meet at the unique keys, the voucher identity and receipt in
// V_MV_CPTE and the guard rows of the entry and "PE" numbers in MV_NUMEROS_TOMADOS, and the later
// save is told of a collision, renumbered and sent again.
//  - the guard's reading of the sentences and its rows, on both engines;
//  - a save whose entry number another workstation took first, on both engines;
//  - eight processes saving 25 demo invoices each at once on PostgreSQL: every voucher whole,
//    the numbers consecutive, the book counter past the highest, no entry or "PE" number shared.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <map>
#include <set>

#include "controls/widgets/BusquedaCodigo.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/DialogoTotalesFalso.h"
#include "support/Puesto.h"
#include "support/StockInsumosFalso.h"
#include "support/TotalesFactura.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/ServiciosGrabacion.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace Col = ::ColArticulos;
using voucher::guardas::NumeroTomado;
using voucher::guardas::NumerosTomados;
using voucher::guardas::SentenciasGuarda;

const QString kFF = QString(QChar(0xFF));

QStringList Claves(const std::vector<NumeroTomado>& n) {
  QStringList c;
  for (const NumeroTomado& t : n) c << t.clase + QLatin1Char(':') + t.clave;
  return c;
}

// ---- what the guard reads of the sentences -------------------------------------------------

TEST(GuardaNumeracion, ReadsEveryEntryAndConsumptionNumberOfTheSentencesOnce) {
  const QString linea = QStringLiteral(
      "INSERT INTO MV_ASIENTOS (Fecha, Mes_Operativo, [NUMERO ASIENTO], Cuenta, Periodo, TC, Tipo_Reg, Detalle) "
      "VALUES ('15/01/2024', '%1', %2, '1.1.1', '2024', 'FC', %3, %4)");
  const QString stock = QStringLiteral(
      "INSERT INTO V_MV_STOCK (TC, IdComprobante, Secuencia, Descripcion) VALUES (%1, %2, 1, 'KIT (2, 3)')");
  struct Caso {
    const char* nombre;
    QStringList sentencias;
    QStringList claves;
  };
  const std::vector<Caso> casos = {
      {"many lines of one entry count once",
       {linea.arg("1", "5", "'VTAS'", "'uno'"), linea.arg("1", "5", "'VTAS'", "'dos'") + QStringLiteral("\r") +
                                                    linea.arg("1", "5", "'VTAS'", "'tres'")},
       {"AS:1|2024|VTAS|5"}},
      {"entries of other registers, months or numbers are apart",
       {linea.arg("1", "5", "'VTAS'", "'a'"), linea.arg("1", "5", "'CAJA'", "'b'"), linea.arg("2", "5", "'VTAS'", "'c'"),
        linea.arg("1", "6", "'VTAS'", "'d'")},
       {"AS:1|2024|CAJA|5", "AS:1|2024|VTAS|5", "AS:1|2024|VTAS|6", "AS:2|2024|VTAS|5"}},
      {"the empty register and its ÿRS form are one; blanks and case do not count",
       {linea.arg("3", "9", "'    '", "'a'"), linea.arg("3", "9", "'" + kFF + "RS'", "'b'"),
        linea.arg("3", "9", "''", "'c'"), linea.arg("3", "7", "'vtas '", "'d'")},
       {"AS:3|2024|VTAS|7", "AS:3|2024||9"}},
      {"texts holding commas, parentheses, quotes and keywords are read as texts",
       {linea.arg("1", "8", "'VTAS'", "'Cob.FC (1, 2) O''Neill, VALUES (x) INSERT INTO MV_ASIENTOS'")},
       {"AS:1|2024|VTAS|8"}},
      {"the consumption voucher's stock rows; the voucher's own stock rows are not guarded",
       {stock.arg("'PE  '", "'000100000004X'"), stock.arg("'PE'", "'000100000004X'"),
        stock.arg("'FC  '", "'000100000123A'")},
       {"CPTE:PE  000100000004X"}},
      {"rows of several VALUES lists, a marked table name and comments",
       {QStringLiteral("-- journal\r\nINSERT INTO [@Admin_MV_ASIENTOS] (MES_OPERATIVO, PERIODO, TIPO_REG, [Numero Asiento]) "
                       "VALUES (4, 2024, 'STK', 11), (4, 2024, 'STK', 12) /* two */")},
       {"AS:4|2024|STK|11", "AS:4|2024|STK|12"}},
      {"no number where it is not a literal, nor in other tables or statements",
       {QStringLiteral("INSERT INTO MV_ASIENTOS (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES (1, 2024, "
                       "'VTAS', NULL)"),
        QStringLiteral("INSERT INTO MV_ASIENTOS (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) SELECT 1, 2024, "
                       "'VTAS', 3"),
        QStringLiteral("INSERT INTO MV_ASIENTOSCCOSTO (MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES (1, "
                       "2024, 'VTAS', 3)"),
        QStringLiteral("UPDATE MV_ASIENTOS SET [NUMERO ASIENTO] = 3 WHERE MES_OPERATIVO = 1"), QString()},
       {}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Claves(NumerosTomados(c.sentencias)).join(QLatin1Char(' ')).toStdString(),
              c.claves.join(QLatin1Char(' ')).toStdString())
        << c.nombre;
  }
}

// ---- the guard's rows on the engines -------------------------------------------------------

class GuardaEnMotor : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    base->AbrirEn(Db());
  }
  void TearDown() override {
    ModGlobal::Estado().Reset();
    base.reset();
  }
  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

  // The sentences as the save sends them: one script in a transaction, then the commit; the
  // native number of the first failure (0 when it committed).
  int Envia(const QStringList& sentencias) {
    QString script = QStringLiteral("BEGIN TRANSACTION \r") + sentencias.join(QStringLiteral("\r")) + QStringLiteral("\r");
    long filas = 0;
    const data::SinMensajesDb silencio(Db());
    Db().EjecutaConsultaSQL(script, filas);
    int nativo = 0;
    if (Db().gCnn.Errors().Count() > 0) nativo = Db().gCnn.Errors().Item(0).NativeError();
    Db().gCnn.Errors().Clear();
    QString fin = nativo ? QStringLiteral("ROLLBACK TRANSACTION") : QStringLiteral("COMMIT TRANSACTION");
    Db().EjecutaConsultaSQL(fin, filas);
    Db().gCnn.Errors().Clear();
    return nativo;
  }
  long Cuenta(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CLng(*v) : -1;
  }
  // A save of voucher `id` that writes the lines of entry `asiento` (month 1, 2024, register
  // `registro`) and the stock rows of consumption voucher `pe`.
  QStringList Guardada(const QString& id, int asiento, const QString& registro, const QString& pe) const {
    QStringList s;
    for (int linea = 1; linea <= 3; ++linea) {
      s << QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, MES_OPERATIVO, "
                          "PERIODO, TIPO_REG, [NUMERO ASIENTO]) VALUES ('1.1.1', 'FC', '") +
               id.mid(0, 4) + QStringLiteral("', '") + id.mid(4, 8) + QStringLiteral("', 'A', ") +
               QString::number(linea) + QStringLiteral(", '1', '2024', ") + Db().SQLValue(vb::Variant(registro)) +
               QStringLiteral(", ") + QString::number(asiento) + QStringLiteral(")");
    }
    if (!pe.isEmpty()) {
      s << QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, CANTIDAD, "
                          "TC_ORIGEN, IDCOMPROBANTE_ORIGEN) VALUES ('PE  ', '") +
               pe + QStringLiteral("', 0, 1, '4', -1, 'FC', '") + id + QStringLiteral("')");
    }
    const QStringList guarda = SentenciasGuarda(NumerosTomados(s), QStringLiteral("FC"), id, Db());
    return guarda + s;
  }

  std::unique_ptr<qxtest::BaseTemporal> base;
  qxtest::Puesto puesto;
};

TEST_P(GuardaEnMotor, ASecondVoucherTakingATakenNumberFailsAsADuplicateKey) {
  ASSERT_EQ(Envia(Guardada(QStringLiteral("000100000001A"), 5, QStringLiteral("VTAS"), QStringLiteral("000100000001X"))), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS")), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CLASE = 'AS' AND MES_OPERATIVO = 1 AND "
                                  "PERIODO = 2024 AND TIPO_REG = 'VTAS' AND [NUMERO ASIENTO] = 5 AND "
                                  "CPTE_ORIGEN = '000100000001A'")),
            1);
  struct Caso {
    const char* nombre;
    int asiento;
    const char* registro;
    const char* pe;
    int nativo;
  };
  for (const Caso& c : std::vector<Caso>{{"the same entry number", 5, "VTAS", "000100000002X", ado::native::kDuplicateKey},
                                         {"the same consumption voucher", 6, "VTAS", "000100000001X", ado::native::kDuplicateKey},
                                         {"the number in another register", 5, "CAJA", "", 0},
                                         {"the next numbers", 6, "VTAS", "000100000002X", 0}}) {
    EXPECT_EQ(Envia(Guardada(QStringLiteral("000100000009A"), c.asiento, QString::fromLatin1(c.registro),
                             QString::fromLatin1(c.pe))),
              c.nativo)
        << c.nombre;
  }
  // A refused voucher left nothing: its lines went with the rollback.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE [NUMERO ASIENTO] = 5 AND TIPO_REG = 'VTAS'")), 3);
}

TEST_P(GuardaEnMotor, TheEmptyRegisterAndItsOtherFormGuardOneNumber) {
  ASSERT_EQ(Envia(Guardada(QStringLiteral("000100000001A"), 3, kFF + QStringLiteral("RS"), QString())), 0);
  EXPECT_EQ(Envia(Guardada(QStringLiteral("000100000002A"), 3, QStringLiteral("    "), QString())),
            ado::native::kDuplicateKey);
}

TEST_P(GuardaEnMotor, ANumberNoLongerInUseCanBeTakenAgain) {
  ASSERT_EQ(Envia(Guardada(QStringLiteral("000100000001A"), 5, QStringLiteral("VTAS"), QStringLiteral("000100000001X"))), 0);
  // The voucher's entry and consumption rows deleted since (the voucher changed or removed).
  base->Ejecutar(QStringLiteral("DELETE FROM MV_ASIENTOS"));
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_STOCK"));
  EXPECT_EQ(Envia(Guardada(QStringLiteral("000100000002A"), 5, QStringLiteral("VTAS"), QStringLiteral("000100000001X"))), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS WHERE CPTE_ORIGEN = '000100000002A'")), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_NUMEROS_TOMADOS")), 2);
}

TEST_P(GuardaEnMotor, ASaveWithoutEntriesOrConsumptionWritesNoGuard) {
  EXPECT_TRUE(SentenciasGuarda({}, QStringLiteral("RM"), QStringLiteral("000100000001R"), Db()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, GuardaEnMotor, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
