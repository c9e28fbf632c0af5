// The voucher save at its own floor, on both engines and the demo company: four vouchers built as
// the window hands them to the save (ComprobanteDePrueba.h) and saved by ActualizarDatos with no
// window. Each one's rows are read back: the header, the lines, the stock movements, the journal
// entries (every entry balanced), the customer's balance, the book's counter, the action log;
// the cash invoice also its receipt, the receipt's entry and its application.
#include <gmock/gmock.h>

#include <memory>
#include <tuple>

#include "lookup/maestros/Saldos.h"
#include "voucher/save/ComprobanteDePrueba.h"

namespace {

using qxtest::ComprobanteDePrueba;
using qxtest::Motor;

// One journal line: account, debit ("D") or credit ("H") and amount.
struct Renglon {
  const char* cuenta;
  const char* debeHaber;
  double importe;
};

struct Linea {
  const char* articulo;
  const char* cantidad;
  double precio;   // unit price without VAT, as the list gives it
  double alicuota; // the article's VAT rate
};

struct Caso {
  const char* nombre;
  const char* caption;  // the type list's entry: caption and code
  const char* codigo;
  const char* cuenta;
  std::vector<Linea> lineas;
  const char* medio;    // paid at once with it (nullptr: on account)
  // What the save writes.
  double neto, iva, iva2, total;
  int signoStock;       // the lines' stock movement: -1 out, +1 back in
  std::vector<Renglon> asiento;  // the voucher's journal entry (none: the type books nothing)
  double saldo;         // what the voucher adds to the customer's balance
};

// The demo's sale motive 1 books articles to 4.1.1.01 and VAT to 2.1.3.01 for a registered
// customer; cash goes to the account of the medium "EF" (1.1.01).
const Caso kCasos[] = {
    {"FacturaEnCuentaCorriente", "Factura", "FC", "2102", {{"1", "2", 100, 21}, {"5", "1", 5000, 10.5}}, nullptr,
     5200, 42, 525, 5767, -1,
     {{"2102", "D", 5767}, {"2.1.3.01", "H", 567}, {"4.1.1.01", "H", 5200}}, 5767},
    {"FacturaDeContado", "Factura", "FC", "2101", {{"1", "2", 100, 21}, {"5", "1", 5000, 10.5}}, "EF",
     5200, 42, 525, 5767, -1,
     {{"2101", "D", 5767}, {"2.1.3.01", "H", 567}, {"4.1.1.01", "H", 5200}}, 0},
    {"NotaDeCredito", "Nota de Credito", "NC", "2102", {{"1", "1", 100, 21}}, nullptr,
     100, 21, 0, 121, +1,
     {{"2102", "H", 121}, {"2.1.3.01", "D", 21}, {"4.1.1.01", "D", 100}}, -121},
    {"Remito", "Remito", "RM", "2102", {{"1", "3", 100, 21}}, nullptr,
     300, 63, 0, 363, -1, {}, 0},
};

class Grabacion : public qxtest::GrabacionSinVentana,
                  public ::testing::WithParamInterface<std::tuple<Motor, Caso>> {
 protected:
  Motor motor() const override { return std::get<0>(GetParam()); }
  const Caso& caso() const { return std::get<1>(GetParam()); }

  QString Donde(const char* tc, const QString& id) const {
    return QStringLiteral(" WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id);
  }
  QString DondeAsiento(const char* tc, const QString& id) const {
    return QStringLiteral(" FROM MV_ASIENTOS WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
        .arg(QLatin1String(tc), id.mid(0, 4), id.mid(4, 8), id.mid(12, 1));
  }
  // The journal lines of a voucher's entry, as "account D|H amount", in their order.
  QStringList Asiento(const char* tc, const QString& id) const {
    QStringList renglones;
    const int n = static_cast<int>(Numero("SELECT COUNT(*)" + DondeAsiento(tc, id)));
    for (int s = 1; s <= n; ++s) {
      const QString fila = DondeAsiento(tc, id) + QStringLiteral(" AND SECUENCIA = %1").arg(s);
      renglones << Texto("SELECT CUENTA" + fila) + QLatin1Char(' ') + Texto("SELECT [DEBE-HABER]" + fila) + QLatin1Char(' ') +
                       QString::number(Numero("SELECT IMPORTE" + fila));
    }
    return renglones;
  }
  static QStringList Esperado(const std::vector<Renglon>& renglones) {
    QStringList r;
    for (const Renglon& x : renglones)
      r << QString::fromLatin1(x.cuenta) + QLatin1Char(' ') + QLatin1String(x.debeHaber) + QLatin1Char(' ') + QString::number(x.importe);
    return r;
  }
  // Debits and credits of an entry.
  std::pair<double, double> Sumas(const char* tc, const QString& id) const {
    return {Numero("SELECT SUM(IMPORTE)" + DondeAsiento(tc, id) + " AND [DEBE-HABER] = 'D'"),
            Numero("SELECT SUM(IMPORTE)" + DondeAsiento(tc, id) + " AND [DEBE-HABER] = 'H'")};
  }
  double Saldo(const char* cuenta) const {
    return Numero(QStringLiteral("SELECT Saldo FROM Ve_SaldosCta WHERE Cuenta = '%1'").arg(QLatin1String(cuenta)));
  }
  // The case's voucher as the operator typed it, ready to be saved.
  std::unique_ptr<ComprobanteDePrueba> Comprobante() const {
    const Caso& c = caso();
    auto v = std::make_unique<ComprobanteDePrueba>(QString::fromLatin1(c.caption), QString::fromLatin1(c.codigo),
                                                   QString::fromLatin1(c.cuenta));
    for (const Linea& l : c.lineas) v->Linea(QString::fromLatin1(l.articulo), QString::fromLatin1(l.cantidad));
    if (c.medio) v->Paga(QString::fromLatin1(c.medio));
    return v;
  }
  // The running balance rows of an account (by seller: '' all of them, '   1' the demo's seller).
  double Acumulado(const char* cuenta, const char* vendedor) const {
    return Numero(QStringLiteral("SELECT SALDO FROM MA_CUENTAS_SALDOS WHERE CUENTA = '%1' AND IDVENDEDOR = '%2'")
                      .arg(QLatin1String(cuenta), QLatin1String(vendedor)));
  }
  double FilasAcumulado(const char* cuenta) const {
    return Numero(QStringLiteral("SELECT COUNT(*) FROM MA_CUENTAS_SALDOS WHERE CUENTA = '%1'").arg(QLatin1String(cuenta)));
  }
  // The next number the book of a type issues for letter A.
  double Contador(const char* tc) const {
    return Numero(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = '%1' AND TALONARIO = 1").arg(QLatin1String(tc)));
  }
};

TEST_P(Grabacion, TheSaveWritesTheVoucherItsLinesStockEntryBalanceAndNumber) {
  const Caso& c = caso();
  const double saldo = Saldo(c.cuenta);
  const double contador = Contador(c.codigo);
  const double recibos = Contador("CBCT");

  const std::unique_ptr<ComprobanteDePrueba> comprobante = Comprobante();
  ComprobanteDePrueba& v = *comprobante;
  const QString id = v.Id();
  ASSERT_EQ(id, QStringLiteral("0001%1A").arg(static_cast<qint64>(contador), 8, 10, QLatin1Char('0')))
      << "the book's next number";
  ASSERT_TRUE(v.Graba()) << Mensajes() << " | " << v.grabacion.DescripcionError.toStdString();
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();

  // The header row.
  const QString cpte = Donde(c.codigo, id);
  ASSERT_EQ(Numero("SELECT COUNT(*) FROM V_MV_CPTE" + cpte), 1);
  EXPECT_EQ(Texto("SELECT CUENTA FROM V_MV_CPTE" + cpte), QLatin1String(c.cuenta));
  EXPECT_EQ(Texto("SELECT SUCURSAL FROM V_MV_CPTE" + cpte) + Texto("SELECT NUMERO FROM V_MV_CPTE" + cpte) +
                Texto("SELECT LETRA FROM V_MV_CPTE" + cpte),
            id);
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + cpte), c.total);
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE_S_IVA FROM V_MV_CPTE" + cpte), c.neto);
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTEIVA FROM V_MV_CPTE" + cpte), c.iva);
  EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTEIVA2 FROM V_MV_CPTE" + cpte), c.iva2);
  EXPECT_EQ(Texto("SELECT USUARIO FROM V_MV_CPTE" + cpte), QStringLiteral("MOSTRADOR"));

  // One line row and one stock movement per article line.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + cpte), static_cast<double>(c.lineas.size()));
  int secuencia = 0;
  for (const Linea& l : c.lineas) {
    SCOPED_TRACE(l.articulo);
    const QString fila = cpte + QStringLiteral(" AND SECUENCIA = %1").arg(++secuencia);
    const double cantidad = QString::fromLatin1(l.cantidad).toDouble();
    EXPECT_EQ(Texto("SELECT IDARTICULO FROM V_MV_CPTEINSUMOS" + fila), QLatin1String(l.articulo));
    EXPECT_DOUBLE_EQ(Numero("SELECT CANTIDAD FROM V_MV_CPTEINSUMOS" + fila), cantidad);
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTEINSUMOS" + fila), l.precio);
    EXPECT_DOUBLE_EQ(Numero("SELECT ALICIVA FROM V_MV_CPTEINSUMOS" + fila), l.alicuota);
    EXPECT_DOUBLE_EQ(Numero("SELECT TOTALFINAL FROM V_MV_CPTEINSUMOS" + fila), cantidad * l.precio * (1 + l.alicuota / 100));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_STOCK") + cpte +
                            QStringLiteral(" AND IDARTICULO = '%1' AND IDDEPOSITO = '   1'").arg(util::CodigoSQL(QString::fromLatin1(l.articulo), 25))),
                     c.signoStock * cantidad);
  }
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM V_MV_STOCK" + cpte), static_cast<double>(c.lineas.size()));

  // The journal entry, balanced; a delivery note books nothing.
  EXPECT_EQ(Asiento(c.codigo, id), Esperado(c.asiento));
  const auto [debe, haber] = Sumas(c.codigo, id);
  EXPECT_DOUBLE_EQ(debe, haber);

  // The customer's balance: the open amounts of its vouchers (the running balance rows are a
  // point-of-sale base's); and the book's counter past the number.
  EXPECT_DOUBLE_EQ(Saldo(c.cuenta), saldo + c.saldo);
  EXPECT_EQ(FilasAcumulado(c.cuenta), 0);
  EXPECT_DOUBLE_EQ(Contador(c.codigo), contador + 1);

  // The voucher's action row, and no pending row of the voucher on screen left.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM V_MV_CPTEACCIONES" + Donde(c.codigo, id) + " AND TIPO_ACCION = 'A'"), 1);
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM V_MV_CPTEACCIONES WHERE TIPO_ACCION = 'IN'"), 0);

  // Paid at once: the receipt of the next number of its book, its collection entry (the
  // customer credited, the medium's account debited) and its application to the voucher.
  if (c.medio) {
    const QString recibo = v.grabacion.Asiento.IdComprobanteRecibo;
    EXPECT_EQ(recibo, QStringLiteral("0001%1A").arg(static_cast<qint64>(recibos), 8, 10, QLatin1Char('0')));
    EXPECT_EQ(Texto("SELECT CUENTA FROM V_MV_CPTE" + Donde("CBCT", recibo)), QLatin1String(c.cuenta));
    EXPECT_DOUBLE_EQ(Numero("SELECT IMPORTE FROM V_MV_CPTE" + Donde("CBCT", recibo)), c.total);
    EXPECT_EQ(Asiento("CBCT", recibo), Esperado({{c.cuenta, "H", c.total}, {"1.1.01", "D", c.total}}));
    EXPECT_DOUBLE_EQ(Numero("SELECT SUM(IMPORTE) FROM MV_APLICACION" + Donde("CBCT", recibo) +
                            QStringLiteral(" AND TCO_ORIGEN = '%1' AND IDCOMPROBANTE_ORIGEN = '%2'").arg(QLatin1String(c.codigo), id)),
                     c.total);
    EXPECT_DOUBLE_EQ(Contador("CBCT"), recibos + 1);
  } else {
    EXPECT_DOUBLE_EQ(Contador("CBCT"), recibos) << "no receipt";
    EXPECT_EQ(Numero("SELECT COUNT(*) FROM MV_APLICACION" + Donde(c.codigo, id)), 0);
  }
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// On a point-of-sale base (the central server named, "TPV_SERVER") the save also keeps the
// customer's running balance in MA_CUENTAS_SALDOS, in total and by seller: what each voucher
// that books adds, less what was collected at once; the balance the program reads there is it.
class GrabacionEnPuntoDeVenta : public Grabacion {
 protected:
  std::vector<std::pair<QString, QString>> Configuracion() const override {
    return {{QStringLiteral("TPV_SERVER"), QStringLiteral("SRV-CENTRAL")}};
  }
};

TEST_P(GrabacionEnPuntoDeVenta, TheSaveKeepsTheCustomersRunningBalance) {
  const Caso& c = caso();
  const std::unique_ptr<ComprobanteDePrueba> v = Comprobante();
  ASSERT_TRUE(ModGlobal::Estado().ServidorTPV);
  ASSERT_TRUE(v->Graba()) << Mensajes() << " | " << v->grabacion.DescripcionError.toStdString();
  if (c.asiento.empty()) {
    EXPECT_EQ(FilasAcumulado(c.cuenta), 0) << "a voucher that books nothing";
  } else {
    EXPECT_EQ(FilasAcumulado(c.cuenta), 2);
    EXPECT_DOUBLE_EQ(Acumulado(c.cuenta, ""), c.saldo);
    EXPECT_DOUBLE_EQ(Acumulado(c.cuenta, "   1"), c.saldo);
  }
  EXPECT_EQ(ModGlobal::SaldoCuenta(QString::fromLatin1(c.cuenta), QString()), vb::Currency::FromDouble(c.saldo));
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

std::string NombreCaso(const ::testing::TestParamInfo<std::tuple<Motor, Caso>>& info) {
  return std::string(std::get<1>(info.param).nombre) + "_" + qxtest::NombreMotor(std::get<0>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Comprobantes, Grabacion, ::testing::Combine(qxtest::kMotores, ::testing::ValuesIn(kCasos)),
                         NombreCaso);
INSTANTIATE_TEST_SUITE_P(Comprobantes, GrabacionEnPuntoDeVenta,
                         ::testing::Combine(qxtest::kMotores, ::testing::ValuesIn(kCasos)), NombreCaso);

}  // namespace
