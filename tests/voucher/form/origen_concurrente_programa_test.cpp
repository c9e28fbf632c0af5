// Two workstations on one source, in the program as a user starts it on the demo company and
// both engines: on this workstation the counter user loads delivery notes, an order or a budget
// into an invoice; another workstation (the program started in a process of its own on the same
// database, by the administrator at cash box 2, with its keys and the real totals dialog) stores
// its own voucher of the same source: before this F2, while this totals dialog is open, or at the
// same time as this save (its transaction open, its commit held a moment, when this F2's save
// starts). This save then re-reads, inside its transaction, what the source still has: an invoice
// that would take more than is left is refused, rolled back (no voucher, line, share, stock row,
// entry or application of it kept; the failure recorded) and told, naming the source and the
// article, with no number told for it, and the source counts taken only what the other voucher
// took; an invoice that takes what is left is stored, and told the number the other
// workstation's voucher left it.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "support/ControlesVentana.h"
#include "support/RetieneCommit.h"
#include "support/Support.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"
#include "voucher/form/EstacionesDemo.h"

namespace {

namespace A = ::ColArticulos;
using qxtest::estaciones::Var;

// What the other workstation does: a voucher of type `tipo` to `cuenta`, its sources `claves`
// taken with `carga` ("F8", "F9", "F12", or "tilda" and "tilda F12" for the consolidated tick
// lists of delivery notes and budgets), `cantidad` typed over the first row's quantity when given, saved with F2 (paid with
// `medio` when given).
struct OtroComprobante {
  const char* carga = "F8";
  QStringList claves;
  const char* cantidad = nullptr;
  const char* tipo = "FC";
  const char* cuenta = "2102";
  const char* medio = nullptr;
};

// When the other workstation stores its voucher.
enum class Momento {
  AntesDeF2,      // before this F2
  ConLosTotales,  // while this totals dialog is open
  ALaVez,         // its transaction open when this save starts, its commit a moment later
};

// How long the other workstation holds its commit in Momento::ALaVez.
constexpr int kRetencionMs = 3000;

class OrigenConcurrente : public qxtest::DemoAMano {
 protected:
  // The other workstation's process runs only its own case, on this workstation's database.
  static bool EsOtroPuesto() { return !Var("QX_OC_SALIDA").isEmpty(); }
  void SetUp() override {
    if (!EsOtroPuesto()) ProgramaDemo::SetUp();
  }
  // The next case on a demo company of its own.
  void OtroCaso() {
    TearDown();
    ProgramaDemo::SetUp();
    puesto.operador.Limpiar();
  }
  // Each case after the first on a demo company of its own.
  void Siguiente(bool& primero) {
    if (!primero) OtroCaso();
    primero = false;
  }
  // A voucher of type `tc` of 5 of article 1 for 2102 stored (its key in `clave`), and a new
  // invoice for 2102 that takes it with `carga`.
  void CincoCargados(const char* tc, const char* carga, QString& clave) {
    clave = Guarda(tc, {{"1", "5"}});
    ASSERT_NO_FATAL_FAILURE(Nuevo());
    ASSERT_NO_FATAL_FAILURE(Carga(carga, {clave}));
  }

  // A new voucher of type `tc` for `cuenta`, its header entered up to the lines (3061's account
  // typed in its box).
  void Nuevo(const char* tc = "FC", const char* cuenta = "2102") {
    QApplication::setActiveWindow(w.get());
    if (QLatin1String(cuenta) == QLatin1String("2102")) {
      Comprobante(tc, cuenta, {});
      return;
    }
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, tc));
    Cliente(QString::fromLatin1(cuenta));
    puesto.operador.Limpiar();
  }
  // The sources `claves` taken with the loading key `carga` (see OtroComprobante).
  void Carga(const char* carga, const QStringList& claves) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    const bool presupuestos = QLatin1String(carga) == QLatin1String("tilda F12");
    if (presupuestos || QLatin1String(carga) == QLatin1String("tilda")) {
      puesto.operador.ResponderMsgBox(ui::vbYes, presupuestos
                                                     ? QStringLiteral("Desea realizar una consulta de presupuestos consolidados?")
                                                     : QStringLiteral("Desea realizar una consulta de remitos consolidados?"));
      QStringList listados;
      qxtest::TildaEnLista(puesto, claves, listados);
      TeclaVentana(presupuestos ? Qt::Key_F12 : Qt::Key_F8);
      QApplication::setActiveWindow(w.get());
      QApplication::processEvents();
      EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
      return;
    }
    const QLatin1String k(carga);
    const int tecla = k == QLatin1String("F9") ? Qt::Key_F9 : k == QLatin1String("F12") ? Qt::Key_F12 : Qt::Key_F8;
    ASSERT_TRUE(qxtest::EligeSiListado(puesto, *w, [this, tecla] { TeclaVentana(tecla); }, claves.value(0)))
        << "the source is pending " << Mensajes();
  }
  // What the standing vouchers took of each article of source `tc` `id`, as "article taken".
  QString Aplicado(const char* tc, const QString& id) const {
    QStringList l;
    ado::RecordsetPtr rs = base->conexion().Execute(
        QStringLiteral("SELECT IDARTICULO, CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = '%1' AND "
                       "IDCOMPROBANTEORIGEN = '%2' ORDER BY IDARTICULO")
            .arg(QLatin1String(tc), id));
    for (; rs && !rs->Eof(); rs->MoveNext()) {
      l << vb::Trim(vb::CStr(rs->Fields().Item(0).Value())) + QLatin1Char(' ') +
               QString::number(vb::CDbl(rs->Fields().Item(1).Value()));
    }
    return l.join(QStringLiteral(" ; "));
  }
  bool Finalizado(const char* tc, const QString& id) const {
    return Numero(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'")
                      .arg(QLatin1String(tc), id)) != 0;
  }
  // How many rows the tables a save writes hold, those of voucher `tc` `id` left out.
  QString Filas(const QString& tc = QString(), const QString& id = QString()) const {
    QStringList l;
    const QString otro = QStringLiteral(" WHERE NOT (ISNULL(TC, '') = '%1' AND %2 = '%3')").arg(tc, QStringLiteral("%1"), id);
    for (const char* t : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_MV_CPTEINSUMOS_ORIGENES", "V_MV_STOCK", "MV_ASIENTOS",
                          "MV_APLICACION"}) {
      const QLatin1String tabla(t);
      const bool porPartes = tabla == QLatin1String("MV_ASIENTOS") || tabla == QLatin1String("MV_APLICACION");
      const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + tabla +
                          (id.isEmpty() ? QString()
                                        : otro.arg(porPartes ? QStringLiteral("ISNULL(SUCURSAL, '') + ISNULL(NUMERO, '') + "
                                                                              "ISNULL(LETRA, '')")
                                                             : QStringLiteral("ISNULL(IDCOMPROBANTE, '')")));
      l << tabla + QLatin1Char(' ') + QString::number(Cuenta(sql));
    }
    return l.join(QStringLiteral(" ; "));
  }
  long Fallos() const { return Cuenta(QStringLiteral("SELECT COUNT(*) FROM AUX_ERR")); }

  // The other workstation's process for voucher `o` (its commit held `retencion` ms once its script
  // ran, when given), with the folder it writes in.
  using Proceso = qxtest::estaciones::OtroPuesto;
  std::unique_ptr<Proceso> Lanza(const OtroComprobante& o, int retencion = 0) {
    auto pr = std::make_unique<Proceso>();
    EXPECT_TRUE(pr->carpeta.isValid());
    QProcessEnvironment env = qxtest::EntornoTrabajador();
    const auto pon = [&env](const char* nombre, const QString& valor) { env.insert(QLatin1String(nombre), valor); };
    pon("QX_OC_SALIDA", pr->Archivo("otro.txt"));
    pon("QX_OC_RETENIDO", pr->Archivo("retenido"));
    pon("QX_OC_RETENCION", QString::number(retencion));
    pon("QX_OC_SERVIDOR", base->servidor());
    pon("QX_OC_BASE", base->base());
    pon("QX_OC_TIPO", QString::fromLatin1(o.tipo));
    pon("QX_OC_CUENTA", QString::fromLatin1(o.cuenta));
    pon("QX_OC_CARGA", QString::fromLatin1(o.carga));
    pon("QX_OC_CLAVES", o.claves.join(QLatin1Char(',')));
    pon("QX_OC_CANTIDAD", o.cantidad ? QString::fromLatin1(o.cantidad) : QString());
    pon("QX_OC_MEDIO", o.medio ? QString::fromLatin1(o.medio) : QString());
    pr->Arranca(env, QStringLiteral("OrigenConcurrente.DISABLED_OtroPuesto"), GetParam());
    return pr;
  }

  // This invoice, loaded and shown as `cargado`, `tecleado` typed over its first row when given,
  // saved with F2 (paid with `medio` when given) while the other workstation stores `otro` at
  // `cuando`: stored (told the number it was stored under, when that is not the one shown), or,
  // when `aviso` is given, refused with those words, nothing of it kept and no number told.
  void Compite(const OtroComprobante& otro, Momento cuando, const char* cargado, const char* tecleado, const char* medio,
               const QString& aviso) {
    ASSERT_EQ(Lineas().join(" ; ").toStdString(), cargado) << Mensajes();
    if (tecleado) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, tecleado));
    }
    puesto.operador.Limpiar();
    std::unique_ptr<Proceso> pr;
    QString dicho, antes;
    long fallos = 0;
    const auto guarda = [&] {
      if (cuando == Momento::ALaVez) {
        antes = Filas();
        fallos = Fallos();
        pr = Lanza(otro, kRetencionMs);
        for (int i = 0; i < 2400 && !QFile::exists(pr->Archivo("retenido")) && pr->p.state() != QProcess::NotRunning; ++i) {
          QThread::msleep(50);
        }
        EXPECT_TRUE(QFile::exists(pr->Archivo("retenido"))) << "the other workstation's transaction is open";
        return;
      }
      pr = Lanza(otro);
      dicho = pr->Termina();
      antes = Filas();
      fallos = Fallos();
    };
    if (cuando == Momento::AntesDeF2) guarda();
    const QString mostrado = Clave13();
    PulsaGrabar(medio, cuando == Momento::AntesDeF2 ? std::function<void()>() : std::function<void()>(guarda));
    if (cuando == Momento::ALaVez) dicho = pr->Termina();
    // The numbers the operator was told were given to this invoice.
    QStringList numeros;
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal)) {
      if (c.prompt.startsWith(QLatin1String("El numero asignado es: "))) numeros << c.prompt;
    }
    ASSERT_TRUE(dicho.startsWith(QLatin1String("grabado "))) << "the other workstation: " << dicho.toStdString();
    // The other voucher's rows, for a count taken before it was stored.
    const QStringList suyo = dicho.split(QLatin1Char(' '));
    const QString ahora = cuando == Momento::ALaVez ? Filas(suyo.value(1), suyo.value(2)) : Filas();
    if (aviso.isEmpty()) {
      EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      EXPECT_NE(ahora, antes) << "this invoice is stored";
      // Stored under another number than the one shown (the other workstation took that one):
      // the operator is told the number it was stored under.
      const QString grabado = w->Grabacion.IdComprobanteGrabado;
      EXPECT_EQ(numeros.join(QStringLiteral(" | ")).toStdString(),
                grabado == mostrado ? std::string()
                                    : "El numero asignado es: " + (grabado.left(4) + QLatin1Char(' ') + grabado.mid(4)).toStdString())
          << "shown " << mostrado.toStdString() << ", stored " << grabado.toStdString();
      return;
    }
    EXPECT_TRUE(w->Comprobante.ErrorValidacion);
    EXPECT_EQ(numeros.join(QStringLiteral(" | ")).toStdString(), "") << "no number is told of an invoice that is not stored";
    EXPECT_TRUE(puesto.operador.Mensajes().join(QLatin1Char('|')).contains(aviso))
        << aviso.toStdString() << "\n told: " << Mensajes();
    EXPECT_EQ(ahora.toStdString(), antes.toStdString()) << "nothing of this invoice is kept";
    EXPECT_GT(Fallos(), fallos) << "the failure is recorded";
    EXPECT_EQ(Lineas().join(" ; "), tecleado ? QStringLiteral("1 ") + QLatin1String(tecleado) : QString::fromLatin1(cargado))
        << "the invoice stays on screen";
  }
  // The refusal's words for article `articulo` of source `tc` `id`: of `tenia`, `quedan` left and
  // this invoice takes `toma`.
  static QString Aviso(const char* tc, const QString& id, const char* articulo, int tenia, int quedan, int toma) {
    return QStringLiteral("El comprobante de origen %1 %2-%3 ya no tiene pendiente lo que este comprobante toma del "
                          "articulo %4: de %5 quedan %6 y este toma %7 (otro puesto lo tomo despues de cargarlo). No se "
                          "guardo nada del comprobante.")
        .arg(QLatin1String(tc), id.mid(0, 4), id.mid(4), QLatin1String(articulo))
        .arg(tenia)
        .arg(quedan)
        .arg(toma);
  }
};

// The other workstation: the program started on the database it is given, the voucher typed, its
// sources taken and saved as it is told; what it was told written down.
TEST_P(OrigenConcurrente, DISABLED_OtroPuesto) {
  const QString salida = Var("QX_OC_SALIDA");
  ASSERT_FALSE(salida.isEmpty());
  app::RegistraServicios();
  w = qxtest::IniciaProgramaCon(qxtest::ParametrosUsuario(Var("QX_OC_SERVIDOR"), Var("QX_OC_BASE"),
                                                          QStringLiteral("ADMINISTRADOR"), qxtest::kClaveAdmin,
                                                          QStringLiteral("2")));
  ASSERT_TRUE(w) << Mensajes();
  puesto.operador.Limpiar();
  const QByteArray tipo = Var("QX_OC_TIPO").toLatin1(), cuenta = Var("QX_OC_CUENTA").toLatin1();
  const QByteArray carga = Var("QX_OC_CARGA").toLatin1(), cantidad = Var("QX_OC_CANTIDAD").toLatin1();
  const QByteArray medio = Var("QX_OC_MEDIO").toLatin1();
  ASSERT_NO_FATAL_FAILURE(Nuevo(tipo.constData(), cuenta.constData()));
  ASSERT_NO_FATAL_FAILURE(Carga(carga.constData(), Var("QX_OC_CLAVES").split(QLatin1Char(','))));
  ASSERT_FALSE(Lineas().isEmpty()) << Mensajes();
  if (!cantidad.isEmpty()) {
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, cantidad.constData()));
  }
  puesto.operador.Limpiar();
  qxtest::RetieneCommit retiene(Var("QX_OC_RETENIDO"), Var("QX_OC_RETENCION").toInt());
  PulsaGrabar(medio.isEmpty() ? nullptr : medio.constData());
  qxtest::estaciones::Anota(salida, w->Comprobante.ErrorValidacion
                                        ? QStringLiteral("rechazado ") + QString::fromStdString(Mensajes())
                                        : QStringLiteral("grabado ") + QLatin1String(tipo) + QLatin1Char(' ') +
                                              w->Grabacion.IdComprobanteGrabado);
}

// A delivery note of 5 of article 1, loaded whole by F8 on this workstation. Another workstation
// invoices the whole note before this F2, while this totals dialog is open or at the same time:
// this invoice is refused, and the note stays 5 taken of 5 (by the other invoice). The other
// invoice takes 3: this one, cut to the 2 left, is stored and the note is finished; left at 5,
// it is refused and the note owes its 2.
TEST_P(OrigenConcurrente, ANoteInvoicedByAnotherStationIsNotTakenTwice) {
  struct Caso {
    const char* nombre;
    Momento cuando;
    const char* otraToma;  // what the other invoice types over the note's 5
    const char* estaToma;
    int quedan;  // what this invoice is told is left (-1: stored)
    const char* aplicado;
  } casos[] = {
      {"the other invoice stored before this F2", Momento::AntesDeF2, nullptr, nullptr, 0, "1 5"},
      {"the other invoice stored with this totals dialog open", Momento::ConLosTotales, nullptr, nullptr, 0, "1 5"},
      {"the other invoice stored at the same time", Momento::ALaVez, nullptr, nullptr, 0, "1 5"},
      {"the other takes 3, this the 2 left", Momento::ConLosTotales, "3", "2", -1, "1 5"},
      {"the other takes 3, this all 5", Momento::ConLosTotales, "3", nullptr, 2, "1 3"},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Siguiente(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    QString rm;
    ASSERT_NO_FATAL_FAILURE(CincoCargados("RM", "F8", rm));
    const QString aviso = c.quedan < 0 ? QString() : Aviso("RM", rm, "1", 5, c.quedan, 5);
    ASSERT_NO_FATAL_FAILURE(Compite({"F8", {rm}, c.otraToma}, c.cuando, "1 5", c.estaToma, nullptr, aviso));
    EXPECT_EQ(Aplicado("RM", rm).toStdString(), c.aplicado);
    EXPECT_EQ(Finalizado("RM", rm), QLatin1String(c.aplicado) == QLatin1String("1 5")) << "finished once taken whole";
  }
}

// Two notes ticked together in the consolidated list (article 1 ×2 and article 2 ×1): another
// workstation ticks the second alone and invoices it, before this F2 or while this totals dialog
// is open. This invoice is refused naming the second note; the first stays untaken and open.
// A note of 5 ticked alone on both workstations, the other's line cut to 3 (its save closes
// nothing and writes no row of the note), saved at the same time as this one of all 5: this
// invoice waits for the other's commit, is refused, and the note owes its 2.
TEST_P(OrigenConcurrente, NotesTickedTogetherAreNotTakenTwice) {
  bool primero = true;
  for (const Momento cuando : {Momento::AntesDeF2, Momento::ConLosTotales}) {
    SCOPED_TRACE(cuando == Momento::AntesDeF2 ? "before this F2" : "with this totals dialog open");
    Siguiente(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}}));
    const QString uno = Guarda("RM", {{"1", "2"}});
    const QString dos = Guarda("RM", {{"2", "1"}});
    ASSERT_NO_FATAL_FAILURE(Nuevo());
    ASSERT_NO_FATAL_FAILURE(Carga("tilda", {uno, dos}));
    EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("RMS"));
    ASSERT_NO_FATAL_FAILURE(Compite({"tilda", {dos}}, cuando, "1 2 ; 2 1", nullptr, nullptr, Aviso("RM", dos, "2", 1, 0, 1)));
    EXPECT_EQ(Aplicado("RM", uno).toStdString(), "");
    EXPECT_EQ(Aplicado("RM", dos).toStdString(), "2 1");
    EXPECT_FALSE(Finalizado("RM", uno));
    EXPECT_TRUE(Finalizado("RM", dos));
  }

  SCOPED_TRACE("one note ticked on both workstations at the same time");
  OtroCaso();
  ASSERT_NO_FATAL_FAILURE(Arranca({{"FacRMConsOpcional", "SI"}, {"ModificaFaturaDeOT", "SI"}}));
  QString rm;
  ASSERT_NO_FATAL_FAILURE(CincoCargados("RM", "tilda", rm));
  ASSERT_NO_FATAL_FAILURE(Compite({"tilda", {rm}, "3"}, Momento::ALaVez, "1 5", nullptr, nullptr, Aviso("RM", rm, "1", 5, 2, 5)));
  EXPECT_EQ(Aplicado("RM", rm).toStdString(), "1 3");
  EXPECT_FALSE(Finalizado("RM", rm));
}

// An order of 5 of article 1 loaded whole by F9 into an invoice, while another workstation
// invoices it whole (the totals dialog open) or makes a delivery note of it at the same time (an
// other book, whose save runs beside this one): this invoice is refused and the order stays 5
// taken of 5. The demo's budget 0009-00000062X of 3061 invoiced by another workstation before this
// F2 (both cash sales): this invoice of it is refused.
TEST_P(OrigenConcurrente, OrdersAndBudgetsAreNotTakenTwice) {
  struct Caso {
    const char* nombre;
    Momento cuando;
    const char* otroTipo;
  } casos[] = {
      {"an invoice of the order with this totals dialog open", Momento::ConLosTotales, "FC"},
      {"a delivery note of the order at the same time", Momento::ALaVez, "RM"},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Siguiente(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    QString np;
    ASSERT_NO_FATAL_FAILURE(CincoCargados("NP", "F9", np));
    OtroComprobante otro{"F9", {np}};
    otro.tipo = c.otroTipo;
    ASSERT_NO_FATAL_FAILURE(Compite(otro, c.cuando, "1 5", nullptr, nullptr, Aviso("NP", np, "1", 5, 0, 5)));
    EXPECT_EQ(Aplicado("NP", np).toStdString(), "1 5");
  }

  SCOPED_TRACE("the demo's budget of 3061");
  OtroCaso();
  // The demo's budgets are offered whatever their age.
  ASSERT_NO_FATAL_FAILURE(Arranca({{"VigenciaPresupuestos", "0"}}));
  const QString pr = QStringLiteral("000900000062X");
  ASSERT_NO_FATAL_FAILURE(Nuevo("FC", "3061"));
  ASSERT_NO_FATAL_FAILURE(Carga("F12", {pr}));
  const QString cargado = Lineas().join(QStringLiteral(" ; "));
  ASSERT_FALSE(cargado.isEmpty());
  OtroComprobante otro{"F12", {pr}};
  otro.cuenta = "3061";
  otro.medio = "EF";
  const QString aviso = QStringLiteral("El comprobante de origen PR 0009-00000062X ya no tiene pendiente lo que este "
                                       "comprobante toma del articulo ");
  ASSERT_NO_FATAL_FAILURE(Compite(otro, Momento::AntesDeF2, cargado.toLatin1().constData(), nullptr, "EF", aviso));
  const QString tomado = Aplicado("PR", pr);

  // Ticked alone in the consolidated list of budgets, while another workstation makes a delivery
  // note of it at the same time (its save closes the budget; this one's writes no row of it).
  SCOPED_TRACE("the budget ticked alone, a delivery note of it at the same time");
  OtroCaso();
  ASSERT_NO_FATAL_FAILURE(Arranca({{"VigenciaPresupuestos", "0"}, {"FacPRConsOpcional", "SI"}}));
  ASSERT_NO_FATAL_FAILURE(Nuevo("FC", "3061"));
  ASSERT_NO_FATAL_FAILURE(Carga("tilda F12", {pr}));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("PRS"));
  ASSERT_EQ(Lineas().join(QStringLiteral(" ; ")), cargado);
  OtroComprobante nota{"tilda F12", {pr}};
  nota.tipo = "RM";
  nota.cuenta = "3061";
  ASSERT_NO_FATAL_FAILURE(Compite(nota, Momento::ALaVez, cargado.toLatin1().constData(), nullptr, "EF", aviso));
  EXPECT_EQ(Aplicado("PR", pr), tomado);
  EXPECT_TRUE(Finalizado("PR", pr));
}

INSTANTIATE_TEST_SUITE_P(Motores, OrigenConcurrente, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
