// FrmMvVentas: stored vouchers opened for editing. The start modes "ModificacionPedidos|key" (or
// "ModificacionPedidos" with the key in the command line's @Sucursal, @Numero and @Letra) offer
// only the order type and validate the letter, which loads the order for editing
// (ModificacionPedidos) unless it is in preparation or already processed; "RM|NP" + order key +
// trip key opens a delivery note of the order, its lines and header loaded from the order; in the
// other modification modes the stored voucher whose key is typed is reloaded (RecargaComprobante).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/sql/Formatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "session/Rendimiento.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/form/widgets/inicio/ArranqueVentana.h"
#include "voucher/form/widgets/inicio/FrmMvVentas_Inicio.h"
#include "voucher/save/RetiroAlmacenado.h"
#include "voucher/save/VersionAlmacenada.h"

namespace voucher {

void ArranqueVentana::ModificacionPedidosInicio(bool ConClave) {
  w.Inicio.EsModificacionPedidos = true;
  w.Inicio.EsSoloNotasPedido = true;
  w.CmbTC->clear();
  w.AgregaTC(QStringLiteral("Nota de Pedidos"), QStringLiteral("NP"));
  w.CmbTC->setCurrentIndex(0);
  QString sucursal, numero, letra;
  if (ConClave) {
    const QString& p = ModGlobal::Estado().gParametroAdicional;
    const ClaveComprobante clave = ClaveComprobante::DeTexto(p.mid(p.indexOf(QLatin1Char('|')) + 1));
    sucursal = clave.Sucursal();
    numero = clave.Numero();
    letra = clave.Letra();
  } else {
    const QString& linea = w.Inicio.gLineaDeComando;
    sucursal = vb::CStr(ModGlobal::ObtieneParametro(linea, QStringLiteral("@Sucursal"), QStringLiteral("|")));
    numero = vb::CStr(ModGlobal::ObtieneParametro(linea, QStringLiteral("@Numero"), QStringLiteral("|")));
    letra = vb::CStr(ModGlobal::ObtieneParametro(linea, QStringLiteral("@Letra"), QStringLiteral("|")));
  }
  w.PoneCampo(QStringLiteral("SUCURSAL"), sucursal);
  w.PoneCampo(QStringLiteral("NUMERO"), numero);
  w.PoneCampo(QStringLiteral("LETRA"), letra);
  w.lblTC->setText(QString());
  for (const char* c : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) w.PoneCampo(QString::fromLatin1(c), QString());
  if (!vb::Trim(sucursal).isEmpty() && !vb::Trim(numero).isEmpty() && !vb::Trim(letra).isEmpty()) {
    w.CampoValida(w.Campo(QStringLiteral("LETRA")));
  }
}

void ArranqueVentana::RemitoDesdePedidoInicio() {
  w.CmbTC->clear();
  w.AgregaTC(QStringLiteral("Remito"), QStringLiteral("RM"));
  w.CmbTC->setCurrentIndex(0);
  w.lblTC->setText(QStringLiteral("NP"));
  const QString& p = ModGlobal::Estado().gParametroAdicional;
  const QString datos = p.mid(p.indexOf(QLatin1Char('|')) + 3);
  // The order's key, then the trip.
  const ClaveComprobante clave = ClaveComprobante::DeTexto(datos);
  w.PoneCampo(QStringLiteral("AP_SUCURSAL"), clave.Sucursal());
  w.PoneCampo(QStringLiteral("AP_NUMERO"), clave.Numero());
  w.PoneCampo(QStringLiteral("AP_LETRA"), clave.Letra());
  w.txtReparto->setText(datos.mid(13));
  w.txtReparto->setEnabled(false);
  const QString pedido = clave.Texto();

  std::int16_t reparto = 0;
  QString letraDestino;
  ClsCmnCptes& motor = w.gCmnCpte();
  motor.AsignarDatosComprobante(QStringLiteral("NP"), pedido, QStringLiteral("0"), *w.MSFlexGrid1, *w.MSFlexGrid2,
                                *w.MSFlexGrid3, false, nullptr, false, QString(), reparto, false, FiltroLineas(), QString(),
                                letraDestino, false, FiltroLineas());
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE with(nolock) WHERE TC = 'NP' AND IDCOMPROBANTE = ") +
                        db.SQLValue(pedido),
                    rs);
  if (maestros::HayFila(rs)) w.AsignaDatosEncabezadoCpte(rs);
  db.CierraRecordset(rs);
  // The article lines take their prices from the purchase document of the trip in txtReparto.
  w.PreciosDesdeCompraViaje();
  w.Comprobante.DesdeNotaPedido = true;
}

void FrmMvVentas::RecargaComprobante(const QString& TC, const QString& IdComprobante, ado::Recordset& RsCabecera) {
  const QString base = FNTC();
  // The version the correction replaces, read before its rows: what changes of it from here on
  // refuses the correction's save.
  Cabecera.VersionAlmacenada = version::Lee(TC, IdComprobante);
  ClsCmnCptes& motor = gCmnCpte();
  motor.InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                        &EditorDe(txtEdit3), obj(), base, nullptr);
  CargaAnchoColumnas();
  // The voucher's own lines, every one of them: no letter, so no printed form cuts them.
  QString letraDestino;
  motor.AsignarDatosComprobante(TC, IdComprobante, QStringLiteral("0"), *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3, false,
                                &RsCabecera, false, QString(), Cabecera.IdRepartoRM, false, FiltroLineas(), base,
                                letraDestino, true, FiltroLineas());
  if (maestros::HayFila(RsCabecera)) {
    AsignaDatosEncabezadoCpte(RsCabecera);
    // Its observations as stored (what the load of its source wrote there, or the operator),
    // which its journal entry's detail also takes.
    PoneCampo(QStringLiteral("CONCEPTO"), vb::Trim(maestros::Campo(RsCabecera, QStringLiteral("OBSERVACIONES"))));
    // Its due date as stored: the sale condition copied into its box above is not validated
    // again, so the box would keep the one the customer's own condition gave; saved again, the
    // voucher keeps the due date of the condition it was saved with.
    const QString vence = vb::Trim(maestros::Campo(RsCabecera, QStringLiteral("FECHAESTFIN")));
    if (vb::IsDate(vb::Variant(vence))) PoneCampo(QStringLiteral("Vencimiento"), vence);
    // The voucher it was made from or applies to, as stored: shown, and kept when it is saved
    // again (the save takes the header's source from these boxes and the source label).
    const QString origen = vb::Trim(maestros::Campo(RsCabecera, QStringLiteral("ComprobanteOrigen")));
    const QString tipo = vb::Trim(maestros::Campo(RsCabecera, QStringLiteral("TcOrigen")));
    Cabecera.OrigenAlmacenado.clear();
    if (!origen.isEmpty()) {
      PoneClaveAplicadaEnEncabezado(*this, ClaveComprobante::DeTexto(origen));
      PoneEtiquetaOrigen(tipo);
      Cabecera.OrigenAlmacenado = tipo.toUpper() + QLatin1Char('|') + origen;
    }
    RepartoAlmacenado();
  }
  // The payment its totals dialog was accepted with, which the dialog of this save opens with.
  Cabecera.PagosAlmacenados = retiro::PagosDelAlmacenado(TC, IdComprobante);
  TotalizaSinDialogo();
}

// The delivery run as the stored voucher holds it (its header's IdReparto, which the reload handed
// back in IdRepartoRM): ticked for the delivery run (-1, or -2 on a trip), or its delivery number
// in the delivery box, so that saved again it keeps its run and its reservations. The box is
// offered as for its source, now shown.
void FrmMvVentas::RepartoAlmacenado() {
  OfreceReparto();
  const std::int16_t guardado = Cabecera.IdRepartoRM;
  if (ChkReparto->isVisibleTo(this) && ChkReparto->isEnabled()) ChkReparto->setChecked(guardado == -1 || guardado == -2);
  if (Comprobante.PideNroReparto && guardado > 0) {
    Cabecera.IdReparto = guardado;
    txtReparto->setText(QString::number(guardado));
  }
}

void FrmMvVentas::ModificacionPedidos(const QString& TC, const QString& Sucursal, const QString& Numero,
                                      const QString& Letra, const QString& IdComplemento, ado::Recordset& RsCabecera,
                                      std::int16_t& IdRepartoRM, QString& Mensaje) {
  const QString sucNroLetra = Sucursal + Numero + Letra;
  const QString clave = TC + QLatin1Char('|') + sucNroLetra;
  const QString base = FNTC();
  EstadoComprobante& c = Comprobante;
  if (!c.RecalculandoLineas) {
    if (clave.compare(Inicio.UltimoPedidoCargado, Qt::CaseInsensitive) == 0) {
      RegistraPerf(QStringLiteral("FrmMvVentas.CampoValida LETRA ModificacionPedidos omite carga repetida ") + clave,
                   ModGlobal::Timer());
      return;
    }
    Inicio.UltimoPedidoCargado = clave;
    // The version its save replaces, read before its rows.
    Cabecera.VersionAlmacenada = version::Lee(TC, sucNroLetra);
    c.PedidoModificable = false;
    c.CargadoDesdeOrigen = false;
    c.EncabezadoBloqueado = false;
    ClsCmnCptes& motor = gCmnCpte();
    motor.InicializaGrids(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, &EditorDe(TxtEdit), &EditorDe(txtEdit2),
                          &EditorDe(txtEdit3), obj(), base, nullptr);
    CargaAnchoColumnas();
    QString letraDestino;
    motor.AsignarDatosComprobante(TC, sucNroLetra, IdComplemento, *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3, false,
                                  &RsCabecera, false, QString(), IdRepartoRM, false, FiltroLineas(), base, letraDestino,
                                  Inicio.EsModificacionPedidos, FiltroLineas());
    if (maestros::HayFila(RsCabecera)) AsignaDatosEncabezadoCpte(RsCabecera);
    TotalizaSinDialogo();
    RegistraPerf(QStringLiteral("FrmMvVentas.CampoValida LETRA ModificacionPedidos totalizado ") + clave +
                     QStringLiteral(" Total=") + LblTotal->text(),
                 ModGlobal::Timer());
  }

  // The guard: an order in preparation, or processed by another voucher, may not be modified.
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT idpreparacion FROM MV_PREPARACION_DETALLES with(nolock) WHERE TC = ") +
                        db.SQLValue(base) + QStringLiteral(" AND IDCOMPROBANTE = ") + db.SQLValue(sucNroLetra),
                    rs);
  if (maestros::HayFila(rs)) {
    c.ErrorValidacion = true;
    Mensaje = QStringLiteral("El Comprobante se encuentra en la preparacion de pedidos numero ") +
              maestros::Campo(rs, QStringLiteral("idpreparacion")) +
              QStringLiteral(" No se puede modificar pedidos preparados");
    db.CierraRecordset(rs);
    return;
  }
  db.CierraRecordset(rs);
  db.AbrirRecordset(QStringLiteral("SELECT TC, Sucursal, Numero, Letra FROM MV_APLICACION with(nolock) WHERE tc IN "
                                   "('FC', 'RM', 'TK', 'TKFC', 'FP') AND tco_origen = ") +
                        db.SQLValue(base) + QStringLiteral(" AND sucursal_origen = ") + db.SQLValue(Sucursal) +
                        QStringLiteral(" AND numero_origen = ") + db.SQLValue(Numero) +
                        QStringLiteral(" AND letra_origen = ") + db.SQLValue(Letra),
                    rs);
  if (maestros::HayFila(rs)) {
    c.ErrorValidacion = true;
    const auto campo = [&](const char* n) { return maestros::Campo(rs, QString::fromLatin1(n)); };
    Mensaje = QStringLiteral("El Comprobante ya fue procesado en el comprobante... ") + campo("TC") +
              QStringLiteral(" ") + campo("Sucursal") + QStringLiteral(" ") + campo("Numero") + campo("Letra");
    db.CierraRecordset(rs);
    return;
  }
  db.CierraRecordset(rs);
  if (!c.RecalculandoLineas) c.PedidoModificable = true;
}

}  // namespace voucher
