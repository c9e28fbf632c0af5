// The print-data builder on the demo company, on each engine: which stored vouchers a call
// selects, the workstation's earlier rows, a single task, the header and footer observations,
// the amount in words and the payment form, a voucher in dollars, the section heading block and
// the logo position of the forms.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonObject>

#include "ConstructorDemo.h"
#include "data/DB_Dll.h"
#include "platform/vb/Codepage.h"
#include "platform/util/Biblioteca.h"
#include "platform/util/Valores.h"
#include "printing/printdata/DatosImpresion.h"
#include "printing/printdata/GeneraAuxiliarComprobantes.h"
#include "voucher/engine/Acceso.h"

namespace {

using qxtest::ConstructorDemo;
using qxtest::FilaImpresion;

class Armado : public ConstructorDemo {
 protected:
  void SetUp() override {
    ConstructorDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }
  // The vouchers the workstation's rows belong to, in key order.
  QStringList Comprobantes() const {
    QStringList ids;
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT DISTINCT IDCOMPROBANTE FROM AUX_MV_CPTE WHERE USUARIO = 'caja01|maria' ORDER BY IDCOMPROBANTE"),
            base->conexion());
    for (; !rs.Eof(); rs.MoveNext()) ids << vb::CStr(rs.Fields(0).Value());
    return ids;
  }
  QString IdDe(const char* tc, const char* id) const {
    return Texto(QStringLiteral("SELECT ID FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'")
                     .arg(QLatin1String(tc), QLatin1String(id)));
  }
};

// The stored FC vouchers of the demo, in key order: 000100000001B, 000100000002A, 000100000003A,
// 000500000052A, 000700000001A, 000900000001A, 000900000002A (annulled), 000900000031A,
// 000900002110A, 000999002104A, 001000000001A, 099900000011A.
TEST_P(Armado, TheVouchersACallSelects) {
  const QString factura = IdDe("FC", "001000000001A");
  const QString otra = IdDe("FC", "099900000011A");
  const QString nota = IdDe("RM", "000100000021R");
  const struct {
    const char* caso;
    QString tc, suc, num, letra, complemento, sucH, numH, letraH, complementoH, ids, idsComprobantes;
    QStringList esperados;
    QString tipo;  // the caller's variable afterwards
  } casos[] = {
      {"one voucher", "FC", "0010", "00000001", "A", "0", "", "", "", "", "", "", {"001000000001A"}, "FC"},
      {"a range", "FC", "0001", "00000002", "A", "0", "0007", "00000001", "A", "0", "", "",
       {"000100000002A", "000100000003A", "000500000052A", "000700000001A"}, "FC"},
      {"a range that ends before it starts", "FC", "0007", "00000001", "A", "0", "0001", "00000002", "A", "0", "", "",
       {}, "FC"},
      {"no bounds: the whole type", "FC", "", "", "", "0", "", "", "", "", "", "",
       {"000100000001B", "000100000002A", "000100000003A", "000500000052A", "000700000001A",
        "000900000001A", "000900000002A", "000900000031A", "000900000065A", "000900000102A", "000900000103A",
        "000900000104A", "000900000105A", "000900000146A", "000900002110A", "000900003361A", "000900003362A",
        "000900003441A", "000999002104A", "001000000001A", "003700003703B", "003700003707B",
        "003800003851A", "003800003852A", "099900000011A"},
       "FC"},
      {"a list of keys", "FC", "", "", "", "0", "", "", "", "", "", "001000000001A, '099900000011A'",
       {"001000000001A", "099900000011A"}, "FC"},
      {"a list of IDs of the type", "FC", "", "", "", "0", "", "", "", "", factura + "," + nota, "",
       {"001000000001A"}, "FC"},
      {"items of the ID list that are not numbers", "FC", "", "", "", "0", "", "", "", "",
       factura + ",1) OR (1=1,x", "", {"001000000001A"}, "FC"},
      {"any type by its ID", "Todo", "", "", "", "0", "", "", "", "", nota, "", {"000100000021R"}, "RM"},
      {"any type, two IDs: no type", "Todo", "", "", "", "0", "", "", "", "", factura + "," + otra, "",
       {"001000000001A", "099900000011A"}, ""},
      {"a type longer than four characters", "FCXYZ", "0010", "00000001", "A", "0", "", "", "", "", "", "", {}, "FCXY"},
      {"a key with an apostrophe", "FC", "0010", "0000'001", "A", "0", "", "", "", "", "", "", {}, "FC"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QString tc = c.tc;
    ModGlobal::GeneraAuxiliarComprobantes(tc, c.suc, c.num, c.letra, c.complemento, 3, c.sucH, c.numH, c.letraH,
                                          c.complementoH, c.ids, c.idsComprobantes, QString(), false);
    EXPECT_EQ(tc, c.tipo);
    EXPECT_EQ(Comprobantes(), c.esperados);
  }
}

// An empty selection still clears the workstation's earlier rows, unless the caller keeps them;
// another workstation's rows are never touched.
TEST_P(Armado, TheWorkstationsEarlierRows) {
  QString tc = QStringLiteral("FC");
  ModGlobal::GeneraAuxiliarComprobantes(tc, QStringLiteral("0010"), QStringLiteral("00000001"), QStringLiteral("A"),
                                        QStringLiteral("0"), 3);
  base->Ejecutar(QStringLiteral("INSERT INTO AUX_MV_CPTE (USUARIO, TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO) "
                                "VALUES ('CAJA07|PEDRO', 'FC', '001000000001A', 0, '')"));
  const long antes = Cuenta("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'caja01|maria'");
  ASSERT_GE(antes, 2);
  ModGlobal::GeneraAuxiliarComprobantes(tc, QStringLiteral("0010"), QStringLiteral("00000099"), QStringLiteral("A"),
                                        QStringLiteral("0"), 3, QString(), QString(), QString(), QString(), QString(),
                                        QString(), QString(), true);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'caja01|maria'"), antes) << "kept";
  ModGlobal::GeneraAuxiliarComprobantes(tc, QStringLiteral("0010"), QStringLiteral("00000099"), QStringLiteral("A"),
                                        QStringLiteral("0"), 3);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'caja01|maria'"), 0) << "cleared";
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'CAJA07|PEDRO'"), 1);
}

// A single task asked for: no header-observation or footer row and no header observation on the
// rows, while the amount in words and the payment form are written on the rows the voucher has.
TEST_P(Armado, ASingleTaskAskedFor) {
  QString tc = QStringLiteral("FC");
  ModGlobal::GeneraAuxiliarComprobantes(tc, QStringLiteral("0010"), QStringLiteral("00000001"), QStringLiteral("A"),
                                        QStringLiteral("0"), 3, QString(), QString(), QString(), QString(), QString(),
                                        QString(), QStringLiteral("1"));
  for (const FilaImpresion& f : Filas("FC", "001000000001A")) {
    EXPECT_NE(f.tipo, QString()) << "no header or footer row";
    EXPECT_EQ(f.encabezado, QString());
    EXPECT_EQ(f.letras.toStdString(), " treinta y cuatro mil cuatrocientos ochenta y cinco Pesos con 00/100");
    EXPECT_EQ(f.forma.trimmed(), QStringLiteral("Contado. Transferencias a la cuenta de la casa central"));
  }
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_MV_CPTEQR WHERE TC = 'FC' AND idcomprobante = '001000000001A'"), 1)
      << "the images row is written whatever was asked";
}

// The observations of the header and the footer as typed, and the voucher-wide texts of vouchers
// with and without a business unit or its payment form.
TEST_P(Armado, HeaderAndFooterObservationsAndThePaymentForm) {
  // A second header observation (only the first is printed) and a footer with an apostrophe and
  // blanks at its end, on the demo's delivery note; a unit without its payment form.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, "
                                "Importe, Importe_S_IVA) VALUES ('FC', '001000000001A', 0, 'EN', 'otra', 0, 0)"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_Observ (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, "
                                "Importe, Importe_S_IVA) VALUES ('RM', '000100000021R', 0, 'PP', 'Recibi conforme: "
                                "firma y aclaracion del cliente O''Brien   ', 0, 0)"));
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET UNEGOCIO = '   2' WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000021R'"));
  const struct {
    const char* tc;
    const char* id;
    QString encabezado, pie, forma;
  } casos[] = {
      {"FC", "001000000001A", QStringLiteral("Entregar a Mario D'Angelo en el deposito de la calle Mitre"),
       QStringLiteral("Gracias por su compra. Cambios dentro de los 30 dias con este comprobante"),
       util::TextoAncho(QStringLiteral("Contado. Transferencias a la cuenta de la casa central"), 250)},
      {"RM", "000100000021R", QStringLiteral("."),
       QStringLiteral("Recibi conforme: firma y aclaracion del cliente O'Brien   "), QString(250, QLatin1Char(' '))},
      {"FC", "099900000011A", QStringLiteral("."), QString(), QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    ASSERT_NO_FATAL_FAILURE(Genera(c.tc, c.id));
    const std::vector<FilaImpresion> filas = Filas(c.tc, c.id);
    ASSERT_FALSE(filas.empty());
    EXPECT_EQ(filas.front().tipo, QString());
    EXPECT_EQ(filas.front().pie, QString());
    int pies = 0;
    for (const FilaImpresion& f : filas) {
      EXPECT_EQ(f.encabezado.toStdString(), c.encabezado.toStdString());
      EXPECT_EQ(f.forma, c.forma);
      if (!f.pie.isEmpty()) {
        ++pies;
        EXPECT_EQ(f.pie.toStdString(), c.pie.toStdString());
        EXPECT_EQ(&f, &filas.back()) << "the footer closes the voucher's rows";
      }
    }
    EXPECT_EQ(pies, c.pie.isEmpty() ? 0 : 1);
  }
}

// With the workstation's earlier rows kept, the voucher-wide texts of a build reach the rows of
// the same voucher left by an earlier print too, never those of another workstation; the QR
// image's file is gone after the build.
TEST_P(Armado, KeptRowsOfTheVoucherTakeItsTexts) {
  ASSERT_NO_FATAL_FAILURE(Genera("FC", "001000000001A"));
  const size_t primera = Filas("FC", "001000000001A").size();
  ASSERT_GE(primera, 2u);
  base->Ejecutar(QStringLiteral("UPDATE AUX_MV_CPTE SET IMPORTEENLETRAS = 'viejo', Encabezado = 'viejo', "
                                "FormaDePago = 'viejo'"));
  base->Ejecutar(QStringLiteral("INSERT INTO AUX_MV_CPTE (USUARIO, TC, IDCOMPROBANTE, IDCOMPLEMENTO, TIPO, IMPORTEENLETRAS) "
                                "VALUES ('CAJA07|PEDRO', 'FC', '001000000001A', 0, '', 'ajeno')"));
  QString tc = QStringLiteral("FC");
  ModGlobal::GeneraAuxiliarComprobantes(tc, QStringLiteral("0010"), QStringLiteral("00000001"), QStringLiteral("A"),
                                        QStringLiteral("0"), 3, QString(), QString(), QString(), QString(), QString(),
                                        QString(), QString(), true);
  const std::vector<FilaImpresion> filas = Filas("FC", "001000000001A");
  ASSERT_EQ(filas.size(), 2 * primera) << "the earlier rows kept, the new ones after them";
  for (const FilaImpresion& f : filas) {
    EXPECT_EQ(f.letras.toStdString(), " treinta y cuatro mil cuatrocientos ochenta y cinco Pesos con 00/100");
    EXPECT_EQ(f.encabezado.toStdString(), "Entregar a Mario D'Angelo en el deposito de la calle Mitre");
    EXPECT_EQ(f.forma, util::TextoAncho(QStringLiteral("Contado. Transferencias a la cuenta de la casa central"), 250));
  }
  const std::vector<FilaImpresion> ajenas = Filas("FC", "001000000001A", QStringLiteral("CAJA07|PEDRO"));
  ASSERT_EQ(ajenas.size(), 1u);
  EXPECT_EQ(ajenas.front().letras, QStringLiteral("ajeno"));
  EXPECT_EQ(QDir(util::UtilSistema::CarpetaTemporal()).entryList({QStringLiteral("qr_*")}, QDir::Files).join(QLatin1Char(' ')).toStdString(),
            "")
      << "no QR image left behind";
}

// A voucher in dollars: its amount in words in the currency's name, and the QR code with "DOL" and
// the last rate of its day (1 when the day has none).
TEST_P(Armado, AVoucherInDollars) {
  base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET MONEDA = '2', IMPORTE = 150.5 WHERE TC = 'FC' AND IDCOMPROBANTE = '001000000001A'"));
  base->Ejecutar(QStringLiteral("INSERT INTO ta_Cotizacion (fecha_hora, Moneda1, Moneda2, moneda3, moneda4, moneda5) VALUES "
                                "('10/06/2026 09:00:00', 1, 1190, 1250, 1, 1)"));
  base->Ejecutar(QStringLiteral("INSERT INTO ta_Cotizacion (fecha_hora, Moneda1, Moneda2, moneda3, moneda4, moneda5) VALUES "
                                "('10/06/2026 15:30:00', 1, 1200.5, 1260, 1, 1)"));
  base->Ejecutar(QStringLiteral("INSERT INTO ta_Cotizacion (fecha_hora, Moneda1, Moneda2, moneda3, moneda4, moneda5) VALUES "
                                "('11/06/2026 10:00:00', 1, 1300, 1350, 1, 1)"));
  const struct {
    const char* fecha;
    double ctz;
  } casos[] = {{"10/06/2026", 1200.5}, {"12/06/2026", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fecha);
    base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET FECHA = '%1' WHERE TC = 'FC' AND IDCOMPROBANTE = '001000000001A'")
                       .arg(QLatin1String(c.fecha)));
    ASSERT_NO_FATAL_FAILURE(Genera("FC", "001000000001A"));
    const std::vector<FilaImpresion> filas = Filas("FC", "001000000001A");
    ASSERT_FALSE(filas.empty());
    EXPECT_EQ(filas.front().letras.toStdString(), " ciento cincuenta DOLARES con 50/100");
    const auto v = base->Dato(QStringLiteral("SELECT QR_AFIP FROM AUX_MV_CPTEQR WHERE TC = 'FC' AND idcomprobante = '001000000001A'"));
    ASSERT_TRUE(v && v->Type() == vb::VarType::ByteArray);
    bool sinLector = false;
    QString leido;
    const QJsonObject d = qxtest::DatosQR(v->AsBytes(), leido, sinLector);
    if (sinLector) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    EXPECT_EQ(d.value(QStringLiteral("moneda")).toString(), QStringLiteral("DOL"));
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("ctz")).toDouble(), c.ctz);
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("importe")).toDouble(), 150.5);
  }
}

// A statement that fails is passed over: without its images table the invoice still gets its
// rows and texts, nothing is shown, and the error file names the voucher of the missing row.
TEST_P(Armado, AFailedStatementIsPassedOver) {
  base->Ejecutar(QStringLiteral("DROP VIEW SS_AUX_MV_CPTEQR"));
  base->Ejecutar(QStringLiteral("DROP TABLE AUX_MV_CPTEQR"));
  // The data layer's error file, where the print data notes its missing rows.
  const auto archivoErrores = [] {
    QFile f(voucher::Db().RutaArchivoErrores());
    return f.open(QIODevice::ReadOnly) ? vb::FromWindows1252(f.readAll()) : QString();
  };
  const QString antes = archivoErrores();
  ASSERT_NO_FATAL_FAILURE(Genera("FC", "001000000001A"));
  const std::vector<FilaImpresion> filas = Filas("FC", "001000000001A");
  ASSERT_GE(filas.size(), 2u);
  EXPECT_FALSE(filas.back().pie.isEmpty()) << "the footer row after the failed images row";
  for (const FilaImpresion& f : filas) {
    EXPECT_EQ(f.letras.toStdString(), " treinta y cuatro mil cuatrocientos ochenta y cinco Pesos con 00/100");
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString();
  const QString nuevo = archivoErrores().mid(antes.size());
  EXPECT_TRUE(nuevo.contains(QLatin1String("Fila de impresion no grabada (FC 001000000001A 0)"))) << nuevo.toStdString();
}

// Inside a transaction of the caller's the build opens none of its own and commits nothing: the
// caller's rollback takes its rows away too.
TEST_P(Armado, InsideTheCallersTransactionTheRowsAreTheCallers) {
  data::DB_Dll& db = voucher::Db();
  db.EjecutaConsultaSQL(QStringLiteral("BEGIN TRANSACTION"));
  ASSERT_NO_FATAL_FAILURE(Genera("FC", "001000000001A"));
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM AUX_MV_CPTE WHERE USUARIO = 'caja01|maria'"), rs);
  ASSERT_FALSE(rs.Eof());
  EXPECT_GE(vb::CLng(rs.Fields(0).Value()), 2) << "the caller sees the rows";
  db.CierraRecordset(rs);
  db.EjecutaConsultaSQL(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(db.gCnn.Errors().Count(), 0);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE USUARIO = 'caja01|maria'"), 0);
}

// The heading block of a section: as many rows as asked (at least one), the title at the middle.
TEST_P(Armado, TheSectionHeadingBlock) {
  const struct {
    short lineas;
    const char* filas;  // M: the title row, 3: a separator row
  } casos[] = {{3, "3M3"}, {1, "M"}, {0, "M"}, {-1, "M"}, {2, "3M"}, {4, "33M3"}, {5, "33M33"}, {-2, "3"}};
  printing::DatosImpresion d;
  d.Db = &voucher::Db();
  d.ClaveAuxiliar = QStringLiteral("caja01|maria");
  d.TC = QStringLiteral("FC");
  d.IdComprobante = QStringLiteral("001000000001A");
  d.IdComplemento = QStringLiteral("0");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.lineas);
    base->Ejecutar(QStringLiteral("DELETE FROM AUX_MV_CPTE"));
    d.LineasSeparacion = c.lineas;
    printing::AgregaTituloSeccion(d, QStringLiteral("Detalles de Tareas Realizadas"));
    printing::AgregaTituloSeccion(d, QStringLiteral("Otros Conceptos - Observaciones - Comentarios"));
    const std::vector<FilaImpresion> filas = Filas("FC", "001000000001A");
    QString tipos;
    for (const FilaImpresion& f : filas) tipos += f.tipo;
    EXPECT_EQ(tipos.toStdString(), std::string(c.filas) + c.filas) << "two blocks, one after the other";
    int bloque = 0;
    for (const FilaImpresion& f : filas) {
      if (f.tipo == QLatin1String("M")) {
        EXPECT_EQ(f.seccion, bloque++ == 0 ? QStringLiteral("Detalles de Tareas Realizadas")
                                           : QStringLiteral("Otros Conceptos - Observaciones - Comentarios"));
      } else {
        EXPECT_EQ(f.seccion, QString());
        EXPECT_EQ(f.columna1, QString());
      }
      EXPECT_EQ(f.idcomplemento, QStringLiteral("0"));
    }
  }
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM AUX_MV_CPTE WHERE COLUMNA1 IS NOT NULL OR COLUMNA17 IS NOT NULL"), 0);
}

// The logo position of the forms by the type printed and the configuration.
TEST_P(Armado, TheLogoPositionOfTheForms) {
  const QString factura = IdDe("FC", "001000000001A");
  const QString remito = IdDe("RM", "000100000021R");
  const struct {
    const char* tc;
    QString ids;
    const char* facturas;
    const char* proformas;
    const char* otros;
    const char* izquierda;
    const char* posicion;
  } casos[] = {
      {"FC", "", "SI", "NO", "NO", "NO", "CE"},   {"NC", "", " si ", "NO", "NO", "SI", "IZ"},
      {"FCE", "", "SI", "NO", "NO", "NO", "CE"},  {"ND", "", "NO", "SI", "SI", "SI", "NO"},
      {"FP", "", "SI", "SI", "NO", "SI", "IZ"},   {"NDFP", "", "SI", "NO", "SI", "NO", "NO"},
      {"RM", "", "NO", "NO", "SI", "NO", "CE"},   {"RM", "", "SI", "SI", "NO", "NO", "NO"},
      {"Todo", factura, "SI", "NO", "NO", "SI", "IZ"}, {"todo", remito, "SI", "SI", "SI", "SI", "NO"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " " + c.facturas + c.proformas + c.otros + c.izquierda);
    Clave("PrintLogo_FC_NC_ND", c.facturas);
    Clave("PrintLogo_Proforma", c.proformas);
    Clave("PrintLogo_Otros", c.otros);
    Clave("FORMULARIOS_LOGO_IZQUIERDA", c.izquierda);
    EXPECT_EQ(printing::PosicionLogo(QString::fromLatin1(c.tc), c.ids).toStdString(), c.posicion);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, Armado, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
