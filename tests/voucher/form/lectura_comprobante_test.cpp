// The whole-voucher check before the save reads once: the program on the demo company, on both
// engines, an invoice typed by the operator; the check that F2 runs reads each text once (the
// article rows' reads all together, ahead of the line walk), asks the server's clock once and
// refreshes the voucher's pending action row with one statement at its end.
#include "voucher/form/DemoAMano.h"
#include "support/ControlesVentana.h"

#include <QSet>

#include "platform/ado/Connection.h"
#include "platform/shell/Shell.h"
#include "session/Acciones.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/widgets/validacion/ValidacionComprobante.h"

namespace {

using qxtest::DemoAMano;

class LecturaComprobante : public DemoAMano {
 protected:
  // The statements a step sends, as the connection receives them.
  QStringList Traza(const std::function<void()>& f) {
    QStringList t;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    db.gCnn.SetStatementTrace([&](const QString& s) { t << s; });
    f();
    db.gCnn.SetStatementTrace({});
    return t;
  }
  // The voucher's action rows, oldest first: type, user, PC and text.
  QStringList Acciones(const QString& id) const {
    QStringList filas;
    QString ultimo = QStringLiteral("-1");
    const long n = Cuenta("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE IdComprobante = '" + id + "'");
    for (long k = 0; k < n; ++k) {
      ultimo = Texto("SELECT MIN(ID) FROM V_MV_CPTEACCIONES WHERE IdComprobante = '" + id + "' AND ID > " + ultimo);
      filas << Texto("SELECT Tipo_accion + '|' + Usuario + '|' + PC + '|' + SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE ID = " +
                     ultimo);
    }
    return filas;
  }
};

// A voucher checked with one article line, then again with five: the check's statements are
// the same whatever the lines; no text is sent twice; the action log is written once, last.
TEST_P(LecturaComprobante, TheCheckReadsEachTextOnceAndWritesThePendingRowOnce) {
  const std::vector<std::pair<const char*, const char*>> lineas = {{"1", "2"}, {"2", "1"}, {"3", "1"}, {"4", "1"}, {"21", "3"}};
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {lineas[0]}));
  std::map<int, QStringList> trazas;
  for (int hasta : {1, 5}) {
    // The further lines typed as the operator types them, on the grid's next free row.
    if (hasta == 5) {
      w->MSFlexGrid2->SetRow(2);
      w->MSFlexGrid2->SetCol(0);
      qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
      QApplication::processEvents();
      for (size_t i = 1; i < lineas.size(); ++i) {
        Escribe(QString::fromLatin1(lineas[i].first));
        Escribe(QString::fromLatin1(lineas[i].second));
        ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      }
    }
    bool valido = false;
    const QStringList t = Traza([&] { valido = voucher::ValidacionComprobante(*w).ValidaParaGrabar(); });
    ASSERT_TRUE(valido) << Mensajes();
    trazas[hasta] = t;
    QSet<QString> vistos;
    for (const QString& s : t) {
      EXPECT_FALSE(vistos.contains(s)) << "sent twice: " << s.toStdString();
      vistos.insert(s);
    }
    EXPECT_EQ(t.filter(QStringLiteral("getDate"), Qt::CaseInsensitive).size(), 1) << t.join("\n").toStdString();
    const QStringList log = t.filter(QStringLiteral("V_MV_CPTEACCIONES"), Qt::CaseInsensitive);
    ASSERT_EQ(log.size(), 1) << t.join("\n").toStdString();
    EXPECT_EQ(t.last(), log.first());
    // The pending row of this station holds the check's total.
    const QString id = w->Comprobante.IdComprobanteActual;
    const QStringList filas = Acciones(id);
    ASSERT_EQ(filas.size(), 1) << filas.join(" / ").toStdString();
    EXPECT_TRUE(filas[0].startsWith(QLatin1String("IN|MOSTRADOR|caja01|"))) << filas[0].toStdString();
    EXPECT_TRUE(filas[0].endsWith(QStringLiteral(" $ ") + vb::CStr(vb::Variant(w->Totales().mTotal))))
        << filas[0].toStdString();
  }
  // (The second check reads ahead in one message, where the engine takes several, the texts
  // the first one read: its statements are counted one by one.)
  const auto sentencias = [](const QStringList& t) { return t.join(QStringLiteral("\n;\n")).split(QStringLiteral("\n;\n")); };
  EXPECT_EQ(sentencias(trazas[5]).size(), sentencias(trazas[1]).size()) << trazas[5].join("\n").toStdString();
}

// Another station (caja02, its user VENDEDOR2) entered the same number and wrote its pending row
// in the same second as this one. F2 here: the check refreshes and the save closes this
// station's row only; the log keeps the other's row as it wrote it, and the save's own row.
TEST_P(LecturaComprobante, ThePressTouchesOnlyThisStationsPendingRow) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"2", "1"}, {"3", "1"}}));
  session::EstadoModGlobal& e = ModGlobal::Estado();
  shell::Workstation& equipo = shell::Services::Actual().workstation();
  const QString tc = w->Comprobante.TCActual, id = w->Comprobante.IdComprobanteActual;
  const auto otraEstacion = [&] {
    const session::AccionCpte propia = e.AccionPendiente;
    equipo.SetHostName(QStringLiteral("caja02"));
    e.UsuarioActual = QStringLiteral("VENDEDOR2");
    e.AccionPendiente = session::AccionCpte{};
    ModGlobal::RegistraAccionCpte(tc, id, QStringLiteral("5"), false, false);
    const QString hora = e.AccionPendiente.FechaHora;
    equipo.SetHostName(qxtest::kNombrePC);
    e.UsuarioActual = QStringLiteral("MOSTRADOR");
    e.AccionPendiente = propia;
    return hora;
  };
  // On the server's clock the two rows may fall in different seconds: both are written again
  // (this station's as a new voucher's first check writes it) until they meet in one.
  bool juntas = false;
  for (int intento = 0; intento < 20 && !juntas; ++intento) {
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
    ModGlobal::RegistraAccionCpte(QString(), QString(), QString(), false, true);
    ModGlobal::RegistraAccionCpte(tc, id, QStringLiteral("1"), false, false);
    juntas = otraEstacion() == e.AccionPendiente.FechaHora;
  }
  ASSERT_TRUE(juntas);
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Acciones(id).join(QStringLiteral(" / ")).toStdString(),
            "IN|VENDEDOR2|caja02|$ 5 / A|MOSTRADOR|caja01|QX_CARGAVTA");
}

INSTANTIATE_TEST_SUITE_P(Motores, LecturaComprobante, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
