// The save: the save procedure ActualizarDatos, its first phase (working values and the
// checks that can still stop the save) and the collection of the voucher's sentences in their
// fixed order. Nothing is sent to the database here: the transaction is
// GrabacionTransaccion.cpp.
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

#include "lookup/maestros/Periodos.h"
#include "platform/ado/Connection.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ast.h"
#include "voucher/form/GuardasNumeracion.h"
#include "voucher/form/servicios/ServiciosPendientes.h"
#include "voucher/save/CajaAlmacenada.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/RetiroAlmacenado.h"
#include "voucher/save/GrabacionInterno.h"

namespace voucher {

using namespace grabacion;

namespace {

const QString kTituloAtencion = QStringLiteral("Atencion!!!");

// The pending supplier credit note of a return to a supplier, numbered, after its book counter.
void NotaCreditoPendiente(EstadoGrabacion& g) {
  EstadoAsiento& a = g.Asiento;
  // Its entry: the next number of the month, period and register type of the type "NCPE"; one
  // more when the journal lines held that register type already.
  const QString tipoRegAnterior = a.AstTipoReg;
  a.AstTipoReg = ast::ObtieneTipoRegCont(QStringLiteral("NCPE"));
  const QString periodo = QString::number(ModGlobal::ObtienePeriodo(g.Fecha));
  std::int32_t asiento = ast::ValidaTCRegistraciones(ast::MesOperativo(vb::Variant(vb::Month(vb::Variant(g.Fecha)))),
                                                     ast::PeriodoContable(vb::Variant(periodo)),
                                                     ast::TipoRegistro(a.AstTipoReg));
  if (a.AstTipoReg == tipoRegAnterior) ++asiento;
  a.AstNumeroAsiento = asiento;
  static const QRegularExpression kNumeroAsiento(QStringLiteral("'@AAAAAA@'"), QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kNumero(QStringLiteral("@NNNNNN@"), QRegularExpression::CaseInsensitiveOption);
  // The window's text keeps its placeholders, so that a save repeated after a collision numbers
  // it again.
  QString nota = a.NcpeSqlTemp;
  nota.replace(kNumeroAsiento, QString::number(asiento));
  a.NcpeAsiento = QString::number(asiento);

  // Its number: the next of the book of "NCPE" at the note's point of sale and letter.
  QString tipo = QStringLiteral("NCPE");
  QString suc = QStringLiteral("*") + vb::Trim(a.NcpeSuc);
  QString numero;
  QString letra = a.NcpeLetra;
  bool modifica = false;
  ast::Obtener_Nro_Comprobante(tipo, suc, numero, letra, modifica, false, g.Fecha, ModGlobal::Estado().UnidadNegocioActual,
                               true);
  const qint64 nro = std::max<qint64>(vb::Trim(numero).toLongLong(), 1);
  a.NcpeNro = QString::number(nro).rightJustified(8, QLatin1Char('0'));
  nota.replace(kNumero, a.NcpeNro);

  // The book counter of the supplier notes, then the note and its entry.
  QString letraLibro = a.NcpeLetra;
  QString contador;
  ast::GrabaUltimoNroComprobante(QStringLiteral("NCPE"), QStringLiteral("COMPRAS"), a.NcpeSuc, QString::number(nro + 1),
                                 letraLibro, true, contador, false);
  if (!contador.trimmed().isEmpty()) AgregaSentencia(g.ListaDeSentencias, contador);
  AgregaSentencia(g.ListaDeSentencias, nota);
  g.NumerosTomados.Asiento(QString::number(vb::Month(vb::Variant(g.Fecha))), periodo, a.AstTipoReg,
                           QString::number(asiento));
  // An internal voucher ends its script with the book's text again (the collection keeps it).
  g.SentenciaFinal = contador;
}

}  // namespace

void MotorGrabacion::SalidaErrorGrabacion(const QString& Mensaje) {
  ui::Operador::Actual().MsgBox(Mensaje, ui::vbCritical + ui::vbOKOnly, kTituloAtencion);
  Comprobante.ErrorValidacion = true;
}

void MotorGrabacion::CajaDelAlmacenado() {
  const QString id = ClaveCampos().Texto();
  Grabacion.CajaAlmacenada = caja::Lee(FNTC(), id).caja;
  Grabacion.TomadoEnOtrasCajas.clear();
  const QString aqui = ModGlobal::Estado().CajaActual;
  for (const TomadoEnCaja& t : caja::TomadoPorCaja(FNTC(), id))
    if (!caja::MismaCaja(t.caja, aqui)) Grabacion.TomadoEnOtrasCajas.push_back(t);
}

void MotorGrabacion::ActualizarDatos() {
  // An earlier attempt whose COMMIT got no answer and whose outcome is not known is settled
  // first: stored, the save ends there (as that attempt's commit would have ended it, when it is
  // the voucher on screen); still not known, nothing is sent.
  if (GrabacionEnDuda()) return;
  // Every save starts from the same state; the identifier of the last committed voucher stays
  // until this one is committed.
  // What the caller told the save (a new voucher, or a stored one being changed), the identifier
  // of the last committed voucher and an earlier attempt still in doubt stay; the rest starts
  // again, with a new mark for the attempt.
  const QString grabadoAntes = Grabacion.IdComprobanteGrabado;
  const std::shared_ptr<const EstadoGrabacion> enDuda = Grabacion.EnDuda;
  // The pending supplier credit note the save command took from its window before the save.
  const EstadoAsiento::NotaPendiente notaPendiente = Grabacion.Asiento.Nota();
  bool agregando = Grabacion.Agregando, modificando = Grabacion.Modificando;
  if (!agregando && !modificando) {
    modificando = Inicio.EsModificacionFacturas || Inicio.EsModificacionRemitos || Inicio.EsModificacionPedidos ||
                  Inicio.EsModificacionPresupuestos || Inicio.EsModificacionRecepcion;
    agregando = !modificando;
  }
  // The checks, the builders and the entries read the same reference rows (voucher type, sale
  // motive, accounts, the customer's balance) from several places before anything is written:
  // each is read once. The memo ends with the script, the first statement that writes.
  ado::ReadMemoScope lecturas(Db().gCnn);
  // The book's turn, when the window's saves take it: asked for once the reference rows that do
  // not depend on the voucher's number are read, so that it is held from the number's check to
  // the commit. (Those rows are as fresh as a save without the turn reads them.) The first phase
  // and the detail are built before it when that can be done for the voucher
  // (GrabacionAdelanto.cpp); when the number the turn leaves cannot be moved in them surely, the
  // save starts again under the turn.
  std::unique_ptr<guardas::TurnoNumeracion> turno;
  bool turnoPedido = false;
  bool adelanta = true;
  for (;;) {
    try {
      Grabacion = EstadoGrabacion();
      Grabacion.IdComprobanteGrabado = grabadoAntes;
      Grabacion.EnDuda = enDuda;
      Grabacion.Marca = QUuid::createUuid().toString(QUuid::WithoutBraces);
      Grabacion.Agregando = agregando;
      Grabacion.Modificando = modificando;
      // A stored voucher corrected: what its stored version entered is replaced with it.
      gCmnCpte().ReemplazaComprobante(modificando ? FNTC() : QString(), ClaveCampos().Texto());
      if (modificando && (Inicio.EsModificacionFacturas || Inicio.EsModificacionRemitos)) CajaDelAlmacenado();
      ReiniciaAsiento();
      Grabacion.Asiento.PoneNota(notaPendiente);
      QStringList adelantadas = LecturasDeLaGrabacion();
      // A save in the book's turn reads the books, which give the voucher's number, under it.
      const bool conTurno = !turnoPedido && Ventana.ConTurnoNumeracion();
      if (conTurno) adelantadas.removeAll(ast::ConsultaLibrosDeLaGrabacion());
      Db().LeeAdelantado(adelantadas);
      guardas::MarcaPaso(guardas::PasoGrabacion::Lecturas);
      const bool antesDelTurno = conTurno && adelanta && DetalleAdelantable();
      if (conTurno && !antesDelTurno) turno = Ventana.TomaTurnoNumeracion();
      // (A save whose detail goes before the turn asks for it once the detail is built; a failure
      // before that leaves it to be asked for again.)
      turnoPedido = !antesDelTurno;
      if (!PreparaGrabacion()) return;
      guardas::MarcaPaso(guardas::PasoGrabacion::Preparada);
      if (antesDelTurno) {
        DetalleAdelantado detalle;
        if (!DetalleAntesDelTurno(detalle, adelantadas)) return;
        turno = Ventana.TomaTurnoNumeracion();
        turnoPedido = true;
        if (DetalleTrasElTurno(detalle) == Adelanto::Repite) {
          adelanta = false;
          continue;
        }
      } else if (!RecolectaDetalle()) {
        return;
      }
      if (!RecolectaResto()) return;
      guardas::MarcaPaso(guardas::PasoGrabacion::Recolectada);
      break;
    } catch (const std::exception& e) {
      // No transaction is open yet: nothing of the voucher has reached the database. Retry
      // collects the voucher again from the start; any other answer leaves it unsaved (a
      // voucher is never sent with part of its sentences missing).
      const data::ErrorCapturado error = data::ErrorCapturado::De(e);
      const short respuesta = Db().TratamientoErrores(error.Lib(), 23, QStringLiteral("ACTUALIZAR DATOS"));
      if (respuesta == ui::vbRetry) continue;
      Comprobante.ErrorValidacion = true;
      return;
    }
  }
  TransaccionGrabacion();
}

// ---- first phase: working values and pre-save checks ---------------------------------------

namespace {

// The first phase of the save, step by step; a step that ends the save answers false (the
// operator told).
struct CorridaPreparacion {
  MotorGrabacion& m;
  EstadoGrabacion& g;
  ui::Operador& op;
  QString etiquetaAP;  // the source-type label, trimmed

  bool Chequeos();            // 1-4
  void FechaYMoneda();        // 5-6
  bool ValoresDeTrabajo();    // 7-10
  bool CpteAsociado();        // 11
  bool BanderasDelTipo();     // 12-13
  bool DevolucionYReparto();  // 14-16
};

bool CorridaPreparacion::Chequeos() {
  // 1. The credit check clears the error flag; its approval-request row becomes the first
  //    sentence of the transaction.
  g.MutualesFacturadas = false;
  if (!m.FiltroCreditoExcedido(g.SqlCreditoExcedido)) return false;

  g.ArtExentoaNoGrav = Si(Cfg("ArtExentoaNoGrav"));
  g.SucNroLetra = m.ClaveCampos().Texto();

  QString mensaje;
  m.ValidacionesPrevias(mensaje);
  if (!mensaje.trimmed().isEmpty()) {
    op.MsgBox(mensaje, ui::vbOKOnly, QString());
    m.Comprobante.ErrorValidacion = true;
    return false;
  }

  // A stored voucher corrected keeps the receipts of other vouchers and programs applied to it:
  // it may not end below what they and its own payment collect of it.
  if (g.Modificando) {
    const retiro::CobrosDeOtros otros = retiro::CobradoPorOtros(m.FNTC(), g.SucNroLetra);
    if (!otros.recibos.isEmpty()) {
      const clsTotales& t = m.Totales();
      const vb::Currency total = t.mTotal < vb::Currency() ? -t.mTotal : t.mTotal;
      vb::Currency propio;
      if (t.mTienePagos) propio = t.mTotalCobrado < total ? t.mTotalCobrado : total;
      if (otros.importe + propio > total) {
        op.MsgBox(QStringLiteral("El comprobante tiene aplicadas cobranzas por ") + vb::CStr(vb::Variant(otros.importe)) +
                      QStringLiteral(" (") + otros.recibos.join(QStringLiteral(", ")) + QStringLiteral(")") +
                      (propio > vb::Currency() ? QStringLiteral(" y se cobran ") + vb::CStr(vb::Variant(propio)) +
                                                     QStringLiteral(" con este comprobante")
                                               : QString()) +
                      QStringLiteral(": su total de ") + vb::CStr(vb::Variant(total)) +
                      QStringLiteral(" no puede quedar por debajo de lo cobrado. Corrija o anule primero esas cobranzas."),
                  ui::vbCritical, QStringLiteral("Aviso al Operador"));
        m.Comprobante.ErrorValidacion = true;
        return false;
      }
    }
  }

  return true;
}

void CorridaPreparacion::FechaYMoneda() {
  // 5. Dates: a due date that is not a date becomes the voucher date.
  g.Fecha = m.TextoCampo(QStringLiteral("FECHA")).trimmed();
  if (!vb::IsDate(vb::Variant(m.TextoCampo(QStringLiteral("Vencimiento")).trimmed()))) {
    m.PoneCampo(QStringLiteral("Vencimiento"), g.Fecha);
  }

  // 6. Currency and rate.
  if (Si(Cfg("UsaMultilesMonedas")) && m.Controles.HayMoneda) {
    m.Comprobante.MonedaCpte = QString::number(m.Controles.IndiceMoneda + 1);
    // The voucher's rate on its date (the tax authority's dollar rate when it was accepted for it).
    g.Cotiza = m.CotizacionComprobante(m.Comprobante.MonedaCpte, g.Fecha);
    if (g.Cotiza == vb::Currency()) g.Cotiza = vb::Currency(1);
    g.MonedaCodigo = Codigo4(m.Comprobante.MonedaCpte);
  } else {
    g.Cotiza = vb::Currency(1);
    g.MonedaCodigo = QStringLiteral("   1");
  }
  // The journal entry's currency and rate are the voucher's (they were taken before its rate was
  // known, and the entry was restated at 1).
  m.MonedaDelAsiento();

}

bool CorridaPreparacion::ValoresDeTrabajo() {
  // 7. The list starts as one empty element.
  g.ListaDeSentencias = QStringList{QString()};
  g.Exigidas.clear();
  g.ColisionNumeracion = false;
  if (!g.SqlCreditoExcedido.isEmpty()) AgregaSentencia(g.ListaDeSentencias, g.SqlCreditoExcedido);

  // 8. Working values.
  g.TC = Codigo4(m.FNTC());
  g.CondIVA = Codigo4(m.TextoCampo(QStringLiteral("CONDICIONIVA")));
  g.IdMotivoVta = Codigo4(m.TextoCampo(QStringLiteral("IDMOTIVOVTA")));
  {
    const TablaMotivo t = TablaDeMotivos(m.Inicio.TablasCuenta[1]);
    const QString motivo = m.TextoCampo(QStringLiteral("IDMOTIVOVTA")).trimmed();
    g.DescripcionMotivo = motivo.isEmpty() ? QString()
                                           : vb::CStr(Db().DatosTabla(t.tabla, motivo, QStringLiteral("DESCRIPCION"), t.clave,
                                                                      vb::Variant(8), QString(), true, true));
  }
  g.Cuenta = m.TextoCampo(QStringLiteral("CUENTA")).trimmed();
  g.CondVta = m.TextoCampo(QStringLiteral("IDCOND_CPRA_VTA")).trimmed();
  g.AP_SucNroLetra = m.ClaveAplicadaCampos().Texto();

  // 9. A cash sale condition requires payment means.
  bool hayError = m.Comprobante.ErrorValidacion;
  if (!m.ValidaCondCpraFinal(g.TC, g.CondVta, hayError)) {
    m.Comprobante.ErrorValidacion = true;
    return false;
  }

  // 10. The action-log key.
  g.AccionTC = g.TC;
  g.AccionIdComprobante = g.SucNroLetra;
  m.Ventana.Mensaje(QString());

  return true;
}

bool CorridaPreparacion::CpteAsociado() {
  // 11. The voucher an electronic credit or debit note applies to.
  if (EsUno(g.TC, {"NC", "ND"}) &&
      (m.Comprobante.EsComprobanteElectronico || m.Comprobante.EsExportacionElectronica ||
       m.Comprobante.EsFacturaCreditoMiPyme)) {
    QString aplicado;
    if (!g.AP_SucNroLetra.isEmpty() && Es(etiquetaAP, "FC")) {
      aplicado = g.AP_SucNroLetra;
      g.TcAsociadoMiPyme = etiquetaAP;
    } else {
      QString suc, num, letra, tc;
      ServiciosPendientes::Actual().PideComprobanteAplicado(m.Comprobante.EsExportacionElectronica, suc, num,
                                                            letra, tc);
      aplicado = (suc.trimmed() + num.trimmed() + letra.trimmed()).trimmed();
      g.TcAsociadoMiPyme = tc.trimmed();
      if (aplicado.isEmpty()) {
        op.MsgBox(QStringLiteral("Debera informar la factura que anula para continuar"), ui::vbInformation,
                  QStringLiteral("Aviso"));
        m.Comprobante.ErrorValidacion = true;
        return false;
      }
    }
    QString respuesta;
    const ClaveComprobante claveAplicado = ClaveComprobante::DeTexto(aplicado);
    if (!m.Ventana.ValidacionesFactura(respuesta, claveAplicado.Sucursal(), claveAplicado.Numero(), claveAplicado.Letra(),
                                       g.Cuenta)) {
      op.MsgBox(respuesta, ui::vbInformation, QStringLiteral("Aviso al operador"));
      m.Comprobante.ErrorValidacion = true;
      return false;
    }
    g.CpteAsociadoMiPyme = aplicado;
  }

  return true;
}

bool CorridaPreparacion::BanderasDelTipo() {
  // 12. Applied type and source kind.
  g.AP_TC = etiquetaAP.isEmpty() ? QStringLiteral("FC") : etiquetaAP;
  m.VerTipoFc(g.FacturacionRemitos, g.FacturacionPedidos, g.FacturacionOTS, g.AP_SucNroLetra);

  // 13. Per-type flags.
  g.DescargaStock = true;
  g.AfectaLibroDeIVA = true;
  g.GeneraAsientoVentas = false;
  g.EsDebito = false;
  const QString tc = g.TC.trimmed();
  const bool proformaSinRegistracion = m.Comprobante.UsaFacturaProformaSinRegistracion;
  if (Es(tc, "RM")) {
    g.AfectaLibroDeIVA = false;
    if (Si(Cfg("DescargaStockxReparto")) && (m.Inicio.EsRemitosReparto || m.Inicio.EsRemitoTR)) g.DescargaStock = false;
    if (g.DescargaStock) g.DescargaStock = Si(Cfg("DescargaStockRemitos"));
    // The delivery note made right after its invoice ("Factura y Remito") takes out none of the
    // goods the invoice already took out: they would leave the deposit twice.
    if (g.DescargaStock && m.Entrega.GrabandoComplementario &&
        Db().ExisteEnTabla(QStringLiteral("V_MV_STOCK"), QString(), QString(), nullptr, vb::Variant(8),
                           QStringLiteral("TC = 'FC' AND IDCOMPROBANTE = ") + Db().SQLValue(g.AP_SucNroLetra))) {
      g.DescargaStock = false;
    }
    if (m.Inicio.EsDevolucionComodato || m.Inicio.EsRemitoTransferencia || m.Inicio.EsDevolucionProveedores) {
      g.DescargaStock = true;
    }
  } else if (EsUno(tc, {"FC", "TK", "TKFC"})) {
    g.GeneraAsientoVentas = true;
    m.VerSiDescargaStock(g.DescargaStock, g.FacturacionRemitos, g.FacturacionPedidos, g.FacturacionOTS);
    g.AP_TC = etiquetaAP;
  } else if (Es(tc, "NCFP")) {
    g.GeneraAsientoVentas = !proformaSinRegistracion;
    g.AfectaLibroDeIVA = false;
  } else if (EsUno(tc, {"NC", "ND"})) {
    g.GeneraAsientoVentas = true;
  } else if (Es(tc, "FP")) {
    g.GeneraAsientoVentas = !proformaSinRegistracion;
    m.VerSiDescargaStock(g.DescargaStock, g.FacturacionRemitos, g.FacturacionPedidos, g.FacturacionOTS);
    g.AfectaLibroDeIVA = false;
    g.AP_TC = etiquetaAP;
  } else if (EsUno(tc, {"NP", "PR", "REC"})) {
    g.DescargaStock = false;
    g.AfectaLibroDeIVA = false;
    g.AP_TC = etiquetaAP;
  } else if (!m.DatosCpte(g.TC, g.GeneraAsientoVentas, g.DescargaStock, g.AfectaLibroDeIVA, g.EsDebito)) {
    op.MsgBox(QStringLiteral("Comprobante inexistente"), ui::vbOKOnly, QString());
    m.Comprobante.ErrorValidacion = true;
    return false;
  }

  return true;
}

bool CorridaPreparacion::DevolucionYReparto() {
  const QString tc = g.TC.trimmed();
  // 14. The pending supplier credit note of a return to a supplier: its entry number and its
  //     number, then the book counter and the note with its entry, first in the transaction.
  if (Es(tc, "RM") && m.Inicio.EsDevolucionProveedores && !vb::Trim(g.Asiento.NcpeSqlTemp).isEmpty()) {
    NotaCreditoPendiente(g);
  }

  // 15. Delivery reservation.
  if (!Si(Cfg("FijarEgresoPorReparto")) && m.Controles.Reparto && !m.Entrega.RemitoEnReparto &&
      Si(Cfg("DescargaStockxReparto"))) {
    const int r = op.MsgBox(QStringLiteral("El contenido del comprobante quedara en stock Comprometido para repartos") +
                                QStringLiteral("\r\n") + QStringLiteral("-Confirma??"),
                            ui::vbYesNo + ui::vbQuestion, QStringLiteral("Atencion"));
    if (r == ui::vbNo) {
      m.Comprobante.ErrorValidacion = true;
      return false;
    }
    g.DescargaStock = false;
  }

  // 16.
  g.AP_TC = Codigo4(g.AP_TC);
  return true;
}

}  // namespace

bool MotorGrabacion::PreparaGrabacion() {
  CorridaPreparacion c{*this, Grabacion, ui::Operador::Actual(), Controles.EtiquetaOrigen.trimmed()};
  if (!c.Chequeos()) return false;
  c.FechaYMoneda();
  return c.ValoresDeTrabajo() && c.CpteAsociado() && c.BanderasDelTipo() && c.DevolucionYReparto();
}

// ---- second phase: the sentences of every part of the voucher, in their order ---------------

bool MotorGrabacion::RecolectaDetalle() {
  EstadoGrabacion& g = Grabacion;
  QStringList& lista = g.ListaDeSentencias;
  // Between the steps the status line blinks (an empty text keeps its caption).
  const auto limpiaEstado = [&] { Ventana.MuestraMensaje(QString()); };

  LimpiarGrid();
  limpiaEstado();
  ActualizaDetalleComprobante(lista, g.TC, g.SucNroLetra, g.CondIVA, g.CondVta, g.AP_SucNroLetra, g.AP_TC, g.Cotiza,
                              g.DescargaStock, Inicio.EsComodato);
  limpiaEstado();
  GeneraReservas(lista, g.TC, g.SucNroLetra, g.AP_TC, g.AP_SucNroLetra);
  limpiaEstado();
  vb::Currency proporcional;
  double porIVA = 0;
  ActualizaInsumosComprobante(lista, g.TC, g.SucNroLetra, g.CondIVA, g.CondVta, g.AP_SucNroLetra, g.AP_TC, g.Cotiza,
                              g.DescargaStock, proporcional, porIVA, Inicio.EsComodato);
  limpiaEstado();
  Actualiza_Tareas(lista, g.TC, g.SucNroLetra, g.AP_TC, g.AP_SucNroLetra);
  limpiaEstado();
  ActualizaObservaciones(lista);

  // 8. The voucher's action row.
  limpiaEstado();
  {
    QString sql;
    gCmnCpte().ActualizaBuchon(g.TC, g.SucNroLetra, QStringLiteral("0"), g.Agregando, g.Modificando, true, sql,
                               QString(), TextoCampo(QStringLiteral("CUENTA")), ModGlobal::Estado().gProcesoLote);
    AgregaSentencia(lista, sql);
  }

  // 9. Stock movements.
  limpiaEstado();
  if (g.DescargaStock) {
    const bool porReparto = !Inicio.EsDevolucionComodato && Controles.Reparto &&
                            Inicio.DescargaStockxReparto;
    if (!porReparto && MSFlexGrid2) {
      ArgumentosStock a;
      a.IdDeposito = TextoCampo(QStringLiteral("iddeposito")).trimmed();
      if (a.IdDeposito.isEmpty()) a.IdDeposito = Cfg("DEPOSITODEFAULT");
      a.IdMotivoStock = Inicio.MotivoStockDefault;
      a.Cuenta = g.Cuenta;
      a.GeneraSentenciaSQL = true;
      a.HayError = Comprobante.ErrorValidacion;
      a.IdTecnico = QStringLiteral("Null");
      if (EsUno(g.TC, {"NC", "NCFP"})) {
        a.LoteFijo = LoteDespacho;
        a.Aduana = LoteAduana;
        a.LoteOrigen = LoteOrigen;
      }
      a.IdVendedor = Codigo4(TextoCampo(QStringLiteral("idvendedor")));
      a.ArtMoneda = Comprobante.MonedaCpte;
      a.ArtCotizacion = g.Cotiza;
      a.NumerosTomados = &g.NumerosTomados;
      // (A corrected voucher's stock rows stay at the box that took it, as its lines.)
      a.IdCaja = Grabacion.CajaAlmacenada;
      gCmnCpte().ActualizaStock(g.ArticulosStock ? *g.ArticulosStock : *MSFlexGrid2, g.TC, g.SucNroLetra,
                                QStringLiteral("0"), TextoCampo(QStringLiteral("Fecha")), a);
      if (a.HayError) {
        Comprobante.ErrorValidacion = true;
        return false;
      }
      AgregaSentencia(lista, a.SqlTemp);
    }
  }

  return true;
}

bool MotorGrabacion::RecolectaResto() {
  EstadoGrabacion& g = Grabacion;
  QStringList& lista = g.ListaDeSentencias;
  const auto limpiaEstado = [&] { Ventana.MuestraMensaje(QString()); };

  // 10. Source vouchers.
  limpiaEstado();
  ActualizaComprobantesOrigen(lista);

  // 11. The mutual-aid entry of the items the voucher invoices, the sales journal entry and its
  //     balance check.
  if (g.GeneraAsientoVentas) {
    if (g.MutualesFacturadas) Ventana.GeneraAsientoMutuales(lista);
    if (TextoCampo(QStringLiteral("CONCEPTO")).trimmed().isEmpty()) {
      PoneCampo(QStringLiteral("CONCEPTO"), g.DescripcionMotivo);
    }
    limpiaEstado();
    if (!AsientoVentasCpte()) return false;
  }

  // 12. The type whose numbering the voucher type shares.
  g.TC = Codigo4(ast::TcNumeracion(g.TC.trimmed()));

  // 13. Only an internal voucher (the "RM-C" and "FP-C" variants) keeps the supplier-return
  //     book's text as the trailing sentence of its script.
  if (!Comprobante.EsRemitoProformaContado) g.SentenciaFinal.clear();

  // 14. The collection entry of a voucher paid at once, with the receipt's own header row.
  if (Totales().mTienePagos) {
    g.Asiento.ListadoAsiento.clear();
    PoneCampo(QStringLiteral("CONCEPTO"), QStringLiteral("Cob.") + g.TC + QStringLiteral(" ") + g.SucNroLetra);
    limpiaEstado();
    if (!AsientoCobranzaCpte()) return false;
    g.SucNroLetra = ClaveCampos().Texto();
  }

  // 15. Bonus-book and automatic-invoicing scripts.
  ScriptsFinalesOrigen(lista);
  if (Comprobante.ErrorValidacion) return false;

  // The counter delivery of a sale whose goods stay for the delivery run (the stock did not move
  // with the voucher): its movement goes with the voucher's own transaction.
  if (Controles.Reparto && gCmnCpte().EntregadoMostrador() && !g.DescargaStock) {
    if (!Ventana.ActualizaEntregaMostrador(lista)) {
      Comprobante.ErrorValidacion = true;
      return false;
    }
  }
  return !Comprobante.ErrorValidacion;
}

}  // namespace voucher
