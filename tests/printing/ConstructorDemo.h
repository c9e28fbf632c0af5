#pragma once
// The program started on the demo company (voucher/form/ProgramaDemo.h) with the installation's
// images in its folders (the tax authority's AFIP.PNG and ARCA.PNG in the program folder, the
// company's logo.jpg in the images folder the demo configures), and the print rows a build left
// read back in their order.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <vector>

#include "platform/ado/Ado.h"
#include "support/Support.h"
#include "platform/vb/Conversion.h"
#include "session/Configuracion.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/servicios/ServiciosImpresion.h"

namespace qxtest {

// One print row as the report reads it.
struct FilaImpresion {
  QString tipo, seccion, columna1, encabezado, pie, forma, letras, columna2, columna8, idcomplemento;
  double cantidadOrigen = 0;
};

class ConstructorDemo : public ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const QString imagenes = SourceDir() + QStringLiteral("/schema/demo/images/");
    const QString programa = puesto.CarpetaPrograma();
    QDir().mkpath(programa + QStringLiteral("Imagenes/ImagenesWeb"));
    for (const char* archivo : {"AFIP.PNG", "ARCA.PNG"})
      ASSERT_TRUE(QFile::copy(imagenes + QLatin1String(archivo), programa + QLatin1String(archivo)));
    ASSERT_TRUE(QFile::copy(imagenes + QStringLiteral("logo.jpg"), programa + QStringLiteral("Imagenes/ImagenesWeb/logo.jpg")));
  }

  // The print data of a voucher as the voucher window asks for it (the program's registered
  // printing services): type, key, "0", the rows of a heading block.
  static void Genera(const char* tc, const char* id, int lineas = 3) {
    const QString clave = QString::fromLatin1(id);
    voucher::ServiciosImpresion::Actual().GeneraAuxiliarComprobantes(QString::fromLatin1(tc), clave.mid(0, 4),
                                                                    clave.mid(4, 8), clave.mid(12, 1),
                                                                    QStringLiteral("0"), lineas,
                                                                    QStringList(7, QString()));
  }

  // The rows of one voucher owned by `usuario`, in ID order.
  std::vector<FilaImpresion> Filas(const char* tc, const char* id,
                                   const QString& usuario = QStringLiteral("caja01|maria")) const {
    std::vector<FilaImpresion> filas;
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT TIPO, SECCION, COLUMNA1, Encabezado, PieDePagina, FormaDePago, IMPORTEENLETRAS, COLUMNA2, "
                           "COLUMNA8, IDCOMPLEMENTO, CANTIDAD_ORIGEN "
                           "FROM AUX_MV_CPTE WHERE USUARIO = '%1' AND TC = '%2' AND IDCOMPROBANTE = '%3' ORDER BY ID")
                .arg(usuario, QLatin1String(tc), QLatin1String(id)),
            base->conexion());
    const auto texto = [&](int i) {
      const vb::Variant v = rs.Fields(i).Value();
      return v.IsNull() ? QString() : vb::CStr(v);
    };
    while (!rs.Eof()) {
      const vb::Variant origen = rs.Fields(10).Value();
      filas.push_back({texto(0), texto(1), texto(2), texto(3), texto(4), texto(5), texto(6), texto(7), texto(8),
                       texto(9), origen.IsNull() ? 0.0 : vb::CDbl(origen)});
      rs.MoveNext();
    }
    return filas;
  }

  // A configuration key (group "DATOS") set through the program's own writer (its cache too).
  static void Clave(const char* clave, const char* valor) {
    ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(QString::fromLatin1(valor)));
  }
};

// What a QR reader reads in an image file; empty with `sinLector` set when none is installed.
inline QString LeeQR(const QString& archivo, bool& sinLector) {
  const QString lector = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  sinLector = lector.isEmpty();
  if (sinLector) return QString();
  QProcess p;
  p.start(lector, {QStringLiteral("--raw"), QStringLiteral("-q"), archivo});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The voucher data a stored QR image encodes (the JSON document of the tax authority's address);
// `leido` the address read. Empty with `sinLector` set when no reader is installed.
inline QJsonObject DatosQR(const QByteArray& imagen, QString& leido, bool& sinLector) {
  QTemporaryDir carpeta;
  const QString copia = carpeta.filePath(QStringLiteral("qr.png"));
  QFile f(copia);
  if (f.open(QIODevice::WriteOnly)) {
    f.write(imagen);
    f.close();
  }
  leido = LeeQR(copia, sinLector);
  const QString prefijo = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
  if (!leido.startsWith(prefijo)) return QJsonObject();
  return QJsonDocument::fromJson(QByteArray::fromBase64(leido.mid(prefijo.size()).toLatin1())).object();
}

}  // namespace qxtest
