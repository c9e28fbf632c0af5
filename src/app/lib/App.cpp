#include "app/lib/App.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace app {

namespace {
const char* const kCaption = "Carga de Comprobantes de Ventas";

int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const char c = 1;
  [[maybe_unused]] auto n = ::write(g_signalPipe[1], &c, 1);
}

// SIGTERM and SIGINT close the main window through the event loop, as the close command does,
// so that the session ends cleanly (access record, connections) instead of being cut.
void InstallTerminationSignals(QMainWindow* window) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
    char c;
    [[maybe_unused]] auto n = ::read(g_signalPipe[0], &c, 1);
    window->close();
  });
  struct sigaction sa = {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FrmMvVentas"));
  setWindowTitle(QString::fromUtf8(kCaption));
  resize(1024, 700);
}

int Run(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("QX_CARGAVTA"));
  QApplication::setOrganizationName(QStringLiteral("qx"));
  MainWindow window;
  InstallTerminationSignals(&window);
  window.show();
  return QApplication::exec();
}

}  // namespace app
