// The autosave file of the voucher being entered, on the workstation's own temporary folder: its
// format (escapes, the grid's rows and columns, the header texts), when the writer writes (every
// change at once, nothing unchanged), the reader's treatment of damaged and foreign files, the
// offer's test and the archive's names. A write is whole or absent: it replaces the live file
// only when complete.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "dialogs/ModAutoSaveCarga.h"
#include "platform/ui/FlexGrid.h"
#include "session/ModGlobal.h"

namespace {

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Graba(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

class Autosave : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(puesto.Valido());
    ModGlobal::Estado().DbDllPrincipal().gDBName = QStringLiteral(" Demo Empresa ");
    ModGlobal::Estado().UsuarioActual = QStringLiteral("MARIA JOSE");
    for (int i = 0; i < 35; ++i) cabecera << QString();
    grilla.SetCols(120);
    grilla.SetRows(1);
  }
  // A grid of `filas` data rows whose cells read "f<row>c<col>".
  void Llena(int filas) {
    grilla.SetRows(filas + 1);
    for (int r = 1; r <= filas; ++r)
      for (int c = 0; c < grilla.Cols(); ++c) grilla.SetTextMatrix(r, c, QStringLiteral("f%1c%2").arg(r).arg(c));
  }
  QString Ruta() const { return ModAutoSaveCarga::RutaAutosave(); }
  // The live file read back into 35 header texts and an article grid of 120 columns: what its
  // annex held.
  static ModAutoSaveCarga::Anexo Relee() {
    ui::FlexGrid articulos;
    articulos.SetCols(120);
    QStringList textos(35);
    ModAutoSaveCarga::Anexo leido;
    EXPECT_TRUE(ModAutoSaveCarga::RestauraAutosave(QString(), textos, articulos, &leido));
    return leido;
  }
  QStringList Archivados() const {
    return QDir(puesto.CarpetaTemporal()).entryList({QStringLiteral("*.asv")}, QDir::Files, QDir::Name);
  }

  app::PuestoAislado puesto;
  QStringList cabecera;
  ui::FlexGrid grilla;
  ModAutoSaveCarga::EstadoEscritura estado;
};

TEST_F(Autosave, TheLiveFileIsNamedByDatabaseUserAndProgramInThePrivateTemporaryFolder) {
  EXPECT_EQ(ModAutoSaveCarga::CarpetaTemporal(), puesto.CarpetaTemporal());
  EXPECT_EQ(Ruta(), puesto.CarpetaTemporal() + QStringLiteral("CargasAutosave_Demo Empresa_MARIAJOSE_QX_CARGAVTA.txt"));
  // A name that carries a path separator stays inside the folder.
  ModGlobal::Estado().DbDllPrincipal().gDBName = QStringLiteral("../otra");
  EXPECT_EQ(QFileInfo(Ruta()).absolutePath() + QLatin1Char('/'), puesto.CarpetaTemporal());
}

TEST_F(Autosave, WritesTheHeaderTheGridLineAndEveryCellInWindows1252WithCrLfOwnerOnly) {
  cabecera[0] = QStringLiteral("2102");
  cabecera[18] = QStringLiteral("Peña | Hijos");
  cabecera[34] = QStringLiteral("15/06/2026");
  Llena(3);
  grilla.SetTextMatrix(2, 24, QStringLiteral("L1|L2"));
  grilla.SetTextMatrix(2, 25, QStringLiteral("S1"));
  ASSERT_TRUE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado));
  const QByteArray bytes = Lee(Ruta());
  const QList<QByteArray> lineas = bytes.split('\n');
  ASSERT_EQ(lineas.size(), 6);  // five lines and the end of the last one
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(lineas[i].endsWith('\r')) << i;
  EXPECT_TRUE(lineas[0].startsWith("CAB|2102|"));
  EXPECT_TRUE(lineas[0].contains("|Pe\xF1" "a \\| Hijos|"));
  EXPECT_EQ(lineas[1], QByteArray("GRID|3|120\r"));
  EXPECT_TRUE(lineas[3].contains("|L1\\|L2|S1|f2c26|"));
  EXPECT_EQ(QFileInfo(Ruta()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                                 QFileDevice::WriteOther),
            QFileDevice::Permissions());
  // Read back: the header with its 35 texts, the pipe list in its column, the rest in place.
  QStringList leida(35);
  ui::FlexGrid otra;
  otra.SetCols(120);
  ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(QString(), leida, otra));
  EXPECT_EQ(leida, cabecera);
  ASSERT_EQ(otra.Rows(), 4);
  for (int r = 1; r <= 3; ++r)
    for (int c = 0; c < 120; ++c) EXPECT_EQ(otra.TextMatrix(r, c), grilla.TextMatrix(r, c)) << r << "," << c;
}

TEST_F(Autosave, BackslashesAndLineBreaksInValuesComeBackWholeAndOlderFilesStillRead) {
  const QStringList valores = {QStringLiteral("C:\\temp\\"), QStringLiteral("uno\r\ndos"), QStringLiteral("fin\\"),
                               QStringLiteral("a\\|b"), QStringLiteral("\\r literal")};
  for (const QString& v : valores) {
    SCOPED_TRACE(v.toStdString());
    EXPECT_EQ(ModAutoSaveCarga::PartirLinea(QStringLiteral("ROW|") + ModAutoSaveCarga::EscapaCampo(v) + QStringLiteral("|x")),
              (QStringList{QStringLiteral("ROW"), v, QStringLiteral("x")}));
  }
  // A file written before those escapes: its backslashes read as written, its pipes unescaped.
  const QString carpeta = puesto.CarpetaTemporal();
  Graba(carpeta + QStringLiteral("antigua.asv"), "CAB|2101|C:\\temp\\datos|Calle 1\r\nGRID|1|3\r\nROW|1|L1\\|L2|x\r\n");
  QStringList leida(35);
  grilla.SetCols(3);
  ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(carpeta + QStringLiteral("antigua.asv"), leida, grilla));
  EXPECT_EQ(leida[1], QStringLiteral("C:\\temp\\datos"));
  EXPECT_EQ(leida[2], QStringLiteral("Calle 1"));
  EXPECT_EQ(grilla.TextMatrix(1, 1), QStringLiteral("L1|L2"));
  EXPECT_EQ(grilla.TextMatrix(1, 2), QStringLiteral("x"));
}

// What the copy keeps of the window after its article rows (the source label, the delivery place
// and the other-concepts grid) comes back whole, pipes in its values included, and a change of it
// alone is written. A reader that asks for no annex reads the same file as before; a file without
// the annex (written before it was kept) restores the header and the articles and leaves the
// label, the place and the other-concepts grid as they were; a damaged other-concepts block
// leaves that grid as it was.
TEST_F(Autosave, TheWindowsAnnexComesBackWholeAndAFileWithoutItRestoresAsBefore) {
  cabecera[0] = QStringLiteral("2102");
  Llena(2);
  ui::FlexGrid otros;
  otros.SetCols(7);
  otros.SetRows(3);
  // The row of two notes loaded together, and a concept with a pipe in its text.
  const struct {
    int fila, columna;
    const char* texto;
  } celdas[] = {{1, 0, "000100000001A,000100000002A"}, {1, 1, "0"}, {1, 4, "RMS"}, {2, 0, "Flete | urgente"}, {2, 2, "150"}};
  for (const auto& c : celdas) otros.SetTextMatrix(c.fila, c.columna, QString::fromLatin1(c.texto));
  ModAutoSaveCarga::Anexo anexo;
  anexo.EtiquetaOrigen = QStringLiteral("RMS");
  anexo.LugarEntrega = QStringLiteral("TRANSPORTES | SUR   RUTA 9 ");
  anexo.OtrosConceptos = &otros;
  ASSERT_TRUE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado, &anexo));
  const QList<QByteArray> lineas = Lee(Ruta()).split('\n');
  ASSERT_EQ(lineas.size(), 11);  // CAB, GRID, 2 ROW, LBLTC, LUGARENTREGA, GRID3, 2 ROW3, NUEVO and the last end
  EXPECT_EQ(lineas[4], QByteArray("LBLTC|RMS\r"));
  EXPECT_EQ(lineas[5], QByteArray("LUGARENTREGA|TRANSPORTES \\| SUR   RUTA 9 \r"));
  EXPECT_EQ(lineas[6], QByteArray("GRID3|2|7\r"));
  EXPECT_EQ(lineas[7], QByteArray("ROW3|000100000001A,000100000002A|0|||RMS||\r"));
  EXPECT_EQ(lineas[8], QByteArray("ROW3|Flete \\| urgente||150||||\r"));
  EXPECT_EQ(lineas[9], QByteArray("NUEVO|1\r"));
  // The label changed alone is written at once.
  anexo.EtiquetaOrigen = QStringLiteral("RM");
  EXPECT_TRUE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado, &anexo));
  EXPECT_FALSE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado, &anexo));

  // Read back into a window whose label, place and grid held other things.
  ui::FlexGrid articulos, conceptos;
  articulos.SetCols(120);
  conceptos.SetCols(7);
  conceptos.SetRows(2);
  conceptos.SetTextMatrix(1, 0, QStringLiteral("antes"));
  ModAutoSaveCarga::Anexo leido;
  leido.EtiquetaOrigen = QStringLiteral("...");
  leido.OtrosConceptos = &conceptos;
  QStringList textos(35);
  ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(QString(), textos, articulos, &leido));
  EXPECT_TRUE(leido.HayEtiqueta);
  EXPECT_TRUE(leido.HayLugarEntrega);
  EXPECT_EQ(leido.EtiquetaOrigen, QStringLiteral("RM"));
  EXPECT_EQ(leido.LugarEntrega, anexo.LugarEntrega);
  ASSERT_EQ(conceptos.Rows(), 3);
  for (int r = 1; r < 3; ++r)
    for (int c = 0; c < 7; ++c) EXPECT_EQ(conceptos.TextMatrix(r, c), otros.TextMatrix(r, c)) << r << "," << c;
  // Without an annex the same file gives the header and the articles as written, nothing more.
  ui::FlexGrid soloArticulos;
  soloArticulos.SetCols(120);
  ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(QString(), textos, soloArticulos));
  EXPECT_EQ(textos[0], QStringLiteral("2102"));
  ASSERT_EQ(soloArticulos.Rows(), 3);
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c < 120; ++c) EXPECT_EQ(soloArticulos.TextMatrix(r, c), grilla.TextMatrix(r, c)) << r << "," << c;

  const QString ruta = puesto.CarpetaTemporal() + QStringLiteral("caso.asv");
  struct Caso {
    const char* nombre;
    QByteArray archivo;
    bool etiqueta;           // the label was read
    const char* celdaOtros;  // cell (1, 0) of the other-concepts grid after
    int filasOtros;
  } casos[] = {
      {"a file of before the annex", "CAB|2102\r\nGRID|1|3\r\nROW|1|x|5\r\n", false, "antes", 2},
      {"an other-concepts count that is no number", "CAB|\r\nGRID|1|3\r\nROW|1\r\nLBLTC|RM\r\nGRID3|x|7\r\nROW3|y\r\n", true,
       "antes", 2},
      {"an empty line before the annex", "CAB|\r\nGRID|1|3\r\nROW|1\r\n\r\nLBLTC|RM\r\nGRID3|1|7\r\nROW3|y\r\n", false,
       "antes", 2},
      {"a line of another kind in the annex", "CAB|\r\nGRID|1|3\r\nROW|1\r\nNOTA|z\r\nGRID3|1|7\r\nROW3|y\r\nLBLTC|RM\r\n",
       true, "y", 2},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Graba(ruta, k.archivo);
    conceptos.SetRows(2);
    conceptos.SetTextMatrix(1, 0, QStringLiteral("antes"));
    ModAutoSaveCarga::Anexo viejo;
    viejo.EtiquetaOrigen = QStringLiteral("...");
    viejo.OtrosConceptos = &conceptos;
    articulos.SetRows(1);
    ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(ruta, textos, articulos, &viejo));
    EXPECT_EQ(articulos.Rows(), 2);
    EXPECT_EQ(articulos.TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(viejo.HayEtiqueta, k.etiqueta);
    EXPECT_EQ(viejo.EtiquetaOrigen, k.etiqueta ? QStringLiteral("RM") : QStringLiteral("..."));
    EXPECT_FALSE(viejo.HayLugarEntrega);
    EXPECT_EQ(conceptos.Rows(), k.filasOtros);
    EXPECT_EQ(conceptos.TextMatrix(1, 0), QString::fromLatin1(k.celdaOtros));
  }
}

// The currency of the voucher, and the currency and rate of the source it keeps them from (a
// source in dollars loaded without conversion), follow the annex's other lines, the rate in
// invariant form, and come back as written; a voucher in the local currency keeps no source. A
// rate that is no number brings the currency back without a source's rate; a file without the
// line leaves the currency unread.
TEST_F(Autosave, TheCurrencyAndTheRateOfTheSourceItKeepsComeBack) {
  Llena(1);
  const struct {
    const char* nombre;
    const char* moneda;
    const char* origen;
    double cotizacion;
    const char* linea;
  } casos[] = {{"a source in dollars kept", "2", "2", 900.5, "MONEDA|2|2|900.5\r"}, {"pesos", "1", "", 0, "MONEDA|1||\r"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ModAutoSaveCarga::Anexo anexo;
    anexo.Moneda = QString::fromLatin1(c.moneda);
    anexo.MonedaOrigen = QString::fromLatin1(c.origen);
    anexo.CotizacionOrigen = vb::Currency::FromDouble(c.cotizacion);
    ASSERT_TRUE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, true, estado, &anexo));
    const QList<QByteArray> lineas = Lee(Ruta()).split('\n');
    ASSERT_EQ(lineas.size(), 8);  // CAB, GRID, ROW, LBLTC, LUGARENTREGA, MONEDA, NUEVO and the last end
    EXPECT_EQ(lineas[5], QByteArray(c.linea));
    const ModAutoSaveCarga::Anexo leido = Relee();
    EXPECT_TRUE(leido.HayMoneda);
    EXPECT_EQ(leido.Moneda, anexo.Moneda);
    EXPECT_EQ(leido.MonedaOrigen, anexo.MonedaOrigen);
    EXPECT_EQ(leido.CotizacionOrigen, anexo.CotizacionOrigen);
  }

  const QString ruta = puesto.CarpetaTemporal() + QStringLiteral("caso.asv");
  const struct {
    const char* nombre;
    QByteArray archivo;
    bool moneda;  // the currency was read
    const char* origen;
  } viejos[] = {
      {"a file of before the currency", "CAB|2102\r\nGRID|1|3\r\nROW|1|x|5\r\nLBLTC|NP\r\n", false, ""},
      {"a rate that is no number", "CAB|\r\nGRID|1|3\r\nROW|1\r\nMONEDA|2|2|mil\r\n", true, ""},
      {"a line of another kind before it", "CAB|\r\nGRID|1|3\r\nROW|1\r\nNOTA|z\r\nMONEDA|2|2|1030\r\n", true, "2"},
  };
  for (const auto& k : viejos) {
    SCOPED_TRACE(k.nombre);
    Graba(ruta, k.archivo);
    ui::FlexGrid articulos;
    articulos.SetCols(120);
    QStringList textos(35);
    ModAutoSaveCarga::Anexo leido;
    ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(ruta, textos, articulos, &leido));
    EXPECT_EQ(articulos.Rows(), 2);
    EXPECT_EQ(leido.HayMoneda, k.moneda);
    EXPECT_EQ(leido.Moneda, k.moneda ? QStringLiteral("2") : QString());
    EXPECT_EQ(leido.MonedaOrigen, QString::fromLatin1(k.origen));
    EXPECT_EQ(leido.CotizacionOrigen, *k.origen ? vb::Currency(1030) : vb::Currency());
  }
}

// A copy written while a stored voucher was corrected names it (the correction mode, its type and
// key, the source its stored header names) in a line after every other, which the reader gives
// back as written; a reader without the annex, the whole-copy check and a file without the line
// read as before, and a line without a mode or a key names nothing.
TEST_F(Autosave, TheCorrectionOfAStoredVoucherIsTheLastLineAndOlderReadersPassOverIt) {
  cabecera[0] = QStringLiteral("2102");
  Llena(1);
  ui::FlexGrid otros;
  otros.SetCols(7);
  otros.SetRows(1);
  ModAutoSaveCarga::Anexo anexo;
  anexo.OtrosConceptos = &otros;
  anexo.Moneda = QStringLiteral("1");
  anexo.ModoCorreccion = QStringLiteral("ModificacionFacturas");
  anexo.TipoCorreccion = QStringLiteral("FC");
  anexo.ClaveCorreccion = QStringLiteral("000100000004A");
  anexo.OrigenCorreccion = QStringLiteral("RM|000100000002A");
  anexo.VersionCorreccion = QStringLiteral("1;5f0c;NC 000100000009A>FC 000100000004A=100.5");
  ASSERT_TRUE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado, &anexo));
  const QList<QByteArray> lineas = Lee(Ruta()).split('\n');
  ASSERT_EQ(lineas.size(), 9);  // CAB, GRID, ROW, LBLTC, LUGARENTREGA, GRID3, MONEDA, CORRECCION and the last end
  EXPECT_EQ(lineas[6], QByteArray("MONEDA|1||\r"));
  EXPECT_EQ(lineas[7], QByteArray("CORRECCION|ModificacionFacturas|FC|000100000004A|RM\\|000100000002A|"
                                  "1;5f0c;NC 000100000009A>FC 000100000004A=100.5\r"));
  EXPECT_TRUE(ModAutoSaveCarga::FaltaEnCopia(QString()).isEmpty()) << ModAutoSaveCarga::FaltaEnCopia(QString()).toStdString();

  const ModAutoSaveCarga::Anexo leido = Relee();
  EXPECT_TRUE(leido.HayCorreccion);
  EXPECT_EQ(leido.ModoCorreccion, anexo.ModoCorreccion);
  EXPECT_EQ(leido.TipoCorreccion, anexo.TipoCorreccion);
  EXPECT_EQ(leido.ClaveCorreccion, anexo.ClaveCorreccion);
  EXPECT_EQ(leido.OrigenCorreccion, anexo.OrigenCorreccion);
  EXPECT_EQ(leido.VersionCorreccion, anexo.VersionCorreccion);
  EXPECT_FALSE(leido.EsNuevo);
  EXPECT_TRUE(leido.HayMoneda);
  // Without the annex: the header and the articles as written.
  QStringList textos(35);
  ui::FlexGrid soloArticulos;
  soloArticulos.SetCols(120);
  ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(QString(), textos, soloArticulos));
  EXPECT_EQ(textos[0], QStringLiteral("2102"));
  ASSERT_EQ(soloArticulos.Rows(), 2);
  for (int c = 0; c < 120; ++c) EXPECT_EQ(soloArticulos.TextMatrix(1, c), grilla.TextMatrix(1, c)) << c;
  // A voucher of its own writes no such line: its last line says it is one.
  ModAutoSaveCarga::Anexo propio;
  ASSERT_TRUE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado, &propio));
  EXPECT_FALSE(Lee(Ruta()).contains("CORRECCION"));
  EXPECT_TRUE(Lee(Ruta()).endsWith("\r\nNUEVO|1\r\n"));
  EXPECT_TRUE(Relee().EsNuevo);
  EXPECT_FALSE(Relee().HayCorreccion);

  const QString ruta = puesto.CarpetaTemporal() + QStringLiteral("caso.asv");
  const struct {
    const char* nombre;
    QByteArray archivo;
    bool correccion;
  } casos[] = {
      {"a file of before the line", "CAB|2102\r\nGRID|1|3\r\nROW|1|x|5\r\nLBLTC|\r\nLUGARENTREGA|\r\nGRID3|0|7\r\n", false},
      {"a line without its mode", "CAB|\r\nGRID|1|1\r\nROW|1\r\nCORRECCION||FC|000100000004A|\r\n", false},
      {"a line without its key", "CAB|\r\nGRID|1|1\r\nROW|1\r\nCORRECCION|ModificacionRemitos|RM||\r\n", false},
      {"a line of another kind before it", "CAB|\r\nGRID|1|1\r\nROW|1\r\nNOTA|z\r\nCORRECCION|ModificacionRemitos|RM|000100000007R\r\n",
       true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    Graba(ruta, k.archivo);
    ModAutoSaveCarga::Anexo viejo;
    ui::FlexGrid articulos;
    articulos.SetCols(120);
    ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(ruta, textos, articulos, &viejo));
    EXPECT_EQ(articulos.Rows(), 2);
    EXPECT_EQ(viejo.HayCorreccion, k.correccion);
    EXPECT_TRUE(ModAutoSaveCarga::FaltaEnCopia(ruta).isEmpty()) << ModAutoSaveCarga::FaltaEnCopia(ruta).toStdString();
    if (k.correccion) {
      EXPECT_EQ(viejo.ModoCorreccion, QStringLiteral("ModificacionRemitos"));
      EXPECT_EQ(viejo.ClaveCorreccion, QStringLiteral("000100000007R"));
      EXPECT_TRUE(viejo.OrigenCorreccion.isEmpty());
    }
  }
}

// A correction kept aside for its mode leaves the live file's place (the next voucher's copy goes
// there) under a name of its own per mode, a second one beside the first; a start of that mode
// with no live file takes the oldest back as the live file, a start of another mode none, and a
// live file is never replaced.
TEST_F(Autosave, ACorrectionKeptAsideWaitsForItsModeAndComesBackOldestFirst) {
  const QString facturas = QStringLiteral("ModificacionFacturas");
  EXPECT_EQ(ModAutoSaveCarga::RutaCorreccion(facturas),
            puesto.CarpetaTemporal() + QStringLiteral("CargasAutosave_Demo Empresa_MARIAJOSE_QX_CARGAVTA_ModificacionFacturas.txt"));
  EXPECT_FALSE(ModAutoSaveCarga::ApartaCorreccion(facturas)) << "no live file";
  const QDateTime hora(QDate(2026, 6, 15), QTime(9, 0));
  QStringList apartadas;
  for (int i = 0; i < 2; ++i) {
    const QByteArray copia = "CAB|" + QByteArray::number(i) + "\r\n";
    Graba(Ruta(), copia);
    {
      QFile f(Ruta());
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.setFileTime(hora.addSecs(60 * i), QFileDevice::FileModificationTime));
    }
    QString destino;
    ASSERT_TRUE(ModAutoSaveCarga::ApartaCorreccion(facturas, &destino));
    EXPECT_EQ(Lee(destino), copia);
    EXPECT_FALSE(ModAutoSaveCarga::HayAutosave());
    apartadas << destino;
  }
  EXPECT_EQ(apartadas.value(0), ModAutoSaveCarga::RutaCorreccion(facturas));
  EXPECT_EQ(apartadas.value(1), ModAutoSaveCarga::RutaCorreccion(facturas).chopped(4) + QStringLiteral("_1.txt"));
  EXPECT_TRUE(Archivados().isEmpty());
  // Another mode takes none.
  EXPECT_FALSE(ModAutoSaveCarga::RetomaCorreccion(QStringLiteral("ModificacionRemitos")));
  EXPECT_FALSE(ModAutoSaveCarga::RetomaCorreccion(QString()));
  EXPECT_FALSE(ModAutoSaveCarga::HayAutosave());
  // A live file stays.
  Graba(Ruta(), "CAB|vivo\r\n");
  EXPECT_FALSE(ModAutoSaveCarga::RetomaCorreccion(facturas));
  EXPECT_EQ(Lee(Ruta()), QByteArray("CAB|vivo\r\n"));
  ASSERT_TRUE(QFile::remove(Ruta()));
  // The oldest first, then the other.
  for (const char* copia : {"CAB|0\r\n", "CAB|1\r\n"}) {
    ASSERT_TRUE(ModAutoSaveCarga::RetomaCorreccion(facturas));
    EXPECT_EQ(Lee(Ruta()), QByteArray(copia));
    ASSERT_TRUE(QFile::remove(Ruta()));
  }
  EXPECT_FALSE(ModAutoSaveCarga::RetomaCorreccion(facturas));
  EXPECT_FALSE(ModAutoSaveCarga::HayAutosave());
}

// When the writer writes: at once whenever what the file would hold differs from the live file's
// last write, however soon after it (a quantity confirmed a second after its line is in the file);
// never again for the same texts, however late; always when forced or when the live file went
// (archived); never a grid without rows. A write that fails is not taken for the last one.
TEST_F(Autosave, WritesEveryChangeAtOnceNothingUnchangedAndNeverAGridWithoutRows) {
  struct Paso {
    const char* que;
    int segundos;  // clock advance before the call
    int filas;
    QString celda;  // the text of cell (1, 5)
    bool forzar;
    bool escribe;
    bool quitaVivo = false;  // the live file removed before the call
  };
  const Paso pasos[] = {
      {"the first call", 0, 2, QStringLiteral("1"), false, true},
      {"nothing new, at once", 0, 2, QStringLiteral("1"), false, false},
      {"nothing new, 5 seconds later", 5, 2, QStringLiteral("1"), false, false},
      {"a quantity changed in the same second", 0, 2, QStringLiteral("3"), false, true},
      {"another row", 0, 3, QStringLiteral("3"), false, true},
      {"forced", 0, 3, QStringLiteral("3"), true, true},
      {"the live file archived", 0, 3, QStringLiteral("3"), false, true, true},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.que);
    if (p.quitaVivo) {
      ASSERT_TRUE(QFile::remove(Ruta()));
    }
    puesto.reloj.Advance(p.segundos * 1000);
    Llena(p.filas);
    grilla.SetTextMatrix(1, 5, p.celda);
    const QByteArray antes = Lee(Ruta());
    EXPECT_EQ(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, p.forzar, estado), p.escribe);
    const QStringList fila1 = ModAutoSaveCarga::PartirLinea(QString::fromLatin1(Lee(Ruta()).split('\n').value(2).trimmed()));
    EXPECT_EQ(fila1.value(1 + 5), p.celda) << "the file holds what the grid holds";
    EXPECT_EQ(Lee(Ruta()).split('\n').size() - 3, p.filas);
    if (!p.escribe) {
      EXPECT_EQ(Lee(Ruta()), antes);
    }
  }
  // A write that cannot make its file is not the last write: the same texts are written when
  // the folder takes them again.
  ASSERT_TRUE(QFile::remove(Ruta()));
  ASSERT_TRUE(QDir().mkdir(Ruta())) << "a folder where the file goes refuses the write";
  grilla.SetTextMatrix(1, 5, QStringLiteral("4"));
  EXPECT_FALSE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado));
  ASSERT_TRUE(QDir().rmdir(Ruta()));
  EXPECT_TRUE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado));
  // Only the title row: nothing written, the file as it was.
  const QByteArray antes = Lee(Ruta());
  grilla.SetRows(1);
  EXPECT_FALSE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, true, estado));
  EXPECT_EQ(Lee(Ruta()), antes);
}

// A write that does not reach its end (the process stopped inside it) leaves the previous copy
// whole; one that cannot make its file leaves it too.
TEST_F(Autosave, AWriteStoppedHalfWayOrRefusedLeavesThePreviousCopyWhole) {
  cabecera[0] = QStringLiteral("2101");
  Llena(2);
  ASSERT_TRUE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado));
  const QByteArray primera = Lee(Ruta());
  cabecera[0] = QStringLiteral("2102");
  Llena(5);
  estado.pasoEscritura = [](int linea) {
    if (linea == 4) throw std::runtime_error("stopped inside the write");
  };
  EXPECT_THROW(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado), std::runtime_error);
  EXPECT_EQ(Lee(Ruta()), primera);
  EXPECT_EQ(QDir(puesto.CarpetaTemporal()).entryList(QDir::Files), QStringList{QFileInfo(Ruta()).fileName()});
  // A file name the system refuses: nothing written, nothing changed.
  estado.pasoEscritura = nullptr;
  EXPECT_FALSE(ModAutoSaveCarga::EscribeArchivo(puesto.CarpetaTemporal() + QString(300, QLatin1Char('x')), cabecera, grilla));
  EXPECT_EQ(Lee(Ruta()), primera);
}

struct CasoLectura {
  const char* nombre;
  QByteArray archivo;
  bool leeCabecera;
  int filas;                 // grid rows after (title row included)
  QStringList celdasFila1;   // columns 0..2 of row 1
  QStringList celdasFila3;
};

// The reader on damaged and foreign files; the grid starts with 3 data rows "f<r>c<c>" of 3
// columns.
TEST_F(Autosave, TheReaderTakesWhatTheFileHoldsAndStopsAtDamage) {
  const QStringList viejas1 = {QStringLiteral("f1c0"), QStringLiteral("f1c1"), QStringLiteral("f1c2")};
  const QStringList viejas3 = {QStringLiteral("f3c0"), QStringLiteral("f3c1"), QStringLiteral("f3c2")};
  const QStringList vacias = {QString(), QString(), QString()};
  const CasoLectura casos[] = {
      {"not a header first", "XXX|1\r\nGRID|1|3\r\nROW|a|b|c\r\n", false, 4, viejas1, viejas3},
      {"empty file", "", false, 4, viejas1, viejas3},
      {"header only", "CAB|2101\r\n", true, 4, viejas1, viejas3},
      {"count not a number", "CAB|2101\r\nGRID|x|3\r\nROW|a|b|c\r\n", true, 4, viejas1, viejas3},
      {"grid line short", "CAB|2101\r\nGRID|1\r\nROW|a|b|c\r\n", true, 4, viejas1, viejas3},
      {"more rows announced than written", "CAB|2101\r\nGRID|5|3\r\nROW|a|b|c\r\n", true, 6,
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, viejas3},
      {"a line of another kind passed over", "CAB|\r\nGRID|3|3\r\nROW|a|b|c\r\nNOTA|z\r\nROW|d|e\r\n", true, 4,
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {QStringLiteral("d"), QStringLiteral("e"), QString()}},
      {"an empty line stops", "CAB|\r\nGRID|3|3\r\nROW|a|b|c\r\n\r\nROW|d|e|f\r\n", true, 4,
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, viejas3},
      {"fewer columns in the file", "CAB|\r\nGRID|1|2\r\nROW|a|b\r\n", true, 2, {QStringLiteral("a"), QStringLiteral("b"),
       QStringLiteral("f1c2")}, {}},
      {"more columns in the file", "CAB|\r\nGRID|3|5\r\nROW|a|b|c|d|e\r\nROW\r\nROW|g|h|i|j|k\r\n", true, 4,
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, {QStringLiteral("g"), QStringLiteral("h"),
       QStringLiteral("i")}},
      {"zero rows", "CAB|\r\nGRID|0|3\r\n", true, 1, {}, {}},
      {"a count beyond any voucher", "CAB|\r\nGRID|2000000000|3\r\n", true, 4, viejas1, viejas3},
  };
  const QString ruta = puesto.CarpetaTemporal() + QStringLiteral("caso.asv");
  for (const CasoLectura& k : casos) {
    SCOPED_TRACE(k.nombre);
    Graba(ruta, k.archivo);
    grilla.SetCols(3);
    Llena(3);
    QStringList leida(35, QStringLiteral("antes"));
    EXPECT_EQ(ModAutoSaveCarga::RestauraAutosave(ruta, leida, grilla), k.leeCabecera);
    EXPECT_EQ(grilla.Cols(), 3);
    ASSERT_EQ(grilla.Rows(), k.filas);
    const auto fila = [&](int r) {
      QStringList celdas;
      if (r < grilla.Rows())
        for (int c = 0; c < 3; ++c) celdas << grilla.TextMatrix(r, c);
      return celdas;
    };
    EXPECT_EQ(fila(1), k.celdasFila1);
    EXPECT_EQ(fila(3), k.celdasFila3);
    if (k.leeCabecera) {
      EXPECT_EQ(leida.count(QStringLiteral("antes")), 0);
    }
  }
  // Ten header texts into 35: the rest empty.
  Graba(ruta, "CAB|0|1|2|3|4|5|6|7|8|9\r\n");
  QStringList leida(35, QStringLiteral("antes"));
  ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(ruta, leida, grilla));
  EXPECT_EQ(leida[9], QStringLiteral("9"));
  for (int i = 10; i < 35; ++i) EXPECT_EQ(leida[i], QString()) << i;
  // Rows announced beyond the lines: the new rows are empty, the written ones filled.
  Graba(ruta, "CAB|\r\nGRID|10|3\r\nROW|a\r\nROW|b\r\nROW|c\r\nROW|d\r\n");
  Llena(3);
  ASSERT_TRUE(ModAutoSaveCarga::RestauraAutosave(ruta, leida, grilla));
  ASSERT_EQ(grilla.Rows(), 11);
  EXPECT_EQ(grilla.TextMatrix(4, 0), QStringLiteral("d"));
  for (int r = 5; r <= 10; ++r) EXPECT_EQ(grilla.TextMatrix(r, 0), QString()) << r;
  // A missing file changes nothing.
  EXPECT_FALSE(ModAutoSaveCarga::RestauraAutosave(ruta + QStringLiteral(".no"), leida, grilla));
}

// What a copy lacks of what the writer writes whole. A copy the writer wrote, cut at each of its
// bytes, lacks something at every cut but three: after its last article row's line end (the whole
// copy of a program of before the annex), before its last line (that of a program of before that
// line) and at its end. Files written by hand: rows short or
// missing, a line of another kind among the rows, an annex begun and not ended; a whole file of
// LF line ends, a foreign file and a missing one lack nothing.
TEST_F(Autosave, ACopyCutShortOrBrokenIsToldAndAWholeOneIsNot) {
  cabecera[0] = QStringLiteral("2102");
  Llena(2);
  ui::FlexGrid otros;
  otros.SetCols(7);
  otros.SetRows(2);
  otros.SetTextMatrix(1, 0, QStringLiteral("000100000001A,000100000002A"));
  otros.SetTextMatrix(1, 4, QStringLiteral("RMS"));
  ModAutoSaveCarga::Anexo anexo;
  anexo.EtiquetaOrigen = QStringLiteral("RMS");
  anexo.OtrosConceptos = &otros;
  ASSERT_TRUE(ModAutoSaveCarga::GuardaAutosave(cabecera, grilla, false, estado, &anexo));
  const QByteArray entera = Lee(Ruta());
  EXPECT_EQ(ModAutoSaveCarga::FaltaEnCopia(QString()), QString());
  const qsizetype finFilas = entera.indexOf("LBLTC|");
  ASSERT_GT(finFilas, 0);
  // (Cut before its last line it is the whole copy of a program of before that line.)
  const qsizetype ultima = entera.indexOf("NUEVO|");
  ASSERT_GT(ultima, finFilas);
  const QString ruta = puesto.CarpetaTemporal() + QStringLiteral("cortada.asv");
  for (qsizetype corte = 1; corte < entera.size(); ++corte) {
    Graba(ruta, entera.left(corte));
    const QString falta = ModAutoSaveCarga::FaltaEnCopia(ruta);
    EXPECT_EQ(falta.isEmpty(), corte == finFilas || corte == ultima) << "cut at " << corte << ": " << falta.toStdString();
  }
  const struct {
    const char* nombre;
    QByteArray archivo;
    const char* falta;  // empty: lacks nothing
  } casos[] = {
      {"a row cut short at a separator", "CAB|2102\r\nGRID|1|3\r\nROW|1|x\r\n", "la fila 1 de articulos esta cortada"},
      {"fewer rows than counted", "CAB|2102\r\nGRID|3|3\r\nROW|1|x|5\r\n", "tiene 1 de las 3 filas de articulos"},
      {"the grid line gone", "CAB|2102\r\n", "le faltan las filas de articulos"},
      {"a grid count that is no number", "CAB|2102\r\nGRID|x|3\r\nROW|1|x|5\r\n",
       "la linea que cuenta las filas de articulos esta danada"},
      {"another kind among the rows", "CAB|\r\nGRID|2|3\r\nROW|1|x|5\r\nNOTA|z\r\n", "la fila 2 de articulos esta danada"},
      {"the last line without its end", "CAB|\r\nGRID|1|3\r\nROW|1|x|5", "su ultima linea esta cortada"},
      {"an annex without its other concepts", "CAB|\r\nGRID|1|3\r\nROW|1|x|5\r\nLBLTC|RM\r\nLUGARENTREGA|\r\n",
       "termina antes de su final"},
      {"other concepts cut short", "CAB|\r\nGRID|1|3\r\nROW|1|x|5\r\nLBLTC|RM\r\nLUGARENTREGA|\r\nGRID3|2|7\r\nROW3||||||||\r\n",
       "tiene 1 de las 2 filas de otros conceptos"},
      {"a whole file of LF line ends", "CAB|\nGRID|1|3\nROW|1|x|5\n", ""},
      {"a row with more cells than counted", "CAB|\r\nGRID|1|2\r\nROW|1|x|5\r\n", ""},
      {"a foreign file", "otra cosa\r\n", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    Graba(ruta, k.archivo);
    EXPECT_EQ(ModAutoSaveCarga::FaltaEnCopia(ruta), QString::fromLatin1(k.falta));
  }
  EXPECT_EQ(ModAutoSaveCarga::FaltaEnCopia(ruta + QStringLiteral(".no")), QString());
}

TEST_F(Autosave, TheOfferSeesOnlyALiveFileWithContentAndDropsAnEmptyOne) {
  EXPECT_FALSE(ModAutoSaveCarga::HayAutosave());
  Graba(Ruta(), QByteArray());
  EXPECT_FALSE(ModAutoSaveCarga::HayAutosave());
  EXPECT_FALSE(QFileInfo::exists(Ruta()));
  Graba(Ruta(), "CAB|\r\n");
  EXPECT_TRUE(ModAutoSaveCarga::HayAutosave());
}

TEST_F(Autosave, ArchivesUnderItsDatedNameWithASuffixPerTakenNameAndKeepsTheFileWhenRefused) {
  puesto.reloj.Set(QDateTime(QDate(2026, 6, 15), QTime(9, 5, 41)));
  const QString motivo = QStringLiteral("FC_0001-00001234A_");
  for (int i = 0; i < 3; ++i) {
    Graba(Ruta(), "CAB|\r\n");
    EXPECT_TRUE(ModAutoSaveCarga::ArchivaAutosave(motivo));
    EXPECT_FALSE(QFileInfo::exists(Ruta()));
  }
  EXPECT_EQ(Archivados(), (QStringList{QStringLiteral("2026_06_15__09-05__FC_0001-00001234A_Demo_Empresa_QX_CARGAVTA.asv"),
                                       QStringLiteral("2026_06_15__09-05__FC_0001-00001234A_Demo_Empresa_QX_CARGAVTA_1.asv"),
                                       QStringLiteral("2026_06_15__09-05__FC_0001-00001234A_Demo_Empresa_QX_CARGAVTA_2.asv")}));
  // The archive's name told to the caller.
  Graba(Ruta(), "CAB|\r\n");
  QString destino;
  EXPECT_TRUE(ModAutoSaveCarga::ArchivaAutosave(QStringLiteral("INCOMPLETA_"), &destino));
  EXPECT_EQ(destino, puesto.CarpetaTemporal() + QStringLiteral("2026_06_15__09-05__INCOMPLETA_Demo_Empresa_QX_CARGAVTA.asv"));
  EXPECT_EQ(Lee(destino), QByteArray("CAB|\r\n"));
  ASSERT_TRUE(QFile::remove(destino));
  // No live file: nothing to do.
  EXPECT_TRUE(ModAutoSaveCarga::ArchivaAutosave(QString()));
  EXPECT_EQ(Archivados().size(), 3);
  // A name the system refuses: the live file stays for the next start.
  Graba(Ruta(), "CAB|2101\r\n");
  EXPECT_FALSE(ModAutoSaveCarga::ArchivaAutosave(QString(300, QLatin1Char('x'))));
  EXPECT_EQ(Lee(Ruta()), QByteArray("CAB|2101\r\n"));
  EXPECT_TRUE(ModAutoSaveCarga::HayAutosave());
}

}  // namespace
