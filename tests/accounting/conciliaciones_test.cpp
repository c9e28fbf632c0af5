// The guard of finished reconciliations in the running program, on the demo company of either
// engine: the demo's reconciliation 3401 of account 4.1.3402 (May 2026) is finished, 3402 (June)
// is open. A journal line on the first or the last day of the finished one stops the save with the
// operator told which account and reconciliation; a day outside it, the open one or another
// account pass; a detail with commas and apostrophes before the account and the date changes
// nothing; a sentence of several inserts is checked insert by insert; a failed lookup (no view)
// goes to the error box, where only Retry and Ignore go on.
#include <gmock/gmock.h>

#include "accounting/ModConciliaciones.h"
#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"
#include "accounting/ProgramaArrancado.h"

namespace {

class Conciliaciones : public qxtest::ProgramaArrancado {
 protected:
  static QString Linea(const QString& cuenta, const QString& fecha, const QString& detalle = QStringLiteral("Venta")) {
    return QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,FechaSubDiario,Mes_Operativo,[NUMERO ASIENTO],Detalle,Cuenta,"
                          "Secuencia,Importe) VALUES ('") +
           fecha + QStringLiteral("','") + fecha + QStringLiteral("','5',12,'") + detalle + QStringLiteral("','") +
           cuenta + QStringLiteral("',1,100)");
  }
  bool Valida(const QStringList& lista) {
    return ModConciliaciones::ValidaCuentasConc(ModGlobal::Estado().DbDllPrincipal(), lista, true, false, 0);
  }
  // A journal line of the stored voucher FC 4030-00000001 A, as the save writes it.
  static QString Asiento(const char* cuenta, const char* fecha, const char* importe, const char* lado) {
    return QStringLiteral("INSERT INTO MV_ASIENTOS (TC,Sucursal,Numero,Letra,Fecha,Mes_Operativo,[NUMERO ASIENTO],Detalle,"
                          "Cuenta,Secuencia,[Debe-Haber],Importe) VALUES ('FC','4030','00000001','A','%2',5,4030,"
                          "'Venta, cuota 1','%1',1,'%4',%3)")
        .arg(QString::fromLatin1(cuenta), QString::fromLatin1(fecha), QString::fromLatin1(importe), QString::fromLatin1(lado));
  }
  static QString Borrado(const char* forma = "DELETE MV_ASIENTOS") {
    return QString::fromLatin1(forma) +
           QStringLiteral(" WHERE TC='FC' AND SUCURSAL='4030' AND NUMERO='00000001' AND LETRA='A'");
  }
  // The stored voucher's lines, then the guard's answer for a deletion or a change.
  bool ValidaCambio(const QStringList& guardadas, const QStringList& lista, bool modificacion) {
    base->Ejecutar(Borrado());
    for (const QString& l : guardadas) base->Ejecutar(l);
    puesto.operador.Limpiar();
    return ModConciliaciones::ValidaCuentasConc(ModGlobal::Estado().DbDllPrincipal(), lista, false, modificacion, 0);
  }
  // The one refusal shown, or "" when none was.
  QString Aviso() {
    const auto& m = puesto.operador.Mostradas();
    if (m.size() != 1u) return m.empty() ? QString() : QStringLiteral("several: ") + QString::fromStdString(Mensajes());
    // The account and the reconciliation, before the dates.
    return m.front().titulo + QStringLiteral(": ") + m.front().prompt.section(QStringLiteral(" ("), 0, 0);
  }
};

const QString kAvisoMayo = QStringLiteral("Aviso al Usuario: La cuenta 4.1.3402 se encuentra en la Conciliacion Nro 3401");

TEST_P(Conciliaciones, ALineOnEitherEndOfAFinishedReconciliationStopsTheSave) {
  struct Caso {
    const char* cuenta;
    const char* fecha;
    bool pasa;
  };
  const Caso casos[] = {
      {"4.1.3402", "01/05/2026", false}, {"4.1.3402", "31/05/2026", false}, {"4.1.3402", "15/05/2026", false},
      {"4.1.3402", "30/04/2026", true},  {"4.1.3402", "01/06/2026", true},  {"4.1.3402", "30/06/2026", true},
      {"4.1.1.01", "15/05/2026", true},
  };
  for (const Caso& c : casos) {
    puesto.operador.Limpiar();
    EXPECT_EQ(Valida({QString(), Linea(QString::fromLatin1(c.cuenta), QString::fromLatin1(c.fecha))}), c.pasa)
        << c.cuenta << " " << c.fecha;
    if (c.pasa) {
      EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
      continue;
    }
    ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
    const auto aviso = puesto.operador.Mostradas().front();
    EXPECT_EQ(aviso.titulo, QStringLiteral("Aviso al Usuario"));
    EXPECT_EQ(aviso.estilo, ui::vbOKOnly + ui::vbInformation);
    EXPECT_EQ(aviso.prompt, QStringLiteral("La cuenta 4.1.3402 se encuentra en la Conciliacion Nro 3401 (01/05/2026 - "
                                           "31/05/2026) la misma se encuentra finalizada, por lo que su accion sera "
                                           "cancelada.  Para completarla debera solicitar la apertura momentanea de "
                                           "dicha conciliacion"));
  }
}

TEST_P(Conciliaciones, CommasAndApostrophesInTheDetailAndSeveralInsertsOfOneSentence) {
  // The detail stands before the account: its commas shift nothing.
  EXPECT_FALSE(Valida({Linea(QStringLiteral("4.1.3402"), QStringLiteral("31/05/2026"),
                             QStringLiteral("Devolucion, remito 0001-3401, de O''Brien"))}));
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
  puesto.operador.Limpiar();
  EXPECT_TRUE(Valida({Linea(QStringLiteral("4.1.3402"), QStringLiteral("02/06/2026"), QStringLiteral("a, b, '' c"))}));
  // The second insert of one sentence is the reconciled one; only one message for two lines.
  const QString entrada = QLatin1Char('\r') + Linea(QStringLiteral("2011"), QStringLiteral("15/05/2026")) +
                          QLatin1Char('\r') + Linea(QStringLiteral("4.1.3402"), QStringLiteral("15/05/2026"));
  EXPECT_FALSE(Valida({QStringLiteral("UPDATE V_MV_CPTE SET IMPORTE = 0 WHERE 1 = 0"), entrada,
                       Linea(QStringLiteral("4.1.3402"), QStringLiteral("01/05/2026"))}));
  EXPECT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
  // Not a journal-line insert, or its value list opens with a number: not looked up.
  puesto.operador.Limpiar();
  EXPECT_TRUE(Valida({QStringLiteral("DELETE MV_ASIENTOS WHERE CUENTA = '4.1.3402'"),
                      QStringLiteral("INSERT INTO MV_ASIENTOS (Secuencia, Cuenta, Fecha) VALUES (1, '4.1.3402', "
                                     "'15/05/2026')")}));
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
}

TEST_P(Conciliaciones, WithoutTheViewOnlyRetryAndIgnoreGoOn) {
  base->Ejecutar(QStringLiteral("DROP VIEW VT_CUENTAS_CONC"));
  const QStringList lista{Linea(QStringLiteral("4.1.3402"), QStringLiteral("15/05/2026"))};
  struct Caso {
    int respuesta;
    bool pasa;
  };
  for (const Caso c : {Caso{ui::vbAbort, false}, Caso{ui::vbIgnore, true}}) {
    puesto.operador.Limpiar();
    puesto.operador.SetResponderMsgBox([c](const ui::OperadorGuionado::Caja& caja) {
      // The access layer's own box first: it gives up the read.
      return caja.titulo.contains(QStringLiteral("ValidaCuentasConc")) ? c.respuesta : ui::vbAbort;
    });
    EXPECT_EQ(Valida(lista), c.pasa) << c.respuesta << " " << Mensajes();
    bool guardia = false;
    for (const auto& caja : puesto.operador.Mostradas()) guardia = guardia || caja.titulo.contains(QStringLiteral("ValidaCuentasConc"));
    EXPECT_TRUE(guardia) << Mensajes();
  }
  // Retry looks again: the view is back and the line is refused.
  puesto.operador.Limpiar();
  bool creada = false;
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& caja) {
    if (caja.titulo == QStringLiteral("Aviso al Usuario")) return static_cast<int>(ui::vbOK);
    if (!caja.titulo.contains(QStringLiteral("ValidaCuentasConc"))) return static_cast<int>(ui::vbAbort);
    if (!creada) {
      base->Ejecutar(QStringLiteral("CREATE VIEW VT_CUENTAS_CONC AS SELECT CUENTA, FECHAD, FECHAH, IDCONCILIACION FROM "
                                    "MV_CONCILIACIONES WHERE FINALIZADA = 1"));
      creada = true;
    }
    return static_cast<int>(ui::vbRetry);
  });
  EXPECT_FALSE(Valida(lista)) << Mensajes();
  EXPECT_TRUE(puesto.operador.Mensajes().last().startsWith(QStringLiteral("La cuenta 4.1.3402"))) << Mensajes();
}

// A deletion of stored journal lines: a line within a finished reconciliation may not go, in
// either form of the statement; the read of the rows stops at the statement's line.
TEST_P(Conciliaciones, ADeletionMayNotRemoveALineOfAFinishedReconciliation) {
  const QString otra = QStringLiteral("\rUPDATE MV_ASIENTOS SET IMPORTE = 0 WHERE TC='FC' AND SUCURSAL='4030'");
  const struct {
    const char* caso;
    QStringList guardadas;
    QStringList lista;
    QString aviso;
  } casos[] = {
      {"reconciled in May", {Asiento("2011", "15/05/2026", "100", "D"), Asiento("4.1.3402", "15/05/2026", "100", "H")},
       {Borrado()}, kAvisoMayo},
      {"the FROM form", {Asiento("4.1.3402", "31/05/2026", "100", "H")}, {Borrado("DELETE FROM MV_ASIENTOS")}, kAvisoMayo},
      {"an open reconciliation", {Asiento("4.1.3402", "15/06/2026", "100", "H")}, {Borrado()}, QString()},
      {"an account never reconciled", {Asiento("2011", "15/05/2026", "100", "D")}, {Borrado()}, QString()},
      {"no stored line", {}, {Borrado()}, QString()},
      {"inserts are not a deletion", {}, {Asiento("4.1.3402", "15/05/2026", "100", "H")}, QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(ValidaCambio(c.guardadas, c.lista, false), c.aviso.isEmpty());
    EXPECT_EQ(Aviso(), c.aviso);
  }
  // The rows are read up to the end of the statement's line: nothing past it runs.
  EXPECT_FALSE(ValidaCambio({Asiento("4.1.3402", "01/05/2026", "100", "H")}, {Borrado() + otra}, false));
  EXPECT_EQ(Aviso(), kAvisoMayo);
  EXPECT_EQ(vb::CStr(base->Dato(QStringLiteral("SELECT IMPORTE FROM MV_ASIENTOS WHERE SUCURSAL='4030'")).value_or(vb::Variant())),
            QStringLiteral("100"));
}

// A change that rewrites the stored lines: a reconciled line must come back with its date, amount
// and side; a new line of an account the change does not rewrite may not fall in a finished
// reconciliation.
TEST_P(Conciliaciones, AChangeMustGiveBackTheReconciledLinesAsTheyWere) {
  const QStringList guardadas{Asiento("2011", "15/05/2026", "100", "D"), Asiento("4.1.3402", "15/05/2026", "100", "H")};
  const QStringList sinConciliar{Asiento("2011", "15/05/2026", "100", "D")};
  const struct {
    const char* caso;
    QStringList guardadas;
    QStringList nuevas;
    QString aviso;
  } casos[] = {
      {"the same lines", guardadas, {Asiento("2011", "16/05/2026", "120", "D"), Asiento("4.1.3402", "15/05/2026", "100", "H")},
       QString()},
      {"another amount", guardadas, {Asiento("2011", "15/05/2026", "120", "D"), Asiento("4.1.3402", "15/05/2026", "120", "H")},
       kAvisoMayo},
      {"another side", guardadas, {Asiento("4.1.3402", "15/05/2026", "100", "D")}, kAvisoMayo},
      {"another date", guardadas, {Asiento("4.1.3402", "16/05/2026", "100", "H")}, kAvisoMayo},
      {"the line left out", guardadas, {Asiento("2011", "15/05/2026", "100", "D")}, kAvisoMayo},
      {"a new reconciled line", sinConciliar,
       {Asiento("2011", "15/05/2026", "100", "D"), Asiento("4.1.3402", "31/05/2026", "100", "H")}, kAvisoMayo},
      {"a new line in an open reconciliation", sinConciliar,
       {Asiento("2011", "15/06/2026", "100", "D"), Asiento("4.1.3402", "15/06/2026", "100", "H")}, QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QStringList lista{Borrado()};
    lista << c.nuevas;
    EXPECT_EQ(ValidaCambio(c.guardadas, lista, true), c.aviso.isEmpty());
    EXPECT_EQ(Aviso(), c.aviso);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, Conciliaciones, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
