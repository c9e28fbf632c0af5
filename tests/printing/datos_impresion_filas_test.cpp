// The print rows the builder leaves for the demo company's vouchers, whole: every stored voucher
// of the demo, built one by one through the program's registered printing services, and long
// vouchers of their own (an electronic invoice of many article lines kept by lots, some from the
// demo's import dispatch or from one of no office and no origin, with tasks whose additional description is rich text, other concepts,
// a header observation with an apostrophe and a footer; a credit note with lots), on each engine.
// Every column of every row of AUX_MV_CPTE in ID order and the images rows of AUX_MV_CPTEQR (their
// images by digest) are compared with the record of the same builds kept beside this test
// (filas_impresion_<engine>.txt). QX_GRABA_FILAS_IMPRESION=1 writes the record anew instead.
//
// The builder reads what a voucher needs once for all its lines and writes its rows together: the
// number of statements the engine receives for a build is the same whatever the voucher's lines.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTextStream>

#include "ConstructorDemo.h"
#include "data/DB_Dll.h"

namespace {

using qxtest::ConstructorDemo;

// The rows of a long voucher of type `tc` and key `id`: `lineas` article lines (every tenth from
// the demo's import dispatch, some from one of no office and no origin), `tareas` task lines with a rich-text additional description,
// `conceptos` other concepts, a header observation and a footer.
QStringList Comprobante(const QString& tc, const QString& id, int lineas, int tareas, int conceptos) {
  QStringList f;
  f << QStringLiteral(
           "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IDVENDEDOR, IMPORTE, ANULADA, "
           "CONDICIONIVA, COTIZACION, FINALIZADA, UNEGOCIO, DOCUMENTOTIPO, DOCUMENTONUMERO, IDCOND_CPRA_VTA, IDDEPOSITO, "
           "IDLISTA, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, NUMERO, LETRA, CBU_ALIAS, "
           "CodCpteAfip) VALUES ('%1', '%2', 0, '12/06/2026', '1005', 'TINTORERIA CANDELARIA', '   1', 1234567.89, 0, 1, "
           "1, 0, '   1', '   1', '30-71555666-4', '   2', '   1', '   1', 1020304.04, 21, 214263.85, 1020304.04, '1', "
           "'ADMINISTRADOR', '%3', '%4', '%5', '', '1')")
           .arg(tc, id, id.mid(0, 4), id.mid(4, 8), id.mid(12, 1));
  f << QStringLiteral(
           "INSERT INTO V_MV_CPTE_ELECTRONICOS (IdRequerimiento, CantReg, Presta_Serv, TC, IdComprobante, Tipo_Doc, "
           "Nro_Doc, Tipo_Cpte, Punto_Vta, Cpte_Desde, Cpte_Hasta, Imp_Total, Resultado, CAE, VtoCAE) VALUES "
           "('7624123456%3', 1, 3, '%1', '%2', 80, '30715556664', 1, 10, '%3', '%3', 1234567.89, 'A', "
           "'7624123456%3', '20260622')")
           .arg(tc, id, id.mid(4, 8));
  for (int i = 1; i <= lineas; ++i) {
    const bool despacho = i % 10 == 0;
    const bool sinLote = i % 7 == 0;
    const QString propio = i % 20 == 5 ? QStringLiteral("|D-77|") : i % 20 == 15 ? QStringLiteral("|d-77 |") : QString();
    f << QStringLiteral(
             "INSERT INTO V_MV_CPTEINSUMOS (TC, IdComprobante, IdComplemento, IdArticulo, Descripcion, Nro_Lote, Nro_Serie, "
             "IdUnidad, IdUnidadBase, Cantidad, CantidadUD, EQUIV_UDBASE, Costo, Importe, Importe_S_IVA, Impuestos, ITC, "
             "Total, Exento, IdLista, PorcDto, ImporteDto, AlicIVA, TotalFinal, IdCaja, PrecioOld, CANTIDAD_ORIGEN, "
             "Secuencia, IdDeposito, CANTIDADPREPARADA, CANTIDADAFACTURAR, CANTIDADPREPARADAUD, StockAct, CANT_BL, "
             "CANT_KG, CANT_M3) VALUES ('%1', '%2', 0, '%3', 'ALCOHOL EN GEL 250 ML (POR LOTE) %6', "
             "'%4', '%5', '   1', '   1', 2, 1, 1, 900, 1600, 1600, 0, 0, 3200, 0, '   1', 0, 0, 21, 3872, '   1', 1600, "
             "0, %6, '   1', 0, 0, 0, 10, 0, 0, 0)")
             .arg(tc, id, i % 3 == 0 ? QStringLiteral("                        1") : QStringLiteral("                       31"),
                  !propio.isEmpty() ? propio
                  : despacho        ? QStringLiteral("|L-2024-001|")
                  : sinLote         ? QString()
                                    : QStringLiteral("|GEL-A|GEL-B|"),
                  !propio.isEmpty() || despacho ? QStringLiteral("|2|") : sinLote ? QString() : QStringLiteral("|1|0|"))
             .arg(i);
  }
  for (int i = 1; i <= tareas; ++i) {
    f << QStringLiteral(
             "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, DescripcionAdicional, "
             "Horas, ValorHora, ValorHora_S_IVA, Total, Exento, AlicIVA, Secuencia) VALUES ('%1', '%2', 0, '   %3', "
             "'SERVICIO TECNICO (HORA)', '%4', 90, 15000, 15000, 22500, '0', 21, %3)")
             .arg(tc, id)
             .arg(i)
             .arg(i % 2 ? QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs20 Visita %1 a D''Angelo\\par "
                                         "Cambio de \\b cartucho\\b0 en la cocci\\f3n\\par}")
                                .arg(i)
                          : QStringLiteral("Sin formato"));
  }
  for (int i = 1; i <= conceptos; ++i) {
    f << QStringLiteral(
             "INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, "
             "Importe_S_IVA, IdTipoBono, secuencia, fechavj, NroViaje) VALUES ('%1', '%2', 0, 'OC', 'CONCEPTO %3', %4, %5, "
             "NULL, %3, '%6/06/2026', %3)")
             .arg(tc, id)
             .arg(i)
             .arg(i % 3 ? 121 : 0)
             .arg(i % 3 ? 100 : 0)
             .arg(i, 2, 10, QLatin1Char('0'));
  }
  f << QStringLiteral("INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, "
                      "Importe_S_IVA) VALUES ('%1', '%2', 0, 'EN', 'Entregar a D''Angelo', 0, 0)")
           .arg(tc, id);
  f << QStringLiteral("INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, "
                      "Importe_S_IVA) VALUES ('%1', '%2', 0, 'PP', 'Gracias por su compra', 0, 0)")
           .arg(tc, id);
  return f;
}

const QString kLarga = QStringLiteral("001000000091A");
const QString kCorta = QStringLiteral("001000000092A");
const QString kCredito = QStringLiteral("001000000093B");

class FilasImpresion : public ConstructorDemo {
 protected:
  void SetUp() override {
    ConstructorDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // A dispatch of no office and no origin: its lines' batch text stays the dispatch's number.
    QStringList filas{QStringLiteral("INSERT INTO stk_despachos (NroLote, ControladoPor, Descripcion, IdOrigen) VALUES "
                                     "('D-77', NULL, NULL, '   1')")};
    filas << Comprobante(QStringLiteral("FC"), kLarga, 100, 10, 10);
    filas << Comprobante(QStringLiteral("FC"), kCorta, 10, 10, 10);
    filas << Comprobante(QStringLiteral("NC"), kCredito, 20, 0, 2);
    // The demo dates two budgets a few days before the day it is made, and a voucher's QR carries
    // its date: they take the days the record was made with.
    filas << QStringLiteral("UPDATE V_MV_CPTE SET FECHA = '28/12/2026' WHERE TC = 'PR' AND IDCOMPROBANTE = '000900000001X'");
    filas << QStringLiteral("UPDATE V_MV_CPTE SET FECHA = '30/12/2026' WHERE TC = 'PR' AND IDCOMPROBANTE = '000900000002X'");
    for (const QString& sql : filas) base->Ejecutar(sql);
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }

  static QString Texto(const vb::Variant& v) {
    if (v.IsNull() || v.IsEmpty()) return QStringLiteral("(null)");
    if (v.Type() == vb::VarType::ByteArray) {
      return QString::fromLatin1(QCryptographicHash::hash(v.AsBytes(), QCryptographicHash::Md5).toHex());
    }
    return vb::CStr(v);
  }

  // Every row of a table in the given order, every column but the identity, one line each.
  QStringList Volcado(const QString& sql) const {
    QStringList lineas;
    ado::Recordset rs;
    rs.Open(sql, base->conexion());
    while (!rs.Eof()) {
      QStringList valores;
      for (int i = 0; i < rs.Fields().Count(); ++i) {
        if (rs.Fields(i).Name().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) continue;
        valores << rs.Fields(i).Name().toUpper() + QLatin1Char('=') + Texto(rs.Fields(i).Value());
      }
      lineas << valores.join(QLatin1Char('\t'));
      rs.MoveNext();
    }
    return lineas;
  }

  // The builds of every voucher, each dumped whole after it.
  QStringList Builds() {
    QStringList volcado;
    std::vector<std::pair<QString, QString>> comprobantes;
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT TC, IDCOMPROBANTE FROM V_MV_CPTE ORDER BY TC, IDCOMPROBANTE, ID"), base->conexion());
    while (!rs.Eof()) {
      comprobantes.emplace_back(vb::Trim(vb::CStr(rs.Fields(0).Value())), vb::Trim(vb::CStr(rs.Fields(1).Value())));
      rs.MoveNext();
    }
    for (const auto& [tc, id] : comprobantes) {
      if (id.size() != 13) continue;
      Genera(tc.toLatin1().constData(), id.toLatin1().constData());
      volcado << QStringLiteral("== ") + tc + QLatin1Char(' ') + id;
      volcado << Volcado(QStringLiteral("SELECT * FROM AUX_MV_CPTE ORDER BY ID"));
    }
    volcado << QStringLiteral("== AUX_MV_CPTEQR");
    volcado << Volcado(QStringLiteral("SELECT * FROM AUX_MV_CPTEQR ORDER BY TC, IDCOMPROBANTE"));
    return volcado;
  }

  // The statements the program sent for the print data of one voucher, but the configuration's
  // reads (its cache decides when it reads a key again).
  static long Sentencias(const QString& tc, const QString& id) {
    long n = 0;
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace([&](const QString& s) {
      if (!s.contains(QLatin1String("ta_configuracion"), Qt::CaseInsensitive)) ++n;
    });
    Genera(tc.toLatin1().constData(), id.toLatin1().constData());
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace(nullptr);
    return n;
  }
};

TEST_P(FilasImpresion, EveryBuildLeavesTheRowsOfItsRecord) {
  const QString archivo = qxtest::SourceDir() + QStringLiteral("/tests/printing/filas_impresion_") +
                          (GetParam() == qxtest::Motor::SQLite ? QStringLiteral("sqlite") : QStringLiteral("postgresql")) +
                          QStringLiteral(".txt");
  const QStringList volcado = Builds();
  ASSERT_GT(volcado.size(), 200);
  if (qEnvironmentVariableIntValue("QX_GRABA_FILAS_IMPRESION") == 1) {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write((volcado.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    GTEST_SKIP() << "record written: " << archivo.toStdString();
  }
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << archivo.toStdString();
  const QStringList esperado = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < std::min(esperado.size(), volcado.size()); ++i) {
    ASSERT_EQ(volcado.at(i).toStdString(), esperado.at(i).toStdString()) << "line " << i + 1;
  }
  EXPECT_EQ(volcado.size(), esperado.size());
  EXPECT_EQ(puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(), "") << "the build tells nothing";
}

// A voucher of 100 lines costs the engine the statements of one of 10.
TEST_P(FilasImpresion, TheStatementsOfABuildDoNotGrowWithItsLines) {
  Genera("FC", kCorta.toLatin1().constData());  // the configuration read into its cache
  const long corta = Sentencias(QStringLiteral("FC"), kCorta);
  const long larga = Sentencias(QStringLiteral("FC"), kLarga);
  EXPECT_EQ(larga, corta);
  EXPECT_LT(corta, 60);
}

INSTANTIATE_TEST_SUITE_P(Motores, FilasImpresion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
