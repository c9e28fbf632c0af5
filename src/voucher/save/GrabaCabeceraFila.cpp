// The save: the voucher's header row in V_MV_CPTE as the save writes it. The row is one ordered
// table of its columns (kColumnasCabecera): each place names its column, when it is written and
// how its literal is made. A column that is not written leaves no gap; the database default
// applies to it. The sentence goes into the save's list only once its whole value list is built.
#include <optional>

#include "common/sql/EstadoComun.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Saldos.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/RetiroAlmacenado.h"

namespace voucher {

namespace {

using vb::Igual;

// The source type folded: several delivery notes, work orders or budgets taken over at once
// ("RMS", "OTS", "PRS") stand for their type.
QString TipoOrigenPlegado(const QString& AP_TC) {
  for (const auto& [varios, uno] : {std::pair{"RMS", "RM"}, {"OTS", "OT"}, {"PRS", "PR"}}) {
    if (Igual(AP_TC, varios)) return QString::fromLatin1(uno);
  }
  return AP_TC;
}

// A number's text with a point as decimal separator, whatever the regional settings.
QString NumeroConPunto(double valor) { return QString::number(valor, 'g', 15); }

// What the value rules of the row read: the window, its totals, the parameters of the save and
// the values worked out before the columns are added (the delivery rule, the transport block).
struct FilaCabecera {
  MotorGrabacion& w;
  clsTotales& t;
  data::DB_Dll& db;
  const QString& TC;
  const QString& SucNroLetra;
  const QString& CondIVA;
  const QString& CondVta;
  const QString& AP_SucNroLetra;
  QString TCOrigen;  // AP_TC folded
  const vb::Currency& Cotiza;
  bool EnComodato = false;
  std::optional<std::int16_t> IdReparto;
  QString TransporteNombre, TransporteDomicilio;

  QString Campo(const char* dataField) const { return w.TextoCampo(QString::fromLatin1(dataField)); }
  QString Texto(const QString& valor) const { return db.SQLValue(vb::Variant(valor), QStringLiteral("'")); }
  QString Numero(const vb::Variant& valor) const { return db.SQLValue(valor, QStringLiteral("@")); }
  QString Fecha(const QString& texto) const { return db.SQLValue(vb::Variant(vb::CDate(vb::Variant(texto)))); }
  // A short code in its stored form, quoted.
  QString Codigo(const QString& valor) const { return Texto(util::CodigoSQL(vb::Trim(valor), 4)); }
  // The same, or Null for an empty field.
  QString CodigoONull(const char* dataField) const {
    const QString v = vb::Trim(Campo(dataField));
    return v.isEmpty() ? QStringLiteral("Null") : Codigo(v);
  }
  static QString Marca(bool si) { return si ? QStringLiteral("1") : QStringLiteral("0"); }
};

using Condicion = bool (*)(const FilaCabecera&);
using Valor = QString (*)(const FilaCabecera&);

struct ColumnaCabecera {
  const char* columna;
  Condicion cuando;  // nullptr: always written
  Valor valor;
};

bool ConOrigen(const FilaCabecera& f) { return !vb::Trim(f.AP_SucNroLetra).isEmpty(); }

// The header row, place by place, in the order of its column list.
const ColumnaCabecera kColumnasCabecera[] = {
    // ---- identity, customer and commercial columns
    {"Fecha", nullptr, [](const FilaCabecera& f) { return f.Fecha(f.Campo("FECHA")); }},
    {"IdReparto", [](const FilaCabecera& f) { return f.IdReparto.has_value(); },
     [](const FilaCabecera& f) { return QString::number(*f.IdReparto); }},
    {"Chofer", nullptr, [](const FilaCabecera& f) { return f.Texto(util::CodigoSQL(f.w.Entrega.ChoferEntrega, 4)); }},
    {"FechaEstFin", nullptr,
     [](const FilaCabecera& f) {
       const QString v = f.Campo("Vencimiento");
       return vb::IsDate(vb::Variant(v)) ? f.Fecha(v) : QStringLiteral("Null");
     }},
    {"Recomendado_por", nullptr, [](const FilaCabecera& f) { return f.Texto(vb::Trim(f.Campo("recomendado_por"))); }},
    {"TC", nullptr, [](const FilaCabecera& f) { return f.Texto(f.TC); }},
    {"IdComprobante", nullptr, [](const FilaCabecera& f) { return f.Texto(f.SucNroLetra); }},
    {"IdComplemento", nullptr, [](const FilaCabecera& f) { return f.Texto(QStringLiteral("0")); }},
    {"Cuenta", nullptr, [](const FilaCabecera& f) { return f.Texto(vb::Trim(f.Campo("CUENTA"))); }},
    {"SucursalCuenta", nullptr, [](const FilaCabecera& f) { return f.Numero(vb::Trim(f.Campo("SucursalCuenta"))); }},
    {"Nombre", nullptr, [](const FilaCabecera& f) { return f.Texto(vb::Trim(f.Campo("NOMBRE"))); }},
    {"DOMICILIO", nullptr,
     [](const FilaCabecera& f) {
       return f.Texto(vb::Left(vb::Trim(f.Campo("DOMICILIO")), 50).replace(QLatin1Char('\''), QLatin1Char(' ')));
     }},
    {"Localidad", nullptr, [](const FilaCabecera& f) { return f.Texto(vb::Trim(f.Campo("LOCALIDAD"))); }},
    {"CodigoPostal", nullptr, [](const FilaCabecera& f) { return f.Texto(vb::Left(vb::Trim(f.Campo("CODIGOPOSTAL")), 7)); }},
    {"IDPROVINCIA", nullptr, [](const FilaCabecera& f) { return f.Codigo(f.Campo("IDPROVINCIA")); }},
    {"Observaciones", nullptr, [](const FilaCabecera& f) { return f.Texto(vb::Trim(f.Campo("CONCEPTO"))); }},
    {"TELEFONO", nullptr, [](const FilaCabecera& f) { return f.Texto(vb::Trim(f.Campo("TELEFONO"))); }},
    {"DOCUMENTOTIPO", nullptr, [](const FilaCabecera& f) { return f.Codigo(f.Campo("DOCUMENTOTIPO")); }},
    {"DOCUMENTONUMERO", nullptr, [](const FilaCabecera& f) { return f.Texto(vb::Trim(f.Campo("DOCUMENTONUMERO"))); }},
    {"CondicionIva", nullptr, [](const FilaCabecera& f) { return f.Codigo(f.CondIVA); }},
    {"IDCOND_CPRA_VTA", nullptr, [](const FilaCabecera& f) { return f.Codigo(f.CondVta); }},
    {"ClasePrecio", nullptr, [](const FilaCabecera& f) { return NumeroConPunto(vb::Val(f.Campo("CLASEPR"))); }},
    {"idmotivocpravta", nullptr, [](const FilaCabecera& f) { return f.Codigo(f.Campo("IdMotivoVta")); }},
    {"IdVendedor", nullptr, [](const FilaCabecera& f) { return f.CodigoONull("IdVendedor"); }},
    {"IdDeposito", nullptr, [](const FilaCabecera& f) { return f.CodigoONull("IdDeposito"); }},
    {"IdLista", nullptr, [](const FilaCabecera& f) { return f.CodigoONull("IdLista"); }},
    {"TCOrigen", ConOrigen, [](const FilaCabecera& f) { return f.Texto(f.TCOrigen); }},
    {"ComprobanteOrigen", ConOrigen, [](const FilaCabecera& f) { return f.Texto(f.AP_SucNroLetra); }},
    // ---- first amounts
    {"ImporteServicios", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mServiciosSinIVA); }},
    {"ImporteInsumos", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mRepuestosSinIVA); }},
    {"ImporteOtrosConceptos", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mOtrosSinIVA); }},
    {"Importe", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mTotal); }},
    {"Importe_S_IVA", nullptr,
     [](const FilaCabecera& f) { return f.Numero(f.t.mServiciosSinIVA + f.t.mRepuestosSinIVA + f.t.mOtrosSinIVA); }},
    {"AlicIva", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mAlicIVA); }},
    {"ImporteIVA", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mImporteIVA); }},
    {"AlicIvaRec", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mAlicIVARec); }},
    {"ImporteIVARec", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mImporteIVARec); }},
    // ---- further taxes, surcharge and the four discount sections
    {"AlicIva2", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mAlicIVA2); }},
    {"ImporteIVA2", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mImporteIVA2); }},
    {"importeImpuestosInternos", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mImpuestoInterno); }},
    {"ITC", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mImpuestoITC); }},
    {"NetoGravado", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mNetoGravado); }},
    {"NetoNoGravado", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mNetoNoGravado); }},
    {"PorcRecargo", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.MPorcRecargo); }},
    {"PorcDescuento1", [](const FilaCabecera& f) { return f.t.mDescuento != 0; },
     [](const FilaCabecera& f) { return f.Numero(f.t.mDescuento); }},
    {"ImpDescuento1", [](const FilaCabecera& f) { return f.t.mDescuento != 0; },
     [](const FilaCabecera& f) { return f.Numero(f.t.mImporteDescuento); }},
    {"PorcDescuento2", [](const FilaCabecera& f) { return f.t.mDescuento1 != 0; },
     [](const FilaCabecera& f) { return f.Numero(f.t.mDescuento1); }},
    {"ImpDescuento2", [](const FilaCabecera& f) { return f.t.mDescuento1 != 0; },
     [](const FilaCabecera& f) { return f.Numero(f.t.mImporteDescuento1); }},
    {"PorcDescuento3", [](const FilaCabecera& f) { return f.t.mDescuento2 != 0; },
     [](const FilaCabecera& f) { return f.Numero(f.t.mDescuento2); }},
    {"ImpDescuento3", [](const FilaCabecera& f) { return f.t.mDescuento2 != 0; },
     [](const FilaCabecera& f) { return f.Numero(f.t.mImporteDescuento2); }},
    {"PorcDescuento4", [](const FilaCabecera& f) { return f.t.mDescuento3 != 0; },
     [](const FilaCabecera& f) { return f.Numero(f.t.mDescuento3); }},
    {"ImpDescuento4", [](const FilaCabecera& f) { return f.t.mDescuento3 != 0; },
     [](const FilaCabecera& f) { return f.Numero(f.t.mImporteDescuento3); }},
    // ---- exemptions, print flag, returns, purchase order, advance and perceptions
    {"ExentoIvaServicios", nullptr, [](const FilaCabecera& f) { return f.Marca(f.w.Controles.ServiciosExentos); }},
    {"ExentoIvaArticulos", nullptr, [](const FilaCabecera& f) { return f.Marca(f.w.Controles.InsumosExentos); }},
    {"ExentoIvaOtros", nullptr, [](const FilaCabecera& f) { return f.Marca(f.w.Controles.OtrosExentos); }},
    {"Impreso", nullptr, [](const FilaCabecera& f) { return f.Marca(f.w.Controles.Impreso); }},
    {"Devoluciones", nullptr, [](const FilaCabecera& f) { return NumeroConPunto(util::TextoANumero(f.Campo("Devoluciones"))); }},
    {"NroComprobanteAsociado", nullptr, [](const FilaCabecera& f) { return f.Texto(f.Campo("NroComprobanteAsociado")); }},
    {"Anticipo", nullptr, [](const FilaCabecera& f) { return f.Marca(f.w.Comprobante.EsFacturaAnticipo); }},
    {"ImpAnticipo", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mImporteFCAnticipo); }},
    {"NroAnticipo", nullptr, [](const FilaCabecera& f) { return f.Texto(f.w.Entrega.IdFCAnticipoAplicada); }},
    {"RETGAN_Importe", nullptr, [](const FilaCabecera& f) { return f.Numero(0); }},
    {"RETIBR_Importe", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mPercepcionIBrutos); }},
    {"RETIVA_Importe", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mPercepcionIVA); }},
    // ---- currency and load
    {"Moneda", [](const FilaCabecera& f) { return f.w.Controles.MonedaVisibleEnVentana; },
     [](const FilaCabecera& f) { return f.Codigo(f.w.Grabacion.MonedaCodigo); }},
    {"Cotizacion", [](const FilaCabecera& f) { return f.w.Controles.MonedaVisibleEnVentana; },
     [](const FilaCabecera& f) { return f.Numero(f.Cotiza); }},
    {"M3", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mTotalM3); }},
    {"BL", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mTotalBL); }},
    {"KG", nullptr, [](const FilaCabecera& f) { return f.Numero(f.t.mTotalKG); }},
    // ---- delivery: start date, transport, zone
    {"FechaEstInicio", [](const FilaCabecera& f) { return !Igual(vb::Trim(f.TC), "PR"); },
     [](const FilaCabecera& f) { return f.Texto(f.w.Entrega.FechaEntrega); }},
    {"TRANSPORTE", [](const FilaCabecera& f) { return !vb::Trim(f.w.Cabecera.CuentaPrincipal).isEmpty(); },
     [](const FilaCabecera& f) { return f.Texto(f.w.Cabecera.CuentaPrincipal); }},
    {"TRANSPORTE_NOMBRE", nullptr, [](const FilaCabecera& f) { return f.Texto(f.TransporteNombre); }},
    {"TRANSPORTE_DOMICILIO", nullptr, [](const FilaCabecera& f) { return f.Texto(f.TransporteDomicilio); }},
    {"IDPALM", nullptr,
     [](const FilaCabecera& f) { return f.Texto(vb::CStr(util::ValorCampo(f.w.Comprobante.ZonaCliente))); }},
    // ---- business units, user and the parts of the key
    {"UNEGOCIO_DESTINO", nullptr,
     [](const FilaCabecera& f) {
       const QString destino = vb::Trim(f.w.Inicio.gUnegocioDestino);
       return f.Codigo(destino.isEmpty() ? ModGlobal::Estado().UnidadNegocioActual : destino);
     }},
    {"USUARIO", nullptr, [](const FilaCabecera& f) { return f.Texto(ModGlobal::Estado().UsuarioActual); }},
    {"UNEGOCIO", nullptr, [](const FilaCabecera& f) { return f.Codigo(ModGlobal::Estado().UnidadNegocioActual); }},
    {"SUCURSAL", nullptr, [](const FilaCabecera& f) { return f.Texto(ClaveComprobante::DeTexto(f.SucNroLetra).Sucursal()); }},
    {"NUMERO", nullptr, [](const FilaCabecera& f) { return f.Texto(ClaveComprobante::DeTexto(f.SucNroLetra).Numero()); }},
    {"LETRA", nullptr, [](const FilaCabecera& f) { return f.Texto(ClaveComprobante::DeTexto(f.SucNroLetra).Letra()); }},
    // ---- state flags
    {"EnComodato", nullptr, [](const FilaCabecera& f) { return f.Marca(f.EnComodato); }},
    {"BLOQUEADA", [](const FilaCabecera& f) { return f.w.Comprobante.BloqueadoPorMarkup; },
     [](const FilaCabecera& f) { return f.Numero(1); }},
    {"FINALIZADA", [](const FilaCabecera& f) { return f.w.Inicio.EsDevolucionComodato; },
     [](const FilaCabecera& f) { return f.Numero(1); }},
    {"Complementario", [](const FilaCabecera& f) { return f.w.Inicio.EsDevolucionProveedores; },
     [](const FilaCabecera& f) { return f.Numero(1); }},
    {"APROBADO", [](const FilaCabecera& f) { return f.w.Inicio.NPSinAprobar; },
     [](const FilaCabecera&) { return QStringLiteral("1"); }},
    // ---- references, balance and recording time
    {"AdicionalDMD", nullptr, [](const FilaCabecera& f) { return f.Texto(f.Campo("ADICIONALDMD")); }},
    {"SOLICITANTE", nullptr, [](const FilaCabecera& f) { return f.Texto(f.Campo("SOLICITANTE")); }},
    {"hs", [](const FilaCabecera&) { return !ModGlobal::Estado().ServidorTPV; },
     [](const FilaCabecera& f) {
       // A stored voucher corrected keeps the balance it recorded when it was first saved: what
       // was saved since (a credit note applied to it, a receipt) is no part of it. One that
       // recorded none (of a type that moves the account): the balance without what its stored
       // version added to it. A companion corrected with its voucher is saved right after it, as
       // at first: the balance its voucher leaves.
       const QString cuenta = vb::Trim(f.Campo("CUENTA"));
       if (f.w.Grabacion.Modificando && !f.w.Entrega.GrabandoComplementario) {
         if (const auto guardado = retiro::SaldoRegistrado(f.w.FNTC(), f.w.ClaveCampos().Texto(), cuenta)) {
           return f.Numero(*guardado);
         }
       }
       vb::Currency saldo = ModGlobal::SaldoCuenta(cuenta);
       if (f.w.Grabacion.Modificando && f.w.Grabacion.GeneraAsientoVentas) {
         saldo = retiro::SaldoAntesDe(f.w.FNTC(), f.w.ClaveCampos().Texto(), cuenta,
                                      f.w.gCmnCpte().ObtieneSignoComprobante(f.w.FNTC(), true), saldo);
       }
       return f.Numero(saldo);
     }},
    {"FechaHora_Grabacion", nullptr,
     [](const FilaCabecera& f) { return f.db.SQLValue(vb::Variant(f.w.Grabacion.MomentoGrabacion())); }},
    // The mark of the save attempt, by which a save whose COMMIT got no answer finds its own row.
    {"MARCA_GRABACION", [](const FilaCabecera& f) { return !f.w.Grabacion.Marca.isEmpty(); },
     [](const FilaCabecera& f) { return f.Texto(f.w.Grabacion.Marca); }},
};

// The delivery rule: the IdReparto column's value, or none; sets the trip-link mark when a trip
// is named in full in the delivery box.
std::optional<std::int16_t> ReglaReparto(const MotorGrabacion& w, const QString& TC, bool DescargaStock, bool& EnlazaViaje) {
  const bool tildado = w.Controles.Reparto;
  const std::int16_t nro = w.Cabecera.IdReparto;
  const bool pide = w.Comprobante.PideNroReparto;
  const QString tc = vb::Trim(TC);
  if (tildado && (DescargaStock || Igual(tc, "RM"))) {
    if (w.Entrega.RemitoEnReparto &&
        (Igual(tc, "FC") || Igual(tc, "TK") || Igual(tc, "TKFC") || Igual(tc, "FP"))) {
      return std::nullopt;
    }
    if (vb::Trim(w.Controles.TextoReparto).length() == 13 && pide && nro == 0) {
      EnlazaViaje = true;
      return std::int16_t{-2};
    }
    return std::int16_t{-1};
  }
  if (pide) return (tildado && nro == 0) ? std::int16_t{-1} : nro;
  if (tildado && nro == 0) return std::int16_t{-1};
  return std::nullopt;
}

}  // namespace

QString MotorGrabacion::SentenciaCabecera(const QString& TC, const QString& SucNroLetra, const QString& CondIVA,
                                       const QString& CondVta, const QString& AP_SucNroLetra, const QString& AP_TC,
                                       const vb::Currency& Cotiza, bool DescargaStock, bool EnComodato,
                                       bool& EnlazaViaje) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  FilaCabecera f{*this, Totales(), db, TC, SucNroLetra, CondIVA, CondVta, AP_SucNroLetra, TipoOrigenPlegado(AP_TC),
                 Cotiza, EnComodato, std::nullopt, QString(), QString()};
  EnlazaViaje = false;
  f.IdReparto = ReglaReparto(*this, TC, DescargaStock, EnlazaViaje);

  // The estimated start date: an empty or invalid one becomes the voucher date, for the row and
  // for the trip of a delivery note, whether or not the row writes it.
  if (!vb::IsDate(vb::Variant(Entrega.FechaEntrega))) {
    Entrega.FechaEntrega =
        vb::Format(vb::Variant(vb::CDate(vb::Variant(TextoCampo(QStringLiteral("FECHA"))))), QStringLiteral("dd/mm/yyyy"));
  }

  // The transport block: the carrier's name and address, or the delivery place in two halves.
  bool hallado = false;
  if (!vb::Trim(Cabecera.CuentaPrincipal).isEmpty()) {
    ado::Recordset rs;
    hallado = db.ExisteEnTabla(QStringLiteral("VT_PROVEEDORES"), vb::Trim(Cabecera.CuentaPrincipal),
                               QStringLiteral("CODIGO"), &rs, vb::Variant(8), QString(), true);
    if (hallado) {
      const auto campo = [&rs](const char* nombre) {
        return vb::CStr(util::ValorCampo(rs.Fields(QString::fromLatin1(nombre)).Value()));
      };
      f.TransporteNombre = campo("razon_social").replace(QLatin1Char('\''), QLatin1Char(' '));
      f.TransporteDomicilio = vb::Left(vb::Trim(campo("Calle")) + QStringLiteral(" ") + vb::Trim(campo("Numero")) +
                                           QStringLiteral("  ") + vb::Trim(campo("Localidad")),
                                       100)
                                  .replace(QLatin1Char('\''), QLatin1Char(' '));
    }
    db.CierraRecordset(rs);
  }
  if (!hallado) {
    Cabecera.LugarEntrega.replace(QLatin1Char('\''), QLatin1Char(' '));
    f.TransporteNombre = vb::Mid(Cabecera.LugarEntrega, 1, 100);
    f.TransporteDomicilio = vb::Mid(Cabecera.LugarEntrega, 101, 100);
  }

  // The shared pending field list, reset first: anything pending from earlier work is discarded.
  ModGlobal::ListaCamposSQL& campos = ModGlobal::EstadoComun::Actual().CamposSQL;
  campos.ReDim(0);
  bool primero = true;
  for (const ColumnaCabecera& c : kColumnasCabecera) {
    if (c.cuando != nullptr && !c.cuando(f)) continue;
    if (!primero) campos.Crecer();
    primero = false;
    campos[campos.UBound()] = ModGlobal::CampoSQL{QString::fromLatin1(c.columna), c.valor(f)};
  }
  QString sentencia = QStringLiteral("INSERT INTO V_MV_CPTE ");
  ModGlobal::ArmaInsertSQL(sentencia, campos, true);
  return sentencia;
}

void MotorGrabacion::ActualizaDetalleComprobante(QStringList& ListaDeSentencias, const QString& TC,
                                              const QString& SucNroLetra, const QString& CondIVA,
                                              const QString& CondVta, const QString& AP_SucNroLetra,
                                              const QString& AP_TC, const vb::Currency& Cotiza, bool DescargaStock,
                                              bool EnComodato) {
  bool enlazaViaje = false;
  const QString sentencia = SentenciaCabecera(TC, SucNroLetra, CondIVA, CondVta, AP_SucNroLetra, AP_TC, Cotiza,
                                              DescargaStock, EnComodato, enlazaViaje);
  AgregaSentencia(ListaDeSentencias, sentencia);
  SentenciasSeguimientoCabecera(ListaDeSentencias, TC, SucNroLetra, AP_SucNroLetra, TipoOrigenPlegado(AP_TC),
                                enlazaViaje);
}

}  // namespace voucher
