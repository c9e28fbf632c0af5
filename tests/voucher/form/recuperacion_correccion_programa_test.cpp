// The copy kept against a crash while a stored voucher was being corrected, in the program as a
// user starts it on the demo company and both engines. The operator saves two vouchers of a type
// for 2102 (article 1 x 2, then 1 x 5), starts the program in that type's correction mode, types
// the first one's key (it reloads), changes its quantity to 3, and the program is lost. The copy
// names the voucher it corrects. Started the everyday way, or in the other correction mode, the
// recovery answered "Sí" refuses it: the operator is told which voucher it corrects and in which
// mode it is recovered, nothing is stored, and the copy is kept (moved out of the way of the next
// voucher's copy, not archived), so that a voucher typed and saved meanwhile does not take its
// place. Started in the matching correction mode, it is offered and corrects the voucher it
// names (one voucher, quantity 3), not the other one; no copy is left after that save. The copy
// archived and chosen in "Insertar desde cargas anteriores" is refused the same way in the
// everyday start and corrects the voucher it names in the correction mode, over the other one.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <functional>

#include "platform/ui/MsgBox.h"
#include "voucher/form/DemoAMano.h"

namespace {

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const char* const kFacturas = " @ParametroAdicional=ModificacionFacturas;";
const char* const kRemitos = " @ParametroAdicional=ModificacionRemitos;";

// A type, the start mode that corrects it, and the other correction mode.
struct Caso {
  const char* nombre;
  const char* tc;
  const char* modo;
  const char* palabra;  // the mode as the operator is told it
  const char* otroModo;
};
const Caso kCasos[] = {
    {"an invoice", "FC", kFacturas, "el modo de correccion de facturas (ModificacionFacturas).", kRemitos},
    {"a delivery note", "RM", kRemitos, "el modo de correccion de remitos (ModificacionRemitos).", kFacturas},
};

// The two vouchers of a case: the one corrected and the other one, and the first as the operator
// is told it ("FC 0001-00000004A").
struct Guardados {
  QString corregido, otro, nombre;
};

class RecuperacionCorreccion : public qxtest::DemoAMano {
 protected:
  // The copies left in the workstation's folder: the live one, those kept aside, the archived.
  QStringList Copias(const char* patron) const {
    return QDir(ModAutoSaveCarga::CarpetaTemporal()).entryList({QString::fromLatin1(patron)}, QDir::Files, QDir::Name);
  }
  // A voucher of type `tc` for 2102 typed and saved with F2 (the book's number may be told as
  // reassigned: the demo holds some of its numbers); its key as stored.
  QString Guarda(const char* tc, std::initializer_list<std::pair<const char*, const char*>> lineas) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    Comprobante(tc, "2102", lineas);
    return GrabaYClave(tc);
  }
  // Each case of kCasos on a demo company of its own: the program started the everyday way and
  // the case's two vouchers saved, article 1 x 2 (the one to correct), then 1 x 5; then `caso`.
  void CadaCaso(const std::function<void(const Caso&, const Guardados&)>& caso) {
    bool primero = true;
    for (const Caso& c : kCasos) {
      SCOPED_TRACE(c.nombre);
      OtroCaso(primero);
      ASSERT_NO_FATAL_FAILURE(Arranca());
      Guardados g;
      g.corregido = Guarda(c.tc, {{"1", "2"}});
      g.otro = Guarda(c.tc, {{"1", "5"}});
      ASSERT_NE(g.corregido, g.otro);
      g.nombre = QStringLiteral("%1 %2-%3").arg(QLatin1String(c.tc), g.corregido.left(4), g.corregido.mid(4));
      caso(c, g);
      if (HasFailure()) return;
    }
  }
};

TEST_P(RecuperacionCorreccion, ACopyOfACorrectionCorrectsItsVoucherInItsModeAndIsRefusedAndKeptInAnyOther) {
  CadaCaso([&](const Caso& c, const Guardados& g) {
    const QString &corregido = g.corregido, &otro = g.otro, &nombre = g.nombre;

    const QString modo = QString::fromLatin1(c.modo).section(QLatin1Char('='), 1).chopped(1);
    const QString vivo = ModAutoSaveCarga::RutaAutosave();
    const QString guardada = ModAutoSaveCarga::RutaCorreccion(modo);
    const long antes = DelCliente(c.tc);
    const QStringList archivadas = Copias("*.asv");

    // Each start that does not correct it, after the correction was lost: told, kept, nothing
    // stored.
    for (const char* inicio : {static_cast<const char*>(nullptr), c.otroModo}) {
      SCOPED_TRACE(inicio ? inicio : "the everyday start");
      // The correction typed (or the one kept by the last start, offered and taken up again), and
      // the program lost: the copy names the voucher it corrects.
      ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo, true));
      if (Lineas().isEmpty()) {
        ASSERT_FALSE(Ofrecida());
        ASSERT_NO_FATAL_FAILURE(TecleaGuardado(c.tc, corregido));
        ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 2")}) << Mensajes();
        ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
      } else {
        ASSERT_TRUE(Ofrecida());
        ASSERT_EQ(Clave13(), corregido);
      }
      ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 3")}) << Mensajes();
      QByteArray copia;
      ASSERT_NO_FATAL_FAILURE(Reinicia(inicio, true, [&](const QString& ruta) { copia = Lee(ruta); }));
      EXPECT_TRUE(copia.contains(QStringLiteral("\r\nCORRECCION|%1|%2|%3|").arg(modo, QLatin1String(c.tc), corregido).toLatin1()))
          << copia.toStdString();
      EXPECT_TRUE(Ofrecida());
      const QList<ui::OperadorGuionado::Caja> rechazos = Rechazos();
      ASSERT_EQ(rechazos.size(), 1) << Mensajes();
      EXPECT_EQ(rechazos[0].prompt, QStringLiteral("La carga pendiente sin grabar no se recupero: es la correccion del "
                                                   "comprobante ") +
                                        nombre + QStringLiteral(", y se recupera iniciando el programa en ") +
                                        QLatin1String(c.palabra) +
                                        QStringLiteral("\r\nLa copia quedo guardada para ese inicio en:\r\n") + guardada);
      EXPECT_EQ(rechazos[0].titulo, QStringLiteral("Aviso al Operador"));
      EXPECT_EQ(rechazos[0].estilo & 0x70, ui::vbExclamation);
      // Kept whole and not archived; the window on a new voucher; nothing stored, F2 or not.
      EXPECT_EQ(Lee(guardada), copia);
      EXPECT_FALSE(QFile::exists(vivo));
      EXPECT_EQ(Copias("*.asv"), archivadas);
      EXPECT_TRUE(Lineas().isEmpty()) << Lineas().join(QStringLiteral(" ; ")).toStdString();
      EXPECT_NE(Clave13(), corregido);
      PulsaGrabar();
      EXPECT_EQ(DelCliente(c.tc), antes);
      EXPECT_EQ(Guardado(c.tc, corregido), QStringLiteral("1 x 2"));
      if (HasFailure()) return;
    }

    // A voucher typed and saved in the everyday start meanwhile keeps its own copy: the kept one
    // stays, and that start does not offer it again.
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    const QString nuevo = Guarda(c.tc, {{"2", "1"}});
    EXPECT_EQ(DelCliente(c.tc), antes + 1);
    EXPECT_TRUE(QFile::exists(guardada));
    ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true));
    EXPECT_FALSE(Ofrecida()) << Mensajes();

    // The correction mode offers it and it corrects the voucher it names.
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo, true));
    EXPECT_TRUE(Ofrecida());
    EXPECT_TRUE(Rechazos().isEmpty()) << Rechazos().value(0).prompt.toStdString();
    EXPECT_FALSE(QFile::exists(guardada));
    ASSERT_EQ(Clave13(), corregido) << Mensajes();
    ASSERT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 3")}) << Mensajes();
    // F2 (a correction keeps its number and tells none).
    PulsaGrabar();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_EQ(DelCliente(c.tc), antes + 1) << "no voucher beside it";
    EXPECT_EQ(Guardado(c.tc, corregido), QStringLiteral("1 x 3"));
    EXPECT_EQ(Guardado(c.tc, otro), QStringLiteral("1 x 5"));
    EXPECT_EQ(Guardado(c.tc, nuevo), QStringLiteral("1 x 1"));
    // Saved, the copy is archived as any saved voucher's; no start offers it again.
    EXPECT_FALSE(QFile::exists(vivo));
    EXPECT_TRUE(Copias("CargasAutosave_*").isEmpty()) << Copias("CargasAutosave_*").join(QLatin1Char(' ')).toStdString();
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo, true));
    EXPECT_FALSE(Ofrecida()) << Mensajes();
  });
}

// The first start after an upgrade: the copy of the correction was written by the release before
// the copy named what it corrects (no correction line, nothing saying it is a voucher of its
// own), and its lines show they came back from the stored voucher its key names (a reloaded line
// carries that voucher's key). Recovered in the everyday start it is not stored as a new voucher
// beside that one: refused, told which voucher it corrects and in which mode it is recovered, and
// kept for that mode, nothing stored; there it corrects that voucher (one voucher, quantity 3, its
// stock moved by 3 once) and tells no number.
TEST_P(RecuperacionCorreccion, ACopyOfTheReleaseBeforeWhoseLinesCameFromAStoredVoucherIsRecoveredOnlyAsItsCorrection) {
  CadaCaso([&](const Caso& c, const Guardados& g) {
    const QString &corregido = g.corregido, &otro = g.otro, &nombre = g.nombre;
    const QString modo = QString::fromLatin1(c.modo).section(QLatin1Char('='), 1).chopped(1);
    const QString guardada = ModAutoSaveCarga::RutaCorreccion(modo);
    const long antes = DelCliente(c.tc);
    const double stock = Stock("1");
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(c.tc, corregido));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    // Lost; the copy as that release wrote it: the same lines without the correction line.
    ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true, [&corregido](const QString& ruta) {
      QByteArray copia = Lee(ruta);
      const qsizetype i = copia.indexOf("\r\nCORRECCION|");
      ASSERT_GT(i, 0) << copia.toStdString();
      copia.truncate(i + 2);
      // Its line reloaded from the voucher, marked with the voucher's key.
      const qsizetype fila = copia.indexOf("\r\nROW|");
      ASSERT_GT(fila, 0);
      ASSERT_TRUE(copia.mid(fila, copia.indexOf("\r\n", fila + 2) - fila).contains("|" + corregido.toLatin1() + "|"))
          << copia.toStdString();
      QFile f(ruta);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(copia);
    }));
    EXPECT_TRUE(Ofrecida());
    const QList<ui::OperadorGuionado::Caja> rechazos = Rechazos();
    ASSERT_EQ(rechazos.size(), 1) << Mensajes();
    EXPECT_EQ(rechazos[0].prompt,
              QStringLiteral("La carga pendiente sin grabar no se recupero: su copia es de una version anterior del programa, "
                             "que no decia que corregia un comprobante grabado; es la correccion del comprobante ") +
                  nombre + QStringLiteral(", y se recupera iniciando el programa en ") + QLatin1String(c.palabra) +
                  QStringLiteral("\r\nLa copia quedo guardada para ese inicio en:\r\n") + guardada);
    EXPECT_TRUE(Lee(guardada).contains(QStringLiteral("\r\nCORRECCION|%1|%2|%3|").arg(modo, QLatin1String(c.tc), corregido).toLatin1()));
    EXPECT_TRUE(Lineas().isEmpty());
    PulsaGrabar();
    EXPECT_EQ(DelCliente(c.tc), antes);
    EXPECT_EQ(Guardado(c.tc, corregido), QStringLiteral("1 x 2"));
    EXPECT_DOUBLE_EQ(Stock("1"), stock);

    // The correction mode offers it and it corrects the voucher it names.
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo, true));
    EXPECT_TRUE(Ofrecida());
    EXPECT_TRUE(Rechazos().isEmpty()) << Rechazos().value(0).prompt.toStdString();
    ASSERT_EQ(Clave13(), corregido) << Mensajes();
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 3")}) << Mensajes();
    PulsaGrabar();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_EQ(DelCliente(c.tc), antes) << "no voucher beside it";
    EXPECT_EQ(Guardado(c.tc, corregido), QStringLiteral("1 x 3"));
    EXPECT_EQ(Guardado(c.tc, otro), QStringLiteral("1 x 5"));
    EXPECT_DOUBLE_EQ(Stock("1"), stock - 1);
  });
}

// A copy of a correction archived (its offer answered "No") and chosen later in "Insertar desde
// cargas anteriores": over a voucher typed in the everyday start it is refused, told, and the
// file and the voucher on screen stay as they were; in the correction mode, over the other stored
// voucher reloaded on screen, it corrects the voucher it names (quantity 3) and leaves the one
// that was on screen as stored.
TEST_P(RecuperacionCorreccion, AnArchivedCorrectionLaidOverAnotherVoucherCorrectsTheOneItNamesOrIsRefused) {
  CadaCaso([&](const Caso& c, const Guardados& g) {
    const QString &corregido = g.corregido, &otro = g.otro, &nombre = g.nombre;
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(c.tc, corregido));
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    // Lost, and its offer answered "No": archived.
    const QStringList antes = Copias("*.asv");
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo));
    ASSERT_TRUE(Ofrecida());
    QStringList nuevas = Copias("*.asv");
    for (const QString& a : antes) nuevas.removeAll(a);
    ASSERT_EQ(nuevas.size(), 1) << nuevas.join(QLatin1Char(' ')).toStdString();
    const QString archivo = ModAutoSaveCarga::CarpetaTemporal() + nuevas[0];
    const QByteArray copia = Lee(archivo);
    const long guardados = DelCliente(c.tc);
    const auto inserta = [&] {
      puesto.operador.Limpiar();
      puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Este proceso va a tomar una carga guardada"));
      puesto.operador.ResponderArchivo(archivo);
      w->MnuImportar2_Click();
      EXPECT_EQ(puesto.operador.Pendientes(), 0);
    };

    // The everyday start: refused over the voucher being typed.
    ASSERT_NO_FATAL_FAILURE(Reinicia());
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(Comprobante(c.tc, "2102", {{"2", "1"}}));
    const QString tecleada = Clave13();
    inserta();
    const QStringList dichos = puesto.operador.Mensajes();
    ASSERT_EQ(dichos.size(), 2) << Mensajes();
    EXPECT_EQ(dichos[1], QStringLiteral("La carga guardada no se aplico: es la correccion del comprobante ") + nombre +
                             QStringLiteral(", y se recupera iniciando el programa en ") + QLatin1String(c.palabra) +
                             QStringLiteral("\r\nEl archivo quedo como estaba:\r\n") + archivo);
    EXPECT_EQ(Lineas(), QStringList{QStringLiteral("2 1")});
    EXPECT_EQ(Clave13(), tecleada);
    EXPECT_EQ(Lee(archivo), copia);
    EXPECT_EQ(DelCliente(c.tc), guardados);

    // The correction mode, the other voucher on screen: the one the copy names is corrected.
    ASSERT_NO_FATAL_FAILURE(Reinicia(c.modo));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado(c.tc, otro));
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 5")}) << Mensajes();
    inserta();
    EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    ASSERT_EQ(Clave13(), corregido);
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 3")});
    puesto.operador.Limpiar();
    PulsaGrabar();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_EQ(DelCliente(c.tc), guardados) << Mensajes();
    EXPECT_EQ(Guardado(c.tc, corregido), QStringLiteral("1 x 3")) << Mensajes();
    EXPECT_EQ(Guardado(c.tc, otro), QStringLiteral("1 x 5"));
  });
}

// A cash sale to the final consumer paid by debit card (242), reloaded in its correction mode,
// raised to 3 and the program lost: recovered in that mode, its totals dialog opens with the
// card's 242, as after a reload, and the rest is paid in cash: the card's account keeps its 242,
// the cash takes only the 121 more.
TEST_P(RecuperacionCorreccion, ARecoveredCorrectionOfACardSaleOpensWithTheCardsPayment) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  Comprobante("FC", "1.3.0000", {{"1", "2"}});
  QString fc = Clave13();
  PulsaGrabar("TD");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  const QString asignado = QStringLiteral("El numero asignado es: ");
  for (const QString& m : puesto.operador.Mensajes())
    if (m.startsWith(asignado)) fc = m.mid(asignado.size()).remove(QLatin1Char(' '));
  puesto.operador.Limpiar();
  const auto debe = [this](const char* cuenta) {
    return Numero(QStringLiteral("SELECT ISNULL(SUM(IMPORTE), 0) FROM MV_ASIENTOS WHERE CUENTA = '%1' AND [DEBE-HABER] = 'D'")
                      .arg(QLatin1String(cuenta)));
  };
  const double tarjeta = debe("1.1.06"), caja = debe("1.1.01");

  ASSERT_NO_FATAL_FAILURE(Reinicia(kFacturas, true));
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", fc, "1.3.0000"));
  ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 2")}) << Mensajes();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  ASSERT_NO_FATAL_FAILURE(Reinicia(kFacturas, true));
  ASSERT_TRUE(Ofrecida()) << Mensajes();
  ASSERT_EQ(Clave13(), fc);
  ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 3")}) << Mensajes();
  PulsaGrabar("EF");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
  EXPECT_EQ(pagosAlAbrir, QStringList{QStringLiteral("TD 242")}) << dialogo.join(" / ").toStdString();
  EXPECT_DOUBLE_EQ(debe("1.1.06"), tarjeta);
  EXPECT_DOUBLE_EQ(debe("1.1.01"), caja + 121);
}

INSTANTIATE_TEST_SUITE_P(Motores, RecuperacionCorreccion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
