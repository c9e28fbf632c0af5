// The column widths of the three line grids, saved per user in TA_CONFIGURACION and re-applied
// whenever the grids are laid out, within caps that are fractions of each grid's width so that a
// width saved on a wide screen does not push the main columns out of sight on a narrow one. The
// article grid also keeps minimum widths for its key columns.
//
// A width list holds, for each column from 0 to the last, its width in twips as a whole number
// followed by "|" ("0|" for a hidden column).
#include <QStringList>

#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Error.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

const QString kServicios = QStringLiteral("CFG_GridServ_");
const QString kArticulos = QStringLiteral("CFG_GridArt_");
const QString kOtros = QStringLiteral("CFG_GridOtros_");

QString Usuario() { return ModGlobal::Estado().UsuarioActual; }

// The saved list of a key and the user, trimmed.
QString ListaGuardada(const QString& prefijo) {
  QString aux;
  ModGlobal::Cfg(prefijo + Usuario(), aux);
  return vb::Trim(aux);
}

vb::Currency Porcentaje(const vb::Currency& base, int porcentaje) { return base * vb::Currency(porcentaje) / vb::Currency(100); }

vb::Currency BaseMenos(const ui::FlexGrid& g, int margen, bool piso) {
  vb::Currency base(g.Width() - margen);
  if (piso && base < vb::Currency()) base = vb::Currency();
  return base;
}

int Twips(const vb::Currency& c) { return static_cast<int>(vb::CLng(vb::Variant(c))); }

// The cap and minimum of an article column for the grid's width (minimum 0: none).
struct TopeArticulo {
  vb::Currency tope;
  int minimo = 0;
};
TopeArticulo TopeColumnaArticulos(const ui::FlexGrid& g, int c) {
  const vb::Currency base = BaseMenos(g, 200, false);
  switch (c) {
    case 0: return {Porcentaje(base, 10), 870};
    case 1: return {Porcentaje(base, 60), 3000};
    case 5: return {Porcentaje(base, 5), 450};
    case 6: return {Porcentaje(base, 5), 0};
    case 8: return {Porcentaje(base, 10), 870};
    case 14: return {Porcentaje(base, 5), 0};
    case 16: return {Porcentaje(base, 10), 0};
    case 17:
      if (g.ColWidth(17) >= 1) return {Porcentaje(base, 10), 1215};
      return {base, 0};
    case 18: return {Porcentaje(base, 10), 0};
    case 21: return {Porcentaje(base, 10), 1215};
    case 36: return {Porcentaje(base, 5), 0};
    case 78: return {Porcentaje(base, 10), 0};
    default: return {Porcentaje(base, 8), 0};
  }
}

}  // namespace

// ---------------------------------------------------------------- lists

QString FrmMvVentas::ListaAnchos(const ui::FlexGrid& Grilla) {
  QString lista;
  for (int c = 0; c < Grilla.Cols(); ++c) {
    int ancho = 0;
    data::IgnoraErrores([&] { ancho = Grilla.ColWidth(c); });  // an unreadable width is written 0
    lista += (ancho <= 0 ? QStringLiteral("0") : QString::number(ancho)) + QStringLiteral("|");
  }
  return lista;
}

vb::Currency FrmMvVentas::AnchoDeLista(const QString& Lista, int n) {
  const QStringList items = Lista.split(QLatin1Char('|'));
  if (n < 0 || n >= items.size()) return {};
  const QString item = vb::Trim(items[n]);
  if (!util::EsNumero(item)) return {};
  return util::TextoAImporte(item);
}

vb::Currency FrmMvVentas::TopeColumnaServicios(const ui::FlexGrid& Grilla, int n) {
  const vb::Currency base = BaseMenos(Grilla, 400, true);
  switch (n) {
    case 0: return Porcentaje(base, 12);
    case 1: return Porcentaje(base, 50);
    case 2:
    case 3:
    case 4: return Porcentaje(base, 12);
    default: return {};
  }
}

vb::Currency FrmMvVentas::TopeColumnaOtros(const ui::FlexGrid& Grilla, int n) {
  const vb::Currency base = BaseMenos(Grilla, 400, true);
  switch (n) {
    case 0: return Porcentaje(base, 60);
    case 1:
    case 2: return Porcentaje(base, 15);
    default: return {};
  }
}

namespace {
// A list applied to a grid with the caps of `tope`; a capped visible column without a saved
// width keeps its width, or opens at its cap when `llenar`. Every column is tried on its own.
template <class Tope>
void AplicaAnchos(ui::FlexGrid& g, const QString& lista, bool llenar, Tope tope) {
  for (int c = 0; c < g.Cols(); ++c) {
    data::IgnoraErrores([&] {  // a column that refuses its width keeps the one it has
      const vb::Currency cap = tope(g, c);
      const int actual = g.ColWidth(c);
      if (cap <= vb::Currency() || actual <= 0) return;  // hidden columns stay hidden
      vb::Currency w = FrmMvVentas::AnchoDeLista(lista, c);
      if (w <= vb::Currency()) w = llenar ? cap : vb::Currency(actual);
      if (w > cap) w = cap;
      g.SetColWidth(c, Twips(w));
    });
  }
}
}  // namespace

void FrmMvVentas::AplicaAnchosServicios(const QString& Lista) {
  AplicaAnchos(*MSFlexGrid1, Lista, false, &FrmMvVentas::TopeColumnaServicios);
}

void FrmMvVentas::AplicaAnchosOtros(const QString& Lista, bool LlenarTope) {
  AplicaAnchos(*MSFlexGrid3, Lista, LlenarTope, &FrmMvVentas::TopeColumnaOtros);
}

// ---------------------------------------------------------------- save, load, resize

void FrmMvVentas::GrabaAnchoColumnas() {
  const std::pair<const QString*, ui::FlexGrid*> grillas[] = {
      {&kServicios, MSFlexGrid1}, {&kArticulos, MSFlexGrid2}, {&kOtros, MSFlexGrid3}};
  for (const auto& [prefijo, grilla] : grillas) {
    // A grid that cannot be saved does not stop the next one (the store logs its own failure).
    data::IgnoraErrores([&] {
      ModGlobal::GrabaCfg(*prefijo + Usuario(), vb::Variant(QString()), ListaAnchos(*grilla), false,
                          QStringLiteral("DATOS"), true);
    });
  }
}

void FrmMvVentas::CargaAnchoColumnas() {
  // The first failure ends the routine silently (a list item without its "|" among them).
  data::IgnoraErrores([&] {
    AplicaAnchosServicios(ListaGuardada(kServicios));

    ui::FlexGrid& g = *MSFlexGrid2;
    QString lista = ListaGuardada(kArticulos);
    for (int i = 0; !lista.isEmpty(); ++i) {
      const int barra = lista.indexOf(QLatin1Char('|'));
      if (barra < 0) throw vb::VbError(13, QStringLiteral("Type mismatch"));
      vb::Currency w = util::TextoAImporte(lista.left(barra));
      if (i < g.Cols()) {
        const TopeArticulo t = TopeColumnaArticulos(g, i);
        if (w > t.tope) w = t.tope;
        if (g.ColWidth(i) > 0 && w > vb::Currency()) g.SetColWidth(i, Twips(w));
        if (t.minimo > 0 && g.ColWidth(i) < t.minimo) g.SetColWidth(i, t.minimo);
      }
      lista = lista.mid(barra + 1);
    }

    if (!Inicio.HabilitaGrillaTPV || Comprobante.EsModoTrabajoTPV) {
      g.SetGridColor(0xFFFFFF);
      g.SetGridColorFixed(0xFFFFFF);
    }
    AplicaAnchosOtros(ListaGuardada(kOtros), true);
    if (g.Cols() > 14) {
      g.SetColWidth(14, !g.TextMatrix(0, 14).isEmpty() && !Comprobante.DescuentoPorArticulos ? 0 : 600);
    }
    for (ui::FlexGrid* grilla : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) {
      grilla->SetRedraw(false);
      grilla->SetRedraw(true);
    }
  });
}

void FrmMvVentas::ReaplicaAnchoColumnas() {
  data::IgnoraErrores([&] { AplicaAnchosServicios(QString()); });  // errors are ignored: the widths stay
  data::IgnoraErrores([&] { AplicaAnchosOtros(QString(), false); });
}

void FrmMvVentas::mnuGrabarAnchocol_Click() {
  GrabaAnchoColumnas();
  ui::Operador::Actual().MensajeTemporal(QStringLiteral("configuracion grabada"), QStringLiteral("ATENCION"), 0, 2);
}

}  // namespace voucher
