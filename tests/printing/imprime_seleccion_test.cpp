// The record selection formula and sort field the print command builds for each voucher kind,
// on the demo company through the program's registered services: the printer configuration of
// every type says "Selectivo", so the command builds everything and prints nothing; and the
// payment detail of an invoice's footer, matched on the paid voucher's own type.
#include <gmock/gmock.h>

#include "imprime_base.h"
#include "printing/reports/MediosPagoCpte.h"

namespace {

using qxtest::ImprimeDemo;

const QString kId = QStringLiteral("000100000123A");

class SeleccionPorTipo : public ImprimeDemo {};

TEST_P(SeleccionPorTipo, EachKindBuildsItsSelectionAndSortField) {
  const QString pcu = QStringLiteral("caja01|maria");   // as the print-data builder writes it
  const QString key = QStringLiteral("CAJA01|MARIA");   // the session's workstation key
  const QString factura = QStringLiteral(" {V_MV_CPTE.TC} = 'FC' AND {V_MV_CPTE.IDCOMPROBANTE} = '") + kId +
                          QStringLiteral("' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND {Aux_MV_CPte.USUARIO} = '") + pcu +
                          QStringLiteral("'");
  const struct {
    const char* tc;
    const char* variante;
    const char* previa;  // the caller's own formula
    bool soloTipo;
    QString seleccion;
    QString orden;
    int impresiones = 0;  // a type whose code is too long for a printer configuration prints
  } casos[] = {
      {"FC", "", "", false, factura, ""},
      {"fc", "", "", false, QString(factura).replace(QStringLiteral("'FC'"), QStringLiteral("'fc'")), ""},
      {"FC", "", "", true, QStringLiteral(" {V_MV_CPTE.TC} = 'FC'"), ""},
      {"FC", "", "{V_MV_CPTE.CUENTA}= '2102'", false, QStringLiteral("{V_MV_CPTE.CUENTA}= '2102' AND ") + factura, ""},
      {"OP", "", "", false,
       QStringLiteral(" {V_MV_CPTE.TC} = 'OP' AND {V_MV_CPTE.IDCOMPROBANTE} = '") + kId + QStringLiteral("' "),
       "+{V_Mv_CpteInsumos.Id}"},
      {"IR", "", "", false, QStringLiteral(" {V_MV_STOCK.TC} = 'IR' AND {V_MV_STOCK.IDCOMPROBANTE} = '") + kId + QStringLiteral("' "),
       ""},
      // A stock type of no kind row: the stock conditions alone.
      {"AJP", "", "", false,
       QStringLiteral(" {V_MV_STOCK.TC} = 'AJP' AND {V_MV_STOCK.IDCOMPROBANTE} = '") + kId + QStringLiteral("' "), ""},
      {"PE", "", "", true, QStringLiteral(" {V_MV_STOCK.TC} = 'PE'"), ""},
      {"CBCT", "", "", true,
       QStringLiteral(" {AUX_MV_CPTE.TC} = 'CBCT' AND  {AUX_MV_CPTE.IDCOMPROBANTE} = '") + kId +
           QStringLiteral("' AND {AUX_MV_CPTE.IDCOMPLEMENTO} = 0 AND  {AUX_MV_CPTE.USUARIO} = '") + key + QStringLiteral("'"),
       ""},
      {"AutOt", "", "", false,
       QStringLiteral(" {V_MV_CPTE.TC} = 'OT' AND {V_MV_CPTE.IDCOMPROBANTE} = '") + kId +
           QStringLiteral("' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND {Aux_MV_CPte.USUARIO} = '") + pcu + QStringLiteral("'"),
       "+{Aux_Mv_Cpte.ID}", 1},
      {"PECO", "", "", false, QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + kId + QStringLiteral("' AND {V_MV_CPTE.TC} = 'PE'"), ""},
      {"T3", "", "{V_MV_CPTE.CUENTA}= '2102'", false,
       QStringLiteral("({v_mv_cpte.tc} = 'OT') and ({V_MV_CPTE.IDCOMPROBANTE} = '") + kId + QStringLiteral("' )"), ""},
      {"T3", "", "{V_MV_CPTE.CUENTA}= '2102'", true, QStringLiteral("{V_MV_CPTE.CUENTA}= '2102'"), ""},
      {"LQ", "", "{V_MV_CPTE.CUENTA}= '2102'", true,
       QStringLiteral("{V_MV_CPTE.IDCOMPROBANTE} = '") + kId + QStringLiteral("' AND {V_MV_CPTE.TC} = 'OT'"), ""},
      {"OPG", "RETIVA", "", false,
       QStringLiteral("{V_MV_CPTE.TC} = 'OPG' AND  {V_MV_CPTE.IDCOMPROBANTE} = '") + kId + QStringLiteral("'"), ""},
      {"OPG", " RETIVA", "", false,
       QStringLiteral("{V_MV_CPTE.TC} = 'OPG' AND  {V_MV_CPTE.IDCOMPROBANTE} = '") + kId +
           QStringLiteral("' and {AUX_MV_CPTE.USUARIO} = '") + key + QStringLiteral("'"),
       ""},
      {"PGFP", "", "", false,
       QStringLiteral("{AUX_MV_CPTE.TC} = 'PGFP' AND {AUX_MV_CPTE.USUARIO} = '") + key +
           QStringLiteral("' AND  {AUX_MV_CPTE.IDCOMPROBANTE} = '") + kId + QStringLiteral("' AND {AUX_MV_CPTE.IDCOMPLEMENTO} = 0"),
       ""},
      {"PGFP", "RETIGAN", "", true, QStringLiteral("{V_MV_CPTE.TC} = 'PGFP'"), ""},
      {"FCC", "", "{C_MV_CPTE.CUENTA}= '3001'", false,
       QStringLiteral("{C_MV_CPTE.CUENTA}= '3001' AND {C_MV_CPTE.IDCOMPROBANTE} = '") + kId +
           QStringLiteral("' AND {C_MV_CPTE.TC} = 'FCC'"),
       ""},
      // A type of no row leaves the caller's formula alone.
      {"ZZ", "", "{V_MV_CPTE.CUENTA}= '2102'", false, QStringLiteral("{V_MV_CPTE.CUENTA}= '2102'"), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " [" + c.variante + "] " + (c.soloTipo ? "SoloTipo" : ""));
    const QString tc = QString::fromLatin1(c.tc);
    if (tc.size() <= 4) Configura(c.tc, "A", "Selectivo");
    QStringList orden{QString()};
    QString seleccion = QString::fromLatin1(c.previa);
    bool contable = false;
    std::int16_t destino = -1;
    EXPECT_EQ(printing::ImprimeComprobante(tc, kId, QStringLiteral("0"), QString::fromLatin1(c.variante), orden,
                                           seleccion, {QString()}, destino, c.soloTipo, QString(), QString(), contable,
                                           false),
              c.impresiones);
    EXPECT_EQ(seleccion.toStdString(), c.seleccion.toStdString());
    ASSERT_FALSE(orden.isEmpty());
    EXPECT_EQ(orden[0].toStdString(), c.orden.toStdString());
    EXPECT_FALSE(contable);
    if (c.impresiones == 0) {
      EXPECT_EQ(destino, 0) << "Selectivo's code";
    }
  }
  EXPECT_EQ(renderer->trabajos.size(), 1);
}

TEST_P(SeleccionPorTipo, AKitchenOrderTakesTheOrdersConfigurationAndItsPrinterDestination) {
  const QString pdf = InstalaPdf(QStringLiteral("PDF Comandas"));
  Configura("PE", "X", "Impresora", QStringLiteral("PDF Comandas|LPT1:"));
  QStringList orden{QString()};
  QString seleccion;
  bool contable = false;
  std::int16_t destino = 0;  // the caller's own code: the kind sets the printer
  printing::ImprimeComprobante(QStringLiteral("PEC"), QStringLiteral("000100000005X"), QStringLiteral("0"), QString(),
                               orden, seleccion, {QString()}, destino, false, QString(), QString(), contable, false);
  EXPECT_EQ(seleccion.toStdString(), "{V_MV_CPTE.IDCOMPROBANTE} = '000100000005X' AND {V_MV_CPTE.TC} = 'PE'");
  EXPECT_EQ(destino, util::ImpresorReportes::kDestinoImpresora);
  ASSERT_EQ(renderer->trabajos.size(), 1);
  // The cached copy of the kitchen order's form.
  EXPECT_TRUE(QFileInfo(renderer->trabajos[0].archivo).fileName().startsWith(QStringLiteral("COMANDA_2")))
      << renderer->trabajos[0].archivo.toStdString();
  EXPECT_EQ(renderer->trabajos[0].impresora.toStdString(), "PDF Comandas");
}

// The payment detail of an invoice's footer from the collection that paid it, as the save
// writes a counter collection: its application row and its journal lines by payment medium.
class MediosDePago : public ImprimeDemo {
 protected:
  void Aplicacion(const char* cobranza, const char* nroCobranza, const char* tcPagado, const char* idPagado) {
    const QString id = QString::fromLatin1(idPagado);
    base->Ejecutar(QStringLiteral("INSERT INTO MV_APLICACION (TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE, "
                                  "CUENTA, SUCURSAL, NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
                                  "('%1', '0001%2A', '%3', '%4', 100, '2102', '0001', '%2', 'A', '%5', '%6', '%7')")
                       .arg(QLatin1String(cobranza), QLatin1String(nroCobranza), QLatin1String(tcPagado), id, id.left(4),
                            id.mid(4, 8), id.mid(12, 1)));
  }
  // A journal line of the collection on an account (the account's payment medium says which).
  void Linea(const char* cobranza, const char* nroCobranza, const char* cuenta, const char* lado, double importe) {
    base->Ejecutar(QStringLiteral("INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, FECHA, [DEBE-HABER], "
                                  "IMPORTE) VALUES ('%1', '%2', '0001', '%3', 'A', '15/06/2026', '%4', %5)")
                       .arg(QLatin1String(cuenta), QLatin1String(cobranza), QLatin1String(nroCobranza), QLatin1String(lado))
                       .arg(importe));
  }
  struct Detalle {
    vb::Currency efectivo, tarjeta, otros, cheque;
    QString dEfectivo, dTarjeta, dOtros, dCheque;
  };
  static Detalle Lee(const char* tc, const char* id) {
    Detalle d;
    ModGlobal::ObtieneMediosPagoCpte(QString::fromLatin1(tc), QString::fromLatin1(id), d.efectivo, d.tarjeta,
                                     d.dEfectivo, d.dTarjeta, d.dOtros, d.otros, d.dCheque, d.cheque);
    return d;
  }
  QString Cuenta(const char* codigo) const {
    return vb::CStr(*base->Dato(QStringLiteral("SELECT DESCRIPCION FROM MA_CUENTAS WHERE CODIGO = '%1'").arg(QLatin1String(codigo))));
  }
};

TEST_P(MediosDePago, TheCollectionOfTheInvoiceItselfGivesItsPaymentMedia) {
  // Invoice FC 0001-00000050 A paid by collection 00000070: cash lines on one account with the
  // change given back, a cheque, the customer's line; the debit note ND 0001-00000050 A of the
  // same number paid by its own collection 00000071 by card, written first.
  Aplicacion("CBCT", "00000071", "ND", "000100000050A");
  Linea("CBCT", "00000071", "1.1.07", "D", 300);
  Aplicacion("CBCT", "00000070", "FC", "000100000050A");
  Linea("CBCT", "00000070", "1.1.01", "D", 1000);
  Linea("CBCT", "00000070", "1.1.01", "H", 200);
  Linea("CBCT", "00000070", "1.1.01", "D", 50);
  Linea("CBCT", "00000070", "1.1.03", "D", 500);
  Linea("CBCT", "00000070", "2102", "H", 1350);
  const Detalle fc = Lee("FC", "000100000050A");
  EXPECT_EQ(fc.efectivo, vb::Currency(850));
  EXPECT_EQ(fc.dEfectivo.toStdString(), Cuenta("1.1.01").toStdString());
  EXPECT_EQ(fc.cheque, vb::Currency(500));
  EXPECT_EQ(fc.dCheque.toStdString(), Cuenta("1.1.03").toStdString());
  EXPECT_EQ(fc.tarjeta, vb::Currency(0)) << "the debit note's card payment is not the invoice's";
  EXPECT_TRUE(fc.dTarjeta.isEmpty());
  EXPECT_TRUE(fc.dOtros.isEmpty());
  const Detalle nd = Lee("ND", "000100000050A");
  EXPECT_EQ(nd.tarjeta, vb::Currency(300));
  EXPECT_EQ(nd.dTarjeta.toStdString(), Cuenta("1.1.07").toStdString());
  EXPECT_EQ(nd.efectivo, vb::Currency(0));

  // Cheques on two accounts: the medium's word. A proforma looks for a "CBFP" collection.
  Aplicacion("CBFP", "00000072", "FP", "000100000051A");
  Linea("CBFP", "00000072", "1.1.03", "D", 100);
  Linea("CBFP", "00000072", "1.1.2.02", "D", 20);
  Linea("CBFP", "00000072", "1.1.05", "D", 5);
  const Detalle fp = Lee("FP", "000100000051A");
  EXPECT_EQ(fp.cheque, vb::Currency(120));
  EXPECT_EQ(fp.dCheque.toStdString(), "CHEQUE");
  EXPECT_EQ(fp.otros, vb::Currency(5));
  EXPECT_EQ(fp.dOtros.toStdString(), Cuenta("1.1.05").toStdString());
  EXPECT_EQ(Lee("FC", "000100000051A").cheque, vb::Currency(0)) << "an invoice looks for a CBCT collection";

  const Detalle nada = Lee("FC", "000100000099A");
  EXPECT_EQ(nada.efectivo.Raw() + nada.tarjeta.Raw() + nada.otros.Raw() + nada.cheque.Raw(), 0);
  EXPECT_TRUE((nada.dEfectivo + nada.dTarjeta + nada.dOtros + nada.dCheque).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motores, SeleccionPorTipo, qxtest::kMotores, qxtest::NombreMotorParam);
INSTANTIATE_TEST_SUITE_P(Motores, MediosDePago, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
