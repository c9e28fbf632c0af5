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
#include "support/ControlesVentana.h"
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
#include "voucher/form/LecturaInicio.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/form/servicios/ServiciosPendientes.h"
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
  QStringList Graba(int numero, int lineas, bool falla = false) {
    const int neto = Lineas(numero, lineas);
    voucher::clsTotales& t = w->Totales();
    qxtest::TotalesAl21(t, vb::Currency(neto));
    qxtest::PagaEnEfectivo(t);
    Guarda(falla);
    QStringList otras;
    for (const QString& s : traza) {
      if (!EsScript(s)) otras << s;
    }
    return otras;
  }

  // Voucher 0001-008000NN A with `lineas` article lines, two of each at 100 + the line; its net.
  int Lineas(int numero, int lineas) {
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
    return neto;
  }
  // The save command, ending as the case expects.
  void Guarda(bool falla) {
    traza.clear();
    puesto.operador.Limpiar();
    w->ActualizarDatos();
    EXPECT_EQ(w->Comprobante.ErrorValidacion, falla) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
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

  // A pending mutual-aid item of affiliate `afiliado`, in the other-concepts grid's one row as the
  // mutual-aid loader leaves it; its ID.
  QString ItemDeMutual(const char* afiliado, const char* detalle) {
    base->Ejecutar(QStringLiteral("INSERT INTO v_mv_mutuales (AFILIADO, DESCRIPCION, IMPORTE) VALUES ('%1', '%2', 20)")
                       .arg(QString::fromLatin1(afiliado), QString::fromLatin1(detalle)));
    const QString item = QString::number(
        Cuenta(QStringLiteral("SELECT ID FROM v_mv_mutuales WHERE AFILIADO = '%1'").arg(QString::fromLatin1(afiliado))));
    ui::FlexGrid& g = *w->MSFlexGrid3;
    g.SetRows(2);
    g.SetTextMatrix(1, ::ColConceptos::Detalle, QString::fromLatin1(detalle));
    g.SetTextMatrix(1, ::ColConceptos::TipoOrigen, QStringLiteral("Mutual"));
    g.SetTextMatrix(1, ::ColConceptos::IdBonificacion, item);
    return item;
  }
  // The operator was shown a text holding `parte`.
  bool Dijo(const QString& parte) const { return puesto.operador.Mensajes().join(QLatin1Char('|')).contains(parte); }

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
  for (const char* lectura : {"FROM VE_CPTES_IMPAGOS", "FROM V_TA_DEPOSITO", "FROM V_TA_MOTIVOSTOCK", "FROM V_TA_CPTE",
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

// A mutual-aid item of the other-concepts grid, as the mutual-aid loader leaves it, on the invoice
// paid in cash: the save stamps it inside its script, ahead of the sales entry; an item another
// workstation invoiced meanwhile fails the save, named, and nothing of the invoice is stored.
TEST_P(SentenciasGrabacion, TheInvoicedMutualAidItemIsStampedInsideTheScriptOrTheSaveFailsNamingIt) {
  const QString item = ItemDeMutual("A1", "CONSULTA");
  ui::FlexGrid& g = *w->MSFlexGrid3;
  Graba(5, 2);
  const QString script = Script();
  const qsizetype sello = script.indexOf(QLatin1String("UPDATE V_MV_MUTUALES SET FACTURA = '000100800005A'"));
  EXPECT_GE(sello, 0) << script.left(3000).toStdString();
  EXPECT_LT(sello, script.indexOf(QLatin1String("INSERT INTO MV_ASIENTOS"), 0, Qt::CaseInsensitive));
  EXPECT_EQ(util::TextoCampo(*base->Dato(QStringLiteral("SELECT FACTURA FROM v_mv_mutuales WHERE ID = ") + item)),
            QStringLiteral("000100800005A"));

  // Another workstation invoices a second item meanwhile.
  const QString otro = ItemDeMutual("A2", "PRACTICA");
  base->Ejecutar(QStringLiteral("UPDATE v_mv_mutuales SET FACTURA = '000100700001A' WHERE ID = ") + otro);
  Graba(6, 2, true);
  EXPECT_TRUE(Dijo(QStringLiteral("El item de mutual ") + otro + QStringLiteral(" (PRACTICA) fue facturado en otro puesto")))
      << puesto.operador.Mensajes().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100800006A'")), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000100800006A'")), 0);
  EXPECT_EQ(util::TextoCampo(*base->Dato(QStringLiteral("SELECT FACTURA FROM v_mv_mutuales WHERE ID = ") + otro)),
            QStringLiteral("000100700001A"));
  g.SetRows(1);
}

// With the mutual-aid entry configured, the invoice of a mutual-aid item also books the entry that
// moves its total from the items to invoice to the account they are charged to, under the entry's
// own type and the number its book gives, inside the voucher's transaction.
class AsientoMutuales : public SentenciasGrabacion {
 protected:
  void Filas() override {
    SentenciasGrabacion::Filas();
    for (const auto& [clave, valor] : {std::pair{"TCMUTUALES", "MUT"}, std::pair{"CuentaMutualesAFacturar", "4.1.1.03"},
                                       std::pair{"CuentaMutualesAImputar", "4.1.2.03"}}) {
      for (const QString& f : qxtest::FilasConfiguracion(clave, valor)) base->Ejecutar(f);
    }
    base->Ejecutar(QStringLiteral(
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, ES, Modificanumeracion, EXTERNO, "
        "X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO) VALUES ('MUT', 1, 'ASIENTO DE MUTUALES', 'Contable', "
        "'X', '', 'NO', 'NO', '0009', 1, 99999999, 81)"));
  }
};

TEST_P(AsientoMutuales, TheInvoicedMutualAidItemsTakeTheirOwnEntry) {
  const QString item = ItemDeMutual("A1", "CONSULTA");
  ui::FlexGrid& g = *w->MSFlexGrid3;
  Graba(7, 2);
  g.SetRows(1);
  const QString de = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'MUT' AND TC_ORIGEN = 'MUTL'");
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + de), 2) << Script().left(4000).toStdString();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + de +
                   QStringLiteral(" AND CUENTA = '4.1.2.03' AND [Debe-Haber] = 'D' AND SECUENCIA = 1")),
            1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + de +
                   QStringLiteral(" AND CUENTA = '4.1.1.03' AND [Debe-Haber] = 'H' AND SECUENCIA = 1")),
            1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(DISTINCT IMPORTE)") + de), 1);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + de + QStringLiteral(" AND DETALLE = 'Por FC  0001-00800007-A'")), 2);
  EXPECT_EQ(util::TextoCampo(*base->Dato(QStringLiteral("SELECT FACTURA FROM v_mv_mutuales WHERE ID = ") + item)),
            QStringLiteral("000100800007A"));
  // The entry's book moved past the number it gave.
  EXPECT_GT(Cuenta(QStringLiteral("SELECT X_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'MUT'")), 81);
}

// A delivery note made from two budgets chosen together: the source row of the other-concepts
// grid and lblTC as the multiple selection of pending vouchers leaves them.
class RemitoDePresupuestos : public SentenciasGrabacion {
 protected:
  void Filas() override {
    SentenciasGrabacion::Filas();
    for (const QString& id : {kPrimero, kSegundo}) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, IMPORTE, FINALIZADA) VALUES "
                                    "('PR', '%1', '2101', 121.5, 0)")
                         .arg(id));
    }
  }
  // Saves delivery note 0001-008000NN A of two lines from the two budgets.
  void GrabaRemito(int numero, bool falla = false) {
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTC(QStringLiteral("Remito"), QStringLiteral("RM")));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("RM"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("PRS"));
    ui::FlexGrid& g = *w->MSFlexGrid3;
    if (g.Cols() < ::ColConceptos::kColumnas) g.SetCols(::ColConceptos::kColumnas);
    g.SetRows(2);
    g.SetTextMatrix(1, ::ColConceptos::Detalle, kPrimero + QStringLiteral(",") + kSegundo);
    g.SetTextMatrix(1, ::ColConceptos::TipoOrigen, QStringLiteral("PRS"));
    qxtest::TotalesAl21(w->Totales(), vb::Currency(Lineas(numero, 2)));
    Guarda(falla);
  }
  QString Id(int numero) const {
    return QStringLiteral("0001") + QString::number(800000 + numero).rightJustified(8, QLatin1Char('0')) +
           QStringLiteral("A");
  }
  long Aplicaciones(int numero) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE IDCOMPROBANTE = '%1'").arg(Id(numero)));
  }
  long Abiertos() const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'PR' AND FINALIZADA = 0 AND "
                                 "IDCOMPROBANTE IN ('%1', '%2')")
                      .arg(kPrimero, kSegundo));
  }
  const QString kPrimero = QStringLiteral("000900000081A"), kSegundo = QStringLiteral("000900000082A");
};

TEST_P(RemitoDePresupuestos, EachBudgetGetsItsApplicationRowAndIsClosedInTheVouchersTransaction) {
  GrabaRemito(51);
  EXPECT_EQ(Aplicaciones(51), 2);
  for (const QString& id : {kPrimero, kSegundo}) {
    const QString de = QStringLiteral(" FROM MV_APLICACION WHERE IDCOMPROBANTE = '%1' AND IDCOMPROBANTE_ORIGEN = '%2'")
                           .arg(Id(51), id);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + de + QStringLiteral(" AND TCO_ORIGEN = 'PR' AND SUCURSAL = "
                                                                             "'0001' AND NUMERO = '00800051' AND "
                                                                             "LETRA = 'A' AND CUENTA = '2101'")),
              1)
        << id.toStdString();
    EXPECT_EQ(util::TextoANumero(*base->Dato(QStringLiteral("SELECT IMPORTE") + de)), 121.5);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'PR' AND FINALIZADA = 1 AND "
                                    "FECHAFINALIZACION IS NOT NULL AND IDCOMPROBANTE = '%1'")
                         .arg(id)),
              1);
  }
  EXPECT_TRUE(Script().contains(QLatin1String("AND FINALIZADA = 0")));
}

TEST_P(RemitoDePresupuestos, AFailureAfterTheWriteBacksLeavesEveryBudgetOpen) {
  // A sentence after them that the engine refuses.
  servicios.alPunto = [](const QString& punto, QStringList& lista) {
    if (punto == QLatin1String("sentencias")) {
      voucher::AgregaSentencia(lista, QStringLiteral("INSERT INTO V_MV_CPTE (TC) VALUES (NULL)"));
    }
  };
  GrabaRemito(52, true);
  servicios.alPunto = nullptr;
  EXPECT_EQ(Aplicaciones(52), 0);
  EXPECT_EQ(Abiertos(), 2);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '%1'").arg(Id(52))), 0);
}

TEST_P(RemitoDePresupuestos, ABudgetClosedMeanwhileByAnotherStationRollsTheSaveBackNamingIt) {
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = 'PR' AND IDCOMPROBANTE = '%1'").arg(kSegundo));
  GrabaRemito(53, true);
  EXPECT_TRUE(Dijo(QStringLiteral("El comprobante de origen PR 0009-00000082A fue cerrado en otro puesto")))
      << puesto.operador.Mensajes().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Aplicaciones(53), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE IDCOMPROBANTE = '%1'").arg(Id(53))), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'PR' AND FINALIZADA = 0 AND "
                                  "IDCOMPROBANTE = '%1'")
                       .arg(kPrimero)),
            1);
}

INSTANTIATE_TEST_SUITE_P(Motores, AsientoMutuales, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, RemitoDePresupuestos, qxtest::kMotores, qxtest::NombreMotorParam);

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
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(reparto);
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
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(false);
}

INSTANTIATE_TEST_SUITE_P(Motores, EntregaMostrador, qxtest::kMotores, qxtest::NombreMotorParam);

INSTANTIATE_TEST_SUITE_P(Motores, SentenciasGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
