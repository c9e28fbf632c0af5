/*
 * Gives articles their pictures in one pass: the article list is read whole, then each picture is
 * fetched to a temporary file, decoded, moved over the old one, given thumbnails and recorded in
 * the article's row. The order protects what exists, since the old picture is removed only once
 * the new file has proved readable. A failed step moves on to the next article, so one bad picture
 * does not stop the run.
 */
#include "articles/widgets/DescargaImagenes.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QUrl>

#include "articles/widgets/Rt_ImgThumbs.h"
#include "data/Cartel.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/widgets/AjusteImagen.h"
#include "platform/util/Imagenes.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace articles {

namespace {

// The key is kept twice: idArticulo untrimmed, to match the row in the UPDATE, and codigo trimmed,
// to form file names.
struct Articulo {
  QString idArticulo;  // as stored
  QString codigo, barra;
};

// The picture fetched into `destino` (the "TMP_" file); false when the server gave none.
bool Descarga(net::Inet& inet, const QString& url, const QString& destino) {
  if (!inet.Execute(url, QStringLiteral("GET"))) return false;
  while (inet.StillExecuting()) ui::DoEvents();
  const net::RespuestaHttp r = inet.Respuesta();
  // Only status 200 with a body counts as a picture; an error page sent with another status is not
  // written to disk.
  if (!r.respondio || r.estado != 200 || r.cuerpo.isEmpty()) return false;
  QFile f(destino);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // A short write, as on a full disk, removes the partial file.
  const bool ok = f.write(r.cuerpo) == r.cuerpo.size();
  f.close();
  if (!ok) QFile::remove(destino);
  return ok;
}

}  // namespace

AjustesDescargaImagenes AjustesDescargaDeLaEmpresa() {
  AjustesDescargaImagenes a;
  a.direccionBase = vb::Trim(ModGlobal::Cfg(QStringLiteral("UrlImagenesArticulos")));
  a.http.segundosConexion = 10;
  a.http.segundosLlamada = 30;
  return a;
}

int DescargaImagenes(data::DB_Dll& db, QLabel* PicLogo, const AjustesDescargaImagenes& ajustes) {
  // The pictures folder: the setting, stored with its default when blank.
  QString ruta = vb::Trim(ModGlobal::Cfg(QStringLiteral("RutaImagenes")));
  // The setting is read again after storing the default, so the run uses the value as the
  // configuration returns it.
  if (ruta.isEmpty()) {
    ModGlobal::GrabaCfg(QStringLiteral("RutaImagenes"), vb::Variant(QString::fromLatin1(util::kRutaImagenesPredeterminada)));
    ruta = vb::Trim(ModGlobal::Cfg(QStringLiteral("RutaImagenes")));
  }
  const QString carpeta = util::CarpetaImagenes(ruta);
  if (PicLogo) PicLogo->setVisible(true);

  // The rows are copied and the recordset closed before the first download, so no query stays open
  // during slow network waits.
  std::vector<Articulo> articulos;
  {
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT IDARTICULO, CODIGOBARRA FROM V_MA_ARTICULOS WHERE CODIGOBARRA<>'' AND "
                                     "SUSPENDIDO=0 AND ISNULL(SUSPENDIDOV,0)=0"),
                      rs);
    if (rs.State() == ado::adStateOpen) {
      while (!rs.Eof()) {
        Articulo a;
        a.idArticulo = util::TextoCampo(rs.Fields(QStringLiteral("IDARTICULO")).Value());
        a.codigo = vb::Trim(a.idArticulo);
        a.barra = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("CODIGOBARRA")).Value()));
        articulos.push_back(a);
        rs.MoveNext();
      }
      db.CierraRecordset(rs);
    }
  }

  int guardadas = 0;
  if (!articulos.empty() && !ajustes.direccionBase.isEmpty()) {
    data::AvisoProgreso aviso(ModGlobal::Estado().CartelCompartido(), QStringLiteral("Cargando"), false);
    net::Inet inet;
    inet.opciones = ajustes.http;
    QString base = ajustes.direccionBase;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    const int total = static_cast<int>(articulos.size());
    for (int i = 0; i < total; ++i) {
      const Articulo& a = articulos[static_cast<size_t>(i)];
      bool cancelado = false;
      aviso.Mostrar(cancelado, QStringLiteral("Descargando"),
                     QString::number(i + 1) + QStringLiteral(" de ") + QString::number(total), a.barra);
      // A code that could name a file outside the pictures folder is passed over.
      if (!util::CodigoArchivoSeguro(a.codigo) || a.barra.isEmpty()) continue;
      const QString temporal = carpeta + QStringLiteral("TMP_") + a.codigo + QStringLiteral(".jpg");
      const QString url = base + QStringLiteral("/UPC/") +
                          QString::fromLatin1(QUrl::toPercentEncoding(a.barra)) + QStringLiteral(".png");
      Rt_ImgThumbs::CreaCarpeta(carpeta);
      if (!Descarga(inet, url, temporal) || !QFileInfo(temporal).isFile()) continue;
      // The format is taken from the content because the name misleads: the file ends in ".jpg"
      // while the address asks for a ".png".
      QImageReader lector(temporal);
      lector.setDecideFormatFromContent(true);
      const QImage imagen = lector.read();
      if (imagen.isNull()) {
        QFile::remove(temporal);
        continue;
      }
      if (PicLogo) ui::Escalar_Imagen(imagen, PicLogo);
      // Stored as it came, without re-encoding, under the code and ".jpg".
      const QString archivo = carpeta + a.codigo + QStringLiteral(".jpg");
      // QFile::rename does not overwrite, so the old picture has to go first.
      QFile::remove(archivo);
      if (!QFile::rename(temporal, archivo)) {
        QFile::remove(temporal);
        continue;
      }
      QString carpetaRuta = ruta, guardado;
      if (!Rt_ImgThumbs::GeneraMiniaturas(carpetaRuta, archivo, a.codigo, 0, guardado, true)) continue;
      long filas = 0;
      QString sql = QStringLiteral("UPDATE V_MA_ARTICULOS SET IMAGEN = NULL, DESDETRIGGER = 1, RUTAIMAGEN = ") +
                    db.SQLValue(vb::Variant(guardado)) + QStringLiteral(" WHERE IDARTICULO = ") +
                    db.SQLValue(vb::Variant(a.idArticulo));
      db.EjecutaConsultaSQL(sql, filas);
      // Counts an article only when its row was really updated; a picture stored for a row deleted
      // meanwhile is not counted.
      if (filas > 0) ++guardadas;
    }
  }
  if (PicLogo) PicLogo->setVisible(false);
  return guardadas;
}

}  // namespace articles
