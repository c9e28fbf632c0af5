// What a save sends besides its script, on both engines: a demo invoice paid in cash (stock
// movements, the sales and cost entries, the receipt) saved with 10 and with 100 article lines
// sends the same statements outside the script, whatever the line count: what the save reads
// for its lines is read in one statement for all of them, what it reads twice is read once, and
// the reads whose keys the window already holds go to the engine in one message.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QRegularExpression>

#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "support/ConfiguracionBase.h"
#include "support/DialogoTotalesFalso.h"
#include "support/ServiciosGrabacionFalso.h"
#include "support/TotalesFactura.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/ServiciosPendientes.h"
#include "voucher/form/VentanaDemo.h"

namespace A = ::ColArticulos;

namespace {

constexpr int kArticulos = 100;

QString Articulo(int i) { return QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')); }

class SentenciasGrabacion : public qxtest::VentanaDemo {
 protected:
  void Filas() override {
    QStringList filas;
    for (int i = 1; i <= kArticulos; ++i) {
      filas << QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, TASAIVA, COSTO) "
                              "VALUES ('%1', 'ARTICULO %2', '   1', '   1', 21, 10)")
                   .arg(util::CodigoSQL(Articulo(i), 25))
                   .arg(i);
    }
    for (const QString& f : filas) base->Ejecutar(f);
  }

  void SetUp() override {
    VentanaDemo::SetUp();
    if (IsSkipped() || HasFailure()) return;
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
    // The configuration the program preloads at start-up.
    ModGlobal::CfgMasUsadas();
    w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
    InicializaGrillas();
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2101"));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("1"));  // cash
    w->PoneCampo(QStringLiteral("IdMotivoVta"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("IdVendedor"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("iddeposito"), QStringLiteral("1"));
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
  }
  void TearDown() override {
    if (w) ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace(nullptr);
    VentanaDemo::TearDown();
  }

  // Saves invoice `numero` with `lineas` article lines paid in cash; the statements sent besides
  // the script (the script itself opens with BEGIN TRANSACTION).
  QStringList Graba(int numero, int lineas) {
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
    w->PoneCampo(QStringLiteral("NUMERO"), QString::number(800000 + numero).rightJustified(8, QLatin1Char('0')));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    ui::FlexGrid& g = *w->MSFlexGrid2;
    if (g.Cols() < A::kColumnas) g.SetCols(A::kColumnas);
    g.SetRows(lineas + 2);
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(lineas + 1, c, QString());
    int neto = 0;
    for (int r = 1; r <= lineas; ++r) {
      neto += 2 * (100 + r);
      g.SetTextMatrix(r, A::Codigo, Articulo(r));
      g.SetTextMatrix(r, A::Descripcion, QStringLiteral("ARTICULO ") + QString::number(r));
      g.SetTextMatrix(r, A::UD, QStringLiteral("1"));
      g.SetTextMatrix(r, A::AuxIdUnidadBase, QStringLiteral("1"));
      g.SetTextMatrix(r, A::Cantidad, QStringLiteral("2"));
      g.SetTextMatrix(r, A::Importe, QString::number(100 + r));
      g.SetTextMatrix(r, A::IVA, QStringLiteral("21"));
      g.SetTextMatrix(r, A::Entregado, r == 1 ? entregadoPrimera : QString());
    }
    voucher::clsTotales& t = w->Totales();
    qxtest::TotalesAl21(t, vb::Currency(neto));
    qxtest::PagaEnEfectivo(t);
    traza.clear();
    puesto.operador.Limpiar();
    w->ActualizarDatos();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
    QStringList otras;
    for (const QString& s : traza) {
      if (!EsScript(s)) otras << s;
    }
    return otras;
  }

  // The script of the last save (it opens with BEGIN TRANSACTION).
  QString Script() const {
    QString script;
    for (const QString& s : traza) {
      if (EsScript(s)) script = s;
    }
    return script;
  }
  static bool EsScript(const QString& s) {
    return s.trimmed().startsWith(QLatin1String("BEGIN TRANSACTION"), Qt::CaseInsensitive);
  }

  long Cuenta(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CLng(*v) : -1;
  }

  qxtest::ServiciosGrabacionFalsos servicios;
  qxtest::RegistraDialogoFalso dialogos;
  QStringList traza;
  QString entregadoPrimera;  // the "Entregado" cell of the first line
};

TEST_P(SentenciasGrabacion, TheStatementsBesidesTheScriptDoNotGrowWithTheLines) {
  // A first save reads what the session reads once (the configuration keys not preloaded).
  Graba(1, 1);
  ASSERT_FALSE(HasFailure());
  const QStringList diez = Graba(2, 10);
  ASSERT_FALSE(HasFailure());
  const QStringList cien = Graba(3, 100);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(cien.size(), diez.size()) << "10 lines:\n"
                                      << diez.join(QLatin1Char('\n')).toStdString() << "\n100 lines:\n"
                                      << cien.join(QLatin1Char('\n')).toStdString();
  // The voucher is whole: its lines, their stock rows and its receipt.
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000100800003A'")), 100);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE IDCOMPROBANTE = '000100800003A'")), 100);
  EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_ASIENTOS WHERE TC = 'CBCT'")), 0);
  // Each save's receipt takes the number its book holds, and the book moves past it: no save
  // finds its receipt's number taken and looks for the highest stored one.
  for (const char* recibo : {"000100000001A", "000100000002A", "000100000003A"}) {
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE = '") +
                     QString::fromLatin1(recibo) + QStringLiteral("'")),
              1)
        << recibo;
  }
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'CBCT' AND TALONARIO = 1")), 4);
  for (const QString& s : diez + cien) EXPECT_FALSE(s.contains(QLatin1String("MAX(IDCOMPROBANTE)"))) << s.toStdString();
  // Nothing sent outside the script writes: only reads and the COMMIT.
  const QRegularExpression escritura(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE)\\b"), QRegularExpression::CaseInsensitiveOption);
  for (const QString& s : cien) EXPECT_FALSE(escritura.match(s).hasMatch()) << s.toStdString();
  // What every voucher type of the save shares (its books, its register, the register's entry
  // number) and what every line shares (the article rows) is read in one statement per save.
  for (const char* tabla : {"FROM V_TA_CPTE", "FROM MA_SUBDIARIOSCOMPROBANTES", "AS NRO_ASIENTO", "FROM V_MA_ARTICULOS"}) {
    long veces = 0;
    for (const QString& s : cien) veces += s.contains(QLatin1String(tabla), Qt::CaseInsensitive) ? 1 : 0;
    EXPECT_EQ(veces, 1) << tabla << "\n" << cien.join(QLatin1Char('\n')).toStdString();
  }
  // The reads whose keys the window holds before the save (the customer and its balance, the
  // checked codes, the books, registers and VAT accounts, the articles, the period, the cash
  // account) reach the engine in one message, and the save sends about ten statements besides its
  // script. Whether the voucher's number has an entry already is read when the entry is built.
  const auto adelantada = std::find_if(cien.begin(), cien.end(), [](const QString& s) {
    return s.contains(QLatin1String("FROM VT_CLIENTES"), Qt::CaseInsensitive);
  });
  ASSERT_NE(adelantada, cien.end());
  for (const char* lectura : {"FROM Ve_SaldosCta", "FROM V_TA_DEPOSITO", "FROM V_TA_MOTIVOSTOCK", "FROM V_TA_CPTE",
                              "FROM MA_SUBDIARIOSCOMPROBANTES", "FROM TA_CUENTASIVA", "FROM V_MA_ARTICULOS",
                              "FROM MV_EJERCICIOS", "CodigoOpcional = 'EF'"}) {
    EXPECT_TRUE(adelantada->contains(QLatin1String(lectura), Qt::CaseInsensitive)) << lectura;
  }
  EXPECT_FALSE(adelantada->contains(QLatin1String("FROM MV_ASIENTOS"), Qt::CaseInsensitive));
  EXPECT_LE(cien.size(), 10) << cien.join(QLatin1Char('\n')).toStdString();
  // No read is sent twice in one save, but the server's clock.
  QStringList lecturas;
  for (const QString& s : cien) {
    if (!s.contains(QLatin1String("getDate()"), Qt::CaseInsensitive)) lecturas << s;
  }
  QStringList unicas = lecturas;
  unicas.removeDuplicates();
  EXPECT_EQ(unicas.size(), lecturas.size()) << lecturas.join(QLatin1Char('\n')).toStdString();
}

// The pending-voucher selection's mutual-aid part: an update when the case has items, and a
// marked statement standing for the items' journal lines.
class PendientesMutuales : public voucher::ServiciosPendientes {
 public:
  QString ScriptMutualesFacturadas(voucher::DatosComprobante&, const QString& id) override {
    return hay ? QStringLiteral("UPDATE v_mv_mutuales SET FACTURA = '%1' WHERE ID = 1").arg(id) : QString();
  }
  void GeneraAsientoMutuales(voucher::DatosComprobante&, voucher::EstadoAsiento&, QStringList& lista) override {
    ++asientos;
    voucher::AgregaSentencia(lista, QStringLiteral("UPDATE v_mv_mutuales SET DESCRIPCION = DESCRIPCION WHERE ID = -1"));
  }
  bool hay = false;
  int asientos = 0;
};

TEST_P(SentenciasGrabacion, TheInvoicedMutualAidItemsTakeTheirEntryInsideTheScriptAheadOfTheSalesEntry) {
  PendientesMutuales pendientes;
  voucher::ServiciosPendientes* antes = voucher::ServiciosPendientes::Instalar(&pendientes);
  for (const bool hay : {false, true}) {
    pendientes.hay = hay;
    pendientes.asientos = 0;
    Graba(hay ? 5 : 4, 2);
    const QString script = Script();
    EXPECT_EQ(pendientes.asientos, hay ? 1 : 0) << hay;
    const qsizetype asiento = script.indexOf(QLatin1String("SET DESCRIPCION = DESCRIPCION"));
    const qsizetype ventas = script.indexOf(QLatin1String("INSERT INTO MV_ASIENTOS"), 0, Qt::CaseInsensitive);
    if (!hay) {
      EXPECT_LT(asiento, 0);
      continue;
    }
    EXPECT_GE(script.indexOf(QLatin1String("SET FACTURA = '000100800005A'")), 0) << script.left(2000).toStdString();
    EXPECT_GE(asiento, 0);
    EXPECT_LT(asiento, ventas);
  }
  voucher::ServiciosPendientes::Instalar(antes);
}

// A firm that records what the customer takes away at the counter and keeps the rest of a sale
// committed for the delivery run.
class EntregaMostrador : public SentenciasGrabacion {
 protected:
  void Filas() override {
    SentenciasGrabacion::Filas();
    for (const char* clave : {"entregado_mostrador", "DescargaStockxReparto"}) {
      for (const QString& f : qxtest::FilasConfiguracion(clave, "SI")) base->Ejecutar(f);
    }
  }
};

// The counter delivery is written only when the sale's goods stay for the delivery run (the box
// ticked, the reservation confirmed: the voucher moved no stock itself), and its movement goes in
// the voucher's one script: only the line the customer took away, with what was taken.
TEST_P(EntregaMostrador, TheCounterDeliveryOfASaleKeptForTheDeliveryRunGoesInTheScript) {
  entregadoPrimera = QStringLiteral("1");
  for (const bool reparto : {false, true}) {
    SCOPED_TRACE(reparto);
    w->ChkReparto->setChecked(reparto);
    const int numero = reparto ? 7 : 6;
    Graba(numero, 2);
    const QString script = Script();
    EXPECT_EQ(script.contains(QLatin1String("IDVIAJE='TTE'")), reparto);
    const QString id = QStringLiteral("0001008000") + QString::number(numero).rightJustified(2, QLatin1Char('0')) +
                       QStringLiteral("A");
    const QString stock = QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE IDCOMPROBANTE = '") + id + QStringLiteral("'");
    EXPECT_EQ(Cuenta(stock), reparto ? 1 : 2);
    EXPECT_EQ(Cuenta(stock + QStringLiteral(" AND IDVIAJE = 'TTE' AND CANTIDAD = -1")), reparto ? 1 : 0);
  }
  w->ChkReparto->setChecked(false);
}

INSTANTIATE_TEST_SUITE_P(Motores, EntregaMostrador, qxtest::kMotores, qxtest::NombreMotorParam);

INSTANTIATE_TEST_SUITE_P(Motores, SentenciasGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
