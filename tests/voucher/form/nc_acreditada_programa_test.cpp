// Credit notes of an invoice already credited, in the program as a user starts it on the demo
// company and both engines. An invoice of 4 units of demo article 7 (7.000 + 10,5 % VAT: 7.735 a
// unit, 30.940 the invoice) to 2102 is typed and saved with F2. Each credit note is typed as the
// clerk types one: the credit note chosen in the type box, the customer, F5 in the first box of
// "Aplicacion" (the program's own voucher query window, where the operator walks down to the
// invoice and takes it with Space and Enter), Enter in the letter box, which copies the invoice's
// lines, the quantity to credit typed over the line's, and F2 with the real totals dialog. The
// list offers each invoice with what it still has uncredited (its total less the standing credit
// notes applied to it), and the save warns when the note credits more than that.
#include <QApplication>
#include <QLineEdit>
#include <vector>

#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"
#include "voucher/form/widgets/GrabacionVentana.h"

namespace {

namespace A = ::ColArticulos;

const QString kAviso = QStringLiteral(
    "El valor de la Factura es inferior a la Nota de Credito!\r\n\r\nEs solo un aviso, al darle OK puede continuar");

class NotaAcreditada : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // each case starts the program

  // The demo's invoice of 4 units of article 7 to 2102, typed and saved; its key.
  QString Factura() {
    const QString fc = Guarda("FC", {{"7", "4"}});
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)),
                     30940);
    return fc;
  }
  // A new credit note to 2102 applied to invoice `fc` through F5: the amount the list shows for
  // the invoice goes to `listado` ("<not listed>" when the invoice is not there); the invoice
  // taken, its lines copied, and `cantidad` typed over the first line's quantity.
  void NotaDesdeF5(const QString& fc, const char* cantidad, QString& listado) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("NC", "2102"));
    listado = QStringLiteral("<not listed>");
    int consultas = 0;
    puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&](QObject* v) {
      ++consultas;
      auto* d = qobject_cast<voucher::FrmConsComprobantes*>(v);
      if (d) {
        for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) {
          if (d->ListView1->Celda(i, 2).trimmed() == fc) listado = d->ListView1->Celda(i, 6).trimmed();
        }
      }
      int resultado = 0;
      qxtest::TomaDeLaConsulta(v, fc, resultado);
      return resultado;
    });
    QLineEdit* sucursal = w->CampoEncabezado(QStringLiteral("AP_SUCURSAL"));
    sucursal->setFocus();  // a click on the first box of "Aplicacion"
    QApplication::processEvents();
    TeclaVentana(Qt::Key_F5);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_EQ(consultas, 1) << Mensajes();
    ASSERT_EQ(Campo("AP_SUCURSAL") + Campo("AP_NUMERO") + Campo("AP_LETRA"), fc) << "the invoice was taken";
    QLineEdit* letra = w->CampoEncabezado(QStringLiteral("AP_LETRA"));
    letra->setFocus();  // a click on the letter box
    QApplication::processEvents();
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, A::Codigo)).toStdString(), "7") << "the invoice's line " << Mensajes();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, cantidad));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
  // A credit note of `cantidad` units applied to `fc` through F5 and saved with F2, no word
  // said; its key.
  QString Acredita(const QString& fc, const char* cantidad) {
    QString listado;
    NotaDesdeF5(fc, cantidad, listado);
    const QString nc = Clave13();
    Graba();
    return nc;
  }
  double ImporteNota(const QString& nc) const {
    return Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1' AND ANULADA = 0").arg(nc));
  }
  // The warnings of an invoice below its credit note among the boxes shown.
  int Avisos() const {
    int n = 0;
    for (const auto& c : puesto.operador.Mostradas()) n += c.prompt == kAviso ? 1 : 0;
    return n;
  }
};

// The F5 list shows the invoice with what it still has uncredited: all of it while no note
// applies to it, the rest after a note of one unit, nothing once a note took the rest; when that
// last note is annulled (as a failed fiscal printing annuls it) it counts no longer, and its
// part is offered again.
TEST_P(NotaAcreditada, TheListShowsWhatTheInvoiceHasUncredited) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString fc = Factura();
  const struct {
    const char* nombre;
    const char* cantidad;  // the note then saved, in units of the invoice's line
    const char* listado;   // the invoice's amount in the list before it
  } notas[] = {{"an open invoice", "1", "30940"}, {"after a note of one unit", "3", "23205"}};
  QStringList notasGuardadas;
  for (const auto& n : notas) {
    SCOPED_TRACE(n.nombre);
    QString listado;
    ASSERT_NO_FATAL_FAILURE(NotaDesdeF5(fc, n.cantidad, listado));
    EXPECT_EQ(listado.toStdString(), n.listado);
    notasGuardadas << Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba()) << "the note is within what the invoice has uncredited";
    EXPECT_DOUBLE_EQ(ImporteNota(notasGuardadas.last()), 7735 * vb::Val(QString::fromLatin1(n.cantidad)));
  }
  {
    SCOPED_TRACE("after the notes took it all");
    QString listado;
    ASSERT_NO_FATAL_FAILURE(NotaDesdeF5(fc, "1", listado));
    EXPECT_EQ(listado.toStdString(), "0");
    w->Inicializa();  // the clerk gives the note up
    QApplication::processEvents();
  }
  voucher::GrabacionDeVentana(*w)->AnulaPorErrorFiscal(QStringLiteral("NC"), notasGuardadas.last());
  {
    SCOPED_TRACE("after the last note was annulled");
    QString listado;
    ASSERT_NO_FATAL_FAILURE(NotaDesdeF5(fc, "1", listado));
    EXPECT_EQ(listado.toStdString(), "23205");
    w->Inicializa();
    QApplication::processEvents();
  }
  // Another invoice of the customer, not credited, keeps its whole amount.
  const QString otra = Factura();
  QString listado;
  ASSERT_NO_FATAL_FAILURE(NotaDesdeF5(otra, "1", listado));
  EXPECT_EQ(listado.toStdString(), "30940");
}

// F2 on a credit note warns, and only warns, when the note credits more than the invoice still
// has uncredited: the note is stored all the same once the operator accepts the box. Within that
// rest nothing is said.
TEST_P(NotaAcreditada, TheSaveWarnsWhenTheNoteExceedsWhatIsUncredited) {
  const struct {
    const char* nombre;
    std::vector<const char*> antes;  // the notes saved before it, in units
    const char* cantidad;            // the note saved now
    bool avisa;
  } casos[] = {
      {"the whole of an open invoice", {}, "4", false},
      {"the rest of a partly credited invoice", {"1"}, "3", false},
      {"less than the rest", {"1"}, "2", false},
      {"more than the rest", {"1"}, "4", true},
      {"an invoice already cancelled", {"4"}, "4", true},
      {"one unit of an invoice already cancelled", {"4"}, "1", true},
  };
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString fc = Factura();
    for (const char* antes : c.antes) {
      ASSERT_NO_FATAL_FAILURE(Acredita(fc, antes));
    }
    QString listado;
    ASSERT_NO_FATAL_FAILURE(NotaDesdeF5(fc, c.cantidad, listado));
    const QString nc = Clave13();
    PulsaGrabar();
    EXPECT_EQ(Avisos(), c.avisa ? 1 : 0) << Mensajes();
    if (c.avisa) {
      const auto cajas = puesto.operador.Mostradas();
      for (const auto& caja : cajas) {
        if (caja.prompt != kAviso) continue;
        EXPECT_EQ(caja.titulo.toStdString(), "AVISO AL OPERADOR");
        EXPECT_EQ(caja.icono, ui::vbInformation);
      }
    }
    EXPECT_EQ(puesto.operador.Mensajes().size(), static_cast<qsizetype>(c.avisa ? 1 : 0)) << Mensajes();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_DOUBLE_EQ(ImporteNota(nc), 7735 * vb::Val(QString::fromLatin1(c.cantidad))) << "stored: it is only a warning";
    puesto.operador.Limpiar();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, NotaAcreditada, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
