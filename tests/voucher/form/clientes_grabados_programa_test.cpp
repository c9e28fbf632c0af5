// Every customer of the demo company takes a sale, in the program as a user starts it on both
// engines: for each customer card (TIPOVISTA "CL") the operator types an invoice header with its
// account, walks the header with Enter, types one of article 1 and presses F2, paying a cash sale
// in cash in the real totals dialog. The invoice is stored for that account, with the address,
// locality, document and VAT condition the card gives its header. Only the accounts the demo
// keeps to show a refusal are refused, each with its own words: the cancelled 1013, the blocked
// 2103 and 2106 of the second seller at the account, and 2104 past its credit limit at the save;
// and the distribution centre's 3901, kept for the orders between units.
#include <QApplication>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/form/DemoAMano.h"

namespace {

class ClientesGrabados : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // the case starts the program with its keys

  QStringList Clientes() const {
    QStringList l;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT CODIGO FROM MA_CUENTAS WHERE TIPOVISTA = 'CL' ORDER BY CODIGO"), rs);
    for (; rs.State() != ado::adStateClosed && !rs.Eof(); rs.MoveNext())
      l << vb::Trim(vb::CStr(rs.Fields(QStringLiteral("CODIGO")).Value()));
    db.CierraRecordset(rs);
    return l;
  }
};

TEST_P(ClientesGrabados, EveryCustomerTakesAnInvoiceSavedWithF2) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const struct Rechazo {
    const char* cuenta;
    const char* mensaje;  // the start of the box that refuses
    bool enCabecera;      // refused at the account, else at the save
  } rechazos[] = {{"1013", "La cuenta informada se encuentra cancelada o bloqueada!", true},
                  {"2103", "La cuenta 2103 se encuentra BLOQUEADA.", true},
                  {"2106", "Atencion, La CUENTA 2106 no esta asignado a su codigo de vendedor", true},
                  {"2104", "Credito Excedido, Limite establecido: 20000", false},
                  {"3901", "Cuenta Reservada para Pedidos de Reposicion y Transferencias", true}};
  const QStringList clientes = Clientes();
  ASSERT_GT(clientes.size(), 30);
  for (const QString& cuenta : clientes) {
    SCOPED_TRACE(cuenta.toStdString());
    const Rechazo* rechazo = nullptr;
    for (const Rechazo& r : rechazos)
      if (cuenta == QLatin1String(r.cuenta)) rechazo = &r;
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    // The notices some customers bring are taken as they come (their alerts; the bonus coupons
    // still to invoice are left for later).
    puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja& c) {
      if (c.prompt.startsWith(QLatin1String("Tiene bonos pendientes de facturar."))) return int(ui::vbNo);
      return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
    });
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    QLineEdit* caja = w->CampoEncabezado(QStringLiteral("CUENTA"));
    ASSERT_EQ(QApplication::focusWidget(), caja) << Foco().toStdString();
    Escribe(cuenta);
    if (rechazo && rechazo->enCabecera) {
      EXPECT_THAT(Mensajes(), ::testing::StartsWith(rechazo->mensaje));
      EXPECT_EQ(QApplication::focusWidget(), caja) << "the account is refused";
      continue;
    }
    QLineEdit* documento = w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO"));
    for (int i = 0; i < 12 && QApplication::focusWidget() != documento; ++i) Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), documento) << Mensajes() << " " << Foco().toStdString();
    const QString domicilio = vb::Trim(Campo("DOMICILIO")), localidad = vb::Trim(Campo("LOCALIDAD"));
    EXPECT_FALSE(domicilio.isEmpty());
    EXPECT_FALSE(localidad.isEmpty());
    EXPECT_FALSE(vb::Trim(Campo("DOCUMENTOTIPO")).isEmpty());
    EXPECT_FALSE(vb::Trim(Campo("CONDICIONIVA")).isEmpty());
    Tecla(documento, Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    Escribe(QStringLiteral("1"));
    Escribe(QStringLiteral("1"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    puesto.operador.Limpiar();
    const QString clave = Clave13();
    PulsaGrabar("EF");
    const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND CUENTA = '%2'").arg(clave, cuenta);
    if (rechazo) {
      EXPECT_THAT(Mensajes(), ::testing::StartsWith(rechazo->mensaje));
      EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde), 0) << "nothing stored";
      continue;
    }
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes() << " | " << dialogo.join(QStringLiteral(" / ")).toStdString();
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde), 1) << Mensajes();
    // The header row keeps the address with each apostrophe as a blank (O'HIGGINS of 2110).
    EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT DOMICILIO") + donde)), QString(domicilio).replace(QLatin1Char('\''), QLatin1Char(' ')));
    EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT LOCALIDAD") + donde)), localidad);
    puesto.operador.SetResponderMsgBox(nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ClientesGrabados, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
