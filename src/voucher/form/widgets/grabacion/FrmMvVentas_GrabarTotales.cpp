// FrmMvVentas: the save command's totals and payment checks, the supplier return, the head of the
// save loop, the closing phase, the final line checks and the final-price conversion.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "controls/widgets/UtilTql.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "data/Pasos.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/GrabacionVentana.h"

namespace voucher {

namespace {

namespace CA = ColArticulos;

const QString kAvisoOperador = QStringLiteral("Aviso al Operador");

// An amount as the suite's text-to-amount conversion reads it back from its text.
vb::Currency PorTexto(const vb::Currency& importe) { return util::TextoAImporte(vb::CStr(vb::Variant(importe))); }

// The single-precision difference the payment checks compare with their tolerance.
float Diferencia(const vb::Currency& a, const vb::Currency& b) {
  return static_cast<float>(std::fabs((a - b).ToDouble()));
}

QString Texto(const vb::Currency& importe) { return vb::CStr(vb::Variant(importe)); }

}  // namespace

// ------------------------------------------------------------------------------- totals

PasoGrabar FrmMvVentas::GrabarTotales(CorridaGrabar& c) {
  ui::Operador& op = ui::Operador::Actual();
  const QString base = FNTC();
  for (;;) {
    clsTotales& t = Totales();
    // A. The header data for the engine.
    t.mNoMostrarMediosDePago = !c.PideMediosPago;
    t.mEsFacturaContado = Comprobante.EsFacturaContado;
    t.mTotalCobrarComanda = vb::Currency();
    if (!Comprobante.EsFacturaContado && !t.mTienePagos && c.DiasCondicionVenta == 0 &&
        vb::IgualAAlgunoSinEspacios(base, {"FC", "TK", "TKFC", "FP"})) {
      t.mEsFacturaContado = true;
      Comprobante.EsFacturaContado = true;
    }
    if (Inicio.FacturacionPedidosKelto || (Inicio.FacturacionPedidosMorvel && vb::IgualAAlgunoSinEspacios(base, {"FC", "FP", "NC"}))) {
      t.mEsFacturaContado = false;
      Comprobante.EsFacturaContado = false;
      if (c.DiasCondicionVenta == 0) c.DiasCondicionVenta = 2;
    }
    t.mImporteFCAnticipo = util::TextoAImporte(Comprobante.ImporteFCAnticipo);
    t.mDescuento = Comprobante.DescuentosCabecera[0];
    t.mDescuento1 = Comprobante.DescuentosCabecera[1];
    t.mDescuento2 = Comprobante.DescuentosCabecera[2];
    t.mDescuento3 = Comprobante.DescuentosCabecera[3];
    t.mFechaCpte = TextoCampo(QStringLiteral("Fecha"));
    t.MPorcRecargo = util::TextoAImporte(TextoCampo(QStringLiteral("PorcRecargo"))).ToDouble();
    if (Comprobante.AlicIvaOrigen > 0 && Inicio.EsDebitosProveedores) t.gAlicIVA = Comprobante.AlicIvaOrigen;
    if (CmbTC->currentText().contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) {
      CalculaComision();
    }
    if (vb::Val(Comprobante.MonedaCpte) > 1) {
      t.mCotizacion = CotizacionComprobante(QString::number(CmbMoneda->currentIndex() + 1), TextoCampo(QStringLiteral("fecha")));
    } else {
      t.mCotizacion = vb::Currency(1);
    }

    // Payments kept from a failed save are for the total the voucher had then: changed since, they
    // go (the operator asked first about a row already charged on the payment terminal).
    if (Comando.PagosConservados && t.HayFrmMvVTotales() && TotalParaPagos() != Comando.TotalPagosConservados) {
      Comando.PagosConservados = false;
      const std::shared_ptr<DialogoTotales> d = t.DialogoActual();
      if (!d || d->ConfirmaDescarteCobros()) {
        t.DescargaDialogo();
        t.mTienePagos = false;
      }
    }

    // B. Totalling, with the dialog when it is shown.
    const QString condicion = TextoCampo(QStringLiteral("CONDICIONIVA")).trimmed();
    clsTotales::ArgumentosTotalizar a;
    a.ExIvaServicios = ChkServiciosExentos->isChecked();
    a.ExIvaArticulos = ChkInsumosExentos->isChecked();
    a.ExIvaOtros = ChkOtrosExentos->isChecked();
    a.MuestraFormTotales = Comando.MostrarTotales;
    a.Proveedor = QStringLiteral("NOENVIADO");
    a.IDPercIB = TextoCampo(QStringLiteral("RETIBR_IDRetencion"));
    a.IdPercIVA = TextoCampo(QStringLiteral("RETIVA_IDRetencion"));
    t.Totalizar(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, condicion,
                LetraEfectiva(ast::LetraComprobante(Comprobante.CondIvaEmpresa, condicion)), a);
    RegistraPerf(QStringLiteral("FrmMvVentas.UtilTql1_click GRABAR despues Totalizar"), c.Inicio);

    // C. What the dialog gave.
    clsTotales& tt = Totales();
    if (!c.PideMediosPago) {
      tt.mTotalCobrado = vb::Currency();
      tt.mTienePagos = false;
    }
    Comando.TotalesAceptados = false;
    if (!tt.Aceptar) return PasoGrabar::Cierre;
    Comando.TotalesAceptados = true;

    // D. Payment checks.
    if (!tt.mTienePagos && c.DiasCondicionVenta == 0 && vb::IgualAAlgunoSinEspacios(base, {"TK", "TKFC", "FC", "FP"})) {
      Comprobante.ErrorValidacion = true;
      op.MsgBox(QStringLiteral("Debe ingresar los Medios de Pago por que el Cliente tiene indicada la Condicion de Venta "
                               "contado en el Maestro de Clientes."),
                ui::vbCritical, kAvisoOperador);
      return PasoGrabar::Cierre;
    }
    const vb::Currency cobrado = tt.mTotalCobrado;
    const vb::Currency creditos = PorTexto(tt.mTotalCreditos);
    const vb::Currency debitos = PorTexto(tt.mTotalDebitos);
    const auto aviso = [&](const char* texto) { op.MsgBox(QString::fromLatin1(texto), ui::vbInformation + ui::vbOKOnly, kAvisoOperador); };
    const auto avisoTK = [&] {
      if (vb::IgualAAlgunoSinEspacios(base, {"TK"})) {
        aviso("Los comprobantes TK deben ser cancelados de Contado, cambie la condicion de venta a Contado y vuelva a "
              "grabar el comprobante, si no ingresa los medios de pago no puede grabarlo...");
      }
    };
    // A refusal that drops the payments entered: a row already charged on the payment terminal is
    // not dropped unseen. The dialog's own cancel warning asks; kept, the dialog is shown again
    // (without the card surcharge, which its acceptance adds anew).
    const auto rechazo = [&](bool quitaRecargo) {
      bool descarta = true;
      if (auto d = Totales().DialogoActual()) descarta = d->ConfirmaDescarteCobros();
      if (quitaRecargo || !descarta) Calculo().EliminaRecargo();
      return descarta;
    };
    // What the voucher bills in the currency of the payments: a voucher in another currency bills
    // its debits at the voucher's rate.
    const bool otraMoneda = vb::Val(Comprobante.MonedaCpte) > 1;
    const vb::Currency facturado = otraMoneda ? PorTexto(debitos * tt.mCotizacion) : debitos;
    bool rechazado = false, descartado = true;
    if (c.PideMediosPago && (vb::IgualAAlgunoSinEspacios(base, {"NC", "NCFP"}) || Comprobante.EsModoTrabajoTPV || Comprobante.EsFacturaContado)) {
      if (otraMoneda) {
        if (cobrado + creditos < facturado) {
          aviso("Total Cobrado incorrecto -Vuelva a intentarlo");
          avisoTK();
          rechazado = true;
        } else if (cobrado + creditos > facturado) {
          aviso("Total Cobrado supera el Total Facturado - Vuelva a intentarlo");
          rechazado = true;
        }
        if (rechazado) descartado = rechazo(false);
      } else if (Diferencia(cobrado + creditos, debitos) > 0.1f) {
        if (cobrado + creditos < debitos) {
          aviso("Total Cobrado incorrecto -Vuelva a intentarlo");
          avisoTK();
        } else {
          aviso("Total Cobrado supera el Total Facturado - Vuelva a intentarlo");
        }
        rechazado = true;
        descartado = rechazo(true);
      }
    }
    // A collected total that differs from the billed one is confirmed by the operator; in another
    // currency the billed amount is the one in the payments' currency, not the debits themselves.
    if (!rechazado && cobrado > vb::Currency() && Diferencia(cobrado + creditos, facturado) > 0.1f) {
      const QString pregunta = cobrado + creditos < facturado
                                   ? QStringLiteral("El Total Cobrado es inferior al facturado") + QStringLiteral("\r\n") +
                                         QStringLiteral("-Es correcto?")
                                   : QStringLiteral("El Total Cobrado supera el Total Facturado ") + QStringLiteral("\r\n") +
                                         QStringLiteral("Es correcto?");
      if (op.MsgBox(pregunta, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, kAvisoOperador) != ui::vbYes) {
        rechazado = true;
        descartado = rechazo(true);
      }
    }
    if (!rechazado) return PasoGrabar::Sigue;
    if (descartado) return PasoGrabar::Cierre;
  }
}

void FrmMvVentas::GrabarDevolucionProveedor() {
  if (Inicio.EsDevolucionProveedores) DatosDevolucionProveedores();
}

// ------------------------------------------------------------------------------- the save loop's head

PasoGrabar FrmMvVentas::CabezaBucleGrabar(CorridaGrabar& c) {
  if (c.Colisiones > 5) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Se ha detectado la numeracion duplicada!") + QStringLiteral("\r\n") +
                                      QStringLiteral("Cambie la misma y vuelva a intentarlo!"),
                                  ui::vbInformation, QStringLiteral("Atencion"));
    return PasoGrabar::Cierre;
  }
  if (vb::IgualAAlgunoSinEspacios(FNTC(), {"TK", "TKFC", "FC"}) && !MontoMaximoConsFinal()) {
    // Not saved: a new totals engine for the next attempt.
    totales_.reset();
    SalidaAbortoGrabar();
    return PasoGrabar::Sale;
  }
  bool ok = false;
  DatosValidos2(ok);
  if (!ok) {
    FinComando();
    return PasoGrabar::Sale;
  }
  if (!c.Concepto) c.Concepto = TextoCampo(QStringLiteral("CONCEPTO"));
  return PasoGrabar::Sigue;
}

vb::Currency FrmMvVentas::TotalParaPagos() {
  const QString condicion = TextoCampo(QStringLiteral("CONDICIONIVA")).trimmed();
  return Totales().ObtieneImporte(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, condicion,
                                  LetraEfectiva(ast::LetraComprobante(Comprobante.CondIvaEmpresa, condicion)),
                                  TextoCampo(QStringLiteral("RETIBR_IDRetencion")),
                                  TextoCampo(QStringLiteral("RETIVA_IDRetencion")), ChkServiciosExentos->isChecked(),
                                  ChkInsumosExentos->isChecked(), ChkOtrosExentos->isChecked());
}

// ------------------------------------------------------------------------------- the closing phase

void FrmMvVentas::CierreGrabar() {
  // The dialog goes, unless a failed save keeps it with the payments typed (until the voucher is
  // saved or given up).
  if (!Comando.PagosConservados || !Comprobante.ErrorValidacion) {
    DescargarFormTotales();
    Comando.PagosConservados = false;
  }
  Comando.GrabandoCpte = false;
  Comprobante.RecalculandoLineas = false;
  // Working through received bonus books: the next group is loaded.
  if (Inicio.EsNCBonos && !Comprobante.ErrorValidacion) CargarBonosRecepcionados();
  // Working through a list of supplier debit notes: the list is done, the window closes.
  if (Inicio.ListaDebitosPendiente.isEmpty() && Inicio.ModoListaDebitos) {
    bool cancelar = false;
    Form_Unload(cancelar);
  }
  // An invoice made from an order offers the customer's next pending order.
  if (vb::IgualAAlgunoSinEspacios(FNTC(), {"FP", "FC"}) && vb::IgualAAlgunoSinEspacios(lblTC->text(), {"NP"}) && !gCmnCpte().NPP_Cliente.isEmpty() &&
      !gCmnCpte().NPP_IDCpte.isEmpty()) {
    PoneCampo(QStringLiteral("CUENTA"), gCmnCpte().NPP_Cliente);
    CampoValida(Campo(QStringLiteral("CUENTA")));
    TbrCargaCpte_ButtonClick(TbrCargaCpte->Buttons(4));
  }
  if (Comprobante.ErrorValidacion && ModGlobal::Estado().pAUTOCptes) {
    Inicio.pAceptar = true;
    Inicio.pCancelar = false;
    bool cancelar = false;
    Form_Unload(cancelar);
    hide();
    // The hidden window does not keep the progress notice open nor stay locked for the next
    // voucher of the run.
    FinComando();
    return;
  }
  SSTab1->setEnabled(true);
  FrmEnc->setEnabled(true);
  HabilitaGrabar(true);
  FinComando();
}

// ------------------------------------------------------------------------------- final line checks

void FrmMvVentas::DatosValidos2(bool& ok) {
  ui::FlexGrid& g = *MSFlexGrid2;
  Comprobante.ErrorValidacion = false;
  Comprobante.RecalculandoLineas = true;
  struct Fin {
    bool& f;
    ~Fin() { f = false; }
  } fin{Comprobante.RecalculandoLineas};
  for (int r = 1; r < g.Rows(); ++r) {
    g.SetRow(r);
    if (g.TextMatrix(r, CA::Codigo).isEmpty()) continue;
    // The exempt flag is kept as "-1" by the line grid and "1" by older rows.
    if (vb::IgualAAlgunoSinEspacios(g.TextMatrix(r, CA::AuxEsExento), {"1", "-1"})) g.SetTextMatrix(r, CA::IVA, QStringLiteral("0"));
    if (util::TextoAImporte(g.TextMatrix(r, CA::Cantidad)) == vb::Currency()) continue;
    QString mensaje;
    Calculo().AnalizaPrecioForzado(mensaje);
    if (mensaje.isEmpty()) {
      const double entregado = vb::Val(g.TextMatrix(r, CA::Entregado));
      const double pedido = vb::Val(g.TextMatrix(r, CA::Cantidad));
      if (entregado > 0 && pedido < entregado) mensaje = QStringLiteral("La cantidad entregada no puede superar la cantidad pedida");
    }
    if (!mensaje.isEmpty()) {
      Comprobante.ErrorValidacion = true;
      ui::Operador::Actual().MsgBox(QStringLiteral("Articulo: ") + g.TextMatrix(r, CA::Codigo).trimmed() + QStringLiteral(" ") +
                                        g.TextMatrix(r, CA::Descripcion).trimmed() + QStringLiteral("\r\n") + mensaje,
                                    ui::vbInformation, QStringLiteral("Aviso al Operador!"));
      break;
    }
  }
  ok = !Comprobante.ErrorValidacion;
}

// ------------------------------------------------------------------------------- final prices

void FrmMvVentas::ConviertePreciosFinales(bool antesDeGrabar) {
  if (!Inicio.PreciosFinales) return;
  ui::FlexGrid& g = *MSFlexGrid2;
  clsTotales& t = Totales();
  const QString base = FNTC();
  const bool soloIva = vb::IgualAAlgunoSinEspacios(base, {"RM", "NP"});
  struct Fin {
    bool& f;
    ~Fin() { f = false; }
  } fin{Comprobante.RecorriendoGrilla};
  const auto importe = [&](int r, int col) { return util::TextoAImporte(g.TextMatrix(r, col)); };
  for (int r = 1; r < g.Rows(); ++r) {
    Comprobante.RecorriendoGrilla = true;
    g.SetRow(r);
    vb::Currency precio = importe(r, CA::Importe);
    double p = 0;
    if (t.mPorcentajeRetIB > vb::Currency()) {
      p = t.mPorcentajeRetIB.ToDouble();
    } else if (t.mPorcentajeRetIVA > vb::Currency()) {
      p = t.mPorcentajeRetIVA.ToDouble();
    }
    const double i = Inicio.AlicIvaGeneral;
    const vb::Currency impuestos = importe(r, CA::Impuestos) + importe(r, CA::ITC);
    if (p > 0) {
      const double P = precio.ToDouble();
      if (soloIva) {
        precio = vb::Currency::FromDouble(antesDeGrabar ? P / (1 + i / 100) : P * (1 + i / 100));
      } else {
        const vb::Currency conPercepcion = vb::Currency::FromDouble((1 + p / 100) * impuestos.ToDouble());
        precio = antesDeGrabar
                     ? vb::Currency::FromDouble((P - conPercepcion.ToDouble()) / (1 + p / 100 + i / 100))
                     : vb::Currency::FromDouble(P * (1 + p / 100 + i / 100) + conPercepcion.ToDouble());
      }
    }
    g.SetTextMatrix(r, CA::Importe, Texto(precio));
    const vb::Currency unitario = importe(r, CA::Importe);
    const vb::Currency cantidad = importe(r, CA::Cantidad);
    g.SetTextMatrix(r, CA::Total, Texto(antesDeGrabar ? unitario * cantidad : unitario * cantidad - impuestos * cantidad));
  }
}

void FrmMvVentas::DatosDevolucionProveedores() { GrabacionDeVentana(*this)->DatosDevolucionProveedores(); }

void FrmMvVentas::DescargarFormTotales() {
  data::IgnoraErrores([&] {
    clsTotales& t = Totales();
    if (t.HayFrmMvVTotales()) t.DescargaDialogo();
  });
}

}  // namespace voucher
