#include "einvoice/ArchivosARCA.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "einvoice/XmlARCA.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "platform/vb/Clock.h"
#include "session/ModGlobal.h"

namespace ModFacturacionElectronica {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
constexpr QFileDevice::Permissions kSoloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Writes the whole text into a new file put in place of `ruta`; false when it could not be.
bool ReemplazaArchivo(const QString& ruta, const QByteArray& datos) {
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.setPermissions(kSoloDueno);
  if (f.write(datos) != datos.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

}  // namespace

QString CarpetaRegistrosARCA() { return shell::Services::Actual().folders().DataFolder(); }

void AgregaLineaArchivo(const QString& ruta, const QString& linea, bool reemplaza) {
  const QByteArray datos = (linea + kCRLF).toUtf8();
  if (reemplaza) {
    ReemplazaArchivo(ruta, datos);
  } else {
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
      f.setPermissions(kSoloDueno);
      f.write(datos);
    }
  }
  ui::DoEvents();
}

void RolaArchivo(const QString& ruta, const QString& anterior, qint64 tamano) {
  const QFileInfo info(ruta);
  if (!info.exists() || info.size() < tamano) return;
  if (QFile::exists(anterior)) QFile::remove(anterior);
  QFile::rename(ruta, anterior);
}

void GrabaAuditoriaCondIVA(const QString& ambiente, const QString& cuitEmisor, std::int16_t tipoCpteARCA,
                           const QString& puntoVenta, std::int32_t numero, std::int16_t tipoDocReceptor,
                           const QString& nroDocReceptor, const QString& condIVALocal, const QString& condIVAEsperada,
                           const QString& xmlRequest, const QString& cae, const QString& resultado) {
  const QString enviada =
      ValorTagXML(xmlRequest, QStringLiteral("<CondicionIVAReceptorId>"), QStringLiteral("</CondicionIVAReceptorId>")).trimmed();
  const bool ok = !enviada.isEmpty() && enviada.compare(condIVAEsperada.trimmed(), Qt::CaseInsensitive) == 0;
  const QStringList campos{vb::Clock::Actual().Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                           ambiente,
                           cuitEmisor,
                           QString::number(tipoCpteARCA),
                           puntoVenta,
                           QString::number(numero),
                           QString::number(tipoDocReceptor),
                           nroDocReceptor,
                           condIVALocal,
                           condIVAEsperada,
                           enviada,
                           cae,
                           resultado,
                           ok ? QStringLiteral("OK") : QStringLiteral("REVISAR")};
  QStringList linea;
  for (const QString& c : campos) linea << c.trimmed();

  const QString carpeta = CarpetaRegistrosARCA();
  const QString ruta = carpeta + kArchivoAuditoria;
  RolaArchivo(ruta, carpeta + kArchivoAuditoriaAnterior);
  if (!QFileInfo::exists(ruta)) AgregaLineaArchivo(ruta, kCabeceraAuditoria, false);
  AgregaLineaArchivo(ruta, linea.join(QLatin1Char(';')), false);
}

QString GrabaUltimoRechazo(const QString& servicio, const QString& xmlRequest, const QString& xmlResponse) {
  const QString texto = vb::Clock::Actual().Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char(' ') +
                        QFileInfo(ModGlobal::NombreEjecutable()).completeBaseName() + QLatin1Char(' ') + servicio + kCRLF +
                        QStringLiteral("REQ:") + QuitaCredencialesXML(xmlRequest) + kCRLF + QStringLiteral("RESP:") +
                        QuitaCredencialesXML(xmlResponse) + kCRLF;
  const QByteArray datos = texto.toUtf8();
  for (const QString& carpeta : {CarpetaRegistrosARCA(), shell::Services::Actual().folders().TempFolder()}) {
    const QString ruta = carpeta + kArchivoUltimoRechazo;
    if (ReemplazaArchivo(ruta, datos)) return QDir::toNativeSeparators(ruta);
  }
  return QString();
}

}  // namespace ModFacturacionElectronica
