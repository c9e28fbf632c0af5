#pragma once
// A serial port of the workstation as the program's serial-communications control offers it:
// the port number (CommPort), the open state (PortOpen) and the send property (Output). The
// settings are 9600 baud, no parity, 8 data bits and 1 stop bit, and nothing changes them.
//
// "COMn" is the device of the workstation setting QX_COM<n> (an environment variable, e.g.
// QX_COM1=/dev/ttyUSB0); without it, /dev/ttyS<n-1>. Texts are sent as Windows-1252 bytes.
//
// Failures raise vb::VbError: opening a port that cannot be opened raises 8002 ("Invalid port
// number") or 8005 ("Port already open") as the control does, with the device's own reason in
// the description; a port number outside 1..99 raises 8002; a write on a closed port 8018; a
// write that does not reach the device within the time limit 8020.
#include <QByteArray>
#include <QString>
#include <memory>

class QSerialPort;

namespace serial {

// The device of "COMn" on this workstation.
QString RutaDispositivo(int puerto);

class PuertoSerie {
 public:
  PuertoSerie();
  ~PuertoSerie();
  PuertoSerie(const PuertoSerie&) = delete;
  PuertoSerie& operator=(const PuertoSerie&) = delete;

  int CommPort() const { return puerto_; }
  void SetCommPort(int puerto);
  bool PortOpen() const;
  // True opens the port's device, false closes it (closing a closed port does nothing).
  void SetPortOpen(bool abrir);
  // Sends the bytes, or a text as Windows-1252 bytes, and waits until the device took them.
  void Output(const QByteArray& bytes);
  void Output(const QString& texto);

  // The time a write may take before it fails (milliseconds).
  void SetLimiteEscritura(int ms) { limite_ = ms; }

 private:
  int puerto_ = 1;
  int limite_ = 5000;
  std::unique_ptr<QSerialPort> puertoQt_;
};

}  // namespace serial
