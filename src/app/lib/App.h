#pragma once
// Start of the program: application object, main window, clean exit on a termination request.
#include <QMainWindow>

namespace app {

// Main window of the program until the voucher form takes its place.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

// Runs the program; returns its exit code.
int Run(int argc, char** argv);

}  // namespace app
