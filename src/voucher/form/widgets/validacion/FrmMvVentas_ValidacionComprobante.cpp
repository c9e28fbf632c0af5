// FrmMvVentas: the check of the whole voucher that the save command runs before the save
// (DatosValidos): the account really validated, the applied voucher, the letter against the
// customer's VAT condition, the CBU of SME credit vouchers, the points of sale kept for
// electronic vouchers, every header box through the field validator, the line pass
// (_ValidacionComprobanteLineas.cpp), the number and letter, the merge of tiered rows and the
// negative total.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <exception>
#include <optional>

#include "data/DB_Dll.h"
#include "lookup/maestros/Articulos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ado/Connection.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/engine/Stock.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/validacion/ValidacionComprobante.h"
#include "voucher/load/ChequeosArticulo.h"
#include "voucher/load/ChequeosComprobante.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

using vb::Igual;

}  // namespace

bool ValidacionComprobante::ValidaParaGrabar() {
  w.Comprobante.RecalculandoLineas = true;
  const bool valido = DatosValidos();
  w.Comprobante.RecalculandoLineas = false;
  return valido;
}

bool ValidacionComprobante::DatosValidos() {
  ui::Operador& op = ui::Operador::Actual();
  // The check reads the same reference rows on every line (the user, the book's line limit, the
  // unit...) and each article's rows from several of its steps: each text is read once, and the
  // articles' rows all together ahead of the walk. The pending action row that each line's
  // check refreshes is written once, when the check ends, so that no write ends the memo
  // midway, with the server time the check read (the clock is asked once). (A memo already on
  // belongs to its caller, and stays so.)
  data::DB_Dll& db = maestros::Principal();
  std::optional<ado::ReadMemoScope> lecturas;
  if (!db.gCnn.ReadMemo()) lecturas.emplace(db.gCnn);
  const ModGlobal::RetieneFechaServidor reloj;
  const ModGlobal::RetieneAccionesCpte acciones;
  // The header's reads (the customer, the voucher type, the book, the seller, the list...) are
  // the same texts from one save of the window to the next: those of the last check are read
  // ahead together (their rows afresh), and this check's are kept for the next.
  const ado::LearntReads cabecera(db.gCnn, w.Validacion.LecturasAnteriores);
  // The size variants of the voucher's articles, in one read, read ahead with the others: an
  // article without any reads none of its own. A hint only, read on an open connection and
  // silently: without an answer each line reads its own variants, and meets what failed there.
  struct SinVariantes {
    std::optional<QSet<QString>>& con;
    ~SinVariantes() { con.reset(); }
  } variantes{w.Validacion.ConVariantesTalle};
  QStringList codigosVariantes;
  if (db.gCnn.State() == ado::adStateOpen) {
    for (int fila = 1; fila < w.MSFlexGrid2->Rows(); ++fila)
      codigosVariantes << w.MSFlexGrid2->TextMatrix(fila, ColArticulos::Codigo);
  }
  std::vector<ado::Connection::KeyedReads> porClave;
  QStringList adelantadas = LecturasDeLaValidacion(porClave);
  const QString variantesTexto = ChequeosArticulo::ConsultaVariantesTalles(codigosVariantes);
  if (!variantesTexto.isEmpty()) adelantadas.prepend(variantesTexto);
  db.LeeAdelantado(adelantadas, std::move(porClave));
  if (!variantesTexto.isEmpty()) {
    const data::SinMensajesDb silencio(db);
    try {
      variantes.con = ChequeosArticulo::LeeVariantesTalle(codigosVariantes);
    } catch (const std::exception&) {
      // No answer: each line reads its own variants and meets there what failed.
      variantes.con.reset();
    }
  }
  // The account box takes the keys once the save lets the window go (it is locked now).
  auto cuentaConFoco = [&] { w.Validacion.CampoRechazado = 0; };
  bool resultado = false;
  w.Validacion.FilaRechazada = 0;
  w.Validacion.CampoRechazado = -1;
  try {
    // 1. The account in the box is the one the field validator last saw.
    if (vb::Trim(w.Comprobante.CuentaValidada) != vb::Trim(w.TXTFIELDS[0] ? w.TXTFIELDS[0]->text() : QString())) {
      op.MsgBox(QStringLiteral("VALIDE LA CUENTA ANTES DE GRABAR"), ui::vbInformation, QStringLiteral("Atencion"));
      cuentaConFoco();
      w.Comprobante.ErrorValidacion = true;
      return false;
    }
    // 2. The applied voucher belongs to the account.
    if (!w.LecturasDeCabecera().AplicacionValida()) return false;
    // 3 to 5. The letter against the customer's VAT condition, the CBU of SME credit vouchers,
    // the points of sale kept for electronic vouchers (voucher/load: ChequeosComprobante.cpp).
    const QString base = w.FNTC();
    switch (w.ChequeosDeComprobante()
                .ChequeaLetraYPuntoDeVenta(base, w.TXTFIELDS[16] ? w.TXTFIELDS[16]->text() : QString())) {
      case ChequeosComprobante::FinCabecera::Cuenta:
        cuentaConFoco();
        return false;
      case ChequeosComprobante::FinCabecera::Rechazado:
        return false;
      case ChequeosComprobante::FinCabecera::Valido:
        break;
    }
    // 6. Preparation.
    w.Validacion.CondicionIvaCliente = vb::Trim(w.TextoCampo(QStringLiteral("CONDICIONIVA")));
    if (!vb::Trim(w.Inicio.IdViajeParametro).isEmpty() && w.ChkReparto) {
      w.ChkReparto->setCheckState(Qt::Unchecked);
      w.ChkReparto->setEnabled(false);
    }
    w.Comprobante.ErrorValidacion = false;
    w.Comprobante.BloqueadoPorMarkup = false;
    w.Validacion.ImprimeOrigenLote = Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("IMPRIMEORIGENLOTE"))), "SI");
    // 7. Every header box through the field validator, in index order. The applied invoice's
    // amount is compared with a credit note's total at the end (12), when the total is the one
    // the note stores.
    struct AvisoAlFinal {
      EstadoValidacionComprobante& v;
      explicit AvisoAlFinal(EstadoValidacionComprobante& e) : v(e) {
        v.AvisoFacturaAlFinal = true;
        v.AcreditableFactura.reset();
      }
      ~AvisoAlFinal() {
        v.AvisoFacturaAlFinal = false;
        v.AcreditableFactura.reset();
      }
    } avisoAlFinal{w.Validacion};
    for (int k = 0; k < w.kCamposEncabezado; ++k) {
      QLineEdit* caja = w.TXTFIELDS[static_cast<std::size_t>(k)];
      if (!caja) continue;
      w.Comprobante.RecalculandoLineas = true;
      if (w.lblDetalle) w.lblDetalle->setText(QStringLiteral("Espere... ") + QString::number(k));
      if (util::TieneDataField(caja, QStringLiteral("IDPROVINCIA"))) {
        if (caja->text().isEmpty()) {
          caja->setText(util::TextoCampo(maestros::Principal().DatosTabla(
              QStringLiteral("ma_cuentasadic"), w.TextoCampo(QStringLiteral("cuenta")), QStringLiteral("provincia"),
              QStringLiteral("Codigo"), vb::Variant(8), QString(), true, false)));
        }
      } else {
        w.CampoValida(caja);
      }
      w.Comprobante.RecalculandoLineas = false;
      if (w.Comprobante.ErrorValidacion) {
        w.Validacion.CampoRechazado = k;
        break;
      }
    }
    // 8. The line pass; more than three VAT rates ends here.
    if (!w.Comprobante.ErrorValidacion && !ValidaLineasComprobante()) return false;
    // 9. Number and letter, zero-filled.
    const QString sucursal = vb::Format(vb::Variant(util::TextoAEntero(w.TextoCampo(QStringLiteral("SUCURSAL")))),
                                        QStringLiteral("0000"));
    const QString numero = vb::Format(vb::Variant(util::TextoAEntero(w.TextoCampo(QStringLiteral("NUMERO")))),
                                      QStringLiteral("00000000"));
    const QString letra = vb::Trim(w.TextoCampo(QStringLiteral("LETRA")));
    if (util::TextoAEntero(numero) == 0) {
      w.Comprobante.ErrorValidacion = true;
      op.MsgBox(QStringLiteral("Debe informar el numero del Comprobante!"), ui::vbInformation, QStringLiteral("Atencion"));
    }
    if (letra.isEmpty()) {
      w.Comprobante.ErrorValidacion = true;
      op.MsgBox(QStringLiteral("Debe informar la Letra del Comprobante!"), ui::vbInformation, QStringLiteral("Atencion"));
    }
    w.PoneCampo(QStringLiteral("SUCURSAL"), sucursal);
    w.PoneCampo(QStringLiteral("NUMERO"), numero);
    // 10. Tiered rows of one article merged.
    w.Calculo().ConsolidarArticulos_MSFG(*w.MSFlexGrid2);
    // 11. A negative total is refused but for delivery notes and orders.
    if (w.Totales().mTotal < vb::Currency() && !Igual(base, "RM") && !Igual(base, "NP")) {
      w.Comprobante.ErrorValidacion = true;
      op.MsgBox(QStringLiteral("El total del comprobante no puede ser inferior a 0"), ui::vbInformation,
                QStringLiteral("Aviso al Operador!"));
    }
    // 12. End: the credit note above what its invoice has uncredited is told (a warning only).
    if (!w.Comprobante.ErrorValidacion && w.Validacion.AcreditableFactura)
      w.ChequeosDeComprobante().AvisoFacturaInferior(*w.Validacion.AcreditableFactura, w.Totales().mTotal);
    w.Comprobante.RecalculandoLineas = false;
    resultado = !w.Comprobante.ErrorValidacion;
    if (w.lblDetalle) w.lblDetalle->clear();
  } catch (const std::exception&) {  // reported to the operator; the result held so far (false) stops the save
    op.MsgBox(QStringLiteral("Error en DatosValidos"), ui::vbOKOnly);
  }
  return resultado;
}

QStringList ValidacionComprobante::LecturasDeLaValidacion(std::vector<ado::Connection::KeyedReads>& PorClave) {
  QStringList l;
  if (!w.MSFlexGrid2) return l;
  data::DB_Dll& db = maestros::Principal();
  const ui::FlexGrid& g = *w.MSFlexGrid2;
  const QString lista = w.ChequeosDeArticulo().ListaDeArticulosValidada();
  ado::Connection::KeyedReads articulos{QString(), QStringLiteral("IDARTICULO"), {}};
  ado::Connection::KeyedReads enLista{QString(), QStringLiteral("IDARTICULO"), {}};
  QStringList codigos;
  for (int fila = 1; fila < g.Rows(); ++fila) {
    const QString codigo = vb::Trim(g.TextMatrix(fila, ColArticulos::Codigo));
    if (codigo.isEmpty()) continue;
    codigos << codigo;
    const QString clave = ModGlobal::ClaveArticulo(codigo);
    const QString articulo = ModGlobal::ConsultaArticulo(db, codigo);
    articulos.reads.emplace_back(clave, articulo);
    // The unit's read is the article's own, but for a unit read of its own.
    const QString unidad = Stock::ConsultaUnidadArticulo(db, codigo);
    if (unidad != articulo) l << unidad;
    if (!lista.isEmpty()) enLista.reads.emplace_back(clave, ChequeosArticulo::ConsultaArticuloEnLista(db, codigo, lista));
    // (With some variants in the company, the check reads those of all its articles at once.)
  }
  if (codigos.isEmpty()) return l;
  codigos.removeDuplicates();
  articulos.together = ModGlobal::ConsultaArticulos(db, codigos);
  PorClave.push_back(std::move(articulos));
  if (!lista.isEmpty()) {
    enLista.together = ChequeosArticulo::ConsultaArticulosEnLista(db, codigos, lista);
    PorClave.push_back(std::move(enLista));
  }
  return l;
}

void ValidacionComprobante::EnfocaRechazo(QWidget* antes) {
  const int fila = w.Validacion.FilaRechazada;
  if (w.MSFlexGrid2 && fila >= 1 && fila < w.MSFlexGrid2->Rows()) {
    w.SSTab1->SetTab(1);
    w.MSFlexGrid2->SetRow(fila);
    w.MSFlexGrid2->SetCol(0);
    w.enfocaMSFlexGrid2();
    return;
  }
  const int campo = w.Validacion.CampoRechazado;
  QLineEdit* caja = campo >= 0 && campo < w.kCamposEncabezado ? w.TXTFIELDS[static_cast<std::size_t>(campo)] : nullptr;
  if (caja && caja->isVisible() && caja->isEnabled()) {
    caja->setFocus(Qt::OtherFocusReason);
    caja->selectAll();
    return;
  }
  // Nothing refused in particular: the keys go back where the clerk was.
  if (antes && antes->isVisible() && antes->isEnabled() && antes->window() == w.window()) antes->setFocus(Qt::OtherFocusReason);
}

}  // namespace voucher
