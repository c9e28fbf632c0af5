#include "controls/widgets/Rt_BusquedaCodigoHost.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/TeclasRetenidas.h"
#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Strings.h"

namespace Rt_BusquedaCodigo {

namespace {

constexpr int kTw = ui::kTwipsPorPixel;
constexpr int kNivelesContenedor = 5;
constexpr int kAnchoMinimo = 3900;
constexpr int kAnchoCalendario = 2295;

bool Excluida(const QString& tag) {
  const QString recortada = vb::Trim(tag);
  for (const char* t : {"TA_CODIGOSPOSTALES", "ZONA"}) {
    if (recortada.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return true;
  }
  for (const char* t : {"V_MA_PRECIOSCAB", "CLASEPR", "VT_MAPINFO_CALLES", "MAPINFO_LOCALIDADES",
                        "MAPINFO_LOCALIDADESCP", "AP_COMPROBANTES", "NROPRCOSTO", "REC", "OT_E", "MA_CUENTASSUC"}) {
    if (tag.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

QString Texto(const QWidget& f) {
  const auto* caja = qobject_cast<const QLineEdit*>(&f);
  return caja ? caja->text() : QString();
}

void AbreSobreCampo(controls::BusquedaCodigo& B, QWidget& F, const QString& M, const QString& tag) {
  int L = 0;
  int T = 0;
  if (M == QLatin1String("0")) {
    std::vector<QWidget*> niveles;
    for (QWidget* c = F.parentWidget(); c && static_cast<int>(niveles.size()) < kNivelesContenedor; c = c->parentWidget())
      niveles.push_back(c);
    L = F.x() * kTw;
    T = F.y() * kTw;
    for (size_t i = 0; i + 1 < niveles.size(); ++i) {
      L += niveles[i]->x() * kTw;
      T += niveles[i]->y() * kTw;
    }
    T -= 20;
  } else if (M == QLatin1String("1")) {
    L = F.x() * kTw;
    T = F.y() * kTw - 20;
  }
  const auto* caja = qobject_cast<const QLineEdit*>(&F);
  const bool fecha = tag.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0;
  // Each step is skipped when it fails; nothing reaches the host.
  const int cursor = caja ? caja->cursorPosition() : 0;
  // The box takes over the field's typing: the text typed so far and the caret. The date box
  // writes each digit through its mask, so it takes the field's text in the mask's form.
  data::IgnoraErrores([&] {
    if (fecha) {
      B.TomaFechaTecleada(Texto(F), cursor);
    } else {
      B.SelStartInicial = cursor;
      const QString texto = vb::Trim(Texto(F));
      if (B.TxtBusqueda->text() != texto) B.TxtBusqueda->setText(texto);
    }
  });
  data::IgnoraErrores([&] { B.Move(L, T); });
  data::IgnoraErrores([&] {
    const int ancho = F.width() * kTw;
    B.SetWidth(ancho > kAnchoMinimo ? ancho : fecha ? kAnchoCalendario : kAnchoMinimo);
  });
  data::IgnoraErrores([&] {
    B.CodigoAnt = Texto(F);
    B.CodigoNoConfirmado = Texto(F);
  });
  data::IgnoraErrores([&] { B.SetHeight(10 * F.height() * kTw); });
  data::IgnoraErrores([&] {
    B.SetVisible(true);
    B.TxtBusqueda->setFocus();
  });
  data::IgnoraErrores([&] {
    B.Buscar = Texto(F);
    B.Busqueda();
  });
  data::IgnoraErrores([&] {
    if (fecha) return;  // the calendar keeps its own caret
    const QString texto = Texto(F);
    const int blancos = static_cast<int>(texto.size() - vb::LTrim(texto).size());
    B.TxtBusqueda->setCursorPosition(std::clamp(cursor - blancos, 0, static_cast<int>(B.TxtBusqueda->text().size())));
  });
  data::IgnoraErrores([&] {
    auto* editable = qobject_cast<QLineEdit*>(&F);
    if (!fecha && editable) editable->setText(B.CodigoAnt);
  });
  B.SetVisible(true);
}

}  // namespace

bool TeclaDeBusqueda(int K) {
  return K == 116 || K == 32 || (K >= 48 && K <= 57) || (K >= 65 && K <= 90) || (K >= 96 && K <= 122) || K == 46 ||
         K == 8;
}

void MuestraBusqueda(controls::BusquedaCodigo& B, QWidget& F, int K, const QString& M) {
  const QString tag = F.property("Tag").toString();
  if (Excluida(tag)) return;
  // Opening can let pending events run (the control's first connection does): the keys typed
  // meanwhile go, once the routine is done, to the search box when it opened, the field when it
  // did not.
  controls::TeclasRetenidas retenidas(F.window());
  QString buscada = tag;
  if (tag.compare(QLatin1String("Vt_TA_Cpte"), Qt::CaseInsensitive) == 0) buscada = QStringLiteral("V_TA_Cpte");
  F.setProperty("Tag", buscada);
  if (TeclaDeBusqueda(K) && B.BusquedaDisponible(buscada)) {
    if (K != 116 && B.Visible()) {
      B.Buscar = Texto(F);
      B.Busqueda();
    } else {
      AbreSobreCampo(B, F, M, buscada);
    }
  }
  F.setProperty("Tag", tag);
  retenidas.Entrega();
}

}  // namespace Rt_BusquedaCodigo
