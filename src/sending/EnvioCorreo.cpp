#include "sending/EnvioCorreo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>
#include <QThread>

#include "data/DB_Dll.h"
#include "data/SesionDatos.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ado/Recordset.h"
#include "platform/shell/Desktop.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Operador.h"
#include "platform/util/Dialogos.h"
#include "platform/util/Estado.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Ranura.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/GeneraAuxiliarComprobantes.h"
#include "printing/recibos/IMP_Recibos.h"
#include "printing/reports/ImprimirComprobante.h"
#include "sending/Pasos.h"
#include "sending/eMailAux.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"

namespace sending {

namespace {

const QString kAvisoNombre = QStringLiteral("Ingrese el Nombre");
const QString kAvisoCargo = QStringLiteral("Ingrese el Cargo");
const QString kAvisoCelular = QStringLiteral("Ingrese el Celular");
const QString kSeleccionMultiple = QStringLiteral("Seleccion Multiple");
const QString kErrorCuenta = QStringLiteral("No se pudo enviar el correo, verifique la configuracion de la cuenta");

bool Si(const QString& v) { return vb::IgualSinEspacios(v, "SI"); }
QString Usuario() { return data::SesionDatos::Actual().UsuarioActual; }
const session::AjustesInstalacion& Ajustes() { return ModGlobal::Estado().Instalacion; }
bool EsPrograma(const QString& nombre) {
  return !nombre.isEmpty() && ModGlobal::NombreEjecutable().compare(nombre, Qt::CaseInsensitive) == 0;
}
bool EsFacturacionAutomatica() { return EsPrograma(Ajustes().EjecutableFacturacionAutomatica); }

// Lower case with the first character in upper case.
QString Motivo(const QString& asunto) {
  QString m = asunto.toLower();
  if (!m.isEmpty()) m[0] = m[0].toUpper();
  return m;
}

// The library's text conversion of free texts: line ends as the window's text box keeps them.
QString ConvierteTexto(const QString& t) {
  QString r = t;
  r.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  r.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return r;
}

QString SinAcentos(QString t) {
  static const struct {
    const char16_t* de;
    char a;
  } kVocales[] = {{u"á", 'a'}, {u"é", 'e'}, {u"í", 'i'}, {u"ó", 'o'}, {u"ú", 'u'},
                  {u"Á", 'a'}, {u"É", 'e'}, {u"Í", 'i'}, {u"Ó", 'o'}, {u"Ú", 'u'}};
  for (const auto& v : kVocales) t.replace(QString::fromUtf16(v.de), QString(QLatin1Char(v.a)));
  return t;
}


// A step whose failure is skipped (the window's load, send and unload steps).
void Salteable(const std::function<void()>& paso) {
  try {
    paso();
  } catch (const vb::VbError&) {
    // These steps run with failures ignored: the next step runs.
  } catch (const std::exception&) {
    // As above.
  }
}

}  // namespace

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
QString Q(const QString& v) { return Db().SQLValue(vb::Variant(v)); }
QString Texto(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v); }

bool Paso(const QString& rutina, const std::function<void()>& paso) {
  for (;;) {
    short r = 0;
    try {
      paso();
      return true;
    } catch (const vb::VbError& e) {
      r = ModGlobal::MensajeError(util::ErrorLib(e), ui::kBotonesError, rutina);
    } catch (const std::exception& e) {
      r = ModGlobal::MensajeError(util::ErrorLib(e), ui::kBotonesError, rutina);
    }
    if (r != ui::vbRetry) return r == ui::vbIgnore;
  }
}

VistaEnvio::~VistaEnvio() = default;
PublicacionEnvio::~PublicacionEnvio() = default;

QString PublicacionEnvio::uploadAdjuntoWeb(EnvioCorreo& envio, const QString&, const QString&, const QString&, bool, bool,
                                           bool) {
  envio.LinkDocumento.clear();
  return QString();
}
void PublicacionEnvio::ObtenerLink(EnvioCorreo&, const QString&, const QString&, const QString&, bool, const QString&,
                                   const QString&) {}
void PublicacionEnvio::optMetodoEnvio_Click(EnvioCorreo& envio, int indice) { envio.optMetodoEnvio = indice == 1 ? 1 : 0; }
void PublicacionEnvio::cmdEnviarWhatsapp_Click(EnvioCorreo&) {}

PublicacionEnvio& PublicacionEnvio::Actual() { return vb::Ranura<PublicacionEnvio>::La().Actual(); }
PublicacionEnvio* PublicacionEnvio::Instalar(PublicacionEnvio* p) { return vb::Ranura<PublicacionEnvio>::La().Instalar(p); }

EstadoSesionEnvio& EstadoSesionEnvio::Actual() { return vb::Ranura<EstadoSesionEnvio>::La().Actual(); }

EnvioCorreo::EnvioCorreo() {
  getPyMail = [] {
    auto m = std::make_unique<mail::PyEmail>();
    m->ArchivoCA(Ajustes().ArchivoCACorreo);
    return m;
  };
}

EnvioCorreo::~EnvioCorreo() {
  // The window made for this state goes first, while the state it shows is whole.
  vistaPropia_.reset();
  CuentaCorreo.Password.fill(QLatin1Char(' '));
}

QString& EnvioCorreo::Campo(const QString& dataField) {
  static const QStringList kCampos = {"De", "Para", "Asunto", "Mensaje"};
  for (int i = 0; i < 4; ++i)
    if (kCampos[i].compare(dataField, Qt::CaseInsensitive) == 0) return TXTFIELDS[i];
  vb::Raise(9, QStringLiteral("FrmEnviar"), QStringLiteral("Subscript out of range"));
}

int EnvioCorreo::Modo() const { return LeeModo ? LeeModo() : modoLocal_; }
void EnvioCorreo::Modo(int m) {
  if (FijaModo) FijaModo(m);
  modoLocal_ = m;
}

void EnvioCorreo::Mensaje(const QString& texto, int estilo, const QString& titulo) {
  // A mail sent without showing the window, for a caller that tells its failure itself (the mail
  // after a voucher's save tells it with the voucher): kept for the caller, not shown here.
  if (AvisoDelLlamador && !MostrarAntes) {
    FalloEnvio = texto;
    return;
  }
  if (!pSilencioso) ui::Operador::Actual().MsgBox(texto, estilo, titulo);
}

// ---- load, account, message ---------------------------------------------------------------

void EnvioCorreo::Form_Load() {
  Cargado = true;
  Salteable([&] {
    if (archAdjunto.contains(QStringLiteral(".RPT"), Qt::CaseInsensitive)) {
      const QString pdf = eMailAux::ArchivoTemporal(QString(), QStringLiteral("PDF"));
      const QString reporte = archAdjunto;
      archAdjunto = pdf;
      txtAttach = pdf;
      eMailAux::ExportarReporte(reporte, pdf, 31);
    }
  });
  Salteable([&] { lblinfo2Visible = Si(ModGlobal::Cfg(QStringLiteral("eMail_Outlook"))); });
  Salteable([&] { GeneralinkPrespuesto = ModGlobal::Cfg(QStringLiteral("GeneralinkPrespuesto")); });
  Salteable([&] { CargaCuentaCorreo(); });
  Salteable([&] { CargaMensaje(); });
  Salteable([&] {
    if (TXTFIELDS[0].trimmed().isEmpty()) TXTFIELDS[0] = CuentaCorreo.De;
  });
  MensajeVisible = true;
  Salteable([&] { VerificarContacto(); });
  if (vista_) vista_->Refresca();
}

void EnvioCorreo::CargaCuentaCorreo() {
  CuentaCorreo = CuentaCorreoDatos{};
  data::DB_Dll& db = Db();
  // The user's own account, when the user's row names one.
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("select * from ta_usuarios where nombre = ") + Q(Usuario().trimmed()), rs);
  QString deUsuario;
  if (rs.State() == ado::adStateOpen) {
    if (!rs.Eof()) {
      auto campo = [&](const char* c) { return Texto(rs.Fields(QString::fromLatin1(c)).Value()).trimmed(); };
      deUsuario = campo("email_de");
      if (!campo("email_usuario").isEmpty()) {
        CuentaCorreo.Servidor = campo("eMail_Server");
        CuentaCorreo.Usuario = campo("email_usuario");
        CuentaCorreo.Password = Texto(rs.Fields(QStringLiteral("email_Password")).Value());
        CuentaCorreo.Nombre = campo("Email_Nombre");
        CuentaCorreo.ServidorOtro = campo("email_ServerOtro");
        CuentaCorreo.Origen = QStringLiteral("USUARIO");
        if (CuentaCorreo.Servidor.compare(QLatin1String("Gmail"), Qt::CaseInsensitive) == 0)
          CuentaCorreo.Puerto = QStringLiteral("465");
        else if (!CuentaCorreo.Servidor.isEmpty())
          CuentaCorreo.Puerto = QStringLiteral("25");
      }
    }
    db.CierraRecordset(rs);
  }
  // Else the company's account, whole.
  if (CuentaCorreo.Usuario.isEmpty() && !ModGlobal::Cfg(QStringLiteral("email_usuario")).trimmed().isEmpty()) {
    CuentaCorreo.Servidor = ModGlobal::Cfg(QStringLiteral("email_server")).trimmed();
    CuentaCorreo.Usuario = ModGlobal::Cfg(QStringLiteral("email_usuario")).trimmed();
    CuentaCorreo.Password = ModGlobal::Cfg(QStringLiteral("email_password")).trimmed();
    CuentaCorreo.Autenticacion = ModGlobal::Cfg(QStringLiteral("email_autenticacion")).trimmed();
    CuentaCorreo.Nombre = ModGlobal::Cfg(QStringLiteral("email_nombre")).trimmed();
    CuentaCorreo.ServidorOtro = ModGlobal::Cfg(QStringLiteral("eMail_OtroServer")).trimmed();
    CuentaCorreo.Puerto = ModGlobal::Cfg(QStringLiteral("email_puerto")).trimmed();
    CuentaCorreo.Origen = QStringLiteral("EMPRESA");
  }
  // Else the installation's fallback sender account.
  if (CuentaCorreo.Usuario.isEmpty() && !Ajustes().CuentaCorreoRespaldo.trimmed().isEmpty()) {
    CuentaCorreo.Usuario = Ajustes().CuentaCorreoRespaldo.trimmed();
    CuentaCorreo.Servidor = Ajustes().ServidorCorreoRespaldo.trimmed();
    CuentaCorreo.Password = Ajustes().ClaveCorreoRespaldo;
    CuentaCorreo.ServidorOtro = Ajustes().ServidorCorreoRespaldo.trimmed();
    CuentaCorreo.Nombre = QStringLiteral("Envio Automatico");
    CuentaCorreo.Puerto = QStringLiteral("465");
    CuentaCorreo.Autenticacion = QStringLiteral("SI");
    CuentaCorreo.Origen = QStringLiteral("RESPALDO");
  }
  CuentaCorreo.De = !deUsuario.isEmpty() ? deUsuario : ModGlobal::Cfg(QStringLiteral("eMail_De")).trimmed();
  EstadoSesionEnvio::Actual().DestinatariosMultiples = {QString()};
  WebBrowserVisible = !ArchivoWeb.isEmpty() && MostrarAntes && !EnvioManual;
  AltoMensaje = WebBrowserVisible ? 1260 : 5460;
}

void EnvioCorreo::CargaMensaje() {
  QString& mensaje = TXTFIELDS[3];
  if (mensaje.trimmed().isEmpty()) {
    QString ultimo;
    if (!EsFacturacionAutomatica()) {
      ultimo = ModGlobal::CfgAux(QStringLiteral("UM_") + Usuario().trimmed() + ModGlobal::NombreEjecutable().trimmed());
      if (ultimo.contains(QStringLiteral("http:"), Qt::CaseInsensitive)) ultimo.clear();
    }
    mensaje = ultimo;
  }
  QString limpio = mensaje;
  limpio.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
  if (limpio.trimmed().isEmpty()) mensaje = QStringLiteral("\r\n\r\n") + ModGlobal::Cfg(QStringLiteral("Nombre")).trimmed();
}

// ---- commands -------------------------------------------------------------------------------

void EnvioCorreo::cmdSend_Click() {
  if (vista_) vista_->LeeCampos();
  Modo(ChkAutomatico ? 1 : 0);
  if (TXTFIELDS[2].trimmed().isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe informar el asunto del mensaje"), ui::vbInformation,
                                  QStringLiteral("Aviso al operador!"));
    if (vista_) vista_->Foco(QStringLiteral("Asunto"));
    return;
  }
  Salteable([&] { EnviarPyMail(); });
}

void EnvioCorreo::cmdExit_Click() {
  Modo(2);
  EnvioManual = false;
  pSalir = true;
  Unload();
}

void EnvioCorreo::cmdSalir_Click() {
  pSalir = true;
  EnvioManual = false;
  Unload();
}

VistaEnvio* EnvioCorreo::VistaParaMostrar() {
  if (!vista_ && CreaVista) {
    vista_ = CreaVista(*this);
    vistaPropia_.reset(vista_);
  }
  if (vista_) vista_->Refresca();
  return vista_;
}

void EnvioCorreo::Unload() {
  if (!Cargado) return;
  Form_Unload();
  if (vista_) vista_->Cierra();
}

void EnvioCorreo::Form_Unload() {
  pSalir = true;
  EnvioManual = false;
  Rtf_Html_EliminarTemp(ArchivoWeb);
  Cargado = false;
}

void EnvioCorreo::Form_KeyDown(int codigo) {
  constexpr int kF2 = 113, kF5 = 116, kEsc = 27;
  if (optMetodoEnvio == 0) {
    if (codigo == kF2) cmdSend_Click();
    if (codigo == kF5) CmdConsultar_Click();
    if (codigo == kEsc) cmdExit_Click();
  } else {
    if (codigo == kF2) PublicacionEnvio::Actual().cmdEnviarWhatsapp_Click(*this);
    if (codigo == kF5) cmdConsultarContacto_Click();
  }
}

void EnvioCorreo::UtilTql1_click(const QString& tag) {
  const QString t = tag.toUpper();
  if (t == QLatin1String("ENVIAR")) {
    if (optMetodoEnvio == 1)
      PublicacionEnvio::Actual().cmdEnviarWhatsapp_Click(*this);
    else
      cmdSend_Click();
  } else if (t == QLatin1String("CONSULTAR_50")) {
    if (optMetodoEnvio == 1)
      cmdConsultarContacto_Click();
    else
      CmdConsultar_Click();
  } else if (t == QLatin1String("EMAIL")) {
    PublicacionEnvio::Actual().optMetodoEnvio_Click(*this, 0);
  } else if (t == QLatin1String("WHATSAPP")) {
    PublicacionEnvio::Actual().optMetodoEnvio_Click(*this, 1);
  } else if (t == QLatin1String("SALIR_50")) {
    cmdExit_Click();
  }
  if (vista_ && Cargado) vista_->Refresca();
}

void EnvioCorreo::CmdConsultar_Click() {
  if (vista_) vista_->LeeCampos();
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  cons.Checks = true;
  cons.CampoDevuelto = QStringLiteral("email");
  QString campoBusqueda, where;
  cons.ConsultaSearch(QStringLiteral("select * from vt_e_mail order by razonsocial"), nullptr, QString(), campoBusqueda,
                      where);
  cons.Checks = false;
  QString para;
  if (cons.Valores && !cons.Valores->isEmpty()) {
    EstadoSesionEnvio::Actual().DestinatariosMultiples = *cons.Valores;
    para = cons.Valores->size() == 1 ? cons.Valores->first() : kSeleccionMultiple;
  }
  TXTFIELDS[1] = para;
  if (vista_) vista_->Refresca();
}

void EnvioCorreo::cmdConsultarContacto_Click() {
  if (vista_) vista_->LeeCampos();
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  cons.Checks = false;
  cons.CampoDevuelto = QStringLiteral("celular");
  QStringList campos = {QStringLiteral("celular"), QStringLiteral("telefono")};
  QString campoBusqueda, where;
  cons.ValorDevuelto = QString();
  cons.ConsultaSearch(QStringLiteral("select nombre_y_apellido, celular, telefono from vt_ma_cuentas_contactos where cuenta = ") +
                          Db().SQLValue(vb::Variant(Cuenta)) + QStringLiteral(" order by nombre_y_apellido"),
                      &campos, QString(), campoBusqueda, where);
  cons.CampoDevuelto.clear();
  QString telefono = cons.ValorDevuelto.IsText() ? cons.ValorDevuelto.AsString() : QString();
  if (cons.Valores && cons.Valores->size() >= 2)
    telefono = cons.Valores->at(0).trimmed().isEmpty() ? cons.Valores->at(1) : cons.Valores->at(0);
  txtParaWhatsapp = telefono;
  if (vista_) vista_->Refresca();
}

void EnvioCorreo::AgregaAdjuntos(const QStringList& partes) {
  if (partes.isEmpty()) return;
  auto agrega = [&](const QString& ruta) { txtAttach = txtAttach.isEmpty() ? ruta : txtAttach + QLatin1Char(';') + ruta; };
  if (partes.size() == 1) {
    agrega(partes.first());
    return;
  }
  QString carpeta = partes.first();
  if (!carpeta.endsWith(QLatin1Char('/')) && !carpeta.endsWith(QLatin1Char('\\'))) carpeta += QLatin1Char('/');
  for (int i = 1; i < partes.size(); ++i) agrega(carpeta + partes[i]);
}

// ---- the SMTP road --------------------------------------------------------------------------

QString ServidorSmtpDe(const CuentaCorreoDatos& cuenta, int& puerto) {
  const session::AjustesInstalacion& a = Ajustes();
  if (cuenta.Servidor.compare(QLatin1String("Hotmail"), Qt::CaseInsensitive) == 0) {
    if (puerto == 0) puerto = 25;
    return a.ServidorCorreoHotmail;
  }
  if (cuenta.Servidor.compare(QLatin1String("Gmail"), Qt::CaseInsensitive) == 0) {
    if (puerto == 0) puerto = 465;
    return a.ServidorCorreoGmail;
  }
  const QString u = cuenta.Usuario.trimmed();
  if (!u.isEmpty() && (u.compare(a.CuentaCorreoRespaldo.trimmed(), Qt::CaseInsensitive) == 0 ||
                       (!a.CuentaCorreoRespaldoAlt.trimmed().isEmpty() &&
                        u.compare(a.CuentaCorreoRespaldoAlt.trimmed(), Qt::CaseInsensitive) == 0))) {
    puerto = 465;
    return a.ServidorCorreoRespaldo;
  }
  return cuenta.ServidorOtro;
}

bool EnvioCorreo::EnviarPyMail() {
  if (vista_) vista_->LeeCampos();
  lstStatus.clear();
  Rechazados.clear();
  FalloEnvio.clear();
  const QString titulo = QStringLiteral("Aviso al operador");
  // 1. The user's last message.
  if (!EsFacturacionAutomatica())
    ModGlobal::GrabaCfg(QStringLiteral("UM_") + Usuario().trimmed() + ModGlobal::NombreEjecutable().trimmed(),
                        vb::Variant(QString()), TXTFIELDS[3], false, QStringLiteral("DATOS"), true);
  // 2. The recipient's contact.
  GrabarContacto(QString(), QString(), QString());
  // 3, 4. Port and server.
  CuentaCorreo.Puerto = ModGlobal::Cfg(QStringLiteral("email_puerto")).trimmed();
  int puerto = static_cast<int>(vb::Val(CuentaCorreo.Puerto));
  const QString servidor = ServidorSmtpDe(CuentaCorreo, puerto);
  bool resultado = true;
  auto fin = [&] {
    EnvioManual = false;
    cmdSendHabilitado = true;
    pSalir = true;
    if (MostrarAntes && !TXTFIELDS[0].trimmed().isEmpty() && ModGlobal::Cfg(QStringLiteral("email_de")).trimmed().isEmpty())
      ModGlobal::GrabaCfg(QStringLiteral("email_de"), vb::Variant(TXTFIELDS[0]), QString(), false, QStringLiteral("DATOS"), true);
    Unload();
  };
  // A failure that ends the sending: told (unless silent), recorded, the send command back.
  auto falla = [&](const QString& texto) {
    Mensaje(texto, ui::vbCritical, titulo);
    ErrorEnvio(texto);
    resultado = false;
  };
  // 5. The desktop-mail helper road.
  if (Si(ModGlobal::Cfg(QStringLiteral("eMail_Outlook")))) {
    try {
      EnviarDesdeOutLook();
    } catch (const vb::VbError& e) {
      // The helper road's time-out: told as the sender tells its errors, and recorded.
      Mensaje(e.Description(), ui::vbCritical, QStringLiteral(" No se enviar el correo. "));
      ErrorEnvio(e.Description());
      return false;
    }
    fin();
    return resultado;
  }
  // 6, 7. The component and the connection.
  std::unique_ptr<mail::PyEmail> m = getPyMail ? getPyMail() : nullptr;
  if (!m) {
    falla(QStringLiteral("No se encuentra la biblioteca PyEmail.DLL o la misma no esta registrada correctamente, "
                         "verifiquelo y vuelva a intentarlo"));
    return false;
  }
  if (!m->Conectar(servidor, CuentaCorreo.Usuario, CuentaCorreo.Password, puerto)) {
    // The account's parameters (the login refused, no encrypted connection for the password on
    // that port) are told as such; a server that could not be reached, did not answer in time or
    // showed a certificate the program does not trust, by what happened.
    const QString motivo = m->UltimoError();
    if (m->FalloDeAutenticacion())
      falla(QStringLiteral("No se ha podido autenticar en el server SMTP con los parametros indicados\r\n"
                           "Verifique los puertos habituales son: 587 465 25 verifique tambien usuario y contrasena\r\n"
                           "y vuelva a intentarlo") +
            (motivo.isEmpty() ? QString() : QStringLiteral("\r\n") + motivo));
    else
      falla(motivo);
    return false;
  }
  // 8. The message.
  cmdSendHabilitado = false;
  if (!m->Crear()) {
    falla(QStringLiteral("No se ha podido crear el correo con los parametros indicados, verifiquelo y vuelva a intentarlo"));
    fin();
    return false;
  }
  // The reply address: the window's "De" or the setting. One with a line break is refused before
  // anything is sent (it would add headers of its own to the message).
  QString responderA;
  if (TXTFIELDS[0].contains(QLatin1Char('@'))) {
    responderA = TXTFIELDS[0];
  } else if (ModGlobal::Cfg(QStringLiteral("email_de")).trimmed().isEmpty()) {
    Mensaje(QStringLiteral("Por favor escriba el Email De, y vuelva a intentar"), ui::vbInformation, titulo);
    ErrorEnvio(QStringLiteral("Por favor escriba el Email De, y vuelva a intentar"));
    if (vista_) vista_->Foco(QStringLiteral("De"));
    return false;
  } else {
    responderA = ModGlobal::Cfg(QStringLiteral("email_de")).trimmed();
  }
  if (!m->Remitente(CuentaCorreo.Usuario) || !m->ResponderA(responderA)) {
    falla(m->UltimoError());
    if (vista_) vista_->Foco(QStringLiteral("De"));
    return false;
  }
  m->NombreRemitente(CuentaCorreo.Nombre);
  // Recipients: a multiple lookup's addresses, a list, or one address.
  QStringList lista;
  if (TXTFIELDS[1].trimmed().compare(kSeleccionMultiple, Qt::CaseInsensitive) == 0) {
    for (const QString& d : EstadoSesionEnvio::Actual().DestinatariosMultiples)
      if (!d.trimmed().isEmpty()) lista << d.trimmed();
  } else if (TXTFIELDS[1].trimmed().contains(QLatin1Char(';'))) {
    lista = TXTFIELDS[1].split(QLatin1Char(';'));
  } else {
    lista = {TXTFIELDS[1]};
  }
  int aceptados = 0;
  for (const QString& d : lista) {
    if (d.trimmed().isEmpty()) continue;
    if (m->AgregarDestinatario(d))
      ++aceptados;
    else
      Rechazados << d.trimmed();
  }
  if (aceptados == 0) {
    falla(QStringLiteral("No se ha podido agregar los destinatarios el correo con los parametros indicados, verifiquelo "
                         "y vuelva a intentarlo"));
    return false;
  }
  m->Motivo(Motivo(TXTFIELDS[2]));
  const QString html = SinAcentos(eMailAux::TextoAHtml(TXTFIELDS[3]));
  const bool otroORespaldo = CuentaCorreo.Servidor.compare(QLatin1String("OTRO"), Qt::CaseInsensitive) == 0 ||
                             (!Ajustes().ServidorCorreoRespaldo.isEmpty() &&
                              CuentaCorreo.Servidor.compare(Ajustes().ServidorCorreoRespaldo, Qt::CaseInsensitive) == 0);
  if (MensajeVisible) {
    m->MensajeTexto(ConvierteTexto(TXTFIELDS[3]));
    m->MensajeHTML(ConvierteTexto(html));
  } else if (!otroORespaldo) {
    m->MensajeTexto(TXTFIELDS[3]);
    m->MensajeHTML(TXTFIELDS[3]);
  } else {
    const QStringList piezas = txtAttach.trimmed().split(QLatin1Char(';'));
    if (piezas.size() >= 2) {
      const QFileInfo segundo(piezas[1]);
      PublicacionEnvio::Actual().uploadAdjuntoWeb(*this, piezas[1], segundo.fileName().section(QLatin1Char('.'), 0, 0),
                                                  segundo.suffix(), true, false, false);
      PublicacionEnvio::Actual().uploadAdjuntoWeb(*this, piezas[0], QDate::currentDate().toString(QStringLiteral("yyyyMMdd")),
                                                  piezas[0].section(QLatin1Char('.'), 1), false, false, false);
    }
    if (!LinkDocumento.trimmed().isEmpty()) {
      m->MensajeTexto(QStringLiteral("Adjunto link con la informacion: ") + LinkDocumento);
      m->MensajeHTML(QStringLiteral("Adjunto link con la informacion: ") + LinkDocumento);
    } else {
      m->MensajeTexto(ConvierteTexto(TXTFIELDS[3]));
      m->MensajeHTML(ConvierteTexto(html));
    }
  }
  // Attachments: every one must be taken.
  if (!txtAttach.trimmed().isEmpty()) {
    for (const QString& a : txtAttach.split(QLatin1Char(';'))) {
      if (a.trimmed().isEmpty()) continue;
      if (!m->Adjuntar(a)) {
        falla(QStringLiteral("No se ha podido Adjuntar al correo con los parametros indicados, verifiquelo y vuelva a "
                             "intentarlo"));
        fin();
        return false;
      }
    }
  }
  if (m->Enviar()) {
    Rechazados << m->Rechazados();
    EnvioCorrecto();
  } else {
    Rechazados << m->Rechazados();
    // The account worked (the server took the login): what failed is the server's answer to the
    // message or the connection, and that is what is told and recorded.
    const QString motivo = m->UltimoError().trimmed().isEmpty() ? kErrorCuenta : m->UltimoError();
    if (MostrarAntes) {
      if (!pSilencioso)
        ui::Operador::Actual().MsgBox(QStringLiteral("El envio del Email fallo por las posibles razones:: \r\n") + motivo,
                                      ui::vbOKOnly, QString());
    } else {
      // Sent without showing the window: the operator is told all the same.
      Mensaje(QStringLiteral("El envio del Email fallo por las posibles razones:: \r\n") + motivo, ui::vbCritical, titulo);
      if (AvisoDelLlamador) FalloEnvio = motivo;
    }
    ErrorEnvio(motivo);
    resultado = false;
  }
  fin();
  return resultado;
}

void EnvioCorreo::EnvioCorrecto() {
  QString aviso;
  if (!Rechazados.isEmpty()) aviso = QStringLiteral("DESTINATARIOS RECHAZADOS: ") + Rechazados.join(QLatin1Char(';'));
  RegistrarEnvio(false, QString(), aviso, false);
  if (!IdEvento.isEmpty()) {
    lblProgress.clear();
    return;
  }
  if (EstadoSesionEnvio::Actual().DestinatariosMultiples.size() < 2 && !pSilencioso) {
    QString texto = QStringLiteral("Mensaje Enviado correctamente");
    if (!aviso.isEmpty()) texto += QStringLiteral("\r\n") + aviso;
    ui::Operador::Actual().MensajeTemporal(texto, QStringLiteral("Aviso del mail"), ui::vbInformation, 2);
  }
  lblProgress.clear();
}

void EnvioCorreo::ErrorCuenta() { ErrorEnvio(kErrorCuenta); }

void EnvioCorreo::ErrorEnvio(const QString& texto) {
  lblProgress.clear();
  cmdSendHabilitado = true;
  RegistrarEnvio(true, texto, QString(), false);
}

// ---- the record -----------------------------------------------------------------------------

void EnvioCorreo::RegistrarEnvio(bool HayError, const QString& TextoError, const QString& CodigoActivador,
                                 bool esWhatsapp) {
  QString para = TXTFIELDS[1];
  // Several addresses of one lookup: every one of them is recorded.
  if (!esWhatsapp && para.trimmed().compare(kSeleccionMultiple, Qt::CaseInsensitive) == 0) {
    QStringList d;
    for (const QString& x : EstadoSesionEnvio::Actual().DestinatariosMultiples)
      if (!x.trimmed().isEmpty()) d << x.trimmed();
    para = d.join(QLatin1Char(';'));
  }
  QString status;
  if (!HayError) {
    status = CodigoActivador.isEmpty() ? QStringLiteral("OK") : QStringLiteral("OK - ") + CodigoActivador;
  } else if (!esWhatsapp) {
    status = !CodigoActivador.isEmpty() ? CodigoActivador : QStringLiteral("ERROR AL ENVIAR: ") + TextoError;
  } else {
    status = CodigoActivador;
  }
  QString telefono = txtParaWhatsapp;
  telefono.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
  const QString sql =
      QStringLiteral("insert into v_ma_emailmov (De, Para, Asunto, mensaje, Adjunto, CodigoActivador, FechaHora, Usuario, "
                     "TC, idcomprobante, status, Cuenta, CuentaEmail, Tipo) values (") +
      Q(esWhatsapp ? Usuario() : TXTFIELDS[0]) + QLatin1Char(',') + Q(esWhatsapp ? telefono.trimmed() : para) +
      QLatin1Char(',') + Q(esWhatsapp ? QStringLiteral("Enviado Via Whatsapp") : TXTFIELDS[2]) + QLatin1Char(',') +
      Q(esWhatsapp ? txtMensajeWhatsapp : TXTFIELDS[3]) + QLatin1Char(',') + Q(esWhatsapp ? QString() : txtAttach) +
      QLatin1Char(',') + Q(CodigoActivador) + QLatin1Char(',') +
      Db().SQLValue(vb::Variant(ModGlobal::FechaServidor())) + QLatin1Char(',') + Q(Usuario()) + QLatin1Char(',') +
      Q(TC) + QLatin1Char(',') + Q(idcomprobante) + QLatin1Char(',') + Q(status) + QLatin1Char(',') + Q(Cuenta) +
      QLatin1Char(',') + Q(esWhatsapp ? QStringLiteral("Whatsapp") : CuentaCorreo.Usuario) + QStringLiteral(",'E')");
  Paso(QStringLiteral("RegistrarEnvio"), [&] { Db().EjecutaConsultaSQL(sql); });
}

void EnvioCorreo::ActualizaContestado(const QString& UsuarioQueContesta, const QString& UIDL, const QString&) {
  if (UIDL.trimmed().isEmpty()) return;
  Db().EjecutaConsultaSQL(QStringLiteral("update v_ma_emailmov set status = 'HTML', contestadopor = ") +
                          Q(UsuarioQueContesta.trimmed()) + QStringLiteral(" where UIDL = ") + Q(UIDL));
}

// ---- contacts -------------------------------------------------------------------------------

void EnvioCorreo::VerificarContacto() {
  bool hallado = false;
  Salteable([&] {
    const QString para = TXTFIELDS[1].trimmed();
    if (para.isEmpty()) return;
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("select Contacto, Cargo, Telefono, email from vt_e_mail where email = ") + Q(para), rs);
    if (rs.State() != ado::adStateOpen) return;
    if (!rs.Eof()) {
      hallado = true;
      auto pone = [&](const char* c, QString& caja, bool& aviso, const QString& prompt) {
        const QString v = Texto(rs.Fields(QString::fromLatin1(c)).Value());
        aviso = v.isEmpty();
        caja = aviso ? prompt : v;
      };
      pone("Contacto", TxtNombre, NombreEsAviso, kAvisoNombre);
      pone("Cargo", TxtCargo, CargoEsAviso, kAvisoCargo);
      pone("Telefono", TxtTelefono, TelefonoEsAviso, kAvisoCelular);
    }
    Db().CierraRecordset(rs);
  });
  if (!hallado) {
    TxtNombre.clear();
    NombreEsAviso = false;
    TxtCargo = kAvisoCargo;
    CargoEsAviso = true;
    TxtTelefono = kAvisoCelular;
    TelefonoEsAviso = true;
    if (vista_) vista_->Foco(QStringLiteral("Nombre"));
  }
  if (ModGlobal::Estado().gParametroAdicional.compare(QLatin1String("Email_Prueba"), Qt::CaseInsensitive) == 0) {
    TXTFIELDS[2] = QStringLiteral("MENSAJE DE PRUEBA QUIV TQL");
    TXTFIELDS[3] = QStringLiteral(
                       "Este es un mensaje de prueba para ajustar el envio de e-mail, si lo recibe le agradecira "
                       "responder. \r\nMuchas gracias\r\n\r\n") +
                   Usuario() + QStringLiteral("\r\nProgracion QuivTql");
  }
}

int EnvioCorreo::ObtenerIdContacto(const QString& EMail) {
  const QString direccion = !EMail.trimmed().isEmpty() ? EMail.trimmed() : TXTFIELDS[1].trimmed();
  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("select IdContacto from MA_CONTACTOS where email = ") + Q(direccion), rs);
  int id = 0;
  if (rs.State() == ado::adStateOpen) {
    if (!rs.Eof()) id = static_cast<int>(vb::CLng(rs.Fields(QStringLiteral("IdContacto")).Value()));
    Db().CierraRecordset(rs);
  }
  return id;
}

void EnvioCorreo::GrabarContacto(const QString& EMailDado, const QString& CuentaCodigo, const QString& NombreCuenta) {
  if (TXTFIELDS[1].trimmed().compare(kSeleccionMultiple, Qt::CaseInsensitive) == 0) return;
  QString EMail = EMailDado;
  bool existe = false;
  int id = 0;
  if (!Paso(QStringLiteral("GrabarContacto"), [&] {
        QString cond = QStringLiteral("email = ") + Q(TXTFIELDS[1].trimmed());
        if (!EMail.trimmed().isEmpty()) cond += QStringLiteral(" or email = ") + Q(EMail.trimmed());
        ado::Recordset rs;
        Db().AbrirRecordset(QStringLiteral("select email from vt_e_mail where ") + cond, rs);
        if (rs.State() == ado::adStateOpen) {
          existe = !rs.Eof();
          Db().CierraRecordset(rs);
        }
        if (existe) id = ObtenerIdContacto(EMail);
      }))
    return;
  if (existe && NombreCuenta.isEmpty()) return;
  QString nombre = NombreEsAviso ? QString() : TxtNombre;
  const QString telefono = TelefonoEsAviso ? QString() : TxtTelefono;
  const QString cargo = CargoEsAviso ? QString() : TxtCargo;
  if (EMail.isEmpty()) EMail = TXTFIELDS[1].trimmed();
  if (EMail.trimmed().isEmpty()) return;
  if (nombre.isEmpty()) nombre = NombreCuenta;
  if (!Paso(QStringLiteral("GrabarContacto"), [&] {
        if (!existe || id == 0) {
          Db().EjecutaConsultaSQL(
              QStringLiteral("insert into MA_CONTACTOS (Nombre_y_Apellido, Cargo, CELULAR, email) values (") + Q(nombre) +
              QLatin1Char(',') + Q(cargo) + QLatin1Char(',') + Q(telefono) + QLatin1Char(',') + Q(EMail) + QLatin1Char(')'));
        } else {
          Db().EjecutaConsultaSQL(QStringLiteral("update MA_CONTACTOS set Nombre_y_Apellido = ") + Q(nombre) +
                                  QStringLiteral(", Cargo = ") + Q(cargo) + QStringLiteral(", CELULAR = ") + Q(telefono) +
                                  QStringLiteral(", email = ") + Q(EMail) + QStringLiteral(" where idcontacto = ") +
                                  QString::number(id));
        }
      }))
    return;
  if (CuentaCodigo.trimmed().isEmpty()) return;
  Paso(QStringLiteral("GrabarContacto"), [&] {
    const int idNuevo = ObtenerIdContacto(EMail);
    const QString cond = QStringLiteral(" where IDCONTACTO = ") + QString::number(idNuevo) + QStringLiteral(" and CUENTA = ") +
                         Q(CuentaCodigo.trimmed());
    ado::Recordset rs;
    Db().AbrirRecordset(QStringLiteral("select IDCONTACTO from MA_CONTACTOS_CUENTAS") + cond, rs);
    bool hay = false;
    if (rs.State() == ado::adStateOpen) {
      hay = !rs.Eof();
      Db().CierraRecordset(rs);
    }
    if (!hay)
      Db().EjecutaConsultaSQL(QStringLiteral("insert into MA_CONTACTOS_CUENTAS (IDCONTACTO, CUENTA) values (") +
                              QString::number(idNuevo) + QLatin1Char(',') + Q(CuentaCodigo.trimmed()) + QLatin1Char(')'));
  });
}

void EnvioCorreo::TxtContacto_GotFocus(int caja) {
  QString* t[] = {&TxtNombre, &TxtCargo, &TxtTelefono};
  bool* a[] = {&NombreEsAviso, &CargoEsAviso, &TelefonoEsAviso};
  if (caja < 0 || caja > 2) return;
  if (*a[caja]) {
    t[caja]->clear();
    *a[caja] = false;
  }
}

void EnvioCorreo::TxtContacto_LostFocus(int caja) {
  static const QString* prompts[] = {&kAvisoNombre, &kAvisoCargo, &kAvisoCelular};
  QString* t[] = {&TxtNombre, &TxtCargo, &TxtTelefono};
  bool* a[] = {&NombreEsAviso, &CargoEsAviso, &TelefonoEsAviso};
  if (caja < 0 || caja > 2) return;
  if (t[caja]->trimmed().isEmpty()) {
    *t[caja] = *prompts[caja];
    *a[caja] = true;
  }
}

void EnvioCorreo::TXTFIELDS_LostFocus(int indice) {
  if (indice != 1) return;
  VerificarContacto();
  PublicacionEnvio::Actual().ObtenerLink(*this, QString(), QString(), QString(), true, QString(), QString());
}

}  // namespace sending
