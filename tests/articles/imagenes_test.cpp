// The article pictures on disk: the fit of a picture into a box, the stored copy and its five
// thumbnails under the data folder, their deletion, the names and paths; and the download of the
// article master's pictures from an image server of our own on 127.0.0.1, on both engines.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>

#include "articles/Articulos.h"
#include "articles/widgets/DescargaImagenes.h"
#include "articles/widgets/Rt_ImgThumbs.h"
#include "platform/util/Imagenes.h"
#include "platform/util/Rutas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "platform/util/Sistema.h"
#include "session/Configuracion.h"
#include "support/ServidorHttp.h"

namespace {

using articulostest::BaseArticulos;

// The constructor leaves the pixels uninitialised, so the fill is needed for a defined picture. A
// single flat colour also lets a test tell the picture from its surroundings by reading one pixel.
QImage Lisa(int w, int h, QColor color = Qt::darkGreen) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(color);
  return i;
}

// Encodes in memory through a QBuffer that writes into `bytes`, so the test server can send the
// picture as a response body without a file on disk.
QByteArray Png(int w, int h) {
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  Lisa(w, h).save(&b, "PNG");
  return bytes;
}

// Asks the reader for the size instead of loading the whole picture. For a missing or unreadable
// file the size is invalid (-1 x -1), so a comparison with an expected size fails instead of
// passing by accident.
QSize Tamano(const QString& ruta) { return QImageReader(ruta).size(); }

// Each case gives the picture, the box and the expected result. For 3000x3600 in 4455x2205 the
// height decides: 2205/3600 = 0.6125, and 3000 * 0.6125 = 1837.5. For 210x240 in 200x240 only the
// width exceeds, so the height becomes 240 * 200/210 = 228.571. A zero width stays zero while the
// height is still limited.
TEST(AjusteImagen, APictureIsFittedIntoItsBoxKeepingItsProportionsAndNeverEnlarged) {
  struct Caso {
    float w, h, bw, bh, fw, fh;
  } casos[] = {
      {3000, 3600, 4455, 2205, 1837.5f, 2205},  // only the height exceeds
      {1000, 800, 4455, 2205, 1000, 800},       // fits: kept
      {8910, 1102.5f, 4455, 2205, 4455, 551.25f},  // twice as wide, half as high
      {1000, 500, 20, 24, 20, 10},
      {500, 1000, 300, 360, 180, 360},
      {400, 380, 300, 360, 300, 285},
      {210, 240, 200, 240, 200, 228.571f},  // a side equal to its box is left alone
      {5000, 5000, 300, 360, 300, 300},     // both exceed: the larger (or equal) width first
      {0, 50, 20, 24, 0, 24},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // The results come back through these two references. They start at -1, a value no case
    // expects, so a call that leaves one of them unwritten fails.
    float fw = -1, fh = -1;
    Rt_ImgThumbs::AjustaImagenProporcional(c.w, c.h, c.bw, c.bh, fw, fh);
    // The tolerance absorbs float rounding and the shortened decimals of the table, such as
    // 228.571.
    EXPECT_NEAR(fw, c.fw, 0.05);
    EXPECT_NEAR(fh, c.fh, 0.05);
  }
}

// A 400x100 picture in a 200x100 box is halved to 200x50, leaving 25 free rows above and below.
// Pixel (100, 50) is therefore inside the picture and (100, 5) in the margin.
TEST(AjusteImagen, ThePaintedPictureIsCentredInItsBox) {
  QLabel caja;
  caja.resize(200, 100);
  ui::Escalar_Imagen(Lisa(400, 100, Qt::red), &caja);
  const QImage pintada = caja.pixmap().toImage();
  // The pixmap has the size of the whole box, not of the scaled picture. The pixel positions
  // tested next are box coordinates and depend on this, hence the ASSERT.
  ASSERT_EQ(pintada.size(), QSize(200, 100));
  EXPECT_EQ(pintada.pixelColor(100, 50), QColor(Qt::red));
  EXPECT_NE(pintada.pixelColor(100, 5), QColor(Qt::red)) << "200x50, centred vertically";
  // A null image must leave the earlier pixmap in place; a box that was cleared or repainted blank
  // would lose the red centre.
  ui::Escalar_Imagen(QImage(), &caja);
  EXPECT_EQ(caja.pixmap().toImage().pixelColor(100, 50), QColor(Qt::red)) << "no picture: the box keeps it";
}

// In the names, a final ".jpeg" is dropped, but "A.B.jpg" keeps its ".jpg" and only its inner dot
// becomes an underscore. The comparison is case-sensitive: "FOTO.JPG" comes out as "FOTO_JPG". A
// dot in an article code such as "ART.15" is replaced, not taken for an extension.
TEST(NombresImagen, NamesAndPathsOfPictures) {
  const struct {
    const char *texto, *limpio;
  } nombres[] = {{"foto.jpeg", "foto"}, {"A.B.jpg", "A_B.jpg"}, {"ART.15", "ART_15"}, {"FOTO.JPG", "FOTO_JPG"}, {"1234", "1234"}};
  for (const auto& n : nombres) EXPECT_EQ(Rt_ImgThumbs::QuitaExtensionImagen(QString::fromLatin1(n.texto)), QString::fromLatin1(n.limpio));

  qxtest::Puesto puesto;
  const QString datos = util::CarpetaConBarra(util::CarpetaDatos());
  const struct {
    const char *ruta, *absoluta;  // nullptr: the data folder and the text
  } rutas[] = {{"ab", ""},
               {"Imagenes\\ImagenesWeb\\", nullptr},
               {"Imagenes\\ImagenesWeb\\1234.jpg", nullptr},
               {"/srv/fotos", "/srv/fotos/"},
               {"\\\\srv\\fotos\\1.jpg", "//srv/fotos/1.jpg"},
               {"D:\\Fotos.2024\\Art", "D:/Fotos.2024/Art"}};
  // A relative path is put under the data folder with its backslashes turned into slashes; an
  // absolute one, be it Unix, network share or drive letter, keeps its root. "/srv/fotos" gains a
  // final slash, while "D:\Fotos.2024\Art", with a dot in its path, does not. The two-letter "ab"
  // gives an empty path.
  for (const auto& r : rutas) {
    SCOPED_TRACE(r.ruta);
    QString esperada = r.absoluta ? QString::fromLatin1(r.absoluta) : datos + QString::fromLatin1(r.ruta).replace('\\', '/');
    EXPECT_EQ(Rt_ImgThumbs::RutaAbsolutaImagen(QString::fromLatin1(r.ruta)), esperada);
  }
}

// Shared by the storing and deleting tests. `carpeta` holds the folder in the backslash form that
// is stored, and Absoluta() turns it into the real folder on disk, so a test can check both the
// returned text and the files.
class Miniaturas : public ::testing::Test {
 protected:
  qxtest::Puesto puesto;
  QString carpeta = QStringLiteral("Imagenes\\ImagenesWeb\\");
  QString Absoluta() const { return util::CarpetaImagenes(carpeta); }
  // The file format follows the suffix of `nombre`, so "otra.bmp" is a real bitmap. Calls with the
  // same name overwrite the same file: a test that needs two sources at once must give them
  // different names.
  QString Fuente(int w, int h, const char* nombre = "fuente.png") {
    const QString ruta = puesto.CarpetaTemporal() + QString::fromLatin1(nombre);
    Lisa(w, h).save(ruta);
    return ruta;
  }
};

// The boxes are 20x24, 60x80, 100x120, 200x240 and 300x360. A 350x100 picture is limited by its
// width: 100 * 20/350 = 5.7 gives 20x6 in the first box, and 100 * 300/350 = 85.7 gives 300x86 in
// the last. A picture smaller than a box keeps its size, as 250x200 does in the fifth.
TEST_F(Miniaturas, AStoredPictureGetsItsCopyAndFiveThumbnailsInTheirBoxes) {
  const struct {
    int w, h;
    QSize cajas[5];
  } casos[] = {
      {1000, 500, {{20, 10}, {60, 30}, {100, 50}, {200, 100}, {300, 150}}},
      {500, 1000, {{12, 24}, {40, 80}, {60, 120}, {120, 240}, {180, 360}}},
      {400, 380, {{20, 19}, {60, 57}, {100, 95}, {200, 190}, {300, 285}}},
      {350, 100, {{20, 6}, {60, 17}, {100, 29}, {200, 57}, {300, 86}}},
      {250, 200, {{20, 16}, {60, 48}, {100, 80}, {200, 160}, {250, 200}}},
      {210, 240, {{20, 23}, {60, 69}, {100, 114}, {200, 229}, {210, 240}}},
      {40, 25, {{20, 12}, {40, 25}, {40, 25}, {40, 25}, {40, 25}}},  // 12.5 goes to the even 12
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const QString fuente = Fuente(c.w, c.h);
    // `dir` is passed in without its final backslash and is also an output, since the call
    // rewrites it. `guardado` receives the relative path of the stored copy.
    QString dir = QStringLiteral("Imagenes\\ImagenesWeb"), guardado;
    // The base name is trimmed, so " 1234 " stores as "1234". With the last argument true the copy
    // is named ".jpg" even though the source is a PNG; only the name changes, as the byte
    // comparison below shows. Every case reuses the same name, so each call must also replace the
    // files of the previous one.
    ASSERT_TRUE(Rt_ImgThumbs::GeneraMiniaturas(dir, fuente, QStringLiteral(" 1234 "), 0, guardado, true));
    EXPECT_EQ(dir, carpeta) << "the folder comes back with its trailing backslash";
    EXPECT_EQ(guardado, QStringLiteral("Imagenes\\ImagenesWeb\\1234.jpg")) << "the suite's form is stored";
    QFile copia(Absoluta() + QStringLiteral("1234.jpg")), origen(fuente);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly) && origen.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), origen.readAll()) << "a byte-for-byte copy";
    for (int i = 0; i < 5; ++i) {
      const QString m = util::RutaMiniatura(Absoluta(), QStringLiteral("1234"), i);
      EXPECT_EQ(Tamano(m), c.cajas[i]) << "thumbs" << i;
      QFile f(m);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      // Thirty bytes reach the bit depth of a bitmap header, a little-endian 16-bit value at
      // offset 28. Its low byte is enough to tell 24 bits from 32.
      const QByteArray cabecera = f.read(30);
      EXPECT_EQ(cabecera.left(2), QByteArray("BM"));
      EXPECT_EQ(static_cast<unsigned char>(cabecera.at(28)), 24u) << "bits per pixel";
    }
  }
}

TEST_F(Miniaturas, AnIndexedPictureAPictureInPlaceAndAMissingOne) {
  QString dir = carpeta, guardado;
  // Index 2 adds "_2" to the stored picture only. The thumbnails of "1234" are shared by all its
  // indexes, so storing an indexed picture rewrites those of the main one.
  ASSERT_TRUE(Rt_ImgThumbs::GeneraMiniaturas(dir, Fuente(100, 50), QStringLiteral("1234"), 2, guardado, true));
  EXPECT_EQ(guardado, QStringLiteral("Imagenes\\ImagenesWeb\\1234_2.jpg"));
  EXPECT_TRUE(QFileInfo::exists(Absoluta() + QStringLiteral("1234_2.jpg")));
  // The fourth box is 200x240, larger than the 100x50 source, so the thumbnail keeps the source's
  // size.
  EXPECT_EQ(Tamano(util::RutaMiniatura(Absoluta(), QStringLiteral("1234"), 3)), QSize(100, 50))
      << "the index does not enter the thumbnail's name";

  // The picture already where it is stored: only the thumbnails are written again.
  const QString enSuSitio = Absoluta() + QStringLiteral("77.jpg");
  // The format is given explicitly because the ".jpg" suffix would otherwise select JPEG.
  // QImage::save creates no folders; the call above has already stored a picture in this one.
  Lisa(600, 300).save(enSuSitio, "PNG");
  const QDateTime antes = QFileInfo(enSuSitio).lastModified();
  ASSERT_TRUE(Rt_ImgThumbs::GeneraMiniaturas(dir, enSuSitio, QStringLiteral("77"), 0, guardado, true));
  // An unchanged modification time shows that the file was not copied onto itself, which could
  // have truncated the source before it was read.
  EXPECT_EQ(QFileInfo(enSuSitio).lastModified(), antes);
  EXPECT_EQ(Tamano(util::RutaMiniatura(Absoluta(), QStringLiteral("77"), 4)), QSize(300, 150));

  // A source that is not there: the message, no thumbnail.
  puesto.operador.ResponderMsgBox(ui::vbOK);
  // The answer to the message box has to be queued before the call that shows it. The expected
  // text names both the source and the destination, the latter already with the ".jpg" the stored
  // copy would have had.
  EXPECT_FALSE(Rt_ImgThumbs::GeneraMiniaturas(dir, puesto.CarpetaTemporal() + QStringLiteral("no.png"),
                                              QStringLiteral("88"), 0, guardado, true));
  ASSERT_EQ(puesto.operador.Mensajes().size(), 1);
  EXPECT_EQ(puesto.operador.Mensajes()[0], QStringLiteral("No se pudo cargar la imagen ") + puesto.CarpetaTemporal() +
                                               QStringLiteral("no.png\r\nen Imagenes\\ImagenesWeb\\88.jpg"));
  EXPECT_FALSE(QFileInfo::exists(util::RutaMiniatura(Absoluta(), QStringLiteral("88"), 0)));

  // A file that is no picture: stored, but no thumbnail and false.
  const QString texto = puesto.CarpetaTemporal() + QStringLiteral("texto.png");
  QFile t(texto);
  ASSERT_TRUE(t.open(QIODevice::WriteOnly));
  t.write("no soy una imagen");
  t.close();
  // With the last argument false the copy keeps the source's own extension, hence "89.png". The
  // false result concerns the thumbnails: by then the copy is on disk and `guardado` is filled in,
  // so a caller cannot read false as "nothing was stored".
  EXPECT_FALSE(Rt_ImgThumbs::GeneraMiniaturas(dir, texto, QStringLiteral("89"), 0, guardado, false));
  EXPECT_EQ(guardado, QStringLiteral("Imagenes\\ImagenesWeb\\89.png"));
  EXPECT_TRUE(QFileInfo::exists(Absoluta() + QStringLiteral("89.png")));

  // A base name that could leave the folder writes nothing.
  for (const char* malo : {"../fuera", "a/b", "a\\b", ".."}) {
    SCOPED_TRACE(malo);
    // Here the source is valid, so only the base name can cause the refusal. Both kinds of slash
    // and a bare ".." are tried.
    EXPECT_FALSE(Rt_ImgThumbs::GeneraMiniaturas(dir, Fuente(10, 10), QString::fromLatin1(malo), 0, guardado, true));
  }
  EXPECT_FALSE(QFileInfo::exists(util::CarpetaImagenes(carpeta) + QStringLiteral("../fuera.jpg")));
  EXPECT_FALSE(QFileInfo::exists(util::CarpetaImagenes(carpeta) + QStringLiteral("a/b.jpg")));
}

// The set-up leaves four kinds of file for "1234": the main picture under two extensions, an
// indexed picture, the five thumbnails and a larger one for sending in thumbs5. The deletions then
// run from the narrow one to the wide one, so each check depends on what the previous step left.
TEST_F(Miniaturas, DeletingRemovesThePicturesOfTheBaseNameAndItsThumbnailsButNotTheSendingOnes) {
  QString dir = carpeta, guardado;
  ASSERT_TRUE(Rt_ImgThumbs::GeneraMiniaturas(dir, Fuente(100, 50), QStringLiteral("1234"), 0, guardado, true));
  // Without the last argument the source's extension is kept, which gives a second main picture,
  // "1234.bmp", beside "1234.jpg".
  ASSERT_TRUE(Rt_ImgThumbs::GeneraMiniaturas(dir, Fuente(100, 50, "otra.bmp"), QStringLiteral("1234"), 0, guardado));
  ASSERT_TRUE(Rt_ImgThumbs::GeneraMiniaturas(dir, Fuente(100, 50), QStringLiteral("1234"), 2, guardado, true));
  // The box is passed by the caller here: 2000x1000 in 1100x950 is limited by its width and gives
  // 1100x550.
  ASSERT_TRUE(Rt_ImgThumbs::GeneraMiniaturaEnvio(carpeta, Fuente(2000, 1000), QStringLiteral("1234"), 0, guardado, 1100, 950));
  EXPECT_EQ(Tamano(Absoluta() + QStringLiteral("thumbs5/1234.bmp")), QSize(1100, 550));
  ASSERT_TRUE(QFileInfo::exists(Absoluta() + QStringLiteral("1234.bmp")));

  // Deleting index 2 removes that picture and also the five thumbnails, because they carry no
  // index. The main picture remains but has no thumbnails until they are generated again. The call
  // returns false although it has deleted files.
  EXPECT_FALSE(Rt_ImgThumbs::BorraArchivosImagen(carpeta, QStringLiteral("1234"), 2));
  EXPECT_FALSE(QFileInfo::exists(Absoluta() + QStringLiteral("1234_2.jpg")));
  EXPECT_TRUE(QFileInfo::exists(Absoluta() + QStringLiteral("1234.jpg"))) << "the main picture stays";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(QFileInfo::exists(util::RutaMiniatura(Absoluta(), QStringLiteral("1234"), i)));

  // Whatever its name suggests, this call deletes: with index 0 the main picture goes under both
  // of its extensions.
  Rt_ImgThumbs::BuscaArchivoImagen(carpeta, QStringLiteral("1234"), 0);
  EXPECT_FALSE(QFileInfo::exists(Absoluta() + QStringLiteral("1234.jpg")));
  EXPECT_FALSE(QFileInfo::exists(Absoluta() + QStringLiteral("1234.bmp")));
  EXPECT_TRUE(QFileInfo::exists(Absoluta() + QStringLiteral("thumbs5/1234.bmp"))) << "the sending's thumbnail stays";
  EXPECT_TRUE(QFileInfo::exists(Absoluta() + QStringLiteral("1234.png")) == false);
}

// ------------------------------------------------------------------ the download

class Descarga : public BaseArticulos {};

// The code is padded on the left to 25 characters, the form in which the table is later searched.
// RUTAIMAGEN starts as 'antes', a marker that shows whether the download touched the row. Code and
// barcode are substituted in one arg() call, so a "%" inside one is not taken for a placeholder.
QString Articulo(const char* codigo, const char* barra, int suspendido = 0) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, CODIGOBARRA, SUSPENDIDO, SUSPENDIDOV, RUTAIMAGEN) "
                        "VALUES ('%1', 'ART', '%2', %3, 0, 'antes')")
      .arg(QString::fromLatin1(codigo).rightJustified(25), QString::fromLatin1(barra))
      .arg(suspendido);
}

// Only A1 and A5 can succeed. A2 gets a 404, A3 a page instead of a picture, A4 an answer that
// comes too late; A8 is suspended and A9 has no barcode. "X/1" and ".." have valid barcodes but
// codes that cannot serve as file names. A5's barcode has a space and a slash, which must travel
// escaped.
TEST_P(Descarga, ThePicturesTheServerHasAreStoredWithTheirThumbnailsAndTheOthersStayUntouched) {
  Abre({Articulo("A1", "7790001"), Articulo("A2", "7790002"), Articulo("A3", "7790003"), Articulo("A4", "7790004"),
        Articulo("A5", "77 90/05"), Articulo("X/1", "7790006"), Articulo("..", "7790007"), Articulo("A8", "7790008", 1),
        Articulo("A9", "")});
  if (!Listo()) return;
  const QByteArray png = Png(400, 200);
  // Paths are compared as they arrive, still percent-encoded, so "77 90/05" matches only if its
  // slash was sent as %2F and not as a path separator.
  qxtest::ServidorHttp servidor([&](const qxtest::PeticionHttp& p) {
    qxtest::RespuestaHttpPrueba r;
    r.tipo = "image/png";
    if (p.ruta == "/img/UPC/7790001.png" || p.ruta == "/img/UPC/77%2090%2F05.png") {
      r.cuerpo = png;
    } else if (p.ruta == "/img/UPC/7790003.png") {
      r.tipo = "text/html";
      r.cuerpo = "<html>no hay</html>";
    } else if (p.ruta == "/img/UPC/7790004.png") {
      r.cuerpo = png;
      r.demoraMs = 30000;  // far past the call's limit (1 s), however late that fires
    } else {
      r.estado = 404;
      r.cuerpo = "no";
    }
    return r;
  });
  ASSERT_GT(servidor.puerto(), 0);
  // The setting is emptied first, so that the default folder checked after the download can only
  // have been written by the download itself.
  ModGlobal::GrabaCfg(QStringLiteral("RutaImagenes"), vb::Variant(QString()));
  articles::AjustesDescargaImagenes ajustes;
  ajustes.direccionBase = QStringLiteral("http://127.0.0.1:%1/img/").arg(servidor.puerto());
  // One second per call lets A4 run into the limit while the server is still holding back its
  // answer, without slowing the test much.
  ajustes.http.segundosLlamada = 1;
  QLabel caja;
  caja.resize(150, 150);
  caja.setVisible(false);

  EXPECT_EQ(articles::DescargaImagenes(ModGlobal::Estado().DbDllPrincipal(), &caja, ajustes), 2);
  EXPECT_EQ(vb::Trim(ModGlobal::Cfg(QStringLiteral("RutaImagenes"))), QStringLiteral("Imagenes\\ImagenesWeb\\"));
  EXPECT_FALSE(caja.pixmap().isNull()) << "each picture was shown";

  QStringList pedidas;
  for (const auto& p : servidor.Peticiones()) pedidas << QString::fromLatin1(p.ruta);
  EXPECT_TRUE(pedidas.contains(QStringLiteral("/img/UPC/77%2090%2F05.png"))) << pedidas.join(' ').toStdString();
  // These articles are ruled out before any request is sent: 7790006 and 7790007 by their codes,
  // 7790008 by its suspension.
  for (const QString& p : pedidas) EXPECT_FALSE(p.contains(QStringLiteral("7790006")) || p.contains(QStringLiteral("7790007")) ||
                                                p.contains(QStringLiteral("7790008")))
      << p.toStdString();

  const QString carpeta = util::CarpetaImagenes(QStringLiteral("Imagenes\\ImagenesWeb\\"));
  // Files are named after the article code, not the barcode, so A5 is stored as "A5.jpg" in spite
  // of the slash in its barcode. No "TMP_" file may remain, and the 400x200 picture gives 200x100
  // in the fourth box.
  for (const char* codigo : {"A1", "A5"}) {
    SCOPED_TRACE(codigo);
    const QString c = QString::fromLatin1(codigo);
    EXPECT_TRUE(QFileInfo::exists(carpeta + c + QStringLiteral(".jpg")));
    EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("TMP_") + c + QStringLiteral(".jpg")));
    EXPECT_EQ(Tamano(util::RutaMiniatura(carpeta, c, 3)), QSize(200, 100));
    EXPECT_EQ(vb::Trim(util::TextoCampo(ModGlobal::Estado().DbDllPrincipal().DatosTabla(
                  QStringLiteral("V_MA_ARTICULOS"), c.rightJustified(25), QStringLiteral("RUTAIMAGEN"), QStringLiteral("IDARTICULO")))),
              QStringLiteral("Imagenes\\ImagenesWeb\\") + c + QStringLiteral(".jpg"));
  }
  // A failed or skipped download must leave no file, not even a temporary one, and must not change
  // the path the article already had.
  for (const char* codigo : {"A2", "A3", "A4", "A8"}) {
    SCOPED_TRACE(codigo);
    const QString c = QString::fromLatin1(codigo);
    EXPECT_FALSE(QFileInfo::exists(carpeta + c + QStringLiteral(".jpg")));
    EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("TMP_") + c + QStringLiteral(".jpg")));
    EXPECT_EQ(vb::Trim(util::TextoCampo(ModGlobal::Estado().DbDllPrincipal().DatosTabla(
                  QStringLiteral("V_MA_ARTICULOS"), c.rightJustified(25), QStringLiteral("RUTAIMAGEN"), QStringLiteral("IDARTICULO")))),
              QStringLiteral("antes"));
  }
  // Nothing was written beside or above the pictures folder.
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), (QStringList{QStringLiteral("A1.jpg"), QStringLiteral("A5.jpg")}));
  EXPECT_EQ(QDir(util::CarpetaDatos()).entryList(QDir::Files).filter(QStringLiteral(".jpg")), QStringList{});
  // The label was hidden before the call and still is, although pictures were put into it.
  EXPECT_TRUE(caja.isHidden());
}

INSTANTIATE_TEST_SUITE_P(Motores, Descarga, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
