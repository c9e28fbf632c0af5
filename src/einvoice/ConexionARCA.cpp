/*
 * Prepares a session with the tax authority's voucher services: creates the components, reads
 * addresses, issuer and certificate from the settings, gets an access ticket and hands it to the
 * voucher service. The steps share one ConfiguracionARCA: LeeConfiguracionARCA fills it,
 * ObtieneTicketAcceso adds token and sign, and ConectaServicioARCA only reads it, so they must run
 * in that order. The steps that can stop the session return false with the text for the user in
 * ResCpteEleC. Tickets are kept on disk between sessions, and beside each may lie a note of a
 * login whose answer was lost.
 */
#include "einvoice/ConexionARCA.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/forms/Archivos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "einvoice/Soap.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Ranura.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace ModFacturacionElectronica {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

QString Dato(const QString& clave) { return ModGlobal::Cfg(clave, QStringLiteral("DATOS")).trimmed(); }

void Linea(const Progreso& progreso, const QString& texto) {
  if (progreso) progreso(texto);
}

// Returns false so that a caller can record the message and leave in one statement.
bool Falla(ResCpteEleC& res, const QString& mensaje) {
  res.success = false;
  res.mensaje = mensaje;
  return false;
}

// A setting that is missing, not a whole number, zero or negative gives the default, so "0" cannot
// switch a time limit off.
int Segundos(const QString& clave, int porDefecto) {
  bool ok = false;
  const int n = Dato(clave).toInt(&ok);
  return ok && n > 0 ? n : porDefecto;
}

// "1", "-1", true or "SI", letter case ignored.
bool Verdadero(const vb::Variant& v) {
  // A null field reads as empty text and so counts as false.
  const QString t = v.IsNull() ? QString() : vb::CStr(v).trimmed();
  return t == QLatin1String("1") || t == QLatin1String("-1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
         t.compare(QLatin1String("Verdadero"), Qt::CaseInsensitive) == 0 ||
         t.compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

QString Texto(const vb::Variant& v) { return v.IsNull() ? QString() : vb::CStr(v); }

}  // namespace

ComponentesARCA& ComponentesARCA::Actual() { return vb::Ranura<ComponentesARCA>::La().Actual(); }

// A failed creation leaves the component made earlier in its slot and returns that one, so the
// caller gets null only when creation failed and the slot was empty too.
template <class T>
static std::shared_ptr<T> Guarda(std::shared_ptr<T> nuevo, std::shared_ptr<T>& referencia) {
  if (nuevo) referencia = std::move(nuevo);
  return referencia;
}

std::shared_ptr<einvoice::WSAA> CreaObjetoWSAA() {
  QString e;
  return Guarda(einvoice::FabricaComponentes::Actual().CreaWSAA(e), ComponentesARCA::Actual().gWSAA);
}
std::shared_ptr<einvoice::WSFEv1> CreaObjetoWSFEv1() {
  QString e;
  return Guarda(einvoice::FabricaComponentes::Actual().CreaWSFEv1(e), ComponentesARCA::Actual().gWSFEv1);
}
// Uses a slot apart from gWSAA: a WSAA object holds one loaded ticket with its token and sign, and
// sharing it would let an export login replace the domestic one.
std::shared_ptr<einvoice::WSAA> CreaObjetoWSAAExportacion() {
  QString e;
  return Guarda(einvoice::FabricaComponentes::Actual().CreaWSAA(e), ComponentesARCA::Actual().gWSAAExportacion);
}
std::shared_ptr<einvoice::WSFEXv1> CreaObjetoWSFEXv1() {
  QString e;
  return Guarda(einvoice::FabricaComponentes::Actual().CreaWSFEXv1(e), ComponentesARCA::Actual().gWSFEXv1);
}

bool CreaComponentesARCA(ResCpteEleC& res, const Progreso& progreso) {
  Linea(progreso, QStringLiteral("Creando Objecto WSAA"));
  if (!CreaObjetoWSAA())
    return Falla(res, QStringLiteral("No se encuentra la biblioteca WSAA.DLL o la misma no esta registrada correctamente, "
                                     "verifiquelo y vuelva a intentarlo"));
  Linea(progreso, QStringLiteral("Creando Objecto WSFEv1"));
  if (!CreaObjetoWSFEv1())
    return Falla(res, QStringLiteral("No se encuentra la biblioteca WSFEv1.DLL o la misma no esta registrada correctamente, "
                                     "verifiquelo y vuelva a intentarlo"));
  return true;
}

// The configured folder is created when missing. It gets a trailing separator because callers
// append the file name directly to the result.
QString CarpetaTickets() {
  const QString propia = Dato(QStringLiteral("CarpetaTicketsARCA"));
  if (!propia.isEmpty()) {
    QDir().mkpath(propia);
    return shell::WithTrailingSeparator(propia);
  }
  return shell::Services::Actual().folders().DataFolder();
}

// An address containing "homo" takes the test authority's file from the program folder, whatever
// the setting says. Otherwise the configured path is returned as written, quotes and blanks
// included; LeeConfiguracionARCA cleans it before giving it to the HTTP options.
QString RutaAutoridad(const QString& urlWSAA) {
  const QString programa = shell::Services::Actual().folders().ProgramFolder();
  if (urlWSAA.contains(QLatin1String("homo"), Qt::CaseInsensitive)) return programa + QStringLiteral("afip_ca_info_homo.crt");
  const QString ruta = ModGlobal::Cfg(QStringLiteral("rutaCertificadoAutCertificanteFE"), QStringLiteral("DATOS"));
  return ruta.trimmed().isEmpty() ? programa + QStringLiteral("afip_ca_info.crt") : ruta;
}

net::OpcionesHttp OpcionesServicio() {
  net::OpcionesHttp o;
  o.segundosConexion = Segundos(QStringLiteral("ARCA_SegundosConexion"), 10);
  o.segundosLlamada = Segundos(QStringLiteral("ARCA_SegundosLlamada"), 60);
  return o;
}

// Starts from an empty cfg and fills it step by step, so after a false return it may be half
// filled and must not be used. In Consulta mode the file checks and the window events are left
// out: a query can go on with a saved ticket without touching certificate or key.
bool LeeConfiguracionARCA(const QString& unidadNegocio, ConfiguracionARCA& cfg, ResCpteEleC& res,
                          const Progreso& progreso, ModoConexion modo) {
  const bool autorizacion = modo != ModoConexion::Consulta;
  cfg = ConfiguracionARCA();
  // 5. The addresses.
  cfg.urlWSAA = Dato(QStringLiteral("WSAA_URL"));
  // Exportacion accepts this being empty, but ConectaServicioARCA connects to whatever urlServicio
  // holds, so the export address has to be in it before that call.
  cfg.urlServicio = Dato(QStringLiteral("WSFE_URL"));
  if (autorizacion) ui::DoEvents();
  if (cfg.urlWSAA.isEmpty() || (cfg.urlServicio.isEmpty() && modo != ModoConexion::Exportacion))
    return Falla(res, QStringLiteral("No ha informado el modo de operacion del modulo de facturacion electronica, "
                                     "verifiquelo y vuelva a intentarlo"));
  // 6. The business unit's own settings.
  QString crtUnidad, keyUnidad;
  if (!unidadNegocio.trimmed().isEmpty()) {
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    // Leading blanks are dropped on both sides, so a code stored as "  12" is found by "12".
    const QString sql = QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(Codigo) = ") +
                        db.SQLValue(vb::Variant(unidadNegocio.trimmed()));
    ado::Recordset rs;
    db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    // The unit's settings count only when the query opened, found a row and its usaefc flag is on.
    // In any other case configuracionPropia stays false and the general settings apply.
    if (rs.State() != ado::adStateClosed && !rs.Eof() && Verdadero(rs.Fields()[QStringLiteral("usaefc")].Value())) {
      cfg.configuracionPropia = true;
      const QString cuit = Texto(rs.Fields()[QStringLiteral("Cuit")].Value()).trimmed();
      if (!cuit.isEmpty()) cfg.cuit = QString(cuit).remove(QLatin1Char('-'));
      crtUnidad = Texto(rs.Fields()[QStringLiteral("RUTA_CRT")].Value()).trimmed();
      keyUnidad = Texto(rs.Fields()[QStringLiteral("RUTA_KEY")].Value()).trimmed();
    }
    if (rs.State() != ado::adStateClosed) rs.Close();
  }
  if (autorizacion) ui::DoEvents();
  // 7. The CUIT.
  if (einvoice::LimpiaCuit(cfg.cuit).isEmpty()) cfg.cuit = Dato(QStringLiteral("WSFE_CUIT"));
  // The CUIT is looked for in the unit, then WSFE_CUIT, then CUIT. The test is made on the cleaned
  // text, so a value of separators alone, such as "-", counts as empty and the search goes on.
  if (einvoice::LimpiaCuit(cfg.cuit).isEmpty()) cfg.cuit = Dato(QStringLiteral("CUIT"));
  // 8. Certificate and key.
  if (cfg.configuracionPropia) {
    // Unlike the CUIT, a blank path here is not filled from the general settings: certificate and
    // key must belong together, and mixing one of each source would break the pair.
    cfg.rutaCertificado = crtUnidad;
    cfg.rutaClave = keyUnidad;
  } else {
    cfg.rutaCertificado = Dato(QStringLiteral("RUTA_CRT"));
    cfg.rutaClave = Dato(QStringLiteral("RUTA_ARCHIVOPRIVADA"));
  }
  // 9. Environment and certificate authority.
  cfg.modo = cfg.urlWSAA.contains(QLatin1String("homo"), Qt::CaseInsensitive) ? QStringLiteral("HOMOLOGACION")
                                                                                : QStringLiteral("PRODUCCION");
  cfg.rutaCA = RutaAutoridad(cfg.urlWSAA);
  // 10. The files.
  if (autorizacion && !ModGlobal::ExisteArchivo(cfg.rutaCertificado))
    return Falla(res, QStringLiteral("La ruta informada del certificado (.crt) es incorrecta, verifiquelo y vuelva a intentarlo ") +
                          kCRLF + cfg.rutaCertificado);
  if (autorizacion && !ModGlobal::ExisteArchivo(cfg.rutaClave))
    return Falla(res, QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, verifiquelo y vuelva a intentarlo ") +
                          kCRLF + cfg.rutaClave);
  if (autorizacion && !ModGlobal::ExisteArchivo(cfg.rutaCA))
    return Falla(res, QStringLiteral("La ruta informada del certificado de la autoridad certificante(.crt) es incorrecta, "
                                     "verifiquelo y vuelva a intentarlo"));
  // 11. The plain CUIT, the ticket file, the calls' limits.
  cfg.cuitPlano = einvoice::LimpiaCuit(cfg.cuit);
  // CUIT 20-12345678-6 gives "20123456786.xml", or "20123456786_HOMO.xml" in the test environment,
  // so the two environments never read each other's ticket. The name does not carry the service: a
  // caller that asks for another service's ticket must pass ObtieneTicketAcceso a different file.
  cfg.rutaTicket = CarpetaTickets() + cfg.cuitPlano +
                   (cfg.modo == QLatin1String("HOMOLOGACION") ? QStringLiteral("_HOMO") : QString()) + QStringLiteral(".xml");
  cfg.noReutilizarTicket =
      Dato(QStringLiteral("NoReutilizarTicketAcceso")).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  // In seconds: 10 hours, in place of the 40 minutes CreateTRA takes by default.
  cfg.ttl = 36000;
  cfg.opciones = OpcionesServicio();
  // Works on a copy because remove changes the string in place; rutaCA keeps the text as
  // configured.
  QString ca = cfg.rutaCA;
  cfg.opciones.archivoCA = ca.remove(QLatin1Char('"')).trimmed();
  // A query goes on without the extra authority file when it is missing, where the other modes
  // have already stopped above.
  if (!autorizacion && !QFileInfo(cfg.opciones.archivoCA).isFile()) cfg.opciones.archivoCA.clear();
  Q_UNUSED(progreso);
  return true;
}

// A blank path and a missing or unreadable file all give empty text, which ObtieneTicketAcceso
// takes as having no saved ticket.
QString LeeTicket(const QString& ruta) {
  QFile f(ruta);
  if (ruta.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll()).trimmed();
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failed write
// leaves the previous ticket whole. An error in write also makes commit return false.
bool GrabaTicket(const QString& ruta, const QString& ticket) {
  if (ruta.trimmed().isEmpty()) return false;
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return false;
  // Must come before the write: the file is limited to its owner before token and sign reach it.
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  f.write((ticket + kCRLF).toUtf8());
  return f.commit();
}

namespace {

// A login whose answer never arrived: the authority may have issued a ticket that it will not
// issue again while it is valid. The time the request let it live is kept beside the ticket
// file until a login answers.
QString ArchivoLoginPendiente(const QString& archivoTicket) { return archivoTicket + QStringLiteral(".pedido"); }

// Replaces any earlier note for the same ticket file, so a caller that needs the old time must
// read it first.
void AnotaLoginPendiente(const QString& archivoTicket, const QString& tra) {
  if (archivoTicket.trimmed().isEmpty()) return;
  const QString vence = einvoice::TextoElemento(tra.toUtf8(), QStringLiteral("expirationTime")).trimmed();
  QSaveFile f(ArchivoLoginPendiente(archivoTicket));
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(vence.toUtf8());
  f.commit();
}

// The result is an invalid date when there is no note or its text is not an ISO date; callers must
// test isValid before comparing.
QDateTime LoginPendienteHasta(const QString& archivoTicket) {
  QFile f(ArchivoLoginPendiente(archivoTicket));
  if (archivoTicket.trimmed().isEmpty() || !f.open(QIODevice::ReadOnly)) return QDateTime();
  return QDateTime::fromString(QString::fromUtf8(f.readAll()).trimmed(), Qt::ISODate);
}

}  // namespace

QString MensajeLoginPerdido(const QDateTime& hasta) {
  // The note may carry another UTC offset, and the user needs the hour on the local clock.
  const QDateTime local = hasta.toLocalTime();
  return QStringLiteral("ARCA ya entrego a este puesto un ticket de acceso cuya respuesta no llego (se perdio en la red), y no "
                        "entrega otro mientras ese siga vigente.") +
         kCRLF +
         QStringLiteral("No se pueden autorizar comprobantes electronicos hasta las %1 del %2, cuando ese ticket vence.")
             .arg(local.toString(QStringLiteral("HH:mm")), local.toString(QStringLiteral("dd/MM/yyyy"))) +
         kCRLF +
         QStringLiteral("El comprobante queda en pantalla (y en la copia de la carga): grabelo despues de esa hora; el programa "
                        "vuelve a pedir el ticket en cada grabacion.");
}

// Tries the saved ticket first and logs in only when it gives no token or no sign. On failure res
// holds the text and falla, when given, the stage: Firma for signing, Acceso for the login,
// SinTicket when no error was told but the ticket is incomplete.
bool ObtieneTicketAcceso(ConfiguracionARCA& cfg, einvoice::WSAA& wsaa, const QString& servicio,
                         const QString& archivoTicket, ResCpteEleC& res, const Progreso& progreso,
                         const std::function<bool(ResCpteEleC&)>& antesDeFirmar, FallaTicket* falla) {
  FallaTicket etapa = FallaTicket::Ninguna;
  const auto Termina = [&](FallaTicket donde, const QString& mensaje) {
    if (falla) *falla = donde;
    return Falla(res, mensaje);
  };
  if (falla) *falla = FallaTicket::Ninguna;
  // 12. The saved ticket while it is valid.
  cfg.token.clear();
  cfg.sign.clear();
  wsaa.opciones = cfg.opciones;
  // With noReutilizarTicket the file is neither read here nor written after the login.
  if (!cfg.noReutilizarTicket) {
    const QString guardado = LeeTicket(archivoTicket);
    if (!guardado.isEmpty()) {
      wsaa.AnalizarXml(guardado);
      // The result of AnalizarXml needs no test: Expirado is also true when no ticket is loaded,
      // so a damaged file leads to a new login.
      if (!wsaa.Expirado()) {
        cfg.token = wsaa.ObtenerTagXml(QStringLiteral("token"));
        cfg.sign = wsaa.ObtenerTagXml(QStringLiteral("sign"));
      }
    }
  }
  // 13.
  Linea(progreso, QStringLiteral("Obteniendo Token y Firma"));
  // 14. A new ticket.
  if (cfg.token.isEmpty() || cfg.sign.isEmpty()) {
    // The caller's last chance to stop before the key is used. Its refusal leaves falla at
    // Ninguna, and the text in res is whatever the callback wrote.
    if (antesDeFirmar && !antesDeFirmar(res)) return false;
    const QString tra = wsaa.CreateTRA(servicio, cfg.ttl);
    const QString firmado = wsaa.SignTRA(tra, cfg.rutaCertificado, cfg.rutaClave);
    // Set before the signature is examined, so an empty one is reported as a signing failure; it
    // moves to Acceso once there is something to send.
    etapa = FallaTicket::Firma;
    if (!firmado.isEmpty()) {
      etapa = FallaTicket::Acceso;
      wsaa.Conectar(QString(), cfg.urlWSAA, QString(), QString(), QString());
      // What the request lets a ticket live, kept until the login is answered.
      const QDateTime pendienteAntes = LoginPendienteHasta(archivoTicket);
      // Written before the call, so the note survives if the program ends while waiting. The
      // earlier note is read just above because this overwrites it. After a transport failure
      // neither branch below runs and the note stays, since the authority may have issued the
      // ticket.
      AnotaLoginPendiente(archivoTicket, tra);
      const QString respuesta = wsaa.LoginCMS(firmado);
      // A ticket that cannot be saved still serves this session, as the result of the write is not
      // tested.
      if (!cfg.noReutilizarTicket && !respuesta.isEmpty()) GrabaTicket(archivoTicket, respuesta);
      cfg.token = wsaa.token();
      cfg.sign = wsaa.sign();
      const bool yaTieneTicket = wsaa.Excepcion.contains(QLatin1String("ya posee un TA valido"), Qt::CaseInsensitive);
      if (yaTieneTicket) {
        // Refused because a ticket is out: the one whose answer was lost, if any.
        QFile::remove(ArchivoLoginPendiente(archivoTicket));
        // Puts back the time of the lost ticket, not of the request just refused. Example: a
        // request expiring at 20:00 gets no answer; a retry an hour later notes 21:00 and is
        // refused. The note returns to 20:00 and the user is told that hour. With no earlier note,
        // or one already past, the service's own text is reported below.
        if (pendienteAntes.isValid() && pendienteAntes > vb::Clock::Actual().Now()) {
          QSaveFile f(ArchivoLoginPendiente(archivoTicket));
          if (f.open(QIODevice::WriteOnly)) {
            f.write(pendienteAntes.toString(Qt::ISODate).toUtf8());
            f.commit();
          }
          return Termina(FallaTicket::Acceso, MensajeLoginPerdido(pendienteAntes));
        }
      } else if (!respuesta.isEmpty() || wsaa.Excepcion.isEmpty() || wsaa.FallaServicio) {
        // Answered (a ticket, an answer without one, or the service's refusal): nothing is out.
        QFile::remove(ArchivoLoginPendiente(archivoTicket));
      }
    }
    // Any error text ends the attempt, even if a token is present.
    if (!wsaa.Excepcion.isEmpty()) return Termina(etapa, wsaa.Excepcion);
  }
  // 15.
  if (cfg.token.isEmpty() || cfg.sign.isEmpty())
    return Termina(etapa == FallaTicket::Firma ? FallaTicket::Firma : FallaTicket::SinTicket, QStringLiteral("No se pudo obtener el ticket de acceso de ARCA (token vacio).") + kCRLF +
                          QStringLiteral("Verifique que el certificado no este vencido y que corresponda a la clave privada y al CUIT ") +
                          cfg.cuitPlano + kCRLF + cfg.rutaCertificado);
  return true;
}

// Needs cfg with token and sign already filled by ObtieneTicketAcceso. They are copied before
// Conectar, as the component expects, and Consulta mode returns right after connecting, without
// asking for the server statuses.
bool ConectaServicioARCA(const ConfiguracionARCA& cfg, einvoice::ServicioComprobantes& wsfe, ResCpteEleC& res,
                         const Progreso& progreso, ModoConexion modo) {
  const bool autorizacion = modo != ModoConexion::Consulta;
  // 16.
  wsfe.token = cfg.token;
  wsfe.sign = cfg.sign;
  wsfe.Cuit = cfg.cuitPlano;
  wsfe.LanzarExcepciones = false;
  wsfe.opciones = cfg.opciones;
  // 17.
  Linea(progreso, modo == ModoConexion::Exportacion ? QStringLiteral("Conectando al WSFEXv1") : QStringLiteral("Conectando al WSFE"));
  if (autorizacion) ui::DoEvents();
  wsfe.Conectar(QString(), cfg.urlServicio, QString(), QString(), QString());
  if (!wsfe.Excepcion.isEmpty()) return Falla(res, wsfe.Excepcion);
  if (!autorizacion) return true;
  // 18.
  ui::DoEvents();
  // Only a failed call stops the connection here; the three statuses it brings are shown through
  // progreso and not judged.
  wsfe.Dummy();
  if (!wsfe.Excepcion.isEmpty()) return Falla(res, wsfe.Excepcion);
  // 19.
  Linea(progreso, QStringLiteral("appserver status ") + wsfe.AppServerStatus);
  Linea(progreso, QStringLiteral("dbserver status ") + wsfe.DbServerStatus);
  Linea(progreso, QStringLiteral("authserver status ") + wsfe.AuthServerStatus);
  return true;
}

}  // namespace ModFacturacionElectronica
