// The "Pendientes" menu of the sales window pressed with its keys (or clicked, for the items
// without one): each kind reaches the voucher query with its mode word and the condition its
// configuration, window mode and header account make, the values as quoted literals. On both
// engines.
#include "voucher/form/CargaPendientesBanco.h"

#include "voucher/form/FiltroPedidos.h"
#include "support/MenuDeVentana.h"

using voucher::FrmMvVentas;

namespace {

// One row is a whole scenario: what the operator has on screen, what is pressed, and the query
// expected from it. The rows in Casos() are filled by position, so a field added or moved here has
// to be added or moved in every row.
struct Caso {
  const char* nombre;
  int tecla;  // 0: the menu item is clicked
  Qt::KeyboardModifiers mods;
  const char* item;  // the menu item clicked, by its name in the bar
  const char* tipo;
  // Typed into the header as it stands. The doubled apostrophe belongs only to the expected
  // condition: O'HARA here, 'O''HARA' in filtro.
  const char* cuenta;
  QStringList configuracion;  // keys of group DATOS set to "SI"
  // Runs after the type and the account are set and before the press, so it can change the modes
  // those two leave. A row with nullptr leaves the function empty.
  std::function<void(FrmMvVentas&)> estado;
  const char* tc;
  // Compared character by character, so the doubled and trailing spaces in the rows count. An
  // empty text means the query must get no condition at all.
  const char* filtro;
};

const Qt::KeyboardModifiers kSin = Qt::NoModifier;

// The budgets row types "cf" against this "CF" and expects no condition, so the match must ignore
// case. Proformas with the same setup still expect CUENTA = 'CF'.
void SinCliente(FrmMvVentas&) { ModGlobal::Estado().TituloClientes = QStringLiteral("CF"); }
// With this account set, pending delivery notes leave out CD01 when the voucher is an FC but not
// when it is an RM; the two rows differ only in the type.
void CentroDistribucion(FrmMvVentas& w) { w.Comprobante.CuentaCtroDist = QStringLiteral("CD01"); }
// Turns MnuBonos into the query of supplier credit notes. Under the same title account, P00012 is
// expected to filter by account, while P0001 gets SECUENCIA = 1 instead.
void DebitosProveedores(FrmMvVentas& w) {
  w.Inicio.EsDebitosProveedores = true;
  ModGlobal::Estado().TituloProveedores = QStringLiteral("P0000");
}

// The table is built once, on the first call, and then shared by the case count, the test names
// and the test body, so an index means the same row in all three.
const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      {"PresupuestosDelCliente", Qt::Key_F12, kSin, nullptr, "FC", "C0001", {}, nullptr, "PR/PENDIENTES", " CUENTA = 'C0001'"},
      {"PresupuestosSinCliente", Qt::Key_F12, kSin, nullptr, "FC", "cf", {}, SinCliente, "PR/PENDIENTES", ""},
      {"PresupuestosApostrofe", Qt::Key_F12, kSin, nullptr, "FC", "O'HARA", {}, nullptr, "PR/PENDIENTES", " CUENTA = 'O''HARA'"},
      {"OrdenesFinalizadas", Qt::Key_F7, kSin, nullptr, "FC", "C0001", {}, nullptr, "OT/PENDIENTES",
       " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND  CUENTA = 'C0001'"},
      {"OrdenesAprobacionPrimero", Qt::Key_F7, kSin, nullptr, "FC", "C0001",
       {"RequiereAprobacionLiquidacion", "OTFacturaTareasParciales"}, nullptr, "OT/PENDIENTES",
       " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND (APROBADO = 1) AND  CUENTA = 'C0001'"},
      {"OrdenesTareasParciales", Qt::Key_F7, kSin, nullptr, "FC", "", {"OTFacturaTareasParciales"}, nullptr, "OT/PENDIENTES",
       "  (IDCOMPLEMENTO = 0)"},
      {"OrdenesDesdeRemito", Qt::Key_F7, kSin, nullptr, "RM", "C0001", {}, nullptr, "OT/PENDIENTES",
       " (FINALIZADA = 0) AND (IDCOMPLEMENTO = 0) AND  CUENTA = 'C0001'"},
      {"OrdenesConImporte", Qt::Key_F7, kSin, nullptr, "FC", "C0001", {"OcultarOTImporte0EnConsulta"}, nullptr, "OT/PENDIENTES",
       " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND  CUENTA = 'C0001' AND  Importe > 0"},
      {"OrdenesCuentaDos", Qt::Key_F7, kSin, nullptr, "FC", "2100", {"OcultarOTImporte0EnConsulta"}, nullptr, "OT/PENDIENTES",
       " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0)"},
      {"RemitosSinCuenta", Qt::Key_F8, kSin, nullptr, "FC", "", {}, nullptr, "RM/PENDIENTES",
       "   (ENCOMODATO = 0 OR ENCOMODATO IS NULL) and   (ANULADA = 0)"},
      {"RemitosContado", Qt::Key_F8, Qt::ControlModifier, nullptr, "FC", "", {}, nullptr, "RM/PENDIENTES",
       "   (ENCOMODATO = 0 OR ENCOMODATO IS NULL) and   (fecha=fechaestfin) and   (ANULADA = 0)"},
      {"RemitosSinElCentro", Qt::Key_F8, kSin, nullptr, "FC", "C0001", {}, CentroDistribucion, "RM/PENDIENTES",
       " CUENTA = 'C0001' AND  CUENTA <> 'CD01' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL) and   (ANULADA = 0)"},
      {"RemitosEnUnRemito", Qt::Key_F8, kSin, nullptr, "RM", "C0001", {}, CentroDistribucion, "RM/PENDIENTES",
       " CUENTA = 'C0001' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL) and   (ANULADA = 0)"},
      {"RemitosComodato", Qt::Key_F8, kSin, nullptr, "FC", "C0001", {},
       [](FrmMvVentas& w) { w.Inicio.EsDevolucionComodato = true; }, "RM/PENDIENTES",
       " CUENTA = 'C0001' and   (ENCOMODATO = 1 ) and FINALIZADA = 0  and   (ANULADA = 0)"},
      {"Pedidos", Qt::Key_F9, kSin, nullptr, "FC", "C0001", {}, nullptr, "NP",
       " CUENTA = 'C0001' AND  CUENTA <> '' AND (FINALIZADA = 0 AND ANULADA = 0 AND BLOQUEADA = 0) "},
      {"PedidosPreparados", Qt::Key_F9, kSin, nullptr, "FC", "C0001", {},
       [](FrmMvVentas& w) {
         // This mode changes the word from NP to NP/PENDIENTES; the finished, annulled and blocked
         // conditions stay as in the plain row.
         w.Inicio.SoloPedidosPreparados = true;
         // Fills the account that the exclusion compares with: the row "Pedidos", without it,
         // expects CUENTA <> ''.
         CentroDistribucion(w);
       },
       "NP/PENDIENTES", " CUENTA = 'C0001' AND  CUENTA <> 'CD01' AND (FINALIZADA = 0 AND ANULADA = 0 AND BLOQUEADA = 0) "},
      {"PedidosTransferencia", Qt::Key_F9, kSin, nullptr, "RM", "CD01", {},
       [](FrmMvVentas& w) {
         w.Inicio.EsRemitoTransferencia = true;
         // The padding to four characters must survive into the literal: UNEGOCIO_DESTINO = '
         // 1'.
         ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
         // Replaces the operator's filter prompt with a fixed answer. Its text is added unchanged
         // at the end of the condition, and its leading space explains the two spaces before "and"
         // in the expected value.
         voucher::FiltroPedidos::Actual().Pide = [](QWidget*) { return QStringLiteral(" and NUMERO = '00000012'"); };
       },
       "NP", " CUENTA = 'CD01' AND  UNEGOCIO_DESTINO = '   1' AND FECHAFINALIZACION IS NULL  and NUMERO = '00000012'"},
      {"PedidosAlCentro", Qt::Key_F9, kSin, nullptr, "NP", "C0001", {},
       [](FrmMvVentas& w) {
         w.Inicio.EsSoloNotasPedidoCD = true;
         // Despite the field's name, this value is matched against UNEGOCIO, not UNEGOCIO_DESTINO
         // as in the transfer row.
         w.Inicio.gUnegocioDestino = QStringLiteral("   2");
       },
       "NP", " CUENTA = 'C0001' AND  UNEGOCIO = '   2' AND FECHAFINALIZACION IS NULL "},
      {"ProformasSinCuenta", Qt::Key_F11, Qt::ShiftModifier, nullptr, "FC", "", {}, nullptr, "FP/PENDIENTES", ""},
      {"ProformasDeLaCuentaSinCliente", Qt::Key_F11, Qt::ShiftModifier, nullptr, "FC", "CF", {}, SinCliente, "FP/PENDIENTES",
       " CUENTA = 'CF'"},
      {"ProformasApostrofe", Qt::Key_F11, Qt::ShiftModifier, nullptr, "FC", "O'HARA", {}, nullptr, "FP/PENDIENTES",
       " CUENTA = 'O''HARA'"},
      {"Entregas", 0, kSin, "mnuFacturasTr", "RM-O", "C0001", {},
       [](FrmMvVentas& w) {
         w.Inicio.EsRemitoTR = true;
         // The test shows the item itself before choosing it, so this row proves nothing about
         // when the window does so.
         qxtest::ItemMenu(w, "mnuFacturasTr")->setVisible(true);
       },
       "RM/TRANSPORTE", " CUENTAPROVEEDOR = 'C0001'"},
      // The duplicate lists the customer's invoices (the transport deliveries are "Entregas").
      {"DuplicarFactura", 0, kSin, "MnuDuplicarFactura", "FC", "O'HARA", {}, nullptr, "FC", " CUENTA = 'O''HARA'"},
      {"NotasCreditoDelProveedor", 0, kSin, "MnuBonos", "FC", "P00012", {}, DebitosProveedores, "NCPE",
       " (CONCILIADO = 0 OR CONCILIADO IS NULL) AND CUENTA = 'P00012'"},
      {"NotasCreditoSinProveedor", 0, kSin, "MnuBonos", "FC", "P0001", {}, DebitosProveedores, "NCPE",
       " (CONCILIADO = 0 OR CONCILIADO IS NULL) AND SECUENCIA = 1"},
  };
  return casos;
}

class CondicionesCarga : public ::testing::TestWithParam<std::tuple<qxtest::Motor, int>> {};

TEST_P(CondicionesCarga, TheQueryGetsTheKindAndItsCondition) {
  const Caso& c = Casos()[static_cast<size_t>(std::get<1>(GetParam()))];
  qxtest::BancoCarga banco;
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
  for (const QString& clave : c.configuracion) {
    d.filas << QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                              "VALUES ('DATOS', '%1', 'SI', '', 0)")
                   .arg(clave);
  }
  // Declares base. Without a PostgreSQL server the macro skips the case at this point, so it has
  // to stand in the test body, ahead of anything that uses the database.
  QX_BASE_TEMPORAL(base, std::get<0>(GetParam()), d);
  banco.Abre(*base);
  FrmMvVentas& w = *banco.w;
  banco.Tipo(c.tipo);
  w.PoneCampo(QStringLiteral("CUENTA"), QString::fromUtf8(c.cuenta));
  if (c.estado) c.estado(w);

  if (c.tecla != 0) {
    banco.Pulsa(c.tecla, c.mods);
  } else {
    banco.Elige(qxtest::ItemMenu(w, QString::fromLatin1(c.item)));
  }

  // Fatal because the next checks index the first query. A refused load leaves the list empty, and
  // the operator's messages then tell why.
  ASSERT_EQ(banco.consultas.size(), 1u) << banco.puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(banco.consultas[0].TC, QString::fromLatin1(c.tc));
  EXPECT_EQ(banco.consultas[0].Filtro, QString::fromUtf8(c.filtro));
  // Nothing chosen: the window unlocked, the voucher offered to the autosave, nothing accepted.
  EXPECT_TRUE(banco.Desbloqueada());
  EXPECT_EQ(banco.autosave.llamadas.size(), 1u);
  EXPECT_TRUE(banco.Lecturas().empty());
  // Matters most for RemitosContado, whose Ctrl+F8 adds fecha=fechaestfin: the flag must be off
  // again once that load has ended.
  EXPECT_FALSE(w.Comando.SoloRemitosContado);
  for (const QString& e : banco.puesto.operador.Errores()) ADD_FAILURE() << e.toStdString();
}

// Crosses each engine with each row index. The end of Range is exclusive, so a row added to
// Casos() is run without touching this line.
INSTANTIATE_TEST_SUITE_P(Casos, CondicionesCarga,
                         ::testing::Combine(qxtest::kMotores, ::testing::Range(0, static_cast<int>(Casos().size()))),
                         [](const ::testing::TestParamInfo<std::tuple<qxtest::Motor, int>>& p) {
                           // GoogleTest needs unique names of letters, digits and underscores, so
                           // each nombre must keep to those and not repeat.
                           return std::string(qxtest::NombreMotor(std::get<0>(p.param))) + "_" +
                                  Casos()[static_cast<size_t>(std::get<1>(p.param))].nombre;
                         });

}  // namespace
