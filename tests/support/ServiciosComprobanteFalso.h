#pragma once
// Fakes of what the voucher window asks of later subsystems: a service status that answers as told
// and counts its checks (voucher/form/servicios/ServiciosComprobante.h), and an autosave that records its
// archives (voucher/form/servicios/ServiciosAutoguardado.h). RegistraServiciosFalsos puts them in place; the
// workstation's reset (qxtest::Puesto) takes them away, as does the autosave's end.
#include <QString>
#include <QStringList>
#include <memory>

#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/servicios/ServiciosComprobante.h"

namespace qxtest {

class ARCAFalso : public voucher::EstadoARCA {
 public:
  bool IniciaVerificacionARCA(voucher::EstadoARCAInfo& estado, int, const QString&, int maxSegundos, bool forzar) override {
    ++verificaciones;
    ultimoMaximo = maxSegundos;
    ultimoForzar = forzar;
    estado.Operativo = ok;
    estado.Codigo = ok ? 1 : 2;
    estado.Mensaje = QStringLiteral("detalle de prueba");
    return ok;
  }
  QString TextoEstadoARCA(const voucher::EstadoARCAInfo& estado) override {
    return estado.Operativo ? QStringLiteral("ARCA OK") : QStringLiteral("ARCA con problemas");
  }
  QString DetalleEstadoARCA(const voucher::EstadoARCAInfo& estado) override { return estado.Mensaje; }
  void VerificaNumeracionFE(const QString& tipo) override { numeraciones << tipo; }

  bool ok = true;
  int verificaciones = 0, ultimoMaximo = -1, ultimoForzar = -1;
  QStringList numeraciones;
};

class AutosaveFalso : public voucher::ServiciosAutoguardado {
 public:
  ~AutosaveFalso() override {
    if (&voucher::ServiciosAutoguardado::Actual() == this) voucher::ServiciosAutoguardado::Instalar(nullptr);
  }
  bool HayAutosave() override { return hay; }
  void ArchivaAutosave(const QString& motivo) override { archivados << motivo; }
  bool hay = false;
  QStringList archivados;
};

struct ServiciosFalsos {
  std::shared_ptr<ARCAFalso> arca = std::make_shared<ARCAFalso>();
  std::shared_ptr<AutosaveFalso> autosave = std::make_shared<AutosaveFalso>();
};

inline ServiciosFalsos RegistraServiciosFalsos() {
  ServiciosFalsos f;
  auto& s = voucher::ServiciosComprobante::Actual();
  s.arca = f.arca;
  voucher::ServiciosAutoguardado::Instalar(f.autosave.get());
  return f;
}

}  // namespace qxtest
