// The checks of an article line with no window, on the demo company and both engines: the article
// against the header's price list, the rules of the article's record, the exemptions of a line,
// the customer's earlier discount, the unit equivalence, the lumber-yard measures, the size
// variants; the quantity's form, sign and limits and a same-day order of the article; the
// cigarette's internal tax and the discount limit. The same refusals, messages and cells as the
// window's article cells give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "common/format/ListasGrillas.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "voucher/load/CargaSinVentana.h"
#include "voucher/load/ChequeosArticulo.h"

namespace {

namespace Col = ::ColArticulos;

// The window's part with the voucher type the case names, its reads counted.
class VentanaConTipo : public qxtest::VentanaGuionada {
 public:
  using VentanaGuionada::VentanaGuionada;
  // The counter lets a case show that a check returned without asking for the type: the count is
  // taken before the calls and compared after them, as the special invoicing part of the
  // exemptions test does.
  QString TipoComprobante() override {
    ++tipos;
    return tipo;
  }
  QString tipo = QStringLiteral("FC");
  int tipos = 0;
};

// This fixture has the same name as the class under test, so that one is written
// voucher::ChequeosArticulo throughout. The preparation lambdas receive a ChequeosArticulo& and
// not the derived class of the test, and C++ refuses protected access through such a base
// reference. That is why cpte, G2, puerto and chequeos have to be public.
class ChequeosArticulo : public qxtest::CargaSinVentana {
 public:
  // What the cases' preparations reach.
  using qxtest::CargaSinVentana::cpte;
  using qxtest::CargaSinVentana::G2;

 protected:
  void SetUp() override {
    qxtest::CargaSinVentana::SetUp();
    // A fatal failure or a skip inside the base SetUp only returns from that function, so it has
    // to be asked for here, before the database and the grid are used.
    if (HasFatalFailure() || IsSkipped()) return;
    // One article for each rule, set apart by the column that triggers it: SUSPENDIDOV blocks BLOQ
    // for sales only, SUSPENDIDO suspends SUSP altogether. LOCAL needs two rows, since the article
    // holds just the supplier's account and the "SI" that makes the supplier local is in
    // MA_CUENTASADIC under the same code 2.1.0009.
    const QStringList filas = {
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, SUSPENDIDOV, TasaIVA) "
                       "VALUES ('BLOQ', 'BLOQUEADO PARA VENTAS', '   1', '   1', 1, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, SUSPENDIDO, TasaIVA) "
                       "VALUES ('SUSP', 'SUSPENDIDO', '   1', '   1', 1, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, USALOTE, USASERIE, TasaIVA) "
                       "VALUES ('LOTE', 'CON LOTE', '   1', '   1', 1, 0, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, ENCOMODATO, TasaIVA) "
                       "VALUES ('COMO', 'EN COMODATO', '   1', '   1', 1, 21)"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, CUENTAPROVEEDOR, TasaIVA) "
                       "VALUES ('LOCAL', 'DE PROVEEDOR LOCAL', '   1', '   1', '2.1.0009', 21)"),
        QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, ProveedorLocal) VALUES ('2.1.0009', 'SI')"),
        QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, PIDEMEDIDAS, ESPESOR, ANCHO, "
                       "LARGO, TasaIVA) VALUES ('TABLA', 'TABLA', '   1', '   1', 1, 2, 6, 3.05, 21)"),
    };
    for (const QString& f : filas) base->Ejecutar(f);
    // The header starts valid for an ordinary line: a price list, the customer's account and an
    // allowed price class. A test that changes one of these keys within a table has to set it back
    // in each row, as the record rules do with CLASEPR.
    puerto.encabezado = {{QStringLiteral("IDLISTA"), QStringLiteral("1")},
                         {QStringLiteral("CUENTA"), QStringLiteral("1.3.0001")},
                         {QStringLiteral("CLASEPR"), QStringLiteral("1")}};
    G2().SetRows(4);
    G2().SetRow(1);
  }

  // The article's record as the code cell reads it.
  ado::Recordset& Articulo(const QString& codigo) {
    data::DB_Dll& db = maestros::Principal();
    // The function returns a reference to this member, so a second call replaces the record behind
    // a reference kept from the first. Use one article before asking for the next.
    registro = ado::Recordset();
    maestros::Abrir(db, QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + db.SQLValue(util::CodigoSQL(codigo, 25)),
                    registro);
    return registro;
  }
  QString Celda(int fila, int col) { return G2().TextMatrix(fila, col); }
  // Blanks the lines from row 1 on, puts the cursor on the first one and clears the error flag. It
  // does not touch the number of rows, the Inicio options or the other Comprobante fields, so a
  // test that changes those resets them itself.
  void Limpia() {
    for (int f = 1; f < G2().Rows(); ++f) ModGlobal::BlanqueaFilaGrid(G2(), f, 0);
    G2().SetRow(1);
    cpte.Comprobante.ErrorValidacion = false;
  }

  // Held in the fixture and not in Articulo, so the reference that function returns stays valid
  // while the check reads the record.
  ado::Recordset registro;

 public:
  // Has to stay declared before chequeos: members are built in the order of declaration, and the
  // constructor of chequeos receives this object.
  VentanaConTipo puerto{cpte};
  voucher::ChequeosArticulo chequeos{cpte, cmn, puerto};
};

// ------------------------------------------------------------------ the code cell

TEST_P(ChequeosArticulo, TheArticleIsCheckedAgainstTheHeadersListOnlyWhereTheVoucherChecksIt) {
  // An empty listaValidada means the voucher checks no list, and ArticuloEnLista then accepts any
  // code. Article 21 shows it: with list 2 and a changeable list, "FC" still validates against "2"
  // and refuses, while "RM" gives "" and accepts the same article. A header list of one blank also
  // counts as none.
  const struct {
    const char* nombre;
    const char* tipo;
    bool puedeModificarLista, devolucionProveedores;
    const char* lista;
    const char* codigo;
    const char* listaValidada;
    const char* mensaje;  // nullptr: in the list
  } casos[] = {
      {"an invoice, in the list", "FC", false, false, "1", "1", "1", nullptr},
      {"an invoice, not in the list", "FC", false, false, "2", "21", "2",
       "El Articulo (21) informado no existe en la lista de precios (2) especificada"},
      {"an invoice checks even when the list may change", "FC", true, false, "2", "21", "2",
       "El Articulo (21) informado no existe en la lista de precios (2) especificada"},
      {"a credit note too", "NC", true, true, "2", "21", "2",
       "El Articulo (21) informado no existe en la lista de precios (2) especificada"},
      {"a delivery note whose list may change checks none", "RM", true, false, "2", "21", "", nullptr},
      {"nor a return to suppliers", "RM", false, true, "2", "21", "", nullptr},
      {"a delivery note with its fixed list", "RM", false, false, "2", "21", "2",
       "El Articulo (21) informado no existe en la lista de precios (2) especificada"},
      {"no list in the header", "FC", false, false, " ", "21", "", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    puerto.tipo = QString::fromLatin1(c.tipo);
    cpte.Inicio.PuedeModificarLista = c.puedeModificarLista;
    cpte.Inicio.EsDevolucionProveedores = c.devolucionProveedores;
    puerto.encabezado[QStringLiteral("IDLISTA")] = QString::fromLatin1(c.lista);
    // A refusal raises this flag and an accepted article is expected to leave it false, so the
    // true left by a refused row must be cleared before the next one.
    cpte.Comprobante.ErrorValidacion = false;
    EXPECT_EQ(chequeos.ListaDeArticulosValidada().toStdString(), c.listaValidada);
    QString mensaje;
    // A refusal shows in three places that have to agree: the false result, the text in mensaje
    // and ErrorValidacion. Acceptance leaves the text empty and the flag down.
    EXPECT_EQ(chequeos.ArticuloEnLista(QString::fromLatin1(c.codigo), mensaje), c.mensaje == nullptr);
    EXPECT_EQ(mensaje.toStdString(), c.mensaje ? c.mensaje : "");
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, c.mensaje != nullptr);
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << "the message is the caller's to show";
}

TEST_P(ChequeosArticulo, TheRulesOfTheArticlesRecordRefuseWithTheirMessages) {
  struct Caso {
    const char* nombre;
    const char* codigo;
    const char* tipo;
    std::function<void(ChequeosArticulo&)> prepara;
    const char* mensaje;  // nullptr: accepted
    int filaRepetida;
  } casos[] = {
      {"an article of the demo", "1", "FC", nullptr, nullptr, 0},
      {"suspended", "SUSP", "FC", nullptr,
       "El Codigo SUSP Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde Maestro de Articulos", 0},
      {"suspended, validated again with no quantity", "SUSP", "FC",
       [](ChequeosArticulo& t) { t.cpte.Comprobante.RecalculandoLineas = true; }, nullptr, 0},
      {"suspended, validated again with a quantity", "SUSP", "FC",
       [](ChequeosArticulo& t) {
         // Both settings are needed to reach the refusal under revalidation: the flag alone gives
         // the accepted case just above. The cell can be written here because the loop blanks the
         // grid before it runs the preparation.
         t.cpte.Comprobante.RecalculandoLineas = true;
         t.G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("2"));
       },
       "El Codigo SUSP Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde Maestro de Articulos", 0},
      {"blocked for sales", "BLOQ", "FC", nullptr,
       "El codigo BLOQ informado se encuentra bloqueado para ventas.\r\nPara usarlo debe habilitarlo desde el maestro de "
       "articulos.",
       0},
      {"a loan voucher takes no article out of loan", "1", "FC", [](ChequeosArticulo& t) { t.cpte.Inicio.EsComodato = true; },
       "El Codigo  1  Informado no se encuenta en Comodato\r\nSolo se permiten cargar Articulos en Comodato", 0},
      {"a loan voucher takes one on loan", "COMO", "FC", [](ChequeosArticulo& t) { t.cpte.Inicio.EsComodato = true; },
       nullptr, 0},
      {"a local supplier's article on a distribution-centre order", "LOCAL", "NP",
       [](ChequeosArticulo& t) { t.cpte.Inicio.EsSoloNotasPedidoCD = true; },
       "El Proveedor del articulo  LOCAL  es un Proveedor Local", 0},
      {"a local supplier's article elsewhere", "LOCAL", "FC", nullptr, nullptr, 0},
      {"lot article repeated", "LOTE", "FC", [](ChequeosArticulo& t) { t.G2().SetTextMatrix(3, Col::Codigo, QStringLiteral("LOTE")); },
       "No Puede Repetirse un Articulo que Use Lote o Serie", 3},
      {"lot article once", "LOTE", "FC", nullptr, nullptr, 0},
      {"price class not allowed", "1", "FC",
       [](ChequeosArticulo& t) { t.puerto.encabezado[QStringLiteral("CLASEPR")] = QString(); },
       "No esta habilitado a usar esta clase de precio", 0},
      {"a spare-parts shipment skips the typed article's rules", "BLOQ", "FC",
       [](ChequeosArticulo& t) { t.cpte.Inicio.EsEnvioRepuesto = true; }, nullptr, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Limpia();
    cpte.Comprobante.RecalculandoLineas = false;
    // Options switched on by an earlier row's preparation would decide later rows: EsComodato left
    // on would refuse article 1, which is not on loan, and EsEnvioRepuesto would let the blocked
    // article through.
    cpte.Inicio.EsComodato = cpte.Inicio.EsSoloNotasPedidoCD = cpte.Inicio.EsEnvioRepuesto = false;
    puerto.encabezado[QStringLiteral("CLASEPR")] = QStringLiteral("1");
    const QString codigo = QString::fromLatin1(c.codigo);
    G2().SetTextMatrix(1, Col::Codigo, codigo);
    if (c.prepara) c.prepara(*this);
    QString mensaje;
    int filaRepetida = 0;
    const bool acepta = chequeos.ReglasArticulo(Articulo(codigo), QString::fromLatin1(c.tipo), 1, codigo, mensaje, filaRepetida);
    EXPECT_EQ(acepta, c.mensaje == nullptr) << mensaje.toStdString();
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, c.mensaje != nullptr);
    EXPECT_EQ(mensaje.toStdString(), c.mensaje ? c.mensaje : "");
    EXPECT_EQ(filaRepetida, c.filaRepetida);
  }
}

// For a proforma or its credit note the abbreviated description decides. "PROFORMA" alone marks
// the line exempt and leaves the rate at 21, "PROFORMA10.5" puts 10.5 in the rate and does not
// exempt. Any other text sets the rate to 0 unless RobaIvaProforma is on, which keeps 21. For the
// other types shown, the origin "EXENTO LEY", in either letter case, exempts conditions 5 and 3,
// and condition 1 only through the configuration key.
TEST_P(ChequeosArticulo, ExemptionsByLawAndProformaDescriptions) {
  // The key ends in the customer's account, so it serves 1.3.0001, the header's account during the
  // table. The part after the loop moves the header to 1.3.0002 and the same condition 1 is no
  // longer exempt.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                "('DATOS', 'IVACERO_1.3.0001', 'SI', '', 0)"));
  struct Caso {
    const char* nombre;
    const char* tipo;
    bool roba;
    const char* condicion;
    const char* procedencia;
    const char* abreviada;
    const char* exento;
    const char* iva;
  } casos[] = {
      {"final consumer, exempt by law", "FC", false, "5", "EXENTO LEY", "", "1", "21"},
      {"not responsible, exempt by law", "FC", false, "3", "exento ley", "", "1", "21"},
      {"registered with IVACERO_ of the account", "FC", false, "1", "EXENTO LEY", "", "1", "21"},
      {"monotax: no exemption", "FC", false, "6", "EXENTO LEY", "", "0", "21"},
      {"any origin", "FC", false, "5", "NACIONAL", "", "0", "21"},
      {"proforma PROFORMA", "FP", true, "1", "", "PROFORMA", "1", "21"},
      {"proforma with its rate", "FP", true, "1", "", "PROFORMA10.5", "0", "10.5"},
      {"proforma without taking VAT", "FP", false, "1", "", "LAVANDINA", "0", "0"},
      {"proforma taking VAT", "FP", true, "1", "", "LAVANDINA", "0", "21"},
      {"a proforma's credit note with its rate", "NCFP", false, "1", "", "PROFORMA10.5", "0", "10.5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    puerto.tipo = QString::fromLatin1(c.tipo);
    cpte.Comprobante.RobaIvaProforma = c.roba;
    // Both cells are rewritten in each row because the checks change them in place: a rate of 0 or
    // 10.5 left by one proforma row would be taken for the result of the next.
    G2().SetTextMatrix(1, Col::AuxEsExento, QStringLiteral("0"));
    G2().SetTextMatrix(1, Col::IVA, QStringLiteral("21"));
    chequeos.AsignaIvaProformaEspecial(1, QString::fromLatin1(c.abreviada));
    chequeos.ExentoPorLey(1, QString::fromLatin1(c.procedencia), QString::fromLatin1(c.condicion));
    EXPECT_EQ(Celda(1, Col::AuxEsExento).toStdString(), c.exento);
    EXPECT_EQ(Celda(1, Col::IVA).toStdString(), c.iva);
  }
  // Another account has no IVACERO_ key.
  puerto.encabezado[QStringLiteral("CUENTA")] = QStringLiteral("1.3.0002");
  G2().SetTextMatrix(1, Col::AuxEsExento, QStringLiteral("0"));
  chequeos.ExentoPorLey(1, QStringLiteral("EXENTO LEY"), QStringLiteral("1"));
  EXPECT_EQ(Celda(1, Col::AuxEsExento).toStdString(), "0");
  // The special invoicing leaves the row alone, and does not ask the type.
  cpte.Comprobante.FacturacionEspecialEnCurso = true;
  // With type FP and the text "PROFORMA" the line would become exempt, as would origin "EXENTO
  // LEY" with condition 5. The cell still at "0" therefore shows that the flag stops both methods.
  puerto.tipo = QStringLiteral("FP");
  const int tipos = puerto.tipos;
  chequeos.ExentoPorLey(1, QStringLiteral("EXENTO LEY"), QStringLiteral("5"));
  chequeos.AsignaIvaProformaEspecial(1, QStringLiteral("PROFORMA"));
  EXPECT_EQ(Celda(1, Col::AuxEsExento).toStdString(), "0");
  EXPECT_EQ(puerto.tipos, tipos);
}

// The first voucher has two lines of article 3, at 3 and 5 per cent, and the second has one at 10.
// The answer 5 fits only one order: earliest voucher first, then the line entered last. The first
// voucher is the earlier one whether its date is read day first or month first.
TEST_P(ChequeosArticulo, ANewLineTakesTheCustomersEarliestDiscountOnTheArticle) {
  const QString tres = util::CodigoSQL(QStringLiteral("3"), 25);
  const QStringList filas = {
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA) VALUES ('FC', '000100000070A', "
                     "'10/01/2023', '1.3.0001')"),
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, CUENTA) VALUES ('FC', '000100000071A', "
                     "'10/06/2023', '1.3.0001')"),
      QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, PORCDTO) "
                     "VALUES ('FC', '000100000070A', 0, '%1', 1, 3)").arg(tres),
      QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, PORCDTO) "
                     "VALUES ('FC', '000100000070A', 0, '%1', 1, 5)").arg(tres),
      QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, PORCDTO) "
                     "VALUES ('FC', '000100000071A', 0, '%1', 1, 10)").arg(tres),
  };
  for (const QString& f : filas) base->Ejecutar(f);
  // A starting 2 matches none of the stored discounts, so the cell shows whether the method wrote
  // to it. With DescuentoPorArticulos off it must still be 2.
  G2().SetTextMatrix(1, Col::PorcDto, QStringLiteral("2"));
  chequeos.establecerDescuento(QStringLiteral("3"));
  EXPECT_EQ(Celda(1, Col::PorcDto).toStdString(), "2") << "per-article discounts are off";
  cpte.Comprobante.DescuentoPorArticulos = true;
  chequeos.establecerDescuento(QStringLiteral("3"));
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::PorcDto)), 5.0) << "the earliest voucher, its line of the highest id";
  chequeos.establecerDescuento(QStringLiteral("4"));
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::PorcDto)), 5.0) << "no earlier discount: the cell keeps its value";
  puerto.encabezado[QStringLiteral("CUENTA")] = QStringLiteral("1.3.0002");
  // Zero is the answer when the header's customer has no earlier discount on the article. The
  // vouchers inserted above belong to 1.3.0001, so the search has to be limited by account.
  EXPECT_EQ(chequeos.validaDescuentoArticulo(QStringLiteral("3")), 0.0) << "another customer's";
}

// With an equivalence found, the quantity is multiplied by the coefficient: 3 by 10 gives 30 BU.
// With none, the row's unit and quantity are copied and the coefficient stays 0. A -1 in
// AuxPideEquivalencia leaves both cells blank, even though article 1 does have an equivalence in
// BU.
TEST_P(ChequeosArticulo, TheUnitEquivalenceOfTheRow) {
  // The demo states 10 base units to a BU of article 1.
  const struct {
    const char* nombre;
    const char* ud;
    const char* udStock;
    const char* pide;
    const char* udEquiv;
    double cantEquiv;
    double coeficiente;
  } casos[] = {
      {"an equivalence of the article", "   1", "BU", "0", "BU", 30, 10},
      {"none: the row's own unit and quantity", "   1", "KG", "0", "   1", 3, 0},
      {"the row asks for its own", "   1", "BU", "-1", "", 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Limpia();
    // Limpia does not reset this field. The first case leaves 10 in it, and the two that follow
    // expect 0.
    cpte.Comprobante.CoeficienteEquivalencia = 0;
    G2().SetTextMatrix(2, Col::UD, QString::fromLatin1(c.ud));
    G2().SetTextMatrix(2, Col::Cantidad, QStringLiteral("3"));
    G2().SetTextMatrix(2, Col::AuxPideEquivalencia, QString::fromLatin1(c.pide));
    chequeos.EquivalenciaUnidad(2, QStringLiteral("1"), QString::fromLatin1(c.udStock));
    EXPECT_EQ(Celda(2, Col::UDEquiv).toStdString(), c.udEquiv);
    EXPECT_EQ(util::TextoANumero(Celda(2, Col::CantEquiv)), c.cantEquiv);
    EXPECT_EQ(cpte.Comprobante.CoeficienteEquivalencia, c.coeficiente);
  }
}

// The length cell is legible, in black, only when the article asks for measures and its unit is
// the one in MadTiras. TABLA in "M2" still gets its measures, but that cell is written in white,
// 0xFFFFFF. Article 1 asks for none and gets "0" and no thickness.
TEST_P(ChequeosArticulo, TheLumberYardMeasuresOfTheRecord) {
  ModGlobal::Estado().MadTiras = QStringLiteral("TI");
  const struct {
    const char* codigo;
    const char* ud;
    const char* pide;
    const char* espesor;
    ui::OleColor colorLargo;
  } casos[] = {
      {"TABLA", "TI", "1", "2", 0},
      {"TABLA", "M2", "1", "2", 0xFFFFFF},
      {"1", "TI", "0", "", 0xFFFFFF},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + " " + c.ud);
    Limpia();
    G2().SetTextMatrix(1, Col::UD, QString::fromLatin1(c.ud));
    G2().SetRow(1);
    // The cursor is placed on the code so the checks after the call can tell that CampoValida4
    // leaves it there, whichever cells it colours.
    G2().SetCol(Col::Codigo);
    chequeos.CampoValida4(Articulo(QString::fromLatin1(c.codigo)));
    EXPECT_EQ(G2().Row(), 1);
    EXPECT_EQ(G2().Col(), Col::Codigo) << "the cursor is back on the code, the cells coloured";
    EXPECT_EQ(Celda(1, Col::PideMedidas).toStdString(), c.pide);
    EXPECT_EQ(util::TextoANumero(Celda(1, Col::Espesor)), util::TextoANumero(QString::fromLatin1(c.espesor)));
    // CellForeColor answers for the cell under the cursor, so the cursor has to be moved to the
    // length cell. This must come after the two position checks above, which it would otherwise
    // spoil.
    G2().SetRow(1);
    G2().SetCol(Col::AuxCoeficiente);
    EXPECT_EQ(G2().CellForeColor(), c.colorLargo);
  }
}

// A variant is an article whose code is the base code, a bar and more text, such as REM|S. The set
// read in one go must give, for each code, the same answer as asking for that code alone. It is
// searched with the code as the caller wrote it, so "rem" and "REM" are compared separately.
TEST_P(ChequeosArticulo, TheSizeVariantsReadAtOnceAreThoseEachArticleWouldRead) {
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, TALLEDEFAULT) "
                                "VALUES ('REM|S', 'REMERA S', '   1', '   1', 'S')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, TALLEDEFAULT) "
                                "VALUES ('PAN|AZUL|40', 'PANTALON', '   1', '   1', '40')"));
  const QStringList codigos = {QStringLiteral("REM"), QStringLiteral("rem"), QStringLiteral("PAN|AZUL"), QStringLiteral("PAN"),
                               QStringLiteral("1"), QStringLiteral(" ")};
  const QSet<QString> juntas = voucher::ChequeosArticulo::LeeVariantesTalle(codigos);
  for (const QString& c : codigos) {
    SCOPED_TRACE(c.toStdString());
    // A blank code has no single answer to compare with. It stays in the list to show that the
    // joint read copes with it, and the last check covers a list made only of blanks, which yields
    // no query text.
    if (c.trimmed().isEmpty()) continue;
    EXPECT_EQ(juntas.contains(c.trimmed()), voucher::ChequeosArticulo::HayVariantesTalle(c));
  }
  // These two fixed answers keep the loop honest: comparing the two methods with each other would
  // also succeed if both answered no for every code.
  EXPECT_TRUE(juntas.contains(QStringLiteral("REM")));
  EXPECT_FALSE(juntas.contains(QStringLiteral("1")));
  EXPECT_TRUE(voucher::ChequeosArticulo::ConsultaVariantesTalles({QStringLiteral(" ")}).isEmpty()) << "no article, no read";
}

// ------------------------------------------------------------------ the quantity cell

TEST_P(ChequeosArticulo, TheQuantitysFormSignAndReturnsOfLoanedGoods) {
  // Length is checked on the text, not on the value: thirteen characters are refused although they
  // amount to 5, and this is the one refusal that sets larga. When the sign or a loan limit
  // refuses, editor brings back the quantity the cell held, "4" or "-4". For the other refusals it
  // is empty, and the typed text is left alone.
  struct Caso {
    const char* nombre;
    const char* cantidad;
    std::function<void(ChequeosArticulo&)> prepara;
    const char* mensaje;  // nullptr: accepted
    const char* valor;    // what the validation goes on with
    const char* editor;   // nullptr: the editor left as it is
    bool larga;
    const char* columna8;
  } casos[] = {
      {"plain", "5", nullptr, nullptr, "5", nullptr, false, "4"},
      {"twelve characters", "000000000005", nullptr, nullptr, "000000000005", nullptr, false, "4"},
      {"thirteen characters", "0000000000005", nullptr, "Cantidad Incorrecta!", "0000000000005", nullptr, true, "4"},
      {"not a number", "abc", nullptr, "Debe ingresar un valor numerico", "abc", nullptr, false, "4"},
      {"negative without the right", "-3", nullptr, "No esta habilitado para ingresar cantidades en negativo", "-3", "4",
       false, "4"},
      {"negative with the right", "-3", [](ChequeosArticulo& t) { t.cpte.Inicio.PuedeCantidadNegativa = true; }, nullptr,
       "-3", nullptr, false, "4"},
      {"negative while validating again", "-2",
       [](ChequeosArticulo& t) { t.cpte.Comprobante.RecalculandoLineas = true; }, nullptr, "-2", nullptr, false, "4"},
      {"a loan returned below the original", "-5",
       [](ChequeosArticulo& t) {
         // Both options are needed: without the right to negatives, -5 would be refused earlier
         // with the other message, as -3 is above. Here it reaches the loan's lower limit, and
         // since the cell holds 4, -5 is below the original.
         t.cpte.Inicio.PuedeCantidadNegativa = t.cpte.Inicio.EsDevolucionComodato = true;
       },
       "La cantidad ingresada no puede ser menor a la cantidad original.", "-5", "4", false, "4"},
      {"a loan returned above zero", "5",
       [](ChequeosArticulo& t) {
         // The original of a returned loan is negative, here -4, and the accepted range runs from
         // it up to zero. A 5 goes past the upper end, and being positive it does not need the
         // right to negatives.
         t.cpte.Inicio.EsDevolucionComodato = true;
         t.G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("-4"));
       },
       "La cantidad ingresada no puede ser mayor a cero", "5", "-4", false, "-4"},
      {"a loan returned within", "-1",
       [](ChequeosArticulo& t) {
         // The accepted middle of that range: -1 is not below -4 and not above zero, so the cell's
         // quantity stands as the lower limit and no message is given.
         t.cpte.Inicio.PuedeCantidadNegativa = t.cpte.Inicio.EsDevolucionComodato = true;
         t.G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("-4"));
       },
       nullptr, "-1", nullptr, false, "-4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Limpia();
    cpte.Inicio.PuedeCantidadNegativa = cpte.Inicio.EsDevolucionComodato = false;
    cpte.Comprobante.RecalculandoLineas = false;
    G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
    G2().SetTextMatrix(1, Col::Cantidad, QStringLiteral("4"));
    if (c.prepara) c.prepara(*this);
    QString valor = QString::fromLatin1(c.cantidad), mensaje;
    // Both outputs start at the opposite of what is expected or at a marker text, so the checks
    // succeed only if FormaCantidad writes them on each path, acceptance included.
    std::optional<QString> editor = QStringLiteral("before");
    bool larga = !c.larga;
    EXPECT_EQ(chequeos.FormaCantidad(valor, mensaje, editor, larga), c.mensaje == nullptr);
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, c.mensaje != nullptr);
    EXPECT_EQ(mensaje.toStdString(), c.mensaje ? c.mensaje : "");
    EXPECT_EQ(valor.toStdString(), c.valor);
    EXPECT_EQ(editor.has_value(), c.editor != nullptr);
    // The check above does not stop the test when it fails, so the optional is looked at again
    // before it is read.
    if (editor && c.editor) {
      EXPECT_EQ(editor->toStdString(), c.editor);
    }
    EXPECT_EQ(larga, c.larga);
    // The method judges the typed text and leaves the grid as it was. The cell must still hold the
    // quantity from before the edit, which is also what a refusal gives back to the editor.
    EXPECT_EQ(Celda(1, Col::Cantidad).toStdString(), c.columna8);
  }
}

// Two limits, tested apart: the remainder rows leave NoFacturaSinStock off, and the stock rows
// have a remainder of 0, which means no limit. The remainder counts only on a voucher loaded from
// its source. Validating again lifts it for an order but not for a delivery note, so 5 against 4
// passes in the first and is refused in the second.
TEST_P(ChequeosArticulo, TheQuantityWithinTheSourcesRemainderAndTheStock) {
  const char* const kMaximo = "La cantidad supera el maximo disponible\rMaximo Disponible a aplicar en este comprobante 4,00";
  const char* const kStock = "La cantidad informada supera el Stock Real: 120 Codigo: 1";
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* cantidad;
    double resto;
    bool remito, pedido, desdeOrigen, recalculando, afecta, controla, sinStock;
    const char* mensaje;
  } casos[] = {
      {"within the remainder", "FC", "4", 4, true, false, true, false, true, true, false, nullptr},
      {"above a delivery note's remainder", "FC", "5", 4, true, false, true, false, true, true, false, kMaximo},
      {"above it while validating again", "FC", "5", 4, true, false, true, true, true, true, false, kMaximo},
      {"above an order's remainder", "FC", "5", 4, false, true, true, false, true, true, false, kMaximo},
      {"an order's validated again", "FC", "5", 4, false, true, true, true, true, true, false, nullptr},
      {"not loaded from the source", "FC", "5", 4, true, false, false, false, true, true, false, nullptr},
      {"no remainder", "FC", "5", 0, true, false, true, false, true, true, false, nullptr},
      {"within the stock", "FC", "120", 0, false, false, false, false, true, true, true, nullptr},
      {"above the stock", "FC", "121", 0, false, false, false, false, true, true, true, kStock},
      {"above the stock, a ticket", "tkfc", "121", 0, false, false, false, false, true, true, true, kStock},
      {"above the stock, may invoice without it", "FC", "121", 0, false, false, false, false, true, true, false, nullptr},
      {"above the stock, moving none", "FC", "121", 0, false, false, false, false, false, true, true, nullptr},
      {"above the stock, a work order's invoice", "FC", "121", 0, false, false, false, false, true, false, true, nullptr},
      {"above the stock, a delivery note", "RM", "121", 0, false, false, false, false, true, true, true, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Limpia();
    G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
    // The stock limit is read from the line itself, and 120 is still allowed while 121 is not. It
    // refuses an invoice or a ticket, the latter even written in lower case, and only when afecta,
    // controla and NoFacturaSinStock are all on. Turning off one of them, or using a delivery
    // note, lets 121 through.
    G2().SetTextMatrix(1, Col::AuxStockDisponible, QStringLiteral("120"));
    cpte.Comprobante.CargadoDesdeOrigen = c.desdeOrigen;
    cpte.Comprobante.RecalculandoLineas = c.recalculando;
    cpte.Inicio.NoFacturaSinStock = c.sinStock;
    QString mensaje;
    EXPECT_EQ(chequeos.CantidadDisponible(QString::fromLatin1(c.tipo), QString::fromLatin1(c.cantidad), c.resto, c.remito,
                                          c.pedido, c.afecta, c.controla, mensaje),
              c.mensaje == nullptr);
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, c.mensaje != nullptr);
    EXPECT_EQ(mensaje.toStdString(), c.mensaje ? c.mensaje : "");
  }
}

TEST_P(ChequeosArticulo, ASameDayOrderOfTheArticleTakesTheQuantityWhileItIsOpen) {
  // The order carries the database's own current date, so it is a same-day order whenever the test
  // runs, and it starts neither annulled nor finished.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, ANULADA, FINALIZADA, "
                                "UNEGOCIO) VALUES ('NP', '000100000050X', 0, CAST(GETDATE() AS DATE), '1.3.0001', 0, 0, '   1')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) "
                                "VALUES ('NP', '000100000050X', 0, '") +
                 util::CodigoSQL(QStringLiteral("1"), 25) + QStringLiteral("', 4)"));
  const QString sql = QStringLiteral(
      "SELECT ID AS id, IDCOMPROBANTE, CANTIDAD AS Cantidad FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = "
      "'000100000050X'");
  // Reads the quantity from the database, not from the grid, since the order is what must change
  // or stay. The -1 for a missing line matches no expected quantity, so a deleted line makes the
  // check fail.
  const auto cantidadPedida = [this] {
    const auto dato = base->Dato(
        QStringLiteral("SELECT CANTIDAD FROM V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000050X'"));
    return dato ? util::TextoANumero(util::TextoCampo(*dato)) : -1;
  };
  const auto lineas = [this] {
    G2().SetRows(3);
    Limpia();
    G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
    G2().SetTextMatrix(2, Col::Codigo, QStringLiteral("2"));
  };
  const QString pregunta = QStringLiteral("El articulo 1 ha sido solicitado en el\r\nPedido Nro: 000100000050X\r\nCantidad pedida: 4"
                                          "\r\nDesea modificar la cantidad original del pedido?");
  QString mensaje;

  // No: the line stays.
  lineas();
  puesto.operador.ResponderMsgBox(ui::vbNo, QStringLiteral("El articulo 1 ha sido solicitado en el"));
  // The code is passed with blanks around it, and the question is expected to show it trimmed.
  EXPECT_FALSE(chequeos.CantidadAPedidoDelDia(sql, QStringLiteral("7"), QStringLiteral(" 1 "), mensaje));
  EXPECT_EQ(puesto.operador.Ultima().prompt.toStdString(), pregunta.toStdString());
  EXPECT_EQ(cantidadPedida(), 4.0);
  EXPECT_EQ(G2().Rows(), 3);
  EXPECT_FALSE(cpte.Comprobante.ErrorValidacion);

  // Prepared while the question is on screen: the order keeps its quantity, the operator is told.
  puesto.operador.Limpiar();
  // The answer comes from a function so that the order can change between the question and the
  // yes, as when another user prepares it meanwhile. CantidadAPedidoDelDia must look at the
  // order's state again when it writes: relying on what it read before asking would put 7 in an
  // order already prepared. The prompt test limits the change to the question, and the notice that
  // follows just gets an OK.
  puesto.operador.SetResponderMsgBox([this](const ui::OperadorGuionado::Caja& c) {
    if (!c.prompt.startsWith(QLatin1String("El articulo 1 ha sido solicitado"))) return ui::vbOK;
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET FECHAPREPARACION = '15/01/2024' WHERE IDCOMPROBANTE = '000100000050X'"));
    return ui::vbYes;
  });
  EXPECT_FALSE(chequeos.CantidadAPedidoDelDia(sql, QStringLiteral("7"), QStringLiteral("1"), mensaje));
  EXPECT_EQ(cantidadPedida(), 4.0);
  EXPECT_EQ(puesto.operador.Ultima().prompt.toStdString(),
            "El Pedido Nro: 000100000050X ya fue preparado, anulado o finalizado: su cantidad no se modifico y el articulo "
            "queda en este comprobante.");
  EXPECT_EQ(puesto.operador.Ultima().titulo.toStdString(), "Aviso al operador");
  EXPECT_EQ(G2().Rows(), 3);

  // Yes on an open order: the order takes the quantity and the line leaves this voucher.
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET FECHAPREPARACION = NULL WHERE IDCOMPROBANTE = '000100000050X'"));
  // The function is taken out before going on, as its UPDATE could mark the order prepared again
  // during the next question.
  puesto.operador.SetResponderMsgBox(nullptr);
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("El articulo 1 ha sido solicitado en el"));
  // True means the quantity went to the order and this line is finished. The method also raises
  // ErrorValidacion and leaves a message, as a refusal does, so the caller does not go on
  // validating a line that is no longer there.
  EXPECT_TRUE(chequeos.CantidadAPedidoDelDia(sql, QStringLiteral("7"), QStringLiteral("1"), mensaje));
  EXPECT_EQ(mensaje.toStdString(), "Se han Modificado las cantidades del pedido anterior");
  EXPECT_TRUE(cpte.Comprobante.ErrorValidacion);
  EXPECT_EQ(cantidadPedida(), 7.0);
  EXPECT_EQ(G2().Rows(), 2);
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), "2");

  // The only line of the voucher is emptied, not removed.
  G2().SetRow(1);
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("El articulo 1 ha sido solicitado en el"));
  EXPECT_TRUE(chequeos.CantidadAPedidoDelDia(sql, QStringLiteral("8"), QStringLiteral("1"), mensaje));
  // The count stays at 2, the heading and one line. The emptied line held article 2 although the
  // code passed was 1: the line that goes is the one under the cursor, so callers must have the
  // cursor on the line being validated.
  EXPECT_EQ(G2().Rows(), 2);
  EXPECT_TRUE(Celda(1, Col::Codigo).isEmpty());
  EXPECT_EQ(cantidadPedida(), 8.0);

  // No order of the article, or no query: nothing asked.
  puesto.operador.Limpiar();
  // The added condition keeps the query valid but gives no rows, which is a different path from
  // the blank text below. Both return false without asking.
  EXPECT_FALSE(chequeos.CantidadAPedidoDelDia(sql + QStringLiteral(" AND 1 = 0"), QStringLiteral("7"), QStringLiteral("1"), mensaje));
  EXPECT_FALSE(chequeos.CantidadAPedidoDelDia(QStringLiteral(" "), QStringLiteral("7"), QStringLiteral("1"), mensaje));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// ------------------------------------------------------------------ price and discount

TEST_P(ChequeosArticulo, TheCigaretteArticleIsTaxedFromItsPrice) {
  // Article 1 is on the line throughout and only the configured cigarette code changes: empty,
  // then another article, then its own code with blanks around it, which must still match.
  G2().SetTextMatrix(1, Col::Codigo, QStringLiteral("1"));
  G2().SetTextMatrix(1, Col::Impuestos, QStringLiteral("0"));
  chequeos.EspecialCigarrillo(QStringLiteral("105.40"));
  EXPECT_EQ(Celda(1, Col::Impuestos).toStdString(), "0") << "no cigarette article";
  cpte.Inicio.CodigoCigarrillo = QStringLiteral("2");
  chequeos.EspecialCigarrillo(QStringLiteral("105.40"));
  EXPECT_EQ(Celda(1, Col::Impuestos).toStdString(), "0") << "another article";
  cpte.Inicio.CodigoCigarrillo = QStringLiteral(" 1 ");
  chequeos.EspecialCigarrillo(QStringLiteral("105.40"));
  // Worked through: 105.40 divided by 1.054 is 100, and 68.1 per cent of that is 68.1. Applying
  // the rate to the full price would give about 71.78.
  EXPECT_EQ(util::TextoANumero(Celda(1, Col::Impuestos)), 68.1) << "68,1 % of the price without the 5,4 %";
  // Called while the configured code matches the line, so the text does reach the conversion to a
  // number. The method does not catch the error, and whoever calls it has to.
  EXPECT_ANY_THROW(chequeos.EspecialCigarrillo(QStringLiteral("abc"))) << "the type mismatch reaches the caller's handler";
}

// The maximum itself is allowed, so 15 passes and 15.01 does not. Exactly 100 is let through
// whatever the maximum, while 20 is refused, and a negative discount is not limited here.
TEST_P(ChequeosArticulo, ADiscountAboveTheMaximumIsRefusedAndOneHundredPasses) {
  cpte.Cabecera.DescuentoMaximo = vb::Currency::FromDouble(15);
  const struct {
    const char* descuento;
    bool acepta;
  } casos[] = {{"0", true}, {"-5", true}, {"15", true}, {"100", true}, {"20", false}, {"15.01", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.descuento);
    cpte.Comprobante.ErrorValidacion = false;
    QString mensaje;
    EXPECT_EQ(chequeos.DescuentoPermitido(QString::fromLatin1(c.descuento), mensaje), c.acepta);
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, !c.acepta);
    EXPECT_EQ(mensaje.toStdString(), c.acepta ? "" : "No se puede ingresar un descuento mayor al  15 %");
  }
}

// Each test runs once per engine in kMotores, and SetUp inserts the articles again for each run,
// so the SQL in these cases has to be valid on both.
INSTANTIATE_TEST_SUITE_P(Motores, ChequeosArticulo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
