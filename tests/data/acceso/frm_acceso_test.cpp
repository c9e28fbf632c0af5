// The connection dialog frmAcceso under the offscreen platform, driven directly and through the
// database layer's dialog step.
#include "EntornoAcceso.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "data/DB_Dll.h"
#include "data/acceso/Plataforma.h"
#include "data/widgets/acceso/frmAcceso.h"
#include "support/Postgres.h"
#include "support/Support.h"

namespace {

using data::acceso::frmAcceso;
using ui::OperadorGuionado;

class FrmAcceso : public qxtest::EntornoAcceso {
 protected:
  // Building the window also loads the registry and picks its first entry, so registry files and
  // queued answers have to be in place before this call. The window has no parent and is destroyed
  // with the returned pointer.
  std::unique_ptr<frmAcceso> Ventana() {
    data::acceso::DatosProducto producto;
    producto.nombre = QStringLiteral("Carga de Ventas");
    producto.web = QStringLiteral("https://www.ejemplo.com.ar/soporte");
    auto w = std::make_unique<frmAcceso>(nullptr, producto);
    // The destination is changed through a reference, so that a shortcut lands in the test's
    // desktop folder and names a fixed program.
    w->DestinoAcceso().carpetaEscritorio = escritorio_;
    w->DestinoAcceso().titulo = QStringLiteral("Carga de Ventas");
    w->DestinoAcceso().programa = QStringLiteral("/opt/qx/QX_CARGAVTA");
    return w;
  }
  // Sends the key straight to an object, whatever has the focus. The delivery is synchronous, so
  // its effects can be checked on the next line.
  static void Tecla(QObject* destino, int tecla) {
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(destino, &e);
  }
  // A real click on a row of the list (the window is shown for it).
  static void Clic(frmAcceso& w, int fila) {
    if (!w.isVisible()) w.show();
    QListWidgetItem* item = w.lstBases->item(fila);
    // A failed check here ends only this helper; the calling test goes on.
    ASSERT_NE(item, nullptr);
    w.lstBases->scrollToItem(item);
    // The rectangle is in the coordinates of the viewport, which is also the widget that receives
    // the mouse events of an item view. Scrolling first brings the row inside the visible area.
    const QPointF punto = w.lstBases->visualItemRect(item).center();
    // A click is a press and a release. On release the left button is the one that changed but is
    // no longer among those held down, hence the two different values.
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(tipo, punto, w.lstBases->viewport()->mapToGlobal(punto), Qt::LeftButton,
                    tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(w.lstBases->viewport(), &e);
    }
  }
  static QStringList Lista(const frmAcceso& w) {
    QStringList l;
    for (int i = 0; i < w.lstBases->count(); ++i) l << w.lstBases->item(i)->text();
    return l;
  }
  data::SesionDatos& Sesion() { return data::SesionDatos::Actual(); }
};

TEST_F(FrmAcceso, ControlsCarryTheirCaptionsAndThePlatformListItsFourEngines) {
  auto w = Ventana();
  const std::vector<std::pair<QString, QString>> textos = {
      {w->Label1[2]->text(), QStringLiteral("Control de Acceso")},
      {w->Label1[0]->text(), QStringLiteral("AUTENTICACION")},
      {w->Label1[1]->text(), QStringLiteral("Conexiones registradas")},
      {w->Label2->text(), QStringLiteral("Usuario")},
      {w->Label3->text(), QStringLiteral("Contrasena")},
      {w->Label4->text(), QStringLiteral("Base de datos")},
      {w->Label5->text(), QStringLiteral("Servidor")},
      {w->Label6->text(), QStringLiteral("Plataforma")},
      {w->Label7->text(), QStringLiteral("Carga de Ventas")},
      {w->Label8->text(), QStringLiteral("https://www.ejemplo.com.ar/soporte")},
      {w->CmdRegistrar->text(), QStringLiteral("Registrar")},
      {w->CmdLineaComando->text(), QStringLiteral("Crear Acceso Directo")},
      {w->bcAceptar->text(), QStringLiteral("Conectar")},
      {w->bcCancelar->text(), QStringLiteral("Cancelar")},
      {w->TxtPuerto->text(), QStringLiteral("1433")},
      {w->TxtUserId->toolTip(), QStringLiteral("Ingrese el nombre de usuario")},
      {w->TxtUserPassword->toolTip(), QStringLiteral("Ingrese la contrasena")},
      {w->TxtDbName->toolTip(), QStringLiteral("ingrese el nombre de la base de datos")},
      {w->TxtServidor->toolTip(), QStringLiteral("ingrese el nombre del servidor e instancia")},
      {w->TxtPuerto->toolTip(), QStringLiteral("Ingrese el Puerto ")},
  };
  for (const auto& [tiene, debe] : textos) EXPECT_EQ(tiene, debe);
  QStringList plataformas;
  for (int i = 0; i < w->CboPlataformaDB->count(); ++i) plataformas << w->CboPlataformaDB->itemText(i);
  // The order matters: other tests pass the platform constants as indexes of this list.
  EXPECT_EQ(plataformas, (QStringList{QStringLiteral("SQL Server"), QStringLiteral("ORACLE"), QStringLiteral("SQLite"),
                                      QStringLiteral("PostgreSQL")}));
  EXPECT_FALSE(w->CboPlataformaDB->isEditable());
  EXPECT_EQ(w->TxtUserPassword->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(w->bcAceptar->font().bold());
  // The flag starts as false, so a dialog that is closed in some other way does not count as
  // accepted.
  EXPECT_FALSE(w->Aceptar);
}

TEST_F(FrmAcceso, WithoutRegistryTheListIsEmptyAndTheBoxesShowTheirHints) {
  auto w = Ventana();
  EXPECT_EQ(w->lstBases->count(), 0);
  // The hints show in the empty boxes; none is the box's text.
  for (QLineEdit* caja : {w->TxtUserId, w->TxtDbName, w->TxtServidor, w->TxtUserPassword}) {
    SCOPED_TRACE(caja->objectName().toStdString());
    EXPECT_EQ(caja->text(), QString());
    EXPECT_EQ(caja->placeholderText(), frmAcceso::Pista(caja));
  }
  EXPECT_EQ(w->TxtUserId->placeholderText(), QStringLiteral("Ingrese el usuario"));
  EXPECT_EQ(w->TxtDbName->placeholderText(), QStringLiteral("ingrese el nombre de la base de datos"));
  EXPECT_EQ(w->TxtServidor->placeholderText(), QStringLiteral("ingrese el nombre del servidor e instancia"));
  // A missing registry is no error and brings up no message, unlike one that is there and cannot
  // be read.
  EXPECT_TRUE(operador_.Mostradas().empty());
}

TEST_F(FrmAcceso, ARegistryThatCannotBeReadIsReportedAsTheLoadsError) {
  QDir().mkpath(RutaBases());  // something is there, but it is no file
  struct Caso {
    const char* caso;
    std::vector<int> respuestas;
  };
  // The folder still blocks the path on a retry, so the same step fails again and a second answer
  // is needed to leave. Ignoring the failure gives a single box, so the steps after it raise no
  // error of their own.
  const std::vector<Caso> casos = {
      {"abort leaves the fill", {ui::vbAbort}},
      {"retry repeats the failed step", {ui::vbRetry, ui::vbAbort}},
      {"ignore goes on with the next step", {ui::vbIgnore}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // Empties the record of boxes shown, so the count below belongs to this case alone.
    operador_.Limpiar();
    for (int r : c.respuestas) operador_.ResponderMsgBox(r);
    auto w = Ventana();
    EXPECT_EQ(w->lstBases->count(), 0);
    const auto cajas = operador_.Mostradas(OperadorGuionado::Tipo::MsgBox);
    ASSERT_EQ(cajas.size(), c.respuestas.size());
    for (const auto& caja : cajas) EXPECT_THAT(caja.prompt.toStdString(), ::testing::HasSubstr("FormLoad"));
    // No answer is left over, so the load asked exactly as often as the case foresees.
    EXPECT_EQ(operador_.Pendientes(), 0);
  }
}

TEST_F(FrmAcceso, HintsComeBackWhenABoxIsEmptiedAndLeaveTypedTextAlone) {
  auto w = Ventana();
  struct Caso {
    QLineEdit* caja;
    const char* texto;
    const char* queda;
  };
  // A text of blanks alone, or the hint itself typed as text, counts as empty and is cleared.
  // Anything else stays, including the blanks around a password, since they can be part of it.
  const std::vector<Caso> casos = {
      {w->TxtDbName, "gestion", "gestion"},
      {w->TxtDbName, "", ""},
      {w->TxtDbName, "   ", ""},
      {w->TxtDbName, "ingrese el nombre de la base de datos", ""},
      {w->TxtServidor, "srv01", "srv01"},
      {w->TxtServidor, "", ""},
      {w->TxtServidor, "ingrese el nombre del servidor e instancia", ""},
      {w->TxtUserPassword, "  ", ""},
      {w->TxtUserPassword, " clave ", " clave "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    c.caja->setText(QString::fromUtf8(c.texto));
    EXPECT_EQ(c.caja->text(), QString::fromUtf8(c.queda));
    EXPECT_EQ(c.caja->placeholderText(), frmAcceso::Pista(c.caja));
  }
  // The user box is looked at when it receives the focus.
  w->TxtUserId->setText(QStringLiteral("  "));
  // The event is sent directly because the window is not shown here and could not receive the
  // focus by itself.
  QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(w->TxtUserId, &foco);
  EXPECT_EQ(w->TxtUserId->text(), QString());
  EXPECT_EQ(w->TxtUserId->placeholderText(), QStringLiteral("Ingrese el usuario"));
}

TEST_F(FrmAcceso, TheListShowsTheRegistryAndPickingFillsTheBoxes) {
  // Seven records give six rows, as the one with a blank name is left out. Two share a name but
  // not their data, and the others bring one entry for each remaining engine, so a pick has to set
  // the platform as well.
  EscribeBases(
      "GESTION / SRV01\\SQL,gestion,gestion,,srv01\\sql:1500\r\n"
      " ,sin,nombre,,x\r\n"
      "CONTA / SRV02,conta,conta,,srv02\r\n"
      "GESTION / SRV01\\SQL,otra,otra,,srv09\r\n"
      "DEMO / POSTGRESQL/DB.LOCAL,demo,demo,,POSTGRESQL/db.local:5433\r\n"
      "/DATOS/DEMO.SQLITE / SQLITE,/datos/demo.sqlite,/datos/demo.sqlite,,SQLITE/\r\n"
      "VIEJA / #ORCL,ORCL,ORCL,,#ORCL\r\n");
  auto w = Ventana();
  // An SQLite file reads as its name with its folder after it.
  EXPECT_EQ(Lista(*w), (QStringList{QStringLiteral("GESTION / SRV01\\SQL"), QStringLiteral("CONTA / SRV02"),
                                     QStringLiteral("GESTION / SRV01\\SQL"), QStringLiteral("DEMO / POSTGRESQL/DB.LOCAL"),
                                     QStringLiteral("demo.sqlite \u2014 /datos"), QStringLiteral("VIEJA / #ORCL")}));
  EXPECT_EQ(w->lstBases->item(4)->toolTip(), QStringLiteral("/datos/demo.sqlite"));
  // The first entry was picked on load.
  EXPECT_EQ(w->lstBases->currentRow(), 0);
  // The stored server is srv01\sql:1500, yet the box shows capitals: for a SQL Server record with
  // a port, the server is taken from the entry's name and the port goes to its own box.
  EXPECT_EQ(w->TxtServidor->text(), QStringLiteral("SRV01\\SQL"));
  EXPECT_EQ(w->TxtDbName->text(), QStringLiteral("gestion"));
  EXPECT_EQ(w->TxtPuerto->text(), QStringLiteral("1500"));
  EXPECT_EQ(w->ValorPuerto().toString(), QStringLiteral("1500"));

  struct Caso {
    int fila;
    const char* servidor;
    const char* base;
    const char* puerto;
    int plataforma;
  };
  // The cases share one window and must stay in this order, because the port box carries over. Row
  // 1 keeps 1500 from the pick before it, but gives 1433 at the end, since Oracle had emptied the
  // box in between.
  const std::vector<Caso> casos = {
      {1, "srv02", "conta", "1500", data::kPlataformaSqlServer},         // no port: stored text, port kept
      {2, "SRV01\\SQL", "gestion", "1500", data::kPlataformaSqlServer},  // same name: the first record
      {3, "db.local", "demo", "5433", data::kPlataformaPostgres},        // the host's port goes to its box
      {4, "", "/datos/demo.sqlite", "", data::kPlataformaSqlite},        // a file has no port
      {5, "#ORCL", "ORCL", "", data::kPlataformaOracle},
      {1, "srv02", "conta", "1433", data::kPlataformaSqlServer},         // back on SQL Server: its default
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.base);
    // Both boxes are filled before each click, so finding them empty afterwards shows that the
    // pick cleared them.
    w->TxtUserId->setText(QStringLiteral("ANA"));
    w->TxtUserPassword->setText(QStringLiteral("clave"));
    Clic(*w, c.fila);
    EXPECT_EQ(w->CboPlataformaDB->currentIndex(), c.plataforma);
    if (c.plataforma != data::kPlataformaSqlite) {
      EXPECT_EQ(w->TxtServidor->text(), QString::fromUtf8(c.servidor));
    }
    EXPECT_EQ(w->TxtDbName->text(), QString::fromUtf8(c.base));
    EXPECT_EQ(w->TxtPuerto->text(), QString::fromUtf8(c.puerto));
    EXPECT_EQ(w->TxtUserId->text(), QString());
    EXPECT_EQ(w->TxtUserPassword->text(), QString());
  }
  // The last case left the dialog on SQL Server, where the file button is hidden; picking the
  // SQLite row brings it back.
  EXPECT_EQ(w->CmdBuscarArchivo->isVisibleTo(w.get()), false);
  Clic(*w, 4);
  EXPECT_TRUE(w->CmdBuscarArchivo->isVisibleTo(w.get()));
  EXPECT_TRUE(operador_.Mostradas().empty());
}

TEST_F(FrmAcceso, ThePortBoxShowsTheEnginesDefaultAndItsPortReachesTheConnection) {
  auto w = Ventana();
  struct Motor {
    int plataforma;
    const char* puerto;
    bool habilitado;
  };
  // The dialog opens on SQL Server, so the walk starts with another engine. Its third step then
  // shows that 1433 is put back after the box was emptied and disabled.
  const std::vector<Motor> motores = {
      {data::kPlataformaPostgres, "5432", true},
      {data::kPlataformaSqlite, "", false},
      {data::kPlataformaSqlServer, "1433", true},
      {data::kPlataformaOracle, "", false},
  };
  for (const Motor& m : motores) {
    SCOPED_TRACE(m.plataforma);
    w->CboPlataformaDB->setCurrentIndex(m.plataforma);
    EXPECT_EQ(w->TxtPuerto->text(), QString::fromUtf8(m.puerto));
    EXPECT_EQ(w->TxtPuerto->isEnabled(), m.habilitado);
  }

  // What the caller reads: the server with the port box's port, as the connection takes it.
  struct Caso {
    const char* caso;
    int plataforma;
    const char* servidor;
    const char* puerto;
    const char* leido;
  };
  // PostgreSQL takes its port after ":" and SQL Server after ",". A port in the server box beats
  // the port box: srv01:1500 with 1433 beside it gives srv01,1500. An IPv6 host needs brackets, or
  // its own colons could not be told from the port's.
  const std::vector<Caso> casos = {
      {"a typed PostgreSQL port", data::kPlataformaPostgres, "db.local", "5433", "db.local:5433"},
      {"PostgreSQL's default is named too", data::kPlataformaPostgres, "db.local", "5432", "db.local:5432"},
      {"the server box's own port wins", data::kPlataformaPostgres, "db.local:6000", "5433", "db.local:6000"},
      {"an IPv6 host", data::kPlataformaPostgres, "::1", "5433", "[::1]:5433"},
      {"a typed SQL Server port", data::kPlataformaSqlServer, "srv01", "1500", "srv01,1500"},
      {"SQL Server's default is the driver's", data::kPlataformaSqlServer, "srv01\\sql", "1433", "srv01\\sql"},
      {"SQL Server's port after a colon", data::kPlataformaSqlServer, "srv01:1500", "1433", "srv01,1500"},
      {"a blank port box adds nothing", data::kPlataformaPostgres, "db.local", "", "db.local"},
      {"an empty server stays empty", data::kPlataformaPostgres, "", "5433", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    // The engine has to be set first, because changing it writes its default into the port box and
    // would overwrite a port typed earlier.
    w->CboPlataformaDB->setCurrentIndex(c.plataforma);
    w->TxtServidor->setText(QString::fromUtf8(c.servidor));
    w->TxtPuerto->setText(QString::fromUtf8(c.puerto));
    EXPECT_EQ(w->Valores().TxtServidor, QString::fromUtf8(c.leido));
  }
  // The box takes port numbers only.
  w->CboPlataformaDB->setCurrentIndex(data::kPlataformaPostgres);
  w->TxtPuerto->clear();
  w->TxtPuerto->setFocus();
  // The keys carry their text and no key code, as a line edit inserts the text. The "x" and ";"
  // are turned away one by one, so the digits around them still go in and give 543.
  for (const char* tecla : {"5", "x", "4", ";", "3"}) {
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(tecla));
    QCoreApplication::sendEvent(w->TxtPuerto, &e);
  }
  EXPECT_EQ(w->TxtPuerto->text(), QStringLiteral("543"));
}

TEST_F(FrmAcceso, TheCallersServerGoesToTheServerAndPortBoxesAndComesBackAsGiven) {
  auto w = Ventana();
  struct Caso {
    int plataforma;
    const char* servidor;
    const char* caja;
    const char* puerto;
  };
  // A text without a port still shows the engine's default in the port box: db.local shows 5432.
  // Reading the values at once gives db.local again and not db.local:5432, so the caller's own
  // text is remembered as long as the boxes are untouched.
  const std::vector<Caso> casos = {
      {data::kPlataformaPostgres, "db.local:5433", "db.local", "5433"},
      {data::kPlataformaPostgres, "db.local", "db.local", "5432"},
      {data::kPlataformaSqlServer, "SRV01\\SQL,1500", "SRV01\\SQL", "1500"},
      {data::kPlataformaSqlServer, "srv01:1500", "srv01", "1500"},
      {data::kPlataformaSqlServer, "srv01", "srv01", "1433"},
      {data::kPlataformaSqlite, "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.servidor);
    w->PonerValores({QStringLiteral("gestion"), QString::fromUtf8(c.servidor), QStringLiteral("ANA"), QString(),
                     c.plataforma});
    EXPECT_EQ(w->TxtServidor->text(), QString::fromUtf8(c.caja));
    EXPECT_EQ(w->TxtPuerto->text(), QString::fromUtf8(c.puerto));
    EXPECT_EQ(w->Valores().TxtServidor, QString::fromUtf8(c.servidor));
  }
  // Once a box changes, the boxes decide.
  w->PonerValores({QStringLiteral("gestion"), QStringLiteral("db.local:5433"), QStringLiteral("ANA"), QString(),
                   data::kPlataformaPostgres});
  // Changing the port alone is enough to drop the remembered text; the server is then put together
  // from db.local and 6000.
  w->TxtPuerto->setText(QStringLiteral("6000"));
  EXPECT_EQ(w->Valores().TxtServidor, QStringLiteral("db.local:6000"));
}

TEST_F(FrmAcceso, ATypedPortIsKeptByAPickOfTheSameEngineAndRegistered) {
  EscribeBases("UNO / S1,uno,uno,,s1\r\n");
  auto w = Ventana();
  // The record picked next has no port and is of the same engine, so it has nothing to put in
  // place of the typed 1600.
  w->TxtPuerto->setText(QStringLiteral("1600"));
  Clic(*w, 0);
  EXPECT_EQ(w->TxtPuerto->text(), QStringLiteral("1600"));
  EXPECT_EQ(w->Valores().TxtServidor, QStringLiteral("s1,1600"));

  // The registry keeps the port after a ":" (the suite's form, which a pick reads back as the
  // list test shows); the defaults and SQLite's file add nothing.
  struct Registrable {
    int plataforma;
    const char* servidor;
    const char* puerto;
    const char* registrado;
  };
  // The server's own port wins here too, and a comma before it becomes a colon: db.local,5433 with
  // 5432 in the port box is stored as db.local:5433. SQL Server's 1433 is left out, so srv9 is
  // stored bare.
  for (const Registrable& r : {Registrable{data::kPlataformaSqlServer, "srv9", "1600", "srv9:1600"},
                               Registrable{data::kPlataformaSqlServer, "srv9", "1433", "srv9"},
                               Registrable{data::kPlataformaPostgres, "db.local", "5433", "db.local:5433"},
                               Registrable{data::kPlataformaPostgres, "db.local,5433", "5432", "db.local:5433"},
                               Registrable{data::kPlataformaSqlite, "", "5433", ""}}) {
    SCOPED_TRACE(r.registrado);
    EXPECT_EQ(data::acceso::ServidorRegistrable(r.plataforma, QString::fromUtf8(r.servidor),
                                                QString::fromUtf8(r.puerto)),
              QString::fromUtf8(r.registrado));
  }
}

TEST_F(FrmAcceso, LeavingTheListWithTabPicksNothingAndEnterOrAClickPicks) {
  EscribeBases("UNO / S1,uno,uno,,s1\r\nDOS / S2,dos,dos,,s2:1500\r\n");
  auto w = Ventana();
  w->show();
  // Keyboard focus belongs to the active window, so the focus checks below depend on this call.
  QApplication::setActiveWindow(w.get());
  // Fills the two boxes that a pick empties; their text works as the sign that no pick took place.
  const auto tipea = [&] {
    w->TxtUserId->setText(QStringLiteral("ANA"));
    w->TxtUserPassword->setText(QStringLiteral("clave"));
  };
  const auto nadaElegido = [&] {
    // Pending events are handled first, so that a pick put off by the key or the change of focus
    // would show before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(w->TxtUserId->text(), QStringLiteral("ANA"));
    EXPECT_EQ(w->TxtUserPassword->text(), QStringLiteral("clave"));
    EXPECT_EQ(w->TxtServidor->text(), QStringLiteral("s1"));
  };
  tipea();
  struct Salida {
    const char* caso;
    int tecla;
    Qt::KeyboardModifiers modificadores;
  };
  // The arrow comes first on purpose: it moves the selection to the second entry while the boxes
  // still show the first. Leaving with Tab would then bring S2 into the server box if it picked
  // the selected row.
  for (const Salida& s : {Salida{"arrow down", Qt::Key_Down, Qt::NoModifier},
                          Salida{"Tab", Qt::Key_Tab, Qt::NoModifier},
                          Salida{"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier}}) {
    SCOPED_TRACE(s.caso);
    // The list gets the focus again in each round, because Tab takes it away.
    w->lstBases->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(w->focusWidget(), w->lstBases);
    QKeyEvent e(QEvent::KeyPress, s.tecla, s.modificadores);
    QCoreApplication::sendEvent(w->lstBases, &e);
    if (s.tecla != Qt::Key_Down) {
      EXPECT_NE(w->focusWidget(), w->lstBases) << "the focus moves on";
    }
    nadaElegido();
  }
  EXPECT_EQ(w->lstBases->currentRow(), 1);  // the arrow moved the selection only

  // Enter picks the selected entry and goes on to the user box.
  w->lstBases->setFocus(Qt::TabFocusReason);
  Tecla(w->lstBases, Qt::Key_Return);
  // This record has a port, so the server comes from the entry's name, in capitals. The record
  // clicked further down has none and shows its stored text, s1.
  EXPECT_EQ(w->TxtServidor->text(), QStringLiteral("S2"));
  EXPECT_EQ(w->TxtPuerto->text(), QStringLiteral("1500"));
  EXPECT_EQ(w->TxtUserId->text(), QString());  // emptied: its hint shows
  EXPECT_EQ(w->TxtUserId->placeholderText(), QStringLiteral("Ingrese el usuario"));
  EXPECT_EQ(w->focusWidget(), w->TxtUserId);
  // Enter in the list only picks; it does not connect as a double click does.
  EXPECT_FALSE(w->Aceptar);

  // A click picks as well.
  tipea();
  Clic(*w, 0);
  EXPECT_EQ(w->TxtServidor->text(), QStringLiteral("s1"));
  EXPECT_EQ(w->TxtUserPassword->text(), QString());
  EXPECT_TRUE(operador_.Mostradas().empty());
}

TEST_F(FrmAcceso, HintsShowWhole) {
  auto w = Ventana();
  w->show();
  QCoreApplication::processEvents();
  for (QLineEdit* caja : {w->TxtUserId, w->TxtDbName, w->TxtServidor}) {
    SCOPED_TRACE(caja->objectName().toStdString());
    const QString pista = frmAcceso::Pista(caja);
    // An empty hint has no width and would pass the check of the available room without proving
    // anything.
    ASSERT_FALSE(pista.isEmpty());
    EXPECT_EQ(caja->placeholderText(), pista);
    // The room for text: the box less its text margins and QLineEdit's own 2 pixels a side (the
    // boxes have no frame).
    const QMargins m = caja->textMargins();
    const int sitio = caja->contentsRect().width() - m.left() - m.right() - 4;
    EXPECT_GE(sitio, caja->fontMetrics().horizontalAdvance(pista));
  }
}

TEST_F(FrmAcceso, AKnownUserTypesThePasswordNext) {
  struct Caso {
    const char* usuario;
    const char* clave;
    bool enClave;
  };
  for (const Caso& c : {Caso{"ANA", "vieja", true}, Caso{"", "", false}, Caso{"  ", "", false}}) {
    SCOPED_TRACE(c.usuario);
    auto w = Ventana();
    // The values go in before the window is shown, as the user they hold decides which box has the
    // focus when it appears. A user made of blanks counts as none.
    w->PonerValores({QStringLiteral("gestion"), QStringLiteral("srv01"), QString::fromUtf8(c.usuario),
                     QString::fromUtf8(c.clave), data::kPlataformaSqlServer});
    w->show();
    QApplication::setActiveWindow(w.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(w->focusWidget(), c.enClave ? w->TxtUserPassword : w->TxtUserId);
    if (c.enClave) {
      // The old password is selected whole, so typing a new one replaces it without deleting
      // first.
      EXPECT_EQ(w->TxtUserPassword->selectedText(), QString::fromUtf8(c.clave));
    }
  }
}

TEST_F(FrmAcceso, ConectarHandsBackTheBoxesAndTheUserAsTyped) {
  EscribeBases("GESTION / SRV01,gestion,gestion,,srv01\r\n");
  const QByteArray antes = Bases();
  auto w = Ventana();
  // The database is not the registered one, so the unchanged file at the end shows that Conectar
  // adds nothing once a registry exists. The user and the password have blanks around them to show
  // that neither is trimmed.
  w->PonerValores({QStringLiteral("otra"), QStringLiteral("srv07"), QStringLiteral(" ana "), QStringLiteral(" 1234 "),
                   data::kPlataformaSqlServer});
  w->bcAceptar_Click();
  EXPECT_TRUE(w->Aceptar);
  EXPECT_EQ(w->result(), QDialog::Accepted);
  // Accepting copies the user and the password to the session as well; the database, server and
  // platform are read from the dialog through Valores().
  EXPECT_EQ(Sesion().UsuarioActual, QStringLiteral(" ana "));
  EXPECT_EQ(Sesion().ClaveUsuario, QStringLiteral(" 1234 "));
  const data::ValoresConexion v = w->Valores();
  EXPECT_EQ(v.TxtDbName, QStringLiteral("otra"));
  EXPECT_EQ(v.TxtServidor, QStringLiteral("srv07"));
  EXPECT_EQ(v.CboPlataformaDB, data::kPlataformaSqlServer);
  EXPECT_EQ(Bases(), antes);  // the registry exists: nothing registered
  EXPECT_TRUE(operador_.Mostradas().empty());
}

TEST_F(FrmAcceso, CancelarAndEscapeCloseWithoutAccepting) {
  EscribeBases("UNO / S1,uno,uno,,s1\r\n");
  auto w = Ventana();
  // The dialog is accepted first, so that the flag is true and cancelling has something to take
  // back. The registry written above keeps this step from registering a connection.
  w->bcAceptar_Click();
  ASSERT_TRUE(w->Aceptar);
  operador_.Limpiar();
  w->bcCancelar_Click();
  EXPECT_FALSE(w->Aceptar);
  EXPECT_EQ(w->result(), QDialog::Rejected);

  // The flag is set by hand, so that finding it false shows Escape cleared it. The key goes to a
  // text box, where it would be typed, and still has to close the window.
  w->Aceptar = true;
  w->show();
  Tecla(w->TxtDbName, Qt::Key_Escape);
  EXPECT_FALSE(w->Aceptar);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(FrmAcceso, TheFirstConectarRegistersTheConnectionInTheBoxes) {
  // A real database is created because registering tries the connection before it writes the
  // entry.
  const QString ruta = CreaBaseSqlite(QStringLiteral("empresa.sqlite"));
  auto w = Ventana();
  w->CboPlataformaDB->setCurrentIndex(data::kPlataformaSqlite);
  w->TxtDbName->setText(ruta);
  w->TxtUserId->setText(QStringLiteral("ANA"));
  w->bcAceptar_Click();
  EXPECT_TRUE(w->Aceptar);
  // The path serves as database and as registered user; the typed user ANA goes to the session
  // only. The password field stays empty, and the server field holds the bare label, which marks
  // the record as SQLite.
  EXPECT_EQ(QString::fromLatin1(Bases()),
            ruta.toUpper() + QStringLiteral(" / SQLITE,") + ruta + QLatin1Char(',') + ruta + QStringLiteral(",,SQLITE/\r\n"));
  EXPECT_EQ(Lista(*w), QStringList{QStringLiteral("empresa.sqlite \u2014 ") + QFileInfo(ruta).path()});
  // The refill picked the entry: what the caller reads.
  const data::ValoresConexion v = w->Valores();
  EXPECT_EQ(v.TxtDbName, ruta);
  EXPECT_EQ(v.CboPlataformaDB, data::kPlataformaSqlite);
  EXPECT_EQ(Sesion().UsuarioActual, QStringLiteral("ANA"));
  EXPECT_TRUE(operador_.Mostradas().empty());
}

TEST_F(FrmAcceso, RegistrarTellsWhenTheConnectionIsKnown) {
  EscribeBases("GESTION / SRV01,gestion,gestion,,srv01\r\n");
  auto w = Ventana();
  // Both entries reduce to the same name: the blanks go, the letters become capitals and the
  // server is cut at its port, which gives GESTION / SRV01. The record is thus known although no
  // box matches it letter for letter.
  w->TxtDbName->setText(QStringLiteral(" Gestion "));
  w->TxtServidor->setText(QStringLiteral("Srv01:1433"));
  operador_.ResponderMsgBox(ui::vbOK, QStringLiteral("ya existe"));
  w->CmdRegistrar_Click();
  EXPECT_EQ(operador_.Ultima().titulo, QStringLiteral("Atencion"));
  EXPECT_EQ(Bases(), QByteArray("GESTION / SRV01,gestion,gestion,,srv01\r\n"));
  // A refused registration leaves the boxes as typed, blanks included, so the person can correct
  // them.
  EXPECT_EQ(w->TxtDbName->text(), QStringLiteral(" Gestion "));
}

TEST_F(FrmAcceso, RegistrarAddsAnEntryAndRefillsTheList) {
  EscribeBases("GESTION / SRV01,gestion,gestion,,srv01\r\n");
  const QString ruta = CreaBaseSqlite(QStringLiteral("sucursal.sqlite"));
  auto w = Ventana();
  w->CboPlataformaDB->setCurrentIndex(data::kPlataformaSqlite);
  // The blanks after the path must not reach the registry; the list below shows the file name and
  // the folder without them.
  w->TxtDbName->setText(ruta + QStringLiteral("  "));
  w->CmdRegistrar_Click();
  EXPECT_EQ(Lista(*w),
            (QStringList{QStringLiteral("GESTION / SRV01"), QStringLiteral("sucursal.sqlite \u2014 ") + QFileInfo(ruta).path()}));
  // The refill selects the first entry, not the new one.
  EXPECT_EQ(w->TxtDbName->text(), QStringLiteral("gestion"));
  EXPECT_EQ(w->CboPlataformaDB->currentIndex(), data::kPlataformaSqlServer);
  // The refill went from SQLite, which has no port, back to SQL Server, so the box holds that
  // engine's default again.
  EXPECT_EQ(w->ValorPuerto().toLongLong(), 1433);
}

TEST_F(FrmAcceso, ADoubleClickPicksTheEntryAndConnects) {
  EscribeBases("UNO / S1,uno,uno,,s1\r\nDOS / S2,dos,dos,,s2\r\n");
  auto w = Ventana();
  // Changing the current row does not pick it, so the boxes still show the first entry until the
  // double click picks and connects in one go.
  w->lstBases->setCurrentRow(1);
  w->TxtUserId->setText(QStringLiteral("ANA"));
  w->lstBases_DblClick();
  EXPECT_TRUE(w->Aceptar);
  EXPECT_EQ(w->Valores().TxtDbName, QStringLiteral("dos"));
  EXPECT_EQ(w->Valores().TxtServidor, QStringLiteral("s2"));
  // The pick empties the user box before Conectar copies it.
  EXPECT_EQ(Sesion().UsuarioActual, QString());
}

TEST_F(FrmAcceso, ChoosingAPlatformWithoutDriverSaysSo) {
  auto w = Ventana();
  operador_.ResponderMsgBox(ui::vbOK, QStringLiteral("ORACLE no esta disponible"));
  // Changing the index and calling the handler give one message between them, as a single answer
  // is queued and the count at the end is one.
  w->CboPlataformaDB->setCurrentIndex(data::kPlataformaOracle);
  w->CboPlataformaDB_Click();
  EXPECT_EQ(operador_.Ultima().icono, ui::vbExclamation);
  EXPECT_EQ(operador_.Ultima().titulo, data::acceso::kTituloPlataforma);
  // Neither of these engines brings a message, so the count stays at the one given for ORACLE.
  for (int p : {data::kPlataformaSqlServer, data::kPlataformaPostgres}) {
    w->CboPlataformaDB->setCurrentIndex(p);
    w->CboPlataformaDB_Click();
  }
  EXPECT_EQ(operador_.Mostradas().size(), 1u);
}

TEST_F(FrmAcceso, SqliteOffersTheDemoCompanyAndAFileChooser) {
  auto w = Ventana();
  w->CboPlataformaDB->setCurrentIndex(data::kPlataformaSqlite);
  w->CboPlataformaDB_Click();
  // No demo database yet: the box stays empty, with its hint.
  EXPECT_EQ(w->TxtDbName->text(), QString());
  // The demo database is created between two identical calls, so the path that appears is found at
  // the time of the call and not when the window is built.
  const QString demo = CreaBaseSqlite(QStringLiteral("demo.sqlite"));
  w->CboPlataformaDB_Click();
  EXPECT_EQ(w->TxtDbName->text(), demo);
  EXPECT_TRUE(w->CmdBuscarArchivo->isVisibleTo(w.get()));
  // A named database is not replaced.
  w->TxtDbName->setText(QStringLiteral("/otra/base.sqlite"));
  w->CboPlataformaDB_Click();
  EXPECT_EQ(w->TxtDbName->text(), QStringLiteral("/otra/base.sqlite"));

  operador_.ResponderArchivo(QStringLiteral("/elegida/empresa.sqlite"));
  w->CmdBuscarArchivo_Click();
  EXPECT_EQ(w->TxtDbName->text(), QStringLiteral("/elegida/empresa.sqlite"));
  EXPECT_EQ(operador_.Ultima().tipo, OperadorGuionado::Tipo::Abrir);
  EXPECT_EQ(operador_.Ultima().titulo, QStringLiteral("Buscar Base de Datos"));
  // An empty answer stands for a cancelled file chooser, and the path chosen before must stay.
  operador_.ResponderArchivo(QString());
  w->CmdBuscarArchivo_Click();
  EXPECT_EQ(w->TxtDbName->text(), QStringLiteral("/elegida/empresa.sqlite"));

  w->CboPlataformaDB->setCurrentIndex(data::kPlataformaPostgres);
  EXPECT_FALSE(w->CmdBuscarArchivo->isVisibleTo(w.get()));
}

TEST_F(FrmAcceso, EnterMovesTheFocusAndPressesOnlyAFocusedButton) {
  // With a registry in place, accepting at the end does not try to register a connection built
  // from these boxes.
  EscribeBases("UNO / S1,uno,uno,,s1\r\n");
  auto w = Ventana();
  // The order of the pairs is the road Enter takes. The port box is not on it: from the server the
  // focus goes straight to Conectar.
  const std::vector<std::pair<QLineEdit*, QWidget*>> pasos = {
      {w->TxtUserId, w->TxtUserPassword},
      {w->TxtUserPassword, w->TxtDbName},
      {w->TxtDbName, w->TxtServidor},
      {w->TxtServidor, w->bcAceptar},
  };
  for (const auto& [desde, hacia] : pasos) {
    SCOPED_TRACE(desde->objectName().toStdString());
    Tecla(desde, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), hacia);
  }
  EXPECT_FALSE(w->Aceptar);  // Enter in the server box did not press Conectar
  // This key goes to the window and not to a box. The focus is on Conectar after the last step, so
  // that is the button it presses.
  Tecla(w.get(), Qt::Key_Enter);
  EXPECT_TRUE(w->Aceptar);
}

TEST_F(FrmAcceso, TheLinkOpensTheMakersAddress) {
  auto w = Ventana();
  QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(w->Label8, &clic);
  // The opener of the fixture records the address instead of starting a browser.
  ASSERT_EQ(abridor_->opened.size(), 1u);
  EXPECT_EQ(abridor_->opened[0].toString(), QStringLiteral("https://www.ejemplo.com.ar/soporte"));
}

TEST_F(FrmAcceso, TheShortcutStartsTheProgramOnTheShownDatabase) {
  struct Caso {
    int plataforma;
    const char* servidor;
    const char* base;
    const char* exec;
  };
  // The server is written with its engine label, so that a program started from the shortcut can
  // tell the platform. SQL Server has no label. A path with blanks needs no quotes of its own, as
  // the whole string is already inside one pair.
  const std::vector<Caso> casos = {
      {data::kPlataformaSqlServer, "srv01", "gestion",
       "/opt/qx/QX_CARGAVTA \" ; @server=srv01; @dbname=gestion; @usuario=ANA; @Password=; @ParametroAdicional=; QXTQL "
       "; @UsuarioLogeado = ; @Caja=;\""},
      {data::kPlataformaPostgres, "db.local:5433", "demo",
       "/opt/qx/QX_CARGAVTA \" ; @server=POSTGRESQL/db.local:5433; @dbname=demo; @usuario=ANA; @Password=; "
       "@ParametroAdicional=; QXTQL ; @UsuarioLogeado = ; @Caja=;\""},
      {data::kPlataformaSqlite, "", "/datos/mi empresa.sqlite",
       "/opt/qx/QX_CARGAVTA \" ; @server=SQLITE/; @dbname=/datos/mi empresa.sqlite; @usuario=ANA; @Password=; "
       "@ParametroAdicional=; QXTQL ; @UsuarioLogeado = ; @Caja=;\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.base);
    // An existing shortcut is left alone, so without this the second case would get another
    // message and find the file of the first.
    QFile::remove(escritorio_ + QStringLiteral("Carga de Ventas.desktop"));
    auto w = Ventana();
    w->CboPlataformaDB->setCurrentIndex(c.plataforma);
    w->TxtServidor->setText(QString::fromUtf8(c.servidor));
    w->TxtDbName->setText(QString::fromUtf8(c.base));
    w->TxtUserId->setText(QStringLiteral("ANA"));
    // A text that appears nowhere else makes the search of the file conclusive: finding it could
    // only mean that the password was written.
    w->TxtUserPassword->setText(QStringLiteral("nunca-en-el-archivo"));
    operador_.ResponderMsgBox(ui::vbOK, QStringLiteral("creado correctamente"));
    w->CmdLineaComando_Click();
    const QString contenido = QString::fromUtf8(LeeArchivo(escritorio_ + QStringLiteral("Carga de Ventas.desktop")));
    // The line breaks on both sides pin the whole Exec line, so extra text before or after it
    // would fail too.
    EXPECT_THAT(contenido.toStdString(), ::testing::HasSubstr("\nExec=" + std::string(c.exec) + "\n"));
    EXPECT_THAT(contenido.toStdString(), ::testing::Not(::testing::HasSubstr("nunca-en-el-archivo")));
  }
}

// The whole road of a new workstation: the database layer asks for the connection, the person
// picks the SQLite demo company and connects.
TEST_F(FrmAcceso, TheDialogStepOfTheDatabaseLayerShowsItAndOpensTheChosenDatabase) {
  const QString demo = CreaBaseSqlite(QStringLiteral("demo.sqlite"));
  // Has to come before the opening, since it is what gives the database layer a dialog to show.
  data::acceso::RegistraDialogoConexion();
  Sesion().UsuarioActual = QStringLiteral("ANA");
  int vistas = 0;
  // The script runs in place of the modal loop and acts on the real dialog; the number it returns
  // is taken as the dialog's result.
  operador_.GuionModal(frmAcceso::kNombre, [&](QObject* objeto) {
    ++vistas;
    auto* w = qobject_cast<frmAcceso*>(objeto);
    // An EXPECT with a plain return is used because a fatal assertion returns without a value,
    // which a lambda that returns a number does not allow.
    EXPECT_NE(w, nullptr);
    if (!w) return 0;
    EXPECT_EQ(w->TxtUserId->text(), QStringLiteral("ANA"));
    w->CboPlataformaDB->setCurrentIndex(data::kPlataformaSqlite);
    // The box is empty and the demo file exists, so this call fills in the path that is later
    // found as the open database.
    w->CboPlataformaDB_Click();
    w->TxtUserPassword->setText(QStringLiteral("clave"));
    w->bcAceptar_Click();
    return static_cast<int>(w->result());
  });
  data::DB_Dll& db = Sesion().DbDllPrincipal();
  db.OpenServerADODB(true, ado::adUseClient, QString(), true, true);
  EXPECT_EQ(vistas, 1);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  EXPECT_EQ(db.gProveedor, QStringLiteral("SQLITE"));
  EXPECT_EQ(db.gDBName, demo);
  EXPECT_TRUE(db.gEsAdmin);
  EXPECT_EQ(Sesion().ClaveUsuario, QStringLiteral("clave"));
  // There was no registry before, so this connection was registered while accepting.
  EXPECT_TRUE(QFileInfo::exists(RutaBases()));
  EXPECT_TRUE(operador_.Errores().isEmpty());
}

// The same with a PostgreSQL server, reached by the suite's login convention (a login named like
// the database, whose password is by default the database name).
TEST_F(FrmAcceso, TheDialogStepOpensAPostgresqlServer) {
  QX_PG_DATABASE(pg);
  const QString base = pg->name();
  QString error;
  // The role is named like the database and has that name as its password, as the login convention
  // expects. The quotes keep the name exactly as written, where PostgreSQL would otherwise turn it
  // into small letters.
  ASSERT_TRUE(qxtest::PgAdminExec(pg->server(),
                                  QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD '%1'").arg(base), &error))
      << error.toStdString();
  const QString servidor = QStringLiteral("%1:%2").arg(pg->server().host).arg(pg->server().port);
  data::acceso::RegistraDialogoConexion();
  operador_.GuionModal(frmAcceso::kNombre, [&](QObject* objeto) {
    auto* w = qobject_cast<frmAcceso*>(objeto);
    if (!w) return 0;
    w->CboPlataformaDB->setCurrentIndex(data::kPlataformaPostgres);
    w->CboPlataformaDB_Click();
    // Host and port go into the server box together. The port box still shows the engine's
    // default, and the one typed here wins over it.
    w->TxtServidor->setText(servidor);
    w->TxtDbName->setText(base);
    w->TxtUserId->setText(QStringLiteral("ANA"));
    w->bcAceptar_Click();
    return static_cast<int>(w->result());
  });
  data::DB_Dll& db = Sesion().DbDllPrincipal();
  db.OpenServerADODB(true, ado::adUseClient, QString(), true, true);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  EXPECT_EQ(db.gProveedor, QStringLiteral("POSTGRESQL"));
  EXPECT_EQ(db.gServidor, servidor);
  // The server login is the database's name; ANA is the user of the program and takes no part in
  // it.
  EXPECT_EQ(db.gUsuario, base);
  EXPECT_EQ(QString::fromLatin1(Bases()), base.toUpper() + QStringLiteral(" / POSTGRESQL/") +
                                               pg->server().host.toUpper() + QLatin1Char(',') + base + QLatin1Char(',') +
                                               base + QStringLiteral(",,POSTGRESQL/") + servidor + QStringLiteral("\r\n"));
  EXPECT_TRUE(operador_.Errores().isEmpty());
  db.gCnn.Close();
  // Roles belong to the whole PostgreSQL server and outlive a dropped database, so this one is
  // removed explicitly.
  qxtest::PgAdminExec(pg->server(), QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(base));
}

// A port typed in the port box reaches the server; after a failed attempt the dialog comes back
// with the port as typed and the focus on the password box, and the box's hints spoke of the
// PostgreSQL host and port.
TEST_F(FrmAcceso, APortTypedInItsBoxReachesThePostgresqlServerAndSurvivesARetry) {
  QX_PG_DATABASE(pg);
  const QString base = pg->name();
  QString error;
  ASSERT_TRUE(qxtest::PgAdminExec(pg->server(),
                                  QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD '%1'").arg(base), &error))
      << error.toStdString();
  const QString host = pg->server().host;
  const QString puerto = QString::number(pg->server().port);
  // A port where nothing listens makes the first attempt fail for a reason the message can name,
  // while the host, database and login stay valid for the second.
  const QString cerrado = QString::number(qxtest::ClosedLocalPort());
  data::acceso::RegistraDialogoConexion();
  data::DB_Dll& db = Sesion().DbDllPrincipal();
  // The provider set here makes the dialog open on PostgreSQL with 5432 in its port box, without a
  // choice by the person.
  db.gProveedor = QStringLiteral("POSTGRESQL");
  int vistas = 0;
  operador_.GuionModal(frmAcceso::kNombre, [&](QObject* objeto) {
    auto* w = qobject_cast<frmAcceso*>(objeto);
    if (!w) return 0;
    ++vistas;
    // A script does not show the window by itself, and the focus can be checked only in a shown
    // and active one.
    w->show();
    QApplication::setActiveWindow(w);
    QCoreApplication::processEvents();
    if (vistas == 1) {
      EXPECT_EQ(w->CboPlataformaDB->currentIndex(), data::kPlataformaPostgres);
      EXPECT_EQ(w->TxtPuerto->text(), QStringLiteral("5432"));
      w->TxtServidor->setText(host);
      w->TxtPuerto->setText(cerrado);  // nothing listens there
      w->TxtDbName->setText(base);
      w->TxtUserId->setText(QStringLiteral("ANA"));
      w->TxtUserPassword->setText(QStringLiteral("clave"));
    } else {
      // The failed attempt used host and port joined, and they come back split over their two
      // boxes. Only the port is corrected in this round.
      EXPECT_EQ(w->TxtServidor->text(), host);
      EXPECT_EQ(w->TxtPuerto->text(), cerrado) << "the port as typed before";
      EXPECT_EQ(w->TxtUserId->text(), QStringLiteral("ANA"));
      EXPECT_EQ(w->focusWidget(), w->TxtUserPassword);
      w->TxtPuerto->setText(puerto);
    }
    w->bcAceptar_Click();
    return static_cast<int>(w->result());
  });
  // The first Conectar also registers the connection (no registry yet): its probe fails, and so
  // does the opening itself, whose box is answered Yes (try again).
  operador_.ResponderMsgBox(ui::vbNo, QStringLiteral("Desea Intentarlo Nuevamente"));
  // The answers must follow the order of the boxes: No ends the retries of the registration's
  // probe, OK closes its notice, and Yes to the opening's own question brings the dialog up a
  // second time.
  operador_.ResponderMsgBox(ui::vbOK, QStringLiteral("NO SE PUDO CONECTAR"));
  operador_.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea Intentarlo Nuevamente"));
  db.OpenServerADODB(true, ado::adUseClient, QString(), true, true);
  EXPECT_EQ(vistas, 2);
  const auto cajas = operador_.Mostradas(OperadorGuionado::Tipo::MsgBox);
  ASSERT_EQ(cajas.size(), 3u);
  // The first and third boxes come from the two failed connections, the probe's and the opening's.
  // The one between them is the registration's notice and is not checked for this text.
  for (size_t i : {size_t{0}, size_t{2}}) {
    EXPECT_THAT(cajas[i].prompt.toStdString(),
                ::testing::HasSubstr(("1. No se pudo llegar al servidor PostgreSQL " + host + " (puerto " + cerrado +
                                      ")")
                                         .toStdString()));
  }
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateOpen);
  // The port typed in the second round is joined to the host, so the open connection no longer
  // carries the closed one.
  EXPECT_EQ(db.gServidor, host + QLatin1Char(':') + puerto);
  // The first connection was registered with the port it was made on.
  EXPECT_EQ(QString::fromLatin1(Bases()), base.toUpper() + QStringLiteral(" / POSTGRESQL/") + host.toUpper() +
                                               QLatin1Char(',') + base + QLatin1Char(',') + base +
                                               QStringLiteral(",,POSTGRESQL/") + host + QLatin1Char(':') + puerto +
                                               QStringLiteral("\r\n"));
  db.gCnn.Close();
  qxtest::PgAdminExec(pg->server(), QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(base));
}

TEST_F(FrmAcceso, CancellingTheDialogStepOpensNothing) {
  data::acceso::RegistraDialogoConexion();
  operador_.GuionModal(frmAcceso::kNombre, [&](QObject* objeto) {
    auto* w = qobject_cast<frmAcceso*>(objeto);
    // The script closes the dialog through Cancelar and returns 0, the value of a rejected dialog.
    if (w) w->bcCancelar_Click();
    return 0;
  });
  data::DB_Dll& db = Sesion().DbDllPrincipal();
  db.OpenServerADODB(true, ado::adUseClient, QString(), true, true);
  EXPECT_FALSE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn.State(), ado::adStateClosed);
  // Cancelling must not register what the boxes held, so there is still no registry file.
  EXPECT_FALSE(QFileInfo::exists(RutaBases()));
}

}  // namespace
