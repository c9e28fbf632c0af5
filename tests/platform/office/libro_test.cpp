// A workbook written row by row, read back by an independent reader: the cells of each row as set
// (in any column order), texts stored inline and kept as texts, a row already written refused
// while the rows before stay whole, column widths, formats and the orientation set after the
// rows, and the file appearing under its name only when saved, with nothing left in the
// temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/office/Libro.h"
#include "platform/vb/Error.h"
#include "support/LibroLeido.h"

namespace {

QStringList RestosTemporales() {
  return QDir(QDir::tempPath()).entryList({QStringLiteral("qx_libro_*")}, QDir::Files);
}

// The tests' own temporary folder, so that the workbooks other test programs write meanwhile do
// not count as left behind.
class LibroPorFilas : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    antes_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(carpeta_.path()));
    ASSERT_EQ(QDir(QDir::tempPath()).canonicalPath(), QDir(carpeta_.path()).canonicalPath());
  }
  void TearDown() override {
    if (antes_.isNull()) {
      qunsetenv("TMPDIR");
    } else {
      qputenv("TMPDIR", antes_);
    }
  }

 private:
  QTemporaryDir carpeta_;
  QByteArray antes_;
};

TEST_F(LibroPorFilas, RowsWrittenInOrderReadBackWithTheirCellsAndLateColumnSettings) {
  const QStringList antes = RestosTemporales();
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("filas.xlsx"));
  {
    office::Libro libro(2);
    office::Hoja& h = libro.HojaActiva();
    // Within a row the columns may come in any order.
    h.Asigna(1, 3, vb::Variant(QStringLiteral("Precio")));
    h.Asigna(1, 1, vb::Variant(QStringLiteral("Codigo")));
    h.Cells(1, 1).formato.negrita = true;
    h.Asigna(2, 1, vb::Variant(QStringLiteral("=CLIENTE")));
    h.Cells(2, 3).formato.numero = QStringLiteral("#,##0.00");
    h.Asigna(2, 3, vb::Variant(12.5));
    h.Asigna(3, 1, vb::Variant(QStringLiteral("2024/03/15")));
    h.Cells(3, 3).formato.relleno = 15;
    // A row already written is refused; the rows before keep what they hold.
    try {
      h.Asigna(2, 2, vb::Variant(QStringLiteral("tarde")));
      ADD_FAILURE() << "a written row took a cell";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), 1004);
    }
    h.AsignaFormula(4, 3, QStringLiteral("=SUM(C2:C3)"));
    h.FijaFormatoColumna(1, QStringLiteral("dd/mm/yyyy"));
    h.FijaAnchoColumna(2, 30);
    h.AjustaColumnas();
    h.FijaHorizontal(true);
    EXPECT_FALSE(QFile::exists(ruta));
    ASSERT_TRUE(libro.Guardar(ruta));
    QString error;
    EXPECT_FALSE(libro.Guardar(ruta, &error)) << "a workbook is saved once";
  }
  EXPECT_FALSE(QFile::exists(ruta + QStringLiteral(".guardando")));
  EXPECT_EQ(RestosTemporales(), antes);

  const auto l = qxtest::LibroLeido::Abrir(ruta);
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(l->CantidadHojas(), 2);
  EXPECT_TRUE(l->Horizontal());
  const struct {
    const char* celda;
    const char* valor;
    bool texto;
    const char* formato;
  } celdas[] = {
      {"A1", "Codigo", true, "General"},  {"C1", "Precio", true, "General"}, {"A2", "=CLIENTE", true, "General"},
      {"C2", "12.5", false, "#,##0.00"}, {"A3", "45366", false, "dd/mm/yyyy"},
  };
  for (const auto& c : celdas) {
    SCOPED_TRACE(c.celda);
    const qxtest::CeldaLeida x = l->Celda(QLatin1String(c.celda));
    EXPECT_EQ(x.valor, QLatin1String(c.valor));
    EXPECT_EQ(x.texto, c.texto);
    EXPECT_TRUE(x.formula.isEmpty());
    EXPECT_EQ(x.formato, QLatin1String(c.formato));
  }
  EXPECT_TRUE(l->Celda(QStringLiteral("A1")).negrita);
  EXPECT_FALSE(l->Existe(QStringLiteral("B2")));
  EXPECT_EQ(l->Celda(QStringLiteral("C3")).relleno, QStringLiteral("C0C0C0"));
  EXPECT_EQ(l->Celda(QStringLiteral("C4")).formula, QStringLiteral("SUM(C2:C3)"));
  // Widths as the file keeps them: the characters plus the cell's padding.
  ASSERT_TRUE(l->Ancho(2).has_value());
  EXPECT_NEAR(*l->Ancho(2), 30.71, 0.01);
  ASSERT_TRUE(l->Ancho(1).has_value());  // fitted to "15/03/2024", the widest text shown
  EXPECT_NEAR(*l->Ancho(1), 11.71, 0.01);
}

TEST_F(LibroPorFilas, AWorkbookNotSavedLeavesNothingBehind) {
  const QStringList antes = RestosTemporales();
  {
    office::Libro libro;
    for (int f = 1; f <= 100; ++f) libro.HojaActiva().Asigna(f, 1, vb::Variant(f));
  }
  EXPECT_EQ(RestosTemporales(), antes);
}

}  // namespace
