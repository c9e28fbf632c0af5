#pragma once
// frmReconectar: the window shown while the connection to the server is re-opened. It is shown
// without blocking; the attempt loop of DB_Dll (MuestraReconexion) drives it between its
// attempts and reads the two flags the operator's buttons set:
//   "Reintentar" (CmdReintentar, enabled during the last attempt of a cycle) sets Reintentar:
//   a new cycle of attempts starts;
//   "Cerrar Sistema" (cmdCancelar) sets Cancelar: the attempts stop and the program ends.
#include <QDialog>

#include "data/VentanaReconexion.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace data {

class frmReconectar : public QDialog, public VentanaReconexion {
  Q_OBJECT

 public:
  explicit frmReconectar(QWidget* parent = nullptr);
  ~frmReconectar() override;

  QLabel* lblMensaje = nullptr;
  QProgressBar* prgIntentos = nullptr;
  QPushButton* CmdReintentar = nullptr;
  QPushButton* cmdCancelar = nullptr;

  // The operator gave up / asked for a new cycle of attempts.
  bool Cancelar = false;
  bool Reintentar = false;

  // Events.
  void Form_Load();
  void CmdReintentar_Click();
  void cmdCancelar_Click();
  void Form_Unload();

  // VentanaReconexion
  bool PidioCancelar() const override { return Cancelar; }
  bool PidioReintentar() const override { return Reintentar; }
  void LimpiarPedidos() override;
  void PonerMensaje(const QString& texto) override;
  void PonerProgreso(int valor) override;
  void HabilitarReintentar(bool habilitado) override;
  void Refrescar() override;
  void MostrarSinEsperar() override;
  void Descargar() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
};

// Registers frmReconectar as the reconnect window of the database layer (ServiciosDatos).
void RegistraVentanaReconexion();

}  // namespace data
