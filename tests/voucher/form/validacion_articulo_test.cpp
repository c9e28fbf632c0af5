// The article cells of the sales voucher window's field validation on the demo company, on both
// engines: the code cell (the article, its bar codes, an unknown code, the quick creation, the
// checks of a typed article, the business-unit notice, the row filled and priced), the quantity
// cell (form, sign, stock, a same-day order of the article), the unit-price cell (length, the
// cigarette tax), the discount and the other numeric cells, and the rules of a line (exemptions,
// the customer's earlier discount). Each cell is validated as the cell editor does it: the
// editor takes the column's properties and its text, then CampoValida runs on it.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "common/format/ListasGrillas.h"
#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/ServiciosArticuloFalso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

using voucher::FrmMvVentas;
namespace Col = ::ColArticulos;

namespace {

class ValidacionArticulo : public ::testing::TestWithParam<qxtest::Motor> {
 public:
  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    d.filas = {
        // A bar code stored with a leading blank: only the trimmed comparison finds it.
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, CODIGOBARRA, TasaIVA) "
                       "VALUES ('XBAR', 'ARTICULO DE BARRA', '   1', '   1', ' 555', 21)"),
        // Of another business unit (its type), with its own code as its bar code.
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, CODIGOBARRA) "
                       "VALUES ('OTRA', 'DE OTRA UNIDAD', '   2', '   1', 'OTRA')"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, SUSPENDIDOV, TasaIVA) "
                       "VALUES ('BLOQ', 'BLOQUEADO PARA VENTAS', '   1', '   1', 1, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, SUSPENDIDO, TasaIVA) "
                       "VALUES ('SUSP', 'SUSPENDIDO', '   1', '   1', 1, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, USALOTE, USASERIE, TasaIVA) "
                       "VALUES ('LOTE', 'CON LOTE', '   1', '   1', 1, 0, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, PROCEDENCIA, TasaIVA) "
                       "VALUES ('LIBRO', 'LIBRO ESCOLAR', '   1', '   1', 'EXENTO LEY', 0)"),
    };
    for (const char* a : {"XBAR", "OTRA", "BLOQ", "SUSP", "LOTE", "LIBRO"}) {
      d.filas << QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA) VALUES ('   1', '%1', 500, 'V')")
                     .arg(QString::fromLatin1(a));
      d.filas << QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, "
                                "Exento, Impuestos, ConIva, TasaIVA) VALUES ('%1', '   1', 'V', 500, '1', 0, 0, 0, 21)")
                     .arg(QString::fromLatin1(a));
    }
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    w = std::make_unique<FrmMvVentas>();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    w->Inicio.AlicIvaGeneral = 21;
    w->CmbTC->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("1.3.0001"));
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/01/2024"));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IdDeposito"), QStringLiteral("1"));
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(w->TxtEdit),
                                  &w->EditorDe(w->txtEdit2), &w->EditorDe(w->txtEdit3), w->obj(), QStringLiteral("FC"),
                                  w->MSFlexGrid4);
    w->resize(1200, 800);
    w->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }

  // The cell (row, column) validated with `texto` in the editor, as the cell editor does it.
  void Valida(int fila, int col, const QString& texto) {
    if (G2().Rows() <= fila) G2().SetRows(fila + 1);
    G2().SetRow(fila);
    G2().SetCol(col);
    w->gCmnCpte().TextPropiedades(w->EditorDe(w->txtEdit2), col);
    w->txtEdit2->setText(texto);
    w->CampoValida(w->txtEdit2);
  }
  QString Celda(int fila, int col) { return G2().TextMatrix(fila, col); }
  QString Ultimo() const { return puesto.operador.Ultima().prompt; }
  QString Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")); }
  ui::FlexGrid& G2() { return *w->MSFlexGrid2; }
  void Config(const char* clave, const char* valor) {
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                  "('DATOS', '%1', '%2', '', 0)")
                       .arg(QString::fromLatin1(clave), QString::fromLatin1(valor)));
    ModGlobal::Estado().Reset();  // the configuration cache is read again
    ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().DbDllPrincipal().gUsuario = QStringLiteral("ADMINISTRADOR");
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<FrmMvVentas> w;
  qxtest::ServiciosArticuloFalso servicios;
  qxtest::UsarServiciosArticulo usar{&servicios};
};

// ------------------------------------------------------------------ the code cell

TEST_P(ValidacionArticulo, ACodeFillsTheRowFromTheArticleAndTheHeaderList) {
  Valida(1, Col::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), QStringLiteral("1").toStdString());
  EXPECT_EQ(w->txtEdit2->text(), QStringLiteral("1"));
  EXPECT_EQ(Celda(1, Col::Descripcion).toStdString(), QStringLiteral("CARTUCHO TINTA NEGRA").toStdString());
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::IVA)), 21.0);
  EXPECT_EQ(vb::Trim(Celda(1, Col::Deposito)), QStringLiteral("1")) << "the header deposit";
  EXPECT_EQ(Celda(1, Col::Cantidad).toStdString(), QStringLiteral("1").toStdString()) << "an empty quantity becomes 1";
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::AuxStockDisponible)), 120.0) << "the demo deposit's stock";
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::AuxPrecioSinIVA)), 100.0) << "list 1 of the demo company";
  EXPECT_EQ(Celda(1, Col::AuxAlicIVARec).toStdString(), QStringLiteral("0").toStdString()) << "a registered customer has no surcharge rate";
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes().toStdString();
}

TEST_P(ValidacionArticulo, BarCodesEnterTheArticleUnderItsOwnCode) {
  struct Caso {
    const char* tecleado;
    const char* articulo;
  } casos[] = {{"7790001000014", "1"},   // the main bar code
               {"7790011000015", "11"},  // the tiered soft drink
               {"555", "XBAR"},          // found only by the trimmed comparison of the bar code
               {"2*2", "2"}};            // a quantity and a code
  int fila = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    Valida(fila, Col::Codigo, QString::fromLatin1(c.tecleado));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
    EXPECT_EQ(Celda(fila, Col::Codigo).toStdString(), QString::fromLatin1(c.articulo).toStdString());
    EXPECT_EQ(w->txtEdit2->text(), QString::fromLatin1(c.articulo));
    ++fila;
  }
  EXPECT_EQ(util::TextoANumero(Celda(4, Col::Cantidad)), 2.0) << "the quantity typed ahead of the code";
  EXPECT_EQ(w->TxtAux2->text(), QStringLiteral("2"));
}

TEST_P(ValidacionArticulo, AnUnknownCodeIsRefusedAndTheQuickCreationDecides) {
  Valida(1, Col::Codigo, QStringLiteral("NOEXISTE"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Ultimo().toStdString(), QStringLiteral("Codigo Inexistente").toStdString());
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al operador"));
  EXPECT_TRUE(servicios.altas.isEmpty()) << "quick creation is off";

  Config("ArticulosPermitealtaAutomatica", "SI");
  puesto.operador.Limpiar();
  Valida(1, Col::Codigo, QStringLiteral("NOEXISTE"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(Ultimo().toStdString(), QStringLiteral("No existe el codigo de Articulo (NOEXISTE) ").toStdString());
  EXPECT_EQ(servicios.altas, QStringList{QStringLiteral("NOEXISTE|1")});

  servicios.alta = {true, QStringLiteral("3")};
  puesto.operador.Limpiar();
  Valida(1, Col::Codigo, QStringLiteral("NUEVO"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), QStringLiteral("3").toStdString()) << "the code of the article created";
}

TEST_P(ValidacionArticulo, ABarCodeIsTranslatedOnlyOnce) {
  ModGlobal::Estado().RazonSocialPorUneg = true;
  Valida(1, Col::Codigo, QStringLiteral("OTRA"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Mensajes().count(QStringLiteral(
                "Este articulo pertenece a una unidad de negocio distinta a la seleccionada")),
            2)
      << "asked as typed and once more under the code its bar code gives, then given up: " << Mensajes().toStdString();
  EXPECT_EQ(Ultimo().toStdString(), QStringLiteral("Codigo Inexistente").toStdString());
}

TEST_P(ValidacionArticulo, TheChecksOfATypedArticleRefuseWithTheirMessages) {
  struct Caso {
    const char* nombre;
    const char* codigo;
    std::function<void(ValidacionArticulo&)> prepara;
    const char* mensaje;
  } casos[] = {
      {"suspended", "SUSP", nullptr,
       "El Codigo SUSP Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde Maestro de Articulos"},
      {"blocked for sales", "BLOQ", nullptr,
       "El codigo BLOQ informado se encuentra bloqueado para ventas.\r\nPara usarlo debe habilitarlo desde el maestro de "
       "articulos."},
      {"not in the header list", "21",
       [](ValidacionArticulo& t) { t.w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("2")); },
       "El Articulo (21) informado no existe en la lista de precios (2) especificada"},
      {"lot article repeated", "LOTE",
       [](ValidacionArticulo& t) { t.G2().SetTextMatrix(2, Col::Codigo, QStringLiteral("LOTE")); },
       "No Puede Repetirse un Articulo que Use Lote o Serie"},
      {"price class not allowed", "1",
       [](ValidacionArticulo& t) { t.w->PoneCampo(QStringLiteral("CLASEPR"), QString()); },
       "No esta habilitado a usar esta clase de precio"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    G2().SetRows(4);
    for (int f = 1; f < 4; ++f) ModGlobal::BlanqueaFilaGrid(G2(), f, 0);
    w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IDLISTA"), QStringLiteral("1"));
    if (c.prepara) c.prepara(*this);
    puesto.operador.Limpiar();
    Valida(1, Col::Codigo, QString::fromLatin1(c.codigo));
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(Ultimo().toStdString(), QString::fromLatin1(c.mensaje).toStdString());
  }
}

TEST_P(ValidacionArticulo, ARefusalDuringABulkLoadMarksTheRowInsteadOfABox) {
  w->Comprobante.CargaSilenciosa = true;
  Valida(1, Col::Codigo, QStringLiteral("NOEXISTE"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes().toStdString();
  EXPECT_EQ(Celda(1, Col::Descripcion).toStdString(), QStringLiteral("Codigo Inexistente").toStdString());
  EXPECT_TRUE(G2().NegritaCelda(1, Col::Codigo));
}

TEST_P(ValidacionArticulo, AnEmptyCodeBlanksTheRow) {
  Valida(1, Col::Codigo, QStringLiteral("1"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  Valida(1, Col::Codigo, QString());
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_TRUE(Celda(1, Col::Descripcion).isEmpty());
  EXPECT_TRUE(Celda(1, Col::Cantidad).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, ValidacionArticulo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
