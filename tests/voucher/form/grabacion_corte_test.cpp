// The save killed outright: a worker process (this same test program, its worker case) saves demo
// invoices in a loop on a database the test made, and the test ends it with SIGKILL, at seeded
// random moments and at points of the save that the worker holds (the script about to go, the
// script run but not committed, the commit done). After each kill, on both engines, every
// voucher the worker attempted is whole or absent: for every table its script writes, the
// voucher's rows are all there (as many as a voucher saved to the end has) or none is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <chrono>
#include <map>
#include <random>
#include <thread>

#include "controls/widgets/BusquedaCodigo.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/ServiciosGrabacionFalso.h"
#include "support/Support.h"
#include "support/TotalesFactura.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace {

namespace Col = ::ColArticulos;

const char* const kVarCarpeta = "QX_CORTE_CARPETA";

QString Var(const char* nombre) { return qEnvironmentVariable(nombre); }

// The voucher's identifier for number n of the loop.
QString Id(int n) { return QStringLiteral("0001") + QString::number(500000 + n).rightJustified(8, QLatin1Char('0')) +
                           QStringLiteral("A"); }

void Anota(const QString& archivo, const QString& linea) {
  QFile f(archivo);
  if (!f.open(QIODevice::Append | QIODevice::Text)) return;
  f.write((linea + QLatin1Char('\n')).toUtf8());
  f.flush();
}

void Tecla(QWidget* destino, int tecla, const QString& texto) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &suelta);
  QApplication::processEvents();
}

void Escribe(const QString& texto) {
  for (QChar c : texto) Tecla(QApplication::focusWidget(), c.toUpper().unicode(), QString(c));
  Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
}

// ---- the worker --------------------------------------------------------------------------

// Run only by the test below, in a process of its own, with the variables it sets.
TEST(CorteGrabacionTrabajador, DISABLED_Trabajador) {
  const QString carpeta = Var(kVarCarpeta);
  ASSERT_FALSE(carpeta.isEmpty());
  const QString avance = carpeta + QStringLiteral("/avance.txt");
  const QString puntoRetenido = Var("QX_CORTE_PUNTO");
  const int retenerEn = Var("QX_CORTE_RETENER").toInt();
  const int desde = Var("QX_CORTE_DESDE").toInt();
  const int cuantos = Var("QX_CORTE_CUANTOS").toInt();

  qxtest::Puesto puesto;
  puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  db.SinMensajes = true;
  db.gProveedor = Var("QX_CORTE_PROVEEDOR");
  db.gDBName = Var("QX_CORTE_BASE");
  db.gServidor = Var("QX_CORTE_SERVIDOR");
  db.gUsuario = Var("QX_CORTE_USUARIO");
  db.OpenServerADODB(false, ado::adUseClient, Var("QX_CORTE_CADENA"), false, false);
  db.SinMensajes = false;
  ModGlobal::Estado().NombreEjecutable = QStringLiteral("QX_CARGAVTA");
  ModGlobal::Estado().UsuarioActual = QStringLiteral("ADMINISTRADOR");
  db.gUsuario = QStringLiteral("ADMINISTRADOR");
  ModGlobal::Estado().TituloClientes = QStringLiteral("1.3");
  ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");

  auto w = std::make_unique<voucher::FrmMvVentas>();
  w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
  w->Inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Factura") + QString(30, QLatin1Char(' ')) + QStringLiteral("FC"));
  w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/01/2024"));
  w->show();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
  w->Inicio.HabilitaGrillaTPV = true;
  // The stock motive the load step reads from the configuration.
  w->Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
  w->Inicio.PuedeModificarPrecio = true;
  w->Comprobante.VentasModificaPrecio = true;
  w->resize(1200, 800);
  w->DetalleOn(true);
  qxtest::Control<controls::BusquedaCodigo>(*w, QStringLiteral("BusquedaCodigo2"))->DeshabilitarBCTodos = true;

  QLineEdit* cuenta = qxtest::Control<QLineEdit>(*w, QStringLiteral("TXTFIELDS"), 0);
  cuenta->setFocus();
  QApplication::processEvents();
  cuenta->clear();
  for (QChar c : QStringLiteral("2101")) Tecla(cuenta, c.unicode(), QString(c));
  Tecla(cuenta, Qt::Key_Return, QStringLiteral("\r"));
  w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("2"));  // 30 days' account
  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setCurrentIndex(1);
  QApplication::processEvents();
  qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2"))->setFocus();
  QApplication::processEvents();
  w->MSFlexGrid2->MoverA(w->MSFlexGrid2->Rows() - 1, Col::Codigo);
  for (const char* l : {"1", "2", "100", "3", "1", "3000"}) Escribe(QString::fromLatin1(l));

  // The totals as the totals dialog leaves them: 2 x 100 + 1 x 3000 before VAT.
  qxtest::TotalesAl21(w->Totales(), vb::Currency(3200));
  qxtest::ServiciosGrabacionFalsos servicios;
  int actual = 0;
  servicios.alPunto = [&](const QString& punto, QStringList& lista) {
    if (punto == QLatin1String("antes del script")) {
      QFile f(carpeta + QStringLiteral("/script-") + QString::number(actual) + QStringLiteral(".sql"));
      if (f.open(QIODevice::WriteOnly)) f.write(lista.join(QLatin1Char('\n')).toUtf8());
    }
    if (punto == puntoRetenido && actual == retenerEn) {
      Anota(avance, QStringLiteral("retenido ") + QString::number(actual));
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  };
  for (int n = desde; n < desde + cuantos; ++n) {
    actual = n;
    w->PoneCampo(QStringLiteral("SUCURSAL"), Id(n).mid(0, 4));
    w->PoneCampo(QStringLiteral("NUMERO"), Id(n).mid(4, 8));
    w->PoneCampo(QStringLiteral("LETRA"), Id(n).mid(12, 1));
    Anota(avance, QStringLiteral("empieza ") + QString::number(n));
    w->ActualizarDatos();
    Anota(avance, (w->Comprobante.ErrorValidacion ? QStringLiteral("falla ") : QStringLiteral("grabado ")) +
                      QString::number(n));
  }
}

// ---- the test ----------------------------------------------------------------------------

class CorteGrabacion : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                                  "VALUES ('DATOS', 'ModificaCuentaEnFacturador', 'SI', '', 0)"));
    ASSERT_TRUE(carpeta.isValid());
  }

  // Starts the worker on vouchers [desde, desde + cuantos), holding at `punto` of voucher
  // `retener` when given.
  std::unique_ptr<QProcess> Trabajador(int desde, int cuantos, const QString& punto = QString(), int retener = -1) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = qxtest::EntornoTrabajador();
    env.insert(QString::fromLatin1(kVarCarpeta), carpeta.path());
    env.insert(QStringLiteral("QX_CORTE_CADENA"), base->cadena());
    env.insert(QStringLiteral("QX_CORTE_PROVEEDOR"),
               GetParam() == qxtest::Motor::SQLite ? QStringLiteral("SQLITE") : QStringLiteral("POSTGRESQL"));
    env.insert(QStringLiteral("QX_CORTE_BASE"), base->base());
    if (base->pg()) {
      env.insert(QStringLiteral("QX_CORTE_SERVIDOR"),
                 base->pg()->server().host + QLatin1Char(':') + QString::number(base->pg()->server().port));
      env.insert(QStringLiteral("QX_CORTE_USUARIO"), base->pg()->server().user);
    }
    env.insert(QStringLiteral("QX_CORTE_DESDE"), QString::number(desde));
    env.insert(QStringLiteral("QX_CORTE_CUANTOS"), QString::number(cuantos));
    env.insert(QStringLiteral("QX_CORTE_PUNTO"), punto);
    env.insert(QStringLiteral("QX_CORTE_RETENER"), QString::number(retener));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=CorteGrabacionTrabajador.DISABLED_Trabajador"),
              QStringLiteral("--gtest_also_run_disabled_tests")});
    EXPECT_TRUE(p->waitForStarted(10000));
    return p;
  }
  QStringList Avance() const {
    QFile f(carpeta.path() + QStringLiteral("/avance.txt"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  bool Espera(const QString& linea, int segundos) const {
    for (int i = 0; i < segundos * 20; ++i) {
      if (Avance().contains(linea)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // Killed; on PostgreSQL, once the server has ended the worker's sessions too, so that a COMMIT
  // the worker had sent is in or out before its rows are counted.
  void Mata(QProcess& p) const {
    p.kill();  // SIGKILL
    p.waitForFinished(10000);
    if (!base->pg()) return;
    const QString otras = QStringLiteral(
        "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND backend_type = 'client backend' "
        "AND pid <> pg_backend_pid()");
    for (int i = 0; i < 1200; ++i) {
      const auto n = base->Dato(otras);
      if (n && vb::CLng(*n) == 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  // The tables the scripts write (INSERT INTO, UPDATE, DELETE), from every script the worker
  // sent so far.
  QStringList TablasEscritas() const {
    QStringList tablas;
    static const QRegularExpression re(QStringLiteral("\\b(?:INSERT\\s+INTO|UPDATE|DELETE\\s+FROM|DELETE)\\s+\\[?(\\w+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    for (const QString& nombre : QDir(carpeta.path()).entryList({QStringLiteral("script-*.sql")})) {
      QFile f(carpeta.path() + QLatin1Char('/') + nombre);
      if (!f.open(QIODevice::ReadOnly)) continue;
      auto it = re.globalMatch(QString::fromUtf8(f.readAll()));
      while (it.hasNext()) {
        const QString t = it.next().captured(1).toUpper();
        if (!tablas.contains(t)) tablas << t;
      }
    }
    return tablas;
  }
  // The voucher's rows in the table: by IDCOMPROBANTE, or by SUCURSAL, NUMERO and LETRA; -1 when
  // the table has no such key (its rows are not the voucher's own).
  long Filas(const QString& tabla, const QString& id) const {
    try {
      ado::RecordsetPtr rs = base->conexion().Execute(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE 1 = 0"));
      const bool porId = rs && rs->Fields().IndexOf(QStringLiteral("IDCOMPROBANTE")) >= 0;
      const bool porPartes = rs && rs->Fields().IndexOf(QStringLiteral("SUCURSAL")) >= 0 &&
                             rs->Fields().IndexOf(QStringLiteral("NUMERO")) >= 0 &&
                             rs->Fields().IndexOf(QStringLiteral("LETRA")) >= 0;
      QString donde;
      if (porId) {
        donde = QStringLiteral("IDCOMPROBANTE = '") + id + QStringLiteral("'");
      } else if (porPartes) {
        donde = QStringLiteral("SUCURSAL = '") + id.mid(0, 4) + QStringLiteral("' AND NUMERO = '") + id.mid(4, 8) +
                QStringLiteral("' AND LETRA = '") + id.mid(12, 1) + QStringLiteral("'");
      } else {
        return -1;
      }
      const auto v = base->Dato(QStringLiteral("SELECT COUNT(*) FROM ") + tabla + QStringLiteral(" WHERE ") + donde);
      return v ? vb::CLng(*v) : -1;
    } catch (const std::exception&) {
      return -1;
    }
  }
  std::map<QString, long> Forma(const QStringList& tablas, const QString& id) const {
    std::map<QString, long> forma;
    for (const QString& t : tablas) {
      const long n = Filas(t, id);
      if (n >= 0) forma[t] = n;
    }
    return forma;
  }
  // Every voucher attempted so far is whole (the reference's rows in every table) or absent.
  void CompruebaEnteros(int hasta, const std::map<QString, long>& referencia, const QStringList& tablas,
                        const std::string& cuando) const {
    int ultimoEntero = -1;
    for (int n = 0; n <= hasta; ++n) {
      const std::map<QString, long> forma = Forma(tablas, Id(n));
      bool vacio = true;
      // The action log records a voucher's entry as it is typed (under the number the header
      // proposed), outside the save: its rows alone do not make a voucher present.
      for (const auto& [t, c] : forma) vacio = vacio && (c == 0 || t == QLatin1String("V_MV_CPTEACCIONES"));
      if (vacio) continue;
      ultimoEntero = n;
      for (const auto& [t, c] : referencia) {
        EXPECT_EQ(forma.at(t), c) << cuando << ": voucher " << n << ", table " << t.toStdString();
      }
    }
    // The book counter went with the last voucher stored, never with one that was not.
    const auto contador = base->Dato(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    ASSERT_TRUE(contador.has_value());
    EXPECT_EQ(vb::CLng(*contador), 500000 + ultimoEntero + 1) << cuando;
  }

  std::unique_ptr<qxtest::BaseTemporal> base;
  QTemporaryDir carpeta;
};

TEST_P(CorteGrabacion, EveryVoucherIsWholeOrAbsentAfterAKillAtAnyPoint) {
  // A voucher saved to the end gives the reference.
  {
    auto p = Trabajador(0, 1);
    ASSERT_TRUE(p->waitForFinished(120000));
    ASSERT_TRUE(Avance().contains(QStringLiteral("grabado 0"))) << Avance().join(QLatin1Char('|')).toStdString();
  }
  const QStringList tablas = TablasEscritas();
  const std::map<QString, long> referencia = Forma(tablas, Id(0));
  ASSERT_FALSE(referencia.empty());
  long filasReferencia = 0;
  for (const auto& [t, c] : referencia) filasReferencia += c;
  ASSERT_GT(filasReferencia, 0);

  int siguiente = 1;
  // Held inside the save, then killed.
  for (const char* punto : {"antes del script", "antes del commit", "tras el commit"}) {
    auto p = Trabajador(siguiente, 2, QString::fromLatin1(punto), siguiente);
    ASSERT_TRUE(Espera(QStringLiteral("retenido ") + QString::number(siguiente), 120)) << punto;
    Mata(*p);
    CompruebaEnteros(siguiente, referencia, tablas, punto);
    const bool guardado = Forma(tablas, Id(siguiente)) == referencia;
    EXPECT_EQ(guardado, std::string(punto) == "tras el commit") << punto;
    siguiente += 2;
  }
  // Killed at seeded random moments of a loop of saves (long enough to be still saving then).
  constexpr int kPorRonda = 400;
  std::mt19937 azar(20240115);
  std::uniform_int_distribution<int> demora(5, 600);
  for (int ronda = 0; ronda < 4; ++ronda) {
    auto p = Trabajador(siguiente, kPorRonda);
    ASSERT_TRUE(Espera(QStringLiteral("empieza ") + QString::number(siguiente), 120));
    const int ms = demora(azar);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    Mata(*p);
    CompruebaEnteros(siguiente + kPorRonda - 1, referencia, tablas, "random kill after " + std::to_string(ms) + " ms");
    siguiente += kPorRonda;
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CorteGrabacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
