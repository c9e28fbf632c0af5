/*
 * Registers a sample preview window that shows one invoice of the demo company. When the screen is
 * built, its print rows are inserted under this workstation's key, a job is prepared that selects
 * those rows, and the document is laid out and handed to the window as images. The key, voucher
 * type and number must be the same in the rows and in the selection, or the report finds nothing
 * to print.
 */
#include "printing/widgets/Pantallas.h"

#include <QCoreApplication>
#include <QDir>
#include <memory>

#include "data/DB_Dll.h"
#include "platform/ui/widgets/Pantallas.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Variant.h"
#include "printing/reports/DefinicionInforme.h"
#include "printing/reports/MaquetaInforme.h"
#include "printing/reports/SalidasInforme.h"
#include "printing/widgets/FrmVistaPreviaInforme.h"
#include "session/ModGlobal.h"

namespace printing {

namespace {

// The demo company's first invoice as the print data holds it for this workstation: the header
// observation row, the article section's heading block and lines, the footer row.
void FilasDeLaFacturaDemo(data::DB_Dll& db, const QString& clave) {
  // Padded with blanks to four characters, the same text the selection formula below compares
  // with.
  const QString tc = QStringLiteral("FC  ");
  // Four digits, eight digits and a letter, 13 characters in all; the selection repeats it
  // literally, so change both together.
  const QString id = QStringLiteral("000100000002A");
  // Adds one row with the shared key columns plus the given ones. Both texts go into the SQL as
  // they are, so they must be ready SQL with as many values as columns; only the three key values
  // pass through SQLValue.
  auto fila = [&](const QString& columnas, const QString& valores) {
    QString sql = QStringLiteral("INSERT INTO AUX_MV_CPTE (USUARIO, TC, IDCOMPROBANTE, IDCOMPLEMENTO, ") + columnas +
                  QStringLiteral(", Encabezado, IMPORTEENLETRAS) VALUES (") + db.SQLValue(vb::Variant(clave)) +
                  QLatin1Char(',') + db.SQLValue(vb::Variant(tc)) + QLatin1Char(',') + db.SQLValue(vb::Variant(id)) +
                  QStringLiteral(", 0, ") + valores +
                  QStringLiteral(", '.', ' DOCE MIL DOSCIENTOS SETENTA Y UN PESOS CON CINCUENTA CENTAVOS')");
    db.EjecutaConsultaSQL(sql);
  };
  fila(QStringLiteral("TIPO"), QStringLiteral("''"));
  fila(QStringLiteral("TIPO"), QStringLiteral("'3'"));
  fila(QStringLiteral("TIPO, SECCION"), QStringLiteral("'M', 'ARTICULOS'"));
  fila(QStringLiteral("TIPO"), QStringLiteral("'3'"));
  // COLUMNA1 holds the article code in "IN" rows. The amounts are texts with a decimal comma and
  // agree with each other: 2 x 1000,00 = 2000,00 here and 1 x 2000,00 = 2000,00 in the next row.
  fila(QStringLiteral("TIPO, COLUMNA1, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7, COLUMNA10"),
       QStringLiteral("'IN', '1', 'CARTUCHO TINTA NEGRA', '   1', '2', '1000,00', '2000,00', '1000,00', '0'"));
  fila(QStringLiteral("TIPO, COLUMNA1, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7, COLUMNA10"),
       QStringLiteral("'IN', '2', 'CARTUCHO TINTA COLOR', '   1', '1', '2000,00', '2000,00', '2000,00', '0'"));
  fila(QStringLiteral("TIPO, PieDePagina"), QStringLiteral("'', 'Gracias por su compra'"));
}

}  // namespace

void RegistraPantallas(ui::Pantallas& pantallas) {
  // The preview of an invoice of the demo company on the voucher form.
  pantallas.Registrar({QStringLiteral("FrmVistaPreviaInforme"),
                       QStringLiteral("La vista previa de una factura de la empresa de demostracion"), [] {
                         data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
                         // Computer name and Windows user joined by "|", stored in USUARIO and
                         // compared in the selection, so the report reads only this workstation's
                         // rows.
                         const QString clave = util::UtilSistema::NombrePC() + QLatin1Char('|') +
                                               util::UtilSistema::UsuarioWindows();
                         // Has to run before ArmaDocumento, which reads these rows through the
                         // same connection.
                         FilasDeLaFacturaDemo(db, clave);
                         util::TrabajoInforme t;
                         t.archivo = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("FC.RPT"));
                         // Keeps to the form ConvierteSeleccion accepts: conditions joined by AND,
                         // texts in apostrophes and the number 0 without them.
                         t.seleccion = QStringLiteral(" {V_MV_CPTE.TC} = 'FC  ' AND {V_MV_CPTE.IDCOMPROBANTE} = "
                                                      "'000100000002A' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND "
                                                      "{Aux_MV_CPte.USUARIO} = '") + clave + QLatin1Char('\'');
                         // Each entry is split at its first "=" and the value runs from the first
                         // to the last apostrophe, so "Localidad= 'CABA'" gives CABA and a name
                         // such as "Condicion IVA" may hold a blank.
                         t.formulas = {QStringLiteral("NombreEmpresa = 'EMPRESA DE DEMOSTRACION S.A.'"),
                                       QStringLiteral("Direccion = 'AV. SIEMPRE VIVA 742 (1000) CABA - BUENOS AIRES Tel:4444-5555'"),
                                       QStringLiteral("Localidad= 'CABA'"), QStringLiteral("CodigoPostal= '1000'"),
                                       QStringLiteral("Telefono= 'Telefono:4444-5555'"),
                                       QStringLiteral("Condicion IVA= 'IVA:RESPONSABLE INSCRIPTO'"),
                                       QStringLiteral("CUIT= 'CUIT:30-71234567-9'"),
                                       QStringLiteral("Encabezado = 'ORIGINAL'")};
                         auto w = std::make_unique<FrmVistaPreviaInforme>();
                         // Laid out here rather than through MotorInformesQt::Imprime, which would
                         // show its own window modally; this function has to return the window for
                         // the caller to show.
                         const DocumentoInforme doc = ArmaDocumento(LeeDefinicionInforme(t.archivo), t, db);
                         // The same 100 dots per inch as the engine's preview, so the page has the
                         // same size at each zoom step.
                         w->MuestraPaginas(doc.titulo, ImagenesDePaginas(doc, 100));
                         // The conversion to QWidget is spelled out because the lambda's return
                         // type is deduced from this line.
                         return std::unique_ptr<QWidget>(std::move(w));
                       }});
}

}  // namespace printing
