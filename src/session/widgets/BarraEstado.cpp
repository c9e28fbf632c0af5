#include "session/widgets/BarraEstado.h"

#include <QDate>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <algorithm>
#include <functional>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/SesionDatos.h"
#include "platform/ui/widgets/EtiquetaRecortada.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Error.h"
#include "session/Contexto.h"

namespace session {

namespace {
constexpr int kErrIndice = 35600;
constexpr int kErrElemento = 35601;
constexpr int kErrValorPropiedad = 380;
constexpr int kMaximoAncho = 32767;
}  // namespace

BarraEstado::BarraEstado(QWidget* parent) : QWidget(parent) {
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->setSpacing(1);
  // The panels take the widths they are given; they never widen the bar.
  fila->setSizeConstraint(QLayout::SetNoConstraint);
}

BarraEstado* BarraEstado::Estandar(QWidget* parent) {
  auto* b = new BarraEstado(parent);
  for (const char* clave : {"VERSION", "SERVER", "BASEDEDATOS", "USUARIO", "CAJA"}) b->AgregaPanel(QString::fromLatin1(clave));
  b->AgregaPanel(QString(), Estilo::Fecha);
  b->AgregaPanel(QStringLiteral("MENSAJE"));
  return b;
}

int BarraEstado::AgregaPanel(const QString& clave, Estilo estilo) {
  Panel p;
  p.clave = clave;
  p.estilo = estilo;
  p.etiqueta = new ui::EtiquetaRecortada(QString(), this);
  p.etiqueta->setFrameShape(QFrame::StyledPanel);
  p.etiqueta->setFrameShadow(QFrame::Sunken);
  layout()->addWidget(p.etiqueta);
  paneles_.push_back(p);
  Muestra(paneles_.back());
  Dimensiona();
  return CantidadPaneles();
}

int BarraEstado::Indice(const QString& clave) const {
  if (clave.isEmpty()) return 0;
  for (size_t i = 0; i < paneles_.size(); ++i) {
    if (paneles_[i].clave.compare(clave, Qt::CaseInsensitive) == 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

BarraEstado::Panel& BarraEstado::PorClave(const QString& clave) {
  const int i = Indice(clave);
  if (i == 0) vb::Raise(kErrElemento, QStringLiteral("BarraEstado"), QStringLiteral("Element not found"));
  return paneles_[static_cast<size_t>(i) - 1];
}
const BarraEstado::Panel& BarraEstado::PorClave(const QString& clave) const {
  return const_cast<BarraEstado*>(this)->PorClave(clave);
}
BarraEstado::Panel& BarraEstado::PorIndice(int indice) {
  if (indice < 1 || indice > CantidadPaneles()) {
    vb::Raise(kErrIndice, QStringLiteral("BarraEstado"), QStringLiteral("Index out of bounds"));
  }
  return paneles_[static_cast<size_t>(indice) - 1];
}
const BarraEstado::Panel& BarraEstado::PorIndice(int indice) const {
  return const_cast<BarraEstado*>(this)->PorIndice(indice);
}

void BarraEstado::Muestra(Panel& p) {
  p.etiqueta->setText(p.estilo == Estilo::Fecha ? vb::Clock::Actual().Now().date().toString(QStringLiteral("dd/MM/yyyy"))
                                                : p.texto);
  p.etiqueta->setToolTip(p.tooltip);
}

// A panel keeps the width it was given while the bar has room for every width; the panels without
// one share the room the others leave, and when every panel has its width the last one takes that
// room, so that the bar is always covered and the last panel (the message, the total) shows as much
// of its text as the bar allows. A bar narrower than the widths (its window narrowed) gives each
// panel its share of the room in proportion to its width, down to a quarter of it; a text that no
// longer fits shows cut, whole in its tooltip.
void BarraEstado::Dimensiona() {
  const bool sinAncho = std::any_of(paneles_.begin(), paneles_.end(), [](const Panel& p) { return p.ancho <= 0; });
  auto* fila = static_cast<QHBoxLayout*>(layout());
  for (size_t i = 0; i < paneles_.size(); ++i) {
    const Panel& p = paneles_[i];
    const bool ultimo = i + 1 == paneles_.size();
    const bool crece = p.ancho <= 0 || (ultimo && !sinAncho);
    const int ancho = p.ancho > 0 ? p.ancho / kTwipsPorPixel : 0;
    p.etiqueta->setMinimumWidth(ancho / 4);
    p.etiqueta->setMaximumWidth(crece ? QWIDGETSIZE_MAX : ancho);
    fila->setStretchFactor(p.etiqueta, std::max(ancho, 1));
  }
}

QString BarraEstado::Texto(const QString& clave) const { return PorClave(clave).texto; }
void BarraEstado::SetTexto(const QString& clave, const QString& texto) {
  Panel& p = PorClave(clave);
  p.texto = texto;
  Muestra(p);
}
QString BarraEstado::ToolTip(const QString& clave) const { return PorClave(clave).tooltip; }
void BarraEstado::SetToolTip(const QString& clave, const QString& texto) {
  Panel& p = PorClave(clave);
  p.tooltip = texto;
  Muestra(p);
}
int BarraEstado::AnchoPanel(int indice) const { return PorIndice(indice).ancho; }
void BarraEstado::SetAnchoPanel(int indice, int twips) {
  Panel& p = PorIndice(indice);
  if (twips < 0 || twips > kMaximoAncho) {
    vb::Raise(kErrValorPropiedad, QStringLiteral("BarraEstado"), QStringLiteral("Invalid property value"));
  }
  p.ancho = twips;
  Muestra(p);
  Dimensiona();
}
int BarraEstado::AnchoTwips() const {
  if (anchoTwips_ >= 0 && width() == (anchoTwips_ + kTwipsPorPixel / 2) / kTwipsPorPixel) return anchoTwips_;
  return width() * kTwipsPorPixel;
}

void BarraEstado::SetAnchoTwips(int twips) {
  anchoTwips_ = twips;
  resize((twips + kTwipsPorPixel / 2) / kTwipsPorPixel, height());
}

QString BarraEstado::TextoPanel(int indice) const { return PorIndice(indice).etiqueta->text(); }

QString BarraEstado::ClavePanel(int indice) const { return PorIndice(indice).clave; }

const ui::EtiquetaRecortada& BarraEstado::EtiquetaPanel(int indice) const { return *PorIndice(indice).etiqueta; }

void BarraEstado::SetTextoPanel(int indice, const QString& texto) {
  Panel& p = PorIndice(indice);
  p.texto = texto;
  Muestra(p);
}
void BarraEstado::SetToolTipPanel(int indice, const QString& texto) {
  Panel& p = PorIndice(indice);
  p.tooltip = texto;
  Muestra(p);
}

void BarraEstado::mouseDoubleClickEvent(QMouseEvent* evento) {
  const QWidget* debajo = childAt(evento->position().toPoint());
  for (size_t i = 0; i < paneles_.size(); ++i) {
    if (paneles_[i].etiqueta == debajo) {
      emit PanelDblClick(static_cast<int>(i) + 1);
      return;
    }
  }
  QWidget::mouseDoubleClickEvent(evento);
}

}  // namespace session

namespace ModGlobal {

void ActualizaBarraEstado(session::BarraEstado& BarraEstado, const QString& Mensaje) {
  // Every panel is filled even when one before it failed: the bar is information, never a step
  // that may stop the window that shows it.
  const auto paso = data::IgnoraErrores;
  data::SesionDatos& sesion = data::SesionDatos::Actual();
  int ancho = 0;
  paso([&] { ancho = BarraEstado.AnchoTwips(); });
  paso([&] { BarraEstado.SetTexto(QStringLiteral("MENSAJE"), Mensaje); });
  bool lleno = false;
  paso([&] { lleno = !BarraEstado.Texto(QStringLiteral("SERVER")).isEmpty(); });
  if (lleno) return;
  for (int i = 0; i < 7; ++i) {
    // The width is a whole number of twips: the share of the bar, rounded.
    paso([&] { BarraEstado.SetAnchoPanel(i + 1, static_cast<int>(ancho * kPartesBarraEstado[i] + 0.5)); });
  }
  data::DB_Dll& db = sesion.DbDllPrincipal();
  paso([&] { BarraEstado.SetTexto(QStringLiteral("SERVER"), QStringLiteral("Srv: ") + db.gServidor); });
  paso([&] {
    BarraEstado.SetTexto(QStringLiteral("USUARIO"),
                         QStringLiteral("Uid: ") + (sesion.UsuarioActual.isEmpty() ? db.gUsuario : sesion.UsuarioActual));
  });
  paso([&] {
    const QString t = QStringLiteral("Db: ") + db.gDBName;
    BarraEstado.SetTexto(QStringLiteral("BASEDEDATOS"), t);
    BarraEstado.SetToolTip(QStringLiteral("BASEDEDATOS"), t);
  });
  ActualizaPanelCaja(BarraEstado);
  paso([&] { BarraEstado.SetTexto(QStringLiteral("VERSION"), TextoVersion()); });
  for (const char* clave : {"SERVER", "USUARIO"}) {
    paso([&] { BarraEstado.SetToolTip(QString::fromLatin1(clave), BarraEstado.Texto(QString::fromLatin1(clave))); });
  }
}

void ActualizaPanelCaja(session::BarraEstado& BarraEstado) {
  const auto paso = data::IgnoraErrores;
  QString caja;
  paso([&] { caja = TextoCajaActual(); });
  paso([&] { BarraEstado.SetTexto(QStringLiteral("CAJA"), caja); });
  paso([&] { BarraEstado.SetToolTip(QStringLiteral("CAJA"), BarraEstado.Texto(QStringLiteral("CAJA"))); });
}

}  // namespace ModGlobal
