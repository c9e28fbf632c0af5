// A sale paid at once and its receipt, in the program as a user starts it on the demo company and
// both engines, through the real totals dialog and its keys: a sale stored without the save's mark
// (by an earlier release, another program, the system the company used before) is corrected as
// one this release stored, its receipt taken back and written anew; the change the dialog proposes
// is stored, also when it is as large as the sale, and a payment entered twice is still told; a
// "Factura Contado" to an account customer stores the receipt its dialog takes. Each case reads
// what was paid against the receipt's rows, its journal entry and the customer's balance, and a
// correction the database row for row against the same voucher saved at once.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "platform/ui/widgets/SSTab.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ActualizaEsquema.h"
#include "voucher/form/ContenidoGrabado.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/PagoRapido.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

const char* const kModificacion = " @ParametroAdicional=ModificacionFacturas;";

class ReciboContado : public qxtest::DemoAMano {
 protected:
  // The counter clerk may type a line's price (a sale of 500 of article 1).
  void AntesDeIniciar() override {
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_ModificaPrecio = 1 WHERE NOMBRE = 'MOSTRADOR'"));
  }

 public:
  using DemoAMano::CambiaCantidad;
  using DemoAMano::Clave13;
  using DemoAMano::Comprobante;
  using DemoAMano::Graba;
  using DemoAMano::TecleaCelda;
  using DemoAMano::TildaMutuales;
  using DemoAMano::BorraConcepto;

  // What the totals dialog showed when it opened and what its keys met.
  struct Visto {
    QStringList pagos;  // the payment rows it opened with, as "code amount"
    int pestana = -1;   // the tab it opened on
    QString vuelto;     // the change caption once the keys ran
  };
  Visto visto;

  // F2 on the voucher; the totals dialog, shown, is worked by `teclas` and accepted with F2. What
  // followed is left for the case to read.
  void Dialogo(const std::function<void(voucher::FrmMvVentasTotales&)>& teclas) {
    visto = {};
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this, teclas](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      visto.pestana = d->SSTab1->Tab();
      for (int i = 1; i < d->MSFlexGrid2->Rows(); ++i) {
        const QString codigo = d->MSFlexGrid2->TextMatrix(i, ModMediosDePago::Cpte).trimmed();
        if (codigo.isEmpty()) continue;
        visto.pagos << codigo + QLatin1Char(' ') +
                           QString::number(util::TextoAImporte(d->MSFlexGrid2->TextMatrix(i, ModMediosDePago::Importe)).ToDouble());
      }
      if (teclas) teclas(*d);
      visto.vuelto = d->lblVuelto->text().simplified();
      if (d->isVisible()) Pulsa(Qt::Key_F2);
      // A refused F2 leaves the dialog open: the clerk leaves it with Esc.
      if (d->isVisible()) Pulsa(Qt::Key_Escape);
      if (d->isVisible()) d->reject();
      return 0;
    });
    Pulsa(Qt::Key_F2);
  }
  // The quick-entry keys: each medium typed with Enter, its amount typed over the one proposed
  // with Enter.
  static std::function<void(voucher::FrmMvVentasTotales&)> Rapido(std::vector<std::pair<const char*, const char*>> pagos) {
    return [pagos](voucher::FrmMvVentasTotales& d) {
      if (d.SSTab1->Tab() != 1) {
        d.SSTab1->setCurrentIndex(1);  // a click on "Medios de Pago"
        QApplication::processEvents();
      }
      qxtest::TecleaPagoRapido(d, pagos);
    };
  }
  // The same, stored without a word.
  void Paga(std::vector<std::pair<const char*, const char*>> pagos) {
    Dialogo(Rapido(std::move(pagos)));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
  // A cash sale of the final consumer of article 1 x `cantidad`, paid by `pagos`; its key.
  QString Contado(const char* cantidad, std::vector<std::pair<const char*, const char*>> pagos) {
    Comprobante("FC", "1.3.0000", {{"1", cantidad}});
    const QString fc = Clave13();
    Paga(std::move(pagos));
    return fc;
  }
  // In the correction mode: the stored invoice `fc` of `cuenta` typed by its number and letter.
  void Recarga(const QString& fc, const char* cuenta = "1.3.0000", const std::function<void(const QString&)>& entretanto = {}) {
    ASSERT_NO_FATAL_FAILURE(Reinicia(kModificacion, false, entretanto));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc, cuenta));
    ASSERT_FALSE(Lineas().isEmpty()) << "the stored voucher reloaded " << Mensajes();
    puesto.operador.Limpiar();
  }

  // The company as the release before the save's mark left it, brought up to this one by the
  // schema tool: the mark's column dropped (with the views over the vouchers, which name it) and
  // the update run, which adds it empty and makes the views again.
  void EmpresaAnteriorActualizada() {
    if (base->pg()) {
      EXPECT_EQ(base->EnMotor(QStringLiteral(
                    "DO $$ DECLARE r record; BEGIN FOR r IN SELECT table_name FROM information_schema.views WHERE "
                    "table_schema = current_schema() LOOP EXECUTE 'DROP VIEW IF EXISTS ' || quote_ident(r.table_name) || "
                    "' CASCADE'; END LOOP; END $$")),
                "");
    } else {
      QStringList vistas;
      ado::RecordsetPtr rs = base->conexion().Execute(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'"));
      for (; rs && !rs->Eof(); rs->MoveNext()) vistas << rs->Fields(0).Value().AsString();
      for (const QString& v : vistas) EXPECT_EQ(base->EnMotor(QStringLiteral("DROP VIEW \"%1\"").arg(v)), "") << v.toStdString();
    }
    EXPECT_EQ(base->EnMotor(QStringLiteral("ALTER TABLE V_MV_CPTE DROP COLUMN MARCA_GRABACION")), "");
    const QString dicho = qxtest::ActualizaEsquema(*base);
    EXPECT_TRUE(dicho.contains(QLatin1String("Columnas agregadas a tablas existentes: 1"))) << dicho.toStdString();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE MARCA_GRABACION IS NOT NULL")), 0);
  }

  // The receipts at once applied to invoice `fc`, as "count amount".
  std::string Recibos(const QString& fc) const {
    const QString donde = QStringLiteral(" FROM MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = '%1'").arg(fc);
    return QString::number(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde)).toStdString() + " " +
           QString::number(Numero(QStringLiteral("SELECT SUM(IMPORTE)") + donde)).toStdString();
  }
  // The journal entry of the receipt of invoice `fc`, as "account side amount" in its order.
  QStringList AsientoRecibo(const QString& fc) const {
    return Asiento(QStringLiteral("CBCT"), Texto(QStringLiteral("SELECT IDCOMPROBANTE FROM MV_APLICACION WHERE TC = 'CBCT' AND "
                                                                "TCO_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = '%1'")
                                                     .arg(fc)));
  }
  long Almacenadas(const QString& fc) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc));
  }
  double Total(const QString& fc) const {
    return Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc));
  }
};

// A cash sale of 2 (242) paid in cash or by debit card, stored without the save's mark (the demo
// with the marks cleared, or a company of the release before the mark updated by the schema
// tool), reloaded for correction: its dialog opens with what its receipt recorded, and saved
// unchanged or corrected to 3 (the 121 more paid in cash) it leaves the database as the same sale
// saved that way at once, row for row: one receipt, its entry and the customer's balance.
TEST_P(ReciboContado, ASaleStoredWithoutTheSaveMarkIsCorrectedAsIfSavedAtOnce) {
  enum class Empresa { MarcasBorradas, AnteriorActualizada };
  struct Caso {
    const char* nombre;
    Empresa empresa;
    const char* medio;      // how the sale was paid (for its 242)
    const char* corregida;  // the quantity typed in the correction (nullptr: unchanged)
    QStringList pagosAlAbrir;
  };
  const Caso casos[] = {
      {"cash, marks cleared, unchanged", Empresa::MarcasBorradas, "EF", nullptr, {"EF 242"}},
      {"cash, marks cleared, corrected to 3", Empresa::MarcasBorradas, "EF", "3", {"EF 242"}},
      {"card, marks cleared, unchanged", Empresa::MarcasBorradas, "TD", nullptr, {"TD 242"}},
      {"card, marks cleared, corrected to 3", Empresa::MarcasBorradas, "TD", "3", {"TD 242"}},
      {"cash, older company updated, unchanged", Empresa::AnteriorActualizada, "EF", nullptr, {"EF 242"}},
      {"cash, older company updated, corrected to 3", Empresa::AnteriorActualizada, "EF", "3", {"EF 242"}},
      {"card, older company updated, unchanged", Empresa::AnteriorActualizada, "TD", nullptr, {"TD 242"}},
      {"card, older company updated, corrected to 3", Empresa::AnteriorActualizada, "TD", "3", {"TD 242"}},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Saved at once: paid as first, the rest in cash.
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    std::vector<std::pair<const char*, const char*>> pagos = {{c.medio, "242"}};
    if (c.corregida) pagos.push_back({"EF", "121"});
    const QString clave = Contado(c.corregida ? c.corregida : "2", pagos);
    ASSERT_FALSE(HasFatalFailure());
    const QMap<QString, QStringList> deUnaVez = qxtest::ContenidoGrabado();
    const vb::Currency saldo = Saldo("1.3.0000");

    // Saved as it was by what leaves no mark, then corrected.
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_EQ(Contado("2", {{c.medio, "242"}}), clave);
    ASSERT_FALSE(HasFatalFailure());
    std::function<void(const QString&)> entretanto;
    if (c.empresa == Empresa::MarcasBorradas) {
      base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET MARCA_GRABACION = NULL WHERE TC IN ('FC','CBCT')"));
    } else {
      entretanto = [this](const QString&) { EmpresaAnteriorActualizada(); };
    }
    ASSERT_NO_FATAL_FAILURE(Recarga(clave, "1.3.0000", entretanto));
    ASSERT_FALSE(HasFailure());
    if (c.corregida) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.corregida));
    }
    Dialogo(c.corregida ? Rapido({{"EF", "121"}}) : nullptr);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_EQ(visto.pagos.join(" / ").toStdString(), c.pagosAlAbrir.join(" / ").toStdString());
    EXPECT_EQ(Recibos(clave), c.corregida ? "1 363" : "1 242") << "one receipt, of what was paid";
    EXPECT_EQ(Saldo("1.3.0000"), saldo) << "the customer owes nothing";
    EXPECT_EQ(qxtest::DiferenciasGrabado(deUnaVez, qxtest::ContenidoGrabado()).toStdString(), "");
  }
}

// The change the dialog proposes is stored, whatever its size: a sale of 121 paid with a note of
// 242 by the quick entry, one of 500 paid with 1 000; a cash sale of 242 (or one paid by debit
// card) corrected to 1 opens with its payment and the change of 121, one of 363 corrected to 1
// with its payment and the change of 242, and F2 stores it, as the same sale paid that way at once. The receipt collects the sale, its entry takes the note in
// and gives the change out, the customer owes nothing.
TEST_P(ReciboContado, TheChangeTheDialogProposesIsStoredAsLargeAsTheSale) {
  struct Caso {
    const char* nombre;
    const char* medio;    // paid with
    const char* importe;  // ... this amount
    const char* precio;   // the price typed over article 1's (nullptr: its own, 121)
    const char* primero;  // the quantity of a first save corrected to 1 (nullptr: saved at once)
    QStringList pagosAlAbrir;
    QStringList asiento;  // the receipt's entry
    std::string vuelto;   // the change caption once paid
  };
  const Caso casos[] = {
      {"121 paid with 242", "EF", "242", nullptr, nullptr, {}, {"1.3.0000 H 121", "1.1.01 D 242", "1.1.01 H 121"}, "Su vuelto: 121,00"},
      {"500 paid with 1 000", "EF", "1000", "500", nullptr, {}, {"1.3.0000 H 500", "1.1.01 D 1000", "1.1.01 H 500"}, "Su vuelto: 500,00"},
      {"a cash sale of 242 corrected to 121", "EF", "242", nullptr, "2", {"EF 242", "EF -121"},
       {"1.3.0000 H 121", "1.1.01 D 242", "1.1.01 H 121"}, "Su vuelto: 121,00"},
      {"a card sale of 242 corrected to 121", "TD", "242", nullptr, "2", {"TD 242", "EF -121"},
       {"1.3.0000 H 121", "1.1.06 D 242", "1.1.01 H 121"}, "Su vuelto: 121,00"},
      // The receipt takes in the 363 paid and gives 242 back, as the sale of 121 paid with 363.
      {"a cash sale of 363 corrected to 121", "EF", "363", nullptr, "3", {"EF 363", "EF -242"},
       {"1.3.0000 H 121", "1.1.01 D 363", "1.1.01 H 242"}, "Su vuelto: 242,00"},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const vb::Currency saldo = Saldo("1.3.0000");
    Comprobante("FC", "1.3.0000", {{"1", "1"}});
    if (c.precio) {
      TecleaCelda(1, ColArticulos::Importe, c.precio);
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      ASSERT_EQ(util::TextoANumero(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Importe)), QByteArray(c.precio).toDouble()) << Mensajes();
    }
    const QString clave = Clave13();
    ASSERT_NO_FATAL_FAILURE(Paga({{c.medio, c.importe}}));
    const double total = c.precio ? QByteArray(c.precio).toDouble() : 121;
    EXPECT_EQ(visto.vuelto.toStdString(), c.vuelto) << "the change given";
    EXPECT_DOUBLE_EQ(Total(clave), total);
    EXPECT_EQ(Recibos(clave), "1 " + QString::number(total).toStdString());
    if (!c.primero) {
      EXPECT_EQ(AsientoRecibo(clave).join(" / ").toStdString(), c.asiento.join(" / ").toStdString());
      EXPECT_EQ(Saldo("1.3.0000"), saldo);
      continue;
    }
    const QMap<QString, QStringList> deUnaVez = qxtest::ContenidoGrabado();

    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_EQ(Contado(c.primero, {{c.medio, c.importe}}), clave);
    ASSERT_NO_FATAL_FAILURE(Recarga(clave));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "1"));
    Dialogo(nullptr);
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_EQ(visto.pagos.join(" / ").toStdString(), c.pagosAlAbrir.join(" / ").toStdString());
    EXPECT_EQ(Recibos(clave), "1 121");
    EXPECT_EQ(AsientoRecibo(clave).join(" / ").toStdString(), c.asiento.join(" / ").toStdString());
    EXPECT_EQ(Saldo("1.3.0000"), saldo);
    EXPECT_EQ(qxtest::DiferenciasGrabado(deUnaVez, qxtest::ContenidoGrabado()).toStdString(), "");
  }
}

// An invoice of 3102's two pending mutual-aid items (Ctrl+M: 100 and 242, a cash sale of 342),
// paid in cash and corrected down to 100 with the second item's line deleted: its dialog opens
// with the 342 paid and the change of 242, F2 stores it, and the database is row for row the one
// of the same sale of 100 paid with 342 at once: its receipt collects 100 (342 taken in, 242 given
// back), its journal, the items and the customer's balance.
TEST_P(ReciboContado, AMutualAidSaleCorrectedDownStoresTheReceiptOfWhatItHolds) {
  bool primero = true;
  OtroCaso(primero);
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const vb::Currency saldo = Saldo("3102");
  Comprobante("FC", "3102", {});
  TildaMutuales();
  BorraConcepto(2);
  const QString clave = Clave13();
  ASSERT_NO_FATAL_FAILURE(Paga({{"EF", "342"}}));
  EXPECT_EQ(visto.vuelto.toStdString(), "Su vuelto: 242,00");
  EXPECT_DOUBLE_EQ(Total(clave), 100);
  const QStringList asiento{"3102 H 100", "1.1.01 D 342", "1.1.01 H 242"};
  EXPECT_EQ(AsientoRecibo(clave).join(" / ").toStdString(), asiento.join(" / ").toStdString());
  const QMap<QString, QStringList> deUnaVez = qxtest::ContenidoGrabado();

  OtroCaso(primero);
  ASSERT_NO_FATAL_FAILURE(Arranca());
  Comprobante("FC", "3102", {});
  TildaMutuales();
  ASSERT_EQ(Clave13(), clave);
  ASSERT_NO_FATAL_FAILURE(Paga({{"EF", "342"}}));
  ASSERT_DOUBLE_EQ(Total(clave), 342);
  // Reloaded: its lines are the items' concepts (it has no article lines).
  ASSERT_NO_FATAL_FAILURE(Reinicia(kModificacion));
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", clave, "3102"));
  ASSERT_FALSE(w->MSFlexGrid3->TextMatrix(2, ColConceptos::Detalle).trimmed().isEmpty()) << "both items reloaded " << Mensajes();
  puesto.operador.Limpiar();
  BorraConcepto(2);
  Dialogo(nullptr);
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_EQ(visto.pagos.join(" / ").toStdString(), "EF 342 / EF -242");
  EXPECT_EQ(visto.vuelto.toStdString(), "Su vuelto: 242,00");
  EXPECT_DOUBLE_EQ(Total(clave), 100);
  EXPECT_EQ(Recibos(clave), "1 100");
  EXPECT_EQ(AsientoRecibo(clave).join(" / ").toStdString(), asiento.join(" / ").toStdString());
  EXPECT_EQ(Saldo("3102"), saldo) << "the customer owes nothing";
  EXPECT_EQ(qxtest::DiferenciasGrabado(deUnaVez, qxtest::ContenidoGrabado()).toStdString(), "");
}

// The same payment entered twice (a sale of 121, the quick entry's cash of 121 typed a second
// time): the change of the whole sale it calls for is told for a duplicate, F2 is refused and
// nothing is stored.
TEST_P(ReciboContado, APaymentEnteredTwiceIsStillToldForADuplicate) {
  Comprobante("FC", "1.3.0000", {{"1", "1"}});
  const QString clave = Clave13();
  Dialogo(Rapido({{"EF", "121"}, {"EF", "121"}}));
  EXPECT_TRUE(puesto.operador.Mensajes().contains(QStringLiteral("Medios de pago incorrectos, verifique duplicados."))) << Mensajes();
  EXPECT_EQ(Almacenadas(clave), 0) << "nothing stored";
  EXPECT_EQ(Recibos(clave), "0 0");
}

// "Factura Contado" to customer 2102 (30 days), article 1 x 2: the dialog opens on its payment
// tab with the cash proposed, F2 stores the invoice with its receipt of 242 and the customer owes
// nothing more; short of the total it is refused as a cash sale is. The plain "Factura" of the
// same goes on account, without a receipt.
TEST_P(ReciboContado, ACashInvoiceToAnAccountCustomerStoresTheReceiptItsDialogTakes) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    std::vector<std::pair<const char*, const char*>> pagos;  // typed in the dialog
    const char* recibos;                                     // the receipts stored
    double debe;                                             // what 2102 owes more
    const char* dicho;                                       // the refusal (nullptr: stored)
  };
  const Caso casos[] = {
      {"a cash invoice accepted as proposed", "FC-C", {}, "1 242", 0, nullptr},
      {"a cash invoice paid in cash and by debit card", "FC-C", {{"EF", "100"}, {"TD", "142"}}, "1 242", 0, nullptr},
      {"a cash invoice paid short", "FC-C", {{"EF", "100"}}, "0 0", 0, "Total Cobrado incorrecto -Vuelva a intentarlo"},
      {"an invoice on account", "FC", {}, "0 0", 242, nullptr},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const vb::Currency saldo = Saldo("2102");
    Comprobante(c.tipo, "2102", {{"1", "2"}});
    const QString clave = Clave13();
    Dialogo(c.pagos.empty() ? nullptr : Rapido(c.pagos));
    const bool contado = QByteArray(c.tipo) == "FC-C";
    EXPECT_EQ(visto.pestana, contado ? 1 : 0) << "a cash invoice opens on its payment tab";
    if (c.dicho) {
      EXPECT_TRUE(puesto.operador.Mensajes().contains(QString::fromLatin1(c.dicho))) << Mensajes();
      EXPECT_EQ(Almacenadas(clave), 0) << "nothing stored";
      EXPECT_EQ(Saldo("2102"), saldo);
      continue;
    }
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(Guardado("FC", clave.toLatin1().constData(), "2102", 242));
    EXPECT_EQ(Recibos(clave), c.recibos);
    EXPECT_EQ(Saldo("2102") - saldo, vb::Currency::FromDouble(c.debe));
    if (contado) {
      QStringList asiento{"2102 H 242"};
      if (c.pagos.empty()) {
        asiento << "1.1.01 D 242";
      } else {
        asiento << "1.1.01 D 100" << "1.1.06 D 142";
      }
      EXPECT_EQ(AsientoRecibo(clave).join(" / ").toStdString(), asiento.join(" / ").toStdString());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ReciboContado, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
