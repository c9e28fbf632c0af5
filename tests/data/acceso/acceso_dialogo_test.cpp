// The connection dialog as a workstation meets it again: it opens on the connection last chosen
// with Conectar (kept beside the registered ones), its hints are never a value, and its buttons
// keep their margins whatever engine is chosen.
#include "EntornoAcceso.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "data/DB_Dll.h"
#include "data/acceso/BasesRegistradas.h"
#include "data/acceso/Plataforma.h"
#include "data/widgets/acceso/frmAcceso.h"

namespace {

using data::acceso::frmAcceso;

class AccesoDialogo : public qxtest::EntornoAcceso {
 protected:
  // The dialog as the program makes it, filled as the database layer fills it at a start with
  // nothing named (no server, no database, no user).
  std::unique_ptr<frmAcceso> Abre() {
    auto w = std::make_unique<frmAcceso>();
    w->PonerValores(data::ValoresConexion{});
    return w;
  }
  data::SesionDatos& Sesion() { return data::SesionDatos::Actual(); }
};

// What Conectar chose is what the next opening shows, for every engine; the user and password
// are never remembered; a caller that names a database still replaces it.
TEST_F(AccesoDialogo, ItOpensOnTheConnectionLastUsed) {
  // A registry exists already: Conectar registers nothing and probes nothing.
  EscribeBases("GESTION / SRV01,gestion,gestion,,srv01\r\n");
  struct Caso {
    const char* caso;
    int plataforma;
    const char* servidor;
    const char* puerto;
    const char* base;
    const char* vuelve;  // the server box as it comes back (a pick's rule: with a port, capitals)
  };
  const std::vector<Caso> casos = {
      {"an SQLite file", data::kPlataformaSqlite, "", "", "/datos/mi empresa.sqlite", ""},
      {"a PostgreSQL server and its port", data::kPlataformaPostgres, "db.local", "5433", "demo", "db.local"},
      {"an SQL Server on its own port", data::kPlataformaSqlServer, "srv07\\sql", "1500", "conta", "SRV07\\SQL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    {
      auto w = Abre();
      w->CboPlataformaDB->setCurrentIndex(c.plataforma);
      w->TxtServidor->setText(QString::fromUtf8(c.servidor));
      if (w->TxtPuerto->isEnabled()) w->TxtPuerto->setText(QString::fromUtf8(c.puerto));
      w->TxtDbName->setText(QString::fromUtf8(c.base));
      w->TxtUserId->setText(QStringLiteral("ANA"));
      w->TxtUserPassword->setText(QStringLiteral("secreta"));
      w->bcAceptar_Click();
      ASSERT_TRUE(w->Aceptar);
    }
    auto w = Abre();
    EXPECT_EQ(w->CboPlataformaDB->currentIndex(), c.plataforma);
    EXPECT_EQ(w->TxtServidor->text(), QString::fromUtf8(c.vuelve));
    EXPECT_EQ(w->TxtPuerto->text(), QString::fromUtf8(c.puerto));
    EXPECT_EQ(w->TxtDbName->text(), QString::fromUtf8(c.base));
    EXPECT_EQ(w->TxtUserId->text(), QString());
    EXPECT_EQ(w->TxtUserPassword->text(), QString());
    EXPECT_EQ(w->focusWidget(), w->TxtUserId);
  }
  EXPECT_FALSE(QString::fromLatin1(LeeArchivo(datos_ + data::acceso::kArchivoUltimaBase)).contains(QLatin1String("secreta")));
  EXPECT_EQ(Bases(), QByteArray("GESTION / SRV01,gestion,gestion,,srv01\r\n"));

  // The caller's database comes first (another attempt on the session's database).
  auto w = std::make_unique<frmAcceso>();
  w->PonerValores({QStringLiteral("gestion"), QStringLiteral("srv01"), QStringLiteral("ANA"), QString(),
                   data::kPlataformaSqlServer});
  EXPECT_EQ(w->CboPlataformaDB->currentIndex(), data::kPlataformaSqlServer);
  EXPECT_EQ(w->TxtDbName->text(), QStringLiteral("gestion"));
  EXPECT_EQ(w->TxtServidor->text(), QStringLiteral("srv01"));
  EXPECT_EQ(w->TxtPuerto->text(), QStringLiteral("1433"));
  EXPECT_TRUE(operador_.Mostradas().empty());
}

// The last one used is picked in the list when it is registered; without one the list's first
// entry is shown, as before.
TEST_F(AccesoDialogo, TheLastUsedIsSelectedInTheListOfRegisteredConnections) {
  EscribeBases("UNO / S1,uno,uno,,s1\r\nDOS / POSTGRESQL/S2,dos,dos,,POSTGRESQL/s2:5444\r\n");
  {
    auto w = Abre();
    EXPECT_EQ(w->lstBases->currentRow(), 0);
    EXPECT_EQ(w->TxtServidor->text(), QStringLiteral("s1"));
    w->lstBases->setCurrentRow(1);
    w->lstBases_Click();
    w->bcAceptar_Click();
  }
  auto w = Abre();
  EXPECT_EQ(w->lstBases->currentRow(), 1);
  EXPECT_EQ(w->CboPlataformaDB->currentIndex(), data::kPlataformaPostgres);
  EXPECT_EQ(w->TxtServidor->text(), QStringLiteral("s2"));
  EXPECT_EQ(w->TxtPuerto->text(), QStringLiteral("5444"));
  EXPECT_EQ(w->TxtDbName->text(), QStringLiteral("dos"));
  EXPECT_EQ(w->Valores().TxtServidor, QStringLiteral("s2:5444"));
}

// The whole road through the database layer: the first start connects to an SQLite file through
// the dialog; the next start (nothing named again) finds the dialog on that file and connects
// with Conectar alone; no hint ever reaches the connection as a server or a database.
TEST_F(AccesoDialogo, TheNextStartFindsTheSqliteFileItConnectedTo) {
  const QString ruta = CreaBaseSqlite(QStringLiteral("empresa.sqlite"));
  data::acceso::RegistraDialogoConexion();
  int vistas = 0;
  operador_.GuionModal(frmAcceso::kNombre, [&](QObject* objeto) {
    auto* w = qobject_cast<frmAcceso*>(objeto);
    if (!w) return 0;
    ++vistas;
    if (vistas == 1) {
      EXPECT_EQ(w->CboPlataformaDB->currentIndex(), data::kPlataformaSqlServer);
      EXPECT_EQ(w->TxtPuerto->text(), QStringLiteral("1433"));
      w->CboPlataformaDB->setCurrentIndex(data::kPlataformaSqlite);
      w->CboPlataformaDB_Click();
      w->TxtDbName->setText(ruta);
    } else {
      EXPECT_EQ(w->CboPlataformaDB->currentIndex(), data::kPlataformaSqlite);
      EXPECT_EQ(w->TxtDbName->text(), ruta);
      EXPECT_EQ(w->TxtServidor->text(), QString());
      EXPECT_FALSE(w->TxtPuerto->isEnabled());
    }
    w->TxtUserId->setText(QStringLiteral("ANA"));
    w->bcAceptar_Click();
    return static_cast<int>(w->result());
  });
  for (int inicio = 1; inicio <= 2; ++inicio) {
    SCOPED_TRACE(inicio);
    Sesion().Reset();
    data::DB_Dll& db = Sesion().DbDllPrincipal();
    db.OpenServerADODB(true, ado::adUseClient, QString(), true, true);
    EXPECT_EQ(vistas, inicio);
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_EQ(db.gProveedor, QStringLiteral("SQLITE"));
    EXPECT_EQ(db.gDBName, ruta);
    EXPECT_EQ(db.gServidor, QString()) << "the server box's hint is no server";
    if (db.gCnn.State() == ado::adStateOpen) db.gCnn.Close();
  }
  EXPECT_TRUE(operador_.Errores().isEmpty());
}

// Every engine's state has the same window: the file chooser of SQLite keeps its room while it
// is hidden, so no choice grows the window past its buttons, which keep the layout's margins on
// the right and at the bottom; the window fits a 1366x768 screen.
TEST_F(AccesoDialogo, TheButtonsKeepTheirMarginsInEveryEnginesState) {
  CreaBaseSqlite(QStringLiteral("demo.sqlite"));  // SQLite then offers the demo company's file
  auto w = Abre();
  w->show();
  QApplication::processEvents();
  const QSize tamano = w->size();
  EXPECT_LE(tamano.width(), 1366);
  EXPECT_LE(tamano.height(), 768);
  const QMargins margen = w->layout()->contentsMargins();
  ASSERT_GT(margen.right(), 0);
  for (int plataforma : {data::kPlataformaSqlite, data::kPlataformaPostgres, data::kPlataformaSqlServer,
                         data::kPlataformaSqlite}) {
    SCOPED_TRACE(data::acceso::NombrePlataforma(plataforma).toStdString());
    w->CboPlataformaDB->setCurrentIndex(plataforma);
    w->CboPlataformaDB_Click();
    QApplication::processEvents();
    EXPECT_EQ(w->size(), tamano);
    EXPECT_EQ(w->CmdBuscarArchivo->isVisible(), plataforma == data::kPlataformaSqlite);
    for (QWidget* boton : std::initializer_list<QWidget*>{w->bcAceptar, w->bcCancelar, w->CmdRegistrar,
                                                          w->CmdLineaComando, w->CmdBuscarArchivo}) {
      SCOPED_TRACE(boton->objectName().toStdString());
      const QRect r(boton->mapTo(w.get(), QPoint(0, 0)), boton->size());
      EXPECT_LE(r.right(), w->width() - 1 - margen.right());
      EXPECT_LE(r.bottom(), w->height() - 1 - margen.bottom());
    }
  }
  EXPECT_TRUE(operador_.Mostradas().empty());
}

}  // namespace
