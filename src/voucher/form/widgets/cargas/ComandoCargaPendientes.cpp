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
#include "data/DB_Dll.h"
#include "data/Pasos.h"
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

}  // namespace

void ComandoCargaPendientes::CargaPendientes(int boton) {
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

void ComandoCargaPendientes::CargaFin() {
  w.HabilitaGrabar(true);
  ServiciosAutoguardado::Actual().GuardaAutosave(w, *w.MSFlexGrid2, false);
}

}  // namespace voucher
