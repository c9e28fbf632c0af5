// Typing ahead in the voucher window, on the running program and the demo company (whose
// configuration leaves the code search on), on both engines: the keys of a clerk and of a
// bar-code scanner reach the field they were typed into, in order, whether the window handles
// each before the next or finds them all queued; the program's own message boxes (a refusal, a
// customer's alerts) are answered with the keyboard as a clerk answers them, and each is shown
// once, with the focus where the typing goes on. The same again with a slow server, whose every
// answer comes late (as on a loaded server or a loaded machine), so that the keys typed ahead come
// while the program is still busy with the ones before.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "app/lib/App.h"
#include "support/ControlesVentana.h"
#include "app/lib/Servicios.h"
#include "controls/widgets/BusquedaCodigo.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/OperadorQt.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/ProxyDemora.h"
#include "support/Puesto.h"
#include "support/PuestoDemo.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"

// The window system's key, as Qt's own test library hands it (QtGui exports it for that).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods, const QString& text = QString(),
                                    bool autorep = false, ushort count = 1);

namespace {

namespace Col = ::ColArticulos;

// A typist at a real keyboard: each key goes, at its time, to the window the keyboard then
// serves (a message box that is open, else the active window), pressed and then released a
// moment later, while the program's event loop and its modal boxes run. The keys typed ahead go
// at their time whatever the program is doing; the answer to a message box is typed once the box
// is there to be read, however long the program takes to show it. The boxes shown are written
// down.
class Mecanografo : public QObject {
 public:
  struct Tecla {
    int tecla;
    QString texto;
    int espera;  // ms before it (for an answer: once the box is shown)
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    bool respuesta = false;  // it answers a message box
  };
  explicit Mecanografo(QWidget* principal) : principal_(principal) { qApp->installEventFilter(this); }
  ~Mecanografo() override { qApp->removeEventFilter(this); }

  void Agrega(const QString& texto, int espera) {
    for (QChar c : texto) {
      const int t = c == u'\r' ? int(Qt::Key_Return) : c == QChar(27) ? int(Qt::Key_Escape) : c.toUpper().unicode();
      teclas_.push_back({t, QString(c), espera});
    }
  }
  void AgregaTecla(int tecla, const QString& texto, Qt::KeyboardModifiers mods, int espera) {
    teclas_.push_back({tecla, texto, espera, mods});
  }
  // The keys of `texto` answer the message box the keys before open: the first is typed `espera`
  // ms after the box is shown.
  void Responde(const QString& texto, int espera) {
    const auto desde = teclas_.size();
    Agrega(texto, espera);
    teclas_[desde].respuesta = true;
  }
  // The keys typed, each from a timer of the event loop that is running then (a modal box's
  // own included); then `calma` ms for the program to settle. A box still open at the end is
  // closed (and written down as left open), so that the case ends.
  void Escribe(int calma = 400) {
    std::size_t siguiente = 0;
    bool soltar = false;
    bool cajaVista = false;  // the box the next answer is for is shown
    QElapsedTimer esperandoCaja;
    QTimer reloj;
    reloj.setSingleShot(true);
    QEventLoop fin;
    const auto primeraEspera = [&](const Tecla& t) { return t.respuesta ? 0 : t.espera; };
    // The next step is set going before the key is sent: the key may open a modal box, whose
    // loop runs the next steps.
    QObject::connect(&reloj, &QTimer::timeout, &reloj, [&] {
      const Tecla t = teclas_[siguiente];
      if (t.respuesta && !soltar && !cajaVista) {
        // The typist looks for the box (a bound ends a case whose box never comes: the answer
        // then goes to the window).
        if (!esperandoCaja.isValid()) esperandoCaja.start();
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) || esperandoCaja.elapsed() >= kEsperaCajaMs) {
          cajaVista = true;
          reloj.start(t.espera);
        } else {
          reloj.start(20);
        }
        return;
      }
      if (soltar) {
        soltar = false;
        cajaVista = false;
        esperandoCaja.invalidate();
        ++siguiente;
        if (siguiente < teclas_.size()) {
          reloj.start(primeraEspera(teclas_[siguiente]));
        } else {
          QTimer::singleShot(calma, &fin, [&] { Cierra(fin); });
        }
        Envia(QEvent::KeyRelease, t);
        return;
      }
      soltar = true;
      reloj.start(20);
      Envia(QEvent::KeyPress, t);
    });
    terminado_ = false;
    if (teclas_.empty()) {
      QTimer::singleShot(calma, &fin, [&] { Cierra(fin); });
    } else {
      reloj.start(primeraEspera(teclas_[0]));
    }
    fin.exec();
    terminado_ = false;
    teclas_.clear();
  }
  QStringList cajas;     // the texts of the message boxes shown
  QStringList abiertas;  // ... and of those left open at the end

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      if (auto* caja = qobject_cast<QMessageBox*>(o)) {
        cajas << caja->text();
        // A box the program shows after the typing has ended, while it finishes what the keys
        // started: nobody answers it, it is closed and written down.
        if (terminado_) {
          abiertas << caja->text();
          QTimer::singleShot(50, caja, [caja] { caja->done(0); });
        }
      }
    }
    return false;
  }

 private:
  void Cierra(QEventLoop& fin) {
    if (QWidget* abierta = QApplication::activeModalWidget()) {
      if (auto* caja = qobject_cast<QMessageBox*>(abierta)) {
        abiertas << caja->text();
        caja->done(0);
      } else {
        abiertas << abierta->objectName();
        abierta->close();
      }
      QTimer::singleShot(50, &fin, [this, &fin] { Cierra(fin); });
      return;
    }
    terminado_ = true;
    fin.quit();
  }
  // As the window system hands a key: to the modal box that is open, else to the main window,
  // made active again (as the window manager does when a box closes).
  void Envia(QEvent::Type tipo, const Tecla& t) {
    QWindow* destino = nullptr;
    if (QWidget* caja = QApplication::activeModalWidget()) {
      if (QApplication::activeWindow() != caja) QApplication::setActiveWindow(caja);
      destino = caja->windowHandle();
    } else {
      if (QApplication::activeWindow() != principal_) QApplication::setActiveWindow(principal_);
      destino = principal_->windowHandle();
    }
    qt_handleKeyEvent(destino, tipo, t.tecla, t.mods, t.texto);
  }
  static constexpr qint64 kEsperaCajaMs = 30000;
  QWidget* principal_;
  std::vector<Tecla> teclas_;
  bool terminado_ = false;  // the typing has ended, the program finishes what it started
};

// How the keys reach the window.
enum class Ritmo {
  Pausado,  // one at a time, the program done with each before the next
  EnCola,   // all queued at the window first, then handed out by the event loop; for the
            // typist at the keyboard, a scanner's keys back to back
};

// How fast the server answers, once the program has started.
enum class Servidor {
  Normal,
  Lento,  // every answer late: on PostgreSQL through a proxy that holds each answer of the
          // server, on the embedded engine each statement of the program's connection held
          // before it runs
};
// Longer than the typist's pace: a key typed after another comes while the program still reads
// the database for the one before.
constexpr int kDemoraServidorMs = 150;

class TecleoAdelantado : public ::testing::TestWithParam<std::tuple<qxtest::Motor, Ritmo, Servidor>> {
 protected:
  static qxtest::Motor Motor() { return std::get<0>(GetParam()); }
  static Ritmo RitmoCaso() { return std::get<1>(GetParam()); }
  static bool Lento() { return std::get<2>(GetParam()) == Servidor::Lento; }

  void SetUp() override {
    // The program lets pending events run where it says so, here as in the program.
    puesto.eventos.SetAccion([] { QCoreApplication::processEvents(); });
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(demo, Motor(), d);
    base = std::move(demo);
    if (Lento() && base->pg()) {
      proxy = std::make_unique<qxtest::ProxyDemora>(base->pg()->server().host, base->pg()->server().port);
      ASSERT_GT(proxy->Puerto(), 0);
    }
    app::RegistraServicios();
  }
  void TearDown() override {
    CierraPrograma();
    proxy.reset();
    base.reset();
  }
  // The program's server made slow (see Servidor), or fast again.
  void Ralentiza(bool lento) {
    if (proxy) {
      proxy->Demora(lento ? kDemoraServidorMs : 0);
    } else if (w) {
      ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace(
          lento ? ado::Connection::StatementTrace([](const QString&) { QThread::msleep(kDemoraServidorMs); }) : nullptr);
    }
  }
  void CierraPrograma() {
    if (Lento()) Ralentiza(false);
    qxtest::CierraProgramaDemo(w);
  }
  // The program started by the counter user, its window shown; `activa`: the window manager has
  // made it the active window and the events of the start-up have run.
  void Inicia(bool activa = true) {
    ModGlobal::ParametrosPrograma p;
    p.texto = qxtest::ParametrosMostrador(*base);
    if (proxy) p.texto.replace(base->servidor(), QStringLiteral("POSTGRESQL/127.0.0.1:%1").arg(proxy->Puerto()));
    p.origen = session::OrigenParametros::Entorno;
    w = app::IniciaPrograma(p);
    ASSERT_TRUE(w) << Mensajes();
    if (activa) {
      QApplication::setActiveWindow(w.get());
      QApplication::processEvents();
    }
    qxtest::AvisosDeInicio(puesto, Motor());
    if (Lento()) Ralentiza(true);
  }

  static QKeyEvent* Evento(QEvent::Type tipo, QChar c) {
    const int tecla = c == u'\r' ? static_cast<int>(Qt::Key_Return) : c.toUpper().unicode();
    return new QKeyEvent(tipo, tecla, Qt::NoModifier, QString(c));
  }
  // Each character of `texto` pressed and released ("\r" is Enter) at the window.
  void Encola(const QString& texto) {
    for (QChar c : texto) {
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) QCoreApplication::postEvent(w->windowHandle(), Evento(tipo, c));
    }
  }
  // ... at the pace of the case.
  void Teclea(const QString& texto, Ritmo ritmo) {
    for (QChar c : texto) {
      if (ritmo == Ritmo::EnCola) {
        Encola(QString(c));
        continue;
      }
      for (QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        std::unique_ptr<QKeyEvent> e(Evento(tipo, c));
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco) << "no control has the focus for " << QString(c).toStdString();
        QApplication::sendEvent(foco, e.get());
      }
      QApplication::processEvents();
    }
    Corre();
  }
  static void Corre() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // Slow keys, as the operator walks the window.
  void Pulsa(int tecla, const QString& texto = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_TRUE(foco) << "no control has the focus";
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mods, texto);
    QApplication::sendEvent(foco, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mods, texto);
    QApplication::sendEvent(foco, &suelta);
    QApplication::processEvents();
  }
  // The customer's account typed after the first Enter, Enter through its data to the tax
  // number, Shift+Enter to the article grid.
  void HastaLosArticulos(const char* cuenta) {
    ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))) << Foco().toStdString();
    Teclea(QStringLiteral("\r") + QString::fromLatin1(cuenta) + QStringLiteral("\r"), Ritmo::Pausado);
    ASSERT_EQ(Campo("CUENTA"), QString::fromLatin1(cuenta)) << Mensajes();
    for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(QApplication::focusWidget(), w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO"))) << Foco().toStdString();
    Pulsa(Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    ASSERT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);
    ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
    puesto.operador.Limpiar();
  }
  QString Foco() const {
    QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("<none>");
    return f->objectName() + QStringLiteral("/") + f->property("DataField").toString();
  }
  QString Celda(int fila, int col) const { return vb::Trim(w->MSFlexGrid2->TextMatrix(fila, col)); }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }
  QString Campo(const char* dataField) const { return w->TextoCampo(QString::fromLatin1(dataField)); }

  qxtest::Puesto puesto{qxtest::OpcionesPuestoDemo()};
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<qxtest::ProxyDemora> proxy;  // PostgreSQL's slow answers
  std::unique_ptr<voucher::FrmMvVentas> w;
};

// A fresh start: the window opens on the voucher type, Enter moves to the account and the
// account typed right after it is the customer loaded, again and again: the keys queued while
// the window is still being made active, queued behind the Enter, or typed after the Enter was
// handled.
TEST_P(TecleoAdelantado, TheAccountTypedRightAfterTheFirstEnterIsTheCustomer) {
  for (int vez = 0; vez < 6; ++vez) {
    SCOPED_TRACE(vez);
    const bool antesDeActivar = vez % 3 == 2 && RitmoCaso() == Ritmo::EnCola;
    ASSERT_NO_FATAL_FAILURE(Inicia(!antesDeActivar));
    puesto.operador.Limpiar();
    if (antesDeActivar) {
      Encola(QStringLiteral("\r2102\r"));
      QApplication::setActiveWindow(w.get());
      Corre();
    } else if (vez % 3 == 1) {
      ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))) << Foco().toStdString();
      Teclea(QStringLiteral("\r"), Ritmo::Pausado);
      EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0)) << Foco().toStdString();
      Teclea(QStringLiteral("2102\r"), RitmoCaso());
    } else {
      ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))) << Foco().toStdString();
      Teclea(QStringLiteral("\r2102\r"), RitmoCaso());
    }
    EXPECT_EQ(Campo("CUENTA").toStdString(), "2102") << Mensajes() << " focus " << Foco().toStdString();
    EXPECT_THAT(Campo("Nombre").toStdString(), ::testing::HasSubstr("ESPIGA"));
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    EXPECT_FALSE(w->Comprobante.ErrorValidacion);
    CierraPrograma();
  }
}

// A code the article cell refuses, typed by a clerk or scanned, with the program's own message
// boxes answered with Enter: the refusal is told once, the row stays as it was (empty, or the
// article it held), the focus is back on the grid at the code cell, and the next code typed there
// gives its line.
TEST_P(TecleoAdelantado, ARefusedArticleCodeIsToldOnceAndTheRowStaysAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Inicia());
  // A workstation that refuses a code no article has (the demo creates the article instead).
  ModGlobal::GrabaCfg(QStringLiteral("ArticulosPermitealtaAutomatica"), vb::Variant(QStringLiteral("NO")));
  ASSERT_NO_FATAL_FAILURE(HastaLosArticulos("2102"));
  ui::OperadorQt real;
  ui::UsarOperador usar(real);
  Mecanografo m(w.get());
  const int ritmo = RitmoCaso() == Ritmo::EnCola ? 0 : 120;  // a scanner, a clerk
  m.Agrega(QStringLiteral("1\r2\r"), ritmo);  // article 1, quantity 2: a line
  m.Escribe();
  ASSERT_EQ(Celda(1, Col::Codigo).toStdString(), "1");
  ASSERT_EQ(w->MSFlexGrid2->Rows(), 3);
  ASSERT_EQ(m.cajas, QStringList());
  const struct {
    int fila;
    const char* codigo;  // what the row held
    const char* descripcion;
  } casos[] = {{2, "", ""}, {1, "1", "CARTUCHO TINTA NEGRA"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fila);
    m.cajas.clear();
    // A click on the row's code cell.
    w->MSFlexGrid2->SetRow(c.fila);
    w->MSFlexGrid2->SetCol(Col::Codigo);
    qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
    QApplication::processEvents();
    m.Agrega(QStringLiteral("999\r"), ritmo);
    m.Responde(QStringLiteral("\r"), 300);  // Aceptar
    m.Escribe();
    EXPECT_EQ(m.cajas, QStringList{QStringLiteral("Codigo Inexistente")});
    EXPECT_EQ(m.abiertas, QStringList()) << "no box waits for an answer";
    EXPECT_EQ(Celda(c.fila, Col::Codigo).toStdString(), c.codigo);
    EXPECT_EQ(Celda(c.fila, Col::Descripcion).toStdString(), c.descripcion);
    EXPECT_EQ(w->MSFlexGrid2->Row(), c.fila);
    EXPECT_EQ(w->MSFlexGrid2->Col(), Col::Codigo);
    EXPECT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
  }
  // The next code typed in the cell gives its line.
  m.cajas.clear();
  m.Agrega(QStringLiteral("2\r"), ritmo);
  m.Escribe();
  EXPECT_EQ(m.cajas, QStringList());
  EXPECT_EQ(Celda(1, Col::Codigo).toStdString(), "2");
  EXPECT_EQ(Celda(1, Col::Descripcion).toStdString(), "CARTUCHO TINTA COLOR");
  EXPECT_EQ(w->MSFlexGrid2->Col(), Col::Cantidad);
}

// A customer with alerts (2101 has two): its box is shown once, and once it is answered the
// focus is on the next field of the header, from where Enter goes on through the customer's data
// and Shift+Enter to the article grid.
TEST_P(TecleoAdelantado, TheAlertsOfACustomerAreShownOnceAndTheFocusGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Inicia());
  ui::OperadorQt real;
  ui::UsarOperador usar(real);
  Mecanografo m(w.get());
  const int ritmo = RitmoCaso() == Ritmo::EnCola ? 0 : 120;
  m.Agrega(QStringLiteral("\r2101\r"), ritmo);
  m.Responde(QStringLiteral("\r"), 300);  // Aceptar
  m.Escribe();
  ASSERT_EQ(m.cajas.size(), 1) << m.cajas.join(QStringLiteral(" | ")).toStdString();
  EXPECT_THAT(m.cajas[0].toStdString(), ::testing::StartsWith("El cliente tiene alertas"));
  EXPECT_THAT(m.cajas[0].toStdString(), ::testing::HasSubstr("Pagar solo con transferencia"));
  EXPECT_EQ(m.abiertas, QStringList());
  EXPECT_EQ(Campo("CUENTA").toStdString(), "2101");
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 1)) << Foco().toStdString();
  QLineEdit* documento = w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO"));
  for (int i = 0; i < 10 && QApplication::focusWidget() != documento; ++i) {
    m.Agrega(QStringLiteral("\r"), 60);
    m.Escribe(100);
  }
  ASSERT_EQ(QApplication::focusWidget(), documento) << Foco().toStdString();
  m.AgregaTecla(Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier, 60);
  m.Escribe();
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))) << Foco().toStdString();
  EXPECT_EQ(m.cajas.size(), 1) << m.cajas.join(QStringLiteral(" | ")).toStdString();
}

// A refused header date: Esc closes the refusal, and a second Esc in the date box, which still
// holds the refused date, is the side bar's Cancelar, which asks whether to give the voucher up.
// The question takes the focus from the date box without the clerk leaving it: the date is not
// validated again, and no second refusal stacks under the question.
TEST_P(TecleoAdelantado, ARefusedDateIsToldOnceWhenABoxTakesTheFocus) {
  ASSERT_NO_FATAL_FAILURE(Inicia());
  ui::OperadorQt real;
  ui::UsarOperador usar(real);
  Mecanografo m(w.get());
  const int ritmo = RitmoCaso() == Ritmo::EnCola ? 0 : 120;
  m.Agrega(QStringLiteral("\r2102\r"), ritmo);
  m.Escribe();
  ASSERT_EQ(Campo("CUENTA").toStdString(), "2102") << m.cajas.join(QStringLiteral(" | ")).toStdString();
  // A click on the date box, its text selected.
  QLineEdit* fecha = w->CampoEncabezado(QStringLiteral("Fecha"));
  fecha->setFocus();
  QApplication::processEvents();
  fecha->selectAll();
  m.cajas.clear();
  m.Agrega(QStringLiteral("99/99/2026\r"), ritmo);
  m.Responde(QString(QChar(27)), 300);  // Esc: the refusal closes
  m.Agrega(QString(QChar(27)), 300);    // Esc again, in the date box
  m.Responde(QStringLiteral("\r"), 300);  // Yes: the voucher is given up
  m.Escribe();
  EXPECT_EQ(m.cajas.join(QStringLiteral(" | ")).toStdString(),
            "La Fecha Ingresada no es valida!!! | Realmente desea abandonar la carga de datos?");
  EXPECT_EQ(m.abiertas.join(QStringLiteral(" | ")).toStdString(), "") << "no box waits for an answer";
}

// With the demo's setting (ModificaCuentaEnFacturador off) the account box is locked once the
// customer is accepted, and it looks locked: its ground and its text are those of a disabled box,
// not those of the open boxes beside it. Cancelling the voucher opens it again.
using CuentaBloqueada = TecleoAdelantado;  // the look does not depend on the typing

TEST_P(CuentaBloqueada, TheLockedAccountBoxLooksLocked) {
  ASSERT_NO_FATAL_FAILURE(Inicia());
  QLineEdit* cuenta = qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0);
  QLineEdit* nombre = w->CampoEncabezado(QStringLiteral("Nombre"));
  ASSERT_TRUE(nombre);
  const auto fondo = [](QLineEdit* caja) {
    const QImage imagen = caja->grab().toImage();
    return imagen.pixelColor(imagen.width() - 4, imagen.height() / 2);
  };
  const QColor abierta = fondo(cuenta);
  Teclea(QStringLiteral("\r2102\r"), Ritmo::Pausado);
  ASSERT_EQ(Campo("CUENTA").toStdString(), "2102") << Mensajes();
  ASSERT_FALSE(cuenta->isEnabled());
  ASSERT_TRUE(nombre->isEnabled());
  EXPECT_NE(fondo(cuenta).name().toStdString(), fondo(nombre).name().toStdString()) << "locked and open boxes differ";
  EXPECT_NE(fondo(cuenta).name().toStdString(), abierta.name().toStdString());
  const QPalette p = cuenta->palette();
  EXPECT_NE(p.color(QPalette::Disabled, QPalette::Text).name().toStdString(),
            p.color(QPalette::Active, QPalette::Text).name().toStdString())
      << "the text of a locked box is greyed";
  // "Cancelar" on the side bar, and Yes to its question: the voucher is given up and the box
  // opens again.
  puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
  QString cancelar = QStringLiteral("CANCELAR");
  w->UtilTql1_click(cancelar);
  QApplication::processEvents();
  EXPECT_TRUE(cuenta->isEnabled()) << Mensajes();
}

std::string NombreCaso(const ::testing::TestParamInfo<std::tuple<qxtest::Motor, Ritmo, Servidor>>& caso) {
  const char* ritmos[] = {"Pausado", "EnCola"};
  return qxtest::NombreMotorParam(::testing::TestParamInfo<qxtest::Motor>(std::get<0>(caso.param), 0)) + "_" +
         ritmos[static_cast<int>(std::get<1>(caso.param))] + (std::get<2>(caso.param) == Servidor::Lento ? "_ServidorLento" : "");
}

INSTANTIATE_TEST_SUITE_P(Motores, TecleoAdelantado,
                         ::testing::Combine(qxtest::kMotores, ::testing::Values(Ritmo::EnCola, Ritmo::Pausado),
                                            ::testing::Values(Servidor::Normal, Servidor::Lento)),
                         NombreCaso);
INSTANTIATE_TEST_SUITE_P(Motores, CuentaBloqueada,
                         ::testing::Combine(qxtest::kMotores, ::testing::Values(Ritmo::Pausado), ::testing::Values(Servidor::Normal)),
                         NombreCaso);

}  // namespace
