// The order invoicing of the two client firms with no window, on the demo company and both
// engines (schema/demo/firmas_tareas.sql): each run reads the order of the voucher's header, has
// it loaded again for each voucher it builds (here by the stored-voucher loader, as the window
// loads it), adjusts its article rows by the firm's rules and presses the save for each voucher
// with a quantity left. The save is the window's: nothing is stored here, so a later pass finds
// the whole order pending again. Each save is seen as the article rows stood then ("code quantity
// rate exempt equivalent") with the run's mark.
#include <gmock/gmock.h>

#include "voucher/engine/FiltroLineas.h"
#include "voucher/load/CargaSinVentana.h"
#include "voucher/save/ComprobanteDePrueba.h"

namespace {

namespace A = ColArticulos;

// The window's part of a firm's run, scripted: the order loaded by the stored-voucher loader,
// each save seen, each step named.
class VentanaFirma : public qxtest::VentanaGuionada {
 public:
  VentanaFirma(voucher::ComprobanteEnCurso& c, voucher::ClsCmnCptes& cmn) : VentanaGuionada(c), c_(c), cmn_(cmn) {}
  QString TipoOrigenMostrado() override { return QStringLiteral(" NP "); }
  void CargaPedidoFirma(const QString& tipo, const QString& clave, const QString& destino) override {
    pasos << QStringLiteral("carga ") + tipo + QLatin1Char(' ') + clave + QStringLiteral(" for ") + destino;
    qxtest::MedidaFija medida;
    cmn_.InicializaGrids(&c_.Tareas, &c_.Articulos, &c_.OtrosConceptos, nullptr, nullptr, nullptr, medida, QStringLiteral("FC"),
                         nullptr);
    std::int16_t reparto = 0;
    QString letra = QStringLiteral("A");
    cmn_.AsignarDatosComprobante(tipo, clave, QStringLiteral("0"), c_.Tareas, c_.Articulos, c_.OtrosConceptos, false, nullptr,
                                 false, QString(), reparto, false, voucher::FiltroLineas(), QStringLiteral("FC"), letra, false,
                                 voucher::FiltroLineas());
  }
  void GrabaComprobante() override {
    QStringList filas;
    const ui::FlexGrid& g = c_.Articulos;
    for (int f = 1; f < g.Rows(); ++f) {
      const QString codigo = g.TextMatrix(f, A::Codigo).trimmed();
      if (codigo.isEmpty()) continue;
      filas << codigo + QLatin1Char(' ') + g.TextMatrix(f, A::Cantidad).trimmed() + QLatin1Char(' ') +
                   g.TextMatrix(f, A::IVA).trimmed() + QLatin1Char(' ') + g.TextMatrix(f, A::AuxEsExento).trimmed() +
                   QLatin1Char(' ') + g.TextMatrix(f, A::CantEquiv).trimmed();
    }
    pasos << QStringLiteral("save") + (c_.Entrega.GrabacionPorPedido ? QStringLiteral(" marked") : QString());
    grabados << filas.join(QStringLiteral(" | "));
    c_.Comando.TotalesAceptados = totalesAceptados;
  }
  void SeleccionaTipo(const QString& tc, bool bloquea) override {
    pasos << QStringLiteral("type ") + tc + (bloquea ? QStringLiteral(" locked") : QString());
  }
  void RevisaCambiosDePrecios() override { pasos << QStringLiteral("prices"); }
  void LimpiaTotal() override { pasos << QStringLiteral("total cleared"); }
  void InicializaComprobante() override { pasos << QStringLiteral("initialised"); }

  QStringList pasos, grabados;
  bool totalesAceptados = true;

 private:
  voucher::ComprobanteEnCurso& c_;
  voucher::ClsCmnCptes& cmn_;
};

// The session started as the program starts it (the save's fixture without a window,
// tests/voucher/save/ComprobanteDePrueba.h: the loader's master-data services registered).
class FacturacionPedidos : public qxtest::GrabacionSinVentana, public ::testing::WithParamInterface<qxtest::Motor> {
 protected:
  qxtest::Motor motor() const override { return GetParam(); }
  // The order `numero` of point of sale 0009 in the header, with the customer and sale condition 1.
  void Pedido(const char* cuenta, const char* numero) {
    firma.encabezado = {{QStringLiteral("AP_SUCURSAL"), QStringLiteral("0009")},
                        {QStringLiteral("AP_NUMERO"), QString::fromLatin1(numero)},
                        {QStringLiteral("AP_LETRA"), QStringLiteral("X")},
                        {QStringLiteral("CUENTA"), QString::fromLatin1(cuenta)},
                        {QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("1")}};
  }
  void Configura(const char* clave, const char* valor) {
    qxtest::PoneConfiguracion(*base, clave, valor);
    ModGlobal::CfgCacheInvalidar(QString::fromLatin1(clave), QStringLiteral("DATOS"));
  }
  voucher::ComprobanteEnCurso cpte;
  voucher::ClsCmnCptes cmn;
  VentanaFirma firma{cpte, cmn};
  voucher::MotorCarga corrida{cpte, firma};
};

struct CasoFirma {
  const char* nombre;
  bool kelto;
  const char* cuenta;
  const char* numero;
  const char* forzado;
  const char* porcentaje;  // CondicionVtaKelto_1
  bool acepta;             // the totals of each save accepted
  QStringList pasos, grabados;
};

TEST_P(FacturacionPedidos, EachFirmsRunLoadsAdjustsAndSavesItsVouchers) {
  const QString k = QStringLiteral("carga NP 000900000141X for ");
  const CasoFirma casos[] = {
      {"Kelto at 60 %: an invoice of 60 % of each line, then a proforma of what is pending", true, "3141", "00000141", "", "60",
       true,
       {k + "eFC", "save marked", "total cleared", k + "FP", "save marked", "initialised"},
       {"6 6 21 0 6 | 9 1,8 21 0 1,8", "6 10 21 0 10 | 9 3 21 0 3"}},
      {"Kelto stops when the invoice's totals are refused", true, "3141", "00000141", "", "60", false,
       {k + "eFC", "save marked"},
       {"6 6 21 0 6 | 9 1,8 21 0 1,8"}},
      {"Kelto without a percentage for the sale condition loads nothing", true, "3141", "00000141", "", "", true, {}, {}},
      {"Kelto with a proforma forced: the whole order", true, "3141", "00000141", "FP", "", true,
       {k + "eFC", "save marked", "total cleared", k + "FP", "save marked", "initialised"},
       {"6 10 21 0 10 | 9 3 21 0 3", "6 10 21 0 10 | 9 3 21 0 3"}},
      {"Kelto with any other type forced does nothing", true, "3141", "00000141", "NC", "60", true, {}, {}},
      {"Morvel, classification 2: split by presentation", false, "3142", "00000142", "", "", true,
       {"carga NP 000900000142X for eFC", "save marked", "total cleared", "carga NP 000900000142X for FP", "save marked",
        "initialised"},
       {"6 2 21 0 2 | 9 2 21 0 2 | 4 0 21 0 0", "6 0 21 0 0 | 9 5 0 1 5 | 4 3 0 1 3"}},
      {"Morvel, classification 4: one proforma, the type box locked on it", false, "3143", "00000143", "", "", true,
       {"type FP", "carga NP 000900000143X for FP", "save marked", "initialised", "type FP locked"},
       {"6 4 10,5 0 4"}},
      {"Morvel, classification 3: an invoice the operator completes", false, "3144", "00000144", "", "", true,
       {"type eFC locked"}, {}},
      {"Morvel with an invoice forced", false, "3142", "00000142", "FC", "", true,
       {"carga NP 000900000142X for eFC", "save marked", "initialised"},
       {"6 2 21 0 2 | 9 5 21 0 5 | 4 3 21 0 3"}},
  };
  for (const CasoFirma& c : casos) {
    SCOPED_TRACE(c.nombre);
    Configura("CondicionVtaKelto_1", c.porcentaje);
    Pedido(c.cuenta, c.numero);
    firma.pasos.clear();
    firma.grabados.clear();
    firma.totalesAceptados = c.acepta;
    cpte.Comprobante.ErrorValidacion = false;
    const QString forzado = QString::fromLatin1(c.forzado);
    if (c.kelto) {
      corrida.Kelto_AnalizaComprobante(forzado);
    } else {
      corrida.Morvel_AnalizaComprobante(forzado);
    }
    EXPECT_EQ(firma.pasos, c.pasos) << Mensajes();
    EXPECT_EQ(firma.grabados, c.grabados);
    EXPECT_FALSE(cpte.Entrega.GrabacionPorPedido) << "the mark cleared on every way out";
  }
}

TEST_P(FacturacionPedidos, TheCustomersClassification) {
  const std::pair<const char*, const char*> clases[] = {{"3142", "2"}, {"3143", "4"}, {"3144", "3"}, {"3141", ""}};
  for (const auto& [cuenta, clasificacion] : clases) {
    Pedido(cuenta, "00000141");
    EXPECT_EQ(corrida.ClasificacionCliente(), QString::fromLatin1(clasificacion)) << cuenta;
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, FacturacionPedidos, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
