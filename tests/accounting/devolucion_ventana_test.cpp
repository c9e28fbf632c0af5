// The supplier-return entry window on the demo company of either engine, driven with real keys:
// the pending credit note of a return of 1000 at 21 % to supplier 3801 as the save opens it (the
// supplier's line with its VAT on the debit side, the goods difference on the credit side, the
// VAT account on line 12 and the note's book number), the keys an amount refuses, the
// remainder put on the VAT line as a field is left, GRABAR offered only while the entry
// balances, F2 building the entry's text (which runs on the engine once its placeholders are
// filled), Escape leaving without one, the field checks' messages, and the missing register type.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "accounting/AsientoDevolucion.h"
#include "accounting/widgets/FrmAsientoNDPRoNCPE.h"
#include "common/sql/Formatos.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/vb/Conversion.h"
#include "accounting/ProgramaArrancado.h"

namespace {

using accounting::FrmAsientoNDPRoNCPE;

QString Fmt(const char* v) { return vb::CStr(ModGlobal::FmtMoneda(QString::fromLatin1(v))); }

class VentanaDevolucion : public qxtest::ProgramaArrancado {
 protected:
  void TearDown() override {
    f.reset();
    ProgramaArrancado::TearDown();
  }
  void Abre() {
    f = std::make_unique<FrmAsientoNDPRoNCPE>();
    f->TasaIVA = QStringLiteral("21");
    f->FechaFac = QStringLiteral("15/06/2026");
    f->UnegFac = QStringLiteral("'   1'");
    f->GenerarNDPRoNCPE(false, vb::Currency(1000), vb::Currency(), QStringLiteral("3801"),
                        QStringLiteral("Por Devolucion Remito: 0001 00003801R PROVEEDORA DEVOLUCIONES S.A."));
    f->Tc_O = QStringLiteral("RM");
    f->Cpte_O = QStringLiteral("000100003801R");
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
  }
  // The operator clicks the field.
  QLineEdit* Clic(const char* dataField) {
    QLineEdit* c = f->Campo(QString::fromLatin1(dataField));
    c->setFocus();
    QApplication::processEvents();
    return c;
  }
  QString T(const char* dataField) const { return f->Texto(QString::fromLatin1(dataField)); }
  bool Grabar() const { return f->UtilTql1->ItemEnabled(QStringLiteral("GRABAR")); }
  // The concept left with Enter: the remainder goes on line 12 and the entry balances.
  void Cuadra() {
    Clic("CONCEPTO");
    qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  }
  long Cuenta(const QString& sql) const {
    const auto v = ModGlobal::Estado().DbDllPrincipal().gCnn.Execute(sql);
    return v->Eof() ? -1 : vb::CLng(v->Fields(0).Value());
  }
  std::unique_ptr<FrmAsientoNDPRoNCPE> f;
};

TEST_P(VentanaDevolucion, OpensWithTheReturnedAmountsAndTheNotesNumber) {
  Abre();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Diferencias Pendientes"));
  EXPECT_EQ(f->TC, QStringLiteral("NCPE"));
  EXPECT_EQ(f->CmbTC->currentText(), QStringLiteral("NC Pendiente"));
  EXPECT_FALSE(f->CmbTC->isEnabled());
  EXPECT_EQ(T("1"), QStringLiteral("3801"));
  EXPECT_FALSE(f->Campo(QStringLiteral("1"))->isEnabled());
  EXPECT_EQ(f->lblFields[0]->text(), QStringLiteral("PROVEEDORA DEVOLUCIONES S.A."));
  EXPECT_EQ(T("1D"), Fmt("1210"));
  EXPECT_EQ(T("2"), QStringLiteral("5.1.3801"));
  EXPECT_EQ(f->lblFields[1]->text(), QStringLiteral("DIFERENCIAS DE MERCADERIA"));
  EXPECT_EQ(T("2H"), Fmt("1000"));
  EXPECT_EQ(T("12"), QStringLiteral("1.1.4.01"));
  EXPECT_EQ(f->lblFields[11]->text(), QStringLiteral("IVA CREDITO FISCAL"));
  EXPECT_TRUE(T("12H").isEmpty());
  EXPECT_EQ(T("SUCURSAL"), QStringLiteral("3801"));
  EXPECT_EQ(T("LETRA"), QStringLiteral("X"));
  EXPECT_EQ(T("NUMERO").toInt(), 3801);
  EXPECT_EQ(T("FECHA"), QStringLiteral("15/06/2026"));
  EXPECT_FALSE(f->Campo(QStringLiteral("FECHA"))->isEnabled());
  // Debits exceed credits by the VAT: GRABAR waits, the difference shows in blue.
  EXPECT_EQ(f->LblTotalDebe->text(), Fmt("1210"));
  EXPECT_EQ(f->LblTotalHaber->text(), Fmt("1000"));
  EXPECT_EQ(f->lblDif->text(), Fmt("210"));
  EXPECT_TRUE(f->lblDif->styleSheet().contains(QLatin1String("0, 0, 255")));
  EXPECT_FALSE(Grabar());
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << puesto.operador.Mensajes().join(" | ").toStdString();
}

TEST_P(VentanaDevolucion, AnAmountNeedsItsAccountAndOneSideOnly) {
  Abre();
  // Line 3 has no account: its debit takes no key.
  Clic("3D");
  qxtest::Teclea(QStringLiteral("50"));
  EXPECT_TRUE(T("3D").isEmpty());
  // Line 2 holds a credit: its debit takes no key either.
  Clic("2D");
  qxtest::Teclea(QStringLiteral("7"));
  EXPECT_TRUE(T("2D").isEmpty());
  // An account typed on line 3 opens its amounts, one side at a time (leaving the account put
  // the VAT remainder on line 12).
  Clic("3");
  qxtest::Escribe(QStringLiteral("5.1.1.01"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << puesto.operador.Mensajes().join(" | ").toStdString();
  Clic("3H");
  qxtest::Teclea(QStringLiteral("10"));
  EXPECT_EQ(T("3H"), QStringLiteral("10"));
  EXPECT_EQ(f->LblTotalHaber->text(), Fmt("1220"));
  Clic("3D");
  qxtest::Teclea(QStringLiteral("5"));
  EXPECT_TRUE(T("3D").isEmpty());
}

TEST_P(VentanaDevolucion, LeavingAFieldPutsTheRemainderOnTheVatLineAndOffersGrabar) {
  Abre();
  Cuadra();
  EXPECT_EQ(T("12H"), Fmt("210"));
  EXPECT_EQ(f->lblDif->text(), Fmt("0"));
  EXPECT_TRUE(f->lblDif->styleSheet().contains(QLatin1String("0, 0, 0")));
  EXPECT_TRUE(Grabar());
  // Another credit line unbalances it (red, GRABAR off); leaving again settles the VAT line
  // with what it already held.
  Clic("3");
  qxtest::Escribe(QStringLiteral("5.1.1.01"));
  Clic("3D");
  qxtest::Teclea(QStringLiteral("40"));
  EXPECT_FALSE(Grabar());
  EXPECT_EQ(f->lblDif->text(), Fmt("40"));
  qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(T("12H"), Fmt("250"));
  EXPECT_TRUE(Grabar());
  Clic("3H");
  EXPECT_TRUE(f->Campo(QStringLiteral("3H"))->text().isEmpty());
}

TEST_P(VentanaDevolucion, F2BuildsTheEntryThatTheEngineRunsOnceNumbered) {
  Abre();
  Cuadra();
  ASSERT_TRUE(Grabar());
  qxtest::Pulsa(Qt::Key_F2);
  ASSERT_FALSE(f->ErrorDeValidacion()) << puesto.operador.Mensajes().join(" | ").toStdString();
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(T("NUMERO"), QStringLiteral("@NNNNNN@"));
  EXPECT_EQ(f->Suc, QStringLiteral("3801"));
  EXPECT_EQ(f->Letra, QStringLiteral("X"));
  EXPECT_EQ(f->Mes, QStringLiteral("6"));
  const QString sql = f->SqlTemp;
  ASSERT_TRUE(sql.startsWith(QLatin1Char('\r')));
  EXPECT_FALSE(sql.contains(QLatin1Char('\n')));
  QStringList sentencias;
  for (const QString& s : sql.split(QLatin1Char('\r'))) {
    if (!s.trimmed().isEmpty()) sentencias << s;
  }
  ASSERT_EQ(sentencias.size(), 5) << sql.toStdString();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(sentencias[i].startsWith(QLatin1String("INSERT INTO MV_ASIENTOS (Fecha,FechaSubDiario,UNegocio,")));
    EXPECT_TRUE(sentencias[i].contains(QLatin1String("'@AAAAAA@'")));
    EXPECT_TRUE(sentencias[i].contains(QLatin1String("'@NNNNNN@'")));
    EXPECT_EQ(sentencias[i].contains(QLatin1String("CabCuenta")), i == 0);
    EXPECT_EQ(sentencias[i].contains(QLatin1String("'ESIVA'")), i == 2);
  }
  EXPECT_TRUE(sentencias[3].startsWith(QLatin1String("UPDATE MV_ASIENTOS SET ESTADO = '1' WHERE TC = 'RM'")));
  EXPECT_TRUE(sentencias[4].startsWith(QLatin1String("INSERT INTO MV_APLICACION")));
  // The accounts of lines 2 to 12 are kept for the next entry.
  EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("NCPE_2")).trimmed(), QStringLiteral("5.1.3801"));
  EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("NCPE_12")).trimmed(), QStringLiteral("1.1.4.01"));

  // As the save completes it: the statements run on the engine.
  QString numerado = sql;
  numerado.replace(QStringLiteral("'@AAAAAA@'"), QStringLiteral("7"));
  numerado.replace(QStringLiteral("@NNNNNN@"), QStringLiteral("00003801"));
  auto& cnn = ModGlobal::Estado().DbDllPrincipal().gCnn;
  for (const QString& s : numerado.split(QLatin1Char('\r'))) {
    if (!s.trimmed().isEmpty()) cnn.Execute(s);
  }
  const QString nota = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'NCPE' AND SUCURSAL = '3801' AND NUMERO = '00003801'");
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + nota), 3);
  EXPECT_EQ(Cuenta("SELECT SUM(IMPORTE)" + nota + " AND [DEBE-HABER] = 'D'"), 1210);
  EXPECT_EQ(Cuenta("SELECT SUM(IMPORTE)" + nota + " AND [DEBE-HABER] = 'H'"), 1210);
  EXPECT_EQ(Cuenta("SELECT MIN([NUMERO ASIENTO])" + nota), 7);
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + nota + " AND CABCUENTA = '3801' AND SECUENCIA = 1 AND TIPO_REG = '3801'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*)" + nota + " AND NROCAI = 'ESIVA' AND CUENTA = '1.1.4.01'"), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'NCPE' AND IDCOMPROBANTE = '380100003801X' AND "
                   "TCO_ORIGEN = 'RM' AND IDCOMPROBANTE_ORIGEN = '000100003801R' AND CUENTA = '3801' AND IMPORTE = 1210"),
            1);
}

TEST_P(VentanaDevolucion, EscapeLeavesWithoutAnEntry) {
  Abre();
  Cuadra();
  Clic("CONCEPTO");
  qxtest::Pulsa(Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(f->SqlTemp.isEmpty());
}

// Each refused field: typed with Enter, told in the operator's box, the focus kept.
TEST_P(VentanaDevolucion, TheFieldChecksRefuseWithTheirMessages) {
  Abre();
  struct Caso {
    const char* campo;
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {"3", "9.9.9.99", "Cuenta Inexistente..."},
      {"3", "1.1.3364", "La cuenta ingresada no puede ser un Medio de Pago."},
      {"3", "3801", "La Cuenta: 3801 ya esta informada en la linea 1."},
      {"3H", "", nullptr},
  };
  for (const Caso& c : casos) {
    if (!c.mensaje) continue;
    SCOPED_TRACE(c.texto);
    puesto.operador.Limpiar();
    QLineEdit* caja = Clic(c.campo);
    caja->selectAll();
    qxtest::Escribe(QString::fromLatin1(c.texto));
    EXPECT_THAT(puesto.operador.Mensajes(), ::testing::Contains(QString::fromUtf8(c.mensaje)));
    EXPECT_EQ(QApplication::focusWidget(), caja);
    EXPECT_EQ(f->lblFields[2]->text(), QStringLiteral("..."));
  }
  // A blank date takes the returned voucher's and is still refused.
  puesto.operador.Limpiar();
  QLineEdit* fecha = f->Campo(QStringLiteral("FECHA"));
  fecha->clear();
  f->CampoValida(fecha);
  EXPECT_TRUE(f->ErrorDeValidacion());
  EXPECT_EQ(fecha->text(), QStringLiteral("15/06/2026"));
  EXPECT_THAT(puesto.operador.Mensajes(), ::testing::Contains(QStringLiteral("Debe informar la fecha del Asiento Contable!!!")));
  // A negative amount is formatted, then refused.
  puesto.operador.Limpiar();
  QLineEdit* credito = f->Campo(QStringLiteral("2H"));
  credito->setText(QStringLiteral("-5"));
  f->CampoValida(credito);
  EXPECT_TRUE(f->ErrorDeValidacion());
  EXPECT_EQ(credito->text(), Fmt("-5"));
  EXPECT_THAT(puesto.operador.Mensajes(), ::testing::Contains(QStringLiteral("El importe no puede estar en negativo ")));
  // The point of sale is padded and brings its book's next number.
  QLineEdit* suc = f->Campo(QStringLiteral("SUCURSAL"));
  f->Campo(QStringLiteral("NUMERO"))->clear();
  suc->setText(QStringLiteral("3801"));
  f->CampoValida(suc);
  EXPECT_FALSE(f->ErrorDeValidacion());
  EXPECT_EQ(T("NUMERO").toInt(), 3801);
}

// A note whose number the journal already holds is refused at GRABAR.
TEST_P(VentanaDevolucion, ANoteAlreadyInTheJournalIsRefused) {
  ModGlobal::Estado().DbDllPrincipal().gCnn.Execute(QStringLiteral(
      "INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, [DEBE-HABER], IMPORTE) VALUES ('3801', "
      "'NCPE', '3801', '00003801', 'X', 1, 'D', 1)"));
  Abre();
  f->Campo(QStringLiteral("NUMERO"))->setText(QStringLiteral("3801"));
  Cuadra();
  puesto.operador.Limpiar();
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_THAT(puesto.operador.Mensajes(), ::testing::Contains(QStringLiteral("El Comprobante ya fue cargado.")));
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->SqlTemp.isEmpty());
}

// Without a register type for "NCPE" the window says so and stays; a transaction the program
// had open on its connection is left to its owner.
TEST_P(VentanaDevolucion, WithoutARegisterTypeTheWindowStaysAndEndsNoTransaction) {
  auto& cnn = ModGlobal::Estado().DbDllPrincipal().gCnn;
  cnn.Execute(QStringLiteral("DELETE FROM MA_SUBDIARIOSCOMPROBANTES WHERE TC = 'NCPE'"));
  Abre();
  Cuadra();
  cnn.BeginTrans();
  puesto.operador.Limpiar();
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_THAT(puesto.operador.Mensajes(),
              ::testing::Contains(QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, corrija "
                                                 "esto desde configuración y vuelva a intentarlo")));
  EXPECT_TRUE(f->ErrorDeValidacion());
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->SqlTemp.isEmpty());
  EXPECT_EQ(T("NUMERO"), QStringLiteral("@NNNNNN@"));
  EXPECT_EQ(cnn.TransactionDepth(), 1);
  cnn.RollbackTrans();
}

INSTANTIATE_TEST_SUITE_P(Motores, VentanaDevolucion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
