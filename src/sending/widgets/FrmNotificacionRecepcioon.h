#pragma once
// The transfer notice FrmNotificacionRecepcioon (a small tool window on top that takes no focus,
// at the screen's corner beside the taskbar, semi-transparent, sliding in and out), the FTP
// message window FrmMsg, and ModNotificacion.PosicionaNotificacion, which places a notice.
//
// The placement is a pure function of the screen's whole and available geometry: the taskbar is
// the strip of the whole screen that the available part leaves out (bottom, right, left or top);
// with none, the notice goes to the bottom right corner.
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "sending/ComandoFtp.h"

namespace ui {
class Pantallas;
}

namespace sending {

class FrmNotificacionRecepcioon : public QWidget {
 public:
  explicit FrmNotificacionRecepcioon(QWidget* parent = nullptr);
  QLabel* LblTitulo;
  QLabel* LblInfo;
  QLabel* LblProgreso;
  QProgressBar* pb;
  // The slide of the placement routine (pixels and the step per tick).
  QTimer deslizamiento;
};

class FrmMsg : public QWidget {
 public:
  explicit FrmMsg(QWidget* parent = nullptr);
  QLabel* lbllinea1;
  QLabel* lblArchivo;
  QProgressBar* pbTotal;
};

namespace ModNotificacion {

enum class Borde { Abajo, Derecha, Izquierda, Arriba, Ninguno };

struct Ubicacion {
  Borde borde = Borde::Abajo;
  int desplazamiento = 0;  // the taskbar's thickness (pixels)
  QPoint posicion;         // the window's top left corner (pixels)
};

// Where a window of `tamano` (pixels) goes on a screen of geometry `pantalla` whose part free of
// the taskbar is `disponible`.
Ubicacion Calcula(const QRect& pantalla, const QRect& disponible, const QSize& tamano);

// Sizes (Ancho x Alto twips), places, shows or (Cerrar) slides down and closes a notice,
// with the opacity Transparencia / 255 and Paso twips per step of the slide.
void PosicionaNotificacion(QWidget* Formulario, bool Cerrar, int Transparencia, int Paso, int Ancho, int Alto);

}  // namespace ModNotificacion

// The notice as the FTP processor drives it: a window made at the first notice of a run and
// closed (slid out and unloaded) at its end.
class AvisoVentanaFtp : public NotificacionFtp {
 public:
  ~AvisoVentanaFtp() override;
  void Textos(const QString& caption, const QString& titulo, const QString& info) override;
  void Muestra() override;
  void Cierra() override;
  void Barra(int minimo, int maximo, int valor) override;
  void Progreso(const QString& texto) override;
  FrmNotificacionRecepcioon* Ventana() const { return ventana_; }

 private:
  FrmNotificacionRecepcioon* Asegura();
  QPointer<FrmNotificacionRecepcioon> ventana_;
};

// The program's publishing shows its transfers in the notice; the screens tool renders the two
// windows.
void RegistraAvisoFtp();
void RegistraPantallasFtp(ui::Pantallas& pantallas);

}  // namespace sending
