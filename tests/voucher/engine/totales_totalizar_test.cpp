// The voucher totals: rate slots, perceptions, the results of computing only, and the exchange
// with the (recording) totals dialog.
#include "voucher/engine/Totales.h"

using namespace totalestest;
namespace CA = ColArticulos;
namespace CC = ColConceptos;
using P = voucher::PropTotales;

namespace {

// Article lines: (price before VAT, quantity, rate), shown price = price before VAT.
std::unique_ptr<ui::FlexGrid> Articulos(std::initializer_list<std::tuple<const char*, const char*, const char*>> lineas) {
  auto g = Grilla(CA::kColumnas, static_cast<int>(lineas.size()));
  int f = 1;
  for (const auto& [precio, cantidad, tasa] : lineas) {
    g->SetTextMatrix(f, CA::Codigo, QString::number(f));
    g->SetTextMatrix(f, CA::AuxPrecioSinIVA, precio);
    g->SetTextMatrix(f, CA::Importe, precio);
    g->SetTextMatrix(f, CA::Cantidad, cantidad);
    g->SetTextMatrix(f, CA::IVA, tasa);
    ++f;
  }
  return g;
}

class Totalizar : public SinBase {};

TEST_F(Totalizar, SoloCalculoReparteLasTasasYRedondeaElTotal) {
  voucher::clsTotales totales;
  totales.gAlicIVA = 21;
  auto g = Articulos({{"100,1234", "1", "10.5"}, {"200", "1", "21"}, {"50", "1", "10.5"}});
  voucher::ArgumentosTotalizar a;
  a.SoloTotalizar = true;
  totales.Totalizar(nullptr, g.get(), nullptr, "1", "A", a);
  // 350.1234 + 10.5130 (10.5 % of 100.1234, rounded) + 42 + 5.25
  EXPECT_EQ(totales.mNetoGravado, M("350.1234"));
  EXPECT_EQ(totales.mTotal, M("407.89"));
  EXPECT_EQ(totales.mTotalDebitos, totales.mTotal);
  EXPECT_EQ(totales.mAlicIVA, "10,50");
  EXPECT_EQ(totales.mImporteIVAInsumos, M("57.763"));
  EXPECT_EQ(totales.mTotalBL, M("3"));  // without a BL unit: the quantities
  EXPECT_FALSE(totales.Aceptar);
}

TEST_F(Totalizar, LasRanurasDeTasaEnElDialogo) {
  qxtest::RegistraDialogoFalso registro([](qxtest::DialogoTotalesFalso& d) { d.aceptar = false; });
  voucher::clsTotales totales;
  totales.gAlicIVA = 21;
  auto g = Articulos({{"100", "1", "10.5"}, {"200", "1", "21"}, {"50", "1", "10.5"}, {"10", "1", "27"},
                      {"10", "1", "2.5"}});
  totales.Totalizar(nullptr, g.get(), nullptr, "1", "A");
  qxtest::DialogoTotalesFalso& d = registro.Ultimo();
  EXPECT_EQ(d[P::pAlicIVA].AsString(), "10,50");
  EXPECT_EQ(d[P::pAlicIVA2].AsString(), "21,00");
  EXPECT_EQ(d[P::pAlicIVA3].AsString(), "27,00");
  EXPECT_EQ(util::TextoAImporte(d[P::pNetoGravado1]), M("150"));
  EXPECT_EQ(util::TextoAImporte(d[P::pImporteIVA]), M("15.75"));
  EXPECT_EQ(util::TextoAImporte(d[P::pNetoGravado2]), M("200"));
  EXPECT_EQ(util::TextoAImporte(d[P::pNetoGravado3]), M("10"));
  // The fourth rate counts in the totals only.
  EXPECT_EQ(util::TextoAImporte(d[P::pNetoGravado]), M("370"));
}

TEST_F(Totalizar, AjusteDelPrecioConIvaEnLetraB) {
  voucher::clsTotales totales;
  totales.gAlicIVA = 21;
  auto g = Articulos({{"82,64", "10", "21"}});
  g->SetTextMatrix(1, CA::Importe, "100");
  voucher::ArgumentosTotalizar a;
  a.SoloTotalizar = true;
  totales.Totalizar(nullptr, g.get(), nullptr, "1", "B", a);
  EXPECT_EQ(totales.mNetoGravado, M("826.4463"));
  EXPECT_EQ(totales.mTotal, M("1000"));
  EXPECT_EQ(totales.mImporteIVAInsumos, M("173.544"));
}

TEST_F(Totalizar, OtrosConceptosPercepcionesYRecargo) {
  voucher::clsTotales totales;
  totales.gAlicIVA = 21;
  auto g = Grilla(CC::kColumnas, 3);
  g->SetTextMatrix(1, CC::Detalle, "FLETE");
  g->SetTextMatrix(1, CC::ImporteSinIVA, "100");
  g->SetTextMatrix(2, CC::Detalle, "PERC IIBB");
  g->SetTextMatrix(2, CC::ImporteSinIVA, "7");
  g->SetTextMatrix(2, CC::TipoOrigen, "RB");
  g->SetTextMatrix(3, CC::Detalle, "SIN IVA");
  g->SetTextMatrix(3, CC::ImporteSinIVA, "10");
  g->SetTextMatrix(3, CC::AuxEsExento, "-1");
  voucher::ArgumentosTotalizar a;
  a.SoloTotalizar = true;
  totales.Totalizar(nullptr, nullptr, g.get(), "1", "A", a);
  EXPECT_EQ(totales.mNetoGravado, M("100"));
  EXPECT_EQ(totales.mNetoNoGravado, M("10"));
  EXPECT_EQ(totales.mTotal, M("138"));  // 100 + 21 + 10 + 7
  EXPECT_EQ(totales.mImporteIVAOtros, M("21"));
}

TEST_F(Totalizar, LasCuarentaYSeisEntradasEnSuOrden) {
  qxtest::RegistraDialogoFalso registro([](qxtest::DialogoTotalesFalso& d) { d.aceptar = false; });
  voucher::clsTotales totales;
  auto g = Articulos({{"100", "1", "21"}});
  totales.Totalizar(nullptr, g.get(), nullptr, "1", "A");
  const QStringList esperadas = {
      "pIdPercepIVA", "pIdPercepIB", "pesModificacion", "pTotalManual", "pParcial", "pImpuestoInterno",
      "pimpuestoITC", "pNetoGravado", "pNetoGravado1", "pNetoGravado2", "pNetoGravado3", "pNetoNoGravado",
      "pCondicionIVA", "pAlicIVA", "pAlicIVA2", "pAlicIVA3", "pImporteIVA", "pImporteIVARec", "pImporteIVA2",
      "pImporteIVA3", "pImporteFCAnticipo", "pDescuento", "pDescuento1", "pDescuento2", "pDescuento3",
      "pServiciosSinIVA", "pRepuestosSinIVA", "pOtrosSinIVA", "pNoHabilitarMediosDePago", "pEsProveedores",
      "pEsFacturaContado", "pTieneTasaIVADiferencial", "pImporteIvaServicios", "pNetoGravadoServicios",
      "pNetoNOGravadoServicios", "pImporteIvaInsumos", "pNetoGravadoInsumos", "pNetoNOGravadoInsumos",
      "pImporteIvaOtrosC", "pNetoGravadoOtrosC", "pNetoNOGravadoOtrosC", "pTotalCobrarComanda", "pCotizacion",
      "pPercepcionIVA", "pPercepcionIBrutos", "pTotalExacto"};
  ASSERT_EQ(esperadas.size(), 46);
  const qxtest::DialogoTotalesFalso& d = registro.Ultimo();
  // Before them: the letter flag and the customer's condition (read by the surcharge VAT).
  ASSERT_GE(d.asignados.size(), 2 + 46);
  EXPECT_EQ(d.asignados.mid(0, 2), (QStringList{"pEsComprobanteC", "pCondicionIVA"}));
  EXPECT_EQ(d.asignados.mid(2, 46), esperadas);
  EXPECT_EQ(d.asignados.mid(48), (QStringList{"pTotalCobrarComanda", "pTotal", "YaPaso", "TcCtrol", "pTipoCpte",
                                              "pModoPedido", "PEnControladorFiscal"}));
}

TEST_F(Totalizar, CancelarNoLeeNadaYLiberaElDialogo) {
  qxtest::RegistraDialogoFalso registro([](qxtest::DialogoTotalesFalso& d) {
    d.aceptar = false;
    d.Asigna(P::pCargoMediosDePago, true);
    d.Asigna(P::pImporteDescuento, M("99"));
  });
  voucher::clsTotales totales;
  totales.mImporteDescuento = M("5");
  auto g = Articulos({{"100", "1", "21"}});
  totales.Totalizar(nullptr, g.get(), nullptr, "1", "A");
  EXPECT_FALSE(totales.Aceptar);
  EXPECT_FALSE(totales.mTienePagos);
  EXPECT_EQ(totales.mImporteDescuento, M("5"));
  EXPECT_EQ(totales.mTotal, M("121"));  // the total before perceptions of the blocks
  EXPECT_FALSE(totales.HayFrmMvVTotales());
  EXPECT_EQ(registro.Ultimo().llamadas, (QStringList{"Show", "Hide", "Unload"}));
}

TEST_F(Totalizar, AceptarConMediosDePagoGuardaElDialogoOculto) {
  for (bool pagos : {true, false}) {
    qxtest::RegistraDialogoFalso registro([pagos](qxtest::DialogoTotalesFalso& d) {
      d.alMostrar = [pagos](qxtest::DialogoTotalesFalso& x) {
        x.Asigna(P::pCargoMediosDePago, pagos);
        x.Asigna(P::pTotal, M("121"));
        x.Caja(voucher::CajaTotal::TxtTot_Cobrado).SetText("121,00");
        x.chkNoPasarACosto = 2;
      };
    });
    voucher::clsTotales totales;
    auto g = Articulos({{"100", "1", "21"}});
    totales.Totalizar(nullptr, g.get(), nullptr, "1", "A");
    EXPECT_TRUE(totales.Aceptar);
    EXPECT_EQ(totales.mTienePagos, pagos);
    EXPECT_EQ(totales.HayFrmMvVTotales(), pagos);
    EXPECT_EQ(totales.mTotalCobrado, M("121"));
    EXPECT_EQ(totales.mTotalDescuentos, M("0"));
    EXPECT_EQ(registro.Ultimo().Caja(voucher::CajaTotal::TxtTot_Descuentos).Text(), "0");
    EXPECT_TRUE(totales.mNoTrasladarDtoACosto);  // grey counts as ticked
    if (pagos) {
      EXPECT_EQ(registro.Ultimo().llamadas, (QStringList{"Show", "Hide"}));
    }
  }
}

TEST_F(Totalizar, LetraBPasaElParcialConCuatroDecimales) {
  for (const char* letra : {"B", "b", " B", "A"}) {
    qxtest::RegistraDialogoFalso registro([](qxtest::DialogoTotalesFalso& d) { d.aceptar = false; });
    voucher::clsTotales totales;
    auto g = Articulos({{"826,4463", "1", "21"}});
    totales.Totalizar(nullptr, g.get(), nullptr, "1", letra);
    const bool cuatro = QString(letra).compare("B", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(util::TextoAImporte(registro.Ultimo()[P::pParcial]), cuatro ? M("826.4463") : M("826.45")) << letra;
    EXPECT_EQ(util::TextoAImporte(registro.Ultimo()[P::pRepuestosSinIVA]), M("826.45")) << letra;
  }
}

TEST_F(Totalizar, VentanaYaVisibleSeOcultaYSeMuestraOtraVez) {
  qxtest::RegistraDialogoFalso registro([](qxtest::DialogoTotalesFalso& d) {
    d.erroresAlMostrar = {voucher::kErrVentanaYaVisible};
    d.aceptar = false;
  });
  voucher::clsTotales totales;
  auto g = Articulos({{"100", "1", "21"}});
  totales.Totalizar(nullptr, g.get(), nullptr, "1", "A");
  EXPECT_EQ(registro.Ultimo().llamadas, (QStringList{"Show", "Hide", "Show", "Hide", "Unload"}));
}

TEST_F(Totalizar, RecargoDeTarjetaDentroDeLaEsperaDelDialogo) {
  // The acceptance runs the card re-total while the dialog is open: it shares the dialog and
  // keeps it (payment means were entered); the outer call then reads back once more.
  voucher::clsTotales totales;
  auto g = Articulos({{"100", "1", "21"}});
  qxtest::RegistraDialogoFalso registro([&](qxtest::DialogoTotalesFalso& d) {
    d.Asigna(P::pCargoMediosDePago, true);
    d.alMostrar = [&](qxtest::DialogoTotalesFalso&) {
      g->SetTextMatrix(1, CA::AuxPrecioSinIVA, "110");
      g->SetTextMatrix(1, CA::Importe, "110");
      voucher::ArgumentosTotalizar a;
      a.TotalizaTarjeta = true;
      totales.Totalizar(nullptr, g.get(), nullptr, "1", "A", a);
    };
  });
  totales.Totalizar(nullptr, g.get(), nullptr, "1", "A");
  EXPECT_EQ(registro.hechos.size(), 1u);
  EXPECT_TRUE(totales.HayFrmMvVTotales());
  EXPECT_EQ(totales.mTotalCobrarComanda, M("133.1"));
  EXPECT_TRUE(totales.Aceptar);
}

class Percepciones : public ConBase {};

TEST_P(Percepciones, IngresosBrutosConAlicuotaDelClienteYMinimo) {
  QX_ABRIR((QStringList{FilaCfg("AGENTEDERETENCION", "SI"),
                        "INSERT INTO V_Ta_Percepcion (IdPercepcion, Descripcion, Percepcion, MinimoNoImponible, "
                        "CIVA_Excluir3) VALUES ('   7', 'IIBB', 3, 500, '0')"}));
  ModGlobal::Estado().AlicuotaPercepcionIIBB = "1,75";
  struct Caso {
    const char* neto;
    const char* total;  // net, 21 % of VAT and the perception
    const char* porcentaje;
  };
  // Minimum 500, strictly greater: 500 itself takes none.
  const Caso casos[] = {{"2000", "2455", "1.75"}, {"400", "484", "0"}, {"500", "605", "0"}};
  for (const Caso& c : casos) {
    voucher::clsTotales totales;
    auto g = Articulos({{c.neto, "1", "21"}});
    voucher::ArgumentosTotalizar a;
    a.SoloTotalizar = true;
    a.IDPercIB = "7";
    totales.Totalizar(nullptr, g.get(), nullptr, "1", "A", a);
    EXPECT_EQ(totales.mTotal, M(c.total)) << c.neto;
    EXPECT_EQ(totales.mPorcentajeRetIB, M(c.porcentaje)) << c.neto;
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, Percepciones, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
