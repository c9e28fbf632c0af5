// The report printer on a long voucher: an invoice of 200 article lines printed on the voucher
// form to a PDF file, three copies (three prints, as the print command prints copy by copy), on
// the embedded SQLite file; and the same invoice through the print command, its type configured
// for three copies on a PDF printer of the workstation. Goal: under 1 s for the three.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Aplicacion.h"
#include "platform/ui/widgets/Estilo.h"
#include "Bases.h"
#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "platform/ado/Connection.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Biblioteca.h"
#include "printing/reports/ImprimirComprobante.h"
#include "session/ModGlobal.h"

namespace {

// The invoice's amounts are written by hand for this count: 200 lines of 1210,00 make the 242000
// of IMPORTE, and 200 lines of 10 units at 100,00 make the 200000 before tax. Change them
// together.
constexpr int kLineas = 200;

using bench::Aplicacion;

// The schema on an SQLite file with one invoice and its print rows as the print-data builder
// writes them; the session's main object open on it and the program's services registered.
class Base {
 public:
  // Nothing is thrown for a failed schema, insert or open: the reason goes to `error` and the
  // constructor stops there. The rows are written through a connection of their own, closed before
  // the session's main one opens on the same file.
  Base() {
    app::RegistraServicios();
    ui::Operador::SetActual(&operador_);
    ModGlobal::Estado().Reset();
    archivo_ = QDir(dir_.path()).filePath(QStringLiteral("informe.sqlite"));
    const QString cadena = QStringLiteral("PROVIDER=SQLITE;Database =") + archivo_ + QStringLiteral(";");
    error = bench::Esquema(cadena);
    if (!error.isEmpty()) return;
    // Machine and user name joined by a bar. The same text goes into USUARIO of every print row
    // and into the report's selection, so the two must stay equal or the selection finds no rows.
    clave = util::UtilSistema::NombrePC() + QLatin1Char('|') + util::UtilSistema::UsuarioWindows();
    try {
      ado::Connection c;
      c.Open(cadena);
      // One transaction for the 206 inserts, so that SQLite does not commit to disk after each of
      // them.
      c.BeginTrans();
      c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, "
                               "IMPORTE_S_IVA, IMPORTEIVA, ANULADA) VALUES ('FC', '000100000123A', 0, '05/03/2026', "
                               "'1002', 'CONSTRUCTORA DEL SUR SRL', 242000, 200000, 42000, 0)"));
      // Common head of the print rows. What goes between `inicio` and `fin` must give exactly
      // twelve values, from TIPO to Encabezado; `fin` adds the last two columns and closes the
      // parenthesis.
      const QString inicio = QStringLiteral("INSERT INTO AUX_MV_CPTE (USUARIO, TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO, "
                                            "SECCION, COLUMNA1, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, "
                                            "COLUMNA7, COLUMNA10, PieDePagina, Encabezado, FormaDePago, IMPORTEENLETRAS) "
                                            "VALUES ('") + clave + QStringLiteral("', 'FC  ', '000100000123A', 0, ");
      const QString fin = QStringLiteral(", 'Contado', ' DOSCIENTOS CUARENTA Y DOS MIL PESOS')");
      c.Execute(inicio + QStringLiteral("'', '', '', '', '', '', '', '', '', '', '', '.'") + fin);
      c.Execute(inicio + QStringLiteral("'3', '', '', '', '', '', '', '', '', '', '', '.'") + fin);
      c.Execute(inicio + QStringLiteral("'M', 'ARTICULOS', '', '', '', '', '', '', '', '', '', '.'") + fin);
      c.Execute(inicio + QStringLiteral("'3', '', '', '', '', '', '', '', '', '', '', '.'") + fin);
      // A single arg() fills both %1 marks: i = 1 gives the code 1001 and a description ending in
      // 1001, and i = 200 gives 1200. It applies to the middle literal alone, so a percent sign in
      // `clave` is left as it is.
      for (int i = 1; i <= kLineas; ++i)
        c.Execute(inicio + QStringLiteral("'IN', '', '%1', 'ARTICULO DE FERRETERIA NUMERO %1', '   1', '10', "
                                          "'121,00', '1210,00', '100,00', '0', '', '.'")
                               .arg(1000 + i) +
                  fin);
      // The eleventh value is PieDePagina, so this last row carries the footer text and no
      // article.
      c.Execute(inicio + QStringLiteral("'', '', '', '', '', '', '', '', '', '', 'Garantia de 6 meses', '.'") + fin);
      c.CommitTrans();
      c.Close();
    } catch (const std::exception& e) {
      error = QString::fromUtf8(e.what());
      return;
    }
    // The open reports its failure through gOpenFlag, which is why the flag is read afterwards.
    data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
    db.SinMensajes = true;
    db.gProveedor = QStringLiteral("SQLITE");
    db.gDBName = archivo_;
    db.OpenServerADODB(false, ado::adUseClient, cadena, false, false);
    if (!db.gOpenFlag) error = QStringLiteral("the database did not open");
  }
  // The body runs while the members still exist: the session is reset before `dir_` goes, and the
  // global operator pointer is cleared before `operador_`, which it points to, is destroyed.
  ~Base() {
    ModGlobal::Estado().Reset();
    ui::Operador::SetActual(nullptr);
    app::ReiniciaServicios();
  }
  QStringList Mensajes() const { return operador_.Mensajes(); }
  QString Salida(int copia) const { return QDir(dir_.path()).filePath(QStringLiteral("copia%1.pdf").arg(copia)); }
  // A statement on the main connection.
  static void Ejecuta(const QString& sql) { data::SesionDatos::Actual().DbDllPrincipal().EjecutaConsultaSQL(sql); }

  // Empty means the base is ready; Lista reads it before a benchmark touches the connection.
  QString error;
  QString clave;

 private:
  // Registered globally by address, so it has to live as long as the base. Its messages explain a
  // failed print in the second benchmark.
  ui::OperadorGuionado operador_{ui::OperadorGuionado::SinRespuesta::Predeterminada};
  // Its destruction deletes the folder, with the SQLite file and the PDFs in it.
  QTemporaryDir dir_;
  QString archivo_;
};

// Whether the base was made; otherwise the benchmark is skipped with the reason.
bool Lista(benchmark::State& state, const Base& base) {
  if (base.error.isEmpty()) return true;
  state.SkipWithError(base.error.toStdString().c_str());
  return false;
}

// Drives the report printer directly, giving it the formulas, the report path and the selection
// itself. The base is built anew on each call of the function, outside the clock, which runs only
// in the state loop.
void BM_Factura200LineasTresCopiasPdf(benchmark::State& state) {
  Aplicacion();
  Base base;
  if (!Lista(state, base)) return;
  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  QStringList formulas = {QStringLiteral("NombreEmpresa = 'FERRETERIA EL TORNILLO S.A.'"),
                          QStringLiteral("Direccion = 'RIVADAVIA 1234 (1406) CABA'"), QString()};
  impresor.AsignaFormulas(formulas);
  impresor.SetDestino(impresor.DestinoArchivo());
  const QString reporte = QStringLiteral(QX_BINARY_DIR "/src/app/FC.RPT");
  // The three voucher keys repeat the values inserted by Base, with TC padded to four characters
  // as in the print rows.
  const QString seleccion = QStringLiteral(" {V_MV_CPTE.TC} = 'FC  ' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000123A' AND "
                                           "{V_MV_CPTE.IDCOMPLEMENTO} = 0 AND {Aux_MV_CPte.USUARIO} = '") +
                            base.clave + QLatin1Char('\'');
  const QStringList etiquetas = {QStringLiteral("ORIGINAL"), QStringLiteral("DUPLICADO"), QStringLiteral("TRIPLICADO")};
  for (auto _ : state) {
    for (int copia = 1; copia <= 3; ++copia) {
      // Set before each print, so that each copy gets its own file; copy 2 goes to copia2.pdf with
      // the label DUPLICADO. Every iteration uses the same three names.
      impresor.Opcion(QStringLiteral("PrintFileName"), base.Salida(copia));
      impresor.ImprimeReporte(reporte, {QString()}, seleccion, QString(),
                              {QStringLiteral("Encabezado = '") + etiquetas[copia - 1] + QLatin1Char('\'')});
    }
  }
  // Looks only at the last copy, once the clock has stopped. QFileInfo gives size 0 for a missing
  // file, so that case is caught too.
  if (QFileInfo(base.Salida(3)).size() <= 0) state.SkipWithError("no PDF written");
}
// An iteration is the three copies together, so the reported milliseconds compare directly with
// the goal of 1000.
BENCHMARK(BM_Factura200LineasTresCopiasPdf)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

// Here the company data, the printer and the number of copies come from configuration tables, so
// the figure also includes what the command does around the printing.
void BM_ComandoFactura200LineasTresCopiasPdf(benchmark::State& state) {
  Aplicacion();
  Base base;
  if (!Lista(state, base)) return;
  util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
  impresor.FijaCarpetaPrograma(QStringLiteral(QX_BINARY_DIR "/src/app/"));
  // Name and port must match the 'PDF Facturas|LPT1:' stored in TA_CONFIG_IMP_CPTE below. The
  // third value is the file the printer writes to.
  impresor.FijaImpresoras({{QStringLiteral("PDF Facturas"), QStringLiteral("LPT1:"), base.Salida(1)}});
  // The company as the configuration program writes it.
  for (const char* clave : {"('DATOS', 'NOMBRE', 'FERRETERIA EL TORNILLO S.A.', '', 0)", "('DATOS', 'CONDIVAEMPRESA', '1', '', 0)",
                            "('DATOS', 'CALLE', 'RIVADAVIA', '', 0)", "('DATOS', 'NUMERO', '1234', '', 0)"})
    Base::Ejecuta(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ") +
                  QLatin1String(clave));
  // The letter A is the one that ends the voucher number 000100000123A, and CantCopias '3' is what
  // the check after the loop expects.
  Base::Ejecuta(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas, impresora, CantCopias, "
                               "DestinoDefault) VALUES ('FC', 'A', 25, 'PDF Facturas|LPT1:', '3', 'Impresora')"));
  int impresiones = 0;
  for (auto _ : state) {
    // These variables are made again in each iteration, so that nothing a call may leave in them
    // reaches the next one.
    QStringList orden{QString()};
    QString seleccion;
    bool contable = false;
    std::int16_t destino = -1;
    impresiones = printing::ImprimeComprobante(QStringLiteral("FC"), QStringLiteral("000100000123A"), QStringLiteral("0"),
                                               QString(), orden, seleccion, {QString()}, destino, false, QString(),
                                               QString(), contable, false);
  }
  // `impresiones` holds the result of the last iteration. The copies share one output file, so its
  // size cannot tell how many were printed; the count does that.
  if (impresiones != 3 || QFileInfo(base.Salida(1)).size() <= 0)
    state.SkipWithError(("the three copies were not printed: " + std::to_string(impresiones) + " " +
                         base.Mensajes().join(QStringLiteral(" | ")).toStdString()).c_str());
}
BENCHMARK(BM_ComandoFactura200LineasTresCopiasPdf)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) { return bench::CorreConAplicacion(argc, argv, "bench_informe"); }
