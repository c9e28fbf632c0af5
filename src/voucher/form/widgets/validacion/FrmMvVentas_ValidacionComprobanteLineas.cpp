// FrmMvVentas: the line pass of the whole-voucher check: the empty detail, the stock marking,
// the three-VAT-rate limit, every article row's unit, quantity and discount through the field
// validator, the lot origins as other-concept rows, the markup check, the other concepts'
// amounts, the voucher total and the line limit of the voucher book. The lot origins and the
// markup check of a row are voucher/load's (ChequeosComprobante, ChequeosComprobante.cpp).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "common/format/ListasGrillas.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ListasSerieLote.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/validacion/ValidacionComprobante.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/form/widgets/lineas/FrmMvVentas_CalculoLineaInterno.h"
#include "voucher/load/ChequeosComprobante.h"
#include "voucher/save/DetalleGrabado.h"

namespace voucher {

using namespace calculo;
namespace O = ColConceptos;

namespace {

using EstadoValidacionComprobante = FrmMvVentas::EstadoValidacionComprobante;

bool Tildada(const QCheckBox* c) { return c && c->checkState() != Qt::Unchecked; }

}  // namespace

bool ValidacionComprobante::ValidaLineasComprobante() {
  ui::Operador& op = ui::Operador::Actual();
  ui::FlexGrid& g = *w.MSFlexGrid2;
  ui::FlexGrid& oc = *w.MSFlexGrid3;
  const QString base = w.FNTC();
  // L1. No line that the save would write (an article row of quantity 0 is left out): the
  // operator confirms; Enter answers no, so that an empty voucher takes no number by mistake.
  if (!HayDetalleAGrabar(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3)) {
    if (op.MsgBox(QStringLiteral("Atencion!!!, no se han informado datos en el detalle del Comprobante, Es esto Correcto?"),
                  ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2, QStringLiteral("Aviso al Operador!!!")) != ui::vbYes) {
      w.Comprobante.ErrorValidacion = true;
      return true;
    }
  }
  // L2. Rows above the available stock painted red.
  if (w.Inicio.NoFacturaSinStock) {
    const bool pinta = vb::IgualAAlguno(base, {"FP", "FC", "ND", "TK", "TKFC"});
    for (int r = 1; r < g.Rows(); ++r) {
      g.SetRow(r);
      if (!pinta) continue;
      if (util::TextoAImporte(g.TextMatrix(r, A::AuxStockDisponible)) < util::TextoAImporte(g.TextMatrix(r, A::Cantidad))) {
        // Every cell of the row at once, through the row's selection: moving the current cell
        // column by column would run the window's cell events on each of them.
        const int relleno = g.FillStyle();
        g.SetCol(0);
        g.SetColSel(g.Cols() - 1);
        g.SetFillStyle(ui::flexFillRepeat);
        g.SetCellBackColor(255);
        g.SetFillStyle(relleno);
        g.SetColSel(g.Col());
      }
    }
  }
  // L3. At most three VAT rates.
  QString alicuotas;
  if (!ModGlobal::ValidaMaximoAlicuotas(g, alicuotas)) {
    op.MsgBox(QStringLiteral("El comprobante no puede tener mas de 3 alicuotas. Corrijalo para continuar."),
              ui::vbInformation, QStringLiteral("Aviso"));
    w.Comprobante.ErrorValidacion = true;
    return false;
  }
  // L4.
  w.Comprobante.RecalculandoLineas = true;
  w.Entrega.QuedanPendientesEnOrigen = false;
  if (w.Comprobante.EsModoTrabajoTPV) return true;
  // L5. Every article row validated again. The cells are checked without writing the cell
  // editor: each check reads the cell's text and its column's field and table as the editor
  // would hold them (the columns' properties taken once), and the editor ends as the last check
  // or cell entered would have left it.
  PropiedadesEditor propiedades(w.txtEdit2->objectName());
  std::vector<std::pair<int, EstadoValidacionComprobante::CeldaSinEditor>> columnas;
  std::vector<int> largos;
  // Whatever ends the pass, the editor is read and written as usual afterwards.
  struct FinRecorrido {
    EstadoValidacionComprobante& e;
    ~FinRecorrido() {
      e.Celda = nullptr;
      e.RecorridoSinEditor = false;
    }
  } finRecorrido{w.Validacion};
  w.Validacion.EditorPendiente = {};
  auto valida = [&](int columna, const QString& texto) {
    std::size_t k = 0;
    while (k < columnas.size() && columnas[k].first != columna) ++k;
    if (k == columnas.size()) {
      w.gCmnCpte().TextPropiedades(propiedades, columna);
      EstadoValidacionComprobante::CeldaSinEditor c;
      c.Columna = columna;
      c.DataField = propiedades.DataField();
      c.Tag = propiedades.Tag();
      columnas.emplace_back(columna, std::move(c));
      largos.push_back(propiedades.MaxLength());
    }
    EstadoValidacionComprobante::CeldaSinEditor& celda = columnas[k].second;
    // The editor keeps at most its length's characters of what it is given.
    celda.Texto = largos[k] > 0 ? texto.left(largos[k]) : texto;
    celda.Largo = largos[k];
    celda.Escrita = false;
    w.Validacion.Celda = &celda;
    w.Validacion.EditorPendiente = {columna, celda.Texto, false};
    w.CampoValida(w.txtEdit2);
    w.Validacion.Celda = nullptr;
    w.Validacion.RecorridoSinEditor = true;
    return !w.Comprobante.ErrorValidacion;
  };
  bool rechazado = false;
  w.Validacion.RecorridoSinEditor = true;
  for (int i = 1; i < g.Rows() && !rechazado; ++i) {
    if (w.lblDetalle) w.lblDetalle->setText(QStringLiteral("Espere por favor... ") + QString::number(i));
    g.SetRow(i);
    g.SetCol(A::Cantidad);
    // The quantity against what its source line still owed, as numbers: the quantity typed reads
    // "3,00" where the load wrote the rest as "3".
    const QString cantidad = g.TextMatrix(i, A::Cantidad), resto = g.TextMatrix(i, A::AuxRestoPorAplicar);
    const bool iguales = vb::Trim(cantidad).isEmpty() || vb::Trim(resto).isEmpty()
                             ? cantidad.compare(resto, Qt::CaseInsensitive) == 0
                             : util::TextoAImporte(cantidad) == util::TextoAImporte(resto);
    if (!iguales) {
      w.Entrega.QuedanPendientesEnOrigen = true;
    }
    if (g.TextMatrix(i, A::Codigo).trimmed().isEmpty()) continue;
    if (util::TextoAImporte(g.TextMatrix(i, A::Cantidad)) == Money()) continue;
    if (!valida(A::UD, vb::Trim(g.TextMatrix(i, A::UD)))) {
      rechazado = true;
      break;
    }
    // A refused quantity stands for the whole row: its later steps still run, and the pass ends
    // after it.
    bool filaRechazada = !valida(A::Cantidad, Texto(util::TextoAImporte(g.TextMatrix(i, A::Cantidad))));
    g.SetRow(i);
    if (w.Validacion.ImprimeOrigenLote) AgregaOrigenLote();
    if (ControlMarkUpLinea(filaRechazada)) {
      w.Comprobante.ErrorValidacion = true;
      rechazado = true;
      break;
    }
    const Money descuento = util::TextoAImporte(g.TextMatrix(i, A::PorcDto));
    if (descuento > Money() && !valida(A::PorcDto, Texto(descuento))) filaRechazada = true;
    if (filaRechazada) {
      w.Comprobante.ErrorValidacion = true;
      rechazado = true;
    }
  }
  if (rechazado) w.Comprobante.ErrorValidacion = true;
  w.Validacion.RecorridoSinEditor = false;
  RamasValidacion(w).EscribeEditorPendiente();
  w.txtEdit2->hide();
  // L6. The other concepts' amounts with VAT.
  const QString letraLineas = w.LetraLineas(w.Validacion.CondicionIvaCliente);
  for (int i = 1; i < oc.Rows(); ++i) {
    if (w.lblDetalle) w.lblDetalle->setText(QStringLiteral("Espere por favor... ") + QString::number(i));
    const Money sinIva = util::TextoAImporte(oc.TextMatrix(i, O::ImporteSinIVA));
    const Money conIva = util::TextoAImporte(oc.TextMatrix(i, O::Importe));
    if (Tildada(w.ChkOtrosExentos)) {
      if (sinIva > Money()) {
        oc.SetTextMatrix(i, O::Importe, oc.TextMatrix(i, O::ImporteSinIVA));
      } else if (sinIva == conIva) {
        oc.SetTextMatrix(i, O::Importe,
                         Texto(w.Totales().ImporteConIvaSegunLetra(sinIva, letraLineas, false,
                                                                 w.ChkOtrosExentos->checkState() == Qt::Checked, 0)));
      }
    } else if (sinIva == conIva) {
      if (oc.TextMatrix(i, O::AuxEsExento) == QLatin1String("-1")) {
        oc.SetTextMatrix(i, O::Importe, oc.TextMatrix(i, O::ImporteSinIVA));
      } else if (vb::Trim(w.TextoCampo(QStringLiteral("LETRA"))).compare(QLatin1String("C"), Qt::CaseInsensitive) != 0) {
        oc.SetTextMatrix(i, O::Importe,
                         Redondeado(Texto(clsTotales::ImporteConIva(sinIva, w.Inicio.AlicIvaGeneral))));
      }
    }
  }
  // L7. The voucher total.
  w.Calculo().RefrescaTotalComprobante();
  // L8. The lines the voucher book allows.
  if (!w.Comprobante.ErrorValidacion &&
      !w.CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) {
    std::int16_t lineas = 0, usadas = 0;
    if (!w.gCmnCpte().ValidaCantidadLineasCpte(base, vb::Trim(w.TextoCampo(QStringLiteral("LETRA"))), w.MSFlexGrid1,
                                             w.MSFlexGrid2, w.MSFlexGrid3, lineas, usadas, 0, false)) {
      w.Comprobante.ErrorValidacion = true;
      op.MsgBox(QStringLiteral("La Cantidad de Lineas del Comprobante (") + vb::Str(vb::Variant(static_cast<int>(usadas))) +
                    QStringLiteral(") Supera a las autorizadas desde la Asignacion de Comprobantes(") + vb::Str(vb::Variant(static_cast<int>(lineas))) +
                    QStringLiteral(")"),
                ui::vbCritical, QStringLiteral("Aviso al Operador"));
    }
  }
  return true;
}

void ValidacionComprobante::AgregaOrigenLote() {
  w.ChequeosDeComprobante().AgregaOrigenLote(w.MSFlexGrid2->Row(), w.gCmnCpte());
}

bool ValidacionComprobante::ControlMarkUpLinea(bool FilaRechazada) {
  const ChequeosComprobante::MarkUpLinea r =
      w.ChequeosDeComprobante().ControlMarkUpLinea(w.MSFlexGrid2->Row(), w.FNTC(), FilaRechazada);
  if (r.calculado) w.Validacion.MarkUpReal = r.real;
  if (r.filaRechazada) w.Validacion.FilaRechazada = r.filaRechazada;
  return r.terminaPasada;
}

}  // namespace voucher
