#pragma once
// The workstations of the numbering tests: the demo database they share and the fixture that runs
// them as processes of the test program, each one the worker EstacionesTrabajador.DISABLED_Trabajador
// (estaciones_test.cpp) with the variables it reads, and checks what they stored.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Conversion.h"
#include "support/Base.h"
#include "support/Support.h"

namespace qxtest::estaciones {

// Whether the workstations' invoices are cash sales, each with its receipt (else on 30 days'
// account, without one).
inline constexpr bool kContado = true;

// A database of the demo company on either engine, with the account customer box left open and
// its point of sale 0001 for invoices on paper (not kept for electronic vouchers), operating
// dates in 2026 and the kit priced in both lists.
inline std::unique_ptr<qxtest::BaseTemporal> BaseDemo(qxtest::Motor motor, QString* motivo, bool* sinServidor) {
  qxtest::DefinicionBase d;
  d.demo = true;
  d.filas = {QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                            "VALUES ('DATOS', 'ModificaCuentaEnFacturador', 'SI', '', 0)"),
             QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'PV_EFACTURA'"),
             QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                            "VALUES ('DATOS', 'FECHAOPERDESDE', '01/01/2026', '', 0)"),
             QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                            "VALUES ('DATOS', 'FECHAOPERHASTA', '31/12/2026', '', 0)")};
  return qxtest::BaseTemporal::Crear(motor, d, motivo, sinServidor);
}

// Two workstations' connections to one demo database of the engine; the second waits a second
// at most for a turn.
class DosConexiones : public ::testing::TestWithParam<qxtest::Motor> {
 protected:
  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    base = BaseDemo(GetParam(), &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    for (data::DB_Dll* db : {&una, &otra}) {
      db->SinMensajes = true;
      db->gProveedor = GetParam() == qxtest::Motor::SQLite ? QStringLiteral("SQLITE") : QStringLiteral("POSTGRESQL");
      db->OpenServerADODB(false, ado::adUseClient, base->cadena(), false, false);
      ASSERT_TRUE(db->gOpenFlag);
    }
    otra.gCnn.SetCommandTimeout(1);
  }

  std::unique_ptr<qxtest::BaseTemporal> base;
  data::DB_Dll una, otra;
};

// ---- a collision in one workstation --------------------------------------------------------

inline QString Var(const char* nombre) { return qEnvironmentVariable(nombre); }

inline void Anota(const QString& archivo, const QString& linea) {
  QFile f(archivo);
  if (!f.open(QIODevice::Append | QIODevice::Text)) return;
  f.write((linea + QLatin1Char('\n')).toUtf8());
}

inline QStringList Lineas(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}


// The other workstation of a case: this test program started again on its one disabled case
// `caso` ("Suite.DISABLED_Name") for engine `motor`, with `env` and the offscreen platform, in a
// folder of its own, where it writes what it was told (Archivo("otro.txt")).
struct OtroPuesto {
  QTemporaryDir carpeta;
  QProcess p;
  QString Archivo(const char* nombre) const { return carpeta.path() + QLatin1Char('/') + QLatin1String(nombre); }
  void Arranca(QProcessEnvironment env, const QString& caso, qxtest::Motor motor) {
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=*") + caso + QLatin1Char('/') + QString::fromLatin1(qxtest::NombreMotor(motor)),
             QStringLiteral("--gtest_also_run_disabled_tests")});
    EXPECT_TRUE(p.waitForStarted(10000));
  }
  // What it was told, once it ended, its lines joined by " | ".
  QString Termina() {
    if (p.state() != QProcess::NotRunning) {
      EXPECT_TRUE(p.waitForFinished(300000));
    }
    EXPECT_EQ(p.exitCode(), 0);
    return Lineas(Archivo("otro.txt")).join(QStringLiteral(" | "));
  }
};

// The other workstation of the correction cases (CorreccionCambiada.DISABLED_OtroPuesto) on
// database `base` of engine `motor`: in start mode `modo` ("" the everyday start) it corrects `tc`
// `id` to `cantidad`, or (with no mode) invoices note `id` whole by F8, makes a credit note (`tc`
// "NC") of `cantidad` applied to invoice `id`, or (with no key) saves a new voucher `tc` of
// `cantidad` of article 1; its commit held `retencion` ms.
inline std::unique_ptr<OtroPuesto> OtroPuestoCambia(const qxtest::BaseTemporal& base, qxtest::Motor motor,
                                                    const char* modo, const char* tc, const QString& id,
                                                    const char* cantidad, int retencion) {
  auto pr = std::make_unique<OtroPuesto>();
  EXPECT_TRUE(pr->carpeta.isValid());
  QProcessEnvironment env = qxtest::EntornoTrabajador();
  env.insert(QStringLiteral("QX_CC_SALIDA"), pr->Archivo("otro.txt"));
  env.insert(QStringLiteral("QX_CC_RETENIDO"), pr->Archivo("retenido"));
  env.insert(QStringLiteral("QX_CC_RETENCION"), QString::number(retencion));
  env.insert(QStringLiteral("QX_CC_SERVIDOR"), base.servidor());
  env.insert(QStringLiteral("QX_CC_BASE"), base.base());
  env.insert(QStringLiteral("QX_CC_MODO"), QString::fromLatin1(modo));
  env.insert(QStringLiteral("QX_CC_TIPO"), QString::fromLatin1(tc));
  env.insert(QStringLiteral("QX_CC_CLAVE"), id);
  env.insert(QStringLiteral("QX_CC_CANTIDAD"), QString::fromLatin1(cantidad ? cantidad : ""));
  pr->Arranca(env, QStringLiteral("CorreccionCambiada.DISABLED_OtroPuesto"), motor);
  return pr;
}

}  // namespace qxtest::estaciones

class Estaciones : public ::testing::Test {
 protected:
  // The engine the workstations share.
  virtual qxtest::Motor MotorCompartido() const { return qxtest::Motor::PostgreSQL; }

  void SetUp() override {
    QString motivo;
    bool sinServidor = false;
    base = qxtest::estaciones::BaseDemo(MotorCompartido(), &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    ASSERT_TRUE(carpeta.isValid());
  }

  std::unique_ptr<QProcess> Puesto(int n, int cuantos, const QString& numero = QString(), int barrera = 0,
                                   bool aCuenta = false) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = qxtest::EntornoTrabajador();
    env.insert(QStringLiteral("QX_EST_CARPETA"), carpeta.path());
    env.insert(QStringLiteral("QX_EST_PUESTO"), QString::number(n));
    env.insert(QStringLiteral("QX_EST_CUANTOS"), QString::number(cuantos));
    env.insert(QStringLiteral("QX_EST_NUMERO"), numero);
    env.insert(QStringLiteral("QX_EST_BARRERA"), QString::number(barrera));
    env.insert(QStringLiteral("QX_EST_CUENTA"), aCuenta ? QStringLiteral("1") : QString());
    env.insert(QStringLiteral("QX_EST_CADENA"), base->cadena());
    env.insert(QStringLiteral("QX_EST_BASE"), base->base());
    const bool sqlite = base->motor() == qxtest::Motor::SQLite;
    env.insert(QStringLiteral("QX_EST_PROVEEDOR"), sqlite ? QStringLiteral("SQLITE") : QStringLiteral("POSTGRESQL"));
    env.insert(QStringLiteral("QX_EST_SERVIDOR"),
               sqlite ? QString()
                      : base->pg()->server().host + QLatin1Char(':') + QString::number(base->pg()->server().port));
    env.insert(QStringLiteral("QX_EST_USUARIO"), sqlite ? QString() : base->pg()->server().user);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EstacionesTrabajador.DISABLED_Trabajador"),
                                                       QStringLiteral("--gtest_also_run_disabled_tests")});
    EXPECT_TRUE(p->waitForStarted(10000));
    return p;
  }
  // Starts the workstations once all their windows are open, and waits for them to end.
  void Corre(std::vector<std::unique_ptr<QProcess>>& puestos) {
    for (int i = 0; i < 1200; ++i) {
      int listos = 0;
      for (size_t n = 0; n < puestos.size(); ++n) listos += Salida(int(n)).contains(QStringLiteral("listo")) ? 1 : 0;
      if (listos == int(puestos.size())) break;
      QThread::msleep(50);
    }
    QFile ya(carpeta.path() + QStringLiteral("/ya"));
    ASSERT_TRUE(ya.open(QIODevice::WriteOnly));
    for (auto& p : puestos) {
      ASSERT_TRUE(p->waitForFinished(600000));
      EXPECT_EQ(p->exitCode(), 0);
    }
  }
  // What the workstations were told: every invoice stored ("grabado" lines); its vouchers, their
  // receipts and the collisions met.
  void Grabados(int puestos, QStringList& ids, QStringList& recibos, int& colisiones, int* pulsaciones = nullptr) const {
    for (int n = 0; n < puestos; ++n) {
      for (const QString& l : Salida(n)) {
        const QStringList p = l.split(QLatin1Char(' '));
        if (p.value(0) == QLatin1String("listo")) continue;
        EXPECT_EQ(p.value(0), QStringLiteral("grabado")) << "workstation " << n << ": " << l.toStdString();
        if (p.value(0) != QLatin1String("grabado")) continue;
        ids << p.value(1);
        recibos << p.value(2);
        colisiones += p.value(3).toInt();
        if (pulsaciones) *pulsaciones += p.value(4).toInt();
      }
    }
  }
  // Entry numbers (month, period, register, number) whose lines belong to more than one voucher,
  // and consumption vouchers of more than one voucher.
  QString Compartidos() const {
    return (Filas(QStringLiteral("SELECT MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO] FROM MV_ASIENTOS GROUP BY "
                                 "MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO] HAVING COUNT(DISTINCT TC + SUCURSAL + "
                                 "NUMERO + LETRA) > 1")) +
            Filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_STOCK WHERE TC = 'PE' GROUP BY IDCOMPROBANTE HAVING "
                                 "COUNT(DISTINCT IDCOMPROBANTE_ORIGEN) > 1")))
        .join(QStringLiteral(" | "));
  }
  QStringList Salida(int n) const {
    return qxtest::estaciones::Lineas(carpeta.path() + QStringLiteral("/puesto-") + QString::number(n) + QStringLiteral(".txt"));
  }
  // The rows of a query as texts, one per row, its columns joined by blanks.
  QStringList Filas(const QString& sql) const {
    QStringList filas;
    ado::RecordsetPtr rs = base->conexion().Execute(sql);
    while (rs && !rs->Eof()) {
      QStringList c;
      for (int i = 0; i < rs->Fields().Count(); ++i) c << vb::CStr(rs->Fields().Item(i).Value()).trimmed();
      filas << c.join(QLatin1Char(' '));
      rs->MoveNext();
    }
    return filas;
  }
  long Cuenta(const QString& sql) const {
    const auto v = base->Dato(sql);
    return v ? vb::CLng(*v) : -1;
  }

  // `nPuestos` workstations at once, each typing and saving `nFacturas` invoices (cash sales with
  // their receipts, or on account when `aCuenta`): every invoice stored, under the book's next
  // numbers without a gap, whole, and sharing no number; the collisions the workstations were
  // told of in `colisionesVistas`.
  void GrabanSinCompartirNiPerder(int nPuestos, int nFacturas, bool aCuenta = false) {
    const int total = nPuestos * nFacturas;
    const bool contado = qxtest::estaciones::kContado && !aCuenta;
    // The invoices stored before (a number among them is passed over) and the book's next number.
    const QStringList antes = Filas(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'FC'"));
    const long proximo = Cuenta(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    std::vector<std::unique_ptr<QProcess>> puestos;
    for (int n = 0; n < nPuestos; ++n) puestos.push_back(Puesto(n, nFacturas, QString(), 0, aCuenta));
    Corre(puestos);

    // What the workstations were told: every invoice stored, each under a number of its own.
    QStringList ids, recibos;
    int colisiones = 0;
    int pulsaciones = 0;
    Grabados(nPuestos, ids, recibos, colisiones, &pulsaciones);
    ASSERT_EQ(ids.size(), total);
    std::sort(ids.begin(), ids.end());
    ASSERT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), total);
    if (contado) {
      ASSERT_EQ(QSet<QString>(recibos.begin(), recibos.end()).size(), total);
    }
    colisionesVistas = colisiones;
    std::cout << "[ info ] " << colisiones << " collisions in " << total << " saves, " << pulsaciones - total
              << " presses of F2 again after a save refused for a taken number" << std::endl;

    // The numbers from the book's next one on, passing over those stored before, and the book
    // counter past the highest.
    QStringList esperados;
    for (qint64 n = proximo; esperados.size() < total; ++n) {
      const QString id = QStringLiteral("0001") + QString::number(n).rightJustified(8, QLatin1Char('0')) + QStringLiteral("A");
      if (!antes.contains(id)) esperados << id;
    }
    EXPECT_EQ(ids.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1")),
              ids.last().mid(4, 8).toLongLong() + 1);

    // Every voucher whole: its header and its receipt's, as many lines, stock rows, consumption rows
    // and journal lines as the first one, each entry balanced.
    const auto lista = [](const QStringList& v) { return QStringLiteral("('") + v.join(QStringLiteral("', '")) + QStringLiteral("')"); };
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE IN ") + lista(ids)), total);
    if (contado) {
      EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'CBCT' AND IDCOMPROBANTE IN ") + lista(recibos)),
                total);
    }
    std::vector<std::pair<const char*, QString>> partes = {
        {"lines", QStringLiteral("SELECT IDCOMPROBANTE, COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' GROUP BY IDCOMPROBANTE")},
        {"stock rows", QStringLiteral("SELECT IDCOMPROBANTE, COUNT(*) FROM V_MV_STOCK WHERE TC = 'FC' GROUP BY IDCOMPROBANTE")},
        {"consumption rows", QStringLiteral("SELECT IDCOMPROBANTE_ORIGEN, COUNT(*) FROM V_MV_STOCK WHERE TC = 'PE' GROUP BY "
                                            "IDCOMPROBANTE_ORIGEN")},
        {"journal lines", QStringLiteral("SELECT SUCURSAL + NUMERO + LETRA, COUNT(*) FROM MV_ASIENTOS WHERE TC = 'FC' GROUP BY "
                                         "SUCURSAL + NUMERO + LETRA")},
    };
    if (contado) {
      partes.push_back({"receipt journal lines", QStringLiteral("SELECT SUCURSAL + NUMERO + LETRA, COUNT(*) FROM MV_ASIENTOS "
                                                                "WHERE TC = 'CBCT' GROUP BY SUCURSAL + NUMERO + LETRA")});
    }
    for (const auto& [nombre, sql] : partes) {
      std::map<QString, long> cuenta;
      for (const QString& f : Filas(sql)) cuenta[f.section(QLatin1Char(' '), 0, 0)] = f.section(QLatin1Char(' '), 1, 1).toLong();
      const QStringList& claves = QString::fromLatin1(nombre).startsWith(QLatin1String("receipt")) ? recibos : ids;
      const long referencia = cuenta[claves.first()];
      EXPECT_GT(referencia, 0) << nombre;
      for (const QString& id : claves) EXPECT_EQ(cuenta[id], referencia) << nombre << " of " << id.toStdString();
    }
    EXPECT_EQ(Filas(QStringLiteral("SELECT MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO] FROM MV_ASIENTOS GROUP BY "
                                   "MES_OPERATIVO, PERIODO, TIPO_REG, [NUMERO ASIENTO] HAVING ABS(SUM(CASE WHEN [DEBE-HABER] = "
                                   "'D' THEN IMPORTE ELSE -IMPORTE END)) > 0.01"))
                  .join(QStringLiteral(" | "))
                  .toStdString(),
              "")
        << "entries that do not balance";

    // No entry number nor consumption voucher shared by two vouchers.
    EXPECT_EQ(Compartidos().toStdString(), "");
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(DISTINCT IDCOMPROBANTE) FROM V_MV_STOCK WHERE TC = 'PE'")), total);
  }

  std::unique_ptr<qxtest::BaseTemporal> base;
  QTemporaryDir carpeta;
  int colisionesVistas = 0;
};
