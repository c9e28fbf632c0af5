// The copy of a chosen pending source into the voucher being entered, in the program as a user
// starts it on the demo company and both engines (the demo's sources of customer 1006 in
// schema/demo/carga_copia.sql). The window's own copy runs on the source the acceptance opens
// (its V_MV_CPTE header row); the operator answers the boxes through the scripted operator and
// saves with F2.
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common/sql/Scripts.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/load/MotorCarga.h"
#include "voucher/form/CargaPendiente.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"
#include "voucher/form/OrigenAceptado.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "voucher/form/widgets/FrmTareasOT.h"
#include "voucher/form/widgets/GrabacionVentana.h"

namespace {

namespace A = ColArticulos;

const QString kCodigo6 = QStringLiteral("6").rightJustified(25);

class CargaCopia : public qxtest::DemoAMano {
 protected:
  // The source as the acceptance hands it on: its type, key, complement and header row.
  voucher::CargaPendiente Origen(const char* tc, const char* id) { return qxtest::OrigenAceptado(tc, id); }
  QString Celda(int fila, int col) const { return w->MSFlexGrid2->TextMatrix(fila, col).trimmed(); }
  double Importe(int fila, int col) const { return util::TextoANumero(vb::Variant(Celda(fila, col))); }
  // The article rows the copy wrote (code not blank).
  int Lineas() const {
    int n = 0;
    for (int f = 1; f < w->MSFlexGrid2->Rows(); ++f) n += Celda(f, A::Codigo).isEmpty() ? 0 : 1;
    return n;
  }
  int FilaDe(const char* codigo, int desde = 1) const {
    for (int f = desde; f < w->MSFlexGrid2->Rows(); ++f) {
      if (Celda(f, A::Codigo) == QLatin1String(codigo)) return f;
    }
    return -1;
  }
  double CotizacionPresupuesto() const {
    return Numero(QStringLiteral("SELECT COTIZACION FROM V_MV_CPTE WHERE TC = 'PR' AND IDCOMPROBANTE = '000900000003X'"));
  }
};

// A budget in dollars: the question tells the current rate (1030, the budget's own is 900); No
// copies the dollar amounts, Yes the amounts at the current rate with the voucher at rate 1. The
// stored budget keeps its rate while the voucher is not saved; the save writes the rate used.
// The invoice is made out to the final consumer, whose sales motive the demo's journal knows.
TEST_P(CargaCopia, ABudgetInAForeignCurrencyIsConvertedAtTheCurrentRateWrittenOnlyBySavingTheVoucher) {
  struct Caso {
    const char* nombre;
    int respuesta;
    double importe;
    bool graba;
  } casos[] = {{"No", ui::vbNo, 10, false}, {"Yes, not saved", ui::vbYes, 10300, false}, {"Yes, saved", ui::vbYes, 10300, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "1.3.0000"));
    voucher::CargaPendiente carga = Origen("PR", "000900000003X");
    puesto.operador.ResponderMsgBox(c.respuesta, QStringLiteral("Cotizacion actual: 1030"));
    voucher::ComandoCargaPendientes(*w).CargaCopia(carga);
    ASSERT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
    const ui::OperadorGuionado::Caja pregunta = puesto.operador.Mostradas().at(0);
    EXPECT_EQ(pregunta.titulo, QStringLiteral("Atencion"));
    EXPECT_TRUE(pregunta.prompt.startsWith(QStringLiteral("El comprobante seleccionado fue cargado en la moneda 2 Cotizacion actual: 1030")))
        << pregunta.prompt.toStdString();
    EXPECT_TRUE(pregunta.prompt.endsWith(QStringLiteral("Desea realizar la conversion a la moneda de curso legal ?")));
    EXPECT_EQ(pregunta.icono, ui::vbQuestion);
    puesto.operador.Limpiar();

    ASSERT_EQ(Lineas(), 1);
    EXPECT_EQ(Celda(1, A::Codigo), QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(Importe(1, A::Importe), c.importe);
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("PR"));
    EXPECT_EQ(carga.MonedaConvertida, c.respuesta == ui::vbYes);
    if (c.respuesta == ui::vbYes) {
      EXPECT_EQ(w->Comprobante.CotizacionCpte, vb::Currency(1));
    }
    EXPECT_DOUBLE_EQ(CotizacionPresupuesto(), 900) << "the load writes nothing";
    if (!c.graba) continue;
    ASSERT_NO_FATAL_FAILURE(Graba());
    EXPECT_DOUBLE_EQ(CotizacionPresupuesto(), 1030);
  }
}

// A local-currency budget puts its customer into the header and copies its lines; the stored
// budget is not touched.
TEST_P(CargaCopia, ALocalBudgetBringsItsCustomerAndLines) {
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "1.3.0000"));
  voucher::CargaPendiente carga = Origen("PR", "000900000001X");
  voucher::ComandoCargaPendientes(*w).CargaCopia(carga);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_EQ(Campo("CUENTA").trimmed(), QStringLiteral("1004"));
  ASSERT_EQ(Lineas(), 1);
  EXPECT_DOUBLE_EQ(Importe(1, A::Importe), 1000);
  EXPECT_FALSE(carga.MonedaConvertida);
  EXPECT_TRUE(w->Entrega.SentenciasCarga.isEmpty());
}

class CargaCopiaPedido : public CargaCopia {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"FacturaNPPreparadas", "SI"}, {"UNIDADDEMEDIDA_BL", "BL"}}));
  }
};

// The order of the demo invoiced with prepared-order invoicing: each line takes what its own
// order line still has to invoice (article 6 on two lines: 2 and 5), the substitute is entered
// again through the article editor, the cheese by the box is re-expressed in kilograms with its
// prices divided by 10, the bundles of firewood in kilograms with their bundles, and the lots and
// series of the finished preparations (not of the open one) go to the first line of their article.
TEST_P(CargaCopiaPedido, AnOrderLineTakesItsOwnQuantityToInvoiceAndThePreparedLots) {
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "1006"));
  voucher::CargaPendiente carga = Origen("NP", "000900000031X");
  voucher::ComandoCargaPendientes(*w).CargaCopia(carga);
  EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
  EXPECT_FALSE(w->Comprobante.CargandoLineas);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("NP"));
  ASSERT_EQ(Lineas(), 5) << Mensajes();

  const int primera6 = FilaDe("6");
  const int segunda6 = FilaDe("6", primera6 + 1);
  ASSERT_GT(primera6, 0);
  ASSERT_GT(segunda6, 0);
  EXPECT_DOUBLE_EQ(Importe(primera6, A::Cantidad), 2);
  EXPECT_DOUBLE_EQ(Importe(segunda6, A::Cantidad), 5);
  // Two finished preparations, one list after the other, on the first line only.
  EXPECT_EQ(Celda(primera6, A::AuxNroLote), QStringLiteral("|L601|L602|"));
  EXPECT_EQ(Celda(segunda6, A::AuxNroLote), QString());

  // The substitute: entered again as typed (the editor's check filled its description).
  const int tiza = FilaDe("9");
  ASSERT_GT(tiza, 0);
  EXPECT_EQ(Celda(tiza, A::Descripcion), QStringLiteral("TIZA BLANCA CAJA X 12"));
  EXPECT_DOUBLE_EQ(Importe(tiza, A::Cantidad), 1);

  struct Pesable {
    const char* codigo;
    double cantidad, importe, bultos;
    const char* lote;
    const char* serie;
    const char* umcb4;
  } pesables[] = {{"901", 30, 5000, 0, "|Q17|", "|S1|S2|S3|", "CJ"}, {"902", 40, 100, 4, "", "", "BL"}};
  for (const Pesable& p : pesables) {
    SCOPED_TRACE(p.codigo);
    const int f = FilaDe(p.codigo);
    ASSERT_GT(f, 0);
    EXPECT_DOUBLE_EQ(Importe(f, A::Cantidad), p.cantidad);
    EXPECT_EQ(Celda(f, A::UD), QStringLiteral("KG"));
    EXPECT_EQ(Celda(f, A::AuxIdUnidadOriginal), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(Importe(f, A::CantEquiv), p.cantidad);
    EXPECT_EQ(Celda(f, A::AuxCoeficiente), QStringLiteral("1"));
    EXPECT_EQ(Celda(f, A::AuxTipoCoeficiente), QStringLiteral("*"));
    EXPECT_DOUBLE_EQ(Importe(f, A::Importe), p.importe);
    EXPECT_EQ(Celda(f, A::AuxPrecioOld), Celda(f, A::Importe));
    if (p.bultos > 0) {
      EXPECT_DOUBLE_EQ(Importe(f, A::AuxCantBL), p.bultos);
    }
    EXPECT_EQ(Celda(f, A::AuxNroLote), QString::fromLatin1(p.lote));
    EXPECT_EQ(Celda(f, A::AuxNroSerie), QString::fromLatin1(p.serie));
    EXPECT_EQ(Celda(f, A::AuxUMCB4), QString::fromLatin1(p.umcb4));
  }
}

// A delivery note carried by transport, longer than the page of the transport note being entered
// (two lines): the first two stock rows are carried, the operator is told that three stay out,
// the save's script marks only the carried rows reviewed, and the next load carries the rest.
TEST_P(CargaCopia, ANoteOverThePageLimitTellsTheRowsLeftOutAndOffersThemAgainAfterTheSave) {
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 2 WHERE TC = 'RM' AND LETRA = 'R'"));
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("RM", "1006"));
  const QString revisados = QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'RM' AND IDCOMPROBANTE = '000900000031R' AND REVISADO = 1");
  struct Vez {
    std::vector<const char*> codigos;
    const char* aviso;  // what the operator is told; nullptr: nothing
    long revisados;     // rows reviewed after the save
  } veces[] = {{{"6", "9"}, "quedan 3 lineas", 2}, {{"10", "6"}, "quedan 1 lineas", 4}, {{"9"}, nullptr, 5}};
  for (const Vez& v : veces) {
    SCOPED_TRACE(v.revisados);
    ui::FlexGrid& g = *w->MSFlexGrid2;
    g.SetRows(2);
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(1, c, QString());
    QString tc = QStringLiteral("RM"), id = QStringLiteral("000900000031R"), complemento = QStringLiteral("0");
    QString destino = QStringLiteral("RM"), letra = QStringLiteral("R");
    ado::Recordset cabecera;
    std::int16_t reparto = 7;
    voucher::PreguntasCargaVentana preguntas(*w);
    voucher::MotorCarga(w->Cpte(), preguntas)
        .AsignarDatosComprobantePendientesENtrega(tc, id, complemento, &cabecera, reparto, destino, letra);
    ASSERT_EQ(Lineas(), static_cast<int>(v.codigos.size())) << Mensajes();
    for (std::size_t i = 0; i < v.codigos.size(); ++i) {
      EXPECT_EQ(Celda(static_cast<int>(i) + 1, A::Codigo), QString::fromLatin1(v.codigos[i]));
      EXPECT_DOUBLE_EQ(Importe(static_cast<int>(i) + 1, A::Cantidad), 1) << "the outgoing movement's quantity, positive";
    }
    EXPECT_EQ(reparto, 0);
    EXPECT_FALSE(cabecera.Eof());
    const QStringList avisos = puesto.operador.Mensajes();
    if (v.aviso) {
      ASSERT_EQ(avisos.size(), 1);
      EXPECT_TRUE(avisos[0].contains(QString::fromLatin1(v.aviso))) << avisos[0].toStdString();
      EXPECT_EQ(g.Rows(), 5) << "the row past the page and the next line's row stay empty";
    } else {
      EXPECT_TRUE(avisos.isEmpty()) << Mensajes();
    }
    puesto.operador.Limpiar();
    // The save's write-back of a transport note, run as its script runs.
    w->Inicio.EsRemitoTR = true;
    w->Grabacion.TC = QStringLiteral("RM");
    w->Grabacion.SucNroLetra = QStringLiteral("000900009999R");
    w->Grabacion.AP_TC = QStringLiteral("RM");
    w->Grabacion.AP_SucNroLetra = id;
    w->Entrega.AP_IdComplemento = QStringLiteral("0");
    QStringList lista{QString()};
    voucher::GrabacionDeVentana(*w)->ActualizaComprobantesOrigen(lista);
    w->Inicio.EsRemitoTR = false;
    bool fallido = true;
    long nro = 0;
    QString script, texto;
    ModGlobal::GActualizarDatoScript(lista, fallido, nro, false, false, script, texto, false);
    ASSERT_FALSE(fallido) << texto.toStdString() << "\n" << script.toStdString();
    EXPECT_EQ(Cuenta(revisados), v.revisados);
  }
}


// A work order (the demo's OT 0005-00000051 A, three tasks, one already invoiced): with partial
// task invoicing the operator keeps ticked the tasks to invoice now in the program's own dialog
// (all of them, or none: then no task line at all); without it every task line is copied, with
// the tasks grid disabled while they arrive and enabled again after.
class CargaCopiaTareas : public CargaCopia {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"OTFacturaTareasParciales", "SI"}}));
  }
  int Tareas() const {
    int n = 0;
    for (int f = 1; f < w->MSFlexGrid1->Rows(); ++f) n += w->MSFlexGrid1->TextMatrix(f, 0).trimmed().isEmpty() ? 0 : 1;
    return n;
  }
};

TEST_P(CargaCopiaTareas, TheOperatorPicksTheTasksOfAWorkOrderToInvoiceNow) {
  struct Caso {
    const char* nombre;
    bool ninguna;
    int tareas;
  } casos[] = {{"all kept", false, 2}, {"none kept", true, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "1.3.0000"));
    int ofrecidas = -1;
    qxtest::GuionTareasOT(puesto, ofrecidas, c.ninguna);
    voucher::CargaPendiente carga = Origen("OT", "000500000051A");
    voucher::ComandoCargaPendientes(*w).CargaCopia(carga);
    EXPECT_EQ(ofrecidas, 2) << "the task already invoiced is not offered";
    EXPECT_EQ(Tareas(), c.tareas) << Mensajes();
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("OT"));
    puesto.operador.Limpiar();
  }
}

TEST_P(CargaCopia, WithoutPartialTaskInvoicingEveryTaskLineIsCopied) {
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "1.3.0000"));
  voucher::CargaPendiente carga = Origen("OT", "000500000051A");
  voucher::ComandoCargaPendientes(*w).CargaCopia(carga);
  int tareas = 0;
  for (int f = 1; f < w->MSFlexGrid1->Rows(); ++f) tareas += w->MSFlexGrid1->TextMatrix(f, 0).trimmed().isEmpty() ? 0 : 1;
  EXPECT_EQ(tareas, 3);
  EXPECT_TRUE(qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid1"))->isEnabled());
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).empty()) << "no task picker";
}

INSTANTIATE_TEST_SUITE_P(Motores, CargaCopia, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargaCopiaTareas, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, CargaCopiaPedido, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
