// The save: the save's article rows. The grid cleaning before the save (LimpiarGrid), one
// V_MV_CPTEINSUMOS row per article line with the updates of the applied source's lines
// (ActualizaInsumosComprobante), and the amounts a line stores (PrecioLineaPercepcion,
// ImporteLineaArticulo, TasaPercepcionIIBB). A line loaded from a source is stored with that
// source's type and key. The writers only append to the sentence list; the
// save runs it as one transaction.
#include <cmath>

#include "common/sql/Formatos.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/Stock.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/save/DetalleGrabado.h"
#include "voucher/save/MotorGrabacion.h"
#include "voucher/save/GrabaLineasInterno.h"
#include "voucher/save/RetiroAlmacenado.h"

namespace voucher {

namespace A = ColArticulos;

namespace grabalineas {

bool EsUno(const QString& a, std::initializer_list<const char*> lista) { return vb::IgualAAlgunoSinBlancos(a, lista); }

QString Numero(const vb::Currency& c) { return c.ToInvariantText(); }
QString Numero(double d) { return vb::Currency::FromDouble(d).ToInvariantText(); }

QString Lit(const QString& texto) {
  return ModGlobal::Estado().DbDllPrincipal().SQLValue(vb::Variant(texto), QStringLiteral("'"));
}
QString LitNumero(const vb::Currency& c) {
  return ModGlobal::Estado().DbDllPrincipal().SQLValue(vb::Variant(c), QStringLiteral("@"));
}

void Columna(ModGlobal::ListaCamposSQL& campos, const char* nombre, QString valor, const char* marca) {
  ModGlobal::AgregaCampo(campos, ModGlobal::NombreColumna(nombre), valor, ModGlobal::MarcaCampo(marca),
                         !campos.Asignada());
}

void Inserta(ModGlobal::ListaCamposSQL& campos, QStringList& ListaDeSentencias, const QString& Tabla) {
  // The list always holds its free slot, also before the first sentence of a save.
  if (ListaDeSentencias.isEmpty()) ListaDeSentencias.append(QString());
  QString sinCondicion;
  ModGlobal::ArmaSentenciaSQL(campos, ListaDeSentencias, Tabla, false, sinCondicion);
}

}  // namespace grabalineas

using namespace grabalineas;
using vb::IgualSinBlancos;

void MotorGrabacion::LimpiarGrid() {
  ui::FlexGrid& g = *MSFlexGrid2;
  const int filas = g.Rows();
  Comprobante.RecorriendoGrilla = true;
  // The rows are emptied in their order and the current cell ends on the last row's quantity,
  // as if it had gone down the rows. Entering a row leaves nothing that entering the last row
  // does not write again, except on a row that asks for bultos and kilos (it shows their box):
  // the cell enters only those rows and the last one, each with the rows above it emptied, and
  // always coming from another row.
  bool entrada = false;
  for (int fila = 1; fila < filas; ++fila) {
    if (fila == filas - 1 || PideBultosYKilos(g, fila)) {
      if (!entrada && fila > 1 && g.Row() == fila) g.SetRow(fila - 1);
      entrada = true;
      g.SetRow(fila);
      g.SetCol(A::Cantidad);
    }
    if (ArticuloSinCantidad(g, fila)) {
      for (int col : {A::Codigo, A::Descripcion, A::Importe, A::Total}) g.SetTextMatrix(fila, col, QString());
    }
  }
  Comprobante.RecorriendoGrilla = false;
}

vb::Currency MotorGrabacion::TasaPercepcionIIBB(const vb::Currency& Importe) {
  const QString codigo = vb::Trim(TextoCampo(QStringLiteral("RETIBR_IdRetencion")));
  if (codigo.isEmpty()) return Importe;
  double tasa = 0;
  bool hallada = false;
  const QString preset = vb::Trim(ModGlobal::Estado().AlicuotaPercepcionIIBB);
  if (!preset.isEmpty()) {
    tasa = util::TextoANumero(preset);
    hallada = true;
  } else {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT PERCEPCION FROM V_TA_PERCEPCION with(nolock) WHERE IDPERCEPCION = ") +
                        db.SQLValue(util::CodigoSQL(codigo, 4)),
                    rs);
    if (maestros::HayFila(rs)) {
      tasa = util::TextoANumero(maestros::Campo(rs, QStringLiteral("PERCEPCION")));
      hallada = true;
    }
    db.CierraRecordset(rs);
  }
  if (!hallada) return Importe;
  const double general = Inicio.AlicIvaGeneral;
  return vb::Currency::FromDouble(Importe.ToDouble() * (1 + general / 100) / (1 + (tasa + general) / 100));
}

vb::Currency MotorGrabacion::PrecioLineaPercepcion(int Fila, const vb::Currency& ProporcionalPercep) {
  const ui::FlexGrid& g = *MSFlexGrid2;
  if (Inicio.PreciosFinales && ProporcionalPercep != vb::Currency()) {
    return TasaPercepcionIIBB(util::TextoAImporte(g.TextMatrix(Fila, A::AuxPrecioSinIVA)));
  }
  return util::TextoAImporte(g.TextMatrix(Fila, A::Importe));
}

vb::Currency MotorGrabacion::ImporteLineaArticulo(int Fila, const vb::Currency& ProporcionalPercep) {
  const ui::FlexGrid& g = *MSFlexGrid2;
  if (Inicio.PreciosFinales) return util::TextoAImporte(g.TextMatrix(Fila, A::TotalFinal));
  const vb::Currency precio = util::TextoAImporte(g.TextMatrix(Fila, A::Importe));
  const double tasa = util::TextoANumero(g.TextMatrix(Fila, A::IVA));
  const vb::Currency unidad = precio + precio * (tasa / 100) + util::TextoAImporte(g.TextMatrix(Fila, A::Impuestos)) +
                              util::TextoAImporte(g.TextMatrix(Fila, A::ITC));
  return unidad * util::TextoAImporte(g.TextMatrix(Fila, A::Cantidad)) + ProporcionalPercep;
}


QStringList MotorGrabacion::ArticulosEnBultos() const {
  QStringList articulos;
  const QString unidadBL = vb::Trim(ModGlobal::Estado().UnidadMedidaBL);
  if (unidadBL.isEmpty() || !MSFlexGrid2) return articulos;
  const ui::FlexGrid& g = *MSFlexGrid2;
  for (int fila = 1; fila < g.Rows(); ++fila) {
    // A line whose equivalent was typed, of no quantity or already in bundles converts nothing.
    if (g.TextMatrix(fila, A::Codigo).isEmpty() ||
        vb::Trim(g.TextMatrix(fila, A::AuxPideEquivalencia)) == QLatin1String("-1") ||
        util::TextoAImporte(g.TextMatrix(fila, A::Cantidad)) == vb::Currency() ||
        vb::Igual(vb::Trim(g.TextMatrix(fila, A::UD)), unidadBL)) {
      continue;
    }
    articulos << vb::Trim(g.TextMatrix(fila, A::Codigo));
  }
  return articulos;
}

void MotorGrabacion::ActualizaInsumosComprobante(QStringList& ListaDeSentencias, const QString& TC,
                                              const QString& SucNroLetra, const QString& CondIVA, const QString&,
                                              const QString& AP_SucNroLetra, const QString& AP_TC,
                                              const vb::Currency&, bool&, vb::Currency& ProporcionalPercep,
                                              double& PorIVA, bool) {
  auto& sesion = ModGlobal::Estado();
  const bool entregaParcial = ModGlobal::ValorBooleano(ModGlobal::Cfg(QStringLiteral("EntregaParcialRemito")), true);
  const bool pendienteEnRemito = Inicio.FacturacionPedidosKelto || entregaParcial;
  // A stored voucher of several sources loaded together, corrected: as when it was saved at once,
  // its lines count down nothing of the source its header names.
  const bool deVarios = Grabacion.Modificando && retiro::DeVariosOrigenes(TC, SucNroLetra);
  const bool liberacionDeshecha =
      Grabacion.Modificando && EsUno(TC, {"NC", "NCFP"}) && !retiro::SigueLiberando(TC, SucNroLetra, Totales().mTotal);
  ProporcionalPercep = Totales().ImporteProporcionalPercep(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3);

  const QString tipoBase = vb::Trim(FNTC());
  const bool proformaSinIva = EsUno(tipoBase, {"FP", "NCFP"}) && !Comprobante.RobaIvaProforma;
  const bool conRecargo = EsUno(CondIVA, {"2", "6"});
  const bool maderera = sesion.Maderera;
  const QString unidadBL = vb::Trim(sesion.UnidadMedidaBL);
  const int largoDescripcion = Inicio.LenDescripcion > 0 ? Inicio.LenDescripcion : 100;
  const QString listaCabecera = vb::Trim(TextoCampo(QStringLiteral("IDLISTA")));

  ui::FlexGrid& g = *MSFlexGrid2;
  const int filas = g.Rows();
  // The units of the articles whose quantity is put in bundles below, read at once.
  if (!unidadBL.isEmpty()) ServiciosStock::Actual().Stock().LeeUnidadesArticulos(ArticulosEnBultos());
  for (int fila = 1; fila < filas; ++fila) {
    if (g.TextMatrix(fila, A::Codigo).isEmpty()) continue;
    const auto celda = [&](int col) { return g.TextMatrix(fila, col); };
    const auto codigoONulo = [&](int col) {
      const QString t = vb::Trim(celda(col));
      return t.isEmpty() ? QStringLiteral("NULL") : util::CodigoSQL(t, 4);
    };
    const QString articulo = util::CodigoSQL(vb::Trim(celda(A::Codigo)), 25);
    const vb::Currency cantidad = util::TextoAImporte(celda(A::Cantidad));

    ModGlobal::ListaCamposSQL campos;
    Columna(campos, "TC", util::CodigoSQL(TC, 4), "'");
    Columna(campos, "IdComprobante", SucNroLetra, "'");
    Columna(campos, "IdComplemento", QStringLiteral("0"), "@");
    Columna(campos, "IdArticulo", articulo, "'");
    QString descripcion = vb::Trim(celda(A::Descripcion));
    if (descripcion.size() > largoDescripcion) descripcion = vb::Trim(descripcion.left(largoDescripcion));
    Columna(campos, "Descripcion", descripcion, "'");
    QString lotes, cantidades;
    listas::AgruparLotes(g, lotes, cantidades, fila);
    lotes = vb::Trim(lotes).left(250);
    Columna(campos, "Nro_Lote", lotes, "'");
    if (!vb::Trim(celda(A::Lote_Origen)).isEmpty()) {
      Columna(campos, "IdOrigen", util::CodigoSQL(vb::Trim(celda(A::Lote_Origen)), 4), "'");
    }
    Columna(campos, "Nro_Serie", lotes.isEmpty() ? QString() : vb::Trim(cantidades).left(250), "'");
    Columna(campos, "IdUnidad", codigoONulo(A::UD), "'");
    Columna(campos, "IdUnidadBase", codigoONulo(A::AuxIdUnidadBase), "'");
    Columna(campos, "Cantidad", Numero(Inicio.EsDevolucionComodato ? -cantidad : cantidad), "@");
    // The coefficient of the line's unit (column 10) as the article's equivalence states it, without
    // its operator, as every program of the suite stores it (a kilogram of an article whose box is
    // 25 KG stores 25): its readers apply the operator the equivalence gives (Stock::
    // OperadorLineaGuardada, VT_V_MV_CPTEINSUMOS_UD). In the lumber yard the column holds the
    // piece's length.
    Columna(campos, "CantidadUD", celda(A::AuxCoeficiente), "@");
    // The base units in one of the line's unit; a line still in its base unit with an equivalent
    // quantity in another unit (an order kept as typed) stores how many of the base unit make one
    // of the equivalent one. A line whose equivalent unit is its own unit holds no such quantity:
    // its equivalent column is only the quantity its code, its source or its reload put there
    // (stale once another quantity is typed), and the line stores one base unit per unit, typed,
    // loaded from a source or reloaded alike.
    QString equivalencia = maderera ? celda(A::AuxCoeficiente) : Numero(Stock::UnidadesBasePorUnidadFila(g, fila));
    const vb::Currency equivalente = util::TextoAImporte(celda(A::CantEquiv));
    const QString base = vb::Trim(celda(A::AuxIdUnidadBase));
    const QString unidadEquivalente = vb::Trim(celda(A::UDEquiv));
    if (!maderera && equivalente > vb::Currency() && (base.isEmpty() || vb::Igual(vb::Trim(celda(A::UD)), base)) &&
        !unidadEquivalente.isEmpty() && !vb::Igual(unidadEquivalente, vb::Trim(celda(A::UD)))) {
      equivalencia = Numero(cantidad.ToDouble() / equivalente.ToDouble());
    }
    Columna(campos, "EQUIV_UDBASE", equivalencia, "@");
    Columna(campos, "Costo", celda(A::AuxCosto), "@");
    Columna(campos, "Importe", Numero(PrecioLineaPercepcion(fila, ProporcionalPercep)), "@");
    Columna(campos, "Importe_S_IVA", celda(A::AuxPrecioSinIVA), "@");
    Columna(campos, "Impuestos", celda(A::Impuestos), "@");
    Columna(campos, "ITC", celda(A::ITC), "@");
    Columna(campos, "Total", celda(A::Total), "@");
    Columna(campos, "Exento", Numero(std::fabs(util::TextoANumero(celda(A::AuxEsExento)))), "@");
    const QString lista = vb::Trim(celda(A::Lista));
    Columna(campos, "IdLista",
          !lista.isEmpty()           ? util::CodigoSQL(lista, 4)
          : !listaCabecera.isEmpty() ? util::CodigoSQL(listaCabecera, 4)
                                     : QStringLiteral("NULL"),
          "'");
    Columna(campos, "PorcDto", celda(A::PorcDto), "@");
    Columna(campos, "ImporteDto", celda(A::AuxImporteDescuentoArticulo), "@");
    if (proformaSinIva) {
      Columna(campos, "AlicIVA", QStringLiteral("0"), "@");
    } else {
      double tasa = util::TextoANumero(celda(A::IVA));
      if (util::TextoAImporte(celda(A::IVA)) == vb::Currency() &&
          !ModGlobal::ValorBooleano(celda(A::AuxEsExento), false)) {
        tasa = Inicio.AlicIvaGeneral;
      }
      Columna(campos, "AlicIVA", Numero(tasa), "@");
      PorIVA = tasa;
    }
    if (conRecargo && util::TextoANumero(celda(A::AuxEsExento)) != -1) {
      Columna(campos, "AlicIVARec", celda(A::AuxAlicIVARec), "@");
    }
    Columna(campos, "TotalFinal", Numero(ImporteLineaArticulo(fila, ProporcionalPercep)), "@");
    // (A corrected voucher's lines stay at the box that took it.)
    Columna(campos, "IdCaja",
            Grabacion.CajaAlmacenada.isEmpty() ? util::CodigoSQL(sesion.CajaActual, 4) : Grabacion.CajaAlmacenada, "'");
    Columna(campos, "Presentacion", celda(A::AuxPresentacion), "'");
    Columna(campos, "PrecioOld", celda(A::AuxPrecioOld), "@");
    if (maderera) {
      Columna(campos, "Espesor", celda(A::Espesor), "@");
      Columna(campos, "Ancho", celda(A::Ancho), "@");
      Columna(campos, "UD_PR", util::CodigoSQL(celda(A::UDP), 4), "'");
      Columna(campos, "IMPORTE_UD", celda(A::ImporteUD), "@");
    }
    double controlado = 0;
    if (vb::Trim(celda(A::AuxPideEquivalencia)) == QLatin1String("-1")) {
      controlado = util::TextoAImporte(celda(A::AuxCantBL)).ToDouble();
    } else if (!unidadBL.isEmpty()) {
      controlado = ServiciosStock::Actual().Stock().ConvierteCantidadUnidad(articulo, vb::Trim(celda(A::UD)),
                                                                    cantidad.ToDouble(), unidadBL);
    }
    if (controlado > 0) Columna(campos, "ControladoPor", vb::CStr(vb::Variant(controlado)), "'");
    Columna(campos, "CANTIDAD_ORIGEN", celda(A::AuxRestoPorAplicar), "@");
    Columna(campos, "Secuencia", QString::number(fila), "@");
    Columna(campos, "IdDeposito", codigoONulo(A::Deposito), "'");
    Columna(campos, "CANTIDADPREPARADA", QStringLiteral("0"), "@");
    const QString aFacturar = IgualSinBlancos(TC, "RM") && pendienteEnRemito ? Numero(cantidad) : QStringLiteral("0");
    Columna(campos, "CANTIDADAFACTURAR", aFacturar, "@");
    Columna(campos, "CANTIDADPREPARADAUD", aFacturar, "@");
    Columna(campos, "StockAct", celda(A::AuxStockDisponible), "@");
    if (Inicio.EntregadoMostrador) Columna(campos, "EntregadoMostrador", celda(A::Entregado), "@");
    Columna(campos, "CANT_BL", Numero(util::TextoANumero(celda(A::AuxCantBL))), "@");
    Columna(campos, "CANT_KG", Numero(util::TextoANumero(celda(A::AuxCantKG))), "@");
    Columna(campos, "CANT_M3", Numero(util::TextoANumero(celda(A::AuxCantM3))), "@");
    // The source the line was loaded from, so that what the source still owes counts what this
    // voucher took (VT_V_MV_INSUMOS_APLICACION).
    // A row that knows what each of its sources gave it is given out over them: the line names
    // the first, and when it took from several, or more than they gave, each source's share is
    // stored beside it (V_MV_CPTEINSUMOS_ORIGENES), which is what the source counts as taken.
    // (A stored credit note corrected to part of the invoice: what its release gave back to the
    // sources is taken back at the head of the script.)
    QList<origenlinea::Parte> deLaFila = origenlinea::DeFila(g, fila);
    if (liberacionDeshecha) {
      deLaFila.removeIf([](const origenlinea::Parte& p) { return p.cantidad < 0; });
    }
    const QList<origenlinea::Parte> partes = origenlinea::Reparte(deLaFila, cantidad.ToDouble());
    // The line names its first source it took from (not one a credit note gave back to).
    OrigenLinea origen = partes.isEmpty() ? OrigenDeLinea(g, fila, MSFlexGrid3, AP_TC, AP_SucNroLetra)
                                          : OrigenLinea{partes.first().tc, partes.first().clave};
    for (const origenlinea::Parte& p : partes) {
      if (p.cantidad >= 0) {
        origen = {p.tc, p.clave};
        break;
      }
    }
    if (!origen.clave.isEmpty()) {
      Columna(campos, "TC_ORIGEN", util::CodigoSQL(origen.tipo, 4), "'");
      Columna(campos, "IDCOMPROBANTEORIGEN", origen.clave, "'");
    }
    Inserta(campos, ListaDeSentencias, QStringLiteral("V_MV_CPTEINSUMOS"));
    if (partes.size() > 1 || (partes.size() == 1 && partes.first().cantidad != cantidad.ToDouble())) {
      for (const origenlinea::Parte& parte : partes) {
        ModGlobal::ListaCamposSQL reparto;
        Columna(reparto, "TC", util::CodigoSQL(TC, 4), "'");
        Columna(reparto, "IdComprobante", SucNroLetra, "'");
        Columna(reparto, "IdComplemento", QStringLiteral("0"), "@");
        Columna(reparto, "Secuencia", QString::number(fila), "@");
        Columna(reparto, "IdArticulo", articulo, "'");
        Columna(reparto, "TC_ORIGEN", util::CodigoSQL(parte.tc, 4), "'");
        Columna(reparto, "IDCOMPROBANTEORIGEN", parte.clave, "'");
        Columna(reparto, "Cantidad", Numero(parte.cantidad), "@");
        Inserta(reparto, ListaDeSentencias, QStringLiteral("V_MV_CPTEINSUMOS_ORIGENES"));
      }
    }

    if (!deVarios) {
      for (const QString& s : ActualizacionesLineaOrigen(fila, AP_TC, AP_SucNroLetra, pendienteEnRemito)) {
        AgregaSentencia(ListaDeSentencias, s);
      }
    }
    if (Controles.InsumosExentos) PorIVA = 0;
  }
}

QStringList MotorGrabacion::ActualizacionesLineaOrigen(int Fila, const QString& AP_TC, const QString& AP_SucNroLetra,
                                                    bool PendienteEnRemito) {
  const ui::FlexGrid& g = *MSFlexGrid2;
  const QString tipoBase = vb::Trim(FNTC());
  const QString secuenciaOrigen = vb::Trim(g.TextMatrix(Fila, A::AuxSecuenciaOrigen));
  const QString cantidad = LitNumero(util::TextoAImporte(g.TextMatrix(Fila, A::Cantidad)));
  const QString cantidadUD = LitNumero(util::TextoAImporte(g.TextMatrix(Fila, A::AuxCoeficiente)));
  const QString donde = QStringLiteral(" TC=") + Lit(AP_TC) + QStringLiteral(" AND IDCOMPROBANTE=") +
                        Lit(AP_SucNroLetra) + QStringLiteral(" AND IDarticulo=") +
                        Lit(util::CodigoSQL(vb::Trim(g.TextMatrix(Fila, A::Codigo)), 25));
  const QString deLaLinea = secuenciaOrigen.isEmpty()
                                ? QString()
                                : QStringLiteral(" and Secuencia = ") + LitNumero(util::TextoAImporte(secuenciaOrigen));
  QStringList sentencias;
  const auto bloqueAFacturar = [&] {
    // The line of the source this row came from, when the row knows it; every line of the
    // article otherwise.
    sentencias << QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR=CANTIDADAFACTURAR - ") + cantidad +
                      QStringLiteral(",CANTIDADAFACTURARUD=CANTIDADAFACTURARUD - ") + cantidadUD +
                      QStringLiteral(",RECEPCION = -999  WHERE ") + donde + deLaLinea;
    sentencias << QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR=0 WHERE CANTIDADAFACTURAR < 0 AND ") +
                      donde + deLaLinea;
    sentencias << QStringLiteral(
                      "UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURARUD=0 WHERE CANTIDADAFACTURARUD < 0 AND ") +
                      donde + deLaLinea;
  };
  if (PendienteEnRemito && IgualSinBlancos(AP_TC, "RM") && !IgualSinBlancos(tipoBase, "RM")) bloqueAFacturar();
  if (Inicio.FacturaNPPreparadas && IgualSinBlancos(AP_TC, "NP") && !IgualSinBlancos(tipoBase, "NP")) bloqueAFacturar();
  if (!Inicio.FacturaNPPreparadas && EsUno(AP_TC, {"NP", "PR"}) && !IgualSinBlancos(tipoBase, "NP") &&
      !secuenciaOrigen.isEmpty()) {
    sentencias << QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADPREPARADA= ISNULL(CANTIDADPREPARADA,0) + ") +
                      cantidad + QStringLiteral(", CANTIDADPREPARADAUD=ISNULL(CANTIDADPREPARADAUD,0) + ") + cantidadUD +
                      QStringLiteral(", CANTIDADAFACTURAR=0, CANTIDADAFACTURARUD=0, RECEPCION = -999  WHERE ") + donde +
                      deLaLinea;
  }
  return sentencias;
}

}  // namespace voucher
