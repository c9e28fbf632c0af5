// The lookup engine: the mask file, the choice of the source, the statement each source builds,
// the choice handed back, the option lists, and the lookup definition per table, on SQLite and
// PostgreSQL.
#include <QDir>
#include <QFile>

#include "lookup/Def_QConsulta.h"
#include "lookup/MascaraConsultas.h"
#include "lookup/maestros/MotorConsulta.h"
#include "lookup/maestros/Periodos.h"
#include "lookup/Consultas.h"

using namespace lookuptest;

namespace {

const QStringList kProveedores = {
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DADA_DE_BAJA, TIPOVISTA) VALUES ('2001', 'BETA SA', 0, 'PR')",
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DADA_DE_BAJA, TIPOVISTA) VALUES ('2002', 'ALFA SA', 0, 'PR')",
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DADA_DE_BAJA, TIPOVISTA) VALUES ('2003', 'AAA BAJA', 1, 'PR')",
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DADA_DE_BAJA, TIPOVISTA) VALUES ('2004', 'GAMMA SA', 0, 'PR')",
    "INSERT INTO V_TA_MotivoStock (IDMOTIVOSTOCK, DESCRIPCION) VALUES ('   1', 'ROTURA')",
    "INSERT INTO V_TA_MotivoStock (IDMOTIVOSTOCK, DESCRIPCION) VALUES ('   2', 'VENCIMIENTO')",
};

class Motor : public Consultas {
 protected:
  QStringList Filas() const override { return kProveedores; }
};

TEST_P(Motor, UnArchivoNuevoTieneLosOnceRegistros) {
  const QString ruta = lookup::RutaEnDisco(motor().gRutaMascaraConsultas);
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray todo = f.readAll();
  EXPECT_EQ(todo.size(), 11 * 1202);
  const auto registros = lookup::LeeMascaras(ruta);
  ASSERT_TRUE(registros);
  ASSERT_EQ(registros->size(), 11u);
  EXPECT_EQ(lookup::LimpiaCampoMascara((*registros)[8].Tabla), "V_TA_Tareas");
  EXPECT_EQ(todo.mid(8 * 1202 + 100, 13), QByteArray("V_TA_Tareas  "));
  EXPECT_EQ(todo.mid(1200, 2), QByteArray("\r\n"));
  EXPECT_TRUE(lookup::BuscaMascara(ruta, "v_ta_tareas"));
  // A record padded with NUL characters still matches; appending writes record 12 at 13222.
  lookup::MascaraConsulta nul{"X", QString("V_TA_NUL") + QString(92, QChar(0)), "|A|B|", QString()};
  lookup::AgregaMascara(ruta, nul);
  EXPECT_EQ(QFileInfo(ruta).size(), 12 * 1202);
  EXPECT_TRUE(lookup::BuscaMascara(ruta, " v_ta_nul "));
}

TEST_P(Motor, ProveedoresDesdeLaMascaraDevuelvenElCodigoDeLaSegundaFila) {
  EligeFila(2);
  motor().CampoDevuelto = "CODIGO";
  QString campo, where;
  motor().ConsultaSearch("VT_PROVEEDORES", nullptr, "", campo, where);
  EXPECT_EQ(motor().UltimaSentencia(),
            "SELECT TOP 1000 RAZON_SOCIAL,CODIGO FROM VT_PROVEEDORES with(nolock) WHERE Dada_De_Baja = 0 ORDER BY RAZON_SOCIAL");
  EXPECT_EQ(campo, "RAZON_SOCIAL");
  EXPECT_EQ(motor().ValorDevuelto.AsString(), "2001");  // ALFA, BETA, GAMMA: the second is BETA
  EXPECT_TRUE(motor().CampoDevuelto.isEmpty());
  EXPECT_FALSE(motor().Checks);
}

TEST_P(Motor, TopConsArtDaElLimite) {
  Cfg("TopConsArt", "40");
  EligeFila(1);
  QString campo, where;
  motor().ConsultaSearch("VT_PROVEEDORES", nullptr, "", campo, where);
  EXPECT_TRUE(motor().UltimaSentencia().startsWith("SELECT TOP 40 RAZON_SOCIAL,CODIGO")) << motor().UltimaSentencia().toStdString();
}

TEST_P(Motor, FuentesDeLaSentencia) {
  struct Caso {
    QString sql;
    QString where;
    bool mascaras;
    QString esperada;
    QString whereDespues;
  };
  const Caso casos[] = {
      {"SELECT DESCRIPCION,IDMOTIVOSTOCK FROM V_TA_MotivoStock ORDER BY DESCRIPCION", "", true,
       "SELECT DESCRIPCION,IDMOTIVOSTOCK FROM V_TA_MotivoStock ORDER BY DESCRIPCION", ""},
      {"SELECT DESCRIPCION FROM V_MA_ARTICULOS", "SUSPENDIDO = 0", true,
       "SELECT DESCRIPCION FROM VT_MA_ARTICULOS WHERE  (SUSPENDIDO = 0) ", " WHERE  (SUSPENDIDO = 0) "},
      {"SELECT A.DESCRIPCION FROM V_MA_ARTICULOS A JOIN Stk_Stock_UDKG S ON 1=1", "", true,
       "SELECT A.DESCRIPCION FROM V_MA_ARTICULOS A JOIN Stk_Stock_UDKG S ON 1=1", ""},
      {"V_MA_ARTICULOS", "", true,
       "SELECT TOP 1000 DESCRIPCION,IDARTICULO FROM VT_MA_ARTICULOS with(nolock) WHERE SUSPENDIDO = 0 ORDER BY DESCRIPCION", ""},
      {"V_TA_STATUS", "", false, "SELECT TOP 1000 Descripcion,Tipo,CodigoEstado FROM V_TA_STATUS ORDER BY CodigoEstado", ""},
      {"V_TA_MotivoStock", "", false,
       "SELECT TOP 1000 CUENTACONTABLE,DESCRIPCION,IDMOTIVOSTOCK FROM V_TA_MotivoStock ORDER BY DESCRIPCION", ""},
      {"VT_PROVEEDORES", "(CODIGO = '2004')", true,
       "SELECT TOP 1000 RAZON_SOCIAL,CODIGO FROM VT_PROVEEDORES with(nolock) WHERE (CODIGO = '2004') ORDER BY RAZON_SOCIAL",
       "(CODIGO = '2004')"},
  };
  AlElegir([](lookup::Lib_FrmCons3& d) { d.CmdCancelar_Click(); });
  for (const Caso& c : casos) {
    motor().gUsarMascarasConsultas = c.mascaras;
    QString campo, where = c.where;
    motor().ConsultaSearch(c.sql, nullptr, "", campo, where);
    EXPECT_EQ(motor().UltimaSentencia().toUpper(), c.esperada.toUpper()) << c.sql.toStdString();  // PostgreSQL names come back in small letters
    EXPECT_EQ(where, c.whereDespues) << c.sql.toStdString();
    EXPECT_FALSE(motor().Valores.has_value());
    EXPECT_EQ(motor().ValorDevuelto.AsString(), "");
  }
}

TEST_P(Motor, UnaMascaraDeUnaSolaColumnaPideConfigurarla) {
  lookup::AgregaMascara(motor().gRutaMascaraConsultas, {"UNA", "V_TA_MotivoStock", "|DESCRIPCION|", ""});
  puesto.operador.ResponderMsgBox(ui::vbOK, "Debe configurar la consulta para esta tabla");
  QString campo, where;
  motor().ConsultaSearch("V_TA_MotivoStock", nullptr, "", campo, where);
  EXPECT_TRUE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).empty());
  EligeFila(1);
  campo = "DESCRIPCION";
  motor().ConsultaSearch("V_TA_MotivoStock", nullptr, "", campo, where);
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal).size(), 1u);
}

TEST_P(Motor, ColumnasDevueltasDeUnaEleccionSimple) {
  EligeFila(1);
  motor().CmpsDevueltos << "RAZON_SOCIAL" << "CODIGO";
  QString campo, where;
  motor().ConsultaSearch("VT_PROVEEDORES", &motor().CmpsDevueltos, "", campo, where);
  ASSERT_TRUE(motor().Valores);
  EXPECT_EQ(*motor().Valores, (QStringList{"ALFA SA", "2002"}));
  EXPECT_EQ(motor().ValorDevuelto.AsString(), "2002");  // CampoDevuelto empty: the last value
  EXPECT_TRUE(motor().CmpsDevueltos.isEmpty());
}

TEST_P(Motor, EleccionMultipleDevuelveLasFilasMarcadas) {
  AlElegir([](lookup::Lib_FrmCons3& d) {
    d.ListView1->Marcar(1, true);
    d.ListView1->Marcar(3, true);
    d.CmdAceptar_Click();
  });
  motor().Checks = true;
  motor().CampoDevuelto = "CODIGO";
  QString campo, where;
  motor().ConsultaSearch("VT_PROVEEDORES", nullptr, "", campo, where);
  ASSERT_TRUE(motor().Valores);
  EXPECT_EQ(*motor().Valores, (QStringList{"2002", "2004"}));
  EXPECT_FALSE(motor().Checks);
}

TEST_P(Motor, ListasDeOpciones) {
  AlElegir([](lookup::Lib_FrmCons3& d) {
    EXPECT_EQ(d.windowTitle(), "CONDICION DE VENTA");
    EXPECT_TRUE(d.CmdNueva->isHidden());
    EXPECT_EQ(d.ListView1->CantidadFilas(), 3);
    d.ListView1->Seleccionar(2);
    d.CmdAceptar_Click();
  });
  EXPECT_EQ(motor().MenuOpciones("CONDICION DE VENTA", {"C O N T A D O ", "C U E N T A   C O R R I E N T E ", "Cancelar"}),
            "C U E N T A   C O R R I E N T E ");

  AlElegir([](lookup::Lib_FrmCons3& d) {
    EXPECT_EQ(d.ListView1->Texto(1), "PRIMERA");
    EXPECT_TRUE(d.ListView1->Marcada(1));
    EXPECT_FALSE(d.ListView1->Marcada(2));
    d.CmdAceptar_Click();
  });
  EXPECT_EQ(motor().CheckOpciones("OPCIONES", {"1PRIMERA", "0SEGUNDA"}), "");
  ASSERT_TRUE(motor().Valores);
  EXPECT_EQ(*motor().Valores, QStringList{"PRIMERA"});

  const QString archivo = puesto.CarpetaTemporal() + "lineas.txt";
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("uno\r\ndos\r\ntres\r\n");
  f.close();
  EligeFila(3);
  EXPECT_EQ(motor().ConsultaDesdeArchivo("ARCHIVO", archivo), "tres");
  puesto.operador.ResponderMsgBox(ui::vbOK, "No existe el archivo");
  EXPECT_EQ(motor().ConsultaDesdeArchivo("ARCHIVO", archivo + ".no"), "");
}

TEST_P(Motor, DefinicionPorTabla) {
  EligeFila(2);
  QString t = "V_TA_MotivoStock", d, r, x;
  Def_QConsulta::DefineConsulta(t, d, r, x, false, "");
  EXPECT_EQ(d, "DESCRIPCION");
  EXPECT_EQ(r, "   2");  // ROTURA, VENCIMIENTO: the second row's code
  ASSERT_FALSE(vistas.isEmpty());
  EXPECT_TRUE(vistas.last().startsWith("select DESCRIPCION,IDMotivoStock from V_TA_MotivoStock")) << vistas.last().toStdString();

  struct Caso {
    QString t, d, r, x, tDespues;
  };
  const Caso casos[] = {
      {"v_ta_origen", "", "IDorigen", "", "v_ta_origen"},
      {"V_TA_Cpte", "Descripcion", "Codigo", "", "VT_TA_Cpte"},
      {"MA_PRODUCTOS", "Razon_Social", "Codigo", "Razon_Social", "MA_PRODUCTOS"},
      {"ta_codigospostales", "LOCALIDAD", "cp", "LOCALIDAD", "ta_codigospostales"},
      {"P_TA_Areas", "Descripcion", "IDAreas", "", "P_TA_Areas"},
      {"TA_Rubros", "DESCRIPCION", "IDRubro", "", "TA_Rubros"},
      {"V_MA_ARTICULOS", "DESCRIPCION", "IDARTICULO", "DESCRIPCION", "V_MA_ARTICULOS"},
  };
  for (const Caso& c : casos) {
    QString tt = c.t, dd, rr, xx;
    Def_QConsulta::NombresConsulta(tt, dd, rr, xx);
    if (c.t == "v_ta_origen") EXPECT_EQ(dd, "DESCRIPCION");
    else EXPECT_EQ(dd, c.d) << c.t.toStdString();
    EXPECT_EQ(rr, c.r) << c.t.toStdString();
    EXPECT_EQ(xx, c.x) << c.t.toStdString();
    EXPECT_EQ(tt, c.tDespues) << c.t.toStdString();
  }
  QString sin = "V_TA_FAMILIAS", dd = "keep", rr = "r", xx = "x";
  EXPECT_FALSE(Def_QConsulta::NombresConsulta(sin, dd, rr, xx));
  EXPECT_EQ(dd, "keep");
}

TEST_P(Motor, AnchosDeColumnaDeUnaTablaEnOtraLetra) {
  QFile f(puesto.CarpetaDatos() + "CONSULTASLEN.TQX");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\"vt_proveedores\",\" 3000| 1500|\"\r\n");
  f.close();
  AlElegir([](lookup::Lib_FrmCons3& d) {
    EXPECT_EQ(d.TablaConsulta, "VT_PROVEEDORES");
    EXPECT_NEAR(d.ListView1->AnchoColumna(1), 3000, 15);
    EXPECT_NEAR(d.ListView1->AnchoColumna(2), 1500, 15);
    d.CmdCancelar_Click();
  });
  QString campo, where;
  motor().ConsultaSearch("VT_PROVEEDORES", nullptr, "", campo, where);
  EXPECT_EQ(vistas.size(), 1);

  // The writer keeps the other tables' lines and puts the table's line at the end.
  lookup::GrabaAnchosConsulta(puesto.CarpetaDatos(), "OTRA", " 10|");
  lookup::GrabaAnchosConsulta(puesto.CarpetaDatos(), "VT_PROVEEDORES", " 20|");
  EXPECT_EQ(lookup::AnchosDeTabla(puesto.CarpetaDatos(), "otra"), QStringList{" 10|"});
  EXPECT_EQ(lookup::AnchosDeTabla(puesto.CarpetaDatos(), "vt_proveedores"), QStringList{" 20|"});
  bool completo = true;
  EXPECT_EQ(lookup::LeeAnchos(" 1440| 2880|", 3, &completo), (std::vector<double>{1440, 2880}));
  EXPECT_FALSE(completo);
}

QX_MOTORES_CONSULTAS(Motor);

// The master-data queries open their lookups through the session's engine: the list dialog
// shows their statement, the operator's choice comes back, a cancel gives "".
class MotorDeMaestros : public Consultas {
 protected:
  QStringList Filas() const override {
    return {"INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MEDIODEPAGO) VALUES ('1.1.01', 'CAJA', 'EF', 'EF')",
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MEDIODEPAGO) VALUES ('1.1.02', 'BANCO', 'BA', 'TR')",
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MEDIODEPAGO) VALUES ('1.1.03', 'VALORES', 'VA', '')",
            "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MEDIODEPAGO) VALUES ('1.1.04', 'CHEQUES', 'CH', 'CH')"};
  }
};

TEST_P(MotorDeMaestros, MediosDePagoDelGrupoEligenEnLaConsultaReal) {
  ASSERT_NE(maestros::MotorConsulta::Actual(), nullptr);
  // BANCO, CAJA, CHEQUES (VALORES has no medium): the second row is CAJA.
  QStringList filas;
  AlElegir([&filas](lookup::Lib_FrmCons3& d) {
    for (int i = 1; i <= d.ListView1->CantidadFilas(); ++i) filas << d.ListView1->Texto(i);
    d.ListView1->Seleccionar(2);
    d.CmdAceptar_Click();
  });
  EXPECT_EQ(ModGlobal::CargaMediosPagoGrupo(), "EF");
  ASSERT_EQ(vistas.size(), 1);
  EXPECT_TRUE(vistas[0].startsWith("Select Descripcion ,CodigoOpcional, Codigo from ma_cuentas")) << vistas[0].toStdString();
  EXPECT_EQ(filas, (QStringList{"BANCO", "CAJA", "CHEQUES"}));
  EXPECT_TRUE(motor().CampoDevuelto.isEmpty());

  // Restricted to the user's accounts; a cancel answers "".
  base->Ejecutar("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1.1.04', 'ADMINISTRADOR')");
  AlElegir([](lookup::Lib_FrmCons3& d) { d.CmdCancelar_Click(); });
  EXPECT_EQ(ModGlobal::CargaMediosPagoGrupo(), "");
  ASSERT_EQ(vistas.size(), 2);
  EXPECT_TRUE(vistas[1].contains("where U.GrupoUser = 'ADMINISTRADOR'")) << vistas[1].toStdString();

  AlElegir([](lookup::Lib_FrmCons3& d) {
    d.ListView1->Seleccionar(1);
    d.CmdAceptar_Click();
  });
  EXPECT_EQ(ModGlobal::CargaMediosPagoGrupo(), "CH");
}

QX_MOTORES_CONSULTAS(MotorDeMaestros);

}  // namespace
