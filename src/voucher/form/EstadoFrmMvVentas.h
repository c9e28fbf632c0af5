#pragma once
// The state of the sales voucher window FrmMvVentas, apart from its controls, in two parts:
//  - EstadoComprobante: what describes the voucher being entered; the per-voucher initialisation
//    puts it back to these values (Reset) before it reads the voucher's settings again;
//  - EstadoInicio: what the window's load step sets once (start modes, the configuration
//    snapshot, the user's rights), what its callers set and read (the public variables) and what
//    lives as long as the window.
// Every member starts neutral (false, 0, empty); the load step and the initialisation give them
// their values. Names are the window's own; the other names they go by are in docs/aliases.md.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <cstdint>

#include "platform/ado/Recordset.h"

#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"
#include "voucher/engine/PagoPropuesto.h"

namespace voucher {

struct EstadoComprobante {
  // ---- validation of fields and lines
  bool ErrorValidacion = false;      // the last check refused its value
  bool RecalculandoLineas = false;   // every field and line is being validated again by program
  bool CargaSilenciosa = false;      // lines are loaded in bulk: refusals mark the row, no box and no dialog
  bool CargandoLineas = false;       // a loader writes a line by program: the cell events stand still
                                     // (a bulk insertion sets both)
  bool CargandoBonos = false;        // the lines were built from received bonus books
  bool CancelarCarga = false;        // stop request of a bulk insertion
  bool ActualizandoGrilla = false;   // the article grid is re-validated and totalled by program
  bool RecorriendoGrilla = false;    // code walks the article grid row by row
  bool TotalAlFinal = false;         // the walk re-prices a row before its last: the voucher total
                                     // is shown once, after the last (each row's would total the grid)
  bool ValidandoCampo = false;       // busy guard of a confirmed field
  float HoraValidandoCampo = 0;      // seconds since midnight when ValidandoCampo was set
  bool SeleccionMultipleEnCurso = false;
  bool ComandoEnCurso = false;       // the button bar's command handler is running
  bool EnCargaBLKG = false;          // the bundle/kilo box's quantity is being validated (also: ConfirmandoBLKG)
  QString ClienteAnterior;           // the account as last accepted
  QString CuentaValidada;            // the header account when the last field validation began
  QString TCActual;                  // voucher type and key of the voucher being entered
  QString IdComprobanteActual;

  // ---- where the lines came from
  bool CargadoDesdeOrigen = false;   // other names: CargadoDesdePendientes, LineasDesdePendientes
  bool LineasDeOrigen = false;
  bool DesdeNotaPedido = false;
  bool EncabezadoBloqueado = false;
  bool EdicionLineasBloqueada = false;
  bool SoloVisualizacion = false;
  bool CodigosFijos = false;
  bool CantidadesFijas = false;
  // A prepared order is being invoiced: its lines carry the prepared quantities, which stay as
  // they are (other names: FacturandoNPPreparadas, CantidadesPreparadas).
  bool FacturandoNPPreparada = false;
  bool FacturacionEspecialEnCurso = false;
  bool ModificacionRemitoPorCarga = false;
  bool AnalizandoComprobante = false;
  bool CargandoPedido = false;
  bool PedidoModificable = false;
  QString CertificadoAvance;
  QString NumeroInicial;

  // ---- customer, credit and approval
  QString SaldoObtenido = QStringLiteral("No Obtenido");  // the balance as text; "No Obtenido": read it again
  vb::Currency SaldoCliente;
  vb::Currency LimiteCredito;
  bool CreditoBloqueado = false;
  bool CreditoExcedidoAvisado = false;
  bool CuentaExistente = false;
  bool EsCuentaProveedor = false;
  bool VentaContado = false;
  QString MotivosAutorizacion;       // pending approval motives ("02" credit, "03" price or discount)
  QString ClaveNCIngresada;
  QString ClaveNCAceptada;           // the credit-note password accepted for this voucher
  bool EsSolicitudCredito = false;
  int CuotasSolicitudCredito = 0;
  vb::Currency ImporteSolicitudCredito;
  std::array<double, 4> DescuentosCabecera{};
  vb::Variant ZonaCliente;
  QString ObservacionesViaje, FechaViaje, ChoferViaje;
  bool EnReparto = false;
  QString FechaGuardada, CuentaGuardada;
  bool BloqueadoPorMarkup = false;
  bool RenumeracionOfrecida = false;
  // VAT rate of the loaded source voucher's journal; a debit note to a supplier totals at it.
  double AlicIvaOrigen = 0;
  // Before-VAT amount of the advance-payment invoice chosen for the voucher, as text; empty when
  // none (the totals read it as 0).
  QString ImporteFCAnticipo;
  bool ModoAlta = false, ModoModificacion = false;

  // ---- voucher type, currency and totals
  // The variant of the chosen type, rebuilt by every FNTC (voucher/form/TipoComprobante.h).
  bool EsComprobanteElectronico = false;
  bool EsFacturaCreditoMiPyme = false;
  bool EsExportacionElectronica = false;
  bool EsFacturaContado = false;
  bool EsFacturaYRemito = false;
  bool EsRemitoTransporte = false;
  bool EsRemitoProformaContado = false;
  bool EsFacturaAnticipo = false;    // the chosen type ends in "FC-A"
  bool EsProformaInterna = false;    // the chosen type is "FP-C"
  QString MonedaCpte, MonedaAnterior;
  vb::Currency CotizacionCpte;
  // The currency the amounts of the last loaded source are expressed in, and that source's rate,
  // as its header copy brings them (a source of another currency loaded without conversion):
  // while the voucher stays in that currency it keeps the source's rate. Empty and 0 otherwise.
  QString MonedaOrigen;
  vb::Currency CotizacionOrigen;
  double TotalUnidades = 0;          // units of the counted article rows
  double CoeficienteEquivalencia = 0;
  QString CondIvaEmpresa;
  bool EsModoTrabajoTPV = false;     // point-of-sale work mode of this station

  // ---- settings read again for each voucher
  bool UsaServicios = false, UsaArticulos = false, UsaOtrosConceptos = false;  // tabs 0, 1 and 2
  bool RobaIvaProforma = false;
  bool PideOrdenDeCompraFC = false;
  bool AcotaLargoOCenFC = false;
  bool UsaTipoArtEnDescripcionDeArt = false;
  bool UsaPresentacionEnDescripcionDeArt = false;
  QString ClaveCancelarTPV;
  bool PedirClaveNC = false;
  bool UsaFacturaProformaSinRegistracion = false;
  bool ConsultaArticulosNoSelectiva = false;
  bool LimiteSinCheques = false;
  bool UsaCertificadoAvance = false;
  bool DescuentoPorArticulos = false;
  bool VentasModificaDescuento = false;
  bool DescuentoRecAuto = false;
  bool VentasModificaPrecio = false;
  bool PideDepositoEnCptes = false;
  bool ListaPreciosPorItem = false;
  bool NPReposicionFiltro = false;
  QString CuentaCtroDist;
  bool PideNroReparto = false;
  bool ConfirmaUDEquiv = false;

  // Back to the values above.
  void Reset();
};

struct EstadoInicio {
  // ---- start modes, from the start parameter
  bool EsSoloRemitos = false;
  bool EsSoloNotasPedido = false;
  bool EsSoloNotasPedidoCD = false;
  bool EsModificacionPedidos = false;
  bool EsModificacionRemitos = false;
  bool EsModificacionPresupuestos = false;
  bool EsModificacionFacturas = false;
  bool EsModificacionRecepcion = false;
  bool EsRemitoTransferencia = false;
  bool EsRemitosReparto = false;
  bool EsRemitoTR = false;
  bool EsEnvioRepuesto = false;
  bool EsEnvioMantenimiento = false;
  bool EsDevolucionProveedores = false;
  bool EsDebitosProveedores = false;
  bool EsEDebitosProveedores = false;
  bool EsComodato = false;
  bool EsDevolucionComodato = false;
  bool GrabaConOperador = false;         // the save runs with an operator
  bool ModoFacturaElectronica = false;   // electronic-invoice start mode
  // The window makes credit notes of received bonus books (set by the bonus-book loader, which
  // the save command runs again after each save in this mode).
  bool EsNCBonos = false;
  // System letter ("V" sales, "C" purchase side), motive table, account view.
  std::array<QString, 3> TablasCuenta;

  // ---- public variables of the window, for its callers
  bool pAceptar = false;
  bool pCancelar = false;
  bool pLlamadaInterna = false;
  bool AbiertoConComprobante = false;    // started for one voucher named by the caller
  QString gLineaDeComando;
  QString gUnegocioDestino;
  QString gIdForm;
  QString IdViajeParametro;

  // ---- the window's life
  bool PrimeraActivacion = false;
  bool GrabacionEnCurso = false;         // a save is running (set by the save command)
  bool DescargaHecha = false;            // the first unload saved the widths and control values
  int IndiceCampoActual = 0;             // header field that last got the focus
  int IndiceFamiliaReposicion = 0;       // family list position chosen last in the reposition
  QString UltimoPedidoCargado;
  QString UltimoArticuloImagen;
  QString SucursalActual;
  // The header's tab-order numbers of the keys "Sec_..." (voucher/form/OrdenTabulacion.h).
  std::array<std::int16_t, 24> NumerosTabulacion{};

  // ---- configuration snapshot of the load step
  QString UnegocioUsuario;
  bool HabilitaGrillaTPV = false;        // article lines may be changed after they are entered
  QString CodigoCigarrillo;
  int VigenciaPresupuestos = 0;
  bool MostrarStockEnConsultas = false;
  bool FacturacionPedidosMorvel = false;
  bool FacturacionPedidosKelto = false;
  bool NPSinAprobar = false;
  bool DescargaStockxReparto = false;
  bool MaestroArticuloCostoConIVA = false;
  bool RevalorizaRemitos = false;
  bool TransporteCombustibles = false;
  bool NoFacturaVencidos = false;
  bool AsignacionAutomaticaDeLoteING = false;
  bool FacturaNPPreparadas = false;
  vb::Variant FacturaNPPreparadasValidacion;
  bool LimiteCreditoSoloAviso = false;
  bool PideLugarEntrega = false;
  bool VendedorObligatorio = false;
  bool ListaObligatorio = false;
  bool PFValidaNumeroAlGrabar = false;
  bool SoloPedidosPreparados = false;
  bool RecargoTJTSinIVA = false;
  bool EntregadoMostrador = false;
  bool ConsultaPorCodigo = false;
  bool NoFacturaSinStock = false;
  std::array<vb::Variant, 5> StkNivel;   // elements 1 to 4
  QString MotivoStockDefault;
  vb::Currency TopeMPEfectivoCF, TopeMPElectronicoCF;
  double AlicIvaGeneral = 0;
  double AlicIvaRecargo = 0;
  bool StockSegunOrigen = false;
  bool TieneImpresoraFiscal = false;
  QString RutaImagenes;
  bool PreciosFinales = false;
  bool PreciosFinalesNeto = false;
  bool ModificaDescArt = false;
  bool MarkUpBase = false;
  bool ConfirmaPrecio = false;
  QString CodPidePrecio;
  QString UnegocioInicial;

  // ---- the logged user's rights
  bool PuedeModificarLista = false;
  QString VendedorUsuario;
  bool PuedeModificarPrecio = false;
  bool PuedeCantidadNegativa = false;
  bool PuedeAplicarDescuentos = false;
  bool PuedeAplicarRecargos = false;
  // The sale-condition right of the header field IDCOND_CPRA_VTA; the rights check of the
  // header narrows it (neutral: allowed).
  bool PuedeModificarCondicionVenta = true;
  QString ListaPorGrupo;                 // the price list of the business unit's group (other name: ListaGrupoUnegocio)

  // ---- start-up: what the load step keeps for its later phases and for the rest of the run
  // (The automatic-voucher run and the operating date are the session's: ModGlobal::Estado().pAUTOCptes,
  // .FechaOperativaActual.)
  // The save invoices automatically (set before the additional-parameter step, which may clear it).
  bool FacturacionAutomatica = false;
  bool PEsModificacionCpte = false;
  bool CancelNDAuto = false;
  bool EsDebitoProveedorAutomatico = false;
  QString TablaCpte;                     // the voucher table, "V_MV_CPTE"
  QString LineaComandoProceso;           // the process's own parameter text, read first of all
  QString TipoCpteForzado;               // the caller's type override: "FP", "TKFC" or empty
  QString TCLlamada, SucursalLlamada, NumeroLlamada, LetraLlamada, ClienteLlamada;  // @TC ... @Cliente
  bool EsDescuentoFinanciero = false;    // @EsDescuentoFinanciero = "1"
  vb::Currency ImporteAplicarNCDF;       // @ImporteAplicarNCDF
  bool FacRMConsDefault = false, FacRMConsOpcional = false, FacOTConsOpcional = false, FacPRConsOpcional = false;
  std::int16_t LimiteMemFac = 0;
  QString IdViaje;
  QString PuntoVentaElectronico;         // the electronic point of sale, four digits
  QString PuntoVentaCpte;                // the point of sale the type rules put in SUCURSAL
  int LenDescripcion = 0;                // the description length (100 when missing or 0)
  ado::Recordset RsCpte;                 // the first row of TablaCpte, opened by the start modes
  ado::Recordset RsCabeceraCpte;         // the stored header the voucher key's letter found

  // ---- the window's run
  QString PuntoVentaElegido;  // the point of sale chosen last; kept for the run
  QString PuntoVentaFE;       // the electronic point of sale the numbering found
  // The failure of an automatic voucher, written to the program's error log and kept for the
  // caller (empty while none).
  QString ErrorAutoCpte;
  // The automatic supplier-debit run's list not yet done (the note being processed: TcCpteActual,
  // IdCpteActual); empty with the run on, the save of the last note closes the window.
  QString DebitosPendientes;
  // The work orders' estimated start range and a fixed description of their lines: set by a
  // caller before the loader runs (the program sets none).
  QString OtFhIDesde, OtFhIHasta, ConceptoFijo;
  // The window invoices the work orders of an automatic run (with AutoFacturaAdicionales of the
  // header state, its rows carry references instead of bonus numbers).
  bool AutoFacturaAgregaOT = false;
  // The automatic voucher being built holds pending additionals: no additional-data dialog.
  bool SonAdicionales = false;

  void Reset();
};


// The state of the header's checks (the discount limits, the customer's values, the memories of
// the last accepted deposit and list); the per-voucher initialisation resets it.
struct EstadoCabecera {
  vb::Currency DescuentoMaximo, DescuentoMaximoProforma, DescuentoMaximoVendedor, DescuentoMaximoCondicion;
  double DescuentoCliente = 0;
  QString ListaAnterior, ListaAplicada, CuentaPrincipal, LugarEntrega;
  QString UnegocioDeposito, SucursalIngresada;
  bool CpteCargado = false;
  bool AutoFacturaAdicionales = false;
  bool AnalizandoPresentaciones = false;
  qint64 TickValidandoCampo = 0;  // monotonic clock (ms) when ValidandoCampo was set
  std::array<QString, 2> CancelNDAuto;
  // The voucher key and date (FrmMvVentas_ValidacionFechaNumero.cpp): the voucher goes to the
  // fiscal controller, the station has one, the operation the key names (new, change,
  // deletion), the stored voucher may only be viewed, the last accepted letter and date, the
  // delivery of the voucher and the one handed to the reload of a stored voucher.
  bool DestinoFiscal = false, HayFiscal = false;
  bool EsAlta = false, EsModificacion = false, EsBaja = false, CpteSoloLectura = false;
  QString UltimaLetraValidada, UltimaFechaValidada;
  std::int16_t IdReparto = 0, IdRepartoRM = 0;
  // A stored voucher reloaded for a correction: the source its header names ("type|key"). Its
  // applications stand as stored; the save writes none again for that source.
  QString OrigenAlmacenado;
  // The version of the stored voucher reloaded for a correction (voucher/save/VersionAlmacenada.h),
  // which its save replaces only when it is still the stored one.
  QString VersionAlmacenada;
  // The version of each stored voucher a load read into this one ("TC|key", its type trimmed in
  // capitals), read before its rows: the save takes from a source only as it was loaded.
  QMap<QString, QString> VersionesCargadas;
  // The payment its own receipt recorded, which its totals dialog opens with.
  PagosPropuestos PagosAlmacenados;
  void Reset() { *this = EstadoCabecera(); }
};

// The values of the voucher that the header row and its follow-up sentences read and that no
// other part of the window keeps: the delivery data the save command copies from the
// delivery-data dialog, the answer about a partly invoiced order and the modes of the save's
// callers (the currency of the save is Grabacion.MonedaCodigo). Other names in docs/aliases.md.
struct EstadoEntregaGrabacion {
  QString ChoferEntrega;              // driver code of the delivery-data dialog
  QString FechaEntrega;               // estimated delivery date, as typed
  bool RemitoEnReparto = false;       // the voucher takes over a delivery note already in a delivery
  QString IdFCAnticipoAplicada;       // advance invoice applied to the voucher (no step fills it)
  QString AdicionalesPeriodo;         // period of the additional charges an automatic voucher invoices
                                      // (set from outside the window)
  bool QuedanPendientesEnOrigen = false;  // the voucher takes over its source order only in part (set by
                                          // the line pass before the save)
  bool FinalizaPedidoOrigen = false;      // that order is finalised all the same
  bool GrabandoComplementario = false;    // the paired voucher of a combined type is being saved
  bool GrabacionPorPedido = false;        // the customer-specific order invoicing is saving
  // Sentences a load leaves for the save's script, so that they are written only with the
  // voucher (the current rate of a converted source); the copy of the next source replaces them.
  QStringList SentenciasCarga;
  // The source's text for the advance invoice applied to the voucher (the observation row).
  QString ReferenciaAnticipo;
  // The voucher is a credit note whose lines are received bonus vouchers (set by the bonus-book
  // loader): the save stamps the bonus details with it.
  bool BonosCargados = false;
  // The complement of the applied voucher, kept when a transport delivery note is loaded from
  // a delivery note; emptied after each save.
  QString AP_IdComplemento;
  // The dispatch data of the last lot handled by the lot check, kept between validations.
  QString LoteDespacho, LoteOrigen, LoteAduana;
  // The window has met a number another workstation took: its saves take the book's turn, and a
  // number assigned under it in place of one stored meanwhile (its point of sale, a blank, the
  // number and the letter) is told as a renumbering is.
  bool NumeracionDisputada = false;
  QString NumeroReasignado;
  // What belongs to one voucher, for the per-voucher initialisation: the delivery data and the
  // order invoicing's mark (the period set from outside stays).
  void ReiniciaComprobante() {
    ChoferEntrega.clear();
    FechaEntrega.clear();
    RemitoEnReparto = false;
    GrabacionPorPedido = false;
    SentenciasCarga.clear();
  }
};

// The program runs as the automatic invoicing (its executable's name says so).
bool EsFacturacionAutomatica(const QString& NombreEjecutable);
bool EsFacturacionAutomatica();

}  // namespace voucher
