/*
 * Drives a serial port through QSerialPort behind a property-style interface whose failures are
 * raised as numbered vb::VbError exceptions. Settings and handshaking are held as plain values,
 * and Aplica passes them to the port object at opening and again when they change while it is
 * open. Opening with a receive threshold above zero gives a two-way port whose incoming data,
 * errors and modem-line changes are reported through Evento. Otherwise the port is opened for
 * writing alone and no notification is connected. The port number has to be chosen while the port
 * is closed.
 */
#include "platform/serial/PuertoSerie.h"

#include <QSerialPort>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include "platform/vb/Codepage.h"
#include "platform/vb/Error.h"

namespace serial {

namespace {

const QString kOrigen = QStringLiteral("MSComm");

[[noreturn]] void ValorInvalido() { throw vb::VbError(380, QStringLiteral("Invalid property value"), kOrigen); }

struct Linea {
  int velocidad = 9600;
  QSerialPort::Parity paridad = QSerialPort::NoParity;
  QSerialPort::DataBits datos = QSerialPort::Data8;
  QSerialPort::StopBits parada = QSerialPort::OneStop;
};

// "speed,parity,data,stop"; what the serial driver cannot apply raises 380.
Linea LeeSettings(const QString& settings) {
  // Empty parts are kept: "9600,n,8" gives three parts and fails here, while "9600,n,8," gives
  // four and fails at the stop bits.
  const QStringList p = settings.split(QLatin1Char(','));
  if (p.size() != 4) ValorInvalido();
  Linea l;
  bool ok = false;
  l.velocidad = p[0].trimmed().toInt(&ok);
  // Any positive whole number passes; whether the device has that rate only shows once it is
  // applied.
  if (!ok || l.velocidad <= 0) ValorInvalido();
  const QString paridad = p[1].trimmed().toLower();
  if (paridad == QLatin1String("n")) l.paridad = QSerialPort::NoParity;
  else if (paridad == QLatin1String("e")) l.paridad = QSerialPort::EvenParity;
  else if (paridad == QLatin1String("o")) l.paridad = QSerialPort::OddParity;
  else if (paridad == QLatin1String("m")) l.paridad = QSerialPort::MarkParity;
  else if (paridad == QLatin1String("s")) l.paridad = QSerialPort::SpaceParity;
  else ValorInvalido();
  const QString datos = p[2].trimmed();
  if (datos == QLatin1String("5")) l.datos = QSerialPort::Data5;
  else if (datos == QLatin1String("6")) l.datos = QSerialPort::Data6;
  else if (datos == QLatin1String("7")) l.datos = QSerialPort::Data7;
  else if (datos == QLatin1String("8")) l.datos = QSerialPort::Data8;
  else ValorInvalido();  // 4 data bits: no serial driver here takes them
  const QString parada = p[3].trimmed();
  if (parada == QLatin1String("1")) l.parada = QSerialPort::OneStop;
  else if (parada == QLatin1String("2")) l.parada = QSerialPort::TwoStop;
  else ValorInvalido();  // 1.5 stop bits: not on this platform
  return l;
}

}  // namespace

QString RutaDispositivo(int puerto) {
  // The environment variable wins over the default name: port 3 looks up QX_COM3 and, when that is
  // unset or blank, becomes /dev/ttyS2, since the devices count from 0.
  const QByteArray variable = "QX_COM" + QByteArray::number(puerto);
  const QString ruta = qEnvironmentVariable(variable.constData()).trimmed();
  if (!ruta.isEmpty()) return ruta;
  return QStringLiteral("/dev/ttyS") + QString::number(puerto - 1);
}

PuertoSerie::PuertoSerie() = default;
PuertoSerie::~PuertoSerie() {
  // The polling timer goes before the port whose lines it reads.
  lineasQt_.reset();
  if (PortOpen()) puertoQt_->close();
}

void PuertoSerie::SetSettings(const QString& settings) {
  // Parsed only for its check: a bad text raises 380 here, before the settings in force are
  // replaced.
  LeeSettings(settings);
  settings_ = settings;
  if (PortOpen()) Aplica();
}

void PuertoSerie::SetHandshaking(int handshaking) {
  if (handshaking < 0 || handshaking > 3) ValorInvalido();
  handshaking_ = handshaking;
  if (PortOpen()) Aplica();
}

// Needs puertoQt_ to exist but not to be open: QSerialPort keeps values set beforehand and applies
// them when it opens.
void PuertoSerie::Aplica() {
  const Linea l = LeeSettings(settings_);
  puertoQt_->setBaudRate(l.velocidad);
  puertoQt_->setParity(l.paridad);
  puertoQt_->setDataBits(l.datos);
  puertoQt_->setStopBits(l.parada);
  // Values 2 and 3 both end as hardware flow control.
  puertoQt_->setFlowControl(handshaking_ == 0   ? QSerialPort::NoFlowControl
                            : handshaking_ == 1 ? QSerialPort::SoftwareControl
                                                : QSerialPort::HardwareControl);
}

void PuertoSerie::Evento(int codigo) {
  // Stored before the callback, so that the code is already current while the handler runs.
  evento_ = codigo;
  if (OnComm) OnComm();
}

QString PuertoSerie::Input() {
  if (!PortOpen()) throw vb::VbError(8018, QStringLiteral("Operation valid only when the port is open"), kOrigen);
  // Does not wait for data: with a length of 10 and 4 bytes received, it returns those 4. A length
  // of 0 takes everything.
  const QByteArray b = inputLen_ > 0 ? puertoQt_->read(inputLen_) : puertoQt_->readAll();
  return vb::FromWindows1252(b);
}

int PuertoSerie::InBufferCount() const { return PortOpen() ? static_cast<int>(puertoQt_->bytesAvailable()) : 0; }

void PuertoSerie::SetInBufferCount(int n) {
  // Zero is the one value that acts; other counts, or a closed port, are ignored without an error.
  if (n == 0 && PortOpen()) {
    puertoQt_->readAll();
    puertoQt_->clear(QSerialPort::Input);
  }
}

void PuertoSerie::SetBreak(bool on) {
  if (!PortOpen()) throw vb::VbError(8018, QStringLiteral("Operation valid only when the port is open"), kOrigen);
  // A device that takes no break condition (a pseudo-terminal) is not refused for clearing it.
  if (!puertoQt_->setBreakEnabled(on) && on)
    throw vb::VbError(8015, QStringLiteral("Could not set comm state: ") + puertoQt_->errorString(), kOrigen);
}

void PuertoSerie::SetCommPort(int puerto) {
  if (puerto < 1 || puerto > 99) throw vb::VbError(8002, QStringLiteral("Invalid port number"), kOrigen);
  if (PortOpen()) throw vb::VbError(8005, QStringLiteral("Port already open"), kOrigen);
  puerto_ = puerto;
}

// The object outlives a close, so a non-null pointer alone does not mean an open port.
bool PuertoSerie::PortOpen() const { return puertoQt_ && puertoQt_->isOpen(); }

void PuertoSerie::SetPortOpen(bool abrir) {
  if (!abrir) {
    lineasQt_.reset();
    if (PortOpen()) puertoQt_->close();
    return;
  }
  if (PortOpen()) throw vb::VbError(8005, QStringLiteral("Port already open"), kOrigen);
  puertoQt_ = std::make_unique<QSerialPort>();
  puertoQt_->setPortName(RutaDispositivo(puerto_));
  Aplica();
  const bool recibe = rThreshold_ > 0;
  if (!puertoQt_->open(recibe ? QIODevice::ReadWrite : QIODevice::WriteOnly)) {
    // The reason is copied first because the reset destroys the object that holds it.
    const QString motivo = puertoQt_->errorString();
    const int numero = puertoQt_->error() == QSerialPort::PermissionError ? 8005 : 8002;
    puertoQt_.reset();
    throw vb::VbError(numero, QStringLiteral("Invalid port number (") + motivo + QLatin1Char(')'), kOrigen);
  }
  // Settings the device refuses once open (a rate it lacks) close it again.
  if (puertoQt_->error() != QSerialPort::NoError && puertoQt_->error() != QSerialPort::UnsupportedOperationError) {
    const QString motivo = puertoQt_->errorString();
    puertoQt_->close();
    puertoQt_.reset();
    throw vb::VbError(8002, QStringLiteral("Invalid port number (") + motivo + QLatin1Char(')'), kOrigen);
  }
  if (!recibe) return;
  // Connected after the opening has succeeded, so a failure to open reaches the caller as an
  // exception and not also as an event.
  QObject::connect(puertoQt_.get(), &QSerialPort::readyRead, puertoQt_.get(), [this] { Evento(2); });
  QObject::connect(puertoQt_.get(), &QSerialPort::errorOccurred, puertoQt_.get(), [this](QSerialPort::SerialPortError e) {
    if (e != QSerialPort::NoError && e != QSerialPort::TimeoutError && e != QSerialPort::UnsupportedOperationError)
      Evento(0);
  });
  // The modem lines, where the device reports them (a pseudo-terminal does not): a change of
  // CTS, DSR, CD or ring is an event of its own.
  lineas_ = static_cast<int>(puertoQt_->pinoutSignals());
  lineasQt_ = std::make_unique<QTimer>();
  lineasQt_->setInterval(100);
  QObject::connect(lineasQt_.get(), &QTimer::timeout, puertoQt_.get(), [this] {
    if (!PortOpen()) return;
    const int ahora = static_cast<int>(puertoQt_->pinoutSignals());
    // The XOR leaves the bits that differ, in either direction: CTS falling while DSR rises raises
    // event 3, then event 4.
    const int cambio = ahora ^ lineas_;
    // Updated before the events, so a poll that runs while a handler is still busy does not report
    // the same change again.
    lineas_ = ahora;
    if (cambio & QSerialPort::ClearToSendSignal) Evento(3);
    if (cambio & QSerialPort::DataSetReadySignal) Evento(4);
    if (cambio & QSerialPort::DataCarrierDetectSignal) Evento(5);
    if (cambio & QSerialPort::RingIndicatorSignal) Evento(6);
  });
  lineasQt_->start();
}

void PuertoSerie::Output(const QByteArray& bytes) {
  if (!PortOpen()) throw vb::VbError(8018, QStringLiteral("Operation valid only when the port is open"), kOrigen);
  qint64 enviados = 0;
  // A write may accept only part of the bytes; the next pass continues after those taken.
  while (enviados < bytes.size()) {
    const qint64 n = puertoQt_->write(bytes.constData() + enviados, bytes.size() - enviados);
    if (n < 0) throw vb::VbError(8020, QStringLiteral("Error writing to the port: ") + puertoQt_->errorString(), kOrigen);
    enviados += n;
  }
  while (puertoQt_->bytesToWrite() > 0) {
    // Blocks until the buffer is drained. The limit applies to each wait, not to the whole
    // transmission, so a long output may take longer than limite_ as long as it advances.
    if (!puertoQt_->waitForBytesWritten(limite_))
      throw vb::VbError(8020, QStringLiteral("Error writing to the port: ") + puertoQt_->errorString(), kOrigen);
  }
}

void PuertoSerie::Output(const QString& texto) { Output(vb::ToWindows1252(texto)); }

}  // namespace serial
