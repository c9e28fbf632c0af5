#pragma once
// Helpers shared by the test programs.
#include <QProcessEnvironment>
#include <QString>

namespace qxtest {

// The source tree's root (for schema files and fixtures).
QString SourceDir();
// The build folder.
QString BuildDir();
// Path of a built program of this project (tools/ or src/app), next to the test binaries.
QString BuiltProgram(const QString& name);
// A TCP port on 127.0.0.1 that nothing listens on, for tests of a server that is not there: the
// system hands out a free one, and this process keeps it bound without listening until it ends,
// so that a connection there is refused and no test program beside it is given that port.
int ClosedLocalPort();
// The environment for a worker process that runs tests of this test program: this process's,
// without the shard variables a sharded run set (the worker runs the tests it is told, whole).
QProcessEnvironment EntornoTrabajador();

}  // namespace qxtest
