// FrmMvVentas: the side button bar's command handler. Its frame (entry steps, the guards against a
// second command, the dispatch, the end step and the error routine of the whole command), the
// window lock, the phases of the save command GRABAR in their order, its save loop and save step,
// and the bar's other commands (PLANILLA, CONSULTAR, CERRAR, CANCELAR, Impresora, Compartir).
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include "common/forms/widgets/MsgBoxTemporal.h"
#include "controls/widgets/UtilTql.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Strings.h"
#include "session/Acciones.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/servicios/ServiciosEnvio.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/comandos/CancelacionVentana.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"
#include "voucher/form/widgets/comandos/MenusVentana.h"
#include "voucher/form/widgets/validacion/ValidacionComprobante.h"

namespace voucher {

namespace {

const QString kAvisoOperador = QStringLiteral("Aviso al Operador");

using vb::Igual;

// The self-closing "PROCESANDO ESPERE...!" of a command pressed while another runs.
void AvisoProcesando() {
  ui::Operador::Actual().MensajeTemporal(QStringLiteral("PROCESANDO ESPERE...!"), QStringLiteral("ATENCION"),
                                         ui::vbInformation, 1);
}

}  // namespace

// ------------------------------------------------------------------------------- the frame

bool FrmMvVentas::PasoComando(CorridaGrabar& corrida, const std::function<void()>& paso) {
  if (corrida.Abandonada) return false;
  const bool sigue = data::CorrerPaso(
      [&] {
        paso();
        return true;
      },
      [&](const data::ErrorCapturado& e, int) {
        if (e.numero == 5) return data::Tras::Seguir;
        const short r = ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, QStringLiteral("UtilTql1_click"));
        return data::TrasDeRespuesta(r);
      });
  if (sigue) return true;
  // Abort (or a closed dialog): the window unlocked, the command over; what earlier steps wrote
  // stays, the voucher on screen too.
  corrida.Abandonada = true;
  data::IgnoraErrores([&] { HabilitaGrabar(true); });  // the lock's steps ignore their failures
  Comando.ProcesandoComando = false;
  return false;
}

bool FrmMvVentas::TeclaDeComandoBloqueada(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride) return false;
  auto* tecla = static_cast<QKeyEvent*>(evento);
  if (tecla->key() != Qt::Key_F2 || tecla->modifiers() != Qt::NoModifier) return false;
  if (objeto != this && objeto != QApplication::focusWidget()) return false;
  // A dialog of its own keeps its keys.
  auto* control = qobject_cast<QWidget*>(objeto);
  if (!control || control->window() != this) return false;
  // Taken at its shortcut override, so that the menu's shortcut does not run it a second time.
  if (evento->type() == QEvent::KeyPress) {
    QString grabar = QStringLiteral("GRABAR");
    UtilTql1_click(grabar);
  }
  evento->accept();
  return true;
}

void FrmMvVentas::UtilTql1_click(QString& Tag) {
  const bool grabar = Igual(Tag, "GRABAR");
  const bool automatico = ModGlobal::Estado().pAUTOCptes;
  // A command is never started inside another: the progress notice, the dialogs and the message
  // boxes of a running command let events run, and a key or a click queued there arrives here.
  // A second save is told so; the close the command causes itself asks for CERRAR again and
  // is let through quietly. Nor does one start while a confirmed field is being validated (its
  // message box lets events run).
  if (Comando.ProcesandoComando || Comprobante.ComandoEnCurso) {
    if (grabar && !automatico && !Entrega.GrabacionPorPedido) AvisoProcesando();
    return;
  }
  if (ValidacionEnCurso()) return;

  CorridaGrabar corrida;
  struct EnCurso {
    FrmMvVentas& v;
    explicit EnCurso(FrmMvVentas& w) : v(w) { v.Comprobante.ComandoEnCurso = true; }
    ~EnCurso() {
      v.Comprobante.ComandoEnCurso = false;
      v.Inicio.GrabacionEnCurso = false;
      // Whatever way the command left by, its notice does not outlive it.
      v.avisoBloqueo_.reset();
    }
  } enCurso(*this);

  // Entry, for every tag.
  Comando.ProcesandoComando = true;
  // The forced-price check of the lines asks again.
  Calculo().DescuentoAutorizado = false;
  if (!PasoComando(corrida, [&] { CierraBusquedaCodigo(); })) return;
  if (grabar && !UtilTql1->GrabarEnabled() && !automatico && !Entrega.GrabacionPorPedido) {
    AvisoProcesando();
    Comando.ProcesandoComando = false;
    return;
  }
  Entrega.GrabandoComplementario = false;
  if (!PasoComando(corrida, [&] { Fases().CaptionComando(); })) return;
  if (!PasoComando(corrida, [&] { corrida.CondicionVenta = TextoCampo(QStringLiteral("IDCOND_CPRA_VTA")); })) return;

  const QString tag = Tag.toUpper();
  if (tag == QLatin1String("GRABAR")) {
    Inicio.GrabacionEnCurso = true;
    ComandoGrabar(corrida);
    return;
  }
  if (tag == QLatin1String("NUEVO")) {
    // Raised only where the bar shows it (F3): a new voucher in new-record mode.
    if (!PasoComando(corrida, [&] {
          Inicializa();
          DetalleAplicacion();
          Comprobante.ModoAlta = true;
        })) {
      return;
    }
  } else if (tag == QLatin1String("PLANILLA")) {
    if (!PasoComando(corrida, [&] { importar(); })) return;
  } else if (tag == QLatin1String("CONSULTAR")) {
    if (!PasoComando(corrida, [&] { CmdConsultar(); })) return;
  } else if (tag == QLatin1String("CERRAR")) {
    // A voucher with lines on screen is never closed without the operator giving it up.
    bool abandona = true;
    if (!PasoComando(corrida, [&] { abandona = AbandonaComprobanteEnPantalla(); })) return;
    if (!abandona) {
      Comprobante.ErrorValidacion = true;
      FinComando();
      return;
    }
    PasoGrabar candado = PasoGrabar::Sigue;
    if (!PasoComando(corrida, [&] { candado = CancelacionVentana(*this).CandadoCancelar(); })) return;
    if (candado == PasoGrabar::Sigue || candado == PasoGrabar::Posterior) {
      // An automatic run stops the automatic e-mail sending (only 1 means sending).
      if (candado == PasoGrabar::Sigue && automatico) {
        if (!PasoComando(corrida, [&] { ServiciosEnvio::Actual().FijaEstadoEnvioAutomatico(2); })) return;
      }
      // Cleared first: the close query reads it to let the window go.
      Comprobante.ErrorValidacion = false;
      if (!PasoComando(corrida, [&] { CancelacionVentana(*this).PasoCerrar(); })) return;
    } else {
      Comprobante.ErrorValidacion = true;
    }
  } else if (tag == QLatin1String("CANCELAR")) {
    Inicio.pCancelar = true;
    Inicio.pAceptar = false;
    PasoGrabar candado = PasoGrabar::Sigue;
    if (!PasoComando(corrida, [&] { candado = CancelacionVentana(*this).CandadoCancelar(); })) return;
    if (candado == PasoGrabar::Cierre || candado == PasoGrabar::Sale) {
      Inicio.pCancelar = false;
    } else if (candado == PasoGrabar::Posterior) {
      // The password was asked and given: cancelled without the question.
      if (!PasoComando(corrida, [&] { CancelacionVentana(*this).PasoCancelar(); })) return;
    } else {
      int r = ui::vbNo;
      if (!PasoComando(corrida, [&] { r = PreguntaAbandono(); })) return;
      if (r == ui::vbYes) {
        // Both archives file the abandoned voucher, without a reason: it was never saved, so no
        // archive of it carries a voucher key.
        if (!PasoComando(corrida, [&] { CancelacionVentana(*this).PasoCancelar(); })) return;
        if (!PasoComando(corrida, [&] { ServiciosAutoguardado::Actual().ArchivaAutosave(QString()); })) return;
      } else {
        Inicio.pCancelar = false;
      }
    }
  } else if (tag == QLatin1String("IMPRESORA") || tag == QLatin1String("COMPARTIR")) {
    // The print switch is button 1 of the print toolbar, the message switch button 5; the side
    // bar's check items mirror them, and the toolbar's handler stores them.
    const bool impresora = tag == QLatin1String("IMPRESORA");
    if (!PasoComando(corrida, [&] {
          ui::Button& b = TbarImp->Buttons(impresora ? 1 : 5);
          const bool marcado = impresora ? UtilTql1->ImpresoraChecked() : UtilTql1->CompartirChecked();
          b.SetValue(marcado ? 1 : 0);
          TbarImp_ButtonClick(b);
        })) {
      return;
    }
  }
  // Any other tag: only the entry steps and the end step.
  if (corrida.Abandonada) return;
  FinComando();
}

int FrmMvVentas::PreguntaAbandono() {
  return ui::Operador::Actual().MsgBox(QStringLiteral("Realmente desea abandonar la carga de datos?"),
                                       ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2, kAvisoOperador);
}

bool FrmMvVentas::AbandonaComprobanteEnPantalla() {
  if (ModGlobal::Estado().pAUTOCptes || Inicio.pAceptar || Inicio.pCancelar) return true;
  std::int32_t tareas = 0, articulos = 0, otros = 0;
  double unidades = 0;
  if (gCmnCpte().CuentaItems(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, tareas, articulos, otros, unidades) <= 0) return true;
  return PreguntaAbandono() == ui::vbYes;
}

void FrmMvVentas::UtilTql1_CheckClick(QString&, bool) {
  // The check items act through the click that follows (Impresora, Compartir).
}

void FrmMvVentas::HabilitaGrabar(bool habilitar) {
  // Every step runs with its failures ignored: a lock half applied must not stop the command.
  // The release closes the notice first; the lock shows it last, so that the window's controls
  // are already locked when the notice's events run and one repaint shows the whole lock.
  if (habilitar) avisoBloqueo_.reset();
  data::IgnoraErrores([&] { Comando.KeyPreview = habilitar; });
  data::IgnoraErrores([&] { SSTab1->setEnabled(habilitar); });
  data::IgnoraErrores([&] { FrmEnc->setEnabled(habilitar); });
  data::IgnoraErrores([&] { UtilTql1->SetGrabarEnabled(habilitar); });
  data::IgnoraErrores([&] { menus_->HabilitaOperaciones(habilitar); });
  data::IgnoraErrores([&] { TbrCargaCpte->SetEnabled(habilitar); });
  if (habilitar) return;
  data::IgnoraErrores([&] {
    // A second lock of the same command keeps the notice it opened.
    if (!avisoBloqueo_) avisoBloqueo_.emplace(ModGlobal::Estado().CartelCompartido(), QStringLiteral("PROCESANDO - ESPERE "), false);
    bool cancelado = false;
    avisoBloqueo_->Mostrar(cancelado, QStringLiteral("Espere por favor"));
  });
}

void FrmMvVentas::FinComando() {
  data::IgnoraErrores([&] {
    SSTab1->setEnabled(true);
    FrmEnc->setEnabled(true);
  });
  HabilitaGrabar(true);
  Comando.ProcesandoComando = false;
  // A number given in place of a taken one is told by the save that stores it, not by a later one.
  Entrega.NumeroReasignado.clear();
}

void FrmMvVentas::SalidaAbortoGrabar() {
  Comprobante.ErrorValidacion = true;
  Comando.GrabandoCpte = false;
  Comprobante.RecalculandoLineas = false;
  FinComando();
}

// ------------------------------------------------------------------------------- GRABAR

void FrmMvVentas::ComandoGrabar(CorridaGrabar& c) {
  const auto paso = [&](const std::function<void()>& f) { return PasoComando(c, f); };
  const auto marca = [&](const char* texto) {
    return paso([&] { RegistraPerf(QStringLiteral("FrmMvVentas.UtilTql1_click GRABAR ") + QLatin1String(texto), c.Inicio); });
  };
  // 1. The start time, its first mark and the sale condition's days.
  if (!paso([&] { c.Inicio = static_cast<float>(vb::Timer()); })) return;
  if (!marca("inicio")) return;
  if (!paso([&] { Fases().GrabarDiasCondicion(c); })) return;
  // 2. Busy guard: the bar itself is disabled.
  if (!ModGlobal::Estado().pAUTOCptes && (!UtilTql1->isEnabled() || !UtilTql1->BarEnabled())) {
    AvisoProcesando();
    Comando.ProcesandoComando = false;
    return;
  }
  // 3. The lock. It takes the keys off the controls it disables: a refusal gives them back.
  const QPointer<QWidget> focoAntes = QApplication::focusWidget() && QApplication::focusWidget()->window() == window()
                                          ? QApplication::focusWidget()
                                          : nullptr;
  const auto enfocaRechazo = [&] { paso([&] { ValidacionComprobante(*this).EnfocaRechazo(focoAntes); }); };
  if (!paso([&] {
        SSTab1->setEnabled(false);
        FrmEnc->setEnabled(false);
        HabilitaGrabar(false);
      })) {
    return;
  }
  // Locked, the window shows no step of the work: its notice shows the progress. The passes of
  // the events that the steps let run repaint it only every so often, and place anew only then
  // what its layouts would (the status line's text at each field and line of the check); so do
  // the dialogs and message boxes of the command while they are up, and its end shows it as it is.
  QWidget* const ventana = window();
  const ui::RepintadoEnEspera enEspera(ventana, [ventana](const QObject* o) {
    return o->isWidgetType() && static_cast<const QWidget*>(o)->window() == ventana;
  });
  // 4 to 11. The checks before the totals.
  if (!paso([&] { Fases().GrabarReinicios(); })) return;
  if (!paso([&] { Fases().GrabarSistemaMiPyme(); })) return;
  PasoGrabar r = PasoGrabar::Sigue;
  if (!paso([&] { r = Fases().GrabarRecomendadoPor(); })) return;
  if (r == PasoGrabar::Sale) return;
  if (!paso([&] { r = Fases().GrabarDatosReparto(); })) return;
  if (r == PasoGrabar::Sale) return;
  if (!paso([&] { Fases().GrabarIdentificadores(c); })) return;
  bool cotizacionAceptada = true;
  if (!paso([&] { cotizacionAceptada = Fases().VerificaCotizacionARCA(); })) return;
  if (!cotizacionAceptada) {
    SalidaAbortoGrabar();
    return;
  }
  if (!paso([&] { Fases().GrabarMoneda(); })) return;
  if (!paso([&] { Fases().GrabarMediosPagoModo(c); })) return;
  // 12. The whole voucher.
  bool valido = false;
  if (!paso([&] {
        Comprobante.RecalculandoLineas = true;
        Comando.GrabandoCpte = true;
        valido = ValidacionComprobante(*this).DatosValidos();
      })) {
    return;
  }
  if (!valido) {
    if (paso([&] { Fases().CierreGrabar(); })) enfocaRechazo();
    return;
  }
  // 13, 14.
  if (!marca("despues DatosValidos")) return;
  if (!paso([&] { Fases().GrabarFinalizaPedido(c); })) return;
  if (!paso([&] { Fases().CaptionComando(); })) return;
  // 15. Totals and payment checks; 16. the supplier return.
  if (!paso([&] { r = Fases().GrabarTotales(c); })) return;
  if (r == PasoGrabar::Cierre) {
    if (paso([&] { Fases().CierreGrabar(); })) enfocaRechazo();
    return;
  }
  if (!paso([&] { Fases().GrabarDevolucionProveedor(); })) return;
  // 17 to 19. The save loop: repeated after a numbering collision.
  for (;;) {
    if (!paso([&] { r = Fases().CabezaBucleGrabar(c); })) return;
    if (r == PasoGrabar::Cierre) {
      paso([&] { Fases().CierreGrabar(); });
      return;
    }
    if (r == PasoGrabar::Sale) return;
    if (!paso([&] { PasoGrabacion(c); })) return;
    if (!paso([&] { r = Fases().TrasGrabacion(c); })) return;
    if (r == PasoGrabar::Reintenta) continue;
    if (r == PasoGrabar::Cierre) {
      if (paso([&] { Fases().CierreGrabar(); }) && Comprobante.ErrorValidacion) enfocaRechazo();
      return;
    }
    if (r == PasoGrabar::Sale) return;
    if (Comando.GeneraComplementario) {
      if (!paso([&] { r = Fases().Complementario(c); })) return;
      if (r == PasoGrabar::Reintenta) continue;
      if (r == PasoGrabar::Cierre) {
        paso([&] { Fases().CierreGrabar(); });
        return;
      }
      if (r == PasoGrabar::Sale) return;
    }
    break;
  }
  // 20. Printing, e-mail and the next voucher; 21. the closing phase.
  if (!paso([&] { r = PosteriorGrabar(c); })) return;
  if (r == PasoGrabar::Sale) return;
  paso([&] { Fases().CierreGrabar(); });
}

void FrmMvVentas::PasoGrabacion(CorridaGrabar& c) {
  const auto paso = [&](const std::function<void()>& f) { return PasoComando(c, f); };
  if (!paso([&] {
        FrmEnc->setEnabled(false);
        SSTab1->setEnabled(false);
        FrmEnc->setEnabled(false);
        HabilitaGrabar(false);
      })) {
    return;
  }
  if (!paso([&] { UtilTql1->SetCancelarEnabled(false); })) return;
  if (!paso([&] { CierraBusquedaCodigo(); })) return;
  if (!paso([&] { lblDetalle->setText(QStringLiteral("Actualizando base de datos... ")); })) return;
  if (!paso([&] { Fases().ConviertePreciosFinales(true); })) return;
  if (!paso([&] {
        LblMsj->setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
        LblMsj->setText(QStringLiteral("Actualizando Servidor.."));
      })) {
    return;
  }
  if (!paso([&] { RegistraPerf(QStringLiteral("FrmMvVentas.UtilTql1_click GRABAR antes ActualizarDatos"), c.Inicio); })) return;
  if (!paso([&] { ActualizarDatos(); })) return;
  if (!paso([&] { RegistraPerf(QStringLiteral("FrmMvVentas.UtilTql1_click GRABAR despues ActualizarDatos"), c.Inicio); })) return;
  if (!paso([&] {
        LblMsj->setStyleSheet(QStringLiteral("background-color: #C0C0C0;"));
        LblMsj->setText(QStringLiteral(".."));
      })) {
    return;
  }
  // The prices go back to final prices whatever the save's outcome: a failed save leaves them as
  // the operator typed them for the next attempt.
  if (!paso([&] { Fases().ConviertePreciosFinales(false); })) return;
  if (!paso([&] {
        lblDetalle->clear();
        HabilitaGrabar(true);
        UtilTql1->SetCancelarEnabled(true);
      })) {
    return;
  }
  // The autosave file is archived only once the voucher is stored: after a refused or failed
  // save it stays where it is, so that a crash before the next attempt loses nothing.
  if (!Comprobante.ErrorValidacion && !Grabacion.ColisionNumeracion) {
    paso([&] { ServiciosAutoguardado::Actual().ArchivaAutosave(MotivoAutosave()); });
  }
}

QString FrmMvVentas::MotivoAutosave() {
  return FNTC().trimmed() + QStringLiteral("_") + TextoCampo(QStringLiteral("SUCURSAL")).trimmed() + QStringLiteral("-") +
         TextoCampo(QStringLiteral("NUMERO")).trimmed() + TextoCampo(QStringLiteral("LETRA")).trimmed() + QStringLiteral("_");
}

// ------------------------------------------------------------------------------- the other commands
// (The close and cancel commands are CancelacionVentana's, CancelacionVentana.cpp.)

void FrmMvVentas::AbrirRecordset(const QString& tabla) {
  // A window whose start named no voucher table has no cursor to open.
  if (vb::Trim(tabla).isEmpty()) return;
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // The table is the window's own voucher table, never a typed value.
  data::CorrerPaso(
      [&] {
        db.AbrirRecordset(QStringLiteral("SELECT TOP 1 * FROM ") + tabla, Inicio.RsCpte, nullptr, ado::adOpenForwardOnly,
                          ado::adLockReadOnly);
        return true;
      },
      [&](const data::ErrorCapturado& e, int) {
        const short r = db.TratamientoErrores(e.Lib(), data::kBotonesError, QStringLiteral("Abrir Recordser"));
        return data::TrasDeRespuesta(r, data::Tras::Salir);
      });
}

}  // namespace voucher
