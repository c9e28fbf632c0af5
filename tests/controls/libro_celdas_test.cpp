// What a workbook's cells hold, read back by an independent reader: a date with its time keeps
// both under a date-and-time format, a time alone a time format, the first dates of 1900 the
// spreadsheet's own serials, and a text beginning with "=" stays a text; only the formulas the
// program writes are formulas.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "platform/office/Libro.h"
#include "support/LibroLeido.h"

namespace {

TEST(LibroCeldas, DatesTimesAndTextsReadBackAsTheProgramShowsThem) {
  office::Libro libro;
  office::Hoja& h = libro.HojaActiva();
  h.Asigna(1, 1, vb::Variant(QDateTime(QDate(2026, 6, 15), QTime(10, 30, 45))));
  h.Asigna(2, 1, vb::Variant(QDateTime(QDate(2026, 6, 15), QTime(0, 0))));
  h.Asigna(3, 1, vb::Variant(QDateTime(QDate(1900, 1, 1), QTime(0, 0))));
  h.Asigna(4, 1, vb::Variant(QDateTime(QDate(1900, 3, 1), QTime(0, 0))));
  h.Asigna(5, 1, vb::Variant(QStringLiteral("=1+1")));
  h.Asigna(6, 1, vb::Variant(QStringLiteral("=CLIENTE")));
  h.Asigna(7, 1, vb::Variant(3));
  h.AsignaFormula(8, 1, QStringLiteral("=SUM(A7:A7)"));
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("celdas.xlsx"));
  ASSERT_TRUE(libro.Guardar(ruta));
  const auto l = qxtest::LibroLeido::Abrir(ruta);
  ASSERT_TRUE(l.has_value());

  const struct {
    const char* celda;
    double serial;
    const char* formato;
  } fechas[] = {
      {"A1", 46188.4380208333, "dd/mm/yyyy hh:mm:ss"},  // 15/06/2026 10:30:45
      {"A2", 46188, "dd/mm/yyyy"},
      {"A3", 1, "dd/mm/yyyy"},   // the spreadsheet's 01/01/1900
      {"A4", 61, "dd/mm/yyyy"},  // 01/03/1900, after its day 60
  };
  for (const auto& f : fechas) {
    SCOPED_TRACE(f.celda);
    const qxtest::CeldaLeida c = l->Celda(QLatin1String(f.celda));
    EXPECT_FALSE(c.texto);
    EXPECT_NEAR(c.valor.toDouble(), f.serial, 1e-6);
    EXPECT_EQ(c.formato, QLatin1String(f.formato));
  }
  for (const char* texto : {"A5", "A6"}) {
    SCOPED_TRACE(texto);
    const qxtest::CeldaLeida c = l->Celda(QLatin1String(texto));
    EXPECT_TRUE(c.texto);
    EXPECT_TRUE(c.formula.isEmpty()) << c.formula.toStdString();
    EXPECT_TRUE(c.valor.startsWith(QLatin1Char('=')));
  }
  EXPECT_EQ(l->Celda(QStringLiteral("A8")).formula, QStringLiteral("SUM(A7:A7)"));
}

}  // namespace
