// Workstations running the program itself, each a process of its own on one PostgreSQL demo
// company: the counter user at box 1 and the administrator at box 2, by turns. Each types an
// invoice on account for 2102 with real keys and, once every workstation has its invoice typed,
// all press F2 at once and accept the real totals dialog: their first saves fall together on one
// number, round after round. No save is refused; every invoice is stored once, under numbers that
// follow the book's without a gap; the operator is told a number given in place of a taken one;
// and after each save the keys go to the voucher window again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <iostream>
#include <optional>

#include "app/lib/App.h"
#include "app/lib/Servicios.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "support/Base.h"
#include "support/ChequeoGuardado.h"
#include "support/Puesto.h"
#include "support/PuestoDemo.h"
#include "support/Support.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/EstacionesDemo.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

using qxtest::estaciones::Anota;
using qxtest::estaciones::Lineas;
using qxtest::estaciones::Var;

QString Archivo(const QString& carpeta, const QString& nombre) { return carpeta + QLatin1Char('/') + nombre; }

// The round's start, told by the test once every workstation has its invoice typed (the test
// waits up to 100 s for the slowest one): looked for often, so that the workstations
// press F2 together.
bool Espera(const QString& archivo) {
  const QDeadlineTimer limite(300000);
  while (!QFile::exists(archivo) && !limite.hasExpired()) QThread::msleep(5);
  return QFile::exists(archivo);
}

}  // namespace

// One workstation: the program started as its user starts it, then, each round, an invoice typed,
// the round's start waited for, F2, and what followed written down: "grabado <number> <focus>
// <message>" or "rechazado <number> <messages>".
TEST(EstacionProgramaTrabajador, DISABLED_Trabajador) {
  const QString carpeta = Var("QX_EP_CARPETA");
  ASSERT_FALSE(carpeta.isEmpty());
  const int n = Var("QX_EP_PUESTO").toInt();
  const int rondas = Var("QX_EP_RONDAS").toInt();
  const QString salida = Archivo(carpeta, QStringLiteral("puesto-%1.txt").arg(n));
  app::PuestoAislado::Opciones o = qxtest::OpcionesPuestoDemo();
  o.nombrePC = QStringLiteral("caja%1").arg(n);
  qxtest::Puesto puesto(o);
  app::RegistraServicios();
  const bool mostrador = n % 2 == 0;
  ModGlobal::ParametrosPrograma p;
  p.texto = QStringLiteral("@server=") + Var("QX_EP_SERVIDOR") + QStringLiteral("; @dbname=") + Var("QX_EP_BASE") +
            QStringLiteral("; @usuario=") + (mostrador ? QStringLiteral("MOSTRADOR") : QStringLiteral("ADMINISTRADOR")) +
            QStringLiteral("; @Password=") + (mostrador ? qxtest::kClaveMostrador : qxtest::kClaveAdmin) +
            QStringLiteral("; @Caja=") + (mostrador ? QStringLiteral("1") : QStringLiteral("2")) + QStringLiteral(";");
  p.origen = session::OrigenParametros::Entorno;
  std::unique_ptr<voucher::FrmMvVentas> w = app::IniciaPrograma(p);
  ASSERT_TRUE(w) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [](QObject* v) {
    auto* d = static_cast<QWidget*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_F2);
    return 0;
  });
  for (int r = 0; r < rondas; ++r) {
    // The invoice: the type chosen in its box, the account typed, Enter through the header to the
    // articles, one line.
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(qxtest::EligeTipo(*w, "FC"));
    QLineEdit* cuenta = w->CampoEncabezado(QStringLiteral("CUENTA"));
    cuenta->setFocus();
    QApplication::processEvents();
    cuenta->selectAll();
    qxtest::Escribe(QStringLiteral("2102"));
    for (int i = 0; i < 10 && QApplication::focusWidget() != w->CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
      qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
    qxtest::Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
    qxtest::Escribe(QStringLiteral("1"));
    qxtest::Escribe(QStringLiteral("1"));
    const QString numero = w->TextoCampo(QStringLiteral("SUCURSAL")) + w->TextoCampo(QStringLiteral("NUMERO")) +
                           w->TextoCampo(QStringLiteral("LETRA"));
    const QStringList antes = puesto.operador.Mensajes();
    puesto.operador.Limpiar();
    Anota(salida, QStringLiteral("listo %1").arg(r));
    ASSERT_TRUE(Espera(Archivo(carpeta, QStringLiteral("ya-%1").arg(r))));
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), false, 1);
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier, QString(), false, 1);
    QApplication::processEvents();
    QApplication::processEvents();  // as before the operator's next key
    const bool grabado = vb::Trim(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo)).isEmpty();
    const bool foco = QApplication::activeWindow() == w.get() && QApplication::focusWidget() != nullptr;
    const QString mensajes = (antes + puesto.operador.Mensajes()).join(QStringLiteral(" | ")).simplified();
    Anota(salida, (grabado ? QStringLiteral("grabado ") : QStringLiteral("rechazado ")) + numero +
                      (foco ? QStringLiteral(" foco ") : QStringLiteral(" sinfoco ")) + mensajes);
    puesto.operador.Limpiar();
    if (!grabado) break;
  }
  w->hide();
  w.reset();
  ModGlobal::Estado().Reset();
}

class EstacionesPrograma : public ::testing::Test {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.demo = true;
    QString motivo;
    bool sinServidor = false;
    base = qxtest::BaseTemporal::Crear(qxtest::Motor::PostgreSQL, d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    guardado.emplace(*base);
    ASSERT_TRUE(carpeta.isValid());
  }
  // What the workstations stored together, once every one has ended.
  void TearDown() override {
    if (guardado) guardado->Verifica();
  }
  QStringList Filas(const QString& sql) const {
    QStringList filas;
    ado::RecordsetPtr rs = base->conexion().Execute(sql);
    while (rs && !rs->Eof()) {
      filas << vb::Trim(vb::CStr(rs->Fields().Item(0).Value()));
      rs->MoveNext();
    }
    return filas;
  }
  QStringList Salida(int n) const { return Lineas(Archivo(carpeta.path(), QStringLiteral("puesto-%1.txt").arg(n))); }

  // `puestos` workstations, `rondas` rounds each.
  void Corre(int puestos, int rondas) {
    const QStringList antes = Filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'FC'"));
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int n = 0; n < puestos; ++n) {
      auto p = std::make_unique<QProcess>();
      QProcessEnvironment env = qxtest::EntornoTrabajador();
      env.insert(QStringLiteral("QX_EP_CARPETA"), carpeta.path());
      env.insert(QStringLiteral("QX_EP_PUESTO"), QString::number(n));
      env.insert(QStringLiteral("QX_EP_RONDAS"), QString::number(rondas));
      env.insert(QStringLiteral("QX_EP_BASE"), base->base());
      env.insert(QStringLiteral("QX_EP_SERVIDOR"), base->servidor());
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      p->setProcessEnvironment(env);
      p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      p->setStandardOutputFile(QProcess::nullDevice());
      p->start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=EstacionProgramaTrabajador.DISABLED_Trabajador"), QStringLiteral("--gtest_also_run_disabled_tests")});
      ASSERT_TRUE(p->waitForStarted(10000));
      procesos.push_back(std::move(p));
    }
    // Each round starts once every workstation has its invoice typed.
    for (int r = 0; r < rondas; ++r) {
      const QString listo = QStringLiteral("listo %1").arg(r);
      for (int i = 0; i < 4000; ++i) {
        int listos = 0, terminados = 0;
        for (int n = 0; n < puestos; ++n) {
          listos += Salida(n).contains(listo) ? 1 : 0;
          terminados += procesos[size_t(n)]->state() == QProcess::NotRunning ? 1 : 0;
        }
        if (listos == puestos || terminados > 0) break;
        QThread::msleep(25);
      }
      QFile ya(Archivo(carpeta.path(), QStringLiteral("ya-%1").arg(r)));
      ASSERT_TRUE(ya.open(QIODevice::WriteOnly));
    }
    for (auto& p : procesos) {
      ASSERT_TRUE(p->waitForFinished(900000));
      EXPECT_EQ(p->exitCode(), 0);
    }
    // What each workstation was told: every save stored, the focus back in the window.
    int grabados = 0, renumerados = 0;
    for (int n = 0; n < puestos; ++n) {
      for (const QString& l : Salida(n)) {
        if (l.startsWith(QLatin1String("listo"))) continue;
        EXPECT_TRUE(l.startsWith(QLatin1String("grabado ")) && l.section(QLatin1Char(' '), 2, 2) == QLatin1String("foco"))
            << "workstation " << n << ": " << l.toStdString();
        grabados += l.startsWith(QLatin1String("grabado ")) ? 1 : 0;
        renumerados += l.contains(QLatin1String("El numero asignado es")) ? 1 : 0;
      }
    }
    EXPECT_EQ(grabados, puestos * rondas);
    // Every invoice stored once, under the numbers that follow the book's, without a gap.
    QStringList nuevas = Filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'FC' AND CUENTA = '2102'"));
    nuevas.erase(std::remove_if(nuevas.begin(), nuevas.end(), [&](const QString& id) { return antes.contains(id); }), nuevas.end());
    std::sort(nuevas.begin(), nuevas.end());
    ASSERT_EQ(nuevas.size(), puestos * rondas);
    for (int i = 1; i < nuevas.size(); ++i) {
      EXPECT_EQ(nuevas[i].mid(4, 8).toLongLong(), nuevas[i - 1].mid(4, 8).toLongLong() + 1)
          << nuevas.join(QLatin1Char(' ')).toStdString();
    }
    std::cout << "[ info ] " << puestos << " workstations, " << rondas << " rounds: " << renumerados
              << " saves renumbered and told" << std::endl;
  }

  std::unique_ptr<qxtest::BaseTemporal> base;
  std::optional<qxtest::ChequeoGuardado> guardado;
  QTemporaryDir carpeta;
};

TEST_F(EstacionesPrograma, WorkstationsWhoseSavesFallTogetherStoreEveryInvoiceUnderConsecutiveNumbers) {
  for (const int puestos : {2, 4, 8, 16}) {
    SCOPED_TRACE(puestos);
    ASSERT_NO_FATAL_FAILURE(Corre(puestos, 3));
    for (const QString& f : QDir(carpeta.path()).entryList(QDir::Files)) QFile::remove(Archivo(carpeta.path(), f));
  }
}
