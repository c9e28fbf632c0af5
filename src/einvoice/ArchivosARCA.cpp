/*
 * Writes the audit and last-rejection files of electronic invoicing and gives the notices about
 * the private key file. Audit lines are appended after a possible roll, while the rejection file
 * is replaced as a whole, so it holds one case at a time. Both are written with owner-only
 * permissions, and write failures reach the caller at most as an empty path. The key notice keeps
 * a set of paths already told, which is the only state held between calls.
 */
#include "einvoice/ArchivosARCA.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include "einvoice/ModFacturacionElectronica.h"
#include "einvoice/XmlARCA.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Ranura.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace ModFacturacionElectronica {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
constexpr QFileDevice::Permissions kSoloDueno = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Writes the whole text into a new file put in place of `ruta`; false when it could not be.
bool ReemplazaArchivo(const QString& ruta, const QByteArray& datos) {
  // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure before
  // that leaves the previous file whole.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // Set after open(), where QSaveFile takes over the permissions of the file being replaced.
  f.setPermissions(kSoloDueno);
  if (f.write(datos) != datos.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

// The private keys of this run already told as readable by others.
struct ClavesAvisadas {
  QSet<QString> rutas;
};

}  // namespace

QString CarpetaRegistrosARCA() { return shell::Services::Actual().folders().DataFolder(); }

void AgregaLineaArchivo(const QString& ruta, const QString& linea, bool reemplaza) {
  const QByteArray datos = (linea + kCRLF).toUtf8();
  if (reemplaza) {
    ReemplazaArchivo(ruta, datos);
  } else {
    QFile f(ruta);
    // Opened without the Text flag, so the CR LF is written as it stands on every platform.
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
      f.setPermissions(kSoloDueno);
      f.write(datos);
    }
  }
  // Window events run before the return, even when nothing was written, so a caller must be ready
  // for other handlers to run in between.
  ui::DoEvents();
}

void RolaArchivo(const QString& ruta, const QString& anterior, qint64 tamano) {
  const QFileInfo info(ruta);
  // The limit itself counts: with the default size a file of 10485760 bytes is rolled and one of
  // 10485759 is not.
  if (!info.exists() || info.size() < tamano) return;
  // QFile::rename does not overwrite, so the older file has to go first. Just one previous
  // generation is kept.
  if (QFile::exists(anterior)) QFile::remove(anterior);
  QFile::rename(ruta, anterior);
}

void GrabaAuditoriaCondIVA(const QString& ambiente, const QString& cuitEmisor, std::int16_t tipoCpteARCA,
                           const QString& puntoVenta, std::int32_t numero, std::int16_t tipoDocReceptor,
                           const QString& nroDocReceptor, const QString& condIVALocal, const QString& condIVAEsperada,
                           const QString& xmlRequest, const QString& cae, const QString& resultado) {
  const QString enviada =
      ValorTagXML(xmlRequest, QStringLiteral("<CondicionIVAReceptorId>"), QStringLiteral("</CondicionIVAReceptorId>")).trimmed();
  // Sent "5" against expected " 5 " gives OK. A request without the tag gives REVISAR even when
  // the expected value is empty too.
  const bool ok = !enviada.isEmpty() && enviada.compare(condIVAEsperada.trimmed(), Qt::CaseInsensitive) == 0;
  // The 14 values stand in the order of kCabeceraAuditoria; a field added or moved here needs the
  // same change in that header.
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
  // Rolling comes before the existence check, so the file started after a roll gets its header
  // line like a first one.
  RolaArchivo(ruta, carpeta + kArchivoAuditoriaAnterior);
  if (!QFileInfo::exists(ruta)) AgregaLineaArchivo(ruta, kCabeceraAuditoria, false);
  AgregaLineaArchivo(ruta, linea.join(QLatin1Char(';')), false);
}

QString GrabaUltimoRechazo(const QString& servicio, const QString& xmlRequest, const QString& xmlResponse) {
  // Both XML texts pass through QuitaCredencialesXML before they are joined, so the two folders
  // tried below receive the same stripped text.
  const QString texto = vb::Clock::Actual().Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char(' ') +
                        QFileInfo(ModGlobal::NombreEjecutable()).completeBaseName() + QLatin1Char(' ') + servicio + kCRLF +
                        QStringLiteral("REQ:") + QuitaCredencialesXML(xmlRequest) + kCRLF + QStringLiteral("RESP:") +
                        QuitaCredencialesXML(xmlResponse) + kCRLF;
  const QByteArray datos = texto.toUtf8();
  // The order is the preference: the temporary folder is tried only when the data folder could not
  // be written. Names are joined directly, so each folder has to end with its separator.
  for (const QString& carpeta : {CarpetaRegistrosARCA(), shell::Services::Actual().folders().TempFolder()}) {
    const QString ruta = carpeta + kArchivoUltimoRechazo;
    if (ReemplazaArchivo(ruta, datos)) return QDir::toNativeSeparators(ruta);
  }
  return QString();
}

QString MensajeClavePrivadaLegible(const QString& ruta) {
  return QStringLiteral("La clave privada %1 puede ser leida por otros usuarios de este equipo. Se usa igual, pero "
                        "cambie sus permisos a 0600 (lectura y escritura solo para su propietario).")
      .arg(QDir::toNativeSeparators(ruta));
}

QString MensajeClavePrivadaConFrase(const QString& ruta) {
  return QStringLiteral("La clave privada %1 esta protegida con una frase de paso, que este programa no pide: guardela sin "
                        "frase de paso (con permisos 0600).")
      .arg(QDir::toNativeSeparators(ruta));
}

void AvisaClavePrivadaLegible(const QString& ruta) {
  // The absolute path is the key of the set, so a relative and a full spelling of the same file
  // count as one.
  const QString absoluta = QFileInfo(ruta).absoluteFilePath();
  QSet<QString>& avisadas = vb::Ranura<ClavesAvisadas>::La().Actual().rutas;
  if (avisadas.contains(absoluta)) return;
  // Recorded before the box opens: a modal box lets events run, and a nested call for the same key
  // then returns at once.
  avisadas.insert(absoluta);
  const QString texto = MensajeClavePrivadaLegible(ruta);
  const bool desatendido =
      EsProgramaInformesDiferidos() || EsProgramaVisorComprobantes() || ModGlobal::Estado().pAUTOCptes;
  // Stands as the logged answer when no box is shown, in unattended programs or without a current
  // operator. The log line is written in both cases.
  int respuesta = ui::vbOK;
  if (!desatendido && ui::Operador::HayActual())
    respuesta = ui::Operador::Actual().MsgBox(texto, ui::vbExclamation, QStringLiteral("Certificado de ARCA"));
  ModGlobal::AgregaLineaLogErrores(
      ModGlobal::LineaLogErrores(vb::Clock::Actual().Now(), QStringLiteral("WSAA.SignTRA"), texto, respuesta));
}

}  // namespace ModFacturacionElectronica
