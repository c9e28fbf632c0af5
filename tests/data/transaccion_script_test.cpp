// The save's transaction on both engines: the script that opens it in one execution, further texts
// inside it, its commit (and the commits the connection refuses), its rollback on request and on
// every way out that did not commit. What each step sent is checked on the connection's
// statement trace; what was kept, from a second connection.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Entorno.h"
#include "data/TransaccionScript.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ado/driver/Driver.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"

namespace {

using datatest::Entorno;
using datatest::Traza;
using qxtest::Motor;
using Resultado = data::TransaccionScript::Resultado;

const QString kCR = QStringLiteral("\r");

// The script as the save builds it: the opening, its sentences one a line, a closing line break.
QString Script(const QStringList& sentencias) {
  return QStringLiteral("BEGIN TRANSACTION ") + kCR + kCR + sentencias.join(kCR) + kCR;
}

QString Alta(int id, const QString& nombre) {
  return QStringLiteral("INSERT INTO CPTE (ID, NOMBRE) VALUES (%1, '%2')").arg(id).arg(nombre);
}

class TransaccionScriptTest : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.filas = {"CREATE TABLE CPTE (ID INT NOT NULL PRIMARY KEY, NOMBRE VARCHAR(20) NOT NULL)",
               "CREATE UNIQUE INDEX IX_CPTE_NOMBRE ON CPTE (NOMBRE)", "INSERT INTO CPTE (ID, NOMBRE) VALUES (1, 'uno')"};
    QX_BASE_TEMPORAL(creada, GetParam(), d);
    base = std::move(creada);
    base->AbrirEn(db);
    ASSERT_EQ(db.gCnn.State(), ado::adStateOpen);
    traza = std::make_unique<Traza>(db.gCnn);
  }

  // Rows of CPTE other than the one there before, as a second connection reads them.
  int Nuevas() const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM CPTE WHERE ID <> 1"));
  }
  int Cuenta(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? static_cast<int>(util::TextoANumero(*v)) : -1;
  }
  QString Nombre(int id) const {
    const auto v = base->Dato(QStringLiteral("SELECT NOMBRE FROM CPTE WHERE ID = %1").arg(id));
    return v ? vb::Trim(util::TextoCampo(*v)) : QString();
  }
  // Nothing of the transaction was kept and the connection is back where it was.
  void NadaGuardado(const data::TransaccionScript& t) const {
    EXPECT_EQ(Nuevas(), 0) << "nothing of the transaction is kept";
    EXPECT_EQ(Nombre(1), "uno");
    EXPECT_EQ(db.gCnn.TransactionDepth(), t.ProfundidadInicial());
    EXPECT_FALSE(t.Abierta());
  }
  QStringList Enviados() const { return traza->textos(); }
  // What was sent apart from the reads the test makes on the connection itself.
  QStringList Escrituras() const {
    QStringList out;
    for (const QString& s : traza->textos()) {
      if (!s.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)) out << s;
    }
    return out;
  }

  Entorno env;
  std::unique_ptr<qxtest::BaseTemporal> base;
  data::DB_Dll db;
  std::unique_ptr<Traza> traza;
};

TEST_P(TransaccionScriptTest, AScriptThatRunsIsCommittedWhole) {
  const QString script = Script({Alta(2, "dos"), Alta(3, "tres")});
  data::TransaccionScript t(db);
  EXPECT_EQ(t.ProfundidadInicial(), 0);
  EXPECT_FALSE(t.Abierta());

  const Resultado inicio = t.Inicia(script);
  EXPECT_TRUE(inicio.ok) << inicio.descripcion.toStdString();
  EXPECT_TRUE(t.Abierta());
  EXPECT_EQ(db.gCnn.TransactionDepth(), 1);
  EXPECT_EQ(Nuevas(), 0) << "nothing is seen from outside before the commit";

  const Resultado fin = t.Confirma();
  EXPECT_TRUE(fin.ok) << fin.descripcion.toStdString();
  EXPECT_FALSE(t.Abierta());
  EXPECT_EQ(db.gCnn.TransactionDepth(), 0);
  EXPECT_EQ(db.gCnn.Errors().Count(), 0);
  EXPECT_EQ(Nombre(2), "dos");
  EXPECT_EQ(Nombre(3), "tres");
  EXPECT_EQ(Enviados(), QStringList({script, "COMMIT TRANSACTION"}))
      << "the script travels as built, in one execution; the commit as the save sends it";
}

// A script whose second sentence fails: the outcome carries the contract's number, the list is
// read and left empty, the transaction stays open until its rollback, and nothing is kept.
struct CasoFallo {
  const char* caso;
  QString sentencia;
  int nativo;
};

TEST_P(TransaccionScriptTest, AScriptWhoseSecondSentenceFailsKeepsNothing) {
  const CasoFallo casos[] = {
      {"primary key taken", Alta(1, "otro"), ado::native::kDuplicateKey},
      {"unique index taken", Alta(6, "uno"), ado::native::kDuplicateIndexKey},
      {"null into a not-null column", "INSERT INTO CPTE (ID, NOMBRE) VALUES (7, NULL)", ado::native::kNullNotAllowed},
  };
  for (const CasoFallo& c : casos) {
    SCOPED_TRACE(c.caso);
    traza->limpiar();
    const QString script = Script({Alta(5, "cinco"), c.sentencia, Alta(8, "ocho")});
    data::TransaccionScript t(db);
    const Resultado r = t.Inicia(script);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.nativo, c.nativo) << r.descripcion.toStdString();
    EXPECT_FALSE(r.descripcion.isEmpty());
    EXPECT_EQ(db.gCnn.Errors().Count(), 0) << "the list is cleared once read";
    EXPECT_TRUE(t.Abierta()) << "the failed script leaves its transaction open until the rollback";

    t.Deshace();
    NadaGuardado(t);
    EXPECT_EQ(db.gCnn.Errors().Count(), 0);
    EXPECT_EQ(Enviados(), QStringList({script, "ROLLBACK TRANSACTION"}));
    t.Deshace();
    EXPECT_EQ(Enviados().size(), 2) << "a second rollback sends nothing";
  }
}

// Every way out of the caller's scope that did not commit rolls the transaction back, with the
// error list as the caller's handler left it.
TEST_P(TransaccionScriptTest, LeavingWithoutCommitRollsBack) {
  struct Caso {
    const char* caso;
    bool lanza;
  };
  for (const Caso c : {Caso{"an exception", true}, Caso{"an early return", false}}) {
    SCOPED_TRACE(c.caso);
    traza->limpiar();
    int profundidadInicial = -1;
    const auto grabacion = [&] {
      data::TransaccionScript t(db);
      profundidadInicial = t.ProfundidadInicial();
      if (!t.Inicia(Script({Alta(2, "dos")})).ok) return;
      if (!t.Envia(Alta(3, "tres")).ok) return;
      // A routine of the caller's own fails on the same connection and raises.
      QString sql = Alta(1, "repetido");
      long filas = 0;
      db.EjecutaConsultaSQL(sql, filas);
      if (c.lanza) throw std::runtime_error("error de ejecucion");
    };
    if (c.lanza) {
      EXPECT_THROW(grabacion(), std::runtime_error);
    } else {
      grabacion();
    }
    EXPECT_EQ(Nuevas(), 0);
    EXPECT_EQ(db.gCnn.TransactionDepth(), profundidadInicial);
    ASSERT_EQ(Enviados().size(), 4);
    EXPECT_EQ(Enviados().last(), "ROLLBACK TRANSACTION");
    ASSERT_GT(db.gCnn.Errors().Count(), 0) << "the handler still reads what failed";
    EXPECT_EQ(db.gCnn.Errors().Item(0).NativeError(), ado::native::kDuplicateKey);
    db.gCnn.Errors().Clear();
  }
}

// The commits the connection refuses: nothing of the transaction is kept, it is over, and a
// later commit on the connection cannot keep any part of it.
struct CasoRechazo {
  const char* caso;
  QStringList script;
  QString dentro;      // a further text inside the transaction (none when empty)
  int nativo;          // the refusal's number
  bool deshaceGuarda;  // whether the guard itself had to end the transaction
};

TEST_P(TransaccionScriptTest, ARefusedCommitKeepsNothing) {
  // A constraint checked at the commit: the suite's dialect has none, so it is written in the
  // engines' own SQL (the same text on both) and sent past the translation.
  base->Ejecutar("CREATE TABLE PADRE (ID INT NOT NULL PRIMARY KEY)");
  base->conexion().Driver()->execute(QStringLiteral(
      "CREATE TABLE HIJO (ID INT NOT NULL PRIMARY KEY, PADRE INT NOT NULL, "
      "CONSTRAINT FK_HIJO_PADRE FOREIGN KEY (PADRE) REFERENCES PADRE (ID) DEFERRABLE INITIALLY DEFERRED)"));
  const CasoRechazo casos[] = {
      {"a further text failed inside it", {Alta(2, "dos")}, Alta(1, "otro"), ado::native::kTransactionDoomed, false},
      {"a deferred constraint fails at the commit",
       {Alta(2, "dos"), "INSERT INTO HIJO (ID, PADRE) VALUES (1, 99)"},
       QString(),
       ado::native::kConstraint,
       false},
      {"the script left a level open", {Alta(2, "dos"), "BEGIN TRANSACTION"}, QString(), 0, true},
  };
  for (const CasoRechazo& c : casos) {
    SCOPED_TRACE(c.caso);
    traza->limpiar();
    data::TransaccionScript t(db);
    const QString script = Script(c.script);
    ASSERT_TRUE(t.Inicia(script).ok);
    QStringList esperados = {script};
    if (!c.dentro.isEmpty()) {
      EXPECT_FALSE(t.Envia(c.dentro).ok);
      esperados << c.dentro;
    }
    const Resultado r = t.Confirma();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.nativo, c.nativo) << r.descripcion.toStdString();
    EXPECT_EQ(db.gCnn.Errors().Count(), 0);
    esperados << "COMMIT TRANSACTION";
    if (c.deshaceGuarda) esperados << "ROLLBACK TRANSACTION";
    EXPECT_EQ(Enviados(), esperados);
    NadaGuardado(t);
    EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM HIJO"), 0);

    // A commit sent later finds no transaction to keep.
    QString sql = QStringLiteral("COMMIT TRANSACTION");
    long filas = 0;
    db.EjecutaConsultaSQL(sql, filas);
    EXPECT_GT(db.gCnn.Errors().Count(), 0);
    db.gCnn.Errors().Clear();
    NadaGuardado(t);
  }
}

TEST_P(TransaccionScriptTest, FurtherTextsRunInsideTheOpenTransaction) {
  data::TransaccionScript t(db);
  const QString script = Script({Alta(2, "dos")});
  ASSERT_TRUE(t.Inicia(script).ok);
  // The rows that record an authorisation: several sentences in one text, one execution.
  const QString filas = Alta(3, "tres") + kCR + Alta(4, "cuatro");
  const Resultado r = t.Envia(filas);
  EXPECT_TRUE(r.ok) << r.descripcion.toStdString();
  EXPECT_TRUE(t.Abierta());
  EXPECT_EQ(db.gCnn.TransactionDepth(), 1);
  EXPECT_TRUE(db.ExisteEnTabla("CPTE", "4", "ID", nullptr, 3)) << "the transaction sees its own rows";
  EXPECT_EQ(Nuevas(), 0) << "nobody else does before the commit";

  // A failing text: its outcome, the list left empty, the transaction still open.
  const Resultado falla = t.Envia(Alta(9, "dos"));
  EXPECT_FALSE(falla.ok);
  EXPECT_EQ(falla.nativo, ado::native::kDuplicateIndexKey);
  EXPECT_EQ(db.gCnn.Errors().Count(), 0);
  EXPECT_TRUE(t.Abierta());
  t.Deshace();
  NadaGuardado(t);
  EXPECT_EQ(Escrituras(), QStringList({script, filas, Alta(9, "dos"), "ROLLBACK TRANSACTION"}));

  // A second transaction on the same connection, with its texts, is committed whole.
  traza->limpiar();
  data::TransaccionScript otra(db);
  ASSERT_TRUE(otra.Inicia(script).ok);
  ASSERT_TRUE(otra.Envia(filas).ok);
  ASSERT_TRUE(otra.Confirma().ok);
  EXPECT_EQ(Nuevas(), 3);
  EXPECT_EQ(Nombre(4), "cuatro");
  EXPECT_EQ(Enviados(), QStringList({script, filas, "COMMIT TRANSACTION"}));
}

// Steps that would run statements outside the transaction are refused and send nothing.
TEST_P(TransaccionScriptTest, StepsOutsideTheTransactionSendNothing) {
  struct Caso {
    const char* caso;
    std::function<Resultado(data::TransaccionScript&)> paso;
  };
  const Caso casos[] = {
      {"a script that does not open a transaction",
       [](data::TransaccionScript& t) { return t.Inicia(kCR + Alta(2, "dos")); }},
      {"a text before the script", [](data::TransaccionScript& t) { return t.Envia(Alta(2, "dos")); }},
      {"a commit before the script", [](data::TransaccionScript& t) { return t.Confirma(); }},
      {"a text after the commit",
       [](data::TransaccionScript& t) {
         t.Inicia(Script({Alta(5, "cinco")}));
         t.Confirma();
         return t.Envia(Alta(2, "dos"));
       }},
      {"a second script",
       [](data::TransaccionScript& t) {
         t.Inicia(Script({Alta(5, "cinco")}));
         t.Confirma();
         return t.Inicia(Script({Alta(2, "dos")}));
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    base->Ejecutar("DELETE FROM CPTE WHERE ID <> 1");
    data::TransaccionScript t(db);
    traza->limpiar();
    const Resultado r = c.paso(t);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.descripcion.isEmpty());
    EXPECT_FALSE(Enviados().join("|").contains(Alta(2, "dos"))) << Enviados().join("|").toStdString();
    EXPECT_TRUE(Nombre(2).isEmpty());
    EXPECT_EQ(db.gCnn.TransactionDepth(), 0);
  }
}

// A connection closed under the transaction holds none any more (closing undid it): nothing is
// sent to end it.
TEST_P(TransaccionScriptTest, NoRollbackIsSentOnAClosedConnection) {
  {
    data::TransaccionScript t(db);
    ASSERT_TRUE(t.Inicia(Script({Alta(2, "dos")})).ok);
    db.gCnn.Close();
    EXPECT_FALSE(t.Abierta());
    EXPECT_FALSE(t.Envia(Alta(3, "tres")).ok);
    EXPECT_FALSE(t.Confirma().ok);
  }
  EXPECT_EQ(Enviados().size(), 1) << Enviados().join("|").toStdString();
  EXPECT_EQ(db.gCnn.Errors().Count(), 0);
  EXPECT_EQ(Nuevas(), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, TransaccionScriptTest, qxtest::kMotores, qxtest::NombreMotorParam);

// The server gone under the open transaction (PostgreSQL: its server process is ended from a
// second connection). The transaction is lost: its texts fail with native 11, its commit fails
// and ends it, its rollback ends the connection's count without reaching the server, after which
// the data layer re-opens the connection. Nothing of it is kept.
class TransaccionScriptPerdida : public TransaccionScriptTest {
 protected:
  QString Pid() {
    ado::RecordsetPtr rs = db.gCnn.Execute(QStringLiteral("SELECT pg_backend_pid() AS pid"));
    return util::TextoCampo(rs->Fields("pid"));
  }
  void TerminarServidor(const QString& pid) {
    base->Dato(QStringLiteral("SELECT pg_terminate_backend(") + pid + QStringLiteral(", 10000)"));
  }
};

TEST_P(TransaccionScriptPerdida, TheLostTransactionEndsAndKeepsNothing) {
  struct Caso {
    const char* caso;
    bool confirma;
  };
  for (const Caso c : {Caso{"rolled back", false}, Caso{"committed", true}}) {
    SCOPED_TRACE(c.caso);
    const QString pid = Pid();
    traza->limpiar();
    data::TransaccionScript t(db);
    const QString script = Script({Alta(2, "dos")});
    ASSERT_TRUE(t.Inicia(script).ok);
    TerminarServidor(pid);
    const Resultado texto = t.Envia(Alta(3, "tres"));
    EXPECT_FALSE(texto.ok);
    EXPECT_EQ(texto.nativo, ado::native::kServerGone);
    EXPECT_TRUE(t.Abierta()) << "the connection still counts the lost transaction";
    EXPECT_TRUE(db.gCnn.TransactionLost());
    QStringList esperados = {script, Alta(3, "tres")};
    if (c.confirma) {
      env.operador.ResponderMsgBox(ui::vbOK, "Se perdio la conexion con el servidor durante la transaccion");
      const Resultado r = t.Confirma();
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.nativo, ado::native::kServerGone);
      esperados << "COMMIT TRANSACTION";
    } else {
      t.Deshace();
      esperados << "ROLLBACK TRANSACTION";
      EXPECT_TRUE(env.operador.Mostradas().empty());
    }
    // What the data layer's re-opening sent after the end is its own business.
    EXPECT_EQ(Enviados().mid(0, esperados.size()), esperados);
    EXPECT_FALSE(Enviados().mid(esperados.size()).contains("ROLLBACK TRANSACTION"))
        << "nothing more is sent to end it";
    NadaGuardado(t);
    EXPECT_EQ(db.gCnn.State(), ado::adStateOpen) << "the connection was re-opened after the end";
    EXPECT_NE(Pid(), pid);
    EXPECT_EQ(db.gCnn.Errors().Count(), 0);
    env.operador.Limpiar();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, TransaccionScriptPerdida, ::testing::Values(Motor::PostgreSQL),
                         qxtest::NombreMotorParam);

}  // namespace
