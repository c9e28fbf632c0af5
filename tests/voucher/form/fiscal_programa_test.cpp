// A workstation with a record in its fiscal printers file whose vouchers are not issued on the
// fiscal controller (their types print elsewhere), in the program as a user starts it on the demo
// company and both engines: the save's fiscal steps do not run for them. A credit note without an
// applied invoice asks nothing after its commit, and a voucher whose journal entry already exists
// is refused as it is on a workstation without the file, leaving the journal as it was.
#include <QFile>

#include "printing/reportes_fiscal.h"
#include "session/ModGlobal.h"
#include "voucher/form/DemoAMano.h"

namespace {

class FiscalSinControlador : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QFile f(puesto.CarpetaPrograma() + ModGlobal::kArchivoImpresorasFiscales);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reportestest::RegistroFiscal(QStringLiteral("caja01|maria"), QStringLiteral("EPSON TM-U220AF")));
    f.close();
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_TRUE(w->Inicio.TieneImpresoraFiscal) << "the workstation has its fiscal printer record";
  }
  long Asientos(const QString& tc, const QString& id) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
                      .arg(tc, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1)));
  }
};

TEST_P(FiscalSinControlador, ACreditNoteWithoutAnAppliedInvoiceAsksNothingAfterItsCommit) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("NC", "2102", {{"1", "1"}}));
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(id)), 1);
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::InputBox).empty()) << "no invoice number is asked for";
}

TEST_P(FiscalSinControlador, AVoucherWhoseEntryExistsIsRefusedAndTheJournalStays) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  // While the operator looks at the totals, another program records the journal entry of that
  // number, without its voucher; then F2 in the dialog.
  GrabaConF2([&] {
    base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], "
                                  "IMPORTE, DETALLE, [NUMERO ASIENTO], MES_OPERATIVO, PERIODO, TIPO_REG, CONCILIADO, ESTADO) VALUES "
                                  "('2102', 'FC', '%1', '%2', '%3', 1, '15/06/2026', 'D', 121, 'OTRO PROGRAMA', 13, 6, 2026, 'VTAS', 0, 1)")
                       .arg(id.mid(0, 4), id.mid(4, 8), id.mid(12, 1)));
  });
  ASSERT_GT(Asientos(QStringLiteral("FC"), id), 0) << "the dialog was reached " << Mensajes();
  const std::string mensajes = Mensajes();
  EXPECT_EQ(mensajes.find("PONGASE EN CONTACTO"), std::string::npos) << mensajes;
  EXPECT_NE(mensajes.find("El comprobante ya ha Sido Cargado"), std::string::npos) << mensajes;
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 0);
  EXPECT_EQ(Asientos(QStringLiteral("FC"), id), 1) << "the journal keeps its one entry";
}

INSTANTIATE_TEST_SUITE_P(Motores, FiscalSinControlador, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
