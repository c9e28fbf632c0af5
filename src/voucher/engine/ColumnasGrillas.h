#pragma once
// The column numbers of the voucher line grids. Every reader and writer of the grids addresses a
// cell by (row, column number); the numbers below never change. Row 0 is the header row, lines
// start at row 1. Hidden columns have width 0; those with a name in the header row are named by
// it, the others by the name the program gives them. Where the program knows one column under a
// second name, that name follows in "Other names" (docs/aliases.md lists them).

namespace ColTareas {  // MSFlexGrid1: tasks and services (V_MV_CPTETAREAS)
inline constexpr int kColumnas = 24;

inline constexpr int Codigo = 0;        // "Codigo": task code (IDTAREA)
inline constexpr int Descripcion = 1;   // "Descripcion"
inline constexpr int Cantidad = 2;      // "Cantidad": quantity or hours (Horas)
inline constexpr int Importe = 3;       // "Importe": unit value (ValorHora)
inline constexpr int Total = 4;         // "Total": line total
inline constexpr int AuxEsExento = 5;   // exempt flag (Exento)
inline constexpr int ImporteSinIVA = 6; // unit value without VAT (ValorHora_S_IVA)
inline constexpr int AuxObservAdic = 7; // additional description (DescripcionAdicional)
inline constexpr int AuxFechaInicio = 8;
inline constexpr int AuxFechaFin = 9;
inline constexpr int AuxIdTecnico = 10;
inline constexpr int CodigoOriginal = 11;  // task code as loaded
inline constexpr int AuxFechaREALInicio = 12;
inline constexpr int AuxFechaREALFin = 13;
inline constexpr int AuxCuentaContable = 14;
inline constexpr int Prioridad = 15;
inline constexpr int Usuario = 16;
inline constexpr int AuxFhPresentacion = 17;
inline constexpr int AuxFhEmision = 18;
inline constexpr int AuxNroExp = 19;
inline constexpr int AuxFhEntrega = 20;
inline constexpr int Libre21 = 21;  // no header, no width from the layout
inline constexpr int Libre22 = 22;  // no header, no width from the layout
inline constexpr int AuxTasaIVA = 23;  // VAT rate of the line (AlicIVA)
}  // namespace ColTareas

namespace ColArticulos {  // MSFlexGrid2: articles (V_MV_CPTEINSUMOS)
inline constexpr int kColumnas = 120;

inline constexpr int Codigo = 0;        // header: key NombreArticulos, "Codigo" when blank
inline constexpr int Descripcion = 1;   // "Descripcion"
inline constexpr int Lista = 2;         // "Lista": price list of the line (IdLista)
inline constexpr int Espesor = 3;       // thickness; titled "Espesor" in measure mode
inline constexpr int Ancho = 4;         // width; titled "Ancho" in measure mode
inline constexpr int UD = 5;            // "UD": unit of the line (IdUnidad)
inline constexpr int Deposito = 6;      // "Dep.": deposit of the line (IdDeposito)
inline constexpr int ImpLista = 7;      // "Imp. Lista": list price of the article
inline constexpr int Cantidad = 8;      // "Cant.": quantity
inline constexpr int Entregado = 9;     // "Entregado": delivered at the counter (EntregadoMostrador)
inline constexpr int AuxCoeficiente = 10;  // unit coefficient; "Largo" (length) in measure mode
inline constexpr int UDEquiv = 11;      // equivalent unit; "UDEquiv" with unit confirmation
inline constexpr int CantEquiv = 12;    // quantity in the equivalent unit; "Cant. Equiv"
inline constexpr int DtoLinea = 13;     // "% Dto.", always hidden: the per-line discount editor
inline constexpr int PorcDto = 14;      // "% Dto.": discount per cent of the line (PorcDto)
inline constexpr int UDP = 15;          // unit of the measured price (UD_PR); "UDP" in measure mode
inline constexpr int ImporteUD = 16;    // amount per measured unit (IMPORTE_UD)
inline constexpr int Importe = 17;      // "Importe": unit price of the line
inline constexpr int Total = 18;        // "Total": line total (Total), always hidden
inline constexpr int AuxEsExento = 19;  // exempt flag ("0"/"-1"; Exento)
inline constexpr int AuxPrecioSinIVA = 20;  // amount without VAT (Importe_S_IVA)
inline constexpr int TotalFinal = 21;   // "TOTAL": final line total (TotalFinal)
inline constexpr int AuxPideSerie = 22;
inline constexpr int AuxPidelote = 23;
inline constexpr int AuxNroLote = 24;   // lots as a pipe list (Nro_Lote); "Nro. Lote" for "DVPE"
inline constexpr int AuxNroSerie = 25;  // series, or the lots' quantities (Nro_Serie)
inline constexpr int AuxRestoPorAplicar = 26;  // CANTIDAD_ORIGEN
inline constexpr int AuxTipoArticulo = 27;
inline constexpr int AuxRubroArticulo = 28;
inline constexpr int AuxListaConIVA = 29;
inline constexpr int AuxPrecioConIVA = 30;
inline constexpr int AuxCantidadInsumo = 31;
inline constexpr int AuxImporteDescuentoArticulo = 32;  // ImporteDto
inline constexpr int AuxTipoCoeficiente = 33;
inline constexpr int AuxStockDisponible = 34;  // StockAct
inline constexpr int AuxStockMinimo = 35;
inline constexpr int IVA = 36;          // "IVA": VAT rate of the line (AlicIVA)
inline constexpr int AuxCpteOrigen = 37;    // Tc_Origen
inline constexpr int AuxIdCpteOrigen = 38;
inline constexpr int Lote_Origen = 39;  // IdOrigen
inline constexpr int Lote_Aduana = 40;  // the loader puts ControladoPor here
inline constexpr int AuxCosto = 41;
inline constexpr int AuxCuentaContable = 42;
inline constexpr int Impuestos = 43;    // "Impuestos": internal taxes (Impuestos)
inline constexpr int AuxIdUnidadBase = 44;
inline constexpr int ImporteMoneda = 45;  // converted with the line amounts on a currency change
inline constexpr int Libre46 = 46;
inline constexpr int Libre47 = 47;
inline constexpr int AuxAlicIVARec = 48;
inline constexpr int Auxesperecedero = 49;
inline constexpr int ListaPrecios50 = 50;  // 50 to 52: read by the price-list engine
inline constexpr int ListaPrecios51 = 51;
inline constexpr int ListaPrecios52 = 52;
inline constexpr int AuxDto4 = 53;
inline constexpr int AuxDto5 = 54;
inline constexpr int AuxDto6 = 55;
inline constexpr int AuxDto7 = 56;
inline constexpr int AuxDto8 = 57;
inline constexpr int AuxDto9 = 58;
inline constexpr int AuxRec1 = 59;
inline constexpr int AuxRec2 = 60;
inline constexpr int AuxRec3 = 61;
inline constexpr int AuxDescTipoArticulo = 62;  // description of the article type
inline constexpr int AuxPresentacion = 63;
inline constexpr int AuxPideTalle = 64;
inline constexpr int AuxCantM3 = 65;
inline constexpr int AuxCantBL = 66;    // "Bl/Pq": bundles or packages (CANT_BL)
inline constexpr int AuxCantKG = 67;
inline constexpr int Libre68 = 68;
inline constexpr int Libre69 = 69;
inline constexpr int AuxIdUnidadOriginal = 70;  // unit of the line as loaded or entered
inline constexpr int Aux_InsumosPorPorcentaje = 71;
inline constexpr int IdCpteCargado = 72;  // IdComprobante of the stored voucher the line came from
inline constexpr int AuxOrigenesLinea = 73;  // the row's sources and what each gave it (OrigenesLinea.h)
inline constexpr int AuxPuntoPedido = 74;
inline constexpr int AuxPuntoMaximo = 75;
inline constexpr int CopiaDeposito = 76;  // copy of column 6 made when the article is entered
inline constexpr int AuxCantidadUD = 77;
inline constexpr int AuxCodigoArtProveedor = 78;
inline constexpr int AuxPesable = 79;
inline constexpr int AuxCodigoBarra = 80;
inline constexpr int AuxPrecioOld = 81;
inline constexpr int AuxPrecioLista = 82;
inline constexpr int AuxIdInsert = 83;
inline constexpr int AuxIdCompulsa = 84;
inline constexpr int AuxIdFamilia = 85;
inline constexpr int PideMedidas = 86;  // "PideMedidas" ("0"/"1")
inline constexpr int LargoAnt = 87;     // "LargoAnt"
inline constexpr int AuxOferta = 88;
inline constexpr int MotivoStock = 89;  // IdMotivoStock
inline constexpr int ControladoPor = 90;  // "ML/M2" in measure mode
inline constexpr int EnComodato = 91;
inline constexpr int MKBaseFamilia = 92;
inline constexpr int CodError = 93;
inline constexpr int Moneda = 94;
inline constexpr int Cotizacion = 95;
inline constexpr int ITC = 96;          // "ITC": fuel-transfer tax of the line
inline constexpr int AuxPideEquivalencia = 97;
inline constexpr int AuxSecuenciaOrigen = 98;
inline constexpr int AuxRedondeoLinea = 99;
inline constexpr int CodProveedor = 100;  // "Cod.Proveedor"
inline constexpr int ColorDefault = 101;
inline constexpr int SexoDefault = 102;
inline constexpr int AuxUMCB4 = 103;    // unit of the article's fourth bar code
inline constexpr int AuxCantidadOferta2 = 104;
inline constexpr int AuxCantidadOferta3 = 105;
inline constexpr int AuxStockOferta = 106;
inline constexpr int Descuentos = 107;  // "Descuentos" (purchases)
inline constexpr int Recargos = 108;    // "Recargos" (purchases)
inline constexpr int PrecioProveedor = 109;  // "Precio Proveedor" (purchases)
inline constexpr int Libre110 = 110;    // 110 to 116: not used by a fixed number
inline constexpr int Libre116 = 116;
inline constexpr int TotImpInt = 117;   // "Tot.Imp.Int" (purchases)
inline constexpr int TotSinImpInt = 118;  // "Tot.Sin Imp.Int" (purchases)
inline constexpr int AuxCodigoPercepcion = 119;

// Other names of the same columns.
inline constexpr int AuxMarca = AuxDescTipoArticulo;        // 62, shown as the brand
inline constexpr int AuxUnidadAnt = AuxIdUnidadOriginal;    // 70
inline constexpr int AuxDepositoInicial = CopiaDeposito;    // 76
inline constexpr int AuxImporteITC = ITC;                   // 96
inline constexpr int AuxUnidadBulto = AuxUMCB4;             // 103
}  // namespace ColArticulos

namespace ColConceptos {  // MSFlexGrid3: other concepts (V_MV_CPTE_Observ, TIPO_OBS "OC")
inline constexpr int kColumnas = 7;

inline constexpr int Detalle = 0;       // "Detalle": text of the concept (Observacion)
inline constexpr int ImporteSinIVA = 1; // "Importe S/Iva" (Importe_S_IVA)
inline constexpr int Importe = 2;       // "Importe"
inline constexpr int Cuenta = 3;        // "Cuenta": accounting account of the concept
inline constexpr int TipoOrigen = 4;    // origin kind ("PRS", "OTS", "RMS") or the bonus type
inline constexpr int IdBonificacion = 5;  // bonus id of a bonus row
inline constexpr int AuxEsExento = 6;   // "-1": the concept carries no VAT
}  // namespace ColConceptos

namespace ColControl {  // MSFlexGrid4: control totals (5 rows: header and 4 lines)
inline constexpr int kColumnas = 3;
inline constexpr int kFilas = 5;

inline constexpr int Descripcion = 0;   // "Descripcion"
inline constexpr int CantidadItems = 1; // "Cantidad ITEM'S"
inline constexpr int Cantidad = 2;      // "Cantidad"
}  // namespace ColControl
