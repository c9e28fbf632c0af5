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

}  // namespace qxtest
