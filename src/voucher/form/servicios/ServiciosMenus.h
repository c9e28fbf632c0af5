#pragma once
// What the voucher window's menus reach of parts of the program built apart: the cash-register
// windows (the station's work mode, the daily Z close, the cash outflow), the articles related by
// sale and the delivery-data dialog. The operating-date dialog is ServiciosInicio's and the balance detail
// ServiciosCabecera's. Each part installs its own at start-up; until then the built-in one
// answers as a workstation without them: nothing is shown and nothing changes.
#include <QString>

#include "platform/vb/Currency.h"

namespace voucher {



// The sibling programs the menus start (the installation's file names, in the program's folder).
inline const QString kProgramaCobranzas = QStringLiteral("QX_COBRANZAS");
// The deferred-reports program under its default name; the roads that start it read the
// installation setting EjecutableInformesDiferidos, whose default this is.
inline const QString kProgramaInformesDiferidos = QStringLiteral("QX_INFORMESDIFERIDOS");
inline const QString kProgramaTransferenciasCaja = QStringLiteral("QX_TRANSFERENCIASCAJA");

class ServiciosMenus {
 public:
  virtual ~ServiciosMenus();

  // frmModoTrabajo shown modal: it stores the station's work mode and its settings.
  virtual void ModoTrabajo();
  // frmCierreZVentas shown modal with its FhOperativa and IdCaja.
  virtual void CierreZVentas(const QString& FhOperativa, const QString& IdCaja);
  // FrmSalidaCaja shown modal with TC_DEFAULT, CUENTA_DEFAULT and Importe; it records the outflow
  // with its accounting entry.
  virtual void SalidaCaja(const QString& TC_DEFAULT, const QString& CUENTA_DEFAULT, const QString& Importe);
  // FrmArtRelacionadosVenta shown without waiting for the article jArt.
  virtual void ArticulosRelacionados(const QString& jArt);
  // FrmDatosReparto shown without waiting (built-in: the delivery dialog's, ServiciosReparto).
  virtual void DatosReparto();

  // The implementation in use (the built-in one until one is installed).
  static ServiciosMenus& Actual();
  // Installs `servicios` (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosMenus* Instalar(ServiciosMenus* servicios);
};

}  // namespace voucher
