#pragma once
// The windows of the program that the screens tool (tools/qx_screens) and its test render
// offscreen, by name: one registry of window factories, filled by each library with windows
// (data::RegistraPantallas, session::RegistraPantallas...; the program's own list is
// app::RegistraPantallas). A factory runs with the screens' session open on the demo company and
// the scripted operator in use, and returns the window loaded as the operator first sees it.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace ui {

struct Pantalla {
  QString nombre;       // also the file name: docs/screens/<nombre>.png
  QString descripcion;  // one line, for the README and the tool's list
  std::function<std::unique_ptr<QWidget>()> crear;
};

class Pantallas {
 public:
  static Pantallas& Actual();

  // A window of the same name is replaced.
  void Registrar(Pantalla pantalla);
  const std::vector<Pantalla>& Todas() const { return pantallas_; }
  // nullptr when no window has that name (compared without regard to case).
  const Pantalla* Busca(const QString& nombre) const;
  void Reset() { pantallas_.clear(); }

 private:
  std::vector<Pantalla> pantallas_;
};

// The window as it shows: laid out, polished and painted offscreen into an image of its size,
// under a plain title bar of AltoTitulo() pixels with its caption (none for a frameless window).
QImage Fotografia(QWidget& ventana);
int AltoTitulo();

// Before the application object is made: the offscreen platform (also when no platform is set)
// gets one screen of that size at 0, 0, whose work area the windows read as on a counter's
// screen. Another platform is left as it is.
void PantallaOffscreen(const QSize& tamano);

}  // namespace ui
