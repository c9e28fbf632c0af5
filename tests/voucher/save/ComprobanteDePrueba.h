#pragma once
// The voucher save below its window, on the demo company and either engine: the program's
// services registered and its session started by the counter user MOSTRADOR at cash box 1 (the
// parameter string, the login), no window made. A voucher is built straight into the value the
// save reads (DatosComprobante): the state the window's start-up and per-voucher initialisation
// set, the type chosen, the customer's header as the customer field fills it, article lines as
// the line entry fills them (the article's record, the list price, the line amounts of the totals
// engine), the totals the totals engine works out over the grids, accepted in the totals dialog
// as they come (or paid at once in one medium), and the number the voucher's book gives. The save
// runs on it with no window (SinVentanaGrabacion).
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/lib/Servicios.h"
#include "data/DB_Dll.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/Empresa.h"
#include "session/FechaServidor.h"
#include "session/Inicio.h"
#include "session/ModGlobal.h"
#include "session/Preload.h"
#include "support/Base.h"
#include "support/ConfiguracionBase.h"
#include "support/PuertosMotor.h"
#include "support/Puesto.h"
#include "support/PuestoDemo.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/ComprobanteEnCurso.h"
#include "voucher/form/DatosComprobante.h"
#include "voucher/form/EstadoGrabacion.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/servicios/ServiciosInicio.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/VentanaGrabacion.h"

namespace qxtest {

namespace grabacion_sin_ventana {

inline QString Cfg(const char* clave) { return ModGlobal::Cfg(QString::fromLatin1(clave)); }
inline bool CfgSi(const char* clave) { return vb::Trim(Cfg(clave)).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0; }
inline QString Texto(const vb::Currency& m) { return vb::CStr(vb::Variant(m)); }

// A record's field as text (Null: ""), and as the line entry's flag ("-1" true, "0" otherwise).
inline QString Campo(ado::Recordset& rs, const char* nombre) {
  return util::TextoCampo(util::ValorCampo(rs.Fields(QString::fromLatin1(nombre)).Value()));
}
inline QString Bandera(ado::Recordset& rs, const char* nombre) {
  const vb::Variant v = rs.Fields(QString::fromLatin1(nombre)).Value();
  if (v.IsNull() || v.IsEmpty() || vb::Trim(util::TextoCampo(v)).isEmpty()) return QStringLiteral("0");
  return vb::CBool(v) ? QStringLiteral("-1") : QStringLiteral("0");
}

}  // namespace grabacion_sin_ventana

// The totals dialog as the operator leaves it who accepts the totals as they come: its total is
// the sum the engine handed it, debits the total; a sale paid at once has one payment row of the
// whole total in the medium `medio`, loaded as the dialog loads a medium typed by its short code.
class TotalesAceptados : public voucher::DialogoTotalesValores {
 public:
  explicit TotalesAceptados(QString medio) : medio_(std::move(medio)) {}

  void Show() override {
    using P = voucher::PropTotales;
    using voucher::CajaTotal;
    namespace MP = ModMediosDePago;
    const vb::Currency total = util::TextoAImporte(Valor(P::pTotalExacto));
    Asigna(P::pTotal, vb::Variant(total));
    Caja(CajaTotal::TxtTot_Debitos).SetText(grabacion_sin_ventana::Texto(total));
    Caja(CajaTotal::TxtTot_Creditos).SetText(QStringLiteral("0"));
    Caja(CajaTotal::TxtTot_Descuentos).SetText(QStringLiteral("0"));
    Caja(CajaTotal::TxtAnticipo).SetText(QStringLiteral("0"));
    const bool paga = !medio_.isEmpty();
    Caja(CajaTotal::TxtTot_Cobrado).SetText(paga ? grabacion_sin_ventana::Texto(total) : QStringLiteral("0"));
    Asigna(P::pCargoMediosDePago, vb::Variant(paga));
    if (paga) {
      ui::FlexGrid& g = GrillaMediosPago();
      MedidaFija medida;
      MP::InicializaGridsMP(g, medida);
      data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
      ado::Recordset rs;
      db.AbrirRecordset(QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CodigoOpcional = ") + db.SQLValue(medio_), rs);
      if (rs.State() == ado::adStateOpen && !rs.Eof()) {
        g.SetTextMatrix(1, MP::Cpte, medio_);
        g.SetTextMatrix(1, MP::Descripcion, grabacion_sin_ventana::Campo(rs, "Descripcion"));
        g.SetTextMatrix(1, MP::AuxMedioDePago, grabacion_sin_ventana::Campo(rs, "MedioDePago"));
        g.SetTextMatrix(1, MP::Moneda, grabacion_sin_ventana::Campo(rs, "Moneda"));
        g.SetTextMatrix(1, MP::Cotizacion, QStringLiteral("1"));
        g.SetTextMatrix(1, MP::Importe, grabacion_sin_ventana::Texto(total));
      }
      db.CierraRecordset(rs);
    }
    Asigna(P::pAcepto, vb::Variant(true));
  }

 private:
  QString medio_;
};

// One voucher of the demo company, built as the voucher window leaves it when the operator saves
// it, and saved without the window.
class ComprobanteDePrueba {
 public:
  // The type chosen by its entry of the type list (caption and code, "Factura" "FC"), for the
  // customer `cuenta`, dated as the window dates a new voucher (the server's day).
  ComprobanteDePrueba(const QString& caption, const QString& codigo, const QString& cuenta) {
    totales_ = std::make_unique<voucher::clsTotales>();
    cmn_ = std::make_unique<voucher::ClsCmnCptes>();
    IniciaVentana();
    InicializaComprobante(voucher::EntradaTipo(caption, codigo));
    Cliente(cuenta);
    Numera();
  }

  // An article line typed as the operator types it: its code, then its quantity.
  void Linea(const QString& articulo, const QString& cantidad) {
    using namespace grabacion_sin_ventana;
    namespace A = ColArticulos;
    ui::FlexGrid& g = g2_;
    const int fila = g.Rows() - 1;
    g.SetRows(fila + 2);
    g.SetRow(fila);
    const auto pon = [&](int c, const QString& t) { g.SetTextMatrix(fila, c, t); };
    const auto celda = [&](int c) { return g.TextMatrix(fila, c); };

    // The code: the article's record into the line.
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = ") +
                          db.SQLValue(util::CodigoSQL(articulo, 25)),
                      rs);
    if (rs.State() != ado::adStateOpen || rs.Eof()) {
      ADD_FAILURE() << "no article " << articulo.toStdString();
      return;
    }
    pon(A::Codigo, articulo);
    pon(A::Descripcion, vb::Trim(Campo(rs, "Descripcion")));
    pon(A::UD, vb::Trim(Campo(rs, "IdUnidad")));
    pon(A::AuxIdUnidadBase, Campo(rs, "IdUnidad"));
    pon(A::AuxUnidadAnt, celda(A::UD));
    pon(A::AuxMarca, util::TextoCampo(db.DatosTabla(QStringLiteral("V_TA_TipoArticulo"), Campo(rs, "idTipo"),
                                                    QStringLiteral("Descripcion"), QStringLiteral("IdTipo"))));
    pon(A::Deposito, campo("IDDEPOSITO"));
    pon(A::AuxDepositoInicial, celda(A::Deposito));
    pon(A::AuxCoeficiente, QStringLiteral("1"));
    pon(A::AuxTipoCoeficiente, QStringLiteral("*"));
    pon(A::Impuestos, Campo(rs, "Impuestos"));
    pon(A::AuxImporteITC, Campo(rs, "iTc"));
    pon(A::AuxEsExento, Bandera(rs, "Exento"));
    pon(A::AuxPideSerie, Bandera(rs, "UsaSerie"));
    pon(A::AuxPidelote, Bandera(rs, "UsaLote"));
    pon(A::Auxesperecedero, Bandera(rs, "Perecedero"));
    pon(A::AuxPideTalle, Bandera(rs, "UsaTalle"));
    pon(A::AuxRubroArticulo, vb::Trim(Campo(rs, "idRubro")));
    pon(A::AuxTipoArticulo, vb::Trim(Campo(rs, "idTipo")));
    pon(A::AuxCodigoBarra, vb::Trim(Campo(rs, "codigobarra")));
    pon(A::AuxPideEquivalencia, Bandera(rs, "PIDEEQUIVALENCIA"));
    pon(A::AuxIdFamilia, vb::Trim(Campo(rs, "IdFamilia")));
    pon(A::EnComodato, inicio.EsComodato ? QStringLiteral("1") : QStringLiteral("0"));
    pon(A::Cotizacion, QStringLiteral("1"));
    pon(A::AuxCosto, Texto(util::TextoAImporte(vb::Trim(Campo(rs, "Costo")))));
    // The article's VAT rate; the general rate for one without its own.
    const QString tasa = vb::Trim(Campo(rs, "TasaIVA"));
    pon(A::IVA, util::TextoAImporte(tasa) == vb::Currency() ? Texto(vb::Currency::FromDouble(inicio.AlicIvaGeneral)) : tasa);
    db.CierraRecordset(rs);
    // The quantity proposed with the code, and the equivalent unit and quantity of an article
    // without a stock-unit equivalence (which the quantity typed next leaves as they are).
    pon(A::Cantidad, QStringLiteral("1"));
    pon(A::UDEquiv, celda(A::UD));
    pon(A::CantEquiv, celda(A::Cantidad));
    double disponible = 0;
    voucher::ServiciosStock::Actual().Stock().ControlStock(vb::Trim(celda(A::Deposito)), articulo,
                                                           vb::Trim(celda(A::AuxIdUnidadBase)), disponible);
    pon(A::AuxStockDisponible, vb::CStr(vb::Variant(disponible)));

    // The quantity, then the line priced from the header's list and class as the line entry
    // prices it, and its amounts worked out by the totals engine.
    pon(A::Cantidad, cantidad);
    pon(A::AuxCantidadUD, cantidad);
    voucher::ArgumentosLista a;
    a.idLista = util::AlineaDerecha(campo("IdLista"), 4);
    a.ClasePR = static_cast<std::int16_t>(vb::Val(campo("ClasePr")));
    a.CodArticulo = articulo;
    a.TipoLista = inicio.TablasCuenta[0];
    a.TasaIVA = util::TextoANumero(celda(A::IVA));
    a.fechaCpte = campo("Fecha");
    a.MPorcRecargo = util::TextoAImporte(campo("PorcRecargo")).ToDouble();
    a.MonedaCpte = comprobante.MonedaCpte;
    a.LetraComprobante = vb::Trim(campo("LETRA")).toUpper();
    const vb::Currency sinIva = totales_->ImporteLista(a);
    pon(A::AuxListaConIVA, a.TieneIVA ? QStringLiteral("-1") : QStringLiteral("0"));
    pon(A::AuxPrecioSinIVA, Texto(sinIva));
    pon(A::AuxPrecioOld, Texto(sinIva));
    pon(A::AuxPrecioConIVA, Texto(a.PrecioConIVA));
    pon(A::Importe, Texto(sinIva));
    QString letra = Letra();
    totales_->TotalizaLineaArticulos(g, fila, letra, articulo, false, false, controles.InsumosExentos, true,
                                     voucher::PliegaTipo(controles.TextoTipo).base, comprobante.RobaIvaProforma);
    pon(A::LargoAnt, celda(A::AuxCoeficiente));
    pon(A::UDP, celda(A::UD));
    pon(A::ImporteUD, celda(A::Importe));
    if (const auto stock = voucher::ServiciosCarga::Actual().stock) stock->ValidaUnidadesFila(g);
    // The voucher on screen is logged with its total as each line is accepted.
    ModGlobal::RegistraAccionCpte(comprobante.TCActual, comprobante.IdComprobanteActual,
                                  vb::CStr(vb::Variant(totales_->mTotal)), false, false);
  }

  // The totals dialog paid at once with `medio` for the whole amount (a sale of cash condition).
  void Paga(const QString& medio) { medio_ = medio; }

  // The totals as the save command totals the voucher before it saves it, and the value the
  // save reads.
  voucher::DatosComprobante Datos() {
    Totaliza();
    voucher::DatosComprobante d;
    d.Campos = campos_;
    d.Controles = controles;
    valor.EnDatos(d);
    d.Totales = totales_.get();
    d.CmnCpte = cmn_.get();
    return d;
  }

  // The save with no window; false when the voucher was not saved.
  bool Graba() {
    voucher::DatosComprobante datos = Datos();
    voucher::SinVentanaGrabacion ventana;
    voucher::MotorGrabacion motor(datos, grabacion, ventana);
    motor.ActualizarDatos();
    return !comprobante.ErrorValidacion && grabacion.IdComprobanteGrabado == Id();
  }

  QString campo(const char* dataField) const { return campos_.value(voucher::DatosComprobante::Clave(QString::fromLatin1(dataField))); }
  // The voucher's key: point of sale, number and letter.
  QString Id() const { return campo("SUCURSAL") + campo("NUMERO") + campo("LETRA"); }

  // The voucher being entered, as the program keeps it, and its parts by the names the save's
  // tests use.
  voucher::ComprobanteEnCurso valor;
  voucher::EstadoComprobante& comprobante = valor.Comprobante;
  voucher::EstadoInicio& inicio = valor.Inicio;
  voucher::EstadoCabecera& cabecera = valor.Cabecera;
  voucher::EstadoEntregaGrabacion& entrega = valor.Entrega;
  voucher::EstadoComando& comando = valor.Comando;
  voucher::ControlesGrabacion controles;
  voucher::EstadoGrabacion& grabacion = valor.Grabacion;  // the save's run, and what it answers

 private:
  void pone(const char* dataField, const QString& texto) {
    campos_.insert(voucher::DatosComprobante::Clave(QString::fromLatin1(dataField)), texto);
  }
  QString Letra() const { return ast::LetraComprobante(comprobante.CondIvaEmpresa, vb::Trim(campo("CONDICIONIVA"))); }

  // What the window's start-up keeps for the save: the configuration snapshot of the sales
  // parameters, the fiscal printer of the workstation, the point-of-sale server.
  void IniciaVentana() {
    using namespace grabacion_sin_ventana;
    session::EstadoModGlobal& s = ModGlobal::Estado();
    voucher::EstadoInicio& m = inicio;
    m.LenDescripcion = static_cast<int>(vb::Val(Cfg("LenDescripcion")));
    if (m.LenDescripcion == 0) m.LenDescripcion = 100;
    m.FacturacionPedidosKelto = CfgSi("FacturacionPedidosKelto");
    m.NPSinAprobar = CfgSi("NPSinAprobar");
    m.DescargaStockxReparto = CfgSi("DescargaStockxReparto");
    m.MotivoStockDefault = vb::Trim(Cfg("MOTIVOSTOCKDEFAULT"));
    const int condicion = s.CondicionIvaEmpresaNum;
    m.AlicIvaGeneral = condicion == 5 || condicion == 7 ? 0 : util::TextoAImporte(Cfg("PIVA")).ToDouble();
    m.FacturaNPPreparadas = CfgSi("FacturaNPPreparadas");
    m.LimiteCreditoSoloAviso = CfgSi("LimiteCreditoSoloAviso");
    m.EntregadoMostrador = CfgSi("entregado_mostrador");
    m.PreciosFinales = CfgSi("PreciosFinales");
    m.TieneImpresoraFiscal = voucher::ServiciosInicio::Actual().HayImpresoraFiscal();
    s.ServidorTPV = ModGlobal::ObtieneServidorTPV();
  }

  // The per-voucher initialisation for the type chosen: the voucher's state back to its start,
  // the settings it reads again, the grids laid out for the type, the totals engine started and
  // the type's header rules.
  void InicializaComprobante(const QString& entrada) {
    using namespace grabacion_sin_ventana;
    session::EstadoModGlobal& s = ModGlobal::Estado();
    entrega.ReiniciaComprobante();
    comprobante.Reset();
    cabecera.Reset();
    comprobante.RobaIvaProforma = CfgSi("RobaIvaProforma");
    comprobante.UsaFacturaProformaSinRegistracion = CfgSi("UsaFacturaProformaSinRegistracion");
    comprobante.PideNroReparto = CfgSi("PideNroReparto");
    QString razon, cuit, desde, iibb, condicion, pdv, domicilio;
    ModGlobal::DatosEmpresaUnidadNegocio(s.UnidadNegocioActual, razon, cuit, desde, iibb, condicion, pdv, domicilio);
    comprobante.CondIvaEmpresa = s.CondicionIvaEmpresa;
    comprobante.VentaContado = true;
    controles.TextoTipo = entrada;
    controles.EtiquetaOrigen = QStringLiteral("...");
    controles.HayMoneda = true;
    const voucher::VarianteTipo tipo = voucher::PliegaTipo(entrada, inicio.EsModificacionFacturas);
    voucher::AplicaVarianteTipo(tipo, comprobante, inicio);
    MedidaFija medida;
    cmn_->InicializaGrids(&g1_, &g2_, &g3_, nullptr, nullptr, nullptr, medida, tipo.base, nullptr);
    totales_->mUnegocio = s.UnidadNegocioActual;
    totales_->Inicializa();
    totales_->mTc = tipo.base;
    totales_->VerAlicIVA();
    inicio.TablasCuenta = {QStringLiteral("V"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("VT_Clientes")};
    campos_.clear();
    voucher::DatosComprobante vacio;
    vacio.CamposVacios();
    campos_ = vacio.Campos;
    pone("Fecha", ModGlobal::FechaServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
    pone("IdDeposito", vb::Trim(ModGlobal::DepositoUsuario(s.UsuarioActual)));
    pone("PorcRecargo", QStringLiteral("0"));
  }

  // The customer typed in the account field: its card into the header, the sale condition's due
  // date and the delivery place.
  void Cliente(const QString& cuenta) {
    using namespace grabacion_sin_ventana;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT * FROM VT_CLIENTES WHERE CODIGO = ") + db.SQLValue(cuenta), rs);
    if (rs.State() != ado::adStateOpen || rs.Eof()) {
      ADD_FAILURE() << "no customer " << cuenta.toStdString();
      return;
    }
    const auto t = [&](const char* nombre) { return vb::Trim(Campo(rs, nombre)); };
    pone("CUENTA", cuenta);
    pone("IdVendedor", t("IdVendedor"));
    pone("IDLISTA", t("idLista"));
    pone("Nombre", t("razon_social"));
    pone("DOMICILIO", t("Calle") + QStringLiteral(" ") + t("Numero") + QStringLiteral(" "));
    pone("LOCALIDAD", t("Localidad"));
    pone("CODIGOPOSTAL", t("CPostal"));
    pone("IDPROVINCIA", t("Provincia"));
    pone("TELEFONO", t("Telefono"));
    pone("DOCUMENTOTIPO", t("DOCUMENTO_TIPO"));
    pone("DOCUMENTONUMERO", t("numero_documento"));
    pone("CONDICIONIVA", t("Iva"));
    pone("IdMotivoVta", t("IdMotivoVta"));
    pone("SOLICITANTE", t("Mail"));
    pone("CLASEPR", t("clase"));
    pone("IDCOND_CPRA_VTA", t("IDCOND_CPRA_VTA"));
    db.CierraRecordset(rs);
    if (campo("CLASEPR").isEmpty()) pone("CLASEPR", Cfg("ClaseDePrecioDefault"));
    if (campo("IdMotivoVta").isEmpty()) pone("IdMotivoVta", Cfg("MotivoVentasDefault"));
    if (campo("IDCOND_CPRA_VTA").isEmpty()) pone("IDCOND_CPRA_VTA", QStringLiteral("1"));
    dias_ = static_cast<int>(vb::Val(util::TextoCampo(db.DatosTabla(QStringLiteral("V_TA_Cpra_Vta"), campo("IDCOND_CPRA_VTA"),
                                                                 QStringLiteral("CantidadDias"),
                                                                 QStringLiteral("IdCond_Cpra_Vta")))));
    pone("Vencimiento", voucher::cabecera::ObtieneVencimiento(campo("Fecha"), dias_, campo("IDCOND_CPRA_VTA")));
    cabecera.LugarEntrega = campo("DOMICILIO") + QStringLiteral(" ") + campo("LOCALIDAD");
  }

  // The voucher's letter, point of sale and next number from the books of its type.
  void Numera() {
    session::EstadoModGlobal& s = ModGlobal::Estado();
    QString tipo = voucher::PliegaTipo(controles.TextoTipo).base;
    QString sucursal, numero, letra = QStringLiteral("*") + Letra();
    bool modifica = false;
    ast::Obtener_Nro_Comprobante(tipo, sucursal, numero, letra, modifica, true, campo("Fecha"), s.UnidadNegocioActual,
                                 comprobante.EsComprobanteElectronico);
    pone("SUCURSAL", vb::Trim(sucursal).rightJustified(4, QLatin1Char('0')));
    pone("NUMERO", vb::Trim(numero).rightJustified(8, QLatin1Char('0')));
    pone("LETRA", vb::Trim(letra));
    comprobante.TCActual = voucher::PliegaTipo(controles.TextoTipo).base;
    comprobante.IdComprobanteActual = Id();
  }

  // The save command's totals: the header's data for the engine, the voucher totalled over its
  // grids with the totals dialog, and the payments kept only when the condition asks for them.
  void Totaliza() {
    const QString base = voucher::PliegaTipo(controles.TextoTipo).base;
    // A cash condition takes the payment means, except for delivery notes without cash ones.
    bool pideMediosPago = dias_ < 1;
    if (base == QLatin1String("RM") && !grabacion_sin_ventana::CfgSi("UsaRemitoContado")) pideMediosPago = false;
    voucher::clsTotales& t = *totales_;
    // The operator's side of the totals dialog, for this totalling (the program's dialog back
    // after it).
    auto& fabrica = voucher::ServiciosTotales::Actual().fabricaDialogo;
    const auto dialogoDelPrograma = fabrica;
    fabrica = [medio = pideMediosPago ? medio_ : QString()] { return std::make_shared<TotalesAceptados>(medio); };
    t.mNoMostrarMediosDePago = !pideMediosPago;
    t.mEsFacturaContado = comprobante.EsFacturaContado;
    t.mTotalCobrarComanda = vb::Currency();
    if (!comprobante.EsFacturaContado && !t.mTienePagos && dias_ == 0 &&
        (base == QLatin1String("FC") || base == QLatin1String("TK") || base == QLatin1String("TKFC") ||
         base == QLatin1String("FP"))) {
      t.mEsFacturaContado = true;
      comprobante.EsFacturaContado = true;
    }
    t.mImporteFCAnticipo = util::TextoAImporte(comprobante.ImporteFCAnticipo);
    t.mFechaCpte = campo("Fecha");
    t.MPorcRecargo = util::TextoAImporte(campo("PorcRecargo")).ToDouble();
    t.mCotizacion = vb::Currency(1);
    voucher::ArgumentosTotalizar a;
    a.ExIvaServicios = controles.ServiciosExentos;
    a.ExIvaArticulos = controles.InsumosExentos;
    a.ExIvaOtros = controles.OtrosExentos;
    a.MuestraFormTotales = comando.MostrarTotales;
    a.IDPercIB = campo("RETIBR_IdRetencion");
    a.IdPercIVA = campo("RETIVA_IdRetencion");
    t.Totalizar(&g1_, &g2_, &g3_, vb::Trim(campo("CONDICIONIVA")), Letra(), a);
    fabrica = dialogoDelPrograma;
    if (!pideMediosPago) {
      t.mTotalCobrado = vb::Currency();
      t.mTienePagos = false;
    }
    comando.TotalesAceptados = t.Aceptar;
    comprobante.MotivosAutorizacion.clear();
    cabecera.LugarEntrega = util::TextoAncho(cabecera.LugarEntrega, 200);
  }

  std::unique_ptr<voucher::clsTotales> totales_;
  std::unique_ptr<voucher::ClsCmnCptes> cmn_;
  ui::FlexGrid& g1_ = valor.Tareas;
  ui::FlexGrid& g2_ = valor.Articulos;
  ui::FlexGrid& g3_ = valor.OtrosConceptos;
  QHash<QString, QString> campos_;
  int dias_ = 0;     // the sale condition's days (0: cash)
  QString medio_;    // the payment medium of a sale paid at once
};

// The fixture: the workstation of the demo company's tests (support/PuestoDemo.h), a database of
// the demo company with the case's configuration, the program's services and the counter user's
// session, started as the program starts it before its window is made.
class GrabacionSinVentana : public ::testing::Test {
 protected:
  // The engine of the case.
  virtual Motor motor() const = 0;
  // The configuration keys of the case, in place before the session starts.
  virtual std::vector<std::pair<QString, QString>> Configuracion() const { return {}; }

  void SetUp() override {
    DefinicionBase d;
    d.demo = true;
    QX_BASE_TEMPORAL(demo, motor(), d);
    base = std::move(demo);
    for (const auto& [clave, valor] : Configuracion()) PoneConfiguracion(*base, clave, valor);
    app::RegistraServicios();
    session::EstadoModGlobal& s = ModGlobal::Estado();
    s.LineaComando = ParametrosMostrador(*base);
    s.OrigenLineaComando = session::OrigenParametros::Entorno;
    QString cadena;
    ASSERT_TRUE(ModGlobal::VerificaConexion(false, QString(), cadena, ado::adUseClient)) << Mensajes();
    AvisosDeInicio(puesto, motor());
    logInicio = puesto.LogErrores();
  }
  void TearDown() override {
    ModGlobal::Estado().Reset();
    base.reset();
  }

  double Numero(const QString& sql) const { return NumeroDe(*base, sql); }
  QString Texto(const QString& sql) const { return TextoDe(*base, sql); }
  std::string Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")).toStdString(); }

  Puesto puesto{OpcionesPuestoDemo()};
  std::unique_ptr<BaseTemporal> base;
  QString logInicio;  // the error log as the session's start left it
};

}  // namespace qxtest
