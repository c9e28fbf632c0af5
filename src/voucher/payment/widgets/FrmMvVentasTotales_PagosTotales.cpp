// The payment totals, the default payment, the change and the row removal of the payment grid.
#include <QLabel>
#include <QLineEdit>
#include <utility>

#include "common/sql/Registros.h"
#include "data/Pasos.h"
#include "platform/ado/Ado.h"
#include "platform/ui/Colores.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ast.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_PagosComun.h"

namespace voucher {

using namespace pagos;

namespace {

// Steps of these routines are best effort: a failing one is skipped and the next runs.
void Paso(const std::function<void()>& paso) { data::IgnoraErrores(paso); }

// The style is set whole on each call, so the red of a change due does not stay when a shortfall
// follows.
void Caption(QLabel* l, const QString& texto, bool rojo) {
  if (!l) return;
  l->setText(texto);
  l->setAutoFillBackground(true);
  l->setStyleSheet(rojo ? QStringLiteral("QLabel { background-color: rgb(255,0,0); color: white; }")
                        : QStringLiteral("QLabel { background-color: black; color: white; }"));
}

}  // namespace

// Adds up the payment rows again and rewrites the total boxes from them, so callers run it before
// reading those boxes. lerror is only ever set to true, so it must come in as false. A row that
// fails is skipped without stopping the others.
void FrmMvVentasTotales::ObtieneTotales(bool& lerror) {
  ui::FlexGrid& g = *MSFlexGrid2;
  Money cobrado;
  Money creditos;
  Money recargo;
  for (int i = 1; i < g.Rows(); ++i) {
    Paso([&] {
      cobrado += Importe(g.TextMatrix(i, MP::Importe));
      // The surcharge comes from the mark in the observation, not from the surcharge box, which is
      // rewritten below.
      recargo += RecargoDeMarca(g.TextMatrix(i, MP::Observaciones));
      g.SetTextMatrix(i, MP::Importe, Formateado(Importe(g.TextMatrix(i, MP::Importe))));
    });
  }
  // A discount counts as collected: rows of 900 and a discount of 100 settle a voucher of 1000.
  Paso([&] { cobrado += Importe(TxtTot_Descuentos->text()); });
  Paso([&] {
    TxtTot_Cobrado->setText(Formateado(cobrado));
    TxtTot_Creditos->setText(Formateado(creditos));
    TxtImporteRecargo->setText(Formateado(recargo));
  });
  Paso([&] {
    // What is paid beyond the voucher and its surcharge is an advance: 1500 collected against 1200
    // plus 100 leaves 200. A shortfall gives zero, not a negative advance.
    Money anticipo = (cobrado + creditos) - (Importe(TxtTot_Debitos->text()) + recargo);
    if (anticipo < Money()) anticipo = Money();
    TxtAnticipo->setText(Formateado(anticipo));
  });
  Paso([&] { Tot_Retenciones(); });
  Paso([&] {
    QLineEdit* total = Campo(QStringLiteral("TOTAL"));
    const Money t = total ? Importe(total->text()) : Money();
    LBLTOTAL->setText(QStringLiteral("Total :   ") + Mostrado(t + recargo));
  });
  // A payment row taken back whole (a negative row as large as the voucher) is a duplicate, unless
  // it is the change the payments need: the rows then pay the voucher exactly, and none of them
  // is the whole voucher entered twice. A 121 sale paid with a note of 242 gives 121 back.
  const Money comprobantes = Importe(TxtTot_Debitos->text());
  // Rows of 121, 121 and -121 also add up to a 121 voucher, but two of them are the whole voucher,
  // so they are still refused. Rows of 121 and -121 collect nothing, so they do not pay it exactly
  // and are refused as well.
  const bool pagaJusto = comprobantes + recargo == cobrado;
  int enterosPositivos = 0;
  for (int i = 1; i < g.Rows(); ++i) {
    if (Importe(g.TextMatrix(i, MP::Importe)) == comprobantes) ++enterosPositivos;
  }
  const bool esVuelto = pagaJusto && enterosPositivos < 2;
  for (int i = 1; i < g.Rows(); ++i) {
    const Money imp = Importe(g.TextMatrix(i, MP::Importe));
    // The total boxes are already rewritten at this point: the error tells the caller to stop but
    // undoes nothing.
    if (imp < Money() && -imp == comprobantes && !esVuelto) {
      Mensaje(QStringLiteral("Medios de pago incorrectos, verifique duplicados."), ui::vbCritical, QStringLiteral("Aviso"));
      lerror = true;
      return;
    }
  }
}

// Returns the balance with its sign: positive is still missing, negative is change to give. With
// 1000 due and a surcharge of 50, collecting 900 returns 150 and shows a shortfall, while
// collecting 1100 returns -50 and shows a change of 50 in red. The duplicate check may show its
// message here, but its result is not used.
FrmMvVentasTotales::Money FrmMvVentasTotales::MuestraFaltante() {
  bool sinUso = false;
  ObtieneTotales(sinUso);
  const Money saldo =
      (Importe(TxtTot_Debitos->text()) + Importe(TxtImporteRecargo->text())) - Importe(TxtTot_Cobrado->text());
  if (saldo > Money()) {
    Caption(lblVuelto, QStringLiteral("Faltante: ") + Mostrado(saldo), false);
  } else if (saldo == Money()) {
    Caption(lblVuelto, QStringLiteral("Su vuelto: 0"), false);
  } else {
    Caption(lblVuelto, QStringLiteral("Su vuelto: ") + Mostrado(-saldo), true);
  }
  return saldo;
}

// The amount box takes the signed balance, so change to give appears there as a negative amount.
void FrmMvVentasTotales::MuestraVuelto() { TxtAux2->setText(Formateado(MuestraFaltante())); }

// Proposes the cash medium for what is left to pay, or enters the change as a negative row. A
// positive balance only fills the entry boxes, while a negative one is written into the grid. With
// 1000 due and a single row of 1500, a row of -500 is added.
void FrmMvVentasTotales::MediosPagoDefault() {
  if (Aceptando) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  Money saldo;
  Paso([&] {
    bool sinUso = false;
    ObtieneTotales(sinUso);
  });
  Paso([&] {
    saldo = (Importe(TxtTot_Debitos->text()) + Importe(TxtImporteRecargo->text())) - Importe(TxtTot_Cobrado->text());
  });
  Paso([&] {
    // While YaPaso is false, this total replaces the balance just computed. It also goes into the
    // debits box, so the ObtieneTotales calls below work with it.
    if (pTotalCobrarComanda > Money() && !YaPaso) {
      saldo = pTotalCobrarComanda;
      TxtTot_Debitos->setText(Formateado(saldo));
    }
  });
  const QString codigo = MedioPagoContado;
  bool fin = false;
  // The fill step on the current row.
  const auto llena = [&] {
    Paso([&] {
      // Two rows are the heading and one payment row, so the boxes are filled only while the grid
      // has a single line.
      if (g.Rows() != 2) return;
      TxtAux1->setText(codigo);
      ado::Recordset rs;
      if (ModGlobal::BuscaRegistro(QStringLiteral("ma_cuentas"), codigo.trimmed(), QStringLiteral("CodigoOpcional"), &rs)) {
        LblDescAux->setText(TextoDe(rs, QStringLiteral("Descripcion")));
        TxtAux2->setText(Formateado(saldo));
      }
    });
    // Nothing is written to the row for a positive balance. The colouring is a step of its own
    // because it throws on an empty amount, and the totals must still run after that.
    if (saldo >= Money()) {
      Paso([&] { PintarImportes(); });
      Paso([&] {
        bool sinUso = false;
        ObtieneTotales(sinUso);
      });
      return;
    }
    Paso([&] {
      const int fila = g.Row();
      g.SetTextMatrix(fila, MP::Cpte, codigo);
      ado::Recordset rs;
      if (!ModGlobal::BuscaRegistro(QStringLiteral("ma_cuentas"), codigo.trimmed(), QStringLiteral("CodigoOpcional"), &rs)) {
        return;
      }
      g.SetTextMatrix(fila, MP::Descripcion, TextoDe(rs, QStringLiteral("Descripcion")));
      // For an account of this type the bank code is filled in as well, derived from the account's
      // own code.
      if (vb::IgualSinEspacios(TextoDe(rs, QStringLiteral("TipoVista")), QStringLiteral("BC"))) {
        g.SetTextMatrix(fila, MP::CodBco, ast::BancoDeCuenta(vb::Variant(TextoDe(rs, QStringLiteral("Codigo")))));
      }
      g.SetTextMatrix(fila, MP::Importe, TextoPlano(saldo));
      data::IgnoraErrores([&] { PintarImportes(); });  // a cell that does not convert stops the colouring only
      // PintarImportes moves the current cell down the grid, so the row is put back.
      g.SetRow(fila);
      // If the change row trips the duplicate check, ErrorValidacion reports it to the caller and
      // fin leaves the label as it was. The row itself stays in the grid.
      bool lerror = false;
      ObtieneTotales(lerror);
      if (lerror) {
        ErrorValidacion = true;
        fin = true;
        return;
      }
      g.SetCol(0);
    });
  };
  Paso([&] {
    // An empty current row is used first, then an empty row right after it. If that next row is
    // taken, nothing is added. On the last row a new one is appended only for change, never for a
    // shortfall.
    if (saldo == Money() || pEsProveedores || codigo.trimmed().isEmpty()) return;
    const int fila = g.Row();
    if (g.TextMatrix(fila, MP::Cpte).trimmed().isEmpty()) {
      llena();
    } else if (fila + 1 < g.Rows()) {
      if (g.TextMatrix(fila + 1, MP::Cpte).trimmed().isEmpty()) {
        g.SetRow(fila + 1);
        llena();
      }
    } else if (saldo < Money()) {
      g.SetRows(g.Rows() + 1);
      g.SetRow(g.Rows() - 1);
      llena();
    }
  });
  if (fin) return;
  // saldo still holds the balance from before the change row, so the label keeps telling how much
  // to hand back although the rows now match the voucher.
  if (saldo > Money()) {
    Caption(lblVuelto, QStringLiteral("Faltante: ") + Mostrado(saldo), false);
  } else {
    Caption(lblVuelto, QStringLiteral("Su vuelto: ") + Formateado(saldo < Money() ? -saldo : saldo), true);
  }
}

// Loads the payments proposed for this voucher into a grid that has none yet.
void FrmMvVentasTotales::CargaPagosPropuestos() {
  if (PagosACargar.empty()) return;
  // The list is taken and emptied before the grid is checked, so a proposal is used at most once:
  // if the grid already holds a payment, it is dropped and not tried again later.
  const PagosPropuestos pagos = std::move(PagosACargar);
  PagosACargar.clear();
  ui::FlexGrid& g = *MSFlexGrid2;
  for (int i = 1; i < g.Rows(); ++i) {
    if (!g.TextMatrix(i, MP::Cpte).trimmed().isEmpty()) return;  // the grid holds a payment already
  }
  // One row more for the heading and one for the next entry: three payments give five rows, with
  // payments in 1 to 3 and row 4 blank.
  g.SetRows(static_cast<int>(pagos.size()) + 2);
  for (int i = 0; i < static_cast<int>(pagos.size()); ++i) {
    const PagoPropuesto& p = pagos[static_cast<size_t>(i)];
    const int fila = i + 1;
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(fila, c, QString());
    const std::pair<int, const QString*> celdas[] = {
        {MP::Cpte, &p.codigo},           {MP::Descripcion, &p.descripcion},   {MP::CodBco, &p.banco},
        {MP::Banco, &p.nombreBanco},     {MP::Serie, &p.serie},               {MP::Numero, &p.numero},
        {MP::Vencimiento, &p.vencimiento}, {MP::Clearing, &p.clearing},       {MP::SocioNro, &p.socio},
        {MP::CuponNro, &p.cupon},        {MP::Cuotas, &p.cuotas},             {MP::Autorizacion, &p.autorizacion},
        {MP::Observaciones, &p.observaciones}, {MP::AuxMedioDePago, &p.medio}, {MP::Moneda, &p.moneda},
        {MP::Cotizacion, &p.cotizacion}};
    for (const auto& [columna, texto] : celdas) g.SetTextMatrix(fila, columna, *texto);
    g.SetTextMatrix(fila, MP::Importe, TextoPlano(p.importe));
  }
  // This row may have existed before with text in it, and it has to be blank for the next entry.
  for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(g.Rows() - 1, c, QString());
  g.MoverA(g.Rows() - 1, 0);
  // The colouring reaches the blank last row and throws there, after the payments above it are
  // done, and Paso absorbs that.
  Paso([&] { PintarImportes(); });
  Paso([&] {
    bool sinUso = false;
    ObtieneTotales(sinUso);
  });
}

// Colours amounts down to the first cell that is not a number, then throws, so callers wrap it in
// a step of their own. It leaves the current cell on the last row it coloured.
void FrmMvVentasTotales::PintarImportes() {
  ui::FlexGrid& g = *MSFlexGrid2;
  for (int i = 1; i < g.Rows(); ++i) {
    const QString texto = g.TextMatrix(i, MP::Importe).trimmed();
    // The run time's own conversion: an empty or non-numeric cell stops the colouring here.
    if (!util::EsNumero(texto)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
    const Money imp = Importe(texto);
    // The cell colours apply to the current cell, so the grid has to move there first.
    g.MoverA(i, MP::Importe);
    if (imp < Money()) {
      g.SetCellBackColor(ui::RGB(255, 0, 0));
      g.SetCellForeColor(ui::RGB(255, 255, 255));
    } else {
      g.SetCellBackColor(ui::RGB(255, 255, 255));
      g.SetCellForeColor(ui::RGB(0, 0, 0));
    }
  }
}

// Looks for another row with the same bank and cheque, ignoring case. Cheque must bring series and
// number joined, as the row's cells are: "011" with "A123" matches a row of "011", "A" and "123".
// The current row is skipped so that the one being edited does not match itself, and Enfila
// changes only when a match is found.
bool FrmMvVentasTotales::PagoCpteMPDuplicado(const QString& Banco, const QString& Cheque, std::int16_t& Enfila) {
  const ui::FlexGrid& g = *MSFlexGrid2;
  const QString clave = Banco.trimmed() + Cheque.trimmed();
  for (int i = 1; i < g.Rows(); ++i) {
    const QString fila = g.TextMatrix(i, MP::CodBco).trimmed() + g.TextMatrix(i, MP::Serie).trimmed() +
                         g.TextMatrix(i, MP::Numero).trimmed();
    if (fila.compare(clave, Qt::CaseInsensitive) == 0 && i != g.Row()) {
      Enfila = static_cast<std::int16_t>(i);
      return true;
    }
  }
  return false;
}

// Removes a payment row, but blanks it when it is the only one, so the grid keeps a row to type in
// below the heading. The totals are then taken again.
void FrmMvVentasTotales::PagoCpteMPVaciaLinea(std::int16_t Enfila) {
  ui::FlexGrid& g = *MSFlexGrid2;
  if (g.Rows() > 2) {
    g.RemoveItem(Enfila);
  } else {
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(Enfila, c, QString());
  }
  bool sinUso = false;
  ObtieneTotales(sinUso);
}

}  // namespace voucher
