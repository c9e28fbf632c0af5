/*
 * Looks for this workstation's key in a file of fixed-length records to tell whether it has a
 * fiscal printer, and answers the fiscal entry points with empty results. Both fields read from a
 * record are cleaned with LimpiaTexto before they are judged, so padding in them does not count.
 * Nothing is kept between calls: the file is opened and read again each time.
 */
#include "printing/reports/ImpresoraFiscal.h"

#include <QFile>

#include "data/Pasos.h"
#include "platform/util/Estado.h"
#include "platform/util/Rutas.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Ini.h"
#include "platform/vb/Strings.h"

namespace ModGlobal {

QString LimpiaTexto(const vb::Variant& Valor) {
  return vb::Trim(util::QuitaCaracteres(util::TextoCampo(Valor), QString(QChar(0)), QString(QChar(255)), QStringLiteral("\n")));
}

void HayImpresoraFiscal(bool& Hay) {
  // Any failure on the way is no fiscal printer.
  data::IgnoraErrores([&] {
    const QString ruta = vb::ResolvePathIgnoringCase(util::CarpetaConBarra(util::ImpresorReportes::Actual().CarpetaPrograma()) +
                                                     kArchivoImpresorasFiscales);
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return;
    const QString puesto = vb::Trim(util::NombrePC() + QLatin1Char('|') + util::UsuarioWindows());
    // Whole-number division leaves out an incomplete tail: 1200 bytes give 2 records, and the last
    // 30 bytes are not read.
    const qint64 registros = archivo.size() / kLargoRegistroFiscal;
    for (qint64 n = 0; n < registros; ++n) {
      const QByteArray registro = archivo.read(kLargoRegistroFiscal);
      if (registro.size() < kLargoRegistroFiscal) break;
      // The bytes are cut before they are decoded, so the layout's lengths are byte counts: key
      // from 0 to 253, model from 254 to 403.
      const QString clave = LimpiaTexto(vb::Variant(vb::FromWindows1252(registro.left(kLargoClaveFiscal))));
      if (clave.compare(puesto, Qt::CaseInsensitive) != 0) continue;
      const QString modelo = LimpiaTexto(vb::Variant(vb::FromWindows1252(registro.mid(kLargoClaveFiscal, kLargoModeloFiscal))));
      // A matching record without a model does not end the search; a later one with the same key
      // may still name it.
      if (modelo.isEmpty()) continue;
      Hay = true;
      break;
    }
  });
}

}  // namespace ModGlobal

namespace Stuff_PrnFiscal {

QString ObtieneConfigImpresoraFiscal() { return QString(); }
void ImprimeCpteFiscal(bool&, const voucher::PedidoImpresionFiscal&) {}
QString ObtieneFechaFiscal() { return QString(); }
QString ConsultaNumeroFiscal(const QString&, const QString&, QString&, QString&) { return QString(); }
void AbreImpresoraFiscal() {}

}  // namespace Stuff_PrnFiscal
