#pragma once
// A TCP socket listening on 127.0.0.1 on a port the system picks (or a port asked for), for the
// test servers and proxies that stand between the program and what it talks to.

namespace qxtest {

struct EscuchaLocal {
  int fd = -1;     // -1 when the socket could not be made, bound or set listening
  int puerto = 0;  // the port it listens on
};

// `cola`: the listen backlog; `puerto`: 0 for any free port.
EscuchaLocal AbreEscuchaLocal(int cola, int puerto = 0);

// A free port of 127.0.0.1 kept for a server that a case starts, stops and starts again there
// (a program of the project's own, given the port): this process holds it bound, shared and never
// listening until it ends, so that a server may listen on it while the system hands it to no
// other program in between, and a connection while none listens is refused.
int PuertoReservado();

}  // namespace qxtest
