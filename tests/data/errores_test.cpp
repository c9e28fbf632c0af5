// The database error dialog and its log TQERR.LOG.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "Entorno.h"
#include "data/SesionDatos.h"
#include "platform/vb/Codepage.h"

namespace {

using datatest::Entorno;

QString Leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return vb::FromWindows1252(f.readAll());
}

class TratamientoErrores : public ::testing::Test {
 protected:
  void SetUp() override { env.reloj.Set(QDateTime(QDate(2026, 12, 17), QTime(18, 5, 3))); }
  QString Log() const { return Leer(db.RutaArchivoErrores()); }
  Entorno env;
  data::DB_Dll db;
};

TEST_F(TratamientoErrores, ShowsTheErrorAndLogsTheAnswer) {
  env.operador.ResponderMsgBox(ui::vbIgnore);
  const short r = db.TratamientoErrores(util::ErrorLib(3704, QStringLiteral("D"), QStringLiteral("ADODB.Recordset")),
                                        data::kBotonesError, QStringLiteral("CierraRecordset"));
  EXPECT_EQ(r, ui::vbIgnore);
  const auto caja = env.operador.Ultima();
  EXPECT_EQ(caja.prompt, "Ha ocurrido el Siguiente Error (3704) D");
  EXPECT_EQ(caja.titulo, "ADODB.Recordset - CierraRecordset Aviso al operador!!! - 5 ");
  EXPECT_EQ(caja.estilo, 18);
  EXPECT_EQ(Log(), "12-17-2026 18:05:03 Rutina: - CierraRecordset Mensaje Ha ocurrido el Siguiente Error (3704) D "
                   "Respondio : Ignorar\r\n");
}

TEST_F(TratamientoErrores, TheLogLivesInTheWorkstationDataFolder) {
  env.operador.ResponderMsgBox(ui::vbAbort);
  db.TratamientoErrores(util::ErrorLib(5, QStringLiteral("x")), 18, QStringLiteral("R"));
  EXPECT_EQ(db.RutaArchivoErrores(), QDir(env.carpetaDatos.path()).filePath(QStringLiteral("TQERR.LOG")));
  EXPECT_TRUE(QFile::exists(QDir(env.carpetaDatos.path()).filePath(QStringLiteral("TQERR.LOG"))));
}

TEST_F(TratamientoErrores, EachAnswerHasItsWord) {
  struct Caso {
    int estilo;
    int respuesta;
    QString palabra;
  };
  const std::vector<Caso> casos = {
      {18, ui::vbRetry, "Reintentar"}, {18, ui::vbIgnore, "Ignorar"}, {18, ui::vbAbort, "Abortar"},
      {1, ui::vbCancel, "Cancelar"},   {4, ui::vbYes, "Si"},          {4, ui::vbNo, "No"},
      {0, ui::vbOK, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.palabra.toStdString());
    QFile::remove(db.RutaArchivoErrores());
    env.operador.ResponderMsgBox(c.respuesta);
    EXPECT_EQ(db.TratamientoErrores(util::ErrorLib(11, QStringLiteral("E")), c.estilo, QStringLiteral("R")), c.respuesta);
    EXPECT_TRUE(Log().endsWith(QStringLiteral(" Respondio : ") + c.palabra + QStringLiteral("\r\n"))) << Log().toStdString();
  }
}

TEST_F(TratamientoErrores, LinesAreAppendedOnePerReport) {
  env.operador.ResponderMsgBox(ui::vbRetry).ResponderMsgBox(ui::vbAbort);
  db.TratamientoErrores(util::ErrorLib(1, QStringLiteral("uno")), 18, QStringLiteral("A"));
  env.reloj.Set(QDateTime(QDate(2027, 1, 2), QTime(7, 8, 9)));
  db.TratamientoErrores(util::ErrorLib(2, QStringLiteral("dos")), 18, QStringLiteral("B"));
  const QStringList lineas = Log().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(lineas.size(), 2);
  EXPECT_TRUE(lineas[0].startsWith("12-17-2026 18:05:03 Rutina: - A Mensaje Ha ocurrido el Siguiente Error (1) uno"));
  EXPECT_TRUE(lineas[1].startsWith("01-02-2027 07:08:09 Rutina: - B Mensaje Ha ocurrido el Siguiente Error (2) dos"));
}

TEST_F(TratamientoErrores, WithoutARoutineNameTheTitleAndLineHaveNoRoutinePart) {
  env.operador.ResponderMsgBox(ui::vbAbort);
  db.TratamientoErrores(util::ErrorLib(-2147217900, QStringLiteral("  sintaxis  "), QStringLiteral("SQLite")));
  EXPECT_EQ(env.operador.Ultima().titulo, "SQLite Aviso al operador!!! - 5 ");
  EXPECT_EQ(env.operador.Ultima().prompt, "Ha ocurrido el Siguiente Error (-2147217900) sintaxis");
  EXPECT_EQ(Log(), "12-17-2026 18:05:03 Rutina:  Mensaje Ha ocurrido el Siguiente Error (-2147217900) sintaxis "
                   "Respondio : Abortar\r\n");
}

TEST_F(TratamientoErrores, NothingIsShownOrLoggedWithoutMessagesOrWithoutAnError) {
  db.SinMensajes = true;
  EXPECT_EQ(db.TratamientoErrores(util::ErrorLib(3704, QStringLiteral("D"))), 0);
  db.SinMensajes = false;
  EXPECT_EQ(db.TratamientoErrores(util::ErrorLib(0, QStringLiteral("nada"))), 0);
  EXPECT_TRUE(env.operador.Mostradas().empty());
  EXPECT_FALSE(QFile::exists(db.RutaArchivoErrores()));
}

TEST_F(TratamientoErrores, AnotherLogFileWhenOneIsSet) {
  const QString otro = QDir(env.carpetaDatos.path()).filePath(QStringLiteral("sub/otro.log"));
  db.SetArchivoErrores(otro);
  EXPECT_EQ(db.ArchivoErrores(), otro);
  env.operador.ResponderMsgBox(ui::vbAbort);
  db.TratamientoErrores(util::ErrorLib(7, QStringLiteral("memoria")), 18, QStringLiteral("R"));
  EXPECT_TRUE(Leer(otro).contains(QStringLiteral("(7) memoria")));
}

TEST_F(TratamientoErrores, AnExistingLogInOtherLettersIsUsed) {
  const QString minusculas = QDir(env.carpetaDatos.path()).filePath(QStringLiteral("tqerr.log"));
  QFile f(minusculas);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("previa\r\n");
  f.close();
  env.operador.ResponderMsgBox(ui::vbAbort);
  db.TratamientoErrores(util::ErrorLib(9, QStringLiteral("x")), 18, QStringLiteral("R"));
  EXPECT_TRUE(Leer(minusculas).startsWith(QStringLiteral("previa\r\n12-17-2026")));
}

TEST_F(TratamientoErrores, ALogThatCannotBeWrittenLosesTheLineButNotTheAnswer) {
  // A folder stands where the file should be.
  const QString ruta = QDir(env.carpetaDatos.path()).filePath(QStringLiteral("bloqueado"));
  QDir().mkpath(ruta);
  db.SetArchivoErrores(ruta);
  env.operador.ResponderMsgBox(ui::vbRetry);
  EXPECT_EQ(db.TratamientoErrores(util::ErrorLib(9, QStringLiteral("x")), 18, QStringLiteral("R")), ui::vbRetry);
}

TEST_F(TratamientoErrores, TextsOutsideAsciiAreWrittenInTheSuitesCodePage) {
  env.operador.ResponderMsgBox(ui::vbAbort);
  db.TratamientoErrores(util::ErrorLib(1, QStringLiteral("año sin conexión")), 18, QStringLiteral("Menú"));
  QFile f(db.RutaArchivoErrores());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.contains(QByteArray("a\xF1o sin conexi\xF3n")));
  EXPECT_TRUE(bytes.contains(QByteArray("Men\xFA")));
}

}  // namespace
