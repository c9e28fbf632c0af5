#pragma once
// What the tests of the line sections of the print data (tasks, other concepts, pending supplies)
// share: the demo company on one engine opened as the session's main connection on the test
// workstation, the voucher rows written with the save's own statement builder (the field list of
// ModGlobal::AgregaCampo and ArmaSentenciaSQL, which is how the save writes them), the
// configuration keys written by the program's writer, the builder's state of one voucher, and
// the workstation's print rows read back in ID order.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/DatosImpresion.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "support/Base.h"
#include "support/Puesto.h"

namespace tareastest {

using qxtest::Motor;

// One column of a stored row as the save hands it to AgregaCampo: a value and its mark ("'"
// text, "@" number).
struct Columna {
  const char* nombre;
  QString valor;
  const char* marca;
};

// A print row as read back.
struct FilaImpresa {
  QString tipo;
  QString seccion;
  QStringList columnas;  // COLUMNA1 .. COLUMNA17 at 0 .. 16; a null column reads as "(null)"
  QString cantidadOrigen;  // "(null)" when null
  QString usuario, tc, idComprobante;
  QString Col(int n) const { return columnas.at(n - 1); }
};

inline const QString kNulo = QStringLiteral("(null)");

class SeccionesImpresion : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    qxtest::DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(demo, GetParam(), d);
    base = std::move(demo);
    session::EstadoModGlobal& e = ModGlobal::Estado();
    e.NombreEjecutable = QStringLiteral("QX_CARGAVTA");
    base->AbrirEn(e.DbDllPrincipal());
    ASSERT_TRUE(Db().gOpenFlag);
    e.UsuarioActual = QStringLiteral("ADMINISTRADOR");
    e.UnidadNegocioActual = QStringLiteral("   1");
    ModGlobal::CfgMasUsadas();
  }

  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

  // Runs one statement on the main connection; fails the test when it fails.
  static void Ejecuta(const QString& sql) {
    QString texto = sql;
    long filas = 0;
    Db().EjecutaConsultaSQL(texto, filas);
    ASSERT_EQ(Db().gCnn.Errors().Count(), 0) << sql.toStdString();
  }

  // One row of `tabla`, its columns through the save's field list and INSERT builder.
  static void Guarda(const QString& tabla, std::initializer_list<Columna> columnas) {
    ModGlobal::ListaCamposSQL campos;
    for (const Columna& c : columnas) {
      QString valor = c.valor;
      ModGlobal::AgregaCampo(campos, QString::fromLatin1(c.nombre), valor, QString::fromLatin1(c.marca),
                             !campos.Asignada());
    }
    QStringList sentencias{QString()};
    QString sinCondicion;
    ModGlobal::ArmaSentenciaSQL(campos, sentencias, tabla, false, sinCondicion);
    for (const QString& s : sentencias) {
      if (!vb::Trim(s).isEmpty()) Ejecuta(s);
    }
  }

  // A voucher header as the save writes its key, customer and date (and the voucher it was made
  // from, when given).
  static void Cabecera(const QString& tc, const QString& id, const QString& tcOrigen = QString(),
                       const QString& origen = QString()) {
    if (tcOrigen.isEmpty()) {
      Guarda(QStringLiteral("V_MV_CPTE"), {{"TC", tc, "'"},
                                            {"IdComprobante", id, "'"},
                                            {"IdComplemento", QStringLiteral("0"), "'"},
                                            {"Fecha", QStringLiteral("15/06/2026"), "'"},
                                            {"Cuenta", QStringLiteral("1002"), "'"}});
    } else {
      Guarda(QStringLiteral("V_MV_CPTE"), {{"TC", tc, "'"},
                                            {"IdComprobante", id, "'"},
                                            {"IdComplemento", QStringLiteral("0"), "'"},
                                            {"Fecha", QStringLiteral("15/06/2026"), "'"},
                                            {"Cuenta", QStringLiteral("1002"), "'"},
                                            {"TCOrigen", tcOrigen, "'"},
                                            {"ComprobanteOrigen", origen, "'"}});
    }
  }

  // A configuration key of group DATOS, through the program's writer.
  static void Clave(const QString& clave, const QString& valor) { ModGlobal::GrabaCfg(clave, vb::Variant(valor)); }

  // The workstation's owner key of the print rows.
  static QString ClaveAuxiliar() { return qxtest::kNombrePC + QStringLiteral("|") + qxtest::kUsuarioSistema; }

  // The builder's state for one voucher of the demo company (IdComplemento 0).
  printing::DatosImpresion Datos(const QString& tc, const QString& id) {
    printing::DatosImpresion d;
    d.ClaveAuxiliar = ClaveAuxiliar();
    d.LineasSeparacion = 3;
    d.TC = tc;
    d.Sucursal = id.left(4);
    d.Numero = id.mid(4, 8);
    d.Letra = id.mid(12, 1);
    d.IdComprobante = id;
    d.IdComplemento = QStringLiteral("0");
    d.CondicionComprobante = QStringLiteral(" WHERE TC = ") + Db().SQLValue(vb::Variant(tc)) +
                             QStringLiteral(" AND IDCOMPROBANTE = ") + Db().SQLValue(vb::Variant(id)) +
                             QStringLiteral(" AND IDCOMPLEMENTO = 0");
    d.Db = &Db();
    return d;
  }

  // The voucher's header row, open as the builder holds it.
  ado::Recordset* AbreCabecera(printing::DatosImpresion& d) {
    cabecera = std::make_unique<ado::Recordset>();
    Db().AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE ") + d.CondicionComprobante, *cabecera);
    d.Cabecera = cabecera.get();
    return cabecera.get();
  }

  // The workstation's print rows in ID order.
  static std::vector<FilaImpresa> Filas() {
    std::vector<FilaImpresa> filas;
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE USUARIO = ") +
                            Db().SQLValue(vb::Variant(ClaveAuxiliar())) + QStringLiteral(" ORDER BY ID"),
                        rs);
    const auto texto = [&](const QString& campo) {
      const vb::Variant v = rs.Fields(campo).Value();
      return v.IsNull() ? kNulo : util::TextoCampo(v);
    };
    while (rs.State() == ado::adStateOpen && !rs.Eof()) {
      FilaImpresa f;
      f.usuario = texto(QStringLiteral("USUARIO"));
      f.tc = texto(QStringLiteral("TC"));
      f.idComprobante = texto(QStringLiteral("IDCOMPROBANTE"));
      f.tipo = texto(QStringLiteral("TIPO"));
      f.seccion = texto(QStringLiteral("SECCION"));
      for (int i = 1; i <= 17; ++i) f.columnas << texto(QStringLiteral("COLUMNA") + QString::number(i));
      f.cantidadOrigen = texto(QStringLiteral("CANTIDAD_ORIGEN"));
      filas.push_back(f);
      rs.MoveNext();
    }
    Db().CierraRecordset(rs);
    return filas;
  }

  // The rows after the heading block of three (separator, title, separator), checking the block.
  static std::vector<FilaImpresa> TrasTitulo(const std::vector<FilaImpresa>& filas, const QString& titulo) {
    EXPECT_GE(filas.size(), 3u);
    if (filas.size() < 3) return {};
    EXPECT_EQ(filas[0].tipo, QStringLiteral("3"));
    EXPECT_EQ(filas[1].tipo, QStringLiteral("M"));
    EXPECT_EQ(filas[1].seccion, titulo);
    EXPECT_EQ(filas[2].tipo, QStringLiteral("3"));
    return {filas.begin() + 3, filas.end()};
  }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<ado::Recordset> cabecera;
};

}  // namespace tareastest
