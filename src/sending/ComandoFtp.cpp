#include "sending/ComandoFtp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"
#include "platform/vb/Codepage.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "sending/EnvioCorreo.h"
#include "session/ModGlobal.h"

namespace sending {

void AplicaTlsInstalacion(net::cFTP& ftp) {
  const session::AjustesInstalacion& a = ModGlobal::Estado().Instalacion;
  ftp.exigeTLS = a.ExigeTLSFTP.trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  ftp.archivoCA = a.ArchivoCAPublicacion.trimmed();
}

QMap<QString, QString> ComandoFTP::Lee(const QString& comando, QString* sinCierre) {
  QMap<QString, QString> r;
  QStringList items = comando.split(QLatin1Char(';'));
  const QString ultimo = items.takeLast();
  if (!ultimo.trimmed().isEmpty() && sinCierre) *sinCierre = ultimo.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
  for (const QString& item : items) {
    const qsizetype igual = item.indexOf(QLatin1Char('='));
    if (igual < 0) continue;
    const QString clave = item.left(igual).trimmed().toUpper();
    if (!r.contains(clave)) r.insert(clave, item.mid(igual + 1));
  }
  return r;
}

QString ComandoFTP::Escribe(const QList<QPair<QString, QString>>& items, QString* error) {
  QString r;
  for (const auto& [clave, valor] : items) {
    if (valor.contains(QLatin1Char(';'))) {
      if (error) *error = clave;
      return QString();
    }
    r += clave + QLatin1Char('=') + valor + QLatin1Char(';');
  }
  return r;
}

namespace VAVAZo {

namespace {

// Abort in the error box: the processor is left at once.
struct Abandona {};

struct Trabajo {
  const EntornoFtp& entorno;
  QMap<QString, QString> k;
  net::cFTP ftp;
  QString servidor, alternativo, linea, archivoError;
  bool& fallo;

  QString V(const char* clave) const { return k.value(QString::fromLatin1(clave)); }

  // One step under the error box "Atencion": Retry repeats it, Ignore goes on, Abort leaves.
  bool Paso(const std::function<void()>& paso) {
    for (;;) {
      QString descripcion;
      try {
        paso();
        return true;
      } catch (const vb::VbError& e) {
        descripcion = e.Description();
      } catch (const std::exception& e) {
        descripcion = QString::fromUtf8(e.what());
      }
      const QString crlf = QStringLiteral("\r\n");
      const int r = ui::Operador::Actual().MsgBox(
          QStringLiteral("Error ") + descripcion + crlf + QStringLiteral("Archivo:") + archivoError + crlf +
              QStringLiteral("Dest: ") + V("DIRDESTINO") + crlf + QStringLiteral("imagen: ") + linea + crlf +
              QStringLiteral("DirWeb ") + V("DIRWEB"),
          ui::vbAbortRetryIgnore, QStringLiteral("Atencion"));
      if (r == ui::vbRetry) continue;
      if (r == ui::vbIgnore) return false;
      throw Abandona{};
    }
  }

  void Textos(const QString& titulo, const QString& info) {
    if (entorno.aviso) entorno.aviso->Textos(QStringLiteral("||FTP Subiendo||"), titulo, info);
  }
  void Muestra() {
    if (entorno.aviso) entorno.aviso->Muestra();
  }

  bool Conecta() {
    bool conectado = false;
    Paso([&] {
      conectado = ftp.OpenConnection(servidor, V("USUARIO"), V("PASSWORD"), k[QStringLiteral("PUERTO")]);
      if (!conectado && !alternativo.isEmpty()) {
        servidor = alternativo;
        conectado = ftp.OpenConnection(servidor, V("USUARIO"), V("PASSWORD"), k[QStringLiteral("PUERTO")]);
      }
    });
    if (!conectado) return false;
    QString& web = k[QStringLiteral("DIRWEB")];
    if (web.trimmed().isEmpty()) web = QStringLiteral("/");
    if (!web.startsWith(QLatin1Char('/'))) web.prepend(QLatin1Char('/'));
    ftp.FtpCreaArbolDirectorios(web);
    ftp.SetFTPDirectory(web);
    // The local folder (one level). The suite marks it hidden and read-only; here it stays a
    // plain folder, as a read-only folder would refuse the downloads into it.
    Paso([&] {
      const QString destino = V("DIRDESTINO");
      if (destino.isEmpty() || QFileInfo(destino).isDir()) return;
      const QString nombre = QDir::cleanPath(destino);
      if (!QDir(QFileInfo(nombre).path()).exists() || !QDir().mkdir(nombre))
        throw vb::VbError(76, QStringLiteral("Path not found"));
    });
    return true;
  }

  void SubeTodos() {
    const QString destino = V("DIRDESTINO");
    const QStringList nombres =
        QDir(destino).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& n : nombres) {
      if (entorno.aviso) entorno.aviso->Textos(QStringLiteral("||FTP Subiendo||"), QStringLiteral("Subiendo Informacion"),
                                              QStringLiteral("Subiendo ") + n);
      Muestra();
      ui::DoEvents();
      if (!ftp.FTPUploadFile(destino + n, n)) {
        Textos(QStringLiteral("Subiendo "), QStringLiteral("** FALLO  ") + n);
        if (Conecta()) ftp.FTPUploadFile(destino + n, n);
        Muestra();
      }
      ui::DoEvents();
    }
  }

  void Lista(const QString& carpeta) {
    QString dir = carpeta;
    if (!dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QLatin1Char('\\'))) dir += QLatin1Char('/');
    QString ruta = dir + V("ARCHIVO");
    archivoError = ruta;
    // The list file is found without regard to case, as the suite's file names are.
    if (!QFileInfo::exists(ruta)) {
      for (const QString& n : QDir(dir).entryList(QDir::Files))
        if (n.compare(V("ARCHIVO"), Qt::CaseInsensitive) == 0) ruta = dir + n;
    }
    QStringList lineas;
    Paso([&] {
      QFile f(ruta);
      if (!f.open(QIODevice::ReadOnly)) throw vb::VbError(53, QStringLiteral("File not found"));
      lineas = vb::FromWindows1252(f.readAll()).split(QStringLiteral("\n"));
      if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();
      for (QString& l : lineas)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
      if (lineas.size() > 32767) throw vb::VbError(6, QStringLiteral("Overflow"));
    });
    const QString n = QString::number(lineas.size());
    const QString destino = V("DIRDESTINO");
    for (int i = 0; i < lineas.size(); ++i) {
      linea = lineas[i];
      if (linea.isEmpty()) continue;
      const QString titulo = QStringLiteral("Subiendo ") + QString::number(i + 1) + QStringLiteral(" de ") + n;
      Textos(titulo, QStringLiteral("Subiendo ") + linea);
      Muestra();
      ui::DoEvents();
      if (ftp.FTPUploadFile(destino + linea, linea)) {
        fallo = false;
      } else {
        Textos(titulo, QStringLiteral("** FALLO  ") + linea);
        if (Conecta()) {
          Textos(titulo, QStringLiteral("** REINTENTANDO  ") + linea);
          if (ftp.FTPUploadFile(destino + linea, linea)) {
            fallo = false;
            Textos(titulo, QStringLiteral("** OK  ") + linea);
          }
        }
        Muestra();
      }
      ui::DoEvents();
    }
    linea.clear();
  }

  void Corre(const QString& carpetaComandos) {
    const QString archivo = V("ARCHIVO");
    const QString bajar = V("DOWNLOAD");
    if (vb::Igual(archivo, "TODOS")) {
      if (vb::Igual(bajar, "SI")) {
        ftp.GetDirectoryListing(QStringLiteral("*.*"));
        for (const net::cDirItem& i : ftp.Directory()) {
          if (i.Directory) continue;
          const QString nombre = i.Filename.trimmed();
          ftp.FTPDownloadFile(V("DIRDESTINO") + nombre, nombre);
        }
      } else {
        SubeTodos();
      }
    } else if (vb::Igual(archivo, "ComandosI.txt")) {
      Lista(carpetaComandos);
    } else if (vb::Igual(bajar, "SI")) {
      if (entorno.aviso) entorno.aviso->Textos(QStringLiteral("||FTP Descargando||"),
                                              QStringLiteral("Descargando Informacion"), QStringLiteral("Descargando ") + archivo);
      Muestra();
      ftp.FTPDownloadFile(V("DIRDESTINO") + archivo, archivo);
    } else if (vb::Igual(bajar, "NO")) {
      if (entorno.aviso) entorno.aviso->Textos(QStringLiteral("||FTP Subiendo||"), QStringLiteral("Subiendo Informacion"),
                                              QStringLiteral("Subiendo ") + archivo);
      Muestra();
      ftp.FTPUploadFile(V("DIRDESTINO") + archivo, archivo);
    } else if (vb::Igual(bajar, "BORRAR")) {
      ftp.DeleteFTPFile(archivo);
    }
  }
};

}  // namespace

void ProcesaComandoFTP(const QString& Comando, bool& Fallo, QString& CarpetaComandos, const EntornoFtp& entorno) {
  if (CarpetaComandos.isEmpty()) CarpetaComandos = util::CarpetaPrograma();
  Fallo = true;
  if (Comando.trimmed().isEmpty()) {
    if (entorno.abreNavegador) entorno.abreNavegador();
    return;
  }
  EstadoSesionEnvio& sesion = EstadoSesionEnvio::Actual();
  if (sesion.FtpEnCurso) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Ya hay una transferencia en curso; espere a que termine."),
                                  ui::vbInformation, QStringLiteral("Aviso"));
    return;
  }
  sesion.FtpEnCurso = true;
  struct Libera {
    EstadoSesionEnvio& s;
    ~Libera() { s.FtpEnCurso = false; }
  } libera{sesion};
  Trabajo t{entorno, {}, {}, {}, {}, {}, {}, Fallo};
  try {
    t.Paso([&] {
      QString sinCierre;
      t.k = ComandoFTP::Lee(Comando, &sinCierre);
      t.archivoError = t.V("ARCHIVO");
      if (!sinCierre.isEmpty())
        throw vb::VbError(5, QStringLiteral("Invalid procedure call or argument (") + sinCierre + QLatin1Char(')'));
    });
    t.archivoError = t.V("ARCHIVO");
    t.servidor = t.V("SERVER");
    t.alternativo = entorno.alternativo ? *entorno.alternativo : ModGlobal::Estado().Instalacion.ServidorFTPAlternativo;
    if (t.V("PUERTO").trimmed().isEmpty()) t.k[QStringLiteral("PUERTO")] = QStringLiteral("21");
    t.ftp.OcultarMsg = true;
    t.ftp.pProxyName = t.V("PROXY");
    t.ftp.pProxyPass = t.V("PROXYPASS");
    t.ftp.aviso = entorno.aviso;
    t.ftp.SetModePassive();
    t.ftp.SetTransferBinary();
    AplicaTlsInstalacion(t.ftp);
    if (t.Conecta()) t.Corre(CarpetaComandos);
  } catch (const Abandona&) {
    // Abort in the error box: the run ends here, its notice stays and Fallo keeps its value.
    if (entorno.ultimoFallo) *entorno.ultimoFallo = t.ftp.GetLastErrorMessage();
    return;
  }
  if (entorno.ultimoFallo) *entorno.ultimoFallo = t.ftp.GetLastErrorMessage();
  if (entorno.aviso) entorno.aviso->Cierra();
  if (entorno.cierraNavegador) entorno.cierraNavegador();
}

}  // namespace VAVAZo

}  // namespace sending
