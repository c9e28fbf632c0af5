// A voucher made from a stored one takes from it only as its load read it, in the program as a
// user starts it on the demo company and both engines. The operator types a credit note of a
// stored invoice (its lines copied from the invoice) or an invoice of a delivery note (loaded by
// F8) and presses F2; meanwhile the source is corrected on another workstation (a process of its
// own on the same database, with its keys and the real totals dialog: before this F2, while this
// totals dialog is open, or at the same time, its transaction open and its commit held a moment
// when this save starts), or annulled by another program. Of the two exactly one is stored: this
// voucher is refused, told what changed of its source, and nothing of it is stored; the source
// holds what its correction stored, and no credit note gives back or applies more than its
// invoice holds. The other way round (this voucher stored first) the correction is refused, as
// the correction's own cases show. A stored order, budget or reception reloaded in its
// modification mode and annulled meanwhile is refused likewise.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <memory>

#include "support/Support.h"
#include "voucher/form/EstacionesDemo.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

const char* const kFacturas = " @ParametroAdicional=ModificacionFacturas;";
const char* const kRemitos = " @ParametroAdicional=ModificacionRemitos;";
const char* const kPedidos = " @ParametroAdicional=ModificacionPedidos;";

// When the other change is made.
enum class Momento {
  AntesDeF2,      // before this F2
  ConLosTotales,  // while this totals dialog is open
  ALaVez,         // the other workstation's transaction open when this save starts
};
constexpr int kRetencionMs = 3000;

const char* Nombre(Momento m) {
  switch (m) {
    case Momento::AntesDeF2: return "before this F2";
    case Momento::ConLosTotales: return "with this totals dialog open";
    case Momento::ALaVez: return "at the same time";
  }
  return "";
}

class OrigenCambiado : public qxtest::FacturaDeOrigenes {
 protected:
  // The other workstation corrects `tc` `id` to `cantidad` in `modo` and saves it with F2, its
  // commit held `retencion` ms.
  using Proceso = qxtest::estaciones::OtroPuesto;
  std::unique_ptr<Proceso> Corrige(const char* modo, const char* tc, const QString& id, const char* cantidad,
                                   int retencion) {
    return qxtest::estaciones::OtroPuestoCambia(*base, GetParam(), modo, tc, id, cantidad, retencion);
  }
  // F2 on this voucher while the other workstation corrects its source at `cuando`; what the
  // other workstation was told.
  QString Compite(Momento cuando, const char* modo, const char* tc, const QString& id, const char* cantidad) {
    std::unique_ptr<Proceso> pr;
    QString dicho;
    if (cuando == Momento::AntesDeF2) {
      dicho = Corrige(modo, tc, id, cantidad, 0)->Termina();
      PulsaGrabar();
      return dicho;
    }
    PulsaGrabar(nullptr, [&] {
      if (cuando == Momento::ConLosTotales) {
        dicho = Corrige(modo, tc, id, cantidad, 0)->Termina();
        return;
      }
      pr = Corrige(modo, tc, id, cantidad, kRetencionMs);
      for (int i = 0; i < 2400 && !QFile::exists(pr->Archivo("retenido")) && pr->p.state() != QProcess::NotRunning; ++i)
        QThread::msleep(50);
      EXPECT_TRUE(QFile::exists(pr->Archivo("retenido"))) << "the other workstation's transaction is open";
    });
    if (pr) dicho = pr->Termina();
    return dicho;
  }
  // The numbers the operator was told were given to the voucher.
  QStringList Numeros() const {
    QStringList l;
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal))
      if (c.prompt.startsWith(QLatin1String("El numero asignado es: "))) l << c.prompt;
    return l;
  }
  // What is stored of type `tc`: its headers, lines, stock rows and applications.
  QString DelTipo(const char* tc) const {
    const QString donde = QStringLiteral(" WHERE TC = '%1'").arg(QLatin1String(tc));
    return QStringLiteral("cabeceras %1 lineas %2 stock %3 aplicaciones %4")
        .arg(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE") + donde))
        .arg(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS") + donde))
        .arg(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK") + donde))
        .arg(Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION") + donde));
  }
  // F2 refused, told `aviso`, with no number told and nothing of the voucher stored (of its type
  // what was stored before, `antes`).
  void Rechazado(const char* tc, const QString& antes, const QString& aviso) {
    EXPECT_TRUE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().join(QLatin1Char('|')).contains(aviso))
        << aviso.toStdString() << "\n told: " << Mensajes();
    EXPECT_EQ(Numeros().join(QLatin1Char('|')).toStdString(), "");
    EXPECT_EQ(DelTipo(tc).toStdString(), antes.toStdString()) << "nothing of the " << tc << " stored";
  }
  // The refusal's words for source `tc` `id`.
  static QString Aviso(const char* tc, const QString& id, const char* cambio) {
    return QStringLiteral("El comprobante %1 %2-%3, del que se cargo este comprobante, cambio desde que se cargo: %4")
        .arg(QLatin1String(tc), id.left(4), id.mid(4), QLatin1String(cambio));
  }
  // The stored voucher `tc` `id`: its headers, whether annulled, its amount and its lines' quantity.
  QString Estado(const char* tc, const QString& id) const {
    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
    return QStringLiteral("cabeceras %1 anulada %2 importe %3 cantidad %4")
        .arg(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE") + donde))
        .arg(Numero(QStringLiteral("SELECT MAX(ANULADA) FROM V_MV_CPTE") + donde))
        .arg(Numero(QStringLiteral("SELECT MAX(IMPORTE) FROM V_MV_CPTE") + donde))
        .arg(Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS") + donde));
  }
  // A credit note of 2102 applied to invoice `fc`, its lines copied from the invoice.
  void NotaDeCredito(const QString& fc) {
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("NC", "2102"));
    AplicadoA(fc);
    ASSERT_FALSE(Lineas().isEmpty()) << "the invoice's lines copied " << Mensajes();
  }
  // The voucher as another program annuls it: its header and stock rows marked annulled.
  void Anula(const char* tc, const QString& id) {
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id));
    base->Ejecutar(QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id));
  }
};

// FC 1 x 5 (605) credited whole on this workstation while another corrects the invoice to 4:
// before this F2, with this totals dialog open, or at the same time, several rounds. The invoice
// is typed, or made of a delivery note of 5 by F8 (the credit note then cancels it whole and the
// release question is answered Yes). The correction is stored (484, 4 units); the credit note is
// refused, told the invoice was saved again, and none is stored: nothing gives back or applies
// more than the invoice holds, and the note keeps the 4 the corrected invoice took.
TEST_P(OrigenCambiado, ACreditNoteOfAnInvoiceCorrectedMeanwhileIsNotStored) {
  struct Caso {
    const char* nombre;
    bool deRemito;
    Momento cuando;
  } casos[] = {
      {"a typed invoice, before this F2", false, Momento::AntesDeF2},
      {"a typed invoice, with this totals dialog open", false, Momento::ConLosTotales},
      {"a typed invoice, at the same time (round 1)", false, Momento::ALaVez},
      {"a typed invoice, at the same time (round 2)", false, Momento::ALaVez},
      {"a typed invoice, at the same time (round 3)", false, Momento::ALaVez},
      {"an invoice of a note, released, before this F2", true, Momento::AntesDeF2},
      {"an invoice of a note, released, with this totals dialog open", true, Momento::ConLosTotales},
      {"an invoice of a note, released, at the same time (round 1)", true, Momento::ALaVez},
      {"an invoice of a note, released, at the same time (round 2)", true, Momento::ALaVez},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const double stock = Stock("1");
    QString rm, fc;
    if (c.deRemito) {
      rm = Remito({{"1", "5"}});
      ASSERT_NO_FATAL_FAILURE(Reinicia());
      ASSERT_NO_FATAL_FAILURE(Factura("2102"));
      ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
      fc = Clave13();
      ASSERT_NO_FATAL_FAILURE(Graba());
    } else {
      fc = Guarda("FC", {{"1", "5"}});
    }
    ASSERT_EQ(Estado("FC", fc).toStdString(), "cabeceras 1 anulada 0 importe 605 cantidad 5");
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(NotaDeCredito(fc));
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 5")}) << Mensajes();
    const QString antes = DelTipo("NC");
    puesto.operador.Limpiar();
    // The release question answered Yes; any other notice (the warning of a note above its
    // invoice, when the invoice was corrected before this F2) taken as it comes.
    bool liberacion = false;
    puesto.operador.SetResponderMsgBox([&liberacion](const ui::OperadorGuionado::Caja& caja) {
      if (caja.prompt.contains(QLatin1String("Esta Nota de Credito es por anulacion total del comprobante"))) {
        liberacion = true;
        return int(ui::vbYes);
      }
      return ui::EstiloMensaje::Desde(caja.estilo).RespuestaPredeterminada();
    });
    const QString dicho = Compite(c.cuando, kFacturas, "FC", fc, "4");
    puesto.operador.SetResponderMsgBox(nullptr);
    EXPECT_EQ(liberacion, c.deRemito) << "the release is asked of a note cancelling an invoice of a note";
    EXPECT_EQ(dicho, QStringLiteral("grabado ") + fc) << "the other workstation";
    // (The corrected invoice of a note applies another amount to it, which is told too.)
    Rechazado("NC", antes,
              Aviso("FC", fc, "fue grabado de nuevo (corregido en otra terminal)") +
                  (c.deRemito ? QStringLiteral("; cambio el importe aplicado de RM %1-%2.").arg(rm.left(4), rm.mid(4))
                              : QStringLiteral(".")));
    EXPECT_EQ(Estado("FC", fc).toStdString(), "cabeceras 1 anulada 0 importe 484 cantidad 4");
    // Out of stock: what the invoice sold, or the 5 the note delivered.
    EXPECT_DOUBLE_EQ(Stock("1"), stock - (c.deRemito ? 5 : 4));
    if (c.deRemito) {
      EXPECT_EQ(AplicadoDe("RM", rm, "1"), 4) << "the note keeps what the corrected invoice took";
    }
  }
}

// RM 1 x 5 loaded whole by F8 into an invoice while another workstation corrects the note to 4
// (with this totals dialog open, or at the same time): the correction is stored, this invoice
// refused and told the note was saved again; the note holds 4, none of it invoiced.
TEST_P(OrigenCambiado, AnInvoiceOfANoteCorrectedMeanwhileIsNotStored) {
  bool primero = true;
  for (const Momento cuando : {Momento::ConLosTotales, Momento::ALaVez, Momento::ALaVez}) {
    SCOPED_TRACE(Nombre(cuando));
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString rm = Remito({{"1", "5"}});
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    ASSERT_NO_FATAL_FAILURE(Factura("2102"));
    ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 5")}) << Mensajes();
    const QString antes = DelTipo("FC");
    puesto.operador.Limpiar();
    const QString dicho = Compite(cuando, kRemitos, "RM", rm, "4");
    EXPECT_EQ(dicho, QStringLiteral("grabado ") + rm) << "the other workstation";
    Rechazado("FC", antes, Aviso("RM", rm, "fue grabado de nuevo (corregido en otra terminal)."));
    EXPECT_TRUE(Estado("RM", rm).startsWith(QLatin1String("cabeceras 1 anulada 0 "))) << Estado("RM", rm).toStdString();
    EXPECT_TRUE(Estado("RM", rm).endsWith(QLatin1String(" cantidad 4"))) << Estado("RM", rm).toStdString();
    EXPECT_EQ(AplicadoDe("RM", rm, "1"), 0) << "none of the note invoiced";
  }
}

// A credit note of an invoice, or an invoice of a delivery note, whose source another program
// annuls while this totals dialog is open: refused, told the source was annulled; none stored.
TEST_P(OrigenCambiado, AVoucherOfASourceAnnulledMeanwhileIsNotStored) {
  struct Caso {
    const char* nombre;
    const char* origen;
    const char* tc;
  } casos[] = {
      {"a credit note of an invoice", "FC", "NC"},
      {"an invoice of a delivery note", "RM", "FC"},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString origen = Guarda(c.origen, {{"1", "2"}});
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    if (QLatin1String(c.tc) == QLatin1String("NC")) {
      ASSERT_NO_FATAL_FAILURE(NotaDeCredito(origen));
    } else {
      ASSERT_NO_FATAL_FAILURE(Factura("2102"));
      ASSERT_TRUE(EligeConF8(origen)) << Mensajes();
    }
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 2")}) << Mensajes();
    const QString antes = DelTipo(c.tc);
    puesto.operador.Limpiar();
    PulsaGrabar(nullptr, [&] { Anula(c.origen, origen); });
    Rechazado(c.tc, antes, Aviso(c.origen, origen, "fue anulado."));
    EXPECT_TRUE(Estado(c.origen, origen).startsWith(QLatin1String("cabeceras 1 anulada 1 "))) << Estado(c.origen, origen).toStdString();
  }
}

// NP 1 x 5 reloaded in the order modification mode and typed to 3; another program annuls the
// order while the totals dialog is open: F2 is refused, told the order was annulled; it stays
// annulled, of 5.
TEST_P(OrigenCambiado, AnOrderAnnulledMeanwhileIsNotStoredOver) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const QString np = Guarda("NP", {{"1", "5"}});
  ASSERT_NO_FATAL_FAILURE(Reinicia(kPedidos));
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("NP", np));
  ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 5")}) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  puesto.operador.Limpiar();
  PulsaGrabar(nullptr, [&] { Anula("NP", np); });
  EXPECT_TRUE(w->Comprobante.ErrorValidacion) << Mensajes();
  const QString aviso = QStringLiteral("El comprobante NP %1-%2 cambio desde que se cargo para corregirlo: fue anulado.")
                            .arg(np.left(4), np.mid(4));
  EXPECT_TRUE(puesto.operador.Mensajes().join(QLatin1Char('|')).contains(aviso)) << aviso.toStdString() << "\n told: " << Mensajes();
  EXPECT_EQ(Numeros().join(QLatin1Char('|')).toStdString(), "");
  const QString estado = Estado("NP", np);
  EXPECT_TRUE(estado.startsWith(QLatin1String("cabeceras 1 anulada 1 "))) << estado.toStdString();
  EXPECT_TRUE(estado.endsWith(QLatin1String(" cantidad 5"))) << estado.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, OrigenCambiado, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
