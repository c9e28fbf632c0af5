// A window that saves in its book's turn builds its first phase and the detail of the voucher
// (header, lines, action row, stock rows) before the turn, under the number it shows, and moves
// that number to the one the turn gives when another workstation stored it meanwhile.
//  - the move, case by case: the identifier and the number standing alone move, the number
//    inside a longer run of digits does not and leaves the save unsure (it starts again under
//    the turn); only a change of the number itself may be moved;
//  - on both engines, the program started as a user starts it: an invoice saved in the turn
//    under a number stored meanwhile is renumbered and stores, in every table, the rows that the
//    same invoice saved without the turn under its own number stores (the number aside), and
//    the book's counter passes it;
//  - on PostgreSQL, a window renumbered in a turn that came late paints nothing until it gives
//    the turn back; a second turn reads what the first read in one message and goes back with
//    the commit.
#include <gtest/gtest.h>

#include <QMap>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Conversion.h"
#include "voucher/engine/ast.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/save/GrabacionAdelanto.h"

namespace {

using voucher::ClaveComprobante;
using voucher::EstadoGrabacion;
namespace g = voucher::grabacion;

TEST(NumeroAdelantado, TheIdentifierAndTheNumberStandingAloneMoveAndNothingElse) {
  const ClaveComprobante antes(QStringLiteral("0001"), QStringLiteral("00000012"), QStringLiteral("A"));
  const ClaveComprobante despues(QStringLiteral("0001"), QStringLiteral("00000013"), QStringLiteral("A"));
  const struct {
    const char* nombre;
    const char* sentencia;
    const char* movida;  // nullptr: the save is not sure
  } casos[] = {
      {"identifier", "INSERT INTO V_MV_CPTEINSUMOS (TC,IdComprobante) VALUES ('FC', '000100000012A'), ('FC', '000100000012A')",
       "INSERT INTO V_MV_CPTEINSUMOS (TC,IdComprobante) VALUES ('FC', '000100000013A'), ('FC', '000100000013A')"},
      {"number column", "INSERT INTO V_MV_CPTE (SUCURSAL,NUMERO,LETRA) VALUES ('0001', '00000012', 'A')",
       "INSERT INTO V_MV_CPTE (SUCURSAL,NUMERO,LETRA) VALUES ('0001', '00000013', 'A')"},
      {"separated text", "UPDATE X SET CONCEPTO = 'Cob.FC 0001-00000012A'", "UPDATE X SET CONCEPTO = 'Cob.FC 0001-00000013A'"},
      {"other numbers stay", "INSERT INTO T (A, B, C) VALUES (12, '0000001', 112)", "INSERT INTO T (A, B, C) VALUES (12, '0000001', 112)"},
      {"inside a longer run", "INSERT INTO T (IMPORTE) VALUES (100000012)", nullptr},
      {"identifier of another letter", "INSERT INTO T (ID) VALUES ('000100000012B')", nullptr},
  };
  for (const auto& c : casos) {
    EstadoGrabacion e;
    e.ListaDeSentencias = {QString::fromLatin1(c.sentencia), QString()};
    e.SucNroLetra = antes.Texto();
    e.AccionIdComprobante = antes.Texto();
    const bool seguro = g::CambiaNumero(e, antes, despues);
    EXPECT_EQ(seguro, c.movida != nullptr) << c.nombre;
    if (c.movida) {
      EXPECT_EQ(e.ListaDeSentencias.value(0).toStdString(), c.movida) << c.nombre;
    }
    EXPECT_EQ(e.SucNroLetra, despues.Texto()) << c.nombre;
    EXPECT_EQ(e.AccionIdComprobante, despues.Texto()) << c.nombre;
  }
}

TEST(NumeroAdelantado, OnlyAChangeOfTheNumberMayBeMovedAndOnlyABooksNumber) {
  const QHash<QString, QString> antes{{QStringLiteral("SUCURSAL"), QStringLiteral("0001")},
                                      {QStringLiteral("NUMERO"), QStringLiteral("00000012")},
                                      {QStringLiteral("LETRA"), QStringLiteral("A")}};
  QHash<QString, QString> numero = antes, letra = antes, otro = antes;
  numero[QStringLiteral("NUMERO")] = QStringLiteral("00000013");
  letra[QStringLiteral("LETRA")] = QStringLiteral("B");
  otro.insert(QStringLiteral("CAI"), QStringLiteral("1"));
  EXPECT_TRUE(g::SoloCambiaElNumero(antes, numero));
  EXPECT_TRUE(g::SoloCambiaElNumero(antes, antes));
  EXPECT_FALSE(g::SoloCambiaElNumero(antes, letra));
  EXPECT_FALSE(g::SoloCambiaElNumero(antes, otro));
  EXPECT_TRUE(g::EsNumeroDeLibro(QStringLiteral("00000012")));
  for (const char* n : {"12", "0000001A", "000000012", ""}) EXPECT_FALSE(g::EsNumeroDeLibro(QString::fromLatin1(n))) << n;
}

// The program on the demo company, with a read of every row of every table.
class TurnoAdelantado : public qxtest::DemoAMano {
 protected:
  // A row: its table and its columns' names and texts.
  struct Fila {
    QString tabla;
    std::vector<std::pair<QString, QString>> columnas;
  };
  // Every row of every table (the identity column, the save's mark and its clock left out).
  std::vector<Fila> Filas() const {
    ado::Connection& cnn = base->conexion();
    const bool sqlite = base->motor() == qxtest::Motor::SQLite;
    QStringList tablas;
    ado::RecordsetPtr t = cnn.Execute(sqlite ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")
                                             : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE "
                                                              "table_schema = current_schema() AND table_type = 'BASE TABLE'"));
    for (; t && !t->Eof(); t->MoveNext()) tablas << vb::CStr(t->Fields().Item(0).Value());
    std::vector<Fila> filas;
    for (const QString& tabla : tablas) {
      if (tabla.startsWith(QLatin1String("sqlite_"))) continue;
      ado::RecordsetPtr rs = cnn.Execute(QStringLiteral("SELECT * FROM ") + tabla);
      for (; rs && !rs->Eof(); rs->MoveNext()) {
        Fila f{tabla.toUpper(), {}};
        for (int i = 0; i < rs->Fields().Count(); ++i) {
          const QString columna = rs->Fields().Item(i).Name().toUpper();
          if (columna == QLatin1String("ID") || columna == QLatin1String("MARCA_GRABACION") ||
              columna == QLatin1String("FECHAHORA_GRABACION")) {
            continue;
          }
          // The header's balance of the customer, which the invoice saved before moved.
          if (f.tabla == QLatin1String("V_MV_CPTE") && columna == QLatin1String("HS")) continue;
          const vb::Variant v = rs->Fields().Item(i).Value();
          f.columnas.emplace_back(columna, v.IsNull() ? QStringLiteral("<null>") : vb::CStr(v));
        }
        const auto accion = std::find(f.columnas.begin(), f.columnas.end(), std::make_pair(QStringLiteral("TIPO_ACCION"), QStringLiteral("IN")));
        // The mark of a voucher being typed stays under the number it was typed with (the save
        // gives up the one of the number it stores): not the voucher's rows.
        if (f.tabla == QLatin1String("V_MV_CPTEACCIONES") && accion != f.columnas.end()) continue;
        filas.push_back(std::move(f));
      }
    }
    return filas;
  }
  // The rows added between `antes` and `despues` ("+") and those gone ("-"), sorted, each with the
  // voucher's number, its entry's number (its column and the guard's key) and the book's counter
  // written as placeholders.
  static QStringList Cambio(const std::vector<Fila>& antes, const std::vector<Fila>& despues, const QString& numero,
                            const QString& asiento) {
    const auto texto = [&](const Fila& f) {
      QString t = f.tabla;
      for (auto [columna, valor] : f.columnas) {
        valor.replace(numero, QStringLiteral("<numero>"));
        if (columna == QLatin1String("NUMERO ASIENTO") && valor == asiento) valor = QStringLiteral("<asiento>");
        if (columna == QLatin1String("CLAVE") && valor.endsWith(QStringLiteral("|") + asiento)) {
          valor = valor.left(valor.size() - asiento.size()) + QStringLiteral("<asiento>");
        }
        if (columna == QLatin1String("A_ULTIMO_NRO")) valor = QStringLiteral("<contador>");
        // The stock on hand each save finds is lower by what the saves before took.
        if (columna == QLatin1String("STOCKACT") || (f.tabla == QLatin1String("STK_SALDOS") && columna == QLatin1String("CANTIDADUD")))
          valor = QStringLiteral("<stock>");
        t += QStringLiteral("|") + columna + QStringLiteral("=") + valor;
      }
      return t;
    };
    QMap<QString, int> cuenta;
    for (const Fila& f : despues) ++cuenta[texto(f)];
    for (const Fila& f : antes) --cuenta[texto(f)];
    QStringList cambio;
    for (auto c = cuenta.cbegin(); c != cuenta.cend(); ++c) {
      for (int i = 0; i < std::abs(c.value()); ++i) cambio << (c.value() > 0 ? QStringLiteral("+") : QStringLiteral("-")) + c.key();
    }
    return cambio;
  }
  QString Asiento(const QString& numero) const {
    return Texto(QStringLiteral("SELECT MAX([NUMERO ASIENTO]) FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '%1'").arg(numero));
  }
  // The invoice books whose counter is `siguiente`.
  long Libros(long siguiente) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_TA_CPTE WHERE CODIGO = 'FC' AND A_ULTIMO_NRO = %1").arg(siguiente));
  }
  // Another workstation stores an invoice under `numero` (of letter `letra`): the header of the
  // stored `modelo` under that number, and the book's counter of the letter past it, as the
  // save's script writes them.
  void OtraEstacionGuarda(const QString& modelo, const QString& numero, const QString& letra = QStringLiteral("A")) const {
    ado::Connection& cnn = base->conexion();
    QStringList columnas, valores;
    ado::RecordsetPtr rs = cnn.Execute(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '0001%1A'").arg(modelo));
    ASSERT_TRUE(rs && !rs->Eof());
    for (int i = 0; i < rs->Fields().Count(); ++i) {
      const QString columna = rs->Fields().Item(i).Name().toUpper();
      if (columna == QLatin1String("ID")) continue;
      columnas << columna;
      valores << (columna == QLatin1String("IDCOMPROBANTE") ? QStringLiteral("'0001%1%2'").arg(numero, letra)
                  : columna == QLatin1String("NUMERO")      ? QStringLiteral("'%1'").arg(numero)
                  : columna == QLatin1String("LETRA")       ? QStringLiteral("'%1'").arg(letra)
                                                            : columna);
    }
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (%1) SELECT %2 FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '0001%3A'")
                       .arg(columnas.join(QLatin1Char(',')), valores.join(QLatin1Char(',')), modelo));
    ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '0001%1%2'").arg(numero, letra)),
              1);
    const long siguiente = numero.toLong() + 1;
    base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET %2_ULTIMO_NRO = %1 WHERE CODIGO = 'FC' AND TALONARIO=1 AND "
                                  "(%2_ULTIMO_NRO IS NULL OR %2_ULTIMO_NRO < %1)")
                       .arg(siguiente)
                       .arg(letra));
  }
  // The totals window, when the save shows it, accepted with F2 as it comes.
  void TotalesConF2() {
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [this](QObject* v) {
      auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      Pulsa(Qt::Key_F2);
      return 0;
    });
  }
  // The invoice of every save of the case, on account.
  void Factura() { ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"2", "1"}})); }
};

TEST_P(TurnoAdelantado, AnInvoiceRenumberedInTheTurnStoresTheRowsOfOneSavedUnderItsNumber) {
  // A first invoice, saved as any (the program's first save records a setting of its own).
  ASSERT_NO_FATAL_FAILURE(Factura());
  ASSERT_NO_FATAL_FAILURE(Graba());

  // The same invoice saved without the turn, under its own number.
  ASSERT_NO_FATAL_FAILURE(Factura());
  const QString propio = Campo("NUMERO");
  const std::vector<Fila> antesPropio = Filas();
  ASSERT_NO_FATAL_FAILURE(Graba());
  const QStringList referencia = Cambio(antesPropio, Filas(), propio, Asiento(propio));
  ASSERT_GT(referencia.size(), 5) << referencia.join(QLatin1Char('\n')).toStdString();

  // The third: typed the same, its window saving in the turn. While its totals are accepted,
  // another workstation stores its own invoice under the number the window shows (its header as
  // the second's, and the book's counter moved as the save's script moves it). The save tells the
  // operator the number it was given, the next of the book.
  ASSERT_NO_FATAL_FAILURE(Factura());
  const QString ocupado = Campo("NUMERO");
  ASSERT_NE(ocupado, propio);
  const QString siguiente = QString::number(ocupado.toLong() + 1).rightJustified(8, QLatin1Char('0'));
  w->Entrega.NumeracionDisputada = true;
  const std::vector<Fila> antes = Filas();
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
    auto* d = static_cast<voucher::FrmMvVentasTotales*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    OtraEstacionGuarda(propio, ocupado);
    Pulsa(Qt::Key_F2);
    return 0;
  });
  Pulsa(Qt::Key_F2);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  if (GetParam() == qxtest::Motor::PostgreSQL) {
    // The first phase and the detail were built once, before the turn was taken; the number the
    // turn gave was moved in them.
    using voucher::guardas::MomentoPaso;
    using voucher::guardas::PasoGrabacion;
    const qint64 tomado = voucher::guardas::TurnoNumeracion::UltimoTurno().tomado;
    EXPECT_GT(tomado, 0);
    EXPECT_LT(MomentoPaso(PasoGrabacion::Preparada), tomado);
    EXPECT_LT(MomentoPaso(PasoGrabacion::Detalle), tomado);
    EXPECT_GT(MomentoPaso(PasoGrabacion::Detalle), MomentoPaso(PasoGrabacion::Preparada));
    EXPECT_GT(MomentoPaso(PasoGrabacion::Recolectada), tomado);
  }
  QStringList avisos;
  for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal)) avisos << c.prompt;
  EXPECT_EQ(avisos, QStringList{QStringLiteral("El numero asignado es: 0001 ") + siguiente + QStringLiteral("A")}) << Mensajes();
  puesto.operador.Limpiar();
  QStringList renumerada = Cambio(antes, Filas(), siguiente, Asiento(siguiente));
  // The other workstation's rows are its own.
  renumerada.erase(std::remove_if(renumerada.begin(), renumerada.end(),
                                  [&](const QString& f) {
                                    return f.contains(QStringLiteral("0001") + ocupado + QStringLiteral("A")) ||
                                           f.contains(QLatin1String("V_TA_CPTE|"));
                                  }),
                   renumerada.end());
  EXPECT_EQ(renumerada.join(QLatin1Char('\n')).toStdString(), referencia.join(QLatin1Char('\n')).toStdString());
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '0001%1A'").arg(ocupado)), 1)
      << "the number stored meanwhile keeps its one voucher";
  EXPECT_EQ(Libros(siguiente.toLong() + 1), 1) << "the book's counter passes the number given";
}

// The number of a window stored by another workstation after the save read the books: as the
// save's reads ahead were made (the save's check of its number finds it taken), or, for a window
// in the book's turn, as the save asks for the turn; and the book's next number stored too, just
// as the renumbering checks it. The window is given the book's next free number as it stands
// then, not the highest stored number past it (an invoice B further on in the same point of
// sale), which would leave the numbers between unused.
TEST_P(TurnoAdelantado, AWindowWhoseNumberWasStoredDuringItsSaveTakesTheBooksNextNumberAsItIsThen) {
  const struct {
    const char* nombre;
    bool enTurno;
    bool tambienElSiguiente;
  } casos[] = {{"after the reads ahead", false, false},
               {"at the turn", true, false},
               {"after the reads ahead, and the next one as it is checked", false, true},
               {"at the turn, and the next one as it is checked", true, true}};
  ASSERT_NO_FATAL_FAILURE(Factura());
  const QString propio = Campo("NUMERO");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ado::Connection& cnn = ModGlobal::Estado().DbDllPrincipal().gCnn;
  const QString libros = ast::ConsultaLibrosDeLaGrabacion();
  const auto ocho = [](long n) { return QString::number(n).rightJustified(8, QLatin1Char('0')); };
  int lejos = 5;
  for (const auto& c : casos) {
    if (c.enTurno && GetParam() == qxtest::Motor::SQLite) continue;  // SQLite has no turn
    ASSERT_NO_FATAL_FAILURE(Factura());
    const QString ocupado = Campo("NUMERO");
    const QString siguiente = ocho(ocupado.toLong() + 1);
    const QString esperado = c.tambienElSiguiente ? ocho(ocupado.toLong() + 2) : siguiente;
    // An invoice B further on.
    ASSERT_NO_FATAL_FAILURE(OtraEstacionGuarda(propio, ocho(ocupado.toLong() + lejos), QStringLiteral("B")));
    lejos += 5;
    w->Entrega.NumeracionDisputada = c.enTurno;
    bool leidos = false, guardado = false, guardadoSiguiente = !c.tambienElSiguiente;
    cnn.SetStatementTrace([&](const QString& sql) {
      if (!guardado && (c.enTurno ? sql.contains(QLatin1String("pg_advisory_lock"), Qt::CaseInsensitive) : leidos)) {
        guardado = true;
        OtraEstacionGuarda(propio, ocupado);
      } else if (guardado && !guardadoSiguiente && sql.contains(QLatin1String("IDCOMPROBANTE From V_MV_CPTE")) &&
                 sql.contains(QStringLiteral("0001") + siguiente + QStringLiteral("A"))) {
        guardadoSiguiente = true;
        OtraEstacionGuarda(propio, siguiente);
      }
      leidos = leidos || sql.contains(libros);
    });
    TotalesConF2();
    Pulsa(Qt::Key_F2);
    cnn.SetStatementTrace(nullptr);
    EXPECT_TRUE(guardado && guardadoSiguiente) << c.nombre;
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << c.nombre << ": " << Mensajes();
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '0001%1A'").arg(esperado)), 1)
        << c.nombre << ": stored under the book's next free number; " << Mensajes();
    puesto.operador.Limpiar();
  }
}

// A window saving in its book's turn while the other workstations wait for it. The turn comes
// late (another workstation held it longer than the window's pause between repaints) and the
// window's number was stored meanwhile, so the turn gives the window a new number when its
// repaint is no longer held: nothing of the window is painted until the turn is given back, and
// what changed is painted then.
TEST_P(TurnoAdelantado, AWindowInItsBooksTurnPaintsNothingUntilItGivesTheTurnBack) {
  if (GetParam() == qxtest::Motor::SQLite) GTEST_SKIP() << "SQLite has no turn";
  ASSERT_NO_FATAL_FAILURE(Factura());
  const QString propio = Campo("NUMERO");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Factura());
  const QString ocupado = Campo("NUMERO");
  w->Entrega.NumeracionDisputada = true;
  // The program's own passes of the events (which paint), not the workstation's counted ones.
  struct EventosDelPrograma {
    ui::HookDoEvents anterior = ui::SetHookDoEvents({});
    ~EventosDelPrograma() { ui::SetHookDoEvents(std::move(anterior)); }
  } eventos;
  const auto ahora = [] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  // When each widget of the window was painted.
  struct Pinturas : QObject {
    QWidget* ventana = nullptr;
    std::function<qint64()> reloj;
    std::vector<std::pair<qint64, QString>> vistas;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == ventana) {
        vistas.emplace_back(reloj(), QString::fromLatin1(o->metaObject()->className()));
      }
      return false;
    }
  } pinturas;
  pinturas.ventana = w->window();
  pinturas.reloj = ahora;
  ado::Connection& cnn = ModGlobal::Estado().DbDllPrincipal().gCnn;
  cnn.SetStatementTrace([&](const QString& sql) {
    if (sql.contains(QLatin1String("pg_advisory_lock"), Qt::CaseInsensitive)) {
      QThread::msleep(ui::kPausaVentanaOcupadaMs + 100);
      OtraEstacionGuarda(propio, ocupado);
      qApp->installEventFilter(&pinturas);
    }
  });
  TotalesConF2();
  Pulsa(Qt::Key_F2);
  cnn.SetStatementTrace(nullptr);
  QApplication::processEvents();
  qApp->removeEventFilter(&pinturas);
  EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  // The operator is told the number the turn gave, the book's next.
  QStringList avisos;
  for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal)) avisos << c.prompt;
  EXPECT_EQ(avisos, QStringList{QStringLiteral("El numero asignado es: 0001 ") +
                                QString::number(ocupado.toLong() + 1).rightJustified(8, QLatin1Char('0')) +
                                QStringLiteral("A")})
      << Mensajes();
  const voucher::guardas::TurnoNumeracion::Momentos turno = voucher::guardas::TurnoNumeracion::UltimoTurno();
  ASSERT_GT(turno.tomado, 0);
  ASSERT_GT(turno.devuelto, turno.tomado);
  QStringList enElTurno;
  int despues = 0;
  for (const auto& [cuando, clase] : pinturas.vistas) {
    if (cuando >= turno.tomado && cuando <= turno.devuelto) enElTurno << clase;
    if (cuando > turno.devuelto) ++despues;
  }
  EXPECT_EQ(enElTurno.join(QLatin1Char(' ')).toStdString(), "") << "painted while the turn was held";
  EXPECT_GT(despues, 0) << "the window is painted once the turn is given back";
}

// What a window saving in its book's turn asks of the server while it holds the turn, where the
// other workstations wait for each message: its second turn reads what its first one read, and its
// own number's check, in one message as soon as it is taken; the voucher's statements go
// translated before the turn (the number the turn gave moved in them); and the turn goes back in
// the commit's message.
TEST_P(TurnoAdelantado, ASecondTurnOfTheBookReadsInOneMessageAndGoesBackWithTheCommit) {
  if (GetParam() == qxtest::Motor::SQLite) GTEST_SKIP() << "SQLite has no turn";
  ASSERT_NO_FATAL_FAILURE(Factura());
  const QString propio = Campo("NUMERO");
  ASSERT_NO_FATAL_FAILURE(Graba());
  ado::Connection& cnn = ModGlobal::Estado().DbDllPrincipal().gCnn;
  // The texts traced from the turn's taking to its giving back, each a message, and the messages
  // sent between the commit's and the giving back's.
  qint64 entreCommitYDevolucion = -1;
  QStringList avisos;  // what the operator was told
  const auto enElTurno = [&](const QString& ocupado) {
    QStringList vistos;
    bool dentro = false;
    qint64 enElCommit = 0;
    const auto mensajes = [&cnn] { return cnn.Driver()->traffic().roundTrips; };
    cnn.SetStatementTrace([&](const QString& sql) {
      if (sql.contains(QLatin1String("pg_advisory_lock"), Qt::CaseInsensitive)) {
        dentro = true;
        if (!ocupado.isEmpty()) OtraEstacionGuarda(propio, ocupado);
      }
      if (dentro) vistos << sql;
      if (sql.startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive)) enElCommit = mensajes();
      if (dentro && sql.contains(QLatin1String("pg_advisory_unlock"), Qt::CaseInsensitive)) {
        dentro = false;
        entreCommitYDevolucion = mensajes() - enElCommit;
      }
    });
    TotalesConF2();
    Pulsa(Qt::Key_F2);
    cnn.SetStatementTrace(nullptr);
    EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    avisos.clear();
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MensajeTemporal)) avisos << c.prompt;
    puesto.operador.Limpiar();
    return vistos;
  };
  // Both windows' numbers are stored by another workstation as the turn is taken.
  ASSERT_NO_FATAL_FAILURE(Factura());
  w->Entrega.NumeracionDisputada = true;
  ASSERT_FALSE(enElTurno(Campo("NUMERO")).isEmpty());
  ASSERT_NO_FATAL_FAILURE(Factura());
  w->Entrega.NumeracionDisputada = true;
  const QString ocupado = Campo("NUMERO");
  const QString siguiente = QString::number(ocupado.toLong() + 1).rightJustified(8, QLatin1Char('0'));
  const QStringList segundo = enElTurno(ocupado);
  ASSERT_FALSE(segundo.isEmpty());
  // The turn's first message: its lock, then the reads.
  const QString leidos = segundo.front();
  EXPECT_TRUE(leidos.startsWith(QLatin1String("SELECT pg_advisory_lock(")) &&
              leidos.contains(QStringLiteral("IDCOMPROBANTE = '0001") + ocupado + QStringLiteral("A'")) &&
              leidos.contains(QLatin1String("V_TA_CPTE")))
      << "the turn's first message: " << leidos.left(300).toStdString();
  EXPECT_EQ(segundo.filter(QStringLiteral("pg_advisory_lock(")).size(), 1) << "the lock's answer came with the reads";
  EXPECT_EQ(avisos, QStringList{QStringLiteral("El numero asignado es: 0001 ") + siguiente + QStringLiteral("A")});
  // Every other read the second turn sends is one of the new number, or a text read again after
  // the first message answered it once.
  const QStringList enElMensaje = leidos.split(QStringLiteral("\n;\n"));
  for (qsizetype i = 1; i < segundo.size() && !segundo[i].startsWith(QLatin1String("BEGIN"), Qt::CaseInsensitive); ++i) {
    EXPECT_TRUE(segundo[i].contains(siguiente) || enElMensaje.contains(segundo[i]))
        << "sent alone in the second turn: " << segundo[i].left(200).toStdString();
  }
  ASSERT_GE(segundo.size(), 2);
  EXPECT_TRUE(segundo[segundo.size() - 2].startsWith(QLatin1String("COMMIT"), Qt::CaseInsensitive) &&
              segundo.back().contains(QLatin1String("pg_advisory_unlock")))
      << "the turn goes back with the commit: " << segundo.join(QLatin1Char('\n')).right(400).toStdString();
  EXPECT_EQ(entreCommitYDevolucion, 0) << "in the commit's message";
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '0001%1A'").arg(siguiente)), 1)
      << "renumbered to the book's next number: " << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '0001%1A'").arg(ocupado)), 1);
  // The stock rows, translated before the turn under the number the window showed, went under
  // the one the turn gave.
  EXPECT_GT(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '0001%1A'").arg(siguiente)), 0);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC' AND IDCOMPROBANTE = '0001%1A'").arg(ocupado)), 0);
}

INSTANTIATE_TEST_SUITE_P(Motores, TurnoAdelantado, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
