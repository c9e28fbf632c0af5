// Recordsets over a SQLite file: navigation, fields, updatable single-table recordsets and
// commands with parameters.
#include <QSet>

#include "Fixture.h"
#include "platform/ado/sqlite/Routines.h"

using adotest::SqliteDb;

namespace {

class Recordsets : public SqliteDb {
 protected:
  void SetUp() override {
    SqliteDb::SetUp();
    Exec(QStringLiteral("CREATE TABLE MA_CLIENTES (Id int IDENTITY(1,1) NOT NULL, Codigo varchar(10) NOT NULL PRIMARY "
                        "KEY, Nombre varchar(40) NULL, Saldo money NULL, Alta datetime NULL, Activo bit NOT NULL "
                        "DEFAULT 1)"));
    Exec(QStringLiteral("INSERT INTO MA_CLIENTES (Codigo, Nombre, Saldo) VALUES ('A1', 'Ana', 10.5)"));
    Exec(QStringLiteral("INSERT INTO MA_CLIENTES (Codigo, Nombre, Saldo) VALUES ('B2', 'Beto', 20)"));
    Exec(QStringLiteral("INSERT INTO MA_CLIENTES (Codigo, Nombre, Saldo) VALUES ('C3', 'Carla', NULL)"));
  }

  QStringList Codes(const QString& where = QString()) {
    QStringList out;
    auto rs = Exec(QStringLiteral("SELECT Codigo FROM MA_CLIENTES ") + where + QStringLiteral(" ORDER BY Codigo"));
    while (!rs->Eof()) {
      out << rs->Fields(0).Value().AsString();
      rs->MoveNext();
    }
    return out;
  }
};

TEST_F(Recordsets, AnEmptyResultIsAtBothEndsAndHasNoCurrentRecord) {
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM MA_CLIENTES WHERE Codigo = 'ZZ'"), cn);
  EXPECT_EQ(rs.State(), ado::adStateOpen);
  EXPECT_TRUE(rs.Bof());
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(rs.RecordCount(), 0);
  EXPECT_EQ(rs.Fields().Count(), 6);
  for (auto step : {&ado::Recordset::MoveNext, &ado::Recordset::MovePrevious, &ado::Recordset::MoveFirst,
                    &ado::Recordset::MoveLast}) {
    EXPECT_EQ(Raised([&] { (rs.*step)(); }).Number(), ado::adErrNoCurrentRecord);
  }
  EXPECT_EQ(Raised([&] { rs.Fields(QStringLiteral("Codigo")).Value(); }).Number(), ado::adErrNoCurrentRecord);
}

TEST_F(Recordsets, MovesBothWaysWithPositionsAndEnds) {
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT Codigo FROM MA_CLIENTES ORDER BY Codigo"), cn, ado::adOpenForwardOnly, ado::adLockReadOnly);
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_FALSE(rs.Bof());
  EXPECT_EQ(rs.AbsolutePosition(), 1);
  rs.MoveLast();
  EXPECT_EQ(rs.Fields(0).Value().AsString(), QStringLiteral("C3"));
  EXPECT_EQ(rs.AbsolutePosition(), 3);
  rs.MoveNext();
  EXPECT_TRUE(rs.Eof());
  EXPECT_EQ(rs.AbsolutePosition(), ado::adPosEOF);
  EXPECT_EQ(Raised([&] { rs.Fields(0).Value(); }).Number(), ado::adErrNoCurrentRecord);
  EXPECT_EQ(Raised([&] { rs.MoveNext(); }).Number(), ado::adErrNoCurrentRecord);
  rs.MovePrevious();
  rs.MovePrevious();
  EXPECT_EQ(rs.Fields(0).Value().AsString(), QStringLiteral("B2"));
  rs.Move(-5);
  EXPECT_TRUE(rs.Bof());
  EXPECT_FALSE(rs.Eof());
  EXPECT_EQ(rs.AbsolutePosition(), ado::adPosBOF);
  rs.Move(2);
  EXPECT_EQ(rs.Fields(0).Value().AsString(), QStringLiteral("B2"));
  rs.SetAbsolutePosition(3);
  EXPECT_EQ(rs.Fields(0).Value().AsString(), QStringLiteral("C3"));
  EXPECT_EQ(Raised([&] { rs.SetAbsolutePosition(4); }).Number(), ado::adErrInvalidArgument);
  rs.MoveFirst();
  EXPECT_EQ(rs.Fields(0).Value().AsString(), QStringLiteral("A1"));
  // The types asked for are read back.
  EXPECT_EQ(rs.CursorType(), ado::adOpenForwardOnly);
  EXPECT_EQ(rs.LockType(), ado::adLockReadOnly);
  rs.Close();
  EXPECT_EQ(rs.State(), ado::adStateClosed);
  EXPECT_EQ(Raised([&] { rs.Close(); }).Number(), ado::adErrObjectClosed);
}

TEST_F(Recordsets, FieldsByNameWithoutCaseAndByIndex) {
  auto rs = Exec(QStringLiteral("SELECT Codigo, Nombre AS [Razon Social], Saldo FROM MA_CLIENTES WHERE Codigo = 'A1'"));
  EXPECT_EQ(rs->Fields(QStringLiteral("CODIGO")).Value().AsString(), QStringLiteral("A1"));
  EXPECT_EQ(rs->Fields(QStringLiteral("razon social")).Value().AsString(), QStringLiteral("Ana"));
  EXPECT_EQ(rs->Fields(1).Name(), QStringLiteral("Razon Social"));
  EXPECT_EQ(rs->Fields().Item(2).Value().AsCurrency(), vb::Currency::FromRaw(105000));
  EXPECT_EQ(rs->Fields().IndexOf(QStringLiteral("saldo")), 2);
  EXPECT_EQ(Raised([&] { rs->Fields(QStringLiteral("Nada")); }).Number(), ado::adErrItemNotFound);
  EXPECT_EQ(Raised([&] { rs->Fields(3); }).Number(), ado::adErrItemNotFound);
}

TEST_F(Recordsets, AddNewWritesTheRowAndBringsTheIdentityBack) {
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM MA_CLIENTES WHERE 1 = 0"), cn, ado::adOpenDynamic, ado::adLockOptimistic);
  rs.AddNew();
  EXPECT_EQ(rs.EditMode(), ado::adEditAdd);
  rs.Fields(QStringLiteral("Codigo")).SetValue(QStringLiteral("D4"));
  rs.Fields(QStringLiteral("Nombre")).SetValue(QStringLiteral("O'Brien'); DROP TABLE MA_CLIENTES; --"));
  rs.Fields(QStringLiteral("Saldo")).SetValue(vb::Currency::FromRaw(123456));
  rs.Update();
  EXPECT_EQ(rs.EditMode(), ado::adEditNone);
  EXPECT_EQ(rs.Fields(QStringLiteral("Id")).Value().AsDouble(), 4.0);
  EXPECT_EQ(rs.Fields(QStringLiteral("Id")).Value().Type(), vb::VarType::Long);
  EXPECT_EQ(rs.RecordCount(), 1);

  // The values went in as parameters: the text is stored as it was, the table is still there.
  auto back = Exec(QStringLiteral("SELECT * FROM MA_CLIENTES WHERE Codigo = 'D4'"));
  ASSERT_FALSE(back->Eof());
  EXPECT_EQ(back->Fields(QStringLiteral("Nombre")).Value().AsString(),
            QStringLiteral("O'Brien'); DROP TABLE MA_CLIENTES; --"));
  EXPECT_EQ(back->Fields(QStringLiteral("Saldo")).Value().AsCurrency(), vb::Currency::FromRaw(123456));
  // The default of the column not set applies.
  EXPECT_EQ(back->Fields(QStringLiteral("Activo")).Value().AsBool(), true);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT @@IDENTITY")).AsDouble(), 4.0);
}

TEST_F(Recordsets, EditingARowUpdatesItByItsKey) {
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT Codigo, Nombre, Saldo FROM MA_CLIENTES with(nolock) WHERE Codigo = 'B2'"), cn,
          ado::adOpenDynamic, ado::adLockOptimistic);
  rs.Fields(QStringLiteral("Saldo")).SetValue(QStringLiteral("99,5"));  // converted under the regional settings
  EXPECT_EQ(rs.EditMode(), ado::adEditInProgress);
  EXPECT_EQ(rs.Fields(QStringLiteral("Saldo")).OriginalValue().AsCurrency(), vb::Currency(20));
  rs.Update();
  EXPECT_EQ(Scalar(QStringLiteral("SELECT Saldo FROM MA_CLIENTES WHERE Codigo = 'B2'")).AsCurrency(),
            vb::Currency::FromRaw(995000));
  EXPECT_EQ(rs.Fields(QStringLiteral("Saldo")).OriginalValue().AsCurrency(), vb::Currency::FromRaw(995000));
  // Other rows are untouched.
  EXPECT_EQ(Scalar(QStringLiteral("SELECT Saldo FROM MA_CLIENTES WHERE Codigo = 'A1'")).AsCurrency(),
            vb::Currency::FromRaw(105000));
}

TEST_F(Recordsets, AValueThatDoesNotFitTheFieldIsRefusedAtOnce) {
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM MA_CLIENTES WHERE Codigo = 'A1'"), cn, ado::adOpenDynamic, ado::adLockOptimistic);
  EXPECT_EQ(Raised([&] { rs.Fields(QStringLiteral("Saldo")).SetValue(QStringLiteral("mucho")); }).Number(),
            ado::kErrMultipleStep);
  EXPECT_EQ(Raised([&] { rs.Fields(QStringLiteral("Alta")).SetValue(QStringLiteral("no es fecha")); }).Number(),
            ado::kErrMultipleStep);
  rs.Fields(QStringLiteral("Alta")).SetValue(QStringLiteral("15/01/2024 10:30"));
  rs.Update();
  const vb::Variant alta = Scalar(QStringLiteral("SELECT Alta FROM MA_CLIENTES WHERE Codigo = 'A1'"));
  ASSERT_EQ(alta.Type(), vb::VarType::Date);
  EXPECT_EQ(alta.ToDateTime(), QDateTime(QDate(2024, 1, 15), QTime(10, 30)));
}

TEST_F(Recordsets, MovingOffAChangedRowSavesItAndCancelUndoesAnEdit) {
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT Codigo, Nombre FROM MA_CLIENTES ORDER BY Codigo"), cn, ado::adOpenDynamic,
          ado::adLockOptimistic);
  rs.Fields(1).SetValue(QStringLiteral("Ana Maria"));
  rs.MoveNext();
  EXPECT_EQ(Scalar(QStringLiteral("SELECT Nombre FROM MA_CLIENTES WHERE Codigo = 'A1'")).AsString(), QStringLiteral("Ana Maria"));
  rs.Fields(1).SetValue(QStringLiteral("nadie"));
  EXPECT_EQ(rs.Fields(1).Value().AsString(), QStringLiteral("nadie"));
  rs.CancelUpdate();
  EXPECT_EQ(rs.Fields(1).Value().AsString(), QStringLiteral("Beto"));
  rs.AddNew();
  rs.Fields(0).SetValue(QStringLiteral("Z9"));
  rs.CancelUpdate();
  EXPECT_EQ(rs.Fields(0).Value().AsString(), QStringLiteral("B2"));
  EXPECT_EQ(rs.RecordCount(), 3);
  EXPECT_EQ(Codes(), (QStringList{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("C3")}));
  // Closing with a change pending is refused until the change is cancelled.
  rs.Fields(1).SetValue(QStringLiteral("x"));
  EXPECT_EQ(Raised([&] { rs.Close(); }).Number(), ado::adErrIllegalOperation);
  rs.CancelUpdate();
  rs.Close();
}

TEST_F(Recordsets, DeleteRemovesTheCurrentRowWhichStaysCurrentUntilTheNextMove) {
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM MA_CLIENTES ORDER BY Codigo"), cn, ado::adOpenDynamic, ado::adLockOptimistic);
  // The classic loop deletes every row.
  while (!rs.Eof()) {
    const QString code = rs.Fields(QStringLiteral("Codigo")).Value().AsString();
    rs.Delete(ado::adAffectCurrent);
    EXPECT_EQ(Raised([&] { rs.Fields(QStringLiteral("Codigo")).Value(); }).Number(), ado::adErrNoCurrentRecord) << code.toStdString();
    rs.MoveNext();
  }
  EXPECT_EQ(rs.RecordCount(), 0);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM MA_CLIENTES")).AsDouble(), 0.0);
}

TEST_F(Recordsets, ATableWithoutKeyIsUpdatedByItsOriginalValues) {
  Exec(QStringLiteral("CREATE TABLE AUX_MV_CPTE (Linea int NULL, Texto varchar(20) NULL, Importe money NULL)"));
  Exec(QStringLiteral("INSERT INTO AUX_MV_CPTE VALUES (1, 'uno', 1)"));
  Exec(QStringLiteral("INSERT INTO AUX_MV_CPTE VALUES (2, NULL, 2)"));
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM AUX_MV_CPTE ORDER BY Linea"), cn, ado::adOpenDynamic, ado::adLockOptimistic);
  rs.MoveNext();
  rs.Fields(QStringLiteral("Texto")).SetValue(QStringLiteral("dos"));
  rs.Update();
  rs.MoveFirst();
  rs.Delete();
  auto back = Exec(QStringLiteral("SELECT Linea, Texto FROM AUX_MV_CPTE"));
  ASSERT_EQ(back->RecordCount(), 1);
  EXPECT_EQ(back->Fields(0).Value().AsDouble(), 2.0);
  EXPECT_EQ(back->Fields(1).Value().AsString(), QStringLiteral("dos"));

  // A column of no table changed (nothing is written) keeps the row's original values: a later
  // change is still written to the row as it was read, and the original value is the one read.
  ado::Recordset calculado;
  calculado.Open(QStringLiteral("SELECT Linea, Texto, Importe, Importe * 2 AS Doble FROM AUX_MV_CPTE"), cn,
                 ado::adOpenDynamic, ado::adLockOptimistic);
  calculado.Fields(QStringLiteral("Doble")).SetValue(10);
  calculado.Update();
  EXPECT_EQ(calculado.Fields(QStringLiteral("Doble")).Value().AsDouble(), 10.0);
  EXPECT_EQ(calculado.Fields(QStringLiteral("Doble")).OriginalValue().AsDouble(), 4.0);
  calculado.Fields(QStringLiteral("Texto")).SetValue(QStringLiteral("cuatro"));
  calculado.Update();
  EXPECT_EQ(Scalar(QStringLiteral("SELECT Texto FROM AUX_MV_CPTE WHERE Linea = 2")).AsString(), QStringLiteral("cuatro"));
  EXPECT_EQ(calculado.Fields(QStringLiteral("Texto")).OriginalValue().AsString(), QStringLiteral("cuatro"));

  // A row changed behind the recordset's back cannot be found any more.
  ado::Recordset stale;
  stale.Open(QStringLiteral("SELECT * FROM AUX_MV_CPTE"), cn, ado::adOpenDynamic, ado::adLockOptimistic);
  Exec(QStringLiteral("UPDATE AUX_MV_CPTE SET Importe = 5"));
  stale.Fields(QStringLiteral("Texto")).SetValue(QStringLiteral("tres"));
  EXPECT_EQ(Raised([&] { stale.Update(); }).Number(), ado::kErrRowNotFound);
  stale.CancelUpdate();
}

TEST_F(Recordsets, ReadOnlyRecordsetsAndJoinsAreNotUpdatable) {
  auto ro = Exec(QStringLiteral("SELECT * FROM MA_CLIENTES"));
  EXPECT_EQ(Raised([&] { ro->AddNew(); }).Number(), ado::adErrFeatureNotAvailable);
  EXPECT_EQ(Raised([&] { ro->Fields(1).SetValue(QStringLiteral("x")); }).Number(), ado::adErrFeatureNotAvailable);
  Exec(QStringLiteral("CREATE TABLE TA_ZONAS (Zona varchar(5) PRIMARY KEY, Nombre varchar(20))"));
  ado::Recordset join;
  join.Open(QStringLiteral("SELECT C.Nombre, Z.Nombre AS Zona FROM MA_CLIENTES C, TA_ZONAS Z"), cn, ado::adOpenDynamic,
            ado::adLockOptimistic);
  join.AddNew();
  join.Fields(0).SetValue(QStringLiteral("x"));
  EXPECT_EQ(Raised([&] { join.Update(); }).Number(), ado::kErrUnspecified);
  join.CancelUpdate();
}

TEST_F(Recordsets, ATableNameOpensTheWholeTableAndRequeryReadsAgain) {
  ado::Recordset rs;
  rs.Open(QStringLiteral("MA_CLIENTES"), cn, ado::adOpenDynamic, ado::adLockOptimistic, ado::adCmdTable);
  EXPECT_EQ(rs.RecordCount(), 3);
  Exec(QStringLiteral("DELETE FROM MA_CLIENTES WHERE Codigo = 'C3'"));
  EXPECT_EQ(rs.RecordCount(), 3);
  rs.Requery();
  EXPECT_EQ(rs.RecordCount(), 2);
  rs.AddNew();
  rs.Fields(QStringLiteral("Codigo")).SetValue(QStringLiteral("E5"));
  rs.Update();
  EXPECT_EQ(Codes(), (QStringList{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("E5")}));
  // A statement that returns no rows leaves the recordset closed.
  ado::Recordset none;
  none.Open(QStringLiteral("UPDATE MA_CLIENTES SET Saldo = 0"), cn);
  EXPECT_EQ(none.State(), ado::adStateClosed);
}

TEST_F(Recordsets, NamesQualifiedWithThisDatabaseReachItsTables) {
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM empresa.dbo.MA_CLIENTES")).AsDouble(), 3.0);
  cn.SetDefaultDatabase(QStringLiteral("EMPRESA1"));
  EXPECT_EQ(cn.DefaultDatabase(), QStringLiteral("EMPRESA1"));
  EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM [EMPRESA1]..MA_CLIENTES")).AsDouble(), 3.0);
}

TEST_F(Recordsets, ABinaryValueRoundTripsThroughAnUpdatableRecordset) {
  Exec(QStringLiteral("CREATE TABLE MA_IMAGENES (Codigo varchar(10) PRIMARY KEY, Foto image NULL)"));
  QByteArray bytes;
  for (int i = 0; i < 256; ++i) bytes.append(static_cast<char>(i));
  ado::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM MA_IMAGENES"), cn, ado::adOpenDynamic, ado::adLockOptimistic);
  rs.AddNew();
  rs.Fields(0).SetValue(QStringLiteral("X"));
  rs.Fields(1).SetValue(bytes);
  rs.Update();
  auto back = Exec(QStringLiteral("SELECT Foto FROM MA_IMAGENES"));
  EXPECT_EQ(back->Fields(0).Type(), ado::adLongVarBinary);
  EXPECT_EQ(back->Fields(0).Value().AsBytes(), bytes);
  EXPECT_EQ(back->Fields(0).ActualSize(), 256);
}

TEST_F(Recordsets, CommandsBindParametersInOrder) {
  ado::Command cmd;
  cmd.SetActiveConnection(cn);
  cmd.SetCommandType(ado::adCmdText);
  cmd.SetCommandText(QStringLiteral("SELECT Nombre FROM MA_CLIENTES WHERE Codigo = ? OR Saldo > ? ORDER BY Nombre"));
  ado::Parameter code = cmd.CreateParameter(QStringLiteral("@Codigo"), ado::adVarChar, ado::adParamInput, 10,
                                            QStringLiteral("C3"));
  cmd.Parameters().Append(code);
  cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("@Saldo"), ado::adCurrency, ado::adParamInput, 0,
                                              vb::Currency(15)));
  auto rs = cmd.Execute();
  QStringList names;
  for (; !rs->Eof(); rs->MoveNext()) names << rs->Fields(0).Value().AsString();
  EXPECT_EQ(names, (QStringList{QStringLiteral("Beto"), QStringLiteral("Carla")}));
  // The parameter appended is the one the variable names.
  code.SetValue(QStringLiteral("A1"));
  EXPECT_EQ(cmd.Parameters().Item(QStringLiteral("codigo")).Value().AsString(), QStringLiteral("A1"));
  EXPECT_EQ(cmd.Execute()->RecordCount(), 2);

  ado::Command write;
  write.SetActiveConnection(cn);
  write.SetCommandText(QStringLiteral("UPDATE MA_CLIENTES SET Nombre = ? WHERE Codigo = ?"));
  write.Parameters().Append(write.CreateParameter(QString(), ado::adVarChar, ado::adParamInput, 40, QStringLiteral("B'x")));
  write.Parameters().Append(write.CreateParameter(QString(), ado::adVarChar, ado::adParamInput, 10, QStringLiteral("B2")));
  int affected = 0;
  write.Execute(&affected);
  EXPECT_EQ(affected, 1);
  EXPECT_EQ(Scalar(QStringLiteral("SELECT Nombre FROM MA_CLIENTES WHERE Codigo = 'B2'")).AsString(), QStringLiteral("B'x"));

  ado::Command missing;
  missing.SetActiveConnection(cn);
  missing.SetCommandText(QStringLiteral("SELECT * FROM MA_CLIENTES WHERE Codigo = ?"));
  missing.Parameters().Append(missing.CreateParameter(QStringLiteral("a"), ado::adVarChar, ado::adParamInput, 1, QStringLiteral("x")));
  missing.SetCommandText(QStringLiteral("SELECT * FROM MA_CLIENTES WHERE Codigo = ? AND Nombre = ?"));
  EXPECT_EQ(Raised([&] { missing.Execute(); }).NativeError(), 8178);
  EXPECT_EQ(Raised([] { ado::Command c; c.Execute(); }).Number(), ado::adErrInvalidConnection);
}

TEST_F(Recordsets, StoredProceduresAreTheRoutinesRegisteredByName) {
  ado::sqlite::RegisterRoutine(
      QStringLiteral("SP_SaldoCliente"),
      [](ado::driver::DriverConnection& c, std::vector<ado::driver::Param>& params) {
        ado::driver::Param* code = ado::sqlite::FindParam(params, QStringLiteral("Codigo"));
        ado::driver::Param* total = ado::sqlite::FindParam(params, QStringLiteral("@Saldo"));
        std::vector<ado::driver::Param> args{*code};
        ado::driver::ResultSet r = c.execute(QStringLiteral("SELECT Saldo, Nombre FROM MA_CLIENTES WHERE Codigo = ?"), &args);
        total->value = r.rows.empty() ? vb::Variant::Null() : r.rows[0][0];
        return std::vector<ado::driver::ResultSet>{r};
      });
  ado::Command cmd;
  cmd.SetActiveConnection(cn);
  cmd.SetCommandType(ado::adCmdStoredProc);
  cmd.SetCommandText(QStringLiteral("dbo.sp_saldocliente"));
  cmd.Parameters().Append(cmd.CreateParameter(QStringLiteral("@Codigo"), ado::adVarChar, ado::adParamInput, 10,
                                              QStringLiteral("A1")));
  ado::Parameter out = cmd.CreateParameter(QStringLiteral("@Saldo"), ado::adCurrency, ado::adParamOutput);
  cmd.Parameters().Append(out);
  auto rs = cmd.Execute();
  EXPECT_EQ(out.Value().AsCurrency(), vb::Currency::FromRaw(105000));
  EXPECT_EQ(rs->Fields(QStringLiteral("Nombre")).Value().AsString(), QStringLiteral("Ana"));

  // EXEC in a script reaches the same routine.
  auto viaExec = Exec(QStringLiteral("EXEC SP_SALDOCLIENTE @Codigo = 'B2', @Saldo = NULL"));
  EXPECT_EQ(viaExec->Fields(QStringLiteral("Nombre")).Value().AsString(), QStringLiteral("Beto"));

  const ado::AdoError unknown = Fails(QStringLiteral("EXEC SP_NO_EXISTE 1"));
  EXPECT_EQ(unknown.NativeError(), 2812);
  ado::sqlite::RegisterRoutine(QStringLiteral("SP_SaldoCliente"), nullptr);
  EXPECT_FALSE(ado::sqlite::HasRoutine(QStringLiteral("sp_saldocliente")));
}

}  // namespace
