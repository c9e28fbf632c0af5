#pragma once
// The report printer on a workstation of its own: the program's services registered as at
// start-up, a database of the schema on either engine opened as the main connection, a voucher
// stored with its print rows written as the print-data builder writes them (the header
// observation row, each section's heading block and lines, the footer row, then the voucher-wide
// texts on every row) and its images row with a QR code made by PyQR; and the readers of what
// the printer wrote (pdftotext, pdftoppm + zbarimg).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "printing/printdata/PyQR.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/Support.h"

namespace qxtest {

// The program's folder of report definitions (written there by the build).
inline QString CarpetaInformes() { return BuildDir() + QStringLiteral("/src/app/"); }

// The text of a PDF file as its pages show it (lines top to bottom, each left to right; pages
// separated by form feeds); skips the test when pdftotext is not installed.
#define QX_TEXTO_PDF(var, archivo)                                                               \
  const QString var##_lector = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));       \
  if (var##_lector.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";      \
  QProcess var##_p;                                                                               \
  var##_p.start(var##_lector, {QStringLiteral("-layout"), archivo, QStringLiteral("-")});                                    \
  ASSERT_TRUE(var##_p.waitForFinished(30000));                                                    \
  const QString var = QString::fromUtf8(var##_p.readAllStandardOutput())

// What a QR reader reads on the first page of a PDF file (rendered by pdftoppm at 200 dpi).
#define QX_QR_PDF(var, archivo, carpeta)                                                          \
  const QString var##_ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));           \
  const QString var##_zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));           \
  if (var##_ppm.isEmpty() || var##_zbar.isEmpty()) GTEST_SKIP() << "pdftoppm or zbarimg missing"; \
  QProcess var##_r;                                                                               \
  var##_r.start(var##_ppm, {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"),  \
                            QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),      \
                            QStringLiteral("1"), QStringLiteral("-singlefile"), archivo,          \
                            QDir(carpeta).filePath(QStringLiteral("pagina"))});                   \
  ASSERT_TRUE(var##_r.waitForFinished(30000));                                                    \
  QProcess var##_z;                                                                               \
  var##_z.start(var##_zbar, {QStringLiteral("--raw"), QStringLiteral("-q"),                       \
                             QDir(carpeta).filePath(QStringLiteral("pagina.png"))});              \
  ASSERT_TRUE(var##_z.waitForFinished(30000));                                                    \
  const QString var = QString::fromUtf8(var##_z.readAllStandardOutput()).trimmed()

// The number of images in a PDF file (pdfimages -list).
#define QX_IMAGENES_PDF(var, archivo)                                                            \
  const QString var##_lista = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));        \
  if (var##_lista.isEmpty()) GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";       \
  QProcess var##_p;                                                                               \
  var##_p.start(var##_lista, {QStringLiteral("-list"), archivo});                                 \
  ASSERT_TRUE(var##_p.waitForFinished(30000));                                                    \
  const int var = static_cast<int>(                                                               \
      QString::fromUtf8(var##_p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2

// Whether every text of `textos` appears in `texto`, each after the one before it.
inline ::testing::AssertionResult EnOrden(const QString& texto, const QStringList& textos) {
  qsizetype desde = 0;
  for (const QString& t : textos) {
    const qsizetype en = texto.indexOf(t, desde);
    if (en < 0)
      return ::testing::AssertionFailure() << "\"" << t.toStdString() << "\" missing after position " << desde
                                           << " in:\n" << texto.toStdString();
    desde = en + t.size();
  }
  return ::testing::AssertionSuccess();
}

// One line of a voucher's print data: the row kind and its columns as the builder fills them.
struct FilaInforme {
  QString tipo;
  QString seccion;
  QStringList columnas;  // COLUMNA1, COLUMNA2...
  QString pie;           // PieDePagina
};

// `n` article lines "ARTICULO 1".."ARTICULO n" of one unit at 10,00, their codes from `desde` + 1.
inline QList<FilaInforme> LineasArticulos(int n, int desde) {
  QList<FilaInforme> filas;
  for (int i = 1; i <= n; ++i)
    filas.append({QStringLiteral("IN"), {}, {QString::number(desde + i), QStringLiteral("ARTICULO %1").arg(i), QStringLiteral("   1"),
                                             QStringLiteral("1"), QStringLiteral("10,00"), QStringLiteral("10,00")}, {}});
  return filas;
}

class ImpresorDePrueba : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(salida_.isValid());
    app::RegistraServicios();
    DefinicionBase d;
    d.esquema = QStringList{QStringLiteral("tables"), QStringLiteral("views")};
    QX_BASE_TEMPORAL(b, GetParam(), d);
    base = std::move(b);
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    clave = util::UtilSistema::NombrePC() + QStringLiteral("|") + util::UtilSistema::UsuarioWindows();
  }

  data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
  QString Salida(const QString& nombre) const { return QDir(salida_.path()).filePath(nombre); }
  QString CarpetaSalida() const { return salida_.path(); }

  // The voucher's header row as the save writes it.
  void Comprobante(const QString& tc, const QString& id, const QString& cliente, const QString& importe) {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, "
                                  "DOMICILIO, IMPORTE, IMPORTE_S_IVA, IMPORTEIVA, SUCURSAL, NUMERO, LETRA, ANULADA) "
                                  "VALUES ('%1', '%2', 0, '05/03/2026', '1002', '%3', 'SAN MARTIN 100', %4, %5, %6, "
                                  "'%7', '%8', '%9', 0)")
                       .arg(tc, id, cliente, importe, QString::number(importe.toDouble() / 1.21, 'f', 2),
                            QString::number(importe.toDouble() - importe.toDouble() / 1.21, 'f', 2), id.left(4),
                            id.mid(4, 8), id.mid(12, 1)));
  }

  // The print rows of a voucher for `usuario` (this workstation's key when empty), in order,
  // then the voucher-wide texts on every row.
  void FilasImpresion(const QString& tc, const QString& id, const QList<FilaInforme>& filas,
                      const QString& encabezado = QStringLiteral("."), QString usuario = QString()) {
    if (usuario.isEmpty()) usuario = clave;
    data::DB_Dll& db = Db();
    auto inserta = [&](const FilaInforme& f, const QString& enc) {
      QString columnas = QStringLiteral("USUARIO, TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO, SECCION, PieDePagina, Encabezado");
      QString valores = db.SQLValue(vb::Variant(usuario)) + QLatin1Char(',') + db.SQLValue(vb::Variant(util::TextoAncho(tc, 4))) +
                        QLatin1Char(',') + db.SQLValue(vb::Variant(id)) + QStringLiteral(", 0,") +
                        db.SQLValue(vb::Variant(f.tipo)) + QLatin1Char(',') + db.SQLValue(vb::Variant(f.seccion)) +
                        QLatin1Char(',') + db.SQLValue(vb::Variant(f.pie)) + QLatin1Char(',') + db.SQLValue(vb::Variant(enc));
      for (int i = 0; i < f.columnas.size(); ++i) {
        columnas += QStringLiteral(", COLUMNA%1").arg(i + 1);
        valores += QLatin1Char(',') + db.SQLValue(vb::Variant(f.columnas[i]));
      }
      base->Ejecutar(QStringLiteral("INSERT INTO AUX_MV_CPTE (") + columnas + QStringLiteral(") VALUES (") + valores +
                     QLatin1Char(')'));
    };
    inserta(FilaInforme{}, encabezado);
    for (const FilaInforme& f : filas) inserta(f, QString());
    base->Ejecutar(QStringLiteral("UPDATE AUX_MV_CPTE SET Encabezado = %1, FormaDePago = 'Contado efectivo', "
                                  "IMPORTEENLETRAS = ' DOCE MIL CIEN PESOS' WHERE USUARIO = %2 AND TC = %3 AND "
                                  "IDCOMPROBANTE = %4 AND IDCOMPLEMENTO = 0")
                       .arg(db.SQLValue(vb::Variant(encabezado)), db.SQLValue(vb::Variant(usuario)),
                            db.SQLValue(vb::Variant(util::TextoAncho(tc, 4))), db.SQLValue(vb::Variant(id))));
  }

  // The images row of a voucher, written through an updatable recordset as the builder writes it,
  // with the QR code of its data, and the authority's record of an electronic voucher (none when
  // `autorizado` is false: a paper voucher); returns the text the QR code holds.
  QString FilaQR(const QString& tc, const QString& id, const QString& muestraLogo = QStringLiteral("NO"),
                 const QByteArray& logo = QByteArray(), bool autorizado = true) {
    printing::PyQR qr;
    const QString archivo = qr.crearArchivo();
    const QString texto = qr.GenerarImagen(1, QStringLiteral("2026-03-05"), QStringLiteral("30712345679"), 1, 1, 2,
                                           QStringLiteral("000000001210000"), QStringLiteral("PES"), 1, 80,
                                           QStringLiteral("20123456786"), QStringLiteral("E"),
                                           QStringLiteral("74123456789012"));
    QFile f(archivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray png = f.readAll();
    data::DB_Dll& db = Db();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT TOP 0 * FROM AUX_MV_CPTEQR"), rs, nullptr, ado::adOpenDynamic,
                      ado::adLockOptimistic);
    rs.AddNew();
    rs.Fields(QStringLiteral("Usuario")).SetValue(vb::Variant(clave.toUpper()));
    rs.Fields(QStringLiteral("TC")).SetValue(vb::Variant(tc));
    rs.Fields(QStringLiteral("idcomprobante")).SetValue(vb::Variant(id));
    rs.Fields(QStringLiteral("muestra_logo")).SetValue(vb::Variant(muestraLogo));
    if (!logo.isEmpty()) rs.Fields(QStringLiteral("LOGO_EMPRESA")).SetValue(vb::Variant(logo));
    rs.Fields(QStringLiteral("QR_AFIP")).SetValue(vb::Variant(png));
    rs.Fields(QStringLiteral("IMG_AFIP")).SetValue(vb::Variant(QByteArray()));
    rs.Update();
    db.CierraRecordset(rs);
    if (!autorizado) return texto;
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, FECHA_CPTE, CAE, VTOCAE, "
                                  "RESULTADO) VALUES ('%1', '%2', '20260305', '74123456789012', '20260315', 'A')")
                       .arg(tc, id));
    return texto;
  }

  // The selection formula of an invoice print for this workstation.
  QString SeleccionFactura(const QString& tc, const QString& id) const {
    return QStringLiteral(" {V_MV_CPTE.TC} = '") + util::TextoAncho(tc, 4) +
           QStringLiteral("' AND {V_MV_CPTE.IDCOMPROBANTE} = '") + id +
           QStringLiteral("' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND {Aux_MV_CPte.USUARIO} = '") + clave +
           QStringLiteral("'");
  }

  // The company formulas of a voucher print.
  static QStringList FormulasEmpresa() {
    return {QStringLiteral("NombreEmpresa = 'FERRETERIA EL TORNILLO S.A.'"),
            QStringLiteral("Direccion = 'RIVADAVIA 1234 (1406) CABA - BUENOS AIRES Tel:4611-2233'"),
            QStringLiteral("Localidad= 'CABA'"),
            QStringLiteral("CodigoPostal= '1406'"),
            QStringLiteral("Telefono= 'Telefono:4611-2233'"),
            QStringLiteral("Condicion IVA= 'IVA:RESPONSABLE INSCRIPTO'"),
            QStringLiteral("CUIT= 'CUIT:30-71234567-9'"),
            QString()};
  }

  // A PDF printer of the workstation's list that writes `archivo`.
  void InstalaImpresoraPdf(const QString& nombre, const QString& archivo) {
    util::ImpresorReportes::Actual().FijaImpresoras({{nombre, QStringLiteral("LPT1:"), archivo}});
  }

  Puesto puesto;
  std::unique_ptr<BaseTemporal> base;
  QString clave;

 private:
  QTemporaryDir salida_;
};

}  // namespace qxtest
