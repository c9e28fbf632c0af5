// The pending action row of the voucher on screen under F2: the program on the demo company, on
// both engines, an invoice typed by the operator, another station's pending row beside it.
#include "voucher/form/DemoAMano.h"

#include "platform/shell/Shell.h"
#include "session/Acciones.h"

namespace {

using qxtest::DemoAMano;

class LecturaComprobante : public DemoAMano {
 protected:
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
