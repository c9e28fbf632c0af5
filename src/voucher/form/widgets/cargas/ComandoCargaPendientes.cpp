// ComandoCargaPendientes: one press of the loading toolbar (TbrCargaCpte), the load of the voucher
// being entered from a pending source, as a routine per phase: 1 lock; 2 kind and conditions
// (ComandoCargaPendientesCondiciones.cpp); 3 the customer's condition of proformas and
// transport deliveries; 4 the transport restriction and the voucher query; 5 nothing chosen;
// 6 the choice made plain, with the progress certificate of a delivery note (3 and 6 are
// voucher/load's: MotorCarga, CargaPendiente.cpp); 7 to 10
// acceptance, copy, completion and closing; 11 unlock and autosave.
// A failure of any phase closes the progress notice and goes to the common error dialog under
// "TbarCargaCpte": Retry runs the phase again, Ignore goes on with the next one, any other answer
// ends the load with the window unlocked.
#include <QApplication>
#include <QPointer>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

using vb::Igual;

// What the line grids hold, row by row (the first column of each row): a load that changed it
// loaded something.
QString LineasDeGrillas(const FrmMvVentas& w) {
  QString l;
  for (const ui::FlexGrid* g : {w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3}) {
    if (!g) continue;
    for (int f = 0; f < g->Rows(); ++f) l += g->TextMatrix(f, 0) + QLatin1Char('\n');
    l += QLatin1Char('|');
  }
  return l;
}

}  // namespace

void ComandoCargaPendientes::CargaPendientes(int boton) {
  // The lock takes the keys off the controls it disables; wherever the load ends, the window
  // unlocked, they go on where the clerk does (EnfocaTrasCarga).
  QWidget* const enfocado = QApplication::focusWidget();
  const QPointer<QWidget> antes = enfocado && enfocado->window() == w.window() ? enfocado : nullptr;
  const QString lineasAntes = LineasDeGrillas(w);
  struct AlTerminar {
    ComandoCargaPendientes& c;
    const QPointer<QWidget>& antes;
    const QString& lineas;
    ~AlTerminar() {
      data::IgnoraErrores([&] { c.EnfocaTrasCarga(antes, lineas != LineasDeGrillas(c.w)); });  // a focus that cannot move stays
    }
  } alTerminar{*this, antes, lineasAntes};
  CargaPendiente carga;
  carga.Boton = boton;
  const std::unique_ptr<PreguntasCarga> preguntas = w.PreguntasDeCarga();
  MotorCarga cargas(w.Cpte(), *preguntas);
  bool abandonada = false;
  // One phase under the load's error handling; false when the load is over.
  const auto fase = [&](const std::function<void()>& paso) {
    if (abandonada) return false;
    const bool sigue = data::CorrerPaso(
        [&] {
          paso();
          return true;
        },
        [&](const data::ErrorCapturado& e, int) {
          w.avisoBloqueo_.reset();
          const short r = ModGlobal::Estado().DbDllPrincipal().TratamientoErrores(e.Lib(), data::kBotonesError,
                                                                                  QStringLiteral("TbarCargaCpte"));
          return data::TrasDeRespuesta(r);
        });
    if (!sigue) {
      // Abandoned: the window is not left locked.
      abandonada = true;
      data::IgnoraErrores([&] { w.HabilitaGrabar(true); });  // the lock's steps ignore their failures
    }
    return sigue;
  };

  // 1, 2.
  if (!fase([&] { CargaBloqueo(carga); })) return;
  SalidaCondiciones salida = SalidaCondiciones::Consulta;
  if (!fase([&] { salida = CargaCondiciones(carga); })) return;
  if (salida == SalidaCondiciones::Fin) return;
  if (salida == SalidaCondiciones::Consulta) {
    // 3, 4.
    if ((boton == 7 || boton == 8) && !fase([&] { cargas.CargaCondicionCliente(carga); })) return;
    bool consultada = true;
    if (!fase([&] { consultada = CargaConsulta(carga); })) return;
    if (!consultada) return;
    // 5. The operator chose nothing.
    if (carga.IdComprobante.trimmed().isEmpty()) {
      fase([&] { CargaFin(); });
      return;
    }
    // 6.
    if (!fase([&] {
          w.Entrega.AP_IdComplemento.clear();
          cargas.CargaNormaliza(carga);
        }))
      return;
  }
  if (salida != SalidaCondiciones::Cierre) {
    // 7 to 9.
    AceptacionOrigen aceptacion = AceptacionOrigen::Rechazada;
    if (!fase([&] { aceptacion = CargaAceptacion(carga); })) return;
    if (aceptacion == AceptacionOrigen::Rechazada) {
      w.HabilitaGrabar(true);
      return;
    }
    if (aceptacion == AceptacionOrigen::Copia) {
      if (!fase([&] { CargaCopia(carga); })) return;
      if (!fase([&] { CargaCompletar(carga); })) return;
    }
  }
  // 10, 11.
  if (!fase([&] { CargaCierre(carga); })) return;
  fase([&] { CargaFin(); });
}

void ComandoCargaPendientes::CargaBloqueo(CargaPendiente& carga) {
  w.HabilitaGrabar(false);
  w.Entrega.RemitoEnReparto = false;
  carga.Cuenta = vb::Trim(w.TextoCampo(QStringLiteral("CUENTA")));
  // The account the load writes is not taken for a change of customer.
  w.Comprobante.ClienteAnterior.clear();
}

bool ComandoCargaPendientes::CargaConsulta(CargaPendiente& carga) {
  if (w.Inicio.EsRemitoTR && !Igual(carga.TC, "RM/TRANSPORTE")) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No puede seleccionar este comprobante para los remitos de transporte"),
                                  ui::vbInformation, QStringLiteral("Aviso"));
    w.HabilitaGrabar(true);
    return false;
  }
  w.gCmnCpte().ConsultaComprobante(carga.TC, carga.IdComprobante, carga.Filtro, carga.IdComplemento, carga.Proveedor);
  return true;
}

void ComandoCargaPendientes::EnfocaTrasCarga(QWidget* antes, bool cargado) {
  if (cargado) {
    // The first line loaded, on its tab: tasks, articles, other concepts.
    const struct {
      int tab;
      ui::FlexGrid* grilla;
      ui::FlexGridView* vista;
    } grillas[] = {{0, w.MSFlexGrid1, w.VistaMSFlexGrid1}, {1, w.MSFlexGrid2, w.VistaMSFlexGrid2}, {2, w.MSFlexGrid3, w.VistaMSFlexGrid3}};
    for (const auto& g : grillas) {
      if (!g.grilla || !g.vista || !w.SSTab1->TabVisible(g.tab) || g.grilla->Rows() < 2) continue;
      if (vb::Trim(g.grilla->TextMatrix(1, 0)).isEmpty()) continue;
      w.SSTab1->SetTab(g.tab);
      g.grilla->SetRow(1);
      g.grilla->SetCol(0);
      if (g.vista->isVisible() && g.vista->isEnabled()) {
        g.vista->setFocus(Qt::OtherFocusReason);
        return;
      }
    }
  }
  // Nothing loaded (nothing chosen, a refusal): the keys go back where the clerk was.
  if (antes && antes->isVisible() && antes->isEnabled() && antes->window() == w.window()) antes->setFocus(Qt::OtherFocusReason);
}

void ComandoCargaPendientes::CargaFin() {
  w.HabilitaGrabar(true);
  ServiciosAutoguardado::Actual().GuardaAutosave(w, *w.MSFlexGrid2, false);
}

}  // namespace voucher
