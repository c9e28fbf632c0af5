// The autosave of the running program killed outright: a worker process (this same test program,
// its worker case) starts the program on the demo company of a database the test made, types an
// invoice with real keys (its type, the account, Enter through the header, article lines), and the
// test ends it with SIGKILL, held inside a write of the autosave file at seeded points and at
// seeded random moments. After every kill, on both engines, the live file is whole (its header, its
// grid line and as many rows as that line tells) and no other file stands in for it; the next start
// offers the recovery and Yes puts back the header and the lines last written, No archives it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <chrono>
#include <random>
#include <thread>

#include "dialogs/AutosaveCarga.h"
#include "dialogs/FacturaTecleada.h"
#include "dialogs/ModAutoSaveCarga.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "support/Support.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

namespace Col = ::ColArticulos;

const char* const kVarCarpeta = "QX_AUTOSAVE_CARPETA";

QString Var(const char* nombre) { return qEnvironmentVariable(nombre); }

void Anota(const QString& archivo, const QString& linea) {
  QFile f(archivo);
  if (!f.open(QIODevice::Append | QIODevice::Text)) return;
  f.write((linea + QLatin1Char('\n')).toUtf8());
  f.flush();
}

// The article lines the worker types, in turn.
const char* const kArticulos[] = {"1", "12345"};

// ---- the worker --------------------------------------------------------------------------

// Run only by the test below, in a process of its own, with the variables it sets.
TEST(CorteAutosaveTrabajador, DISABLED_Trabajador) {
  const QString carpeta = Var(kVarCarpeta);
  ASSERT_FALSE(carpeta.isEmpty());
  const QString avance = carpeta + QStringLiteral("/avance.txt");
  const int retenerEscritura = Var("QX_AUTOSAVE_ESCRITURA").toInt();
  const int retenerLinea = Var("QX_AUTOSAVE_LINEA").toInt();
  const int lineas = Var("QX_AUTOSAVE_LINEAS").toInt();

  qxtest::Puesto puesto{qxtest::OpcionesPuestoDemo()};
  shell::Services::Actual().folders().SetOverride(shell::Folder::Temp, carpeta + QStringLiteral("/tmp"));
  // Each run types its invoice from a fresh window: the copy a killed run left is the next start's
  // to offer (below), not this one's, which would take the voucher up again.
  QDir temporal(carpeta + QStringLiteral("/tmp"));
  for (const QString& vivo : temporal.entryList({QStringLiteral("CargasAutosave_*.txt")}, QDir::Files)) temporal.remove(vivo);
  app::RegistraServicios();
  auto* autosave = dynamic_cast<dialogs::AutosaveCarga*>(&voucher::ServiciosAutoguardado::Actual());
  ASSERT_TRUE(autosave) << "the program's own autosave";
  ModGlobal::ParametrosPrograma p;
  p.texto = Var("QX_AUTOSAVE_PARAMETROS");
  p.origen = session::OrigenParametros::Entorno;
  std::unique_ptr<voucher::FrmMvVentas> w = app::IniciaPrograma(p);
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  int escritura = 0;
  autosave->estado.pasoEscritura = [&](int linea) {
    if (linea == 1) {
      ++escritura;
      Anota(avance, QStringLiteral("escribe %1 %2").arg(escritura).arg(w->MSFlexGrid2->Rows() - 1));
    }
    if (escritura == retenerEscritura && linea == retenerLinea) {
      Anota(avance, QStringLiteral("retenido %1").arg(escritura));
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  };
  Anota(avance, QStringLiteral("listo"));
  ASSERT_NO_FATAL_FAILURE(qxtest::TecleaCabeceraFactura(*w));
  for (int i = 0; i < lineas; ++i) {
    qxtest::Escribe(QString::fromLatin1(kArticulos[i % 2]));
    qxtest::Escribe(QStringLiteral("2"));
    Anota(avance, QStringLiteral("linea %1").arg(i + 1));
  }
  Anota(avance, QStringLiteral("fin"));
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));  // until the test ends it
}

// ---- the test ----------------------------------------------------------------------------

// The live file read as it lies: whole when it holds its header line (the 35 header texts and the
// voucher type), its grid line "GRID|n|m", exactly n row lines of m cells, then the window's
// annex to its end (the source label, the delivery place, "GRID3|k|m3" and exactly k rows of m3
// cells), every line ended by CR LF.
struct Copia {
  bool entera = false;
  int filas = -1;
  QString cuenta;
  QStringList codigos;  // the article code of each row
};

Copia LeeCopia(const QString& ruta) {
  Copia c;
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return c;
  const QByteArray bytes = f.readAll();
  if (!bytes.endsWith("\r\n")) return c;
  QList<QByteArray> lineas = bytes.split('\n');
  lineas.removeLast();
  for (const QByteArray& l : lineas)
    if (!l.endsWith('\r')) return c;
  if (lineas.size() < 2) return c;
  const QStringList cab = ModAutoSaveCarga::PartirLinea(QString::fromLatin1(lineas[0].chopped(1)));
  const QStringList grid = ModAutoSaveCarga::PartirLinea(QString::fromLatin1(lineas[1].chopped(1)));
  if (cab.size() != 37 || cab[0] != QLatin1String("CAB") || grid.size() != 3 || grid[0] != QLatin1String("GRID")) return c;
  const int n = grid[1].toInt(), m = grid[2].toInt();
  const auto campos = [&](int i) { return ModAutoSaveCarga::PartirLinea(QString::fromLatin1(lineas.value(i).chopped(1))); };
  if (lineas.size() < n + 5) return c;
  for (int r = 0; r < n; ++r) {
    const QStringList row = campos(r + 2);
    if (row.size() != m + 1 || row[0] != QLatin1String("ROW")) return c;
    c.codigos << row[1 + Col::Codigo].trimmed();
  }
  const QStringList otros = campos(n + 4);
  if (campos(n + 2).value(0) != QLatin1String("LBLTC") || campos(n + 3).value(0) != QLatin1String("LUGARENTREGA") ||
      otros.size() != 3 || otros[0] != QLatin1String("GRID3"))
    return c;
  const int k = otros[1].toInt(), m3 = otros[2].toInt();
  if (lineas.size() != n + 6 + k) return c;
  for (int r = 0; r < k; ++r) {
    const QStringList row = campos(n + 5 + r);
    if (row.size() != m3 + 1 || row[0] != QLatin1String("ROW3")) return c;
  }
  // The last line: the copy is a voucher of its own.
  if (campos(n + 5 + k) != QStringList{QStringLiteral("NUEVO"), QStringLiteral("1")}) return c;
  c.entera = true;
  c.filas = n;
  c.cuenta = cab[1];
  return c;
}

class CorteAutosave : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(carpeta.isValid());
    ASSERT_TRUE(QDir().mkpath(Tmp()));
  }
  QString Tmp() const { return carpeta.path() + QStringLiteral("/tmp"); }
  QString Avance() const { return carpeta.path() + QStringLiteral("/avance.txt"); }
  // The database's name as file names carry it (an SQLite database is named by its path, whose
  // separators become "_").
  QString NombreBase() const { return base->base().trimmed().replace(QLatin1Char('/'), QLatin1Char('_')); }
  QString Vivo() const {
    return Tmp() + QStringLiteral("/CargasAutosave_") + NombreBase() + QStringLiteral("_MOSTRADOR_QX_CARGAVTA.txt");
  }

  std::unique_ptr<QProcess> Trabajador(int lineas, int escritura = -1, int linea = -1) {
    QFile::remove(Avance());
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = qxtest::EntornoTrabajador();
    env.insert(QString::fromLatin1(kVarCarpeta), carpeta.path());
    env.insert(QStringLiteral("QX_AUTOSAVE_PARAMETROS"), qxtest::ParametrosMostrador(*base));
    env.insert(QStringLiteral("QX_AUTOSAVE_LINEAS"), QString::number(lineas));
    env.insert(QStringLiteral("QX_AUTOSAVE_ESCRITURA"), QString::number(escritura));
    env.insert(QStringLiteral("QX_AUTOSAVE_LINEA"), QString::number(linea));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=CorteAutosaveTrabajador.DISABLED_Trabajador"),
              QStringLiteral("--gtest_also_run_disabled_tests")});
    EXPECT_TRUE(p->waitForStarted(10000));
    return p;
  }
  QStringList Progreso() const {
    QFile f(Avance());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  bool Espera(const QString& linea, int segundos) const {
    for (int i = 0; i < segundos * 20; ++i) {
      if (Progreso().contains(linea)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }
  // The row count of write k as the worker logged it (-1 when not logged).
  int FilasDeEscritura(int k) const {
    for (const QString& l : Progreso())
      if (l.startsWith(QStringLiteral("escribe %1 ").arg(k))) return l.section(QLatin1Char(' '), 2).toInt();
    return -1;
  }
  static void Mata(QProcess& p) {
    p.kill();  // SIGKILL
    p.waitForFinished(10000);
  }
  // After a kill: the live file, when there is one, is whole; the worker's unfinished new file is
  // not the live one.
  void CompruebaEntera(const std::string& cuando) const {
    if (!QFile::exists(Vivo())) return;
    EXPECT_TRUE(LeeCopia(Vivo()).entera) << cuando;
  }

  // The program started again by the counter user on this workstation's temporary folder; the
  // recovery offered and answered `respuesta` (-1: none offered).
  void Reinicia(int respuesta) {
    shell::Services::Actual().folders().SetOverride(shell::Folder::Temp, Tmp());
    puesto.operador.Limpiar();
    // The offer answered `respuesta` (a question, Yes and No); any other box its default.
    puesto.operador.SetResponderMsgBox([respuesta](const ui::OperadorGuionado::Caja& caja) -> int {
      if (caja.prompt.startsWith(QLatin1String("Hay una carga pendiente sin grabar.")) && respuesta >= 0) {
        EXPECT_EQ(caja.estilo, ui::vbQuestion + ui::vbYesNo);
        return respuesta;
      }
      return caja.botonPredeterminado == 2 ? ui::vbNo : ui::vbOK;
    });
    app::RegistraServicios();
    w = qxtest::IniciaProgramaDemo(*base);
    ASSERT_TRUE(w) << Mensajes();
    int ofertas = 0;
    for (const QString& m : puesto.operador.Mensajes()) {
      if (m == QStringLiteral("Hay una carga pendiente sin grabar.\r\nDesea recuperarla?")) {
        ++ofertas;
      } else {
        EXPECT_TRUE(GetParam() == qxtest::Motor::PostgreSQL && m.contains(QLatin1String("TQ_ESTADISTICAS"))) << m.toStdString();
      }
    }
    EXPECT_EQ(ofertas, respuesta >= 0 ? 1 : 0);
    puesto.operador.SetResponderMsgBox(nullptr);
  }
  static QByteArray Lee(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir carpeta;
};

TEST_P(CorteAutosave, TheLiveFileIsWholeAfterAKillAndTheNextStartRestoresOrArchivesIt) {
  // Held inside a write (its header line handed over, in its rows, its grid line), then killed:
  // the file is the previous write's, whole.
  struct Retencion {
    int escritura, linea;
  };
  for (const Retencion& r : {Retencion{3, 1}, Retencion{5, 3}, Retencion{7, 2}}) {
    const std::string cuando = "held in write " + std::to_string(r.escritura) + " at line " + std::to_string(r.linea);
    auto p = Trabajador(20, r.escritura, r.linea);
    ASSERT_TRUE(Espera(QStringLiteral("retenido %1").arg(r.escritura), 120)) << cuando << Progreso().join(" | ").toStdString();
    Mata(*p);
    const Copia c = LeeCopia(Vivo());
    ASSERT_TRUE(c.entera) << cuando << ": " << Progreso().join(" | ").toStdString() << " | files "
                          << QDir(Tmp()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(c.filas, FilasDeEscritura(r.escritura - 1)) << cuando;
    EXPECT_EQ(c.cuenta, QStringLiteral("2102")) << cuando;
  }
  // Killed at seeded random moments while it types.
  std::mt19937 azar(20260615);
  std::uniform_int_distribution<int> demora(100, 2500);
  for (int ronda = 0; ronda < 4; ++ronda) {
    auto p = Trabajador(40);
    ASSERT_TRUE(Espera(QStringLiteral("listo"), 120));
    std::this_thread::sleep_for(std::chrono::milliseconds(demora(azar)));
    Mata(*p);
    CompruebaEntera("random kill " + std::to_string(ronda));
  }
  // A last run that wrote lines for sure: the copy the next start offers.
  {
    auto p = Trabajador(3);
    ASSERT_TRUE(Espera(QStringLiteral("fin"), 120)) << Progreso().join(" | ").toStdString();
    Mata(*p);
  }
  const Copia copia = LeeCopia(Vivo());
  ASSERT_TRUE(copia.entera);
  ASSERT_GE(copia.filas, 3);
  EXPECT_EQ(copia.codigos.mid(0, 3), (QStringList{QStringLiteral("1"), QStringLiteral("12345"), QStringLiteral("1")}));

  // The next start, on this workstation's temporary folder, offers it; Yes restores it.
  ASSERT_NO_FATAL_FAILURE(Reinicia(ui::vbYes));
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  // The copy's lines, and the empty row of the next line under them.
  const bool ultimaConCodigo = !copia.codigos.constLast().isEmpty();
  ASSERT_EQ(w->MSFlexGrid2->Rows() - 1, copia.filas + (ultimaConCodigo ? 1 : 0));
  for (int r = 0; r < copia.filas; ++r)
    EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(r + 1, Col::Codigo)), copia.codigos[r]) << r;
  EXPECT_TRUE(vb::Trim(w->MSFlexGrid2->TextMatrix(w->MSFlexGrid2->Rows() - 1, Col::Codigo)).isEmpty());
  EXPECT_TRUE(QFile::exists(Vivo())) << "a restored copy stays until the next write or archive";
  // A save the operator leaves at the totals dialog (Escape) is refused: the copy stays.
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [](QObject* v) {
    auto* d = static_cast<QWidget*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Escape);
    return 0;
  });
  QApplication::setActiveWindow(w.get());
  TeclaVentana(Qt::Key_F2);
  EXPECT_TRUE(QFile::exists(Vivo())) << Mensajes();
  EXPECT_TRUE(QDir(Tmp()).entryList({QStringLiteral("*.asv")}).isEmpty()) << Mensajes();
  puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
  const QByteArray restaurada = Lee(Vivo());
  w->hide();
  w.reset();

  // Started again: No archives it under its dated name; no live file is left, no offer after.
  ASSERT_TRUE(QDir(Tmp()).entryList({QStringLiteral("*.asv")}).isEmpty());
  ASSERT_NO_FATAL_FAILURE(Reinicia(ui::vbNo));
  EXPECT_FALSE(QFile::exists(Vivo()));
  const QStringList archivados = QDir(Tmp()).entryList({QStringLiteral("*.asv")});
  ASSERT_EQ(archivados.size(), 1);
  const QString nombreBase = NombreBase().replace(QLatin1Char(' '), QLatin1Char('_'));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^2026_06_15__10-30__") + QRegularExpression::escape(nombreBase) +
                                 QStringLiteral("_QX_CARGAVTA\\.asv$"))
                  .match(archivados[0])
                  .hasMatch())
      << archivados[0].toStdString();
  EXPECT_EQ(Lee(Tmp() + QLatin1Char('/') + archivados[0]), restaurada);
  w->hide();
  w.reset();
  ASSERT_NO_FATAL_FAILURE(Reinicia(-1));
}

INSTANTIATE_TEST_SUITE_P(Motores, CorteAutosave, ::testing::Values(qxtest::Motor::SQLite, qxtest::Motor::PostgreSQL),
                         qxtest::NombreMotorParam);

}  // namespace
