#pragma once
// A stand-in for the desktop's opener, first on the PATH for the life of the object: a script
// named xdg-open that writes the count of its arguments and each argument, one a line, to a
// file, then runs the shell text the case gives (as "exit 3": what xdg-open answers where nothing
// opens the type).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qxtest {

class XdgOpenSustituto {
 public:
  explicit XdgOpenSustituto(const QString& luego) : path_(qgetenv("PATH")) {
    const QString bin = dir_.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    QFile script(bin + QStringLiteral("/xdg-open"));
    if (script.open(QIODevice::WriteOnly)) {
      script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + QFile::encodeName(Recibidos()) + "'\n" + luego.toUtf8() + "\n");
      script.close();
      script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(bin) + ':' + path_);
  }
  ~XdgOpenSustituto() { qputenv("PATH", path_); }
  XdgOpenSustituto(const XdgOpenSustituto&) = delete;
  XdgOpenSustituto& operator=(const XdgOpenSustituto&) = delete;

  // A folder of the stand-in's own, for what the case's text writes.
  QString Carpeta() const { return dir_.path(); }
  // What the last run received: the count of its arguments, then each one ({} before any run).
  QStringList Argumentos() const {
    QFile f(Recibidos());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString texto = QString::fromUtf8(f.readAll());
    if (texto.endsWith(u'\n')) texto.chop(1);
    return texto.split(u'\n');
  }

 private:
  QString Recibidos() const { return dir_.filePath(QStringLiteral("recibidos")); }
  QTemporaryDir dir_;
  QByteArray path_;
};

}  // namespace qxtest
