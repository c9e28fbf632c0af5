// The demo company's tour as the README and the guide tell it, in the program as a user starts it
// on both engines: an invoice header typed for every customer of the demo is accepted (but for
// the few accounts the demo keeps to show a refusal), with the customer's document and VAT
// condition; and every pending source the tour names is loaded into an invoice by its key, saved
// with F2 and the real totals dialog, and stored with its source and its customer's document.
#include <QApplication>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"

namespace {

namespace A = ::ColArticulos;

// A customer's card as its master row keeps it, trimmed.
struct Ficha {
  QString cuenta, tipoDocumento, documento, condicionIva;
};

class DemoRecorrido : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // each case starts the program with its keys

  // The customers of the demo company (TIPOVISTA "CL"), with their cards.
  std::vector<Ficha> Clientes() const {
    std::vector<Ficha> l;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT CODIGO, DOCUMENTO_TIPO, NUMERO_DOCUMENTO, IVA FROM MA_CUENTAS WHERE TIPOVISTA = 'CL' "
                                     "ORDER BY CODIGO"),
                      rs);
    const auto texto = [&rs](const char* c) {
      const vb::Variant v = rs.Fields(QLatin1String(c)).Value();
      return v.IsNull() ? QString() : vb::Trim(vb::CStr(v));
    };
    for (; rs.State() != ado::adStateClosed && !rs.Eof(); rs.MoveNext())
      l.push_back({texto("CODIGO"), texto("DOCUMENTO_TIPO"), texto("NUMERO_DOCUMENTO"), texto("IVA")});
    db.CierraRecordset(rs);
    return l;
  }

  // A new invoice: the type box walked to "FC", Enter to the account, the account typed with
  // Enter. Whether the account was accepted.
  bool TecleaCuenta(const QString& cuenta) {
    QApplication::setActiveWindow(w.get());
    EXPECT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    QLineEdit* caja = w->CampoEncabezado(QStringLiteral("CUENTA"));
    if (QApplication::focusWidget() != caja) {
      caja->setFocus();  // after a save the type box's Enter lands elsewhere: a click on the box
      QApplication::processEvents();
      caja->selectAll();
    }
    Escribe(cuenta);
    return !w->Comprobante.ErrorValidacion && Campo("CUENTA") == cuenta && QApplication::focusWidget() != caja;
  }
  // Enter through the customer's data to the tax number, which ends the header, and Shift+Enter
  // to the articles. Whether the header led there.
  bool HastaLasLineas() {
    QLineEdit* documento = w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO"));
    for (int i = 0; i < 12 && QApplication::focusWidget() && QApplication::focusWidget() != documento; ++i)
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    if (QApplication::focusWidget() != documento) return false;
    Tecla(documento, Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    return !w->Comprobante.ErrorValidacion &&
           QApplication::focusWidget() == qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"));
  }

  // A pending source chosen by its key in the program's own query window; whether it was listed.
  bool Elige(int tecla, Qt::KeyboardModifiers mods, const QString& clave) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    return qxtest::EligeSiListado(puesto, *w, [this, tecla, mods] { TeclaVentana(tecla, mods); }, clave);
  }
};

// Every customer of the demo typed into an invoice header: the header takes the customer's
// document type, number and VAT condition and leads to the article lines with no refusal. The
// notices some customers bring are answered as they come (their alerts, the exceeded credit, the
// question about pending books). Only the accounts the demo keeps to show a refusal are refused:
// the cancelled 1013, the blocked 2103 and 2106 of the second seller (the demo's users sell as
// seller 1), and the distribution centre's 3901, kept for the orders between units.
TEST_P(DemoRecorrido, EveryCustomersInvoiceHeaderIsAccepted) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const struct Aviso {
    const char* cuenta;
    const char* mensaje;  // the start of the box shown
    int respuesta;        // 0: a refusal, the account stays in its box
  } avisos[] = {{"1013", "La cuenta informada se encuentra cancelada o bloqueada!", 0},
                {"2101", "El cliente tiene alertas", ui::vbOK},
                {"2103", "La cuenta 2103 se encuentra BLOQUEADA.", 0},
                {"2104", "Credito Excedido, Limite establecido: 20000", ui::vbOK},
                {"2106", "Atencion, La CUENTA 2106 no esta asignado a su codigo de vendedor", 0},
                {"2110", "Tiene bonos pendientes de facturar.", ui::vbNo},
                {"3101", "Tiene bonos pendientes de facturar.", ui::vbNo},
                {"3901", "Cuenta Reservada para Pedidos de Reposicion y Transferencias", 0}};
  const std::vector<Ficha> clientes = Clientes();
  ASSERT_GT(clientes.size(), 30u);
  for (const Ficha& f : clientes) {
    SCOPED_TRACE(f.cuenta.toStdString());
    const Aviso* aviso = nullptr;
    for (const Aviso& a : avisos)
      if (f.cuenta == QLatin1String(a.cuenta)) aviso = &a;
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    puesto.operador.SetResponderMsgBox([aviso](const ui::OperadorGuionado::Caja& c) {
      if (aviso && aviso->respuesta && c.prompt.startsWith(QLatin1String(aviso->mensaje))) return aviso->respuesta;
      return ui::EstiloMensaje::Desde(c.estilo).RespuestaPredeterminada();
    });
    const bool aceptada = TecleaCuenta(f.cuenta);
    if (aviso && !aviso->respuesta) {
      EXPECT_FALSE(aceptada);
      EXPECT_THAT(Mensajes(), ::testing::StartsWith(aviso->mensaje));
      EXPECT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("CUENTA"))) << "the account is refused";
      continue;
    }
    EXPECT_TRUE(aceptada) << Mensajes();
    EXPECT_TRUE(HastaLasLineas()) << Mensajes() << " focus " << Foco().toStdString();
    puesto.operador.SetResponderMsgBox(nullptr);
    const QStringList mostrados = puesto.operador.Mensajes();
    if (aviso) {
      ASSERT_EQ(mostrados.size(), 1) << Mensajes();
      EXPECT_TRUE(mostrados[0].startsWith(QLatin1String(aviso->mensaje))) << Mensajes();
    } else {
      EXPECT_TRUE(mostrados.isEmpty()) << Mensajes();
    }
    EXPECT_EQ(Campo("DOCUMENTOTIPO").trimmed(), f.tipoDocumento);
    EXPECT_EQ(Campo("DOCUMENTONUMERO").trimmed(), f.documento);
    EXPECT_EQ(Campo("CONDICIONIVA").trimmed(), f.condicionIva);
  }
}

// Each pending source the tour names, loaded into an invoice to its customer by its key and saved
// with F2 and the real totals dialog (paid in cash where the sale is cash): the invoice is stored
// with its source, its lines and its customer's document and VAT condition, and no box refuses
// it. The boxes the tour brings are answered as they come: 2101's alerts, and the conversion of
// 1006's dollar budget (Yes). The demo's budgets are offered whatever their age.
TEST_P(DemoRecorrido, EachNamedPendingSourceIsInvoicedAndSaved) {
  const struct Caso {
    const char* cuenta;
    int tecla;
    Qt::KeyboardModifiers mods;
    const char* tc;     // the source's type
    const char* clave;  // and key
    std::initializer_list<std::pair<const char*, const char*>> claves;  // the configuration the case needs
  } casos[] = {
      // 1004 LIBRERIA O'HIGGINS: its budgets, work order, delivery notes (the loan note is not
      // invoiced, the return note is refused), orders and proforma.
      {"1004", Qt::Key_F12, Qt::NoModifier, "PR", "000900000001X", {{"VigenciaPresupuestos", "0"}}},
      {"1004", Qt::Key_F12, Qt::NoModifier, "PR", "000900000002X", {{"VigenciaPresupuestos", "0"}}},
      {"1004", Qt::Key_F7, Qt::NoModifier, "OT", "000900000001X", {}},
      {"1004", Qt::Key_F8, Qt::NoModifier, "RM", "000900000001R", {}},
      {"1004", Qt::Key_F8, Qt::NoModifier, "RM", "000900000005R", {}},
      {"1004", Qt::Key_F9, Qt::NoModifier, "NP", "000900000001X", {}},
      {"1004", Qt::Key_F9, Qt::NoModifier, "NP", "000900000002X", {}},
      {"1004", Qt::Key_F11, Qt::ShiftModifier, "FP", "000900000001X", {}},
      // 1006 COLEGIO SAN MARTIN: its prepared order where only prepared orders are invoiced, and
      // its dollar budget.
      {"1006", Qt::Key_F9, Qt::NoModifier, "NP", "000900000031X", {{"FacturaNPPreparadas", "SI"}}},
      {"1006", Qt::Key_F12, Qt::NoModifier, "PR", "000900000003X", {{"VigenciaPresupuestos", "0"}}},
      // 3061 ESCUELA DEL PARQUE: its two budgets and two delivery notes (the second in boxes).
      {"3061", Qt::Key_F12, Qt::NoModifier, "PR", "000900000061X", {{"VigenciaPresupuestos", "0"}}},
      {"3061", Qt::Key_F12, Qt::NoModifier, "PR", "000900000062X", {{"VigenciaPresupuestos", "0"}}},
      {"3061", Qt::Key_F8, Qt::NoModifier, "RM", "000900000063R", {}},
      {"3061", Qt::Key_F8, Qt::NoModifier, "RM", "000900000064R", {}},
      // The order of 1005 TINTORERIA CANDELARIA, and 2101's order and delivery notes.
      {"1005", Qt::Key_F9, Qt::NoModifier, "NP", "000100000021X", {}},
      {"2101", Qt::Key_F9, Qt::NoModifier, "NP", "000900000041X", {}},
      {"2101", Qt::Key_F8, Qt::NoModifier, "RM", "000900000021R", {}},
      {"2101", Qt::Key_F8, Qt::NoModifier, "RM", "000900000041R", {}},
  };
  const QStringList avisos = {QStringLiteral("El cliente tiene alertas"), QStringLiteral("El comprobante seleccionado fue cargado en la moneda 2")};
  // Every box shown is one of the tour's notices.
  const auto soloAvisos = [&avisos](const QStringList& mostrados) {
    QStringList otros;
    for (const QString& m : mostrados)
      if (std::none_of(avisos.begin(), avisos.end(), [&m](const QString& a) { return m.startsWith(a); })) otros << m;
    return otros.join(QStringLiteral(" | ")).toStdString();
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " " + c.clave);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca(c.claves));
    Ficha ficha;
    for (const Ficha& f : Clientes())
      if (f.cuenta == QLatin1String(c.cuenta)) ficha = f;
    ASSERT_EQ(ficha.cuenta, QLatin1String(c.cuenta));
    puesto.operador.SetResponderMsgBox([&avisos](const ui::OperadorGuionado::Caja& caja) {
      return caja.prompt.startsWith(avisos[1]) ? int(ui::vbYes) : ui::EstiloMensaje::Desde(caja.estilo).RespuestaPredeterminada();
    });
    ASSERT_TRUE(TecleaCuenta(ficha.cuenta)) << Mensajes();
    ASSERT_TRUE(HastaLasLineas()) << Mensajes();
    const QString clave = QString::fromLatin1(c.clave);
    ASSERT_TRUE(Elige(c.tecla, c.mods, clave)) << "the source is pending " << Mensajes();
    const QStringList lineas = LineasUD();
    ASSERT_FALSE(lineas.isEmpty()) << Mensajes();
    EXPECT_EQ(soloAvisos(puesto.operador.Mensajes()), "") << "no box refuses the load";
    EXPECT_EQ(Campo("DOCUMENTOTIPO").trimmed(), ficha.tipoDocumento);
    EXPECT_EQ(Campo("DOCUMENTONUMERO").trimmed(), ficha.documento);
    puesto.operador.SetResponderMsgBox(nullptr);
    puesto.operador.Limpiar();

    const QString fc = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba("EF"));
    const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
    ASSERT_EQ(Cuenta("SELECT COUNT(*)" + donde), 1) << "stored";
    EXPECT_EQ(Texto("SELECT CUENTA" + donde), ficha.cuenta);
    EXPECT_EQ(Texto("SELECT TCORIGEN" + donde), QLatin1String(c.tc));
    EXPECT_EQ(Texto("SELECT COMPROBANTEORIGEN" + donde), clave);
    EXPECT_EQ(Texto("SELECT DOCUMENTOTIPO" + donde), ficha.tipoDocumento);
    EXPECT_EQ(Texto("SELECT DOCUMENTONUMERO" + donde), ficha.documento);
    EXPECT_EQ(Texto("SELECT CONDICIONIVA" + donde), ficha.condicionIva);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)),
              lineas.size());
    // A line in boxes keeps the box: its quantity in boxes and the box's coefficient.
    if (lineas.contains(QStringLiteral("6 CJ 1"))) {
      const QString caja = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND IDUNIDAD = 'CJ'").arg(fc);
      EXPECT_DOUBLE_EQ(Numero("SELECT CANTIDAD" + caja), 1);
      EXPECT_DOUBLE_EQ(Numero("SELECT CANTIDADUD" + caja), 6);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, DemoRecorrido, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
