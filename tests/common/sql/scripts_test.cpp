// Transaction scripts and the row finder on the embedded SQLite file and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>

#include "common/sql/BasePrueba.h"
#include "common/sql/EstadoComun.h"
#include "common/sql/Registros.h"
#include "common/sql/Scripts.h"
#include "platform/ui/OperadorGuionado.h"

using namespace ModGlobal;
using qxtest::Motor;

namespace {

struct FilaAuxErr {
  QString sql;
  QString proceso;
  int numero = 0;
  QString descripcion;
};

class ServiciosGrabados : public ServiciosComunes {
 public:
  std::vector<FilaAuxErr> filas;
  void RegistraErrorBase(const QString& sql, const QString& proceso, int numero, const QString& descripcion) override {
    filas.push_back({sql, proceso, numero, descripcion});
  }
  QString NombreEjecutable() override { return QStringLiteral("QX_CARGAVTA"); }
};

class ScriptsEnMotor : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    if (!base.Crear(GetParam())) {
      if (base.sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << base.error.toStdString();
      FAIL() << base.error.toStdString();
    }
    base.Ejecutar("CREATE TABLE PRUEBA (ID INT NOT NULL, TEXTO VARCHAR(20) NULL, CONSTRAINT PK_PRUEBA PRIMARY KEY (ID))");
    db = &base.AbrirPrincipal();
    ASSERT_TRUE(db->gOpenFlag);
    EstadoComun::Actual().SetServicios(servicios);
    db->gCnn.SetStatementTrace([this](const QString& s) { enviados << s; });
  }
  void TearDown() override {
    if (db) db->gCnn.SetStatementTrace({});
    EstadoComun::Actual().Reset();
  }
  int Filas() { return base.Cantidad("SELECT COUNT(*) FROM PRUEBA"); }

  qxtest::BasePrueba base;
  data::DB_Dll* db = nullptr;
  std::shared_ptr<ServiciosGrabados> servicios = std::make_shared<ServiciosGrabados>();
  ui::OperadorGuionado operador;
  ui::UsarOperador usar{operador};
  QStringList enviados;
};

TEST_P(ScriptsEnMotor, UnScriptQueCorreSeConfirma) {
  const QStringList lista{QString(), "INSERT INTO PRUEBA (ID, TEXTO) VALUES (1, 'uno')", "   ",
                          "INSERT INTO PRUEBA (ID, TEXTO) VALUES (2, 'dos')", QString()};
  bool fallido = true;
  long numero = -1;
  QString script, texto = "antes";
  GActualizarDatoScript(lista, fallido, numero, false, false, script, texto, true);
  EXPECT_FALSE(fallido);
  EXPECT_EQ(numero, 0);
  EXPECT_EQ(script, "BEGIN TRANSACTION \r\r\rINSERT INTO PRUEBA (ID, TEXTO) VALUES (1, 'uno')\rINSERT INTO PRUEBA "
                    "(ID, TEXTO) VALUES (2, 'dos')\r");
  EXPECT_EQ(texto, "antes");
  EXPECT_EQ(Filas(), 2);
  EXPECT_EQ(db->gCnn.TransactionDepth(), 0);
  EXPECT_TRUE(enviados.contains("COMMIT TRANSACTION"));
  EXPECT_TRUE(servicios->filas.empty());
  EXPECT_TRUE(operador.Mostradas().empty());
}

TEST_P(ScriptsEnMotor, UnaListaSinSentenciasNoEnviaNada) {
  bool fallido = true;
  long numero = 77;
  QString script = "s", texto = "t";
  GActualizarDatoScript(QStringList{QString(), " ", "\t"}, fallido, numero, false, false, script, texto, true);
  EXPECT_FALSE(fallido);
  EXPECT_EQ(numero, 77);
  EXPECT_EQ(script, "s");
  EXPECT_EQ(texto, "t");
  EXPECT_TRUE(enviados.isEmpty());
}

TEST_P(ScriptsEnMotor, UnaSentenciaQueFallaDeshaceTodoElScript) {
  base.Ejecutar("INSERT INTO PRUEBA (ID, TEXTO) VALUES (5, 'cinco')");
  const QStringList lista{"INSERT INTO PRUEBA (ID, TEXTO) VALUES (1, 'uno')",
                          "INSERT INTO PRUEBA (ID, TEXTO) VALUES (5, 'otra vez')", QString()};
  operador.ResponderMsgBox(ui::vbOK);
  bool fallido = false;
  long numero = 0;
  QString script, texto;
  GActualizarDatoScript(lista, fallido, numero, false, false, script, texto, true);
  EXPECT_TRUE(fallido);
  EXPECT_EQ(numero, 2627);
  EXPECT_EQ(Filas(), 1);
  EXPECT_EQ(db->gCnn.TransactionDepth(), 0);
  EXPECT_TRUE(enviados.contains("ROLLBACK TRANSACTION"));
  EXPECT_FALSE(enviados.contains("COMMIT TRANSACTION"));
  EXPECT_TRUE(texto.startsWith("2627 : ")) << texto.toStdString();
  EXPECT_TRUE(texto.endsWith("\r\n"));
  ASSERT_EQ(operador.Mostradas().size(), 1u);
  EXPECT_EQ(operador.Mostradas()[0].titulo, "Aviso al Operador!");
  EXPECT_EQ(operador.Mostradas()[0].prompt, texto);
  EXPECT_EQ(operador.Mostradas()[0].icono, ui::vbCritical);
  ASSERT_EQ(servicios->filas.size(), 1u);
  EXPECT_EQ(servicios->filas[0].sql, script);
  EXPECT_EQ(servicios->filas[0].proceso, "QX_CARGAVTA");
  EXPECT_EQ(servicios->filas[0].numero, 2627);
  EXPECT_EQ(servicios->filas[0].descripcion, texto);
  EXPECT_EQ(db->gCnn.Errors().Count(), 0);

  // Nothing of the failed script is left for a later commit to keep.
  enviados.clear();
  CommitPendiente();
  EXPECT_FALSE(enviados.contains("COMMIT TRANSACTION"));
  EXPECT_EQ(Filas(), 1);
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM PRUEBA WHERE ID = 1"), 0);
}

TEST_P(ScriptsEnMotor, LosSilenciosNoMuestranNadaPeroDeshacenYRegistran) {
  base.Ejecutar("INSERT INTO PRUEBA (ID, TEXTO) VALUES (5, 'cinco')");
  struct Caso {
    bool duplicado;
    bool restriccion;
    bool mostrar;
    bool caja;
  };
  const Caso casos[] = {
      {true, false, true, false},   // quiet on duplicate: no box
      {false, true, true, true},    // quiet on constraint only: a duplicate still shows
      {false, false, false, false}, // the caller turned the message off
  };
  for (const Caso& c : casos) {
    servicios->filas.clear();
    operador.Limpiar();
    if (c.caja) operador.ResponderMsgBox(ui::vbOK);
    bool fallido = false;
    long numero = 0;
    QString script, texto;
    GActualizarDatoScript({"INSERT INTO PRUEBA (ID, TEXTO) VALUES (7, 'siete')",
                           "INSERT INTO PRUEBA (ID, TEXTO) VALUES (5, 'x')", QString()},
                          fallido, numero, c.duplicado, c.restriccion, script, texto, c.mostrar);
    EXPECT_TRUE(fallido);
    EXPECT_EQ(numero, 2627);
    EXPECT_EQ(Filas(), 1);
    EXPECT_EQ(operador.Mostradas().size(), c.caja ? 1u : 0u);
    ASSERT_EQ(servicios->filas.size(), 1u);
    if (c.duplicado) {
      // Only the first description, and an empty message in the AUX_ERR row.
      EXPECT_FALSE(texto.startsWith("2627 : "));
      EXPECT_FALSE(texto.isEmpty());
      EXPECT_TRUE(servicios->filas[0].descripcion.isEmpty());
    } else {
      EXPECT_TRUE(texto.startsWith("2627 : "));
    }
  }
}

TEST_P(ScriptsEnMotor, Script2) {
  bool fallido = true;
  long numero = -1;
  gActualizarDatosScript2("INSERT INTO PRUEBA (ID) VALUES (1)\rINSERT INTO PRUEBA (ID) VALUES (2)", fallido, numero);
  EXPECT_FALSE(fallido);
  EXPECT_EQ(numero, 0);
  EXPECT_EQ(Filas(), 2);

  operador.ResponderMsgBox(ui::vbOK);
  gActualizarDatosScript2("INSERT INTO PRUEBA (ID) VALUES (3)\rINSERT INTO PRUEBA (ID) VALUES (1)", fallido, numero);
  EXPECT_TRUE(fallido);
  EXPECT_EQ(numero, 2627);
  EXPECT_EQ(Filas(), 2);
  EXPECT_EQ(operador.Mostradas().size(), 1u);
  EXPECT_EQ(servicios->filas.size(), 1u);
  EXPECT_EQ(db->gCnn.TransactionDepth(), 0);
  CommitPendiente();
  EXPECT_EQ(base.Cantidad("SELECT COUNT(*) FROM PRUEBA WHERE ID = 3"), 0);
}

TEST_P(ScriptsEnMotor, CommitPendienteConfirmaLosNivelesAbiertos) {
  CommitPendiente();
  EXPECT_FALSE(enviados.contains("COMMIT TRANSACTION"));

  QString sql = "BEGIN TRANSACTION \r\rINSERT INTO PRUEBA (ID) VALUES (1)\r";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  sql = "BEGIN TRANSACTION \r\rINSERT INTO PRUEBA (ID) VALUES (2)\r";
  db->EjecutaConsultaSQL(sql, filas);
  ASSERT_EQ(db->gCnn.TransactionDepth(), 2);
  enviados.clear();
  CommitPendiente();
  EXPECT_EQ(enviados.count("COMMIT TRANSACTION"), 2);
  EXPECT_EQ(db->gCnn.TransactionDepth(), 0);
  EXPECT_EQ(Filas(), 2);
}

TEST_P(ScriptsEnMotor, CommitPendienteNuncaConfirmaUnaTransaccionQueFallo) {
  // A caller that sent a failing batch and never ended it: the commit is refused and shown.
  QString sql = "BEGIN TRANSACTION \r\rINSERT INTO PRUEBA (ID) VALUES (1)\rINSERT INTO PRUEBA (ID) VALUES (1)\r";
  long filas = 0;
  db->EjecutaConsultaSQL(sql, filas);
  ASSERT_GT(db->gCnn.Errors().Count(), 0);
  operador.ResponderMsgBox(ui::vbOK);
  CommitPendiente();
  EXPECT_EQ(operador.Mostradas().size(), 1u);
  EXPECT_EQ(db->gCnn.TransactionDepth(), 0);
  EXPECT_EQ(Filas(), 0);
}

TEST_P(ScriptsEnMotor, BuscaRegistro) {
  base.Ejecutar("INSERT INTO PRUEBA (ID, TEXTO) VALUES (12, '  A1 ')");
  base.Ejecutar("INSERT INTO PRUEBA (ID, TEXTO) VALUES (13, 'D''X')");
  struct Caso {
    const char* valor;
    const char* columna;
    int tipo;
    const char* condicion;
    bool esperado;
  };
  const Caso casos[] = {
      {"A1", "TEXTO", 8, "", true},
      // The value goes untrimmed, and the comparison ignores trailing blanks as the server's does.
      {"A1 ", "TEXTO", 8, "", true},
      {" A1", "TEXTO", 8, "", false},
      {"D'X", "TEXTO", 8, "", true},
      {"12abc", "ID", 3, "", true},
      {"", "ID", 3, "", false},
      {"12", "ID", 99, "", true},
      {"", "", 8, " WHERE ID = 13", true},
      {"", "", 8, "ID = 13", true},
      {"", "", 8, "ID = 14", false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(BuscaRegistro("PRUEBA", QString::fromUtf8(c.valor), QString::fromUtf8(c.columna), nullptr, c.tipo,
                            QString::fromUtf8(c.condicion)),
              c.esperado)
        << c.valor << " " << c.condicion;
  }
  EXPECT_TRUE(operador.Mostradas().empty());

  ado::Recordset rs;
  ASSERT_TRUE(BuscaRegistro("PRUEBA", "13", "ID", &rs, 3));
  EXPECT_EQ(util::TextoCampo(rs.Fields("TEXTO")), "D'X");
  // An open recordset is closed and opened on the new query.
  ASSERT_TRUE(BuscaRegistro("PRUEBA", "A1", "TEXTO", &rs, 8));
  EXPECT_EQ(util::TextoCampo(rs.Fields("ID")), "12");
  EXPECT_FALSE(BuscaRegistro("PRUEBA", "Z", "TEXTO", &rs, 8));
}

TEST_P(ScriptsEnMotor, BuscaRegistroConUnaConsultaRechazadaPregunta) {
  // "WHERE" without a leading blank gets a second WHERE, which the server refuses.
  operador.ResponderMsgBox(ui::vbAbort);
  EXPECT_FALSE(BuscaRegistro("PRUEBA", "", "", nullptr, 8, "WHERE ID = 1"));
  ASSERT_EQ(operador.Mostradas().size(), 1u);
  EXPECT_EQ(operador.Mostradas()[0].titulo, "Aviso al Operador");
  EXPECT_EQ(operador.Mostradas()[0].botones, ui::vbAbortRetryIgnore);
}

INSTANTIATE_TEST_SUITE_P(Motores, ScriptsEnMotor, ::testing::Values(Motor::SQLite, Motor::PostgreSQL),
                         qxtest::NombreMotorParam);

TEST(ConsultaBuscaRegistro, Formas) {
  struct Caso {
    const char* valor;
    int tipo;
    const char* condicion;
    const char* esperado;
  };
  const Caso casos[] = {
      {"A1", 8, "", "SELECT * FROM T  with(nolock)  WHERE LTRIM(RTRIM(C)) ='A1'"},
      {"D'X ", 8, "", "SELECT * FROM T  with(nolock)  WHERE LTRIM(RTRIM(C)) ='D''X '"},
      {" '01/02/2024' ", 7, "", "SELECT * FROM T  with(nolock)  WHERE C = '01/02/2024' "},
      {"12abc", 3, "", "SELECT * FROM T  with(nolock)  WHERE C = 12"},
      {" 1 2,5", 5, "", "SELECT * FROM T  with(nolock)  WHERE C = 12"},
      {"1.5", 4, "", "SELECT * FROM T  with(nolock)  WHERE C = 1.5"},
      {"", 3, "", "SELECT * FROM T  with(nolock)  WHERE C = 0"},
      {"N'x'", 0, "", "SELECT * FROM T  with(nolock)  WHERE C = N'x'"},
      {"", 8, " WHERE A=1", "SELECT * FROM T with(nolock)    WHERE A=1"},
      {"", 8, "A=1", "SELECT * FROM T with(nolock)   WHERE A=1"},
      {"", 8, "WHERE A=1", "SELECT * FROM T with(nolock)   WHERE WHERE A=1"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ConsultaBuscaRegistro("T", QString::fromUtf8(c.valor), "C", c.tipo, QString::fromUtf8(c.condicion)),
              QString::fromUtf8(c.esperado))
        << c.valor << " " << c.condicion;
  }
}

TEST(Arreglos, IndiceEnArray) {
  const QStringList lista{"a", "B", "c", "b"};
  EXPECT_EQ(IndiceEnArray(lista, "b", 0), 1);
  EXPECT_EQ(IndiceEnArray(lista, "b", 2), 3);
  EXPECT_EQ(IndiceEnArray(lista, "z", 0), -1);
  EXPECT_EQ(IndiceEnArray(lista, "a", 9), -1);
  EXPECT_THROW(IndiceEnArray(lista, "a", -1), vb::VbError);
}

TEST(Arreglos, EstaEnArray) {
  EXPECT_TRUE(EstaEnArray(vb::Variant("fc"), QStringList{"FC", "NC", "ND"}));
  EXPECT_FALSE(EstaEnArray(vb::Variant("FP"), QStringList{"FC", "NC", "ND"}));
  EXPECT_FALSE(EstaEnArray(vb::Variant("FC"), QStringList{}));
  EXPECT_TRUE(EstaEnArray(vb::Variant(3), std::vector<vb::Variant>{vb::Variant(1), vb::Variant(3.0)}));
  EXPECT_FALSE(EstaEnArray(vb::Variant::Null(), std::vector<vb::Variant>{vb::Variant::Null()}));
}

}  // namespace
