// CalculoLinea: the article row's calculation (CalculaLineaArticulo and its row completion), the
// voucher-total refresh, the unit re-expressions and equivalences of a row and the lumber-yard
// measures.
#include "voucher/form/CalculoLinea.h"

#include "common/sql/Formatos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ServiciosStock.h"
#include "voucher/engine/UnidadesMedida.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/engine/ast.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/CalculoLineaCeldas.h"
#include "voucher/form/servicios/ServiciosLineas.h"

namespace voucher {

using vb::Igual;

namespace calculo {

Money ImporteEstricto(const QString& texto) {
  if (!util::EsNumero(texto)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  return util::TextoAImporte(texto);
}

int EnteroEstricto(const QString& texto) {
  if (!util::EsNumero(texto)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  return util::TextoAEntero(texto);
}

QString LetraCliente(const QString& condicionEmpresa, const QString& condicionCliente) {
  return ast::LetraComprobante(vb::Trim(condicionEmpresa), vb::Trim(condicionCliente));
}

}  // namespace calculo

using namespace calculo;
using Exentos = VentanaCalculoLinea::Exentos;

namespace {

bool EsUnidadMadera(const QString& u) {
  const auto& e = ModGlobal::Estado();
  for (const QString* m : {&e.MadTiras, &e.MadP2, &e.MadML, &e.MadM2, &e.MadHojas}) {
    if (!vb::Trim(*m).isEmpty() && Igual(u, vb::Trim(*m).toLatin1().constData())) return true;
  }
  return false;
}

QString UnidadMadera(QString u) {
  const auto& e = ModGlobal::Estado();
  if (!vb::Trim(e.MadTiras).isEmpty() && u.compare(vb::Trim(e.MadTiras), Qt::CaseInsensitive) == 0) u = vb::Trim(e.MadML);
  if (!vb::Trim(e.MadHojas).isEmpty() && u.compare(vb::Trim(e.MadHojas), Qt::CaseInsensitive) == 0) u = vb::Trim(e.MadML);
  return u;
}

const char* const kSinEquivalencia = "La Unidad Informada no Tiene Equivalencias con la unidad Base";

// A fixed-point product with four decimals, or a double quotient, written as the system writes
// numbers (no trailing zeros).
QString TextoCantidad(Money m) { return Texto(m); }

void Reexpresa(ui::FlexGrid& g, int col, const QString& operador, double coeficiente) {
  PoneCelda(g, col, Texto(unidades::AplicaCoeficiente(ImporteCelda(g, col), operador, coeficiente)));
}

// What each source the row was loaded from gave it, in the row's new unit: quantities go the
// other way of prices (a bundle's price is ten units' price; three bundles are thirty units).
// The rest the row's source line still owed goes the same way, in the form the load writes it, so
// that the line pass tells a line taken whole in another unit from one taken in part.
void ReexpresaOrigenes(ui::FlexGrid& g, const QString& operador, double coeficiente) {
  if (coeficiente <= 0) return;
  const QString inverso = vb::Trim(operador) == QLatin1String("/") ? QStringLiteral("*") : QStringLiteral("/");
  const auto enNuevaUnidad = [&](double cantidad) {
    return unidades::AplicaCoeficiente(vb::Currency::FromDouble(cantidad), inverso, coeficiente).ToDouble();
  };
  const QString resto = vb::Trim(Celda(g, A::AuxRestoPorAplicar));
  if (!resto.isEmpty()) PoneCelda(g, A::AuxRestoPorAplicar, vb::Trim(vb::CStr(vb::Variant(enNuevaUnidad(util::TextoANumero(resto))))));
  QList<origenlinea::Parte> partes = origenlinea::DeFila(g, g.Row());
  if (partes.isEmpty()) return;
  for (origenlinea::Parte& p : partes) p.cantidad = enNuevaUnidad(p.cantidad);
  origenlinea::PonEnFila(g, g.Row(), partes);
}

// The equivalence of the article for the row's unit against `base`; without one, the
// coefficient columns become "1" and "*", the check is refused and the message is shown.
bool Equivalencia(ui::FlexGrid& g, const QString& base, QString& operador, double& coeficiente, bool& error) {
  bool sinUnidad = false;
  QString b = base;
  operador.clear();
  coeficiente = 0;
  if (ServiciosStock::Actual().Stock().IdArticuloTieneEquivalencias(vb::Trim(Celda(g, A::Codigo)), Celda(g, A::UD),
                                                                    operador, b, coeficiente, sinUnidad)) {
    PoneCelda(g, A::AuxCoeficiente, Texto(coeficiente));
    PoneCelda(g, A::AuxTipoCoeficiente, operador);
    return true;
  }
  PoneCelda(g, A::AuxCoeficiente, QStringLiteral("1"));
  PoneCelda(g, A::AuxTipoCoeficiente, QStringLiteral("*"));
  error = true;
  ui::Operador::Actual().MsgBox(QString::fromLatin1(kSinEquivalencia), ui::vbOKOnly);
  return false;
}

}  // namespace

CalculoLinea::CalculoLinea(VentanaComprobante& comprobante, VentanaCalculoLinea& ventana)
    : w(comprobante),
      ventana(ventana),
      Comprobante(comprobante.Comprobante),
      Inicio(comprobante.Inicio),
      MSFlexGrid1(comprobante.MSFlexGrid1),
      MSFlexGrid2(comprobante.MSFlexGrid2),
      MSFlexGrid3(comprobante.MSFlexGrid3) {}

QString CalculoLinea::LetraLineas(const QString& CondicionIvaCliente) {
  return LetraEfectiva(ast::LetraComprobante(Comprobante.CondIvaEmpresa, CondicionIvaCliente));
}

// ---- the article row

void CalculoLinea::CalculaLineaArticulo(bool Flag, QObject* Editor, const QString& DataField) {
  ui::FlexGrid& g = *MSFlexGrid2;
  const QString C = TextoCampo(QStringLiteral("CONDICIONIVA"));
  // A quantity in an equivalent unit still to be turned into the base unit.
  if ((vb::Trim(ventana.TextoTipo()) != QLatin1String("NP") || !Inicio.SoloPedidosPreparados) &&
      Celda(g, A::AuxPideEquivalencia) == QLatin1String("-1") && ImporteCelda(g, A::CantEquiv) != Money() &&
      ImporteCelda(g, A::Cantidad) != Money()) {
    AplicaEquivalenciaPendiente(Editor, DataField);
    return;
  }
  const QString U = vb::Trim(Celda(g, A::UD));
  if (U.isEmpty()) return;
  if (ModGlobal::Estado().Maderera && EsUnidadMadera(UnidadMadera(vb::Trim(Celda(g, A::UDP)))) &&
      EsUnidadMadera(UnidadMadera(U))) {
    PrecioPorMedidas(Flag);
    CompletaLineaArticulo();
    return;
  }
  const QString base = vb::Trim(Celda(g, A::AuxIdUnidadBase));
  const QString anterior = vb::Trim(Celda(g, A::AuxUnidadAnt));
  if (U.compare(base, Qt::CaseInsensitive) != 0) {
    if (anterior.compare(U, Qt::CaseInsensitive) != 0) ExpresaEnOtraUnidad();
    return;
  }
  if (!anterior.isEmpty() && anterior.compare(U, Qt::CaseInsensitive) != 0) {
    VuelveAUnidadBase();
    return;
  }

  // Ordinary pricing: the row is in its base unit.
  QString letra = LetraEfectiva(LetraCliente(Comprobante.CondIvaEmpresa, C));
  const bool exento = ModGlobal::ValorBooleano(Celda(g, A::AuxEsExento), true);
  const bool articulosExentos = Tildado(Exentos::Articulos);
  Money P = ImporteEstricto(Celda(g, A::Importe));
  const QString tipo = FNTC();
  if (Inicio.PreciosFinales) {
    const bool tal = vb::Trim(C) == QLatin1String("7") ||
                     ((tipo == QLatin1String("FP") || tipo == QLatin1String("NCFP")) && !Comprobante.RobaIvaProforma);
    if (!tal) {
      P = P - (ImporteCelda(g, A::Impuestos) + ImporteCelda(g, A::AuxImporteITC));
      P = Totales().ImporteSinIvaSegunLetra(P, letra, exento, articulosExentos, NumeroCelda(g, A::IVA));
    }
  } else {
    P = Totales().ImporteSinIvaSegunLetra(ImporteCelda(g, A::Importe), letra, exento, articulosExentos,
                                          NumeroCelda(g, A::IVA));
  }
  PoneCelda(g, A::Importe, Texto(ImporteCelda(g, A::Importe)));
  PoneCelda(g, A::AuxPrecioOld, Texto(ImporteCelda(g, A::AuxPrecioOld)));
  PoneCelda(g, A::AuxPrecioSinIVA, Texto(P));
  PoneCelda(g, A::AuxCoeficiente, QStringLiteral("1"));
  PoneCelda(g, A::AuxTipoCoeficiente, QStringLiteral("*"));
  if (util::TextoANumero(vb::Trim(Celda(g, A::IVA))) == 0) PoneCelda(g, A::IVA, Texto(Inicio.AlicIvaGeneral));
  PoneCelda(g, A::AuxPrecioConIVA, Texto(clsTotales::ImporteConIva(P, NumeroEstricto(Celda(g, A::IVA)))));
  if (ServiciosCarga::Actual().stock) ServiciosCarga::Actual().stock->ValidaUnidadesFila(g);
  Totales().TotalizaLineaArticulos(g, g.Row(), letra, Celda(g, A::Codigo), false, false, articulosExentos, true, tipo,
                                   Comprobante.RobaIvaProforma);
  RefrescaTotalComprobante();
}

void CalculoLinea::CompletaLineaArticulo() {
  ui::FlexGrid& g = *MSFlexGrid2;
  const QString C = vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA")));
  QString letra = LetraEfectiva(LetraCliente(Comprobante.CondIvaEmpresa, C));
  const bool exento = ModGlobal::ValorBooleano(Celda(g, A::AuxEsExento), true);
  const bool articulosExentos = Tildado(Exentos::Articulos);
  if (util::TextoANumero(vb::Trim(Celda(g, A::IVA))) == 0) PoneCelda(g, A::IVA, Texto(Inicio.AlicIvaGeneral));
  PoneCelda(g, A::Importe, Redondeado(Celda(g, A::Importe)));
  const Money sinIva =
      Totales().ImporteSinIvaSegunLetra(ImporteCelda(g, A::Importe), letra, exento, articulosExentos, NumeroCelda(g, A::IVA));
  PoneCelda(g, A::AuxPrecioSinIVA, Texto(sinIva));
  if (EnteroEstricto(Celda(g, A::AuxEsExento)) != -1) {
    if (LetraCliente(Comprobante.CondIvaEmpresa, C) == QLatin1String("B")) {
      PoneCelda(g, A::AuxPrecioConIVA, Celda(g, A::Importe));
    } else if (Celda(g, A::AuxListaConIVA) != QLatin1String("-1")) {
      PoneCelda(g, A::AuxPrecioConIVA,
                Redondeado(Texto(clsTotales::ImporteConIva(ImporteCelda(g, A::AuxPrecioSinIVA), NumeroCelda(g, A::IVA)))));
    } else {
      PoneCelda(g, A::AuxPrecioConIVA, QStringLiteral("0"));
    }
  } else {
    PoneCelda(g, A::AuxPrecioConIVA, Redondeado(Celda(g, A::AuxPrecioSinIVA)));
  }
  QString letraLinea = C;  // the row totaller gets the customer's condition text here
  Totales().TotalizaLineaArticulos(g, g.Row(), letraLinea, Celda(g, A::Codigo), false, false, articulosExentos, true,
                                   FNTC(), Comprobante.RobaIvaProforma);
  RefrescaTotalComprobante();
}

void CalculoLinea::RefrescaTotalComprobante(bool Reducida) {
  if (Comprobante.TotalAlFinal) return;
  // The total needs no totals window; the window is built here all the same (neither loaded nor
  // filled) while the operator types, so that the save's totals do not wait for its building.
  Totales().FrmMvVTotales();
  if (Reducida) {
    const Money total = Totales().ObtieneImporte(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, QString(), QString(), QString(),
                                                 QString(), false, false, false);
    ventana.MuestraTotal(Texto(total), false);
    return;
  }
  const Money total = Totales().ObtieneImporte(
      MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, TextoCampo(QStringLiteral("CONDICIONIVA")), TextoCampo(QStringLiteral("LETRA")),
      TextoCampo(QStringLiteral("RETIBR_IDRetencion")), TextoCampo(QStringLiteral("RETIVA_IDRetencion")),
      NoCero(Exentos::Servicios), NoCero(Exentos::Articulos), NoCero(Exentos::Otros));
  ventana.MuestraTotal(Texto(total), true);
}

// ---- the row in another unit

void CalculoLinea::AplicaEquivalenciaPendiente(QObject* Editor, const QString& DataField) {
  ui::FlexGrid& g = *MSFlexGrid2;
  const QString C = vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA")));
  const double f = ImporteCelda(g, A::Cantidad).ToDouble() / ImporteCelda(g, A::CantEquiv).ToDouble();
  PoneCelda(g, A::AuxCoeficiente, Texto(f));
  PoneCelda(g, A::AuxTipoCoeficiente, QStringLiteral("*"));
  PoneCelda(g, A::AuxCantidadUD, Celda(g, A::Cantidad));
  PoneCelda(g, A::Cantidad, Celda(g, A::CantEquiv));
  PoneCelda(g, A::UD, Celda(g, A::UDEquiv));
  PoneCelda(g, A::UDEquiv, Celda(g, A::AuxIdUnidadBase));
  for (int col : {A::Importe, A::AuxCosto, A::AuxPrecioLista}) Reexpresa(g, col, QStringLiteral("*"), f);
  QString letra = LetraEfectiva(LetraCliente(Comprobante.CondIvaEmpresa, C));
  const bool exento = ModGlobal::ValorBooleano(Celda(g, A::AuxEsExento), true);
  const bool articulosExentos = Tildado(Exentos::Articulos);
  PoneCelda(g, A::AuxPrecioSinIVA,
            Texto(Totales().ImporteSinIvaSegunLetra(ImporteCelda(g, A::Importe), letra, exento, articulosExentos,
                                                    NumeroCelda(g, A::IVA))));
  Reexpresa(g, A::Impuestos, QStringLiteral("*"), f);
  if (Editor && Igual(DataField, QStringLiteral("cantidad"))) ventana.PoneTextoEditor(Editor, Celda(g, A::Cantidad));
  QString letraLinea = C;
  Totales().TotalizaLineaArticulos(g, g.Row(), letraLinea, Celda(g, A::Codigo), false, false, articulosExentos, true,
                                   FNTC(), Comprobante.RobaIvaProforma);
  RefrescaTotalComprobante();
}

void CalculoLinea::ExpresaEnOtraUnidad() {
  ui::FlexGrid& g = *MSFlexGrid2;
  const QString base = vb::Trim(Celda(g, A::AuxIdUnidadBase));
  const QString anterior = vb::Trim(Celda(g, A::AuxUnidadAnt));
  // A row whose amounts stand in another unit than the base one (a bundle loaded from an order
  // and turned into kilograms) goes through the base unit: its amounts and quantities first go
  // back from that unit, then out into the new one.
  QString opAnterior;
  double coefAnterior = 0;
  if (!anterior.isEmpty() && !Igual(anterior, base)) {
    QString b = base;
    bool sinUnidad = false;
    if (!ServiciosStock::Actual().Stock().IdArticuloTieneEquivalencias(vb::Trim(Celda(g, A::Codigo)), anterior, opAnterior,
                                                                       b, coefAnterior, sinUnidad)) {
      coefAnterior = 0;
    }
  }
  QString op;
  double coef = 0;
  if (!Equivalencia(g, base, op, coef, Comprobante.ErrorValidacion)) return;
  const QList<int> importes = {A::Importe, A::AuxCosto, A::Impuestos, A::ITC, A::AuxPrecioOld, A::AuxPrecioSinIVA,
                               A::Total, A::TotalFinal, A::AuxPrecioConIVA};
  if (coefAnterior > 0) {
    const QString vuelta = vb::Trim(opAnterior) == QLatin1String("/") ? QStringLiteral("*") : QStringLiteral("/");
    for (int col : importes) Reexpresa(g, col, vuelta, coefAnterior);
    ReexpresaOrigenes(g, vuelta, coefAnterior);
  }
  for (int col : importes) Reexpresa(g, col, op, coef);
  ReexpresaOrigenes(g, op, coef);
  RefrescaTotalComprobante(true);
}

void CalculoLinea::VuelveAUnidadBase() {
  ui::FlexGrid& g = *MSFlexGrid2;
  QString op;
  double coef = 0;
  if (!Equivalencia(g, vb::Trim(Celda(g, A::AuxUnidadAnt)), op, coef, Comprobante.ErrorValidacion)) return;
  // The list price the maximum-discount check compares the price with follows the price into the
  // base unit, as it followed it out of it: a line at its list price stays at its list price. The
  // internal taxes and the fuel-transfer tax per unit follow it too, as they did on the way out.
  for (int col : {A::Importe, A::AuxCosto, A::AuxPrecioOld, A::Impuestos, A::ITC}) Reexpresa(g, col, op, coef);
  ReexpresaOrigenes(g, op, coef);
  // The row stands in its base unit now: its unit counts one base unit, as the ordinary pricing
  // leaves a row in its base unit (the line is stored with this coefficient, and the row's price
  // list prices it through it).
  PoneCelda(g, A::AuxCoeficiente, QStringLiteral("1"));
  PoneCelda(g, A::AuxTipoCoeficiente, QStringLiteral("*"));
  CompletaLineaArticulo();
}

// ---- the lumber-yard measures (the rules are in voucher/engine/UnidadesMedida)

void CalculoLinea::PrecioPorMedidas(bool Flag) {
  unidades::PrecioPorMedidas(*MSFlexGrid2, Flag, unidades::Madera::DeLaConfiguracion());
}

void CalculoLinea::CalculaUnidadesLinea(bool LargoCambiado) {
  unidades::CantidadEnUnidadPrecio(*MSFlexGrid2, LargoCambiado, unidades::Madera::DeLaConfiguracion());
}

// ---- equivalent quantities

void CalculoLinea::EquivalenciaCelda() {
  if (!Comprobante.ConfirmaUDEquiv) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  bool inverso = false;
  const QString coef = unidades::CoeficienteEquivalencia(ModGlobal::Estado().DbDllPrincipal(), Celda(g, A::Codigo),
                                                         Celda(g, A::UD), Celda(g, A::UDEquiv), inverso);
  const Money c = util::TextoAImporte(coef);
  const Money q = ImporteCelda(g, A::Cantidad);
  Comprobante.CoeficienteEquivalencia = c.ToDouble();
  if (c == Money()) {
    Comprobante.CoeficienteEquivalencia = 1;
    PoneCelda(g, A::CantEquiv, TextoCantidad(q));
  } else if (inverso) {
    PoneCelda(g, A::CantEquiv, Texto(q.ToDouble() / c.ToDouble()));
  } else {
    PoneCelda(g, A::CantEquiv, TextoCantidad(q * c));
  }
}

std::int16_t CalculoLinea::redondearEntero(const double& valor) { return unidades::RedondearEntero(valor); }

void CalculoLinea::EquivalenciaUnidadRedondeo() {
  ui::FlexGrid& g = *MSFlexGrid2;
  if (!vb::Trim(Celda(g, A::AuxUnidadBulto)).isEmpty()) return;
  if (!Igual(Celda(g, A::AuxPideEquivalencia), QStringLiteral("-1"))) return;
  const QString paquete = vb::Trim(ModGlobal::Estado().UnidadMedidaBL);
  if (Igual(vb::Trim(Celda(g, A::UD)), paquete)) {
    PoneCelda(g, A::AuxCantBL, Celda(g, A::Cantidad));
    PoneCelda(g, A::UDEquiv, Celda(g, A::UD));
    PoneCelda(g, A::CantEquiv, Celda(g, A::Cantidad));
    return;
  }
  const QString articulo = Celda(g, A::Codigo) + QStringLiteral(" - ") + Celda(g, A::Descripcion);
  bool inverso = false;
  const QString coef = unidades::CoeficienteEquivalencia(ModGlobal::Estado().DbDllPrincipal(), Celda(g, A::Codigo),
                                                         Celda(g, A::UD), paquete, inverso);
  const Money c = util::TextoAImporte(coef);
  const Money q = ImporteCelda(g, A::Cantidad);
  Comprobante.CoeficienteEquivalencia = c.ToDouble();
  QString propuesta;
  if (c == Money()) {
    Comprobante.CoeficienteEquivalencia = 1;
    propuesta = Texto(q);
  } else if (!inverso) {
    const double v = (q * c).ToDouble();
    propuesta = QString::number(redondearEntero(v));
  } else {
    const double v = q.ToDouble() / c.ToDouble();
    propuesta = QString::number(redondearEntero(v));
  }
  const QString equiv = ServiciosLineas::Actual().Equivalencia().Equiv(articulo, paquete, propuesta);
  PoneCelda(g, A::AuxCantBL, equiv);
  PoneCelda(g, A::UDEquiv, Celda(g, A::UD));
  PoneCelda(g, A::CantEquiv, Celda(g, A::Cantidad));
}

}  // namespace voucher
