// The quick creation of an article from its barcode, offscreen on the demo company of both
// engines: the window FrmArtAlta through the slots the program registers it in, driven by real
// keys, against a stand-in of the product-information service and the master base on
// 127.0.0.1; the price rule, the lookup-table codes and the saves as they write the rows.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "articles/ArticuloAlta.h"
#include "articles/widgets/FrmArtAlta.h"
#include "articles/widgets/Registro.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "lookup/widgets/Pantallas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "lookup/maestros/CodigoLibre.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/ServidorHttp.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/servicios/ServiciosMostrador.h"

namespace {

using qxtest::Motor;
using qxtest::PeticionHttp;
using qxtest::RespuestaHttpPrueba;

// sendEvent delivers both events before it returns, so the widget's key handler has run by then;
// processEvents afterwards lets queued work, such as focus changes, finish before the caller looks
// at the window. The text is what a line edit inserts; for function keys it stays empty and only
// the key code counts.
void Tecla(QWidget* destino, int tecla, const QString& texto = QString()) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &suelta);
  QApplication::processEvents();
}

// The key goes to whatever holds the focus, as on a real keyboard, so the tests also check where
// the window left the focus. With no focus the assertion ends only this helper; the calling test
// is marked as failed but runs on.
void Pulsa(int tecla) {
  QWidget* foco = QApplication::focusWidget();
  ASSERT_NE(foco, nullptr) << "no control has the focus for key " << tecla;
  Tecla(foco, tecla);
}

// The box emptied with its own keys, then the text typed and Enter.
void Escribe(QLineEdit* caja, const QString& texto, bool enter = true) {
  // Taking the focus can make the window check the box just left, so the pending events are
  // handled before the first key.
  caja->setFocus();
  QApplication::processEvents();
  // Backspace deletes to the left of the cursor. From the middle of the text the loop below would
  // leave the right-hand part standing and never end, so the cursor goes to the end first. A box
  // that refuses deletion would also keep the loop running.
  Tecla(caja, Qt::Key_End);
  while (!caja->text().isEmpty()) Tecla(caja, Qt::Key_Backspace);
  // Qt's key codes for letters, digits and common punctuation equal the Latin-1 code of the
  // capital, so 'a' is sent as Key_A with the text "a". "10,5" becomes Key_1, Key_0, Key_Comma and
  // Key_5, and the box receives the characters exactly as given.
  for (QChar c : texto) Tecla(caja, c.toUpper().unicode(), QString(c));
  if (enter) Tecla(caja, Qt::Key_Return);
}

// QApplication::focusWidget() reports a widget only while its window is the active one, so Pulsa
// needs the window activated and not merely shown.
void Muestra(QWidget* w) {
  w->show();
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
}

// A real encoded picture, made in memory so that no test file is needed. fill() is required
// because a new QImage holds undefined pixels, and the buffer must be open before save() can write
// to it.
QByteArray Png() {
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(Qt::darkGreen);
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return b;
}

// The body is passed on without being parsed, so the same helper also serves the deliberately
// broken answers; only the content type says JSON.
RespuestaHttpPrueba Json(const QByteArray& cuerpo, int estado = 200) {
  RespuestaHttpPrueba r;
  r.estado = estado;
  r.tipo = QByteArrayLiteral("application/json");
  r.cuerpo = cuerpo;
  return r;
}

// Two offers chosen to differ in each column the list shows: one available with a web address and
// a price with decimals, one unavailable whose address is a file path. The line breaks of the raw
// string fall between JSON members, where white space is allowed.
const QByteArray kProducto = R"({"data":{"description":"Yerba Mate Suave","imageName":"yerba.png",
"descriptionBrand":"La Hoja Alta","descriptionUnitOfMeasurement":"Kilogramo Alta","prices":[
{"commerce":"Super Uno","priceDate":"2030-01-02","isAvailable":true,"availableQuantity":4,"currentPrice":1234.5,
"url":"https://uno.example/oferta"},
{"commerce":"Almacen","priceDate":"2024-03-05","isAvailable":false,"availableQuantity":0,"currentPrice":99,
"url":"file:///etc/passwd"}]}})";

// The last digit is a valid EAN-13 check digit: the digits in odd places add up to 16, those in
// even places to 19, and 16 + 3 × 19 = 73, which 7 completes to 80. Keep that in mind when
// changing the number.
const QString kBarra = QStringLiteral("7794070000017");

class AltaArticulo : public ::testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    QString motivo;
    // Tells a missing PostgreSQL server from any other failure to make the database: the first
    // only skips the test unless the run requires PostgreSQL, the second fails it. Both macros
    // return from SetUp, so nothing below runs with a null `base`, and gtest then leaves out the
    // test body but still calls TearDown.
    bool sinServidor = false;
    qxtest::DefinicionBase d;
    d.demo = true;
    base = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo, &sinServidor);
    if (!base) {
      if (sinServidor && !qxtest::PgRequired()) GTEST_SKIP() << "no PostgreSQL server: " << motivo.toStdString();
      FAIL() << "test database not made: " << motivo.toStdString();
    }
    // The program's main connection is opened on the temporary database, so what the code under
    // test saves is what `base` reads back.
    base->AbrirEn(ModGlobal::Estado().DbDllPrincipal());
    // Puts the window behind the two voucher services through which some tests open it; TearDown
    // takes both registrations out again.
    articles::RegistraVentanas();
    // The handler looks at the fixture's members on each request, so an answer assigned in the
    // middle of a test, even from inside a message box, applies to the next request.
    srv = std::make_unique<qxtest::ServidorHttp>([this](const PeticionHttp& p) { return Responde(p); });
    // The address depends on the server just started, so these settings can only be written after
    // it exists. The master base's address ends in a slash and gets the barcode directly behind
    // it; the product service's address does not and gets "/ProductInfo/" and the barcode.
    Config("WS_PRODUCTINFO_URL", srv->Url(QStringLiteral("/api/v1")));
    Config("WS_PRODUCTINFO_API_KEY", QStringLiteral("clave-de-prueba"));
    Config("WSArticulos", srv->Url(QStringLiteral("/maestra/")));
    Config("Gour_ListaPR", QStringLiteral("1"));
    // Sale prices include VAT by default in these tests: a cost of 80 with 50 % markup and 10,5 %
    // VAT gives 132,60 and not 120,00.
    Config("MaestroArticuloConIva", QStringLiteral("SI"));
  }
  // Runs after skipped and failed set-ups too, so it touches neither `base` nor `srv`, which may
  // be null then.
  void TearDown() override {
    voucher::ServiciosArticulo::Instalar(nullptr);
    voucher::ServiciosMostrador::Instalar(nullptr);
  }
  void Config(const char* clave, const QString& valor) {
    ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(valor));
  }
  // Routes by path: the master base by its prefix, then pictures, and anything else gets the
  // product answer. The picture test has to come before the fallback, or the request for the image
  // would be answered with JSON.
  RespuestaHttpPrueba Responde(const PeticionHttp& p) {
    if (p.ruta.startsWith("/maestra/")) return maestra;
    if (p.ruta.contains("/ProductImage/")) {
      RespuestaHttpPrueba r;
      r.tipo = QByteArrayLiteral("image/png");
      r.cuerpo = Png();
      return r;
    }
    return producto;
  }
  // A missing row gives a marker text instead of an empty string, so a test that expects an empty
  // or zero value cannot pass because the row is not there. The value is trimmed; a test that
  // cares about the padding asks `base` directly.
  QString Dato(const QString& sql) {
    const auto v = base->Dato(sql);
    return v ? vb::Trim(util::TextoCampo(*v)) : QStringLiteral("<sin fila>");
  }
  // A new article of the barcode kBarra at cost 50 and price 70, saved as the window saves it;
  // `a` keeps the window's values the save left.
  articles::ResultadoGrabacion AltaYerba(const QString& descripcion, articles::ArticuloVentana& a) {
    a.Codigo = kBarra;
    a.Descripcion = descripcion;
    a.Costo = QStringLiteral("50");
    a.Precio = QStringLiteral("70");
    return articles::AltaArticulos(a, 5);
  }
  // An article code as the literal of its 25-wide form.
  static QString Id(const QString& codigo) { return QStringLiteral("'") + util::CodigoSQL(codigo, 25) + QStringLiteral("'"); }
  // Reading empties the list, so a later call counts only newer messages. Behind an assertion's <<
  // it is evaluated only when that assertion fails, so a passing check leaves the messages in
  // place.
  QStringList Vistos() {
    const QStringList m = puesto.operador.Mensajes();
    puesto.operador.Limpiar();
    return m;
  }

  // Members are destroyed in reverse order, so the workstation and its scripted operator outlive
  // the database and the server.
  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<qxtest::ServidorHttp> srv;
  // An empty description is how the master base says it does not know the barcode; the window then
  // goes on to the product service. This default lets the tests reach that service without any
  // preparation.
  RespuestaHttpPrueba maestra = Json(R"([{"descripcion":""}])");
  RespuestaHttpPrueba producto = Json(kProducto);
};

// An unknown code of a voucher line: F7 asks the master base, which does not know it, and the
// product service fills the window; the prices follow cost and markup, F2 writes the article, its
// lookup rows and its price row, and the voucher gets the new code.
TEST_P(AltaArticulo, AnUnknownCodeIsCompletedFromTheProductServiceAndSaved) {
  QString codigo;
  // The script must be set before the call that opens the window, since that call returns only
  // when the modal window has ended. The lambda stands in for the operator, its return value is
  // the modal result, and `codigo` carries the window's code out for comparison.
  puesto.operador.GuionModal(QStringLiteral("FrmArtAlta"), [&](QObject* v) -> int {
    auto* w = static_cast<articles::FrmArtAlta*>(v);
    Muestra(w);
    EXPECT_EQ(w->TXTFIELDS[8]->text(), kBarra) << "the code waits in the barcode field";
    EXPECT_TRUE(w->TXTFIELDS[1]->text().isEmpty()) << "no lookup until Enter or F7";
    EXPECT_TRUE(w->ChkBaseMaestra->isChecked()) << "the master base is configured";
    Pulsa(Qt::Key_F7);
    // The service sends mixed case and the window stores capitals, for the description as well as
    // for the brand and the unit.
    EXPECT_EQ(w->TXTFIELDS[1]->text(), QStringLiteral("YERBA MATE SUAVE"));
    EXPECT_EQ(w->TxtDesc[1]->text(), QStringLiteral("LA HOJA ALTA"));
    EXPECT_EQ(w->TxtDesc[2]->text(), QStringLiteral("KILOGRAMO ALTA"));
    EXPECT_FALSE(w->PicLogo->pixmap().isNull()) << "the product's picture is shown";
    // The service names the file yerba.png, but the path the window keeps ends in .jpg.
    EXPECT_TRUE(w->TXTFIELDS[13]->text().endsWith(QStringLiteral("yerba.jpg"))) << w->TXTFIELDS[13]->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w->TXTFIELDS[2]) << "the barcode check goes on with the price";
    EXPECT_EQ(w->ListView1->CantidadFilas(), 2);
    // Rows count from 1, and SubItem columns from 1 after the row's own text. The date 2030-01-02
    // shows as 02/01/30, day first, and 1234.5 as "$ 1234,50", without a thousands separator.
    EXPECT_EQ(w->ListView1->Texto(1), QStringLiteral("Super Uno"));
    EXPECT_EQ(w->ListView1->SubItem(1, 1), QStringLiteral("02/01/30"));
    EXPECT_EQ(w->ListView1->SubItem(1, 2), QStringLiteral("$ 1234,50"));
    EXPECT_EQ(w->ListView1->SubItem(2, 4), QStringLiteral("NO"));
    // The order of the requests is the point: master base first, product service second. The
    // picture is fetched as a further request, hence "at least 2".
    const auto peticiones = srv->Peticiones();
    EXPECT_GE(peticiones.size(), 2u);
    // An ASSERT returns void and does not compile in a lambda that returns int, so the size is
    // guarded by hand before the elements are read.
    if (peticiones.size() >= 2) {
      EXPECT_EQ(peticiones[0].ruta, QByteArray("/maestra/") + kBarra.toLatin1());
      EXPECT_EQ(peticiones[1].ruta, QByteArray("/api/v1/ProductInfo/") + kBarra.toLatin1() + "?ApiKey=clave-de-prueba");
    }

    // An offer that is no web address is not opened.
    w->ListView1->Seleccionar(2);
    // The answer has to be waiting before the double click, because the box opens and closes
    // inside the slot. The selected row 2 is the offer whose address is a file path.
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("no es una direccion web"));
    w->ListView1_DblClick();

    // The rate and the cost go in before the markup, so the last Enter has all three figures: 80 ×
    // 1,50 = 120, and 120 × 1,105 = 132,60.
    Escribe(w->TXTFIELDS[9], QStringLiteral("10,5"));
    Escribe(w->TXTFIELDS[7], QStringLiteral("80"));
    Escribe(w->TXTFIELDS[10], QStringLiteral("50"));
    EXPECT_EQ(w->TXTFIELDS[2]->text(), QStringLiteral("132,60")) << "80 + 50 %, with 10,5 % VAT";
    // Now the rule runs backwards: 150 / 1,105 = 135,75 without VAT, and 135,75 / 80 is 1,6968, a
    // markup of 69,68 %.
    Escribe(w->TXTFIELDS[2], QStringLiteral("150"));
    EXPECT_EQ(w->TXTFIELDS[10]->text(), QStringLiteral("69,68")) << "the markup the typed price gives";
    Pulsa(Qt::Key_F2);
    // Read while the window still exists; after the service call below it is compared with the
    // code the voucher received.
    codigo = w->CodArtNuevo;
    return w->result();
  });
  const voucher::ResultadoAltaArticulo r = voucher::ServiciosArticulo::Actual().FrmArtAlta(kBarra, QStringLiteral("1"));
  EXPECT_TRUE(r.Aceptado);
  ASSERT_FALSE(r.CodigoNuevo.isEmpty());
  EXPECT_EQ(r.CodigoNuevo, codigo);
  const QString id = Id(r.CodigoNuevo);
  EXPECT_EQ(Dato(QStringLiteral("SELECT DESCRIPCION FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id), QStringLiteral("YERBA MATE SUAVE"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT CODIGOBARRA FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id), kBarra);
  // Compared as amounts and not as text, so the number of decimals the database returns makes no
  // difference.
  EXPECT_EQ(util::TextoAImporte(Dato(QStringLiteral("SELECT PRECIO1 FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id)),
            vb::Currency(150));
  // The list code is stored right-aligned in four places, so the literal needs its three leading
  // blanks to match.
  EXPECT_EQ(util::TextoAImporte(Dato(QStringLiteral("SELECT COSTO FROM V_MA_PRECIOS WHERE IDLISTA = '   1' AND IDARTICULO = ") + id)),
            vb::Currency(80));
  EXPECT_EQ(util::TextoAImporte(Dato(QStringLiteral("SELECT PRECIO1 FROM V_MA_PRECIOS WHERE IDLISTA = '   1' AND IDARTICULO = ") + id)),
            vb::Currency(150));
  // The brand is saved as a code in IDTIPO, so the check follows that code to its lookup row. Dato
  // trims the code, therefore the column is trimmed too: a code of the blank series, such as "
  // 008", would not match otherwise.
  const QString marca = Dato(QStringLiteral("SELECT IDTIPO FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id);
  EXPECT_EQ(Dato(QStringLiteral("SELECT DESCRIPCION FROM V_TA_TIPOARTICULO WHERE LTRIM(RTRIM(IDTIPO)) = '") + marca + QStringLiteral("'")),
            QStringLiteral("LA HOJA ALTA"));
  // The product answer brings a brand and a unit but no rubro, so that field is still empty at the
  // save, and an empty description must not create a lookup row.
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM V_TA_RUBROS WHERE LTRIM(RTRIM(IDRUBRO)) = ''")), QStringLiteral("0"))
      << "no lookup row with an empty code";
}

// The same barcode again loads the article; its changed cost, markup and price are saved in one
// transaction with its price row.
TEST_P(AltaArticulo, TheSameBarcodeLoadsTheArticleAndItsChangesAreSaved) {
  articles::ArticuloVentana a;
  a.Codigo = kBarra;
  a.Descripcion = QStringLiteral("YERBA PRIMERA");
  a.Costo = QStringLiteral("50");
  a.Precio = QStringLiteral("70");
  a.Utl_P1 = QStringLiteral("40");
  a.DescUnidad = QStringLiteral("UNIDAD");
  const articles::ResultadoGrabacion alta = articles::AltaArticulos(a, 5);
  ASSERT_TRUE(alta.Escrito) << Vistos().join(QLatin1Char('|')).toStdString();
  const QString id = Id(alta.CodArtNuevo);
  puesto.operador.GuionModal(QStringLiteral("FrmArtAlta"), [&](QObject* v) -> int {
    auto* w = static_cast<articles::FrmArtAlta*>(v);
    Muestra(w);
    Escribe(w->TXTFIELDS[8], kBarra);
    EXPECT_TRUE(w->ArticuloExistente);
    EXPECT_EQ(w->LblProceso->text(), QStringLiteral("Consultando Base Maestra...")) << "the product service asked again";
    EXPECT_EQ(w->TXTFIELDS[1]->text(), QStringLiteral("YERBA PRIMERA"));
    EXPECT_EQ(w->TxtDesc[2]->text(), QStringLiteral("UNIDAD"));
    EXPECT_EQ(w->ListView1->CantidadFilas(), 2) << "the reference prices of the article";
    Escribe(w->TXTFIELDS[7], QStringLiteral("60"));
    Escribe(w->TXTFIELDS[10], QStringLiteral("25"));
    // 60 × 1,25 = 75, and 75 × 1,21 = 90,75. The article was created without a VAT rate of its
    // own.
    EXPECT_EQ(w->TXTFIELDS[2]->text(), QStringLiteral("90,75")) << "60 + 25 %, with 21 % VAT";
    Pulsa(Qt::Key_F2);
    EXPECT_TRUE(w->isVisible()) << "opened from the menu the window stays for the next article";
    EXPECT_EQ(w->LblProceso->text(), QStringLiteral("Se ha grabado correctamente el articulo ") + alta.CodArtNuevo);
    return w->result();
  });
  // An empty code is how the menu opens the window. The modal call ends here because the script
  // returns, not because F2 closed the window, and the result still carries the saved article.
  const voucher::ResultadoAltaArticulo r = voucher::ServiciosMostrador::Actual().AltaArticulo(QString(), QStringLiteral("1"));
  EXPECT_TRUE(r.Aceptado);
  EXPECT_EQ(r.CodigoNuevo, alta.CodArtNuevo);
  EXPECT_EQ(util::TextoAImporte(Dato(QStringLiteral("SELECT COSTO FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id)), vb::Currency(60));
  EXPECT_EQ(util::TextoAImporte(Dato(QStringLiteral("SELECT UTILIDAD FROM V_MA_PRECIOS WHERE IDLISTA = '   1' AND IDARTICULO = ") + id)),
            vb::Currency(25));
  EXPECT_EQ(util::TextoAImporte(Dato(QStringLiteral("SELECT PRECIO1 FROM V_MA_PRECIOS WHERE IDLISTA = '   1' AND IDARTICULO = ") + id)),
            util::TextoAImporte(QStringLiteral("90,75")));
}

// With a picture shown, the saved article is stored with its picture and replayed once into the
// point of sale of the fixture; without one nothing is replayed.
TEST_P(AltaArticulo, APictureShownStoresItAndReplaysTheRowToThePointOfSale) {
  QString motivo;
  // The second database gets the tables and views but no demo data, so the count of the article
  // there starts at 0. Its own SQLite file name keeps it apart from the fixture's base. Its
  // creation is simply asserted, since SetUp has already managed one on the same engine.
  qxtest::DefinicionBase d;
  d.esquema = {QStringLiteral("tables"), QStringLiteral("views")};
  d.archivoSqlite = QStringLiteral("local4073.sqlite");
  auto local = qxtest::BaseTemporal::Crear(GetParam(), d, &motivo);
  ASSERT_TRUE(local) << motivo.toStdString();
  const QString usuario = GetParam() == Motor::PostgreSQL ? local->pg()->server().user : QString();
  // This row tells the save which point of sale exists and how to reach its database, so it must
  // be there before the first save; otherwise the "no replay" check would prove nothing.
  base->Ejecutar(QStringLiteral("INSERT INTO V_TA_TPV (CODIGO, DESCRIPCION, SERVER, DBNAME, USUARIO) VALUES ('4073', 'LOCAL 4073', '") +
                 local->servidor() + QStringLiteral("', '") + local->base() + QStringLiteral("', '") + usuario + QStringLiteral("')"));
  articles::ArticuloVentana a;
  const articles::ResultadoGrabacion alta = AltaYerba(QStringLiteral("YERBA CON FOTO"), a);
  ASSERT_TRUE(alta.Escrito);
  const QString id = Id(alta.CodArtNuevo);
  // A lambda because the same count is taken twice, after the save without a picture and after the
  // one with it.
  const auto enLocal = [&] {
    const auto v = local->Dato(QStringLiteral("SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id);
    return v ? util::TextoCampo(*v) : QString();
  };
  EXPECT_EQ(enLocal(), QStringLiteral("0")) << "no picture, no replay";

  const QString foto = puesto.CarpetaTEMP() + QStringLiteral("foto4073.png");
  QImage img(60, 30, QImage::Format_RGB32);
  img.fill(Qt::blue);
  ASSERT_TRUE(img.save(foto));
  articles::FrmArtAlta w;
  w.DesdeConsulta = true;
  w.Form_Load();
  Muestra(&w);
  Escribe(w.TXTFIELDS[8], kBarra);
  ASSERT_TRUE(w.ArticuloExistente);
  // The picture and its path are set after the barcode has loaded the article, because loading
  // fills the window's fields itself.
  w.AsignarFoto(foto);
  w.TXTFIELDS[13]->setText(foto);
  Escribe(w.TXTFIELDS[7], QStringLiteral("55"));
  Pulsa(Qt::Key_F2);
  EXPECT_EQ(enLocal(), QStringLiteral("1")) << Vistos().join(QLatin1Char('|')).toStdString();
  // The cost must be the 55 of this save and not the 50 of the first one, which shows that the
  // replayed row carries the edited values.
  const auto costo = local->Dato(QStringLiteral("SELECT COSTO FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id);
  ASSERT_TRUE(costo.has_value());
  EXPECT_EQ(util::TextoAImporte(util::TextoCampo(*costo)), vb::Currency(55));
  EXPECT_TRUE(Dato(QStringLiteral("SELECT RUTAIMAGEN FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id)
                  .endsWith(vb::Trim(alta.CodArtNuevo) + QStringLiteral(".jpg")))
      << "the picture stored under the article's code";
}

// What the service answers decides the status line; the window stays usable.
TEST_P(AltaArticulo, AFailedProductLookupShowsItsReason) {
  RespuestaHttpPrueba lento = Json(kProducto);
  lento.demoraMs = 30000;  // far past the call's limit (1 s), however late that fires
  const struct {
    const char* caso;
    RespuestaHttpPrueba respuesta;
    // A fragment looked for in the status line. "imed out" leaves out its first letter so that
    // "Timed out" and "timed out" both match, as the search is case-sensitive.
    const char* razon;
  } casos[] = {
      {"status 500", Json("x", 500), "HTTP Status = 500"},
      {"broken JSON", Json(R"({"data":{"description":)"), "Error parsing JSON"},
      {"unknown barcode", Json(R"({"error":{"message":"BARCODE NOT FOUND"}})"),
       "No se ha encontrado el CODIGO de BARRAS en nuestro web service"},
      {"too slow", lento, "imed out"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    producto = c.respuesta;
    // A new window for each case, so neither the list nor the status line can hold anything from
    // the case before.
    articles::FrmArtAlta w;
    w.Form_Load();
    Muestra(&w);
    // One second is enough for the immediate answers and makes the slow case give up long before
    // its 30 s have passed.
    w.Servicio.opciones.segundosLlamada = 1;
    bool error = false;
    QString mensaje;
    EXPECT_TRUE(w.ObtenerDescMaestra2025(kBarra, error, mensaje, false).isEmpty());
    EXPECT_TRUE(w.LblProceso->text().startsWith(
        QStringLiteral("No se ha podido consultar el EAN en el webservice, ha ocurrido el siguiente error: \r\n\r\n")));
    EXPECT_TRUE(w.LblProceso->text().contains(QString::fromLatin1(c.razon))) << w.LblProceso->text().toStdString();
    EXPECT_EQ(w.ListView1->CantidadFilas(), 0);
    Escribe(w.TXTFIELDS[1], QStringLiteral("A MANO"));
    EXPECT_EQ(w.TXTFIELDS[1]->text(), QStringLiteral("A MANO")) << "the window takes the typing";
  }
}

// A master base that cannot be reached leaves the product service to answer.
TEST_P(AltaArticulo, AClosedMasterBasePortFallsBackToTheProductLookup) {
  int puerto = 0;
  {
    // A server is started only to be given a free port and is destroyed at the end of the block.
    // The port is then known to have no listener, so connecting to it is refused at once instead
    // of reaching some other program.
    qxtest::ServidorHttp cerrado([](const PeticionHttp&) { return RespuestaHttpPrueba{}; });
    puerto = cerrado.puerto();
  }
  Config("WSArticulos", QStringLiteral("http://127.0.0.1:%1/maestra/").arg(puerto));
  articles::FrmArtAlta w;
  w.Form_Load();
  Muestra(&w);
  Escribe(w.TXTFIELDS[8], kBarra);
  EXPECT_EQ(w.TXTFIELDS[1]->text(), QStringLiteral("YERBA MATE SUAVE"));
  EXPECT_EQ(w.ListView1->CantidadFilas(), 2);
}

// Retail mode with the default price classes: the one price column is written once, with the
// sale price; a price row the database refuses leaves no article and says so.
TEST_P(AltaArticulo, RetailWithEqualClassesSavesAndARefusedPriceRowLeavesNoArticle) {
  Config("RETAIL", QStringLiteral("SI"));
  articles::ArticuloVentana a;
  // No barcode and no unit are given: the article is saved all the same, and its unit comes out as
  // "UD".
  a.Descripcion = QStringLiteral("ARTICULO MINORISTA 4070");
  a.Costo = QStringLiteral("10");
  a.Precio = QStringLiteral("15");
  const articles::ResultadoGrabacion r = articles::AltaArticulos(a, 5);
  ASSERT_TRUE(r.Escrito) << Vistos().join(QLatin1Char('|')).toStdString();
  const QString id = Id(r.CodArtNuevo);
  EXPECT_EQ(util::TextoAImporte(Dato(QStringLiteral("SELECT PRECIO1 FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id)), vb::Currency(15));
  EXPECT_EQ(util::TextoAImporte(Dato(QStringLiteral("SELECT PRECIO1 FROM V_MA_PRECIOS WHERE IDARTICULO = ") + id)), vb::Currency(15));
  EXPECT_EQ(Dato(QStringLiteral("SELECT IDUNIDAD FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id), QStringLiteral("UD"));

  // Price rows the database refuses: the list already holds a row under each code the save tries.
  double desde = 0;
  for (int i = 0; i < 6; ++i) {
    const QString libre = vb::Trim(ModGlobal::BuscaCodigoLibre(desde));
    base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA) VALUES ('   1', '") +
                   util::CodigoSQL(libre, 25) + QStringLiteral("', 'V')"));
    // The search starts again from the code just blocked, so that the six turns move on through
    // the free codes. The rows go into the price table only; no article is created under these
    // codes.
    desde = vb::Val(libre);
  }
  articles::ArticuloVentana b;
  b.Descripcion = QStringLiteral("ARTICULO RECHAZADO 4072");
  b.Costo = QStringLiteral("10");
  b.Precio = QStringLiteral("12");
  // A single OK is prepared, and exactly one message is expected below. No earlier step of this
  // test may show one, since the count covers everything since the start.
  puesto.operador.ResponderMsgBox(ui::vbOK);
  const articles::ResultadoGrabacion mal = articles::AltaArticulos(b, 5);
  EXPECT_TRUE(mal.HayError);
  EXPECT_FALSE(mal.Escrito);
  EXPECT_EQ(Vistos().size(), 1) << "the database's refusal is shown";
  // The description is unique to this attempt, so a count of 0 shows that the refused price row
  // took the article's own row with it.
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE DESCRIPCION = 'ARTICULO RECHAZADO 4072'")),
            QStringLiteral("0"));
}

// The price rule on its numbers.
TEST_P(AltaArticulo, ThePriceFollowsCostMarkupAndVat) {
  // Amounts are in hundredths: 8000 is 80,00 and a rate of 1050 is 10,5 %. With rate 0 the result
  // 157,30 is 100 × 1,30 × 1,21, so the general 21 % was used. A price of 90 on a cost of 100
  // gives a markup of "0" and not a negative one, and a cost of zero also gives "0" instead of a
  // division.
  const struct {
    const char* caso;
    const char* campo;
    bool desdeUtilidad;
    int costo100, precio100, tasa100, utilidad100;
    // VAT is added only when the article is not exempt and the master keeps prices with VAT: 80
    // plus 50 % stays at 120,00 when exempt, and 80 plus 25 % stays at 100,00 without VAT in the
    // master, although a rate of 21 is given.
    bool exento, conIva;
    const char *precio, *utilidad;  // nullptr: unchanged
  } casos[] = {
      {"markup with VAT", "Utl_P1", true, 8000, 0, 1050, 5000, false, true, "132,60", nullptr},
      {"exempt: no VAT", "Utl_P1", true, 8000, 0, 1050, 5000, true, true, "120,00", nullptr},
      {"prices without VAT", "Costo", false, 8000, 0, 2100, 2500, false, false, "100,00", nullptr},
      {"price back to markup", "Precio", false, 8000, 10000, 2100, 0, false, false, nullptr, "25"},
      {"typed price with VAT", "Precio", false, 8000, 15000, 1050, 0, false, true, nullptr, "69,68"},
      {"rate 0 takes PIVA", "Utl_P1", true, 10000, 0, 0, 3000, false, true, "157,30", nullptr},
      {"price at or below cost", "Precio", false, 10000, 9000, 0, 0, false, false, nullptr, "0"},
      {"zero markup changes nothing", "Costo", false, 10000, 0, 0, 0, false, false, nullptr, nullptr},
      {"negative markup changes nothing", "Utl_P1", true, 10000, 0, 0, -500, false, false, nullptr, nullptr},
      {"zero cost", "Precio", false, 0, 5000, 0, 0, false, false, nullptr, "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    articles::DatosPrecio d;
    // Currency holds ten-thousandths as an integer, so hundredths are multiplied by 100: 8000
    // becomes 800000, which is 80,0000. No floating-point value enters the calculation.
    d.Costo = vb::Currency::FromRaw(c.costo100 * 100);
    d.Precio = vb::Currency::FromRaw(c.precio100 * 100);
    d.TasaIVA = vb::Currency::FromRaw(c.tasa100 * 100);
    d.Utilidad = vb::Currency::FromRaw(c.utilidad100 * 100);
    d.Exento = c.exento;
    d.MaestroConIva = c.conIva;
    const articles::ResultadoPrecio r = articles::CalculaPrecioVenta(QString::fromLatin1(c.campo), c.desdeUtilidad, d);
    EXPECT_EQ(r.CambiaPrecio, c.precio != nullptr);
    // nullptr means that the rule leaves the field alone. The flag is checked above in either
    // case; the text is compared only when there is one, as a null pointer cannot be compared with
    // a string.
    if (c.precio) {
      EXPECT_EQ(r.TextoPrecio.toStdString(), c.precio);
    }
    EXPECT_EQ(r.CambiaUtilidad, c.utilidad != nullptr);
    if (c.utilidad) {
      EXPECT_EQ(r.TextoUtilidad.toStdString(), c.utilidad);
    }
  }
}

// The digit series full: each one's highest code at its end.
QStringList Llenos() {
  QStringList r;
  // Gives "1999", "2999" and so on up to "9999", nine codes, so that no series beginning with a
  // digit has room left and the next code must begin with a letter.
  for (int d = 1; d <= 9; ++d) r << QString::number(d) + QStringLiteral("999");
  return r;
}

// New lookup codes continue their series; a known description keeps its code.
TEST_P(AltaArticulo, LookupCodesContinueTheirSeries) {
  // A code is one series character and three digits. An empty table starts at 1000, a series with
  // room goes on by one, and a new letter series starts at 001: after 9999 comes A001, and with
  // A999 taken as well, B001.
  const struct {
    const char* caso;
    QStringList codigos;  // the table's codes before
    const char* nuevo;
  } casos[] = {
      {"an empty table", {}, "1000"},
      {"after 1000", {QStringLiteral("1000")}, "1001"},
      {"the blank series goes on", {QStringLiteral(" 007")}, " 008"},
      {"after 9999", Llenos(), "A001"},
      {"after A999", Llenos() << QStringLiteral("A999"), "B001"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Emptied for each case, so that only the case's own codes count. The description from the
    // previous turn must go as well, or it would be found and its old code returned.
    base->Ejecutar(QStringLiteral("DELETE FROM V_TA_TIPOARTICULO"));
    for (const QString& k : c.codigos)
      base->Ejecutar(QStringLiteral("INSERT INTO V_TA_TIPOARTICULO (IDTIPO, DESCRIPCION) VALUES ('") + k + QStringLiteral("', 'M") + k +
                     QStringLiteral("')"));
    // ElCodigo cleans the text it is given in place: the comma, the quotes and the apostrophe
    // disappear, which the check of `desc` below confirms.
    QString desc = QStringLiteral("MARCA, \"NUEVA\" O'NEIL");
    QString error;
    EXPECT_EQ(articles::ElCodigo(QStringLiteral("V_TA_TipoArticulo"), desc, &error).toStdString(), c.nuevo)
        << error.toStdString();
    EXPECT_EQ(desc, QStringLiteral("MARCA NUEVA ONEIL"));
    // The cleaned text under the table's name in lower case must lead to the same row, so neither
    // the letter case of the table nor the removed characters cause a second entry.
    QString otra = QStringLiteral("MARCA NUEVA ONEIL");
    EXPECT_EQ(articles::ElCodigo(QStringLiteral("v_ta_tipoarticulo"), otra).toStdString(), c.nuevo) << "found, not created";
  }
  // "Sexo" has fixed codes: "masculino" in lower case gives M, an empty text F and anything else
  // U. A table name that is not known gives an empty code.
  QString sexo = QStringLiteral("masculino"), vacio, otro = QStringLiteral("X");
  EXPECT_EQ(articles::ElCodigo(QStringLiteral("Sexo"), sexo), QStringLiteral("M"));
  EXPECT_EQ(articles::ElCodigo(QStringLiteral("Sexo"), vacio), QStringLiteral("F"));
  EXPECT_EQ(articles::ElCodigo(QStringLiteral("Sexo"), otro), QStringLiteral("U"));
  QString nada = QStringLiteral("x");
  EXPECT_TRUE(articles::ElCodigo(QStringLiteral("otra"), nada).isEmpty());
  // The length is the number of C's in the mask, in either case: five in "0CCCCCPPPPP", three in
  // "ccc". An empty mask falls back to 5.
  EXPECT_EQ(articles::LargoCodigo(QStringLiteral("0CCCCCPPPPP")), 5);
  EXPECT_EQ(articles::LargoCodigo(QStringLiteral("ccc")), 3);
  EXPECT_EQ(articles::LargoCodigo(QString()), 5);
  // Only digits are padded: "123" becomes "00123". A number already longer than the length is not
  // cut, and a text that is not a number comes back as it is.
  EXPECT_EQ(articles::CodigoBalanza(QStringLiteral("123"), 5), QStringLiteral("00123"));
  EXPECT_EQ(articles::CodigoBalanza(QStringLiteral("1234567"), 5), QStringLiteral("1234567"));
  EXPECT_EQ(articles::CodigoBalanza(QStringLiteral("AB"), 5), QStringLiteral("AB"));
}

// F2 with an empty description writes nothing and gives nothing back; ESC cancels.
TEST_P(AltaArticulo, NothingWrittenGivesNothingBack) {
  // The barcode waits in its field, but nothing is looked up until Enter or F7, so the description
  // is still empty when F2 is pressed. Both keys must close the window, and the caller sees the
  // same empty result for each.
  for (int tecla : {Qt::Key_F2, Qt::Key_Escape}) {
    puesto.operador.GuionModal(QStringLiteral("FrmArtAlta"), [&](QObject* v) -> int {
      auto* w = static_cast<articles::FrmArtAlta*>(v);
      Muestra(w);
      Pulsa(tecla);
      EXPECT_FALSE(w->isVisible());
      return w->result();
    });
    const voucher::ResultadoAltaArticulo r = voucher::ServiciosArticulo::Actual().FrmArtAlta(kBarra, QStringLiteral("1"));
    EXPECT_FALSE(r.Aceptado);
    EXPECT_TRUE(r.CodigoNuevo.isEmpty());
  }
}

// "Mantener valores al grabar" starts as the workstation's INI file says and a click writes it;
// ticked, a save keeps the typed values for the next article and empties only its code.
TEST_P(AltaArticulo, KeepingTheValuesFollowsTheIniFileAndKeepsTheFieldsAfterASave) {
  const QString seccion = ModGlobal::Estado().ClavePCUsuario + QStringLiteral("LimpiarPantallaDeArticulos");
  // Written before Form_Load, since the window takes the state of the check box from the file when
  // it loads. In spite of the name ChkLimpiar, "1" means ticked, and ticked keeps the values.
  util::GrabaIni(QStringLiteral("KV000pr.INI"), seccion, QStringLiteral("Valor"), QStringLiteral("1"));
  articles::FrmArtAlta w;
  w.DesdeConsulta = true;
  w.Form_Load();
  Muestra(&w);
  EXPECT_TRUE(w.ChkLimpiar->isChecked());
  Escribe(w.TXTFIELDS[1], QStringLiteral("ARTICULO QUE QUEDA 4075"));
  Escribe(w.TXTFIELDS[2], QStringLiteral("33"));
  Pulsa(Qt::Key_F2);
  EXPECT_EQ(w.TXTFIELDS[1]->text(), QStringLiteral("ARTICULO QUE QUEDA 4075")) << "kept for the next article";
  EXPECT_TRUE(w.TXTFIELDS[0]->text().isEmpty()) << "only the code is emptied";
  EXPECT_TRUE(w.LblProceso->text().startsWith(QStringLiteral("Se ha grabado correctamente el articulo ")));
  w.ChkLimpiar->click();
  EXPECT_EQ(util::LeeIni(QStringLiteral("KV000pr.INI"), seccion, QStringLiteral("Valor")), QStringLiteral("0"));
}

// Every article carries its own row number; with "CodigoBarraAutomatico" the save of an edited
// article gives it that number as its barcode, over the one typed; without it the typed one stays.
TEST_P(AltaArticulo, TheAutomaticBarcodeOfAnEditedArticleIsItsRowNumber) {
  // COUNT(DISTINCT) leaves NULLs out, so the separate check for NULL tells an article without a
  // number from two articles that share one.
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(*) FROM V_MA_ARTICULOS WHERE ID IS NULL")), QStringLiteral("0"));
  EXPECT_EQ(Dato(QStringLiteral("SELECT COUNT(DISTINCT ID) FROM V_MA_ARTICULOS")),
            Dato(QStringLiteral("SELECT COUNT(*) FROM V_MA_ARTICULOS")))
      << "the demo's articles numbered apart";
  articles::ArticuloVentana a;
  const articles::ResultadoGrabacion alta = AltaYerba(QStringLiteral("YERBA NUMERADA 4120"), a);
  ASSERT_TRUE(alta.Escrito) << Vistos().join(QLatin1Char('|')).toStdString();
  const QString id = Id(alta.CodArtNuevo);
  const QString numero = Dato(QStringLiteral("SELECT ID FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id);
  ASSERT_FALSE(numero.isEmpty());
  EXPECT_EQ(Dato(QStringLiteral("SELECT CODIGOBARRA FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id), kBarra)
      << "a new article keeps the barcode typed";

  // Switched on only after the first save, so the same article is seen with the option off and
  // then on. The lower-case "si" is accepted as well.
  Config("CodigoBarraAutomatico", QStringLiteral("si"));
  // The copy starts from the values the first save left in `a`, so this save edits that article
  // instead of creating another one.
  articles::ArticuloVentana b = a;
  b.Costo = QStringLiteral("55");
  const articles::ResultadoGrabacion edicion = articles::AltaArticulos(b, 5);
  ASSERT_TRUE(edicion.Escrito) << Vistos().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(edicion.HayError);
  EXPECT_EQ(b.Codigo, numero) << "the window shows the new barcode";
  // Read past Dato, which would trim the value: the comparison is with the full 25-wide form,
  // padding included.
  const auto barra = base->Dato(QStringLiteral("SELECT CODIGOBARRA FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id);
  ASSERT_TRUE(barra.has_value());
  EXPECT_EQ(util::TextoCampo(*barra), util::CodigoSQL(numero, 25)) << "in code form";
  EXPECT_EQ(util::TextoAImporte(Dato(QStringLiteral("SELECT COSTO FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id)), vb::Currency(55));
}

// F5 looks the focused field up by its Tag: a lookup table's list writes the chosen code and
// checks the field at once; a date field asks the date, written as given; the barcode field
// lists the articles and loads the one chosen.
TEST_P(AltaArticulo, F5LooksTheFocusedFieldUpByItsTag) {
  lookup::InstalaConsultas();
  QStringList sentencias;
  // One script serves both lists opened in this test. The statement is noted before anything can
  // fail, so the size of `sentencias` is the number of lists opened, even if one came up empty.
  // Returning 0 leaves the list without a choice.
  puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [&](QObject* o) {
    auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(o);
    sentencias << lookup::Lib_ClsCons3::Actual().UltimaSentencia();
    if (!d || d->ListView1->CantidadFilas() == 0) return 0;
    d->ListView1->Seleccionar(1);
    d->CmdAceptar_Click();
    return 1;
  });
  articles::FrmArtAlta w;
  w.DesdeConsulta = true;
  w.Form_Load();
  Muestra(&w);

  // A box left is checked, and a check may move the focus on (the barcode's to the price, an
  // empty code's to its description box): the box is taken again until it holds the focus.
  const auto enfoca = [](QLineEdit* caja) {
    // Three tries at most, so a window that keeps moving the focus away ends in a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 3 && QApplication::focusWidget() != caja; ++i) {
      caja->setFocus();
      QApplication::processEvents();
    }
    ASSERT_EQ(QApplication::focusWidget(), caja);
  };
  enfoca(w.TXTFIELDS[4]);
  Pulsa(Qt::Key_F5);
  ASSERT_EQ(sentencias.size(), 1) << Vistos().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(sentencias[0].contains(QStringLiteral("v_ta_rubros"), Qt::CaseInsensitive)) << sentencias[0].toStdString();
  // The demo data decides which row comes first, so the expected description is read from the
  // table by the code the field received and not written here as a fixed text.
  const QString rubro = w.TXTFIELDS[4]->text();
  ASSERT_FALSE(rubro.isEmpty());
  EXPECT_EQ(rubro, vb::Trim(rubro)) << "the code goes in trimmed";
  EXPECT_EQ(w.TxtDesc[0]->text(),
            Dato(QStringLiteral("SELECT DESCRIPCION FROM V_TA_RUBROS WHERE LTRIM(RTRIM(IDRUBRO)) = '") + rubro + QStringLiteral("'")))
      << "checked as if Enter had been pressed";
  EXPECT_NE(QApplication::focusWidget(), w.TXTFIELDS[4]) << "and the focus moved on";

  // A field whose Tag is a date: the date the operator gives, untrimmed.
  w.TXTFIELDS[11]->setProperty("Tag", QStringLiteral("Fecha"));
  enfoca(w.TXTFIELDS[11]);
  // Day and month come back with two digits: "5/3/2026" is the fifth of March and is written as
  // 05/03/2026.
  puesto.operador.ResponderInputBox(QStringLiteral("5/3/2026"), QStringLiteral("fecha"));
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(w.TXTFIELDS[11]->text(), QStringLiteral("05/03/2026"));
  EXPECT_EQ(sentencias.size(), 1) << "no list for a date";
  puesto.operador.CancelarInputBox();
  enfoca(w.TXTFIELDS[11]);
  Pulsa(Qt::Key_F5);
  EXPECT_EQ(w.TXTFIELDS[11]->text(), QStringLiteral("05/03/2026")) << "no date chosen, nothing written";

  // The barcode field: the article chosen is loaded, its barcode shown.
  enfoca(w.TXTFIELDS[8]);
  // The article comes from the first row of the list, so here too the expected texts are read from
  // the database by the code the window loaded.
  Pulsa(Qt::Key_F5);
  ASSERT_EQ(sentencias.size(), 2) << Vistos().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(sentencias[1].contains(QStringLiteral("MA_ARTICULOS"), Qt::CaseInsensitive)) << sentencias[1].toStdString();
  EXPECT_TRUE(w.ArticuloExistente);
  const QString codigo = w.TXTFIELDS[0]->text();
  ASSERT_FALSE(codigo.isEmpty());
  const QString id = Id(codigo);
  EXPECT_EQ(w.TXTFIELDS[1]->text(), Dato(QStringLiteral("SELECT DESCRIPCION FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id));
  EXPECT_EQ(w.TXTFIELDS[8]->text(), Dato(QStringLiteral("SELECT CODIGOBARRA FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + id));
}

// A failed step of PEGAR (nothing in the clipboard) asks Retry, Ignore or Abort: Retry reads the
// clipboard again; Abort leaves the window as it was.
TEST_P(AltaArticulo, PasteAsksAgainWhenTheClipboardHoldsNoPicture) {
  articles::FrmArtAlta w;
  w.DesdeConsulta = true;
  w.Form_Load();
  Muestra(&w);
  QApplication::clipboard()->clear();
  QStringList titulos;
  // The picture is put into the clipboard while the box is open, as an operator would do before
  // choosing Retry. Exactly one title afterwards means that the second attempt succeeded without
  // asking again.
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
    titulos << c.titulo;
    QImage img(30, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    QApplication::clipboard()->setImage(img);
    return ui::vbRetry;
  });
  w.CmdPegar->click();
  ASSERT_EQ(titulos.size(), 1);
  EXPECT_TRUE(titulos[0].contains(QStringLiteral("CmdPegar_Click"))) << titulos[0].toStdString();
  EXPECT_TRUE(w.HayImagen()) << "pasted on Retry";
  EXPECT_TRUE(w.TXTFIELDS[13]->text().contains(QStringLiteral("TMP_"))) << w.TXTFIELDS[13]->text().toStdString();

  // The picture and its path are removed first, so that the window is empty before the aborted
  // attempt. The clipboard still holds the red image from the Retry and has to be cleared, or the
  // paste would succeed without a question.
  w.CmdQuitar1->click();
  QApplication::clipboard()->clear();
  puesto.operador.SetResponderMsgBox([](const ui::OperadorGuionado::Caja&) { return ui::vbAbort; });
  w.CmdPegar->click();
  EXPECT_FALSE(w.HayImagen());
  EXPECT_TRUE(w.TXTFIELDS[13]->text().isEmpty());
}

// A step of the save that fails goes to the common error dialog under "AltaArticulos": Retry
// runs it again and the save ends well; Abort ends it as failed.
TEST_P(AltaArticulo, AFailedStepOfTheSaveIsRetriedOrAbandoned) {
  for (const int respuesta : {ui::vbRetry, ui::vbAbort}) {
    SCOPED_TRACE(respuesta);
    QStringList titulos;
    puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
      titulos << c.titulo;
      return respuesta;
    });
    int veces = 0;
    articles::ArticuloVentana a;
    // The answer's number goes into the description, so that the two turns save articles with
    // different names.
    a.Descripcion = QStringLiteral("ARTICULO DEL PASO %1").arg(respuesta);
    a.Precio = QStringLiteral("10");
    // The function passed to the save is one of its steps. It throws on its first call only, so
    // Retry makes two calls and succeeds, while Abort stops after one with HayError set.
    const articles::ResultadoGrabacion r = articles::AltaArticulos(a, 5, [&](const articles::ArticuloVentana&, const QString&) {
      if (++veces == 1) throw vb::VbError(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    });
    ASSERT_EQ(titulos.size(), 1);
    EXPECT_TRUE(titulos[0].contains(QStringLiteral("AltaArticulos"))) << titulos[0].toStdString();
    EXPECT_EQ(veces, respuesta == ui::vbRetry ? 2 : 1);
    EXPECT_EQ(r.HayError, respuesta != ui::vbRetry);
  }
}

// A master base whose answer is no JSON object asks Retry, Ignore or Abort under
// "ObtenerDescMaestra"; Retry asks it again.
TEST_P(AltaArticulo, ABrokenMasterBaseAnswerIsAskedAgainOnRetry) {
  maestra = Json("esto no es json");
  QStringList titulos;
  // The answer is repaired inside the box, before Retry is returned, so the repeated request gets
  // valid JSON. The handler in SetUp reads `maestra` on each request, which makes this work.
  puesto.operador.SetResponderMsgBox([&](const ui::OperadorGuionado::Caja& c) {
    titulos << c.titulo;
    maestra = Json(R"([{"descripcion":"YERBA DE LA MAESTRA 4121"}])");
    return ui::vbRetry;
  });
  articles::FrmArtAlta w;
  w.Form_Load();
  Muestra(&w);
  Escribe(w.TXTFIELDS[8], kBarra);
  ASSERT_EQ(titulos.size(), 1);
  EXPECT_TRUE(titulos[0].contains(QStringLiteral("ObtenerDescMaestra"))) << titulos[0].toStdString();
  // With a description from the master base, its text is the one that stays and not the product
  // service's "YERBA MATE SUAVE", which is also on offer here.
  EXPECT_EQ(w.TXTFIELDS[1]->text(), QStringLiteral("YERBA DE LA MAESTRA 4121"));
}

// Runs every TEST_P above once for each engine in kMotores and names the runs after the engine.
// Without this line the tests have no parameter and none of them runs.
INSTANTIATE_TEST_SUITE_P(Motores, AltaArticulo, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
