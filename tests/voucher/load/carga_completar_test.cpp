// The completion of a voucher loaded from a source with no window, on the demo company and both
// engines: the source's header row opened as the acceptance opens it, the lines standing in the
// grid as the copy leaves them, then the completion: the progress certificate's quantities, the
// letter the customer's VAT condition admits, the due date and the concept, the number fields of
// each start mode, the source's type, the exemptions, the local currency of a converted budget,
// the delivery taken over; and the price review of the loaded lines with its guards. What only
// the window does (the header copy, the boxes, the numbering, the totals) is asked of it.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/form/OrigenAceptado.h"
#include "voucher/load/CargaSinVentana.h"

namespace {

namespace Col = ::ColArticulos;

const QString kPregunta = QStringLiteral(
    "Se detectaron diferencias de precios (entre la fecha de carga del comprobante y la fecha actual); en los siguientes "
    "articulos");

class CompletarSinVentana : public qxtest::CargaSinVentana {
 protected:
  void SetUp() override {
    CargaSinVentana::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A message that only informs is taken as shown, as the window's tests take it.
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    ventana.guardaCampos = true;
    cpte.Inicio.TablasCuenta[0] = QStringLiteral("V");
  }
  void TearDown() override {
    for (const QString& e : puesto.operador.Errores()) ADD_FAILURE() << e.toStdString();
    CargaSinVentana::TearDown();
  }
  using CargaSinVentana::Lineas;
  // Article lines as the copy leaves them: code, quantity, the price before VAT and VAT 21.
  void Lineas(std::initializer_list<std::array<const char*, 3>> lineas) {
    for (const auto& [codigo, cantidad, precio] : lineas) {
      const int fila = G2().Rows() - 1;
      G2().SetTextMatrix(fila, Col::Codigo, QString::fromLatin1(codigo));
      G2().SetTextMatrix(fila, Col::Cantidad, QString::fromLatin1(cantidad));
      G2().SetTextMatrix(fila, Col::AuxCantidadUD, QString::fromLatin1(cantidad));
      G2().SetTextMatrix(fila, Col::AuxPrecioSinIVA, QString::fromLatin1(precio));
      G2().SetTextMatrix(fila, Col::IVA, QStringLiteral("21"));
      G2().SetRows(fila + 2);
    }
  }
  QString Campo(const char* dataField) const { return ventana.encabezado.value(QString::fromLatin1(dataField).toUpper()); }
  void Pon(const char* dataField, const QString& texto) { ventana.encabezado.insert(QString::fromLatin1(dataField).toUpper(), texto); }
  // The question of the price review, or an empty text when none was asked.
  QString Pregunta() const {
    for (const auto& caja : puesto.operador.Mostradas()) {
      if (caja.prompt.startsWith(kPregunta)) return caja.prompt;
    }
    return QString();
  }
};

TEST_P(CompletarSinVentana, TheCertificatesQuantitiesReplaceTheLinesOnes) {
  Lineas({{"6", "10", "1000"}, {"9", "4", "1000"}, {"3", "1", "1000"}});
  const struct {
    const char* certificado;
    const char* cantidades[3];
  } casos[] = {
      // Certificate 1 moved 3 + 1 of article 6 and 1 of article 9; certificate 2 only 6 of
      // article 6; article 3 neither: its row stays, with 0.
      {"RM000900000041R   1", {"4", "1", "0"}},
      {"RM000900000041R   2", {"6", "0", "0"}},
      {"", {"6", "0", "0"}},  // no certificate: the quantities stay as they stand
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.certificado);
    cpte.Comprobante.CertificadoAvance = QString::fromLatin1(c.certificado);
    cpte.Comprobante.CargandoLineas = true;
    voucher::CargaPendiente carga = qxtest::OrigenAceptado("RM", "000900000041R");
    motor.CargaCompletar(carga);
    EXPECT_FALSE(cpte.Comprobante.CargandoLineas);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(Num(r, Col::Cantidad), util::TextoANumero(QString::fromLatin1(c.cantidades[r - 1]))) << "row " << r;
      EXPECT_EQ(Num(r, Col::AuxCantidadUD), util::TextoANumero(QString::fromLatin1(c.cantidades[r - 1]))) << "row " << r;
    }
  }
  EXPECT_EQ(Lineas(), (QStringList{"6", "9", "3"}));
}

TEST_P(CompletarSinVentana, TheHeaderTheDueDateTheConceptAndTheNumberFieldsOfEachMode) {
  Lineas({{"9", "2", "8000"}});
  const struct {
    const char* modo;
    bool modificacion;
    const char* vencimiento;
    QStringList numeros;  // the number fields written, in order
  } casos[] = {
      {"a new invoice", false, "", {"AP_SUCURSAL=0009", "AP_NUMERO=00000041", "AP_LETRA=X"}},
      {"the change of a stored order", true, "20/06/2026",
       {"SUCURSAL=0009", "NUMERO=00000041", "LETRA=X", "AP_SUCURSAL=", "AP_NUMERO=", "AP_LETRA="}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    cpte.Inicio.EsModificacionPedidos = c.modificacion;
    // The header as the window's copy of the source's header leaves it.
    Pon("CONCEPTO", QStringLiteral("PEDIDO TELEFONICO"));
    Pon("Fecha", QStringLiteral("12/06/2026"));
    Pon("Vencimiento", QString::fromLatin1(c.vencimiento));
    ventana.campos.clear();
    ventana.pasos.clear();
    voucher::CargaPendiente carga = qxtest::OrigenAceptado("NP", "000900000041X");
    motor.CargaCompletar(carga);
    // The reference follows the concept's trimmed text without a blank.
    QStringList campos;
    if (!*c.vencimiento) campos << QStringLiteral("Vencimiento=12/06/2026");
    campos << QStringLiteral("CONCEPTO=PEDIDO TELEFONICONP 000900000041X (12/06/2026)") << c.numeros;
    EXPECT_EQ(ventana.campos, campos);
    EXPECT_EQ(ventana.pasos, (QStringList{"CopiaEncabezado", "TipoOrigen=NP", "Exenciones=000", "HabilitaDetalle"}));
  }
}

TEST_P(CompletarSinVentana, TheLetterTheCustomersConditionAdmitsStays) {
  Lineas({{"9", "2", "8000"}});
  const struct {
    const char* condicion;
    const char* letra;
    bool exportacion;
    bool renumera;
  } casos[] = {
      {"1", "B", false, true}, {"1", "M", false, false}, {"4", "A", false, true}, {"4", "C", false, false},
      {"6", "A", false, false}, {"1", "B", true, false}, {" 5 ", "b", false, true}, {"3", " c", false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.condicion) + " " + c.letra + (c.exportacion ? " export" : ""));
    Pon("CONDICIONIVA", QString::fromLatin1(c.condicion));
    Pon("LETRA", QString::fromLatin1(c.letra));
    cpte.Comprobante.EsExportacionElectronica = c.exportacion;
    ventana.pasos.clear();
    voucher::CargaPendiente carga = qxtest::OrigenAceptado("NP", "000900000041X");
    motor.CargaCompletar(carga);
    EXPECT_EQ(ventana.pasos.contains(QStringLiteral("AsignaNumero")), c.renumera) << ventana.pasos.join(',').toStdString();
  }
}

TEST_P(CompletarSinVentana, TheExemptionsOfTheSourceAndAProformaMadeAnInvoice) {
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET EXENTOIVAARTICULOS = 1, EXENTOIVASERVICIOS = 0, EXENTOIVAOTROS = 1 "
                                "WHERE IDCOMPROBANTE = '000900000001X' AND TC IN ('FP', 'PR')"));
  const struct {
    const char* tc;
    const char* tipo;
    const char* exenciones;
  } casos[] = {{"PR", "FC", "Exenciones=101"}, {"FP", "FC", "Exenciones=000"}, {"FP", "NC", "Exenciones=101"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " into " + c.tipo);
    ventana.tipo = QLatin1String(c.tipo);
    ventana.pasos.clear();
    voucher::CargaPendiente carga = qxtest::OrigenAceptado(c.tc, "000900000001X");
    motor.CargaCompletar(carga);
    EXPECT_TRUE(ventana.pasos.contains(QLatin1String(c.exenciones))) << ventana.pasos.join(',').toStdString();
  }
  // A source without a header row: no exemptions, no header copy, the number fields all the same.
  ventana.pasos.clear();
  ventana.campos.clear();
  voucher::CargaPendiente sinFila = qxtest::OrigenAceptado("PR", "000900000099X");
  motor.CargaCompletar(sinFila);
  EXPECT_EQ(ventana.pasos, (QStringList{"TipoOrigen=PR", "HabilitaDetalle"}));
  EXPECT_EQ(ventana.campos, (QStringList{"AP_SUCURSAL=0009", "AP_NUMERO=00000099", "AP_LETRA=X"}));
}

TEST_P(CompletarSinVentana, AConvertedBudgetStaysInTheLocalCurrencyAndTheDeliveryIsTakenOver) {
  cpte.Comprobante.PideNroReparto = true;
  cpte.Comprobante.MonedaCpte = QStringLiteral("2");
  voucher::CargaPendiente carga = qxtest::OrigenAceptado("PR", "000900000001X");
  carga.MonedaConvertida = true;
  cpte.Cabecera.IdRepartoRM = 7;
  motor.CargaCompletar(carga);
  EXPECT_EQ(cpte.Comprobante.MonedaCpte, QStringLiteral("1"));
  EXPECT_EQ(cpte.Comprobante.CotizacionCpte, vb::Currency(1));
  EXPECT_FALSE(carga.MonedaConvertida);
  EXPECT_EQ(cpte.Cabecera.IdReparto, 7);
  EXPECT_EQ(ventana.pasos.mid(0, 3), (QStringList{"Reparto=7", "CopiaEncabezado", "MonedaLocal"}));
  // Without the delivery box the delivery is not touched; an invoice as source keeps its currency.
  cpte.Comprobante.PideNroReparto = false;
  cpte.Cabecera.IdReparto = 0;
  ventana.pasos.clear();
  voucher::CargaPendiente otra = qxtest::OrigenAceptado("RM", "000900000041R");
  otra.MonedaConvertida = true;
  cpte.Cabecera.IdRepartoRM = 9;
  motor.CargaCompletar(otra);
  EXPECT_EQ(cpte.Cabecera.IdReparto, 0);
  EXPECT_TRUE(otra.MonedaConvertida);
  EXPECT_FALSE(ventana.pasos.contains(QStringLiteral("Reparto=9")));
  EXPECT_FALSE(ventana.pasos.contains(QStringLiteral("MonedaLocal")));
}

// The price review: article 9 sold at 9500 then, at 9000 in list 1 now; article 6 at 6000.
class RevisionSinVentana : public CompletarSinVentana {
 protected:
  void SetUp() override {
    CompletarSinVentana::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    cpte.Inicio.RevalorizaRemitos = true;
    Pon("IDLISTA", QStringLiteral("   1"));
    Pon("CLASEPR", QStringLiteral("1"));
    Pon("Fecha", QStringLiteral("12/06/2026"));
    Pon("LETRA", QStringLiteral("A"));
    Pon("CONDICIONIVA", QStringLiteral("1"));
  }
};

TEST_P(RevisionSinVentana, ChangedPricesAreListedAndYesTotalsEveryLineAgainNoLeavesThem) {
  Lineas({{"9", "2", "9500"}, {"9", "2", "9000"}, {"6", "2", "6000,01"}});
  for (int respuesta : {ui::vbNo, ui::vbYes}) {
    SCOPED_TRACE(respuesta == ui::vbYes ? "Yes" : "No");
    puesto.operador.Limpiar();
    ventana.pasos.clear();
    puesto.operador.ResponderMsgBox(respuesta, kPregunta);
    motor.RevisaPreciosOrigen(QStringLiteral("RM"));
    const QString pregunta = Pregunta();
    ASSERT_FALSE(pregunta.isEmpty()) << Mensajes();
    // The heading, then the one row that moved: code, the line's price and the current one. The
    // row of 0.01 more and the row at today's price are not listed.
    const QStringList renglones = pregunta.split(QStringLiteral("\r\n"));
    ASSERT_EQ(renglones.size(), 4) << pregunta.toStdString();
    EXPECT_EQ(renglones[1], QStringLiteral("CODIGO           -  PRECIO ORIGINAL   - P. ACTUAL "));
    EXPECT_TRUE(renglones[2].startsWith(QStringLiteral("9") + QString(24, QLatin1Char(' ')) + QStringLiteral(" ")))
        << renglones[2].toStdString();
    EXPECT_EQ(renglones[2].size(), 25 + 1 + 15 + 2 + 15) << renglones[2].toStdString();
    EXPECT_EQ(util::TextoANumero(renglones[2].mid(26, 15)), 9500.0);
    EXPECT_EQ(util::TextoANumero(renglones[2].mid(43, 15)), 9000.0);
    EXPECT_EQ(renglones[3], QStringLiteral("-DESEA QUE EL SISTEMA ACTUALICE A LOS PRECIOS ACTUALES"));
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
    EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbQuestion);
    EXPECT_EQ(ventana.pasos, respuesta == ui::vbYes ? QStringList{"TotalizaDetalle=1,   1"} : QStringList{});
    EXPECT_EQ(Num(1, Col::AuxPrecioSinIVA), 9500.0) << "the window prices the lines again";
  }
  // No row moved: no question.
  G2().SetTextMatrix(1, Col::AuxPrecioSinIVA, QStringLiteral("9000"));
  puesto.operador.Limpiar();
  motor.RevisaPreciosOrigen(QStringLiteral("RM"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
}

TEST_P(RevisionSinVentana, EachCallersGuardsKeepTheReviewAway) {
  Lineas({{"9", "2", "9500"}});
  const struct {
    const char* nombre;
    const char* tc;
    bool revaloriza, transferencia, centroDistribucion, morvel;
    const char* analizaNP;
    const char* moneda;
    bool pregunta;
  } casos[] = {
      {"the setting off", "RM", false, false, false, false, "NO", "1", false},
      {"a transfer between business units", "RM", true, true, false, false, "NO", "1", false},
      {"orders to the distribution centre", "NP", true, false, true, false, "NO", "1", false},
      {"a voucher in currency 2", "PR", true, false, false, false, "NO", "2", false},
      {"an order the firm's invoicing reviews itself", "NP", true, false, false, true, "SI", "1", false},
      {"a delivery note under the firm's invoicing", "RM", true, false, false, true, "SI", "1", true},
      {"an order the firm's invoicing leaves", "NP", true, false, false, true, "NO", "1", true},
      {"a work order", "OT", true, false, false, false, "NO", "", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    cpte.Inicio.RevalorizaRemitos = c.revaloriza;
    cpte.Inicio.EsRemitoTransferencia = c.transferencia;
    cpte.Inicio.EsSoloNotasPedidoCD = c.centroDistribucion;
    cpte.Inicio.FacturacionPedidosMorvel = c.morvel;
    cpte.Comprobante.MonedaCpte = QString::fromLatin1(c.moneda);
    qxtest::PoneConfiguracion(*base, "analizaCambioPreciosNP", c.analizaNP);
    ModGlobal::CfgCacheInvalidar(QStringLiteral("analizaCambioPreciosNP"), QStringLiteral("DATOS"));
    puesto.operador.Limpiar();
    if (c.pregunta) puesto.operador.ResponderMsgBox(ui::vbNo, kPregunta);
    motor.RevisaPreciosOrigen(QString::fromLatin1(c.tc));
    EXPECT_EQ(!Pregunta().isEmpty(), c.pregunta) << Mensajes();
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CompletarSinVentana, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, RevisionSinVentana, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
