// The images row of a voucher's electronic form (AUX_MV_CPTEQR): the tax authority's QR code with
// the voucher's data, the authority's image and the company logo with its position. One row per
// voucher, replaced at each print whatever workstation printed it before.
#include <QDate>
#include <QThreadPool>
#include <future>

#include "common/forms/Archivos.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "einvoice/CodigosARCA.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Ini.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/FilasComprobante.h"
#include "printing/printdata/ImagenesArchivo.h"
#include "printing/printdata/PyQR.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace printing {

namespace {

// The start of the new authority's name on its forms, when the configuration holds none.
const QString kInicioARCA = QStringLiteral("01/12/2024");

QString SinSeparadores(const QString& texto) {
  return util::QuitaCaracteres(texto, QStringLiteral("-"), QStringLiteral(" "), QStringLiteral("/"));
}

QString Campo(ado::Recordset& rs, const char* nombre) {
  return util::TextoCampo(rs.Fields(QString::fromLatin1(nombre)).Value());
}

// The voucher's date (an invalid one when it has none).
QDate FechaComprobante(ado::Recordset& rs) {
  const vb::Variant v = rs.Fields(QStringLiteral("fecha")).Value();
  if (v.IsNull() || v.IsEmpty()) return QDate();
  return vb::Variant(vb::CDate(v)).ToDateTime().date();
}

// The last rate of the voucher's day for its currency, as the QR carries it; 1 when the day has
// none.
QVariant CotizacionDelDia(const DatosImpresion& d, const QDate& fecha, const QString& moneda) {
  QVariant ctz(1);
  ado::Recordset rs;
  PasaPorAlto([&] {
    const QString dia = Literal(d, fecha.toString(QStringLiteral("dd/MM/yyyy")));
    d.Db->AbrirRecordset(QStringLiteral("SELECT TOP 1 * FROM TA_COTIZACION WITH(NOLOCK) WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = ") +
                             dia + QStringLiteral(" ORDER BY FECHA_HORA DESC"),
                         rs, &d.Db->gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs.State() != ado::adStateOpen || rs.Eof()) return;
    const QString tasa = util::TextoCampo(rs.Fields(QStringLiteral("MONEDA") + moneda).Value());
    ctz = FmtNroAS400::FormatoNumeroFijo(tasa, 13, 6);
  });
  PasaPorAlto([&] { d.Db->CierraRecordset(rs); });
  return ctz;
}

// "ARCA.PNG" for a voucher dated on or after the configured start (written once when blank),
// "AFIP.PNG" before it.
QString ImagenAutoridad(const QDate& fecha) {
  QString inicio = vb::Trim(ModGlobal::Cfg(QStringLiteral("cfgFechaInicioeFacARCA")));
  if (inicio.isEmpty()) {
    inicio = kInicioARCA;
    ModGlobal::GrabaCfg(QStringLiteral("cfgFechaInicioeFacARCA"), vb::Variant(inicio), QString(), false,
                        QStringLiteral("DATOS"));
  }
  QDate desde;
  PasaPorAlto([&] { desde = vb::Variant(vb::CDate(vb::Variant(inicio))).ToDateTime().date(); });
  return desde.isValid() && fecha.isValid() && desde <= fecha ? QStringLiteral("ARCA.PNG") : QStringLiteral("AFIP.PNG");
}

}  // namespace

namespace {

// The voucher's images row replaced: the QR image (when one was made), the authority's image and
// the logo loaded into a new row of AUX_MV_CPTEQR.
void GrabaFilaQRImagenes(const DatosImpresion& d, const QString& tc, const QString& idComprobante,
                         const QByteArray& imagenQR, const QString& archivoImagen, const QString& logo) {
  const bool hecha = !imagenQR.isEmpty();
  EjecutaFilaImpresion(d, QStringLiteral("DELETE AUX_MV_CPTEQR WHERE TC = ") + Literal(d, tc) +
                              QStringLiteral(" AND IDCOMPROBANTE = ") + Literal(d, idComprobante));
  ado::Recordset rs;
  PasaPorAlto([&] {
    d.Db->AbrirRecordset(QStringLiteral("SELECT TOP 0 * FROM AUX_MV_CPTEQR"), rs, &d.Db->gCnn, ado::adOpenDynamic,
                         ado::adLockOptimistic, -1, true);
    if (rs.State() != ado::adStateOpen) return;
    rs.AddNew();
    rs.Fields(QStringLiteral("Usuario")).SetValue(vb::Variant(ModGlobal::Estado().ClavePCUsuario));
    rs.Fields(QStringLiteral("TC")).SetValue(vb::Variant(tc));
    rs.Fields(QStringLiteral("idcomprobante")).SetValue(vb::Variant(idComprobante));
    rs.Fields(QStringLiteral("muestra_logo")).SetValue(vb::Variant(d.PosicionLogo));
    if (!hecha) {
      rs.Fields(QStringLiteral("QR_AFIP")).SetValue(vb::Variant::Null());
      rs.Fields(QStringLiteral("IMG_AFIP")).SetValue(vb::Variant::Null());
    } else {
      ModGlobal::CargaBytesEnCampo(rs.Fields(QStringLiteral("QR_AFIP")), imagenQR);
      ModGlobal::CargaArchivoEnCampoPorPartes(rs.Fields(QStringLiteral("IMG_AFIP")), archivoImagen);
    }
    if (!logo.isEmpty()) {
      if (vb::Trim(d.PosicionLogo) != QLatin1String("NO"))
        ModGlobal::CargaArchivoEnCampoPorPartes(rs.Fields(QStringLiteral("LOGO_EMPRESA")), logo);
    } else {
      rs.Fields(QStringLiteral("muestra_logo")).SetValue(vb::Variant(QStringLiteral("NO")));
    }
    rs.Update();
  });
  PasaPorAlto([&] { d.Db->CierraRecordset(rs); });
}

}  // namespace

void AgregaFilaQRImagenes(DatosImpresion& d) {
  if (!d.Db || !d.Cabecera) return;
  ado::Recordset& c = *d.Cabecera;

  // The QR code of the voucher's data, made afresh for each voucher. The program's vouchers are
  // authorised one by one with a CAE, which the authority's QR names "E" ("A" is an advance
  // code, CAEA, which the program does not use).
  static constexpr const char* kAutorizadoPorCAE = "E";
  QString textoQR;
  QDate fecha;
  PasaPorAlto([&] { fecha = FechaComprobante(c); });
  PasaPorAlto([&] {
    QString moneda = vb::Trim(d.Moneda);
    if (moneda.isEmpty() || moneda == QLatin1String("0")) moneda = QStringLiteral("1");
    const bool pesos = moneda == QLatin1String("1");
    const QVariant ctz = pesos ? QVariant(1) : CotizacionDelDia(d, fecha, moneda);
    const qint32 tipo = ModFacturacionElectronica::CodigoTipoCpteAFIP(d.TC, d.Letra, d.FacturaCredito);
    // A domestic voucher's receiver as it was authorised (a DNI without a number is 99 / 0); an
    // export voucher's as its header holds it.
    ModFacturacionElectronica::DocumentoReceptor receptor{
        ModFacturacionElectronica::CodigoTipoDocAFIP(Campo(c, "documentotipo")), SinSeparadores(Campo(c, "DOCUMENTONUMERO"))};
    if (vb::Trim(d.Letra).compare(QLatin1String("E"), Qt::CaseInsensitive) != 0)
      receptor = ModFacturacionElectronica::DocumentoReceptorAFIP(Campo(c, "documentotipo"), Campo(c, "DOCUMENTONUMERO"));
    textoQR = PyQR::Texto(1, fecha.toString(QStringLiteral("yyyy-MM-dd")),
                          SinSeparadores(ModGlobal::Cfg(QStringLiteral("CUIT"))), d.Sucursal.toInt(), tipo,
                          d.Numero.toInt(), FmtNroAS400::FormatoNumeroFijo(Campo(c, "Importe"), 13, 2),
                          pesos ? QStringLiteral("PES") : QStringLiteral("DOL"), ctz, receptor.tipo,
                          receptor.numero, QLatin1String(kAutorizadoPorCAE), d.CAE);
  });
  // The image is made in memory (no file goes between it and the row) while the build reads on:
  // with the rows gathered, on one of the program's worker threads, kept from build to build (it
  // touches nothing of the session), and the row is written with the voucher's rows.
  std::shared_future<QByteArray> imagenQR;
  if (!textoQR.isEmpty() && d.Agrupa) {
    try {
      auto promesa = std::make_shared<std::promise<QByteArray>>();
      imagenQR = promesa->get_future().share();
      QThreadPool::globalInstance()->start([promesa, textoQR] {
        try {
          promesa->set_value(PyQR::ImagenPNG(textoQR));
        } catch (...) {
          // Whatever stopped the image reaches the build where it waits for it.
          promesa->set_exception(std::current_exception());
        }
      });
    } catch (const std::exception&) {
      // No thread to spare: the image is made here.
      imagenQR = {};
    }
  }
  if (!imagenQR.valid()) {
    const QByteArray hecha = textoQR.isEmpty() ? QByteArray() : PyQR::ImagenPNG(textoQR);
    imagenQR = std::async(std::launch::deferred, [hecha] { return hecha; }).share();
  }

  QString imagen = QStringLiteral("AFIP.PNG");
  PasaPorAlto([&] { imagen = ImagenAutoridad(fecha); });
  // The files as found on disk (the names of the configuration and the installation are found
  // whatever their letter case and separators).
  QString archivoImagen;
  PasaPorAlto([&] {
    archivoImagen = vb::ResolvePathIgnoringCase(util::ConversorValores::CarpetaConSeparador(util::CarpetaPrograma()) + imagen);
  });
  QString logo;
  PasaPorAlto([&] {
    logo = ModGlobal::RutaCompleta(ModGlobal::Cfg(QStringLiteral("RutaImagenes")) + QStringLiteral("logo.jpg"));
    logo = ModGlobal::PuedeAbrirArchivo(logo) ? vb::ResolvePathIgnoringCase(logo) : QString();
  });

  const QString tc = d.TC, id = d.IdComprobante;
  const auto graba = [imagenQR, tc, id, archivoImagen, logo](const DatosImpresion& v) {
    QByteArray hecha;
    PasaPorAlto([&] { hecha = imagenQR.get(); });
    GrabaFilaQRImagenes(v, tc, id, hecha, archivoImagen, logo);
  };
  if (d.Agrupa) {
    d.FilaQRPendiente = graba;
  } else {
    graba(d);
  }
}

}  // namespace printing
