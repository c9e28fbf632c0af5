// A correction replaces the version of the voucher it reloaded, in the program as a user starts
// it on the demo company and both engines. The operator starts the program in a correction
// mode, types a stored voucher's key (it reloads), changes its quantity and presses F2; meanwhile
// the voucher is annulled (while the totals dialog is open, or while the program is down after a
// crash, the correction then recovered from its copy), corrected on another workstation, a
// delivery note invoiced or an invoice credited there (the other workstation a process of its own on the same database,
// with its keys and the real totals dialog; done while this totals dialog is open, or at the same
// time: its transaction open and its commit held a moment when this save starts). This save is
// then refused, told what changed, and nothing of it is stored: the voucher, its lines, stock
// rows and balance stay as the other change left them, and no number is told. A correction
// stored while another workstation saved a voucher of its own keeps its number and tells none.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "support/RetieneCommit.h"
#include "support/Support.h"
#include "voucher/form/EstacionesDemo.h"
#include "voucher/form/FacturaDeOrigenes.h"

namespace {

using qxtest::estaciones::Var;

const char* const kFacturas = " @ParametroAdicional=ModificacionFacturas;";
const char* const kRemitos = " @ParametroAdicional=ModificacionRemitos;";

// When the other change is made.
enum class Momento {
  ConLosTotales,  // while this totals dialog is open
  ALaVez,         // the other workstation's transaction open when this save starts
};
constexpr int kRetencionMs = 3000;

class CorreccionCambiada : public qxtest::FacturaDeOrigenes {
 protected:
  static bool EsOtroPuesto() { return !Var("QX_CC_SALIDA").isEmpty(); }
  void SetUp() override {
    if (!EsOtroPuesto()) ProgramaDemo::SetUp();
  }

  // The stored voucher `tc` `id` as the cases compare it: its headers, whether annulled, its
  // amount, its lines' quantity, its stock rows of article 1 and what they move, the stock of
  // article 1 and 2102's balance.
  QString Estado(const char* tc, const QString& id) const {
    const QString donde = QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
    return QStringLiteral("cabeceras %1 anulada %2 importe %3 cantidad %4 filas de stock %5 movido %6 stock %7 saldo %8")
        .arg(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE") + donde))
        .arg(Numero(QStringLiteral("SELECT MAX(ANULADA) FROM V_MV_CPTE") + donde))
        .arg(Numero(QStringLiteral("SELECT MAX(IMPORTE) FROM V_MV_CPTE") + donde))
        .arg(Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS") + donde))
        .arg(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK") + donde +
                    QStringLiteral(" AND IDARTICULO = '                        1'")))
        .arg(Movido(tc, id.toLatin1().constData()))
        .arg(Stock("1"))
        .arg(Saldo("2102").ToInvariantText());
  }
  // The voucher as another program annuls it: its header and stock rows marked annulled.
  void Anula(const char* tc, const QString& id) {
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id));
    base->Ejecutar(QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id));
  }
  // The numbers the operator was told were given to the voucher.
  QStringList Numeros() const {
    QStringList l;
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal))
      if (c.prompt.startsWith(QLatin1String("El numero asignado es: "))) l << c.prompt;
    return l;
  }
  // F2 refused, told `aviso`, with no number told and the voucher left on screen as typed.
  void Rechazada(const QString& aviso, const char* tecleado) {
    EXPECT_TRUE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().join(QLatin1Char('|')).contains(aviso)) << aviso.toStdString() << "\n told: " << Mensajes();
    EXPECT_EQ(Numeros().join(QLatin1Char('|')).toStdString(), "");
    EXPECT_EQ(Lineas(), QStringList{QStringLiteral("1 ") + QLatin1String(tecleado)});
  }
  static QString Aviso(const char* tc, const QString& id, const char* cambio) {
    return QStringLiteral("El comprobante %1 %2-%3 cambio desde que se cargo para corregirlo: %4")
        .arg(QLatin1String(tc), id.left(4), id.mid(4), QLatin1String(cambio));
  }

  // The other workstation's process (qxtest::estaciones::OtroPuestoCambia).
  using Proceso = qxtest::estaciones::OtroPuesto;
  std::unique_ptr<Proceso> Lanza(const char* modo, const char* tc, const QString& id, const char* cantidad, int retencion) {
    return qxtest::estaciones::OtroPuestoCambia(*base, GetParam(), modo, tc, id, cantidad, retencion);
  }
  // F2 on this correction while the other workstation does its change at `cuando`; what it was
  // told.
  QString Compite(Momento cuando, const char* modo, const char* tc, const QString& id, const char* cantidad) {
    std::unique_ptr<Proceso> pr;
    QString dicho;
    PulsaGrabar(nullptr, [&] {
      if (cuando == Momento::ConLosTotales) {
        pr = Lanza(modo, tc, id, cantidad, 0);
        dicho = pr->Termina();
        return;
      }
      pr = Lanza(modo, tc, id, cantidad, kRetencionMs);
      for (int i = 0; i < 2400 && !QFile::exists(pr->Archivo("retenido")) && pr->p.state() != QProcess::NotRunning; ++i)
        QThread::msleep(50);
      EXPECT_TRUE(QFile::exists(pr->Archivo("retenido"))) << "the other workstation's transaction is open";
    });
    if (cuando == Momento::ALaVez) dicho = pr->Termina();
    return dicho;
  }
};

// The other workstation: the program started on the database it is given, in its mode; the
// voucher corrected, or the note invoiced, and saved with F2; what it was told written down.
TEST_P(CorreccionCambiada, DISABLED_OtroPuesto) {
  const QString salida = Var("QX_CC_SALIDA");
  ASSERT_FALSE(salida.isEmpty());
  app::RegistraServicios();
  w = qxtest::IniciaProgramaCon(qxtest::ParametrosUsuario(Var("QX_CC_SERVIDOR"), Var("QX_CC_BASE"),
                                                          QStringLiteral("ADMINISTRADOR"), qxtest::kClaveAdmin,
                                                          QStringLiteral("2"), Var("QX_CC_MODO")));
  ASSERT_TRUE(w) << Mensajes();
  puesto.operador.Limpiar();
  const QByteArray tipo = Var("QX_CC_TIPO").toLatin1(), cantidad = Var("QX_CC_CANTIDAD").toLatin1();
  const QString clave = Var("QX_CC_CLAVE");
  if (clave.isEmpty()) {
    ASSERT_NO_FATAL_FAILURE(Comprobante(tipo.constData(), "2102", {{"1", cantidad.constData()}}));
  } else if (tipo == "NC") {
    // A credit note of 2102 applied to the invoice, typed in its applied fields.
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("NC", "2102"));
    CampoAplicado("AP_SUCURSAL", clave.mid(0, 4));
    CampoAplicado("AP_NUMERO", clave.mid(4, 8));
    CampoAplicado("AP_LETRA", clave.mid(12, 1));
    ASSERT_FALSE(Lineas().isEmpty()) << "the invoice's lines copied " << Mensajes();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, cantidad.constData()));
  } else if (Var("QX_CC_MODO").isEmpty()) {
    ASSERT_NO_FATAL_FAILURE(Factura("2102"));
    ASSERT_TRUE(EligeCon(Qt::Key_F8, clave)) << Mensajes();
  } else {
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(tipo.constData(), clave));
    ASSERT_FALSE(Lineas().isEmpty()) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, cantidad.constData()));
  }
  puesto.operador.Limpiar();
  qxtest::RetieneCommit retiene(Var("QX_CC_RETENIDO"), Var("QX_CC_RETENCION").toInt());
  PulsaGrabar();
  qxtest::estaciones::Anota(salida, w->Comprobante.ErrorValidacion
                                        ? QStringLiteral("rechazado ") + QString::fromStdString(Mensajes())
                                        : QStringLiteral("grabado ") + w->Grabacion.IdComprobanteGrabado);
}

// FC 1 x 2 (or RM) reloaded and 3 typed; the voucher annulled while the totals dialog is open, or
// while the program is down after a crash (the correction recovered from its copy in its mode):
// F2 is refused, told the voucher was annulled; it stays annulled, of 2, its stock and the
// balance as they were.
TEST_P(CorreccionCambiada, AVoucherAnnulledMeanwhileIsNotStoredOver) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* modo;
    bool caida;  // annulled while the program is down
  } casos[] = {
      {"an invoice, with the totals dialog open", "FC", kFacturas, false},
      {"an invoice, while the program is down", "FC", kFacturas, true},
      {"a delivery note, while the program is down", "RM", kRemitos, true},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString id = Guarda(c.tc, {{"1", "2"}});
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(c.tc, id));
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 2")}) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    puesto.operador.Limpiar();
    QString anulado;
    if (c.caida) {
      ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo, true, [&](const QString&) {
        Anula(c.tc, id);
        anulado = Estado(c.tc, id);
      }));
      ASSERT_EQ(Clave13(), id);
      ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 3")}) << Mensajes();
      PulsaGrabar();
    } else {
      PulsaGrabar(nullptr, [&] {
        Anula(c.tc, id);
        anulado = Estado(c.tc, id);
      });
    }
    Rechazada(Aviso(c.tc, id, "fue anulado."), "3");
    EXPECT_EQ(Estado(c.tc, id).toStdString(), anulado.toStdString());
    EXPECT_TRUE(anulado.contains(QLatin1String("anulada 1 "))) << anulado.toStdString();
  }
}

// Two workstations correct one voucher of 5 of article 1: this one to 3, the other one to 4,
// while this totals dialog is open or at the same time, several rounds: the other one is stored,
// this one refused and told the voucher was saved again; one header, of 4, one stock row of -4.
TEST_P(CorreccionCambiada, TwoWorkstationsCorrectingOneVoucherStoreOnlyOne) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* modo;
    Momento cuando;
  } casos[] = {
      {"an invoice, with this totals dialog open", "FC", kFacturas, Momento::ConLosTotales},
      {"an invoice, at the same time (round 1)", "FC", kFacturas, Momento::ALaVez},
      {"an invoice, at the same time (round 2)", "FC", kFacturas, Momento::ALaVez},
      {"an invoice, at the same time (round 3)", "FC", kFacturas, Momento::ALaVez},
      {"a delivery note, with this totals dialog open", "RM", kRemitos, Momento::ConLosTotales},
      {"a delivery note, at the same time (round 1)", "RM", kRemitos, Momento::ALaVez},
      {"a delivery note, at the same time (round 2)", "RM", kRemitos, Momento::ALaVez},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const double stock = Stock("1");
    const QString id = Guarda(c.tc, {{"1", "5"}});
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(c.tc, id));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    puesto.operador.Limpiar();
    const QString dicho = Compite(c.cuando, c.modo, c.tc, id, "4");
    EXPECT_EQ(dicho, QStringLiteral("grabado ") + id) << "the other workstation";
    Rechazada(Aviso(c.tc, id, "fue grabado de nuevo (corregido en otra terminal)."), "3");
    const QString estado = Estado(c.tc, id);
    EXPECT_TRUE(estado.startsWith(QLatin1String("cabeceras 1 anulada 0 "))) << estado.toStdString();
    EXPECT_TRUE(estado.contains(QLatin1String(" cantidad 4 filas de stock 1 movido -4 "))) << estado.toStdString();
    EXPECT_DOUBLE_EQ(Stock("1"), stock - 4);
  }
}

// RM 1 x 5 corrected here to 3 while another workstation invoices all 5 of it (this totals dialog
// open, or at the same time): this correction is refused naming the invoice; the note holds 5,
// all invoiced.
TEST_P(CorreccionCambiada, ANoteInvoicedMeanwhileIsNotCorrected) {
  bool primero = true;
  for (const Momento cuando : {Momento::ConLosTotales, Momento::ALaVez, Momento::ALaVez}) {
    SCOPED_TRACE(cuando == Momento::ConLosTotales ? "with this totals dialog open" : "at the same time");
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString rm = Remito({{"1", "5"}});
    ASSERT_NO_FATAL_FAILURE(Reinicia(kRemitos));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado("RM", rm));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    puesto.operador.Limpiar();
    const QString dicho = Compite(cuando, "", "RM", rm, nullptr);
    ASSERT_TRUE(dicho.startsWith(QLatin1String("grabado "))) << dicho.toStdString();
    const QString fc = dicho.mid(8);
    Rechazada(Aviso("RM", rm, "se le aplico FC ") + fc.left(4) + QLatin1Char('-') + fc.mid(4) + QLatin1Char('.'), "3");
    EXPECT_TRUE(Estado("RM", rm).startsWith(QLatin1String("cabeceras 1 anulada 0 importe"))) << Estado("RM", rm).toStdString();
    EXPECT_TRUE(Estado("RM", rm).contains(QLatin1String(" cantidad 5 filas de stock 1 movido -5 "))) << Estado("RM", rm).toStdString();
    EXPECT_EQ(Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc)), 5);
  }
}

// FC 1 x 5 corrected here to 3 while another workstation stores a credit note of 2 applied to it
// (this totals dialog open, or at the same time): the correction is refused naming the note; the
// invoice stays of 5, its stock row -5.
TEST_P(CorreccionCambiada, AnInvoiceCreditedMeanwhileIsNotCorrected) {
  bool primero = true;
  for (const Momento cuando : {Momento::ConLosTotales, Momento::ALaVez}) {
    SCOPED_TRACE(cuando == Momento::ConLosTotales ? "with this totals dialog open" : "at the same time");
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString fc = Guarda("FC", {{"1", "5"}});
    ASSERT_NO_FATAL_FAILURE(Reinicia(kFacturas));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    puesto.operador.Limpiar();
    const QString dicho = Compite(cuando, "", "NC", fc, "2");
    ASSERT_TRUE(dicho.startsWith(QLatin1String("grabado "))) << dicho.toStdString();
    const QString nc = dicho.mid(8);
    Rechazada(Aviso("FC", fc, "se le aplico NC ") + nc.left(4) + QLatin1Char('-') + nc.mid(4) + QLatin1Char('.'), "3");
    const QString estado = Estado("FC", fc);
    EXPECT_TRUE(estado.contains(QLatin1String("cabeceras 1 anulada 0 importe 605 cantidad 5 filas de stock 1 movido -5 ")))
        << estado.toStdString();
  }
}

// FC (or RM) 1 x 2 corrected to 3 while another workstation saves a voucher of its own of the
// same type (this totals dialog open, or at the same time), several rounds: the correction is
// stored under its own number, of 3, and no number is told for it.
TEST_P(CorreccionCambiada, ACorrectionKeepsItsNumberWhenAnotherWorkstationSavesMeanwhile) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* modo;
    Momento cuando;
  } casos[] = {
      {"an invoice, with this totals dialog open", "FC", kFacturas, Momento::ConLosTotales},
      {"an invoice, at the same time (round 1)", "FC", kFacturas, Momento::ALaVez},
      {"an invoice, at the same time (round 2)", "FC", kFacturas, Momento::ALaVez},
      {"a delivery note, at the same time", "RM", kRemitos, Momento::ALaVez},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    const QString id = Guarda(c.tc, {{"1", "2"}});
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(c.tc, id));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    puesto.operador.Limpiar();
    const QString dicho = Compite(c.cuando, "", c.tc, QString(), "1");
    ASSERT_TRUE(dicho.startsWith(QLatin1String("grabado "))) << dicho.toStdString();
    EXPECT_NE(dicho.mid(8), id);
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(Numeros().join(QLatin1Char('|')).toStdString(), "");
    EXPECT_EQ(w->Grabacion.IdComprobanteGrabado, id);
    const QString estado = Estado(c.tc, id);
    EXPECT_TRUE(estado.contains(QLatin1String("cabeceras 1 anulada 0 "))) << estado.toStdString();
    EXPECT_TRUE(estado.contains(QLatin1String(" cantidad 3 filas de stock 1 movido -3 "))) << estado.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CorreccionCambiada, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
