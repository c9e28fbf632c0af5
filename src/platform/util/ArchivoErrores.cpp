#include "platform/util/ArchivoErrores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace util {

namespace {

constexpr mode_t kSoloDueno = S_IRUSR | S_IWUSR;

// Closes the descriptor on every way out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool EscribeTodo(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qsizetype quedan = bytes.size();
  while (quedan > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(quedan));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    quedan -= n;
  }
  return true;
}

// The folder of the file, made owner-only when it is missing.
bool PreparaCarpeta(const QString& carpeta) {
  if (QFileInfo(carpeta).isDir()) return !CarpetaCompartida(carpeta);
  if (!QDir().mkpath(carpeta)) return false;
  return ::chmod(QFile::encodeName(carpeta).constData(), S_IRWXU) == 0;
}

}  // namespace

bool CarpetaCompartida(const QString& carpeta) {
  struct stat st {};
  if (::stat(QFile::encodeName(carpeta).constData(), &st) != 0) return false;
  return st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool AgregaArchivoErrores(const QString& ruta, const QByteArray& bytes) {
  if (ruta.isEmpty()) return false;
  if (!PreparaCarpeta(QFileInfo(ruta).absolutePath())) return false;
  // O_NOFOLLOW: a link under the file's name fails the opening instead of being followed;
  // O_NONBLOCK: a pipe planted there fails it instead of waiting for a reader.
  Descriptor d;
  d.fd = ::open(QFile::encodeName(ruta).constData(),
                O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kSoloDueno);
  if (d.fd < 0) return false;
  struct stat st {};
  if (::fstat(d.fd, &st) != 0) return false;
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1) return false;
  if ((st.st_mode & 07777) != kSoloDueno && ::fchmod(d.fd, kSoloDueno) != 0) return false;
  return EscribeTodo(d.fd, bytes);
}

}  // namespace util
