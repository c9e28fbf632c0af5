// A stored electronic invoice reloaded for correction, in the program as a user starts it on the
// demo company, on both engines, with real keys: an invoice of 2102 saved with F2 and the real
// totals dialog, its authorisation registered as the electronic service's answer stores it, then
// the program started in the invoice-correction mode and the invoice typed by its number and
// letter. The letter that brings it asks at once whether to go on; Yes reloads it to be corrected,
// No refuses the letter. An invoice the authority never registered asks nothing.
#include <QApplication>
#include <QLabel>

#include "platform/ui/MsgBox.h"
#include "voucher/form/DemoAMano.h"

namespace {

const QString kAviso = QStringLiteral("Los comprobantes electronicos no se pueden modificar!");

class CorreccionElectronica : public qxtest::DemoAMano {
 protected:
  // The answer of the electronic service for invoice `fc`: the row its authorisation writes.
  void Autorizada(const QString& fc) {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (IdRequerimiento, CantReg, TC, IDCOMPROBANTE, Tipo_Cpte, "
                                  "Punto_Vta, Cpte_Desde, Cpte_Hasta, Resultado, CAE, VtoCAE) VALUES ('76123456789012', 1, "
                                  "'FC', '%1', 1, %2, %3, %3, 'A', '76123456789012', '20270113')")
                       .arg(fc, QString::number(fc.left(4).toInt()), QString::number(fc.mid(4, 8).toInt())));
  }
};

TEST_P(CorreccionElectronica, TheLetterThatReloadsAnAuthorisedInvoiceAsksFirst) {
  struct Caso {
    const char* nombre;
    bool autorizada;
    int respuesta;  // to the question, when asked
  } casos[] = {{"authorised, Yes", true, ui::vbYes}, {"authorised, No", true, ui::vbNo}, {"never authorised", false, ui::vbYes}};
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (!primero) {
      OtroCaso(primero);
      ASSERT_NO_FATAL_FAILURE(Arranca());
    }
    primero = false;
    const QString fc = Guarda("FC", {{"1", "2"}});
    if (c.autorizada) Autorizada(fc);
    ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
    puesto.operador.ResponderMsgBox(c.respuesta, kAviso);
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc));
    const std::vector<ui::OperadorGuionado::Caja> cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    const ui::OperadorGuionado::Caja* pregunta = nullptr;
    for (const auto& caja : cajas) {
      if (caja.prompt.startsWith(kAviso + QStringLiteral("\r\n"))) pregunta = &caja;
    }
    if (!c.autorizada) {
      EXPECT_EQ(pregunta, nullptr) << Mensajes();
      EXPECT_EQ(Lineas().join(" ; ").toStdString(), "1 2") << Mensajes();
      continue;
    }
    ASSERT_NE(pregunta, nullptr) << Mensajes();
    EXPECT_EQ(pregunta->prompt.toStdString(),
              (kAviso + QStringLiteral("\r\nLAS FACTURAS ELECTRONICAS NO DEBERIAN MODIFICARSE, SI CONTINUA QUEDARA REGISTRADO "
                                       "EL CAMBIO\r\n-CONTINUA?"))
                  .toStdString());
    EXPECT_EQ(pregunta->titulo.toStdString(), "ATENCION");
    EXPECT_EQ(pregunta->botones, ui::vbYesNo);
    EXPECT_EQ(pregunta->icono, ui::vbCritical);
    if (c.respuesta == ui::vbYes) {
      EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      EXPECT_EQ(Lineas().join(" ; ").toStdString(), "1 2") << "reloaded to be corrected";
    } else {
      EXPECT_TRUE(w->Comprobante.ErrorValidacion);
      bool refusal = false;
      for (const auto& caja : cajas) refusal = refusal || caja.prompt == kAviso;
      EXPECT_TRUE(refusal) << Mensajes();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CorreccionElectronica, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
