// The spreadsheet exports, read back from the written files: the list export of a lookup list
// (moved and hidden columns, amounts, dates, marked rows) and the recordset export on both
// engines (titles, formats, shading, the SUM total, a cancel, a file name).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <memory>
#include <optional>

#include "controls/ModExportarExcel.h"
#include "controls/widgets/ExportarListView.h"
#include "data/Cartel.h"
#include "data/ServiciosDatos.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/ListView.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/LibroLeido.h"
#include "support/Puesto.h"
#include "support/XdgOpenSustituto.h"

namespace {

using qxtest::LibroLeido;

// Runs the two spreadsheet exports and reads the written workbooks back through LibroLeido. The
// base fixture installs an opener that only records, so a shown export leaves its path there and
// Abierto turns that path into a readable workbook; exports to a given name are read from that
// name instead. The derived fixture adds a temporary database per engine, opened as the session's
// main connection before the query runs. Failure tests queue the operator's answer first, run the
// export, then look at the messages and at what is left on disk.
constexpr double kSerial15Mar2024 = 45366;
// The margin the file adds to a column's width in characters (5 pixels of a 7-pixel character,
// in 256ths).
constexpr double kMargen = 182.0 / 256.0;

// A notice that answers "cancelled" from its n-th update on.
class CartelQueCancela final : public data::Cartel {
 public:
  // A desde of 0 or less never cancels. inicios is borrowed, so the counter must outlive the
  // notice.
  explicit CartelQueCancela(int desde, int* inicios) : desde_(desde), inicios_(inicios) {}
  void CartelInicio(const QString&, bool) override { ++*inicios_; }
  void CartelMostrar(bool& Cancelado, const std::optional<QString>&, const std::optional<QString>&,
                     const std::optional<QString>&) override {
    // The left side of the && also guards the count: with desde_ 3 the first two updates answer
    // false and the third and later ones true, while with 0 vistas_ is not even advanced.
    Cancelado = desde_ > 0 && ++vistas_ >= desde_;
  }
  void CartelCerrar() override {}
  void SetSiempre_Visible(bool) override {}

 private:
  int desde_;
  // Points at a counter of the test, because the notice is handed over as a unique_ptr and the
  // test keeps no way to ask it afterwards.
  int* inicios_;
  int vistas_ = 0;
};

// Common ground of both exports: a recording opener and a clean export state for each test. The
// list tests use it directly, with no database.
class Exportacion : public ::testing::Test {
 protected:
  void SetUp() override {
    // Shared with the services, so the test can still read opened and set answer after the opener
    // is installed.
    abridor = std::make_shared<shell::RecordingOpener>();
    shell::Services::Actual().SetOpener(abridor);
    // The export state outlives a single test, so it is cleared on the way in as well as on the
    // way out; a test that reads ultimoArchivo must not see an earlier path.
    ModExportarExcel::Estado::Actual().Reset();
  }
  void TearDown() override { ModExportarExcel::Estado::Actual().Reset(); }

  // Expects exactly one workbook opened since SetUp. It returns a value, where gtest's ASSERT
  // macros cannot be used, so a failure is recorded with EXPECT and an empty workbook is returned;
  // the caller's cell checks then fail instead of the program crashing on a missing element.
  LibroLeido Abierto() {
    EXPECT_EQ(abridor->opened.size(), 1u);
    if (abridor->opened.empty()) return {};
    const QString ruta = abridor->opened.back().toLocalFile();
    EXPECT_TRUE(ruta.startsWith(ModExportarExcel::CarpetaExportaciones())) << ruta.toStdString();
    auto l = LibroLeido::Abrir(ruta);
    EXPECT_TRUE(l.has_value());
    return l.value_or(LibroLeido());
  }

  qxtest::Puesto puesto;
  std::shared_ptr<shell::RecordingOpener> abridor;
};

// The lookup list: code, description, a hidden column, price, date; the description dragged to
// the end.
void ArmaLista(ui::ListView& l) {
  // Widths are given in the list's own units; the widths checked in the workbook come from the
  // texts, not from these.
  l.AgregaColumna(QStringLiteral("Código"), 1200);
  l.AgregaColumna(QStringLiteral("Descripción"), 3000);
  l.AgregaColumna(QStringLiteral("Oculta"), 0);
  l.AgregaColumna(QStringLiteral("Precio"), 1000);
  l.AgregaColumna(QStringLiteral("Fecha"), 1100);
  // FijaAnchoColumna counts columns from 1, so 3 is "Oculta"; moveSection below is Qt's and counts
  // from 0, so 1 is "Descripción" going to the last place. The display order becomes Código,
  // Oculta, Precio, Fecha, Descripción, which the export maps to A to E.
  l.FijaAnchoColumna(3, 0);
  l.header()->moveSection(1, 4);
  // Each row tries another spelling: a code with blanks around it, an amount with a decimal comma,
  // a negative and a zero, and dates with two-digit parts, with one-digit parts and with the year
  // first.
  const char* filas[][5] = {{"  A1 ", "Tornillo", "x", "1234,50", "15/03/2024"},
                            {"B2", "Tuerca", "y", "-5", "5/3/2024"},
                            {"C3", "Arandela 10", "z", "0", "2024/03/15"}};
  for (const auto& f : filas) {
    const int r = l.AgregaFila(QString::fromUtf8(f[0]));
    // Starts at 1 because item 0, the code, is the text the row was added with.
    for (int k = 1; k < 5; ++k) l.FijaSubItem(r, k, QString::fromUtf8(f[k]));
  }
}

TEST_F(Exportacion, ListaConColumnaMovidaYOculta) {
  ui::ListView lista;
  ArmaLista(lista);
  // The first flag goes with the landscape page checked below, the second with exporting marked
  // rows only; the next test passes them the other way round.
  ModExportarExcel::ExportarGrillaExcel(lista, true, false, -1, -1, -1);
  const LibroLeido l = Abierto();
  EXPECT_EQ(l.CantidadHojas(), 2);
  EXPECT_TRUE(l.Horizontal());

  // Titles at the display positions: the hidden column's place (2) stays an empty title.
  const std::pair<const char*, const char*> titulos[] = {
      {"A1", "Código"}, {"B1", ""}, {"C1", "Precio"}, {"D1", "Fecha"}, {"E1", "Descripción"}};
  for (const auto& [ref, texto] : titulos) {
    SCOPED_TRACE(ref);
    const auto c = l.Celda(QString::fromLatin1(ref));
    EXPECT_EQ(c.valor, QString::fromUtf8(texto));
    EXPECT_EQ(c.relleno, QStringLiteral("0000FF"));
    EXPECT_TRUE(c.bordes);
    EXPECT_TRUE(c.negrita);
    EXPECT_EQ(c.colorFuente, QStringLiteral("FFFFFF"));
  }
  // Five columns in the list give five titles: the hidden one keeps its place and adds none at the
  // end.
  EXPECT_FALSE(l.Existe(QStringLiteral("F1")));
  // Column B is still there but has no width, so the hidden column stays out of sight without
  // shifting the ones after it.
  EXPECT_EQ(l.Ancho(2), 0.0);

  // Row 2 stays empty; items from row 3.
  for (const char* ref : {"A2", "B2", "C2", "D2", "E2"}) EXPECT_FALSE(l.Existe(QString::fromLatin1(ref))) << ref;
  // The item was "  A1 ": the blanks around it are not exported.
  EXPECT_EQ(l.Celda(QStringLiteral("A3")).valor, QStringLiteral("A1"));
  EXPECT_EQ(l.Celda(QStringLiteral("E3")).valor, QStringLiteral("Tornillo"));
  const auto precio = l.Celda(QStringLiteral("C3"));
  // "1234,50" is stored as the number 1234.5, not as text, so the sheet can calculate with it; the
  // comma was read as the decimal sign.
  EXPECT_FALSE(precio.texto);
  EXPECT_DOUBLE_EQ(precio.valor.toDouble(), 1234.5);
  EXPECT_EQ(precio.formato, QStringLiteral("#,##0.00"));
  const auto fecha = l.Celda(QStringLiteral("D3"));
  // Dates are stored as a day number plus a format. In that count 1 is 01/01/1900 and 15/03/2024
  // is 45366.
  EXPECT_FALSE(fecha.texto);
  EXPECT_DOUBLE_EQ(fecha.valor.toDouble(), kSerial15Mar2024);
  EXPECT_EQ(fecha.formato, QStringLiteral("dd/mm/yyyy"));
  // -5 and 0 get no amount format; 5/3/2024 is written as it stands.
  EXPECT_EQ(l.Celda(QStringLiteral("C4")).formato, QStringLiteral("General"));
  EXPECT_EQ(l.Celda(QStringLiteral("C5")).formato, QStringLiteral("General"));
  EXPECT_EQ(l.Celda(QStringLiteral("C5")).valor, QStringLiteral("0"));
  // Only the spelling differs from the other two rows: one-digit day and month keep the cell a
  // text, whereas "2024/03/15" in D5 becomes the same number as "15/03/2024".
  EXPECT_TRUE(l.Celda(QStringLiteral("D4")).texto);
  EXPECT_EQ(l.Celda(QStringLiteral("D4")).valor, QStringLiteral("5/3/2024"));
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("D5")).valor.toDouble(), kSerial15Mar2024);
  // A date cell fits the columns to their texts: the date column is as wide as "15/03/2024" (the
  // file holds the width with the cell's margin, under one character more).
  ASSERT_TRUE(l.Ancho(4).has_value());
  // Ten characters of "15/03/2024" plus one give 11, and the margin of 182/256 makes the stored
  // width about 11.71.
  EXPECT_NEAR(*l.Ancho(4), 11.0 + kMargen, 0.01);
  // The title and the item "Arandela 10" both have 11 characters, so the widest text gives 12 plus
  // the margin.
  EXPECT_NEAR(*l.Ancho(5), QStringLiteral("Descripción").size() + 1.0 + kMargen, 0.01);
}

TEST_F(Exportacion, SoloLasFilasMarcadasSinHuecos) {
  ui::ListView lista;
  lista.FijaCheckboxes(true);
  ArmaLista(lista);
  // Rows are counted from 1 too: 3 is the row whose code is "C3".
  lista.Marcar(3, true);
  ModExportarExcel::ExportarGrillaExcel(lista, false, true, -1, -1, -1);
  const LibroLeido l = Abierto();
  EXPECT_FALSE(l.Horizontal());
  // The third row of the list lands on sheet row 3, the first one for items. Were the unmarked
  // rows given empty lines, it would be on row 5.
  EXPECT_EQ(l.Celda(QStringLiteral("A3")).valor, QStringLiteral("C3"));
  EXPECT_EQ(l.Celda(QStringLiteral("E3")).valor, QStringLiteral("Arandela 10"));
  EXPECT_FALSE(l.Existe(QStringLiteral("A4")));
}

TEST_F(Exportacion, ColumnaDeFechasAntesDeLosDatos) {
  ui::ListView lista;
  lista.AgregaColumna(QStringLiteral("Código"), 1200);
  lista.AgregaColumna(QStringLiteral("Alta"), 1200);
  lista.FijaSubItem(lista.AgregaFila(QStringLiteral("X")), 1, QStringLiteral("2024/03/15"));
  // The 2 names the second column, counted from 1, which is "Alta" and becomes B in the sheet.
  ModExportarExcel::ExportarGrillaExcel(lista, false, false, 2, -1, -1);
  const LibroLeido l = Abierto();
  EXPECT_EQ(l.Celda(QStringLiteral("B3")).formato, QStringLiteral("dd/mm/yyyy"));
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("B3")).valor.toDouble(), kSerial15Mar2024);
}

TEST(LetraColumnaExcel, LetrasHastaAZ) {
  // The index counts from 0: 25 is the last single letter, 26 starts again at AA, and 51 is the
  // last one supported. 52 gives an empty text rather than BA, so callers cannot place a column
  // beyond AZ with it.
  const std::pair<int, const char*> casos[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, ""}};
  for (const auto& [i, letra] : casos)
    EXPECT_EQ(ModExportarExcel::LetraColumnaExcel(static_cast<std::int16_t>(i)), QString::fromLatin1(letra)) << i;
}

// A query of every kind of field the export tells apart: texts that read as amounts, numbers,
// dates, times or month names, and plain ones (long, accented, starting with "=", blank, empty);
// amounts, whole numbers and floating ones, zero and null; dates with and without a time, before
// 1900's leap day and far ahead; the date field FhUltimoCosto; and the ID left out.
const QString kFilasMixtas[] = {
    QStringLiteral("(1, 'A-1', 12.5, 3, 2.5, '15/03/2024', '15/03/2024 10:30:45')"),
    QStringLiteral("(2, '  12,50 ', 0, 0, 0, '15/03/2024 10:30:45', '15/03/2024')"),
    QStringLiteral("(3, '15/03/2024', NULL, NULL, NULL, NULL, NULL)"),
    QStringLiteral("(4, '10:30:15', -3.25, -7, 0.00001, '01/01/1900', '16/03/2024 00:00:00')"),
    QStringLiteral("(5, 'marzo 2024', 1234567.89, 100000, 1234.5, '31/12/2099 23:59:59', '01/02/2024 08:00:00')"),
    QStringLiteral("(6, 'Descripción larga del artículo', 0.01, 1, -0.5, '29/02/2024', NULL)"),
    QStringLiteral("(7, '0', NULL, 12, 3, '01/03/1900 12:00:00', '15/03/2024')"),
    QStringLiteral("(8, '1.234,5', 99.99, NULL, NULL, '15/03/2024 00:00:01', NULL)"),
    QStringLiteral("(9, '5/3/2024', 1000, 2, 1, '02/01/2024', NULL)"),
    QStringLiteral("(10, '2024/03/15', 1, 3, 2, '03/01/2024', NULL)"),
    QStringLiteral("(11, NULL, 2, 4, 3, '04/01/2024', NULL)"),
    QStringLiteral("(12, '', 3, 5, 4, '05/01/2024', NULL)"),
    QStringLiteral("(13, '=SUMA(1)', 4, 6, 5, '06/01/2024', NULL)"),
    QStringLiteral("(14, '-5', 5, 7, 6, '07/01/2024', NULL)"),
    QStringLiteral("(15, '15-03-2024 08:00', 6, 8, 7, '08/01/2024', NULL)"),
    QStringLiteral("(16, '10 am', 7, 9, 8, '09/01/2024', NULL)"),
    QStringLiteral("(17, 'ene-24', 8, 10, 9, '10/01/2024', NULL)"),
    QStringLiteral("(18, '   ', 9, 11, 10, '11/01/2024', NULL)"),
    QStringLiteral("(19, 'Tornillo 3/8', 10, 12, 11, '12/01/2024', NULL)"),
    QStringLiteral("(20, '$ 1.500', 11, 13, 12, '13/01/2024', NULL)"),
};

// Adds the engine as a parameter. WithParamInterface is used because Exportacion already derives
// from testing::Test; TestWithParam would bring in a second copy of that base.
class ExportacionRecordset : public Exportacion, public ::testing::WithParamInterface<qxtest::Motor> {
 protected:
  void SetUp() override {
    // The opener and the export state must be ready as well; overriding SetUp would otherwise
    // leave abridor null.
    Exportacion::SetUp();
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables")};
    // The statements run in list order, so each table is created ahead of its rows. The second row
    // has a zero amount on purpose, and the dates are written day first.
    d.filas = {QStringLiteral("CREATE TABLE EXP_PRUEBA (ID int, Codigo varchar(20), Importe numeric(18,2), Alta datetime)"),
               QStringLiteral("INSERT INTO EXP_PRUEBA VALUES (1, 'A-1', 12.5, '15/03/2024')"),
               QStringLiteral("INSERT INTO EXP_PRUEBA VALUES (2, 'B-2', 0, '15/03/2024')"),
               QStringLiteral("INSERT INTO EXP_PRUEBA VALUES (3, 'C-3', 1000.25, '15/03/2024')"),
               QStringLiteral("CREATE TABLE EXP_MIXTA (ID int, Texto varchar(40), Importe numeric(18,2), Cantidad int, "
                              "Tasa float, Alta datetime, FhUltimoCosto datetime)")};
    // The values are the same for both engines, which lets a single table of expected cells serve
    // the two runs.
    for (const QString& fila : kFilasMixtas) d.filas << QStringLiteral("INSERT INTO EXP_MIXTA VALUES ") + fila;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      // A missing PostgreSQL server skips the test unless the run demands one; any other reason
      // fails it. Both macros return from SetUp, and gtest then does not run the test body, so no
      // test meets a null base.
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    // The SQL text given to Exporta runs on the session's main connection, so that connection has
    // to point at the temporary database before any export.
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    // Only for tests that export to a name. With an empty name the export picks its own file below
    // CarpetaExportaciones.
    archivo = QDir(puesto.CarpetaTEMP()).filePath(QStringLiteral("lista.xlsx"));
  }

  // With preview the workbook is shown through the opener; without it nothing is opened and the
  // file has to be read from nombre. totales lists the fields that get a SUM, and an empty text
  // asks for none.
  void Exporta(const QString& sql, bool preview, const QString& totales, QString nombre = {}) {
    // Local copies keep the caller's constants out of the export's reach. Both titles stay empty,
    // so no lines are placed above the column names: those go to row 1 and the records start at
    // row 2.
    QString s = sql, t, t1;
    ModExportarExcel::ExportarExcelPorRS(s, preview, t, t1, nombre, {}, 0, totales);
  }

  // Null when SetUp skipped or failed. As a member of the derived class it is destroyed before
  // puesto.
  std::unique_ptr<qxtest::BaseTemporal> base;
  QString archivo;
};

TEST_P(ExportacionRecordset, TitulosFormatosSombreadoYTotal) {
  Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), true, QStringLiteral("Importe"));
  const LibroLeido l = Abierto();
  // ID is the first field of the query but is not exported, so Codigo takes column A and the rest
  // move one to the left.
  EXPECT_EQ(l.Celda(QStringLiteral("A1")).valor, QStringLiteral("Codigo"));
  EXPECT_EQ(l.Celda(QStringLiteral("B1")).valor, QStringLiteral("Importe"));
  EXPECT_EQ(l.Celda(QStringLiteral("C1")).valor, QStringLiteral("Alta"));
  // Four fields in the query, three columns in the sheet.
  EXPECT_FALSE(l.Existe(QStringLiteral("D1")));
  EXPECT_EQ(l.Celda(QStringLiteral("A2")).valor, QStringLiteral("A-1"));
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("B2")).valor.toDouble(), 12.5);
  EXPECT_EQ(l.Celda(QStringLiteral("B2")).formato, QStringLiteral("#,##0.00"));
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("B4")).valor.toDouble(), 1000.25);
  // A zero amount is written as its text, without the amount format.
  EXPECT_EQ(l.Celda(QStringLiteral("B3")).formato, QStringLiteral("General"));
  // The time of day is midnight in these rows, so the cell holds the whole day number and the
  // plain date format.
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("C2")).valor.toDouble(), kSerial15Mar2024);
  EXPECT_EQ(l.Celda(QStringLiteral("C2")).formato, QStringLiteral("dd/mm/yyyy"));
  // Odd rows grey, even rows without fill.
  for (const char* ref : {"A2", "B2", "C2", "A4"}) EXPECT_EQ(l.Celda(QString::fromLatin1(ref)).relleno, QString()) << ref;
  for (const char* ref : {"A3", "B3", "C3"}) EXPECT_EQ(l.Celda(QString::fromLatin1(ref)).relleno, QStringLiteral("C0C0C0")) << ref;
  const auto total = l.Celda(QStringLiteral("B5"));
  // Three records fill rows 2 to 4, so the total stands on row 5, directly under the last one, and
  // its range leaves the title out.
  EXPECT_EQ(total.formula, QStringLiteral("SUM(B2:B4)"));
  EXPECT_TRUE(total.negrita);
  // Columns that were not named in totales get no cell at all on the total row.
  EXPECT_FALSE(l.Existe(QStringLiteral("A5")));
}

TEST_P(ExportacionRecordset, CanceladaConservaLasFilasEscritas) {
  int inicios = 0;
  // The notice is built on demand and starts cancelling at its third update. The lambda holds
  // inicios by reference, so the counter must be alive whenever the notice is started.
  data::ServiciosDatos::Actual().fabricaCartel = [&] { return std::make_unique<CartelQueCancela>(3, &inicios); };
  // Comes after the factory is set: the session lets go of the notice it may hold, so that the
  // next one asked for is built by the new factory.
  ModGlobal::Estado().LiberaCartelProceso();
  Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), false, QStringLiteral("Importe"),
          archivo);
  // Shows that the replaced notice was really the one used, and that it was started a single time.
  EXPECT_EQ(inicios, 1);
  EXPECT_TRUE(abridor->opened.empty());
  const auto l = LibroLeido::Abrir(archivo);
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(l->Celda(QStringLiteral("A2")).valor, QStringLiteral("A-1"));
  // The record written before the cancel keeps its date format, so what is left is a proper sheet
  // and not bare values.
  EXPECT_EQ(l->Celda(QStringLiteral("C2")).formato, QStringLiteral("dd/mm/yyyy"));
  // The cancel arrives between records: the first is complete on row 2 and the second has left
  // nothing on row 3.
  EXPECT_FALSE(l->Existe(QStringLiteral("A3")));
  // A total of "Importe" was asked for, but a cancelled export writes no SUM, which would pass a
  // partial sum off as the whole.
  for (const auto& c : l->Celdas()) EXPECT_TRUE(c.formula.isEmpty());
}

TEST_P(ExportacionRecordset, SinFilasNoHayLibroYElArchivoViejoSeBorra) {
  QFile viejo(archivo);
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  // Not a workbook at all, so the file could not be mistaken for something this export wrote.
  viejo.write("viejo");
  viejo.close();
  Exporta(QStringLiteral("SELECT ID, Codigo FROM EXP_PRUEBA WHERE ID = 99"), false, QString(), archivo);
  // With no records there is nothing to save, yet the earlier file must go: left in place, it
  // would look like the answer to this query.
  EXPECT_FALSE(QFile::exists(archivo));
  EXPECT_TRUE(abridor->opened.empty());
}

// A folder that refuses the file: read-only, missing, or the export folder itself unusable. The
// operator is told that the workbook was not saved, where and why; no file is left under the
// name, nothing is opened, and an earlier file of that name stays as it was.
TEST_P(ExportacionRecordset, AFolderThatRefusesTheFileIsToldAndLeavesNoFile) {
  // Root writes into read-only folders: that case only runs for another user; a missing folder
  // and a file in the folder's place refuse anyone.
  const bool root = ::geteuid() == 0;
  QTemporaryDir raiz;
  const QString soloLectura = raiz.filePath(QStringLiteral("solo_lectura"));
  ASSERT_TRUE(QDir().mkpath(soloLectura));
  QFile viejo(soloLectura + QStringLiteral("/lista.xlsx"));
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("viejo");
  viejo.close();
  // Read and enter only. The earlier file has to be written before this, since nothing can be
  // created in the folder afterwards.
  ASSERT_TRUE(QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  // An ordinary file used below as if it were a folder, which makes the path unusable for every
  // user, root included.
  QFile tapon(raiz.filePath(QStringLiteral("es_un_archivo")));
  ASSERT_TRUE(tapon.open(QIODevice::WriteOnly));
  tapon.close();
  const struct {
    const char* nombre;
    QString ruta;
    const char* motivo;
    bool tambienRoot;
  } casos[] = {
      {"read-only folder", soloLectura + QStringLiteral("/lista.xlsx"), "no hay permiso para escribir en la carpeta", false},
      {"missing folder", raiz.filePath(QStringLiteral("no_esta/lista.xlsx")), "no existe", true},
      {"a file in the folder's place", tapon.fileName() + QStringLiteral("/lista.xlsx"), "no es una carpeta", true},
  };
  for (const auto& c : casos) {
    if (root && !c.tambienRoot) continue;
    SCOPED_TRACE(c.nombre);
    puesto.operador.Limpiar();
    // Queued before the export because the message box comes up, and needs its answer, while
    // Exporta is still running.
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("La planilla no se guardo."));
    Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), false, QString(), c.ruta);
    // All messages are joined, so the checks do not depend on whether the path and the reason come
    // in one box or in several.
    const QString dicho = puesto.operador.Mensajes().join(QLatin1Char(' '));
    EXPECT_TRUE(dicho.contains(QStringLiteral("La planilla no se guardo."))) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(c.ruta)) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(QLatin1String(c.motivo))) << dicho.toStdString();
    // The workbook's name plus ".guardando" must not be left beside it either, or a failed export
    // would litter the folder.
    EXPECT_FALSE(QFile::exists(c.ruta + QStringLiteral(".guardando")));
    EXPECT_TRUE(abridor->opened.empty());
  }
  // Write permission is given back so that QTemporaryDir can delete the folder's contents when
  // raiz goes out of scope.
  QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
  EXPECT_EQ(viejo.readAll(), QByteArray("viejo")) << "an earlier file of that name stays as it was";
  viejo.close();

  // Shown: the export folder cannot be made (a file stands in its place).
  const QString carpeta = ModExportarExcel::CarpetaExportaciones();
  // The folder's path ends in a slash. It is cut off because a file is to be created under that
  // very name, and a path with a final slash means a folder.
  const QString sinBarra = carpeta.left(carpeta.size() - 1);
  // The whole export folder goes, with the workbooks of earlier exports, to make room for the file
  // of the same name.
  ASSERT_TRUE(QDir(sinBarra).removeRecursively());
  QFile enSuLugar(sinBarra);
  ASSERT_TRUE(enSuLugar.open(QIODevice::WriteOnly));
  enSuLugar.close();
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("La planilla no se guardo."));
  Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), true, QString());
  // Removed right after the export and ahead of the checks, so the next export that needs the
  // folder can create it again.
  QFile::remove(sinBarra);
  const QString dicho = puesto.operador.Mensajes().join(QLatin1Char(' '));
  EXPECT_TRUE(dicho.contains(QStringLiteral("La planilla no se guardo."))) << dicho.toStdString();
  EXPECT_TRUE(dicho.contains(sinBarra)) << dicho.toStdString();
  EXPECT_TRUE(abridor->opened.empty()) << "nothing opened";
}

// A disk that is full (a tmpfs of 64 kB filled beforehand), as the destination's folder or as the
// temporary folder the workbook is put together in, with or without an earlier file of the name:
// the export is told with the path, the folder that was full and the reason; the earlier file
// stays as it was (else no file is left under the name, not even an empty one); nothing else is
// left on the disk, and nothing is opened. Mounting needs root: another user skips the case.
TEST_P(ExportacionRecordset, AFullDiskIsToldAndLeavesNoFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "a tmpfs of its own needs root";
  const struct {
    const char* nombre;
    bool temporalLleno;  // the temporary folder is the full disk, the destination another folder
    bool anterior;       // an earlier file of the name
  } casos[] = {
      {"the destination full", false, false},
      {"the destination full, over an earlier file", false, true},
      {"the temporary folder full, over an earlier file", true, true},
  };
  const QByteArray tmpdir = qgetenv("TMPDIR");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new folder and a new disk for each case, so no case starts with the files of the one
    // before.
    QTemporaryDir raiz;
    const QString disco = raiz.filePath(QStringLiteral("lleno"));
    ASSERT_TRUE(QDir().mkpath(disco));
    ASSERT_EQ(QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                         QStringLiteral("size=64k"), QStringLiteral("tmpfs"), disco}),
              0);
    // Undoes the mount by destructor, so it also happens when an ASSERT returns early. It is
    // declared after the mount succeeded, so there is something to unmount, and after raiz, so it
    // runs first: the folder must be unmounted by the time QTemporaryDir deletes it.
    struct Desmonta {
      QString carpeta;
      QByteArray tmpdir;
      // Lazily: the spreadsheet library keeps the file it could not finish open.
      ~Desmonta() {
        // TMPDIR goes back first, so it does not go on naming a folder whose disk is about to be
        // taken away.
        qputenv("TMPDIR", tmpdir);
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), carpeta});
      }
    } desmonta{disco, tmpdir};
    // raiz lies on another disk than lleno. When the temporary folder is the full one, the
    // destination therefore still has room, and the failure can only come from putting the
    // workbook together.
    const QString ruta = (c.temporalLleno ? raiz.path() : disco) + QStringLiteral("/clientes.xlsx");
    if (c.anterior) {
      // Scoped to this block: closing the QFile writes its contents out before the disk is filled.
      QFile anterior(ruta);
      ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
      anterior.write("la planilla anterior");
    }
    {
      QFile relleno(disco + QStringLiteral("/relleno"));
      // Unbuffered, so each write meets the disk at once and its result tells whether there was
      // room. With a buffer the writes would seem to succeed and the loop below would miss the
      // moment the disk is full.
      ASSERT_TRUE(relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray bloque(4096, 'x');
      // Ends at the first short or failed write. In 64 kB at most 16 blocks of 4096 bytes fit,
      // fewer when the earlier file already sits on this disk.
      while (relleno.write(bloque) == bloque.size()) {
      }
    }
    // Set only once the disk is full and all the test's own files are made; from here on temporary
    // files of the process go to that disk.
    if (c.temporalLleno) qputenv("TMPDIR", QFile::encodeName(disco));
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("La planilla no se guardo."));
    Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), false, QString(), ruta);
    const QString dicho = puesto.operador.Mensajes().join(QLatin1Char(' '));
    EXPECT_TRUE(dicho.contains(QStringLiteral("La planilla no se guardo."))) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(ruta)) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(QStringLiteral("el disco esta lleno"))) << dicho.toStdString();
    // Compares two booleans, so it works both ways: the temporary folder is named when it was the
    // full one, and is not blamed when the destination was.
    EXPECT_EQ(dicho.contains(QStringLiteral("la carpeta temporal ") + disco), c.temporalLleno) << dicho.toStdString();
    if (c.anterior) {
      QFile anterior(ruta);
      ASSERT_TRUE(anterior.open(QIODevice::ReadOnly));
      EXPECT_EQ(anterior.readAll(), QByteArray("la planilla anterior")) << "the earlier file stays as it was";
    } else {
      EXPECT_FALSE(QFile::exists(ruta)) << "no file under the name";
    }
    // The earlier file is on this disk only when the destination is. In the third case it lies
    // directly in raiz, so the filler is all that may be found here.
    const QStringList quedan = c.anterior && !c.temporalLleno
                                   ? QStringList{QStringLiteral("clientes.xlsx"), QStringLiteral("relleno")}
                                   : QStringList{QStringLiteral("relleno")};
    // Sorted by name so that the listing can be compared as one text, with "clientes.xlsx" ahead
    // of "relleno".
    EXPECT_EQ(QDir(disco).entryList(QDir::Files, QDir::Name).join(u' ').toStdString(), quedan.join(u' ').toStdString())
        << "nothing else left";
    EXPECT_FALSE(QFile::exists(ruta + QStringLiteral(".guardando")));
    EXPECT_TRUE(abridor->opened.empty());
  }
}

// Nothing on the workstation opens an .xlsx file (the desktop's opener answers so, or xdg-open is
// there and fails: a stand-in first on the PATH that exits 3, as xdg-utils does where no program
// takes the type): the workbook is saved all the same, and the operator is told where it is.
TEST_P(ExportacionRecordset, WhereNothingOpensTheWorkbookTheOperatorIsToldWhereItIs) {
  // The refusing recorder has to come first: the second round replaces it in the services, and
  // abridor is not asked again.
  for (const bool xdgOpen : {false, true}) {
    SCOPED_TRACE(xdgOpen ? "xdg-open exits 3" : "the opener refuses");
    std::optional<qxtest::XdgOpenSustituto> sustituto;
    if (xdgOpen) {
      sustituto.emplace(QStringLiteral("echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3"));
      shell::Services::Actual().SetOpener(std::make_shared<shell::DesktopOpener>());
    } else {
      // The recorder still notes the file it was asked to open but reports failure, which is why
      // opened is expected to hold one entry below.
      abridor->answer = false;
    }
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("La planilla se guardo en "));
    Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), true, QString());
    // The name was left empty, so the export chose the path itself; its state is where the test
    // learns which file to look for.
    const QString ruta = ModExportarExcel::Estado::Actual().ultimoArchivo;
    ASSERT_TRUE(ruta.startsWith(ModExportarExcel::CarpetaExportaciones())) << ruta.toStdString();
    EXPECT_TRUE(QFile::exists(ruta));
    if (xdgOpen) {
      EXPECT_EQ(sustituto->Argumentos(), (QStringList{QStringLiteral("1"), ruta})) << "the opener was given the workbook";
    } else {
      ASSERT_EQ(abridor->opened.size(), 1u);
      EXPECT_EQ(abridor->opened.back().toLocalFile(), ruta);
    }
    const QString dicho = puesto.operador.Mensajes().join(QLatin1Char(' '));
    EXPECT_TRUE(dicho.contains(QStringLiteral("La planilla se guardo en ") + ruta)) << dicho.toStdString();
    // The queued answer was used up, so the message box was really shown.
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
  }
}

// The workbook of the mixed query, cell by cell: every value as the file stores it (a number's
// digits, a text, a formula), its number format, fill and font, on both engines; no other cell;
// the column widths fitted to the widest shown text.
TEST_P(ExportacionRecordset, ConsultaMixtaCeldaPorCelda) {
  // The order by ID fixes the rows: with two title lines and the column names on row 3, the record
  // with ID n stands on sheet row n + 3, from A-1 on row 4 to "$ 1.500" on row 23.
  QString sql = QStringLiteral("SELECT ID, Texto, Importe, Cantidad, Tasa, Alta, FhUltimoCosto FROM EXP_MIXTA ORDER BY ID");
  QString titulo = QStringLiteral("Listado mixto"), subtitulo = QStringLiteral("Todas las clases"), nombre = archivo;
  // Naming three fields gives three totals on row 24, one under each of columns B, C and D.
  ModExportarExcel::ExportarExcelPorRS(sql, false, titulo, subtitulo, nombre, {}, 0, QStringLiteral("Importe,Cantidad,Tasa"));
  const auto l = LibroLeido::Abrir(archivo);
  ASSERT_TRUE(l.has_value());
  // One line per expected cell. Record 3 is the one to look at for nulls: its empty cells are
  // present, each with a format.
  const struct {
    const char* ref;
    // Compared as text, digit for digit, so 99.99 must read 99.98999999999999 and 0.00001 must
    // read 1E-05. A date with a time keeps just the time: 10:30:45 is 37845 of 86400 seconds, or
    // 0.4380208333333334. FhUltimoCosto does the reverse and keeps the day, 45366 for the same
    // moment.
    const char* valor;
    // True for cells stored as text. Tasa shows both kinds: 2.5 is the text "2,5" while 0 is a
    // number. Empty cells count as not text.
    bool texto;
    // Only the totals have one. Their valor of 0 is the result stored beside the formula, not the
    // sum of the column.
    const char* formula;
    // Follows the value as well as the field: an amount of 0 is General, while a null amount keeps
    // "#,##0.00". Texts that read as dates turn into dates: "marzo 2024" is 45352, the first of
    // March, and "ene-24" is 45315, 24 January 2024.
    const char* formato;
    // Empty means no fill. With the records starting on row 4, the first is plain and the second,
    // on row 5, is grey.
    const char* relleno;
    bool negrita;
    // 16 for the title lines, 11 for everything else, totals included.
    double tamano;
    const char* colorFuente;
    // Only the column names of row 3 have borders.
    bool bordes;
  } celdas[] = {
      {"B1", "Listado mixto", true, "", "General", "", true, 16, "FF0000", false},
      {"F1", "15/01", true, "", "General", "", true, 16, "FF0000", false},
      {"A2", "Todas las clases", true, "", "General", "", true, 16, "FF0000", false},
      {"A3", "Texto", true, "", "General", "0000FF", true, 11, "FFFFFF", true},
      {"B3", "Importe", true, "", "General", "0000FF", true, 11, "FFFFFF", true},
      {"C3", "Cantidad", true, "", "General", "0000FF", true, 11, "FFFFFF", true},
      {"D3", "Tasa", true, "", "General", "0000FF", true, 11, "FFFFFF", true},
      {"E3", "Alta", true, "", "General", "0000FF", true, 11, "FFFFFF", true},
      {"F3", "FhUltimoCosto", true, "", "General", "0000FF", true, 11, "FFFFFF", true},
      {"A4", "A-1", true, "", "General", "", false, 11, "", false},
      {"B4", "12.5", false, "", "#,##0.00", "", false, 11, "", false},
      {"C4", "3", false, "", "General", "", false, 11, "", false},
      {"D4", "2,5", true, "", "@", "", false, 11, "", false},
      {"E4", "45366", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"F4", "45366", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"A5", "  12,50 ", true, "", "@", "C0C0C0", false, 11, "", false},
      {"B5", "0", false, "", "General", "C0C0C0", false, 11, "", false},
      {"C5", "0", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D5", "0", false, "", "General", "C0C0C0", false, 11, "", false},
      {"E5", "0.4380208333333334", false, "", "hh:mm:ss", "C0C0C0", false, 11, "", false},
      {"F5", "45366", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"A6", "45366", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"B6", "", false, "", "#,##0.00", "", false, 11, "", false},
      {"C6", "", false, "", "General", "", false, 11, "", false},
      {"D6", "", false, "", "@", "", false, 11, "", false},
      {"E6", "", false, "", "@", "", false, 11, "", false},
      {"F6", "", false, "", "@", "", false, 11, "", false},
      {"A7", "0.4376736111111111", false, "", "hh:mm:ss", "C0C0C0", false, 11, "", false},
      {"B7", "-3.25", false, "", "#,##0.00", "C0C0C0", false, 11, "", false},
      {"C7", "-7", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D7", "1E-05", false, "", "General", "C0C0C0", false, 11, "", false},
      {"E7", "1", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"F7", "45367", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"A8", "45352", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"B8", "1234567.89", false, "", "#,##0.00", "", false, 11, "", false},
      {"C8", "100000", false, "", "General", "", false, 11, "", false},
      {"D8", "1.234,5", true, "", "@", "", false, 11, "", false},
      {"E8", "0.999988425925926", false, "", "hh:mm:ss", "", false, 11, "", false},
      {"F8", "45323", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"A9", "Descripción larga del artículo", true, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"B9", "0.01", false, "", "#,##0.00", "C0C0C0", false, 11, "", false},
      {"C9", "1", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D9", "-0,5", true, "", "@", "C0C0C0", false, 11, "", false},
      {"E9", "45351", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"F9", "", false, "", "@", "C0C0C0", false, 11, "", false},
      {"A10", "0", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"B10", "", false, "", "#,##0.00", "", false, 11, "", false},
      {"C10", "12", false, "", "General", "", false, 11, "", false},
      {"D10", "3", true, "", "@", "", false, 11, "", false},
      {"E10", "0.5", false, "", "hh:mm:ss", "", false, 11, "", false},
      {"F10", "45366", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"A11", "1.234,5", true, "", "@", "C0C0C0", false, 11, "", false},
      {"B11", "99.98999999999999", false, "", "#,##0.00", "C0C0C0", false, 11, "", false},
      {"C11", "", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D11", "", false, "", "@", "C0C0C0", false, 11, "", false},
      {"E11", "1.157407407407407E-05", false, "", "hh:mm:ss", "C0C0C0", false, 11, "", false},
      {"F11", "", false, "", "@", "C0C0C0", false, 11, "", false},
      {"A12", "45356", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"B12", "1000", false, "", "#,##0.00", "", false, 11, "", false},
      {"C12", "2", false, "", "General", "", false, 11, "", false},
      {"D12", "1", true, "", "@", "", false, 11, "", false},
      {"E12", "45293", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"F12", "", false, "", "@", "", false, 11, "", false},
      {"A13", "45366", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"B13", "1", false, "", "#,##0.00", "C0C0C0", false, 11, "", false},
      {"C13", "3", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D13", "2", true, "", "@", "C0C0C0", false, 11, "", false},
      {"E13", "45294", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"F13", "", false, "", "@", "C0C0C0", false, 11, "", false},
      {"A14", "", false, "", "@", "", false, 11, "", false},
      {"B14", "2", false, "", "#,##0.00", "", false, 11, "", false},
      {"C14", "4", false, "", "General", "", false, 11, "", false},
      {"D14", "3", true, "", "@", "", false, 11, "", false},
      {"E14", "45295", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"F14", "", false, "", "@", "", false, 11, "", false},
      {"A15", "", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"B15", "3", false, "", "#,##0.00", "C0C0C0", false, 11, "", false},
      {"C15", "5", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D15", "4", true, "", "@", "C0C0C0", false, 11, "", false},
      {"E15", "45296", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"F15", "", false, "", "@", "C0C0C0", false, 11, "", false},
      {"A16", "=SUMA(1)", true, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"B16", "4", false, "", "#,##0.00", "", false, 11, "", false},
      {"C16", "6", false, "", "General", "", false, 11, "", false},
      {"D16", "5", true, "", "@", "", false, 11, "", false},
      {"E16", "45297", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"F16", "", false, "", "@", "", false, 11, "", false},
      {"A17", "-5", true, "", "@", "C0C0C0", false, 11, "", false},
      {"B17", "5", false, "", "#,##0.00", "C0C0C0", false, 11, "", false},
      {"C17", "7", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D17", "6", true, "", "@", "C0C0C0", false, 11, "", false},
      {"E17", "45298", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"F17", "", false, "", "@", "C0C0C0", false, 11, "", false},
      {"A18", "0.3333333333333333", false, "", "hh:mm:ss", "", false, 11, "", false},
      {"B18", "6", false, "", "#,##0.00", "", false, 11, "", false},
      {"C18", "8", false, "", "General", "", false, 11, "", false},
      {"D18", "7", true, "", "@", "", false, 11, "", false},
      {"E18", "45299", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"F18", "", false, "", "@", "", false, 11, "", false},
      {"A19", "0", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"B19", "7", false, "", "#,##0.00", "C0C0C0", false, 11, "", false},
      {"C19", "9", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D19", "8", true, "", "@", "C0C0C0", false, 11, "", false},
      {"E19", "45300", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"F19", "", false, "", "@", "C0C0C0", false, 11, "", false},
      {"A20", "45315", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"B20", "8", false, "", "#,##0.00", "", false, 11, "", false},
      {"C20", "10", false, "", "General", "", false, 11, "", false},
      {"D20", "9", true, "", "@", "", false, 11, "", false},
      {"E20", "45301", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"F20", "", false, "", "@", "", false, 11, "", false},
      {"A21", "", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"B21", "9", false, "", "#,##0.00", "C0C0C0", false, 11, "", false},
      {"C21", "11", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D21", "10", true, "", "@", "C0C0C0", false, 11, "", false},
      {"E21", "45302", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"F21", "", false, "", "@", "C0C0C0", false, 11, "", false},
      {"A22", "Tornillo 3/8", true, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"B22", "10", false, "", "#,##0.00", "", false, 11, "", false},
      {"C22", "12", false, "", "General", "", false, 11, "", false},
      {"D22", "11", true, "", "@", "", false, 11, "", false},
      {"E22", "45303", false, "", "dd/mm/yyyy", "", false, 11, "", false},
      {"F22", "", false, "", "@", "", false, 11, "", false},
      {"A23", "$ 1.500", true, "", "@", "C0C0C0", false, 11, "", false},
      {"B23", "11", false, "", "#,##0.00", "C0C0C0", false, 11, "", false},
      {"C23", "13", false, "", "General", "C0C0C0", false, 11, "", false},
      {"D23", "12", true, "", "@", "C0C0C0", false, 11, "", false},
      {"E23", "45304", false, "", "dd/mm/yyyy", "C0C0C0", false, 11, "", false},
      {"F23", "", false, "", "@", "C0C0C0", false, 11, "", false},
      {"B24", "0", false, "SUM(B4:B23)", "General", "", true, 11, "", false},
      {"C24", "0", false, "SUM(C4:C23)", "General", "", true, 11, "", false},
      {"D24", "0", false, "SUM(D4:D23)", "General", "", true, 11, "", false},
  };
  for (const auto& e : celdas) {
    SCOPED_TRACE(e.ref);
    const QString ref = QString::fromLatin1(e.ref);
    // A null is still a cell with format and fill, as A14 is for record 11, so a missing cell is
    // an error and not another form of empty. Stopping here also keeps the comparisons below from
    // running on nothing.
    ASSERT_TRUE(l->Existe(ref));
    const qxtest::CeldaLeida c = l->Celda(ref);
    // F1: the server's date of the title line.
    if (ref != QLatin1String("F1")) {
      EXPECT_EQ(c.valor, QString::fromUtf8(e.valor));
    }
    EXPECT_EQ(c.texto, e.texto);
    EXPECT_EQ(c.formula, QString::fromLatin1(e.formula));
    EXPECT_EQ(c.formato, QString::fromLatin1(e.formato));
    EXPECT_EQ(c.relleno, QString::fromLatin1(e.relleno));
    EXPECT_EQ(c.negrita, e.negrita);
    EXPECT_EQ(c.tamano, e.tamano);
    EXPECT_EQ(c.colorFuente, QString::fromLatin1(e.colorFuente));
    EXPECT_EQ(c.bordes, e.bordes);
  }
  // Every listed cell was found above, so equal counts leave no room for extra ones: 3 for the
  // title lines, 6 column names, 20 records of 6 and 3 totals make 132.
  EXPECT_EQ(l->Celdas().size(), static_cast<int>(std::size(celdas))) << "no other cell";
  EXPECT_EQ(l->Celda(QStringLiteral("F1")).valor, ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM")));
  // Widths: the widest shown text plus one character (and the file's margin); G and H none.
  const double anchos[] = {31, 20, 9, 8, 11, 14};
  // The sheet's columns count from 1 and the array from 0. The last column checked, 6, is F.
  for (int col = 1; col <= 6; ++col) {
    ASSERT_TRUE(l->Ancho(col).has_value()) << col;
    EXPECT_NEAR(*l->Ancho(col), anchos[col - 1] + kMargen, 1e-9) << col;
  }
  EXPECT_FALSE(l->Ancho(7).has_value());
}

// Runs each TEST_P above once per engine in kMotores. The list tests are plain TEST_F cases and
// run once, as they touch no database.
INSTANTIATE_TEST_SUITE_P(Motores, ExportacionRecordset, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
