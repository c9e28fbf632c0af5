// The card-terminal charge of a payment row, its reference and the voucher it belongs to, and
// the question a cancel asks when a row was already charged.
#include <QLabel>
#include <QLineEdit>

#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Clock.h"
#include "session/Acciones.h"
#include "session/Configuracion.h"
#include "session/Preload.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/payment/ServiciosPago.h"
#include "voucher/payment/VentanasMediosPago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_PagosComun.h"

namespace voucher {

using namespace pagos;

namespace {

// Charges one payment row on a card terminal and asks the operator before a cancel drops such a
// charge. ProcesarPagoPointFila is a chain of steps sharing local variables: check the amount,
// open the terminal window, charge, record the approval, write the result back to the row and
// accept the dialog. A step that returns false ends the chain, so later steps can rely on what
// earlier ones set. Approved charges go into Pagos.cobros, where PuedeCancelarConCobros later
// finds the reference to show.
const QString kAviso = QStringLiteral("Aviso al operador");

QString Blanco1(const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("1") : t; }

}  // namespace

// The time goes down to the second, so a later call gives another text. A charge must therefore
// ask for its reference once and keep it, as ProcesarPagoPointFila does for the window,
// Pagos.cobros and the logged action.
QString FrmMvVentasTotales::ReferenciaCobroPoint() const {
  return QStringLiteral("VTA-") + session::EstadoConfiguracion::Actual().CajaActual.trimmed() + QStringLiteral("-") +
         vb::Clock::Actual().Now().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// Builds the voucher's key from three header boxes of the open voucher window. With no window, or
// when building the key fails, id stays empty and the result is "0", so callers never get an empty
// text.
QString FrmMvVentasTotales::IdComprobanteAbierto() const {
  QString id;
  data::IgnoraErrores([&] {  // an unreadable voucher window gives "0"
    const auto& ventana = ServiciosPago::Actual().ventana;
    if (!ventana) return;
    // Each box on its own: one that cannot be read counts as empty.
    const auto caja = [&](const char* campo) {
      QString texto;
      data::IgnoraErrores([&] { texto = ventana->CampoEncabezado(QString::fromLatin1(campo)); });
      return texto;
    };
    id = ClaveComprobante(caja("SUCURSAL"), caja("NUMERO"), caja("LETRA")).Texto();
  });
  return id.isEmpty() ? QStringLiteral("0") : id;
}

// Charges row Fila, or the grid's current row when Fila is zero or negative, since row 0 is the
// heading. Returns true only if the terminal approved and all the later steps also ran. After
// false, Pagos.cobros may still hold an approved charge whose row was not completed.
bool FrmMvVentasTotales::ProcesarPagoPointFila(int& Fila) {
  ui::FlexGrid& g = *MSFlexGrid2;
  const int fila = Fila > 0 ? Fila : g.Row();
  const auto celda = [&](int c) { return g.TextMatrix(fila, c); };
  const auto pon = [&](int c, const QString& t) { g.SetTextMatrix(fila, c, t); };
  bool aprobado = false;
  Money importe;
  Money cobrado;
  QString observacion;
  QString cuotas;
  QString referencia;
  std::shared_ptr<payment::VentanaPagoPoint> v;
  // A step that throws comes here: the answer to the error message decides, through
  // TrasDeRespuesta, how the chain goes on.
  const data::Manejador manejador = [](const data::ErrorCapturado& error, int) {
    const short r = Db().TratamientoErrores(error.Lib(), data::kBotonesError, QStringLiteral("ProcesarPagoPointFila"));
    return data::TrasDeRespuesta(r);
  };
  const data::FinPasos fin = data::CorrerPasos(
      {
          [&] {
            importe = Importe(celda(MP::Importe));
            if (importe > Money()) return true;
            Mensaje(QStringLiteral("El importe del medio Mercado Pago Point debe ser mayor a cero."), ui::vbInformation, kAviso);
            return false;
          },
          [&] {
            // The window is created by its class name, and a null result means this program has no
            // such form. The steps below use v without testing it, so the chain must end here.
            v = ui::CreaFormularioPorNombre<payment::VentanaPagoPoint>(payment::kClaseFrmPagoPoint);
            if (v) return true;
            Mensaje(QStringLiteral("Este programa no tiene habilitado el cobro con Mercado Pago Point."), ui::vbInformation, kAviso);
            return false;
          },
          [&] {
            referencia = ReferenciaCobroPoint();
            v->PrepararCobro(importe, session::EstadoConfiguracion::Actual().CajaActual.trimmed(), referencia,
                             celda(MP::Cpte).trimmed(), pTipoCpte, IdComprobanteAbierto());
            return true;
          },
          [&] {
            v->Show(1);
            return true;
          },
          [&] {
            // The results are copied out first because the window is unloaded and released just
            // below. A refused charge ends the chain here, with the row still as it was.
            aprobado = v->Aprobado();
            observacion = v->ObservacionPreparada();
            cuotas = v->CuotasResultado();
            cobrado = v->ImporteCobrado();
            data::IgnoraErrores([&] { v->Unload(); });  // the window is released either way
            v.reset();
            return aprobado;
          },
          [&] {
            // The approval is recorded at once, before anything else can fail or be cancelled.
            Pagos.cobros.push_back({fila, cobrado, referencia});
            ModGlobal::InsertaAccionCpte(pTipoCpte, IdComprobanteAbierto(), QString(), true, false, false,
                                         QStringLiteral("Cobro aprobado en Mercado Pago Point: importe ") + TextoPunto(cobrado) +
                                             QStringLiteral(", referencia ") + referencia,
                                         QString(), false);
            return true;
          },
          [&] {
            // Must run before the next step overwrites the amount cell, or the difference would be
            // zero. With 1000 in the cell and 1100 charged, the observation becomes "@" followed
            // by the 100, the mark ObtieneTotales later reads back as a surcharge. Without a
            // positive difference, the observation is built from the cell's text and the window's.
            const Money diferencia = cobrado - Importe(celda(MP::Importe));
            if (diferencia > Money()) {
              pon(MP::Observaciones, QStringLiteral("@") + TextoPunto(diferencia));
              TxtImporteRecargo->setText(Formateado(diferencia));
            } else {
              pon(MP::Observaciones, ModGlobal::ArmaObservacionPoint(celda(MP::Observaciones), observacion));
            }
            return true;
          },
          [&] {
            pon(MP::Importe, TextoPlano(cobrado));
            LBLTOTAL->setText(QStringLiteral("Total: ") + Mostrado(cobrado));
            return true;
          },
          [&] {
            // Only blank cells are filled, so what the operator typed stays.
            pon(MP::SocioNro, Blanco1(celda(MP::SocioNro)));
            pon(MP::CuponNro, Blanco1(celda(MP::CuponNro)));
            const QString c = celda(MP::Cuotas).trimmed();
            // Here "0" counts as blank too: a cell with "0" takes the window's "3", or "1" when
            // the window gives none.
            if (c.isEmpty() || c == QLatin1String("0")) pon(MP::Cuotas, Blanco1(cuotas.trimmed()));
            pon(MP::Autorizacion, Blanco1(celda(MP::Autorizacion)));
            return true;
          },
          [&] {
            // Set before accepting, because MediosPagoDefault does nothing while it is set and so
            // cannot add a row to payments already charged.
            Aceptando = true;
            if (SSTab1->TabVisible(1)) SSTab1->SetTab(1);
            CmdAceptar_Click();
            return true;
          },
      },
      manejador);
  if (v) data::IgnoraErrores([&] { v->Unload(); });  // left after a failure
  return aprobado && fin == data::FinPasos::Completos;
}

// Lists the rows that look charged and lets the cancel go on only if there are none or the
// operator says yes. A row counts when it has a code configured for the terminal and an
// observation of at least two characters, so a lone "@" does not count.
bool FrmMvVentasTotales::PuedeCancelarConCobros() {
  const ui::FlexGrid& g = *MSFlexGrid2;
  QString detalle;
  for (int i = 1; i < g.Rows(); ++i) {
    const QString codigo = g.TextMatrix(i, MP::Cpte).trimmed();
    if (codigo.isEmpty() || g.TextMatrix(i, MP::Observaciones).trimmed().size() < 2) continue;
    if (!ModGlobal::ObtieneConfigPoint(codigo)) continue;
    QString referencia;
    // There is no early exit, so if a row was charged more than once the last reference is shown.
    // A row without a recorded charge is listed by its amount alone.
    for (const CobroTerminal& c : Pagos.cobros) {
      if (c.fila == i) referencia = c.referencia;
    }
    detalle += QStringLiteral("\r") + QStringLiteral("Importe ") + Mostrado(Importe(g.TextMatrix(i, MP::Importe))) +
               (referencia.isEmpty() ? QString() : QStringLiteral(", referencia ") + referencia);
  }
  if (detalle.isEmpty()) return true;
  // The second button, No, is the default, so a plain Enter keeps the payments.
  const int r = Mensaje(QStringLiteral("Hay cobros aprobados en Mercado Pago Point:") + detalle + QStringLiteral("\r\r") +
                            QStringLiteral("Si cancela, el cobro no queda registrado en el comprobante. ¿Desea cancelar igualmente?"),
                        ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, kAviso);
  return r == ui::vbYes;
}

}  // namespace voucher
