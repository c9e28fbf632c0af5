// Names of files and folders matched without regard to case, over the kinds of entries a folder
// holds: hidden ones, names with accents, links (also to nothing), and names that differ from
// others in the same folder by more than case.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/vb/Ini.h"

using namespace vb;

namespace {

void Crea(const QString& ruta, const QByteArray& contenido = "[s]\r\nk=v\r\n") {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
  f.write(contenido);
}

TEST(RutasSinMayusculas, CadaClaseDeEntradaSeEncuentraConOtraEscritura) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QDir base(dir.path());
  ASSERT_TRUE(base.mkpath(QStringLiteral("Configuración/.Oculta")));
  Crea(base.filePath(QStringLiteral("Configuración/.Oculta/Puesto.INI")));
  Crea(base.filePath(QStringLiteral("Configuración/Año.ini")));
  Crea(base.filePath(QStringLiteral("Configuración/KV000pr.INI")));
  Crea(base.filePath(QStringLiteral("Configuración/KV000pr.INI.bak")));
  ASSERT_TRUE(QFile::link(base.filePath(QStringLiteral("Configuración/KV000pr.INI")),
                          base.filePath(QStringLiteral("Configuración/Enlace.ini"))));
  ASSERT_TRUE(QFile::link(base.filePath(QStringLiteral("Configuración/NoEsta.ini")),
                          base.filePath(QStringLiteral("Configuración/Roto.ini"))));

  struct Caso {
    const char* pedido;
    const char* hallado;
  } const casos[] = {
      {"configuración/.oculta/puesto.ini", "Configuración/.Oculta/Puesto.INI"},
      {"CONFIGURACIÓN/AÑO.INI", "Configuración/Año.ini"},
      {"configuracion/KV000pr.INI", "configuracion/KV000pr.INI"},  // "o" is not "ó": nothing matches
      {"Configuración/kv000pr.ini", "Configuración/KV000pr.INI"},
      {"Configuración/kv000pr.ini.BAK", "Configuración/KV000pr.INI.bak"},
      {"Configuración/ENLACE.INI", "Configuración/Enlace.ini"},
      {"Configuración/roto.INI", "Configuración/Roto.ini"},
      {"Configuración/./kv000PR.ini", "Configuración/./KV000pr.INI"},
      {"Configuración/Nuevo/a.ini", "Configuración/Nuevo/a.ini"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pedido);
    EXPECT_EQ(ResolvePathIgnoringCase(base.filePath(QString::fromUtf8(c.pedido))),
              base.filePath(QString::fromUtf8(c.hallado)));
  }
  // A file found by another spelling is the one read.
  EXPECT_EQ(IniFile(base.filePath(QStringLiteral("CONFIGURACIÓN/enlace.INI"))).Read(QStringLiteral("S"), QStringLiteral("K")),
            QStringLiteral("v"));
}

}  // namespace
