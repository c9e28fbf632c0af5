// Delivery notes invoiced in the program as a user starts it on the demo company, on either
// engine: the clerk types a delivery note for 2102 (ticked for the delivery run with Alt+R,
// "&Reparto / Acopio", and saved with F2 and the delivery-data window, where the delivery module
// is in use); then invoices it from F8, alone or ticked together with another. A run note longer
// than the invoice's printed form is invoiced over several invoices as any note is, and so are
// notes ticked together; an invoice of several notes ticked together takes no goods out itself,
// so it offers no delivery box.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "platform/ui/MsgBox.h"
#include "voucher/form/EligeEnConsulta.h"

#include "support/ControlesVentana.h"
#include "voucher/form/RepartoAMano.h"

namespace {

class RemitosDeReparto : public qxtest::RepartoAMano {
 protected:
  // A delivery note for 2102 ticked for the run with Alt+R and saved; its key, its header's run
  // mark checked.
  QString RemitoDeReparto(std::initializer_list<std::pair<const char*, const char*>> lineas) {
    Comprobante("RM", "2102", lineas);
    if (!Caja()->isChecked()) AltR();
    EXPECT_TRUE(Caja()->isChecked());
    const QString clave = Clave13();
    EXPECT_EQ(GrabaConDatosReparto(), 1) << "the delivery data are asked";
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IDREPARTO FROM V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '%1'").arg(clave)), -1);
    return clave;
  }
  // The lines of invoice `fc` as stored, "source key|article|quantity" in their order.
  QStringList Facturadas(const QString& fc) const {
    return Filas(QStringLiteral("SELECT IDCOMPROBANTEORIGEN, IDARTICULO, CANTIDAD FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND "
                                "IDCOMPROBANTE = '%1' ORDER BY SECUENCIA")
                     .arg(fc));
  }
};

// The invoice's form holds two lines: the run note of three lines loads its first two with the
// notice of how many invoices it needs; F2 stores them and goes on with the next invoice to the
// customer, loaded with the note's third line only, whose F2 stores it. Each article invoiced once.
TEST_P(RemitosDeReparto, ARunNoteLongerThanTheFormIsInvoicedOverSeveralInvoices) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaModuloRepartos", "SI"}}));
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 2 WHERE TC = 'FC' AND LETRA = 'A'"));
  const QString rm = RemitoDeReparto({{"1", "1"}, {"2", "2"}, {"3", "3"}});
  ASSERT_FALSE(HasFailure());

  QString primera;
  ASSERT_NO_FATAL_FAILURE(PrimeraHojaDe(rm, primera));
  ASSERT_NO_FATAL_FAILURE(EXPECT_EQ(GrabaConDatosReparto(), 0));
  EXPECT_EQ(Facturadas(primera).join(" ; ").toStdString(), (rm + "|1|1 ; " + rm + "|2|2").toStdString());

  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  EXPECT_EQ(Campo("CUENTA").trimmed(), QStringLiteral("2102"));
  EXPECT_EQ(Lineas().join(" ; ").toStdString(), "3 3") << "the rest of the note, and only it";
  const QString segunda = Clave13();
  ASSERT_NE(segunda, primera);
  ASSERT_NO_FATAL_FAILURE(EXPECT_EQ(GrabaConDatosReparto(), 0));
  EXPECT_EQ(Facturadas(segunda).join(" ; ").toStdString(), (rm + "|3|3").toStdString());

  // Invoiced whole: a further F8 brings nothing of it.
  ASSERT_NO_FATAL_FAILURE(Factura());
  if (EligeConF8(rm)) {
    EXPECT_TRUE(Pendientes().isEmpty()) << Lineas().join(" ; ").toStdString();
  }
  EXPECT_EQ(Filas(QStringLiteral("SELECT I.IDARTICULO, SUM(I.CANTIDAD) FROM V_MV_CPTEINSUMOS I WHERE I.TC = 'FC' AND "
                                 "I.IDCOMPROBANTEORIGEN = '%1' GROUP BY I.IDARTICULO ORDER BY I.IDARTICULO")
                     .arg(rm))
                .join(" ; ")
                .toStdString(),
            "1|1 ; 2|2 ; 3|3");
}

// Two notes ticked together into one invoice (the source label "RMS"): the notes took the goods
// out, so the invoice offers no delivery box, as the invoice of one note does not; Alt+R ticks
// nothing and the save reserves nothing again.
TEST_P(RemitosDeReparto, AnInvoiceOfNotesTickedTogetherOffersNoDeliveryBox) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaModuloRepartos", "SI"}, {"FacRMConsOpcional", "SI"}}));
  const QString primero = Remito({{"1", "2"}});
  const QString segundo = Remito({{"2", "4"}});
  ASSERT_FALSE(HasFailure());

  ASSERT_NO_FATAL_FAILURE(Factura());
  EXPECT_TRUE(Caja()->isVisibleTo(w.get())) << "a new invoice is offered the box";
  ASSERT_NO_FATAL_FAILURE(TildaConF8({primero, segundo}));
  ASSERT_EQ(Lineas().join(" ; ").toStdString(), "1 2 ; 2 4") << Mensajes();
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("RMS"));
  ASSERT_NO_FATAL_FAILURE(FacturaSinReparto());
}

// Two notes of two lines each ticked together into an invoice whose form holds three lines (the
// list of the notes the invoice takes is one of them): it loads the first note's two lines with
// the notice of how many invoices the notes need, and its F2 stores them, with no line blanked;
// the next invoice to the customer holds the second note's lines only (the lines invoiced whole
// are passed over) and its F2 finishes both notes. Each article invoiced once.
TEST_P(RemitosDeReparto, NotesTickedTogetherIntoAShortFormAreInvoicedOverSeveralInvoices) {
  ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}}));
  base->Ejecutar(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = 3 WHERE TC = 'FC' AND LETRA = 'A'"));
  const QString primero = Remito({{"1", "1"}, {"2", "2"}});
  const QString segundo = Remito({{"3", "3"}, {"4", "4"}});
  ASSERT_FALSE(HasFailure());

  ASSERT_NO_FATAL_FAILURE(Factura());
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea realizar una consulta de remitos consolidados?"));
  qxtest::TildaEnLista(puesto, {primero, segundo}, listados);
  Pulsa8();
  EXPECT_EQ(Lineas().join(" ; ").toStdString(), "1 1 ; 2 2");
  EXPECT_EQ(Mensajes(), "Desea realizar una consulta de remitos consolidados?\r\nEsta opcion le permitira aplicar varios remitos sobre un mismo "
                        "comprobante (ej. FC) realizando un consolidado de los articulos contenidos en cada remito\r\nConfirma?\r\nSI = "
                        "Consulta de Remitos Consolidados\r\nNO = Consulta de Remitos Individual | Recuerde que para facturar este "
                        "pedido completo necesita 2 Hojas (El sistema tiene configurado 3 por hoja)");
  const QString primera = Clave13();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Facturadas(primera).join(" ; ").toStdString(), (primero + "|1|1 ; " + primero + "|2|2").toStdString());

  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  EXPECT_EQ(Campo("CUENTA").trimmed(), QStringLiteral("2102"));
  EXPECT_EQ(Lineas().join(" ; ").toStdString(), "3 3 ; 4 4") << "the rest of the notes, and only it";
  const QString segunda = Clave13();
  ASSERT_NE(segunda, primera);
  ASSERT_NO_FATAL_FAILURE(Graba());
  EXPECT_EQ(Facturadas(segunda).join(" ; ").toStdString(), (segundo + "|3|3 ; " + segundo + "|4|4").toStdString());
  EXPECT_NE(FinalizadoDe("RM", primero), 0);
  EXPECT_NE(FinalizadoDe("RM", segundo), 0);
  EXPECT_EQ(Lineas().join(" ; ").toStdString(), "") << "nothing more to continue";
}

INSTANTIATE_TEST_SUITE_P(Motores, RemitosDeReparto, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
