#include "sending/widgets/FrmNotificacionRecepcioon.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "common/forms/widgets/EstiloFormulario.h"
#include "platform/ui/widgets/Pantallas.h"
#include "sending/EnvioCorreo.h"
#include "sending/Publicacion.h"
#include "sending/widgets/frmMainFTP.h"

namespace sending {

namespace {

constexpr int kTwips = 15;
constexpr int kAltoMinimoTwips = 520;   // closing stops below it
constexpr int kAltoMaximoTwips = 1515;  // showing grows up to it
constexpr int kMsPaso = 2;

QLabel* Etiqueta(const QString& texto, QWidget* padre, int lineas = 1) {
  auto* l = new QLabel(texto, padre);
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(lineas > 1);
  return l;
}

void Flotante(QWidget* w) {
  w->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint |
                    Qt::WindowTitleHint);
  w->setAttribute(Qt::WA_ShowWithoutActivating);
  w->setFocusPolicy(Qt::NoFocus);
}

}  // namespace

FrmNotificacionRecepcioon::FrmNotificacionRecepcioon(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmNotificacionRecepcioon"));
  setWindowTitle(QStringLiteral("Recepcionando..."));
  Flotante(this);
  auto* v = new QVBoxLayout(this);
  LblTitulo = Etiqueta(QStringLiteral("Recepcionando informacion de Puntos de Venta"), this);
  QFont f = LblTitulo->font();
  f.setBold(true);
  LblTitulo->setFont(f);
  LblInfo = Etiqueta(QStringLiteral("..."), this, 2);
  LblProgreso = Etiqueta(QStringLiteral("."), this);
  pb = new QProgressBar(this);
  pb->setTextVisible(false);
  v->addWidget(LblTitulo);
  v->addWidget(LblInfo);
  v->addWidget(LblProgreso);
  v->addWidget(pb);
  resize(6285 / kTwips, 1830 / kTwips);
  deslizamiento.setInterval(kMsPaso);
  forms::AplicarEstiloFormulario(this);
}

FrmMsg::FrmMsg(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmMsg"));
  setWindowTitle(QStringLiteral("FPT-Tql"));
  Flotante(this);
  auto* v = new QVBoxLayout(this);
  lbllinea1 = Etiqueta(QStringLiteral("..."), this);
  lblArchivo = Etiqueta(QStringLiteral("..."), this);
  pbTotal = new QProgressBar(this);
  pbTotal->setTextVisible(false);
  v->addWidget(lbllinea1);
  v->addWidget(lblArchivo);
  v->addWidget(pbTotal);
  setFixedSize(6585 / kTwips, 2100 / kTwips);
  forms::AplicarEstiloFormulario(this);
}

namespace ModNotificacion {

Ubicacion Calcula(const QRect& pantalla, const QRect& disponible, const QSize& tamano) {
  const int abajo = (pantalla.y() + pantalla.height()) - (disponible.y() + disponible.height());
  const int derecha = (pantalla.x() + pantalla.width()) - (disponible.x() + disponible.width());
  const int izquierda = disponible.x() - pantalla.x();
  const int arriba = disponible.y() - pantalla.y();
  Ubicacion u;
  if (abajo > 0) {
    u.borde = Borde::Abajo;
    u.desplazamiento = abajo;
  } else if (derecha > 0) {
    u.borde = Borde::Derecha;
    u.desplazamiento = derecha;
  } else if (izquierda > 0) {
    u.borde = Borde::Izquierda;
    u.desplazamiento = izquierda;
  } else if (arriba > 0) {
    u.borde = Borde::Arriba;
    u.desplazamiento = arriba;
  }
  const int fin = pantalla.x() + pantalla.width(), pie = pantalla.y() + pantalla.height();
  switch (u.borde) {
    case Borde::Abajo:
      u.posicion = QPoint(fin - tamano.width(), pie - tamano.height() - u.desplazamiento);
      break;
    case Borde::Derecha:
      u.posicion = QPoint(fin - tamano.width() - u.desplazamiento, pie - tamano.height());
      break;
    case Borde::Izquierda:
      u.posicion = QPoint(pantalla.x() + u.desplazamiento, pie - tamano.height());
      break;
    case Borde::Arriba:
      u.posicion = QPoint(fin - tamano.width(), pantalla.y() + u.desplazamiento);
      break;
    case Borde::Ninguno:
      break;
  }
  return u;
}

void PosicionaNotificacion(QWidget* Formulario, bool Cerrar, int Transparencia, int Paso, int Ancho, int Alto) {
  if (!Formulario) return;
  QScreen* s = Formulario->screen() ? Formulario->screen() : QGuiApplication::primaryScreen();
  Formulario->setWindowOpacity(qBound(0, Transparencia, 255) / 255.0);
  auto* n = dynamic_cast<FrmNotificacionRecepcioon*>(Formulario);
  const Ubicacion u = s ? Calcula(s->geometry(), s->availableGeometry(), QSize(Ancho / kTwips, Alto / kTwips))
                        : Ubicacion{Borde::Ninguno, 0, Formulario->pos()};
  const bool desdeArriba = u.borde == Borde::Arriba;
  // The slide runs on the window's timer, in twips, one step per tick.
  auto altoTwips = std::make_shared<double>(Formulario->height() * kTwips);
  auto paso = [Formulario, altoTwips, desdeArriba](double delta) {
    const int antes = Formulario->height();
    *altoTwips += delta;
    const int despues = qMax(1, static_cast<int>(*altoTwips / kTwips));
    Formulario->resize(Formulario->width(), despues);
    if (!desdeArriba) Formulario->move(Formulario->x(), Formulario->y() - (despues - antes));
  };
  if (n) {
    n->deslizamiento.stop();
    QObject::disconnect(&n->deslizamiento, nullptr, nullptr, nullptr);
  }
  if (Cerrar) {
    if (!n) {
      Formulario->close();
      return;
    }
    QObject::connect(&n->deslizamiento, &QTimer::timeout, n, [n, altoTwips, paso, Paso] {
      if (*altoTwips < kAltoMinimoTwips) {
        n->deslizamiento.stop();
        n->close();
        n->deleteLater();
        return;
      }
      paso(-Paso);
    });
    n->deslizamiento.start();
    return;
  }
  Formulario->resize(Ancho / kTwips, Alto / kTwips);
  *altoTwips = Alto;
  if (u.borde != Borde::Ninguno) Formulario->move(u.posicion);
  Formulario->show();
  Formulario->raise();
  if (n && *altoTwips <= kAltoMaximoTwips) {
    QObject::connect(&n->deslizamiento, &QTimer::timeout, n, [n, altoTwips, paso, Paso] {
      if (*altoTwips > kAltoMaximoTwips) {
        n->deslizamiento.stop();
        return;
      }
      paso(Paso);
    });
    n->deslizamiento.start();
  }
}

}  // namespace ModNotificacion

// ---- the processor's notice ------------------------------------------------------------------

AvisoVentanaFtp::~AvisoVentanaFtp() = default;

FrmNotificacionRecepcioon* AvisoVentanaFtp::Asegura() {
  if (!ventana_) ventana_ = new FrmNotificacionRecepcioon();
  return ventana_;
}

void AvisoVentanaFtp::Textos(const QString& caption, const QString& titulo, const QString& info) {
  FrmNotificacionRecepcioon* v = Asegura();
  v->setWindowTitle(caption);
  v->LblTitulo->setText(titulo);
  v->LblTitulo->repaint();
  v->LblInfo->setText(info);
  v->LblInfo->repaint();
}

void AvisoVentanaFtp::Muestra() { ModNotificacion::PosicionaNotificacion(Asegura(), false, 220, 5, 6375, 2190); }

void AvisoVentanaFtp::Cierra() {
  if (ventana_) ModNotificacion::PosicionaNotificacion(ventana_, true, 220, 5, 6375, 2190);
}

void AvisoVentanaFtp::Barra(int minimo, int maximo, int valor) {
  FrmNotificacionRecepcioon* v = Asegura();
  v->pb->setRange(minimo, qMax(minimo, maximo));
  v->pb->setValue(qBound(minimo, valor, qMax(minimo, maximo)));
}

void AvisoVentanaFtp::Progreso(const QString& texto) { Asegura()->LblProgreso->setText(texto); }

void RegistraAvisoFtp() {
  auto* p = dynamic_cast<PublicacionWeb*>(&PublicacionEnvio::Actual());
  if (!p) return;
  p->creaAviso = [] { return new AvisoVentanaFtp(); };
  // One browser window at a time, not modal; closed at the end of every run.
  auto ventana = std::make_shared<QPointer<frmMainFTP>>();
  p->abreNavegador = [ventana] {
    if (!*ventana) {
      *ventana = new frmMainFTP();
      (*ventana)->setAttribute(Qt::WA_DeleteOnClose);
    }
    (*ventana)->show();
  };
  p->cierraNavegador = [ventana] {
    if (*ventana) (*ventana)->close();
  };
}

void RegistraPantallasFtp(ui::Pantallas& pantallas) {
  RegistraPantallasFrmMainFTP(pantallas);
  pantallas.Registrar({QStringLiteral("FrmNotificacionRecepcioon"),
                       QStringLiteral("El aviso de una transferencia al servidor web, a mitad de camino"), [] {
                         auto w = std::make_unique<FrmNotificacionRecepcioon>();
                         w->setWindowTitle(QStringLiteral("||FTP Subiendo||"));
                         w->LblTitulo->setText(QStringLiteral("Subiendo 1 de 2"));
                         w->LblInfo->setText(QStringLiteral("Subiendo FC000100000002A_20266151030.PDF"));
                         w->pb->setRange(0, 100);
                         w->pb->setValue(40);
                         w->LblProgreso->setText(QStringLiteral(",40 de 1,00 MB"));
                         w->resize(6375 / kTwips, 2190 / kTwips);
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
  pantallas.Registrar({QStringLiteral("FrmMsg"), QStringLiteral("La ventana de mensajes del cliente FTP"), [] {
                         auto w = std::make_unique<FrmMsg>();
                         w->lblArchivo->setText(QStringLiteral("550 No existe el archivo"));
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace sending
