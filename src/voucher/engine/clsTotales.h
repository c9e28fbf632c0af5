#pragma once
// clsTotales: the totals, taxes and pricing engine of a sales voucher. The main window keeps one
// instance (Totales) for its life. It prices article lines from price lists (ImporteLista),
// works out each line's amounts into the line grids (TotalizaLinea*), totals the voucher
// (Totalizar: nets by VAT-rate slot, VAT, surcharge VAT, internal taxes, ITC, perceptions) and
// exchanges the totals with the totals and payment dialog, whose object it keeps in
// FrmMvVTotales (TotalesDialogo.h).
//
// Files, by concern: clsTotales.cpp (creation, Inicializa, VerAlicIVA, the dialog-flag setters),
// clsTotalesLineas.cpp (line amounts), clsTotalesImportes.cpp (amount helpers),
// clsTotalesPrecios.cpp (ImporteLista), clsTotalesTotalizar.cpp (Totalizar and the dialog
// exchange), clsTotalesCalculos.cpp (the grid passes and the rate slots),
// clsTotalesPercepciones.cpp (total, perceptions and the final-prices split).
//
// Money is vb::Currency from the grid text to the results. Where a computation is formed in
// double it is turned into Money at once (four decimals, half to even). Grids are passed as
// pointers; a null grid is an absent one.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "platform/ado/Ado.h"
#include "platform/ui/FlexGrid.h"
#include "platform/vb/Currency.h"
#include "voucher/engine/TotalesDialogo.h"

namespace data {
class DB_Dll;
}

namespace voucher {

// The optional arguments of Totalizar, with their defaults.
struct ArgumentosTotalizar {
  bool ExIvaServicios = false;
  bool ExIvaArticulos = false;
  bool ExIvaOtros = false;
  bool MuestraFormTotales = true;
  QString Proveedor = QStringLiteral("NOENVIADO");
  QString CondicionCpra;
  bool SoloTotalizar = false;
  QString IDPercIB;
  QString IdPercIVA;
  bool Totalmanual = false;
  QString TcCtrol;
  QString Sucursal;
  bool TotalizaTarjeta = false;
};

// The 19 arguments of ImporteLista, in and out: the price list, class, article, VAT flags, voucher
// date, surcharge, currency, supplier data, the article grid (its current row), offer quantity.
struct ArgumentosLista {
  QString idLista;
  std::int16_t ClasePR = 0;
  QString CodArticulo;
  bool TieneIVA = false;
  vb::Currency PrecioConIVA;
  QString TipoLista = QStringLiteral("V");
  double TasaIVA = 0;
  QString fechaCpte;
  double MPorcRecargo = 0;
  QString MonedaCpte = QStringLiteral("1");
  QString CodArtPro;
  vb::Currency Precio_Lista;
  bool esproveedores = false;
  ui::FlexGrid* MsFlexGrid = nullptr;
  bool SinMensajeError = false;
  double CantidadOferta = 0;
  ado::Recordset* RsArt23 = nullptr;
  double DtoGlobal = 0;
  QString LetraComprobante;
};

class clsTotales {
 public:
  using Money = vb::Currency;

  // Creation: reads the settings and the company's VAT (VerAlicIVA).
  clsTotales();
  ~clsTotales();
  clsTotales(const clsTotales&) = delete;
  clsTotales& operator=(const clsTotales&) = delete;

  // ---- Voucher context ------------------------------------------------------------------------
  QString mUnegocio;
  Money mTotalCobrarComanda;
  bool NoCalculaDescuentos = false;
  bool mNoMostrarMediosDePago = false;
  bool mEsFacturaContado = false;
  double MPorcRecargo = 0;
  QString mFechaCpte;
  bool gDevolucionProveedor = false;
  Money mCotizacion;
  QString mTc;

  // ---- Company VAT (VerAlicIVA) ----------------------------------------------------------------
  QString mCondicionIvaEmpresa;
  double gAlicIVA = 0;
  double gAlicIvaRec = 0;

  // ---- Voucher totals --------------------------------------------------------------------------
  Money mSubtotal;
  Money mNetoNOGravadoInsumos;
  QString mAlicIVA, mAlicIVARec, mAlicIVA2, mAlicIVA3;
  Money mImporteIVA, mImporteIVARec, mImporteIVA2, mImporteIVA3;
  Money mImporteNetoDelIVA, mImporteNetoDelIVA1, mImporteNetoDelIVA2, mImporteNetoDelIVA3;
  Money mNetoGravado1CDto, mNetoGravado2CDto, mNetoGravado3CDto;
  Money mImporteIVAInsumos, mImporteIVAOtros;
  Money mImpuestoInterno;
  Money mImpuestoITC;
  Money mNetoGravado, mNetoNoGravado;
  Money mTotal;
  Money mServiciosSinIVA, mRepuestosSinIVA, mOtrosSinIVA;
  Money mTotalM3, mTotalBL, mTotalKG;

  // ---- Discounts -------------------------------------------------------------------------------
  double mDescuento = 0, mDescuento1 = 0, mDescuento2 = 0, mDescuento3 = 0;
  Money mImporteFCAnticipo;
  Money mImporteDescuento, mImporteDescuento1, mImporteDescuento2, mImporteDescuento3;
  bool mNoTrasladarDtoACosto = false;
  double MPorcMDescuento1 = 0, MPorcMDescuento2 = 0, MPorcMDescuento3 = 0, MPorcMDescuento4 = 0,
         MPorcMDescuento5 = 0;
  Money MImpMDescuento1, MImpMDescuento2, MImpMDescuento3, MImpMDescuento4, MImpMDescuento5;

  // ---- Perceptions and withholdings ------------------------------------------------------------
  QString mCtaPercepcionesOTRAS;
  Money mPercepcionIVA, mPercepcionOTRAS, mPercepcionIBrutos, mPercepcionGanancias;
  Money mRetencionGanancias;
  Money mPorcentajeRetGan, mPorcentajeRetIB, mPorcentajeRetIVA;

  // ---- Payments and dialog results -------------------------------------------------------------
  std::int16_t scCuotas = 0;
  bool esSolicitudCredito = false;
  Money scImporte;
  bool Aceptar = false;
  Money mTotalDebitos, mTotalCobrado, mTotalCreditos, mTotalDescuentos;
  Money mTotalRetGan, mTotalRetIB, mTotalRetIVA, mTotalRetOTRAS;
  Money mTotalAnticipo;
  bool mTienePagos = false;
  // The payment the dialog opens with instead of its cash proposal (a stored voucher corrected:
  // the payment its own receipt recorded); empty for a new voucher.
  PagosPropuestos mPagosPropuestos;
  bool mImprimirRecibo = false;
  QString MpNombreEfectivo, MpNombreTarjeta;
  bool PIvaComputable = false;

  // ---- The dialog ------------------------------------------------------------------------------
  // The dialog object, made (or taken from the voucher window's reserve) on first use.
  DialogoTotales& FrmMvVTotales();
  // The voucher window's kept dialog: the engine takes its dialog from it and hands it back when
  // it releases it or ends. Without one every dialog is new.
  void UsaReserva(std::shared_ptr<ReservaDialogoTotales> reserva) { reserva_ = std::move(reserva); }
  // Whether the engine holds a dialog object (asking makes none).
  bool HayFrmMvVTotales() const { return dialogo_ != nullptr; }
  // The held object, shared (null when there is none).
  std::shared_ptr<DialogoTotales> DialogoActual() const { return dialogo_; }
  // Unloads the held dialog and drops it, so that the next totals open a new one.
  void DescargaDialogo() {
    if (!dialogo_) return;
    const std::shared_ptr<DialogoTotales> d = dialogo_;
    dialogo_.reset();
    d->Unload();
    Suelta(d);
  }

  // ---- Operations (Totales object) -------------------------------------------------------------
  void Inicializa();
  void VerAlicIVA();
  Money ObtieneImporte(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                       const QString& CondIVACliente = QString(), const QString& Letra = QString(),
                       const QString& IDPercIB = QString(), const QString& IdPercIVA = QString(),
                       bool ExIvaServicios = false, bool ExIvaArticulos = false, bool ExIvaOtros = false);
  Money ObtieneImporteNeto(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                           const QString& CondIVACliente = QString(), const QString& Letra = QString(),
                           const QString& IDPercIB = QString(), const QString& IdPercIVA = QString(),
                           bool ExIvaServicios = false, bool ExIvaArticulos = false, bool ExIvaOtros = false);
  double ImporteIVA(Money Importe, double TasaIVA = 0) const;
  Money ImporteProporcionalPercep(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3) const;
  Money ImporteIVAREC(Money Importe, Money AlicuotaIREC = Money());
  // The argument is not consulted: the main window's grid (PuertoVentanaTotales) is used.
  void EliminaRecargoTjt(ui::FlexGrid* MSFlexGrid3 = nullptr);

  using ArgumentosTotalizar = voucher::ArgumentosTotalizar;
  void Totalizar(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                 const QString& CondIVACliente, const QString& Letra, const ArgumentosTotalizar& a = {});

  Money ImportePercep5329() const { return Money(); }
  void TotalizaLineaTareas(ui::FlexGrid& MSFlexGrid1, std::int32_t Linea, const QString& Letra,
                           const QString& IDTAREA, bool TotalFinal = false, bool EsExentoDeIvaServicios = false);
  void TotalizaLineaArticulos(ui::FlexGrid& MSFlexGrid2, std::int32_t Linea, QString& Letra,
                              const QString& IdArticulo = QString(), bool TotalFinal = false, bool Compras = false,
                              bool EsExentoDeIvaArticulos = false, bool Redondear = true,
                              const QString& TC = QString(), bool RobaIvaProforma = true);
  void TotalizaLineaOtrosConceptos(ui::FlexGrid& MSFlexGrid3, std::int32_t Linea, const QString& Letra,
                                   bool TotalFinal = false, bool Compras = false, bool ExentoIva = false);
  Money ImporteSinIvaSegunLetra(Money Importe, QString& Letra, bool Exento = false, bool ClienteExento = false,
                                double Alic = 0);
  // Whether a price of the letter carries VAT (ImporteSinIvaSegunLetra takes it off); `Letra` is
  // left as that routine leaves it.
  bool PrecioConIvaSegunLetra(QString& Letra, bool Exento = false, bool ClienteExento = false) const;
  Money ImporteConIvaSegunLetra(Money Importe, const QString& Letra, bool Exento = false,
                                bool ClienteExentoIVA = false, double Alic = 0) const;

  using ArgumentosLista = voucher::ArgumentosLista;
  Money ImporteLista(ArgumentosLista& a);
  // The read of the article's row in a price list that ImporteLista makes (the code and the list
  // in their stored widths), and the reads of several articles' rows of one list and type, each
  // by its code, with the one read of all of them together (for ado::Connection::ReadAhead).
  static QString ConsultaPrecioLista(data::DB_Dll& db, const QString& CodArticulo, const QString& idLista,
                                     const QString& TipoLista);
  static ado::Connection::KeyedReads LecturasPreciosLista(data::DB_Dll& db, const QStringList& Codigos,
                                                          const QString& idLista, const QString& TipoLista);

  Money ImporteMoneda(Money Importe, bool& lHayError, const QString& Moneda = QStringLiteral("1"));
  Money ImporteMoneda(Money Importe, bool& lHayError, const QString& Moneda, Money& Cotizacion,
                      std::int32_t& IdCotizacion, QString& fecha);
  static Money ImporteConIva(Money Importe, double Alic);
  static Money ImporteSinAlicIva(Money Importe, double Alic);
  void MuestraImporte(const QString& Importe, PanelesTotales* StatB = nullptr, RotuloTotales* LblBlack = nullptr,
                      const QString& neto = QString()) const;
  static Money ImportePorcentajeDto(Money Importe, double PorcDto);
  static Money ImporteMenosPorcDto(Money Importe, double PorcDto);

  // ---- Settings read at creation ---------------------------------------------------------------
  struct Ajustes {
    std::int16_t ClasePrecioOferta = 0;
    bool OfertaCantidadPrecioUnitario = false;
    bool OfertaPorDescuento = false;
    bool Clase2ConIVA = false;
    bool MaestroArticuloConIVA = false;
    bool CompraSoloLoDeLista = false;
    bool PreciosFinales = false;
    bool PreciosFinalesPerc = false;
    bool PreciosFinalesNeto = false;
    bool CompraImporteListaBruto = false;
  };
  const Ajustes& Configuracion() const { return ajustes_; }

 private:
  struct Trabajo;  // the working totals of one Totalizar call

  // VerAlicIVA's reading of the business unit: the unit read and whether it has its own tax id.
  QString unidadCuit_;
  bool unidadLeida_ = false;
  bool unidadConCuit_ = false;

  void AsignaTotalExacto(Money valor);
  void AsignaEsComprobanteC(bool flag);
  void ImporteFinalLetraC(Money& Importe, Money& PrecioConIVA, bool& TieneIVA, const QString& Letra, double Tasa,
                          std::int16_t ClasePR, bool Exento, bool EsProveedores, const QString& TipoLista) const;

  // Computation blocks of Totalizar (clsTotalesCalculos.cpp, clsTotalesPercepciones.cpp).
  void TotalizaGrillaTareas(Trabajo& t);
  void TotalizaGrillaArticulos(Trabajo& t);
  void TotalizaGrillaOtrosConceptos(Trabajo& t);
  void AsignaAlicuotaIVA(Trabajo& t, float AlicuotaLinea, Money IVALinea, Money NetoLinea);
  void CalculaTotalYPercepciones(Trabajo& t);
  // The exchange with the dialog (clsTotalesTotalizar.cpp).
  void IntercambioDialogo(Trabajo& t);

  // Whether the program runs as the purchase-entry build.
  static bool EsProgramaCompras();

  // A released dialog goes back to the reserve.
  void Suelta(std::shared_ptr<DialogoTotales> d) {
    if (reserva_) reserva_->Devuelve(std::move(d));
  }

  Ajustes ajustes_;
  std::shared_ptr<DialogoTotales> dialogo_;
  std::shared_ptr<ReservaDialogoTotales> reserva_;
  // The customer's condition of a Totalizar that computes only (it makes no dialog to hold it);
  // null otherwise, when the surcharge VAT reads it from the dialog.
  const QString* condicionEnCurso_ = nullptr;
};

}  // namespace voucher
