// FrmMvVentas: the currency list of the header applied to the voucher. A change of currency with
// lines entered asks before the article lines are priced again; a "No" puts the list back. The
// currency a loaded source brings (AsignaDatosEncabezadoCpte, the invoice of a credit note) comes
// with the source's rate.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "common/format/ListasGrillas.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/Cotizaciones.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/save/CotizacionOrigen.h"

namespace voucher {

void FrmMvVentas::CargaMonedaCotizacion() {
  EstadoComprobante& c = Comprobante;
  bool recalculada = false;
  c.MonedaCpte = QString::number(CmbMoneda->currentIndex() + 1);
  if (!ModGlobal::GridTieneDatos(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3)) {
    c.MonedaAnterior = c.MonedaCpte;
  } else if (vb::Trim(c.MonedaAnterior).isEmpty() ? vb::Trim(c.MonedaCpte) != QLatin1String("1")
                                                   : vb::Trim(c.MonedaAnterior) != vb::Trim(c.MonedaCpte)) {
    // Lines typed before any currency was confirmed stand in the local one, which the voucher
    // starts in: they are not relabelled in another money either.
    if (vb::Trim(c.MonedaAnterior).isEmpty()) c.MonedaAnterior = QStringLiteral("1");
    const int respuesta = ui::Operador::Actual().MsgBox(
        QStringLiteral("Al cambiar la moneda el sistema debe recalcular todos los precios, esta seguro de continuar?"),
        ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atencion!"));
    if (respuesta != ui::vbYes) {
      c.MonedaCpte = c.MonedaAnterior;
      // The list's own event finds the currency unchanged and asks nothing.
      CmbMoneda->setCurrentIndex(static_cast<int>(util::TextoANumero(c.MonedaAnterior)) - 1);
      return;
    }
    cabecera::ServiciosCabecera::Actual().TotalizarDetalleArticulos(
        !c.RecalculandoLineas, static_cast<int>(util::TextoANumero(TextoCampo(QStringLiteral("ClasePr")))),
        util::CodigoSQL(vb::Trim(TextoCampo(QStringLiteral("IdLista"))), 4));
    c.MonedaAnterior = c.MonedaCpte;
    recalculada = true;
  }
  if (LblDestinoDefault->text().left(28) == QLatin1String("Destino: Controlador Fiscal:") &&
      util::TextoANumero(c.MonedaCpte) > 1) {
    ui::Operador::Actual().MsgBox(
        QStringLiteral("Los comprobantes fiscales no se pueden realizar en moneda extranjera, debera elegir la moneda Pesos"),
        ui::vbInformation, QStringLiteral("Aviso al operador"));
  }
  // The rate of the voucher's date; a voucher that keeps the currency of its source keeps the
  // source's rate.
  c.CotizacionCpte =
      origenes::CotizacionMoneda(c, QString::number(CmbMoneda->currentIndex() + 1), TextoCampo(QStringLiteral("fecha")));
  CmbMoneda->setToolTip(QStringLiteral("Imprime equivalencia en la moneda seleccionada, Cotizacion: ") +
                        vb::CStr(vb::Variant(c.CotizacionCpte)));
  c.MonedaCpte = vb::Trim(QString::number(CmbMoneda->currentIndex() + 1));
  // The lines priced again in the new currency are the voucher now: its copy against a crash says
  // so, as after a change of a line.
  if (recalculada) ServiciosAutoguardado::Actual().GuardaAutosave(*this, *MSFlexGrid2, false);
}

void FrmMvVentas::TomaMonedaOrigen(ado::Recordset& Rs) {
  EstadoComprobante& c = Comprobante;
  const QString moneda = maestros::Campo(Rs, QStringLiteral("Moneda"));
  c.MonedaCpte = vb::Trim(moneda).isEmpty() ? QStringLiteral("1") : moneda;
  c.MonedaOrigen = c.MonedaCpte;
  c.CotizacionOrigen = util::TextoAImporte(vb::Trim(maestros::Campo(Rs, QStringLiteral("Cotizacion"))));
  c.CotizacionCpte = c.CotizacionOrigen;
  c.MonedaAnterior = c.MonedaCpte;
  // The list's change handling then runs as for any choice and, the currency being the one the
  // lines stand in, asks nothing about their prices.
  CmbMoneda->setCurrentIndex(static_cast<int>(util::TextoANumero(c.MonedaCpte)) - 1);
}

QString FrmMvVentas::MonedaLista() const {
  if (!ModGlobal::Estado().UsaMultiplesMonedas || !CmbMoneda || CmbMoneda->currentIndex() < 0) return QString();
  return QString::number(CmbMoneda->currentIndex() + 1);
}

void FrmMvVentas::EligeMonedaLista(const QString& moneda) {
  const int indice = static_cast<int>(util::TextoANumero(moneda)) - 1;
  if (!ModGlobal::Estado().UsaMultiplesMonedas || !CmbMoneda || indice < 0 || indice >= CmbMoneda->count()) return;
  EstadoComprobante& c = Comprobante;
  c.MonedaCpte = QString::number(indice + 1);
  c.MonedaAnterior = c.MonedaCpte;
  if (CmbMoneda->currentIndex() != indice) {
    CmbMoneda->setCurrentIndex(indice);  // its change handling applies it
  } else {
    CargaMonedaCotizacion();
  }
}

bool FrmMvVentas::MonedaHabilitada() const {
  // The list's own state: the header frame that holds it is locked while a command (a load) runs.
  return CmbMoneda && CmbMoneda->isEnabledTo(FrmEnc);
}

void FrmMvVentas::CmbMoneda_Click() { CargaMonedaCotizacion(); }

void FrmMvVentas::CmbMoneda_Validate(bool& /*Cancel*/) { CargaMonedaCotizacion(); }

void FrmMvVentas::CmbMoneda_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}

void FrmMvVentas::CmbMoneda_KeyPress(int& /*KeyAscii*/) {
  // Typing in the list leaves it for the article lines (nothing to do when the grid is hidden).
  if (VistaMSFlexGrid2 && VistaMSFlexGrid2->isVisible() && VistaMSFlexGrid2->isEnabled()) VistaMSFlexGrid2->setFocus();
}

}  // namespace voucher
