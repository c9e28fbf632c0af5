// An article created from its bar code while a sale is typed, in the program as a user starts it
// on the demo company, on both engines, with the master base of bar codes and the
// product-information service of the installation answered by a server of the test on
// 127.0.0.1: the counter user types an invoice for the final consumer (list 1, the list that gets
// a new article's price row) and scans a bar code the company does not know; the program's
// article window opens with the code, F7 asks the master base, which does not know it, and fills
// the window from the product service; the price is typed and F2 saves the article; the line
// takes the new article, its quantity is typed and F2 with the real totals dialog stores the
// invoice with it.
#include <QApplication>
#include <QLineEdit>
#include <memory>
#include <string>

#include "articles/widgets/FrmArtAlta.h"
#include "support/ServidorHttp.h"
#include "voucher/form/DemoAMano.h"

namespace {

const QByteArray kProducto = R"({"data":{"description":"Yerba Mate Suave","imageName":"",
"descriptionBrand":"La Hoja Alta","descriptionUnitOfMeasurement":"Kilogramo Alta","prices":[]}})";

class AltaArticuloPrograma : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The master base of bar codes does not know the code; the product service does.
    srv = std::make_unique<qxtest::ServidorHttp>([](const qxtest::PeticionHttp& p) {
      qxtest::RespuestaHttpPrueba r;
      r.tipo = QByteArrayLiteral("application/json");
      r.cuerpo = p.ruta.startsWith("/maestra/") ? QByteArray(R"([{"descripcion":""}])") : kProducto;
      return r;
    });
    url = srv->Url(QStringLiteral("/api/v1")).toStdString();
    maestra = srv->Url(QStringLiteral("/maestra/")).toStdString();
    ASSERT_NO_FATAL_FAILURE(Arranca({{"WS_PRODUCTINFO_URL", url.c_str()},
                                     {"WS_PRODUCTINFO_API_KEY", "clave-de-prueba"},
                                     {"WSArticulos", maestra.c_str()}}));
  }
  std::unique_ptr<qxtest::ServidorHttp> srv;
  std::string url, maestra;
};

TEST_P(AltaArticuloPrograma, AnUnknownBarCodeCreatesTheArticleFromTheServiceAndTheInvoiceStoresIt) {
  const QString barra = QStringLiteral("7794070000017");
  // The final consumer buys at list 1, the list that gets a new article's price row.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {}));
  QString codigo, esperado;
  int mostrada = 0;
  puesto.operador.GuionModal(QStringLiteral("FrmArtAlta"), [&](QObject* v) -> int {
    auto* f = dynamic_cast<articles::FrmArtAlta*>(v);
    EXPECT_NE(f, nullptr);
    if (!f) return 0;
    ++mostrada;
    // Shown and active while the operator's keys run; the voucher window active again after it.
    return Modal(v, QStringLiteral("FrmArtAlta"), [&] {
      esperado = f->TXTFIELDS[8]->text();
      Pulsa(Qt::Key_F7);
      EXPECT_EQ(f->TXTFIELDS[1]->text(), QStringLiteral("YERBA MATE SUAVE")) << Mensajes();
      QLineEdit* precio = f->TXTFIELDS[2];
      precio->setFocus();
      QApplication::processEvents();
      precio->selectAll();
      Escribe(QStringLiteral("150"));
      Pulsa(Qt::Key_F2);
      codigo = f->CodArtNuevo;
    });
  });
  Escribe(barra);
  ASSERT_EQ(mostrada, 1) << Mensajes();
  EXPECT_EQ(esperado, barra) << "the scanned code waits in the window's bar-code box";
  ASSERT_FALSE(codigo.isEmpty()) << Mensajes();
  QList<QByteArray> rutas;
  for (const auto& p : srv->Peticiones()) rutas << p.ruta;
  EXPECT_TRUE(rutas.contains(QByteArray("/maestra/") + barra.toLatin1())) << rutas.join(' ').toStdString();
  EXPECT_TRUE(rutas.contains(QByteArray("/api/v1/ProductInfo/") + barra.toLatin1() + "?ApiKey=clave-de-prueba"))
      << rutas.join(' ').toStdString();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(vb::Trim(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Codigo)), codigo);
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Descripcion).trimmed(), QStringLiteral("YERBA MATE SUAVE"));
  Escribe(QStringLiteral("2"));  // the quantity
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Lineas().join(QStringLiteral(" ; ")), codigo + QStringLiteral(" 2"));
  puesto.operador.Limpiar();
  const QString clave = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba("EF"));  // a cash sale, paid in cash
  const QString donde = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave);
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde), 1);
  EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT IDARTICULO") + donde)), codigo);
  EXPECT_EQ(Numero(QStringLiteral("SELECT CANTIDAD") + donde), 2.0);
  EXPECT_EQ(vb::Trim(Texto(QStringLiteral("SELECT CODIGOBARRA FROM V_MA_ARTICULOS WHERE IDARTICULO = '%1'").arg(codigo.rightJustified(25)))),
            barra);
}

INSTANTIATE_TEST_SUITE_P(Motores, AltaArticuloPrograma, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
