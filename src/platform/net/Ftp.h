#pragma once
// The program's FTP client cFTP (libcurl): one session with the server that keeps its own current
// directory, directory commands, listings, and block-wise transfers of 255 bytes with a progress
// event after every block, letting the window events run (ui::DoEvents) after each one. Every
// operation that fails leaves its text in GetLastErrorMessage: the server's own last reply when
// the server refused the command, else the program's sentence for what went wrong (FallosRed)
// followed by the operation's name, " error code: ", libcurl's code and its message.
//
// The connection asks for explicit TLS (AUTH TLS) and uses it, for the login and the data
// connections, whenever the server offers it; the server's certificate and name are verified
// against the system's authorities and, when given, those of one more file. Plain FTP remains
// only with a server that does not offer TLS, and not at all when TLS is required (exigeTLS).
// The password is handed to libcurl only: it is never in a failure text, a log or a command line.
// A transfer refuses to start on a client whose transfer still runs (the events that run inside
// a transfer may try one).
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace net {

// One entry of a listing.
struct cDirItem {
  bool ReadOnly = false, Hidden = false, System = false, Directory = false, Archive = false, Normal = false,
       Temporary = false, Compressed = false, Offline = false;
  // Day counts from 30 December 1899 with the time of day as the fraction (local time).
  double CreationTime = 0, LastAccessTime = 0, LastWriteTime = 0;
  qint32 FileSize = 0;
  QString Filename;
};

// The entries of a listing in the order they were added, keyed by their name without regard to
// case (a second entry of the same key is not added).
class cDirList {
 public:
  // From the attribute bits of a find-data record (0x1 read-only ... 0x10 directory ...).
  bool Add(quint32 lAttrib, double dtCreationTime, double dtLastAccessTime, double dtLastWriteTime, qint32 lFileSize,
           const QString& sFilename);
  void Clear() { items_.clear(); }
  // 1-based position.
  const cDirItem* Item(int indice) const;
  const cDirItem* Item(const QString& clave) const;
  int Count() const { return static_cast<int>(items_.size()); }
  QList<cDirItem>::const_iterator begin() const { return items_.cbegin(); }
  QList<cDirItem>::const_iterator end() const { return items_.cend(); }

 private:
  QList<cDirItem> items_;
};

namespace modFTP {
// A file time (100-ns ticks since 1 January 1601, UTC) as a local date-time day count.
double FechaDeFileTime(quint64 ticks);
// The entries of a LIST answer, in its Unix or DOS form (lines that are neither are skipped).
QList<cDirItem> LeeListado(const QByteArray& respuesta);
}  // namespace modFTP

// What the client reports of a transfer in silent mode (the transfer notice).
class AvisoTransferencia {
 public:
  virtual ~AvisoTransferencia();
  virtual void Barra(int minimo, int maximo, int valor) = 0;
  virtual void Progreso(const QString& texto) = 0;
};

class cFTP {
 public:
  cFTP();
  ~cFTP();
  cFTP(const cFTP&) = delete;
  cFTP& operator=(const cFTP&) = delete;

  // Public fields.
  QString pProxyName, pProxyPass;
  bool OcultarMsg = false;
  // Silent mode's notice (none: nothing shown).
  AvisoTransferencia* aviso = nullptr;
  // Outside silent mode, the server's reply to a refused command (the FTP message window).
  std::function<void(const QString&)> MensajeServidor;
  // Raised after every block of a transfer.
  std::function<void(qint32 lCurrentBytes, qint32 lTotalBytes)> FileTransferProgress;
  // Seconds allowed to connect.
  int segundosConexion = 10;
  // A server that does not offer TLS is refused (nothing of the login is sent to it).
  bool exigeTLS = false;
  // More certificate authorities to trust beside the system's (PEM file); empty: none.
  QString archivoCA;

  const cDirList& Directory() const { return directorio_; }
  QString GetLastErrorMessage() const { return error_; }
  void CloseConnection();
  bool SimpleFTPPutFile(const QString& sLocal, const QString& sRemote);
  bool RenameFTPFile(const QString& sExisting, const QString& sNewName);
  bool CreateFTPDirectory(const QString& sDirectory);
  bool RemoveFTPDirectory(const QString& sDirectory);
  bool DeleteFTPFile(const QString& sRemote);
  // `sPort` must read as a port number (else vb::VbError 13, type mismatch).
  bool OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword, const QString& sPort);
  bool FTPUploadFile(const QString& sLocal, const QString& sRemote);
  static QString MuestraMB(qint64 hechos, qint64 total);
  bool FTPDownloadFile(const QString& sLocal, const QString& sRemote);
  bool SimpleFTPGetFile(const QString& sLocal, const QString& sRemote);
  QString GetFTPDirectory();
  bool SetFTPDirectory(const QString& sDir);
  void FtpCreaArbolDirectorios(const QString& sDir);
  // The size, -1 when the file is not there (no failure text), -2 on any other failure.
  qint32 GetFTPFileSize(const QString& sFile);
  // Null when the listing failed or the folder is empty (Directory() is then empty or partial).
  const cDirList* GetDirectoryListing(const QString& sFilter);
  void SetTransferASCII() { ascii_ = true; }
  void SetTransferBinary() { ascii_ = false; }
  void SetModeActive() { pasivo_ = false; }
  void SetModePassive() { pasivo_ = true; }

  bool Conectado() const { return conectado_; }
  bool Transfiriendo() const { return ocupado_; }

  // One connection's libcurl handle and what it keeps (in Ftp.cpp).
  struct Sesion;

 private:
  // Prepares one request on the session for `ruta` (absolute; a folder ends with "/").
  void Pide(const QString& ruta, bool sinCuerpo, Sesion& s);
  void ReportFTPError(int codigo, const QString& operacion);
  QString Absoluta(const QString& ruta) const;
  bool Comando(const QList<QByteArray>& comandos, const QString& operacion);
  bool Ocupado();

  std::unique_ptr<Sesion> s_;
  QString servidor_, usuario_, clave_;
  int puerto_ = 21;
  QString cwd_ = QStringLiteral("/");
  cDirList directorio_;
  QString error_;
  bool ascii_ = true, pasivo_ = false, conectado_ = false, ocupado_ = false;
};

}  // namespace net
