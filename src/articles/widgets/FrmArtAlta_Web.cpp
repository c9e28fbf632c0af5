// The article window's outside lookups: the product-information service, the older master base
// of barcodes, the barcode-image server; the product picture and the reference prices.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

#include "articles/ArticuloAlta.h"
#include "articles/widgets/FrmArtAlta.h"
#include "articles/widgets/Rt_ImgThumbs.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ListView.h"
#include "common/sql/Formatos.h"
#include "data/Pasos.h"
#include "platform/util/Dialogos.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"

namespace articles {

namespace {

// Yellow marks a lookup in progress or without result, green an article found in the master base.
const QColor kAmarillo(255, 255, 0);
const QColor kVerde(0, 255, 0);
// The run-time errors of the master-base lookup: no answer (the request's own failure), an
// answer that is no object.
constexpr int kSinRespuestaMaestra = -2147012894;
constexpr int kRespuestaNoValida = 424;

QString CfgT(const char* clave) { return vb::Trim(ModGlobal::Cfg(QString::fromLatin1(clave))); }

// The first JSON object of a text that may hold several one after another.
QByteArray PrimerObjeto(const QByteArray& texto) {
  // Counts braces outside strings to find where the first object ends. In {"a":"}"}{"b":1} the
  // brace inside the quotes is ignored, so the result is {"a":"}"}. Text without an opening brace
  // comes back whole, and an unclosed object comes back to its end; the JSON parser then decides.
  const int inicio = texto.indexOf('{');
  if (inicio < 0) return texto;
  int nivel = 0;
  bool cadena = false, escape = false;
  for (int i = inicio; i < texto.size(); ++i) {
    const char c = texto[i];
    if (cadena) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escape) escape = false;
      else if (c == '\\') escape = true;
      else if (c == '"') cadena = false;
      continue;
    }
    if (c == '"') cadena = true;
    else if (c == '{') ++nivel;
    else if (c == '}' && --nivel == 0) return texto.mid(inicio, i - inicio + 1);
  }
  return texto.mid(inicio);
}

}  // namespace

// Creates the folder if it is not there yet, so callers can write into it straight away.
QString FrmArtAlta::CarpetaTemporal() const {
  const QString carpeta = shell::Services::Actual().folders().TempFolder();
  QDir().mkpath(carpeta);
  return carpeta;
}

// Asks the product-information service in one of two modes. With llenarlist false it resets the
// window and fills in the description, brand and unit; with true it leaves those fields alone and
// returns an empty text. Both modes refresh the prices and, if ChkBaseMaestra is ticked, the
// picture. Failures appear in the status line; pError and mensaje are not set.
QString FrmArtAlta::ObtenerDescMaestra2025(const QString& Codigo, bool& /*pError*/, QString& /*mensaje*/, bool llenarlist) {
  QString pDescription;
  // A failed step goes to the library's error dialog: Retry runs it again, Ignore goes on with
  // the next one, any other answer ends the lookup with the description found so far.
  data::CorrerPasos(
      {[&] {
         if (!llenarlist) {
           // Inicializa() can empty the barcode field, so the code is written back right after it.
           Inicializa();
           TXTFIELDS[8]->setText(Codigo);
         }
         Label9->setProperty("Tag", Codigo);
         // Trailing slashes are removed, however many there are, so the address has one form
         // whichever way it was configured.
         Servicio.URL_SERVICE = CfgT("WS_PRODUCTINFO_URL");
         while (Servicio.URL_SERVICE.endsWith(QLatin1Char('/'))) Servicio.URL_SERVICE.chop(1);
         Servicio.API_KEY = CfgT("WS_PRODUCTINFO_API_KEY");
         // Old rows go before the request, so a failed lookup does not leave another article's
         // prices on show.
         ListView1->LimpiaFilas();
         Estado(QStringLiteral("Consultando Base Maestra..."), kAmarillo);
         return true;
       },
       [&] {
         bool ok = false;
         if (Servicio.URL_SERVICE.isEmpty()) {
           Servicio.ErrMessage = QStringLiteral("No esta configurada la direccion del servicio (WS_PRODUCTINFO_URL)");
         } else {
           ok = Servicio.GetProductInfo(Codigo);
         }
         // On failure the reason stays in the status line and the remaining steps are skipped,
         // leaving fields and picture as they are.
         if (ok) return true;
         LblProceso->setVisible(true);
         Estado(QStringLiteral("No se ha podido consultar el EAN en el webservice, ha ocurrido el siguiente error: \r\n\r\n") +
                    Servicio.ErrMessage,
                kAmarillo);
         return false;
       },
       [&] {
         if (llenarlist) return true;
         Campo(QStringLiteral("Descripcion"))->setText(Servicio.Description.toUpper());
         // The service's brand fills the description box of idTipo; the article type holds the
         // brand in this window, as it does for the master base's descMarca.
         Desc(QStringLiteral("idTipo"))->setText(Servicio.DescriptionBrand.toUpper());
         Desc(QStringLiteral("IdUnidad"))->setText(Servicio.DescriptionUnitOfMeasurement.toUpper());
         pDescription = Campo(QStringLiteral("Descripcion"))->text();
         return true;
       },
       [&] {
         if (!ChkBaseMaestra->isChecked()) return true;
         // The answer's name only names a file inside the cache folder.
         QString carpeta = CfgT("PRODUCTINFO_CACHE_IMAGE_DIRECTORY");
         // The configured cache serves the full lookup and just if the folder exists; a
         // prices-only call or an unusable setting falls back to the temporary folder.
         if (llenarlist || carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) carpeta = CarpetaTemporal();
         const QString archivo = QDir(carpeta).filePath(net::NombreImagenProducto(Servicio.ImageName));
         // A file already in the folder is used without asking the service again.
         bool hay = QFileInfo::exists(archivo);
         if (!hay) {
           QString error;
           hay = Servicio.DownloadProductImage(Codigo, archivo, error, QStringLiteral("JPG"));
           Servicio.ErrMessage = error;
         }
         QImage leida;
         // If the file cannot be read as an image, the picture staged before remains. When it can,
         // RutaImagen gets the path too, because the save builds the thumbnails from that field.
         if (hay && leida.load(archivo)) {
           imglogo = leida;
           imglogoRuta = archivo;
           Campo(QStringLiteral("RutaImagen"))->setText(archivo);
           Escalar_Imagen();
         }
         return true;
       },
       [&] {
         MuestraPrecios(Servicio.CommercePrices);
         return true;
       }},
      [](const data::ErrorCapturado& e, int) {
        return data::TrasDeRespuesta(
            util::MensajeErrorLib(e.Lib(), ui::kBotonesError, QStringLiteral("ObtenerDescMaestra2025")));
      });
  return pDescription;
}

// Lists the offers and looks for the cheapest usable one in the same pass. Row numbers start at 1,
// so mejor at 0 means that none qualified.
void FrmArtAlta::MuestraPrecios(const QList<net::CommercePrice>& precios) {
  ListView1->LimpiaFilas();
  const QDate hoy = QDate::currentDate();
  int mejor = 0;
  vb::Currency mejorPrecio;
  for (const net::CommercePrice& p : precios) {
    const int fila = ListView1->AgregaFila(p.commerce);
    ListView1->FijaSubItem(fila, 1, p.priceDate.toString(QStringLiteral("dd/MM/yy")));
    const QString precio = vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(p.currentPrice)), vb::Variant(2)));
    ListView1->FijaSubItem(fila, 2, QStringLiteral("$ ") + precio);
    ListView1->FijaSubItem(fila, 3, QString::number(p.availableQuantity));
    ListView1->FijaSubItem(fila, 4, p.isAvailable ? QStringLiteral("SI") : QStringLiteral("NO"));
    ListView1->FijaSubItem(fila, 5, p.url);
    // Days since the price was dated: 0 for today, 3 for three days ago. Just today's or later
    // dates can be the best offer; from 5 days on the row turns red, and those between keep their
    // normal colour. QDate gives 0 when the date is invalid.
    const qint64 dias = p.priceDate.daysTo(hoy);
    // On equal prices the first row wins. A best price of zero gives way to the next candidate:
    // with 0, 120 and 100 the choice moves from the first row to 120 and then to 100.
    if (dias <= 0 && p.availableQuantity > 0 && p.isAvailable &&
        (mejor == 0 || p.currentPrice < mejorPrecio || mejorPrecio == vb::Currency())) {
      mejor = fila;
      mejorPrecio = p.currentPrice;
    }
    if (dias >= 5 || p.availableQuantity == 0 || !p.isAvailable)
      for (int c = 1; c <= 6; ++c) ListView1->FijaColor(fila, c, QColor(255, 0, 0));
  }
  // Painted after the loop, when the winner is known. The winner cannot be red already, since the
  // conditions for the two colours exclude each other.
  if (mejor > 0)
    for (int c = 1; c <= 6; ++c) {
      ListView1->FijaColor(mejor, c, QColor(0, 160, 0));
      ListView1->FijaNegrita(mejor, c, true);
    }
}

// An icon file already on disk counts as success and saves the download; the error text of a
// failed one is dropped.
bool FrmArtAlta::TryGetFavIconCommerce(const QString& commerce, const QString& iconFile) {
  if (QFileInfo::exists(iconFile)) return true;
  QString error;
  return Servicio.DownloadCommerceFavIcon(commerce, iconFile, error, QStringLiteral("ICO"));
}

// Runs ConsultaMaestra() under the common error handling. The result is declared outside the step,
// so a lookup given up after an error returns an empty description.
QString FrmArtAlta::ObtenerDescMaestra(const QString& Codigo, bool& pError, QString& mensaje) {
  QString descripcion;
  // A request that fails otherwise than by an unreachable server, or an answer that is no JSON
  // object, goes to the common error dialog: Retry asks again, Ignore and Abort end the lookup.
  ModGlobal::CorrerRutina(QStringLiteral("ObtenerDescMaestra"), {[&] {
                            descripcion = ConsultaMaestra(Codigo, pError, mensaje);
                            return true;
                          }});
  return descripcion;
}

// Asks the older master base and turns to the product-information service when the base cannot be
// reached or has no description for the code. Failures that the operator may want to retry are
// thrown, for ObtenerDescMaestra() to handle.
QString FrmArtAlta::ConsultaMaestra(const QString& Codigo, bool& pError, QString& mensaje) {
  // Throwaway outputs for the nested lookups, so the caller's pError and mensaje keep what this
  // method sets.
  bool sinError = false;
  QString vacio;
  if (!ChkBaseMaestra->isChecked()) {
    Estado(QStringLiteral("Consultando Base Maestra DESACTIVADA..."), kAmarillo);
    return QString();
  }
  Estado(QStringLiteral("Consultando Base Maestra..."), kAmarillo);
  const QString prefijo = CfgT("WSArticulos");
  if (prefijo.isEmpty()) {
    Estado(QStringLiteral("NO ESTA CONFIGURADO EL WEB SERVICE DE ARTICULOS,  Vaya a Utilidades, Configuracion del Sistema, "
                          "Solapa Articulos"),
           kAmarillo);
    pError = false;
    return QString();
  }
  if (vb::Trim(Codigo).isEmpty()) {
    mensaje = QStringLiteral("Debe informar el codigo.");
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe informar el numero de Codigo de Barras"), ui::vbCritical,
                                  QStringLiteral("Aviso al Operador"));
    pError = true;
    return QString();
  }
  // Written before the request, so the line already says so if the request fails; the later
  // outcomes overwrite it.
  LblProceso->setText(QStringLiteral("NO SE PUDO CONECTAR AL WEB SERVICE DE ARTICULOS"));
  const net::RespuestaHttp r = net::ConsultaBaseMaestra(prefijo, vb::Trim(Codigo));
  if (!r.respondio) {
    // The master base cannot be reached: the product-information service answers instead.
    if (r.sinConexion) return ObtenerDescMaestra2025(Codigo, sinError, vacio, false);
    // Any other failure is raised as an error, which brings up the dialog with its choice to
    // retry.
    throw vb::VbError(kSinRespuestaMaestra, r.error);
  }
  QByteArray texto = r.cuerpo;
  // Removing the brackets turns a list into objects one after another. From [{"a":1},{"b":2}]
  // comes {"a":1},{"b":2}, and PrimerObjeto() then takes {"a":1}.
  texto.replace('[', QByteArray()).replace(']', QByteArray());
  const auto noHay = [&] {
    pError = true;
    mensaje = QStringLiteral("Actualmente el codigo informado no existe en la base maestra");
    Estado(mensaje, kAmarillo);
    Estado(mensaje, Qt::white);
  };
  // An empty list arrives here as well, since [] has nothing left once its brackets are gone.
  if (texto.trimmed().isEmpty()) {
    Estado(QStringLiteral("NO HAY INFO"), kAmarillo);
    noHay();
    return QString();
  }
  const QJsonDocument doc = QJsonDocument::fromJson(PrimerObjeto(texto));
  if (!doc.isObject()) throw vb::VbError(kRespuestaNoValida, QStringLiteral("La respuesta de la base maestra no es valida"));
  const QJsonObject o = doc.object();
  // A key that is absent gives an empty text, so the code below treats it like an empty value.
  const auto valor = [&](const char* clave) { return o.value(QString::fromLatin1(clave)).toVariant().toString(); };
  const QString descripcion = valor("descripcion");
  if (vb::Trim(descripcion).isEmpty()) {
    // What the product-information service found stays in the window: its description is the
    // answer, so the barcode check does not empty it again.
    const QString encontrada = ObtenerDescMaestra2025(Codigo, sinError, vacio, false);
    // Called after the service lookup, which writes the status line itself; this way the notice
    // that the master base lacks the code is what remains.
    noHay();
    return encontrada;
  }
  // Links an answer key to the table that holds its descriptions and to the field that takes the
  // code.
  const struct {
    const char* clave;
    const char* tabla;
    const char* campo;
  } consultas[] = {{"descRubro", "v_ta_rubros", "IdRubro"}, {"descMarca", "V_TA_TipoArticulo", "IdTipo"},
                   {"descUnidad", "v_ta_unidad", "IdUnidad"}};
  for (const auto& c : consultas) {
    QString desc = valor(c.clave);
    if (vb::Trim(desc).isEmpty()) continue;
    QString error;
    // The base sends descriptions while the window works with codes, so the code is looked up by
    // its description. If none results, any error is shown and the loop goes on with the next
    // item, leaving that field as it was.
    const QString codigo = ElCodigo(QString::fromLatin1(c.tabla), desc, &error);
    if (codigo.isEmpty()) {
      if (!error.isEmpty()) ui::Operador::Actual().MsgBox(error, ui::vbOKOnly);
      continue;
    }
    Campo(QString::fromLatin1(c.campo))->setText(vb::Trim(codigo));
    if (QLabel* l = Etiqueta(QString::fromLatin1(c.campo))) l->setText(desc);
  }
  Estado(QStringLiteral("Encontrado..."), kVerde);
  // List mode: adds the reference prices and keeps the description found in the master base.
  ObtenerDescMaestra2025(Codigo, sinError, vacio, true);
  return descripcion;
}

// Fetches a picture by barcode and shows it in PicLogo. It does not stage it in imglogo, so
// HayImagen() does not count it.
void FrmArtAlta::DescargarImagen() {
  lblMensaje->setText(QStringLiteral("Descargando imagen..."));
  // With no barcode in the field the operator is asked for one; an empty answer ends the method
  // with a notice.
  QString barra = TXTFIELDS[8]->text();
  if (vb::Trim(barra).isEmpty())
    barra = ui::Operador::Actual().InputBox(QStringLiteral("Ingrese el codigo de barras"), QStringLiteral("Codigo de Barra"));
  barra = vb::Trim(barra);
  if (barra.isEmpty()) {
    lblMensaje->setText(QStringLiteral("para descargar la imagen debe informar el codigo de barras..."));
    return;
  }
  TXTFIELDS[8]->setText(barra);
  QString base = CfgT("URL_IMAGENES_CODIGOBARRA");
  if (base.isEmpty()) {
    lblMensaje->setText(QStringLiteral("No esta configurado el servidor de imagenes (URL_IMAGENES_CODIGOBARRA)"));
    return;
  }
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  // The name comes from the text of the first field, with a picture extension removed so that .jpg
  // is not doubled.
  const QString archivo = QDir(CarpetaTemporal())
                              .filePath(QStringLiteral("TMP_") +
                                        Rt_ImgThumbs::QuitaExtensionImagen(vb::Trim(TXTFIELDS[0]->text())) + QStringLiteral(".jpg"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblMensaje->setText(QStringLiteral("Descargando imagen..."));
  net::DescargaImagenCodigo(base, barra, archivo);
  QApplication::restoreOverrideCursor();
  // Success is judged by the file being there, not by a result of the download call.
  if (!QFileInfo::exists(archivo)) {
    lblMensaje->setText(QStringLiteral("No se encontro la imagen para el Codigo ") + barra);
    return;
  }
  lblMensaje->setText(QStringLiteral("Imagen descargada con exito..."));
  QImage leida;
  if (leida.load(archivo)) {
    float ancho = 0, alto = 0;
    Rt_ImgThumbs::AjustaImagenProporcional(static_cast<float>(leida.width()), static_cast<float>(leida.height()),
                                           static_cast<float>(PicLogo->width()), static_cast<float>(PicLogo->height()), ancho,
                                           alto);
    PicLogo->setPixmap(QPixmap::fromImage(leida.scaled(qRound(ancho), qRound(alto))));
  }
  // Deleted whether or not it could be read; a file left behind would make the existence test
  // above succeed for a later download that failed.
  QFile::remove(archivo);
}

// Draws the staged picture, in proportion and centred, on a white canvas of the label's size.
// imglogo itself is not scaled, so repeated calls lose no quality.
void FrmArtAlta::Escalar_Imagen() {
  if (imglogo.isNull()) return;
  PicLogo->clear();
  QPixmap lienzo(PicLogo->size());
  lienzo.fill(Qt::white);
  float ancho = 0, alto = 0;
  Rt_ImgThumbs::AjustaImagenProporcional(static_cast<float>(imglogo.width()), static_cast<float>(imglogo.height()),
                                         static_cast<float>(lienzo.width()), static_cast<float>(lienzo.height()), ancho, alto);
  QPainter p(&lienzo);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Half of the unused space goes to each side: a picture fitted to 100 x 100 on a canvas of 200 x
  // 100 starts at 50, 0.
  p.drawImage(QRectF((lienzo.width() - ancho) / 2, (lienzo.height() - alto) / 2, ancho, alto), imglogo);
  // The painter has to finish before the canvas is handed to the label.
  p.end();
  PicLogo->setPixmap(lienzo);
}

}  // namespace articles
