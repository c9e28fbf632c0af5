#include "support/Support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qxtest {

QString SourceDir() {
  const QString fromEnv = qEnvironmentVariable("QX_SOURCE_DIR");
  if (!fromEnv.isEmpty()) return fromEnv;
  return QStringLiteral(QX_TEST_SOURCE_DIR);
}

QString BuildDir() { return QStringLiteral(QX_TEST_BINARY_DIR); }

QString BuiltProgram(const QString& name) {
  const QString build = QStringLiteral(QX_TEST_BINARY_DIR);
  for (const QString& sub : {QStringLiteral("tools"), QStringLiteral("src/app")}) {
    QFileInfo fi(build + "/" + sub + "/" + name);
    if (fi.isExecutable()) return fi.absoluteFilePath();
  }
  return build + "/" + name;
}

QProcessEnvironment EntornoTrabajador() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"GTEST_SHARD_INDEX", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_STATUS_FILE"}) env.remove(QString::fromLatin1(v));
  return env;
}

int ClosedLocalPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 9;  // discard: nothing listens there on a test machine
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t largo = sizeof a;
  if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo) != 0) {
    ::close(s);
    return 9;
  }
  // Bound and never listening: kept open until the process ends (the descriptor is left to the
  // system's clean-up at exit), a connection to it is refused.
  return ntohs(a.sin_port);
}

}  // namespace qxtest
