#pragma once
// What the tests of the report files and the printer configuration share: the print data's
// fixture (tareas_base.h: the demo company on one engine as the session's main connection on the
// test workstation caja01, Windows user maria; configuration keys through the program's writer)
// with the program folder given to the report printer; the rows of the tables the suite's
// configuration fills (TA_REPORTES, TA_CONFIG_IMP_CPTE, the business units' report folders) and
// of the electronic authorisation as the save writes it (its date yyyymmdd); report files made
// in the program folder or in folders of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <memory>

#include "data/DB_Dll.h"
#include "platform/util/Estado.h"
#include "platform/vb/Variant.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "tareas_base.h"

namespace reportestest {

using qxtest::Motor;

class BaseReportes : public tareastest::SeccionesImpresion {
 public:
  void SetUp() override {
    tareastest::SeccionesImpresion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    util::ImpresorReportes::Actual().FijaCarpetaPrograma(puesto.CarpetaPrograma());
  }

  static QString Lit(const QString& t) { return Db().SQLValue(vb::Variant(t)); }

  // The cache off, so that a case reads the chosen file itself.
  static void SinCache() { Clave(QStringLiteral("RPT_SinCache"), QStringLiteral("SI")); }

  // The program folder, with its closing "/".
  QString Programa() const { return util::ImpresorReportes::Actual().CarpetaPrograma(); }
  // A folder of the test's own, made, with its closing "/".
  QString Carpeta(const QString& nombre) const {
    const QString ruta = QDir(puesto.carpeta.path()).filePath(nombre);
    QDir().mkpath(ruta);
    return ruta + QLatin1Char('/');
  }
  // A report file with `texto` as its contents.
  static QString Archivo(const QString& ruta, const QByteArray& texto = QByteArrayLiteral("Reporte\n")) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
    f.write(texto);
    f.close();
    return ruta;
  }

  // A row of TA_REPORTES (blank columns as Null).
  static void Reporte(const QString& nombre, const QString& a1, const QString& a2 = QString(), const QString& a3 = QString(),
                      const QString& a4 = QString()) {
    const auto v = [](const QString& t) { return t.isEmpty() ? QStringLiteral("NULL") : Lit(t); };
    Ejecuta(QStringLiteral("INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2, Archivo3, Archivo4) VALUES (") + Lit(nombre) +
            QStringLiteral(", ") + v(a1) + QStringLiteral(", ") + v(a2) + QStringLiteral(", ") + v(a3) + QStringLiteral(", ") +
            v(a4) + QStringLiteral(")"));
  }
  // The electronic authorisation of a voucher, dated as the save writes it (yyyymmdd).
  static void Autorizado(const QString& tc, const QString& id, const QString& fecha) {
    Ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, FECHA_CPTE, RESULTADO, CAE) VALUES (") + Lit(tc) +
            QStringLiteral(", ") + Lit(id) + QStringLiteral(", ") + Lit(fecha) + QStringLiteral(", 'A', '71234567890123')"));
  }
  // A business unit of point of sale `pdv`.
  static void Unidad(const QString& codigo, const QString& pdv, const QString& usaefc, const QString& ruta) {
    Ejecuta(QStringLiteral("INSERT INTO V_TA_UNIDADNEGOCIO (CODIGO, DESCRIPCION, PDV, USAEFC, ruta_reporte) VALUES (") +
            Lit(codigo) + QStringLiteral(", 'SUCURSAL', ") + Lit(pdv) + QStringLiteral(", ") + Lit(usaefc) + QStringLiteral(", ") +
            (ruta.isEmpty() ? QStringLiteral("NULL") : Lit(ruta)) + QStringLiteral(")"));
  }

};

}  // namespace reportestest
