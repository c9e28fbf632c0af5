// The article rows of a voucher's print data, on vouchers the program saved (the demo company,
// both engines): the section's heading, one "IN" row per line in line order with its columns,
// the dispatch rows of the lines whose batch is an import dispatch and the voucher's batch
// summary. Each case types a voucher as the operator does (its lines, the batches the batch
// dialog leaves on a line, the quantity delivered at the counter), saves it, runs the section on
// it and reads the rows back in ID order.
#include <gmock/gmock.h>

#include <tuple>

#include "articulos_fixture.h"

namespace {

using qxtest::ComprobanteDePrueba;
using qxtest::FilaLeida;
using qxtest::Motor;
namespace A = ColArticulos;

const QString kUtilizados = QStringLiteral("Insumos - Materiales Utilizados - Productos");
const QString kAUtilizar = QStringLiteral("Insumos - Materiales a Utilizar - Productos");
// A batch item picked from stock: the batch, the mark of code 255, the series.
const QString kLoteConSerie = QStringLiteral("GEL-A") + QChar(0xFF) + QStringLiteral("S1");

// One line as the operator leaves it: article, quantity, the batch list and its quantities that
// the batch dialog writes (empty: none), the quantity delivered at the counter.
struct Linea {
  QString articulo;
  QString cantidad;
  QString lotes;
  QString cantidades;
  QString entregado;
};

// What the line's article row holds.
struct Fila {
  QString descripcion;  // COLUMNA2
  QString precio;       // COLUMNA5
  QString total;        // COLUMNA6
  QString sinIva;       // COLUMNA7
  QString lote;         // COLUMNA8, trimmed (the column is always 50 characters)
  QString series;       // COLUMNA9
  QString col16;        // COLUMNA16 trimmed
  QString col17;        // COLUMNA17
  QString pie;          // PieDePagina; "NULL" when the row leaves it out
};

struct Caso {
  const char* nombre;
  std::vector<std::pair<QString, QString>> configuracion;
  QString caption, codigo, cuenta, medio;  // the type, the customer, paid at once with (or "")
  std::vector<Linea> lineas;
  std::vector<QString> despachos;  // stk_despachos rows of the case (INSERT ... VALUES)
  bool ivaAgregado;                // the lines were stored without their VAT, which the print adds
  QString titulo;
  // The rows after the heading, in order: "IN" (the next of `filas`), "XX <text>" or "ZZ <text>".
  std::vector<QString> orden;
  std::vector<Fila> filas;
};

const QString kSi = QStringLiteral("SI");
const std::pair<QString, QString> kProformaSinRegistro{QStringLiteral("UsaFacturaProformaSinRegistracion"), kSi};
const std::pair<QString, QString> kProformaConIva{QStringLiteral("RobaIvaProforma"), kSi};
const std::pair<QString, QString> kEntregado{QStringLiteral("entregado_mostrador"), kSi};
const std::pair<QString, QString> kMaderera{QStringLiteral("MADERERA"), kSi};

const QString kTinta = QStringLiteral("CARTUCHO TINTA NEGRA");
const QString kGel = QStringLiteral("ALCOHOL EN GEL 250 ML (POR LOTE)");
const QString kDetergente = QStringLiteral("DETERGENTE 750 ML");
// Three batches of 22 characters: with their blanks, 69 characters in all.
const QString kLargo1 = QStringLiteral("IMPORTACION-2024-00001");
const QString kLargo2 = QStringLiteral("IMPORTACION-2024-00002");
const QString kLargo3 = QStringLiteral("IMPORTACION-2024-00003");
const QString kLargos = kLargo1 + " " + kLargo2 + " " + kLargo3;

std::vector<Caso> Casos() {
  return {
      // Letter B to a final consumer: the save keeps the line's price with its VAT, printed as stored.
      {"FacturaBConsumidorFinal", {}, "Factura", "FC", "1.3.0000", "EF",
       {{"1", "2", "", "", ""}, {"5", "1", "", "", ""}}, {}, false, kUtilizados, {"IN", "IN"},
       {{kTinta, "121,00", "242,00", "100,00", "", "", kTinta, "21", ""},
        {kDetergente, "5525,00", "5525,00", "5000,00", "", "", kDetergente, "10.5", "P-301"}}},
      // Letter B with net prices ("PreciosFinalesNeto"): the line is stored without its VAT, which
      // the print adds.
      {"FacturaBPreciosNetos", {{QStringLiteral("PreciosFinalesNeto"), kSi}}, "Factura", "FC", "1.3.0000", "EF",
       {{"1", "2", "", "", ""}}, {}, true, kUtilizados, {"IN"},
       {{kTinta, "121,00", "242,00", "100,00", "", "", kTinta, "21", ""}}},
      // Letter A: prices without VAT, as stored; the supplier's code of the article at the foot.
      {"FacturaAConCodigoDeProveedor", {}, "Factura", "FC", "2102", "",
       {{"1", "2", "", "", ""}, {"21", "1", "", "", ""}}, {}, false, kUtilizados, {"IN", "IN"},
       {{kTinta, "100,00", "200,00", "100,00", "", "", kTinta, "21", ""},
        {"ACEITE DE GIRASOL 1 L", "1850,00", "1850,00", "1850,00", "", "", "ACEITE DE GIRASOL 1 L", "21", "P-100"}}},
      // The amounts take the configured decimals.
      {"TresDecimales", {{QStringLiteral("CantidadDecimales"), QStringLiteral("3")}}, "Factura", "FC", "2102", "",
       {{"1", "2", "", "", ""}}, {}, false, kUtilizados, {"IN"},
       {{kTinta, "100,000", "200,000", "100,000", "", "", kTinta, "21", ""}}},
      // A proforma of a registered customer kept without VAT: its VAT is added to the printed prices.
      {"ProformaConIvaAgregado", {kProformaSinRegistro, kProformaConIva}, "Factura Proforma", "FP", "2102", "",
       {{"1", "2", "", "", ""}}, {}, true, kUtilizados, {"IN"},
       {{kTinta, "121,00", "242,00", "100,00", "", "", kTinta, "21", ""}}},
      // Without "RobaIvaProforma" the proforma's lines carry no VAT rate: prices as stored.
      {"ProformaSinIva", {kProformaSinRegistro}, "Factura Proforma", "FP", "2102", "",
       {{"1", "2", "", "", ""}}, {}, false, kUtilizados, {"IN"},
       {{kTinta, "100,00", "200,00", "100,00", "", "", kTinta, "0", ""}}},
      // Delivered at the counter: the quantity is marked on the description, a line without any is not.
      {"EntregadoEnMostrador", {kEntregado}, "Factura", "FC", "2102", "",
       {{"1", "2", "", "", "2"}, {"5", "1", "", "", "0"}}, {}, false, kUtilizados, {"IN", "IN"},
       {{kTinta + " *** ENTREGADO : 2 ***", "100,00", "200,00", "100,00", "", "", kTinta, "21", ""},
        {kDetergente, "5000,00", "5000,00", "5000,00", "", "", kDetergente, "10.5", "P-301"}}},
      // The option off: no mark, whatever the line.
      {"EntregadoSinLaOpcion", {}, "Factura", "FC", "2102", "",
       {{"1", "2", "", "", "2"}}, {}, false, kUtilizados, {"IN"},
       {{kTinta, "100,00", "200,00", "100,00", "", "", kTinta, "21", ""}}},
      // Several batches on a line, one without quantity; a line without batches between two with
      // batches adds its blank to the summary.
      {"LotesVarios", {}, "Factura", "FC", "2102", "",
       {{"31", "5", "|GEL-A|GEL-B|", "|2|3|", ""},
        {"1", "1", "", "", ""},
        {"31", "1", "|GEL-A|GEL-B|", "|1|0|", ""}},
       {}, false, kUtilizados, {"IN", "IN", "IN", "ZZ GEL-A GEL-B  GEL-A"},
       {{kGel, "1600,00", "8000,00", "1600,00", "GEL-A GEL-B", "23", kGel, "21", ""},
        {kTinta, "100,00", "100,00", "100,00", "", "", kTinta, "21", ""},
        {kGel, "1600,00", "1600,00", "1600,00", "GEL-A", "10", kGel, "21", ""}}},
      // Batches longer than the column: the column and the summary keep 50 characters each.
      {"LotesLargos", {}, "Factura", "FC", "2102", "",
       {{"31", "4", "|" + kLargo1 + "|" + kLargo2 + "|" + kLargo3 + "|", "|1|1|2|", ""}}, {}, false, kUtilizados,
       {"IN", "ZZ " + kLargos.left(50)},
       {{kGel, "1600,00", "6400,00", "1600,00", kLargos.left(50), "112", kGel, "21", ""}}},
      // A line whose batch list the batch dialog left empty: the list prints as stored, adds a
      // blank to the summary and is no dispatch.
      {"LoteVacio", {}, "Factura", "FC", "2102", "",
       {{"31", "1", "|", "|", ""}, {"31", "1", "|GEL-B|", "|1|", ""}}, {}, false, kUtilizados, {"IN", "IN", "ZZ GEL-B"},
       {{kGel, "1600,00", "1600,00", "1600,00", "|", "", kGel, "21", ""},
        {kGel, "1600,00", "1600,00", "1600,00", "GEL-B", "1", kGel, "21", ""}}},
      // A batch picked from stock with its series: batch and series run together.
      {"LoteConSerie", {}, "Factura", "FC", "2102", "",
       {{"31", "2", "|" + kLoteConSerie + "|GEL-B|", "|1|1|", ""}}, {}, false, kUtilizados, {"IN", "ZZ GEL-AS1 GEL-B"},
       {{kGel, "1600,00", "3200,00", "1600,00", "GEL-AS1 GEL-B", "11", kGel, "21", ""}}},
      // A credit note's summary holds the stored batch list without its bars and marks; its
      // batch column is that of any voucher.
      {"NotaDeCreditoResumen", {}, "Nota de Credito", "NC", "2102", "",
       {{"31", "2", "|" + kLoteConSerie + "|GEL-B|", "|1|1|", ""}}, {}, false, kUtilizados, {"IN", "ZZ GEL-AS1GEL-B"},
       {{kGel, "1600,00", "3200,00", "1600,00", "GEL-AS1 GEL-B", "11", kGel, "21", ""}}},
      // A proforma's credit note is no credit note here: its summary is that of any voucher.
      {"NotaDeCreditoProforma", {kProformaSinRegistro}, "Nota de Credito Proforma", "NCFP", "2102", "",
       {{"31", "2", "|" + kLoteConSerie + "|GEL-B|", "|1|1|", ""}}, {}, false, kUtilizados, {"IN", "ZZ GEL-AS1 GEL-B"},
       {{kGel, "1600,00", "3200,00", "1600,00", "GEL-AS1 GEL-B", "11", kGel, "0", ""}}},
      // The demo's dispatch (customs office and origin): the batch column carries them; the
      // dispatch step then looks the decorated text up, finds none and writes no dispatch row.
      {"DespachoConAduanaYOrigen", {}, "Factura", "FC", "2102", "",
       {{"31", "1", "|L-2024-001|", "|1|", ""}}, {}, false, kUtilizados, {"IN", "ZZ L-2024-001"},
       {{kGel, "1600,00", "1600,00", "1600,00", "L-2024-001 /ANMAT/Orig.DESPACHO 24001IC04000123A", "1", kGel, "21",
         ""}}},
      // A dispatch entered without office and origin: the batch prints as it is, the dispatch row
      // follows the first line that has it, and a second line with it writes none.
      {"DespachoSinDatos", {}, "Factura", "FC", "2102", "",
       {{"31", "1", "|D-200|", "|1|", ""}, {"31", "2", "|D-200|", "|2|", ""}},
       {"INSERT INTO stk_despachos (NroLote) VALUES ('D-200')"}, false, kUtilizados,
       {"IN", "XX D-200 -  Orig.", "IN", "ZZ D-200 D-200"},
       {{kGel, "1600,00", "1600,00", "1600,00", "D-200", "1", kGel, "21", ""},
        {kGel, "1600,00", "3200,00", "1600,00", "D-200", "2", kGel, "21", ""}}},
      // The measure trade: the measured price's unit and amount instead of the description and
      // the rate, and no supplier's code.
      {"Maderera", {kMaderera}, "Factura", "FC", "2102", "",
       {{"21", "1", "", "", ""}}, {}, false, kUtilizados, {"IN"},
       {{"ACEITE DE GIRASOL 1 L", "1850,00", "1850,00", "1850,00", "", "", "1", "1850", "NULL"}}},
      // A budget's lines are the materials to be used.
      {"Presupuesto", {}, "Presupuesto", "PR", "2102", "",
       {{"1", "1", "", "", ""}}, {}, false, kAUtilizar, {"IN"},
       {{kTinta, "100,00", "100,00", "100,00", "", "", kTinta, "21", ""}}},
  };
}

// The book (letter X) of a proforma type, as the voucher types are set up; "" for the other types,
// whose books the demo company has.
QString LibroProforma(const QString& codigo) {
  const bool factura = codigo == QLatin1String("FP");
  if (!factura && codigo != QLatin1String("NCFP")) return QString();
  return QStringLiteral(
             "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, DEBEHABER, ES, Signo, "
             "Modificanumeracion, EXTERNO, X_SUC_DEFAULT, X_NRO_DESDE, X_NRO_HASTA, X_ULTIMO_NRO) "
             "VALUES ('%1', 1, '%2', 'Ventas', 'X', '%3', '%4', %5, 'SI', 'NO', '0001', 1, 99999999, 1)")
      .arg(codigo, factura ? QStringLiteral("FACTURA PROFORMA") : QStringLiteral("NOTA DE CREDITO PROFORMA"),
           factura ? QStringLiteral("D") : QStringLiteral("H"), factura ? QStringLiteral("S") : QStringLiteral("E"),
           factura ? QStringLiteral("1") : QStringLiteral("0"));
}

class FilasArticulos : public qxtest::ArticulosImpresos,
                       public ::testing::WithParamInterface<std::tuple<Motor, Caso>> {
 protected:
  Motor motor() const override { return std::get<0>(GetParam()); }
  const Caso& caso() const { return std::get<1>(GetParam()); }
  std::vector<std::pair<QString, QString>> Configuracion() const override { return caso().configuracion; }
};

TEST_P(FilasArticulos, TheVoucherPrintsItsLinesBatchesAndDispatches) {
  const Caso& c = caso();
  for (const QString& sql : c.despachos) base->Ejecutar(sql);
  const QString libro = LibroProforma(c.codigo);
  if (!libro.isEmpty()) base->Ejecutar(libro);
  ComprobanteDePrueba v(c.caption, c.codigo, c.cuenta);
  if (!c.medio.isEmpty()) v.Paga(c.medio);
  for (const Linea& l : c.lineas) {
    v.Linea(l.articulo, l.cantidad);
    ui::FlexGrid& g = *v.Datos().MSFlexGrid2;
    const int fila = g.Rows() - 2;
    if (!l.lotes.isEmpty()) {
      g.SetTextMatrix(fila, A::AuxNroLote, l.lotes);
      g.SetTextMatrix(fila, A::AuxNroSerie, l.cantidades);
    }
    if (!l.entregado.isEmpty()) g.SetTextMatrix(fila, A::Entregado, l.entregado);
  }
  const QString id = Graba(v);
  ASSERT_FALSE(id.isEmpty());
  puesto.operador.Limpiar();

  const std::vector<FilaLeida> filas = Imprime(c.codigo, id);
  ASSERT_EQ(filas.size(), 3 + c.orden.size());
  // The heading block: separator, title, separator.
  EXPECT_EQ(filas[0].value("TIPO"), "3");
  EXPECT_EQ(filas[1].value("TIPO"), "M");
  EXPECT_EQ(filas[1].value("SECCION"), c.titulo);
  EXPECT_EQ(filas[2].value("TIPO"), "3");

  size_t n = 0;
  for (size_t i = 0; i < c.orden.size(); ++i) {
    const FilaLeida& f = filas[3 + i];
    SCOPED_TRACE("row " + std::to_string(3 + i));
    EXPECT_EQ(f.value("USUARIO"), usuario);
    EXPECT_EQ(f.value("TC"), c.codigo);
    EXPECT_EQ(f.value("IDCOMPROBANTE"), id);
    EXPECT_EQ(f.value("IDCOMPLEMENTO"), "0");
    const QString& o = c.orden[i];
    if (o != QLatin1String("IN")) {
      EXPECT_EQ(f.value("TIPO"), o.left(2));
      EXPECT_EQ(f.value("SECCION"), o.mid(3));
      EXPECT_EQ(f.value("COLUMNA1"), "");
      continue;
    }
    ASSERT_LT(n, c.filas.size());
    const Fila& e = c.filas[n];
    const Linea& l = c.lineas[n++];
    EXPECT_EQ(f.value("TIPO"), "IN");
    EXPECT_EQ(f.value("SECCION"), "");
    EXPECT_EQ(f.value("COLUMNA1"), l.articulo);
    EXPECT_EQ(f.value("COLUMNA2"), e.descripcion);
    EXPECT_EQ(f.value("COLUMNA3"), "   1");
    EXPECT_EQ(f.value("COLUMNA4"), l.cantidad);
    EXPECT_EQ(f.value("COLUMNA5"), e.precio);
    if (c.ivaAgregado) {
      const QString linea = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = '%1' AND IDCOMPROBANTE = '%2' AND SECUENCIA = %3")
                                .arg(c.codigo, id)
                                .arg(n);
      EXPECT_EQ(qxtest::NumeroDe(*base, "SELECT IMPORTE" + linea), qxtest::NumeroDe(*base, "SELECT IMPORTE_S_IVA" + linea));
    }
    EXPECT_EQ(f.value("COLUMNA6"), e.total);
    EXPECT_EQ(f.value("COLUMNA7"), e.sinIva);
    EXPECT_EQ(f.value("COLUMNA8").size(), 50);
    EXPECT_EQ(f.value("COLUMNA8").trimmed(), e.lote);
    EXPECT_EQ(f.value("COLUMNA9"), e.series);
    EXPECT_EQ(f.value("COLUMNA10"), "0");
    EXPECT_EQ(f.value("COLUMNA11"), "0");
    EXPECT_EQ(f.value("COLUMNA12"), "0");
    EXPECT_EQ(f.value("COLUMNA14"), "   1");
    EXPECT_EQ(f.value("COLUMNA16").trimmed(), e.col16);
    EXPECT_EQ(f.value("COLUMNA17"), e.col17);
    EXPECT_EQ(f.value("PIEDEPAGINA"), e.pie == QLatin1String("NULL") ? QString() : e.pie);
    EXPECT_EQ(f.value("IDARTICULO"), "") << "the article code is only in COLUMNA1";
  }
  // What the row leaves out is not written: the foot of a measure-trade row stays NULL.
  for (size_t k = 0; k < c.filas.size(); ++k) {
    if (c.filas[k].pie != QLatin1String("NULL")) continue;
    EXPECT_EQ(qxtest::CuentaDe(*base, "SELECT COUNT(*) FROM AUX_MV_CPTE WHERE TIPO = 'IN' AND PieDePagina IS NULL"),
              static_cast<long>(c.filas.size()));
    break;
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

std::string NombreCaso(const ::testing::TestParamInfo<std::tuple<Motor, Caso>>& info) {
  return std::string(std::get<1>(info.param).nombre) + "_" + qxtest::NombreMotor(std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Casos, FilasArticulos, ::testing::Combine(qxtest::kMotores, ::testing::ValuesIn(Casos())),
                         NombreCaso);

}  // namespace
