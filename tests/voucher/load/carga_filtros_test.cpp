// The bulk insertion of articles (the load filter and the daily reposition) into the voucher
// being entered with no window, on the demo company and both engines (schema/demo/reposition.sql:
// deposit 1 keeps minimums, articles 1 and 4 of list 1 under theirs; family 20 holds articles 4
// and 5): the option chosen in the real option menu, the filter dialog, the family proposal, the
// quantities to replenish and each article's code check answered by the scripted window.
#include <gmock/gmock.h>

#include <algorithm>

#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/ui/MsgBox.h"
#include "voucher/load/CargaSinVentana.h"

namespace {

using qxtest::CargaSinVentana;
using Ingreso = qxtest::VentanaGuionada::Ingreso;
using Tipo = ui::OperadorGuionado::Tipo;

const QString kFamilia20 = QStringLiteral("idfamilia in ('20')");
const QString kSinComodato = QStringLiteral("(EnComodato = 0 or EnComodato is null)");
const QString kDiaria = QStringLiteral("Este proceso cargara la reposicion diaria de articulos.");

class CargaFiltros : public CargaSinVentana {
 protected:
  void SetUp() override {
    CargaSinVentana::SetUp();
    ventana.encabezado = {{QStringLiteral("FECHA"), QStringLiteral("15/01/2024")},
                          {QStringLiteral("IDDEPOSITO"), QStringLiteral("1")},
                          {QStringLiteral("IDLISTA"), QStringLiteral("1")}};
    cpte.Inicio.TablasCuenta[0] = QStringLiteral("V");
  }
  // The option menu answered with the option in row `fila` (0: closed without a choice).
  void Opcion(int fila) {
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [fila](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      if (!d || fila == 0) return 0;
      d->ListView1->Seleccionar(fila);
      d->CmdAceptar_Click();
      return 1;
    });
  }
  // The filter dialog accepted with these conditions.
  void Filtro(const QStringList& clausulas, bool familias = false, const QStringList& idRubro = {}) {
    voucher::FiltrosCarga f;
    f.cancelar = false;
    f.familias = familias;
    f.clausulas = clausulas;
    f.clausulasIdRubro = idRubro;
    ventana.filtros = f;
  }
  QStringList Validados() const {
    QStringList r;
    for (const Ingreso& i : ventana.validados) r << QString::number(i.fila) + QStringLiteral(":") + i.codigo;
    return r;
  }
  QString Ultimo() const { return puesto.operador.Ultima().prompt; }
  // The closing message acknowledged.
  void Fin(const char* texto = "Se encontraron") { puesto.operador.ResponderMsgBox(ui::vbOK, QString::fromLatin1(texto)); }
};

TEST_P(CargaFiltros, TheDailyRepositionTakesEveryArticleUnderItsMinimum) {
  Opcion(1);
  puesto.operador.ResponderMsgBox(ui::vbYes, kDiaria);
  Fin();
  EXPECT_TRUE(motor.InsertaArticulosFiltro()) << Mensajes();
  QStringList lineas = Lineas();
  lineas.sort();
  EXPECT_EQ(lineas, (QStringList{"1", "4"})) << Mensajes();
  ASSERT_EQ(ventana.validados.size(), 2u);
  EXPECT_EQ(ventana.validados[0].fila, 1);
  EXPECT_EQ(ventana.validados[1].fila, 2) << "each article on a new row";
  for (const Ingreso& i : ventana.validados) EXPECT_EQ(i.cantidad, QStringLiteral("0")) << "no quantity outside the proposal";
  EXPECT_EQ(Ultimo(), QStringLiteral("Se encontraron 2 articulos que necesitan reposicion."));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Usuario"));
  EXPECT_TRUE(ventana.pedidosFiltro.empty()) << "no filter dialog";
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
}

TEST_P(CargaFiltros, AFamilyFilterInsertsItsArticlesAfterTheLinesEntered) {
  base->Ejecutar(QStringLiteral("DELETE FROM V_TA_DEPOSITO_MM"));  // a deposit without minimums
  Tecleadas({QStringLiteral("1"), QStringLiteral("3")});
  Opcion(2);  // the filters come second without NPReposicionFiltro
  Filtro({kFamilia20, kSinComodato});
  Fin();
  EXPECT_TRUE(motor.InsertaArticulosFiltro()) << Mensajes();
  EXPECT_EQ(Lineas(), (QStringList{"1", "3", "4", "5"})) << Mensajes();
  EXPECT_EQ(Validados(), (QStringList{"3:4", "4:5"}));
  EXPECT_FALSE(ventana.validados.front().cargando) << "the window sets the loading flag around its own check";
  EXPECT_EQ(G2().Rows(), 5) << "no empty row left after the last line";
  ASSERT_EQ(ventana.pedidosFiltro.size(), 1u);
  EXPECT_TRUE(ventana.pedidosFiltro[0].sinComodato) << "an invoice is no loan";
  EXPECT_EQ(ventana.pedidosFiltro[0].columnaRubro, QStringLiteral("IdRubro"));
  EXPECT_EQ(Ultimo(), QStringLiteral("Se encontraron 2 articulos que necesitan reposicion."));
}

TEST_P(CargaFiltros, ARefusedCodesRowTakesTheNextArticle) {
  base->Ejecutar(QStringLiteral("DELETE FROM V_TA_DEPOSITO_MM"));
  ventana.rechazados = {QStringLiteral("4")};
  cpte.Comprobante.NPReposicionFiltro = true;
  Opcion(1);  // the filters first
  Filtro({kFamilia20});
  Fin();
  EXPECT_TRUE(motor.InsertaArticulosFiltro()) << Mensajes();
  EXPECT_EQ(Validados(), (QStringList{"1:4", "1:5"}));
  EXPECT_EQ(Lineas(), QStringList{"5"});
  EXPECT_EQ(Ultimo(), QStringLiteral("Se encontraron 2 articulos que necesitan reposicion.")) << "a refused code counts";
}

TEST_P(CargaFiltros, TheFamilyProposalReplenishesTheArticlesUnderTheirMinimum) {
  // A deposit with minimums and a list: the dialog filters the price view (rubro column RUBRO);
  // the proposal's run reads the articles under their minimum with the conditions on IdRubro.
  Opcion(2);
  Filtro({QStringLiteral("1 = 0")}, true, {});
  ventana.familia = QStringLiteral(" and IDFAMILIA like '20%'");
  ventana.reponer = {{QStringLiteral("4"), vb::Currency(45)}};
  Fin();
  EXPECT_TRUE(motor.InsertaArticulosFiltro()) << Mensajes();
  ASSERT_EQ(ventana.pedidosFiltro.size(), 1u);
  EXPECT_EQ(ventana.pedidosFiltro[0].columnaRubro, QStringLiteral("RUBRO"));
  ASSERT_EQ(ventana.corridas.size(), 1u);
  const voucher::CorridaReposicion& c = ventana.corridas[0];
  EXPECT_EQ(c.fecha, QStringLiteral("15/01/2024"));
  EXPECT_EQ(c.deposito, QStringLiteral("   1"));
  EXPECT_EQ(c.lista, QStringLiteral("   1"));
  EXPECT_EQ(c.sistema, QStringLiteral("V"));
  EXPECT_TRUE(c.conMinimos);
  EXPECT_EQ(ventana.validados, (std::vector<Ingreso>{{1, "4", "45", false}})) << "its quantity written before the check";
  EXPECT_EQ(Lineas(), QStringList{"4"});
  EXPECT_EQ(Ultimo(), QStringLiteral("Se encontraron 1 articulo que necesita reposicion."));
}

// The ways out before any line: nothing entered, and only the questions of each.
TEST_P(CargaFiltros, WaysOutEnterNothing) {
  struct Caso {
    const char* nombre;
    int opcion;
    int respuesta;             // to the daily reposition's question (0: none asked)
    bool filtro, familias;     // the filter dialog accepted, with the proposal
    const char* mensaje;       // the last message, when one is shown
  };
  const Caso casos[] = {
      {"the menu closed without a choice", 0, 0, false, false, nullptr},
      {"a No to the daily reposition", 1, ui::vbNo, false, false, nullptr},
      {"the filter dialog cancelled", 2, 0, false, false, nullptr},
      {"the family proposal cancelled", 2, 0, true, true, nullptr},
      {"a filter without articles", 2, 0, true, false, "No se han encontrado articulos que necesiten reposicion."},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    puesto.operador.Limpiar();
    ventana.filtros.reset();
    ventana.validados.clear();
    Opcion(k.opcion);
    if (k.respuesta != 0) puesto.operador.ResponderMsgBox(k.respuesta, kDiaria);
    if (k.filtro) Filtro({QStringLiteral("idfamilia in ('99')")}, k.familias);
    if (k.mensaje) Fin(k.mensaje);
    EXPECT_FALSE(motor.InsertaArticulosFiltro());
    EXPECT_TRUE(ventana.validados.empty());
    EXPECT_TRUE(Lineas().isEmpty());
    const auto cajas = puesto.operador.Mostradas(Tipo::MsgBox);
    if (k.mensaje) {
      ASSERT_FALSE(cajas.empty());
      EXPECT_EQ(Ultimo(), QString::fromLatin1(k.mensaje));
      EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Usuario"));
    } else {
      EXPECT_EQ(cajas.size(), k.respuesta != 0 ? 1u : 0u) << Mensajes();
    }
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CargaFiltros, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
