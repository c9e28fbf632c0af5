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
};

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

INSTANTIATE_TEST_SUITE_P(Motores, Conciliaciones, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
