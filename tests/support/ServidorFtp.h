#pragma once
// A small FTP server on 127.0.0.1 for the tests of the program's FTP client and its users: USER,
// PASS, PASV/EPSV and PORT/EPRT, TYPE, CWD/CDUP/PWD, MKD/RMD, DELE, RNFR/RNTO, LIST, NLST,
// STOR/RETR, SIZE, MDTM, REST 0, NOOP, QUIT. Its files live in memory under absolute "/"-paths;
// the tests fill and read them. A command (its verb, or verb and argument) may be refused on
// script with 550.
//
// Given a test authority it offers explicit TLS as FTP servers do (AUTH TLS, then PBSZ and PROT P
// for protected data connections), with the authority's server certificate; it may require it
// before the login ("550 SSL/TLS required on the control channel"). Every byte received on the
// control connections is kept as it crossed the wire, and the command lines that came in clear.
//
//   qxtest::ServidorFtp ftp({.usuario = "web", .clave = "secreta"});
//   ftp.PoneArchivo("/a/b.txt", "hola"); ... ftp.puerto() ...; ftp.Archivo("/a/c.txt");
#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace qxtest {

class AutoridadPrueba;

struct OpcionesFtp {
  QString usuario = {}, clave = {};  // empty usuario: any login is taken
  QStringList rechaza = {};  // "STOR" or "STOR b.txt": answered 550 (every time)
  int rechazaVeces = -1;     // how many refusals of `rechaza` in all (-1: always)
  bool soloPasivo = false;   // PORT and EPRT refused (500)
  bool listaDos = false;     // LIST answers in the DOS form (else the Unix form)
  const AutoridadPrueba* tls = nullptr;  // AUTH TLS offered with its server certificate (else 502)
  bool exigeTls = false;     // no login, nothing but AUTH, before TLS
};

class ServidorFtp {
 public:
  explicit ServidorFtp(OpcionesFtp opciones = {}, int puerto = 0);
  ~ServidorFtp();
  ServidorFtp(const ServidorFtp&) = delete;
  ServidorFtp& operator=(const ServidorFtp&) = delete;

  int puerto() const { return puerto_; }
  // The files and folders (absolute paths, "/" is always there).
  void PoneArchivo(const QString& ruta, const QByteArray& datos);
  void PoneCarpeta(const QString& ruta);
  bool HayArchivo(const QString& ruta) const;
  bool HayCarpeta(const QString& ruta) const;
  QByteArray Archivo(const QString& ruta) const;
  QStringList Archivos() const;
  // Every command line received, in order (PASS's argument replaced by "***").
  QStringList Comandos() const;
  // The passwords received with PASS (for the tests of the login only).
  QStringList Claves() const;
  int Conexiones() const { return conexiones_.load(); }
  // The command lines that came in clear, before TLS (PASS's argument kept, to be looked for).
  QStringList ComandosEnClaro() const;
  // Every byte received on the control connections, as it crossed the wire.
  QByteArray Cable() const;
  // Appends to Cable() (the connections' threads, and the TLS layer's reads).
  void GrabaCable(const char* datos, qsizetype n);

 private:
  void Escucha();
  void Atiende(int fd);
  bool Rechaza(const QByteArray& verbo, const QString& arg);

  OpcionesFtp op_;
  int fd_ = -1;
  int puerto_ = 0;
  std::atomic<bool> parar_{false};
  std::atomic<int> conexiones_{0};
  std::thread hilo_;
  mutable std::mutex m_;
  QMap<QString, QByteArray> archivos_;
  QSet<QString> carpetas_;
  QStringList comandos_, claves_, enClaro_;
  QByteArray cable_;
  void* ctx_ = nullptr;  // SSL_CTX* when TLS is offered
  int rechazadas_ = 0;
  std::vector<std::thread> hilos_;
};

// A port of 127.0.0.1 that nobody listens on (PuertoReservado: held by this process, never listening).
int PuertoCerrado();

}  // namespace qxtest
