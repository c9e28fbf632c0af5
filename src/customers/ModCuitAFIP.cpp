/*
 * Looks up a taxpayer by trying two routes in turn and leaves the outcome in one DatosPadron.
 * consultaPadronContribuyentesAFIP first calls ConsultaPadronCentral, which builds the query,
 * sends it through EnviaPeticionCentral and splits the text that comes back. Only when that gives
 * 0 does it run the three steps of the register: make the components, check the certificate files,
 * then get a ticket and query with it. The last pair of components and the central service's time
 * limits outlive a lookup, as function-level statics.
 */
#include "customers/ModCuitAFIP.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <exception>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "einvoice/Componentes.h"
#include "einvoice/WSSrPadronA5.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Codepage.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace ModCuitAFIP {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
// The access ticket is requested for this service name, so it has to match the register that is
// queried with that ticket.
const QString kServicio = QStringLiteral("ws_sr_constancia_inscripcion");
const QString kWsaaProduccion = QStringLiteral("https://wsaa.afip.gov.ar/ws/services/LoginCms");
const QString kPadronProduccion = QStringLiteral("https://aws.afip.gov.ar/sr-padron/webservices/personaServiceA5");

struct Componentes {
  std::shared_ptr<einvoice::WSAA> wsaa;
  std::shared_ptr<einvoice::WSSrPadronA5> padron;
};
// The holder is built on first use and lasts until the program ends, so the last pair of
// components stays alive between lookups.
Componentes& Modulo() {
  static Componentes c;
  return c;
}

// A key of TA_CONFIGURACION read from the table itself, uncached and in any group, trimmed.
QString Directo(const QString& clave) {
  QString valor;
  // A key that cannot be read counts as missing: the lookup goes on with its default.
  data::IgnoraErrores([&] {
    data::DB_Dll& db = maestros::Principal();
    valor = util::TextoCampo(db.DatosTabla(QStringLiteral("TA_CONFIGURACION"), clave, QStringLiteral("VALOR"),
                                           QStringLiteral("CLAVE"), vb::Variant(8), QString(), true, true));
  });
  return valor.trimmed();
}

// Works on its own copy of the text. With "-./ " as the characters, "20-12345678-9" becomes
// "20123456789"; the order of the characters does not matter.
QString Quita(QString texto, const QString& caracteres) {
  for (QChar c : caracteres) texto.remove(c);
  return texto;
}

QString CarpetaPrograma() { return shell::Services::Actual().folders().ProgramFolder(); }

QString EnCarpeta(const QString& nombre) { return QDir(CarpetaPrograma()).filePath(nombre); }

int Box(const QString& texto, int estilo, const QString& titulo) {
  return ui::Operador::Actual().MsgBox(texto, estilo, titulo);
}

}  // namespace

// The caller gets the shared object itself, so a change stays for later requests.
// EnviaPeticionCentral assigns it to each new connection before sending, and a request already
// sent is not meant to be adjusted from here.
net::OpcionesHttp& OpcionesCentral() {
  static net::OpcionesHttp o = [] {
    net::OpcionesHttp d;
    d.segundosConexion = 5;
    d.segundosLlamada = 60;
    return d;
  }();
  return o;
}

// Each character outside the unreserved set gives one triple from its single Windows-1252 byte: a
// space gives %20, an ampersand %26 and ñ %F1, not the two triples that UTF-8 would need.
QString CodificaURL(const QString& texto) {
  QString r;
  for (QChar c : texto) {
    const char16_t u = c.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-' || u == '.' ||
        u == '_' || u == '~') {
      r += c;
      continue;
    }
    const int b = vb::ToWindows1252(c);
    // A negative result means that the character has no byte in that code page; its low eight bits
    // are used then, which keeps the value within two hexadecimal digits.
    const int byte = b < 0 ? (u & 0xFF) : b;
    // In the pattern the first percent sign is literal and %1 is the place of the number. The zero
    // fill keeps two digits for small bytes, so a line feed gives %0A.
    r += QStringLiteral("%%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
  }
  return r;
}

// Both statuses are compared trimmed and in upper case. The second one matters only when the first
// is NI or N: "NI" with "N" gives 2, and "NI" with any other text, even an empty one, gives 5. A
// first status not listed here, or an empty one, gives 1.
QString CondicionIvaPadron(const QString& impIva, const QString& monotributo) {
  const QString i = impIva.trimmed().toUpper();
  const QString m = monotributo.trimmed().toUpper();
  if (i == QLatin1String("AC") || i == QLatin1String("S")) return QStringLiteral("1");
  if (i == QLatin1String("NI") || i == QLatin1String("N"))
    return (m == QLatin1String("NI") || m == QLatin1String("N")) ? QStringLiteral("2") : QStringLiteral("5");
  if (i == QLatin1String("EX")) return QStringLiteral("4");
  return QStringLiteral("1");
}

// The body is emptied first and again on an exception, so a caller that gets 0 never reads the
// remains of an earlier answer.
long EnviaPeticionCentral(const QString& rutaYConsulta, QByteArray& cuerpo) {
  cuerpo.clear();
  try {
    const session::AjustesInstalacion& inst = ModGlobal::Estado().Instalacion;
    QString base = Directo(QStringLiteral("QUIVCORE_URL"));
    if (base.isEmpty()) base = inst.ServicioCentral.trimmed();
    // The default path begins with a slash, so one at the end of the base would be doubled when
    // the two are joined.
    if (base.endsWith(QLatin1Char('/'))) base.chop(1);
    QString clave = Directo(QStringLiteral("QUIVCORE_BACKUP_APIKEY"));
    if (clave.isEmpty()) clave = inst.ClaveApiCentral.trimmed();
    // Only https; no key, no request (there is no built-in one).
    if (!base.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) || clave.isEmpty()) return 0;
    net::Inet inet;
    inet.opciones = OpcionesCentral();
    // The key travels as a request header and does not become part of the address.
    if (!inet.Execute(base + rutaYConsulta, QStringLiteral("GET"), QByteArray(), QStringLiteral("X-Api-Key: ") + clave))
      return 0;
    // The window stays live: its events run between waits of a quarter of a second.
    while (inet.StillExecuting()) {
      // Window handlers can run here before the function returns, so the caller's data must stay
      // alive and must not be changed by them during the wait.
      ui::DoEvents();
      QDeadlineTimer espera(250);
      while (inet.StillExecuting() && !espera.hasExpired()) QThread::msleep(5);
    }
    const net::RespuestaHttp r = inet.Respuesta();
    // Any status the server did send is passed on with its body, errors included, because the
    // caller reads the text of a 404 and a 422 too.
    if (!r.respondio) return 0;
    cuerpo = r.cuerpo;
    return r.estado;
  } catch (const std::exception&) {  // any failure of the request is no answer: the register is asked instead
    cuerpo.clear();
    return 0;
  }
}

int ConsultaPadronCentral(DatosPadron& d) {
  try {
    const QString numero = Quita(d.numero, QStringLiteral("-./ "));
    // Seven or eight characters left after the separators are removed mark an identity number, so
    // "12.345.678" is asked as "dni" and "20-12345678-9" as "cuit". The flag forces "dni" for any
    // other length.
    const QString clave = (numero.size() == 7 || numero.size() == 8 || d.esDni) ? QStringLiteral("dni") : QStringLiteral("cuit");
    const session::AjustesInstalacion& inst = ModGlobal::Estado().Instalacion;
    // The installation can replace both the path and the name of the client parameter; blank
    // settings fall back to the names given here.
    const QString ruta = inst.RutaPadronCentral.trimmed().isEmpty() ? QStringLiteral("/padron/consulta") : inst.RutaPadronCentral.trimmed();
    const QString parametro =
        inst.ParametroClienteCentral.trimmed().isEmpty() ? QStringLiteral("cliente") : inst.ParametroClienteCentral.trimmed();
    // The number is encoded like the identifier: nothing typed can change the address.
    const QString consulta = ruta + QLatin1Char('?') + clave + QLatin1Char('=') + CodificaURL(numero) + QLatin1Char('&') +
                             parametro + QLatin1Char('=') + CodificaURL(inst.ClienteCentral.trimmed());
    QByteArray cuerpo;
    const long estado = EnviaPeticionCentral(consulta, cuerpo);
    const QString texto = QString::fromUtf8(cuerpo);
    if (estado == 200) {
      QString t = texto;
      t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      const QStringList lineas = t.split(QLatin1Char('\n'));
      if (t.isEmpty() || lineas.isEmpty()) return 0;
      const QStringList campos = lineas.first().split(QLatin1Char('|'));
      // The first line must have at least seven parts between bars, taken by position; further
      // parts are ignored. The count is checked before anything is stored, so a short line leaves
      // the caller's data as they were for the register's turn.
      if (campos.size() < 7) return 0;
      d.numero = campos[0].trimmed();
      d.nombre = campos[1].trimmed();
      d.direccion = campos[2].trimmed();
      d.localidad = campos[3].trimmed();
      d.provincia = campos[4].trimmed();
      d.codigoPostal = campos[5].trimmed();
      d.condicionIva = campos[6].trimmed();
      d.mensaje.clear();
      if (lineas.size() > 1)
        d.mensaje = QStringLiteral("El DNI tiene %1 CUIT en ARCA; se tomo %2.").arg(lineas.size()).arg(d.numero);
      return 1;
    }
    if (estado == 404) {
      // A 404 alone may just mean that the address does not exist. Only the marker in the body
      // makes it a definite "no results"; without it the register is still asked.
      if (!texto.contains(QLatin1String("sin-resultados"), Qt::CaseInsensitive)) return 0;
      d.mensaje = QStringLiteral("ARCA no tiene un CUIT asociado al documento ") + numero + QLatin1Char('.');
      return 2;
    }
    // Here the service's own text becomes the message for the operator, and the result 2 keeps the
    // register from being asked.
    if (estado == 422) {
      d.mensaje = texto.trimmed();
      return 2;
    }
    return 0;
  } catch (const std::exception&) {  // a failure of the central route is no answer: the register is asked
    return 0;
  }
}

// The former component is released only when nobody else holds it, so a lookup that keeps its own
// pointer can go on using it after a new one takes its place here.
std::shared_ptr<einvoice::WSAA> CrearWSAA() {
  Modulo().wsaa = std::make_shared<einvoice::WSAA>();
  return Modulo().wsaa;
}

std::shared_ptr<einvoice::WSSrPadronA5> CrearPadronA5() {
  Modulo().padron = std::make_shared<einvoice::WSSrPadronA5>();
  return Modulo().padron;
}

void consultaPadronContribuyentesAFIP(DatosPadron& d) {
  // Name and address are emptied before either route, so a failed lookup does not show those of an
  // earlier taxpayer. The number and the DNI flag stay, since they are the question.
  d.nombre.clear();
  d.direccion.clear();
  d.localidad.clear();
  d.provincia.clear();
  d.codigoPostal.clear();
  const int central = ConsultaPadronCentral(d);
  if (central == 1) {
    d.fallo = false;
    return;
  }
  // A definite negative already brought its message, so the lookup ends as a failure without
  // opening a box.
  if (central == 2) {
    d.fallo = true;
    return;
  }
  // A failure the operator has seen in a box: no message of its own.
  const auto falla = [&d] {
    d.fallo = true;
    d.mensaje.clear();
    return false;
  };
  std::shared_ptr<einvoice::WSAA> wsaa;
  std::shared_ptr<einvoice::WSSrPadronA5> padron;
  QString certificado, clave, autoridad, ticket;
  // Wraps the three different lambdas in one common type, so they can stand together in the list
  // of steps.
  const auto paso = [&](const std::function<bool()>& f) { return [f] { return f(); }; };
  const data::FinPasos fin = ModGlobal::CorrerRutina(
      QStringLiteral("consultaPadronContribuyentesAFIP"),
      {paso([&] {
         // A component that cannot be made: the operator is told which library is missing.
         const auto sinBiblioteca = [&](const char* biblioteca) {
           Box(QStringLiteral("No se encuentra la biblioteca %1 o la misma no esta registrada correctamente, "
                              "verifiquelo y vuelva a intentarlo")
                   .arg(QLatin1String(biblioteca)),
               ui::vbCritical, QStringLiteral("AVISO AL OPERADOR"));
           return falla();
         };
         wsaa = CrearWSAA();
         if (!wsaa) return sinBiblioteca("WSAA.DLL");
         padron = CrearPadronA5();
         if (!padron) return sinBiblioteca("ws_sr_padron.DLL");
         return true;
       }),
       paso([&] {
         certificado = EnCarpeta(QStringLiteral("Certificado.crt"));
         clave = EnCarpeta(QStringLiteral("CPrivada.key"));
         autoridad = ModGlobal::Cfg(QStringLiteral("rutaCertificadoAutCertificanteFE")).trimmed();
         if (autoridad.isEmpty()) autoridad = EnCarpeta(QStringLiteral("afip_ca_info.crt"));
         // The rows refer to the path variables, which must have their final values by now. The
         // files are checked in this order, and the first that is missing, or is a folder, ends
         // the lookup with its own text.
         const struct {
           const QString& ruta;
           const char* texto;
         } archivos[] = {
             {certificado, "La ruta informada del certificado (.crt) es incorrecta, verifiquelo y vuelva a intentarlo"},
             {clave, "La ruta de la clave privada (.key) informada es incorrecta, verifiquelo y vuelva a intentarlo"},
             {autoridad,
              "La ruta informada del certificado de la autoridad certificante(.crt) es incorrecta, verifiquelo y vuelva a "
              "intentarlo"},
         };
         for (const auto& a : archivos) {
           if (!QFileInfo(a.ruta).isFile()) {
             Box(QString::fromUtf8(a.texto), ui::vbInformation, QStringLiteral("Atencion"));
             return falla();
           }
         }
         return true;
       }),
       paso([&] {
         const QString cuitSistemas = Quita(Directo(QStringLiteral("CuitSistemas")), QStringLiteral("- /"));
         const QString numero = Quita(d.numero, QStringLiteral("- /"));
         QString urlWsaa = Directo(QStringLiteral("WSAA_PADRON_URL"));
         if (urlWsaa.isEmpty()) urlWsaa = kWsaaProduccion;
         QString urlPadron = Directo(QStringLiteral("PADRON_A5_URL"));
         if (urlPadron.isEmpty()) urlPadron = kPadronProduccion;
         // The authority's certificate is trusted beside the system's for these calls.
         wsaa->opciones.archivoCA = autoridad;
         padron->opciones.archivoCA = autoridad;
         wsaa->eventosMientrasEspera = true;
         padron->eventosMientrasEspera = true;
         ticket = wsaa->Autenticar(kServicio, certificado, clave, urlWsaa, QString(), QString(), QString(), QString(), QString());
         if (ticket.trimmed().isEmpty()) {
           d.fallo = true;
           d.mensaje = wsaa->Excepcion.trimmed();
           Box(QStringLiteral("No se pudo autenticar en ARCA para consultar el padron.") + kCRLF + kCRLF + d.mensaje + kCRLF +
                   kCRLF + QStringLiteral("Verifique que el certificado ") + certificado +
                   QStringLiteral(" este vigente y corresponda a la clave ") + clave + QLatin1Char('.'),
               ui::vbExclamation, QStringLiteral("Consulta ARCA"));
           return false;
         }
         // The order matters: the ticket and the querying tax id are handed over before
         // connecting, and the query comes last.
         padron->SetTicketAcceso(ticket);
         padron->Cuit = cuitSistemas;
         if (!padron->Conectar(QString(), urlPadron)) {
           Box(QStringLiteral("No se pudo conectar al padrón ARCA."), ui::vbCritical, data::NombreEjecutableEnCurso());
           return falla();
         }
         if (!padron->Consultar(numero)) {
           Box(QStringLiteral("ARCA no pudo consultar el CUIT: ") + padron->ErrorDesc, ui::vbCritical,
               data::NombreEjecutableEnCurso());
           return falla();
         }
         // The data are copied only after the query succeeded. The register gives two separate
         // statuses for VAT, which are turned into the program's single condition, while the
         // central service sends that condition ready made.
         d.nombre = padron->Denominacion;
         d.direccion = padron->Direccion;
         d.localidad = padron->Localidad;
         d.provincia = padron->Provincia;
         d.codigoPostal = padron->cod_postal;
         d.condicionIva = CondicionIvaPadron(padron->imp_iva, padron->Monotributo);
         d.fallo = false;
         return true;
       })});
  // When an error made the operator abandon the steps, none of them had marked the outcome, and
  // without this the caller would find whatever value the flag had on entry.
  if (fin == data::FinPasos::Abandonados) falla();
}

}  // namespace ModCuitAFIP
