// The invoice a credit note applies to, in the program as a user starts it, on the demo company
// and both engines: the operator types the applied voucher's point of sale, number and letter
// with real keys into a credit note, and the window refuses a missing, annulled or another
// customer's invoice with its message, leaving the lines as they were, or takes the invoice's
// type and copies its lines (a credit note without the invoice's card surcharge, a debit note
// with it); the save of an electronic credit note refuses the same invoices, asked in the save's
// own dialog, and writes nothing.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "voucher/engine/ColumnasGrillas.h"
#include "support/ControlesVentana.h"
#include "voucher/form/CargaChequeos.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/widgets/FrmFiltroOCPend.h"

namespace {

using qxtest::Pulsa;
using qxtest::Teclea;
namespace A = ColArticulos;

// The demo's invoices (demo/consulta_pendientes.sql, demo/vouchers.sql, demo/carga_chequeos.sql):
// 0009-00000001 A of 1004, 0009-00000002 A of 2102 annulled, 0005-00000052 A of 1003; and the
// delivery note 0009-00000003 R.
struct Caso {
  const char* nombre;
  const char* cliente;  // of the credit note
  const char* sucursal;
  const char* numero;
  const char* letra;
  const char* mensaje;  // "" accepted
};
const Caso kCasos[] = {
    {"the customer's invoice", "1004", "9", "1", "A", ""},
    {"annulled", "2102", "9", "2", "A", "La Factura ya fue anulada!!!"},
    {"another customer's", "1004", "5", "52", "A", "La Factura informada no pertenece al Cliente Informado"},
    {"another customer's and annulled", "1004", "9", "2", "A", "La Factura informada no pertenece al Cliente Informado"},
    {"a delivery note's key", "1004", "9", "3", "R", "La Factura Informada no Existe!!!"},
    {"no voucher", "2102", "9", "77", "A", "La Factura Informada no Existe!!!"},
};
// The save's check, of credit notes to 2102.
const Caso kCasosGrabacion[] = {
    {"annulled", "2102", "9", "2", "A", "La Factura ya fue anulada!!!"},
    {"another customer's", "2102", "5", "52", "A", "La Factura informada no pertenece al Cliente Informado"},
    {"a delivery note's key", "2102", "9", "3", "R", "La Factura Informada no Existe!!!"},
};

class ChequeoFactura : public qxtest::DemoAMano {
 protected:
  void EscribeEn(const char* dataField, const char* valor) {
    qxtest::EscribeEnCaja(w->CampoEncabezado(QString::fromLatin1(dataField)), QString::fromLatin1(valor));
  }
  QStringList Articulos() const {
    QStringList codigos;
    for (int r = 1; r < w->MSFlexGrid2->Rows(); ++r) {
      const QString c = w->MSFlexGrid2->TextMatrix(r, A::Codigo).trimmed();
      if (!c.isEmpty()) codigos << c;
    }
    return codigos;
  }
};

TEST_P(ChequeoFactura, TheTypedAppliedInvoiceIsCheckedAndTheCustomersOneCopied) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("NC", c.cliente));
    ASSERT_TRUE(Articulos().isEmpty());
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->clear();
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(EscribeEn("AP_SUCURSAL", c.sucursal));
    ASSERT_NO_FATAL_FAILURE(EscribeEn("AP_NUMERO", c.numero));
    ASSERT_NO_FATAL_FAILURE(EscribeEn("AP_LETRA", c.letra));
    const QString esperado = QString::fromLatin1(c.mensaje);
    if (esperado.isEmpty()) {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
      EXPECT_FALSE(w->Comprobante.ErrorValidacion);
      EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text().toStdString(), "FC");
      EXPECT_EQ(Articulos().join(QStringLiteral(",")).toStdString(), "9") << "the invoice's line";
      EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, A::Cantidad).trimmed().toStdString(), "1");
    } else {
      EXPECT_THAT(Mensajes(), ::testing::HasSubstr(c.mensaje));
      EXPECT_TRUE(w->Comprobante.ErrorValidacion);
      EXPECT_TRUE(Articulos().isEmpty()) << "the lines are not touched";
    }
    // The next case starts a new voucher.
    w->Inicializa();
    QApplication::processEvents();
  }
}

// An invoice paid by card with the plan's surcharge (its "Recargo" line), saved by hand: a credit
// note applied to it takes its lines but not the surcharge; a debit note takes the surcharge too.
TEST_P(ChequeoFactura, ACreditNoteLeavesTheInvoicesSurchargeOutAndADebitNoteKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  const QString factura = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  ASSERT_NO_FATAL_FAILURE(Graba("VI"));
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_Observ WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND "
                                  "OBSERVACION = 'Recargo'")
                       .arg(factura)),
            1);
  const auto recargos = [this] {
    int n = 0;
    for (int r = 0; r < w->MSFlexGrid3->Rows(); ++r) {
      if (w->MSFlexGrid3->TextMatrix(r, ColConceptos::Detalle).trimmed().compare(QLatin1String("Recargo"),
                                                                                   Qt::CaseInsensitive) == 0)
        ++n;
    }
    return n;
  };
  for (const auto& [tc, conRecargo] : {std::pair{"NC", 0}, std::pair{"ND", 1}}) {
    SCOPED_TRACE(tc);
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta(tc, "1.3.0000"));
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->clear();
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(EscribeEn("AP_SUCURSAL", factura.mid(0, 4).toLatin1().constData()));
    ASSERT_NO_FATAL_FAILURE(EscribeEn("AP_NUMERO", factura.mid(4, 8).toLatin1().constData()));
    ASSERT_NO_FATAL_FAILURE(EscribeEn("AP_LETRA", factura.mid(12, 1).toLatin1().constData()));
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(Articulos().join(QStringLiteral(",")).toStdString(), "1") << "the invoice's line";
    EXPECT_EQ(recargos(), conRecargo);
    w->Inicializa();
    QApplication::processEvents();
  }
}

// The save of an electronic credit note whose header names no invoice asks for it; the operator
// types each invoice in the dialog's boxes. A refused one is told under "Aviso al operador" and
// nothing is saved.
class ChequeoFacturaGrabacion : public ChequeoFactura {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    base->Ejecutar(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = 'SI' WHERE CLAVE = 'USAFCELECTRONICA'"));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    puesto.operador.Limpiar();
  }
  // The dialog answered with its keys: the type over the proposed one, then the point of sale,
  // number and letter, each with Enter, and OK with the space bar.
  void Guion(const Caso& c) {
    puesto.operador.GuionModal(QStringLiteral("FrmFiltroOCPend"), [c](QObject* v) {
      auto* d = static_cast<voucher::FrmFiltroOCPend*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      d->TxtFields[3]->selectAll();
      Teclea(QStringLiteral("FC"));
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      for (const char* texto : {c.sucursal, c.numero, c.letra}) {
        Teclea(QString::fromLatin1(texto));
        Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      }
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
      if (d->isVisible()) d->cmdCancel->click();
      return d->result();
    });
  }
};

TEST_P(ChequeoFacturaGrabacion, TheSaveOfAnElectronicNoteRefusesTheInvoicesTheHeaderWould) {
  const long notas = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC'"));
  for (const Caso& c : kCasosGrabacion) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NO_FATAL_FAILURE(Comprobante("ENC", c.cliente, {{"1", "1"}}));
    Guion(c);
    const QString origen = qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text();
    PulsaGrabar();
    ASSERT_FALSE(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).empty()) << Mensajes();
    const auto aviso = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox).back();
    EXPECT_EQ(aviso.prompt.toStdString(), c.mensaje) << Mensajes();
    EXPECT_EQ(aviso.titulo.toStdString(), "Aviso al operador");
    EXPECT_EQ(aviso.icono, ui::vbInformation);
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'NC'")), notas) << "nothing saved";
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), origen) << "the save's check changes nothing of the window";
    puesto.operador.Limpiar();
    w->Inicializa();
    QApplication::processEvents();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ChequeoFactura, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, ChequeoFacturaGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
