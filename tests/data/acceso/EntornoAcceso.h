#pragma once
// What the tests of the connection dialog share: a private data folder (where BASES.TXT lives),
// program and desktop folders, the scripted operator, recording doubles for the opener and the
// launcher, and the session and services put back when a test ends.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/ado/Ado.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/shell/Shell.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Estado.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qxtest {

class EntornoAcceso : public ::testing::Test {
 protected:
  void SetUp() override {
    ado::RegisterDrivers();
    ASSERT_TRUE(tmp_.isValid());
    datos_ = Carpeta(QStringLiteral("datos"));
    programa_ = Carpeta(QStringLiteral("programa"));
    escritorio_ = Carpeta(QStringLiteral("escritorio"));
    shell::Services& s = shell::Services::Actual();
    s.folders().SetOverride(shell::Folder::Data, datos_);
    s.folders().SetOverride(shell::Folder::Program, programa_);
    s.SetOpener(abridor_);
    s.SetLauncher(lanzador_);
  }
  void TearDown() override {
    data::SesionDatos::Actual().Reset();
    data::ServiciosDatos::Actual().Reset();
    shell::Services::Actual().Reset();
    util::EstadoBiblioteca::Actual().Reinicia();
  }

  QString Carpeta(const QString& nombre) {
    QDir(tmp_.path()).mkpath(nombre);
    return QDir(tmp_.path()).filePath(nombre) + QLatin1Char('/');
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

  QTemporaryDir tmp_;
  QString datos_;
  QString programa_;
  QString escritorio_;
  ui::OperadorGuionado operador_;
  ui::UsarOperador usar_{operador_};
  std::shared_ptr<shell::RecordingOpener> abridor_ = std::make_shared<shell::RecordingOpener>();
  std::shared_ptr<shell::RecordingLauncher> lanzador_ = std::make_shared<shell::RecordingLauncher>();
};

}  // namespace qxtest
