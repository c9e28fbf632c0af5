#pragma once
// Helpers shared by the test programs.
#include <QString>

namespace qxtest {

// The source tree's root (for schema files and fixtures).
QString SourceDir();
// The build folder.
QString BuildDir();
// Path of a built program of this project (tools/ or src/app), next to the test binaries.
QString BuiltProgram(const QString& name);
// A TCP port on 127.0.0.1 that nothing listens on (the system hands out a free one; it is
// released again at once), for tests of a server that is not there.
int ClosedLocalPort();

}  // namespace qxtest
