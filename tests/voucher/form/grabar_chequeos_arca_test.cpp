// The save command's dollar-rate check on the program started by its user on the demo company,
// answered by the program's own registration: the official rate comes from the tax authority's
// services on 127.0.0.1 (the stand-in speaking the real protocol), on both engines. The same
// cases as the check against a rate given by hand: within 1 of the loaded rate nothing is asked,
// beyond it the operator chooses the official rate (rounded to cents) or stops, without a rate
// the operator decides, an unreadable date asks for the latest rate, and vouchers the check does
// not apply to never reach the service.
#include <gtest/gtest.h>

#include <QComboBox>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "einvoice/ProgramaArca.h"
#include "support/ControlesVentana.h"
#include "platform/ui/OperadorGuionado.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"

namespace {

using qxtest::ServidorArca;

const QString kDol = QStringLiteral("DOL");
const QString kOperacion = QStringLiteral("FEParamGetCotizacion");

class GrabarChequeosArca : public arcatest::ProgramaArca {
 protected:
  void SetUp() override {
    ProgramaArca::SetUp();
    if (IsSkipped() || HasFailure()) return;
    ASSERT_NO_FATAL_FAILURE(ArrancaConArca());
    puesto.operador.Limpiar();
    Config("UsaMultilesMonedas", "SI");
    // A voucher of 15/01/2024, when the demo's dollar is 810.
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/01/2024"));
    Tipo(QStringLiteral("EFC"));
    Monedas(1);
  }
  // The voucher type chosen in the list (its entry as the list holds it), its flags set.
  void Tipo(const QString& codigo) {
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTipo(QStringLiteral("Comprobante"), codigo));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
    w->FNTC();
  }
  static void Config(const char* clave, const char* valor) {
    ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(QString::fromLatin1(valor)));
  }
  // The currency list of a company with several currencies, `indice` chosen.
  void Monedas(int indice) {
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES"), QStringLiteral("EUROS")});
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setVisible(true);
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbMoneda"))->setCurrentIndex(indice);
  }
  // The days (FchCotiz, "" for none) of the rate queries the service received.
  QStringList DiasPedidos() {
    QStringList dias;
    for (const qxtest::PeticionHttp& p : arca.http().Peticiones()) {
      if (!p.cuerpo.contains("FEParamGetCotizacion>") && !p.cuerpo.contains("FEParamGetCotizacion ")) continue;
      const int i = p.cuerpo.indexOf("<FchCotiz>"), f = p.cuerpo.indexOf("</FchCotiz>");
      dias << (i < 0 || f < i ? QString() : QString::fromUtf8(p.cuerpo.mid(i + 10, f - i - 10)));
    }
    return dias;
  }
};

TEST_P(GrabarChequeosArca, DiferenciaDeHastaUnoNoPregunta) {
  for (const char* oficial : {"811", "809.00", "810", "811.004"}) {
    SCOPED_TRACE(oficial);
    arca.Cotizacion(kDol, QStringLiteral("20240115"), QString::fromLatin1(oficial));
    EXPECT_TRUE(w->Fases().VerificaCotizacionARCA());
    EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency());
    EXPECT_TRUE(w->Comando.FechaCotizacionARCA.isEmpty());
  }
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
  EXPECT_EQ(DiasPedidos(), QStringList(4, QStringLiteral("20240115")));
  EXPECT_EQ(arca.Logins(), 1) << "the ticket of the start-up's status check serves every query";
}

TEST_P(GrabarChequeosArca, DiferenciaMayorPreguntaYUsaLaOficial) {
  arca.Cotizacion(kDol, QStringLiteral("20240115"), QStringLiteral("811.01"));
  puesto.operador.ResponderMsgBox(ui::vbYes);
  EXPECT_TRUE(w->Fases().VerificaCotizacionARCA());
  const auto caja = puesto.operador.Ultima();
  EXPECT_EQ(caja.titulo, QStringLiteral("Cotizacion ARCA"));
  EXPECT_EQ(caja.botones, ui::vbYesNo);
  EXPECT_EQ(caja.prompt,
            QStringLiteral("Cotizacion del dolar cargada en el sistema: 810,00\r\n"
                           "Cotizacion oficial de ARCA para el 15/01/2024: 811,01\r\n\r\n"
                           "ARCA no autoriza el comprobante si la cotizacion se aparta en mas de 1 de la oficial.\r\n\r\n"
                           "Desea usar la cotizacion oficial (811,01) en este comprobante?\r\n"
                           "Se aplica a los importes en pesos, al asiento y al libro de IVA.\r\n\r\n"
                           "Si responde No, el comprobante no se graba."));
  EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency::FromDouble(811.01));
  EXPECT_EQ(w->Comando.FechaCotizacionARCA, QStringLiteral("15/01/2024"));
  EXPECT_EQ(voucher::CotizacionComprobante(w->Comando, w->Comprobante, QStringLiteral("2"), QStringLiteral("15/01/2024")), vb::Currency::FromDouble(811.01));
  // The next press asks the service again; No stops the save and keeps the loaded rate.
  puesto.operador.ResponderMsgBox(ui::vbNo);
  EXPECT_FALSE(w->Fases().VerificaCotizacionARCA());
  EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency());
  EXPECT_EQ(voucher::CotizacionComprobante(w->Comando, w->Comprobante, QStringLiteral("2"), QStringLiteral("15/01/2024")), vb::Currency(810));
  EXPECT_EQ(arca.Pedidos(kOperacion), 2);
}

TEST_P(GrabarChequeosArca, OficialRedondeadaADosDecimales) {
  // The service's text with a decimal comma reads the same.
  for (const char* oficial : {"812.346", "812,346"}) {
    SCOPED_TRACE(oficial);
    arca.Cotizacion(kDol, QStringLiteral("20240115"), QString::fromLatin1(oficial));
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("(812,35)"));
    EXPECT_TRUE(w->Fases().VerificaCotizacionARCA());
    EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency::FromDouble(812.35));
  }
}

TEST_P(GrabarChequeosArca, SinCotizacionElOperadorDecide) {
  const struct {
    const char* nombre;
    std::function<void(ServidorArca&)> prepara;
    QString error;
  } casos[] = {
      {"sin cotizacion para el dia ni ultima", [](ServidorArca&) {}, QStringLiteral("ARCA no devolvio la cotizacion de DOL. ")},
      {"falla del servicio", [](ServidorArca& a) { a.Falla(kOperacion, ServidorArca::Modo::FallaSoap); },
       QStringLiteral("ARCA no devolvio la cotizacion de DOL. Error interno del servicio")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.prepara(arca);
    for (int respuesta : {ui::vbYes, ui::vbNo}) {
      puesto.operador.ResponderMsgBox(respuesta);
      EXPECT_EQ(w->Fases().VerificaCotizacionARCA(), respuesta == ui::vbYes);
      EXPECT_EQ(puesto.operador.Ultima().prompt,
                QStringLiteral("No se pudo consultar la cotizacion oficial del dolar en ARCA.\r\n") + c.error +
                    QStringLiteral("\r\n\r\nSe grabara con la cotizacion cargada (810,00). Si ARCA no la acepta, el "
                                   "comprobante no se graba.\r\n\r\nDesea continuar?"));
      EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Cotizacion ARCA"));
      EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency());
    }
  }
}

TEST_P(GrabarChequeosArca, FechaInvalidaConsultaSinFecha) {
  // The day's rate is there, but an unreadable date asks for the latest, which is not.
  arca.Cotizacion(kDol, QStringLiteral("20240115"), QStringLiteral("811.01"));
  w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("32/01/2024"));
  puesto.operador.ResponderMsgBox(ui::vbNo);
  EXPECT_FALSE(w->Fases().VerificaCotizacionARCA());
  EXPECT_EQ(DiasPedidos(), QStringList{QString()});
}

TEST_P(GrabarChequeosArca, NoAplicaNiPregunta) {
  const std::vector<std::pair<const char*, std::function<void()>>> casos = {
      {"una sola moneda", [&] { Config("UsaMultilesMonedas", "NO"); }},
      {"moneda local", [&] { Monedas(0); }},
      {"tercera moneda", [&] { Monedas(2); }},
      {"no electronica", [&] { Tipo(QStringLiteral("FC")); }},
      {"exportacion", [&] { Tipo(QStringLiteral("EEFC")); }},
      {"proforma", [&] { Tipo(QStringLiteral("FP")); }},
      {"ticket", [&] { Tipo(QStringLiteral("TK")); }},
      {"remito", [&] { Tipo(QStringLiteral("RM")); }},
      {"comprobantes automaticos", [&] { ModGlobal::Estado().pAUTOCptes = true; }},
  };
  arca.Cotizacion(kDol, QStringLiteral("20240115"), QStringLiteral("2000"));
  for (const auto& [nombre, prepara] : casos) {
    SCOPED_TRACE(nombre);
    Config("UsaMultilesMonedas", "SI");
    Tipo(QStringLiteral("EFC"));
    Monedas(1);
    ModGlobal::Estado().pAUTOCptes = false;
    prepara();
    w->Comando.CotizacionARCA = vb::Currency(900);
    w->Comando.FechaCotizacionARCA = QStringLiteral("15/01/2024");
    EXPECT_TRUE(w->Fases().VerificaCotizacionARCA());
    EXPECT_EQ(w->Comando.CotizacionARCA, vb::Currency());
    EXPECT_TRUE(w->Comando.FechaCotizacionARCA.isEmpty());
  }
  ModGlobal::Estado().pAUTOCptes = false;
  EXPECT_EQ(arca.Pedidos(kOperacion), 0);
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, GrabarChequeosArca, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
