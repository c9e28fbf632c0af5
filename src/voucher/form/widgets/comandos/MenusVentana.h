#pragma once
// The menu bar of the sales voucher window: the three menus "Operaciones", "Consultas" and
// "Pendientes", their items (each QAction named as the window names it, objectName included, so
// that the operator's way to an item is its name or text in the bar), and the commands of the
// items that belong to the bar itself: the save and close, the quick type switch, the cash
// register's commands, the sibling programs, the customer queries and the pending-voucher loads.
// The items whose commands belong to other parts of the window (the bulk loads, the scale, the
// article queries, the column widths) call the window's handlers.
//
// The window owns one, made while the window puts its controls together; the actions are owned
// by the bar (a child of the window), this part keeps only their addresses.
#include <QString>
#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace voucher {

class FrmMvVentas;

class MenusVentana {
 public:
  // Builds the bar and its items on the window.
  explicit MenusVentana(FrmMvVentas& ventana);
  // Every item wired to its command.
  void Conecta();

  // The bar, for the window's layout.
  QMenuBar* Barra() const { return BarraMenu; }
  // The "Operaciones" menu enabled or not (the window's lock).
  void HabilitaOperaciones(bool habilitar);
  // The items that insert lines in bulk (text file, filters, draft, scale, last prices).
  void HabilitaInsercionMasiva(bool habilitar);
  // "Entregas" of the pending menu shown (the transport delivery-note mode) or hidden.
  void MuestraEntregas(bool visible);
  // The pending menu's loads disabled (the spare-parts and maintenance shipments).
  void DeshabilitaPendientes();
  // "Abrir Cajon" enabled by the user's right.
  void HabilitaAbrirCajon(bool habilitar);

  // ---- the items' commands
  void mnuGrabar_Click();
  void MnuComprobante1_Click(int Index);
  void mnu_CbzaCtaCte_Click();
  void MnuEgresosCaja_Click();
  void MnuTransParciales_Click();
  void MnuComprobante6_Click();
  void MnuRelacionadosVenta_Click();
  void MnuDatosZona_Click();
  void Mnu_mododetrabajo_Click();
  void Mnu_CambiarUnidadNegocio_Click();
  void Mnu_CambiarUsuarios_Click();
  void mnuFhOperativa_Click();
  void mnuCierreZ_Click();
  void MnuSalir_Click();
  void MnuBuscarClientes_Click();
  void MnuClienteAfip_Click();
  void MnuDetalleDeuda_Click();
  void MnuFichaStock_Click();
  void Mnu_UltimosEmitidos_Click();
  void Mnu_VerificarNumeracioneFC_Click();
  void MnuOrdenesdeTrabajo_Click();
  void MnuOperRemitosPendientes_Click();
  void MnuOperRemitosPendientesContado_Click();
  void MnuNotasdePedido_Click();
  void MnuPresupuestos_Click();
  void MnuBonos_Click();
  void MnuMutuales_Click();
  void MnuProforma_Click();
  void MnuDuplicarFactura_Click();
  void mnuFacturasTr_Click();

 private:
  // The type selection of the quick switch (FrmMvVentas_CambioTipo.cpp).
  void SeleccionaTipoRapido(const QString& destino);
  // The code search's unconfirmed code into the header field that last had the focus, and the
  // search hidden; nothing when it is not visible.
  void OcultaBusquedaCodigo();
  // Presses button `Indice` of the loading toolbar as a click would, hiding the code search first
  // when asked.
  void PulsaCargaCpte(int Indice, bool OcultaBusqueda);
  // The parameter text of the collections program (_MenuProgramas.cpp).
  QString ParametrosCobranza();

  FrmMvVentas& w;

  QMenuBar* BarraMenu = nullptr;
  QMenu* MnuOperaciones = nullptr;
  QAction* mnuGrabar = nullptr;
  QAction* MnuSep0 = nullptr;
  std::array<QAction*, 3> MnuComprobante1{};
  QAction* MnuSep1 = nullptr;
  QAction* mnu_CbzaCtaCte = nullptr;
  QAction* MnuEgresosCaja = nullptr;
  QAction* MnuTransParciales = nullptr;
  QAction* MnuComprobante6 = nullptr;
  QAction* mnusep5 = nullptr;
  QAction* MnuImportar2 = nullptr;
  QAction* MnuImportar = nullptr;
  QAction* MnuInsertar = nullptr;
  QAction* MnuInsertarBorrador = nullptr;
  QAction* Mnu_LeerBalanza = nullptr;
  QAction* Mnu_ConfigBalanza = nullptr;
  QAction* MnuRelacionadosVenta = nullptr;
  QAction* MnuQR = nullptr;
  QAction* mnuGrabarAnchocol = nullptr;
  QAction* MnuDatosZona = nullptr;
  QAction* Mnu_mododetrabajo = nullptr;
  QAction* Mnu_CambiarUnidadNegocio = nullptr;
  QAction* Mnu_CambiarUsuarios = nullptr;
  QAction* mnuFhOperativa = nullptr;
  QAction* mnuCierreZ = nullptr;
  QAction* mnusep = nullptr;
  QAction* MnuSalir = nullptr;
  QMenu* MnuConsultas = nullptr;
  QAction* MnuBuscarClientes = nullptr;
  QAction* MnuClienteAfip = nullptr;
  QAction* MnuSep2 = nullptr;
  QAction* MnuDetalleDeuda = nullptr;
  QAction* MnuUltimosPrecios = nullptr;
  QAction* MnuFichaStock = nullptr;
  QAction* mnumaestroart = nullptr;
  QAction* MnuSep100 = nullptr;
  QAction* Mnu_UltimosEmitidos = nullptr;
  QAction* Mnu_VerificarNumeracioneFC = nullptr;
  QAction* sep = nullptr;
  QAction* mnuFiltros = nullptr;
  QMenu* MnuPendientes = nullptr;
  QAction* MnuOrdenesdeTrabajo = nullptr;
  QAction* MnuOperRemitosPendientes = nullptr;
  QAction* MnuOperRemitosPendientesContado = nullptr;
  QAction* MnuNotasdePedido = nullptr;
  QAction* MnuPresupuestos = nullptr;
  QAction* MnuBonos = nullptr;
  QAction* MnuMutuales = nullptr;
  QAction* MnuProforma = nullptr;
  QAction* MnuDuplicarFactura = nullptr;
  QAction* mnuFacturasTr = nullptr;
};

}  // namespace voucher
