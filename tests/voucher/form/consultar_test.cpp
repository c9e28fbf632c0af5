// The lookup command of the voucher window (F5) on the header fields, on the demo company and both
// engines: the real list lookup dialog (scripted: a row chosen or the dialog cancelled), the
// chosen value written back and validated as if typed; the applied voucher and the work order
// through the voucher query window; the imputation account with its description; the seller
// restriction of the customer lookup; the locks of a voucher loaded from pending vouchers.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/engine/PuertosVentana.h"
#include "voucher/form/widgets/FrmMvVentas.h"

using voucher::FrmMvVentas;

namespace {

// The voucher query window: answers with a fixed id and records what it was asked.
struct ConsultaComprobantesFija : voucher::VentanaConsultaComprobantes {
  // The id is copied when the window is built, while the request list is borrowed from the fixture
  // and must outlive the window.
  explicit ConsultaComprobantesFija(QString id, QStringList* pedidos) : id_(std::move(id)), pedidos_(pedidos) {}
  // Returns at once without showing anything. It appends one "type|filter" entry, for example
  // "FC|CUENTA = '2102'", and then hands the id back in NroComprobante; an empty id plays the part
  // of a window closed without a choice.
  void MostrarModal() override {
    *pedidos_ << TC + QStringLiteral("|") + Filtro;
    NroComprobante = id_;
  }
  QString id_;
  QStringList* pedidos_;
};

// Fixture that scripts both query windows, so a test only sets what is to be chosen, runs the
// command and reads the fields. The scripts read the members below at the moment a window opens,
// so a test may change them between two lookups.
class Consultar : public qxtest::VentanaDemo {
 protected:
  void SetUp() override {
    qxtest::VentanaDemo::SetUp();
    // A skip or a fatal failure inside the base SetUp only returns from that function, so it has
    // to be checked again here before the window is touched.
    if (IsSkipped() || HasFatalFailure()) return;
    w->gCmnCpte().CreaConsultaComprobantes = [this] {
      return std::unique_ptr<voucher::VentanaConsultaComprobantes>(
          std::make_unique<ConsultaComprobantesFija>(idComprobante, &pedidosComprobante));
    };
    // The list lookup: the row whose cell holds `elegir` is chosen (an empty one cancels).
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [this](QObject* o) {
      // The checks in this script are EXPECT plus an explicit return, because ASSERT macros need a
      // function that returns void and this one returns the dialog's result.
      auto* dialogo = dynamic_cast<lookup::Lib_FrmCons3*>(o);
      EXPECT_NE(dialogo, nullptr);
      if (!dialogo) return 0;
      // Recorded before any choice is made, so the size of the list counts the dialogs opened,
      // cancelled ones included.
      consultas << dialogo->sql;
      ui::ListView* lista = dialogo->ListView1;
      // Rows and columns count from 1. The first row with a matching cell in any column wins, so a
      // short value such as "1" may match a column other than the code.
      for (int fila = 1; !elegir.isEmpty() && fila <= lista->CantidadFilas(); ++fila) {
        for (int col = 1; col <= lista->CantidadColumnas(); ++col) {
          // Cells are trimmed because codes are stored padded: a cell "   2" matches the choice
          // "2". The choice itself must be given without blanks.
          if (vb::Trim(lista->Celda(fila, col)) == elegir) {
            filasVistas = lista->CantidadFilas();
            lista->Seleccionar(fila);
            dialogo->CmdAceptar_Click();
            return dialogo->result();
          }
        }
      }
      // Reached with an empty choice and also when no cell matched. A test that asks for a row
      // that is not offered therefore sees a cancel, and several tests below use this to prove
      // that a record is missing from the list.
      filasVistas = lista->CantidadFilas();
      dialogo->CmdCancelar_Click();
      return dialogo->result();
    });
  }

  // The lookup definitions (mask file) of a fresh installation, in the workstation's data folder.
  void Mascaras() {
    lookup::Lib_ClsCons3& motor = lookup::Lib_ClsCons3::Actual();
    motor.gUsarMascarasConsultas = true;
    // The path and the connection are set on the engine object before the file is created, since
    // CreaMascaraConsultas takes no arguments.
    motor.gRutaMascaraConsultas = puesto.CarpetaDatos() + QStringLiteral("consultas.tqx");
    motor.gConnString = ModGlobal::Estado().DbDllPrincipal().gConnString;
    motor.CreaMascaraConsultas();
  }
  // F5 pressed on a header field.
  void F5En(const char* dataField) {
    QLineEdit* campo = w->Campo(QString::fromLatin1(dataField));
    ASSERT_NE(campo, nullptr) << dataField;
    campo->setFocus();
    // Lets the focus change and whatever it triggers finish before the key is sent.
    QApplication::processEvents();
    // Asks the window for its own focus child, which does not depend on the window being the
    // active one on the desktop.
    ASSERT_EQ(w->focusWidget(), campo) << dataField << " did not take the focus";
    // The release goes to the lookup dialog that the press opened.
    QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // sendEvent delivers synchronously and does not take ownership, so the event can live on the
    // stack; the call after it handles what the key left queued.
    QApplication::sendEvent(campo, &pulsa);
    QApplication::processEvents();
  }
  // Trimmed cell text of the row to choose; empty cancels the dialog.
  QString elegir;
  // SQL of each list dialog opened, in order. It accumulates until a test clears it.
  QStringList consultas;
  // Rows offered by the last list dialog, whether accepted or cancelled; -1 means that none was
  // opened, which differs from an empty list (0).
  int filasVistas = -1;
  // Id that the next voucher query window returns: four characters of branch, eight of number and
  // one of letter.
  QString idComprobante;
  QStringList pedidosComprobante;
};

TEST_P(Consultar, F5OnTheAccountChoosesACustomerThatIsWrittenBackAndValidated) {
  elegir = QStringLiteral("2102");
  F5En("CUENTA");
  // Fatal on purpose: the next line indexes the first entry. The same holds for the other size
  // assertions that precede consultas[0].
  ASSERT_EQ(consultas.size(), 1) << "one lookup opened by the key";
  EXPECT_THAT(consultas[0].toStdString(), ::testing::HasSubstr("VT_Clientes"));
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L."));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_NE(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)) << "validated and moved on as after Enter";

  // Closed without a choice: nothing written, nothing validated.
  elegir.clear();
  w->Comprobante.ClienteAnterior.clear();
  F5En("CUENTA");
  // The count is cumulative: the second dialog did open, and the unchanged account below comes
  // from cancelling it.
  EXPECT_EQ(consultas.size(), 2);
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
}

TEST_P(Consultar, ASellerBoundUserSeesOnlyTheCustomersOfItsSeller) {
  // Seller codes are right-aligned to four characters, and the filter in the SQL has to carry the
  // same padding.
  w->Inicio.VendedorUsuario = QStringLiteral("   2");
  elegir = QStringLiteral("2102");  // of seller 1: not in the list
  F5En("CUENTA");
  ASSERT_EQ(consultas.size(), 1);
  EXPECT_THAT(consultas[0].toStdString(), ::testing::HasSubstr("IDVENDEDOR = '   2'"));
  // Rules out an empty list, which would also make customer 2102 impossible to choose and let the
  // next check pass for the wrong reason.
  EXPECT_GT(filasVistas, 0);
  EXPECT_NE(Campo("CUENTA"), QStringLiteral("2102")) << "the other seller's customer could not be chosen";
  // The expected count is read from the same database instead of being written here, so it follows
  // the demo data of the engine under test.
  const int vendedor2 = static_cast<int>(
      base->Dato(QStringLiteral("SELECT COUNT(*) FROM VT_Clientes WHERE IDVENDEDOR = '   2'"))->AsDouble());
  EXPECT_EQ(filasVistas, vendedor2);
}

// The header code lookups: each chosen value lands in its field, trimmed, and is validated.
TEST_P(Consultar, TheHeaderCodeLookupsWriteTheChosenCodeAndValidateIt) {
  EscribeCuenta(QStringLiteral("2102"));
  // Stops here if the account itself was rejected, so that its error is not blamed on the lookups
  // below.
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  // Each case gives the header field, the cell to choose and a piece of the SQL that shows which
  // table or view was queried.
  const struct {
    const char* campo;
    const char* elegido;
    const char* enLaConsulta;
  } casos[] = {
      {"IdVendedor", "2", "V_TA_VENDEDORES"},
      {"IDLISTA", "1", "V_MA_PRECIOSCAB"},
      {"IDDEPOSITO", "1", "V_TA_DEPOSITO"},
      {"IDCOND_CPRA_VTA", "1", "V_TA_CPRA_VTA"},
      {"SucursalCuenta", "1", "MA_CUENTASSUC"},
      {"IDPROVINCIA", "2", "TA_ESTADOS"},
      {"CLASEPR", "2", "NOM_PCLASE"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    // Queries and messages are emptied per case, so the count of one and the messages printed on
    // failure belong to the current field.
    consultas.clear();
    puesto.operador.Limpiar();
    elegir = QString::fromLatin1(c.elegido);
    QLineEdit* campo = w->Campo(QString::fromLatin1(c.campo));
    ASSERT_NE(campo, nullptr);
    // Validating the account may already have filled the field. "X" matches none of the expected
    // codes, so finding the right one afterwards proves that the lookup wrote it.
    campo->setText(QStringLiteral("X"));
    w->CmdConsultar(campo);
    ASSERT_EQ(consultas.size(), 1);
    // Both sides are put in upper case, so the check does not depend on how the SQL spells the
    // names.
    EXPECT_THAT(consultas[0].toUpper().toStdString(), ::testing::HasSubstr(QString::fromLatin1(c.enLaConsulta).toUpper().toStdString()));
    EXPECT_EQ(campo->text(), QString::fromLatin1(c.elegido)) << "written back trimmed";
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  }
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblClase"))->text(), QStringLiteral("GREMIO")) << "the class's name";
}

TEST_P(Consultar, TheImputationAccountBringsItsDescriptionAndACancelEmptiesTheCode) {
  EscribeCuenta(QStringLiteral("2102"));
  QLineEdit* imputacion = w->Campo(QStringLiteral("CodigoImputacion"));
  ASSERT_NE(imputacion, nullptr);
  elegir = QStringLiteral("4.1.01");
  w->CmdConsultar(imputacion);
  ASSERT_EQ(consultas.size(), 1);
  // The filter that leaves heading accounts out of the list.
  EXPECT_THAT(consultas[0].toStdString(), ::testing::HasSubstr("TITULO = 0"));
  EXPECT_EQ(imputacion->text(), QStringLiteral("4.1.01"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblImputacion"))->text(), QStringLiteral("INGRESOS VARIOS"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();

  // A heading, a customer and a payment-medium account are not offered.
  for (const char* fuera : {"1.3", "2102", "1.1.01"}) {
    elegir = QString::fromLatin1(fuera);
    // The previous pass emptied the field, so it is filled again; otherwise the emptiness check
    // would pass without the command doing anything. An account that was offered would be chosen
    // and leave its code here instead.
    imputacion->setText(QStringLiteral("4.1.01"));
    w->CmdConsultar(imputacion);  // the validation moved the focus on
    EXPECT_TRUE(imputacion->text().isEmpty()) << fuera << " was offered";
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblImputacion"))->text(), QStringLiteral("INGRESOS VARIOS")) << "the description stays after a cancel";
  }
}

TEST_P(Consultar, TheAppliedVoucherIsCutIntoItsFieldsAndTheWorkOrderGoesToTheAdditionalField) {
  EscribeCuenta(QStringLiteral("2102"));
  // Cut by position into 0003 (branch), 00001234 (number) and B (letter). The command is given the
  // number field but fills all three.
  idComprobante = QStringLiteral("000300001234B");
  QLineEdit* numero = w->Campo(QStringLiteral("AP_NUMERO"));
  w->CmdConsultar(numero);
  // Comparing the whole list also proves that the window was opened exactly once, with the type
  // and the customer's filter.
  EXPECT_EQ(pedidosComprobante, QStringList{QStringLiteral("FC|CUENTA = '2102'")});
  EXPECT_EQ(Campo("AP_SUCURSAL"), QStringLiteral("0003"));
  EXPECT_EQ(Campo("AP_NUMERO"), QStringLiteral("00001234"));
  EXPECT_EQ(Campo("AP_LETRA"), QStringLiteral("B"));
  EXPECT_TRUE(consultas.isEmpty());

  // Nothing chosen: the three fields are emptied.
  idComprobante.clear();
  w->CmdConsultar(numero);
  EXPECT_TRUE(Campo("AP_SUCURSAL").isEmpty());
  EXPECT_TRUE(Campo("AP_NUMERO").isEmpty());
  EXPECT_TRUE(Campo("AP_LETRA").isEmpty());

  pedidosComprobante.clear();
  // Same 13-character layout, but here the id is expected whole in the one field, not cut.
  idComprobante = QStringLiteral("000100000077X");
  w->CmdConsultar(w->Campo(QStringLiteral("ADICIONALDMD")));
  EXPECT_EQ(pedidosComprobante, QStringList{QStringLiteral("OT|CUENTA = '2102'")});
  EXPECT_EQ(Campo("ADICIONALDMD"), QStringLiteral("000100000077X"));
}

TEST_P(Consultar, AVoucherFromPendingVouchersLocksTheDepositAndThePriceListByConfiguration) {
  EscribeCuenta(QStringLiteral("2102"));
  // Deposit and price list code 1 can be chosen, as the header lookups test shows, so an empty
  // query list below means that no dialog opened, not that a row was missing.
  elegir = QStringLiteral("1");
  w->Comprobante.CargadoDesdeOrigen = true;
  w->CmdConsultar(w->Campo(QStringLiteral("IDDEPOSITO")));
  EXPECT_TRUE(consultas.isEmpty()) << "no deposit lookup";

  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                "VALUES ('DATOS', 'ModificaFaturaDeOT', 'NO', '', 0)"));
  // The setting was written straight to the table, so the cache is emptied to make the next read
  // go to the database. The same is needed after the UPDATE below.
  session::EstadoConfiguracion::Actual().Cache.Vaciar();
  w->CmdConsultar(w->Campo(QStringLiteral("IDLISTA")));
  EXPECT_TRUE(consultas.isEmpty()) << "no list lookup while the key says NO";
  EXPECT_TRUE(w->Comprobante.CargadoDesdeOrigen);

  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE = 'ModificaFaturaDeOT'"));
  session::EstadoConfiguracion::Actual().Cache.Vaciar();
  w->CmdConsultar();
  EXPECT_EQ(consultas.size(), 1);
  // Lowering this flag is what lets the deposit lookup, refused at the start of the test, open in
  // the next call.
  EXPECT_FALSE(w->Comprobante.CargadoDesdeOrigen) << "unlocked for the rest of the voucher";
  w->CmdConsultar(w->Campo(QStringLiteral("IDDEPOSITO")));
  EXPECT_EQ(consultas.size(), 2) << "the deposit lookup opens again";
}

TEST_P(Consultar, TheMotiveOfAPurchaseSideTypeAndTheDateAndAFieldWithoutKey) {
  EscribeCuenta(QStringLiteral("2102"));
  // The table queried for the motive comes from this entry, so changing it is enough to send the
  // lookup to the purchase motives.
  w->Inicio.TablasCuenta[1] = QStringLiteral("V_TA_MotivoCpra");
  w->CmdConsultar(w->Campo(QStringLiteral("IdMotivoVta")));
  ASSERT_EQ(consultas.size(), 1);
  EXPECT_THAT(consultas[0].toUpper().toStdString(), ::testing::HasSubstr("V_TA_MOTIVOCPRA"));

  // The answer must be in place before the command runs, because the date is asked for in an input
  // box during the call.
  puesto.operador.ResponderInputBox(QStringLiteral("20/01/2024"), QStringLiteral("fecha"));
  w->CmdConsultar(w->Campo(QStringLiteral("Vencimiento")));
  EXPECT_EQ(Campo("Vencimiento"), QStringLiteral("20/01/2024"));

  consultas.clear();
  // Kept to show that a field without a lookup neither opens a dialog nor loses its text.
  const QString domicilio = Campo("DOMICILIO");
  w->CmdConsultar(w->Campo(QStringLiteral("DOMICILIO")));
  EXPECT_TRUE(consultas.isEmpty());
  EXPECT_EQ(Campo("DOMICILIO"), domicilio);
}

TEST_P(Consultar, OrdersToAnotherUnitChooseTheUnitAndTakeTheDistributionCentreAccount) {
  w->Inicio.EsSoloNotasPedidoCD = true;
  // The surrounding blanks are deliberate: the account is expected in the field as "2102".
  w->Comprobante.CuentaCtroDist = QStringLiteral(" 2102 ");
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
  // The item holds its caption, 30 blanks and the type code NP at the end. As the first item of an
  // emptied combo box it also becomes the current one.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Nota de pedido") + QString(30, QLatin1Char(' ')) + QStringLiteral("NP"));
  elegir = QStringLiteral("1");
  w->CmdConsultar(qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
  ASSERT_EQ(consultas.size(), 1);
  EXPECT_THAT(consultas[0].toUpper().toStdString(), ::testing::HasSubstr("V_TA_UNIDADNEGOCIO"));
  // Compared trimmed because the unit may keep its padding; the title check below uses the stored
  // value as it is.
  EXPECT_EQ(vb::Trim(w->Inicio.gUnegocioDestino), QStringLiteral("1"));
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Nota de Pedido a: ") + w->Inicio.gUnegocioDestino + QStringLiteral(" CASA CENTRAL"));
  EXPECT_TRUE(Campo("Nombre").isEmpty()) << "not validated here";

  elegir.clear();
  w->CmdConsultar();
  EXPECT_TRUE(w->Inicio.gUnegocioDestino.isEmpty());
  // Two blanks at the end: one belongs to the fixed caption and the other separates the unit from
  // its name, both empty here.
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Nota de Pedido a:  ")) << "the caption with an empty unit";
}

TEST_P(Consultar, ASparePartsShipmentGoesToTheTechniciansSupplierAccount) {
  // The technician's code is stored padded ('  10'), while the configuration key that links it to
  // an account ends in the bare number, TECNICO_PROVEEDOR_10. Technician 11 gets no key and so
  // leads to the message.
  base->Ejecutar(QStringLiteral("INSERT INTO V_TA_TECNICOS (IDTECNICO, NOMBRE) VALUES ('  10', 'JUAN TECNICO')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_TA_TECNICOS (IDTECNICO, NOMBRE) VALUES ('  11', 'PEDRO SIN PROVEEDOR')"));
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                "VALUES ('DATOS', 'TECNICO_PROVEEDOR_10', '2102', '', 0)"));
  Mascaras();
  w->Inicio.EsEnvioRepuesto = true;
  // Chosen by name, which works because the script compares every column.
  elegir = QStringLiteral("PEDRO SIN PROVEEDOR");
  w->CmdConsultar(qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
  ASSERT_EQ(consultas.size(), 1);
  EXPECT_THAT(consultas[0].toUpper().toStdString(), ::testing::HasSubstr("V_TA_TECNICOS"));
  EXPECT_THAT(puesto.operador.Mensajes().join(" | ").toStdString(), ::testing::HasSubstr("Debe asociar un proveedor al tecnico "));
  EXPECT_TRUE(Campo("CUENTA").isEmpty());

  elegir = QStringLiteral("JUAN TECNICO");
  w->CmdConsultar(qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L.")) << "validated once, through the write-back";
}

TEST_P(Consultar, WithTheSearchAsYouTypeLookupTheTypedTextNarrowsTheCustomers) {
  Mascaras();
  session::EstadoConfiguracion::Actual().UsaConsultaLike = true;
  w->Inicio.VendedorUsuario = QStringLiteral("   1");
  // The text is set without key events, so the code search list is not involved and the command
  // finds "ESPIGA" in the account box. The SQL must then combine it with the seller's filter.
  qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)->setText(QStringLiteral("ESPIGA"));
  elegir = QStringLiteral("2102");
  w->CmdConsultar(qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0));
  ASSERT_EQ(consultas.size(), 1);
  EXPECT_THAT(consultas[0].toStdString(), ::testing::HasSubstr("ESPIGA"));
  EXPECT_THAT(consultas[0].toStdString(), ::testing::HasSubstr("IDVENDEDOR = '   1'"));
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L."));
}

TEST_P(Consultar, F5InTheOpenCodeSearchListTakesItsTextIntoTheFieldAndOpensTheLookup) {
  QLineEdit* cuenta = qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0);
  cuenta->setFocus();
  QApplication::processEvents();
  cuenta->clear();
  // A typed letter opens the code search list, which takes the focus away from the account box.
  Tecla(cuenta, Qt::Key_E, QStringLiteral("E"));
  QApplication::processEvents();
  ASSERT_TRUE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->Visible());
  QWidget* lista = QApplication::focusWidget();
  ASSERT_NE(lista, cuenta) << "the list took the typing";
  elegir = QStringLiteral("2102");
  QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  // The key goes to the widget that holds the focus inside the list, not to the account box: the
  // list has to close and pass the command on to the window.
  QApplication::sendEvent(lista, &pulsa);
  QApplication::processEvents();
  EXPECT_FALSE(qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo1"))->Visible());
  ASSERT_EQ(consultas.size(), 1);
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L."));
}

// Runs each test of the fixture once per engine in kMotores and names the runs after the engine.
INSTANTIATE_TEST_SUITE_P(Motores, Consultar, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
