#pragma once
// The voucher window's answers to what a load of voucher/load asks (PreguntasCarga): the
// operator's questions through the operator port, the open-file dialog kept by the window (it
// opens where the operator left it), the type box, the header fields, the QR window FrmImportar,
// the article editor a line is entered through, the load filter, family and task dialogs, an
// order of a client firm loaded again, a loaded line's totals and the wait cursor. The window
// makes one for each load (FrmMvVentas::PreguntasDeCarga); a part of the window, it reaches the
// window's controls as the window's own routines do.
#include "voucher/load/PreguntasCarga.h"

namespace voucher {

class FrmMvVentas;

class PreguntasCargaVentana : public PreguntasCarga {
 public:
  explicit PreguntasCargaVentana(FrmMvVentas& w) : w_(w) {}

  QString ArchivoAAbrir(const QString& filtro, const QString& titulo) override;
  QString TipoComprobante() override;
  QString TextoCampo(const QString& dataField) override;
  void PoneCampo(const QString& dataField, const QString& texto) override;
  bool TextoQR(QString& texto) override;
  // The code typed into the article editor on row `fila` and Enter pressed; then, when it was
  // accepted and `cantidad` is not null, the quantity likewise (FrmMvVentas_ImportaTexto.cpp).
  bool IngresaArticulo(int fila, const QString& codigo, const QString& cantidad) override;
  void IngresaCantidadArticulo(int fila, const QString& cantidad) override;
  // The load filter dialog and the code check of each line (FrmMvVentas_CargaFiltros.cpp).
  void PideFiltrosCarga(FiltrosCarga& filtros) override;
  bool ValidaCodigoArticulo(int fila, const QString& codigo) override;
  // The family dialog of the reposition and an article's quantity with its row in the
  // reposition information grid (FrmMvVentas_Reposicion.cpp).
  bool FamiliasReposicion(CorridaReposicion& corrida) override;
  vb::Currency CantidadAReponer(const CorridaReposicion& corrida, const QString& articulo) override;
  // The task picker FrmTareasOT and the work order's tasks to invoice (FrmMvVentas_TareasOT.cpp).
  QString EligeTareasOT(ado::Recordset& tareas) override;
  QString TareasAFacturar(const QString& tc, const QString& idComprobante) override;
  // A client firm's order loaded again and its runs (FrmMvVentas_FacturacionPedidos.cpp).
  QString TipoOrigenMostrado() override;
  void CargaPedidoFirma(const QString& tipo, const QString& clave, const QString& destino) override;
  void AnalizaPedidosFirma(FirmaPedidos firma, const QString& cpteForzado) override;
  // The review of the loaded lines' prices against the earlier voucher (FrmMvVentas_CargaCompletar.cpp).
  void RevisaCambiosDePrecios() override;
  void GrabaComprobante() override;
  void SeleccionaTipo(const QString& tc, bool bloquea) override;
  void LimpiaTotal() override;
  void InicializaComprobante() override;
  void DescartaEditorArticulo() override;
  void MuestraSolapa(int solapa) override;
  // The other-concept row's amount typed into its editor (FrmMvVentas_CargaCierreNCPE.cpp).
  void IngresaImporteConcepto(const QString& importe) override;
  void RefrescaTotal() override;
  // A loaded article row worked out again on its code column (FrmMvVentas_CargaCopiaPedido.cpp).
  void TotalizaLinea(int fila) override;
  void IniciaGrillas() override;
  void TotalizaComprobante() override;
  void CursorEspera(bool espera) override;
  void MuestraSaldo(const QString& saldo) override;

  // A transport delivery note's stock rows copied into the grids laid out again
  // (FrmMvVentas_CargaAceptacion.cpp).
  void CopiaRemitoTransporte(CargaPendiente& carga) override;
  void PoneTipoOrigen(const QString& tc) override;
  void FijaReparto(bool muestra) override;
  void DetalleAplicacion() override;
  void OfreceReparto() override;
  void PoneReparto(int reparto) override;
  void CopiaEncabezado(ado::Recordset& origen) override;
  void MonedaLocal() override;
  void AsignaNumero() override;
  void PoneExenciones(bool articulos, bool servicios, bool otros) override;
  void HabilitaDetalle() override;
  clsTotales* Totales() override;
  CalculoLinea* Calculo() override;
  void TotalizaDetalle(int clase, const QString& lista) override;

  ClsCmnCptes* Comunes() override;
  void IniciaGrillasConTotales() override;
  void IngresaCampo(const QString& dataField, const QString& texto) override;
  void ValidaCampo(const QString& dataField) override;
  void HabilitaGrabar() override;
  void BloqueaInsercionMasiva() override;
  void EligeTipo(const QString& tc) override;
  void HabilitaTareas(bool habilitar) override;
  void EligeMonedaLocal() override;
  void BloqueaMoneda() override;
  QString ArchivoAAbrirEn(const QString& carpeta, const QString& filtro, const QString& titulo) override;
  void RestauraCargaGuardada(const QString& ruta) override;

 private:
  FrmMvVentas& w_;
};

}  // namespace voucher
