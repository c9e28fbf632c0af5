// Accounting periods, payment media by user, task prices, the VAT rates of a voucher and the
// field list by column type.
#include <vector>

#include "common/sql/EstadoComun.h"
#include "common/sql/Sentencias.h"
#include "lookup/maestros/Maestros.h"
#include "lookup/maestros/MotorConsulta.h"
#include "lookup/maestros/Periodos.h"
#include "platform/util/Valores.h"

using namespace maestrostest;

namespace {

class Periodos : public Maestros {};

TEST_P(Periodos, ObtienePeriodo) {
  QX_CON_BASE();
  Ejecutar("INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (7, '01/01/2026', '31/12/2026')");
  Ejecutar("INSERT INTO MV_EJERCICIOS (PERIODO, [FECHA DESDE], [FECHA HASTA]) VALUES (8, '01/01/2027', '31/12/2027')");
  EXPECT_EQ(ModGlobal::ObtienePeriodo("15/06/2027"), 8);
  EXPECT_EQ(ModGlobal::ObtienePeriodo("31/12/2026"), 7);
  EXPECT_EQ(ModGlobal::ObtienePeriodo("01/01/2027 18:30"), 8);
  EXPECT_EQ(ModGlobal::ObtienePeriodo("01/01/2030"), 1);
}

// The lookup engine of the tests: runs the statement it is given and chooses its first row.
class MotorDePrueba : public maestros::MotorConsulta {
 public:
  explicit MotorDePrueba(qxtest::BaseTemporal& base) : base_(base) {}
  vb::Variant ConsultaSearch(const QString& sentencia, const QString& campoDevuelto, bool treeView) override {
    sentencias.push_back(sentencia);
    EXPECT_FALSE(treeView);
    ado::Recordset rs;
    QString sql = sentencia;
    ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(sql, rs);
    filas.clear();
    while (!rs.Eof()) {
      filas << util::TextoCampo(rs.Fields(campoDevuelto).Value());
      rs.MoveNext();
    }
    return filas.isEmpty() ? vb::Variant(QString()) : vb::Variant(filas.first());
  }
  std::vector<QString> sentencias;
  QStringList filas;

 private:
  qxtest::BaseTemporal& base_;
};

TEST_P(Periodos, MediosDePagoDelUsuario) {
  QX_CON_BASE();
  Ejecutar("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MEDIODEPAGO) VALUES ('1.1.01', 'CAJA', 'EF', 'EF')");
  Ejecutar("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MEDIODEPAGO) VALUES ('1.1.02', 'BANCO', 'BA', 'TR')");
  Ejecutar("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MEDIODEPAGO) VALUES ('1.1.03', 'VALORES', 'VA', '')");
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.UsuarioActual = "O'MOSTRADOR";

  // No engine: the lookup answers as a cancelled one.
  {
    maestros::UsarMotorConsulta ninguno(nullptr);
    EXPECT_EQ(ModGlobal::CargaMediosPagoGrupo(), "");
  }
  MotorDePrueba motor(*base);
  maestros::UsarMotorConsulta usar(&motor);
  // No rows for the user: every payment medium but the empty ones.
  EXPECT_EQ(ModGlobal::CargaMediosPagoGrupo(), "BA");
  EXPECT_EQ(motor.filas, QStringList({"BA", "EF"}));
  for (const char* codigo : {"EF", "BA", "ZZ"}) {
    QString c = codigo;
    EXPECT_TRUE(ModGlobal::MedioPagoHabilitado(c)) << codigo;
  }
  QString vacio = "  ";
  EXPECT_FALSE(ModGlobal::MedioPagoHabilitado(vacio));
  QString ef = " EF ";
  ModGlobal::MedioPagoHabilitado(ef);
  EXPECT_EQ(ef, "1.1.01");
  QString zz = "ZZ";
  ModGlobal::MedioPagoHabilitado(zz);
  EXPECT_EQ(zz, "");

  // With rows: only the user's accounts, also one with an empty medium.
  Ejecutar("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1.1.01', 'O''MOSTRADOR')");
  Ejecutar("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1.1.03', 'O''MOSTRADOR')");
  Ejecutar("INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1.1.02', 'OTRO')");
  ModGlobal::CargaMediosPagoGrupo();
  motor.filas.sort();
  EXPECT_EQ(motor.filas, QStringList({"EF", "VA"}));
  for (const auto& [codigo, habilitado] : std::vector<std::pair<QString, bool>>{{"EF", true}, {"VA", true}, {"BA", false}, {"ZZ", false}}) {
    QString c = codigo;
    EXPECT_EQ(ModGlobal::MedioPagoHabilitado(c), habilitado) << codigo.toStdString();
  }
}

TEST_P(Periodos, PuedeModificarImporte) {
  QX_CON_BASE();
  Ejecutar("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, MODIFICAVALOR) VALUES ('   5', 'MANO DE OBRA', 1)");
  Ejecutar("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, MODIFICAVALOR) VALUES ('   6', 'FLETE', 0)");
  EXPECT_TRUE(ModGlobal::PuedeModificarImporte(" 5"));
  EXPECT_FALSE(ModGlobal::PuedeModificarImporte("6"));
  EXPECT_FALSE(ModGlobal::PuedeModificarImporte("99"));
  EXPECT_FALSE(ModGlobal::PuedeModificarImporte("'"));
}

TEST_P(Periodos, AgregaCampoSegunTipo) {
  QX_CON_BASE();
  struct Caso {
    const char* tabla;
    QString campo, valor, literal;
  } const casos[] = {
      {"V_MA_ARTICULOS", "[IDARTICULO]", "12", "'" + util::CodigoSQL("12", 25) + "'"},
      {"V_MA_ARTICULOS", "UMCB1", "KG", "'KG  '"},
      {"V_MA_ARTICULOS", "DESCRIPCION", "  QUESO  ", "'QUESO'"},
      {"V_MA_ARTICULOS", "DESCRIPCION", "   ", "Null"},
      {"V_MV_CPTEINSUMOS", "CANTIDAD", "2.5", "2.5"},
      {"V_MV_CPTE", "FINALIZADA", "SI", "'1'"},
      {"V_MV_CPTE", "FINALIZADA", "", "'0'"},
      {"V_MV_CPTE", "IMPORTE", "10,25", "10.25"},
      {"ta_Cotizacion", "fecha_hora", "01/03/2027", "'01/03/2027'"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE((c.campo + "=" + c.valor).toStdString());
    ado::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM ") + c.tabla + " WHERE 1 = 0";
    ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(sql, rs);
    QString campo = c.campo, valor = c.valor;
    ModGlobal::AgregaCampoSegunTipo(rs, campo, valor, true);
    QStringList script{QString()};
    QString condicion;
    ModGlobal::ArmaSentenciaSQL(script, "T", false, condicion);
    EXPECT_TRUE(script.join("|").contains(QString("VALUES (") + c.literal + ")")) << script.join("|").toStdString();
  }
}

TEST(Alicuotas, ValidaMaximoAlicuotas) {
  struct Caso {
    QStringList tasas;
    bool valida;
  } const casos[] = {
      {{"21", "10.5", "27", "5"}, false},
      {{"21", "21", "10.5", "0"}, true},
      {{"21", " 21 ", "", "10,5", "27"}, true},
      {{}, true},
  };
  for (const auto& c : casos) {
    ui::FlexGrid grilla;
    grilla.SetCols(40);
    grilla.SetRows(static_cast<int>(c.tasas.size()) + 1);
    for (int i = 0; i < c.tasas.size(); ++i) {
      grilla.SetTextMatrix(i + 1, 0, QString::number(100 + i));
      grilla.SetTextMatrix(i + 1, ModGlobal::kColumnaAlicuota, c.tasas[i]);
    }
    QString mensaje;
    EXPECT_EQ(ModGlobal::ValidaMaximoAlicuotas(grilla, mensaje), c.valida) << c.tasas.join(" ").toStdString();
    EXPECT_TRUE(mensaje.startsWith(ModGlobal::kMasDeTresAlicuotas));
    if (!c.tasas.isEmpty()) {
      EXPECT_TRUE(mensaje.contains("\r\nArticulo : 100 - Alicuota : " + c.tasas[0].trimmed()));
    }
  }
}

QX_MAESTROS(Periodos);

}  // namespace
