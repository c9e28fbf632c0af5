// The line calculation with no window, on the demo company and both engines: a voucher value with
// its grids laid out for an invoice, its header fields and the window's answers scripted (the
// exemption boxes, the letter box, the labels, the total shown, the scale label's box). The
// article row priced by the customer's letter and the total it shows, a row in another unit
// without an equivalence, the list price and its tiers, a scale label's quantity, the
// maximum-discount check, the concept rows re-priced, the rows of an article made one.
#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/util/Valores.h"
#include "session/Empresa.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/PuertosMotor.h"
#include "support/Puesto.h"
#include "support/VentanaVentas.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/CalculoLinea.h"

namespace {

namespace A = ColArticulos;
namespace O = ColConceptos;
using voucher::VentanaCalculoLinea;

// The voucher being entered with its header fields, the type and the engines, without a window.
class ComprobanteGuionado : public voucher::VentanaComprobante {
 public:
  QString TextoCampo(const QString& dataField) const override { return encabezado.value(dataField.toUpper()); }
  void PoneCampo(const QString& dataField, const QString& texto) override { encabezado.insert(dataField.toUpper(), texto); }
  void ValidaCampo(const QString&) override {}
  voucher::clsTotales& Totales() override { return totales; }
  voucher::ClsCmnCptes& gCmnCpte() override { return cmn; }
  QString FNTC() override { return tipo; }
  void DetalleAplicacion() override {}
  void Inicializa() override {}
  void CargaAnchoColumnas() override {}
  void HabilitaGrabar(bool) override {}
  voucher::DatosComprobante DatosParaGrabar() override { return {}; }
  void ActualizarDatos() override {}
  void ObtieneBorrador(ui::FlexGrid&) override {}
  void BotonCargaCpte(int) override {}
  bool ClaveAutorizacion(const QString&, const QString&) override { return false; }
  QString TextoTipoComprobante() const override { return textoTipo; }

  QHash<QString, QString> encabezado;
  QString tipo = QStringLiteral("FC");
  QString textoTipo = QStringLiteral("Factura                       FC   ");
  voucher::clsTotales totales;
  voucher::ClsCmnCptes cmn;
};

// The window's answers, scripted; the totals shown and the label's quantities are kept.
class RespuestasGuionadas : public VentanaCalculoLinea {
 public:
  Qt::CheckState EstadoExentos(Exentos casilla) const override { return exentos.value(static_cast<int>(casilla)); }
  QString TextoDescuentoGeneral() const override { return descuento; }
  QString TextoTipo() const override { return tipoEtiqueta; }
  void PoneCantidadEtiqueta(const QString& texto) override { etiqueta << texto; }
  QString LetraEfectiva(const QString& letra) override { return letraC ? QStringLiteral("C") : letra; }
  void MuestraTotal(const QString& texto, bool enEtiqueta) override { totales.emplace_back(texto, enEtiqueta); }
  void PoneTextoEditor(QObject*, const QString& texto) override { editor << texto; }

  QHash<int, Qt::CheckState> exentos;
  QString descuento, tipoEtiqueta = QStringLiteral("FC");
  bool letraC = false;
  QStringList etiqueta, editor;
  std::vector<std::pair<QString, bool>> totales;
};

class CalculoSinVentana : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(creada, GetParam(), d);
    base = std::move(creada);
    qxtest::AbreSesionVentas(*base);
    qxtest::MedidaFija medida;
    cpte.cmn.InicializaGrids(cpte.MSFlexGrid1, cpte.MSFlexGrid2, cpte.MSFlexGrid3, nullptr, nullptr, nullptr, medida,
                             QStringLiteral("FC"), nullptr);
    // The voucher as the window's initialisation leaves it for an invoice.
    session::EstadoModGlobal& e = ModGlobal::Estado();
    QString razon, cuit, desde, iibb, condicion, pdv, domicilio;
    ModGlobal::DatosEmpresaUnidadNegocio(e.UnidadNegocioActual, razon, cuit, desde, iibb, condicion, pdv, domicilio);
    cpte.Comprobante.CondIvaEmpresa = e.CondicionIvaEmpresa;
    cpte.Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    cpte.totales.mUnegocio = e.UnidadNegocioActual;
    cpte.totales.Inicializa();
    cpte.totales.mTc = QStringLiteral("FC");
    cpte.totales.VerAlicIVA();
    cpte.Comprobante.MonedaCpte = QStringLiteral("1");
    cpte.Inicio.PreciosFinales = false;
    cpte.Inicio.AlicIvaGeneral = 21;
    cpte.PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    cpte.PoneCampo(QStringLiteral("ClasePr"), QStringLiteral("1"));
    cpte.PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    if (G().Cols() < A::kColumnas) G().SetCols(A::kColumnas);
    G().SetRows(2);
    G().SetRow(1);
  }
  void TearDown() override {
    ModGlobal::Estado().Reset();
    base.reset();
  }

  ui::FlexGrid& G() { return *cpte.MSFlexGrid2; }
  // A row as the article branch leaves it: code, base unit, quantity, price, rate, exempt flag.
  void Fila(int fila, const QString& codigo, const QString& importe, const QString& cantidad = QStringLiteral("1")) {
    if (G().Rows() <= fila) G().SetRows(fila + 1);
    G().SetTextMatrix(fila, A::Codigo, codigo);
    G().SetTextMatrix(fila, A::UD, QStringLiteral("1"));
    G().SetTextMatrix(fila, A::AuxIdUnidadBase, QStringLiteral("1"));
    G().SetTextMatrix(fila, A::Cantidad, cantidad);
    G().SetTextMatrix(fila, A::Importe, importe);
    G().SetTextMatrix(fila, A::IVA, QStringLiteral("21"));
    G().SetTextMatrix(fila, A::AuxEsExento, QStringLiteral("0"));
  }
  double N(int fila, int col) { return util::TextoANumero(G().TextMatrix(fila, col)); }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  ComprobanteGuionado cpte;
  RespuestasGuionadas ventana;
  voucher::CalculoLinea calculo{cpte, ventana};
};

TEST_P(CalculoSinVentana, TheRowIsPricedByTheCustomersLetterAndTheTotalIsShown) {
  struct Caso {
    const char* condicion;
    bool letraC;
    double sinIva, conIva, total;
  } casos[] = {
      {"1", false, 100, 121, 242},     // registered customer: the typed price carries no VAT
      {"4", false, 82.6446, 100, 200},  // final consumer: the typed price includes it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.condicion);
    cpte.PoneCampo(QStringLiteral("CONDICIONIVA"), QString::fromLatin1(c.condicion));
    ventana.totales.clear();
    Fila(1, QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("2"));
    calculo.CalculaLineaArticulo(false);
    EXPECT_NEAR(N(1, A::AuxPrecioSinIVA), c.sinIva, 0.0001);
    EXPECT_NEAR(N(1, A::AuxPrecioConIVA), c.conIva, 0.0001);
    EXPECT_EQ(G().TextMatrix(1, A::AuxTipoCoeficiente), QStringLiteral("*"));
    ASSERT_EQ(ventana.totales.size(), 1u);
    EXPECT_NEAR(util::TextoANumero(ventana.totales[0].first), c.total, 0.01);
    EXPECT_TRUE(ventana.totales[0].second) << "the whole total goes to the label too";
  }
  // While the total waits for the end of a walk, nothing is shown.
  ventana.totales.clear();
  cpte.Comprobante.TotalAlFinal = true;
  calculo.RefrescaTotalComprobante();
  EXPECT_TRUE(ventana.totales.empty());
}

TEST_P(CalculoSinVentana, ARowInAUnitWithoutEquivalenceIsRefusedWithTheMessage) {
  Fila(1, QStringLiteral("1"), QStringLiteral("100"));
  G().SetTextMatrix(1, A::UD, QStringLiteral("NOEXISTE"));
  calculo.CalculaLineaArticulo(false);
  EXPECT_TRUE(cpte.Comprobante.ErrorValidacion);
  EXPECT_EQ(G().TextMatrix(1, A::AuxCoeficiente), QStringLiteral("1"));
  EXPECT_TRUE(puesto.operador.Mensajes().contains(
      QStringLiteral("La Unidad Informada no Tiene Equivalencias con la unidad Base")))
      << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(ventana.totales.empty());
}

TEST_P(CalculoSinVentana, TheListPriceFollowsTheQuantityTiersAndALabelGivesTheQuantity) {
  // Article 1 in list 1: class 1 at 100, class 2 at 95; the second tier from 5 units at class 2.
  cpte.PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("4"));
  for (const auto& [cantidad, precio] : {std::pair{"5", 100.0}, std::pair{"6", 95.0}}) {
    SCOPED_TRACE(cantidad);
    Fila(1, QStringLiteral("1"), QString(), QString::fromLatin1(cantidad));
    vb::Currency especial, conIva, sinIva, cal;
    bool listaConIva = false;
    double q = 0;
    calculo.VerPrecioEsp(especial, QStringLiteral("   1"), QStringLiteral("1"), listaConIva, conIva, sinIva, cal, q, 1,
                         0, vb::Currency(), QStringLiteral("5"), QStringLiteral("2"), nullptr);
    EXPECT_NEAR(sinIva.ToDouble(), precio, 1e-9);
  }
  // A scale label's weight goes into the quantity box and the quantity cell; 0 changes nothing.
  calculo.EspecialPDV(0);
  calculo.EspecialPDV(1.25);
  EXPECT_EQ(ventana.etiqueta, QStringList{QStringLiteral("1,25")});
  EXPECT_DOUBLE_EQ(N(1, A::Cantidad), 1.25);
}

TEST_P(CalculoSinVentana, ADiscountAboveTheMaximumIsRefusedUnlessApproved) {
  ModGlobal::Estado().DtoMaximo = vb::Currency(10);
  Fila(1, QStringLiteral("1"), QStringLiteral("89.90"));
  G().SetTextMatrix(1, A::AuxPrecioOld, QStringLiteral("100"));
  G().SetTextMatrix(1, A::AuxPrecioSinIVA, QStringLiteral("89.90"));
  QString mensaje;
  calculo.AnalizaPrecioForzado(mensaje);
  EXPECT_TRUE(mensaje.startsWith(QStringLiteral("Articulo: 1 No se puede ingresar un descuento mayor al 10 %")))
      << mensaje.toStdString();
  calculo.DescuentoAutorizado = true;
  calculo.AnalizaPrecioForzado(mensaje);
  EXPECT_TRUE(mensaje.isEmpty());
}

TEST_P(CalculoSinVentana, TheConceptRowsTakeTheirVatByTheLetterAndTheBoxOfExemptOthers) {
  ui::FlexGrid& g = *cpte.MSFlexGrid3;
  g.SetRows(3);
  g.SetTextMatrix(1, O::ImporteSinIVA, QStringLiteral("100"));
  g.SetTextMatrix(2, O::ImporteSinIVA, QStringLiteral("50"));
  g.SetTextMatrix(2, O::AuxEsExento, QStringLiteral("-1"));
  // A final consumer (letter B): the amount shown with VAT; letter A: the amount without it.
  calculo.TotalizarDetalleOtrosConceptos(QStringLiteral("1"), QStringLiteral("4"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(g.TextMatrix(1, O::Importe)), 121);
  EXPECT_DOUBLE_EQ(util::TextoANumero(g.TextMatrix(2, O::Importe)), 50) << "an exempt row keeps its amount";
  EXPECT_EQ(ventana.totales.size(), 1u);
  calculo.TotalizarDetalleOtrosConceptos(QStringLiteral("1"), QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(g.TextMatrix(1, O::Importe)), 100);
  // With the box of exempt others ticked no row changes; the total is still shown.
  ventana.exentos.insert(static_cast<int>(VentanaCalculoLinea::Exentos::Otros), Qt::Checked);
  calculo.TotalizarDetalleOtrosConceptos(QStringLiteral("1"), QStringLiteral("4"));
  EXPECT_DOUBLE_EQ(util::TextoANumero(g.TextMatrix(1, O::Importe)), 100);
  EXPECT_EQ(ventana.totales.size(), 3u);
}

TEST_P(CalculoSinVentana, ARepeatedArticleTakesTheUnitDataOfItsFirstRow) {
  Fila(1, QStringLiteral("MAD1"), QStringLiteral("10"));
  G().SetTextMatrix(1, A::AuxCoeficiente, QStringLiteral("2.5"));
  G().SetTextMatrix(1, A::UDP, QStringLiteral("M2"));
  Fila(2, QStringLiteral("OTRO"), QStringLiteral("7"));
  Fila(3, QStringLiteral("MAD1"), QStringLiteral("0"));
  calculo.UnificaLineaRepetida(QStringLiteral("MAD1"), 3);
  EXPECT_EQ(G().TextMatrix(3, A::AuxCoeficiente), QStringLiteral("2.5"));
  EXPECT_EQ(G().TextMatrix(3, A::UDP), QStringLiteral("M2"));
  EXPECT_EQ(G().TextMatrix(3, A::Importe), QStringLiteral("10"));
  calculo.UnificaLineaRepetida(QStringLiteral("OTRO"), 2);
  EXPECT_EQ(G().TextMatrix(2, A::Importe), QStringLiteral("7")) << "no other row of the article: nothing changes";
}

INSTANTIATE_TEST_SUITE_P(Motores, CalculoSinVentana, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
