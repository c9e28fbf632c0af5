#pragma once
// The picture download of the article master ("Descargar Imagenes" of the article lookup): for
// every active article with a bar code, the picture named after the bar code is fetched from the
// image server ("<base>/UPC/<bar code>.png"), stored in the pictures folder as the code and
// ".jpg" with its thumbnails (Rt_ImgThumbs::GeneraMiniaturas), and recorded in the article's row
// (RutaImagen, Imagen null, DesdeTrigger 1). The bar code reaches the address percent-encoded; an
// article whose code could leave the pictures folder ("/", "\" or "..") is skipped, and nothing is
// written outside that folder. A missing picture, an answer that is not a picture or a server that
// does not answer in time leave the article as it was.
#include <QString>

#include "platform/net/Http.h"

class QLabel;

namespace data {
class DB_Dll;
}

namespace articles {

struct AjustesDescargaImagenes {
  // The image server's base address ("https://imagenes.ejemplo.com.ar"); blank: nothing is fetched.
  QString direccionBase;
  net::OpcionesHttp http;
};

// The installation's settings: the base address is the configuration value
// "UrlImagenesArticulos" (group "DATOS"); each picture may take 10 s to connect and 30 s in all.
AjustesDescargaImagenes AjustesDescargaDeLaEmpresa();

// Runs the download on `db`, showing each picture in `PicLogo` (may be null) and the progress
// notice of the session. Returns how many articles got their picture.
int DescargaImagenes(data::DB_Dll& db, QLabel* PicLogo, const AjustesDescargaImagenes& ajustes);

}  // namespace articles
