#pragma once
// A serial port of the workstation as the program's serial-communications control offers it:
// the port number (CommPort), the line settings (Settings "9600,n,8,1": speed, parity letter
// e/o/n/m/s, data bits, stop bits), the handshaking (0 none, 1 Xon/Xoff, 2 RTS, 3 Xon/RTS, which
// Qt SerialPort takes as RTS/CTS alone), the open state (PortOpen), the send property (Output)
// and, with a receive threshold above 0 (RThreshold), the receiving side: Input takes everything
// received, InBufferCount 0 discards it, and OnComm runs with CommEvent 2 when data arrived, 3 to
// 6 when the CTS, DSR, CD or ring line changed (where the device reports its lines) and 0 for an
// error the device reported. Settings the serial driver cannot apply here (4 data bits, 1.5 stop
// bits) and malformed ones raise 380 ("Invalid property value"), as an unknown handshaking does.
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
#include <functional>
#include <memory>

class QSerialPort;
class QTimer;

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

  const QString& Settings() const { return settings_; }
  void SetSettings(const QString& settings);
  int Handshaking() const { return handshaking_; }
  void SetHandshaking(int handshaking);
  // The control's receive properties: InputLen 0 (Input takes everything), InBufferSize,
  // RThreshold (above 0: receive events) and InputMode 0 (text).
  void SetInputLen(int n) { inputLen_ = n; }
  void SetInBufferSize(int n) { inBufferSize_ = n; }
  void SetRThreshold(int n) { rThreshold_ = n; }
  void SetInputMode(int n) { inputMode_ = n; }
  // Everything received so far (at most InputLen characters when that is above 0), as text.
  QString Input();
  int InBufferCount() const;
  // 0 discards what was received and not yet read.
  void SetInBufferCount(int n);
  void SetBreak(bool on);
  // The event being raised (valid inside OnComm).
  int CommEvent() const { return evento_; }
  std::function<void()> OnComm;

 private:
  void Aplica();
  void Evento(int codigo);
  int puerto_ = 1;
  int limite_ = 5000;
  QString settings_ = QStringLiteral("9600,n,8,1");
  int handshaking_ = 0;
  int inputLen_ = 0, inBufferSize_ = 1024, rThreshold_ = 0, inputMode_ = 0;
  int evento_ = 0;
  int lineas_ = 0;
  std::unique_ptr<QSerialPort> puertoQt_;
  std::unique_ptr<QTimer> lineasQt_;
};

}  // namespace serial
