#pragma once
// Every test program runs with folders of its own: the workstation's data, settings and cache
// folders ($XDG_DATA_HOME, $XDG_CONFIG_HOME, $XDG_CACHE_HOME, $XDG_RUNTIME_DIR) point into a temporary folder made
// for this process and removed when it ends, so that test programs started side by side (ctest
// starts each case as a process of its own), or two runs on one machine, never share the
// program's default files: its logs, crash copies, INI files or the demo company file. A case
// that wants other folders still sets them itself (an override, or QX_DATA_DIR and the like).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace qxtest {

inline void CarpetasPropias() {
  static std::unique_ptr<QTemporaryDir> carpeta;
  carpeta = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("qx-prueba-XXXXXX")));
  if (!carpeta->isValid()) return;
  for (const auto& [variable, sub] : {std::pair{"XDG_DATA_HOME", "datos"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                      std::pair{"XDG_CACHE_HOME", "cache"}}) {
    const QString ruta = carpeta->filePath(QLatin1String(sub));
    QDir().mkpath(ruta);
    qputenv(variable, QFile::encodeName(ruta));
  }
  // The runtime folder the platform asks for, its owner's alone.
  const QString runtime = carpeta->filePath(QStringLiteral("runtime"));
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

}  // namespace qxtest
