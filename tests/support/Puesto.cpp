#include "support/Puesto.h"

#include <QDir>
#include <QFile>

#include "platform/vb/Codepage.h"

namespace qxtest {

Puesto::Puesto() : Puesto(Opciones{}) {}

Puesto::Puesto(const Opciones& opciones) : app::PuestoAislado(opciones) {
  habiaTemp_ = qEnvironmentVariableIsSet("TEMP");
  tempAnterior_ = qgetenv("TEMP");
  qputenv("TEMP", CarpetaTEMP().toLocal8Bit());
}

Puesto::~Puesto() {
  if (habiaTemp_) {
    qputenv("TEMP", tempAnterior_);
  } else {
    qunsetenv("TEMP");
  }
}

QString Puesto::CarpetaTEMP() const {
  const QString ruta = QDir(carpeta.path()).filePath(QStringLiteral("temp"));
  QDir().mkpath(ruta);
  return ruta + '/';
}

QString Puesto::LogErrores() const {
  QFile f(CarpetaTEMP() + QStringLiteral("TQERR.LOG"));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return vb::FromWindows1252(f.readAll());
}

}  // namespace qxtest
