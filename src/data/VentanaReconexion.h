#pragma once
// The reconnect window as the database layer sees it (the window itself, frmReconectar, is in
// data/widgets). DB_Dll.MuestraReconexion makes one through the factory registered in
// ServiciosDatos, shows it without blocking and drives it between its connection attempts; the
// operator's two buttons set the flags read here.
#include <QString>
#include <functional>
#include <memory>

namespace data {

class VentanaReconexion {
 public:
  virtual ~VentanaReconexion();
  // frmReconectar.Cancelar ("Cerrar Sistema" pressed) and frmReconectar.Reintentar
  // ("Reintentar" pressed), and clearing both.
  virtual bool PidioCancelar() const = 0;
  virtual bool PidioReintentar() const = 0;
  virtual void LimpiarPedidos() = 0;
  virtual void PonerMensaje(const QString& texto) = 0;
  virtual void PonerProgreso(int valor) = 0;  // 0..100
  virtual void HabilitarReintentar(bool habilitado) = 0;
  virtual void Refrescar() = 0;
  // Shown without blocking the caller (modeless).
  virtual void MostrarSinEsperar() = 0;
  // Hidden and unloaded.
  virtual void Descargar() = 0;
};

// Makes a loaded window (its load step has run); released by the caller.
using FabricaVentanaReconexion = std::function<std::unique_ptr<VentanaReconexion>()>;

}  // namespace data
