// Two sentences the voucher's script carries for what happened before the save, on the demo
// company and both engines, saved without a window: the counter delivery of a sale kept for the
// delivery run (only what the customer took away moves stock, marked 'TTE', inside the voucher's
// transaction, under the next free complement) and the rate of a converted source, written only
// with the voucher that copied it.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "data/DB_Dll.h"
#include "platform/ado/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/vb/Currency.h"
#include "session/ModGlobal.h"
#include "support/TrazaSentencias.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/save/CotizacionOrigen.h"
#include "voucher/save/EntregaMostrador.h"
#include "voucher/save/ComprobanteDePrueba.h"

namespace {

using qxtest::ComprobanteDePrueba;
using qxtest::Motor;
namespace A = ::ColArticulos;

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }

// The counter delivery's values as the voucher window takes them from its header.
voucher::entrega::DatosEntregaMostrador DatosDe(ComprobanteDePrueba& c) {
  voucher::entrega::DatosEntregaMostrador d;
  d.TC = QStringLiteral("FC");
  d.IdComprobante = c.Id();
  d.IdDeposito = c.campo("IDDEPOSITO");
  d.IdMotivoStock = c.inicio.MotivoStockDefault;
  d.Cuenta = vb::Trim(c.campo("CUENTA"));
  d.Fecha = c.campo("Fecha");
  d.NumerosTomados = &c.grabacion.NumerosTomados;
  return d;
}

// A save whose window asks the counter delivery's writer, as the voucher window does.
class VentanaConEntrega : public voucher::SinVentanaGrabacion {
 public:
  explicit VentanaConEntrega(ComprobanteDePrueba& c) : c_(c) {}
  bool ActualizaEntregaMostrador(QStringList& ListaDeSentencias) override {
    ++llamadas;
    return voucher::entrega::SentenciasEntregaMostrador(Db(), *datos->CmnCpte, *datos->MSFlexGrid2, DatosDe(c_),
                                                        ListaDeSentencias);
  }
  voucher::DatosComprobante* datos = nullptr;
  int llamadas = 0;

 private:
  ComprobanteDePrueba& c_;
};

class EntregaMostrador : public qxtest::GrabacionSinVentana, public ::testing::WithParamInterface<Motor> {
 protected:
  Motor motor() const override { return GetParam(); }
  std::vector<std::pair<QString, QString>> Configuracion() const override {
    return {{QStringLiteral("entregado_mostrador"), QStringLiteral("SI")},
            {QStringLiteral("DescargaStockxReparto"), QStringLiteral("SI")},
            {QStringLiteral("IncluirEnRepartoNoPideChofer"), QStringLiteral("SI")}};
  }
  void TearDown() override {
    Db().gCnn.SetStatementTrace(nullptr);
    qxtest::GrabacionSinVentana::TearDown();
  }
  long Cuenta(const QString& sql) const { return qxtest::CuentaDe(*base, sql); }
  static QString Donde(const QString& id) {
    return QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '") + id + QStringLiteral("'");
  }
  // A cash invoice to 3071 (its sales go by the delivery run) of 3 of article 1 and 2 of article 6,
  // the delivery box ticked, `entregado` typed into the first line's "Entregado" cell.
  std::unique_ptr<ComprobanteDePrueba> Venta(const QString& entregado) {
    auto c = std::make_unique<ComprobanteDePrueba>(QStringLiteral("Factura"), QStringLiteral("FC"), QStringLiteral("3071"));
    c->Linea(QStringLiteral("1"), QStringLiteral("3"));
    c->Linea(QStringLiteral("6"), QStringLiteral("2"));
    c->Paga(QStringLiteral("EF"));
    c->controles.Reparto = true;
    c->controles.TextoReparto = QString();
    pendienteEntregado = entregado;
    return c;
  }
  // The save with the delivery's writer; the statements sent, in order.
  bool Graba(ComprobanteDePrueba& c, VentanaConEntrega& ventana) {
    voucher::DatosComprobante datos = c.Datos();
    datos.MSFlexGrid2->SetTextMatrix(1, A::Entregado, pendienteEntregado);
    ventana.datos = &datos;
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("stock Comprometido para repartos"));
    Db().gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
    voucher::MotorGrabacion motor(datos, c.grabacion, ventana);
    motor.ActualizarDatos();
    Db().gCnn.SetStatementTrace(nullptr);
    return !c.comprobante.ErrorValidacion && c.grabacion.IdComprobanteGrabado == c.Id();
  }
  QString pendienteEntregado;
  QStringList traza;
};

TEST_P(EntregaMostrador, OnlyWhatWasTakenAwayMovesStockMarkedInsideTheVouchersTransaction) {
  auto c = Venta(QStringLiteral("2"));
  VentanaConEntrega ventana(*c);
  ASSERT_TRUE(Graba(*c, ventana)) << Mensajes();
  EXPECT_EQ(ventana.llamadas, 1);
  const QString id = c->Id();
  ASSERT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE" + Donde(id)), 1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS" + Donde(id)), 2) << "the voucher keeps both lines";
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK" + Donde(id)), 1) << "the line not taken away moves nothing";
  EXPECT_DOUBLE_EQ(Numero("SELECT CANTIDAD FROM V_MV_STOCK" + Donde(id) + " AND IDARTICULO = '                        1'"), -2);
  EXPECT_EQ(Texto("SELECT IDVIAJE FROM V_MV_STOCK" + Donde(id)), QStringLiteral("TTE"));
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK" + Donde(id) + " AND IDCOMPLEMENTO = 0"), 1);
  // The mark, as the voucher's script sends it, before the transaction's commit.
  const QString marca = QStringLiteral("UPDATE V_MV_STOCK SET IDVIAJE='TTE' WHERE TC='FC' AND IDCOMPROBANTE='") + id +
                        QStringLiteral("' AND IDCOMPLEMENTO='0'");
  const int enTraza = qxtest::EnTraza(traza, marca);
  ASSERT_GE(enTraza, 0) << traza.join(QStringLiteral("\n")).toStdString();
  const int commit = qxtest::CommitEnTraza(traza);
  ASSERT_GE(commit, 0);
  EXPECT_LT(enTraza, commit);

  // Asked again for the stored voucher, the delivery takes the next complement of its stock rows;
  // a voucher none of whose lines was taken away gets nothing, and the grid is left as it was.
  struct Caso {
    const char* entregado;
    const char* cola;  // the mark's end; nullptr: nothing appended
  } casos[] = {{"1", " AND IDCOMPLEMENTO='1'"}, {"", nullptr}, {"0", nullptr}};
  voucher::DatosComprobante datos = c->Datos();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.entregado);
    datos.MSFlexGrid2->SetTextMatrix(1, A::Entregado, QString::fromLatin1(k.entregado));
    const QString antes = datos.MSFlexGrid2->TextMatrix(1, A::Cantidad);
    QStringList lista;
    EXPECT_TRUE(voucher::entrega::SentenciasEntregaMostrador(Db(), *datos.CmnCpte, *datos.MSFlexGrid2, DatosDe(*c), lista));
    EXPECT_EQ(datos.MSFlexGrid2->TextMatrix(1, A::Cantidad), antes);
    if (!k.cola) {
      EXPECT_TRUE(lista.isEmpty()) << lista.join(QStringLiteral("\n")).toStdString();
      continue;
    }
    // The stock rows, then their mark, and the list's closing empty element.
    ASSERT_EQ(lista.size(), 3) << lista.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(lista[0].contains(QStringLiteral("INSERT INTO V_MV_STOCK"), Qt::CaseInsensitive)) << lista[0].toStdString();
    EXPECT_EQ(lista[1], QStringLiteral("UPDATE V_MV_STOCK SET IDVIAJE='TTE' WHERE TC='FC' AND IDCOMPROBANTE='") + id +
                            QStringLiteral("'") + QString::fromLatin1(k.cola));
    EXPECT_TRUE(lista[2].isEmpty());
  }
}

TEST_P(EntregaMostrador, AVoucherOfNoDeliveryRunNeverAsksForTheCounterDelivery) {
  auto c = Venta(QStringLiteral("2"));
  c->controles.Reparto = false;
  VentanaConEntrega ventana(*c);
  ASSERT_TRUE(Graba(*c, ventana)) << Mensajes();
  EXPECT_EQ(ventana.llamadas, 0);
  EXPECT_EQ(qxtest::EnTraza(traza, QStringLiteral("IDVIAJE='TTE'")), -1);
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_STOCK" + Donde(c->Id())), 2) << "the voucher moved its own stock";
}

// The rate of a source the copy converted goes with the voucher that copied it, in its own
// transaction.
TEST_P(EntregaMostrador, TheConvertedSourcesRateIsWrittenWithTheVoucherThatCopiedIt) {
  auto origen = std::make_unique<ComprobanteDePrueba>(QStringLiteral("Factura"), QStringLiteral("FC"), QStringLiteral("2102"));
  origen->Linea(QStringLiteral("1"), QStringLiteral("1"));
  ASSERT_TRUE(origen->Graba()) << Mensajes();
  const QString fuente = origen->Id();
  auto copia = Venta(QString());
  copia->controles.Reparto = false;
  voucher::origenes::AgregaCotizacionOrigen(copia->entrega.SentenciasCarga, Db(), vb::Currency::FromDouble(1234.5),
                                            QStringLiteral("FC"), fuente);
  ASSERT_EQ(copia->entrega.SentenciasCarga.size(), 1);
  const QString sentencia = copia->entrega.SentenciasCarga.first();
  EXPECT_TRUE(sentencia.startsWith(QStringLiteral("UPDATE V_MV_CPTE SET COTIZACION = 1234")));
  EXPECT_TRUE(sentencia.endsWith(QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '") + fuente + QStringLiteral("'")));
  EXPECT_NE(Numero("SELECT COTIZACION FROM V_MV_CPTE" + Donde(fuente)), 1234.5) << "nothing written before the save";
  VentanaConEntrega ventana(*copia);
  ASSERT_TRUE(Graba(*copia, ventana)) << Mensajes();
  EXPECT_DOUBLE_EQ(Numero("SELECT COTIZACION FROM V_MV_CPTE" + Donde(fuente)), 1234.5);
  const int enTraza = qxtest::EnTraza(traza, QStringLiteral("SET COTIZACION = 1234"));
  ASSERT_GE(enTraza, 0);
  EXPECT_LT(enTraza, qxtest::CommitEnTraza(traza));
}

INSTANTIATE_TEST_SUITE_P(Motores, EntregaMostrador, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
