#include "voucher/form/AnchosColumnas.h"

#include <QStringList>
#include <utility>

#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/ComprobanteEnCurso.h"

namespace voucher::AnchosColumnas {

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

vb::Currency TopeColumnaServicios(const ui::FlexGrid& Grilla, int n) {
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

vb::Currency TopeColumnaOtros(const ui::FlexGrid& Grilla, int n) {
  const vb::Currency base = BaseMenos(Grilla, 400, true);
  switch (n) {
    case 0: return Porcentaje(base, 60);
    case 1:
    case 2: return Porcentaje(base, 15);
    default: return {};
  }
}

// A list applied to a grid with the caps of `tope`; a capped visible column without a saved
// width keeps its width, or opens at its cap when `llenar`. Every column is tried on its own.
template <class Tope>
void AplicaAnchos(ui::FlexGrid& g, const QString& lista, bool llenar, Tope tope) {
  for (int c = 0; c < g.Cols(); ++c) {
    data::IgnoraErrores([&] {  // a column that refuses its width keeps the one it has
      const vb::Currency cap = tope(g, c);
      const int actual = g.ColWidth(c);
      if (cap <= vb::Currency() || actual <= 0) return;  // hidden columns stay hidden
      vb::Currency w = AnchoDeLista(lista, c);
      if (w <= vb::Currency()) w = llenar ? cap : vb::Currency(actual);
      if (w > cap) w = cap;
      g.SetColWidth(c, Twips(w));
    });
  }
}

void AplicaAnchosServicios(ComprobanteEnCurso& Cpte, const QString& Lista) {
  AplicaAnchos(Cpte.Tareas, Lista, false, &TopeColumnaServicios);
}

void AplicaAnchosOtros(ComprobanteEnCurso& Cpte, const QString& Lista, bool LlenarTope) {
  AplicaAnchos(Cpte.OtrosConceptos, Lista, LlenarTope, &TopeColumnaOtros);
}

}  // namespace

// ---------------------------------------------------------------- lists

QString ListaAnchos(const ui::FlexGrid& Grilla) {
  QString lista;
  for (int c = 0; c < Grilla.Cols(); ++c) {
    int ancho = 0;
    data::IgnoraErrores([&] { ancho = Grilla.ColWidth(c); });  // an unreadable width is written 0
    lista += (ancho <= 0 ? QStringLiteral("0") : QString::number(ancho)) + QStringLiteral("|");
  }
  return lista;
}

vb::Currency AnchoDeLista(const QString& Lista, int n) {
  const QStringList items = Lista.split(QLatin1Char('|'));
  if (n < 0 || n >= items.size()) return {};
  const QString item = vb::Trim(items[n]);
  if (!util::EsNumero(item)) return {};
  return util::TextoAImporte(item);
}

// ---------------------------------------------------------------- save, load, resize

void GrabaAnchoColumnas(const ComprobanteEnCurso& Cpte) {
  const std::pair<const QString*, const ui::FlexGrid*> grillas[] = {
      {&kServicios, &Cpte.Tareas}, {&kArticulos, &Cpte.Articulos}, {&kOtros, &Cpte.OtrosConceptos}};
  for (const auto& [prefijo, grilla] : grillas) {
    // A grid that cannot be saved does not stop the next one (the store logs its own failure).
    data::IgnoraErrores([&] {
      ModGlobal::GrabaCfg(*prefijo + Usuario(), vb::Variant(QString()), ListaAnchos(*grilla), false,
                          QStringLiteral("DATOS"), true);
    });
  }
}

void CargaAnchoColumnas(ComprobanteEnCurso& Cpte) {
  // The first failure ends the routine silently (a list item without its "|" among them).
  data::IgnoraErrores([&] {
    AplicaAnchosServicios(Cpte, ListaGuardada(kServicios));

    ui::FlexGrid& g = Cpte.Articulos;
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

    if (!Cpte.Inicio.HabilitaGrillaTPV || Cpte.Comprobante.EsModoTrabajoTPV) {
      g.SetGridColor(0xFFFFFF);
      g.SetGridColorFixed(0xFFFFFF);
    }
    AplicaAnchosOtros(Cpte, ListaGuardada(kOtros), true);
    if (g.Cols() > 14) {
      g.SetColWidth(14, !g.TextMatrix(0, 14).isEmpty() && !Cpte.Comprobante.DescuentoPorArticulos ? 0 : 600);
    }
    for (ui::FlexGrid* grilla : {&Cpte.Tareas, &Cpte.Articulos, &Cpte.OtrosConceptos}) {
      grilla->SetRedraw(false);
      grilla->SetRedraw(true);
    }
  });
}

void ReaplicaAnchoColumnas(ComprobanteEnCurso& Cpte) {
  data::IgnoraErrores([&] { AplicaAnchosServicios(Cpte, QString()); });  // errors are ignored: the widths stay
  data::IgnoraErrores([&] { AplicaAnchosOtros(Cpte, QString(), false); });
}

}  // namespace voucher::AnchosColumnas
