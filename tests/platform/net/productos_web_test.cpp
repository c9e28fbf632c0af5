// The client of the product-information service, the master base and the barcode-image server,
// talking HTTP to a server of the test on 127.0.0.1 with canned answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/net/ProductosWeb.h"
#include "support/ServidorHttp.h"

namespace {

using qxtest::PeticionHttp;
using qxtest::RespuestaHttpPrueba;

// Feeds canned answers to the product client and checks the fields, error texts, files and request
// addresses that result. The fixture's server asks the replaceable function responde for each
// answer, so a test sets that function, makes a call and then looks at the client's outputs or at
// the requests recorded. Json builds those answers. The tests after the fixture's check, without a
// server, the address escaping and the file names made from image names.
RespuestaHttpPrueba Json(const QByteArray& cuerpo, int estado = 200) {
  RespuestaHttpPrueba r;
  r.estado = estado;
  r.tipo = QByteArrayLiteral("application/json");
  r.cuerpo = cuerpo;
  return r;
}

// The values are picked for their edges: 12.5 and 1234.56785 lie halfway between two results, one
// availability is a boolean and the other a number, one date has a time, and the image name tries
// to climb out of its folder.
const QByteArray kProducto = R"({"data":{"description":"Yerba Mate Suave","imageLinkToDownload":"http://x/y.png",
"imageName":"../../otro/yerba.mate.png","descriptionBrand":"La Hoja","descriptionUnitOfMeasurement":"Kilogramo",
"prices":[{"commerce":"Super Uno","priceDate":"2024-03-07T10:15:00","isAvailable":true,"availableQuantity":12.5,
"currentPrice":1234.56785,"url":"https://uno.example/oferta"},
{"commerce":"Almacen","priceDate":"2024-03-05","isAvailable":0,"availableQuantity":0,"currentPrice":99,"url":""}]}})";

class ProductosWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler looks up responde at each request, so a test can replace it after the server has
    // started.
    srv = std::make_unique<qxtest::ServidorHttp>([this](const PeticionHttp& p) { return responde(p); });
    cliente.URL_SERVICE = srv->Url(QStringLiteral("/api/v1"));
    // The plus and the slash are there to show how each address treats the key.
    cliente.API_KEY = QStringLiteral("k+ey/1");
  }
  // Declared before srv so that it is destroyed after it: the server's handler calls this
  // function.
  std::function<RespuestaHttpPrueba(const PeticionHttp&)> responde = [](const PeticionHttp&) { return Json(kProducto); };
  std::unique_ptr<qxtest::ServidorHttp> srv;
  net::ProductosWeb cliente;
};

TEST_F(ProductosWebTest, AProductAnswerFillsTheOutputsAndItsPrices) {
  ASSERT_TRUE(cliente.GetProductInfo(QStringLiteral("7791234567890"))) << cliente.ErrMessage.toStdString();
  EXPECT_EQ(srv->Peticiones().at(0).ruta, QByteArrayLiteral("/api/v1/ProductInfo/7791234567890?ApiKey=k+ey/1"))
      << "the key unchanged in the query";
  EXPECT_EQ(cliente.Description, QStringLiteral("Yerba Mate Suave"));
  EXPECT_EQ(cliente.DescriptionBrand, QStringLiteral("La Hoja"));
  EXPECT_EQ(cliente.DescriptionUnitOfMeasurement, QStringLiteral("Kilogramo"));
  // The name is kept as the service sent it; turning it into a plain file name is the work of
  // NombreImagenProducto.
  EXPECT_EQ(cliente.ImageName, QStringLiteral("../../otro/yerba.mate.png"));
  ASSERT_EQ(cliente.CommercePrices.size(), 2);
  const net::CommercePrice& p = cliente.CommercePrices[0];
  EXPECT_EQ(p.commerce, QStringLiteral("Super Uno"));
  EXPECT_EQ(p.priceDate, QDate(2024, 3, 7)) << "the time after the date is left out";
  EXPECT_TRUE(p.isAvailable);
  // 12.5 lies between 12 and 13 and goes to the even 12.
  EXPECT_EQ(p.availableQuantity, 12) << "halves to the even neighbour";
  // Raw counts ten-thousandths: 1234.56785 is 12345678.5 of them, and the half goes down to the
  // even 12345678.
  EXPECT_EQ(p.currentPrice.Raw(), 12345678) << "four decimals, halves to even";
  EXPECT_EQ(p.url, QStringLiteral("https://uno.example/oferta"));
  EXPECT_FALSE(cliente.CommercePrices[1].isAvailable) << "a number 0 is false";
  EXPECT_TRUE(cliente.ErrMessage.isEmpty());
}

TEST_F(ProductosWebTest, FailuresGiveTheirTextsAndFalse) {
  // A body is recognised by how its text begins: one blank before "data" is enough for the whole
  // text to become the error. Past that point, null, missing and mistyped fields give different
  // messages. The null shop has no date either, yet the message is the one for null, so the shop
  // is read first.
  const struct {
    const char* caso;
    RespuestaHttpPrueba respuesta;
    const char* error;  // nullptr: the answer's whole text
  } casos[] = {
      {"status 500", Json("oops", 500), "HTTP Status = 500"},
      {"status 404", Json("", 404), "HTTP Status = 404"},
      {"unknown barcode, small letters", Json(R"({"error":{"message":"barcode not found"}})"),
       "No se ha encontrado el CODIGO de BARRAS en nuestro web service"},
      {"another service message", Json(R"({"error":{"message":"Cuota agotada"}})"), "Cuota agotada"},
      {"a blank message", Json(R"({"error":{"message":"  "}})"), nullptr},
      {"neither data nor error", Json(R"({"otra":1})"), nullptr},
      {"a blank before data", Json(R"({ "data":{"description":"x","prices":[]}})"), nullptr},
      {"broken JSON", Json(R"({"data":{"description":"x","prices":[)"), "Error parsing JSON"},
      {"a null description", Json(R"({"data":{"description":null,"prices":[]}})"), "Uso no valido de Null"},
      {"missing prices", Json(R"({"data":{"description":"x"}})"), "Se requiere un objeto"},
      {"a price without its date", Json(R"({"data":{"description":"x","prices":[{"commerce":"a","isAvailable":true,
"availableQuantity":1,"currentPrice":1,"url":""}]}})"),
       "No coinciden los tipos"},
      {"a null shop", Json(R"({"data":{"description":"x","prices":[{"commerce":null}]}})"), "Uso no valido de Null"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    responde = [&](const PeticionHttp&) { return c.respuesta; };
    EXPECT_FALSE(cliente.GetProductInfo(QStringLiteral("1")));
    // A null expected text stands for the answer's own body, which for the blank message is the
    // complete JSON and not the two blanks.
    EXPECT_EQ(cliente.ErrMessage.toStdString(),
              c.error ? std::string(c.error) : QString::fromUtf8(c.respuesta.cuerpo).toStdString());
  }
}

TEST_F(ProductosWebTest, NullsOfTheOptionalTextsAndAnEmptyPriceListAreAProduct) {
  responde = [](const PeticionHttp&) {
    // The unit and the image link are missing altogether, which is accepted as well; a null
    // description or a missing price list would fail.
    return Json(R"({"data":{"description":"x","imageName":null,"descriptionBrand":null,"prices":[]}})");
  };
  EXPECT_TRUE(cliente.GetProductInfo(QStringLiteral("1"))) << cliente.ErrMessage.toStdString();
  EXPECT_TRUE(cliente.ImageName.isEmpty());
  EXPECT_TRUE(cliente.DescriptionBrand.isEmpty());
  EXPECT_TRUE(cliente.CommercePrices.isEmpty());
}

TEST_F(ProductosWebTest, ATooSlowAnswerAndAClosedPortEndTheCall) {
  responde = [](const PeticionHttp&) {
    RespuestaHttpPrueba r = Json(kProducto);
    r.demoraMs = 30000;  // far past the call's limit (1 s), however late that fires
    return r;
  };
  cliente.opciones.segundosLlamada = 1;
  // The 1 second call limit ends this, long before the answer is due.
  EXPECT_FALSE(cliente.GetProductInfo(QStringLiteral("1")));
  EXPECT_FALSE(cliente.ErrMessage.isEmpty());
  // Read before the server is destroyed. The reset then closes the port, so the next call finds
  // nobody listening and reports no connection instead of a timeout.
  const int puerto = srv->puerto();
  srv.reset();
  const net::RespuestaHttp r = net::ConsultaBaseMaestra(QStringLiteral("http://127.0.0.1:%1/ws/").arg(puerto), QStringLiteral("1"));
  EXPECT_FALSE(r.respondio);
  EXPECT_TRUE(r.sinConexion) << r.error.toStdString();
}

TEST_F(ProductosWebTest, DownloadsWriteTheBodyOnlyOnSuccess) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath(QStringLiteral("foto.jpg"));
  QFile previo(archivo);
  ASSERT_TRUE(previo.open(QIODevice::WriteOnly));
  // Earlier content lets the test see that a failed download neither empties nor replaces the
  // file.
  previo.write("antes");
  previo.close();
  responde = [](const PeticionHttp& p) {
    // Matches the code 1 alone, because the question mark must follow it directly; the other
    // downloads succeed.
    if (p.ruta.contains("/ProductImage/1?")) return Json("", 404);
    // The answer is labelled as JSON although it holds image bytes: the download stores the body
    // without looking at its type.
    return Json(QByteArrayLiteral("\xFF\xD8imagen"));
  };
  QString error;
  EXPECT_FALSE(cliente.DownloadProductImage(QStringLiteral("1"), archivo, error, QStringLiteral("JPG")));
  EXPECT_EQ(error, QStringLiteral("HTTP Status: 404"));
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArrayLiteral("antes")) << "the earlier file stays";
  f.close();
  EXPECT_TRUE(cliente.DownloadProductImage(QStringLiteral("2"), archivo, error, QStringLiteral("JPG")));
  // The slashes and the question mark in the code must be escaped, or the server would see another
  // path and a different query.
  EXPECT_TRUE(cliente.DownloadProductImage(QStringLiteral("3/../x?y"), dir.filePath(QStringLiteral("b.jpg")), error));
  EXPECT_TRUE(cliente.DownloadCommerceFavIcon(QStringLiteral("Super Uno"), dir.filePath(QStringLiteral("i.ico")), error,
                                              QStringLiteral("ICO")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Written by the second download, which replaced the old text completely.
  EXPECT_EQ(f.readAll(), QByteArrayLiteral("\xFF\xD8imagen"));
  const auto p = srv->Peticiones();
  // The download answered with 404 counts too, so the successful ones begin at index 1.
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[1].ruta, QByteArrayLiteral("/api/v1/ProductImage/2?ApiKey=k+ey/1&format=JPG"));
  EXPECT_EQ(p[2].ruta, QByteArrayLiteral("/api/v1/ProductImage/3%2F..%2Fx%3Fy?ApiKey=k+ey/1"))
      << "no format without the argument; the code stays one segment of the path";
  // The icon address escapes the plus of the key as %2B, while the image addresses above leave it
  // alone; the slash stays in both.
  EXPECT_EQ(p[3].ruta, QByteArrayLiteral("/api/v1/CommerceFavIcon/Super%20Uno?ApiKey=k%2Bey/1&format=ICO"));
}

TEST(UrlEncode, EscapesThePathAndLeavesTheQuery) {
  // Escaping stops at the first ? or #. With plus set, the query changes as well: a blank becomes
  // + and a real + becomes %2B, so the two stay distinct. Letters outside ASCII become one byte,
  // so ñ is %F1 and not the two bytes of UTF-8.
  const struct {
    const char *texto, *esperado;
    bool plus;
  } casos[] = {
      {"http://h/a b%c^&`{}|[]\"<>\\", "http://h/a%20b%25c%5E%26%60%7B%7D%7C%5B%5D%22%3C%3E%5C", false},
      {"http://h/a b?q=x y&z", "http://h/a%20b?q=x y&z", false},
      {"http://h/a b?q=x y+z", "http://h/a%20b?q=x+y%2Bz", true},
      {"http://h/\xC3\xB1#frag x", "http://h/%F1#frag x", false},
  };
  for (const auto& c : casos) {
    QString r, error;
    ASSERT_TRUE(net::URLEncode(QString::fromUtf8(c.texto), c.plus, r, error)) << c.texto;
    EXPECT_EQ(r.toStdString(), c.esperado);
  }
  QString r, error;
  // The limit is inclusive: 2048 characters pass and 2049 fail.
  EXPECT_TRUE(net::URLEncode(QString(2048, QLatin1Char('a')), false, r, error));
  EXPECT_FALSE(net::URLEncode(QString(2049, QLatin1Char('a')), false, r, error));
  EXPECT_EQ(error, QStringLiteral("URL parameter too long"));
  // Decoding uses the same single-byte form, so %F1 is ñ again, and with the flag set a + is read
  // as a blank.
  EXPECT_EQ(net::URLDecode(QStringLiteral("a+b%20c%F1"), true), QStringLiteral("a b c\u00F1"));
}

TEST(NombreImagenProducto, KeepsTheNameInsideTheCacheFolder) {
  // What follows the last slash or backslash is kept, cut at its first dot and given .jpg, so
  // a.b.c becomes a.jpg. Characters such as * and ? turn into underscores, and an empty name falls
  // back to producto.jpg.
  const struct {
    const char *nombre, *archivo;
  } casos[] = {{"yerba.png", "yerba.jpg"},   {"a.b.c", "a.jpg"},          {"sinpunto", "sinpunto.jpg"},
               {"../../x/foto.png", "foto.jpg"}, {"C:\\w\\s*r?.gif", "s_r_.jpg"}, {"", "producto.jpg"}};
  for (const auto& c : casos) EXPECT_EQ(net::NombreImagenProducto(QString::fromLatin1(c.nombre)).toStdString(), c.archivo);
}

}  // namespace
