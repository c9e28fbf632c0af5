#pragma once
// A workstation whose save holds its commit: once the save's script ran, it leaves a file (so
// that the other workstation of a case knows the transaction is open) and waits `ms` before the
// commit. The save's own services run on; only the point before the commit waits.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

#include "voucher/form/servicios/ServiciosGrabacion.h"

namespace qxtest {

class RetieneCommit : public voucher::ServiciosGrabacion {
 public:
  RetieneCommit(QString archivo, int ms)
      : archivo_(std::move(archivo)), ms_(ms), antes_(voucher::ServiciosGrabacion::Instalar(this)) {}
  ~RetieneCommit() override { voucher::ServiciosGrabacion::Instalar(antes_); }
  RetieneCommit(const RetieneCommit&) = delete;
  RetieneCommit& operator=(const RetieneCommit&) = delete;
  void Punto(const QString& nombre, QStringList&) override {
    if (ms_ <= 0 || nombre != QLatin1String("antes del commit")) return;
    QFile(archivo_).open(QIODevice::WriteOnly);
    QThread::msleep(static_cast<unsigned long>(ms_));
  }

 private:
  QString archivo_;
  int ms_;
  voucher::ServiciosGrabacion* antes_;
};

}  // namespace qxtest
