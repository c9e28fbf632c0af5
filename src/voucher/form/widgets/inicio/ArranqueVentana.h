#pragma once
// The start-up of the sales voucher window: the phases the load step (FrmMvVentas::Form_Load)
// runs once, before the first voucher. The status text of each phase, the database structure
// check and the sales parameters of the configuration snapshot, the voucher-type list and the
// types the start parameter fixes, the start-parameter routine and the modes it starts (orders
// and receptions opened for editing, a delivery note from an order, the electronic-invoice
// mode, the automatic voucher), the vouchers the caller names (its stored voucher, the
// automatic supplier debits, the applied voucher, the trip, the financial-discount credit
// note), the point-of-sale server, the session's status bar, an unsaved load recovered and the
// final caption.
//
// The window owns one, made on first use; what it fills are the window's controls and its
// start-up state (Inicio). Its definitions lie in the start-up files that name them
// (inicio/FrmMvVentas_Inicio.cpp, _Parametros.cpp, _Modos.cpp, _FacturaElectronica.cpp,
// _ModificacionPedidos.cpp, _AutoCptes.cpp, _CpteLlamador.cpp, _TPV.cpp).
#include <QString>

namespace ado {
class Recordset;
}

namespace voucher {

class FrmMvVentas;

class ArranqueVentana {
 public:
  explicit ArranqueVentana(FrmMvVentas& ventana);

  // ---- the load step's helpers (_Inicio.cpp)
  // Shows a status text in LblMsj and the caption, and lets pending events run once.
  void MuestraEstadoCarga(const QString& Texto);
  // The final caption by start mode.
  void TituloSegunModo();
  // The session's status bar under the window, its panels at their shares of its width.
  void CompletaBarraEstado();
  // "Verificando borradores de carga...": an unsaved load of the workstation offered again.
  void RecuperaBorrador();

  // The cash box the caller's parameter string named (_InicioUsuario.cpp), after the user's
  // own: the box the workstation works with (sales, status bar, closes) when the user may use it
  // (his own box, or a box of the business unit or of none, as the box chooser offers them). A
  // box of another business unit is told and the program ends (false).
  bool CajaDeLaLlamada();

  // ---- the configuration snapshot's phases (_Parametros.cpp)
  bool VerificaEstructuraDatos();  // "Verificando estructura de datos..."; false: the program ends
  void ParametrosVentas();         // "Cargando parametros de ventas...", up to the start modes

  // ---- the voucher-type list and the start modes (_Modos.cpp, _FacturaElectronica.cpp,
  // _ModificacionPedidos.cpp)
  void ArmaComprobantes();          // "Armando comprobantes disponibles..."
  void TiposFijadosPorParametro();  // the voucher types the start parameter fixes
  // The start-parameter routine (five checks) and the modes it starts.
  void VerificarParametroAdicional();
  void ModificacionRecepcionInicio();  // the equipment-reception modification
  void ModificacionPedidosInicio(bool ConClave);
  void RemitoDesdePedidoInicio();
  void ModoFacturaElectronicaInicio();
  void AgregaTiposElectronicos();
  // The automatic voucher of the start parameter ("AUTOCptes|type|account[@branch]|date|
  // concept|switch"): the header from the items, the other-concept lines from the account's
  // standing charges, and the save at once when the switch asks for it; a type the list does
  // not hold builds and saves nothing (_AutoCptes.cpp).
  void AutoCptesInicio();

  // ---- the vouchers the caller names at start (_CpteLlamador.cpp): the caller's stored
  // voucher as the first one on screen, the applied voucher CPTE_AP, the trip id @VIAJE and the
  // financial-discount credit note; and the automatic supplier-debit run, one saved debit note
  // per listed credit note (false: the load step ends).
  void CpteLlamadorInicio();
  bool DebitosProveedoresInicio();
  void CpteAplicadoInicio();
  void ViajeInicio();
  void DescuentoFinancieroInicio();

  // ---- the point-of-sale server step (_TPV.cpp)
  void ServidorTPVInicio();

 private:
  // One row of standing charges into the last other-concept row.
  void LineaAutoCpte(ado::Recordset& Rs, const QString& Fecha);
  // The point-of-sale number of the station, and the server connection (ModGlobal.ConexionTPV).
  void VerificaTPVenta();

  FrmMvVentas& w;
};

}  // namespace voucher
