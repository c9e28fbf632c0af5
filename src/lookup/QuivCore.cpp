#include "lookup/QuivCore.h"

#include <QUrl>
#include <exception>

#include "data/DB_Dll.h"
#include "lookup/MenuExes.h"
#include "platform/net/Http.h"
#include "platform/shell/Shell.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"

namespace ModGlobal {

namespace {

const QString kTitulo = QStringLiteral("QuivCore");
const QString kClaveIdBase = QStringLiteral("QUIVCORE_IDBASE");

const session::AjustesInstalacion& Ajustes() { return Estado().Instalacion; }

int Aviso(const QString& texto, int icono) { return ui::Operador::Actual().MsgBox(texto, icono, kTitulo); }

QString SinBarraFinal(QString texto) {
  texto = vb::Trim(texto);
  if (texto.endsWith(QLatin1Char('/'))) texto.chop(1);
  return texto;
}

// The whole number of a text the regional conversion reads as a number; 0 for any other text.
qint64 NumeroEntero(const QString& texto, bool& esNumero) {
  esNumero = vb::IsNumeric(vb::Variant(texto));
  if (!esNumero) return 0;
  const double d = vb::RoundHalfEven(vb::CDbl(vb::Variant(texto)));
  if (d >= 9.0e18 || d <= -9.0e18) return d > 0 ? 1 : 0;  // beyond any base id, yet a positive number
  return static_cast<qint64>(d);
}

net::RespuestaHttp Postea(const QString& url, const QList<QPair<QString, QString>>& campos) {
  QStringList pares;
  for (const auto& c : campos) pares << c.first + QLatin1Char('=') + CodificaUrl(c.second);
  net::Inet inet;
  // Resolving and connecting (5 s each) form the connection's limit; with sending (10 s) and
  // receiving (30 s) they form the whole request's.
  inet.opciones.segundosConexion = 10;
  inet.opciones.segundosLlamada = 50;
  inet.opciones.archivoCA = vb::Trim(Ajustes().ArchivoCAQuivCore).remove(QLatin1Char('"'));
  const QString cabeceras = QStringLiteral(
      "Content-Type: application/x-www-form-urlencoded; charset=utf-8\r\nAccept: text/plain");
  if (!inet.Execute(url, QStringLiteral("POST"), pares.join(QLatin1Char('&')).toUtf8(), cabeceras)) {
    net::RespuestaHttp r;
    r.error = QStringLiteral("La direccion esta vacia.");
    return r;
  }
  return inet.Respuesta();
}

QString NombreSesion() {
  QString equipo = qEnvironmentVariable("COMPUTERNAME");
  if (equipo.trimmed().isEmpty()) equipo = shell::Services::Actual().workstation().HostName();
  return NombreEjecutable() + QLatin1Char('|') + Estado().UsuarioActual + QLatin1Char('|') + equipo;
}

}  // namespace

QString CodificaUrl(const QString& Texto) {
  QString out;
  const auto byte = [&out](unsigned b) {
    out += QLatin1Char('%') + QStringLiteral("%1").arg(b & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
  };
  for (const QChar ch : Texto) {
    const unsigned u = ch.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '-' || u == '.' ||
        u == '_' || u == '~') {
      out += ch;
    } else if (u == ' ') {
      out += QStringLiteral("%20");
    } else if (u < 128) {
      byte(u);
    } else if (u < 2048) {
      byte(192 + u / 64);
      byte(128 + u % 64);
    } else {
      byte(224 + u / 4096);
      byte(128 + (u / 64) % 64);
      byte(128 + u % 64);
    }
  }
  return out;
}

QString UrlDeComando(const QString& Comando) {
  const int p = Comando.indexOf(QLatin1String("--app="), 0, Qt::CaseInsensitive);
  if (p < 0) return QString();
  QString resto = vb::Trim(Comando.mid(p + 6));
  if (resto.startsWith(QLatin1Char('"')) || resto.startsWith(QLatin1Char('\''))) {
    const QChar marca = resto.at(0);
    resto = resto.mid(1);
    const int fin = resto.indexOf(marca);
    if (fin >= 0) resto = resto.left(fin);
  } else {
    const int fin = resto.indexOf(QLatin1Char(' '));
    if (fin >= 0) resto = resto.left(fin);
  }
  return vb::Trim(resto);
}

QString UrlBase(const QString& Url) {
  const int p = Url.indexOf(QLatin1String("://"));
  if (p < 0) return QString();
  const int barra = Url.indexOf(QLatin1Char('/'), p + 3);
  return barra < 0 ? Url : Url.left(barra);
}

QString RutaModulo(const QString& Url) {
  const QString base = UrlBase(Url);
  if (base.isEmpty()) return QString();
  QString ruta = Url.mid(base.size());
  if (ruta.startsWith(QLatin1Char('/'))) ruta = ruta.mid(1);
  int p = ruta.indexOf(QLatin1Char('?'));
  if (p >= 0) ruta = ruta.left(p);
  p = ruta.indexOf(QLatin1Char('#'));
  if (p >= 0) ruta = ruta.left(p);
  return vb::Trim(ruta);
}

bool EsServicioCentral(const QString& Url) {
  const QString host = vb::Trim(Ajustes().HostCentralQuivCore);
  return !host.isEmpty() && Url.contains(host, Qt::CaseInsensitive);
}

bool DireccionSegura(const QString& Base) {
  const QUrl url(vb::Trim(Base));
  if (!url.isValid()) return false;
  const QString esquema = url.scheme().toLower();
  if (esquema == QLatin1String("https")) return !url.host().isEmpty();
  if (esquema != QLatin1String("http")) return false;
  const QString host = url.host().toLower();
  return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost");
}

QString ListaBasesCandidatas(const QString& Respuesta) {
  QString texto = Respuesta;
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QString lista;
  for (const QString& linea : texto.split(QLatin1Char('\n'))) {
    if (vb::Trim(linea).isEmpty()) continue;
    const QStringList partes = linea.split(QLatin1Char('|'));
    if (partes.size() >= 2) {
      lista += QStringLiteral("  Id ") + vb::Trim(partes.at(0)) + QStringLiteral(" = ") + vb::Trim(partes.at(1));
    } else {
      lista += QStringLiteral("  ") + vb::Trim(linea);
    }
    lista += kSaltoQuivCore;
  }
  return lista;
}

QString PistaErrorTicket(long Estado, const QString& UrlLlamada, const QString& UrlBaseModulo, const QString& Modulo,
                         const QString& Servidor, const QString& BaseDatos, const QString& UsuarioSistema,
                         const QString& Respuesta) {
  const QString ruta = Ajustes().RutaTicketQuivCore;
  QString pista;
  if (Estado == 400) {
    pista = QStringLiteral("La solicitud llego a QuivCore, pero algun dato enviado no es valido. Revisar nombres de "
                           "campos y modulo.");
  } else if (Estado == 401 || Estado == 403) {
    pista = QStringLiteral("QuivCore rechazo las credenciales o permisos. Revisar usuario/clave del sistema y "
                           "credenciales SQL.");
  } else if (Estado == 404) {
    pista = QStringLiteral("No existe el endpoint en esa URL. Revisar serverBaseUrl, puerto y que QuivCore tenga "
                           "publicado POST ") +
            ruta + QStringLiteral(".");
  } else if (Estado == 405) {
    pista = QStringLiteral("El endpoint existe, pero no acepta POST. Revisar la ruta ") + ruta +
            QStringLiteral(" en QuivCore.");
  } else if (Estado == 428) {
    pista = QStringLiteral("Falta configurar Cfg(\"") + kClaveIdBase +
            QStringLiteral("\") en este equipo (Id de la base en QUIV_CENTRAL).");
  } else if (Estado >= 500 && Estado <= 599) {
    pista = QStringLiteral("QuivCore recibio la solicitud pero fallo del lado servidor. Revisar logs de QuivCore.");
  } else {
    pista = QStringLiteral("Revisar respuesta HTTP y logs de QuivCore.");
  }
  const QString& s = kSaltoQuivCore;
  QString m = QStringLiteral("No se pudo obtener el ticket de QuivCore.") + s + s + QStringLiteral("HTTP: ") +
              QString::number(Estado) + s + QStringLiteral("URL llamada: ") + UrlLlamada + s +
              QStringLiteral("URL base: ") + UrlBaseModulo + s + QStringLiteral("Modulo: ") + Modulo + s +
              QStringLiteral("Servidor/Base SQL: ") + Servidor + QStringLiteral(" / ") + BaseDatos + s +
              QStringLiteral("Usuario sistema: ") + UsuarioSistema + s + s + QStringLiteral("Pista: ") + pista;
  if (!vb::Trim(Respuesta).isEmpty()) m += s + s + QStringLiteral("Respuesta QuivCore:") + s + Respuesta;
  return m;
}

bool GuardaIdBase(const QString& IdBase) {
  try {
    data::DB_Dll& db = Estado().DbDllPrincipal();
    const QString valor = db.SQLValue(vb::Variant(IdBase));
    int filas = 0;
    db.gCnn.Execute(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ") + valor +
                        QStringLiteral(" WHERE CLAVE = 'QUIVCORE_IDBASE'"),
                    &filas);
    if (filas <= 0) {
      db.gCnn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR) VALUES ('DATOS', "
                                     "'QUIVCORE_IDBASE', ") +
                      valor + QStringLiteral(")"));
    }
    CfgCacheInvalidar(kClaveIdBase, QStringLiteral("DATOS"));
    return true;
  } catch (const std::exception& e) {
    // The operator is told the id was not kept; the sign-on ends without it.
    Aviso(QStringLiteral("No se pudo guardar el Id de base.") + kSaltoQuivCore + QString::fromUtf8(e.what()),
          ui::vbCritical);
    return false;
  }
}

bool PideIdBase(QString& IdBase) {
  const QString& s = kSaltoQuivCore;
  const QString telefono = Ajustes().TelefonoSoporte;
  const QString respuesta = vb::Trim(ui::Operador::Actual().InputBox(
      QStringLiteral("Este equipo todavia no tiene configurado el Id de base de QuivCore SaaS.") + s + s +
          QStringLiteral("Es el numero que identifica esta base en QUIV_CENTRAL (Admin > Bases dentro de QuivCore).") +
          s + s +
          QStringLiteral("Si no lo sabes, consultale al administrador del sistema o escribinos por WhatsApp al ") +
          telefono + QStringLiteral("."),
      QStringLiteral("QuivCore - Falta un dato de configuracion")));
  if (respuesta.isEmpty()) {
    Aviso(QStringLiteral("No se configuro el Id de base.") + s +
              QStringLiteral("Consultale al administrador del sistema o escribinos por WhatsApp al ") + telefono +
              QStringLiteral(" para poder abrir este modulo."),
          ui::vbInformation);
    return false;
  }
  bool esNumero = false;
  const qint64 id = NumeroEntero(respuesta, esNumero);
  if (!esNumero) {
    Aviso(QStringLiteral("El Id de base tiene que ser un numero.") + s +
              QStringLiteral("Consultale al administrador del sistema o escribinos por WhatsApp al ") + telefono +
              QStringLiteral("."),
          ui::vbExclamation);
    return false;
  }
  if (id <= 0) {
    Aviso(QStringLiteral("El Id de base no es valido."), ui::vbExclamation);
    return false;
  }
  if (!GuardaIdBase(QString::number(id))) return false;
  IdBase = QString::number(id);
  return true;
}

bool ConsultaIdBase(const QString& Base, const QString& Licencia, const QString& BaseDatos, const QString& Usuario,
                    const QString& Clave, QString& IdTexto, bool& Multiples, QString& Candidatas) {
  IdTexto.clear();
  Multiples = false;
  Candidatas.clear();
  const net::RespuestaHttp r = Postea(SinBarraFinal(Base) + Ajustes().RutaIdBaseQuivCore,
                                      {{QStringLiteral("licenciaPrincipal"), Licencia},
                                       {QStringLiteral("baseDatos"), BaseDatos},
                                       {QStringLiteral("usuarioSql"), Usuario},
                                       {QStringLiteral("passwordSql"), Clave}});
  if (!r.respondio) return false;
  if (r.estado >= 200 && r.estado <= 299) {
    IdTexto = vb::Trim(QString::fromUtf8(r.cuerpo));
    return !IdTexto.isEmpty();
  }
  if (r.estado == 300) {
    Multiples = true;
    Candidatas = ListaBasesCandidatas(QString::fromUtf8(r.cuerpo));
  }
  return false;
}

bool ResuelveIdBase(const QString& Base, QString& IdBase) {
  const QString licencia = vb::Trim(CfgTq(QStringLiteral("LICENCIAPRINCIPAL")));
  if (licencia.isEmpty()) return false;
  const data::DB_Dll& db = Estado().DbDllPrincipal();
  QString id;
  bool multiples = false;
  QString candidatas;
  if (ConsultaIdBase(Base, licencia, db.gDBName, db.gUsuario, db.gUserPassWord, id, multiples, candidatas)) {
    bool esNumero = false;
    const qint64 n = NumeroEntero(id, esNumero);
    if (esNumero && n > 0 && GuardaIdBase(QString::number(n))) {
      IdBase = QString::number(n);
      return true;
    }
    return false;
  }
  if (multiples && !candidatas.isEmpty()) {
    Aviso(QStringLiteral("Hay mas de una base para esta licencia en QuivCore.") + kSaltoQuivCore +
              QStringLiteral("Carga el Id correcto segun esta lista:") + kSaltoQuivCore + kSaltoQuivCore + candidatas,
          ui::vbInformation);
  }
  return false;
}

QString PideTicket(const DatosModuloWeb& d, bool& FaltaIdBase, QString& Mensaje) {
  const QString llamada = d.base + Ajustes().RutaTicketQuivCore;
  QList<QPair<QString, QString>> campos{{QStringLiteral("servidor"), d.servidor},
                                        {QStringLiteral("baseDatos"), d.baseDatos},
                                        {QStringLiteral("usuarioSql"), d.usuarioSql},
                                        {QStringLiteral("passwordSql"), d.claveSql},
                                        {QStringLiteral("usuarioSistema"), d.usuarioSistema},
                                        {QStringLiteral("passwordSistema"), d.claveSistema},
                                        {QStringLiteral("modulo"), d.modulo}};
  if (!vb::Trim(d.nombreSesion).isEmpty()) campos.append({QStringLiteral("nombreSesion"), d.nombreSesion});
  if (!vb::Trim(d.idBase).isEmpty()) campos.append({QStringLiteral("idBaseCentral"), d.idBase});
  const net::RespuestaHttp r = Postea(llamada, campos);
  if (!r.respondio) {
    const QString& s = kSaltoQuivCore;
    Mensaje = QStringLiteral("No se pudo solicitar el ticket a QuivCore.") + s + QStringLiteral("URL: ") + llamada + s +
              QStringLiteral("Modulo: ") + d.modulo + s + QStringLiteral("Base: ") + d.servidor +
              QStringLiteral(" / ") + d.baseDatos + s + QStringLiteral("Detalle: ") + r.error;
    return QString();
  }
  if (r.estado >= 200 && r.estado <= 299) return vb::Trim(QString::fromUtf8(r.cuerpo));
  if (r.estado == 428) FaltaIdBase = true;
  const QString cuerpo = vb::Trim(QString::fromUtf8(r.cuerpo)).left(500);
  Mensaje = PistaErrorTicket(r.estado, llamada, d.base, d.modulo, d.servidor, d.baseDatos, d.usuarioSistema, cuerpo);
  return QString();
}

int AbreEdgeApp(const QString& Direccion) {
  const QString navegador = RutaEdge();
  if (navegador.isEmpty()) return shell::kShellFileNotFound;
  shell::LaunchRequest pedido;
  pedido.program = navegador;
  pedido.arguments = QStringList{QStringLiteral("--app=") + Direccion};
  return shell::Services::Actual().launcher().Launch(pedido).started ? shell::kShellDone : shell::kShellNoAssociation;
}

bool AbreModuloWeb(DatosModuloWeb d, bool& FaltaIdBase, QString& Mensaje) {
  FaltaIdBase = false;
  Mensaje.clear();
  try {
    d.base = SinBarraFinal(d.base);
    d.modulo = vb::Trim(d.modulo);
    const std::pair<const QString*, const char*> requeridos[] = {
        {&d.base, "Falta serverBaseUrl."},         {&d.modulo, "Falta modulo."},
        {&d.servidor, "Falta servidor SQL."},      {&d.baseDatos, "Falta base de datos."},
        {&d.usuarioSql, "Falta usuario SQL."},     {&d.claveSql, "Falta clave SQL."},
        {&d.usuarioSistema, "Falta usuario del sistema."}, {&d.claveSistema, "Falta clave del sistema."}};
    for (const auto& [valor, mensaje] : requeridos) {
      if (vb::Trim(*valor).isEmpty()) {
        Mensaje = QString::fromLatin1(mensaje);
        return false;
      }
    }
    const QString ticket = PideTicket(d, FaltaIdBase, Mensaje);
    if (ticket.isEmpty()) {
      if (Mensaje.isEmpty()) Mensaje = QStringLiteral("QuivCore no devolvio ticket.");
      return false;
    }
    const QString pagina = d.base + Ajustes().PaginaTicketQuivCore + QStringLiteral("?t=");
    const int codigo = AbreEdgeApp(pagina + CodificaUrl(ticket));
    if (codigo > 32) return true;
    const QString& s = kSaltoQuivCore;
    Mensaje = QStringLiteral("No se pudo abrir QuivCore en modo app de Edge.") + s + QStringLiteral("URL: ") + pagina +
              s + QStringLiteral("Comando: msedge --app=") + pagina + s + QStringLiteral("Codigo ShellExecute: ") +
              QString::number(codigo);
    return false;
  } catch (const std::exception& e) {
    // Reported to the caller, which shows it: the sign-on never stops the program.
    Mensaje = QStringLiteral("No se pudo abrir QuivCore.") + kSaltoQuivCore + QString::fromUtf8(e.what());
    return false;
  }
}

bool AbreQuivCore(const QString& Comando, bool MostrarErrores) {
  const QString direccion = UrlDeComando(Comando);
  if (direccion.isEmpty() || !direccion.contains(QLatin1String("directo=1"), Qt::CaseInsensitive)) return false;
  const QString base = UrlBase(direccion);
  const QString modulo = RutaModulo(direccion);
  if (base.isEmpty() || modulo.isEmpty()) return false;
  try {
    if (!DireccionSegura(base)) {
      // The credentials would travel in the clear to another host: nothing is sent.
      if (MostrarErrores) {
        Aviso(QStringLiteral("QuivCore no se abre: la direccion ") + base +
                  QStringLiteral(" no es segura.") + kSaltoQuivCore +
                  QStringLiteral("Las credenciales solo se envian por https, o a este equipo."),
              ui::vbCritical);
      }
      return true;
    }
    const data::DB_Dll& db = Estado().DbDllPrincipal();
    DatosModuloWeb d{base,          modulo,       db.gServidor,   db.gDBName, db.gUsuario, db.gUserPassWord,
                     Estado().UsuarioActual, Estado().ClaveUsuario, NombreSesion(), QString()};
    bool preguntado = false;
    for (;;) {
      if (d.idBase.isEmpty()) d.idBase = vb::Trim(Cfg(kClaveIdBase, QStringLiteral("DATOS")));
      if (EsServicioCentral(base) && d.idBase.isEmpty()) {
        if (!ResuelveIdBase(base, d.idBase) && !PideIdBase(d.idBase)) return true;
      }
      bool faltaIdBase = false;
      QString mensaje;
      if (AbreModuloWeb(d, faltaIdBase, mensaje)) return true;
      if (faltaIdBase && !preguntado) {
        preguntado = true;
        if (PideIdBase(d.idBase)) continue;
        return true;
      }
      if (MostrarErrores) Aviso(mensaje, ui::vbCritical);
      return true;
    }
  } catch (const std::exception& e) {
    // A failure of the sign-on is reported and ends it; the launcher does not start Edge after it.
    if (MostrarErrores) {
      Aviso(QStringLiteral("No se pudo abrir QuivCore.") + kSaltoQuivCore + QString::fromUtf8(e.what()), ui::vbCritical);
    }
    return true;
  }
}

}  // namespace ModGlobal
