#include "platform/serial/PuertoSerie.h"

#include <QSerialPort>
#include <QtGlobal>

#include "platform/vb/Codepage.h"
#include "platform/vb/Error.h"

namespace serial {

namespace {

const QString kOrigen = QStringLiteral("MSComm");

}  // namespace

QString RutaDispositivo(int puerto) {
  const QByteArray variable = "QX_COM" + QByteArray::number(puerto);
  const QString ruta = qEnvironmentVariable(variable.constData()).trimmed();
  if (!ruta.isEmpty()) return ruta;
  return QStringLiteral("/dev/ttyS") + QString::number(puerto - 1);
}

PuertoSerie::PuertoSerie() = default;
PuertoSerie::~PuertoSerie() {
  if (PortOpen()) puertoQt_->close();
}

void PuertoSerie::SetCommPort(int puerto) {
  if (puerto < 1 || puerto > 99) throw vb::VbError(8002, QStringLiteral("Invalid port number"), kOrigen);
  if (PortOpen()) throw vb::VbError(8005, QStringLiteral("Port already open"), kOrigen);
  puerto_ = puerto;
}

bool PuertoSerie::PortOpen() const { return puertoQt_ && puertoQt_->isOpen(); }

void PuertoSerie::SetPortOpen(bool abrir) {
  if (!abrir) {
    if (PortOpen()) puertoQt_->close();
    return;
  }
  if (PortOpen()) throw vb::VbError(8005, QStringLiteral("Port already open"), kOrigen);
  puertoQt_ = std::make_unique<QSerialPort>();
  puertoQt_->setPortName(RutaDispositivo(puerto_));
  puertoQt_->setBaudRate(QSerialPort::Baud9600);
  puertoQt_->setParity(QSerialPort::NoParity);
  puertoQt_->setDataBits(QSerialPort::Data8);
  puertoQt_->setStopBits(QSerialPort::OneStop);
  puertoQt_->setFlowControl(QSerialPort::NoFlowControl);
  if (!puertoQt_->open(QIODevice::WriteOnly)) {
    const QString motivo = puertoQt_->errorString();
    const int numero = puertoQt_->error() == QSerialPort::PermissionError ? 8005 : 8002;
    puertoQt_.reset();
    throw vb::VbError(numero, QStringLiteral("Invalid port number (") + motivo + QLatin1Char(')'), kOrigen);
  }
}

void PuertoSerie::Output(const QByteArray& bytes) {
  if (!PortOpen()) throw vb::VbError(8018, QStringLiteral("Operation valid only when the port is open"), kOrigen);
  qint64 enviados = 0;
  while (enviados < bytes.size()) {
    const qint64 n = puertoQt_->write(bytes.constData() + enviados, bytes.size() - enviados);
    if (n < 0) throw vb::VbError(8020, QStringLiteral("Error writing to the port: ") + puertoQt_->errorString(), kOrigen);
    enviados += n;
  }
  while (puertoQt_->bytesToWrite() > 0) {
    if (!puertoQt_->waitForBytesWritten(limite_))
      throw vb::VbError(8020, QStringLiteral("Error writing to the port: ") + puertoQt_->errorString(), kOrigen);
  }
}

void PuertoSerie::Output(const QString& texto) { Output(vb::ToWindows1252(texto)); }

}  // namespace serial
