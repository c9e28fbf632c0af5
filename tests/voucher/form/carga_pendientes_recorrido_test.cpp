// One load of the sales window from a pending source, pressed with the "Pendientes" menu's keys:
// what the operator chose reaches the window's acceptance, which reads the source by its plain
// type, key and complement; a source not found goes on to the closing steps, and the load ends
// unlocked with the voucher offered to the autosave; a cancelled query, a refusal, the transport start mode, the consolidated
// selections' questions, the voucher books, the mutual-aid items, the preselected supplier
// voucher, a second press and the pending-order continuation during a load, a failure, and the
// progress certificate of a delivery note. On both engines.
#include "voucher/form/CargaPendientesBanco.h"
#include "support/ControlesVentana.h"

#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "lookup/maestros/MotorConsulta.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "support/MenuDeVentana.h"

using voucher::FrmMvVentas;

namespace {

const QString kClave = QStringLiteral("0001000001234");  // point of sale, number, letter A

class RecorridoCarga : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  // Without a PostgreSQL server the case is skipped before its body, which opens its own database.
  void SetUp() override {
    if (GetParam() != qxtest::Motor::PostgreSQL) return;
    qxtest::DefinicionBase d;
    d.esquema = {};
    QX_BASE_TEMPORAL(prueba, GetParam(), d);
  }
  void Abre(const QStringList& filas = {}) {
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
    d.filas = filas;
    QX_BASE_TEMPORAL(b, GetParam(), d);
    base = std::move(b);
    banco.Abre(*base);
    banco.w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("C0001"));
  }
  void TearDown() override {
    for (const QString& e : banco.puesto.operador.Errores()) ADD_FAILURE() << e.toStdString();
  }
  FrmMvVentas& w() { return *banco.w; }
  ui::OperadorGuionado& operador() { return banco.puesto.operador; }

  qxtest::BancoCarga banco;
  std::unique_ptr<qxtest::BaseTemporal> base;
};

TEST_P(RecorridoCarga, TheChoiceReachesAcceptanceAsAPlainTypeAndASourceNotFoundGoesOnToTheClosingAndTheAutosave) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  // Values a former load left: cleared at entry and after the choice.
  w().Entrega.RemitoEnReparto = true;
  w().Comprobante.ClienteAnterior = QStringLiteral("C0009");
  w().Entrega.AP_IdComplemento = QStringLiteral("3");
  w().Comprobante.CertificadoAvance = QStringLiteral("RM0001000000001A   2");
  struct Caso {
    int tecla;
    Qt::KeyboardModifiers mods;
    const char* complemento;
    const char* tc;  // the type read, at the stored code's width
    const char* complementoLeido;
  } casos[] = {
      {Qt::Key_F8, Qt::NoModifier, "", "RM  ", "0"},
      {Qt::Key_F12, Qt::NoModifier, "0", "PR  ", "0"},
      {Qt::Key_F7, Qt::NoModifier, "2", "OT  ", "2"},
      {Qt::Key_F11, Qt::ShiftModifier, "0", "FP  ", "0"},
      {Qt::Key_F9, Qt::NoModifier, "0", "NP  ", "0"},
  };
  banco.eleccion = kClave;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tc);
    banco.traza.clear();
    banco.autosave.llamadas.clear();
    operador().Limpiar();
    banco.complemento = QString::fromLatin1(c.complemento);
    banco.Pulsa(c.tecla, c.mods);
    const auto lecturas = banco.Lecturas();
    ASSERT_EQ(lecturas.size(), 1u) << banco.traza.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lecturas[0].Tabla, QStringLiteral("V_MV_CPTE"));
    EXPECT_EQ(lecturas[0].TC, QString::fromLatin1(c.tc));
    EXPECT_EQ(lecturas[0].IdComprobante, kClave);
    EXPECT_EQ(lecturas[0].IdComplemento, QString::fromLatin1(c.complementoLeido));
    EXPECT_TRUE(operador().Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << "a source not found is told nothing";
    EXPECT_EQ(w().MSFlexGrid2->TextMatrix(1, 0).trimmed(), QString()) << "nothing is copied";
    ASSERT_EQ(banco.autosave.llamadas.size(), 1u);
    EXPECT_TRUE(banco.autosave.llamadas[0].desbloqueada);
    EXPECT_FALSE(banco.autosave.llamadas[0].forzada);
    EXPECT_TRUE(banco.Desbloqueada());
  }
  EXPECT_FALSE(w().Entrega.RemitoEnReparto);
  EXPECT_TRUE(w().Comprobante.ClienteAnterior.isEmpty());
  EXPECT_TRUE(w().Entrega.AP_IdComplemento.isEmpty());
  EXPECT_TRUE(w().Comprobante.CertificadoAvance.isEmpty());
}

// A refused source ends the load without the autosave: an annulled one, whatever its kind.
TEST_P(RecorridoCarga, ARefusedSourceEndsTheLoadUnlockedWithoutTheAutosave) {
  ASSERT_NO_FATAL_FAILURE(Abre({QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FECHA, "
                                               "IMPORTE, ANULADA) VALUES ('RM', '%1', 0, 'C0001', '10/01/2024', 100, 1)")
                                    .arg(kClave)}));
  banco.eleccion = kClave;
  const QString anulado = QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!");
  operador().ResponderMsgBox(ui::vbOK, anulado);
  banco.Pulsa(Qt::Key_F8);
  EXPECT_EQ(operador().Pendientes(), 0);
  EXPECT_EQ(operador().Ultima().titulo, QStringLiteral("Aviso al Operador!!!"));
  EXPECT_EQ(banco.Lecturas().size(), 1u);
  EXPECT_TRUE(banco.autosave.llamadas.empty());
  EXPECT_TRUE(banco.Desbloqueada());
}

TEST_P(RecorridoCarga, CancellingTheQueryUnlocksAndOffersTheVoucherToTheAutosave) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  QLineEdit* cuenta = w().CampoEncabezado(QStringLiteral("CUENTA"));
  cuenta->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), cuenta);
  bool bloqueada = false;
  banco.alConsultar = [&] { bloqueada = !banco.Desbloqueada(); };
  banco.Pulsa(Qt::Key_F8);
  EXPECT_EQ(QApplication::focusWidget(), cuenta) << "the operator goes on where the press found him";
  EXPECT_TRUE(bloqueada) << "the window is locked while the query is shown";
  EXPECT_TRUE(banco.Lecturas().empty()) << "nothing chosen, nothing accepted";
  ASSERT_EQ(banco.autosave.llamadas.size(), 1u);
  EXPECT_TRUE(banco.autosave.llamadas[0].desbloqueada);
  EXPECT_TRUE(banco.Desbloqueada());
}

TEST_P(RecorridoCarga, ASecondPressDuringALoadDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  banco.eleccion = kClave;
  // The query's modal loop lets the operator's keys through; even with the toolbar enabled again
  // by something the load ran, they start no second load.
  bool primera = true;
  banco.alConsultar = [&] {
    if (!primera) return;
    primera = false;
    qxtest::Barra(w(), QStringLiteral("TbrCargaCpte"))->SetEnabled(true);
    w().HabilitaGrabar(true);
    banco.Pulsa(Qt::Key_F12);
    banco.Pulsa(Qt::Key_F9);
  };
  banco.Pulsa(Qt::Key_F8);
  ASSERT_EQ(banco.consultas.size(), 1u);
  EXPECT_EQ(banco.consultas[0].TC, QStringLiteral("RM/PENDIENTES"));
  const auto lecturas = banco.Lecturas();
  ASSERT_EQ(lecturas.size(), 1u);
  EXPECT_EQ(lecturas[0].TC, QStringLiteral("RM  "));
}

TEST_P(RecorridoCarga, ThePendingOrderContinuationPressedDuringALoadRunsWhenTheLoadHasEnded) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  banco.Tipo("FC");
  banco.eleccion = kClave;
  const QString resto = QStringLiteral("0001000004321");
  // While the query is shown, a client firm's save continues the rest of an order: it writes the
  // customer and the key of that order and presses the order button.
  bool primera = true;
  banco.alConsultar = [&] {
    if (!primera) return;
    primera = false;
    w().gCmnCpte().NPP_Cliente = QStringLiteral("C0001");
    w().gCmnCpte().NPP_IDCpte = resto;
    w().BotonCargaCpte(4);
    EXPECT_TRUE(banco.Lecturas().empty()) << "the continuation waits";
  };
  banco.Pulsa(Qt::Key_F9);
  EXPECT_EQ(banco.consultas.size(), 1u) << "the continuation queries nothing";
  const auto lecturas = banco.Lecturas();
  ASSERT_EQ(lecturas.size(), 2u);
  // The load that was running reads the rest of the order too: the continuation's order is the
  // source of any load while the engine keeps it.
  EXPECT_EQ(lecturas[0].IdComprobante, resto);
  EXPECT_EQ(lecturas[1].TC, QStringLiteral("NP  "));
  EXPECT_EQ(lecturas[1].IdComprobante, resto);
  EXPECT_EQ(lecturas[1].IdComplemento, QStringLiteral("0"));
  EXPECT_EQ(banco.autosave.llamadas.size(), 2u);
  EXPECT_TRUE(banco.Desbloqueada());
}

TEST_P(RecorridoCarga, TheTransportStartModeQueriesOnlyTheDeliveries) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  banco.Tipo("RM-O");
  w().Inicio.EsRemitoTR = true;
  qxtest::ItemMenu(w(), "mnuFacturasTr")->setVisible(true);
  const QString aviso = QStringLiteral("No puede seleccionar este comprobante para los remitos de transporte");
  struct Caso {
    int tecla;
    Qt::KeyboardModifiers mods;
  } casos[] = {{Qt::Key_F12, Qt::NoModifier}, {Qt::Key_F7, Qt::NoModifier}, {Qt::Key_F8, Qt::NoModifier},
               {Qt::Key_F8, Qt::ControlModifier}, {Qt::Key_F9, Qt::NoModifier}, {Qt::Key_F11, Qt::ShiftModifier}};
  for (const Caso& c : casos) {
    operador().ResponderMsgBox(ui::vbOK, aviso);
    banco.Pulsa(c.tecla, c.mods);
    const ui::OperadorGuionado::Caja caja = operador().Ultima();
    EXPECT_EQ(caja.prompt, aviso);
    EXPECT_EQ(caja.titulo, QStringLiteral("Aviso"));
    EXPECT_EQ(caja.icono, ui::vbInformation);
    EXPECT_TRUE(banco.Desbloqueada());
  }
  EXPECT_TRUE(banco.consultas.empty());
  EXPECT_TRUE(banco.autosave.llamadas.empty()) << "a refusal ends without the autosave";
  banco.Elige(qxtest::ItemMenu(w(), "mnuFacturasTr"));
  ASSERT_EQ(banco.consultas.size(), 1u);
  EXPECT_EQ(banco.consultas[0].TC, QStringLiteral("RM/TRANSPORTE"));
  EXPECT_EQ(banco.consultas[0].Filtro, QStringLiteral(" CUENTAPROVEEDOR = 'C0001'"));
}

TEST_P(RecorridoCarga, TheConsolidatedSelectionsAskAndTakeTheirOwnRoad) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  const QString presupuestos = QStringLiteral(
      "Desea realizar una consulta de presupuestos consolidados?\r\nConfirma?\r\n"
      "SI = Consulta de Presupuestos Consolidados\r\nNO = Consulta de Presupuestos Individual");
  const QString ordenes = QStringLiteral(
      "Desea realizar una consulta de Ordenes de trabajo consolidados?\r\n"
      "Esta opcion le permitira aplicar varias Ordenes de trabajo sobre un mismo comprobante (ej. RM/FC) realizando un "
      "consolidado de los articulos contenidos en cada Orden de trabajo\r\nConfirma?\r\n"
      "SI = Consulta de Ordenes de trabajo Consolidados\r\nNO = Consulta de Ordenes de trabajo Individual");
  const QString remitos = QStringLiteral(
      "Desea realizar una consulta de remitos consolidados?\r\n"
      "Esta opcion le permitira aplicar varios remitos sobre un mismo comprobante (ej. FC) realizando un consolidado de "
      "los articulos contenidos en cada remito\r\nConfirma?\r\n"
      "SI = Consulta de Remitos Consolidados\r\nNO = Consulta de Remitos Individual");
  struct Caso {
    const char* nombre;
    const char* tipo;
    int tecla;
    std::function<void(FrmMvVentas&)> modo;
    QString pregunta;  // empty: none asked
    int respuesta;
    QString aviso;     // a refusal's message
    QStringList pasos;
    size_t consultas;
  } casos[] = {
      {"budgets, Yes", "FC", Qt::Key_F12, [](FrmMvVentas& v) { v.Inicio.FacPRConsOpcional = true; }, presupuestos, ui::vbYes,
       {}, {"selecciona"}, 0},
      {"budgets, No", "FC", Qt::Key_F12, [](FrmMvVentas& v) { v.Inicio.FacPRConsOpcional = true; }, presupuestos, ui::vbNo,
       {}, {}, 1},
      {"work orders, Yes", "FC", Qt::Key_F7, [](FrmMvVentas& v) { v.Inicio.FacOTConsOpcional = true; }, ordenes, ui::vbYes,
       {}, {"selecciona"}, 0},
      {"work orders by default, no question", "FC", Qt::Key_F7,
       [](FrmMvVentas& v) {
         v.Inicio.FacRMConsDefault = true;
         v.Inicio.FacOTConsOpcional = true;
       },
       {}, 0, {}, {"selecciona"}, 0},
      {"work orders of a spare-part shipment", "FC", Qt::Key_F7, [](FrmMvVentas& v) { v.Inicio.EsEnvioRepuesto = true; }, {}, 0,
       {}, {"selecciona"}, 0},
      {"delivery notes, Yes", "FC", Qt::Key_F8, [](FrmMvVentas& v) { v.Inicio.FacRMConsOpcional = true; }, remitos, ui::vbYes,
       {}, {"selecciona"}, 0},
      {"delivery notes into a delivery note", "RM", Qt::Key_F8, [](FrmMvVentas& v) { v.Inicio.FacRMConsOpcional = true; },
       remitos, ui::vbYes, QStringLiteral("NO PUEDE GENERAR UN REMITO BASADO EN UN REMITO!!!"), {}, 0},
      {"delivery notes into an order", "NP", Qt::Key_F8, [](FrmMvVentas& v) { v.Inicio.FacRMConsOpcional = true; }, {}, 0,
       QStringLiteral("NO PUEDE GENERAR UN PEDIDO BASADO EN UN REMITO!!!"), {}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    banco.carga.pasos.clear();
    banco.carga.selecciones.clear();
    banco.consultas.clear();
    banco.autosave.llamadas.clear();
    operador().Limpiar();
    w().Inicio.FacPRConsOpcional = w().Inicio.FacOTConsOpcional = w().Inicio.FacRMConsOpcional = false;
    w().Inicio.FacRMConsDefault = w().Inicio.EsEnvioRepuesto = false;
    banco.Tipo(c.tipo);
    c.modo(w());
    if (!c.pregunta.isEmpty()) operador().ResponderMsgBox(c.respuesta, c.pregunta.left(40));
    if (!c.aviso.isEmpty()) operador().ResponderMsgBox(ui::vbOK, c.aviso);
    banco.Pulsa(c.tecla);
    EXPECT_EQ(operador().Pendientes(), 0);
    const auto cajas = operador().Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), (c.pregunta.isEmpty() ? 0u : 1u) + (c.aviso.isEmpty() ? 0u : 1u));
    if (!c.pregunta.isEmpty()) {
      EXPECT_EQ(cajas[0].prompt, c.pregunta);
      EXPECT_EQ(cajas[0].titulo, QStringLiteral("Atencion"));
      EXPECT_EQ(cajas[0].botones, ui::vbYesNo);
      EXPECT_EQ(cajas[0].icono, ui::vbQuestion);
      EXPECT_EQ(cajas[0].botonPredeterminado, 2);
    }
    if (!c.aviso.isEmpty()) {
      EXPECT_EQ(cajas.back().prompt, c.aviso);
      EXPECT_EQ(cajas.back().icono, 0);
    }
    EXPECT_EQ(banco.carga.pasos, c.pasos);
    EXPECT_EQ(banco.consultas.size(), c.consultas);
    if (!c.pasos.isEmpty()) {
      ASSERT_EQ(banco.carga.selecciones.size(), 1u);
      EXPECT_EQ(banco.carga.selecciones[0].TC, QString::fromLatin1(c.tecla == Qt::Key_F12 ? "PR" : c.tecla == Qt::Key_F7 ? "OT" : "RM"));
      EXPECT_TRUE(banco.carga.selecciones[0].Filtro.contains(QLatin1String("CUENTA = 'C0001'")));
    }
    // The single query's end and the consolidated selection's offer the voucher to the autosave.
    EXPECT_EQ(banco.autosave.llamadas.size(), c.consultas + (c.pasos.contains(QStringLiteral("selecciona")) ? 1u : 0u));
    EXPECT_TRUE(banco.Desbloqueada());
  }
}

TEST_P(RecorridoCarga, VoucherBooksAndMutualAidItemsChooseInTheirOwnLists) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  // The book list, left without a choice.
  int listas = 0;
  operador().GuionModal(QStringLiteral("frmConsultaBONOS"), [&listas](QObject*) {
    ++listas;
    return 0;
  });
  banco.Elige(qxtest::ItemMenu(w(), "MnuBonos"));
  EXPECT_EQ(listas, 1);
  // The mutual-aid loader, on a company without the mutual-aid account configured.
  operador().ResponderMsgBox(ui::vbOK, QStringLiteral("Debe configurar la cuenta para Mutuales"));
  banco.Pulsa(Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(operador().Pendientes(), 0);
  ASSERT_FALSE(operador().Mensajes().isEmpty());
  EXPECT_EQ(operador().Ultima().prompt,
            QStringLiteral("Debe configurar la cuenta para Mutuales a Facturar desde configuracion del sistema"));
  EXPECT_TRUE(banco.carga.pasos.isEmpty());
  EXPECT_TRUE(banco.consultas.empty());
  EXPECT_TRUE(banco.autosave.llamadas.empty());
  EXPECT_TRUE(banco.Desbloqueada());
}

TEST_P(RecorridoCarga, ThePreselectedSupplierVoucherGoesStraightToTheClosingSteps) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  w().Inicio.EsDebitosProveedores = true;
  w().Inicio.EsDebitoProveedorAutomatico = true;
  w().TcCpteActual = QStringLiteral("NCPE");
  w().IdCpteActual = kClave;
  w().BotonCargaCpte(5);
  EXPECT_TRUE(banco.consultas.empty());
  // The window's own closing steps take the pending credit note as the applied voucher.
  EXPECT_TRUE(banco.carga.pasos.isEmpty());
  EXPECT_EQ(qxtest::Control<QLabel>(w(), QStringLiteral("lblTC"))->text(), QStringLiteral("NCPE"));
  EXPECT_EQ(w().TextoCampo(QStringLiteral("AP_SUCURSAL")), kClave.left(4));
  EXPECT_EQ(w().TextoCampo(QStringLiteral("AP_NUMERO")), kClave.mid(4, 8));
  EXPECT_EQ(banco.autosave.llamadas.size(), 1u);
  EXPECT_TRUE(banco.Desbloqueada());
}

// The lookup of the progress certificates: the statement is run on the test database and the
// operator picks the row of the complement the case names (none: the lookup is left).
class CertificadosFalsos : public maestros::MotorConsulta {
 public:
  vb::Variant ConsultaSearch(const QString& sentencia, const QString& campoDevuelto, bool) override {
    sentencias << sentencia;
    campo = campoDevuelto;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(sentencia, rs);
    QString elegido;
    while (rs.State() != 0 && !rs.Eof()) {
      const QString valor = vb::Trim(vb::CStr(rs.Fields(campoDevuelto).Value()));
      listados << valor;
      if (valor == elige) elegido = valor;
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    return elegido;
  }
  QString elige, campo;
  QStringList sentencias, listados;
};

// A lookup of the progress certificates that fails the first time it is asked.
class CertificadosQueFallan : public maestros::MotorConsulta {
 public:
  vb::Variant ConsultaSearch(const QString&, const QString&, bool) override {
    ++consultas;
    if (fallos-- > 0) throw vb::VbError(5, QStringLiteral("Llamada a procedimiento no valida"), QStringLiteral("prueba"));
    return QString();
  }
  int fallos = 1, consultas = 0;
};

TEST_P(RecorridoCarga, AFailureGoesToTheErrorDialogAndEveryAnswerLeavesTheWindowUnlocked) {
  ASSERT_NO_FATAL_FAILURE(Abre());
  banco.eleccion = kClave;
  w().Comprobante.UsaCertificadoAvance = true;
  // The progress certificate's lookup fails once: Retry looks again and the load goes on to the
  // acceptance; Ignore goes on with the acceptance; Abort ends the load.
  struct Caso {
    int respuesta;
    int lookups;
    size_t lecturas;
  } casos[] = {{ui::vbRetry, 2, 1}, {ui::vbIgnore, 1, 1}, {ui::vbAbort, 1, 0}};
  for (const Caso& c : casos) {
    CertificadosQueFallan lookup;
    maestros::UsarMotorConsulta usar(&lookup);
    banco.traza.clear();
    operador().Limpiar();
    operador().ResponderMsgBox(c.respuesta, QStringLiteral("Llamada a procedimiento no valida"));
    // After a retried lookup finds no certificate the operator is told so.
    if (c.respuesta == ui::vbRetry) operador().ResponderMsgBox(ui::vbOK, QStringLiteral("NO HAY CERTIFICADOS"));
    banco.Pulsa(Qt::Key_F8);
    EXPECT_EQ(operador().Pendientes(), 0);
    const auto cajas = operador().Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    ASSERT_GE(cajas.size(), 1u);
    EXPECT_TRUE(cajas[0].titulo.contains(QLatin1String("TbarCargaCpte"))) << cajas[0].titulo.toStdString();
    EXPECT_TRUE(cajas[0].prompt.contains(QLatin1String("Llamada a procedimiento no valida"))) << cajas[0].prompt.toStdString();
    EXPECT_EQ(lookup.consultas, c.lookups);
    EXPECT_EQ(banco.Lecturas().size(), c.lecturas);
    EXPECT_TRUE(banco.Desbloqueada());
  }
}

// A delivery note's stock rows, one per certificate (complement), as the stock writer leaves
// them; `controlado` names the voucher that controls the certificate.
QString FilaStock(const QString& cuenta, int complemento, const QString& controlado = QString()) {
  return QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, IDARTICULO, "
                        "CANTIDAD, CUENTAPROVEEDOR, CONTROLADOPOR) VALUES ('RM', '%1', %2, 1, '10/01/2024', '   1', 'A0001', -2, "
                        "'%3', %4)")
      .arg(kClave)
      .arg(complemento)
      .arg(QString(cuenta).replace(QLatin1String("'"), QLatin1String("''")),
           controlado.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(controlado));
}

TEST_P(RecorridoCarga, TheProgressCertificateOfTheChosenDeliveryNote) {
  ASSERT_NO_FATAL_FAILURE(Abre({FilaStock(QStringLiteral("C0001"), 1, QStringLiteral("RM") + kClave + QStringLiteral("   1")),
                                FilaStock(QStringLiteral("C0001"), 2), FilaStock(QStringLiteral("C0001"), 3),
                                FilaStock(QStringLiteral("O'HARA"), 3)}));
  CertificadosFalsos lookup;
  maestros::UsarMotorConsulta usar(&lookup);
  banco.eleccion = kClave;
  // The grids laid out, as every voucher has them when the certificate's quantities are applied.
  w().gCmnCpte().InicializaGrids(w().MSFlexGrid1, w().MSFlexGrid2, w().MSFlexGrid3, &w().EditorDe(qxtest::Control<QLineEdit>(w(), QStringLiteral("TxtEdit"))),
                                 &w().EditorDe(qxtest::Control<QLineEdit>(w(), QStringLiteral("txtEdit2"))), &w().EditorDe(qxtest::Control<QLineEdit>(w(), QStringLiteral("txtEdit3"))), w().obj(), QStringLiteral("FC"),
                                 qxtest::Grilla(w(), QStringLiteral("MSFlexGrid4")));
  w().Comprobante.UsaCertificadoAvance = true;
  const QString ninguno = QStringLiteral("NO HAY CERTIFICADOS DE AVANCE REGISTRADOS, SE EMITE EL COMPROBANTE POR EL TOTAL");

  // Certificate 3 picked: the voucher is issued for it.
  lookup.elige = QStringLiteral("3");
  banco.Pulsa(Qt::Key_F8);
  ASSERT_EQ(lookup.sentencias.size(), 1);
  EXPECT_EQ(lookup.campo, QStringLiteral("IDCOMPLEMENTO"));
  lookup.listados.sort();
  EXPECT_EQ(lookup.listados, (QStringList{"2", "3"})) << "the controlled certificate is not offered";
  EXPECT_EQ(w().Comprobante.CertificadoAvance, QStringLiteral("RM") + kClave + QStringLiteral("   3"));
  EXPECT_EQ(w().Comprobante.CertificadoAvance.size(), 19);
  ASSERT_EQ(banco.Lecturas().size(), 1u);

  // None picked: the operator is told, the whole note is loaded.
  lookup.elige.clear();
  operador().ResponderMsgBox(ui::vbOK, ninguno);
  banco.Pulsa(Qt::Key_F8);
  EXPECT_TRUE(w().Comprobante.CertificadoAvance.isEmpty());
  const ui::OperadorGuionado::Caja caja = operador().Ultima();
  EXPECT_EQ(caja.titulo, QStringLiteral("ATENCION"));
  EXPECT_EQ(caja.icono, ui::vbQuestion);
  EXPECT_EQ(caja.botones, ui::vbOKOnly);
  EXPECT_EQ(banco.Lecturas().size(), 2u);

  // An account with an apostrophe lists its own rows.
  w().PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("O'HARA"));
  lookup.elige = QStringLiteral("3");
  lookup.listados.clear();
  banco.Pulsa(Qt::Key_F8);
  EXPECT_EQ(lookup.listados, QStringList{"3"});
  EXPECT_TRUE(lookup.sentencias.back().contains(QLatin1String("CUENTAPROVEEDOR = 'O''HARA'")));

  // Another kind, or the certificates not in use: no lookup.
  const qsizetype antes = lookup.sentencias.size();
  banco.Pulsa(Qt::Key_F12);
  w().Comprobante.UsaCertificadoAvance = false;
  banco.Pulsa(Qt::Key_F8);
  EXPECT_EQ(lookup.sentencias.size(), antes);
  EXPECT_TRUE(w().Comprobante.CertificadoAvance.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, RecorridoCarga, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
