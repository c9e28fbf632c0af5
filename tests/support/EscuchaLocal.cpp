#include "support/EscuchaLocal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qxtest {

EscuchaLocal AbreEscuchaLocal(int cola, int puerto) {
  EscuchaLocal e;
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return e;
  int si = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
  sockaddr_in dir{};
  dir.sin_family = AF_INET;
  dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  dir.sin_port = htons(static_cast<uint16_t>(puerto));
  socklen_t largo = sizeof dir;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || ::listen(fd, cola) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&dir), &largo) != 0) {
    ::close(fd);
    return e;
  }
  e.fd = fd;
  e.puerto = ntohs(dir.sin_port);
  return e;
}

int PuertoReservado() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  int si = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
  sockaddr_in dir{};
  dir.sin_family = AF_INET;
  dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t largo = sizeof dir;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&dir), &largo) != 0) {
    ::close(fd);
    return 0;
  }
  // The descriptor stays open until the process ends.
  return ntohs(dir.sin_port);
}

}  // namespace qxtest
