#pragma once
// The widgets application of a benchmark program, made in its main and gone before the process
// ends: Qt's input devices and other globals are torn down by the exit handlers, so an
// application left to them (a function-static one) would go after them and crash on its way out.
//
//   int main(int argc, char** argv) { return bench::CorreConAplicacion(argc, argv, "bench_x"); }
//
// Aplicacion() gives the application to a benchmark that needs it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

#include "platform/ui/widgets/Estilo.h"

namespace bench {

inline QApplication& Aplicacion() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

// Runs the benchmarks the arguments select with the application in place (offscreen, named
// `nombre`), and answers the program's exit status.
inline int CorreConAplicacion(int argc, char** argv, const char* nombre) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QByteArray nombreQt(nombre);
  char* qtArgv[] = {nombreQt.data(), nullptr};
  QApplication aplicacion(qtArgc, qtArgv);
  ui::InstalaEstilo();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
