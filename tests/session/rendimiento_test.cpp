// The start-up performance log and the status text.
#include <gtest/gtest.h>

#include <QFile>

#include "Entorno.h"
#include "platform/vb/Regional.h"
#include "session/ModGlobal.h"
#include "session/Rendimiento.h"

namespace {

using sesiontest::Entorno;

// Measures elapsed time from readings in seconds since midnight, and lays out the start-up log's
// lines from it. SegundosEntre does the arithmetic on two given readings, while
// SegundosTranscurridos takes the second one from the clock, which the tests set by hand.
// LineaRendimiento builds the text, and RegistraPerfInicio appends it to a file in the program's
// folder while the switch is on.
TEST(SegundosTranscurridos, ElapsedSecondsOfATimerReading) {
  const struct {
    float desde, ahora, segundos;
  } casos[] = {
      {100.0f, 100.005f, 0.0f},   // below 0.01 s
      {100.0f, 99.995f, 0.0f},    // a small step back too
      {100.0f, 100.5f, 0.5f},     //
      {86399.5f, 0.5f, 1.0f},     // past midnight
      {10.0f, 5.0f, 86395.0f},    //
  };
  for (const auto& c : casos) {
    EXPECT_NEAR(ModGlobal::SegundosEntre(c.desde, c.ahora), c.segundos, 0.002f) << c.desde << " " << c.ahora;
  }
}

TEST(SegundosTranscurridos, ReadsTheClockInUse) {
  Entorno entorno;
  entorno.reloj.Set(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5)));
  const float desde = ModGlobal::Timer();
  // Around 34205 a float moves in steps of about 0.004, so the tolerance cannot be much tighter.
  EXPECT_NEAR(desde, 9 * 3600 + 30 * 60 + 5, 0.01f);
  entorno.reloj.Advance(5);
  EXPECT_EQ(ModGlobal::SegundosTranscurridos(desde), 0.0f);
  // Advance takes milliseconds: 5 + 495 make the half second, counted from the first reading.
  entorno.reloj.Advance(495);
  EXPECT_NEAR(ModGlobal::SegundosTranscurridos(desde), 0.5f, 0.01f);
}

TEST(RegistraPerfInicio, LineLayout) {
  const QDateTime momento(QDate(2026, 12, 17), QTime(9, 30, 5));
  const float veinte = 0.02f;
  {
    // The decimal sign follows the regional settings in force; when the block ends the comma is
    // back, as the next line expects.
    vb::RegionalSettings punto = vb::RegionalSettings::EsAr();
    punto.decimalSeparator = QLatin1Char('.');
    vb::ScopedRegional regional(punto);
    EXPECT_EQ(ModGlobal::LineaRendimiento(momento, "VerificaConexion ObtieneIP", &veinte, "Servidor=SRV01 IP=SRV01"),
              QStringLiteral("2026-12-17 09:30:05 | PERF | VerificaConexion ObtieneIP | 0.020s | Servidor=SRV01 IP=SRV01"));
  }
  // A blank detail or a null time drops its field together with the separator.
  EXPECT_EQ(ModGlobal::LineaRendimiento(momento, "Paso", &veinte, "  "),
            QStringLiteral("2026-12-17 09:30:05 | PERF | Paso | 0,020s"));
  EXPECT_EQ(ModGlobal::LineaRendimiento(momento, "Paso", nullptr, "detalle"),
            QStringLiteral("2026-12-17 09:30:05 | PERF | Paso | detalle"));
}

TEST(RegistraPerfInicio, WrittenOnlyWithTheSwitchOn) {
  Entorno entorno;
  session::EstadoModGlobal& e = ModGlobal::Estado();
  e.CarpetaPrograma = entorno.CarpetaDatos();
  const QString ruta = entorno.CarpetaDatos() + ModGlobal::kArchivoRendimiento;
  EXPECT_EQ(ModGlobal::RegistroRendimientoActivo(), ModGlobal::kRegistroRendimientoInicio);

  ModGlobal::SetRegistroRendimientoActivo(false);
  ModGlobal::RegistraPerfInicio("apagado", 0.0f, "x");
  EXPECT_FALSE(QFile::exists(ruta));

  ModGlobal::SetRegistroRendimientoActivo(true);
  entorno.reloj.Set(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5)));
  const float desde = ModGlobal::Timer();
  entorno.reloj.Advance(250);
  ModGlobal::RegistraPerfInicio("uno", desde, "");
  // A negative start means there is no time to report, so the line carries the detail alone.
  ModGlobal::RegistraPerfInicio("dos", -1.0f, "detalle");
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLatin1(f.readAll()),
            QStringLiteral("2026-12-17 09:30:05 | PERF | uno | 0,250s\r\n2026-12-17 09:30:05 | PERF | dos | detalle\r\n"));
}

TEST(MuestraEstadoInicio, BlankTextAndPendingEvents) {
  Entorno entorno;
  EXPECT_EQ(ModGlobal::TextoEstadoInicio("   "), QStringLiteral("..."));
  EXPECT_EQ(ModGlobal::TextoEstadoInicio(" Aplicando estilo liviano... "), QStringLiteral("Aplicando estilo liviano..."));
  ModGlobal::MuestraEstadoInicio("x", false);
  EXPECT_EQ(entorno.eventos.Veces(), 0);
  ModGlobal::MuestraEstadoInicio("x", true);
  EXPECT_EQ(entorno.eventos.Veces(), 1);
}

}  // namespace
