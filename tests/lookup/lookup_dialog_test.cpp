// The list and tree lookup dialogs and the LIKE lookup over articles with stock, on SQLite and
// PostgreSQL: F5 narrows the query with the typed text as a value, Nueva Busqueda restores it,
// F12 reports a missing article, the tree hangs codes under their prefixes and spreads ticks.
#include "lookup/ConsultaLike.h"
#include "lookup/ConsultaStock.h"
#include "lookup/Consultas.h"

using namespace lookuptest;

namespace {

const QStringList kArticulos = {
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('1', 'MOTOR ACEITE 1', 0)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('2', 'TORNILLO ACERO', 0)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('3', 'TORNO ACERO INOX', 0)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('4', 'O''BRIEN 50% _X', 0)",
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('5', 'SIN STOCK', 0)",
    "INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD) VALUES ('1', '   1', 7)",
    "INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD) VALUES ('2', '   2', 9)",
    "INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES ('3', '2')",
    "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('10', 'ALMACEN')",
    "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('1001', 'ACEITES')",
    "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('100101', 'GIRASOL')",
    "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('20', 'LIMPIEZA')",
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('01', 'ADMINISTRACION')",
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('0101', 'VENTAS')",
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('010101', 'VENTAS MOSTRADOR')",
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('02', 'PRODUCCION')",
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('0101', 'CUENTA CON EL MISMO CODIGO')",
    "INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', 'UsaConsultaLike', 'SI')",
};

class Dialogo : public Consultas {
 protected:
  QStringList Filas() const override { return kArticulos; }
  static void F5(lookup::Lib_FrmCons3& d, int caja, const QString& texto) {
    d.CmbSearch[static_cast<size_t>(caja)]->setEditText(texto);
    int tecla = 116;
    d.CmbSearch_KeyDown(caja, tecla, 0);
  }
};

TEST_P(Dialogo, F5AgregaCondicionesYNuevaBusquedaVuelveALaPrimera) {
  AlElegir([](lookup::Lib_FrmCons3& d) {
    EXPECT_TRUE(d.CfgUsaConsultaLIKE);
    EXPECT_EQ(d.ListView1->CantidadFilas(), 5);
    const int descripcion = d.IndiceColumna("DESCRIPCION") - 1;
    ASSERT_GE(descripcion, 0);
    F5(d, descripcion, "tor ace");
    EXPECT_TRUE(d.sql.contains(" and DESCRIPCION like '%tor%ace%' ORDER BY DESCRIPCION")) << d.sql.toStdString();
    EXPECT_EQ(d.ListView1->CantidadFilas(), 3);
    F5(d, descripcion, "inox");
    EXPECT_TRUE(d.sql.contains(" and DESCRIPCION like '%inox%'")) << d.sql.toStdString();
    EXPECT_EQ(d.ListView1->CantidadFilas(), 1);
    // An apostrophe, "%" and "_" reach the query as a value.
    d.CmdNueva_Click();
    EXPECT_EQ(d.ListView1->CantidadFilas(), 5);
    F5(d, descripcion, "o'brien 50% _");
    EXPECT_EQ(d.ListView1->CantidadFilas(), 1);
    EXPECT_EQ(d.ListView1->Celda(1, d.IndiceColumna("DESCRIPCION")), "O'BRIEN 50% _X");
    d.CmdNueva_Click();
    EXPECT_EQ(d.sql.trimmed(), d.SqlInicial.trimmed());
    EXPECT_EQ(d.ListView1->CantidadFilas(), 5);
    // F12 and Yes: one missing-stock row.
    d.ListView1->Seleccionar(1);
    int tecla = 123;
    d.Form_KeyDown(tecla, 0);
    EXPECT_EQ(tecla, 0);
    d.CmdCancelar_Click();
  });
  puesto.operador.ResponderMsgBox(ui::vbYes, "como un faltante de stock?");
  QString campo, where;
  motor().ConsultaSearch("V_MA_ARTICULOS", nullptr, "", campo, where);
  ASSERT_EQ(vistas.size(), 1);
  EXPECT_EQ(Cantidad("SELECT COUNT(*) FROM V_MV_FALTANTES"), 1);
  EXPECT_EQ(base->Dato("SELECT Descripcion FROM V_MV_FALTANTES")->AsString(), "MOTOR ACEITE 1");
}

TEST_P(Dialogo, F12ConNoNoInformaYBusquedaAlEscribir) {
  AlElegir([](lookup::Lib_FrmCons3& d) {
    d.CmbSearch[0]->setEditText("torn");
    EXPECT_EQ(d.ListView1->Celda(d.ListView1->FilaSeleccionada(), 1), "TORNILLO ACERO");
    d.CmbSearch[0]->setEditText("TORNO");
    EXPECT_EQ(d.ListView1->Celda(d.ListView1->FilaSeleccionada(), 1), "TORNO ACERO INOX");
    d.CmbSearch[0]->setEditText("TORNOXXXXXXXXXXXXXXXXXXXXX");
    EXPECT_EQ(d.ListView1->Celda(d.ListView1->FilaSeleccionada(), 1), "TORNO ACERO INOX");
    int tecla = 123;
    d.Form_KeyDown(tecla, 0);
    // The similar articles of TORNO: TORNILLO (a pair stored the other way round).
    d.ListView1_ItemClick(d.ListView1->FilaSeleccionada());
    EXPECT_TRUE(d.MSFlexGrid1->isVisibleTo(&d));
    EXPECT_EQ(d.MSFlexGrid1->Grid().TextMatrix(1, 1), "2");
    EXPECT_EQ(d.MSFlexGrid1->Grid().TextMatrix(2, 2), "* DOBLE CLIC PARA ELEGIR *");
    d.MSFlexGrid1->Grid().SetRow(1);
    d.MSFlexGrid1_DblClick();
  });
  puesto.operador.ResponderMsgBox(ui::vbNo, "como un faltante de stock?");
  QString campo, where;
  motor().ConsultaSearch("V_MA_ARTICULOS", nullptr, "", campo, where);
  EXPECT_EQ(Cantidad("SELECT COUNT(*) FROM V_MV_FALTANTES"), 0);
  EXPECT_EQ(motor().ValorDevuelto.AsString(), "2");
}

TEST_P(Dialogo, ArbolDeFamiliasYTicks) {
  puesto.operador.GuionModal("Lib_FrmCons3Tree", [](QObject* w) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3Tree*>(w);
    ui::TreeView& t = *d->TreeV;
    EXPECT_EQ(t.Padre("A1001"), "A10");
    EXPECT_EQ(t.Padre("A100101"), "A1001");
    EXPECT_EQ(t.Padre("A20"), "A");
    EXPECT_EQ(t.Padre("A10"), "A");
    t.Marcar("A10", true);
    d->TreeV_NodeCheck("A10");
    EXPECT_TRUE(t.Marcado("A1001"));
    EXPECT_TRUE(t.Marcado("A100101"));
    EXPECT_FALSE(t.Marcado("A20"));
    d->CmbSearch->setEditText("lim");
    EXPECT_EQ(t.Seleccionado(), "A20");
    d->CmdAceptar_Click();
    return 1;
  });
  motor().Checks = true;
  motor().CampoDevuelto = "IDFAMILIA";
  QString campo, where;
  motor().ConsultaSearch("select IdFamilia,Descripcion from  V_TA_FAMILIAS order by IdFamilia", nullptr, "", campo, where,
                         "", true);
  ASSERT_TRUE(motor().Valores);
  EXPECT_EQ(*motor().Valores, (QStringList{"10", "1001", "100101"}));
}

TEST_P(Dialogo, ArbolAutomaticoEleccionSimpleYF5) {
  puesto.operador.GuionModal("Lib_FrmCons3Tree", [](QObject* w) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3Tree*>(w);
    EXPECT_EQ(d->TreeV->Padre("A010101"), "A0101");
    EXPECT_EQ(d->TreeV->Padre("A0101"), "A01");
    EXPECT_EQ(d->TreeV->Padre("A02"), "A");
    d->CmbSearch->setEditText("vent");
    int tecla = 116;
    d->CmbSearch_KeyDown(tecla, 0);
    EXPECT_EQ(d->TreeV->Claves(), (QStringList{"A", "A0101", "A010101"}));
    d->CmbSearch->setEditText("most");
    d->CmbSearch_KeyDown(tecla = 116, 0);
    EXPECT_EQ(d->TreeV->Claves(), (QStringList{"A", "A010101"}));
    d->CmdNueva_Click();
    d->TreeV->Seleccionar("A010101");
    d->CmdAceptar_Click();
    EXPECT_EQ(d->ValorDevuelto.AsString(), "010101");
    return 1;
  });
  motor().CampoDevuelto = "CODIGO";
  QString campo, where;
  motor().ConsultaSearch("select CODIGO, DESCRIPCION from TA_CCOSTO order by CODIGO", nullptr, "", campo, where, "", true);
  EXPECT_EQ(motor().ValorDevuelto.AsString(), "010101");
}

TEST_P(Dialogo, ConsultaLikeConStockListaLosArticulosSinStockEnElDeposito) {
  AlElegir([](lookup::Lib_FrmCons3& d) {
    EXPECT_GE(d.IndiceColumna("Stock"), 1);
    const int stock = d.IndiceColumna("Stock");
    const int codigo = d.IndiceColumna("IDARTICULO");
    QStringList filas;
    for (int i = 1; i <= d.ListView1->CantidadFilas(); ++i) {
      filas << d.ListView1->Celda(i, codigo).trimmed() + "=" + d.ListView1->Celda(i, stock).trimmed();
    }
    filas.sort();
    EXPECT_EQ(filas.join(","), "1=7,2=0,3=0,4=0,5=0");
    d.ListView1->Seleccionar(1);
    d.CmdAceptar_Click();
  });
  ModGlobal::Estado().MostrarStockEnConsultas = true;
  QString tabla = "Stk_MA_Articulos", texto = "", valor;
  ModGlobal::SubConsultaLike(tabla, texto, valor, 0, false, "(Deposito = '   1' OR Deposito IS NULL) AND SUSPENDIDO = 0");
  EXPECT_EQ(tabla, "Stk_MA_Articulos");
  EXPECT_FALSE(valor.isEmpty());
  ASSERT_EQ(vistas.size(), 1);
  EXPECT_TRUE(vistas[0].contains("AND (S.IdDeposito = '   1' OR S.IdDeposito IS NULL)")) << vistas[0].toStdString();
}

TEST_P(Dialogo, ConsultaLikeDeArticulosConApostrofe) {
  EligeFila(1);
  QString tabla = "V_MA_Articulos", texto = "o'brien 50", valor;
  ModGlobal::SubConsultaLike(tabla, texto, valor, 0, false, "");
  EXPECT_EQ(valor, "4");
  EXPECT_EQ(texto, "o'brien%50");
}

QX_MOTORES_CONSULTAS(Dialogo);

// The similar articles compare codes blind to case and accents: besides the pair stored as
// "aceite", the one stored as "Aceité" belongs to the article found by typing ACEITE.
class DialogoSinAcentos : public Consultas {
 protected:
  QStringList Filas() const override {
    return {"INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('ACEITE', 'ACEITE DE OLIVA', 0)",
            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('OLIVA2', 'ACEITE DE OLIVA EXTRA', 0)",
            "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('ACEITUNA', 'ACEITUNAS', 0)",
            "INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES ('aceite', 'oliva2')",
            "INSERT INTO b_articulos_equivalencias (IdArticulo1, IdArticulo2) VALUES ('ACEITUNA', N'Aceité')"};
  }
};

TEST_P(DialogoSinAcentos, ArticulosSimilaresDeUnCodigoConAcento) {
  AlElegir([](lookup::Lib_FrmCons3& d) {
    const int descripcion = d.IndiceColumna("DESCRIPCION") - 1;
    ASSERT_GE(descripcion, 0);
    d.CmbSearch[static_cast<size_t>(descripcion)]->setEditText("ACEITE");
    const int fila = d.ListView1->FilaSeleccionada();
    ASSERT_EQ(d.ListView1->Celda(fila, d.IndiceColumna("DESCRIPCION")), "ACEITE DE OLIVA");
    d.ListView1_ItemClick(fila);
    EXPECT_TRUE(d.MSFlexGrid1->isVisibleTo(&d));
    const ui::FlexGrid& g = d.MSFlexGrid1->Grid();
    ASSERT_EQ(g.Rows(), 4);
    QStringList similares{g.TextMatrix(1, 1), g.TextMatrix(2, 1)};
    similares.sort();
    EXPECT_EQ(similares, (QStringList{"ACEITUNA", "OLIVA2"}));
    EXPECT_EQ(g.TextMatrix(3, 2), "* DOBLE CLIC PARA ELEGIR *");
    d.MSFlexGrid1->Grid().SetRow(g.TextMatrix(1, 1) == "OLIVA2" ? 1 : 2);
    d.MSFlexGrid1_DblClick();
  });
  QString campo, where;
  motor().ConsultaSearch("V_MA_ARTICULOS", nullptr, "", campo, where);
  EXPECT_EQ(motor().ValorDevuelto.AsString(), "OLIVA2");
}

QX_MOTORES_CONSULTAS(DialogoSinAcentos);

TEST(ConsultaStock, ArmaCamposYCondiciones) {
  EXPECT_EQ(ModGlobal::ArmaCamposStock("STK_MA_ARTICULOS.DESCRIPCION,STK_MA_ARTICULOS.IDARTICULO,Deposito,Stock,PuntoPedido"),
            "A.DESCRIPCION,A.IDARTICULO,S.IdDeposito AS Deposito,ISNULL(CAST(S.CantidadUD AS decimal(15,2)),0) AS Stock,"
            "A.PuntoPedido AS PuntoPedido");
  EXPECT_EQ(ModGlobal::ArmaWhereStock("(Deposito = '1' OR Deposito IS NULL) AND SUSPENDIDO = 0"), "(1=1) AND SUSPENDIDO = 0");
  EXPECT_EQ(ModGlobal::CondicionDepositoStock("(Deposito = '1') AND X"), " AND (S.IdDeposito = '1')");
  EXPECT_EQ(ModGlobal::CalificaIdArticulo("IDARTICULO = 1 AND A.IdArticulo = 2 AND V_MA_Precios.IdArticulo = 3 AND IDARTICULOX = 4",
                                          "A."),
            "A.IDARTICULO = 1 AND A.IdArticulo = 2 AND V_MA_Precios.IdArticulo = 3 AND IDARTICULOX = 4");
  const QString q = ModGlobal::ArmaConsultaStock(10, "DescMarca", "", "V_MA_ARTICULOS.DESCRIPCION", "a'b c", "", true);
  EXPECT_TRUE(q.contains("LEFT JOIN V_TA_TIPOARTICULO M")) << q.toStdString();
  EXPECT_FALSE(q.contains("V_TA_FAMILIAS"));
  EXPECT_TRUE(q.contains("WHERE A.DESCRIPCION LIKE '%a''b%c%'")) << q.toStdString();
}

}  // namespace
