// The spreadsheet export of a company's size: the records of a query of 1,000,000 rows of 4
// fields (a code, a description, a price, a date) written by ModExportarExcel to a file, on
// SQLite and on the PostgreSQL test server. Beside it, the raw read of the same SELECT through
// the engine's own library (sqlite3, libpq), and the export's peak memory: the export runs in a
// child process of its own (this program started again with --exportar), which tells its time
// and its peak resident size (VmHWM) before and after. Goals: the export within 3 times the raw
// read, and its memory flat in the rows (peak under 160 MB, the program's own included).
//
// And the spreadsheet library's own share: the same rows' values, made in memory as the table
// holds them, written straight with libxlsxwriter in its constant-memory mode (pieces in the
// temporary folder) with the cells and formats the export makes (titles, texts, an amount and a
// date format, rows alternating two shadings): "libreria_s", and "veces_libreria", the export
// against the read and the library together.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

#include "Aplicacion.h"
#include "Bases.h"
#include "app/lib/Servicios.h"
#include "controls/ModExportarExcel.h"
#include "platform/ado/Connection.h"
#include "platform/ui/OperadorGuionado.h"
#include "session/ModGlobal.h"

namespace {

constexpr int kLado = 1000;  // the seed's rows; the exported table holds their square
const char* const kSql = "SELECT CODIGO, NOMBRE, PRECIO, ALTA FROM EXPORTA_BENCH ORDER BY ID";

// The seed (1,000 rows written by the program's own connection), and the table of the export:
// every pair of seed rows, 1,000,000 rows.
QString Llena(const QString& cadena) {
  try {
    ado::Connection c;
    c.Open(cadena);
    c.Execute(QStringLiteral("CREATE TABLE EXPORTA_SEMILLA (N INT NOT NULL PRIMARY KEY, CODIGO VARCHAR(10), NOMBRE VARCHAR(40), "
                             "PRECIO NUMERIC(18,2), ALTA DATETIME)"));
    c.Execute(QStringLiteral("CREATE TABLE EXPORTA_BENCH (ID INT NOT NULL PRIMARY KEY, CODIGO VARCHAR(10), NOMBRE VARCHAR(40), "
                             "PRECIO NUMERIC(18,2), ALTA DATETIME)"));
    c.BeginTrans();
    for (int i = 0; i < kLado; ++i) {
      c.Execute(QStringLiteral("INSERT INTO EXPORTA_SEMILLA VALUES (%1, 'C%2', 'ARTICULO DE PRUEBA %1', %3.50, '%4/%5/2024')")
                    .arg(i)
                    .arg(i, 4, 10, QLatin1Char('0'))
                    .arg(i % 900 + 1)
                    .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                    .arg(1 + i % 12, 2, 10, QLatin1Char('0')));
    }
    c.CommitTrans();
    c.Execute(QStringLiteral("INSERT INTO EXPORTA_BENCH (ID, CODIGO, NOMBRE, PRECIO, ALTA) SELECT a.N * %1 + b.N, b.CODIGO, "
                             "a.NOMBRE, b.PRECIO, a.ALTA FROM EXPORTA_SEMILLA a CROSS JOIN EXPORTA_SEMILLA b")
                  .arg(kLado));
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  return {};
}

// The SELECT read whole through the engine's own library, every value as its text; seconds, or
// a negative number when it could not be read.
double LecturaSqlite(const QString& archivo) {
  QElapsedTimer t;
  t.start();
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, kSql, -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return -1;
  }
  std::size_t bytes = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c = 0; c < 4; ++c) {
      const unsigned char* v = sqlite3_column_text(st, c);
      bytes += v ? std::strlen(reinterpret_cast<const char*>(v)) : 0;
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  benchmark::DoNotOptimize(bytes);
  return t.elapsed() / 1000.0;
}

double LecturaPg(const QString& base) {
  QElapsedTimer t;
  t.start();
  const QByteArray info = QStringLiteral("host=%1 port=%2 user=%3 dbname=%4")
                              .arg(qEnvironmentVariable("QX_PG_HOST"), qEnvironmentVariable("QX_PG_PORT"),
                                   qEnvironmentVariable("QX_PG_USER"), base)
                              .toUtf8();
  PGconn* c = PQconnectdb(info.constData());
  if (PQstatus(c) != CONNECTION_OK) {
    PQfinish(c);
    return -1;
  }
  PGresult* r = PQexec(c, kSql);
  double s = -1;
  if (PQresultStatus(r) == PGRES_TUPLES_OK) {
    std::size_t bytes = 0;
    const int filas = PQntuples(r);
    for (int f = 0; f < filas; ++f)
      for (int col = 0; col < 4; ++col) bytes += std::strlen(PQgetvalue(r, f, col));
    benchmark::DoNotOptimize(bytes);
    s = t.elapsed() / 1000.0;
  }
  PQclear(r);
  PQfinish(c);
  return s;
}

// The table's rows written straight with the library into `archivo`, as the export writes them:
// the title row, then per row the code and the name as texts, the price under the amount format
// and the date as its serial under the date format, odd sheet rows grey (palette 15) and even
// ones without fill. Seconds, or a negative number when the file could not be written.
double Libreria(const QString& archivo) {
  QElapsedTimer t;
  t.start();
  const QByteArray nombre = QFile::encodeName(archivo);
  const QByteArray carpeta = QFile::encodeName(QDir::tempPath());
  lxw_workbook_options opciones{};
  opciones.constant_memory = LXW_TRUE;
  opciones.tmpdir = const_cast<char*>(carpeta.constData());
  lxw_workbook* libro = workbook_new_opt(nombre.constData(), &opciones);
  if (!libro) return -1;
  lxw_worksheet* hoja = workbook_add_worksheet(libro, "Hoja1");
  workbook_add_worksheet(libro, "Hoja2");
  lxw_format* titulo = workbook_add_format(libro);
  format_set_font_color(titulo, 0xFFFFFF);
  format_set_font_size(titulo, 11);
  format_set_bold(titulo);
  format_set_pattern(titulo, LXW_PATTERN_SOLID);
  format_set_bg_color(titulo, 0x0000FF);
  format_set_border(titulo, LXW_BORDER_THIN);
  // [0] without fill, [1] grey: text, amount, date.
  lxw_format* texto[2];
  lxw_format* importe[2];
  lxw_format* fecha[2];
  for (int g = 0; g < 2; ++g) {
    for (lxw_format** f : {&texto[g], &importe[g], &fecha[g]}) {
      *f = workbook_add_format(libro);
      format_set_font_size(*f, 11);
      if (g == 1) {
        format_set_pattern(*f, LXW_PATTERN_SOLID);
        format_set_bg_color(*f, 0xC0C0C0);
      }
    }
    format_set_num_format(importe[g], "#,##0.00");
    format_set_num_format(fecha[g], "dd/mm/yyyy");
  }
  const char* const titulos[] = {"CODIGO", "NOMBRE", "PRECIO", "ALTA"};
  for (int c = 0; c < 4; ++c) worksheet_write_string(hoja, 0, static_cast<lxw_col_t>(c), titulos[c], titulo);
  // The seed's dates as serials: day 1 + a % 28 of month 1 + a % 12 of 2024.
  double serial[kLado];
  for (int a = 0; a < kLado; ++a) serial[a] = QDate(1899, 12, 30).daysTo(QDate(2024, 1 + a % 12, 1 + a % 28));
  char codigo[16];
  char descripcion[48];
  for (int a = 0; a < kLado; ++a) {
    std::snprintf(descripcion, sizeof descripcion, "ARTICULO DE PRUEBA %d", a);
    for (int b = 0; b < kLado; ++b) {
      const auto fila = static_cast<lxw_row_t>(a * kLado + b + 1);
      const int g = (fila + 1) % 2 == 1 ? 1 : 0;  // sheet row fila + 1, odd ones grey
      std::snprintf(codigo, sizeof codigo, "C%04d", b);
      worksheet_write_string(hoja, fila, 0, codigo, texto[g]);
      worksheet_write_string(hoja, fila, 1, descripcion, texto[g]);
      worksheet_write_number(hoja, fila, 2, b % 900 + 1 + 0.5, importe[g]);
      worksheet_write_number(hoja, fila, 3, serial[a], fecha[g]);
    }
  }
  lxw_format* columnaFecha = workbook_add_format(libro);
  format_set_num_format(columnaFecha, "dd/mm/yyyy");
  format_set_font_size(columnaFecha, 11);
  const double anchos[] = {7, 22, 7, 11};
  for (int c = 0; c < 4; ++c)
    worksheet_set_column(hoja, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), anchos[c], c == 3 ? columnaFecha : nullptr);
  if (workbook_close(libro) != LXW_NO_ERROR) return -1;
  return t.elapsed() / 1000.0;
}

// The peak resident size of this process so far, in kB.
long PicoKb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& linea : f.readAll().split('\n')) {
    if (linea.startsWith("VmHWM:")) return linea.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// The child: the session opened on the database, the export to `archivo`, and on standard
// output "<seconds> <peak kB before> <peak kB after> <file bytes>".
int Exporta(int argc, char** argv) {
  if (argc < 7) return 2;
  const QString proveedor = QString::fromUtf8(argv[2]), base = QString::fromUtf8(argv[3]),
                servidor = QString::fromUtf8(argv[4]), usuario = QString::fromUtf8(argv[5]),
                archivo = QString::fromUtf8(argv[6]);
  QByteArray cadena;
  char bufer[4096];
  std::size_t n = 0;
  while ((n = std::fread(bufer, 1, sizeof bufer, stdin)) > 0) cadena.append(bufer, static_cast<int>(n));
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char nombre[] = "bench_exportacion";
  char* qtArgv[] = {nombre, nullptr};
  QApplication aplicacion(qtArgc, qtArgv);
  app::PuestoAislado puesto;
  ui::OperadorGuionado operador{ui::OperadorGuionado::SinRespuesta::Predeterminada};
  ui::UsarOperador usar(operador);
  ado::RegisterDrivers();
  bench::AbreSesion(proveedor, base, servidor, usuario, QString::fromUtf8(cadena));
  const long antes = PicoKb();
  QElapsedTimer t;
  t.start();
  QString sql = QString::fromLatin1(kSql), titulo, titulo1, destino = archivo;
  ModExportarExcel::ExportarExcelPorRS(sql, false, titulo, titulo1, destino, {}, 0, QString());
  const double s = t.elapsed() / 1000.0;
  const long despues = PicoKb();
  ModGlobal::Estado().Reset();
  std::printf("%.3f %ld %ld %lld\n", s, antes, despues, static_cast<long long>(QFileInfo(archivo).size()));
  return QFileInfo::exists(archivo) ? 0 : 1;
}

void Exportacion(benchmark::State& state) {
  const bool postgres = state.range(0) == 1;
  QString cadena;
  bench::EnBaseNueva(
      state, postgres, QStringLiteral("exportacion"),
      [&](const QString& c) {
        cadena = c;
        return Llena(c);
      },
      [&] {
        const data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
        const double lectura = postgres ? LecturaPg(db.gDBName) : LecturaSqlite(db.gDBName);
        QTemporaryDir dir;
        const QString archivo = dir.filePath(QStringLiteral("exportacion.xlsx"));
        QStringList salida;
        for (auto _ : state) {
          QProcess hijo;
          hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
          hijo.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--exportar"), postgres ? QStringLiteral("POSTGRESQL") : QStringLiteral("SQLITE"),
                      db.gDBName, db.gServidor, db.gUsuario, archivo});
          hijo.write(cadena.toUtf8());
          hijo.closeWriteChannel();
          hijo.waitForFinished(1800000);
          salida = QString::fromUtf8(hijo.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
          if (hijo.exitStatus() != QProcess::NormalExit || hijo.exitCode() != 0 || salida.size() < 4) {
            state.SkipWithError("the export did not write its file");
            return;
          }
        }
        const double exporta = salida[0].toDouble();
        const double libreria = Libreria(dir.filePath(QStringLiteral("libreria.xlsx")));
        state.counters["exporta_s"] = exporta;
        state.counters["lectura_s"] = lectura;
        state.counters["veces"] = lectura > 0 ? exporta / lectura : 0;
        state.counters["libreria_s"] = libreria;
        state.counters["veces_libreria"] = lectura > 0 && libreria > 0 ? exporta / (lectura + libreria) : 0;
        state.counters["propio_MB"] = salida[1].toDouble() / 1024.0;
        state.counters["pico_MB"] = salida[2].toDouble() / 1024.0;
        state.counters["MB_archivo"] = salida[3].toDouble() / 1048576.0;
      });
}
BENCHMARK(Exportacion)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--exportar") == 0) return Exporta(argc, argv);
  return bench::CorreConAplicacion(argc, argv, "bench_exportacion");
}
