// docs/architecture.md names every library of the build in its list of libraries and every slot
// of the program in its part on the state of the run, so that a new library or a new slot does not
// go undocumented. The libraries are those the build declared (the layer manifest qx_layers.txt
// that the configuration writes in the build folder); the slots are those in the process list once
// the program's start-up registration has run, and every class the sources hold a vb::Ranura of
// (a slot made only on first use, which the start-up may not reach).
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <cstdlib>
#include <set>
#include <string>

#include "app/lib/Servicios.h"
#include "platform/vb/Ranura.h"
#include "support/Puesto.h"
#include "support/Support.h"

namespace {

QString Leer(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

// The part of `texto` from the heading `titulo` ("## ...") to the next heading of that level.
QString Seccion(const QString& texto, const QString& titulo) {
  const qsizetype desde = texto.indexOf(QStringLiteral("\n") + titulo + QStringLiteral("\n"));
  if (desde < 0) return QString();
  const qsizetype hasta = texto.indexOf(QStringLiteral("\n## "), desde + 1);
  return texto.mid(desde, hasta < 0 ? -1 : hasta - desde);
}

// `nombre` written as code in `texto`: `nombre`, or qualified, `espacio::nombre`.
bool NombraComoCodigo(const QString& texto, const QString& nombre) {
  const QRegularExpression re(QStringLiteral("`(?:[A-Za-z_][A-Za-z0-9_]*::)*%1`").arg(QRegularExpression::escape(nombre)));
  return re.match(texto).hasMatch();
}

std::string Faltan(const std::set<QString>& nombres, const QString& texto) {
  std::string r;
  for (const QString& n : nombres) {
    if (!NombraComoCodigo(texto, n)) r += " " + n.toStdString();
  }
  return r;
}

QString Documento() { return Leer(qxtest::SourceDir() + QStringLiteral("/docs/architecture.md")); }

TEST(DocumentoArquitectura, NamesEveryLibraryOfTheBuildInItsListOfLibraries) {
  const QString manifiesto = qxtest::BuildDir() + QStringLiteral("/qx_layers.txt");
  const QString texto = Leer(manifiesto);
  ASSERT_FALSE(texto.isEmpty()) << "the configuration writes " << manifiesto.toStdString();
  // "lib <name> <folder>": the program's libraries and groups; outside targets are named "X::Y".
  std::set<QString> bibliotecas;
  for (const QString& linea : texto.split(QLatin1Char('\n'))) {
    const QStringList c = linea.split(QLatin1Char('\t'));
    if (c.size() >= 2 && c[0] == QLatin1String("lib") && !c[1].contains(QLatin1String("::"))) bibliotecas.insert(c[1]);
  }
  ASSERT_TRUE(bibliotecas.count(QStringLiteral("platform_vb"))) << "no library read from " << manifiesto.toStdString();

  const QString lista = Seccion(Documento(), QStringLiteral("## The order of the libraries"));
  ASSERT_FALSE(lista.isEmpty()) << "docs/architecture.md has no section \"The order of the libraries\"";
  EXPECT_EQ(Faltan(bibliotecas, lista), "") << "libraries of the build that docs/architecture.md does not list";
}

std::string Demangle(const std::type_info& clase) {
  int estado = 0;
  char* legible = abi::__cxa_demangle(clase.name(), nullptr, nullptr, &estado);
  std::string n = estado == 0 && legible ? legible : clase.name();
  std::free(legible);
  return n;
}

TEST(DocumentoArquitectura, NamesEverySlotOfTheProgramWhereItTellsTheStateOfTheRun) {
  std::set<QString> ranuras;
  {
    qxtest::Puesto puesto;
    app::RegistraServicios();
    for (const vb::RanuraInscripta& r : vb::ranuras::Inscriptas()) {
      QString nombre = QString::fromStdString(Demangle(*r.clase));
      nombre.remove(QStringLiteral("(anonymous namespace)::"));
      ranuras.insert(nombre);
    }
    app::ReiniciaServicios();
  }
  ASSERT_FALSE(ranuras.empty()) << "the start-up registration made no slot";

  // The slots of the sources: vb::Ranura<Clase> or vb::Ranura<Clase, Propio>.
  const QRegularExpression plantilla(QStringLiteral(R"(vb::Ranura<\s*([A-Za-z_][A-Za-z0-9_:]*)\s*[,>])"));
  const QString fuentes = qxtest::SourceDir() + QStringLiteral("/src");
  QDirIterator it(fuentes, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
  int leidos = 0;
  while (it.hasNext()) {
    const QString ruta = it.next();
    if (ruta.endsWith(QLatin1String("/platform/vb/Ranura.h"))) continue;
    ++leidos;
    const QString texto = Leer(ruta);
    for (auto m = plantilla.globalMatch(texto); m.hasNext();) ranuras.insert(m.next().captured(1));
  }
  ASSERT_GT(leidos, 0) << "no source read under " << fuentes.toStdString();

  const QString estado = Seccion(Documento(), QStringLiteral("## Where the state of the run lives"));
  ASSERT_FALSE(estado.isEmpty()) << "docs/architecture.md has no section \"Where the state of the run lives\"";
  // Each by its own name (after its namespaces), written as code, alone or qualified.
  std::set<QString> propios;
  for (const QString& r : ranuras) propios.insert(r.section(QStringLiteral("::"), -1));
  EXPECT_EQ(Faltan(propios, estado), "") << "slots of the program that docs/architecture.md does not name";
}

}  // namespace
