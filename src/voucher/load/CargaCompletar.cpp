// The completion of a voucher loaded from a source, after its lines were copied: the quantities of
// the chosen progress certificate, the source's delivery number, its header with the letter
// checked against the customer's VAT condition, the due date and the concept, the number fields
// (the voucher's own in the modes that edit a stored voucher, otherwise the applied voucher's),
// the source's type, the VAT exemptions, the header and detail enabled, and the price review of
// the loaded lines.
//
// The price review of lines taken over from a voucher entered earlier (a loaded source, a
// consolidated selection of delivery notes, an order of the customer-specific order invoicing):
// every article row is priced again from the voucher's list and class as the header stands; the
// rows whose price moved by more than 0.01 are listed to the operator, who decides whether the
// whole grid takes the current prices.
#include <cmath>
#include <optional>

#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

namespace A = ColArticulos;
using vb::Igual;

// The stored form of an article code in the stock rows.
constexpr int kAnchoArticulo = 25;

const QString kEncabezadoDiferencias = QStringLiteral("CODIGO           -  PRECIO ORIGINAL   - P. ACTUAL ");
constexpr double kTolerancia = 0.01;

// The letters a customer's VAT condition admits; empty when the condition is not checked.
QStringList LetrasAdmitidas(const QString& condicion) {
  if (condicion == QLatin1String("1") || condicion == QLatin1String("5")) return {"A", "C", "M"};
  if (condicion == QLatin1String("3") || condicion == QLatin1String("4")) return {"B", "C"};
  return {};
}

bool Verdadero(ado::Recordset& Rs, const char* campo) {
  const vb::Variant v = Rs.Fields(QString::fromLatin1(campo)).Value();
  return !v.IsNull() && !v.IsEmpty() && vb::CBool(v);
}

// The three parts of `clave` into the header fields `sucursal`, `numero` and `letra`.
void PoneClave(PreguntasCarga& preguntas, const ClaveComprobante& clave, const char* sucursal, const char* numero,
               const char* letra) {
  preguntas.PoneCampo(QString::fromLatin1(sucursal), clave.Sucursal());
  preguntas.PoneCampo(QString::fromLatin1(numero), clave.Numero());
  preguntas.PoneCampo(QString::fromLatin1(letra), clave.Letra());
}

// Every article row's quantity made what the chosen progress certificate moved out of stock.
void AplicaCantidadesCertificado(ComprobanteEnCurso& cpte, const CargaPendiente& carga) {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  ui::FlexGrid& g = cpte.Articulos;
  const QString complemento = QString::number(vb::Val(vb::Right(cpte.Comprobante.CertificadoAvance, 4)), 'f', 0);
  for (int r = 1; r <= g.Rows() - 1; ++r) {
    ui::DoEvents();
    g.SetRow(r);
    const QString codigo = util::CodigoSQL(g.TextMatrix(r, A::Codigo), kAnchoArticulo);
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT idarticulo, SUM(Cantidad) AS cantidad FROM v_mv_stock WHERE TC = ") +
                          db.SQLValue(vb::Variant(carga.TC)) + QStringLiteral(" AND idcomprobante = ") +
                          db.SQLValue(vb::Variant(carga.IdComprobante)) + QStringLiteral(" AND idcomplemento = ") +
                          complemento + QStringLiteral(" AND idarticulo = ") + db.SQLValue(vb::Variant(codigo)) +
                          QStringLiteral(" GROUP BY idarticulo"),
                      rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
    QString cantidad = QStringLiteral("0");
    if (maestros::HayFila(rs)) {
      cantidad = vb::CStr(vb::Variant(util::TextoANumero(maestros::Campo(rs, QStringLiteral("cantidad"))) * -1));
    }
    db.CierraRecordset(rs);
    g.SetTextMatrix(r, A::Cantidad, cantidad);
    g.SetTextMatrix(r, A::AuxCantidadUD, cantidad);
  }
}

// The source's header copied, the letter checked against the customer's VAT condition, the due
// date and concept completed.
void CompletaEncabezadoOrigen(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas, CargaPendiente& carga,
                              ado::Recordset& Rs) {
  EstadoComprobante& comprobante = cpte.Comprobante;
  const QString& TC = carga.TC;
  preguntas.CopiaEncabezado(Rs);
  // A budget or order whose amounts the copy converted stays in the local currency.
  if (vb::IgualAAlgunoSinBlancos(TC, {"NP", "PR"}) && carga.MonedaConvertida) {
    carga.MonedaConvertida = false;
    comprobante.MonedaCpte = QStringLiteral("1");
    comprobante.CotizacionCpte = vb::Currency(1);
    preguntas.MonedaLocal();
  }
  // The letter the customer's VAT condition admits; any other gets the type's letter and number.
  if (!comprobante.EsExportacionElectronica && !comprobante.RecalculandoLineas) {
    const QStringList admitidas = LetrasAdmitidas(vb::Trim(preguntas.TextoCampo(QStringLiteral("CONDICIONIVA"))));
    const QString letra = vb::UCase(vb::Trim(preguntas.TextoCampo(QStringLiteral("LETRA"))));
    if (!admitidas.isEmpty() && !admitidas.contains(letra)) preguntas.AsignaNumero();
  }
  if (vb::Trim(preguntas.TextoCampo(QStringLiteral("Vencimiento"))).isEmpty()) {
    preguntas.PoneCampo(QStringLiteral("Vencimiento"), preguntas.TextoCampo(QStringLiteral("Fecha")));
  }
  // The source's reference right behind the concept's text.
  preguntas.PoneCampo(QStringLiteral("CONCEPTO"), vb::Trim(preguntas.TextoCampo(QStringLiteral("CONCEPTO"))) + TC +
                                                      QStringLiteral(" ") + maestros::Campo(Rs, QStringLiteral("idcomprobante")) +
                                                      QStringLiteral(" (") + maestros::Campo(Rs, QStringLiteral("fecha")) +
                                                      QStringLiteral(")"));
}

}  // namespace

void MotorCarga::CargaCompletar(CargaPendiente& carga) {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  const EstadoInicio& inicio = cpte_.Inicio;
  const QString& TC = carga.TC;
  // 1. The progress certificate's quantities.
  if (!comprobante.CertificadoAvance.isEmpty()) AplicaCantidadesCertificado(cpte_, carga);
  // 2.
  comprobante.CargandoLineas = false;
  // 3. The source's delivery.
  if (comprobante.PideNroReparto && cpte_.Cabecera.IdRepartoRM != 0) {
    cpte_.Cabecera.IdReparto = cpte_.Cabecera.IdRepartoRM;
    preguntas_.PoneReparto(cpte_.Cabecera.IdRepartoRM);
  }
  // 4. The source's header.
  ado::Recordset* Rs = carga.Origen.get();
  const bool hayOrigen = Rs && maestros::HayFila(*Rs);
  if (hayOrigen && vb::IgualAAlgunoSinBlancos(TC, {"RM", "NP", "OT", "FP", "PR", "FC"})) {
    CompletaEncabezadoOrigen(cpte_, preguntas_, carga, *Rs);
  }
  // 5. The number fields.
  const ClaveComprobante clave = ClaveComprobante::DeTexto(carga.IdComprobante);
  if (inicio.EsModificacionPedidos || inicio.EsModificacionRemitos || inicio.EsModificacionPresupuestos) {
    PoneClave(preguntas_, clave, "SUCURSAL", "NUMERO", "LETRA");
    for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) preguntas_.PoneCampo(QString::fromLatin1(campo), QString());
  } else {
    PoneClave(preguntas_, clave, "AP_SUCURSAL", "AP_NUMERO", "AP_LETRA");
  }
  // 6. The source's type, which the save reads back; with it known, whether the voucher takes
  //    the goods out itself, and so whether the delivery box is offered (an invoice of a note
  //    that took them out is not).
  preguntas_.PoneTipoOrigen(TC);
  preguntas_.OfreceReparto();
  // 7. The exemptions: a proforma made an invoice takes none of them.
  if (Igual(TC, "FP") && Igual(vb::Trim(preguntas_.TipoComprobante()), "FC")) {
    preguntas_.PoneExenciones(false, false, false);
  } else if (hayOrigen) {
    preguntas_.PoneExenciones(Verdadero(*Rs, "ExentoIvaArticulos"), Verdadero(*Rs, "ExentoIvaServicios"),
                              Verdadero(*Rs, "ExentoIvaotros"));
  }
  // 8.
  preguntas_.HabilitaDetalle();
  // 9. The price review (an invoice as source keeps its prices).
  if (vb::IgualAAlgunoSinBlancos(TC, {"RM", "NP", "OT", "FP", "PR"})) RevisaPreciosOrigen(TC);
}

void MotorCarga::RevisaPreciosOrigen(const QString& TC) {
  const EstadoInicio& inicio = cpte_.Inicio;
  if (inicio.EsRemitoTransferencia || inicio.EsSoloNotasPedidoCD || !inicio.RevalorizaRemitos) return;
  // Vouchers in a foreign currency keep their prices.
  const QString moneda = vb::Trim(cpte_.Comprobante.MonedaCpte);
  if (!moneda.isEmpty() && vb::Val(moneda) > 1) return;
  // Orders of the customer-specific order invoicing keep theirs when it reviews them itself.
  if (Igual(vb::Trim(TC), "NP") && inicio.FacturacionPedidosMorvel &&
      Igual(ModGlobal::Cfg(QStringLiteral("analizaCambioPreciosNP")), "SI")) {
    return;
  }
  RevisaPreciosLineas(inicio.TablasCuenta[0]);
}

void MotorCarga::RevisaPreciosLineas(const QString& TipoLista) {
  ui::FlexGrid& g = cpte_.Articulos;
  QString diferencias = kEncabezadoDiferencias;
  bool hayDiferencias = false;
  const QString condicionEmpresa = ModGlobal::Cfg(QStringLiteral("CONDIVA"));
  std::optional<clsTotales> propios;
  clsTotales* totales = preguntas_.Totales();
  if (!totales) totales = &propios.emplace();
  {
    // Every row's list price is read once, all of them together ahead of the pass: the rows as
    // they are now, since the memo ends with the pass, before the question. (A memo already on
    // belongs to its caller, and stays so.)
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    std::optional<ado::ReadMemoScope> lecturas;
    if (!db.gCnn.ReadMemo()) lecturas.emplace(db.gCnn);
    const QString lista = vb::Trim(preguntas_.TextoCampo(QStringLiteral("IDLISTA")));
    if (!lista.isEmpty()) {
      QStringList codigos;
      for (int r = 1; r < g.Rows(); ++r) codigos << g.TextMatrix(r, A::Codigo);
      db.LeeAdelantado({}, {clsTotales::LecturasPreciosLista(db, codigos, lista, TipoLista)});
    }
    for (int r = 1; r <= g.Rows() - 1; ++r) {
      const QString codigo = g.TextMatrix(r, A::Codigo);
      if (vb::Trim(codigo).isEmpty()) continue;
      clsTotales::ArgumentosLista a;
      a.idLista = lista;
      a.ClasePR = static_cast<std::int16_t>(
          vb::CInt(vb::Variant(util::TextoAImporte(vb::Trim(preguntas_.TextoCampo(QStringLiteral("CLASEPR")))))));
      a.CodArticulo = codigo;
      a.TipoLista = TipoLista;
      a.TasaIVA = util::TextoANumero(g.TextMatrix(r, A::IVA));
      a.fechaCpte = preguntas_.TextoCampo(QStringLiteral("Fecha"));
      a.MPorcRecargo = util::TextoAImporte(preguntas_.TextoCampo(QStringLiteral("PorcRecargo"))).ToDouble();
      a.MonedaCpte = cpte_.Comprobante.MonedaCpte;
      a.LetraComprobante = vb::Trim(preguntas_.TextoCampo(QStringLiteral("LETRA"))).toUpper();
      const vb::Currency sinIva = totales->ImporteLista(a);
      // A list with VAT on a "B" voucher compares the prices with VAT; every other case those without.
      const bool conIva =
          a.TieneIVA &&
          ast::LetraComprobante(condicionEmpresa, preguntas_.TextoCampo(QStringLiteral("CONDICIONIVA"))) == QLatin1String("B");
      const int columna = conIva ? A::AuxPrecioConIVA : A::AuxPrecioSinIVA;
      const vb::Currency actual = conIva ? a.PrecioConIVA : sinIva;
      const vb::Currency enLinea = util::TextoAImporte(g.TextMatrix(r, columna));
      if (std::abs((actual - enLinea).ToDouble()) <= kTolerancia) continue;
      hayDiferencias = true;
      diferencias += QStringLiteral("\r\n") + util::TextoAncho(vb::Trim(codigo), 25) + QStringLiteral(" ") +
                     util::AlineaDerecha(g.TextMatrix(r, columna), 15) + QStringLiteral("  ") +
                     util::AlineaDerecha(vb::CStr(vb::Variant(actual)), 15);
    }
  }
  if (!hayDiferencias) return;
  const int respuesta = preguntas_.Pregunta(
      QStringLiteral("Se detectaron diferencias de precios (entre la fecha de carga del comprobante y la fecha actual); en "
                     "los siguientes articulos\r\n") +
          diferencias + QStringLiteral("\r\n-DESEA QUE EL SISTEMA ACTUALICE A LOS PRECIOS ACTUALES"),
      ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atencion"));
  if (respuesta != ui::vbYes) return;
  const int clase = vb::CInt(vb::Variant(vb::Val(preguntas_.TextoCampo(QStringLiteral("CLASEPR")))));
  preguntas_.TotalizaDetalle(clase, util::CodigoSQL(preguntas_.TextoCampo(QStringLiteral("IDLISTA")), 4));
}

}  // namespace voucher
