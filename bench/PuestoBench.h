#pragma once
// The workstation of the benchmarks that drive the sales voucher window: a database of the demo
// company with the rows a benchmark adds (an SQLite file in a folder of its own, or a database on
// the PostgreSQL server that QX_PG_HOST / QX_PG_PORT / QX_PG_USER name, dropped again when the
// object that made it goes), the program's session opened on it (QX_CARGAVTA, ADMINISTRADOR) and
// the voucher window for an invoice "FC" of a company of VAT condition 1 on
// 15/01/2024; or, with AbrePrograma, the program started on the database as a user starts it.
// `error` says why something was not made.
//
//   bench::PuestoBench p(bench::Motor::SQLite);
//   if (!p.CreaBase(QStringLiteral("lineas"), filas) || !p.AbreVentana()) state.SkipWithError(...);
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include "platform/ui/widgets/ControlesNombrados.h"
#include "platform/ui/widgets/Estilo.h"
#include <QComboBox>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "BaseBench.h"
#include "app/lib/App.h"
#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/shell/Memoria.h"
#include "platform/ui/OperadorGuionado.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace bench {

enum class Motor { SQLite, PostgreSQL };

struct PuestoBench {
  QTemporaryDir dir;
  ui::OperadorGuionado operador{ui::OperadorGuionado::SinRespuesta::Predeterminada};
  std::unique_ptr<ui::UsarOperador> usar;
  std::unique_ptr<voucher::FrmMvVentas> w;
  Motor motor;
  QString cadena;   // the program's connection string of the database
  QString archivo;  // SQLite: the file
  QString basePg;   // PostgreSQL: the database this object made (dropped at its end)
  QString error;

  explicit PuestoBench(Motor m) : motor(m) {
    usar = std::make_unique<ui::UsarOperador>(operador);
    ado::RegisterDrivers();
  }
  ~PuestoBench() {
    w.reset();
    ModGlobal::Estado().Reset();
    if (!basePg.isEmpty()) {
      QString e;
      ::Administra(Servidor(), Puerto(), Usuario(),
                   {QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(basePg),
                    QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(basePg)},
                   &e);
    }
  }
  PuestoBench(const PuestoBench&) = delete;
  PuestoBench& operator=(const PuestoBench&) = delete;

  static QString Servidor() { return qEnvironmentVariable("QX_PG_HOST"); }
  static QString Puerto() { return qEnvironmentVariable("QX_PG_PORT"); }
  static QString Usuario() { return qEnvironmentVariable("QX_PG_USER", QStringLiteral("postgres")); }

  // A new database of the demo company named after `nombre` (and the process), with `filas`.
  bool CreaBase(const QString& nombre, const QStringList& filas) {
    if (motor == Motor::SQLite) {
      archivo = QDir(dir.path()).filePath(nombre + QStringLiteral(".sqlite"));
      cadena = QStringLiteral("PROVIDER=SQLITE;Database =") + archivo + QStringLiteral(";");
    } else {
      if (Servidor().isEmpty() || Puerto().isEmpty()) {
        error = QStringLiteral("no PostgreSQL server (QX_PG_HOST, QX_PG_PORT)");
        return false;
      }
      const QString base = QStringLiteral("qx_bench_%1_%2").arg(nombre).arg(::getpid());
      // The role of the database's name: the login of the program started on it (AbrePrograma).
      if (!::Administra(Servidor(), Puerto(), Usuario(),
                      {QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(base),
                       QStringLiteral("CREATE DATABASE \"%1\"").arg(base),
                       QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(base),
                       QStringLiteral("CREATE ROLE \"%1\" LOGIN SUPERUSER").arg(base)},
                      &error)) {
        return false;
      }
      basePg = base;
      cadena = QStringLiteral("PROVIDER=POSTGRESQL;Server=") + Servidor() + QLatin1Char(':') + Puerto() +
               QStringLiteral(";Database =") + base + QStringLiteral(";UId=") + Usuario() + QStringLiteral(";Pwd=;");
    }
    error = ::Esquema(cadena, QStringLiteral("--demo"));
    if (!error.isEmpty()) return false;
    try {
      ado::Connection c;
      c.Open(cadena);
      c.BeginTrans();
      for (const QString& s : filas) c.Execute(s);
      c.CommitTrans();
    } catch (const std::exception& e) {
      error = QString::fromUtf8(e.what());
      return false;
    }
    return true;
  }

  // The session opened on the database (`cadena`: this object's, or another's) and the window.
  bool AbreVentana() {
    session::EstadoModGlobal& e = ModGlobal::Estado();
    e.Reset();
    e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    e.UsuarioActual = QStringLiteral("ADMINISTRADOR");
    data::DB_Dll& db = e.DbDllPrincipal();
    db.SinMensajes = true;
    db.gProveedor = motor == Motor::SQLite ? QStringLiteral("SQLITE") : QStringLiteral("POSTGRESQL");
    db.gUsuario = QStringLiteral("ADMINISTRADOR");
    db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
    if (!db.gOpenFlag) {
      error = QStringLiteral("the database did not open");
      return false;
    }
    ModGlobal::CfgMasUsadas();
    w = std::make_unique<voucher::FrmMvVentas>();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Comprobante.MonedaCpte = QStringLiteral("1");
    w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    ui::ControlDe<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/01/2024"));
    return true;
  }
};

// The program started on this object's database as the suite's menu starts it: the program's
// services registered, the parameter string of the counter user MOSTRADOR at cash box 1, the
// session, the voucher window loaded, shown and active (`w`). `base`: the database (the SQLite
// file, the PostgreSQL database) when it is not this object's own.
inline bool AbrePrograma(PuestoBench& p, const QString& base = QString()) {
  ModGlobal::Estado().Reset();
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  app::RegistraServicios();
  ModGlobal::ParametrosPrograma parametros;
  const QString servidor = p.motor == Motor::SQLite ? QStringLiteral("SQLITE/")
                                                    : QStringLiteral("POSTGRESQL/") + PuestoBench::Servidor() +
                                                          QLatin1Char(':') + PuestoBench::Puerto();
  parametros.texto = QStringLiteral("@server=") + servidor + QStringLiteral("; @dbname=") +
                     (!base.isEmpty() ? base : p.motor == Motor::SQLite ? p.archivo : p.basePg) +
                     QStringLiteral("; @usuario=MOSTRADOR; @Password=") +
                     kClaveMostrador + QStringLiteral("; @Caja=1;");
  parametros.origen = session::OrigenParametros::Entorno;
  p.w = app::IniciaPrograma(parametros);
  if (!p.w) {
    p.error = QStringLiteral("the program did not start: ") + p.operador.Mensajes().join(QStringLiteral(" | "));
    return false;
  }
  QApplication::setActiveWindow(p.w.get());
  QApplication::processEvents();
  return true;
}

// The rows of the i-th bench article, of code `codigo` (already in its 25-character form): the
// article at 21 % of cost 10 and, with `conPrecio`, its price 100 + i on `lista`.
inline QStringList FilasArticulo(const QString& codigo, int i, bool conPrecio = true,
                                 const QString& lista = QStringLiteral("   1")) {
  QStringList f{QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDTIPO, IDUNIDAD, TASAIVA, COSTO) "
                               "VALUES ('%1', 'ARTICULO %2', '   1', '   1', 21, 10)")
                    .arg(codigo)
                    .arg(i)};
  if (conPrecio) {
    f << QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, IdMoneda, Exento, "
                        "Impuestos, ConIva, TasaIVA) VALUES ('%1', '%3', 'V', %2, '1', 0, 0, 0, 21)")
             .arg(codigo)
             .arg(100 + i)
             .arg(lista);
  }
  return f;
}

// The row that puts the i-th bench article, of code `codigo`, in price list `lista` at 100 + i:
// the list the article's line is checked against (the customer's list on an invoice).
inline QString FilaEnLista(const QString& codigo, int i, const QString& lista) {
  return QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO) VALUES ('%1', '%2', 'V', %3)")
      .arg(lista, codigo)
      .arg(100 + i);
}

// The means of a run of loads: the wall time (ms) and what the engine received.
struct MediasCarga {
  double ms = 0;
  double sentencias = 0;
};

// One uncounted load that warms the caches, then one load an iteration, each load's wall time the
// iteration's (manual time). `carga` does one load and gives its ms and statements; a failing
// load skips the benchmark with `error()` and the run gives false.
inline bool CorreCargas(benchmark::State& state, const std::function<bool(double& ms, double& sentencias)>& carga,
                        const std::function<QString()>& error, MediasCarga& medias) {
  double ms = 0, sentencias = 0;
  const auto falla = [&] {
    state.SkipWithError(error().toStdString().c_str());
    return false;
  };
  if (!carga(ms, sentencias)) return falla();
  double sumaMs = 0, sumaSent = 0;
  long n = 0;
  for (auto _ : state) {
    if (!carga(ms, sentencias)) return falla();
    state.SetIterationTime(ms / 1000);
    sumaMs += ms;
    sumaSent += sentencias;
    ++n;
  }
  if (n == 0) return false;
  medias.ms = sumaMs / static_cast<double>(n);
  medias.sentencias = sumaSent / static_cast<double>(n);
  return true;
}

// Runs `f` with the program's application in place (offscreen, named QX_CARGAVTA), the process
// set up as the program's start sets it.
inline int ConAplicacion(const std::function<int()>& f) {
  shell::AjustaAsignador();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char nombre[] = "QX_CARGAVTA";
  char* qtArgv[] = {nombre, nullptr};
  QApplication aplicacion(qtArgc, qtArgv);
  ui::InstalaEstilo();
  return f();
}

// The main of a window benchmark: the application, an isolated workstation (of `opciones`), the
// benchmarks the arguments select; `alFinal` runs after them, while the application is still there.
inline int CorreBenchmarks(int argc, char** argv, const std::function<void()>& alFinal = {},
                           const app::PuestoAislado::Opciones& opciones = {}) {
  return ConAplicacion([&] {
    app::PuestoAislado aislado(opciones);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (alFinal) alFinal();
    return 0;
  });
}

}  // namespace bench
