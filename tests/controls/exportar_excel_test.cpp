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
#include <memory>

#include "controls/ModExportarExcel.h"
#include "controls/widgets/ExportarListView.h"
#include "data/Cartel.h"
#include "data/ServiciosDatos.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/ListView.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/LibroLeido.h"
#include "support/Puesto.h"

namespace {

using qxtest::LibroLeido;

constexpr double kSerial15Mar2024 = 45366;
// The margin the file adds to a column's width in characters (5 pixels of a 7-pixel character,
// in 256ths).
constexpr double kMargen = 182.0 / 256.0;

// A notice that answers "cancelled" from its n-th update on.
class CartelQueCancela final : public data::Cartel {
 public:
  explicit CartelQueCancela(int desde, int* inicios) : desde_(desde), inicios_(inicios) {}
  void CartelInicio(const QString&, bool) override { ++*inicios_; }
  void CartelMostrar(bool& Cancelado, const std::optional<QString>&, const std::optional<QString>&,
                     const std::optional<QString>&) override {
    Cancelado = desde_ > 0 && ++vistas_ >= desde_;
  }
  void CartelCerrar() override {}
  void SetSiempre_Visible(bool) override {}

 private:
  int desde_;
  int* inicios_;
  int vistas_ = 0;
};

class Exportacion : public ::testing::Test {
 protected:
  void SetUp() override {
    abridor = std::make_shared<shell::RecordingOpener>();
    shell::Services::Actual().SetOpener(abridor);
    ModExportarExcel::Estado::Actual().Reset();
  }
  void TearDown() override { ModExportarExcel::Estado::Actual().Reset(); }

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
  l.AgregaColumna(QStringLiteral("Código"), 1200);
  l.AgregaColumna(QStringLiteral("Descripción"), 3000);
  l.AgregaColumna(QStringLiteral("Oculta"), 0);
  l.AgregaColumna(QStringLiteral("Precio"), 1000);
  l.AgregaColumna(QStringLiteral("Fecha"), 1100);
  l.FijaAnchoColumna(3, 0);
  l.header()->moveSection(1, 4);
  const char* filas[][5] = {{"  A1 ", "Tornillo", "x", "1234,50", "15/03/2024"},
                            {"B2", "Tuerca", "y", "-5", "5/3/2024"},
                            {"C3", "Arandela 10", "z", "0", "2024/03/15"}};
  for (const auto& f : filas) {
    const int r = l.AgregaFila(QString::fromUtf8(f[0]));
    for (int k = 1; k < 5; ++k) l.FijaSubItem(r, k, QString::fromUtf8(f[k]));
  }
}

TEST_F(Exportacion, ListaConColumnaMovidaYOculta) {
  ui::ListView lista;
  ArmaLista(lista);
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
  EXPECT_FALSE(l.Existe(QStringLiteral("F1")));
  EXPECT_EQ(l.Ancho(2), 0.0);

  // Row 2 stays empty; items from row 3.
  for (const char* ref : {"A2", "B2", "C2", "D2", "E2"}) EXPECT_FALSE(l.Existe(QString::fromLatin1(ref))) << ref;
  EXPECT_EQ(l.Celda(QStringLiteral("A3")).valor, QStringLiteral("A1"));
  EXPECT_EQ(l.Celda(QStringLiteral("E3")).valor, QStringLiteral("Tornillo"));
  const auto precio = l.Celda(QStringLiteral("C3"));
  EXPECT_FALSE(precio.texto);
  EXPECT_DOUBLE_EQ(precio.valor.toDouble(), 1234.5);
  EXPECT_EQ(precio.formato, QStringLiteral("#,##0.00"));
  const auto fecha = l.Celda(QStringLiteral("D3"));
  EXPECT_FALSE(fecha.texto);
  EXPECT_DOUBLE_EQ(fecha.valor.toDouble(), kSerial15Mar2024);
  EXPECT_EQ(fecha.formato, QStringLiteral("dd/mm/yyyy"));
  // -5 and 0 get no amount format; 5/3/2024 is written as it stands.
  EXPECT_EQ(l.Celda(QStringLiteral("C4")).formato, QStringLiteral("General"));
  EXPECT_EQ(l.Celda(QStringLiteral("C5")).formato, QStringLiteral("General"));
  EXPECT_EQ(l.Celda(QStringLiteral("C5")).valor, QStringLiteral("0"));
  EXPECT_TRUE(l.Celda(QStringLiteral("D4")).texto);
  EXPECT_EQ(l.Celda(QStringLiteral("D4")).valor, QStringLiteral("5/3/2024"));
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("D5")).valor.toDouble(), kSerial15Mar2024);
  // A date cell fits the columns to their texts: the date column is as wide as "15/03/2024" (the
  // file holds the width with the cell's margin, under one character more).
  ASSERT_TRUE(l.Ancho(4).has_value());
  EXPECT_NEAR(*l.Ancho(4), 11.0 + kMargen, 0.01);
  EXPECT_NEAR(*l.Ancho(5), QStringLiteral("Descripción").size() + 1.0 + kMargen, 0.01);
}

TEST_F(Exportacion, SoloLasFilasMarcadasSinHuecos) {
  ui::ListView lista;
  lista.FijaCheckboxes(true);
  ArmaLista(lista);
  lista.Marcar(3, true);
  ModExportarExcel::ExportarGrillaExcel(lista, false, true, -1, -1, -1);
  const LibroLeido l = Abierto();
  EXPECT_FALSE(l.Horizontal());
  EXPECT_EQ(l.Celda(QStringLiteral("A3")).valor, QStringLiteral("C3"));
  EXPECT_EQ(l.Celda(QStringLiteral("E3")).valor, QStringLiteral("Arandela 10"));
  EXPECT_FALSE(l.Existe(QStringLiteral("A4")));
}

TEST_F(Exportacion, ColumnaDeFechasAntesDeLosDatos) {
  ui::ListView lista;
  lista.AgregaColumna(QStringLiteral("Código"), 1200);
  lista.AgregaColumna(QStringLiteral("Alta"), 1200);
  lista.FijaSubItem(lista.AgregaFila(QStringLiteral("X")), 1, QStringLiteral("2024/03/15"));
  ModExportarExcel::ExportarGrillaExcel(lista, false, false, 2, -1, -1);
  const LibroLeido l = Abierto();
  EXPECT_EQ(l.Celda(QStringLiteral("B3")).formato, QStringLiteral("dd/mm/yyyy"));
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("B3")).valor.toDouble(), kSerial15Mar2024);
}

TEST(LetraColumnaExcel, LetrasHastaAZ) {
  const std::pair<int, const char*> casos[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, ""}};
  for (const auto& [i, letra] : casos)
    EXPECT_EQ(ModExportarExcel::LetraColumnaExcel(static_cast<std::int16_t>(i)), QString::fromLatin1(letra)) << i;
}

class ExportacionRecordset : public Exportacion, public ::testing::WithParamInterface<qxtest::Motor> {
 protected:
  void SetUp() override {
    Exportacion::SetUp();
    QString motivo;
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.esquema = {QStringLiteral("tables")};
    d.filas = {QStringLiteral("CREATE TABLE EXP_PRUEBA (ID int, Codigo varchar(20), Importe numeric(18,2), Alta datetime)"),
               QStringLiteral("INSERT INTO EXP_PRUEBA VALUES (1, 'A-1', 12.5, '15/03/2024')"),
               QStringLiteral("INSERT INTO EXP_PRUEBA VALUES (2, 'B-2', 0, '15/03/2024')"),
               QStringLiteral("INSERT INTO EXP_PRUEBA VALUES (3, 'C-3', 1000.25, '15/03/2024')")};
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    archivo = QDir(puesto.CarpetaTEMP()).filePath(QStringLiteral("lista.xlsx"));
  }

  void Exporta(const QString& sql, bool preview, const QString& totales, QString nombre = {}) {
    QString s = sql, t, t1;
    ModExportarExcel::ExportarExcelPorRS(s, preview, t, t1, nombre, {}, 0, totales);
  }

  std::unique_ptr<qxtest::BaseTemporal> base;
  QString archivo;
};

TEST_P(ExportacionRecordset, TitulosFormatosSombreadoYTotal) {
  Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), true, QStringLiteral("Importe"));
  const LibroLeido l = Abierto();
  EXPECT_EQ(l.Celda(QStringLiteral("A1")).valor, QStringLiteral("Codigo"));
  EXPECT_EQ(l.Celda(QStringLiteral("B1")).valor, QStringLiteral("Importe"));
  EXPECT_EQ(l.Celda(QStringLiteral("C1")).valor, QStringLiteral("Alta"));
  EXPECT_FALSE(l.Existe(QStringLiteral("D1")));
  EXPECT_EQ(l.Celda(QStringLiteral("A2")).valor, QStringLiteral("A-1"));
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("B2")).valor.toDouble(), 12.5);
  EXPECT_EQ(l.Celda(QStringLiteral("B2")).formato, QStringLiteral("#,##0.00"));
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("B4")).valor.toDouble(), 1000.25);
  // A zero amount is written as its text, without the amount format.
  EXPECT_EQ(l.Celda(QStringLiteral("B3")).formato, QStringLiteral("General"));
  EXPECT_DOUBLE_EQ(l.Celda(QStringLiteral("C2")).valor.toDouble(), kSerial15Mar2024);
  EXPECT_EQ(l.Celda(QStringLiteral("C2")).formato, QStringLiteral("dd/mm/yyyy"));
  // Odd rows grey, even rows without fill.
  for (const char* ref : {"A2", "B2", "C2", "A4"}) EXPECT_EQ(l.Celda(QString::fromLatin1(ref)).relleno, QString()) << ref;
  for (const char* ref : {"A3", "B3", "C3"}) EXPECT_EQ(l.Celda(QString::fromLatin1(ref)).relleno, QStringLiteral("C0C0C0")) << ref;
  const auto total = l.Celda(QStringLiteral("B5"));
  EXPECT_EQ(total.formula, QStringLiteral("SUM(B2:B4)"));
  EXPECT_TRUE(total.negrita);
  EXPECT_FALSE(l.Existe(QStringLiteral("A5")));
}

TEST_P(ExportacionRecordset, CanceladaConservaLasFilasEscritas) {
  int inicios = 0;
  data::ServiciosDatos::Actual().fabricaCartel = [&] { return std::make_unique<CartelQueCancela>(3, &inicios); };
  ModGlobal::Estado().LiberaCartelProceso();
  Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), false, QStringLiteral("Importe"),
          archivo);
  EXPECT_EQ(inicios, 1);
  EXPECT_TRUE(abridor->opened.empty());
  const auto l = LibroLeido::Abrir(archivo);
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(l->Celda(QStringLiteral("A2")).valor, QStringLiteral("A-1"));
  EXPECT_EQ(l->Celda(QStringLiteral("C2")).formato, QStringLiteral("dd/mm/yyyy"));
  EXPECT_FALSE(l->Existe(QStringLiteral("A3")));
  for (const auto& c : l->Celdas()) EXPECT_TRUE(c.formula.isEmpty());
}

TEST_P(ExportacionRecordset, SinFilasNoHayLibroYElArchivoViejoSeBorra) {
  QFile viejo(archivo);
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("viejo");
  viejo.close();
  Exporta(QStringLiteral("SELECT ID, Codigo FROM EXP_PRUEBA WHERE ID = 99"), false, QString(), archivo);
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
  ASSERT_TRUE(QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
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
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("La planilla no se guardo."));
    Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), false, QString(), c.ruta);
    const QString dicho = puesto.operador.Mensajes().join(QLatin1Char(' '));
    EXPECT_TRUE(dicho.contains(QStringLiteral("La planilla no se guardo."))) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(c.ruta)) << dicho.toStdString();
    EXPECT_TRUE(dicho.contains(QLatin1String(c.motivo))) << dicho.toStdString();
    EXPECT_FALSE(QFile::exists(c.ruta + QStringLiteral(".guardando")));
    EXPECT_TRUE(abridor->opened.empty());
  }
  QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
  EXPECT_EQ(viejo.readAll(), QByteArray("viejo")) << "an earlier file of that name stays as it was";
  viejo.close();

  // Shown: the export folder cannot be made (a file stands in its place).
  const QString carpeta = ModExportarExcel::CarpetaExportaciones();
  const QString sinBarra = carpeta.left(carpeta.size() - 1);
  ASSERT_TRUE(QDir(sinBarra).removeRecursively());
  QFile enSuLugar(sinBarra);
  ASSERT_TRUE(enSuLugar.open(QIODevice::WriteOnly));
  enSuLugar.close();
  puesto.operador.Limpiar();
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("La planilla no se guardo."));
  Exporta(QStringLiteral("SELECT ID, Codigo, Importe, Alta FROM EXP_PRUEBA ORDER BY ID"), true, QString());
  QFile::remove(sinBarra);
  const QString dicho = puesto.operador.Mensajes().join(QLatin1Char(' '));
  EXPECT_TRUE(dicho.contains(QStringLiteral("La planilla no se guardo."))) << dicho.toStdString();
  EXPECT_TRUE(dicho.contains(sinBarra)) << dicho.toStdString();
  EXPECT_TRUE(abridor->opened.empty()) << "nothing opened";
}

INSTANTIATE_TEST_SUITE_P(Motores, ExportacionRecordset, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
