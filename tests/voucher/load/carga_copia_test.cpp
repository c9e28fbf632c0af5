// The copy of an accepted source into the voucher being entered, with no window, on the demo
// company and both engines (the demo's sources of customer 1006, schema/demo/carga_copia.sql):
// the grids laid out afresh, the stored-voucher loader's copy of a budget in the local currency
// or in dollars (converted at the current rate, 1030, when the operator wants it), a work order's
// tasks (the ones kept by the operator with partial task invoicing), and a transport delivery
// note's stock rows, one printed page at most.
#include <gmock/gmock.h>

#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "voucher/form/OrigenAceptado.h"
#include "voucher/load/VentanaCopiaCierre.h"
#include "voucher/save/ComprobanteDePrueba.h"

namespace {

namespace A = ColArticulos;

class CopiaOrigen : public qxtest::GrabacionSinVentana, public ::testing::WithParamInterface<qxtest::Motor> {
 protected:
  qxtest::Motor motor() const override { return GetParam(); }
  void SetUp() override {
    GrabacionSinVentana::SetUp();
    if (HasFatalFailure()) return;
    ventana.encabezado.insert(QStringLiteral("LETRA"), QStringLiteral("B"));
    ventana.encabezado.insert(QStringLiteral("FECHA"), QStringLiteral("15/06/2026"));
    // Lines typed before the load: the copy's fresh grids drop them.
    ventana.IniciaGrillas();
    cpte.Articulos.SetTextMatrix(1, A::Codigo, QStringLiteral("10"));
    ventana.pasos.clear();
  }
  void Configura(const char* clave, const char* valor) {
    qxtest::PoneConfiguracion(*base, clave, valor);
    ModGlobal::CfgCacheInvalidar(QString::fromLatin1(clave), QStringLiteral("DATOS"));
  }
  QString Celda(int fila, int col) const { return cpte.Articulos.TextMatrix(fila, col).trimmed(); }
  double Importe(int fila, int col) const { return util::TextoANumero(vb::Variant(Celda(fila, col))); }
  static int Lineas(const ui::FlexGrid& g, int col) {
    int n = 0;
    for (int f = 1; f < g.Rows(); ++f) n += g.TextMatrix(f, col).trimmed().isEmpty() ? 0 : 1;
    return n;
  }
  double CotizacionPresupuesto() const {
    return Numero(QStringLiteral("SELECT COTIZACION FROM V_MV_CPTE WHERE TC = 'PR' AND IDCOMPROBANTE = '000900000003X'"));
  }

  voucher::ComprobanteEnCurso cpte;
  qxtest::VentanaCopiaCierre ventana{cpte};
  voucher::MotorCarga cargas{cpte, ventana};
};

// A local budget: its customer into the header, checked as typed, then its line; nothing asked.
// A budget in dollars: the question tells the current rate; No copies the dollar amounts, Yes the
// amounts at the current rate with the voucher at rate 1, the currency box on the local currency
// and locked, and the save's sentence that writes the rate used into the budget (which keeps its
// own while nothing is saved).
TEST_P(CopiaOrigen, ABudgetInTheLocalCurrencyOrConvertedAtTheCurrentRate) {
  struct Caso {
    const char* nombre;
    const char* id;
    int respuesta;  // 0: no question
    double importe;
    QStringList pasos;
  } casos[] = {
      {"local", "000900000001X", 0, 1000, {"IniciaGrillas", "ValidaCampo=CUENTA", "TipoOrigen=PR"}},
      {"dollars, No", "000900000003X", ui::vbNo, 10, {"IniciaGrillas", "TipoOrigen=PR"}},
      {"dollars, Yes", "000900000003X", ui::vbYes, 10300,
       {"IniciaGrillas", "EligeMonedaLocal", "BloqueaMoneda", "EligeMonedaLocal", "TipoOrigen=PR"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ventana.pasos.clear();
    ventana.campos.clear();
    if (c.respuesta) puesto.operador.ResponderMsgBox(c.respuesta, QStringLiteral("Cotizacion actual: 1030"));
    voucher::CargaPendiente carga = qxtest::OrigenAceptado("PR", c.id);
    cargas.CargaCopia(carga);
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
    if (c.respuesta) {
      ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
      const ui::OperadorGuionado::Caja pregunta = puesto.operador.Mostradas().at(0);
      EXPECT_EQ(pregunta.titulo, QStringLiteral("Atencion"));
      EXPECT_TRUE(pregunta.prompt.startsWith(
          QStringLiteral("El comprobante seleccionado fue cargado en la moneda 2 Cotizacion actual: 1030")))
          << pregunta.prompt.toStdString();
      EXPECT_TRUE(pregunta.prompt.endsWith(QStringLiteral("Desea realizar la conversion a la moneda de curso legal ?")));
      EXPECT_EQ(pregunta.icono, ui::vbQuestion);
    } else {
      EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
      ASSERT_EQ(ventana.campos.size(), 1);
      EXPECT_EQ(ventana.campos[0].section(QLatin1Char('='), 0, 0), QStringLiteral("CUENTA"));
      EXPECT_EQ(ventana.campos[0].section(QLatin1Char('='), 1).trimmed(), QStringLiteral("1004"));
    }
    puesto.operador.Limpiar();
    EXPECT_EQ(ventana.pasos, c.pasos);
    ASSERT_EQ(Lineas(cpte.Articulos, A::Codigo), 1) << "the typed line went with the fresh grids";
    EXPECT_EQ(Celda(1, A::Codigo), QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(Importe(1, A::Importe), c.importe);
    const bool convertida = c.respuesta == ui::vbYes;
    EXPECT_EQ(carga.MonedaConvertida, convertida);
    EXPECT_EQ(cpte.Entrega.SentenciasCarga.size(), convertida ? 1 : 0);
    if (convertida) {
      EXPECT_EQ(cpte.Comprobante.CotizacionCpte, vb::Currency(1));
    }
    EXPECT_FALSE(cpte.Comprobante.CargandoLineas);
    EXPECT_DOUBLE_EQ(CotizacionPresupuesto(), 900) << "the load writes nothing";
  }
}

// A work order (the demo's OT 0005-00000051 A, three tasks, one already invoiced): with partial
// task invoicing only the tasks the operator keeps (both still to invoice, or none); without it
// every task line, with the tasks grid disabled while they arrive. Its recommender into the header.
TEST_P(CopiaOrigen, AWorkOrderCopiesTheTasksTheOperatorKeeps) {
  const QString pendientes = Texto(QStringLiteral(
      "SELECT COUNT(*) FROM V_MV_CPTETAREAS WHERE TC = 'OT' AND IDCOMPROBANTE = '000500000051A' AND (NROFACTURA = '' OR NROFACTURA IS NULL)"));
  ASSERT_EQ(pendientes.toInt(), 2);
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT ID FROM V_MV_CPTETAREAS WHERE TC = 'OT' AND IDCOMPROBANTE = '000500000051A' AND "
                                   "(NROFACTURA = '' OR NROFACTURA IS NULL) ORDER BY ID"),
                    rs);
  QString todas;
  for (; !rs.Eof(); rs.MoveNext()) {
    todas += (todas.isEmpty() ? QStringLiteral(" and (") : QStringLiteral(" or ")) + QStringLiteral(" id = ") +
             util::TextoCampo(rs.Fields(QStringLiteral("ID")).Value()).trimmed();
  }
  todas += QStringLiteral(") ");
  db.CierraRecordset(rs);

  struct Caso {
    const char* nombre;
    const char* parciales;  // OTFacturaTareasParciales
    QString elegidas;       // the operator's choice
    int tareas;
    QStringList pasos;
  } casos[] = {
      {"partial, all kept", "SI", todas, 2, {"IniciaGrillas", "TareasAFacturar=OT,000500000051A", "TipoOrigen=OT"}},
      {"partial, none kept", "SI", QString(), 0, {"IniciaGrillas", "TareasAFacturar=OT,000500000051A", "TipoOrigen=OT"}},
      {"every task", "NO", QString(), 3, {"IniciaGrillas", "HabilitaTareas=0", "HabilitaTareas=1", "TipoOrigen=OT"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Configura("OTFacturaTareasParciales", c.parciales);
    ventana.pasos.clear();
    ventana.campos.clear();
    ventana.tareas = c.elegidas;
    voucher::CargaPendiente carga = qxtest::OrigenAceptado("OT", "000500000051A");
    cargas.CargaCopia(carga);
    EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
    EXPECT_EQ(Lineas(cpte.Tareas, 0), c.tareas);
    EXPECT_EQ(ventana.pasos, c.pasos);
    ASSERT_EQ(ventana.campos.size(), 1);
    EXPECT_TRUE(ventana.campos[0].startsWith(QStringLiteral("RECOMENDADO_POR="))) << ventana.campos[0].toStdString();
  }
}

// A delivery note carried by transport (RM 0009-00000031 R, five stock rows still to carry) for a
// transport note of a page of `CantLineas` lines: the rows of one page, their outgoing quantities
// positive, the operator told how many stay out; the note's header and its delivery run to the
// caller.
TEST_P(CopiaOrigen, ANoteCarriedByTransportGivesTheRowsOfOnePage) {
  struct Caso {
    int lineasPagina;
    std::vector<const char*> codigos;
    const char* aviso;  // nullptr: nothing told
    int filas;
  } casos[] = {{2, {"6", "9"}, "quedan 3 lineas", 5}, {10, {"6", "9", "10", "6", "9"}, nullptr, 7}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lineasPagina);
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = %1 WHERE TC = 'RM' AND LETRA = 'R'")
                       .arg(c.lineasPagina));
    ui::FlexGrid& g = cpte.Articulos;
    g.SetRows(2);
    for (int col = 0; col < g.Cols(); ++col) g.SetTextMatrix(1, col, QString());
    ado::Recordset cabecera;
    std::int16_t reparto = 7;
    cargas.AsignarDatosComprobantePendientesENtrega(QStringLiteral("RM"), QStringLiteral("000900000031R"), QStringLiteral("0"),
                                                    &cabecera, reparto, QStringLiteral("RM"), QStringLiteral("R"));
    ASSERT_EQ(Lineas(g, A::Codigo), static_cast<int>(c.codigos.size())) << Mensajes();
    for (std::size_t i = 0; i < c.codigos.size(); ++i) {
      const int f = static_cast<int>(i) + 1;
      EXPECT_EQ(Celda(f, A::Codigo), QString::fromLatin1(c.codigos[i]));
      EXPECT_DOUBLE_EQ(Importe(f, A::Cantidad), 1) << "the outgoing movement's quantity, positive";
      EXPECT_FALSE(Celda(f, A::AuxSecuenciaOrigen).isEmpty()) << "the row the save marks reviewed";
    }
    EXPECT_EQ(reparto, 0);
    EXPECT_FALSE(cabecera.Eof());
    const QStringList avisos = puesto.operador.Mensajes();
    if (c.aviso) {
      ASSERT_EQ(avisos.size(), 1);
      EXPECT_TRUE(avisos[0].contains(QString::fromLatin1(c.aviso))) << avisos[0].toStdString();
      EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
    } else {
      EXPECT_TRUE(avisos.isEmpty()) << Mensajes();
    }
    EXPECT_EQ(g.Rows(), c.filas) << "the rows written, the row past the page and the next line's row";
    puesto.operador.Limpiar();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CopiaOrigen, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
