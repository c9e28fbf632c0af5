#pragma once
// What the tests of the connection dialog share: the workstation of the tests
// (support/Puesto.h: every service reset, the folders in a temporary folder, the scripted
// operator, a clock that stands still), without the session, as the data layer runs alone; a
// desktop folder beside the program's; recording doubles for the opener and the launcher; and
// the few file helpers of these tests. The workstation puts everything back when a test ends.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/ado/Ado.h"
#include "platform/shell/Shell.h"
#include "platform/ui/OperadorGuionado.h"
#include "support/Puesto.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qxtest {

class EntornoAcceso : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(puesto_.Valido());
    shell::Services& s = shell::Services::Actual();
    s.SetOpener(abridor_);
    s.SetLauncher(lanzador_);
  }

  QString RutaBases() const { return datos_ + QStringLiteral("BASES.TXT"); }
  void EscribeArchivo(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  void EscribeBases(const QByteArray& bytes) { EscribeArchivo(RutaBases(), bytes); }
  QByteArray LeeArchivo(const QString& ruta) const {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
  }
  QByteArray Bases() const { return LeeArchivo(RutaBases()); }

  // A real SQLite database file with a user table (so that the opening can check the
  // administrator flag of the session user).
  QString CreaBaseSqlite(const QString& nombre) {
    const QString ruta = datos_ + nombre;
    ado::Connection c;
    c.Open(QStringLiteral("PROVIDER=SQLITE;Database =%1;Create=Yes;").arg(ruta));
    c.Execute(QStringLiteral("CREATE TABLE TA_USUARIOS (nombre varchar(30) NOT NULL, Administrador int NULL)"));
    c.Execute(QStringLiteral("INSERT INTO TA_USUARIOS (nombre, Administrador) VALUES ('ANA', 1)"));
    c.Close();
    return ruta;
  }

  Puesto puesto_{Puesto::Opciones{.nombreEjecutable = QString(), .sesion = false}};
  ui::OperadorGuionado& operador_ = puesto_.operador;
  // Each with its closing "/".
  const QString datos_ = puesto_.CarpetaDatos();
  const QString programa_ = puesto_.CarpetaPrograma();
  const QString escritorio_ = Escritorio();
  std::shared_ptr<shell::RecordingOpener> abridor_ = std::make_shared<shell::RecordingOpener>();
  std::shared_ptr<shell::RecordingLauncher> lanzador_ = std::make_shared<shell::RecordingLauncher>();

 private:
  QString Escritorio() const {
    QDir(puesto_.carpeta.path()).mkpath(QStringLiteral("escritorio"));
    return QDir(puesto_.carpeta.path()).filePath(QStringLiteral("escritorio")) + QLatin1Char('/');
  }
};

}  // namespace qxtest
