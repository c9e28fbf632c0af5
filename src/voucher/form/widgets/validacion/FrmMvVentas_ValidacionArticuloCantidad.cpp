// The quantity cell of the field validation (CampoValida, DataField "Cantidad"): the quantity's
// form and sign, the returns of loaned goods, a same-day order of the article, the lots, series
// and sizes, the source voucher's remainder and the stock on hand; then the row's units, measured
// and tiered prices, amounts and the voucher total. The checks that read the database or the
// voucher are voucher/load's (ChequeosArticulo); the editor and the lots' windows stay here.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <utility>

#include "common/sql/Formatos.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/Stock.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"
#include "voucher/load/ChequeosArticulo.h"
#include "voucher/load/ChequeosComprobante.h"

namespace voucher {

namespace C = ColArticulos;

namespace {

// The number formed by the text's leading digits ("." the decimal point, an optional sign).
double ValorInicial(const QString& texto) { return vb::Val(texto); }

bool EnLista(const QString& valor, std::initializer_list<const char*> lista) {
  for (const char* l : lista) {
    if (valor.compare(QLatin1String(l), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

}  // namespace

bool RamasValidacion::CantidadAPedidoDelDia(LlamadaValidacion& v, const QString& articulo) {
  if (!w_.ChequeosDeArticulo().CantidadAPedidoDelDia(w_.ChequeosDeComprobante().SentenciaSQL1(), v.ValorCampo, articulo, v.MensajeValidacion)) return false;
  w_.CeldaEscrita();
  w_.txtEdit2->clear();
  w_.txtEdit2->hide();
  return true;
}

FrmMvVentas::FinRama RamasValidacion::RamaCantidad(LlamadaValidacion& v) {
  ui::FlexGrid& g = *w_.MSFlexGrid2;
  const int fila = g.Row();
  const FinRama fin = PasosCantidad(v);
  // A refusal may have emptied the quantity (a negative one) or changed it (the lots taken): the
  // row's amounts and the voucher total shown follow what the row holds now. While the save's
  // check validates every row again it totals the voucher itself.
  if (fin == FinRama::Error && !w_.Comprobante.RecalculandoLineas) {
    if (fila >= 1 && fila < g.Rows() && !vb::Trim(g.TextMatrix(fila, C::Codigo)).isEmpty()) {
      QString letra = w_.LetraLineas(v.CondicionIvaCliente);
      w_.Totales().TotalizaLineaArticulos(g, fila, letra, g.TextMatrix(fila, C::Codigo), false, false,
                                       w_.ChkInsumosExentos->isChecked(), true, w_.FNTC(), w_.Comprobante.RobaIvaProforma);
    }
    w_.Calculo().RefrescaTotalComprobante();
  }
  return fin;
}

FrmMvVentas::FinRama RamasValidacion::PasosCantidad(LlamadaValidacion& v) {
  ui::FlexGrid& g = *w_.MSFlexGrid2;
  const int fila = g.Row();
  const bool recalculando = w_.Comprobante.RecalculandoLineas;
  const QString base = w_.FNTC();
  auto* caja = qobject_cast<QLineEdit*>(v.control);
  const auto rechaza = [&](const QString& mensaje) {
    w_.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = mensaje;
    return FinRama::Error;
  };
  const auto poneTexto = [&](const QString& t) {
    if (!caja) return;
    if (caja == w_.txtEdit2) w_.CeldaEscrita();
    caja->setText(t);
  };

  // A confirmed text that the evaluator could not read reaches no cell.
  switch (std::exchange(w_.LecturaCantidad, common::cFormulas::Lectura::Valida)) {
    case common::cFormulas::Lectura::Valida: break;
    case common::cFormulas::Lectura::Ilegible:
      return rechaza(QStringLiteral("Debe ingresar un valor numerico o una formula valida"));
    case common::cFormulas::Lectura::DivisionPorCero:
      return rechaza(QStringLiteral("La cantidad ingresada contiene una division por cero"));
    case common::cFormulas::Lectura::FueraDeRango:
      return rechaza(QStringLiteral("La cantidad ingresada esta fuera de rango"));
  }
  // 1-4. The quantity's length, form and sign, and the returns of loaned goods.
  {
    std::optional<QString> editor;
    bool larga = false;
    if (!w_.ChequeosDeArticulo().FormaCantidad(v.ValorCampo, v.MensajeValidacion, editor, larga)) {
      if (larga && w_.TxtAux2->isVisible()) {
        w_.TxtAux2->clear();
        w_.TxtAux2_GotFocus();
      }
      // The quantity put back is selected: what the operator types next replaces it.
      if (editor) {
        poneTexto(*editor);
        if (caja) caja->selectAll();
      }
      return FinRama::Error;
    }
  }

  const QString codigo = vb::Trim(g.TextMatrix(fila, C::Codigo));
  PreciosLinea& p = v.PreciosDeLlamada();
  QString letra = w_.LetraLineas(v.CondicionIvaCliente);
  const auto leeMedidas = [&](float& espesor, vb::Currency& ancho, QString& color, QString& sexo) {
    espesor = util::TextoASimple(g.TextMatrix(fila, C::Espesor));
    ancho = util::TextoAImporte(g.TextMatrix(fila, C::Ancho));
    color = g.TextMatrix(fila, C::ColorDefault);
    sexo = g.TextMatrix(fila, C::SexoDefault);
  };
  if (!codigo.isEmpty()) {
    // 5. A same-day order of the article.
    if (base == QLatin1String("NP") && w_.Inicio.EsSoloNotasPedidoCD && !recalculando && CantidadAPedidoDelDia(v, codigo)) {
      return FinRama::Error;
    }
    // 6. Stock preparation (not when the voucher invoices a work order).
    const QString origen = vb::Trim(w_.lblTC->text());
    const bool aplicado = !vb::Trim(v.AP_SucNroLetra).isEmpty();
    const bool facturaDeOT =
        aplicado && origen == QLatin1String("OT") && EnLista(base, {"FC", "FP", "TKFC", "TK"});
    bool afectaStock = false;
    double resto = 0;
    bool facturaDeRemito = false, facturaDePedido = false;
    if (!facturaDeOT) {
      if (CfgSiSinBlancos(QStringLiteral("UsaResalteStockFacturacion"))) {
        const double cantidad = util::TextoANumero(v.ValorCampo);
        const bool falta = util::TextoANumero(g.TextMatrix(fila, C::AuxStockDisponible)) < cantidad && cantidad != 0;
        g.SetRow(fila);
        g.SetCol(C::Cantidad);
        g.SetCellBackColor(falta ? 0x80000018u : 0x80000005u);
      }
      const QString pl = g.TextMatrix(fila, C::AuxPidelote);
      const bool pideLote = pl == QLatin1String("-1") || (pl == QLatin1String("0") && w_.Inicio.AsignacionAutomaticaDeLoteING);
      const bool pideSerie = g.TextMatrix(fila, C::AuxPideSerie) == QLatin1String("-1");
      const bool perecedero = g.TextMatrix(fila, C::Auxesperecedero) == QLatin1String("-1");
      const bool pideTalle = g.TextMatrix(fila, C::AuxPideTalle) == QLatin1String("-1");
      const QString tipoOrigen = origen.isEmpty() ? QStringLiteral("FC") : origen;
      facturaDeRemito = aplicado && origen == QLatin1String("RM") && EnLista(base, {"FC", "TKFC", "TK", "FP"});
      facturaDePedido = aplicado && origen == QLatin1String("NP") && EnLista(base, {"FC", "TKFC", "FP"});
      const bool ot = aplicado && origen == QLatin1String("OT") && EnLista(base, {"FC", "TKFC", "FP"});
      const QString tc = vb::Trim(w_.Comprobante.TCActual);
      const bool descargaRemitos = CfgSiSinBlancos(QStringLiteral("DescargaStockRemitos"));
      if (tc == QLatin1String("RM")) {
        afectaStock = descargaRemitos;
      } else if (EnLista(tc, {"FC", "TK", "TKFC"})) {
        afectaStock = true;
        if (facturaDeRemito) {
          afectaStock = !descargaRemitos;
          if (w_.ChequeosDeComprobante().RepartoPorRemito()) afectaStock = false;
        }
        if (facturaDePedido) afectaStock = true;
        if (ot) afectaStock = false;
      } else if (tc == QLatin1String("NP")) {
        afectaStock = false;
      } else {
        afectaStock = true;
      }
      if ((pideLote || pideSerie || pideTalle) && afectaStock) {
        double cantidad = util::TextoANumero(v.ValorCampo);
        // A stored voucher reloaded for a correction: the lots and series its line took stay taken
        // when its quantity changes, and what it took out counts as its own stock.
        const bool corrigiendo = !w_.Cabecera.VersionAlmacenada.isEmpty();
        QString lotesAnteriores, cantidadesAnteriores;
        if (util::TextoAImporte(v.ValorCampo) != util::TextoAImporte(g.TextMatrix(fila, C::Cantidad))) {
          if (corrigiendo) {
            lotesAnteriores = g.TextMatrix(fila, C::AuxNroLote);
            cantidadesAnteriores = g.TextMatrix(fila, C::AuxNroSerie);
          }
          g.SetTextMatrix(fila, C::AuxNroLote, QString());
        }
        if (!recalculando || vb::Trim(g.TextMatrix(fila, C::AuxNroLote)).isEmpty()) {
          ClsCmnCptes& motor = w_.gCmnCpte();
          if (base == QLatin1String("NC") || base == QLatin1String("NCFP")) {
            if (pideSerie) {
              if (recalculando) {
                if (vb::Trim(g.TextMatrix(fila, C::AuxNroSerie)).isEmpty()) {
                  return rechaza(QStringLiteral("Debe informar el nro de serie para el articulo ") + g.TextMatrix(fila, C::Codigo));
                }
              } else {
                QString series = g.TextMatrix(fila, C::AuxNroSerie), lotes;
                motor.PideSerieLote(g.TextMatrix(fila, C::Codigo), cantidad, g.TextMatrix(fila, C::AuxNroSerie),
                                g.TextMatrix(fila, C::AuxNroLote), series, lotes, pideSerie, pideLote || perecedero, pideTalle);
                g.SetTextMatrix(fila, C::AuxNroSerie, series);
              }
            } else {
              if (!vb::Trim(g.TextMatrix(fila, C::AuxNroLote)).isEmpty()) w_.Entrega.LoteDespacho = vb::Trim(g.TextMatrix(fila, C::AuxNroLote));
              ValidaLoteIngreso(tipoOrigen, w_.Entrega.LoteDespacho, w_.Entrega.LoteOrigen, w_.Entrega.LoteAduana);
              g.SetTextMatrix(fila, C::AuxNroLote, w_.Entrega.LoteDespacho);
            }
          } else {
            QString lista, cantidades, deposito = g.TextMatrix(fila, C::Deposito);
            // The lots and series hold the article in its base unit: the window asks, checks and
            // gives out the line's quantity in it, and what it adjusts comes back in the line's unit.
            const double enBase = Stock::CantidadBaseFila(g, fila, cantidad);
            double pedida = enBase;
            QString lotesPropios, cantidadesPropias;
            if (corrigiendo) {
              motor.SalidasDeComprobante(base, w_.TextoCampo(QStringLiteral("SUCURSAL")) + w_.TextoCampo(QStringLiteral("NUMERO")) +
                                                   w_.TextoCampo(QStringLiteral("LETRA")),
                                         g.TextMatrix(fila, C::Codigo),
                                         deposito.isEmpty() ? Cfg(QStringLiteral("DepositoDefault")) : deposito, lotesPropios,
                                         cantidadesPropias);
            }
            const bool anteriores = !lotesAnteriores.isEmpty();
            motor.PideSerieLote_Salidas(g, g.TextMatrix(fila, C::Codigo), g.TextMatrix(fila, C::Descripcion), pedida,
                                        anteriores ? lotesAnteriores : g.TextMatrix(fila, C::AuxNroLote),
                                        anteriores ? cantidadesAnteriores : g.TextMatrix(fila, C::AuxNroSerie), lista,
                                        cantidades, pideLote || perecedero || pideTalle, pideSerie, pideTalle, deposito,
                                        w_.ChkLote->isChecked(), lotesPropios, cantidadesPropias);
            if (pedida != enBase) {
              cantidad = Stock::CantidadDesdeUnidadBase(pedida, g.TextMatrix(fila, C::UD), g.TextMatrix(fila, C::AuxIdUnidadBase),
                                                        util::TextoANumero(g.TextMatrix(fila, C::AuxCoeficiente)),
                                                        g.TextMatrix(fila, C::AuxTipoCoeficiente));
            }
            g.SetTextMatrix(fila, C::AuxNroLote, lista);
            g.SetTextMatrix(fila, C::AuxNroSerie, cantidades);
            poneTexto(vb::CStr(vb::Variant(cantidad)));
            v.ValorCampo = vb::CStr(vb::Variant(cantidad));
            g.SetTextMatrix(fila, C::Cantidad, v.ValorCampo);
          }
        }
      }
      resto = ValorInicial(g.TextMatrix(fila, C::AuxRestoPorAplicar));
    }
    // 7-8. The source voucher's remainder and the stock on hand. A family sold by size and colour
    // holds no stock of its own: each variant the operator picks is judged against its own stock
    // (9); the family's line is judged when no variant takes its place.
    const bool familia = !recalculando && TieneVariantesTalle(g.TextMatrix(fila, C::Codigo));
    if (!w_.ChequeosDeArticulo().CantidadDisponible(base, v.ValorCampo, resto, facturaDeRemito, facturaDePedido, afectaStock,
                                                 !facturaDeOT && !familia, v.MensajeValidacion)) {
      return FinRama::Error;
    }
    if (!facturaDeOT && recalculando) {
      w_.Calculo().MarcaAutorizacionStock(v.ValorCampo, util::TextoANumero(g.TextMatrix(fila, C::AuxStockDisponible)));
    }
    // 9. Sizes.
    const auto stockVariante = [&](const QString& cantidad, QString& mensaje) {
      return facturaDeOT || w_.ChequeosDeArticulo().CantidadDisponible(base, cantidad, 0, false, false, afectaStock, true, mensaje);
    };
    if (!familia || !verificaTalle(g.TextMatrix(fila, C::Codigo), stockVariante)) {
      if (vb::Trim(g.TextMatrix(fila, C::Codigo)).isEmpty()) {
        // Every variant picked was refused: the family's line is given up.
        g.SetRow(fila);
        return FinRama::Normal;
      }
      if (familia && !facturaDeOT &&
          !w_.ChequeosDeArticulo().CantidadDisponible(base, v.ValorCampo, 0, false, false, afectaStock, true, v.MensajeValidacion)) {
        return FinRama::Error;
      }
      g.SetTextMatrix(fila, C::Cantidad, v.ValorCampo);
    }
    // 10. Units and the measured price.
    if (!recalculando) {
      if (const auto stock = ServiciosCarga::Actual().stock) stock->ValidaUnidadesFila(g);
      if (g.TextMatrix(fila, C::AuxPideEquivalencia) == QLatin1String("-1")) {
        w_.Calculo().EquivalenciaUnidadRedondeo();
        w_.Calculo().CalculaLineaArticulo(false, caja, v.NombreCampo);
        w_.Calculo().CalculaUnidadesLinea(false);
        g.SetTextMatrix(fila, C::AuxIdUnidadOriginal, g.TextMatrix(fila, C::UD));
      }
      float espesor = 0;
      vb::Currency ancho;
      QString color, sexo;
      leeMedidas(espesor, ancho, color, sexo);
      const bool pideTalle = g.TextMatrix(fila, C::AuxPideTalle) == QLatin1String("-1");
      if (espesor > 0 && ancho > vb::Currency() && !pideTalle) {
        w_.Calculo().VerPrecioEsp(p.PrecioEspecial, p.ListaPrecio, g.TextMatrix(fila, C::Codigo), p.ListaConIva, p.PrecioConIva,
                     p.PrecioSinIva, p.PrecioCalculado, p.CantidadEspecial, p.ClasePrecio, espesor, ancho, color, sexo,
                     nullptr);
        w_.Calculo().AchicoCampoValida3(p.PrecioSinIva, p.PrecioConIva, p.ListaConIva);
      }
    }
    // 11. The row's amounts.
    w_.Totales().TotalizaLineaArticulos(g, fila, letra, g.TextMatrix(fila, C::Codigo), false, false,
                                     w_.ChkInsumosExentos->isChecked(), true, base, w_.Comprobante.RobaIvaProforma);
  }
  // 12. The quantity in the price unit.
  w_.Calculo().CalculaUnidadesLinea(false);
  // 13. The price of the quantity's tier.
  if (!recalculando && !codigo.isEmpty() &&
      util::TextoANumero(g.TextMatrix(fila, C::AuxCantidadOferta2)) + util::TextoANumero(g.TextMatrix(fila, C::AuxCantidadOferta3)) > 0) {
    float espesor = 0;
    vb::Currency ancho;
    QString color, sexo;
    leeMedidas(espesor, ancho, color, sexo);
    w_.Calculo().VerPrecioEsp(p.PrecioEspecial, p.ListaPrecio, g.TextMatrix(fila, C::Codigo), p.ListaConIva, p.PrecioConIva,
                 p.PrecioSinIva, p.PrecioCalculado, p.CantidadEspecial, p.ClasePrecio, espesor, ancho, color, sexo, nullptr);
    w_.Calculo().AchicoCampoValida3(p.PrecioSinIva, p.PrecioConIva, p.ListaConIva);
    w_.Totales().TotalizaLineaArticulos(g, fila, letra, g.TextMatrix(fila, C::Codigo), false, false,
                                     w_.ChkInsumosExentos->isChecked(), true, base, w_.Comprobante.RobaIvaProforma);
  }
  // 14. The re-pricing step.
  if (RepreciaLinea(v) == FinRama::Error) return FinRama::Error;
  // 15. The action log.
  if (!recalculando) {
    ModGlobal::RegistraAccionCpte(w_.Comprobante.TCActual, w_.Comprobante.IdComprobanteActual,
                                  vb::CStr(vb::Variant(w_.Totales().mTotal)), false, false);
  }
  return FinRama::Normal;
}

}  // namespace voucher
