// The article code cell of the field validation (CampoValida, DataField "IdArticulo"): what was
// typed or scanned (a code, a bar code, a scale label, a quantity and a code joined by "*") is
// resolved to one article, refused when a rule of the voucher forbids it, and the row is filled
// from the article, priced and checked (units, line limit); the action log follows (the autosave
// copy, at the end of the field validation). The choice among the article cells' branches is here
// too.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/format/ListasGrillas.h"
#include "common/sql/Formatos.h"
#include "lookup/maestros/Articulos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/form/ChequeosFamiliaStock.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/form/widgets/lineas/PanelInfoArticulo.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"
#include "voucher/load/ChequeosArticulo.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

namespace C = ColArticulos;

namespace {

using vb::Igual;

}  // namespace

// Picks the branch by the field name in CampoEvaluado. A field that is none of the three named
// ones falls through to RamaNumericas, so a new article cell needs its own line above that return.
FrmMvVentas::FinRama RamasValidacion::RamaCeldaArticulo(LlamadaValidacion& v) {
  const QString& c = v.CampoEvaluado;
  if (Igual(c, "IDARTICULO")) return RamaArticulo(v);
  if (Igual(c, "CANTIDAD")) return RamaCantidad(v);
  if (Igual(c, "ARTIMPORTE")) return RamaArtImporte(v);
  return RamaNumericas(v);
}

// Reprices the current line from the call's own values. PreciosDeLlamada copies only inputs into
// the shared price values, so on failure the message has to be copied back by hand from p to v
// before the branch ends in error.
FrmMvVentas::FinRama RamasValidacion::RepreciaLinea(LlamadaValidacion& v) {
  PreciosLinea& p = v.PreciosDeLlamada();
  if (w_.Calculo().RecalculaImportesLinea(p)) return FinRama::Normal;
  w_.Comprobante.ErrorValidacion = true;
  v.MensajeValidacion = p.MensajeValidacion;
  return FinRama::Error;
}

// Runs numbered steps in a fixed order: resolve the code, write it to the row, check it, refill
// and price the row, then total it. A refusal returns FinRama::Error at once and skips cierre; the
// other exits go through cierre. While RecalculandoLineas is set, the quick creation, the
// repeated-code check, the refill and the pricing are skipped, and mainly VAT, deposit and
// percepcion cells are refreshed.
FrmMvVentas::FinRama RamasValidacion::RamaArticulo(LlamadaValidacion& v) {
  ui::FlexGrid& g = *w_.MSFlexGrid2;
  const int fila = g.Row();
  const bool recalculando = w_.Comprobante.RecalculandoLineas;
  const QString base = w_.FNTC();
  // Kept apart because codigo is rewritten by the bar code translation and by the quick creation,
  // while the message of a refused creation must quote what the operator entered.
  const QString tecleado = v.ValorCampo;
  const auto rechaza = [&](const QString& mensaje) {
    w_.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = mensaje;
    return FinRama::Error;
  };
  // An alias of the call's recordset, not a copy: what the resolution loads stays in v.rs after
  // this method returns.
  ado::Recordset& articulo = v.rs;
  QString codigo = v.ValorCampo;
  QString udBase, udCompra;
  // Tells cierre whether an article was found. It stays false for an empty code and for a code
  // given up, and then the unit and article steps are skipped.
  bool resuelto = false;

  // Closing steps: after the row is filled, after an empty code, after a code given up.
  const auto cierre = [&]() -> FinRama {
    // The captures are by reference, so these steps see codigo, udBase, udCompra and resuelto as
    // they stand when cierre is called, not as they were where it is defined.
    ServiciosArticulo& s = ServiciosArticulo::Actual();
    if (w_.chkDatosImg->isChecked()) s.CargarArticuloPanel(w_, codigo, recalculando);
    if (w_.Inicio.MostrarStockEnConsultas && !recalculando) {
      ChequeosFamiliaStock(w_.Cpte()).ValidaStockMinMaxDeposito(g, [this](const QString& c) { return w_.TextoCampo(c); });
    }
    const bool maderera = ModGlobal::Estado().Maderera;
    if (resuelto && !vb::Trim(codigo).isEmpty() && maderera && !recalculando) w_.ChequeosDeArticulo().CampoValida4(articulo);
    if (!recalculando && resuelto) {
      // The line is calculated in its current unit, then the unit is switched and the line
      // calculated again. The old unit must be saved before UD is overwritten: with UD "UN" and
      // UD_CPRA "CJ", AuxIdUnidadOriginal ends as "UN" and UD as "CJ". A blank UD_CPRA leaves the
      // unit as it was.
      if (base == QLatin1String("NP") && w_.Inicio.EsSoloNotasPedidoCD) {
        w_.Calculo().CalculaLineaArticulo(false);
        w_.Calculo().CalculaUnidadesLinea(false);
        g.SetTextMatrix(fila, C::AuxIdUnidadOriginal, g.TextMatrix(fila, C::UD));
        g.SetTextMatrix(fila, C::UD, !vb::Trim(udCompra).isEmpty() ? vb::Trim(udCompra) : vb::Trim(g.TextMatrix(fila, C::UD)));
        w_.Calculo().CalculaLineaArticulo(false);
        w_.Calculo().CalculaUnidadesLinea(false);
      } else if (vb::Trim(g.TextMatrix(fila, C::UD)).compare(vb::Trim(udBase), Qt::CaseInsensitive) != 0) {
        // Reached when the row's unit differs from the article's base unit. Without a base unit in
        // the stock data the line is refused before anything is calculated.
        if (ServiciosStock::Actual().Stock().ObtieneUnidadArticulo(g.TextMatrix(fila, C::Codigo)).isEmpty()) {
          return rechaza(QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base"));
        }
        w_.Calculo().CalculaLineaArticulo(false);
        w_.Calculo().CalculaUnidadesLinea(false);
        g.SetTextMatrix(fila, C::AuxIdUnidadOriginal, g.TextMatrix(fila, C::UD));
      }
      w_.Calculo().AchicoCampoValida();
    }
    if (maderera && !recalculando && resuelto) w_.Calculo().UnificaLineaRepetida(codigo, static_cast<std::int16_t>(fila));
    std::int16_t lineas = 0, usadas = 0;
    // Outside the guards above, so the limit is also checked for an empty code and while
    // recalculating. The three grids are passed together, and the row is blanked before the
    // refusal so that the excess line does not stay in the voucher.
    if (!w_.gCmnCpte().ValidaCantidadLineasCpte(base, vb::Trim(w_.TextoCampo(QStringLiteral("LETRA"))), w_.MSFlexGrid1, w_.MSFlexGrid2,
                                             w_.MSFlexGrid3, lineas, usadas, 0, false)) {
      ModGlobal::BlanqueaFilaGrid(g, fila, 0);
      return rechaza(QStringLiteral(
          "La Cantidad de Lineas del Comprobante Supera a las autorizadas desde la Asignacion de Comprobantes"));
    }
    // The match is exact after trimming. Any other text in ControladoPor empties the notice, so a
    // notice left by a previous row disappears.
    const bool oferta = vb::Trim(g.TextMatrix(fila, C::ControladoPor)) == QLatin1String("Precio Oferta");
    w_.LblMsj->setText(oferta ? QStringLiteral("AVISO: El precio informado es precio OFERTA") : QString());
    // The sheet it already has is not set again: that would only style the label anew (on
    // every row of a walk of the grid).
    const QString estilo = oferta ? QStringLiteral("background-color: #00ff00;") : QStringLiteral("background-color: #ffffff;");
    if (w_.LblMsj->styleSheet() != estilo) w_.LblMsj->setStyleSheet(estilo);
    w_.Calculo().CalculaUnidadesLinea(false);
    // Comes after the last check of cierre, so a refused line is not logged by this call.
    ModGlobal::RegistraAccionCpte(w_.Comprobante.TCActual, w_.Comprobante.IdComprobanteActual,
                                  vb::CStr(vb::Variant(w_.Totales().mTotal)), false, false);
    // The autosave copy follows at the end of the field validation, for a line the operator
    // confirmed.
    return FinRama::Normal;
  };

  // 1. Empty code.
  if (vb::Trim(codigo).isEmpty()) {
    // The row is cleared and the call still ends normally: cierre runs with resuelto false, which
    // leaves the line limit, the notice, the units and the log entry to do.
    ModGlobal::BlanqueaFilaGrid(g, fila, 1);
    return cierre();
  }

  // 2. Resolution: the article, else the bar code translated once, else the quick creation.
  double cantidadEspecial = 0;
  vb::Currency precioEtiqueta;
  QString lote;
  bool traducido = false, creado = false;
  // Ends after three passes at most, since traducido allows one bar code lookup and creado one
  // creation. For example, a scanned code that is not an article is looked up as CODIGOBARRA,
  // replaced by its IdArticulo, and the second pass loads that article.
  for (;;) {
    // Reset on each pass, so a quantity or price read from a code that failed is not applied to
    // the code tried next.
    cantidadEspecial = 0;
    precioEtiqueta = vb::Currency();
    bool porBarra = w_.ChkCodigoBarra->isChecked();
    QString descripcion;
    std::int16_t modo = 0;
    if (ModGlobal::ExisteArticulo(codigo, &articulo, true, porBarra, descripcion, QString(), udBase, QString(),
                                  cantidadEspecial, precioEtiqueta, lote, base, modo)) {
      resuelto = true;
      break;
    }
    if (!traducido) {
      traducido = true;
      data::DB_Dll& db = maestros::Principal();
      ado::Recordset barra;
      if (db.ExisteEnTabla(QStringLiteral("V_MA_ARTICULOS"), vb::Trim(codigo), QStringLiteral("CODIGOBARRA"), &barra)) {
        // The article code has to be read before the recordset is closed. The search then starts
        // over, so that articulo and udBase are loaded by the same call as for a typed code.
        codigo = vb::Trim(maestros::Campo(barra, QStringLiteral("IdArticulo")));
        db.CierraRecordset(barra);
        continue;
      }
    }
    // While recalculating, an unknown code is no error: the row keeps its contents and the
    // creation dialog is not opened.
    if (recalculando) return cierre();
    // With creado set, a code that was just created and still cannot be found is refused instead
    // of opening the creation again.
    if (!CfgSiSinBlancos(QStringLiteral("ArticulosPermitealtaAutomatica")) || creado) {
      return rechaza(QStringLiteral("Codigo Inexistente"));
    }
    const ResultadoAltaArticulo alta =
        ServiciosArticulo::Actual().FrmArtAlta(codigo, w_.TextoCampo(QStringLiteral("IDLISTA")));
    if (!alta.Aceptado) {
      if (w_.TxtAux1->isVisible()) w_.TxtAux1_GotFocus();
      return rechaza(QStringLiteral("No existe el codigo de Articulo (") + tecleado + QStringLiteral(") "));
    }
    // Accepted without a new code means the operator gave the code up: the call ends through
    // cierre without an error. Otherwise the new code goes round the loop to be loaded like any
    // other.
    if (alta.CodigoNuevo.isEmpty()) return cierre();
    codigo = alta.CodigoNuevo;
    creado = true;
  }

  // 3. The resolved article.
  udCompra = maestros::Campo(articulo, QStringLiteral("UD_CPRA"));
  codigo = vb::Trim(codigo);
  // The cell and the editor both take the resolved code, so a scanned bar code is replaced on
  // screen by the article's own code. The cast gives null when there is no control or it is not a
  // line edit, and then only the grid is written.
  g.SetTextMatrix(fila, C::Codigo, codigo);
  if (auto* caja = qobject_cast<QLineEdit*>(v.control)) EscribeEditorArticulos(*caja, codigo);
  // Zero means that the code carried no quantity, and a default Currency that it carried no price;
  // the row's own values are then left alone. Both are handed on to the pricing in step 6.
  if (cantidadEspecial != 0) w_.Calculo().EspecialPDV(cantidadEspecial);
  if (precioEtiqueta != vb::Currency()) {
    g.SetTextMatrix(fila, C::Importe,
                    vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(precioEtiqueta)), ModGlobal::kDecimalesConfigurados)));
  }
  if (!vb::Trim(lote).isEmpty()) {
    // Both cells keep their value between bars, and the lot is followed by character 0xFF: lot "
    // L25 " is stored as "|L25", that character, then "|". Code that reads these cells depends on
    // the exact layout.
    g.SetTextMatrix(fila, C::AuxNroLote, QStringLiteral("|") + vb::Trim(lote) + QChar(0xFF) + QStringLiteral("|"));
    g.SetTextMatrix(fila, C::AuxNroSerie, QStringLiteral("|1|"));
  }

  // 4. Checks.
  const bool cuentaYOrden = w_.CmbTC->currentText().contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive);
  const QString destino = vb::Trim(w_.Inicio.gUnegocioDestino);
  const bool transferencia = w_.Inicio.EsRemitoTransferencia && (Igual(destino, "cd") || Igual(destino, "cd1") || Igual(destino, "MM"));
  // The two exceptions come first, so the list is not consulted for them. ArticuloEnLista writes
  // the message itself, which is why rechaza is not used.
  if (!cuentaYOrden && !transferencia && !ArticuloEnLista(codigo, v.MensajeValidacion)) {
    w_.Comprobante.ErrorValidacion = true;
    return FinRama::Error;
  }
  const QString origen = vb::Trim(w_.lblTC->text());
  // An invoice type alone is not enough: AP_SucNroLetra must also name a source. The source label
  // then decides whether the remito check or the order check applies.
  const bool facturaDe = (base == QLatin1String("FC") || base == QLatin1String("FP") || base == QLatin1String("TKFC") ||
                          base == QLatin1String("TK")) &&
                         !vb::Trim(v.AP_SucNroLetra).isEmpty();
  const bool facturaDeRemito = facturaDe && origen == QLatin1String("RM");
  const bool facturaDePedido = facturaDe && origen == QLatin1String("NP");
  ado::Recordset lineasOrigen;
  // Only a voucher loaded from its source is held to the source's articles. The fixed text is used
  // when the check refuses without giving its own message.
  if (facturaDeRemito && w_.Comprobante.CargadoDesdeOrigen) {
    QString mensaje;
    if (!w_.ChequeosDeComprobante().ValidaArticulosRemito(codigo, v.AP_SucNroLetra, mensaje, lineasOrigen)) {
      return rechaza(mensaje.isEmpty() ? QStringLiteral("En la facturacion de Remitos no puede incluir articulos que no se "
                                                        "hayan informado en el Remito original")
                                       : mensaje);
    }
  }
  // A new voucher's source label reads "..." until a source is applied: that is no source.
  const bool sinOrigen = origen.isEmpty() || origen == QLatin1String("...");
  // Applies to a remito without a source and to an order under FacturaNPPreparadas. A remito whose
  // label reads "NP" may therefore repeat an article. Rows being recalculated are not tested
  // again.
  if (!recalculando && ((sinOrigen && base == QLatin1String("RM")) ||
                        (base == QLatin1String("NP") && w_.Inicio.FacturaNPPreparadas))) {
    std::int32_t otra = 0;
    if (w_.gCmnCpte().ArticuloRepetido(g, codigo, fila, otra)) {
      return rechaza(QStringLiteral("No Puede Repetir el codigo de Articulo (") + codigo +
                     QStringLiteral(") en el mismo comprobante Para permitir grabar articulos repetidos en el mismo "
                                    "comprobante, debera habilitarlo desde Configuracion - Ventas - Facturacion -> "
                                    "Facturar Solamente NP Preparadas (desmarcar)"));
    }
  }
  if (facturaDePedido && w_.Comprobante.CargadoDesdeOrigen &&
      !w_.ChequeosDeComprobante().ValidaArticuloPedido(codigo, w_.TextoCampo(QStringLiteral("AP_SUCURSAL")), w_.TextoCampo(QStringLiteral("AP_NUMERO")),
                            w_.TextoCampo(QStringLiteral("AP_LETRA")), lineasOrigen)) {
    return rechaza(QStringLiteral("El codigo ") + codigo + QStringLiteral("No se encuentra en el remito original"));
  }
  int filaRepetida = 0;
  if (!w_.ChequeosDeArticulo().ReglasArticulo(articulo, base, fila, codigo, v.MensajeValidacion, filaRepetida)) {
    return FinRama::Error;
  }

  // 5. Values refreshed on every validation.
  const QString depositoCabecera = [&] {
    // The header's deposit, or the configured default when that is blank. It is used twice below,
    // under different conditions.
    const QString d = w_.TextoCampo(QStringLiteral("IdDeposito"));
    return vb::Trim(d).isEmpty() ? vb::Trim(ModGlobal::Cfg(QStringLiteral("DEPOSITODEFAULT"))) : d;
  }();
  // When the voucher does not ask for a deposit per line, the header's one replaces the row's on
  // each validation, also while recalculating. When it does ask, the row's own is kept and only a
  // blank cell is filled in step 6.
  if (!w_.Comprobante.PideDepositoEnCptes) g.SetTextMatrix(fila, C::Deposito, depositoCabecera);
  double tasa = util::TextoANumero(maestros::Campo(articulo, QStringLiteral("TasaIVA")));
  // A rate of 0 counts as not informed. With a general rate of 21, an article at 10.5 keeps 10.5
  // and one at 0 gets 21; under company condition "5" both get 21.
  if (tasa == 0 || vb::Trim(w_.Comprobante.CondIvaEmpresa) == QLatin1String("5")) tasa = w_.Inicio.AlicIvaGeneral;
  if (!w_.Cabecera.AnalizandoPresentaciones) {
    // A NCFP made from an FP keeps the rate already in the row. The zero for FP has to be written
    // after the normal rate, which would otherwise overwrite it.
    if (!(origen == QLatin1String("FP") && base == QLatin1String("NCFP"))) {
      g.SetTextMatrix(fila, C::IVA, vb::CStr(vb::Variant(tasa)));
    }
    if (base == QLatin1String("FP") && !w_.Comprobante.RobaIvaProforma) g.SetTextMatrix(fila, C::IVA, QStringLiteral("0"));
  }
  // These two must follow the assignments above, which would replace any rate they set.
  w_.ChequeosDeArticulo().AsignaIvaProformaEspecial(fila, maestros::Campo(articulo, QStringLiteral("Descripabrev")));
  w_.ChequeosDeArticulo().ExentoPorLey(fila, maestros::Campo(articulo, QStringLiteral("procedencia")), v.CondicionIvaCliente);
  const QString condicionIva = vb::Trim(w_.TextoCampo(QStringLiteral("CondicionIva")));
  // Written in both cases, so a surcharge left from an earlier customer condition is reset to "0".
  g.SetTextMatrix(fila, C::AuxAlicIVARec,
                  (condicionIva == QLatin1String("2") || condicionIva == QLatin1String("6"))
                      ? vb::CStr(vb::Variant(w_.Inicio.AlicIvaRecargo))
                      : QStringLiteral("0"));
  g.SetTextMatrix(fila, C::AuxCodigoPercepcion, maestros::Campo(articulo, QStringLiteral("IdPercepcion")));

  // 6. The row refilled from the article and priced.
  if (!recalculando) {
    if (w_.Comprobante.DescuentoRecAuto) w_.ChequeosDeArticulo().establecerDescuento(codigo);
    w_.Calculo().AchicoCampoValida1(articulo, udBase);
    w_.InfoArticulo().MuestraMarca();
    QString descripcion = vb::Trim(maestros::Campo(articulo, QStringLiteral("Descripcion")));
    if (w_.Comprobante.UsaTipoArtEnDescripcionDeArt) {
      // Builds the text in a fixed order: description "Tornillo", type "Bulon" and presentation
      // "x100" give "Tornillo (Bulon) x100". The final trim drops the space left by an empty
      // presentation.
      descripcion += QStringLiteral(" (") + vb::Trim(g.TextMatrix(fila, C::AuxDescTipoArticulo)) + QStringLiteral(")");
    }
    if (w_.Comprobante.UsaPresentacionEnDescripcionDeArt) descripcion += QStringLiteral(" ") + vb::Trim(g.TextMatrix(fila, C::AuxPresentacion));
    g.SetTextMatrix(fila, C::Descripcion, vb::Trim(descripcion));
    w_.AsignaRSArtic(articulo, w_.Comprobante.CondIvaEmpresa);
    // Only a blank quantity becomes 1, and before pricing, so that the line is priced with a
    // quantity.
    if (vb::Trim(g.TextMatrix(fila, C::Cantidad)).isEmpty()) g.SetTextMatrix(fila, C::Cantidad, QStringLiteral("1"));
    w_.ChequeosDeArticulo().EquivalenciaUnidad(fila, codigo, maestros::Campo(articulo, QStringLiteral("UD_STOCK")));
    if (vb::Trim(g.TextMatrix(fila, C::Deposito)).isEmpty()) g.SetTextMatrix(fila, C::Deposito, depositoCabecera);
    // The row's own list takes precedence over the call's. It must be set before PreciosDeLlamada,
    // which copies ListaPrecio into the price values.
    if (!vb::Trim(g.TextMatrix(fila, C::Lista)).isEmpty()) v.ListaPrecio = util::CodigoSQL(g.TextMatrix(fila, C::Lista), 4);
    w_.Totales().gDevolucionProveedor = w_.Inicio.EsDevolucionProveedores;
    PreciosLinea& p = v.PreciosDeLlamada();
    // PreciosDeLlamada does not refresh these two, so they are set on each pass here; zero values
    // clear what an earlier pricing left.
    p.PrecioEspecial = precioEtiqueta;
    p.CantidadEspecial = cantidadEspecial;
    if (!w_.Calculo().PrecioArticuloLinea(p, &articulo)) {
      w_.Comprobante.ErrorValidacion = true;
      v.MensajeValidacion = p.MensajeValidacion;
      return FinRama::Error;
    }
  }

  // 7. Lumber-yard description while validating again.
  if (recalculando && ModGlobal::Estado().Maderera) {
    const QString c0 = g.TextMatrix(fila, C::Codigo);
    // Rebuilds the text from the row's measures, so a changed size shows: "Pino" with Espesor 2
    // and Ancho 6 becomes Pino 2"x6". Codes containing "*" keep their description.
    if (!c0.contains(QLatin1Char('*')) && g.TextMatrix(fila, C::PideMedidas) == QLatin1String("1") &&
        w_.Comprobante.UsaTipoArtEnDescripcionDeArt) {
      g.SetTextMatrix(fila, C::Descripcion, vb::Trim(maestros::Campo(articulo, QStringLiteral("Descripcion"))) +
                                                QStringLiteral(" ") + vb::Trim(g.TextMatrix(fila, C::Espesor)) +
                                                QLatin1Char('"') + QStringLiteral("x") +
                                                vb::Trim(g.TextMatrix(fila, C::Ancho)) + QLatin1Char('"'));
    }
  }

  // 8. Units, stock and the row's amounts.
  if (!recalculando) {
    if (const auto stock = ServiciosCarga::Actual().stock) stock->ValidaUnidadesFila(g);
    // Stays 0 when the lookup is skipped, in a silent load or in TPV mode, so a 0 in
    // AuxStockDisponible does not prove that there is no stock.
    double stock = 0;
    if (!w_.Comprobante.CargaSilenciosa && !w_.Comprobante.EsModoTrabajoTPV) {
      ServiciosStock::Actual().Stock().ControlStock(vb::Trim(g.TextMatrix(fila, C::Deposito)), codigo,
                                                    vb::Trim(g.TextMatrix(fila, C::AuxIdUnidadBase)), stock);
    }
    g.SetTextMatrix(fila, C::AuxStockDisponible, vb::CStr(vb::Variant(stock)));
    w_.gCmnCpte().MuestraDetalleArticulos(g, w_.StatBPuerto(), 4);
    QString letra = w_.LetraLineas(v.CondicionIvaCliente);
    // The row is totalled before cierre, whose log entry reads the voucher's total.
    w_.Totales().TotalizaLineaArticulos(g, fila, letra, codigo, false, false, w_.ChkInsumosExentos->isChecked(), true, base,
                                     w_.Comprobante.RobaIvaProforma);
  }
  return cierre();
}

}  // namespace voucher
