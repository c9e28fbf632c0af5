// A row of the save that the database refuses by a rule of its own, on both engines and the demo
// company: a column made NOT NULL that the save leaves empty, a CHECK on the voucher's amount, a
// FOREIGN KEY from the customer to a table of allowed accounts, a unique index that the voucher's
// second stock line breaks, and a trigger that refuses every voucher (RAISE in the trigger's own
// language). Each rule is added to the company's database the way its administrator would (on
// SQLite the table's definition, which the engine cannot alter in place, is rewritten in its
// schema). The save refuses the voucher, stores none of it, and the operator reads that the
// database refused the row, with the table and rule when the engine names them; never that the
// database did not understand an instruction of the program.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <tuple>

#include "data/AvisosError.h"
#include "platform/ado/NativeErrors.h"
#include "voucher/save/ComprobanteDePrueba.h"

namespace {

using qxtest::BaseTemporal;
using qxtest::ComprobanteDePrueba;
using qxtest::Motor;

// The definition of an SQLite table rewritten by `cambia`, as the engine's documentation tells for
// the changes that leave the rows as they are stored (adding a NOT NULL, a CHECK or a FOREIGN KEY
// to a table): in its schema table, whose version is then moved on so that every connection reads
// it again.
QString CambiaDefinicionSqlite(const QString& archivo, const char* tabla, const std::function<QString(QString)>& cambia) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(archivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(db);
    return QStringLiteral("cannot open ") + archivo;
  }
  const auto error = [&](const char* que) {
    const QString e = QString::fromLatin1(que) + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    return e;
  };
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ?1", -1, &st, nullptr) != SQLITE_OK)
    return error("read");
  sqlite3_bind_text(st, 1, tabla, -1, SQLITE_STATIC);
  QString definicion;
  if (sqlite3_step(st) == SQLITE_ROW) definicion = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  int version = 0;
  if (sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &st, nullptr) != SQLITE_OK) return error("version");
  if (sqlite3_step(st) == SQLITE_ROW) version = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  const QString nueva = cambia(definicion);
  if (definicion.isEmpty() || nueva == definicion) {
    sqlite3_close_v2(db);
    return QStringLiteral("definition of ") + QString::fromLatin1(tabla) + QStringLiteral(" not changed");
  }
  if (sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr) != SQLITE_OK) return error("writable");
  if (sqlite3_prepare_v2(db, "UPDATE sqlite_schema SET sql = ?1 WHERE type = 'table' AND name = ?2", -1, &st, nullptr) != SQLITE_OK)
    return error("update");
  const QByteArray texto = nueva.toUtf8();
  sqlite3_bind_text(st, 1, texto.constData(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(st, 2, tabla, -1, SQLITE_STATIC);
  const int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return error("update");
  const QByteArray otra = QStringLiteral("PRAGMA schema_version = %1").arg(version + 1).toUtf8();
  if (sqlite3_exec(db, otra.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) return error("version");
  sqlite3_exec(db, "PRAGMA writable_schema = OFF", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  return QString();
}

// The last ")" of a table's definition, where a table constraint goes.
QString ConRestriccion(const QString& definicion, const QString& restriccion) {
  const qsizetype fin = definicion.lastIndexOf(QLatin1Char(')'));
  return fin < 0 ? definicion : definicion.left(fin) + QStringLiteral(", ") + restriccion + definicion.mid(fin);
}

struct Caso {
  const char* nombre;
  int nativo;               // the cross-engine number the refusal maps onto
  // The rule added to the company's database, on each engine ("" when it was added).
  std::function<QString(const BaseTemporal&, const QString& id)> sqlite;
  std::function<QString(const BaseTemporal&, const QString& id)> postgres;
  // What the box names, on each engine (the engine's text does not always name them).
  std::vector<const char*> nombraSqlite;
  std::vector<const char*> nombraPostgres;
};

const Caso kCasos[] = {
    {"NotNull", ado::native::kNullNotAllowed,
     [](const BaseTemporal& b, const QString&) {
       return CambiaDefinicionSqlite(b.archivoSqlite(), "V_MV_CPTE", [](QString d) {
         return d.replace(QStringLiteral("FECHAPREPARACION DATETIME,"), QStringLiteral("FECHAPREPARACION DATETIME NOT NULL,"));
       });
     },
     [](const BaseTemporal& b, const QString&) {
       return b.EnMotor(QStringLiteral("UPDATE v_mv_cpte SET fechapreparacion = CURRENT_TIMESTAMP WHERE fechapreparacion IS NULL; "
                                       "ALTER TABLE v_mv_cpte ALTER COLUMN fechapreparacion SET NOT NULL"));
     },
     {"FECHAPREPARACION", "V_MV_CPTE"},
     {"FECHAPREPARACION", "V_MV_CPTE"}},
    {"Check", ado::native::kConstraint,
     [](const BaseTemporal& b, const QString&) {
       return CambiaDefinicionSqlite(b.archivoSqlite(), "V_MV_CPTE", [](const QString& d) {
         return ConRestriccion(d, QStringLiteral("CONSTRAINT CK_QX_IMPORTE_MAXIMO CHECK (IMPORTE <= 1000)"));
       });
     },
     [](const BaseTemporal& b, const QString&) {
       return b.EnMotor(QStringLiteral("ALTER TABLE v_mv_cpte ADD CONSTRAINT ck_qx_importe_maximo CHECK (importe <= 1000) NOT VALID"));
     },
     {"CK_QX_IMPORTE_MAXIMO", "V_MV_CPTE"},
     {"CK_QX_IMPORTE_MAXIMO", "V_MV_CPTE"}},
    {"ForeignKey", ado::native::kConstraint,
     [](const BaseTemporal& b, const QString&) {
       b.Ejecutar(QStringLiteral("CREATE TABLE QX_CUENTAS_HABILITADAS (CODIGO VARCHAR(20) NOT NULL PRIMARY KEY)"));
       return CambiaDefinicionSqlite(b.archivoSqlite(), "V_MV_CPTE", [](const QString& d) {
         return ConRestriccion(d, QStringLiteral("CONSTRAINT FK_QX_CUENTA_HABILITADA FOREIGN KEY (CUENTA) REFERENCES "
                                                 "QX_CUENTAS_HABILITADAS (CODIGO)"));
       });
     },
     [](const BaseTemporal& b, const QString&) {
       b.Ejecutar(QStringLiteral("CREATE TABLE QX_CUENTAS_HABILITADAS (CODIGO VARCHAR(20) NOT NULL PRIMARY KEY)"));
       return b.EnMotor(QStringLiteral("ALTER TABLE v_mv_cpte ADD CONSTRAINT fk_qx_cuenta_habilitada FOREIGN KEY (cuenta) "
                                       "REFERENCES qx_cuentas_habilitadas (codigo) NOT VALID"));
     },
     // The engine names no table nor rule of a broken foreign key.
     {},
     {"FK_QX_CUENTA_HABILITADA", "V_MV_CPTE"}},
    {"UniqueIndex", ado::native::kDuplicateIndexKey,
     [](const BaseTemporal& b, const QString& id) {
       b.Ejecutar(QStringLiteral("CREATE UNIQUE INDEX UX_QX_UNA_LINEA ON V_MV_STOCK (IDCOMPROBANTE) WHERE IDCOMPROBANTE = '") + id +
                  QStringLiteral("'"));
       return QString();
     },
     [](const BaseTemporal& b, const QString& id) {
       return b.EnMotor(QStringLiteral("CREATE UNIQUE INDEX ux_qx_una_linea ON v_mv_stock (idcomprobante) WHERE idcomprobante = '") +
                            id + QStringLiteral("'"));
     },
     {"V_MV_STOCK"},
     {"UX_QX_UNA_LINEA", "V_MV_STOCK"}},
    {"Trigger", ado::native::kRaisedError,
     [](const BaseTemporal& b, const QString&) {
       return b.EnMotor(QStringLiteral("CREATE TRIGGER QX_SIN_COMPROBANTES BEFORE INSERT ON V_MV_CPTE BEGIN "
                                       "SELECT RAISE(ABORT, 'La empresa no admite comprobantes nuevos'); END"));
     },
     [](const BaseTemporal& b, const QString&) {
       return b.EnMotor(QStringLiteral("CREATE FUNCTION qx_sin_comprobantes() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                       "RAISE EXCEPTION 'La empresa no admite comprobantes nuevos'; END $$; "
                                       "CREATE TRIGGER qx_sin_comprobantes BEFORE INSERT ON v_mv_cpte FOR EACH ROW "
                                       "EXECUTE FUNCTION qx_sin_comprobantes()"));
     },
     {},
     {}},
};

class FilaRechazada : public qxtest::GrabacionSinVentana,
                      public ::testing::WithParamInterface<std::tuple<Motor, Caso>> {
 protected:
  Motor motor() const override { return std::get<0>(GetParam()); }
  const Caso& caso() const { return std::get<1>(GetParam()); }
};

TEST_P(FilaRechazada, TheSaveStoresNothingAndTellsTheRowTheDatabaseRefused) {
  const Caso& c = caso();
  // An invoice of two lines on account: its header, two lines and two stock movements.
  ComprobanteDePrueba v(QStringLiteral("Factura"), QStringLiteral("FC"), QStringLiteral("2102"));
  v.Linea(QStringLiteral("1"), QStringLiteral("2"));
  v.Linea(QStringLiteral("5"), QStringLiteral("1"));
  const QString id = v.Id();
  const QString regla = motor() == Motor::SQLite ? c.sqlite(*base, id) : c.postgres(*base, id);
  ASSERT_TRUE(regla.isEmpty()) << regla.toStdString();
  puesto.operador.Limpiar();

  EXPECT_FALSE(v.Graba());
  EXPECT_EQ(v.grabacion.ErrorNativo, c.nativo) << v.grabacion.DescripcionError.toStdString();
  EXPECT_FALSE(v.grabacion.ColisionNumeracion) << "a refused row is no taken number";
  const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM V_MV_CPTE" + donde), 0);
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM V_MV_STOCK" + donde), 0);

  const std::vector<ui::OperadorGuionado::Caja> cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
  ASSERT_EQ(cajas.size(), 1u) << Mensajes();
  const QString caja = cajas.front().prompt;
  // The refused row's words, the same on both engines.
  const QString ocurrido = data::AvisoErrorBase(0, c.nativo, motor() == Motor::SQLite).ocurrido;
  EXPECT_TRUE(caja.startsWith(ocurrido)) << caja.toStdString();
  EXPECT_TRUE(caja.contains(QStringLiteral("la base de datos rechazo"), Qt::CaseInsensitive)) << caja.toStdString();
  EXPECT_THAT(caja.toStdString(), ::testing::HasSubstr(": no se guardo nada del comprobante."));
  EXPECT_FALSE(caja.contains(QStringLiteral("no reconocio una instruccion"))) << caja.toStdString();
  for (const char* nombre : motor() == Motor::SQLite ? c.nombraSqlite : c.nombraPostgres)
    EXPECT_TRUE(caja.contains(QLatin1String(nombre), Qt::CaseInsensitive)) << nombre << ": " << caja.toStdString();
  // No value of the row, no engine text: those are the error log's.
  EXPECT_FALSE(caja.contains(id)) << caja.toStdString();
  EXPECT_FALSE(caja.contains(QStringLiteral("constraint"), Qt::CaseInsensitive)) << caja.toStdString();
  EXPECT_FALSE(caja.contains(QStringLiteral("no admite comprobantes nuevos"))) << caja.toStdString();
  EXPECT_TRUE(puesto.LogErrores().mid(logInicio.size()).contains(v.grabacion.DescripcionError.simplified()))
      << puesto.LogErrores().mid(logInicio.size()).toStdString();
}

std::string NombreCaso(const ::testing::TestParamInfo<std::tuple<Motor, Caso>>& info) {
  return std::string(std::get<1>(info.param).nombre) + "_" + qxtest::NombreMotor(std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Reglas, FilaRechazada, ::testing::Combine(qxtest::kMotores, ::testing::ValuesIn(kCasos)),
                         NombreCaso);

}  // namespace
