#include "session/Rendimiento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "platform/ui/Hooks.h"
#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Regional.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

bool RegistroRendimientoActivo() { return Estado().RegistroRendimiento; }

void SetRegistroRendimientoActivo(bool activo) { Estado().RegistroRendimiento = activo; }

float Timer() { return static_cast<float>(vb::Timer()); }

float SegundosEntre(float Desde, float Ahora) {
  float transcurrido = Ahora - Desde;
  if (std::fabs(transcurrido) < 0.01f) return 0.0f;
  if (transcurrido < 0.0f) transcurrido += 86400.0f;
  return transcurrido;
}

float SegundosTranscurridos(float Desde) { return SegundosEntre(Desde, Timer()); }

QString LineaRendimiento(const QDateTime& momento, const QString& Paso, const float* segundos, const QString& Detalle) {
  QString linea = momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" | PERF | ") + Paso;
  if (segundos) {
    QString texto = QString::number(static_cast<double>(*segundos), 'f', 3);
    texto.replace(QLatin1Char('.'), vb::Regional().decimalSeparator);
    linea += QStringLiteral(" | ") + texto + QStringLiteral("s");
  }
  if (!Detalle.trimmed().isEmpty()) linea += QStringLiteral(" | ") + Detalle;
  return linea;
}

void RegistraPerfInicio(QString Paso, float Desde, QString Detalle) {
  if (!RegistroRendimientoActivo()) return;
  try {
    float segundos = 0.0f;
    const float* parte = nullptr;
    if (Desde >= 0.0f) {
      segundos = SegundosTranscurridos(Desde);
      parte = &segundos;
    }
    const QString linea = LineaRendimiento(vb::Clock::Actual().Now(), Paso, parte, Detalle) + QStringLiteral("\r\n");
    QString carpeta = Estado().CarpetaPrograma;
    if (carpeta.isEmpty()) carpeta = util::CarpetaDatos();
    const QString ruta = util::CarpetaConBarra(carpeta) + kArchivoRendimiento;
    QFileInfo(ruta).dir().mkpath(QStringLiteral("."));
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(vb::ToWindows1252(linea));
  } catch (const std::exception&) {
    // The timing log is a diagnostic: a line that cannot be written must not disturb the start-up.
  }
}

QString TextoEstadoInicio(const QString& Texto) {
  const QString t = Texto.trimmed();
  return t.isEmpty() ? QStringLiteral("...") : t;
}

void MuestraEstadoInicio(const QString& Texto, bool Refrescar) {
  try {
    TextoEstadoInicio(Texto);
    if (Refrescar) ui::DoEvents();
  } catch (const std::exception&) {
    // The start-up notice is a courtesy: a refresh that fails leaves the start-up going on.
  }
}

}  // namespace ModGlobal
