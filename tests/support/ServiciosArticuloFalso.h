#pragma once
// A fake of what the article cells ask of later parts (voucher/form/servicios/ServiciosArticulo.h): the
// quick article creation and the size matrix answer as a test sets them and record their
// calls; what a test does not set answers as the built-in one. Install it with
// UsarServiciosArticulo (the workstation's reset takes it away too).
#include <QString>
#include <QStringList>
#include <map>

#include "platform/vb/Strings.h"
#include "voucher/form/servicios/ServiciosArticulo.h"

namespace qxtest {

class ServiciosArticuloFalso : public voucher::ServiciosArticulo {
 public:
  voucher::ResultadoAltaArticulo FrmArtAlta(const QString& codigo, const QString& lista) override {
    altas << codigo + QStringLiteral("|") + lista;
    return alta;
  }
  voucher::ResultadoTalles FrmSexoTalleColor(double cantidad, const QString& articulo, const QString&) override {
    matrices << articulo + QStringLiteral("|") + QString::number(cantidad);
    return talles;
  }
  // The article's details window (frmDatosImagen): the articles it was given.
  void CargarArticuloPanel(voucher::VentanaComprobante&, const QString& articulo, bool recalculando) override {
    detalles << vb::Trim(articulo) + (recalculando ? QStringLiteral("|recalculando") : QString());
  }

  voucher::ResultadoAltaArticulo alta;
  voucher::ResultadoTalles talles;
  QStringList altas, matrices, detalles;
};

// Puts a fake in use for the scope of the object.
class UsarServiciosArticulo {
 public:
  explicit UsarServiciosArticulo(voucher::ServiciosArticulo* s) : antes_(voucher::ServiciosArticulo::Instalar(s)) {}
  ~UsarServiciosArticulo() { voucher::ServiciosArticulo::Instalar(antes_); }
  UsarServiciosArticulo(const UsarServiciosArticulo&) = delete;
  UsarServiciosArticulo& operator=(const UsarServiciosArticulo&) = delete;

 private:
  voucher::ServiciosArticulo* antes_;
};

}  // namespace qxtest
